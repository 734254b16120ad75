/*
 * Edits a purchase document of a supplier on top of FSale, which holds the document and its
 * calculating engine. Rates, suppliers, products and withholding reasons are read in jobs; their
 * callbacks keep the client in FKept, since the records read stay in use, and then call the
 * engine. A line is edited apart from the document, in an arena of its own, until ConfirmInvItem
 * writes it back. InvoiceChanged reports changes of the document and reloads the grid, and
 * EditLineChanged reports those of the line being edited.
 */
#include "ViewModel.SupplieDoc.CRUD.h"

#include "DB.Client.Entity.h"
#include "DB.Client.OthProd.h"
#include "DB.Client.TaxHold.h"
#include "DB.Schema.h"
#include "Document.Invoice.h"
#include "Grid.Model.h"
#include "ISys.Response.Test.h"
#include "Invoice.Client.h"
#include "Sys.Math.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Invoice.CRUD.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>

// The engine's data access: the tax catalogue and the withholding reasons
// that a job read are answered from memory, so that the engine never waits
// for the server on the GUI thread. One cache for every access made.
class TViewModelSupplieDocCRUD::TAccess : public TInvoiceClient {
public:
    // Shared by the engine's access and those of the jobs, which may run on other threads, so
    // Taxes, HasTaxes and Holds are touched under Lock.
    struct TCache {
        QMutex Lock;
        QList<TTax*> Taxes;
        // Tells a catalogue that was read and is empty from one not read yet; only the latter
        // sends GetTaxList to the server.
        bool HasTaxes = false;
        QHash<qint32, TTaxHold*> Holds;
        std::vector<std::shared_ptr<void>> Owners;
    };
    explicit TAccess(std::shared_ptr<TCache> aCache) : FCache(std::move(aCache)) {}

    std::unique_ptr<TDBList<TTax>> GetTaxList() override {
        {
            // The lock covers the memory lookup only. It is released before the call to the base
            // class, so a slow server does not hold up the other accesses.
            QMutexLocker lock(&FCache->Lock);
            if (FCache->HasTaxes) {
                auto list = std::make_unique<TDBList<TTax>>();
                for (TTax* t : FCache->Taxes) list->Add(t);
                return list;
            }
        }
        return TInvoiceClient::GetTaxList();
    }
    TTaxHold* GetTaxHold(qint32 aId) override {
        {
            QMutexLocker lock(&FCache->Lock);
            // QHash gives a null pointer for an id it does not hold, and the reason is then asked
            // from the server. That answer is not added to the cache; AddTaxHoldToInvoice is what
            // fills it.
            if (TTaxHold* h = FCache->Holds.value(aId)) return h;
        }
        return TInvoiceClient::GetTaxHold(aId);
    }
    const std::shared_ptr<TCache>& Cache() const { return FCache; }

private:
    std::shared_ptr<TCache> FCache;
};

// The order must follow the list returned by Fields, because Value receives the position of the
// field. A new column has to be added at the same place in both.
enum TSupplieLineField { slfCode, slfDescription, slfDescription2, slfQuantity, slfUnitPrice, slfTax, slfDiscount, slfNet, slfEdit,
                         slfRemove, slfAmount, slfId };

class TViewModelSupplieDocCRUD::TLinesModel : public TGridModel {
public:
    explicit TLinesModel(TViewModelSupplieDocCRUD* aOwner)
        : TGridModel(Fields(), aOwner), FOwner(aOwner) {}
    // Static, because the base class needs the list before this object exists. The currency and
    // the number format are read once, when the model is made.
    static QList<TGridField> Fields() {
        const auto& s = TSysVarSettingsVantor::GetInstance();
        const QString currency = s.CurrencyCode();
        // The format from the settings applies to unit price and net total, with two decimals when
        // none is set.
        const QString round = s.PrinterRound().isEmpty() ? QStringLiteral("###,##0.00") : s.PrinterRound();
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        TGridField price(QStringLiteral("UnitPrice"), QString::fromUtf8("Preço Unitário (%1)").arg(currency), 128, right, TGridFieldKind::Number);
        price.Format = round;
        TGridField net(QStringLiteral("NetTotal"), QStringLiteral("Valor Total (%1)").arg(currency), 108, right, TGridFieldKind::Number);
        net.Format = round;
        return {TGridField(QStringLiteral("ProductCode"), QString::fromUtf8("Código"), 140),
                TGridField(QStringLiteral("Description"), QString::fromUtf8("Designação"), 146),
                TGridField(QStringLiteral("Description2"), QStringLiteral("Desc. 2"), 180),
                TGridField(QStringLiteral("Quantity"), QStringLiteral("Qtd. (Uni)"), 88, right, TGridFieldKind::Number),
                price,
                TGridField(QStringLiteral("TaxPercent"), QStringLiteral("IVA (%)"), 64, right, TGridFieldKind::Number),
                TGridField(QStringLiteral("Discount1"), QStringLiteral("Desc. (%)"), 78, right, TGridFieldKind::Number),
                net,
                TGridField(QStringLiteral("Edit"), QStringLiteral("Editar"), 72, Qt::AlignCenter, TGridFieldKind::Html, true, gftNone, false),
                TGridField(QStringLiteral("Remove"), QStringLiteral("Eliminar"), 74, Qt::AlignCenter, TGridFieldKind::Html, true, gftNone, false),
                TGridField(QStringLiteral("AmountTotal"), QString(), 80, right, TGridFieldKind::Number, false),
                TGridField(QStringLiteral("Id"), QString(), 60, right, TGridFieldKind::Integer, false)};
    }
    int RowCount() const override {
        const TInvoice* inv = FOwner->Invoice();
        // No document gives no rows. Value relies on this, as it uses the document without testing
        // it.
        return inv ? int(inv->InvItemList().Count()) : 0;
    }
    QVariant Value(int aRow, int aField) const override {
        const TInvItem* l = FOwner->Invoice()->InvItemList().At(aRow);
        switch (aField) {
        case slfCode: return l->ProductCode().ValueOrDefault();
        case slfDescription: return l->Description().ValueOrDefault();
        case slfDescription2: return l->Description2().ValueOrDefault();
        case slfQuantity: return l->Quantity();
        case slfUnitPrice: return l->UnitPrice();
        case slfTax: return l->TaxPercent();
        case slfDiscount: return l->Discount1();
        case slfNet: return l->NetTotal();
        // The links carry the line's Id, whereas EditInvItem and RemoveInvItem take its index in
        // the list.
        case slfEdit: return QStringLiteral("<a href=\"%1\">Editar</a>").arg(l->Id());
        case slfRemove: return QStringLiteral("<a href=\"%1\">Eliminar</a>").arg(l->Id());
        case slfAmount: return l->AmountTotal();
        case slfId: return l->Id();
        }
        return {};
    }

private:
    TViewModelSupplieDocCRUD* FOwner;
};

namespace {

// The second argument is a power of ten, so -2 rounds to hundredths.
double SupplieDocRound2(double aValue) { return TSysMath::SMRoundTo(aValue, -2); }

}  // namespace

TViewModelSupplieDocCRUD::TViewModelSupplieDocCRUD(QObject* aParent) : TViewModelBase(aParent) {
    auto cache = std::make_shared<TAccess::TCache>();
    // Kept as a member as well, because ReadRates and AddTaxHoldToInvoice reach the cache through
    // it.
    FAccess = std::make_shared<TAccess>(cache);
    bool first = true;
    auto access = FAccess;
    // The factory returns FAccess on its first call and a new access over the same cache on later
    // ones, so what the GUI thread puts in the cache also serves the jobs. It is mutable because
    // it changes its own copy of first.
    FSale = new TViewModelInvoiceCRUD(this, [first, access, cache]() mutable -> std::shared_ptr<iInvoice> {
        // The engine's own access is the view model's; each job gets one of its own.
        if (first) {
            first = false;
            return access;
        }
        return std::make_shared<TAccess>(cache);
    });
    // A purchase, a credit note or a stock movement of a supplier: the
    // supplier documents list and the stock screens show it.
    FSale->SetAnnouncedKind(TRecordChangeKind::SupplierDocument);
    // The access answers from the cache: the access made for the engine
    // outlives the cache's owners only through FAccess.
    Engine().SetOnAfterAddEntityToInvoice([this](TInvoice&, TEntity*&, TDocumentInvoice*) { emit InvoiceChanged(); });
    // The engine reports a removed line by itself, so the signal also goes out for removals that
    // do not come through RemoveInvItem.
    Engine().SetOnAfterRemoveItemFromInvoice([this](TInvoice&, TDocumentInvoice*) { emit InvoiceChanged(); });
    FLines = new TLinesModel(this);
    // Signal to signal: a change announced by FSale passes through this object and reaches the
    // grid by the connection below.
    connect(FSale, &TViewModelInvoiceCRUD::InvoiceChanged, this, &TViewModelSupplieDocCRUD::InvoiceChanged);
    // The grid follows every change of the document.
    connect(this, &TViewModelSupplieDocCRUD::InvoiceChanged, FLines, &TGridModel::Reload);
}

TGridModel* TViewModelSupplieDocCRUD::Lines() const { return FLines; }

TTaskRunner& TViewModelSupplieDocCRUD::SaleTasks() { return FSale->Tasks(); }

TViewModelSupplieDocCRUD::~TViewModelSupplieDocCRUD() { FEditLine = nullptr; }

// ---------------------------------------------------------------- rules

bool TViewModelSupplieDocCRUD::AsksForSupplier(qint32 aDocSettId) { return aDocSettId == -20 || aDocSettId == -21; }

QString TViewModelSupplieDocCRUD::LocalOptionsRefusal(int aDocSctId, int aDocSettId) {
    // Both the section and the setting must be defined; one of them being NoId is enough to return
    // the message. An empty text means that there is no objection.
    if (aDocSctId != NoId && aDocSettId != NoId) return QString();
    return QString::fromUtf8("O documento de %1 ainda não foi definido. Para o definir, aceda a <b>Configurações > Opções Locais</b>.")
        .arg(QStringLiteral("compra"));
}

QString TViewModelSupplieDocCRUD::HeaderNumber(qint64 aId, const QString& aDocumentNo) {
    const QString pending = QStringLiteral("...");
    // Only an unsaved document whose number still ends in three dots is rewritten: FC A/... with
    // id 0 becomes FC A/ (novo). With another id the number is returned as it is.
    if (aId != 0 || !aDocumentNo.endsWith(pending)) return aDocumentNo;
    return aDocumentNo.chopped(pending.size()).trimmed() + QStringLiteral(" (novo)");
}

QString TViewModelSupplieDocCRUD::StatusDescription(int aStatusId) {
    switch (aStatusId) {
    case 1: return QStringLiteral("Anulado");
    case 2: return QStringLiteral("Documento faturado");
    case 3: return QStringLiteral("Documento de resumo");
    case 4: return QString::fromUtf8("Autofaturação");
    case 5: return QStringLiteral("Por conta de terceiros");
    // Other values, 0 among them, have no text to show.
    default: return QString();
    }
}

// Finds the VAT group for a typed rate. A line in group 7 at 23 stays in group 7 when 23 is typed,
// even if an earlier rate in the list is also 23, because several groups can share a percentage.
// With another value the first rate of that percentage gives its id, and 0 means none matches. The
// comparison is exact, with no tolerance.
qint32 TViewModelSupplieDocCRUD::TaxGroupOf(const QList<const TTax*>& aRates, double aTypedPercent, double aLinePercent, qint32 aLineGroup) {
    if (aLineGroup > 0 && aTypedPercent == aLinePercent) return aLineGroup;
    for (const TTax* t : aRates)
        if (t && t->TaxPercente() == aTypedPercent) return qint32(t->Id());
    return 0;
}

// Turns a discount in money into a percentage of quantity times unit price: 10 on 3 units at 10 is
// 10 / 30 * 100, rounded to 33.33. The rounded rate does not always give back the exact amount.
// With a base of 0 it returns false and leaves aPercent as it was.
bool TViewModelSupplieDocCRUD::EuroDiscountPercent(double aEuro, double aQuantity, double aUnitPrice, double& aPercent) {
    const double base = aQuantity * aUnitPrice;
    if (base == 0) return false;
    aPercent = SupplieDocRound2(aEuro / base * 100.0);
    return true;
}

// ---------------------------------------------------------------- state

TInvoice* TViewModelSupplieDocCRUD::Invoice() const { return FSale->Invoice(); }

TDocumentInvoice& TViewModelSupplieDocCRUD::Engine() { return FSale->DocInvoice(); }

bool TViewModelSupplieDocCRUD::CanChangeDocConfig() const {
    const TInvoice* inv = Invoice();
    // ChangeConfig starts a new document and carries over only the supplier, so the configuration
    // may change only while there are no lines to lose.
    return !inv || inv->InvItemList().IsEmpty();
}

qint32 TViewModelSupplieDocCRUD::GetSupplieId() const {
    const TInvoice* inv = Invoice();
    return inv && inv->EntityId() ? qint32(inv->EntityId()->Id()) : NoId;
}

// Takes over the line together with the arena it lives in. Index -1 stands for a line that is not
// in the document yet, and a null line closes the edit.
void TViewModelSupplieDocCRUD::SetEditLine(TInvItem* aLine, std::unique_ptr<TObjectArena> aArena, int aIndex) {
    // The old edit line goes only after the new one is in place.
    auto old = std::move(FEditArena);
    FEditLine = aLine;
    FEditArena = std::move(aArena);
    // The index is forced to -1 without a line, so a closed edit cannot point at a stored one.
    FEditIndex = aLine ? aIndex : -1;
    emit EditLineChanged();
}

// ---------------------------------------------------------------- the document

void TViewModelSupplieDocCRUD::ReadRates(std::function<void()> aThen) {
    // Once the rates are in, aThen runs at once, inside this call; otherwise it runs later, from
    // the job's callback. Callers must cope with both.
    if (FRatesRead) {
        aThen();
        return;
    }
    struct TRead {
        std::shared_ptr<TInvoiceClient> Client;
        std::unique_ptr<TDBList<TTax>> Taxes;
    };
    Tasks().Run(
        QString(),
        [] {
            TRead r;
            r.Client = std::make_shared<TInvoiceClient>();
            r.Taxes = r.Client->GetTaxList();
            return r;
        },
        [this, aThen](TRead&& r) {
            // Set on success only. After a failed read the next document asks for the rates again.
            FRatesRead = true;
            // FRates and the cache hold bare pointers into what this client read, so it is kept.
            FKept.push_back(r.Client);
            FRates.clear();
            {
                // The block ends before aThen is called. aThen leads into the engine, whose access
                // may lock the same mutex, and a QMutex cannot be locked twice by one thread.
                QMutexLocker lock(&FAccess->Cache()->Lock);
                FAccess->Cache()->Taxes.clear();
                if (r.Taxes)
                    for (TTax* t : *r.Taxes) {
                        FRates << t;
                        FAccess->Cache()->Taxes << t;
                    }
                // Set even when the list is empty or absent, so that the engine gets an empty
                // catalogue from memory and does not go to the server.
                FAccess->Cache()->HasTaxes = true;
            }
            aThen();
        },
        // Without rates a line takes VAT group 0; the engine reads its catalogue itself.
        [aThen](const QString&) { aThen(); });
}

void TViewModelSupplieDocCRUD::NewInvoice(qint32 aDocSctorId, qint32 aDocSettingId, TDone aDone) {
    ReadRates([this, aDocSctorId, aDocSettingId, aDone] {
        // The line being edited belongs to the document about to be replaced, so it is closed
        // first.
        SetEditLine(nullptr, {}, -1);
        FSale->NewInvoice(aDocSctorId, aDocSettingId, [aDone](const QString& aError) {
            if (aDone) aDone(aError);
        });
    });
}

void TViewModelSupplieDocCRUD::GetInvoice(qint32 aInvoiceId, TDone aDone) {
    ReadRates([this, aInvoiceId, aDone] {
        FSale->GetInvoice(aInvoiceId, [this, aDone](TInvoice* aInvoice) {
            // Closed only when the document was found; otherwise the current document and its open
            // line stay as they are.
            if (aInvoice) SetEditLine(nullptr, {}, -1);
            if (aDone) aDone(aInvoice ? QString() : QStringLiteral("O documento não existe."));
        });
    });
}

void TViewModelSupplieDocCRUD::ChangeConfig(qint32 aDocSctorId, qint32 aDocSettingId, TDone aDone) {
    // Noted now, because NewInvoice replaces the document that holds it. Without a supplier
    // nothing is started and aDone gets an empty error.
    const qint32 supplier = GetSupplieId();
    if (supplier == NoId) {
        if (aDone) aDone(QString());
        return;
    }
    NewInvoice(aDocSctorId, aDocSettingId, [this, supplier, aDone](const QString& aError) {
        if (!aError.isEmpty()) {
            if (aDone) aDone(aError);
            return;
        }
        // Reached only after the new document exists, as the supplier is added to the current one.
        // aDone is passed on and so runs once, at the end of the chain.
        AddEntityToInvoiceSupplie(supplier, aDone);
    });
}

// ---------------------------------------------------------------- supplier and lines

void TViewModelSupplieDocCRUD::AddEntityToInvoiceSupplie(qint32 aEntityId, TDone aDone) {
    struct TRead {
        std::shared_ptr<TDBClientEntity> Client;
        TEntity* Entity = nullptr;
    };
    Tasks().Run(
        QStringLiteral("supplier"),
        [aEntityId] {
            TRead r;
            r.Client = std::make_shared<TDBClientEntity>();
            r.Entity = r.Client->Get(aEntityId, true);
            return r;
        },
        [this, aDone](TRead&& r) {
            QString error;
            // The client reads entities of several kinds; the cast gives null for one that is not
            // a supplier, and the document is then left alone. The document is tested again
            // because it may have gone while the job ran.
            auto* supplier = dynamic_cast<TSupplie*>(r.Entity);
            if (supplier && Invoice()) {
                FKept.push_back(r.Client);
                try {
                    Engine().AddEntityToInvoiceSupplie(*Invoice(), supplier, false);
                } catch (const std::exception& e) {
                    error = TTaskRunner::ErrorText(e);
                }
                // Also sent after the engine refused, so the screen shows the document as the
                // engine left it.
                emit InvoiceChanged();
            }
            if (aDone) aDone(error);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(aError);
        });
}

void TViewModelSupplieDocCRUD::CreateNewInvItem(qint32 aProductId, TDone aDone) {
    struct TRead {
        std::shared_ptr<TDBClientOthProd> Client;
        TOthProd* Product = nullptr;
    };
    Tasks().Run(
        QStringLiteral("product"),
        [aProductId] {
            TRead r;
            r.Client = std::make_shared<TDBClientOthProd>();
            r.Product = r.Client->Get(aProductId, true);
            return r;
        },
        [this, aDone](TRead&& r) {
            if (r.Product) {
                // Kept before the line is made, since the line refers to the product.
                FKept.push_back(r.Client);
                CreateNewInvItemFrom(r.Product);
            }
            if (aDone) aDone(r.Product ? QString() : QStringLiteral("O produto não existe."));
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(aError);
        });
}

void TViewModelSupplieDocCRUD::CreateNewInvItemFrom(TDBObject* aProduct) {
    if (!dynamic_cast<TOthProd*>(aProduct) || !Invoice()) return;
    auto arena = std::make_unique<TObjectArena>();
    // The engine makes the line in this arena, and SetEditLine takes both over. The index -1 makes
    // ConfirmInvItem add the line to the document instead of updating one.
    TInvItem* line = Engine().CreateNewInvItem(Invoice(), aProduct, *arena);
    SetEditLine(line, std::move(arena), -1);
}

void TViewModelSupplieDocCRUD::EditInvItem(int aIndex) {
    TInvoice* inv = Invoice();
    if (!inv || aIndex < 0 || aIndex >= inv->InvItemList().Count()) return;
    const TInvItem* from = inv->InvItemList().At(aIndex);
    auto arena = std::make_unique<TObjectArena>();
    // A copy is edited, so CancelInvItem has only to drop it and the stored line is untouched. The
    // product is not among the fields copied, which is why ConfirmInvItem finds none on a line
    // opened this way. A field added to the editor has to be copied here and back in
    // ConfirmInvItem.
    auto* line = arena->Make<TInvItem>();
    line->SetId(from->Id());
    line->SetLineNumber(from->LineNumber());
    line->SetProductCode(from->ProductCode());
    line->SetDescription(from->Description());
    line->SetDescription2(from->Description2());
    line->SetUnitPrice(from->UnitPrice());
    line->SetQuantity(from->Quantity());
    line->SetTaxPercent(from->TaxPercent());
    line->SetTaxGroup(from->TaxGroup());
    line->SetDiscount1(from->Discount1());
    line->SetNetTotal(from->NetTotal());
    SetEditLine(line, std::move(arena), aIndex);
}

void TViewModelSupplieDocCRUD::RemoveInvItem(int aIndex) {
    TInvoice* inv = Invoice();
    if (!inv || aIndex < 0 || aIndex >= inv->InvItemList().Count()) return;
    Engine().RemoveItemFromInvoice(*inv, inv->InvItemList().At(aIndex));
    emit InvoiceChanged();
}

// Writes the typed values into the edit line and then into the document, either over the stored
// line or as a new one. The result is a notice for the user, empty when there is nothing to say;
// refusals are thrown as exceptions, and the edit line then stays open.
QString TViewModelSupplieDocCRUD::ConfirmInvItem(const QString& aProductDescription, const QString& aProductDescription2, double aUnitPrice,
                                                 double aQuantity, double aTaxPercent, double aDiscount1) {
    TInvoice* inv = Invoice();
    TInvItem* line = FEditLine;
    if (!inv || !line) return QString();
    // Checked before anything is written, as the engine's own refusals are.
    if (aQuantity <= 0) throw EDocumentError(NegativeQuantityText);
    const TProduct* product = line->ProductId();
    // Worked out here because the line is gone by the time the text is returned. Lines opened by
    // EditInvItem carry no product, so the notice concerns new lines.
    const bool noStock = product && product->Id() != 0 && product->StockInOut() != 1;
    const qint32 group = TaxGroupOf(FRates, aTaxPercent, line->TaxPercent(), line->TaxGroup().ValueOr(0));
    line->SetDescription(aProductDescription);
    // An empty second description is stored as null, not as an empty text.
    line->SetDescription2(aProductDescription2.isEmpty() ? TNullable<QString>() : TNullable<QString>(aProductDescription2));
    line->SetUnitPrice(aUnitPrice);
    line->SetQuantity(aQuantity);
    line->SetTaxGroup(TNullable<qint32>(group));
    line->SetTaxPercent(aTaxPercent);
    line->SetDiscount1(aDiscount1);
    if (FEditIndex >= 0 && FEditIndex < inv->InvItemList().Count()) {
        // The stored line keeps its place and its address; only its values are replaced, and the
        // engine then works on it.
        TInvItem* stored = inv->InvItemList().At(FEditIndex);
        stored->SetId(line->Id());
        stored->SetLineNumber(line->LineNumber());
        stored->SetProductCode(line->ProductCode());
        stored->SetDescription(line->Description());
        stored->SetDescription2(line->Description2());
        stored->SetUnitPrice(line->UnitPrice());
        stored->SetQuantity(line->Quantity());
        stored->SetTaxPercent(line->TaxPercent());
        stored->SetTaxGroup(line->TaxGroup());
        stored->SetDiscount1(line->Discount1());
        stored->SetNetTotal(line->NetTotal());
        Engine().EditInvItemOnAnInvoiceSupplie(inv, stored);
    } else {
        qint32 index = 0;
        // The line still lives in the edit arena, which SetEditLine frees just below, so the
        // document must not be left holding this pointer.
        Engine().AddInvItemToInvoiceSupplie(*inv, line, index);
    }
    // Follows the engine calls, as they still use the line; if one of them throws, the edit is not
    // closed.
    SetEditLine(nullptr, {}, -1);
    emit InvoiceChanged();
    return noStock ? NoStockText : QString();
}

void TViewModelSupplieDocCRUD::CancelInvItem() { SetEditLine(nullptr, {}, -1); }

// Recalculates the edit line while the user types. The document is passed to the engine for the
// calculation, but just EditLineChanged is sent, so the grid does not reload.
void TViewModelSupplieDocCRUD::InvItemCalculation(double aUnitPrice, double aQuantity, double aTaxPercent, double aDiscount1) {
    if (!FEditLine || !Invoice()) return;
    FEditLine->SetUnitPrice(aUnitPrice);
    FEditLine->SetQuantity(aQuantity);
    FEditLine->SetTaxPercent(aTaxPercent);
    FEditLine->SetDiscount1(aDiscount1);
    Engine().InvItemCalculation(*FEditLine, *Invoice());
    emit EditLineChanged();
}

void TViewModelSupplieDocCRUD::InvoiceCalculation(double aDiscountGlobal) {
    TInvoice* inv = Invoice();
    if (!inv) return;
    // The discount is stored before the engine runs, as the engine takes it from the document and
    // not as an argument.
    inv->SetDiscountGlobal(aDiscountGlobal);
    Engine().InvoiceCalculation(*inv);
    emit InvoiceChanged();
}

// ---------------------------------------------------------------- withholding

void TViewModelSupplieDocCRUD::SetTaxHoldId(const TTaxHold* aObj) {
    // A null choice keeps the previous one. The values are only remembered here; the document
    // changes in AddTaxHoldToInvoice.
    if (!aObj) return;
    FTaxHoldId = qint32(aObj->Id());
    FTaxHoldText = aObj->Standard();
    FTaxHoldPercent = aObj->TaxPercente();
}

void TViewModelSupplieDocCRUD::AddTaxHoldToInvoice(double /*aTaxPercent*/, double aTaxAmount, qint32 aTaxHoldId, TDone aDone) {
    // The rate typed is not stored: the reason's rate is.
    if (aTaxHoldId == NoId || !Invoice()) {
        if (aDone) aDone(QString());
        return;
    }
    struct TRead {
        std::shared_ptr<TDBClientTaxHold> Client;
        TTaxHold* Hold = nullptr;
    };
    Tasks().Run(
        QStringLiteral("taxhold"),
        [aTaxHoldId] {
            TRead r;
            r.Client = std::make_shared<TDBClientTaxHold>();
            r.Hold = r.Client->Get(aTaxHoldId);
            return r;
        },
        [this, aTaxHoldId, aTaxAmount, aDone](TRead&& r) {
            if (r.Hold && Invoice()) {
                FKept.push_back(r.Client);
                {
                    // The reason goes into the cache before the engine is called, so that the
                    // engine's GetTaxHold finds it in memory on the GUI thread. The braces release
                    // the lock first, because GetTaxHold takes the same one.
                    QMutexLocker lock(&FAccess->Cache()->Lock);
                    FAccess->Cache()->Holds.insert(aTaxHoldId, r.Hold);
                }
                Engine().AddTaxHoldToInvoice(*Invoice(), aTaxHoldId, aTaxAmount);
                emit InvoiceChanged();
            }
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(aError);
        });
}

void TViewModelSupplieDocCRUD::RemoveTaxHoldFromInvoice() {
    TInvoice* inv = Invoice();
    if (!inv) return;
    // Takes out all withholdings at once; the calculation that follows brings the totals in line
    // with the empty list.
    inv->DocHoldList().Clear();
    Engine().InvoiceCalculation(*inv);
    emit InvoiceChanged();
}

// ---------------------------------------------------------------- writes

void TViewModelSupplieDocCRUD::AfterWrite(const TWriteOutcome& aOut, const TWriteDone& aDone) {
    // A failed write, or one that gives no id, is reported as it is and the document on screen
    // stays, so the user can try again.
    if (!aOut.Success || aOut.InvoiceId == 0) {
        if (aDone) aDone(aOut);
        return;
    }
    GetInvoice(aOut.InvoiceId, [aOut, aDone](const QString& aError) {
        // The write has succeeded even if reading the document again fails: Success stays true and
        // only Message is replaced by the error. The outcome is captured by value, since the
        // callback may run after this method has returned.
        TWriteOutcome out = aOut;
        if (!aError.isEmpty()) out.Message = aError;
        if (aDone) aDone(out);
    });
}

void TViewModelSupplieDocCRUD::SaveInvoice(qint32 aCompanyId, bool aUserConfirmation, bool aSignWithHash, TWriteDone aDone) {
    // A line still open is dropped, not saved; it has to go through ConfirmInvItem before this
    // call.
    SetEditLine(nullptr, {}, -1);
    FSale->SaveInvoice(aCompanyId, aUserConfirmation, aSignWithHash, [this, aDone](const TViewModelInvoiceCRUD::TSaveOutcome& aOut) {
        AfterWrite(TWriteOutcome{aOut.Success, aOut.Message, aOut.InvoiceId}, aDone);
    });
}

void TViewModelSupplieDocCRUD::CancelInvoice(qint32 aCompanyId, qint32 aInvoiceId, const QString& aReason, TWriteDone aDone) {
    // The edit line is not closed here. That happens in GetInvoice, once the cancelled document
    // has been read again.
    FSale->CancelInvoice(aCompanyId, aInvoiceId, aReason, [this, aDone](const TViewModelInvoiceCRUD::TSaveOutcome& aOut) {
        AfterWrite(TWriteOutcome{aOut.Success, aOut.Message, aOut.InvoiceId}, aDone);
    });
}
