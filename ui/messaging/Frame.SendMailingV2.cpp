/*
 * Shows the panel that sends an SMS, an app notification or an export of contacts to a marketing
 * list. ConfigFrame picks the kind, resets the panel and starts a load; the recipients come in
 * separately through ResetEntityContactList and the Add methods. The view model holds the
 * recipients and does the work, and its signals come back to the On... methods, which write the
 * labels and end the busy state. FMailingType, the balance fields and the message text together
 * decide whether the send button is on.
 */
#include "Frame.SendMailingV2.h"

#include "Frame.MyDialog.h"
#include "Grid.View.h"
#include "Messaging.PlaceholderMenu.h"
#include "Sys.Deployment.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextCursor>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Page indexes of FSendKind: the values must match the order in which BuildSendPage adds the
// message page and the export page.
enum TSendKindPage { skMessage, skExport };

// Used twice, as rich text in the cost popup and, with its markup taken out, as the tooltip of
// btnCost. It holds accented letters, so it has to be read with fromUtf8; fromLatin1 would garble
// them.
const char* const kCostHelp =
    "<div>O custo do envio apresentado é sempre aproximado pois existem variáveis como <b>Campos Personalizados</b> que podem "
    "fazer variar o número de caracteres da mensagem.<br><span> </span><br>De modo a evitar custos acrescidos e desnecessários, "
    "a composição da mensagem obedece à codificação <b>GSM-7BIT</b> onde <b>não são permitidos</b> alguns caracteres.<br>"
    "<span> </span><br>Alguns dos mais comuns são: á ã ó õ ô ç<br><span> </span><br>Correspondência entre SMS/Créditos:<br>"
    "Envios Nacionais (PT): 1 SMS = 1 Crédito (até 160 caracteres)<br>Envios Internacionais: 1 SMS = 4 Créditos</div>";

// The link target "newlist" is compared by name in BuildSendPage, so the two must change together.
const char* const kExportInfo =
    "Estes contactos serão enviados diretamente  para a lista escolhida da sua conta <b>Brevo</b><br>"
    "Se existirem  contactos na lista escolhida, <FONT color=\"#C70039\">eles serão todos eliminados</FONT>  e substituídos por "
    "estes.<br><span> </span><br><br>"
    "Pretende criar uma nova lista? Clique <A href=\"newlist\"><FONT color=\"#266BA6\">aqui</FONT></A>";

// Labels are plain text unless aRich is set, so a service message or a name with angle brackets
// shows as it is written. A label whose links must be clickable needs aRich, because linkActivated
// comes from links in rich text.
QLabel* SendPanelLabel(QWidget* aParent, const char* aName, const QString& aText = QString(), bool aRich = false) {
    auto* l = new QLabel(aText, aParent);
    l->setObjectName(QString::fromLatin1(aName));
    l->setWordWrap(true);
    l->setTextFormat(aRich ? Qt::RichText : Qt::PlainText);
    return l;
}

QPushButton* SendPanelButton(QWidget* aParent, const char* aName, const QString& aText) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    return b;
}

// Read anew at each load, send and list request rather than kept in the frame, so a request goes
// out with the club id in force at that moment.
qint32 SendPanelClubId() { return TSysVarSettingsVantor::GetInstance().ClubId(); }

}  // namespace

// The deployment value wins when it has text; a missing value or one made only of spaces falls
// back to the public address.
QString TFrameSendMailingV2::MarketingWebAddress() {
    const QString v = TSysDeployment::GetInstance().Value(QStringLiteral("BrevoWebUrl")).trimmed();
    return v.isEmpty() ? QStringLiteral("https://www.brevo.com") : v;
}

// Builds the pages first, then connects the view model. The panel has no kind to send until
// ConfigFrame is called. The three callbacks are optional: each is tested before its call, since
// calling an empty std::function throws.
TFrameSendMailingV2::TFrameSendMailingV2(QWidget* aOwner, std::function<void()> aAfterSend, std::function<void()> aClose,
                                         std::function<void(int)> aCredits, bool aCloseAfterSend)
    : TfrFrame(aOwner),
      FAfterSend(std::move(aAfterSend)),
      FClose(std::move(aClose)),
      FCredits(std::move(aCredits)),
      FCloseAfterSend(aCloseAfterSend),
      FViewModel(new TViewModelSendMailingV2(this)) {
    setObjectName(QStringLiteral("TFrameSendMailingV2"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 10, 16, 10);
    rows->setSpacing(8);

    auto* header = new QHBoxLayout();
    lblTitle = SendPanelLabel(this, "lblTitle", TViewModelSendMailingV2::TitleOf(smtSms));
    QFont f = lblTitle->font();
    f.setPixelSize(20);
    f.setBold(true);
    lblTitle->setFont(f);
    TAppStyle::SetTextColor(lblTitle, TAppStyle::SettingColor("FormTextMainHeaderColor", QColor(0x26, 0x6B, 0xA6)));
    // The close button sits in the header, outside FPages, so it still works while SetBusy has the
    // pages disabled.
    btnClose = new QToolButton(this);
    btnClose->setObjectName(QStringLiteral("btnSendMailingClose"));
    btnClose->setText(QStringLiteral("✕"));
    btnClose->setAutoRaise(true);
    header->addWidget(lblTitle, 1);
    header->addWidget(btnClose);
    rows->addLayout(header);

    FPages = new QStackedWidget(this);
    FPages->setObjectName(QStringLiteral("tcSendMailing"));
    auto* send = new QWidget(FPages);
    auto* recipients = new QWidget(FPages);
    auto* invalid = new QWidget(FPages);
    send->setObjectName(QStringLiteral("tabSend"));
    recipients->setObjectName(QStringLiteral("tabRecipients"));
    invalid->setObjectName(QStringLiteral("tabInvalid"));
    // ShowPage uses the TPage value as the index, so the pages must be added in the order of that
    // enum.
    FPages->addWidget(send);
    FPages->addWidget(recipients);
    FPages->addWidget(invalid);
    rows->addWidget(FPages, 1);
    BuildSendPage(send);
    BuildRecipientsPage(recipients);
    BuildInvalidPage(invalid);
    // Has to follow BuildSendPage, because the placeholder menu takes memMessage as its target.
    BuildPopups();

    connect(btnClose, &QToolButton::clicked, this, [this] {
        if (FClose) FClose();
    });
    connect(FViewModel, &TViewModelSendMailingV2::Loaded, this, &TFrameSendMailingV2::OnLoaded);
    connect(FViewModel, &TViewModelSendMailingV2::CostReady, this, &TFrameSendMailingV2::OnCost);
    connect(FViewModel, &TViewModelSendMailingV2::EstimateReady, this, &TFrameSendMailingV2::OnEstimate);
    // Delays the estimate until typing pauses. Each start() begins the 400 ms again: keys at 0 and
    // 300 ms give a single request at 700 ms.
    FEstimateTimer = new QTimer(this);
    FEstimateTimer->setSingleShot(true);
    FEstimateTimer->setInterval(400);
    connect(FEstimateTimer, &QTimer::timeout, this, [this] {
        // The state is tested again at the timeout, since the kind or the text may have changed
        // during the wait. ConfigFrame, for instance, empties the message without stopping the
        // timer, and the pending shot then ends here.
        if (FMailingType != smtSms || !FBalanceArrived || memMessage->toPlainText().trimmed().isEmpty()) return;
        FViewModel->Estimate(memMessage->toPlainText());
    });
    // A change in the selection alters the total cost as well as the count, so this signal is
    // connected twice: here to the delayed estimate and below to the count label.
    connect(FViewModel, &TViewModelSendMailingV2::RecipientsChanged, this, &TFrameSendMailingV2::EstimateLater);
    connect(FViewModel, &TViewModelSendMailingV2::Sent, this, &TFrameSendMailingV2::OnSent);
    connect(FViewModel, &TViewModelSendMailingV2::ListsLoaded, this, &TFrameSendMailingV2::OnLists);
    connect(FViewModel, &TViewModelSendMailingV2::RecipientsChanged, this, &TFrameSendMailingV2::WriteCount);
    WatchTasks(&FViewModel->Tasks());
    WriteRecipientLines();
}

TFrameSendMailingV2::~TFrameSendMailingV2() = default;

// Lays out the balance and the recipient lines, which all kinds share, above a second stack with
// one page for writing a message and one for choosing a list. ConfigFrame decides which of the two
// shows and hides the widgets that the kind has no use for.
void TFrameSendMailingV2::BuildSendPage(QWidget* aPage) {
    auto* rows = new QVBoxLayout(aPage);
    rows->setContentsMargins(0, 0, 0, 0);
    // A flat button in spite of its name: a click passes the current mailing type to the credits
    // callback.
    lblBalanceAvailable = SendPanelButton(aPage, "lblBalanceAvailable", QString());
    lblBalanceAvailable->setFlat(true);
    lblBalanceAvailable->setCursor(Qt::PointingHandCursor);
    rows->addWidget(lblBalanceAvailable, 0, Qt::AlignLeft);
    lblSelected = SendPanelLabel(aPage, "lblSelected", QString(), true);
    lblInvalid = SendPanelLabel(aPage, "lblInvalid", QString(), true);
    rows->addWidget(lblSelected);
    rows->addWidget(lblInvalid);

    FSendKind = new QStackedWidget(aPage);
    auto* message = new QWidget(FSendKind);
    message->setObjectName(QStringLiteral("lytMessage"));
    auto* cols = new QHBoxLayout(message);
    cols->setContentsMargins(0, 0, 0, 0);
    lstTemplates = new QListWidget(message);
    lstTemplates->setObjectName(QStringLiteral("lstTemplates"));
    lstTemplates->setFixedWidth(200);
    cols->addWidget(lstTemplates);
    auto* right = new QVBoxLayout();
    auto* tools = new QHBoxLayout();
    lblCostTitle = SendPanelLabel(message, "lblCostTitle", QStringLiteral("Mensagem"));
    btnPlaceholders = SendPanelButton(message, "btnPlaceholders", QStringLiteral("{ }"));
    btnPlaceholders->setToolTip(TPlaceholderMenu::Title());
    btnCost = SendPanelButton(message, "btnCost", QStringLiteral("Custo"));
    // The line breaks are turned into newlines before PlainText gets the string, so that the
    // tooltip does not depend on how the markup is taken out.
    btnCost->setToolTip(TGridModel::PlainText(QString::fromUtf8(kCostHelp).replace(QStringLiteral("<br>"), QStringLiteral("\n"))));
    tools->addWidget(lblCostTitle, 1);
    tools->addWidget(btnPlaceholders);
    tools->addWidget(btnCost);
    right->addLayout(tools);
    memMessage = new QPlainTextEdit(message);
    memMessage->setObjectName(QStringLiteral("memMessage"));
    right->addWidget(memMessage, 1);
    lblPushMax = SendPanelLabel(message, "lblPushMax", QStringLiteral("Tamanho máximo do conteúdo: 140 caracteres"));
    right->addWidget(lblPushMax);
    cols->addLayout(right, 1);
    FSendKind->addWidget(message);

    auto* exportPage = new QWidget(FSendKind);
    exportPage->setObjectName(QStringLiteral("lytExport"));
    auto* exportRows = new QVBoxLayout(exportPage);
    exportRows->setContentsMargins(0, 0, 0, 0);
    btnBrevoList = SendPanelButton(exportPage, "btnBrevoList", QStringLiteral("Escolha uma lista"));
    exportRows->addWidget(btnBrevoList, 0, Qt::AlignLeft);
    lblExportInfo = SendPanelLabel(exportPage, "lblExportInfo", QString::fromUtf8(kExportInfo), true);
    exportRows->addWidget(lblExportInfo);
    exportRows->addStretch(1);
    FSendKind->addWidget(exportPage);
    rows->addWidget(FSendKind, 1);

    auto* footer = new QHBoxLayout();
    // What the send costs, before it goes.
    lblSendCost = SendPanelLabel(aPage, "lblSendCost");
    footer->addWidget(lblSendCost, 1);
    btnSend = SendPanelButton(aPage, "btnSend", QStringLiteral("Enviar"));
    btnSend->setMinimumWidth(140);
    footer->addWidget(btnSend);
    rows->addLayout(footer);

    connect(lblBalanceAvailable, &QPushButton::clicked, this, [this] {
        if (FCredits) FCredits(FMailingType);
    });
    // Both recipient lines carry links, and the link text tells the action: SelectedLinkClicked
    // sorts those of lblSelected, while lblInvalid answers only to "url".
    connect(lblSelected, &QLabel::linkActivated, this, &TFrameSendMailingV2::SelectedLinkClicked);
    connect(lblInvalid, &QLabel::linkActivated, this, [this](const QString& aLink) {
        if (aLink == QLatin1String("url")) OpenInvalid();
    });
    connect(memMessage, &QPlainTextEdit::textChanged, this, &TFrameSendMailingV2::MessageChanged);
    connect(lstTemplates, &QListWidget::itemClicked, this, &TFrameSendMailingV2::TemplateClicked);
    // FPlaceholders does not exist yet at this point; the lambda reads the member at the click, by
    // which time BuildPopups has made it.
    connect(btnPlaceholders, &QPushButton::clicked, this, [this] { FPlaceholders->OpenLeftOf(btnPlaceholders); });
    connect(btnCost, &QPushButton::clicked, this, &TFrameSendMailingV2::OpenCost);
    connect(btnSend, &QPushButton::clicked, this, &TFrameSendMailingV2::Send);
    connect(btnBrevoList, &QPushButton::clicked, this, &TFrameSendMailingV2::OpenListPicker);
    connect(lblExportInfo, &QLabel::linkActivated, this, [this](const QString& aLink) {
        if (aLink == QLatin1String("newlist")) OpenNewList();
    });
}

// The grid works straight on the view model's data, so ticks made here are already in the counts
// when the user goes back to the send page.
void TFrameSendMailingV2::BuildRecipientsPage(QWidget* aPage) {
    auto* rows = new QVBoxLayout(aPage);
    rows->setContentsMargins(0, 0, 0, 0);
    grdRecipients = new TDataGrid(aPage);
    grdRecipients->setObjectName(QStringLiteral("grdRecipients"));
    grdRecipients->SetGridModel(FViewModel->Data());
    grdRecipients->SetStretchField(QStringLiteral("MemberName"));
    // Column 0 is the one whose header check ticks all rows; fixed mode keeps the user from
    // resizing it.
    grdRecipients->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    ConfigGrid(grdRecipients);
    rows->addWidget(grdRecipients, 1);
    auto* footer = new QHBoxLayout();
    swMarketing = new QCheckBox(QStringLiteral("Autorização para marketing"), aPage);
    swMarketing->setObjectName(QStringLiteral("swMarketing"));
    lblRecipientsCount = SendPanelLabel(aPage, "lblRecipientsCount", QStringLiteral("0 contactos selecionados"));
    btnApply = SendPanelButton(aPage, "btnApply", QStringLiteral("Aplicar"));
    footer->addWidget(swMarketing);
    footer->addStretch(1);
    footer->addWidget(lblRecipientsCount);
    footer->addWidget(btnApply);
    rows->addLayout(footer);
    // The toggle shows the filter in force: a click asks for the other one.
    connect(swMarketing, &QCheckBox::clicked, this, &TFrameSendMailingV2::ToggleConsent);
    // Has no selection of its own to store: it only rewrites the lines of the send page from the
    // view model's counts, and then shows that page.
    connect(btnApply, &QPushButton::clicked, this, [this] {
        WriteRecipientLines();
        ShowPage(pgSend);
    });
}

// A list for reading only in effect: its one button leads back, and the lines of the send page
// need no rewriting because nothing here changes the recipients.
void TFrameSendMailingV2::BuildInvalidPage(QWidget* aPage) {
    auto* rows = new QVBoxLayout(aPage);
    rows->setContentsMargins(0, 0, 0, 0);
    grdInvalid = new TDataGrid(aPage);
    grdInvalid->setObjectName(QStringLiteral("grdInvalid"));
    grdInvalid->SetGridModel(FViewModel->InvalidData());
    grdInvalid->SetStretchField(QStringLiteral("MemberName"));
    ConfigGrid(grdInvalid);
    rows->addWidget(grdInvalid, 1);
    auto* footer = new QHBoxLayout();
    lblInvalidCount = SendPanelLabel(aPage, "lblInvalidCount", QStringLiteral("0 contactos inválidos"));
    btnBack = SendPanelButton(aPage, "btnBack", QStringLiteral("Voltar"));
    footer->addWidget(lblInvalidCount);
    footer->addStretch(1);
    footer->addWidget(btnBack);
    rows->addLayout(footer);
    connect(btnBack, &QPushButton::clicked, this, [this] { ShowPage(pgSend); });
}

// Makes the overlays once and leaves them closed. They are children of the frame and not of a
// page, so disabling FPages does not disable them.
void TFrameSendMailingV2::BuildPopups() {
    FPlaceholders = new TPlaceholderMenu(this, TPlaceholderMenu::EntityItems());
    FPlaceholders->SetTarget(memMessage);

    FCostPopup = new TOverlayPopup(this, QSize(460, 420), true);
    FCostPopup->setObjectName(QStringLiteral("pppCost"));
    auto* cost = new QVBoxLayout(FCostPopup->Body());
    auto* grid = new QGridLayout();
    lblCostChars = SendPanelLabel(FCostPopup->Body(), "lblCostChars");
    lblCostSegments = SendPanelLabel(FCostPopup->Body(), "lblCostSegments");
    lblCostTotal = SendPanelLabel(FCostPopup->Body(), "lblCostTotal");
    lblCost = SendPanelLabel(FCostPopup->Body(), "lblCost");
    grid->addWidget(new QLabel(QStringLiteral("Caracteres"), FCostPopup->Body()), 0, 0);
    grid->addWidget(lblCostChars, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("SMS por contacto"), FCostPopup->Body()), 1, 0);
    grid->addWidget(lblCostSegments, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Total de SMS"), FCostPopup->Body()), 2, 0);
    grid->addWidget(lblCostTotal, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Custo"), FCostPopup->Body()), 3, 0);
    grid->addWidget(lblCost, 3, 1);
    cost->addLayout(grid);
    auto* costTitle = SendPanelLabel(FCostPopup->Body(), "lblCostHelpTitle", QStringLiteral("Custo do envio (aproximado)"));
    QFont bold = costTitle->font();
    bold.setBold(true);
    costTitle->setFont(bold);
    cost->addWidget(costTitle);
    cost->addWidget(SendPanelLabel(FCostPopup->Body(), "lblCostHelp", QString::fromUtf8(kCostHelp), true), 1);
    auto* closeCost = SendPanelButton(FCostPopup->Body(), "btnCostClose", QStringLiteral("Fechar"));
    cost->addWidget(closeCost, 0, Qt::AlignRight);
    connect(closeCost, &QPushButton::clicked, FCostPopup, &TOverlayPopup::Close);
    FCostPopup->Close();

    FNewListPopup = new TOverlayPopup(this, QSize(380, 190), true);
    FNewListPopup->setObjectName(QStringLiteral("gplNewList"));
    auto* nl = new QVBoxLayout(FNewListPopup->Body());
    auto* nlTitle = SendPanelLabel(FNewListPopup->Body(), "lblNewListTitle", QStringLiteral("Nova Lista"));
    nlTitle->setFont(bold);
    nl->addWidget(nlTitle);
    nl->addWidget(new QLabel(QStringLiteral("Designação"), FNewListPopup->Body()));
    edtNewList = new QLineEdit(FNewListPopup->Body());
    edtNewList->setObjectName(QStringLiteral("edtNewList"));
    // QLineEdit cuts pasted text to this length too, so a name can't exceed 30 characters when
    // ConfirmNewList reads it.
    edtNewList->setMaxLength(30);
    nl->addWidget(edtNewList);
    auto* nlButtons = new QHBoxLayout();
    auto* cancel = SendPanelButton(FNewListPopup->Body(), "btnCancelNewList", QStringLiteral("Cancelar"));
    btnConfirmNewList = SendPanelButton(FNewListPopup->Body(), "btnConfirmNewList", QStringLiteral("Confirmar"));
    nlButtons->addStretch(1);
    nlButtons->addWidget(cancel);
    nlButtons->addWidget(btnConfirmNewList);
    nl->addLayout(nlButtons);
    connect(cancel, &QPushButton::clicked, FNewListPopup, &TOverlayPopup::Close);
    connect(btnConfirmNewList, &QPushButton::clicked, this, &TFrameSendMailingV2::ConfirmNewList);
    FNewListPopup->Close();

    // One menu for the life of the frame; OnLists empties and refills it at each answer.
    FListMenu = new QMenu(this);
    FListMenu->setObjectName(QStringLiteral("pppBrevoLists"));
}

int TFrameSendMailingV2::CurrentPage() const { return FPages->currentIndex(); }

void TFrameSendMailingV2::ShowPage(TPage aPage) { FPages->setCurrentIndex(int(aPage)); }

// Disables the whole page stack while a request runs and sets the flag that Send tests. Ending the
// busy state enables the pages whatever the balance says, so OnLoaded and OnCost disable them once
// more when the balance is unavailable.
void TFrameSendMailingV2::SetBusy(bool aBusy) {
    FBusy = aBusy;
    FPages->setEnabled(!aBusy);
    if (aBusy) StartCursor();
    else StopCursor();
}

// ---------------------------------------------------------------- configuration

void TFrameSendMailingV2::ConfigFrame(int aMailingType) {
    FMailingType = aMailingType;
    const bool exportKind = aMailingType == smtEmailMarketing || aMailingType == smtWhatsApp;
    ShowPage(pgSend);
    // Keeps MessageChanged quiet while the text is cleared; it would otherwise act on balance
    // fields that still belong to the previous kind.
    FWriting = true;
    memMessage->clear();
    FWriting = false;
    ClearCostLabels();
    lstTemplates->clear();
    FSendKind->setCurrentIndex(exportKind ? skExport : skMessage);
    // Until OnLoaded brings a new balance, an SMS can be neither sent nor estimated.
    FBalanceArrived = false;
    FBalanceUnavailable = false;
    FBalance.reset();
    lblSendCost->clear();
    lblSendCost->setVisible(aMailingType == smtSms);
    btnPlaceholders->setVisible(aMailingType == smtSms);
    lblCostTitle->setVisible(aMailingType != smtAppNotification);
    btnCost->setVisible(aMailingType == smtSms);
    lblPushMax->setVisible(aMailingType == smtAppNotification);
    lblBalanceAvailable->setVisible(aMailingType != smtAppNotification);
    lblBalanceAvailable->setText(aMailingType == smtSms ? QStringLiteral("Créditos: ...") : QStringLiteral("..."));
    lblTitle->setText(TViewModelSendMailingV2::TitleOf(aMailingType));
    btnSend->setText(TViewModelSendMailingV2::SendCaption(aMailingType));
    btnBrevoList->setText(QStringLiteral("Escolha uma lista"));
    // Must come before UpdateSendEnabled, which for the export kinds looks at nothing but the list
    // id and the balance flag.
    FViewModel->SetBrevoListItem(TViewModelSendMailingV2::NoListId, QString());
    UpdateSendEnabled();
    // Set before the load starts, so that the answer, however soon it comes, is what ends it.
    SetBusy(true);
    FViewModel->Load(aMailingType, SendPanelClubId());
}

void TFrameSendMailingV2::OnLoaded(const TViewModelSendMailingV2::TLoadResult& aResult) {
    // Drops the answer of an earlier kind. If SMS is configured and then app notification before
    // the first answer, the SMS result returns here with no effect, and the panel stays busy until
    // the notification's own result comes.
    if (aResult.MailingType != FMailingType) return;
    lstTemplates->clear();
    for (const TViewModelSendMailingV2::TTemplateItem& t : aResult.Templates) {
        auto* item = new QListWidgetItem(t.Title, lstTemplates);
        // The list shows only the title; the text travels with the item for TemplateClicked to
        // read.
        item->setData(Qt::UserRole, t.Text);
    }
    if (FMailingType != smtAppNotification) {
        lblBalanceAvailable->setText(aResult.Balance);
        // An account without a text leaves no empty box.
        lblBalanceAvailable->setVisible(!aResult.Balance.isEmpty());
    }
    // An SMS needs credits it can count: a text of the gateway is no balance.
    FBalance = aResult.Credits;
    // True at once for the other kinds, which have no credits to wait for. An SMS result with a
    // balance text but no number leaves it false, so the send button stays off and the timer asks
    // for no estimate.
    FBalanceArrived = FMailingType != smtSms || FBalance.has_value();
    FBalanceUnavailable = aResult.BalanceUnavailable;
    if (!aResult.Error.isEmpty()) ShowBaseInfoMessage(aResult.Error);
    WriteRecipientLines();
    SetBusy(false);
    // Comes after SetBusy(false), which has just enabled the pages and would undo this.
    if (FBalanceUnavailable) FPages->setEnabled(false);
    UpdateSendEnabled();
    // The tip returns at each load until it is answered: its Ok or close button clears FFirstOpen,
    // and the stored setting can turn it off for good.
    if (FFirstOpen && TSysVarSettingsVantor::GetInstance().MailingShowImportTip()) OpenImportTip();
    EstimateLater();
}

// Asks for a new estimate after a pause, for SMS only. It is called on a message change, on a
// change of recipients and after a load. A message of only spaces stops a waiting request and
// clears the line, so no old cost stays beside an empty text.
void TFrameSendMailingV2::EstimateLater() {
    if (FMailingType != smtSms) return;
    if (memMessage->toPlainText().trimmed().isEmpty()) {
        FEstimateTimer->stop();
        lblSendCost->clear();
        return;
    }
    FEstimateTimer->start();
}

void TFrameSendMailingV2::OnEstimate(const TViewModelSendMailingV2::TCostResult& aResult) {
    // An estimate can arrive after the panel has turned to another kind, where lblSendCost is
    // hidden and has been cleared.
    if (FMailingType != smtSms) return;
    lblSendCost->setText(aResult.Ok ? TViewModelSendMailingV2::CostLine(aResult.Total, FBalance)
                                    : QStringLiteral("Custo do envio: ") + TViewModelSendMailingV2::ServiceUnavailableText());
}

// Start of a new selection: call it before adding recipients, as it empties the view model's list.
// The message and the kind stay as they are.
void TFrameSendMailingV2::ResetEntityContactList(bool aCheckMarketingPromotionsAuth) {
    FViewModel->ResetEntityContactList();
    // The panel opens with every valid recipient and the filter off, whatever the kind.
    swMarketing->setChecked(false);
    // Every row comes back selected at the next opening of the list.
    Q_UNUSED(aCheckMarketingPromotionsAuth);
    // Only noted here and carried out by OpenRecipients, after the grid's data has been refreshed.
    FResetHeaderCheck = true;
    WriteRecipientLines();
}

// Each call rewrites the recipient lines, so many recipients are better added in one list.
void TFrameSendMailingV2::AddEntityContactToList(const TSendRecipient& aRecipient) { AddEntityContactsToList({aRecipient}); }

// May be called from a worker thread. In that case the call is queued to the frame's thread with
// its own copy of the list and returns at once, so the counts do not yet include these recipients
// when the caller goes on.
void TFrameSendMailingV2::AddEntityContactsToList(const QList<TSendRecipient>& aRecipients) {
    if (QThread::currentThread() != thread()) {
        // Recipients change on the GUI thread only.
        QPointer<TFrameSendMailingV2> self(this);
        // The frame may be destroyed before the queued call runs, hence the guarded pointer.
        QMetaObject::invokeMethod(this, [self, aRecipients] {
            if (self) self->AddEntityContactsToList(aRecipients);
        }, Qt::QueuedConnection);
        return;
    }
    FViewModel->AddEntityContacts(aRecipients, false);
    WriteRecipientLines();
}

// Writes both lines of the send page from the view model's counts. Nothing calls it by signal, so
// code that changes the recipients has to call it itself. The line for invalid contacts is hidden
// when its text is empty.
void TFrameSendMailingV2::WriteRecipientLines() {
    lblSelected->setText(TViewModelSendMailingV2::SelectedLine(FMailingType, FViewModel->GetCountSelectedMembers()));
    const QString invalid = TViewModelSendMailingV2::InvalidLine(FViewModel->GetCountInvalidMembers());
    lblInvalid->setText(invalid);
    lblInvalid->setVisible(!invalid.isEmpty());
}

// An SMS needs a counted balance and a text, an app notification only a text, and the export kinds
// a chosen list. An unavailable balance turns the button off for all of them. Recipients are not
// tested here: Send does that and tells the user. Call this after any change to these values.
void TFrameSendMailingV2::UpdateSendEnabled() {
    bool on = false;
    switch (FMailingType) {
    case smtSms: on = FBalanceArrived && !memMessage->toPlainText().trimmed().isEmpty(); break;
    case smtAppNotification: on = !memMessage->toPlainText().trimmed().isEmpty(); break;
    default: on = FViewModel->BrevoListId() != TViewModelSendMailingV2::NoListId; break;
    }
    btnSend->setEnabled(on && !FBalanceUnavailable);
}

void TFrameSendMailingV2::ClearCostLabels() {
    lblCostChars->clear();
    lblCostSegments->clear();
    lblCostTotal->clear();
    lblCost->clear();
}

// Runs at each edit, typed, pasted or from a template. The detailed cost belonged to the former
// text, so it is cleared at once, while the estimate waits for a pause.
void TFrameSendMailingV2::MessageChanged() {
    if (FWriting) return;
    ClearCostLabels();
    const QString text = memMessage->toPlainText();
    const QString kept = TViewModelSendMailingV2::MessageText(FMailingType, text);
    // The text is replaced only when it differs, so normal typing leaves the cursor alone. Editing
    // through a QTextCursor also keeps the undo history, which setPlainText would clear.
    if (kept != text) {
        // Typed characters become their SMS-safe form in place; the caret stays.
        QTextCursor c = memMessage->textCursor();
        // Read before select(), which moves the cursor's position. It is held within the new text:
        // with the caret at 12 and only 10 characters kept, it goes to 10, as setPosition can't go
        // past the end.
        const int at = qMin(c.position(), int(kept.size()));
        // insertText emits textChanged again; without the flag this method would enter itself.
        FWriting = true;
        c.select(QTextCursor::Document);
        c.insertText(kept);
        c.setPosition(at);
        memMessage->setTextCursor(c);
        FWriting = false;
    }
    UpdateSendEnabled();
    EstimateLater();
}

// Replaces the whole message. setPlainText emits textChanged, so the template passes through
// MessageChanged like typed text, and the caret moves to the end of what that left.
void TFrameSendMailingV2::TemplateClicked(QListWidgetItem* aItem) {
    if (!aItem) return;
    memMessage->setPlainText(aItem->data(Qt::UserRole).toString());
    memMessage->moveCursor(QTextCursor::End);
}

// ---------------------------------------------------------------- recipients

void TFrameSendMailingV2::SelectedLinkClicked(const QString& aLink) {
    if (aLink == QLatin1String("edit")) OpenRecipients();
    else SelectFromClipboard();
}

// The data is refreshed before the header is ticked and the rows are counted, since both depend on
// the rows now in the grid.
void TFrameSendMailingV2::OpenRecipients() {
    ShowPage(pgRecipients);
    FViewModel->RefreshData();
    // Ticks all rows only at the first opening after ResetEntityContactList. The flag then goes
    // down, so a later opening keeps the rows the user has unticked.
    if (FResetHeaderCheck) grdRecipients->Header()->SetAllChecked(0, true);
    FResetHeaderCheck = false;
    grdRecipients->setEnabled(FViewModel->Data()->RowCount() > 0);
    WriteCount();
}

void TFrameSendMailingV2::OpenInvalid() {
    // The invalid rows are gathered at each opening, so contacts added since the last one are
    // included.
    ShowPage(pgInvalid);
    FViewModel->RefreshInvalidData();
    grdInvalid->setEnabled(FViewModel->InvalidData()->RowCount() > 0);
    lblInvalidCount->setText(TViewModelSendMailingV2::Contacts(FViewModel->GetCountInvalidMembers(), QStringLiteral(" inválido"), QStringLiteral(" inválidos")));
}

void TFrameSendMailingV2::WriteCount() {
    lblRecipientsCount->setText(
        TViewModelSendMailingV2::Contacts(FViewModel->GetCountSelectedMembers(), QStringLiteral(" selecionado"), QStringLiteral(" selecionados")));
}

// Connected to clicked, which setChecked does not emit, so writing the state back can't start a
// second round. The checkbox has already flipped by itself; the view model's flag has the last
// word. All rows are ticked again, so rows the user had unticked are selected once more.
void TFrameSendMailingV2::ToggleConsent() {
    FViewModel->ApplyMarketingPromotionsAuth(!FViewModel->JustMarketingPromotionsAuth());
    swMarketing->setChecked(FViewModel->JustMarketingPromotionsAuth());
    grdRecipients->Header()->SetAllChecked(0, true);
    grdRecipients->setEnabled(FViewModel->Data()->RowCount() > 0);
    WriteCount();
}

// An empty clipboard does nothing. A text that selects no row opens the tip, which explains the
// codes expected.
void TFrameSendMailingV2::SelectFromClipboard() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) return;
    const int selected = FViewModel->MarkRowsFromClipboard(text);
    WriteRecipientLines();
    if (selected == 0) OpenImportTip();
}

// Opens the tip and returns without waiting for the answer; the callbacks do the rest. Ok and the
// close button both end the first-open state, but only Ok stores the "not again" tick: ticking the
// box and then closing with the cross keeps the tip for another time.
void TFrameSendMailingV2::OpenImportTip() {
    QPointer<TFrameSendMailingV2> self(this);
    TFrameMyDialog* tip = nullptr;
    tip = ShowQuestion(
        TMyDialogType::mdtTip, QStringLiteral("Sabia que..."),
        QStringLiteral("Pode selecionar as linhas a partir do clipboard?\nCopie a lista de códigos de clientes a selecionar e clique em "
                       "(colar códigos)."),
        QStringLiteral("Ok"), QString(), [self] {
            if (!self) return;
            self->FFirstOpen = false;
        });
    if (!tip) return;
    tip->setObjectName(QStringLiteral("ffrmImportTip"));
    tip->chkNotShowAgain->setChecked(false);
    // The dialog may be on its way out when the click arrives, so its checkbox is reached through
    // a guarded pointer.
    QPointer<QCheckBox> box(tip->chkNotShowAgain);
    connect(tip->btn1, &QAbstractButton::clicked, this, [box] {
        if (box && box->isChecked()) TSysVarSettingsVantor::GetInstance().SetMailingShowImportTip(false);
    });
    connect(tip->btnClose, &QAbstractButton::clicked, this, [self] {
        if (self) self->FFirstOpen = false;
    });
}

// ---------------------------------------------------------------- cost

void TFrameSendMailingV2::OpenCost() {
    if (!FViewModel->HasList()) return;
    lblCostChars->setText(QStringLiteral("..."));
    lblCostSegments->setText(QStringLiteral("..."));
    lblCostTotal->setText(QStringLiteral("..."));
    lblCost->setText(QStringLiteral("... créditos"));
    SetBusy(true);
    FViewModel->Cost(FMailingType, memMessage->toPlainText());
}

// Answers OpenCost. Both outcomes open the popup, so a failed request is seen too.
void TFrameSendMailingV2::OnCost(const TViewModelSendMailingV2::TCostResult& aResult) {
    SetBusy(false);
    if (FBalanceUnavailable) FPages->setEnabled(false);
    if (!aResult.Ok) {
        // Shown in the popup: a label nobody sees says nothing.
        lblCostChars->setText(TViewModelSendMailingV2::ServiceUnavailableText());
        FCostPopup->Open();
        return;
    }
    // With 120 characters out of 160 this reads "120 de 160".
    lblCostChars->setText(QStringLiteral("%1 de %2").arg(aResult.Characters).arg(aResult.CharactersTotal));
    lblCostSegments->setText(QString::number(aResult.Segments));
    lblCostTotal->setText(QString::number(aResult.Total));
    lblCost->setText(TViewModelSendMailingV2::CreditsCount(double(aResult.Total)));
    FCostPopup->Open();
}

// ---------------------------------------------------------------- sending

void TFrameSendMailingV2::Send() {
    // A send costs credits, so a second request is refused while the first, or another request, is
    // still running.
    if (FBusy) return;
    if (!FViewModel->HasList()) {
        ShowBaseInfoMessage(TViewModelSendMailingV2::NothingSelectedText());
        return;
    }
    SetBusy(true);
    FViewModel->Send(FMailingType, memMessage->toPlainText(), SendPanelClubId());
}

// Ends a send in one of three ways: an error or a refusal shows its text and leaves the panel as
// it is, while a success updates the balance, tells the host and then reports. The message is not
// cleared here.
void TFrameSendMailingV2::OnSent(const TViewModelSendMailingV2::TSendOutcome& aOutcome) {
    SetBusy(false);
    ShowPage(pgSend);
    if (aOutcome.Error) {
        ShowBaseErrorMessage(aOutcome.Text);
        return;
    }
    if (!aOutcome.Success) {
        ShowBaseInfoMessage(aOutcome.Text);
        return;
    }
    // Present only when the send brought back a new balance. The old estimate was worked out
    // against the previous one, so its line is cleared.
    if (aOutcome.BalanceAfter) {
        // The gateway takes the credits as it sends: the balance the send leaves.
        FBalance = aOutcome.BalanceAfter;
        lblBalanceAvailable->setText(TViewModelSendMailingV2::CreditsLine(*FBalance));
        lblSendCost->clear();
    }
    // A success with no text ends here: there is no message, and FAfterSend is not called either.
    if (aOutcome.Text.isEmpty()) return;
    // The host hides or closes the panel first; the result then shows on
    // what stays in sight, now, and not again when the panel next opens.
    QPointer<TFrameSendMailingV2> self(this);
    if (FAfterSend) FAfterSend();
    // The host's callback may have destroyed the frame, so self is tested first; the members can
    // be read only if it is still there. A panel that closes after sending shows no result of its
    // own.
    if (!self || FCloseAfterSend) return;
    // Looked up after the callback, because the callback may have changed what is visible.
    TfrFrame* shown = ResultFrame();
    if (aOutcome.MarketingLink)
        shown->ShowBaseOpenLinkMessage(aOutcome.Text.toHtmlEscaped(),
                                       QStringLiteral("<a href=\"%1\">Aceder à Brevo/</a>").arg(MarketingWebAddress().toHtmlEscaped()));
    else
        shown->ShowBaseInfoMessage(aOutcome.Text);
}

// Finds the nearest frame in sight: this one, or else the first visible TfrFrame going up the
// parents. Widgets of other types are skipped. If none is visible, the panel itself takes the
// message.
TfrFrame* TFrameSendMailingV2::ResultFrame() {
    if (isVisible()) return this;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<TfrFrame*>(w); frame && frame->isVisible()) return frame;
    return this;
}

// ---------------------------------------------------------------- marketing lists

void TFrameSendMailingV2::OpenListPicker() {
    SetBusy(true);
    FViewModel->LoadBrevoLists(SendPanelClubId());
}

void TFrameSendMailingV2::OnLists(const TViewModelSendMailingV2::TListsResult& aResult) {
    SetBusy(false);
    if (!aResult.Error.isEmpty()) {
        ShowBaseInfoMessage(aResult.Error);
        return;
    }
    // QMenu deletes the actions it owns when cleared, and their connections go with them, so old
    // entries can't fire.
    FListMenu->clear();
    for (const auto& list : aResult.Lists) {
        QAction* a = FListMenu->addAction(list.second);
        // Copied for the lambda: aResult is gone by the time the user picks an entry, while the
        // menu lives on.
        const qint32 id = list.first;
        const QString description = list.second;
        connect(a, &QAction::triggered, this, [this, id, description] { ChooseList(id, description); });
    }
    // popup() returns at once, unlike exec(); the choice comes later through triggered. The point
    // is the lower left corner of the button, in screen coordinates.
    FListMenu->popup(btnBrevoList->mapToGlobal(QPoint(0, btnBrevoList->height())));
}

// Both ways of naming a list, the menu and the new-list popup, end here. The view model gets the
// list first, as UpdateSendEnabled reads its id from there.
void TFrameSendMailingV2::ChooseList(qint32 aId, const QString& aDescription) {
    FViewModel->SetBrevoListItem(aId, aDescription);
    btnBrevoList->setText(aDescription.isEmpty() ? QStringLiteral("Escolha uma lista") : aDescription);
    FListMenu->hide();
    UpdateSendEnabled();
}

void TFrameSendMailingV2::OpenNewList() {
    edtNewList->clear();
    FNewListPopup->Open();
    // Focus is given after opening, when the field is on screen and can take the keyboard.
    edtNewList->setFocus();
}

// A blank name leaves the popup open for another try. Otherwise the trimmed name is passed on with
// id 0, in place of the id a list from the menu would have: " Verão " becomes "Verão", which is
// also the new caption of btnBrevoList.
void TFrameSendMailingV2::ConfirmNewList() {
    const QString name = edtNewList->text().trimmed();
    if (name.isEmpty()) {
        ShowBaseInfoMessage(QStringLiteral("Preencha a designação."));
        return;
    }
    FNewListPopup->Close();
    ChooseList(0, name);
}
