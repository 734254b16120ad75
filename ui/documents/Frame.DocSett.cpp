/*
 * Builds the blocks of the document type editors and ties their widgets to view models. Check
 * boxes and line edits are bound to named properties, so their values need no further code here. A
 * lookup works in a round trip: its button opens the list, the pick arrives in SearchObject, the
 * view model's setter stores it, EndSearchOf ends the search on that button, and the button's text
 * follows a bound description property. Records come in through RefreshBlock, which narrows them
 * to the block's class before RefreshFrame hands them to the view model.
 */
#include "Frame.DocSett.h"

#include "DB.Schema.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.BindSource.h"
#include "Ui.Style.h"
#include "ViewModel.DocSett.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace DocEditorParts;

namespace {

// A block's grid: captions over their fields, in one column.
QGridLayout* DocBlockGrid(QWidget* aBlock) {
    // Widgets use columns 0 to 2 at most. Column 3 stays empty and takes all the stretch, so spare
    // width goes to the right of the fields and does not pull them apart.
    auto* grid = new QGridLayout(aBlock);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(3, 1);
    return grid;
}

// A pick of one of the block's enumeration lookups; true when it was one.
bool DocEnumPicked(const TSearchedObject& aObject, const QString& aEnumName) {
    // Entry is tested first because a pick may carry a record and no entry. After a true result
    // the caller can dereference Entry without a test of its own.
    return aObject.Entry && aObject.Entry->EnumName() == aEnumName;
}

}  // namespace

// ---------------------------------------------------------------- TFrameDocSett

TFrameDocSett::TFrameDocSett(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner), FViewModel(new TViewModelDocSett(aObserver, this)) {
    // The view model was made in the initialiser list, so it exists before the binds below ask it
    // for its source.
    setObjectName(QStringLiteral("frmFrameDocSett"));
    QGridLayout* grid = DocBlockGrid(this);
    edTypeCode = DocEdit(QStringLiteral("edTypeCode"), 10, QStringLiteral("Cód."), this);
    edTypeCode->setFixedWidth(110);
    edName = DocEdit(QStringLiteral("edName"), 30, QStringLiteral("Designação"), this);
    edName->setMinimumWidth(300);
    chkEnabled = DocCheck(QStringLiteral("chkEnabled"), QStringLiteral("Documento ativo"), this);
    edDescription = DocEdit(QStringLiteral("edDescription"), 30, QString(), this);
    edDescription->setMaximumWidth(420);
    chkSequenceControl =
        DocCheck(QStringLiteral("chkSequenceControl"), QStringLiteral("Documentos numerados sequencialmente por data"), this);
    chkFinancial = DocCheck(QStringLiteral("chkFinancial"), QStringLiteral("Movimento financeiro"), this);
    // The enumeration name given here must equal the one SearchObject compares with, or picks from
    // this list are ignored.
    FCurrentAccount = MakeEnumPicker(this, this, QStringLiteral("ffrmSmallSearchCurrentAccountId"), QStringLiteral("TCurrentAccount"));

    // r is the current row and moves on only with the last widget of a row. The first caption
    // takes row 0; code, name and the active check share row 1, where only chkEnabled has r++; the
    // description caption takes row 2 and its edit row 3, down to the current account button in
    // row 7.
    int r = 0;
    grid->addWidget(DocCaption(QStringLiteral("Documento"), this, true), r++, 0, 1, 3);
    grid->addWidget(edTypeCode, r, 0);
    grid->addWidget(edName, r, 1);
    grid->addWidget(chkEnabled, r++, 2);
    grid->addWidget(DocCaption(QStringLiteral("Descrição"), this, true), r++, 0, 1, 3);
    grid->addWidget(edDescription, r++, 0, 1, 2);
    grid->addWidget(chkSequenceControl, r++, 0, 1, 3);
    grid->addWidget(chkFinancial, r++, 0, 1, 3);
    grid->addWidget(DocCaption(QStringLiteral("Movimento de conta corrente"), this, true), r++, 0, 1, 3);
    grid->addWidget(FCurrentAccount.Button, r++, 0, 1, 2);

    TBindSource* bind = FViewModel->pbsDocSettDecor();
    bind->Bind(edTypeCode, "TypeCode");
    bind->Bind(edName, "Name");
    bind->Bind(edDescription, "Description");
    bind->Bind(chkEnabled, "Enabled");
    bind->Bind(chkSequenceControl, "SequenceControl");
    bind->Bind(chkFinancial, "Financial");
    // A lookup has no editable text, so only the description is bound, to the button's text. The
    // id itself changes through SetCurrentAccountId.
    bind->BindCustom(FCurrentAccount.Button->btnObjctId, "CurrentAccountDesc", DocButtonText(FCurrentAccount.Button->btnObjctId));
    OpenEnumOnClick(this, FCurrentAccount);
}

void TFrameDocSett::RefreshFrame(TDocSett* aDocSett) { FViewModel->SetDocSett(aDocSett); }
// A record of another class, or null, turns into a null TDocSett here and is still passed on, so
// SetDocSett has to cope with null.
void TFrameDocSett::RefreshBlock(TDBObject* aRecord) { RefreshFrame(dynamic_cast<TDocSett*>(aRecord)); }
bool TFrameDocSett::ValidateFrame(QString& aErrorInfo) { return FViewModel->ValidateRequiredColunms(aErrorInfo); }

// Picks of any other enumeration, and record picks, are left alone: the search is then not ended
// here.
void TFrameDocSett::SearchObject(TSearchedObject& aObject) {
    if (!DocEnumPicked(aObject, QStringLiteral("TCurrentAccount"))) return;
    FViewModel->SetCurrentAccountId(*aObject.Entry);
    EndSearchOf(FCurrentAccount.Button);
}

// ---------------------------------------------------------------- TFrameInvSett

TFrameInvSett::TFrameInvSett(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner), FViewModel(new TViewModelInvSett(aObserver, this)) {
    setObjectName(QStringLiteral("frmFrameInvSett"));
    QGridLayout* grid = DocBlockGrid(this);
    chkSignedHash = DocCheck(QStringLiteral("chkSignedHash"), QStringLiteral("Documento assinado"), this);
    chkVATIncluded = DocCheck(QStringLiteral("chkVATIncluded"), QStringLiteral("IVA incluído"), this);
    FTypeSource = MakeEnumPicker(this, this, QStringLiteral("ffrmSmallSearchTypeSourceId"), QStringLiteral("TTypeSource"));
    // Caption and button sit in a container so that UpdateSalesType can enable or disable both
    // with one call, as Qt passes the disabled state on to child widgets.
    lytSalesTypeId = new QWidget(this);
    lytSalesTypeId->setObjectName(QStringLiteral("lytSalesTypeId"));
    auto* salesLayout = new QVBoxLayout(lytSalesTypeId);
    salesLayout->setContentsMargins(0, 0, 0, 0);
    salesLayout->setSpacing(4);
    // Made without an enumeration name, since the list depends on the chosen class;
    // UpdateSalesType supplies it.
    FSalesType = MakeEnumPicker(lytSalesTypeId, this, QStringLiteral("ffrmSmallSearchSalesTypeId"), QString());
    salesLayout->addWidget(DocCaption(QStringLiteral("Tipo de documento"), lytSalesTypeId));
    salesLayout->addWidget(FSalesType.Button);
    FMovStock = MakeEnumPicker(this, this, QStringLiteral("ffrmSmallSearchMovStockId"), QStringLiteral("TMoveStock"));
    // The empty row takes the link away.
    FPaySett = MakeRecordPicker(this, this, QStringLiteral("ffrmSmallSearchPaySettId"), QStringLiteral("TPaySeCu"),
                                QStringLiteral("Name"), true);

    // The two checks share row 0, then each widget takes a row of its own: the class lookup row 2,
    // the container row 3 and the settlement lookup row 7.
    int r = 0;
    grid->addWidget(chkSignedHash, r, 0);
    grid->addWidget(chkVATIncluded, r++, 1);
    grid->addWidget(DocCaption(QStringLiteral("Classificação do documento"), this, true), r++, 0, 1, 3);
    grid->addWidget(FTypeSource.Button, r++, 0, 1, 2);
    grid->addWidget(lytSalesTypeId, r++, 0, 1, 2);
    grid->addWidget(DocCaption(QStringLiteral("Movimento de stock"), this, true), r++, 0, 1, 3);
    grid->addWidget(FMovStock.Button, r++, 0, 1, 2);
    grid->addWidget(DocCaption(QStringLiteral("Documento de autoliquidação"), this), r++, 0, 1, 3);
    grid->addWidget(FPaySett.Button, r++, 0, 1, 2);

    TBindSource* bind = FViewModel->pbsInvSettDecor();
    bind->Bind(chkSignedHash, "SignedHash");
    bind->Bind(chkVATIncluded, "VATIncluded");
    bind->BindCustom(FTypeSource.Button->btnObjctId, "TypeSourceDesc", DocButtonText(FTypeSource.Button->btnObjctId));
    bind->BindCustom(FSalesType.Button->btnObjctId, "SalesTypeDesc", DocButtonText(FSalesType.Button->btnObjctId));
    bind->BindCustom(FMovStock.Button->btnObjctId, "MovStockDesc", DocButtonText(FMovStock.Button->btnObjctId));
    bind->BindCustom(FPaySett.Button->btnObjctId, "PaySettDesc", DocButtonText(FPaySett.Button->btnObjctId));
    OpenEnumOnClick(this, FTypeSource);
    OpenEnumOnClick(this, FSalesType);
    OpenEnumOnClick(this, FMovStock);
    // The row given as current is fixed at -9999997, the id that SearchObject reads as the empty
    // row. Both places must keep the same number.
    OpenRecordOnClick(this, FPaySett, [] { return qint64(-9999997); });
    // Sets the container's first state from a view model that has had no record from this block
    // yet, so the lookup does not wait for RefreshFrame to match it.
    UpdateSalesType();
}

// The order matters: both the sales type list and the settlement class are asked of the view
// model, so it must hold the new record first. Otherwise the lookups would be set up for the
// previous one.
void TFrameInvSett::RefreshFrame(TInvSett* aInvSett) {
    FViewModel->SetInvSett(aInvSett);
    UpdateSalesType();
    // Replaces the TPaySeCu given in the constructor by the class that suits the loaded record.
    FPaySett.List->SetClassName(FViewModel->PaySettClassName());
}

// Runs at construction, on each refresh and after a class is picked, the moments at which this
// frame sees the list change.
void TFrameInvSett::UpdateSalesType() {
    lytSalesTypeId->setEnabled(FViewModel->SalesTypeEnabled());
    const QString list = FViewModel->SalesTypeListName();
    // With no list name the lookup keeps the class it had; whether it can be used is decided by
    // the enabled state alone.
    if (!list.isEmpty()) FSalesType.List->SetClassName(list);
}

void TFrameInvSett::RefreshBlock(TDBObject* aRecord) { RefreshFrame(dynamic_cast<TInvSett*>(aRecord)); }
bool TFrameInvSett::ValidateFrame(QString& aErrorInfo) { return FViewModel->ValidateRequiredColunms(aErrorInfo); }

// Sorts a pick by what it carries. A record of class TPaySett or derived from it can only be meant
// for the settlement lookup, so it is handled first; everything else is told apart by its
// enumeration name.
void TFrameInvSett::SearchObject(TSearchedObject& aObject) {
    if (auto* pay = dynamic_cast<TPaySett*>(aObject.Object)) {
        // The empty row arrives as a real object with id -9999997 and becomes null, which clears
        // the link. A pick with id 12 is passed on as it is.
        FViewModel->SetPaySett(pay->Id() == -9999997 ? nullptr : pay);
        EndSearchOf(FPaySett.Button);
        return;
    }
    // Needed before EnumName() below: a record of another class may come without an entry.
    if (!aObject.Entry) return;
    const QString name = aObject.Entry->EnumName();
    if (name == QLatin1String("TTypeSource")) {
        FViewModel->SetTypeSource(*aObject.Entry);
        // Must follow SetTypeSource, because the new class decides which sales type list applies
        // and whether the container is enabled.
        UpdateSalesType();
        EndSearchOf(FTypeSource.Button);
    } else if (name == QLatin1String("TSalesTypeSales") || name == QLatin1String("TSalesTypeMovementsOfGoods") ||
               name == QLatin1String("TSalesTypeWorkingDocuments")) {
        // One lookup serves three enumerations, as its list changes with the class. If
        // SalesTypeListName() came to return a fourth name, that name would have to be added to
        // the condition above, or its picks would be dropped.
        FViewModel->SetSalesType(*aObject.Entry);
        EndSearchOf(FSalesType.Button);
    } else if (name == QLatin1String("TMoveStock")) {
        FViewModel->SetMovStock(*aObject.Entry);
        EndSearchOf(FMovStock.Button);
    }
}

// ---------------------------------------------------------------- TFrameInvSeCu

TFrameInvSeCu::TFrameInvSeCu(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner), FViewModel(new TViewModelInvSeCu(aObserver, this)) {
    setObjectName(QStringLiteral("frmFrameInvSeCu"));
    QGridLayout* grid = DocBlockGrid(this);
    // The only field of this block; SearchObject below tests for the same enumeration name.
    FCostPrice = MakeEnumPicker(this, this, QStringLiteral("ffrmSmallSearchCostPriceId"), QStringLiteral("TCostPriceType"));
    grid->addWidget(DocCaption(QStringLiteral("Preço de custo"), this, true), 0, 0, 1, 3);
    grid->addWidget(FCostPrice.Button, 1, 0, 1, 2);
    FViewModel->pbsInvSeCuDecor()->BindCustom(FCostPrice.Button->btnObjctId, "CostPriceDesc",
                                              DocButtonText(FCostPrice.Button->btnObjctId));
    OpenEnumOnClick(this, FCostPrice);
}

void TFrameInvSeCu::RefreshFrame(TInvSeCu* aInvSeCu) { FViewModel->SetInvSeCu(aInvSeCu); }
// The editor can offer the same record to several blocks, and each narrows it to its own class.
// Here a record that is no TInvSeCu ends up as null in SetInvSeCu.
void TFrameInvSeCu::RefreshBlock(TDBObject* aRecord) { RefreshFrame(dynamic_cast<TInvSeCu*>(aRecord)); }
bool TFrameInvSeCu::ValidateFrame(QString& aErrorInfo) { return FViewModel->ValidateRequiredColunms(aErrorInfo); }

// Works as in TFrameDocSett: a foreign pick returns early, before the entry is read.
void TFrameInvSeCu::SearchObject(TSearchedObject& aObject) {
    if (!DocEnumPicked(aObject, QStringLiteral("TCostPriceType"))) return;
    FViewModel->SetCostPriceId(*aObject.Entry);
    EndSearchOf(FCostPrice.Button);
}

// ---------------------------------------------------------------- TFrameInvSeSu

TFrameInvSeSu::TFrameInvSeSu(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner), FViewModel(new TViewModelInvSeSu(aObserver, this)) {
    setObjectName(QStringLiteral("frmFrameInvSeSu"));
    QGridLayout* grid = DocBlockGrid(this);
    chkUpdateCostPriceId = DocCheck(QStringLiteral("chkUpdateCostPriceId"), QStringLiteral("Atualiza preço unitário"), this);
    FUnitPrice = MakeEnumPicker(this, this, QStringLiteral("ffrmSmallSearchUnitPriceId"), QStringLiteral("TUnitPriceType"));
    grid->addWidget(chkUpdateCostPriceId, 0, 0, 1, 3);
    grid->addWidget(DocCaption(QStringLiteral("Preço unitário"), this), 1, 0, 1, 3);
    grid->addWidget(FUnitPrice.Button, 2, 0, 1, 2);
    TBindSource* bind = FViewModel->pbsInvSeSuDecor();
    // The check goes both ways by binding, while the unit price below is shown by binding and set
    // by SearchObject.
    bind->Bind(chkUpdateCostPriceId, "UpdateCostPriceId");
    bind->BindCustom(FUnitPrice.Button->btnObjctId, "UnitPriceDesc", DocButtonText(FUnitPrice.Button->btnObjctId));
    OpenEnumOnClick(this, FUnitPrice);
}

void TFrameInvSeSu::RefreshFrame(TInvSeSu* aInvSeSu) { FViewModel->SetInvSeSu(aInvSeSu); }
void TFrameInvSeSu::RefreshBlock(TDBObject* aRecord) { RefreshFrame(dynamic_cast<TInvSeSu*>(aRecord)); }
bool TFrameInvSeSu::ValidateFrame(QString& aErrorInfo) { return FViewModel->ValidateRequiredColunms(aErrorInfo); }

// SetUnitPriceType gets the whole entry, not just an id, and the search ends only after the choice
// is stored.
void TFrameInvSeSu::SearchObject(TSearchedObject& aObject) {
    if (!DocEnumPicked(aObject, QStringLiteral("TUnitPriceType"))) return;
    FViewModel->SetUnitPriceType(*aObject.Entry);
    EndSearchOf(FUnitPrice.Button);
}

// ---------------------------------------------------------------- TFramePaySett

TFramePaySett::TFramePaySett(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner), FViewModel(new TViewModelPaySett(aObserver, this)) {
    setObjectName(QStringLiteral("frmFramePaySett"));
    QGridLayout* grid = DocBlockGrid(this);
    // Two lookups report to the same SearchObject, so their enumeration names must stay different:
    // the name is all that tells the picks apart.
    FPaymentType = MakeEnumPicker(this, this, QStringLiteral("ffrmSmallSearchPaymentTypeId"), QStringLiteral("TPaymentType"));
    FAccountMovement =
        MakeEnumPicker(this, this, QStringLiteral("ffrmSmallSearchAccountMovementId"), QStringLiteral("TAccountMovement"));
    grid->addWidget(DocCaption(QStringLiteral("Tipo de documento"), this), 0, 0, 1, 3);
    grid->addWidget(FPaymentType.Button, 1, 0, 1, 2);
    grid->addWidget(DocCaption(QStringLiteral("Movimento de conta caixa/banco"), this), 2, 0, 1, 3);
    grid->addWidget(FAccountMovement.Button, 3, 0, 1, 2);
    TBindSource* bind = FViewModel->pbsPaySettDecor();
    bind->BindCustom(FPaymentType.Button->btnObjctId, "PaymentTypeDesc", DocButtonText(FPaymentType.Button->btnObjctId));
    bind->BindCustom(FAccountMovement.Button->btnObjctId, "AccountMovementDesc",
                     DocButtonText(FAccountMovement.Button->btnObjctId));
    OpenEnumOnClick(this, FPaymentType);
    OpenEnumOnClick(this, FAccountMovement);
}

void TFramePaySett::RefreshFrame(TPaySett* aPaySett) { FViewModel->SetPaySett(aPaySett); }
// The cast is to TPaySett, not to a customer or supplier class, which lets one block serve both
// settlement editors.
void TFramePaySett::RefreshBlock(TDBObject* aRecord) { RefreshFrame(dynamic_cast<TPaySett*>(aRecord)); }
bool TFramePaySett::ValidateFrame(QString& aErrorInfo) { return FViewModel->ValidateRequiredColunms(aErrorInfo); }

// A pick matches at most one branch, and only that branch's button has its search ended. A pick
// with neither name changes nothing.
void TFramePaySett::SearchObject(TSearchedObject& aObject) {
    if (DocEnumPicked(aObject, QStringLiteral("TPaymentType"))) {
        FViewModel->SetPaymentTypeId(*aObject.Entry);
        EndSearchOf(FPaymentType.Button);
    } else if (DocEnumPicked(aObject, QStringLiteral("TAccountMovement"))) {
        FViewModel->SetAccountMovementId(*aObject.Entry);
        EndSearchOf(FAccountMovement.Button);
    }
}
