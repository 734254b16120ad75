// What a sale needs of the demo company: the sales document types as
// customer invoice types with their payment settings (the invoice-receipt
// under the key -1, the type a series proposes), the receipt as a customer
// payment type, products and plans with the clubs that sell them, a product
// sold with two others, and (Server.SalesKit) the customers that show the
// billing rules.

#include "DB.Schema.Classes.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Server.AreaKit.h"
#include "Server.SalesKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace {

qint64 SalesSeedKey(TServerStore& aStore, const char* aSql, const QVariantList& aValues = {}) {
    return FirstKey(aStore, QString::fromUtf8(aSql), aValues);
}

void SalesSeedRun(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) {
    aStore.Run(aSql, aValues).finish();
}

// A stored row's key moved to aTo everywhere it is named (its own rows and
// every link to it); the links are checked when the seed commits.
void SalesSeedRekey(TServerStore& aStore, const TClassMeta& aRoot, qint64 aFrom, qint64 aTo) {
    SalesSeedRun(aStore, QStringLiteral("PRAGMA defer_foreign_keys = ON"));
    const TClassMeta& root = aRoot.RootMeta();
    for (const TClassMeta* cls : SchemaEntityClasses()) {
        if (!cls->Table) continue;
        if (&cls->RootMeta() == &root)
            SalesSeedRun(aStore, QStringLiteral("UPDATE main.\"%1\" SET \"Id\" = ? WHERE \"Id\" = ?").arg(QString::fromLatin1(cls->Table)),
                         {aTo, aFrom});
        for (int i = 0; i < cls->FieldCount; ++i) {
            const TFieldMeta& f = cls->Fields[i];
            if (f.Kind != TFieldKind::Link || !f.TargetMeta || &f.TargetMeta->RootMeta() != &root) continue;
            SalesSeedRun(aStore, QStringLiteral("UPDATE main.\"%1\" SET \"%2\" = ? WHERE \"%2\" = ?")
                                     .arg(QString::fromLatin1(cls->Table), f.ColumnName()),
                         {aTo, aFrom});
        }
    }
}

// The reasons a document may carry a withholding at source, with their rates.
void SalesSeedTaxHolds(TServerStore& aStore, TObjectArena& aArena) {
    if (aStore.Count(TTaxHold::StaticMeta) > 0) return;
    struct TReason {
        const char* Description;
        const char* Standard;
        double Percent;
        TWithholdingTaxType Type;
    };
    const TReason reasons[] = {
        {"IRS - Cat. B 25%", "Retenção na fonte de IRS - rendimentos da categoria B (art. 101.º CIRS)", 25.0, TWithholdingTaxType::wttIRS},
        {"IRS - Cat. B 11,5%", "Retenção na fonte de IRS - atividades do art. 151.º CIRS (11,5%)", 11.5, TWithholdingTaxType::wttIRS},
        {"IRS - Cat. F 25%", "Retenção na fonte de IRS - rendimentos prediais (categoria F)", 25.0, TWithholdingTaxType::wttIRS},
        {"IRC 25%", "Retenção na fonte de IRC (art. 94.º CIRC)", 25.0, TWithholdingTaxType::wttIRC},
    };
    for (const TReason& r : reasons) {
        auto* t = aArena.Make<TTaxHold>();
        t->SetDescription(QString::fromUtf8(r.Description));
        t->SetStandard(QString::fromUtf8(r.Standard));
        t->SetTaxPercente(r.Percent);
        t->SetTaxTypeId(int(r.Type));
        aStore.Save(t);
    }
}

}  // namespace

VANTOR_SERVER_SEED(Sales) {
    TObjectArena arena;

    // ---- document types
    auto* receipt = arena.Make<TPaySeCu>();
    const qint64 re = SalesSeedKey(aStore, "SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = 'RE'");
    if (re > 0) {
        SalesSeedRun(aStore, QStringLiteral("INSERT INTO main.\"PaySett\" (\"Id\", \"PaymentTypeId\", \"AccountMovementId\") VALUES (?, 0, 1)"), {re});
        SalesSeedRun(aStore, QStringLiteral("INSERT INTO main.\"PaySeCu\" (\"Id\") VALUES (?)"), {re});
    }
    // What a credit note pays back goes out: its own payment setting.
    receipt->SetTypeCode(QStringLiteral("DV"));
    receipt->SetName(QStringLiteral("Devolução"));
    receipt->SetDescription(QStringLiteral("Devolução"));
    receipt->SetSequenceControl(1);
    receipt->SetFinancial(1);
    receipt->SetEnabled(1);
    receipt->SetCurrentAccountId(1);
    receipt->SetPaymentTypeId(0);
    receipt->SetAccountMovementId(-1);
    aStore.Save(receipt);
    for (const char* code : {"FT", "FR", "FS", "NC"}) {
        const qint64 id = SalesSeedKey(aStore, "SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = ?", {QString::fromLatin1(code)});
        if (id <= 0) continue;
        const bool credit = QByteArray(code) == "NC";
        // Sales take goods out of stock from the first one on; a credit note brings them back.
        SalesSeedRun(aStore,
                     QStringLiteral("INSERT INTO main.\"InvSett\" (\"Id\", \"SignedHash\", \"TypeSourceId\", \"MovStockId\", \"VATIncluded\", "
                                    "\"PaySettId\") VALUES (?, 1, 0, ?, 1, ?)"),
                     {id, credit ? 1 : -1, credit ? QVariant(receipt->Id()) : (re > 0 ? QVariant(re) : QVariant())});
        SalesSeedRun(aStore, QStringLiteral("INSERT INTO main.\"InvSeCu\" (\"Id\", \"CostPriceId\") VALUES (?, 0)"), {id});
    }
    // The invoice-receipt is the standard sales type: the key a series proposes.
    if (const qint64 fr = SalesSeedKey(aStore, "SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = 'FR'"); fr > 0)
        SalesSeedRekey(aStore, TDocSett::StaticMeta, fr, -1);

    // ---- withholding reasons
    SalesSeedTaxHolds(aStore, arena);

    // ---- products: the clubs that sell them
    const QList<qint64> clubs = aStore.Keys(TClub::StaticMeta);
    if (clubs.isEmpty()) return;
    auto sellIn = [&](qint64 aProduct, qint64 aClub) {
        auto* c = arena.Make<TProdClu>();
        c->SetProductId(Ref<TProduct>(arena, aProduct));
        c->SetClubId(Ref<TClub>(arena, aClub));
        aStore.Save(c);
    };
    // A padlock for the lockers of the second club only.
    const qint64 clubOnly = SalesSeedKey(aStore, "SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'CADEADO'");
    for (qint64 product : aStore.Keys(TOthProd::StaticMeta)) {
        if (product == clubOnly) {
            sellIn(product, clubs.last());
            continue;
        }
        for (qint64 club : clubs) sellIn(product, club);
    }
    // A plan is sold in its own club.
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT p.\"Id\", p.\"ClubId\" FROM \"Product\" p JOIN \"PerProd\" pp ON pp.\"Id\" = p.\"Id\""));
        QList<QPair<qint64, qint64>> plans;
        while (q.next()) plans << qMakePair(q.value(0).toLongLong(), q.value(1).toLongLong());
        q.finish();
        for (const auto& [plan, club] : plans) {
            if (club > 0) sellIn(plan, club);
            else
                for (qint64 c : clubs) sellIn(plan, c);
        }
    }
    // The club's T-shirt is sold with a towel and a bottle of water.
    const qint64 shirt = SalesSeedKey(aStore, "SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'TSHIRT'");
    const qint64 towel = SalesSeedKey(aStore, "SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'TOALHA'");
    const qint64 water = SalesSeedKey(aStore, "SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'AGUA50'");
    if (shirt > 0 && towel > 0 && water > 0)
        for (qint64 with : {towel, water}) {
            auto* a = arena.Make<TProdAss>();
            a->SetProductId(Ref<TProduct>(arena, shirt));
            a->SetProductIdPA(Ref<TProduct>(arena, with));
            aStore.Save(a);
        }

    // ---- customers: in the demo company, not in the small one of the tests
    // (whose suites count their members); those that need them add them.
    if (aStore.Count(TMember::StaticMeta) >= 100) SalesKit::SeedSaleCustomers(aStore);
}
