/*
 * Binds one product to the controls through a wrapper. SetProduct makes the wrapper, the pick
 * methods copy the chosen VAT rate, type or sub-family into it, and Rebind puts the result in
 * front of the controls; those picks then call Update, which tells the observer. Two jobs read
 * from the server: ReadFamily completes a sub-family that came without its family, and
 * RefreshProdGrp fills the list that SetProdGrp picks from. SetObserver belongs before SetProduct
 * and RefreshProdGrp, because both hand the observer of that moment to the wrappers they make.
 */
#include "ViewModel.Product.h"

#include "DB.Client.ProdGrp.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "ProdGrpDecor.h"
#include "ProductDecor.h"
#include "Sys.BindSource.h"
#include "DB.Meta.h"
#include "DB.Proxy.h"
#include "Sys.RTTI.h"
#include "Sys.Validation.h"

TViewModelProduct::TViewModelProduct(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelProduct::~TViewModelProduct() {
    // FBind is a child object, deleted only in the QObject destructor, so it lets go of the
    // wrapper here, while this object is still whole.
    FBind->SetDataObject(nullptr);
    // These wrappers refer to rows held by FProdGrpRead, so they go before the rows do.
    FProdGrpDecorList.clear();
}

void TViewModelProduct::SetProduct(TProduct* aProduct) {
    FBind->SetActive(false);
    FProduct = aProduct;
    FProductDecor = aProduct ? GarbageCollector().Add(std::make_unique<TProductDecor>(aProduct, FiObserver)) : nullptr;
    FBind->SetDataObject(FProductDecor);
    FBind->SetActive(true);
    emit ProductChanged();
    // Runs last: the item is shown at once, and a family that has to be read arrives later through
    // Rebind.
    ReadFamily();
}

void TViewModelProduct::ReadFamily() {
    // Cancelled ahead of the early returns, so a read started for the previous item is dropped
    // even when this one needs none.
    Tasks().Cancel(QStringLiteral("family"));
    TProdGrp* grp = FProduct ? FProduct->ProdGrpId() : nullptr;
    // The link is examined through its metadata, not through the getter, since links can be read
    // on demand and that read belongs in the job below.
    const TFieldMeta* field = grp ? grp->ClassMeta().FindField(QStringLiteral("FProdGTId")) : nullptr;
    // (The binder may have read the reference already: it then reads as none.)
    if (!field || grp->Id() <= 0 || field->Link(grp).Peek() || !field->Link(grp).Descriptor()) return;
    const qint64 id = grp->Id();
    // Plain values, because the client is local to the job and its records end with it.
    struct TRead {
        QString Description;
        qint64 Id = 0;
    };
    Tasks().Run(
        QStringLiteral("family"),
        [id] {
            TDBClientProdGrp client;
            TRead r;
            if (const TProdGrp* read = client.Get(qint32(id), true); read && read->ProdGTId()) {
                r.Id = read->ProdGTId()->Id();
                r.Description = read->ProdGTId()->Description();
            }
            return r;
        },
        [this, id](TRead&& aRead) {
            // The item or its sub-family may have changed while the job ran, so the id asked for
            // must still be the current one. An Id of 0 means that the sub-family was not found or
            // has no family.
            TProdGrp* now = FProduct ? FProduct->ProdGrpId() : nullptr;
            if (!now || now->Id() != id || aRead.Id <= 0) return;
            // As stored, so no change of the item's.
            auto* family = GarbageCollector().Add(std::make_unique<TProdGT>());
            // Id and description are all that is filled in; the collector keeps the object, as the
            // item only points at it.
            family->SetId(aRead.Id);
            family->SetDescription(aRead.Description);
            now->SetProdGTId(family);
            Rebind();
        });
}

void TViewModelProduct::Rebind() {
    // The data object is the same as before; switching the binding off and on is what brings
    // values written behind the controls into view.
    FBind->SetActive(false);
    FBind->SetDataObject(FProductDecor);
    FBind->SetActive(true);
    emit ProductChanged();
}

void TViewModelProduct::SetTax(const TTax* aTax) {
    if (!FProductDecor) return;
    if (aTax) {
        FProductDecor->SetTaxId(aTax->Id());
        FProductDecor->SetTaxDesc(aTax->Description());
    }
    Rebind();
    Update(TStateObj::Modified);
}

void TViewModelProduct::SetProdTyp(const TEnumForBinding* aProdTyp) {
    if (!FProductDecor) return;
    // TEnumForBinding serves several enumerations, so the name is compared before the id is taken
    // as a product type.
    if (aProdTyp && aProdTyp->EnumName() != QLatin1String("TProdTyp")) return;
    if (aProdTyp) FProductDecor->SetProdTypId(aProdTyp->Id());
    Rebind();
    Update(TStateObj::Modified);
}

void TViewModelProduct::SetProdGrpId(const TProdGrp* aProdGrp) {
    if (!FProductDecor) return;
    if (aProdGrp) {
        FProductDecor->SetProdGrpId(aProdGrp->Id());
        FProductDecor->SetProdGrpDesc(aProdGrp->Description());
        // A sub-family without a family writes 0 and an empty text, so that the family of the
        // previous pick does not stay behind.
        FProductDecor->SetProdGTId(aProdGrp->ProdGTId() ? aProdGrp->ProdGTId()->Id() : 0);
        FProductDecor->SetProdGTDesc(aProdGrp->ProdGTId() ? aProdGrp->ProdGTId()->Description() : QString());
    } else {
        // Cleared on the product itself and not through the wrapper; the Rebind below shows it.
        FProduct->SetProdGrpId(nullptr);
    }
    Rebind();
    Update(TStateObj::Modified);
}

void TViewModelProduct::SetClub(const TClub* aClub) {
    if (!FProductDecor) return;
    // Written into the item directly: a club is no edit of the tab.
    if (aClub) {
        // The item gets its own copy with id and name, kept by the collector, so the caller's
        // record may go afterwards.
        auto* club = GarbageCollector().Add(std::make_unique<TClub>());
        club->SetId(aClub->Id());
        club->SetName(aClub->Name());
        FProduct->SetClubId(club);
    } else {
        FProduct->SetClubId(nullptr);
    }
    Rebind();
}

QStringList TViewModelProduct::MissingColumns() const {
    QStringList missing;
    if (!FProduct) return missing;
    // The generic check leaves out links read on demand; the item's required
    // links (VAT rate, unit, sub-family) count here all the same.
    FProduct->ClassMeta().ForEachField([&](const TFieldMeta& aField) {
        if (!aField.IsRequired() || aField.Kind == TFieldKind::List) return;
        const QString column = aField.ColumnName();
        if (column == QLatin1String("RecVersion")) return;
        bool empty = false;
        // Only texts and links can count as empty. A required number passes with 0, and a link
        // that holds just a reference passes without being read.
        if (aField.Kind == TFieldKind::Text) empty = TSysRTTI::GetPropAttribValue(FProduct, column).toString().isEmpty();
        else if (aField.Kind == TFieldKind::Link) empty = aField.Link(FProduct).State() == TDBLinkBase::TState::Empty;
        if (empty) missing << column;
    });
    return missing;
}

bool TViewModelProduct::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    // With no product the answer is false and the error text stays empty, so a caller cannot rely
    // on the text alone.
    if (!FProduct) return false;
    const QStringList columns = MissingColumns();
    if (columns.isEmpty()) return true;
    const QString crlf = QStringLiteral("\r\n");
    QString missing;
    // One line per column: two missing columns give the heading and two messages, each ended by
    // CRLF.
    for (const QString& column : columns) missing += TSysValidation::GetErrorMessage(column) + crlf;
    aErrorInfo = QStringLiteral("Campos de preenchimento obrigatório: ") + crlf + missing;
    return false;
}

qint64 TViewModelProduct::GetClubId() const { return FProductDecor ? FProductDecor->ClubID() : NoProduct; }

void TViewModelProduct::RefreshProdGrp(std::function<void()> aDone) {
    struct TRead {
        // Members are destroyed in reverse order, so the list goes before the client that read it.
        std::shared_ptr<TDBClientProdGrp> Client;
        std::unique_ptr<TDBList<TProdGrp>> List;
    };
    Tasks().Run(
        QStringLiteral("prodgrp"),
        [] {
            TRead r;
            r.Client = std::make_shared<TDBClientProdGrp>();
            r.List = r.Client->GetAll(true);
            return std::make_shared<TRead>(std::move(r));
        },
        [this, aDone](std::shared_ptr<TRead>&& aRead) {
            // The old wrappers go while FProdGrpRead still holds their rows; only then is the read
            // replaced. The selection returns to -1, since an old index means nothing in the new
            // list.
            FProdGrpDecorList.clear();
            FSelectedProdGrp = -1;
            if (aRead->List)
                for (TProdGrp* g : *aRead->List) FProdGrpDecorList.push_back(std::make_unique<TProdGrpDecor>(g, FiObserver));
            FProdGrpRead = aRead;
            emit ProdGrpListChanged();
            if (aDone) aDone();
        });
}

int TViewModelProduct::SetProdGrpByID(qint64 aId) {
    for (int i = 0; i < int(FProdGrpDecorList.size()); ++i)
        if (FProdGrpDecorList[std::size_t(i)]->Id() == aId) {
            // Only the selection is recorded; the item is changed by SetProdGrp.
            FSelectedProdGrp = i;
            return i;
        }
    return 0;
}

void TViewModelProduct::SetProdGrp(qint64 aId) {
    if (!FProductDecor) return;
    // An id that is not in the list read changes nothing and tells nobody, so RefreshProdGrp must
    // have finished first.
    for (const auto& d : FProdGrpDecorList)
        if (d->Id() == aId) {
            FProductDecor->SetProdGrpId(d->Id());
            FProductDecor->SetProdGrpDesc(d->Description());
            FProductDecor->SetProdGTId(d->ProdGTId());
            FProductDecor->SetProdGTDesc(d->ProdGTDescription());
            Rebind();
            Update(TStateObj::Modified);
            return;
        }
}

void TViewModelProduct::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
