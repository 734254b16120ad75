#pragma once
// The list wrapper of one note (a comment, an entry block or a booking
// block): its text, the line of who wrote it and when, the block's period
// and whether it is completed. Read-only properties ignore writes.

#include "Decor.h"

#include <QDateTime>

class TNotify;

class TNotifyDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id)
    Q_PROPERTY(QDateTime NotifyDate READ NotifyDate WRITE SetNotifyDate)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString DescriptionDetail READ DescriptionDetail)
    Q_PROPERTY(QString DescriptionDetail2 READ DescriptionDetail2)
    Q_PROPERTY(bool Canceled READ Canceled)
public:
    TNotifyDecor(TNotify* aNotify, iObserver* aiObserver);
    ~TNotifyDecor() override;

    TNotify* Notify() const { return FNotify; }
    // The note's id, whole (never its low 32 bits).
    qint64 Id() const;
    QDateTime NotifyDate() const;
    void SetNotifyDate(const QDateTime& aValue);
    // "" when the note has no text.
    QString Description() const;
    void SetDescription(const QString& aValue);
    // The kind of contact, " - " and the writer's first and last name when
    // known, " @ " and when it was written ("dd-mm-yyyy hh:nn").
    QString DescriptionDetail() const;
    // A block's line ("Acesso bloqueado - ENTRADAS (a partir de ...)"); "" for a comment.
    QString DescriptionDetail2() const;
    // Completed: any state other than unread.
    bool Canceled() const;

private:
    iObserver* FiObserver;
    TNotify* FNotify;
};
