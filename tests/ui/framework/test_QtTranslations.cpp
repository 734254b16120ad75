// Qt's own texts in Portuguese once the program installs them: the standard
// buttons (the European words where Qt's catalogue is Brazilian), the
// calendars' month and day names; and all of it undone.

#include "Sys.QtTranslations.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(QtTranslations, StandardButtonsAndCalendarsSpeakPortuguese) {
    const QLocale before;
    ASSERT_TRUE(QtTranslations::Install(*qApp)) << "Qt's Portuguese translation is installed (qt6-translations-l10n)";
    {
        QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Open | QDialogButtonBox::Close);
        const struct {
            QDialogButtonBox::StandardButton Button;
            const char* Text;
        } buttons[] = {{QDialogButtonBox::Cancel, "Cancelar"},
                       {QDialogButtonBox::Save, "Guardar"},
                       {QDialogButtonBox::Open, "Abrir"},
                       {QDialogButtonBox::Close, "Fechar"}};
        for (const auto& b : buttons) EXPECT_EQ(box.button(b.Button)->text(), QString::fromUtf8(b.Text)) << b.Text;
        EXPECT_EQ(QLocale().monthName(1), QStringLiteral("janeiro"));
        QCalendarWidget calendar;
        EXPECT_EQ(calendar.locale().language(), QLocale::Portuguese);
    }
    QtTranslations::Remove(*qApp);
    EXPECT_EQ(QLocale(), before);
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel")) << "the other tests keep Qt's own";
}

}  // namespace
