#pragma once
// What a save changed, told to every open screen that shows it. The view
// model that wrote (a sale, a receipt, a credit note, a direct-debit run's
// documents, a member's state, a member's plans or quotas, a pending
// product, a payment link, a cash movement, a supplier document, a prospect
// won, a person anonymised) announces the records it touched once the
// server said yes; every screen that shows such records listens and reloads
// through its own load (Record.Follow.h). No screen needs closing to show
// the truth, and nothing polls.
//
// Two kinds of listeners, one announcement:
// - screens that show one customer's records (the member editor and its
//   tabs, the company editor, the dashboards' lists) connect to Changed and
//   ask Touches / IsFrom;
// - the lists of the refresh broadcast (documents, direct-debit runs,
//   members) are told by table name through BroadcastRefreshGenericSearch,
//   as a save there always told them (ListTables names the tables).
//
// GUI thread: an announcement made on a worker is passed to the GUI thread.
// QtCore only, so view models announce.

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QStringList>

enum class TRecordChangeKind {
    Document,     // a sales document issued (with or without its payment) or cancelled
    Payment,      // a receipt that settles documents
    CreditNote,   // a credit note of a document (a refund, or credit kept)
    DirectDebit,  // a direct-debit run's invoices, credit notes or quota states
    MemberState,  // a member cancelled, re-enrolled, suspended, or such a change undone
    Plan,         // a member's plans added, renewed, cancelled or ended
    Quota,        // quotas changed without a document (state, discount, shift, removal)
    PendingProduct,    // a member's pending products added, changed or cancelled
    PayLink,           // an online payment link sent (a payment request of quotas)
    CashMovement,      // a cash-desk movement (opening, deposit, outflow, closing)
    SupplierDocument,  // a purchase, a supplier credit note, a stock entry or exit, a settlement, or one cancelled
    Prospect,          // a prospect won: a member made of it
    Anonymised,        // a person's personal data anonymised for good
};

struct TRecordChange {
    TRecordChangeKind Kind = TRecordChangeKind::Document;
    // The customers whose records changed: members, companies, the holder
    // a document was issued to.
    QList<qint64> EntityIds;
    // The documents written or changed, when known.
    QList<qint64> DocumentIds;
    // The change may touch customers it cannot name (a direct-debit run).
    bool AnyEntity = false;
    // The lists of the refresh broadcast had their own notice (a new
    // member's "Add"): they get no second one by table.
    bool ListsTold = false;
    // What announced it (a view model); screens skip what they reloaded
    // themselves. Null when unknown or gone.
    QPointer<const QObject> Source;

    // Whether the change touches one of these customers (0 is nobody).
    bool Touches(qint64 aEntityId) const;
    bool TouchesAny(const QList<qint64>& aEntityIds) const;
    // Whether aOwner (a screen or a part of one) made the announcement:
    // the source is aOwner or one of its children.
    bool IsFrom(const QObject* aOwner) const;
    // The tables of the refresh broadcast that list such records.
    static QStringList ListTables(TRecordChangeKind aKind);
};
Q_DECLARE_METATYPE(TRecordChange)

// The kinds a list of some records reloads on.
namespace RecordChangeKinds {
// Documents and balances: sales, receipts, credit notes, direct-debit runs.
QList<TRecordChangeKind> Documents();
// Quotas: those, and changes of states, plans and quotas.
QList<TRecordChangeKind> Quotas();
// Members by state or plan.
QList<TRecordChangeKind> Members();
// The till: sales and receipts (paid in cash or not), refunds, cash
// movements, supplier documents and settlements.
QList<TRecordChangeKind> Cash();
// Stock: what sales and supplier documents move.
QList<TRecordChangeKind> Stock();
// Pending products: those, and the sales that bill them.
QList<TRecordChangeKind> PendingProducts();
// Online payment requests: links sent, from the planner or a direct-debit run.
QList<TRecordChangeKind> OnlinePayments();
// Every kind, in their order (tests, the docs' table).
QList<TRecordChangeKind> All();
}  // namespace RecordChangeKinds

class TRecordChanges : public QObject {
    Q_OBJECT
public:
    static TRecordChanges& GetInstance();

    // Tells every listener, then the lists of the refresh broadcast. An id
    // of 0 is left out, a repeated one kept once.
    void Announce(TRecordChange aChange);
    // The common case: one kind, its customers, its documents.
    static void Announce(TRecordChangeKind aKind, const QObject* aSource, const QList<qint64>& aEntityIds,
                         const QList<qint64>& aDocumentIds = {});

signals:
    void Changed(const TRecordChange& aChange);

private:
    TRecordChanges();
    void Tell(const TRecordChange& aChange);
};
