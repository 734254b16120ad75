#pragma once
// The rules every write of a call keeps, whichever method makes it (a kind's
// own class, TSMEntity, an address, a card, a login, a contract, a line):
//
// - a kind of person is written (saved or deleted, its addresses and cards
//   with it) only by staff whose screen permissions allow that kind's editor;
// - an anonymised person's personal data cannot be put back;
// - nothing that hangs off an issued document changes or goes (lines, tax
//   and withholding rows, their links, its printed data, its cash movements);
// - an e-mail field holds one address (TSysMisc::IsSingleEmailAddress);
// - a Portuguese tax number of a person, a prospect or the company passes
//   its check digit (TSysMisc::TaxNumberRefusal; a document's is the
//   issuing gate's);
// - a field the caller may not read (Server.Permissions.h) keeps its stored
//   value on an update, and so does a member's state (its history's);
// - a record of a club the login may not work on (of a class the call
//   reaches) is not written, moved there or removed.
//
// The store asks the rules before every record it writes (TServerStore::
// TWriteGuard); the dispatcher sets them for each call.

#include "Server.Call.h"
#include "Server.Store.h"

// The kinds of person and the "Adicionar/Editar ..." screen of each.
struct TPartyKind {
    const char* Class;        // "TMember"
    const char* ServerClass;  // "TSMMember"
    quint16 EditScreen;
};
const QList<TPartyKind>& PartyKinds();
// The screen that edits the kind of a party class; 0 for none (a class above the kinds).
quint16 EditScreenOf(const TClassMeta& aPartyClass);

// What an e-mail field may hold: nothing, one address
// (TSysMisc::IsSingleEmailAddress), or "Não tem", the screens' mark of a
// person who has none.
bool EmailFieldFits(const QString& aValue);

// The refusal of a save that would put an anonymised person's data back.
QString AnonymisedRefusal();

class TCallWriteRules final : public TServerStore::TWriteGuard {
public:
    explicit TCallWriteRules(TCallContext& aCall) : FCall(aCall) {}
    void BeforeWrite(TServerStore& aStore, const TClassMeta& aClass, qint64 aStoredId, const TDBObject* aObject) override;
    bool KeepsStored(const TClassMeta& aLevel, const TFieldMeta& aField, const TDBObject* aObject) override;
    void Stamp(TServerStore& aStore, qint64 aStoredId, TDBObject* aObject) override;

private:
    void CheckKind(TServerStore& aStore, const TClassMeta& aClass, qint64 aStoredId, const TDBObject* aObject);
    TCallContext& FCall;
};

// Sets the rules on the call's store for as long as it lives.
class TCallWriteScope {
public:
    explicit TCallWriteScope(TCallContext& aCall) : FRules(aCall), FStore(aCall.Store) { FStore.SetWriteGuard(&FRules); }
    ~TCallWriteScope() { FStore.SetWriteGuard(nullptr); }
    TCallWriteScope(const TCallWriteScope&) = delete;
    TCallWriteScope& operator=(const TCallWriteScope&) = delete;

private:
    TCallWriteRules FRules;
    TServerStore& FStore;
};
