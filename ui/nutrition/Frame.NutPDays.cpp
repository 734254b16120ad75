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
    }
    connect(tcDetail, &QTabWidget::tabCloseRequested, this, [this](int aIndex) { CloseMarkClicked(aIndex); });
}

TFrameNutPDays::~TFrameNutPDays() = default;

void TFrameNutPDays::ClearPanel(int aDayWkId) {
    QList<TFrameNutMeal*>& rows = FRows[aDayWkId];
    for (qsizetype i = rows.size() - 1; i >= 0; --i) delete rows.at(i);
    rows.clear();
}

void TFrameNutPDays::Rebuild(TNutPlan* aPlan) {
    setUpdatesEnabled(false);
    for (int d = 0; d < 8; ++d) ClearPanel(d);
    if (!aPlan) {
        HideAllButAllDays();
        setUpdatesEnabled(true);
        return;
    }
    for (TNutPDay* day : aPlan->NutPDayList()) {
        const int d = day ? day->DayWkId() : -1;
        if (!NutPlanDays::IsDayWkId(d)) continue;
        tcDetail->setTabVisible(d, true);
        QVBoxLayout* panel = FPanels.at(d);
        QWidget* inner = panel->parentWidget();
        for (TNutMeal* meal : day->NutMealList()) {
            QPointer<TFrameNutPDays> self(this);
            auto* row = new TFrameNutMeal(
                inner, FObserver,
                [self, d](TFrameNutMeal* aRow) {
                    if (!self) return;
                    self->FRows[d].removeOne(aRow);
                    aRow->deleteLater();
                },
                FPopupHost);
            row->RefreshFrame(meal, &day->NutMealList());
            panel->insertWidget(panel->count() - 1, row);
            FRows[d] << row;
        }
    }
    for (int d = 0; d < 8; ++d)
        if (tcDetail->isTabVisible(d)) {
            tcDetail->setCurrentIndex(d);
            break;
        }
    setUpdatesEnabled(true);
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
    return NutPlanDays::IsDayWkId(aDayWkId) ? FRows.at(aDayWkId) : QList<TFrameNutMeal*>();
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
