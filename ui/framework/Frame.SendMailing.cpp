#include "Frame.SendMailing.h"

#include "DB.Schema.Views.h"
#include "Screen.Unbuilt.h"
#include "Ui.PopupRule.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// With aPixels 0 the label keeps its font's own size and only turns bold.
QLabel* SendMailingBoldLabel(const QString& aText, QWidget* aParent, int aPixels) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    if (aPixels > 0) f.setPixelSize(aPixels);
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

TSendMailingPanelMaker& ProgramSendMailingPanelMaker() {
    // The function's static is created on first use, so it exists even when another file's static
    // initialiser asks for it. The returned reference is how a maker is installed: assign to it.
    static TSendMailingPanelMaker maker;
    return maker;
}

TSendRecipient MemberCardRecipient(const TMemberDetailView& aCard) {
    TSendRecipient r;
    r.Id = aCard.Id();
    r.Code = aCard.CustomCod();
    r.Name = aCard.Name();
    r.Contact = aCard.CellPhone();
    r.MarketingPromotionsAuth = aCard.MarketingPromotionsAuth();
    // The contact comes from the card's cell phone, hence true here.
    r.ContactIsCellphone = true;
    r.ConsentVerified = false;
    return r;
}

TUnbuiltPlace TSendMailingPanel::UnbuiltPlace() {
    return TUnbuiltPlace{QStringLiteral("TFrameSendMailingV2"),
                         QStringLiteral("Painel de mensagens de todos os ecrãs que enviam (Nova SMS, Nova Notificação (APP), e-mail)")};
}

namespace {
// Every host of the seam shows the small panel until messaging installs its maker.
const bool gSendMailingUnbuilt = [] {
    // The maker is tested when the reporter runs, not when it is registered, so one installed
    // later empties the list.
    TUnbuilt::AddReporter(QStringLiteral("framework.sendmailing"), [] {
        QList<TUnbuiltPlace> places;
        if (!ProgramSendMailingPanelMaker()) places << TSendMailingPanel::UnbuiltPlace();
        return places;
    });
    return true;
}();
}  // namespace

iSendMailingPanel* MakeSendMailingPanel(QWidget* aOwner, std::function<void()> aAfterSend, std::function<void()> aClose,
                                        std::function<void(int)> aCredits) {
    const TSendMailingPanelMaker& maker = ProgramSendMailingPanelMaker();
    iSendMailingPanel* panel = maker ? maker(aOwner, std::move(aAfterSend), std::move(aClose), std::move(aCredits))
                                     : new TSendMailingPanel(aOwner, std::move(aClose));
    // The owner is the panel its screen shows over itself: Escape closes it
    // the way the panel's own close button does.
    if (panel && aOwner)
        if (auto* close = panel->Widget()->findChild<QAbstractButton*>(QStringLiteral("btnSendMailingClose")))
            PopupRule::FollowCloseButton(aOwner, close);
    return panel;
}

TSendMailingPanel::TSendMailingPanel(QWidget* aOwner, std::function<void()> aClose)
    : TfrFrame(aOwner),
      lblTitle(SendMailingBoldLabel(TitleOf(smtSms), this, 20)),
      lblRecipients(new QLabel(this)),
      btnSendMailingClose(new QPushButton(QStringLiteral("Fechar"), this)) {
    setObjectName(QStringLiteral("TSendMailingPanel"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblRecipients->setObjectName(QStringLiteral("lblRecipients"));
    btnSendMailingClose->setObjectName(QStringLiteral("btnSendMailingClose"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(20, 12, 20, 12);
    rows->addWidget(lblTitle);
    rows->addWidget(TUnbuilt::MakePlaceholder(this, UnbuiltPlace(), QStringLiteral("O envio de mensagens ainda não está disponível nesta versão.")));
    rows->addWidget(SendMailingBoldLabel(QStringLiteral("Destinatários"), this, 0));
    // Plain text keeps a name holding markup characters from being rendered as rich text.
    lblRecipients->setTextFormat(Qt::PlainText);
    lblRecipients->setWordWrap(true);
    rows->addWidget(lblRecipients);
    rows->addStretch(1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(btnSendMailingClose);
    rows->addLayout(buttons);
    // The button only calls aClose, which may be empty; the panel does not hide or delete itself.
    connect(btnSendMailingClose, &QPushButton::clicked, this, [aClose] {
        if (aClose) aClose();
    });
    ShowRecipients();
}

QString TSendMailingPanel::TitleOf(int aMailingType) {
    switch (aMailingType) {
    case smtSms: return QStringLiteral("Nova SMS");
    case smtAppNotification: return QStringLiteral("Nova notificação");
    case smtEmailMarketing: return QStringLiteral("Novo email (marketing)");
    case smtWhatsApp: return QStringLiteral("Nova mensagem WhatsApp (marketing)");
    default: return QStringLiteral("Nova mensagem");
    }
}

// Changes the type and title only; the recipients and the consent rule stay as they were.
void TSendMailingPanel::ConfigFrame(int aMailingType) {
    FMailingType = aMailingType;
    lblTitle->setText(TitleOf(aMailingType));
}

// Call this before adding people: the rule is applied as each one is added, so it has to be set
// first.
void TSendMailingPanel::ResetEntityContactList(bool aCheckMarketingPromotionsAuth) {
    FRecipients.clear();
    FCheckConsent = aCheckMarketingPromotionsAuth;
    ShowRecipients();
}

void TSendMailingPanel::AddEntityContactToList(const TSendRecipient& aRecipient) {
    // With the check on, adding three people of whom one has no consent lists two. The skipped one
    // is dropped without notice, and the same person added twice is listed twice.
    if (FCheckConsent && !aRecipient.MarketingPromotionsAuth) return;
    FRecipients << aRecipient;
    ShowRecipients();
}

void TSendMailingPanel::ShowRecipients() {
    // All four values go into one arg call, so a name that itself contains "%3" is shown as it is
    // and not filled in. An empty list shows "Nenhum".
    QStringList lines;
    for (const TSendRecipient& r : FRecipients)
        lines << QStringLiteral("%1  %2  %3  (comunicações de marketing: %4)")
                     .arg(r.Code, r.Name, r.Contact, r.MarketingPromotionsAuth ? QStringLiteral("sim") : QStringLiteral("não"));
    lblRecipients->setText(lines.isEmpty() ? QStringLiteral("Nenhum") : lines.join(QLatin1Char('\n')));
}
