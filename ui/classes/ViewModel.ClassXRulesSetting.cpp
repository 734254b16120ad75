/*
 * Reads one settings row, offers its text and writes a changed copy back. Load fills FHeld and
 * moves FState to Held, Missing or Failed; Save looks at both before it sends anything, so a Load
 * has to succeed first. A failed call in either direction drops the row and closes saving until
 * the next successful Load.
 */
#include "ViewModel.ClassXRulesSetting.h"

#include "DB.Client.Setting.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Sys.Exceptions.h"
#include "Sys.Response.Test.h"
#include "ViewModel.BlockClassSetting.h"

// Row is the raw pointer that Client's Get returned, so both are kept together for as long as the
// row is read.
struct TViewModelClassXRulesSetting::THeld {
    std::shared_ptr<TDBClientSetting> Client;
    TSetting* Row = nullptr;
};

TViewModelClassXRulesSetting::TViewModelClassXRulesSetting(QObject* aParent) : TViewModelBase(aParent) {}
TViewModelClassXRulesSetting::~TViewModelClassXRulesSetting() = default;

// An empty result can mean no row or an empty text; ReadState() tells the two apart.
QString TViewModelClassXRulesSetting::Text() const { return FHeld && FHeld->Row ? FHeld->Row->KeyValue() : QString(); }

void TViewModelClassXRulesSetting::Load(std::function<void(bool, const QString&)> aDone) {
    Tasks().Run(
        QStringLiteral("load"),
        [] {
            auto held = std::make_shared<THeld>();
            held->Client = std::make_shared<TDBClientSetting>();
            held->Row = held->Client->Get(Section, Key);
            return held;
        },
        [this, aDone](std::shared_ptr<THeld>&& aHeld) {
            FHeld = std::move(aHeld);
            // A row that does not exist is still a successful read, so aDone gets true and
            // ReadState() has to be asked.
            FState = FHeld->Row ? TReadState::Held : TReadState::Missing;
            if (aDone) aDone(true, QString());
        },
        [this, aDone](const QString& aText) {
            // Nothing read is held: no row without id, section or key is sent.
            FHeld.reset();
            FState = TReadState::Failed;
            if (aDone) aDone(false, aText);
        });
}

void TViewModelClassXRulesSetting::Save(const QString& aText, std::function<void(bool, const QString&)> aDone,
                                        std::function<void(const QString&)> aFailed) {
    // Before a successful read neither callback is called.
    if (!CanSave()) return;
    if (!FHeld || !FHeld->Row) {
        if (aDone) aDone(false, TViewModelBlockClassSetting::MissingRowText(Key));
        return;
    }
    // The JSON round trip gives a separate row, so the held one keeps the text last read, and
    // Text() returns that until Load runs again. The task captures owner to keep copy valid.
    auto owner = std::make_shared<TDBJsonSerializer>(true);
    auto* copy = static_cast<TSetting*>(owner->FromJson(owner->ToJson(FHeld->Row), FHeld->Row->ClassMeta()));
    copy->SetKeyValue(aText.left(MaxLength));
    struct TSaved {
        bool Success = false;
        QString Message;
    };
    Tasks().Run(
        QStringLiteral("save"),
        [owner, copy] {
            TDBClientSetting client;
            const std::unique_ptr<TSysResponseTest> answer = client.SaveUpdate(copy);
            if (!answer) throw ESysError(QStringLiteral("Ocorreu um erro na gravação!"));
            return TSaved{answer->Success(), answer->MessageX()};
        },
        [aDone](TSaved&& s) {
            // Only a refusal with a blank message gets the general text; a success passes its
            // message on even when empty.
            const QString message = !s.Success && s.Message.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : s.Message;
            if (aDone) aDone(s.Success, message);
        },
        [this, aFailed](const QString& aText) {
            FHeld.reset();
            FState = TReadState::Failed;
            if (aFailed) aFailed(aText);
        });
}
