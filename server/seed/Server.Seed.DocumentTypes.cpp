// The demo's document types and series as a club would set them up: the
// sales types are accounting documents with their SAF-T type, signed, VAT
// included, with a cost-price rule; the receipt is an RG receipt that
// credits the account; the standard purchase type takes the key -20 (the
// sales one keeps -1); an internal type neither signed nor classified, a
// disabled type, a disabled series and a series that keeps one numbering
// across years. Runs after the areas that made the types.

#include "DB.Schema.Classes.h"
#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace {

void TypesSeedRun(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) { aStore.Run(aSql, aValues).finish(); }

qint64 TypesSeedType(TServerStore& aStore, const char* aCode) {
    return FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = ?"), {QString::fromLatin1(aCode)});
}

// A type's key moved everywhere it is named; the links are checked when
// the seed commits.
void TypesSeedRekey(TServerStore& aStore, qint64 aFrom, qint64 aTo) {
    TypesSeedRun(aStore, QStringLiteral("PRAGMA defer_foreign_keys = ON"));
    const TClassMeta& root = TDocSett::StaticMeta.RootMeta();
    for (const TClassMeta* cls : SchemaEntityClasses()) {
        if (!cls->Table) continue;
        if (&cls->RootMeta() == &root)
            TypesSeedRun(aStore, QStringLiteral("UPDATE main.\"%1\" SET \"Id\" = ? WHERE \"Id\" = ?").arg(QString::fromLatin1(cls->Table)),
                         {aTo, aFrom});
        for (int i = 0; i < cls->FieldCount; ++i) {
            const TFieldMeta& f = cls->Fields[i];
            if (f.Kind != TFieldKind::Link || !f.TargetMeta || &f.TargetMeta->RootMeta() != &root) continue;
            TypesSeedRun(aStore, QStringLiteral("UPDATE main.\"%1\" SET \"%2\" = ? WHERE \"%2\" = ?")
                                     .arg(QString::fromLatin1(cls->Table), f.ColumnName()),
                         {aTo, aFrom});
        }
    }
}

}  // namespace

VANTOR_SERVER_SEED(DocumentTypes) {
    // ---- the sales types: accounting documents of their own SAF-T type
    struct TSalesRow {
        const char* Code;
        int SalesType;
        int CostPrice;
    };
    const TSalesRow sales[] = {{"FT", 0, 1}, {"FS", 1, 0}, {"FR", 2, 0}, {"NC", 4, 0}};
    for (const TSalesRow& r : sales) {
        const qint64 id = TypesSeedType(aStore, r.Code);
        if (id == 0) continue;
        TypesSeedRun(aStore,
                     QStringLiteral("UPDATE main.\"InvSett\" SET \"TypeSourceId\" = 1, \"SalesTypeId\" = ?, \"SignedHash\" = 1, "
                                    "\"VATIncluded\" = 1 WHERE \"Id\" = ?"),
                     {r.SalesType, id});
        TypesSeedRun(aStore, QStringLiteral("UPDATE main.\"InvSeCu\" SET \"CostPriceId\" = ? WHERE \"Id\" = ?"), {r.CostPrice, id});
    }
    // The receipt: RG, credits the account.
    if (const qint64 re = TypesSeedType(aStore, "RE"))
        TypesSeedRun(aStore, QStringLiteral("UPDATE main.\"PaySett\" SET \"PaymentTypeId\" = 0, \"AccountMovementId\" = 1 WHERE \"Id\" = ?"),
                     {re});
    // The standard purchase types, and the supplier payment the shortcuts know.
    if (const qint64 purchase = TypesSeedType(aStore, "VFT"); purchase > 0) TypesSeedRekey(aStore, purchase, -20);
    const struct {
        const char* Code;
        qint64 Key;
    } supplierKeys[] = {{"VNC", -21}, {"VES", -23}, {"VSS", -24}, {"VPF", -220}};
    for (const auto& k : supplierKeys)
        if (const qint64 id = TypesSeedType(aStore, k.Code); id > 0 && id != k.Key) TypesSeedRekey(aStore, id, k.Key);

    const qint64 company = FirstKey(aStore, QStringLiteral("SELECT \"CompanyId\" FROM \"DocSct\" ORDER BY \"Id\" LIMIT 1"));
    const QList<qint64> clubs = aStore.Keys(TClub::StaticMeta);
    if (company == 0 || clubs.isEmpty()) return;
    TObjectArena arena;

    // ---- an internal type and a disabled one
    auto* internal = arena.Make<TInvSeCu>();
    internal->SetTypeCode(QStringLiteral("GI"));
    internal->SetName(QStringLiteral("Guia interna"));
    internal->SetDescription(QStringLiteral("Guia interna"));
    internal->SetMovStockId(-1);
    internal->SetEnabled(1);
    aStore.Save(internal);
    auto* quote = arena.Make<TInvSeCu>();
    quote->SetTypeCode(QStringLiteral("OR"));
    quote->SetName(QStringLiteral("Orçamento"));
    quote->SetDescription(QStringLiteral("Orçamento"));
    quote->SetTypeSourceId(3);
    quote->SetSalesTypeId(TNullable<qint32>(21));
    quote->SetVATIncluded(1);
    quote->SetEnabled(0);
    aStore.Save(quote);

    // ---- a disabled series and one numbered across years
    const qint64 warehouse = FirstKey(aStore, QStringLiteral("SELECT \"WHouseId\" FROM \"DocSct\" ORDER BY \"Id\" LIMIT 1"));
    auto series = [&](const char* aCode, const char* aName, qint64 aClub, int aEnabled, int aRestart) {
        auto* s = arena.Make<TDocSct>();
        s->SetSectionCode(QString::fromLatin1(aCode));
        s->SetDescription(QString::fromUtf8(aName));
        s->SetRestartEveryYear(aRestart);
        s->SetEnabled(aEnabled);
        s->SetClubId(Ref<TClub>(arena, aClub));
        s->SetCompanyId(Ref<TCompany>(arena, company));
        s->SetWHouseId(Ref<TWHouse>(arena, warehouse));
        aStore.Save(s);
        return s;
    };
    TDocSct* old = series("ANT", "Série antiga", clubs.first(), 0, 1);
    TDocSct* continuous = series("CONT", "Série contínua", clubs.first(), 1, 0);
    auto offer = [&](TDocSct* aSeries, qint64 aType, int aEnabled) {
        if (aType == 0) return;
        auto* e = arena.Make<TDocScSt>();
        e->SetEnabled(aEnabled);
        e->SetDocSettId(Ref<TDocSett>(arena, aType));
        e->SetDocSctId(aSeries);
        aStore.Save(e);
    };
    offer(old, TypesSeedType(aStore, "FT"), 1);
    offer(continuous, TypesSeedType(aStore, "FT"), 1);
    offer(continuous, internal->Id(), 1);
    offer(continuous, quote->Id(), 0);
}
