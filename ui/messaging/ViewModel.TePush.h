#pragma once
// The app-notification templates' view models: the first version lists the
// title and the message, the second the title only and makes new templates
// editable by users. Both list with aDisabled false.

#include "ViewModel.Templat.List.h"

class TTePush;

class TViewModelTePush : public TViewModelTemplat {
    Q_OBJECT
public:
    static inline const QString EditorTitle = QStringLiteral("Modelo Notificação");
    // The boxes' limits: the title box takes the column's 20 characters (the
    // older editor took 60, which the server refused), the message 140.
    static constexpr int TitleLength = 20;
    static constexpr int MessageLength = 140;

    explicit TViewModelTePush(QObject* aParent = nullptr);
    TTePush* TePush() const;
    void SetTitle(const QString& aValue);
    void SetPushMessage(const QString& aValue);

protected:
    TViewModelTePush(bool aSecondVersion, QObject* aParent);
    TDBObject* MakeNew() override;

private:
    bool FSecondVersion;
};

class TViewModelTePushV2 : public TViewModelTePush {
    Q_OBJECT
public:
    explicit TViewModelTePushV2(QObject* aParent = nullptr) : TViewModelTePush(true, aParent) {}
};
