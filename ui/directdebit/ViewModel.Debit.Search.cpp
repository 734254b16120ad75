/*
 * Loads collection runs in a background job, keeps the rows in a grid model and sorts them by the
 * clicked column. TLoaded owns the runs, while the model and the sort handle only raw pointers to
 * them, so the model must be given other rows before a loaded set is released.
 * GetDebitBetweenDates ends by calling SortByColumn, which puts a new load in the order the user
 * last chose. The sort column and direction live in the view model and outlast each load.
 */
#include "ViewModel.Debit.Search.h"

#include "DB.Client.Debit.h"
#include "DB.Client.DirectDebit.h"
#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"

#include <algorithm>

namespace {

// The values are positions in the list DebitListFields returns, and Value switches on them. Moving
// or inserting a field means changing both in step, or cells show another column's data.
enum TDebitListField { dlIdLink, dlCollection, dlDescription, dlPeriod, dlAccount, dlControlSum, dlStatus };

// SortByColumn recognises its columns by these same field names, so a field renamed here loses its
// order unless the name changes there too.
QList<TGridField> DebitListFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    // Built apart from the others because its Format has to be set after construction.
    TGridField sum(QStringLiteral("ControlSum"), QStringLiteral("Total (%1)").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode()), 100,
                   Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number);
    sum.Format = TSysVarSettingsVantor::GetInstance().PrinterRound();
    return {TGridField(QStringLiteral("IdLink"), QStringLiteral("ID"), 120, left, TGridFieldKind::Html),
            TGridField(QStringLiteral("RequestedCollectionDesc"), QStringLiteral("Cobrança"), 140),
            TGridField(QStringLiteral("Description"), QStringLiteral("Descrição"), 240),
            TGridField(QStringLiteral("PeriodDesc"), QStringLiteral("Período (quotas com início entre)"), 220),
            TGridField(QStringLiteral("AccBankID.Description"), QStringLiteral("Conta"), 190),
            sum,
            TGridField(QStringLiteral("DebitStatus"), QStringLiteral("Estado"), 240, left, TGridFieldKind::Html)};
}

QString DebitListDay(TDateTime aValue) { return aValue.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

// The link colour is read once, here; a later change of the setting does not reach an existing
// model.
TDebitListModel::TDebitListModel(QObject* aParent)
    : TGridModel(DebitListFields(), aParent), FLinkColor(TSysVarSettingsVantor::GetInstance().GridLinkColor()) {}

// Takes over the vector but not the runs it points to, so they must stay alive until the next
// SetRows.
void TDebitListModel::SetRows(std::vector<TDebit*> aRows) {
    FRows = std::move(aRows);
    Reload();
}

// Gives null outside the range, which Value turns into an empty cell.
TDebit* TDebitListModel::Row(int aRow) const { return aRow >= 0 && aRow < int(FRows.size()) ? FRows[std::size_t(aRow)] : nullptr; }

QVariant TDebitListModel::Value(int aRow, int aField) const {
    const TDebit* d = Row(aRow);
    if (!d) return {};
    switch (aField) {
    // Both %1 take the id, so run 42 links to "42" and reads SEPA42.
    case dlIdLink: return QStringLiteral("<a href=\"%1\"><font color=\"%2\">SEPA%1</font></a>").arg(d->Id()).arg(FLinkColor);
    case dlCollection: return d->RequestedCollection().IsZero() ? QStringLiteral("...") : DebitListDay(d->RequestedCollection());
    case dlDescription: return d->Description().ValueOrDefault();
    case dlPeriod: return QStringLiteral("%1 a %2").arg(DebitListDay(d->StartPeriod()), DebitListDay(d->EndPeriod()));
    case dlAccount: return d->AccBankId() ? d->AccBankId()->Description() : QString();
    case dlControlSum: return d->ControlSum();
    case dlStatus:
        return QStringLiteral("<IMG src=\"%1\"><z>%2</z>")
            .arg(TViewModelDebitSearch::StateImage(int(d->DebitStateId())), TEnumTranslator::Translate(static_cast<TDebitState>(d->DebitStateId())));
    default: return {};
    }
}

// Members are destroyed in reverse order, so the list goes before the client that fetched it.
struct TViewModelDebitSearch::TLoaded {
    std::unique_ptr<TDBClientDebit> Client;
    std::unique_ptr<TDBList<TDebit>> List;
};

TViewModelDebitSearch::TViewModelDebitSearch(QObject* aParent)
    : TViewModelBase(aParent), FModel(new TDebitListModel(this)), FAccountFilter(kAll, QStringLiteral("Todas")) {}

// The model is a child object and is deleted only after FLoaded has gone. Emptying it first keeps
// it from holding pointers to freed runs.
TViewModelDebitSearch::~TViewModelDebitSearch() { FModel->SetRows({}); }

QString TViewModelDebitSearch::CountText(int aCount) { return QStringLiteral("%1 Processamentos DD").arg(aCount); }
QString TViewModelDebitSearch::WaitText() { return QStringLiteral("Débito em processamento. Por favor aguarde"); }

// The states without a case of their own share the dtsPrepare image.
QString TViewModelDebitSearch::StateImage(int aDebitStateId) {
    switch (static_cast<TDebitState>(aDebitStateId)) {
    case TDebitState::dtsWaitingReturn: return QStringLiteral("dtsWaitingReturn");
    case TDebitState::dtsWaitingInvoice: return QStringLiteral("dtsWaitingInvoice");
    case TDebitState::dtsDone: return QStringLiteral("dtsDone");
    case TDebitState::dtsCanceled: return QStringLiteral("dtsCanceled");
    case TDebitState::dtsDoneWithUnlocked: return QStringLiteral("dtsDoneWithUnlocked");
    default: return QStringLiteral("dtsPrepare");
    }
}

void TViewModelDebitSearch::GetDebitBetweenDates(qint32 aCompanyId, qint32 aAccBankId, const QDateTime& aStartDate, const QDateTime& aEndDate,
                                                 bool aIncludCanceled, std::function<void()> aDone, TFailed aFailed) {
    const TDateTime start = TDateTime::FromQDateTime(aStartDate), end = TDateTime::FromQDateTime(aEndDate);
    // The job captures plain values and not the view model, so it touches no shared state. Its
    // result comes back in a shared_ptr that the second function stores.
    Tasks().Run(
        QStringLiteral("load"),
        [aCompanyId, aAccBankId, start, end] {
            auto l = std::make_shared<TLoaded>();
            l->Client = std::make_unique<TDBClientDebit>();
            l->List = l->Client->GetAllByCompany(aCompanyId, aAccBankId, start, end);
            return l;
        },
        [this, aIncludCanceled, aDone](std::shared_ptr<TLoaded> aLoaded) {
            // Cancelled runs are dropped from the rows only; TLoaded still owns them. A null list
            // leaves the grid empty.
            std::vector<TDebit*> rows;
            if (aLoaded->List)
                for (TDebit* d : *aLoaded->List)
                    if (aIncludCanceled || d->DebitStateId() != qint64(TDebitState::dtsCanceled)) rows.push_back(d);
            FModel->SetRows(std::move(rows));
            // The rows of the previous load go only now that nothing shows them.
            FLoaded = aLoaded;
            // Passing true reapplies the remembered column and direction; false would count as a
            // click and flip the order at each load.
            SortByColumn(FSortColumn, true);
            if (aDone) aDone();
        },
        aFailed);
}

// Picks a three-way comparison for the column, sorts a copy of the row pointers ascending, then
// reverses it if needed. The runs themselves do not move in memory.
bool TViewModelDebitSearch::SortByColumn(const QString& aColumn, bool aAfterLoadData) {
    using D = const TDebit*;
    std::function<int(D, D)> first;
    const auto cmp = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
    // Compares by character code, not by language rules: "Zebra" comes before "abril".
    const auto text = [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive); };
    if (aColumn == QLatin1String("IdLink")) first = [cmp](D a, D b) { return cmp(a->Id(), b->Id()); };
    else if (aColumn == QLatin1String("Description"))
        first = [text](D a, D b) { return text(a->Description().ValueOrDefault(), b->Description().ValueOrDefault()); };
    else if (aColumn == QLatin1String("RequestedCollectionDesc"))
        first = [cmp](D a, D b) { return cmp(a->RequestedCollection(), b->RequestedCollection()); };
    else if (aColumn == QLatin1String("PeriodDesc")) first = [cmp](D a, D b) { return cmp(a->StartPeriod(), b->StartPeriod()); };
    else if (aColumn == QLatin1String("DebitStatus"))
        first = [text](D a, D b) {
            return text(TEnumTranslator::Translate(static_cast<TDebitState>(a->DebitStateId())),
                        TEnumTranslator::Translate(static_cast<TDebitState>(b->DebitStateId())));
        };
    else if (aColumn == QLatin1String("AccBankID.Description"))
        first = [text](D a, D b) {
            return text(a->AccBankId() ? a->AccBankId()->Description() : QString(), b->AccBankId() ? b->AccBankId()->Description() : QString());
        };
    else if (aColumn == QLatin1String("ControlSum")) first = [cmp](D a, D b) { return cmp(a->ControlSum(), b->ControlSum()); };
    // The remembered column stays as it was, so an unsortable column does not disturb the next
    // load's order.
    if (!first) {
        if (!aAfterLoadData) FModel->Reload();
        return false;
    }
    const bool byId = aColumn == QLatin1String("IdLink");
    std::vector<TDebit*> rows = FModel->Rows();
    std::stable_sort(rows.begin(), rows.end(), [&](D a, D b) {
        // The period sorts by its start date, not its text, which begins with the day: 02-01-2025
        // would otherwise follow 01-12-2025. Runs with the same start fall to the id, whatever
        // their end.
        const int c = first(a, b);
        if (c != 0) return c < 0;
        // Ties: the id, and for the id column the description.
        return byId ? text(a->Description().ValueOrDefault(), b->Description().ValueOrDefault()) < 0 : a->Id() < b->Id();
    });
    // Clicking Description, then Description again, gives ascending, then descending; a click on
    // another column starts ascending again.
    if (!aAfterLoadData) {
        if (aColumn != FSortColumn) {
            FSortColumn = aColumn;
            FSortAscending = true;
        } else {
            FSortAscending = !FSortAscending;
        }
    }
    // Reversing also turns the ties round: runs 3 and 5 of one account show as 3, 5 ascending and
    // 5, 3 descending.
    if (!FSortAscending) std::reverse(rows.begin(), rows.end());
    FModel->SetRows(std::move(rows));
    return true;
}

// The collector owns the run and the caller gets a bare pointer it must not delete.
TDebit* TViewModelDebitSearch::CreateNewDebit() {
    auto* d = GarbageCollector().Add(std::make_unique<TDebit>());
    d->SetId(0);
    return d;
}

// The client lives only inside the job. Unlike the load's callback, aDone is called without a
// check and must hold a function.
void TViewModelDebitSearch::IsDirectDebitRunning(const QString& aChannel, std::function<void(bool)> aDone, TFailed aFailed) {
    Tasks().Run(
        aChannel, [] { return TDBClientDirectDebit().IsDirectDebitRunning(); }, [aDone](bool aRunning) { aDone(aRunning); }, aFailed);
}

void TViewModelDebitSearch::SetAccBank(const TAccBank* aAccBank) {
    // Null leaves the filter unchanged; it does not go back to kAll.
    if (!aAccBank) return;
    FAccountFilter.SetId(int(aAccBank->Id()));
    FAccountFilter.SetDescription(aAccBank->Description());
}
