#include "Record.Changes.h"

#include "Screen.Open.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <limits>

namespace {

QList<qint64> recordIdsOnce(const QList<qint64>& aIds) {
    QList<qint64> out;
    for (qint64 id : aIds)
        if (id != 0 && !out.contains(id)) out << id;
    return out;
}

// The notice a list of the refresh broadcast gets for a table.
struct TListNotice {
    const char* Table;
    TSearchType SearchType;
    bool WithEntity;  // the notice names the customer when there is one
};
const TListNotice kListNotices[] = {
    {"TDocumen", TSearchType::Documen, false},
    {"TMemberView", TSearchType::Entity, true},
};

}  // namespace

bool TRecordChange::Touches(qint64 aEntityId) const {
    if (aEntityId == 0) return false;
    return AnyEntity || EntityIds.contains(aEntityId);
}

bool TRecordChange::TouchesAny(const QList<qint64>& aEntityIds) const {
    return std::any_of(aEntityIds.begin(), aEntityIds.end(), [this](qint64 aId) { return Touches(aId); });
}

bool TRecordChange::IsFrom(const QObject* aOwner) const {
    if (!aOwner) return false;
    for (const QObject* o = Source.data(); o; o = o->parent())
        if (o == aOwner) return true;
    return false;
}

QStringList TRecordChange::ListTables(TRecordChangeKind aKind) {
    switch (aKind) {
    case TRecordChangeKind::Document:
    case TRecordChangeKind::Payment:
    case TRecordChangeKind::CreditNote:
    case TRecordChangeKind::DirectDebit: return {QStringLiteral("TDocumen")};
    case TRecordChangeKind::MemberState:
    case TRecordChangeKind::Anonymised: return {QStringLiteral("TMemberView")};
    case TRecordChangeKind::Plan:
    case TRecordChangeKind::Quota:
    case TRecordChangeKind::PendingProduct:
    case TRecordChangeKind::PayLink:
    case TRecordChangeKind::CashMovement:
    case TRecordChangeKind::SupplierDocument:
    case TRecordChangeKind::Prospect: break;
    }
    return {};
}

namespace RecordChangeKinds {
using K = TRecordChangeKind;
QList<TRecordChangeKind> Documents() { return {K::Document, K::Payment, K::CreditNote, K::DirectDebit}; }
QList<TRecordChangeKind> Quotas() { return Documents() + QList<TRecordChangeKind>{K::MemberState, K::Plan, K::Quota}; }
QList<TRecordChangeKind> Members() { return {K::MemberState, K::Plan}; }
QList<TRecordChangeKind> Cash() { return {K::Document, K::Payment, K::CreditNote, K::CashMovement, K::SupplierDocument}; }
QList<TRecordChangeKind> Stock() { return {K::Document, K::CreditNote, K::SupplierDocument}; }
QList<TRecordChangeKind> PendingProducts() { return Documents() + QList<TRecordChangeKind>{K::PendingProduct}; }
QList<TRecordChangeKind> OnlinePayments() { return {K::PayLink, K::DirectDebit}; }
QList<TRecordChangeKind> All() {
    return {K::Document, K::Payment,        K::CreditNote, K::DirectDebit,  K::MemberState,      K::Plan,
            K::Quota,    K::PendingProduct, K::PayLink,    K::CashMovement, K::SupplierDocument, K::Prospect,
            K::Anonymised};
}
}  // namespace RecordChangeKinds

TRecordChanges::TRecordChanges() { qRegisterMetaType<TRecordChange>(); }

TRecordChanges& TRecordChanges::GetInstance() {
    // Made on first use and kept for the life of the program; it lives on
    // the GUI thread whoever asks first.
    static TRecordChanges* instance = [] {
        auto* made = new TRecordChanges;
        if (QCoreApplication* app = QCoreApplication::instance(); app && made->thread() != app->thread())
            made->moveToThread(app->thread());
        return made;
    }();
    return *instance;
}

void TRecordChanges::Announce(TRecordChange aChange) {
    aChange.EntityIds = recordIdsOnce(aChange.EntityIds);
    aChange.DocumentIds = recordIdsOnce(aChange.DocumentIds);
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, aChange] { Tell(aChange); }, Qt::QueuedConnection);
        return;
    }
    Tell(aChange);
}

void TRecordChanges::Announce(TRecordChangeKind aKind, const QObject* aSource, const QList<qint64>& aEntityIds,
                              const QList<qint64>& aDocumentIds) {
    TRecordChange change;
    change.Kind = aKind;
    change.Source = aSource;
    change.EntityIds = aEntityIds;
    change.DocumentIds = aDocumentIds;
    GetInstance().Announce(std::move(change));
}

void TRecordChanges::Tell(const TRecordChange& aChange) {
    emit Changed(aChange);
    if (aChange.ListsTold) return;
    const QStringList tables = TRecordChange::ListTables(aChange.Kind);
    for (const TListNotice& n : kListNotices) {
        const QString table = QLatin1String(n.Table);
        if (!tables.contains(table)) continue;
        // One customer is named; several, or an id the notice cannot carry, reload the whole list.
        const qint64 one = n.WithEntity && aChange.EntityIds.size() == 1 ? aChange.EntityIds.first() : 0;
        const int id = one > 0 && one <= std::numeric_limits<int>::max() ? int(one) : 0;
        BroadcastRefreshGenericSearch(n.SearchType, id, table, TSearchUpdateType::Update);
    }
}
