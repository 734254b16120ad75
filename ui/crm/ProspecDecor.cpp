/*
 * Wraps a prospect for display and editing: getters turn its fields and links into plain values
 * and texts, setters write through to the record and then mark it modified. Linked salesman and
 * status reasons are not edited in place. Before the first write the wrapper makes its own copy,
 * hands it to its garbage collector and links the prospect to it. The prospect then points at
 * objects the wrapper's collector holds, so their lifetimes are tied together.
 */
#include "ProspecDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"

#include <QDateTime>

TProspecDecor::TProspecDecor(TProspec* aProspec, iObserver* aObserver, QObject* aParent)
    : TDecor(aParent), FProspec(aProspec), FiObserver(aObserver) {
    RegisterObserver(FiObserver);
}

// Undoes the registration made in the constructor, with the same observer pointer.
TProspecDecor::~TProspecDecor() { RemoveObserver(FiObserver); }

QString TProspecDecor::LongDateTime(const TDateTime& aValue) {
    return aValue.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy | hh:mm:ss"));
}

// Setters call this last, so whoever reacts to the state already reads the new value.
void TProspecDecor::Modified() { SetStateObj(TStateObj::Modified); }

// The record behind a link, made the wrapper's own before its first write:
// a copy of the linked one (id and name), or an empty one without a link.
TSaleMan* TProspecDecor::OwnSaleMan() {
    TSaleMan* current = FProspec->SalemanId();
    // A copy is also made when the prospect was linked to another salesman since the last write;
    // the old copy stays with the collector. For a link to id 7, SetSaleManID(9) first links a
    // copy with id 7 and then sets that copy to 9, while the original keeps 7.
    if (!FSaleMan || current != FSaleMan) {
        auto made = std::make_unique<TSaleMan>();
        if (current) {
            made->SetId(current->Id());
            made->SetName(current->Name());
            made->SetEntityTypeId(current->EntityTypeId());
        }
        FSaleMan = GarbageCollector().Add(std::move(made));
        FProspec->SetSalemanId(FSaleMan);
    }
    return FSaleMan;
}

namespace {
// The same copy-before-write for status reasons. aOwn refers to the caller's FSource or FLoss, so
// the copy is remembered and reused by later writes; linking it to the prospect is left to the
// caller.
TStatusR* OwnReason(TGarbageCollector& aCollector, TStatusR* aCurrent, TStatusR*& aOwn) {
    if (aOwn && aCurrent == aOwn) return aOwn;
    auto made = std::make_unique<TStatusR>();
    if (aCurrent) {
        made->SetId(aCurrent->Id());
        made->SetTitle(aCurrent->Title());
        made->SetMemberStatusReasonId(aCurrent->MemberStatusReasonId());
        made->SetEnabled(aCurrent->Enabled());
    }
    aOwn = aCollector.Add(std::move(made));
    return aOwn;
}
}  // namespace

TStatusR* TProspecDecor::OwnSource() {
    TStatusR* own = OwnReason(GarbageCollector(), FProspec->StatusRIdS(), FSource);
    // When the copy was already linked, this sets the same pointer again.
    FProspec->SetStatusRIdS(own);
    return own;
}

TStatusR* TProspecDecor::OwnLoss() {
    TStatusR* own = OwnReason(GarbageCollector(), FProspec->StatusRIdC(), FLoss);
    FProspec->SetStatusRIdC(own);
    return own;
}

QString TProspecDecor::SaleManName() const {
    const TSaleMan* s = FProspec->SalemanId();
    return s ? s->Name() : QString();
}

void TProspecDecor::SetSaleManName(const QString& aValue) {
    // Changes the name alone: a freshly made copy keeps the old id until SetSaleManID is called
    // too. The id and title setters of the status reasons work in the same halves.
    OwnSaleMan()->SetName(aValue);
    Modified();
}

qint64 TProspecDecor::SaleManID() const {
    const TSaleMan* s = FProspec->SalemanId();
    // 0 stands for "no link"; the status reason ids follow the same rule.
    return s ? s->Id() : 0;
}

void TProspecDecor::SetSaleManID(qint64 aValue) {
    OwnSaleMan()->SetId(aValue);
    Modified();
}

int TProspecDecor::ProspecStageID() const { return FProspec->ProspectStageId(); }

void TProspecDecor::SetProspecStageID(int aValue) {
    FProspec->SetProspectStageId(aValue);
    Modified();
}

QString TProspecDecor::ProspecStageDesc() const {
    return TEnumTranslator::Translate(static_cast<TProspectStage>(FProspec->ProspectStageId()));
}

QString TProspecDecor::Name() const { return FProspec->Name(); }

QString TProspecDecor::IdDesc() const { return QStringLiteral("ID: %1").arg(FProspec->Id()); }

qint64 TProspecDecor::StatusRIDS() const {
    const TStatusR* s = FProspec->StatusRIdS();
    return s ? s->Id() : 0;
}

void TProspecDecor::SetStatusRIDS(qint64 aValue) {
    OwnSource()->SetId(aValue);
    Modified();
}

QString TProspecDecor::StatusRIDSDescription() const {
    const TStatusR* s = FProspec->StatusRIdS();
    return s ? s->Title() : QString();
}

void TProspecDecor::SetStatusRIDSDescription(const QString& aValue) {
    OwnSource()->SetTitle(aValue);
    Modified();
}

// An unset date comes back as the type's default value, so callers cannot tell it from a stored
// default.
TDateTime TProspecDecor::NextAction() const { return FProspec->NextAction().ValueOrDefault(); }

void TProspecDecor::SetNextAction(const TDateTime& aValue) {
    FProspec->SetNextAction(aValue);
    Modified();
}

QString TProspecDecor::EntityCreatedDateDesc() const {
    const TDateTime created = FProspec->EntityCreatedDate();
    // A zero date gives an empty text without the label, so no meaningless date is shown;
    // LastActivityDesc does the same.
    return created.IsZero() ? QString() : QStringLiteral("Data criação: ") + LongDateTime(created);
}

QString TProspecDecor::LastActivityDesc() const {
    const TDateTime last = FProspec->LastActivity().ValueOrDefault();
    return last.IsZero() ? QString() : QStringLiteral("Última alteração: ") + LongDateTime(last);
}

QString TProspecDecor::StatusRIdCDesc() const {
    const TStatusR* s = FProspec->StatusRIdC();
    // Carries the label in front of the title, unlike StatusRIDCDescription, which returns the
    // bare title for editing. Without a link both are empty.
    return s ? QStringLiteral("Motivo de cancelamento: ") + s->Title() : QString();
}

qint64 TProspecDecor::StatusRIdC() const {
    const TStatusR* s = FProspec->StatusRIdC();
    return s ? s->Id() : 0;
}

void TProspecDecor::SetStatusRIdC(qint64 aValue) {
    // Writes to the loss copy held in FLoss, which is separate from FSource, so changing one
    // reason does not touch the other.
    OwnLoss()->SetId(aValue);
    Modified();
}

QString TProspecDecor::StatusRIDCDescription() const {
    const TStatusR* s = FProspec->StatusRIdC();
    return s ? s->Title() : QString();
}

void TProspecDecor::SetStatusRIDCDescription(const QString& aValue) {
    OwnLoss()->SetTitle(aValue);
    Modified();
}
