// The server's settings and the clubs of the account.

#include "DB.Schema.Classes.h"
#include "Server.Methods.h"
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

// The settings the system keeps for itself and those a user may change.
QByteArray SettingSystem(TCallContext& c) { return SettingsWhere(c, QStringLiteral("\"EditableByUser\" = 0"), {}); }
QByteArray SettingEditable(TCallContext& c) { return SettingsWhere(c, QStringLiteral("\"EditableByUser\" <> 0"), {}); }
QByteArray SettingAll(TCallContext& c) { return SettingsWhere(c, QString(), {}); }
QByteArray SettingMaxRecVersion(TCallContext& c) { return DateTimeResult(c.Store.MaxRecVersion(Meta("TSetting"))); }

QByteArray ClubByCompany(TCallContext& c) {
    TObjectArena arena;
    QString where = QStringLiteral("\"CompanyId\" = ?");
    if (QByteArray(c.Route.Method).contains("Enabled")) where += QStringLiteral(" AND \"Enabled\" <> 0");
    return JsonOfList(c.Store.LoadAll(Meta("TClub"), arena, where, {c.Arg(0).Int}));
}

QByteArray ClubSetOfClub(TCallContext& c) {
    TObjectArena arena;
    TDBObject* club = c.Store.Load(Meta("TClub"), c.Arg(0).Int, arena);
    if (!club) return QByteArrayLiteral("null");
    return JsonOf(club->ClassMeta().FindField("FClubSetId")->Link(club).Peek());
}

}  // namespace

VANTOR_SERVER_METHODS(Settings) {
    using A = TAccessRule;
    // The server's settings and the account's company and clubs (their
    // settings and the keys of outside services) are the manager's to change.
    aMethods.GuardClass("TSMSetting", A::BackOffice(), A::Manager());
    aMethods.GuardClass("TSMCompany", A::BackOffice(), A::Manager());
    aMethods.GuardClass("TSMClub", A::BackOffice(), A::Manager());
    // The login layer lists the account's clubs and shows the chosen one's
    // colours before anyone signs in (the account's credentials still hold).
    aMethods.Guard("TSMClub.GetAll", A::Anyone());
    aMethods.Guard("TSMClub.Get", A::Anyone());
    aMethods.Read("TSMSetting.GetAll", A::BackOffice(), &SettingGetAll);
    aMethods.Read("TSMSetting.Get", A::BackOffice(), &SettingGet);
    aMethods.Read("TSMSetting.GetSystemSetting", A::BackOffice(), &SettingSystem);
    aMethods.Read("TSMSetting.GetEditableSetting", A::BackOffice(), &SettingEditable);
    aMethods.Read("TSMSetting.GetAllSetting", A::BackOffice(), &SettingAll);
    aMethods.Read("TSMSetting.GetMaxRecVersion", A::BackOffice(), &SettingMaxRecVersion);
    aMethods.Read("TSMClub.GetAllClubByCompany", A::BackOffice(), &ClubByCompany);
    aMethods.Read("TSMClub.GetAllEnabledClubByCompany", A::BackOffice(), &ClubByCompany);
    aMethods.Read("TSMClub.GetClubSet", A::BackOffice(), &ClubSetOfClub);
}
