/*
 * Builds the three-tab form of one access device and ties its controls to the view model. Plain
 * fields travel through the bind source in both directions, while a choice in a picker list comes
 * back through SearchObject, which hands it to the view model and closes the popup. Loading and
 * saving run in the view model and report to the base editor through callbacks. The constructor
 * has to build and bind the tabs before it calls Start. A new device is shown in wizard form, with
 * the navigation strip in place of the header and the tab bar, until its first save.
 */
#include "Frame.AccDev.CRUD.h"

#include "AccDevDecor.h"
#include "DB.Schema.h"
#include "Frame.Header.h"
#include "Frame.Navigation.h"
#include "Frame.Photo.h"
#include "Frame.RecordPicker.h"
#include "Frame.SchADev.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "SmallSearch.Load.h"
#include "Sys.BindSource.h"
#include "Sys.Connection.h"
#include "Ui.Style.h"
#include "ViewModel.AccDev.CRUD.h"
#include "Ui.NumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A free function because its result goes to the base constructor, which runs before any member of
// this frame exists.
TRecordEditorSetup AccDevSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TAccDev");
    s.SearchType = TSearchType::OtherAdvanced;
    s.TabsName = QStringLiteral("tcAccDev");
    s.NewTitle = QStringLiteral("Novo dispositivo de acesso");
    s.Refusal = TRecordEditorSetup::TRefusal::Info;
    return s;
}

// The checks of "Validações", in their order, with their captions.
struct TAccDevFlag {
    // One name serves three uses: the property bound on the device wrapper, the object name after
    // the prefix "chk", and the key that FlagBox looks up. Renaming it here without the property
    // breaks the binding.
    const char* Field;
    // Holds UTF-8 bytes, so it must be read with QString::fromUtf8 for the accents to survive.
    const char* Caption;
};
// The order decides the place on the tab: BuildValidations fills a column of eight before it
// starts the next.
const TAccDevFlag kAccDevFlags[] = {
    {"BlockUnpaidIn", "Bloqueia entrada por falta de pagamento"},
    {"BlockEntryExceededIn", "Verifica se o nº de entradas não foi excedido"},
    {"BlockInvalidScheduleIn", "Valida horário à entrada"},
    {"BlockInvalidScheduleOut", "Valida horário de saída"},
    {"BlockZoneDeniedIn", "Valida acesso por zona"},
    {"BlockInvalidCardIn", "Bloqueia entrada de cartões inválidos"},
    {"BlockWarningIn", "Bloqueia entrada quando exitem avisos"},
    {"BlockWarningOut", "Bloqueia saída quando existem avisos"},
    {"BlockIfNoValidAccess", "Bloqueia quando não está dentro do ginásio"},
    {"CheckFingerPrint", "Verifica impressão digital"},
    {"JustCheckIn", "Verifica apenas entradas"},
    {"JustReader", "Apenas de leitura"},
    {"CheckAccessZone", "Verifica acesso a zonas"},
    {"CheckValidAccess", "Verifica se o cliente está dentro do ginásio"},
    {"CheckWarning", "Verifica se tem avisos"},
};

// The range also limits values set by code, as QSpinBox pulls them to the nearest bound:
// setValue(0) on a box of 1 to 4 leaves 1.
QSpinBox* AccDevNumber(QWidget* aParent, const char* aName, int aMin, int aMax) {
    auto* s = new TIntegerBox(aParent);
    s->setObjectName(QLatin1String(aName));
    s->setRange(aMin, aMax);
    s->setMinimumHeight(34);
    s->setMaximumWidth(200);
    return s;
}

QCheckBox* AccDevCheck(QWidget* aParent, const QString& aName, const QString& aCaption) {
    auto* c = new QCheckBox(aCaption, aParent);
    c->setObjectName(aName);
    // The colour comes from the "FormFontColor" setting; the dark grey is the fallback passed
    // along with it.
    TAppStyle::SetTextColor(c, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
    return c;
}

}  // namespace

// The order of the steps matters: view model and tasks first, then the tabs, then the signals,
// then the choice of the visible tab, and Start last. The three Build calls must follow the order
// of TTab, because its values are used as tab indexes.
TFrameAccDevCRUD::TFrameAccDevCRUD(QWidget* aOwner, const TDBObject* aAccDev, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, AccDevSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMAccDevCRUD(new TViewModelAccDevCRUD(this)) {
    setObjectName(QStringLiteral("TFrameAccDevCRUD"));
    FVMAccDevCRUD->SetObserver(this);
    SetEditorTasks(FVMAccDevCRUD->Tasks());
    BuildConfigurations();
    BuildValidations();
    BuildSchedules();
    // Connected before Start, so a device that arrives during Start already reaches the schedule
    // tab.
    connect(FVMAccDevCRUD, &TViewModelAccDevCRUD::AccDevChanged, this, &TFrameAccDevCRUD::ShowAccDev);
    // Only the first save of a new device ends the wizard; later saves leave the layout alone.
    connect(this, &TFrameRecordEditor::RecordSaved, this, [this](qint64, bool aWasNew) {
        if (aWasNew) LeaveWizard();
    });
    // A null aAccDev does not count as new here: the test needs an object whose id is 0.
    const bool isNew = aAccDev && DBObjectId(aAccDev) == 0;
    tcTabs->setTabVisible(tiConfigurations,
                          TViewModelAccDevCRUD::ConfigurationsVisible(isNew, TSysConnection::GetInstance().IsSupportLogin()));
    // Opens on "Configurações" when that tab may be seen, otherwise on "Validações", so that the
    // hidden tab is not the current one.
    tcTabs->setCurrentIndex(tcTabs->isTabVisible(tiConfigurations) ? tiConfigurations : tiValidations);
    Start(aAccDev);
}

TFrameAccDevCRUD::~TFrameAccDevCRUD() = default;

// Works in three passes: create the controls, place them in a grid of two columns, then bind them.
// The cell tables copy the pointers, so every control must exist before them.
void TFrameAccDevCRUD::BuildConfigurations() {
    tiConfiguracoes = AddTab(QStringLiteral("tiConfiguracoes"), QStringLiteral("Configurações"));
    // The page sits in a scroll area because its rows can be taller than the window;
    // setWidgetResizable lets it follow the width.
    auto* scroll = new QScrollArea(tiConfiguracoes);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    scroll->setWidget(page);
    tiConfiguracoes->layout()->addWidget(scroll);
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(24);
    edDeviceName = RecordPicker::Edit(QStringLiteral("edDeviceName"), 30, page);
    cbDeviceType = new QComboBox(page);
    cbDeviceType->setObjectName(QStringLiteral("cbDeviceType"));
    cbDeviceType->addItems(TViewModelAccDevCRUD::DeviceTypes());
    // QComboBox selects its first item as soon as items are added; -1 undoes this, so no type
    // looks chosen before a device is shown.
    cbDeviceType->setCurrentIndex(-1);
    cbDeviceType->setMinimumHeight(34);
    chkEnabled = AccDevCheck(page, QStringLiteral("chkEnabled"), QStringLiteral("Ativo"));
    edRemoteLocation = RecordPicker::Edit(QStringLiteral("edRemoteLocation"), 15, page);
    // MakePicker returns a pair, the button in the form and the list of its popup. The frame is
    // passed as the receiver, so the choice arrives in SearchObject. The type name given here is
    // the one compared there with EnumName.
    const auto protocol = RecordPicker::MakePicker(page, this, QStringLiteral("btnProtocol"), QStringLiteral("TDeviceProtocol"),
                                                   QStringLiteral("Description"), 100, true);
    btnProtocol = protocol.Button;
    lstProtocol = protocol.List;
    chkDisplay = AccDevCheck(page, QStringLiteral("chkDisplay"), QStringLiteral("Dispositivo com ecrã"));
    edRelayInput = AccDevNumber(page, "edRelayInput", 1, 4);
    edRelayOutput = AccDevNumber(page, "edRelayOutput", 1, 4);
    edRelayTimer = AccDevNumber(page, "edRelayTimer", 0, 255);
    const auto conv = RecordPicker::MakePicker(page, this, QStringLiteral("btnDataCardConv"), QStringLiteral("TDataCardConv"),
                                               QStringLiteral("Description"), 100, false);
    btnDataCardConv = conv.Button;
    lstDataCardConv = conv.List;
    edDataCardStart = AccDevNumber(page, "edDataCardStart", 0, 20);
    edDataCardCount = AccDevNumber(page, "edDataCardCount", 0, 20);
    edDataCardLength = AccDevNumber(page, "edDataCardLength", 0, 20);
    // Like the protocol picker, this one is made with true as its last argument, and these two are
    // the ones SearchObject closes on an empty choice.
    const auto club = RecordPicker::MakePicker(page, this, QStringLiteral("btnClub"), QStringLiteral("TClub"), QStringLiteral("Name"), 180, true);
    btnClub = club.Button;
    lstClub = club.List;
    const auto zone = RecordPicker::MakePicker(page, this, QStringLiteral("btnAccZone"), QStringLiteral("TAccZone"),
                                               QStringLiteral("Description"), 180, false);
    btnAccZone = zone.Button;
    lstAccZone = zone.List;
    edMsgBlock = RecordPicker::Edit(QStringLiteral("edMsgBlock"), 40, page);
    edMsgValidAccessId = RecordPicker::Edit(QStringLiteral("edMsgValidAccessId"), 40, page);
    edMsgValidAccessIdOut = RecordPicker::Edit(QStringLiteral("edMsgValidAccessIdOut"), 40, page);
    edRemoteLocationDummy = RecordPicker::Edit(QStringLiteral("edRemoteLocationDummy"), 15, page);

    // A caption with the control that belongs under it; the captions are UTF-8.
    struct TCell {
        const char* Caption;
        QWidget* Control;
    };
    const TCell left[] = {{"Designação", edDeviceName},       {"Tipo", cbDeviceType},
                          {"IP/Nº Inner", edRemoteLocation},  {"Protocolo", btnProtocol},
                          {"Relé de entrada", edRelayInput},  {"Relé de saída", edRelayOutput},
                          {"Tempo de atuação do relé", edRelayTimer}, {"IP do dispositivo", edRemoteLocationDummy}};
    const TCell right[] = {{"Tipo de conversão", btnDataCardConv},
                           {"Posição do 1º digito a ler", edDataCardStart},
                           {"Número de digitos a ler", edDataCardCount},
                           {"Fixar nº de digitos do cartão", edDataCardLength},
                           {"Clube", btnClub},
                           {"Zona", btnAccZone},
                           {"Mensagem de acesso não autorizado", edMsgBlock},
                           {"Mensagem de acesso válido", edMsgValidAccessId},
                           {"Mensagem de acesso válido (saída)", edMsgValidAccessIdOut}};
    // Each cell takes two rows, the caption and below it the control. The eight cells on the left
    // fill rows 0 to 15 and the two check boxes rows 16 and 17; the nine on the right fill rows 0
    // to 17.
    int r = 0;
    for (const TCell& c : left) {
        grid->addWidget(RecordPicker::Caption(QString::fromUtf8(c.Caption), page), r++, 0);
        grid->addWidget(c.Control, r++, 0);
    }
    grid->addWidget(chkEnabled, r++, 0);
    grid->addWidget(chkDisplay, r++, 0);
    int rr = 0;
    for (const TCell& c : right) {
        grid->addWidget(RecordPicker::Caption(QString::fromUtf8(c.Caption), page), rr++, 1);
        grid->addWidget(c.Control, rr++, 1);
    }
    // Both counters now point past their last row, here 18 and 18. The first free row takes the
    // spare height, which keeps the controls together at the top.
    grid->setRowStretch(qMax(r, rr), 1);

    // The names below are properties of the device wrapper and must match it letter for letter, as
    // they are plain strings that the compiler cannot check.
    TBindSource* bind = FVMAccDevCRUD->pbsAccDevDecor();
    bind->Bind(edDeviceName, "DeviceName");
    // Bound by its text, not by its index, so the stored value does not depend on the order of
    // DeviceTypes().
    bind->Bind(cbDeviceType, "DeviceType", TBindSource::TComboValue::Text);
    bind->Bind(chkEnabled, "Enabled");
    bind->Bind(edRemoteLocation, "RemoteLocation");
    bind->Bind(chkDisplay, "Display");
    bind->Bind(edRelayInput, "RelayInput");
    bind->Bind(edRelayOutput, "RelayOutput");
    bind->Bind(edRelayTimer, "RelayTimer");
    bind->Bind(edDataCardStart, "DataCardStart");
    bind->Bind(edDataCardCount, "DataCardCount");
    bind->Bind(edDataCardLength, "DataCardLength");
    bind->Bind(edMsgBlock, "MsgBlock");
    bind->Bind(edMsgValidAccessId, "MsgValidAccessId");
    bind->Bind(edMsgValidAccessIdOut, "MsgValidAccessIdOut");
    bind->Bind(edRemoteLocationDummy, "RemoteLocationDummy");
    // A picker button has no value of its own to edit: the binding just writes the description on
    // it, and the choice itself is stored by SearchObject.
    bind->BindCustom(btnProtocol->btnObjctId, "ProtocolDesc", RecordPicker::ButtonText(btnProtocol->btnObjctId));
    bind->BindCustom(btnDataCardConv->btnObjctId, "DataCardConvDesc", RecordPicker::ButtonText(btnDataCardConv->btnObjctId));
    bind->BindCustom(btnClub->btnObjctId, "ClubName", RecordPicker::ButtonText(btnClub->btnObjctId));
    bind->BindCustom(btnAccZone->btnObjctId, "AccZoneDescription", RecordPicker::ButtonText(btnAccZone->btnObjctId));

    // The inner lambda copies the two pointers, since the parameters of openEnum are gone by the
    // time of a click.
    auto openEnum = [this](TFrameSearchWithButtonAndPopup* aButton, TFrameSmallSearchForPopup* aList) {
        connect(aButton->btnObjctId, &QAbstractButton::clicked, this, [aButton, aList] {
            // StartSearch marks the button as searching, the state SearchObject asks for with
            // IsSearching; EndSearch ends it.
            aButton->StartSearch();
            aList->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
        });
    };
    openEnum(btnProtocol, lstProtocol);
    openEnum(btnDataCardConv, lstDataCardConv);
    // Club and zone are records rather than enum entries, so they use the shared opening of
    // RecordPicker instead of openEnum.
    RecordPicker::OpenOnClick(this, club);
    RecordPicker::OpenOnClick(this, zone);
}

// The check boxes are made from kAccDevFlags, so a new check needs a row in that table and a
// property of the same name on the wrapper, but no code here.
void TFrameAccDevCRUD::BuildValidations() {
    tiValidacoes = AddTab(QStringLiteral("tiValidacoes"), QStringLiteral("Validações"));
    // Relies on AddTab giving the page a QVBoxLayout: the cast is not checked, and addLayout and
    // addStretch need a box layout.
    auto* rows = static_cast<QVBoxLayout*>(tiValidacoes->layout());
    const auto valid = RecordPicker::MakePicker(tiValidacoes, this, QStringLiteral("btnValidAccess"), QStringLiteral("TValidAccess"),
                                                QStringLiteral("Description"), 100, false);
    btnValidAccess = valid.Button;
    lstValidAccess = valid.List;
    rows->addWidget(RecordPicker::Caption(QStringLiteral("Modo de validação"), tiValidacoes));
    rows->addWidget(btnValidAccess);
    TBindSource* bind = FVMAccDevCRUD->pbsAccDevDecor();
    bind->BindCustom(btnValidAccess->btnObjctId, "ValidAccessDesc", RecordPicker::ButtonText(btnValidAccess->btnObjctId));
    connect(btnValidAccess->btnObjctId, &QAbstractButton::clicked, this, [this] {
        btnValidAccess->StartSearch();
        lstValidAccess->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
    });
    auto* grid = new QGridLayout();
    int i = 0;
    for (const TAccDevFlag& f : kAccDevFlags) {
        QCheckBox* c = AccDevCheck(tiValidacoes, QStringLiteral("chk") + QLatin1String(f.Field), QString::fromUtf8(f.Caption));
        // Fills downwards, eight to a column: flag 7 lands in row 7 of column 0, flag 8 in row 0
        // of column 1, and the last one, 14, in row 6 of column 1.
        grid->addWidget(c, i % 8, i / 8);
        bind->Bind(c, f.Field);
        ++i;
    }
    rows->addLayout(grid);
    rows->addStretch(1);
}

void TFrameAccDevCRUD::BuildSchedules() {
    tiHorarios = AddTab(QStringLiteral("tiHorarios"), QStringLiteral("Horários Permitidos"));
    auto* rows = static_cast<QVBoxLayout*>(tiHorarios->layout());
    chkCheckSchedule = AccDevCheck(tiHorarios, QStringLiteral("chkCheckSchedule"), QStringLiteral("Verifica horário de funcionamento"));
    rows->addWidget(chkCheckSchedule);
    // The frame gets its own tab so that its weekly list can take the remaining height, hence the
    // stretch of 1 below.
    frmSchADev = new TFrameSchADev(tiHorarios, this, this);
    rows->addWidget(frmSchADev, 1);
    FVMAccDevCRUD->pbsAccDevDecor()->Bind(chkCheckSchedule, "CheckSchedule");
    // The windows are used only while the device checks them.
    connect(chkCheckSchedule, &QCheckBox::toggled, frmSchADev, &QWidget::setEnabled);
}

// Finds the box by its object name: "JustReader" looks for "chkJustReader". A name that is not in
// the table gives null.
QCheckBox* TFrameAccDevCRUD::FlagBox(const char* aField) const {
    return tiValidacoes->findChild<QCheckBox*>(QStringLiteral("chk") + QLatin1String(aField));
}

QWidget* TFrameAccDevCRUD::FirstEdit() const { return edDeviceName; }

TDBObject* TFrameAccDevCRUD::Record() const { return FVMAccDevCRUD->AccDev(); }

qint64 TFrameAccDevCRUD::AccDevId() const { return FVMAccDevCRUD->AccDevId(); }

// Runs at each change of the device and at each refresh. The schedule frame is not part of the
// binding and has to be handed the device here.
void TFrameAccDevCRUD::ShowAccDev() {
    frmSchADev->RefreshFrame(FVMAccDevCRUD->AccDev());
    const TAccDev* d = FVMAccDevCRUD->AccDev();
    // The toggled signal fires only when the tick changes. A device with CheckSchedule 0 shown in
    // a box that is already clear sends none, so the state is set directly; without a device the
    // frame is disabled.
    frmSchADev->setEnabled(d && d->CheckSchedule() != 0);
}

// The base refresh comes first, so the schedule tab is filled from the device the view model holds
// after it.
void TFrameAccDevCRUD::RefreshFrame() {
    TFrameRecordEditor::RefreshFrame();
    ShowAccDev();
}

void TFrameAccDevCRUD::NewOption() {
    // A device not yet saved (id 0) is kept with what was typed; a saved device, or none at all,
    // is replaced by a new one.
    if (AccDevId() != 0 || !FVMAccDevCRUD->AccDev()) FVMAccDevCRUD->NewAccDev();
    TFrameRecordEditor::NewOption();
    EnterWizard();
}

// Header and navigation strip swap places by height, 0 against 84, so both widgets stay in the
// layout and LeaveWizard can swap them back.
void TFrameAccDevCRUD::EnterWizard() {
    // With fewer than two tabs there are no steps to walk through.
    if (tcTabs->count() < 2) return;
    frmHeader->setFixedHeight(0);
    frmNavigation->setFixedHeight(84);
    // Cleared before InitFrame, so that entering the wizard a second time does not add to the
    // steps of the first.
    frmNavigation->ClearNavigationItem();
    frmNavigation->InitFrame(tcTabs, false);
    // Hiding the tab bar leaves the navigation strip as the way from step to step.
    tcTabs->tabBar()->hide();
    tcTabs->setCurrentIndex(tiConfigurations);
}

// Undoes EnterWizard, then settles the tabs for a device that is no longer new.
void TFrameAccDevCRUD::LeaveWizard() {
    frmHeader->setFixedHeight(84);
    frmNavigation->setFixedHeight(0);
    tcTabs->tabBar()->show();
    // A saved device shows "Configurações" to the support login only.
    const bool configurations = TViewModelAccDevCRUD::ConfigurationsVisible(false, TSysConnection::GetInstance().IsSupportLogin());
    tcTabs->setTabVisible(tiConfigurations, configurations);
    // Without "Configurações" the current tab moves to "Validações", the first one left.
    tcTabs->setCurrentIndex(configurations ? tiConfigurations : tiValidations);
}

void TFrameAccDevCRUD::NewRecord() { FVMAccDevCRUD->NewAccDev(); }

void TFrameAccDevCRUD::LoadRecord(qint64 aId) {
    // The answer can come after the frame was closed. The QPointer is then null and the callback
    // does nothing, where a plain this would point to a deleted frame.
    QPointer<TFrameAccDevCRUD> self(this);
    FVMAccDevCRUD->GetAccDev(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

bool TFrameAccDevCRUD::ValidateFrame(QString& aErrorInfo) { return FVMAccDevCRUD->ValidateRequiredColunms(aErrorInfo); }

// Success and failure come back through separate callbacks, both guarded by the QPointer as in
// LoadRecord. SaveFinished gets the outcome with its message, SaveFailed just a text.
void TFrameAccDevCRUD::SaveRecord() {
    QPointer<TFrameAccDevCRUD> self(this);
    FVMAccDevCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}

// One entry point for all five pickers. What was chosen tells which picker it belongs to: a club
// or a zone by its class, an enum entry by the name of its enum. Each branch stores the choice
// before it ends the search.
void TFrameAccDevCRUD::SearchObject(TSearchedObject& aObject) {
    // The cast gives null for a null Object too, so empty choices and enum entries fall through to
    // the tests below.
    if (const auto* club = dynamic_cast<const TClub*>(aObject.Object)) {
        FVMAccDevCRUD->SetClub(club);
        btnClub->EndSearch();
        return;
    }
    if (const auto* zone = dynamic_cast<const TAccZone*>(aObject.Object)) {
        FVMAccDevCRUD->SetAccZone(zone);
        btnAccZone->EndSearch();
        return;
    }
    // An empty choice does not say which list it came from, so the button that is still searching
    // decides. That is why IsSearching is read before EndSearch.
    if (aObject.IsEmpty()) {
        // The club list's empty row removes the club; the protocol list's sets none.
        if (btnClub->IsSearching()) FVMAccDevCRUD->ClearClub();
        for (TFrameSearchWithButtonAndPopup* b : {btnClub, btnProtocol})
            if (b->IsSearching()) b->EndSearch();
        return;
    }
    // Neither a known record nor an enum entry: nothing is stored.
    if (!aObject.Entry) return;
    // The names must equal those given to MakePicker; an entry of another enum changes nothing.
    const QString kind = aObject.Entry->EnumName();
    if (kind == QLatin1String("TDeviceProtocol")) {
        FVMAccDevCRUD->SetDeviceProtocol(aObject.Entry);
        btnProtocol->EndSearch();
    } else if (kind == QLatin1String("TDataCardConv")) {
        FVMAccDevCRUD->SetDataCardConvId(aObject.Entry);
        btnDataCardConv->EndSearch();
    } else if (kind == QLatin1String("TValidAccess")) {
        FVMAccDevCRUD->SetValidAccessId(aObject.Entry);
        btnValidAccess->EndSearch();
    }
}
