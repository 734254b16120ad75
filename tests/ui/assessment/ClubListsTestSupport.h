#pragma once
// The club-wide lists of members' records (physical assessments, meal plans,
// nutritional assessments): the stand-in fixture with the demo's company and
// club in the settings, records written straight into the stand-in's store
// with the dates a case needs, and a signed-in staff member of a class.

#include "DB.Schema.h"

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "Frame.MemberRecordList.h"
#include "Frame.MyDialog.h"
#include "Screen.Factory.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.Connection.h"
#include "Sys.DateTime.h"
#include "Ui.Widgets.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace ClubListsTest {

using FrameworkTest::PopupText;
using FrameworkTest::WaitForTasks;

// A member's physical assessment as the store keeps one, made at aDate and
// next due at aNext by the trainer, with its questionnaire (stored first:
// an assessment links a stored one, aQuest) and an empty set of measures.
inline TDBObject* MakeFaQuest(TObjectArena& aArena, qint64 aMember, qint64 aTrainer, TDateTime aDate) {
    auto* q = aArena.Make<TFaQuest>();
    q->SetCreated(aDate);
    q->SetRecVersion(aDate);
    q->SetMemberId(ServerKit::Ref<TMember>(aArena, aMember));
    q->SetTrainerId(ServerKit::Ref<TTrainer>(aArena, aTrainer));
    return q;
}
inline TDBObject* MakeFAsst(TObjectArena& aArena, qint64 aMember, qint64 aTrainer, qint64 aQuest, TDateTime aDate, TDateTime aNext) {
    auto* a = aArena.Make<TFAsst>();
    a->SetFitAsstDate(aDate);
    a->SetNextFitAsstDate(aNext);
    a->SetRecVersion(aDate);
    a->SetMemberId(ServerKit::Ref<TMember>(aArena, aMember));
    a->SetTrainerId(ServerKit::Ref<TTrainer>(aArena, aTrainer));
    a->SetFaQuestId(ServerKit::Ref<TFaQuest>(aArena, aQuest));
    a->SetFaMeasuId(aArena.Make<TFaMeasu>());
    return a;
}

class TClubListsStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        auto& session = TSysConnection::GetInstance();
        session.SetDeniedRolesUI(QString());
        if (FSignedInAs) {
            session.SetEntityType(FEntityType);
            session.SetEntityId(FEntityId);
            session.SetName(FName);
        }
        TStandInFixture::TearDown();
    }
    // The signed-in person becomes a staff member of aClass (restored after).
    void SignInAs(const TClassMeta* aClass, qint64 aId, const QString& aName) {
        auto& session = TSysConnection::GetInstance();
        if (!FSignedInAs) {
            FSignedInAs = true;
            FEntityType = session.EntityType();
            FEntityId = session.EntityId();
            FName = session.Name();
        }
        session.SetEntityType(aClass);
        session.SetEntityId(aId);
        session.SetName(aName);
    }

    // The list aScreen opened as the main window opens it, with a filter
    // row (may be null); the rows its links hand over go to aOpened.
    template <class TFrame>
    static std::unique_ptr<TFrame> OpenList(const QString& aScreen, TDBObject* aRecord, QList<TDBObject*>* aOpened = nullptr) {
        const TScreenEntry* entry = TScreenFactory::Find(aScreen);
        EXPECT_TRUE(entry) << aScreen.toStdString();
        if (!entry) return {};
        TScreenHost host;
        if (aOpened) host.FrameShortcut = [aOpened](TDBObject* o) { *aOpened << o; };
        TScreenArgs args;
        args.SetRecord(aRecord);
        std::unique_ptr<TfrFrame> frame(entry->Make(host, args));
        auto* list = dynamic_cast<TFrame*>(frame.get());
        EXPECT_TRUE(list) << aScreen.toStdString();
        if (!list) return {};
        frame.release();
        list->resize(1200, 700);
        list->show();
        EXPECT_TRUE(WaitForTasks());
        return std::unique_ptr<TFrame>(list);
    }
    // The "more" menu's delete of the ticked row, answered yes; false when
    // no question opened or the delete did not finish.
    static bool ConfirmDelete(TFrameMemberRecordList& aList) {
        aList.btnDelete->click();
        auto* dialog = aList.findChild<TFrameMyDialog*>();
        if (!aList.IsQuestionOpen() || !dialog) return false;
        dialog->btn1->click();
        return WaitForTasks();
    }

    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    static qint64 MemberIdOf(const char* aCode) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)});
    }
    static qint64 AnyTrainer() { return Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Trainer\"")); }
    static qint64 AnyNutritionist() { return Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Nutrio\"")); }
    // Records saved in the store as they are, with the dates given.
    static qint64 SaveFAsst(qint64 aMember, TDateTime aDate, TDateTime aNext) {
        const qint64 trainer = AnyTrainer();  // read before the store's thread runs the save
        const qint64 quest = Save([&](TObjectArena& arena) { return MakeFaQuest(arena, aMember, trainer, aDate); });
        return Save([&](TObjectArena& arena) { return MakeFAsst(arena, aMember, trainer, quest, aDate, aNext); });
    }
    static qint64 SaveNutAsst(qint64 aMember, TDateTime aDate, TDateTime aNext) {
        const qint64 nutrio = AnyNutritionist();
        return Save([&](TObjectArena& arena) -> TDBObject* {
            auto* a = arena.Make<TNutAsst>();
            a->SetNutAsstDate(aDate);
            a->SetNextNutAsstDate(aNext);
            a->SetRecVersion(aDate);
            a->SetMemberId(ServerKit::Ref<TMember>(arena, aMember));
            a->SetNutrioId(ServerKit::Ref<TNutrio>(arena, nutrio));
            a->SetNutMeasId(arena.Make<TNutMeas>());
            return a;
        });
    }
    static qint64 SaveNutPMbr(qint64 aMember, const QString& aTitle, TDateTime aInserted, TDateTime aEnd) {
        const qint64 nutrio = AnyNutritionist();
        return Save([&](TObjectArena& arena) -> TDBObject* {
            auto* p = arena.Make<TNutPMbr>();
            p->SetTitle(aTitle);
            p->SetRecVersion(aInserted);
            p->SetNutriotionPlanDate(aInserted);
            p->SetStartValidity(aInserted.DatePart());
            p->SetEndValidity(aEnd);
            p->SetMemberId(ServerKit::Ref<TMember>(arena, aMember));
            p->SetNutrioId(ServerKit::Ref<TNutrio>(arena, nutrio));
            return p;
        });
    }

private:
    static qint64 Save(const std::function<TDBObject*(TObjectArena&)>& aMake) {
        qint64 id = 0;
        RunOnServer([&](TVantorService& s) {
            TServerStore& store = s.Store();
            TObjectArena arena;
            store.Begin();
            id = store.Save(aMake(arena));
            store.Commit();
        });
        return id;
    }
    bool FSignedInAs = false;
    const TClassMeta* FEntityType = nullptr;
    qint64 FEntityId = 0;
    QString FName;
};

}  // namespace ClubListsTest
