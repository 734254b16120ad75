#pragma once
// What the journeys that hold a figure of one screen against the same
// figure of another share: screens made by the program's factory against
// the stand-in, with an opener that takes down what a click asks the main
// window for and makes that screen as the main window would; the member
// editor and its activity tab; rows the test adds, taken out again when it
// ends (the suites share one database).

#include "ScreenStandIn.h"
#include "framework/FrameworkTestUtil.h"

#include "DB.Schema.h"
#include "EnumHelper.h"
#include "Frame.FilterParams.h"
#include "Frame.Member.CRUD.h"
#include "Frame.Member.DashboardV2.h"
#include "Frame.MemberWallet.h"
#include "Frame.SearchParts.h"
#include "Grid.Model.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"
#include "ViewModel.MemberRecordList.h"
#include "ViewModel.MemberWallet.h"

#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace FiguresJourney {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

using ScreenTest::TRecordingOpener;

class TFiguresStandIn : public ScreenTest::TScreenStandIn {
protected:
    void SetUp() override {
        TScreenStandIn::SetUp();
        // The demo's own morning: its last 30 days hold entries and
        // bookings, whatever day the test runs.
        TDateTime::SetClock([] { return DemoMorning(); });
        FrameworkTest::UseDemoCompanyAndClub();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        FNewCalendar = settings.NewCalendarEnabled();
        // The counters' shortcuts go through the new agenda's lists.
        settings.SetNewCalendarEnabled(true);
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        FFrames.clear();
        for (auto it = FUndo.rbegin(); it != FUndo.rend(); ++it) (*it)();
        FUndo.clear();
        TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(FNewCalendar);
        TDateTime::SetClock({});
        TScreenStandIn::TearDown();
    }
    // 10:15 of the day the demo is made around.
    static TDateTime DemoMorning() { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); }
    // A screen as the factory makes it, its jobs back.
    template <typename TFrame>
    TFrame* Open(const QString& aScreen, const TScreenArgs& aArgs = {}) {
        TScreenHost host;
        host.Opener = &FOpener;
        host.SetTitle = [](const QString&) {};
        TFrame* f = OpenScreen<TFrame>(aScreen.toLatin1().constData(), host, aArgs, QSize(1366, 768));
        EXPECT_TRUE(WaitUntil([f] { return !f || !f->IsLoadingData(); }) && WaitForTasks());
        return f;
    }
    // The screen the last click asked the main window for, made from the
    // request as the main window makes it.
    template <typename TFrame>
    TFrame* OpenRequested() {
        EXPECT_FALSE(FOpener.Requests.isEmpty()) << "no screen was asked for";
        if (FOpener.Requests.isEmpty()) return nullptr;
        const TScreenRequest r = FOpener.Requests.takeLast();
        return Open<TFrame>(r.Screen, r.Args);
    }
    TFrameMemberCRUD* MemberEditor(qint64 aMemberId) {
        TMember record;
        record.SetId(aMemberId);
        TScreenArgs args;
        args.SetRecord(&record);
        return Open<TFrameMemberCRUD>(QStringLiteral("TFrameMemberCRUD"), args);
    }
    // The editor's activity tab, chosen and read.
    static TFrameMemberDashboardV2* Activity(TFrameMemberCRUD& aEditor) {
        aEditor.tcClient()->setCurrentIndex(TFrameMemberCRUD::tiDashboard);
        auto* tab = dynamic_cast<TFrameMemberDashboardV2*>(aEditor.SubFrame(TFrameMemberCRUD::sfDashboard));
        EXPECT_NE(tab, nullptr);
        if (tab) {
            EXPECT_TRUE(WaitUntil([tab] { return tab->IsLoaded(); }) && WaitForTasks());
        }
        return tab;
    }
    // The second line of a counter button ("Entradas\n12 Acessos ao clube").
    static QString CounterLine(const QWidget& aScreen, const char* aButton) {
        auto* b = aScreen.findChild<QPushButton*>(QLatin1String(aButton));
        EXPECT_NE(b, nullptr) << aButton;
        return b ? b->text().section(QLatin1Char('\n'), 1) : QString();
    }
    static qint64 MemberIdOf(const QString& aCode) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {aCode}).toLongLong();
    }
    // A record saved in the server's store for the test, deleted when it ends.
    qint64 Add(const TClassMeta& aClass, const std::function<TDBObject*(TObjectArena&)>& aMake) {
        qint64 id = 0;
        RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            id = s.Store().Save(aMake(arena));
        });
        EXPECT_GT(id, 0);
        if (id > 0)
            FUndo.push_back([&aClass, id] { RunOnServer([&](TVantorService& s) { s.Store().Delete(aClass, id); }); });
        return id;
    }
    // A passage of the member at aAt, effective or refused at the door.
    qint64 AddPassage(qint64 aMember, const TDateTime& aAt, bool aEffective) {
        return Add(TAccReq::StaticMeta, [&](TObjectArena& arena) -> TDBObject* {
            auto* a = arena.Make<TAccReq>();
            a->SetCheckIn(aAt);
            a->SetValidAccess(aEffective ? 1 : 0);
            a->SetBlockCheckIn(aEffective ? 0 : 1);
            a->SetEntityId(ServerKit::Ref<TEntity>(arena, aMember));
            return a;
        });
    }
    // A wallet of every professional and state ("TFrameTrainerMemberWallet",
    // "TFrameNutrioMemberWallet"), on the member's code.
    TFrameMemberWallet* Wallet(const char* aScreen, const QString& aCode) {
        TFrameFilterParams p;
        p.TrainerId = p.NutrioId = int(MemberWallet::kAll);
        p.TrainerName = p.NutrioName = QStringLiteral("Todos");
        p.WorkoutAssignedId = p.AssessmentAssignedId = p.NutPlanAssignedId = p.NutAsstAssignedId = int(MemberWallet::kAll);
        p.ClubId = int(MemberWallet::kAll);
        p.ClubName = QStringLiteral("Todos");
        p.TagOperator = 1;
        TScreenArgs args;
        args.SetParams(p);
        auto* w = Open<TFrameMemberWallet>(QString::fromLatin1(aScreen), args);
        if (!w) return nullptr;
        w->edtMember->setText(aCode);
        w->ShowResults();
        EXPECT_TRUE(WaitForTasks());
        return w;
    }
    // The assessment badge of the member's only row in a wallet.
    QString WalletBadge(const char* aScreen, const QString& aCode) {
        const TFrameMemberWallet* w = Wallet(aScreen, aCode);
        if (!w) return QString();
        const TGridModel* m = w->ViewModel()->Model();
        EXPECT_EQ(m->RowCount(), 1);
        return m->RowCount() == 1 ? TGridModel::PlainText(m->DisplayText(0, m->FieldIndex(QStringLiteral("AssessmentAssignedTag"))))
                                  : QString();
    }
    // An assessment list's rows of the member after "Ver resultados", by key
    // with their state.
    template <typename TList>
    static QHash<qint64, qint64> ListRows(TList& aList, const QString& aCode, qint64 aMember) {
        aList.edtMember->setText(aCode);
        aList.mtvFilter->btnResults()->click();
        EXPECT_TRUE(WaitForTasks());
        QHash<qint64, qint64> rows;
        for (const auto* r : aList.ViewModel()->Rows())
            if (r->MemberId() == aMember) rows.insert(r->Id(), r->AssessmentAssigned());
        return rows;
    }
    // The member's latest assessment on an assessment list (aList, as the
    // side menu opens it, on "A expirar") and on a wallet's badge (aWallet):
    // an assessment due again in three days, replaced by a later one valid
    // for two months, is no member about to expire and shows expired among
    // the member's; a newer one due in two days is about to expire, on both.
    // aMake(k, next) adds the member's k-th assessment of the journey, made
    // after every earlier one; aAlso(expiring) checks more screens after the
    // valid turn and after the expiring one.
    template <typename TList>
    void LatestAssessmentJourney(const char* aList, const char* aWallet, const QString& aCode,
                                 const std::function<qint64(int, const TDateTime&)>& aMake, const std::function<void(bool)>& aAlso = {}) {
        using TState = TAssessmentAssigned;
        const qint64 member = MemberIdOf(aCode);
        ASSERT_GT(member, 0);
        const TDateTime now = TDateTime::Now();
        const qint64 earlier = aMake(1, now.AddDays(3));
        const qint64 latest = aMake(2, now.AddDays(60));

        auto* list = Open<TList>(QString::fromLatin1(aList));
        ASSERT_NE(list, nullptr);
        auto* vm = list->ViewModel();
        ASSERT_EQ(vm->Status().Description, QStringLiteral("A expirar")) << "the side menu's list";
        vm->SetClub(MemberRecordList::kAll, QStringLiteral("Todos"));
        vm->SetStaff(MemberRecordList::kAll, QStringLiteral("Todos"));
        EXPECT_TRUE(ListRows(*list, aCode, member).isEmpty()) << "the member's assessment is valid";
        EXPECT_EQ(WalletBadge(aWallet, aCode), QStringLiteral("Válida"));
        if (aAlso) aAlso(false);
        // Every assessment of the member: the replaced one is expired; yet
        // "Expirada" lists no member whose latest is valid.
        vm->SetStatus(MemberRecordList::kAll);
        const QHash<qint64, qint64> all = ListRows(*list, aCode, member);
        EXPECT_EQ(all.value(latest), qint64(TState::aaValidAssessment));
        EXPECT_EQ(all.value(earlier), qint64(TState::aaExpiredAssessment));
        vm->SetStatus(qint64(TState::aaExpiredAssessment));
        EXPECT_TRUE(ListRows(*list, aCode, member).isEmpty());

        const qint64 newest = aMake(3, now.AddDays(2));
        vm->SetStatus(qint64(TState::aaWillExpireAssessment));
        EXPECT_EQ(ListRows(*list, aCode, member), (QHash<qint64, qint64>{{newest, qint64(TState::aaWillExpireAssessment)}}));
        EXPECT_EQ(WalletBadge(aWallet, aCode), QStringLiteral("A expirar"));
        if (aAlso) aAlso(true);
    }
    // Runs aUndo when the test ends (after the screens are gone).
    void Later(std::function<void()> aUndo) { FUndo.push_back(std::move(aUndo)); }

    TRecordingOpener FOpener;

private:
    std::vector<std::function<void()>> FUndo;
    bool FNewCalendar = false;
};

}  // namespace FiguresJourney
