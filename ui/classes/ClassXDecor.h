#pragma once
// The modality editor's wrapper: every setter writes the modality and
// reports Modified. The colour reads the stored text (a name or
// "#AARRGGBB") or, while none is stored, the avatar colour of the name's
// initials; it is written in the form that fits its 10-character column.

#include "Decor.h"

#include <QColor>
#include <QString>

class TClassX;

class TClassXDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString Introduction READ Introduction WRITE SetIntroduction)
    Q_PROPERTY(int IntensityId READ IntensityId WRITE SetIntensityId)
    Q_PROPERTY(QColor DisplayColor READ DisplayColor WRITE SetDisplayColor)
    Q_PROPERTY(int ClassTpId READ ClassTpId WRITE SetClassTpId)
    Q_PROPERTY(QString ClassTpDesc READ ClassTpDesc WRITE SetClassTpDesc)
    Q_PROPERTY(int Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool EnabledChecked READ EnabledChecked WRITE SetEnabledChecked)
public:
    // The column of the stored colour text.
    static constexpr int DisplayColorLength = 10;

    TClassXDecor(TClassX* aClassX, iObserver* aiObserver);
    ~TClassXDecor() override;

    QString Description() const;
    void SetDescription(const QString& aValue);
    QString Introduction() const;
    void SetIntroduction(const QString& aValue);
    int IntensityId() const;
    void SetIntensityId(int aValue);
    QColor DisplayColor() const;
    void SetDisplayColor(const QColor& aValue);
    // The avatar colour of a name (its initials' colour).
    static QColor AvatarColor(const QString& aDescription);
    int ClassTpId() const;
    void SetClassTpId(int aValue);
    QString ClassTpDesc() const;
    void SetClassTpDesc(const QString& aValue);
    int Enabled() const;
    void SetEnabled(int aValue);
    // The check box: ticked when the value is not 0; written as 1 or 0.
    bool EnabledChecked() const { return Enabled() != 0; }
    void SetEnabledChecked(bool aValue) { SetEnabled(aValue ? 1 : 0); }

private:
    void EnsureClassTp();
    TClassX* FClassX;
    iObserver* FiObserver;
};
