/*
 * Shows the calendar's appointments and its tasks as two grid lists and lets the user act on the
 * ticked tasks. Both frames hold a TCalendarV2Lists by reference, so it has to outlive them, and
 * they reach the surrounding screen through the optional callbacks of TCalendarListHost. A load
 * takes its query from the host, runs on the frame's TTaskRunner, stores the result in the lists
 * and then updates grid and footer. Ticked tasks enable the actions menu, which leads to the
 * mailing panel or to a change panel; a successful change ends in a reload that keeps the view.
 */
#include "Frame.CalendarTaskList.h"

#include <utility>

#include "Enum.Translator.h"
#include "Frame.SendMailing.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TaskX.CRUDV2.h"
#include "Frame.TaskX.Search.h"
#include "Grid.View.h"

#include "DB.Client.TaskX.h"
#include "DB.Schema.Views.h"
#include "Sys.IdArgument.h"
#include "Sys.Response.Test.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"

#include <QFrame>
#include <QHBoxLayout>
#include "SendMailing.Gate.h"
#include "Ui.PopupRule.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Looked up when a state change is confirmed. The answer decides whether GetListTaskIDSelected may
// leave some ticked tasks out.
constexpr quint16 kCalendarListPermRestrictedState = 604;

// With aPixels at 0 the label keeps its own font size; QFont does not accept a pixel size of zero.
QLabel* CalendarListBold(const QString& aText, QWidget* aParent, int aPixels = 0) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    if (aPixels > 0) f.setPixelSize(aPixels);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton* CalendarListItem(const QString& aText, const char* aName, QWidget* aParent) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setFlat(true);
    // btnMoreClick counts on this height when it sizes the menu, so the two have to change
    // together.
    b->setFixedHeight(36);
    b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 12px;"));
    return b;
}

// Panels start hidden and lie over the list outside any layout; whoever shows one also sets its
// geometry. The filled background keeps the grid from showing through.
QFrame* CalendarListPanel(const char* aName, QWidget* aParent) {
    auto* f = new QFrame(aParent);
    f->setObjectName(QString::fromLatin1(aName));
    f->setFrameShape(QFrame::Box);
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}

// The ids as the task client sends them; the items live as long as the list.
struct TCalendarListIds {
    // Each id gets its own heap object, so the pointers given to List stay valid while the vector
    // grows.
    explicit TCalendarListIds(const QList<qint64>& aIds) {
        for (qint64 id : aIds) {
            Items.push_back(std::make_unique<TId>());
            Items.back()->SetId(IdArgument32(id));
            List.AddObject(Items.back().get());
        }
    }
    // Declared before List on purpose: members are destroyed in reverse order, so List goes first,
    // while the objects it points to still exist.
    std::vector<std::unique_ptr<TId>> Items;
    TDBList<TId> List;
};

}  // namespace

// Grid cells refer to pictures by name, so each name has to be registered with TDataGrid. The
// fixed event pictures are registered on the first call only, and a colour dot the first time its
// colour turns up; the static set remembers the dots across calls and frames.
void RegisterCalendarEventPictures(const std::vector<TCalendarEventListRow>& aRows) {
    static bool done = false;
    static QSet<QString> dots;
    if (!done) {
        for (const QString& name : CalendarListRows::EventPictureNames())
            TDataGrid::SetPicture(name, CalendarListRows::EventPicture(name));
        done = true;
    }
    for (const TCalendarEventListRow& r : aRows) {
        // The row's colour, also for a row whose texts are not made yet.
        QString color = r.Color;
        // The colour comes from the event type, trimmed. A missing type or a blank colour gives
        // the default colour.
        if (!r.Built && r.View) {
            const TEventTpView* type = r.View->EventTpId();
            color = type && !type->EventColor().trimmed().isEmpty() ? type->EventColor().trimmed() : TaskXRows::DefaultColor;
        }
        if (color.isEmpty()) continue;
        const QString name = TaskXRows::ColorDotName(color);
        // A hundred rows of one colour draw a single dot: the first adds the name and the other 99
        // stop here.
        if (dots.contains(name)) continue;
        dots.insert(name);
        TDataGrid::SetPicture(name, TaskXRows::ColorDotImage(color));
    }
}

// ---------------------------------------------------------------- appointments

TFrameCalendarEventList::TFrameCalendarEventList(QWidget* aOwner, TCalendarV2Lists& aLists, TCalendarListHost aHost)
    : TfrFrame(aOwner),
      grdDataEvent(new TDataGrid(this)),
      lblFooterCount(new QLabel(QStringLiteral("0 Agendamentos"), this)),
      FLists(aLists),
      FHost(std::move(aHost)),
      FTasks(new TTaskRunner(this)) {
    setObjectName(QStringLiteral("TFrameCalendarEventList"));
    grdDataEvent->setObjectName(QStringLiteral("grdDataEvent"));
    lblFooterCount->setObjectName(QStringLiteral("lblFooterCount"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(grdDataEvent, 1);
    auto* foot = new QHBoxLayout();
    foot->setContentsMargins(12, 6, 12, 6);
    QFont bold = lblFooterCount->font();
    bold.setBold(true);
    lblFooterCount->setFont(bold);
    lblFooterCount->setMinimumWidth(360);
    foot->addWidget(lblFooterCount);
    foot->addStretch(1);
    rows->addLayout(foot);
    // The model belongs to the shared lists, so a load changes their rows and the grid follows
    // without being given a new model.
    grdDataEvent->SetGridModel(FLists.EventModel());
    grdDataEvent->SetStretchField(QStringLiteral("EntityDesc"));
    grdDataEvent->SetRowStyle([this](int aRow, int aField, TGridCellStyle& aStyle) {
        // The grid may ask for a row beyond those now loaded; it is left unstyled instead of being
        // read past the end.
        if (aRow >= int(FLists.EventRows().size())) return;
        CalendarListRows::EventCellStyle(FLists.EventRows()[std::size_t(aRow)].Start, FLists.EventModel()->Field(aField).Name,
                                         TDateTime::Today(), aStyle);
    });
    // Enabled by LoadList once there are rows to work with.
    grdDataEvent->setEnabled(false);
    grdDataEvent->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(grdDataEvent, &TDataGrid::LinkClicked, this, &TFrameCalendarEventList::grdDataEventCellAnchorClick);
    WatchTasks(FTasks);
}

bool TFrameCalendarEventList::IsLoading() const { return FTasks->IsBusy(); }

void TFrameCalendarEventList::LoadList() {
    // Without a query from the host there is nothing to load, and the list stays as it is.
    if (!FHost.EventQuery) return;
    const TCalendarV2Lists::TEventQuery query = FHost.EventQuery();
    lblFooterCount->setText(QStringLiteral("0 Agendamentos"));
    StartCursor();
    // The query is copied into the load function, which therefore reads neither the host nor the
    // widgets while it runs.
    FTasks->Run(
        QStringLiteral("load"), [query] { return TCalendarV2Lists::GetCalendarEventsForList(query); },
        [this](TCalendarV2Lists::TEventsLoaded&& aLoaded) {
            FLists.SetEvents(std::move(aLoaded));
            RegisterCalendarEventPictures(FLists.EventRows());
            const int n = int(FLists.EventRows().size());
            lblFooterCount->setText(CalendarListRows::EventFooter(n, FLists.CalendarTotalHours()));
            if (n > 0) grdDataEvent->SelectFirstRow();
        },
        [this](const QString& aError) {
            // Empties the list, so that rows of an earlier query do not stay on screen beside the
            // error.
            FLists.SetEvents({});
            lblFooterCount->setText(QStringLiteral("0 Agendamentos"));
            ShowBaseErrorMessage(aError);
        },
        [this] {
            // Looks at the rows actually stored, so it suits both outcomes: after a failure the
            // list is empty and the grid stays disabled.
            grdDataEvent->setEnabled(!FLists.EventRows().empty());
            StopCursor();
        });
}

void TFrameCalendarEventList::grdDataEventCellAnchorClick(int aSourceRow, const QString& aField, const QString& aAnchor) {
    const auto& rows = FLists.EventRows();
    // The row indexes the vector directly below, so a negative or outdated one has to stop here.
    if (aSourceRow < 0 || aSourceRow >= int(rows.size())) return;
    grdDataEvent->SelectSourceRow(aSourceRow);
    if (aField == QLatin1String("IdLink")) {
        if (FHost.OpenEvent) FHost.OpenEvent(rows[std::size_t(aSourceRow)].View);
        return;
    }
    bool prospect = false;
    qint64 id = 0;
    // Other links hold an anchor that names either a prospect or a member along with an id. One
    // that cannot be parsed is ignored.
    if (!TaskXRows::ParseEntityAnchor(aAnchor, prospect, id)) return;
    if (prospect) {
        if (FHost.OpenProspecDetail) FHost.OpenProspecDetail(id);
    } else if (FHost.OpenMemberDetail) {
        FHost.OpenMemberDetail(id);
    }
}

// ---------------------------------------------------------------- tasks

TFrameCalendarTaskList::TFrameCalendarTaskList(QWidget* aOwner, TCalendarV2Lists& aLists, TCalendarListHost aHost)
    : TfrFrame(aOwner),
      grdDataTask(new TDataGrid(this)),
      lblFooterCount(new QLabel(QStringLiteral("0 Tarefas"), this)),
      lblMore(new QLabel(CalendarListRows::SelectedText(0), this)),
      btnMore(new QPushButton(QStringLiteral("Ações"), this)),
      pppMoreOptions(CalendarListPanel("pppMoreOptions", this)),
      lbiSendSms(CalendarListItem(QStringLiteral("Enviar SMS"), "lbiSendSms", pppMoreOptions)),
      lbiSendPush(CalendarListItem(QStringLiteral("Enviar Notificação (APP)"), "lbiSendPush", pppMoreOptions)),
      lbiSendEmailMarketing(CalendarListItem(QStringLiteral("Email (Marketing)"), "lbiSendEmailMarketing", pppMoreOptions)),
      lbiSendWhatsApp(CalendarListItem(QStringLiteral("WhatsApp (Marketing)"), "lbiSendWhatsApp", pppMoreOptions)),
      lbiChangeStaff(CalendarListItem(QStringLiteral("Alterar responsável"), "lbiChangeStaff", pppMoreOptions)),
      lbiChangeStatus(CalendarListItem(QStringLiteral("Alterar estado"), "lbiChangeStatus", pppMoreOptions)),
      gplEntityATChange(CalendarListPanel("gplEntityATChange", this)),
      btnSaveChangeStaff(new QPushButton(QStringLiteral("Confirmar"), gplEntityATChange)),
      btnEntityATChangeClose(new QPushButton(QStringLiteral("Fechar"), gplEntityATChange)),
      gplTaskXStatusChange(CalendarListPanel("gplTaskXStatusChange", this)),
      btnConfirmChangeStatus(new QPushButton(QStringLiteral("Confirmar"), gplTaskXStatusChange)),
      btnCloseChangeStatus(new QPushButton(QStringLiteral("Fechar"), gplTaskXStatusChange)),
      gplSendMailing(CalendarListPanel("gplSendMailing", this)),
      FLists(aLists),
      FHost(std::move(aHost)),
      FTasks(new TTaskRunner(this)) {
    // The menu and the change panels serve as parents in the initialiser list above. Members are
    // initialised in declaration order, whatever order that list has, so the class must declare
    // each panel before the buttons inside it.
    setObjectName(QStringLiteral("TFrameCalendarTaskList"));
    grdDataTask->setObjectName(QStringLiteral("grdDataTask"));
    lblFooterCount->setObjectName(QStringLiteral("lblFooterCount"));
    lblMore->setObjectName(QStringLiteral("lblMore"));
    btnMore->setObjectName(QStringLiteral("btnMore"));
    btnSaveChangeStaff->setObjectName(QStringLiteral("btnSaveChangeStaff"));
    btnEntityATChangeClose->setObjectName(QStringLiteral("btnEntityATChangeClose"));
    btnConfirmChangeStatus->setObjectName(QStringLiteral("btnConfirmChangeStatus"));
    btnCloseChangeStatus->setObjectName(QStringLiteral("btnCloseChangeStatus"));
    // Enter in a change panel confirms it (once a choice is made).
    btnSaveChangeStaff->setDefault(true);
    btnConfirmChangeStatus->setDefault(true);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout();
    top->setContentsMargins(12, 6, 12, 6);
    top->addStretch(1);
    top->addWidget(lblMore);
    top->addWidget(btnMore);
    rows->addLayout(top);
    rows->addWidget(grdDataTask, 1);
    auto* foot = new QHBoxLayout();
    foot->setContentsMargins(12, 6, 12, 6);
    QFont bold = lblFooterCount->font();
    bold.setBold(true);
    lblFooterCount->setFont(bold);
    foot->addWidget(lblFooterCount);
    foot->addStretch(1);
    foot->addWidget(new QLabel(QStringLiteral("(EXP) Tarefas com Prazo Expirado"), this));
    rows->addLayout(foot);
    grdDataTask->SetGridModel(FLists.TaskModel());
    grdDataTask->SetStretchField(QStringLiteral("EntityIdRBName"));
    grdDataTask->SetRowStyle([this](int, int aField, TGridCellStyle& aStyle) {
        CalendarListRows::TaskCellStyle(FLists.TaskModel()->Field(aField).Name, aStyle);
    });
    grdDataTask->setEnabled(false);
    // Nothing is ticked yet; SetSelectedCount enables it from the first ticked task on.
    btnMore->setEnabled(false);

    auto* menu = new QVBoxLayout(pppMoreOptions);
    menu->setContentsMargins(0, 4, 0, 4);
    menu->setSpacing(0);
    for (QPushButton* b : {lbiSendSms, lbiSendPush, lbiSendEmailMarketing, lbiSendWhatsApp, lbiChangeStaff, lbiChangeStatus})
        menu->addWidget(b);
    BuildPanels();

    grdDataTask->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(grdDataTask, &TDataGrid::LinkClicked, this, &TFrameCalendarTaskList::grdDataTaskCellAnchorClick);
    // The count is asked of the lists each time instead of being added up here, so it cannot drift
    // from the real ticks.
    connect(grdDataTask, &TDataGrid::CheckChanged, this, [this] { SetSelectedCount(FLists.SelectedCount()); });
    connect(btnMore, &QPushButton::clicked, this, &TFrameCalendarTaskList::btnMoreClick);
    connect(lbiSendSms, &QPushButton::clicked, this, &TFrameCalendarTaskList::lbiSendSmsClick);
    connect(lbiSendPush, &QPushButton::clicked, this, &TFrameCalendarTaskList::lbiSendPushClick);
    connect(lbiSendEmailMarketing, &QPushButton::clicked, this, &TFrameCalendarTaskList::lbiSendEmailMarketingClick);
    connect(lbiSendWhatsApp, &QPushButton::clicked, this, &TFrameCalendarTaskList::lbiSendWhatsAppClick);
    connect(lbiChangeStaff, &QPushButton::clicked, this, &TFrameCalendarTaskList::lbiChangeStaffClick);
    connect(lbiChangeStatus, &QPushButton::clicked, this, &TFrameCalendarTaskList::lbiChangeStatusClick);
    connect(btnSaveChangeStaff, &QPushButton::clicked, this, &TFrameCalendarTaskList::btnSaveChangeStaffClick);
    connect(btnConfirmChangeStatus, &QPushButton::clicked, this, &TFrameCalendarTaskList::btnConfirmChangeStatusClick);
    // Closing only hides the panel. A choice left in it does no harm, because the menu entry
    // resets it before the panel is shown again.
    connect(btnEntityATChangeClose, &QPushButton::clicked, gplEntityATChange, &QWidget::hide);
    connect(btnCloseChangeStatus, &QPushButton::clicked, gplTaskXStatusChange, &QWidget::hide);
    WatchTasks(FTasks);
}

// Fills the two change panels. Each picker gets a Load function that fills its lookup and a Picked
// function that stores the choice through SetStaffChange or SetStatusChange.
void TFrameCalendarTaskList::BuildPanels() {
    // Change of responsible.
    auto* staff = new QVBoxLayout(gplEntityATChange);
    staff->setContentsMargins(16, 12, 16, 12);
    auto* staffHead = new QHBoxLayout();
    staffHead->addWidget(CalendarListBold(QStringLiteral("Alteração do Responsável"), gplEntityATChange, 16), 1);
    staffHead->addWidget(btnEntityATChangeClose);
    staff->addLayout(staffHead);
    staff->addWidget(CalendarListBold(QStringLiteral("Staff"), gplEntityATChange));
    ffrmStaffChange = new TTaskXPicker(gplEntityATChange, this, QStringLiteral("ffrmStaffChange"), QStringLiteral("TEntityViewCalendar"),
                                       QStringLiteral("Name"), QStringLiteral("Sem responsável"), 0);
    staff->addWidget(ffrmStaffChange);
    staff->addStretch(1);
    staff->addWidget(btnSaveChangeStaff);
    ffrmStaffChange->Load = [](TFrameSmallSearchForPopup& aLookup) {
        aLookup.RefreshFrameForEntity({4, 5, 6, 7}, -9999997, -9999997, false);
    };
    // A pick that carries no TEntityView counts as "Sem responsável" and is stored with -9999997,
    // the same pair that lbiChangeStaffClick starts from.
    ffrmStaffChange->Picked = [this](TSearchedObject& aObject) {
        if (const auto* who = dynamic_cast<const TEntityView*>(aObject.Object)) SetStaffChange(who->Id(), who->Name(), who->EntityTypeId());
        else SetStaffChange(-9999997, QStringLiteral("Sem responsável"), -9999997);
    };

    // Change of state.
    auto* state = new QVBoxLayout(gplTaskXStatusChange);
    state->setContentsMargins(16, 12, 16, 12);
    auto* stateHead = new QHBoxLayout();
    stateHead->addWidget(CalendarListBold(QStringLiteral("Alterar estado da(s) tarefa(s)"), gplTaskXStatusChange, 16), 1);
    stateHead->addWidget(btnCloseChangeStatus);
    state->addLayout(stateHead);
    state->addWidget(CalendarListBold(QStringLiteral("Estado"), gplTaskXStatusChange));
    ffrmTaskStatusChange = new TTaskXPicker(gplTaskXStatusChange, this, QStringLiteral("ffrmTaskStatusChange"),
                                            QStringLiteral("TTaskXStatusForMassiveChange"), QStringLiteral("Description"));
    state->addWidget(ffrmTaskStatusChange);
    auto* warning = new QLabel(QStringLiteral("Atenção! Esta operação é irreversível!"), gplTaskXStatusChange);
    warning->setStyleSheet(QStringLiteral("color: #C70039;"));
    state->addWidget(warning);
    state->addStretch(1);
    state->addWidget(btnConfirmChangeStatus);
    ffrmTaskStatusChange->Load = [this](TFrameSmallSearchForPopup& aLookup) {
        // 0 is the value lbiChangeStatusClick resets to, so only a state above 0 is passed on as
        // the current choice.
        aLookup.RefreshFrame(TSmallSearchType::ByEnum, true, FStatusChangeId > 0 ? FStatusChangeId : -9999997, -9999997);
    };
    ffrmTaskStatusChange->Picked = [this](TSearchedObject& aObject) {
        // A pick without an entry or with a negative id is ignored, which leaves the confirm
        // button as it was.
        if (aObject.Entry && aObject.Entry->Id() >= 0) SetStatusChange(aObject.Entry->Id(), aObject.Entry->Description());
    };
}

bool TFrameCalendarTaskList::IsLoading() const { return FTasks->IsBusy(); }

// Keeps the label and the actions button in step: the menu can be opened only with at least one
// ticked task.
void TFrameCalendarTaskList::SetSelectedCount(int aCount) {
    lblMore->setText(CalendarListRows::SelectedText(aCount));
    btnMore->setEnabled(aCount > 0);
}

// Follows the grouping stored with the rows and not the host's present choice, which may have
// changed while they were loading. Field sizes are applied after either branch.
void TFrameCalendarTaskList::ApplyGrouping() {
    if (FLists.Grouping() == gcdtdNonGrouped) {
        grdDataTask->ClearGrouping();
    } else {
        // The group's row spans the list: its box, its caption and count.
        TGridGroupOptions options;
        options.MergeSummary = false;
        options.Summary = false;
        options.ShowGroupCount = true;
        options.GroupCountFormat = CalendarListRows::TaskGroupCountFormat;
        grdDataTask->SetGrouping(options);
    }
    grdDataTask->ApplyFieldSizes();
}

// Used after a successful change. The view is saved in FKeptView, where LoadList picks it up,
// whether it is called through the host's Reload or directly.
void TFrameCalendarTaskList::ReloadKeepingView() {
    FKeptView = grdDataTask->SaveViewState();
    if (FHost.Reload) FHost.Reload();
    else LoadList();
    // A reload that loaded nothing of this list keeps nothing for a later one.
    FKeptView.reset();
}

void TFrameCalendarTaskList::LoadList() {
    if (!FHost.TaskQuery) return;
    // Taken out and cleared in one step, so one load uses the kept view and a later ordinary load
    // starts afresh.
    const std::optional<TDataGrid::TViewState> kept = std::exchange(FKeptView, std::nullopt);
    const TViewModelTaskXSearch::TQuery query = FHost.TaskQuery();
    // Read once and carried through the whole load, so the order asked of the server and the
    // grouping of the rows agree. With no callback it is 0.
    const int grouping = FHost.Grouping ? FHost.Grouping() : 0;
    const bool prospects = FHost.ProspectDashboard && FHost.ProspectDashboard();
    lblFooterCount->setText(CalendarListRows::TaskFooter(0));
    // The ticks belong to the rows about to be replaced, so the actions are switched off while
    // loading.
    SetSelectedCount(0);
    StartCursor();
    FTasks->Run(
        QStringLiteral("load"),
        [query, grouping, prospects] {
            // The captured query is const inside the lambda, so a copy is needed to set its order.
            TViewModelTaskXSearch::TQuery q = query;
            q.TaskXOrderBy = grouping;
            return TCalendarV2Lists::GetTaskXDashboardDetailed(q, prospects);
        },
        [this, grouping, kept](TViewModelTaskXSearch::TLoaded&& aLoaded) {
            FLists.SetTasks(std::move(aLoaded), grouping);
            RegisterTaskXPictures(FLists.TaskRows());
            // Grouping rearranges the rows, so it comes before the kept view is restored.
            ApplyGrouping();
            if (kept) grdDataTask->RestoreViewState(*kept);
        },
        [this, grouping](const QString& aError) {
            // A failed load leaves an empty list that still has the requested grouping. The kept
            // view is not restored, as there is nothing to show it on.
            FLists.SetTasks({}, grouping);
            ApplyGrouping();
            ShowBaseErrorMessage(aError);
        },
        [this] {
            // Shared by both outcomes and based on the stored rows: with none, the grid stays
            // disabled and the footer shows zero.
            const int n = int(FLists.TaskRows().size());
            grdDataTask->setEnabled(n > 0);
            lblFooterCount->setText(CalendarListRows::TaskFooter(n));
            SetSelectedCount(0);
            StopCursor();
        });
}

void TFrameCalendarTaskList::grdDataTaskCellAnchorClick(int aSourceRow, const QString& aField, const QString& aAnchor) {
    if (FLists.TaskRows().empty()) return;
    grdDataTask->SelectSourceRow(aSourceRow);
    if (aField == QLatin1String("IdLink")) {
        bool ok = false;
        const qint64 id = aAnchor.toLongLong(&ok);
        // The task is opened by the id in the anchor, not by its row. Text that is not a number,
        // and ids of 0 or below, open nothing.
        if (ok && id > 0 && FHost.OpenTask) FHost.OpenTask(id);
        return;
    }
    bool prospect = false;
    qint64 id = 0;
    if (!TaskXRows::ParseEntityAnchor(aAnchor, prospect, id)) return;  // not a number: ignored
    if (prospect) {
        if (FHost.OpenProspecDetail) FHost.OpenProspecDetail(id);
    } else if (FHost.OpenMemberDetail) {
        FHost.OpenMemberDetail(id);
    }
}

// ---------------------------------------------------------------- actions

void TFrameCalendarTaskList::ShowPanel(QFrame* aPanel, QSize aSize) {
    // The panel shrinks to leave 8 pixels on each side in a small frame. In a frame 1000 by 700, a
    // panel of 640 by 460 starts at 180, 120; at 600 wide it is cut to 584 and starts at 8.
    const QSize size = aSize.boundedTo(this->size() - QSize(16, 16));
    aPanel->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    aPanel->show();
    aPanel->raise();
}

// Works as a toggle: a second click on the button closes the open menu.
void TFrameCalendarTaskList::btnMoreClick() {
    if (pppMoreOptions->isVisible()) {
        pppMoreOptions->hide();
        return;
    }
    const QPoint under = btnMore->mapTo(this, QPoint(btnMore->width(), btnMore->height() + 2));
    const int w = 240;
    // The menu's right edge lines up with the button's: an edge at 800 puts it at x 560, while one
    // at 200 would give -40 and is held at 0. The height is six items of 36 plus the layout's
    // margins of 4 above and below, 224 in all.
    pppMoreOptions->setGeometry(qMax(0, under.x() - w), under.y(), w, 6 * 36 + 8);
    PopupRule::Follow(pppMoreOptions, btnMore);
    pppMoreOptions->show();
    pppMoreOptions->raise();
}

void TFrameCalendarTaskList::lbiSendSmsClick() {
    pppMoreOptions->hide();
    // A refusal is a text for the user; an empty one means the panel may open.
    const QString refusal = SendMailingGate::Refusal(smtSms, false);
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    OpenSendMailing(smtSms);
}

void TFrameCalendarTaskList::lbiSendPushClick() {
    pppMoreOptions->hide();
    OpenSendMailing(smtAppNotification);
}

// Shared by the e-mail and WhatsApp entries. The host's callback decides whether marketing is
// enabled, and the system setting is used only when the host gives none. A refusal is shown here,
// so callers simply stop on false.
bool TFrameCalendarTaskList::MayOpenMarketing() {
    const bool enabled = FHost.MarketingEnabled ? FHost.MarketingEnabled() : TSysVarSettingsVantor::GetInstance().EnableBrevo();
    const QString refusal = SendMailingGate::Refusal(smtEmailMarketing, enabled);
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return false;
    }
    return true;
}

void TFrameCalendarTaskList::lbiSendEmailMarketingClick() {
    pppMoreOptions->hide();
    if (!MayOpenMarketing()) return;
    OpenSendMailing(smtEmailMarketing);
}

void TFrameCalendarTaskList::lbiSendWhatsAppClick() {
    pppMoreOptions->hide();
    if (!MayOpenMarketing()) return;
    OpenSendMailing(smtWhatsApp);
}

// Shows the mailing panel for the given type, with the ticked tasks' recipients. The panel is made
// on first use and then kept.
void TFrameCalendarTaskList::OpenSendMailing(int aMailingType) {
    if (!FSendPanel) {
        auto close = [this] { CloseSendMailing(); };
        FSendPanel = MakeSendMailingPanel(gplSendMailing, close, close);
        // A widget can have only one layout, so this belongs to the first use and must not run
        // again for a later mailing.
        auto* rows = new QVBoxLayout(gplSendMailing);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->addWidget(FSendPanel->Widget());
    }
    ShowPanel(gplSendMailing, QSize(640, 460));
    FSendPanel->ConfigFrame(aMailingType);
    // The panel is reused, so its contact list is reset before the recipients of this mailing are
    // added. They are asked for by type, as the set can differ between types.
    FSendPanel->ResetEntityContactList(false);
    for (const TSendRecipient& r : FLists.Recipients(aMailingType)) FSendPanel->AddEntityContactToList(r);
}

// Only hides the frame; FSendPanel stays for the next mailing.
void TFrameCalendarTaskList::CloseSendMailing() { gplSendMailing->hide(); }

// Stores the choice and allows it to be confirmed. The id is what gets sent, the name is only
// shown.
void TFrameCalendarTaskList::SetStaffChange(qint64 aId, const QString& aName, int aEntityTypeId) {
    Q_UNUSED(aEntityTypeId);
    FStaffChangeId = aId;
    FStaffChangeName = aName;
    ffrmStaffChange->SetText(aName);
    btnSaveChangeStaff->setEnabled(true);
}

void TFrameCalendarTaskList::SetStatusChange(int aId, const QString& aText) {
    FStatusChangeId = aId;
    ffrmTaskStatusChange->SetText(aText);
    btnConfirmChangeStatus->setEnabled(true);
}

void TFrameCalendarTaskList::lbiChangeStaffClick() {
    pppMoreOptions->hide();
    // Starts from "Sem responsável" each time, but with confirming disabled: even that choice has
    // to be picked before it can be applied.
    FStaffChangeId = -9999997;
    FStaffChangeName = QStringLiteral("Sem responsável");
    ffrmStaffChange->SetText(FStaffChangeName);
    btnSaveChangeStaff->setEnabled(false);
    ShowPanel(gplEntityATChange, QSize(420, 260));
}

void TFrameCalendarTaskList::lbiChangeStatusClick() {
    pppMoreOptions->hide();
    FStatusChangeId = 0;
    ffrmTaskStatusChange->SetText(QString());
    // Stays disabled until SetStatusChange receives a pick, so the 0 set above is not sent as if
    // the user had chosen it.
    btnConfirmChangeStatus->setEnabled(false);
    ShowPanel(gplTaskXStatusChange, QSize(420, 280));
}

void TFrameCalendarTaskList::btnSaveChangeStaffClick() {
    // Both changes run under the name "change", so neither can start while the other is under way.
    if (FTasks->IsRunning(QStringLiteral("change"))) return;
    QString unused;
    // The flag is fixed at true here, while the state change takes it from the user's permission.
    // The note it returns is not shown.
    const QList<qint64> ids = FLists.GetListTaskIDSelected(true, unused);
    const qint64 who = FStaffChangeId;
    StartCursor();
    // Disables the whole frame, so ticks and choices cannot change during the request.
    setEnabled(false);
    FTasks->Run(
        QStringLiteral("change"),
        [ids, who] {
            // Built inside the task as a local, so the id objects live until the call that uses
            // them has returned.
            TCalendarListIds list(ids);
            return TDBClientTaskX().SetEntityAssignedToV2(list.List, IdArgument32(who));
        },
        [this](std::unique_ptr<TSysResponseTest>&& aResponse) {
            // A missing response gives an empty message and counts as a failure, which then shows
            // the general error text.
            const QString message = aResponse ? aResponse->MessageX().trimmed() : QString();
            if (aResponse && aResponse->Success()) {
                // A success's words are information, not an error.
                if (!message.isEmpty()) ShowBaseInfoMessage(message);
                // The rows still show the former responsible, so they are read again.
                ReloadKeepingView();
                return;
            }
            ShowBaseErrorMessage(message.isEmpty() ? QStringLiteral("Erro ao alterar responsável") : message);
        },
        [this](const QString& aError) { ShowBaseErrorMessage(aError); },
        [this] {
            StopCursor();
            setEnabled(true);
            gplEntityATChange->hide();
        });
}

// Sends the chosen state for the ticked tasks the user may change. Tasks left out are explained by
// the note, which is shown together with the server's answer.
void TFrameCalendarTaskList::btnConfirmChangeStatusClick() {
    if (FTasks->IsRunning(QStringLiteral("change"))) return;
    QString note;
    const QList<qint64> ids =
        FLists.GetListTaskIDSelected(TSysVarPermissions::HasRolesUIPermission(kCalendarListPermRestrictedState), note);
    if (ids.isEmpty()) {
        // Every ticked task was left out: nothing is sent.
        gplTaskXStatusChange->hide();
        ShowBaseInfoMessage(note.isEmpty() ? QStringLiteral("Não há tarefas selecionadas.") : note);
        return;
    }
    // Copied before the task starts, so the task does not read a member of the frame.
    const int state = FStatusChangeId;
    StartCursor();
    setEnabled(false);
    FTasks->Run(
        QStringLiteral("change"),
        [ids, state] {
            TCalendarListIds list(ids);
            return TDBClientTaskX().SetTaskStatusV2(list.List, state);
        },
        [this, note](std::unique_ptr<TSysResponseTest>&& aResponse) {
            const QString message = aResponse ? aResponse->MessageX().trimmed() : QString();
            // Collects the server's message and the note in that order, skipping empty ones. With
            // both present they appear on two lines; with neither, a success shows nothing and a
            // failure shows the general text.
            QStringList lines;
            if (!message.isEmpty()) lines << message;
            if (!note.isEmpty()) lines << note;
            if (aResponse && aResponse->Success()) {
                if (!lines.isEmpty()) ShowBaseInfoMessage(lines.join(QStringLiteral("\r\n")));
                ReloadKeepingView();
                return;
            }
            ShowBaseErrorMessage(lines.isEmpty() ? QStringLiteral("Erro ao alterar estado") : lines.join(QStringLiteral("\r\n")));
        },
        [this](const QString& aError) { ShowBaseErrorMessage(aError); },
        [this] {
            // Undoes the wait cursor and the disabling above. The panel closes after a failure
            // too, so another attempt starts from the menu with a fresh choice.
            StopCursor();
            setEnabled(true);
            gplTaskXStatusChange->hide();
        });
}
