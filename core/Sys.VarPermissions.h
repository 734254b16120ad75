#pragma once
// Permission tokens and the fixed deny lists of the staff roles. A deny list is
// a run of tokens "#<id>;" without separators; an id is denied exactly when its
// token occurs in the list, so #5; never matches inside #50;. A text spelt
// otherwise is never kept (CanonicalDenyList), and is read safe: it denies
// every id.

#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <type_traits>

// What a deny list denies: the ids it names, or every id.
class TDeniedIds {
public:
    static TDeniedIds Every() {
        TDeniedIds d;
        d.FEvery = true;
        return d;
    }
    void Insert(qint64 aId) { FIds.insert(aId); }
    bool Contains(qint64 aId) const { return FEvery || FIds.contains(aId); }
    // Whether it denies every id (a list that cannot be read whole).
    bool DeniesEvery() const { return FEvery; }
    bool IsEmpty() const { return !FEvery && FIds.isEmpty(); }
    // The ids named (none besides when it denies every one).
    const QSet<qint64>& Ids() const { return FIds; }
    bool operator==(const TDeniedIds& aOther) const { return FEvery == aOther.FEvery && FIds == aOther.FIds; }
    bool operator!=(const TDeniedIds& aOther) const { return !(*this == aOther); }

private:
    QSet<qint64> FIds;
    bool FEvery = false;
};

// What the permission checks need to know about one club.
struct TPermissionClub {
    qint64 Id = 0;
    bool HasCompany = false;
    qint64 CompanyId = 0;
};

// A snapshot of the signed-in session's deny lists and clubs.
struct TPermissionSession {
    QString DeniedRolesUI;       // effective denied screens
    QString UserXDeniedClubsUI;  // denied clubs as the server sent them
    QString DeniedClubsUI;       // effective denied clubs
    QList<TPermissionClub> Clubs;
};

class TSysVarPermissions {
public:
    // The login session registers where the checks read its lists from. Without
    // a source (no session) every check answers false.
    using TSessionSource = std::function<TPermissionSession()>;
    static void SetSessionSource(TSessionSource aSource);

    // False when the session denies the screen (or the check fails).
    static bool HasRolesUIPermission(quint16 aId);
    // An editor's record: an existing one (id other than zero) needs the second
    // id, a new one or none the first.
    template <typename TObject>
    static bool HasRolesUIPermission(const TObject* aObject, quint16 aFirstId, quint16 aSecondId) {
        qint64 id = 0;
        if constexpr (requires { aObject->Id(); }) {
            if (aObject) id = static_cast<qint64>(aObject->Id());
        }
        return HasRolesUIPermissionForKey(aObject != nullptr, id, aFirstId, aSecondId);
    }
    static bool HasRolesUIPermission(std::nullptr_t, quint16 aFirstId, quint16 aSecondId) {
        return HasRolesUIPermissionForKey(false, 0, aFirstId, aSecondId);
    }
    static bool HasRolesUIPermissionForKey(bool aPresent, qint64 aId, quint16 aFirstId, quint16 aSecondId);

    // Against the session's effective denied clubs.
    static bool HasClubsUIPermission(qint32 aClubId);
    // The strict form for records that name their club: the club must be one
    // the session loaded at sign-in and not denied; a record without a club
    // (id 0) passes. An id the deny list simply does not mention is not enough.
    static bool HasLoadedClubUIPermission(qint64 aClubId);

    // The tokens of the clubs that belong to another company than aCompanyId;
    // clubs without a company add nothing.
    static QString DeniedClubsUI(const QList<TPermissionClub>& aClubs, qint64 aCompanyId);
    template <typename TClubList>
    static QString DeniedClubsUI(const TClubList* aClubList, qint64 aCompanyId) {
        return aClubList ? DeniedClubsUI(ToPermissionClubs(*aClubList), aCompanyId) : QString();
    }

    // False as soon as one club of the list is in the effective denied clubs.
    static bool HasClubsUIPermissionForAllClub(const QList<TPermissionClub>& aClubs);
    template <typename TClubList>
    static bool HasClubsUIPermissionForAllClub(const TClubList* aClubList) {
        return HasClubsUIPermissionForAllClub(aClubList ? ToPermissionClubs(*aClubList) : QList<TPermissionClub>());
    }

    // The deny list of a new login user of company aCompanyId: the session's
    // clubs of other companies, then the session's effective list.
    static QString DeniedClubsUIForNewUser(qint64 aCompanyId);

    // Any list of clubs (pointers or owning pointers) whose items have Id() and
    // CompanyId() (the company link, with its Id()).
    template <typename TClubList>
    static QList<TPermissionClub> ToPermissionClubs(const TClubList& aClubList) {
        QList<TPermissionClub> clubs;
        for (const auto& item : aClubList) {
            const auto* club = &*item;
            if (!club) continue;
            TPermissionClub c;
            c.Id = static_cast<qint64>(club->Id());
            if (const auto* company = club->CompanyId()) {
                c.HasCompany = true;
                c.CompanyId = static_cast<qint64>(company->Id());
            }
            clubs.append(c);
        }
        return clubs;
    }

    // Deny lists applied when the server sends none for the signed-in user.
    static QString DeniedRoleUITrainer();
    static QString DeniedRoleUITrainerManager();
    static QString DeniedRoleUINutrio();
    static QString DeniedRoleUISaleman();
    static QString DeniedRoleUIManager();

    // The fixed list of a role ("manager", "trainer", ...); every screen for
    // a role it does not know.
    static QString DeniedRoleUIForRole(const QString& aRole);
    // The list that holds for a login: its own when not blank, else its role's.
    static QString EffectiveDeniedRolesUI(const QString& aOwnList, const QString& aRole);

    // "#<id>;" with the id in decimal.
    static QString MakeToken(qint64 aId);
    // The ids a list denies (a blank list none; one kept, its tokens; one
    // spelt in any other way, every id): the one reading of a list, by every
    // check of the program and the server.
    static TDeniedIds DeniedIds(const QString& aDenyList);
    // Whether a list can be read whole: blank, or in the form a save keeps
    // ("#2;" and "#5;#2;#5;" can; "#02;", " #2; ", "2;", "#2;x", "#2,#5;",
    // ";", "#0;" and "#２;" cannot: what they meant is not known, so they
    // deny everything).
    static bool ReadableDenyList(const QString& aDenyList);
    // Whether the list denies the id (DeniedIds).
    static bool IsDenied(const QString& aDenyList, qint64 aId);
    // A list as it is kept: its tokens in the order given, each id once; a
    // blank list is empty. Nullopt when the text is anything but tokens one after
    // the other (a leading zero, a blank, a sign, a piece without "#" or ";"),
    // for such a text would be read otherwise by someone.
    static std::optional<QString> CanonicalDenyList(const QString& aDenyList);
};
