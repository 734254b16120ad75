#include "Frame.DashboardPeriodList.h"

#include "Dashboard.Helpers.h"
#include "Grid.View.h"
#include "Sales.PeriodDates.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QVBoxLayout>

void TDashboardPeriodListFrame::AddPeriod(const TFrameFilterParams& aParams, const QDate& aBegin, const QDate& aEnd) {
    AddFilterLabel(QStringLiteral("Data"));
    deBeginDate = SalesLists::DateBox(mtvFilter, "deBeginDate", aParams.StartDate, aBegin);
    deEndDate = SalesLists::DateBox(mtvFilter, "deEndDate", aParams.EndDate, aEnd);
    auto* row = new QHBoxLayout();
    row->addWidget(deBeginDate, 1);
    row->addWidget(deEndDate, 1);
    Filters()->addLayout(row);
}

TDateTime TDashboardPeriodListFrame::BeginDay() const { return SalesLists::DayOf(deBeginDate); }

TDateTime TDashboardPeriodListFrame::EndDay() const { return SalesLists::DayOf(deEndDate); }

QString TDashboardPeriodListFrame::LoadRefusal() const { return DashboardHelpers::PeriodRefusal(BeginDay(), EndDay()); }

std::optional<TSendRecipient> TDashboardPeriodListFrame::RecipientOf(const TDBObject& aRow, int aMailingType) const {
    if (!FRecipientOf) return std::nullopt;
    return FRecipientOf(aRow, aMailingType);
}

QComboBox* TDashboardGroupedDetailFrame::AddGroupBox(const QString& aName, const QList<QPair<QString, QString>>& aEntries, const QString& aCurrent,
                                                      bool aFirstWhenNone) {
    AddFilterLabel(QStringLiteral("Agrupar"));
    FGroupBox = new QComboBox(mtvFilter);
    FGroupBox->setObjectName(aName);
    for (const auto& [field, caption] : aEntries) FGroupBox->addItem(caption, field);
    const int current = FGroupBox->findData(aCurrent);
    FGroupBox->setCurrentIndex(aFirstWhenNone ? qMax(0, current) : current);
    Filters()->addWidget(FGroupBox);
    return FGroupBox;
}

void TDashboardGroupedDetailFrame::BeforeLoad() {
    FLoadGroup = FGroupBox->currentData().toString();
    GroupChosen(FLoadGroup);
}

void TDashboardGroupedDetailFrame::AfterLoad() { DashboardList::HideGroupColumn(*grdData, *ListViewModel()->Rows()); }

std::optional<TGridGroupOptions> TDashboardGroupedDetailFrame::GroupingOfLoad() const {
    if (FLoadGroup.isEmpty() || FLoadGroup == QLatin1String("NoGroup")) return std::nullopt;
    return Look().Grouping;
}
