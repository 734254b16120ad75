/*
 * Turns a daily class and a booking of one into the display texts of the schedule editor's lists.
 * Values are computed from the record at each read, so nothing here can go stale. Both wrappers
 * read their record without a null test and so need one that outlives them.
 */
#include "DaiClaDecor.h"

#include "DB.Schema.h"
#include "SchCEntDecor.h"

TDaiClaDecor::TDaiClaDecor(TDaiCla* aDaiCla, iObserver* aiObserver) : FDaiCla(aDaiCla), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TDaiClaDecor::~TDaiClaDecor() { RemoveObserver(FiObserver); }

qint64 TDaiClaDecor::DaiClaId() const { return FDaiCla->Id(); }

QString TDaiClaDecor::ClassDate() const { return FDaiCla->ClassStart().Date().toString(QStringLiteral("dd-MM-yyyy")); }

QString TDaiClaDecor::ExceptionDescriptionV2() const {
    // Only a flag of exactly 1 counts here.
    const bool substituted = FDaiCla->Substitution() == 1;
    // Canceled() below accepts any value but 0, so a flag of 2 reads as cancelled there yet adds
    // no text here.
    const bool cancelled = FDaiCla->Canceled() == 1;
    const QString trainer = FDaiCla->TrainerId() ? FDaiCla->TrainerId()->Name() : QString();
    const QString start = FDaiCla->ClassStart().Time().toString(QStringLiteral("HH:mm"));
    const QString end = FDaiCla->ClassEnd().Time().toString(QStringLiteral("HH:mm"));
    // The combined case must come first, or either single test would catch it. The three-argument
    // arg() fills all places in one pass, so a percent sign in a trainer's name is left alone.
    if (substituted && cancelled) return QStringLiteral("Aula Cancelada e Substituição: %1 (%2 - %3)").arg(trainer, start, end);
    if (substituted) return QStringLiteral("Substituição: %1 (%2 - %3)").arg(trainer, start, end);
    if (cancelled) return QStringLiteral("Aula Cancelada");
    return QString();
}

bool TDaiClaDecor::Canceled() const { return FDaiCla->Canceled() != 0; }

TDaiClaPDecor::TDaiClaPDecor(TDaiClaP* aDaiClaP, iObserver* aiObserver) : FDaiClaP(aDaiClaP), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TDaiClaPDecor::~TDaiClaPDecor() { RemoveObserver(FiObserver); }

qint64 TDaiClaPDecor::DaiClaPId() const { return FDaiClaP->Id(); }

// A booking without a linked entity shows an empty name.
QString TDaiClaPDecor::MemberName() const {
    const TEntity* e = FDaiClaP->EntityId();
    return e ? e->Name() : QString();
}

QString TDaiClaPDecor::MemberPhone() const { return TSchCEntDecor::ContactLine(FDaiClaP->EntityId()); }
