/*
 * Settles pending documents of one entity in a single receipt, from reading the data to sending
 * the result. Load builds the receipt lines at once and then reads account, document type,
 * mechanisms and offer list in a task, whose answer is taken over by the view model. Documents on
 * offer move between two lists as they enter and leave the receipt. Changes to the lines recompute
 * the totals from the items, changes to the cash movements recompute them through the split, and
 * both paths end in TotalsChanged. Saving works on copies, so the screen's lists stay free to
 * change meanwhile.
 */
#include "ViewModel.PaymentV2CRUD.h"

#include "Record.Changes.h"
#include "Sys.FormatSettings.h"

#include "AccMov.Shortcuts.h"
#include "DB.Client.AccCash.h"
#include "DB.Client.CurAcct.h"
#include "DB.Client.DocScSt.h"
#include "DB.Client.Documen.h"
#include "DB.Client.PayMech.h"
#include "DB.Client.Payment.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.Connection.h"
#include "Sys.Math.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"

#include <QDate>
#include <QUuid>

#include <cmath>

namespace {

// Marks a sector or setting that is not defined. Load also passes it to MissingSettingsText to get
// the same message when no document type came back.
constexpr qint32 kPaymentV2None = -9999997;

// Sums of doubles drift, so amounts are brought to two decimals before they are kept or compared:
// 0.1 + 0.2 becomes 0.3.
double PaymentV2Cents(double aValue) { return TSysMath::SMRoundTo(aValue, -2); }

QString PaymentV2Money(double aValue, const QString& aCurrency) { return QStringLiteral("%1 %2").arg(TFormatSettings::FixedText(aValue), aCurrency); }

// What one load reads, with the clients its objects belong to.
struct TPaymentV2Load {
    // Each client is declared before what it returned. Members go in reverse order, so the lists
    // are freed before their clients.
    std::unique_ptr<TDBClientAccCash> CashClient;
    // A plain pointer to an object of CashClient: the two must be handed on together.
    TAccCash* Cash = nullptr;
    double Balance = 0;
    std::unique_ptr<TDBClientDocScSt> TypeClient;
    TDocScSt* DocScSt = nullptr;
    std::unique_ptr<TDBClientPayMech> MechClient;
    std::unique_ptr<TDBList<TPayMech>> Mechs;
    std::unique_ptr<TDBClientDocumen> DocumenClient;
    std::unique_ptr<TDBList<TDocumentView>> Pending;
    // Stays empty unless reading the offer list throws.
    QString PendingError;
};

}  // namespace

// ---------------------------------------------------------------- offer list

TPaymentV2PendingModel::TPaymentV2PendingModel(QObject* aParent) : TGridModel({}, aParent) {
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    // The order of these fields gives the numbers Value switches on, 0 for the document number up
    // to 5 for its id. A field moved here must be moved there too.
    SetFields({TGridField(QStringLiteral("DocumentNo"), QStringLiteral("Nº Documento"), 160),
               TGridField(QStringLiteral("DocSctDesc"), QStringLiteral("Série"), 131),
               TGridField(QStringLiteral("PendingTotal"), QStringLiteral("Pendente (%1)").arg(currency), 110, Qt::AlignRight | Qt::AlignVCenter,
                          TGridFieldKind::Number),
               TGridField(QStringLiteral("Total"), QStringLiteral("Total (%1)").arg(currency), 110, Qt::AlignRight | Qt::AlignVCenter,
                          TGridFieldKind::Number),
               TGridField(QStringLiteral("Action"), QStringLiteral(" "), 80, Qt::AlignCenter, TGridFieldKind::Html, true, gftNone, false),
               TGridField(QStringLiteral("DocumenId"), QString(), 0, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer, false)});
}

// A row without a document, or a field beyond the last, gives an empty variant.
QVariant TPaymentV2PendingModel::Value(int aRow, int aField) const {
    const TDocumentView* d = Row(aRow);
    if (!d) return {};
    switch (aField) {
    case 0: return d->DocumentNo();
    case 1: return d->DocSctDesc();
    case 2: return d->PendingTotal();
    case 3: return d->Total();
    case 4:
        // The link's target is the bare document id, so document 812 gives href="812" and the link
        // itself tells which document to settle.
        return QStringLiteral("<a href=\"%1\"><font color=\"%2\">Liquidar</font></a>")
            .arg(d->DocumenId())
            .arg(TSysVarSettingsVantor::GetInstance().GridLinkColor());
    case 5: return d->DocumenId();
    default: return {};
    }
}

// The model keeps plain pointers and owns none of them. Whoever owns the documents must keep them
// alive until other rows are set.
void TPaymentV2PendingModel::SetRows(const QList<TDocumentView*>& aRows) {
    FRows = aRows;
    Reload();
}

// ---------------------------------------------------------------- view model

TViewModelPaymentV2CRUD::TViewModelPaymentV2CRUD(QObject* aParent)
    : TViewModelBase(aParent), FCurrency(TSysVarSettingsVantor::GetInstance().CurrencyCode()),
      FPendingModel(new TPaymentV2PendingModel(this)) {
    FTotals.Guid = QUuid::createUuid().toString();
    FTotals.DocumentDate = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    // Shows a zero balance until a load brings the real one.
    FTotals.Balance = QStringLiteral("Saldo: %1").arg(PaymentV2Money(0, FCurrency));
}

// The grid model is a child object, deleted by the QObject base after this class's own members,
// among them the list that owns the rows.
TViewModelPaymentV2CRUD::~TViewModelPaymentV2CRUD() {
    // The grid lets go of the rows before their owners go.
    FPendingModel->SetRows({});
}

QString TViewModelPaymentV2CRUD::MissingSettingsText(bool aIsForSupplie, int aSector, int aSetting) {
    // A sector of 0 counts as undefined but a setting of 0 does not: sector 0 with setting 5 gives
    // the message, sector 3 with setting 0 gives an empty text.
    if (aSector != kPaymentV2None && aSetting != kPaymentV2None && aSector != 0) return QString();
    return QStringLiteral("O documento de %1 ainda não foi definido. Para o definir, aceda a <b>Configurações > Opções Locais</b>.")
        .arg(aIsForSupplie ? QStringLiteral("liquidação") : QStringLiteral("recebimento"));
}

// Runs in two steps. The lines and totals are ready when this returns, while account, type,
// mechanisms and offer list arrive later, announced by Loaded or LoadFailed.
void TViewModelPaymentV2CRUD::Load(qint32 aEntityId, const QList<TDBObject*>& aDocuments, bool aIsForSupplie) {
    FEntityId = aEntityId;
    FIsForSupplie = aIsForSupplie;
    // The documents are read now: the caller's list may go before the answer comes.
    SetDocumen(aDocuments);
    auto& s = TSysVarSettingsVantor::GetInstance();
    const int sector = aIsForSupplie ? s.DocumenSectorSupplie() : s.DocumenSector();
    const int setting = aIsForSupplie ? s.DocumenSettingSupplie() : s.DocumenSetting();
    const QString missing = MissingSettingsText(aIsForSupplie, sector, setting);
    if (!missing.isEmpty()) {
        // A load started earlier may still be under way; its answer should not follow this
        // failure.
        Tasks().Cancel(QStringLiteral("load"));
        emit LoadFailed(missing);
        return;
    }
    // The session's values are read here, before the task starts, and captured by value. The work
    // below does not capture this, so it touches no member of the view model.
    const qint32 company = s.CompanyId();
    const qint32 club = s.ClubId();
    const qint32 user = qint32(TSysConnection::GetInstance().UserXId());
    Tasks().Run(
        QStringLiteral("load"),
        [aEntityId, aIsForSupplie, sector, company, club, user] {
            TPaymentV2Load l;
            l.CashClient = std::make_unique<TDBClientAccCash>();
            l.Cash = l.CashClient->GetAccCash(company, user, club);
            // The balance is a plain number, so this client can go at once, unlike those whose
            // objects are still needed.
            l.Balance = TDBClientCurAcct().GetEntityBalance(aEntityId);
            l.TypeClient = std::make_unique<TDBClientDocScSt>();
            l.DocScSt = aIsForSupplie ? l.TypeClient->GetPaySettForDocSctSupplie(sector) : l.TypeClient->GetPaySettForDocSct(sector);
            l.MechClient = std::make_unique<TDBClientPayMech>();
            l.Mechs = l.MechClient->GetEnabledForPOS();
            l.DocumenClient = std::make_unique<TDBClientDocumen>();
            // The offer list's errors are shown, the rest of the load stands.
            try {
                // Only this read has its own catch. An exception from one of the reads above
                // leaves the work and fails the load as a whole.
                l.Pending = l.DocumenClient->GetPendingDocumentByEntity(aEntityId);
            } catch (const std::exception& e) {
                l.PendingError = TTaskRunner::ErrorText(e);
            }
            return l;
        },
        [this, aIsForSupplie](TPaymentV2Load&& l) {
            // From here the view model owns the clients. Each pointer is replaced right after its
            // client, because the former object may go with the former client.
            FCashClient = std::move(l.CashClient);
            FAccCash = l.Cash;
            FTypeClient = std::move(l.TypeClient);
            FDocScSt = l.DocScSt;
            FMechClient = std::move(l.MechClient);
            FMechList = std::move(l.Mechs);
            // FPayMechs points into FMechList, so it is rebuilt as soon as the list is replaced.
            FPayMechs.clear();
            if (FMechList)
                for (TPayMech* m : *FMechList) FPayMechs << m;
            FBalance = l.Balance;
            FTotals.Balance = QStringLiteral("Saldo: %1").arg(PaymentV2Money(FBalance, FCurrency));
            if (FDocScSt && FDocScSt->DocSctId()) {
                FTotals.DocSctId = int(FDocScSt->DocSctId()->Id());
                FTotals.DocSctDesc = FDocScSt->DocSctId()->Description();
                // A type without its setting leaves the left side empty, giving " / " and the
                // series.
                FTotals.SettDescripAndDocSct =
                    QStringLiteral("%1 / %2").arg(FDocScSt->DocSettId() ? FDocScSt->DocSettId()->Name() : QString(), FTotals.DocSctDesc);
            }
            QList<TDocumentView*> offered;
            if (l.Pending)
                for (TDocumentView* d : *l.Pending) offered << d;
            // Keep the old owner until the grid holds the new rows.
            auto oldOwner = std::move(FPendingList);
            auto oldClient = std::move(FDocumenClient);
            FPendingList = std::move(l.Pending);
            FDocumenClient = std::move(l.DocumenClient);
            // The lines were built before the task started, so documents already in the receipt
            // are recognised here and left out of the offer.
            SetPendingDocuments(offered);
            NotifyTotals();
            // Without a document type the load counts as failed, although the balance and the
            // offer list have already been taken over. Loaded is not emitted.
            if (!FDocScSt) {
                emit LoadFailed(MissingSettingsText(aIsForSupplie, kPaymentV2None, kPaymentV2None));
                return;
            }
            // A failed offer list is reported and the load still completes, so a listener can get
            // LoadFailed followed by Loaded.
            if (!l.PendingError.isEmpty()) emit LoadFailed(l.PendingError);
            emit Loaded();
        },
        [this](const QString& aText) { emit LoadFailed(aText); });
}

// Takes over objects already read, without a task. Only plain pointers are stored and the owning
// members are left as they are, so the caller must keep the objects alive while they are in use
// here. The offer list is not touched.
void TViewModelPaymentV2CRUD::UseLoaded(TAccCash* aAccCash, TDocScSt* aDocScSt, const QList<TPayMech*>& aMechs, double aBalance) {
    FAccCash = aAccCash;
    FDocScSt = aDocScSt;
    FPayMechs = aMechs;
    FBalance = aBalance;
    FTotals.Balance = QStringLiteral("Saldo: %1").arg(PaymentV2Money(FBalance, FCurrency));
    if (FDocScSt && FDocScSt->DocSctId()) {
        FTotals.DocSctId = int(FDocScSt->DocSctId()->Id());
        FTotals.DocSctDesc = FDocScSt->DocSctId()->Description();
        FTotals.SettDescripAndDocSct =
            QStringLiteral("%1 / %2").arg(FDocScSt->DocSettId() ? FDocScSt->DocSettId()->Name() : QString(), FTotals.DocSctDesc);
    }
    NotifyTotals();
}

// Splits the documents into those on offer and those already in the receipt. With invoices A, B
// and C in force and B among the lines, the grid shows A and C while B waits in FPendingInPayment
// until its line is removed.
void TViewModelPaymentV2CRUD::SetPendingDocuments(const QList<TDocumentView*>& aDocuments) {
    FPending.clear();
    FPendingInPayment.clear();
    // Only invoices still in force are offered.
    for (TDocumentView* d : aDocuments)
        if (d && d->IsInvoice() && d->StatusId() != 1) FPending << d;
    // Those already in the receipt are not offered.
    for (const TPaymentItemView* item : FItems)
        for (int i = 0; i < FPending.size(); ++i)
            if (FPending.at(i)->DocumenId() == item->DocumenId()) {
                // takeAt shifts the rows behind it, so the inner loop must stop here; going on
                // would skip a row.
                FPendingInPayment << FPending.takeAt(i);
                break;
            }
    FPendingModel->SetRows(FPending);
    emit PendingChanged();
}

// FItemStore owns the items and FItems keeps their order as plain pointers. The items are
// allocated one by one, so their addresses stay valid when the store grows.
TPaymentItemView* TViewModelPaymentV2CRUD::NewItem() {
    FItemStore.push_back(std::make_unique<TPaymentItemView>());
    FItems << FItemStore.back().get();
    return FItems.back();
}

// Starts a new receipt: lines, movements and amounts are emptied and the GUID and date renewed.
// The offer list is left alone; SetPendingDocuments matches it to the lines.
void TViewModelPaymentV2CRUD::SetDocumen(const QList<TDBObject*>& aDocuments) {
    FPaymentId = kNoPayment;
    // The pointers go before the items they point to.
    FItems.clear();
    FItemStore.clear();
    FAccMovList.Clear();
    FTotals.TotalAmountReceived = 0;
    FTotals.TotalChange = 0;
    FTotals.TaxHold = 0;
    FTotals.Guid = QUuid::createUuid().toString();
    FTotals.DocumentDate = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    for (TDBObject* o : aDocuments) {
        // Two kinds of object are accepted. Null or another kind fails both casts and adds no
        // line.
        if (auto* d = dynamic_cast<TDocumentView*>(o)) {
            TPaymentItemView* item = NewItem();
            item->SetDocumenId(d->DocumenId());
            item->SetDocumentNo(d->DocumentNo());
            item->SetPendingTotal(d->PendingTotal());
            // A line starts by paying the whole pending amount.
            item->SetTotal(d->PendingTotal());
            item->SetTaxHoldAmount(d->TaxHoldAmount());
            item->SetTaxHoldPercent(d->TaxHoldPercent());
            item->SetDocSettId(d->DocSettId());
        } else if (auto* v = dynamic_cast<TInvoiceView*>(o)) {
            // An invoice view keeps its pending amount in a separate part; without that part the
            // line is added with 0 pending.
            const double pending = v->DocumentInvoice() ? v->DocumentInvoice()->PendingValue() : 0.0;
            const TDocumentTotalView* total = v->DocumentTotal();
            TPaymentItemView* item = NewItem();
            item->SetDocumenId(v->Id());
            item->SetDocumentNo(v->DocumentNo());
            item->SetPendingTotal(pending);
            item->SetTotal(pending);
            item->SetTaxHoldAmount(total ? total->TaxHoldAmount() : 0.0);
            item->SetTaxHoldPercent(total ? total->TaxHoldPercent() : 0.0);
            item->SetDocSettId(v->DocumentSettId());
        }
    }
    SetTotalsFromItems();
}

// The share of the withholding that belongs to what the line pays. With 100 pending, 25 withheld
// and 40 paid it is 25 * 40 / 100 = 10. The early return for 0 pending also guards the division.
double TViewModelPaymentV2CRUD::ItemTaxHold(const TPaymentItemView& aItem) {
    const double pending = aItem.PendingTotal();
    const double hold = aItem.TaxHoldAmount();
    if (hold == 0 || pending == 0) return 0;
    // Compared without sign, so that a document with a negative pending amount works the same way:
    // -100 paid of -100 gives the full withholding.
    if (std::fabs(aItem.Total()) >= std::fabs(pending)) return hold;
    return PaymentV2Cents(hold * aItem.Total() / pending);
}

// Total stays before withholding. Lines paying 100 and 40, with shares of 25 and 10, give a Total
// of 140 and a TaxHold of 35. The movements, the received amount and the change are not recomputed
// here.
void TViewModelPaymentV2CRUD::SetTotalsFromItems() {
    double total = 0, hold = 0;
    for (const TPaymentItemView* i : FItems) {
        total += i->Total();
        hold += ItemTaxHold(*i);
    }
    FTotals.Total = PaymentV2Cents(total);
    FTotals.GrossTotal = FTotals.Total;
    FTotals.TaxHold = PaymentV2Cents(hold);
    NotifyTotals();
}

void TViewModelPaymentV2CRUD::NotifyTotals() { emit TotalsChanged(); }

// Returns null, and changes nothing, for a null document or one that already has a line, so a
// document is not paid twice in one receipt. Taking it off the offer is a separate step,
// RemovePendingDocumentFromList.
TPaymentItemView* TViewModelPaymentV2CRUD::AddMoreDocumen(TDocumentView* aDocumen) {
    if (!aDocumen) return nullptr;
    for (const TPaymentItemView* i : FItems)
        if (i->DocumenId() == aDocumen->DocumenId()) return nullptr;
    TPaymentItemView* item = NewItem();
    item->SetDocumenId(aDocumen->DocumenId());
    item->SetDocumentNo(aDocumen->DocumentNo());
    item->SetPendingTotal(aDocumen->PendingTotal());
    item->SetTotal(aDocumen->PendingTotal());
    item->SetTaxHoldAmount(aDocumen->TaxHoldAmount());
    item->SetTaxHoldPercent(aDocumen->TaxHoldPercent());
    item->SetDocSettId(aDocumen->DocSettId());
    SetTotalsFromItems();
    return item;
}

void TViewModelPaymentV2CRUD::RemovePaymentItem(TPaymentItemView* aItem) {
    if (!aItem) return;
    // The id is copied first: aItem may be the very item destroyed below, and the id is needed
    // again for the offer list.
    const qint32 id = aItem->DocumenId();
    for (int i = 0; i < FItems.size(); ++i)
        if (FItems.at(i)->DocumenId() == id) {
            // Taken out of FItems before the store frees it, so the list does not hold a dangling
            // pointer.
            TPaymentItemView* gone = FItems.takeAt(i);
            std::erase_if(FItemStore, [gone](const std::unique_ptr<TPaymentItemView>& p) { return p.get() == gone; });
            break;
        }
    // Back to the end of the offer list.
    for (int i = 0; i < FPendingInPayment.size(); ++i)
        if (FPendingInPayment.at(i)->DocumenId() == id) {
            FPending << FPendingInPayment.takeAt(i);
            FPendingModel->SetRows(FPending);
            emit PendingChanged();
            break;
        }
    SetTotalsFromItems();
}

// The document is set aside rather than dropped, which lets RemovePaymentItem put it back on
// offer. An id that is not on offer changes nothing and emits nothing.
void TViewModelPaymentV2CRUD::RemovePendingDocumentFromList(qint32 aDocumentId) {
    for (int i = 0; i < FPending.size(); ++i)
        if (FPending.at(i)->DocumenId() == aDocumentId) {
            FPendingInPayment << FPending.takeAt(i);
            FPendingModel->SetRows(FPending);
            emit PendingChanged();
            return;
        }
}

void TViewModelPaymentV2CRUD::RemoveAllPendingDocumentInPaymentList() {
    // Walks from the end, so nothing shifts, and the documents return in reverse: A, B, C set
    // aside come back as C, B, A. The receipt's lines are not removed here.
    for (int i = int(FPendingInPayment.size()) - 1; i >= 0; --i) FPending << FPendingInPayment.takeAt(i);
    FPendingModel->SetRows(FPending);
    emit PendingChanged();
}

// The received amount and the change are zeroed first because SetTotalsFromItems emits
// TotalsChanged, and listeners should then read the complete new state.
void TViewModelPaymentV2CRUD::RefreshTotal() {
    FTotals.TotalChange = 0;
    FTotals.TotalAmountReceived = 0;
    SetTotalsFromItems();
}

// Gives 0 while no document type is known. Both movement methods below pass it on, so they work
// from the same sign.
qint8 TViewModelPaymentV2CRUD::AccountMovementSign() const {
    const TDocSett* type = FDocScSt ? FDocScSt->DocSettId() : nullptr;
    if (!type) return 0;
    // A payment type says where its money goes; the current-account side
    // only says whom it credits.
    if (const auto* pay = dynamic_cast<const TPaySett*>(type)) return qint8(pay->AccountMovementId());
    return qint8(type->CurrentAccountId());
}

TAccMov* TViewModelPaymentV2CRUD::AddAccCashMov(qint32 aPayMechId) {
    TPayMech* mech = nullptr;
    for (TPayMech* m : FPayMechs)
        if (m->Id() == aPayMechId) mech = m;
    // What has to be collected is the total less the withholding: 140 with 35 withheld leaves 105.
    // The mechanism is null when the id is not among the loaded ones.
    TAccMov* mov = FSplit.AddAccCashMov(FAccMovList, mech, FAccCash, FTotals.Total - FTotals.TaxHold, AccountMovementSign());
    // The split has changed, so the received amount and the change must be worked out again.
    CalcAccCashMov();
    return mov;
}

void TViewModelPaymentV2CRUD::RemoveCashMov(TAccMov* aCashMov) {
    FSplit.RemoveCashMov(FAccMovList, aCashMov);
    CalcAccCashMov();
}

void TViewModelPaymentV2CRUD::ClearAccountMovement() {
    FSplit.ClearAccountMovement(&FAccMovList);
    CalcAccCashMov();
}

// The split reports through the callback, which may replace Total and GrossTotal as well as the
// received amount and the change. TaxHold is only passed in. Unlike in AddAccCashMov, the total
// goes in whole with the withholding beside it. Listeners are told last, once the figures are in
// place.
void TViewModelPaymentV2CRUD::CalcAccCashMov() {
    FSplit.CalcAccCashMov(
        FAccMovList,
        [this](double aReceived, double aAmount, double aChange, double) {
            FTotals.TotalChange = aChange;
            FTotals.TotalAmountReceived = aReceived;
            FTotals.Total = aAmount;
            FTotals.GrossTotal = aAmount;
        },
        FTotals.Total, FTotals.TaxHold, AccountMovementSign());
    NotifyTotals();
}

// With 140 gross and 35 withheld, 105 is due: 105 received covers it, 104.99 does not. Both sides
// are rounded to cents so that a stray fraction cannot decide. A receipt without lines is not
// covered, even with nothing due.
bool TViewModelPaymentV2CRUD::ReceivedCovers(double aGrossTotal, double aTaxHold, double aReceived, int aItemCount) {
    const double due = PaymentV2Cents(aGrossTotal - aTaxHold);
    return aItemCount > 0 && PaymentV2Cents(aReceived) >= due;
}

bool TViewModelPaymentV2CRUD::ReceivedCovers() const {
    return ReceivedCovers(FTotals.GrossTotal, FTotals.TaxHold, FTotals.TotalAmountReceived, int(FItems.size()));
}

void TViewModelPaymentV2CRUD::SavePayment(qint32 aCompanyId, qint32 aClubId) {
    // What is sent is copied now: the lists may change while the answer is on its way.
    struct TSent {
        // The owners come before the lists that point into them, so the lists are destroyed first.
        std::vector<std::unique_ptr<TPaymentItemView>> Items;
        TObjectArena Arena;
        TDBList<TPaymentItemView> ItemList;
        TDBList<TAccMov> Moves;
    };
    // Shared, so the copy held by the task keeps everything alive until the call has ended, even
    // after this method returns.
    auto sent = std::make_shared<TSent>();
    for (const TPaymentItemView* i : FItems) {
        auto copy = std::make_unique<TPaymentItemView>();
        copy->SetDocumenId(i->DocumenId());
        copy->SetDocumentNo(i->DocumentNo());
        copy->SetPendingTotal(i->PendingTotal());
        copy->SetTotal(i->Total());
        copy->SetTaxHoldAmount(i->TaxHoldAmount());
        copy->SetTaxHoldPercent(i->TaxHoldPercent());
        copy->SetDocSettId(i->DocSettId());
        // The pointer is taken before the move, which leaves copy empty.
        sent->ItemList.Add(copy.get());
        sent->Items.push_back(std::move(copy));
    }
    for (const TAccMov* m : FAccMovList) {
        auto* c = sent->Arena.Make<TAccMov>();
        // A movement is sent with its credit, debit and received amounts. Account and mechanism
        // travel as new objects that carry just their id, and are left out when the movement has
        // none.
        c->SetCredit(m->Credit());
        c->SetDebit(m->Debit());
        c->SetReceived(m->Received());
        if (m->AccountId()) {
            auto* a = sent->Arena.Make<TAccount>();
            a->SetId(m->AccountId()->Id());
            c->SetAccountId(a);
        }
        if (m->PayMechId()) {
            auto* p = sent->Arena.Make<TPayMech>();
            p->SetId(m->PayMechId()->Id());
            c->SetPayMechId(p);
        }
        sent->Moves.Add(c);
    }
    const qint32 sector = FTotals.DocSctId;
    const qint32 entity = FEntityId;
    const QString guid = FTotals.Guid;
    // Fixed now for the announcement, since the lines may have changed by the time the answer
    // comes.
    QList<qint64> settled;
    for (const TPaymentItemView* i : FItems) settled << i->DocumenId();
    Tasks().Run(
        QStringLiteral("save"),
        [sent, sector, aCompanyId, aClubId, entity, guid] {
            // The GUID is renewed by SetDocumen, not by saving, so another attempt at the same
            // receipt sends the same one.
            return TDBClientPayment().NewPayment(sent->ItemList, sent->Moves, sector, aCompanyId, aClubId, entity, guid, true);
        },
        [this, entity, settled](std::unique_ptr<TSysResponseTest>&& r) {
            // A missing response counts as a failure, with an empty message.
            const bool ok = r && r->Success();
            if (ok) {
                // Set before the announcement, whose list starts with this id: receipt 900
                // settling 41 and 42 announces 900, 41 and 42.
                FPaymentId = r->Id();
                // The receipt and the documents it settled, wherever the customer's records show
                // (a supplier's settlement among the supplier's documents).
                TRecordChanges::Announce(FIsForSupplie ? TRecordChangeKind::SupplierDocument : TRecordChangeKind::Payment, this, {entity},
                                         QList<qint64>{FPaymentId} + settled);
            }
            // A refusal by the server arrives here as Saved with false and its message, while an
            // error thrown by the call goes to SaveFailed.
            emit Saved(ok, r ? r->MessageX() : QString());
        },
        [this](const QString& aText) { emit SaveFailed(aText); });
}

// The cast is needed to reach Tasks from a const method; it only asks whether the save is running.
bool TViewModelPaymentV2CRUD::IsSaving() const { return const_cast<TViewModelPaymentV2CRUD*>(this)->Tasks().IsRunning(QStringLiteral("save")); }

// Despite the name, the text shows the amount less the withholding: 140 with 35 withheld reads as
// 105.
QString TViewModelPaymentV2CRUD::GrossTotalDesc() const { return PaymentV2Money(FTotals.GrossTotal - FTotals.TaxHold, FCurrency); }
QString TViewModelPaymentV2CRUD::TotalAmountReceivedDesc() const { return PaymentV2Money(FTotals.TotalAmountReceived, FCurrency); }
QString TViewModelPaymentV2CRUD::TotalChangeDesc() const { return PaymentV2Money(FTotals.TotalChange, FCurrency); }

// PayMechShortcutOf decides from the type and the id together. A mechanism without a shortcut
// leaves the switch and lands in Other, so a slot is returned in each case.
TPaymentV2MechSlot TViewModelPaymentV2CRUD::MechSlot(const TNullable<qint32>& aPayMcTyId, qint64 aId) {
    switch (PayMechShortcutOf(aId, aPayMcTyId)) {
    case TPayMechShortcut::Money: return TPaymentV2MechSlot::Money;
    case TPayMechShortcut::BankTransfer: return TPaymentV2MechSlot::BankTransfer;
    case TPayMechShortcut::DebitCard: return TPaymentV2MechSlot::DebitCard;
    case TPayMechShortcut::None: break;
    }
    return TPaymentV2MechSlot::Other;
}

TPaymentV2MechSlot TViewModelPaymentV2CRUD::MechSlot(const TPayMech& aMech) { return MechSlot(aMech.PayMcTyId(), aMech.Id()); }
