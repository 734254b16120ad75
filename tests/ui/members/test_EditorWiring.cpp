// The member and company editors and the data-protection screen as the
// program builds them: through the screen factory, with the callbacks and
// makers the program installs, against the stand-in server. What they ask
// of the main window is taken down by a recording opener.

#include "../ScreenStandIn.h"
#include "DataClientStandIn.h"
#include "MembersTestUtil.h"
#include "TestSupport.h"

#include "DB.Client.Enterpr.h"
#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.Custom.h"
#include "Frame.Entity.h"
#include "Frame.EntDocHealthSystem.h"
#include "Frame.EntityRGPD.h"
#include "Frame.EntitySearch.h"
#include "Frame.Enterpr.CRUD.h"
#include "Frame.HeaderEntity.h"
#include "Frame.HeaderMemberV2.h"
#include "Frame.Member.CRUD.h"
#include "Frame.Member.CRUD.Parts.h"
#include "Frame.Member.DashboardV2.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.RGPD.h"
#include "Frame.SurveyResponse.Search.h"
#include "Frame.WktPMbr.Search.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Screen.Unbuilt.h"
#include "Shell.Openers.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "ViewModel.Enterpr.CRUD.h"
#include "ViewModel.Member.CRUD.h"
#include "ViewModel.RGPD.h"
#include "ViewModel.WktPMbr.Search.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

#include <memory>

using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;

namespace {

class TWiringOpener : public iScreenOpener {
public:
    TfrFrame* OpenScreen(const TScreenRequest& aRequest) override {
        Requests << aRequest;
        return nullptr;
    }
    void OpenRecord(TDBObject*, bool) override { ++Records; }
    void ShowInfo(const QString& aText) override { Infos << aText; }
    QList<TScreenRequest> Requests;
    QStringList Infos;
    int Records = 0;
};

class TWiringDestroy : public iDestroyFrame {
public:
    void DestroyFrame(QWidget* aContainer) override { Closed << aContainer; }
    QList<QWidget*> Closed;
};

class EditorWiring : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FFirstClub.emplace();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        FCalendar = settings.NewCalendarEnabled();
    }
    void TearDown() override {
        FContainers.clear();
        EXPECT_TRUE(WaitForTasks());
        FFirstClub.reset();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetNewCalendarEnabled(FCalendar);
        TStandInFixture::TearDown();
    }
    // The screen as the program makes it, in a container of its own.
    template <typename T>
    T* Make(const QString& aScreen, TScreenArgs aArgs) {
        TScreenHost host;
        host.DestroyFrame = &FDestroy;
        host.Opener = &FOpener;
        host.SetTitle = [this](const QString& aTitle) { FTitles << aTitle; };
        host.FrameShortcut = [this](TDBObject* aRecord) {
            const auto request = TShellOpeners::RecordRequest(aRecord, true);
            const auto* custom = dynamic_cast<const TCustom*>(aRecord);
            FShortcuts << (request ? request->Screen : QStringLiteral("?")) + QLatin1Char(' ') + QString::number(custom ? custom->Id() : 0);
        };
        FContainers.push_back(std::make_unique<QWidget>());
        return ScreenTest::MakeInContainer<T>(aScreen, host, aArgs, *FContainers.back());
    }
    TFrameMemberCRUD* MemberEditor(qint64 aId) {
        TMember record;
        record.SetId(aId);
        TScreenArgs args;
        args.SetRecord(&record);
        auto* e = Make<TFrameMemberCRUD>(QStringLiteral("TFrameMemberCRUD"), args);
        if (e) {
            EXPECT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }) && WaitForTasks());
        }
        return e;
    }
    TFrameEnterprCRUD* EnterprEditor(qint64 aId) {
        TEnterprView view;
        view.SetId(aId);
        TScreenArgs args;
        args.SetRecord(&view);
        auto* e = Make<TFrameEnterprCRUD>(QStringLiteral("TFrameEnterprCRUD"), args);
        EXPECT_TRUE(WaitForTasks());
        return e;
    }
    static qint64 MemberIdOfCode(const char* aCode) {
        TDBClientMember client;
        const TMember* m = client.GetByCustomerCode(QString::fromLatin1(aCode), false);
        return m ? m->Id() : 0;
    }
    static TFrameMemberDashboardV2* ShowActivity(TFrameMemberCRUD& e) {
        e.tcClient()->setCurrentIndex(TFrameMemberCRUD::tiDashboard);
        auto* dash = dynamic_cast<TFrameMemberDashboardV2*>(e.SubFrame(TFrameMemberCRUD::sfDashboard));
        EXPECT_NE(dash, nullptr);
        if (dash) {
            EXPECT_TRUE(WaitUntil([dash] { return dash->IsLoaded(); }) && WaitForTasks());
        }
        return dash;
    }

    TWiringOpener FOpener;
    TWiringDestroy FDestroy;
    QStringList FTitles;
    // The records the editors opened: "<screen> <id>".
    QStringList FShortcuts;
    std::vector<std::unique_ptr<QWidget>> FContainers;
    std::optional<MembersTest::TFirstCompanyAndClub> FFirstClub;
    bool FCalendar = false;
};

// "Confirmar opção" writes the flag the dialog is about: ticked is
// interested (0), unticked no interest (1); it is saved with the member and
// read back by a new editor.
TEST_F(EditorWiring, InterestOptionIsSavedAndSurvivesAReload) {
    const qint64 id = MemberIdOfCode("S00002");
    ASSERT_GT(id, 0);
    struct TCase {
        const char* Button;
        int (TMember::*Flag)() const;
    };
    const TCase cases[] = {{"btnOptsWorkout", &TMember::NoWorkout},
                           {"btnOptsAssessment", &TMember::NoAssessment},
                           {"btnOptsNutrition", &TMember::NoNutritionPlan}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Button);
        TFrameMemberCRUD* e = MemberEditor(id);
        ASSERT_NE(e, nullptr);
        TFrameMemberDashboardV2* dash = ShowActivity(*e);
        ASSERT_NE(dash, nullptr);
        const int before = (e->ViewModel()->Member()->*c.Flag)();
        auto* open = dash->findChild<QPushButton*>(QLatin1String(c.Button));
        ASSERT_NE(open, nullptr);
        open->click();
        ASSERT_TRUE(dash->IsInterestDialogOpen());
        EXPECT_EQ(dash->chkOpts()->isChecked(), before == 0);
        EXPECT_FALSE(dash->btnConfirmOpt()->isEnabled());
        dash->chkOpts()->click();  // the other answer
        ASSERT_TRUE(dash->btnConfirmOpt()->isEnabled());
        dash->btnConfirmOpt()->click();
        EXPECT_FALSE(dash->IsInterestDialogOpen());
        const int expected = before == 0 ? 1 : 0;
        EXPECT_EQ((e->ViewModel()->Member()->*c.Flag)(), expected);
        EXPECT_TRUE(e->HasUserChanges());
        ASSERT_TRUE(e->frmMenuOptions()->btnSave->isEnabled());
        e->frmMenuOptions()->btnSave->click();
        ASSERT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }) && WaitForTasks());
        EXPECT_FALSE(e->HasUserChanges());

        TFrameMemberCRUD* again = MemberEditor(id);
        ASSERT_NE(again, nullptr);
        ASSERT_NE(again->ViewModel()->Member(), nullptr);
        EXPECT_EQ((again->ViewModel()->Member()->*c.Flag)(), expected);
        // The activity tab shows the stored choice.
        TFrameMemberDashboardV2* shown = ShowActivity(*again);
        ASSERT_NE(shown, nullptr);
        const int index = c.Flag == &TMember::NoWorkout ? 0 : c.Flag == &TMember::NoAssessment ? 1 : 2;
        EXPECT_EQ(shown->TrainingDetail(index)->text() == TFrameMemberDashboardV2::NoInterest, expected == 1);
    }
}

// The activity tab's counters ask the main window for the member's detail
// list; the sales callbacks for the sale of quotas and pending products.
TEST_F(EditorWiring, ActivityDetailsAndSalesGoThroughTheOpener) {
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(false);
    const qint64 id = MemberIdOfCode("S00002");
    TFrameMemberCRUD* e = MemberEditor(id);
    ASSERT_NE(e, nullptr);
    TFrameMemberDashboardV2* dash = ShowActivity(*e);
    ASSERT_NE(dash, nullptr);
    const TMember* m = e->ViewModel()->Member();
    ASSERT_NE(m, nullptr);
    TDetailMember member;
    member.Id = m->Id();
    member.Name = m->Name();
    member.CustomCod = m->CustomCod();
    TMenuContext context;
    context.NewCalendarEnabled = false;
    for (int type : {0, 1, 4, 5, 6, 7}) {
        SCOPED_TRACE(type);
        FOpener.Requests.clear();
        FOpener.Infos.clear();
        ASSERT_NE(dash->Counter(type), nullptr);
        dash->Counter(type)->click();
        const TOpenerResult expected = TShellOpeners::MemberDashboardDetail(member, TDateTime::Now(), TDateTime::Now(), type, context);
        if (expected.Request) {
            ASSERT_EQ(FOpener.Requests.size(), 1);
            EXPECT_EQ(FOpener.Requests[0].Screen, expected.Request->Screen);
            EXPECT_EQ(FOpener.Requests[0].Args.Params().MemberId, int(m->Id()));
            EXPECT_EQ(FOpener.Requests[0].Args.Params().CustomCod, m->CustomCod());
            // The last 30 days.
            const TFrameFilterParams p = FOpener.Requests[0].Args.Params();
            EXPECT_EQ(p.StartDate.Date(), TDateTime::Now().AddHours(-720).Date());
        } else {
            EXPECT_TRUE(FOpener.Requests.isEmpty());
            EXPECT_EQ(FOpener.Infos.size(), expected.Info.isEmpty() ? 0 : 1);
        }
    }
    // "[ver+]" of the appointments with the older agenda: the agenda of the member.
    FOpener.Requests.clear();
    dash->btnOpenEvent()->click();
    ASSERT_EQ(FOpener.Requests.size(), 1);
    EXPECT_EQ(FOpener.Requests[0].Screen,
              TShellOpeners::MemberDashboardDetail(member, TDateTime::Now(), TDateTime::Now(), 3, context).Request->Screen);

    // The sales callbacks reach the sale screens with the member and the ids.
    ASSERT_TRUE(e->FrameSales());
    ASSERT_TRUE(e->FrameSalesPendProd());
    FOpener.Requests.clear();
    TMember* record = e->ViewModel()->Member();
    e->FrameSales()(record, TDateTime::Today(), TDateTime::Today().AddDays(30), {11, 12});
    e->FrameSalesPendProd()(record, {21});
    ASSERT_EQ(FOpener.Requests.size(), 2);
    EXPECT_EQ(FOpener.Requests[0].Screen, TShellOpeners::SalesCRUDForQuotas(record, {11, 12}, TDateTime(), TDateTime()).Screen);
    EXPECT_EQ(FOpener.Requests[1].Screen, TShellOpeners::SalesCRUDForPendingProducts(record, {21}).Screen);
}

// The "…" of "Plano de Treino", "Avaliação Física" and "Plano Alimentar"
// open the member's own records through the program's opener; the list
// opened shows that member's rows only, whatever their state.
TEST_F(EditorWiring, TheActivitysDotsOpenTheMembersPlansAndAssessments) {
    const qint64 id = Scalar(QStringLiteral("SELECT \"MemberId\" FROM \"WktPMbr\" GROUP BY \"MemberId\" ORDER BY COUNT(*) DESC, \"MemberId\" LIMIT 1"))
                          .toLongLong();
    ASSERT_GT(id, 0) << "a member with workout plans";
    ASSERT_GT(Scalar(QStringLiteral("SELECT COUNT(DISTINCT \"MemberId\") FROM \"WktPMbr\"")).toLongLong(), 1) << "and others with theirs";
    TFrameMemberCRUD* e = MemberEditor(id);
    ASSERT_NE(e, nullptr);
    TFrameMemberDashboardV2* dash = ShowActivity(*e);
    ASSERT_NE(dash, nullptr);
    const struct {
        const char* Button;
        const char* Screen;
    } cases[] = {{"btnOpenWorkoutPlans", "TFrameWktPMbrSearch"}, {"btnOpenAssessments", "TFrameFAsstSearch"}, {"btnOpenMealPlans", "TFrameNutPMbrSearch"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        FOpener.Requests.clear();
        auto* dots = dash->findChild<QPushButton*>(QLatin1String(c.Button));
        ASSERT_NE(dots, nullptr);
        EXPECT_EQ(dots->text(), QStringLiteral("..."));
        dots->click();
        ASSERT_EQ(FOpener.Requests.size(), 1);
        EXPECT_EQ(FOpener.Requests[0].Screen, QLatin1String(c.Screen));
        EXPECT_EQ(FOpener.Requests[0].Args.Params().MemberId, int(id));
        EXPECT_FALSE(dash->IsInterestDialogOpen()) << "no interest flag asked";
    }
    // The workout plans' list as the opener asked for it: the member's plans alone.
    FOpener.Requests.clear();
    dash->findChild<QPushButton*>(QStringLiteral("btnOpenWorkoutPlans"))->click();
    ASSERT_EQ(FOpener.Requests.size(), 1);
    auto* plans = Make<TFrameWktPMbrSearch>(FOpener.Requests[0].Screen, FOpener.Requests[0].Args);
    ASSERT_NE(plans, nullptr);
    ASSERT_TRUE(WaitForTasks());
    const auto& rows = plans->ViewModel()->Rows();
    EXPECT_EQ(rows.size(), Scalar(QStringLiteral("SELECT COUNT(*) FROM \"WktPMbr\" WHERE \"MemberId\" = ?"), {id}).toLongLong());
    for (const TWktPMbrView* r : rows) EXPECT_EQ(r->MemberId(), id);
    // The interest stays a click away, on its own button.
    dash->findChild<QPushButton*>(QStringLiteral("btnOptsWorkout"))->click();
    EXPECT_TRUE(dash->IsInterestDialogOpen());
}

// The payer's code in the header opens the payer's editor (a member's or a
// company's); a member who pays her own invoices shows no code to click.
TEST_F(EditorWiring, ThePayersCodeOpensThePayer) {
    // A member who pays her own invoices, then billed to another member and to a company.
    const qint64 member = Scalar(QStringLiteral("SELECT MIN(m.\"Id\") FROM \"Member\" m WHERE m.\"CustomIdBi\" IS NULL AND NOT EXISTS "
                                                "(SELECT 1 FROM \"Member\" o WHERE o.\"CustomIdBi\" = m.\"Id\")"))
                              .toLongLong();
    const qint64 otherMember = Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\" WHERE \"CustomIdBi\" IS NULL AND \"Id\" <> ?"), {member})
                                   .toLongLong();
    const qint64 company = Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Enterpr\"")).toLongLong();
    ASSERT_GT(member, 0);
    ASSERT_GT(otherMember, 0);
    ASSERT_GT(company, 0);
    TFrameMemberCRUD* own = MemberEditor(member);
    ASSERT_NE(own, nullptr);
    FShortcuts.clear();
    QTest::mouseClick(own->frmHeaderEntity()->lblCustomBi, Qt::LeftButton);
    EXPECT_TRUE(FShortcuts.isEmpty()) << "her own payer: nothing to open";

    const struct {
        qint64 Payer;
        const char* Screen;
    } payers[] = {{otherMember, "TFrameMemberCRUD"}, {company, "TFrameEnterprCRUD"}};
    for (const auto& p : payers) {
        SCOPED_TRACE(p.Screen);
        Exec(QStringLiteral("UPDATE main.\"Member\" SET \"CustomIdBi\" = ? WHERE \"Id\" = ?"), {p.Payer, member});
        TFrameMemberCRUD* e = MemberEditor(member);
        ASSERT_NE(e, nullptr);
        QLabel* link = e->frmHeaderEntity()->lblCustomBi;
        EXPECT_FALSE(link->text().isEmpty());
        FShortcuts.clear();
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(FShortcuts, QStringList{QStringLiteral("%1 %2").arg(QLatin1String(p.Screen)).arg(p.Payer)});
        EXPECT_FALSE(e->IsPopupOpen(TfrFrame::TBasePopup::Help)) << "the payer, not a help text";
    }
    Exec(QStringLiteral("UPDATE main.\"Member\" SET \"CustomIdBi\" = NULL WHERE \"Id\" = ?"), {member});
}

// "Anexos" opens the files area's panel of the "Comercial" section in the
// editor's layer, made once through the program's maker.
TEST_F(EditorWiring, AnexosOpensTheCommercialCloudFolder) {
    TFrameMemberCRUD* e = MemberEditor(MemberIdOfCode("S00002"));
    ASSERT_NE(e, nullptr);
    e->frmHeaderEntity()->btnDropbox->click();
    ASSERT_NE(e->gplDropbox(), nullptr);
    EXPECT_TRUE(e->gplDropbox()->IsOpen());
    EXPECT_FALSE(e->gplPlaceholder()->IsOpen());
    auto* panel = e->gplDropbox()->findChild<QWidget*>(QStringLiteral("frmDropbox"));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitForTasks());
    e->gplDropbox()->Close();
    e->frmHeaderEntity()->btnDropbox->click();
    EXPECT_TRUE(e->gplDropbox()->IsOpen());
    EXPECT_EQ(e->gplDropbox()->findChild<QWidget*>(QStringLiteral("frmDropbox")), panel);
    ASSERT_TRUE(WaitForTasks());
}

// The NPS answers are the built list, in the editor's layer, made once per
// member and refreshed on every opening; its close button hides the layer.
// The send dialog links to the help page the setting names.
TEST_F(EditorWiring, SurveyAnswersAndTheSendDialogsHelpLink) {
    const qint64 id = MemberIdOfCode("S00002");
    TFrameMemberCRUD* e = MemberEditor(id);
    ASSERT_NE(e, nullptr);
    e->frmHeaderEntity()->btnNPS->click();
    ASSERT_NE(e->gplSurveyResponse(), nullptr);
    EXPECT_TRUE(e->gplSurveyResponse()->IsOpen());
    EXPECT_FALSE(e->gplPlaceholder()->IsOpen());
    auto* list = qobject_cast<TFrameSurveyResponseSearch*>(e->ffrmSurveyResponseSearch());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->MemberId(), id);
    EXPECT_FALSE(list->rcHeader->isHidden());
    ASSERT_TRUE(WaitForTasks());
    list->btnClose->click();
    EXPECT_FALSE(e->gplSurveyResponse()->IsOpen());
    EXPECT_TRUE(FDestroy.Closed.isEmpty());  // the editor stays
    e->frmHeaderEntity()->btnNPS->click();
    EXPECT_EQ(e->ffrmSurveyResponseSearch(), list);
    EXPECT_TRUE(e->gplSurveyResponse()->IsOpen());
    ASSERT_TRUE(WaitForTasks());

    auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString key = QStringLiteral("NPSHelpURL");
    const QString before = settings.GetValue(settings.ModuleSection(), key, QString());
    for (const QString& address : {QString(), QStringLiteral("https://exemplo.pt/nps?a=1&b=2")}) {
        settings.SetValue(settings.ModuleSection(), key, address.isEmpty() ? before : address);
        e->frmHeaderEntity()->lbiSendNPS->click();
        ASSERT_TRUE(e->IsQuestionOpen());
        auto* dialog = e->findChild<TFrameMyDialog*>(QStringLiteral("ffrmSendNPSMyDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->IsHtmlMessageShown());
        const QString html = dialog->htmlMessageInfo->text();
        EXPECT_TRUE(html.contains(QStringLiteral("Como funciona?")));
        EXPECT_TRUE(html.contains(QStringLiteral("Enviar questionário NPS, via app, para o cliente?")));
        EXPECT_TRUE(html.contains(TFrameMemberCRUD::NPSHelpAddress().toHtmlEscaped())) << html.toStdString();
        if (!address.isEmpty()) {
            EXPECT_EQ(TFrameMemberCRUD::NPSHelpAddress(), address);
        }
        dialog->btn2->click();  // "Não, voltar ao formulário"
        EXPECT_FALSE(e->IsQuestionOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    settings.SetValue(settings.ModuleSection(), key, before);
}

// A new member's won-prospect picker is the program's list under the
// layer's own title.
TEST_F(EditorWiring, WonProspectPickerHasItsTitle) {
    ASSERT_TRUE(TFrameMemberCRUD::HasProspectPickerFactory());
    TScreenArgs args;
    auto* e = Make<TFrameMemberCRUD>(QStringLiteral("TFrameMemberCRUD"), args);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }) && WaitForTasks());
    e->btnConvertProspectClick();
    ASSERT_NE(e->lblSelectProspectTitle(), nullptr);
    EXPECT_EQ(e->lblSelectProspectTitle()->text(), QStringLiteral("Selecione um prospect"));
    ASSERT_NE(e->ffrmProspecSearchMbr(), nullptr);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(e->gplSelectProspect()->IsOpen());
    e->findChild<QPushButton*>(QStringLiteral("btnSelectProspectClose"))->click();
    EXPECT_FALSE(e->gplSelectProspect()->IsOpen());
}

// The company editor hosts the code, health-number and consent frames over
// the company: edits mark it changed, the save stores them, a new editor
// reads them back; the header names the company and gives the tab its code.
TEST_F(EditorWiring, CompanyEditorEditsConsentAndHealthNumber) {
    TDBClientEnterpr companies;
    const auto all = companies.GetAllView(false);
    qint64 id = 0;
    if (all && !all->IsEmpty()) id = all->At(0)->Id();
    if (id == 0) {
        // No company in the demo data: one made through the editor.
        TEnterprView view;
        view.SetId(0);
        TScreenArgs args;
        args.SetRecord(&view);
        auto* made = Make<TFrameEnterprCRUD>(QStringLiteral("TFrameEnterprCRUD"), args);
        ASSERT_NE(made, nullptr);
        TEnterpr* n = made->ViewModel()->Enterpr();
        n->SetName(QStringLiteral("Empresa Consentimentos"));
        n->SetEmail(QStringLiteral("geral@consentimentos.pt"));
        n->SetCellPhone(QStringLiteral("912345678"));
        made->SaveOption();
        ASSERT_TRUE(WaitForTasks(20000));
        id = made->EnterprId();
    }
    ASSERT_GT(id, 0);
    TFrameEnterprCRUD* e = EnterprEditor(id);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->EnterprId(), id);
    const TEnterpr* company = e->ViewModel()->Enterpr();
    EXPECT_EQ(e->lblHeaderName()->text(), company->Name());
    EXPECT_EQ(FTitles.last(), TFrameEnterprCRUD::Caption + company->CustomCod());
    EXPECT_TRUE(e->frmCustom() && e->frmCustom()->isVisibleTo(e));
    EXPECT_FALSE(e->HasUserChanges());

    const bool marketing = !company->MarketingPromotionsAuth().ValueOrDefault();
    const QString health = QStringLiteral("SNS%1").arg(QDateTime::currentMSecsSinceEpoch() % 1000000);
    QCheckBox* consent = e->frmEntityRGPD()->chkMarketingPromotionsAuth();
    ASSERT_EQ(consent->isChecked(), !marketing);
    consent->click();
    EXPECT_TRUE(e->HasUserChanges());
    // The save asks for valid contacts: the user types them where missing.
    auto typeInto = [](QLineEdit* aEdit, const QString& aText) {
        aEdit->selectAll();
        QTest::keyClick(aEdit, Qt::Key_Delete);
        QTest::keyClicks(aEdit, aText);
    };
    typeInto(e->frmEntity()->edCellPhone(), QStringLiteral("912345678"));
    if (!company->Email().ValueOrDefault().contains(QLatin1Char('@')))
        typeInto(e->frmEntity()->edEmail(), QStringLiteral("geral@empresa.pt"));
    QLineEdit* number = e->frmEntDocHealthSystem()->edHealthSystem();
    number->selectAll();
    QTest::keyClick(number, Qt::Key_Delete);
    QTest::keyClicks(number, health);
    ASSERT_TRUE(e->frmMenuOptions()->btnSave->isEnabled());
    e->frmMenuOptions()->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_FALSE(e->HasUserChanges()) << MembersTest::InfoText(*e).toStdString();

    TFrameEnterprCRUD* again = EnterprEditor(id);
    ASSERT_NE(again, nullptr);
    const TEnterpr* read = again->ViewModel()->Enterpr();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->MarketingPromotionsAuth().ValueOrDefault(), marketing);
    EXPECT_EQ(read->HealthSystem().ValueOrDefault(), health);
    EXPECT_EQ(again->frmEntityRGPD()->chkMarketingPromotionsAuth()->isChecked(), marketing);
    EXPECT_EQ(again->frmEntDocHealthSystem()->edHealthSystem()->text(), health);
}

// The data-protection screen picks its person through the header's search:
// a name, the list, the pick; the screen then shows that person.
TEST_F(EditorWiring, DataProtectionPicksThePersonThroughTheHeaderSearch) {
    TScreenArgs args;
    args.Set(QStringLiteral("EntityType"), QStringLiteral("TMember"));
    auto* screen = Make<TFrameRGPD>(QStringLiteral("TFrameRGPD"), args);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(screen->tcRGPD()->isEnabled());
    EXPECT_EQ(screen->findChild<QLineEdit*>(QStringLiteral("edFind")), nullptr);  // no code box

    TDBClientMember members;
    const TMember* wanted = members.GetByCustomerCode(QStringLiteral("S00003"), false);
    ASSERT_NE(wanted, nullptr);
    TFrameHeaderEntity* header = screen->frmHeaderEntity();
    ASSERT_NE(header, nullptr);
    header->btnSearchEntity->click();
    ASSERT_TRUE(header->IsSearchOpen());
    TFrameEntitySearch* search = header->frmEntitySearch();
    ASSERT_TRUE(WaitUntil([search] { return search->edGetClients->hasFocus() || search->edGetClients->placeholderText().size() > 0; }));
    search->edGetClients->setText(wanted->Name());
    search->NameSearchClick();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GT(search->lbMemberSearch->count(), 0);
    int row = -1;
    for (int i = 0; i < search->lbMemberSearch->count(); ++i)
        if (search->lbMemberSearch->item(i)->text() == wanted->Name()) row = i;
    ASSERT_GE(row, 0);
    search->lbMemberSearch->setCurrentRow(row);
    search->btnConfirm->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(header->IsSearchOpen());
    ASSERT_NE(screen->ViewModel()->Entity(), nullptr);
    EXPECT_EQ(screen->ViewModel()->Entity()->Id(), wanted->Id());
    EXPECT_TRUE(screen->tcRGPD()->isEnabled());
    // The header names the person by first and last name, and the code.
    EXPECT_EQ(screen->lblName()->text(), TSysMisc::GetFirstLastName(wanted->Name()));
    EXPECT_TRUE(screen->lblCode()->text().endsWith(wanted->CustomCod()));
}

// What the editors still show as a placeholder comes from their own
// tables: a slot with a maker installed leaves the list, the built layers
// are not in it.
TEST_F(EditorWiring, UnbuiltListFollowsTheEditorsTables) {
    auto lines = [] { return TUnbuilt::Lines(TUnbuilt::Collect()).join(QLatin1Char('\n')); };
    const QString before = lines();
    EXPECT_TRUE(TUnbuilt::Sources().contains(QStringLiteral("members")));
    for (const TFrameMemberCRUD::TSlotDescription& d : TFrameMemberCRUD::SlotTable())
        EXPECT_EQ(before.contains(d.FrameClass + QStringLiteral("\tFicha de cliente: separador ")), !d.Built) << d.FrameClass.toStdString();
    // The documents area installs the company's "Conta Corrente".
    EXPECT_FALSE(before.contains(QStringLiteral("TFrameEntityDocumen\tFicha de empresa: separador Conta Corrente")));
    EXPECT_FALSE(before.contains(QStringLiteral("TFrameSurveyResponseSearch")));
    EXPECT_FALSE(before.contains(QStringLiteral("TFrameMemberDashboardV2")));
    EXPECT_FALSE(before.contains(QStringLiteral("TFrameMemberCRUD.aOpenDashboarDetail")));
    EXPECT_FALSE(before.contains(QStringLiteral("TFrameMemberCRUD.aFrameSales")));

    // An area installs the access users' tab: it leaves the list, and the editor hosts it.
    TFrameMemberCRUD::SetSubFrameMaker(TFrameMemberCRUD::sfUserX, [](QWidget* aParent, TFrameMemberCRUD&) -> TfrFrame* {
        auto* f = new TMemberSubFramePlaceholder(aParent, TUnbuiltPlace{QStringLiteral("TFrameUserXCRUD"), QStringLiteral("instalado")},
                                                 QStringLiteral("instalado"));
        f->setObjectName(QStringLiteral("installedUsers"));
        return f;
    });
    struct TUninstall {
        ~TUninstall() { TFrameMemberCRUD::SetSubFrameMaker(TFrameMemberCRUD::sfUserX, nullptr); }
    } uninstall;
    EXPECT_FALSE(lines().contains(QStringLiteral("TFrameUserXCRUD\tFicha de cliente: separador ")));
    TFrameMemberCRUD* e = MemberEditor(MemberIdOfCode("S00002"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->SubFrame(TFrameMemberCRUD::sfUserX)->objectName(), QStringLiteral("installedUsers"));
    // The table says what the editor really holds: a placeholder exactly where it says unbuilt.
    for (const TFrameMemberCRUD::TSlotDescription& d : TFrameMemberCRUD::SlotTable()) {
        const bool placeholder = dynamic_cast<TMemberSubFramePlaceholder*>(e->SubFrame(d.Slot)) != nullptr &&
                                 e->SubFrame(d.Slot)->objectName() != QStringLiteral("installedUsers");
        EXPECT_EQ(placeholder, !d.Built) << d.FrameClass.toStdString();
    }
    TFrameEnterprCRUD* company = EnterprEditor(0);
    ASSERT_NE(company, nullptr);
    for (const TFrameEnterprCRUD::TSlotDescription& d : TFrameEnterprCRUD::SlotTable())
        EXPECT_EQ(dynamic_cast<TMemberSubFramePlaceholder*>(company->SubFrame(d.Slot)) != nullptr, !d.Built) << d.FrameClass.toStdString();
}

}  // namespace
