/*
 * Feeds four grids about one quota: its figures, its documents, its debit collections and its
 * payment links. SetPerPay fills the figures at once and empties the other three, which LoadTab
 * then reads one at a time in a task. A result handler stores the client and the rows, and the
 * matching Show method gives the grid a row count and a cell function instead of values. Those
 * functions switch on the field index, so the order of a field list and the case numbers must
 * change together. An unlock reads debits and documents again through the same Show methods.
 */
#include "ViewModel.PerPayDetail.h"
#include "Sys.FormatSettings.h"

#include "DB.Client.DebItmD.h"
#include "DB.Client.MBPay.h"
#include "DB.Client.PerPay.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "PerPayDecor.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.PerPayV2.h"

#include <QUrl>

namespace {

QString PerPayDetailDate(TDateTime aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

// The cell function in SetPerPay answers field 0 with the label and field 1 with the amount.
QList<TGridField> PerPayValueFields() {
    return {TGridField(QStringLiteral("Description"), QStringLiteral("Detalhes"), 208),
            TGridField(QStringLiteral("IdString"), QStringLiteral("Valor"), 160, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number)};
}

// Positions here are the case numbers in ShowDocuments: a field put in the middle shifts every
// cell after it. Fields 5 to 7 have no title and carry the invoice id, its status id and a
// ready-made link.
QList<TGridField> PerPayDocumentFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {TGridField(QStringLiteral("InvItemId.InvoiceId.DocumentNo"), QStringLiteral("Documento"), 120),
            TGridField(QStringLiteral("InvItemId.InvoiceId.DocumentDate"), QStringLiteral("Data Doc."), 120),
            TGridField(QStringLiteral("StatusIdDesc"), QStringLiteral("Estado"), 120),
            TGridField(QStringLiteral("InvItemId.InvoiceId.EntityCode"), QStringLiteral("Código"), 120),
            TGridField(QStringLiteral("InvItemId.InvoiceId.EntityName"), QStringLiteral("Cliente"), 120),
            TGridField(QStringLiteral("InvItemId.InvoiceId.Id"), QString(), 60, left, TGridFieldKind::Integer, false),
            TGridField(QStringLiteral("InvItemId.InvoiceId.StatusId"), QString(), 60, left, TGridFieldKind::Integer, false),
            TGridField(QStringLiteral("IdLink"), QString(), 60, left, TGridFieldKind::Html, false)};
}

// The order matches the cases in ShowDebits. Fields 8 to 10 have no title and carry the values
// behind the texts: the collection date without the "..." form, the item state id and the invoice
// id.
QList<TGridField> PerPayDebitFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {TGridField(QStringLiteral("DebitId.Id"), QStringLiteral("Cód."), 48),
            TGridField(QStringLiteral("DebitId.RequestedCollectionDesc"), QStringLiteral("Cobrança"), 88),
            TGridField(QStringLiteral("DebItemId.ItemStateIdDesc"), QStringLiteral("Estado"), 175),
            TGridField(QStringLiteral("DebItmDPayIdDesc"), QStringLiteral(" "), 143, left, TGridFieldKind::Html),
            TGridField(QStringLiteral("DebItemId.DebRetId.ReturnCode"), QStringLiteral("Retorno"), 72),
            TGridField(QStringLiteral("DebItemId.DebRetId.Description"), QStringLiteral("Descrição"), 256),
            TGridField(QStringLiteral("ItemPPId.InvItemId.InvoiceId.DocumentDate"), QStringLiteral("Data doc."), 105),
            TGridField(QStringLiteral("ItemPPId.InvItemId.InvoiceId.DocumentNo"), QStringLiteral("Documento"), 120),
            TGridField(QStringLiteral("DebitId.RequestedCollection"), QString(), 60, left, TGridFieldKind::Text, false),
            TGridField(QStringLiteral("DebItemId.ItemStateId"), QString(), 60, left, TGridFieldKind::Integer, false),
            TGridField(QStringLiteral("ItemPPId.InvItemId.InvoiceId.Id"), QString(), 60, left, TGridFieldKind::Integer, false)};
}

// The order matches the cases in ShowLinks. The amount stays a number, while the other cells are
// texts.
QList<TGridField> PerPayLinkFields() {
    return {TGridField(QStringLiteral("RequestTimestampDesc"), QStringLiteral("Registado a"), 137),
            TGridField(QStringLiteral("ExpiredDateDesc"), QStringLiteral("Válido até"), 126),
            TGridField(QStringLiteral("PaymentTimeStampDesc"), QStringLiteral("Pago em"), 126),
            TGridField(QStringLiteral("MBPayStatus"), QStringLiteral("Estado"), 141),
            TGridField(QStringLiteral("ErrorMessage"), QStringLiteral(" "), 147),
            TGridField(QStringLiteral("Amount"), QStringLiteral("Valor"), 120, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number),
            TGridField(QStringLiteral("PaymentUrl"), QStringLiteral("Link"), 46, Qt::AlignCenter, TGridFieldKind::Html)};
}

// Walks from the item to its invoice line and on to the invoice. A null at any step gives null, so
// callers test one pointer.
const TInvoice* PerPayDetailInvoice(const TItemPP* aItem) {
    const TInvItem* line = aItem ? aItem->InvItemId() : nullptr;
    return line ? line->InvoiceId() : nullptr;
}

// What a load task hands to its result handler: the rows and the client that read them.
template <typename T>
struct TPerPayDetailLoad {
    // Being a pointer to void, it can hold any client class; the shared pointer still destroys the
    // object by the type it was made with.
    std::shared_ptr<void> Holder;
    std::shared_ptr<TDBList<T>> List;
};

}  // namespace

TPerPayDetailGrid::TPerPayDetailGrid(QList<TGridField> aFields, QObject* aParent) : TGridModel(std::move(aFields), aParent) {}

// Count and function are both set before Reload, so that anything it asks for comes from the new
// rows. A count of 0 with an empty function clears the grid, and Value then gives an empty
// QVariant.
void TPerPayDetailGrid::SetRows(int aCount, TCell aCell) {
    FCount = aCount;
    FCell = std::move(aCell);
    Reload();
}

TViewModelPerPayDetail::TViewModelPerPayDetail(QObject* aParent, iObserver* aiObserver)
    : TViewModelBase(aParent), FiObserver(aiObserver), FValuesGrid(new TPerPayDetailGrid(PerPayValueFields(), this)),
      FItemPPGrid(new TPerPayDetailGrid(PerPayDocumentFields(), this)), FDebitGrid(new TPerPayDetailGrid(PerPayDebitFields(), this)),
      FMBPayGrid(new TPerPayDetailGrid(PerPayLinkFields(), this)) {
    // One zero text for each of the five figures, so ValueTexts has its full length before the
    // first SetPerPay.
    for (int i = 0; i < 5; ++i) FValues << TFormatSettings::FixedText(0);
}

TViewModelPerPayDetail::~TViewModelPerPayDetail() {
    // The cell functions are dropped while the members they use still exist. The one for the
    // values captures this object, and the grids, created as its children, outlast its members.
    for (TPerPayDetailGrid* g : {FValuesGrid, FItemPPGrid, FDebitGrid, FMBPayGrid}) g->SetRows(0, {});
    GarbageCollector().Empty();
}

TPerPayDetailGrid* TViewModelPerPayDetail::Grid(TTab aTab) const {
    switch (aTab) {
    case tbValues: return FValuesGrid;
    case tbDocuments: return FItemPPGrid;
    case tbDebits: return FDebitGrid;
    case tbLinks: return FMBPayGrid;
    }
    // The cases above cover the whole enum; this line serves a number cast to TTab from outside
    // it.
    return FValuesGrid;
}

void TViewModelPerPayDetail::SetPerPay(TPerPay* aPerPay) {
    // The grids go first because their cell functions share ownership of the lists. With a
    // function still in place, the resets below would not free the rows.
    for (TPerPayDetailGrid* g : {FItemPPGrid, FDebitGrid, FMBPayGrid}) g->SetRows(0, {});
    FDebItmDList.reset();
    FItemPPList.reset();
    FMBPayViewList.reset();
    // Reset before the collector destroys the wrapper it points to.
    FPerPayDecor = nullptr;
    GarbageCollector().Empty();
    FPerPay = aPerPay;
    FValues.clear();
    FAmounts.clear();
    if (FPerPay) {
        FPerPayDecor = GarbageCollector().Add(std::make_unique<TPerPayDecor>(FPerPay, FiObserver));
        // The order of these figures is the order of the labels below, row by row: Debit is row 0
        // and Credit is row 4. A change in one list needs the same change in the other.
        for (double v : {FPerPayDecor->Debit(), FPerPayDecor->Pendent(), FPerPayDecor->DiscountPerPay(), FPerPayDecor->Discount(),
                         FPerPayDecor->Credit()})
            FAmounts << v;
    } else {
        // Without a quota the grid still shows its five rows, each with 0.
        FAmounts = QList<double>(5, 0.0);
    }
    // ValueTexts gives these formatted texts, while the grid gets the plain numbers from FAmounts.
    for (double v : std::as_const(FAmounts)) FValues << TFormatSettings::FixedText(v);
    static const QStringList labels{QStringLiteral("Valor da quota"), QStringLiteral("Valor pendente"),
                                    QStringLiteral("Desconto aplicado na quota"), QStringLiteral("Desconto aplicado na venda"),
                                    QStringLiteral("Valor total liquidado")};
    // The function reads FAmounts when a cell is asked for, so it needs this object alive. The
    // labels are static and need no capture, and value() gives a default for a row out of range.
    FValuesGrid->SetRows(5, [this](int aRow, int aField) -> QVariant { return aField == 0 ? QVariant(labels.value(aRow)) : QVariant(FAmounts.value(aRow)); });
}

// The state of the collection item comes first. The state of the whole debit stands in when the
// detail has no item, and with neither the text is empty.
QString TViewModelPerPayDetail::ItemStateText(const TDebItmD& d) {
    if (const TDebItem* item = d.DebItemId()) return TEnumTranslator::Translate(TItemState(item->ItemStateId()));
    if (const TDebit* debit = d.DebitId()) return TEnumTranslator::Translate(TDebitState(debit->DebitStateId()));
    return QString();
}

QString TViewModelPerPayDetail::RequestedCollectionText(const TDebItmD& d) {
    const TDebit* debit = d.DebitId();
    // A missing debit and a debit without a date look the same to the user.
    if (!debit || debit->RequestedCollection().IsZero()) return QStringLiteral("...");
    return PerPayDetailDate(debit->RequestedCollection());
}

QString TViewModelPerPayDetail::UnlockText(const TDebItmD& d, const QString& aLinkColour) {
    // A detail with a DebItmDPayId other than 0 counts as unlocked and gets plain text instead of
    // a link. The user name is escaped because this column is shown as HTML.
    if (d.DebItmDPayId() != 0) {
        const TUserX* user = d.UserXId();
        return user && !user->UserName().isEmpty() ? QStringLiteral("Desbloqueado: ") + user->UserName().toHtmlEscaped()
                                                   : QStringLiteral("Desbloqueado:... ");
    }
    // The href is the bare id of the detail, for example "42", which is the id that
    // SetDebitPerpayUnlocked takes.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\"><b>Desbloquear</b></font></a>").arg(d.Id()).arg(PerPayPlan::HtmlColour(aLinkColour));
}

QString TViewModelPerPayDetail::DocumentStatusText(int aStatusId) {
    // Status 1 is the one that gets a text; other values leave the cell empty.
    return aStatusId == 1 ? TEnumTranslator::Translate(TDocumentStatus::dsCanceled, true) : QString();
}

QString TViewModelPerPayDetail::DateTimeText(TDateTime aWhen) {
    return aWhen.IsZero() ? QString() : aWhen.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

QString TViewModelPerPayDetail::MBPayStatusText(int aStatus) {
    // The range is checked before the cast, with mbpsError taken as the highest status. An
    // enumerator added after it would show as empty until this bound moves.
    if (aStatus < 0 || aStatus > int(TMBPayStatus::mbpsError)) return QString();
    return TEnumTranslator::Translate(TMBPayStatus(aStatus));
}

QString TViewModelPerPayDetail::PaymentUrlCell(const QString& aUrl) {
    if (aUrl.trimmed().isEmpty()) return QString();
    // Escaping keeps a quote or an ampersand in the address from ending the attribute or changing
    // its value.
    return QStringLiteral("<a href=\"%1\"><img src=\"paymentlink\"></a>").arg(aUrl.toHtmlEscaped());
}

bool TViewModelPerPayDetail::IsCopyableLink(const QString& aHref) {
    // Strict mode refuses a malformed address that the tolerant mode would try to repair. QUrl
    // keeps the scheme in lower case, so "HTTPS" passes the comparison as well.
    const QUrl url(aHref.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

void TViewModelPerPayDetail::ShowDebits() {
    // Without a list the count is 0, and Value then never calls the function, which would
    // otherwise use a null list.
    const int n = FDebItmDList ? int(FDebItmDList->Count()) : 0;
    // The colour is read once per call, so a changed setting shows after the next fill and not on
    // each repaint.
    const QString colour = TSysVarSettingsVantor::GetInstance().GridLinkColor();
    // The copy gives the function its own share of the rows, so replacing the member later cannot
    // free them while the grid still uses them.
    auto list = FDebItmDList;
    FDebitGrid->SetRows(n, [list, colour](int aRow, int aField) -> QVariant {
        const TDebItmD* d = list->At(aRow);
        // A detail may lack a return record or an invoice; the cells that depend on them then show
        // empty text, or 0 for the id.
        const TDebRet* ret = d->DebItemId() ? d->DebItemId()->DebRetId() : nullptr;
        const TInvoice* inv = PerPayDetailInvoice(d->ItemPPId());
        switch (aField) {
        case 0: return d->DebitId() ? d->DebitId()->Id() : 0;
        case 1: return RequestedCollectionText(*d);
        case 2: return ItemStateText(*d);
        case 3: return UnlockText(*d, colour);
        case 4: return ret ? ret->ReturnCode() : QString();
        case 5: return ret ? QString::fromUtf8(ret->Description()) : QString();
        case 6: return inv ? PerPayDetailDate(inv->DocumentDate()) : QString();
        case 7: return inv ? inv->DocumentNo() : QString();
        case 8: return d->DebitId() ? PerPayDetailDate(d->DebitId()->RequestedCollection()) : QString();
        case 9: return d->DebItemId() ? d->DebItemId()->ItemStateId() : 0;
        case 10: return inv ? inv->Id() : 0;
        default: return {};
        }
    });
}

void TViewModelPerPayDetail::ShowDocuments() {
    const int n = FItemPPList ? int(FItemPPList->Count()) : 0;
    const QString colour = TSysVarSettingsVantor::GetInstance().GridLinkColor();
    auto list = FItemPPList;
    FItemPPGrid->SetRows(n, [list, colour](int aRow, int aField) -> QVariant {
        const TInvoice* inv = PerPayDetailInvoice(list->At(aRow));
        // A row without an invoice stays in the grid with empty cells, so row numbers keep
        // matching the list.
        if (!inv) return {};
        switch (aField) {
        case 0: return inv->DocumentNo();
        case 1: return PerPayDetailDate(inv->DocumentDate());
        case 2: return DocumentStatusText(inv->StatusId());
        case 3: return inv->EntityCode().ValueOrDefault();
        case 4: return inv->EntityName().ValueOrDefault();
        case 5: return inv->Id();
        case 6: return inv->StatusId();
        case 7:
            // The id is filled in alone, then colour and number in one call. A document number
            // that contains "%2" is therefore not mistaken for a placeholder.
            return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
                .arg(inv->Id())
                .arg(PerPayPlan::HtmlColour(colour), inv->DocumentNo().toHtmlEscaped());
        default: return {};
        }
    });
}

void TViewModelPerPayDetail::ShowLinks() {
    const int n = FMBPayViewList ? int(FMBPayViewList->Count()) : 0;
    // As with the other grids, the function shares ownership of the rows it reads.
    auto list = FMBPayViewList;
    FMBPayGrid->SetRows(n, [list](int aRow, int aField) -> QVariant {
        const TMBPayView* m = list->At(aRow);
        switch (aField) {
        case 0: return DateTimeText(m->RequestTimestamp());
        case 1: return DateTimeText(m->ExpiredDate());
        // A link without a payment time gives an empty cell; Value() is read only after
        // HasValue().
        case 2: return m->PaymentTimeStamp().HasValue() ? DateTimeText(m->PaymentTimeStamp().Value()) : QString();
        case 3: return MBPayStatusText(m->MBPayStatusId());
        case 4: return m->ErrorMessage().ValueOrDefault();
        case 5: return m->Amount();
        case 6: return PaymentUrlCell(m->PaymentUrl());
        default: return {};
        }
    });
}

void TViewModelPerPayDetail::LoadTab(TTab aTab, std::function<void()> aDone, std::function<void(const QString&)> aFailed) {
    // The id is copied before the task starts, so the job does not touch the quota. Without a
    // quota the job asks for id 0.
    const qint32 id = FPerPay ? qint32(FPerPay->Id()) : 0;
    auto fail = [aFailed](const QString& aText) {
        if (aFailed) aFailed(aText);
    };
    auto finish = [aDone] {
        if (aDone) aDone();
    };
    switch (aTab) {
    // Nothing is read here, so aDone runs before LoadTab returns.
    case tbValues: finish(); return;
    case tbDebits:
        Tasks().Run(
            QStringLiteral("debits"),
            [id] {
                auto c = std::make_shared<TDBClientDebItmD>();
                // release() hands the list over to a shared pointer, because the view model and
                // the grid's cell function will both hold it.
                TPerPayDetailLoad<TDebItmD> l{c, std::shared_ptr<TDBList<TDebItmD>>(c->GetDebitState(id).release())};
                return l;
            },
            [this](TPerPayDetailLoad<TDebItmD>&& l) {
                // Both members are set before ShowDebits, which takes its rows from FDebItmDList.
                FDebitHolder = l.Holder;
                FDebItmDList = l.List;
                ShowDebits();
            },
            fail, finish);
        return;
    case tbDocuments:
        Tasks().Run(
            QStringLiteral("documents"),
            [id] {
                auto c = std::make_shared<TDBClientPerPay>();
                TPerPayDetailLoad<TItemPP> l{c, std::shared_ptr<TDBList<TItemPP>>(c->GetItemPP(id).release())};
                return l;
            },
            [this](TPerPayDetailLoad<TItemPP>&& l) {
                FItemPPHolder = l.Holder;
                FItemPPList = l.List;
                ShowDocuments();
            },
            fail, finish);
        return;
    case tbLinks:
        Tasks().Run(
            QStringLiteral("links"),
            [id] {
                auto c = std::make_shared<TDBClientMBPay>();
                TPerPayDetailLoad<TMBPayView> l{c, std::shared_ptr<TDBList<TMBPayView>>(c->GetMBPayForPerPay(id).release())};
                return l;
            },
            [this](TPerPayDetailLoad<TMBPayView>&& l) {
                FMBPayHolder = l.Holder;
                FMBPayViewList = l.List;
                ShowLinks();
            },
            fail, finish);
        return;
    }
}

void TViewModelPerPayDetail::SetDebitPerpayUnlocked(qint64 aDebItmDId, std::function<void(bool, const QString&)> aDone,
                                                    std::function<void(const QString&)> aFailed) {
    const qint32 perPay = FPerPay ? qint32(FPerPay->Id()) : 0;
    // Brings the server's answer and the rows read afterwards back as one value. The two lists
    // stay null when the unlock is refused.
    struct TUnlock {
        bool Success = false;
        QString Message;
        TPerPayDetailLoad<TDebItmD> Debits;
        TPerPayDetailLoad<TItemPP> Documents;
    };
    Tasks().Run(
        QStringLiteral("unlock"),
        [aDebItmDId, perPay] {
            TUnlock u;
            auto answer = TDBClientDebItmD().SetDebitPerpayUnlocked(qint32(aDebItmDId));
            // No answer at all counts as a refusal with an empty message.
            u.Success = answer && answer->Success();
            u.Message = answer ? answer->MessageX() : QString();
            // The rows are read in the same job, after the unlock has succeeded, so they show its
            // effect. Both lists are needed because both grids are filled again.
            if (u.Success) {
                auto d = std::make_shared<TDBClientDebItmD>();
                u.Debits = {d, std::shared_ptr<TDBList<TDebItmD>>(d->GetDebitState(perPay).release())};
                auto p = std::make_shared<TDBClientPerPay>();
                u.Documents = {p, std::shared_ptr<TDBList<TItemPP>>(p->GetItemPP(perPay).release())};
            }
            return u;
        },
        [this, aDone](TUnlock&& u) {
            // After a refusal the grids and their lists stay as they were.
            if (u.Success) {
                FDebitHolder = u.Debits.Holder;
                FDebItmDList = u.Debits.List;
                FItemPPHolder = u.Documents.Holder;
                FItemPPList = u.Documents.List;
                ShowDebits();
                ShowDocuments();
            }
            // A refusal arrives here as false with the server's message, while aFailed gets the
            // text of a task that failed. On success the grids already hold the new rows at this
            // point.
            if (aDone) aDone(u.Success, u.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
