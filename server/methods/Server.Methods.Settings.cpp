// The server's settings and the clubs of the account.

#include "DB.JsonSerializer.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.h"
#include "Server.Generic.h"
#include "Sys.Response.Test.h"
#include "Server.Methods.h"
#include "Server.Options.h"
#include "Server.Permissions.h"
#include "Server.Service.h"
#include "Server.Store.h"

namespace {

QByteArray SettingsWhere(TCallContext& c, const QString& aWhere, const QVariantList& aValues) {
    TObjectArena arena;
    return JsonOfList(c.Store.LoadAll(Meta("TSetting"), arena, aWhere, aValues));
}

QByteArray SettingGetAll(TCallContext& c) {
    if (c.Arg(0).Text.isEmpty()) return SettingsWhere(c, QString(), {});
    return SettingsWhere(c, QStringLiteral("\"KeySection\" = ?"), {c.Arg(0).Text});
}

QByteArray SettingGet(TCallContext& c) {
    const QList<qint64> keys = c.Store.Keys(Meta("TSetting"), QStringLiteral("\"KeySection\" = ? AND \"KeyField\" = ?"),
                                            {c.Arg(0).Text, c.Arg(1).Text});
    TObjectArena arena;
    return JsonOf(keys.isEmpty() ? nullptr : c.Store.Load(Meta("TSetting"), keys.first(), arena));
}

// A module's settings are those of its section (the module's name); the
// desktop program's also those of sections that name no module.
QString ModuleWhere(TCallContext& c, QVariantList& aValues) {
    const std::optional<TModuleId> module = EnumFromOrdinal<TModuleId>(c.Arg(0).Int);
    if (!module) throw BadRequest(QStringLiteral("Módulo desconhecido."));
    if (*module != TModuleId::R7XVantor) {
        aValues << EnumName(*module);
        return QStringLiteral("\"KeySection\" = ?");
    }
    QStringList marks;
    for (int i = 0; i < EnumCount<TModuleId>(); ++i) {
        if (i == int(TModuleId::R7XVantor)) continue;
        aValues << EnumName(static_cast<TModuleId>(i));
        marks << QStringLiteral("?");
    }
    return QStringLiteral("\"KeySection\" NOT IN (%1)").arg(marks.join(QLatin1Char(',')));
}

QByteArray SettingsOfModule(TCallContext& c, const QString& aEditable) {
    QVariantList values;
    QString where = ModuleWhere(c, values);
    if (!aEditable.isEmpty()) where += QStringLiteral(" AND ") + aEditable;
    return SettingsWhere(c, where, values);
}

// The settings the system keeps for itself and those a user may change.
QByteArray SettingSystem(TCallContext& c) { return SettingsOfModule(c, QStringLiteral("\"EditableByUser\" = 0")); }
QByteArray SettingEditable(TCallContext& c) { return SettingsOfModule(c, QStringLiteral("\"EditableByUser\" <> 0")); }
QByteArray SettingAll(TCallContext& c) { return SettingsOfModule(c, QString()); }

// A new value for a setting a user may change; its type is checked. Nothing
// else of the stored row changes, and no setting is made this way.
// The club's NPS goal: the one setting that staff holding the NPS
// dashboard may read, create and save (a whole number from -100 to 100).
constexpr quint16 kSettingNpsGoalScreen = 996;
bool SettingIsNpsGoal(const QString& aSection, const QString& aKey) {
    return aSection == QLatin1String("SrcAPI") && aKey == QLatin1String("NPSGoal");
}

QByteArray SettingSaveNpsGoal(TCallContext& c, TSetting& aSent) {
    auto refused = [](const QString& aText) { return ResponseRecord(false, TSysCRUDOperation::PNone, 0, aText); };
    bool ok = false;
    const int goal = aSent.KeyValue().trimmed().toInt(&ok);
    if (!ok || goal < -100 || goal > 100) return refused(QStringLiteral("O objetivo NPS tem de ser um número inteiro entre -100 e 100."));
    TObjectArena arena;
    const QList<qint64> keys =
        c.Store.Keys(Meta("TSetting"), QStringLiteral("\"KeySection\" = ? AND \"KeyField\" = ?"), {aSent.KeySection(), aSent.KeyField()});
    auto* stored = keys.isEmpty() ? arena.Make<TSetting>() : dynamic_cast<TSetting*>(c.Store.Load(Meta("TSetting"), keys.first(), arena));
    if (!stored) return refused(QStringLiteral("A opção não existe."));
    const bool made = keys.isEmpty();
    if (made) {
        stored->SetKeySection(aSent.KeySection());
        stored->SetKeyField(aSent.KeyField());
        stored->SetKeyValueType(1);
        stored->SetEditableByUser(1);
        stored->SetDescription(QStringLiteral("Objetivo NPS"));
    }
    stored->SetKeyValue(QString::number(goal));
    // Saved over the version the caller read, when it read one.
    if (!made) stored->SetRecVersion(aSent.RecVersion());
    const qint64 id = c.Store.Save(stored);
    return ResponseRecord(true, made ? TSysCRUDOperation::PInserted : TSysCRUDOperation::PUpdated, id);
}

QByteArray SettingSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* sent = dynamic_cast<TSetting*>(DecodeEntity(c.Arg(0), Meta("TSetting"), serializer));
    if (!sent) throw BadRequest(QStringLiteral("Falta a opção a gravar."));
    if (SettingIsNpsGoal(sent->KeySection(), sent->KeyField())) {
        if (!c.IsManager()) RequireScreen(c, kSettingNpsGoalScreen);
        return SettingSaveNpsGoal(c, *sent);
    }
    // The server's settings are the whole company's: the table's rule (a manager denied no club).
    CheckAccess(ServerPermissions::RuleOf(Meta("TSetting"))->Write, c);
    TObjectArena arena;
    auto* stored = dynamic_cast<TSetting*>(c.Store.Load(Meta("TSetting"), sent->Id(), arena));
    auto refused = [](const QString& aText) { return ResponseRecord(false, TSysCRUDOperation::PNone, 0, aText); };
    if (!stored || stored->KeySection() != sent->KeySection() || stored->KeyField() != sent->KeyField())
        return refused(QStringLiteral("A opção não existe."));
    if (stored->EditableByUser() == 0) return refused(QStringLiteral("Esta opção não pode ser alterada."));
    const QString value = sent->KeyValue();
    bool ok = true;
    if (stored->KeyValueType() == 1) value.trimmed().toLongLong(&ok);
    if (stored->KeyValueType() == 2) ok = value == QLatin1String("0") || value == QLatin1String("1");
    if (!ok) return refused(stored->KeyValueType() == 1 ? QStringLiteral("O valor tem de ser um número inteiro.")
                                                        : QStringLiteral("O valor tem de ser 0 (falso) ou 1 (verdadeiro)."));
    stored->SetKeyValue(stored->KeyValueType() == 1 ? value.trimmed() : value);
    stored->SetRecVersion(sent->RecVersion());
    const qint64 id = c.Store.Save(stored);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}
QByteArray SettingMaxRecVersion(TCallContext& c) { return DateTimeResult(c.Store.MaxRecVersion(Meta("TSetting"))); }

QByteArray ClubByCompany(TCallContext& c) {
    TObjectArena arena;
    QString where = QStringLiteral("\"CompanyId\" = ?");
    if (QByteArray(c.Route.Method).contains("Enabled")) where += QStringLiteral(" AND \"Enabled\" <> 0");
    return JsonOfList(c.Store.LoadAll(Meta("TClub"), arena, where, {c.Arg(0).Int}));
}

// A club without a settings record is answered with an empty one (id 0),
// which its next save stores: the club editor always has settings to show.
TClub* ClubWithSettings(TCallContext& c, TObjectArena& aArena) {
    auto* club = dynamic_cast<TClub*>(c.Store.Load(Meta("TClub"), c.Arg(0).Int, aArena));
    if (club && !club->ClubSetId()) club->SetClubSetId(aArena.Make<TClubSet>());
    return club;
}

QByteArray ClubGet(TCallContext& c) {
    TObjectArena arena;
    return JsonOf(ClubWithSettings(c, arena));
}

QByteArray ClubSetOfClub(TCallContext& c) {
    TObjectArena arena;
    TClub* club = ClubWithSettings(c, arena);
    return club ? JsonOf(club->ClubSetId()) : QByteArrayLiteral("null");
}

// The online-payment service as the stand-in plays it: one demo account
// (the server's options); any other pair is refused. Nothing leaves the
// machine, and the key is never part of an answer.
bool PaymentDemoPair(TCallContext& c) {
    const TServerOptions& o = c.Service.Options();
    return !o.PaymentDemoAccount.isEmpty() && c.Arg(0).Text.trimmed() == o.PaymentDemoAccount &&
           c.Arg(1).Text.trimmed() == o.PaymentDemoKey;
}

const QString kPaymentRefused = QStringLiteral("Conta ou chave inválida.");

QByteArray PaymentAccountConfig(TCallContext& c) {
    if (!PaymentDemoPair(c)) return ResponseRecord(false, TSysCRUDOperation::PNone, 0, kPaymentRefused);
    const QString text = QStringLiteral("Conta: %1\nTitular: Conta de demonstração\nEstado: Ativa\nMoeda: EUR\n"
                                        "Métodos: Multibanco, MB WAY, Cartão")
                             .arg(c.Service.Options().PaymentDemoAccount);
    return ResponseRecord(true, TSysCRUDOperation::PNone, 0, text);
}

QByteArray PaymentSetCallback(TCallContext& c) {
    if (!PaymentDemoPair(c)) return ResponseRecord(false, TSysCRUDOperation::PNone, 0, kPaymentRefused);
    return ResponseRecord(true, TSysCRUDOperation::PNone, 0, QStringLiteral("Callback ativado com sucesso."));
}

}  // namespace

VANTOR_SERVER_METHODS(Settings) {
    using A = TAccessRule;
    // The login layer lists the account's clubs and shows the chosen one's
    // colours before anyone signs in (the account's credentials still hold).
    aMethods.Guard("TSMClub.GetAll", A::Anyone());
    aMethods.Read("TSMClub.Get", A::Anyone(), &ClubGet);
    aMethods.Read("TSMSetting.GetAll", A::BackOffice(), &SettingGetAll);
    aMethods.Read("TSMSetting.Get", A::BackOffice(), &SettingGet);
    aMethods.Read("TSMSetting.GetSystemSetting", A::BackOffice(), &SettingSystem);
    aMethods.Read("TSMSetting.GetEditableSetting", A::BackOffice(), &SettingEditable);
    aMethods.Read("TSMSetting.GetAllSetting", A::BackOffice(), &SettingAll);
    // Managers save every setting; the NPS goal also staff holding its
    // dashboard (the handler tells them apart).
    aMethods.Write("TSMSetting.SaveUpdate", A::BackOffice(), &SettingSaveUpdate);
    aMethods.Read("TSMSetting.GetMaxRecVersion", A::BackOffice(), &SettingMaxRecVersion);
    aMethods.Read("TSMClub.GetAllClubByCompany", A::BackOffice(), &ClubByCompany);
    aMethods.Read("TSMClub.GetAllEnabledClubByCompany", A::BackOffice(), &ClubByCompany);
    aMethods.Read("TSMClub.GetClubSet", A::BackOffice(), &ClubSetOfClub);
    aMethods.Read("TSMClub.GetAccountConfig", A::Manager(), &PaymentAccountConfig);
    aMethods.Read("TSMClub.SetEasyPayCallback", A::Manager(), &PaymentSetCallback);
}
