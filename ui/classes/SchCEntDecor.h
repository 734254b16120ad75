#pragma once
// The read-only wrapper of one class-group enrolment: the enrolled member
// (name, code, contacts) and the texts of the schedule enrolled in (title,
// season, day and times, the modality's colour). Shared by the member's
// enrolments tab, the schedule editor's list of enrolled members and the
// trainer's day. Ids stay 64-bit.

#include "Decor.h"

#include <QColor>

class TSchCEnt;
class TSchClas;
class TEntity;

class TSchCEntDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 SchClasId READ SchClasId)
    Q_PROPERTY(qint64 MemberId READ MemberId)
    Q_PROPERTY(QString MemberName READ MemberName)
    Q_PROPERTY(QString MemberNameAndCod READ MemberNameAndCod)
    Q_PROPERTY(QString MemberPhone READ MemberPhone)
    Q_PROPERTY(QString ClassXDescription READ ClassXDescription)
    Q_PROPERTY(QString SchCEntTitle READ SchCEntTitle)
    Q_PROPERTY(QString SchCEntTitleWithActive READ SchCEntTitleWithActive)
    Q_PROPERTY(QString SchCEntGroupHeader READ SchCEntGroupHeader)
    Q_PROPERTY(QString SchCEntDetail READ SchCEntDetail)
    Q_PROPERTY(QString SchDescription READ SchDescription)
    Q_PROPERTY(QColor SchCEntClassXDisplayColor READ SchCEntClassXDisplayColor)
public:
    TSchCEntDecor(TSchCEnt* aSchCEnt, iObserver* aiObserver);
    ~TSchCEntDecor() override;

    TSchCEnt* SchCEnt() const { return FSchCEnt; }
    qint64 SchClasId() const;
    qint64 MemberId() const;
    QString MemberName() const;
    // The customer code, a blank and the name (the code left out when there is none).
    QString MemberNameAndCod() const;
    // "Contactos: " and the numbers of more than 8 characters joined by " | "; "Contactos:..." when none.
    QString MemberPhone() const;
    QString ClassXDescription() const;
    // "<modality> - <trainer's first and last name>"; the name alone without modality.
    QString SchCEntTitle() const;
    // The title after "(INATIVO) " when the schedule is not active.
    QString SchCEntTitleWithActive() const;
    QString SchCEntGroupHeader() const;
    // Upper-cased "<group> | <ddd> | hh:nn - hh:nn" ("<ddd> | ..." without a group abbreviation).
    QString SchCEntDetail() const;
    // "<group> | <day>: hh:nn - hh:nn" ("<day>: ..." without a group abbreviation).
    QString SchDescription() const;
    QColor SchCEntClassXDisplayColor() const;

    // The contact line of an entity (shared with the booking wrapper).
    static QString ContactLine(const TEntity* aEntity);
    // The colour of a modality: its own text when set, else that of its initials.
    static QColor ModalityColor(const QString& aDisplayColor, const QString& aDescription);

private:
    const TSchClas* Schedule() const;
    TSchCEnt* FSchCEnt;
    iObserver* FiObserver;
};
