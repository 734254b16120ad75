#pragma once
// The lists in which an administrator edits what a login user may not use:
// the screens and operations (by permission id) and the clubs. Each row is
// ticked when allowed; the text handed back holds a "#<id>;" token for every
// unticked row, then the denied ids the list does not show, in the order
// they were read (so that rebuilding a text never grants anything).

#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <vector>

struct TDeniedRoleUIBinding {
    qint32 Id = 0;
    QString Description;
    qint32 GroupOrder = 0;
    QString Group;
    bool HasPermission = true;
};

class TViewModelDeniedRoleUI : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelDeniedRoleUI(QObject* aParent = nullptr);

    // A blank text stands for the role's fixed list (aRole: "manager", "trainer", ...; empty: none).
    void LoadDeniedRoleUIList(const QString& aDeniedRolesUI, const QString& aRole = QString());
    QString GetDeniedRoleUIString() const;
    // False when no row has the id.
    bool SetHasPermission(qint64 aId, bool aValue);
    bool IsLoaded() const { return FLoaded; }
    const std::vector<TDeniedRoleUIBinding>& DeniedRoleUIList() const { return FList; }

private:
    bool FLoaded = false;
    std::vector<TDeniedRoleUIBinding> FList;
    QList<qint64> FUnknown;
};

struct TDeniedClubUIBinding {
    qint64 ClubId = 0;
    QString Description;
    QString Group;  // the business name of the club's company
    bool HasPermission = true;
    bool Enabled = true;  // the signed-in user may open the club
};

// A club as the list needs it.
struct TDeniedClubSource {
    qint64 ClubId = 0;
    QString Name;
    QString CompanyName;
};

class TViewModelDeniedClubUI : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelDeniedClubUI(QObject* aParent = nullptr);

    // The session's clubs.
    void LoadDeniedClubsUIList(const QString& aDeniedClubsUI);
    // Given clubs; aMayOpen tells whether the signed-in user may open a club.
    void LoadDeniedClubsUIList(const QString& aDeniedClubsUI, const QList<TDeniedClubSource>& aClubs,
                               const std::function<bool(qint64)>& aMayOpen);
    QString GetDeniedClubUIString() const;
    bool SetHasPermission(qint64 aClubId, bool aValue);
    const std::vector<TDeniedClubUIBinding>& DeniedClubUIList() const { return FList; }

    // The session's clubs with their companies' business names.
    static QList<TDeniedClubSource> SessionClubs();

private:
    std::vector<TDeniedClubUIBinding> FList;
    QList<qint64> FUnknown;
};

// The ids of a denied-list text in order: "#" marks dropped, pieces split at
// ";", blank pieces and pieces that are no whole number skipped.
QList<qint64> DeniedListIds(const QString& aText);
