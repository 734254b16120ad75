// The page navigator: its table of counts, the moves that call the owner and
// the ones that do not, and the bar that shows it.

#include "Frame.PageNavigation.h"
#include "FrameworkTestUtil.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

// The count is items divided by page size, rounded up, and at least 1. The largest int at 20 a
// page gives 107374182.35, so 107374183; adding 19 before dividing would overflow.
TEST(PageNavigationTest, PageCountFromTheItemCount) {
    struct TCase {
        int PerPage;
        int PageBefore;
        int Items;
        int Pages;
        int PageAfter;
    };
    const TCase cases[] = {
        {20, 1, 0, 1, 1},       // nothing: one empty page
        {20, 1, -5, 1, 1},      // a nonsense count is one page too
        {50, 1, 50, 1, 1},      // exactly full
        {50, 1, 51, 2, 1},      // one over
        {50, 5, 101, 3, 3},     // page past the end becomes the last
        {50, 2, 101, 3, 2},     // a page within stays
        {1000, 1, 1, 1, 1},
        {20, 7, 2147483647, 107374183, 7},  // no overflow on the largest count
    };
    for (const TCase& c : cases) {
        TPageNavigation nav;
        int calls = 0;
        nav.Init([&calls] { ++calls; }, c.PerPage, 0);
        // The page is set before the total, so that it is the total that pulls it back: page 5
        // becomes 3 once 101 items make 3 pages. SetPage must therefore accept a page while the
        // count is still unknown.
        nav.SetPage(c.PageBefore);
        nav.SetPageTotal(c.Items);
        EXPECT_EQ(nav.PageTotal(), c.Pages) << c.Items << " items at " << c.PerPage;
        EXPECT_EQ(nav.Page(), c.PageAfter) << c.Items << " items at " << c.PerPage;
        EXPECT_EQ(nav.PageCountText(), QStringLiteral("de %1").arg(c.Pages));
        // If these setters called the owner, one that sets the total while answering a call would
        // set off another call.
        EXPECT_EQ(calls, 0) << "setting the page or the total calls nobody";
    }
}

TEST(PageNavigationTest, MovesAndTheirCalls) {
    struct TCase {
        const char* Name;
        int Page;
        std::function<void(TPageNavigation&)> Move;
        int PageAfter;
        int Calls;
    };
    // Back and Next at the ends do nothing, but First calls the owner even from page 1. A typed
    // number outside 1 to 4 is brought to the nearest end and still calls; text that is no number
    // leaves the page and calls nobody.
    const TCase cases[] = {
        {"previous on page 1", 1, [](TPageNavigation& n) { n.Back(); }, 1, 0},
        {"previous", 3, [](TPageNavigation& n) { n.Back(); }, 2, 1},
        {"next", 2, [](TPageNavigation& n) { n.Next(); }, 3, 1},
        {"next on the last page", 4, [](TPageNavigation& n) { n.Next(); }, 4, 0},
        {"first on page 1 still calls", 1, [](TPageNavigation& n) { n.First(); }, 1, 1},
        {"last", 2, [](TPageNavigation& n) { n.Last(); }, 4, 1},
        {"typed page", 1, [](TPageNavigation& n) { n.EnterPage(QStringLiteral("3")); }, 3, 1},
        {"typed page past the end", 1, [](TPageNavigation& n) { n.EnterPage(QStringLiteral("99")); }, 4, 1},
        {"typed page 0", 2, [](TPageNavigation& n) { n.EnterPage(QStringLiteral("0")); }, 1, 1},
        {"typed text", 2, [](TPageNavigation& n) { n.EnterPage(QStringLiteral("dois")); }, 2, 0},
        {"typed nothing", 2, [](TPageNavigation& n) { n.EnterPage(QString()); }, 2, 0},
    };
    for (const TCase& c : cases) {
        TPageNavigation nav;
        int calls = 0;
        nav.Init([&calls] { ++calls; }, 50, 1);
        nav.SetPageTotal(200);  // 4 pages
        // This comes after the total, so the page lies within the 4 pages, and it makes no call,
        // so the counter starts at 0 for the move under test.
        nav.SetPage(c.Page);
        c.Move(nav);
        EXPECT_EQ(nav.Page(), c.PageAfter) << c.Name;
        EXPECT_EQ(calls, c.Calls) << c.Name;
    }
}

TEST(PageNavigationTest, ANewPageSizeGoesBackToPageOneBeforeTheCall) {
    TPageNavigation nav;
    int pageSeen = 0;
    int sizeSeen = 0;
    // The owner reads the navigator during the call, which is what proves that page and size are
    // both in place before it.
    nav.Init([&] { pageSeen = nav.Page(), sizeSeen = nav.ItemsPerPage(); }, 20, 0);
    nav.SetPageTotal(500);
    // 500 items at 20 make 25 pages, so page 7 is kept and the later 1 can only come from the
    // change of size.
    nav.SetPage(7);
    // The index is only remembered for the box; the size is read from the text.
    nav.ChangeItemsPerPage(2, QStringLiteral("100"));
    EXPECT_EQ(pageSeen, 1);
    EXPECT_EQ(sizeSeen, 100);
    EXPECT_EQ(nav.ItemPerPageIndex(), 2);

    // Zero is neither a page nor a size in use here, so a value still 0 afterwards means that no
    // call came.
    pageSeen = sizeSeen = 0;
    nav.ChangeItemsPerPage(3, QStringLiteral("muitos"));
    EXPECT_EQ(sizeSeen, 0) << "an unreadable choice calls nothing";
    EXPECT_EQ(nav.ItemsPerPage(), 100);
}

// The moves have to work without an owner: 100 items at 20 make 5 pages, Next goes to 2 and Last
// to 5.
TEST(PageNavigationTest, NoOwnerNoCall) {
    TPageNavigation nav;
    nav.Init(nullptr, 20, 0);
    nav.SetPageTotal(100);
    nav.Next();
    nav.Last();
    EXPECT_EQ(nav.Page(), 5);
}

TEST(FramePageNavigationTest, TheBarShowsAndDrivesTheState) {
    QList<int> pages;
    TFramePageNavigation* bar = nullptr;
    TFramePageNavigation frame(nullptr, [&] { pages << bar->Page(); }, 50, 1);
    // The callback uses this pointer, which is still null while the frame is built, so the
    // constructor must not call the owner.
    bar = &frame;
    frame.show();
    EXPECT_EQ(frame.lblPageCount->text(), QStringLiteral("de 1"));
    EXPECT_EQ(frame.cmbItemPerPage->currentText(), QStringLiteral("50"));
    EXPECT_EQ(frame.cmbItemPerPage->count(), 5);

    frame.SetPageTotal(101);
    EXPECT_EQ(frame.lblPageCount->text(), QStringLiteral("de 3"));
    EXPECT_EQ(frame.nmbPage->maximum(), 3);
    frame.btnBack->click();
    EXPECT_TRUE(pages.isEmpty()) << "previous on page 1 calls nothing";
    frame.btnNext->click();
    frame.btnLast->click();
    frame.btnNext->click();
    // Four clicks give two calls: Back on page 1 and the second Next, on the last page 3, add
    // nothing.
    EXPECT_EQ(pages, (QList<int>{2, 3}));
    EXPECT_EQ(frame.nmbPage->value(), 3);

    frame.nmbPage->setFocus();
    // Without the selection the 2 would be typed beside the 3 already there instead of replacing
    // it.
    frame.nmbPage->selectAll();
    QTest::keyClicks(frame.nmbPage, QStringLiteral("2"));
    QTest::keyClick(frame.nmbPage, Qt::Key_Return);
    EXPECT_EQ(pages.last(), 2);
    EXPECT_EQ(frame.Page(), 2);

    frame.cmbItemPerPage->setCurrentIndex(0);
    // Qt sends activated only for a choice by the user, not for setCurrentIndex, so the test sends
    // it itself.
    emit frame.cmbItemPerPage->activated(0);
    EXPECT_EQ(frame.ItemsPerPage(), 20);
    EXPECT_EQ(pages.last(), 1);
    EXPECT_EQ(frame.nmbPage->value(), 1);
}
