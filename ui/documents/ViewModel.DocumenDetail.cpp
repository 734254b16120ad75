/*
 * Loads the detail of one invoice or receipt, feeds its rows to two grid models, and cancels the
 * document or changes the staff on its lines. LoadById records the kind and id asked for, and the
 * finished task stores the result through SetInvoiceView or SetPaymentView. These keep at most one
 * view, and the getters read whichever is there. The grids only point at that view, so they are
 * detached before it is replaced or destroyed. After a successful save, Reload repeats the last
 * request so that the view shows the server's new state.
 */
#include "ViewModel.DocumenDetail.h"

#include "DB.Client.InvItem.h"
#include "DB.Client.Invoice.h"
#include "DB.Client.Payment.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Record.Changes.h"
#include "Sys.Response.Test.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// Stands for "no person" both in the staff picks held here and in the request that saves them.
constexpr qint32 kDocDetailNone = -9999997;

QString DocDetailCurrency() { return TSysVarSettingsVantor::GetInstance().CurrencyCode(); }

// What a cancellation or staff save answered.
struct TDocDetailAnswer {
    bool Success = false;
    QString Message;
};

}  // namespace

// ---------------------------------------------------------------- amounts

TDocumentMoney::TDocumentMoney(QString aFormat) : Format(aFormat.trimmed().isEmpty() ? QStringLiteral("0.00") : std::move(aFormat)) {}

// A blank setting becomes "0.00" in the constructor; any other pattern is used as it is,
// untrimmed.
TDocumentMoney TDocumentMoney::FromSettings() { return TDocumentMoney(TSysVarSettingsVantor::GetInstance().PrinterRound()); }

QString TDocumentMoney::Text(double aValue) const { return TFormatSettings::FormatFloat(Format, aValue); }

TGridField TDocumentMoney::Field(const QString& aName, const QString& aLabel, int aWidth) const {
    // The pattern travels with the field, while the models' Value hands out the plain double.
    TGridField f(aName, aLabel, aWidth, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number);
    f.Format = Format;
    return f;
}

// ---------------------------------------------------------------- line models

TDocumenDetailItemModel::TDocumenDetailItemModel(QObject* aParent) : TGridModel({}, aParent) {
    // Currency and pattern are read when the model is built; Value and SetView don't look at them
    // again.
    const QString c = DocDetailCurrency();
    const TDocumentMoney money = TDocumentMoney::FromSettings();
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The order here must match the case numbers in Value: ProductCode is 0 and AmountTotal is 9.
    // A column put in between means renumbering the cases after it, or values appear under the
    // wrong heading.
    SetFields({TGridField(QStringLiteral("ProductCode"), QStringLiteral("Código"), 99),
               TGridField(QStringLiteral("Description"), QStringLiteral("Descrição"), 199),
               TGridField(QStringLiteral("Description2"), QStringLiteral("Descrição 2"), 207),
               TGridField(QStringLiteral("DocumentNoOriginate"), QStringLiteral("Origem"), 108),
               TGridField(QStringLiteral("DocInvRefReason"), QStringLiteral("Motivo da nota de crédito"), 207),
               TGridField(QStringLiteral("Quantity"), QStringLiteral("Quant."), 74, right, TGridFieldKind::Number),
               money.Field(QStringLiteral("UnitPriceWithTax"), QStringLiteral("Preço/Unit. (%1)").arg(c), 99),
               money.Field(QStringLiteral("DiscountAmount"), QStringLiteral("Desc. (%1)").arg(c), 74),
               TGridField(QStringLiteral("TaxPercent"), QStringLiteral("IVA"), 52, right),
               money.Field(QStringLiteral("AmountTotal"), QStringLiteral("Valor (%1)").arg(c), 116)});
}

int TDocumenDetailItemModel::RowCount() const { return FView ? int(FView->DocumentInvoiceItemList().Count()) : 0; }

QVariant TDocumenDetailItemModel::Value(int aRow, int aField) const {
    // The row is checked against the present view, so an index left from a longer document gives
    // an empty value instead of reading past the list.
    if (!FView || aRow < 0 || aRow >= RowCount()) return {};
    const TDocumentInvoiceItemView* l = FView->DocumentInvoiceItemList().At(aRow);
    switch (aField) {
    case 0: return l->ProductCode();
    case 1: return l->Description();
    case 2: return l->Description2();
    case 3: return l->DocumentNoOriginate();
    case 4: return l->DocInvRefReason();
    case 5: return l->Quantity();
    case 6: return l->UnitPriceWithTax();
    case 7: return l->DiscountAmount();
    // The rate goes out through PercentText, and its column is therefore not declared as a Number
    // field like the amounts.
    case 8: return TFormatSettings::PercentText(l->TaxPercent());
    case 9: return l->AmountTotal();
    default: return {};
    }
}

void TDocumenDetailItemModel::SetView(TInvoiceView* aView) {
    // The view is not owned: whoever passes one must call this again, with null or another view,
    // before freeing it.
    FView = aView;
    Reload();
}

TDocumenDetailSettledModel::TDocumenDetailSettledModel(QObject* aParent) : TGridModel({}, aParent) {
    const QString c = DocDetailCurrency();
    const TDocumentMoney money = TDocumentMoney::FromSettings();
    // Positions 0 to 5 match the cases in Value, as in the line grid.
    SetFields({TGridField(QStringLiteral("DocumentName"), QStringLiteral("Documento"), 140),
               TGridField(QStringLiteral("DocumentNo"), QStringLiteral(" "), 140),
               TGridField(QStringLiteral("DocumentDate"), QStringLiteral("Data de emissão"), 140),
               money.Field(QStringLiteral("PendingValue"), QStringLiteral("Pendente (%1)").arg(c), 140),
               money.Field(QStringLiteral("DiscountValue"), QStringLiteral("Desconto (%1)").arg(c), 140),
               money.Field(QStringLiteral("PaymentValue"), QStringLiteral("Recebido (%1)").arg(c), 140)});
}

int TDocumenDetailSettledModel::RowCount() const { return FView ? int(FView->DocumentInvoiceCurAcctList().Count()) : 0; }

QVariant TDocumenDetailSettledModel::Value(int aRow, int aField) const {
    if (!FView || aRow < 0 || aRow >= RowCount()) return {};
    const TDocumentInvoiceCurAcctView* d = FView->DocumentInvoiceCurAcctList().At(aRow);
    switch (aField) {
    case 0: return d->DocumentName();
    case 1: return d->DocumentNo();
    case 2: return d->DocumentDate();
    case 3: return d->PendingValue();
    case 4: return d->DiscountValue();
    case 5: return d->PaymentValue();
    default: return {};
    }
}

void TDocumenDetailSettledModel::SetView(TPaymentView* aView) {
    FView = aView;
    Reload();
}

// ---------------------------------------------------------------- view model

TViewModelDocumenDetail::TViewModelDocumenDetail(QObject* aParent)
    : TViewModelBase(aParent), FItemModel(new TDocumenDetailItemModel(this)), FSettledModel(new TDocumenDetailSettledModel(this)) {}

TViewModelDocumenDetail::~TViewModelDocumenDetail() {
    // The models are QObject children, deleted by the base destructor after this class's members,
    // the views among them, are gone. Without detaching, they would outlive the views they point
    // at.
    FItemModel->SetView(nullptr);
    FSettledModel->SetView(nullptr);
}

TDocumenDetailKind TViewModelDocumenDetail::KindOf(const TDBObject* aDocumen, qint32* aId) {
    // These values stay for a null object or one of another class, since every cast below then
    // gives null. LoadById takes them as nothing to load.
    qint32 id = 0;
    TDocumenDetailKind kind = TDocumenDetailKind::None;
    if (const auto* i = dynamic_cast<const TInvoice*>(aDocumen)) {
        kind = TDocumenDetailKind::Invoice;
        id = qint32(i->Id());
    } else if (const auto* v = dynamic_cast<const TInvoiceView*>(aDocumen)) {
        kind = TDocumenDetailKind::Invoice;
        id = v->Id();
    } else if (const auto* p = dynamic_cast<const TPayment*>(aDocumen)) {
        kind = TDocumenDetailKind::Payment;
        id = qint32(p->Id());
    } else if (const auto* pv = dynamic_cast<const TPaymentView*>(aDocumen)) {
        kind = TDocumenDetailKind::Payment;
        id = pv->Id();
    }
    // A caller that needs just the kind may pass no id pointer.
    if (aId) *aId = id;
    return kind;
}

void TViewModelDocumenDetail::Load(TDBObject* aDocumen) {
    qint32 id = 0;
    const TDocumenDetailKind kind = KindOf(aDocumen, &id);
    LoadById(kind, id);
}

void TViewModelDocumenDetail::LoadById(TDocumenDetailKind aKind, qint32 aId) {
    FKind = aKind;
    FId = aId;
    // Cancelled even when there is nothing new to load; a late answer would otherwise put the
    // earlier document's view under the new kind and id.
    Tasks().Cancel(QStringLiteral("load"));
    if (aKind == TDocumenDetailKind::None || aId == 0) {
        // Emitted before this call returns, so a listener has to be connected before it asks for a
        // load.
        emit Loaded();
        return;
    }
    if (aKind == TDocumenDetailKind::Invoice) {
        // The request captures the id by value and not this, so it touches no member of the view
        // model while it runs.
        Tasks().Run(
            QStringLiteral("load"), [aId] { return TDBClientInvoice().GetInvoiceForDetail(aId); },
            [this](TDBOwned<TInvoiceView>&& v) {
                // The view is in place before Loaded goes out, so listeners can read the getters
                // straight away.
                SetInvoiceView(std::move(v));
                emit Loaded();
            },
            [this](const QString& aText) { emit LoadFailed(aText); });
    } else {
        Tasks().Run(
            QStringLiteral("load"), [aId] { return TDBClientPayment().GetPaymentForDetail(aId); },
            [this](TDBOwned<TPaymentView>&& v) {
                SetPaymentView(std::move(v));
                emit Loaded();
            },
            [this](const QString& aText) { emit LoadFailed(aText); });
    }
}

void TViewModelDocumenDetail::Reload() { LoadById(FKind, FId); }

QString TViewModelDocumenDetail::ClassName() const {
    switch (FKind) {
    case TDocumenDetailKind::Invoice: return QStringLiteral("TInvoice");
    case TDocumenDetailKind::Payment: return QStringLiteral("TPayment");
    default: return QString();
    }
}

void TViewModelDocumenDetail::SetInvoiceView(TDBOwned<TInvoiceView> aView) {
    // Both grids let go first, because the assignments below free the views they may be showing.
    // Afterwards only the line grid gets a view, and the settled grid stays empty.
    FItemModel->SetView(nullptr);
    FSettledModel->SetView(nullptr);
    FInvoiceView = std::move(aView);
    FPaymentView = TDBOwned<TPaymentView>();
    FItemModel->SetView(FInvoiceView.get());
}

void TViewModelDocumenDetail::SetPaymentView(TDBOwned<TPaymentView> aView) {
    FItemModel->SetView(nullptr);
    FSettledModel->SetView(nullptr);
    FPaymentView = std::move(aView);
    // The getters test the invoice first, so one left here would hide the receipt just loaded.
    FInvoiceView = TDBOwned<TInvoiceView>();
    FSettledModel->SetView(FPaymentView.get());
}

qint32 TViewModelDocumenDetail::EntityId() const {
    // A view without a client block falls through, and the answer is 0, as with nothing loaded.
    if (FInvoiceView && FInvoiceView->DocumentClient()) return FInvoiceView->DocumentClient()->Id();
    if (FPaymentView && FPaymentView->DocumentClient()) return FPaymentView->DocumentClient()->Id();
    return 0;
}

void TViewModelDocumenDetail::AddIssued() {
    // Raises the count in the loaded view only. No request is made, so a reload replaces it with
    // the number the server sends.
    if (FInvoiceView) FInvoiceView->SetIssued(FInvoiceView->Issued() + 1);
    if (FPaymentView) FPaymentView->SetIssued(FPaymentView->Issued() + 1);
}

int TViewModelDocumenDetail::Issued() const {
    if (FInvoiceView) return FInvoiceView->Issued();
    if (FPaymentView) return FPaymentView->Issued();
    return 0;
}

// The loaded view's member, whichever kind it is.
#define DETAIL_FIELD(aGetter, aEmpty)                                  \
    (FInvoiceView ? FInvoiceView->aGetter : FPaymentView ? FPaymentView->aGetter : aEmpty)

// DETAIL_FIELD expands its getter on both views, so a field read this way must exist in both
// classes. The second argument is the answer before a load.
QString TViewModelDocumenDetail::DocumentName() const { return DETAIL_FIELD(DocumentName(), QString()); }
QString TViewModelDocumenDetail::DocumentNo() const { return DETAIL_FIELD(DocumentNo(), QString()); }
QString TViewModelDocumenDetail::DocumentDate() const { return DETAIL_FIELD(DocumentDate(), QString()); }
QString TViewModelDocumenDetail::StatusDescription() const { return DETAIL_FIELD(StatusDescription(), QString()); }
QString TViewModelDocumenDetail::StatusUserName() const { return DETAIL_FIELD(StatusUserName(), QString()); }
QString TViewModelDocumenDetail::CompanyBusinessName() const {
    // Null covers two cases, no loaded view and a view without this block, and both give an empty
    // text.
    const TDocumentCompanyView* c = DETAIL_FIELD(DocumentCompany(), nullptr);
    return c ? c->BusinessName() : QString();
}
QString TViewModelDocumenDetail::CompanyName() const {
    const TDocumentCompanyView* c = DETAIL_FIELD(DocumentCompany(), nullptr);
    return c ? c->Name() : QString();
}
QString TViewModelDocumenDetail::EntityName() const {
    const TDocumentClientView* c = DETAIL_FIELD(DocumentClient(), nullptr);
    return c ? c->EntityName() : QString();
}
QString TViewModelDocumenDetail::TaxRegistrationNr() const {
    const TDocumentClientView* c = DETAIL_FIELD(DocumentClient(), nullptr);
    return c ? c->TaxRegistrationNr() : QString();
}
QString TViewModelDocumenDetail::EntityCode() const {
    const TDocumentClientView* c = DETAIL_FIELD(DocumentClient(), nullptr);
    return c ? c->EntityCode() : QString();
}
// This macro is a whole function body: it declares t and returns, so it stands alone between the
// braces. No view or no totals gives 0.0.
#define DETAIL_TOTAL(aGetter)                                                   \
    const TDocumentTotalView* t = DETAIL_FIELD(DocumentTotal(), nullptr); \
    return t ? t->aGetter : 0.0;
double TViewModelDocumenDetail::TaxHoldAmount() const { DETAIL_TOTAL(TaxHoldAmount()) }
double TViewModelDocumenDetail::NetTotal() const { DETAIL_TOTAL(NetTotal()) }
double TViewModelDocumenDetail::DiscountTotal() const { DETAIL_TOTAL(DiscountTotal()) }
double TViewModelDocumenDetail::TaxAmount() const { DETAIL_TOTAL(TaxAmount()) }
double TViewModelDocumenDetail::GrossTotal() const { DETAIL_TOTAL(GrossTotal()) }
#undef DETAIL_TOTAL
#undef DETAIL_FIELD

double TViewModelDocumenDetail::PendingValue() const {
    // A receipt and an unloaded view model both give 0.0, which IsSettled reads as settled.
    return FInvoiceView && FInvoiceView->DocumentInvoice() ? FInvoiceView->DocumentInvoice()->PendingValue() : 0.0;
}

// ---------------------------------------------------------------- rules

bool TViewModelDocumenDetail::IsSettled(double aPendingValue) { return qRound64(aPendingValue * 100) == 0; }

TDocumenDetailMenu TViewModelDocumenDetail::MenuRules(TDocumenDetailKind aKind, bool aIsForSupplie, const TDocumenDetailMenu& aCurrent,
                                                      double aPendingValue) {
    TDocumenDetailMenu m = aCurrent;
    switch (aKind) {
    case TDocumenDetailKind::Invoice:
        // The six flags are given by position, so reordering the menu's members would silently
        // change what each value switches.
        m = {true, true, true, true, true, true};
        // Settled means zero after rounding to cents. A pending 0.004 becomes 0.4 and rounds to 0,
        // so the receipt entry goes; 0.006 rounds to 1 and it stays. A negative amount such as -5
        // is not settled either.
        if (IsSettled(aPendingValue)) m.Receipt = m.ReceiptShown = false;
        break;
    case TDocumenDetailKind::Payment: m = {false, true, false, false, true, true}; break;
    // The other flags keep the values passed in aCurrent.
    case TDocumenDetailKind::None: m.Options = false; break;
    }
    // Comes after the switch, so that it overrides whatever Staff value was set there.
    if (aIsForSupplie) m.Staff = false;
    return m;
}

TDocumenDetailAction TViewModelDocumenDetail::CreditNoteAction(bool aIsForSupplie, bool aHasPermission, double aGrossTotal) {
    // The order of the tests decides the answer: aIsForSupplie gives ComingSoon even without
    // permission, and a total of 0 gives Nothing only to a user who has permission.
    if (aIsForSupplie) return TDocumenDetailAction::ComingSoon;
    if (!aHasPermission) return TDocumenDetailAction::NoPermission;
    if (aGrossTotal <= 0) return TDocumenDetailAction::Nothing;
    return TDocumenDetailAction::Open;
}

TDocumenDetailAction TViewModelDocumenDetail::ReceiptAction(bool aHasPermission, double aPendingValue) {
    if (!aHasPermission) return TDocumenDetailAction::NoPermission;
    // The same cent rule as in MenuRules, so the menu entry and the action agree on what is
    // settled.
    if (IsSettled(aPendingValue)) return TDocumenDetailAction::FullySettled;
    return TDocumenDetailAction::Open;
}

QString TViewModelDocumenDetail::RefusalText(const QString& aServerText) {
    // The server's text is matched whole. If its wording changes, even by the final full stop, the
    // message is shown as it came.
    if (aServerText == QStringLiteral("O Documento já tem liquidações emitidas."))
        return QStringLiteral("O documento já tem recibo(s) emitido(s).\r\nPara anular este documento, anule primeiro o(s) recibo(s) associado(s).");
    return aServerText;
}

// ---------------------------------------------------------------- cancellation and staff

void TViewModelDocumenDetail::Cancel(qint32 aCompanyId, const QString& aReason) {
    // Copied now because another document may be opened while the request runs, and the
    // announcement must name the one that was cancelled. The customer is taken from the loaded
    // view for the same reason.
    const TDocumenDetailKind kind = FKind;
    const qint32 id = FId;
    if (kind == TDocumenDetailKind::None || id == 0) return;
    const qint64 customer = EntityId();
    Tasks().Run(
        QStringLiteral("save"),
        [kind, id, aCompanyId, aReason] {
            std::unique_ptr<TSysResponseTest> r = kind == TDocumenDetailKind::Invoice ? TDBClientInvoice().CancelInvoice(aCompanyId, id, aReason)
                                                                                      : TDBClientPayment().CancelPayment(aCompanyId, id, aReason);
            // No response counts as a refusal with an empty message. Plain values are carried out
            // because the response is freed when this lambda ends.
            return TDocDetailAnswer{r && r->Success(), r ? r->MessageX() : QString()};
        },
        [this, kind, id, customer](TDocDetailAnswer&& a) {
            if (a.Success) {
                // A cancelled invoice gives its quotas back; a cancelled receipt its documents' debt.
                TRecordChanges::Announce(kind == TDocumenDetailKind::Invoice ? TRecordChangeKind::Document : TRecordChangeKind::Payment, this,
                                         {customer}, {id});
                // Reads FKind and FId as they are at this moment, so if another document was
                // opened meanwhile, that one is read again.
                Reload();
            }
            // This reports the server's answer, not the refreshed view; Loaded tells when that is
            // in place.
            emit Cancelled(a.Success, a.Success ? QString() : RefusalText(a.Message));
        },
        [this](const QString& aText) { emit ActionFailed(aText); });
}

void TViewModelDocumenDetail::LoadInvItemEntity() {
    // Reset first, so a role that no line fills shows nobody instead of the previous document's
    // person. For a receipt the loop is skipped and all three stay that way.
    FSaleMan = {kDocDetailNone, QString()};
    FTrainer = {kDocDetailNone, QString()};
    FNutrio = {kDocDetailNone, QString()};
    if (FInvoiceView)
        for (const TDocumentInvoiceItemView* l : FInvoiceView->DocumentInvoiceItemList()) {
            // The last line that names someone wins, and a 0 never clears an earlier find: ids 4,
            // 0 and 7 on three lines give 7.
            if (l->SaleManId() != 0) FSaleMan = {l->SaleManId(), l->SaleManName()};
            if (l->TrainerId() != 0) FTrainer = {l->TrainerId(), l->TrainerName()};
            if (l->NutrioId() != 0) FNutrio = {l->NutrioId(), l->NutrioName()};
        }
    emit StaffChanged();
}

void TViewModelDocumenDetail::SetSaleMan(qint32 aId, const QString& aName) {
    // The "none" value is below 0, so picking it keeps the present person and emits nothing. Only
    // LoadInvItemEntity sets a role back to nobody.
    if (aId <= 0) return;
    FSaleMan = {aId, aName};
    emit StaffChanged();
}

void TViewModelDocumenDetail::SetTrainer(qint32 aId, const QString& aName) {
    if (aId <= 0) return;
    FTrainer = {aId, aName};
    emit StaffChanged();
}

void TViewModelDocumenDetail::SetNutrio(qint32 aId, const QString& aName) {
    if (aId <= 0) return;
    // The pick is just kept here; UpdateEntities sends the three roles together.
    FNutrio = {aId, aName};
    emit StaffChanged();
}

void TViewModelDocumenDetail::UpdateEntities() {
    // Staff is read from invoice lines alone, so a receipt sends nothing.
    if (FKind != TDocumenDetailKind::Invoice || FId == 0) return;
    // Copies, so that a pick made while the request runs doesn't alter what is being sent.
    const qint32 saleMan = FSaleMan.Id, trainer = FTrainer.Id, nutrio = FNutrio.Id, id = FId;
    Tasks().Run(
        QStringLiteral("save"),
        [saleMan, trainer, nutrio, id] {
            // A picker without a person sends none.
            auto none = [](qint32 v) { return v > 0 ? v : kDocDetailNone; };
            // An id of 7 goes out as 7, and 0 as -9999997. All four arguments are qint32, so
            // swapping two of them would still compile and save people under the wrong role.
            const auto r = TDBClientInvItem().UpdateEntities(none(saleMan), none(trainer), none(nutrio), id);
            return TDocDetailAnswer{r && r->Success(), r ? r->MessageX() : QString()};
        },
        [this](TDocDetailAnswer&& a) {
            // A refusal leaves the view and the picks untouched, ready for another try. After a
            // success the picks are not refilled here; that takes a call to LoadInvItemEntity once
            // the new lines are in.
            if (a.Success) Reload();
            // False here means that the save was answered without success. A task that fails
            // outright ends in ActionFailed instead, so a listener that waits for the outcome
            // needs both signals.
            emit StaffSaved(a.Success, a.Success ? QString() : RefusalText(a.Message));
        },
        [this](const QString& aText) { emit ActionFailed(aText); });
}
