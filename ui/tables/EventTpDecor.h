#pragma once
// The observer wrapper of an agenda category: title, colour text, kind and
// active flag.

#include "Decor.h"

class TEventTp;

class TEventTpDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString EventCategoryDesc READ EventCategoryDesc WRITE SetEventCategoryDesc)
    Q_PROPERTY(bool EnabledChecked READ EnabledChecked WRITE SetEnabledChecked)
public:
    TEventTpDecor(TEventTp* aEventTp, iObserver* aiObserver);
    ~TEventTpDecor() override;
    TEventTp* EventTp() const { return FEventTp; }

    int Id() const;
    void SetId(int aValue);
    QString Title() const;
    void SetTitle(const QString& aValue);
    QString EventColor() const;
    void SetEventColor(const QString& aValue);
    // The stored category, 0 when null.
    int EventCategoryId() const;
    void SetEventCategoryId(int aValue);
    // The category's text; a null category reads as 0 ("Sem Categoria").
    QString EventCategoryDesc() const;
    void SetEventCategoryDesc(const QString&) {}
    int Enabled() const;
    void SetEnabled(int aValue);
    // The check box: checked exactly for 1; a tick writes 1, clearing 0.
    bool EnabledChecked() const { return Enabled() == 1; }
    void SetEnabledChecked(bool aValue) { SetEnabled(aValue ? 1 : 0); }

private:
    iObserver* FiObserver;
    TEventTp* FEventTp;
};
