/*
 * Builds the quota detail list: a filter drawer, an actions menu with two sub-menus and modal
 * dialogs laid over the list, all wired in the constructor. A load applies pending caller
 * parameters in BeforeLoad, gathers bindings and date boxes in Query, and adjusts title and
 * columns in AfterLoad. An action starts from a menu entry, is checked by the view model for a
 * refusal, usually passes through a dialog, and ends in an asynchronous view-model call whose
 * callbacks lift the busy state. Between opening a dialog and confirming it, the pending choice
 * lives in members such as FSubMenuEntry, FChangeStatusMode, FConfirmMode, FTagMode and
 * FPayLinkChannel, so these must be set before the layer is shown.
 */
#include "Frame.DashboardCenter.PerPayDetail.h"
#include "Ui.PopupRule.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Dashboard.Helpers.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TagNames.h"
#include "Grid.View.h"
#include "SendMailing.Recipient.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.NumberBox.h"

#include <QCheckBox>
#include <QColor>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using TDetailVM = TViewModelDashboardCenterPerpayDetail;
using TEntry = TDetailVM::TEntry;

// These settings go to the base frame once, from the constructor's initialiser list. ReloadOn ties
// the list to quota record changes, and StretchField has to match a field name of the grid's rows.
TDashboardListLook PerPayDetailLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Lista de Quotas");
    l.ExportTitle = QStringLiteral("Lista de Quotas");
    l.StretchField = QStringLiteral("MemberName");
    l.FrozenColumns = 3;
    l.Selection = true;
    l.ErrorsAsInfo = true;
    l.GroupsOpen = false;
    l.ReloadOn = RecordChangeKinds::Quotas();
    return l;
}

// A modal layer: a dimmed cover over the frame with a box of its own size
// in the middle, a header with the title and a close button that hides it.
struct TPerPayDetailDialog {
    // The struct owns nothing: Layer belongs to the parent widget passed in, and the other two
    // live inside Layer. Callers append their own content to Rows, below the header that is
    // already there.
    QFrame* Layer = nullptr;
    QVBoxLayout* Rows = nullptr;
    QLabel* Title = nullptr;
};

// Object names derive from aName, so "rcTag" yields "rcTag", "rcTagBox", "rcTagTitle" and
// "rcTagClose". The name also goes into the style sheets, so it has to be a valid style sheet id
// and unique in the frame.
TPerPayDetailDialog PerPayDetailDialog(QWidget* aParent, const char* aName, const QString& aTitle, int aWidth, int aHeight) {
    TPerPayDetailDialog d;
    d.Layer = new QFrame(aParent);
    d.Layer->setObjectName(QString::fromLatin1(aName));
    d.Layer->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the dimmed background on the cover alone; a bare declaration would
    // cascade to the box and the controls inside it.
    d.Layer->setStyleSheet(QStringLiteral("#%1 { background: rgba(0, 0, 0, 90); }").arg(QString::fromLatin1(aName)));
    auto* centre = new QGridLayout(d.Layer);
    auto* box = new QFrame(d.Layer);
    box->setObjectName(QString::fromLatin1(aName) + QStringLiteral("Box"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#%1Box { background: white; border-radius: 6px; }").arg(QString::fromLatin1(aName)));
    // The box keeps this size whatever the frame's size, so long texts added by callers need word
    // wrap to fit its width.
    box->setFixedSize(aWidth, aHeight);
    centre->addWidget(box, 0, 0, Qt::AlignCenter);
    d.Rows = new QVBoxLayout(box);
    auto* header = new QHBoxLayout;
    d.Title = new QLabel(aTitle, box);
    d.Title->setObjectName(QString::fromLatin1(aName) + QStringLiteral("Title"));
    d.Title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    header->addWidget(d.Title, 1);
    auto* close = new QToolButton(box);
    close->setObjectName(QString::fromLatin1(aName) + QStringLiteral("Close"));
    close->setText(QStringLiteral("✕"));
    header->addWidget(close);
    d.Rows->addLayout(header);
    // Closing only hides the layer. The widgets and their contents survive, which is why the
    // methods that open a dialog reset its fields first.
    QObject::connect(close, &QToolButton::clicked, d.Layer, &QWidget::hide);
    PopupRule::FollowCloseButton(d.Layer, close);
    d.Layer->hide();
    return d;
}

// A colour of the settings, or aFallback when it names none.
QString PerPayDetailColor(const QString& aSetting, const char* aFallback) {
    // The result is pasted into style sheets, where an invalid colour name would lose the
    // declaration, so it is checked before use.
    return QColor::isValidColorName(aSetting) ? aSetting : QString::fromLatin1(aFallback);
}

// The boxes hold a QDate while the view model's calls take TDateTime; every date box read for a
// query or a cancellation goes through this conversion.
TDateTime PerPayDetailDay(const QDateEdit* aBox) { return TDateTime::FromDate(aBox->date()); }

}  // namespace

// The base is built first and receives the new view model, so FVM can be read back from
// ListViewModel() with its concrete type. That static_cast holds only while the object passed to
// the base is a TDetailVM. FParams keeps the caller's filter until BeforeLoad applies it.
TFrameDashboardCenterPerPayDetail::TFrameDashboardCenterPerPayDetail(QWidget* aOwner, TFrameShortcut aFrameShortcut,
                                                                     const TFrameFilterParams& aFrameFilterParams,
                                                                     std::function<void(int)> aFrameShortcutCredits)
    : TDashboardMemberActionsFrame(aOwner, new TDetailVM, PerPayDetailLook(), std::move(aFrameShortcut), std::move(aFrameShortcutCredits)),
      FVM(static_cast<TDetailVM*>(ListViewModel())),
      FParams(aFrameFilterParams) {
    setObjectName(QStringLiteral("TFrameDashboardCenterPerPayDetail"));
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    const QDate today = TDateTime::Now().Date();
    // The two fillers differ only in the search type they request; both pass on the id currently
    // bound. The club picker below needs its own lambda because it passes the company id as the
    // last argument.
    auto byEnum = [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997); };
    auto byDescription = [](TFrameSmallSearchForPopup& aList, int aCurrent) {
        aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, -9999997);
    };

    // --- the drawer -------------------------------------------------------------
    AddFilterLabel(QStringLiteral("Clube"));
    // The company id is captured by value, so the filler does not depend on this constructor's
    // locals when it runs later. The TDetailVM::Club key is the same one ApplyParams writes to.
    AddPicker(QStringLiteral("FfrmSmallSearchClubEnumBinding"), TDetailVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              [company](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company); });
    AddFilterLabel(QStringLiteral("Estado do cliente"));
    AddPicker(QStringLiteral("FfrmSmallSearchMemberStatusEnumBinding"), TDetailVM::MemberStatus, QStringLiteral("TMemberStatus"),
              QStringLiteral("Name"), true, byEnum);
    AddFilterLabel(QStringLiteral("Estado da quota"));
    AddPicker(QStringLiteral("FfrmSmallSearchPerPayEnumBinding"), TDetailVM::PerPay, QStringLiteral("TPPStateDashboard"), QStringLiteral("Name"),
              true, byEnum);
    // Check box and both dates sit in one container so that ShowDocDate can collapse the whole
    // block when the chosen quota state is not the paid one.
    lytDocDate = new QWidget(mtvFilter);
    lytDocDate->setObjectName(QStringLiteral("lytDocDate"));
    auto* docRows = new QVBoxLayout(lytDocDate);
    docRows->setContentsMargins(0, 0, 0, 0);
    chkCheckDocDate = new QCheckBox(QStringLiteral("Combinar com data da fatura"), lytDocDate);
    chkCheckDocDate->setObjectName(QStringLiteral("chkCheckDocDate"));
    dteBeginDoc = NewDateBox(lytDocDate, QStringLiteral("dteBeginDoc"), today);
    dteEndDoc = NewDateBox(lytDocDate, QStringLiteral("dteEndDoc"), today);
    auto* docDates = new QHBoxLayout;
    docDates->addWidget(dteBeginDoc, 1);
    docDates->addWidget(dteEndDoc, 1);
    docRows->addWidget(chkCheckDocDate);
    docRows->addLayout(docDates);
    Filters()->addWidget(lytDocDate);
    // This keeps the dates editable only while the box is ticked. It runs only on a change of the
    // tick, so ShowDocDate does not rely on it to disable the dates.
    connect(chkCheckDocDate, &QCheckBox::toggled, this, [this](bool aOn) {
        dteBeginDoc->setEnabled(aOn);
        dteEndDoc->setEnabled(aOn);
    });
    AddFilterLabel(QStringLiteral("Data de"));
    AddPicker(QStringLiteral("FfrmSmallSearchFilterPerPayDate"), TDetailVM::FilterPerPayDate, QStringLiteral("TFilterPerPayDate"),
              QStringLiteral("Name"), true, byEnum);
    // The default period is the whole current month: on 10 February 2023 the boxes start at 1 and
    // 28 February. ApplyParams replaces each end only when the caller supplies that date.
    dteBegin = NewDateBox(mtvFilter, QStringLiteral("dteBegin"), QDate(today.year(), today.month(), 1));
    dteEnd = NewDateBox(mtvFilter, QStringLiteral("dteEnd"), QDate(today.year(), today.month(), today.daysInMonth()));
    auto* period = new QHBoxLayout;
    period->addWidget(dteBegin, 1);
    period->addWidget(dteEnd, 1);
    Filters()->addLayout(period);
    chkEndOfAgreement = new QCheckBox(QStringLiteral("Mostrar apenas quotas com indicação de término/renovação"), mtvFilter);
    chkEndOfAgreement->setObjectName(QStringLiteral("chkEndOfAgreement"));
    Filters()->addWidget(chkEndOfAgreement);
    AddFilterLabel(QStringLiteral("Família / Subfamília"));
    // The current id is not passed on here: this binding is a pair of family and subfamily, stored
    // through SetProdGrp in BindPicked, not a single id.
    AddPicker(QStringLiteral("FfrmSmallSearchProdGrp"), TDetailVM::ProdGrp, QStringLiteral("TProdGrpOrTProdGT"), QStringLiteral("Description"),
              true, [](TFrameSmallSearchForPopup& aList, int) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, -9999997, -9999997); });
    AddFilterLabel(QStringLiteral("Plano"));
    AddPicker(QStringLiteral("FfrmSmallSearchPerProd"), TDetailVM::PerProd, QStringLiteral("TPerProd"), QStringLiteral("Description"), true,
              byDescription);
    AddFilterLabel(QStringLiteral("Staff"));
    AddPicker(QStringLiteral("FfrmSmallSearchEntityView"), TDetailVM::Staff, QStringLiteral("TEntityView"), QStringLiteral("Name"), true,
              [](TFrameSmallSearchForPopup& aList, int) { aList.RefreshFrameForEntity({4, 5, 6}, -9999997, -9999997, false); });
    AddFilterLabel(QStringLiteral("Meio de Pagamento (ficha de cliente)"));
    AddPicker(QStringLiteral("FfrmSmallSearchPayMech"), TDetailVM::PayMech, QStringLiteral("TPayMech"), QStringLiteral("Description"), true,
              byDescription);
    AddFilterLabel(QStringLiteral("Agrupar"));
    AddPicker(QStringLiteral("FfrmSmallSearchGroup"), TDetailVM::Group, QStringLiteral("TGroupColumnsDashboardQuotas"),
              QStringLiteral("Description"), true, byEnum);
    AddVisibleColumns();
    AddFilterLabel(QStringLiteral("Etiquetas"));
    AddPicker(QStringLiteral("FfrmSmallSearchTags"), TDetailVM::Tags, QStringLiteral("TTags"), QStringLiteral("Description"), true, byEnum);
    // The chosen tag names are kept by this frame and not by a view-model binding, so Query asks
    // it for them directly.
    frmTagNames = new TFrameTagNames(mtvFilter, nullptr, this, QStringLiteral("TTag"), false);
    frmTagNames->setObjectName(QStringLiteral("frmTagNames"));
    Filters()->addWidget(frmTagNames);

    // --- the actions menu: the kit's send entries, then ours ------------------------
    const QString error = QStringLiteral("#C70039");
    // The entries are appended to the layout the base created for pppSendMenu. The cast is
    // unchecked, so that layout has to remain a QVBoxLayout.
    auto* menu = static_cast<QVBoxLayout*>(pppSendMenu->layout());
    lbiMBPay = ActionMenuItem(QStringLiteral("Pagamento por Link"), pppSendMenu, "lbiMBPay");
    lbiAuthorization = ActionMenuItem(QStringLiteral("Autorização"), pppSendMenu, "lbiAuthorization");
    lbiStandby = ActionMenuItem(QStringLiteral("Suspensão"), pppSendMenu, "lbiStandby");
    lbiDiscount = ActionMenuItem(QStringLiteral("Descontos"), pppSendMenu, "lbiDiscount");
    lbiPlans = ActionMenuItem(QStringLiteral("Associar planos"), pppSendMenu, "lbiPlans");
    lbiTags = ActionMenuItem(QStringLiteral("Associar etiquetas"), pppSendMenu, "lbiTags");
    lbiRemove = ActionMenuItem(QStringLiteral("Cancelar Plano"), pppSendMenu, "lbiRemove", error);
    // A new menu entry has to be added to this list as well: it gives the button its place in the
    // menu and the event filter that makes hovering work.
    for (QPushButton* b : {lbiMBPay, lbiAuthorization, lbiStandby, lbiDiscount, lbiPlans, lbiTags, lbiRemove}) {
        menu->addWidget(b);
        b->installEventFilter(this);
    }
    // The base's own send entries are watched too, so moving the mouse onto one of them closes a
    // sub-menu left open by a neighbouring entry.
    for (QPushButton* b : {lbiSendSms, lbiSendPush, lbiEmailMarketing, lbiWhatsAppMarketing}) b->installEventFilter(this);
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString subLook = QStringLiteral("QFrame { background: %1; } QPushButton { color: %2; }").arg(PerPayDetailColor(settings.MenuSideColor(), "#232B31"), PerPayDetailColor(settings.MenuFontColor(), "#FFFFFF"));
    // Both sub-menus are children of the frame and not of pppSendMenu, so hiding the main menu
    // does not hide them. HideMenus therefore handles all three.
    pppSubMenu = new QFrame(this);
    pppSubMenu->setObjectName(QStringLiteral("pppSubMenu"));
    pppSubMenu->setStyleSheet(subLook);
    auto* sub = new QVBoxLayout(pppSubMenu);
    sub->setContentsMargins(4, 4, 4, 4);
    // One "Adicionar" / "Remover" pair serves authorisation, suspension, discount and tags. Which
    // of them a click means is held in FSubMenuEntry.
    lbiAdd = ActionMenuItem(QStringLiteral("Adicionar"), pppSubMenu, "lbiAdd");
    lbiRemoveSub = ActionMenuItem(QStringLiteral("Remover"), pppSubMenu, "lbiRemoveSub");
    sub->addWidget(lbiAdd);
    sub->addWidget(lbiRemoveSub);
    pppSubMenu->hide();
    pppMBPayMenu = new QFrame(this);
    pppMBPayMenu->setObjectName(QStringLiteral("pppMBPayMenu"));
    pppMBPayMenu->setStyleSheet(subLook);
    auto* pay = new QVBoxLayout(pppMBPayMenu);
    pay->setContentsMargins(4, 4, 4, 4);
    lbiSMSMouseMBPay = ActionMenuItem(QStringLiteral("Via SMS"), pppMBPayMenu, "lbiSMSMouseMBPay");
    lbiEmailMouseMBPay = ActionMenuItem(QStringLiteral("Via email"), pppMBPayMenu, "lbiEmailMouseMBPay");
    pay->addWidget(lbiSMSMouseMBPay);
    pay->addWidget(lbiEmailMouseMBPay);
    pppMBPayMenu->hide();
    // A click does the same as hovering in eventFilter, so the sub-menus can also be reached
    // without an Enter event.
    connect(lbiAuthorization, &QPushButton::clicked, this, [this] { OpenSubMenu(TEntry::Authorization); });
    connect(lbiStandby, &QPushButton::clicked, this, [this] { OpenSubMenu(TEntry::Suspension); });
    connect(lbiDiscount, &QPushButton::clicked, this, [this] { OpenSubMenu(TEntry::Discount); });
    connect(lbiTags, &QPushButton::clicked, this, [this] { OpenSubMenu(TEntry::Tags); });
    connect(lbiMBPay, &QPushButton::clicked, this, [this] {
        pppSubMenu->hide();
        PlaceMenu(pppMBPayMenu, lbiMBPay);
    });
    connect(lbiAdd, &QPushButton::clicked, this, &TFrameDashboardCenterPerPayDetail::lbiAddMouseClick);
    connect(lbiRemoveSub, &QPushButton::clicked, this, &TFrameDashboardCenterPerPayDetail::lbiRemoveMouseClick);
    connect(lbiSMSMouseMBPay, &QPushButton::clicked, this, [this] { PayLinkClick(TCommunicationChannels::ccSMS); });
    connect(lbiEmailMouseMBPay, &QPushButton::clicked, this, [this] { PayLinkClick(TCommunicationChannels::ccEmail); });
    connect(lbiPlans, &QPushButton::clicked, this, &TFrameDashboardCenterPerPayDetail::lbiPlansClick);
    connect(lbiRemove, &QPushButton::clicked, this, &TFrameDashboardCenterPerPayDetail::lbiRemoveClick);
    // This runs in addition to whatever the base does with btnSelected. It clears sub-menus left
    // from an earlier use, which would otherwise float beside the menu.
    connect(btnSelected, &QPushButton::clicked, this, [this] {
        pppSubMenu->hide();
        pppMBPayMenu->hide();
    });

    // --- the change-status dialog -------------------------------------------------
    TPerPayDetailDialog status = PerPayDetailDialog(this, "rcChangeStatus", QStringLiteral("Suspensão"), 400, 224);
    // Controls are created with the layer as parent, but adding them to Rows moves them under the
    // white box, because Qt gives a widget in a layout the layout's own widget as parent. The same
    // holds for the dialogs below.
    rcChangeStatus = status.Layer;
    lblChangeStatusTitle = status.Title;
    status.Rows->addWidget(new QLabel(QStringLiteral("Insira o motivo pelo qual está a realizar esta operação"), rcChangeStatus));
    edtReason = new QLineEdit(rcChangeStatus);
    edtReason->setObjectName(QStringLiteral("edtReason"));
    // The length limit stops typing beyond 40 characters; whether the text is acceptable is
    // decided later by ReasonRefusal.
    edtReason->setMaxLength(40);
    status.Rows->addWidget(edtReason);
    btnConfirmChangeStatus = new QPushButton(QStringLiteral("Confirmar"), rcChangeStatus);
    btnConfirmChangeStatus->setObjectName(QStringLiteral("btnConfirmChangeStatus"));
    status.Rows->addWidget(btnConfirmChangeStatus);
    connect(btnConfirmChangeStatus, &QPushButton::clicked, this, &TFrameDashboardCenterPerPayDetail::btnConfirmChangeStatusClick);

    // --- the confirmation dialog ----------------------------------------------------
    TPerPayDetailDialog confirm = PerPayDetailDialog(this, "rcConfirm", QStringLiteral("Anular suspensão"), 400, 200);
    rcConfirm = confirm.Layer;
    lblConfirmTitle = confirm.Title;
    lblConfirmText = new QLabel(QStringLiteral("Tem a certeza que pretende anular a suspensão?"), rcConfirm);
    lblConfirmText->setObjectName(QStringLiteral("lblConfirmText"));
    lblConfirmText->setWordWrap(true);
    confirm.Rows->addWidget(lblConfirmText, 1);
    auto* confirmButtons = new QHBoxLayout;
    btnConfirmYes = new QPushButton(QStringLiteral("Sim, remover"), rcConfirm);
    btnConfirmYes->setObjectName(QStringLiteral("btnConfirmYes"));
    btnConfirmNo = new QPushButton(QStringLiteral("Não, voltar ao formulário"), rcConfirm);
    btnConfirmNo->setObjectName(QStringLiteral("btnConfirmNo"));
    for (QPushButton* b : {btnConfirmYes, btnConfirmNo}) {
        b->setMinimumWidth(160);
        confirmButtons->addWidget(b);
    }
    confirm.Rows->addLayout(confirmButtons);
    connect(btnConfirmNo, &QPushButton::clicked, rcConfirm, &QWidget::hide);
    // The dialog serves two removals and FConfirmMode tells them apart. Anything other than
    // mdRemoveDiscounts sets the selected quotas back to ppsUnpaid with an empty remark, so a
    // further mode needs its own branch here.
    connect(btnConfirmYes, &QPushButton::clicked, this, [this] {
        if (FConfirmMode == TDetailVM::mdRemoveDiscounts) ApplyOrRemoveDiscount(true);
        else ChangeStatus(QString(), int(TPPState::ppsUnpaid));
    });

    // --- the discount dialog ----------------------------------------------------------
    TPerPayDetailDialog discount = PerPayDetailDialog(this, "rcDiscount", QStringLiteral("Descontos"), 400, 200);
    rcDiscount = discount.Layer;
    discount.Rows->addWidget(new QLabel(QStringLiteral("Aplicar desconto em percentagem"), rcDiscount));
    edtDiscount = new TNumberBox(rcDiscount);
    edtDiscount->setObjectName(QStringLiteral("edtDiscount"));
    // The box accepts far more than a percentage, negative numbers included. The actual limits are
    // checked by DiscountRefusal when the user applies the value.
    edtDiscount->setRange(-1000000, 1000000);
    edtDiscount->setDecimals(2);
    discount.Rows->addWidget(edtDiscount);
    btnApplyDiscount = new QPushButton(QStringLiteral("Aplicar"), rcDiscount);
    btnApplyDiscount->setObjectName(QStringLiteral("btnApplyDiscount"));
    discount.Rows->addWidget(btnApplyDiscount);
    connect(btnApplyDiscount, &QPushButton::clicked, this, &TFrameDashboardCenterPerPayDetail::btnApplyDiscountClick);

    // --- the payment-link confirmation ----------------------------------------------------
    TPerPayDetailDialog link = PerPayDetailDialog(this, "rcPayLink", QStringLiteral("Aviso"), 400, 220);
    rcPayLink = link.Layer;
    lblPayLinkText = new QLabel(rcPayLink);
    lblPayLinkText->setObjectName(QStringLiteral("lblPayLinkText"));
    lblPayLinkText->setWordWrap(true);
    // The label interprets its text as HTML, so whatever is put into it has to be escaped first,
    // as PayLinkClick does.
    lblPayLinkText->setTextFormat(Qt::RichText);
    link.Rows->addWidget(lblPayLinkText, 1);
    auto* linkButtons = new QHBoxLayout;
    btnPayLinkSend = new QPushButton(QStringLiteral("Sim, enviar"), rcPayLink);
    btnPayLinkSend->setObjectName(QStringLiteral("btnPayLinkSend"));
    btnPayLinkBack = new QPushButton(QStringLiteral("Não, voltar atrás"), rcPayLink);
    btnPayLinkBack->setObjectName(QStringLiteral("btnPayLinkBack"));
    for (QPushButton* b : {btnPayLinkSend, btnPayLinkBack}) {
        b->setMinimumWidth(160);
        linkButtons->addWidget(b);
    }
    link.Rows->addLayout(linkButtons);
    connect(btnPayLinkBack, &QPushButton::clicked, rcPayLink, &QWidget::hide);
    // The channel comes from FPayLinkChannel, stored when the check for this dialog answered. It
    // is kept as an int and cast back here.
    connect(btnPayLinkSend, &QPushButton::clicked, this, [this] {
        rcPayLink->hide();
        SendPayLink(TCommunicationChannels(FPayLinkChannel));
    });

    // --- the cancel-plan dialog -----------------------------------------------------------
    TPerPayDetailDialog cancel = PerPayDetailDialog(this, "rcCancelEntPro", QStringLiteral("Confirmação"), 500, 300);
    rcCancelEntPro = cancel.Layer;
    auto* cancelText = new QLabel(QStringLiteral("Cancelar o plano e eliminar todas as quotas pendentes deste plano:"), rcCancelEntPro);
    cancelText->setWordWrap(true);
    cancel.Rows->addWidget(cancelText);
    auto* from = new QHBoxLayout;
    rbEntProPendingFrom = new QRadioButton(QStringLiteral("a partir de"), rcCancelEntPro);
    rbEntProPendingFrom->setObjectName(QStringLiteral("rbEntProPendingFrom"));
    dteEntProPendingFrom = NewDateBox(rcCancelEntPro, QStringLiteral("dteEntProPendingFrom"), today);
    from->addWidget(rbEntProPendingFrom);
    from->addWidget(dteEntProPendingFrom, 1);
    cancel.Rows->addLayout(from);
    // Both radio buttons end up with the same parent, the dialog's box, so Qt treats them as one
    // exclusive pair without a button group.
    rbEntProPendingAll = new QRadioButton(QStringLiteral("na totalidade (mesmo as que estão para trás)"), rcCancelEntPro);
    rbEntProPendingAll->setObjectName(QStringLiteral("rbEntProPendingAll"));
    cancel.Rows->addWidget(rbEntProPendingAll);
    cancel.Rows->addStretch();
    auto* cancelButtons = new QHBoxLayout;
    btnConfirmCancelEntPro = new QPushButton(QStringLiteral("Sim, cancelar o plano"), rcCancelEntPro);
    btnConfirmCancelEntPro->setObjectName(QStringLiteral("btnConfirmCancelEntPro"));
    btnConfirmCancelEntPro->setStyleSheet(QStringLiteral("background: #C70039; border: 1px solid #C70039; color: #EFEFEF; padding: 6px;"));
    btnCancelCancelEntPro = new QPushButton(QStringLiteral("Não, voltar ao formulário"), rcCancelEntPro);
    btnCancelCancelEntPro->setObjectName(QStringLiteral("btnCancelCancelEntPro"));
    cancelButtons->addWidget(btnConfirmCancelEntPro);
    cancelButtons->addWidget(btnCancelCancelEntPro);
    cancel.Rows->addLayout(cancelButtons);
    // The date matters only for "a partir de"; choosing the other option greys it out.
    connect(rbEntProPendingFrom, &QRadioButton::toggled, dteEntProPendingFrom, &QWidget::setEnabled);
    connect(btnCancelCancelEntPro, &QPushButton::clicked, rcCancelEntPro, &QWidget::hide);
    connect(btnConfirmCancelEntPro, &QPushButton::clicked, this, &TFrameDashboardCenterPerPayDetail::btnConfirmCancelEntProClick);

    // --- the tag dialog: its picker has no "Todos" ----------------------------------------------
    TPerPayDetailDialog tag = PerPayDetailDialog(this, "rcTag", QStringLiteral("Escolha uma etiqueta"), 340, 212);
    rcTag = tag.Layer;
    lblTagQuestion = new QLabel(rcTag);
    lblTagQuestion->setObjectName(QStringLiteral("lblTagQuestion"));
    tag.Rows->addWidget(lblTagQuestion);
    TFrameSearchWithButtonAndPopup* tagPicker =
        AddPicker(QStringLiteral("FfrmSmallSearchTag"), TDetailVM::Tag, QStringLiteral("TTag"), QStringLiteral("TagName"), false,
                  [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997); });
    // AddPicker is used so that the choice lands in the TDetailVM::Tag binding, where
    // btnChangeTagConfirmClick reads it. The widget itself belongs in this dialog and not among
    // the filters, hence the new parent.
    tagPicker->setParent(rcTag);
    tag.Rows->addWidget(tagPicker);
    lblTagWarning = new QLabel(rcTag);
    lblTagWarning->setObjectName(QStringLiteral("lblTagWarning"));
    lblTagWarning->setWordWrap(true);
    lblTagWarning->setStyleSheet(QStringLiteral("color: %1;").arg(PerPayDetailColor(settings.FormFontErrorColor(), "#C70039")));
    tag.Rows->addWidget(lblTagWarning);
    btnChangeTagConfirm = new QPushButton(QStringLiteral("Confirmar"), rcTag);
    btnChangeTagConfirm->setObjectName(QStringLiteral("btnChangeTagConfirm"));
    tag.Rows->addWidget(btnChangeTagConfirm);
    connect(btnChangeTagConfirm, &QPushButton::clicked, this, &TFrameDashboardCenterPerPayDetail::btnChangeTagConfirmClick);

    // --- the plan wizard's layer ----------------------------------------------------------------
    MakeWizardLayer();

    // The state is read from FParams because the bindings receive the caller's values only in
    // ApplyParams, during a load.
    ShowDocDate(FParams.PerPayStateId == int(TPPState::ppsPaid));
    ShowEndOfAgreement(false);
    // Start stays last: the overridden hooks, such as BeforeLoad and Query, use the menus, date
    // boxes and tag frame created above.
    Start();
}

TFrameDashboardCenterPerPayDetail::~TFrameDashboardCenterPerPayDetail() = default;

// The parameters are only stored here; BeforeLoad applies them. The flag has to be set before
// LoadData, or this load would run with the previous filters.
void TFrameDashboardCenterPerPayDetail::RefreshFrame(const TFrameFilterParams& aFrameFilterParams) {
    FParams = aFrameFilterParams;
    FApplyParams = true;
    LoadData();
}

// Invoice dates are offered only for paid quotas. Each call also clears the tick, so choosing a
// state again starts without the invoice date filter, even if the state is still the paid one.
void TFrameDashboardCenterPerPayDetail::ShowDocDate(bool aEnabled) {
    chkCheckDocDate->setChecked(false);
    chkCheckDocDate->setEnabled(aEnabled);
    // Clearing a box that was already clear emits no toggled signal, so the dates are disabled
    // explicitly. They become editable once the user ticks the box.
    dteBeginDoc->setEnabled(false);
    dteEndDoc->setEnabled(false);
    // The container is both shrunk to zero and hidden, so the drawer keeps no gap where the block
    // was.
    lytDocDate->setFixedHeight(aEnabled ? 72 : 0);
    lytDocDate->setVisible(aEnabled);
}

void TFrameDashboardCenterPerPayDetail::ShowEndOfAgreement(bool aEnabled) {
    // The tick is removed together with the box; otherwise Query would go on sending a filter the
    // user can no longer see.
    if (!aEnabled) chkEndOfAgreement->setChecked(false);
    chkEndOfAgreement->setEnabled(aEnabled);
    chkEndOfAgreement->setVisible(aEnabled);
}

// Copies the caller's filter into the date boxes and bindings. Filters the parameters do not
// carry, such as staff, payment method and tag names, are not touched here.
void TFrameDashboardCenterPerPayDetail::ApplyParams(const TFrameFilterParams& p) {
    // A zero date means the caller gave none, and the box keeps its date. With only StartDate set,
    // the period runs from that day to the end date already shown.
    if (!p.StartDate.IsZero()) dteBegin->setDate(p.StartDate.Date());
    if (!p.EndDate.IsZero()) dteEnd->setDate(p.EndDate.Date());
    FVM->SetBinding(TDetailVM::Club, p.ClubId, p.ClubName);
    FVM->SetBinding(TDetailVM::MemberStatus, p.MemberStatusId, p.MemberStatusDesc, QStringLiteral("TMemberStatus"));
    FVM->SetBinding(TDetailVM::PerPay, p.PerPayStateId, p.PerPayStateDesc, QStringLiteral("TPPStateDashboard"));
    FVM->SetBinding(TDetailVM::PerProd, p.PerProdId, p.PerProdDesc);
    FVM->SetBinding(TDetailVM::Group, p.GroupColumnsDashboardQuotasId, p.GroupColumnsDashboardQuotasDesc, QStringLiteral("TGroupColumnsDashboardQuotas"));
    // Picked applies the same rule when the user chooses a state; here the binding is set by code,
    // so the block is adjusted directly.
    ShowDocDate(p.PerPayStateId == int(TPPState::ppsPaid));
    // The date filter goes back to the begin date, which is why the end-of-agreement box is hidden
    // on the next line: it goes only with fppdEnd.
    FVM->SetBinding(TDetailVM::FilterPerPayDate, 0, TEnumTranslator::Translate(TFilterPerPayDate::fppdBegin), QStringLiteral("TFilterPerPayDate"));
    ShowEndOfAgreement(false);
    ShowBindings();
}

void TFrameDashboardCenterPerPayDetail::BeforeLoad() {
    // The parameters are applied once per request. Clearing the flag afterwards lets later
    // reloads, for example after an action, keep what the user has since changed in the drawer.
    if (FApplyParams) ApplyParams(FParams);
    FApplyParams = false;
    HideMenus();
    // A negative id stands for no grouping and becomes 0: -1 gives 0, while 3 stays 3.
    // GroupingOfLoad likewise treats 0 and below as ungrouped.
    FVM->ShowGroupField(qMax(0, FVM->BindingId(TDetailVM::Group)));
}

void TFrameDashboardCenterPerPayDetail::AfterLoad() {
    // The title follows the state that was bound for the load, so it changes with the list and not
    // already when the user picks another state in the drawer.
    lblTitle->setText(TDetailVM::TitleOf(FVM->BindingId(TDetailVM::PerPay)));
    // The grouping's key is in the group rows, not a column of its own beside its origin ("Plano" twice).
    DashboardList::HideGroupColumn(*grdData, *FVM->Rows());
}

// An empty string means there is no objection. Equal dates pass, so a period of one day works: 10
// to 10 May loads, 10 to 9 May is refused.
QString TFrameDashboardCenterPerPayDetail::LoadRefusal() const {
    return dteEnd->date() < dteBegin->date() ? QStringLiteral("A data inicial é superior à data final") : QString();
}

// Everything is read from the bindings and widgets at the moment of the load. The invoice dates
// are always passed, next to the tick that says whether they count.
TDashboardListViewModel::TQuery TFrameDashboardCenterPerPayDetail::Query() {
    return TDetailVM::GetPerPay(FVM->QueryOf(PerPayDetailDay(dteBegin), PerPayDetailDay(dteEnd), frmTagNames->GetTagNames(),
                                             chkCheckDocDate->isChecked(), PerPayDetailDay(dteBeginDoc), PerPayDetailDay(dteEndDoc),
                                             chkEndOfAgreement->isChecked()));
}

// Returning nullopt leaves the list ungrouped. Otherwise the two formats give the captions for the
// number of quotas and for the total in the summaries.
std::optional<TGridGroupOptions> TFrameDashboardCenterPerPayDetail::GroupingOfLoad() const {
    if (FVM->BindingId(TDetailVM::Group) <= 0) return std::nullopt;
    TGridGroupOptions o;
    o.CountFormat = QStringLiteral("Nr. Quotas: %g");
    o.SumFormat = QStringLiteral("Total: %n");
    o.MergeSummary = false;
    o.ShowGroupCount = false;
    return o;
}

// Two pickers control other fields: the quota state decides on the invoice dates, and the kind of
// date decides on the end-of-agreement box. Other bindings need nothing here.
void TFrameDashboardCenterPerPayDetail::Picked(const QString& aBinding) {
    if (aBinding == TDetailVM::PerPay) ShowDocDate(FVM->BindingId(TDetailVM::PerPay) == int(TPPState::ppsPaid));
    if (aBinding == TDetailVM::FilterPerPayDate) ShowEndOfAgreement(FVM->BindingId(TDetailVM::FilterPerPayDate) == int(TFilterPerPayDate::fppdEnd));
}

// Handles the picks that do not fit a plain id and name. True means the binding has been set here;
// false tells the caller that nothing was bound.
bool TFrameDashboardCenterPerPayDetail::BindPicked(const QString& aBinding, TSearchedObject& aObject) {
    if (aBinding == TDetailVM::Staff) {
        if (auto* person = dynamic_cast<TEntityView*>(aObject.Object)) {
            FVM->SetStaff(int(person->Id()), int(person->EntityTypeId()), person->Name());
            return true;
        }
        // An entry without a person behind it has no entity type, so kNone is stored in its place.
        if (aObject.Entry) {
            FVM->SetStaff(aObject.Entry->Id(), DashboardList::kNone, aObject.Entry->Description());
            return true;
        }
    }
    if (aBinding == TDetailVM::ProdGrp) {
        if (auto* g = dynamic_cast<TProdGrp*>(aObject.Object)) {
            // A subfamily carries its family along: subfamily 12 of family 3 is stored as the pair
            // 3 and 12. Without a family, kAll takes the first place and the family name stays
            // empty.
            const int family = g->ProdGTId() ? int(g->ProdGTId()->Id()) : DashboardList::kAll;
            FVM->SetProdGrp(family, int(g->Id()), g->ProdGTId() ? g->ProdGTId()->Description() : QString(), g->Description());
            return true;
        }
        // An entry with no product group behind it clears both levels to kAll, which lifts this
        // filter.
        if (aObject.Entry) {
            FVM->SetProdGrp(DashboardList::kAll, DashboardList::kAll, QString(), QString());
            return true;
        }
    }
    // A dynamic_cast of a null pointer gives null, so a pick without an object falls through these
    // tests to the final false.
    if (auto* plan = dynamic_cast<TPerProd*>(aObject.Object)) {
        FVM->SetBinding(aBinding, int(plan->Id()), plan->Description());
        return true;
    }
    if (auto* mech = dynamic_cast<TPayMech*>(aObject.Object)) {
        FVM->SetBinding(aBinding, int(mech->Id()), mech->Description());
        return true;
    }
    // The tag always goes to the Tag binding, whichever binding was passed in, because that is the
    // one the tag dialog reads on confirmation.
    if (auto* tag = dynamic_cast<TTag*>(aObject.Object)) {
        FVM->SetBinding(TDetailVM::Tag, int(tag->Id()), tag->TagName());
        return true;
    }
    return false;
}

// Only links in the MemberCode column are followed, and only while the grid has data rows. For
// "_481_#9035#" the text splits at "_" into an empty part, "481" and "#9035#"; section 1 is the
// member, "481".
void TFrameDashboardCenterPerPayDetail::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    if (aField != QLatin1String("MemberCode") || !grdData->HasDataRows()) return;
    // "_member_#quota#": the member between the two "_".
    const QString member = aHref.section(QLatin1Char('_'), 1, 1);
    OpenMemberLink(aSourceRow, member);
}

// The rows of this list have to be TPerPayView, as the cast is unchecked. A quota without a member
// has nobody to write to and yields nullopt.
std::optional<TSendRecipient> TFrameDashboardCenterPerPayDetail::RecipientOf(const TDBObject& aRow, int aMailingType) const {
    const auto& r = static_cast<const TPerPayView&>(aRow);
    if (r.MemberId() == 0) return std::nullopt;
    TSendRecipient s;
    s.Id = r.MemberId();
    s.Code = r.MemberCode();
    s.Name = r.MemberName();
    s.MarketingPromotionsAuth = r.MarketingPromotionsAuth();
    // Email marketing is the only type that uses the email address. Every other type takes the
    // cellphone number, and the flag has to agree with the contact chosen on the next line.
    s.ContactIsCellphone = aMailingType != smtEmailMarketing;
    s.Contact = aMailingType == smtEmailMarketing ? r.MemberEmail() : r.MemberCellPhone();
    return s;
}

QList<TSendRecipient> TFrameDashboardCenterPerPayDetail::RecipientsOf(int aMailingType) const {
    return RecipientsOfRows(FVM->Selected(), aMailingType);
}

// ---------------------------------------------------------------- the menus

bool TFrameDashboardCenterPerPayDetail::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // Only the mouse entering a watched button matters here. Each branch leaves at most one of the
    // two sub-menus open.
    if (aEvent->type() == QEvent::Enter) {
        // Hovering an entry closes an open sub-menu; four entries open "Adicionar" / "Remover".
        if (aWatched == lbiAuthorization) OpenSubMenu(TEntry::Authorization);
        else if (aWatched == lbiStandby) OpenSubMenu(TEntry::Suspension);
        else if (aWatched == lbiDiscount) OpenSubMenu(TEntry::Discount);
        else if (aWatched == lbiTags) OpenSubMenu(TEntry::Tags);
        else if (aWatched == lbiMBPay) {
            pppSubMenu->hide();
            PlaceMenu(pppMBPayMenu, lbiMBPay);
        } else if (qobject_cast<QPushButton*>(aWatched) && aWatched->parent() == pppSendMenu) {
            // The remaining entries have no sub-menu. They are recognised by their parent, so an
            // entry has to be a direct child of pppSendMenu to close the others' sub-menus.
            pppSubMenu->hide();
            pppMBPayMenu->hide();
        }
    }
    // The event is passed on in every case, so the base's own filtering and the button's hover
    // effect still work.
    return TDashboardMemberActionsFrame::eventFilter(aWatched, aEvent);
}

void TFrameDashboardCenterPerPayDetail::HideMenus() {
    pppSubMenu->hide();
    pppMBPayMenu->hide();
    pppSendMenu->hide();
}

// The entry is remembered before the menu appears, because the shared "Adicionar" and "Remover"
// buttons later act on FSubMenuEntry alone.
void TFrameDashboardCenterPerPayDetail::OpenSubMenu(TEntry aEntry) {
    FSubMenuEntry = aEntry;
    pppMBPayMenu->hide();
    // The last alternative catches everything that is not one of the first three. A new TEntry
    // value would open beside the tags entry unless it gets a branch.
    QPushButton* beside = aEntry == TEntry::Authorization ? lbiAuthorization
                          : aEntry == TEntry::Suspension  ? lbiStandby
                          : aEntry == TEntry::Discount    ? lbiDiscount
                                                          : lbiTags;
    PlaceMenu(pppSubMenu, beside);
}

// The view model decides what adding means for the remembered entry and returns an action; this
// method only opens the matching layer. Hiding the menus does not reset FSubMenuEntry, so it is
// still valid on the next line.
void TFrameDashboardCenterPerPayDetail::lbiAddMouseClick() {
    HideMenus();
    const TDetailVM::TAction a = FVM->SubMenuAction(FSubMenuEntry, true);
    switch (a.Opens) {
    case TDetailVM::TOpens::Refused: ShowBaseInfoMessage(a.Refusal); return;
    case TDetailVM::TOpens::ChangeStatus:
        lblChangeStatusTitle->setText(a.Title);
        edtReason->clear();
        // The mode is kept until the user confirms; btnConfirmChangeStatusClick uses it to choose
        // between suspension and authorisation.
        FChangeStatusMode = a.Mode;
        ShowLayer(rcChangeStatus);
        return;
    case TDetailVM::TOpens::DiscountDialog:
        // The box still holds the value of the previous use, so it starts again from 0.
        edtDiscount->setValue(0);
        ShowLayer(rcDiscount);
        return;
    case TDetailVM::TOpens::TagDialog: OpenTagDialog(a); return;
    // Confirmation belongs to removals and is opened by lbiRemoveMouseClick, so adding opens
    // nothing for it.
    case TDetailVM::TOpens::Confirm: return;
    }
}

// Adding and removing share this dialog; only the mode and the texts differ.
void TFrameDashboardCenterPerPayDetail::OpenTagDialog(const TViewModelDashboardCenterPerpayDetail::TAction& a) {
    FTagMode = a.TagMode;
    lblTagQuestion->setText(a.Question);
    lblTagWarning->setText(a.Warning);
    // The tag of an earlier use is cleared to 0, which the confirmation treats as nothing chosen.
    // Without this, confirming at once would repeat the last tag.
    FVM->SetBinding(TDetailVM::Tag, 0, QString());
    ShowBindings();
    ShowLayer(rcTag);
}

// The counterpart of lbiAddMouseClick, asking the view model with false for removal. Whatever is
// neither refused nor a tag action goes to the confirmation dialog, with FConfirmMode deciding
// what "Sim, remover" does.
void TFrameDashboardCenterPerPayDetail::lbiRemoveMouseClick() {
    HideMenus();
    const TDetailVM::TAction a = FVM->SubMenuAction(FSubMenuEntry, false);
    if (a.Opens == TDetailVM::TOpens::Refused) {
        ShowBaseInfoMessage(a.Refusal);
        return;
    }
    if (a.Opens == TDetailVM::TOpens::TagDialog) {
        OpenTagDialog(a);
        return;
    }
    lblConfirmTitle->setText(a.Title);
    lblConfirmText->setText(a.Text);
    FConfirmMode = a.Mode;
    ShowLayer(rcConfirm);
}

void TFrameDashboardCenterPerPayDetail::btnConfirmChangeStatusClick() {
    // On a refusal the dialog stays open with the text intact, so the user can correct the reason
    // and confirm again.
    if (const QString r = TDetailVM::ReasonRefusal(edtReason->text()); !r.isEmpty()) {
        ShowBaseInfoMessage(r);
        return;
    }
    // mdSuspend leads to ppsStandby and any other mode to ppsAuthorized, so a further mode would
    // need its own case here.
    ChangeStatus(edtReason->text(), FChangeStatusMode == TDetailVM::mdSuspend ? int(TPPState::ppsStandby) : int(TPPState::ppsAuthorized));
}

// Reached from both the reason dialog and the confirmation dialog, so it hides both; hiding the
// one that is not open changes nothing. The list is reloaded after success, refusal and error
// alike, so it shows the state actually stored.
void TFrameDashboardCenterPerPayDetail::ChangeStatus(const QString& aRemark, int aPPState) {
    rcChangeStatus->hide();
    rcConfirm->hide();
    Busy(true);
    FVM->SetPerPayState(
        aPPState, aRemark,
        [this](bool aSuccess, const QString& aMessage) {
            Busy(false);
            // A success's message is information; a refusal's an error.
            if (!aMessage.isEmpty()) {
                if (aSuccess) ShowBaseInfoMessage(aMessage);
                else ShowBaseErrorMessage(aMessage);
            }
            LoadData();
        },
        [this](const QString& aError) {
            Busy(false);
            ShowBaseErrorMessage(aError);
            LoadData();
        });
}

void TFrameDashboardCenterPerPayDetail::btnApplyDiscountClick() {
    if (const QString r = TDetailVM::DiscountRefusal(edtDiscount->value()); !r.isEmpty()) {
        ShowBaseInfoMessage(r);
        return;
    }
    ApplyOrRemoveDiscount(false);
}

// Removing a discount is the same call with 0 per cent. Here the list is reloaded only after a
// success, and an unsuccessful answer without a message gets a general text, so that it does not
// pass unnoticed.
void TFrameDashboardCenterPerPayDetail::ApplyOrRemoveDiscount(bool aRemove) {
    Busy(true);
    rcDiscount->hide();
    rcConfirm->hide();
    FVM->ApplyDiscount(
        aRemove ? 0.0 : edtDiscount->value(),
        [this](bool aSuccess, const QString& aMessage) {
            Busy(false);
            if (aSuccess) {
                if (!aMessage.isEmpty()) ShowBaseInfoMessage(aMessage);
                LoadData();
            } else {
                ShowBaseInfoMessage(aMessage.isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage);
            }
        },
        [this](const QString& aError) {
            Busy(false);
            ShowBaseInfoMessage(aError);
        });
}

// Sending a link takes two steps: the view model first looks for an immediate refusal, then checks
// the selected quotas asynchronously, and the answer opens the dialog. Only its send button leads
// to SendPayLink.
void TFrameDashboardCenterPerPayDetail::PayLinkClick(TCommunicationChannels aChannel) {
    HideMenus();
    if (const QString r = FVM->PayLinkRefusal(aChannel); !r.isEmpty()) {
        ShowBaseInfoMessage(r);
        return;
    }
    Busy(true);
    FVM->CheckPayLinkForPerPay(
        aChannel,
        [this, aChannel](bool aSuccess, const QString& aMessage) {
            Busy(false);
            // The channel is stored with the answer, so the send button uses the one that was
            // checked. The lambda holds its own copy because the parameter is gone by the time it
            // runs.
            FPayLinkChannel = int(aChannel);
            // Escaping has to come before the line breaks are replaced, or the inserted tags would
            // be escaped too. "A & B", a newline and "C" become "A &amp; B<br>C".
            lblPayLinkText->setText(aMessage.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
            // The dialog also opens after a failed check, to show why. It then has no send button,
            // and the way back reads "Voltar atrás", as there is no question left to answer.
            btnPayLinkSend->setVisible(aSuccess);
            btnPayLinkBack->setText(aSuccess ? QStringLiteral("Não, voltar atrás") : QStringLiteral("Voltar atrás"));
            ShowLayer(rcPayLink);
        },
        ErrorTold());
}

// The list is not reloaded here. An answer without a message ends silently, while one with a
// message is shown as information or as an error.
void TFrameDashboardCenterPerPayDetail::SendPayLink(TCommunicationChannels aChannel) {
    Busy(true);
    FVM->SendPayLinkForPerPay(
        aChannel,
        [this](bool aSuccess, const QString& aMessage) {
            Busy(false);
            if (aMessage.isEmpty()) return;
            if (aSuccess) ShowBaseInfoMessage(aMessage);
            else ShowBaseErrorMessage(aMessage);
        },
        ErrorTold());
}

void TFrameDashboardCenterPerPayDetail::lbiPlansClick() {
    HideMenus();
    // A wizard from an earlier use is dropped before the check, so it is gone even when the
    // selection is refused.
    DropPlanWizard();
    if (const QString r = FVM->PlansRefusal(); !r.isEmpty()) {
        ShowBaseInfoMessage(r);
        return;
    }
    OpenPlanWizard("FfrmPerProdWizardSearch", [this](const QList<TDetailVM::TNewPlan>& aPlans) { SelectPerProd(aPlans); });
}

// Called by the wizard with the chosen plans. The busy state is lifted whatever the outcome,
// before a message appears.
void TFrameDashboardCenterPerPayDetail::SelectPerProd(const QList<TDetailVM::TNewPlan>& aPlans) {
    // The last message only after a success.
    AddChosenPlans(*FVM, aPlans, [this](bool aSuccess, const QString& aMessage) {
        Busy(false);
        if (aSuccess && !aMessage.isEmpty()) ShowBaseInfoMessage(aMessage);
    });
}

void TFrameDashboardCenterPerPayDetail::lbiRemoveClick() {
    HideMenus();
    if (const QString r = FVM->CancelPlanRefusal(); !r.isEmpty()) {
        ShowBaseInfoMessage(r);
        return;
    }
    // Each opening returns to the narrower choice, from today on, so an earlier "na totalidade" is
    // not carried over to another selection.
    rbEntProPendingFrom->setChecked(true);
    dteEntProPendingFrom->setDate(TDateTime::Now().Date());
    // If "a partir de" was still checked, setChecked emits no toggled signal, so the date is
    // enabled explicitly.
    dteEntProPendingFrom->setEnabled(true);
    ShowLayer(rcCancelEntPro);
}

void TFrameDashboardCenterPerPayDetail::btnConfirmCancelEntProClick() {
    rcCancelEntPro->hide();
    Busy(true);
    // An empty TDateTime stands for all pending quotas, including past ones. With "a partir de"
    // and 15 March, that day is passed instead.
    const TDateTime from = rbEntProPendingFrom->isChecked() ? PerPayDetailDay(dteEntProPendingFrom) : TDateTime();
    FVM->CancelEntPro(
        from,
        [this](bool, const QString& aMessage) {
            Busy(false);
            if (!aMessage.isEmpty()) ShowBaseInfoMessage(aMessage);
            LoadData();
        },
        [this](const QString& aError) {
            Busy(false);
            ShowBaseErrorMessage(aError);
            LoadData();
        });
}

void TFrameDashboardCenterPerPayDetail::btnChangeTagConfirmClick() {
    // The dialog closes before the choice is checked, so after the warning below the user opens it
    // again from the menu, which also clears the binding.
    rcTag->hide();
    const int tag = FVM->BindingId(TDetailVM::Tag);
    if (tag <= 0) {
        ShowBaseInfoMessage(QStringLiteral("Selecione uma etiqueta!"));
        return;
    }
    Busy(true);
    // The mode is compared as exact text: only "AddTag" adds, and any other value removes the tag
    // from the selected members. A new or misspelt mode would therefore delete.
    if (FTagMode == QLatin1String("AddTag")) FVM->SetTagOnMember(tag, ToldThenReload(), ErrorTold());
    else FVM->DeleteTagOnMember(tag, ToldThenReload(), ErrorTold());
}
