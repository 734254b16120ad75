/*
 * Loads the quotas of a period grouped by plan, for one chosen state, and serves them as grid
 * rows, chart bars, tile figures and filter records for opening the details.
 * GetPerPayGroupByProduct does the requests on a worker, and Show then installs the list, its
 * totals and the grid rows in one go. FList is the shared source: Bars and Record index it by
 * position, in the order Show filled the grid. FLoadedState is the state of the list shown, while
 * FPerPayId is the current filter, and the two differ once the filter changes without a new load.
 */
#include "ViewModel.DashboardCenter.PerPay.h"

#include "DB.Client.PerPay.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "SysMisc.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// The columns are filled by position: their order must match the QVariantList that Show builds for
// each row.
QList<TGridField> PerPayTabFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    TGridField debit(QStringLiteral("Debit"), QStringLiteral("Pendente"), 100, right, TGridFieldKind::Number);
    debit.Format = QStringLiteral("#,##0.00");
    TGridField credit(QStringLiteral("Credit"), QStringLiteral("Liquidado"), 100, right, TGridFieldKind::Number);
    credit.Format = debit.Format;
    TGridField discount(QStringLiteral("Discount"), QStringLiteral("Desconto"), 100, right, TGridFieldKind::Number);
    discount.Format = debit.Format;
    return {{QStringLiteral("IdLink"), QStringLiteral("Código"), 120, left, TGridFieldKind::Html},
            {QStringLiteral("PerProdDescription"), QStringLiteral("Descrição"), 236, left},
            {QStringLiteral("Count"), QStringLiteral("Quotas"), 100, Qt::AlignCenter, TGridFieldKind::Integer},
            debit,
            credit,
            discount};
}

}  // namespace

TViewModelDashboardCenterPerPay::TViewModelDashboardCenterPerPay(QObject* aParent)
    : TViewModelBase(aParent), FGrid(new TGridTableModel(PerPayTabFields(), this)) {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    FClubId = s.ClubId();
    FClubName = s.ClubName();
    FMemberStatusDesc = QStringLiteral("Todos");
    FPerPayId = int(TPPState::ppsUnpaid);
    FPerPayDesc = StateText(FPerPayId, false);
    // Must come after FGrid exists, since Show writes to it. The empty list also keeps FList from
    // being null, which Bars and Record rely on.
    Show(std::make_shared<const TDBList<TPerPayGroupByProductView>>());
}

// The load is cancelled first so that its answer does not reach an object being destroyed. The
// grid has this object as parent and so outlives the FList member; it is emptied while the list is
// still there.
TViewModelDashboardCenterPerPay::~TViewModelDashboardCenterPerPay() {
    Tasks().Cancel(LoadChannel);
    FGrid->SetRows({});
}

void TViewModelDashboardCenterPerPay::SetClubEnumBinding(int aId, const QString& aName) {
    FClubId = aId;
    FClubName = aName;
}

void TViewModelDashboardCenterPerPay::SetMemberStatusEnumBinding(int aId, const QString& aDescription) {
    FMemberStatusId = aId;
    FMemberStatusDesc = aDescription;
}

void TViewModelDashboardCenterPerPay::SetPerPayEnumBinding1(int aPerPayId, const QString& aPerPayDescription) {
    FPerPayId = aPerPayId;
    FPerPayDesc = aPerPayDescription;
}

// The range is checked before the cast, so a value outside the enum, such as a negative one, gives
// an empty text instead of being translated.
QString TViewModelDashboardCenterPerPay::StateText(int aState, bool aPlural) {
    if (aState < 0 || aState > int(TPPState::ppsCancel)) return QString();
    return TEnumTranslator::Translate(TPPState(aState), aPlural);
}

TViewModelDashboardCenterPerPay::TTileLook TViewModelDashboardCenterPerPay::TileLook(int aState) {
    switch (TPPState(aState)) {
    case TPPState::ppsUnpaid: return {QColor(0xF4, 0xE1, 0xE6), QColor(0xC7, 0x00, 0x39)};
    case TPPState::ppsPaid: return {QColor(0xDF, 0xF2, 0xF1), QColor(0x00, 0xBA, 0xAD)};
    case TPPState::ppsAuthorized: return {QColor(0xE4, 0xEA, 0xF0), QColor(0x26, 0x6B, 0xA6)};
    case TPPState::ppsStandby: return {QColor(0xF9, 0xF3, 0xE0), QColor(0xFF, 0xC6, 0x0C)};
    default: return {QColor(Qt::white), QColor(0x80, 0x80, 0x80)};
    }
}

QColor TViewModelDashboardCenterPerPay::ChartColor(int aState) { return TileLook(aState).Text; }

QString TViewModelDashboardCenterPerPay::ChartTitle(int aState) { return QStringLiteral("Quotas ") + StateText(aState, true); }

// Makes one request for the chosen state and one for each other tile, all with the same dates and
// filters: four in all when the chosen state has a tile, five when it is ppsCancel. They run one
// after another in a single task, so list and figures arrive together. The callback gets the state
// asked for and an error text, empty on success.
void TViewModelDashboardCenterPerPay::GetPerPayGroupByProduct(TDateTime aBeginPerPay, TDateTime aEndPerPay, TDone aDone) {
    struct TAnswer {
        // Declared before List so that it is destroyed after it: members go in reverse order.
        TDBClientPerPay Client;
        std::unique_ptr<TDBList<TPerPayGroupByProductView>> List;
    };
    struct TLoaded {
        TList List;
        TFigures Figures;
    };
    // Copies for the worker, which then reads no member while the filters may change.
    const int state = FPerPayId, memberStatus = FMemberStatusId, club = FClubId;
    const int company = int(TSysVarSettingsVantor::GetInstance().CompanyId());
    auto done = std::make_shared<TDone>(std::move(aDone));
    Tasks().Run(
        LoadChannel,
        [=]() -> TLoaded {
            TLoaded out;
            auto answer = std::make_shared<TAnswer>();
            answer->List = answer->Client.GetPerPayGroupByProduct(state, aBeginPerPay.DatePart(), aEndPerPay.DatePart(), memberStatus, company, club);
            // The pointer refers to the list but shares ownership of the whole TAnswer, so the
            // client lives as long as anyone holds the list. A null answer becomes an empty list,
            // as Show dereferences it.
            out.List = answer->List ? TList(answer, answer->List.get()) : std::make_shared<const TDBList<TPerPayGroupByProductView>>();
            // Each tile shows its own state's figure: the other states with the same filters.
            for (int tile : TileStates()) {
                // The chosen state's figure comes from the list already fetched, which saves a
                // second request.
                if (tile == state) {
                    out.Figures.insert(tile, FigureOf(*out.List));
                    continue;
                }
                TDBClientPerPay other;
                const auto list = other.GetPerPayGroupByProduct(tile, aBeginPerPay.DatePart(), aEndPerPay.DatePart(), memberStatus, company, club);
                // A null answer leaves the tile without an entry instead of with a zero;
                // CompactText then shows the state's name alone.
                if (list) out.Figures.insert(tile, FigureOf(*list));
            }
            return out;
        },
        [this, done, state](TLoaded&& aLoaded) {
            // Uses the state captured at the start, not FPerPayId, which may have changed
            // meanwhile. Bars relies on it to choose between credit and debit.
            FLoadedState = state;
            FFigures = std::move(aLoaded.Figures);
            Show(std::move(aLoaded.List));
            if (*done) (*done)(state, QString());
        },
        [this, done, state](const QString& aError) {
            Show(std::make_shared<const TDBList<TPerPayGroupByProductView>>());
            if (*done) (*done)(state, aError);
        });
}

const QList<int>& TViewModelDashboardCenterPerPay::TileStates() {
    // ppsCancel has no tile, so no figure is fetched for it unless asked for.
    static const QList<int> states{int(TPPState::ppsUnpaid), int(TPPState::ppsPaid), int(TPPState::ppsAuthorized), int(TPPState::ppsStandby)};
    return states;
}

// Adds in whole cents, each amount rounded first, so binary fractions do not build up: 0.10 and
// 0.20 give 10 + 20 = 30 cents.
TViewModelDashboardCenterPerPay::TFigure TViewModelDashboardCenterPerPay::FigureOf(const TDBList<TPerPayGroupByProductView>& aList) {
    TFigure f;
    for (const TPerPayGroupByProductView* r : aList) {
        f.Credit += qRound64(r->Credit() * 100.0);
        f.Debit += qRound64(r->Debit() * 100.0);
    }
    return f;
}

void TViewModelDashboardCenterPerPay::Show(TList aList) {
    // The grid drops the old rows before the list that holds them goes.
    FGrid->SetRows({});
    FList = std::move(aList);
    // Reset because the loop below adds to members; without it a second load would add to the
    // first one's totals.
    FTotalCredit = FTotalDebit = FTotalDiscount = 0;
    FCountPerPay = 0;
    QList<QVariantList> rows;
    for (const TPerPayGroupByProductView* r : *FList) {
        FTotalCredit += r->Credit();
        FTotalDebit += r->Debit();
        FTotalDiscount += r->Discount();
        FCountPerPay += r->Count();
        rows << QVariantList{CodeLink(*r), r->PerProdDescription(), r->Count(), r->Debit(), r->Credit(), r->Discount()};
    }
    FGrid->SetRows(rows);
}

QString TViewModelDashboardCenterPerPay::TotalCredit() const { return TSysMisc::FormatCurrency(FTotalCredit); }
QString TViewModelDashboardCenterPerPay::TotalDebit() const { return TSysMisc::FormatCurrency(FTotalDebit); }
QString TViewModelDashboardCenterPerPay::TotalDiscount() const { return TSysMisc::FormatCurrency(FTotalDiscount); }

QString TViewModelDashboardCenterPerPay::TileValue(int aTileState) const {
    if (aTileState == FLoadedState || !FFigures.contains(aTileState))
        return aTileState == int(TPPState::ppsPaid) ? TotalCredit() : TotalDebit();
    const TFigure& f = FFigures[aTileState];
    return TSysMisc::FormatCurrency(double(aTileState == int(TPPState::ppsPaid) ? f.Credit : f.Debit) / 100.0);
}

QString TViewModelDashboardCenterPerPay::CompactText(int aTileState) const {
    const QString state = StateText(aTileState, true);
    if (!FFigures.contains(aTileState)) return state;
    return QStringLiteral("%1\n%2: %3").arg(state, TSysVarSettingsVantor::GetInstance().CurrencyCode(), TileValue(aTileState));
}

QList<TViewModelDashboardCenterPerPay::TBar> TViewModelDashboardCenterPerPay::Bars() const {
    QList<TBar> bars;
    const int state = FLoadedState;
    const bool paid = state == int(TPPState::ppsPaid);
    // Only the four tile states are charted; for the rest there are no bars.
    if (!paid && state != int(TPPState::ppsUnpaid) && state != int(TPPState::ppsStandby) && state != int(TPPState::ppsAuthorized)) return bars;
    // Takes the first kChartBars rows in list order, without sorting. Each bar keeps its index,
    // which is also its row in FList.
    for (int i = 0; i < int(FList->Count()) && i < kChartBars; ++i) {
        const TPerPayGroupByProductView* r = FList->At(i);
        bars << TBar{PlanLabel(*r), paid ? r->Credit() : r->Debit(), i};
    }
    return bars;
}

// A code of blanks counts as none, and the description stands in. Bars and CodeLink both use this,
// so chart and grid name a plan alike.
QString TViewModelDashboardCenterPerPay::PlanLabel(const TPerPayGroupByProductView& aRow) {
    const QString code = aRow.PerProdProductCode().trimmed();
    return code.isEmpty() ? aRow.PerProdDescription() : code;
}

// The link target is the row's id. Colour and label go in with one arg call, so a percent sign in
// a plan's code is not taken for a placeholder; the label is escaped because the cell is HTML.
QString TViewModelDashboardCenterPerPay::CodeLink(const TPerPayGroupByProductView& aRow) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(aRow.Id())
        .arg(TSysVarSettingsVantor::GetInstance().GridLinkColor(), PlanLabel(aRow).toHtmlEscaped().leftJustified(10, QLatin1Char(' ')));
}

// A record with club, member status and plan all open; only period, state and grouping are given.
// Being static, it knows nothing of the current filters, which Record adds.
TFrameFilterParams TViewModelDashboardCenterPerPay::DetailRecord(TDateTime aStart, TDateTime aEnd, int aState, int aGroup) {
    TFrameFilterParams p;
    p.StartDate = aStart;
    p.EndDate = aEnd;
    p.ClubId = kAll;
    p.ClubName = QStringLiteral("Todos");
    p.MemberStatusId = kAll;
    p.MemberStatusDesc = QStringLiteral("Todos");
    p.PerPayStateId = aState;
    p.PerPayStateDesc = StateText(aState, false);
    p.PerProdId = kAll;
    p.PerProdDesc = QStringLiteral("Todos");
    p.GroupColumnsDashboardQuotasId = aGroup;
    p.GroupColumnsDashboardQuotasDesc = TEnumTranslator::Translate(TGroupColumnsDashboardQuotas(aGroup));
    return p;
}

// Starts from the open record and puts the current filters over it. The plan is narrowed only for
// TOpen::Plan with a valid row; an index outside the list, such as -1, leaves it at kAll.
TFrameFilterParams TViewModelDashboardCenterPerPay::Record(TOpen aOpen, TDateTime aStart, TDateTime aEnd, int aRow) const {
    TFrameFilterParams p = DetailRecord(aStart, aEnd, FPerPayId, aOpen == TOpen::AllPlans ? 7 : 0);
    p.ClubId = FClubId;
    p.ClubName = FClubName;
    p.MemberStatusId = FMemberStatusId;
    p.MemberStatusDesc = FMemberStatusDesc;
    p.PerPayStateDesc = FPerPayDesc;
    if (aOpen == TOpen::Plan && aRow >= 0 && aRow < int(FList->Count())) {
        const TPerPayGroupByProductView* row = FList->At(aRow);
        // The row of no plan opens its own quotas, not every plan's.
        p.PerProdId = row->Id() > 0 ? int(row->Id()) : kNoPlan;
        p.PerProdDesc = row->PerProdDescription();
    }
    return p;
}
