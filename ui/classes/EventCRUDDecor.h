/*
 * Declares a wrapper around a view model instead of around a record, which lets the model replace
 * its event without the wrapper being rebuilt. Only the title can be written; the other properties
 * are read-only, so a change to them has to be made in the model and comes back through its change
 * signal.
 */
#pragma once
// The appointment editor's fields in the shape its widgets bind to: the
// description (written while typing) and the display texts computed by the
// view model. Refreshes whenever the held record changes.

#include "Decor.h"

#include <QString>

class TViewModelEventCRUDV2;

class TEventCRUDDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString EntityIdOwDesc READ EntityIdOwDesc)
    Q_PROPERTY(QString ClubName READ ClubName)
    Q_PROPERTY(QString StudioDescriptionCalc READ StudioDescriptionCalc)
    Q_PROPERTY(QString EventTpTitleCalc READ EventTpTitleCalc)
    Q_PROPERTY(QString EventFrequencyIdDesc READ EventFrequencyIdDesc)
    Q_PROPERTY(QString EventStatusIdDesc READ EventStatusIdDesc)
    Q_PROPERTY(QString EventStopRepeatDesc READ EventStopRepeatDesc)
    Q_PROPERTY(QString EventAdvanceNotifyDesc READ EventAdvanceNotifyDesc)
    Q_PROPERTY(QString UserXCreated READ UserXCreated)
    Q_PROPERTY(QString SessioXDesc READ SessioXDesc)
    Q_PROPERTY(QString InfoClassX READ InfoClassX)
    Q_PROPERTY(QString RepeatTitle READ RepeatTitle)
public:
    // aModel must not be null, since it is connected to at once; aParent is the usual Qt owner of
    // the wrapper.
    explicit TEventCRUDDecor(TViewModelEventCRUDV2* aModel, QObject* aParent = nullptr);

    QString Title() const;
    void SetTitle(const QString& aValue);
    QString EntityIdOwDesc() const;
    QString ClubName() const;
    QString StudioDescriptionCalc() const;
    QString EventTpTitleCalc() const;
    QString EventFrequencyIdDesc() const;
    QString EventStatusIdDesc() const;
    QString EventStopRepeatDesc() const;
    QString EventAdvanceNotifyDesc() const;
    QString UserXCreated() const;
    QString SessioXDesc() const;
    QString InfoClassX() const;
    QString RepeatTitle() const;

private:
    // Not deleted by this class and read by every getter, so it must stay alive as long as the
    // wrapper is used.
    TViewModelEventCRUDV2* FModel;
};
