#pragma once
// The quotas tab of the dashboard centre: the quotas of one state in a
// period, by plan, with the totals of the four state tiles, the chart of the
// first ten plans and the grid of every plan. The query runs on one channel:
// a newer load replaces an older one, and the list shown stays alive until
// the next one is handed over.

#include "DB.Proxy.h"
#include "DB.Schema.Views.h"
#include "Frame.FilterParams.h"
#include "Grid.Model.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QColor>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>

class TViewModelDashboardCenterPerPay : public TViewModelBase {
    Q_OBJECT
public:
    using TList = std::shared_ptr<const TDBList<TPerPayGroupByProductView>>;
    static constexpr int kAll = -9999999;
    static constexpr int kChartBars = 10;
    static constexpr int kRowHeight = 40;

    // A state tile's colours: the main face's fill, the text and glyph colour.
    struct TTileLook {
        QColor Fill, Text;
    };
    struct TBar {
        QString Label;
        double Value = 0;
        int Row = 0;  // the list row of the bar
    };
    // What a figure of the tab opens.
    enum class TOpen { Tile, AllPlans, Plan };

    explicit TViewModelDashboardCenterPerPay(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterPerPay() override;

    // --- filters -----------------------------------------------------------
    int GetClubIdEnumBinding() const { return FClubId; }
    QString GetClubNameEnumBinding() const { return FClubName; }
    void SetClubEnumBinding(int aId, const QString& aName);
    int GetMemberStatusEnumBinding() const { return FMemberStatusId; }
    QString GetMemberStatusDescriptionEnumBinding() const { return FMemberStatusDesc; }
    void SetMemberStatusEnumBinding(int aId, const QString& aDescription);
    int GetPerPayEnumBinding() const { return FPerPayId; }
    QString GetPerPayDescriptionEnumBinding() const { return FPerPayDesc; }
    // A tile's state with its singular text.
    void SetPerPayEnumBinding1(int aPerPayId, const QString& aPerPayDescription);

    // --- the query -----------------------------------------------------------
    // aDone on the GUI thread with the state the load asked for; a failure
    // gives an empty list and the mapped text.
    using TDone = std::function<void(int aState, const QString& aError)>;
    void GetPerPayGroupByProduct(TDateTime aBeginPerPay, TDateTime aEndPerPay, TDone aDone);
    static inline const QString LoadChannel = QStringLiteral("perpay");

    const TList& List() const { return FList; }
    TGridTableModel* Grid() const { return FGrid; }
    QString TotalCredit() const;
    QString TotalDebit() const;
    QString TotalDiscount() const;
    QString CountPerPay() const { return QString::number(FCountPerPay); }
    // The state of the figures shown (the last load's).
    int LoadedState() const { return FLoadedState; }

    // --- rules -------------------------------------------------------------
    static QString StateText(int aState, bool aPlural);
    static TTileLook TileLook(int aState);
    // The chart's colour of a state (#808080 for any other).
    static QColor ChartColor(int aState);
    // "Quotas " and the plural state text.
    static QString ChartTitle(int aState);
    // The bars of the first ten rows: the credit for paid quotas, the debit
    // for the other three states; none for any other state.
    QList<TBar> Bars() const;
    // The four tiles' states, left to right.
    static const QList<int>& TileStates();
    // The tile's amount after a load: the credit total for paid, else the
    // debit total; of its own state's quotas (the same filters), whichever
    // state the list shows.
    QString TileValue(int aTileState) const;
    // What a compact tile reads: its state and its amount.
    QString CompactText(int aTileState) const;
    // The grid shows every row: rows × row height + 40.
    int GridHeight() const { return int(FList ? FList->Count() : 0) * kRowHeight + 40; }
    // The "Código" cell of a row.
    static QString CodeLink(const TPerPayGroupByProductView& aRow);
    // A plan's name in the chart and on its link: its code, else its
    // description (the quotas of no plan: "Sem plano").
    static QString PlanLabel(const TPerPayGroupByProductView& aRow);
    // The plan filter of the quotas that hang on no plan.
    static constexpr int kNoPlan = -9999997;
    // The detail list's record of a period and a quota state, every club,
    // member state and plan, not grouped (aGroup 7: by plan).
    static TFrameFilterParams DetailRecord(TDateTime aStart, TDateTime aEnd, int aState, int aGroup = 0);
    // What a figure hands the detail list (aRow: the list row for a plan).
    TFrameFilterParams Record(TOpen aOpen, TDateTime aStart, TDateTime aEnd, int aRow = -1) const;

private:
    // A tile state's sums, in cents.
    struct TFigure {
        qint64 Credit = 0, Debit = 0;
    };
    using TFigures = QHash<int, TFigure>;
    static TFigure FigureOf(const TDBList<TPerPayGroupByProductView>& aList);
    void Show(TList aList);

    TList FList;
    TGridTableModel* FGrid;
    double FTotalCredit = 0, FTotalDebit = 0, FTotalDiscount = 0;
    TFigures FFigures;
    int FCountPerPay = 0;
    int FClubId = 0, FMemberStatusId = kAll, FPerPayId = 0, FLoadedState = 0;
    QString FClubName, FMemberStatusDesc, FPerPayDesc;
};
