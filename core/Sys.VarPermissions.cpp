#include "Sys.VarPermissions.h"

#include <algorithm>

#include "Sys.PermissionCatalogue.h"

#include <QMutex>
#include <QMutexLocker>

#include <initializer_list>
#include <optional>

namespace {
QString tokens(std::initializer_list<int> aIds) {
    QString list;
    for (const int id : aIds) list += TSysVarPermissions::MakeToken(id);
    return list;
}

// Characters up to and including the space count as blank, as in the rest of the system.
bool isBlank(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() > 32) return false;
    return true;
}
}  // namespace

QString TSysVarPermissions::MakeToken(qint64 aId) { return QStringLiteral("#%1;").arg(aId); }

namespace {
// One token at aAt as a list is kept: "#", a positive id without leading
// zeros, ";". The id, and in aEnd where the token ends; 0 when no token
// starts there.
qint64 tokenAt(const QString& aList, qsizetype aAt, qsizetype& aEnd) {
    const qsizetype n = aList.size();
    if (aAt >= n || aList.at(aAt) != QLatin1Char('#')) return 0;
    qsizetype i = aAt + 1;
    if (i >= n || aList.at(i) < QLatin1Char('1') || aList.at(i) > QLatin1Char('9')) return 0;
    qint64 id = 0;
    for (; i < n && aList.at(i) >= QLatin1Char('0') && aList.at(i) <= QLatin1Char('9'); ++i) {
        // An id past what a key holds is no token.
        if (i - aAt > 18) return 0;
        id = id * 10 + (aList.at(i).unicode() - '0');
    }
    if (i >= n || aList.at(i) != QLatin1Char(';')) return 0;
    aEnd = i + 1;
    return id;
}
}  // namespace

namespace {
// A list is read only as it is kept: blank, or tokens one after the other
// (CanonicalDenyList). A text spelt otherwise ("#2;x", "#2,#5;", "2;",
// "#02;") was not written by a save, and what it meant is not known: read in
// part it would deny less than its writer meant, so it denies every id.
// False when the text cannot be read whole (ReadableDenyList).
bool readIds(const QString& aDenyList, TDeniedIds& aIds) {
    const std::optional<QString> kept = TSysVarPermissions::CanonicalDenyList(aDenyList);
    if (!kept) return false;
    for (qsizetype at = 0; at < kept->size();) {
        qsizetype end = 0;
        aIds.Insert(tokenAt(*kept, at, end));
        at = end;
    }
    return true;
}
}  // namespace

TDeniedIds TSysVarPermissions::DeniedIds(const QString& aDenyList) {
    TDeniedIds ids;
    return readIds(aDenyList, ids) ? ids : TDeniedIds::Every();
}

bool TSysVarPermissions::ReadableDenyList(const QString& aDenyList) {
    TDeniedIds ids;
    return readIds(aDenyList, ids);
}

bool TSysVarPermissions::IsDenied(const QString& aDenyList, qint64 aId) { return DeniedIds(aDenyList).Contains(aId); }

std::optional<QString> TSysVarPermissions::CanonicalDenyList(const QString& aDenyList) {
    if (isBlank(aDenyList)) return QString();
    QString list;
    QSet<qint64> seen;
    for (qsizetype at = 0; at < aDenyList.size();) {
        qsizetype end = 0;
        const qint64 id = tokenAt(aDenyList, at, end);
        if (!id) return std::nullopt;
        // The order is the editor's (its rows'); an id said twice is said once.
        if (!seen.contains(id)) list += MakeToken(id);
        seen.insert(id);
        at = end;
    }
    return list;
}

QString TSysVarPermissions::DeniedRoleUITrainer() {
    static const QString list = tokens({50,  51,  53,  57,  58,  59,  60,  61,  62,  100,  101,  150,  151, 200,
                                        201, 250, 251, 300, 301, 350, 351, 400, 401, 450,  500,  501,  510, 511,
                                        512, 513, 514, 515, 516, 517, 550, 650, 651, 652,  653,  654,  655, 656,
                                        657, 658, 659, 701, 702, 705, 708, 709, 710, 711,  712,  715,  750, 751,
                                        752, 753, 800, 810, 815, 850, 860, 861, 900, 910,  912,  920,  930, 940,
                                        941, 950, 960, 1010, 1011, 1030, 1040, 1050, 996, 63});
    return list;
}

QString TSysVarPermissions::DeniedRoleUITrainerManager() {
    static const QString list = tokens({50,  51,  53,  57,  58,  59,  60,  61,  62,  100, 101,  150,  151,  200, 201,
                                        250, 251, 300, 301, 350, 351, 400, 401, 450, 500, 501,  510,  511,  512, 513,
                                        514, 515, 516, 517, 550, 750, 751, 752, 753, 800, 810,  815,  850,  860, 861,
                                        900, 910, 912, 920, 940, 941, 950, 960, 1010, 1011, 1030, 1040, 1050, 996, 63});
    return list;
}

QString TSysVarPermissions::DeniedRoleUINutrio() {
    static const QString list =
        tokens({50,  51,  53,  57,  58,  59,  60,  61,  62,  100, 101, 150, 151, 200, 201, 250, 251, 300,
                301, 350, 351, 400, 401, 450, 500, 501, 510, 511, 512, 513, 514, 515, 516, 517, 550, 650,
                651, 652, 653, 654, 655, 656, 657, 658, 659, 700, 701, 702, 703, 704, 705, 706, 707, 708,
                709, 710, 711, 712, 713, 715, 716, 717, 718, 800, 810, 815, 850, 860, 861, 900, 910, 912,
                930, 940, 941, 950, 960, 1010, 1011, 1020, 1030, 1040, 1050, 980, 970, 996, 63});
    return list;
}

QString TSysVarPermissions::DeniedRoleUISaleman() {
    static const QString list =
        tokens({58,  60,  200, 201, 250, 251, 300, 301, 350, 351, 400, 401, 450, 501, 513, 514, 515, 516, 517, 550,
                700, 701, 702, 703, 704, 705, 706, 707, 708, 709, 710, 711, 712, 719, 750, 751, 752, 753, 810, 815,
                850, 860, 861, 900, 910, 912, 920, 930, 940, 941, 950, 960, 1010, 1011, 1030, 1040, 1050, 980, 970, 996});
    return list;
}

// A manager may open every screen.
QString TSysVarPermissions::DeniedRoleUIManager() { return QString(); }

QString TSysVarPermissions::DeniedRoleUIForRole(const QString& aRole) {
    if (aRole == QLatin1String("trainerman")) return DeniedRoleUITrainerManager();
    if (aRole == QLatin1String("trainer")) return DeniedRoleUITrainer();
    if (aRole == QLatin1String("nutrio")) return DeniedRoleUINutrio();
    if (aRole == QLatin1String("saleman")) return DeniedRoleUISaleman();
    if (aRole == QLatin1String("manager")) return DeniedRoleUIManager();
    // Every screen of the catalogue and the two ids the role lists carry without one.
    static const QString everyScreen = [] {
        QString l;
        for (const auto& item : TPermissionCatalogue::Catalogue()) l += MakeToken(item.Id);
        for (const quint16 id : {quint16(950), quint16(960)})
            if (!l.contains(MakeToken(id))) l += MakeToken(id);
        return l;
    }();
    return everyScreen;
}

QString TSysVarPermissions::EffectiveDeniedRolesUI(const QString& aOwnList, const QString& aRole) {
    return isBlank(aOwnList) ? DeniedRoleUIForRole(aRole) : aOwnList;
}

namespace {
QMutex& sourceMutex() {
    static QMutex m;
    return m;
}
TSysVarPermissions::TSessionSource& sessionSource() {
    static TSysVarPermissions::TSessionSource s;
    return s;
}

// The session's lists; nullopt when there is no session to ask or it fails.
std::optional<TPermissionSession> readSession() {
    TSysVarPermissions::TSessionSource source;
    {
        QMutexLocker lock(&sourceMutex());
        source = sessionSource();
    }
    if (!source) return std::nullopt;
    try {
        return source();
    } catch (...) {
        return std::nullopt;
    }
}
}  // namespace

void TSysVarPermissions::SetSessionSource(TSessionSource aSource) {
    QMutexLocker lock(&sourceMutex());
    sessionSource() = std::move(aSource);
}

bool TSysVarPermissions::HasRolesUIPermission(quint16 aId) {
    const auto session = readSession();
    if (!session) return false;
    return !IsDenied(session->DeniedRolesUI, aId);
}

bool TSysVarPermissions::HasRolesUIPermissionForKey(bool aPresent, qint64 aId, quint16 aFirstId,
                                                    quint16 aSecondId) {
    // Only the lower 32 bits tell a saved record from a new one.
    const bool existing = aPresent && static_cast<qint32>(aId & 0xFFFFFFFF) != 0;
    return HasRolesUIPermission(existing ? aSecondId : aFirstId);
}

bool TSysVarPermissions::HasClubsUIPermission(qint32 aClubId) {
    const auto session = readSession();
    if (!session) return false;
    // The effective list: the user's own, or the clubs of other companies.
    return !IsDenied(session->DeniedClubsUI, aClubId);
}

bool TSysVarPermissions::HasLoadedClubUIPermission(qint64 aClubId) {
    const auto session = readSession();
    if (!session) return false;
    if (aClubId == 0) return true;
    const bool loaded = std::any_of(session->Clubs.cbegin(), session->Clubs.cend(),
                                    [aClubId](const TPermissionClub& c) { return c.Id == aClubId; });
    return loaded && !IsDenied(session->DeniedClubsUI, aClubId);
}

QString TSysVarPermissions::DeniedClubsUI(const QList<TPermissionClub>& aClubs, qint64 aCompanyId) {
    QString list;
    for (const TPermissionClub& c : aClubs)
        if (c.HasCompany && c.CompanyId != aCompanyId) list += MakeToken(c.Id);
    return list;
}

bool TSysVarPermissions::HasClubsUIPermissionForAllClub(const QList<TPermissionClub>& aClubs) {
    const auto session = readSession();
    if (!session) return false;
    for (const TPermissionClub& c : aClubs)
        if (IsDenied(session->DeniedClubsUI, c.Id)) return false;
    return true;
}

QString TSysVarPermissions::DeniedClubsUIForNewUser(qint64 aCompanyId) {
    const auto session = readSession();
    if (!session) return QString();
    QString list;
    for (const TPermissionClub& c : session->Clubs)
        if (c.HasCompany && c.CompanyId != aCompanyId) list += MakeToken(c.Id);
    if (!session->DeniedClubsUI.isEmpty())
        for (const QString& piece : session->DeniedClubsUI.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            list += piece + QLatin1Char(';');
    return list;
}
