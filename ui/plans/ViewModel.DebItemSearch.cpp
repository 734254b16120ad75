/*
 * Loads a customer's direct-debit items for a period and shows them through a grid model.
 * GetAllDebItem reads on a worker, then hands the client and its list to the view model and fills
 * FRows with pointers into that list. The grid model keeps a reference to FRows and works out cell
 * values on demand, so a change to FRows has to be followed by Reload. The static text methods
 * serve both the grid and outside callers.
 */
#include "ViewModel.DebItemSearch.h"

#include "DB.Client.DebItem.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "Sys.VarSettingsVantor.h"

namespace {
// Column numbers used by Value; their order must match the TGridField list in TRowsModel. The last
// three carry the raw collection id, date and state id behind the texts of the first, second and
// fifth columns.
enum TDebItemField { difCode, difCollection, difIBAN, difMandate, difState, difReturn, difReturnText, difAmount, difDebitId,
                     difRequested, difStateId };
}  // namespace

class TViewModelDebItemSearch::TRowsModel : public TGridModel {
public:
    // The currency code goes into the amount title once, when the model is built.
    TRowsModel(const QList<TDebItem*>& aRows, QObject* aParent)
        : TGridModel({TGridField(QStringLiteral("DebitIdDesc"), QString::fromUtf8("Código"), 80),
                      TGridField(QStringLiteral("DebitId.RequestedCollectionDesc"), QString::fromUtf8("Cobrança"), 90),
                      TGridField(QStringLiteral("IBAN"), QStringLiteral("IBAN"), 230),
                      TGridField(QStringLiteral("MandateIdentification"), QString::fromUtf8("Nº ADD"), 120),
                      TGridField(QStringLiteral("ItemStateIdDesc"), QStringLiteral("Estado"), 160),
                      TGridField(QStringLiteral("DebRetId.ReturnCode"), QStringLiteral("Retorno"), 80),
                      TGridField(QStringLiteral("DebRetId.Description"), QString::fromUtf8("Descrição"), 340),
                      TGridField(QStringLiteral("InstructedAmount"),
                                 QStringLiteral("Valor (%1)").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode()), 120,
                                 Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number),
                      TGridField(QStringLiteral("DebitId.Id"), QString(), 60, Qt::AlignLeft, TGridFieldKind::Integer, false),
                      TGridField(QStringLiteral("DebitId.RequestedCollection"), QString(), 60, Qt::AlignLeft, TGridFieldKind::Date, false),
                      TGridField(QStringLiteral("ItemStateId"), QString(), 60, Qt::AlignLeft, TGridFieldKind::Integer, false)},
                     aParent),
          FRows(aRows) {}
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override {
        const TDebItem* i = FRows.at(aRow);
        // Both links may be null: an item without a return shows empty return columns, and one
        // without a collection gives id 0 and no date.
        const TDebit* d = i->DebitId();
        const TDebRet* r = i->DebRetId();
        switch (aField) {
        case difCode: return DebitIdDesc(*i);
        case difCollection: return RequestedCollectionDesc(*i);
        case difIBAN: return i->IBAN();
        case difMandate: return i->MandateIdentification();
        case difState: return ItemStateIdDesc(*i);
        case difReturn: return r ? r->ReturnCode() : QString();
        case difReturnText: return r ? QString::fromUtf8(r->Description()) : QString();
        case difAmount: return i->InstructedAmount();
        case difDebitId: return d ? qint64(d->Id()) : 0;
        case difRequested: return d ? QVariant(d->RequestedCollection().ToQDateTime()) : QVariant();
        case difStateId: return qint64(i->ItemStateId());
        }
        return {};
    }

private:
    // A reference to the view model's own list, not a copy; the model sees its changes without
    // being handed a new list.
    const QList<TDebItem*>& FRows;
};

TViewModelDebItemSearch::TViewModelDebItemSearch(QObject* aParent) : TViewModelBase(aParent), FModel(new TRowsModel(FRows, this)) {}

TViewModelDebItemSearch::~TViewModelDebItemSearch() = default;

TGridModel* TViewModelDebItemSearch::Rows() const { return FModel; }

// Collection 42 reads "SEPA42"; an item without a collection reads "SEPA0".
QString TViewModelDebItemSearch::DebitIdDesc(const TDebItem& aItem) {
    return QStringLiteral("SEPA%1").arg(aItem.DebitId() ? qint64(aItem.DebitId()->Id()) : 0);
}

QString TViewModelDebItemSearch::RequestedCollectionDesc(const TDebItem& aItem) {
    const TDebit* d = aItem.DebitId();
    if (!d || d->RequestedCollection().IsZero()) return QStringLiteral("...");
    return d->RequestedCollection().Date().toString(QStringLiteral("dd-MM-yyyy"));
}

// A cancelled collection overrides the item's own state. Otherwise the state number is checked
// before the cast to the enum: below 0 or above isRejectedTransaction gives an empty text, so a
// state added after that one needs this bound moved.
QString TViewModelDebItemSearch::ItemStateIdDesc(const TDebItem& aItem) {
    const TDebit* d = aItem.DebitId();
    if (d && d->DebitStateId() == qint64(TDebitState::dtsCanceled)) return TEnumTranslator::Translate(TDebitState::dtsCanceled);
    const qint64 state = aItem.ItemStateId();
    if (state < 0 || state > qint64(TItemState::isRejectedTransaction)) return QString();
    return TEnumTranslator::Translate(TItemState(state));
}

void TViewModelDebItemSearch::GetAllDebItem(TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityId,
                                            std::function<void(bool, const QString&)> aDone) {
    // Members are destroyed in reverse order, so the list goes before the client it was read with.
    struct TLoad {
        std::unique_ptr<TDBClientDebItem> Client;
        std::unique_ptr<TDBList<TDebItem>> List;
    };
    FEntityId = aEntityId;
    // The pointers in FRows lead into FList, so they are dropped and the grid reloaded before the
    // list is freed, and the list before its client. As this is done before the task starts, the
    // failure callback has nothing left to clear.
    FRows.clear();
    FModel->Reload();
    FList.reset();
    FClient.reset();
    Tasks().Run(
        QStringLiteral("load"),
        [aStartDate, aEndDate, aEntityId] {
            TLoad r;
            r.Client = std::make_unique<TDBClientDebItem>();
            r.List = r.Client->GetBetween(aEntityId, aStartDate, aEndDate);
            return r;
        },
        [this, aDone](TLoad&& r) {
            FClient = std::move(r.Client);
            FList = std::move(r.List);
            FRows.clear();
            // A null list counts as a success with no rows.
            if (FList)
                for (TDebItem* i : *FList) FRows << i;
            FModel->Reload();
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}
