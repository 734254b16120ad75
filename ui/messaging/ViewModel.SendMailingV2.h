#pragma once
// The bulk-sending panel's rules and work (QtCore only): the recipients a
// host hands over, split into the offered list, every valid recipient since
// the last reset (what the consent filter rebuilds the offered list from)
// and the invalid ones; the user's selection; the templates; the balance;
// and the sending itself (SMS and app notifications scheduled on the server,
// marketing exports to the club's e-mail-marketing lists), each in a job.
//
// Recipients change on the GUI thread only; a job gets a copy of what it
// needs. The duplicate test is a hash lookup, so a host may add tens of
// thousands of recipients at once.

#include "Grid.Model.h"
#include "SendMailing.Recipient.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

class TBrevoListItem;

// One row of a recipient list.
struct TMailingRecipient {
    TSendRecipient Recipient;
    bool IsSelected = true;
    bool Valid = true;
};

// A recipient list as its grid shows it: the check box (the offered list
// only), the code, the name, the consent and the contact (red when invalid).
class TMailingRecipientModel : public TGridModel {
    Q_OBJECT
public:
    TMailingRecipientModel(bool aWithCheck, QObject* aParent = nullptr);
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;

    const std::vector<TMailingRecipient>& Rows() const { return FRows; }
    std::vector<TMailingRecipient>& MutableRows() { return FRows; }

private:
    std::vector<TMailingRecipient> FRows;
};

class TViewModelSendMailingV2 : public TViewModelBase {
    Q_OBJECT
public:
    // No marketing list chosen; 0 is a new list the service makes at export.
    static constexpr qint32 NoListId = -9999997;

    explicit TViewModelSendMailingV2(QObject* aParent = nullptr);
    ~TViewModelSendMailingV2() override;

    // ---------------------------------------------------------------- recipients
    void AddEntityContactToList(qint64 aId, const QString& aCustomCod, const QString& aMemberName, const QString& aContact,
                                bool aMarketingPromotionsAuth, bool aIsCellphoneContact, bool aCheckMarketingPromotionsAuth);
    // Many at once: the grids are told once at the end.
    void AddEntityContacts(const QList<TSendRecipient>& aRecipients, bool aCheckMarketingPromotionsAuth);
    void ResetEntityContactList();
    // The lists are absent after a reset until the next add.
    bool HasList() const { return FHasList; }
    TMailingRecipientModel* Data() const { return FData; }
    TMailingRecipientModel* InvalidData() const { return FInvalidData; }
    void RefreshData();
    void RefreshInvalidData();
    int GetCountSelectedMembers() const;
    int GetCountInvalidMembers() const;
    int GetCountAllValid() const { return int(FAllValid.size()); }
    // The selected contacts in list order, joined by ",".
    QString GetContactList() const;
    // The ids of the selected rows, each once, in list order.
    QList<qint64> SelectedIds() const;
    // Selects the rows whose code is one of the text's lines (case ignored)
    // and clears the others; a blank text changes nothing. The number selected.
    int MarkRowsFromClipboard(const QString& aClipboard);
    // Rebuilds the offered list from every valid recipient, only those with
    // consent when asked; every row comes back selected.
    void ApplyMarketingPromotionsAuth(bool aJustMarketingPromotionsAuth);
    bool JustMarketingPromotionsAuth() const { return FJustConsent; }
    void SetAllSelected(bool aSelected);

    // ---------------------------------------------------------------- chosen list
    void SetBrevoListItem(const TBrevoListItem* aItem);
    void SetBrevoListItem(qint32 aId, const QString& aDescription);
    qint32 BrevoListId() const { return FListId; }
    QString BrevoListDescription() const { return FListDescription; }

    // ---------------------------------------------------------------- jobs
    struct TTemplateItem {
        QString Title;
        QString Text;
    };
    struct TLoadResult {
        int MailingType = 0;
        QList<TTemplateItem> Templates;
        // The balance line's text (code 1: the credits; 6, 7: the account).
        QString Balance;
        bool BalanceUnavailable = false;
        // Code 1: the credits when the gateway gave a number (else no SMS can go).
        std::optional<double> Credits;
        // A failure of the account text (shown in the information popup) or of the templates.
        QString Error;
    };
    // The templates of the code and its balance or account text.
    void Load(int aMailingType, qint32 aClubId);

    struct TCostResult {
        bool Ok = false;
        int Characters = 0;
        int CharactersTotal = 0;
        int Segments = 0;
        qint64 Total = 0;  // selected recipients x segments
    };
    void Cost(int aMailingType, const QString& aMessage);
    // The count of a job, on the worker (the gateway's for an SMS; 0 for the others).
    static TCostResult CostNow(int aMailingType, const QString& aMessage, int aSelected);
    // The same count for the send page's cost line, quietly (newest wins).
    void Estimate(const QString& aMessage);

    struct TSendOutcome {
        bool Success = false;
        // Shown in the error popup "Erro" instead of the information popup.
        bool Error = false;
        // A success of an export shows the link to the marketing service.
        bool MarketingLink = false;
        // Nothing was sent (refused before any call).
        bool NothingSent = false;
        QString Text;
        // An SMS scheduled: the balance read before it less its cost.
        std::optional<double> BalanceAfter;
    };
    // Refused at once ("Nenhum registo selecionado.") when nothing is selected.
    void Send(int aMailingType, const QString& aMessage, qint32 aClubId);

    struct TListsResult {
        QList<QPair<qint32, QString>> Lists;
        QString Error;
    };
    // The club's marketing lists, for the list picker.
    void LoadBrevoLists(qint32 aClubId);

    bool IsBusy() const;

    // ---------------------------------------------------------------- rules
    static QString TitleOf(int aMailingType);
    static QString SendCaption(int aMailingType);
    static QString SelectedLine(int aMailingType, int aCount);
    static QString InvalidLine(int aCount);
    // "1 contacto", "3 contactos", with what follows the noun in each number.
    static QString Contacts(int aCount, const QString& aOne = QString(), const QString& aMany = QString());
    static QString ContactDesc(const QString& aContact, bool aValid);
    static QString MarketingDesc(bool aConsent);
    static bool ContactValid(const QString& aContact, bool aIsCellphone);
    // The longest message of a code (0: no limit).
    static int MaxLength(int aMailingType);
    // The message as the code keeps it: SMS-safe but for app notifications, cut at the limit.
    static QString MessageText(int aMailingType, const QString& aText);
    // The credit check of an SMS: the balance text as a decimal of the
    // local format; false (and aIsNumber false) when it is none. A balance
    // equal to the cost does not suffice.
    static bool CreditsSuffice(qint64 aCost, const QString& aBalance, bool& aIsNumber);
    // The balance text as a decimal of the local format; none when it is not a number.
    static std::optional<double> BalanceValue(const QString& aBalance);
    // "Créditos: " and the credits, in the local format.
    static QString CreditsLine(double aCredits);
    // A count of credits with its noun: "1 crédito", "2 créditos", "2,50 créditos".
    static QString CreditsCount(double aCredits);
    // The send page's cost line: the cost and, with a balance, what is left after the send.
    static QString CostLine(qint64 aCost, std::optional<double> aCredits);
    // The refusal text of a send whose answer has none.
    static QString RefusalText(int aMailingType);
    static QString NothingSelectedText() { return QStringLiteral("Nenhum registo selecionado."); }
    static QString GatewayDownText() { return QStringLiteral("Não foi possível contactar o servidor de envio. Por favor tente mais tarde."); }
    static QString MarketingDownText() {
        return QStringLiteral("Não foi possível contactar o servidor de Email Marketing . Por favor tente mais tarde.");
    }
    static QString NoCreditsText() {
        return QStringLiteral("Tem de adquirir mais créditos para realizar esta operação.\nAceda a Comunicação > Créditos SMS");
    }
    static QString ServiceUnavailableText() { return QStringLiteral("Serviço indisponível"); }
    // The send step of a job, run on the worker (tests call it too).
    struct TSendRequest {
        int MailingType = 0;
        QString Message;
        qint32 ClubId = 0;
        QList<qint64> Ids;
        QString Contacts;
        int SelectedCount = 0;
        qint32 ListId = NoListId;
        QString ListName;
        QList<TSendRecipient> Selected;  // the exports
        TDateTime Now;
    };
    static TSendOutcome SendNow(const TSendRequest& aRequest);

signals:
    void Loaded(const TViewModelSendMailingV2::TLoadResult& aResult);
    void CostReady(const TViewModelSendMailingV2::TCostResult& aResult);
    void EstimateReady(const TViewModelSendMailingV2::TCostResult& aResult);
    void Sent(const TViewModelSendMailingV2::TSendOutcome& aOutcome);
    void ListsLoaded(const TViewModelSendMailingV2::TListsResult& aResult);
    // The recipients changed (an add, a reset, a filter, a selection).
    void RecipientsChanged();
    void BusyChanged(bool aBusy);

private:
    static QString KeyOf(const TSendRecipient& aRecipient);
    void EnsureLists();
    void AddOne(const TSendRecipient& aRecipient, bool aCheckMarketingPromotionsAuth);

    bool FHasList = false;
    bool FJustConsent = false;
    TMailingRecipientModel* FData;
    TMailingRecipientModel* FInvalidData;
    std::vector<TSendRecipient> FAllValid;
    QSet<QString> FValidKeys;
    QSet<QString> FInvalidKeys;
    qint32 FListId = NoListId;
    QString FListDescription;
};
