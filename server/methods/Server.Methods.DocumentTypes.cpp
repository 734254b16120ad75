// Document series and document types on the stand-in server. A series is
// read with the types it offers and saved with them: new entries are added,
// an entry's active flag is kept, none is removed. The saves refuse what
// the screens leave open (required fields, values outside their lists, a
// signed type without its class and SAF-T type) and, once documents exist,
// a change of what their numbers and signatures depend on: a series' code
// and yearly restart, a type's code, signing, class and SAF-T type.
// docs/documents.md holds the rules.

#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.h"

#include "DB.Json.Serializer.h"
#include "DB.Schema.h"
#include "Server.Store.h"

#include <QSqlQuery>
#include <QStringList>

using namespace ServerKit;

namespace {

// Sent by SaveDocSeries when the code or the yearly restart changes on a series that already has
// documents.
const QString kDocTypesSeriesLocked = QStringLiteral(
    "O código do setor e o reinício anual da numeração não podem ser alterados: já existem documentos emitidos neste setor.");
const QString kDocTypesTypeLocked = QStringLiteral(
    "O código, a assinatura e a classificação do documento não podem ser alterados: já existem documentos emitidos deste tipo.");
const QString kDocTypesSignedMissing =
    QStringLiteral("Campos de preenchimento obrigatório: \r\nClassificação do documento\r\nTipo de documento");
// The value that stands for "nothing chosen" in the SAF-T type. SaveDocType turns it into an empty
// field before its checks, so it is not taken for a real type.
constexpr int kDocTypesNoChoice = -9999997;

// Key of a referenced object, with 0 for a null reference and for any key not above 0, so callers
// have one value to test. The key field may be 32 or 64 bits wide. It does not suit the payment
// type reference in SaveDocType, where keys below 0 are valid.
qint64 DocTypesKey(const TDBObject* aObject) {
    if (!aObject) return 0;
    const TFieldMeta* key = aObject->ClassMeta().KeyField();
    auto* o = const_cast<TDBObject*>(aObject);
    // The field readers take a non-const object; this call only reads, which is why the const is
    // cast away.
    const qint64 id = key->Kind == TFieldKind::Int32 ? key->Int32(o) : key->Int64(o);
    return id > 0 ? id : 0;
}

// Lists all the missing fields in one message, one per line, so the user can fill them in one go.
QString DocTypesMissingText(const QStringList& aMissing) {
    return QStringLiteral("Campos de preenchimento obrigatório: \r\n") + aMissing.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n");
}

// A SAF-T document type of the class's own list.
bool DocTypesSalesTypeInClass(int aTypeSource, int aSalesType) {
    // The three ranges do not overlap, so a type belongs to one class at most: type 9 is accepted
    // with class 1 and refused with class 2. Any other class, 0 included, accepts none.
    switch (aTypeSource) {
    case 1: return aSalesType >= 0 && aSalesType <= 9;
    case 2: return aSalesType >= 10 && aSalesType <= 14;
    case 3: return aSalesType >= 15 && aSalesType <= 28;
    default: return false;
    }
}

// One matching row is enough, so the query stops at the first. aColumn becomes part of the SQL
// text and must be a fixed column name; the calls here pass DocSctId or DocSettId.
bool DocTypesHasDocuments(TServerStore& aStore, const char* aColumn, qint64 aId) {
    return FirstKey(aStore, QStringLiteral("SELECT 1 FROM \"Documen\" WHERE \"%1\" = ? LIMIT 1").arg(QLatin1String(aColumn)),
                    {aId}) > 0;
}

// TSMDocSct.Get: the series with the types it offers, in the order they were added.
QByteArray DocSeriesOf(TCallContext& c) {
    // Holds the loaded series and entries while the answer is built. The JSON is made before it
    // goes out of scope.
    TObjectArena arena;
    auto* s = LoadAs<TDocSct>(c.Store, c.Arg(0).Int, arena);
    if (!s) return "null";
    TDBList<TDocScSt>& list = s->DocScStList();
    // Emptied first, so the list holds just the entries read below and none twice.
    list.Clear();
    for (qint64 key : c.Store.Keys(Meta("TDocScSt"), QStringLiteral("\"DocSctId\" = ?"), {s->Id()})) {
        auto* entry = LoadAs<TDocScSt>(c.Store, key, arena);
        if (!entry) continue;
        // The entry names its series once: the same object.
        entry->SetDocSctId(s);
        list.AddObject(entry);
    }
    return JsonOf(s);
}

// TSMDocSct.SaveUpdate: the series, then its entries.
QByteArray SaveDocSeries(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* s = dynamic_cast<TDocSct*>(DecodeEntity(c.Arg(0), Meta("TDocSct"), serializer));
    if (!s) throw BadRequest(QStringLiteral("Setor em falta."));
    // The entries are taken out and the list is emptied, so that saving the series writes the
    // series alone. They are checked and saved one by one further down; null entries are dropped.
    QList<TDocScSt*> entries;
    for (TDocScSt* e : s->DocScStList())
        if (e) entries << e;
    s->DocScStList().Clear();
    const qint64 id = s->Id();

    QStringList missing;
    if (s->Description().trimmed().isEmpty()) missing << QStringLiteral("Designação");
    if (s->SectionCode().trimmed().isEmpty()) missing << QStringLiteral("Código");
    if (!DocTypesKey(s->ClubId())) missing << QStringLiteral("Clube");
    if (!DocTypesKey(s->CompanyId())) missing << QStringLiteral("Empresa");
    if (!DocTypesKey(s->WHouseId())) missing << QStringLiteral("Armazém");
    if (!missing.isEmpty()) return Refused(DocTypesMissingText(missing), id);
    if (!c.Store.ClassOf(Meta("TClub"), DocTypesKey(s->ClubId()))) return Refused(QStringLiteral("Clube inexistente."), id);
    if (!c.Store.ClassOf(Meta("TWHouse"), DocTypesKey(s->WHouseId())))
        return Refused(QStringLiteral("Armazém inexistente."), id);
    if (!c.Store.ClassOf(Meta("TCompany"), DocTypesKey(s->CompanyId())))
        return Refused(QStringLiteral("Empresa inexistente."), id);
    if (s->SourceBillingId() < 0 || s->SourceBillingId() > 3) return Refused(QStringLiteral("Origem do documento inválida."), id);

    // A key other than 0 is a change to a stored series: it must still exist, and its code and
    // restart are compared with the stored ones before anything is written.
    if (id != 0) {
        if (!c.Store.ClassOf(Meta("TDocSct"), id)) return Refused(QStringLiteral("O setor já não existe."), id);
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"SectionCode\", \"RestartEveryYear\" FROM \"DocSct\" WHERE \"Id\" = ?"), {id});
        const bool found = q.next();
        const QString storedCode = found ? q.value(0).toString() : QString();
        const int storedRestart = found ? q.value(1).toInt() : 0;
        q.finish();
        // The restart is compared as yes or no, so a stored 1 and a sent 2 count as equal.
        // Documents are looked for only when one of the two really differs; other changes pass
        // even on a series in use.
        if ((storedCode != s->SectionCode() || (storedRestart != 0) != (s->RestartEveryYear() != 0)) &&
            DocTypesHasDocuments(c.Store, "DocSctId", id))
            return Refused(kDocTypesSeriesLocked, id);
    }
    if (FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = ? AND \"Id\" <> ?"),
                 {s->SectionCode(), id}) != 0)
        return Refused(QStringLiteral("Já existe um setor com o código %1.").arg(s->SectionCode()), id);

    // Every entry is checked before anything is written.
    QList<qint64> added;
    for (TDocScSt* e : entries) {
        if (e->Id() == 0) {
            const qint64 type = DocTypesKey(e->DocSettId());
            if (!type || !c.Store.ClassOf(Meta("TDocSett"), type)) return Refused(QStringLiteral("Documento inexistente."), id);
            // A new series has no stored entries, so the query runs only for an existing one.
            const bool listed =
                added.contains(type) ||
                (id != 0 && FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"DocScSt\" WHERE \"DocSctId\" = ? AND \"DocSettId\" = ?"),
                                     {id, type}) != 0);
            if (listed) return Refused(QStringLiteral("O documento já se encontra na lista"), id);
            added << type;
        } else if (id == 0 ||
                   FirstKey(c.Store, QStringLiteral("SELECT \"DocSctId\" FROM \"DocScSt\" WHERE \"Id\" = ?"), {e->Id()}) != id) {
            // Reached by an entry that has a key while the series is new, or whose stored series
            // is another one. This stops a call from changing the entries of a different series.
            return Refused(QStringLiteral("O documento não pertence a este setor."), id);
        }
    }

    s->SetSectionCode(s->SectionCode().trimmed());
    // The series is saved before its entries, because the new rows refer to it by this key, which
    // a new series does not have earlier.
    const qint64 saved = c.Store.Save(s, TServerStore::TSecrets::KeepCredentials);
    TObjectArena arena;
    const TDateTime now = NowOf(c.Store);
    for (TDocScSt* e : entries) {
        if (e->Id() == 0) {
            // A new entry is built from scratch and takes just the flag, note and type from what
            // was sent. The series is the one saved above, whatever the sent entry names.
            auto* row = arena.Make<TDocScSt>();
            row->SetEnabled(e->Enabled() != 0 ? 1 : 0);
            row->SetNote(e->Note());
            row->SetRecVersion(now);
            row->SetDocSettId(Ref<TDocSett>(arena, DocTypesKey(e->DocSettId())));
            row->SetDocSctId(Ref<TDocSct>(arena, saved));
            c.Store.Save(row);
            continue;
        }
        // For an existing entry the stored row is loaded and only its active flag can change; a
        // note or type sent with it is ignored. An unchanged flag writes nothing.
        auto* stored = LoadAs<TDocScSt>(c.Store, e->Id(), arena);
        const int enabled = e->Enabled() != 0 ? 1 : 0;
        if (!stored || stored->Enabled() == enabled) continue;
        stored->SetEnabled(enabled);
        c.Store.Save(stored);
    }
    // id still holds the key as sent, so 0 tells an added series from a changed one even though a
    // key exists by now.
    return ResponseRecord(true, id == 0 ? TSysCRUDOperation::PInserted : TSysCRUDOperation::PUpdated, saved);
}

// What a type's documents depend on, as stored.
struct TDocTypesStored {
    QString TypeCode;
    int SignedHash = 0;
    int TypeSource = 0;
    // Kept as a QVariant so that "no type" (NULL) stays apart from type 0, which is a valid type
    // of class 1.
    QVariant SalesType;
};

// The signing fields come from a LEFT JOIN, so a type without an InvSett row gives its code, with
// 0 for the flags and a null SAF-T type.
TDocTypesStored DocTypesStoredOf(TServerStore& aStore, qint64 aId) {
    TDocTypesStored s;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT d.\"TypeCode\", i.\"SignedHash\", i.\"TypeSourceId\", i.\"SalesTypeId\" "
                                             "FROM \"DocSett\" d LEFT JOIN \"InvSett\" i ON i.\"Id\" = d.\"Id\" WHERE d.\"Id\" = ?"),
                              {aId});
    if (q.next()) {
        s.TypeCode = q.value(0).toString();
        s.SignedHash = q.value(1).toInt();
        s.TypeSource = q.value(2).toInt();
        s.SalesType = q.value(3);
    }
    q.finish();
    return s;
}

// TSM<type>.SaveUpdate of the four kinds of document type.
template <typename T>
QByteArray SaveDocType(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* t = dynamic_cast<T*>(DecodeEntity(c.Arg(0), T::StaticMeta, serializer));
    if (!t) throw BadRequest(QStringLiteral("Documento em falta."));
    const qint64 id = t->Id();
    QStringList missing;
    if (t->TypeCode().trimmed().isEmpty()) missing << QStringLiteral("Código");
    if (t->Name().trimmed().isEmpty()) missing << QStringLiteral("Nome");
    if (t->Description().trimmed().isEmpty()) missing << QStringLiteral("Designação");
    if (!missing.isEmpty()) return Refused(DocTypesMissingText(missing), id);
    if (t->CurrentAccountId() < -1 || t->CurrentAccountId() > 1)
        return Refused(QStringLiteral("Movimento de conta corrente inválido."), id);
    // Flags are brought to 0 or 1, so any other value sent counts as set and is stored as 1.
    t->SetSequenceControl(t->SequenceControl() != 0 ? 1 : 0);
    t->SetFinancial(t->Financial() != 0 ? 1 : 0);
    t->SetEnabled(t->Enabled() != 0 ? 1 : 0);

    TDocTypesStored stored;
    if (id != 0) {
        if (!c.Store.ClassOf(T::StaticMeta, id)) return Refused(QStringLiteral("O documento já não existe."), id);
        stored = DocTypesStoredOf(c.Store, id);
    }

    // Compiled only for kinds derived from TInvSett. The other kinds take the else branch, where
    // the code alone is locked once documents exist.
    if constexpr (std::is_base_of_v<TInvSett, T>) {
        const int source = t->TypeSourceId();
        if (source < 0 || source > 3) return Refused(QStringLiteral("Classificação do documento inválida."), id);
        // No SAF-T type without a class; "nothing chosen" is none.
        if (source == 0 || (t->SalesTypeId().HasValue() && t->SalesTypeId().Value() == kDocTypesNoChoice))
            t->SetSalesTypeId(TNullable<qint32>());
        if (t->SalesTypeId().HasValue() && !DocTypesSalesTypeInClass(source, t->SalesTypeId().Value()))
            return Refused(QStringLiteral("O tipo de documento não pertence à classificação escolhida."), id);
        t->SetSignedHash(t->SignedHash() != 0 ? 1 : 0);
        // Tested after the "nothing chosen" value has been cleared, so a signed type sent with it
        // is refused as incomplete.
        if (t->SignedHash() != 0 && (source == 0 || !t->SalesTypeId().HasValue())) return Refused(kDocTypesSignedMissing, id);
        if (t->MovStockId() < -1 || t->MovStockId() > 1) return Refused(QStringLiteral("Movimento de stock inválido."), id);
        t->SetVATIncluded(t->VATIncluded() != 0 ? 1 : 0);
        // The standard payment types have keys below 0 (the supplier payment is -220).
        const qint64 pay = t->PaySettId() && t->PaySettId()->Id() != -9999997 ? t->PaySettId()->Id() : 0;
        // No payment type, or the "nothing chosen" key, clears the link. Any other key, including
        // one below 0, must belong to an existing payment type.
        if (!pay) {
            t->SetPaySettId(nullptr);
        } else if (!c.Store.ClassOf(Meta("TPaySett"), pay)) {
            return Refused(QStringLiteral("Documento de autoliquidação inexistente."), id);
        }
        if (id != 0 && DocTypesHasDocuments(c.Store, "DocSettId", id)) {
            const QVariant sales = t->SalesTypeId().HasValue() ? QVariant(t->SalesTypeId().Value()) : QVariant();
            // A change between none and some type counts, as does one between two types: stored
            // NULL and sent 0 differ, while NULL on both sides is equal.
            const bool salesChanged = stored.SalesType.isNull() != sales.isNull() ||
                                      (!sales.isNull() && stored.SalesType.toInt() != sales.toInt());
            // The sent values are compared after the clean-up above, so a signing flag sent as 5
            // equals a stored 1 and does not lock the save.
            if (stored.TypeCode != t->TypeCode() || stored.SignedHash != t->SignedHash() || stored.TypeSource != source ||
                salesChanged)
                return Refused(kDocTypesTypeLocked, id);
        }
    } else if (id != 0 && stored.TypeCode != t->TypeCode() && DocTypesHasDocuments(c.Store, "DocSettId", id)) {
        return Refused(kDocTypesTypeLocked, id);
    }
    if constexpr (std::is_same_v<T, TInvSeCu>) {
        if (t->CostPriceId() < 0 || t->CostPriceId() > 2) return Refused(QStringLiteral("Preço de custo inválido."), id);
    }
    if constexpr (std::is_same_v<T, TInvSeSu>) {
        if (t->UnitPriceId() < 0 || t->UnitPriceId() > 1) return Refused(QStringLiteral("Preço unitário inválido."), id);
        t->SetUpdateCostPriceId(t->UpdateCostPriceId() != 0 ? 1 : 0);
    }
    if constexpr (std::is_base_of_v<TPaySett, T>) {
        // RC or RG; a type stored with another value keeps it.
        const int payment = t->PaymentTypeId();
        if (payment < 0 || payment > 1) {
            // The value is read with 100 added and taken off again, because FirstKey's 0 also
            // means "no row". A stored 3 is read as 103 and becomes 3, so sending 3 again passes
            // while changing it to 4 is refused.
            const int storedPayment = id != 0 ? int(FirstKey(c.Store, QStringLiteral("SELECT \"PaymentTypeId\" + 100 FROM \"PaySett\" WHERE \"Id\" = ?"), {id}) - 100) : -1;
            if (storedPayment != payment) return Refused(QStringLiteral("Tipo de documento inválido."), id);
        }
        if (t->AccountMovementId() < -1 || t->AccountMovementId() > 1)
            return Refused(QStringLiteral("Movimento de conta caixa/banco inválido."), id);
    }
    // Trimmed before the search for duplicates and the save, so " FT " is looked up and stored as
    // "FT". The type's own row is left out of the search.
    t->SetTypeCode(t->TypeCode().trimmed());
    if (FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = ? AND \"Id\" <> ?"),
                 {t->TypeCode(), id}) != 0)
        return Refused(QStringLiteral("Já existe um documento com o código %1.").arg(t->TypeCode()), id);
    return SaveAndAnswer(c, t);
}

}  // namespace

VANTOR_SERVER_METHODS(DocumentTypes) {
    using A = TAccessRule;
    // Reading a series changes nothing, so it is registered as a read; the saves below are writes.
    aMethods.Read("TSMDocSct.Get", A::BackOffice(), &DocSeriesOf);
    aMethods.Write("TSMDocSct.SaveUpdate", A::BackOffice(), &SaveDocSeries);
    // The four kinds share one function template. The type given here decides which of its
    // compile-time blocks apply: signing and stock for the invoice kinds, the payment checks for
    // the payment kinds.
    aMethods.Write("TSMInvSeCu.SaveUpdate", A::BackOffice(), &SaveDocType<TInvSeCu>);
    aMethods.Write("TSMInvSeSu.SaveUpdate", A::BackOffice(), &SaveDocType<TInvSeSu>);
    aMethods.Write("TSMPaySeCu.SaveUpdate", A::BackOffice(), &SaveDocType<TPaySeCu>);
    aMethods.Write("TSMPaySeSu.SaveUpdate", A::BackOffice(), &SaveDocType<TPaySeSu>);
}
