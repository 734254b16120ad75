#pragma once
// A member's state changed as a user changes it in the member editor: the
// header's state menu, its popup filled in, the server's answer waited
// for; and "(anular)" answered yes. Shared by the suites that walk from a
// state change to what it decides (the door, the lists).

#include "DB.Client.StatusR.h"
#include "DB.Schema.h"
#include "Frame.HeaderMemberV2.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MyDialog.h"
#include "Ui.Widgets.h"
#include "framework/FrameworkTestUtil.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace MemberStateTest {

// The editor has done its work and its jobs are back.
inline bool Idle(TFrameMemberCRUD& aEditor) {
    return FrameworkTest::WaitUntil([&] { return !aEditor.IsLoadingData(); }, 20000) && FrameworkTest::WaitForTasks();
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
