// The bulk-sending panel of every kind and its pages and popups, and the SMS
// credits screen with its price table and order steps, over the demo company
// and the SMS gateway stand-in the gallery starts.

#include "DB.Client.Club.h"
#include "Frame.Mailing.Credits.h"
#include "Frame.SendMailingV2.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.SendMailing.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

void GalleryMessagingClub() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    if (s.CurrencyCode().isEmpty()) s.SetCurrencyCode(QStringLiteral("EUR"));
    if (s.ClubId() > 0) return;
    TDBClientClub clubs;
    const auto all = clubs.GetAll(true);
    if (all && !all->IsEmpty()) s.SetClubId(int(all->At(0)->Id()));
}

QList<TSendRecipient> GalleryMessagingRecipients(bool aEmail) {
    struct TRow {
        const char* Code;
        const char* Name;
        const char* Mobile;
        const char* Email;
        bool Consent;
    };
    const TRow rows[] = {
        {"S00001", "Ana Silva Costa", "912345678", "ana.silva@exemplo.pt", true},
        {"S00002", "Bruno Ferreira Lopes", "913456789", "bruno.lopes@exemplo.pt", false},
        {"S00003", "Carla Mendes Rocha", "961234567", "carla.rocha@exemplo.pt", true},
        {"S00004", "Diogo Martins Sousa", "926543210", "diogo.sousa@exemplo.pt", true},
        {"S00005", "Eva Pinto Gomes", "12345", "eva.gomes@", true},
        {"S00006", "Filipe Nunes Alves", "", "", false},
    };
    QList<TSendRecipient> out;
    qint64 id = 1;
    for (const TRow& r : rows) {
        TSendRecipient s;
        s.Id = id++;
        s.Code = QString::fromLatin1(r.Code);
        s.Name = QString::fromUtf8(r.Name);
        s.Contact = QString::fromLatin1(aEmail ? r.Email : r.Mobile);
        s.MarketingPromotionsAuth = r.Consent;
        s.ContactIsCellphone = !aEmail;
        out << s;
    }
    return out;
}

TFrameSendMailingV2* GalleryMessagingPanel(TGalleryContext& c, int aType) {
    if (!c.SignIn()) return nullptr;
    GalleryMessagingClub();
    TSysVarSettingsVantor::GetInstance().SetMailingShowImportTip(false);
    auto* f = new TFrameSendMailingV2(nullptr, {}, {}, {});
    f->resize(TGallery::ShotSize);
    f->ConfigFrame(aType);
    f->ResetEntityContactList(aType == smtEmailMarketing || aType == smtWhatsApp);
    f->AddEntityContactsToList(GalleryMessagingRecipients(aType == smtEmailMarketing));
    return f;
}

template <typename T>
T* GalleryMessagingChild(QWidget* w, const char* aName) {
    return w->findChild<T*>(QString::fromLatin1(aName));
}

void GalleryMessagingType(QWidget* w, const QString& aText) {
    if (auto* m = GalleryMessagingChild<QPlainTextEdit>(w, "memMessage")) m->setPlainText(aText);
}

// Ready once the cost line has been counted for the message typed (none typed: at once).
bool GalleryMessagingCostShown(QWidget* w) {
    auto* message = GalleryMessagingChild<QPlainTextEdit>(w, "memMessage");
    auto* cost = GalleryMessagingChild<QLabel>(w, "lblSendCost");
    return !message || !cost || message->toPlainText().isEmpty() || !cost->text().isEmpty();
}

TFrameMailingCredits* GalleryMessagingCredits(TGalleryContext& c, int aType) {
    if (!c.SignIn()) return nullptr;
    GalleryMessagingClub();
    TSysVarSettingsVantor::GetInstance().SetEnableBrevo(true);
    auto* f = new TFrameMailingCredits(nullptr, aType);
    f->resize(TGallery::ShotSize);
    return f;
}

void GalleryMessagingChooseTier(QWidget* w) {
    auto* f = static_cast<TFrameMailingCredits*>(w);
    auto* grid = GalleryMessagingChild<TDataGrid>(f, "grdDataSMS");
    if (grid && grid->model()->rowCount() > 1) grid->model()->setData(grid->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    if (auto* buy = GalleryMessagingChild<QPushButton>(f, "btnBuy")) buy->click();
}

}  // namespace

// The SMS page with the balance of the gateway stand-in and, once counted, the cost of the send.
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-send-sms-message"), [](TGalleryContext& c) -> QWidget* { return GalleryMessagingPanel(c, smtSms); },
                    &GalleryMessagingCostShown,
                    [](QWidget* w) { GalleryMessagingType(w, QStringLiteral("Ola {{Entity.FirstName}}, a aula de amanha comeca as 19h.")); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-send-sms-cost"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryMessagingPanel(c, smtSms); }, &GalleryMessagingCostShown,
                    [](QWidget* w) {
                        GalleryMessagingType(w, QStringLiteral("Ola {{Entity.FirstName}}, a aula de amanha comeca as 19h."));
                        if (auto* b = GalleryMessagingChild<QPushButton>(w, "btnCost")) b->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-sendpanel-push"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryMessagingPanel(c, smtAppNotification); }, {},
                    [](QWidget* w) { GalleryMessagingType(w, QStringLiteral("Temos uma nova aula no horário. Reserve já na app!")); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-sendpanel-export-email"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryMessagingPanel(c, smtEmailMarketing); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-sendpanel-export-newlist"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryMessagingPanel(c, smtWhatsApp); }, {},
                    [](QWidget* w) {
                        if (auto* l = GalleryMessagingChild<QLabel>(w, "lblExportInfo")) emit l->linkActivated(QStringLiteral("newlist"));
                        if (auto* e = GalleryMessagingChild<QLineEdit>(w, "edtNewList")) e->setText(QStringLiteral("Campanha de verão"));
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-send-sms-recipients"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryMessagingPanel(c, smtSms); }, {},
                    [](QWidget* w) {
                        if (auto* l = GalleryMessagingChild<QLabel>(w, "lblSelected")) emit l->linkActivated(QStringLiteral("edit"));
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-send-sms-invalid"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryMessagingPanel(c, smtSms); }, {},
                    [](QWidget* w) {
                        if (auto* l = GalleryMessagingChild<QLabel>(w, "lblInvalid")) emit l->linkActivated(QStringLiteral("url"));
                    })
// The gateway down: the balance as the load then answers it; "Enviar" stays off.
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-send-sms-gateway-down"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryMessagingPanel(c, smtSms); }, {},
                    [](QWidget* w) {
                        auto* f = static_cast<TFrameSendMailingV2*>(w);
                        TViewModelSendMailingV2::TLoadResult down;
                        down.MailingType = smtSms;
                        down.Balance = QStringLiteral("Créditos: ") + TViewModelSendMailingV2::ServiceUnavailableText();
                        emit f->ViewModel()->Loaded(down);
                        GalleryMessagingType(w, QStringLiteral("Ola"));
                    })
// The tip of the first opening (the setting on): rows can come from the clipboard.
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-send-sms-importtip"), [](TGalleryContext& c) -> QWidget* {
    TFrameSendMailingV2* f = GalleryMessagingPanel(c, smtSms);
    // Read when the load ends, after this.
    if (f) TSysVarSettingsVantor::GetInstance().SetMailingShowImportTip(true);
    return f;
})

VANTOR_GALLERY_SHOT(QStringLiteral("messaging-credits-sms"), [](TGalleryContext& c) -> QWidget* { return GalleryMessagingCredits(c, 1); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-credits-marketing"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryMessagingCredits(c, 6); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-credits-order-step1"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryMessagingCredits(c, 1); }, {}, &GalleryMessagingChooseTier)
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-credits-order-step2"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryMessagingCredits(c, 1); }, {},
                    [](QWidget* w) {
                        GalleryMessagingChooseTier(w);
                        if (auto* b = GalleryMessagingChild<QPushButton>(w, "btnNext")) b->click();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-credits-pricelist-error"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryMessagingCredits(c, 1); }, {},
                    [](QWidget* w) {
                        auto* f = static_cast<TFrameMailingCredits*>(w);
                        // The answer of an update server that has no price list.
                        f->ViewModel()->Prices()->SetRows({});
                        emit f->ViewModel()->PricesLoaded(QStringLiteral("Não foi possível obter a tabela de preços de SMS (estado HTTP 404)."));
                    })
