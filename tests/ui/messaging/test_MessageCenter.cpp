// "Lista de Contactos": the rules of its lists (headless), the host's tabs
// and refresh, the common list behaviour (count, header box, options,
// export, hand-over, links) on each list, and each list end to end against
// the stand-in with the demo company.

#include "MessagingTestSupport.h"

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.ContactList.h"
#include "Frame.MessageCenter.AccReq.Absence.h"
#include "Frame.MessageCenter.BirthdayMember.h"
#include "Frame.MessageCenter.Members.h"
#include "Frame.MessageCenter.Prospec.h"
#include "Frame.MessageCenter.h"
#include "Frame.PageNavigation.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "MbrStatDecor.h"
#include "Screen.Unbuilt.h"
#include "Mailing.History.h"
#include "ViewModel.SMS.Search.h"
#include "SysMisc.h"
#include "Sys.AppException.h"
#include "Server.Store.h"
#include "Server.Service.h"
#include "Server.Options.h"
#include "Server.Messaging.h"
#include "SmsStandInThread.h"
#include "SMS.StandIn.h"
#include "TestSupport.h"
#include "Ui.Widgets.h"
#include "ViewModel.BirthdayMember.h"
#include "ViewModel.DashboardList.h"
#include "ViewModel.MessageCenter.Members.h"
#include "ViewModel.Prospec.Search.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QPlainTextEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace MessagingTest;
using namespace MessageCenterMembers;
using TMembersVM = TViewModelMessageCenterMembers;

// ----------------------------------------------------------------- the rules

TEST(MessageCenterRules, StatusChoiceSwitchesTheReasonAndSendsItsPair) {
    struct TCase {
        int Status;
        const char* Label;
        TReasonKind Kind;
        bool Since;
        std::pair<int, int> Pair;
    } cases[] = {
        {sfActive, "Motivo de Adesão", TReasonKind::LeadingSource, true, {1, 10}},
        {sfPaidActive, "Motivo de Adesão", TReasonKind::LeadingSource, false, {1, 4}},
        {sfUnpaidActive, "Motivo de Adesão", TReasonKind::LeadingSource, false, {1, 5}},
        {sfCancelled, "Motivo de Cancelamento", TReasonKind::Cancellation, true, {4, 7}},
        {sfSuspended, "Motivo de Suspensão", TReasonKind::StandBy, true, {3, 11}},
        {99, "Motivo de Adesão", TReasonKind::LeadingSource, true, {0, 0}},
    };
    for (const TCase& c : cases) {
        const TReasonSwitch s = ReasonFor(c.Status);
        EXPECT_EQ(s.Label, QString::fromUtf8(c.Label)) << c.Status;
        EXPECT_EQ(s.Kind, c.Kind) << c.Status;
        EXPECT_EQ(s.SinceEnabled, c.Since) << c.Status;
        EXPECT_EQ(StatusPair(c.Status), c.Pair) << c.Status;
    }
}

TEST(MessageCenterRules, MemberCellsAndTheOrderOfCodes) {
    EXPECT_EQ(IconMemberStatus(1), QStringLiteral("<IMG src=\"active\"><z>Ativo</z>"));
    EXPECT_EQ(IconMemberStatus(3), QStringLiteral("<IMG src=\"StandBy\"><z>Suspenso</z>"));
    EXPECT_EQ(IconMemberStatus(4), QStringLiteral("<IMG src=\"noActive\"><z>Cancelado</z>"));
    EXPECT_EQ(IconMemberStatus(2), QString()) << "a status 2 member shows nothing";
    EXPECT_EQ(AgeCalc(TDateTime(), TDateTime::Now()), QStringLiteral(" ")) << "no birthday: one blank";
    EXPECT_EQ(AgeCalc(TDateTime::FromDate(QDate(2000, 6, 15)), TDateTime::FromDate(QDate(2026, 6, 14))), QStringLiteral("25"));
    EXPECT_EQ(MarketingDesc(1), QStringLiteral("Sim"));
    EXPECT_EQ(MarketingDesc(0), QStringLiteral("<a href=\"\"><font color=\"#FF0000\">Não</font></a>"));
    EXPECT_EQ(CellPhoneCalc(QStringLiteral("12<3")), QStringLiteral("<font color=\"#FF0000\">12&lt;3  </font>")) << "escaped, red";
    EXPECT_EQ(StaffText(kNoType, QStringLiteral("Todos")), QStringLiteral("Todos"));
    EXPECT_EQ(StaffText(int(TEntityType::etTrainer), QStringLiteral("Rui")), QStringLiteral("(P) Rui"));
    EXPECT_EQ(StaffText(int(TEntityType::etSaleman), QStringLiteral("Ana")), QStringLiteral("(C) Ana"));
    EXPECT_EQ(StaffText(int(TEntityType::etNutrio), QStringLiteral("Eva")), QStringLiteral("(N) Eva"));

    std::vector<std::unique_ptr<TMemberStatusRegistrationView>> owned;
    QList<TMemberStatusRegistrationView*> rows;
    for (const auto& [code, name] : {std::pair{"10", "B"}, {"9", "A"}, {"10", "A"}, {"1<0", "C"}}) {
        owned.push_back(std::make_unique<TMemberStatusRegistrationView>());
        owned.back()->SetCustomCod(QString::fromLatin1(code));
        owned.back()->SetName(QString::fromLatin1(name));
        rows << owned.back().get();
    }
    TMembersVM::SortRows(rows);
    QStringList order;
    for (const auto* r : rows) order << r->CustomCod() + r->Name();
    EXPECT_EQ(order, (QStringList{"9A", "1<0C", "10B", "10A"})) << "descending code text, then name";
    EXPECT_EQ(DashboardList::MemberLink(7, QStringLiteral("1<0")).contains(QStringLiteral("1&lt;0")), true) << "codes escaped";
}

TEST(MessageCenterRules, ProspectCells) {
    using namespace MessageCenterProspec;
    struct TCase {
        int Status, Stage;
        const char* Cell;
    } cases[] = {
        {1, 0, "<IMG src=\"psWin\"><z>Ganho</z>"},          {2, 3, "<IMG src=\"psLost\"><z>Perdido</z>"},
        {0, 0, "<IMG src=\"psgNew\"><z>Novo</z>"},          {0, 1, "<IMG src=\"psgFollowup\"><z>Contactar</z>"},
        {0, 2, "<IMG src=\"psgScheduled\"><z>Agendado</z>"}, {0, 3, "<IMG src=\"psgSleeper\"><z>Adormecido</z>"},
        {0, 5, ""},                                          {0, 4, ""},
    };
    for (const TCase& c : cases) EXPECT_EQ(StageTag(c.Status, c.Stage), QString::fromUtf8(c.Cell)) << c.Status << "/" << c.Stage;
    EXPECT_EQ(HotLeadTag(2), QStringLiteral("<IMG src=\"hlHot\"><z>2 de 3 Chamas</z>"));
    EXPECT_TRUE(CustomCodLink(55, QStringLiteral("123")).contains(QStringLiteral(">123       </font>"))) << "padded to 10";
    EXPECT_EQ(CustomCodLink(0, QString()), QString());
    EXPECT_TRUE(IdLink(12).contains(QStringLiteral(">PRS12</font>")));
    EXPECT_EQ(ReasonCaption(scLost), QStringLiteral("Motivo de cancelamento"));
    EXPECT_EQ(ReasonCaption(scWon), QStringLiteral("Fonte de angariação"));
}

TEST(MessageCenterRules, BirthdayPeriodAndCount) {
    using namespace MessageCenterBirthday;
    struct TCase {
        QDate Begin, End;
        QString Refusal;
    } cases[] = {
        {QDate(2025, 1, 1), QDate(2025, 12, 31), QString()},
        {QDate(2024, 1, 1), QDate(2025, 1, 1), TooLong},   // 366 days
        {QDate(2025, 3, 2), QDate(2025, 3, 1), EndBeforeStart},
        {QDate(2027, 3, 1), QDate(2025, 3, 1), TooLong},   // two years back: the year first
        {QDate(2025, 12, 20), QDate(2026, 1, 10), QString()},
    };
    for (const TCase& c : cases) EXPECT_EQ(PeriodRefusal(c.Begin, c.End), c.Refusal) << c.Begin.toString().toStdString();
    EXPECT_EQ(CountText(1), QStringLiteral("1 ANIVERSARIANTE"));
    EXPECT_EQ(CountText(0), QStringLiteral("0 ANIVERSARIANTES"));
}

TEST(MessageCenterRules, ContactsAndAnchors) {
    const TSendRecipient mail = ContactList::Recipient(4, QStringLiteral("S4"), QStringLiteral("Ana"), QStringLiteral("a@b.pt"),
                                                       QStringLiteral("912345678"), false, smtEmailMarketing);
    EXPECT_EQ(mail.Contact, QStringLiteral("a@b.pt"));
    EXPECT_FALSE(mail.ContactIsCellphone);
    for (int type : {int(smtSms), int(smtAppNotification), int(smtWhatsApp)}) {
        const TSendRecipient r = ContactList::Recipient(4, QStringLiteral("S4"), QStringLiteral("Ana"), QString(), QStringLiteral("912"), true, type);
        EXPECT_EQ(r.Contact, QStringLiteral("912")) << type;
        EXPECT_TRUE(r.ContactIsCellphone) << type;
    }
    EXPECT_TRUE(ContactList::ChecksConsent(smtEmailMarketing));
    EXPECT_TRUE(ContactList::ChecksConsent(smtWhatsApp));
    EXPECT_FALSE(ContactList::ChecksConsent(smtSms));
    qint64 id = 0;
    EXPECT_TRUE(ContactList::AnchorId(QStringLiteral("42"), id));
    EXPECT_EQ(id, 42);
    for (const char* bad : {"", "abc", "4x", "javascript:alert(1)"}) EXPECT_FALSE(ContactList::AnchorId(QString::fromLatin1(bad), id)) << bad;
}

TEST(MessageCenterRules, DefaultQueriesOfTheMembersAndProspects) {
    auto& s = TSysVarSettingsVantor::GetInstance();
    s.SetClubId(3);
    TMembersVM vm;
    const TDateTime since = TDateTime::FromDate(QDate(2000, 1, 1));
    const TDateTime now = TDateTime::FromDate(QDate(2026, 5, 5));
    TMessageCenterMembersQuery q = vm.Query(since, QString(), 1, now);
    EXPECT_EQ(q.MemberStatusId, 1);
    EXPECT_EQ(q.MembersStatusFilterId, 10);
    EXPECT_EQ(q.StartTime, since);
    EXPECT_EQ(q.EndTime, now);
    EXPECT_EQ(q.ClubId, 3);
    EXPECT_EQ(q.SalemanId, kAll);
    EXPECT_EQ(q.TrainerId, kAll);
    EXPECT_EQ(q.NutrioId, kAll);
    EXPECT_EQ(q.TagNames, QString());
    EXPECT_EQ(q.TagOperator, 1);
    EXPECT_FALSE(q.TagExclude);
    EXPECT_EQ(q.StatusRId, kAll);
    // A source chosen, then "Cancelados": the cancellation reason, reset, is what goes.
    vm.SetStatusR(TReasonKind::LeadingSource, 17, QStringLiteral("Redes sociais"));
    EXPECT_EQ(vm.Query(since, QString(), 1, now).StatusRId, 17);
    vm.ChooseStatus(sfCancelled, QStringLiteral("Cancelados"));
    q = vm.Query(since, QStringLiteral("#OURO;"), 1, now);
    EXPECT_EQ(q.StatusRId, kAll);
    EXPECT_EQ(std::pair(q.MemberStatusId, q.MembersStatusFilterId), std::pair(4, 7));
    EXPECT_EQ(q.TagNames, QStringLiteral("#OURO;"));
    vm.SetEntityViewFilter(8, int(TEntityType::etTrainer), QStringLiteral("Bruno"));
    vm.SetTagsEnumBinding(1, QStringLiteral("Excluir as etiquetas"));
    q = vm.Query(since, QString(), 1, now);
    EXPECT_EQ(q.TrainerId, 8);
    EXPECT_EQ(q.SalemanId, kAll);
    EXPECT_TRUE(q.TagExclude);
    EXPECT_EQ(vm.StaffItem().Description(), QStringLiteral("(P) Bruno"));
    // "Ativos regularizados" still sends its date.
    vm.ChooseStatus(sfPaidActive, QStringLiteral("Ativos regularizados"));
    EXPECT_EQ(vm.Query(since, QString(), 1, now).StartTime, since);

    TViewModelProspecSearch pvm;
    const QDate today(2026, 5, 5);
    TProspecSearchArgs a = pvm.Args(QString(), MessageCenterProspec::scOpen, 50, 1, 0, 1, 0, today, today, 1);
    EXPECT_EQ(a.ProspectStatusId, 0);
    EXPECT_EQ(a.ClubId, 3);
    EXPECT_EQ(a.SalemanId, kAll);
    EXPECT_EQ(a.StageId, kAll);
    EXPECT_EQ(a.StatusRIdS, kAll);
    EXPECT_EQ(a.StatusRIdC, kAll);
    EXPECT_EQ(a.SortBy, 0);
    EXPECT_EQ(a.SortDirection, 1);
    EXPECT_EQ(a.PageIndex, 0);
    EXPECT_EQ(a.NumberOfRecords, 50);
    EXPECT_EQ(a.ProspectDate, 0);
    EXPECT_EQ(a.StartDate, TDateTime::FromDate(today));
    EXPECT_EQ(a.EndDate, TDateTime::FromDate(today).AddMs(TDateTime::MsPerDay - 1));
    pvm.SetStatusR(9, QStringLiteral("Motivos financeiros"));
    a = pvm.Args(QString(), MessageCenterProspec::scLost, 50, 2, 0, 1, 0, today, today, 1);
    EXPECT_EQ(a.StatusRIdC, 9);
    EXPECT_EQ(a.StatusRIdS, kAll);
    EXPECT_EQ(a.MemberStatusReason, TMemberStatusReason::msrCancelationReason);
    EXPECT_EQ(a.PageIndex, 1);
}

// ------------------------------------------------------------------ the host

class MessageCenter : public TMessagingFixture {
protected:
    void SetUp() override {
        TMessagingFixture::SetUp();
        TSysVarSettingsVantor::GetInstance().SetEnableBrevo(true);
    }
    TFrameMessageCenter* Open() {
        TScreenHost host;
        host.FrameShortcut = [this](TDBObject* aRecord) {
            FOpenedClass = aRecord ? QString::fromLatin1(aRecord->ClassMeta().Name) : QString();
            FOpenedId = aRecord ? DBObjectId(aRecord) : 0;
        };
        host.CreditsShortcut = [this](int aType) { FCredits = aType; };
        auto* f = OpenScreen<TFrameMessageCenter>("TFrameMessageCenter", host, TScreenArgs(), QSize(1366, 768));
        EXPECT_TRUE(FrameworkTest::WaitForTasks());
        return f;
    }
    static void ClickTab(TFrameMessageCenter& aHost, int aTab) {
        emit aHost.tcMenu->tabBarClicked(aTab);
        aHost.tcMenu->setCurrentIndex(aTab);
        EXPECT_TRUE(FrameworkTest::WaitForTasks());
    }
    static TFrameSendMailingV2* Panel(TFrameContactList& aList) { return dynamic_cast<TFrameSendMailingV2*>(aList.SendMailingPanel()); }
    // Ticks the rows and opens the SMS panel over the list, as the list's options do.
    static TFrameSendMailingV2* SmsPanelOf(TFrameContactList& aList, const QList<int>& aRows) {
        Tick(aList, aRows);
        aList.btnSelected->click();
        aList.lbiSendSms->click();
        TFrameSendMailingV2* panel = Panel(aList);
        EXPECT_TRUE(FrameworkTest::WaitForTasks());
        return panel;
    }
    // Ticks source rows as a user clicks their boxes.
    static void Tick(TFrameContactList& aList, const QList<int>& aRows) {
        for (int r : aRows) aList.grdData->GridModel()->SetChecked(r, 0, true);
        emit aList.grdData->GridModel()->CheckChanged();
    }
    QString FOpenedClass;
    qint64 FOpenedId = 0;
    int FCredits = 0;
};

TEST_F(MessageCenter, OpeningLoadsTheMembersOnlyAndEachTabOnItsFirstClick) {
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    QStringList captions;
    for (int i = 0; i < f->tcMenu->count(); ++i) captions << f->tcMenu->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Clientes", "Prospects", "Aniversariantes", "Ausentes"}));
    ASSERT_NE(f->frmClients, nullptr);
    EXPECT_EQ(f->frmClients->objectName(), QStringLiteral("frmClients"));
    EXPECT_EQ(f->frmProspec, nullptr);
    EXPECT_EQ(f->frmBithdayMember, nullptr);
    EXPECT_EQ(f->frmAccReqAbsence, nullptr);
    QAbstractItemModelTester tester(f->frmClients->grdData->GridModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    ClickTab(*f, TFrameMessageCenter::tbProspec);
    ASSERT_NE(f->frmProspec, nullptr);
    const quint64 prospects = TestSupport::ObjectId(f->frmProspec);
    ClickTab(*f, TFrameMessageCenter::tbClients);
    ClickTab(*f, TFrameMessageCenter::tbProspec);
    EXPECT_EQ(TestSupport::ObjectId(f->frmProspec), prospects) << "a second click keeps the list";
    ClickTab(*f, TFrameMessageCenter::tbBirthday);
    ASSERT_NE(f->frmBithdayMember, nullptr);
    EXPECT_EQ(f->frmBithdayMember->FilterParams().ClubId, -9999999);
    EXPECT_EQ(f->frmBithdayMember->deStartDate->date(), QDate::currentDate());
    ClickTab(*f, TFrameMessageCenter::tbAbsentCustomer);
    // The absents are the program's list now, no longer a placeholder.
    ASSERT_NE(qobject_cast<TFrameMessageCenterAccReqAbsence*>(f->frmAccReqAbsence), nullptr);
    EXPECT_FALSE(TUnbuilt::Listed(TFrameMessageCenter::AbsentPlace(), TUnbuilt::Collect()));
}

TEST_F(MessageCenter, RefreshRemakesTheActiveTabsListWithDefaultFilters) {
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    ClickTab(*f, TFrameMessageCenter::tbProspec);
    ClickTab(*f, TFrameMessageCenter::tbBirthday);
    for (int tab : {int(TFrameMessageCenter::tbClients), int(TFrameMessageCenter::tbProspec), int(TFrameMessageCenter::tbBirthday)}) {
        SCOPED_TRACE(tab);
        ClickTab(*f, tab);
        const quint64 members = TestSupport::ObjectId(f->frmClients);
        const quint64 prospects = TestSupport::ObjectId(f->frmProspec);
        const quint64 birthdays = TestSupport::ObjectId(f->frmBithdayMember);
        // A filter changed in the active list...
        if (tab == TFrameMessageCenter::tbClients) f->frmClients->deStartDate->setDate(QDate(2020, 2, 2));
        if (tab == TFrameMessageCenter::tbProspec) f->frmProspec->rbLost->setChecked(true);
        f->RefreshFrame();
        ASSERT_TRUE(FrameworkTest::WaitForTasks());
        EXPECT_EQ(TestSupport::ObjectId(f->frmClients) != members, tab == TFrameMessageCenter::tbClients);
        EXPECT_EQ(TestSupport::ObjectId(f->frmProspec) != prospects, tab == TFrameMessageCenter::tbProspec);
        EXPECT_EQ(TestSupport::ObjectId(f->frmBithdayMember) != birthdays, tab == TFrameMessageCenter::tbBirthday);
        // ...is back at its default.
        EXPECT_EQ(f->frmClients->deStartDate->date(), QDate(2000, 1, 1));
        EXPECT_TRUE(f->frmProspec->rbOpen->isChecked());
    }
}

TEST_F(MessageCenter, TheCountHeaderBoxOptionsAndExportPermission) {
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    TFrameMessageCenterMembers* m = f->frmClients;
    ASSERT_GT(m->ViewModel()->RowCount(), 3);
    EXPECT_EQ(m->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(m->btnSelected->isEnabled());
    EXPECT_FALSE(m->btnSelectedShort->isVisible());
    EXPECT_EQ(m->lblCount->text(), QStringLiteral("%1 CLIENTES").arg(m->ViewModel()->RowCount()));
    m->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(m->btnSelected->text(), QStringLiteral("(%1) Selecionados").arg(m->ViewModel()->RowCount()));
    EXPECT_TRUE(m->btnSelectedShort->isVisible());
    m->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(m->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    Tick(*m, {0});
    EXPECT_EQ(m->btnSelected->text(), QStringLiteral("(1) Selecionados"));

    struct TCase {
        QPushButton* Item;
        const char* Denied;
        bool Brevo;
        const char* Info;  // empty: the panel opens
    } cases[] = {
        {m->lbiEmailMarketing, "", false, "Brevemente disponível!"},
        {m->lbiWhatsAppMarketing, "#802;", false, "Brevemente disponível!"},
        {m->lbiEmailMarketing, "#802;", true, "Utilizador sem permissões para esta operação."},
        {m->lbiWhatsAppMarketing, "#802;", true, "Utilizador sem permissões para esta operação."},
        {m->lbiSendSms, "#801;", true, "Utilizador sem permissões para esta operação."},
        {m->lbiSendPush, "#801;#802;", false, ""},
        {m->lbiWhatsAppMarketing, "", true, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Item->objectName().toStdString() + " " + c.Denied);
        m->AutoHideDialog();
        m->lytSendMailing->hide();
        Deny(QString::fromLatin1(c.Denied));
        TSysVarSettingsVantor::GetInstance().SetEnableBrevo(c.Brevo);
        m->btnSelected->click();
        EXPECT_TRUE(m->pppOptions->isVisible());
        c.Item->click();
        EXPECT_FALSE(m->pppOptions->isVisible());
        EXPECT_EQ(FrameworkTest::PopupText(*m, TfrFrame::TBasePopup::Info), QString::fromUtf8(c.Info));
        EXPECT_EQ(m->lytSendMailing->isVisible(), !*c.Info);
        EXPECT_EQ(m->rcList->isEnabled(), !!*c.Info) << "the list waits behind the panel";
    }
    // The panel's close button gives the list back.
    ASSERT_TRUE(m->lytSendMailing->isVisible());
    Child<QAbstractButton>(Panel(*m), "btnSendMailingClose")->click();
    EXPECT_FALSE(m->lytSendMailing->isVisible());
    EXPECT_TRUE(m->rcList->isEnabled());

    // Without 801 the SMS item is not offered at all.
    Deny(QStringLiteral("#801;"));
    TFrameMessageCenterMembers other(nullptr, {}, {});
    EXPECT_TRUE(other.lbiSendSms->isHidden());
    EXPECT_FALSE(other.lbiSendPush->isHidden());
    ASSERT_TRUE(FrameworkTest::WaitForTasks());

    // Export without 810: refused, nothing asked nor written.
    m->AutoHideDialog();
    Deny(QStringLiteral("#810;"));
    bool asked = false;
    TGridExport::SetSaveDialog([&](QWidget*, const QString&, const QString&) {
        asked = true;
        return QString();
    });
    m->btnExport->click();
    TGridExport::SetSaveDialog({});
    EXPECT_FALSE(asked);
    EXPECT_EQ(FrameworkTest::PopupText(*m, TfrFrame::TBasePopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
}

TEST_F(MessageCenter, AnEmptyListKeepsItsHeaderBoxAndCountAtZero) {
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    TFrameMessageCenterMembers* m = f->frmClients;
    // No member was cancelled in the future.
    m->ChooseStatus(sfCancelled, QStringLiteral("Cancelados"));
    m->deStartDate->setDate(QDate::currentDate().addYears(5));
    m->mtvFilter->Open();
    m->mtvFilter->btnResults()->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    ASSERT_EQ(m->ViewModel()->RowCount(), 0);
    EXPECT_EQ(m->lblCount->text(), QString());
    EXPECT_FALSE(m->grdData->isEnabled());
    m->grdData->Header()->ToggleAll(0);
    EXPECT_FALSE(m->grdData->Header()->AllChecked(0));
    EXPECT_EQ(m->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(m->btnSelected->isEnabled());
}

TEST_F(MessageCenter, EachListHandsItsTickedRowsForEachType) {
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    ClickTab(*f, TFrameMessageCenter::tbProspec);
    ClickTab(*f, TFrameMessageCenter::tbBirthday);
    TFrameMessageCenterBirthdayMember* b = f->frmBithdayMember;
    // A whole (less than a) year of birthdays from the seed's day, whose
    // week holds this area's own members (not from today: the rows would
    // move with the calendar).
    b->deStartDate->setDate(QDate(2026, 1, 5));
    b->deEndDate->setDate(QDate(2026, 1, 5).addDays(360));
    b->mtvFilter->btnResults()->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    struct TList {
        int Tab;
        TFrameContactList* List;
        std::function<TSendRecipient(int)> Row;  // the row's id, code, name, e-mail (Contact) and consent
        std::function<QString(int)> Mobile;
    };
    auto* mvm = f->frmClients->ViewModel();
    auto* pvm = f->frmProspec->ViewModel();
    auto* bvm = b->ViewModel();
    const TList lists[] = {
        {TFrameMessageCenter::tbClients, f->frmClients,
         [mvm](int r) {
             const auto* v = mvm->Row(r);
             return ContactList::Recipient(v->MemberId(), v->CustomCod(), v->Name(), v->Email(), QString(), v->MarketingPromotionsAuth() == 1, 6);
         },
         [mvm](int r) { return mvm->Row(r)->CellPhone(); }},
        {TFrameMessageCenter::tbProspec, f->frmProspec,
         [pvm](int r) {
             const auto* v = pvm->Row(r);
             return ContactList::Recipient(v->FId, QStringLiteral("PRS%1").arg(v->FId), v->FName, v->FEmail, QString(), true, 6);
         },
         [pvm](int r) { return pvm->Row(r)->FCellPhone; }},
        {TFrameMessageCenter::tbBirthday, b,
         [bvm](int r) {
             const auto* v = bvm->Row(r);
             return ContactList::Recipient(v->MemberId(), v->CustomCod(), v->MemberName(), v->MemberEmail(), QString(), v->MarketingPromotionsAuth(), 6);
         },
         [bvm](int r) { return bvm->Row(r)->MemberCellPhone(); }},
    };
    for (const TList& l : lists) {
        SCOPED_TRACE(l.List->objectName().toStdString());
        ClickTab(*f, l.Tab);
        ASSERT_GE(l.List->grdData->GridModel()->RowCount(), 2);
        // The members and birthday lists' rows of this area's own demo
        // members (other areas' members sort before them).
        QList<int> rows{0, 1};
        if (l.List == f->frmClients || l.List == b) {
            rows.clear();
            const int count = l.List == b ? bvm->CountNumberBirhtdayMembers() : mvm->RowCount();
            for (int r = 0; r < count && rows.size() < 2; ++r) {
                const QString code = l.List == b ? bvm->Row(r)->CustomCod() : mvm->Row(r)->CustomCod();
                if (code.startsWith(QStringLiteral("MC"))) rows << r;
            }
            ASSERT_EQ(rows.size(), 2);
        }
        Tick(*l.List, {rows.at(1), rows.at(0)});
        for (int type : {int(smtSms), int(smtAppNotification), int(smtEmailMarketing), int(smtWhatsApp)}) {
            SCOPED_TRACE(type);
            if (!l.List->Look().AppNotification && type == smtAppNotification) {
                EXPECT_TRUE(l.List->lbiSendPush->isHidden());
                continue;
            }
            l.List->lytSendMailing->hide();
            l.List->btnSelected->click();
            QPushButton* item = type == smtSms               ? l.List->lbiSendSms
                                : type == smtAppNotification ? l.List->lbiSendPush
                                : type == smtEmailMarketing  ? l.List->lbiEmailMarketing
                                                             : l.List->lbiWhatsAppMarketing;
            item->click();
            TFrameSendMailingV2* panel = Panel(*l.List);
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(l.List->lytSendMailing->isVisible());
            EXPECT_EQ(panel->MailingType(), type);
            // Every ticked row reaches the panel, in list order (consent sorted out by it).
            const int handed = panel->ViewModel()->GetCountAllValid() + panel->ViewModel()->GetCountInvalidMembers();
            int expected = 0;
            for (int r : rows) {
                const TSendRecipient want = l.Row(r);
                if (ContactList::ChecksConsent(type) && !want.MarketingPromotionsAuth) continue;
                ++expected;
            }
            EXPECT_EQ(handed, expected);
        }
        l.List->lytSendMailing->hide();
    }
    // Contacts: the e-mail for type 6, the mobile number for the others.
    int firstTicked = 0;
    while (firstTicked < mvm->RowCount() && !mvm->Row(firstTicked)->CustomCod().startsWith(QStringLiteral("MC"))) ++firstTicked;
    ASSERT_LT(firstTicked, mvm->RowCount());
    const TSendRecipient mail = mvm->Recipients(smtEmailMarketing).first();
    EXPECT_EQ(mail.Contact, mvm->Row(firstTicked)->Email());
    EXPECT_EQ(mail.Code, mvm->Row(firstTicked)->CustomCod());
    EXPECT_EQ(mvm->Recipients(smtSms).first().Contact, mvm->Row(firstTicked)->CellPhone());
    EXPECT_EQ(pvm->Recipients(smtSms).first().Code, QStringLiteral("PRS%1").arg(pvm->Row(0)->FId));
    EXPECT_TRUE(pvm->Recipients(smtWhatsApp).first().MarketingPromotionsAuth);
    EXPECT_EQ(b->ViewModel()->GetCountSelected(), 2);
}

// ------------------------------------------------------------------ end to end

TEST_F(MessageCenter, SuspendedMembersWithAReasonTickedAndSentAnSms) {
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    TFrameMessageCenterMembers* m = f->frmClients;
    const qint64 injury = Scalar(QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"Title\" = ?"), {QStringLiteral("Lesão")}).toLongLong();
    ASSERT_GT(injury, 0);
    // What a pick in the status lookup does, then the reason's lookup.
    m->ChooseStatus(sfPaidActive, QStringLiteral("Ativos regularizados"));
    EXPECT_FALSE(m->deStartDate->isEnabled());
    EXPECT_EQ(m->lblReason->text(), QStringLiteral("Motivo de Adesão"));
    m->ChooseStatus(sfSuspended, QStringLiteral("Suspensos"));
    EXPECT_TRUE(m->deStartDate->isEnabled());
    EXPECT_EQ(m->lblReason->text(), QStringLiteral("Motivo de Suspensão"));
    EXPECT_EQ(m->tcReason->currentWidget(), static_cast<QWidget*>(m->ffrmSmallSearchStandByReason));
    m->ViewModel()->SetStatusR(TReasonKind::StandBy, int(injury), QStringLiteral("Lesão"));
    m->ViewModel()->SetClubEnumBinding(kAll, QStringLiteral("Todos"));
    m->btnFilter->click();
    EXPECT_TRUE(m->mtvFilter->IsOpen());
    m->mtvFilter->btnResults()->click();
    EXPECT_FALSE(m->mtvFilter->IsOpen());
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    const int rows = m->ViewModel()->RowCount();
    ASSERT_GE(rows, 2) << "the demo has members suspended for an injury";
    for (int r = 0; r < rows; ++r) {
        EXPECT_EQ(m->ViewModel()->Row(r)->MemberStatusId(), 3);
        EXPECT_EQ(m->ViewModel()->Row(r)->StatusReason(), QStringLiteral("Lesão"));
    }
    const QList<int> ticked = rows >= 3 ? QList<int>{0, 1, 2} : QList<int>{0, 1};
    TFrameSendMailingV2* panel = SmsPanelOf(*m, ticked);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ViewModel()->GetCountAllValid() + panel->ViewModel()->GetCountInvalidMembers(), ticked.size());
    QStringList codes;
    for (const TSendRecipient& r : m->ViewModel()->Recipients(smtSms)) codes << r.Code;
    for (int r : ticked) EXPECT_TRUE(codes.contains(m->ViewModel()->Row(r)->CustomCod()));
}

// As a user of the demo: three members ticked, an SMS with the first name
// and the club's name; the SMS gateway stand-in receives three texts, each
// filled, the history reads "Enviado" for each, and the credits drop by the
// cost shown.
TEST_F(MessageCenter, ThreeMembersTickedGetTheirSmsAndTheCreditsDropByTheCostShown) {
    TSmsStandIn gateway;
    ASSERT_TRUE(gateway.AddAccount(kSmsUser, kSmsPassword, 1000));
    TSmsStandInThread thread(gateway);
    ASSERT_TRUE(thread.Start());
    const TestSupport::TDeploymentScope deployment({{"SmsGatewayUrl", thread.BaseUrl().toUtf8()}});
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    TFrameMessageCenterMembers* m = f->frmClients;
    QList<int> ticked;
    for (int r = 0; r < m->ViewModel()->RowCount() && ticked.size() < 3; ++r)
        if (TSysMisc::SMSCellPhoneValidate(m->ViewModel()->Row(r)->CellPhone())) ticked << r;
    ASSERT_EQ(ticked.size(), 3);
    TFrameSendMailingV2* panel = SmsPanelOf(*m, ticked);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Child<QPushButton>(panel, "lblBalanceAvailable")->text(), QStringLiteral("Créditos: 1000"));
    Child<QPlainTextEdit>(panel, "memMessage")->setPlainText(QStringLiteral("Ola {{Entity.FirstName}}, o {{Club.Name}} tem aulas novas"));
    auto* cost = Child<QLabel>(panel, "lblSendCost");
    ASSERT_TRUE(FrameworkTest::WaitUntil([cost] { return !cost->text().isEmpty(); }));
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(cost->text(), QStringLiteral("Custo do envio: 3 créditos  ·  Saldo após o envio: 997 créditos"));
    const qint64 before = Count(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Sms\""));
    CancelWaitingSms();
    Child<QPushButton>(panel, "btnSend")->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(Child<QPushButton>(panel, "lblBalanceAvailable")->text(), QStringLiteral("Créditos: 997"));

    // The stand-in server's sender, a pass later.
    EXPECT_EQ(SendDueSms(thread.SendUrl()).Delivered, 3);
    const QString club = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {TSysVarSettingsVantor::GetInstance().ClubId()}).toString();
    QStringList texts, expected;
    for (const TSmsDelivery& d : gateway.Deliveries()) texts << d.Text;
    for (int r : ticked)
        expected << QStringLiteral("Ola %1, o %2 tem aulas novas").arg(m->ViewModel()->Row(r)->Name().section(u' ', 0, 0, QString::SectionSkipEmpty), club);
    texts.sort();
    expected.sort();
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(gateway.Balance(kSmsUser).value_or(-1), 997);
    TViewModelSMSSearch history;
    TMailingQuery q;
    q.SendInStartDate = q.SendInEndDate = TDateTime::Now();
    q.ClubId = MailingHistory::kAll;
    history.Load(q);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    int sent = 0;
    for (int r = 0; r < history.ShownCount(); ++r)
        if (history.At(r)->Id() > before && history.CellText(r, QStringLiteral("Status")) == QStringLiteral("Enviado")) ++sent;
    EXPECT_EQ(sent, 3);
}

// "Ausentes entre" sends the two numbers as they are; a range that does not
// hold is the server's to answer, in the program's message box.
TEST_F(MessageCenter, AbsentsOutOfRangeAreTheServersAnswerInTheMessageBox) {
    struct TBox : ISysMessageBox {
        QStringList Shown;
        void ShowMessage(const QString& aText) override { Shown << aText; }
    };
    auto box = std::make_shared<TBox>();
    TSysAppException::GetInstance().SetMessageBox(box);
    struct TReset {
        ~TReset() { TSysAppException::GetInstance().SetMessageBox(nullptr); }
    } reset;
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    ClickTab(*f, TFrameMessageCenter::tbAbsentCustomer);
    auto* a = qobject_cast<TFrameMessageCenterAccReqAbsence*>(f->frmAccReqAbsence);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(box->Shown.isEmpty()) << "the first load, 15 to 15 days";
    a->nbAbsenceDaysFrom->setValue(20);
    a->nbAbsenceDaysTo->setValue(10);
    a->btnFilter->click();
    a->mtvFilter->btnResults()->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    ASSERT_EQ(box->Shown.size(), 1);
    EXPECT_TRUE(box->Shown.first().endsWith(QStringLiteral("O número de dias inicial é superior ao final."))) << box->Shown.first().toStdString();
    EXPECT_EQ(a->lblCount->text(), QString::fromUtf8("0 AUSÊNCIAS"));
    // Back in range: the list again, nothing more in the box.
    a->nbAbsenceDaysFrom->setValue(0);
    a->btnFilter->click();
    a->mtvFilter->btnResults()->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(box->Shown.size(), 1);
}

// The absents' pickers take only the pick of the one that is searching:
// a club record or "Todos", a status item, and the tag mode's item
// (0 includes the tags, any other excludes them).
TEST_F(MessageCenter, TheAbsentsPickersBindWhatTheSearchingOneIsHanded) {
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    ClickTab(*f, TFrameMessageCenter::tbAbsentCustomer);
    auto* a = qobject_cast<TFrameMessageCenterAccReqAbsence*>(f->frmAccReqAbsence);
    ASSERT_NE(a, nullptr);
    TViewModelAccReqAbsence* vm = a->ViewModel();
    const int club = vm->GetClubeFilterEnumBinding();
    const QString clubText = a->ffrmSmallSearchClub->btnObjctId->text();
    EXPECT_EQ(clubText, vm->BindingText(TViewModelAccReqAbsence::Club));

    // Nobody searching: a pick changes nothing.
    TEnumForBinding stray(3, QStringLiteral("Suspenso"));
    TSearchedObject strayPick{nullptr, &stray};
    a->SearchObject(strayPick);
    EXPECT_EQ(vm->GetClubeFilterEnumBinding(), club);
    EXPECT_EQ(vm->GetMemberStatusEnumBinding(), 1);

    TClub norte;
    norte.SetId(77);
    norte.SetName(QStringLiteral("Clube Norte"));
    TEnumForBinding all(DashboardList::kAll, QStringLiteral("Todos"));
    TEnumForBinding suspended(3, QStringLiteral("Suspenso"));
    TEnumForBinding exclude(5, QStringLiteral("Excluir"));
    TEnumForBinding include(0, QStringLiteral("Incluir"));
    struct TCase {
        TFrameSearchWithButtonAndPopup* Picker;
        TSearchedObject Pick;
        QString Binding;
        int Id;
        QString Text;  // empty: the translator's text
    };
    const TCase cases[] = {
        {a->ffrmSmallSearchClub, {&norte, nullptr}, TViewModelAccReqAbsence::Club, 77, QStringLiteral("Clube Norte")},
        {a->ffrmSmallSearchClub, {nullptr, &all}, TViewModelAccReqAbsence::Club, DashboardList::kAll, QStringLiteral("Todos")},
        {a->ffrmSmallSearchMemberStatus, {nullptr, &suspended}, TViewModelAccReqAbsence::MemberStatus, 3, QStringLiteral("Suspenso")},
        {a->ffrmSmallSearchTags, {nullptr, &exclude}, TViewModelAccReqAbsence::Tags, int(TTags::tagsExclude), QString()},
        {a->ffrmSmallSearchTags, {nullptr, &include}, TViewModelAccReqAbsence::Tags, int(TTags::tagsInclude), QString()},
    };
    for (const TCase& c : cases) {
        c.Picker->btnObjctId->click();
        ASSERT_TRUE(c.Picker->IsSearching()) << c.Binding.toStdString();
        TSearchedObject pick = c.Pick;
        a->SearchObject(pick);
        EXPECT_FALSE(c.Picker->IsSearching()) << c.Binding.toStdString();
        EXPECT_EQ(vm->BindingId(c.Binding), c.Id) << c.Binding.toStdString();
        const QString text = c.Text.isEmpty() ? TEnumTranslator::Translate(TTags(c.Id)) : c.Text;
        EXPECT_EQ(vm->BindingText(c.Binding), text) << c.Binding.toStdString();
        EXPECT_EQ(c.Picker->btnObjctId->text(), text) << c.Binding.toStdString();
    }
    EXPECT_FALSE(vm->GetTagsEnumBindingBoolean());
    // The status keeps its enumeration; the other pickers kept their picks.
    ASSERT_NE(vm->Binding(TViewModelAccReqAbsence::MemberStatus), nullptr);
    EXPECT_EQ(vm->Binding(TViewModelAccReqAbsence::MemberStatus)->EnumName(), QStringLiteral("TMemberStatus"));
    EXPECT_EQ(vm->GetClubeFilterEnumBinding(), DashboardList::kAll);
    EXPECT_EQ(vm->GetMemberStatusEnumBinding(), 3);

    // A load with the picks ends with the list usable.
    a->btnFilter->click();
    a->mtvFilter->btnResults()->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_TRUE(a->rcList->isEnabled());
}

// The members', prospects' and birthdays' pickers: a pick goes only to the
// picker that is searching, each kind of pick lands where its list reads it
// (the staff member with their kind, the status switching the reason area,
// a reason record in the reason shown), and the next load sends it.
TEST_F(MessageCenter, TheContactListsPickersBindWhatTheSearchingOneIsHanded) {
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    TFrameMessageCenterMembers* m = f->frmClients;
    ASSERT_NE(m, nullptr);
    TMembersVM* mvm = m->ViewModel();
    const auto pick = [](iSearchObject& aList, TFrameSearchWithButtonAndPopup* aPicker, TDBObject* aObject, TEnumForBinding* aEntry) {
        if (aPicker) {
            aPicker->btnObjctId->click();
            EXPECT_TRUE(aPicker->IsSearching()) << aPicker->objectName().toStdString();
        }
        TSearchedObject picked{aObject, aEntry};
        aList.SearchObject(picked);
        if (aPicker) {
            EXPECT_FALSE(aPicker->IsSearching()) << aPicker->objectName().toStdString();
        }
    };

    // Nobody searching: a stray pick changes nothing.
    TEnumForBinding suspended(sfSuspended, QStringLiteral("Suspensos"));
    pick(*m, nullptr, nullptr, &suspended);
    EXPECT_EQ(mvm->GetMemberStatusIdEnumBinding(), sfActive);
    EXPECT_EQ(mvm->GetEntityViewFilterId(), kAll);

    TEntityView bruno;
    bruno.SetId(41);
    bruno.SetName(QStringLiteral("Bruno"));
    bruno.SetEntityTypeId(int(TEntityType::etTrainer));
    pick(*m, m->ffrmSmallSearchStaff, &bruno, nullptr);
    EXPECT_EQ(m->ffrmSmallSearchStaff->btnObjctId->text(), QStringLiteral("(P) Bruno"));
    EXPECT_EQ(mvm->GetEntityViewFilterEntityTypeId(), int(TEntityType::etTrainer));

    pick(*m, m->ffrmSmallSearchStatus, nullptr, &suspended);
    EXPECT_EQ(m->ffrmSmallSearchStatus->btnObjctId->text(), QStringLiteral("Suspensos"));
    EXPECT_EQ(m->lblReason->text(), QStringLiteral("Motivo de Suspensão"));
    EXPECT_EQ(m->tcReason->currentWidget(), static_cast<QWidget*>(m->ffrmSmallSearchStandByReason));

    TStatusR injury;
    injury.SetId(12);
    injury.SetTitle(QStringLiteral("Lesão"));
    pick(*m, m->ffrmSmallSearchStandByReason, &injury, nullptr);
    EXPECT_EQ(m->ffrmSmallSearchStandByReason->btnObjctId->text(), QStringLiteral("Lesão"));
    EXPECT_EQ(mvm->ReasonItem(TReasonKind::LeadingSource).Id(), kAll);

    TEnumForBinding exclude(1, QStringLiteral("Excluir"));
    pick(*m, m->ffrmSmallSearchTags, nullptr, &exclude);
    EXPECT_EQ(m->ffrmSmallSearchTags->btnObjctId->text(), QStringLiteral("Excluir"));

    const TMessageCenterMembersQuery q = m->CurrentQuery();
    EXPECT_EQ(q.TrainerId, 41);
    EXPECT_EQ(q.SalemanId, kAll);
    EXPECT_EQ(std::pair(q.MemberStatusId, q.MembersStatusFilterId), StatusPair(sfSuspended));
    EXPECT_EQ(q.StatusRId, 12);
    EXPECT_TRUE(q.TagExclude);
    // A status picked again puts the reason shown back at "Todos".
    TEnumForBinding active(sfActive, QStringLiteral("Ativos"));
    pick(*m, m->ffrmSmallSearchStatus, nullptr, &active);
    EXPECT_EQ(m->ffrmSmallSearchLeadingSource->btnObjctId->text(), QStringLiteral("Todos"));
    EXPECT_EQ(m->CurrentQuery().StatusRId, kAll);

    ClickTab(*f, TFrameMessageCenter::tbProspec);
    TFrameMessageCenterProspec* p = f->frmProspec;
    ASSERT_NE(p, nullptr);
    TSaleManView ana;
    ana.SetId(52);
    ana.SetName(QStringLiteral("Ana"));
    TEnumForBinding stage(3, QStringLiteral("Proposta"));
    TStatusR price;
    price.SetId(9);
    price.SetTitle(QStringLiteral("Preço"));
    pick(*p, p->ffrmSmallSearchSaleman, &ana, nullptr);
    pick(*p, p->ffrmSmallSearchStage, nullptr, &stage);
    pick(*p, p->ffrmSmallSearchStatusR, &price, nullptr);
    EXPECT_EQ(p->ffrmSmallSearchSaleman->btnObjctId->text(), QStringLiteral("Ana"));
    EXPECT_EQ(p->ffrmSmallSearchStage->btnObjctId->text(), QStringLiteral("Proposta"));
    EXPECT_EQ(p->ffrmSmallSearchStatusR->btnObjctId->text(), QStringLiteral("Preço"));
    const TProspecSearchArgs a = p->CurrentArgs();
    EXPECT_EQ(a.SalemanId, 52);
    EXPECT_EQ(a.StageId, 3);
    EXPECT_EQ(a.StatusRIdS, 9);
    // The reason goes back to "Todos" with another status's caption.
    p->rbLost->setChecked(true);
    EXPECT_EQ(p->ffrmSmallSearchStatusR->btnObjctId->text(), QStringLiteral("Todos"));

    ClickTab(*f, TFrameMessageCenter::tbBirthday);
    TFrameMessageCenterBirthdayMember* b = f->frmBithdayMember;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ffrmSmallSearchStatus->btnObjctId->text(), b->ViewModel()->GetMemberStatusEnumBindingName());
    TEnumForBinding cancelled(4, QStringLiteral("Cancelado"));
    pick(*b, nullptr, nullptr, &cancelled);
    EXPECT_EQ(b->ViewModel()->GetMemberStatusEnumBinding(), 1);
    TClub club;
    club.SetId(77);
    club.SetName(QStringLiteral("Clube Norte"));
    // A record is no status: the search stays open.
    b->ffrmSmallSearchStatus->btnObjctId->click();
    TSearchedObject stray{&club, nullptr};
    b->SearchObject(stray);
    EXPECT_TRUE(b->ffrmSmallSearchStatus->IsSearching());
    EXPECT_EQ(b->ViewModel()->GetMemberStatusEnumBinding(), 1);
    TSearchedObject status{nullptr, &cancelled};
    b->SearchObject(status);
    EXPECT_FALSE(b->ffrmSmallSearchStatus->IsSearching());
    EXPECT_EQ(b->ViewModel()->GetMemberStatusEnumBinding(), 4);
    EXPECT_EQ(b->ffrmSmallSearchStatus->btnObjctId->text(), QStringLiteral("Cancelado"));
    b->btnFilter->click();
    b->mtvFilter->btnResults()->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_TRUE(b->rcList->isEnabled());
}

TEST_F(MessageCenter, PageTwoOfTheLostProspectsToWhatsApp) {
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    ClickTab(*f, TFrameMessageCenter::tbProspec);
    TFrameMessageCenterProspec* p = f->frmProspec;
    const qint64 loss = Scalar(QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"Title\" = ?"), {QStringLiteral("Motivos financeiros")}).toLongLong();
    p->rbLost->click();
    EXPECT_EQ(p->lblReason->text(), QStringLiteral("Motivo de cancelamento"));
    EXPECT_FALSE(p->lytStage->isEnabled());
    p->ViewModel()->SetStatusR(int(loss), QStringLiteral("Motivos financeiros"));
    p->mtvFilter->btnResults()->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    const int total = p->ViewModel()->ListTotal();
    ASSERT_GT(total, 50) << "more than a page of lost prospects";
    EXPECT_EQ(p->frmPageNavigation->PageTotal(), (total + 49) / 50);
    EXPECT_EQ(p->grdData->GridModel()->Field(p->grdData->GridModel()->FieldIndex(QStringLiteral("StatusRIdTitle"))).Label,
              QStringLiteral("M. Cancelamento"));
    p->frmPageNavigation->SetPage(2);
    p->LoadData();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(p->ViewModel()->RowCount(), total - 50);
    for (int r = 0; r < p->ViewModel()->RowCount(); ++r) {
        EXPECT_EQ(p->ViewModel()->Row(r)->FProspectStatusId, 2);
        EXPECT_EQ(p->ViewModel()->Row(r)->FStatusRIdTitle, QStringLiteral("Motivos financeiros"));
    }
    p->grdData->Header()->ToggleAll(0);
    TSysVarSettingsVantor::GetInstance().SetEnableBrevo(true);
    p->btnSelected->click();
    p->lbiWhatsAppMarketing->click();
    ASSERT_TRUE(p->lytSendMailing->isVisible());
    TFrameSendMailingV2* panel = Panel(*p);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MailingType(), int(smtWhatsApp));
    EXPECT_EQ(panel->ViewModel()->GetCountAllValid() + panel->ViewModel()->GetCountInvalidMembers(), total - 50);
}

// The prospects scrolled sideways to their stage: the tick and the "ID"
// stay at the left, and a user still ticks a row and opens it from there.
TEST_F(MessageCenter, TheProspectsTickAndIdStayInSightSideways) {
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    ClickTab(*f, TFrameMessageCenter::tbProspec);
    TFrameMessageCenterProspec* p = f->frmProspec;
    ASSERT_NE(p, nullptr);
    ASSERT_GT(p->ViewModel()->RowCount(), 0);
    TDataGrid* grid = p->grdData;
    EXPECT_EQ(grid->FrozenColumns(), 2);
    // The columns fit a wide workspace; in a narrow window they scroll.
    f->resize(640, f->height());
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QScrollBar* sideways = grid->horizontalScrollBar();
    ASSERT_GT(sideways->maximum(), 0) << "the prospects' columns are wider than the window";
    sideways->setValue(sideways->maximum());
    QApplication::processEvents();
    // Compared with where it was, not with the maximum: the range widens by
    // the vertical bar when the list grows past the grid's height.
    const int scrolled = sideways->value();
    const QRect tick = grid->visualRect(grid->IndexOfSourceRow(0, 0));
    const QRect id = grid->visualRect(grid->IndexOfSourceRow(0, 1));
    EXPECT_EQ(tick.left(), 0);
    EXPECT_EQ(id.left(), tick.width());
    EXPECT_LT(grid->visualRect(grid->IndexOfSourceRow(0, 2)).left(), id.right()) << "the name scrolled under them";
    const auto clickAt = [](QWidget* aWidget, QPoint aAt) {
        QMouseEvent press(QEvent::MouseButtonPress, aAt, aWidget->mapToGlobal(aAt), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, aAt, aWidget->mapToGlobal(aAt), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(aWidget, &press);
        QApplication::sendEvent(aWidget, &release);
    };
    clickAt(grid->viewport(), tick.center());
    EXPECT_EQ(grid->GridModel()->CheckedCount(0), 1);
    EXPECT_EQ(sideways->value(), scrolled);
    clickAt(grid->viewport(), QPoint(id.left() + 12, id.center().y()));
    EXPECT_EQ(FOpenedClass, QStringLiteral("TProspecView"));
    EXPECT_EQ(FOpenedId, p->ViewModel()->Row(0)->FId);
    EXPECT_EQ(sideways->value(), scrolled) << "the link on the frozen \"ID\" keeps the grid where it is";
}

TEST_F(MessageCenter, BirthdaysAcrossNewYearGetAnAppNotification) {
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    ClickTab(*f, TFrameMessageCenter::tbBirthday);
    TFrameMessageCenterBirthdayMember* b = f->frmBithdayMember;
    const int year = QDate::currentDate().year();
    b->deStartDate->setDate(QDate(year, 12, 20));
    b->deEndDate->setDate(QDate(year + 1, 1, 10));
    b->ViewModel()->SetClubFilterEnumBinding(-9999999, QStringLiteral("Todos"));
    b->mtvFilter->btnResults()->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    const int rows = b->ViewModel()->CountNumberBirhtdayMembers();
    ASSERT_GE(rows, 1) << "the demo has a birthday on 1 January";
    bool newYear = false;
    for (int r = 0; r < rows; ++r) {
        const QDate d = QDate::fromString(b->ViewModel()->Row(r)->MemberBirthday(), QStringLiteral("dd-MM-yyyy"));
        ASSERT_TRUE(d.isValid()) << b->ViewModel()->Row(r)->MemberBirthday().toStdString();
        EXPECT_TRUE((d.month() == 12 && d.day() >= 20) || (d.month() == 1 && d.day() <= 10)) << d.toString().toStdString();
        newYear = newYear || (d.month() == 1 && d.day() == 1);
    }
    EXPECT_TRUE(newYear);
    EXPECT_EQ(b->lblCount->text(), MessageCenterBirthday::CountText(rows));
    b->grdData->Header()->ToggleAll(0);
    b->btnSelected->click();
    b->lbiSendPush->click();
    TFrameSendMailingV2* panel = Panel(*b);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MailingType(), int(smtAppNotification));
    EXPECT_EQ(panel->ViewModel()->GetCountAllValid() + panel->ViewModel()->GetCountInvalidMembers(), rows);

    // A period of a year or more is refused before any call; the rows stay.
    b->deEndDate->setDate(QDate(year + 1, 12, 21));
    b->mtvFilter->btnResults()->click();
    EXPECT_EQ(FrameworkTest::PopupText(*b, TfrFrame::TBasePopup::Info), MessageCenterBirthday::TooLong);
    EXPECT_EQ(b->ViewModel()->CountNumberBirhtdayMembers(), rows);
}

TEST_F(MessageCenter, EachTabExportsWithoutTicksOrMarkupAndItsLinksOpenRecords) {
    TFrameMessageCenter* f = Open();
    ASSERT_TRUE(f);
    ClickTab(*f, TFrameMessageCenter::tbProspec);
    ClickTab(*f, TFrameMessageCenter::tbBirthday);
    TFrameMessageCenterBirthdayMember* b = f->frmBithdayMember;
    b->deEndDate->setDate(QDate::currentDate().addDays(360));
    b->mtvFilter->btnResults()->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    QTemporaryDir dir;
    const std::pair<int, TFrameContactList*> tabs[] = {
        {TFrameMessageCenter::tbClients, f->frmClients}, {TFrameMessageCenter::tbProspec, f->frmProspec}, {TFrameMessageCenter::tbBirthday, b}};
    for (const auto& [tab, l] : tabs) {
        SCOPED_TRACE(l->Look().ExportTitle.toStdString());
        ClickTab(*f, tab);
        ASSERT_TRUE(l->grdData->HasDataRows());
        for (const char* ext : {"xlsx", "csv"}) {
            const QString out = dir.filePath(l->objectName() + QLatin1Char('.') + QLatin1String(ext));
            TGridExport::SetSaveDialog([out](QWidget*, const QString&, const QString&) { return out; });
            l->btnExport->click();
            TGridExport::SetSaveDialog({});
            ASSERT_TRUE(QFile::exists(out)) << ext;
            EXPECT_GT(QFileInfo(out).size(), 0);
            if (QLatin1String(ext) == QLatin1String("csv")) {
                QFile csv(out);
                ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(csv.readAll());
                EXPECT_FALSE(text.contains(QLatin1Char('<'))) << "no markup";
                const QString first = text.section(QLatin1Char('\n'), 0, 0);
                EXPECT_FALSE(first.startsWith(QStringLiteral("\" \""))) << "no tick column";
            }
        }
    }
    // The code links open the member (or the prospect) by the row's id.
    TFrameMessageCenterMembers* m = f->frmClients;
    ClickTab(*f, TFrameMessageCenter::tbClients);
    m->grdData->ClickLink(0, QStringLiteral("CustomCod"));
    EXPECT_EQ(FOpenedClass, QStringLiteral("TMemberView"));
    EXPECT_EQ(FOpenedId, m->ViewModel()->Row(0)->MemberId());
    ClickTab(*f, TFrameMessageCenter::tbProspec);
    f->frmProspec->grdData->ClickLink(0, QStringLiteral("IdLink"));
    EXPECT_EQ(FOpenedClass, QStringLiteral("TProspecView"));
    EXPECT_EQ(FOpenedId, f->frmProspec->ViewModel()->Row(0)->FId);
    ClickTab(*f, TFrameMessageCenter::tbBirthday);
    b->grdData->ClickLink(0, QStringLiteral("CustomCodLink"));
    EXPECT_EQ(FOpenedId, b->ViewModel()->Row(0)->MemberId());
    // An anchor that is not a number opens nothing (the red "Não" of a member without consent).
    ClickTab(*f, TFrameMessageCenter::tbClients);
    int refused = -1;
    for (int r = 0; r < m->ViewModel()->RowCount() && refused < 0; ++r)
        if (m->ViewModel()->Row(r)->MarketingPromotionsAuth() != 1) refused = r;
    ASSERT_GE(refused, 0) << "the demo has members without consent";
    FOpenedId = 0;
    FOpenedClass.clear();
    m->grdData->ClickLink(refused, QStringLiteral("MarketingPromotionsAuthDesc"));
    EXPECT_EQ(FOpenedClass, QString());
}

}  // namespace
