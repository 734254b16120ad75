/*
 * Presents a product as flat properties for binding, reaching through its links to the tax, unit,
 * sub-family, family and club. Readers answer with 0, an empty text or a fixed label when a link
 * is missing. Writers of linked fields create the missing object first, hand it to the collector
 * and then change it in place. Every setter that changes something ends in Modified.
 */
#include "ProductDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.Converters.h"

#include <memory>

TProductDecor::TProductDecor(TProduct* aProduct, iObserver* aiObserver) : FProduct(aProduct), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TProductDecor::~TProductDecor() { RemoveObserver(FiObserver); }

// Turns a product type id into its letter and label, such as "P - Produtos" for ptProducts. It
// takes a plain int, so an id outside the four types is possible and gives a null string.
QString TProductDecor::ProdTypText(int aProdTypId) {
    switch (aProdTypId) {
    case int(TProdTyp::ptServices): return QStringLiteral("S - Serviços");
    case int(TProdTyp::ptProducts): return QStringLiteral("P - Produtos");
    case int(TProdTyp::ptOthers): return QStringLiteral("O - Outros");
    case int(TProdTyp::ptTaxes): return QStringLiteral("I - Impostos/taxas");
    default: return {};
    }
}

QString TProductDecor::ProductCode() const { return FProduct->ProductCode(); }
void TProductDecor::SetProductCode(const QString& aValue) {
    FProduct->SetProductCode(aValue);
    Modified();
}
QString TProductDecor::Description() const { return FProduct->Description(); }
void TProductDecor::SetDescription(const QString& aValue) {
    FProduct->SetDescription(aValue);
    Modified();
}
// The second description is nullable in the product, so it is converted to plain text for reading.
QString TProductDecor::Description2() const { return NullableToString(FProduct->Description2()); }
void TProductDecor::SetDescription2(const QString& aValue) {
    // Wraps the text as given; an empty text gets no special treatment here.
    FProduct->SetDescription2(TNullable<QString>(aValue));
    Modified();
}
int TProductDecor::StockInOut() const { return FProduct->StockInOut(); }
void TProductDecor::SetStockInOut(int aValue) {
    FProduct->SetStockInOut(aValue);
    Modified();
}
double TProductDecor::StandardCost() const { return FProduct->StandardCost(); }
// Costs, margin and sale price are stored independently in this wrapper: setting one recalculates
// none of the others.
void TProductDecor::SetStandardCost(double aValue) {
    FProduct->SetStandardCost(aValue);
    Modified();
}
double TProductDecor::LastCost() const { return FProduct->LastCost(); }
void TProductDecor::SetLastCost(double aValue) {
    FProduct->SetLastCost(aValue);
    Modified();
}
double TProductDecor::AverageCost() const { return FProduct->AverageCost(); }
void TProductDecor::SetAverageCost(double aValue) {
    FProduct->SetAverageCost(aValue);
    Modified();
}
double TProductDecor::ProfitMargin() const { return FProduct->ProfitMargin(); }
void TProductDecor::SetProfitMargin(double aValue) {
    FProduct->SetProfitMargin(aValue);
    Modified();
}
int TProductDecor::SalePriceBaseId() const { return FProduct->SalePriceBaseId(); }
void TProductDecor::SetSalePriceBaseId(int aValue) {
    // Writing the value already held, say 2 over 2, returns without reporting a change. The other
    // setters have no such test and call Modified even for an equal value.
    if (FProduct->SalePriceBaseId() == aValue) return;
    FProduct->SetSalePriceBaseId(aValue);
    Modified();
}
double TProductDecor::SalePrice() const { return FProduct->SalePrice(); }
void TProductDecor::SetSalePrice(double aValue) {
    FProduct->SetSalePrice(aValue);
    Modified();
}
int TProductDecor::PriceWithTax() const { return FProduct->PriceWithTax(); }
void TProductDecor::SetPriceWithTax(int aValue) {
    FProduct->SetPriceWithTax(aValue);
    Modified();
}
int TProductDecor::Enabled() const { return FProduct->Enabled(); }
void TProductDecor::SetEnabled(int aValue) {
    FProduct->SetEnabled(aValue);
    Modified();
}

qint64 TProductDecor::TaxId() const { return FProduct->TaxId() ? FProduct->TaxId()->Id() : 0; }
void TProductDecor::SetTaxId(qint64 aValue) {
    // The collector takes ownership of the new tax and the product is linked to it. SetTaxDesc has
    // the same step, so whichever of the two runs first creates the object and the other reuses
    // it.
    if (!FProduct->TaxId()) FProduct->SetTaxId(GarbageCollector().Add(std::make_unique<TTax>()));
    // Only the id inside the linked tax changes. TaxDesc keeps its old text until SetTaxDesc is
    // called, so the two are set as a pair.
    FProduct->TaxId()->SetId(aValue);
    Modified();
}
QString TProductDecor::TaxDesc() const { return FProduct->TaxId() ? FProduct->TaxId()->Description() : QString(); }
void TProductDecor::SetTaxDesc(const QString& aValue) {
    if (!FProduct->TaxId()) FProduct->SetTaxId(GarbageCollector().Add(std::make_unique<TTax>()));
    FProduct->TaxId()->SetDescription(aValue);
    Modified();
}

qint64 TProductDecor::ProdUniId() const { return FProduct->ProdUniId() ? FProduct->ProdUniId()->Id() : 0; }
void TProductDecor::SetProdUniId(qint64 aValue) {
    // Works like the tax: the unit is created once, by whichever unit setter runs first, and then
    // edited in place.
    if (!FProduct->ProdUniId()) FProduct->SetProdUniId(GarbageCollector().Add(std::make_unique<TProdUni>()));
    FProduct->ProdUniId()->SetId(aValue);
    Modified();
}
QString TProductDecor::ProdUniDesc() const { return FProduct->ProdUniId() ? FProduct->ProdUniId()->Description() : QString(); }
void TProductDecor::SetProdUniDesc(const QString& aValue) {
    if (!FProduct->ProdUniId()) FProduct->SetProdUniId(GarbageCollector().Add(std::make_unique<TProdUni>()));
    FProduct->ProdUniId()->SetDescription(aValue);
    Modified();
}

// Guarantees both levels, the sub-family and the family inside it, creating just what is missing.
// A sub-family that is already linked but has no family is kept and receives an empty one. Callers
// can therefore follow ProdGTId() on the result without a null test.
TProdGrp* TProductDecor::EnsureProdGrp() {
    if (!FProduct->ProdGrpId()) FProduct->SetProdGrpId(GarbageCollector().Add(std::make_unique<TProdGrp>()));
    TProdGrp* grp = FProduct->ProdGrpId();
    if (!grp->ProdGTId()) grp->SetProdGTId(GarbageCollector().Add(std::make_unique<TProdGT>()));
    return grp;
}

qint64 TProductDecor::ProdGrpId() const { return FProduct->ProdGrpId() ? FProduct->ProdGrpId()->Id() : 0; }
void TProductDecor::SetProdGrpId(qint64 aValue) {
    // On a product without a sub-family this also links an empty family, so setting the sub-family
    // id alone leaves ProdGTId at 0 but no longer missing.
    EnsureProdGrp()->SetId(aValue);
    Modified();
}
QString TProductDecor::ProdGrpDesc() const { return FProduct->ProdGrpId() ? FProduct->ProdGrpId()->Description() : QString(); }
void TProductDecor::SetProdGrpDesc(const QString& aValue) {
    EnsureProdGrp()->SetDescription(aValue);
    Modified();
}
// Joins family and sub-family for display, as in "Bebidas / Sumos". NoFamily is returned when
// either link is missing, or when the sub-family has both id 0 and an empty description. A
// sub-family with id 0 that already has a description is shown with its family.
QString TProductDecor::ProdGTGrpDescription() const {
    const TProdGrp* grp = FProduct->ProdGrpId();
    // A new item's empty placeholders (id 0) are no sub-family yet.
    if (!grp || !grp->ProdGTId() || (grp->Id() == 0 && grp->Description().isEmpty())) return NoFamily;
    // Passing both texts to a single arg call replaces the two markers in one pass, so a "%2"
    // inside a family's description is left as text.
    return QStringLiteral("%1 / %2").arg(grp->ProdGTId()->Description(), grp->Description());
}
void TProductDecor::SetProdGTGrpDescription(const QString& aValue) { SetProdGTDesc(aValue); }

qint64 TProductDecor::ProdGTId() const {
    const TProdGrp* grp = FProduct->ProdGrpId();
    // Both links are tested because a sub-family can be present without a family.
    return grp && grp->ProdGTId() ? grp->ProdGTId()->Id() : 0;
}
void TProductDecor::SetProdGTId(qint64 aValue) {
    // Writes to the family object that the sub-family links to; the sub-family's own id and
    // description stay as they are.
    EnsureProdGrp()->ProdGTId()->SetId(aValue);
    Modified();
}
QString TProductDecor::ProdGTDesc() const {
    const TProdGrp* grp = FProduct->ProdGrpId();
    return grp && grp->ProdGTId() ? grp->ProdGTId()->Description() : QString();
}
void TProductDecor::SetProdGTDesc(const QString& aValue) {
    EnsureProdGrp()->ProdGTId()->SetDescription(aValue);
    Modified();
}

int TProductDecor::CustomerDiscount() const { return FProduct->CustomerDiscount(); }
void TProductDecor::SetCustomerDiscount(int aValue) {
    FProduct->SetCustomerDiscount(aValue);
    Modified();
}
int TProductDecor::ProdTypId() const { return FProduct->ProdTypId(); }
void TProductDecor::SetProdTypId(int aValue) {
    FProduct->SetProdTypId(aValue);
    Modified();
}

// A product without a club shows the AllClubs label. Once a club object is linked its own name is
// returned, even if that is empty.
QString TProductDecor::ClubName() const { return FProduct->ClubId() ? FProduct->ClubId()->Name() : AllClubs; }
void TProductDecor::SetClubName(const QString& aValue) {
    if (!FProduct->ClubId()) FProduct->SetClubId(GarbageCollector().Add(std::make_unique<TClub>()));
    FProduct->ClubId()->SetName(aValue);
    Modified();
}
// Gives 0 both for no club and for a linked club whose id is 0, so this value alone does not tell
// the two apart.
qint64 TProductDecor::ClubID() const { return FProduct->ClubId() ? FProduct->ClubId()->Id() : 0; }
void TProductDecor::SetClubID(qint64 aValue) {
    // Setting any id, 0 included, links a club object, and from then on ClubName reads that
    // object's name and no longer the AllClubs label.
    if (!FProduct->ClubId()) FProduct->SetClubId(GarbageCollector().Add(std::make_unique<TClub>()));
    FProduct->ClubId()->SetId(aValue);
    Modified();
}

int TProductDecor::ProductCategoryId() const { return FProduct->ProductCategoryId(); }
void TProductDecor::SetProductCategoryId(int aValue) {
    FProduct->SetProductCategoryId(aValue);
    Modified();
}
QString TProductDecor::ProductCategoryDesc() const {
    // The stored number is cast without a range check, so the text for a value outside the enum is
    // left to Translate.
    return TEnumTranslator::Translate(static_cast<TProductCategory>(FProduct->ProductCategoryId()));
}
