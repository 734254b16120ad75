#include "Frame.TeSMS.h"

#include "DB.Schema.h"
#include "Messaging.PlaceholderMenu.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"
#include "ViewModel.TeSMS.h"

#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

TFrameTemplatList::TLook TeSmsLook(bool aSecondVersion) {
    TFrameTemplatList::TLook look;
    look.EditorTitle = TViewModelTeSMS::EditorTitle;
    look.DialogSuffix = QStringLiteral("SMS");
    look.StretchField = aSecondVersion ? QStringLiteral("Title") : QStringLiteral("SMSMessage");
    look.IntroHtml = aSecondVersion ? TFrameTeSmsV2::IntroHtml() : QString();
    return look;
}

QPushButton* TeSmsButton(QWidget* aParent, const char* aName, const QString& aText) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    return b;
}

// A small square button beside a caption (the placeholders' "+", the cost).
QPushButton* TeSmsIconButton(QWidget* aParent, const char* aName, const QString& aText, const QString& aTip) {
    QPushButton* b = TeSmsButton(aParent, aName, aText);
    b->setToolTip(aTip);
    b->setFixedSize(36, 30);
    b->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
    return b;
}

const QList<TPlaceholderItem>& TeSmsPlaceholders() {
    static const QList<TPlaceholderItem> k = {
        {QStringLiteral("Primeiro nome"), QStringLiteral("{{Entity.FirstName}}")},
        {QStringLiteral("Último nome"), QStringLiteral("{{Entity.LastName}}")},
        {QStringLiteral("Primeiro e último nome"), QStringLiteral("{{Entity.FirstLastName}}")},
        {QStringLiteral("Clube"), QStringLiteral("{{Club.Name}}")},
    };
    return k;
}

}  // namespace

// ---------------------------------------------------------------- first version

TFrameTeSms::TFrameTeSms(QWidget* aOwner) : TFrameTemplatList(aOwner, new TViewModelTeSMS(), TeSmsLook(false)), FVMTeSMS(static_cast<TViewModelTeSMS*>(TemplatViewModel())) {
    QVBoxLayout* rows = EditorRows();
    rows->addWidget(Caption(QStringLiteral("Título"), "lblTitle"));
    edTitle = new QLineEdit(EditorBody());
    edTitle->setObjectName(QStringLiteral("edTitle"));
    edTitle->setMaxLength(TitleLength);
    rows->addWidget(edTitle);
    auto* messageRow = new QHBoxLayout();
    messageRow->addWidget(Caption(QStringLiteral("Mensagem"), "lblMessage"), 1);
    btnPlaceHoldersAdd = TeSmsIconButton(EditorBody(), "btnPlaceHoldersAdd", QStringLiteral("+"), TPlaceholderMenu::Title());
    messageRow->addWidget(btnPlaceHoldersAdd);
    rows->addLayout(messageRow);
    memMessage = new QPlainTextEdit(EditorBody());
    memMessage->setObjectName(QStringLiteral("memMessage"));
    memMessage->setFixedHeight(128);
    rows->addWidget(memMessage);
    auto* linkRow = new QHBoxLayout();
    lblCostLink = TeSmsButton(EditorBody(), "lblCostLink", QStringLiteral("Verificar custo do envio"));
    lblCostLink->setFlat(true);
    lblCostLink->setCursor(Qt::PointingHandCursor);
    btnCostHelp = new QToolButton(EditorBody());
    btnCostHelp->setObjectName(QStringLiteral("btnCostHelp"));
    btnCostHelp->setText(QStringLiteral("?"));
    linkRow->addWidget(lblCostLink);
    linkRow->addWidget(btnCostHelp);
    linkRow->addStretch(1);
    rows->addLayout(linkRow);
    auto* results = new QGridLayout();
    auto* charsCaption = Caption(QStringLiteral("Total de caracteres:"), "lblChars");
    auto* costCaption = Caption(QStringLiteral("Custo aproximado:"), "lblCost");
    // 120 where the captions fit; as wide as our type needs, never cut.
    int captionWidth = 120;
    for (QLabel* c : {charsCaption, costCaption}) {
        c->ensurePolished();
        captionWidth = std::max(captionWidth, c->fontMetrics().horizontalAdvance(c->text()) + 4);
    }
    for (QLabel* c : {charsCaption, costCaption}) c->setFixedWidth(captionWidth);
    lblCharsValue = Caption(QString(), "lblCharsValue");
    lblCostValue = Caption(QString(), "lblCostValue");
    results->addWidget(charsCaption, 0, 0);
    results->addWidget(lblCharsValue, 0, 1);
    results->addWidget(costCaption, 1, 0);
    results->addWidget(lblCostValue, 1, 1);
    results->setColumnStretch(1, 1);
    rows->addLayout(results);
    rows->addStretch(1);

    FPlaceholders = new TPlaceholderMenu(this, TeSmsPlaceholders());
    FPlaceholders->setObjectName(QStringLiteral("pppPlaceHolders"));
    FPlaceholders->SetTarget(memMessage);
    connect(FPlaceholders, &TPlaceholderMenu::Inserted, this, [this] { MarkChanged(); });
    connect(btnPlaceHoldersAdd, &QPushButton::clicked, this, [this] { FPlaceholders->OpenLeftOf(btnPlaceHoldersAdd); });
    TrackEdit(edTitle, [this](const QString& aText) { FVMTeSMS->SetTitle(aText); });
    TrackEdit(memMessage, MessageLength, {}, [this](const QString& aText) { FVMTeSMS->SetSmsMessage(aText); });
    connect(lblCostLink, &QPushButton::clicked, this, &TFrameTeSms::RefreshCostInfo);
    connect(btnCostHelp, &QToolButton::clicked, this, [this] { ShowBaseHelpMessage(CostHelp); });
    connect(FVMTeSMS, &TViewModelTeSMS::CostReady, this, [this](const TSmsCostInfo& aInfo) {
        const TSmsCostLabels labels = TViewModelTeSMS::CostLabels(aInfo);
        lblCharsValue->setText(labels.Characters);
        // A failed count leaves the cost as it was.
        if (aInfo.Ok) lblCostValue->setText(labels.Cost);
    });
}

void TFrameTeSms::ShowTemplat() {
    const TTeSms* t = FVMTeSMS->TeSms();
    edTitle->setText(t->Title());
    memMessage->setPlainText(t->SmsMessage());
    memMessage->moveCursor(QTextCursor::End);
    lblCharsValue->clear();
    lblCostValue->clear();
    // An existing template is counted as it opens.
    if (t->Id() != 0) FVMTeSMS->CheckCost(t->SmsMessage());
}

void TFrameTeSms::RefreshCostInfo() {
    const TTeSms* t = FVMTeSMS->TeSms();
    if (!t) return;
    FVMTeSMS->CheckCost(TViewModelTeSMS::CostText(memMessage->toPlainText(), t->SmsMessage()));
}

void TFrameTeSms::BeforeSave() {
    FVMTeSMS->SetTitle(edTitle->text());
    FVMTeSMS->SetSmsMessage(memMessage->toPlainText());
}

void TFrameTeSms::ClosePopups() { FPlaceholders->close(); }

// ---------------------------------------------------------------- second version

const QString& TFrameTeSmsV2::IntroHtml() {
    static const QString k = QStringLiteral(
        "Pode criar modelos para otimizar a escrita/conteúdo das SMS&nbsp; aquando&nbsp; do <b>momento de envio</b> (quer no envio "
        "individual&nbsp; para cada cliente, quer no envio em massa para vários clientes através das listagens do Dashboard).<br>"
        "<font color=\"#C70039\">Estes modelos&nbsp; não estão disponíveis para o módulo&nbsp; Automatismo.</font>");
    return k;
}

const QString& TFrameTeSmsV2::CostPopupHtml() {
    static const QString k = QStringLiteral(
        "O custo do envio apresentado é sempre aproximado pois existem variáveis como <b>Campos Personalizados</b> que podem fazer "
        "variar o número de caracteres da mensagem.<br><br>De modo a evitar custos acrescidos e desnecessários, a composição da "
        "mensagem obedece à codificação <b>GSM-7BIT</b> onde <b>não são permitidos</b> alguns caracteres.<br><br>Alguns dos mais "
        "comuns são: á ã ó õ ô ç<br><br>Correspondência entre SMS/Créditos:<br>Envios Nacionais (PT): 1 SMS = 1 Crédito (até 160 "
        "caracteres)<br>Envios Internacionais: 1 SMS = 4 Créditos");
    return k;
}

TFrameTeSmsV2::TFrameTeSmsV2(QWidget* aOwner, TFrameShortcutCredits aFrameShortcutCredits)
    : TFrameTemplatList(aOwner, new TViewModelTeSMSV2(), TeSmsLook(true)),
      FVMTeSMS(static_cast<TViewModelTeSMSV2*>(TemplatViewModel())),
      FFrameShortcutCredits(std::move(aFrameShortcutCredits)) {
    QVBoxLayout* rows = EditorRows();
    auto* titleRow = new QHBoxLayout();
    titleRow->addWidget(Caption(QStringLiteral("Título"), "lblTitle"), 1);
    lblCredits = TeSmsButton(EditorBody(), "lblCredits", TViewModelTeSMSV2::CreditsPrefix);
    lblCredits->setFlat(true);
    lblCredits->setMinimumWidth(160);
    lblCredits->setCursor(Qt::PointingHandCursor);
    titleRow->addWidget(lblCredits);
    rows->addLayout(titleRow);
    edTitle = new QLineEdit(EditorBody());
    edTitle->setObjectName(QStringLiteral("edTitle"));
    edTitle->setMaxLength(TFrameTeSms::TitleLength);
    rows->addWidget(edTitle);
    auto* messageRow = new QHBoxLayout();
    messageRow->addWidget(Caption(QStringLiteral("Mensagem "), "lblMessage"), 1);
    btnCostInfo = TeSmsIconButton(EditorBody(), "btnCostInfo", QStringLiteral("€"), QStringLiteral("Custo do envio (aproximado)"));
    btnPlaceHoldersAdd = TeSmsIconButton(EditorBody(), "btnPlaceHoldersAdd", QStringLiteral("+"), TPlaceholderMenu::Title());
    messageRow->addWidget(btnCostInfo);
    messageRow->addWidget(btnPlaceHoldersAdd);
    rows->addLayout(messageRow);
    memMessage = new QPlainTextEdit(EditorBody());
    memMessage->setObjectName(QStringLiteral("memMessage"));
    memMessage->setFixedHeight(180);
    rows->addWidget(memMessage);
    rows->addStretch(1);

    FPlaceholders = new TPlaceholderMenu(this, TPlaceholderMenu::EntityItems());
    FPlaceholders->setObjectName(QStringLiteral("pppPlaceHolders"));
    FPlaceholders->SetTarget(memMessage);

    // Over the editor panel, which stands over the list.
    FCostPopup = new TOverlayPopup(this, QSize(460, 400), true);
    FCostPopup->setObjectName(QStringLiteral("pppCostInfo"));
    auto* cost = new QVBoxLayout(FCostPopup->Body());
    auto* costTitle = new QLabel(QStringLiteral("Custo do envio (aproximado)"), FCostPopup->Body());
    costTitle->setObjectName(QStringLiteral("lblCostInfoTitle"));
    QFont bold = costTitle->font();
    bold.setBold(true);
    costTitle->setFont(bold);
    cost->addWidget(costTitle);
    auto* grid = new QGridLayout();
    const std::pair<const char*, QLabel**> pairs[] = {{"Total de caracteres:", &lblCharsValue},
                                                      {"SMS a enviar por cliente:", &lblSegmentsValue},
                                                      {"Total SMS:", &lblTotalValue},
                                                      {"Custo aproximado:", &lblCostValue}};
    int row = 0;
    for (const auto& [caption, value] : pairs) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), FCostPopup->Body()), row, 0);
        *value = new QLabel(FCostPopup->Body());
        grid->addWidget(*value, row++, 1);
    }
    lblCharsValue->setObjectName(QStringLiteral("lblCharsValue"));
    lblSegmentsValue->setObjectName(QStringLiteral("lblSegmentsValue"));
    lblTotalValue->setObjectName(QStringLiteral("lblTotalValue"));
    lblCostValue->setObjectName(QStringLiteral("lblCostValue"));
    cost->addLayout(grid);
    auto* help = new QLabel(CostPopupHtml(), FCostPopup->Body());
    help->setObjectName(QStringLiteral("lblCostInfoHelp"));
    help->setTextFormat(Qt::RichText);
    help->setWordWrap(true);
    cost->addWidget(help, 1);
    auto* closeCost = TeSmsButton(FCostPopup->Body(), "btnCostInfoClose", QStringLiteral("Fechar"));
    cost->addWidget(closeCost, 0, Qt::AlignRight);
    connect(closeCost, &QPushButton::clicked, FCostPopup, &TOverlayPopup::Close);
    FCostPopup->Close();

    connect(FPlaceholders, &TPlaceholderMenu::Inserted, this, [this] { MarkChanged(); });
    connect(btnPlaceHoldersAdd, &QPushButton::clicked, this, [this] { FPlaceholders->OpenLeftOf(btnPlaceHoldersAdd); });
    TrackEdit(edTitle, [this](const QString& aText) { FVMTeSMS->SetTitle(aText); });
    // Typed and pasted text alike becomes its SMS-safe form.
    TrackEdit(memMessage, TFrameTeSms::MessageLength, &TViewModelTeSMSV2::FilterMessage,
              [this](const QString& aText) { FVMTeSMS->SetSmsMessage(aText); });
    connect(btnCostInfo, &QPushButton::clicked, this, &TFrameTeSmsV2::CostInfoClick);
    connect(lblCredits, &QPushButton::clicked, this, [this] {
        if (FFrameShortcutCredits) FFrameShortcutCredits(1);
    });
    connect(FVMTeSMS, &TViewModelTeSMSV2::CreditsStarted, this, [this] { lblCredits->setEnabled(false); });
    connect(FVMTeSMS, &TViewModelTeSMSV2::CreditsReady, this, [this](const QString& aText) { lblCredits->setText(aText); });
    connect(FVMTeSMS, &TViewModelTeSMSV2::CreditsFinished, this, [this] { lblCredits->setEnabled(true); });
    connect(FVMTeSMS, &TViewModelTeSMS::CostReady, this, [this](const TSmsCostInfo& aInfo) {
        SetListBusy(false);
        ShowCostLabels(TViewModelTeSMS::CostLabels(aInfo));
        // A failed count opens the popup too, so that its "Serviço indisponível" is seen.
        FCostPopup->Open();
    });
}

void TFrameTeSmsV2::ShowCostLabels(const TSmsCostLabels& aLabels) {
    lblCharsValue->setText(aLabels.Characters);
    lblSegmentsValue->setText(aLabels.Segments);
    lblTotalValue->setText(aLabels.Total);
    lblCostValue->setText(aLabels.Cost);
}

void TFrameTeSmsV2::CostInfoClick() {
    SetListBusy(true);
    ShowCostLabels(TViewModelTeSMS::PendingCostLabels());
    FVMTeSMS->CheckCost(memMessage->toPlainText());
}

void TFrameTeSmsV2::ShowTemplat() {
    const TTeSms* t = FVMTeSMS->TeSms();
    edTitle->setText(t->Title());
    memMessage->setPlainText(t->SmsMessage());
    memMessage->moveCursor(QTextCursor::End);
}

void TFrameTeSmsV2::AfterShow() { FVMTeSMS->FillCredits(TSysVarSettingsVantor::GetInstance().ClubId()); }

void TFrameTeSmsV2::BeforeSave() {
    FVMTeSMS->SetTitle(edTitle->text());
    FVMTeSMS->SetSmsMessage(memMessage->toPlainText());
}

void TFrameTeSmsV2::ClosePopups() { FPlaceholders->close(); }
