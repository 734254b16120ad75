/*
 * Shows the profile tab of the nutrition record and runs the shortcuts behind its lists and the
 * four header buttons. A click goes through a toggle or an opener, which takes the member from the
 * record's view model and shows a popup or overlay that belongs to the record and not to this tab.
 * The mailing panel, the attachments panel and the agenda are made on first use and kept for later
 * openings. Where no maker is installed for attachments or agenda, one shared placeholder overlay
 * is shown. The agenda reports a save through a callback, and the contracted plans arrive through
 * another, so both paths have to cope with this frame being gone by then.
 */
#include "Frame.Nutrition.Profile.h"
#include "iDropboxPanel.h"

#include "Agenda.Overlay.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.Header.h"
#include "Frame.MemberProfile.h"
#include "Frame.MyDialog.h"
#include "Frame.Nutrition.CRUD.h"
#include "Frame.SendMailing.h"
#include "NutritionRecord.Overlay.h"
#include "Sys.Connection.h"
#include "Sys.VarPermissions.h"
#include "Ui.AnchoredPopup.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.MemberProfile.h"
#include "ViewModel.Nutrition.h"

#include <QLabel>
#include <QScrollArea>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both texts are plain char pointers: the readers convert FrameClass as Latin-1 and Action as
// UTF-8, so accented letters belong only in Action.
struct TNutritionProfileLayer {
    const char* FrameClass;
    const char* Action;
};
// OpenDropbox reads row 0 by index, and PlaceholderLayers tests DropboxPanel::HasMaker for each
// row. Keep the attachments row first, and give a row for another panel its own test.
const TNutritionProfileLayer kNutritionProfileLayers[] = {
    {"TFrameDropbox", "Anexos"},
};

// The body must already have a layout, as NutritionPopup gives it, because the button is added to
// it without a test. Entries appear in the order of the calls.
QPushButton* NutritionPopupEntry(QWidget* aBody, const char* aName, const QString& aText) {
    auto* b = new QPushButton(aText, aBody);
    b->setObjectName(QString::fromLatin1(aName));
    b->setFlat(true);
    b->setStyleSheet(QString());
    aBody->layout()->addWidget(b);
    return b;
}

// Installs the body's layout, which NutritionPopupEntry and the constructor then rely on when they
// add their widgets.
TAnchoredPopup* NutritionPopup(QWidget* aOwner, const char* aName) {
    auto* p = new TAnchoredPopup(aOwner);
    p->setObjectName(QString::fromLatin1(aName));
    auto* l = new QVBoxLayout(p->Body());
    l->setContentsMargins(8, 8, 8, 8);
    l->setSpacing(2);
    return p;
}

TFrameNutritionProfile::TLayerDescription agendaLayer() {
    return {AgendaOverlay::PlaceholderName, QStringLiteral("Nova Tarefa, Novo Agendamento e atalhos da agenda")};
}

// The same button opens and closes its popup: the state is asked of the popup itself, so no flag
// here can get out of step when an entry closes it.
void NutritionToggle(TAnchoredPopup* aPopup, QWidget* aAnchor, const QSize& aSize) {
    if (aPopup->IsOpen()) aPopup->Close();
    else aPopup->Open(aAnchor, aSize, TAnchoredPopup::TPlacement::Below);
}

}  // namespace

// Lists what would open as a placeholder right now, depending on the installed makers: with
// neither installed it gives the "TFrameDropbox" layer and then the agenda's, with both installed
// an empty list.
QList<TFrameNutritionProfile::TLayerDescription> TFrameNutritionProfile::PlaceholderLayers() {
    QList<TLayerDescription> out;
    for (const TNutritionProfileLayer& l : kNutritionProfileLayers)
        if (!DropboxPanel::HasMaker()) out << TLayerDescription{QString::fromLatin1(l.FrameClass), QString::fromUtf8(l.Action)};
    if (!AgendaOverlay::HasMaker()) out << agendaLayer();
    return out;
}

// The record must already have its view model and its frmHeader, since both are used here. Popups
// and overlays get the record as owner so that they can lie over the whole screen, while the
// connections use this frame as receiver and end with it.
TFrameNutritionProfile::TFrameNutritionProfile(QWidget* aParent, TFrameNutritionCRUD& aRecord) : TfrFrame(aParent), FRecord(aRecord) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbMember"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    frmMemberProfile = new TFrameMemberProfile(scroll);
    frmMemberProfile->setObjectName(QStringLiteral("frmMemberProfile"));
    // The view model is set before anything can call RefreshFrame, which makes the profile reread
    // its data.
    frmMemberProfile->SetViewModel(FRecord.ViewModel()->Profile());
    scroll->setWidget(frmMemberProfile);
    rows->addWidget(scroll);
    connect(frmMemberProfile, &TFrameMemberProfile::OpenRequested, this, &TFrameNutritionProfile::OpenShortcut);
    connect(frmMemberProfile, &TFrameMemberProfile::ContractedPlansRequested, this, &TFrameNutritionProfile::OpenContractedPlans);

    // The header's popups.
    pppLastEntry = NutritionPopup(&FRecord, "pppLastEntry");
    frmLastEntry = new TFrameMemberLastEntry(pppLastEntry->Body());
    frmLastEntry->setObjectName(QStringLiteral("frmLastEntry"));
    pppLastEntry->Body()->layout()->addWidget(frmLastEntry);

    pppAdd = NutritionPopup(&FRecord, "pppAdd");
    lbiNewSMS = NutritionPopupEntry(pppAdd->Body(), "lbiNewSMS", QStringLiteral("Nova SMS"));
    lbiNewNotification = NutritionPopupEntry(pppAdd->Body(), "lbiNewNotification", QStringLiteral("Nova Notificação (APP)"));
    lbiNewTask = NutritionPopupEntry(pppAdd->Body(), "lbiNewTask", QStringLiteral("Nova Tarefa"));
    lbiNewEvent = NutritionPopupEntry(pppAdd->Body(), "lbiNewEvent", QStringLiteral("Novo Agendamento"));
    connect(lbiNewSMS, &QPushButton::clicked, this, &TFrameNutritionProfile::NewSms);
    connect(lbiNewNotification, &QPushButton::clicked, this, &TFrameNutritionProfile::NewAppNotification);
    connect(lbiNewTask, &QPushButton::clicked, this, &TFrameNutritionProfile::NewTaskOrEvent);
    connect(lbiNewEvent, &QPushButton::clicked, this, &TFrameNutritionProfile::NewTaskOrEvent);

    pppOptions = NutritionPopup(&FRecord, "pppNutOptions");
    lbiEvolution = NutritionPopupEntry(pppOptions->Body(), "lbiEvolution", QStringLiteral("Ver evolução"));
    lbiTables = NutritionPopupEntry(pppOptions->Body(), "lbiTables", QStringLiteral("Tabelas"));
    // The popup is closed first so that it does not stay open over the overlay that the record
    // shows next. The same order is kept by each entry of both menus.
    connect(lbiEvolution, &QPushButton::clicked, this, [this] {
        pppOptions->Close();
        FRecord.ShowEvolution();
    });
    connect(lbiTables, &QPushButton::clicked, this, [this] {
        pppOptions->Close();
        FRecord.ShowRefTables();
    });

    // The record's overlays of this tab.
    gplEntPro = new TNutritionRecordOverlay(&FRecord, QStringLiteral("gplEntPro"), QStringLiteral("Planos Contratados"), 120);
    gplEntPro->SetHeaderShown(false);  // the panel has its own
    frmEntPro = new TFrameMemberContractedPlans(gplEntPro->Body());
    frmEntPro->setObjectName(QStringLiteral("frmEntPro"));
    gplEntPro->BodyLayout()->addWidget(frmEntPro);
    connect(frmEntPro, &TFrameMemberContractedPlans::CloseRequested, gplEntPro, &QWidget::hide);
    // Left empty here; OpenSendMailing fills the body the first time it is called.
    gplSendMailing = new TNutritionRecordOverlay(&FRecord, QStringLiteral("gplSendMailing"), QString());
    gplPlaceholder = new TNutritionRecordOverlay(&FRecord, QStringLiteral("gplPlaceholder"), QString());
    pnlPlaceholder = new QWidget(gplPlaceholder->Body());
    pnlPlaceholder->setObjectName(QStringLiteral("pnlUnbuilt"));
    gplPlaceholder->BodyLayout()->addWidget(pnlPlaceholder);

    // The header's four buttons: cloud folder, last entry, add, options.
    TFrameHeader* h = FRecord.frmHeader;
    connect(h->btnOtherOptions, &QAbstractButton::clicked, this, &TFrameNutritionProfile::OpenDropbox);
    connect(h->btnOtherOptions2, &QAbstractButton::clicked, this, &TFrameNutritionProfile::ToggleLastEntry);
    connect(h->btnOtherOptions3, &QAbstractButton::clicked, this, &TFrameNutritionProfile::ToggleAdd);
    connect(h->btnOtherOptions4, &QAbstractButton::clicked, this, &TFrameNutritionProfile::ToggleOptions);
}

TFrameNutritionProfile::~TFrameNutritionProfile() = default;

// Refreshes the tab and also the last-entry popup, which lies outside it. Without a card a default
// TDateTime goes to LastEntryLine, so the line is still rewritten and does not keep an earlier
// member's entry.
void TFrameNutritionProfile::RefreshFrame() {
    frmMemberProfile->RefreshFrame();
    const TMemberDetailView* card = FRecord.ViewModel()->MemberDetailView();
    frmLastEntry->SetLine(TViewModelMemberProfile::LastEntryLine(card ? card->LastEntryDate() : TDateTime()));
}

void TFrameNutritionProfile::RefreshEventList() { frmMemberProfile->RefreshEventList(); }

void TFrameNutritionProfile::RefreshTaskXList() { frmMemberProfile->RefreshTaskXList(); }

// Tasks and events go to the agenda only when the new calendar is enabled. For example, otTasks
// with the calendar on opens the agenda's member lists, while otTasks with it off, or another type
// in either case, goes to the dashboard detail.
void TFrameNutritionProfile::OpenShortcut(int aOpenType) {
    // The agenda's lists with the new agenda; the main window's 30 days otherwise.
    const bool agenda = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled() &&
                        (aOpenType == TFrameMemberProfile::otTasks || aOpenType == TFrameMemberProfile::otEvents);
    if (!agenda) {
        // Prepares the agenda overlay without showing it; the result is not needed because the
        // dashboard opens next.
        if (TSysVarSettingsVantor::GetInstance().NewCalendarEnabled()) EnsureAgenda();
        FRecord.OpenDashboardDetail(aOpenType);
        return;
    }
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const TMemberDetailView* card = FRecord.ViewModel()->MemberDetailView();
    // The last argument picks the list: true for tasks, false for events, the only other type that
    // gets this far. Name and code are empty texts while no card is loaded.
    OpenAgenda(AgendaOverlay::MemberLists(TDateTime::Now(), settings.ClubId(), settings.ClubName(), FRecord.MemberId(),
                                          card ? card->Name() : QString(), card ? card->CustomCod() : QString(),
                                          aOpenType == TFrameMemberProfile::otTasks));
}

void TFrameNutritionProfile::ToggleLastEntry() { NutritionToggle(pppLastEntry, FRecord.frmHeader->btnOtherOptions2, QSize(240, 110)); }

void TFrameNutritionProfile::ToggleAdd() { NutritionToggle(pppAdd, FRecord.frmHeader->btnOtherOptions3, QSize(240, 160)); }

void TFrameNutritionProfile::ToggleOptions() { NutritionToggle(pppOptions, FRecord.frmHeader->btnOtherOptions4, QSize(200, 90)); }

// The checks run in a fixed order: permission first, then the maker, then the member. A user
// without the role therefore sees the refusal even where only the placeholder could open, and the
// placeholder opens even without a member. With a maker but no member loaded the click does
// nothing.
void TFrameNutritionProfile::OpenDropbox() {
    if (!TSysVarPermissions::HasRolesUIPermission(DropboxScreenId)) {
        FRecord.ShowBaseInfoMessage(NoPermission);
        return;
    }
    if (!DropboxPanel::HasMaker()) {
        ShowPlaceholder(TLayerDescription{QString::fromLatin1(kNutritionProfileLayers[0].FrameClass),
                                          QString::fromUtf8(kNutritionProfileLayers[0].Action)},
                        QStringLiteral("Anexos"));
        return;
    }
    if (FRecord.MemberId() == 0) return;
    // The overlay marks that the panel was already requested, so Make runs once even if it returns
    // null. That is why FDropbox is tested separately, both here and at the refresh.
    if (!gplDropbox) {
        gplDropbox = new TNutritionRecordOverlay(&FRecord, QStringLiteral("gplDropbox"), QStringLiteral("Anexos"));
        FDropbox = DropboxPanel::Make(gplDropbox->Body(), DropboxPanel::NutritionistFolder);
        if (FDropbox) gplDropbox->BodyLayout()->addWidget(FDropbox->PanelWidget());
    }
    gplDropbox->ShowInFront();
    const TMemberDetailView* card = FRecord.ViewModel()->MemberDetailView();
    // Done on each opening, not just the first, so the kept panel follows the member now loaded.
    if (FDropbox) FDropbox->RefreshFrame(QString::number(FRecord.MemberId()), card ? card->CustomCod() : QString());
}

// A refused user still goes through OpenSendMailing, but with type 0, which returns before the
// overlay is shown.
void TFrameNutritionProfile::NewSms() {
    pppAdd->Close();
    if (!TSysVarPermissions::HasRolesUIPermission(SmsScreenId)) {
        OpenSendMailing(0);  // the panel is made all the same
        FRecord.ShowBaseInfoMessage(NoPermission);
        return;
    }
    OpenSendMailing(smtSms);
}

void TFrameNutritionProfile::NewAppNotification() {
    pppAdd->Close();
    OpenSendMailing(smtAppNotification);
}

// Works in two stages: the panel is made if needed, then it is shown and set up for the member.
// Type 0 or a record without a card stops after the first stage.
void TFrameNutritionProfile::OpenSendMailing(int aMailingType) {
    if (!FSendMailing) {
        // The panel keeps these closures, and they may run after the overlay is destroyed; the
        // QPointer is null by then and the call does nothing. The same closure serves for both
        // callbacks of the panel.
        QPointer<TNutritionRecordOverlay> overlay(gplSendMailing);
        auto hide = [overlay] {
            if (overlay) overlay->hide();
        };
        FSendMailing = MakeSendMailingPanel(gplSendMailing->Body(), hide, hide, FRecord.FrameShortcutCredits());
        FSendMailing->Widget()->setObjectName(QStringLiteral("ffrmSendMailing"));
        gplSendMailing->BodyLayout()->addWidget(FSendMailing->Widget());
    }
    const TMemberDetailView* card = FRecord.ViewModel()->MemberDetailView();
    if (aMailingType == 0 || !card) return;
    gplSendMailing->ShowInFront();
    FSendMailing->ConfigFrame(aMailingType);
    // The panel is reused, so the contact list is reset before the member is added; otherwise
    // contacts from an earlier opening could remain beside the new one.
    FSendMailing->ResetEntityContactList(false);
    FSendMailing->AddEntityContactToList(MemberCardRecipient(*card));
}

// Serves both "Nova Tarefa" and "Novo Agendamento". The agenda is prepared before the setting is
// looked at, so with the new calendar disabled the overlay may exist although only the message is
// shown.
void TFrameNutritionProfile::NewTaskOrEvent() {
    pppAdd->Close();
    EnsureAgenda();
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    if (!settings.NewCalendarEnabled()) {
        ShowBaseInfoMessage(AgendaOverlay::NotEnabledText);
        return;
    }
    // The same week of the signed-in staff member for both.
    const auto& session = TSysConnection::GetInstance();
    OpenAgenda(AgendaOverlay::NewEntry(TDateTime::Now(), settings.ClubId(), settings.ClubName(), session.EntityId(), session.Name(),
                                       session.EntityTypeId()));
}

// Makes the agenda on demand and hands back the kept one afterwards. A null result means there is
// no agenda to open, and OpenAgenda then falls back to the placeholder.
iAgendaOverlay* TFrameNutritionProfile::EnsureAgenda() {
    // One return covers two cases: an agenda already made is returned as it is, and without a
    // maker FAgenda is still null.
    if (FAgenda || !AgendaOverlay::HasMaker()) return FAgenda;
    gplCalendar = new TNutritionRecordOverlay(&FRecord, QStringLiteral("gplCalendar"), AgendaOverlay::OverlayTitle);
    QPointer<TNutritionRecordOverlay> overlay(gplCalendar);
    QPointer<TFrameNutritionProfile> self(this);
    TAgendaOverlayHost host;
    host.SetTitle = [overlay](const QString& aTitle) {
        if (overlay) overlay->SetTitle(aTitle);
    };
    // The queued call lets the agenda finish its own save code before AgendaSaved hides its
    // overlay and rereads the lists. The frame may disappear before the save or between the save
    // and the queued call, hence the test at both moments.
    host.Saved = [self] {
        if (self) QMetaObject::invokeMethod(self, [self] { if (self) self->AgendaSaved(); }, Qt::QueuedConnection);
    };
    FAgenda = AgendaOverlay::Make(gplCalendar->Body(), std::move(host));
    if (FAgenda) gplCalendar->BodyLayout()->addWidget(FAgenda->AgendaWidget());
    return FAgenda;
}

// Every agenda opening ends here, so callers need not test for a maker. gplCalendar can be used
// without a test after EnsureAgenda succeeds, because it is created before FAgenda.
void TFrameNutritionProfile::OpenAgenda(const TFrameFilterParams& aParams) {
    if (!EnsureAgenda()) {
        ShowPlaceholder(agendaLayer(), AgendaOverlay::OverlayTitle);
        return;
    }
    gplCalendar->ShowInFront();
    FAgenda->Open(aParams, FRecord.ViewModel()->Member());
}

void TFrameNutritionProfile::AgendaSaved() {
    if (gplCalendar) gplCalendar->hide();
    FRecord.ShowBaseSaveOkWithText(QStringLiteral("Operação registada"));
    // The agenda does not say what it saved: both lists are read again.
    RefreshTaskXList();
    RefreshEventList();
}

// Builds the name and place under which the layer is listed. For the attachments the name is
// "TFrameNutritionCRUD.TFrameDropbox" and the place "Anexos", listed under "Ficha nutricional".
TUnbuiltPlace TFrameNutritionProfile::LayerPlace(const TLayerDescription& aLayer) {
    return TFrameNutritionCRUD::UnbuiltPlace(QStringLiteral("TFrameNutritionCRUD.") + aLayer.FrameClass, aLayer.Action);
}

// All layers share one overlay, so title and content are both replaced before it comes to the
// front; otherwise the previous layer's text would show.
void TFrameNutritionProfile::ShowPlaceholder(const TLayerDescription& aLayer, const QString& aTitle) {
    gplPlaceholder->SetTitle(aTitle);
    TUnbuilt::ReplacePlaceholder(pnlPlaceholder, LayerPlace(aLayer));
    gplPlaceholder->ShowInFront();
}

// The overlay opens at once and the plans follow when the load ends. If the view model already
// holds the list, nothing is loaded again and EntProListShown is not emitted.
void TFrameNutritionProfile::OpenContractedPlans() {
    if (FRecord.MemberId() == 0) return;
    gplEntPro->ShowInFront();
    TViewModelMemberProfile* vm = FRecord.ViewModel()->Profile();
    if (vm->EntProListLoaded()) return;
    // Empties the panel so that no earlier plans are visible while the load runs.
    frmEntPro->ShowPlans({});
    FRecord.StartCursor();
    QPointer<TFrameNutritionProfile> self(this);
    // The frame may be gone when the answer comes, so self is tested before anything else. The
    // cursor is stopped before the outcome is examined, which pairs it with StartCursor after an
    // error too.
    vm->LoadEntProList([self, vm](const QString& aError) {
        if (!self) return;
        self->FRecord.StopCursor();
        if (aError.isEmpty()) {
            self->frmEntPro->ShowPlans(vm->ContractedPlanTexts());
        } else {
            self->FRecord.ShowBaseErrorMessage(aError);
        }
        // Emitted after a failed load as well, so a listener learns that the load ended, not that
        // plans are shown.
        emit self->EntProListShown();
    });
}
