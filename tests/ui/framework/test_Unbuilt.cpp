// The framework's placeholder: made only by TUnbuilt::MakePlaceholder, it
// names its place, says what it stands for, and is noted for the check
// against `Vantor --unbuilt`; a panel that shows another one replaces it.

#include "Screen.Unbuilt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Unbuilt, APlaceholderNamesItsFrameAndIsNotedOnce) {
    QWidget page;
    const TUnbuiltPlace place{QStringLiteral("TFrameNutritionCRUD.TFrameNotAccCRUD"), QStringLiteral("Ficha nutricional: separador Notas")};
    TUnbuiltPlaceholder* p = TUnbuilt::MakePlaceholder(&page, place, QStringLiteral("As notas do cliente."));
    EXPECT_EQ(p->parent(), &page);
    EXPECT_EQ(p->Place(), place);
    EXPECT_EQ(p->lblTitle()->text(), QStringLiteral("Em construção"));
    EXPECT_EQ(p->lblFrame()->text(), QStringLiteral("TFrameNotAccCRUD estará disponível numa próxima versão."));
    EXPECT_EQ(p->lblText()->text(), QStringLiteral("As notas do cliente."));
    EXPECT_EQ(p->objectName(), QStringLiteral("unbuiltTFrameNotAccCRUD"));
    // Without a text, no empty line.
    TUnbuiltPlaceholder* bare = TUnbuilt::MakePlaceholder(&page, place);
    page.show();
    EXPECT_FALSE(bare->lblText()->isVisible());
    EXPECT_TRUE(p->lblText()->isVisible());
    EXPECT_EQ(TUnbuilt::Made().count(place), 1);
}

TEST(Unbuilt, APanelShowsThePlaceholderItsLastButtonAskedFor) {
    QWidget holder;
    new QVBoxLayout(&holder);
    const TUnbuiltPlace dropbox{QStringLiteral("TFrameTrainingCRUD.TFrameDropbox"), QStringLiteral("Página do professor (P-Cliente): Anexos")};
    const TUnbuiltPlace agenda{QStringLiteral("TFrameTrainingCRUD.TFrameCalendarV2"), QStringLiteral("Página do professor (P-Cliente): agenda")};
    TUnbuilt::ReplacePlaceholder(&holder, dropbox, QStringLiteral("Cliente: S00004"));
    TUnbuiltPlaceholder* second = TUnbuilt::ReplacePlaceholder(&holder, agenda);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<TUnbuiltPlaceholder*> shown = holder.findChildren<TUnbuiltPlaceholder*>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first(), second);
    EXPECT_EQ(second->Place(), agenda);
    // Both were made, so both count for the check.
    EXPECT_TRUE(TUnbuilt::Made().contains(dropbox));
    EXPECT_TRUE(TUnbuilt::Made().contains(agenda));
}

// A place is listed when the list holds it exactly; a screen the factory
// cannot build (no way given) is listed under any way to it.
TEST(Unbuilt, ListedMatchesTheWholePlaceOrAScreenByName) {
    const QList<TUnbuiltPlace> listed{{QStringLiteral("TFrameDebitSearch"), QStringLiteral("Menu > Débitos Diretos > Débitos")},
                                      {QStringLiteral("TFrameNutritionCRUD.TFrameNotAccCRUD"), QStringLiteral("Ficha nutricional: separador Notas")}};
    const struct {
        TUnbuiltPlace Place;
        bool Listed;
    } cases[] = {
        {{QStringLiteral("TFrameNutritionCRUD.TFrameNotAccCRUD"), QStringLiteral("Ficha nutricional: separador Notas")}, true},
        // The same frame reached from another screen is another place.
        {{QStringLiteral("TFrameNutritionCRUD.TFrameNotAccCRUD"), QStringLiteral("Vendas: separador Notas")}, false},
        {{QStringLiteral("TFrameSalesCRUD.TFrameNotAccCRUD"), QStringLiteral("Ficha nutricional: separador Notas")}, false},
        {{QStringLiteral("TFrameDebitSearch"), QString()}, true},
        {{QStringLiteral("TFrameFileViewSearch"), QString()}, false},
        {{QStringLiteral("TFrameDebitSearch"), QStringLiteral("Ficha de cliente: débitos")}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TUnbuilt::Listed(c.Place, listed), c.Listed) << c.Place.Name.toStdString() << " / " << c.Place.ReachedFrom.toStdString();
    EXPECT_EQ(TUnbuilt::FrameOf({QStringLiteral("TFrameNutritionCRUD.TFrameNotAccCRUD"), QString()}), QStringLiteral("TFrameNotAccCRUD"));
    EXPECT_EQ(TUnbuilt::FrameOf({QStringLiteral("TFrameDebitSearch"), QString()}), QStringLiteral("TFrameDebitSearch"));
}

}  // namespace
