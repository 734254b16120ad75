/*
 * Searches the documents of a period on a worker thread and shows them as a sortable grid with one
 * row of totals. SearchDocumen copies the filter, has a job build the client, list, row pointers
 * and totals together, and then swaps the lot in on the GUI thread. FRows holds bare pointers into
 * the list owned by FHolder, so rows are replaced or cleared, and the grid model reloaded, before
 * a holder is let go. SortByColumn reorders those same pointers in a job that shares ownership of
 * the holder. The picks (FClub, FUser and so on) are separate from FFilter: a search sends the
 * filter's ids and takes just the descriptions from the picks.
 */
#include "ViewModel.DocumenSearch.h"

#include "DB.Client.Documen.h"
#include "DB.Schema.h"
#include "Grid.Model.h"
#include "Sys.Connection.h"
#include "Sys.Math.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace {

// Positions of the columns in TRowsModel's field list. Value() switches on them, so a column added
// or moved there must be added or moved here at the same place.
enum TDocumenSearchField { dsfLink, dsfDate, dsfCode, dsfName, dsfTax, dsfState, dsfDiscount, dsfNet, dsfTaxAmount, dsfGross, dsfCredit,
                           dsfDebit };

// Puts the currency code in a heading: "IVA (%1)" becomes "IVA (EUR)" when the code is EUR.
// Headings are built once, in the constructors, so a later change of currency does not reach them.
QString DocumenSearchLabel(const char* aLabel) {
    return QString::fromUtf8(aLabel).arg(TSysVarSettingsVantor::GetInstance().CurrencyCode());
}

QString DocumenSearchText(const TNullable<QString>& aValue) { return aValue.ValueOrDefault(); }
// The customer as the print and the tax file name it.
QString DocumenSearchName(const TDocumen& aDoc) {
    return TSysMisc::DocumentCustomerName(DocumenSearchText(aDoc.EntityCode()), DocumenSearchText(aDoc.EntityName()));
}
// Both the grid cell and the sort key go through this function, so the column is ordered by the
// text it shows.
QString DocumenSearchTaxNr(const TDocumen& aDoc) { return TSysMisc::DocumentCustomerTaxNumber(DocumenSearchText(aDoc.TaxRegistrationNr())); }

}  // namespace

// What one search brought back. Members are destroyed in reverse order, so the list and its
// documents go before the client that fetched them; keep List declared after Client.
struct TViewModelDocumenSearch::THolder {
    std::unique_ptr<TDBClientDocumen> Client;
    std::unique_ptr<TDBList<TDocumen>> List;
};

namespace {

// A month's list can hold 100,000 documents, which take longer to free than
// the GUI thread may be held: a list let go is freed on a worker (or by the
// job that still reads it, whichever ends last).
template <class T>
void DocumenSearchRelease(std::shared_ptr<T>&& aHolder) {
    // Before the first search, and after a failed one, there is no holder to free.
    if (!aHolder) return;
    // The reference moves into the job, so the caller's pointer is empty afterwards. If a sort
    // still shares the holder, the reset merely drops one reference and the documents live until
    // that sort lets go.
    TTaskRunner::Pool().start([held = std::move(aHolder)]() mutable { held.reset(); });
}

}  // namespace

// Grid model over the view model's current rows. Cells are computed when asked for, so nothing is
// cached per row and a change of order costs a Reload().
class TViewModelDocumenSearch::TRowsModel : public TGridModel {
public:
    TRowsModel(const QList<TDocumen*>& aRows, QObject* aParent)
        : TGridModel({TGridField(QStringLiteral("DocumentNoLink"), QString::fromUtf8("Nº Documento"), 160, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Html),
                      TGridField(QStringLiteral("DocumentDate"), QStringLiteral("Data"), 130, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Date),
                      TGridField(QStringLiteral("EntityCode"), QString::fromUtf8("Código"), 96),
                      TGridField(QStringLiteral("EntityName"), QStringLiteral("Cliente"), 280),
                      TGridField(QStringLiteral("TaxRegistrationNr"), QStringLiteral("NIF"), 90),
                      TGridField(QStringLiteral("StatusIdDesc"), QStringLiteral("Estado"), 120),
                      TGridField(QStringLiteral("DiscountTotal"), DocumenSearchLabel("Desc. (%1)"), 80, Qt::AlignRight | Qt::AlignVCenter,
                                 TGridFieldKind::Number),
                      TGridField(QStringLiteral("NetTotal"), DocumenSearchLabel("Valor s/IVA (%1)"), 95, Qt::AlignRight | Qt::AlignVCenter,
                                 TGridFieldKind::Number),
                      TGridField(QStringLiteral("TaxAmount"), DocumenSearchLabel("IVA (%1)"), 80, Qt::AlignRight | Qt::AlignVCenter,
                                 TGridFieldKind::Number),
                      TGridField(QStringLiteral("GrossTotal"), DocumenSearchLabel("Valor (%1)"), 95, Qt::AlignRight | Qt::AlignVCenter,
                                 TGridFieldKind::Number),
                      TGridField(QStringLiteral("Credit"), DocumenSearchLabel("Crédito (%1)"), 90, Qt::AlignRight | Qt::AlignVCenter,
                                 TGridFieldKind::Number),
                      TGridField(QStringLiteral("Debit"), DocumenSearchLabel("Débito (%1)"), 90, Qt::AlignRight | Qt::AlignVCenter,
                                 TGridFieldKind::Number, false)},
                     aParent),
          FRows(aRows) {}
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override {
        // The row is not checked here: callers must stay below RowCount().
        const TDocumen* d = FRows.at(aRow);
        // Rounds as Summarize does, so a cell shows the same cents that enter the totals: 12.347
        // becomes 1235 cents and shows as 12.35.
        auto cents = [](double v) { return double(Cents(v)) / 100.0; };
        switch (aField) {
        case dsfLink: return DocumentNoLink(*d, TSysVarSettingsVantor::GetInstance().GridLinkColor());
        case dsfDate: return d->DocumentDate().ToQDateTime();
        case dsfCode: return DocumenSearchText(d->EntityCode());
        case dsfName: return DocumenSearchName(*d);
        case dsfTax: return DocumenSearchTaxNr(*d);
        case dsfState: return StatusIdDesc(*d);
        case dsfDiscount: return cents(d->DiscountTotal());
        case dsfNet: return cents(d->NetTotal());
        case dsfTaxAmount: return cents(d->TaxAmount());
        case dsfGross: return cents(d->GrossTotal());
        case dsfCredit: return cents(Credit(*d));
        case dsfDebit: return cents(Debit(*d));
        }
        // A field outside the enum gives an invalid QVariant, an empty cell.
        return {};
    }

private:
    // A reference to the view model's list, not a copy. Whoever changes that list must call
    // Reload() on this model, as the search and sort handlers do.
    const QList<TDocumen*>& FRows;
};

// The picks start on the settings' club and the signed-in user, while the filter starts on All for
// both. Nothing in this class copies picks into the filter, so the screen has to set the ids
// through Filter() before it searches.
TViewModelDocumenSearch::TViewModelDocumenSearch(QObject* aParent)
    : TViewModelBase(aParent), FModel(new TRowsModel(FRows, this)),
      FSummary(new TGridTableModel({TGridField(QStringLiteral("CountDocument"), QStringLiteral("Nr. DOCUMENTOS"), 180,
                                               Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer),
                                    TGridField(QStringLiteral("DiscountTotal"), DocumenSearchLabel("TOTAL DESCONTOS (%1)"), 180,
                                               Qt::AlignCenter, TGridFieldKind::Number),
                                    TGridField(QStringLiteral("NetTotal"), DocumenSearchLabel("TOTAL s/IVA (%1)"), 180, Qt::AlignCenter,
                                               TGridFieldKind::Number),
                                    TGridField(QStringLiteral("TaxAmount"), DocumenSearchLabel("TOTAL IVA (%1)"), 180, Qt::AlignCenter,
                                               TGridFieldKind::Number),
                                    TGridField(QStringLiteral("GrossTotal"), DocumenSearchLabel("VALOR TOTAL (%1)"), 180, Qt::AlignCenter,
                                               TGridFieldKind::Number)},
                                   this)) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    FClub = {settings.ClubId(), settings.ClubName()};
    FUser = {qint32(TSysConnection::GetInstance().UserXId()), TSysConnection::GetInstance().Name()};
    FDocSct = {All, QStringLiteral("Todos")};
    FInvSeCu = {All, QStringLiteral("Todos")};
    FPaySett = {All, QStringLiteral("Todos")};
    FFilter.SetClubId(All);
    FFilter.SetDocSettId(All);
    FFilter.SetDocSctId(All);
    FFilter.SetEntityFilterId(int(TEntityFilter::efEntityCode));
    FFilter.SetUserXId(All);
    FFilter.SetCompanyId(settings.CompanyId());
    // Gives the totals grid its row of zeros before any search has run.
    ShowTotals();
}

// Changes the pick alone; neither the filter nor the list on display moves until the screen sets
// the filter and searches.
void TViewModelDocumenSearch::OpenOnUser(bool aLocked) {
    FUserLocked = aLocked;
    // The lock wins over the permission: a locked screen stays on the signed-in user even for
    // someone who may see everybody's documents.
    if (!aLocked && TSysVarPermissions::HasRolesUIPermission(EveryUserPermission)) FUser = {All, QStringLiteral("Todos")};
    else FUser = {qint32(TSysConnection::GetInstance().UserXId()), TSysConnection::GetInstance().Name()};
}

// Resets a pick without searching. The strip goes on showing the old filter, because FShown
// changes only in SearchDocumen.
void TViewModelDocumenSearch::ClearFilter(TFilterKind aKind) {
    const TPick all{All, QStringLiteral("Todos")};
    switch (aKind) {
    case TFilterKind::Club: FClub = all; break;
    case TFilterKind::Series: FDocSct = all; break;
    case TFilterKind::DocumentType: FInvSeCu = all; break;
    case TFilterKind::User:
        if (!FUserLocked) FUser = all;
        break;
    // These have no pick to reset: the period and the customer's text live in FFilter, and
    // receipts are chosen by SearchDocumen's argument, so the caller changes them itself.
    case TFilterKind::Period:
    case TFilterKind::Receipts:
    case TFilterKind::Customer: break;
    }
}

// Works from the snapshot it is given and not from the current picks, so the strip keeps
// describing the last search while the user edits the next one.
QList<TViewModelDocumenSearch::TFilterChip> TViewModelDocumenSearch::FilterChips(const TShownFilter& aFilter) {
    const auto day = [](const TDateTime& aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); };
    QList<TFilterChip> chips;
    // The days are compared as formatted text, without their times: a period from 00:00 to 23:59
    // of one day shows a single date. An end that was never set shows the begin date alone too.
    const QString begin = day(aFilter.Begin), end = day(aFilter.End);
    chips << TFilterChip{TFilterKind::Period, begin == end || aFilter.End.IsZero() ? QStringLiteral("Data: %1").arg(begin)
                                                                                  : QStringLiteral("Data: %1 a %2").arg(begin, end),
                         false};
    // The All id means no restriction, so such a pick gets no chip.
    const auto narrows = [](const TPick& aPick) { return aPick.Id != All; };
    if (narrows(aFilter.Club)) chips << TFilterChip{TFilterKind::Club, QStringLiteral("Clube: ") + aFilter.Club.Description, true};
    if (narrows(aFilter.DocSct)) chips << TFilterChip{TFilterKind::Series, QStringLiteral("Série: ") + aFilter.DocSct.Description, true};
    // Receipts take the place of the document type, since a receipt search sends All as the type
    // whatever the pick holds.
    if (aFilter.Receipts) chips << TFilterChip{TFilterKind::Receipts, QStringLiteral("Recibos"), true};
    else if (narrows(aFilter.InvSeCu))
        chips << TFilterChip{TFilterKind::DocumentType, QStringLiteral("Tipo: ") + aFilter.InvSeCu.Description, true};
    // Trimmed for the strip alone; the search sends the text as typed. A text of blanks gives no
    // chip.
    const QString text = aFilter.EntityFilterText.trimmed();
    switch (TEntityFilter(aFilter.EntityFilterId)) {
    case TEntityFilter::efEntityCode:
        if (!text.isEmpty()) chips << TFilterChip{TFilterKind::Customer, QStringLiteral("Código: ") + text, true};
        break;
    case TEntityFilter::efEntityName:
        if (!text.isEmpty()) chips << TFilterChip{TFilterKind::Customer, QStringLiteral("Nome: ") + text, true};
        break;
    case TEntityFilter::efTaxRegistrationNr:
        if (!text.isEmpty()) chips << TFilterChip{TFilterKind::Customer, QStringLiteral("Contribuinte: ") + text, true};
        break;
    // This choice is a filter by itself, so its chip appears without any text.
    case TEntityFilter::efEmptyTaxRegistrationNr: chips << TFilterChip{TFilterKind::Customer, QStringLiteral("Consumidor final"), true}; break;
    default: break;
    }
    // A locked user is still shown, but without the means to clear it, in step with ClearFilter,
    // which leaves that user alone.
    if (narrows(aFilter.User))
        chips << TFilterChip{TFilterKind::User, QStringLiteral("Colaborador: ") + aFilter.User.Description, !aFilter.UserLocked};
    return chips;
}

TViewModelDocumenSearch::~TViewModelDocumenSearch() {
    // The pointers go before the documents they point to are handed to the worker.
    FRows.clear();
    DocumenSearchRelease(std::move(FHolder));
}

TGridModel* TViewModelDocumenSearch::Rows() const { return FModel; }

// Whole cents add up exactly, where doubles drift: 0.10 and 0.20 are 10 and 20, and their sum is
// 30.
qint64 TViewModelDocumenSearch::Cents(double aValue) { return TSysMath::ToCents(aValue); }

// Touches no member, so the search job can call it on its worker. Example: gross 100.00 with flag
// 1, 30.00 with flag -1 and a cancelled 50.00 give a count of 2 and a GrossTotal of 7000 cents.
TViewModelDocumenSearch::TDocumentSummary TViewModelDocumenSearch::Summarize(const QList<TDocumen*>& aRows) {
    TDocumentSummary s;
    for (const TDocumen* d : aRows) {
        if (d->StatusId() == 1) continue;  // cancelled: listed, never counted
        ++s.CountDocument;
        const int flag = d->MultiplierFlag();
        // A document with another flag has been counted above but adds no amounts, so the count
        // can be higher than the number of documents summed.
        if (flag != 1 && flag != -1) continue;
        s.DiscountTotal += flag * Cents(d->DiscountTotal());
        s.NetTotal += flag * Cents(d->NetTotal());
        s.TaxAmount += flag * Cents(d->TaxAmount());
        s.GrossTotal += flag * Cents(d->GrossTotal());
    }
    return s;
}

// The status is not looked at here: a cancelled document keeps its amount in the Credit or Debit
// column although the totals leave it out.
double TViewModelDocumenSearch::Credit(const TDocumen& aDoc) { return aDoc.MultiplierFlag() == -1 ? aDoc.GrossTotal() : 0.0; }

double TViewModelDocumenSearch::Debit(const TDocumen& aDoc) { return aDoc.MultiplierFlag() == 1 ? aDoc.GrossTotal() : 0.0; }

QString TViewModelDocumenSearch::StatusIdDesc(const TDocumen& aDoc) { return aDoc.StatusId() == 1 ? CanceledText : QString(); }

// The first arg() fills %1 and the second fills %2 and %3 in one pass, so a percent sign in the
// colour is not taken for a marker. Escaping makes a "&" or "<" in the document number show as
// text in the Html cell.
QString TViewModelDocumenSearch::DocumentNoLink(const TDocumen& aDoc, const QString& aLinkColor) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(aDoc.DocumentNr())
        .arg(aLinkColor.toHtmlEscaped(), aDoc.DocumentNo().toHtmlEscaped());
}

// Returns positions in aRows, in display order: gross totals of 30, 10 and 20 give 1, 2, 0. The
// rows themselves are not moved, so the caller builds the new list from the indexes.
std::vector<int> TViewModelDocumenSearch::SortedIndex(const QList<TDocumen*>& aRows, const QString& aColumn) {
    const size_t n = size_t(aRows.size());
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = int(i);
    // Each key is read once per row (a month can hold 100,000 documents),
    // then the comparisons read the arrays.
    struct TKeys {
        // At most one of the three arrays is filled, and Compare uses the one that is not empty.
        // With none filled, every pair compares equal, which is how a missing second key works.
        std::vector<QString> Text;
        std::vector<TDateTime> Date;
        std::vector<double> Money;
        int Compare(int x, int y) const {
            // A plain comparison by character code, case-sensitive and without regard to language:
            // "Zulmira" comes before "ana", and "Álvaro" after both.
            if (!Text.empty()) return QString::compare(Text[size_t(x)], Text[size_t(y)]);
            if (!Date.empty()) return Date[size_t(x)] < Date[size_t(y)] ? -1 : (Date[size_t(y)] < Date[size_t(x)] ? 1 : 0);
            if (!Money.empty()) return Money[size_t(x)] < Money[size_t(y)] ? -1 : (Money[size_t(y)] < Money[size_t(x)] ? 1 : 0);
            return 0;
        }
    };
    auto text = [&](auto aGet) {
        TKeys k;
        k.Text.reserve(n);
        for (const TDocumen* d : aRows) k.Text.push_back(aGet(d));
        return k;
    };
    auto date = [&] {
        TKeys k;
        k.Date.reserve(n);
        for (const TDocumen* d : aRows) k.Date.push_back(d->DocumentDate());
        return k;
    };
    auto name = [&] { return text([](const TDocumen* d) { return DocumenSearchName(*d); }); };
    // First is the clicked column's key and second breaks its ties. Left empty, second decides
    // nothing.
    TKeys first, second;
    if (aColumn == QLatin1String("DocumentNoLink")) {
        // Document numbers are compared as text, so one ending in "/10" comes before one ending in
        // "/9".
        first = text([](const TDocumen* d) { return d->DocumentNo(); });
        second = name();
    } else if (aColumn == QLatin1String("DocumentDate")) {
        first = date();
        second = name();
    } else if (aColumn == QLatin1String("EntityCode")) {
        first = text([](const TDocumen* d) { return DocumenSearchText(d->EntityCode()); });
        second = date();
    } else if (aColumn == QLatin1String("EntityName")) {
        first = name();
        second = date();
    } else if (aColumn == QLatin1String("TaxRegistrationNr")) {
        first = text([](const TDocumen* d) { return DocumenSearchTaxNr(*d); });
        second = name();
    } else if (aColumn == QLatin1String("GrossTotal")) {
        first.Money.reserve(n);
        // The unrounded amount is the key, so two rows that show the same cents may still differ
        // and not reach the tie-break by name.
        for (const TDocumen* d : aRows) first.Money.push_back(d->GrossTotal());
        second = name();
    } else {
        // Columns without a branch above, such as NetTotal or Credit, are ordered by date alone,
        // with no second key.
        first = date();
    }
    // A stable sort, so rows equal in both keys keep the order they had in aRows. Equal rows must
    // compare as false both ways, which the strict "less than" tests ensure.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const int c = first.Compare(x, y);
        if (c != 0) return c < 0;
        return second.Compare(x, y) < 0;
    });
    return order;
}

void TViewModelDocumenSearch::ShowTotals() {
    // One row, its values in the order of the summary's fields in the constructor. Cents become
    // currency units here: 7000 shows as 70.
    FSummary->SetRows({{FTotals.CountDocument, double(FTotals.DiscountTotal) / 100.0, double(FTotals.NetTotal) / 100.0,
                        double(FTotals.TaxAmount) / 100.0, double(FTotals.GrossTotal) / 100.0}});
}

// Hands out a new object that carries just the id, so it does not depend on the list, which a
// later search may free. The garbage collector takes ownership; the caller must not delete it. The
// class of the row decides between invoice and receipt.
TDBObject* TViewModelDocumenSearch::GetDocumenForOpen(int aRow) {
    // A row outside the list, such as -1 for no selection, opens nothing.
    if (aRow < 0 || aRow >= FRows.size()) return nullptr;
    const TDocumen* d = FRows.at(aRow);
    if (dynamic_cast<const TInvoice*>(d)) {
        auto stub = std::make_unique<TInvoice>();
        stub->SetId(d->Id());
        return GarbageCollector().Add(std::move(stub));
    }
    if (dynamic_cast<const TPayment*>(d)) {
        auto stub = std::make_unique<TPayment>();
        stub->SetId(d->Id());
        return GarbageCollector().Add(std::move(stub));
    }
    return nullptr;
}

void TViewModelDocumenSearch::SearchDocumen(bool aPaySett, TDone aDone) {
    struct TLoad {
        std::shared_ptr<THolder> Holder;
        QList<TDocumen*> Rows;
        TDocumentSummary Totals;
    };
    // The job works on this copy, so edits to the filter during the search do not reach it. The
    // company is likewise read here, from the settings, and not from the filter.
    const TDocumenFilter f = FFilter;
    const qint32 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    FLastPaySett = aPaySett;
    // What the strip says is what is asked: the picks as sent.
    FShown = TShownFilter{f.BeginDate(), f.EndDate(), {f.ClubId(), FClub.Description}, {f.DocSctId(), FDocSct.Description},
                          {f.DocSettId(), FInvSeCu.Description}, {f.UserXId(), FUser.Description}, aPaySett, f.EntityFilterId(),
                          f.EntityFilterText(), FUserLocked};
    // The list shown now stays bound until the answer replaces it.
    Tasks().Run(
        QStringLiteral("list"),
        [f, company, aPaySett] {
            // Runs on a worker, so it builds everything in a local result and touches no member of
            // the view model.
            TLoad r;
            r.Holder = std::make_shared<THolder>();
            r.Holder->Client = std::make_unique<TDBClientDocumen>();
            r.Holder->List = r.Holder->Client->GetCustomSearchList(company, f.ClubId(), aPaySett ? All : f.DocSettId(), f.DocSctId(),
                                                                   f.BeginDate(), f.EndDate(), f.EntityFilterId(), f.EntityFilterText(),
                                                                   f.UserXId(), aPaySett);
            // No list is treated as an empty one: the search still succeeds, with no rows and zero
            // totals.
            if (r.Holder->List)
                for (TDocumen* d : *r.Holder->List) r.Rows << d;
            // Summed here so that a long list does not hold up the GUI thread.
            r.Totals = Summarize(r.Rows);
            return r;
        },
        [this, aDone](TLoad&& r) {
            // Back on the GUI thread. The order matters: new rows first, then the model's reload,
            // and the old holder last, so the grid is not left with pointers into a list being
            // freed.
            FRows = std::move(r.Rows);
            FTotals = r.Totals;
            FModel->Reload();
            DocumenSearchRelease(std::exchange(FHolder, std::move(r.Holder)));
            // The new rows are in the order they arrived, so no column counts as sorted and the
            // next click on any column sorts ascending.
            FSortColumn.clear();
            FSortAscending = false;
            ShowTotals();
            if (aDone) aDone(true, QString());
        },
        [this, aDone](const QString& aError) {
            // A failed search empties the screen, so old rows are not shown under the new filter
            // that the strip already displays. Rows are again cleared before their holder goes.
            FRows.clear();
            FTotals = {};
            FModel->Reload();
            DocumenSearchRelease(std::move(FHolder));
            ShowTotals();
            if (aDone) aDone(false, aError);
        });
}

// Sorts the rows already loaded, without asking the server. The totals stay as they are, since
// order does not affect them.
void TViewModelDocumenSearch::SortByColumn(const QString& aColumn, TDone aDone) {
    struct TSorted {
        std::shared_ptr<THolder> Holder;  // keeps the rows alive while the job runs
        QList<TDocumen*> Rows;
    };
    // This second reference keeps the documents alive if a search replaces FHolder while the job
    // is still reading them.
    std::shared_ptr<THolder> holder = FHolder;
    const QList<TDocumen*> rows = FRows;
    // A click on another column starts ascending; a click on the column now sorted flips its
    // direction.
    const bool ascending = aColumn == FSortColumn ? !FSortAscending : true;
    Tasks().Run(
        QStringLiteral("list"),
        [holder, rows, aColumn, ascending]() mutable {
            TSorted s;
            // Moved into the result, so the finish handler can compare it with FHolder and tell
            // which list was sorted.
            s.Holder = std::move(holder);
            const std::vector<int> order = SortedIndex(rows, aColumn);
            s.Rows.reserve(rows.size());
            for (int i : order) s.Rows << rows.at(i);
            // Reverses the finished order, tie-breaks included: names that ran A to Z within a
            // date now run Z to A.
            if (!ascending) std::reverse(s.Rows.begin(), s.Rows.end());
            return s;
        },
        [this, aColumn, ascending, aDone](TSorted&& s) {
            // Only the list it sorted: a newer load has already replaced the holder otherwise.
            if (s.Holder != FHolder) {
                // This may be the last reference to the old list, so it too is freed on a worker.
                // The caller's aDone is not called for a sort dropped here.
                DocumenSearchRelease(std::move(s.Holder));
                return;
            }
            // The same pointers in a new order, still owned by FHolder, so dropping the result's
            // own reference frees nothing.
            FRows = std::move(s.Rows);
            FModel->Reload();
            FSortColumn = aColumn;
            FSortAscending = ascending;
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aError) {
            // A failed sort leaves the rows, the sorted column and its direction as they were.
            if (aDone) aDone(false, aError);
        });
}
