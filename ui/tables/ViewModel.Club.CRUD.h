#pragma once
// A club in its editor: a new one (the program's current company, a new
// address and an empty settings record) or one read again in detail, always
// with a settings record; the picks of its lookups (company, payment start,
// bank account, AI model), its logo, the payment-start values of the save,
// the checks before it, and the integrations: the replaced or cleared keys
// of outside services, the switches, the two key tests, the payment
// account's check and callback and the cloud folder's authorisation. Keys
// are held by the record only; a test's key goes with its request.

#include "ClubDecor.h"
#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "ViewModel.Reference.CRUD.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QPointer>

#include <functional>

class TDropboxConnect;

class TViewModelClubCRUD : public TViewModelReferenceOf<TClub, TDBClientClub> {
public:
    using TTextDone = std::function<void(const QString& aText)>;
    using TCallDone = std::function<void(bool aOk, const QString& aText)>;
    using TBrowser = std::function<void(const QString& aUrl)>;

    static inline const QString AIKeyRequired = QStringLiteral("Introduza a chave API para ativar a ligação IA.");
    static inline const QString AIModelRequired = QStringLiteral("Selecione o modelo de IA.");
    static inline const QString AIKeyBeforeTest = QStringLiteral("Introduza a chave API OpenAI antes de testar.");
    static inline const QString NoAccountKeys = QStringLiteral("Chaves da API não definidas.");
    static inline const QString CallbackActivated = QStringLiteral("Callback ativado com sucesso.");

    explicit TViewModelClubCRUD(QObject* aParent = nullptr);
    ~TViewModelClubCRUD() override;
    TClub* Club() const { return Typed(); }
    TClubDecor* ClubDecor() const;
    // A new logo was set since the club was read.
    bool PhotoUpdated() const { return FUpdatePhoto; }

    void NewRecord() override;
    void SetCompany(const TCompany* aCompany);
    void SetPayDayDef(int aPayDayDefId);
    void SetAccBankIdMB(const TAccBank* aAccBank);
    void SetAIVer(const TAIVer* aAIVer);
    // A new logo; an empty stream removes it.
    void PhotoUpdate(const QByteArray& aStream);
    void SetDisplayColor(const QString& aColorText);

    // A key field: what the manager typed replaces the stored key; a field
    // emptied again keeps the key that was read; Clear removes it.
    void TypeKey(TClubKey aKey, const QString& aText);
    void ClearKey(TClubKey aKey);
    void SetDropboxRefreshToken(const QString& aToken);
    void SetBrevoAPIKey(const QString& aKey);
    void SetOpenAIApiKey(const QString& aKey);

    // The switches (each a click on a switch showing the current state).
    void ClickAISwitch(bool aEnableAISetting);
    void ClickBrevoSwitch(const QString& aTypedKey);

    // The payment-start rule: the date group is editable only for a custom
    // date; the save stores the date and the whole days for it and null
    // otherwise.
    static bool PayDayEditable(int aPayDayDefId) { return aPayDayDefId == int(TPayDayDef::pddFirstPayDay); }
    void PreparePayDay(const QDate& aFirst, double aJumpDays);

    // The required columns, then (with the AI switch on) the key and the model.
    bool ValidateClub(QString& aErrorInfo) const;
    void SaveUpdateAndReload(TDone aDone, TFailed aFailed) override;

    // The key tests, as jobs: the text to show. aTyped: the key field's text
    // (empty: the stored key).
    void TestBrevoApiKey(const QString& aTyped, TTextDone aDone, TFailed aFailed);
    // aDone is not called and the text returned when there is no key.
    QString TestOpenAIApiKey(const QString& aTyped, TTextDone aDone, TFailed aFailed);
    // The payment account's check and callback: NoAccountKeys before any
    // call without both; otherwise the server's answer.
    void GetAccountConfig(TCallDone aDone, TFailed aFailed);
    void SetEasyPayCallback(TCallDone aDone, TFailed aFailed);
    static bool AccountKeysMissing(const QString& aAccount, const QString& aKey);

    // The workout prompt of the chosen AI version (its own, else its
    // default), read in a job; empty without a version.
    void LoadAIPrompt(TTextDone aDone);

    // The cloud folder's authorisation: the browser opens the address, the
    // relay is polled every 2 s in jobs; aDone gets the message to show
    // (the token is in the record when it came).
    void StartDropbox(TTextDone aDone);
    void StopDropbox();
    bool DropboxRunning() const;
    // The browser the program opens addresses in (tests put a recorder).
    static void SetBrowser(TBrowser aBrowser);

protected:
    std::unique_ptr<TDecor> MakeDecor(TClub* aClub) override;
    void Prepare(TClub* aClub) override;

private:
    QString KeyForRequest(TClubKey aKey, const QString& aTyped) const;
    using TAccountCall = std::function<std::unique_ptr<TSysResponseTest>(TDBClientClub&, const QString&, const QString&)>;
    void AccountCall(TAccountCall aCall, TCallDone aDone, TFailed aFailed);
    bool FUpdatePhoto = false;
    // The keys as read, for a field emptied again.
    QHash<int, QString> FReadKeys;
    TDropboxConnect* FDropbox = nullptr;
};
