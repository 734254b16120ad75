/*
 * Turns a wish to open something (a record, a list, a dashboard detail) into a TScreenRequest that
 * says which screen, under which permission and with which arguments; no screen is created here.
 * Small builders fill the common fields, and tables of staff kinds, record editors and plain
 * openers supply the rest. Dispatchers such as RecordRequest pick an opener by the record's class
 * and answer with an empty optional when none fits. Openers that depend on the settings or the
 * date read them from the TMenuContext they are handed. The tables are constant, so openers can be
 * called in any order.
 */
#include "Shell.Openers.h"

#include "Agenda.Overlay.h"
#include "DB.Client.Engine.h"
#include "DB.Meta.h"
#include "Enum.Translator.h"
#include "SysMisc.h"

#include <QHash>

namespace {

// "No narrowing" needs a value of its own because 0 can be a real choice in a filter: in the
// wallets 0 means the members of nobody's, and kAll means those of anybody.
constexpr int kAll = TFrameFilterParams::AllId;
const QString kAllM = TFrameFilterParams::AllCaptionMasculine;
// The caption has to agree with the noun it stands for: access zones and class types take the
// feminine one, devices and clubs the masculine.
const QString kAllF = TFrameFilterParams::AllCaptionFeminine;

// The tables hold their captions as UTF-8 bytes, so accented text has to come through here;
// QLatin1String would garble a caption such as "Épocas". Screen and class names are plain ASCII
// and can do without it.
QString s(const char* aText) { return QString::fromUtf8(aText); }

// The base of the builders below. Permission, reuse, record and arguments keep the defaults of
// TScreenRequest until a caller sets them.
TScreenRequest request(const QString& aScreen, const QString& aCaption, int aKind, bool aInsertAfterActive = true) {
    TScreenRequest r;
    r.Screen = aScreen;
    r.Caption = aCaption;
    r.Kind = aKind;
    r.InsertAfterActive = aInsertAfterActive;
    return r;
}

// A list an open tab of the same kind and table stands for.
TScreenRequest list(const QString& aScreen, const QString& aCaption, int aKind, const QString& aTable, TSearchType aSearchType,
                    bool aInsertAfterActive = true) {
    // No permission is set here; the opener adds its own afterwards. The kind matters for reuse:
    // several message lists share an empty table and the CRM search type and differ in their kind
    // alone.
    TScreenRequest r = request(aScreen, aCaption, aKind, aInsertAfterActive);
    r.Reuse = TScreenReuse::SameList;
    r.TableName = aTable;
    r.SearchType = aSearchType;
    return r;
}

// The editor of one record: the first permission for a record with an id,
// the second for a new one. With aSelectOpen an editor of the same screen
// that shows the same record is selected (a new record gets an editor of its own).
TScreenRequest editor(const QString& aScreen, const QString& aCaption, int aPermission, int aPermissionNew, TDBObject* aRecord,
                      qint64 aRecordId, bool aSelectOpen, bool aInsertAfterActive = true) {
    // Editors share kind 2. For a member the two permissions are 50 and 51: a record with id 7
    // asks 50, and a null record, with id 0, asks 51. The caller works out the id, since how to
    // read it depends on the record's class.
    TScreenRequest r = request(aScreen, aCaption, 2, aInsertAfterActive);
    r.Permission = aPermission;
    r.PermissionNew = aPermissionNew;
    r.RecordId = aRecordId;
    r.Reuse = aSelectOpen ? TScreenReuse::SameRecord : TScreenReuse::None;
    r.Args.SetRecord(aRecord);
    return r;
}

// A list refreshed with the request's filter when its open tab is reused.
TScreenRequest withParams(const QString& aScreen, const QString& aCaption, int aKind, const QString& aTable,
                          TSearchType aSearchType, const TFrameFilterParams& aParams, bool aInsertAfterActive) {
    // list() sets SameList, so the reuse has to be changed after the call and not before it.
    TScreenRequest r = list(aScreen, aCaption, aKind, aTable, aSearchType, aInsertAfterActive);
    r.Reuse = TScreenReuse::WithParams;
    r.Args.SetParams(aParams);
    return r;
}

// A detail opened anew each time.
TScreenRequest detail(const QString& aScreen, const QString& aCaption, int aKind, int aPermission,
                      const TFrameFilterParams& aParams) {
    // Reuse is left at the request's default; sameScreen below is the variant that looks for an
    // open tab.
    TScreenRequest r = request(aScreen, aCaption, aKind);
    r.Permission = aPermission;
    r.Args.SetParams(aParams);
    return r;
}

// A detail list an open tab of the same screen stands for, whatever its kind:
// refreshed with the new filter.
TScreenRequest sameScreen(const QString& aScreen, const QString& aCaption, int aKind, int aPermission,
                          const TFrameFilterParams& aParams) {
    TScreenRequest r = detail(aScreen, aCaption, aKind, aPermission, aParams);
    r.Reuse = TScreenReuse::SameScreen;
    return r;
}

// The request is taken by value, so a temporary can be passed straight in and the changed copy
// comes back.
TScreenRequest asking(int aPermission, TScreenRequest aRequest) {
    aRequest.Permission = aPermission;
    return aRequest;
}

// Compares the class name the record reports, letter by letter. A class derived from a listed one
// does not match, unlike with the dynamic_cast used elsewhere in this code. A null record matches
// nothing, so callers need no test of their own.
bool is(const TDBObject* aRecord, std::initializer_list<const char*> aClasses) {
    if (!aRecord) return false;
    const char* name = aRecord->ClassMeta().Name;
    for (const char* c : aClasses)
        if (qstrcmp(name, c) == 0) return true;
    return false;
}

// The id of a record of one of the classes, else 0.
qint64 idIf(const TDBObject* aRecord, std::initializer_list<const char*> aClasses) {
    // A record of another class counts as id 0, which the editors take for a new record. The class
    // list therefore decides between opening an existing record and starting a new one.
    return is(aRecord, aClasses) ? TShellOpeners::RecordIdOf(aRecord) : 0;
}

// The day is set to 1 after the months are subtracted, so a shorter month cannot shift the result.
// With 12 months back, 15 May 2024 gives 1 May 2023.
TDateTime firstOfMonth(const TDateTime& aNow, int aMonthsBack = 0) {
    const QDate d = aNow.Date().addMonths(-aMonthsBack);
    return TDateTime::FromDate(d.year(), d.month(), 1);
}

// An inclusive end: for a date in June it is 30 June, 23:59:59.999. A filter that compared with
// midnight of the 30th would lose that day's rows.
TDateTime lastOfMonth(const TDateTime& aNow) {
    const QDate d = aNow.Date();
    return TDateTime::EncodeDateTime(d.year(), d.month(), d.daysInMonth(), 23, 59, 59, 999);
}

// DatePart drops the time first, so the result is the same for any hour of the day: 23:59:59.999.
TDateTime lastOfDay(const TDateTime& aDay) { return aDay.DatePart().AddMs(TDateTime::MsPerDay - 1); }

// The member a plan's or an assessment's member link points at.
template <typename T>
qint64 linkedMember(const TDBObject* aRecord) {
    // In plans and assessments MemberId() is a link to a member object, not a number. Both a
    // failed cast and an unset link end as 0.
    auto* r = dynamic_cast<const T*>(aRecord);
    const TMember* m = r ? r->MemberId() : nullptr;
    return m ? DBObjectId(m) : 0;
}

// The member of a view row that names one.
template <typename T>
qint64 rowMember(const TDBObject* aRecord) {
    // In view rows MemberId() is a plain number, hence a template apart from linkedMember; it is
    // widened to the id type of the requests.
    auto* r = dynamic_cast<const T*>(aRecord);
    return r ? qint64(r->MemberId()) : 0;
}

// A record of exactly class T (not of one derived from it).
template <typename T>
bool isA(const TDBObject* aRecord) {
    // Takes the name from the type itself, so no string has to be kept in step with the class.
    return aRecord && qstrcmp(aRecord->ClassMeta().Name, T::StaticMeta.Name) == 0;
}

// The member a record of the nutrition or the training area is about: a
// member or a wallet row, a plan's or an assessment's row (its member
// column), a plan or an assessment itself (its member link).
template <typename TWalletView, typename TPlanView, typename TAsstView, typename TPlan, typename TAsst>
qint64 areaMember(const TDBObject* aRecord) {
    // The test is for exact classes, and each branch reads the member in the way its class offers.
    // A record of the other area matches none of them: a training plan asked about under nutrition
    // gives 0, which opens a page without a member.
    if (is(aRecord, {"TMember", "TMemberView"}) || isA<TWalletView>(aRecord)) return TShellOpeners::RecordIdOf(aRecord);
    if (isA<TPlanView>(aRecord)) return rowMember<TPlanView>(aRecord);
    if (isA<TAsstView>(aRecord)) return rowMember<TAsstView>(aRecord);
    if (isA<TPlan>(aRecord)) return linkedMember<TPlan>(aRecord);
    if (isA<TAsst>(aRecord)) return linkedMember<TAsst>(aRecord);
    return 0;
}

// An automation's editor, by its id (0: a new one).
TScreenRequest cronEditor(const QString& aScreen, qint64 aCronId, TScreenReuse aReuse) {
    // The two versions of the automations differ in screen and reuse alone. The editor gets the id
    // as an argument and no record object, while RecordId is what an open tab is compared by.
    TScreenRequest r = request(aScreen, QStringLiteral("Automatismo"), 2);
    r.Permission = 1050;
    r.RecordId = aCronId;
    r.Reuse = aReuse;
    r.Args.Set(QStringLiteral("CronId"), aCronId);
    return r;
}

// The wallets' filter: nobody's wallet, every plan and assessment state, the settings' club.
TFrameFilterParams walletFilter(const TMenuContext& aContext) {
    // The professional whose wallet is meant is not set here: walletOfMenu writes it into the
    // returned filter, in the field that belongs to its area.
    TFrameFilterParams p;
    p.WorkoutAssignedId = p.AssessmentAssignedId = p.NutPlanAssignedId = p.NutAsstAssignedId = kAll;
    p.ClubId = aContext.SettingsClubId;
    p.ClubName = aContext.SettingsClubName;
    p.TagNames.clear();
    p.TagOperator = 1;
    p.TagExclude = false;
    return p;
}

// One row per kind of staff, shared by the search, the editor and the catalogue, so a new kind is
// a new row here.
struct TStaffKind {
    // The class name of the full record, and the key staffKind looks up.
    const char* Kind;
    // Opens the search and an existing record; a new record asks for this number plus one, such as
    // 201 for a trainer. Keep the following number free for that use.
    int Permission;
    const char* Table;
    const char* SearchCaption;
    const char* Caption;
    const char* Screen;
    // Not shown by the shell: it travels to the editor as an argument.
    const char* RGPDCaption;
    // The class of a search row; a record of it opens the same editor as a record of Kind.
    const char* View;
};

// The first row is also the answer of StaffSearch for an unknown kind, so its place matters; the
// other rows are found by name.
const TStaffKind kStaffKinds[] = {
    {"TStaff", 250, "TStaffView", "Pesquisa de Funcionários", "Funcionários ", "TFrameStaffCRUD", "RGPD - Funcionários", "TStaffView"},
    {"TTrainer", 200, "TTrainerView", "Pesquisa de Professores", "Professores ", "TFrameTrainerCRUD", "RGPD - Professores", "TTrainerView"},
    {"TManager", 400, "TManagerView", "Pesquisa de Gerentes", "Gerentes ", "TFrameManagerCRUD", "RGPD - Gerentes", "TManagerView"},
    {"TNutrio", 300, "TNutrioView", "Pesquisa de Nutricionista", "Nutricionistas ", "TFrameNutrioCRUD", "RGPD - Nutricionistas", "TNutrioView"},
    {"TSaleMan", 350, "TSaleManView", "Pesquisa de Comerciais", "Comerciais ", "TFrameSaleManCRUD", "RGPD - Comerciais", "TSaleManView"},
};

// The pointer leads into the constant table and stays valid. The comparison is exact, so a view
// name such as "TStaffView" finds nothing.
const TStaffKind* staffKind(const QString& aKind) {
    for (const TStaffKind& k : kStaffKinds)
        if (aKind == QLatin1String(k.Kind)) return &k;
    return nullptr;
}

// Editors of reference tables, price tables and settings records: the class,
// the screen, the caption, the permission of the way to it (the settings
// menu's tab, or the table's own pair), whether an open editor of the same
// record is selected.
struct TRecordEditor {
    // Compared with the exact class name of the record; view rows have no entry in this table.
    const char* Class;
    const char* Screen;
    const char* Caption;
    // Asked for a record with an id, and PermissionNew for one without. For seasons that means 658
    // and 659; many rows use one number for both.
    int Permission;
    int PermissionNew;
    bool SelectOpen;
};

// A row here is not enough to make a class open: the class also has to be in the list the caller
// gives to recordEditor. Discounts and packs have no row because their screen depends on a flag of
// the record.
const TRecordEditor kRecordEditors[] = {
    {"TClassX", "TFrameClassXCRUD", "Modalidades ", 652, 653, false},
    {"TSeason", "TFrameSeasonCRUD", "Épocas ", 658, 659, true},
    {"TClub", "TFrameClubCRUD", "Clubes ", 1010, 1010, false},
    {"TStudio", "TFrameStudioCRUD", "Estúdios ", 654, 655, false},
    {"TClosDay", "TFrameClosDayCRUD", "Feriados/Interrupções ", 1030, 1030, false},
    {"TPerProd", "TFramePerProdCRUD", "Planos ", 450, 450, false},
    {"TOthProd", "TFrameOthProdCRUD", "Produtos ", 450, 450, false},
    {"TInvSeCu", "TFrameInvSeCuCRUD", "Doc. de Venda", 0, 0, false},
    {"TInvSeSu", "TFrameInvSeSuCRUD", "Doc. de Compra", 0, 0, false},
    {"TPaySeCu", "TFramePaySeCuCRUD", "Doc. de Recebimento", 0, 0, false},
    {"TPaySeSu", "TFramePaySeSuCRUD", "Doc. de Pagamento", 0, 0, false},
    {"TDocSct", "TFrameDocSctCRUD", "Setor", 0, 0, false},
    {"TTax", "TFrameTaxCRUD", "Taxa", 0, 0, true},
    {"TAccDev", "TFrameAccDevCRUD", "Dispositivos de acesso ", 1010, 1010, false},
    {"TAccZone", "TFrameAccZoneCRUD", "Zonas de acesso ", 0, 0, true},
    {"TFeed", "TFrameFeedCRUD", "Novidade ", 1020, 1020, true},
    {"TClassDt", "TFrameClassDtCRUD", "Turmas ", 656, 657, false},
    {"TNutMTyp", "TFrameNutMTypCRUD", "Refeição ", 750, 750, false},
    {"TNutTStd", "TFrameNutTStdCRUD", "Recomendação ", 750, 750, false},
    {"TNutPStd", "TFrameNutPStdCRUD", "Plano Alimentar ", 750, 750, false},
    {"TWHouse", "TFrameWhouseCRUD", "Armazéns ", 450, 450, false},
    {"TProdGT", "TFrameProdGTCRUD", "Famílias ", 450, 450, false},
    {"TProdGrp", "TFrameProdGrpCRUD", "Subfamílias ", 450, 450, false},
    {"TCurrenc", "TFrameCurrencCRUD", "Moeda", 0, 0, false},
    {"TAccBank", "TFrameAccBankCRUD", "Conta banco", 0, 0, false},
    {"TAccCash", "TFrameAccCashCRUD", "Conta caixa", 0, 0, false},
    {"TBank", "TFrameBankCRUD", "Banco ", 0, 0, false},
    {"TCountry", "TFrameCountryCRUD", "País ", 0, 0, true},
    {"TTitle", "TFrameTitleCRUD", "Título ", 1010, 1010, false},
    {"TJob", "TFrameJobCRUD", "Profissão ", 1010, 1010, false},
    {"TCompany", "TFrameCompanyCRUD", "Empresas ", 0, 0, false},
    {"TWarning", "TFrameWarningCRUD", "Notas predefinidas ", 1010, 1010, false},
    {"TClassTp", "TFrameClassTpCRUD", "Tipos de Horário", 1030, 1030, false},
    {"TEventTp", "TFrameEventTpCRUD", "Categoria Agenda / Tarefa", 1010, 1010, false},
    {"TDrinkMc", "TFrameDrinkMcCRUD", "Configuração da Máquina de Bebidas ", 1010, 1010, false},
    {"TArchGrp", "TFrameArchGrpCRUD", "Categoria", 1020, 1020, true},
    {"TArchive", "TFrameArchiveCRUD", "Publicação", 1020, 1020, true},
};

// Two conditions must hold: the caller allows the class, and the table has a row for it. This lets
// one table serve callers of different scope. TNutPStd has a row, for instance, and RecordRequest
// asks for it by name, but ShowGenericTableRecord does not list it and answers empty for it.
std::optional<TScreenRequest> recordEditor(TDBObject* aRecord, std::initializer_list<const char*> aClasses) {
    if (!is(aRecord, aClasses)) return std::nullopt;
    const char* name = aRecord->ClassMeta().Name;
    for (const TRecordEditor& e : kRecordEditors) {
        if (qstrcmp(e.Class, name) != 0) continue;
        // The caption goes through s() for its accents. The record travels along with its id, so
        // the editor gets the object and the shell the key to find an open tab.
        return editor(QLatin1String(e.Screen), s(e.Caption), e.Permission, e.PermissionNew, aRecord,
                      TShellOpeners::RecordIdOf(aRecord), e.SelectOpen);
    }
    return std::nullopt;
}

// Discounts and packs open one of two editors by a flag of the record.
std::optional<TScreenRequest> discounOrPack(TDBObject* aRecord) {
    // The casts accept derived classes and turn a null record into a null pointer, so null falls
    // through to the empty answer. Both flags are read as zero or not zero.
    if (auto* d = dynamic_cast<TDiscoun*>(aRecord)) {
        const bool single = d->SingleDiscount() != 0;
        return editor(single ? QStringLiteral("TFrameSingleDiscounCRUD") : QStringLiteral("TFrameDiscounCRUD"),
                      single ? s("Código Promocional / Voucher ") : s("Desconto "), 450, 450, aRecord,
                      TShellOpeners::RecordIdOf(aRecord), false);
    }
    if (auto* p = dynamic_cast<TPack*>(aRecord)) {
        const bool online = p->OnlineSelling() != 0;
        return editor(online ? QStringLiteral("TFramePackOnlineCRUD") : QStringLiteral("TFramePackCRUD"),
                      online ? s("Pack de planos (online)") : s("Pack de planos "), 450, 450, aRecord,
                      TShellOpeners::RecordIdOf(aRecord), false);
    }
    return std::nullopt;
}

// One editor serves three kinds of reason and the caption alone names the kind. An unknown number
// gives a tab without a caption.
QString statusRCaption(int aReason) {
    switch (aReason) {
    case 0: return s("Fonte de Angariação");
    case 1: return s("Motivo de Cancelamento");
    case 2: return s("Motivo de Suspensão");
    default: return QString();
    }
}

using R = TScreenReuse;
using T = TSearchType;

// The openers whose request is one row; what an opener adds to its row is at
// most the filter, the record or the caption it is handed. Reuse: what an
// open tab stands for (SameList and WithParams: a list of the table and the
// search type, WithParams refreshed with the filter; SameScreen: a tab of the
// screen whatever its kind, refreshed). Generic: the generic searches'
// arguments (the table, and the search type by name).
struct TOpenerRow {
    const char* Opener;  // the opener's name in Shell.Openers.h
    // For the DashboardDetail rows this is the second half of the key, because those rows share
    // one opener name.
    const char* Screen;
    // Empty where the opener gets its caption from the caller, as with the debit items.
    const char* Caption;
    int Kind;
    int Permission;
    TScreenReuse Reuse;
    // The name that SameList and WithParams match by. Rows that do not match by table leave it
    // empty.
    const char* Table;
    // In rows with an empty Table the value Schedul just fills the column: their reuse is None or
    // SameScreen, and neither looks at the search type.
    TSearchType SearchType;
    bool InsertAfterActive;
    bool Generic;
};

// opened() takes the first row with the opener's name, so a name may stand here once.
// DashboardDetail is the exception; its rows repeat the name and are told apart by screen, so it
// must be looked up with DashboardDetail() and not with opened().
const TOpenerRow kOpeners[] = {
    // --- reference tables, settings menu
    {"ExtraMenu", "TFrameExtraMenu", "Configurações", 30, 0, R::SameList, "TExtraMenu", T::ExtraMenu, false, false},
    {"ShowFrameOccupat", "TFrameOccupatCRUD", "", 2, 1030, R::None, "", T::Schedul, true, false},
    {"ShowFrameBlockClassSetting", "TFrameBlockClassSetting", "", 2, 1030, R::None, "", T::Schedul, true, false},
    {"CronSearch", "TFrameCronSearchV2", "Automatismos", 61, 1050, R::SameList, "TCron", T::Cron, true, false},
    // The first version: the support page's list.
    {"CronSearchV1", "TFrameCronSearch", "Automatismos", 61, 1050, R::SameList, "TCron", T::Cron, true, false},
    {"TemplatSearch", "TFrameTemplat", "Modelos", 3, 815, R::None, "", T::Schedul, true, false},
    {"TagSearch", "TFrameTagSearch", "Pesquisa de etiquetas", 42, 1010, R::SameList, "TFrameTag", T::Dashboard, true, false},
    {"OfflineClass", "TFrameOfflineClass", "Aulas Offline", 44, 1020, R::SameList, "TFrameOfflineClass", T::Dashboard, true, false},
    {"DigitalArchive", "TFrameDigitalArchiveSearch", "Arquivo Digital", 49, 1040, R::SameList, "TDigitalArchive", T::Saft, true, false},
    {"DocumentATSeries", "TFrameDocumentATSeriesSearch", "Séries de Faturação", 60, 1011, R::SameList, "TDocAtSeries",
     T::DocumentAtSeries, true, false},
    // --- sales, documents
    {"SalesMap", "TFrameSalesMapV2", "Mapa de Vendas / Resumo do IVA", 3, 511, R::None, "", T::Schedul, false, false},
    {"SaftSearch", "TFrameSaftSearch", "Pesquisar SAF-T PT", 21, 512, R::SameList, "TFrameSaftSearch", T::Saft, false, false},
    // The sales group's screen.
    {"MBPaySearch", "TFrameMBPaySearch", "Pagamentos Online", 9, 500, R::None, "", T::Schedul, true, false},
    // --- agenda, tasks, messages
    {"SMSSearch", "TFrameSMSSearch", "Pesquisa de SMS", 46, 800, R::WithParams, "TSMS", T::SMS, true, false},
    {"DebItemSearch", "TFrameDebItemSearch", "", 18, 550, R::WithParams, "TDebItem", T::DebItem, false, false},
    // A member's contracts: the member screens' permission.
    {"ContracSearch", "TFrameContracSearch", "Pesquisa de Contratos", 55, 50, R::WithParams, "TContrac", T::Contrac, true, false},
    {"MailingTemplat", "TFrameTemplatV2", "Modelos", 40, 815, R::SameList, "TTemplat", T::CRM, true, false},
    // --- people searches (the suppliers' under the supplier screens' permission)
    {"EnterprSearch", "TFrameGenericEntitySearch", "Pesquisa de Empresas", 1, 100, R::SameList, "TEnterprView", T::Entity, false, true},
    {"SupplieSearch", "TFrameGenericEntitySearch", "Pesquisa de Fornecedores", 1, 860, R::SameList, "TSupplieView", T::Entity, false,
     true},
    // --- direct debits, purchases, stock
    {"DebitSearch", "TFrameDebitSearch", "Pesquisa SEPA", 17, 550, R::WithParams, "TDebit", T::Debit, false, false},
    // Kind 9 is never reused: a new list every time.
    {"SupplieDocSearch", "TFrameSupplieDocSearch", "Documentos", 9, 850, R::None, "", T::Schedul, false, false},
    {"SupplieDoc", "TFrameSupplieDocCRUD", "Doc. Fornecedor ", 2, 850, R::None, "", T::Schedul, true, false},
    {"Inventory", "TFrameInventory", "Inventário", 62, 850, R::SameList, "TFrameInventory", T::Documen, false, false},
    {"StockOutSearch", "TFrameStockOutSearch", "Ruturas de Stock", 63, 850, R::SameList, "TFrameStockOutSearch", T::Documen, true,
     false},
    // --- nutrition, trainer area
    {"NutritionModelSearch", "TFrameNutritionModelSearch", "Modelos", 35, 750, R::SameList, "TNutritionModelSearch", T::Nutrition,
     false, false},
    {"NutFeedSearch", "TFrameNutFeedSearch", "Dicas e Receitas", 36, 750, R::SameList, "TNutFeed", T::Nutrition, false, false},
    {"NutFeed", "TFrameNutFeedCRUD", "Refeição ", 2, 750, R::None, "", T::Schedul, true, false},
    {"TrainerDailyClassesSearch", "TFrameTrainerDailyClassesSearch", "Lista de Horários", 32, 713, R::SameList, "TSchClaView",
     T::DailyClasses, false, false},
    {"WktPStdSearch", "TFrameGenericSearchV2", "Pesquisa de Planos de treino base", 0, 711, R::SameList, "TWktPStd", T::Wkt, false,
     true},
    {"WktPStdCRUD", "TFrameWktPStdCRUD", "Plano de treino base ", 2, 712, R::None, "", T::Schedul, true, false},
    // --- dashboards (the clients tab's quota details first)
    {"PerPayDetail", "TFrameDashboardCenterPerPayDetail", "Detalhes de Quotas", 3, 910, R::SameScreen, "", T::Schedul, true, false},
    {"SalesPayMech", "TFrameDashboardCenterSalesPayMech", "Vendas por Meio de Pagamento", 3, 900, R::None, "", T::Schedul, true, false},
    {"SalesDetail", "TFrameDashboardCenterSalesDetailV2", "Detalhe de vendas", 3, 900, R::None, "", T::Schedul, true, false},
    {"SalesResume", "TFrameDashboardCenterSalesResumeV2", "Resumo de Vendas", 3, 900, R::None, "", T::Schedul, true, false},
    {"ClassDtDashboardSummary", "TFrameClassDtDashboardSummary", "Análise de turmas", 19, 945, R::SameList, "TSchCEntSubscribersDetailed",
     T::Dashboard, false, false},
    {"NPSDetails", "TFrameDashboardCenterNPSDetailsSurveyResp", "Detalhe NPS", 3, 996, R::None, "", T::Schedul, true, false},
    {"NPSResumeByStaff", "TFrameDashboardCenterNPSResumeByStaff", "Resumo NPS", 3, 996, R::None, "", T::Schedul, true, false},
    // The detail lists of the dashboards that take a filter record, by screen.
    {"DashboardDetail", "TFrameGroupClassesScheduleSummaryDashboard", "Análise por Horários ", 3, 930, R::SameScreen, "", T::Schedul, true,
     false},
    {"DashboardDetail", "TFrameGroupClassesDailyClassesDashBoard", "Análise por Aulas", 3, 930, R::SameScreen, "", T::Schedul, true, false},
    {"DashboardDetail", "TFrameGroupClassesDailyClassesPresencesDashBoard", "Análise de Marcações ", 3, 930, R::SameScreen, "", T::Schedul,
     true, false},
    {"DashboardDetail", "TFrameAccReqAccessesDetailsDashboard", "Detalhe de Acessos", 3, 940, R::SameScreen, "", T::Schedul, true, false},
    {"DashboardDetail", "TFrameAccReqAccessesAbsenceDashboard", "Análise de Ausências", 13, 940, R::SameScreen, "", T::Schedul, true,
     false},
    {"DashboardDetail", "TFrameAccReqAccessesTopEnteriesDetailsDashboard", "Análise de entradas detalhadas", 3, 940, R::SameScreen, "",
     T::Schedul, true, false},
    {"DashboardDetail", "TFrameAccReqAccessesWeeklyAverageDashboard", "Análise de média de entradas", 3, 940, R::SameScreen, "",
     T::Schedul, true, false},
    {"DashboardDetail", "TFrameDashboardCenterPTSessionsDetailsV2", "Sessões PT", 3, 2010, R::SameScreen, "", T::Schedul, true, false},
    {"DashboardDetail", "TFrameDashboardCenterEvaluationPlanResume", "Resumo Avaliações/Planos", 3, 965, R::SameScreen, "", T::Schedul,
     true, false},
    {"DashboardDetail", "TFrameDashboardCenterProspectsDetailsV2", "Leads/Prospects por Estado", 3, 995, R::SameScreen, "", T::Schedul,
     true, false},
    {"DashboardDetail", "TFrameDashboardCenterProspectsStaffCVRResume", "Leads/Prospects por Comercial", 3, 995, R::SameScreen, "",
     T::Schedul, true, false},
    {"DashboardDetail", "TFrameDashboardCenterProspectsStatusRCVRResume", "Leads/Prospects por Fonte", 3, 995, R::SameScreen, "",
     T::Schedul, true, false},
    {"DashboardDetail", "TFrameNotifyDashboard", "Notas de Clientes", 50, 999, R::SameScreen, "", T::Schedul, true, false},
};

// Copies a row into a request. Filter, record and special arguments are added by the caller
// afterwards, so a row needs nothing that is known only at run time.
TScreenRequest fromRow(const TOpenerRow& aRow) {
    TScreenRequest r = request(QLatin1String(aRow.Screen), s(aRow.Caption), aRow.Kind, aRow.InsertAfterActive);
    r.Permission = aRow.Permission;
    r.Reuse = aRow.Reuse;
    // An empty C string becomes a null QString, the same value the hand-written lists pass when
    // they have no table.
    r.TableName = *aRow.Table ? QString::fromLatin1(aRow.Table) : QString();
    r.SearchType = aRow.SearchType;
    // It reads r.TableName, so it has to come after the assignment above. The search type is
    // passed by name, not by number.
    if (aRow.Generic) r.Args.Set(QStringLiteral("TableName"), r.TableName).Set(QStringLiteral("SearchType"), EnumName(aRow.SearchType));
    return r;
}

// The request of an opener of the table; an empty one for a name it lacks
// (the catalogue's test finds it).
TScreenRequest opened(const char* aOpener) {
    // Names are compared as text at run time, so a misspelt opener compiles and yields an empty
    // request.
    for (const TOpenerRow& row : kOpeners)
        if (qstrcmp(row.Opener, aOpener) == 0) return fromRow(row);
    return {};
}

TScreenRequest opened(const char* aOpener, const TFrameFilterParams& aParams) {
    // The arguments belong to the copy made by fromRow; the row itself stays as it is for the next
    // call.
    TScreenRequest r = opened(aOpener);
    r.Args.SetParams(aParams);
    return r;
}

// An editor of the record it is given, always in a new tab.
TScreenRequest opened(const char* aOpener, TDBObject* aRecord) {
    // Used by rows whose reuse is None. The record's class is not looked at here; a null record
    // gives id 0, an editor for a new record.
    TScreenRequest r = opened(aOpener);
    r.RecordId = TShellOpeners::RecordIdOf(aRecord);
    r.Args.SetRecord(aRecord);
    return r;
}

}  // namespace

namespace TShellOpeners {

// The id under which a record is opened, which is not in each case its own: a TMemberWith row
// answers with the member it is about. That test has to come before DBObjectId, which would give
// the row's id or throw.
qint64 RecordIdOf(const TDBObject* aRecord) {
    if (!aRecord) return 0;
    if (auto* w = dynamic_cast<const TMemberWith*>(aRecord)) return w->MemberId();
    // Reading the id can throw for a row without one. Callers treat 0 as "no record", so the
    // exception ends here and does not reach the click that asked for the opening.
    try {
        return DBObjectId(aRecord);
    } catch (const std::exception&) {
        return 0;  // a row without an id (a summary line) stands for no record
    }
}

QString ClassNameOf(const TDBObject* aRecord) {
    return aRecord ? QString::fromLatin1(aRecord->ClassMeta().Name) : QString();
}

// --------------------------------------------------------------------------- people and companies

TScreenRequest MemberSearch() {
    // The false at the end keeps the tab from being placed after the active one. The openers of
    // the side menu do the same in many cases, while those reached from another screen mostly
    // insert beside it.
    TScreenRequest r = list(QStringLiteral("TFrameMemberSearch"), QStringLiteral("Pesquisa de Clientes"), 27,
                            QStringLiteral("TMemberView"), TSearchType::Member, false);
    r.Permission = 50;
    // The table name is read back from the request, so the argument and the name used for reuse
    // cannot drift apart.
    r.Args.Set(QStringLiteral("TableName"), r.TableName)
        .Set(QStringLiteral("ConfigureForSmallSearch"), false)
        .Set(QStringLiteral("IncludeDisabled"), false);
    return r;
}

TScreenRequest OpenMember(TDBObject* aRecord, bool aInsertAfterActive) {
    // It builds on ShowFrameMember and changes just the reuse: here an open editor of the same
    // member is selected, there a new tab is opened each time. Callers choose between the two by
    // that difference.
    TScreenRequest r = ShowFrameMember(aRecord, nullptr, aInsertAfterActive);
    r.Reuse = TScreenReuse::SameRecord;
    return r;
}

TScreenRequest ShowFrameMember(TDBObject* aEntity, TDBObject* aProspect, bool aInsertAfterActive) {
    // Four classes can stand for a member: the record, its search row and the two rows that join a
    // member with a professional. Anything else gives 0 and with it the permission for a new
    // member.
    const qint64 id = idIf(aEntity, {"TMember", "TMemberView", "TMemberWithTrainer", "TMemberWithNutrio"});
    TScreenRequest r = editor(QStringLiteral("TFrameMemberCRUD"), QStringLiteral("Cliente "), 50, 51, aEntity, id, false,
                              aInsertAfterActive);
    // True when an entity was handed in; a blank editor and the conversion of a prospect get
    // false.
    r.ProcessMessages = aEntity != nullptr;
    // The prospect travels as an id in the arguments and not as the request's record, because the
    // record of this editor is the member, who does not exist yet.
    if (aProspect) r.Args.Set(QStringLiteral("ProspecForConvert"), RecordIdOf(aProspect));
    return r;
}

TScreenRequest OpenEnterpr(TDBObject* aRecord, bool aInsertAfterActive) {
    // The id is taken from companies and their search rows; the last argument but one has an open
    // editor of the same company selected.
    return editor(QStringLiteral("TFrameEnterprCRUD"), QStringLiteral("Empresa "), 100, 101, aRecord,
                  idIf(aRecord, {"TEnterpr", "TEnterprView"}), true, aInsertAfterActive);
}

TScreenRequest OpenSupplie(TDBObject* aRecord) {
    return editor(QStringLiteral("TFrameSupplieCRUD"), QStringLiteral("Fornecedor "), 860, 861, aRecord,
                  idIf(aRecord, {"TSupplie", "TSupplieView"}), true);
}

TScreenRequest OpenProspec(TDBObject* aRecord) {
    return editor(QStringLiteral("TFrameProspecCRUDV2"), QStringLiteral("Prospect "), 150, 151, aRecord,
                  idIf(aRecord, {"TProspec", "TProspecView"}), true);
}

// The kind must be one of kStaffKinds; an unknown one gives an empty answer, whereas StaffSearch
// falls back to the first row.
std::optional<TScreenRequest> OpenStaffKind(const QString& aKind, TDBObject* aRecord) {
    const TStaffKind* k = staffKind(aKind);
    if (!k) return std::nullopt;
    // Held in a variable because the class list below keeps a bare pointer into it; a temporary
    // could be gone before the comparison.
    const QByteArray entity = aKind.toLatin1();
    // For a nutritionist the pair is 300 and 301. The record may be of the kind itself or of its
    // view; both lead to the same editor and the same id check.
    TScreenRequest r = editor(QLatin1String(k->Screen), s(k->Caption), k->Permission, k->Permission + 1, aRecord,
                              idIf(aRecord, {entity.constData(), k->View}), true);
    r.Args.Set(QStringLiteral("RGPDCaption"), s(k->RGPDCaption));
    return r;
}

TScreenRequest StaffSearch(const QString& aKind) {
    const TStaffKind* k = staffKind(aKind);
    // An unknown kind shows the general staff list, so the caller gets a usable request in any
    // case.
    if (!k) k = &kStaffKinds[0];
    TScreenRequest r = list(QStringLiteral("TFrameGenericEntitySearch"), s(k->SearchCaption), 1, QLatin1String(k->Table),
                            TSearchType::Entity);
    r.Permission = k->Permission;
    r.Args.Set(QStringLiteral("TableName"), r.TableName).Set(QStringLiteral("SearchType"), QStringLiteral("Entity"));
    return r;
}

// The classes are compared exactly and do not overlap, so the order of the tests does not change
// the answer. The placing wished for by the caller reaches members and companies; staff, prospects
// and suppliers use the default, beside the active tab.
std::optional<TScreenRequest> OpenEntity(TDBObject* aRecord, bool aInsertAfterActive) {
    if (!aRecord) return std::nullopt;
    if (is(aRecord, {"TMember", "TMemberView", "TMemberWithTrainer", "TMemberWithNutrio"}))
        return OpenMember(aRecord, aInsertAfterActive);
    for (const char* kind : {"TStaff", "TManager"}) {
        // The view's name is the kind's name plus "View": "TStaff" gives "TStaffView". The array
        // has to live until is() has read the pointer into it.
        const QByteArray view = QByteArray(kind) + "View";
        if (is(aRecord, {kind, view.constData()})) return OpenStaffKind(QLatin1String(kind), aRecord);
    }
    if (is(aRecord, {"TEnterpr", "TEnterprView"})) return OpenEnterpr(aRecord, aInsertAfterActive);
    for (const char* kind : {"TTrainer", "TNutrio", "TSaleMan"}) {
        const QByteArray view = QByteArray(kind) + "View";
        if (is(aRecord, {kind, view.constData()})) return OpenStaffKind(QLatin1String(kind), aRecord);
    }
    if (is(aRecord, {"TProspec", "TProspecView"})) return OpenProspec(aRecord);
    if (is(aRecord, {"TSupplie", "TSupplieView"})) return OpenSupplie(aRecord);
    return std::nullopt;
}

// --------------------------------------------------------------------------- record editors

std::optional<TScreenRequest> OpenStockObject(TDBObject* aRecord) {
    // The product classes with a table row are tried first; discounts and packs, which have none,
    // are left to the second step.
    if (auto r = recordEditor(aRecord, {"TPerProd", "TOthProd", "TWHouse", "TProdGT", "TProdGrp"})) return r;
    return discounOrPack(aRecord);
}

// For people and companies this is the variant of OpenEntity that opens a new tab: it accepts
// their view rows alone and takes the reuse away again. Records of the reference tables keep the
// reuse their row in kRecordEditors gives them, so a season that is already open is still
// selected.
std::optional<TScreenRequest> ShowGenericTableRecord(TDBObject* aRecord) {
    if (!aRecord) return std::nullopt;
    if (is(aRecord, {"TMemberView"})) return ShowFrameMember(aRecord, nullptr, true);
    if (is(aRecord, {"TEnterprView"})) {
        TScreenRequest r = OpenEnterpr(aRecord, true);
        // OpenEnterpr asks for an open editor of the same company, which is undone here; the
        // supplier below is treated the same way.
        r.Reuse = TScreenReuse::None;
        return r;
    }
    if (is(aRecord, {"TSupplieView"})) {
        TScreenRequest r = OpenSupplie(aRecord);
        r.Reuse = TScreenReuse::None;
        return r;
    }
    for (const char* view : {"TTrainerView", "TStaffView", "TManagerView", "TNutrioView", "TSaleManView"}) {
        if (!is(aRecord, {view})) continue;
        // Cutting the last four letters turns the view's name into the kind: "TTrainerView"
        // becomes "TTrainer". This holds because the names in the loop all end in "View".
        auto r = OpenStaffKind(QString::fromLatin1(view).chopped(4), aRecord);
        if (r) r->Reuse = TScreenReuse::None;
        return r;
    }
    if (auto* reason = dynamic_cast<TStatusR*>(aRecord)) {
        // The caption depends on the reason the record carries, so this editor cannot be a row of
        // kRecordEditors.
        TScreenRequest r = editor(QStringLiteral("TFrameStatusRCRUD"), statusRCaption(reason->MemberStatusReasonId()), 1010, 1010,
                                  aRecord, RecordIdOf(aRecord), false);
        return r;
    }
    if (auto r = discounOrPack(aRecord)) return r;
    // The classes meant to be reached through the general tables. A class added to kRecordEditors
    // opens from here once it is named in this list as well.
    return recordEditor(aRecord, {"TClassX", "TSeason", "TClub", "TStudio", "TClosDay", "TPerProd", "TOthProd", "TInvSeCu",
                                  "TInvSeSu", "TPaySeCu", "TPaySeSu", "TDocSct", "TTax", "TAccDev", "TAccZone", "TFeed",
                                  "TClassDt", "TNutMTyp", "TNutTStd", "TWHouse", "TProdGT", "TProdGrp", "TCurrenc",
                                  "TAccBank", "TAccCash", "TBank", "TCountry", "TTitle", "TJob", "TCompany", "TWarning",
                                  "TClassTp", "TEventTp", "TDrinkMc"});
}

std::optional<TScreenRequest> ShowFrameDocumenDetail(TDBObject* aRecord) {
    // Any kind of TDocumen passes through the cast, and of the view rows TInvoiceView by name.
    // Everything else, null included, gives the empty answer that lets callers try the next
    // opener.
    if (!dynamic_cast<TDocumen*>(aRecord) && !is(aRecord, {"TInvoiceView"})) return std::nullopt;
    TScreenRequest r = request(QStringLiteral("TFrameDocumenDetail"), QStringLiteral("Documento "), 2);
    r.Permission = 500;
    r.RecordId = RecordIdOf(aRecord);
    // Opening asks 500. The numbers 515 and 516, for cancelling and for credit notes, are handed
    // to the screen as arguments and are not part of the request's own permission.
    r.Args.SetRecord(aRecord)
        .Set(QStringLiteral("ForSale"), false)
        .Set(QStringLiteral("ConvertToCreditNote"), false)
        .Set(QStringLiteral("PermissionCancel"), 515)
        .Set(QStringLiteral("PermissionCreditNote"), 516);
    return r;
}

// Plans, assessments and wallet rows of both areas (the agenda's consultation,
// the lists' and wallets' shortcuts).
std::optional<TScreenRequest> OpenPlanOrAssessment(TDBObject* aRecord) {
    // Each list names the classes of one area, and the answer is the page of the member, not of
    // the plan. A plain member record is not accepted, because it would not say which of the two
    // areas is meant.
    if (is(aRecord, {"TNutPMbrView", "TNutAsstView", "TNutPMbr", "TNutAsst", "TNutrioMemberWalletView"}))
        return OpenNutrition(aRecord);
    if (is(aRecord, {"TWktPMbr", "TFAsst", "TWktPMbrView", "TFAsstView", "TTrainerMemberWalletView"})) return OpenTraining(aRecord);
    return std::nullopt;
}

std::optional<TScreenRequest> DocumentOrEntity(TDBObject* aRecord) {
    // The document is tried first, then the person or company. The two sets of classes do not
    // overlap, so a record can match one of them at most.
    if (auto r = ShowFrameDocumenDetail(aRecord)) return r;
    return OpenEntity(aRecord, true);
}

// The general way from a record to a screen: each step either answers or passes the record on. The
// early null test is needed because later steps, such as Debit, would build a request for a new
// record out of null.
std::optional<TScreenRequest> RecordRequest(TDBObject* aRecord, bool aInsertAfterActive) {
    if (!aRecord) return std::nullopt;
    // This has to come before the last step. ShowGenericTableRecord also knows member, company and
    // staff rows but opens them in a new tab, so with the order reversed an editor that is already
    // open would not be selected.
    if (auto r = OpenEntity(aRecord, aInsertAfterActive)) return r;
    if (auto r = ShowFrameDocumenDetail(aRecord)) return r;
    if (auto r = OpenPlanOrAssessment(aRecord)) return r;
    // These three have editors in the table but are not in the list of ShowGenericTableRecord, so
    // they are asked for here.
    if (auto r = recordEditor(aRecord, {"TArchGrp", "TArchive", "TNutPStd"})) return r;
    // These openers return a request for whatever they are given, so the class is tested before
    // the call and not read from the answer.
    if (is(aRecord, {"TNutFeed"})) return NutFeed(aRecord);
    if (dynamic_cast<TWkt*>(aRecord) || is(aRecord, {"TWktView"})) return Wkt(aRecord);
    if (is(aRecord, {"TWktPStd"})) return WktPStdCRUD(aRecord);
    if (is(aRecord, {"TDebit"})) return Debit(aRecord);
    if (auto r = TagCRUD(aRecord)) return r;
    if (auto r = DocATSeriesCRUD(aRecord)) return r;
    // The last resort; its empty answer is the answer for a class that nothing opens.
    return ShowGenericTableRecord(aRecord);
}

// --------------------------------------------------------------------------- reference tables, settings menu

TScreenRequest OpenGenericTable(const QString& aTableName, TSearchType aSearchType) {
    TScreenRequest r = list(QStringLiteral("TFrameGenericSearchV2"), QStringLiteral("Pesquisa"), 0, aTableName, aSearchType, false);
    // The search type is given twice: as a value in the request, for finding an open tab, and by
    // name in the arguments, for the screen. LoadOnCreate is an addition the class and product
    // searches do not make.
    r.Args.Set(QStringLiteral("TableName"), aTableName)
        .Set(QStringLiteral("SearchType"), EnumName(aSearchType))
        .Set(QStringLiteral("LoadOnCreate"), true);
    return r;
}

TScreenRequest ExtraMenu() { return opened("ExtraMenu"); }

TScreenRequest ClassTableSearch(const QString& aTable) {
    // The schedules have a screen and kind of their own and get no table argument, so they are
    // handled before the rows.
    if (aTable == QLatin1String("TSchCla")) {
        TScreenRequest r = list(QStringLiteral("TFrameSchClaSearchV2"), s("Horários "), 4, aTable, TSearchType::Schedul);
        r.Permission = 650;
        return r;
    }
    struct TRow {
        const char* Table;
        int Permission;
        const char* Caption;
    };
    static const TRow rows[] = {{"TClassX", 652, "Pesquisa de Modalidades"},
                                {"TStudio", 654, "Pesquisa de Espaços"},
                                {"TSeason", 658, "Pesquisa de Épocas "},
                                {"TClassDt", 656, "Pesquisa de Turmas "}};
    // The rows share one generic screen and kind 0, so an open tab of one table is told from
    // another by the table name. A table without a row is shown by the plain generic search at the
    // end.
    for (const TRow& row : rows) {
        if (aTable != QLatin1String(row.Table)) continue;
        TScreenRequest r = list(QStringLiteral("TFrameGenericSearchV2"), s(row.Caption), 0, aTable, TSearchType::Schedul);
        r.Permission = row.Permission;
        r.Args.Set(QStringLiteral("TableName"), aTable).Set(QStringLiteral("SearchType"), QStringLiteral("Schedul"));
        return r;
    }
    return OpenGenericTable(aTable, TSearchType::Schedul);
}

TScreenRequest PriceTableSearch(const QString& aTable) {
    // Families and subfamilies are shown together on a screen of their own, which needs neither a
    // table nor a search argument.
    if (aTable == QLatin1String("TProdGTGrp")) {
        TScreenRequest r = list(QStringLiteral("TFrameProdGTGprSearch"), s("Famílias/Subfamílias"), 48, aTable, TSearchType::Product);
        r.Permission = 450;  // the price-table tab that leads to it
        return r;
    }
    // Anything other than plans is shown as products. The table in the request is therefore one of
    // the two known names, and an unknown aTable is not passed on.
    const bool plans = aTable == QLatin1String("TPerProd");
    TScreenRequest r = list(QStringLiteral("TFrameOthProdAndPerProdSearch"),
                            plans ? s("Pesquisa de Planos") : s("Pesquisa de Produtos"), 41,
                            plans ? QStringLiteral("TPerProd") : QStringLiteral("TOthProd"), TSearchType::Product);
    r.Permission = 450;
    r.Args.Set(QStringLiteral("TableName"), r.TableName).Set(QStringLiteral("ConfigureForSmallSearch"), false);
    return r;
}

TScreenRequest ShowFrameOccupat(const QString& aCaption) {
    TScreenRequest r = opened("ShowFrameOccupat");
    // The row has no caption of its own, since the text depends on the place the screen is opened
    // from.
    r.Caption = aCaption;
    return r;
}

TScreenRequest ShowFrameBlockClassSetting(const QString& aCaption) {
    TScreenRequest r = opened("ShowFrameBlockClassSetting");
    r.Caption = aCaption;
    return r;
}

TScreenRequest ShowFrameRGPD(const QString& aCaption, const QString& aEntityClass, qint64 aEntityId) {
    TScreenRequest r = request(QStringLiteral("TFrameRGPD"), aCaption, 11);
    r.Permission = 1040;
    // The person or company is named by class and id, without a record object, so the caller needs
    // no loaded record.
    r.Args.Set(QStringLiteral("EntityType"), aEntityClass).Set(QStringLiteral("EntityId"), aEntityId);
    return r;
}

TScreenRequest ShowFrameULoginSearch(const TFrameFilterParams& aParams, const QString& aCaption, int aModuleId,
                                     const QString& aUserEmail) {
    TScreenRequest r = request(QStringLiteral("TFrameULoginSearch"), aCaption, 15);
    r.Reuse = TScreenReuse::SameScreen;
    // An open tab of this screen is refreshed with the new filter. Module and address are
    // arguments beside the filter; kAll as the module stands for no particular one.
    r.Args.SetParams(aParams).Set(QStringLiteral("ModuleId"), aModuleId).Set(QStringLiteral("UserEmail"), aUserEmail);
    return r;
}

TScreenRequest CronSearch() { return opened("CronSearch"); }

TScreenRequest CronEditor(qint64 aCronId) {
    // An id such as 12 selects an editor already open on that automation. With 0 there is nothing
    // to compare, and selecting would bring up another unsaved automation in place of a new one.
    return cronEditor(QStringLiteral("TFrameCronCRUDV2"), aCronId, aCronId != 0 ? TScreenReuse::SameRecord : TScreenReuse::None);
}

TScreenRequest CronSearchV1() { return opened("CronSearchV1"); }

// The first version's editor: always in a new tab.
TScreenRequest CronEditorV1(qint64 aCronId) { return cronEditor(QStringLiteral("TFrameCronCRUD"), aCronId, TScreenReuse::None); }

TScreenRequest TemplatSearch() { return opened("TemplatSearch"); }

TScreenRequest TagSearch() { return opened("TagSearch"); }

// Always a new tab, whether the tag is new or saved.
std::optional<TScreenRequest> TagCRUD(TDBObject* aRecord) {
    // The class test comes first because RecordRequest offers each record it could not place
    // before; without it a record of another class would open as a tag.
    if (!is(aRecord, {"TTag"})) return std::nullopt;
    TScreenRequest r = request(QStringLiteral("Editor.TTag"), QStringLiteral("Etiqueta"), 3);
    r.RecordId = RecordIdOf(aRecord);
    r.Args.SetRecord(aRecord);
    return r;
}

TScreenRequest OfflineClass() { return opened("OfflineClass"); }

TScreenRequest DigitalArchive() { return opened("DigitalArchive"); }

TScreenRequest DocumentATSeries() { return opened("DocumentATSeries"); }

std::optional<TScreenRequest> DocATSeriesCRUD(TDBObject* aRecord) {
    if (!is(aRecord, {"TDocATSeriesView"})) return std::nullopt;
    // The editor works on the row it is given (there is no read of one series).
    return editor(QStringLiteral("TFrameDocumentATSeriesCRUD"), s("Editar Série "), 1011, 1011, aRecord, RecordIdOf(aRecord), false);
}

// --------------------------------------------------------------------------- sales, documents

}  // namespace TShellOpeners

namespace {

// The counter sale of a customer (or none): never reused.
TScreenRequest sale(const QString& aCaption, TDBObject* aCustomer, bool aInsertAfterActive) {
    // The base of the sale openers, which add the cash flow, the quotas or the pending products.
    // An open sale holds work in progress, so reuse stays unset and each request gets its own tab.
    TScreenRequest r = request(QStringLiteral("TFrameSalesCRUD"), aCaption, 2, aInsertAfterActive);
    r.Permission = 500;
    r.ProcessMessages = false;
    // "No customer" is an invalid QVariant and not the id 0, so the screen can tell a sale without
    // a customer from one whose customer has no id.
    r.Args.SetRecord(aCustomer).Set(QStringLiteral("Customer"),
                                    aCustomer ? QVariant(TShellOpeners::RecordIdOf(aCustomer)) : QVariant());
    return r;
}

// A list of qint64 has to become a QVariantList to travel in the arguments; the order of the ids
// is kept.
QVariantList idList(const QList<qint64>& aIds) {
    QVariantList ids;
    for (qint64 id : aIds) ids << QVariant(id);
    return ids;
}

}  // namespace

namespace TShellOpeners {

TScreenRequest SalesCRUD(TDBObject* aCustomer, bool aOpenOnCashFlow) {
    // Opened on its cash flow, the tab is named as the menu entry that opens it.
    TScreenRequest r = sale(aOpenOnCashFlow ? s("Fluxo de Caixa") : s("Vendas a balcão "), aCustomer, false);
    // The argument is set in both cases, so the screen can read it without a default for this
    // opener.
    r.Args.Set(QStringLiteral("OpenOnCashFlow"), aOpenOnCashFlow);
    return r;
}

TScreenRequest SalesCRUDForQuotas(TDBObject* aCustomer, const QList<qint64>& aQuotaIds, const TDateTime& aPeriodStart,
                                  const TDateTime& aPeriodEnd) {
    // A sale that starts from a customer's quotas is placed beside the tab it came from, unlike
    // the counter sale of the menu. The period is converted to QDateTime, which a QVariant can
    // hold.
    TScreenRequest r = sale(s("Vendas a balcão"), aCustomer, true);
    r.Args.Set(QStringLiteral("PeriodStart"), aPeriodStart.ToQDateTime())
        .Set(QStringLiteral("PeriodEnd"), aPeriodEnd.ToQDateTime())
        .Set(QStringLiteral("QuotaIds"), idList(aQuotaIds));
    return r;
}

TScreenRequest SalesCRUDForPendingProducts(TDBObject* aCustomer, const QList<qint64>& aPenProdIds) {
    // The same sale as for quotas, with product ids and no period. An empty id list is passed on
    // as an empty list.
    TScreenRequest r = sale(s("Vendas a balcão"), aCustomer, true);
    r.Args.Set(QStringLiteral("PenProdIds"), idList(aPenProdIds));
    return r;
}

// For a document the target is its customer, reached through the document's link; another record
// is its own target. If the link is unset the target is null, both tests fail and nothing is
// opened.
std::optional<TScreenRequest> SalesShortcut(TDBObject* aRecord) {
    TDBObject* target = aRecord;
    if (auto* d = dynamic_cast<TDocumen*>(aRecord)) target = d->EntityId();
    if (is(target, {"TMember"})) return OpenMember(target, true);
    if (is(target, {"TEnterpr"})) return OpenEnterpr(target, true);
    return std::nullopt;
}

TScreenRequest DocumenSearch(const TFrameFilterParams& aParams, bool aLockedFilters) {
    // Kind 9 is never reused: a new list every time.
    TScreenRequest r = request(QStringLiteral("TFrameDocumenSearch"), QStringLiteral("Lista de Documentos"), 9, false);
    // The request asks the list's own permission 510, not the 500 of the sale. LockedFilters is
    // passed even when it is false.
    r.Permission = 510;
    r.Args.SetParams(aParams).Set(QStringLiteral("LockedFilters"), aLockedFilters);
    return r;
}

TScreenRequest SalesMap(const TFrameFilterParams& aParams) { return opened("SalesMap", aParams); }

TScreenRequest SaftSearch() { return opened("SaftSearch"); }

TScreenRequest MBPaySearch() { return opened("MBPaySearch"); }

// --------------------------------------------------------------------------- agenda, tasks, messages

TScreenRequest Calendar(const TFrameFilterParams& aParams, bool aInsertAfterActive) {
    // No permission is set here; a caller that needs one adds it to the result, as the member's
    // agenda does with 603.
    TScreenRequest r = request(QStringLiteral("TFrameCalendarV2"), QStringLiteral("Agenda"), 47, aInsertAfterActive);
    r.Reuse = TScreenReuse::SameScreen;
    r.Args.SetParams(aParams);
    return r;
}

TScreenRequest TaskXDetails(const TFrameFilterParams& aParams, bool aInsertAfterActive) {
    // The same screen and kind as the agenda, but without the reuse: an open agenda is not turned
    // into a task list, and the tasks get a tab of their own.
    TScreenRequest r = request(QStringLiteral("TFrameCalendarV2"), QStringLiteral("Tarefas"), 47, aInsertAfterActive);
    r.Permission = 603;
    r.Args.SetParams(aParams);
    return r;
}

TFrameFilterParams CurrentWeekAgenda(const TMenuContext& aContext, qint64 aEntityId, const QString& aEntityName,
                                     int aEntityTypeId) {
    // The week is worked out by the agenda itself, so a list opened from here and the agenda agree
    // on its first and last day. The club is the one of the settings.
    return AgendaOverlay::CurrentWeek(aContext.Now, aContext.SettingsClubId, aContext.SettingsClubName, aEntityId, aEntityName,
                                      aEntityTypeId);
}

TFrameFilterParams StaffTasks(const TMenuContext& aContext, qint64 aEntityId, const QString& aEntityName, int aEntityTypeId) {
    // The filter for one staff member's tasks. The ids and their captions are set in pairs: when
    // one of them changes, the other has to follow, or the screen shows a text that does not match
    // its filter.
    TFrameFilterParams p;
    p.CalendarViewId = 4;
    p.ClubId = aContext.SettingsClubId;
    p.ClubName = aContext.SettingsClubName;
    // From the first day of the previous month to the end of this one: on 10 June that is 1 May to
    // 30 June, 23:59:59.999.
    p.StartDate = firstOfMonth(aContext.Now, 1);
    p.EndDate = lastOfMonth(aContext.Now);
    // The staff member goes into the Entity fields and the EntityRB fields are opened to all. For
    // a member's tasks, MemberDashboardDetail fills the two groups the other way round.
    p.EntityId = int(aEntityId);
    p.EntityName = aEntityName;
    p.EntityTypeEnum = aEntityTypeId;
    p.EntityRBId = kAll;
    p.EntityRBEntityTypeId = 0;
    p.Grouping = 0;
    p.TaskStatusId = 0;
    // The caption is translated from the same number as the id, so the two agree in the language
    // in use.
    p.TaskStatusDesc = TEnumTranslator::Translate(TTaskStatusFilter(0));
    p.EventStatusId = kAll;
    p.EventStatusDescription = kAllM;
    p.TaskTypeId = kAll;
    p.ProspectFollowUp = false;
    p.SelectViewId = 0;
    p.SelectViewDesc = TEnumTranslator::Translate(TDashboardTaskXDate::dtdTaskDeadLine);
    return p;
}

TScreenRequest MailingCredits(int aMessageType) {
    // The table is empty, so an open tab is recognised by its kind, 38, which must stay different
    // from 37 and 39 of the other two message lists.
    TScreenRequest r = list(QStringLiteral("TFrameMailingCredits"), s("Créditos"), 38, QString(), TSearchType::CRM, false);
    r.Permission = 800;
    r.Args.Set(QStringLiteral("MessageType"), aMessageType);
    return r;
}

TScreenRequest SMSSearch(const TFrameFilterParams& aParams) { return opened("SMSSearch", aParams); }

TScreenRequest DebItemSearch(const TFrameFilterParams& aParams, const QString& aCaption) {
    // The permission, kind and reuse come from the table; the caption is replaced because the row
    // leaves it empty.
    TScreenRequest r = opened("DebItemSearch", aParams);
    r.Caption = aCaption;
    return r;
}

TScreenRequest ContracSearch(const TFrameFilterParams& aParams) { return opened("ContracSearch", aParams); }

// --------------------------------------------------------------------------- dashboards

std::optional<TScreenRequest> DashboardDetail(const QString& aScreen, const TFrameFilterParams& aParams) {
    // Finds a detail by its screen's name, since all these rows carry the same opener name. A
    // screen without a row gives the empty answer. Callers in this code dereference the result for
    // fixed names, so a row must not be renamed or removed without changing them.
    for (const TOpenerRow& row : kOpeners) {
        if (qstrcmp(row.Opener, "DashboardDetail") != 0 || aScreen != QLatin1String(row.Screen)) continue;
        TScreenRequest r = fromRow(row);
        r.Args.SetParams(aParams);
        return r;
    }
    return std::nullopt;
}

// aIndex is the position in the rows below, so their order is part of the contract with the
// caller: a new dashboard goes at the end, and moving a row changes what an index opens.
TOpenerResult OpenOtherDashboard(int aIndex, const TMenuContext& aContext) {
    struct TRow {
        const char* Table;
        const char* Caption;
        int Kind;
        int Permission;
        const char* Screen;
    };
    static const TRow rows[] = {
        {"TNotifyDashboard", "Notas de Clientes", 50, 999, "TFrameNotifyDashboard"},
        {"TPendingDocCustomDashboard", "Doc. Pendentes (Clientes)", 51, 510, "TFramePendingDocumentDashboard"},
        {"TPendingDocSupplierDashboard", "Doc. Pendentes (Fornecedores)", 52, 850, "TFramePendingDocumentDashboard"},
        {"TCustomDiscountGroup", "Clientes com Desconto Recorrente", 53, 999, "TFrameDiscounDashboard"},
        {"TCustomAggregates", "Clientes Agregados", 54, 999, "TFrameAggregatesDashboard"},
        {"TSpecific", "Pagamentos por Aulas", 56, 999, "TFrameSpecific"},
        {"TPendingProducts", "Produtos Pendentes", 58, 999, "TFramePenProdDashboard"},
        {"TPaymentCustomDashboard", "Recibos de Clientes", 59, 510, "TFramePaymentCustomDashboard"},
    };
    // The rows go from 0 to 7; index 8 or -1 leads to the message. Catalogue relies on this to
    // find the end of the rows.
    if (aIndex < 0 || aIndex >= int(std::size(rows))) return TOpenerResult::Say(s("Brevemente disponível!"));
    const TRow& row = rows[aIndex];
    TScreenRequest r = list(QLatin1String(row.Screen), s(row.Caption), row.Kind, QLatin1String(row.Table), TSearchType::Dashboard);
    r.Permission = row.Permission;
    if (aIndex == 0) {
        // Just the first and last day of the week are taken from the agenda's filter. The notes
        // get a fresh one, so the agenda's other choices do not narrow them.
        const TFrameFilterParams week = CurrentWeekAgenda(aContext, 0, QString(), 0);
        TFrameFilterParams p;
        p.Block = 0;
        p.BlockType = 0;
        p.StartDate = week.StartDate;
        p.EndDate = week.EndDate;
        p.ShowCreateDate = true;
        p.ClubId = aContext.SettingsClubId;
        p.ClubName = aContext.SettingsClubName;
        r.Args.SetParams(p);
    } else if (aIndex == 1 || aIndex == 2) {
        // Two rows share one screen, and this argument tells it whose documents to show: index 1
        // the customers', index 2 the suppliers'. Their kinds and tables differ too, so both lists
        // can be open side by side.
        r.Args.Set(QStringLiteral("TableName"), aIndex == 1 ? QStringLiteral("TCustom") : QStringLiteral("TSupplie"));
    }
    return TOpenerResult::Open(r);
}

TOpenerResult MemberDashboardDetail(const TDetailMember& aMember, const TDateTime& aPeriodStart, const TDateTime& aPeriodEnd,
                                    int aOpenType, const TMenuContext& aContext) {
    // An unsaved member has no rows to show; the empty result means that nothing is opened and no
    // text is shown.
    if (aMember.Id == 0) return {};
    // Everything up to the switch is common ground, and a case then overrides what it needs. A
    // field added here reaches each view that uses p, but not the three history lists, which start
    // from a filter of their own.
    TFrameFilterParams p;
    p.StartDate = aPeriodStart;
    p.EndDate = aPeriodEnd;
    // The times span whole days whatever hours the period carries: from midnight of the first day
    // to 23:59:59.999 of the last.
    p.StartTime = aPeriodStart.DatePart();
    p.EndTime = lastOfDay(aPeriodEnd);
    // Some lists read the Entity fields and others the Member fields, so the member is written to
    // both.
    p.EntityId = p.MemberId = int(aMember.Id);
    p.EntityName = p.MemberName = aMember.Name;
    p.CustomCod = aMember.CustomCod;
    // The member's rows count wherever they arose, so the club is opened to all; the tasks set it
    // back to the settings' club.
    p.ClubId = kAll;
    p.ClubName = kAllM;
    // Moves the member from the Entity fields to the EntityRB fields and opens the former to all.
    // Tasks and agenda need this arrangement because there Entity stands for the one the entry
    // belongs to, as in StaffTasks.
    auto forMember = [&](TFrameFilterParams& f) {
        f.EntityRBId = int(aMember.Id);
        f.EntityRBName = aMember.Name;
        f.EntityRBCustomCod = aMember.CustomCod;
        f.EntityRBEntityTypeId = 0;
        f.EntityId = kAll;
        f.EntityName = kAllM;
        f.EntityTypeEnum = -9999997;
    };
    // The number comes from the caller as an int; one that matches no case leaves the switch and
    // reaches the empty result at the end.
    switch (static_cast<TMemberDashboardOpenType>(aOpenType)) {
    case TMemberDashboardOpenType::Accesses:
        p.AccReqMoveFilter = 1;
        p.AccReqMoveFilterDescription = TEnumTranslator::Translate(TAccReqMoveFilter(1));
        p.EntityTypeEnum = 0;
        p.EntityTypeEnumDesc = TEnumTranslator::Translate(TEntityTypeEnum(0));
        p.AccZoneId = kAll;
        p.AccZoneDesc = kAllF;
        p.AccDevId = kAll;
        p.AccDevDesc = kAllM;
        // The dereference relies on the row for this screen in kOpeners, which also supplies
        // permission 940.
        return TOpenerResult::Open(*DashboardDetail(QStringLiteral("TFrameAccReqAccessesDetailsDashboard"), p));
    case TMemberDashboardOpenType::ClassBookings:
        // Trainer, class, type and weekday are all opened, since the member is the one thing that
        // narrows this list.
        p.TrainerId = kAll;
        p.TrainerName = kAllM;
        p.ClassXId = kAll;
        p.ClassXDesc = kAllF;
        p.ClassTpId = kAll;
        p.ClassTpDesc = kAllM;
        p.DayWkId = kAll;
        p.DayWkDesc = QStringLiteral("Todos os dias");
        p.EnrolledInClassId = 0;
        p.EnrolledInClassDesc = TEnumTranslator::Translate(TEnrolledInClass::eicAll);
        p.TicketTypeId = 1;
        p.TicketTypeDesc = TEnumTranslator::Translate(TTicketType::ttValid);
        return TOpenerResult::Open(*DashboardDetail(QStringLiteral("TFrameGroupClassesDailyClassesPresencesDashBoard"), p));
    case TMemberDashboardOpenType::Tasks: {
        // The task view belongs to the new calendar; without it the button opens nothing.
        if (!aContext.NewCalendarEnabled) return {};
        p.CalendarViewId = 4;
        p.ClubId = aContext.SettingsClubId;
        p.ClubName = aContext.SettingsClubName;
        // The period handed in is replaced: tasks are shown from the start of last month to the
        // end of this one, like the tasks of a staff member.
        p.StartDate = firstOfMonth(aContext.Now, 1);
        p.EndDate = lastOfMonth(aContext.Now);
        p.Grouping = 0;
        p.TaskStatusId = 0;
        p.TaskStatusDesc = TEnumTranslator::Translate(TTaskStatusFilter(0));
        p.SelectViewId = 0;
        p.SelectViewDesc = TEnumTranslator::Translate(TDashboardTaskXDate::dtdTaskDeadLine);
        p.TaskTypeId = kAll;
        p.TaskTypeDesc = kAllF;
        p.ProspectFollowUp = false;
        // Called after the other fields because it overwrites the EntityId and EntityName set at
        // the top.
        forMember(p);
        return TOpenerResult::Open(TaskXDetails(p, false));
    }
    case TMemberDashboardOpenType::Agenda: {
        p.CalendarViewId = 0;
        // The agenda shows the current month, not the period of the member's screen.
        p.StartDate = firstOfMonth(aContext.Now);
        p.EndDate = lastOfMonth(aContext.Now);
        p.EventStatusId = kAll;
        p.EventStatusDescription = kAllM;
        p.CalendarShowGroupClasses = false;
        TScreenRequest r;
        // With the new calendar the member moves to the EntityRB fields and permission 603 is
        // asked. Otherwise the member stays in the Entity fields, with the staff opened to all.
        if (aContext.NewCalendarEnabled) {
            forMember(p);
            r = Calendar(p, true);
            r.Permission = 603;
        } else {
            p.StaffId = kAll;
            r = Calendar(p, true);
        }
        return TOpenerResult::Open(r);
    }
    case TMemberDashboardOpenType::Messages: return TOpenerResult::Open(SMSSearch(p));
    case TMemberDashboardOpenType::SignInLog:
        // No module and no address narrow the log; the member comes through the filter.
        return TOpenerResult::Open(ShowFrameULoginSearch(p, s("Registo de sessões "), kAll, QString()));
    case TMemberDashboardOpenType::DirectDebits: return TOpenerResult::Open(DebItemSearch(p, s("Débitos ")));
    case TMemberDashboardOpenType::PTSessions: {
        p.TrainerId = kAll;
        p.TrainerName = kAllM;
        p.SessioXStateFilter = 4;
        p.SelectViewId = 2;
        p.SelectViewDesc = TEnumTranslator::Translate(TSessioXDateFilter::sdfDoneDate);
        // Opened whatever the calendar setting: the editor's button would otherwise do nothing at all.
        TScreenRequest r = *DashboardDetail(QStringLiteral("TFrameDashboardCenterPTSessionsDetailsV2"), p);
        // Both arguments come on top of the filter DashboardDetail has set; adding them does not
        // replace it.
        r.Args.Set(QStringLiteral("DetailsView"), 1).Set(QStringLiteral("ShowPeriodDatesInFilter"), true);
        return TOpenerResult::Open(r);
    }
    case TMemberDashboardOpenType::Contracts:
        // Just EntityName is shortened to first and last name; MemberName keeps the full one.
        p.EntityName = TSysMisc::GetFirstLastName(aMember.Name);
        return TOpenerResult::Open(ContracSearch(p));
    case TMemberDashboardOpenType::WorkoutPlans:
    case TMemberDashboardOpenType::Assessments:
    case TMemberDashboardOpenType::MealPlans: {
        // The member's own records, every state, whoever made them.
        TFrameFilterParams h;
        // A fresh filter on purpose: p holds the period and would hide older plans and
        // assessments.
        h.ShowCreateDate = false;
        h.MemberId = int(aMember.Id);
        h.MemberName = aMember.Name;
        h.CustomCod = aMember.CustomCod;
        // The three lists share the filter, so the type is looked at again to choose among them.
        // The null record says that no dashboard row narrows the list, and true places the tab
        // beside the member's.
        const auto type = static_cast<TMemberDashboardOpenType>(aOpenType);
        if (type == TMemberDashboardOpenType::WorkoutPlans) return TOpenerResult::Open(WktPMbrSearch(nullptr, h, true));
        if (type == TMemberDashboardOpenType::Assessments) return TOpenerResult::Open(FAsstSearch(nullptr, h, true));
        return TOpenerResult::Open(NutPMbrSearch(nullptr, h, true));
    }
    }
    // Reached for a number outside the known types; nothing is opened.
    return {};
}

// --------------------------------------------------------------------------- people searches

TScreenRequest EnterprSearch() { return opened("EnterprSearch"); }

TScreenRequest SupplieSearch() { return opened("SupplieSearch"); }

TScreenRequest ProspecSearch() {
    TScreenRequest r = list(QStringLiteral("TFrameProspecSearchV2"), QStringLiteral("Pesquisa de Prospects"), 28,
                            QStringLiteral("TProspecView"), TSearchType::Prospec, false);
    r.Permission = 150;
    // An argument of its own asks for the import button, so the screen can be used elsewhere
    // without it.
    r.Args.Set(QStringLiteral("ConfigureForSmallSearch"), false).Set(QStringLiteral("ShowImportButton"), true);
    return r;
}

std::optional<TScreenRequest> ProspecShortcut(TDBObject* aRecord) {
    // A search row leads to the editor of a new member filled from the prospect. This test has to
    // come first, because OpenEntity knows the same row and would open the prospect's own editor;
    // a full TProspec record still goes there.
    if (is(aRecord, {"TProspecView"})) return ShowFrameMember(nullptr, aRecord, true);
    return OpenEntity(aRecord, true);
}

// --------------------------------------------------------------------------- messages

// The message centre asks no screen permission: its sending and export options do.
TScreenRequest MessageCenter() {
    return list(QStringLiteral("TFrameMessageCenter"), QStringLiteral("Lista de Contactos"), 37, QString(), TSearchType::CRM, false);
}

TScreenRequest MailingHistory(const TMenuContext& aContext) {
    TScreenRequest r = list(QStringLiteral("TFrameMailingHistory"), s("Histórico"), 39, QString(), TSearchType::CRM, false);
    r.Permission = 800;
    // Both ends of the period are the present moment, so the list starts on today. The club is the
    // filter club of the main window and not the settings' club used by the wallets.
    TFrameFilterParams p;
    p.StartDate = aContext.Now;
    p.EndDate = aContext.Now;
    p.ClubId = aContext.ClubIdForFilter;
    p.ClubName = aContext.ClubNameForFilter;
    p.EntityId = kAll;
    r.Args.SetParams(p);
    return r;
}

TScreenRequest MailingTemplat() { return opened("MailingTemplat"); }

// --------------------------------------------------------------------------- direct debits, purchases, stock

TFrameFilterParams DebitPeriod(const TMenuContext& aContext) {
    // From the first of the month a year ago to one month ahead, with the time of day kept at the
    // end: on 15 May 2024 at 10:00 it is 1 May 2023 to 15 June 2024 at 10:00. If the next month is
    // shorter, addMonths takes its last day.
    TFrameFilterParams p;
    p.StartDate = firstOfMonth(aContext.Now, 12);
    p.EndDate = TDateTime::FromQDateTime(aContext.Now.ToQDateTime().addMonths(1));
    return p;
}

TScreenRequest DebitSearch(const TFrameFilterParams& aParams) { return opened("DebitSearch", aParams); }

TScreenRequest Debit(TDBObject* aDebit) {
    // A record that is not a TDebit has the id 0 and would open a new run, which is why the
    // shortcut of the debit list tests the class before it calls this.
    return editor(QStringLiteral("TFrameDebitCRUD"), QStringLiteral("Processamento SEPA "), 550, 550, aDebit, idIf(aDebit, {"TDebit"}),
                  true);
}

std::optional<TScreenRequest> DebitShortcut(TDBObject* aRecord) {
    // Rows inside a run lead to the person or company, or to the invoice; the run itself is not
    // accepted here.
    if (is(aRecord, {"TMemberView", "TEnterprView"})) return OpenEntity(aRecord, true);
    if (is(aRecord, {"TInvoiceView"})) return ShowFrameDocumenDetail(aRecord);
    return std::nullopt;
}

TScreenRequest SupplieDocSearch() { return opened("SupplieDocSearch"); }

TScreenRequest SupplieDoc(TDBObject* aDocumen) { return opened("SupplieDoc", aDocumen); }

std::optional<TScreenRequest> SupplieDocShortcut(TDBObject* aRecord) {
    // The null test after the cast covers a null record as well as a record of another class.
    auto* d = dynamic_cast<TDocumen*>(aRecord);
    if (!d) return std::nullopt;
    const TDocSett* type = d->DocSettId();
    // Documents whose type has the id -220 are shown in the general document view and the others
    // in the supplier editor. A document without a type takes the second way, because the link is
    // tested before its id is read.
    if (type && DBObjectId(type) == -220) return ShowFrameDocumenDetail(aRecord);
    return SupplieDoc(aRecord);
}

TScreenRequest Inventory() { return opened("Inventory"); }

std::optional<TScreenRequest> InventoryShortcut(TDBObject* aRecord) {
    // Just invoice rows open from the inventory; for any other row the shortcut does nothing.
    if (is(aRecord, {"TInvoiceView"})) return ShowFrameDocumenDetail(aRecord);
    return std::nullopt;
}

TScreenRequest StockOutSearch() { return opened("StockOutSearch"); }

// --------------------------------------------------------------------------- nutrition

qint64 NutritionMemberId(const TDBObject* aRecord) {
    // The order of the template arguments carries the meaning: wallet row, plan row, assessment
    // row, plan, assessment. Two of them swapped could still compile but would read the member the
    // wrong way.
    return areaMember<TNutrioMemberWalletView, TNutPMbrView, TNutAsstView, TNutPMbr, TNutAsst>(aRecord);
}

qint64 TrainingMemberId(const TDBObject* aRecord) {
    return areaMember<TTrainerMemberWalletView, TWktPMbrView, TFAsstView, TWktPMbr, TFAsst>(aRecord);
}

}  // namespace TShellOpeners

namespace {

// The nutrition and the training area: a member's page, and the wallet of
// the professionals' members, which the side menu opens on the members of
// nobody's.
struct TMemberArea {
    // What the two areas have in common is written once, in the functions that take this record;
    // the fields hold the differences.
    const char* Page;
    const char* PageCaption;
    // Asked for the page and for the wallet alike.
    int Permission;
    const char* Wallet;
    int WalletKind;
    const char* WalletTable;
    TSearchType WalletSearchType;
    // A pointer to the filter field that names the professional, NutrioId or TrainerId, so that
    // one function can fill either.
    int TFrameFilterParams::*Nobody;
    QString TFrameFilterParams::*NobodyName;
    // Shown as the name of the professional when the wallet is opened on the members without one.
    const char* NobodyCaption;
};

const TMemberArea kNutritionArea{"TFrameNutritionCRUD", "N-Cliente:...", 750, "TFrameNutrioMemberWallet", 33,
                                 "TFrameNutrioMemberWallet", TSearchType::Nutrition, &TFrameFilterParams::NutrioId,
                                 &TFrameFilterParams::NutrioName, "Sem nutricionista"};
const TMemberArea kTrainingArea{"TFrameTrainingCRUD", "P-Cliente:...", 700, "TFrameTrainerMemberWallet", 25,
                                "TTrainerMemberWalletView", TSearchType::TrainerMemberWallet, &TFrameFilterParams::TrainerId,
                                &TFrameFilterParams::TrainerName, "Sem Professor"};

// A member's page: one per member (a page of no member stands for every
// request of none).
TScreenRequest memberPage(const TMemberArea& aArea, TDBObject* aRecord, qint64 aMemberId) {
    // The member's id and not the record's is the key of the page: plan 40 and assessment 12 of
    // member 7 both give RecordId 7 and meet in one tab.
    TScreenRequest r = request(QLatin1String(aArea.Page), QLatin1String(aArea.PageCaption), 2);
    r.Permission = aArea.Permission;
    r.RecordId = aMemberId;
    r.Reuse = TScreenReuse::SameRecord;
    // A record that leads to no member is left out, so the page starts empty. MemberId is set in
    // any case, with 0 for none.
    if (aMemberId != 0) r.Args.SetRecord(aRecord);
    r.Args.Set(QStringLiteral("MemberId"), aMemberId);
    return r;
}

// Always a new page.
TScreenRequest newPage(TScreenRequest aRequest) {
    // Undoes the reuse memberPage sets, so the two ways to a page differ in nothing else.
    aRequest.Reuse = TScreenReuse::None;
    return aRequest;
}

// The wallet from the side menu: an open one is selected as it is.
TScreenRequest walletOfMenu(const TMemberArea& aArea, const TMenuContext& aContext) {
    TFrameFilterParams p = walletFilter(aContext);
    // Written through the member pointer: NutrioId for nutrition, TrainerId for training. The 0
    // selects the members who have no professional, whereas kAll would show the wallets of all of
    // them.
    p.*aArea.Nobody = 0;
    p.*aArea.NobodyName = s(aArea.NobodyCaption);
    // The reuse is SameList, so the filter set below serves a newly opened wallet and does not
    // disturb one already in use.
    TScreenRequest r = asking(aArea.Permission, list(QLatin1String(aArea.Wallet), QStringLiteral("Carteira de Clientes"), aArea.WalletKind,
                                                     QLatin1String(aArea.WalletTable), aArea.WalletSearchType, false));
    r.Args.SetParams(p).Set(QStringLiteral("ForSelection"), false);
    return r;
}

// The wallet with a dashboard's filter: an open wallet is refreshed with it.
TScreenRequest walletWith(const TMemberArea& aArea, const TFrameFilterParams& aParams, bool aInsertAfterActive) {
    // In contrast to the menu's wallet, the filter is taken as the caller built it and is put into
    // an open wallet as well. The nobody fields are not touched.
    TScreenRequest r = sameScreen(QLatin1String(aArea.Wallet), QStringLiteral("Carteira de Clientes"), aArea.WalletKind, aArea.Permission,
                                  aParams);
    r.InsertAfterActive = aInsertAfterActive;
    r.Args.Set(QStringLiteral("ForSelection"), false);
    return r;
}

// A history list of plans or assessments, narrowed by a dashboard's row (none from the menu).
TScreenRequest history(const QString& aScreen, const QString& aCaption, int aKind, const QString& aTable, TSearchType aSearchType,
                       int aPermission, TDBObject* aFilter, const TFrameFilterParams& aParams, bool aInsertAfterActive) {
    // The filter refreshes an open history list. The dashboard row goes along as the record,
    // without a RecordId, because it narrows the list and is not itself opened.
    TScreenRequest r = withParams(aScreen, aCaption, aKind, aTable, aSearchType, aParams, aInsertAfterActive);
    r.Permission = aPermission;
    r.Args.SetRecord(aFilter);
    return r;
}

}  // namespace

namespace TShellOpeners {

// The page opens on the member the record is about; a record that names no member gives the page
// of none.
TScreenRequest OpenNutrition(TDBObject* aRecord) { return memberPage(kNutritionArea, aRecord, NutritionMemberId(aRecord)); }

TScreenRequest ShowFrameNutrition(TDBObject* aRecord) { return newPage(OpenNutrition(aRecord)); }

// Two overloads: this one builds its filter from the context for the menu, the next takes a
// finished filter from a dashboard.
TScreenRequest NutrioMemberWallet(const TMenuContext& aContext) { return walletOfMenu(kNutritionArea, aContext); }

TScreenRequest NutrioMemberWallet(const TFrameFilterParams& aParams, bool aInsertAfterActive) {
    return walletWith(kNutritionArea, aParams, aInsertAfterActive);
}

TScreenRequest NutAsstSearch(TDBObject* aFilter, const TFrameFilterParams& aParams, bool aInsertAfterActive) {
    // The number 8 is the kind and 750 the permission; with the table and the search type, the
    // kind decides which open tab is refreshed.
    return history(QStringLiteral("TFrameNutAsstSearch"), QStringLiteral("Avaliações Nutricionais"), 8, QStringLiteral("TNutAsstView"),
                   TSearchType::Nutrition, 750, aFilter, aParams, aInsertAfterActive);
}

TScreenRequest NutPMbrSearch(TDBObject* aFilter, const TFrameFilterParams& aParams, bool aInsertAfterActive) {
    return history(QStringLiteral("TFrameNutPMbrSearch"), QStringLiteral("Planos Alimentares"), 34, QStringLiteral("TNutPMbrView"),
                   TSearchType::Nutrition, 750, aFilter, aParams, aInsertAfterActive);
}

TScreenRequest NutritionModelSearch() { return opened("NutritionModelSearch"); }

TScreenRequest NutFeedSearch() { return opened("NutFeedSearch"); }

TScreenRequest NutFeed(TDBObject* aNutFeed) { return opened("NutFeed", aNutFeed); }

// --------------------------------------------------------------------------- trainer area

TScreenRequest OpenTraining(TDBObject* aRecord) { return memberPage(kTrainingArea, aRecord, TrainingMemberId(aRecord)); }

TScreenRequest ShowFrameTraining(TDBObject* aRecord) { return newPage(OpenTraining(aRecord)); }

TScreenRequest TrainerMemberWallet(const TMenuContext& aContext) { return walletOfMenu(kTrainingArea, aContext); }

TScreenRequest TrainerMemberWallet(const TFrameFilterParams& aParams, bool aInsertAfterActive) {
    return walletWith(kTrainingArea, aParams, aInsertAfterActive);
}

TScreenRequest TrainerDailyClassesSearch() { return opened("TrainerDailyClassesSearch"); }

TScreenRequest FAsstSearch(TDBObject* aFilter, const TFrameFilterParams& aParams, bool aInsertAfterActive) {
    return history(QStringLiteral("TFrameFAsstSearch"), s("Avaliações físicas"), 29, QStringLiteral("TFAsstView"), TSearchType::FAsst,
                   706, aFilter, aParams, aInsertAfterActive);
}

TScreenRequest WktPMbrSearch(TDBObject* aFilter, const TFrameFilterParams& aParams, bool aInsertAfterActive) {
    TScreenRequest r = history(QStringLiteral("TFrameWktPMbrSearch"), QStringLiteral("Planos de treino"), 26,
                               QStringLiteral("TWktPMbrView"), TSearchType::WktPMbr, 703, aFilter, aParams, aInsertAfterActive);
    // These arguments are set on each way to the list, from the menu as from a dashboard, on top
    // of the filter and row history() has put in.
    r.Args.Set(QStringLiteral("PlanState"), QStringLiteral("waWillExpireWorkout")).Set(QStringLiteral("ForSelection"), false);
    return r;
}

TScreenRequest WktSearch() {
    TScreenRequest r = list(QStringLiteral("TFrameWktSearch"), s("Biblioteca de Exercícios"), 24, QStringLiteral("TWktView"),
                            TSearchType::Wkt, false);
    r.Permission = 709;
    // The library is opened for work on it and not to pick an exercise for another screen.
    r.Args.Set(QStringLiteral("ForSelection"), false);
    return r;
}

TScreenRequest Wkt(TDBObject* aWkt) {
    // A TWkt or a class derived from it is accepted through the cast, the search row by its name.
    // Any other record, and null, becomes a new exercise.
    const qint64 id = dynamic_cast<TWkt*>(aWkt) || is(aWkt, {"TWktView"}) ? RecordIdOf(aWkt) : 0;
    return editor(QStringLiteral("TFrameWktCRUD"), s("Exercício "), 709, 709, aWkt, id, true);
}

TScreenRequest WktPStdSearch() { return opened("WktPStdSearch"); }

TScreenRequest WktPStdCRUD(TDBObject* aWktPStd) { return opened("WktPStdCRUD", aWktPStd); }

// --------------------------------------------------------------------------- dashboard details

TScreenRequest DashboardCenter(int aPermission, int aTabIndex) {
    TFrameFilterParams p;
    // The tab travels in the filter and the reuse is WithParams. So if the dashboard is open on
    // tab 11 and tab 10 is asked for, the same tab of the main window is refreshed with TabIndex
    // 10, and no second dashboard appears.
    p.TabIndex = aTabIndex;
    TScreenRequest r =
        withParams(QStringLiteral("TFrameDashboardCenter"), QStringLiteral("Dashboard"), 45, QString(), TSearchType::Dashboard, p, false);
    // The number is the caller's, because each tab has its own: the menu passes 900 for the sales
    // tab, and TShellMenu::DashboardCenter passes 0.
    r.Permission = aPermission;
    return r;
}

TScreenRequest PerPayDetail(const TFrameFilterParams& aParams) { return opened("PerPayDetail", aParams); }

TScreenRequest EvaluationPlanHeaderResume(const TFrameFilterParams& aParams, TFramesResumeHeaderEvaluationPlan aKind) {
    // One screen shows several summaries, told apart by aKind. The caption is the visible part of
    // that; the key below is what tells the tabs apart.
    QString caption;
    switch (aKind) {
    case TFramesResumeHeaderEvaluationPlan::frhepTrainingPlan: caption = QStringLiteral("Planos p/ Professor"); break;
    case TFramesResumeHeaderEvaluationPlan::frhepPhysicalAssessment: caption = s("Avaliações p/ Professor"); break;
    case TFramesResumeHeaderEvaluationPlan::frhepNutritionalAssessment: caption = s("Avaliações p/ Nutricionista"); break;
    default: caption = QStringLiteral("Planos p/ Nutricionista"); break;
    }
    TScreenRequest r =
        sameScreen(QStringLiteral("TFrameDashboardCenterEvaluationPlanHeaderResumeResume"), caption, 3, 965, aParams);
    // All kinds share the screen name, so the reuse needs the kind beside it. The same text is
    // handed to the screen, which keeps key and content in step.
    r.ReuseKey = EnumName(aKind);
    r.Args.Set(QStringLiteral("FramesResumeHeaderEvaluationPlan"), r.ReuseKey);
    return r;
}

TScreenRequest SalesPayMech(const TFrameFilterParams& aParams) { return opened("SalesPayMech", aParams); }

TScreenRequest SalesDetail(const TFrameFilterParams& aParams) { return opened("SalesDetail", aParams); }

TScreenRequest SalesResume(const TFrameFilterParams& aParams) { return opened("SalesResume", aParams); }

TScreenRequest MemberStatusDetails(const TFrameFilterParams& aParams) {
    // This detail has a kind and an argument of its own and is opened anew each time.
    TScreenRequest r =
        detail(QStringLiteral("TFrameDashboardCenterClientsMemberStatusDetails"), QStringLiteral("Clientes por Estado"), 16, 910, aParams);
    r.Args.Set(QStringLiteral("GroupByDay"), true);
    return r;
}

TScreenRequest ClassDtDashboardSummary(const TFrameFilterParams& aParams) { return opened("ClassDtDashboardSummary", aParams); }

TScreenRequest ClassDtDashboard(TDBObject* aRow) {
    // An open detail of this screen is used again for another class group; the group comes as the
    // record and there is no filter.
    TScreenRequest r = request(QStringLiteral("TFrameClassDtDashboard"), QStringLiteral("Detalhe de turma "), 3);
    r.Permission = 945;
    r.Reuse = TScreenReuse::SameScreen;
    r.Args.SetRecord(aRow);
    return r;
}

TScreenRequest NPSDetails(const TFrameFilterParams& aParams) { return opened("NPSDetails", aParams); }

TScreenRequest NPSResumeByStaff(const TFrameFilterParams& aParams) { return opened("NPSResumeByStaff", aParams); }

TOpenerResult PTSessionsDetails(const TFrameFilterParams& aParams, int aDetailsView, bool aShowPeriodDatesInFilter,
                                const TMenuContext& aContext) {
    // The sessions list needs the new calendar. Callers must look at Request before they use it,
    // because without that calendar the result is empty.
    if (!aContext.NewCalendarEnabled) return {};
    TScreenRequest r = *DashboardDetail(QStringLiteral("TFrameDashboardCenterPTSessionsDetailsV2"), aParams);
    r.Args.Set(QStringLiteral("DetailsView"), aDetailsView).Set(QStringLiteral("ShowPeriodDatesInFilter"), aShowPeriodDatesInFilter);
    return TOpenerResult::Open(r);
}

TOpenerResult PTSessionsAdhesionsOrDropouts(const TFrameFilterParams& aParams, int aDetailsView, bool aShowPeriodDatesInFilter,
                                            const TMenuContext& aContext) {
    TOpenerResult o = PTSessionsDetails(aParams, aDetailsView, aShowPeriodDatesInFilter, aContext);
    // The empty result is passed on as it is; the changes below need a request to work on.
    if (!o.Request) return o;
    // This list has no refresh of its own: an open session list shows the view instead.
    o.Request->ReuseScreen = o.Request->Screen;
    // Replaced after ReuseScreen has taken the old name. In the opposite order both would hold the
    // new screen, and an open session list would not be found.
    o.Request->Screen = QStringLiteral("TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails");
    return o;
}

TFrameFilterParams PTSessionsOfMonth(const TMenuContext& aContext) {
    // The menu's starting filter: the current month, any trainer, any member, the settings' club.
    // It reads the context alone, so it can be built before it is known whether the list can be
    // opened.
    TFrameFilterParams p;
    p.StartDate = firstOfMonth(aContext.Now);
    p.EndDate = lastOfMonth(aContext.Now);
    p.TrainerId = kAll;
    p.TrainerName = kAllM;
    p.ClubId = aContext.SettingsClubId;
    p.ClubName = aContext.SettingsClubName;
    p.MemberId = kAll;
    p.SessioXStateFilter = 1;
    p.SessioXAdhesionsFilter = kAll;
    p.SelectViewId = 0;
    p.SelectViewDesc = TEnumTranslator::Translate(TSessioXDateFilter::sdfScheduling);
    p.GroupColumnsDashboardPTSessionDetailId = 2;
    return p;
}

TOpenerResult DashboardTaskXSearch(const TFrameFilterParams& aParams, const TMenuContext& aContext) {
    // The same gate as for the PT sessions: without the new calendar the result is empty.
    if (!aContext.NewCalendarEnabled) return {};
    return TOpenerResult::Open(Calendar(aParams, true));
}

}  // namespace TShellOpeners

namespace {

// Maps a screen to what its shortcut opens. An entry has to give an empty answer for records it
// does not know, so openers that build a request from anything, such as Debit, stand behind a
// class test.
const QHash<QString, TShellOpeners::TFrameShortcutOpener>& frameShortcuts() {
    using namespace TShellOpeners;
    static const QHash<QString, TFrameShortcutOpener> shortcuts = {
        {QStringLiteral("TFrameSalesCRUD"), &SalesShortcut},
        {QStringLiteral("TFrameProspecCRUDV2"), &ProspecShortcut},
        {QStringLiteral("TFrameSupplieDocSearch"), &SupplieDocShortcut},
        {QStringLiteral("TFrameDebitCRUD"), &DebitShortcut},
        // Its collection runs only: any other record would open a new, empty run.
        {QStringLiteral("TFrameDebitSearch"),
         [](TDBObject* aRecord) { return is(aRecord, {"TDebit"}) ? std::optional<TScreenRequest>(Debit(aRecord)) : std::nullopt; }},
        {QStringLiteral("TFrameInventory"), &InventoryShortcut},
        {QStringLiteral("TFrameStockOutSearch"), &OpenStockObject},
        {QStringLiteral("TFrameDocumenSearch"), &DocumentOrEntity},
        {QStringLiteral("TFrameMBPaySearch"), &DocumentOrEntity},
        {QStringLiteral("TFrameTagSearch"), &TagCRUD},
        {QStringLiteral("TFrameDocumentATSeriesSearch"), &DocATSeriesCRUD},
        // A class group's slot opens the members enrolled in it.
        {QStringLiteral("TFrameClassDtDashboardSummary"),
         [](TDBObject* aRecord) {
             // ClassDtDashboard does not look at the class of its row, so the test is made here.
             return is(aRecord, {"TSchCEntSubscribersDetailed"}) ? std::optional<TScreenRequest>(ClassDtDashboard(aRecord)) : std::nullopt;
         }},
    };
    return shortcuts;
}

}  // namespace

namespace TShellOpeners {

// Null for a screen that has no shortcut; callers test the result before they call it.
TFrameShortcutOpener FrameShortcutOf(const QString& aScreen) { return frameShortcuts().value(aScreen, nullptr); }

QStringList FrameShortcutScreens() {
    // The keys of a QHash come in no fixed order, so they are sorted to give the same list on each
    // run.
    QStringList screens = frameShortcuts().keys();
    screens.sort();
    return screens;
}

QList<TOpenerSample> Catalogue() {
    // Calls the openers with harmless sample values and lists the requests under the openers'
    // names, so they can be looked at without opening a screen. An opener added to this code
    // should get a line here as well.
    TMenuContext c;
    c.SettingsClubId = 1;
    c.NewCalendarEnabled = true;  // the openers that need the new calendar open something
    c.Now = TDateTime::Now();
    TFrameFilterParams p;
    const TDateTime now = c.Now;
    QList<TOpenerSample> l;
    // The list is taken by value and moved in, so r can be passed several times below and the
    // sample keeps its own copy.
    auto add = [&l](const char* aName, QList<TScreenRequest> aRequests) { l << TOpenerSample{QLatin1String(aName), std::move(aRequests)}; };
    // Drops the empty answers, so a dispatcher that opens nothing for null is listed with no
    // requests.
    auto some = [](std::initializer_list<std::optional<TScreenRequest>> aRequests) {
        QList<TScreenRequest> r;
        for (const auto& o : aRequests)
            if (o) r << *o;
        return r;
    };
    // The same for an opener that answers with a TOpenerResult: a result without a request becomes
    // an empty list.
    auto result = [](const TOpenerResult& aResult) {
        return aResult.Request ? QList<TScreenRequest>{*aResult.Request} : QList<TScreenRequest>{};
    };
    QList<TScreenRequest> staffKinds, staffSearches;
    // Driven by the table, so a new staff kind appears in both samples without a change here. The
    // null record gives the editor of a new person.
    for (const TStaffKind& k : kStaffKinds) {
        if (auto r = OpenStaffKind(QLatin1String(k.Kind), nullptr)) staffKinds << *r;
        staffSearches << StaffSearch(QLatin1String(k.Kind));
    }

    // --- people and companies
    add("MemberSearch", {MemberSearch()});
    add("OpenMember", {OpenMember(nullptr, true)});
    add("ShowFrameMember", {ShowFrameMember(nullptr, nullptr, true)});
    add("OpenEnterpr", {OpenEnterpr(nullptr, true)});
    add("OpenSupplie", {OpenSupplie(nullptr)});
    add("OpenProspec", {OpenProspec(nullptr)});
    add("OpenStaffKind", staffKinds);
    add("StaffSearch", staffSearches);
    add("EnterprSearch", {EnterprSearch()});
    add("SupplieSearch", {SupplieSearch()});
    add("ProspecSearch", {ProspecSearch()});
    // A null record matches no class, so this sample and those of the other dispatchers are empty;
    // the name is still listed.
    add("ProspecShortcut", some({ProspecShortcut(nullptr)}));
    add("OpenEntity", some({OpenEntity(nullptr, true)}));
    // --- record dispatchers
    add("OpenStockObject", some({OpenStockObject(nullptr)}));
    add("ShowGenericTableRecord", some({ShowGenericTableRecord(nullptr)}));
    add("ShowFrameDocumenDetail", some({ShowFrameDocumenDetail(nullptr)}));
    add("OpenPlanOrAssessment", some({OpenPlanOrAssessment(nullptr)}));
    add("DocumentOrEntity", some({DocumentOrEntity(nullptr)}));
    add("RecordRequest", some({RecordRequest(nullptr, true)}));
    // --- reference tables, settings menu
    add("OpenGenericTable", {OpenGenericTable(QStringLiteral("TJob"), TSearchType::Other)});
    add("ExtraMenu", {ExtraMenu()});
    {
        QList<TScreenRequest> r;
        // The schedules with their own screen and then the four rows of the generic search.
        for (const char* t : {"TSchCla", "TClassX", "TStudio", "TSeason", "TClassDt"}) r << ClassTableSearch(QLatin1String(t));
        add("ClassTableSearch", r);
        // r is used again for the next group; without this the price tables would also list the
        // class tables.
        r.clear();
        for (const char* t : {"TProdGTGrp", "TPerProd", "TOthProd"}) r << PriceTableSearch(QLatin1String(t));
        add("PriceTableSearch", r);
    }
    add("ShowFrameOccupat", {ShowFrameOccupat(s("Níveis de ocupação"))});
    add("ShowFrameBlockClassSetting", {ShowFrameBlockClassSetting(QStringLiteral("Bloqueios"))});
    add("ShowFrameRGPD", {ShowFrameRGPD(QStringLiteral("RGPD - Clientes"), QStringLiteral("TMember"), 0)});
    add("ShowFrameULoginSearch", {ShowFrameULoginSearch(p, s("Registo de sessões "), kAll, QString())});
    add("CronSearch", {CronSearch()});
    add("CronEditor", {CronEditor(0)});
    add("CronSearchV1", {CronSearchV1()});
    add("CronEditorV1", {CronEditorV1(0)});
    add("TemplatSearch", {TemplatSearch()});
    add("TagSearch", {TagSearch()});
    add("TagCRUD", some({TagCRUD(nullptr)}));
    add("OfflineClass", {OfflineClass()});
    add("DigitalArchive", {DigitalArchive()});
    add("DocumentATSeries", {DocumentATSeries()});
    add("DocATSeriesCRUD", some({DocATSeriesCRUD(nullptr)}));
    // --- sales, documents
    add("SalesCRUD", {SalesCRUD(nullptr, false)});
    add("SalesCRUDForQuotas", {SalesCRUDForQuotas(nullptr, {}, now, now)});
    add("SalesCRUDForPendingProducts", {SalesCRUDForPendingProducts(nullptr, {})});
    add("SalesShortcut", some({SalesShortcut(nullptr)}));
    add("DocumenSearch", {DocumenSearch(p, false)});
    add("SalesMap", {SalesMap(p)});
    add("SaftSearch", {SaftSearch()});
    add("MBPaySearch", {MBPaySearch()});
    // --- agenda, tasks, messages
    add("Calendar", {Calendar(p, false)});
    add("TaskXDetails", {TaskXDetails(p, false)});
    add("MailingCredits", {MailingCredits(1)});
    add("SMSSearch", {SMSSearch(p)});
    add("DebItemSearch", {DebItemSearch(p, s("Débitos "))});
    add("ContracSearch", {ContracSearch(p)});
    add("MessageCenter", {MessageCenter()});
    add("MailingHistory", {MailingHistory(c)});
    add("MailingTemplat", {MailingTemplat()});
    // --- direct debits, purchases, stock
    add("DebitSearch", {DebitSearch(DebitPeriod(c))});
    add("Debit", {Debit(nullptr)});
    add("DebitShortcut", some({DebitShortcut(nullptr)}));
    add("SupplieDocSearch", {SupplieDocSearch()});
    add("SupplieDoc", {SupplieDoc(nullptr)});
    add("SupplieDocShortcut", some({SupplieDocShortcut(nullptr)}));
    add("Inventory", {Inventory()});
    add("InventoryShortcut", some({InventoryShortcut(nullptr)}));
    add("StockOutSearch", {StockOutSearch()});
    // --- nutrition
    add("OpenNutrition", {OpenNutrition(nullptr)});
    add("ShowFrameNutrition", {ShowFrameNutrition(nullptr)});
    // Both overloads go under one name: the wallet of the menu and the one with a dashboard's
    // filter.
    add("NutrioMemberWallet", {NutrioMemberWallet(c), NutrioMemberWallet(p, true)});
    add("NutAsstSearch", {NutAsstSearch(nullptr, p, false)});
    add("NutPMbrSearch", {NutPMbrSearch(nullptr, p, false)});
    add("NutritionModelSearch", {NutritionModelSearch()});
    add("NutFeedSearch", {NutFeedSearch()});
    add("NutFeed", {NutFeed(nullptr)});
    // --- trainer area
    add("OpenTraining", {OpenTraining(nullptr)});
    add("ShowFrameTraining", {ShowFrameTraining(nullptr)});
    add("TrainerMemberWallet", {TrainerMemberWallet(c), TrainerMemberWallet(p, true)});
    add("TrainerDailyClassesSearch", {TrainerDailyClassesSearch()});
    add("FAsstSearch", {FAsstSearch(nullptr, p, false)});
    add("WktPMbrSearch", {WktPMbrSearch(nullptr, p, false)});
    add("WktSearch", {WktSearch()});
    add("Wkt", {Wkt(nullptr)});
    add("WktPStdSearch", {WktPStdSearch()});
    add("WktPStdCRUD", {WktPStdCRUD(nullptr)});
    // --- dashboards
    {
        QList<TScreenRequest> r;
        r << DashboardCenter(0, 11);
        add("DashboardCenter", r);
        r.clear();
        // Counts on the enumerators running from 0 without gaps, which is also what makes the cast
        // valid.
        for (int k = 0; k < EnumCount<TFramesResumeHeaderEvaluationPlan>(); ++k)
            r << EvaluationPlanHeaderResume(p, TFramesResumeHeaderEvaluationPlan(k));
        add("EvaluationPlanHeaderResume", r);
        r.clear();
        // Takes the names from the table but goes through DashboardDetail, so the search by screen
        // is covered too.
        for (const TOpenerRow& row : kOpeners)
            if (qstrcmp(row.Opener, "DashboardDetail") == 0)
                if (auto o = DashboardDetail(QLatin1String(row.Screen), p)) r << *o;
        add("DashboardDetail", r);
        r.clear();
        // Stops at the first index that opens nothing, which is the end of the rows; a row added
        // there is picked up here.
        for (int i = 0;; ++i) {
            const TOpenerResult o = OpenOtherDashboard(i, c);
            if (!o.Request) break;
            r << *o.Request;
        }
        add("OpenOtherDashboard", r);
        r.clear();
        // The id must not be 0, or MemberDashboardDetail would return empty for each type.
        const TDetailMember member{1, QStringLiteral("Cliente"), QStringLiteral("1")};
        // Runs over the types by number, so Accesses has to stay the first of the enum and
        // MealPlans the last. Each type adds one request, because the sample context has the new
        // calendar switched on.
        for (int t = int(TMemberDashboardOpenType::Accesses); t <= int(TMemberDashboardOpenType::MealPlans); ++t)
            r << result(MemberDashboardDetail(member, now, now, t, c));
        add("MemberDashboardDetail", r);
    }
    add("PerPayDetail", {PerPayDetail(p)});
    add("SalesPayMech", {SalesPayMech(p)});
    add("SalesDetail", {SalesDetail(p)});
    add("SalesResume", {SalesResume(p)});
    add("MemberStatusDetails", {MemberStatusDetails(p)});
    add("ClassDtDashboardSummary", {ClassDtDashboardSummary(p)});
    add("ClassDtDashboard", {ClassDtDashboard(nullptr)});
    add("NPSDetails", {NPSDetails(p)});
    add("NPSResumeByStaff", {NPSResumeByStaff(p)});
    add("PTSessionsDetails", result(PTSessionsDetails(p, 1, false, c)));
    add("PTSessionsAdhesionsOrDropouts", result(PTSessionsAdhesionsOrDropouts(p, 1, false, c)));
    add("DashboardTaskXSearch", result(DashboardTaskXSearch(p, c)));
    return l;
}

}  // namespace TShellOpeners
