#include "MultiView.h"

#include "Ui.Tabs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPointer>
#include <QTabWidget>

namespace {
TfrMultiView::TRefreshScreen& refreshRule() {
    static TfrMultiView::TRefreshScreen rule;
    return rule;
}
}  // namespace

TfrMultiView::TfrMultiView(QWidget* aOwner) : TfrView(aOwner) {
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    // Freed on closing: a hidden window would keep its screen, its data
    // and its server jobs for the rest of the session.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("frView1"));
    resize(800, 600);
    auto* fill = new QVBoxLayout(lytView());
    fill->setContentsMargins(4, 4, 4, 4);
}

TfrMultiView::~TfrMultiView() = default;

void TfrMultiView::SetScreen(QWidget* aScreen) {
    FScreen = aScreen;
    if (!aScreen) return;
    aScreen->setParent(lytView());
    lytView()->layout()->addWidget(aScreen);
    aScreen->show();
}

QList<QWidget*> TfrMultiView::HostedScreens() const {
    QList<QWidget*> out;
    auto visit = [&out](const QWidget* aParent) {
        for (QObject* child : aParent->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget || widget->isWindow()) continue;
            if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
                for (int i = 0; i < tabs->count(); ++i)
                    if (TabTag(tabs, i) == 0 && tabs->widget(i)) out << tabs->widget(i);
            } else {
                out << widget;
            }
        }
    };
    visit(lytView());
    return out;
}

void TfrMultiView::RefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                                        TSearchUpdateType aSearchUpdateType) {
    const QList<QWidget*> screens = HostedScreens();
    for (const QPointer<QWidget> screen : screens) {
        if (!screen) continue;
        if (refreshRule()) {
            refreshRule()(screen, aSearchType, aId, aTableName, aSearchUpdateType);
        } else if (auto* target = dynamic_cast<iRefreshGenericSearch*>(screen.data())) {
            target->RefreshGenericSearch(aSearchType, aId, aTableName, aSearchUpdateType);
        }
    }
}

void TfrMultiView::SetRefreshScreen(TRefreshScreen aRule) { refreshRule() = std::move(aRule); }

void TfrMultiView::BroadcastRefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                                                 TSearchUpdateType aSearchUpdateType) {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
    for (const QPointer<QWidget>& w : windows)
        if (auto* target = w ? dynamic_cast<iRefreshGenericSearch*>(w.data()) : nullptr)
            target->RefreshGenericSearch(aSearchType, aId, aTableName, aSearchUpdateType);
}
