/*
 * Shows one exercise for editing on three tabs: details, photos with execution notes, and the
 * clubs where it is not offered. Input goes straight to the view model's setters, and the view
 * model's signals bring the record back through ShowWkt and ShowClubs, with FShowing keeping that
 * redraw from counting as input. Tags are the exception: they stay in their frame until validation
 * or saving collects them. The base editor runs the load and save sequence and calls the overrides
 * here. A new record is filled in as a wizard, with the tabs as its steps, until its first save.
 */
#include "Frame.Wkt.CRUD.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.Header.h"
#include "Frame.MyDialog.h"
#include "Frame.Navigation.h"
#include "Frame.Photo.h"
#include "Frame.PhotoPreview.h"
#include "Frame.RecordPicker.h"
#include "Frame.SearchParts.h"
#include "Frame.TagNames.h"
#include "Screen.Open.h"
#include "Screen.Unbuilt.h"
#include "iPhotoArchive.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Wkt.CRUD.h"
#include "WktClubDecor.h"
#include "Ui.NumberBox.h"

#include <QComboBox>
#include <QFrame>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// A free function, because its result is an argument to the base constructor, which runs before
// any member of TFrameWktCRUD exists.
TRecordEditorSetup WktSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TWkt");
    s.SearchType = TSearchType::Wkt;
    s.TabsName = QStringLiteral("tcWkt");
    s.NewTitle = QStringLiteral("Novo exercício");
    s.Refusal = TRecordEditorSetup::TRefusal::Info;
    return s;
}

// Adds one entry for each ordinal from 0 up to and including aLast, with the ordinal as item data:
// a last value of 2 gives three entries holding 0, 1 and 2. The enum therefore has to start at 0
// without gaps, and a value added after the one passed as aLast is not listed until the call names
// it.
template <typename E>
void WktCrudFillCombo(QComboBox* aCombo, E aLast) {
    for (int i = 0; i <= int(aLast); ++i) aCombo->addItem(TEnumTranslator::Translate(E(i)), i);
}

// Selects by stored ordinal, not by position. findData gives -1 for a value that is not in the
// list, and index -1 leaves the combo with nothing selected, so ShowWkt passes -1 to clear it.
void WktCrudPick(QComboBox* aCombo, qint64 aValue) {
    QSignalBlocker block(aCombo);
    aCombo->setCurrentIndex(aCombo->findData(int(aValue)));
}

// A record of the editor's class with id 0 is new; a row of the list stands
// for its exercise.
const TDBObject* WktCrudGiven(const TDBObject* aGiven, TWkt& aBlank) {
    // Only the id is taken from the row, so the other fields must come from a load. The result
    // then points into the caller's aBlank, which has to outlive its use. Any other object, or
    // null, is returned as it came.
    if (const auto* row = dynamic_cast<const TWktView*>(aGiven)) {
        aBlank.SetId(row->Id());
        return &aBlank;
    }
    return aGiven;
}

}  // namespace

// Builds the tabs first, then the connections, then the permission state, and starts the record
// last, since starting it can already call overrides that touch these widgets.
TFrameWktCRUD::TFrameWktCRUD(QWidget* aOwner, const TDBObject* aWkt, iDestroyFrame* aDestroyFrame,
                             std::function<void(const QString&)> aFrameSetTitle, iScreenOpener* aOpener)
    : TFrameRecordEditor(aOwner, WktSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMWktCRUD(new TViewModelWktCRUD(this, this)),
      FOpener(aOpener),
      FFrameSetTitle(std::move(aFrameSetTitle)) {
    setObjectName(QStringLiteral("TFrameWktCRUD"));
    SetEditorTasks(FVMWktCRUD->Tasks());

    // --- Detalhe
    QWidget* detail = AddTab(QStringLiteral("tiDetail"), QStringLiteral("Detalhe"));
    lytDetail = new QWidget(detail);
    lytDetail->setObjectName(QStringLiteral("lytDetail"));
    auto* g = new QGridLayout(lytDetail);
    g->setVerticalSpacing(4);
    g->setHorizontalSpacing(16);
    edtDescription = RecordPicker::Edit(QStringLiteral("edtDescription"), 50, lytDetail);
    edtDescription->setPlaceholderText(QStringLiteral("Nome do exercício"));
    edtShortDesc = RecordPicker::Edit(QStringLiteral("edtShortDesc"), 30, lytDetail);
    edtShortDesc->setPlaceholderText(QStringLiteral("Ex: Maquina 1"));
    cbWktType = new QComboBox(lytDetail);
    cbWktType->setObjectName(QStringLiteral("cbWktType"));
    WktCrudFillCombo(cbWktType, TWorkoutType::wtTherapeuticTraining);
    cbMuscGrp = new QComboBox(lytDetail);
    cbMuscGrp->setObjectName(QStringLiteral("cbMuscGrp"));
    WktCrudFillCombo(cbMuscGrp, TMuscleGroup::mgCompounds);
    cbWorkoutBasedOn = new QComboBox(lytDetail);
    cbWorkoutBasedOn->setObjectName(QStringLiteral("cbWorkoutBasedOn"));
    WktCrudFillCombo(cbWorkoutBasedOn, TWorkoutBasedOn::wboRepetition);
    // A stored pause above MaxRest is shown as MaxRest, because the box clamps what setValue gives
    // it. FShowing keeps that clamped value from being written to the record.
    sbRest = new TIntegerBox(lytDetail);
    sbRest->setObjectName(QStringLiteral("sbRest"));
    sbRest->setRange(0, TViewModelWktCRUD::MaxRest);
    ffrmTagNames = new TFrameTagNames(lytDetail, this, this, QStringLiteral("TTagWkt"), false);
    ffrmTagNames->setObjectName(QStringLiteral("ffrmTagNames"));
    // r moves on only in the call that ends a row, so both columns share it: captions in row 0,
    // edits in row 1, and so on to the tags in row 7. r is then 8, and that empty row takes the
    // spare height, which keeps the fields at the top.
    int r = 0;
    g->addWidget(RecordPicker::Caption(QStringLiteral("Nome do exercício"), lytDetail), r, 0);
    g->addWidget(RecordPicker::Caption(QStringLiteral("Breve descrição"), lytDetail), r++, 1);
    g->addWidget(edtDescription, r, 0);
    g->addWidget(edtShortDesc, r++, 1);
    g->addWidget(RecordPicker::Caption(QStringLiteral("Tipo de treino"), lytDetail), r, 0);
    g->addWidget(RecordPicker::Caption(QStringLiteral("Grupo muscular"), lytDetail), r++, 1);
    g->addWidget(cbWktType, r, 0);
    g->addWidget(cbMuscGrp, r++, 1);
    g->addWidget(RecordPicker::Caption(QStringLiteral("Exercício baseado em"), lytDetail), r, 0);
    g->addWidget(RecordPicker::Caption(QStringLiteral("Pausa após exercício (seg.)"), lytDetail), r++, 1);
    g->addWidget(cbWorkoutBasedOn, r, 0);
    g->addWidget(sbRest, r++, 1);
    g->addWidget(RecordPicker::Caption(QStringLiteral("Músculos envolvidos"), lytDetail), r++, 0, 1, 2);
    g->addWidget(ffrmTagNames, r++, 0, 1, 2);
    g->setRowStretch(r, 1);
    // The cast is unchecked and relies on AddTab giving its page a QVBoxLayout; the other two tabs
    // do the same.
    static_cast<QVBoxLayout*>(detail->layout())->addWidget(lytDetail, 1);

    // --- Fotos e Execução
    QWidget* photos = AddTab(QStringLiteral("tiPhotos"), QStringLiteral("Fotos e Execução"));
    lytPhotos = new QWidget(photos);
    lytPhotos->setObjectName(QStringLiteral("lytPhotos"));
    auto* ph = new QHBoxLayout(lytPhotos);
    auto* left = new QVBoxLayout;
    mmComments = new QTextEdit(lytPhotos);
    mmComments->setObjectName(QStringLiteral("mmComments"));
    mmComments->setPlaceholderText(QStringLiteral("Insira informação sobre como executar o exercício"));
    edtLinkVideo = RecordPicker::Edit(QStringLiteral("edtLinkVideo"), 150, lytPhotos);
    btnPlay = new QPushButton(QStringLiteral("▶"), lytPhotos);
    btnPlay->setObjectName(QStringLiteral("btnPlay"));
    btnPlay->setFixedWidth(56);
    left->addWidget(RecordPicker::Caption(QStringLiteral("Execução do exercício"), lytPhotos));
    left->addWidget(mmComments, 1);
    left->addWidget(RecordPicker::Caption(QStringLiteral("Link para vídeo youtube"), lytPhotos));
    auto* link = new QHBoxLayout;
    link->addWidget(edtLinkVideo, 1);
    link->addWidget(btnPlay);
    left->addLayout(link);
    ph->addLayout(left, 3);
    auto* right = new QVBoxLayout;
    right->addWidget(RecordPicker::Caption(QStringLiteral("Fotos do exercício"), lytPhotos));
    // The preview reports back through three callbacks: picture bytes to add, a photo removed, and
    // a request for the archive. Added pictures take the same path, AddPhoto, whether they come
    // from here or from the archive.
    frmPhotoPreview = new TFramePhotoPreview(
        lytPhotos, [this](const QByteArray& aPicture) { AddPhoto(aPicture); }, [this] { FVMWktCRUD->PhotoRemoved(); },
        [this] { AddPhotoFromArchive(); }, true, false);
    frmPhotoPreview->setObjectName(QStringLiteral("frmPhotoPreview"));
    right->addWidget(frmPhotoPreview, 1);
    ph->addLayout(right, 2);
    static_cast<QVBoxLayout*>(photos->layout())->addWidget(lytPhotos, 1);

    // --- Disponibilidade
    QWidget* clubs = AddTab(QStringLiteral("tiClubs"), QStringLiteral("Disponibilidade"));
    auto* cv = static_cast<QVBoxLayout*>(clubs->layout());
    cv->addWidget(RecordPicker::Caption(QStringLiteral("Este exercício não está disponível nos seguintes clubes"), clubs));
    lvClubs = new QListWidget(clubs);
    lvClubs->setObjectName(QStringLiteral("lvClubs"));
    cv->addWidget(lvClubs, 1);
    btnAddClub = new QPushButton(QStringLiteral("Excluir clube"), clubs);
    btnAddClub->setObjectName(QStringLiteral("btnAddClub"));
    cv->addWidget(btnAddClub, 0, Qt::AlignLeft);
    lytClubPanel = new QFrame(clubs);
    lytClubPanel->setObjectName(QStringLiteral("lytClubPanel"));
    static_cast<QFrame*>(lytClubPanel)->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QVBoxLayout(lytClubPanel);
    auto* panelHead = new QHBoxLayout;
    panelHead->addWidget(RecordPicker::Caption(QStringLiteral("Escolha o clube"), lytClubPanel), 1);
    auto* cancel = new QPushButton(QStringLiteral("✕"), lytClubPanel);
    cancel->setObjectName(QStringLiteral("btnCancelClub"));
    panelHead->addWidget(cancel);
    panel->addLayout(panelHead);
    panel->addWidget(new QLabel(ClubPanelQuestion, lytClubPanel));
    ffrmClub = new TClubPicker(lytClubPanel, this);
    ffrmClub->setObjectName(QStringLiteral("ffrmClub"));
    panel->addWidget(ffrmClub);
    btnConfirmClub = new QPushButton(QStringLiteral("Confirmar"), lytClubPanel);
    btnConfirmClub->setObjectName(QStringLiteral("btnConfirmClub"));
    panel->addWidget(btnConfirmClub, 0, Qt::AlignRight);
    cv->addWidget(lytClubPanel);
    // Starts hidden; btnAddClub toggles it, and confirming or cancelling hides it again.
    lytClubPanel->hide();

    // --- Wiring
    connect(edtDescription, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!FShowing) FVMWktCRUD->SetDescription(t);
    });
    connect(edtShortDesc, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!FShowing) FVMWktCRUD->SetShortDesc(t);
    });
    connect(edtLinkVideo, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!FShowing) FVMWktCRUD->SetLinkVideo(t);
    });
    // Unlike textEdited, textChanged and the spin box's valueChanged also fire when code sets the
    // value. Without the FShowing test, showing an exercise would write its own values back
    // through the setters as if the user had typed them.
    connect(mmComments, &QTextEdit::textChanged, this, [this] {
        if (!FShowing) FVMWktCRUD->SetComments(mmComments->toPlainText());
    });
    connect(sbRest, &QSpinBox::valueChanged, this, [this](int v) {
        if (!FShowing) FVMWktCRUD->SetRestBetweenSet(v);
    });
    // activated fires only on a user's choice, so no FShowing test is needed. The inner lambda
    // copies aCombo and aSet, because it outlives this call. The TEnumForBinding is a local, so
    // its pointer is good only while the setter runs.
    auto pick = [this](QComboBox* aCombo, void (TViewModelWktCRUD::*aSet)(const TEnumForBinding*)) {
        connect(aCombo, &QComboBox::activated, this, [this, aCombo, aSet](int aIndex) {
            const TEnumForBinding e(aCombo->itemData(aIndex).toInt(), aCombo->itemText(aIndex));
            (FVMWktCRUD->*aSet)(&e);
        });
    };
    pick(cbWktType, &TViewModelWktCRUD::SetWorkoutType);
    pick(cbMuscGrp, &TViewModelWktCRUD::SetMuscleGroup);
    pick(cbWorkoutBasedOn, &TViewModelWktCRUD::SetWorkoutBasedOn);
    connect(btnPlay, &QPushButton::clicked, this, &TFrameWktCRUD::PlayClick);
    connect(btnAddClub, &QPushButton::clicked, this, &TFrameWktCRUD::AddClubClick);
    connect(cancel, &QPushButton::clicked, lytClubPanel, &QWidget::hide);
    connect(btnConfirmClub, &QPushButton::clicked, this, &TFrameWktCRUD::ConfirmClubClick);
    // The same request opens and closes the search. It opens with the id of the club now chosen
    // and the current company's id.
    ffrmClub->OpenRequested = [this] {
        if (ffrmClub->IsSearchOpen()) {
            ffrmClub->CloseSearch();
            return;
        }
        ffrmClub->OpenSearch(FVMWktCRUD->Club().Id(), TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    // If the picked object is not a club, the choice stays as it was. The text is taken from the
    // view model in both cases, so the box shows the club that ConfirmClubClick would add.
    ffrmClub->Picked = [this](TDBObject* aClub) {
        if (auto* club = dynamic_cast<TClub*>(aClub)) FVMWktCRUD->SetClub(club->Id(), club->Name());
        ffrmClub->SetText(FVMWktCRUD->Club().Description());
    };
    // Connected before Start, so that the signals of the first record already reach the fields.
    connect(FVMWktCRUD, &TViewModelWktCRUD::WktChanged, this, &TFrameWktCRUD::ShowWkt);
    connect(FVMWktCRUD, &TViewModelWktCRUD::ClubsChanged, this, &TFrameWktCRUD::ShowClubs);

    // Without the permission the exercise is shown, not changed.
    const bool canEdit = TViewModelWktCRUD::CanEdit();
    lytDetail->setEnabled(canEdit);
    lytPhotos->setEnabled(canEdit);

    // Only the first save of a new exercise ends the wizard; saving an existing one leaves the
    // layout and the current tab alone.
    connect(this, &TFrameRecordEditor::RecordSaved, this, [this](qint64, bool aWasNew) {
        if (aWasNew) LeaveWizard();
    });
    // Declared here so that it lives through the Start call, as WktCrudGiven may return its
    // address.
    TWkt blank;
    Start(WktCrudGiven(aWkt, blank));
}

// A fresh record has id 0, so when Start calls this the test fails and the record just made is
// kept. With a stored exercise on screen, say id 42, or with no record at all, a new one is made
// first.
void TFrameWktCRUD::NewOption() {
    // Start gives a new record before it calls this; the option itself starts another.
    if (WktId() != 0 || !FVMWktCRUD->Wkt()) FVMWktCRUD->NewWkt();
    TFrameRecordEditor::NewOption();
    EnterWizard();
}

// Swaps the header for a navigation bar of the same height, 84, and hides the tab bar, so the
// steps are walked through the navigation. With fewer than two tabs there is nothing to walk and
// the normal layout stays. The bar is cleared before InitFrame because the wizard can be entered
// again on the same bar.
void TFrameWktCRUD::EnterWizard() {
    if (tcTabs->count() < 2) return;
    frmHeader->setFixedHeight(0);
    frmNavigation->setFixedHeight(84);
    frmNavigation->ClearNavigationItem();
    frmNavigation->InitFrame(tcTabs, false);
    tcTabs->tabBar()->hide();
    tcTabs->setCurrentIndex(0);
}

// Undoes EnterWizard's heights and tab bar, and returns to the first tab. The navigation's items
// are left in place; the next EnterWizard clears them.
void TFrameWktCRUD::LeaveWizard() {
    frmHeader->setFixedHeight(84);
    frmNavigation->setFixedHeight(0);
    tcTabs->tabBar()->show();
    tcTabs->setCurrentIndex(0);
}

TFrameWktCRUD::~TFrameWktCRUD() = default;

TDBObject* TFrameWktCRUD::Record() const { return FVMWktCRUD->Wkt(); }

qint64 TFrameWktCRUD::WktId() const { return FVMWktCRUD ? FVMWktCRUD->WktId() : 0; }

QWidget* TFrameWktCRUD::FirstEdit() const { return edtDescription; }

// The tags are filled here and not in ShowWkt, so a WktChanged signal alone does not overwrite
// tags picked but not yet collected.
void TFrameWktCRUD::RefreshFrame() {
    TFrameRecordEditor::RefreshFrame();
    const TWkt* w = FVMWktCRUD->Wkt();
    if (!w) return;
    if (FFrameSetTitle) FFrameSetTitle(QStringLiteral("Exercício ") + w->Description());
    ffrmTagNames->Refresh(w->TagNames().ValueOrDefault(), false, TViewModelWktCRUD::CanEdit());
}

// Fills the fields from the record, or empties them when there is none. FShowing must be true for
// the whole fill and false again afterwards, or later typing would be ignored.
void TFrameWktCRUD::ShowWkt() {
    const TWkt* w = FVMWktCRUD->Wkt();
    FShowing = true;
    edtDescription->setText(w ? w->Description() : QString());
    edtShortDesc->setText(w ? w->ShortDesc().ValueOrDefault() : QString());
    WktCrudPick(cbWktType, w ? w->WktTypeId() : -1);
    WktCrudPick(cbMuscGrp, w ? w->MuscGrpId() : -1);
    WktCrudPick(cbWorkoutBasedOn, w ? w->WorkoutBasedOnId() : -1);
    sbRest->setValue(w ? int(w->RestBetweenSet()) : 0);
    const QString comments = w ? w->Comments() : QString();
    // setPlainText resets the cursor and the undo history, so text that is already the same is
    // left untouched.
    if (mmComments->toPlainText() != comments) mmComments->setPlainText(comments);
    edtLinkVideo->setText(w ? w->LinkVideo().ValueOrDefault() : QString());
    ffrmClub->SetText(FVMWktCRUD->Club().Description());
    FShowing = false;
    frmPhotoPreview->Refresh(w ? &const_cast<TWkt*>(w)->WktPhotList() : nullptr);
    ShowClubs();
}

// Rebuilds the whole list, so each row's number matches its place in WktClubDecorList. The remove
// button holds that number by value: after row 1 of three goes, the former row 2 is rebuilt as row
// 1.
void TFrameWktCRUD::ShowClubs() {
    lvClubs->clear();
    int i = 0;
    for (const TWktClubDecor* d : FVMWktCRUD->WktClubDecorList()) {
        auto* item = new QListWidgetItem(lvClubs);
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("itemClub%1").arg(i));
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(6, 2, 6, 2);
        auto* name = new QLabel(d->ClubName(), w);
        name->setObjectName(QStringLiteral("lblClubName"));
        h->addWidget(name, 1);
        auto* remove = new QPushButton(QStringLiteral("✕"), w);
        remove->setObjectName(QStringLiteral("btnRemove"));
        remove->setProperty("role", QStringLiteral("remove"));
        h->addWidget(remove);
        connect(remove, &QPushButton::clicked, this, [this, i] { RemoveClubClick(i); });
        // A list item does not take its size from the widget set on it, so without this hint the
        // row could cut off the button. setItemWidget then hands the widget to the list, and clear
        // deletes it with its item.
        item->setSizeHint(w->sizeHint());
        lvClubs->setItemWidget(item, w);
        ++i;
    }
}

void TFrameWktCRUD::NewRecord() { FVMWktCRUD->NewWkt(); }

// The answer may come after the editor is closed. The QPointer turns null when the editor is
// destroyed, so a late answer is dropped instead of reaching a deleted object.
void TFrameWktCRUD::LoadRecord(qint64 aId) {
    QPointer<TFrameWktCRUD> self(this);
    FVMWktCRUD->LoadWkt(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

// The tag frame does not report its changes to the view model, so the tags are fetched before the
// check; otherwise it would judge the old ones.
bool TFrameWktCRUD::ValidateFrame(QString& aErrorInfo) {
    FVMWktCRUD->SetTagNames(ffrmTagNames->GetTagNames());
    return FVMWktCRUD->ValidateRequiredColunms(aErrorInfo);
}

void TFrameWktCRUD::SaveRecord() {
    // Fetched again, so that the save holds the current tags without depending on an earlier
    // ValidateFrame.
    FVMWktCRUD->SetTagNames(ffrmTagNames->GetTagNames());
    QPointer<TFrameWktCRUD> self(this);
    FVMWktCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}

// Plays the link as it stands in the field, saved or not. Text that VideoUrl turns into an empty
// address does nothing. OpenUrl, when set, takes the place of the desktop's browser.
void TFrameWktCRUD::PlayClick() {
    const QUrl url = TViewModelWktCRUD::VideoUrl(edtLinkVideo->text());
    if (url.isEmpty()) return;
    FLastOpened = url.toString();
    if (OpenUrl) OpenUrl(url);
    else QDesktopServices::openUrl(url);
}

void TFrameWktCRUD::AddPhoto(const QByteArray& aPicture) {
    // A negative result means no photo was added, so the preview stays as it is.
    if (FVMWktCRUD->AddNewPhoto(aPicture) < 0) return;
    TWkt* w = FVMWktCRUD->Wkt();
    frmPhotoPreview->Refresh(w ? &w->WktPhotList() : nullptr);
}

void TFrameWktCRUD::AddPhotoFromArchive() {
    // The browser is made once, over the editor; each opening starts at the
    // root with the photos the exercise holds now.
    if (!lytPhotoArchive) {
        lytPhotoArchive = new QFrame(this);
        lytPhotoArchive->setObjectName(QStringLiteral("lytPhotoArchive"));
        lytPhotoArchive->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(lytPhotoArchive);
        layout->setContentsMargins(0, 0, 0, 0);
        // Make may give null; the layer then holds a placeholder, and as the layer is built once,
        // it keeps that for the editor's life.
        ffrmPhotoArchive = PhotoArchive::Make(
            lytPhotoArchive, [this](const QByteArray& aPicture) { AddPhoto(aPicture); }, [this] { lytPhotoArchive->hide(); });
        if (ffrmPhotoArchive) layout->addWidget(ffrmPhotoArchive->PanelWidget());
        else
            layout->addWidget(TUnbuilt::MakePlaceholder(lytPhotoArchive, TUnbuiltPlace{PhotoArchive::PlaceholderName, PhotoArchivePlace},
                                                        QStringLiteral("O arquivo de fotos ainda não está disponível nesta versão.")));
    }
    // No layout manages this layer, so each opening fits it to the editor's present size and
    // raises it above the other children.
    lytPhotoArchive->setGeometry(rect());
    lytPhotoArchive->show();
    lytPhotoArchive->raise();
    if (ffrmPhotoArchive) {
        const TWkt* w = FVMWktCRUD->Wkt();
        ffrmPhotoArchive->Refresh(QString(), w ? int(w->WktPhotList().Count()) : 0, QString());
    }
}

// The club's name is refreshed on each toggle, so the panel opens with the view model's current
// choice.
void TFrameWktCRUD::AddClubClick() {
    ffrmClub->SetText(FVMWktCRUD->Club().Description());
    lytClubPanel->setVisible(!lytClubPanel->isVisible());
}

void TFrameWktCRUD::ConfirmClubClick() {
    lytClubPanel->hide();
    // Takes no argument: the club is the one that Picked stored through SetClub. The list is
    // redrawn when ClubsChanged arrives.
    FVMWktCRUD->AddClub();
}

void TFrameWktCRUD::RemoveClubClick(int aIndex) {
    if (aIndex < 0 || aIndex >= FVMWktCRUD->WktClubDecorList().size()) return;
    lvClubs->setCurrentRow(aIndex);
    // Nothing is removed until the question is confirmed. The answer acts on the position, not on
    // a club id, so it relies on the list keeping its order while the question is open.
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Remover o clube excluído?"),
                 QStringLiteral("Este exercício ficará disponível no clube selecionado.\r\nQuer mesmo remover?"),
                 QStringLiteral("Sim, remover clube"), QStringLiteral("Não, voltar ao formulário"),
                 [this, aIndex] { FVMWktCRUD->RemoveWktClubByIndex(aIndex); }, {}, 160);
}
