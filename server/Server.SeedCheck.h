#pragma once
// The demo company's self-check: what a fresh demo database must hold for
// every figure in it to be one the program itself would have produced.
// Each invariant names the first record that breaks it (and how many do).
//
//   nothing happened after now: passages, last entries, sign-ins and every
//     other row written, status changes entered, documents issued, messages
//     sent, cash movements, tasks done, answers given, runs made and answered;
//     what is planned (quotas, classes, appointments, bookings' classes,
//     scheduled messages) may lie ahead
//   last entries are passages: each person's stored last entry is their
//     latest valid passage by now, and one with a passage has it stored
//   status column is the history: each member's column is the state its
//     status periods give now (no state without a period)
//   states follow plans and payments: a member subscribed with a plan is
//     pending until its first quota is settled and begun, active from then:
//     no member pending whose first quota lets it in, none pending without a
//     plan to wait for, none active after pending before its first quota was
//     settled or had begun
//   stock is its documents: each product's stock in each warehouse is what
//     the documents that move it add up to (the inventory's own sum)
//   documents add up: each document's lines, each to the cent, sum to its
//     net total, its tax rows to its tax, net and tax to its gross
//   signatures verify: each signed document's signature, chained to the one
//     before it in its numbering, verifies under the demo's key
//   runs match their files: each direct-debit run holds what its state says
//     (lines, items, the request file with one debit per item, the answer)
//   tax numbers are valid: every Portuguese tax number kept, of a person, a
//     prospect, the company, a document's customer or supplier and issuer,
//     passes its check digit (TSysMisc::TaxNumberRefusal), and every company
//     customer has one
//   archive links answer: each ready digital archive's link names the
//     running report server, its file exists and the link alone is
//     answered 401 (the file is served on a session only)
//   quotas span their plans' periods: each quota of a plan runs one period
//     of it (a month, three months, a year, or its days), as the plans tab
//     bills it; only a member plan's first quota may be shorter, for less
//     than the plan's price (pro rata)
//   cancelled members bill nothing after their cancellation: no member
//     whose last period is a cancellation (in effect or scheduled) has a
//     plan running past its first day, or a pending quota whose period
//     reaches it (what the server's cancel ends)
//   agenda categories once, class groups once: no title given twice
//   trainers who teach work here: no active schedule, and no class from
//     today on, is given by an inactive trainer

#include "Sys.DateTime.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class TServerStore;

namespace SeedCheck {

struct TFault {
    QString Invariant;
    QString Record;  // the first offending record, and how many offend
};

struct TContext {
    TDateTime Now;
    // The running report server ("http://127.0.0.1:8212") and the folder
    // of the server's files (the archives live under it).
    QString ReportBaseUrl;
    QString FilesFolder;
    // An HTTP GET of an address: its status (0: no answer). None: links are
    // not fetched.
    std::function<int(const QString& aUrl)> Fetch;
};

std::optional<TFault> NothingAfterNow(TServerStore& aStore, const TDateTime& aNow);
std::optional<TFault> LastEntriesArePassages(TServerStore& aStore, const TDateTime& aNow);
std::optional<TFault> StatusColumnIsHistory(TServerStore& aStore, const TDateTime& aNow);
std::optional<TFault> StatesFollowPayments(TServerStore& aStore, const TDateTime& aNow);
std::optional<TFault> StockIsDocuments(TServerStore& aStore);
std::optional<TFault> DocumentsAddUp(TServerStore& aStore);
std::optional<TFault> SignaturesVerify(TServerStore& aStore);
std::optional<TFault> RunsMatchTheirFiles(TServerStore& aStore);
std::optional<TFault> TaxNumbersAreValid(TServerStore& aStore);
std::optional<TFault> ArchiveLinksAnswer(TServerStore& aStore, const TContext& aContext);
// What the demo bills and teaches (Server.SeedCheck.Demo.cpp).
std::optional<TFault> QuotasSpanTheirPeriods(TServerStore& aStore);
std::optional<TFault> CancelledMembersBillNothing(TServerStore& aStore);
// No pending quota begins on a day of its member's suspension.
std::optional<TFault> SuspendedMembersBillNothing(TServerStore& aStore);
// No payment link waits for payment when none of its quotas is owed.
std::optional<TFault> PayLinksEndWithTheirQuotas(TServerStore& aStore);
// Every quota billed by a plan belongs to its member's record of the plan.
std::optional<TFault> PlanQuotasHaveTheirRecord(TServerStore& aStore);
std::optional<TFault> AgendaCategoriesOnce(TServerStore& aStore);
std::optional<TFault> ClassGroupsOnce(TServerStore& aStore);
// A member holds one live booking of a class day, and no class day holds
// more than its places (its class group's members included).
std::optional<TFault> ClassesWithinTheirPlaces(TServerStore& aStore);
std::optional<TFault> TrainersWhoTeachWork(TServerStore& aStore, const TDateTime& aNow);

// Every invariant in the order above; empty when the database keeps them all.
QList<TFault> Run(TServerStore& aStore, const TContext& aContext);

// A GET of a loopback http address with a plain socket, waiting up to
// aWaitMs: the status line's code, 0 without an answer.
int LoopbackGet(const QString& aUrl, int aWaitMs = 10000);

}  // namespace SeedCheck
