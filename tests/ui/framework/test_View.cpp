// The base window: its message popup, wait indicator and view links.

#include "FrameworkTestUtil.h"
#include "View.h"

#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

TEST(ViewTest, MessagePopupOpensClosesOnClickAndHidesByItself) {
    TfrView view;
    view.resize(640, 519);
    view.show();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("View"));
    EXPECT_EQ(view.vsbView()->widget(), view.lytView());

    view.OpenMessage(QStringLiteral("Sem ligação ao servidor."));
    EXPECT_TRUE(view.IsMessageOpen());
    EXPECT_EQ(view.MessageText(), QStringLiteral("Sem ligação ao servidor."));
    auto* popup = view.findChild<QWidget*>(QStringLiteral("ppMessage"));
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->rect().center());
    EXPECT_FALSE(view.IsMessageOpen());
    EXPECT_TRUE(view.MessageText().isEmpty()) << "the label empties when it closes";

    // It stays two seconds at least: measured from before it opens to when
    // it has closed, so a loaded machine can only make the figure larger (a
    // timer may fire up to 5% early, never more).
    QElapsedTimer shown;
    shown.start();
    view.OpenMessage(QStringLiteral("Gravado."), true);
    EXPECT_TRUE(view.IsMessageOpen());
    EXPECT_TRUE(FrameworkTest::WaitUntil([&] { return !view.IsMessageOpen(); }, 30000));
    EXPECT_GE(shown.elapsed(), 1900) << "it stays at least two seconds";

    view.StartCursor();
    EXPECT_TRUE(view.IsCursorRunning());
    view.StopCursor();
    EXPECT_FALSE(view.IsCursorRunning());
}

namespace {
class TLinkWindow : public QWidget, public iViewLink {
public:
    void ApplyViewLink(const QString& aFormClassName, qint64 aParams) override {
        Seen << QStringLiteral("%1:%2").arg(aFormClassName).arg(aParams);
    }
    QStringList Seen;
};
}  // namespace

TEST(ViewTest, ViewLinksReachEveryOpenWindowThatTakesThem) {
    TLinkWindow a;
    TLinkWindow b;
    TfrView plain;
    TfrView::ApplyViewLink(QStringLiteral("TfrmMember"), 42);
    EXPECT_EQ(a.Seen, QStringList{QStringLiteral("TfrmMember:42")});
    EXPECT_EQ(b.Seen, QStringList{QStringLiteral("TfrmMember:42")});
}
