/*
 * Builds the PT session list with its actions, and the period, member and trainer filters that
 * other lists derived from TDashboardPTSessionsListFrame share. A filter record is applied once by
 * BeforeLoad, goes through the view model's bindings into Query, and AfterLoad refreshes the marks
 * and the count. An action on ticked sessions passes Refused first and then RunAction, which runs
 * the server call as a named task and ends in AfterChange. The session's own panel shares
 * RunAction but checks the permission through MayWrite. Build must run before Start, since the
 * hooks use its widgets.
 */
#include "Frame.DashboardCenter.PTSessions.DetailsV2.h"

#include "Frame.DateBox.h"

#include "DB.Client.SessioX.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Dashboard.PTSessions.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Frame.DashboardCenter.PTSessions.h"
#include "Frame.MemberSearch.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.Response.Test.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Frame.ContactList.h"
#include "Frame.SessioXCRUDV2.h"
#include "Agenda.Overlay.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using TPTDetailVM = TViewModelDashboardCenterPTSessionsDetailsV2;

namespace {

// Both constructors pass this look to the base, so the embedded list and the dashboard's list have
// the same columns behaviour and grouping texts.
TDashboardListLook PTDetailLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Sessões PT");
    l.ExportTitle = QStringLiteral("Sessões PT");
    l.StretchField = QStringLiteral("MemberName");
    l.FrozenColumns = 2;
    l.Selection = true;
    l.ErrorsAsInfo = true;
    l.SelectAllWhenGrouped = true;
    // Every group starts closed; the node beside the header's box opens or closes them all.
    l.GroupsOpen = false;
    l.HeaderNode = true;
    TGridGroupOptions g;
    g.CountFormat = QStringLiteral("Nr. Registos: %g");
    g.SumFormat = QStringLiteral("%n");
    l.Grouping = g;
    return l;
}

// Makes one end of the period. The box is owned by aParent through Qt's parent link, and it holds
// a day without a time.
QDateEdit* PTDetailDate(QWidget* aParent, const char* aName) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// The choice of the trainer-to-assign picker, handed to the list.
class TPTDetailTrainerPick : public iSearchObject {
public:
    // Passes a picked object on to a function, so one small class serves both the filter's trainer
    // and the trainer to assign.
    explicit TPTDetailTrainerPick(std::function<void(TSearchedObject&)> aSearch) : FSearch(std::move(aSearch)) {}
    void SearchObject(TSearchedObject& aObject) override {
        if (FSearch) FSearch(aObject);
    }
    // Cancelling leaves the binding and the button text as they were.
    void CancelSearchObject() override {}

private:
    std::function<void(TSearchedObject&)> FSearch;
};

// A list of session keys as the list calls take it, with what holds its items.
struct TPTDetailIds {
    // List points to the ids that Holders owns, so the struct has to live until the server call
    // returns. Ids 7 and 9 give two holders and two list entries, in that order; duplicates are
    // kept.
    TDBList<TId> List;
    std::vector<std::unique_ptr<TId>> Holders;
    explicit TPTDetailIds(const QList<qint64>& aIds) {
        for (qint64 id : aIds) {
            Holders.push_back(std::make_unique<TId>());
            Holders.back()->SetId(id);
            // The pointer stays valid when the vector grows: only the unique_ptr moves, not the
            // TId it owns.
            List.Add(Holders.back().get());
        }
    }
};

// Turns a server answer into success and text. A null answer counts as failure with an empty text,
// for which RunAction shows its general message.
std::pair<bool, QString> PTDetailOutcome(const std::unique_ptr<TSysResponseTest>& r) {
    return std::make_pair(r && r->Success(), r ? r->MessageX() : QString());
}

std::function<void(TFrameSmallSearchForPopup&, int)> PTDetailByDescription(qint64 aSearchParam) {
    return [aSearchParam](TFrameSmallSearchForPopup& aList, int aCurrent) {
        aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, aSearchParam);
    };
}

}  // namespace

// Opens the list at once with the caller's record and view. FVM is the model just given to the
// base, seen under its real type; Build comes before Start because the load hooks read the dates,
// pickers and labels made there.
TFrameDashboardCenterPTSessionsDetailsV2::TFrameDashboardCenterPTSessionsDetailsV2(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams,
                                                                                   int aView, TFrameSetTitle aFrameSetTitle, TFrameShortcut aFrameShortcut,
                                                                                   std::function<void(int)> aFrameShortcutCredits)
    : TDashboardPTSessionsListFrame(aOwner, new TPTDetailVM, PTDetailLook(), std::move(aFrameShortcut), std::move(aFrameShortcutCredits)),
      FVM(static_cast<TPTDetailVM*>(ListViewModel())), FFrameFilterParamsGlobal(aFrameFilterParams), FFrameSetTitle(std::move(aFrameSetTitle)),
      FView(aView) {
    Build();
    Start();
}

// Builds the list without loading it. The first RefreshFrame brings the record and starts it;
// until then there is no title callback and no shortcut.
TFrameDashboardCenterPTSessionsDetailsV2::TFrameDashboardCenterPTSessionsDetailsV2(QWidget* aOwner, TEmbedded)
    : TDashboardPTSessionsListFrame(aOwner, new TPTDetailVM, PTDetailLook(), {}, {}), FVM(static_cast<TPTDetailVM*>(ListViewModel())) {
    Build();
}

void TFrameDashboardCenterPTSessionsDetailsV2::Build() {
    setObjectName(QStringLiteral("TFrameDashboardCenterPTSessionsDetailsV2"));
    using TVM = TPTDetailVM;
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClubEnumBinding"), TVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              PTDetailByDescription(TSysVarSettingsVantor::GetInstance().CompanyId()));
    AddFilterLabel(QStringLiteral("Período"));
    AddPicker(QStringLiteral("FfrmSmallSearchPeriod"), TVM::Period, QStringLiteral("TSessioXDateFilter"), QStringLiteral("Description"), false,
              PTDetailByDescription(-9999997));
    AddPeriod();
    // The labels of this row and the two below are kept where a later step needs to reach them:
    // ShowView hides the state and adhesion labels together with their pickers.
    FTrainerRow = AddFilterLabel(QStringLiteral("Professor"));
    AddTrainerFilter(TVM::Trainer);
    FStateRow = AddFilterLabel(QStringLiteral("Sessões"));
    AddPicker(QStringLiteral("FfrmSmallSearchSessioXStateFilterEnumBinding"), TVM::State, QStringLiteral("TSessioXStateFilter"),
              QStringLiteral("Description"), false, PTDetailByDescription(-9999997));
    FAdhesionsRow = AddFilterLabel(QStringLiteral("Adesões"));
    AddPicker(QStringLiteral("FfrmSmallSearchSessioXAdhesionsEnumBinding"), TVM::Adhesions, QStringLiteral("TSessioXAdhesionsFilter"),
              QStringLiteral("Description"), false, PTDetailByDescription(-9999997));
    AddMemberFilter();
    AddFilterLabel(QStringLiteral("Agrupamento de dados por"));
    AddPicker(QStringLiteral("FfrmSmallSearchGroupBy"), TVM::GroupBy, QStringLiteral("TSessioXGroupColumns"), QStringLiteral("Description"), false,
              PTDetailByDescription(-9999997));
    Filters()->addStretch();

    // The session items above the send items of the ticked count's menu;
    // the first three open their submenu ("Adicionar", "Remover") at their left.
    btnActions = btnSelected;
    lbiSchedule = InsertMenuItem(0, QStringLiteral("Agendamento"), "lbiSchedule");
    lbiConfirmation = InsertMenuItem(1, QStringLiteral("Confirmação"), "lbiConfirmation");
    lbiCancellation = InsertMenuItem(2, QStringLiteral("Cancelamento"), "lbiCancellation");
    lbiChangeTrainer = InsertMenuItem(3, QStringLiteral("Alterar professor"), "lbiChangeTrainer");
    // A child of the frame and not of the send menu, so that OpenSubMenu can place it to the left
    // of that menu without it being clipped.
    pppSubMenu = new QFrame(this);
    pppSubMenu->setObjectName(QStringLiteral("pppSubMenu"));
    pppSubMenu->setFrameShape(QFrame::StyledPanel);
    pppSubMenu->setAutoFillBackground(true);
    auto* sub = new QVBoxLayout(pppSubMenu);
    sub->setContentsMargins(4, 4, 4, 4);
    lbiAdd = MenuItem(QStringLiteral("Adicionar"), pppSubMenu, "lbiAdd");
    lbiRemove = MenuItem(QStringLiteral("Remover"), pppSubMenu, "lbiRemove");
    sub->addWidget(lbiAdd);
    sub->addWidget(lbiRemove);
    pppSubMenu->hide();
    for (QPushButton* b : {lbiSchedule, lbiConfirmation, lbiCancellation, lbiChangeTrainer, lbiSendSms, lbiSendPush, lbiEmailMarketing})
        b->installEventFilter(this);
    // The menu itself is watched too, so that eventFilter can close the submenu when the menu
    // hides.
    pppSendMenu->installEventFilter(this);
    // A click opens the entry's submenu too: a hover is not all there is (a
    // touch screen, a click before the pointer rests).
    const std::pair<QPushButton*, TPTDetailVM::TMenuItem> bound[] = {{lbiSchedule, TPTDetailVM::TMenuItem::Schedule},
                                                                     {lbiConfirmation, TPTDetailVM::TMenuItem::Confirm},
                                                                     {lbiCancellation, TPTDetailVM::TMenuItem::Cancel}};
    // The entry is copied into the lambda under its own name, because C++17 cannot capture a
    // structured binding directly.
    for (const auto& [item, entry] : bound)
        connect(item, &QPushButton::clicked, this, [this, entry = entry] { OpenSubMenu(entry); });
    connect(lbiChangeTrainer, &QPushButton::clicked, this, [this] {
        CloseMenus();
        ChangeTrainerSelected();
    });
    // Both submenu buttons serve all three entries; which one they act on is the FBound that
    // OpenSubMenu stored last.
    connect(lbiAdd, &QPushButton::clicked, this, [this] { SubMenuClick(TPTDetailVM::TSubItem::Add); });
    connect(lbiRemove, &QPushButton::clicked, this, [this] { SubMenuClick(TPTDetailVM::TSubItem::Remove); });

    // "Alterar Professor": the trainer to give the ticked sessions, "Guardar".
    gplChangeTrainer = MakeLayer(QStringLiteral("gplChangeTrainer"), QStringLiteral("Alterar Professor"));
    // Made before the list below, which takes its pointer. A pick sets the binding that
    // SaveTrainer reads later; nothing is sent to the server yet.
    FTrainerPick = std::make_unique<TPTDetailTrainerPick>([this](TSearchedObject& aObject) {
        // A null object or one of another type fails the cast and changes nothing, yet the search
        // still ends below.
        if (const auto* t = dynamic_cast<const TEntityView*>(aObject.Object)) {
            FVM->SetBinding(TPTDetailVM::TrainerCRUD, int(t->Id()), t->Name());
            FTrainerCRUD->btnObjctId->setText(t->Name());
            // An entry without a positive key cannot be saved; SaveTrainer checks the same again.
            btnSaveTrainer->setEnabled(t->Id() > 0);
        }
        FTrainerCRUD->EndSearch();
    });
    FTrainerCRUD = new TFrameSearchWithButtonAndPopup(gplChangeTrainer, QStringLiteral("MyLightGrayButton"), 200, false);
    FTrainerCRUD->setObjectName(QStringLiteral("FfrmSmallSearchTrainerCRUDEnumBinding"));
    auto* trainers = new TFrameSmallSearchForPopup(FTrainerCRUD, FTrainerPick.get(), QStringLiteral("Name"), false, QString());
    trainers->setObjectName(QStringLiteral("FfrmSmallSearchTrainerCRUDEnumBindingOS"));
    trainers->SetClassName(QStringLiteral("TTrainerView"));
    FTrainerCRUD->ffrmObjectSearch = trainers;
    FTrainerCRUD->Init();
    FTrainerCRUD->btnObjctId->setText(QStringLiteral("Selecione um professor"));
    // The list is read again on each click, with the trainer bound at that moment as the current
    // one.
    connect(FTrainerCRUD->btnObjctId, &QAbstractButton::clicked, this, [this, trainers] {
        FTrainerCRUD->StartSearch();
        trainers->RefreshFrame(TSmallSearchType::ByDescription, true, FVM->BindingId(TPTDetailVM::TrainerCRUD), -9999997);
    });
    btnSaveTrainer = new QPushButton(QStringLiteral("Guardar"), gplChangeTrainer);
    btnSaveTrainer->setObjectName(QStringLiteral("btnSaveTrainer"));
    btnSaveTrainer->setEnabled(false);
    connect(btnSaveTrainer, &QPushButton::clicked, this, &TFrameDashboardCenterPTSessionsDetailsV2::SaveTrainer);
    gplChangeTrainer->layout()->addWidget(FTrainerCRUD);
    gplChangeTrainer->layout()->addWidget(btnSaveTrainer);
    // The stretch takes the spare height, which keeps the picker and the button at the top of the
    // layer.
    if (auto* box = qobject_cast<QBoxLayout*>(gplChangeTrainer->layout())) box->addStretch();

    // The session's own panel (the "SPT" link): its menu acts on that one session.
    gplSession = MakeLayer(QStringLiteral("gplSessionDetail"), QStringLiteral("Sessão PT"));
    ffrmSessioXCRUDV2 = new TFrameSessioXCRUDV2(gplSession);
    ffrmSessioXCRUDV2->setObjectName(QStringLiteral("ffrmSessioXCRUDV2"));
    gplSession->layout()->addWidget(ffrmSessioXCRUDV2);
    // Builds a panel action from a task name and a client method that takes one session key. Each
    // run checks the permission, then wraps the key in a list because RunAction works on lists;
    // value(0) takes it out again. For session 15 the list is {15} and the client is called with
    // 15.
    auto one = [this](const char* aName, TOneCall aCall) {
        return [this, aName, aCall](qint64 aId) {
            if (!MayWrite()) return;
            RunAction(QString::fromLatin1(aName), {aId}, [aCall](const QList<qint64>& aIds) {
                TDBClientSessioX client;
                return PTDetailOutcome((client.*aCall)(qint32(aIds.value(0))));
            });
        };
    };
    TSessioXActions actions;
    actions.RemoveSchedule = one("panelRemoveScheduled", &TDBClientSessioX::RemoveScheduled);
    actions.CancelSession = one("panelCancel", &TDBClientSessioX::Cancel);
    actions.ConfirmSession = one("panelConfirm", &TDBClientSessioX::Confirm);
    actions.RemoveConfirmed = one("panelRemoveConfirmed", &TDBClientSessioX::RemoveConfirmed);
    actions.RemoveCanceled = one("panelRemoveCanceled", &TDBClientSessioX::RemoveCanceled);
    // Opens the agenda from the panel. A null session is ignored, and a session without a trainer
    // gets a message, since the agenda shown is the trainer's.
    actions.ScheduleSession = [this](TSessioX* aSession) {
        if (!aSession) return;
        // The key alone: reading the link would drop its descriptor.
        if (aSession->GetEntityIdOwKey().toLongLong() <= 0) {
            ShowBaseInfoMessage(TPTDetailVM::NoTrainerToSchedule);
            return;
        }
        // OpenAgenda needs the list's row and not the panel's session, so the loaded rows are
        // searched for the same key.
        for (int r = 0; r < FVM->RowCount(); ++r)
            if (FVM->Row(r)->Id == aSession->Id()) OpenAgenda(*FVM->Row(r));
    };
    // The key is asked of the panel when the action runs, so it is the session shown then and not
    // the one at build time.
    actions.ChangeTrainer = [this] {
        if (MayWrite()) OpenTrainerLayer({ffrmSessioXCRUDV2->SessioXID()});
    };
    // Captures the chosen date by value, because the call runs later inside the task.
    actions.ChangeDoneDate = [this](qint64 aId, TDateTime aDate) {
        if (!MayWrite()) return;
        RunAction(QStringLiteral("panelConfirmByDate"), {aId}, [aDate](const QList<qint64>& aIds) {
            return PTDetailOutcome(TDBClientSessioX().ConfirmByDate(qint32(aIds.value(0)), aDate));
        });
    };
    ffrmSessioXCRUDV2->InitFrame(std::move(actions));

    // "Agendar Sessão": the agenda over the list, when the classes area installed it.
    gplAgenda = MakeLayer(QStringLiteral("gplAgenda"), AgendaOverlay::OverlayTitle);
    TAgendaOverlayHost agendaHost;
    // A booking made in the agenda ends like any other action: the layer closes and the lists are
    // read again.
    agendaHost.Saved = [this] {
        gplAgenda->hide();
        AfterChange();
    };
    // May be null, when no agenda is installed. The layer then stays empty and OpenAgenda shows a
    // message instead of opening it.
    FAgenda = AgendaOverlay::Make(gplAgenda, std::move(agendaHost));
    if (FAgenda) gplAgenda->layout()->addWidget(FAgenda->AgendaWidget());
    // SubMenuClick decides from FMarks and not from the grid, so the marks have to follow each
    // change of the ticks.
    connect(grdData, &TDataGrid::CheckChanged, this, &TFrameDashboardCenterPTSessionsDetailsV2::UpdateMarks);

    // The starting text stands only until AfterLoad writes the real count.
    lblCount = new QLabel(QStringLiteral("0 Sessões (12.5h)"), this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    layout()->addWidget(lblCount);
}

// ---------------------------------------------------------------- what both lists share

void TDashboardPTSessionsListFrame::AddPeriod() {
    // Begin, End and ApplyPeriodAndMember use the two boxes made here, so a list has to add its
    // period before its first load.
    AddFilterLabel(QStringLiteral("Data"));
    deBeginDate = PTDetailDate(mtvFilter, "deBeginDate");
    deEndDate = PTDetailDate(mtvFilter, "deEndDate");
    auto* dates = new QHBoxLayout();
    dates->addWidget(deBeginDate, 1);
    dates->addWidget(deEndDate, 1);
    Filters()->addLayout(dates);
}

// The search button and the Enter key both send the typed text to the member search, and its
// result comes back through MemberChosen. The clear button sets the member to kAll, which also
// empties the box.
void TDashboardPTSessionsListFrame::AddMemberFilter() {
    AddFilterLabel(QStringLiteral("Cliente"));
    const TSearchBox member = AddSearchBox(QStringLiteral("edtMemberFilter"), QStringLiteral("Nome ou código"));
    edtMember = member.Edit;
    btnSearchMember = member.Search;
    btnClearMember = member.Clear;
    ffrmMemberSearch = AddMemberSearch(gplMember, QStringLiteral("gplMember"), QStringLiteral("Selecione um cliente"), QStringLiteral("TMemberView"),
                                       QStringLiteral("frmMemberSearch"), [this](const TDBObject* aMember) { MemberChosen(aMember); }, true);
    connect(btnSearchMember, &QToolButton::clicked, this, [this] { ffrmMemberSearch->RefreshFrame(edtMember->text(), nullptr); });
    connect(edtMember, &QLineEdit::returnPressed, this, [this] { ffrmMemberSearch->RefreshFrame(edtMember->text(), nullptr); });
    connect(btnClearMember, &QToolButton::clicked, this, [this] { SetMember(DashboardList::kAll, QString()); });
}

// Adds the trainer picker and remembers the name of the view model's binding it writes. Each list
// passes its own binding, so the code here works without knowing the list's model type.
void TDashboardPTSessionsListFrame::AddTrainerFilter(const QString& aBinding) {
    FTrainerBinding = aBinding;
    FTrainerFilter = new TFrameSearchWithButtonAndPopup(mtvFilter, QStringLiteral("MyLightGrayButton"), 200, false);
    FTrainerFilter->setObjectName(QStringLiteral("FfrmSmallSearchTrainerFilterEnumBinding"));
    FTrainerFilterPick = std::make_unique<TPTDetailTrainerPick>([this](TSearchedObject& aObject) {
        if (const auto* t = dynamic_cast<const TEntityView*>(aObject.Object)) {
            // Two ids are not real trainers and get a fixed text: kAll shows AllText and 0 shows
            // NoTrainer. Any other id, say 42, shows the trainer's own name.
            const int id = int(t->Id());
            ListViewModel()->SetBinding(FTrainerBinding, id,
                                        id == DashboardList::kAll ? DashboardList::AllText : id == 0 ? PTSessionsDash::NoTrainer : t->Name());
        } else if (aObject.Entry) {
            // A pick that is no entity but carries an entry gives its id and text directly.
            ListViewModel()->SetBinding(FTrainerBinding, aObject.Entry->Id(), aObject.Entry->Description());
        }
        // The button is written from the binding and not from the pick, so the text shown and the
        // id used for filtering cannot differ.
        ShowTrainer();
        FTrainerFilter->EndSearch();
    });
    // The extra arguments add the "all" entry with kAll and the "no trainer" entry with 0, the two
    // ids the pick above treats apart.
    auto* list = new TFrameSmallSearchForPopup(FTrainerFilter, FTrainerFilterPick.get(), QStringLiteral("Name"), false, QString(), false, true,
                                               DashboardList::AllText, DashboardList::kAll, false, true, PTSessionsDash::NoTrainer, 0);
    list->setObjectName(QStringLiteral("FfrmSmallSearchTrainerFilterEnumBindingOS"));
    list->SetClassName(QStringLiteral("TTrainerView"));
    FTrainerFilter->ffrmObjectSearch = list;
    FTrainerFilter->Init();
    connect(FTrainerFilter->btnObjctId, &QAbstractButton::clicked, this, [this, list] {
        FTrainerFilter->StartSearch();
        list->RefreshFrame(TSmallSearchType::ByDescription, true, ListViewModel()->BindingId(FTrainerBinding), -9999997);
    });
    Filters()->addWidget(FTrainerFilter);
    // Shows the text already bound, before the user has picked anything.
    ShowTrainer();
}

// Does nothing in a list that added no trainer filter. Call it after the binding changes, since
// the button does not follow by itself.
void TDashboardPTSessionsListFrame::ShowTrainer() {
    if (FTrainerFilter) FTrainerFilter->btnObjctId->setText(ListViewModel()->BindingText(FTrainerBinding));
}

// Locks the box and its two buttons but leaves the member as set, so the list stays on that
// member.
void TDashboardPTSessionsListFrame::DisableMemberFilter() {
    edtMember->setEnabled(false);
    btnSearchMember->setEnabled(false);
    btnClearMember->setEnabled(false);
}

// Sets the member used by the next load, without loading. Ids 0 and kAll both leave the box empty,
// whatever name is given, but the id is stored as it came.
void TDashboardPTSessionsListFrame::SetMember(int aId, const QString& aName) {
    FMemberId = aId;
    edtMember->setText(aId == 0 || aId == DashboardList::kAll ? QString() : aName);
}

void TDashboardPTSessionsListFrame::MemberChosen(const TDBObject* aMember) {
    const auto* person = dynamic_cast<const TEntityView*>(aMember);
    // Null, an object of another type or a key of 0 or less is ignored: the filter keeps its
    // member and the search layer stays open.
    if (!person || person->Id() <= 0) return;
    SetMember(int(person->Id()), person->Name());
    gplMember->hide();
    mtvFilter->Open();
}

// Fills the drawer from a record. Each missing date falls back by itself to the current month: in
// a leap year's February an empty record gives the 1st and the 29th, while a record with only an
// end keeps that end and starts on the 1st.
void TDashboardPTSessionsListFrame::ApplyPeriodAndMember(const TFrameFilterParams& p) {
    const QDate today = TDateTime::Today().Date();
    deBeginDate->setDate(p.StartDate.IsZero() ? QDate(today.year(), today.month(), 1) : p.StartDate.Date());
    deEndDate->setDate(p.EndDate.IsZero() ? QDate(today.year(), today.month(), today.daysInMonth()) : p.EndDate.Date());
    SetMember(p.MemberId, p.MemberName);
}

// Both ends come from the boxes, which keep the day alone; a time of day in the record is already
// lost in ApplyPeriodAndMember.
TDateTime TDashboardPTSessionsListFrame::Begin() const { return TDateTime::FromDate(deBeginDate->date()); }
TDateTime TDashboardPTSessionsListFrame::End() const { return TDateTime::FromDate(deEndDate->date()); }

QString TDashboardPTSessionsListFrame::LoadRefusal() const { return DashboardHelpers::PeriodRefusal(Begin(), End()); }

// ---------------------------------------------------------------- the session list

void TFrameDashboardCenterPTSessionsDetailsV2::RefreshFrame(const TFrameFilterParams& aFrameFilterParams, int aView) {
    // The flag has to be set before the load starts, as BeforeLoad then writes the new record over
    // whatever the drawer holds.
    FFrameFilterParamsGlobal = aFrameFilterParams;
    FView = aView;
    FApplyRecord = true;
    // The embedded list has not started yet at its first call; later calls only load again.
    if (!IsStarted()) Start();
    else LoadData();
}

// Makes the record for one member's sessions in the current club, with all trainers. It reads the
// settings and its arguments but no state of the frame.
TFrameFilterParams TFrameDashboardCenterPTSessionsDetailsV2::MemberRecord(qint64 aMemberId, const QString& aMemberName, const TDateTime& aNow) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    TFrameFilterParams p;
    p.MemberId = int(aMemberId);
    p.MemberName = aMemberName;
    p.ClubId = int(settings.ClubId());
    p.ClubName = settings.ClubName();
    p.TrainerId = DashboardList::kAll;
    p.TrainerName = DashboardList::AllText;
    p.StartDate = aNow.DatePart().AddDays(-30);
    // The period ends with the last millisecond of the 30th day ahead. For 10 June it starts on 11
    // May at 00:00; adding 31 days gives 11 July 00:00, and one millisecond less is the end of 10
    // July.
    p.EndDate = aNow.DatePart().AddDays(31).AddMs(-1);
    p.SessioXStateFilter = 0;
    p.SessioXAdhesionsFilter = DashboardList::kAll;
    p.SelectViewId = 0;
    p.SelectViewDesc = TEnumTranslator::Translate(TSessioXDateFilter::sdfScheduling);
    p.GroupColumnsDashboardPTSessionDetailId = 0;
    return p;
}

// The bindings are set first, because ShowBindings and ShowTrainer only copy their texts to the
// buttons. The model's answer decides whether the trainer may be changed.
void TFrameDashboardCenterPTSessionsDetailsV2::ApplyRecord() {
    const TFrameFilterParams& p = FFrameFilterParamsGlobal;
    const bool trainerFree = FVM->ApplyRecord(p);
    TrainerFilter()->setEnabled(trainerFree);
    ApplyPeriodAndMember(p);
    ShowBindings();
    ShowTrainer();
}

// View 1 is the session list, with the state filter and the menu of the ticked count. Any other
// view shows the adhesion filter in place of the state filter and hides that menu.
void TFrameDashboardCenterPTSessionsDetailsV2::ShowView() {
    const bool sessions = FView == 1;
    FStateRow->setVisible(sessions);
    if (auto* b = Picker(TPTDetailVM::State)) b->setVisible(sessions);
    FAdhesionsRow->setVisible(!sessions);
    if (auto* b = Picker(TPTDetailVM::Adhesions)) b->setVisible(!sessions);
    btnSelected->setVisible(sessions);
    btnActions->setVisible(sessions);
    const QString title = TPTDetailVM::TitleOf(FView);
    lblTitle->setText(title);
    if (FFrameSetTitle) FFrameSetTitle(title);
}

// Order matters: the record is applied first, since the grouping is read from a binding it may
// have changed. Clearing the flag afterwards lets later loads keep the user's own choices.
void TFrameDashboardCenterPTSessionsDetailsV2::BeforeLoad() {
    if (FApplyRecord) ApplyRecord();
    FApplyRecord = false;
    FVM->SetColumnVisibility(FView);
    FVM->ConfigGroup(FVM->BindingId(TPTDetailVM::GroupBy));
    // The ticks belong to rows that are about to be replaced, so the actions are turned off before
    // the load.
    btnActions->setEnabled(false);
    ShowView();
}

TDashboardListViewModel::TQuery TFrameDashboardCenterPTSessionsDetailsV2::Query() {
    // The text of the box goes along with the key, so the model also sees what was typed without
    // choosing a member.
    FVM->SetMember(MemberId(), edtMember->text());
    return FVM->Query(FView, Begin(), End());
}

// Sums up the ticked rows for MenuStep. It runs on each change of a tick and after each load, when
// the old rows are gone.
void TFrameDashboardCenterPTSessionsDetailsV2::UpdateMarks() {
    FMarks = TPTDetailVM::MarksOf(FVM->Ticked());
}

void TFrameDashboardCenterPTSessionsDetailsV2::CloseMenus() {
    pppSubMenu->hide();
    pppSendMenu->hide();
}

// Watches the menu and its entries for hovering and hiding. No event is consumed here: each goes
// on to the base class.
bool TFrameDashboardCenterPTSessionsDetailsV2::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // The submenu is no child of the menu, so it would stay on the screen when the menu closes.
    if (aWatched == pppSendMenu && aEvent->type() == QEvent::Hide) pppSubMenu->hide();
    auto* item = qobject_cast<QPushButton*>(aWatched);
    // The parent check leaves out "Adicionar" and "Remover", which sit in the submenu.
    if (item && item->parentWidget() == pppSendMenu && (aEvent->type() == QEvent::Enter || aEvent->type() == QEvent::Leave)) {
        const bool in = aEvent->type() == QEvent::Enter;
        QFont f = item->font();
        f.setBold(in);
        item->setFont(f);
        // Only entering an entry changes the submenu. Leaving one just takes the bold away,
        // otherwise the submenu would close while the pointer moves towards it. Entries without a
        // submenu close the one that is open.
        if (in) {
            if (item == lbiSchedule) OpenSubMenu(TPTDetailVM::TMenuItem::Schedule);
            else if (item == lbiConfirmation) OpenSubMenu(TPTDetailVM::TMenuItem::Confirm);
            else if (item == lbiCancellation) OpenSubMenu(TPTDetailVM::TMenuItem::Cancel);
            else pppSubMenu->hide();
        }
    }
    return TDashboardPTSessionsListFrame::eventFilter(aWatched, aEvent);
}

void TFrameDashboardCenterPTSessionsDetailsV2::OpenSubMenu(TPTDetailVM::TMenuItem aItem) {
    // Remembered for SubMenuClick, as the submenu's buttons do not know which entry opened them.
    FBound = aItem;
    QPushButton* item = aItem == TPTDetailVM::TMenuItem::Schedule ? lbiSchedule : aItem == TPTDetailVM::TMenuItem::Confirm ? lbiConfirmation
                                                                                                                           : lbiCancellation;
    // The size has to be settled first, because the width is used below to place the submenu.
    pppSubMenu->adjustSize();
    // The entry's position is turned into the frame's coordinates, since the frame is the
    // submenu's parent.
    const QPoint at = item->mapTo(this, QPoint(0, 0));
    // Puts the submenu against the left side of the menu, but not beyond the frame's edge. With
    // the menu at 300 and a width of 120 it lands at 180; with the menu at 80 the result of -40
    // becomes 0.
    pppSubMenu->move(qMax(0, pppSendMenu->x() - pppSubMenu->width()), at.y());
    pppSubMenu->show();
    // Brings it above the frame's other children, which could cover it.
    pppSubMenu->raise();
}

// Combines the entry, "Adicionar" or "Remover" and the marks into one step: a refusal to show, an
// action to run, or neither. On a refusal the send menu stays open, so the user can choose another
// entry.
void TFrameDashboardCenterPTSessionsDetailsV2::SubMenuClick(TPTDetailVM::TSubItem aSub) {
    pppSubMenu->hide();
    const TPTDetailVM::TMenuStep step = TPTDetailVM::MenuStep(FBound, aSub, FMarks);
    if (!step.Refusal.isEmpty()) {
        ShowBaseInfoMessage(step.Refusal);
        return;
    }
    if (!step.Action) return;
    pppSendMenu->hide();
    // The methods called here check again through Refused, this time against the ticked rows
    // themselves.
    switch (*step.Action) {
    case TPTDetailVM::TAction::Confirm: ConfirmSelected(); break;
    case TPTDetailVM::TAction::Cancel: CancelSelected(); break;
    case TPTDetailVM::TAction::Schedule: ScheduleSelected(); break;
    case TPTDetailVM::TAction::RemoveConfirmed: RemoveConfirmedSelected(); break;
    case TPTDetailVM::TAction::RemoveCanceled: RemoveCanceledSelected(); break;
    case TPTDetailVM::TAction::RemoveScheduled: RemoveScheduledSelected(); break;
    case TPTDetailVM::TAction::ChangeTrainer: ChangeTrainerSelected(); break;
    }
}

// Brings what depends on the rows up to date: the marks for the menu, the count line and the parts
// that differ by view.
void TFrameDashboardCenterPTSessionsDetailsV2::AfterLoad() {
    UpdateMarks();
    lblCount->setText(FVM->CountLine());
    ShowView();
    // A grouped list keeps its groups closed: selecting a row would open one.
    if (grdData->HasDataRows() && !IsGrouped()) grdData->SelectSourceRow(0);
}

void TFrameDashboardCenterPTSessionsDetailsV2::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    Q_UNUSED(aHref);
    // Only the session key's column opens the panel, and only when the grid has rows.
    if (aField != QLatin1String("Id") || !grdData->HasDataRows()) return;
    grdData->SelectSourceRow(aSourceRow);
    // A row the model does not have gives null, and no panel is opened.
    if (const TPTSessionDetailRow* r = FVM->Row(aSourceRow)) OpenSession(r->Id);
}

std::optional<TSendRecipient> TFrameDashboardCenterPTSessionsDetailsV2::RecipientOf(const TDBObject& aRow, int aMailingType) const {
    // The cast is unchecked: the rows given here have to be those of this list's model.
    const auto& r = static_cast<const TPTSessionDetailRow&>(aRow);
    // A row without a member has nobody to write to and gives no recipient.
    if (r.MemberId <= 0) return std::nullopt;
    return ContactList::Recipient(r.MemberId, r.CustomCode, r.MemberName, r.Email, r.CellPhone, r.MarketingPromotionsAuth, aMailingType);
}

// Asks for the write permission and tells the user when it is missing. It guards the session
// panel's actions, which do not pass through Refused.
bool TFrameDashboardCenterPTSessionsDetailsV2::MayWrite() {
    if (TSysVarPermissions::HasRolesUIPermission(PTSessionsDash::kWritePermission)) return true;
    ShowBaseInfoMessage(QStringLiteral("Utilizador sem permissões para esta operação."));
    return false;
}

void TFrameDashboardCenterPTSessionsDetailsV2::OpenSession(qint64 aSessioXId) {
    ShowLayer(gplSession);
    ffrmSessioXCRUDV2->RefreshFrame(aSessioXId);
}

// Returns true after showing the reason, so callers simply stop. The rule itself is in
// ActionRefusal, which gets the ticked rows and the permission; an empty text means the action may
// go on.
bool TFrameDashboardCenterPTSessionsDetailsV2::Refused(TPTDetailVM::TAction aAction) {
    const QString refusal =
        TPTDetailVM::ActionRefusal(aAction, FVM->Ticked(), TSysVarPermissions::HasRolesUIPermission(PTSessionsDash::kWritePermission));
    if (refusal.isEmpty()) return false;
    ShowBaseInfoMessage(refusal);
    return true;
}

// The common end of a successful action and of a booking in the agenda.
void TFrameDashboardCenterPTSessionsDetailsV2::AfterChange() {
    // The groups the user opened and the place in the list stay as they were.
    ReloadKeepingView();
    // The PT tab of an open dashboard centre shows the change too.
    TFrameDashboardCenterPTSessions::ReloadEveryOpenTab();
}

// Runs an action that the server takes for a single session. Of the selected keys the first one is
// sent, through a client made inside the task.
void TFrameDashboardCenterPTSessionsDetailsV2::RunOne(TPTDetailVM::TAction aAction, const QString& aName, TOneCall aCall) {
    if (Refused(aAction)) return;
    RunAction(aName, FVM->SelectedIds(), [aCall](const QList<qint64>& aIds) {
        TDBClientSessioX client;
        return PTDetailOutcome((client.*aCall)(qint32(aIds.value(0))));
    });
}

// This and the next two methods differ only in the action checked, the task name and the client
// method. The names differ from the panel's, such as "panelRemoveConfirmed", so the two ways in
// stay separate tasks.
void TFrameDashboardCenterPTSessionsDetailsV2::RemoveConfirmedSelected() {
    RunOne(TPTDetailVM::TAction::RemoveConfirmed, QStringLiteral("removeConfirmed"), &TDBClientSessioX::RemoveConfirmed);
}
void TFrameDashboardCenterPTSessionsDetailsV2::RemoveCanceledSelected() {
    RunOne(TPTDetailVM::TAction::RemoveCanceled, QStringLiteral("removeCanceled"), &TDBClientSessioX::RemoveCanceled);
}
void TFrameDashboardCenterPTSessionsDetailsV2::RemoveScheduledSelected() {
    RunOne(TPTDetailVM::TAction::RemoveScheduled, QStringLiteral("removeScheduled"), &TDBClientSessioX::RemoveScheduled);
}

void TFrameDashboardCenterPTSessionsDetailsV2::ChangeTrainerSelected() {
    // The check comes before the layer opens, so nobody picks a trainer for a change that would be
    // refused.
    if (Refused(TPTDetailVM::TAction::ChangeTrainer)) return;
    OpenTrainerLayer(FVM->SelectedIds());
}

void TFrameDashboardCenterPTSessionsDetailsV2::OpenTrainerLayer(const QList<qint64>& aSessions) {
    // The keys are fixed when the layer opens: the ticked sessions, or the panel's single one.
    // Ticks changed afterwards do not alter which sessions get the trainer.
    FTrainerTarget = aSessions;
    // Clears the previous choice, so an earlier trainer cannot be saved for these sessions without
    // being picked again.
    FVM->SetBinding(TPTDetailVM::TrainerCRUD, DashboardList::kAll, QString());
    FTrainerCRUD->btnObjctId->setText(QStringLiteral("Selecione um professor"));
    btnSaveTrainer->setEnabled(false);
    ShowLayer(gplChangeTrainer);
}

void TFrameDashboardCenterPTSessionsDetailsV2::SaveTrainer() {
    // Read here and captured by value, so the task does not touch the binding, which may change
    // meanwhile.
    const qint32 trainer = qint32(FVM->BindingId(TPTDetailVM::TrainerCRUD));
    if (trainer <= 0) {
        ShowBaseInfoMessage(QStringLiteral("Selecione um professor."));
        return;
    }
    // The layer closes before the answer is known; after a failure the message appears over the
    // list and the trainer has to be chosen again.
    gplChangeTrainer->hide();
    RunAction(QStringLiteral("trainer"), FTrainerTarget, [trainer](const QList<qint64>& aIds) {
        // The local struct keeps the keys alive until SetTrainer has returned.
        const TPTDetailIds ids(aIds);
        return PTDetailOutcome(TDBClientSessioX().SetTrainer(ids.List, trainer));
    });
}

void TFrameDashboardCenterPTSessionsDetailsV2::ScheduleSelected() {
    if (Refused(TPTDetailVM::TAction::Schedule)) return;
    // The agenda books one session, so the first ticked row is taken.
    OpenAgenda(*FVM->Ticked().value(0));
}

// Opens the agenda on the current week of the session's trainer, with the member filled in. Two
// things stop it with a message: no agenda installed, or a row without a trainer.
void TFrameDashboardCenterPTSessionsDetailsV2::OpenAgenda(const TPTSessionDetailRow& aRow) {
    if (!FAgenda) {
        ShowBaseInfoMessage(AgendaOverlay::NotEnabledText);
        return;
    }
    const TPTSessionDetailRow* r = &aRow;
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // Made in the frame's arena and not on the stack, so the member outlasts this method while the
    // agenda is open.
    auto* member = FAgendaArena.Make<TMember>();
    member->SetId(r->MemberId);
    member->SetName(r->MemberName);
    member->SetCustomCod(r->CustomCode);
    // The trainer's week: a session is booked in its trainer's agenda.
    if (r->TrainerId <= 0) {
        ShowBaseInfoMessage(TPTDetailVM::NoTrainerToSchedule);
        return;
    }
    const TFrameFilterParams week =
        AgendaOverlay::CurrentWeek(TDateTime::Now(), int(settings.ClubId()), settings.ClubName(), r->TrainerId, r->EntityNameOw, 5);
    ShowLayer(gplAgenda);
    FAgenda->Open(week, member);
}

// The one way all server changes take. aCall runs as a task under aName and gets its own copy of
// the keys; the callbacks then report the outcome. A failure only shows a message and leaves the
// list and the session panel as they are.
void TFrameDashboardCenterPTSessionsDetailsV2::RunAction(const QString& aName, const QList<qint64>& aIds,
                                                        std::function<std::pair<bool, QString>(const QList<qint64>&)> aCall) {
    const QList<qint64> ids = aIds;
    // Paired with StopCursor in the task's last callback; leaving out either one would upset the
    // waiting cursor.
    StartCursor();
    FVM->Tasks().Run(
        aName, [aCall, ids] { return aCall(ids); },
        [this](std::pair<bool, QString>&& aResult) {
            if (!aResult.first) {
                // The server's own text is preferred. The general sentence stands in when it is
                // empty, as it is for a null answer.
                ShowBaseInfoMessage(aResult.second.isEmpty() ? QStringLiteral("Não foi possível concluir a operação.") : aResult.second);
                return;
            }
            // The panel would still show the session as it was before the change. Hiding it does
            // no harm when the action came from the list.
            gplSession->hide();
            AfterChange();
        },
        [this](const QString& aError) { ShowBaseInfoMessage(aError); }, [this] { StopCursor(); });
}

void TFrameDashboardCenterPTSessionsDetailsV2::ConfirmSelected() {
    // The check shows its own message, so a refused confirmation ends here without starting a
    // task.
    if (!Refused(TPTDetailVM::TAction::Confirm)) RunList(QStringLiteral("confirm"), &TDBClientSessioX::ConfirmList);
}

void TFrameDashboardCenterPTSessionsDetailsV2::CancelSelected() {
    if (!Refused(TPTDetailVM::TAction::Cancel)) RunList(QStringLiteral("cancel"), &TDBClientSessioX::CancelList);
}

// One call for the whole selection: the server changes all or none.
void TFrameDashboardCenterPTSessionsDetailsV2::RunList(const QString& aName, TListCall aCall) {
    // The keys are those selected at the click. Their TId objects are made inside the call, so
    // they live exactly as long as the client needs them.
    RunAction(aName, FVM->SelectedIds(), [aCall](const QList<qint64>& aIds) {
        const TPTDetailIds ids(aIds);
        TDBClientSessioX client;
        return PTDetailOutcome((client.*aCall)(ids.List));
    });
}
