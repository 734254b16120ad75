/*
 * Edits one calendar event in a header, three tabs and a footer, with overlays for the recurring
 * question, the state change and the PT session search. RefreshFrame hands the event to the view
 * model, lays the form out for its category and shows it; after that EventChanged leads to
 * ShowEvent. Picks from the lists come back through SearchObject, dates and hours through
 * TimesEdited, and both end in the view model's record. Save copies the fields into that record
 * and sends it, and HandleSaveAnswer may ask a question that calls Save again. FShowing is set
 * while the program itself fills fields, so that their signals don't count as the user's edits.
 */
#include "Frame.Event.CRUDV2.h"

#include "Frame.DateBox.h"

#include "Calendar.FilterPopup.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "EventCRUDDecor.h"
#include "Frame.MyDialog.h"
#include "Frame.PTSessions.Search.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.BindSource.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.PTSessions.Search.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace EventRules;

namespace {

// Permission numbers, tested at the moment of use. Without 603 the responsible's field is disabled
// in ShowEvent; without 602 or 604 the menu entry stays visible and the click is answered with a
// message.
constexpr quint16 kPermAnyStaff = 603;
constexpr quint16 kPermDelete = 602;
constexpr quint16 kPermStatus = 604;
// This one and the forced booking don't block a save here. They go to ClassifySaveRefusal, which
// uses them to choose between a question the user may confirm and a plain message.
constexpr quint16 kPermOverlap = 605;
// Booking a member past its state's refusal, as the class bookings force it.
constexpr quint16 kPermForcedBooking = 717;
// Passed to ExtraActionFor when the extra menu entry is clicked.
constexpr quint16 kPermConfirmSession = 2011;

QLabel* EventCaption(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
    return l;
}

QToolButton* EventToolButton(const QString& aName, const QString& aText, QWidget* aParent) {
    auto* b = new QToolButton(aParent);
    b->setObjectName(aName);
    b->setText(aText);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// A child widget doesn't paint its palette's window colour by itself; without
// setAutoFillBackground the colour would have no effect.
void FillEventBackground(QWidget* aWidget, const QColor& aColor) {
    aWidget->setAutoFillBackground(true);
    QPalette pal = aWidget->palette();
    pal.setColor(QPalette::Window, aColor);
    aWidget->setPalette(pal);
}

}  // namespace

// ---------------------------------------------------------------- building

TFrameEventCRUDV2::TFrameEventCRUDV2(QWidget* aParent)
    : TfrFrame(aParent), FVMEventCRUD(new TViewModelEventCRUDV2(this, this)), FDecor(new TEventCRUDDecor(FVMEventCRUD, this)),
      FBind(new TBindSource(this)) {
    setObjectName(QStringLiteral("TFrameEventCRUDV2"));
    WatchTasks(&FVMEventCRUD->Tasks());
    FillEventBackground(this, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // Holds the header, the tabs and the footer. The overlays and the menu are children of the
    // frame instead, so disabling this widget during a request leaves them out.
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("gplBackground"));
    root->addWidget(FBackground);
    auto* rows = new QVBoxLayout(FBackground);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    rcHeaderColor = new QWidget(FBackground);
    rcHeaderColor->setObjectName(QStringLiteral("rcHeaderColor"));
    rcHeaderColor->setFixedHeight(52);
    auto* head = new QHBoxLayout(rcHeaderColor);
    head->setContentsMargins(20, 0, 12, 0);
    lblTitle = new QLabel(QStringLiteral("AGENDAMENTO"), rcHeaderColor);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont tf = lblTitle->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() + 3);
    lblTitle->setFont(tf);
    head->addWidget(lblTitle, 1);
    btnMoreOptions = EventToolButton(QStringLiteral("btnMoreOptions"), QStringLiteral("⋯"), rcHeaderColor);
    head->addWidget(btnMoreOptions);
    btnClose = EventToolButton(QStringLiteral("btnClose"), QStringLiteral("✕"), rcHeaderColor);
    head->addWidget(btnClose);
    rows->addWidget(rcHeaderColor);

    tbcDetail = new QTabWidget(FBackground);
    tbcDetail->setObjectName(QStringLiteral("tbcDetail"));
    rows->addWidget(tbcDetail, 1);
    // The tabs are built before the bindings below, which use the fields they create.
    BuildDetailTab();
    BuildRepeatTab();
    BuildHistoryTab();

    auto* foot = new QHBoxLayout();
    foot->setContentsMargins(20, 8, 20, 12);
    lblUserXCreated = new QLabel(FBackground);
    lblUserXCreated->setObjectName(QStringLiteral("lblUserXCreated"));
    // A long name and its day and time take a second line beside "Guardar" rather than being cut.
    lblUserXCreated->setWordWrap(true);
    foot->addWidget(lblUserXCreated, 1);
    btnSave = new QPushButton(QStringLiteral("Guardar"), FBackground);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setMinimumSize(140, 36);
    // Off until Update reports a change.
    btnSave->setEnabled(false);
    foot->addWidget(btnSave);
    rows->addLayout(foot);

    BuildOverlays();
    BuildMoreMenu();

    // The bindings read from the decorator, which wraps the view model, not from the event
    // directly. ShowEvent refreshes them all with one call.
    FBind->SetDataObject(FDecor);
    FBind->Bind(edTitle, "Title");
    FBind->Bind(lblUserXCreated, "UserXCreated");
    FBind->Bind(lblInfoClassX, "InfoClassX");
    FBind->Bind(edtSessioX, "SessioXDesc");
    // Makes a binding that writes the value as the button's text. The last member is left empty,
    // because a pick reaches the view model through SearchObject and not through the button.
    auto buttonText = [](QAbstractButton* aButton) {
        return TBindSource::TCustomBinding{QMetaType::fromType<QString>(),
                                           [aButton](const QVariant& aValue) { aButton->setText(aValue.toString()); }, {}};
    };
    FBind->BindCustom(ffrmSmallSearchEntityIdOw->btnObjctId, "EntityIdOwDesc", buttonText(ffrmSmallSearchEntityIdOw->btnObjctId));
    FBind->BindCustom(ffrmSmallSearchClub->btnObjctId, "ClubName", buttonText(ffrmSmallSearchClub->btnObjctId));
    FBind->BindCustom(ffrmSmallSearchStudio->btnObjctId, "StudioDescriptionCalc", buttonText(ffrmSmallSearchStudio->btnObjctId));
    FBind->BindCustom(ffrmSmallSearchEventType->btnObjctId, "EventTpTitleCalc", buttonText(ffrmSmallSearchEventType->btnObjctId));
    FBind->BindCustom(ffrmSmallSearchEventFrequency->btnObjctId, "EventFrequencyIdDesc",
                      buttonText(ffrmSmallSearchEventFrequency->btnObjctId));
    FBind->BindCustom(ffrmSmallSearchEventStatus->btnObjctId, "EventStatusIdDesc", buttonText(ffrmSmallSearchEventStatus->btnObjctId));
    FBind->BindCustom(ffrmSmallSearchEventStopRepeat->btnObjctId, "EventStopRepeatDesc",
                      buttonText(ffrmSmallSearchEventStopRepeat->btnObjctId));
    FBind->BindCustom(ffrmSmallSearchEventAdvanceNotify->btnObjctId, "EventAdvanceNotifyDesc",
                      buttonText(ffrmSmallSearchEventAdvanceNotify->btnObjctId));

    connect(FVMEventCRUD, &TViewModelEventCRUDV2::EventChanged, this, &TFrameEventCRUDV2::ShowEvent);
    connect(btnSave, &QAbstractButton::clicked, this, &TFrameEventCRUDV2::btnSaveClick);
    connect(btnClose, &QAbstractButton::clicked, this, &TFrameEventCRUDV2::CloseRequested);
    connect(btnMoreOptions, &QAbstractButton::clicked, this, [this] {
        // A second click on the button closes the menu.
        if (pppMoreMenu->isVisible()) {
            pppMoreMenu->hide();
            return;
        }
        // Lines the menu's right edge up with the button's, 8 pixels above its bottom. For a 24
        // pixel button at x 500 the middle is 512, and a menu of 200 starts at 512 - (200 - 12) =
        // 324 and ends at 524, the button's right edge. qMax keeps it from starting left of the
        // frame.
        const QPoint below = btnMoreOptions->mapTo(this, QPoint(btnMoreOptions->width() / 2, btnMoreOptions->height() - 8));
        pppMoreMenu->move(qMax(0, below.x() - (pppMoreMenu->width() - btnMoreOptions->width() / 2)), below.y());
        PopupRule::Follow(pppMoreMenu, btnMoreOptions);
        pppMoreMenu->show();
        pppMoreMenu->raise();
    });
    connect(clpEventColor, &TEventColorGrid::ColorSelected, this,
            [this](const QColor& aColor) { FVMEventCRUD->SetEventColorText(ColorText(aColor)); });
    connect(tbcDetail, &QTabWidget::currentChanged, this, [this](int aIndex) {
        // The notes of the original task are read when the user turns to this tab, not when the
        // event opens; each new visit reads them again.
        if (tbcDetail->widget(aIndex) == tbiDetail3) LoadTask();
    });
}

TFrameEventCRUDV2::~TFrameEventCRUDV2() = default;

TFrameSearchWithButtonAndPopup* TFrameEventCRUDV2::MakeLookup(QWidget* aParent, const QString& aName, const QString& aClassName,
                                                             const QString& aColumn, int aPopupHeight, bool aClearRow,
                                                             const QString& aClearText,
                                                             const std::function<void(TFrameSmallSearchForPopup*)>& aOpen) {
    // Builds a lookup as two objects: a list, owned by the frame and answering to it, and a button
    // in aParent whose popup shows that list. aOpen fills the list at each click, so it can use
    // the event's values of that moment.
    auto* list = new TFrameSmallSearchForPopup(this, this, aColumn, false, QString(), false, aClearRow, aClearText, 0, true);
    list->setObjectName(aName + QStringLiteral("List"));
    list->SetClassName(aClassName);
    auto* button = new TFrameSearchWithButtonAndPopup(aParent, true, true, aPopupHeight, true, false, false);
    button->setObjectName(aName);
    button->ffrmObjectSearch = list;
    button->Init();
    button->setMinimumHeight(36);
    FLists.append(list);
    connect(button->btnObjctId, &QAbstractButton::clicked, this, [this, button, list, aOpen] {
        // All lists answer through the same SearchObject, which tells them apart by this pointer
        // alone. It has to be set before the list can deliver a pick.
        FActiveLookup = button;
        button->StartSearch();
        aOpen(list);
    });
    return button;
}

void TFrameEventCRUDV2::BuildDetailTab() {
    tbiDetail1 = new QWidget(tbcDetail);
    tbiDetail1->setObjectName(QStringLiteral("tbiDetail1"));
    tbcDetail->addTab(tbiDetail1, QStringLiteral("Detalhe"));
    auto* outer = new QVBoxLayout(tbiDetail1);
    outer->setContentsMargins(20, 14, 20, 8);
    FDetailArea = new QWidget(tbiDetail1);
    FDetailArea->setObjectName(QStringLiteral("lytDetail"));
    outer->addWidget(FDetailArea, 1);
    auto* g = new QGridLayout(FDetailArea);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(24);
    g->setVerticalSpacing(4);
    // Opens a list of enumeration entries, without a current or a parent id. It captures nothing,
    // so each lookup can keep its own copy.
    const auto byEnum = [](TFrameSmallSearchForPopup* aList) { aList->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None); };

    // Category and colour | state.
    lytEventTp = new QWidget(FDetailArea);
    auto* tpRow = new QHBoxLayout(lytEventTp);
    tpRow->setContentsMargins(0, 0, 0, 0);
    ffrmSmallSearchEventType = MakeLookup(lytEventTp, QStringLiteral("ffrmSmallSearchEventType"), QStringLiteral("TEventTpForEdit"),
                                          QStringLiteral("Title"), 100, false, QString(), [this](TFrameSmallSearchForPopup* aList) {
                                              const TEventView* e = FVMEventCRUD->EventView();
                                              // When the participant is locked and is a prospect
                                              // (type 2, the value SetParticipantMode uses for
                                              // one), the list gets another class name before it
                                              // is filled, which gives it the categories meant for
                                              // prospects. The name is set at each click, because
                                              // the same frame serves other events later.
                                              const bool lockedProspect = FVMEventCRUD->LockEntityRB() && e && e->EntityIdRB() &&
                                                                          e->EntityIdRB()->EntityTypeId() == 2;
                                              aList->SetClassName(lockedProspect ? QStringLiteral("TEventTpForEditForProspec")
                                                                                 : QStringLiteral("TEventTpForEdit"));
                                              aList->RefreshFrame(TSmallSearchType::ByMethod, true, TLookupId::None, 0);
                                          });
    tpRow->addWidget(ffrmSmallSearchEventType, 1);
    clpEventColor = new TEventColorGrid(lytEventTp);
    clpEventColor->setObjectName(QStringLiteral("clpEventColor"));
    tpRow->addWidget(clpEventColor);
    g->addWidget(EventCaption(QStringLiteral("Categoria"), FDetailArea), 0, 0);
    g->addWidget(lytEventTp, 1, 0);
    lytEventStatusId = new QWidget(FDetailArea);
    lytEventStatusId->setObjectName(QStringLiteral("lytEventStatusId"));
    auto* stRow = new QVBoxLayout(lytEventStatusId);
    stRow->setContentsMargins(0, 0, 0, 0);
    // ConfigureForCategory keeps this field disabled: it shows the state, while a change goes
    // through the menu and the state overlay.
    ffrmSmallSearchEventStatus = MakeLookup(lytEventStatusId, QStringLiteral("ffrmSmallSearchEventStatus"), QStringLiteral("TEventStatus"),
                                            QStringLiteral("Description"), 100, false, QString(), byEnum);
    stRow->addWidget(ffrmSmallSearchEventStatus);
    g->addWidget(EventCaption(QStringLiteral("Estado"), FDetailArea), 0, 1);
    g->addWidget(lytEventStatusId, 1, 1, Qt::AlignTop);

    // Club | studio.
    ffrmSmallSearchClub = MakeLookup(FDetailArea, QStringLiteral("ffrmSmallSearchClub"), QStringLiteral("TClub"), QStringLiteral("Name"), 100,
                                     false, QString(), [this](TFrameSmallSearchForPopup* aList) {
                                         // Passes the event's present club as the current id and
                                         // the company as the parent.
                                         aList->RefreshFrame(TSmallSearchType::ByDescription, true, FVMEventCRUD->GetEventClubId(),
                                                             TSysVarSettingsVantor::GetInstance().CompanyId());
                                     });
    g->addWidget(EventCaption(QStringLiteral("Clube"), FDetailArea), 2, 0);
    g->addWidget(ffrmSmallSearchClub, 3, 0);
    lytStudio = new QWidget(FDetailArea);
    auto* sRow = new QVBoxLayout(lytStudio);
    sRow->setContentsMargins(0, 0, 0, 0);
    sRow->setSpacing(4);
    sRow->addWidget(EventCaption(QStringLiteral("Espaço"), lytStudio));
    ffrmSmallSearchStudio = MakeLookup(lytStudio, QStringLiteral("ffrmSmallSearchStudio"), QStringLiteral("TStudio"),
                                       QStringLiteral("Description"), 100, true, QStringLiteral("Sem espaço"),
                                       [this](TFrameSmallSearchForPopup* aList) {
                                           // Passes the event's club as the parent id, so the
                                           // spaces offered depend on the club chosen. The clear
                                           // row, "Sem espaço", ends in ClearStudio.
                                           aList->RefreshFrame(TSmallSearchType::ByDescription, true, TLookupId::None,
                                                               FVMEventCRUD->GetEventClubId());
                                       });
    sRow->addWidget(ffrmSmallSearchStudio);
    g->addWidget(lytStudio, 2, 1, 2, 1);

    // Responsible | participant.
    lytEntityIdOw = new QWidget(FDetailArea);
    lytEntityIdOw->setObjectName(QStringLiteral("lytEntityIdOw"));
    auto* owRow = new QVBoxLayout(lytEntityIdOw);
    owRow->setContentsMargins(0, 0, 0, 0);
    owRow->setSpacing(4);
    owRow->addWidget(EventCaption(QStringLiteral("Colaborador"), lytEntityIdOw));
    ffrmSmallSearchEntityIdOw = MakeLookup(lytEntityIdOw, QStringLiteral("ffrmSmallSearchEntityIdOw"), QStringLiteral("TEntityViewCalendar"),
                                           QStringLiteral("Name"), 100, true, QStringLiteral("Sem responsável"),
                                           [this](TFrameSmallSearchForPopup* aList) {
                                               // The event or its responsible may be missing; the
                                               // list is then opened without a current id.
                                               const TEventView* e = FVMEventCRUD->EventView();
                                               const qint64 current = e && e->EntityIdOw() ? e->EntityIdOw()->Id() : TLookupId::None;
                                               aList->RefreshFrameForEntity(FVMEventCRUD->EntityTypeForsearchList(), current, TLookupId::None,
                                                                            false);
                                           });
    owRow->addWidget(ffrmSmallSearchEntityIdOw);
    g->addWidget(lytEntityIdOw, 4, 0, 2, 1);
    gplMemberEvent = new QWidget(FDetailArea);
    gplMemberEvent->setObjectName(QStringLiteral("gplMemberEvent"));
    auto* rbCol = new QVBoxLayout(gplMemberEvent);
    rbCol->setContentsMargins(0, 0, 0, 0);
    rbCol->setSpacing(4);
    lblEntity = EventCaption(QStringLiteral("Entidade"), gplMemberEvent);
    rbCol->addWidget(lblEntity);
    auto* rbRow = new QHBoxLayout();
    rbRow->setSpacing(0);
    ffrmSmallSearchEntityType = MakeLookup(gplMemberEvent, QStringLiteral("ffrmSmallSearchEntityType"), QStringLiteral("TEntityTypeForCalendar"),
                                           QStringLiteral("Description"), 100, false, QString(), byEnum);
    {
        // As wide as its longer choice needs: "Prospect" shows whole, and the
        // field beside it does not move when the choice changes.
        TPickerButton* kind = ffrmSmallSearchEntityType->btnObjctId;
        // Applies the style first, since the font and the margins measured below depend on it.
        kind->ensurePolished();
        const QFontMetrics fm = kind->fontMetrics();
        // What the button needs besides its text: the size hint less the width of the present
        // text. With a hint of 70 and a text of 40 that is 30; a longest choice of 60 then gives a
        // width of 90, and one of 50 gives 86, the lower limit.
        const int room = kind->sizeHint().width() - fm.horizontalAdvance(kind->text());
        int widest = 0;
        for (const auto& choice : CalendarFilterPopup::EnumRows(QStringLiteral("TEntityTypeForCalendar")))
            widest = std::max(widest, fm.horizontalAdvance(choice.second));
        ffrmSmallSearchEntityType->setFixedWidth(std::max(86, room + widest));
    }
    rbRow->addWidget(ffrmSmallSearchEntityType);
    edtMemberEvent = new QLineEdit(gplMemberEvent);
    edtMemberEvent->setObjectName(QStringLiteral("edtMemberEvent"));
    edtMemberEvent->setPlaceholderText(QStringLiteral("Nome ou código"));
    edtMemberEvent->setMinimumHeight(36);
    // A read-only line edit emits no signal for a click, so eventFilter watches for the mouse to
    // open the participant's details.
    edtMemberEvent->installEventFilter(this);
    rbRow->addWidget(edtMemberEvent, 1);
    sebSearchMemberEvent = EventToolButton(QStringLiteral("sebSearchMemberEvent"), QStringLiteral("…"), gplMemberEvent);
    rbRow->addWidget(sebSearchMemberEvent);
    cebClearMemberEvent = EventToolButton(QStringLiteral("cebClearMemberEvent"), QStringLiteral("✕"), gplMemberEvent);
    rbRow->addWidget(cebClearMemberEvent);
    rbCol->addLayout(rbRow);
    g->addWidget(gplMemberEvent, 4, 1, 2, 1);

    // Date and hours | PT session.
    auto* when = new QWidget(FDetailArea);
    auto* wg = new QGridLayout(when);
    wg->setContentsMargins(0, 0, 0, 0);
    wg->setVerticalSpacing(4);
    wg->addWidget(EventCaption(QStringLiteral("Data"), when), 0, 0);
    wg->addWidget(EventCaption(QStringLiteral("Início"), when), 0, 1);
    wg->addWidget(EventCaption(QStringLiteral("Fim"), when), 0, 2);
    deStartEventDate = new TDateEdit(when);
    deStartEventDate->setObjectName(QStringLiteral("deStartEventDate"));
    deStartEventDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    deStartEventDate->setCalendarPopup(true);
    deStartEventDate->setMinimumHeight(36);
    wg->addWidget(deStartEventDate, 1, 0);
    tmBeginHour = new TTimeEdit(when);
    tmBeginHour->setObjectName(QStringLiteral("tmBeginHour"));
    tmBeginHour->setDisplayFormat(QStringLiteral("HH:mm"));
    tmBeginHour->setMinimumHeight(36);
    wg->addWidget(tmBeginHour, 1, 1);
    tmEndHour = new TTimeEdit(when);
    tmEndHour->setObjectName(QStringLiteral("tmEndHour"));
    tmEndHour->setDisplayFormat(QStringLiteral("HH:mm"));
    tmEndHour->setMinimumHeight(36);
    wg->addWidget(tmEndHour, 1, 2);
    g->addWidget(when, 6, 0, 2, 1);
    lytSessioX = new QWidget(FDetailArea);
    lytSessioX->setObjectName(QStringLiteral("lytSessioX"));
    auto* sxCol = new QVBoxLayout(lytSessioX);
    sxCol->setContentsMargins(0, 0, 0, 0);
    sxCol->setSpacing(4);
    sxCol->addWidget(EventCaption(QStringLiteral("(ID Sessão) Duração"), lytSessioX));
    auto* sxRow = new QHBoxLayout();
    sxRow->setSpacing(0);
    glyNoSessioX = new QLabel(QStringLiteral("⚠"), lytSessioX);
    glyNoSessioX->setObjectName(QStringLiteral("glyNoSessioX"));
    TAppStyle::SetTextColor(glyNoSessioX, QColor(0xC7, 0x00, 0x39));
    sxRow->addWidget(glyNoSessioX);
    edtSessioX = new QLineEdit(lytSessioX);
    edtSessioX->setObjectName(QStringLiteral("edtSessioX"));
    // Sessions are chosen in the picker and removed with the clear button; the text here comes
    // from the binding.
    edtSessioX->setReadOnly(true);
    edtSessioX->setPlaceholderText(QStringLiteral("Selecione um sessão"));
    edtSessioX->setMinimumHeight(36);
    sxRow->addWidget(edtSessioX, 1);
    sebSearchSessioX2 = EventToolButton(QStringLiteral("sebSearchSessioX2"), QStringLiteral("…"), lytSessioX);
    sxRow->addWidget(sebSearchSessioX2);
    cebClearSessioX2 = EventToolButton(QStringLiteral("cebClearSessioX2"), QStringLiteral("✕"), lytSessioX);
    sxRow->addWidget(cebClearSessioX2);
    sxCol->addLayout(sxRow);
    g->addWidget(lytSessioX, 6, 1, 2, 1);

    // Reminder | description.
    auto* remind = new QWidget(FDetailArea);
    auto* rmCol = new QVBoxLayout(remind);
    rmCol->setContentsMargins(0, 0, 0, 0);
    rmCol->setSpacing(4);
    auto* rmHead = new QHBoxLayout();
    rmHead->addWidget(EventCaption(QStringLiteral("Lembrete"), remind));
    btnInfoEventAdvancedNotify = EventToolButton(QStringLiteral("btnInfoEventAdvancedNotify"), QStringLiteral("?"), remind);
    rmHead->addWidget(btnInfoEventAdvancedNotify);
    rmHead->addStretch(1);
    rmCol->addLayout(rmHead);
    ffrmSmallSearchEventAdvanceNotify = MakeLookup(remind, QStringLiteral("ffrmSmallSearchEventAdvanceNotify"), QStringLiteral("TEventAdvanceNotify"),
                                                   QStringLiteral("Description"), 100, false, QString(), byEnum);
    rmCol->addWidget(ffrmSmallSearchEventAdvanceNotify);
    g->addWidget(remind, 8, 0, 2, 1);
    auto* desc = new QWidget(FDetailArea);
    auto* dsCol = new QVBoxLayout(desc);
    dsCol->setContentsMargins(0, 0, 0, 0);
    dsCol->setSpacing(4);
    dsCol->addWidget(EventCaption(QStringLiteral("Descrição"), desc));
    edTitle = new QLineEdit(desc);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    edTitle->setMaxLength(60);
    edTitle->setMinimumHeight(36);
    dsCol->addWidget(edTitle);
    g->addWidget(desc, 8, 1, 2, 1);
    lblInfoClassX = new QLabel(FDetailArea);
    lblInfoClassX->setObjectName(QStringLiteral("lblInfoClassX"));
    lblInfoClassX->setWordWrap(true);
    g->addWidget(lblInfoClassX, 10, 0, 1, 2);
    g->setRowStretch(11, 1);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);

    connect(sebSearchMemberEvent, &QAbstractButton::clicked, this, &TFrameEventCRUDV2::sebSearchMemberEventClick);
    connect(edtMemberEvent, &QLineEdit::returnPressed, this, &TFrameEventCRUDV2::sebSearchMemberEventClick);
    // A null participant clears the one on the event; the session's clear button below works the
    // same way.
    connect(cebClearMemberEvent, &QAbstractButton::clicked, this, [this] { FVMEventCRUD->SetEntityRBId(nullptr); });
    connect(sebSearchSessioX2, &QAbstractButton::clicked, this, &TFrameEventCRUDV2::OpenPTSessionSearch);
    connect(cebClearSessioX2, &QAbstractButton::clicked, this, [this] { FVMEventCRUD->SetSessioXId(nullptr); });
    connect(btnInfoEventAdvancedNotify, &QAbstractButton::clicked, this, [this] {
        ShowBaseHelpHtmlMessage(QStringLiteral("<html><body><font color=\"%1\">O software já envia uma notificação automática aquando da "
                                               "criação do agendamento (envia para o colaborador e para o cliente).<br>O lembrete é "
                                               "apenas um 2º aviso antes do evento.</font></body></html>")
                                    .arg(QStringLiteral("#232B31")));
    });
    // The start date has a slot of its own because the end date moves with it; the two hours go
    // straight to TimesEdited. These signals also fire when ShowEvent fills the fields, which is
    // why both slots test FShowing.
    connect(deStartEventDate, &QDateEdit::dateChanged, this, &TFrameEventCRUDV2::StartDateEdited);
    connect(tmBeginHour, &QTimeEdit::timeChanged, this, &TFrameEventCRUDV2::TimesEdited);
    connect(tmEndHour, &QTimeEdit::timeChanged, this, &TFrameEventCRUDV2::TimesEdited);
}

void TFrameEventCRUDV2::BuildRepeatTab() {
    tbiDetail2 = new QWidget(tbcDetail);
    tbiDetail2->setObjectName(QStringLiteral("tbiDetail2"));
    tbcDetail->addTab(tbiDetail2, QStringLiteral("Repetição"));
    auto* col = new QVBoxLayout(tbiDetail2);
    col->setContentsMargins(20, 14, 20, 8);
    col->setSpacing(4);
    const auto byEnum = [](TFrameSmallSearchForPopup* aList) { aList->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None); };
    col->addWidget(EventCaption(QStringLiteral("Repetição"), tbiDetail2));
    ffrmSmallSearchEventFrequency = MakeLookup(tbiDetail2, QStringLiteral("ffrmSmallSearchEventFrequency"), QStringLiteral("TEventFrequency"),
                                               QStringLiteral("Description"), 100, false, QString(), byEnum);
    ffrmSmallSearchEventFrequency->setMaximumWidth(420);
    col->addWidget(ffrmSmallSearchEventFrequency);
    // The caption and the field share a container, so ShowEvent can hide them as one when the
    // event doesn't repeat. The end date below is held in the same way.
    lytStopRepeat = new QWidget(tbiDetail2);
    auto* stop = new QVBoxLayout(lytStopRepeat);
    stop->setContentsMargins(0, 8, 0, 0);
    stop->setSpacing(4);
    stop->addWidget(EventCaption(QStringLiteral("Parar repetição"), lytStopRepeat));
    ffrmSmallSearchEventStopRepeat = MakeLookup(lytStopRepeat, QStringLiteral("ffrmSmallSearchEventStopRepeat"), QStringLiteral("TEventStopRepeat"),
                                                QStringLiteral("Description"), 100, false, QString(), byEnum);
    ffrmSmallSearchEventStopRepeat->setMaximumWidth(420);
    stop->addWidget(ffrmSmallSearchEventStopRepeat);
    col->addWidget(lytStopRepeat);
    lytEndEvent = new QWidget(tbiDetail2);
    auto* end = new QVBoxLayout(lytEndEvent);
    end->setContentsMargins(0, 8, 0, 0);
    end->setSpacing(4);
    end->addWidget(EventCaption(QStringLiteral("Data"), lytEndEvent));
    deEndEvent = new TDateEdit(lytEndEvent);
    deEndEvent->setObjectName(QStringLiteral("deEndEvent"));
    deEndEvent->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    deEndEvent->setCalendarPopup(true);
    deEndEvent->setMinimumHeight(36);
    deEndEvent->setMaximumWidth(200);
    end->addWidget(deEndEvent);
    col->addWidget(lytEndEvent);
    lblEventFrequencyPTTitle = new QLabel(QStringLiteral("Informação"), tbiDetail2);
    lblEventFrequencyPTTitle->setObjectName(QStringLiteral("lblEventFrequencyPTTitle"));
    QFont bold = lblEventFrequencyPTTitle->font();
    bold.setBold(true);
    lblEventFrequencyPTTitle->setFont(bold);
    lblEventFrequencyPTInfo = new QLabel(
        QStringLiteral("Quando ativa a repetição, é necessário adicionar, posteriormente e de modo individual, a Sessão PT a cada evento. "
                       "Os eventos sem Sessão PT associada, ficam marcados com um aviso (triângulo) no canto superior esquerdo."),
        tbiDetail2);
    lblEventFrequencyPTInfo->setObjectName(QStringLiteral("lblEventFrequencyPTInfo"));
    lblEventFrequencyPTInfo->setWordWrap(true);
    col->addSpacing(12);
    col->addWidget(lblEventFrequencyPTTitle);
    col->addWidget(lblEventFrequencyPTInfo);
    // The note about repeated PT sessions starts hidden; SearchObject shows it when a frequency is
    // picked for an event of that category.
    lblEventFrequencyPTTitle->hide();
    lblEventFrequencyPTInfo->hide();
    col->addStretch(1);
    // The last day of the repetition is part of the event's end, so it goes through the same slot
    // as the hours.
    connect(deEndEvent, &QDateEdit::dateChanged, this, &TFrameEventCRUDV2::TimesEdited);
}

void TFrameEventCRUDV2::BuildHistoryTab() {
    tbiDetail3 = new QWidget(tbcDetail);
    tbiDetail3->setObjectName(QStringLiteral("tbiDetail3"));
    tbcDetail->addTab(tbiDetail3, QStringLiteral("Histórico (Tarefa)"));
    auto* col = new QVBoxLayout(tbiDetail3);
    col->setContentsMargins(20, 14, 20, 8);
    lbTaskItm = new QListWidget(tbiDetail3);
    lbTaskItm->setObjectName(QStringLiteral("lbTaskItm"));
    col->addWidget(lbTaskItm, 1);
    auto* note = new QLabel(QStringLiteral("Caso o agendamento tenha tido origem numa tarefa (conversão de tarefa para agendamento), as notas "
                                           "dessa tarefa inicial irão aparecer no quadro acima. Não é possível adicionar/remover novas notas "
                                           "do histórico."),
                            tbiDetail3);
    note->setWordWrap(true);
    col->addWidget(note);
}

void TFrameEventCRUDV2::BuildOverlays() {
    // The recurring question.
    gplUpdateEventFrequency = new TOverlayPopup(this, QSize(440, 260), true);
    gplUpdateEventFrequency->setObjectName(QStringLiteral("gplUpdateEventFrequency"));
    auto* rc = new QVBoxLayout(gplUpdateEventFrequency->Body());
    rc->setContentsMargins(0, 0, 0, 16);
    auto* rcHead = new QWidget(gplUpdateEventFrequency->Body());
    FillEventBackground(rcHead, TAppStyle::SettingColor("FormBackground2Color", QColor(0xF2, 0xF3, 0xF5)));
    auto* rh = new QHBoxLayout(rcHead);
    rh->setContentsMargins(16, 10, 8, 10);
    lblHeaderUpdateEventFrequency = new QLabel(QStringLiteral("Editar evento recorrente"), rcHead);
    lblHeaderUpdateEventFrequency->setObjectName(QStringLiteral("lblHeaderUpdateEventFrequency"));
    QFont hb = lblHeaderUpdateEventFrequency->font();
    hb.setBold(true);
    lblHeaderUpdateEventFrequency->setFont(hb);
    rh->addWidget(lblHeaderUpdateEventFrequency, 1);
    btnCloseUpdateEventFrequency = EventToolButton(QStringLiteral("btnCloseUpdateEventFrequency"), QStringLiteral("✕"), rcHead);
    rh->addWidget(btnCloseUpdateEventFrequency);
    rc->addWidget(rcHead);
    auto* body = new QVBoxLayout();
    body->setContentsMargins(20, 12, 20, 0);
    lblUpdateEventFrequencyTitle = new QLabel(QStringLiteral("Quais os eventos que pretende atualizar?"), gplUpdateEventFrequency->Body());
    lblUpdateEventFrequencyTitle->setObjectName(QStringLiteral("lblUpdateEventFrequencyTitle"));
    body->addWidget(lblUpdateEventFrequencyTitle);
    rdbChangeOnlyThisEvent = new QRadioButton(QStringLiteral("Este evento"), gplUpdateEventFrequency->Body());
    rdbChangeOnlyThisEvent->setObjectName(QStringLiteral("rdbChangeOnlyThisEvent"));
    // The narrower choice is the default, so confirming without a look at the options touches one
    // event and not the ones after it.
    rdbChangeOnlyThisEvent->setChecked(true);
    rdbChangeThisAndNext = new QRadioButton(QStringLiteral("Este evento e os seguintes"), gplUpdateEventFrequency->Body());
    rdbChangeThisAndNext->setObjectName(QStringLiteral("rdbChangeThisAndNext"));
    auto* group = new QButtonGroup(gplUpdateEventFrequency);
    group->addButton(rdbChangeOnlyThisEvent);
    group->addButton(rdbChangeThisAndNext);
    body->addWidget(rdbChangeOnlyThisEvent);
    body->addWidget(rdbChangeThisAndNext);
    body->addStretch(1);
    auto* btns = new QHBoxLayout();
    btns->addStretch(1);
    btnCancelUpdateEventFrequency = new QPushButton(QStringLiteral("Cancelar"), gplUpdateEventFrequency->Body());
    btnCancelUpdateEventFrequency->setObjectName(QStringLiteral("btnCancelUpdateEventFrequency"));
    btnConfirmUpdateEventFrequency = new QPushButton(QStringLiteral("Confirmar"), gplUpdateEventFrequency->Body());
    btnConfirmUpdateEventFrequency->setObjectName(QStringLiteral("btnConfirmUpdateEventFrequency"));
    btnConfirmUpdateEventFrequency->setProperty("role", QStringLiteral("remove"));
    btns->addWidget(btnCancelUpdateEventFrequency);
    btns->addWidget(btnConfirmUpdateEventFrequency);
    body->addLayout(btns);
    rc->addLayout(body, 1);
    gplUpdateEventFrequency->hide();
    connect(btnConfirmUpdateEventFrequency, &QAbstractButton::clicked, this, &TFrameEventCRUDV2::btnConfirmUpdateEventFrequencyClick);
    connect(btnCancelUpdateEventFrequency, &QAbstractButton::clicked, this, [this] { HideOverlay(gplUpdateEventFrequency); });
    connect(btnCloseUpdateEventFrequency, &QAbstractButton::clicked, this, [this] { HideOverlay(gplUpdateEventFrequency); });

    // The state change.
    gplEventStatusChange = new TOverlayPopup(this, QSize(400, 230), true);
    gplEventStatusChange->setObjectName(QStringLiteral("gplEventStatusChange"));
    auto* sc = new QVBoxLayout(gplEventStatusChange->Body());
    sc->setContentsMargins(0, 0, 0, 16);
    auto* scHead = new QWidget(gplEventStatusChange->Body());
    FillEventBackground(scHead, TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)));
    auto* sh = new QHBoxLayout(scHead);
    sh->setContentsMargins(16, 10, 8, 10);
    auto* scTitle = new QLabel(QStringLiteral("Alterar estado do agendamento"), scHead);
    TAppStyle::SetTextColor(scTitle, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    QFont sb = scTitle->font();
    sb.setBold(true);
    scTitle->setFont(sb);
    sh->addWidget(scTitle, 1);
    btnCloseChangeStatus = EventToolButton(QStringLiteral("btnCloseChangeStatus"), QStringLiteral("✕"), scHead);
    sh->addWidget(btnCloseChangeStatus);
    sc->addWidget(scHead);
    auto* scBody = new QVBoxLayout();
    scBody->setContentsMargins(20, 12, 20, 0);
    scBody->addWidget(EventCaption(QStringLiteral("Estado"), gplEventStatusChange->Body()));
    // Built by hand and not by MakeLookup, because the button uses another constructor. It
    // therefore has to do in its own click handler what MakeLookup does for the others.
    FStatusChangeList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString(), false, false, QString(), 0, true);
    FStatusChangeList->setObjectName(QStringLiteral("ffrmEventStatusChangeList"));
    FStatusChangeList->SetClassName(QStringLiteral("TEventStatus"));
    ffrmEventStatusChange = new TFrameSearchWithButtonAndPopup(gplEventStatusChange->Body(), QStringLiteral("MyLightGrayButton"), 160, false);
    ffrmEventStatusChange->setObjectName(QStringLiteral("ffrmEventStatusChange"));
    ffrmEventStatusChange->ffrmObjectSearch = FStatusChangeList;
    ffrmEventStatusChange->Init();
    ffrmEventStatusChange->setMinimumHeight(36);
    connect(ffrmEventStatusChange->btnObjctId, &QAbstractButton::clicked, this, [this] {
        // As in MakeLookup: without this SearchObject would not know that the pick belongs to the
        // state overlay.
        FActiveLookup = ffrmEventStatusChange;
        ffrmEventStatusChange->StartSearch();
        FStatusChangeList->RefreshFrame(TSmallSearchType::ByEnum, true, FVMEventCRUD->GetEventStatusChange(), TLookupId::None);
    });
    scBody->addWidget(ffrmEventStatusChange);
    scBody->addStretch(1);
    btnConfirmChangeStatus = new QPushButton(QStringLiteral("Confirmar"), gplEventStatusChange->Body());
    btnConfirmChangeStatus->setObjectName(QStringLiteral("btnConfirmChangeStatus"));
    scBody->addWidget(btnConfirmChangeStatus, 0, Qt::AlignRight);
    sc->addLayout(scBody, 1);
    gplEventStatusChange->hide();
    connect(btnConfirmChangeStatus, &QAbstractButton::clicked, this, &TFrameEventCRUDV2::btnConfirmChangeStatusClick);
    connect(btnCloseChangeStatus, &QAbstractButton::clicked, this, [this] { HideOverlay(gplEventStatusChange); });

    // The PT-session picker.
    PTSessionsSearchContainer = new TOverlayPopup(this, QSize(820, 420), true);
    PTSessionsSearchContainer->setObjectName(QStringLiteral("PTSessionsSearchContainer"));
    auto* pt = new QVBoxLayout(PTSessionsSearchContainer->Body());
    pt->setContentsMargins(0, 0, 0, 0);
    ffrmPTSessionsSearch = new TFramePTSessionsSearch(PTSessionsSearchContainer->Body());
    ffrmPTSessionsSearch->setObjectName(QStringLiteral("ffrmPTSessionsSearch"));
    pt->addWidget(ffrmPTSessionsSearch);
    PTSessionsSearchContainer->hide();
    // The search reports here once it knows its result. A text means there is nothing to choose
    // from, and it is shown as a message; an empty text opens the overlay.
    connect(ffrmPTSessionsSearch, &TFramePTSessionsSearch::ShowFrame, this, [this](const QString& aText) {
        if (!aText.isEmpty()) {
            ShowBaseInfoMessage(aText);
            return;
        }
        ShowOverlay(PTSessionsSearchContainer);
    });
    connect(ffrmPTSessionsSearch, &TFramePTSessionsSearch::SessionChosen, this, [this](const TSessioX* aSession) {
        // The picker closes first, whatever was chosen; a null session leaves the one on the event
        // as it is.
        HideOverlay(PTSessionsSearchContainer);
        if (aSession) FVMEventCRUD->SetSessioXId(aSession);
    });
    connect(ffrmPTSessionsSearch, &TFramePTSessionsSearch::CloseRequested, this, [this] { HideOverlay(PTSessionsSearchContainer); });
}

void TFrameEventCRUDV2::BuildMoreMenu() {
    pppMoreMenu = new QFrame(this);
    pppMoreMenu->setObjectName(QStringLiteral("pppMoreMenu"));
    pppMoreMenu->setFrameShape(QFrame::StyledPanel);
    FillEventBackground(pppMoreMenu, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    pppMoreMenu->setFixedWidth(200);
    auto* col = new QVBoxLayout(pppMoreMenu);
    col->setContentsMargins(4, 4, 4, 4);
    col->setSpacing(0);
    // Makes one menu entry. The lambda takes col by value and the menu through this, so
    // pppMoreMenu has to exist before the first call.
    auto item = [this, col](const QString& aName, const QString& aText) {
        auto* b = new QPushButton(aText, pppMoreMenu);
        b->setObjectName(aName);
        b->setFlat(true);
        b->setFixedHeight(36);
        b->setStyleSheet(QStringLiteral("text-align:left;padding-left:12px"));
        col->addWidget(b);
        return b;
    };
    // Has no text yet: ConfigureForCategory gives it one, or hides the entry, according to the
    // category.
    lbiExtraOption = item(QStringLiteral("lbiExtraOption"), QString());
    lbiDone = item(QStringLiteral("lbiDone"), QStringLiteral("Alterar estado"));
    lbiRemove = item(QStringLiteral("lbiRemove"), QStringLiteral("Eliminar"));
    TAppStyle::SetTextColor(lbiRemove, QColor::fromRgba(0xFFC70039));
    // Height for two entries: 2 x 36 and the margins of 4 + 4 take 80 of the 84. A third entry
    // adds 36, which gives the 120 set in ConfigureForCategory.
    pppMoreMenu->setFixedHeight(84);
    pppMoreMenu->hide();
    connect(lbiExtraOption, &QAbstractButton::clicked, this, &TFrameEventCRUDV2::lbiExtraOptionClick);
    connect(lbiDone, &QAbstractButton::clicked, this, &TFrameEventCRUDV2::lbiDoneClick);
    connect(lbiRemove, &QAbstractButton::clicked, this, &TFrameEventCRUDV2::lbiRemoveClick);
}

// ---------------------------------------------------------------- opening and showing

void TFrameEventCRUDV2::RefreshFrame(const TEventView& aEventView, bool aLockEntityRB) {
    // The frame is used again for one event after another, so each opening goes back to the first
    // tab, closes the overlays and the menu, and resets the scope. Otherwise a choice made for the
    // previous event would carry over to this one.
    tbcDetail->setCurrentWidget(tbiDetail1);
    for (QWidget* w : {static_cast<QWidget*>(gplUpdateEventFrequency), static_cast<QWidget*>(gplEventStatusChange),
                       static_cast<QWidget*>(PTSessionsSearchContainer), static_cast<QWidget*>(pppMoreMenu)})
        w->hide();
    rdbChangeOnlyThisEvent->setChecked(true);
    FLastScope = TScope::None;
    FVMEventCRUD->SetLockEntityRB(aLockEntityRB);
    // Id 0 stands for an event not stored yet: the view model then prepares a new one from the
    // values given, instead of fetching it.
    const bool isNew = aEventView.Id() == 0;
    // Covers the setting of the event and the layout, during which fields change without the user.
    // It must be false again before Update, which returns at once while it is set.
    FShowing = true;
    FVMEventCRUD->SetEventView(isNew ? FVMEventCRUD->NewEvent(aEventView) : FVMEventCRUD->GetEventView(aEventView));
    ConfigureForCategory(CategoryOf(*FVMEventCRUD->EventView()));
    FShowing = false;
    const int category = CategoryOf(*FVMEventCRUD->EventView());
    // A new event counts as changed from the start, so it can be saved without touching a field. A
    // new group class is the exception and opens unchanged, with the save button off.
    Update(isNew && category != kCatGroupClass ? TStateObj::New : TStateObj::Unchanged);
    btnMoreOptions->setEnabled(!isNew && !HasUserChanges() && FDetailEnabled);
    // Taken last, when the record and the fields have their opening values, so that later changes
    // are measured against them.
    TakeChangesBaseline();
}

const TDBObject* TFrameEventCRUDV2::ChangesRecord() const { return FVMEventCRUD->EventView(); }

// Writes the record and the view model's calculated values into the widgets. It can run inside
// RefreshFrame or ConfigureForCategory, or alone after EventChanged.
void TFrameEventCRUDV2::ShowEvent() {
    const TEventView* e = FVMEventCRUD->EventView();
    if (!e) return;
    const TEventCalc& c = FVMEventCRUD->Calc();
    // The former value is put back at the end instead of false, so that a call made inside another
    // fill doesn't lift the guard of the outer one.
    const bool wasShowing = FShowing;
    FShowing = true;
    FBind->Refresh();
    QPalette hp = rcHeaderColor->palette();
    hp.setColor(QPalette::Window, c.EventTpIdColor);
    rcHeaderColor->setPalette(hp);
    rcHeaderColor->setAutoFillBackground(true);
    // Tabs are addressed by widget and not by a fixed number, so their order can change without
    // touching this code.
    tbcDetail->setTabText(tbcDetail->indexOf(tbiDetail2), c.RepeatTitle);
    lytStopRepeat->setVisible(c.RepeatVisible);
    lytEndEvent->setVisible(c.EndEventVisible);
    deStartEventDate->setDate(e->StartEvent().Date());
    deStartEventDate->setEnabled(c.StartEventEnable);
    tmBeginHour->setTime(e->StartEvent().Time());
    // A new event carries its end time in EndEvent. For a stored one the end is start plus
    // duration, as EndEvent holds the last day of the repetition: 18:30 with 45 minutes shows
    // 19:15.
    if (e->Id() == 0)
        tmEndHour->setTime(e->EndEvent().Time());
    else
        tmEndHour->setTime(e->StartEvent().AddMinutes(e->Duration()).Time());
    deEndEvent->setDate(e->EndEvent().Date());
    // While the user is typing a search in the editable field, its text is left alone. Once a
    // participant makes the field read-only, the description is written even if the field has the
    // focus.
    if (c.IsReadOnlyEntityRB || !edtMemberEvent->hasFocus()) edtMemberEvent->setText(c.EntityIdRBDesc);
    edtMemberEvent->setReadOnly(c.IsReadOnlyEntityRB);
    edtMemberEvent->setFocusPolicy(c.CanFocusEntityRB ? Qt::StrongFocus : Qt::NoFocus);
    edtMemberEvent->setCursor(c.EntityRBCursor);
    TAppStyle::SetTextColor(edtMemberEvent, c.EntityRBFontColor);
    QFont ef = edtMemberEvent->font();
    ef.setBold(c.IsReadOnlyEntityRB);
    edtMemberEvent->setFont(ef);
    ffrmSmallSearchEntityType->btnObjctId->setText(FVMEventCRUD->EntityTypeFilter().Description);
    lytEventTp->setEnabled(c.EventTpIdEnabled);
    gplMemberEvent->setEnabled(c.EntityRBEnabled);
    // Both conditions are needed: the permission to work with other staff and the calculated state
    // of this event.
    lytEntityIdOw->setEnabled(TSysVarPermissions::HasRolesUIPermission(kPermAnyStaff) && c.EntityOwEnabled);
    lytSessioX->setEnabled(c.SessioXEnabled);
    // The warning sign appears for index 1; any other value hides it.
    glyNoSessioX->setVisible(c.NoSessioXIndex == 1);
    lblInfoClassX->setVisible(!c.InfoClassX.isEmpty());
    clpEventColor->SetSelectedColor(c.EventColor);
    FShowing = wasShowing;
}

// Sets who may take part. MemberOnly and ProspectOnly fix the search filter (0 or 2) and lock the
// type field, MemberOrProspect frees the field and keeps the filter as it is, and None disables
// the caption and the type field. Unchanged returns before the placeholder is touched.
void TFrameEventCRUDV2::SetParticipantMode(TParticipantMode aMode) {
    switch (aMode) {
        case TParticipantMode::Unchanged: return;
        case TParticipantMode::None:
            lblEntity->setEnabled(false);
            ffrmSmallSearchEntityType->setEnabled(false);
            break;
        case TParticipantMode::MemberOnly:
            lblEntity->setEnabled(true);
            ffrmSmallSearchEntityType->setEnabled(false);
            FVMEventCRUD->SetEntityTypeFilter(0, QStringLiteral("Cliente"));
            break;
        case TParticipantMode::ProspectOnly:
            lblEntity->setEnabled(true);
            ffrmSmallSearchEntityType->setEnabled(false);
            FVMEventCRUD->SetEntityTypeFilter(2, QStringLiteral("Prospect"));
            break;
        case TParticipantMode::MemberOrProspect:
            lblEntity->setEnabled(true);
            ffrmSmallSearchEntityType->setEnabled(true);
            break;
    }
    // Filter 0, the members, can be searched by name or code; the others by name. SearchObject
    // applies the same rule when the type is picked by hand.
    edtMemberEvent->setPlaceholderText(FVMEventCRUD->GetEntityTypeFilter() != 0 ? QStringLiteral("Nome") : QStringLiteral("Nome ou código"));
}

void TFrameEventCRUDV2::ConfigureForCategory(int aCategory) {
    const bool wasShowing = FShowing;
    FShowing = true;  // the layout's own picks are not the user's changes
    const TCategoryLayout l = LayoutFor(aCategory);
    // Kept in a member because Update and RefreshFrame need it later to decide on the menu button.
    FDetailEnabled = !l.ReadOnly;
    FDetailArea->setEnabled(FDetailEnabled);
    lblUserXCreated->setEnabled(FDetailEnabled);
    // Tabs are hidden, not removed, so indexOf goes on finding them. A read-only category keeps
    // just the detail tab; an availability loses the history but keeps the repetition.
    tbcDetail->setTabVisible(tbcDetail->indexOf(tbiDetail2), !l.ReadOnly);
    tbcDetail->setTabVisible(tbcDetail->indexOf(tbiDetail3), !l.ReadOnly && !l.Availability);
    lblTitle->setText(l.Availability ? QStringLiteral("DISPONIBILIDADE") : QStringLiteral("AGENDAMENTO"));
    TAppStyle::SetTextColor(lblTitle, l.Availability ? QColor::fromRgba(0xFF232B31)
                                                     : TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    lytSessioX->setVisible(l.ShowPTSession);
    // Off for all categories; the state is changed through the menu.
    ffrmSmallSearchEventStatus->setEnabled(false);
    lytStudio->setEnabled(l.FieldsEnabled);
    edTitle->setEnabled(l.FieldsEnabled);
    gplMemberEvent->setVisible(true);
    lblEntity->setVisible(true);
    SetParticipantMode(l.Participant);
    // An optional text: with one, the menu gets its third entry and the height for it; without one
    // it goes back to two.
    if (l.ExtraOption) {
        lbiExtraOption->setText(*l.ExtraOption);
        lbiExtraOption->show();
        pppMoreMenu->setFixedHeight(120);
    } else {
        lbiExtraOption->hide();
        pppMoreMenu->setFixedHeight(84);
    }
    // The guard is restored before ShowEvent, which sets and restores it again for its own work.
    FShowing = wasShowing;
    ShowEvent();
}

// The one place that sets the save button, and it does so from the change flag. The menu button
// works the other way round: it needs a stored event, an editable category and no pending changes,
// so deleting or changing the state starts from the event as stored. Calls made while FShowing is
// set are ignored.
void TFrameEventCRUDV2::Update(TStateObj aStateObj) {
    if (FShowing) return;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    btnSave->setEnabled(HasUserChanges());
    const TEventView* e = FVMEventCRUD->EventView();
    btnMoreOptions->setEnabled(!HasUserChanges() && FDetailEnabled && e && e->Id() != 0);
}

void TFrameEventCRUDV2::TimesEdited() {
    if (FShowing) return;
    TEventView* e = FVMEventCRUD->EventView();
    if (!e) return;
    // The record follows the edits (the length too, so that a later pick
    // shows the end as typed); the save checks the order of the times.
    const TDateTime start = TDateTime::FromDateTime(deStartEventDate->date(), tmBeginHour->time());
    // Keeps anything the setters set off from being taken for a further edit; it is lifted before
    // Update, which would otherwise ignore the call.
    FShowing = true;
    e->SetStartEvent(start);
    // NeverEnd marks a repetition without a last day. The date field can't express that, so the
    // marker is left alone; writing the field's date over it would give the repetition an end.
    if (!(e->EndEvent() == NeverEnd())) e->SetEndEvent(TDateTime::FromDateTime(deEndEvent->date(), tmEndHour->time()));
    // The length comes from the two hours and not from the end date: 18:30 to 19:15 is stored as
    // 45, whatever the last day of the repetition is. ShowEvent turns it back into the end time.
    e->SetDuration(DurationMinutes(tmBeginHour->time(), tmEndHour->time()));
    FShowing = false;
    Update(TStateObj::Modified);
}

// Another day for the start: the end goes with it (the end's date is the
// repetition's last day, hidden while the event does not repeat).
void TFrameEventCRUDV2::StartDateEdited() {
    if (FShowing) return;
    TEventView* e = FVMEventCRUD->EventView();
    if (!e) return;
    // The new day with the old time of day, so that just the change of date counts. The record
    // still holds the former start here, which EndAfterStartMove needs for comparison; TimesEdited
    // must therefore come after it.
    const TDateTime moved = TDateTime::FromDateTime(deStartEventDate->date(), e->StartEvent().Time());
    const TDateTime end = EventRules::EndAfterStartMove(e->StartEvent(), moved, e->EndEvent());
    if (!(end == e->EndEvent())) {
        // The end field's own signal would run TimesEdited at this point. It is kept quiet, and
        // the call below reads all the fields once, with both dates in place.
        const QSignalBlocker quiet(deEndEvent);
        deEndEvent->setDate(end.Date());
    }
    TimesEdited();
}

// When the participant's field is read-only it acts as a link: releasing the mouse on it opens the
// participant's details. The event is then passed on to the base, so the field still gets its
// normal handling.
bool TFrameEventCRUDV2::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == edtMemberEvent && aEvent->type() == QEvent::MouseButtonRelease && edtMemberEvent->isReadOnly()) edtMemberEventClick();
    return TfrFrame::eventFilter(aWatched, aEvent);
}

// Adds the menu to what the base class hides.
void TFrameEventCRUDV2::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    if (pppMoreMenu) pppMoreMenu->hide();
}

void TFrameEventCRUDV2::HideOverlay(QWidget* aOverlay) {
    // Once SetSessionPickerHost has moved the session search to another holder, the overlay here
    // is no longer its place, and the host's function shows or hides it instead.
    if (aOverlay == PTSessionsSearchContainer && FShowSessionPicker) {
        FShowSessionPicker(false);
        return;
    }
    // A TOverlayPopup is closed through its own Close; any other widget is simply hidden. lower()
    // then puts it behind its siblings, as the counterpart of raise() in ShowOverlay.
    if (auto* o = qobject_cast<TOverlayPopup*>(aOverlay))
        o->Close();
    else
        aOverlay->hide();
    aOverlay->lower();
}

void TFrameEventCRUDV2::ShowOverlay(QWidget* aOverlay) {
    if (aOverlay == PTSessionsSearchContainer && FShowSessionPicker) {
        FShowSessionPicker(true);
        return;
    }
    if (auto* o = qobject_cast<TOverlayPopup*>(aOverlay))
        o->Open();
    else
        aOverlay->show();
    aOverlay->raise();
}

// Locks the header, the tabs and the footer while a request runs. Whoever calls it with false must
// call it with true in both the answer and the error callback, or the form stays locked.
void TFrameEventCRUDV2::SetBackgroundEnabled(bool aEnabled) { FBackground->setEnabled(aEnabled); }

void TFrameEventCRUDV2::SetSessionPickerHost(QWidget* aHolder, std::function<void(bool)> aShow) {
    // Both arguments are needed: a holder without a function could not be shown, and a function
    // without a holder would have nothing to show. With either missing the search stays in its
    // overlay.
    if (!aHolder || !aShow) return;
    if (!aHolder->layout()) {
        auto* fill = new QVBoxLayout(aHolder);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    // The holder becomes the parent and with it the owner of the search frame, so the frame is
    // destroyed along with the holder.
    ffrmPTSessionsSearch->setParent(aHolder);
    aHolder->layout()->addWidget(ffrmPTSessionsSearch);
    // setParent hides a widget in Qt, so it has to be shown again explicitly.
    ffrmPTSessionsSearch->show();
    // Stored last: from here on ShowOverlay and HideOverlay call this function, with true to show
    // and false to hide, instead of opening the overlay.
    FShowSessionPicker = std::move(aShow);
}

// ---------------------------------------------------------------- lookups and participant

void TFrameEventCRUDV2::SearchObject(TSearchedObject& aObject) {
    // The pointer is taken and cleared at once, so one click on a lookup accounts for one pick; an
    // answer that comes without a click before it is ignored.
    TFrameSearchWithButtonAndPopup* b = FActiveLookup;
    FActiveLookup = nullptr;
    if (!b) return;
    b->EndSearch();
    {
        if (b == ffrmSmallSearchEntityIdOw) {
            // An entity becomes the responsible; an empty answer or an entry with id 0, the "Sem
            // responsável" row, clears it. Any other object changes nothing.
            if (auto* ow = dynamic_cast<TEntityView*>(aObject.Object))
                FVMEventCRUD->SetEntityIdOw(ow);
            else if (aObject.IsEmpty() || (aObject.Entry && aObject.Entry->Id() == 0))
                FVMEventCRUD->ClearEntityIdOw();
        } else if (b == ffrmSmallSearchClub) {
            if (auto* club = dynamic_cast<TClub*>(aObject.Object)) FVMEventCRUD->SetClub(club);
        } else if (b == ffrmSmallSearchStudio) {
            // Unlike the club, which ignores anything that is not a club, the space is cleared
            // whenever the answer holds no space.
            if (auto* studio = dynamic_cast<TStudio*>(aObject.Object))
                FVMEventCRUD->SetStudio(studio);
            else
                FVMEventCRUD->ClearStudio();
        } else if (b == ffrmSmallSearchEventType) {
            if (auto* tp = dynamic_cast<TEventTp*>(aObject.Object)) {
                FVMEventCRUD->SetEventTp(tp);
                // The category decides which fields and menu entries exist, so the form is laid
                // out again at once. A type without a category counts as 0.
                ConfigureForCategory(tp->EventCategoryId().ValueOr(0));
            }
        } else if (aObject.Entry) {
            // The remaining lookups deliver enumeration entries, and the button decides which
            // field the id goes to.
            const TEnumForBinding& entry = *aObject.Entry;
            if (b == ffrmSmallSearchEventFrequency) {
                TEventView* e = FVMEventCRUD->EventView();
                FVMEventCRUD->SetEventFrequency(entry.Id());
                const int category = e ? CategoryOf(*e) : 0;
                // The note about adding a PT session to each event is shown for that category when
                // the frequency is not 0. Without an event type there is no category to judge by,
                // and the note is hidden.
                if (!e || !e->EventTpId()) {
                    lblEventFrequencyPTTitle->hide();
                    lblEventFrequencyPTInfo->hide();
                } else if (category == kCatPTSession) {
                    lblEventFrequencyPTTitle->setVisible(entry.Id() != 0);
                    lblEventFrequencyPTInfo->setVisible(entry.Id() != 0);
                }
            } else if (b == ffrmEventStatusChange) {
                // The choice is just remembered here; it reaches the event when the overlay is
                // confirmed, so closing the overlay leaves the state alone.
                SetStatusChoice(entry.Id(), entry.Description());
                btnConfirmChangeStatus->setEnabled(true);
            } else if (b == ffrmSmallSearchEventStatus) {
                FVMEventCRUD->SetEventStatus(entry.Id());
            } else if (b == ffrmSmallSearchEventStopRepeat) {
                FVMEventCRUD->SetEventStopRepeat(entry.Id());
            } else if (b == ffrmSmallSearchEventAdvanceNotify) {
                FVMEventCRUD->SetEventAdvanceNotify(entry.Id());
            } else if (b == ffrmSmallSearchEntityType) {
                FVMEventCRUD->SetEntityTypeFilter(entry.Id(), entry.Description());
                // Text typed to search for one kind of participant is dropped when the kind
                // changes.
                edtMemberEvent->clear();
                edtMemberEvent->setPlaceholderText(entry.Id() != 0 ? QStringLiteral("Nome") : QStringLiteral("Nome ou código"));
            }
        }
    }
}

// Keeps the remembered state and the text on the overlay's button in step. Id 0 with an empty text
// means that nothing is chosen.
void TFrameEventCRUDV2::SetStatusChoice(int aId, const QString& aText) {
    FVMEventCRUD->SetEventStatusChange(aId, aText);
    ffrmEventStatusChange->btnObjctId->setText(aText);
}

void TFrameEventCRUDV2::sebSearchMemberEventClick() {
    // In a read-only field the text describes the participant already chosen and is no search
    // term, so the search starts empty.
    const QString text = edtMemberEvent->isReadOnly() ? QString() : edtMemberEvent->text().trimmed();
    // The search itself is left to whoever handles the two signals. The cursor started here is
    // stopped when the answer comes in through SetEntityRBOnEvent or ClearEntityRBOnEvent, so one
    // of them has to be called even if nothing was picked.
    StartCursor();
    if (FVMEventCRUD->GetEntityTypeFilter() != 0)
        emit ProspectSearchRequested(text);
    else
        emit MemberSearchRequested(text);
}

void TFrameEventCRUDV2::edtMemberEventClick() {
    const TEventView* e = FVMEventCRUD->EventView();
    const TEntityView* rb = e ? e->EntityIdRB() : nullptr;
    // Without a participant, or with one that has id 0, there are no details to open.
    if (!rb || rb->Id() == 0) return;
    // Goes by the type of the participant on the event and not by the search filter, which may
    // have been set to the other kind.
    if (rb->EntityTypeId() != 0)
        emit ProspectDetailRequested(rb->Id());
    else
        emit MemberDetailRequested(rb->Id());
}

void TFrameEventCRUDV2::SetEntityRBOnEvent(const TEntityView* aEntity) {
    StopCursor();
    // Accepts a member or a prospect; null or any other entity stops the cursor and leaves the
    // event unchanged.
    if (dynamic_cast<const TMemberView*>(aEntity) || dynamic_cast<const TProspecView*>(aEntity)) FVMEventCRUD->SetEntityRBId(aEntity);
}

// Ends a search without a pick. With aClearEntity false the present participant stays.
void TFrameEventCRUDV2::ClearEntityRBOnEvent(bool aClearEntity) {
    StopCursor();
    if (aClearEntity) FVMEventCRUD->SetEntityRBId(nullptr);
}

void TFrameEventCRUDV2::OpenPTSessionSearch() {
    const TEventView* e = FVMEventCRUD->EventView();
    if (!e) return;
    // PTSearchFor judges from the event whether a search makes sense. The Load case uses the
    // participant and the responsible without testing them, so it relies on Load being answered
    // just when both are set.
    switch (PTSearchFor(*e)) {
        case TPTSearch::Nothing: return;
        case TPTSearch::NoData: ShowBaseInfoMessage(QStringLiteral("Não existem dados.")); return;
        case TPTSearch::NoSessions: ShowBaseInfoMessage(QStringLiteral("Não existem sessões para este cliente ou colaborador.")); return;
        case TPTSearch::Load: ffrmPTSessionsSearch->RefreshFrame(e->EntityIdRB()->Id(), e->EntityIdOw()->Id()); return;
    }
}

void TFrameEventCRUDV2::LoadTask() {
    const TEventView* e = FVMEventCRUD->EventView();
    // Emptied before anything else, so the notes of the event shown before don't remain when this
    // one has no task.
    lbTaskItm->clear();
    lbTaskItm->hide();
    const qint64 task = e && e->TaskXId() ? e->TaskXId()->Id() : 0;
    // An event that did not come from a task has nothing to read, and the list stays hidden.
    if (task == 0) return;
    SetBackgroundEnabled(false);
    QPointer<TFrameEventCRUDV2> self(this);
    FVMEventCRUD->GetTaskX(
        task,
        [self](const QList<TViewModelEventCRUDV2::TTaskNote>& aNotes) {
            if (!self) return;
            self->SetBackgroundEnabled(true);
            // One list item for each note, the comment on the first line and its user below:
            // "Ligar amanhã" by Ana becomes two lines of one item.
            for (const auto& n : aNotes) self->lbTaskItm->addItem(n.Comment + QLatin1Char('\n') + n.UserXIdDesc);
            self->lbTaskItm->show();
        },
        [self](const QString& aText) {
            if (!self) return;
            self->SetBackgroundEnabled(true);
            self->ShowBaseErrorMessage(aText);
        });
}

// ---------------------------------------------------------------- saving

void TFrameEventCRUDV2::btnSaveClick() { Save(true, TScope::None); }

// aScheduledWarning true asks to be warned about an overlap, false goes ahead without the warning.
// aScope says which events of a repetition are meant; a first save passes None, and the answer may
// then ask for one. Both refusals below are checked before the record is touched.
void TFrameEventCRUDV2::Save(bool aScheduledWarning, TScope aScope) {
    TEventView* e = FVMEventCRUD->EventView();
    if (!e) return;
    if (const auto refusal = StudioRefusal(*e)) {
        ShowBaseInfoMessage(*refusal);
        return;
    }
    // An end at or before the start is the user's to mend: never replaced behind their back.
    if (const auto refusal = EndBeforeStartRefusal(tmBeginHour->time(), tmEndHour->time())) {
        ShowBaseInfoMessage(*refusal);
        return;
    }
    // The fields are copied into the record once more, so that what is sent is what the form
    // shows. The guard keeps these writes from being counted as new edits.
    FShowing = true;
    e->SetDuration(DurationMinutes(tmBeginHour->time(), tmEndHour->time()));
    e->SetStartEvent(TDateTime::FromDateTime(deStartEventDate->date(), tmBeginHour->time()));
    // As in TimesEdited, a repetition without a last day keeps its marker.
    if (!(e->EndEvent() == NeverEnd())) e->SetEndEvent(TDateTime::FromDateTime(deEndEvent->date(), tmEndHour->time()));
    e->SetTitle(edTitle->text());
    if (e->EventTpId()) {
        const QColor picked = clpEventColor->SelectedColor();
        // The colour of the event's type, or a grey when the type has none that can be read. A
        // picked colour is stored on the event when it differs from this one; picking red for a
        // type that is red stores null. An invalid colour or one with the value 0 counts as no
        // pick.
        const QColor own = ParseColor(e->EventTpId()->EventColor()).value_or(QColor::fromRgba(0xFFC6C4C4));
        if (picked.isValid() && picked.rgba() != own.rgba() && picked.rgba() != 0)
            e->SetEventColor(ColorText(picked));
        else
            e->SetEventColor(TNullable<QString>());
    }
    FShowing = false;
    SetBackgroundEnabled(false);
    // The frame may be gone when the answer arrives; the QPointer is then null and the callback
    // ends before touching it. The other requests in this class are guarded in the same way.
    QPointer<TFrameEventCRUDV2> self(this);
    FVMEventCRUD->SaveUpdate(
        aScheduledWarning, aScope,
        [self](const TViewModelEventCRUDV2::TWriteAnswer& aAnswer) {
            if (!self) return;
            self->SetBackgroundEnabled(true);
            self->HandleSaveAnswer(aAnswer);
        },
        [self](const QString& aText) {
            if (!self) return;
            self->SetBackgroundEnabled(true);
            self->ShowBaseErrorMessage(aText);
        });
}

void TFrameEventCRUDV2::HandleSaveAnswer(const TViewModelEventCRUDV2::TWriteAnswer& aAnswer) {
    if (aAnswer.Success) {
        HideOverlay(gplUpdateEventFrequency);
        // Marked as unchanged before the signals go out, so that a listener that closes or reloads
        // the form finds no pending changes.
        Update(TStateObj::Unchanged);
        emit EventSaved(aAnswer.Id);
        emit ReloadRequested();
        return;
    }
    // The reason for a refusal is read from the message, and the user's permissions decide whether
    // it can be overridden. A recurring event may need several rounds: Save(true, None) asks for
    // the scope, the choice gives Save(true, ThisAndNext), an overlap then asks again, and the
    // confirmation gives Save(false, ThisAndNext).
    const TSaveRefusal refusal = ClassifySaveRefusal(aAnswer.Message, TSysVarPermissions::HasRolesUIPermission(kPermOverlap),
                                                     TSysVarPermissions::HasRolesUIPermission(kPermForcedBooking));
    switch (refusal) {
        // The new save starts from btnConfirmUpdateEventFrequencyClick, once the user has chosen a
        // scope.
        case TSaveRefusal::AskScope: ShowRecurring(TRecurringMode::Save, true); return;
        case TSaveRefusal::AskOverlap: {
            auto* dialog = ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Adicionar marcação?"),
                                        RefusalText(refusal, aAnswer.Message), QStringLiteral("Sim, adicionar marcação"),
                                        QStringLiteral("Não, voltar ao formulário"),
                                        // Confirmed: again without the warning, in the scope last chosen.
                                        [this] { Save(false, FLastScope); }, {}, 160);
            // The name is given just when a dialog was returned, since the call may yield null.
            if (dialog) dialog->setObjectName(QStringLiteral("ffrmConfirmEventMyDialog"));
            return;
        }
        // Works like the overlap question: confirming repeats the save without the warning and in
        // the last scope, declining returns to the form with its fields as they were.
        case TSaveRefusal::AskBooking: {
            auto* dialog = ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Confirmar marcação?"),
                                        RefusalText(refusal, aAnswer.Message), QStringLiteral("Sim, confirmar marcação"),
                                        QStringLiteral("Não, voltar ao formulário"), [this] { Save(false, FLastScope); }, {}, 160);
            if (dialog) dialog->setObjectName(QStringLiteral("ffrmConfirmBookingMyDialog"));
            return;
        }
        case TSaveRefusal::OverlapNotAllowed:
        case TSaveRefusal::Inform: ShowBaseInfoMessage(RefusalText(refusal, aAnswer.Message)); return;
    }
}

void TFrameEventCRUDV2::ShowRecurring(TRecurringMode aMode, bool aResetChoice) {
    // Remembered because the same confirm button serves both cases and must know whether to save
    // or to delete.
    FRecurringMode = aMode;
    // Saving starts from "Este evento" again each time; deleting passes false and keeps the option
    // last marked.
    if (aResetChoice) rdbChangeOnlyThisEvent->setChecked(true);
    const bool del = aMode == TRecurringMode::Delete;
    lblHeaderUpdateEventFrequency->setText(del ? QStringLiteral("Eliminar evento recorrente") : QStringLiteral("Editar evento recorrente"));
    lblUpdateEventFrequencyTitle->setText(del ? QStringLiteral("Quais os eventos que pretende eliminar?")
                                              : QStringLiteral("Quais os eventos que pretende atualizar?"));
    ShowOverlay(gplUpdateEventFrequency);
}

void TFrameEventCRUDV2::btnConfirmUpdateEventFrequencyClick() {
    // Kept in a member and not just passed on, because a question about an overlap can follow and
    // its confirmation has to save in the same scope.
    FLastScope = rdbChangeOnlyThisEvent->isChecked() ? TScope::OnlyThis : TScope::ThisAndNext;
    HideOverlay(gplUpdateEventFrequency);
    if (FRecurringMode == TRecurringMode::Delete)
        Delete(FLastScope);
    else
        Save(true, FLastScope);  // the overlap warning stays on: a chosen scope is no consent to overlap
}

// ---------------------------------------------------------------- deleting, state, extra entry

void TFrameEventCRUDV2::lbiRemoveClick() {
    pppMoreMenu->hide();
    // Checked before the question, so nobody confirms a deletion that is then refused for lack of
    // permission.
    if (!TSysVarPermissions::HasRolesUIPermission(kPermDelete)) {
        ShowBaseInfoMessage(QString::fromUtf8(kNoPermission));
        return;
    }
    auto* dialog = ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Eliminar marcação?"), QStringLiteral("Quer mesmo eliminar a marcação?"),
                                QStringLiteral("Sim, eliminar marcação"), QStringLiteral("Não, voltar ao formulário"),
                                [this] { Delete(TScope::None); }, {}, 160);
    if (dialog) dialog->setObjectName(QStringLiteral("ffrmConfirmDeleteEventMyDialog"));
}

void TFrameEventCRUDV2::Delete(TScope aScope) {
    // Deleting can start from the recurring question, so that overlay is closed before the request
    // goes out.
    HideOverlay(gplUpdateEventFrequency);
    QPointer<TFrameEventCRUDV2> self(this);
    FVMEventCRUD->Delete(
        aScope,
        [self](const TViewModelEventCRUDV2::TWriteAnswer& aAnswer) {
            if (!self) return;
            if (aAnswer.Success) {
                // A success may bring a message of its own, which is shown when it holds more than
                // blanks.
                if (!aAnswer.Message.trimmed().isEmpty()) self->ShowBaseInfoMessage(aAnswer.Message);
                // Pending changes on a deleted event have no meaning any more; the flag is cleared
                // before the reload is asked for. EventSaved is not emitted here, unlike after a
                // save.
                self->Update(TStateObj::Unchanged);
                emit self->ReloadRequested();
                return;
            }
            // Asks for the scope with the options left as they are; any other refusal is shown as
            // a message and the event stays open.
            if (ClassifyDeleteRefusal(aAnswer.Message) == TDeleteRefusal::AskScope)
                self->ShowRecurring(TRecurringMode::Delete, false);
            else
                self->ShowBaseInfoMessage(RefusalText(TSaveRefusal::Inform, aAnswer.Message));
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseErrorMessage(aText);
        });
}

void TFrameEventCRUDV2::lbiDoneClick() {
    pppMoreMenu->hide();
    const TEventView* e = FVMEventCRUD->EventView();
    if (!e) return;
    // The category has a say as well as permission 604, so the same user may change the state of
    // one kind of event and not of another.
    if (!MayChangeStatus(CategoryOf(*e), TSysVarPermissions::HasRolesUIPermission(kPermStatus))) {
        ShowBaseInfoMessage(QString::fromUtf8(kNoPermission));
        return;
    }
    // Forgets the choice of an earlier visit. The confirm button goes off with it, and
    // SearchObject turns it on when a state is picked, so an empty choice can't be confirmed.
    SetStatusChoice(0, QString());
    btnConfirmChangeStatus->setEnabled(false);
    ShowOverlay(gplEventStatusChange);
}

void TFrameEventCRUDV2::btnConfirmChangeStatusClick() {
    // The remembered state goes into the event first, and then the whole event takes the normal
    // save path, with its checks and questions.
    FVMEventCRUD->SetEventStatus(FVMEventCRUD->GetEventStatusChange());
    HideOverlay(gplEventStatusChange);
    Save(true, TScope::None);
}

void TFrameEventCRUDV2::lbiExtraOptionClick() {
    pppMoreMenu->hide();
    const TEventView* e = FVMEventCRUD->EventView();
    if (!e) return;
    const int category = CategoryOf(*e);
    // The action depends on the category, on whether a session is linked and on permission 2011.
    // ConfirmSession uses the session without a further test, so it must be answered just for an
    // event that has one.
    switch (ExtraActionFor(category, e->SessioXId() != nullptr, TSysVarPermissions::HasRolesUIPermission(kPermConfirmSession))) {
        case TExtraAction::NoSession: ShowBaseInfoMessage(QStringLiteral("Não existe sessão associada ao agendamento")); return;
        case TExtraAction::NoPermission: ShowBaseInfoMessage(QString::fromUtf8(kNoPermission)); return;
        case TExtraAction::ConfirmSession: ConfirmSessioX(e->SessioXId()->Id()); return;
        case TExtraAction::StartConsultation:
            // The view model may have nothing to open for this category; no signal is sent then.
            if (auto target = FVMEventCRUD->GetObjForOpen(category)) emit StartConsultation(*target);
            return;
    }
}

void TFrameEventCRUDV2::ConfirmSessioX(qint64 aSessioXId) {
    SetBackgroundEnabled(false);
    // Noted before the request, so the signal names the event the confirmation was started from
    // even if the frame shows another one when the answer arrives.
    const qint64 eventId = FVMEventCRUD->EventView() ? FVMEventCRUD->EventView()->Id() : 0;
    QPointer<TFrameEventCRUDV2> self(this);
    FVMEventCRUD->ConfirmSessioX(
        aSessioXId,
        [self, eventId](const TViewModelEventCRUDV2::TWriteAnswer& aAnswer) {
            if (!self) return;
            self->SetBackgroundEnabled(true);
            if (!aAnswer.Success) {
                self->ShowBaseInfoMessage(RefusalText(TSaveRefusal::Inform, aAnswer.Message));
                return;
            }
            // The listeners are told the event's id, not the session's, since it is the event in
            // the calendar that has to be shown anew.
            emit self->EventSaved(eventId);
            emit self->ReloadRequested();
        },
        [self](const QString& aText) {
            if (!self) return;
            self->SetBackgroundEnabled(true);
            self->ShowBaseErrorMessage(aText);
        });
}
