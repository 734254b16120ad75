// The small widgets offscreen: time edit, donut chart, colour picker, option
// bar, step bars, tab painting and the timeline entry.

#include "Frame.Color.h"
#include "Frame.DonutChart.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.Navigation.h"
#include "Frame.NavigationV2.h"
#include "Frame.TimeEdit.h"
#include "Frame.TimeLine.h"
#include "FrameworkTestUtil.h"
#include "Sys.FormatSettings.h"
#include "Sys.Style.Vantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.PaintBands.h"
#include "Ui.Style.h"
#include "Ui.Tabs.h"
#include "Ui.Widgets.h"

#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

// The callback counts changes, so the test can tell what the program sets from what a user picks.
// SetTime has to fill three combo boxes without the callback running, while a later change of a
// single box must run it once.
TEST(TimeEditTest, ShowsTimesAndTellsOnlyTheUsersChoices) {
    TFrameTimeEdit edit;
    int changes = 0;
    edit.Init([&changes] { ++changes; });
    // These two stop the test on failure, since the later checks rely on full lists: index 30 in
    // the minutes and the texts "01", "02" and "05".
    ASSERT_EQ(edit.cbHours->count(), 24);
    ASSERT_EQ(edit.cbMinutes->count(), 60);
    EXPECT_EQ(edit.cbSeconds->itemText(59), QStringLiteral("59"));
    EXPECT_EQ(edit.GetSeconds(), 0) << "nothing chosen yet counts as zero";

    // 3725 = 1 × 3600 + 2 × 60 + 5, a different number in each box, so swapped boxes would show.
    // The texts have two digits, with a leading zero.
    edit.SetTime(3725);
    EXPECT_EQ(edit.cbHours->currentText(), QStringLiteral("01"));
    EXPECT_EQ(edit.cbMinutes->currentText(), QStringLiteral("02"));
    EXPECT_EQ(edit.cbSeconds->currentText(), QStringLiteral("05"));
    EXPECT_EQ(edit.GetSeconds(), 3725);
    // 90000 seconds are 25 hours. The time wraps at the day: 90000 - 86400 = 3600, one o'clock,
    // and not an empty hour box or a clamp to 23.
    edit.SetTime(90000);
    EXPECT_EQ(edit.GetSeconds(), 3600);
    edit.SetTime(0);
    EXPECT_EQ(edit.GetSeconds(), 0);
    EXPECT_EQ(changes, 0) << "what the program shows is not a change";

    // setCurrentIndex emits the same index signal for a program as for a user, so the silence
    // checked above is SetTime's own doing. After SetTime(0) the hours and seconds stand at 0,
    // which makes 30 × 60 = 1800.
    edit.cbMinutes->setCurrentIndex(30);  // as a choice in the list
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(edit.GetSeconds(), 1800);

    // The text is "$" and then alpha, red, green and blue, the same order as QRgb: FF, C8, 07, 3E.
    // The colour is stored on the list's items, so it is read back from an item and not from the
    // palette.
    edit.SetColor(QStringLiteral("$FFC8073E"));
    EXPECT_EQ(edit.cbHours->itemData(0, Qt::ForegroundRole).value<QColor>(), QColor::fromRgba(0xFFC8073E));
    // Clear takes the items out of the lists, not just the choice, and does so without running the
    // callback: the count stays at the one change made above.
    edit.Clear();
    EXPECT_EQ(edit.cbHours->count(), 0);
    EXPECT_EQ(changes, 1);
}

TEST(DonutChartTest, DrawsItsSegmentsAndHintsOnlyWhenAsked) {
    // On a grey card: the hole and the corners show the card, not a square of the chart's.
    QWidget card;
    card.resize(180, 180);
    card.setAutoFillBackground(true);
    QPalette ground = card.palette();
    const QColor grey(0xE4, 0xE6, 0xEA);
    ground.setColor(QPalette::Window, grey);
    card.setPalette(ground);
    // The chart is made before the card is shown, so it becomes visible together with it. Both are
    // 180 × 180, which puts the centre of the ring at (90, 90) for every point below.
    TFrameDonutChart chart(&card);
    chart.resize(180, 180);
    card.show();
    chart.InitChart(true);
    chart.ClearChart();
    // The first two numbers are where the segment starts and ends on a scale of 100, the last is
    // the value the hint shows. A segment starts where the one before it ended: 0 to 25, then 25
    // to 100.
    chart.AddPie(0, 25, QStringLiteral("$FF00BAAD"), QStringLiteral("Abertas"), 25);
    chart.AddPie(25, 100, QStringLiteral("Red"), QStringLiteral("Fechadas"), 75);
    chart.SetTitle(QStringLiteral("TAREFAS"), QStringLiteral("40"));
    EXPECT_EQ(chart.lblTittle->text(), QStringLiteral("TAREFAS"));
    EXPECT_EQ(chart.lblResult->text(), QStringLiteral("40"));
    EXPECT_EQ(chart.GetPieByName(QStringLiteral("Fechadas")), 1);
    EXPECT_EQ(chart.Segments().Segment(0).Color, QColor::fromRgba(0xFF00BAAD));

    // Drawn: the first quarter (clockwise from the top) in the first colour.
    const QImage picture = card.grab().toImage();
    // (150, 30) lies up and to the right, about 85 pixels from the centre and so just inside the
    // outer radius of 90. (30, 150) is opposite, at 62.5 % of the way round, inside the second
    // segment.
    EXPECT_EQ(picture.pixelColor(90 + 60, 90 - 60).rgb(), QColor::fromRgba(0xFF00BAAD).rgb());
    EXPECT_EQ(picture.pixelColor(90 - 60, 90 + 60).rgb(), QColor(Qt::red).rgb());
    // The centre and (120, 120), about 42 pixels out, lie in the hole; the other two lie in
    // corners beyond the ring. Each must show the card's grey, which fails if the chart fills its
    // own background.
    for (const QPoint& at : {QPoint(90, 90), QPoint(90 + 30, 90 + 30), QPoint(3, 3), QPoint(176, 176)})
        EXPECT_EQ(picture.pixelColor(at).rgb(), grey.rgb()) << "the card at " << at.x() << "," << at.y();

    // (140, 40) is about 71 pixels from the centre, on the ring. The centre belongs to no segment,
    // and that is reported as -1.
    const QPoint onFirst(90 + 50, 90 - 50);
    EXPECT_EQ(chart.SegmentAt(onFirst), 0);
    EXPECT_EQ(chart.SegmentAt(QPoint(90, 90)), -1);
    QTest::mouseMove(&chart, onFirst);
    EXPECT_EQ(chart.HoveredSegment(), 0);
    EXPECT_TRUE(chart.IsHintShown());
    // The hint is the segment's value with two decimals, formatted through TFormatSettings so that
    // the expected text follows the same number settings as the chart.
    EXPECT_EQ(chart.HintText(), TFormatSettings::FormatFloat(QStringLiteral("0.00"), 25));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&chart, &leave);
    EXPECT_FALSE(chart.IsHintShown());

    chart.InitChart(false);
    // One pixel further on, so the chart gets a move to a new point that still lies on the first
    // segment.
    QTest::mouseMove(&chart, onFirst + QPoint(1, 0));
    EXPECT_FALSE(chart.IsHintShown()) << "no hint unless asked for";
}

namespace {
// Records what the picker tells its host: the chosen colour texts in order, and how often it asked
// to be closed.
struct TColorHost : iColorUpdate {
    QStringList Chosen;
    int Closed = 0;
    void UpdateColor(const QString& aColor) override { Chosen << aColor; }
    void CloseColor() override { ++Closed; }
};
}  // namespace

// A closed combo box on a page that scrolls: the wheel over it scrolls the
// page and leaves its value; opened, its list takes the wheel as ever.
TEST(ComboWheelRule, AClosedComboKeepsItsValueAndThePageScrolls) {
    // The rule is installed on the application object, so the combo box below needs no setup of
    // its own.
    TAppStyle::InstallComboWheelRule(*qApp);
    QScrollArea area;
    area.resize(300, 200);
    auto* page = new QWidget;
    // A page of 1200 in a view of 200 leaves plenty to scroll, more than the wheel turns below use
    // up.
    page->setFixedSize(280, 1200);
    auto* combo = new QComboBox(page);
    combo->addItems({QStringLiteral("Clube"), QStringLiteral("Colaborador"), QStringLiteral("Produto")});
    // The middle one of three entries: a wheel turn in either direction could change it, so an
    // unchanged index means something for both.
    combo->setCurrentIndex(1);
    combo->setGeometry(10, 60, 200, 30);
    area.setWidget(page);
    area.show();
    // The scroll bar has its range only after the area is laid out; without one the page could not
    // move and the comparisons below would fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QScrollBar* bar = area.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // Down comes first because the page starts at the top, where a turn upwards would have no
    // room. 120 is one notch of a usual wheel, and a negative value scrolls down.
    for (const int delta : {-120, 120, -120}) {
        SCOPED_TRACE(delta);
        const int before = bar->value();
        const QPointF at(20, 15);
        // The event goes straight to the combo box, at a point inside its 200 × 30, so it has to
        // be handed on from there for the page to scroll.
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        EXPECT_EQ(combo->currentIndex(), 1);
        if (delta < 0) EXPECT_GT(bar->value(), before) << "the page scrolls down";
        else EXPECT_LT(bar->value(), before) << "the page scrolls up";
    }
}

TEST(ColorPickerTest, CodesPanelAndAnswers) {
    TColorHost host;
    TFrameColor picker(nullptr, &host);
    picker.resize(396, 374);

    // A colour with a known name shows that name in the edit; others show their hex code.
    picker.SetColorValue(QColor::fromRgba(0xFF1E90FF));
    EXPECT_EQ(picker.edtColor->text(), QStringLiteral("Dodgerblue"));
    picker.SetColorValue(QColor::fromRgba(0xFF112233));
    EXPECT_EQ(picker.edtColor->text(), QStringLiteral("#112233")) << "an opaque colour shows six digits";

    // One row is a text typed into the edit. Color counts only where Changes is true; otherwise
    // the picker must keep the colour it had.
    struct TTyped {
        const char* Text;
        bool Changes;
        QRgb Color;
    };
    const TTyped typed[] = {
        {"#FF0000", true, 0xFFFF0000},
        {"#00112233", false, 0},       // ten digits after the parse rule: no colour
        {"Navy", true, 0xFF000080},    // a name passes unchanged
        {"#FF80FF00", true, 0xFF80FF00},
        {"nada", false, 0},
    };
    // The rows build on one another, as a refused text leaves the colour of the row before.
    // "#00112233" must leave the red of the first row, and "nada" the 0xFF80FF00 typed just before
    // it. Return is what makes the picker take the text.
    for (const TTyped& t : typed) {
        const QRgb before = picker.ColorValue().rgba();
        picker.edtColor->setText(QString::fromLatin1(t.Text));
        QTest::keyClick(picker.edtColor, Qt::Key_Return);
        EXPECT_EQ(picker.ColorValue().rgba(), t.Changes ? t.Color : before) << t.Text;
    }

    // The host gets a name where there is one and otherwise eight digits with alpha, unlike the
    // edit, which shows an opaque colour with six. Code that reads the answer has to accept both
    // forms.
    picker.SetColorValue(QColor::fromRgba(0xFFFF0000));
    picker.btnConfirm->click();
    picker.SetColorValue(QColor::fromRgba(0xFF123456));
    picker.btnConfirm->click();
    EXPECT_EQ(host.Chosen, (QStringList{QStringLiteral("Red"), QStringLiteral("#FF123456")}));

    // The alpha byte alone is 0 here; red, green and blue are those accepted just above. So the
    // refusal depends on the transparency, and the host's list stays at two entries.
    picker.SetColorValue(QColor::fromRgba(0x00123456));
    picker.btnConfirm->click();
    EXPECT_EQ(host.Chosen.size(), 2) << "a fully transparent colour is refused";
    EXPECT_TRUE(picker.IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(picker.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("Selecione uma cor válida!"));

    // Cancel and close both reach CloseColor. Exactly 2 also shows that none of the three clicks
    // on confirm asked the host to close.
    picker.btnCancel->click();
    picker.btnClose->click();
    EXPECT_EQ(host.Closed, 2);

    // A pick on the panel is opaque and reaches the edit.
    picker.show();
    // Just inside the square's top right corner, as QRect::right() is the last column that still
    // belongs to it. The colour before this click was fully transparent, so an alpha of 255 must
    // come from the pick itself.
    const QRect square = picker.clpPanel->SquareRect();
    QTest::mouseClick(picker.clpPanel, Qt::LeftButton, {}, QPoint(square.right() - 1, square.top() + 1));
    EXPECT_EQ(picker.ColorValue().alpha(), 255);
    EXPECT_EQ(picker.edtColor->text(),
              TColorText::FormatColorText(TColorText::ColorToText(picker.ColorValue().rgba()), true));
}

namespace {
// Writes down each call by name, so a test can check which calls came, in which order, and that no
// others did.
struct TMenuOwner : iMenuOptions {
    QStringList Calls;
    void NewOption() override { Calls << QStringLiteral("New"); }
    void NextOption() override { Calls << QStringLiteral("Next"); }
    void BackOption() override { Calls << QStringLiteral("Back"); }
    void CancelNewOption() override { Calls << QStringLiteral("CancelNew"); }
    void CancelEditOption() override { Calls << QStringLiteral("CancelEdit"); }
    void CancelDeleteOption() override { Calls << QStringLiteral("CancelDelete"); }
    void EditOption() override { Calls << QStringLiteral("Edit"); }
    void SaveOption() override { Calls << QStringLiteral("Save"); }
    void DeleteOption() override { Calls << QStringLiteral("Delete"); }
    void CloseOption() override { Calls << QStringLiteral("Close"); }
};

// Answers the open question: OK (button 1) or Cancelar (button 2).
void answer(TfrFrame& aFrame, bool aOk) {
    // A failed ASSERT leaves this helper but not the test that called it; the test then goes on
    // and fails at its next check.
    ASSERT_TRUE(aFrame.IsQuestionOpen());
    TFrameMyDialog* question = nullptr;
    // findChildren also returns dialogs that are hidden, so the visible one is taken. isVisible is
    // true only when the parents are shown too, which is why the tests call show() on the bar
    // before they ask anything.
    for (TFrameMyDialog* d : aFrame.findChildren<TFrameMyDialog*>())
        if (d->isVisible()) question = d;
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->btn1->text(), QStringLiteral("OK"));
    (aOk ? question->btn1 : question->btn2)->click();
}
}  // namespace

TEST(MenuOptionsTest, ButtonsStatesAndQuestions) {
    TMenuOwner owner;
    // The steps run from 0 to 2: Back is disabled at 0 and Next at 2, as checked below. The mode
    // starts as Normal, so the step buttons appear only after New.
    TFrameMenuOptions bar(nullptr, TMenuState::New, TMode::Normal, 0, 2, true, false, false, false);
    bar.resize(1100, 40);
    bar.show();
    // The owner is a plain pointer set after construction. It is declared before the bar and so
    // outlives it.
    bar.FMenuOptions = &owner;
    EXPECT_EQ(bar.btnSave->text(), QStringLiteral("Guardar"));
    EXPECT_EQ(bar.btnCancel->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(bar.IsShown(TMenuOptionsLayout::Save));
    EXPECT_FALSE(bar.IsShown(TMenuOptionsLayout::Cancel));
    EXPECT_FALSE(bar.btnMisc->isVisible());

    // New switches to the wizard before the owner hears of it.
    bar.btnNew->click();
    EXPECT_EQ(bar.Mode(), TMode::Wizard);
    EXPECT_EQ(owner.Calls, QStringList{QStringLiteral("New")});
    EXPECT_TRUE(bar.IsShown(TMenuOptionsLayout::Next));
    EXPECT_FALSE(bar.btnBack->isEnabled());
    bar.SetPosition(2);
    EXPECT_TRUE(bar.btnBack->isEnabled());
    EXPECT_FALSE(bar.btnNext->isEnabled());
    bar.SetPosition(3);  // outside: ignored
    EXPECT_EQ(bar.Position(), 2);
    bar.btnNext->click();  // disabled: nothing
    bar.btnBack->click();
    bar.btnSave->click();
    // Next is missing from the list because its button was disabled at the last step. Back and
    // Save follow New, each called once.
    EXPECT_EQ(owner.Calls, (QStringList{QStringLiteral("New"), QStringLiteral("Back"), QStringLiteral("Save")}));

    // Cancel: at once when unchanged, after OK when modified or new.
    owner.Calls.clear();
    bar.ChangeModeAndState(TMenuState::Unchanged, TMode::Normal);
    // The handler is called directly, so the test does not depend on the button being on show; for
    // a new record in normal mode it is not, as seen above.
    bar.btnCancelClick();
    EXPECT_EQ(owner.Calls, QStringList{QStringLiteral("CancelEdit")});
    bar.ChangeModeAndState(TMenuState::Modified, TMode::Normal);
    bar.btnCancelClick();
    EXPECT_EQ(owner.Calls.size(), 1) << "only after the answer";
    answer(bar, true);
    EXPECT_EQ(owner.Calls.last(), QStringLiteral("CancelEdit"));
    // A new record asks as well, and the first answer is Cancelar. The list keeps its two
    // CancelEdit entries, and the question can be asked again and then confirmed with OK.
    bar.ChangeModeAndState(TMenuState::New, TMode::Normal);
    bar.btnCancelClick();
    answer(bar, false);
    EXPECT_EQ(owner.Calls.size(), 2) << "cancelled question: nothing";
    bar.btnCancelClick();
    answer(bar, true);
    EXPECT_EQ(owner.Calls.last(), QStringLiteral("CancelNew"));

    // The answer follows the state at the moment it comes.
    owner.Calls.clear();
    // The question is asked while the record is modified, then the state changes to Delete before
    // OK is pressed. Neither CancelEdit nor CancelDelete may reach the owner, as the question was
    // not about the state the bar is in now.
    bar.ChangeModeAndState(TMenuState::Modified, TMode::Normal);
    bar.btnCancelClick();
    bar.ChangeModeAndState(TMenuState::Delete, TMode::Normal);
    answer(bar, true);
    EXPECT_TRUE(owner.Calls.isEmpty());
    // In the Delete state cancelling needs no question and reaches the owner at once, while
    // deleting itself asks first.
    bar.btnCancelClick();
    EXPECT_EQ(owner.Calls, QStringList{QStringLiteral("CancelDelete")});
    bar.btnDeleteClick();
    answer(bar, true);
    EXPECT_EQ(owner.Calls.last(), QStringLiteral("Delete"));

    // Read only: close alone.
    bar.ChangeModeAndState(TMenuState::Unchanged, TMode::ReadOnly);
    EXPECT_EQ(bar.Mode(), TMode::ReadOnly);
    EXPECT_TRUE(bar.IsShown(TMenuOptionsLayout::Close));
    EXPECT_FALSE(bar.IsShown(TMenuOptionsLayout::Save));
    bar.btnClose->click();
    EXPECT_EQ(owner.Calls.last(), QStringLiteral("Close"));
}

TEST(MenuOptionsTest, WithoutWizardModeOrOwner) {
    // The wizard is passed as the mode, but the first flag, true in the test above, is false here.
    // The bar then lays out the step buttons while Mode() stays Normal and SetPosition has no
    // effect.
    TFrameMenuOptions bar(nullptr, TMenuState::New, TMode::Wizard, 0, 2, false, true, true, false);
    bar.show();
    EXPECT_EQ(bar.Mode(), TMode::Normal) << "the wizard is laid out, not stored";
    EXPECT_TRUE(bar.IsShown(TMenuOptionsLayout::Next));
    bar.SetPosition(1);
    EXPECT_EQ(bar.Position(), 0) << "no steps without wizard mode";
    EXPECT_TRUE(bar.btnMisc->isVisible());
    // No owner: buttons call nobody, questions end in nothing.
    bar.btnSave->click();
    bar.btnNew->click();
    bar.btnDeleteClick();
    EXPECT_TRUE(bar.IsQuestionOpen()) << "the question is asked all the same";
    answer(bar, true);
    EXPECT_FALSE(bar.IsQuestionOpen());
}

namespace {
// Keeps the indexes reported by a bar, in the order of the clicks.
struct TNavOwner : iNavigation {
    QList<int> Clicks;
    void NavigationClick(int aIndex) override { Clicks << aIndex; }
};

// Five pages, the second and the fifth hidden; the fourth active.
void fillTabs(QTabWidget& aTabs) {
    const char* titles[] = {"Identificação", "Escondido", "Morada", "Pagamentos", "Fim"};
    // The titles hold accented letters, so they are read as UTF-8. addTab hands each page over to
    // the tab widget, which deletes it.
    for (const char* t : titles) aTabs.addTab(new QWidget, QString::fromUtf8(t));
    // Tabs 0, 2 and 3 stay visible and become steps 0, 1 and 2. With a gap in the middle, tab
    // index and step index differ from the second step on, so a mix-up of the two shows. The
    // active tab 3 is step 2.
    aTabs.setTabVisible(1, false);
    aTabs.setTabVisible(4, false);
    aTabs.setCurrentIndex(3);
}
}  // namespace

TEST(NavigationTest, FirstBarNumbersVisibleStepsAndReportsTabIndexes) {
    QTabWidget tabs;
    fillTabs(tabs);
    TNavOwner owner;
    // The bar reads the tabs when it is built, so they have to be filled, hidden and selected
    // before this line.
    TFrameNavigation bar(nullptr, &tabs, false);
    bar.resize(800, 86);
    bar.show();
    ASSERT_EQ(bar.Items().size(), 3u);
    const auto& items = bar.Items();
    EXPECT_EQ(items[0]->Number(), QStringLiteral("1"));
    EXPECT_EQ(items[1]->Number(), QStringLiteral("2"));
    EXPECT_EQ(items[2]->Number(), QStringLiteral("3"));
    EXPECT_EQ(items[2]->Title(), QStringLiteral("Pagamentos"));
    EXPECT_TRUE(items[0]->IsFirst());
    EXPECT_TRUE(items[2]->IsLast()) << "the hidden fifth tab is no step";
    EXPECT_TRUE(items[2]->IsActive()) << "the active tab's step";
    EXPECT_EQ(items[0]->StatusIndex(), -1) << "no status marks unless asked";

    // Without a receiver clicks do nothing.
    QTest::mouseClick(items[1], Qt::LeftButton);
    EXPECT_EQ(bar.PositionValue(), 0);
    bar.FiNavigation = &owner;
    QTest::mouseClick(items[1], Qt::LeftButton);
    // Two different indexes for one click: the owner hears tab 2, while the bar's own position is
    // step 1.
    EXPECT_EQ(owner.Clicks, QList<int>{2}) << "the tab's own index";
    EXPECT_EQ(bar.PositionValue(), 1);
    EXPECT_TRUE(items[1]->IsActive());
    EXPECT_FALSE(items[2]->IsActive());

    // From step 1 the first Next goes to step 2, the last, and the second changes nothing. Back at
    // step 0 stays in the same way.
    bar.Next();
    bar.Next();  // past the end: stays
    EXPECT_EQ(bar.PositionValue(), 2);
    bar.ResetPosition();
    bar.Back();
    EXPECT_EQ(bar.PositionValue(), 0);
    // A position beyond the three steps is not clamped to the last one; no step is active then.
    bar.SetPositionValue(7);
    for (auto* item : items) EXPECT_FALSE(item->IsActive());

    // The index goes to the owner as it is, even for tab 4, which is hidden and has no step.
    bar.NavigationClick(4);  // passed on
    EXPECT_EQ(owner.Clicks.last(), 4);
    bar.ClearNavigationItem();
    EXPECT_TRUE(bar.Items().empty());
}

TEST(NavigationTest, StatusMarksComeFromTheTabs) {
    QTabWidget tabs;
    fillTabs(tabs);
    // The status of a step is the tag on its tab, and -1 means no mark. The tags are set before
    // the bar is built because it reads them in its constructor, given true as the last argument.
    SetTabTag(&tabs, 0, 3);
    SetTabTag(&tabs, 2, -1);
    tabs.setTabEnabled(3, false);
    TFrameNavigation bar(nullptr, &tabs, true);
    ASSERT_EQ(bar.Items().size(), 3u);
    EXPECT_EQ(bar.Items()[0]->StatusIndex(), 3);
    EXPECT_EQ(bar.Items()[1]->StatusIndex(), -1);
    EXPECT_FALSE(bar.Items()[2]->isEnabled());
    SetTabTag(&tabs, 2, 1);
    tabs.setTabEnabled(3, true);
    // ReloadStatus brings over both the tag and whether the tab is enabled, into the steps that
    // already exist.
    bar.ReloadStatus(&tabs);
    EXPECT_EQ(bar.Items()[1]->StatusIndex(), 1);
    EXPECT_TRUE(bar.Items()[2]->isEnabled());

    // The edges: one tab gives a step that is first and last at once, and a tab widget without
    // tabs gives no steps.
    QTabWidget single;
    single.addTab(new QWidget, QStringLiteral("Único"));
    TFrameNavigation one(nullptr, &single, false);
    ASSERT_EQ(one.Items().size(), 1u);
    EXPECT_TRUE(one.Items()[0]->IsFirst() && one.Items()[0]->IsLast());
    QTabWidget none;
    TFrameNavigation empty(nullptr, &none, false);
    EXPECT_TRUE(empty.Items().empty());
}

TEST(NavigationTest, SecondBarNumbersByTabIndexAndShowsStatuses) {
    QTabWidget tabs;
    fillTabs(tabs);
    TNavOwner owner;
    TFrameNavigationV2 bar(nullptr, &tabs);
    bar.resize(1000, 76);
    bar.show();
    bar.FiNavigation = &owner;
    const auto& items = bar.Items();
    ASSERT_EQ(items.size(), 3u);
    // This bar counts by tab index where the first one counts by step: the middle step has
    // position 2 and number 2 + 1 = 3. Code that moves from one bar to the other must convert its
    // positions.
    EXPECT_EQ(items[1]->PositionValue(), 2);
    EXPECT_EQ(items[1]->Look().Number, QStringLiteral("3")) << "numbers skip the hidden tab";
    EXPECT_TRUE(items[0]->IsFirst());
    EXPECT_TRUE(items[2]->IsLast()) << "last among the visible steps";
    EXPECT_TRUE(items[2]->IsSelected());

    // The extra 0x100 lies above the low byte, so the status must still read as completed.
    SetTabTag(&tabs, 0, int(TNavigationItemStatus::nisCompleted) | 0x100);  // only the low byte counts
    SetTabTag(&tabs, 2, int(TNavigationItemStatus::nisCanceled));
    // The tab widget's current tab is still 3, yet step 0 is selected after the reload: the
    // selection follows the bar's position and not the current tab.
    bar.SetPositionValue(0);
    bar.ReloadStatus(&tabs);
    EXPECT_EQ(items[0]->NavigationItemStatus(), TNavigationItemStatus::nisCompleted);
    EXPECT_TRUE(items[0]->IsSelected());
    EXPECT_EQ(items[0]->Look().Picture, 0) << "a completed current step shows the selected picture";
    EXPECT_EQ(items[0]->Look().Number, QStringLiteral("1"));
    // A cancelled step shows its picture in place of a number.
    EXPECT_EQ(items[1]->Look().Picture, 4);
    EXPECT_TRUE(items[1]->Look().Number.isEmpty());

    QTest::mouseClick(items[1], Qt::LeftButton);
    EXPECT_EQ(owner.Clicks, QList<int>{2});
    // The same click gave position 1 on the first bar; here it is the tab's index, 2.
    EXPECT_EQ(bar.PositionValue(), 2);
    EXPECT_TRUE(items[1]->IsSelected());
    EXPECT_EQ(items[0]->Look().Picture, 2) << "no longer current: its own status";
}

// A step's title shows whole in its item: a long title wraps under the
// badge, a single word wider than the badge's columns keeps to the item's
// left edge instead of passing it, bold (the current step) or not.
TEST(NavigationV2Test, AStepTitleShowsWholeInItsItem) {
    // Selected decides between the bold and the normal font, and bold letters are wider. The long
    // single word is therefore tried both ways.
    struct TCase {
        const char* Title;
        bool Selected;
    };
    for (const TCase& c : {TCase{"Dados", false}, TCase{"Consentimentos", true}, TCase{"Consentimentos", false},
                           TCase{"Retorno do(s) Ficheiro(s)", true}, TCase{"Documentos emitidos", true}}) {
        TFrameNavigationItemV2 item(nullptr, true, false, QString::fromUtf8(c.Title), 0);
        item.resize(240, 96);
        item.SetStatus(TNavigationItemStatus::nisIncompleted, c.Selected);
        EXPECT_TRUE(item.TextShownWhole()) << c.Title << (c.Selected ? " (bold)" : "");
    }
    // A title too long for its item does not claim to show whole.
    TFrameNavigationItemV2 narrow(nullptr, true, false, QStringLiteral("Consentimentos"), 0);
    narrow.resize(60, 96);
    narrow.SetStatus(TNavigationItemStatus::nisIncompleted, true);
    EXPECT_FALSE(narrow.TextShownWhole());
}

TEST(TabPaintTest, ColoursSizesAndTheErrorMark) {
    QTabWidget tabs;
    tabs.resize(600, 200);
    for (const char* t : {"Dados", "Morada", "Notas"}) tabs.addTab(new QWidget, QString::fromLatin1(t));
    tabs.setCurrentIndex(1);
    const QColor error = TAppStyle::SettingColor(QStringLiteral("FormFontErrorColor"));
    // The error mark is nothing but the tab's text colour, set before painting. The simple look
    // has to recognise that colour and leave it, while it gives the other tabs their active or
    // inactive one.
    tabs.tabBar()->setTabTextColor(2, error);
    tabs.show();

    TSysStyleVantor::TabPaintSimple(&tabs, 42, true);
    EXPECT_EQ(tabs.tabBar()->tabTextColor(1), TAppStyle::SettingColor(QStringLiteral("TabActiveLineColor")));
    EXPECT_EQ(tabs.tabBar()->tabTextColor(0), TAppStyle::SettingColor(QStringLiteral("TabTextInactiveColor")));
    EXPECT_EQ(tabs.tabBar()->tabTextColor(2), error) << "the error mark stays";
    EXPECT_EQ(tabs.tabBar()->tabRect(0).height(), 42);
    EXPECT_EQ(tabs.tabBar()->cursor().shape(), Qt::PointingHandCursor);
    // The marked tab is now the active one, and the tab that was active must fall back to the
    // inactive colour on the next paint.
    tabs.setCurrentIndex(2);
    TSysStyleVantor::TabPaintSimple(&tabs, 42, false);
    EXPECT_EQ(tabs.tabBar()->tabTextColor(2), error) << "active or not";
    EXPECT_EQ(tabs.tabBar()->tabTextColor(1), TAppStyle::SettingColor(QStringLiteral("TabTextInactiveColor")));

    // The standard look does not keep the mark; it shows close icons when asked.
    TSysStyleVantor::TabPaint(&tabs, true, 36);
    EXPECT_TRUE(tabs.tabsClosable());
    EXPECT_EQ(tabs.tabBar()->tabTextColor(2), TAppStyle::SettingColor(QStringLiteral("TabTextActiveColor")));
    EXPECT_EQ(tabs.tabBar()->tabRect(0).height(), 36);

    // TabLook gives the values for a tab without a widget, so sizes, weight and colours can be
    // checked without reading pixels.
    const auto simpleActive = TSysStyleVantor::TabLook(TSysStyleVantor::TTabStyle::Simple, true, QColor());
    const auto simpleOther = TSysStyleVantor::TabLook(TSysStyleVantor::TTabStyle::Simple, false, QColor());
    EXPECT_EQ(simpleActive.FontSize, 14);
    EXPECT_TRUE(simpleActive.Bold);
    EXPECT_EQ(simpleOther.FontSize, 12);
    EXPECT_FALSE(simpleOther.Bold);
    EXPECT_EQ(simpleOther.Fill, TAppStyle::SettingColor(QStringLiteral("FormBackgroundColor")));
    // The inverted style fills its active tab with the colour set for inactive ones; the key's
    // name is no slip here.
    const auto inverted = TSysStyleVantor::TabLook(TSysStyleVantor::TTabStyle::Inverted, true, QColor());
    EXPECT_EQ(inverted.Fill, TAppStyle::SettingColor(QStringLiteral("TabInactiveColor")));
    EXPECT_EQ(inverted.Text, TAppStyle::SettingColor(QStringLiteral("FormFontColor")));

    QTabWidget empty;
    TSysStyleVantor::TabPaintSimple(&empty, 42, false);  // only the height: nothing to paint
    EXPECT_EQ(empty.count(), 0);
}

TEST(TimeLineTest, DotHaloAndLine) {
    const QString html = QStringLiteral("<html><body><b>Ativo</b><br>12-03-2026</body></html>");
    TFrameTimeLine last(nullptr, 0xFF00BAAD, html, false);
    TFrameTimeLine middle(nullptr, 0xFFC8073E, html, true);
    // Both entries get the same size, so the pixel positions below mean the same thing in both
    // pictures.
    for (TFrameTimeLine* entry : {&last, &middle}) {
        entry->resize(400, 142);
        entry->show();
    }
    EXPECT_EQ(middle.lblDescription->textFormat(), Qt::RichText);
    EXPECT_TRUE(middle.lblDescription->text().contains(QStringLiteral("<b>Ativo</b>")));
    EXPECT_FALSE(last.IsLineShown());
    EXPECT_TRUE(middle.IsLineShown());

    const QImage a = last.grab().toImage();
    const QImage b = middle.grab().toImage();
    // The dot at full colour, the halo around it at 30 %.
    EXPECT_EQ(a.pixelColor(16, 8).rgb(), QColor::fromRgba(0xFF00BAAD).rgb());
    // Six pixels right of the dot's centre. On white, 30 % of the colour's green gives 0.3 × 186 +
    // 0.7 × 255, about 234. The full colour has 186, so the limit of 200 tells tint from dot.
    const QColor halo = a.pixelColor(16 + 6, 8);
    EXPECT_NE(halo.rgb(), QColor::fromRgba(0xFF00BAAD).rgb());
    EXPECT_GT(halo.green(), 200) << "a pale tint of the colour";
    EXPECT_EQ(b.pixelColor(16, 8).rgb(), QColor::fromRgba(0xFFC8073E).rgb());
    // The line runs down only on the entry that has it.
    bool lineA = false, lineB = false;
    // Column 15 is where the line runs; column 40 of the same row serves as the ground to compare
    // with. The rows start below the dot and end inside the height of 142. One differing row is
    // enough to set a flag, so lineA stays false only if all 110 rows match.
    for (int y = 30; y < 140; ++y) {
        lineA |= a.pixelColor(15, y) != a.pixelColor(40, y);
        lineB |= b.pixelColor(15, y) != b.pixelColor(40, y);
    }
    EXPECT_FALSE(lineA);
    EXPECT_TRUE(lineB);
}

// The application's sheet: every "@Key@" of the file becomes that setting's
// colour, and nothing else of the file changes.
TEST(AppStyleSheet, EveryColourKeyReplacedAndTheRestKept) {
    QFile file(QStringLiteral(":/vantor/style/app.qss"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(file.readAll());
    const QString sheet = TAppStyle::StyleSheet();
    EXPECT_FALSE(sheet.contains(QRegularExpression(QStringLiteral("@[A-Za-z0-9]+@"))));
    // The expected sheet is built here from the file itself, key by key, so a change to the file
    // needs no change to the test.
    QString expected = source;
    const QRegularExpression key(QStringLiteral("@([A-Za-z0-9]+)@"));
    // A replacement can be longer or shorter than its key, so the next search starts where the
    // last key began, in the changed text. What stands before that point holds no more keys. The
    // match keeps the text it was made on, so its captures stay valid during the replace.
    for (QRegularExpressionMatch m = key.match(expected); m.hasMatch(); m = key.match(expected, m.capturedStart()))
        expected.replace(m.capturedStart(), m.capturedLength(),
                         TAppStyle::Css(TAppStyle::SettingColor(m.captured(1), Qt::black)));
    EXPECT_EQ(sheet, expected);
    // Makes sure that at least one known colour is in the sheet: with a file that held no keys the
    // comparison above would prove nothing.
    EXPECT_TRUE(sheet.contains(TAppStyle::Css(TAppStyle::SettingColor(QStringLiteral("FormBackground2Color"), Qt::black))));
}

// Painting in bands (so that Qt keeps each blend on this thread) changes no
// pixel: the busy ring against one unclipped paint of the same ring, and the
// band helper's rows against both of Qt's limits.
TEST(PaintBands, BandsKeepThePixelsAndStayBelowQtsLimits) {
    QWidget host;
    host.resize(200, 200);
    TBusyIndicator busy(&host);
    QPalette pal = busy.palette();
    pal.setColor(QPalette::Highlight, QColor(0x26, 0x6b, 0xa6));
    busy.setPalette(pal);
    {
        QImage banded(busy.size(), QImage::Format_ARGB32_Premultiplied);
        banded.fill(Qt::white);
        // On Linux this directory has one entry per thread of the process. Where it does not exist
        // both counts are 0 and the check says nothing.
        const int threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
        // DrawChildren without the window background leaves the white fill as the ground, the same
        // as in the picture painted by hand.
        busy.render(&banded, QPoint(), QRegion(), QWidget::DrawChildren);
        // No thread was started for it.
        EXPECT_EQ(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), threads);
        QImage whole(busy.size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::white);
        {
            // The inner block ends the painter before the two images are compared.
            QPainter p(&whole);
            p.setRenderHint(QPainter::Antialiasing);
            const QColor c = pal.color(QPalette::Highlight);
            p.setPen(QPen(QColor(c.red(), c.green(), c.blue(), 50), 4));
            // A pen 4 wide reaches 2 pixels to each side of its path, so an inset of 4 keeps the
            // whole ring inside the widget.
            const QRectF r = QRectF(busy.rect()).adjusted(4, 4, -4, -4);
            p.drawEllipse(r);
            QPen arc(c, 4);
            arc.setCapStyle(Qt::RoundCap);
            p.setPen(arc);
            // Qt counts angles in sixteenths of a degree: from three o'clock, 100 degrees
            // counter-clockwise. This is the ring before it has turned; at any other angle the
            // pictures would differ. A change to the indicator's pen or arc has to be made here
            // too.
            p.drawArc(r, 0, 100 * 16);
        }
        EXPECT_EQ(banded, whole);
    }
    // From a single pixel up to a very wide row, one case with 12 spans in a row, and an empty
    // one. For width 0 with no spans Rows must still return 1, or a loop that steps by it would
    // not move on.
    struct Case {
        int width, spansPerRow;
    } cases[] = {{1, 1}, {36, 12}, {1366, 1}, {2560, 1}, {100000, 1}, {0, 0}};
    for (const Case& c : cases) {
        const int rows = TPaintBands::Rows(c.width, c.spansPerRow);
        EXPECT_GE(rows, 1);
        EXPECT_LE(rows * std::max(1, c.spansPerRow), TPaintBands::MaxSpans) << c.width;
        // A band cannot be lower than one row, so a single row may exceed the pixel limit if it is
        // wide enough. The limit on spans has no such exception. The product is taken in 64 bits
        // so that it cannot overflow.
        if (rows > 1) {
            EXPECT_LE(qint64(rows) * c.width, TPaintBands::MaxPixels) << c.width;
        }
    }
}

// A text colour given to a button is the colour its text is drawn in: a
// close glyph on a dark header shows (it drew in the dark button-text colour).
TEST(AppStyleTest, ATextColourReachesTheButtonsText) {
    QWidget header;
    header.setAutoFillBackground(true);
    QPalette p = header.palette();
    p.setColor(QPalette::Window, QColor(0x23, 0x2B, 0x31));
    header.setPalette(p);
    header.resize(60, 40);
    auto* close = new QToolButton(&header);
    close->setText(QStringLiteral("✕"));
    // Auto-raise draws the button flat while the mouse is away, so the light pixels counted below
    // come from the glyph and not from a button face.
    close->setAutoRaise(true);
    close->setGeometry(10, 5, 30, 30);
    // QToolButton draws its text in the ButtonText role, so that is the role which has to carry
    // the colour. The pixels are checked as well, as a right palette does not prove what is drawn.
    TAppStyle::SetTextColor(close, Qt::white);
    EXPECT_EQ(close->palette().color(QPalette::ButtonText), QColor(Qt::white));
    header.show();
    QApplication::processEvents();
    const QImage shot = header.grab().toImage();
    // The header's own grey value is about 41, far below 180, so the ground adds nothing. Smoothed
    // edges fall below the limit too, and asking for just more than 8 pixels leaves room for
    // different fonts.
    int light = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) light += qGray(shot.pixel(x, y)) > 180 ? 1 : 0;
    EXPECT_GT(light, 8) << "the glyph is drawn light on the dark header";
}
