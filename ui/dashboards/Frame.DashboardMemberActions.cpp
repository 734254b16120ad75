/*
 * Gives member dashboards their shared action pieces: menu items, a busy state, menu placement and
 * a layer holding the plan wizard. MakeWizardLayer must run before OpenPlanWizard, which puts the
 * wizard in that layer. ToldThenReload and ErrorTold build the callbacks for a batch's end, and
 * both lift the busy state that Busy(true) sets.
 */
#include "Frame.DashboardMemberActions.h"

#include "DB.Schema.h"
#include "Frame.PerProdWizard.SearchV2.h"
#include "Ui.PopupRule.h"

#include <QGridLayout>
#include <QPushButton>

TDashboardMemberActionsFrame::~TDashboardMemberActionsFrame() = default;

QPushButton* TDashboardMemberActionsFrame::ActionMenuItem(const QString& aText, QWidget* aParent, const char* aName, const QString& aColor) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 12px; %1 } QPushButton:hover { font-weight: bold; }")
                         .arg(aColor.isEmpty() ? QString() : QStringLiteral("color: %1;").arg(aColor)));
    return b;
}

void TDashboardMemberActionsFrame::Busy(bool aBusy) {
    rcBackground->setEnabled(!aBusy);
    if (aBusy) StartCursor();
    else StopCursor();
}

void TDashboardMemberActionsFrame::PlaceMenu(QFrame* aMenu, QWidget* aBeside) {
    // Sized first because the position depends on the menu's width: beside a widget at x 500, a
    // menu 180 wide goes to 320, and beside one at x 100 it stops at 0. The widget must lie inside
    // this frame for mapTo to work.
    aMenu->adjustSize();
    const QPoint at = aBeside->mapTo(this, QPoint(0, 0));
    aMenu->move(qMax(0, at.x() - aMenu->width()), at.y());
    PopupRule::Follow(aMenu, aBeside);
    aMenu->show();
    aMenu->raise();
}

void TDashboardMemberActionsFrame::MakeWizardLayer() {
    rcWizard = new QFrame(this);
    rcWizard->setObjectName(QStringLiteral("rcWizard"));
    rcWizard->setAttribute(Qt::WA_StyledBackground);
    rcWizard->setStyleSheet(QStringLiteral("#rcWizard { background: rgba(0, 0, 0, 90); }"));
    // OpenPlanWizard casts this layout to QGridLayout, so its type must not change.
    new QGridLayout(rcWizard);
    rcWizard->hide();
}

// Clearing the pointer makes a second call harmless. OpenPlanWizard overwrites FWizard without
// deleting it, so an earlier wizard is dropped through here.
void TDashboardMemberActionsFrame::DropPlanWizard() {
    delete FWizard;
    FWizard = nullptr;
}

void TDashboardMemberActionsFrame::OpenPlanWizard(const char* aName, std::function<void(const QList<MemberBatches::TNewPlan>&)> aChosen) {
    FWizard = new TFramePerProdWizardSearchV2(
        rcWizard,
        [aChosen = std::move(aChosen)](const TDBList<TEnt_Pro>* aList) {
            // A null list means no choice and aChosen is not called. Entries without a PerProdId
            // are skipped, so aChosen can still receive an empty list.
            if (!aList) return;
            QList<MemberBatches::TNewPlan> plans;
            for (const TEnt_Pro* e : *aList)
                if (e && e->PerProdId()) plans << MemberBatches::TNewPlan{e->PerProdId()->Id(), e->StartOfAgreement()};
            aChosen(plans);
        },
        [this] { rcWizard->hide(); }, nullptr, nullptr, nullptr, nullptr);
    FWizard->setObjectName(QString::fromLatin1(aName));
    FWizard->setFixedWidth(540);
    FWizard->setMinimumHeight(int(height() * 0.9));
    static_cast<QGridLayout*>(rcWizard->layout())->addWidget(FWizard, 0, 0, Qt::AlignCenter);
    FWizard->ConfigForInsertPerProd();
    ShowLayer(rcWizard);
    FWizard->LoadWizardData(0);
}

MemberBatches::TAnswer TDashboardMemberActionsFrame::ToldThenReload() {
    // The message and the outcome are independent: a success may also carry a text, and a failure
    // with an empty one ends silently. Only success reloads.
    return [this](bool aSuccess, const QString& aMessage) {
        Busy(false);
        if (!aMessage.isEmpty()) ShowBaseInfoMessage(aMessage);
        if (aSuccess) LoadData();
    };
}

MemberBatches::TFailed TDashboardMemberActionsFrame::ErrorTold() {
    // Does not reload, so the data on screen stays as it was.
    return [this](const QString& aError) {
        Busy(false);
        ShowBaseErrorMessage(aError);
    };
}
