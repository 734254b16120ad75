/*
 * Holds one online payment request and shows its items in a grid. Get reads the request on a
 * worker, and both its outcomes end in SetMBPay, which swaps the request, the item pointers and
 * the owning client, then emits MBPayChanged. An empty request made in the constructor stands in
 * when there is none, so MBPay() does not return null. The static methods turn a request or an
 * item into display text.
 */
#include "ViewModel.MBPayDetail.h"

#include "DB.Client.MBPay.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "Sys.VarSettingsVantor.h"

namespace {
// The order must match the TGridField list in TItemsModel, as Value picks the column by this
// number.
enum TMBPayItemField { mifCode, mifDescription, mifPeriod, mifDebit };

QString MBPayDetailStamp(const TDateTime& aValue) { return aValue.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm")); }

QString MBPayDetailDay(const TNullable<TDateTime>& aValue) {
    return aValue.HasValue() ? aValue.Value().Date().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}
}  // namespace

class TViewModelMBPayDetail::TItemsModel : public TGridModel {
public:
    TItemsModel(const QList<TMBPayIt*>& aRows, QObject* aParent)
        : TGridModel({TGridField(QStringLiteral("ProductId.ProductCode"), QString::fromUtf8("Código"), 100),
                      TGridField(QStringLiteral("ProductId.Description"), QString::fromUtf8("Designação"), 214),
                      TGridField(QStringLiteral("Period"), QString::fromUtf8("Período"), 200),
                      TGridField(QStringLiteral("Debit"), QStringLiteral("Valor (%1)").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode()),
                                 120, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number)},
                     aParent),
          FRows(aRows) {}
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override {
        const TMBPayIt* i = FRows.at(aRow);
        switch (aField) {
        case mifCode: return i->ProductId() ? i->ProductId()->ProductCode() : QString();
        case mifDescription: return i->ProductId() ? i->ProductId()->Description() : QString();
        case mifPeriod: return Period(*i);
        case mifDebit: return i->Debit();
        }
        return {};
    }

private:
    // Refers to the view model's FItems, so SetMBPay has to call Reload after changing it.
    const QList<TMBPayIt*>& FRows;
};

// FEmpty is declared before FMBPay and FItems before FModel; these initialisers rely on that
// order.
TViewModelMBPayDetail::TViewModelMBPayDetail(QObject* aParent)
    : TViewModelBase(aParent), FEmpty(std::make_unique<TMBPay>()), FMBPay(FEmpty.get()), FModel(new TItemsModel(FItems, this)) {}

TViewModelMBPayDetail::~TViewModelMBPayDetail() = default;

TGridModel* TViewModelMBPayDetail::Items() const { return FModel; }

// The description goes in last, so a "%1" inside it is left as it is.
QString TViewModelMBPayDetail::Title(const TMBPay& aPay) { return QStringLiteral("MBP%1 - %2").arg(aPay.Id()).arg(aPay.Description()); }

// Puts the customer code before the name and the prospect number after it. The code comes from the
// entity itself if it is a customer; for a prospect it comes from the invoice's customer, if there
// is one. With code C12, name N and prospect id 7 the text is "C12 N (PRS7)"; without an invoice
// it is "N (PRS7)".
QString TViewModelMBPayDetail::InfoEntity(const TMBPay& aPay) {
    const TEntity* e = aPay.EntityId();
    if (!e) return QString();
    QString code;
    const bool prospect = dynamic_cast<const TProspec*>(e) != nullptr;
    if (const auto* c = dynamic_cast<const TCustom*>(e)) code = c->CustomCod();
    else if (prospect && aPay.InvoiceId())
        if (const auto* c = dynamic_cast<const TCustom*>(aPay.InvoiceId()->EntityId())) code = c->CustomCod();
    QString text = code.isEmpty() ? e->Name() : code + QLatin1Char(' ') + e->Name();
    if (prospect) text += QStringLiteral(" (PRS%1)").arg(e->Id());
    return text;
}

QString TViewModelMBPayDetail::InvoiceNo(const TMBPay& aPay) { return aPay.InvoiceId() ? aPay.InvoiceId()->DocumentNo() : QString(); }

QString TViewModelMBPayDetail::ExpiredDateDesc(const TMBPay& aPay) {
    return QStringLiteral("Pagamento expira a: %1").arg(MBPayDetailStamp(aPay.ExpiredDate()));
}

QString TViewModelMBPayDetail::RequestTimestampDesc(const TMBPay& aPay) {
    return QStringLiteral("Registado a: %1").arg(MBPayDetailStamp(aPay.RequestTimestamp()));
}

QString TViewModelMBPayDetail::MBPayStatus(const TMBPay& aPay) {
    const int s = aPay.MBPayStatusId();
    // The number is checked before the cast to the enum; outside 0 to 4 the text is empty.
    return s >= 0 && s <= 4 ? TEnumTranslator::Translate(TMBPayStatus(s)) : QString();
}

QString TViewModelMBPayDetail::Period(const TMBPayIt& aItem) {
    // A missing date leaves its side empty, and the " a " between them stays.
    return QStringLiteral("%1 a %2").arg(MBPayDetailDay(aItem.BeginDate()), MBPayDetailDay(aItem.EndDate()));
}

// aPay must come from aClient, which is kept so that the request and its items stay valid. The old
// client is replaced after FItems and FMBPay have moved off its records and the grid has been
// reloaded; releasing it earlier would leave them pointing at freed data. The signal comes last,
// when the new state is complete.
void TViewModelMBPayDetail::SetMBPay(std::unique_ptr<TDBClientMBPay> aClient, TMBPay* aPay) {
    FItems.clear();
    if (aPay)
        for (TMBPayIt* i : aPay->MBPayItList()) FItems << i;
    FMBPay = aPay ? aPay : FEmpty.get();
    FModel->Reload();
    FClient = std::move(aClient);
    emit MBPayChanged();
}

void TViewModelMBPayDetail::Get(qint32 aId, std::function<void(bool, const QString&)> aDone) {
    struct TLoad {
        std::unique_ptr<TDBClientMBPay> Client;
        TMBPay* Pay = nullptr;
    };
    Tasks().Run(
        QStringLiteral("load"),
        [aId] {
            TLoad r;
            r.Client = std::make_unique<TDBClientMBPay>();
            r.Pay = r.Client->Get(aId, true, true);
            return r;
        },
        [this, aDone](TLoad&& r) {
            // A null record from the client also takes this path: the empty request is shown and
            // aDone gets true.
            SetMBPay(std::move(r.Client), r.Pay);
            if (aDone) aDone(true, QString());
        },
        [this, aDone](const QString& aError) {
            SetMBPay(nullptr, nullptr);
            if (aDone) aDone(false, aError);
        });
}
