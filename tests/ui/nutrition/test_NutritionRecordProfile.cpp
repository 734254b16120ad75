// The record's profile tab and the shortcuts around it, against the
// stand-in: the 30-day shortcuts to the main window, the contracted plans
// read once, the permissions of "Anexos" and "Nova SMS", the bulk-sending
// panel given the member, and "Tabelas" set from the assessment shown.

#include "NutritionRecordTestSupport.h"
#include "../SmallSendPanel.h"

#include "Frame.FAsstRefTables.h"
#include "Frame.MemberProfile.h"
#include "Frame.Header.h"
#include "Frame.Nutrition.CRUD.h"
#include "Frame.Nutrition.Profile.h"
#include "Frame.SendMailing.h"
#include "iDropboxPanel.h"
#include "NutritionRecord.Overlay.h"
#include "Screen.Factory.h"
#include "Sys.Connection.h"
#include "Ui.GlyphButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

using namespace NutritionRecordTest;
using TTab = TViewModelNutrition::TTab;
using TPopup = TfrFrame::TBasePopup;

class NutritionRecordProfile : public TRecordOnScreen {
protected:
    void TearDown() override {
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        TRecordOnScreen::TearDown();
    }
    // The rows of a section of the tables, to compare two of them.
    static QStringList Rows(const TFrameFAsstRefTables& aTables, const QString& aSection) {
        QStringList out;
        for (int i = 0; i < aTables.RowCount(aSection); ++i) out << aTables.Row(aSection, i).Range;
        return out;
    }
    static QStringList ReferenceRows(TGender aGender, int aAge) {
        TFrameFAsstRefTables tables(nullptr, nullptr, aGender, aAge);
        EXPECT_TRUE(WaitUntil([&] { return !tables.IsLoading() && TTaskRunner::Outstanding() == 0; }));
        return Rows(tables, QStringLiteral("BFR"));
    }
};

TEST_F(NutritionRecordProfile, TheThirtyDayShortcutsGoToTheMainWindow) {
    TFrameNutritionCRUD* f = Open("S00002");
    ASSERT_NE(f, nullptr);
    TFrameMemberProfile* block = f->Profile()->frmMemberProfile;
    // "Entradas" and "Aulas de Grupo": the main window's detail of the days the counters counted.
    for (int type : {TFrameMemberProfile::otEntries, TFrameMemberProfile::otGroupClasses}) {
        SCOPED_TRACE(type);
        FHost.Requests.clear();
        block->OpenButton(type)->click();
        ASSERT_EQ(FHost.Requests.size(), 1);
        const TFrameFilterParams p = FHost.Requests.first().Args.Params();
        EXPECT_EQ(p.MemberId, f->MemberId());
        EXPECT_EQ(p.StartDate, p.EndDate.DatePart().AddDays(-30));
        EXPECT_LE(qAbs(p.EndDate.Ms() - TDateTime::Now().Ms()), 60000);
    }
}

TEST_F(NutritionRecordProfile, ContractedPlansAreReadOnceAndAnOpenEndedOneIsListed) {
    TFrameNutritionCRUD* f = Open("S00002");
    ASSERT_NE(f, nullptr);
    TFrameNutritionProfile* p = f->Profile();
    emit p->frmMemberProfile->lblPayment()->linkActivated(QStringLiteral("0"));
    EXPECT_TRUE(p->gplEntPro->isVisible());
    ASSERT_TRUE(WaitForTasks());
    // S00002 holds a plan without end of agreement: listed, the empty text hidden.
    TFrameMemberContractedPlans* plans = p->frmEntPro;
    EXPECT_GE(plans->lvPlans()->count(), 1);
    EXPECT_FALSE(plans->lblNoPlans()->isVisible());
    EXPECT_TRUE(FrameworkTest::PopupText(*f, TPopup::Error).isEmpty());
    // Closed and opened again: shown at once, nothing asked of the server.
    p->gplEntPro->hide();
    emit p->frmMemberProfile->lblPayment()->linkActivated(QStringLiteral("0"));
    EXPECT_TRUE(p->gplEntPro->isVisible());
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);
}

TEST_F(NutritionRecordProfile, AnexosAndNovaSmsNeedTheirPermissions) {
    TSmallSendPanelScope smallPanel;  // it keeps what the host handed over
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#755;#801;"));
    TFrameNutritionCRUD* f = Open("S00002");
    ASSERT_NE(f, nullptr);
    TFrameNutritionProfile* p = f->Profile();
    f->frmHeader->btnOtherOptions->click();
    EXPECT_EQ(FrameworkTest::PopupText(*f, TPopup::Info), TFrameNutritionProfile::NoPermission);
    EXPECT_FALSE(p->gplPlaceholder->isVisible());
    f->AutoHideDialog();
    p->lbiNewSMS->click();
    EXPECT_EQ(FrameworkTest::PopupText(*f, TPopup::Info), TFrameNutritionProfile::NoPermission);
    // The panel is made all the same, but nothing opens.
    EXPECT_NE(p->SendMailingPanel(), nullptr);
    EXPECT_FALSE(p->gplSendMailing->isVisible());

    // Allowed: the member is the only recipient of the SMS.
    TSysConnection::GetInstance().SetDeniedRolesUI(QString());
    f->AutoHideDialog();
    p->lbiNewSMS->click();
    EXPECT_TRUE(p->gplSendMailing->isVisible());
    auto* panel = dynamic_cast<TSendMailingPanel*>(p->SendMailingPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MailingType(), int(smtSms));
    ASSERT_EQ(panel->Recipients().size(), 1);
    EXPECT_EQ(panel->Recipients().first().Code, QStringLiteral("S00002"));
    EXPECT_EQ(panel->Recipients().first().Contact, f->ViewModel()->MemberDetailView()->CellPhone());
}

// "Anexos" opens the files area's panel of the "Nutricionista" section,
// made by the program's maker, once, for the member shown.
TEST_F(NutritionRecordProfile, AnexosOpensTheNutritionistsCloudFolder) {
    TFrameNutritionCRUD* f = Open("S00002");
    ASSERT_NE(f, nullptr);
    TFrameNutritionProfile* p = f->Profile();
    f->frmHeader->btnOtherOptions->click();
    ASSERT_NE(p->gplDropbox, nullptr);
    EXPECT_TRUE(p->gplDropbox->isVisible());
    ASSERT_NE(p->FDropbox, nullptr);
    EXPECT_EQ(p->FDropbox->PanelWidget()->objectName(), QStringLiteral("frmDropbox"));
    EXPECT_FALSE(p->gplPlaceholder->isVisible());
    EXPECT_TRUE(FrameworkTest::WaitForTasks());
    iDropboxPanel* first = p->FDropbox;
    p->gplDropbox->hide();
    f->frmHeader->btnOtherOptions->click();
    EXPECT_EQ(p->FDropbox, first);
    EXPECT_TRUE(FrameworkTest::WaitForTasks());
}

// The message panel comes through the framework's seam with the host's
// credits shortcut, as every other host's does.
TEST_F(NutritionRecordProfile, TheMessagePanelIsTheSeamsWithTheCreditsShortcut) {
    std::function<void(int)> credits;
    const TSendMailingPanelMaker installed = ProgramSendMailingPanelMaker();
    ProgramSendMailingPanelMaker() = [&credits](QWidget* aOwner, std::function<void()>, std::function<void()> aClose,
                                                std::function<void(int)> aCredits) -> iSendMailingPanel* {
        credits = std::move(aCredits);
        return new TSendMailingPanel(aOwner, std::move(aClose));
    };
    struct TUninstall {
        const TSendMailingPanelMaker& Installed;
        ~TUninstall() { ProgramSendMailingPanelMaker() = Installed; }
    } uninstall{installed};
    TFrameNutritionCRUD* f = Open("S00002");
    ASSERT_NE(f, nullptr);
    f->Profile()->lbiNewSMS->click();
    ASSERT_NE(f->Profile()->SendMailingPanel(), nullptr);
    ASSERT_TRUE(credits);
    credits(int(smtSms));
    EXPECT_EQ(FCredits, QList<int>{int(smtSms)});
}

// The record as the main window holds it in its smallest window (1366x768):
// the 30-day block is in sight without scrolling, below both lists.
TEST_F(NutritionRecordProfile, TheThirtyDayBlockIsInSightInTheSmallestWindow) {
    TFrameNutritionCRUD* f = Open("S00004");
    ASSERT_NE(f, nullptr);
    FHost.resize(1314, 653);
    f->resize(1314, 653);
    QCoreApplication::processEvents();
    TFrameMemberProfile* block = f->Profile()->frmMemberProfile;
    for (QWidget* w : {static_cast<QWidget*>(block->OpenButton(TFrameMemberProfile::otEntries)),
                       static_cast<QWidget*>(block->OpenButton(TFrameMemberProfile::otGroupClasses)),
                       static_cast<QWidget*>(block->lvEvent()), static_cast<QWidget*>(block->lvTaskX())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_TRUE(w->isVisible());
        // Its whole rectangle inside every parent up to the record.
        QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
        for (QWidget* p = w->parentWidget(); p && p != f; p = p->parentWidget()) r &= QRect(p->mapTo(f, QPoint(0, 0)), p->size());
        EXPECT_EQ(r.size(), w->size());
    }
}

// "Tabelas": the first time outside the assessment tab male and 21 years;
// on it, the member's gender and age at the assessment's date.
TEST_F(NutritionRecordProfile, TablesFollowTheAssessmentShown) {
    TFakeNutritionTabs fakes;
    TFrameNutritionCRUD* f = Open("S00002");
    ASSERT_NE(f, nullptr);
    const TMember* member = f->ViewModel()->Member();
    ASSERT_TRUE(member && member->Birthday().HasValue() && member->GenderId().HasValue());
    f->Profile()->lbiTables->click();
    ASSERT_NE(f->RefTables(), nullptr);
    EXPECT_TRUE(f->gplTables->isVisible());
    ASSERT_TRUE(WaitUntil([&] { return !f->RefTables()->IsLoading() && TTaskRunner::Outstanding() == 0; }));
    EXPECT_EQ(Rows(*f->RefTables(), QStringLiteral("BFR")), ReferenceRows(TGender::Male, 21));

    f->SelectTab(TTab::Assessment);
    TFakeNutritionEditor* e = fakes.Editor(TNutritionRecordTab::Assessment);
    ASSERT_NE(e, nullptr);
    // An assessment made at 15: the tables of a 15-year-old, not of today's age.
    const QDate born = member->Birthday().Value().Date();
    e->Selected = TDateTime::FromDate(born.addYears(15).addDays(10));
    const TGender gender = TGender(member->GenderId().Value());
    const QStringList atFifteen = ReferenceRows(gender, 15);
    ASSERT_NE(atFifteen, ReferenceRows(gender, 40));
    f->AutoHideDialog();
    f->Profile()->lbiTables->click();
    ASSERT_TRUE(WaitUntil([&] { return !f->RefTables()->IsLoading() && TTaskRunner::Outstanding() == 0; }));
    EXPECT_EQ(Rows(*f->RefTables(), QStringLiteral("BFR")), atFifteen);
}

}  // namespace
