/*
 * Lists online payment requests for a period and prepares the records that are opened from a row.
 * GetAll reads on a worker and then hands over the client, its list and the row pointers; the grid
 * model reads the rows by reference and builds its cells on demand, several of them as HTML links.
 * The Get...ForOpen methods turn a row number into a new object that carries just an id. Those
 * objects belong to the garbage collector, so they do not depend on the loaded list and the caller
 * must not delete them.
 */
#include "ViewModel.MBPaySearch.h"

#include "DB.Client.MBPay.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// Value picks the column by this number, so the order must match the TGridField list in
// TRowsModel.
enum TMBPayField { mpfId, mpfDescription, mpfDate, mpfClub, mpfCode, mpfName, mpfProspect, mpfInvoice, mpfAmount, mpfState };

// Builds a coloured link whose target is the bare id, with no hint of the record's type; the
// column has to tell that. Colour and text are escaped because the cell is read as HTML: "A & B"
// would otherwise be taken as markup. They are filled in by one call, so a "%" sequence in the
// first is not replaced by the second.
QString MBPayAnchor(qint64 aId, const QString& aColor, const QString& aText) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>").arg(aId).arg(aColor.toHtmlEscaped(), aText.toHtmlEscaped());
}

QString MBPayColor() { return TSysVarSettingsVantor::GetInstance().GridLinkColor(); }

// Gives null for a null entity as well as for one that is not a customer, so callers need a single
// check.
const TCustom* MBPayCustomer(const TEntity* aEntity) { return dynamic_cast<const TCustom*>(aEntity); }

}  // namespace

class TViewModelMBPaySearch::TRowsModel : public TGridModel {
public:
    TRowsModel(const QList<TMBPay*>& aRows, QObject* aParent)
        : TGridModel({TGridField(QStringLiteral("IdLink"), QStringLiteral("ID"), 91, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html),
                      TGridField(QStringLiteral("Description"), QString::fromUtf8("Descrição"), 112),
                      TGridField(QStringLiteral("RequestTimestamp"), QStringLiteral("Data"), 127),
                      TGridField(QStringLiteral("EntityId.ClubId.Name"), QStringLiteral("Clube"), 127),
                      TGridField(QStringLiteral("InvoiceIdEntiyIdLink"), QString::fromUtf8("Código"), 109, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Html),
                      TGridField(QStringLiteral("EntityId.Name"), QStringLiteral("Nome"), 200),
                      TGridField(QStringLiteral("EntityIdLink"), QStringLiteral("ID Prospect"), 109, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Html),
                      TGridField(QStringLiteral("InvoiceIdLink"), QStringLiteral("Fatura"), 146, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Html),
                      TGridField(QStringLiteral("Amount"), QStringLiteral("Valor (%1)").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode()),
                                 120, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number),
                      TGridField(QStringLiteral("MBPayStatusTag"), QStringLiteral("Estado"), 155, Qt::AlignCenter, TGridFieldKind::Html)},
                     aParent),
          FRows(aRows) {}
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override {
        // There is no range check here: aRow must lie between 0 and RowCount() - 1.
        const TMBPay* p = FRows.at(aRow);
        // Read from the settings on each call, so a changed link colour shows when the cells are
        // next asked for.
        const QString color = MBPayColor();
        switch (aField) {
        case mpfId: return IdLink(*p, color);
        case mpfDescription: return p->Description();
        case mpfDate: return p->RequestTimestamp().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
        // Entity and club may both be missing; either gap gives an empty cell.
        case mpfClub: return p->EntityId() && p->EntityId()->ClubId() ? p->EntityId()->ClubId()->Name() : QString();
        case mpfCode: return InvoiceIdEntiyIdLink(*p, color);
        case mpfName: return p->EntityId() ? p->EntityId()->Name() : QString();
        case mpfProspect: return EntityIdLink(*p, color);
        case mpfInvoice: return InvoiceIdLink(*p, color);
        case mpfAmount: return p->Amount();
        case mpfState: return MBPayStatusTag(p->MBPayStatusId());
        }
        return {};
    }

private:
    const QList<TMBPay*>& FRows;
};

TViewModelMBPaySearch::TViewModelMBPaySearch(QObject* aParent) : TViewModelBase(aParent), FModel(new TRowsModel(FRows, this)) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // The starting filter is the club from the settings, with status and type open to all.
    FClub = {settings.ClubId(), settings.ClubName()};
    FStatus = {All, QStringLiteral("Todos")};
    FType = {All, QStringLiteral("Todos")};
}

TViewModelMBPaySearch::~TViewModelMBPaySearch() = default;

TGridModel* TViewModelMBPaySearch::Rows() const { return FModel; }

// Gives null for a row outside the list, such as -1 for no selection; the Get...ForOpen methods
// rely on this check.
TMBPay* TViewModelMBPaySearch::MBPayAt(int aRow) const { return aRow >= 0 && aRow < FRows.size() ? FRows.at(aRow) : nullptr; }

// The id fills both "%1" places: request 12 links to "TMBPAY_12" and reads "MBP12". Unlike the
// other links here, the target has a prefix before the id.
QString TViewModelMBPaySearch::IdLink(const TMBPay& aPay, const QString& aColor) {
    return QStringLiteral("<a href=\"TMBPAY_%1\"><font color=\"%2\">MBP%1</font></a>").arg(aPay.Id()).arg(aColor.toHtmlEscaped());
}

QString TViewModelMBPaySearch::EntityIdLink(const TMBPay& aPay, const QString& aColor) {
    const TEntity* e = aPay.EntityId();
    // The cast also fails on null, so e is known to be set below.
    if (!dynamic_cast<const TProspec*>(e)) return QString();
    return MBPayAnchor(e->Id(), aColor, QStringLiteral("PRS%1").arg(e->Id()));
}

QString TViewModelMBPaySearch::InvoiceIdEntiyIdLink(const TMBPay& aPay, const QString& aColor) {
    const TInvoice* inv = aPay.InvoiceId();
    // The invoice's customer comes first; the request's own entity is used when there is no
    // invoice or its entity is not a customer.
    if (inv)
        if (const TCustom* c = MBPayCustomer(inv->EntityId())) return MBPayAnchor(c->Id(), aColor, c->CustomCod());
    if (const TCustom* c = MBPayCustomer(aPay.EntityId())) return MBPayAnchor(c->Id(), aColor, c->CustomCod());
    return QString();
}

QString TViewModelMBPaySearch::InvoiceIdLink(const TMBPay& aPay, const QString& aColor) {
    const TInvoice* inv = aPay.InvoiceId();
    return inv ? MBPayAnchor(inv->Id(), aColor, inv->DocumentNo()) : QString();
}

QString TViewModelMBPaySearch::MBPayStatusTag(int aStatusId) {
    // Image names indexed by status id, so their order must follow TMBPayStatus: id 1 gives
    // "mbpsPaid". A new status needs a name here and a higher bound in the check below, which also
    // keeps the index inside the array.
    static const char* const names[] = {"mbpsWaitsPayment", "mbpsPaid", "mbpsExpired", "mbpsCanceled", "mbpsError"};
    if (aStatusId < 0 || aStatusId > 4) return QString();
    return QStringLiteral("<IMG src=\"%1\"><z>%2</z>")
        .arg(QString::fromLatin1(names[aStatusId]), TEnumTranslator::Translate(TMBPayStatus(aStatusId)).toHtmlEscaped());
}

// Midnight of the next day less one millisecond, which is 23:59:59.999 of the given day whatever
// time aDate carries.
TDateTime TViewModelMBPaySearch::EndOfDay(const TDateTime& aDate) { return aDate.DatePart().AddDays(1).AddMs(-1); }

TDBObject* TViewModelMBPaySearch::GetMBPayForOpen(int aRow) {
    const TMBPay* p = MBPayAt(aRow);
    if (!p) return nullptr;
    auto stub = std::make_unique<TMBPay>();
    stub->SetId(p->Id());
    return GarbageCollector().Add(std::move(stub));
}

// Tries the request's entity first and then the invoice's. The new object must have the concrete
// type, company or member, so each is tested by cast; an entity that is neither gives null.
TDBObject* TViewModelMBPaySearch::GetEntityForOpen(int aRow) {
    const TMBPay* p = MBPayAt(aRow);
    if (!p) return nullptr;
    auto open = [this](const TEntity* e) -> TDBObject* {
        if (dynamic_cast<const TEnterpr*>(e)) {
            auto stub = std::make_unique<TEnterpr>();
            stub->SetId(e->Id());
            return GarbageCollector().Add(std::move(stub));
        }
        if (dynamic_cast<const TMember*>(e)) {
            auto stub = std::make_unique<TMember>();
            stub->SetId(e->Id());
            return GarbageCollector().Add(std::move(stub));
        }
        return nullptr;
    };
    if (TDBObject* o = open(p->EntityId())) return o;
    return p->InvoiceId() ? open(p->InvoiceId()->EntityId()) : nullptr;
}

TDBObject* TViewModelMBPaySearch::GetInvoiceForOpen(int aRow) {
    const TMBPay* p = MBPayAt(aRow);
    if (!p || !p->InvoiceId()) return nullptr;
    auto stub = std::make_unique<TInvoice>();
    stub->SetId(p->InvoiceId()->Id());
    return GarbageCollector().Add(std::move(stub));
}

TDBObject* TViewModelMBPaySearch::GetProspecForOpen(int aRow) {
    const TMBPay* p = MBPayAt(aRow);
    // The cast covers a missing entity too, so its id can be read below.
    if (!p || !dynamic_cast<const TProspec*>(p->EntityId())) return nullptr;
    auto stub = std::make_unique<TProspec>();
    stub->SetId(p->EntityId()->Id());
    return GarbageCollector().Add(std::move(stub));
}

void TViewModelMBPaySearch::GetAll(TDateTime aStart, TDateTime aEnd, qint32 aMBPayTypeId, qint32 aMBPayStatusId, qint32 aClubId,
                                   std::function<void(bool, const QString&)> aDone) {
    struct TLoad {
        std::unique_ptr<TDBClientMBPay> Client;
        std::unique_ptr<TDBList<TMBPay>> List;
    };
    // Settings and dates are read before the task starts and captured by value, so the worker does
    // not touch the view model.
    const qint32 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    // Widens the period to whole days: from midnight of the first to the last millisecond of the
    // last.
    const TDateTime start = aStart.DatePart(), end = EndOfDay(aEnd);
    Tasks().Run(
        QStringLiteral("load"),
        [start, end, aMBPayTypeId, aMBPayStatusId, aClubId, company] {
            TLoad r;
            r.Client = std::make_unique<TDBClientMBPay>();
            r.List = r.Client->GetAll(start, end, aMBPayTypeId, aMBPayStatusId, aClubId, company);
            return r;
        },
        [this, aDone](TLoad&& r) {
            QList<TMBPay*> rows;
            if (r.List)
                for (TMBPay* p : *r.List) rows << p;
            // The rows are switched and the grid reloaded before the old client and list are
            // replaced, since the old row pointers lead into that list. Until this point the
            // previous result stays on show.
            FRows = rows;
            FModel->Reload();
            FClient = std::move(r.Client);
            FList = std::move(r.List);
            if (aDone) aDone(true, QString());
        },
        [this, aDone](const QString& aError) {
            // A failure empties the grid in the same order: pointers first, then the list they
            // lead into, then its client.
            FRows.clear();
            FModel->Reload();
            FList.reset();
            FClient.reset();
            if (aDone) aDone(false, aError);
        });
}
