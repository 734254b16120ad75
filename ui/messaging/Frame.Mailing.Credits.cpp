#include "Frame.Mailing.Credits.h"

#include "Frame.SendMailingV2.h"
#include "Grid.View.h"
#include "SendMailing.Recipient.h"
#include "Sys.Connection.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"
#include "SysVarRestConnection.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.SendMailing.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLabel* CreditsLabel(QWidget* aParent, const char* aName, const QString& aText, bool aRich = false, int aPixels = 0, bool aBold = false) {
    auto* l = new QLabel(aText, aParent);
    l->setObjectName(QString::fromLatin1(aName));
    l->setWordWrap(true);
    l->setTextFormat(aRich ? Qt::RichText : Qt::PlainText);
    if (aRich) l->setOpenExternalLinks(true);
    QFont f = l->font();
    if (aPixels > 0) f.setPixelSize(aPixels);
    f.setBold(aBold);
    l->setFont(f);
    return l;
}

QPushButton* CreditsButton(QWidget* aParent, const char* aName, const QString& aText) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    return b;
}

QLineEdit* CreditsEdit(QWidget* aParent, const char* aName, int aMax, bool aReadOnly) {
    auto* e = new QLineEdit(aParent);
    e->setObjectName(QString::fromLatin1(aName));
    e->setMaxLength(aMax);
    e->setReadOnly(aReadOnly);
    return e;
}

}  // namespace

TFrameMailingCredits::TFrameMailingCredits(QWidget* aOwner, int aMailingTypeId)
    : TfrFrame(aOwner), FViewModel(new TViewModelSendMailing(this)) {
    setObjectName(QStringLiteral("TFrameMailingCredits"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(20, 12, 20, 12);
    tcMenu = new QTabWidget(this);
    tcMenu->setObjectName(QStringLiteral("tcMenu"));
    tcMenu->addTab(BuildSmsTab(), QStringLiteral("SMS"));
    const int marketing = tcMenu->addTab(BuildMarketingTab(), QStringLiteral("Email Marketing"));
    tcMenu->setTabVisible(marketing, TSysVarSettingsVantor::GetInstance().EnableBrevo());
    rows->addWidget(tcMenu);
    BuildOverlay();
    if (aMailingTypeId == smtSms) tcMenu->setCurrentIndex(0);
    else if (aMailingTypeId == smtEmailMarketing && tcMenu->isTabVisible(marketing)) tcMenu->setCurrentIndex(marketing);

    connect(FViewModel, &TViewModelSendMailing::BalanceLoaded, lblBalance, &QLabel::setText);
    connect(FViewModel, &TViewModelSendMailing::PricesLoaded, this, &TFrameMailingCredits::OnPrices);
    connect(FViewModel->Prices(), &TCreditPriceModel::Chosen, this, &TFrameMailingCredits::TierChosen);
    connect(FViewModel, &TViewModelSendMailing::Ordered, this, [this](bool aSuccess, const QString& aMessage) {
        StopCursor();
        if (aSuccess) {
            CloseOverlay();
            ShowBaseSaveOkWithTextLarge(QString(), TViewModelSendMailing::OrderDoneText(), true);
            return;
        }
        ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? TViewModelSendMailing::OrderFailedText() : aMessage);
    });
    connect(FViewModel, &TViewModelSendMailing::OrderFailed, this, [this](const QString& aError) {
        StopCursor();
        ShowBaseErrorMessage(aError);
    });
    WatchTasks(&FViewModel->Tasks());

    btnBuy->setEnabled(false);
    grdDataSMS->hide();
    StartCursor();
    tcMenu->setEnabled(false);
    FViewModel->Load(TSysVarSettingsVantor::GetInstance().ClubId());
}

TFrameMailingCredits::~TFrameMailingCredits() = default;

QWidget* TFrameMailingCredits::BuildSmsTab() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabSMS"));
    auto* rows = new QVBoxLayout(page);
    auto* head = new QHBoxLayout();
    head->addWidget(CreditsLabel(page, "lblBuyTitle", QStringLiteral("Comprar créditos"), false, 18, true));
    head->addStretch(1);
    lblBalance = CreditsLabel(page, "lblBalance", TViewModelSendMailing::BalanceText(QStringLiteral("...")), false, 14, true);
    head->addWidget(lblBalance);
    rows->addLayout(head);
    rows->addWidget(CreditsLabel(page, "lblOnlyProcess", QStringLiteral("A compra de créditos é feita exclusivamente pelo processo abaixo descrito")));
    grdDataSMS = new TDataGrid(page);
    grdDataSMS->setObjectName(QStringLiteral("grdDataSMS"));
    grdDataSMS->SetGridModel(FViewModel->Prices());
    grdDataSMS->setMinimumHeight(200);
    ConfigGrid(grdDataSMS);
    rows->addWidget(grdDataSMS, 1);
    rows->addWidget(CreditsLabel(page, "lblVat", QStringLiteral("Aos valores acima indicados acresce IVA à taxa em vigor")));
    rows->addWidget(CreditsLabel(page, "lblNational", QStringLiteral("Envios Nacionais (PT): 1 SMS = 1 Crédito (até 160 caracteres)")));
    rows->addWidget(CreditsLabel(page, "lblInternational", QStringLiteral("Envios Internacionais: 1 SMS = 4 Créditos (até 160 caracteres)")));
    rows->addWidget(CreditsLabel(page, "lblProcessTitle", QStringLiteral("Processo de compra: "), false, 0, true));
    lblSteps = CreditsLabel(page, "lblSteps", QString(), true);
    rows->addWidget(lblSteps);
    auto* foot = new QHBoxLayout();
    lblValue = CreditsLabel(page, "lblValue", QString(), false, 14, true);
    foot->addWidget(lblValue, 1);
    btnBuy = CreditsButton(page, "btnBuy", QStringLiteral("Comprar"));
    btnBuy->setMinimumWidth(140);
    foot->addWidget(btnBuy);
    rows->addLayout(foot);
    connect(btnBuy, &QPushButton::clicked, this, &TFrameMailingCredits::Buy);
    return page;
}

QWidget* TFrameMailingCredits::BuildMarketingTab() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabMarketing"));
    auto* rows = new QVBoxLayout(page);
    const QString site = TFrameSendMailingV2::MarketingWebAddress().toHtmlEscaped();
    rows->addWidget(CreditsLabel(page, "lblMarketingTitle", QStringLiteral("Email Marketing com integração Brevo"), false, 18, true));
    rows->addWidget(CreditsLabel(page, "lblMarketingSubtitle",
                                 QStringLiteral("A quantidade de emails que pode enviar depende da sua subscrição Brevo"), false, 14));
    rows->addWidget(CreditsLabel(page, "lblConditionsTitle", QStringLiteral("Condições de Utilização"), false, 0, true));
    const QString conditions =
        QStringLiteral("<p>- Este módulo resulta de uma parceria entre a Vantor e a <a href=\"%1\">Brevo</a>.</p>"
                       "<p>- Os contactos são escolhidos no Vantor e enviados diretamente para as listas da sua conta Brevo.</p>"
                       "<p>- Os créditos só podem ser visualizados na sua conta Brevo, assim como toda a gestão da sua conta.</p>"
                       "<p>- A Brevo disponibiliza um plano gratuito que permite o envio de 300 emails por dia.<br>"
                       "Caso pretenda um upgrade para um plano sem limites de envio, aceda à sua conta Brevo.</p>"
                       "<p>- A Vantor não se responsabiliza por alterações aos planos ou limites de envio da Brevo.</p>"
                       "<p>- Toda a documentação e ajuda estão disponíveis no sítio da <a href=\"%1\">Brevo</a>.</p>")
            .arg(site);
    rows->addWidget(CreditsLabel(page, "lblConditions", conditions, true));
    rows->addStretch(1);
    return page;
}

void TFrameMailingCredits::BuildOverlay() {
    lytBuyCreditsSMS = new TOverlayPopup(this, QSize(560, 470), true);
    lytBuyCreditsSMS->setObjectName(QStringLiteral("lytBuyCreditsSMS"));
    auto* rows = new QVBoxLayout(lytBuyCreditsSMS->Body());
    auto* head = new QHBoxLayout();
    head->addWidget(CreditsLabel(lytBuyCreditsSMS->Body(), "lblBuyHeader", QStringLiteral("Compra de créditos SMS"), false, 16, true), 1);
    auto* close = CreditsButton(lytBuyCreditsSMS->Body(), "btnCloseBuy", QStringLiteral("✕"));
    close->setFlat(true);
    head->addWidget(close);
    rows->addLayout(head);
    FSteps = new QStackedWidget(lytBuyCreditsSMS->Body());
    rows->addWidget(FSteps, 1);

    auto* step1 = new QWidget(FSteps);
    step1->setObjectName(QStringLiteral("lytStep1"));
    auto* s1 = new QVBoxLayout(step1);
    s1->addWidget(CreditsLabel(step1, "lblStep1", QStringLiteral("Passo 1 de 2"), false, 0, true));
    auto* form = new QFormLayout();
    edtClub = CreditsEdit(step1, "edtClub", 100, true);
    edtOrderBy = CreditsEdit(step1, "edtOrderBy", 60, false);
    edtEmail = CreditsEdit(step1, "edtEmail", 60, false);
    edtSummary = CreditsEdit(step1, "edtSummary", 60, true);
    memNotes = new QPlainTextEdit(step1);
    memNotes->setObjectName(QStringLiteral("memNotes"));
    memNotes->setFixedHeight(80);
    form->addRow(QStringLiteral("Clube"), edtClub);
    form->addRow(QStringLiteral("Responsável pelo pedido"), edtOrderBy);
    form->addRow(QStringLiteral("Email"), edtEmail);
    form->addRow(QStringLiteral("Resumo da encomenda"), edtSummary);
    form->addRow(QStringLiteral("Observações"), memNotes);
    s1->addLayout(form);
    s1->addStretch(1);
    auto* next = CreditsButton(step1, "btnNext", QStringLiteral("Seguinte"));
    s1->addWidget(next, 0, Qt::AlignRight);
    FSteps->addWidget(step1);

    auto* step2 = new QWidget(FSteps);
    step2->setObjectName(QStringLiteral("lytStep2"));
    auto* s2 = new QVBoxLayout(step2);
    s2->addWidget(CreditsLabel(step2, "lblStep2", QStringLiteral("Passo 2 de 2"), false, 0, true));
    s2->addWidget(CreditsLabel(step2, "lblTransferTitle", QStringLiteral("Pagamento disponível via Transferência Bancária:"), false, 0, true));
    s2->addWidget(CreditsLabel(step2, "lblTransfer", TViewModelSendMailing::SellerTransferDetails()));
    s2->addWidget(CreditsLabel(step2, "lblPayTitle", QStringLiteral("Valor a pagar:"), false, 0, true));
    lblPayValue = CreditsLabel(step2, "lblPayValue", QString());
    s2->addWidget(lblPayValue);
    s2->addWidget(CreditsLabel(step2, "lblCodeTitle", QStringLiteral("No descritivo do pagamento, insira a seguinte referência:"), false, 0, true));
    lblOrderCode = CreditsLabel(step2, "lblOrderCode", QString(), false, 14, true);
    lblOrderCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    s2->addWidget(lblOrderCode);
    s2->addWidget(CreditsLabel(step2, "lblConfirmNote", QStringLiteral("Quando confirmar, receberá um email com este resumo")));
    s2->addStretch(1);
    auto* buttons = new QHBoxLayout();
    auto* previous = CreditsButton(step2, "btnPrevious", QStringLiteral("Anterior"));
    auto* confirm = CreditsButton(step2, "btnConfirm", QStringLiteral("Confirmar"));
    buttons->addWidget(previous);
    buttons->addStretch(1);
    buttons->addWidget(confirm);
    s2->addLayout(buttons);
    FSteps->addWidget(step2);

    // The order's fields: the club, the user's first and last name, the login.
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const auto& session = TSysConnection::GetInstance();
    edtClub->setText(settings.ClubName());
    edtOrderBy->setText(TSysMisc::GetFirstLastName(session.Name()));
    edtEmail->setText(session.Login());

    connect(next, &QPushButton::clicked, this, [this] { FSteps->setCurrentIndex(1); });
    connect(previous, &QPushButton::clicked, this, [this] { FSteps->setCurrentIndex(0); });
    connect(close, &QPushButton::clicked, this, &TFrameMailingCredits::CloseOverlay);
    connect(confirm, &QPushButton::clicked, this, &TFrameMailingCredits::Confirm);
    connect(memNotes, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = memNotes->toPlainText();
        if (t.size() > 300) memNotes->setPlainText(t.left(300));
    });
    lytBuyCreditsSMS->Close();
}

void TFrameMailingCredits::OnPrices(const QString& aError) {
    lblSteps->setText(TViewModelSendMailing::PurchaseSteps());
    StopCursor();
    tcMenu->setEnabled(true);
    grdDataSMS->show();
    if (!aError.isEmpty()) ShowBaseErrorMessage(aError);
}

void TFrameMailingCredits::TierChosen(int aRow) {
    const TCreditPriceModel::TRow& row = FViewModel->Prices()->Rows().at(aRow);
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    const std::optional<QString> value =
        TViewModelSendMailing::ValueWithTax(row.Total, TFormatSettings::Global().DecimalSeparator, currency);
    if (value) {
        FValueWithTax = *value;
        lblValue->setText(*value + u' ' + currency + QStringLiteral(" C/IVA"));
    } else {
        lblValue->setText(row.Total + QStringLiteral(" C/IVA"));
    }
    edtSummary->setText(TViewModelSendMailing::OrderSummary(row.Credits));
    btnBuy->setEnabled(true);
}

void TFrameMailingCredits::Buy() {
    FSteps->setCurrentIndex(0);
    if (edtEmail->text().trimmed().isEmpty()) {
        ShowBaseInfoMessage(QStringLiteral("Campos obrigatórios não preenchidos"));
        return;
    }
    FOrderCode = TViewModelSendMailing::OrderCode(TSysVarRestConnection::GetInstance().UserNameGymId(), TDateTime::Now().ToQDateTime());
    lblOrderCode->setText(FOrderCode);
    lblPayValue->setText(lblValue->text());
    tcMenu->setEnabled(false);
    lytBuyCreditsSMS->Open();
}

void TFrameMailingCredits::Confirm() {
    if (edtEmail->text().trimmed().isEmpty()) {
        ShowBaseInfoMessage(QStringLiteral("Campos obrigatórios não preenchidos"));
        return;
    }
    StartCursor();
    FViewModel->ScheduleSMSCreditEmail(TSysVarSettingsVantor::GetInstance().ClubId(), edtOrderBy->text().trimmed(),
                                       edtEmail->text().trimmed(), edtSummary->text(), QString(), memNotes->toPlainText(), FOrderCode,
                                       FValueWithTax);
}

void TFrameMailingCredits::CloseOverlay() {
    lytBuyCreditsSMS->Close();
    tcMenu->setEnabled(true);
}
