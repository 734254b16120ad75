#pragma once
// What the stand-in counts as the club's sales, one rule for the sales tab,
// the sales detail lists and the sales map (docs/dashboards.md, "Sales"):
// the lines of issued sales documents dated in the period, of the company
// and the clubs asked for; credit notes count negative, cancelled documents
// not at all. Each line's figures are the stored ones to cents, half to
// even, times the document's sign, and every sum is made in cents.

#include "Sys.DateTime.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

class TServerStore;

namespace SalesReport {

// A stored figure to whole cents, half to even, times the sign.
qint64 Cents(double aValue, int aSign = 1);

struct TFilter {
    TDateTime Begin, End;  // document dates, both included
    qint64 CompanyId = 0;  // <= 0: every company
    QList<qint64> Clubs;   // empty: no club at all
    // The sales map lists cancelled documents too (each line says so); every
    // figure of the rule leaves them out.
    bool WithCancelled = false;
};

// The clubs a caller reports on: the club asked for when it is the
// company's and the login may open it (none otherwise), or for the "every
// club" value (-9999999, or any key <= 0) each club of the company the login
// may open.
QList<qint64> ReportClubs(TServerStore& aStore, qint64 aUserXId, qint64 aCompanyId, qint64 aClubId);

struct TLine {
    qint64 DocumentId = 0, LineId = 0;
    QString DocumentNo;
    TDateTime Date;
    int Sign = 1;
    qint64 ClubId = 0, EntityId = 0, ProductId = 0;
    qint64 DocSettId = 0, DocSctId = 0;  // the document's type and series
    qint64 ProdGrpId = 0, ProdGTId = 0;  // sub-family and family of the product (0: none)
    bool PeriodicProduct = false;        // a plan's line
    qint64 SaleManId = 0, TrainerId = 0, NutrioId = 0;
    qint64 Net = 0, Tax = 0, Discount = 0, Gross = 0;  // cents, signed
    double Quantity = 0;                 // signed
    double UnitPrice = 0, TaxPercent = 0;  // as stored
    QString ProductCode, Description, PromotionalCode;  // the line's own texts
    QString TaxRegistrationNr;           // the document's customer tax number
    int StatusId = 0;                    // the document's status (WithCancelled lists cancelled ones)
};

// Every line of the rule, in document date order, then document and line.
void ForEachLine(TServerStore& aStore, const TFilter& aFilter, const std::function<void(const TLine&)>& aLine);

// The rule's lines summed in the query, per key (the lines a ranking or a
// chart needs no more of): the same cents as ForEachLine's lines added up.
enum class TSumKey { DocumentDay, SaleMan, Trainer, Nutrio, Family, FamilyAndSubFamily, Document };
struct TSum {
    qint64 Key = 0, SubKey = 0;  // DocumentDay: the ms of the day's start; Document: its id; FamilyAndSubFamily: family, sub-family
    qint64 Net = 0, Tax = 0, Discount = 0, Gross = 0;  // cents, signed
    double Quantity = 0;                                // signed
};
void ForEachSum(TServerStore& aStore, const TFilter& aFilter, TSumKey aKey, const std::function<void(const TSum&)>& aSum);

// The payments of the period: every cash movement of the period's sales
// documents and of the receipts dated in it (not cancelled), per mechanism,
// as credit less debit in cents.
struct TPayment {
    qint64 MovementId = 0;
    TDateTime Movement;
    qint64 PayMechId = 0;
    qint64 Amount = 0;  // cents
    // The document paid (a receipt's movements: the receipt) and its customer.
    qint64 DocumentId = 0, EntityId = 0;
    QString DocumentNo;
};
void ForEachPayment(TServerStore& aStore, const TFilter& aFilter, const std::function<void(const TPayment&)>& aPayment);

// The average monthly fee, stay and lifetime value of a period (whole
// months), by the rules docs/dashboards.md writes out.
struct TLifetime {
    int Members = 0;
    int AvgDays = 0;
    double AvgMonths = 0;
    double AvgMonthlyFee = 0, AvgNetMonthlyFee = 0;
    double LifetimeValue = 0, NetLifetimeValue = 0;
};
TLifetime Lifetime(TServerStore& aStore, const TFilter& aFilter);

}  // namespace SalesReport
