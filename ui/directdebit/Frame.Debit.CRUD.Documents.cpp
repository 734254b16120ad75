// The wizard's last four steps: the accepted quotas' invoices, the issued
// documents (PDFs and e-mails), the rejected collections grouped by the
// bank's reason, and the refunds with their credit notes.

#include "Frame.Debit.CRUD.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DebItemViewDecor.h"
#include "DebItmDViewDecor.h"
#include "DebitDecor.h"
#include "Enum.Helper.Client.Filters.h"
#include "Frame.Debit.CRUD.Parts.h"
#include "Frame.EntityDocumen.h"
#include "Frame.MyDialog.h"
#include "Frame.NavigationV2.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"

#include <QPointer>
#include "ViewModel.InvoicePrint.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTabWidget>

#include <algorithm>

using namespace DebitWizard;
using namespace DebitWizardParts;

namespace {

// Stands in for a real id in the two small searches below: as the current id of the document
// search, and as the company of the club search when the customers of all companies are loaded.
constexpr int kDocSearchNone = -9999997;

// One hook for the whole process, created empty on first use. It is returned by reference so that
// SetFolderDialog can assign it and WizardPickFolder can read the same object.
std::function<QString(QWidget*)>& WizardFolderDialog() {
    static std::function<QString(QWidget*)> dialog;
    return dialog;
}

// An installed hook replaces Qt's folder dialog completely and its answer is returned unchanged.
// With Qt's own dialog a cancel comes back as an empty string, and PrintDocument treats an empty
// folder as a cancel, so a hook should keep that convention.
QString WizardPickFolder(QWidget* aParent) {
    if (WizardFolderDialog()) return WizardFolderDialog()(aParent);
    return QFileDialog::getExistingDirectory(aParent, QStringLiteral("Selecione uma pasta"),
                                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

// The fallback colour is used when the style has no such setting. It is read when the menu items
// are built, so a later change of the setting does not reach menu items already made.
QColor WzTextColor() { return TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31)); }

// A step's head: its title and the buttons on its right.
QHBoxLayout* WzDocHead(QWidget* aPage, QVBoxLayout* aLayout, const QString& aTitle) {
    // The row is returned so that the page can append its own buttons. The title sits at index 0
    // with stretch 1 and takes the spare width, which pushes whatever is added later to the right
    // edge.
    auto* row = new QHBoxLayout;
    row->addWidget(WzLabel(aPage, nullptr, aTitle, true, 18), 1);
    aLayout->addLayout(row);
    return row;
}

// Adds the grid to the layout the panel already has, so aPanel must come from WzPanel or have a
// layout of its own; without one layout() is null and the last step dereferences it. An empty
// aStretch leaves the grid without a stretch field. The model is passed in by the pages from the
// view model.
TDataGrid* WzDocGrid(QWidget* aPanel, const char* aName, TGridModel* aModel, const QString& aStretch) {
    auto* g = new TDataGrid(aPanel);
    g->setObjectName(QString::fromLatin1(aName));
    g->SetGridModel(aModel);
    if (!aStretch.isEmpty()) g->SetStretchField(aStretch);
    g->SetBoldFirstColumn(true);
    aPanel->layout()->addWidget(g);
    return g;
}

// The panel exists apart from its grid because the operations name it as their Area and the export
// disables it. Its layout has no margins, so the grid lines up with the rest of the page.
QWidget* WzPanel(QWidget* aPage, const char* aName) {
    auto* p = new QWidget(aPage);
    p->setObjectName(QString::fromLatin1(aName));
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    return p;
}

// A filter's edit under its caption in a drawer.
QLineEdit* WzFilterEdit(TFilterDrawer* aDrawer, const char* aName, const QString& aCaption, const QString& aPrompt) {
    // The caption and the edit go into the drawer's own filter layout in call order, so the order
    // of the calls in the page builders is the order on screen.
    aDrawer->Filters()->addWidget(WzLabel(aDrawer, nullptr, aCaption, true));
    auto* e = new QLineEdit(aDrawer);
    e->setObjectName(QString::fromLatin1(aName));
    e->setPlaceholderText(aPrompt);
    aDrawer->Filters()->addWidget(e);
    return e;
}

// A step's foot: "Resumo" with its labels, "Anterior" and, but on the last step, "Seguinte".
void WzFoot(QWidget* aPage, QVBoxLayout* aLayout, const QList<QPair<const char*, QLabel**>>& aLabels, TColorButton*& aBack, const char* aBackName,
            TColorButton** aNext = nullptr, const char* aNextName = nullptr) {
    // The page hands over the addresses of its label members. The loop creates each label, stores
    // it through that address and collects the same pointer for the summary, so the member and the
    // summary box share one widget.
    QList<QLabel*> labels;
    for (const auto& [name, label] : aLabels) labels << (*label = WzLabel(aPage, name, QString()));
    auto* foot = new QHBoxLayout;
    aLayout->addLayout(foot);
    foot->addWidget(WzSummary(aPage, labels), 1);
    // The back button is returned through a reference and the next button through a pointer,
    // because the next one is optional: step 8 passes no aNext and its member list has none. The
    // caller connects both, as this helper knows nothing about the steps.
    aBack = WzButton(aPage, aBackName, QStringLiteral("Anterior"), TWzLook::Inactive);
    foot->addWidget(aBack, 0, Qt::AlignBottom);
    if (aNext) {
        *aNext = WzButton(aPage, aNextName, QStringLiteral("Seguinte"));
        foot->addWidget(*aNext, 0, Qt::AlignBottom);
    }
}

// Text, enabled state and visibility are applied together, so a button whose visibility follows
// another rule must not go through here; RefreshDocButtons sets btnAuthorized by hand for that
// reason.
void WzApply(TColorButton* aButton, const TCountButton& aLook) {
    aButton->setText(aLook.Text);
    aButton->setEnabled(aLook.Enabled);
    aButton->setVisible(aLook.Visible);
}

// A small centred popup with a dark header, its close button and a body.
QFrame* WzPopup(QWidget* aHost, const char* aName, const QString& aTitle, const QSize& aSize, TColorButton*& aClose, QVBoxLayout*& aBody) {
    // The host is the parent, so the popup lies over the pages instead of inside one and its
    // coordinates are the host's. WzCentre counts on this when it moves the box.
    auto* box = new QFrame(aHost);
    box->setObjectName(QString::fromLatin1(aName));
    box->setFrameShape(QFrame::StyledPanel);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    box->setPalette(p);
    // The size is fixed at build time, which lets WzCentre compute the position from width() and
    // height() before the popup has been shown once.
    box->setFixedSize(aSize);
    auto* l = new QVBoxLayout(box);
    // No margin at the top and sides, so the dark header reaches the frame's edges; the body
    // brings its own side margins further down.
    l->setContentsMargins(0, 0, 0, 12);
    auto* title = new QFrame(box);
    title->setAutoFillBackground(true);
    QPalette tp = title->palette();
    tp.setColor(QPalette::Window, TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x23, 0x2B, 0x31)));
    title->setPalette(tp);
    auto* tl = new QHBoxLayout(title);
    QLabel* caption = WzLabel(title, nullptr, aTitle, true);
    TAppStyle::SetTextColor(caption, TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    tl->addWidget(caption, 1);
    // The close button's object name is the popup's name plus "Close", so "pppDocScSt" gives
    // "pppDocScStClose". The joined byte array is a temporary that lives until the end of this
    // statement, long enough for the call.
    aClose = WzButton(title, (QByteArray(aName) + "Close").constData(), QStringLiteral("✕"), TWzLook::Link);
    aClose->SetColors(Qt::transparent, Qt::transparent, TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    tl->addWidget(aClose);
    // Escape does what the popup's close button does.
    PopupRule::FollowCloseButton(box, aClose);
    l->addWidget(title);
    aBody = new QVBoxLayout;
    aBody->setContentsMargins(14, 6, 14, 0);
    l->addLayout(aBody, 1);
    // Built hidden: it is a child of the frame and would otherwise appear together with it.
    // WzCentre shows it later.
    box->hide();
    return box;
}

// The place is computed at each opening from the host's present size. A box of 440 by 200 in a
// host of 1000 by 700 lands at (1000 - 440) / 2 = 280 and (700 - 200) / 2 = 250. Nothing here
// moves it if the host is resized while it is open. The raise comes last so that it lies above its
// siblings.
void WzCentre(QWidget* aHost, QWidget* aBox) {
    aBox->move((aHost->width() - aBox->width()) / 2, (aHost->height() - aBox->height()) / 2);
    aBox->show();
    aBox->raise();
}

}  // namespace

// The hook is shared by all wizards in the process, not kept per frame. Passing an empty function
// brings Qt's own dialog back.
void TFrameDebitCRUD::SetFolderDialog(std::function<QString(QWidget*)> aDialog) { WizardFolderDialog() = std::move(aDialog); }

// ---------------------------------------------------------------- step 5

QWidget* TFrameDebitCRUD::BuildDocPage() {
    // The page is made without a parent and handed back to the caller, while the drawer, the menu
    // and the two popups are children of the frame, because they must float over the page and are
    // placed in the frame's coordinates.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tiDoc"));
    auto* l = new QVBoxLayout(page);
    QHBoxLayout* head = WzDocHead(page, l, StepTitle(stDoc));
    btnFilterPerPayForDoc = WzButton(page, "btnFilterPerPayForDoc", QStringLiteral("Filtro"), TWzLook::Inactive);
    btnSetDebitPerPayDone = WzButton(page, "btnSetDebitPerPayDone", QStringLiteral("Remover desbloqueados"), TWzLook::Inactive);
    // A minimum width keeps the head from jumping when the caption changes with the count.
    btnSetDebitPerPayDone->setMinimumWidth(190);
    btnAuthorized = WzButton(page, "btnAuthorized", QStringLiteral("(0) Selecionados"), TWzLook::Inactive);
    btnAuthorized->setMinimumWidth(190);
    btnProcessDebItmD = WzButton(page, "btnProcessDebItmD", QStringLiteral("(0) Selecionados"));
    btnProcessDebItmD->setMinimumWidth(190);
    // The casts give the braced list one element type. The loop's order is the order of the
    // buttons from left to right.
    for (QWidget* w : {static_cast<QWidget*>(btnFilterPerPayForDoc), static_cast<QWidget*>(btnSetDebitPerPayDone),
                       static_cast<QWidget*>(btnAuthorized), static_cast<QWidget*>(btnProcessDebItmD)})
        head->addWidget(w);
    lblHelpDebItem = WzHtml(page, "lblHelpDebItem",
                            QStringLiteral("<div>Nas caixas de seleção, selecione os registos e de seguida clique em <b>Faturar</b>.<br>À medida que "
                                           "as faturas sejam emitidas, deixam de aparecer na listagem abaixo e passam a estar visíveis no passo "
                                           "seguinte <b>(6)</b>.<br>O objetivo é que esta lista fique vazia.</div>"));
    l->addWidget(lblHelpDebItem);
    // The warning column's "Avisos": what a quota unlocked by hand means.
    lblDebItemWarnings = WzHtml(page, "lblDebItemWarnings", QStringLiteral("<a href=\"avisos\">Avisos: quotas desbloqueadas manualmente</a>"));
    lblDebItemWarnings->setWordWrap(false);
    l->addWidget(lblDebItemWarnings, 0, Qt::AlignRight);
    pnlDoc = WzPanel(page, "pnlDoc");
    // The grid shows the view model's own model, so ticks and filters act on the list that
    // GetCountSelectDebItmDForDocument counts later.
    grdDebItmDForDocument = WzDocGrid(pnlDoc, "grdDebItmDForDocument", FVMDebitCRUD->DebItmDForDocumentModel(), QStringLiteral("MemberName"));
    ConfigGrid(grdDebItmDForDocument);
    l->addWidget(pnlDoc, 1);
    WzFoot(page, l, {{"lblDebItemOptionsTotal", &lblDebItemOptionsTotal}, {"lblDebItemOptionsDetail", &lblDebItemOptionsDetail}}, btnDebItemBack,
           "btnDebItemBack", &btnDebItemNext, "btnDebItemNext");

    // The filter drawer.
    mtvDebItmDFilterForDoc = new TFilterDrawer(this);
    mtvDebItmDFilterForDoc->setObjectName(QStringLiteral("mtvDebItmDFilterForDoc"));
    // Captions, edits and buttons share this one vertical layout. The family button and the club
    // search are therefore created between the right captions, and moving a block moves it on
    // screen.
    QVBoxLayout* f = mtvDebItmDFilterForDoc->Filters();
    const auto caption = [this, f](const QString& aText) { f->addWidget(WzLabel(mtvDebItmDFilterForDoc, nullptr, aText, true)); };
    edtMemberFilterForDoc = WzFilterEdit(mtvDebItmDFilterForDoc, "edtMemberFilterForDoc", QStringLiteral("Cliente"), QStringLiteral("Código ou nome"));
    edtProductFilterForDoc = WzFilterEdit(mtvDebItmDFilterForDoc, "edtProductFilterForDoc", QStringLiteral("Plano"), QStringLiteral("Designação"));
    caption(QStringLiteral("Família / Subfamília"));
    btnProdGTGrpPerPayIdForDoc = WzButton(mtvDebItmDFilterForDoc, "btnProdGTGrpPerPayIdForDoc", QStringLiteral("Todas"), TWzLook::Inactive);
    f->addWidget(btnProdGTGrpPerPayIdForDoc);
    caption(QStringLiteral("Clube do Cliente"));
    FDebItmDClubListForDoc = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString(), false, true, QStringLiteral("Todos"),
                                                           TViewModelDebitCRUD::kAll, true);
    FDebItmDClubListForDoc->setObjectName(QStringLiteral("frmDebItmDClubListForDoc"));
    // The class searched must agree with the company passed when the search opens: both depend on
    // DirectDebitLoadAllCustomers(). Here it is read once, when the page is built; the click
    // handler reads it again.
    FDebItmDClubListForDoc->SetClassName(TSysVarSettingsVantor::GetInstance().DirectDebitLoadAllCustomers() ? QStringLiteral("TClubEnabled")
                                                                                                            : QStringLiteral("TClub"));
    ffrmSmallSearchDebItmDClubForDoc = new TFrameSearchWithButtonAndPopup(mtvDebItmDFilterForDoc, QStringLiteral("MyLightGrayButton"), 100, false);
    ffrmSmallSearchDebItmDClubForDoc->setObjectName(QStringLiteral("ffrmSmallSearchDebItmDClubForDoc"));
    // Ties the popup list to its button; this is done before Init(), as for the document search
    // below.
    ffrmSmallSearchDebItmDClubForDoc->ffrmObjectSearch = FDebItmDClubListForDoc;
    ffrmSmallSearchDebItmDClubForDoc->Init();
    f->addWidget(ffrmSmallSearchDebItmDClubForDoc);

    // The families open in a menu of the frame, not inside the drawer, so closing the drawer does
    // not close it; ApplyFilterForDoc hides it explicitly.
    pppPerPayProdGrpForDoc = WzMenu(this, "pppPerPayProdGrpForDoc");
    lbPerPayProdGrpForDoc = new QListWidget(pppPerPayProdGrpForDoc);
    lbPerPayProdGrpForDoc->setObjectName(QStringLiteral("lbPerPayProdGrpForDoc"));
    pppPerPayProdGrpForDoc->layout()->addWidget(lbPerPayProdGrpForDoc);
    pppPerPayProdGrpForDoc->resize(300, 260);

    // "Emitir documentos".
    QVBoxLayout* body = nullptr;
    // WzPopup writes the new layout into body. The same variable is used again for the next popup,
    // so widgets meant for this one must be added before that second call.
    pppDocScSt = WzPopup(this, "pppDocScSt", QStringLiteral("Emitir documentos"), QSize(440, 200), btnCancelDocScSt, body);
    body->addWidget(WzLabel(pppDocScSt, nullptr, QStringLiteral("Documento a emitir"), true));
    FDocScStList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString(), false, false, QString(), 0, true);
    FDocScStList->setObjectName(QStringLiteral("frmDocScStList"));
    FDocScStList->SetClassName(QStringLiteral("TDocScStDD"));
    ffrmSmallSearchDocScSt = new TFrameSearchWithButtonAndPopup(pppDocScSt, QStringLiteral("MyLightGrayButton"), 160, false);
    ffrmSmallSearchDocScSt->setObjectName(QStringLiteral("ffrmSmallSearchDocScSt"));
    ffrmSmallSearchDocScSt->ffrmObjectSearch = FDocScStList;
    ffrmSmallSearchDocScSt->Init();
    body->addWidget(ffrmSmallSearchDocScSt);
    btnConfirmDocScSt = WzButton(pppDocScSt, "btnConfirmDocScSt", QStringLiteral("Confirmar"));
    body->addWidget(btnConfirmDocScSt, 0, Qt::AlignHCenter);

    // "Motivo" of the authorisation.
    pppChangeStatus = WzPopup(this, "pppChangeStatus", QStringLiteral("Motivo"), QSize(440, 200), btnCancelChangeStatus, body);
    QLabel* ask = WzLabel(pppChangeStatus, nullptr, QStringLiteral("Insira o motivo pelo qual está a realizar esta operação"));
    ask->setWordWrap(true);
    body->addWidget(ask);
    edRemarks = new QLineEdit(pppChangeStatus);
    edRemarks->setObjectName(QStringLiteral("edRemarks"));
    // The edit cuts typed or pasted text at 40 characters, so AuthorizePerPay cannot send a longer
    // reason.
    edRemarks->setMaxLength(40);
    edRemarks->setMinimumHeight(32);
    body->addWidget(edRemarks);
    btnConfirmChangeStatus = WzButton(pppChangeStatus, "btnConfirmChangeStatus", QStringLiteral("Confirmar"));
    body->addWidget(btnConfirmChangeStatus, 0, Qt::AlignHCenter);

    // The authorise button only where the company allows it.
    btnAuthorized->setVisible(TSysVarSettingsVantor::GetInstance().DirDebCanAuthorizedPerPay());

    // In a grid without data rows the header's check box is taken back at once, as there is
    // nothing it could have ticked. The buttons are refreshed in both cases, since their captions
    // carry the count.
    connect(grdDebItmDForDocument->Header(), &TGridHeader::AllCheckedToggled, this, [this](int aField, bool) {
        if (!grdDebItmDForDocument->HasDataRows()) grdDebItmDForDocument->Header()->SetAllChecked(aField, false);
        RefreshDocButtons();
    });
    // Single ticks do not pass through the header signal, so the count has to be refreshed from
    // here too.
    connect(grdDebItmDForDocument, &TDataGrid::CheckChanged, this, [this] { RefreshDocButtons(); });
    grdDebItmDForDocument->SetOpenLinkField(QStringLiteral("MemberCode"));
    connect(grdDebItmDForDocument, &TDataGrid::LinkClicked, this,
            [this](int aRow, const QString&, const QString& aHref) { MemberLink(grdDebItmDForDocument, aRow, aHref); });
    connect(lblDebItemWarnings, &QLabel::linkActivated, this, [this] { ShowHelp(UnlockedHelpHtml(), 404, 560); });
    connect(btnFilterPerPayForDoc, &QAbstractButton::clicked, this, [this] {
        // The filter button works as a toggle. Closing the drawer this way applies nothing; the
        // new values reach the list through ResultsClicked.
        if (mtvDebItmDFilterForDoc->IsOpen()) mtvDebItmDFilterForDoc->Close();
        else mtvDebItmDFilterForDoc->Open();
    });
    connect(mtvDebItmDFilterForDoc, &TFilterDrawer::ResultsClicked, this, [this] { ApplyFilterForDoc(); });
    connect(btnProdGTGrpPerPayIdForDoc, &QAbstractButton::clicked, this, [this] { OpenFamiliesForDoc(); });
    connect(lbPerPayProdGrpForDoc, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) {
        // A family header picks nothing.
        if (!aItem || aItem->data(Qt::UserRole + 1).toBool()) return;
        // The item carries the family's id under UserRole and the header flag under UserRole + 1.
        // The pick is stored in the view model's filter and the grid stays as it is until
        // ApplyFilterForDoc reads that id back.
        FVMDebitCRUD->SetProdGrpFilterForDocument(aItem->data(Qt::UserRole).toInt());
        pppPerPayProdGrpForDoc->hide();
        // Read back from the filter after it was set, so the caption shows what will really be
        // applied.
        btnProdGTGrpPerPayIdForDoc->setText(FVMDebitCRUD->DebItmDFilterForDocument()->Description());
    });
    connect(ffrmSmallSearchDebItmDClubForDoc->btnObjctId, &QAbstractButton::clicked, this, [this] {
        // Read at the click: when the customers of all companies are loaded, the search gets the
        // placeholder instead of a company and so is not limited to the current one.
        const bool all = TSysVarSettingsVantor::GetInstance().DirectDebitLoadAllCustomers();
        ffrmSmallSearchDebItmDClubForDoc->StartSearch();
        // The current club is passed along so that the list can open on the choice made before.
        FDebItmDClubListForDoc->RefreshFrame(TSmallSearchType::ByDescription, true, FVMDebitCRUD->GetDebItmDClubFilterForDocId(),
                                             all ? kDocSearchNone : TSysVarSettingsVantor::GetInstance().CompanyId());
    });
    connect(btnProcessDebItmD, &QAbstractButton::clicked, this, [this] {
        // The popup starts with the document description of the loaded run on its search button.
        // Without a run the caption is empty.
        ffrmSmallSearchDocScSt->btnObjctId->setText(FVMDebitCRUD->DebitDecor() ? FVMDebitCRUD->DebitDecor()->DocScStDesc() : QString());
        WzCentre(this, pppDocScSt);
    });
    connect(btnCancelDocScSt, &QAbstractButton::clicked, pppDocScSt, &QWidget::hide);
    connect(ffrmSmallSearchDocScSt->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchDocScSt->StartSearch();
        // Unlike the club list, which searches by description, this one is filled by method and
        // restricted to the company. The placeholder takes the place of a current id.
        FDocScStList->RefreshFrame(TSmallSearchType::ByMethod, true, kDocSearchNone, TSysVarSettingsVantor::GetInstance().CompanyId());
    });
    connect(btnConfirmDocScSt, &QAbstractButton::clicked, this, [this] { InvoiceIssuance(); });
    connect(btnAuthorized, &QAbstractButton::clicked, this, [this] {
        // A second click on the authorise button closes the popup. The text typed in edRemarks
        // stays, as it is cleared after a successful authorisation and not on closing.
        if (pppChangeStatus->isVisible()) pppChangeStatus->hide();
        else WzCentre(this, pppChangeStatus);
    });
    connect(btnCancelChangeStatus, &QAbstractButton::clicked, this, [this] {
        if (pppChangeStatus->isVisible()) pppChangeStatus->hide();
        else WzCentre(this, pppChangeStatus);
    });
    connect(btnConfirmChangeStatus, &QAbstractButton::clicked, this, [this] { AuthorizePerPay(); });
    connect(btnSetDebitPerPayDone, &QAbstractButton::clicked, this, [this] {
        // While a question is already on screen, another click withdraws it instead of putting a
        // second one over it.
        if (IsQuestionOpen()) {
            AutoHideDialog();
            return;
        }
        // The removal starts from the "yes" callback; the click itself changes nothing.
        ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover quotas desbloqueadas?"),
                     QStringLiteral("As quotas selecionadas que foram desbloqueadas manualmente deixam de estar na lista de faturação deste "
                                    "processamento."),
                     QStringLiteral("Sim, remover da lista"), QStringLiteral("Não, manter quotas"), [this] { RemoveUnlocked(); }, {}, 160);
    });
    connect(btnDebItemBack, &QAbstractButton::clicked, this, [this] { ShowStep(stFileImport); });
    // The issued-documents step can be disabled, so the target is decided at the click from the
    // present state of its tab, not fixed when the page is built.
    connect(btnDebItemNext, &QAbstractButton::clicked, this, [this] { ShowStep(NextOfDoc(tcDebit->isTabEnabled(stIssuedDoc))); });
    return page;
}

void TFrameDebitCRUD::RefreshDocButtons() {
    // One count feeds the three buttons, so they cannot disagree about the number of ticked
    // quotas.
    const int n = FVMDebitCRUD->GetCountSelectDebItmDForDocument();
    WzApply(btnProcessDebItmD, InvoiceButtonOf(n));
    WzApply(btnSetDebitPerPayDone, RemoveUnlockedButtonOf(n));
    const TCountButton authorize = AuthorizeButtonOf(n);
    // Text and enabled state follow the count, but visibility follows the company's permission.
    // WzApply would overwrite it with the look's Visible, hence the separate calls.
    btnAuthorized->setText(authorize.Text);
    btnAuthorized->setEnabled(authorize.Enabled);
    btnAuthorized->setVisible(TSysVarSettingsVantor::GetInstance().DirDebCanAuthorizedPerPay());
}

void TFrameDebitCRUD::MemberLink(TDataGrid* aGrid, int aRow, const QString& aHref) {
    // Shared by the grids of steps 5 and 8. An empty grid has no member to open, so the click is
    // dropped before the row is touched.
    if (!aGrid->HasDataRows()) return;
    // The row is selected even when no shortcut handler is set, so the click still has a visible
    // effect.
    aGrid->SelectSourceRow(aRow);
    if (!FFrameShortcut) return;
    bool number = false;
    // The link must be a plain decimal id. Empty text or anything else that does not convert
    // leaves number false and the click ends there, so no member with id 0 is opened.
    const qint64 id = aHref.toLongLong(&number);
    if (!number) return;
    // The view carries just the id and lives on this stack frame. The handler gets its address and
    // must not keep the pointer after it returns.
    TMemberView member;
    member.SetId(id);
    FFrameShortcut(&member);
}

void TFrameDebitCRUD::ShowHelp(const QString& aHtml, int aHeight, int aWidth) {
    // The design's width (within the screen): a long help then needs less
    // height than the screen has. The height is the text's own.
    (void)aHeight;
    // The size must be set before the message is shown. The width is the wanted one, cut to the
    // frame's width less 48 but not below 340: with 560 wanted, a frame of 1200 gives 560, one of
    // 500 gives 452, and one of 300 gives 340. The height already set for help popups is carried
    // over.
    const QSize base = DialogPopupSize(TBasePopup::Help);
    SetDialogPopupSize(TBasePopup::Help, QSize(std::max(340, std::min(aWidth, width() - 48)), base.height()));
    ShowBaseHelpHtmlMessage(aHtml, QStringLiteral("Ajuda"));
}

void TFrameDebitCRUD::OpenFamiliesForDoc() {
    // A second click closes the list without asking for the families again.
    if (pppPerPayProdGrpForDoc->isVisible()) {
        pppPerPayProdGrpForDoc->hide();
        return;
    }
    // The families are fetched at each opening and the list appears in the success callback, so it
    // never opens on data from an earlier request. On failure the list stays closed and the error
    // is shown.
    FVMDebitCRUD->RefreshProdGrpForDocument([this] { ShowFamilies(pppPerPayProdGrpForDoc, lbPerPayProdGrpForDoc, btnProdGTGrpPerPayIdForDoc); },
                                            [this](const QString& aText) { ShowBaseErrorMessage(aText); });
}

void TFrameDebitCRUD::ApplyFilterForDoc() {
    mtvDebItmDFilterForDoc->Close();
    pppPerPayProdGrpForDoc->hide();
    // Two sources meet here: the edits are read now, while family and club were stored in the view
    // model when they were picked. A text that was typed but not applied has therefore had no
    // effect until this call.
    FVMDebitCRUD->ApplyFiltersDebItmDForDocument(edtMemberFilterForDoc->text(), edtProductFilterForDoc->text(),
                                                 FVMDebitCRUD->DebItmDFilterForDocument()->Id(), FVMDebitCRUD->GetDebItmDClubFilterForDocId());
    // Comes after the filter, so the selection is reset against the list as it now stands.
    ResetGridSelections();
}

void TFrameDebitCRUD::InvoiceIssuance() {
    // The popup goes first, so it does not lie over the panel while the operation runs.
    pppDocScSt->hide();
    const TDebitDecor* d = FVMDebitCRUD->DebitDecor();
    // Read before the operation starts and captured by value, so the call uses the run as it was
    // when the user confirmed. Without a loaded run both are 0 and the call is still made.
    const int sector = d ? d->DocSctId() : 0, type = d ? d->DocSettId() : 0;
    TDebitOperation op;
    op.Area = pnlDoc;
    // Names the poll that goes with this operation. Of the operations on these pages, the
    // invoices, the penalties and the credit notes set one; the others leave it empty.
    op.Poll = QStringLiteral("tmrDebItmDForDocument");
    // The generic parameters let RunOperation pass its own callback types. The closure holds this,
    // so the frame has to outlive the operation.
    op.Call = [this, sector, type](auto aDone, auto aFailed) {
        FVMDebitCRUD->InvoiceIssuance(qint32(TSysVarSettingsVantor::GetInstance().CompanyId()), sector, type, aDone, aFailed);
    };
    // The server's message whatever its answer; the steps are drawn again.
    const auto done = [this](const QString& aMessage) {
        // A message of blanks counts as none, so no empty popup appears.
        if (!aMessage.trimmed().isEmpty()) ShowBaseInfoMessage(aMessage);
        // The order matters: the frame is refreshed before the navigation reads the tabs' state,
        // and the step is shown after that. The summary and the selections follow, as they
        // describe the list just refreshed. Broadcast comes last, when this screen is up to date.
        RefreshFrame();
        frmNavigation->ReloadStatus(tcDebit);
        ShowStep(stDoc);
        RefreshSummary();
        ResetGridSelections();
        Broadcast();
    };
    op.Done = done;
    // Success and refusal share one handler, so a refusal refreshes the screen too and the list
    // shown matches the run afterwards.
    op.Refused = done;
    RunOperation(std::move(op));
}

void TFrameDebitCRUD::AuthorizePerPay() {
    pppDocScSt->hide();
    pppChangeStatus->hide();
    // The reason is copied now, so typing during the operation does not change what is sent. It is
    // not checked here: an empty one goes to the view model as it is.
    const QString reason = edRemarks->text();
    TDebitOperation op;
    op.Area = pnlDoc;
    op.Call = [this, reason](auto aDone, auto aFailed) { FVMDebitCRUD->SetAuthorizedPerPay(reason, aDone, aFailed); };
    op.Done = [this](const QString&) {
        // The ticks are dropped before the refresh. The success message is ignored; the refreshed
        // list is the user's answer.
        ResetGridSelections();
        RefreshFrame();
        frmNavigation->ReloadStatus(tcDebit);
        ShowStep(stDoc);
        RefreshSummary();
        // Cleared on success, so the next authorisation starts with an empty reason.
        edRemarks->clear();
    };
    // Like every refusal, in the screen's popup; the reason stays typed.
    op.Refused = [this](const QString& aMessage) { ShowBaseInfoMessage(aMessage); };
    RunOperation(std::move(op));
}

void TFrameDebitCRUD::RemoveUnlocked() {
    // No rows are passed along: the ticks are in the view model's list, which the button's count
    // was taken from too.
    TDebitOperation op;
    op.Area = pnlDoc;
    op.Call = [this](auto aDone, auto aFailed) { FVMDebitCRUD->SetDebitPerpayDone(aDone, aFailed); };
    op.Done = [this](const QString& aMessage) {
        ResetGridSelections();
        // The message is shown whatever it holds, unlike in the invoice step, where a blank one is
        // skipped.
        ShowBaseInfoMessage(aMessage);
        RefreshFrame();
        frmNavigation->ReloadStatus(tcDebit);
        ShowStep(stDoc);
        RefreshSummary();
    };
    // The refusal passes through RemoveRefusalText before it is shown. The list and the ticks stay
    // as they were, so the user can correct the selection and try again.
    op.Refused = [this](const QString& aMessage) { ShowBaseInfoMessage(RemoveRefusalText(aMessage)); };
    RunOperation(std::move(op));
}

// ---------------------------------------------------------------- step 6

QWidget* TFrameDebitCRUD::BuildIssuedDocPage() {
    // Same plan as step 5 with a shorter filter: two texts, no families and no clubs. The drawer
    // and the options menu belong to the frame, the rest to the page.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tiIssuedDoc"));
    auto* l = new QVBoxLayout(page);
    QHBoxLayout* head = WzDocHead(page, l, StepTitle(stIssuedDoc));
    btnFilterIssuedDoc = WzButton(page, "btnFilterIssuedDoc", QStringLiteral("Filtro"), TWzLook::Inactive);
    btnDocumenAction = WzButton(page, "btnDocumenAction", QStringLiteral("(0) Selecionados"));
    // Nothing is ticked yet; RefreshIssuedDocButton enables the button from the count.
    btnDocumenAction->setEnabled(false);
    head->addWidget(btnFilterIssuedDoc);
    head->addWidget(btnDocumenAction);
    lblHelpIssuedDoc = WzHtml(page, "lblHelpIssuedDoc",
                              QStringLiteral("<div>Lista das faturas emitidas por este processamento.<br>Estas faturas já estão disponíveis para o "
                                             "cliente na aplicação móvel (APP).</div>"));
    l->addWidget(lblHelpIssuedDoc);
    pnlIssuedDoc = WzPanel(page, "pnlIssuedDoc");
    grdIssuedDoc = WzDocGrid(pnlIssuedDoc, "grdIssuedDoc", FVMDebitCRUD->IssuedDocModel(), QStringLiteral("DocumentClient.EntityName"));
    grdIssuedDoc->SetSortEnabled(true);
    // Sorting goes through the frame to the view model's list, because the ticks, the PDFs and the
    // e-mails work from that list and its order.
    grdIssuedDoc->SetSortHandler([this](const QString& aField) { SortIssuedDoc(aField); });
    ConfigGrid(grdIssuedDoc);
    l->addWidget(pnlIssuedDoc, 1);
    WzFoot(page, l, {{"lblIssuedDocOptionsTotal", &lblIssuedDocOptionsTotal}, {"lblIssuedDocOptionsDetail", &lblIssuedDocOptionsDetail}},
           btnIssuedDocBack, "btnIssuedDocBack", &btnIssuedDocNext, "btnIssuedDocNext");

    mtvIssuedDocFilter = new TFilterDrawer(this);
    mtvIssuedDocFilter->setObjectName(QStringLiteral("mtvIssuedDocFilter"));
    edtMemberFilterIssuedDoc = WzFilterEdit(mtvIssuedDocFilter, "edtMemberFilterIssuedDoc", QStringLiteral("Cliente"), QStringLiteral("Código ou nome"));
    edtIBANFilterIssuedDoc = WzFilterEdit(mtvIssuedDocFilter, "edtIBANFilterIssuedDoc", QStringLiteral("IBAN / Nº ADD"),
                                          QStringLiteral("IBAN ou nº de aut. débito direto"));

    // A child of the frame, as ToggleMenu places it in the frame's coordinates.
    pppOtherOptionsDocumen = WzMenu(this, "pppOtherOptionsDocumen");
    lbiPrint = WzMenuItem(pppOtherOptionsDocumen, "lbiPrint", QStringLiteral("Salvar em PDF"), WzTextColor());
    lbiSendEMail = WzMenuItem(pppOtherOptionsDocumen, "lbiSendEMail", QStringLiteral("Enviar por e-Mail"), WzTextColor());

    // As in step 5, a header tick in an empty grid is undone before the count is refreshed.
    connect(grdIssuedDoc->Header(), &TGridHeader::AllCheckedToggled, this, [this](int aField, bool) {
        if (!grdIssuedDoc->HasDataRows()) grdIssuedDoc->Header()->SetAllChecked(aField, false);
        RefreshIssuedDocButton();
    });
    connect(grdIssuedDoc, &TDataGrid::CheckChanged, this, [this] { RefreshIssuedDocButton(); });
    // Follows the same guards as MemberLink, but hands the shortcut an invoice view instead of a
    // member. The view lives on the stack, so the receiver may use it during the call and not
    // after.
    connect(grdIssuedDoc, &TDataGrid::LinkClicked, this, [this](int aRow, const QString&, const QString& aHref) {
        if (!grdIssuedDoc->HasDataRows()) return;
        grdIssuedDoc->SelectSourceRow(aRow);
        if (!FFrameShortcut) return;
        bool number = false;
        const qint64 id = aHref.toLongLong(&number);
        if (!number) return;
        TInvoiceView document;
        document.SetId(qint32(id));
        FFrameShortcut(&document);
    });
    connect(btnFilterIssuedDoc, &QAbstractButton::clicked, this, [this] {
        if (mtvIssuedDocFilter->IsOpen()) mtvIssuedDocFilter->Close();
        else mtvIssuedDocFilter->Open();
    });
    connect(mtvIssuedDocFilter, &TFilterDrawer::ResultsClicked, this, [this] { ApplyFilterIssuedDoc(); });
    connect(btnDocumenAction, &QAbstractButton::clicked, this, [this] {
        // Set before ToggleMenu, which measures the menu: a hidden item must already be hidden to
        // leave no gap in the height. Reading the setting here lets a change show at the next
        // opening.
        lbiSendEMail->setVisible(TSysVarSettingsVantor::GetInstance().DDInvoiceEmailSend());
        ToggleMenu(pppOtherOptionsDocumen, btnDocumenAction, 220);
    });
    // The menu gives no printer options, so PrintDocument passes null on to the print call.
    connect(lbiPrint, &QAbstractButton::clicked, this, [this] { PrintDocument(nullptr); });
    connect(lbiSendEMail, &QAbstractButton::clicked, this, [this] { SendInvoiceEmails(); });
    connect(btnIssuedDocBack, &QAbstractButton::clicked, this, [this] { ShowStep(stDoc); });
    connect(btnIssuedDocNext, &QAbstractButton::clicked, this, [this] { ShowStep(stNotProcessed); });
    return page;
}

void TFrameDebitCRUD::ToggleMenu(QFrame* aMenu, QWidget* aButton, int aWidth) {
    if (aMenu->isVisible()) {
        aMenu->hide();
        return;
    }
    // The menu is measured again at each opening, as its items may have been shown or hidden since
    // the last time.
    aMenu->adjustSize();
    // The menu hangs below the button with their right edges in line. For a button 190 wide and a
    // menu 220 wide, x starts 190 - 220 = -30 from the button's left edge. The point is mapped to
    // the frame, so the menu must be the frame's child.
    const QPoint below = aButton->mapTo(this, QPoint(aButton->width() - aWidth, aButton->height()));
    aMenu->setGeometry(below.x(), below.y(), aWidth, aMenu->sizeHint().height());
    // The menu is tied to the button that opened it, before it is shown.
    PopupRule::Follow(aMenu, aButton);
    aMenu->show();
    aMenu->raise();
}

void TFrameDebitCRUD::RefreshIssuedDocButton() {
    const int n = FVMDebitCRUD->GetCountSelectIssuedDocument();
    WzApply(btnDocumenAction, SelectionButtonOf(n));
    // The count is also kept on the button as a property, so it can be read without parsing the
    // caption.
    btnDocumenAction->setProperty("Tag", n);
}

void TFrameDebitCRUD::ApplyFilterIssuedDoc() {
    mtvIssuedDocFilter->Close();
    // Both texts are passed even when empty, so clearing the edits and applying again takes the
    // filter away.
    FVMDebitCRUD->ApplyFiltersIssuedDocument(edtMemberFilterIssuedDoc->text(), edtIBANFilterIssuedDoc->text());
    ResetGridSelections();
}

void TFrameDebitCRUD::SortIssuedDoc(const QString& aField) {
    // With nothing in the list there is nothing to sort, and the grid's selection and enabled
    // state are left alone.
    if (FVMDebitCRUD->IssuedDocumentList().isEmpty()) return;
    // The cursor and the header's check box are reset just when the view model reports that it
    // sorted. Otherwise the rows kept their places and so does the selection.
    if (FVMDebitCRUD->SortByColumnIssuedDoc(aField, false)) {
        if (grdIssuedDoc->HasDataRows()) grdIssuedDoc->SelectFirstRow();
        grdIssuedDoc->Header()->SetAllChecked(0, false);
    }
    // Reached whether the sort happened or not, so the grid's enabled state agrees with its having
    // data rows.
    grdIssuedDoc->setEnabled(grdIssuedDoc->HasDataRows());
}

void TFrameDebitCRUD::PrintDocument(const TPrinterFilter* aOptions) {
    pppOtherOptionsDocumen->hide();
    // Read on the GUI thread before the job starts.
    struct TTicked {
        // Holds copies of the two values the job needs. The job runs outside the GUI thread and
        // must not follow pointers into a list the screen may reload meanwhile.
        qint32 Id = 0;
        QString Number;
    };
    QList<TTicked> ticked;
    for (const TInvoiceView* v : FVMDebitCRUD->IssuedDocumentList())
        if (v->IsSelected()) ticked << TTicked{qint32(v->Id()), v->DocumentNo()};
    // Checked before the folder dialog, so the user is not asked for a folder that would receive
    // nothing.
    if (ticked.isEmpty()) return;
    const QString folder = WizardPickFolder(this);
    if (folder.isEmpty()) return;  // cancelled: nothing written, nothing said
    // aOptions belongs to the caller and may be gone when the job runs, so its contents are
    // copied. The flag remembers whether there was one, because the print call receives null when
    // there was none, not default options.
    const bool hasOptions = aOptions != nullptr;
    const TPrinterFilter options = aOptions ? *aOptions : TPrinterFilter();
    // Comes after the last early return. From here the cursor is given back in one of the two
    // closing callbacks, and a new exit added below would have to do the same.
    StartCursor();
    // Made here, used by the job, freed with its last holder whatever happens.
    auto print = std::make_shared<TViewModelInvoicePrint>();
    // Three functions are passed: the job, the handler of its result and the handler of its
    // failure. The job captures values and the shared print object but not the frame; the two
    // handlers touch the screen.
    FVMDebitCRUD->Tasks().Run(
        QStringLiteral("print"),
        [ticked, hasOptions, options, folder, print] {
            // Every ticked document is tried; the numbers that failed are told.
            QStringList failed;
            for (const TTicked& t : ticked) {
                try {
                    print->PrintA4A5(t.Id, hasOptions ? &options : nullptr, {}, folder);
                } catch (const std::exception&) {
                    // Caught inside the loop, so one bad document costs only itself. With invoices
                    // A, B and C ticked and B throwing, C is still written and the result is a
                    // list holding B.
                    failed << t.Number;
                }
            }
            return failed;
        },
        [this](QStringList aFailed) {
            StopCursor();
            // An empty list means that every document was written and gives the plain text.
            // Otherwise the failed numbers are built into an error message.
            if (aFailed.isEmpty()) ShowBaseInfoMessage(TFrameEntityDocumen::FolderResultText({}));
            else ShowBaseErrorMessage(TFrameEntityDocumen::FolderResultText(aFailed));
        },
        [this](const QString& aText) {
            // Reached when the job fails as a whole, not for a single document, so there is no
            // list of numbers to show.
            StopCursor();
            ShowBaseErrorMessage(aText);
        });
}

void TFrameDebitCRUD::SendInvoiceEmails() {
    pppOtherOptionsDocumen->hide();
    // The menu item is hidden when the setting is off; the check here covers the method being
    // called in another way.
    if (!TSysVarSettingsVantor::GetInstance().DDInvoiceEmailSend()) return;
    struct TTicked {
        qint32 Entity = 0, Document = 0;
        QString Code;
    };
    // Shared, because the replies arrive after this method has returned and the chain still reads
    // the list then. Its entries are copies, so reloading the grid does not disturb a sending in
    // progress.
    auto ticked = std::make_shared<QList<TTicked>>();
    // An invoice without a client view is not skipped: it goes into the list with entity 0 and an
    // empty code.
    for (const TInvoiceView* v : FVMDebitCRUD->IssuedDocumentList())
        if (v->IsSelected())
            *ticked << TTicked{v->DocumentClient() ? qint32(v->DocumentClient()->Id()) : 0, qint32(v->Id()),
                               v->DocumentClient() ? v->DocumentClient()->EntityCode() : QString()};
    if (ticked->isEmpty()) return;
    StartCursor();
    // One at a time, in list order; a failure does not stop the others.
    auto failed = std::make_shared<QString>();
    // A loop written as a chain: the function sends the entry at an index, and the reply calls it
    // again with the next index. It has to be reachable from its own callbacks, so it lives behind
    // a shared pointer.
    auto next = std::make_shared<std::function<void(int)>>();
    *next = [this, ticked, failed, next](int aIndex) {
        // One past the last entry ends the chain. For three mails the calls come with 0, 1, 2 and
        // then 3, which stops the cursor and shows the collected result once.
        if (aIndex >= ticked->size()) {
            StopCursor();
            ShowBaseInfoMessage(EmailResultText(*failed));
            *next = {};
            return;
        }
        // Copied, since the reply uses the code after this call has ended.
        const TTicked t = ticked->at(aIndex);
        FVMDebitCRUD->SendInvoiceEmail(
            t.Entity, t.Document,
            [failed, next, aIndex, t](bool aSent) {
                // The codes are joined with a blank after each, so two unsent mails to clients 12
                // and 40 leave "12 40 " for EmailResultText.
                if (!aSent) *failed += t.Code + QLatin1Char(' ');
                (*next)(aIndex + 1);
            },
            [this, next, aIndex](const QString& aText) {
                // The failure of a call is told at once with its own text, before the chain moves
                // on.
                ShowBaseErrorMessage(aText);
                (*next)(aIndex + 1);
            });
    };
    (*next)(0);
}

// ---------------------------------------------------------------- step 7

QWidget* TFrameDebitCRUD::BuildNotProcessedPage() {
    // The grid here is grouped, unlike those of the other steps, so its button counts through the
    // items' own ticks. The action menu, the payment sub-menu and the debt layer are children of
    // the frame.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tiNotProcessed"));
    auto* l = new QVBoxLayout(page);
    QHBoxLayout* head = WzDocHead(page, l, StepTitle(stNotProcessed));
    btnDebItemNotProcessedExport = WzButton(page, "btnDebItemNotProcessedExport", QStringLiteral("Exportar"), TWzLook::Inactive);
    btnDebItemOpt = WzButton(page, "btnDebItemOpt", QStringLiteral("(0) Selecionados"));
    btnDebItemOpt->setEnabled(false);
    head->addWidget(btnDebItemNotProcessedExport);
    head->addWidget(btnDebItemOpt);
    lblHelpNotProcessed = WzHtml(page, "lblHelpNotProcessed",
                                 QStringLiteral("<div>Lista dos clientes a quem não foi possível efetuar a cobrança, agrupados pelo respetivo motivo "
                                                "indicado pelo Banco.<br>Não foram emitidas faturas para estes registos e como tal as quotas vão "
                                                "continuar pendentes.<br>Para trabalhar esta lista, basta selecionar os grupos que pretende "
                                                "trabalhar.<br>É possível: Aplicar multas, Enviar SMS ou Exportar estes dados para excel.</div>"));
    l->addWidget(lblHelpNotProcessed);
    pnlNotProcessed = WzPanel(page, "pnlNotProcessed");
    grdDebItem = WzDocGrid(pnlNotProcessed, "grdDebItem", FVMDebitCRUD->DebItemModel(), QStringLiteral("Name"));
    ConfigGrid(grdDebItem);
    // The tick stays in sight sideways; its caption opens or closes every
    // reason at once; the code is bold, group rows plain.
    grdDebItem->SetFrozenColumns(1);
    grdDebItem->SetHeaderNode(true);
    grdDebItem->SetPlainGroupRows(true);
    // Replaces the bold first column set by WzDocGrid, which here is the tick. The style looks at
    // the field's name and not at its position, so moving columns does not move the bold. The
    // closure keeps the model's pointer, so the model must live as long as the grid uses it.
    grdDebItem->SetRowStyle([model = FVMDebitCRUD->DebItemModel()](int, int aField, TGridCellStyle& aStyle) {
        aStyle.Bold = model->Field(aField).Name == QLatin1String("IdLink");
    });
    l->addWidget(pnlNotProcessed, 1);
    WzFoot(page, l, {{"lblDebItemNotProcessedOptionsTotal", &lblDebItemNotProcessedOptionsTotal}}, btnDebItemNotProcessedBack,
           "btnDebItemNotProcessedBack", &btnDebItemNotProcessedNext, "btnDebItemNotProcessedNext");

    pppDebItemOpt = WzMenu(this, "pppDebItemOpt");
    const QColor ink = WzTextColor();
    lbiSendSmsDebItemOpt = WzMenuItem(pppDebItemOpt, "lbiSendSmsDebItemOpt", QStringLiteral("Enviar SMS"), ink);
    lbiSendPushDebItemOpt = WzMenuItem(pppDebItemOpt, "lbiSendPushDebItemOpt", QStringLiteral("Enviar Notificação (APP)"), ink);
    lbiEmailMarketingDebItemOpt = WzMenuItem(pppDebItemOpt, "lbiEmailMarketingDebItemOpt", QStringLiteral("Email (Marketing)"), ink);
    lbiWhatsAppDebItemOpt = WzMenuItem(pppDebItemOpt, "lbiWhatsAppDebItemOpt", QStringLiteral("WhatsApp (Marketing)"), ink);
    lbiIrrecoverableDebt = WzMenuItem(pppDebItemOpt, "lbiIrrecoverableDebt", QStringLiteral("Incobrável"), ink);
    lbiMBPay = WzMenuItem(pppDebItemOpt, "lbiMBPay", QStringLiteral("Solicitar pagamento"), ink);
    lbiPenalityDebItemOpt = WzMenuItem(pppDebItemOpt, "lbiPenalityDebItemOpt", QStringLiteral("Aplicar multa"), ink);
    // A menu of its own, opened beside the first one. The two are hidden separately, so whatever
    // closes the main menu must see to this one too.
    pppMBPay = WzMenu(this, "pppMBPay");
    lbiMBPaySms = WzMenuItem(pppMBPay, "lbiMBPaySms", QStringLiteral("Via SMS"), ink);
    lbiMBPayEmail = WzMenuItem(pppMBPay, "lbiMBPayEmail", QStringLiteral("Via email"), ink);

    // The irrecoverable-debt layer.
    gplIrrecoverableDebt = WzLayer(this, "gplIrrecoverableDebt");
    QFrame* box = WzLayerBox(gplIrrecoverableDebt, QSize(600, 470));
    auto* bl = new QVBoxLayout(box);
    bl->setContentsMargins(0, 0, 0, 12);
    auto* title = new QFrame(box);
    title->setAutoFillBackground(true);
    QPalette tp = title->palette();
    tp.setColor(QPalette::Window, TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x23, 0x2B, 0x31)));
    title->setPalette(tp);
    auto* tl = new QHBoxLayout(title);
    QLabel* caption = WzLabel(title, nullptr, QStringLiteral("Incobrável"), true);
    TAppStyle::SetTextColor(caption, TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    tl->addWidget(caption, 1);
    btnCloseIrrecoverableDebt = WzButton(title, "btnCloseIrrecoverableDebt", QStringLiteral("✕"), TWzLook::Link);
    btnCloseIrrecoverableDebt->SetColors(Qt::transparent, Qt::transparent, TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    tl->addWidget(btnCloseIrrecoverableDebt);
    bl->addWidget(title);
    QString text = QStringLiteral(
        "Esta opção serve para evitar que estes registos voltem a ser enviados para cobrança sem antes serem corrigidos individualmente (ideal para "
        "registos em que o cliente desativou a autorização DD, pedidos de reembolso, contas encerradas, contas que não permitem este tipo de "
        "cobranças, etc).\r\n \r\nOu seja: evita que volte a pagar por tentativas de cobrança que nunca vão acontecer sem corrigir os dados de "
        "cobrança.\r\n \r\nEntão, este procedimento faz 2 operações na ficha de cada cliente:\r\n \r\n<B>1 - Altera o meio de pagamento do "
        "cliente para numerário</B>\r\n<B>2 - Adiciona uma nota com bloqueio a indicar a cobrança como incobrável</B>\r\n \r\nPretente avançar "
        "com este procedimento para estes registos?");
    // The text is written with line breaks, which a rich-text label would fold into blanks, so
    // they are turned into br tags first.
    QLabel* info = WzHtml(box, "lblIrrecoverableDebt", QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("<br>")));
    info->setContentsMargins(14, 6, 14, 0);
    bl->addWidget(info, 1);
    QLabel* hint = WzLabel(box, "lblIrrecoverableDebtHint",
                           QStringLiteral("Nota: este procedimento não é indicado para registos com erro de \"insuficiência de fundos\""));
    hint->setWordWrap(true);
    hint->setContentsMargins(14, 0, 14, 0);
    // Drawn in the style's error colour, as it names the case the procedure is not meant for.
    TAppStyle::SetTextColor(hint, TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC7, 0x00, 0x39)));
    bl->addWidget(hint);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnCancelIrrecoverableDebt = WzButton(box, "btnCancelIrrecoverableDebt", QStringLiteral("Ainda não"), TWzLook::Inactive);
    btnConfirmIrrecoverableDebt = WzButton(box, "btnConfirmIrrecoverableDebt", QStringLiteral("Sim, avançar"));
    buttons->addWidget(btnCancelIrrecoverableDebt);
    buttons->addWidget(btnConfirmIrrecoverableDebt);
    buttons->addStretch(1);
    bl->addLayout(buttons);

    // The header's tick is not connected here, unlike in the other steps; the button is refreshed
    // from CheckChanged.
    connect(grdDebItem, &TDataGrid::CheckChanged, this, [this] { RefreshDebItemButton(); });
    connect(grdDebItem, &TDataGrid::HeaderNodeClicked, this, [this] {
        // Opening or closing all the groups can take a while with many rows. The panel is disabled
        // first and enabled last, so clicks made meanwhile do not reach the grid halfway through.
        pnlNotProcessed->setEnabled(false);
        lblHelpNotProcessed->setEnabled(false);
        StartCursor();
        grdDebItem->ToggleAllGroups();
        StopCursor();
        lblHelpNotProcessed->setEnabled(true);
        pnlNotProcessed->setEnabled(true);
    });
    connect(grdDebItem, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString& aHref) {
        // A negative row has no item behind it, so the click ends before any row is selected.
        if (!grdDebItem->HasDataRows() || aRow < 0) return;
        grdDebItem->SelectSourceRow(aRow);
        // Links of other fields still select their row, but just the one in IdLink opens a record.
        if (!FFrameShortcut || aField != QLatin1String("IdLink")) return;
        bool number = false;
        const int id = aHref.toInt(&number);
        if (!number) return;
        // The lookup may find nothing, and then the handler is not called with a null object.
        if (TDBObject* custom = FVMDebitCRUD->GetCustomForOpen(id)) FFrameShortcut(custom);
    });
    connect(btnDebItemOpt, &QAbstractButton::clicked, this, [this] {
        // The sub-menu is hidden first; otherwise it would stay on screen alone when this click
        // closes the main menu.
        pppMBPay->hide();
        ToggleMenu(pppDebItemOpt, btnDebItemOpt, 240);
        lbiSendSmsDebItemOpt->setVisible(TSysVarPermissions::HasRolesUIPermission(801));
    });
    connect(lbiMBPay, &QAbstractButton::clicked, this, [this] {
        // Left of the menu: the payment sub-menu.
        if (pppMBPay->isVisible()) {
            pppMBPay->hide();
            return;
        }
        // As wide as its items and its frame ask (they are 180 wide).
        const QSize size = pppMBPay->sizeHint().expandedTo(QSize(180, 80));
        // Mapped from the item's top left corner and moved left by the sub-menu's width, so its
        // right edge touches the item and their tops are level.
        const QPoint left = lbiMBPay->mapTo(this, QPoint(-size.width(), 0));
        pppMBPay->setGeometry(QRect(left, size));
        pppMBPay->show();
        pppMBPay->raise();
    });
    // Wraps an action so that both menus are gone before it starts, as the actions may open
    // dialogs or layers. The returned closure holds its own copy of aThen and of this, so it
    // outlives this local helper.
    const auto menuThen = [this](std::function<void()> aThen) {
        return [this, aThen] {
            pppMBPay->hide();
            pppDebItemOpt->hide();
            aThen();
        };
    };
    connect(lbiSendSmsDebItemOpt, &QAbstractButton::clicked, this, menuThen([this] { MessageItem(TMessageItem::SmsNotProcessed); }));
    connect(lbiSendPushDebItemOpt, &QAbstractButton::clicked, this, menuThen([this] { MessageItem(TMessageItem::PushNotProcessed); }));
    connect(lbiEmailMarketingDebItemOpt, &QAbstractButton::clicked, this, menuThen([this] { MessageItem(TMessageItem::EmailMarketing); }));
    connect(lbiWhatsAppDebItemOpt, &QAbstractButton::clicked, this, menuThen([this] { MessageItem(TMessageItem::WhatsAppMarketing); }));
    // Both payment items lead to the same method and differ in the channel alone.
    connect(lbiMBPaySms, &QAbstractButton::clicked, this, menuThen([this] { CheckPayLinkForDebItm(TCommunicationChannels::ccSMS); }));
    connect(lbiMBPayEmail, &QAbstractButton::clicked, this, menuThen([this] { CheckPayLinkForDebItm(TCommunicationChannels::ccEmail); }));
    connect(lbiPenalityDebItemOpt, &QAbstractButton::clicked, this, menuThen([this] { AskPenality(); }));
    connect(lbiIrrecoverableDebt, &QAbstractButton::clicked, this, menuThen([this] {
                // The layers are placed before this one is shown, so it appears in the right
                // position at once, and it is raised above the pages after that.
                PlaceLayers();
                gplIrrecoverableDebt->show();
                gplIrrecoverableDebt->raise();
            }));
    // Used by three connections, each of which keeps a copy, so it goes on working after this
    // method returns.
    const auto hideLayer = [this] {
        gplIrrecoverableDebt->hide();
        gplIrrecoverableDebt->lower();
    };
    connect(btnCancelIrrecoverableDebt, &QAbstractButton::clicked, this, hideLayer);
    connect(btnCloseIrrecoverableDebt, &QAbstractButton::clicked, this, hideLayer);
    connect(btnConfirmIrrecoverableDebt, &QAbstractButton::clicked, this, [this, hideLayer] {
        // The layer is closed before the operation starts, so a second confirmation cannot be
        // clicked while the first is running.
        hideLayer();
        SetUncollectible();
    });
    connect(btnDebItemNotProcessedExport, &QAbstractButton::clicked, this, [this] { ExportNotProcessed(); });
    // Asked at the click, because invoices may have been issued since the page was built and the
    // previous step depends on that.
    connect(btnDebItemNotProcessedBack, &QAbstractButton::clicked, this,
            [this] { ShowStep(BackOfNotProcessed(FVMDebitCRUD->HasIssueInvoice())); });
    connect(btnDebItemNotProcessedNext, &QAbstractButton::clicked, this, [this] { ShowStep(stRevoked); });
    return page;
}

void TFrameDebitCRUD::GroupNotProcessed() {
    // Grouped by the bank's reason, a summary row per group, every group open;
    // the group rows' check boxes are the group model's.
    TGridGroupOptions options;
    // The two formats are the texts of the summary rows; the grid fills in their placeholders.
    options.SumFormat = QStringLiteral("Total: %n");
    options.CountFormat = QStringLiteral("Clientes: %g");
    options.ShowGroupCount = false;
    // Must come before expandAll, which can open just the groups that exist by then.
    grdDebItem->SetGrouping(options);
    grdDebItem->expandAll();
    if (grdDebItem->HasDataRows()) grdDebItem->SelectFirstRow();
    // Grouping is set after the list has changed, so the button's count is taken again.
    RefreshDebItemButton();
}

// Counts the ticked items in the view model's list, not rows of the grid, so group rows and
// collapsed groups do not distort the number.
void TFrameDebitCRUD::RefreshDebItemButton() { WzApply(btnDebItemOpt, SelectionButtonOf(int(SelectedDebItemIds(FVMDebitCRUD->DebItemDecorList()).size()))); }

void TFrameDebitCRUD::ExportNotProcessed() {
    // The panel is blocked while the export reads the grid, so the rows and ticks are not changed
    // from the screen meanwhile.
    pnlNotProcessed->setEnabled(false);
    // The file name is built from the run's id, so exports of different runs get different names.
    TGridExport::ExportDataGrid(*this, *grdDebItem, QStringLiteral("Nao Cobrados"), 1, 0, NotProcessedExportName(DebitId()));
    pnlNotProcessed->setEnabled(true);
}

void TFrameDebitCRUD::AskPenality() {
    const QList<int> ids = SelectedDebItemIds(FVMDebitCRUD->DebItemDecorList());
    // Nothing ticked: the server's own word.
    if (ids.isEmpty()) {
        // The empty list is sent on purpose and the answer is shown like any other. No price is
        // asked for, as there would be nothing to multiply it by.
        InsertPenality();
        return;
    }
    // The price is fetched asynchronously and the frame may be closed before the reply. The
    // guarded pointer turns null in that case, where a plain this would dangle.
    QPointer<TFrameDebitCRUD> self(this);
    FVMDebitCRUD->PenaltyPrice(
        [self, n = int(ids.size())](bool aFound, double aPrice) {
            // Checked before anything of the frame is touched; the inner callback checks again,
            // because the frame can also go while the question is open.
            if (!self) return;
            // Without a penalty product the server refuses, saying so.
            if (!aFound) {
                // No question is put, since without a price there is no amount to name.
                self->InsertPenality();
                return;
            }
            // The question names the number of items ticked when the price was requested, the unit
            // price and the currency. With three items ticked n is 3. Nothing is charged until the
            // "yes" callback runs.
            self->ShowQuestion(TMyDialogType::mdtYesNoConfirm, TViewModelDebitCRUD::PenaltyTitle,
                               TViewModelDebitCRUD::PenaltyQuestion(n, aPrice, TSysVarSettingsVantor::GetInstance().CurrencyCode()),
                               TViewModelDebitCRUD::PenaltyYes, TViewModelDebitCRUD::PenaltyNo, [self] {
                                   if (self) self->InsertPenality();
                               }, {}, 160);
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseInfoMessage(aText);
        });
}

void TFrameDebitCRUD::InsertPenality() {
    // The ticks are read when the operation starts and captured, so the call works on one fixed
    // list of item ids.
    const QList<int> ids = SelectedDebItemIds(FVMDebitCRUD->DebItemDecorList());
    TDebitOperation op;
    op.Area = pnlNotProcessed;
    op.Poll = QStringLiteral("tmrDebItem");
    op.Call = [this, ids](auto aDone, auto aFailed) { FVMDebitCRUD->InsertPenality(ids, aDone, aFailed); };
    op.Done = [this](const QString& aMessage) {
        // The run is not redrawn as in the invoice step: the penalties leave the page where it is,
        // so resetting the ticks and the summary is enough.
        ResetGridSelections();
        RefreshSummary();
        if (!aMessage.trimmed().isEmpty()) ShowBaseInfoMessage(aMessage);
    };
    // After a time-out: the run again, the pages as they are.
    op.Idle = [this] {
        // The waiting state ends inside the reload's callback, so the panel is not released while
        // it still shows the old run. The summary is computed after that, from the reloaded data.
        ReloadRun([this] {
            StopWaiting();
            RefreshSummary();
        });
    };
    RunOperation(std::move(op));
}

void TFrameDebitCRUD::SetUncollectible() {
    // A customer once per selected item, in list order.
    QList<int> customers;
    // Customer ids are collected here, not the item ids used for the penalties, because the
    // procedure changes the customer's record. Repeats are kept: two ticked items of customer 7
    // and one of customer 9 give 7, 7, 9.
    for (const TDebItemViewDecor* d : FVMDebitCRUD->DebItemDecorList())
        if (d->IsSelected()) customers << d->CustomId();
    TDebitOperation op;
    // Neither a poll nor a refusal handler is set, so RunOperation is left with its defaults for
    // both.
    op.Area = pnlNotProcessed;
    op.Call = [this, customers](auto aDone, auto aFailed) { FVMDebitCRUD->SetUncollectibleDirectDebit(customers, aDone, aFailed); };
    op.Done = [this](const QString& aMessage) {
        ResetGridSelections();
        RefreshSummary();
        if (!aMessage.trimmed().isEmpty()) ShowBaseInfoMessage(aMessage);
    };
    RunOperation(std::move(op));
}

// ---------------------------------------------------------------- step 8

QWidget* TFrameDebitCRUD::BuildRevokedPage() {
    // The last page: its foot has a back button and no next one. It shows refunds that arrive
    // through an import, and its actions are a message and the credit notes.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tiRevoked"));
    auto* l = new QVBoxLayout(page);
    QHBoxLayout* head = WzDocHead(page, l, QStringLiteral("Devoluções/Reembolsos (opcional)"));
    btnInfoDebItmDRevoked = WzButton(page, "btnInfoDebItmDRevoked", QStringLiteral("Ajuda"), TWzLook::Link);
    // Index 0 is the title, so 1 puts the help link right behind it and before the buttons, which
    // are appended at the end.
    head->insertWidget(1, btnInfoDebItmDRevoked);
    btnImportRevoked = WzButton(page, "btnImportRevoked", QStringLiteral("Importar"), TWzLook::Inactive);
    btnDebItmDRevokedOpt = WzButton(page, "btnDebItmDRevokedOpt", QStringLiteral("(0) Selecionados"));
    // Enabled by RefreshRevokedButton once something is ticked.
    btnDebItmDRevokedOpt->setEnabled(false);
    head->addWidget(btnImportRevoked);
    head->addWidget(btnDebItmDRevokedOpt);
    lblHelpRevoked = WzHtml(page, "lblHelpRevoked",
                            QStringLiteral("<div>Se, após o processamento concluído, o Banco tiver novas informações acerca de determinada cobrança "
                                           "ou o cliente (devedor) solicitar um reembolso do pagamento (seja ela qual for a razão), o Banco deverá "
                                           "disponibilizar o ficheiro normalizado com o respetivo comprovativo.<br>Se for esse o caso, clique em "
                                           "<b>Importar</b>. Depois, basta <b>Selecionar</b> (nas caixas de seleção) as faturas desejadas e "
                                           "<b>Emitir Notas de Crédito</b>.</div>"));
    l->addWidget(lblHelpRevoked);
    pnlRevoked = WzPanel(page, "pnlRevoked");
    grdDebItmDForDocumentRevoked = WzDocGrid(pnlRevoked, "grdDebItmDForDocumentRevoked", FVMDebitCRUD->DebItmDForDocumentRevokedModel(),
                                             QStringLiteral("MemberName"));
    grdDebItmDForDocumentRevoked->SetSortEnabled(true);
    // Sorted in the view model like the issued documents. The link handler below depends on it, as
    // it uses the grid's row as an index into that list.
    grdDebItmDForDocumentRevoked->SetSortHandler([this](const QString& aField) { SortRevoked(aField); });
    ConfigGrid(grdDebItmDForDocumentRevoked);
    l->addWidget(pnlRevoked, 1);
    WzFoot(page, l, {{"lblDebItmDRevokedOptionsTotal", &lblDebItmDRevokedOptionsTotal}, {"lblDebItmDRevokedOptionsDetail", &lblDebItmDRevokedOptionsDetail}},
           btnDebItmDRevokedBack, "btnDebItmDRevokedBack");

    pppDebItmDRevokedOpt = WzMenu(this, "pppDebItmDRevokedOpt");
    lbiSendSmsRevoked = WzMenuItem(pppDebItmDRevokedOpt, "lbiSendSmsRevoked", QStringLiteral("Enviar SMS"), WzTextColor());
    lbiCreditNote = WzMenuItem(pppDebItmDRevokedOpt, "lbiCreditNote", QStringLiteral("Emitir nota de crédito"), WzTextColor());

    connect(grdDebItmDForDocumentRevoked->Header(), &TGridHeader::AllCheckedToggled, this, [this](int aField, bool) {
        if (!grdDebItmDForDocumentRevoked->HasDataRows()) grdDebItmDForDocumentRevoked->Header()->SetAllChecked(aField, false);
        RefreshRevokedButton();
    });
    connect(grdDebItmDForDocumentRevoked, &TDataGrid::CheckChanged, this, [this] { RefreshRevokedButton(); });
    connect(grdDebItmDForDocumentRevoked, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString& aHref) {
        // In this column the link carries the explanation itself, not an id, so it must be handled
        // before MemberLink, which would drop any text that is not a number.
        if (aField == QLatin1String("ReturnCodeInfo")) {
            if (!grdDebItmDForDocumentRevoked->HasDataRows()) return;
            grdDebItmDForDocumentRevoked->SelectSourceRow(aRow);
            const auto& rows = FVMDebitCRUD->DebItmDDecorForDocumentRevokedList();
            // The row is checked against the list before it is used. Outside the range the code is
            // empty and the title is built from that, but the explanation is still shown.
            const QString code = aRow >= 0 && aRow < rows.size() ? rows.at(aRow)->ReturnCode() : QString();
            ShowBaseInfoMessage(aHref, ReturnCodeTitle(code));
            return;
        }
        // The remaining links are member ids and follow the same path as in step 5.
        MemberLink(grdDebItmDForDocumentRevoked, aRow, aHref);
    });
    connect(btnDebItmDRevokedOpt, &QAbstractButton::clicked, this, [this] { ToggleMenu(pppDebItmDRevokedOpt, btnDebItmDRevokedOpt, 240); });
    connect(lbiSendSmsRevoked, &QAbstractButton::clicked, this, [this] {
        pppDebItmDRevokedOpt->hide();
        MessageItem(TMessageItem::SmsRevoked);
    });
    // The menu is not closed here; CreditNoteIssuance hides it as its first step.
    connect(lbiCreditNote, &QAbstractButton::clicked, this, [this] { CreditNoteIssuance(); });
    connect(btnImportRevoked, &QAbstractButton::clicked, this, [this] { ImportFile(); });
    connect(btnInfoDebItmDRevoked, &QAbstractButton::clicked, this, [this] { ShowHelp(RevokedHelpHtml(), 450, 740); });
    connect(btnDebItmDRevokedBack, &QAbstractButton::clicked, this, [this] { ShowStep(stNotProcessed); });
    return page;
}

void TFrameDebitCRUD::RefreshRevokedButton() {
    // The count comes from the view model's list of refunds, so it holds whether one row or the
    // header was ticked.
    WzApply(btnDebItmDRevokedOpt, SelectionButtonOf(FVMDebitCRUD->GetCountSelectDebItmDForDocumentRevoked()));
}

void TFrameDebitCRUD::SortRevoked(const QString& aField) {
    if (FVMDebitCRUD->DebItmDDecorForDocumentRevokedList().isEmpty()) return;
    // The same rule as in SortIssuedDoc: the cursor moves to the first row and the header's check
    // box is cleared just when a sort took place, and the line after the block runs in both cases.
    if (FVMDebitCRUD->SortByColumnDebItmDForDocumentRevoked(aField, false)) {
        if (grdDebItmDForDocumentRevoked->HasDataRows()) grdDebItmDForDocumentRevoked->SelectFirstRow();
        grdDebItmDForDocumentRevoked->Header()->SetAllChecked(0, false);
    }
    grdDebItmDForDocumentRevoked->setEnabled(grdDebItmDForDocumentRevoked->HasDataRows());
}

void TFrameDebitCRUD::CreditNoteIssuance() {
    pppDebItmDRevokedOpt->hide();
    const TDebitDecor* d = FVMDebitCRUD->DebitDecor();
    // Taken from the run before the operation starts and captured by value. Here the bank account
    // goes along with the sector, where the invoices send a document type; without a run both are
    // 0.
    const int sector = d ? d->DocSctId() : 0, account = d ? d->AccBankID() : 0;
    TDebitOperation op;
    op.Area = pnlRevoked;
    op.Poll = QStringLiteral("tmrRevoked");
    op.Call = [this, sector, account](auto aDone, auto aFailed) {
        // -3: the series' credit-note type, the server's to choose.
        FVMDebitCRUD->CreditNoteIssuance(qint32(TSysVarSettingsVantor::GetInstance().CompanyId()), sector, -3, account, aDone, aFailed);
    };
    // One handler for success and refusal, in the same order as for the invoices: refresh the
    // frame, reload the navigation, show the step, then the summary, the selections and the
    // broadcast. The step shown is this one, so the user stays on the refunds.
    const auto done = [this](const QString& aMessage) {
        if (!aMessage.trimmed().isEmpty()) ShowBaseInfoMessage(aMessage);
        RefreshFrame();
        frmNavigation->ReloadStatus(tcDebit);
        ShowStep(stRevoked);
        RefreshSummary();
        ResetGridSelections();
        Broadcast();
    };
    op.Done = done;
    op.Refused = done;
    // The operation is moved, so op must not be used after this call; the handlers have to be set
    // before it.
    RunOperation(std::move(op));
}
