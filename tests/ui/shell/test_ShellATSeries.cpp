// The tax-authority series as the program reaches them: a series row (the
// list's frame shortcut, or any record opener) opens its editor, built by
// the factory, in a tab "Editar Série " with the row's data; other records
// do not go there.

#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Frame.h"
#include "Screen.Factory.h"
#include "Shell.Openers.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ShellATSeries, ASeriesRowOpensItsEditorFromTheListAndAnyRecordOpener) {
    TDocATSeriesView row;
    row.SetId(5);
    row.SetSerie(QStringLiteral("C12026"));
    row.SetSeriesStatusId(0);
    const auto shortcut = TShellOpeners::FrameShortcutOf(QStringLiteral("TFrameDocumentATSeriesSearch"));
    ASSERT_NE(shortcut, nullptr);
    EXPECT_TRUE(TShellOpeners::FrameShortcutScreens().contains(QStringLiteral("TFrameDocumentATSeriesSearch")));
    for (const std::optional<TScreenRequest>& r : {shortcut(&row), TShellOpeners::RecordRequest(&row, true)}) {
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Screen, QStringLiteral("TFrameDocumentATSeriesCRUD"));
        EXPECT_EQ(r->Caption, QStringLiteral("Editar Série "));
        EXPECT_EQ(r->Permission, 1011);
        EXPECT_EQ(r->RecordId, 5);
        EXPECT_EQ(r->Args.Record(), &row);
        // Built by the factory as the program builds it: a copy of the row.
        const TScreenEntry* entry = TScreenFactory::Find(r->Screen);
        ASSERT_NE(entry, nullptr) << "the editor is registered";
        std::unique_ptr<TfrFrame> editor(entry->Make(TScreenHost(), r->Args));
        ASSERT_TRUE(editor);
        auto* serie = editor->findChild<QLabel*>(QStringLiteral("lblSerie"));
        ASSERT_NE(serie, nullptr);
        EXPECT_EQ(serie->text(), QStringLiteral("C12026"));
    }
    TMember member;
    member.SetId(41);
    EXPECT_FALSE(shortcut(&member)) << "the list's shortcut opens series only";
    EXPECT_FALSE(TShellOpeners::DocATSeriesCRUD(nullptr));
    EXPECT_NE(TScreenFactory::Find(QStringLiteral("TFrameDocumentATSeriesSearch")), nullptr) << "the list is registered";
}

}  // namespace
