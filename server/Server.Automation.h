#pragma once
// The stand-in's automations: it runs them itself, on the sender's timer and
// the store's clock (TServerStore::Now()).
//
// A pass: every automation with actions whose Enabled says it has a time
// trigger runs when its plan (EventPlan) matches the clock's minute, once in
// that minute; one with a data trigger runs at every pass, over what changed
// since its last run. A run finds the members its trigger selects on the
// reference day and performs each action for each of them: an SMS, a push
// notification, a task, an e-mail, to whom the template names (the member,
// or the member's salesman, nutritionist, trainer or the club's manager),
// its keys filled for the member. A member is
// served once per automation and reference day, however many runs there
// are (the CronLog rows say who was), and a new member once since the last
// run. A run by a login denied a club covers its clubs' members only (what
// its actions make for them reaches their staff whatever their club) and
// leaves the last run as it was (the schedule's runs cover every club).

#include "Sys.DateTime.h"

#include <QList>
#include <QString>

class TServerStore;
struct TServerOptions;

namespace AutomationPlan {

// One field of a plan: "*" or "?", a number, a range "a-b", a step "*/n" or
// "a-b/n" or "a/n", and lists of those separated by commas.
bool FieldMatches(const QString& aField, int aValue, int aMin, int aMax);
// The seven blank-separated fields: second, minute, hour, day of the month,
// month, day of the week (0 to 7, Sunday is 0 and 7) and year. The minute
// of aAt matches when every field but the second matches it and the second
// field allows some second. A plan that is empty, has another number of
// fields or a field that does not read matches nothing.
bool MatchesMinute(const QString& aPlan, const TDateTime& aAt);
// The plan reads (seven fields, each well formed).
bool IsValid(const QString& aPlan);

}  // namespace AutomationPlan

struct TAutomationPass {
    int Runs = 0;        // automations run
    int Recipients = 0;  // members served (each once per run)
    int Sms = 0;
    int Pushes = 0;
    int Tasks = 0;
    int Emails = 0;
};

class TAutomationRunner {
public:
    // Every automation due at aStore.Now(); each run in a transaction of its own.
    static TAutomationPass RunPass(TServerStore& aStore, const TServerOptions& aOptions);
    // One automation now, as of the day of aRefDate, inside the caller's
    // transaction; whatever its plan and trigger kind (it needs actions).
    static TAutomationPass RunOne(TServerStore& aStore, const TServerOptions& aOptions, qint64 aCronId, const TDateTime& aRefDate);
    // The active members a trigger (TTriggerXId) selects on aRefDay: born on
    // that day, last effective entry exactly 7, 14, 28 or 56 days before it,
    // whose registration was recorded after aSince (new members: the moment
    // the record was made, whatever day it starts), or with a due quota left
    // open. Any other trigger selects nobody.
    static QList<qint64> Recipients(TServerStore& aStore, int aTrigger, const TDateTime& aRefDay, const TDateTime& aSince,
                                    const TDateTime& aNow);
    // The stand-in's own tables: when each automation last ran ("CronRun")
    // and which action owns its template ("CronActTemplat").
    static void EnsureTables(TServerStore& aStore);
    // A new action of the automation pointing at a stored template; aOwned:
    // the template was made for it (it goes when the action goes). Its key.
    static qint64 AddAction(TServerStore& aStore, qint64 aCronId, int aKind, qint64 aTemplatId, bool aOwned, const TDateTime& aNow);
    // The triggers that select someone.
    static bool SelectsMembers(int aTrigger);
};
