/*
 * Builds the tab's widgets in code and runs each read or write as a view model call with callbacks
 * for its outcomes. ShowMember takes over the member's id and club permission, RefreshFrame reads
 * the rows for that id and the current status, and a change of the checked rows leads to
 * RefreshSelectionButton. Both writes, SaveUpdate and CancelPenProd, end in RefreshFrame whatever
 * their outcome, so the grid is read again after them. The content is disabled while a call runs,
 * and each callback must enable it again. The host sets its overlays first, then calls InitFrame,
 * which makes the view model the other methods rely on.
 */
#include "Frame.PenProdSearch.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.PenProdDetail.h"
#include "Frame.PenProdWizardSearch.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "PenProdDecor.h"
#include "Plans.Widgets.h"
#include "Ui.GlyphButton.h"
#include "Sys.Connection.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Member.CRUD.h"
#include "ViewModel.PenProdSearch.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Makes one flat menu row, owned by aParent. The caller adds it to a layout and connects it.
QPushButton* PenProdMenuItem(QWidget* aParent, const char* aName, const QString& aText) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setFlat(true);
    b->setFixedHeight(36);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QString());
    return b;
}
}  // namespace

// Only names the frame and keeps the title callback. The widgets and the view model stay null
// until InitFrame, which leaves the host room to set its overlays in between.
TFramePenProdSearch::TFramePenProdSearch(QWidget* aOwner, TFrameSetTitle aFrameSetTitle)
    : TfrFrame(aOwner), FFrameSetTitle(std::move(aFrameSetTitle)) {
    setObjectName(QStringLiteral("frmPenProdSearch"));
}

TFramePenProdSearch::~TFramePenProdSearch() = default;

// Null before the first MakeWizard. Each click on btnAdd replaces the wizard, so callers should
// ask again instead of keeping the pointer.
TFramePenProdWizardSearch* TFramePenProdSearch::frmPenProdWizardSearch() const { return FWizard.data(); }

// Both pointers stay the host's. aParent is read each time MakeWizard runs, aContainer each time
// the overlay is opened or closed.
void TFramePenProdSearch::SetPenProdWizardSearchOverlay(TOverlayPopup* aContainer, QWidget* aParent) {
    FWizardContainer = aContainer;
    FWizardParent = aParent;
}

// aParent is used once, when InitFrame builds the detail, so a later call changes only the
// container that is opened and closed.
void TFramePenProdSearch::SetPenProdDetailOverlay(TOverlayPopup* aContainer, QWidget* aParent) {
    FDetailContainer = aContainer;
    FDetailParent = aParent;
}

// Call it once, since it builds the whole widget tree and its connections. The view model is made
// before the grid takes its model and before the signals that use it are connected.
void TFramePenProdSearch::InitFrame() {
    FIsLoaded = false;
    FPermissionOnClub = false;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Header, grid and footer sit in this one widget, so SetBackgroundEnabled blocks them
    // together. The menu and the code entry are children of the frame itself and stay outside it.
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("lytBackground"));
    outer->addWidget(FBackground);
    auto* v = new QVBoxLayout(FBackground);
    v->setContentsMargins(0, 0, 0, 0);

    auto* header = new QWidget(FBackground);
    header->setFixedHeight(72);
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(0, 0, 0, 0);
    // This text stands until the first successful read puts the view model's own text in its
    // place.
    lblInfoHtml = new QLabel(TViewModelPenProdSearch::InitialInfoHtml(currency), header);
    lblInfoHtml->setObjectName(QStringLiteral("lblInfoHtml"));
    lblInfoHtml->setTextFormat(Qt::RichText);
    QFont big = lblInfoHtml->font();
    big.setPointSize(13);
    lblInfoHtml->setFont(big);
    h->addWidget(lblInfoHtml, 1);
    btnEdit = new QPushButton(QStringLiteral("(0) Selecionados"), header);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnEdit->setFixedSize(160, 36);
    // Nothing is checked yet. RefreshSelectionButton sets the state and the count from here on.
    btnEdit->setEnabled(false);
    btnEdit->setCursor(Qt::PointingHandCursor);
    h->addWidget(btnEdit);
    lytStatusFilter = new QWidget(header);
    lytStatusFilter->setObjectName(QStringLiteral("lytStatusFilter"));
    // The picker keeps its own height (its frame is 44 high with its margins).
    lytStatusFilter->setFixedSize(160, 44);
    auto* sf = new QHBoxLayout(lytStatusFilter);
    sf->setContentsMargins(0, 0, 0, 0);
    h->addWidget(lytStatusFilter);
    v->addWidget(header);

    grdData = new TDataGrid(FBackground);
    grdData->setObjectName(QStringLiteral("grdData"));
    v->addWidget(grdData, 1);

    auto* footer = new QWidget(FBackground);
    footer->setFixedHeight(40);
    auto* fh = new QHBoxLayout(footer);
    fh->setContentsMargins(0, 0, 0, 0);
    fh->addStretch(1);
    btnBarcode = new QPushButton(QStringLiteral("Código"), footer);
    btnBarcode->setObjectName(QStringLiteral("btnBarcode"));
    btnBarcode->setFixedHeight(36);
    btnBarcode->setCursor(Qt::PointingHandCursor);
    fh->addWidget(btnBarcode);
    btnAdd = new QPushButton(QStringLiteral("Adicionar Produto"), footer);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setFixedSize(180, 36);
    btnAdd->setCursor(Qt::PointingHandCursor);
    fh->addWidget(btnAdd);
    v->addWidget(footer);

    // The selection button's menu, below the button.
    pppMoreMenu = new QFrame(this);
    pppMoreMenu->setObjectName(QStringLiteral("pppMoreMenu"));
    pppMoreMenu->setFrameShape(QFrame::StyledPanel);
    // The menu floats over the grid in no layout of the frame, so it has to paint its own
    // background.
    pppMoreMenu->setAutoFillBackground(true);
    auto* mv = new QVBoxLayout(pppMoreMenu);
    mv->setContentsMargins(4, 4, 4, 4);
    mv->setSpacing(0);
    lbiShowDetail = PenProdMenuItem(pppMoreMenu, "lbiShowDetail", QStringLiteral("Ver detalhe"));
    lbiSalesOpen = PenProdMenuItem(pppMoreMenu, "lbiSalesOpen", QStringLiteral("Liquidar"));
    lbiRemove = PenProdMenuItem(pppMoreMenu, "lbiRemove", QStringLiteral("Anular"));
    lbiRemove->setProperty("role", QStringLiteral("remove"));
    TAppStyle::SetTextColor(lbiRemove, QColor(0xC7, 0x00, 0x39));
    for (QPushButton* b : {lbiShowDetail, lbiSalesOpen, lbiRemove}) mv->addWidget(b);
    pppMoreMenu->setFixedWidth(160);
    // No outer layout sizes the menu, so it takes its height from its content: three items of 36
    // plus margins of 4 and 4 make 116, and the frame's border comes on top.
    pppMoreMenu->adjustSize();
    // Without this the menu would appear together with the frame, as child widgets do.
    pppMoreMenu->hide();

    // The code entry.
    lytSearchByCode = new TOverlayPopup(this, QSize(360, 150), true);
    lytSearchByCode->setObjectName(QStringLiteral("lytSearchByCode"));
    auto* cv = new QVBoxLayout(lytSearchByCode->Body());
    cv->setContentsMargins(16, 12, 16, 12);
    auto* ct = new QHBoxLayout();
    auto* codeTitle = new QLabel(QStringLiteral("INSIRA O CÓDIGO"), lytSearchByCode->Body());
    QFont bold = codeTitle->font();
    bold.setBold(true);
    codeTitle->setFont(bold);
    ct->addWidget(codeTitle, 1);
    auto* codeClose = PlansUi::Glyph(TImageListId::FrameBase, "Close", lytSearchByCode->Body(), "btnCloseCode");
    ct->addWidget(codeClose);
    cv->addLayout(ct);
    edCode = new QLineEdit(lytSearchByCode->Body());
    edCode->setObjectName(QStringLiteral("edCode"));
    edCode->setPlaceholderText(QStringLiteral("Código"));
    edCode->setClearButtonEnabled(true);
    edCode->setFixedHeight(36);
    cv->addWidget(edCode);
    cv->addStretch(1);

    FStatusFilter = new TFrameSearchWithButtonAndPopup(lytStatusFilter, QStringLiteral("MyLightGrayButton"), 100, false);
    FStatusFilter->setObjectName(QStringLiteral("ffrmStatusFilter"));
    sf->addWidget(FStatusFilter);
    FStatusList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString());
    FStatusList->setObjectName(QStringLiteral("ffrmStatusFilterList"));
    FStatusList->SetClassName(QStringLiteral("TPenProdStatus"));
    FStatusFilter->ffrmObjectSearch = FStatusList;
    FStatusFilter->Init();

    FVM = new TViewModelPenProdSearch(this);
    WatchTasks(&FVM->Tasks());
    // The button starts with the view model's own status. SearchObject sets the text again after
    // each choice.
    FStatusFilter->btnObjctId->setText(FVM->PenProdStatus().Description());

    MakeWizard();
    // The detail is built once and refilled for each row, unlike the wizard. Its close callback
    // has no effect when the host gave no container.
    FDetail = new TFramePenProdDetail(FDetailParent ? FDetailParent : this, [this] { ShowOverlay(FDetailContainer, false); });
    if (FDetailParent) {
        // A host widget that already has a layout keeps it, because Qt refuses a second layout on
        // the same widget.
        if (!FDetailParent->layout()) new QVBoxLayout(FDetailParent);
        FDetailParent->layout()->setContentsMargins(0, 0, 0, 0);
        FDetailParent->layout()->addWidget(FDetail);
    } else {
        // With no host widget the detail is a child of this frame outside any layout, and would
        // otherwise show on top of the tab's content.
        FDetail->hide();
    }

    grdData->SetGridModel(FVM->adsData());
    grdData->SetStretchField(QStringLiteral("Description"));
    grdData->ApplyFieldSizes();
    ConfigGrid(grdData);
    // Stays disabled until a read brings rows.
    grdData->setEnabled(false);

    // The grid and its model both report check changes. RefreshSelectionButton works out the whole
    // state anew each time, so running twice for one click does no harm.
    connect(grdData, &TDataGrid::CheckChanged, this, &TFramePenProdSearch::RefreshSelectionButton);
    connect(FVM->adsData(), &TGridModel::CheckChanged, this, &TFramePenProdSearch::RefreshSelectionButton);
    connect(btnEdit, &QAbstractButton::clicked, this, &TFramePenProdSearch::btnEditClick);
    connect(lbiShowDetail, &QAbstractButton::clicked, this, &TFramePenProdSearch::lbiShowDetailClick);
    connect(lbiSalesOpen, &QAbstractButton::clicked, this, &TFramePenProdSearch::lbiSalesOpenClick);
    connect(lbiRemove, &QAbstractButton::clicked, this, &TFramePenProdSearch::lbiRemoveClick);
    connect(btnAdd, &QAbstractButton::clicked, this, &TFramePenProdSearch::btnAddClick);
    connect(btnBarcode, &QAbstractButton::clicked, this, &TFramePenProdSearch::btnBarcodeClick);
    connect(codeClose, &QAbstractButton::clicked, lytSearchByCode, &TOverlayPopup::Close);
    // Enter starts the lookup with the outer spaces cut: " 123 " is looked up as "123". Blank
    // input does nothing and leaves the popup open.
    connect(edCode, &QLineEdit::returnPressed, this, [this] {
        const QString code = edCode->text().trimmed();
        if (!code.isEmpty()) GetProductByCode(code);
    });
    // The list is filled at each click with the status id of that moment, so it follows earlier
    // choices.
    connect(FStatusFilter->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FStatusFilter->StartSearch();
        FStatusList->RefreshFrame(TSmallSearchType::ByEnum, true, FVM->GetPenProdStatusId(), -9999997);
    });
}

// Puts a fresh wizard in place of the current one. Its callbacks send the chosen object to
// SelectPenProd and close the overlay on cancel.
void TFramePenProdSearch::MakeWizard() {
    // deleteLater keeps the old wizard alive until control is back in the event loop, so a signal
    // of its own that is still running can finish. FWizard already points to the new one by then.
    if (FWizard) FWizard->deleteLater();
    QWidget* parent = FWizardParent ? FWizardParent : this;
    FWizard = new TFramePenProdWizardSearch(
        parent, [this](TDBObject* aObject) { SelectPenProd(aObject); }, [this] { ShowOverlay(FWizardContainer, false); }, nullptr);
    if (FWizardParent) {
        if (!FWizardParent->layout()) new QVBoxLayout(FWizardParent);
        FWizardParent->layout()->setContentsMargins(0, 0, 0, 0);
        FWizardParent->layout()->addWidget(FWizard);
    } else {
        FWizard->hide();
    }
}

// A null container is accepted, so the tab can run without host overlays. raise puts the opened
// overlay above its siblings.
void TFramePenProdSearch::ShowOverlay(TOverlayPopup* aContainer, bool aShow) {
    if (!aContainer) return;
    if (aShow) {
        aContainer->Open();
        aContainer->raise();
    } else {
        aContainer->Close();
    }
}

// Ties the wait cursor to the enabled state. Each call with false needs one with true in every
// callback that can end the work, or the tab stays blocked.
void TFramePenProdSearch::SetBackgroundEnabled(bool aEnabled) {
    if (FBackground) FBackground->setEnabled(aEnabled);
    if (aEnabled) StopCursor();
    else StartCursor();
}

// Reads the member again from the editor's view model; call it whenever that member changes.
// Without a member, or with one whose id is 0, no read is started.
void TFramePenProdSearch::ShowMember() {
    const TMember* m = FMemberViewModel ? FMemberViewModel->Member() : nullptr;
    FEntityId = m ? qint32(m->Id()) : 0;
    // The test of m comes first, so a null member means no permission and is not followed further.
    // A member without a club is checked as club 0.
    FPermissionOnClub = m && TSysVarPermissions::HasClubsUIPermission(m->ClubId() ? qint32(m->ClubId()->Id()) : 0);
    FIsLoaded = false;
    if (FEntityId != 0) RefreshFrame();
}

// FVM is null until InitFrame, and FLoading keeps a show event that arrives during a read from
// starting a second one.
void TFramePenProdSearch::showEvent(QShowEvent* aEvent) {
    TfrFrame::showEvent(aEvent);
    // A tab whose last read failed reads again when it is shown again.
    if (FVM && !FIsLoaded && !FLoading && FEntityId != 0) RefreshFrame();
}

// Reads the rows for FEntityId and the chosen status. FLoading is set before the call, so
// whichever callback runs can clear it, even one that runs at once.
void TFramePenProdSearch::RefreshFrame() {
    if (!FVM) return;
    FLoading = true;
    SetBackgroundEnabled(false);
    FVM->GetPenProdByMember(
        FEntityId, FVM->GetPenProdStatusId(),
        [this](int aCount) {
            FLoading = false;
            lblInfoHtml->setText(FVM->InfoHtml(TSysVarSettingsVantor::GetInstance().CurrencyCode()));
            if (FFrameSetTitle) FFrameSetTitle(TViewModelPenProdSearch::TitleCount(aCount));
            // The check mark in the header belongs to the previous rows, so it is taken off before
            // the new ones are used.
            grdData->Header()->SetAllChecked(0, false);
            grdData->setEnabled(grdData->HasDataRows());
            if (grdData->HasDataRows()) grdData->SelectFirstRow();
            FIsLoaded = true;
            SetBackgroundEnabled(true);
            // Comes last, when the new rows are in place, so the button's count and the menu match
            // them.
            RefreshSelectionButton();
        },
        [this](const QString& aText) {
            // The rows shown stay: an empty list would hide what is owed.
            FLoading = false;
            // This also takes back an earlier success: if the read after a cancellation fails, the
            // tab counts as not loaded and showEvent tries again.
            FIsLoaded = false;
            SetBackgroundEnabled(true);
            RefreshSelectionButton();
            ShowBaseErrorMessage(aText);
        });
}

// Takes the whole state from MenuState and keeps none here, so it may run at any time after
// InitFrame.
void TFramePenProdSearch::RefreshSelectionButton() {
    const TViewModelPenProdSearch::TMenuState state = FVM->MenuState();
    btnEdit->setEnabled(state.EditEnabled);
    btnEdit->setText(state.EditText);
    lbiShowDetail->setEnabled(state.DetailEnabled);
    // The menu hangs from btnEdit and acts on the selection, so it must not stay open once the
    // button is disabled.
    if (!state.EditEnabled) pppMoreMenu->hide();
}

// Ignores an empty choice and an entry that names another enum. An entry with no enum name is
// accepted. The status is set before RefreshFrame because the read takes its status id from the
// view model.
void TFramePenProdSearch::SearchObject(TSearchedObject& aObject) {
    if (!aObject.Entry) return;
    if (!aObject.Entry->EnumName().isEmpty() && aObject.Entry->EnumName() != QLatin1String("TPenProdStatus")) return;
    FVM->SetPenProdStatus(aObject.Entry);
    FStatusFilter->btnObjctId->setText(FVM->PenProdStatus().Description());
    FStatusFilter->EndSearch();
    RefreshFrame();
}

// pppMoreMenu is null when this comes before InitFrame.
void TFramePenProdSearch::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    if (pppMoreMenu) pppMoreMenu->hide();
}

// Opens the menu, or closes it if it is already open. The club permission is tested here, and the
// menu's own handlers do not test it again.
void TFramePenProdSearch::btnEditClick() {
    if (!FPermissionOnClub) {
        ShowBaseInfoMessage(NoClubPermission);
        return;
    }
    if (pppMoreMenu->isVisible()) {
        pppMoreMenu->hide();
        return;
    }
    // The menu is a child of the frame, so the button's lower left corner is converted to frame
    // coordinates. With the button's top at y = 18 and its height of 36, the menu starts at y =
    // 54.
    const QPoint below = btnEdit->mapTo(this, QPoint(0, btnEdit->height()));
    pppMoreMenu->move(below);
    PopupRule::Follow(pppMoreMenu, btnEdit);
    pppMoreMenu->show();
    pppMoreMenu->raise();
}

void TFramePenProdSearch::lbiShowDetailClick() {
    pppMoreMenu->hide();
    TPenProdDecor* row = FVM->GetSelectedPenProdDecor();
    if (!row) return;
    // The detail is filled before the overlay opens, so the previous row does not show first.
    FDetail->RefreshFrame(row);
    ShowOverlay(FDetailContainer, true);
}

// Settling needs the role permission for SalesScreen as well as the club permission tested when
// the menu opened. With no callback set or no payable rows it ends without a message.
void TFramePenProdSearch::lbiSalesOpenClick() {
    if (!TSysVarPermissions::HasRolesUIPermission(SalesScreen)) {
        ShowBaseInfoMessage(NoRolePermission);
        return;
    }
    pppMoreMenu->hide();
    const QList<int> ids = FVM->GetPenProdForPayment();
    if (!FFrameSalesPendProd || ids.isEmpty()) return;
    // This local holds the member only until the method returns, so the callback must not keep the
    // raw pointer for later use.
    const auto member = TViewModelPenProdSearch::GetMemberForPayment(FEntityId);
    FFrameSalesPendProd(member.get(), ids);
}

// Only asks. The cancellation runs from the question's callback, and a selection that cannot be
// cancelled raises no question.
void TFramePenProdSearch::lbiRemoveClick() {
    pppMoreMenu->hide();
    if (!FVM->CanCancel()) return;
    ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Anular Produtos Pendentes"),
                 QStringLiteral("Pretende anular o(s) produto(s) selecionado(s)?"), QStringLiteral("Sim, anular"),
                 QStringLiteral("Não, voltar ao formulário"), [this] { CancelPenProd(); }, {}, 160);
}

// Cancels without asking, so callers must have the user's answer first. All three outcomes read
// the rows again.
void TFramePenProdSearch::CancelPenProd() {
    SetBackgroundEnabled(false);
    FVM->CancelPenProd(
        TSysConnection::GetInstance().UserXId(),
        [this](int) {
            // Enabled before RefreshFrame, which disables it again, so that starts and stops of
            // the cursor stay in pairs.
            SetBackgroundEnabled(true);
            RefreshFrame();
        },
        [this](const QString& aMessage) {
            SetBackgroundEnabled(true);
            ShowBaseInfoMessage(aMessage);
            RefreshFrame();
        },
        [this](const QString& aText) {
            SetBackgroundEnabled(true);
            ShowBaseErrorMessage(aText);
            RefreshFrame();
        });
}

void TFramePenProdSearch::btnAddClick() {
    if (!FPermissionOnClub) {
        ShowBaseInfoMessage(NoClubPermission);
        return;
    }
    // A new wizard for each addition means that no search text, quantity or price is left from the
    // one before. It is configured before the overlay opens and loads its products afterwards,
    // with the overlay already on screen.
    MakeWizard();
    FWizard->ConfigForInsertPerProd();
    ShowOverlay(FWizardContainer, true);
    FWizard->LoadWizardData(FEntityId);
}

// Stores a pending product coming from the wizard or from the code lookup. The cast turns away
// null and other types, such as the product the wizard hands over in its select mode.
void TFramePenProdSearch::SelectPenProd(TDBObject* aObject) {
    auto* pen = dynamic_cast<TPenProd*>(aObject);
    if (!pen) return;
    // The overlay is closed but FWizard is kept, since pen can come from the wizard's view model
    // and SaveUpdate still needs it.
    ShowOverlay(FWizardContainer, false);
    SetBackgroundEnabled(false);
    FVM->SaveUpdate(
        *pen,
        [this](bool aSuccess, const QString& aMessage) {
            SetBackgroundEnabled(true);
            // An empty or blank message gets the general text. On success the message is not
            // shown.
            if (!aSuccess) ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage);
            RefreshFrame();
        },
        [this](const QString& aText) {
            SetBackgroundEnabled(true);
            ShowBaseErrorMessage(aText);
            RefreshFrame();
        });
}

void TFramePenProdSearch::btnBarcodeClick() {
    if (!FPermissionOnClub) {
        ShowBaseInfoMessage(NoClubPermission);
        return;
    }
    lytSearchByCode->Open();
    lytSearchByCode->raise();
    edCode->clear();
    // The focus goes to the emptied field, so a code can be typed at once and sent with Enter.
    edCode->setFocus();
}

// Looks a product up and, if found, stores it at once through SelectPenProd, with no wizard step
// for quantity or price. The club passed is the one from the settings, while FPermissionOnClub is
// about the member's club.
void TFramePenProdSearch::GetProductByCode(const QString& aCode) {
    lytSearchByCode->Close();
    SetBackgroundEnabled(false);
    FVM->GetPenProdByProductCode(
        FEntityId, aCode, TSysVarSettingsVantor::GetInstance().ClubId(), TSysConnection::GetInstance().UserXId(),
        [this](TPenProd* aPenProd) {
            SetBackgroundEnabled(true);
            // Null means that no product has this code. SelectPenProd disables the content again
            // itself, which is why it is enabled just before.
            if (aPenProd) SelectPenProd(aPenProd);
            else ShowBaseInfoMessage(NoSuchCode);
        },
        [this](const QString& aText) {
            SetBackgroundEnabled(true);
            ShowBaseInfoMessage(aText);
        });
}
