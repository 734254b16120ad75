// The popup rule: where a popup goes inside its window, and on a screen of
// 1366 x 768 how the framework's popups (anchored and overlay, alone and one
// over the other) and Qt's own (a combo's list, a menu) close on Escape and
// on a press outside, and stay inside the window.

#include "FrameworkTestUtil.h"

#include "Frame.h"
#include "Frame.MyDialog.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.PopupRule.h"
#include "Ui.Widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PopupPlacement, UnderOverOrShortenedInsideTheWindow) {
    const QRect window(0, 0, 1366, 768);
    const struct {
        const char* Name;
        QRect Anchor;
        QSize Size;
        QRect Expected;
    } cases[] = {
        {"room under it", QRect(100, 100, 200, 30), QSize(200, 180), QRect(100, 130, 200, 180)},
        {"no room under it: over it", QRect(100, 700, 200, 30), QSize(200, 180), QRect(100, 520, 200, 180)},
        {"room on neither side: the larger, shortened", QRect(100, 500, 200, 30), QSize(200, 600), QRect(100, 0, 200, 500)},
        {"more under it than over it", QRect(100, 200, 200, 30), QSize(200, 700), QRect(100, 230, 200, 538)},
        {"past the right edge: moved left", QRect(1300, 100, 60, 30), QSize(200, 100), QRect(1166, 130, 200, 100)},
        {"wider than the window", QRect(10, 100, 60, 30), QSize(1500, 100), QRect(0, 130, 1366, 100)},
    };
    for (const auto& c : cases) EXPECT_EQ(PopupRule::BelowOrAbove(c.Anchor, c.Size, window), c.Expected) << c.Name;
    EXPECT_EQ(PopupRule::Inside(QRect(1300, 700, 200, 100), window), QRect(1166, 668, 200, 100));
    EXPECT_EQ(PopupRule::Inside(QRect(-50, -20, 2000, 900), window), window);
}

// An overlay centred over a page taller than the window, scrolled or not:
// in the middle of what shows of the page, never below the window.
TEST(PopupPlacement, AnOverlayOverATallPageOpensInSight) {
    QWidget window;
    window.resize(1366, 768);
    auto* page = new QWidget(&window);
    struct TCase {
        const char* Name;
        QRect Page;         // in the window
        QRect Seen;         // of the page, in its coordinates
    } cases[] = {
        {"a page as tall as three windows", QRect(0, 0, 1366, 2300), QRect(0, 0, 1366, 768)},
        {"scrolled down by 1000", QRect(0, -1000, 1366, 2300), QRect(0, 1000, 1366, 768)},
        {"beside a side menu, below a bar", QRect(200, 100, 1166, 2300), QRect(0, 0, 1166, 668)},
        {"a page that fits", QRect(100, 50, 600, 400), QRect(0, 0, 600, 400)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        page->setGeometry(c.Page);
        EXPECT_EQ(PopupRule::SeenRect(page), c.Seen);
        TOverlayPopup overlay(page, QSize(420, 200), true);
        overlay.Open();
        const QRect at(overlay.mapTo(&window, QPoint(0, 0)), overlay.size());
        EXPECT_TRUE(window.rect().contains(at)) << at.y();
        const QPoint centre = QRect(page->mapTo(&window, c.Seen.topLeft()), c.Seen.size()).center();
        EXPECT_LE(std::abs(at.center().x() - centre.x()), 1);
        EXPECT_LE(std::abs(at.center().y() - centre.y()), 1);
        overlay.Close();
    }
    // An overlay larger than what shows starts at its top left corner.
    page->setGeometry(0, -500, 1366, 2300);
    EXPECT_EQ(PopupRule::CentredInSight(page, QSize(1500, 900)), QPoint(0, 500));
}

// A screen of the program's size: a button at its foot that opens a list,
// an overlay with a button of its own, and a label to press outside.
class TPopupScreen : public TfrFrame {
public:
    TPopupScreen() {
        resize(1366, 768);
        Outside = new QLabel(QStringLiteral("fora"), this);
        Outside->setGeometry(10, 10, 200, 30);
        Foot = new QPushButton(QStringLiteral("Lista"), this);
        Foot->setGeometry(100, 730, 200, 30);
        List = new TAnchoredPopup(Foot);
        Overlay = new TOverlayPopup(this, QSize(400, 300), true);
        auto* body = new QVBoxLayout(Overlay->Body());
        InOverlay = new QPushButton(QStringLiteral("Escolher"), Overlay->Body());
        body->addWidget(InOverlay);
        OverlayList = new TAnchoredPopup(InOverlay);
    }
    QLabel* Outside;
    QPushButton* Foot;
    TAnchoredPopup* List;
    TOverlayPopup* Overlay;
    QPushButton* InOverlay;
    TAnchoredPopup* OverlayList;
};

class Popups : public ::testing::Test {
protected:
    void SetUp() override {
        PopupRule::Install();
        FScreen = std::make_unique<TPopupScreen>();
        FScreen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FScreen.get()));
    }
    static void PressAt(QWidget* aWidget, const QPoint& aAt) { QTest::mouseClick(aWidget, Qt::LeftButton, {}, aAt); }
    std::unique_ptr<TPopupScreen> FScreen;
};

TEST_F(Popups, AListAtTheFootOfTheWindowOpensOverItsButtonAndCloses) {
    TPopupScreen& s = *FScreen;
    s.List->Open(s.Foot, QSize(200, 300), TAnchoredPopup::TPlacement::Below);
    ASSERT_TRUE(s.List->IsOpen());
    EXPECT_EQ(s.List->geometry(), QRect(100, 430, 200, 300));
    // A press on it or on its button is theirs.
    PressAt(s.List, QPoint(20, 20));
    EXPECT_TRUE(s.List->IsOpen());
    // Escape wherever the focus is.
    s.Outside->setFocus();
    QTest::keyClick(s.Outside, Qt::Key_Escape);
    EXPECT_FALSE(s.List->IsOpen());
    // A press outside.
    s.List->Open(s.Foot, QSize(200, 300), TAnchoredPopup::TPlacement::Below);
    QTest::mouseClick(s.Outside, Qt::LeftButton);
    EXPECT_FALSE(s.List->IsOpen());
    // Its button hidden: it does not float on.
    s.List->Open(s.Foot, QSize(200, 300), TAnchoredPopup::TPlacement::Below);
    s.Foot->hide();
    EXPECT_FALSE(s.List->IsOpen());
    s.Foot->show();
    // The window made smaller: it follows, inside it.
    s.List->Open(s.Foot, QSize(200, 300), TAnchoredPopup::TPlacement::Below);
    s.Foot->move(100, 530);
    s.resize(1366, 600);
    EXPECT_TRUE(QRect(QPoint(0, 0), s.size()).contains(s.List->geometry()));
}

TEST_F(Popups, OneOverAnotherTheNewestClosesFirst) {
    TPopupScreen& s = *FScreen;
    s.Overlay->Open();
    s.OverlayList->Open(s.InOverlay, QSize(300, 400), TAnchoredPopup::TPlacement::Below);
    // Taller than the overlay, the list is shortened inside it (it scrolls).
    const QRect body(s.Overlay->Body()->mapTo(&s, QPoint(0, 0)), s.Overlay->Body()->size());
    ASSERT_TRUE(body.contains(s.OverlayList->geometry()));
    ASSERT_LT(s.OverlayList->height(), 400);
    // A press on the list is no press outside the overlay.
    PressAt(s.OverlayList, QPoint(150, s.OverlayList->height() - 5));
    EXPECT_TRUE(s.OverlayList->IsOpen());
    EXPECT_TRUE(s.Overlay->IsOpen());
    // A press on the overlay beside the list closes the list only.
    PressAt(s.Overlay, QPoint(390, 290));
    EXPECT_FALSE(s.OverlayList->IsOpen());
    EXPECT_TRUE(s.Overlay->IsOpen());
    // Escape closes one at a time, the newest first.
    s.OverlayList->Open(s.InOverlay, QSize(300, 400), TAnchoredPopup::TPlacement::Below);
    QTest::keyClick(s.InOverlay, Qt::Key_Escape);
    EXPECT_FALSE(s.OverlayList->IsOpen());
    EXPECT_TRUE(s.Overlay->IsOpen());
    QTest::keyClick(s.InOverlay, Qt::Key_Escape);
    EXPECT_FALSE(s.Overlay->IsOpen());
    // A press outside both closes both.
    s.Overlay->Open();
    s.OverlayList->Open(s.InOverlay, QSize(300, 400), TAnchoredPopup::TPlacement::Below);
    QTest::mouseClick(s.Outside, Qt::LeftButton);
    EXPECT_FALSE(s.OverlayList->IsOpen());
    EXPECT_FALSE(s.Overlay->IsOpen());
    EXPECT_EQ(PopupRule::OpenCount(&s), 0);
}

TEST_F(Popups, AFormThatKeepsItsTypingClosesOnEscapeOnly) {
    TPopupScreen& s = *FScreen;
    s.Overlay->SetClosesOnPressOutside(false);
    s.Overlay->Open();
    QTest::mouseClick(s.Outside, Qt::LeftButton);
    EXPECT_TRUE(s.Overlay->IsOpen());
    QTest::keyClick(s.Outside, Qt::Key_Escape);
    EXPECT_FALSE(s.Overlay->IsOpen());
}

// An overlay the screen draws and closes itself (a drawer, a layer): Escape
// goes through its close button, so the screen's own closing runs; a press
// beside it leaves it; one whose close button is hidden stays; a list
// opened over it closes first.
TEST_F(Popups, AnOverlayWithACloseButtonClosesOnEscapeThroughThatButton) {
    TPopupScreen& s = *FScreen;
    auto* layer = new QWidget(&s);
    layer->setGeometry(900, 0, 340, 768);
    auto* close = new QPushButton(QStringLiteral("X"), layer);
    auto* inside = new QPushButton(QStringLiteral("Clube"), layer);
    inside->move(0, 60);
    int closed = 0;
    QObject::connect(close, &QPushButton::clicked, layer, [&] {
        ++closed;
        layer->hide();
    });
    layer->hide();
    PopupRule::FollowCloseButton(layer, close);

    layer->show();
    EXPECT_EQ(layer->geometry(), QRect(900, 0, 340, 768)) << "placed by its screen";
    QTest::mouseClick(s.Outside, Qt::LeftButton);
    EXPECT_TRUE(layer->isVisible()) << "a press beside it";
    s.Outside->setFocus();
    QTest::keyClick(s.Outside, Qt::Key_Escape);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(closed, 1) << "through its button";

    layer->show();
    s.List->Open(inside, QSize(200, 200), TAnchoredPopup::TPlacement::Below);
    QTest::keyClick(s.Outside, Qt::Key_Escape);
    EXPECT_FALSE(s.List->IsOpen()) << "the newest first";
    EXPECT_TRUE(layer->isVisible());
    close->hide();
    QTest::keyClick(s.Outside, Qt::Key_Escape);
    EXPECT_TRUE(layer->isVisible()) << "no way to close it now";
    close->show();
    QTest::keyClick(s.Outside, Qt::Key_Escape);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(closed, 2);
}

TEST_F(Popups, TheFramesMessagesAndQuestionsCloseWithoutAnAnswer) {
    TPopupScreen& s = *FScreen;
    int answers = 0;
    s.ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Pergunta"), QStringLiteral("Continuar?"), QStringLiteral("Sim"),
                   QStringLiteral("Não"), [&answers] { ++answers; }, [&answers] { ++answers; });
    ASSERT_TRUE(s.IsQuestionOpen());
    QTest::mouseClick(s.Outside, Qt::LeftButton);
    EXPECT_FALSE(s.IsQuestionOpen());
    s.ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Pergunta"), QStringLiteral("Continuar?"), QStringLiteral("Sim"),
                   QStringLiteral("Não"), [&answers] { ++answers; }, [&answers] { ++answers; });
    QTest::keyClick(s.Outside, Qt::Key_Escape);
    EXPECT_FALSE(s.IsQuestionOpen());
    EXPECT_EQ(answers, 0);
    // A message, and a saved notice that fades by itself and ends as it should.
    s.ShowBaseInfoMessage(QStringLiteral("Gravado."));
    ASSERT_TRUE(s.IsPopupOpen(TfrFrame::TBasePopup::Info));
    QTest::mouseClick(s.Outside, Qt::LeftButton);
    EXPECT_FALSE(s.IsPopupOpen(TfrFrame::TBasePopup::Info));
    s.ShowBaseSaveOkWithText(QStringLiteral("Gravado"), true);
    QTest::mouseClick(s.Outside, Qt::LeftButton);
    QTest::keyClick(s.Outside, Qt::Key_Escape);
    EXPECT_TRUE(s.IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithText));
    EXPECT_TRUE(FrameworkTest::WaitUntil([&s] { return !s.IsLoadingData(); }));
}

TEST_F(Popups, QtsOwnListsAndMenusStayInsideTheWindow) {
    TPopupScreen& s = *FScreen;
    // A short window on a taller screen: Qt alone would open both past its foot.
    s.resize(1366, 300);
    auto* combo = new QComboBox(&s);
    for (int i = 0; i < 40; ++i) combo->addItem(QStringLiteral("Escolha %1").arg(i));
    combo->setMaxVisibleItems(20);
    combo->setGeometry(400, 100, 200, 30);
    combo->show();
    const QRect window(s.mapToGlobal(QPoint(0, 0)), s.size());
    combo->showPopup();
    QWidget* list = combo->view()->window();
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(window.contains(list->geometry())) << list->geometry().y() << " " << list->geometry().height();
    // Qt closes its own on Escape and on a press outside.
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    combo->showPopup();
    ASSERT_TRUE(list->isVisible());
    // Through the window, as a real press comes (Qt routes it to its popup).
    QTest::mouseClick(s.windowHandle(), Qt::LeftButton, {}, s.Outside->geometry().center());
    EXPECT_FALSE(list->isVisible());

    QMenu menu(&s);
    for (int i = 0; i < 12; ++i) menu.addAction(QStringLiteral("Opção %1").arg(i));
    menu.popup(s.mapToGlobal(QPoint(1300, 250)));
    ASSERT_TRUE(menu.isVisible());
    EXPECT_TRUE(window.contains(menu.geometry())) << menu.geometry().y() << " " << menu.geometry().height();
    menu.close();
}

// A screen's own menu: a frame of buttons it shows under its button, sized
// by hand before its items were laid out, near the screen's corner.
TEST_F(Popups, AScreensOwnMenuFollowsTheRule) {
    TPopupScreen& s = *FScreen;
    auto* toggle = new QPushButton(QStringLiteral("Opções"), &s);
    toggle->setGeometry(1250, 700, 110, 30);
    toggle->show();
    auto* menu = new QFrame(&s);
    auto* items = new QVBoxLayout(menu);
    for (int i = 0; i < 4; ++i) items->addWidget(new QPushButton(QStringLiteral("Exportar para Excel %1").arg(i), menu));
    menu->hide();
    QObject::connect(toggle, &QPushButton::clicked, menu, [menu, toggle] {
        if (menu->isVisible()) return menu->hide();
        menu->setGeometry(toggle->x(), toggle->y() + toggle->height(), toggle->width(), 30);
        PopupRule::Follow(menu, toggle);
        menu->show();
        menu->raise();
    });
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(PopupRule::OpenCount(&s), 1);
    // Whole and inside the screen.
    EXPECT_GE(menu->height(), menu->minimumSizeHint().height());
    EXPECT_GE(menu->width(), menu->minimumSizeHint().width());
    EXPECT_TRUE(s.rect().contains(menu->geometry())) << menu->geometry().x() << "," << menu->geometry().y();
    // Its button toggles it: the press is the button's, not one outside.
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(PopupRule::OpenCount(&s), 0);
    // Escape and a press outside close it.
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(s.Outside, Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_TRUE(menu->isVisible());
    QTest::mouseClick(s.Outside, Qt::LeftButton);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(PopupRule::OpenCount(&s), 0);
}

// A dialog over the page keeps its controls' lists inside itself (over the
// control when not under it, shortened when taller than the room there,
// its rows scrolling); a list with room for fewer than a few rows there goes
// by the window.
TEST_F(Popups, ADialogKeepsItsListsInside) {
    TPopupScreen& s = *FScreen;
    auto* dialog = new QFrame(&s);
    dialog->setGeometry(400, 100, 500, 300);
    PopupRule::KeepListsInside(dialog);
    auto* choice = new QPushButton(QStringLiteral("Documento"), dialog);
    choice->setGeometry(20, 200, 300, 30);
    dialog->show();
    auto* list = new TAnchoredPopup(choice);
    list->Open(choice, QSize(300, 150), TAnchoredPopup::TPlacement::Below);
    EXPECT_EQ(list->geometry(), QRect(420, 150, 300, 150));
    list->Close();
    list->Open(choice, QSize(300, 400), TAnchoredPopup::TPlacement::Below);
    EXPECT_EQ(list->geometry(), QRect(420, 100, 300, 200));
    list->Close();
    // Too little room on either side of its control: by the window.
    auto* low = new QFrame(&s);
    low->setGeometry(400, 100, 500, 120);
    PopupRule::KeepListsInside(low);
    auto* cramped = new QPushButton(QStringLiteral("Motivo"), low);
    cramped->setGeometry(20, 40, 300, 30);
    low->show();
    auto* lowList = new TAnchoredPopup(cramped);
    lowList->Open(cramped, QSize(300, 150), TAnchoredPopup::TPlacement::Below);
    EXPECT_EQ(lowList->geometry(), QRect(420, 170, 300, 150));
    lowList->Close();
    // Not marked: under the control, past the dialog.
    auto* plain = new QFrame(&s);
    plain->setGeometry(400, 450, 500, 300);
    auto* other = new QPushButton(QStringLiteral("Série"), plain);
    other->setGeometry(20, 200, 300, 30);
    plain->show();
    auto* plainList = new TAnchoredPopup(other);
    plainList->Open(other, QSize(300, 30), TAnchoredPopup::TPlacement::Below);
    EXPECT_EQ(plainList->geometry(), QRect(420, 680, 300, 30));
}

// A panel a screen opens over its page closes the popups opened before it
// (a window-wide list, a menu of the page) but not those inside it, nor a
// notice that fades by itself; a followed form says itself whether a press
// beside it closes it.
TEST_F(Popups, APanelClosesThePopupsOpenedBeforeItAndAFormKeepsItsTyping) {
    TPopupScreen& s = *FScreen;
    auto* panel = new QFrame(&s);
    panel->setGeometry(0, 0, 1366, 768);
    auto* inPanel = new QPushButton(QStringLiteral("Dentro"), panel);
    auto* panelList = new TAnchoredPopup(inPanel);
    s.List->Open(s.Foot, QSize(200, 300), TAnchoredPopup::TPlacement::Below);
    s.ShowBaseSaveOkWithText(QStringLiteral("Gravado"));
    panel->show();
    panelList->Open(inPanel, QSize(200, 100), TAnchoredPopup::TPlacement::Below);
    PopupRule::PanelOpened(panel);
    EXPECT_FALSE(s.List->IsOpen()) << "opened before the panel: it would cover it";
    EXPECT_TRUE(panelList->IsOpen()) << "the panel's own";
    EXPECT_TRUE(s.IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithText)) << "a notice ends by itself";
    EXPECT_TRUE(FrameworkTest::WaitUntil([&s] { return !s.IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithText); }));
    panelList->Close();
    panel->hide();

    // A form: a press beside it closes it while it holds nothing.
    auto* form = new QFrame(&s);
    form->setGeometry(500, 200, 300, 200);
    auto* typed = new QLineEdit(form);
    PopupRule::Follow(form);
    PopupRule::SetClosesOnPressOutside(form, [typed] { return typed->text().isEmpty(); });
    form->show();
    QTest::mouseClick(s.Outside, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    form->show();
    QTest::keyClicks(typed, QStringLiteral("25"));
    QTest::mouseClick(s.Outside, Qt::LeftButton);
    EXPECT_TRUE(form->isVisible()) << "what was typed stays";
    QTest::keyClick(typed, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

// A message of a frame too small to hold it (a header strip) shows whole
// over the widget around the frame, and goes with the frame.
TEST_F(Popups, AMessageOfAStripShowsOverTheScreenAroundIt) {
    TPopupScreen& s = *FScreen;
    auto* strip = new TfrFrame(&s);
    strip->setGeometry(0, 0, 900, 84);
    strip->show();
    strip->ShowBaseInfoMessage(QStringLiteral("Não existem dados."));
    ASSERT_TRUE(strip->IsPopupOpen(TfrFrame::TBasePopup::Info));
    QPointer<TOverlayPopup> message = strip->Popup(TfrFrame::TBasePopup::Info);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->parentWidget(), &s);
    EXPECT_TRUE(s.rect().contains(message->geometry()));
    QTest::mouseClick(s.Outside, Qt::LeftButton);
    EXPECT_FALSE(strip->IsPopupOpen(TfrFrame::TBasePopup::Info));
    // A frame that holds it keeps its messages over itself.
    strip->setGeometry(0, 0, 900, 500);
    strip->ShowBaseInfoMessage(QStringLiteral("Cabe."));
    EXPECT_EQ(message->parentWidget(), strip);
    strip->setGeometry(0, 0, 900, 84);
    strip->AutoHideDialog();
    strip->ShowBaseInfoMessage(QStringLiteral("Outra vez."));
    ASSERT_EQ(message->parentWidget(), &s);
    delete strip;
    EXPECT_TRUE(message.isNull()) << "freed with its frame";
}

}  // namespace

namespace {

// Every kind of the one dialog look, shown over a screen (in a layer of its
// own, as the main window's questions are, and in the frame's question
// popup): Escape is its close button, Enter its highlighted answer, wherever
// the focus is in the window; a button of it with the focus is the one
// Enter presses.
TEST_F(Popups, EveryDialogKindAnswersEscapeAndEnter) {
    TPopupScreen& s = *FScreen;
    auto* field = new QLineEdit(&s);
    field->setGeometry(10, 60, 200, 30);
    field->show();
    using T = TMyDialogType;
    const struct {
        T Type;
        int Default;  // 1 or 2; 0: none shown, Enter closes it
    } kinds[] = {
        {T::mdtOk, 1},          {T::mdtError, 1},          {T::mdtYesNoConfirm, 1}, {T::mdtNoYesConfirm, 2},
        {T::mdtYesNoDelete, 1}, {T::mdtNoYesDelete, 2},    {T::mdtHelp, 0},         {T::mdtYesNoWarning, 1},
        {T::mdtNoYesWarning, 2}, {T::mdtTip, 1},           {T::mdtOpenLink, 1},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(int(k.Type));
        auto* layer = new QWidget(&s);
        layer->setGeometry(s.rect());
        auto* dialog = new TFrameMyDialog(layer, k.Type, QStringLiteral("Pergunta"), QStringLiteral("Continuar?"), QStringLiteral("Sim"),
                                          QStringLiteral("Não"));
        dialog->setGeometry(483, 284, 400, 200);
        int pressed[3] = {0, 0, 0};
        QObject::connect(dialog->btnClose, &QAbstractButton::clicked, layer, [&pressed, layer] {
            ++pressed[0];
            layer->hide();
        });
        QObject::connect(dialog->btn1, &QAbstractButton::clicked, layer, [&pressed, layer] {
            ++pressed[1];
            layer->hide();
        });
        QObject::connect(dialog->btn2, &QAbstractButton::clicked, layer, [&pressed, layer] {
            ++pressed[2];
            layer->hide();
        });
        layer->show();
        EXPECT_EQ(dialog->DefaultButton(), k.Default == 2 ? dialog->btn2 : dialog->btn1);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_FALSE(layer->isVisible());
        EXPECT_EQ(pressed[0], 1) << "Escape: the close button";
        layer->show();
        // A click inside it changes nothing.
        QTest::mouseClick(dialog->lblMessageInfo, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_FALSE(layer->isVisible());
        EXPECT_EQ(pressed[k.Default], k.Default == 0 ? 2 : 1) << "Enter: the highlighted answer";
        if (k.Default == 0) {
            delete layer;
            continue;
        }
        EXPECT_EQ(pressed[3 - k.Default], 0);
        QAbstractButton* other = k.Default == 1 ? static_cast<QAbstractButton*>(dialog->btn2) : dialog->btn1;
        layer->show();
        if (other->isVisible()) {
            other->setFocusPolicy(Qt::StrongFocus);
            other->setFocus();
            QTest::keyClick(other, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(pressed[3 - k.Default], 1) << "the button with the focus";
        }
        layer->hide();
        delete layer;
        EXPECT_EQ(PopupRule::OpenCount(&s), 0);
    }
    // The frame's own question: Enter is its answer, Escape none.
    int answers[2] = {0, 0};
    s.ShowQuestion(T::mdtNoYesConfirm, QStringLiteral("Pergunta"), QStringLiteral("Continuar?"), QStringLiteral("Não"), QStringLiteral("Sim"),
                   [&answers] { ++answers[0]; }, [&answers] { ++answers[1]; });
    ASSERT_TRUE(s.IsQuestionOpen());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(s.IsQuestionOpen());
    EXPECT_EQ(answers[0], 0);
    EXPECT_EQ(answers[1], 1);
    s.ShowBaseInfoMessage(QStringLiteral("Gravado."));
    ASSERT_TRUE(s.IsPopupOpen(TfrFrame::TBasePopup::Info));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(s.IsPopupOpen(TfrFrame::TBasePopup::Info)) << "a message's OK";
}

// A form's default button: Enter inside the form presses it, not outside,
// not in a text of several lines, not while a list opened over it shows.
TEST_F(Popups, EnterInAFormPressesItsDefaultButton) {
    TPopupScreen& s = *FScreen;
    auto* form = new QWidget(&s);
    form->setGeometry(400, 100, 400, 300);
    auto* name = new QLineEdit(form);
    name->setGeometry(10, 10, 200, 30);
    auto* notes = new QTextEdit(form);
    notes->setGeometry(10, 50, 200, 80);
    auto* go = new QPushButton(QStringLiteral("AVANÇAR"), form);
    go->setGeometry(10, 200, 200, 40);
    auto* elsewhere = new QLineEdit(&s);
    elsewhere->setGeometry(10, 60, 200, 30);
    form->show();
    elsewhere->show();
    int pressed = 0;
    QObject::connect(go, &QPushButton::clicked, form, [&pressed] { ++pressed; });
    PopupRule::SetDefaultButton(form, go);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
    elsewhere->setFocus();
    QTest::keyClick(elsewhere, Qt::Key_Return);
    EXPECT_EQ(pressed, 1) << "outside the form";
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_EQ(pressed, 1) << "a new line in the notes";
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("\n"));
    s.List->Open(name, QSize(200, 200), TAnchoredPopup::TPlacement::Below);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(pressed, 1) << "a list over the form";
    s.List->Close();
    go->setEnabled(false);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(pressed, 1) << "a button that is off";
}

// A layer a helper makes over a screen, to which the screen adds its close
// button (named as every close button is) and its default afterwards:
// shown, it is on the stack without a word from the screen; Escape goes
// through the close handler (a question first keeps it open), wherever the
// focus is; Enter presses its default; a close button turned off (work under
// way) keeps it open; without a close button only a cancel button closes it.
TEST_F(Popups, AScreensPanelClosesThroughTheCloseButtonItsScreenAddsLater) {
    TPopupScreen& s = *FScreen;
    auto* field = new QLineEdit(&s);
    field->setGeometry(10, 60, 200, 30);
    field->show();
    const auto makeLayer = [&s] {
        auto* layer = new QFrame(&s);
        layer->setGeometry(400, 150, 500, 400);
        layer->hide();
        return layer;
    };
    QFrame* layer = makeLayer();
    auto* head = new QWidget(layer);
    head->setGeometry(0, 0, 500, 40);
    auto* close = new QToolButton(head);
    close->setObjectName(QStringLiteral("btnCloseLayer"));
    auto* confirm = new QPushButton(QStringLiteral("Confirmar"), layer);
    confirm->setObjectName(QStringLiteral("btnConfirmLayer"));
    confirm->move(10, 300);
    confirm->setDefault(true);
    auto* other = new QPushButton(QStringLiteral("Outro"), layer);
    other->move(200, 300);
    int closes = 0, confirms = 0;
    bool ask = false;
    QObject::connect(close, &QToolButton::clicked, layer, [&] {
        ++closes;
        if (!ask) layer->hide();
    });
    QObject::connect(confirm, &QPushButton::clicked, layer, [&confirms] { ++confirms; });

    layer->show();
    EXPECT_TRUE(PopupRule::IsOnStack(layer));
    EXPECT_EQ(layer->geometry(), QRect(400, 150, 500, 400)) << "placed by its screen";
    QTest::mouseClick(s.Outside, Qt::LeftButton);
    EXPECT_TRUE(layer->isVisible()) << "a press beside it";
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(confirms, 1) << "Enter in the page below it: its default";
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(confirms, 1) << "the button with the focus";
    ask = true;
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(layer->isVisible()) << "its handler keeps it open";
    ask = false;
    close->setEnabled(false);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(closes, 1) << "its close button is off";
    EXPECT_TRUE(layer->isVisible());
    close->setEnabled(true);
    s.List->Open(confirm, QSize(200, 200), TAnchoredPopup::TPlacement::Below);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(s.List->IsOpen()) << "the newest first";
    EXPECT_TRUE(layer->isVisible());
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(closes, 2) << "through its close handler";
    EXPECT_FALSE(PopupRule::IsOnStack(layer));
    layer->show();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(closes, 3) << "again when shown again";

    // Only a cancel button: that one; a button that only says "close" in
    // another way (a tick box) is none.
    QFrame* question = makeLayer();
    auto* tick = new QPushButton(QStringLiteral("Fechar sempre"), question);
    tick->setObjectName(QStringLiteral("btnCloseAlways"));
    tick->setCheckable(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), question);
    cancel->setObjectName(QStringLiteral("btnCancelQuestion"));
    cancel->move(10, 300);
    QObject::connect(cancel, &QPushButton::clicked, question, &QWidget::hide);
    question->show();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(question->isVisible());
    EXPECT_FALSE(tick->isChecked());

    // Not panels: one without a close button, one in the screen's layout,
    // a notice over its content, a small strip.
    QFrame* bare = makeLayer();
    bare->show();
    EXPECT_FALSE(PopupRule::IsOnStack(bare));
    // (A screen of its own: one placed by hand in this one would be its panel.)
    auto* laid = new TfrFrame();
    laid->resize(1366, 768);
    auto* rows = new QVBoxLayout(laid);
    auto* inLayout = new QFrame(laid);
    inLayout->setMinimumSize(400, 300);
    (new QPushButton(inLayout))->setObjectName(QStringLiteral("btnClose"));
    rows->addWidget(inLayout);
    auto* notice = new QFrame(laid);
    PopupRule::MarkNotice(notice);
    notice->setGeometry(100, 100, 400, 300);
    (new QPushButton(notice))->setObjectName(QStringLiteral("btnClose"));
    auto* strip = new QFrame(laid);
    strip->setGeometry(0, 0, 1366, 40);
    (new QPushButton(strip))->setObjectName(QStringLiteral("btnClose"));
    laid->show();
    for (const QWidget* w : {static_cast<QWidget*>(inLayout), static_cast<QWidget*>(notice), static_cast<QWidget*>(strip)}) {
        EXPECT_FALSE(PopupRule::IsScreenPanel(w));
        EXPECT_FALSE(PopupRule::IsOnStack(w));
    }
    delete laid;
}

// An overlay popup with a close button of its screen's: Escape goes through
// it (the screen's clean-up runs), a press outside closes it as before.
TEST_F(Popups, AnOverlayPopupClosesOnEscapeThroughItsCloseButton) {
    TPopupScreen& s = *FScreen;
    auto* close = new QPushButton(QStringLiteral("Cancelar"), s.Overlay->Body());
    close->setObjectName(QStringLiteral("btnCancelOverlay"));
    int cleanups = 0;
    QObject::connect(close, &QPushButton::clicked, &s, [&] {
        ++cleanups;
        s.Overlay->Close();
    });
    s.Overlay->Open();
    QTest::keyClick(s.Outside, Qt::Key_Escape);
    EXPECT_FALSE(s.Overlay->IsOpen());
    EXPECT_EQ(cleanups, 1);
    s.Overlay->Open();
    close->setEnabled(false);
    QTest::keyClick(s.Outside, Qt::Key_Escape);
    EXPECT_TRUE(s.Overlay->IsOpen()) << "its close button is off";
    QTest::mouseClick(s.Outside, Qt::LeftButton);
    EXPECT_FALSE(s.Overlay->IsOpen());
    EXPECT_EQ(cleanups, 1);
}

// The panels a screen shows over itself, placed by hand, as the screen is
// narrowed (the side menu opened over it) and widened again: one covering
// it covers it, one centred stays centred, one at the right edge stays
// there, one at the left stays, and one in the layout is the layout's.
TEST(PanelsOverAScreen, KeepTheirPlaceAsTheScreenIsResized) {
    TfrFrame screen;
    screen.resize(1314, 704);
    auto* rows = new QVBoxLayout(&screen);
    rows->addWidget(new QLabel(QStringLiteral("lista"), &screen));
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    struct TCase {
        const char* Name;
        QRect At;
        QRect Narrow;  // in 1076 x 704
    } cases[] = {
        {"covering it", QRect(0, 0, 1314, 704), QRect(0, 0, 1076, 704)},
        {"centred", QRect(297, 152, 720, 400), QRect(178, 152, 720, 400)},
        {"at the right edge, full height", QRect(974, 0, 340, 704), QRect(736, 0, 340, 704)},
        {"at the left", QRect(20, 30, 300, 200), QRect(20, 30, 300, 200)},
        {"past the new edge", QRect(900, 30, 300, 200), QRect(776, 30, 300, 200)},
    };
    std::vector<QWidget*> panels;
    for (const TCase& c : cases) {
        auto* p = new QFrame(&screen);
        p->setGeometry(c.At);
        p->show();
        panels.push_back(p);
    }
    // A shade over the screen holding a layer of its own over it.
    auto* layer = new QFrame(panels[0]);
    layer->setGeometry(panels[0]->rect());
    layer->show();
    auto* hidden = new QFrame(&screen);
    hidden->setGeometry(900, 30, 300, 200);
    screen.resize(1076, 704);
    EXPECT_EQ(layer->geometry(), QRect(0, 0, 1076, 704)) << "a panel's own panel";
    for (size_t i = 0; i < panels.size(); ++i) EXPECT_EQ(panels[i]->geometry(), cases[i].Narrow) << cases[i].Name;
    EXPECT_EQ(hidden->geometry(), QRect(900, 30, 300, 200)) << "a hidden one is placed when it shows";
    screen.resize(1314, 704);
    EXPECT_EQ(panels[0]->geometry(), QRect(0, 0, 1314, 704));
    EXPECT_EQ(panels[1]->geometry(), QRect(297, 152, 720, 400));
    EXPECT_EQ(panels[2]->geometry(), QRect(974, 0, 340, 704));
    EXPECT_EQ(panels[3]->geometry(), QRect(20, 30, 300, 200));
}

}  // namespace
