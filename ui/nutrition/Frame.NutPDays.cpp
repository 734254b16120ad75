#include "Frame.NutPDays.h"

#include "DB.Schema.h"
#include "Frame.NutMeal.h"
#include "NutPlan.Days.h"

#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TFrameNutPDays::TFrameNutPDays(QWidget* aOwner, iObserver* aObserver, TfrFrame* aPopupHost)
    : TfrFrame(aOwner), FObserver(aObserver), FPopupHost(aPopupHost) {
    setObjectName(QStringLiteral("TFrameNutPDays"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    tcDetail = new QTabWidget(this);
    tcDetail->setObjectName(QStringLiteral("tcDetail"));
    tcDetail->setTabsClosable(true);
    lay->addWidget(tcDetail);
    static const char* const names[] = {"tiAllDays",   "tiSunday",   "tiMonday", "tiTuesday",
                                        "tiWednesday", "tiThursday", "tiFriday", "tiSaturday"};
    for (int d = 0; d < 8; ++d) {
        auto* scroll = new QScrollArea(tcDetail);
        scroll->setObjectName(QString::fromLatin1(names[d]));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* inner = new QWidget(scroll);
        inner->setObjectName(QStringLiteral("lytDay%1").arg(d));
        auto* panel = new QVBoxLayout(inner);
        panel->setContentsMargins(4, 4, 4, 4);
        panel->setSpacing(4);
        panel->addStretch(1);
        scroll->setWidget(inner);
        tcDetail->addTab(scroll, NutPlanDays::DayTabCaption(d));
        tcDetail->setTabVisible(d, d == 0);
        FPanels << panel;
        FRows << QList<TFrameNutMeal*>();
        FDays << nullptr;
        FBuilt << true;
    }
    connect(tcDetail, &QTabWidget::tabCloseRequested, this, [this](int aIndex) { CloseMarkClicked(aIndex); });
    connect(tcDetail, &QTabWidget::currentChanged, this, [this](int aIndex) {
        if (NutPlanDays::IsDayWkId(aIndex)) EnsureRows(aIndex);
    });
}

TFrameNutPDays::~TFrameNutPDays() = default;

void TFrameNutPDays::ClearPanel(int aDayWkId) {
    QList<TFrameNutMeal*>& rows = FRows[aDayWkId];
    for (qsizetype i = rows.size() - 1; i >= 0; --i) delete rows.at(i);
    rows.clear();
}

void TFrameNutPDays::Rebuild(TNutPlan* aPlan) {
    for (int d = 0; d < 8; ++d) {
        ClearPanel(d);
        FDays[d] = nullptr;
        FBuilt[d] = true;
    }
    if (!aPlan) {
        HideAllButAllDays();
        return;
    }
    for (TNutPDay* day : aPlan->NutPDayList()) {
        const int d = day ? day->DayWkId() : -1;
        // A second day of the same value (a stored plan may hold one) keeps the first.
        if (!NutPlanDays::IsDayWkId(d) || FDays.at(d)) continue;
        FDays[d] = day;
        FBuilt[d] = false;
        tcDetail->setTabVisible(d, true);
    }
    for (int d = 0; d < 8; ++d)
        if (tcDetail->isTabVisible(d)) {
            if (tcDetail->currentIndex() == d) EnsureRows(d);
            else tcDetail->setCurrentIndex(d);
            break;
        }
}

void TFrameNutPDays::EnsureRows(int aDayWkId) const {
    if (FBuilt.at(aDayWkId)) return;
    FBuilt[aDayWkId] = true;
    TNutPDay* day = FDays.at(aDayWkId);
    if (!day) return;
    auto* self = const_cast<TFrameNutPDays*>(this);
    QVBoxLayout* panel = FPanels.at(aDayWkId);
    QWidget* inner = panel->parentWidget();
    inner->setUpdatesEnabled(false);
    QPointer<TFrameNutPDays> guard(self);
    const int d = aDayWkId;
    for (TNutMeal* meal : day->NutMealList()) {
        auto* row = new TFrameNutMeal(
            inner, FObserver,
            [guard, d](TFrameNutMeal* aRow) {
                if (!guard) return;
                guard->FRows[d].removeOne(aRow);
                aRow->deleteLater();
            },
            FPopupHost);
        row->RefreshFrame(meal, &day->NutMealList());
        panel->insertWidget(panel->count() - 1, row);
        FRows[d] << row;
    }
    inner->setUpdatesEnabled(true);
}

void TFrameNutPDays::HideAllButAllDays() {
    for (int d = 1; d < 8; ++d) tcDetail->setTabVisible(d, false);
    tcDetail->setTabVisible(0, true);
    tcDetail->setCurrentIndex(0);
}

void TFrameNutPDays::ShowDayTab(int aDayWkId) {
    if (NutPlanDays::IsDayWkId(aDayWkId)) tcDetail->setTabVisible(aDayWkId, true);
}

void TFrameNutPDays::HideRemovedDay(int aDayWkId) {
    if (!NutPlanDays::IsDayWkId(aDayWkId)) return;
    ClearPanel(aDayWkId);
    FDays[aDayWkId] = nullptr;
    FBuilt[aDayWkId] = true;
    tcDetail->setTabVisible(aDayWkId, false);
    for (int d = aDayWkId; d >= 0; --d)
        if (tcDetail->isTabVisible(d)) {
            tcDetail->setCurrentIndex(d);
            return;
        }
    for (int d = aDayWkId + 1; d < 8; ++d)
        if (tcDetail->isTabVisible(d)) {
            tcDetail->setCurrentIndex(d);
            return;
        }
}

int TFrameNutPDays::CurrentDayWkId() const { return qMax(0, tcDetail->currentIndex()); }

void TFrameNutPDays::SelectDay(int aDayWkId) {
    if (IsDayVisible(aDayWkId)) tcDetail->setCurrentIndex(aDayWkId);
}

bool TFrameNutPDays::IsDayVisible(int aDayWkId) const {
    return NutPlanDays::IsDayWkId(aDayWkId) && tcDetail->isTabVisible(aDayWkId);
}

int TFrameNutPDays::VisibleCount() const {
    int n = 0;
    for (int d = 0; d < 8; ++d) n += tcDetail->isTabVisible(d) ? 1 : 0;
    return n;
}

QList<TFrameNutMeal*> TFrameNutPDays::Rows(int aDayWkId) const {
    if (!NutPlanDays::IsDayWkId(aDayWkId)) return {};
    EnsureRows(aDayWkId);
    return FRows.at(aDayWkId);
}

void TFrameNutPDays::CloseMarkClicked(int aDayWkId) {
    if (!IsDayVisible(aDayWkId)) return;
    if (VisibleCount() < 2) {
        emit RemoveRefusedShown();
        if (FPopupHost) FPopupHost->ShowBaseInfoMessage(RemoveRefused);
        return;
    }
    emit RemoveDayRequested(aDayWkId);
}
