#pragma once
// The direct-debit tests against the stand-in: payers and quotas of a month
// of their own per test, the SEPA schema check, the zip's entry, and a gate
// that holds the server's direct-debit jobs at their start.

#include "../framework/FrameworkTestGate.h"
#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"
#include "TestPaths.h"

#include "DB.Schema.h"
#include "ViewModel.Debit.CRUD.h"
#include "DebitDecor.h"
#include "Server.AreaKit.h"
#include "Server.BackgroundJob.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.Zip.h"
#include "TestSupport.h"


#include "../XmlSchemaCheck.h"

#include <QDir>

#include <gtest/gtest.h>


namespace DebitTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

// The file against the pain.008.001.02 schema: empty when valid, else libxml2's words.
inline QString SchemaErrors(const QByteArray& aXml) { return XmlSchemaCheck::Errors(SEPA_SCHEMA_FILE, aXml); }

inline QByteArray EntryOf(const QByteArray& aZip) {
    QByteArray data;
    QString error;
    if (!SysZip::ReadFirstEntry(aZip, qint64(64) * 1024 * 1024, data, error)) ADD_FAILURE() << error.toStdString();
    return data;
}

// Holds every direct-debit job of the server at its start until opened.
class TJobGate : public FrameworkTest::TGate {
public:
    TJobGate() { ServerJobs::SetBeforeJob(ServerJobs::TJobKind::DirectDebit, Hook()); }
    ~TJobGate() {
        Open();
        ServerJobs::SetBeforeJob(ServerJobs::TJobKind::DirectDebit, {});
    }
};

// The payers of a test: new members paying by direct debit
// (the last but one without a mandate, the last with an invalid IBAN), each
// with one quota of aMonth (39.90).
struct TPayers {
    qint64 Account = 0;
    QList<qint64> Members;  // the valid payers first
    QDate Month;
};

class TDebitStandIn : public DCTest::TStandInFixture {
public:
    static void SetUpTestSuite() {
        gExtraOptions = [](TServerOptions& o) { o.DebitAnswerSeconds = gAnswerSeconds; };
        TStandInFixture::SetUpTestSuite();
        gExtraOptions = nullptr;
    }
    static inline int gAnswerSeconds = 30;

protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        ASSERT_GT(TSysVarSettingsVantor::GetInstance().CompanyId(), 0);
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks(30000));
        EXPECT_TRUE(WaitUntil([] { return !ServerJobs::Running(gDatabase(), ServerJobs::TJobKind::DirectDebit); }, 30000));
        TStandInFixture::TearDown();
    }
    static QString gDatabase() {
        QString db;
        RunOnServer([&db](TVantorService& s) { db = s.Options().Database; });
        return db;
    }

    // aMonthIndex picks a month of its own (2031 on), so tests do not share quotas.
    static TPayers MakePayers(int aMonthIndex, int aValid = 3) {
        return MakePayersOf(QDate(2031, 1, 1).addMonths(aMonthIndex), aMonthIndex, aValid);
    }
    // The same with the quotas in aMonth; aIndex keeps the payers' ids apart.
    static TPayers MakePayersOf(const QDate& aMonth, int aIndex, int aValid) {
        TPayers p;
        p.Month = aMonth;
        RunOnServer([&](TVantorService& s) {
            using namespace ServerKit;
            TServerStore& store = s.Store();
            store.Begin();
            p.Account = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"AccBank\" ORDER BY \"Id\" LIMIT 1"));
            store.Run(QStringLiteral("UPDATE main.\"AccBank\" SET \"CreditorEntity\" = 'PT02ZZZ104752' WHERE \"Id\" = ?"), {p.Account}).finish();
            const qint64 dd = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ? ORDER BY \"Id\""),
                                       {int(TPayMcTy::pmtDD)});
            const qint64 plan = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 1"));
            // New members, copies of the first one: the test's own payers.
            const qint64 model = FirstKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\""));
            QList<qint64> members;
            for (int i = 0; i < aValid + 2; ++i) {
                const qint64 id = 910000000 + aIndex * 100 + i;
                CloneRow(store, QStringLiteral("Entity"), model, id, {{"Name", QStringLiteral("Pagador %1-%2").arg(aIndex).arg(i)}, {"Guid", QVariant()}});
                CloneRow(store, QStringLiteral("EntDoc"), model, id, {});
                CloneRow(store, QStringLiteral("Custom"), model, id, {{"CustomCod", QStringLiteral("P%1").arg(id)}});
                CloneRow(store, QStringLiteral("Member"), model, id, {{"CustomIdBi", QVariant()}});
                members << id;
            }
            const QString setBank = QStringLiteral(
                "UPDATE main.\"EntDoc\" SET \"PayMechId\" = ?, \"IBAN\" = ?, \"BICSWIFT\" = ?, \"MandateIdentification\" = ?, \"StartDirectTranfer\" = ? "
                "WHERE \"Id\" = ?");
            TObjectArena arena;
            for (int i = 0; i < members.size(); ++i) {
                const bool noMandate = i == members.size() - 2, badIban = i == members.size() - 1;
                store.Run(setBank, {dd, badIban ? QStringLiteral("PT50003500000000000000000") : DemoIban(QStringLiteral("0035"), 880001 + i),
                                    i % 2 ? QString() : QStringLiteral("CGDIPTPL"),
                                    noMandate ? QVariant() : QVariant(QStringLiteral("MND%1").arg(members.at(i))),
                                    noMandate ? QVariant() : QVariant(TDateTime::FromDate(QDate(2024, 3, 1)).Ms()), members.at(i)})
                    .finish();
                auto* q = arena.Make<TPerPay>();
                q->SetBeginDate(TDateTime::FromDate(p.Month));
                q->SetEndDate(TDateTime::FromDate(p.Month.addMonths(1).addDays(-1)));
                q->SetPPStateId(int(TPPState::ppsUnpaid));
                q->SetDebit(39.9);
                q->SetRecVersion(store.Now());
                q->SetEntityId(Ref<TEntity>(arena, members.at(i)));
                q->SetMemberId(Ref<TMember>(arena, members.at(i)));
                q->SetProductId(Ref<TProduct>(arena, plan));
                q->SetPerProdId(Ref<TPerProd>(arena, plan));
                store.Save(q);
            }
            store.Commit();
            p.Members = members;
        });
        return p;
    }
};

using TAnswer = std::pair<bool, QString>;

// Steps of the wizard's view model, each waited for.
class TDebitSteps : public TDebitStandIn {
protected:
    template <typename TStep>
    TAnswer Step(TStep aStep) {
        TAnswer answer{false, QStringLiteral("(no answer)")};
        bool done = false;
        aStep(
            [&](bool aSuccess, const QString& aText) {
                answer = {aSuccess, aText};
                done = true;
            },
            [&](const QString& aText) {
                answer = {false, QStringLiteral("error: ") + aText};
                done = true;
            });
        EXPECT_TRUE(WaitUntil([&] { return done; }, 30000));
        EXPECT_TRUE(WaitForTasks(30000));
        return answer;
    }

    // A new run of the payers' month through the account, created on the server.
    TAnswer Create(TViewModelDebitCRUD& aVM, const TPayers& aPayers) {
        aVM.NewDebit();
        TAccBank bank;
        bank.SetId(aPayers.Account);
        bank.SetDescription(QStringLiteral("Conta"));
        bank.SetCreditorEntity(QStringLiteral("PT02ZZZ104752"));
        aVM.SetAccBank(&bank);
        aVM.DebitDecor()->SetStartPeriod(QDateTime(aPayers.Month, QTime(0, 0)));
        aVM.DebitDecor()->SetEndPeriod(QDateTime(aPayers.Month.addMonths(1).addDays(-1), QTime(23, 59, 59)));
        aVM.DebitDecor()->SetDescription(QStringLiteral("Teste"));
        return Step([&](auto aDone, auto aFailed) { aVM.PrePrepare(aVM.Debit(), aDone, aFailed); });
    }

    // Created, prepared and exported: waiting for the bank's answer.
    void WaitingReturn(TViewModelDebitCRUD& aVM, const TPayers& aPayers) {
        TAnswer a = Create(aVM, aPayers);
        ASSERT_TRUE(a.first) << a.second.toStdString();
        a = Step([&](auto aDone, auto aFailed) { aVM.Prepare(aDone, aFailed); });
        ASSERT_TRUE(a.first) << a.second.toStdString();
        a = Step([&](auto aDone, auto aFailed) { aVM.ExportRequestFile(QDateTime(QDate::currentDate().addDays(10), QTime(0, 0)), aDone, aFailed); });
        ASSERT_TRUE(a.first) << a.second.toStdString();
    }

    // Past the demo bank's answer (every third debit rejected): the return
    // generated, saved into aFolder and imported. The run's id.
    qint64 Answered(const TPayers& aPayers, const QString& aFolder) {
        TViewModelDebitCRUD vm;
        WaitingReturn(vm, aPayers);
        const qint64 id = vm.Debit() ? vm.Debit()->Id() : 0;
        TAnswer a = Step([&](auto aDone, auto aFailed) { vm.GenerateReturnFile(aDone, aFailed); });
        EXPECT_TRUE(a.first) << a.second.toStdString();
        const QString zip = QDir(aFolder).filePath(QStringLiteral("ret%1.zip").arg(id));
        EXPECT_TRUE(Step([&](auto aDone, auto) { vm.SaveReturnFile(zip, aDone); }).first);
        a = Step([&](auto aDone, auto aFailed) { vm.ImportResponseFile(zip, aDone, aFailed); });
        EXPECT_TRUE(a.first) << a.second.toStdString();
        return id;
    }
};

}  // namespace DebitTest
