#pragma once
// The rules text of the member app ("SrcAPI" / "ClassXRules", 1,024
// characters). Only a row read from the server is ever sent back: after a
// failed read nothing can be saved until a read succeeds, and a server
// without the row refuses the save with the row's key.

#include "ViewModel.Base.h"

#include <QString>

#include <functional>
#include <memory>

class TDBClientSetting;
class TSetting;

class TViewModelClassXRulesSetting : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int MaxLength = 1024;
    static inline const QString Section = QStringLiteral("SrcAPI");
    static inline const QString Key = QStringLiteral("ClassXRules");

    enum class TReadState { NotRead, Failed, Missing, Held };

    explicit TViewModelClassXRulesSetting(QObject* aParent = nullptr);
    ~TViewModelClassXRulesSetting() override;

    TReadState ReadState() const { return FState; }
    // A save may be asked (a read ended without failing).
    bool CanSave() const { return FState == TReadState::Held || FState == TReadState::Missing; }
    QString Text() const;

    // aDone(ok, error text); the text is Text().
    void Load(std::function<void(bool, const QString&)> aDone);
    // Saves aText (cut to MaxLength) into the held row. aDone(success,
    // message); a missing row is refused without a call.
    void Save(const QString& aText, std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed);

private:
    struct THeld;
    std::shared_ptr<THeld> FHeld;
    TReadState FState = TReadState::NotRead;
};
