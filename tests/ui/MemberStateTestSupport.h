#pragma once
// A member's state changed as a user changes it in the member editor: the
// header's state menu, its popup filled in, the server's answer waited
// for; and "(anular)" answered yes. Shared by the suites that walk from a
// state change to what it decides (the door, the lists).

#include "DB.Client.Invoice.h"
#include "DB.Client.StatusR.h"
#include "DB.Schema.h"
#include "Frame.HeaderMemberV2.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MyDialog.h"
#include "Ui.Widgets.h"
#include "SaleTestSupport.h"
#include "ViewModel.Member.CRUD.h"
#include "framework/FrameworkTestUtil.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace MemberStateTest {

// The editor has done its work and its jobs are back.
inline bool Idle(TFrameMemberCRUD& aEditor) {
    return FrameworkTest::WaitUntil([&] { return !aEditor.IsLoadingData(); }, 20000) && FrameworkTest::WaitForTasks();
}

// A new member saved as the member editor saves one (subscribed with the
// plan of that key from today, or with none); its key, 0 when refused.
inline qint32 NewMember(const QString& aName, qint64 aPlan = 0, const QString& aPhone = QStringLiteral("912345678")) {
    TViewModelMemberCRUD vm;
    vm.NewMember();
    vm.Member()->SetName(aName);
    vm.Member()->SetEmail(QStringLiteral("novo@exemplo.pt"));
    vm.Member()->SetCellPhone(aPhone);
    TObjectArena arena;
    TDBList<TEnt_Pro> plans;
    if (aPlan > 0) {
        auto* held = arena.Make<TEnt_Pro>();
        auto* plan = arena.Make<TPerProd>();
        plan->SetId(aPlan);
        held->SetPerProdId(plan);
        held->SetStartOfAgreement(TDateTime::Today());
        plans.Add(held);
    }
    bool done = false, saved = false;
    QString message;
    vm.SaveUpdateAndReload(TDateTime::Today(), aPlan > 0 ? &plans : nullptr, 0, 0, false, [&](bool aOk, const QString& aText) {
        done = true;
        saved = aOk;
        message = aText;
    });
    EXPECT_TRUE(FrameworkTest::WaitUntil([&] { return done; }, 20000));
    EXPECT_TRUE(saved) << message.toStdString();
    return saved && vm.Member() ? qint32(vm.Member()->Id()) : 0;
}

// The member's first quota paid in full at the first club's till (its
// counter series, cash), as the till saves a sale; the document's key, 0
// when refused. aGuid: the sale's own, one per sale; aScalar: the
// fixture's query of the stand-in's database.
using TScalar = QVariant (*)(const QString&, const QVariantList&);
inline qint64 PayFirstQuota(qint64 aMember, const QString& aName, const QString& aGuid, TScalar aScalar) {
    const auto key = [aScalar](const char* aSql, const QVariantList& aValues = {}) {
        return aScalar(QString::fromUtf8(aSql), aValues).toLongLong();
    };
    const qint64 quota = key("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? ORDER BY \"BeginDate\" LIMIT 1", {aMember});
    EXPECT_GT(quota, 0) << "the member's quotas";
    if (quota <= 0) return 0;
    TestSupport::TSaleKeys keys;
    keys.Series = key("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'");
    keys.Type = key("SELECT \"Id\" FROM \"DocSett\" WHERE \"Enabled\" = 1 AND \"Id\" > 0 ORDER BY \"Id\" LIMIT 1");
    keys.Account = key("SELECT \"Id\" FROM \"Account\" ORDER BY \"Id\" LIMIT 1");
    keys.PayMech = key("SELECT \"Id\" FROM \"PayMech\" ORDER BY \"Id\" LIMIT 1");
    keys.Tax = key("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = 23");
    TestSupport::TSaleOf of;
    of.Club = key("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?", {keys.Series});
    of.Entity = aMember;
    of.Code = aScalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {aMember}).toString();
    of.Name = aName;
    of.Quota = quota;
    of.QuotaBegin = TDateTime::FromMs(key("SELECT \"BeginDate\" FROM \"PerPay\" WHERE \"Id\" = ?", {quota}));
    of.QuotaEnd = TDateTime::FromMs(key("SELECT \"EndDate\" FROM \"PerPay\" WHERE \"Id\" = ?", {quota}));
    of.Gross = aScalar(QStringLiteral("SELECT \"Debit\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}).toDouble();
    TObjectArena arena;
    TDBList<TAccMov> payment;
    const TInvoice* sale = TestSupport::MakeSale(arena, keys, aGuid, of, payment);
    const auto paid = TDBClientInvoice().SaveInvoiceAndPayment(qint32(key("SELECT \"CompanyId\" FROM \"DocSct\" WHERE \"Id\" = ?", {keys.Series})),
                                                               sale, payment, true, true);
    EXPECT_TRUE(paid && paid->Success()) << (paid ? paid->MessageX().toStdString() : std::string("no answer"));
    return paid && paid->Success() ? paid->Id() : 0;
}

// The first status reason of a kind, as its lookup would hand it.
inline std::unique_ptr<TStatusR> Reason(TMemberStatusReason aKind) {
    TDBClientStatusR client;  // holds the rows it read
    const auto list = client.GetAll(int(aKind), true);
    auto r = std::make_unique<TStatusR>();
    if (!list || list->IsEmpty()) {
        ADD_FAILURE() << "no reason of kind " << int(aKind);
        return r;
    }
    r->SetId(list->At(0)->Id());
    r->SetTitle(list->At(0)->Title());
    r->SetMemberStatusReasonId(list->At(0)->MemberStatusReasonId());
    return r;
}

inline void Pick(TFrameMemberCRUD& aEditor, TStatusR* aReason) {
    TSearchedObject picked;
    picked.Object = aReason;
    aEditor.SearchObject(picked);
}

// "Suspenso" from the header's menu, between two days, with the first reason.
inline void Suspend(TFrameMemberCRUD& aEditor, const QDate& aFrom, const QDate& aTo) {
    aEditor.frmHeaderEntity()->btnStandBy->click();
    ASSERT_TRUE(aEditor.gplChangeStatusToStandBy()->IsOpen()) << FrameworkTest::PopupText(aEditor, TfrFrame::TBasePopup::Info).toStdString();
    aEditor.dtpStartToSuspense()->setDate(aFrom);
    aEditor.dtpEndToSuspense()->setDate(aTo);
    const auto reason = Reason(TMemberStatusReason::msrStandByReason);
    Pick(aEditor, reason.get());
    auto* confirm = aEditor.findChild<QPushButton*>(QStringLiteral("btnConfirmChangeStatusToStandBy"));
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    ASSERT_TRUE(Idle(aEditor));
}

// "Cancelado" from the header's menu "na totalidade", with the first reason.
inline void CancelInFull(TFrameMemberCRUD& aEditor) {
    aEditor.frmHeaderEntity()->btnCanceled->click();
    ASSERT_TRUE(aEditor.gplChangeStatus()->IsOpen()) << FrameworkTest::PopupText(aEditor, TfrFrame::TBasePopup::Info).toStdString();
    aEditor.rbCancelContractNow()->setChecked(true);
    const auto reason = Reason(TMemberStatusReason::msrCancelationReason);
    Pick(aEditor, reason.get());
    aEditor.btnConfirmChangeStatus()->click();
    ASSERT_TRUE(Idle(aEditor));
}

// "(anular)" in the header, and yes to the dialog of that title.
inline void Undo(TFrameMemberCRUD& aEditor, const QString& aTitle) {
    QLabel* undo = aEditor.frmHeaderEntity()->lblCancelFutureStatus;
    ASSERT_EQ(undo->text(), QStringLiteral("(anular)"));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), undo->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(undo, &release);
    bool answered = false;
    for (TFrameMyDialog* d : aEditor.findChildren<TFrameMyDialog*>())
        if (!answered && d->isVisible() && d->Title() == aTitle) {
            d->btn1->click();
            answered = true;
        }
    ASSERT_TRUE(answered) << aTitle.toStdString();
    ASSERT_TRUE(Idle(aEditor));
}

}  // namespace MemberStateTest
