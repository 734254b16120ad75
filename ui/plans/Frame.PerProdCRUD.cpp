/*
 * Runs the editor of one plan: it reads the plan, spreads it over a set of tabs, saves it and
 * tells other searches about the change. The view model holds the only plan object; RefreshFrame
 * pushes it into the header and the tabs, and Update records whether there are unsaved changes. A
 * new plan is entered as a wizard, with navigation in place of header and tab bar, and LeaveWizard
 * returns to the normal layout after the first save. Each request is framed by Busy, which both of
 * its callbacks must undo. A save refused because of a locked price goes on through a popup that
 * asks for a date.
 */
#include "Frame.PerProdCRUD.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.Navigation.h"
#include "Frame.PerProdTabs.h"
#include "Plans.Widgets.h"
#include "Record.RefusedSave.h"
#include "Screen.Open.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.PerProdCRUD.h"
#include "iProductTab.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Build must come before Load: Load calls Busy and RefreshFrame, which use the widgets that Build
// creates.
TFramePerProdCRUD::TFramePerProdCRUD(QWidget* aOwner, const TDBObject* aPerProd, iDestroyFrame* aDestroyFrame, bool aForReadOnly)
    : TfrFrame(aOwner), FVMPerProdCRUD(new TViewModelPerProdCRUD(this)), FDestroyFrame(aDestroyFrame), FReadOnly(aForReadOnly) {
    setObjectName(QStringLiteral("TFramePerProdCRUD"));
    WatchTasks(&FVMPerProdCRUD->Tasks());
    Build(aForReadOnly);
    Load(aPerProd);
}

// The callbacks of both tasks capture this frame, so the tasks are cancelled before it goes, even
// when it is deleted without DestroyFrame.
TFramePerProdCRUD::~TFramePerProdCRUD() {
    FVMPerProdCRUD->Tasks().Cancel(QStringLiteral("load"));
    FVMPerProdCRUD->Tasks().Cancel(QStringLiteral("save"));
}

QString TFramePerProdCRUD::ProductTabName() { return ProductTab::PlaceholderName; }

namespace {
// Wraps a tab's content so that it scrolls when the window is too small. The scroll area takes
// ownership of the content, and the tab widget then owns the scroll area.
QScrollArea* PerProdCRUDPage(QWidget* aContent) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(aContent);
    return scroll;
}
}  // namespace

// Creates all widgets once. The tabs are added in a fixed order that the tab index constants rely
// on, so a new tab can't be put in the middle without changing those.
void TFramePerProdCRUD::Build(bool aForReadOnly) {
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
    frmHeader->SetNewObjectTitle(QStringLiteral("Novo plano"));
    frmHeader->FObserver = this;
    // Without a search object the header can't swap the plan, so a read-only frame stays on the
    // one it was opened with.
    if (aForReadOnly) {
        frmHeader->ConfigForNoSearch();
    } else {
        frmHeader->FSearchObject = this;
        frmHeader->SetFClassName(FClassName);
    }
    lay->addWidget(frmHeader);

    tcProduct = new QTabWidget(gplBackground);
    tcProduct->setObjectName(QStringLiteral("tcProduct"));
    frmNavigation = new TFrameNavigation(gplBackground);
    frmNavigation->setObjectName(QStringLiteral("frmNavigation"));
    frmNavigation->FiNavigation = this;
    frmNavigation->setFixedHeight(84);
    frmNavigation->hide();
    lay->addWidget(frmNavigation);

    // Dados Gerais: the products area's panel (the program installs it; the
    // unbuilt list names the page while it does not).
    frmProduct = ProductTab::Make(gplBackground, this, gplBackground);
    QWidget* productPage = nullptr;
    if (frmProduct) {
        frmProduct->ConfigForPerProd();
        frmProduct->SetEnabledClicked([this](bool aWasChecked) { EnabledClicked(aWasChecked); });
        productPage = frmProduct->ProductWidget();
    } else {
        productPage = new QWidget;
    }
    // Created without a parent: PerProdCRUDPage hands each panel to its scroll area, which becomes
    // the parent.
    frmPerProd = new TFramePerProdV2(nullptr, this);
    frmPerProdAccess = new TFramePerProdAccess(nullptr, this, gplBackground);
    frmPerProdClassX = new TFramePerProdClassX(nullptr, this, gplBackground);
    frmPerProdPack = new TFramePerProdPack(nullptr, this, gplBackground);
    frmPerProdAdvanced = new TFramePerProdAdvanced(nullptr, this, this);
    tcProduct->addTab(PerProdCRUDPage(productPage), QStringLiteral("Dados Gerais"));
    tcProduct->addTab(PerProdCRUDPage(frmPerProd), QStringLiteral("Plano de Pagamento"));
    tcProduct->addTab(PerProdCRUDPage(frmPerProdAccess), QStringLiteral("Controlo de Entradas"));
    tcProduct->addTab(PerProdCRUDPage(frmPerProdClassX), QStringLiteral("Controlo de Reservas"));
    tcProduct->addTab(PerProdCRUDPage(frmPerProdPack), QStringLiteral("Pack de Sessões "));
    tcProduct->addTab(PerProdCRUDPage(frmPerProdAdvanced), QStringLiteral("Avançadas"));
    tcProduct->addTab(new QWidget, QStringLiteral("Controlo de Bebidas"));
    // The page exists but is hidden, so it still counts in count() and has to be skipped when
    // stepping through the wizard.
    tcProduct->setTabVisible(tiDrinkMc, false);
    // The contents are disabled one by one, not the tab widget, because a disabled tab widget
    // would also stop the user from changing tabs.
    for (QWidget* w : std::initializer_list<QWidget*>{productPage, frmPerProd, frmPerProdAccess, frmPerProdClassX, frmPerProdPack,
                                                       frmPerProdAdvanced})
        w->setEnabled(!aForReadOnly);
    // Nothing can be edited before a plan is there; RefreshFrame enables the tabs once it has one.
    tcProduct->setEnabled(false);
    lay->addWidget(tcProduct, 1);

    // The range given runs from 0 to the last visible tab: seven tabs less two is 5, the index of
    // the advanced page, as index 6 is the hidden one.
    frmMenuOptions = new TFrameMenuOptions(gplBackground, TMenuState::Unchanged, TMode::Normal, 0, tcProduct->count() - 2, true, false,
                                           false, true);
    frmMenuOptions->setObjectName(QStringLiteral("frmMenuOptions"));
    frmMenuOptions->FMenuOptions = this;
    frmMenuOptions->setFixedHeight(42);
    lay->addWidget(frmMenuOptions);
    // Read-only: nothing to edit or save; the tabs stay browsable.
    if (aForReadOnly) frmMenuOptions->hide();

    // The price-change popup.
    pppChangePerPayPriceDate = new TOverlayPopup(this, QSize(526, 340), true);
    pppChangePerPayPriceDate->setObjectName(QStringLiteral("pppChangePerPayPriceDate"));
    auto* body = new QVBoxLayout(pppChangePerPayPriceDate->Body());
    body->setContentsMargins(0, 0, 0, 16);
    auto* title = new QLabel(QStringLiteral("Alteração do preço do plano e quotas"));
    btnCancelChangePerPayPriceDate =
        PlansUi::Glyph(TImageListId::FrameBase, "Close", pppChangePerPayPriceDate->Body(), "btnCancelChangePerPayPriceDate");
    body->addWidget(PlansUi::TitleBar(pppChangePerPayPriceDate->Body(), title, {btnCancelChangePerPayPriceDate}));
    // Adds one coloured rich-text label to the popup. The text goes in as markup, so it must be
    // HTML already; the lambda captures by reference and is only used within Build.
    auto html = [&](const QString& aColor, const QString& aText, const char* aName) {
        auto* l = new QLabel(QStringLiteral("<html><body><font color=\"%1\">%2</font></body></html>").arg(aColor, aText),
                             pppChangePerPayPriceDate->Body());
        l->setObjectName(QString::fromLatin1(aName));
        l->setWordWrap(true);
        l->setTextFormat(Qt::RichText);
        l->setContentsMargins(16, 4, 16, 4);
        body->addWidget(l);
    };
    html(QStringLiteral("#232B31"),
         QStringLiteral("O preço do plano será atualizado de imediato mas pode escolher a partir de que data será atualizado o preço das "
                        "quotas existentes.<br><span> </span><br>Insira a data a partir da qual serão atualizados os preços das quotas.<br>"
                        "As quotas para trás desta data não serão alteradas."),
         "lblChangePerPayPriceInfo");
    html(QStringLiteral("#C70039"),
         QStringLiteral("Iremos proceder à atualização de todas as quotas <b>Pendentes</b>, <b>Autorizadas</b> e <b>Suspensas</b>.<br>As "
                        "quotas com descontos ou pagamentos parciais não serão alteradas. As quotas liquidadas também não serão afetadas."),
         "lblChangePerPayPriceWarning");
    dteChangePerPayPrice = new TDateEdit(pppChangePerPayPriceDate->Body());
    dteChangePerPayPrice->setObjectName(QStringLiteral("dteChangePerPayPrice"));
    dteChangePerPayPrice->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dteChangePerPayPrice->setCalendarPopup(true);
    auto* dateRow = new QHBoxLayout;
    dateRow->setContentsMargins(16, 0, 16, 0);
    dateRow->addWidget(dteChangePerPayPrice);
    btnConfirmChangePerPayPriceDate = new QPushButton(QStringLiteral("Confirmar alteração"), pppChangePerPayPriceDate->Body());
    btnConfirmChangePerPayPriceDate->setObjectName(QStringLiteral("btnConfirmChangePerPayPriceDate"));
    btnConfirmChangePerPayPriceDate->setMinimumHeight(36);
    dateRow->addWidget(btnConfirmChangePerPayPriceDate);
    body->addLayout(dateRow);
    pppChangePerPayPriceDate->hide();
    connect(dteChangePerPayPrice, &QDateEdit::dateChanged, this, &TFramePerProdCRUD::dteChangePerPayPriceChange);
    connect(btnConfirmChangePerPayPriceDate, &QPushButton::clicked, this, &TFramePerProdCRUD::btnConfirmChangePerPayPriceDateClick);
    connect(btnCancelChangePerPayPriceDate, &QAbstractButton::clicked, this, &TFramePerProdCRUD::btnCancelChangePerPayPriceDateClick);
}

// Disables the form and shows the wait cursor, or undoes both. A path that forgets the false call
// leaves the form locked.
void TFramePerProdCRUD::Busy(bool aBusy) {
    gplBackground->setEnabled(!aBusy);
    if (aBusy) StartCursor();
    else StopCursor();
}

void TFramePerProdCRUD::Failed(const QString& aText) {
    Busy(false);
    ShowBaseErrorMessage(aText);
}

// Takes only the id from the given object and reads the plan itself through the view model. There
// are three cases: no plan gives an empty frame, id 0 starts a new plan in the wizard, and another
// id opens a stored plan.
void TFramePerProdCRUD::Load(const TDBObject* aPerProd) {
    const auto* given = dynamic_cast<const TPerProd*>(aPerProd);
    if (!given) {
        RefreshFrame();
        return;
    }
    Busy(true);
    if (given->Id() == 0) {
        FVMPerProdCRUD->LoadNewPerProd(
            [this] {
                Busy(false);
                // NewOption refreshes the tabs and switches to wizard mode first; Update then
                // marks the plan as changed, since a new plan is unsaved from the start.
                NewOption();
                Update(TStateObj::New);
            },
            [this](const QString& aText) { Failed(aText); });
        return;
    }
    FVMPerProdCRUD->GetPerProd(
        given->Id(),
        [this] {
            Busy(false);
            RefreshFrame();
            Update(TStateObj::Unchanged);
        },
        [this](const QString& aText) { Failed(aText); });
}

// Gives 0 both for no plan and for a plan not yet stored, so callers can use one test for "nothing
// on the server".
qint64 TFramePerProdCRUD::PerProdId() const {
    const TPerProd* p = FVMPerProdCRUD->PerProd();
    return p ? p->Id() : 0;
}

// Copies the view model's plan into every tab and sets the menu mode from its id. It doesn't touch
// the unsaved-changes flag, so callers follow it with Update.
void TFramePerProdCRUD::RefreshFrame() {
    TPerProd* p = FVMPerProdCRUD->PerProd();
    if (!p) {
        frmHeader->RefreshFrame(nullptr, false, nullptr);
        return;
    }
    // An unsaved plan is given to the header as null, so the header doesn't present it as an
    // existing record.
    frmHeader->RefreshFrame(p->Id() != 0 ? p : nullptr, false, nullptr);
    tcProduct->setEnabled(true);
    if (frmProduct) frmProduct->RefreshFrame(p);
    frmPerProd->RefreshFrame(p);
    frmPerProdAccess->RefreshFrame(p);
    frmPerProdClassX->RefreshFrame(p);
    frmPerProdPack->RefreshFrame(p);
    frmPerProdAdvanced->RefreshFrame(p);
    // Id 0 means the plan was never stored: the menu goes to wizard mode. A stored plan goes to
    // normal mode with nothing modified.
    if (p->Id() == 0) {
        frmMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Wizard);
    } else {
        frmNavigation->ClearNavigationItem();
        frmMenuOptions->ChangeModeAndState(TMenuState::Unchanged, TMode::Normal);
    }
}

// Keeps the state and derives the unsaved-changes flag from it: every state but Unchanged counts
// as a change.
void TFramePerProdCRUD::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    // Save follows the flag in normal mode only. The mode must therefore be right before the call,
    // which is why RefreshFrame comes first after a read or a save.
    if (frmMenuOptions->Mode() == TMode::Normal) frmMenuOptions->btnSave->setEnabled(HasUserChanges());
}

// Lays the frame out as a wizard on the first tab. The tab bar is hidden so that the steps are
// taken through the navigation and the menu, which are both set back to the start.
void TFramePerProdCRUD::NewOption() {
    RefreshFrame();
    tcProduct->setCurrentIndex(tiProduct);
    frmHeader->hide();
    frmNavigation->show();
    frmNavigation->InitFrame(tcProduct, false);
    frmNavigation->ResetPosition();
    tcProduct->tabBar()->hide();
    frmMenuOptions->SetPosition(0);
    tcProduct->setEnabled(true);
}

// Undoes the layout of NewOption. The Modified state set here is short-lived: SaveDone calls
// RefreshFrame next, which sets Unchanged now that the plan has an id.
void TFramePerProdCRUD::LeaveWizard() {
    frmMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
    tcProduct->tabBar()->show();
    tcProduct->setCurrentIndex(tiProduct);
    frmNavigation->hide();
    frmHeader->show();
    frmHeader->setEnabled(true);
    tcProduct->setEnabled(true);
}

namespace {
// The next (or previous) visible tab from aFrom; aFrom itself when none.
int PerProdCRUDStep(const QTabWidget* aTabs, int aFrom, int aStep) {
    for (int i = aFrom + aStep; i >= 0 && i < aTabs->count(); i += aStep)
        if (aTabs->isTabVisible(i)) return i;
    return aFrom;
}
}  // namespace

void TFramePerProdCRUD::NextOption() {
    tcProduct->setCurrentIndex(PerProdCRUDStep(tcProduct, tcProduct->currentIndex(), 1));
    frmNavigation->Next();
    // The menu takes its position from the navigation, so the navigation has to move first.
    frmMenuOptions->SetPosition(frmNavigation->PositionValue());
}

void TFramePerProdCRUD::BackOption() {
    tcProduct->setCurrentIndex(PerProdCRUDStep(tcProduct, tcProduct->currentIndex(), -1));
    frmNavigation->Back();
    frmMenuOptions->SetPosition(frmNavigation->PositionValue());
}

// A direct jump: the tab follows the clicked index, and the menu is brought in line with the
// navigation as in the step methods.
void TFramePerProdCRUD::NavigationClick(int aIndex) {
    tcProduct->setCurrentIndex(aIndex);
    frmMenuOptions->SetPosition(frmNavigation->PositionValue());
}

void TFramePerProdCRUD::CancelNewOption() { DestroyFrame(parentWidget()); }
void TFramePerProdCRUD::CancelEditOption() { DestroyFrame(parentWidget()); }

void TFramePerProdCRUD::EditOption() {
    if (PerProdId() != 0) frmMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
}

// Replaces the plan in the view model by a fresh read, dropping unsaved edits. Any question about
// those edits has to be settled before the call.
void TFramePerProdCRUD::ReadAgain(qint64 aId) {
    Busy(true);
    FVMPerProdCRUD->GetPerProd(
        aId,
        [this] {
            Busy(false);
            RefreshFrame();
            Update(TStateObj::Unchanged);
        },
        [this](const QString& aText) { Failed(aText); });
}

void TFramePerProdCRUD::SearchObject(TSearchedObject& aObject) {
    auto* picked = dynamic_cast<TPerProd*>(aObject.Object);
    if (!picked) {
        // An empty search result clears the header only; an object of another type is ignored.
        if (aObject.IsEmpty()) frmHeader->RefreshFrame(nullptr, false, nullptr);
        return;
    }
    // A list row lacks the plan's zones, schedules, classes and clubs: the
    // plan is read again; edits not saved are given up only when the user says so.
    const qint64 id = picked->Id();
    if (!HasUserChanges()) {
        ReadAgain(id);
        return;
    }
    // The lambda keeps the id and not the picked pointer, because the answer comes later and the
    // object may be gone by then.
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Alterações por gravar"),
                 QStringLiteral("Existem alterações por gravar neste plano. Pretende descartá-las?"), QStringLiteral("Sim, descartar"),
                 QStringLiteral("Não, voltar ao formulário"), [this, id] { ReadAgain(id); }, {}, 160);
}

// The argument is the state before the click, so true means the plan is being switched off. A plan
// not yet stored gets no warning.
void TFramePerProdCRUD::EnabledClicked(bool aWasChecked) {
    if (aWasChecked && PerProdId() != 0) ShowBaseInfoMessage(InactiveWarning);
}

// Checks, collects the tags and sends the plan. The early returns all lie before Busy, so a
// refused attempt leaves the form usable. A save already running makes a second press do nothing.
void TFramePerProdCRUD::SaveOption() {
    TPerProd* p = FVMPerProdCRUD->PerProd();
    if (FReadOnly || !p || FVMPerProdCRUD->Tasks().IsRunning(QStringLiteral("save"))) return;
    // The product tab's required fields first: nothing is sent while one is missing.
    QString missing;
    if (frmProduct && !frmProduct->ValidateFrame(missing)) {
        ShowBaseInfoMessage(missing);
        return;
    }
    // The tags as the tag editor holds them (kept as they are without one).
    if (frmPerProdAdvanced->HasTagEditor()) p->SetTagNames(frmPerProdAdvanced->TagNames());
    Busy(true);
    // Taken before the request, because a plan that has been stored no longer has id 0 and could
    // not be told from an updated one.
    const bool wasNew = p->Id() == 0;
    FVMPerProdCRUD->SaveUpdateAndReload(
        wasNew, [this](bool aOk, const QString& aText, bool aWasNew) { SaveDone(aOk, aText, aWasNew); },
        [this](const QString& aText) {
            Busy(false);
            AnswerRefusal(aText, [this](const QString& aShown) { ShowBaseErrorMessage(aShown); });
        });
}

// Common end of each failed save. The caller chooses how the text is shown; the save button and a
// way to read the plan again go along for RefusedSave to use.
void TFramePerProdCRUD::AnswerRefusal(const QString& aText, const std::function<void(const QString&)>& aShow) {
    RefusedSave::AnswerAndRead(PerProdId(), aText, aShow, frmMenuOptions->btnSave, [this](qint64 aId) { ReadAgain(aId); });
}

// A locked price on an existing plan isn't shown as a failure but opens the date popup, where the
// save can be confirmed with a date. The test compares the whole text with the constant, so the
// two must stay identical.
void TFramePerProdCRUD::ShowSaveFailure(const QString& aText, bool aWasNew) {
    if (!aWasNew && aText == TViewModelPerProdCRUD::PriceLocked) {
        OpenPriceChange();
        return;
    }
    AnswerRefusal(aText, [this](const QString& aShown) { ShowBaseInfoMessage(aShown); });
}

void TFramePerProdCRUD::SaveDone(bool aOk, const QString& aText, bool aWasNew) {
    Busy(false);
    if (!aOk) {
        ShowSaveFailure(aText, aWasNew);
        return;
    }
    // The order matters: the wizard is left first, RefreshFrame then sets the menu for the stored
    // plan, and Update finds normal mode and disables Save.
    if (aWasNew) LeaveWizard();
    RefreshFrame();
    Update(TStateObj::Unchanged);
    // Sent last, when the view model holds the stored plan, so that the id is the real one for a
    // new plan too.
    BroadcastRefreshGenericSearch(TSearchType::Product, int(PerProdId()), FClassName,
                                  aWasNew ? TSearchUpdateType::Add : TSearchUpdateType::Update);
}

// Works as a toggle: a call while the popup is open closes it. Otherwise the date starts at today.
void TFramePerProdCRUD::OpenPriceChange() {
    if (pppChangePerPayPriceDate->IsOpen()) {
        pppChangePerPayPriceDate->Close();
        return;
    }
    // The flag keeps dteChangePerPayPriceChange from reacting to a date set by code.
    FSettingDate = true;
    dteChangePerPayPrice->setDate(TDateTime::Today().Date());
    FSettingDate = false;
    pppChangePerPayPriceDate->Open();
    pppChangePerPayPriceDate->raise();
}

// Holds the picked date within what the view model allows. An allowed date is left alone; another
// is replaced by the clamped one, with the flag set so that this change doesn't call the method
// again.
void TFramePerProdCRUD::dteChangePerPayPriceChange() {
    if (FSettingDate) return;
    const TDateTime picked = TDateTime::FromDate(dteChangePerPayPrice->date());
    const TDateTime allowed = TViewModelPerProdCRUD::ClampPriceChangeDate(picked, TDateTime::Now());
    if (allowed.Ms() == picked.Ms()) return;
    FSettingDate = true;
    dteChangePerPayPrice->setDate(allowed.Date());
    FSettingDate = false;
}

void TFramePerProdCRUD::btnCancelChangePerPayPriceDateClick() { pppChangePerPayPriceDate->Close(); }

// Sends the save again, this time with the date from which existing quotas take the new price. The
// date is read and the popup closed before the form is locked.
void TFramePerProdCRUD::btnConfirmChangePerPayPriceDateClick() {
    if (!FVMPerProdCRUD->PerProd() || FVMPerProdCRUD->Tasks().IsRunning(QStringLiteral("save"))) return;
    const TDateTime from = TDateTime::FromDate(dteChangePerPayPrice->date());
    pppChangePerPayPriceDate->Close();
    Busy(true);
    // The third argument, whether the plan was new, is ignored: this path is only for plans
    // already stored.
    FVMPerProdCRUD->SaveUpdateBatchUpdatePerPay(
        from, [this](bool aOk, const QString& aText, bool) { BatchDone(aOk, aText); },
        [this](const QString& aText) {
            Busy(false);
            AnswerRefusal(aText, [this](const QString& aShown) { ShowBaseErrorMessage(aShown); });
        });
}

// Like SaveDone, but without a wizard to leave, and the search update is always an update. A text
// that comes with success is shown, unless it is blank.
void TFramePerProdCRUD::BatchDone(bool aOk, const QString& aText) {
    Busy(false);
    if (!aOk) {
        AnswerRefusal(aText, [this](const QString& aShown) { ShowBaseInfoMessage(aShown); });
        return;
    }
    RefreshFrame();
    Update(TStateObj::Unchanged);
    BroadcastRefreshGenericSearch(TSearchType::Product, int(PerProdId()), FClassName, TSearchUpdateType::Update);
    if (!aText.trimmed().isEmpty()) ShowBaseInfoMessage(aText);
}

// Cancels the tasks before telling the owner, who may delete this frame in response. Without a
// container the frame's parent is passed, and without an owner interface nothing is closed.
void TFramePerProdCRUD::DestroyFrame(QWidget* aContainer) {
    FVMPerProdCRUD->Tasks().Cancel(QStringLiteral("load"));
    FVMPerProdCRUD->Tasks().Cancel(QStringLiteral("save"));
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(aContainer ? aContainer : parentWidget());
}
