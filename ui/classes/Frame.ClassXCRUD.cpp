/*
 * Builds the editor for one modality, with its colour picker, its schedule-type search and a layer
 * that adds the modality to every plan or removes it from them. Text, intensity and the active
 * flag are bound both to their widgets and to the view model, whereas colour and schedule type are
 * only displayed by their bindings and change through UpdateColor and SearchObject. The colour on
 * screen is also kept in FShownColor, which SaveRecord writes into the record before sending it.
 * Build has to run before BuildLayers, which connects a button that Build creates, and Start
 * follows both.
 */
#include "Frame.ClassXCRUD.h"

#include "ClassCatalogue.Widgets.h"
#include "DB.Schema.h"
#include "Frame.Color.h"
#include "Frame.Header.h"
#include "Frame.Photo.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "SmallSearch.Load.h"
#include "Sys.BindSource.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.ClassXCRUD.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using ClassCatalogue::Caption;
using ClassCatalogue::TCatalogueLayer;

namespace {
TRecordEditorSetup ClassXSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TClassX");
    s.SearchType = TSearchType::Schedul;
    s.TabsName = QStringLiteral("tcClassX");
    s.NewTitle = QStringLiteral("Nova modalidade");
    // Refusals use the Info style here, while the class-group and schedule-type editors choose
    // Error.
    s.Refusal = TRecordEditorSetup::TRefusal::Info;
    return s;
}
}  // namespace

TFrameClassXCRUD::TFrameClassXCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, ClassXSetup(), aDestroyFrame, TPhotoKind::User, TPhotoShape::Circle),
      FVMClassXCRUD(new TViewModelClassXCRUD(this)) {
    setObjectName(QStringLiteral("TFrameClassXCRUD"));
    FVMClassXCRUD->SetObserver(this);
    SetEditorTasks(FVMClassXCRUD->Tasks());
    Build();
    BuildLayers();
    Start(aClass);
}

TFrameClassXCRUD::~TFrameClassXCRUD() = default;

TDBObject* TFrameClassXCRUD::Record() const { return FVMClassXCRUD->ClassX(); }

void TFrameClassXCRUD::Build() {
    QWidget* page = AddTab(QStringLiteral("tiClassX"), QStringLiteral("Detalhe"));
    auto* lay = static_cast<QVBoxLayout*>(page->layout());
    edDescription = ClassCatalogue::Edit(QStringLiteral("edDescription"), 30, page);
    edIntroduction = ClassCatalogue::Edit(QStringLiteral("edIntroduction"), 100, page);
    edIntroduction->setMaximumWidth(800);
    cmbIntensityId = new QComboBox(page);
    cmbIntensityId->setObjectName(QStringLiteral("cmbIntensityId"));
    cmbIntensityId->setMaximumWidth(260);
    // The id travels as the item's user data, which is what the binding below reads with
    // TComboValue::Data. The order and wording of the list can therefore change without altering
    // the stored value.
    for (const auto& item : TViewModelClassXCRUD::IntensityList()) cmbIntensityId->addItem(item.Description, item.Id);

    auto* colourRow = new QWidget(page);
    auto* colourLay = new QHBoxLayout(colourRow);
    colourLay->setContentsMargins(0, 8, 0, 8);
    clbDisplayColor = new QLabel(colourRow);
    clbDisplayColor->setObjectName(QStringLiteral("clbDisplayColor"));
    clbDisplayColor->setFixedSize(32, 32);
    // Without this a child label does not paint its own background, and the palette colour set by
    // ShowColor would not be seen.
    clbDisplayColor->setAutoFillBackground(true);
    clbDisplayColor->setFrameShape(QFrame::Box);
    // Gives FShownColor a valid light grey from the start, so ShownColor has a usable answer
    // before any record supplies a colour. The label must already exist, since ShowColor changes
    // its palette.
    ShowColor(QColor(0xD3, 0xD3, 0xD3));
    btnEditColor = new QPushButton(QStringLiteral("Editar"), colourRow);
    btnEditColor->setObjectName(QStringLiteral("btnEditColor"));
    colourLay->addWidget(clbDisplayColor);
    colourLay->addWidget(btnEditColor);
    colourLay->addWidget(Caption(QStringLiteral("Cor utilizada no horários"), colourRow));
    colourLay->addStretch(1);

    auto* rcClassTp = new QWidget(page);
    rcClassTp->setObjectName(QStringLiteral("rcClassTp"));
    auto* tpLay = new QVBoxLayout(rcClassTp);
    tpLay->setContentsMargins(0, 0, 0, 0);
    ffrmSmallSearchClassTpOS = new TFrameSmallSearchForPopup(rcClassTp, this, QStringLiteral("Description"), false, QString(), true);
    ffrmSmallSearchClassTpOS->setObjectName(QStringLiteral("ffrmSmallSearchClassTpOS"));
    ffrmSmallSearchClassTpOS->SetClassName(QStringLiteral("TClassTp"));
    ffrmSmallSearchClassTp = new TFrameSearchWithButtonAndPopup(rcClassTp, false, false, 100, false, false, false);
    ffrmSmallSearchClassTp->setObjectName(QStringLiteral("ffrmSmallSearchClassTp"));
    // The popup's search frame is attached before Init, so Init already finds it in place.
    ffrmSmallSearchClassTp->ffrmObjectSearch = ffrmSmallSearchClassTpOS;
    ffrmSmallSearchClassTp->Init();
    ffrmSmallSearchClassTp->setMinimumHeight(36);
    ffrmSmallSearchClassTp->setMaximumWidth(420);
    tpLay->addWidget(ffrmSmallSearchClassTp);
    // The current type id is read at each click rather than when the page is built, so the list is
    // refreshed with the type the record holds now, including one picked a moment ago.
    connect(ffrmSmallSearchClassTp->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchClassTp->StartSearch();
        const int current = FVMClassXCRUD->GetClassTpId();
        ffrmSmallSearchClassTpOS->RefreshFrame(TSmallSearchType::ByMethod, true, current, 0);
    });

    lblAssocPerProd = new QPushButton(QStringLiteral("Adicionar/Remover modalidade em todos os planos"), page);
    lblAssocPerProd->setObjectName(QStringLiteral("lblAssocPerProd"));
    lblAssocPerProd->setFlat(true);
    lblAssocPerProd->setCursor(Qt::PointingHandCursor);
    lblAssocPerProd->setStyleSheet(QStringLiteral("text-decoration: underline; text-align: left;"));
    // Read once while the page is built: a later change of the setting does not reach a frame that
    // is already open. When it is off the button is hidden as well as disabled, and
    // EditStateChanged relies on that hidden state.
    const bool allPlans = TSysVarSettingsVantor::GetInstance().ShowProdClaOptOnClassX();
    lblAssocPerProd->setVisible(allPlans);
    lblAssocPerProd->setEnabled(allPlans);
    chkEnabled = new QCheckBox(QStringLiteral("Ativa"), page);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));

    lay->addWidget(Caption(QStringLiteral("Nome"), page));
    lay->addWidget(edDescription);
    lay->addWidget(Caption(QStringLiteral("Descrição"), page));
    lay->addWidget(edIntroduction);
    lay->addWidget(Caption(QStringLiteral("Intensidade"), page));
    lay->addWidget(cmbIntensityId);
    lay->addWidget(colourRow);
    lay->addWidget(Caption(QStringLiteral("Tipo de horário"), page));
    lay->addWidget(rcClassTp);
    lay->addWidget(lblAssocPerProd, 0, Qt::AlignLeft);
    lay->addWidget(chkEnabled);
    lay->addStretch(1);

    TBindSource* bind = FVMClassXCRUD->pbsClassXDecor();
    bind->Bind(edDescription, "Description");
    bind->Bind(edIntroduction, "Introduction");
    bind->Bind(cmbIntensityId, "IntensityId", TBindSource::TComboValue::Data);
    // The last member of the custom binding is left empty because a label has no input to read
    // back. The binding only paints the colour; a new choice enters through UpdateColor.
    bind->BindCustom(clbDisplayColor, "DisplayColor",
                     TBindSource::TCustomBinding{QMetaType::fromType<QColor>(),
                                                 [this](const QVariant& v) { ShowColor(v.value<QColor>()); }, {}});
    // Also display only: the button shows the type's description, while the type itself is set by
    // SearchObject.
    bind->BindCustom(ffrmSmallSearchClassTp, "ClassTpDesc",
                     TBindSource::TCustomBinding{QMetaType::fromType<QString>(),
                                                 [this](const QVariant& v) { ffrmSmallSearchClassTp->btnObjctId->setText(v.toString()); },
                                                 {}});
    bind->Bind(chkEnabled, "EnabledChecked");
    connect(btnEditColor, &QPushButton::clicked, this, &TFrameClassXCRUD::btnEditColorClick);
}

void TFrameClassXCRUD::BuildLayers() {
    pppColor = new TCatalogueLayer(this, QStringLiteral("pppColor"), QSize(420, 420));
    auto* colourLay = new QVBoxLayout(pppColor->Box);
    colourLay->setContentsMargins(0, 0, 0, 0);
    frmColor = new TFrameColor(pppColor->Box, this);
    frmColor->setObjectName(QStringLiteral("frmColor"));
    colourLay->addWidget(frmColor);

    gplAssocPerProd = new TCatalogueLayer(this, QStringLiteral("gplAssocPerProd"), QSize(560, 300));
    auto* box = new QVBoxLayout(gplAssocPerProd->Box);
    box->setContentsMargins(0, 0, 0, 12);
    auto* titleBar = new QWidget(gplAssocPerProd->Box);
    // Needed for the Window colour set below to be painted, as a plain child widget leaves its
    // background to the parent.
    titleBar->setAutoFillBackground(true);
    QPalette pal = titleBar->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("MenuIconColor", QColor(0x2C, 0x3E, 0x50)));
    titleBar->setPalette(pal);
    auto* titleLay = new QHBoxLayout(titleBar);
    auto* title = new QLabel(QStringLiteral("Confirmação"), titleBar);
    const QColor titleColour = TAppStyle::SettingColor("MenuSideColor", QColor(0xFF, 0xFF, 0xFF));
    TAppStyle::SetTextColor(title, titleColour);
    btnCloseAssocPerProd = new QPushButton(QStringLiteral("✕"), titleBar);
    btnCloseAssocPerProd->setObjectName(QStringLiteral("btnCloseAssocPerProd"));
    btnCloseAssocPerProd->setFlat(true);
    titleLay->addWidget(title, 1);
    titleLay->addWidget(btnCloseAssocPerProd);
    htmlMessageInfo = new QLabel(AssocMessage, gplAssocPerProd->Box);
    htmlMessageInfo->setObjectName(QStringLiteral("htmlMessageInfo"));
    htmlMessageInfo->setTextFormat(Qt::RichText);
    htmlMessageInfo->setWordWrap(true);
    htmlMessageInfo->setContentsMargins(16, 12, 16, 12);
    auto* buttons = new QHBoxLayout;
    btnRemoveFromPerProd = new QPushButton(QStringLiteral("Remover modalidade"), gplAssocPerProd->Box);
    btnRemoveFromPerProd->setObjectName(QStringLiteral("btnRemoveFromPerProd"));
    btnRemoveFromPerProd->setProperty("role", QStringLiteral("remove"));
    btnAddToPerProd = new QPushButton(QStringLiteral("Adicionar modalidade"), gplAssocPerProd->Box);
    btnAddToPerProd->setObjectName(QStringLiteral("btnAddToPerProd"));
    btnAddToPerProd->setDefault(true);
    for (QPushButton* b : {btnRemoveFromPerProd, btnAddToPerProd}) b->setMinimumSize(180, 40);
    buttons->addStretch(1);
    buttons->addWidget(btnRemoveFromPerProd);
    buttons->addWidget(btnAddToPerProd);
    buttons->addStretch(1);
    box->addWidget(titleBar);
    box->addWidget(htmlMessageInfo, 1);
    box->addLayout(buttons);

    connect(lblAssocPerProd, &QPushButton::clicked, this, [this] { gplAssocPerProd->ShowLayer(); });
    connect(btnCloseAssocPerProd, &QPushButton::clicked, this, [this] { gplAssocPerProd->HideLayer(); });
    // Both buttons share one method, and the flag alone decides the direction: true adds the
    // modality, false removes it.
    connect(btnAddToPerProd, &QPushButton::clicked, this, [this] { ChangeAllPlans(true); });
    connect(btnRemoveFromPerProd, &QPushButton::clicked, this, [this] { ChangeAllPlans(false); });
}

QWidget* TFrameClassXCRUD::FirstEdit() const { return edDescription; }

void TFrameClassXCRUD::NewRecord() { FVMClassXCRUD->NewClassX(); }

void TFrameClassXCRUD::LoadRecord(qint64 aId) {
    FVMClassXCRUD->GetClassX(aId, [this](bool aOk, const QString& aText) { LoadFinished(aOk, aText); });
}

// The refusal text is set whatever the outcome, so only the return value tells whether the save
// may go on.
bool TFrameClassXCRUD::CanSave(QString& aRefusal) {
    aRefusal = NoPermission;
    return TSysVarPermissions::HasRolesUIPermission(EditPermission);
}

// The colour has to reach the decorator before SaveUpdateAndReload is called, or the save would go
// out without it. With no decorator the colour step is skipped, yet the save call is still made.
void TFrameClassXCRUD::SaveRecord() {
    // The colour shown is what is stored: a modality without one keeps the
    // avatar colour it was drawn with.
    if (TClassXDecor* decor = FVMClassXCRUD->ClassXDecor()) decor->SetDisplayColor(ShownColor());
    FVMClassXCRUD->SaveUpdateAndReload([this](bool aOk, const QString& aMessage) { SaveFinished(aOk, aMessage); },
                                       [this](const QString& aText) { SaveFailed(aText); });
}

// Keeps the all-plans button off while there are unsaved edits. isHidden is used because it
// reports only an explicit hide, whereas isVisible would also be false while a parent is not yet
// shown. Example: with the setting on and no edits the button is enabled; after one edit it is
// disabled; with the setting off it stays disabled either way. The pointer test skips calls made
// while there is no button.
void TFrameClassXCRUD::EditStateChanged() {
    if (lblAssocPerProd) lblAssocPerProd->setEnabled(!HasUserChanges() && !lblAssocPerProd->isHidden());
}

QColor TFrameClassXCRUD::ShownColor() const { return FShownColor; }

// Sets the field and the label together; changing only the palette would show one colour and save
// another.
void TFrameClassXCRUD::ShowColor(const QColor& aColor) {
    FShownColor = aColor;
    QPalette pal = clbDisplayColor->palette();
    pal.setColor(QPalette::Window, aColor);
    clbDisplayColor->setPalette(pal);
}

// Works as a toggle: a second click closes the picker without touching the colour. On opening, the
// picker is given the shown colour first, so it starts from the current value.
void TFrameClassXCRUD::btnEditColorClick() {
    if (pppColor->isVisible()) {
        pppColor->HideLayer();
        return;
    }
    frmColor->SetColorValue(ShownColor());
    pppColor->ShowLayer();
}

// The layers' own visibility is the only record of their state. Since isVisible also depends on
// the parents, both answers are false while the frame itself is not on screen.
bool TFrameClassXCRUD::IsColorPickerOpen() const { return pppColor->isVisible(); }
bool TFrameClassXCRUD::IsAssocLayerShown() const { return gplAssocPerProd->isVisible(); }

// Text that cannot be read as a colour leaves the swatch and FShownColor as they were. fromRgba
// keeps the alpha byte, which the plain QColor(QRgb) constructor would ignore.
void TFrameClassXCRUD::UpdateColor(const QString& aColor) {
    if (const std::optional<QRgb> rgb = TColorText::TextToColor(aColor)) ShowColor(QColor::fromRgba(*rgb));
    FVMClassXCRUD->SetDisplayColorText(aColor);
    // The same colour chosen again is a change all the same.
    Update(TStateObj::Modified);
    pppColor->HideLayer();
}

void TFrameClassXCRUD::CloseColor() { pppColor->HideLayer(); }

// Handles the result of the schedule-type search. A real type is set, while the entry with
// NoClassTpId and an empty result both clear it. An object of another class that is not empty
// changes nothing, but the search is still ended in that case. The cast of a null Object gives
// null, so it falls through to the IsEmpty test.
void TFrameClassXCRUD::SearchObject(TSearchedObject& aObject) {
    if (auto* tp = dynamic_cast<TClassTp*>(aObject.Object)) {
        FVMClassXCRUD->SetClassTp(tp->Id() == TViewModelClassXCRUD::NoClassTpId ? nullptr : tp);
    } else if (aObject.IsEmpty()) {
        FVMClassXCRUD->SetClassTp(nullptr);
    }
    if (ffrmSmallSearchClassTp->IsSearching()) ffrmSmallSearchClassTp->EndSearch();
}

void TFrameClassXCRUD::ChangeAllPlans(bool aAdd) {
    // Hidden before the checks, so the layer closes on every path, including the refusals below.
    gplAssocPerProd->HideLayer();
    if (!TSysVarPermissions::HasRolesUIPermission(EditPermission)) {
        ShowBaseInfoMessage(NoPermission);
        return;
    }
    // Ends without a message when there is no record, when its id is 0, or when a task is running
    // on the save channel, so this change does not start alongside a save.
    if (!Record() || RecordId() == 0 || EditorTasks()->IsRunning(SaveChannel)) return;
    // The form is blocked until the reply arrives. Both callbacks must enable it again; a path
    // that forgot to would leave the editor locked.
    rcBackground->setEnabled(false);
    FVMClassXCRUD->ChangeAllProdCla(
        aAdd,
        [this, aAdd](bool aOk, const QString& aMessage) {
            rcBackground->setEnabled(true);
            // A failure text that is empty or only blanks is replaced by SaveError, so the user is
            // not shown an empty message.
            if (aOk)
                ShowBaseInfoMessage(aAdd ? QStringLiteral("Modalidade associada com sucesso.")
                                         : QStringLiteral("Modalidade desassociada com sucesso."));
            else ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? SaveError : aMessage);
        },
        [this](const QString& aText) {
            rcBackground->setEnabled(true);
            ShowBaseErrorMessage(aText);
        });
}
