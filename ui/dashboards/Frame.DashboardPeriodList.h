#pragma once
// What the NPS and sales lists share in their frames: the period of two date
// boxes with the refusal of an inverted one, a ticked row as a recipient by
// the view model's rule, the record their summaries' links hand over, and
// for their details the
// "Agrupar" box of group columns, the group column's own column out of sight
// and the grouping of a load by the column chosen.

#include "Frame.DashboardList.h"
#include "Frame.FilterParams.h"

#include <QList>
#include <QPair>

class QComboBox;
class QDateEdit;

class TDashboardPeriodListFrame : public TDashboardListFrame {
    Q_OBJECT
public:
    using TDashboardListFrame::TDashboardListFrame;
    // A summary's link: the record of the detail it opens.
    using TShortcutReportDetail = std::function<void(const TFrameFilterParams&)>;

    QDateEdit* deBeginDate = nullptr;
    QDateEdit* deEndDate = nullptr;

protected:
    // "Data": the record's period, aBegin and aEnd without one, side by side.
    void AddPeriod(const TFrameFilterParams& aParams, const QDate& aBegin, const QDate& aEnd);
    // The boxes' days at midnight.
    TDateTime BeginDay() const;
    TDateTime EndDay() const;
    QString LoadRefusal() const override;
    // The lists with ticks: a row's recipient is the view model's (none without).
    void SetRecipientOf(TDashboardListViewModel::TRecipientOf aRecipientOf) { FRecipientOf = std::move(aRecipientOf); }
    std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType) const override;

private:
    TDashboardListViewModel::TRecipientOf FRecipientOf;
};

class TDashboardGroupedDetailFrame : public TDashboardPeriodListFrame {
    Q_OBJECT
public:
    using TDashboardPeriodListFrame::TDashboardPeriodListFrame;

protected:
    // "Agrupar" and its box: an entry a group column (its field name as the
    // data), aCurrent's shown; one that is none of them shows nothing, or
    // the first entry with aFirstWhenNone.
    QComboBox* AddGroupBox(const QString& aName, const QList<QPair<QString, QString>>& aEntries, const QString& aCurrent, bool aFirstWhenNone);
    // The group column of the load running ("" or "NoGroup": none).
    const QString& LoadGroup() const { return FLoadGroup; }
    // The box's group column as a load starts: the view model shows it.
    virtual void GroupChosen(const QString& aField) = 0;

    void BeforeLoad() override;
    void AfterLoad() override;
    std::optional<TGridGroupOptions> GroupingOfLoad() const override;

private:
    QComboBox* FGroupBox = nullptr;
    QString FLoadGroup;
};
