/*
 * Turns one entity's documents into grid rows, a coloured balance text and two printed reports.
 * Server calls run in tasks, and a finishing function then puts their results into the fields. On
 * the tab's path, FilterRows picks the rows and FRows holds them as bare pointers, so FList and
 * FClient must live as long as those pointers are in use. On the report path, RunReport reads a
 * fresh set of rows and gives it to CurrentAccountRows or HistoryRows. All three row functions
 * write into the rows they get, so a set of rows serves one pass only.
 */
#include "ViewModel.EntityDocumen.h"

#include "DB.Client.Company.h"
#include "DB.Client.CurAcct.h"
#include "DB.Client.Documen.h"
#include "DB.Client.Session.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Grid.Model.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"
#include "Sys.Math.h"
#include "Sys.VarSettingsVantor.h"


#include <algorithm>

namespace {

// Each value is the position of a field in the TGridField list that TRowsModel passes to
// TGridModel. A field added or moved in one of the two has to be added or moved in the other, or a
// column shows another column's data.
enum TEntityDocumenField { edfSelected, edfDetail, edfSeries, edfDate, edfState, edfPayLimit, edfPending, edfTotal, edfId, edfIsInvoice,
                           edfPayCount, edfNumber };

// The label must hold %1, which takes the currency code: "Total (%1)" becomes "Total (EUR)" when
// the code is EUR. The code is read when the model is built, so the headings keep the currency of
// that moment.
QString EntityDocumenMoneyLabel(const char* aLabel) {
    return QString::fromUtf8(aLabel).arg(TSysVarSettingsVantor::GetInstance().CurrencyCode());
}

// The id breaks ties between equal date-times, so the printed order does not depend on the order
// in which the rows arrived.
bool EntityDocumenByDate(const TDocumentView* a, const TDocumentView* b) {
    if (a->DocumentDate() != b->DocumentDate()) return a->DocumentDate() < b->DocumentDate();
    return a->DocumenId() < b->DocumenId();
}

// Compares whole days and leaves the time out. HistoryRows needs this: two rows of one payment,
// made at 10:00 and 15:00 of a day, end up side by side even if another document is dated 12:00,
// and can then be merged.
bool EntityDocumenByDay(const TDocumentView* a, const TDocumentView* b) {
    const qint64 da = a->DocumentDate().DayIndex(), db = b->DocumentDate().DayIndex();
    if (da != db) return da < db;
    return a->DocumenId() < b->DocumenId();
}

// Amounts are added as whole cents so that long sums do not collect binary fractions. The final
// rounding matters: 19.99 * 100.0 gives a double just below 1999, which plain truncation would
// turn into 1998.
qint64 EntityDocumenCents(double aValue) { return qRound64(TSysMath::SMRoundTo(aValue, -2) * 100.0); }

// The company has to match in any case; the club is tested only when the filter names one.
// AllClubs, the default of TReportFilter, lets the rows of every club of the company through.
bool EntityDocumenInFilter(const TDocumentView* r, const TViewModelEntityDocumen::TReportFilter& f) {
    if (r->CompanyId() != f.CompanyId) return false;
    if (f.ClubId != TViewModelEntityDocumen::AllClubs && r->ClubId() != f.ClubId) return false;
    return true;
}

}  // namespace

// Reads and ticks the rows directly in the view model's FRows, of which it holds a reference and
// no copy. Code that changes FRows must call Reload afterwards, as GetDocumentByEntity and
// ClearDocuments do.
class TViewModelEntityDocumen::TRowsModel : public TGridModel {
public:
    TRowsModel(QList<TDocumentView*>& aRows, QObject* aParent)
        : TGridModel({TGridField(QStringLiteral("IsSelected"), QString(), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
                      TGridField(QStringLiteral("Detail"), QStringLiteral("Nr. Documento"), 190, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Html),
                      TGridField(QStringLiteral("DocSctDesc"), QStringLiteral("Série"), 170),
                      TGridField(QStringLiteral("DocumentDate"), QStringLiteral("Data Doc."), 150, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::DateTime),
                      TGridField(QStringLiteral("StatusDescription"), QStringLiteral("Estado"), 140),
                      TGridField(QStringLiteral("PayLimitDesc"), QStringLiteral("Data Venc."), 153, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Html),
                      TGridField(QStringLiteral("PendingTotal"), EntityDocumenMoneyLabel("Pendente (%1)"), 110,
                                 Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number),
                      TGridField(QStringLiteral("Total"), EntityDocumenMoneyLabel("Total (%1)"), 110, Qt::AlignRight | Qt::AlignVCenter,
                                 TGridFieldKind::Number),
                      TGridField(QStringLiteral("DocumenId"), QString(), 60, Qt::AlignLeft, TGridFieldKind::Integer, false),
                      TGridField(QStringLiteral("IsInvoice"), QString(), 60, Qt::AlignLeft, TGridFieldKind::Text, false),
                      TGridField(QStringLiteral("PayCount"), QString(), 60, Qt::AlignLeft, TGridFieldKind::Integer, false),
                      TGridField(QStringLiteral("DocumentNo"), QString(), 60, Qt::AlignLeft, TGridFieldKind::Text, false)},
                     aParent),
          FRows(aRows) {}
    int RowCount() const override { return int(FRows.size()); }
    // aRow has to lie between 0 and RowCount() - 1, as at() requires. A field number without a
    // case gives an empty QVariant.
    QVariant Value(int aRow, int aField) const override {
        const TDocumentView* r = FRows.at(aRow);
        switch (aField) {
        case edfSelected: return r->IsSelected();
        case edfDetail: {
            const QString link = DetailLink(*r, TSysVarSettingsVantor::GetInstance().GridLinkColor());
            // A receipt stands under the document it settles.
            return r->IsInvoice() ? link : QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&#8627; ") + link;
        }
        case edfSeries: return r->DocSctDesc();
        case edfDate: return r->DocumentDate().ToQDateTime();
        case edfState: return r->StatusDescription();
        // The day is taken at each call, so the number of overdue days moves on when the cell is
        // read again after midnight.
        case edfPayLimit: return PayLimitDesc(*r, TDateTime::Today().Date());
        case edfPending: return r->PendingTotal();
        case edfTotal: return r->Total();
        case edfId: return r->DocumenId();
        case edfIsInvoice: return r->IsInvoice();
        case edfPayCount: return r->PayCount();
        case edfNumber: return r->DocumentNo();
        }
        return {};
    }
    // The tick is stored in the row object itself, which is where Ticked looks for it. It is
    // therefore lost when a load brings new row objects.
    bool SetChecked(int aRow, int aField, bool aChecked) override {
        if (aField != edfSelected) return false;
        FRows.at(aRow)->SetIsSelected(aChecked);
        return true;
    }

private:
    QList<TDocumentView*>& FRows;
};

// FClubId has no initial value in the class, so it must be set here before GetClubId or
// GetClubName is used. The balance text starts at zero without BalanceChanged, since nothing can
// be connected yet.
TViewModelEntityDocumen::TViewModelEntityDocumen(QObject* aParent)
    : TViewModelBase(aParent), FModel(new TRowsModel(FRows, this)) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    FClubId = settings.ClubId();
    FClubName = settings.ClubName();
    FBalanceHtml = BalanceText(0, settings.CurrencyCode());
}

TViewModelEntityDocumen::~TViewModelEntityDocumen() = default;

TGridModel* TViewModelEntityDocumen::Rows() const { return FModel; }

// A cancelled document passes only edsCanceled; even edsAll leaves it out. Pending and paid are
// told apart by PendingTotal being exactly 0, so a negative amount counts as pending. Expired
// needs a day strictly after the limit: with 30.00 open and a limit of 10 March, the row fails on
// 10 March and passes on 11 March.
bool TViewModelEntityDocumen::PassesState(const TDocumentView& aRow, TEntityDocumenStatus aState, const QDate& aToday) {
    const bool cancelled = aRow.StatusId() == int(TDocumentStatus::dsCanceled);
    switch (aState) {
    case TEntityDocumenStatus::edsAll: return !cancelled;
    case TEntityDocumenStatus::edsPending: return aRow.PendingTotal() != 0 && !cancelled;
    case TEntityDocumenStatus::edsPaid: return aRow.PendingTotal() == 0 && !cancelled;
    case TEntityDocumenStatus::edsCanceled: return cancelled;
    case TEntityDocumenStatus::edsExpired: return aRow.PendingTotal() != 0 && aToday > aRow.PayLimit().Date() && !cancelled;
    }
    // Reached only by a value outside the cases above, which then matches no row.
    return false;
}

// The three texts go in with one arg call, so a % sign in the currency is not taken for a place
// marker. The currency is escaped because the result is rich text.
QString TViewModelEntityDocumen::BalanceText(double aBalance, const QString& aCurrency) {
    return QStringLiteral("<font color=\"%1\">Saldo (%2): <b>%3</b></font>")
        .arg(BalanceTextColor(aBalance), aCurrency.toHtmlEscaped(), TFormatSettings::FormatFloat(QStringLiteral("0.00"), aBalance));
}

// Payment rows give an empty text. An invoice that is late, still has an open amount and is not
// cancelled gets the colour and the day count: a limit of 01-03-2024 seen on 11-03-2024 gives
// "01-03-2024 (10 dias)". These are the tests of edsExpired in PassesState; if one changes without
// the other, the highlighted rows are no longer the ones that filter finds.
QString TViewModelEntityDocumen::PayLimitDesc(const TDocumentView& aRow, const QDate& aToday) {
    if (!aRow.IsInvoice()) return QString();
    const QDate limit = aRow.PayLimit().Date();
    const QString text = limit.toString(QStringLiteral("dd-MM-yyyy"));
    if (aToday > limit && aRow.PendingTotal() != 0 && aRow.StatusId() != int(TDocumentStatus::dsCanceled))
        return QStringLiteral("<font color=\"%1\">%2 (%3 dias)</font>").arg(BalanceNegativeColor, text).arg(limit.daysTo(aToday));
    return text;
}

// The link target is the bare document id, the value GetDocumenByDocumenId searches for. Colour
// and number go in with one arg call, so a document number with a % in it stays as it is.
QString TViewModelEntityDocumen::DetailLink(const TDocumentView& aRow, const QString& aLinkColor) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(aRow.DocumenId())
        .arg(aLinkColor.toHtmlEscaped(), aRow.DocumentNo().toHtmlEscaped());
}

// PayCount is only an upper limit. Counting also stops at the end of the list and at the next
// invoice, so a PayCount of 3 followed by two payments and an invoice gives 2. A payment row at
// aIndex, or a PayCount of 0 or less, gives 0.
int TViewModelEntityDocumen::FollowingPayments(const QList<TDocumentView*>& aRows, int aIndex) {
    const TDocumentView* r = aRows.at(aIndex);
    if (!r->IsInvoice() || r->PayCount() <= 0) return 0;
    int n = 0;
    while (n < r->PayCount() && aIndex + 1 + n < aRows.size() && !aRows.at(aIndex + 1 + n)->IsInvoice()) ++n;
    return n;
}

// Relies on each invoice being directly followed by its payments, and keeps that order. Amounts
// set to 0 stay so in the row, which means the same rows cannot be filtered again for another
// state: a zeroed PendingTotal would look paid. GetDocumentByEntity reads them anew for each call.
QList<TDocumentView*> TViewModelEntityDocumen::FilterRows(const QList<TDocumentView*>& aRows, TEntityDocumenStatus aState,
                                                          const QDate& aToday) {
    QList<TDocumentView*> kept;
    kept.reserve(aRows.size());
    const bool cancelledState = aState == TEntityDocumenStatus::edsCanceled;
    for (int i = 0; i < aRows.size(); ++i) {
        TDocumentView* r = aRows.at(i);
        if (r->IsInvoice()) {
            const int follow = FollowingPayments(aRows, i);
            r->SetPayCount(follow);
            if (cancelledState) {
                r->SetTotal(0);
                r->SetPendingTotal(0);
            }
            // A failing invoice takes its payments with it. With the invoice at 0 and follow 2, i
            // becomes 2 and the loop's ++i goes on at 3, the next document. When the invoice
            // passes, its payments are reached by the following turns of the loop.
            if (!PassesState(*r, aState, aToday)) {
                i += follow;
                continue;
            }
            kept << r;
            continue;
        }
        // Payments of kept invoices arrive here, and payments that no invoice's count covers. They
        // are not dropped for their own status; a cancelled one only loses its amounts.
        if (cancelledState || r->StatusId() == int(TDocumentStatus::dsCanceled)) {
            r->SetTotal(0);
            r->SetPendingTotal(0);
        }
        kept << r;
    }
    return kept;
}

// Selects, sorts, applies the state and adds up, in that order. Begin and End are compared as full
// date-times and both are included.
TViewModelEntityDocumen::TCurrentAccount TViewModelEntityDocumen::CurrentAccountRows(const QList<TDocumentView*>& aRows,
                                                                                     TEntityDocumenStatus aState,
                                                                                     const TReportFilter& aFilter,
                                                                                     const QDate& aSessionDate) {
    TCurrentAccount out;
    for (TDocumentView* r : aRows) {
        if (!r->IsInvoice() || !EntityDocumenInFilter(r, aFilter)) continue;
        if (r->DocumentDate() < aFilter.Begin || r->DocumentDate() > aFilter.End) continue;
        out.Rows << r;
    }
    std::stable_sort(out.Rows.begin(), out.Rows.end(), EntityDocumenByDate);
    const bool cancelledState = aState == TEntityDocumenStatus::edsCanceled;
    QList<TDocumentView*> kept;
    for (TDocumentView* r : out.Rows) {
        // The test for edsCanceled looks only at the status, so clearing the amounts first cannot
        // change which rows are kept.
        if (cancelledState) {
            r->SetTotal(0);
            r->SetPendingTotal(0);
        }
        if (PassesState(*r, aState, aSessionDate)) kept << r;
    }
    out.Rows = kept;
    // MultiplierFlag gives each amount its sign. A row of 50.00 with flag 1 and one of 10.00 with
    // flag -1 make 5000 - 1000 = 4000 cents, a Total of 40.00.
    qint64 total = 0, pending = 0;  // in cents
    if (!cancelledState)
        for (const TDocumentView* r : out.Rows) {
            total += r->MultiplierFlag() * EntityDocumenCents(r->Total());
            pending += r->MultiplierFlag() * EntityDocumenCents(r->PendingTotal());
        }
    out.Total = double(total) / 100.0;
    out.Pending = double(pending) / 100.0;
    return out;
}

// Works in three passes over rows sorted by day and id: merge, filter, add up. Merging relies on
// the rows of a payment being neighbours, and the filter relies on the marks the merge leaves.
TViewModelEntityDocumen::THistory TViewModelEntityDocumen::HistoryRows(const QList<TDocumentView*>& aRows, const TReportFilter& aFilter) {
    QList<TDocumentView*> rows = aRows;
    std::stable_sort(rows.begin(), rows.end(), EntityDocumenByDay);
    TDocumentView* current = nullptr;
    // Adds the later rows of a payment to its first one: rows of 20.00, 15.00 and 5.00 leave one
    // row with 40.00. IsSelected marks an absorbed row, so a row ticked beforehand would be left
    // out too. Invoices are passed over and do not end a group. Rows of one payment on different
    // days stay apart if another payment sorts between them.
    for (TDocumentView* r : rows) {
        if (r->IsInvoice()) continue;
        if (current && current->DocumenId() == r->DocumenId()) {
            current->SetTotal(current->Total() + r->Total());
            r->SetIsSelected(true);
        } else {
            current = r;
        }
    }
    THistory out;
    for (TDocumentView* r : rows) {
        if (!EntityDocumenInFilter(r, aFilter)) continue;
        if (r->StatusId() == int(TDocumentStatus::dsCanceled) || r->DocumentDate() > aFilter.End || r->IsSelected()) continue;
        out.Rows << r;
    }
    qint64 running = 0, credit = 0, debit = 0, opening = 0;  // in cents
    QList<TDocumentView*> shown;
    // The sum starts before Begin, so each shown row carries the balance of its moment. With
    // +100.00 before Begin, then -40.00 and +25.00 in the period, Opening is 100.00, the shown
    // rows accumulate to 60.00 and 85.00, Credit is 40.00, Debit 25.00 and Accumulated 85.00.
    for (TDocumentView* r : out.Rows) {
        const qint64 amount = EntityDocumenCents(r->Total());
        running += r->MultiplierFlag() * amount;
        r->SetAccumulated(double(running) / 100.0);
        if (r->DocumentDate() >= aFilter.Begin) {
            if (r->MultiplierFlag() == -1) credit += amount;
            else if (r->MultiplierFlag() == 1) debit += amount;
            shown << r;
        } else {
            opening += r->MultiplierFlag() * amount;
        }
    }
    out.Rows = shown;
    out.Opening = double(opening) / 100.0;
    out.Credit = double(credit) / 100.0;
    out.Debit = double(debit) / 100.0;
    out.Accumulated = double(running) / 100.0;
    return out;
}

// Only stores the choice; the reports take their club from TReportArgs.
void TViewModelEntityDocumen::SetClub(qint32 aId, const QString& aName) {
    FClubId = aId;
    FClubName = aName;
}

// Copies id, kind and number out of the rows, so the result stays usable after a load has replaced
// them.
QList<TViewModelEntityDocumen::TTicked> TViewModelEntityDocumen::Ticked() const {
    QList<TTicked> out;
    for (const TDocumentView* r : FRows)
        if (r->IsSelected()) out << TTicked{r->DocumenId(), r->IsInvoice(), r->DocumentNo()};
    return out;
}

void TViewModelEntityDocumen::SetAllTicked(bool aTicked) { FModel->SetAllChecked(edfSelected, aTicked); }

// Both fields are set before the signal, so a slot that reads Balance and BalanceHtml gets
// matching values.
void TViewModelEntityDocumen::SetBalance(double aBalance) {
    FBalance = aBalance;
    FBalanceHtml = BalanceText(aBalance, TSysVarSettingsVantor::GetInstance().CurrencyCode());
    emit BalanceChanged();
}

// The task works on a local TLoad, and the fields change only in the finishing function. When the
// task fails, rows and balance stay as they were and aDone gets the error text.
void TViewModelEntityDocumen::GetDocumentByEntity(qint32 aEntityId, TEntityDocumenStatus aState, TDone aDone) {
    struct TLoad {
        double Balance = 0;
        std::shared_ptr<TDBClientDocumen> Client;  // owns the decoded rows
        std::shared_ptr<TDBList<TDocumentView>> List;
        QList<TDocumentView*> Rows;
    };
    Tasks().Run(
        QStringLiteral("load"),
        [aEntityId, aState] {
            TLoad r;
            TDBClientCurAcct account;
            r.Balance = account.GetEntityBalance(aEntityId);
            r.Client = std::make_shared<TDBClientDocumen>();
            r.List = std::shared_ptr<TDBList<TDocumentView>>(r.Client->GetDocumentByEntity(aEntityId).release());
            QList<TDocumentView*> all;
            if (r.List)
                for (TDocumentView* v : *r.List) all << v;
            r.Rows = FilterRows(all, aState, TDateTime::Today().Date());
            return r;
        },
        [this, aDone](TLoad&& r) {
            // FRows and the grid have to let go of the old rows before FList and FClient release
            // them. In the other order the grid would hold pointers to freed rows for a moment.
            FRows = std::move(r.Rows);
            FModel->Reload();
            FList = std::move(r.List);
            FClient = std::move(r.Client);
            SetBalance(r.Balance);
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

// Cancels first, so that a load under way does not bring its rows back after the clearing. The
// pointers then go before the objects that own them.
void TViewModelEntityDocumen::ClearDocuments() {
    Tasks().Cancel(QStringLiteral("load"));
    FRows.clear();
    FModel->Reload();
    FList.reset();
    FClient.reset();
    SetBalance(0);
}

// On failure aDone gets 0 as the balance, while FBalance keeps its last value.
void TViewModelEntityDocumen::GetBalanceByEntity(qint32 aEntityId, std::function<void(bool, double, const QString&)> aDone) {
    Tasks().Run(
        QStringLiteral("balance"),
        [aEntityId] {
            TDBClientCurAcct account;
            return account.GetEntityBalance(aEntityId);
        },
        [this, aDone](double&& aBalance) {
            SetBalance(aBalance);
            if (aDone) aDone(true, aBalance, QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, 0, aError);
        });
}

// Only FRows is searched, so a document left out by the current state is not found. The stub is
// handed to GarbageCollector(), so the caller does not delete it.
TDBObject* TViewModelEntityDocumen::GetDocumenByDocumenId(qint32 aDocumentId, qint32& aClubId) {
    aClubId = 0;
    for (const TDocumentView* r : FRows) {
        if (r->DocumenId() != aDocumentId) continue;
        aClubId = r->ClubId();
        if (r->IsInvoice()) {
            auto v = std::make_unique<TInvoiceView>();
            v->SetId(aDocumentId);
            return GarbageCollector().Add(std::move(v));
        }
        auto v = std::make_unique<TPaymentView>();
        v->SetId(aDocumentId);
        return GarbageCollector().Add(std::move(v));
    }
    return nullptr;
}

void TViewModelEntityDocumen::GetEntityDocumen(const TReportArgs& aArgs, TPreview aPreview, TDone aDone) {
    RunReport(aArgs, false, std::move(aPreview), std::move(aDone));
}

void TViewModelEntityDocumen::GetEntityDocumenHistory(const TReportArgs& aArgs, TPreview aPreview, TDone aDone) {
    RunReport(aArgs, true, std::move(aPreview), std::move(aDone));
}

// Serves both reports; aHistory picks the task name, the row function and the server call.
// Currency and user are read before the task starts and travel into it as copies.
void TViewModelEntityDocumen::RunReport(const TReportArgs& aArgs, bool aHistory, TPreview aPreview, TDone aDone) {
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    const QString user = TSysConnection::GetInstance().Name();
    Tasks().Run(
        aHistory ? QStringLiteral("history") : QStringLiteral("account"),
        [aArgs, aHistory, currency, user]() -> std::shared_ptr<TPrintedFile> {
            try {
                TDBClientSession session;
                // The session's time is printed as the extract time, and its date decides which
                // documents are expired, where the grid uses TDateTime::Today.
                const TDateTime extract = session.GetSessionDateTime();
                TDBClientCompany companies;
                const TCompany* company = companies.Get(aArgs.Filter.CompanyId, true, false);
                TDBClientDocumen documents;
                std::unique_ptr<TDBList<TDocumentView>> list = documents.GetDocumentByEntityForPrint(aArgs.EntityId);
                QList<TDocumentView*> all;
                if (list)
                    for (TDocumentView* v : *list) all << v;
                // Declared after list, so it is destroyed before the list its rows come from.
                TDBList<TDocumentView> sent;
                const TReportResponse* answer = nullptr;
                if (aHistory) {
                    const THistory h = HistoryRows(all, aArgs.Filter);
                    for (TDocumentView* v : h.Rows) sent.Add(v);
                    answer = documents.GetEntityDocumenHistory(sent, company, aArgs.ClubName, aArgs.Filter.Begin, aArgs.Filter.End,
                                                               aArgs.EntityName, aArgs.CustomCod, aArgs.TaxPayNumber, h.Opening, h.Credit,
                                                               h.Debit, h.Accumulated, user, extract, currency);
                } else {
                    const TCurrentAccount a = CurrentAccountRows(all, aArgs.State, aArgs.Filter, extract.Date());
                    for (TDocumentView* v : a.Rows) sent.Add(v);
                    answer = documents.GetEntityDocumen(sent, company, aArgs.ClubName, aArgs.Title, aArgs.Filter.Begin, aArgs.Filter.End,
                                                        aArgs.EntityName, aArgs.CustomCod, aArgs.TaxPayNumber, a.Total, a.Pending, user,
                                                        extract, currency);
                }
                if (!answer || !answer->Success()) throw ESysError(PrintError);
                // An empty file is not an error: the null result makes the finishing function skip
                // the preview and still report success.
                if (answer->ReportFile().isEmpty()) return nullptr;
                std::shared_ptr<TPrintedFile> file = TPrintedFile::FromBytes(answer->ReportFile());
                if (!file) throw ESysError(PrintError);
                return file;
            } catch (const std::exception&) {
                // Replaces whatever went wrong with the one text meant for the user; the original
                // message is not passed on.
                throw ESysError(PrintError);
            }
        },
        [aPreview, aDone](std::shared_ptr<TPrintedFile>&& aFile) {
            if (aFile && aPreview) aPreview(std::move(aFile));
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}
