/*
 * Edits one pack and the plans inside it, as a form between a header and an option bar. The name
 * field is bound to the view model, and the plan list is redrawn when the view model signals a
 * change. Reads, saves and deletes run through the view model and answer in callbacks; Busy locks
 * the form meanwhile, and Update keeps the unsaved mark and the Save button in step. A derived
 * editor calls Build, adds its own widgets, then calls Load, and changes behaviour through the
 * virtual methods.
 */
#include "Frame.PackCRUD.h"

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.PerProd.Search.h"
#include "Frame.PerProdTabs.h"
#include "Record.RefusedSave.h"
#include "Screen.Open.h"
#include "Sys.BindSource.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.PackCRUD.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Build must come before Load, which uses the tabs, header and option bar that Build creates.
TFramePackCRUD::TFramePackCRUD(QWidget* aOwner, const TDBObject* aPack, iDestroyFrame* aDestroyFrame)
    : TFramePackCRUD(aOwner, new TViewModelPackCRUD, aDestroyFrame, QStringLiteral("TPack")) {
    Build();
    Load(aPack);
}

// The view model becomes a child of the frame, so Qt deletes it with the frame. Build and Load are
// left to the public constructors: a virtual call made from here would not reach a derived class's
// overrides, and such a class has widgets to add between the two. FVMPack and FVMPackCRUD point to
// the same object.
TFramePackCRUD::TFramePackCRUD(QWidget* aOwner, TViewModelPackCRUD* aViewModel, iDestroyFrame* aDestroyFrame, const QString& aClassName)
    : TfrFrame(aOwner), FClassName(aClassName), FVMPack(aViewModel), FVMPackCRUD(aViewModel), FDestroyFrame(aDestroyFrame) {
    setObjectName(QStringLiteral("TFramePackCRUD"));
    FVMPackCRUD->setParent(this);
    FVMPackCRUD->SetObserver(this);
    WatchTasks(&FVMPackCRUD->Tasks());
}

// This body runs before Qt deletes the child objects, so the view model and the bound widgets
// still exist when the binding is cancelled.
TFramePackCRUD::~TFramePackCRUD() { FVMPackCRUD->CancelBinding(); }

void TFramePackCRUD::Build() {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    setPalette(pal);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    gplBackground = new QWidget(this);
    gplBackground->setObjectName(QStringLiteral("gplBackground"));
    root->addWidget(gplBackground);
    auto* lay = new QVBoxLayout(gplBackground);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    frmHeader = new TFrameHeader(gplBackground, false, TPhotoKind::Generic, TPhotoShape::Rectangle);
    frmHeader->setObjectName(QStringLiteral("frmHeader"));
    frmHeader->setFixedHeight(84);
    frmHeader->ConfigForNoSearch();
    frmHeader->SetFClassName(FClassName);
    frmHeader->SetNewObjectTitle(QStringLiteral("Novo pack"));
    lay->addWidget(frmHeader);

    tcPack = new QTabWidget(gplBackground);
    tcPack->setObjectName(QStringLiteral("tcPack"));
    FDetailPage = new QWidget;
    FDetail = new QVBoxLayout(FDetailPage);
    FDetail->setContentsMargins(24, 16, 24, 16);
    FDetail->addWidget(PerProdUi::Caption(QStringLiteral("Nome do pack"), FDetailPage, true));
    edDescription = new QLineEdit(FDetailPage);
    edDescription->setObjectName(QStringLiteral("edDescription"));
    edDescription->setMaxLength(200);  // the stored column's size
    edDescription->setMaximumWidth(520);
    FDetail->addWidget(edDescription);

    // The plans: on the same page here; the online editor gives them a tab.
    const bool online = FClassName == QLatin1String("TPackOnline");
    // Both pointers start on the detail page, so the code below fills either layout without asking
    // which one it has. A page created without a parent gets one when addTab takes it.
    FPlansPage = FDetailPage;
    FPlans = FDetail;
    if (online) {
        FPlansPage = new QWidget;
        FPlans = new QVBoxLayout(FPlansPage);
        FPlans->setContentsMargins(24, 16, 24, 16);
    }
    lbPackItm = PerProdUi::RowList(FPlansPage, "lbPackItm");
    btnAddPerProd = new QPushButton(QStringLiteral("Adicionar plano"), FPlansPage);
    btnAddPerProd->setObjectName(QStringLiteral("btnAddPerProd"));
    btnAddPerProd->setCursor(Qt::PointingHandCursor);
    auto* plansTitle = new QHBoxLayout;
    plansTitle->addWidget(PerProdUi::Caption(QStringLiteral("Planos incluídos neste pack"), FPlansPage, true));
    plansTitle->addStretch(1);
    plansTitle->addWidget(btnAddPerProd);
    FPlans->addLayout(plansTitle);
    FPlans->addWidget(lbPackItm, 1);
    tcPack->addTab(FDetailPage, online ? QStringLiteral("Dados Gerais") : QStringLiteral("Detalhe"));
    if (online) tcPack->addTab(FPlansPage, QStringLiteral("Planos incluídos"));
    // A child disabled by itself stays disabled when its parent is enabled again, so Busy(false)
    // alone does not open the pages; NewOption and the callbacks of ReadPack do.
    tcPack->setEnabled(false);
    lay->addWidget(tcPack, 1);

    frmMenuOptions = new TFrameMenuOptions(gplBackground, TMenuState::New, TMode::Normal, 0, tcPack->count() - 1, false, false, false, true);
    frmMenuOptions->setObjectName(QStringLiteral("frmMenuOptions"));
    frmMenuOptions->FMenuOptions = this;
    frmMenuOptions->setFixedHeight(42);
    lay->addWidget(frmMenuOptions);

    // The plan picker (every plan, several at once).
    pppPerProdSearch = new TOverlayPopup(this, QSize(467, 434), true);
    pppPerProdSearch->setObjectName(QStringLiteral("pppPerProdSearch"));
    auto* pickerLay = new QVBoxLayout(pppPerProdSearch->Body());
    pickerLay->setContentsMargins(0, 0, 0, 0);
    frmPerProdSearch = new TFramePerProdSearch(
        pppPerProdSearch->Body(),
        [this](TDBOwnedList<TPerProd> aPlans) {
            QList<const TPerProd*> plans;
            if (aPlans)
                for (TPerProd* p : *aPlans) plans << p;
            // The plans are copied before the list goes.
            AddPlans(plans);
        },
        [this] { pppPerProdSearch->Close(); }, nullptr, true);
    pickerLay->addWidget(frmPerProdSearch);
    pppPerProdSearch->hide();

    TBindSource* bind = FVMPackCRUD->pbsPack();
    bind->Bind(edDescription, "Description");
    connect(btnAddPerProd, &QPushButton::clicked, this, &TFramePackCRUD::btnAddPerProdClick);
    connect(FVMPackCRUD, &TViewModelPackCRUD::ItemsChanged, this, &TFramePackCRUD::FillItems);
}

// Calls go in pairs: the callback that ends a task must pass false, or the form stays disabled and
// the cursor is not restored.
void TFramePackCRUD::Busy(bool aBusy) {
    gplBackground->setEnabled(!aBusy);
    if (aBusy) StartCursor();
    else StopCursor();
}

// Only the id is taken from aPack, and the contents are read by ReadPack. A null pointer or
// another class fails the cast and leaves the pages disabled. Id 0 starts a new pack; id 42, say,
// is read.
void TFramePackCRUD::Load(const TDBObject* aPack) {
    const auto* given = dynamic_cast<const TPack*>(aPack);
    if (!given) return;
    tcPack->setCurrentIndex(0);
    if (given->Id() == 0) {
        NewOption();
        return;
    }
    ReadPack(given->Id());
}

void TFramePackCRUD::ReadPack(qint64 aId) {
    Busy(true);
    FVMPackCRUD->GetPack(
        aId,
        [this] {
            Busy(false);
            tcPack->setCurrentIndex(0);
            RefreshFrame();
            tcPack->setEnabled(true);
            // Comes last, so that changes reported to the observer while the fields were filled do
            // not leave the pack marked as edited.
            Update(TStateObj::Unchanged);
        },
        [this](const QString& aText) {
            Busy(false);
            tcPack->setEnabled(true);
            ShowFailure(aText);
        });
}

// Gives 0 both when no pack is loaded and when the pack is not stored yet, so one test for 0
// covers the two cases.
qint64 TFramePackCRUD::PackId() const {
    const TPack* p = FVMPackCRUD->Pack();
    return p ? p->Id() : 0;
}

void TFramePackCRUD::RefreshFrame() {
    TPack* p = FVMPackCRUD->Pack();
    if (!p) {
        frmHeader->RefreshFrame(nullptr, false, nullptr);
        return;
    }
    // A pack not stored yet reaches the header as null, and the option bar takes its New state
    // below.
    frmHeader->RefreshFrame(p->Id() != 0 ? p : nullptr, false, nullptr);
    gplBackground->setEnabled(true);
    frmMenuOptions->ChangeModeAndState(p->Id() == 0 ? TMenuState::New : TMenuState::Unchanged, TMode::Normal);
}

// Each remove glyph keeps the position its row had when the list was built. Removing row 1 of 0,
// 1, 2 turns the old row 2 into row 1, so the whole list is rebuilt instead of dropping a single
// row.
void TFramePackCRUD::FillItems() {
    lbPackItm->clear();
    lbPackItm->setMinimumHeight(120);
    const auto& items = FVMPackCRUD->Items();
    for (int i = 0; i < int(items.size()); ++i)
        PerProdUi::AddRow(lbPackItm, items[std::size_t(i)]->Description(), items[std::size_t(i)]->DetailForBinding(),
                          [this, i] { AskRemove(i); });
    // This is the frame's virtual hook, not the view model's signal of the same name.
    ItemsChanged();
}

// States other than Unchanged count as unsaved work, New included. Outside Normal mode the Save
// button is left alone.
void TFramePackCRUD::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    if (frmMenuOptions->Mode() == TMode::Normal) frmMenuOptions->btnSave->setEnabled(HasUserChanges());
}

void TFramePackCRUD::NewOption() {
    FVMPackCRUD->NewPack();
    RefreshFrame();
    tcPack->setCurrentIndex(0);
    tcPack->setEnabled(true);
    // The header stays disabled until the first successful save, where SaveOption enables it
    // again.
    frmHeader->setEnabled(false);
    edDescription->setFocus();
    Update(TStateObj::New);
}

// Cancelling closes the editor instead of restoring earlier values.
void TFramePackCRUD::CancelNewOption() { DestroyFrame(parentWidget()); }
void TFramePackCRUD::CancelEditOption() { DestroyFrame(parentWidget()); }

void TFramePackCRUD::EditOption() { frmMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Normal); }

void TFramePackCRUD::btnAddPerProdClick() {
    if (pppPerProdSearch->IsOpen()) {
        pppPerProdSearch->Close();
        return;
    }
    frmPerProdSearch->LoadData();
    pppPerProdSearch->Open();
    pppPerProdSearch->raise();
}

// This version never refuses a plan. The result tells AddPlans whether the pack changed.
bool TFramePackCRUD::AddPlan(const TPerProd* aPlan, QString& aError) {
    aError.clear();
    FVMPackCRUD->AddPackItm(aPlan);
    return true;
}

void TFramePackCRUD::AddPlans(const QList<const TPerProd*>& aPlans) {
    pppPerProdSearch->Close();
    if (aPlans.isEmpty()) return;
    bool added = false;
    for (const TPerProd* p : aPlans) {
        QString error;
        // AddPlan stands on the left so that it runs for each plan; with added first, the || would
        // skip the remaining plans after one success. If the first plan is accepted and the second
        // refused, added stays true.
        added = AddPlan(p, error) || added;
    }
    FVMPackCRUD->ReloadPackItmList();
    if (added) Update(TStateObj::Modified);
}

// The row waits in FRemoveIndex until the question is answered. Clicks are ignored while a
// question is open, so another row cannot take its place. After the removal the index returns to
// -1, which the handler treats as nothing to remove.
void TFramePackCRUD::AskRemove(int aIndex) {
    if (IsQuestionOpen()) return;
    FRemoveIndex = aIndex;
    lbPackItm->setCurrentRow(aIndex);
    ShowQuestion(
        TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover plano?"), QStringLiteral("Quer mesmo remover o plano do pack?\r\n"),
        QStringLiteral("Sim, remover plano"), QStringLiteral("Não, voltar ao formulário"),
        [this] {
            if (FRemoveIndex < 0) return;
            FVMPackCRUD->RemoveByIndex(FRemoveIndex);
            FRemoveIndex = -1;
            Update(TStateObj::Modified);
        },
        {}, 160);
}

bool TFramePackCRUD::ValidateFrame(QString& aErrorInfo) {
    aErrorInfo.clear();
    return true;
}

void TFramePackCRUD::ShowFailure(const QString& aText) { ShowBaseErrorMessage(aText); }

// A save ends in one of three ways: stored, refused with aOk false, or failed through the last
// callback. The last two both go through AnswerRefusal and differ in the popup they use.
void TFramePackCRUD::SaveOption() {
    if (!FVMPackCRUD->Pack() || FVMPackCRUD->Tasks().IsRunning(QStringLiteral("save"))) return;
    QString error;
    if (!ValidateFrame(error)) {
        ShowBaseInfoMessage(error);
        return;
    }
    Busy(true);
    FVMPackCRUD->SaveUpdateAndReload(
        [this](bool aOk, const QString& aText, bool aWasNew) {
            Busy(false);
            if (!aOk) {
                AnswerRefusal(aText, [this](const QString& aShown) { ShowBaseInfoMessage(aShown); });
                return;
            }
            RefreshFrame();
            if (aWasNew) {
                tcPack->setCurrentIndex(0);
                frmHeader->setEnabled(true);
                tcPack->setEnabled(true);
            }
            Update(TStateObj::Unchanged);
            // The id is read in the callback because a new pack still had id 0 when the save
            // began. FClassName tells listeners which kind of pack changed.
            BroadcastRefreshGenericSearch(TSearchType::Product, int(PackId()), FClassName,
                                          aWasNew ? TSearchUpdateType::Add : TSearchUpdateType::Update);
        },
        [this](const QString& aText) {
            Busy(false);
            AnswerRefusal(aText, [this](const QString& aShown) { ShowFailure(aShown); });
        });
}

// When the pack is read again, ReadPack ends with Update(Unchanged), so the earlier edits no
// longer count as unsaved.
void TFramePackCRUD::AnswerRefusal(const QString& aText, const std::function<void(const QString&)>& aShow) {
    RefusedSave::AnswerAndRead(PackId(), aText, aShow, frmMenuOptions->btnSave, [this](qint64 aId) { ReadPack(aId); });
}

void TFramePackCRUD::DeleteOption() {
    if (PackId() == 0 || FVMPackCRUD->Tasks().IsRunning(QStringLiteral("save"))) return;
    // Taken before the delete, so the broadcast does not depend on what the view model holds
    // afterwards.
    const int id = int(PackId());
    Busy(true);
    FVMPackCRUD->DeletePack(
        [this, id](bool aOk, const QString& aText) {
            Busy(false);
            if (!aOk) {
                ShowBaseInfoMessage(aText.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro.") : aText);
                return;
            }
            BroadcastRefreshGenericSearch(TSearchType::Product, id, FClassName, TSearchUpdateType::Remove);
            // The tab closes: nothing of this frame is touched after.
            DestroyFrame(parentWidget());
        },
        [this](const QString& aText) {
            Busy(false);
            ShowFailure(aText);
        });
}

// The tasks are cancelled before the host is asked to close the frame. The host does the closing:
// without one, only the tasks are cancelled. A null aContainer falls back to the parent widget.
void TFramePackCRUD::DestroyFrame(QWidget* aContainer) {
    FVMPackCRUD->Tasks().Cancel(QStringLiteral("load"));
    FVMPackCRUD->Tasks().Cancel(QStringLiteral("save"));
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(aContainer ? aContainer : parentWidget());
}
