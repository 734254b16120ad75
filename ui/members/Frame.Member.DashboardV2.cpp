/*
 * Builds a scrolling two-column page once, then fills it from TViewModelMemberDashBoardV2 whenever
 * a member is set. RefreshFrame gives the member to FVM, disables the frame and starts LoadAll,
 * whose callback enables the frame again and runs the Show methods, which read their data from
 * FVM. Clicks go two ways: OpenDetail passes the member, FVM's period and an open type to
 * FOpenDashboarDetail, while OpenInterestDialog shows a small overlay inside the frame. The open
 * type is also the index into FCounters, so kCounters, that array and ShowLast30Days have to
 * agree.
 */
#include "Frame.Member.DashboardV2.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.MbrStatList.h"
#include "Frame.MemberAssocEntities.h"
#include "Members.Layout.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "ViewModel.Member.CRUD.h"
#include "ViewModel.MemberDashBoardV2.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace MembersLayout;

namespace {

// One counter button. OpenType is what a click sends to OpenDetail and also the button's index in
// FCounters. Name is read as Latin-1 and Caption as UTF-8, so accented letters belong only in
// Caption.
struct TCounter {
    int OpenType;
    const char* Name;
    const char* Caption;
};
// Types 2 and 3 are left out because the task and appointment links use them, so FCounters[2] and
// FCounters[3] stay null. A new row needs an open type below 8, the size of FCounters, and its own
// set call in ShowLast30Days, or its second line stays at "...".
constexpr TCounter kCounters[] = {{0, "btnOpenAccess", "Entradas"},        {1, "btnOpenClassX", "Aulas de Grupo"},
                                  {4, "btnOpenSMS", "SMS"},                {5, "btnOpenApp", "APP"},
                                  {6, "btnOpenDirectDebit", "Débitos Diretos"}, {7, "btnOpenSessioX", "Sessões PT Dadas"}};

// Dot colour for tasks and appointments whose own colour text is missing or unreadable.
const QColor kLightGrey(0xC8, 0xC8, 0xC8);

// A colour text: "#AARRGGBB", "$AARRGGBB", "#RRGGBB" or a colour name.
QColor ColorOf(const QString& aText, const QColor& aDefault) {
    QString text = aText.trimmed();
    // Only the prefix changes and the digits keep their order: "$80FF0000" becomes "#80FF0000",
    // which Qt reads as alpha 80 and red FF.
    if (text.startsWith(QLatin1Char('$'))) text[0] = QLatin1Char('#');
    const QColor c = QColor::fromString(text);
    // Text that Qt cannot read, empty text included, gives an invalid colour, so the caller gets
    // its own default instead.
    return c.isValid() ? c : aDefault;
}

// A list row: a coloured dot, a grey first line and a dark second line.
QWidget* DashRow(QWidget* aParent, const QColor& aDot, const QString& aFirst, const QString& aSecond, const QColor& aSecondColor) {
    // The row belongs to aParent and both labels and the dot belong to the row, so Qt's parent
    // chain frees them. The callers pass the row to setItemWidget, which ties it to its list item.
    auto* w = new QWidget(aParent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(4, 2, 4, 2);
    auto* dot = new QLabel(QStringLiteral("•"), w);
    dot->setObjectName(QStringLiteral("txtColor"));
    QFont big = dot->font();
    big.setPixelSize(32);
    dot->setFont(big);
    // HexArgb keeps the alpha of the dot's colour. The second line below uses the plain name(),
    // which drops alpha.
    dot->setStyleSheet(QStringLiteral("color: %1").arg(aDot.name(QColor::HexArgb)));
    h->addWidget(dot);
    auto* v = new QVBoxLayout;
    v->setSpacing(0);
    auto* first = new QLabel(aFirst, w);
    first->setObjectName(QStringLiteral("txtFirst"));
    first->setStyleSheet(QStringLiteral("color: #7F7F7F"));
    auto* second = new QLabel(aSecond, w);
    second->setObjectName(QStringLiteral("txtSecond"));
    second->setStyleSheet(QStringLiteral("color: %1").arg(aSecondColor.name()));
    v->addWidget(first);
    v->addWidget(second);
    h->addLayout(v, 1);
    return w;
}

// The format is a Qt date pattern. Characters that are not pattern letters, such as the bar in
// "dd-MM-yyyy | hh:mm", are printed as they stand.
QString DashDate(const TDateTime& aValue, const char* aFormat) { return aValue.ToQDateTime().toString(QLatin1String(aFormat)); }

}  // namespace

// Builds all widgets at once, without observer or detail call. A host can supply both afterwards,
// either through InitFrame or through SetObserver and SetOpenDashboarDetail.
TFrameMemberDashboardV2::TFrameMemberDashboardV2(QWidget* aParent) : TfrFrame(aParent) { InitFrame(nullptr, {}); }

TFrameMemberDashboardV2::TFrameMemberDashboardV2(QWidget* aOwner, iObserver* aObserver, TOpenDashboarDetail aOpenDashboarDetail)
    : TfrFrame(aOwner) {
    InitFrame(aObserver, std::move(aOpenDashboarDetail));
}

TFrameMemberDashboardV2::~TFrameMemberDashboardV2() = default;

// Both constructors come through here, so the widgets exist before any other method can run. A
// later call only updates the connections to the host and builds nothing.
void TFrameMemberDashboardV2::InitFrame(iObserver* aObserver, TOpenDashboarDetail aOpenDashboarDetail) {
    // An empty function leaves the present one in place, so calling again just to change the
    // observer does not lose the detail call.
    if (aOpenDashboarDetail) FOpenDashboarDetail = std::move(aOpenDashboarDetail);
    // FVM doubles as the "already built" mark. Without this exit a second call would create
    // another set of widgets and try to put a second layout on the frame.
    if (FVM) {
        SetObserver(aObserver);
        return;
    }
    PaintFrame(this);
    FVM = new TViewModelMemberDashBoardV2(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    scroll->setWidget(page);
    outer->addWidget(scroll);

    // Left column: history and staff.
    FStatList = new TFrameMbrStatList(page);
    FStatList->setMinimumHeight(300);
    // The history spans rows 0 and 1 of the left column and the staff rows 2 and 3. The right
    // column uses the same four rows for training, counters, tasks and appointments.
    grid->addWidget(FStatList, 0, 0, 2, 1);
    FAssoc = new TFrameMemberAssocEntities(page, aObserver);
    // The permissions are read once, while the frame is being built; RefreshFrame does not look at
    // them again.
    FAssoc->SetKindEnabled(TFrameMemberAssocEntities::skSaleMan, TSysVarPermissions::HasRolesUIPermission(54));
    FAssoc->SetKindEnabled(TFrameMemberAssocEntities::skTrainer, TSysVarPermissions::HasRolesUIPermission(55));
    FAssoc->SetKindEnabled(TFrameMemberAssocEntities::skNutrio, TSysVarPermissions::HasRolesUIPermission(56));
    grid->addWidget(FAssoc, 2, 0, 2, 1);

    // Training states.
    auto* training = new QWidget(page);
    auto* tv = new QVBoxLayout(training);
    tv->setContentsMargins(0, 0, 0, 0);
    tv->addWidget(Title(QStringLiteral("Treino / Nutrição"), training));
    const char* const trainingCaption[] = {"Plano de Treino", "Avaliação Física", "Plano Alimentar"};
    const int interestTag[] = {1, 0, 2};
    const char* const interestName[] = {"btnOptsWorkout", "btnOptsAssessment", "btnOptsNutrition"};
    // "…" opens the member's own records of the line.
    const int recordsType[] = {TViewModelMemberDashBoardV2::OpenWorkoutPlans, TViewModelMemberDashBoardV2::OpenAssessments,
                               TViewModelMemberDashBoardV2::OpenMealPlans};
    const char* const recordsName[] = {"btnOpenWorkoutPlans", "btnOpenAssessments", "btnOpenMealPlans"};
    const char* const recordsTip[] = {"Planos de treino do cliente", "Avaliações físicas do cliente", "Planos alimentares do cliente"};
    for (int i = 0; i < 3; ++i) {
        auto* line = new QHBoxLayout;
        auto* mark = new QLabel(QStringLiteral("•"), training);
        mark->setStyleSheet(QStringLiteral("color: #C70039"));
        mark->setFixedWidth(14);
        // Index i is the same line that ShowTrainingState fills from states[i].
        FTrainingMark[i] = mark;
        line->addWidget(mark);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(new QLabel(QString::fromUtf8(trainingCaption[i]), training));
        FTrainingDetail[i] = new QLabel(QStringLiteral("..."), training);
        FTrainingDetail[i]->setStyleSheet(QStringLiteral("color: #7F7F7F"));
        texts->addWidget(FTrainingDetail[i]);
        line->addLayout(texts, 1);
        auto* opts = new QPushButton(QStringLiteral("Interesse"), training);
        opts->setObjectName(QLatin1String(interestName[i]));
        opts->setFlat(true);
        opts->setCursor(Qt::PointingHandCursor);
        opts->setToolTip(QStringLiteral("Interesse do cliente"));
        // Copied into a local so that the click handler holds the value itself: the array and i
        // are gone once InitFrame returns.
        const int tag = interestTag[i];
        connect(opts, &QPushButton::clicked, this, [this, tag] { OpenInterestDialog(tag); });
        line->addWidget(opts);
        auto* records = new QPushButton(QStringLiteral("..."), training);
        records->setObjectName(QLatin1String(recordsName[i]));
        records->setFixedWidth(40);
        records->setCursor(Qt::PointingHandCursor);
        records->setToolTip(QString::fromUtf8(recordsTip[i]));
        const int type = recordsType[i];
        connect(records, &QPushButton::clicked, this, [this, type] { OpenDetail(type); });
        line->addWidget(records);
        tv->addLayout(line);
    }
    grid->addWidget(training, 0, 1);

    // Counters of the last 30 days.
    auto* counters = new QWidget(page);
    auto* cg = new QGridLayout(counters);
    cg->setContentsMargins(0, 0, 0, 0);
    cg->addWidget(Title(QStringLiteral("Nos últimos 30 dias"), counters), 0, 0, 1, 2);
    int n = 0;
    for (const TCounter& c : kCounters) {
        // The text is the caption, a line break and a detail. ShowLast30Days relies on that break
        // to find the caption again, so a caption must not contain one.
        auto* b = new QPushButton(QString::fromUtf8(c.Caption) + QStringLiteral("\n..."), counters);
        b->setObjectName(QLatin1String(c.Name));
        b->setProperty("Tag", c.OpenType);
        b->setStyleSheet(QStringLiteral("QPushButton { min-height: 46px; padding: 4px; }"));
        b->setCursor(Qt::PointingHandCursor);
        const int type = c.OpenType;
        connect(b, &QPushButton::clicked, this, [this, type] { OpenDetail(type); });
        FCounters[c.OpenType] = b;
        // Two buttons to a row, below the title in row 0. The first (n = 0) lands in row 1, column
        // 0 and the sixth (n = 5) in row 3, column 1.
        cg->addWidget(b, 1 + n / 2, n % 2);
        ++n;
    }
    grid->addWidget(counters, 1, 1);

    // Tasks and appointments.
    auto list = [&](const QString& aTitle, const QString& aEmpty, QListWidget*& aList, QLabel*& aNone, QPushButton*& aMore,
                    const char* aMoreName, int aType, int aRow) {
        auto* box = new QWidget(page);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        auto* head = new QHBoxLayout;
        head->addWidget(Title(aTitle, box), 1);
        aMore = new QPushButton(QStringLiteral("[ver+]"), box);
        aMore->setObjectName(QLatin1String(aMoreName));
        aMore->setFlat(true);
        aMore->setProperty("Tag", aType);
        aMore->setCursor(Qt::PointingHandCursor);
        // Captures aType by value although the outer lambda captures by reference, because the
        // click comes long after the parameters are gone.
        connect(aMore, &QPushButton::clicked, this, [this, aType] { OpenDetail(aType); });
        head->addWidget(aMore);
        v->addLayout(head);
        aNone = new QLabel(aEmpty, box);
        aNone->hide();
        v->addWidget(aNone);
        aList = new QListWidget(box);
        aList->setSelectionMode(QAbstractItemView::NoSelection);
        aList->setMinimumHeight(150);
        v->addWidget(aList, 1);
        grid->addWidget(box, aRow, 1);
    };
    list(QStringLiteral("Tarefas em aberto"), NoTasks, FTasks, FNoTasks, FMoreTasks, "btnOpenTaxkX", 2, 2);
    list(QStringLiteral("Próximos agendamentos"), NoEvents, FEvents, FNoEvents, FMoreEvents, "btnOpenEvent", 3, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // The interest dialog.
    auto* interest = new QFrame(this);
    FInterest = interest;
    FInterest->setObjectName(QStringLiteral("lytInterest"));
    interest->setFrameShape(QFrame::StyledPanel);
    FInterest->setAutoFillBackground(true);
    auto* iv = new QVBoxLayout(FInterest);
    FOptsTitle = new QLabel(FInterest);
    QFont bold = FOptsTitle->font();
    bold.setBold(true);
    FOptsTitle->setFont(bold);
    iv->addWidget(FOptsTitle);
    FOpts = new QCheckBox(FInterest);
    FOpts->setObjectName(QStringLiteral("chkOpts"));
    iv->addWidget(FOpts);
    auto* ib = new QHBoxLayout;
    auto* back = new QPushButton(QStringLiteral("Voltar atrás"), FInterest);
    back->setObjectName(QStringLiteral("btnCancelOpt"));
    FConfirmOpt = new QPushButton(QStringLiteral("Confirmar opção"), FInterest);
    FConfirmOpt->setObjectName(QStringLiteral("btnConfirmOpt"));
    FConfirmOpt->setStyleSheet(QStringLiteral("background: #C70039; color: #EFEFEF"));
    ib->addWidget(back);
    ib->addWidget(FConfirmOpt);
    iv->addLayout(ib);
    FInterest->hide();
    // Escape goes back as its button does (too small a dialog to be a screen's panel).
    PopupRule::FollowCloseButton(FInterest, back);
    connect(back, &QPushButton::clicked, this, &TFrameMemberDashboardV2::CloseInterestDialog);
    // Any toggle enables the confirm button, and toggling back does not disable it again.
    // OpenInterestDialog switches it off each time the dialog opens.
    connect(FOpts, &QCheckBox::toggled, FConfirmOpt, [this] { FConfirmOpt->setEnabled(true); });
    WatchTasks(&FVM->Tasks());
}

void TFrameMemberDashboardV2::SetObserver(iObserver* aObserver) {
    // A null observer is ignored, so FAssoc keeps the one it has.
    if (aObserver) FAssoc->SetObserver(aObserver);
}

QPushButton* TFrameMemberDashboardV2::Counter(int aOpenType) const {
    // Out-of-range types give null, and so do 2 and 3, which have no counter button. Callers have
    // to check the result.
    return aOpenType >= 0 && aOpenType < 8 ? FCounters[aOpenType] : nullptr;
}

void TFrameMemberDashboardV2::SetMemberViewModel(TViewModelMemberCRUD* aViewModel) { FMemberViewModel = aViewModel; }

// Asks the view model for its member at each call, so a change of member there is picked up. The
// associated staff are refreshed as well.
void TFrameMemberDashboardV2::ShowMember() { RefreshFrame(FMemberViewModel ? FMemberViewModel->Member() : nullptr, true); }

// Starts a load and leaves the drawing to its callback. FIsLoaded is false from here until a load
// ends without error, so IsLoaded tells whether the tab shows this member's data.
void TFrameMemberDashboardV2::RefreshFrame(TMember* aMember, bool aRefreshAssocEntities) {
    FMember = aMember;
    FVM->SetMember(aMember);
    FIsLoaded = false;
    if (!aMember) return;
    // Kept in a field because ShowAll, which uses it, runs from the callback and not from this
    // call.
    FRefreshAssoc = aRefreshAssocEntities;
    // Blocks clicks on the counters, links and dialog while the load is under way.
    setEnabled(false);
    FVM->LoadAll([this](const QString& aError) {
        // Enabled again either way: an error leaves the tab usable.
        setEnabled(true);
        if (!aError.isEmpty()) {
            // After an error the history is emptied and both lists are redrawn from what FVM
            // holds. The message comes last, and FIsLoaded stays false.
            FStatList->RefreshFrame(nullptr);
            ShowTaskXList();
            ShowEventList();
            ShowBaseErrorMessage(aError);
            return;
        }
        ShowAll();
        FIsLoaded = true;
    });
}

void TFrameMemberDashboardV2::ShowAll() {
    if (FRefreshAssoc) FAssoc->RefreshFrame(FMember);
    FStatList->RefreshFrame(FVM->MbrStatList());
    ShowTaskXList();
    ShowEventList();
    ShowTrainingState();
    ShowLast30Days();
}

void TFrameMemberDashboardV2::ShowTaskXList() {
    // Every refresh starts from an empty list; without this the rows of the previous fill would
    // stay above the new ones.
    FTasks->clear();
    const QList<const TTaskXShortView*> tasks = FVM->TaskXList();
    FNoTasks->setVisible(tasks.isEmpty());
    for (const TTaskXShortView* t : tasks) {
        // A task with an event category shows its title. One without shows its description, and
        // falls back to the title when the description is empty.
        const QString what = t->EventCategoryId() != 0 ? t->Title() : (!t->Description().isEmpty() ? t->Description() : t->Title());
        auto* item = new QListWidgetItem(FTasks);
        // A list does not size a row from its item widget, so the height of 48 is given here. The
        // width of 0 is harmless, as the row takes the width of the list.
        item->setSizeHint(QSize(0, 48));
        FTasks->setItemWidget(item, DashRow(FTasks, ColorOf(t->EventColor(), kLightGrey), TSysMisc::GetFirstLastName(t->EntityATName()),
                                        DashDate(t->Deadline(), "dd-MM-yyyy") + QStringLiteral(" | ") + what, QColor(0x40, 0x40, 0x40)));
    }
}

// The new calendar takes the colour stored with the event type and ignores the id. The old one
// ignores that colour and looks up a setting by id, where some ids share one: types 3 and 11 both
// use the nutrition assessment colour. Unlisted ids use the "none" setting, and unreadable text
// ends as light grey.
QColor TFrameMemberDashboardV2::EventDotColor(int aEventTypeId, const QString& aTypeColor, bool aNewCalendar) {
    if (aNewCalendar) return ColorOf(aTypeColor, kLightGrey);
    const TSysVarSettingsVantor& s = TSysVarSettingsVantor::GetInstance();
    QString color;
    switch (aEventTypeId) {
    case 1:
    case 10: color = s.EventTypeFitnessAssessment(); break;
    case 2: color = s.EventTypeWorkoutPlan(); break;
    case 3:
    case 11: color = s.EventTypeNutritionAssesment(); break;
    case 4: color = s.EventTypePTSession(); break;
    case 5:
    case 9: color = s.EventTypePhysiotherapy(); break;
    case 6: color = s.EventTypeBusy(); break;
    case 7: color = s.EventTypeSheduleClass_ReadOnly(); break;
    default: color = s.EventTypeNone(); break;
    }
    return ColorOf(color, kLightGrey);
}

void TFrameMemberDashboardV2::ShowEventList() {
    FEvents->clear();
    const QList<const TEventView*> events = FVM->EventViewList();
    FNoEvents->setVisible(events.isEmpty());
    const bool newCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
    const QColor font = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x23, 0x2B, 0x31));
    for (const TEventView* e : events) {
        // The owner and the event type may both be missing from a row. The owner line is then
        // blank, and with the new calendar the dot turns light grey.
        const QString owner = e->EntityIdOw() ? e->EntityIdOw()->Name() : QString();
        const QString typeColor = e->EventTpId() ? e->EventTpId()->EventColor() : QString();
        auto* item = new QListWidgetItem(FEvents);
        item->setSizeHint(QSize(0, 48));
        FEvents->setItemWidget(item, DashRow(FEvents, EventDotColor(e->EventTypeId(), typeColor, newCalendar), owner,
                                         DashDate(e->StartEvent(), "dd-MM-yyyy | hh:mm"), font));
    }
}

// Combines the member's interest flags with the validity flags of the loaded dashboard view.
// Without a view the labels keep their present text.
void TFrameMemberDashboardV2::ShowTrainingState() {
    const TMemberDashboardView* d = FVM->MemberDashboardView();
    if (!d) return;
    const TDashboardMember& m = FVM->Member();
    struct TState {
        int NoInterest;
        bool Valid;
        const char* ValidText;
        const char* Missing;
    };
    // The order has to match the lines built in InitFrame: workout, assessment, meal plan. The
    // Portuguese adjective follows the gender of each noun, hence "Válida" for the assessment.
    const TState states[] = {{m.NoWorkout, d->WktPMbrOk(), "Válido", "Sem plano de treino válido"},
                             {m.NoAssessment, d->FAsstOk(), "Válida", "Sem avaliação física válida"},
                             {m.NoNutritionPlan, d->NutPMbrOk(), "Válido", "Sem plano alimentar válido"}};
    for (int i = 0; i < 3; ++i) {
        const TState& s = states[i];
        // Lack of interest outranks validity. With NoInterest = 1 and a valid plan the line reads
        // "Sem Interesse (SIT)" and keeps its red dot; the dot is hidden only for an interested
        // member with a valid record.
        const bool mark = s.NoInterest == 1 || !s.Valid;
        FTrainingDetail[i]->setText(s.NoInterest == 1 ? NoInterest : QString::fromUtf8(s.Valid ? s.ValidText : s.Missing));
        FTrainingMark[i]->setVisible(mark);
    }
}

void TFrameMemberDashboardV2::ShowLast30Days() {
    const TMemberDashboardView* d = FVM->MemberDashboardView();
    if (!d) return;
    auto set = [this](int aType, const QString& aDetail) {
        // Keeps the text before the first line break and replaces the rest, so repeated refreshes
        // do not pile up: "SMS\n..." becomes "SMS\n3 SMS enviadas", then "SMS\n5 SMS enviadas".
        // The type must be one from kCounters, since the other slots are null.
        FCounters[aType]->setText(FCounters[aType]->text().section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n') + aDetail);
    };
    set(0, QStringLiteral("%1 Acessos ao clube").arg(d->AccReqCount()));
    set(1, QStringLiteral("%1 Participações").arg(d->DaiClaPCount()));
    set(4, QStringLiteral("%1 SMS enviadas").arg(d->SMSCount()));
    set(5, QStringLiteral("%1 Acessos").arg(d->AppAcessCount()));
    set(6, QStringLiteral("%1 Processamentos").arg(d->DirectDebitCount()));
    set(7, QStringLiteral("%1 Sessões").arg(d->SessioXCount()));
}

// Common end of the counters, the "[ver+]" links and the "..." record buttons. Without a detail
// call from the host a click does nothing.
void TFrameMemberDashboardV2::OpenDetail(int aOpenType) {
    if (!FOpenDashboarDetail) return;
    // The days the counters counted: the list opens with their rows.
    const TMemberActivityPeriod period = FVM->Period();
    FOpenDashboarDetail(FMember, period.Start, period.End, aOpenType);
}

void TFrameMemberDashboardV2::OpenInterestDialog(int aTag) {
    const TDashboardMember& m = FVM->Member();
    switch (aTag) {
    case 1:
        FOptsTitle->setText(QStringLiteral("Atribuição de Plano de Treino"));
        FOpts->setText(QStringLiteral("Cliente tem interesse em Planos de Treino"));
        // The box asks for interest while the member stores the lack of it, so the sense is
        // reversed: NoWorkout = 0 shows a ticked box. The other two cases do the same.
        FOpts->setChecked(m.NoWorkout == 0);
        break;
    case 0:
        FOptsTitle->setText(QStringLiteral("Realização de Avaliação Física / Nutricional"));
        FOpts->setText(QStringLiteral("Cliente tem interesse em Avaliação Física / Nutricional"));
        FOpts->setChecked(m.NoAssessment == 0);
        break;
    default:
        FOptsTitle->setText(QStringLiteral("Atribuição de Plano Alimentar"));
        FOpts->setText(QStringLiteral("Cliente tem interesse em Planos Alimentar"));
        FOpts->setChecked(m.NoNutritionPlan == 0);
        break;
    }
    // Leaves the chosen tag on the button, so a click handler can tell which of the three
    // interests is being confirmed.
    FConfirmOpt->setProperty("Tag", aTag);
    // Has to come after setChecked, because a changed tick fires toggled, which enables the
    // button. In this order it stays off until the user changes the box.
    FConfirmOpt->setEnabled(false);
    // Centres a 460 by 130 box: in a frame of 1000 by 700 it starts at (270, 285). The place is
    // worked out at opening only and does not follow a later resize.
    FInterest->setGeometry(QRect(QPoint((width() - 460) / 2, (height() - 130) / 2), QSize(460, 130)));
    FInterest->show();
    FInterest->raise();
}

void TFrameMemberDashboardV2::CloseInterestDialog() { FInterest->hide(); }

bool TFrameMemberDashboardV2::IsInterestDialogOpen() const { return FInterest->isVisible(); }

// Hands the member to FVM again before drawing, because ShowTrainingState reads the interest flags
// from FVM->Member(). Nothing is loaded, so the validity flags are those of the last load.
void TFrameMemberDashboardV2::MemberOptionsChanged() {
    if (!FMember) return;
    FVM->SetMember(FMember);
    ShowTrainingState();
}
