/*
 * Keeps the list of clubs for one product or plan, with a chooser to add one club or all of them
 * and a question before a removal. Rows and the chosen club live in the view model; its
 * RowsChanged and ClubChanged signals bring them back to the screen through FillRows and ShowClub.
 * Popups are first built over the panel and rebuilt when SetParentForSearch names another host.
 * That call belongs before RefreshFrame, which writes the product's wording into the popups that
 * exist at that moment.
 */
#include "Frame.ProdClu.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.PerProdTabs.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "ProdCluDecor.h"
#include "SmallSearch.Load.h"
#include "Ui.Widgets.h"
#include "ViewModel.ProdClu.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFrameProdClu::TFrameProdClu(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner), FVMProdClu(new TViewModelProdClu(this)), FPopupHost(this) {
    setObjectName(QStringLiteral("frmProdClu"));
    FVMProdClu->SetObserver(aObserver);
    WatchTasks(&FVMProdClu->Tasks());
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 8, 0, 0);
    auto* title = new QHBoxLayout;
    title->addWidget(PerProdUi::Caption(QStringLiteral("Disponível para venda em"), this, true));
    title->addStretch(1);
    btnNewClub = new QPushButton(QStringLiteral("Associar clube(s)"), this);
    btnNewClub->setObjectName(QStringLiteral("btnNewClub"));
    btnNewClub->setCursor(Qt::PointingHandCursor);
    title->addWidget(btnNewClub);
    lay->addLayout(title);
    lbProdClu = PerProdUi::RowList(this, "lbProdClu");
    lay->addWidget(lbProdClu);
    lay->addStretch(1);
    // FPopupHost is the panel itself at this point, so these popups are ordinary children and
    // FHostedPopups stays empty.
    BuildPopups(this);

    connect(btnNewClub, &QPushButton::clicked, this, &TFrameProdClu::btnNewClubClick);
    connect(FVMProdClu, &TViewModelProdClu::RowsChanged, this, &TFrameProdClu::FillRows);
    connect(FVMProdClu, &TViewModelProdClu::ClubChanged, this, &TFrameProdClu::ShowClub);
}

TFrameProdClu::~TFrameProdClu() {
    // The popups may live in the editor; they go with the panel.
    for (const QPointer<QWidget>& w : FHostedPopups) delete w.data();
}

// Runs once from the constructor and again on a change of host, so it makes all popup widgets and
// their connections anew. Connections of the old widgets vanish with them. The question label and
// the checkbox start without text, and the removal dialog without its message, until RefreshFrame
// fills them.
void TFrameProdClu::BuildPopups(QWidget* aHost) {
    QVBoxLayout* body = nullptr;
    rcClubChooser = PerProdUi::AddDialog(aHost, QStringLiteral("Escolha o clube"), QSize(440, 280), body);
    rcClubChooser->setObjectName(QStringLiteral("rcClubChooser"));
    lblClubQuestion = PerProdUi::Caption(QString(), rcClubChooser->Body());
    lblClubQuestion->setObjectName(QStringLiteral("lblClubQuestion"));
    lblClubQuestion->setWordWrap(true);
    body->addWidget(lblClubQuestion);
    frmSmallSearchClub = RecordPicker::MakePicker(rcClubChooser->Body(), this, QStringLiteral("frmSmallSearchClub"),
                                                  QStringLiteral("TClub"), QStringLiteral("Name"), 100, false);
    body->addWidget(frmSmallSearchClub.Button);
    chkAddAllClub = new QCheckBox(rcClubChooser->Body());
    chkAddAllClub->setObjectName(QStringLiteral("chkAddAllClub"));
    body->addWidget(chkAddAllClub);
    body->addStretch(1);
    btnClubConfirm = PerProdUi::ConfirmButton(rcClubChooser->Body());
    btnClubConfirm->setObjectName(QStringLiteral("btnClubConfirm"));
    body->addWidget(btnClubConfirm);
    connect(frmSmallSearchClub.Button->btnObjctId, &QAbstractButton::clicked, this, [this] {
        frmSmallSearchClub.Button->StartSearch();
        frmSmallSearchClub.List->RefreshFrame(TSmallSearchType::ByDescription, true, TLookupId::None, TLookupId::None);
    });
    // Ticking "all clubs" makes a single choice pointless, so the club button is disabled while it
    // is on.
    connect(chkAddAllClub, &QCheckBox::toggled, this, [this](bool aOn) { frmSmallSearchClub.Button->setEnabled(!aOn); });
    connect(btnClubConfirm, &QPushButton::clicked, this, &TFrameProdClu::btnClubConfirmClick);
    if (QWidget* close = rcClubChooser->findChild<QWidget*>(QStringLiteral("btnClose"))) {
        close->setObjectName(QStringLiteral("btnClubCancel"));
    }

    pppRemoveClub = new TOverlayPopup(aHost, QSize(440, 230), true);
    pppRemoveClub->setObjectName(QStringLiteral("pppRemoveClub"));
    auto* box = new QVBoxLayout(pppRemoveClub->Body());
    box->setContentsMargins(0, 0, 0, 0);
    ffrmRemoveClub = new TFrameMyDialog(pppRemoveClub->Body(), TMyDialogType::mdtYesNoConfirm, TViewModelProdClu::RemoveTitle, QString(),
                                        QStringLiteral("Sim, remover clube"), QStringLiteral("Não, voltar ao formulário"), 160);
    ffrmRemoveClub->setObjectName(QStringLiteral("ffrmRemoveClub"));
    box->addWidget(ffrmRemoveClub);
    pppRemoveClub->hide();
    connect(ffrmRemoveClub->btn1, &QAbstractButton::clicked, this, [this] {
        const int row = lbProdClu->currentRow();
        // Without a current row nothing is removed and the question stays open.
        if (row < 0) return;
        pppRemoveClub->Close();
        FVMProdClu->RemoveProdCluByIndex(row);
    });
    connect(ffrmRemoveClub->btn2, &QAbstractButton::clicked, pppRemoveClub, &TOverlayPopup::Close);
    connect(ffrmRemoveClub->btnClose, &QAbstractButton::clicked, pppRemoveClub, &TOverlayPopup::Close);
}

void TFrameProdClu::SetParentForSearch(QWidget* aParent) {
    // A null parent or the present host changes nothing, so repeating the call does not rebuild
    // the popups.
    if (!aParent || aParent == FPopupHost) return;
    FPopupHost = aParent;
    // The popups centre themselves in their host: rebuilt there.
    delete rcClubChooser;
    delete pppRemoveClub;
    BuildPopups(aParent);
    // From here the popups belong to another widget, so the panel must free them itself. Assigning
    // the list also drops the entries for the pair just deleted.
    FHostedPopups = {rcClubChooser, pppRemoveClub};
}

void TFrameProdClu::RefreshFrame(TProduct* aProduct) {
    const TProdCluTexts texts = TViewModelProdClu::TextsFor(aProduct);
    lblClubQuestion->setText(texts.Question);
    chkAddAllClub->setText(texts.AllClubs);
    ffrmRemoveClub->SetMessageInfo(texts.RemoveMessage);
    FVMProdClu->SetProduct(aProduct);
    // Shows the view model's club on the button even if SetProduct emitted no ClubChanged.
    ShowClub();
}

void TFrameProdClu::FillRows() {
    lbProdClu->clear();
    const auto& rows = FVMProdClu->Rows();
    // Each glyph keeps its row index, valid until the next refill; clearing and rebuilding the
    // whole list renumbers them after a removal.
    for (int i = 0; i < int(rows.size()); ++i)
        PerProdUi::AddRow(lbProdClu, rows[std::size_t(i)]->ClubName(), QString(), [this, i] { RemoveRowClick(i); });
}

void TFrameProdClu::ShowClub() { frmSmallSearchClub.Button->btnObjctId->setText(FVMProdClu->Club().Name); }

void TFrameProdClu::RemoveRowClick(int aRow) {
    lbProdClu->setCurrentRow(aRow);
    if (pppRemoveClub->IsOpen()) return;
    pppRemoveClub->Open();
    pppRemoveClub->raise();
}

void TFrameProdClu::btnNewClubClick() {
    // If the box was left ticked, this emits toggled(false), and the handler in BuildPopups
    // enables the club button again.
    chkAddAllClub->setChecked(false);
    rcClubChooser->Open();
    rcClubChooser->raise();
}

void TFrameProdClu::btnClubCancelClick() { rcClubChooser->Close(); }

void TFrameProdClu::btnClubConfirmClick() {
    rcClubChooser->Close();
    if (!chkAddAllClub->isChecked()) {
        // Takes the club that SearchObject stored in the view model; the button's text is display
        // only.
        FVMProdClu->AddClub(FVMProdClu->Club());
        return;
    }
    // The outcome arrives through callbacks, so the host is disabled meanwhile. After
    // SetParentForSearch that is the whole host widget, not just this panel.
    FPopupHost->setEnabled(false);
    StartCursor();
    // Shared by both outcomes, so that the host is enabled again and the cursor stopped whether
    // the job succeeds or fails.
    auto finish = [this] {
        FPopupHost->setEnabled(true);
        StopCursor();
    };
    FVMProdClu->AddAllClubs([finish](int) { finish(); },
                            [this, finish](const QString& aError) {
                                // Comes before the message, so the error appears with the host
                                // enabled and the cursor back to normal.
                                finish();
                                ShowBaseErrorMessage(aError);
                            });
}

void TFrameProdClu::SearchObject(TSearchedObject& aObject) {
    // Objects of another class are ignored and the search is not ended. For a club, the button's
    // text follows from ClubChanged.
    if (auto* club = dynamic_cast<TClub*>(aObject.Object)) {
        FVMProdClu->SetClub(club);
        frmSmallSearchClub.Button->EndSearch();
    }
}

void TFrameProdClu::Update(TStateObj aStateObj) { FVMProdClu->Update(aStateObj); }

void TFrameProdClu::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    rcClubChooser->Close();
    pppRemoveClub->Close();
}
