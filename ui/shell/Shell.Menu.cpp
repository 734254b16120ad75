/*
 * Builds two constant tables, the side menu and the shortcut popup, and answers questions about
 * them by name. An entry carries a closure, not a finished request: the closure runs when the
 * entry is chosen and calls one of the TShellOpeners with the context of that moment, so dates and
 * clubs are current although the tables are built once. Sub-entries point to their parent by name,
 * and the order in which entries are appended is the order of the menu. SettingsContext supplies a
 * context that can be handed to those closures.
 */
#include "Shell.Menu.h"

#include "Shell.Openers.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// The day is replaced by 1 after the months are taken off, so the clamping in addMonths does no
// harm: 31 March 2024 with one month back becomes 29 February and then 1 February.
TDateTime startOfMonth(const TDateTime& aNow, int aMonthsBack = 0) {
    const QDate d = aNow.Date().addMonths(-aMonthsBack);
    return TDateTime::FromDate(d.year(), d.month(), 1);
}

// The last millisecond of the month, so that a period ending here still holds the whole last day:
// for any moment in February 2024 it is 29 February, 23:59:59.999.
TDateTime endOfMonth(const TDateTime& aNow) {
    const QDate d = aNow.Date();
    return TDateTime::EncodeDateTime(d.year(), d.month(), d.daysInMonth(), 23, 59, 59, 999);
}

// Midnight plus one day less a millisecond, which is 23:59:59.999 of the same day.
TDateTime endOfDay(const TDateTime& aNow) { return aNow.DatePart().AddMs(TDateTime::MsPerDay - 1); }

// Parent stays empty, and that is what IsParent tests. Request stays empty too, unless the caller
// sets it because the parent opens a screen itself.
TMenuEntry parent(const QString& aName, const QString& aCaption, const QString& aIcon, int aPermission = 0) {
    TMenuEntry e;
    e.Name = aName;
    e.Caption = aCaption;
    e.Icon = aIcon;
    e.Permission = aPermission;
    return e;
}

// The shortcuts pass an empty aParent, so IsParent holds for them as well; HasSubEntries is what
// tells a folding parent from an entry without children.
TMenuEntry entry(const QString& aName, const QString& aParent, const QString& aCaption, int aPermission,
                 std::function<TScreenRequest(const TMenuContext&)> aRequest,
                 TMenuDrawer aDrawer = TMenuDrawer::AfterCheck) {
    TMenuEntry e;
    e.Name = aName;
    e.Parent = aParent;
    e.Caption = aCaption;
    e.Permission = aPermission;
    e.Drawer = aDrawer;
    e.Request = std::move(aRequest);
    return e;
}

// The permission is used twice, for the menu entry and inside the request it makes. Both numbers
// are captured by value because the closure outlives this call.
TMenuEntry dashboard(const QString& aName, const QString& aCaption, int aTabIndex, int aPermission) {
    return entry(aName, QStringLiteral("lbiParentDashboard"), aCaption, aPermission,
                 [aPermission, aTabIndex](const TMenuContext&) { return TShellOpeners::DashboardCenter(aPermission, aTabIndex); });
}

// The history lists open from the menu without the creation-date column.
TFrameFilterParams historyFilter() {
    TFrameFilterParams p;
    p.ShowCreateDate = false;
    return p;
}

// With no customer, the sale starts without one; the flag chooses between the sale and its cash
// flow.
TScreenRequest salesCRUD(bool aOpenOnCashFlow) { return TShellOpeners::SalesCRUD(nullptr, aOpenOnCashFlow); }

// Sub-entries must follow their parent here to appear under it. A new parent with sub-entries also
// needs its name in ParentsWithSubEntries, which is a list of its own. The permission given to an
// entry is the one its opener puts into the request, so the two change together.
std::vector<TMenuEntry> makeEntries() {
    const QString entity = QStringLiteral("lbiParentEntity");
    const QString sales = QStringLiteral("lbiParentSales");
    const QString workout = QStringLiteral("lbiParentWorkout");
    const QString nutrition = QStringLiteral("lbiParentNutrition");
    const QString messages = QStringLiteral("lbiParentMessageCenter");
    const QString supplies = QStringLiteral("lbiParentSupplie");
    std::vector<TMenuEntry> e;

    e.push_back(parent(entity, QStringLiteral("Entidades"), QStringLiteral("users")));
    e.push_back(entry(QStringLiteral("lbiMember"), entity, QStringLiteral("  Clientes"), 50,
                      [](const TMenuContext&) { return TShellOpeners::MemberSearch(); }));
    e.push_back(entry(QStringLiteral("lbiEnterpr"), entity, QStringLiteral("  Empresas / Outros"), 100,
                      [](const TMenuContext&) { return TShellOpeners::EnterprSearch(); }));
    e.push_back(entry(QStringLiteral("lbiProspec"), entity, QStringLiteral("  Leads / Prospects"), 150,
                      [](const TMenuContext&) { return TShellOpeners::ProspecSearch(); }));

    e.push_back(parent(sales, QStringLiteral("Vendas / POS"), QStringLiteral("cash")));
    e.push_back(entry(QStringLiteral("lbiSalesShort"), sales, QStringLiteral("  Nova Venda"), 500,
                      [](const TMenuContext&) { return salesCRUD(false); }));
    e.push_back(entry(QStringLiteral("lbiSalesAccMov"), sales, QStringLiteral("  Fluxo de Caixa"), 500,
                      [](const TMenuContext&) { return salesCRUD(true); }));
    e.push_back(entry(QStringLiteral("lbiDocumenShort"), sales, QStringLiteral("  Lista de Documentos"), 510, [](const TMenuContext& c) {
        TFrameFilterParams p;
        // Today from midnight to its last millisecond, worked out when the entry is chosen and not
        // when the table is built.
        p.StartDate = c.Now.DatePart();
        p.EndDate = endOfDay(c.Now);
        return TShellOpeners::DocumenSearch(p, false);
    }));
    // No permission of its own: the sales screens' one.
    e.push_back(entry(QStringLiteral("lbiMBPay"), sales, QStringLiteral("  Pagamentos Online"), 500,
                      [](const TMenuContext&) { return TShellOpeners::MBPaySearch(); }));
    e.push_back(entry(QStringLiteral("lbiSalesMap"), sales, QStringLiteral("  Mapa de Vendas / Resumo do IVA"), 511,
                      [](const TMenuContext& c) {
                          TFrameFilterParams p;
                          // The whole current month, up to its last day even when that lies ahead.
                          p.StartDate = startOfMonth(c.Now);
                          p.EndDate = endOfMonth(c.Now);
                          return TShellOpeners::SalesMap(p);
                      }));
    e.push_back(entry(QStringLiteral("lbiSaft"), sales, QStringLiteral("  Ficheiro SAF-T PT"), 512,
                      [](const TMenuContext&) { return TShellOpeners::SaftSearch(); }));

    {
        // A parent that has no sub-entries and opens a screen itself: its Request is set by hand,
        // because parent() leaves it empty.
        TMenuEntry sepa = parent(QStringLiteral("lbiParentSEPA"), QStringLiteral("Débitos Diretos"), QStringLiteral("bank"), 550);
        sepa.Request = [](const TMenuContext& c) { return TShellOpeners::DebitSearch(TShellOpeners::DebitPeriod(c)); };
        e.push_back(sepa);
    }

    e.push_back(parent(workout, QStringLiteral("Área do Professor"), QStringLiteral("dumbbell")));
    e.push_back(entry(QStringLiteral("lbiTrainerMemberWallet"), workout, QStringLiteral("  Carteira de Clientes"), 700,
                      [](const TMenuContext& c) { return TShellOpeners::TrainerMemberWallet(c); }));
    e.push_back(entry(QStringLiteral("lbiTrainerDailyClasses"), workout, QStringLiteral("  Validação de Reservas (aulas)"), 713,
                      [](const TMenuContext&) { return TShellOpeners::TrainerDailyClassesSearch(); }));
    e.push_back(entry(QStringLiteral("lbiFAsst"), workout, QStringLiteral("  Avaliações Físicas (histórico)"), 706,
                      [](const TMenuContext&) { return TShellOpeners::FAsstSearch(nullptr, historyFilter(), false); }));
    e.push_back(entry(QStringLiteral("lbiWktPMbr"), workout, QStringLiteral("  Planos de Treino (histórico)"), 703,
                      [](const TMenuContext&) { return TShellOpeners::WktPMbrSearch(nullptr, historyFilter(), false); }));
    {
        // The request is dereferenced here, and PTSessionsDetails yields none without the new
        // calendar. Unavailable must therefore be asked first, and Request run when its text is
        // empty.
        TMenuEntry pt = entry(QStringLiteral("lbiPTSessions"), workout, QStringLiteral("  Sessões PT"), 2010, [](const TMenuContext& c) {
            return *TShellOpeners::PTSessionsDetails(TShellOpeners::PTSessionsOfMonth(c), 1, false, c).Request;
        });
        // The sessions list lives in the new calendar; without it there is nothing to open yet.
        pt.Unavailable = [](const TMenuContext& c) {
            // The empty string means the entry may open; the text takes the place of opening.
            return c.NewCalendarEnabled ? QString() : QStringLiteral("Brevemente disponível!");
        };
        e.push_back(pt);
    }
    e.push_back(entry(QStringLiteral("lbiWorkout"), workout, QStringLiteral("  Biblioteca de Exercícios"), 709,
                      [](const TMenuContext&) { return TShellOpeners::WktSearch(); }));
    e.push_back(entry(QStringLiteral("lbiWktPStd"), workout, QStringLiteral("  Planos de Treino Base"), 711,
                      [](const TMenuContext&) { return TShellOpeners::WktPStdSearch(); }));

    e.push_back(parent(nutrition, QStringLiteral("Nutrição"), QStringLiteral("leaf"), 750));
    e.push_back(entry(QStringLiteral("lbiNutrioMemberWallet"), nutrition, QStringLiteral("  Carteira de Clientes"), 750,
                      [](const TMenuContext& c) { return TShellOpeners::NutrioMemberWallet(c); }));
    e.push_back(entry(QStringLiteral("lbiNutAsstSearch"), nutrition, QStringLiteral("  Avaliações Nutricionais (histórico)"), 750,
                      [](const TMenuContext&) { return TShellOpeners::NutAsstSearch(nullptr, historyFilter(), false); }));
    e.push_back(entry(QStringLiteral("lbiNutPMbrSearch"), nutrition, QStringLiteral("  Planos Alimentares (histórico)"), 750,
                      [](const TMenuContext&) { return TShellOpeners::NutPMbrSearch(nullptr, historyFilter(), false); }));
    e.push_back(entry(QStringLiteral("lbiNutritionModelSearch"), nutrition, QStringLiteral("  Modelos"), 750,
                      [](const TMenuContext&) { return TShellOpeners::NutritionModelSearch(); }));
    e.push_back(entry(QStringLiteral("lbiNutFeedSearch"), nutrition, QStringLiteral("  Dicas e Receitas (público)"), 750,
                      [](const TMenuContext&) { return TShellOpeners::NutFeedSearch(); }));

    e.push_back(parent(messages, QStringLiteral("Comunicação"), QStringLiteral("mail"), 800));
    // It has no permission of its own, but its parent asks 800 to unfold.
    e.push_back(entry(QStringLiteral("lbiMessageCenter"), messages, QStringLiteral("  Lista de Contactos"), 0,
                      [](const TMenuContext&) { return TShellOpeners::MessageCenter(); }));
    e.push_back(entry(
        QStringLiteral("lbiMailingTemplat"), messages, QStringLiteral("  Modelos"), 815,
        [](const TMenuContext&) { return TShellOpeners::MailingTemplat(); }, TMenuDrawer::BeforeCheck));
    e.push_back(entry(QStringLiteral("lbiMailingHistoric"), messages, QStringLiteral("  Histórico"), 800,
                      [](const TMenuContext& c) { return TShellOpeners::MailingHistory(c); }));
    e.push_back(entry(QStringLiteral("lbiMailingCredits"), messages, QStringLiteral("  Créditos"), 800,
                      [](const TMenuContext&) { return TShellOpeners::MailingCredits(1); }));

    e.push_back(parent(supplies, QStringLiteral("Compras / Stocks"), QStringLiteral("box"), 850));
    e.push_back(entry(QStringLiteral("lbiSupplieDocs"), supplies, QStringLiteral("  Documentos"), 850,
                      [](const TMenuContext&) { return TShellOpeners::SupplieDocSearch(); }));
    e.push_back(entry(QStringLiteral("lbiSupplie"), supplies, QStringLiteral("  Fornecedores"), 860,
                      [](const TMenuContext&) { return TShellOpeners::SupplieSearch(); }));
    e.push_back(entry(QStringLiteral("lbiStockOuts"), supplies, QStringLiteral("  Ruturas de Stock"), 850,
                      [](const TMenuContext&) { return TShellOpeners::StockOutSearch(); }));
    e.push_back(entry(QStringLiteral("lbiInventory"), supplies, QStringLiteral("  Inventário"), 850,
                      [](const TMenuContext&) { return TShellOpeners::Inventory(); }));

    // The tab numbers below are the dashboard's own indexes, not positions in this menu: the first
    // entry opens tab 11 and the second tab 10.
    e.push_back(parent(QStringLiteral("lbiParentDashboard"), QStringLiteral("Dashboard"), QStringLiteral("chart")));
    e.push_back(dashboard(QStringLiteral("lbiSalesReportDashboard"), QStringLiteral("  Vendas"), 11, 900));
    e.push_back(dashboard(QStringLiteral("lbiMemberStatusDashboard"), QStringLiteral("  Clientes"), 10, 910));
    e.push_back(dashboard(QStringLiteral("lbiNPSDashboard"), QStringLiteral("  NPS"), 12, 996));
    e.push_back(dashboard(QStringLiteral("lbiPerPayAnalysis"), QStringLiteral("  Quotas"), 2, 920));
    e.push_back(dashboard(QStringLiteral("lbiGroupClassesDashboard"), QStringLiteral("  Aulas / Reservas"), 3, 930));
    // This one opens a separate screen and not a tab of the dashboard centre, so it cannot use
    // dashboard(). It takes the filter club of the context, which may differ from the settings'
    // club.
    e.push_back(entry(QStringLiteral("lbiClassDtDashboard"), QStringLiteral("lbiParentDashboard"), QStringLiteral("  Turmas"), 945,
                      [](const TMenuContext& c) {
                          TFrameFilterParams p;
                          p.ClubId = c.ClubIdForFilter;
                          return TShellOpeners::ClassDtDashboardSummary(p);
                      }));
    e.push_back(dashboard(QStringLiteral("lbiAccessAbsenceDashhboard"), QStringLiteral("  Entradas / Ausências"), 4, 940));
    e.push_back(dashboard(QStringLiteral("lbiEvaluationPlan"), QStringLiteral("  Planos / Avaliações"), 7, 965));
    e.push_back(dashboard(QStringLiteral("lbiPTSessionsDashboard"), QStringLiteral("  Sessões PT"), 5, 970));
    e.push_back(dashboard(QStringLiteral("lbiTaskXDashboard"), QStringLiteral("  Tarefas"), 6, 980));
    e.push_back(dashboard(QStringLiteral("lbiProspectDashboard"), QStringLiteral("  Leads / Prospects"), 8, 995));
    e.push_back(dashboard(QStringLiteral("lbiOtherDashboard"), QStringLiteral("  Diversos"), 9, 999));

    {
        // Like the direct debits, a parent without children that opens its screen directly. Its
        // drawer closes even when permission 1050 is refused.
        TMenuEntry cron = parent(QStringLiteral("lbiParentCron"), QStringLiteral("Automatismo"), QStringLiteral("repeat"), 1050);
        cron.Drawer = TMenuDrawer::BeforeCheck;
        cron.Request = [](const TMenuContext&) { return TShellOpeners::CronSearch(); };
        e.push_back(cron);
    }
    {
        TMenuEntry settings = parent(QStringLiteral("lbiParentSettings"), QStringLiteral("Configurações"), QStringLiteral("gear"));
        settings.Request = [](const TMenuContext&) { return TShellOpeners::ExtraMenu(); };
        e.push_back(settings);
    }
    return e;
}

std::vector<TMenuEntry> makeShortcuts() {
    std::vector<TMenuEntry> e;
    // "Novo cliente": the shortcut asks for the member screens, the new editor for adding a member.
    // "Novo cliente": the shortcut asks for the member screens, the new editor for adding a member;
    // an unsaved new member editor already open is selected.
    e.push_back(entry(QStringLiteral("lbiNewMember"), QString(), QStringLiteral("Novo cliente"), 50, [](const TMenuContext&) {
        // A null record gives the id 0, so the request carries 51 as the permission for a new
        // member beside the 50 asked by the entry.
        TScreenRequest r = TShellOpeners::OpenMember(nullptr, false);
        return r;
    }));
    e.push_back(entry(QStringLiteral("lbiNewSale"), QString(), QStringLiteral("Nova venda"), 500,
                      [](const TMenuContext&) { return salesCRUD(false); }));
    // A null record opens a page with no member chosen, in a new tab each time.
    e.push_back(entry(QStringLiteral("lbiNewNutrition"), QString(), QStringLiteral("Iniciar consulta"), 750,
                      [](const TMenuContext&) { return TShellOpeners::ShowFrameNutrition(nullptr); }));
    e.push_back(entry(QStringLiteral("lbiNewTraining"), QString(), QStringLiteral("Novo Treino/AF"), 700,
                      [](const TMenuContext&) { return TShellOpeners::ShowFrameTraining(nullptr); }));
    return e;
}

}  // namespace

// It reads Entries(), so makeEntries must not call it: the static table would then be asked for
// while it is still being built. It is false for the parents that open a screen themselves.
bool TMenuEntry::HasSubEntries() const { return IsParent() && !TShellMenu::SubEntriesOf(Name).isEmpty(); }

const std::vector<TMenuEntry>& TShellMenu::Entries() {
    // Built on the first call and constant from then on, which keeps the pointers handed out by
    // Find valid.
    static const std::vector<TMenuEntry> entries = makeEntries();
    return entries;
}

// The menu is searched before the shortcuts, so a name used in both would give the menu's entry.
// An unknown name gives null, which callers have to test.
const TMenuEntry* TShellMenu::Find(const QString& aName) {
    for (const TMenuEntry& e : Entries())
        if (e.Name == aName) return &e;
    for (const TMenuEntry& e : Shortcuts())
        if (e.Name == aName) return &e;
    return nullptr;
}

// An empty name would return the parents themselves, since their Parent is empty. A name without
// children gives an empty list.
QStringList TShellMenu::SubEntriesOf(const QString& aParent) {
    QStringList names;
    for (const TMenuEntry& e : Entries())
        if (e.Parent == aParent) names << e.Name;
    return names;
}

// Written out by hand, with the same names makeEntries uses. The parents for direct debits,
// automations and settings are left out because they have nothing to unfold.
QStringList TShellMenu::ParentsWithSubEntries() {
    return {QStringLiteral("lbiParentEntity"),    QStringLiteral("lbiParentSales"),         QStringLiteral("lbiParentWorkout"),
            QStringLiteral("lbiParentNutrition"), QStringLiteral("lbiParentMessageCenter"), QStringLiteral("lbiParentSupplie"),
            QStringLiteral("lbiParentDashboard")};
}

const std::vector<TMenuEntry>& TShellMenu::Shortcuts() {
    static const std::vector<TMenuEntry> entries = makeShortcuts();
    return entries;
}

// The names returned must exist in makeShortcuts. The class is compared exactly, and any other
// name, the empty one included, gets the pair at the end.
QStringList TShellMenu::ShortcutsFor(const QString& aEntityClassName) {
    if (aEntityClassName == QLatin1String("TTrainer")) return {QStringLiteral("lbiNewTraining")};
    if (aEntityClassName == QLatin1String("TNutrio")) return {QStringLiteral("lbiNewNutrition")};
    return {QStringLiteral("lbiNewMember"), QStringLiteral("lbiNewSale")};
}

// It passes permission 0, whereas the dashboard entries of the menu pass their own number.
TScreenRequest TShellMenu::DashboardCenter(int aTabIndex) { return TShellOpeners::DashboardCenter(0, aTabIndex); }

// The filter club starts as the settings' club. Now is read at the call, so a context that is kept
// goes stale and its periods with it; build one for each opening.
TMenuContext TShellMenu::SettingsContext() {
    TMenuContext c;
    const auto& s = TSysVarSettingsVantor::GetInstance();
    c.SettingsClubId = s.ClubId();
    c.SettingsClubName = s.ClubName();
    c.ClubIdForFilter = s.ClubId();
    c.ClubNameForFilter = s.ClubName();
    c.NewCalendarEnabled = s.NewCalendarEnabled();
    c.Now = TDateTime::Now();
    return c;
}
