// The document engine's customer, supplier and line operations. Every
// refusal is checked before the first write, so a refused operation leaves
// the document exactly as it was.

#include "Document.Invoice.h"

#include "DB.Schema.h"
#include "Sys.Math.h"

namespace {

// Two decimals. The rounding is applied before figures are stored or compared as money, so
// 19.999999 and 20.00 count as the same amount.
double LinesRound2(double aValue) { return TSysMath::SMRoundTo(aValue, -2); }

// Turns a null text into a present, empty one and passes a present text through unchanged, so the
// target field does not end up null.
TNullable<QString> LinesPresent(const TNullable<QString>& aText) { return TNullable<QString>(aText.ValueOrDefault()); }

// Reads the key through the class metadata because some classes have a 32-bit key and others a
// 64-bit one; callers get qint64 either way, and 0 for a null object. The const_cast is there
// because the accessors take a non-const pointer; the object is just read.
qint64 LinesIdOf(const TDBObject* aObject) {
    if (!aObject) return 0;
    const TFieldMeta* key = aObject->ClassMeta().KeyField();
    return key->Kind == TFieldKind::Int32 ? key->Int32(const_cast<TDBObject*>(aObject))
                                          : key->Int64(const_cast<TDBObject*>(aObject));
}

// The key a link holds, loaded or not (0 when empty); reading it loads nothing.
qint64 LinesLinkKey(const TDBObject* aObject, const char* aField) {
    // A null object, an unknown field name and a field that is not a link all give 0, the same
    // answer as an empty link. A misspelt aField therefore raises no error: it reads as "no key".
    if (!aObject) return 0;
    const TFieldMeta* f = aObject->ClassMeta().FindField(QString::fromLatin1(aField));
    if (!f || f->Kind != TFieldKind::Link) return 0;
    TDBLinkBase& link = f->Link(const_cast<TDBObject*>(aObject));
    // A loaded object answers with its own key; the descriptor is consulted when nothing is
    // loaded. Text that is not a number converts to 0.
    if (TDBObject* o = link.Peek()) return LinesIdOf(o);
    return link.DescriptorKey().toLongLong();
}

// Compares the identity of the metadata, so an object whose class has metadata of its own does not
// match its base class, as it would with dynamic_cast. The static_casts further down rely on this
// test having passed.
bool LinesIsExactly(const TDBObject* aObject, const TClassMeta& aClass) { return aObject && &aObject->ClassMeta() == &aClass; }

// No product or no tax counts as 0 percent, so the net price and the price with tax are then
// worked out as for an untaxed product.
double LinesTaxPercentOf(const TProduct* aProduct) {
    return aProduct && aProduct->TaxId() ? aProduct->TaxId()->TaxPercente() : 0.0;
}

// The company of a club, loaded or not.
qint64 LinesCompanyOfClub(const TClub* aClub) { return LinesLinkKey(aClub, "FCompanyId"); }

// "O Cliente não está inscrito neste Clube." when the series may not bill a
// customer of that club (or of that club's company).
bool LinesClubRefuses(const TDocSct* aSeries, qint64 aClubId, qint64 aCompanyId) {
    // Without a series there is no rule to apply, so nobody is refused.
    if (!aSeries) return false;
    const qint64 seriesClub = LinesLinkKey(aSeries, "FClubId");
    const qint64 seriesCompany = LinesLinkKey(aSeries, "FCompanyId");
    // The club test comes first and treats key 0 like any other: a series without a club refuses a
    // customer of club 7 unless other clubs are allowed. Once clubs are allowed, the company still
    // decides: series company 2 against customer company 3 is refused when other companies are not
    // allowed.
    if (aSeries->AllowBillingOfOtherClub() == 0 && aClubId != seriesClub) return true;
    // An unknown company (0) cannot be told apart: only a known one refuses.
    return aSeries->AllowBillingOfOtherCompany() == 0 && aCompanyId != 0 && seriesCompany != 0 && aCompanyId != seriesCompany;
}

// Built on first use and handed out by reference, so the three operations that refuse a club share
// one text.
const QString& LinesClubText() {
    static const QString t = QStringLiteral("O Cliente não está inscrito neste Clube.");
    return t;
}

// A product sold in the club: its club list holds it.
bool LinesSoldInClub(const TProduct* aProduct, qint64 aClubId) {
    // A missing product counts as not sold, which makes AddItemToInvoice refuse a quota without a
    // product when the club has to be validated.
    if (!aProduct) return false;
    for (const TProdClu* c : aProduct->ProdCluList())
        if (c && LinesLinkKey(c, "FClubId") == aClubId) return true;
    return false;
}

// What is still to pay of a quota, from its rounded figures.
double LinesPendingOf(const TPerPay& aQuota) {
    // Example: debit 50.00, credit 20.00 and discount 5.00 leave 25.00. The result is below zero
    // when credit and discount together exceed the debit; LinesQuotaRefusal handles that case
    // separately.
    return LinesRound2(aQuota.Debit()) - (LinesRound2(aQuota.Credit()) + LinesRound2(aQuota.DiscountPerPay()));
}

// Empty when a quota may be sold for aAmount; else why not.
QString LinesQuotaRefusal(const TPerPay& aQuota, double aAmount) {
    // State 0 alone goes on to the amounts; any other state refuses with its own text, whatever is
    // still to pay. aAmount is compared as given, so callers round it first.
    switch (aQuota.PPStateId()) {
    case 0: break;
    case 1: return QStringLiteral("A quota está Liquidada");
    case 2: return QStringLiteral("A quota está Suspensa");
    case 3: return QStringLiteral("A quota está Autorizada");
    case 4: return QStringLiteral("A quota está Cancelada");
    default: return QStringLiteral("A quota não está pendente.");
    }
    // Tested apart from the pending value: with debit 0 and credit 5.00 the pending value is
    // -5.00, and the refusal would carry the other text.
    if (LinesRound2(aQuota.Debit()) == 0) return QStringLiteral("O valor pendente é Zero");
    const double pending = LinesPendingOf(aQuota);
    if (pending == 0) return QStringLiteral("O valor pendente é Zero");
    if (pending < 0) return QStringLiteral("O valor é superior ao pendente");
    // With 20.00 pending, selling for 20.00 or less passes and 20.01 is refused, so a partial
    // payment is allowed.
    if (aAmount > pending) return QStringLiteral("O valor é superior ao pendente");
    return QString();
}

bool LinesHasQuota(const TInvoice& aInvoice, qint64 aQuotaId) {
    // Looks through the links of every line, since one line can carry several quotas. Comparing
    // link keys avoids loading the quotas.
    for (const TInvItem* line : aInvoice.InvItemList())
        for (const TItemPP* link : line->ItemPPList())
            if (LinesLinkKey(link, "FPerPayId") == aQuotaId) return true;
    return false;
}

void LinesRenumber(TInvoice& aInvoice, qint32 aFrom) {
    const TDBList<TInvItem>& lines = aInvoice.InvItemList();
    // Line numbers start at 0 and equal the position in the list. Lines before aFrom keep their
    // numbers, and a negative aFrom means the whole list.
    for (qint32 i = qMax(0, aFrom); i < lines.Count(); ++i) lines.At(i)->SetLineNumber(i);
}

}  // namespace

// ---------------------------------------------------------------- helpers

TInvItem* TDocumentInvoice::NewInvItem(TInvoice& aInvoice, qint32& aItemIndex) {
    auto* line = NewObject<TInvItem>();
    line->SetId(0);
    line->SetInvoiceId(&aInvoice);
    // Goes through the setters as member pointers, so they must share one signature. Discounts and
    // total start at 0 because some callers fill in just a few of them.
    for (auto set : {&TInvItem::SetDiscount1, &TInvItem::SetDiscount2, &TInvItem::SetDiscount3, &TInvItem::SetDiscountGlobal,
                     &TInvItem::SetDiscountAmount, &TInvItem::SetAmountTotal})
        (line->*set)(0);
    TDBList<TInvItem>& lines = aInvoice.InvItemList();
    if (aItemIndex > 0 && aItemIndex < lines.Count()) {
        // Lists only append: rebuilt with the new line in its place.
        QList<TDBObject*> items = lines.RawItems();
        // Works on a copy of the list, which has to be complete before Clear empties the original.
        items.insert(aItemIndex, line);
        lines.Clear();
        for (TDBObject* o : items) lines.AddObject(o);
        LinesRenumber(aInvoice, aItemIndex);
    } else {
        lines.Add(line);
        // Callers pass 0 to append and then need the real position: AddMBPayItToInvoice finds its
        // new line through this value.
        aItemIndex = qint32(lines.Count() - 1);
        line->SetLineNumber(aItemIndex);
    }
    return line;
}

void TDocumentInvoice::ProductDataOfLine(TInvItem& aLine, const TInvoice& aInvoice, TProduct* aProduct) {
    // Call this after quantity and unit price are set, because the total at the end multiplies
    // them. Without a product the line keeps what it has: no code, no warehouse, and the total of
    // 0 from NewInvItem.
    if (!aProduct) return;
    aLine.SetProductCode(aProduct->ProductCode());
    aLine.SetDescription(aProduct->Description());
    if (dynamic_cast<TOthProd*>(aProduct)) aLine.SetDescription2(LinesPresent(aProduct->Description2()));
    const TDocSett* type = aInvoice.DocSettId();
    double cost = 0;
    // The type's cost choice exists on TInvSeCu: 0 takes the last cost, 1 the average, 2 the
    // standard. Other document types and other choices leave the cost at 0.
    if (LinesIsExactly(type, TInvSeCu::StaticMeta)) {
        switch (static_cast<const TInvSeCu*>(type)->CostPriceId()) {
        case 0: cost = aProduct->LastCost(); break;
        case 1: cost = aProduct->AverageCost(); break;
        case 2: cost = aProduct->StandardCost(); break;
        default: break;
        }
    }
    aLine.SetUnitCostPrice(cost);
    aLine.SetMoveStock(0);
    // Stock moves when two things agree: the product handles stock, and the document type is
    // exactly one of the two that define a movement. Otherwise the 0 set just above stays.
    if (aProduct->StockInOut() == 1 && (LinesIsExactly(type, TInvSeCu::StaticMeta) || LinesIsExactly(type, TInvSeSu::StaticMeta)))
        aLine.SetMoveStock(static_cast<const TInvSett*>(type)->MovStockId());
    aLine.SetProdTypId(aProduct->ProdTypId());
    aLine.SetWhouseId(aInvoice.DocSctId() ? aInvoice.DocSctId()->WHouseId() : nullptr);
    // A product without tax leaves the line's tax group and percentage as they were.
    if (TTax* tax = aProduct->TaxId()) {
        aLine.SetTaxGroup(qint32(tax->Id()));
        aLine.SetTaxPercent(tax->TaxPercente());
    }
    // A first total, net price times quantity before discounts: 10.00 by 3 gives 30.00. The
    // callers run InvoiceCalculation afterwards.
    aLine.SetAmountTotal(aLine.UnitPrice() * aLine.Quantity());
}

void TDocumentInvoice::QuotaStaffOfLine(TInvItem& aLine, TMember* aMember) {
    // A quota without a member leaves the line without staff.
    if (!aMember) return;
    // The keys only: the people are not loaded.
    const QVariant keys[] = {aMember->GetSalemanIdKey(), aMember->GetNutrioIdKey(), aMember->GetTrainerIdKey()};
    auto keyOf = [&](int aIndex, const char* aField) -> qint64 {
        // The member's key value comes first; when it is null the key is taken from the link
        // itself. Index and field name must name the same person, in the order of the keys array.
        return keys[aIndex].isNull() ? LinesLinkKey(aMember, aField) : keys[aIndex].toLongLong();
    };
    // The line is given a new object that carries nothing but the key, which is enough to point at
    // the person. Key 0 means nobody, and the line's field is left alone. The same holds for the
    // other two below.
    if (const qint64 id = keyOf(0, "FSaleManId")) {
        auto* s = NewObject<TSaleMan>();
        s->SetId(id);
        aLine.SetSaleManId(s);
    }
    if (const qint64 id = keyOf(1, "FNutrioId")) {
        auto* n = NewObject<TNutrio>();
        n->SetId(id);
        aLine.SetNutrioId(n);
    }
    if (const qint64 id = keyOf(2, "FTrainerId")) {
        auto* t = NewObject<TTrainer>();
        t->SetId(id);
        aLine.SetTrainerId(t);
    }
}

void TDocumentInvoice::AddQuotaLink(TInvItem& aLine, TPerPay& aQuota) {
    // Ties the line to the quota it pays. Period and member code are copied into the link, so they
    // stay readable there without going through the quota; a quota without a member gives an empty
    // code.
    auto* link = NewObject<TItemPP>();
    link->SetId(0);
    link->SetInvItemId(&aLine);
    link->SetPerPayId(&aQuota);
    link->SetBeginDate(aQuota.BeginDate());
    link->SetEndDate(aQuota.EndDate());
    link->SetCustomCod(aQuota.MemberId() ? aQuota.MemberId()->CustomCod() : QString());
    aLine.ItemPPList().Add(link);
}

// ---------------------------------------------------------------- customer and supplier

void TDocumentInvoice::AddEntityToInvoice(TInvoice& aInvoice, TEntity* aValue, bool aForcedAdd) {
    // A document with lines keeps its customer unless the caller forces the change. This also
    // covers removal, since the test comes before the null check below.
    if (!aForcedAdd && !aInvoice.InvItemList().IsEmpty())
        throw EDocumentError(QStringLiteral("Documento iniciado. Não pode alterar o Cliente."));
    TDocSct* series = aInvoice.DocSctId();
    // Null removes the customer. The fields are cleared if there was one, and the after hook runs
    // in both cases, with a null entity.
    if (!aValue) {
        if (aInvoice.EntityId()) {
            aInvoice.SetEntityId(nullptr);
            aInvoice.SetEntityName(QString());
            aInvoice.SetTaxRegistrationNr(QString());
            aInvoice.SetHealthSystem(QString());
            aInvoice.SetEntityCode(QString());
            if (TDocAdds* adds = aInvoice.DocAddsId()) adds->SetAddressIdBi(nullptr);
            // Goes back to the series' club, because adding a customer may have moved the document
            // to the customer's club.
            aInvoice.SetClubId(series ? series->ClubId() : nullptr);
        }
        TEntity* none = nullptr;
        DoAfterAddEntityToInvoice(aInvoice, none);
        return;
    }
    auto* custom = dynamic_cast<TCustom*>(aValue);
    // An entity that is not a customer is ignored: no field changes and the hook does not run.
    if (!custom) return;
    TClub* club = custom->ClubId();
    // The last point at which the customer can be refused; the writes start below. A customer
    // without a club is not held to the club rules.
    if (club && LinesClubRefuses(series, club->Id(), LinesCompanyOfClub(club))) throw EDocumentError(LinesClubText());

    aInvoice.SetEntityId(custom);
    aInvoice.SetEntityName(custom->Name());
    aInvoice.SetTaxRegistrationNr(custom->TaxPayerNumber());
    aInvoice.SetHealthSystem(custom->HealthSystem());
    // The limit is the document date plus the days of the payment term: 1 March with 30 days gives
    // 31 March. Without a term it is the document date itself.
    const qint32 days = custom->PayTermId() ? custom->PayTermId()->Days() : 0;
    aInvoice.SetPaymentLimit(aInvoice.DocumentDate().AddDays(days));
    aInvoice.SetPayLimit(aInvoice.PaymentLimit());
    // A customer without a country leaves the country already on the document.
    if (custom->CountryId()) aInvoice.SetCountryIdE(custom->CountryId());
    TDocAdds* adds = aInvoice.DocAddsId();
    // The document gets an address of its own with key 0, so later changes to it do not reach the
    // customer's record.
    if (adds && custom->AddressIdBi()) adds->SetAddressIdBi(CopyAddress(custom->AddressIdBi()));
    aInvoice.SetEntityCode(custom->CustomCod());
    // When the series follows the customer's club, the document moves to that club and the club
    // details to be printed are replaced to match. Without this switch both stay as the header was
    // prepared.
    if (series && series->AssociateCustomerClub() == 1 && club) {
        aInvoice.SetClubId(club);
        if (adds) {
            adds->SetClubName(club->Name());
            adds->SetClubEmail(club->Email());
            adds->SetClubPhone(club->Phone());
            adds->SetClubPhone2(club->Phone2());
            adds->SetClubCellPhone(club->CellPhone());
            // The document's existing club address object is rewritten in place, and key 0 marks
            // it as a new address rather than the stored one. A club without an address leaves
            // three empty texts.
            if (TAddress* a = adds->AddressIdC()) {
                const TAddress* source = club->AddressId();
                a->SetId(0);
                a->SetAddressDetail(LinesPresent(source ? source->AddressDetail() : TNullable<QString>()));
                a->SetCity(LinesPresent(source ? source->City() : TNullable<QString>()));
                a->SetPostalCode(LinesPresent(source ? source->PostalCode() : TNullable<QString>()));
            }
        }
    }
    // The delivery address exists on documents that have movement data. A customer without one
    // clears it, so an earlier customer's delivery address does not remain.
    if (TInvMove* move = aInvoice.InvMoveId())
        move->SetAddressIdST(custom->AddressIdST() ? CopyAddress(custom->AddressIdST()) : nullptr);
    TEntity* entity = custom;
    // Runs last, so the hook finds the header already filled from the customer.
    DoAfterAddEntityToInvoice(aInvoice, entity);
}

void TDocumentInvoice::AddEntityToInvoiceSupplie(TInvoice& aInvoice, TEntity* aValue, bool aForcedAdd) {
    // Follows the same path as AddEntityToInvoice, with the same guard against changing a started
    // document, but accepts suppliers. The health system is not touched here.
    if (!aForcedAdd && !aInvoice.InvItemList().IsEmpty())
        throw EDocumentError(QStringLiteral("Documento iniciado. Não pode alterar o Fornecedor."));
    TDocSct* series = aInvoice.DocSctId();
    if (!aValue) {
        if (aInvoice.EntityId()) {
            aInvoice.SetEntityId(nullptr);
            aInvoice.SetEntityName(QString());
            aInvoice.SetTaxRegistrationNr(QString());
            aInvoice.SetEntityCode(QString());
            if (TDocAdds* adds = aInvoice.DocAddsId()) adds->SetAddressIdBi(nullptr);
            aInvoice.SetClubId(series ? series->ClubId() : nullptr);
        }
        TEntity* none = nullptr;
        DoAfterAddEntityToInvoice(aInvoice, none);
        return;
    }
    auto* supplier = dynamic_cast<TSupplie*>(aValue);
    // A customer passed here is ignored without an error, just as a supplier is in the customer
    // operation.
    if (!supplier) return;
    TClub* club = supplier->ClubId();
    if (club && LinesClubRefuses(series, club->Id(), LinesCompanyOfClub(club))) throw EDocumentError(LinesClubText());

    aInvoice.SetEntityId(supplier);
    aInvoice.SetEntityName(supplier->Name());
    aInvoice.SetTaxRegistrationNr(supplier->TaxPayerNumber());
    aInvoice.SetPaymentLimit(aInvoice.DocumentDate());
    // Starts from the document date set on the previous line and moves it by the days of the term,
    // if the supplier has one.
    if (supplier->PayTermId()) aInvoice.SetPaymentLimit(aInvoice.DocumentDate().AddDays(supplier->PayTermId()->Days()));
    aInvoice.SetPayLimit(aInvoice.PaymentLimit());
    if (supplier->CountryId()) aInvoice.SetCountryIdE(supplier->CountryId());
    TDocAdds* adds = aInvoice.DocAddsId();
    if (adds && supplier->AddressIdBi()) adds->SetAddressIdBi(CopyAddress(supplier->AddressIdBi()));
    // A supplier brings no customer code, so one left by an earlier entity is cleared.
    aInvoice.SetEntityCode(QString());
    // Here the club's name, email and phones are replaced, while the club address on the document
    // stays as it is.
    if (series && series->AssociateCustomerClub() == 1 && club) {
        aInvoice.SetClubId(club);
        if (adds) {
            adds->SetClubName(club->Name());
            adds->SetClubEmail(club->Email());
            adds->SetClubPhone(club->Phone());
            adds->SetClubPhone2(club->Phone2());
            adds->SetClubCellPhone(club->CellPhone());
        }
    }
    if (TInvMove* move = aInvoice.InvMoveId())
        move->SetAddressIdST(supplier->AddressIdST() ? CopyAddress(supplier->AddressIdST()) : nullptr);
    TEntity* entity = supplier;
    DoAfterAddEntityToInvoice(aInvoice, entity);
}

void TDocumentInvoice::AddEntityDataToInvoice(TInvoice& aInvoice, const TInvoice* aInvoiceOriginal, bool aForcedAdd) {
    // Takes the customer's data from another document, not from the customer's record, so name,
    // tax number and code appear as they stand on that document. The guard comes first: a started
    // document refuses even when the original is null.
    if (!aForcedAdd && !aInvoice.InvItemList().IsEmpty())
        throw EDocumentError(QStringLiteral("Documento iniciado. Não pode alterar o Cliente."));
    if (!aInvoiceOriginal) return;
    const TDocSct* series = aInvoice.DocSctId();
    const TDocSct* source = aInvoiceOriginal->DocSctId();
    if (series && source) {
        const qint64 sourceClub = LinesLinkKey(source, "FClubId");
        const qint64 sourceCompany = LinesLinkKey(source, "FCompanyId");
        // Compares the two series, not the customer's club. A company key of 0 counts as a
        // difference here, unlike in LinesClubRefuses: 0 against 2 is refused when other companies
        // are not allowed.
        if ((series->AllowBillingOfOtherClub() == 0 && sourceClub != LinesLinkKey(series, "FClubId")) ||
            (series->AllowBillingOfOtherCompany() == 0 && sourceCompany != LinesLinkKey(series, "FCompanyId")))
            throw EDocumentError(LinesClubText());
    }
    aInvoice.SetEntityId(aInvoiceOriginal->EntityId());
    aInvoice.SetEntityName(aInvoiceOriginal->EntityName());
    aInvoice.SetTaxRegistrationNr(aInvoiceOriginal->TaxRegistrationNr());
    aInvoice.SetHealthSystem(aInvoiceOriginal->HealthSystem());
    // No payment term is applied on this path; the limit is the new document's own date.
    aInvoice.SetPaymentLimit(aInvoice.DocumentDate());
    aInvoice.SetPayLimit(aInvoice.PaymentLimit());
    aInvoice.SetCountryIdE(aInvoiceOriginal->CountryIdE());
    TDocAdds* adds = aInvoice.DocAddsId();
    const TDocAdds* sourceAdds = aInvoiceOriginal->DocAddsId();
    if (adds && sourceAdds && sourceAdds->AddressIdBi()) adds->SetAddressIdBi(CopyAddress(sourceAdds->AddressIdBi()));
    aInvoice.SetEntityCode(aInvoiceOriginal->EntityCode());
    if (series && series->AssociateCustomerClub() == 1) {
        TClub* club = aInvoiceOriginal->ClubId();
        // The original's club is taken over even when it is null; the printed club details are
        // then left alone.
        aInvoice.SetClubId(club);
        if (adds && club) {
            adds->SetClubName(club->Name());
            adds->SetClubEmail(club->Email());
            adds->SetClubPhone(club->Phone());
            adds->SetClubPhone2(club->Phone2());
            adds->SetClubCellPhone(club->CellPhone());
            if (TAddress* a = adds->AddressIdC()) {
                const TAddress* from = club->AddressId();
                a->SetId(0);
                a->SetAddressDetail(LinesPresent(from ? from->AddressDetail() : TNullable<QString>()));
                a->SetCity(LinesPresent(from ? from->City() : TNullable<QString>()));
                a->SetPostalCode(LinesPresent(from ? from->PostalCode() : TNullable<QString>()));
            }
        }
    }
    const TInvMove* sourceMove = aInvoiceOriginal->InvMoveId();
    if (TInvMove* move = aInvoice.InvMoveId(); move && sourceMove && sourceMove->AddressIdST()) {
        const TEntity* entity = aInvoiceOriginal->EntityId();
        move->SetAddressIdST(entity && entity->AddressIdST() ? CopyAddress(entity->AddressIdST()) : nullptr);
    }
}

// ---------------------------------------------------------------- lines

void TDocumentInvoice::AddItemToInvoice(TInvoice& aInvoice, TDBObject* aValue, qint32& aItemIndex, double aSalePrice,
                                        double aQuantity, const QString&, bool aNeedToValidateClub) {
    // A null value adds nothing and raises no error, and the hooks do not run.
    if (!aValue) return;
    if (aQuantity <= 0) throw EDocumentError(QStringLiteral("A quantidade não pode ser inferior a zero!"));
    // The kind of object decides how the line is filled: a product, a quota or a pending product.
    // Something else gives a bare line with just its quantity.
    auto* product = dynamic_cast<TProduct*>(aValue);
    auto* quota = dynamic_cast<TPerPay*>(aValue);
    auto* pending = dynamic_cast<TPenProd*>(aValue);
    const qint64 seriesClub = LinesLinkKey(aInvoice.DocSctId(), "FClubId");
    // Products and quotas are checked against the product's club list, a pending product against
    // the club it belongs to. Callers that pass false skip all three checks.
    if (aNeedToValidateClub) {
        if (quota && !LinesSoldInClub(quota->PerProdId(), seriesClub))
            throw EDocumentError(QStringLiteral("Produto não disponível para venda neste clube."));
        if (product && !LinesSoldInClub(product, seriesClub))
            throw EDocumentError(QStringLiteral("Produto não disponível para venda neste clube."));
        if (pending && LinesLinkKey(pending, "FClubId") != seriesClub)
            throw EDocumentError(QStringLiteral("O Produto não pode ser liquidado neste clube."));
    }
    bool abort = false;
    if (quota) {
        // The price goes in rounded, as LinesQuotaRefusal expects. Refusals throw here, before
        // NewInvItem changes the document.
        const QString refusal = LinesQuotaRefusal(*quota, LinesRound2(aSalePrice));
        if (!refusal.isEmpty()) throw EDocumentError(refusal);
        // Already on the document: nothing is added, nothing is said.
        abort = LinesHasQuota(aInvoice, quota->Id());
    }
    // The hook is called even for a quota already on the document, and abort is read after it. No
    // line exists yet, so leaving here needs no undoing.
    DoBeforeAddItemToInvoice(aInvoice, aValue, abort, QString());
    if (abort) return;

    TInvItem* line = NewInvItem(aInvoice, aItemIndex);
    TEntity* entity = aInvoice.EntityId();
    // Staff come from the document's customer for products and pending products. The salesman is
    // copied even when empty, while trainer and nutritionist are set when the member has them.
    auto staffFromEntity = [&] {
        if (auto* custom = dynamic_cast<TCustom*>(entity)) line->SetSaleManId(custom->SaleManId());
        if (auto* member = dynamic_cast<TMember*>(entity)) {
            if (member->TrainerId()) line->SetTrainerId(member->TrainerId());
            if (member->NutrioId()) line->SetNutrioId(member->NutrioId());
        }
    };
    // The product says which side aSalePrice is on, and the other side is derived. At 23 percent,
    // 12.30 with tax gives 10.00 net, and 10.00 net gives 12.30 with tax. A null product counts as
    // priced without tax.
    auto priceOf = [&](TProduct* aProduct) {
        const double tax = LinesTaxPercentOf(aProduct);
        if (aProduct && aProduct->PriceWithTax() == 1) {
            line->SetUnitPriceWithTax(LinesRound2(aSalePrice));
            line->SetUnitPrice(TSysMath::ExtractPercentageOfValue(line->UnitPriceWithTax(), tax));
        } else {
            line->SetUnitPrice(LinesRound2(aSalePrice));
            line->SetUnitPriceWithTax(TSysMath::IncreasesValueWhithPercentage(line->UnitPrice(), tax));
        }
    };
    TProduct* lineProduct = nullptr;
    if (product) {
        staffFromEntity();
        line->SetQuantity(aQuantity);
        line->SetProductId(product);
        lineProduct = product;
        priceOf(product);
    } else if (quota) {
        TMember* member = quota->MemberId();
        // The staff are those of the quota's own member, who may differ from the customer on the
        // document.
        QuotaStaffOfLine(*line, member);
        // A quota counts as one unit whatever aQuantity says, so aSalePrice is the price of the
        // whole quota.
        line->SetQuantity(1);
        lineProduct = quota->PerProdId();
        line->SetProductId(lineProduct);
        // A quota is always priced with tax.
        line->SetUnitPriceWithTax(LinesRound2(aSalePrice));
        line->SetUnitPrice(TSysMath::ExtractPercentageOfValue(line->UnitPriceWithTax(), LinesTaxPercentOf(lineProduct)));
        AddQuotaLink(*line, *quota);
        // The member's discount applies when the product accepts customer discounts; otherwise the
        // global discount stays 0.
        if (member && member->DiscounId() && lineProduct && lineProduct->CustomerDiscount() == 1)
            line->SetDiscountGlobal(LinesRound2(member->DiscounId()->DiscountPerc()));
    } else if (pending) {
        staffFromEntity();
        line->SetQuantity(aQuantity);
        // The line is priced and described by the product behind the pending entry, and also keeps
        // a link to the entry itself.
        lineProduct = pending->OthProdId();
        line->SetProductId(lineProduct);
        line->SetPenProdId(pending);
        priceOf(lineProduct);
    } else {
        line->SetQuantity(aQuantity);
    }
    // Comes after the branches because the line total needs their price and quantity. The document
    // is then recalculated before the after hook, which can thus read current totals.
    ProductDataOfLine(*line, aInvoice, lineProduct);
    InvoiceCalculation(aInvoice);
    DoAfterAddItemToInvoice(aInvoice, aValue, aItemIndex);
}

void TDocumentInvoice::AddDebItemToInvoice(TInvoice& aInvoice, TDebItmD* aValue) {
    if (!aValue) return;
    TPerPay* quota = aValue->PerPayId();
    bool abort = false;
    if (quota) {
        // The amount tested against the pending value is the debit to collect, not the full quota
        // amount used as the price below.
        QString refusal = LinesQuotaRefusal(*quota, LinesRound2(aValue->Debit()));
        if (!refusal.isEmpty()) {
            const QString code = quota->MemberId() ? quota->MemberId()->CustomCod() : QString();
            // The member's code goes in front of the reason, so the message tells whose quota was
            // refused.
            throw EDocumentError(QStringLiteral("(") + code + QStringLiteral(") ") + refusal);
        }
        abort = LinesHasQuota(aInvoice, quota->Id());
    }
    TDBObject* value = aValue;
    DoBeforeAddItemToInvoice(aInvoice, value, abort, QString());
    if (abort) return;
    // Index 0 makes NewInvItem append, and the variable then holds the real position for the after
    // hook.
    qint32 index = 0;
    TInvItem* line = NewInvItem(aInvoice, index);
    TProduct* lineProduct = nullptr;
    if (quota) {
        QuotaStaffOfLine(*line, quota->MemberId());
        line->SetQuantity(1);
        lineProduct = quota->PerProdId();
        line->SetProductId(lineProduct);
        line->SetUnitPriceWithTax(LinesRound2(aValue->PerPayAmount()));
        line->SetUnitPrice(TSysMath::ExtractPercentageOfValue(line->UnitPriceWithTax(), LinesTaxPercentOf(lineProduct)));
        // The difference between the quota's full amount and the debit is treated as a discount.
        // With 40.00 and 30.00 the line is priced at 40.00 with a discount of 10.00, which is 25
        // percent. No difference skips the percentage, so a price of 0 is not used as a divisor.
        const double discount = aValue->PerPayAmount() - aValue->Debit();
        line->SetDiscountAmount(discount);
        line->SetDiscountGlobal(discount == 0 ? 0 : TSysMath::GetPercentage(line->UnitPriceWithTax(), discount, -10));
        AddQuotaLink(*line, *quota);
    } else {
        // An entry without a quota gives a line with no product and no price; ProductDataOfLine
        // then returns at once.
        line->SetQuantity(1);
    }
    ProductDataOfLine(*line, aInvoice, lineProduct);
    InvoiceCalculation(aInvoice);
    DoAfterAddItemToInvoice(aInvoice, value, index);
}

void TDocumentInvoice::AddMBPayItToInvoice(TInvoice& aInvoice, TMBPayIt* aValue, const QString& aPromotionalCode) {
    if (!aValue) return;
    // AddItemToInvoice can add nothing without throwing: a null value, a repeated quota or an
    // abort. The count before the call shows whether there is a new line to complete.
    const qsizetype before = aInvoice.InvItemList().Count();
    qint32 index = 0;
    const QString none;
    if (TPerPay* quota = aValue->PerPayId()) {
        // A quota line has quantity 1, so the paid amount goes in undivided. The club is not
        // validated on this path.
        AddItemToInvoice(aInvoice, quota, index, aValue->PayAmount(), aValue->Quantity(), none, false);
    } else {
        TDBObject* what = aValue->PenProdId() ? static_cast<TDBObject*>(aValue->PenProdId()) : aValue->ProductId();
        // The paid amount covers the whole quantity, while AddItemToInvoice wants a unit price:
        // 30.00 for 3 gives 10.00. Quantity 0 is kept out of the division, and AddItemToInvoice
        // then refuses it if there is something to add.
        const double price = aValue->Quantity() != 0 ? aValue->PayAmount() / aValue->Quantity() : 0;
        AddItemToInvoice(aInvoice, what, index, price, aValue->Quantity(), none, false);
    }
    if (aInvoice.InvItemList().Count() == before) return;
    TInvItem* line = aInvoice.InvItemList().At(index);
    // They take effect in the next calculation, which every save makes.
    line->SetDiscount1(aValue->DiscountPerc());
    // Replaces the global discount, including a member's discount that AddItemToInvoice may just
    // have set.
    line->SetDiscountGlobal(aValue->PromCodePerc());
    // The code is recorded when it was worth something; the tolerance keeps rounding residue in
    // the double from counting as an amount.
    if (qAbs(aValue->PromCodeAmount()) > 1e-12) line->SetPromotionalCode(aPromotionalCode);
}

TInvItem* TDocumentInvoice::AddInvItemToInvoice(TInvoice& aInvoice, const TInvItem* aValue, qint32& aItemIndex,
                                                double aSalePrice, double aQuantity) {
    if (!aValue) return nullptr;
    // Part of the original line may be taken, but no more than it holds: from a line of 5, a
    // quantity of 5 passes and 6 is refused. The limit looks at this one line and does not add up
    // earlier calls.
    if (aQuantity <= 0 || aQuantity > aValue->Quantity())
        throw EDocumentError(QStringLiteral("A quantidade não pode ser inferior a zero nem superior ao presente na Fatura!"));
    TInvItem* line = NewInvItem(aInvoice, aItemIndex);
    line->SetDiscount1(aValue->Discount1());
    line->SetDiscount2(aValue->Discount2());
    line->SetDiscount3(aValue->Discount3());
    line->SetDiscountGlobal(aValue->DiscountGlobal());
    line->SetQuantity(aQuantity);
    line->SetProductId(aValue->ProductId());
    line->SetSaleManId(aValue->SaleManId());
    line->SetTrainerId(aValue->TrainerId());
    line->SetNutrioId(aValue->NutrioId());
    // The document's own flag tells which side aSalePrice is on. The other side uses the tax
    // percentage of the original line, not the product's current one.
    if (aInvoice.VATIncluded() == 1) {
        line->SetUnitPriceWithTax(aSalePrice);
        line->SetUnitPrice(TSysMath::ExtractPercentageOfValue(aSalePrice, aValue->TaxPercent()));
    } else {
        line->SetUnitPrice(aSalePrice);
        line->SetUnitPriceWithTax(TSysMath::IncreasesValueWhithPercentage(aSalePrice, aValue->TaxPercent()));
    }
    // The new line gets links of its own, with key 0, to the same quotas; the original's link
    // objects stay with the original line.
    for (const TItemPP* source : aValue->ItemPPList()) {
        auto* link = NewObject<TItemPP>();
        link->SetId(0);
        link->SetInvItemId(line);
        link->SetPerPayId(source->PerPayId());
        link->SetBeginDate(source->BeginDate());
        link->SetEndDate(source->EndDate());
        link->SetCustomCod(source->CustomCod());
        line->ItemPPList().Add(link);
    }
    // Code and texts come from the original line and not from the product, so a description
    // changed on that line carries over.
    line->SetProductCode(aValue->ProductCode());
    line->SetDescription(aValue->Description());
    line->SetUnitOfMeasure(aValue->UnitOfMeasure());
    line->SetDescription2(LinesPresent(aValue->Description2()));
    line->SetUnitCostPrice(aValue->UnitCostPrice());
    const TDocSett* type = aInvoice.DocSettId();
    line->SetMoveStock(aValue->MoveStock());
    // A line that moved stock takes the movement of this document's type, which may differ from
    // the original's. A line that moved none stays at 0, and other document types keep the copied
    // movement.
    if (aValue->MoveStock() != 0 && (LinesIsExactly(type, TInvSeCu::StaticMeta) || LinesIsExactly(type, TInvSeSu::StaticMeta)))
        line->SetMoveStock(static_cast<const TInvSett*>(type)->MovStockId());
    line->SetProdTypId(aValue->ProdTypId());
    line->SetTaxGroup(aValue->TaxGroup());
    line->SetTaxPercent(aValue->TaxPercent());
    line->SetWhouseId(aValue->WhouseId());
    line->SetPenProdId(aValue->PenProdId());
    line->SetAmountTotal(line->UnitPrice() * line->Quantity());
    InvoiceCalculation(aInvoice);
    return line;
}

TInvItem* TDocumentInvoice::AddInvItemToInvoiceSupplie(TInvoice& aInvoice, const TInvItem* aValue, qint32& aItemIndex) {
    if (!aValue) return nullptr;
    // The full quantity of the source line is taken, so there is no upper limit to check as in
    // AddInvItemToInvoice.
    if (aValue->Quantity() <= 0) throw EDocumentError(QStringLiteral("A quantidade não pode ser inferior a zero!"));
    TInvItem* line = NewInvItem(aInvoice, aItemIndex);
    line->SetDiscount1(aValue->Discount1());
    line->SetDiscount2(aValue->Discount2());
    line->SetDiscount3(aValue->Discount3());
    line->SetDiscountGlobal(aValue->DiscountGlobal());
    line->SetQuantity(aValue->Quantity());
    line->SetProductId(aValue->ProductId());
    line->SetSaleManId(aValue->SaleManId());
    line->SetTrainerId(aValue->TrainerId());
    line->SetNutrioId(aValue->NutrioId());
    // The side named by the document's flag is copied from the source line and the other is worked
    // out again, which keeps the pair consistent with the line's tax percentage.
    if (aInvoice.VATIncluded() == 1) {
        line->SetUnitPriceWithTax(aValue->UnitPriceWithTax());
        line->SetUnitPrice(TSysMath::ExtractPercentageOfValue(aValue->UnitPriceWithTax(), aValue->TaxPercent()));
    } else {
        line->SetUnitPrice(aValue->UnitPrice());
        line->SetUnitPriceWithTax(TSysMath::IncreasesValueWhithPercentage(aValue->UnitPrice(), aValue->TaxPercent()));
    }
    line->SetProductCode(aValue->ProductCode());
    line->SetDescription(aValue->Description());
    line->SetDescription2(aValue->Description2());
    line->SetUnitCostPrice(aValue->UnitCostPrice());
    line->SetUnitOfMeasure(aValue->UnitOfMeasure());
    const TDocSett* type = aInvoice.DocSettId();
    const TProduct* product = aValue->ProductId();
    line->SetMoveStock(0);
    // The movement is decided from the product and this document's type; what the source line had
    // does not count. The warehouse below likewise comes from this document's series.
    if (product && product->StockInOut() == 1 &&
        (LinesIsExactly(type, TInvSeCu::StaticMeta) || LinesIsExactly(type, TInvSeSu::StaticMeta)))
        line->SetMoveStock(static_cast<const TInvSett*>(type)->MovStockId());
    line->SetWhouseId(aInvoice.DocSctId() ? aInvoice.DocSctId()->WHouseId() : nullptr);
    line->SetProdTypId(aValue->ProdTypId());
    line->SetTaxGroup(aValue->TaxGroup());
    line->SetTaxPercent(aValue->TaxPercent());
    line->SetAmountTotal(line->UnitPrice() * line->Quantity());
    InvoiceCalculation(aInvoice);
    return line;
}

namespace {

// The line an edit applies to: the object itself, else by key, else (key 0) by number.
TInvItem* LinesMatchOf(const TInvoice& aInvoice, const TInvItem* aValue) {
    // A full pass by identity comes first, so a line of this document is found as itself even when
    // another has the same key or number.
    for (TInvItem* line : aInvoice.InvItemList())
        if (line == aValue) return line;
    for (TInvItem* line : aInvoice.InvItemList()) {
        // Lines not yet saved share key 0, so the key cannot tell them apart and the line number
        // has to.
        if (aValue->Id() == 0 ? line->LineNumber() == aValue->LineNumber() : line->Id() == aValue->Id()) return line;
    }
    return nullptr;
}

TInvItem* LinesApplyEdit(TInvoice& aInvoice, TInvItem& aLine, const TInvItem& aValue, bool aCustomer) {
    const bool withTax = aInvoice.VATIncluded() == 1;
    const bool quotaLine = !aLine.ItemPPList().IsEmpty();
    // Read everything first: aValue may be the line itself.
    const double d1 = aValue.Discount1(), d2 = aValue.Discount2(), d3 = aValue.Discount3(), dg = aValue.DiscountGlobal();
    const double quantity = aValue.Quantity();
    const double price = withTax ? aValue.UnitPriceWithTax() : aValue.UnitPrice();
    const TNullable<QString> description = aValue.Description();
    // A customer's quota line keeps its quantity. The quantity in aValue is then neither checked
    // nor written.
    const bool keepsQuantity = aCustomer && quotaLine;
    if (!keepsQuantity && quantity <= 0) throw EDocumentError(QStringLiteral("A quantidade não pode ser inferior a zero!"));
    if (aCustomer && quotaLine) {
        // The limit is compared with tax included, as quotas are priced: 10.00 net at 23 percent
        // is tested as 12.30.
        const double gross = LinesRound2(withTax ? price : TSysMath::IncreasesValueWhithPercentage(price, aLine.TaxPercent()));
        double pending = 0;
        // A line may pay several quotas, and their pending values add up: 20.00 and 15.00 allow a
        // price up to 35.00.
        for (const TItemPP* link : aLine.ItemPPList())
            if (const TPerPay* quota = link->PerPayId()) pending += LinesPendingOf(*quota);
        if (gross > pending) throw EDocumentError(QStringLiteral("O valor é superior ao pendente"));
    }
    aLine.SetDiscount1(d1);
    aLine.SetDiscount2(d2);
    aLine.SetDiscount3(d3);
    aLine.SetDiscountGlobal(dg);
    // Discount amount and total are reset rather than worked out here; both callers run
    // InvoiceCalculation straight afterwards.
    aLine.SetDiscountAmount(0);
    aLine.SetAmountTotal(0);
    if (!keepsQuantity) aLine.SetQuantity(quantity);
    if (withTax) {
        aLine.SetUnitPriceWithTax(price);
        aLine.SetUnitPrice(TSysMath::ExtractPercentageOfValue(price, aLine.TaxPercent()));
    } else {
        aLine.SetUnitPrice(price);
        aLine.SetUnitPriceWithTax(TSysMath::IncreasesValueWhithPercentage(price, aLine.TaxPercent()));
    }
    // The description can be edited on a line without a product code, where a null code or one
    // made of spaces counts as none. Lines with a code keep their text.
    if (aLine.ProductCode().ValueOrDefault().trimmed().isEmpty()) aLine.SetDescription(description);
    return &aLine;
}

}  // namespace

TInvItem* TDocumentInvoice::EditInvItemOnAnInvoice(TInvoice* aInvoice, const TInvItem* aValue) {
    if (!aInvoice || !aValue) return nullptr;
    // With no matching line the document is still recalculated and null is returned. A refused
    // edit throws before the recalculation.
    TInvItem* line = LinesMatchOf(*aInvoice, aValue);
    if (line) LinesApplyEdit(*aInvoice, *line, *aValue, true);
    InvoiceCalculation(*aInvoice);
    return line;
}

TInvItem* TDocumentInvoice::EditInvItemOnAnInvoiceSupplie(TInvoice* aInvoice, const TInvItem* aValue) {
    if (!aInvoice || !aValue) return nullptr;
    TInvItem* line = LinesMatchOf(*aInvoice, aValue);
    // With false, a line that carries quotas is treated like any other: its quantity can change
    // and the price is not held to the pending value.
    if (line) LinesApplyEdit(*aInvoice, *line, *aValue, false);
    InvoiceCalculation(*aInvoice);
    return line;
}

void TDocumentInvoice::RemoveItemFromInvoice(TInvoice& aInvoice, TInvItem* aValue) {
    // Takes the line out of the list. A line made by NewInvItem belongs to the collector, so the
    // object itself outlives its removal. The totals are renewed before the hook runs.
    aInvoice.InvItemList().Remove(aValue);
    InvoiceCalculation(aInvoice);
    DoAfterRemoveItemFromInvoice(aInvoice);
}

void TDocumentInvoice::RemoveAllItemFromInvoice(TInvoice& aInvoice) {
    aInvoice.InvItemList().Clear();
    InvoiceCalculation(aInvoice);
    // The hook runs once for the whole removal, not once per line.
    DoAfterRemoveItemFromInvoice(aInvoice);
}

bool TDocumentInvoice::IsItemAlreadyAdded(const TInvoice& aInvoice, const TDBObject* aValue) const {
    // Quotas are the one kind that may not be repeated on a document; other objects, and null,
    // give false.
    if (!LinesIsExactly(aValue, TPerPay::StaticMeta)) return false;
    return LinesHasQuota(aInvoice, static_cast<const TPerPay*>(aValue)->Id());
}

TInvItem* TDocumentInvoice::CreateNewInvItem(const TInvoice* aInvoice, TDBObject* aValue, TObjectArena& aOwned) {
    // The line belongs to aOwned and not to the collector, and it is not added to the document. It
    // can be used for as long as the arena lives.
    auto* line = aOwned.Make<TInvItem>();
    // An empty product stands in first, so the line returned early still has a product to read.
    line->SetProductId(aOwned.Make<TOthProd>());
    auto* product = dynamic_cast<TProduct*>(aValue);
    // Anything but a product: the empty line.
    if (!aInvoice || !product) return line;
    line->SetQuantity(1);
    line->SetProductId(product);
    line->SetUnitPrice(0);
    const TDocSett* type = aInvoice->DocSettId();
    // A price is proposed for TInvSeSu alone: choice 0 takes the last cost, 1 the average, and
    // others give 0. For other types the net price stays 0.
    if (LinesIsExactly(type, TInvSeSu::StaticMeta)) {
        switch (static_cast<const TInvSeSu*>(type)->UnitPriceId()) {
        case 0: line->SetUnitPrice(LinesRound2(product->LastCost())); break;
        case 1: line->SetUnitPrice(LinesRound2(product->AverageCost())); break;
        default: line->SetUnitPrice(0); break;
        }
        line->SetUnitPriceWithTax(TSysMath::IncreasesValueWhithPercentage(line->UnitPrice(), LinesTaxPercentOf(product)));
    }
    line->SetProductCode(product->ProductCode());
    line->SetDescription(product->Description());
    if (dynamic_cast<TOthProd*>(product)) line->SetDescription2(LinesPresent(product->Description2()));
    line->SetProdTypId(product->ProdTypId());
    line->SetMoveStock(0);
    if (product->StockInOut() == 1 && (LinesIsExactly(type, TInvSeCu::StaticMeta) || LinesIsExactly(type, TInvSeSu::StaticMeta)))
        line->SetMoveStock(static_cast<const TInvSett*>(type)->MovStockId());
    line->SetWhouseId(aInvoice->DocSctId() ? aInvoice->DocSctId()->WHouseId() : nullptr);
    if (TTax* tax = product->TaxId()) {
        line->SetTaxGroup(qint32(tax->Id()));
        line->SetTaxPercent(tax->TaxPercente());
    }
    // Calculates this one line, since InvoiceCalculation works on a document's lines and this one
    // is not among them.
    InvItemCalculation(*line, *aInvoice);
    return line;
}
