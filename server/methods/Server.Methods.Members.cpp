// A member's record as the member editor keeps it: the subscription of a new
// member (plans, first state, the prospect it comes from), saves with or
// without the photo, the checks for a phone, e-mail, tax number or IBAN that
// another record already uses, the documents printed for the member and the
// mails sent about them (written to the outbox).

#include "Server.Generic.h"
#include "Server.AreaKit.h"
#include "Server.MemberState.h"
#include "Server.Mail.h"
#include "Server.Methods.h"
#include "Server.Methods.MemberActivity.h"
#include "Server.Methods.Plans.h"
#include "Server.Methods.DirectDebit.h"
#include "Server.Methods.Parties.h"
#include "Server.Methods.Prospects.h"
#include "Server.Permissions.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Sys.Response.Test.h"

#include <QSqlQuery>

#include <algorithm>
#include <QStringList>
#include <QUuid>

using namespace ServerKit;

namespace {

// The program constants a new member is sent with: prompt payment, cash and
// Portugal. The rows they stand for are found by what they are.
constexpr qint64 kConstantId = -1;
// Compared with SurQues.SurveyTypeId in SurveyBatchInsertNps to find the question that is sent
// out.
constexpr int kSurveyNps = 1;

// Turns a missing link into key 0, so callers can test for "none" with one comparison: a plan
// entry without a plan gives 0 and fails the plan <= 0 test in MemberSubscribe.
template <typename T>
qint64 IdOf(const T* aObject) {
    return aObject ? aObject->Id() : 0;
}

}  // namespace

// The rows behind the constants -1 of a new member or company.
void ResolveConstants(TServerStore& aStore, TEntDoc* m, TObjectArena& aArena) {
    // Must run before DropUnsavedLinks, which removes links with keys of 0 or below: a payment
    // term or country still at -1 would be dropped there instead of being resolved. A link that is
    // null or holds another key is left as sent.
    if (m->PayTermId() && m->PayTermId()->Id() == kConstantId) {
        // Prompt payment is recognised by its zero days, not by a fixed key. If several terms have
        // zero days, the one with the lowest key is taken, so the choice stays the same between
        // calls.
        const qint64 id = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PayTerm\" WHERE \"Days\" = 0 ORDER BY \"Id\" LIMIT 1"), {});
        if (id <= 0) throw BadRequest(QStringLiteral("Não existe a condição de pagamento a pronto."));
        m->SetPayTermId(Ref<TPayTerm>(aArena, id));
    }
    // Cash itself may be the mechanism of id -1: then there is nothing to resolve.
    if (m->PayMechId() && m->PayMechId()->Id() == kConstantId && !aStore.ClassOf(TPayMech::StaticMeta, kConstantId)) {
        // The first sort key is a comparison, so DESC puts rows of the cash type ahead of rows
        // that match by description alone; the lowest key decides between equals. With row 4
        // matching by description and row 9 by type, 9 is chosen. COALESCE makes a missing type
        // compare as true or false rather than null.
        const qint64 id = FirstKey(aStore,
                                   QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE COALESCE(\"PayMcTyId\", -1) = ? OR "
                                                  "\"Description\" = ? ORDER BY COALESCE(\"PayMcTyId\", -1) = ? DESC, \"Id\" LIMIT 1"),
                                   {int(TPayMcTy::pmtNU), QStringLiteral("Numerário"), int(TPayMcTy::pmtNU)});
        // Tested against 0 and not against "0 or below" as for the payment term, because payment
        // mechanisms may have negative keys and such a key is a valid find.
        if (id == 0) throw BadRequest(QStringLiteral("Não existe o meio de pagamento numerário."));
        m->SetPayMechId(RefAny<TPayMech>(aArena, id));
    }
    // Used for the record's own country and for the one in its billing address. Key -1 with code
    // "ES" becomes the row whose CountryCode is ES; key -1 without a code falls back to PT. An
    // unknown code throws, so the constant is not saved as a link.
    auto country = [&](TCountry* c) -> TCountry* {
        if (!c || c->Id() != kConstantId) return c;
        const QString code = c->CountryCode().isEmpty() ? QStringLiteral("PT") : c->CountryCode();
        const qint64 id = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = ? LIMIT 1"), {code});
        if (id <= 0) throw BadRequest(QStringLiteral("O país %1 não existe.").arg(code));
        return Ref<TCountry>(aArena, id);
    };
    m->SetCountryId(country(m->CountryId()));
    // The address has a country link of its own, which needs the same replacement as the one on
    // the record.
    if (TAddress* a = m->AddressIdBi()) a->SetCountryId(country(a->CountryId()));
}

// A link to a record that was never saved (a club of key 0 where none was
// chosen) is no link.
void DropUnsavedLinks(TDBObject* m) {
    // Goes through the class metadata, so a link field added to the schema is covered without a
    // change here. Two kinds of target are kept despite a key of 0 or below: photos, which
    // PlaceRecordPhoto deals with, and payment mechanisms with a negative key. A payment mechanism
    // of key 0 is dropped like the others.
    m->ClassMeta().ForEachField([m](const TFieldMeta& f) {
        // Cascade-remove links are passed over, so a target that is still unsaved stays attached
        // to the record through them.
        if (f.Kind != TFieldKind::Link || f.Is(ffCascadeRemove)) return;
        TDBLinkBase& link = f.Link(m);
        // The till's payment mechanisms have fixed negative keys of their own.
        if (TDBObject* target = link.Peek();
            target && TServerStore::KeyOf(target) <= 0 && !dynamic_cast<TPhoto*>(target) && !(dynamic_cast<TPayMech*>(target) && TServerStore::KeyOf(target) < 0))
            f.SetLinkObject(m, nullptr);
    });
}

namespace {

// The table of the class of aRecord's hierarchy that holds the field.
const char* PhotoFieldTable(const TClassMeta& aClass, const TFieldMeta* aField) {
    // Compares the address of the field descriptor, not its name, while climbing from the record's
    // class to its bases. The caller needs the exact table because a field is stored with the
    // class that declares it, and a query on the derived class's table would not find an inherited
    // column.
    for (const TClassMeta* k = &aClass; k; k = k->Base)
        for (int i = 0; i < k->FieldCount; ++i)
            if (&k->Fields[i] == aField) return k->Table;
    return nullptr;
}

}  // namespace

// Settles the photo links before the record itself is saved. With aUpdatePhoto false, the links
// that were sent are overwritten with the stored ones, so a save without a photo change cannot
// alter them. With it true, a new picture is saved first and the derived links are cleared.
void PlaceRecordPhoto(TServerStore& aStore, TDBObject* aRecord, const TPhotoFields& aFields, bool aUpdatePhoto, TObjectArena& aArena) {
    const TClassMeta& meta = aRecord->ClassMeta();
    const TFieldMeta* sent = meta.FindField(aFields.Sent);
    // A wrong Sent name is an error in the calling code, so it throws. Names in Derived that the
    // class does not have are simply passed over below.
    if (!sent) throw ESysError(QStringLiteral("%1 has no photo link %2.").arg(meta.ClassName(), QString::fromLatin1(aFields.Sent)));
    QList<const TFieldMeta*> derived;
    for (const char* name : aFields.Derived)
        if (const TFieldMeta* f = meta.FindField(name)) derived << f;
    const qint64 id = TServerStore::KeyOf(aRecord);
    if (!aUpdatePhoto) {
        for (const TFieldMeta* f : QList<const TFieldMeta*>{sent} + derived) {
            qint64 stored = 0;
            // Column and table names cannot be bound as query values, so they are put into the
            // text; both come from the class metadata and not from the request. For a record that
            // has no key yet there is nothing to read and stored stays 0.
            if (const char* table = PhotoFieldTable(meta, f); table && id > 0)
                stored = FirstKey(aStore, QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"Id\" = ?").arg(f->ColumnName(), QLatin1String(table)), {id});
            f->SetLinkObject(aRecord, Ref<TPhoto>(aArena, stored));
        }
        return;
    }
    // Key 0 marks a picture that is not stored yet. An empty one means "no photo" and its link is
    // removed; one with content is saved before the record that will point to it. A link to a
    // photo with a key is kept as sent.
    if (auto* photo = dynamic_cast<TPhoto*>(sent->Link(aRecord).Peek()); photo && photo->Id() == 0) {
        if (photo->Photo().isEmpty()) sent->SetLinkObject(aRecord, nullptr);
        else aStore.Save(photo);
    }
    // Cleared on each photo update, so that no derived link made from an earlier picture stays
    // beside the current one.
    for (const TFieldMeta* f : derived) f->SetLinkObject(aRecord, nullptr);
}

// The next free customer code: the prefix of the members' settings and five digits.
QString NextCustomerCode(TServerStore& aStore) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeySection\" = 'Member' AND "
                                             "\"KeyField\" = 'CustomCodPrefix' LIMIT 1"));
    QString prefix = q.next() ? q.value(0).toString().trimmed() : QString();
    // Run hands out a reference to the query, so the prefix is copied and the query finished
    // before the store is used for the count and the lookups below.
    q.finish();
    if (prefix.isEmpty()) prefix = QStringLiteral("S");
    // The count is just a starting guess: deleted customers or codes typed by hand can leave that
    // number taken, which the loop settles. With prefix S and 41 customers the first try is
    // S00042, then S00043.
    qint64 n = aStore.Count(Meta("TCustom")) + 1;
    for (;;) {
        // Five digits is a minimum width, not a limit: number 123456 gives S123456.
        const QString code = QStringLiteral("%1%2").arg(prefix).arg(n, 5, 10, QLatin1Char('0'));
        if (FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ? LIMIT 1"), {code}) == 0)
            return code;
        ++n;
    }
}

// Unlike NextCustomerCode, this goes on from the highest code in the series rather than from the
// number of rows, so gaps left by deleted companies are not filled.
QString NextCompanyCode(TServerStore& aStore) {
    // The series' codes only: "E" and exactly four digits (a code of another
    // form, such as E90001, does not move the series on).
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT COALESCE(MAX(CAST(SUBSTR(\"CustomCod\", 2) AS INTEGER)), 0) FROM \"Custom\" "
                                             "WHERE \"CustomCod\" GLOB 'E[0-9][0-9][0-9][0-9]'"));
    // SUBSTR drops the leading E before the cast. Without any code of the series the maximum is 0
    // and the first code is E0001; with E0041 as the highest it starts at 42.
    qint64 n = (q.next() ? q.value(0).toLongLong() : 0) + 1;
    q.finish();
    // Needed beyond the maximum because longer codes are outside the pattern. After E9999 the next
    // code is E10000, which the query does not see, so a later call starts at 10000 again, finds
    // it taken and moves on to E10001.
    for (;;) {
        const QString code = QStringLiteral("E%1").arg(n, 4, 10, QLatin1Char('0'));
        if (FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ? LIMIT 1"), {code}) == 0)
            return code;
        ++n;
    }
}

namespace {

// Handles changed members and also new ones sent without plans or a first state; those steps
// belong to MemberSubscribe. The order matters: constants are resolved, then photos placed, then
// links without a key dropped, and the billing check sees the cleaned record.
QByteArray MemberSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* m = dynamic_cast<TMember*>(DecodeEntity(c.Arg(0), Meta("TMember"), serializer));
    if (!m) throw BadRequest(QStringLiteral("Registo em falta."));
    TObjectArena arena;
    ResolveConstants(c.Store, m, arena);
    // The second argument tells whether the screen changed the photo. When it is false, both photo
    // links are read back from the store.
    PlaceRecordPhoto(c.Store, m, TPhotoFields{"FPhotoId", {"FPhotoIdTN"}}, c.Arg(1).Bool, arena);
    DropUnsavedLinks(m);
    if (const QString refusal = BillingSaveRefusal(c.Store, m); !refusal.isEmpty()) return Refused(refusal, m->Id());
    // Read before the save, because afterwards a new record has a key as well and could not be
    // told apart.
    const bool stored = m->Id() != 0;
    QByteArray answer = SaveAndAnswer(c, m);
    // Takes the identifiers from the same JSON argument, but needs the member's key, so it comes
    // after the save.
    SaveIdentList(c.Store, c.Arg(0), m, m->Id());
    // Saved; but a member paying by direct debit through a payer who cannot be debited is told so.
    if (stored)
        if (const QString warning = ServerDebit::PayerWarning(c.Store, m->Id()); !warning.isEmpty())
            return ResponseRecord(true, TSysCRUDOperation::PUpdated, m->Id(), warning);
    return answer;
}

// A new member: the record, its plans from the subscription date, its first
// state with the reason chosen, and the prospect it comes from marked won.
int LaunchMemberQuotas(TCallContext& c, qint64 memberId);

// Arguments: the member, the subscription date, the list of plans, the reason for the first state
// and the prospect. Plans are checked in one pass and written in a second, so an unknown or
// unsellable plan refuses before the member's row exists.
QByteArray MemberSubscribe(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* m = dynamic_cast<TMember*>(DecodeEntity(c.Arg(0), Meta("TMember"), serializer));
    if (!m) throw BadRequest(QStringLiteral("Registo em falta."));
    // This method inserts only; a record that already has a key belongs to MemberSaveUpdate.
    if (m->Id() != 0) return Refused(QStringLiteral("O cliente já está inscrito."), m->Id());
    if (m->Name().trimmed().isEmpty()) return Refused(QStringLiteral("Indique o nome do cliente."));
    TObjectArena arena;
    ResolveConstants(c.Store, m, arena);
    // The flag is fixed at true because a new member has no stored photo links to put back.
    PlaceRecordPhoto(c.Store, m, TPhotoFields{"FPhotoId", {"FPhotoIdTN"}}, true, arena);
    DropUnsavedLinks(m);
    // A blank code is replaced by the next free one. A code typed by hand is kept, but refused if
    // a customer already has it.
    if (m->CustomCod().trimmed().isEmpty()) {
        m->SetCustomCod(NextCustomerCode(c.Store));
    } else if (FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ? LIMIT 1"), {m->CustomCod()}) > 0) {
        return Refused(QStringLiteral("Já existe um cliente com o código %1.").arg(m->CustomCod()));
    }
    if (const QString refusal = BillingSaveRefusal(c.Store, m); !refusal.isEmpty()) return Refused(refusal);
    if (m->EntityCreatedDate().IsZero()) m->SetEntityCreatedDate(c.Store.Now());
    // Set here whatever type the request carried.
    m->SetEntityTypeId(int(TEntityType::etMember));
    // Serves twice: as the start of plans that bring no date of their own and as the start of the
    // member's first state. Without a date it is today at midnight.
    const TDateTime start = c.Arg(1).Dt.IsZero() ? c.Store.Now().DatePart() : c.Arg(1).Dt;

    // A prospect becomes one member only: refused before anything is written.
    const qint64 prospectId = c.Arg(4).Int;
    if (const QString refusal = ProspectConversionRefusal(c.Store, prospectId); !refusal.isEmpty()) return Refused(refusal);
    // So is a plan that does not exist or that the member's club cannot sell.
    TDBJsonSerializer listReader(true);
    // A null argument leaves list null, and both passes over the plans are then skipped; an empty
    // list has the same effect.
    const auto list = c.Arg(2).Null ? nullptr : listReader.FromJsonList<TEnt_Pro>(TJSONValue(c.Arg(2).Json));
    if (list) {
        for (TEnt_Pro* p : *list) {
            // An entry without a plan link gives 0 here and is rejected like a plan that is not on
            // record.
            const qint64 plan = IdOf(p->PerProdId());
            if (plan <= 0 || !c.Store.ClassOf(Meta("TPerProd"), plan))
                throw BadRequest(QStringLiteral("O plano %1 não existe.").arg(plan));
            // The club is read after DropUnsavedLinks, so a member sent without a chosen club is
            // checked with club 0.
            if (const QString refusal = ServerPlans::PlanClubRefusal(c.Store, IdOf(m->ClubId()), plan); !refusal.isEmpty())
                return Refused(refusal);
        }
    }
    const qint64 memberId = c.Store.Save(m, TServerStore::TSecrets::KeepCredentials);
    SaveIdentList(c.Store, c.Arg(0), m, memberId);

    int plans = 0;
    if (list) {
        for (TEnt_Pro* p : *list) {
            const qint64 plan = IdOf(p->PerProdId());
            // A fresh row is built instead of saving the one sent. Only the plan, the start, the
            // end and the direct debit exclusion come from the request; the guid, the creation
            // time, the user and the member links are set on the server.
            auto* row = arena.Make<TEnt_Pro>();
            row->SetStartOfAgreement(p->StartOfAgreement().IsZero() ? start : p->StartOfAgreement());
            row->SetEndOfAgreement(p->EndOfAgreement());
            row->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
            row->SetCreatedIn(c.Store.Now());
            row->SetExcludedDirectDebit(p->ExcludedDirectDebit());
            // A member and its entity share one key, and so do a plan and its product, which is
            // why each key fills two links.
            row->SetMemberId(Ref<TMember>(arena, memberId));
            row->SetEntityId(Ref<TEntity>(arena, memberId));
            row->SetPerProdId(Ref<TPerProd>(arena, plan));
            row->SetProductId(Ref<TProduct>(arena, plan));
            row->SetUserXIdCr(Ref<TUserX>(arena, c.Session ? c.Session->UserXId : 0));
            c.Store.Save(row);
            ++plans;
        }
    }

    // The first state depends on the plans that were written: with at least one the member starts
    // as pending, with none it is active from the start date.
    const ServerMemberState::TResult subscribed = ServerMemberState::Subscribe(
        c.Store, memberId, plans > 0 ? ServerMemberState::kStatePending : kStateActive, start, c.Arg(3).Int, c.Session ? c.Session->UserXId : 0);
    if (!subscribed.Success) return Refused(subscribed.Message);

    // Waits until here because the link needs the new member's key.
    LinkProspectToMember(c.Store, prospectId, memberId);
    // The plans given with the new member start their quotas at once.
    if (plans > 0) LaunchMemberQuotas(c, memberId);
    // The insertion counts as done even when there is a warning about the payer: the text is
    // passed on with a successful answer.
    return ResponseRecord(true, TSysCRUDOperation::PInserted, memberId, ServerDebit::PayerWarning(c.Store, memberId));
}

// ---------------------------------------------------------------- quotas, survey, counts, plans

struct TPlanRow {
    // Together with the begin date this key identifies a quota, and LaunchMemberQuotas uses the
    // pair to see whether one exists.
    qint64 EntProId = 0;
    qint64 PlanId = 0;
    TDateTime Start;
    // Zero means the agreement has no end.
    TDateTime End;
    double Price = 0;
    // One of Months and Days is filled from the plan's period and the other stays 0.
    int Months = 0;
    int Days = 0;
};

// Launches the quotas of the member's running plans up to today that do not
// exist yet; the number made.
int LaunchMemberQuotas(TCallContext& c, qint64 memberId) {
    // The plans are copied into a list and the query is finished before the loop starts, because
    // the loop runs lookups and saves on the same store.
    QList<TPlanRow> rows;
    {
        QSqlQuery& q = c.Store.Run(
            QStringLiteral("SELECT ep.\"Id\", ep.\"PerProdId\", ep.\"StartOfAgreement\", ep.\"EndOfAgreement\", p.\"SalePrice\", "
                           "pe.\"MonthNumber\", pe.\"PeriodIn\" FROM \"Ent_Pro\" ep JOIN \"Product\" p ON p.\"Id\" = ep.\"PerProdId\" "
                           "JOIN \"PerProd\" pp ON pp.\"Id\" = ep.\"PerProdId\" JOIN \"Period\" pe ON pe.\"Id\" = pp.\"PeriodId\" "
                           "WHERE ep.\"MemberId\" = ? AND COALESCE(ep.\"Canceled\", 0) = 0 ORDER BY ep.\"Id\""),
            {memberId});
        while (q.next()) {
            TPlanRow r;
            r.EntProId = q.value(0).toLongLong();
            r.PlanId = q.value(1).toLongLong();
            // Cut to midnight so that the begin dates derived from it compare equal, in
            // milliseconds, to those saved by an earlier run.
            r.Start = TDateTime::FromMs(q.value(2).toLongLong()).DatePart();
            r.End = q.value(3).isNull() ? TDateTime() : TDateTime::FromMs(q.value(3).toLongLong());
            r.Price = q.value(4).toDouble();
            // PeriodIn says what the number counts: 0 stands for months, anything else for days.
            // So 3 with PeriodIn 0 is a period of three months, and 15 with PeriodIn 1 is one of
            // fifteen days.
            const int n = q.value(5).toInt();
            (q.value(6).toInt() == 0 ? r.Months : r.Days) = n;
            rows << r;
        }
        q.finish();
    }
    const QDate today = c.Store.Now().Date();
    int made = 0;
    TObjectArena arena;
    for (const TPlanRow& r : rows) {
        // A period of no length would leave begin where it is and the loop below would not end.
        if (r.Months <= 0 && r.Days <= 0) continue;
        QDate begin = r.Start.Date();
        // A quota is due once its first day has come, even if it runs past today. The agreement's
        // end day is exclusive: no quota begins on it. With a monthly plan from 10 January and
        // today 15 March, the quotas begin on 10 January, 10 February and 10 March.
        while (begin <= today && (r.End.IsZero() || begin < r.End.Date())) {
            // The first day of the following quota; the current one ends the day before, so 10
            // January to 9 February is followed by one from 10 February without gap or overlap.
            const QDate next = r.Months > 0 ? begin.addMonths(r.Months) : begin.addDays(r.Days);
            // Nothing is billed from the member's cancellation on.
            if (!ServerMemberState::BillingRefusal(c.Store, memberId, TDateTime::FromDate(next.addDays(-1))).isEmpty()) break;
            // Makes the launch repeatable: a quota with this agreement and begin date is not made
            // again, whatever its state, so a second run on the same day adds nothing.
            if (FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"BeginDate\" = ? LIMIT 1"),
                         {r.EntProId, TDateTime::FromDate(begin).Ms()}) == 0) {
                auto* pay = arena.Make<TPerPay>();
                pay->SetBeginDate(TDateTime::FromDate(begin));
                pay->SetEndDate(TDateTime::FromDate(next.addDays(-1)));
                pay->SetPPStateId(int(TPPState::ppsUnpaid));
                // The full price of the period, also when the agreement ends before the quota
                // does. It is the product's sale price at the time of the launch, so a later price
                // change does not touch quotas already made.
                pay->SetDebit(r.Price);
                pay->SetEnt_ProId(Ref<TEnt_Pro>(arena, r.EntProId));
                pay->SetEntityId(Ref<TEntity>(arena, memberId));
                pay->SetMemberId(Ref<TMember>(arena, memberId));
                pay->SetProductId(Ref<TProduct>(arena, r.PlanId));
                pay->SetPerProdId(Ref<TPerProd>(arena, r.PlanId));
                pay->SetUserXId(Ref<TUserX>(arena, c.Session ? c.Session->UserXId : 0));
                c.Store.Save(pay);
                ++made;
            }
            // Moves on whether or not a quota was made, so a quota missing between existing ones
            // is filled in.
            begin = next;
        }
    }
    return made;
}

// The quotas of the member's running plans up to today that do not exist yet.
QByteArray PerPayBatchByMember(TCallContext& c) {
    const qint64 memberId = c.Arg(0).Int;
    // Without this check an unknown member would have no plans and be answered as a success with 0
    // quotas.
    if (!c.Store.ClassOf(Meta("TMember"), memberId)) return Refused(QStringLiteral("O cliente %1 não existe.").arg(memberId));
    const int made = LaunchMemberQuotas(c, memberId);
    return ResponseRecord(true, TSysCRUDOperation::PInserted, memberId,
                          made == 1 ? QStringLiteral("Foi gerada 1 quota.") : QStringLiteral("Foram geradas %1 quotas.").arg(made));
}

// Writes one survey row per member, tied to the NPS question with the lowest key, and stamps the
// time on the member's own row.
QByteArray SurveyBatchInsertNps(TCallContext& c) {
    TDBJsonSerializer reader(true);
    const auto sent = c.Arg(0).Null ? nullptr : reader.FromJsonList<TId>(TJSONValue(c.Arg(0).Json));
    // Ids of 0 or below name no member: they are left out.
    QList<const TId*> ids;
    if (sent)
        for (const TId* id : *sent)
            if (id->Id() > 0) ids << id;
    if (ids.isEmpty()) return Refused(QStringLiteral("Não foi indicado nenhum cliente."));
    const qint64 question = FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"SurQues\" WHERE \"SurveyTypeId\" = ? ORDER BY \"Id\" LIMIT 1"),
                                     {kSurveyNps});
    if (question <= 0) return Refused(QStringLiteral("Não existe nenhum inquérito NPS definido."));
    TObjectArena arena;
    for (const TId* id : ids) {
        if (!c.Store.ClassOf(Meta("TMember"), id->Id())) return Refused(QStringLiteral("O cliente %1 não existe.").arg(id->Id()));
        auto* answer = arena.Make<TSurResp>();
        answer->SetCreated(c.Store.Now());
        answer->SetSubmittedTypeId(0);
        answer->SetSurQuesId(Ref<TSurQues>(arena, question));
        answer->SetMemberId(Ref<TMember>(arena, id->Id()));
        c.Store.Save(answer);
        c.Store.Run(QStringLiteral("UPDATE main.\"Member\" SET \"SurveyUpdate\" = ? WHERE \"Id\" = ?"), {c.Store.Now().Ms(), id->Id()}).finish();
    }
    // A batch has no single record to report, so the answer carries the key of the first member.
    return ResponseRecord(true, TSysCRUDOperation::PInserted, ids.first()->Id(), QStringLiteral("Inquérito NPS enviado."));
}

// The member's history of states, oldest first.
QByteArray MbrStatHistory(TCallContext& c) {
    TObjectArena arena;
    const QList<qint64> keys = c.Store.Keys(Meta("TMbrStat"), QStringLiteral("\"MemberId\" = ?"), {c.Arg(0).Int});
    QList<TDBObject*> rows;
    for (qint64 k : keys)
        if (TDBObject* r = c.Store.Load(Meta("TMbrStat"), k, arena)) rows << r;
    // A stable sort, so states that start at the same moment keep the order in which their keys
    // were read.
    std::stable_sort(rows.begin(), rows.end(), [](TDBObject* a, TDBObject* b) {
        return static_cast<TMbrStat*>(a)->StartStatus() < static_cast<TMbrStat*>(b)->StartStatus();
    });
    return JsonOfList(rows);
}

QByteArray SurveyAnswersOf(TCallContext& c) {
    TObjectArena arena;
    return JsonOfList(c.Store.LoadAll(Meta("TSurResp"), arena, QStringLiteral("\"MemberId\" = ?"), {c.Arg(0).Int}));
}

// Answers with a bare JSON number, not with a record.
QByteArray PenProdCountBy(TCallContext& c) {
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT COUNT(*) FROM \"PenProd\" WHERE \"MemberId\" = ? AND \"PenProdStatusId\" = ?"),
                               {c.Arg(0).Int, c.Arg(1).Int});
    const qint64 n = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return QByteArray::number(n);
}

// The member's plans that run today or later, with their products; the
// cancelled ones only when asked.
QByteArray EntProWithPerProd(TCallContext& c) {
    // Compared with today's midnight, so a plan that ends today is still listed, although
    // LaunchMemberQuotas begins no quota on that day. The condition added below has no
    // placeholder, so the two bound values stay in order.
    QString where = QStringLiteral("\"MemberId\" = ? AND (\"EndOfAgreement\" IS NULL OR \"EndOfAgreement\" >= ?)");
    if (!c.Arg(1).Bool) where += QStringLiteral(" AND COALESCE(\"Canceled\", 0) = 0");
    TObjectArena arena;
    return JsonOfList(c.Store.LoadAll(Meta("TEnt_Pro"), arena, where, {c.Arg(0).Int, c.Store.Now().DatePart().Ms()}));
}

QByteArray AccBankFirstEnabled(TCallContext& c) {
    // The company and the enabled flag are on the base table Account; the join on the shared key
    // keeps only bank accounts. The lowest key counts as the first.
    const qint64 id = FirstKey(c.Store,
                               QStringLiteral("SELECT a.\"Id\" FROM \"Account\" a JOIN \"AccBank\" b ON b.\"Id\" = a.\"Id\" "
                                              "WHERE a.\"CompanyId\" = ? AND a.\"Enabled\" <> 0 ORDER BY a.\"Id\" LIMIT 1"),
                               {c.Arg(0).Int});
    TObjectArena arena;
    return JsonOf(id > 0 ? c.Store.Load(Meta("TAccBank"), id, arena) : nullptr);
}

// ---------------------------------------------------------------- who else uses a value

QString KindText(int aEntityType) {
    return TEnumTranslator::Translate(static_cast<TEntityType>(aEntityType), false, false);
}

// "Name (kind)" of each row of an (Id, Name, EntityTypeId[, CustomCod]) query.
QStringList Holders(TServerStore& aStore, const QString& aSql, const QVariantList& aValues) {
    QStringList out;
    QSqlQuery& q = aStore.Run(aSql, aValues);
    while (q.next()) {
        // Queries with three columns have no value here; Qt then gives an invalid value, which
        // reads as empty text, and the kind is shown instead. With a code the text is "Ana
        // (S00042)".
        const QString code = q.value(3).toString();
        out << QStringLiteral("%1 (%2)").arg(q.value(1).toString(), code.isEmpty() ? KindText(q.value(2).toInt()) : code);
    }
    q.finish();
    return out;
}

// The text "Não tem" in an e-mail field counts as no address: it is not looked up as a duplicate,
// and the mail methods refuse to send to it.
bool IsNone(const QString& aValue) {
    const QString t = aValue.trimmed();
    return t.isEmpty() || t == QStringLiteral("Não tem");
}

// Another record with the cell phone or the e-mail: never the record itself,
// the prospect it comes from or a prospect converted into it.
QByteArray EntityByCellPhoneAndEmail(TCallContext& c) {
    const qint64 self = c.Arg(0).Int;
    // Spaces are removed here and from the stored number in the query, so "912 345 678" finds
    // "912345678".
    const QString phone = QString(c.Arg(1).Text).remove(QLatin1Char(' '));
    const QString email = c.Arg(2).Text.trimmed();
    const qint64 prospect = c.Arg(3).Int;
    // Shared by the phone and the e-mail query. COALESCE matters in the last condition: a member
    // without a prospect would put a null in the list, NOT IN would then be true for no row, and
    // every duplicate would go unreported.
    const QString others = QStringLiteral(
        "e.\"Id\" <> ? AND e.\"Id\" <> ? "
        "AND e.\"Id\" NOT IN (SELECT \"Id\" FROM \"Prospec\" WHERE \"CustomId\" = ?) "
        "AND e.\"Id\" NOT IN (SELECT COALESCE(\"ProspecId\", 0) FROM \"Member\" WHERE \"Id\" = ?)");
    // In the order of the four placeholders above; each query appends its own search value as the
    // fifth.
    const QVariantList keys{self, prospect, self, self};
    QStringList lines;
    if (!IsNone(phone)) {
        const QStringList who = Holders(c.Store,
                                        QStringLiteral("SELECT e.\"Id\", e.\"Name\", e.\"EntityTypeId\" FROM \"Entity\" e WHERE ") + others +
                                            QStringLiteral(" AND replace(e.\"CellPhone\", ' ', '') = ? ORDER BY e.\"Name\", e.\"Id\" LIMIT 5"),
                                        keys + QVariantList{phone});
        if (!who.isEmpty()) lines << QStringLiteral("O telemóvel %1 já está registado em: %2.").arg(phone, who.join(QLatin1String(", ")));
    }
    if (!IsNone(email)) {
        const QStringList who = Holders(c.Store,
                                        QStringLiteral("SELECT e.\"Id\", e.\"Name\", e.\"EntityTypeId\" FROM \"Entity\" e WHERE ") + others +
                                            QStringLiteral(" AND vfold(e.\"Email\") = vfold(?) ORDER BY e.\"Name\", e.\"Id\" LIMIT 5"),
                                        keys + QVariantList{email});
        if (!who.isEmpty()) lines << QStringLiteral("O email %1 já está registado em: %2.").arg(email, who.join(QLatin1String(", ")));
    }
    // An empty text means no one else uses either value. Otherwise there is one line for the phone
    // and one for the e-mail, each naming at most five holders.
    return JsonString(lines.join(QLatin1Char('\n')));
}

// Ends in WHERE so that the callers append their own condition. The column order is the one
// Holders reads by position, with the customer code fourth, so here holders are named by code
// where they have one.
const QString kCustomers = QStringLiteral(
    "SELECT e.\"Id\", e.\"Name\", e.\"EntityTypeId\", cu.\"CustomCod\" FROM \"Entity\" e "
    "JOIN \"EntDoc\" d ON d.\"Id\" = e.\"Id\" JOIN \"Custom\" cu ON cu.\"Id\" = e.\"Id\" WHERE ");

QByteArray CustomByTaxPayerNumber(TCallContext& c) {
    const QString number = QString(c.Arg(0).Text).remove(QLatin1Char(' '));
    if (number.isEmpty()) return JsonString(QString());
    const QStringList who = Holders(c.Store,
                                    kCustomers + QStringLiteral("replace(d.\"TaxPayerNumber\", ' ', '') = ? ORDER BY e.\"Name\", e.\"Id\" LIMIT 5"),
                                    {number});
    return JsonString(who.isEmpty() ? QString()
                                    : QStringLiteral("O NIF %1 já está atribuído a: %2.").arg(number, who.join(QLatin1String(", "))));
}

// Keeps ASCII letters and digits in upper case: "pt50 0002-0123" becomes "PT5000020123". The test
// against 128 is needed because Qt also counts letters and digits of other scripts.
QString ReducedIban(const QString& aIban) {
    QString out;
    for (const QChar ch : aIban)
        if (ch.isLetterOrNumber() && ch.unicode() < 128) out += ch.toUpper();
    return out;
}

QByteArray CustomByIban(TCallContext& c) {
    const QString iban = ReducedIban(c.Arg(0).Text);
    // Comes before the test for an empty IBAN, so a blank request goes through it as well.
    ServerPermissions::RequireGuardedLookup(c, QStringLiteral("IBAN"));
    if (iban.isEmpty()) return JsonString(QString());
    const QStringList who = Holders(
        c.Store, kCustomers + QStringLiteral("upper(replace(replace(d.\"IBAN\", ' ', ''), '-', '')) = ? ORDER BY e.\"Name\", e.\"Id\" LIMIT 5"),
        {iban});
    return JsonString(who.isEmpty() ? QString()
                                    : QStringLiteral("O IBAN %1 já está associado a: %2.").arg(iban, who.join(QLatin1String(", "))));
}

// The customers billed to one holder: the holder first, then the members
// whose invoices go to it, by name.
QByteArray CustomAggregates(TCallContext& c) {
    // The second argument names the holder when it is above 0; otherwise the customer is its own
    // holder. Arguments 12 and 7 list holder 7 and its members, while 12 and 0 list holder 12.
    const qint64 holder = c.Arg(1).Int > 0 ? c.Arg(1).Int : c.Arg(0).Int;
    TObjectArena arena;
    QList<TDBObject*> out;
    if (TDBObject* h = holder > 0 ? c.Store.Load(Meta("TCustom"), holder, arena) : nullptr) out << h;
    QList<qint64> members;
    {
        // The holder's own key is left out, since a member billed to itself is already first in
        // the list.
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                                  "WHERE m.\"CustomIdBi\" = ? AND m.\"Id\" <> ? ORDER BY e.\"Name\", m.\"Id\""),
                                   {holder, holder});
        while (q.next()) members << q.value(0).toLongLong();
        q.finish();
    }
    for (qint64 id : members)
        if (TDBObject* m = c.Store.Load(Meta("TCustom"), id, arena)) out << m;
    return JsonOfList(out);
}

QByteArray BankByCode(TCallContext& c) {
    const qint64 id = FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Bank\" WHERE \"BankCode\" = ? ORDER BY \"Id\" LIMIT 1"),
                               {c.Arg(0).Text.trimmed()});
    TObjectArena arena;
    return JsonOf(id > 0 ? c.Store.Load(Meta("TBank"), id, arena) : nullptr);
}

// ---------------------------------------------------------------- mails

struct TRecipient {
    QString Name;
    QString Email;
};

// An entity that does not exist comes back with an empty name, which the callers take as "no such
// member" before they look at the address.
TRecipient RecipientOf(TServerStore& aStore, qint64 aEntityId) {
    TRecipient r;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Name\", \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {aEntityId});
    if (q.next()) {
        r.Name = q.value(0).toString();
        r.Email = q.value(1).toString().trimmed();
    }
    q.finish();
    return r;
}

// The link of a personalised document the member accepts in the member app.
QByteArray EmailContractLink(TCallContext& c) {
    const TRecipient to = RecipientOf(c.Store, c.Arg(0).Int);
    if (to.Name.isEmpty()) return Refused(QStringLiteral("O cliente %1 não existe.").arg(c.Arg(0).Int));
    if (IsNone(to.Email)) return Refused(QStringLiteral("Entidade sem email!"));
    QString document;
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"FileName\", \"Description\" FROM \"Attach\" WHERE \"Id\" = ?"), {c.Arg(2).Int});
        // The description names the document, with the file name in its place when it is blank. If
        // both are blank, or there is no such row, the name stays empty and the request is refused
        // below.
        if (q.next()) document = q.value(1).toString().isEmpty() ? q.value(0).toString() : q.value(1).toString();
        q.finish();
    }
    if (document.isEmpty()) return Refused(QStringLiteral("O documento %1 não existe.").arg(c.Arg(2).Int));
    // The mail has neither a link nor an attachment: it gives the document's name and sends the
    // reader to the app.
    SendOutboxMail(c, TOutboxMail{to.Email, QStringLiteral("Documento para aceitação: %1").arg(document),
                                  QStringLiteral("Olá %1,\r\n\r\nTem o documento \"%2\" à sua espera na aplicação do clube. "
                                                 "Abra-o na aplicação para o ler e aceitar.\r\n")
                                      .arg(to.Name, document),
                                  false, {}, c.Arg(0).Int});
    return ResponseRecord(true, TSysCRUDOperation::PNone, c.Arg(0).Int, QStringLiteral("Email enviado para %1.").arg(to.Email));
}

// A printed document sent to the member as an attachment.
QByteArray EmailDocumentAndNotify(TCallContext& c) {
    const TRecipient to = RecipientOf(c.Store, c.Arg(0).Int);
    if (to.Name.isEmpty()) return Refused(QStringLiteral("O cliente %1 não existe.").arg(c.Arg(0).Int));
    if (IsNone(to.Email)) return Refused(QStringLiteral("Entidade sem email!"));
    TDBJsonSerializer reader(true);
    const auto* file = c.Arg(3).Null ? nullptr : reader.FromJson<TReportResponse>(TJSONValue(c.Arg(3).Json));
    if (!file || file->ReportFile().isEmpty()) return Refused(QStringLiteral("O documento a enviar está vazio."));
    QString subject;
    // Chooses the subject by the document's fixed negative key; other keys get a general title.
    // The same text names the attachment in the body, so a new case changes both.
    switch (c.Arg(2).Int) {
    case -24: subject = QStringLiteral("Contrato de adesão"); break;
    case -23: subject = QStringLiteral("Autorização de débito direto"); break;
    default: subject = QStringLiteral("Documento"); break;
    }
    QString body = QStringLiteral("Olá %1,\r\n\r\nSegue em anexo o documento \"%2\".\r\n").arg(to.Name, subject);
    if (c.Arg(5).Bool) body += QStringLiteral("Assine o documento na aplicação do clube.\r\n");
    // The attachment is declared as a PDF whatever file name was sent, so the report has to arrive
    // in that format.
    SendOutboxMail(c, TOutboxMail{to.Email, subject, body, false,
                                  {TOutboxAttachment{c.Arg(4).Text, file->ReportFile(), QByteArrayLiteral("application/pdf")}}, c.Arg(0).Int});
    return ResponseRecord(true, TSysCRUDOperation::PNone, c.Arg(0).Int, QStringLiteral("Email enviado para %1.").arg(to.Email));
}

// A request to the help desk, as the screen wrote it: to the server's help
// desk, whatever address the request names.
QByteArray EmailHelpDesk(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* mail = dynamic_cast<TEmail*>(DecodeEntity(c.Arg(0), Meta("TEmail"), serializer));
    // A missing request and one without a subject get the same refusal.
    if (!mail || mail->Subject().trimmed().isEmpty()) return Refused(QStringLiteral("O pedido não tem assunto."));
    const QString body = QString::fromUtf8(mail->Body());
    // A body that contains "<html" in upper or lower case is sent as HTML; otherwise it goes as
    // plain text, like the other mails here.
    SendOutboxMail(c, TOutboxMail{HelpDeskAddress(), mail->Subject(), body, body.contains(QLatin1String("<html"), Qt::CaseInsensitive), {}});
    return ResponseRecord(true, TSysCRUDOperation::PInserted, 0, QStringLiteral("Pedido enviado ao suporte."));
}

}  // namespace

// Handlers read their arguments by position, so the order in which a caller sends them is part of
// each method's contract. The mail methods are registered as writes because sending puts a row in
// the outbox.
VANTOR_SERVER_METHODS(Members) {
    using A = TAccessRule;
    aMethods.Write("TSMMember.Subscribe", A::Screen(kEditMembers), &MemberSubscribe);
    aMethods.Write("TSMMember.SaveUpdate", A::Screen(kEditMembers), &MemberSaveUpdate);
    aMethods.Write("TSMPerPay.BatchSaveUpdateByMemberId", A::Screen(kEditMembers), &PerPayBatchByMember);
    aMethods.Write("TSMSurResp.BatchInsertNPSSurvey", A::BackOffice(), &SurveyBatchInsertNps);
    aMethods.Read("TSMPenProd.GetCountBy", A::BackOffice(), &PenProdCountBy);
    aMethods.Read("TSMMbrStat.GetAllStatus", A::BackOffice(), &MbrStatHistory);
    aMethods.Read("TSMSurResp.GetAllNPSSurveyResponses", A::BackOffice(), &SurveyAnswersOf);
    aMethods.Read("TSMEnt_Pro.GetWithPerProd", A::BackOffice(), &EntProWithPerProd);
    aMethods.Read("TSMAccBank.GetFirstEnabledAccBank", A::BackOffice(), &AccBankFirstEnabled);
    aMethods.Read("TSMEntity.GetEntityByCellPhoneAndEmail", A::BackOffice(), &EntityByCellPhoneAndEmail);
    aMethods.Read("TSMCustom.GetEntityByTaxPayerNumber", A::BackOffice(), &CustomByTaxPayerNumber);
    aMethods.Read("TSMCustom.GetEntityByIban", A::BackOffice(), &CustomByIban);
    aMethods.Read("TSMCustom.GetAllCustomerAggregates", A::BackOffice(), &CustomAggregates);
    aMethods.Read("TSMBank.GetBy", A::BackOffice(), &BankByCode);
    aMethods.Write("TSMEmail.SendContractLinkEmail", A::BackOffice(), &EmailContractLink);
    aMethods.Write("TSMEmail.ScheduleEmailAndNotAcc", A::BackOffice(), &EmailDocumentAndNotify);
    aMethods.Write("TSMEmail.ScheduleHelpDeskEmail", A::BackOffice(), &EmailHelpDesk);
}
