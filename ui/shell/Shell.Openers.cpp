#include "Shell.Openers.h"

#include "DB.Client.Engine.h"
#include "DB.Meta.h"
#include "Enum.Translator.h"
#include "SysMisc.h"

namespace {

constexpr int kAll = TFrameFilterParams::AllId;
const QString kAllM = TFrameFilterParams::AllCaptionMasculine;
const QString kAllF = TFrameFilterParams::AllCaptionFeminine;

QString s(const char* aText) { return QString::fromUtf8(aText); }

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
    TScreenRequest r = request(aScreen, aCaption, aKind, aInsertAfterActive);
    r.Reuse = TScreenReuse::SameList;
    r.TableName = aTable;
    r.SearchType = aSearchType;
    return r;
}

// The editor of one record: the first permission for a record with an id,
// the second for a new one. With aSelectOpen an editor of the same screen
// that shows the same record (also a new, unsaved one) is selected.
TScreenRequest editor(const QString& aScreen, const QString& aCaption, int aPermission, int aPermissionNew, TDBObject* aRecord,
                      qint64 aRecordId, bool aSelectOpen, bool aInsertAfterActive = true) {
    TScreenRequest r = request(aScreen, aCaption, 2, aInsertAfterActive);
    r.Permission = aPermission;
    r.PermissionNew = aPermissionNew;
    r.RecordId = aRecordId;
    r.Reuse = aSelectOpen ? TScreenReuse::SameRecord : TScreenReuse::None;
    r.Args.SetRecord(aRecord);
    return r;
}

bool is(const TDBObject* aRecord, std::initializer_list<const char*> aClasses) {
    if (!aRecord) return false;
    const char* name = aRecord->ClassMeta().Name;
    for (const char* c : aClasses)
        if (qstrcmp(name, c) == 0) return true;
    return false;
}

// The id of a record of one of the classes, else 0.
qint64 idIf(const TDBObject* aRecord, std::initializer_list<const char*> aClasses) {
    return is(aRecord, aClasses) ? TShellOpeners::RecordIdOf(aRecord) : 0;
}

TDateTime firstOfMonth(const TDateTime& aNow, int aMonthsBack = 0) {
    const QDate d = aNow.Date().addMonths(-aMonthsBack);
    return TDateTime::FromDate(d.year(), d.month(), 1);
}

TDateTime lastOfMonth(const TDateTime& aNow) {
    const QDate d = aNow.Date();
    return TDateTime::EncodeDateTime(d.year(), d.month(), d.daysInMonth(), 23, 59, 59, 999);
}

TDateTime lastOfDay(const TDateTime& aDay) { return aDay.DatePart().AddMs(TDateTime::MsPerDay - 1); }

struct TStaffKind {
    const char* Kind;
    int Permission;
    const char* Table;
    const char* SearchCaption;
    const char* Caption;
    const char* Screen;
    const char* RGPDCaption;
    const char* View;
};

const TStaffKind kStaffKinds[] = {
    {"TStaff", 250, "TStaffView", "Pesquisa de Funcionários", "Funcionários ", "TFrameStaffCRUD", "RGPD - Funcionários", "TStaffView"},
    {"TTrainer", 200, "TTrainerView", "Pesquisa de Professores", "Professores ", "TFrameTrainerCRUD", "RGPD - Professores", "TTrainerView"},
    {"TManager", 400, "TManagerView", "Pesquisa de Gerentes", "Gerentes ", "TFrameManagerCRUD", "RGPD - Gerentes", "TManagerView"},
    {"TNutrio", 300, "TNutrioView", "Pesquisa de Nutricionista", "Nutricionistas ", "TFrameNutrioCRUD", "RGPD - Nutricionistas", "TNutrioView"},
    {"TSaleMan", 350, "TSaleManView", "Pesquisa de Comerciais", "Comerciais ", "TFrameSaleManCRUD", "RGPD - Comerciais", "TSaleManView"},
};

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
    const char* Class;
    const char* Screen;
    const char* Caption;
    int Permission;
    int PermissionNew;
    bool SelectOpen;
};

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

std::optional<TScreenRequest> recordEditor(TDBObject* aRecord, std::initializer_list<const char*> aClasses) {
    if (!is(aRecord, aClasses)) return std::nullopt;
    const char* name = aRecord->ClassMeta().Name;
    for (const TRecordEditor& e : kRecordEditors) {
        if (qstrcmp(e.Class, name) != 0) continue;
        return editor(QLatin1String(e.Screen), s(e.Caption), e.Permission, e.PermissionNew, aRecord,
                      TShellOpeners::RecordIdOf(aRecord), e.SelectOpen);
    }
    return std::nullopt;
}

// Discounts and packs open one of two editors by a flag of the record.
std::optional<TScreenRequest> discounOrPack(TDBObject* aRecord) {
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

QString statusRCaption(int aReason) {
    switch (aReason) {
    case 0: return s("Fonte de Angariação");
    case 1: return s("Motivo de Cancelamento");
    case 2: return s("Motivo de Suspensão");
    default: return QString();
    }
}

// Detail lists of the dashboards that take a filter record: an open one is
// refreshed whatever its tab.
struct TDashboardDetail {
    const char* Screen;
    const char* Caption;
    int Kind;
    int Permission;
};

const TDashboardDetail kDashboardDetails[] = {
    {"TFrameGroupClassesScheduleSummaryDashboard", "Análise por Horários ", 3, 930},
    {"TFrameGroupClassesDailyClassesDashBoard", "Análise por Aulas", 3, 930},
    {"TFrameGroupClassesDailyClassesPresencesDashBoard", "Análise de Marcações ", 3, 930},
    {"TFrameAccReqAccessesDetailsDashboard", "Detalhe de Acessos", 3, 940},
    {"TFrameAccReqAccessesAbsenceDashboard", "Análise de Ausências", 13, 940},
    {"TFrameAccReqAccessesTopEnteriesDetailsDashboard", "Análise de entradas detalhadas", 3, 940},
    {"TFrameAccReqAccessesWeeklyAverageDashboard", "Análise de média de entradas", 3, 940},
    {"TFrameDashboardCenterPTSessionsDetailsV2", "Sessões PT", 3, 2010},
    {"TFrameDashboardCenterEvaluationPlanResume", "Resumo Avaliações/Planos", 3, 965},
    {"TFrameDashboardCenterProspectsDetailsV2", "Leads/Prospects por Estado", 3, 995},
    {"TFrameDashboardCenterProspectsStaffCVRResume", "Leads/Prospects por Comercial", 3, 995},
    {"TFrameDashboardCenterProspectsStatusRCVRResume", "Leads/Prospects por Fonte", 3, 995},
    {"TFrameNotifyDashboard", "Notas de Clientes", 50, 999},
};

}  // namespace

namespace TShellOpeners {

qint64 RecordIdOf(const TDBObject* aRecord) {
    if (!aRecord) return 0;
    if (auto* w = dynamic_cast<const TMemberWith*>(aRecord)) return w->MemberId();
    return DBObjectId(aRecord);
}

QString ClassNameOf(const TDBObject* aRecord) {
    return aRecord ? QString::fromLatin1(aRecord->ClassMeta().Name) : QString();
}

// --------------------------------------------------------------------------- people and companies

TScreenRequest MemberSearch() {
    TScreenRequest r = list(QStringLiteral("TFrameMemberSearch"), QStringLiteral("Pesquisa de Clientes"), 27,
                            QStringLiteral("TMemberView"), TSearchType::Member, false);
    r.Permission = 50;
    r.Args.Set(QStringLiteral("TableName"), r.TableName)
        .Set(QStringLiteral("ConfigureForSmallSearch"), false)
        .Set(QStringLiteral("IncludeDisabled"), false);
    return r;
}

TScreenRequest OpenMember(TDBObject* aRecord, bool aInsertAfterActive) {
    TScreenRequest r = ShowFrameMember(aRecord, nullptr, aInsertAfterActive);
    r.Reuse = TScreenReuse::SameRecord;
    return r;
}

TScreenRequest ShowFrameMember(TDBObject* aEntity, TDBObject* aProspect, bool aInsertAfterActive) {
    const qint64 id = idIf(aEntity, {"TMember", "TMemberView", "TMemberWithTrainer", "TMemberWithNutrio"});
    TScreenRequest r = editor(QStringLiteral("TFrameMemberCRUD"), QStringLiteral("Cliente "), 50, 51, aEntity, id, false,
                              aInsertAfterActive);
    r.ProcessMessages = aEntity != nullptr;
    if (aProspect) r.Args.Set(QStringLiteral("ProspecForConvert"), RecordIdOf(aProspect));
    return r;
}

TScreenRequest OpenEnterpr(TDBObject* aRecord, bool aInsertAfterActive) {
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

std::optional<TScreenRequest> OpenStaffKind(const QString& aKind, TDBObject* aRecord) {
    const TStaffKind* k = staffKind(aKind);
    if (!k) return std::nullopt;
    const QByteArray entity = aKind.toLatin1();
    TScreenRequest r = editor(QLatin1String(k->Screen), s(k->Caption), k->Permission, k->Permission + 1, aRecord,
                              idIf(aRecord, {entity.constData(), k->View}), true);
    r.Args.Set(QStringLiteral("RGPDCaption"), s(k->RGPDCaption));
    return r;
}

TScreenRequest StaffSearch(const QString& aKind) {
    const TStaffKind* k = staffKind(aKind);
    if (!k) k = &kStaffKinds[0];
    TScreenRequest r = list(QStringLiteral("TFrameGenericEntitySearch"), s(k->SearchCaption), 1, QLatin1String(k->Table),
                            TSearchType::Entity);
    r.Permission = k->Permission;
    r.Args.Set(QStringLiteral("TableName"), r.TableName).Set(QStringLiteral("SearchType"), QStringLiteral("Entity"));
    return r;
}

std::optional<TScreenRequest> OpenEntity(TDBObject* aRecord, bool aInsertAfterActive) {
    if (!aRecord) return std::nullopt;
    if (is(aRecord, {"TMember", "TMemberView", "TMemberWithTrainer", "TMemberWithNutrio"}))
        return OpenMember(aRecord, aInsertAfterActive);
    for (const char* kind : {"TStaff", "TManager"}) {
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
    if (auto r = recordEditor(aRecord, {"TPerProd", "TOthProd", "TWHouse", "TProdGT", "TProdGrp"})) return r;
    return discounOrPack(aRecord);
}

std::optional<TScreenRequest> ShowGenericTableRecord(TDBObject* aRecord) {
    if (!aRecord) return std::nullopt;
    if (is(aRecord, {"TMemberView"})) return ShowFrameMember(aRecord, nullptr, true);
    if (is(aRecord, {"TEnterprView"})) {
        TScreenRequest r = OpenEnterpr(aRecord, true);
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
        auto r = OpenStaffKind(QString::fromLatin1(view).chopped(4), aRecord);
        if (r) r->Reuse = TScreenReuse::None;
        return r;
    }
    if (auto* reason = dynamic_cast<TStatusR*>(aRecord)) {
        TScreenRequest r = editor(QStringLiteral("TFrameStatusRCRUD"), statusRCaption(reason->MemberStatusReasonId()), 1010, 1010,
                                  aRecord, RecordIdOf(aRecord), false);
        return r;
    }
    if (auto r = discounOrPack(aRecord)) return r;
    return recordEditor(aRecord, {"TClassX", "TSeason", "TClub", "TStudio", "TClosDay", "TPerProd", "TOthProd", "TInvSeCu",
                                  "TInvSeSu", "TPaySeCu", "TPaySeSu", "TDocSct", "TTax", "TAccDev", "TAccZone", "TFeed",
                                  "TClassDt", "TNutMTyp", "TNutTStd", "TWHouse", "TProdGT", "TProdGrp", "TCurrenc",
                                  "TAccBank", "TAccCash", "TBank", "TCountry", "TTitle", "TJob", "TCompany", "TWarning",
                                  "TClassTp", "TEventTp", "TDrinkMc"});
}

std::optional<TScreenRequest> ShowFrameDocumenDetail(TDBObject* aRecord) {
    if (!dynamic_cast<TDocumen*>(aRecord)) return std::nullopt;
    TScreenRequest r = request(QStringLiteral("TFrameDocumenDetail"), QStringLiteral("Documento "), 2);
    r.Permission = 500;
    r.RecordId = RecordIdOf(aRecord);
    r.Args.SetRecord(aRecord)
        .Set(QStringLiteral("ForSale"), false)
        .Set(QStringLiteral("ConvertToCreditNote"), false)
        .Set(QStringLiteral("PermissionCancel"), 515)
        .Set(QStringLiteral("PermissionCreditNote"), 516);
    return r;
}

std::optional<TScreenRequest> OpenPlanOrAssessment(TDBObject* aRecord) {
    if (is(aRecord, {"TNutPMbrView", "TNutAsstView"})) {
        TScreenRequest r = request(QStringLiteral("TFrameNutritionCRUD"), QStringLiteral("N-Cliente:..."), 2);
        r.Permission = 750;
        r.RecordId = RecordIdOf(aRecord);
        r.Args.SetRecord(aRecord);
        return r;
    }
    if (is(aRecord, {"TWktPMbr", "TFAsst"})) {
        TScreenRequest r = request(QStringLiteral("TFrameTrainingCRUD"), QStringLiteral("P-Cliente:..."), 2);
        r.Permission = 703;
        r.RecordId = RecordIdOf(aRecord);
        r.Args.SetRecord(aRecord);
        return r;
    }
    return std::nullopt;
}

std::optional<TScreenRequest> RecordRequest(TDBObject* aRecord, bool aInsertAfterActive) {
    if (!aRecord) return std::nullopt;
    if (auto r = OpenEntity(aRecord, aInsertAfterActive)) return r;
    if (auto r = ShowFrameDocumenDetail(aRecord)) return r;
    if (auto r = OpenPlanOrAssessment(aRecord)) return r;
    if (auto r = recordEditor(aRecord, {"TArchGrp", "TArchive", "TNutPStd"})) return r;
    return ShowGenericTableRecord(aRecord);
}

// --------------------------------------------------------------------------- reference tables, settings menu

TScreenRequest OpenGenericTable(const QString& aTableName, TSearchType aSearchType) {
    TScreenRequest r = list(QStringLiteral("TFrameGenericSearchV2"), QStringLiteral("Pesquisa"), 0, aTableName, aSearchType, false);
    r.Args.Set(QStringLiteral("TableName"), aTableName)
        .Set(QStringLiteral("SearchType"), EnumName(aSearchType))
        .Set(QStringLiteral("LoadOnCreate"), true);
    return r;
}

TScreenRequest ExtraMenu() {
    return list(QStringLiteral("TFrameExtraMenu"), s("Configurações"), 30, QStringLiteral("TExtraMenu"), TSearchType::ExtraMenu,
                false);
}

TScreenRequest ClassTableSearch(const QString& aTable) {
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
    if (aTable == QLatin1String("TProdGTGrp")) {
        TScreenRequest r = list(QStringLiteral("TFrameProdGTGprSearch"), s("Famílias/Subfamílias"), 48, aTable, TSearchType::Product);
        r.Permission = 450;  // the price-table tab that leads to it
        return r;
    }
    const bool plans = aTable == QLatin1String("TPerProd");
    TScreenRequest r = list(QStringLiteral("TFrameOthProdAndPerProdSearch"),
                            plans ? s("Pesquisa de Planos") : s("Pesquisa de Produtos"), 41,
                            plans ? QStringLiteral("TPerProd") : QStringLiteral("TOthProd"), TSearchType::Product);
    r.Permission = 450;
    r.Args.Set(QStringLiteral("TableName"), r.TableName).Set(QStringLiteral("ConfigureForSmallSearch"), false);
    return r;
}

TScreenRequest ShowFrameOccupat(const QString& aCaption) {
    TScreenRequest r = request(QStringLiteral("TFrameOccupatCRUD"), aCaption, 2);
    r.Permission = 1030;
    return r;
}

TScreenRequest ShowFrameBlockClassSetting(const QString& aCaption) {
    TScreenRequest r = request(QStringLiteral("TFrameBlockClassSetting"), aCaption, 2);
    r.Permission = 1030;
    return r;
}

TScreenRequest ShowFrameRGPD(const QString& aCaption, const QString& aEntityClass, qint64 aEntityId) {
    TScreenRequest r = request(QStringLiteral("TFrameRGPD"), aCaption, 11);
    r.Permission = 1040;
    r.Args.Set(QStringLiteral("EntityType"), aEntityClass).Set(QStringLiteral("EntityId"), aEntityId);
    return r;
}

TScreenRequest ShowFrameULoginSearch(const TFrameFilterParams& aParams, const QString& aCaption, int aModuleId,
                                     const QString& aUserEmail) {
    TScreenRequest r = request(QStringLiteral("TFrameULoginSearch"), aCaption, 15);
    r.Reuse = TScreenReuse::SameScreen;
    r.Args.SetParams(aParams).Set(QStringLiteral("ModuleId"), aModuleId).Set(QStringLiteral("UserEmail"), aUserEmail);
    return r;
}

TScreenRequest CronSearch() {
    TScreenRequest r = list(QStringLiteral("TFrameCronSearchV2"), QStringLiteral("Automatismos"), 61, QStringLiteral("TCron"),
                            TSearchType::Cron);
    r.Permission = 1050;
    return r;
}

TScreenRequest CronEditor(qint64 aCronId) {
    TScreenRequest r = request(QStringLiteral("TFrameCronCRUDV2"), QStringLiteral("Automatismo"), 2);
    r.Permission = 1050;
    r.RecordId = aCronId;
    r.Reuse = aCronId != 0 ? TScreenReuse::SameRecord : TScreenReuse::None;
    r.Args.Set(QStringLiteral("CronId"), aCronId);
    return r;
}

TScreenRequest TemplatSearch() {
    TScreenRequest r = request(QStringLiteral("TFrameTemplat"), QStringLiteral("Modelos"), 3);
    r.Permission = 815;
    return r;
}

TScreenRequest TagSearch() {
    TScreenRequest r = list(QStringLiteral("TFrameTagSearch"), QStringLiteral("Pesquisa de etiquetas"), 42, QStringLiteral("TFrameTag"),
                            TSearchType::Dashboard);
    r.Permission = 1010;
    return r;
}

TScreenRequest OfflineClass() {
    TScreenRequest r = list(QStringLiteral("TFrameOfflineClass"), QStringLiteral("Aulas Offline"), 44,
                            QStringLiteral("TFrameOfflineClass"), TSearchType::Dashboard);
    r.Permission = 1020;
    return r;
}

TScreenRequest DigitalArchive() {
    TScreenRequest r = list(QStringLiteral("TFrameDigitalArchiveSearch"), QStringLiteral("Arquivo Digital"), 49,
                            QStringLiteral("TDigitalArchive"), TSearchType::Saft);
    r.Permission = 1040;
    return r;
}

TScreenRequest DocumentATSeries() {
    TScreenRequest r = list(QStringLiteral("TFrameDocumentATSeriesSearch"), s("Séries de Faturação"), 60,
                            QStringLiteral("TDocAtSeries"), TSearchType::DocumentAtSeries);
    r.Permission = 1011;
    return r;
}

// --------------------------------------------------------------------------- sales, documents

TScreenRequest SalesCRUD(TDBObject* aCustomer, bool aOpenOnCashFlow) {
    TScreenRequest r = request(QStringLiteral("TFrameSalesCRUD"), s("Vendas a balcão "), 2, false);
    r.Permission = 500;
    r.ProcessMessages = false;
    r.Args.Set(QStringLiteral("Customer"), aCustomer ? QVariant(RecordIdOf(aCustomer)) : QVariant())
        .Set(QStringLiteral("OpenOnCashFlow"), aOpenOnCashFlow);
    return r;
}

TScreenRequest DocumenSearch(const TFrameFilterParams& aParams, bool aLockedFilters) {
    // Kind 9 is never reused: a new list every time.
    TScreenRequest r = request(QStringLiteral("TFrameDocumenSearch"), QStringLiteral("Lista de Documentos"), 9, false);
    r.Permission = 510;
    r.Args.SetParams(aParams).Set(QStringLiteral("LockedFilters"), aLockedFilters);
    return r;
}

TScreenRequest SalesMap(const TFrameFilterParams& aParams) {
    TScreenRequest r = request(QStringLiteral("TFrameSalesMapV2"), QStringLiteral("Mapa de Vendas / Resumo do IVA"), 3, false);
    r.Permission = 511;
    r.Args.SetParams(aParams);
    return r;
}

TScreenRequest SaftSearch() {
    TScreenRequest r = list(QStringLiteral("TFrameSaftSearch"), QStringLiteral("Pesquisar SAF-T PT"), 21,
                            QStringLiteral("TFrameSaftSearch"), TSearchType::Saft, false);
    r.Permission = 512;
    return r;
}

TScreenRequest MBPaySearch() {
    TScreenRequest r = request(QStringLiteral("TFrameMBPaySearch"), QStringLiteral("Pagamentos Online"), 9);
    r.Permission = 500;  // the sales group's screen
    return r;
}

// --------------------------------------------------------------------------- agenda, tasks, messages

TScreenRequest Calendar(const TFrameFilterParams& aParams, bool aInsertAfterActive) {
    TScreenRequest r = request(QStringLiteral("TFrameCalendarV2"), QStringLiteral("Agenda"), 47, aInsertAfterActive);
    r.Reuse = TScreenReuse::SameScreen;
    r.Args.SetParams(aParams);
    return r;
}

TScreenRequest TaskXDetails(const TFrameFilterParams& aParams, bool aInsertAfterActive) {
    TScreenRequest r = request(QStringLiteral("TFrameCalendarV2"), QStringLiteral("Tarefas"), 47, aInsertAfterActive);
    r.Permission = 603;
    r.Args.SetParams(aParams);
    return r;
}

TFrameFilterParams CurrentWeekAgenda(const TMenuContext& aContext, qint64 aEntityId, const QString& aEntityName,
                                     int aEntityTypeId) {
    TFrameFilterParams p;
    const QDate today = aContext.Now.Date();
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    p.StartDate = TDateTime::FromDate(monday.year(), monday.month(), monday.day());
    p.EndDate = lastOfDay(p.StartDate.AddDays(6));
    p.ClubId = aContext.SettingsClubId;
    p.ClubName = aContext.SettingsClubName;
    p.EventStatusId = kAll;
    p.EventStatusDescription = kAllM;
    p.CalendarShowGroupClasses = true;
    p.EntityId = int(aEntityId);
    p.EntityName = aEntityName;
    p.EntityTypeEnum = aEntityTypeId;
    p.EntityRBId = kAll;
    p.EntityRBEntityTypeId = 0;
    p.CalendarViewId = 1;
    return p;
}

TFrameFilterParams StaffTasks(const TMenuContext& aContext, qint64 aEntityId, const QString& aEntityName, int aEntityTypeId) {
    TFrameFilterParams p;
    p.CalendarViewId = 4;
    p.ClubId = aContext.SettingsClubId;
    p.ClubName = aContext.SettingsClubName;
    p.StartDate = firstOfMonth(aContext.Now, 1);
    p.EndDate = lastOfMonth(aContext.Now);
    p.EntityId = int(aEntityId);
    p.EntityName = aEntityName;
    p.EntityTypeEnum = aEntityTypeId;
    p.EntityRBId = kAll;
    p.EntityRBEntityTypeId = 0;
    p.Grouping = 0;
    p.TaskStatusId = 0;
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
    TScreenRequest r = list(QStringLiteral("TFrameMailingCredits"), s("Créditos"), 38, QString(), TSearchType::CRM);
    r.Permission = 800;
    r.Args.Set(QStringLiteral("MessageType"), aMessageType);
    return r;
}

TScreenRequest SMSSearch(const TFrameFilterParams& aParams) {
    TScreenRequest r = request(QStringLiteral("TFrameSMSSearch"), QStringLiteral("Pesquisa de SMS"), 46);
    r.Permission = 800;
    r.Reuse = TScreenReuse::WithParams;
    r.TableName = QStringLiteral("TSMS");
    r.SearchType = TSearchType::SMS;
    r.Args.SetParams(aParams);
    return r;
}

TScreenRequest DebItemSearch(const TFrameFilterParams& aParams, const QString& aCaption) {
    TScreenRequest r = request(QStringLiteral("TFrameDebItemSearch"), aCaption, 18, false);
    r.Permission = 550;
    r.Reuse = TScreenReuse::WithParams;
    r.TableName = QStringLiteral("TDebItem");
    r.SearchType = TSearchType::DebItem;
    r.Args.SetParams(aParams);
    return r;
}

TScreenRequest ContracSearch(const TFrameFilterParams& aParams) {
    TScreenRequest r = request(QStringLiteral("TFrameContracSearch"), QStringLiteral("Pesquisa de Contratos"), 55);
    r.Permission = 50;  // a member's contracts: the member screens' permission
    r.Reuse = TScreenReuse::WithParams;
    r.TableName = QStringLiteral("TContrac");
    r.SearchType = TSearchType::Contrac;
    r.Args.SetParams(aParams);
    return r;
}

// --------------------------------------------------------------------------- dashboards

std::optional<TScreenRequest> DashboardDetail(const QString& aScreen, const TFrameFilterParams& aParams) {
    for (const TDashboardDetail& d : kDashboardDetails) {
        if (aScreen != QLatin1String(d.Screen)) continue;
        TScreenRequest r = request(aScreen, s(d.Caption), d.Kind);
        r.Permission = d.Permission;
        r.Reuse = TScreenReuse::SameScreen;
        r.Args.SetParams(aParams);
        return r;
    }
    return std::nullopt;
}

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
    if (aIndex < 0 || aIndex >= int(std::size(rows))) return TOpenerResult::Say(s("Brevemente disponível!"));
    const TRow& row = rows[aIndex];
    TScreenRequest r = list(QLatin1String(row.Screen), s(row.Caption), row.Kind, QLatin1String(row.Table), TSearchType::Dashboard);
    r.Permission = row.Permission;
    if (aIndex == 0) {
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
        r.Args.Set(QStringLiteral("TableName"), aIndex == 1 ? QStringLiteral("TCustom") : QStringLiteral("TSupplie"));
    }
    return TOpenerResult::Open(r);
}

TOpenerResult MemberDashboardDetail(const TDetailMember& aMember, const TDateTime& aPeriodStart, const TDateTime& aPeriodEnd,
                                    int aOpenType, const TMenuContext& aContext) {
    if (aMember.Id == 0) return {};
    TFrameFilterParams p;
    p.StartDate = aPeriodStart;
    p.EndDate = aPeriodEnd;
    p.StartTime = aPeriodStart.DatePart();
    p.EndTime = lastOfDay(aPeriodEnd);
    p.EntityId = p.MemberId = int(aMember.Id);
    p.EntityName = p.MemberName = aMember.Name;
    p.CustomCod = aMember.CustomCod;
    p.ClubId = kAll;
    p.ClubName = kAllM;
    auto forMember = [&](TFrameFilterParams& f) {
        f.EntityRBId = int(aMember.Id);
        f.EntityRBName = aMember.Name;
        f.EntityRBCustomCod = aMember.CustomCod;
        f.EntityRBEntityTypeId = 0;
        f.EntityId = kAll;
        f.EntityName = kAllM;
        f.EntityTypeEnum = -9999997;
    };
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
        return TOpenerResult::Open(*DashboardDetail(QStringLiteral("TFrameAccReqAccessesDetailsDashboard"), p));
    case TMemberDashboardOpenType::ClassBookings:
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
        if (!aContext.NewCalendarEnabled) return {};
        p.CalendarViewId = 4;
        p.ClubId = aContext.SettingsClubId;
        p.ClubName = aContext.SettingsClubName;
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
        forMember(p);
        return TOpenerResult::Open(TaskXDetails(p, false));
    }
    case TMemberDashboardOpenType::Agenda: {
        p.CalendarViewId = 0;
        p.StartDate = firstOfMonth(aContext.Now);
        p.EndDate = lastOfMonth(aContext.Now);
        p.EventStatusId = kAll;
        p.EventStatusDescription = kAllM;
        p.CalendarShowGroupClasses = false;
        TScreenRequest r;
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
        return TOpenerResult::Open(ShowFrameULoginSearch(p, s("Registo de sessões "), kAll, QString()));
    case TMemberDashboardOpenType::DirectDebits: return TOpenerResult::Open(DebItemSearch(p, s("Débitos ")));
    case TMemberDashboardOpenType::PTSessions: {
        p.TrainerId = kAll;
        p.TrainerName = kAllM;
        p.SessioXStateFilter = 4;
        p.SelectViewId = 2;
        p.SelectViewDesc = TEnumTranslator::Translate(TSessioXDateFilter::sdfDoneDate);
        TScreenRequest r = *DashboardDetail(QStringLiteral("TFrameDashboardCenterPTSessionsDetailsV2"), p);
        r.Args.Set(QStringLiteral("DetailsView"), 1).Set(QStringLiteral("ShowPeriodDatesInFilter"), true);
        return TOpenerResult::Open(r);
    }
    case TMemberDashboardOpenType::Contracts:
        p.EntityName = TSysMisc::GetFirstLastName(aMember.Name);
        return TOpenerResult::Open(ContracSearch(p));
    }
    return {};
}

}  // namespace TShellOpeners
