#pragma once
// Read-only wrappers of a daily class (one dated class of a schedule) and of
// a booking of one, as the schedule editor's exceptions list and its list of
// annulled bookings show them. Writing changes nothing. Ids stay 64-bit.

#include "Decor.h"

class TDaiCla;
class TDaiClaP;

class TDaiClaDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 DaiClaId READ DaiClaId WRITE SetDaiClaId)
    Q_PROPERTY(QString ClassDate READ ClassDate WRITE SetClassDate)
    Q_PROPERTY(QString ExceptionDescriptionV2 READ ExceptionDescriptionV2 WRITE SetExceptionDescriptionV2)
    Q_PROPERTY(bool Canceled READ Canceled WRITE SetCanceled)
public:
    TDaiClaDecor(TDaiCla* aDaiCla, iObserver* aiObserver);
    ~TDaiClaDecor() override;

    TDaiCla* DaiCla() const { return FDaiCla; }
    qint64 DaiClaId() const;
    void SetDaiClaId(qint64) {}
    // "dd-mm-yyyy" of the class's start.
    QString ClassDate() const;
    void SetClassDate(const QString&) {}
    // "Aula Cancelada", "Substituição: <trainer> (hh:nn - hh:nn)", both, or empty.
    QString ExceptionDescriptionV2() const;
    void SetExceptionDescriptionV2(const QString&) {}
    bool Canceled() const;
    void SetCanceled(bool) {}

private:
    TDaiCla* FDaiCla;
    iObserver* FiObserver;
};

class TDaiClaPDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 DaiClaPId READ DaiClaPId)
    Q_PROPERTY(QString MemberName READ MemberName)
    Q_PROPERTY(QString MemberPhone READ MemberPhone)
public:
    TDaiClaPDecor(TDaiClaP* aDaiClaP, iObserver* aiObserver);
    ~TDaiClaPDecor() override;

    TDaiClaP* DaiClaP() const { return FDaiClaP; }
    qint64 DaiClaPId() const;
    QString MemberName() const;
    // "Contactos: " and the numbers of more than 8 characters joined by " | "; "Contactos:..." when none.
    QString MemberPhone() const;

private:
    TDaiClaP* FDaiClaP;
    iObserver* FiObserver;
};
