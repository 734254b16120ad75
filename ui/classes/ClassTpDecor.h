#pragma once
// The schedule-type editor's wrapper: designation and whether the member app
// shows the modalities of the type.

#include "Decor.h"

#include <QString>

class TClassTp;

class TClassTpDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(int Enable READ Enable WRITE SetEnable)
    Q_PROPERTY(bool EnableChecked READ EnableChecked WRITE SetEnableChecked)
public:
    TClassTpDecor(TClassTp* aClassTp, iObserver* aiObserver);
    ~TClassTpDecor() override;
    QString Description() const;
    void SetDescription(const QString& aValue);
    int Enable() const;
    void SetEnable(int aValue);
    bool EnableChecked() const { return Enable() != 0; }
    void SetEnableChecked(bool aValue) { SetEnable(aValue ? 1 : 0); }

private:
    TClassTp* FClassTp;
    iObserver* FiObserver;
};
