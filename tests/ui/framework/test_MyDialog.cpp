// The dialog kinds: captions, which buttons show, and the colours each kind
// takes from the colour settings.

#include "Frame.MyDialog.h"
#include "FrameworkTestUtil.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Distinct colours in the settings, so that each colour found is known to
// come from its key; the old values are put back afterwards.
class MyDialogTest : public ::testing::Test {
protected:
    // The five old texts are saved before any setter runs, in the order side, icon, link, error,
    // font. TearDown picks them out by position, so a colour added here needs the same index
    // there.
    void SetUp() override {
        auto& s = TSysVarSettingsVantor::GetInstance();
        FOld = {s.MenuSideColor(), s.MenuIconColor(), s.LinkColor(), s.FormFontErrorColor(), s.FormFontColor()};
        // The settings take $AARRGGBB text: $FF102030 is opaque with red 10, green 20 and blue 30.
        // Each text has to stay equal to its QColor constant below, or the comparisons fail for no
        // fault of the dialog.
        s.SetMenuSideColor(QStringLiteral("$FF102030"));
        s.SetMenuIconColor(QStringLiteral("$FFF0E0D0"));
        s.SetLinkColor(QStringLiteral("$FF2266AA"));
        s.SetFormFontErrorColor(QStringLiteral("$FFAA0011"));
        s.SetFormFontColor(QStringLiteral("$FF333333"));
    }
    // The settings are one shared instance for the whole test program, so colours left behind
    // would reach the tests that run later. This also runs after a failed assertion in the test
    // body.
    void TearDown() override {
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetMenuSideColor(FOld[0]);
        s.SetMenuIconColor(FOld[1]);
        s.SetLinkColor(FOld[2]);
        s.SetFormFontErrorColor(FOld[3]);
        s.SetFormFontColor(FOld[4]);
    }

    static inline const QColor Side = QColor(0x10, 0x20, 0x30);
    static inline const QColor Icon = QColor(0xF0, 0xE0, 0xD0);
    static inline const QColor Link = QColor(0x22, 0x66, 0xAA);
    static inline const QColor Error = QColor(0xAA, 0x00, 0x11);
    static inline const QColor Font = QColor(0x33, 0x33, 0x33);
    // SetUp writes neither of these two: the tests expect them beside the five settings, red for
    // the answer that deletes or goes ahead despite a warning, and light for the text on red and
    // on the link button.
    static inline const QColor Red = QColor(0xC7, 0x00, 0x39);
    static inline const QColor Light = QColor(0xEF, 0xEF, 0xEF);

private:
    QStringList FOld;
};

// What one button should look like. An empty {} holds two invalid colours and stands in rows
// without a second button, where it is not compared.
struct TColours {
    QColor Fill;
    QColor Text;
};

}  // namespace

TEST_F(MyDialogTest, EachKindColoursItsButtonsAndMessage) {
    using T = TMyDialogType;
    struct TCase {
        const char* Name;
        T Kind;
        TColours Btn1;
        // Decides both whether btn2 must be visible and enabled, and whether Btn2 is compared at
        // all.
        bool TwoButtons;
        TColours Btn2;
        QColor Message;
        bool Tip;
    };
    // The yes-no and no-yes kinds swap the pairs between the buttons: mdtYesNoDelete has red on
    // btn1, mdtNoYesDelete has it on btn2. A warning has the buttons of a delete but its message
    // in the error colour.
    const TCase cases[] = {
        {"ok", T::mdtOk, {Side, Icon}, false, {}, Font, false},
        {"error", T::mdtError, {Side, Icon}, false, {}, Error, false},
        {"yes-no confirm", T::mdtYesNoConfirm, {Side, Icon}, true, {Icon, Side}, Font, false},
        {"no-yes confirm", T::mdtNoYesConfirm, {Icon, Side}, true, {Side, Icon}, Font, false},
        {"yes-no delete", T::mdtYesNoDelete, {Red, Light}, true, {Side, Icon}, Font, false},
        {"no-yes delete", T::mdtNoYesDelete, {Side, Icon}, true, {Red, Light}, Font, false},
        {"yes-no warning", T::mdtYesNoWarning, {Red, Light}, true, {Side, Icon}, Error, false},
        {"no-yes warning", T::mdtNoYesWarning, {Side, Icon}, true, {Red, Light}, Error, false},
        {"tip", T::mdtTip, {Side, Icon}, false, {}, Font, true},
        {"open link", T::mdtOpenLink, {Link, Light}, false, {}, Font, false},
    };
    for (const TCase& c : cases) {
        // The same long answers go to all kinds, so a difference between rows comes from the kind
        // alone. The 128 is the column width asked for, not the width of the button.
        TFrameMyDialog dialog(nullptr, c.Kind, QStringLiteral("Eliminar marcação?"),
                              QStringLiteral("A marcação será eliminada."), QStringLiteral("Sim, eliminar marcação"),
                              QStringLiteral("Não, voltar ao formulário"), 128);
        // A child widget counts as visible only once its window is shown, so the isVisible checks
        // below need this first.
        dialog.show();
        EXPECT_EQ(dialog.Title(), QStringLiteral("Eliminar marcação?")) << c.Name;
        EXPECT_EQ(dialog.MessageInfo(), QStringLiteral("A marcação será eliminada.")) << c.Name;
        EXPECT_EQ(dialog.btn1->text(), QStringLiteral("Sim, eliminar marcação")) << c.Name;
        EXPECT_EQ(dialog.btn1->FillColor(), c.Btn1.Fill) << c.Name;
        EXPECT_EQ(dialog.btn1->StrokeColor(), c.Btn1.Fill) << c.Name;
        EXPECT_EQ(dialog.btn1->TextColor(), c.Btn1.Text) << c.Name;
        // The margins take 8, as 160 asked gives 152 in the short answers test, so 128 leaves 120.
        // It is a lower bound because a long answer may widen the button.
        EXPECT_GE(dialog.btn1->width(), 120) << c.Name << ": at least 128 less its margins";
        // The open link kind is left out because its button does not draw its own text; a label
        // over it shows the link.
        if (c.Kind != TMyDialogType::mdtOpenLink) {
            // The text is measured in the button's own font and must leave 8 pixels of the width
            // free.
            EXPECT_LE(dialog.btn1->fontMetrics().horizontalAdvance(dialog.btn1->text()), dialog.btn1->width() - 8)
                << c.Name << ": the answer is cut";
        }
        // Hidden alone is not enough: an absent second button must be disabled as well.
        EXPECT_EQ(dialog.btn2->isVisible(), c.TwoButtons) << c.Name;
        EXPECT_EQ(dialog.btn2->isEnabled(), c.TwoButtons) << c.Name;
        if (c.TwoButtons) {
            EXPECT_EQ(dialog.btn2->text(), QStringLiteral("Não, voltar ao formulário")) << c.Name;
            EXPECT_EQ(dialog.btn2->FillColor(), c.Btn2.Fill) << c.Name;
            EXPECT_EQ(dialog.btn2->TextColor(), c.Btn2.Text) << c.Name;
            EXPECT_LE(dialog.btn2->fontMetrics().horizontalAdvance(dialog.btn2->text()), dialog.btn2->width() - 8)
                << c.Name << ": the answer is cut";
            EXPECT_LE(dialog.btn1->width() + dialog.btn2->width(), 420) << c.Name;
        }
        // The message is held by two labels, one plain and one for HTML, and both must carry the
        // colour whichever of them is shown.
        EXPECT_EQ(TAppStyle::TextColor(dialog.lblMessageInfo), c.Message) << c.Name;
        EXPECT_EQ(TAppStyle::TextColor(dialog.htmlMessageInfo), c.Message) << c.Name;
        EXPECT_EQ(dialog.chkNotShowAgain->isVisible(), c.Tip) << c.Name;
        EXPECT_EQ(dialog.gplOptions->height(), 46) << c.Name;
        // The title keeps the normal font colour even for the error and warning kinds, where the
        // message does not.
        EXPECT_EQ(TAppStyle::TextColor(dialog.lblTitle), Font) << c.Name;
    }
}

TEST_F(MyDialogTest, ShortAnswersKeepTheWidthAskedFor) {
    TFrameMyDialog dialog(nullptr, TMyDialogType::mdtYesNoConfirm, QStringLiteral("Enviar?"), QStringLiteral("..."),
                          QStringLiteral("Sim"), QStringLiteral("Não"), 160);
    dialog.show();
    EXPECT_EQ(dialog.btn1->width(), 152);
    EXPECT_EQ(dialog.btn2->width(), 152);
    // The setter measures again on a dialog already shown: the button goes from 152 to 192, which
    // with the same 8 of margins is a column of 200. Text beyond that no longer widens it.
    dialog.SetBtn2Text(QStringLiteral("Não, voltar ao formulário e rever os dados"));
    EXPECT_EQ(dialog.btn2->width(), 192) << "a long answer widens its column up to its limit";
}

TEST_F(MyDialogTest, TheTipOffersNotToShowAgain) {
    TFrameMyDialog dialog(nullptr, TMyDialogType::mdtTip, QStringLiteral("Dica"), QStringLiteral("Use o filtro."),
                          QStringLiteral("OK"), QString());
    dialog.show();
    EXPECT_EQ(dialog.chkNotShowAgain->text(), QStringLiteral("Não voltar a mostrar"));
    EXPECT_TRUE(dialog.chkNotShowAgain->isVisible());
}

TEST_F(MyDialogTest, HelpHasNoButtonsRow) {
    // Both answers are given on purpose: the kind, not the texts, decides that no button shows.
    TFrameMyDialog dialog(nullptr, TMyDialogType::mdtHelp, QStringLiteral("Ajuda"), QStringLiteral("Texto"),
                          QStringLiteral("OK"), QStringLiteral("Cancelar"));
    dialog.show();
    // The row shrinks from the 46 of the other kinds to 16 instead of vanishing.
    EXPECT_EQ(dialog.gplOptions->height(), 16);
    EXPECT_FALSE(dialog.gplOptions->isEnabled());
    EXPECT_FALSE(dialog.btn1->isVisible());
    EXPECT_FALSE(dialog.btn2->isVisible());
}

TEST_F(MyDialogTest, AnEmptySecondTextStillShowsTheSecondButton) {
    // A caller cannot drop the second button by passing no text; it has to choose a kind with one
    // button.
    TFrameMyDialog dialog(nullptr, TMyDialogType::mdtYesNoConfirm, QStringLiteral("Enviar eMail?"), QStringLiteral("..."),
                          QStringLiteral("Sim"), QString());
    dialog.show();
    EXPECT_TRUE(dialog.btn2->isVisible());
    EXPECT_TRUE(dialog.btn2->isEnabled());
    EXPECT_TRUE(dialog.btn2->text().isEmpty());
}

TEST_F(MyDialogTest, OpenLinkShowsTheLinkOnTheButtonWhichIgnoresClicks) {
    TFrameMyDialog dialog(nullptr, TMyDialogType::mdtOpenLink, QStringLiteral("Informação"), QStringLiteral("Veja:"),
                          QStringLiteral("<a href=\"https://example.pt\">Abrir página</a>"), QString());
    dialog.resize(420, 200);
    dialog.show();
    EXPECT_TRUE(dialog.lblhtml1->isVisible());
    EXPECT_EQ(dialog.lblhtml1->textFormat(), Qt::RichText);
    // The label draws the link, so the button must not draw the same text under it.
    EXPECT_FALSE(dialog.btn1->IsTextShown());
    // The link is drawn in the light colour on the link-coloured button.
    EXPECT_TRUE(dialog.lblhtml1->text().contains(QStringLiteral("color:#efefef"))) << dialog.lblhtml1->text().toStdString();
    // Colouring rewrites the HTML that was passed in, and the address has to come through
    // unchanged.
    EXPECT_TRUE(dialog.lblhtml1->text().contains(QStringLiteral("href=\"https://example.pt\"")));
    int clicks = 0;
    QObject::connect(dialog.btn1, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    // The click is sent straight to btn1, near its corner, so a count of 0 means the button itself
    // ignores it and not that the label caught it.
    QTest::mouseClick(dialog.btn1, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(clicks, 0);
}

TEST_F(MyDialogTest, SettersChangeOnlyTheirPart) {
    TFrameMyDialog dialog(nullptr, TMyDialogType::mdtYesNoConfirm, QStringLiteral("A"), QStringLiteral("B"),
                          QStringLiteral("C"), QStringLiteral("D"));
    dialog.SetTitle(QStringLiteral("Cancelar alterações?"));
    dialog.SetMessageInfo(QStringLiteral("As alterações serão perdidas."));
    dialog.SetBtn1Text(QStringLiteral("Sim, cancelar"));
    dialog.SetBtn2Text(QStringLiteral("Não, voltar ao formulário"));
    EXPECT_EQ(dialog.Title(), QStringLiteral("Cancelar alterações?"));
    // One call has to fill both message labels, or the text would depend on which of them is
    // shown.
    EXPECT_EQ(dialog.lblMessageInfo->text(), QStringLiteral("As alterações serão perdidas."));
    EXPECT_EQ(dialog.htmlMessageInfo->text(), QStringLiteral("As alterações serão perdidas."));
    EXPECT_EQ(dialog.btn1->text(), QStringLiteral("Sim, cancelar"));
    // The constructor puts the first answer in this label too, but SetBtn1Text does not touch it,
    // so the "C" from construction is still there.
    EXPECT_EQ(dialog.lblhtml1->text(), QStringLiteral("C")) << "the HTML label of button 1 is not a plain label";
    EXPECT_EQ(dialog.btn2->text(), QStringLiteral("Não, voltar ao formulário"));
}

// With $ and eight digits the alpha comes first, so $9EFFFFFF is white with alpha 9E; # with six
// digits is opaque. Names are read in any case, with or without "cla", and outer spaces are
// dropped.
TEST(ColourTextTest, SettingsColourForms) {
    struct TCase {
        const char* Text;
        // Unreadable text gives the invalid QColor(), which is not equal to black, so "$GG000000"
        // and "$FF000000" can be told apart. Nine digits, as in "$1FF000000", are refused and not
        // cut.
        QColor Expected;
    };
    const TCase cases[] = {
        {"$FF232b31", QColor(0x23, 0x2b, 0x31)},
        {"$9EFFFFFF", QColor(255, 255, 255, 0x9E)},
        {"#266BA6", QColor(0x26, 0x6B, 0xA6)},
        {"White", QColor(255, 255, 255)},
        {"claDimgray", QColor(105, 105, 105)},
        {"dimgrey", QColor(105, 105, 105)},
        {"  $FF000000 ", QColor(0, 0, 0)},
        {"$GG000000", QColor()},
        {"$1FF000000", QColor()},
        {"", QColor()},
        {"sem cor", QColor()},
    };
    for (const TCase& c : cases) EXPECT_EQ(TAppStyle::ColorOf(QString::fromLatin1(c.Text)), c.Expected) << c.Text;
}
