/*
 * Holds one club while it is edited and runs the calls to outside services that its screen offers.
 * Prepare fills in a missing address and settings record and remembers the keys as read; the
 * picks, switches and key fields then write through the decorator, and most of them do nothing
 * when there is none. Before a save, PreparePayDay settles the payment-start values and
 * ValidateClub checks the record. Service calls take their keys and ids from the record first and
 * run as named jobs on those copies, reporting back through callbacks that may be empty.
 */
#include "ViewModel.Club.CRUD.h"

#include "AI.ChatClient.h"
#include "DB.Client.AIVerIt.h"
#include "DB.Client.Brevo.h"
#include "Sys.Dropbox.Connect.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <memory>

namespace {

// One browser function is shared by all instances and created on first use. It is returned by
// reference so that SetBrowser can replace it in place.
TViewModelClubCRUD::TBrowser& ClubBrowser() {
    static TViewModelClubCRUD::TBrowser browser = [](const QString& aUrl) { TUrlOpen::Open(aUrl); };
    return browser;
}

// The club read back after its save: in detail, as the editor reads it.
TClub* ClubGet(TDBClientClub& aClient, qint32 aId) { return aClient.Get(aId, true); }

}  // namespace

// The save given here never sends the logo; SaveUpdateAndReload passes its own send with the photo
// flag.
TViewModelClubCRUD::TViewModelClubCRUD(QObject* aParent)
    : TViewModelReferenceOf(aParent, QStringLiteral("O clube já não existe."), &ClubGet,
                            [](TDBClientClub& aClient, const TClub* aClub) { return aClient.SaveUpdate(aClub, false); }) {}

// The authorisation is stopped while this object is still whole, since its Finished handler writes
// into the record.
TViewModelClubCRUD::~TViewModelClubCRUD() { StopDropbox(); }

void TViewModelClubCRUD::SetBrowser(TBrowser aBrowser) { ClubBrowser() = std::move(aBrowser); }

TClubDecor* TViewModelClubCRUD::ClubDecor() const { return static_cast<TClubDecor*>(Decor()); }

std::unique_ptr<TDecor> TViewModelClubCRUD::MakeDecor(TClub* aClub) { return std::make_unique<TClubDecor>(aClub, Observer()); }

// Afterwards the club has an address and a settings record, which the rest of this method and the
// setters rely on without testing for null. New ones belong to the collector; the club holds plain
// pointers.
void TViewModelClubCRUD::Prepare(TClub* aClub) {
    FUpdatePhoto = false;
    if (!aClub->AddressId()) aClub->SetAddressId(GarbageCollector().Add(std::make_unique<TAddress>()));
    if (!aClub->ClubSetId()) aClub->SetClubSetId(GarbageCollector().Add(std::make_unique<TClubSet>()));
    // Keys of a previously shown club must not linger, or emptying a field would bring back
    // another club's key.
    FReadKeys.clear();
    const TClubSet* s = aClub->ClubSetId();
    FReadKeys.insert(int(TClubKey::Brevo), s->BrevoAPIKey().ValueOrDefault());
    FReadKeys.insert(int(TClubKey::OpenAI), s->OpenAIApiKey().ValueOrDefault());
    FReadKeys.insert(int(TClubKey::SMSPassword), s->SMSPassword().ValueOrDefault());
    FReadKeys.insert(int(TClubKey::EasyPay), s->EasyPayApiKey().ValueOrDefault());
    FReadKeys.insert(int(TClubKey::AntiPhishing), s->AntiPhishingMB().ValueOrDefault());
}

// The company, settings and address are locals that die when this method returns, so what is shown
// is CopyRecord's result and not blank itself.
void TViewModelClubCRUD::NewRecord() {
    TClub blank;
    blank.SetEnabled(0);
    TCompany company;
    const TSysVarSettingsVantor& settings = TSysVarSettingsVantor::GetInstance();
    company.SetId(settings.CompanyId());
    company.SetName(settings.CompanyName());
    blank.SetCompanyId(&company);
    TClubSet set;
    blank.SetClubSetId(&set);
    TAddress address;
    blank.SetAddressId(&address);
    Show(CopyRecord(&blank));
}

// A picked company goes in through the decorator as id and name; nullptr removes the link on the
// record itself.
void TViewModelClubCRUD::SetCompany(const TCompany* aCompany) {
    TClubDecor* d = ClubDecor();
    if (!d) return;
    if (aCompany) {
        d->SetCompanyId(aCompany->Id());
        d->SetCompanyName(aCompany->Name());
    } else {
        Club()->SetCompanyId(nullptr);
    }
    // The club's bank account belongs to its company.
    if (d->AccBankIdMB() != 0 && aCompany && d->CompanyId() != aCompany->Id()) Club()->ClubSetId()->SetAccBankIdMB(nullptr);
    Changed();
    Update(TStateObj::Modified);
}

// Only the rule is stored here. The date and the days follow in PreparePayDay, which looks at this
// id.
void TViewModelClubCRUD::SetPayDayDef(int aPayDayDefId) {
    TClubDecor* d = ClubDecor();
    if (!d) return;
    d->SetPayDayDefId(aPayDayDefId);
    Changed();
    Update(TStateObj::Modified);
}

void TViewModelClubCRUD::SetAccBankIdMB(const TAccBank* aAccBank) {
    TClubDecor* d = ClubDecor();
    if (!d) return;
    if (aAccBank) {
        d->SetAccBankIdMB(aAccBank->Id());
        d->SetAccBankIdMBDesc(aAccBank->Description());
    } else {
        d->ClubSet()->SetAccBankIdMB(nullptr);
    }
    Changed();
    Update(TStateObj::Modified);
}

void TViewModelClubCRUD::SetAIVer(const TAIVer* aAIVer) {
    TClubDecor* d = ClubDecor();
    if (!d) return;
    if (aAIVer) {
        // The copy carries just the id, API name and version id, the last being what the key test
        // and the prompt lookup use. The decorator's collector owns it, so the caller's object may
        // go away.
        auto copy = std::make_unique<TAIVer>();
        copy->SetId(aAIVer->Id());
        copy->SetAPIName(aAIVer->APIName());
        copy->SetAIVersionId(aAIVer->AIVersionId());
        d->ClubSet()->SetAIVerId(d->GarbageCollector().Add(std::move(copy)));
    } else {
        d->ClubSet()->SetAIVerId(nullptr);
    }
    d->SetAIVerDesc(QString());
    d->SetStateObj(TStateObj::Modified);
    Changed();
}

void TViewModelClubCRUD::PhotoUpdate(const QByteArray& aStream) {
    TClubDecor* d = ClubDecor();
    if (!d) return;
    TClubSet* s = d->ClubSet();
    if (!aStream.isEmpty()) {
        // An existing photo object is reused and only its bytes are replaced; a new one is made
        // when the settings have none.
        if (!s->PhotoId()) s->SetPhotoId(d->GarbageCollector().Add(std::make_unique<TPhoto>()));
        s->PhotoId()->SetPhoto(aStream);
        FUpdatePhoto = true;
    } else if (s->PhotoId()) {
        s->SetPhotoId(nullptr);
    }
    Update(TStateObj::Modified);
}

void TViewModelClubCRUD::SetDisplayColor(const QString& aColorText) {
    if (TClubDecor* d = ClubDecor()) d->SetDisplayColorText(aColorText);
}

// With "abc" read from the database, typing "x" stores "x", and emptying the field stores "abc"
// again. A key that Prepare did not record falls back to empty.
void TViewModelClubCRUD::TypeKey(TClubKey aKey, const QString& aText) {
    TClubDecor* d = ClubDecor();
    if (!d) return;
    d->SetKey(aKey, aText.isEmpty() ? FReadKeys.value(int(aKey)) : aText);
}

// Writes the empty text directly, because TypeKey would take an empty text as a wish to restore
// the key that was read.
void TViewModelClubCRUD::ClearKey(TClubKey aKey) {
    if (TClubDecor* d = ClubDecor()) d->SetKey(aKey, QString());
}

void TViewModelClubCRUD::SetDropboxRefreshToken(const QString& aToken) {
    if (TClubDecor* d = ClubDecor()) d->SetDropboxToken(aToken);
}

void TViewModelClubCRUD::SetBrevoAPIKey(const QString& aKey) {
    if (TClubDecor* d = ClubDecor()) d->SetKey(TClubKey::Brevo, aKey);
}

void TViewModelClubCRUD::SetOpenAIApiKey(const QString& aKey) {
    if (TClubDecor* d = ClubDecor()) d->SetKey(TClubKey::OpenAI, aKey);
}

// The state to leave is read from the record, not passed in. With aEnableAISetting false the click
// is ignored.
void TViewModelClubCRUD::ClickAISwitch(bool aEnableAISetting) {
    TClubDecor* d = ClubDecor();
    if (!d || !aEnableAISetting) return;
    if (d->AIEnabled()) {
        // Turning it off removes the key and the model.
        d->SetAIEnabled(false);
        SetOpenAIApiKey(QString());
        SetAIVer(nullptr);
    } else {
        // Turning it on asks for nothing yet; ValidateClub demands the key and the model at the
        // save.
        d->SetAIEnabled(true);
    }
    Changed();
}

// Switching off empties the key on the record, so switching on again with nothing typed finds no
// key there.
void TViewModelClubCRUD::ClickBrevoSwitch(const QString& aTypedKey) {
    TClubDecor* d = ClubDecor();
    if (!d) return;
    if (d->BrevoEnabled()) {
        d->SetBrevoEnabled(false);
        SetBrevoAPIKey(QString());
    } else {
        d->SetBrevoEnabled(true);
        // What is typed already is the key; with nothing typed the stored one stays.
        if (!aTypedKey.isEmpty()) SetBrevoAPIKey(aTypedKey);
    }
    Changed();
}

void TViewModelClubCRUD::PreparePayDay(const QDate& aFirst, double aJumpDays) {
    TClubDecor* d = ClubDecor();
    if (!d) return;
    TClubSet* s = d->ClubSet();
    // Must run before the record is sent, since the date and days reach the record only here. For
    // a custom date the first day is stored at its start and the days lose their fraction, so 7.9
    // becomes 7; any other rule clears them.
    if (PayDayEditable(d->PayDayDefId())) {
        s->SetPayDayFirst(TDateTime::FromQDateTime(aFirst.startOfDay()));
        s->SetPayDayJumpDays(qint32(aJumpDays));
    } else {
        d->ClearPayDay();
    }
}

// Stops at the first failure, so aErrorInfo carries one message: required columns, then the key,
// then the model. A key of blanks counts as missing, and a switch that is not On skips both AI
// checks.
bool TViewModelClubCRUD::ValidateClub(QString& aErrorInfo) const {
    if (!ValidateRequiredColunms(aErrorInfo)) return false;
    const TClubDecor* d = ClubDecor();
    if (!d || d->AISwitch() != ClubSwitch::On) return true;
    if (d->Key(TClubKey::OpenAI).trimmed().isEmpty()) {
        aErrorInfo = AIKeyRequired;
        return false;
    }
    if (d->AIVerId() == 0) {
        aErrorInfo = AIModelRequired;
        return false;
    }
    return true;
}

void TViewModelClubCRUD::SaveUpdateAndReload(TDone aDone, TFailed aFailed) {
    // The flag is copied so that the send keeps the value from this moment, even if Prepare resets
    // the member later.
    const bool photo = FUpdatePhoto;
    Send([photo](TDBClientClub& aClient, const TClub* aClub) { return aClient.SaveUpdate(aClub, photo); }, std::move(aDone),
         std::move(aFailed));
}

// Text in the field wins over the stored key, so a key can be tested before it is saved. The
// result may be empty.
QString TViewModelClubCRUD::KeyForRequest(TClubKey aKey, const QString& aTyped) const {
    if (!aTyped.isEmpty()) return aTyped;
    const TClubDecor* d = ClubDecor();
    return d ? d->Key(aKey) : QString();
}

void TViewModelClubCRUD::TestBrevoApiKey(const QString& aTyped, TTextDone aDone, TFailed aFailed) {
    Tasks().Run(
        QStringLiteral("brevo"), [key = KeyForRequest(TClubKey::Brevo, aTyped)] { return TDBClientBrevo::TestBrevoApiKey(key); },
        [aDone](QString&& aText) {
            if (aDone) aDone(aText);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// An empty return means the job was started and a callback will answer; a text means nothing was
// started and is to be shown directly.
QString TViewModelClubCRUD::TestOpenAIApiKey(const QString& aTyped, TTextDone aDone, TFailed aFailed) {
    const QString key = KeyForRequest(TClubKey::OpenAI, aTyped).trimmed();
    if (key.isEmpty()) return AIKeyBeforeTest;
    const TClubDecor* d = ClubDecor();
    const TClubSet* s = d ? d->ClubSetOrNull() : nullptr;
    // Without a chosen model the version is 0, and the endpoint is asked for with that.
    const qint64 version = s && s->AIVerId() ? s->AIVerId()->AIVersionId() : 0;
    // The lambda shares the key object instead of carrying its text, and the key is released with
    // the last holder.
    auto held = std::make_shared<TAIClubKey>(key);
    Tasks().Run(
        QStringLiteral("ai"),
        [held, version] {
            const TAIChatClient client(TAIChatClient::ConfiguredEndpoint(version));
            return client.TestKey(*held);
        },
        [aDone](QString&& aText) {
            if (aDone) aDone(aText);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
    return QString();
}

bool TViewModelClubCRUD::AccountKeysMissing(const QString& aAccount, const QString& aKey) {
    return aAccount.trimmed().isEmpty() || aKey.trimmed().isEmpty();
}

// With the account or the key missing, aDone is called with false before this method returns, so
// callers must be ready for an immediate answer. Otherwise both are captured trimmed, and the job
// makes its own client.
void TViewModelClubCRUD::AccountCall(TAccountCall aCall, TCallDone aDone, TFailed aFailed) {
    const TClubDecor* d = ClubDecor();
    const QString account = d ? d->EasyPayAccount().trimmed() : QString();
    const QString key = d ? d->Key(TClubKey::EasyPay).trimmed() : QString();
    if (AccountKeysMissing(account, key)) {
        if (aDone) aDone(false, NoAccountKeys);
        return;
    }
    struct TAnswer {
        bool Ok = false;
        QString Text;
    };
    Tasks().Run(
        QStringLiteral("account"),
        [account, key, aCall] {
            TDBClientClub client;
            const auto r = aCall(client, account, key);
            // No response object counts as a refusal with an empty text. It goes to aDone, as does
            // a refusal by the server; aFailed is for a job that failed.
            return TAnswer{r && r->Success(), r ? r->MessageX() : QString()};
        },
        [aDone](TAnswer&& a) {
            if (aDone) aDone(a.Ok, a.Text);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

void TViewModelClubCRUD::GetAccountConfig(TCallDone aDone, TFailed aFailed) {
    AccountCall([](TDBClientClub& aClient, const QString& aAccount, const QString& aKey) { return aClient.GetAcountConfig(aAccount, aKey); },
                std::move(aDone), std::move(aFailed));
}

// Only the success text is replaced; a refusal keeps the server's message, or NoAccountKeys when
// AccountCall stopped early.
void TViewModelClubCRUD::SetEasyPayCallback(TCallDone aDone, TFailed aFailed) {
    AccountCall(
        [](TDBClientClub& aClient, const QString& aAccount, const QString& aKey) { return aClient.SetEasyPayCallback(aAccount, aKey); },
        [aDone](bool aOk, const QString& aText) {
            // Activated: the editor's own words.
            if (aDone) aDone(aOk, aOk ? CallbackActivated : aText);
        },
        std::move(aFailed));
}

void TViewModelClubCRUD::LoadAIPrompt(TTextDone aDone) {
    const TClubDecor* d = ClubDecor();
    const qint64 version = d ? d->AIVerId() : 0;
    // No chosen version is answered at once with an empty text, without a job.
    if (version <= 0) {
        if (aDone) aDone(QString());
        return;
    }
    Tasks().Run(
        QStringLiteral("prompt"),
        [version] {
            TDBClientAIVerIt client;
            const TAIVerIt* item = client.GetByAIVerAndType(IdArgument32(version), int(TAIPromptType::aiWorkout));
            if (!item) return QString();
            // The prompts are kept as UTF-16.
            const QByteArray& b = item->Prompt().isEmpty() ? item->DefPrompt() : item->Prompt();
            // Two bytes make one character unit, so the length is halved: 10 bytes give 5 units,
            // and an odd last byte is dropped.
            return QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2);
        },
        [aDone](QString&& aText) {
            if (aDone) aDone(aText);
        });
}

void TViewModelClubCRUD::StartDropbox(TTextDone aDone) {
    // Only one authorisation may exist at a time; a second start ends the first, whose aDone is
    // then no longer connected.
    StopDropbox();
    // The browser is looked up when the address is opened, so one set after this line is still
    // used.
    FDropbox = new TDropboxConnect([](const QString& aUrl) { ClubBrowser()(aUrl); }, TDropboxEndpoints::FromDeployment(), this);
    QObject::connect(FDropbox, &TDropboxConnect::Finished, this,
                     [this, aDone](const QString& aRefreshToken, const QString& aMessage) {
                         // The token is stored before aDone runs, so the callback already finds it
                         // in the record.
                         if (!aRefreshToken.isEmpty()) SetDropboxRefreshToken(aRefreshToken);
                         if (aDone) aDone(aMessage.isEmpty() ? TDropboxAPI::Text::SaveError : aMessage);
                     });
    FDropbox->Start();
}

// Can be called at any time, also twice, since the pointer is cleared after the delete.
// DropboxRunning depends on that too.
void TViewModelClubCRUD::StopDropbox() {
    if (!FDropbox) return;
    FDropbox->Stop();
    delete FDropbox;
    FDropbox = nullptr;
}

bool TViewModelClubCRUD::DropboxRunning() const { return FDropbox && FDropbox->IsRunning(); }
