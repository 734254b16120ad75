/*
 * Finds the places in the shell that lead to a screen TScreenFactory does not know. Each of the
 * Places functions walks one source (menu, settings menu, openers, records, callbacks), obtains
 * the requests it would make without opening anything, and keeps those whose screen is not built,
 * with a readable path to them. Install() registers these functions with TUnbuilt, and Report()
 * turns what TUnbuilt collects into text lines with a closing count. Requests are made from sample
 * contexts, records and arguments, so a branch that no sample reaches goes unnoticed.
 */
#include "Shell.Unbuilt.h"

#include "DB.Schema.Classes.h"
#include "Frame.ExtraMenu.h"
#include "Screen.Callbacks.h"
#include "Screen.Factory.h"
#include "Shell.Callbacks.h"
#include "Shell.Menu.h"
#include "Shell.Openers.h"

#include "DB.Client.Engine.h"

#include <QMap>

namespace {

// The places of the requests that name a screen the factory cannot build.
void addUnbuilt(QList<TUnbuiltPlace>& aPlaces, const TScreenRequest& aRequest, const QString& aFrom) {
    // The single filter for whole requests: callers pass everything they find and need not test it
    // themselves.
    if (!TShellUnbuilt::Built(aRequest.Screen)) aPlaces << TUnbuiltPlace{aRequest.Screen, aFrom};
}

// The menu's context with and without the new calendar: entries that open
// something else with it are seen both ways.
QList<TMenuContext> menuContexts() {
    // A made-up context: club id 1 and the present moment are enough to have the requests built.
    TMenuContext off;
    off.SettingsClubId = 1;
    off.Now = TDateTime::Now();
    // Copied after the other fields are set, so the two contexts share club and time and differ in
    // the calendar flag alone.
    TMenuContext on = off;
    on.NewCalendarEnabled = true;
    // The order counts: MenuPlaces() takes first() as the context without the new calendar, and
    // the callback sink takes last() as the one with it.
    return {off, on};
}

void addMenuEntry(QList<TUnbuiltPlace>& aPlaces, const TMenuEntry& aEntry, const QString& aFrom) {
    // Entries that open nothing themselves, such as mere headings, have no request function, and
    // calling an empty one would throw.
    if (!aEntry.Request) return;
    for (const TMenuContext& c : menuContexts()) {
        // A non-empty answer means that the entry cannot be opened in this context, so its screen
        // is not missed there. The other context is still tried.
        if (aEntry.Unavailable && !aEntry.Unavailable(c).isEmpty()) continue;
        addUnbuilt(aPlaces, aEntry.Request(c), aFrom);
    }
}

// What a callback opens, collected instead of opened.
struct TCollectedOpenings {
    // Grows with each opening and is never emptied here; whoever uses it clears it between two
    // callbacks.
    QList<TScreenRequest> Requests;
    // The sink holds a pointer to this object, so the object must stay in place and outlive the
    // sink and the callbacks built from it.
    TCallbackSink Sink() {
        TCallbackSink sink;
        sink.Open = [this](const TOpenerResult& aResult) {
            // A result without a request names no screen to check and is passed over.
            if (aResult.Request) Requests << *aResult.Request;
        };
        // Callbacks are tried with the new calendar on only, unlike menu entries, which are tried
        // both ways.
        sink.Context = [] { return menuContexts().last(); };
        return sink;
    }
};

// Every callback of the dashboard centre, called with sample arguments. A
// test holds the list against the struct's size, so a callback added without
// being tried here fails it.
using TCallbackTry = std::function<void(const TDashboardCenterCallbacks&)>;

// Pairs a name with a function that makes the call. The name is typed by hand next to the member
// and ends up in the report, so the two have to be kept equal.
QList<QPair<QString, TCallbackTry>> dashboardCenterTries() {
    using C = TDashboardCenterCallbacks;
    QList<QPair<QString, TCallbackTry>> tries;
    // The helper refers to the local list, but the stored function captures just the member
    // pointer, by value, because it runs after this function has returned.
    auto params = [&tries](const char* aName, C::TParams C::*aMember) {
        tries << qMakePair(QLatin1String(aName), TCallbackTry([aMember](const C& c) { (c.*aMember)(TFrameFilterParams()); }));
    };
    // For callbacks that take an object ahead of the filter; they are tried with null, so they
    // have to cope with having no object.
    auto objectParams = [&tries](const char* aName, C::TObjectParams C::*aMember) {
        tries << qMakePair(QLatin1String(aName), TCallbackTry([aMember](const C& c) { (c.*aMember)(nullptr, TFrameFilterParams()); }));
    };
    // Calls the callback once for each view from 0 to 4, since the view may decide which screen
    // opens. A sixth view would need the limit raised.
    auto paramsView = [&tries](const char* aName, C::TParamsView C::*aMember) {
        tries << qMakePair(QLatin1String(aName), TCallbackTry([aMember](const C& c) {
                               for (int view = 0; view < 5; ++view) (c.*aMember)(TFrameFilterParams(), view);
                           }));
    };
    params("FrameShortcutTopTypePaymentDetail", &C::FrameShortcutTopTypePaymentDetail);
    params("FrameShortcutSalesReportSubDetail", &C::FrameShortcutSalesReportSubDetail);
    params("FrameShortcutSalesReportDetail", &C::FrameShortcutSalesReportDetail);
    params("FrameShortcutMemberStatusDashboard", &C::FrameShortcutMemberStatusDashboard);
    // Needs a member to open. The sample lives only as long as the call, so the callback must not
    // keep the pointer.
    tries << qMakePair(QStringLiteral("FrameShortcutMember"), TCallbackTry([](const C& c) {
                           TMember member;
                           member.SetId(1);
                           c.FrameShortcutMember(&member);
                       }));
    params("ShowFrameAccReqAccessesDashboardDetail", &C::ShowFrameAccReqAccessesDashboardDetail);
    params("ShowFrameAccReqAccessesAbsence", &C::ShowFrameAccReqAccessesAbsence);
    params("ShowFrameAccReqAccessesTopEnteriesDetails", &C::ShowFrameAccReqAccessesTopEnteriesDetails);
    params("ShowFrameGroupClassesScheduleSummaryDashboard", &C::ShowFrameGroupClassesScheduleSummaryDashboard);
    params("ShowFrameGroupClassesDailyClassesPresencesDashBoard", &C::ShowFrameGroupClassesDailyClassesPresencesDashBoard);
    params("ShowFrameGrouClassesaDailyClassesDashBoard", &C::ShowFrameGrouClassesaDailyClassesDashBoard);
    paramsView("ShowFramePTSessionsDetails", &C::ShowFramePTSessionsDetails);
    // Tries the indexes 0 to 15; a dashboard numbered higher would not be seen until the limit is
    // raised.
    tries << qMakePair(QStringLiteral("OpenOtherDashboard"), TCallbackTry([](const C& c) {
                           for (int i = 0; i < 16; ++i) c.OpenOtherDashboard(i);
                       }));
    params("ShowFrameTaskXSearch", &C::ShowFrameTaskXSearch);
    objectParams("ShowFrameEvaluationPlanWktPMbrSearch", &C::ShowFrameEvaluationPlanWktPMbrSearch);
    objectParams("ShowFrameEvaluationPlanFasstSearch", &C::ShowFrameEvaluationPlanFasstSearch);
    objectParams("ShowFrameEvaluationPlanNutAsstSearch", &C::ShowFrameEvaluationPlanNutAsstSearch);
    objectParams("ShowFrameEvaluationPlanNutPMbrSearch", &C::ShowFrameEvaluationPlanNutPMbrSearch);
    params("ShowFrameEvaluationPlanResume", &C::ShowFrameEvaluationPlanResume);
    // Goes through the enum by number up to EnumCount, which relies on its values running from 0
    // without gaps.
    tries << qMakePair(QStringLiteral("ShowFrameEvaluationPlanHeaderResume"), TCallbackTry([](const C& c) {
                           for (int k = 0; k < EnumCount<TFramesResumeHeaderEvaluationPlan>(); ++k)
                               c.ShowFrameEvaluationPlanHeaderResume(TFrameFilterParams(), TFramesResumeHeaderEvaluationPlan(k));
                       }));
    params("ShowFrameTrainerMemberWallet", &C::ShowFrameTrainerMemberWallet);
    params("ShowFrameNutrioMemberWallet", &C::ShowFrameNutrioMemberWallet);
    params("ShowFrameProspectsDetails", &C::ShowFrameProspectsDetails);
    params("ShowFrameNotifyDashboard", &C::ShowFrameNotifyDashboard);
    params("ShowFrameDashboardCenterClientsMemberStatusDetails", &C::ShowFrameDashboardCenterClientsMemberStatusDetails);
    params("ShowFrameDashboardCenterClientsQuotasDetails", &C::ShowFrameDashboardCenterClientsQuotasDetails);
    params("DashboardCenterSalesOpenResume", &C::DashboardCenterSalesOpenResume);
    params("DashboardCenterSalesOpenDetail", &C::DashboardCenterSalesOpenDetail);
    params("DashboardCenterSalesOpenPayMech", &C::DashboardCenterSalesOpenPayMech);
    params("ShowProspectsStaffCVRResume", &C::ShowProspectsStaffCVRResume);
    params("ShowProspectsStatusRCVRResume", &C::ShowProspectsStatusRCVRResume);
    params("ShowFrameAccReqAccessesWeeklyAverage", &C::ShowFrameAccReqAccessesWeeklyAverage);
    params("ShowNPSDetail", &C::ShowNPSDetail);
    params("ShowNPSResume", &C::ShowNPSResume);
    paramsView("ShowFramePTSessionsNewAdhesionsOrDropouts", &C::ShowFramePTSessionsNewAdhesionsOrDropouts);
    return tries;
}

// A fresh record of every class of the model, and the variants by which
// an opener chooses another editor.
std::vector<std::unique_ptr<TDBObject>> sampleRecords() {
    std::vector<std::unique_ptr<TDBObject>> records;
    // Classes without a Create function are left out, as no record of them can be made.
    for (auto classes : {SchemaEntityClasses(), SchemaViewClasses()})
        for (const TClassMeta* meta : classes)
            if (meta && meta->Create) records.push_back(meta->Create());
    // A fresh record carries only its initial values, so an opener that decides by a field would
    // show just one of its editors. Setting the field reaches the other; a new decision of that
    // kind in an opener needs its own variant here.
    auto discount = std::make_unique<TDiscoun>();
    discount->SetSingleDiscount(1);
    records.push_back(std::move(discount));
    auto pack = std::make_unique<TPack>();
    pack->SetOnlineSelling(1);
    records.push_back(std::move(pack));
    return records;
}

}  // namespace

namespace TShellUnbuilt {

// Only looks the name up and creates nothing. The answer depends on what the factory holds at that
// moment, so screens must be registered before any of the lists below is drawn up.
bool Built(const QString& aScreen) { return TScreenFactory::Find(aScreen) != nullptr; }

QList<TUnbuiltPlace> MenuPlaces() {
    QList<TUnbuiltPlace> places;
    for (const TMenuEntry& e : TShellMenu::Entries()) {
        // An entry B under A is listed as "Menu > A > B", and A itself as "Menu > A". Only the
        // direct parent is named, and it is left out if it cannot be found.
        QString from = QStringLiteral("Menu > ");
        if (!e.IsParent())
            if (const TMenuEntry* parent = TShellMenu::Find(e.Parent)) from += parent->Caption.trimmed() + QStringLiteral(" > ");
        addMenuEntry(places, e, from + e.Caption.trimmed());
    }
    for (const TMenuEntry& e : TShellMenu::Shortcuts()) addMenuEntry(places, e, QStringLiteral("Atalhos > ") + e.Caption.trimmed());
    // The top bar's buttons, as the main window opens them.
    const TMenuContext c = menuContexts().first();
    // These two buttons are checked with the context that has the new calendar off.
    addUnbuilt(places, TShellOpeners::Calendar(TShellOpeners::CurrentWeekAgenda(c, 0, QString(), 0), false),
               QStringLiteral("Barra superior > Agenda"));
    addUnbuilt(places, TShellOpeners::Calendar(TShellOpeners::StaffTasks(c, 0, QString(), 0), false),
               QStringLiteral("Barra superior > Tarefas"));
    return places;
}

QList<TUnbuiltPlace> SettingsMenuPlaces() {
    QList<TUnbuiltPlace> places;
    for (const TExtraMenuItem& item : TFrameExtraMenu::Items()) {
        const QString from = QStringLiteral("Configurações > ") + item.Tab + QStringLiteral(" > ") + item.Caption.trimmed();
        // There is no default case, so a compiler that warns about unhandled enum values points
        // here when a kind is added.
        switch (item.Kind) {
        // Request is called without a test, so each item of kind Open must carry one.
        case TExtraMenuItem::TKind::Open: addUnbuilt(places, item.Request(), from); break;
        case TExtraMenuItem::TKind::Layer:
        case TExtraMenuItem::TKind::SettingLayer:
            // Layers are given by screen name alone, without a request, so the name is looked up
            // directly. Sections and tabs only group other items and open nothing.
            if (!Built(item.Screen)) places << TUnbuiltPlace{item.Screen, from};
            break;
        case TExtraMenuItem::TKind::Section:
        case TExtraMenuItem::TKind::Tab: break;
        }
    }
    // The general options come from a factory of their own, not from TScreenFactory. While none is
    // set, the whole page counts as one unbuilt place.
    if (!TFrameExtraMenu::SettingFramesFactory())
        places << TUnbuiltPlace{QStringLiteral("TFrameSetting"), QStringLiteral("Configurações > Opções Gerais")};
    return places;
}

QList<TUnbuiltPlace> OpenerPlaces() {
    QList<TUnbuiltPlace> places;
    // Covers just what the catalogue lists: an opener without a sample there is not checked by
    // this function.
    for (const TOpenerSample& o : TShellOpeners::Catalogue())
        for (const TScreenRequest& r : o.Requests) addUnbuilt(places, r, QStringLiteral("Abertura ") + o.Name);
    return places;
}

QList<TUnbuiltPlace> RecordPlaces() {
    const QStringList shortcutScreens = TShellOpeners::FrameShortcutScreens();
    // By screen and record class, every way that leads there.
    QMap<QPair<QString, QString>, QStringList> ways;
    // Gathers instead of listing at once, because many records and shortcuts can lead to the same
    // missing screen; each pair of screen and class becomes one place with all its ways.
    const auto note = [&ways](const std::optional<TScreenRequest>& aRequest, const QString& aClass, const QString& aWay) {
        if (!aRequest || Built(aRequest->Screen)) return;
        QStringList& w = ways[qMakePair(aRequest->Screen, aClass)];
        // Two sample records of one class can reach a screen by the same way, which is then named
        // once.
        if (!w.contains(aWay)) w << aWay;
    };
    for (const std::unique_ptr<TDBObject>& record : sampleRecords()) {
        const QString cls = TShellOpeners::ClassNameOf(record.get());
        note(TShellOpeners::RecordRequest(record.get(), true), cls, QStringLiteral("abrir registo"));
        // Every sample record is run through the shortcut of every screen, so the work grows with
        // the product of the two lists.
        for (const QString& screen : shortcutScreens)
            note(TShellOpeners::FrameShortcutOf(screen)(record.get()), cls, QStringLiteral("atalho de ") + screen);
    }
    QList<TUnbuiltPlace> places;
    // The map is sorted by screen and then by class, so the order stays the same from run to run.
    // A line reads like "Registo TPack (abrir registo, atalho de X)".
    for (auto it = ways.cbegin(); it != ways.cend(); ++it)
        places << TUnbuiltPlace{it.key().first, QStringLiteral("Registo ") + it.key().second + QStringLiteral(" (") +
                                                    it.value().join(QStringLiteral(", ")) + QLatin1Char(')')};
    return places;
}

QList<TUnbuiltPlace> CallbackPlaces() {
    QList<TUnbuiltPlace> places;
    TCollectedOpenings collected;
    // Built once for all tries; its callbacks write into collected, which therefore has to be
    // declared first and outlive them.
    const TDashboardCenterCallbacks dashboard = TShellCallbacks::DashboardCenter(collected.Sink());
    for (const auto& [name, call] : dashboardCenterTries()) {
        // Cleared before each try, so that an opening is credited to the callback that made it.
        collected.Requests.clear();
        call(dashboard);
        // Read straight after the call, so only what a callback opens before returning is counted.
        // One try can leave several requests, for instance one per view.
        for (const TScreenRequest& r : std::as_const(collected.Requests))
            addUnbuilt(places, r, QStringLiteral("Callback do dashboard: ") + name);
    }
    collected.Requests.clear();
    // The factory function returns the callback, which is called on the spot with an empty filter.
    TShellCallbacks::DocumenSearch(collected.Sink())(TFrameFilterParams());
    for (const TScreenRequest& r : std::as_const(collected.Requests))
        addUnbuilt(places, r, QStringLiteral("Callback da venda: DocumenSearchShortcut"));
    collected.Requests.clear();
    // Called the same way, with 1 as a sample argument.
    TShellCallbacks::Credits(collected.Sink())(1);
    for (const TScreenRequest& r : std::as_const(collected.Requests))
        addUnbuilt(places, r, QStringLiteral("Callback dos ecrãs: CreditsShortcut"));
    return places;
}

QStringList DashboardCallbacksTried() {
    QStringList names;
    // Takes the names from the list that CallbackPlaces() runs, so the two cannot drift apart; no
    // callback is called here.
    for (const auto& t : dashboardCenterTries()) names << t.first;
    return names;
}

void Install() {
    // Only the address of the function is handed over; no place is worked out at this point.
    TUnbuilt::AddReporter(QStringLiteral("shell.menu"), &MenuPlaces);
    TUnbuilt::AddReporter(QStringLiteral("shell.settings"), &SettingsMenuPlaces);
    TUnbuilt::AddReporter(QStringLiteral("shell.openers"), &OpenerPlaces);
    TUnbuilt::AddReporter(QStringLiteral("shell.records"), &RecordPlaces);
    TUnbuilt::AddReporter(QStringLiteral("shell.callbacks"), &CallbackPlaces);
}

// Needs Install() to have run, or the shell's own places are absent from the result.
QStringList Report() {
    const QList<TUnbuiltPlace> places = TUnbuilt::Collect();
    QStringList lines = TUnbuilt::Lines(places);
    QStringList screens;
    // Several places can lead to one screen, so names are counted once: three places leading to
    // two screens give "3 places still unbuilt (2 screens or parts)".
    for (const TUnbuiltPlace& p : places)
        if (!screens.contains(p.Name)) screens << p.Name;
    // Added even when nothing is missing, so the report always ends with a count, if need be of
    // zero.
    lines << QStringLiteral("%1 places still unbuilt (%2 screens or parts)").arg(places.size()).arg(screens.size());
    return lines;
}

}  // namespace TShellUnbuilt
