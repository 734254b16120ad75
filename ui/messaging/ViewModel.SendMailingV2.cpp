/*
 * Keeps the recipients of a mailing and runs its slow work (loading, pricing, sending) as named
 * jobs whose results come back as signals. Contacts enter through AddEntityContacts, are validated
 * and deduplicated, and land in a valid or an invalid grid model, while FAllValid keeps the full
 * valid set so the consent filter can rebuild the grid. Send copies the ticked rows into a request
 * and SendNow works from that copy alone, choosing the client by mailing type. Ticks, the consent
 * filter and the chosen list are shared state, so they must be settled before Send is called.
 */
#include "ViewModel.SendMailingV2.h"

#include "DB.Client.Brevo.h"
#include "DB.Client.Notify.h"
#include "DB.Client.SMS.h"
#include "DB.Client.TePush.h"
#include "DB.Client.TeSms.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "SMS.Client.System.h"
#include "Rest.Client.h"
#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"
#include "SysMisc.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace {

// These values are the column positions in MailingRecipientFields. Value and SetChecked switch on
// them, so a column added or moved in one place must be added or moved in the other.
enum TMailingField { mfIsSelected, mfCustomCod, mfMemberName, mfMarketing, mfContactDesc, mfContact, mfId };

// Both grids get the same seven columns, so the field numbers hold for the valid and the invalid
// list alike. aWithCheck changes one flag of the check column and doesn't remove it.
QList<TGridField> MailingRecipientFields(bool aWithCheck) {
    using K = TGridFieldKind;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 36, Qt::AlignCenter, K::Check, aWithCheck, gftNone, false),
        TGridField(QStringLiteral("CustomCod"), QStringLiteral("ID/Código"), 110, left),
        TGridField(QStringLiteral("MemberName"), QStringLiteral("Entitdade"), 260, left),
        TGridField(QStringLiteral("MarketingPromotionsAuthDesc"), QStringLiteral("Marketing"), 90, Qt::AlignCenter, K::Html),
        TGridField(QStringLiteral("ContactDesc"), QStringLiteral("Contacto"), 220, left, K::Html),
        TGridField(QStringLiteral("Contact"), QStringLiteral("Contact"), 100, left, K::Text, false),
        TGridField(QStringLiteral("Id"), QStringLiteral("Id"), 60, left, K::Integer, false),
    };
}

}  // namespace

// ---------------------------------------------------------------- the list model

TMailingRecipientModel::TMailingRecipientModel(bool aWithCheck, QObject* aParent)
    : TGridModel(MailingRecipientFields(aWithCheck), aParent) {}

// The row must exist: at() throws std::out_of_range otherwise. An unknown field gives an invalid
// QVariant. The marketing and contact cells return HTML, which matches their K::Html columns.
QVariant TMailingRecipientModel::Value(int aRow, int aField) const {
    const TMailingRecipient& r = FRows.at(size_t(aRow));
    switch (aField) {
    case mfIsSelected: return r.IsSelected;
    case mfCustomCod: return r.Recipient.Code;
    case mfMemberName: return r.Recipient.Name;
    case mfMarketing: return TViewModelSendMailingV2::MarketingDesc(r.Recipient.MarketingPromotionsAuth);
    case mfContactDesc: return TViewModelSendMailingV2::ContactDesc(r.Recipient.Contact, r.Valid);
    case mfContact: return r.Recipient.Contact;
    case mfId: return r.Recipient.Id;
    default: return {};
    }
}

// Accepts the check column alone. Another field or a row outside 0..RowCount()-1 returns false and
// changes nothing.
bool TMailingRecipientModel::SetChecked(int aRow, int aField, bool aChecked) {
    if (aField != mfIsSelected || aRow < 0 || aRow >= RowCount()) return false;
    FRows[size_t(aRow)].IsSelected = aChecked;
    return true;
}

// ---------------------------------------------------------------- the view model

TViewModelSendMailingV2::TViewModelSendMailingV2(QObject* aParent)
    : TViewModelBase(aParent),
      FData(new TMailingRecipientModel(true, this)),
      FInvalidData(new TMailingRecipientModel(false, this)) {
    // A tick changed in the grid is passed on as RecipientsChanged, the same signal the bulk
    // operations emit, so a listener has one place to refresh its counts.
    connect(FData, &TGridModel::CheckChanged, this, &TViewModelSendMailingV2::RecipientsChanged);
    connect(&Tasks(), &TTaskRunner::BusyChanged, this, &TViewModelSendMailingV2::BusyChanged);
}

TViewModelSendMailingV2::~TViewModelSendMailingV2() = default;

// The 0x1f separators keep neighbouring parts from running together: id 1 with code "23" and id 12
// with code "3" would otherwise both begin "123". Two contacts of one member give two keys, so
// both are kept.
QString TViewModelSendMailingV2::KeyOf(const TSendRecipient& aRecipient) {
    // Id, code and contact, exact; the name plays no part.
    return QString::number(aRecipient.Id) + QChar(0x1f) + aRecipient.Code + QChar(0x1f) + aRecipient.Contact;
}

// Marks the list as present even when nothing is added afterwards. Load reads this flag to decide
// whether to ask for the marketing account's balance, and Send refuses without it.
void TViewModelSendMailingV2::EnsureLists() { FHasList = true; }

bool TViewModelSendMailingV2::ContactValid(const QString& aContact, bool aIsCellphone) {
    return aIsCellphone ? TSysMisc::SMSCellPhoneValidate(aContact) : TSysMisc::IsValidEmail(aContact);
}

// Sorts one recipient into the valid or the invalid side, dropping a key that side already holds.
// It changes rows without telling the grids; AddEntityContacts reloads them once after the whole
// batch.
void TViewModelSendMailingV2::AddOne(const TSendRecipient& aRecipient, bool aCheckMarketingPromotionsAuth) {
    const QString key = KeyOf(aRecipient);
    if (ContactValid(aRecipient.Contact, aRecipient.ContactIsCellphone)) {
        // Tested against every valid recipient, so one the consent filter
        // hides is not taken twice either.
        if (FValidKeys.contains(key)) return;
        FValidKeys.insert(key);
        // Stored before the consent test, so ApplyMarketingPromotionsAuth(false) can later bring
        // back a recipient that is hidden now.
        FAllValid.push_back(aRecipient);
        // Either the standing filter or this call's flag demands consent. With both off, a
        // recipient without consent is shown; with one of them on, it goes to FAllValid but not to
        // the grid. New rows start ticked.
        if (!(FJustConsent || aCheckMarketingPromotionsAuth) || aRecipient.MarketingPromotionsAuth)
            FData->MutableRows().push_back(TMailingRecipient{aRecipient, true, true});
        return;
    }
    if (FInvalidKeys.contains(key)) return;
    FInvalidKeys.insert(key);
    FInvalidData->MutableRows().push_back(TMailingRecipient{aRecipient, false, false});
}

void TViewModelSendMailingV2::AddEntityContactToList(qint64 aId, const QString& aCustomCod, const QString& aMemberName,
                                                     const QString& aContact, bool aMarketingPromotionsAuth, bool aIsCellphoneContact,
                                                     bool aCheckMarketingPromotionsAuth) {
    TSendRecipient r;
    r.Id = aId;
    r.Code = aCustomCod;
    r.Name = aMemberName;
    r.Contact = aContact;
    r.MarketingPromotionsAuth = aMarketingPromotionsAuth;
    r.ContactIsCellphone = aIsCellphoneContact;
    AddEntityContacts({r}, aCheckMarketingPromotionsAuth);
}

// The whole batch ends in at most one reload per grid and one RecipientsChanged, which is why a
// single contact is also routed through here as a list of one.
void TViewModelSendMailingV2::AddEntityContacts(const QList<TSendRecipient>& aRecipients, bool aCheckMarketingPromotionsAuth) {
    EnsureLists();
    const size_t valid = FData->Rows().size();
    const size_t invalid = FInvalidData->Rows().size();
    // FValidKeys and FAllValid grow and are cleared together, so the size of one stands for the
    // other. The reservation covers the case where the entire batch is new and valid.
    FValidKeys.reserve(qsizetype(FAllValid.size()) + aRecipients.size());
    for (const TSendRecipient& r : aRecipients) AddOne(r, aCheckMarketingPromotionsAuth);
    // Rows are only appended during the batch, so an equal count means that grid hasn't changed
    // and needs no reload.
    if (FData->Rows().size() != valid) FData->Reload();
    if (FInvalidData->Rows().size() != invalid) FInvalidData->Reload();
    emit RecipientsChanged();
}

// Both key sets must be emptied with the rows, or contacts added again would be dropped as
// duplicates. The consent filter is switched off too, while the chosen marketing list stays.
void TViewModelSendMailingV2::ResetEntityContactList() {
    FHasList = false;
    FJustConsent = false;
    FAllValid.clear();
    FValidKeys.clear();
    FInvalidKeys.clear();
    FData->MutableRows().clear();
    FInvalidData->MutableRows().clear();
    FData->Reload();
    FInvalidData->Reload();
    emit RecipientsChanged();
}

void TViewModelSendMailingV2::RefreshData() { FData->Reload(); }
void TViewModelSendMailingV2::RefreshInvalidData() { FInvalidData->Reload(); }

int TViewModelSendMailingV2::GetCountSelectedMembers() const {
    int n = 0;
    for (const TMailingRecipient& r : FData->Rows()) n += r.IsSelected ? 1 : 0;
    return n;
}

int TViewModelSendMailingV2::GetCountInvalidMembers() const { return int(FInvalidData->Rows().size()); }

// One entry per ticked row in grid order, so a member ticked with two numbers appears twice here
// but once in SelectedIds.
QString TViewModelSendMailingV2::GetContactList() const {
    QStringList contacts;
    for (const TMailingRecipient& r : FData->Rows())
        if (r.IsSelected) contacts << r.Recipient.Contact;
    return contacts.join(QLatin1Char(','));
}

// Rows that differ in contact can share an id. Ticked rows with ids 5, 5 and 9 give 5, 9, in the
// order first met.
QList<qint64> TViewModelSendMailingV2::SelectedIds() const {
    QList<qint64> ids;
    QSet<qint64> seen;
    for (const TMailingRecipient& r : FData->Rows()) {
        if (!r.IsSelected || seen.contains(r.Recipient.Id)) continue;
        seen.insert(r.Recipient.Id);
        ids << r.Recipient.Id;
    }
    return ids;
}

// Replaces the selection instead of adding to it: rows whose code isn't in the pasted lines are
// unticked. Pasting "a12" and "B7" on two lines ticks codes A12 and b7, since both sides are
// case-folded. A blank clipboard leaves the ticks alone and returns the current count.
int TViewModelSendMailingV2::MarkRowsFromClipboard(const QString& aClipboard) {
    if (aClipboard.trimmed().isEmpty()) return GetCountSelectedMembers();
    QSet<QString> codes;
    // The pair \r\n comes first in the pattern, so a Windows line end is one break and doesn't
    // yield an extra empty code.
    for (const QString& line : aClipboard.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) codes.insert(line.toCaseFolded());
    int n = 0;
    for (TMailingRecipient& r : FData->MutableRows()) {
        r.IsSelected = codes.contains(r.Recipient.Code.toCaseFolded());
        n += r.IsSelected ? 1 : 0;
    }
    // With no rows the range would run from 0 to -1, hence the test.
    if (!FData->Rows().empty()) FData->RowsChanged(0, FData->RowCount() - 1);
    emit RecipientsChanged();
    return n;
}

// Rebuilds the grid from FAllValid, so switching the filter off restores the hidden recipients.
// Each row comes back ticked; earlier unticking is not carried over. The choice is remembered in
// FJustConsent and applies to later additions.
void TViewModelSendMailingV2::ApplyMarketingPromotionsAuth(bool aJustMarketingPromotionsAuth) {
    FJustConsent = aJustMarketingPromotionsAuth;
    std::vector<TMailingRecipient>& rows = FData->MutableRows();
    rows.clear();
    rows.reserve(FAllValid.size());
    for (const TSendRecipient& r : FAllValid)
        if (!aJustMarketingPromotionsAuth || r.MarketingPromotionsAuth) rows.push_back(TMailingRecipient{r, true, true});
    FData->Reload();
    emit RecipientsChanged();
}

void TViewModelSendMailingV2::SetAllSelected(bool aSelected) {
    FData->SetAllChecked(mfIsSelected, aSelected);
    emit RecipientsChanged();
}

// A null item leaves the earlier choice in place.
void TViewModelSendMailingV2::SetBrevoListItem(const TBrevoListItem* aItem) {
    if (!aItem) return;
    SetBrevoListItem(aItem->Id(), aItem->Description());
}

void TViewModelSendMailingV2::SetBrevoListItem(qint32 aId, const QString& aDescription) {
    FListId = aId;
    FListDescription = aDescription;
}

bool TViewModelSendMailingV2::IsBusy() const { return const_cast<TViewModelSendMailingV2*>(this)->Tasks().IsBusy(); }

// ---------------------------------------------------------------- rules

QString TViewModelSendMailingV2::TitleOf(int aMailingType) {
    switch (aMailingType) {
    case smtSms: return QStringLiteral("Enviar SMS");
    case smtAppNotification: return QStringLiteral("Enviar Notificação (APP)");
    default: return QStringLiteral("Exportar contactos (Marketing)");
    }
}

// SMS and app notifications are messages; other types are handled as an export of contacts, here
// and in SelectedLine.
QString TViewModelSendMailingV2::SendCaption(int aMailingType) {
    return aMailingType == smtSms || aMailingType == smtAppNotification ? QStringLiteral("Enviar") : QStringLiteral("Enviar contactos");
}

// The link targets "edit" and "clipboard" tell the receiver of the click which action was chosen,
// so they must stay in step with its handler.
QString TViewModelSendMailingV2::SelectedLine(int aMailingType, int aCount) {
    if (aMailingType == smtSms || aMailingType == smtAppNotification)
        return QStringLiteral("<div><b>Enviar mensagem  para  %1</b>  <a href=\"edit\">(editar)</a>"
                              "  <a href=\"clipboard\">(colar códigos)</a></div>")
            .arg(Contacts(aCount));
    return QStringLiteral("<div><b>Enviar %1</b>  <a href=\"edit\">(editar)</a>"
                          "  <a href=\"clipboard\">(colar códigos)</a></div>")
        .arg(Contacts(aCount));
}

QString TViewModelSendMailingV2::Contacts(int aCount, const QString& aOne, const QString& aMany) {
    return TSysMisc::CountOf(aCount, QStringLiteral("contacto") + aOne, QStringLiteral("contactos") + aMany);
}

QString TViewModelSendMailingV2::InvalidLine(int aCount) {
    if (aCount <= 0) return QString();
    return QStringLiteral("<div>%1  <a href=\"url\">(consultar)</a></div>").arg(Contacts(aCount, QStringLiteral(" inválido"), QStringLiteral(" inválidos")));
}

// The contact is escaped because it goes into HTML. Both values are passed in a single arg call,
// so a "%1" inside a contact is not taken for a placeholder.
QString TViewModelSendMailingV2::ContactDesc(const QString& aContact, bool aValid) {
    return QStringLiteral("<a href=\"\"><font color=\"%1\">%2</font></a>")
        .arg(aValid ? QStringLiteral("#000000") : QStringLiteral("#FF0000"), aContact.toHtmlEscaped());
}

QString TViewModelSendMailingV2::MarketingDesc(bool aConsent) {
    return aConsent ? QStringLiteral("Sim") : QStringLiteral("<a href=\"\"><font color=\"#FF0000\">Não</font></a>");
}

// Zero means no limit, and MessageText relies on that.
int TViewModelSendMailingV2::MaxLength(int aMailingType) {
    switch (aMailingType) {
    case smtSms: return 512;
    case smtAppNotification: return 140;
    default: return 0;
    }
}

// App notifications keep their text as typed; other types first go through SMSValidCharacter. The
// cut comes last, so the limit holds for the text after that step: 600 remaining characters of an
// SMS become 512.
QString TViewModelSendMailingV2::MessageText(int aMailingType, const QString& aText) {
    QString text = aMailingType == smtAppNotification ? aText : TSysMisc::SMSValidCharacter(aText);
    const int limit = MaxLength(aMailingType);
    if (limit > 0 && text.size() > limit) text.truncate(limit);
    return text;
}

std::optional<double> TViewModelSendMailingV2::BalanceValue(const QString& aBalance) {
    const QChar sep = TFormatSettings::Global().DecimalSeparator;
    QString text = aBalance.trimmed();
    // With a comma as the local separator "12,50" becomes "12.50" and parses as 12.5, while
    // "12.50" is emptied and gives no value instead of being misread.
    if (sep != u'.') {
        if (text.contains(u'.')) text.clear();  // not the local format
        text.replace(sep, u'.');
    }
    bool ok = false;
    const double balance = QLocale::c().toDouble(text, &ok);
    return ok ? std::optional<double>(balance) : std::nullopt;
}

// The comparison is strict: with a balance of "12" a cost of 11 passes and a cost of 12 doesn't.
// aIsNumber lets the caller tell too few credits from a balance that couldn't be read, as both
// return false.
bool TViewModelSendMailingV2::CreditsSuffice(qint64 aCost, const QString& aBalance, bool& aIsNumber) {
    const std::optional<double> balance = BalanceValue(aBalance);
    aIsNumber = balance.has_value();
    return balance && double(aCost) < *balance;
}

namespace {
// Credits as the gateway counts them: whole, or with two decimals in the local format.
QString SendMailingCredits(double aCredits) {
    // 20.0 gives "20" and 12.5 gives "12,50" where the comma is the local separator.
    QString text = QString::number(aCredits, 'f', aCredits == std::floor(aCredits) ? 0 : 2);
    text.replace(u'.', TFormatSettings::Global().DecimalSeparator);
    return text;
}
}  // namespace

QString TViewModelSendMailingV2::CreditsLine(double aCredits) { return QStringLiteral("Créditos: ") + SendMailingCredits(aCredits); }

QString TViewModelSendMailingV2::CreditsCount(double aCredits) {
    return SendMailingCredits(aCredits) + (aCredits == 1.0 ? QStringLiteral(" crédito") : QStringLiteral(" créditos"));
}

// The balance part appears only when credits are known. A cost of 3 against 12.5 credits reads "3
// créditos" and then "9,50 créditos" with a decimal comma.
QString TViewModelSendMailingV2::CostLine(qint64 aCost, std::optional<double> aCredits) {
    QString line = QStringLiteral("Custo do envio: ") + CreditsCount(double(aCost));
    if (aCredits) line += QStringLiteral("  ·  Saldo após o envio: ") + CreditsCount(*aCredits - double(aCost));
    return line;
}

// The fallback SendNow shows when a send is refused without a message.
QString TViewModelSendMailingV2::RefusalText(int aMailingType) {
    switch (aMailingType) {
    case smtSms: return QStringLiteral("Ocoreu um erro ao agendar SMS");
    case smtAppNotification: return QStringLiteral("Ocoreu um erro ao agendar PUSH");
    default: return QStringLiteral("Ocorreu um erro ao enviar contactos");
    }
}

// ---------------------------------------------------------------- jobs

void TViewModelSendMailingV2::Load(int aMailingType, qint32 aClubId) {
    // Read before the job starts; the job captures plain values and not this, so it doesn't depend
    // on members that may change meanwhile.
    const bool withList = FHasList;
    Tasks().Run(
        QStringLiteral("load"),
        [aMailingType, aClubId, withList] {
            TLoadResult r;
            r.MailingType = aMailingType;
            if (aMailingType == smtSms) {
                TDBClientTeSms client;
                const std::unique_ptr<TDBList<TTeSms>> list = client.GetAllUI(false);
                if (list)
                    for (TTeSms* t : *list) r.Templates << TTemplateItem{t->Title(), t->SmsMessage()};
                // The balance has its own try, so a gateway failure still delivers the templates
                // already read, with BalanceUnavailable set.
                try {
                    const QString credits = TSMSClientSystem().GetCredits(aClubId);
                    r.Balance = QStringLiteral("Créditos: ") + credits;
                    r.Credits = BalanceValue(credits);
                } catch (const std::exception&) {
                    r.BalanceUnavailable = true;
                    r.Balance = QStringLiteral("Créditos: ") + ServiceUnavailableText();
                }
            } else if (aMailingType == smtAppNotification) {
                TDBClientTePush client;
                const std::unique_ptr<TDBList<TTePush>> list = client.GetAll(false);
                if (list)
                    for (TTePush* t : *list) r.Templates << TTemplateItem{t->Title(), t->PushMessage()};
            } else {
                // A failure here is also recorded in the result, so Loaded arrives through the
                // success path with Error filled in. Without a recipient list no request is made
                // and the balance stays empty.
                try {
                    r.Balance = withList ? TDBClientBrevo().LoadBrevoIfoAccount(aClubId) : QString();
                } catch (const std::exception& e) {
                    r.BalanceUnavailable = true;
                    r.Balance = ServiceUnavailableText();
                    r.Error = TTaskRunner::ErrorText(e);
                }
            }
            return r;
        },
        [this](TLoadResult&& r) {
            // Loading a marketing screen drops the list chosen before, so SetBrevoListItem has to
            // be called after Loaded to take effect.
            if (r.MailingType == smtEmailMarketing || r.MailingType == smtWhatsApp) SetBrevoListItem(NoListId, QString());
            emit Loaded(r);
        },
        [this, aMailingType](const QString& aText) {
            TLoadResult r;
            r.MailingType = aMailingType;
            r.Error = aText;
            emit Loaded(r);
        });
}

// Types other than SMS return Ok with no cost filled in. For SMS the price is segments times
// recipients: 30 ticked rows and a two-segment text give 60.
TViewModelSendMailingV2::TCostResult TViewModelSendMailingV2::CostNow(int aMailingType, const QString& aMessage, int aSelected) {
    TCostResult r;
    r.Ok = true;
    if (aMailingType != smtSms) return r;
    qint32 chars = 0, total = 0, segments = 0;
    TSMSClientSystem().SmsCharCounter(aMessage, chars, total, segments);
    r.Characters = chars;
    r.CharactersTotal = total;
    r.Segments = segments;
    // Widened before multiplying, so the product is computed in 64 bits.
    r.Total = qint64(aSelected) * segments;
    return r;
}

// The ticked rows are counted now, not when the job runs. A failure emits a default-built result,
// so CostReady still answers.
void TViewModelSendMailingV2::Cost(int aMailingType, const QString& aMessage) {
    const int selected = GetCountSelectedMembers();
    Tasks().Run(
        QStringLiteral("cost"), [aMailingType, aMessage, selected] { return CostNow(aMailingType, aMessage, selected); },
        [this](TCostResult&& r) { emit CostReady(r); }, [this](const QString&) { emit CostReady(TCostResult{}); });
}

// Prices the text as SMS whatever the mailing type, under its own job name and signal so it isn't
// mixed up with Cost.
void TViewModelSendMailingV2::Estimate(const QString& aMessage) {
    const int selected = GetCountSelectedMembers();
    Tasks().Run(
        QStringLiteral("estimate"), [aMessage, selected] { return CostNow(smtSms, aMessage, selected); },
        [this](TCostResult&& r) { emit EstimateReady(r); }, [this](const QString&) { emit EstimateReady(TCostResult{}); });
}

// Works from the request alone and turns failures into an outcome instead of letting them escape.
// NothingSent is set where the code knows that no message was scheduled.
TViewModelSendMailingV2::TSendOutcome TViewModelSendMailingV2::SendNow(const TSendRequest& q) {
    TSendOutcome out;
    // A refusal with a blank message gets the standard text of the type. The marketing link is
    // offered after a successful export only.
    auto answer = [&](bool aSuccess, const QString& aMessage) {
        out.Success = aSuccess;
        out.Text = aSuccess ? aMessage : (aMessage.trimmed().isEmpty() ? RefusalText(q.MailingType) : aMessage);
        out.MarketingLink = aSuccess && (q.MailingType == smtEmailMarketing || q.MailingType == smtWhatsApp);
    };
    // holders owns the TId objects and ids refers to them by raw pointer. Both are declared
    // outside the switch so the pointers stay valid throughout the client call.
    std::vector<std::unique_ptr<TId>> holders;
    TDBList<TId> ids;
    // Each call appends to ids, so it may be used once per request; the SMS and push branches each
    // call it a single time.
    auto idList = [&]() -> const TDBList<TId>& {
        holders.reserve(size_t(q.Ids.size()));
        for (qint64 id : q.Ids) {
            holders.push_back(std::make_unique<TId>(qint32(id)));
            ids.Add(holders.back().get());
        }
        return ids;
    };
    try {
        switch (q.MailingType) {
        case smtSms: {
            try {
                QString contacts = q.Contacts, wrong;
                if (!TSysMisc::SMSCellPhoneValidate(contacts, wrong)) {
                    out.Error = true;
                    out.NothingSent = true;
                    out.Text = QStringLiteral("Contacto(s) inválido(s): ") + wrong;
                    return out;
                }
                TSMSClientSystem sms;
                qint32 chars = 0, total = 0, segments = 0;
                // Segments and balance are obtained afresh here, since the figures shown earlier
                // may be out of date. The check must come before ScheduleSms, so that a refusal
                // can report NothingSent.
                sms.SmsCharCounter(q.Message, chars, total, segments);
                const qint64 cost = qint64(q.SelectedCount) * segments;
                const QString credits = sms.GetCredits(q.ClubId);
                bool isNumber = false;
                if (!CreditsSuffice(cost, credits, isNumber)) {
                    out.NothingSent = true;
                    out.Text = isNumber ? NoCreditsText() : GatewayDownText();
                    return out;
                }
                const auto r = TDBClientSMS().ScheduleSms(idList(), q.Message, q.Now, q.Now.AddHours(24), q.ClubId);
                // A null answer counts as a refusal without a message.
                answer(r && r->Success(), r ? r->MessageX() : QString());
                // The dereference relies on CreditsSuffice having returned true, which requires
                // that this same credits text parsed. The new balance is worked out here, not read
                // again from the gateway.
                if (out.Success) out.BalanceAfter = *BalanceValue(credits) - double(cost);
            } catch (const TDSRestProtocolException& e) {
                // The server refused the request itself: its words.
                out.NothingSent = e.Status() == 400;
                out.Text = out.NothingSent ? TTaskRunner::ErrorText(e) : GatewayDownText();
            } catch (const std::exception&) {
                out.Text = GatewayDownText();
            }
            return out;
        }
        case smtAppNotification: {
            try {
                const auto r = TDBClientNotify().SchedulePush(idList(), q.Message, q.Now, q.Now.AddHours(24), q.ClubId);
                answer(r && r->Success(), r ? r->MessageX() : QString());
            } catch (const TDSRestProtocolException& e) {
                // The server refused the request itself: its words.
                out.NothingSent = e.Status() == 400;
                out.Text = out.NothingSent ? TTaskRunner::ErrorText(e) : GatewayDownText();
            } catch (const std::exception&) {
                out.Text = GatewayDownText();
            }
            return out;
        }
        case smtEmailMarketing:
        case smtWhatsApp: {
            try {
                // rows owns the entities and list holds raw pointers to them, so rows has to
                // outlive the Brevo call.
                std::vector<std::unique_ptr<TEntityForMailing>> rows;
                TDBList<TEntityForMailing> list;
                rows.reserve(size_t(q.Selected.size()));
                for (const TSendRecipient& s : q.Selected) {
                    rows.push_back(std::make_unique<TEntityForMailing>(true, qint32(s.Id), s.Code, s.Name, s.Contact,
                                                                          s.MarketingPromotionsAuth, s.ContactIsCellphone));
                    list.Add(rows.back().get());
                }
                QString message;
                TDBClientBrevo brevo;
                const bool ok = q.MailingType == smtEmailMarketing
                                    ? brevo.SendEmailListToBrevo(q.ClubId, q.ListId, q.ListName, list, message)
                                    : brevo.SendWhatsAppListToBrevo(q.ClubId, q.ListId, q.ListName, list, message);
                answer(ok, message);
            } catch (const std::exception&) {
                out.Text = MarketingDownText();
            }
            return out;
        }
        default: out.Text = QStringLiteral("Ocorreu um erro no envio"); return out;
        }
    } catch (...) {
        // Catches what the inner handlers let through, such as a throw not derived from
        // std::exception, so the caller still gets an outcome.
        out.Text = QStringLiteral("Ocorreu um erro no envio");
    }
    return out;
}

// Gathers everything SendNow needs before the job starts, so ticks changed during the send don't
// affect it.
void TViewModelSendMailingV2::Send(int aMailingType, const QString& aMessage, qint32 aClubId) {
    TSendRequest q;
    q.MailingType = aMailingType;
    q.Message = aMessage;
    q.ClubId = aClubId;
    q.Ids = SelectedIds();
    // This refusal emits Sent during the call itself, before Send returns, and starts no job.
    if (!FHasList || q.Ids.isEmpty()) {
        TSendOutcome out;
        out.NothingSent = true;
        out.Text = NothingSelectedText();
        emit Sent(out);
        return;
    }
    q.Contacts = GetContactList();
    q.SelectedCount = GetCountSelectedMembers();
    q.ListId = FListId;
    q.ListName = FListDescription;
    // Only the marketing types need whole recipients; SMS and push go by id.
    if (aMailingType == smtEmailMarketing || aMailingType == smtWhatsApp)
        for (const TMailingRecipient& r : FData->Rows())
            if (r.IsSelected) q.Selected << r.Recipient;
    // Taken once at the request, so the start and the end 24 hours later are counted from the same
    // moment, even if the job starts late.
    q.Now = TDateTime::Now();
    Tasks().Run(
        QStringLiteral("send"), [q] { return SendNow(q); }, [this](TSendOutcome&& o) { emit Sent(o); },
        [this](const QString&) {
            TSendOutcome o;
            o.Text = QStringLiteral("Ocorreu um erro no envio");
            emit Sent(o);
        });
}

void TViewModelSendMailingV2::LoadBrevoLists(qint32 aClubId) {
    Tasks().Run(
        QStringLiteral("lists"),
        [aClubId] {
            TListsResult r;
            TDBClientBrevo brevo;
            const TDBOwnedList<TBrevoListItem> lists = brevo.GetAllContactList(aClubId);
            // The items are copied into id and description pairs because lists is released when
            // the job ends. A null answer gives an empty result with no error.
            if (lists)
                for (const TBrevoListItem* item : *lists) r.Lists << qMakePair(item->Id(), item->Description());
            return r;
        },
        [this](TListsResult&& r) { emit ListsLoaded(r); },
        [this](const QString& aText) {
            TListsResult r;
            r.Error = aText;
            emit ListsLoaded(r);
        });
}
