// The base frame offscreen: its popups, notices, wait indicator, message
// overlay, flags and the forwarding of taps to the keyboard window.

#include "Frame.MyDialog.h"
#include "DB.Schema.Company.h"
#include "Frame.h"
#include "FrameworkTestUtil.h"
#include "Ui.Widgets.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using FrameworkTest::WaitUntil;
using TPopup = TfrFrame::TBasePopup;

namespace {

// Google Test builds a new fixture object for each test, so Frame starts without popups, flags or
// an overlay left by another test. Frame is held by value, and the dialog pointers the tests take
// from it are valid no longer than the fixture.
class FrameTest : public ::testing::Test {
protected:
    // The size gives the popups room to be centred and to grow: their bodies start at 340 x 160,
    // or 420 x 200 for a question. The frame must be shown, because Qt reports a child as visible
    // only while its ancestors are visible too.
    void SetUp() override {
        Frame.resize(1000, 700);
        Frame.show();
    }
    // Looks a dialog up without opening anything. The tests call it after the matching Show call
    // and mostly dereference the result unchecked, so keep that order.
    TFrameMyDialog* DialogOf(TPopup aPopup) const { return Frame.Dialog(aPopup); }
    TfrFrame Frame;
};

}  // namespace

TEST_F(FrameTest, EachPopupShowsItsTitleTextAndKind) {
    // Show takes the frame as a parameter, so the loop decides which frame a case acts on; the
    // fixture's own Frame plays no part in this test.
    struct TCase {
        const char* Name;
        std::function<void(TfrFrame&)> Show;
        TPopup Popup;
        TMyDialogType Kind;
        QString Title;
        bool Html;
    };
    // The lambdas in the table capture this string by reference, so it has to be declared before
    // the table and outlive the loop.
    const QString text = QStringLiteral("O registo foi gravado.");
    // The error case passes no title and expects "Erro", the frame's default. The plain and HTML
    // variants share one popup and one kind and differ in which message label they show. The
    // integer passed last varies (1, -1, 0, 7) and must not affect the title, kind or text.
    const TCase cases[] = {
        {"error", [&](TfrFrame& f) { f.ShowBaseErrorMessage(text); }, TPopup::Error, TMyDialogType::mdtError,
         QStringLiteral("Erro"), false},
        {"information", [&](TfrFrame& f) { f.ShowBaseInfoMessage(text, QStringLiteral("Informação"), 1); },
         TPopup::Info, TMyDialogType::mdtOk, QStringLiteral("Informação"), false},
        {"information in HTML", [&](TfrFrame& f) { f.ShowBaseInfoHtmlMessage(text, QStringLiteral("Aviso"), -1); },
         TPopup::Info, TMyDialogType::mdtOk, QStringLiteral("Aviso"), true},
        {"help", [&](TfrFrame& f) { f.ShowBaseHelpMessage(text, QStringLiteral("Ajuda"), 0); }, TPopup::Help,
         TMyDialogType::mdtHelp, QStringLiteral("Ajuda"), false},
        {"help in HTML", [&](TfrFrame& f) { f.ShowBaseHelpHtmlMessage(text, QStringLiteral("Como fazer"), 7); },
         TPopup::Help, TMyDialogType::mdtHelp, QStringLiteral("Como fazer"), true},
        {"open link",
         [&](TfrFrame& f) {
             // No title is passed here either, so the expected "Informação" is the default of this
             // call, while the second argument is the markup for the link button.
             f.ShowBaseOpenLinkMessage(text, QStringLiteral("<a href=\"https://example.org\">Abrir</a>"));
         },
         TPopup::OpenLink, TMyDialogType::mdtOpenLink, QStringLiteral("Informação"), false},
    };
    for (const TCase& c : cases) {
        // Info and Help each come up twice in the table. With one shared frame the second case
        // would find the popup already open from the first, and the check that it opened would
        // prove nothing.
        TfrFrame frame;
        frame.resize(1000, 700);
        frame.show();
        c.Show(frame);
        ASSERT_TRUE(frame.IsPopupOpen(c.Popup)) << c.Name;
        TFrameMyDialog* dialog = frame.Dialog(c.Popup);
        // The checks below dereference the dialog. A failed ASSERT returns from the whole test
        // function, so the remaining cases do not run after it.
        ASSERT_NE(dialog, nullptr) << c.Name;
        EXPECT_EQ(dialog->MyDialogType(), c.Kind) << c.Name;
        EXPECT_EQ(dialog->Title(), c.Title) << c.Name;
        EXPECT_EQ(dialog->MessageInfo(), text) << c.Name;
        EXPECT_EQ(dialog->IsHtmlMessageShown(), c.Html) << c.Name;
        EXPECT_TRUE(dialog->isVisible()) << c.Name;
        // Centred in the frame.
        const QRect r = frame.Popup(c.Popup)->geometry();
        // One pixel is allowed because QRect::center() works in whole numbers: a width of 1000
        // spans 0 to 999 and gives 499, and a popup of odd width cannot match that exactly. The
        // popup's geometry is in its parent's coordinates, so comparing it with frame.rect()
        // relies on the popup being a direct child of the frame.
        EXPECT_LE(std::abs(r.center().x() - frame.rect().center().x()), 1) << c.Name;
        EXPECT_LE(std::abs(r.center().y() - frame.rect().center().y()), 1) << c.Name;
    }
}

// The title is set even though the text is refused, and the dialog exists although its popup stays
// closed. A check for blank text that returned before the dialog was made would break both
// expectations.
TEST_F(FrameTest, ABlankMessageOpensNothingButKeepsTheNewTitle) {
    // A null string, spaces, and a mix of tab and line breaks: the blank check has to look at
    // trimmed text, since isEmpty() alone would let the last two open a popup.
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\t\r\n ")}) {
        TfrFrame frame;
        frame.ShowBaseErrorMessage(blank, QStringLiteral("Título novo"), -1);
        EXPECT_FALSE(frame.IsPopupOpen(TPopup::Error));
        ASSERT_NE(frame.Dialog(TPopup::Error), nullptr);
        EXPECT_EQ(frame.Dialog(TPopup::Error)->Title(), QStringLiteral("Título novo"));
    }
}

// The pointer comparison comes before the text is read through the first pointer, which is
// meaningful only if the second call kept the same dialog object alive.
TEST_F(FrameTest, TwoErrorsReuseOneDialogAndTheSecondTextWins) {
    Frame.ShowBaseErrorMessage(QStringLiteral("Primeiro erro"));
    TFrameMyDialog* first = DialogOf(TPopup::Error);
    Frame.ShowBaseErrorMessage(QStringLiteral("Segundo erro"));
    EXPECT_EQ(DialogOf(TPopup::Error), first);
    EXPECT_EQ(first->MessageInfo(), QStringLiteral("Segundo erro"));
}

// The dialog has two message labels, and the plain call must use lblMessageInfo with its format
// set to Qt::PlainText. QLabel's default, AutoText, would recognise these tags and render them.
// Comparing text() is not enough by itself, because QLabel returns the string it was given in
// either format.
TEST_F(FrameTest, ServerTextInAPlainPopupIsNeverMarkup) {
    const QString hostile = QStringLiteral("<a href=\"file:///etc/passwd\">clique</a><img src=x>");
    Frame.ShowBaseErrorMessage(hostile);
    TFrameMyDialog* dialog = DialogOf(TPopup::Error);
    EXPECT_EQ(dialog->lblMessageInfo->textFormat(), Qt::PlainText);
    EXPECT_TRUE(dialog->lblMessageInfo->isVisible());
    EXPECT_FALSE(dialog->htmlMessageInfo->isVisible());
    EXPECT_EQ(dialog->lblMessageInfo->text(), hostile);
}

TEST(SafeLinkTest, OnlyWebAddressesOpen) {
    struct TCase {
        const char* Link;
        bool Opens;
    };
    const TCase cases[] = {
        {"https://www.example.pt/ajuda", true},
        {"http://example.pt", true},
        {"HTTPS://EXAMPLE.PT", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.pt/f", false},
        {"www.example.pt", false},
        {"https://", false},
        {"vantor://open", false},
        {"", false},
    };
    for (const TCase& c : cases) EXPECT_EQ(IsSafeLink(QString::fromLatin1(c.Link)), c.Opens) << c.Link;
}

// The four popups are opened one after another on the same frame, each closed before the next.
// click() runs the connected slots before it returns, so the state can be read on the next line
// without waiting.
TEST_F(FrameTest, WhatClosesEachPopup) {
    Frame.ShowBaseErrorMessage(QStringLiteral("Erro de gravação"));
    DialogOf(TPopup::Error)->btn1->click();
    EXPECT_FALSE(Frame.IsPopupOpen(TPopup::Error)) << "OK closes the error popup";

    Frame.ShowBaseInfoMessage(QStringLiteral("Gravado"));
    DialogOf(TPopup::Info)->btnClose->click();
    EXPECT_FALSE(Frame.IsPopupOpen(TPopup::Info)) << "the close button closes the information popup";

    Frame.ShowBaseOpenLinkMessage(QStringLiteral("Veja a página"), QStringLiteral("<a href=\"https://example.pt\">Abrir</a>"));
    TFrameMyDialog* link = DialogOf(TPopup::OpenLink);
    EXPECT_FALSE(link->btn1->TakesClicks()) << "the button leaves clicks to its link";
    EXPECT_TRUE(link->lblhtml1->isVisible());
    // Matched from "href" onwards, so the dialog is free to put other attributes, such as a style,
    // in front of it inside the tag.
    EXPECT_TRUE(link->lblhtml1->text().contains(QStringLiteral("href=\"https://example.pt\">Abrir</a>")));
    // A real press and release are sent here instead of calling click(), because the point is how
    // the button treats mouse events: it leaves them to the link label lying on it, so the popup
    // stays open.
    QTest::mouseClick(link->btn1, Qt::LeftButton);
    EXPECT_TRUE(Frame.IsPopupOpen(TPopup::OpenLink)) << "a click on the link button does not close it";
    link->btnClose->click();
    EXPECT_FALSE(Frame.IsPopupOpen(TPopup::OpenLink));

    Frame.ShowBaseHelpMessage(QStringLiteral("Texto de ajuda"));
    EXPECT_FALSE(DialogOf(TPopup::Help)->btn1->isVisible()) << "the help popup has no buttons";
    DialogOf(TPopup::Help)->btnClose->click();
    EXPECT_FALSE(Frame.IsPopupOpen(TPopup::Help));
}

TEST_F(FrameTest, AutoHideLeavesHelpAndOpenLinkOpen) {
    Frame.ShowBaseErrorMessage(QStringLiteral("Erro"));
    Frame.ShowBaseInfoMessage(QStringLiteral("Info"));
    Frame.ShowBaseHelpMessage(QStringLiteral("Ajuda"));
    Frame.ShowBaseOpenLinkMessage(QStringLiteral("Link"), QStringLiteral("<a href=\"https://example.pt\">x</a>"));
    Frame.ShowBaseSaveOkWithText(QStringLiteral("Gravado"));
    Frame.ShowBaseSaveOkWithTextLarge(QStringLiteral("Detalhe"), QStringLiteral("Gravado"));
    // One call has to sort the six popups opened above: error, information and both saved notices
    // close, while help and the link stay for the user to finish with. A new kind of popup belongs
    // in one of these two groups.
    Frame.AutoHideDialog();
    EXPECT_FALSE(Frame.IsPopupOpen(TPopup::Error));
    EXPECT_FALSE(Frame.IsPopupOpen(TPopup::Info));
    EXPECT_FALSE(Frame.IsPopupOpen(TPopup::SaveOkWithText));
    EXPECT_FALSE(Frame.IsPopupOpen(TPopup::SaveOkWithTextLarge));
    EXPECT_TRUE(Frame.IsPopupOpen(TPopup::Help));
    EXPECT_TRUE(Frame.IsPopupOpen(TPopup::OpenLink));
    // Asked as the main window asks every tab.
    auto* hide = dynamic_cast<iAutoHideDialog*>(static_cast<QWidget*>(&Frame));
    // This is a cross cast from QWidget to an interface that QWidget knows nothing about. It gives
    // null as soon as the frame stops inheriting iAutoHideDialog publicly, and a caller that finds
    // tabs this way would then pass the frame by.
    ASSERT_NE(hide, nullptr);
}

// Both calls go to the same dialog object, so the icon's width must be set on each call and not
// just when the dialog is made: 48 with icon 1, then back to 0 with -1, which leaves no gap beside
// the text.
TEST_F(FrameTest, DialogIconNoneOrOne) {
    Frame.ShowBaseInfoMessage(QStringLiteral("Com ícone"), QStringLiteral("Informação"), 1);
    TFrameMyDialog* dialog = DialogOf(TPopup::Info);
    EXPECT_EQ(dialog->IconIndex(), 1);
    EXPECT_EQ(dialog->glyMessageIcon->width(), 48);
    Frame.ShowBaseInfoMessage(QStringLiteral("Sem ícone"), QStringLiteral("Informação"), -1);
    EXPECT_EQ(dialog->IconIndex(), -1);
    EXPECT_EQ(dialog->glyMessageIcon->width(), 0);
}

TEST_F(FrameTest, ALongMessageGrowsThePopupWithinTheFrame) {
    // The sentence has 25 characters with its trailing space, so forty copies make 1000, far more
    // than a 340 x 160 body can hold.
    const QString longText = QStringLiteral("Não foi possível gravar. ").repeated(40);
    Frame.ShowBaseErrorMessage(longText);
    const QSize body = Frame.Popup(TPopup::Error)->BodySize();
    // The width stays fixed and the height alone grows, with the frame's height as the limit. The
    // short message afterwards must bring back exactly 340 x 160, so the size is worked out anew
    // for each message and not just enlarged.
    EXPECT_EQ(body.width(), 340);
    EXPECT_GT(body.height(), 160);
    EXPECT_LE(Frame.Popup(TPopup::Error)->height(), Frame.height());
    Frame.ShowBaseErrorMessage(QStringLiteral("Curto."));
    EXPECT_EQ(Frame.Popup(TPopup::Error)->BodySize(), QSize(340, 160));
}

// A popup opened while its frame is not laid out yet (a screen's load
// refusing before its tab gave it a size) gets the height its text needs
// once the frame has its size: the text's last line is not cut.
TEST(FrameLayoutTest, APopupOpenedBeforeTheFrameIsLaidOutFitsItsTextOnceItIs) {
    const QString refusal = QStringLiteral("O documento de compra ainda não foi definido. Para o definir, aceda a "
                                           "<b>Configurações > Opções Locais</b>. ")
                                .repeated(3);
    // A frame of its own is used because the fixture sizes and shows its frame in SetUp, which
    // would remove the very state under test.
    TfrFrame frame;
    // Smaller than the popup's own body, like a widget that no layout has reached. The order
    // matters: the popup is opened in this size, then the frame gets its real size, and only then
    // is it shown.
    frame.resize(100, 30);
    frame.ShowBaseInfoHtmlMessage(refusal, QStringLiteral("Informação"));
    frame.resize(1000, 700);
    frame.show();
    ASSERT_TRUE(WaitUntil([&] { return frame.Popup(TPopup::Info)->isVisible(); }));
    // Resizing and showing post layout events; the labels have their final sizes only once these
    // are delivered, so nothing is measured before.
    QCoreApplication::processEvents();
    const QLabel* text = frame.Dialog(TPopup::Info)->htmlMessageInfo;
    EXPECT_GT(frame.Popup(TPopup::Info)->BodySize().height(), 160);
    // heightForWidth() gives the height the wrapped text needs at the label's actual width. A
    // label lower than that loses its last lines.
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the text is cut";
    EXPECT_LE(frame.Popup(TPopup::Info)->height(), frame.height());
    // A shorter frame again: the popup shrinks with it, never past the frame.
    frame.resize(1000, 220);
    QCoreApplication::processEvents();
    EXPECT_LE(frame.Popup(TPopup::Info)->height(), frame.height());
}

// The loading flag is read before the notice to show that it is the notice that raises it. It is
// read again as soon as the popup is seen closed, so the frame must clear the flag no later than
// it reports the popup closed.
TEST_F(FrameTest, SavedNoticeWithTextHoldsTheTabUntilItsFadeEnds) {
    EXPECT_FALSE(Frame.IsLoadingData());
    Frame.ShowBaseSaveOkWithText(QStringLiteral("Gravado com sucesso"), true);
    EXPECT_TRUE(Frame.IsPopupOpen(TPopup::SaveOkWithText));
    EXPECT_EQ(Frame.lblBaseSaveOkWithText()->text(), QStringLiteral("Gravado com sucesso"));
    EXPECT_TRUE(Frame.IsLoadingData());
    ASSERT_TRUE(WaitUntil([&] { return !Frame.IsPopupOpen(TPopup::SaveOkWithText); }, 5000));
    EXPECT_FALSE(Frame.IsLoadingData());

    Frame.ShowBaseSaveOk();
    EXPECT_TRUE(Frame.IsPopupOpen(TPopup::SaveOk));
    ASSERT_TRUE(WaitUntil([&] { return !Frame.IsPopupOpen(TPopup::SaveOk); }, 5000));
}

// The detail comes first in the argument list and the headline second. Without a detail the
// headline is centred vertically and the close button is hidden; with one it moves to the bottom
// of its area, above the detail. The first notice is still open when the second call changes it.
TEST_F(FrameTest, LargeNoticeWithAndWithoutDetail) {
    Frame.ShowBaseSaveOkWithTextLarge(QString(), QStringLiteral("Cliente gravado"));
    EXPECT_TRUE(Frame.IsPopupOpen(TPopup::SaveOkWithTextLarge));
    EXPECT_EQ(Frame.lblBaseSaveOkWithTextLarge()->text(), QStringLiteral("Cliente gravado"));
    EXPECT_FALSE(Frame.lblBaseSaveOkWithTextLargeDetail()->isVisible());
    EXPECT_FALSE(Frame.btnBaseSaveOkWithTextLargeClose()->isVisible()) << "no close button without a detail";
    EXPECT_TRUE(Frame.lblBaseSaveOkWithTextLarge()->alignment() & Qt::AlignVCenter);

    // Counts the continuations of both later notices. They capture it by reference, so it has to
    // live until the fading one has closed, which the wait below ensures.
    int closed = 0;
    Frame.ShowBaseSaveOkWithTextLarge(QStringLiteral("O cliente 1024 foi criado."), QStringLiteral("Cliente gravado"),
                                      false, [&closed] { ++closed; });
    EXPECT_TRUE(Frame.lblBaseSaveOkWithTextLargeDetail()->isVisible());
    EXPECT_EQ(Frame.lblBaseSaveOkWithTextLargeDetail()->text(), QStringLiteral("O cliente 1024 foi criado."));
    EXPECT_TRUE(Frame.btnBaseSaveOkWithTextLargeClose()->isVisible());
    EXPECT_TRUE(Frame.lblBaseSaveOkWithTextLarge()->alignment() & Qt::AlignBottom);
    // The accessor's type is wider than QToolButton, and static_cast does not check, so this
    // relies on the close button really being one.
    static_cast<QToolButton*>(Frame.btnBaseSaveOkWithTextLargeClose())->click();
    EXPECT_FALSE(Frame.IsPopupOpen(TPopup::SaveOkWithTextLarge));
    EXPECT_EQ(closed, 1);

    // Fading: closes by itself, clears the loading flag, its continuation runs once.
    Frame.StartLoadingData();
    Frame.ShowBaseSaveOkWithTextLarge(QString(), QStringLiteral("Gravado"), true, [&closed] { ++closed; });
    ASSERT_TRUE(WaitUntil([&] { return !Frame.IsPopupOpen(TPopup::SaveOkWithTextLarge); }, 5000));
    EXPECT_FALSE(Frame.IsLoadingData());
    // One from the close button and one from the fade. A continuation kept from the earlier notice
    // and run again here would make it three.
    EXPECT_EQ(closed, 2);
}

TEST_F(FrameTest, WaitIndicatorCentredWhileRunning) {
    EXPECT_FALSE(Frame.IsCursorRunning());
    Frame.StartCursor();
    EXPECT_TRUE(Frame.IsCursorRunning());
    // Exact equality works because both sizes are even: in a frame 1000 wide, a 36 pixel indicator
    // placed at (1000 - 36) / 2 = 482 spans 482 to 517, whose centre rounds to 499, the same as
    // the frame's.
    EXPECT_EQ(Frame.AniCursor()->geometry().center(), Frame.rect().center());
    EXPECT_EQ(Frame.AniCursor()->size(), QSize(36, 36));
    Frame.StopCursor();
    EXPECT_FALSE(Frame.IsCursorRunning());
    EXPECT_FALSE(Frame.AniCursor()->isVisible());
}

TEST_F(FrameTest, MessageOverlayCoversAndDisablesTheFrame) {
    struct TCase {
        QString Color;
        QString Shown;
        QColor TextColor;
    };
    // Three notations are read: a dollar sign with alpha, red, green and blue (FF, 00, 00, FF is
    // opaque blue), a colour name, and the web form. A colour that cannot be read replaces the
    // message itself by "...".
    const TCase cases[] = {
        {QStringLiteral("$FF0000FF"), QStringLiteral("A carregar dados"), QColor(0, 0, 255)},
        {QStringLiteral("Green"), QStringLiteral("A carregar dados"), QColor(0, 128, 0)},
        {QStringLiteral("#C70039"), QStringLiteral("A carregar dados"), QColor(0xC7, 0x00, 0x39)},
        {QStringLiteral("nao-e-cor"), QStringLiteral("..."), QColor()},
    };
    for (const TCase& c : cases) {
        Frame.SetMessage(QStringLiteral("A carregar dados"), c.Color, 18, true);
        EXPECT_TRUE(Frame.IsMessageShown()) << c.Color.toStdString();
        EXPECT_FALSE(Frame.isEnabled()) << c.Color.toStdString();
        EXPECT_EQ(Frame.lblMessage()->text(), c.Shown) << c.Color.toStdString();
        // An invalid QColor in the table marks the unreadable case, where neither colour nor
        // weight is checked. HideMessage at the end of the pass must enable the frame again, or
        // the next case would start from a disabled one.
        if (c.TextColor.isValid()) {
            EXPECT_EQ(Frame.lblMessage()->palette().color(QPalette::WindowText), c.TextColor) << c.Color.toStdString();
            EXPECT_TRUE(Frame.lblMessage()->font().bold());
        }
        Frame.HideMessage();
        EXPECT_FALSE(Frame.IsMessageShown());
        EXPECT_TRUE(Frame.isEnabled());
    }
}

// This flag simply holds what was last set. Whether the record differs from its baseline is a
// separate question, answered by HasRealChanges and tested further down.
TEST_F(FrameTest, UserChangesFlag) {
    EXPECT_FALSE(Frame.HasUserChanges());
    Frame.SetHasUserChanges(true);
    EXPECT_TRUE(Frame.HasUserChanges());
    Frame.SetHasUserChanges(false);
    EXPECT_FALSE(Frame.HasUserChanges());
}

namespace {
// A window that drives the keyboard, recording what it is told.
class TKeyboardWindow : public QWidget, public iEventKeyboardFrame {
public:
    void editTap(QObject* Sender, const QPointF&) override { Taps << Sender; }
    void editExit(QObject* Sender) override { Exits << Sender; }
    // The senders are kept in order of arrival as plain pointers and are not owned. They serve for
    // comparison, so they must not be dereferenced after their frame is gone.
    QList<QObject*> Taps;
    QList<QObject*> Exits;
};
}  // namespace

TEST(FrameKeyboardTest, TapsAndExitsGoToTheKeyboardWindowWhenThereIsOne) {
    {
        // Runs before the keyboard window exists and in its own scope, so the lookup has nothing
        // to find and this frame is gone before the second part begins.
        TfrFrame alone;
        auto* edit = new QLineEdit(&alone);
        alone.show();
        EXPECT_EQ(alone.EventKeyboardFrame(), nullptr);
        QTest::mouseClick(edit, Qt::LeftButton);  // nobody to tell: nothing happens
    }
    TKeyboardWindow window;
    // The window is up before the frame is made, and the two are not parent and child, so the
    // frame has to find it by its interface and not among its own ancestors.
    window.show();
    TfrFrame frame;
    auto* layout = new QVBoxLayout(&frame);
    auto* first = new QLineEdit(&frame);
    layout->addWidget(first);
    frame.show();
    // With two base classes, the interface part of the window has its own address. The cast
    // selects that part, so both sides of the comparison have the same type.
    ASSERT_EQ(frame.EventKeyboardFrame(), static_cast<iEventKeyboardFrame*>(&window));
    // A control added after the frame was shown is hooked as well.
    auto* later = new QLineEdit(&frame);
    layout->addWidget(later);
    later->show();
    QTest::mouseClick(later, Qt::LeftButton);
    ASSERT_FALSE(window.Taps.isEmpty());
    EXPECT_EQ(window.Taps.first(), later);
    // Leaving a field (as the focus change delivers it).
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // The event is built by hand, so the test does not depend on the offscreen platform really
    // moving the focus. sendEvent delivers it at once and does not take ownership, which is why an
    // event on the stack will do.
    QCoreApplication::sendEvent(first, &out);
    // Compared as a whole list: one exit from the first field, and none recorded by the click on
    // the later one.
    EXPECT_EQ(window.Exits, QList<QObject*>{first});
}

// The first button runs the first step, the second button the second, and the close button
// neither, hence the empty list for "closed". In each case the question ends up closed.
TEST_F(FrameTest, AQuestionRunsTheStepOfTheAnswerChosen) {
    struct TCase {
        const char* Name;
        std::function<void(TFrameMyDialog*)> Answer;
        QStringList Expected;
    };
    const TCase cases[] = {
        {"yes", [](TFrameMyDialog* d) { d->btn1->click(); }, {QStringLiteral("eliminar")}},
        {"no", [](TFrameMyDialog* d) { d->btn2->click(); }, {QStringLiteral("voltar")}},
        {"closed", [](TFrameMyDialog* d) { d->btnClose->click(); }, {}},
    };
    for (const TCase& c : cases) {
        QStringList steps;
        TFrameMyDialog* dialog = Frame.ShowQuestion(
            TMyDialogType::mdtYesNoDelete, QStringLiteral("Eliminar marcação?"), QStringLiteral("A marcação será eliminada."),
            QStringLiteral("Sim, eliminar marcação"), QStringLiteral("Não, voltar ao formulário"),
            [&steps, this] {
                steps << QStringLiteral("eliminar");
                // Checked from inside the step: a step may open another question, which would be
                // closed straight away if the popup were closed after the step instead of before.
                EXPECT_FALSE(Frame.IsQuestionOpen()) << "the popup closes before the step runs";
            },
            [&steps] { steps << QStringLiteral("voltar"); });
        ASSERT_TRUE(Frame.IsQuestionOpen()) << c.Name;
        EXPECT_EQ(dialog->Title(), QStringLiteral("Eliminar marcação?"));
        c.Answer(dialog);
        EXPECT_FALSE(Frame.IsQuestionOpen()) << c.Name;
        EXPECT_EQ(steps, c.Expected) << c.Name;
        // A dialog released with deleteLater() still exists until its deletion event is delivered.
        // Sending these events between cases keeps an old dialog out of the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A question whose text needs more than the popup's height grows to it
// (within the frame); a short one keeps the question's size.
TEST_F(FrameTest, AQuestionGrowsForItsTextWithinTheFrame) {
    const QString printer = QStringLiteral("O documento FR C12026/4 foi emitido mas não foi impresso. Ocorreu um erro ao imprimir! "
                                           "Não foi possível iniciar a impressão na impressora \"Default\": a impressora não responde.\n"
                                           "Pretende imprimir novamente?");
    struct TCase {
        QString Text;
        bool Grows;
    };
    // Three outcomes: two copies of the text grow the popup, one word keeps the 200 height, and
    // thirty copies need more than the frame has, so growth must stop at the frame's height.
    for (const TCase& c : {TCase{printer.repeated(2), true}, TCase{QStringLiteral("Imprimir?"), false},
                           TCase{printer.repeated(30), true}}) {
        TFrameMyDialog* dialog = Frame.ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Informação"), c.Text,
                                                    QStringLiteral("Sim, imprimir"), QStringLiteral("Não"), {});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // The popup is found by its object name, so renaming it in the frame makes this lookup
        // return null.
        auto* popup = Frame.findChild<TOverlayPopup*>(QStringLiteral("pppQuestion"));
        ASSERT_NE(popup, nullptr);
        const QSize body = popup->BodySize();
        EXPECT_EQ(body.width(), 420);
        if (c.Grows) {
            EXPECT_GT(body.height(), 200) << c.Text.size();
        } else {
            EXPECT_EQ(body.height(), 200);
        }
        EXPECT_LE(popup->height(), Frame.height()) << "never past the frame";
        const QLabel* text = dialog->lblMessageInfo;
        // The text must be whole only if the popup stopped short of the limit. Within 16 pixels of
        // the frame's height less both shadow margins, growth was held back, and a cut text is
        // then accepted.
        if (popup->height() < Frame.height() - 2 * TOverlayPopup::ShadowMargin - 16) {
            EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the text is cut";
        }
        Frame.CloseQuestion();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FrameTest, ANewQuestionReplacesAnOpenOne) {
    int first = 0;
    Frame.ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Enviar eMail?"), QStringLiteral("..."),
                       QStringLiteral("Sim"), QStringLiteral("Não"), [&first] { ++first; });
    TFrameMyDialog* second = Frame.ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Imprimir?"),
                                                QStringLiteral("..."), QStringLiteral("Sim"), QStringLiteral("Não"), {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // findChildren searches the whole tree below the frame, so the replaced dialog would still be
    // counted if its deferred deletion had not been delivered just before.
    EXPECT_EQ(Frame.findChildren<TFrameMyDialog*>().size(), 1);
    // The second question was given an empty step, so its first button must simply close it. The
    // first question's step stays at zero: being replaced is not an answer.
    second->btn1->click();
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(Frame.IsQuestionOpen());
}

namespace {

// An editor's baseline: a text typed and cleared again is no change (an
// empty text and no text are one value), a text that stays is; a part of
// the record read after it showed joins the baseline unless an edit came
// first.
class TBaselineEditor : public TfrFrame {
public:
    // Public so the test can change the record directly, as an editor's fields would. The frame
    // reads it back through ChangesRecord, which returns a pointer to this member without giving
    // it away.
    TCompany Record;
    void Take() { TakeChangesBaseline(); }

protected:
    const TDBObject* ChangesRecord() const override { return &Record; }
};

TEST(EditorBaseline, EmptyAndNoTextAreOneValueAndALaterPartJoinsIt) {
    TBaselineEditor editor;
    editor.Record.SetEmail(TNullable<QString>());
    editor.Take();
    // The flag stays set through the cases below, so a "no" from HasRealChanges comes from
    // comparing the record with the baseline and not from an editor that was never touched.
    editor.SetHasUserChanges(true);
    const struct {
        const char* Name;
        TNullable<QString> Email;
        bool Changed;
    } cases[] = {
        {"nothing typed", TNullable<QString>(), false},
        {"typed and cleared", TNullable<QString>(QString()), false},
        {"typed", TNullable<QString>(QStringLiteral("a@b.pt")), true},
    };
    for (const auto& c : cases) {
        editor.Record.SetEmail(c.Email);
        EXPECT_EQ(editor.HasRealChanges(), c.Changed) << c.Name;
    }
    // Read later while nothing was edited: what was read is the baseline.
    editor.SetHasUserChanges(false);
    // PartRead is static and receives just the widget, so the part needs the editor as its parent
    // to lead back to it.
    auto* part = new QWidget(&editor);
    TfrFrame::PartRead(part);
    editor.SetHasUserChanges(true);
    EXPECT_FALSE(editor.HasRealChanges()) << "the part read is no edit";
    // Read after an edit: the edit still counts.
    editor.Record.SetEmail(TNullable<QString>(QStringLiteral("c@d.pt")));
    TfrFrame::PartRead(part);
    EXPECT_TRUE(editor.HasRealChanges());
}

}  // namespace
