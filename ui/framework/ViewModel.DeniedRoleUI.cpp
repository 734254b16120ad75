/*
 * Turns a denied-id text into a list of ticked rows and back, once for permissions and once for
 * clubs. A load builds the rows, all ticked, then unticks those whose ids the text names; ids
 * without a row go to FUnknown. The text is later rebuilt from the unticked rows and FUnknown
 * together, so a load has to come first: until then both are empty and so is the text.
 */
#include "ViewModel.DeniedRoleUI.h"

#include "DB.Client.Engine.h"
#include "Sys.Connection.h"
#include "Sys.PermissionCatalogue.h"
#include "Sys.VarPermissions.h"

#include <algorithm>

namespace {

// Keeps the order of first reading and drops repeats, so an id named twice in the text comes back
// as one token.
void keepUnknownDeniedId(QList<qint64>& aUnknown, qint64 aId) {
    if (!aUnknown.contains(aId)) aUnknown.append(aId);
}

}  // namespace

// For example "#12;#x; 7;" becomes "12;x; 7;" and gives 12 and 7: "x" fails the conversion, the
// blank before 7 is trimmed. Repeated ids stay in the result.
QList<qint64> DeniedListIds(const QString& aText) {
    QString text = aText;
    text.remove(u'#');
    QList<qint64> ids;
    for (const QString& piece : text.split(u';', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        if (ok) ids.append(id);
    }
    return ids;
}

// --------------------------------------------------------------------------- permissions

TViewModelDeniedRoleUI::TViewModelDeniedRoleUI(QObject* aParent) : TViewModelBase(aParent) {}

// The rows must exist before the text is applied, because SetHasPermission finds ids only in
// FList; an id tried earlier would land in FUnknown.
void TViewModelDeniedRoleUI::LoadDeniedRoleUIList(const QString& aDeniedRolesUI, const QString& aRole) {
    FList.clear();
    FUnknown.clear();
    for (const TPermissionCatalogueItem& item : TPermissionCatalogue::Catalogue()) {
        TDeniedRoleUIBinding row;
        row.Id = item.Id;
        row.Description = item.Caption;
        row.GroupOrder = item.GroupOrder;
        row.Group = item.Group;
        FList.push_back(row);
    }
    FLoaded = true;
    // Without a role the text counts as it stands, so a blank one leaves every row ticked.
    const QString text = aRole.isEmpty() ? aDeniedRolesUI : TSysVarPermissions::EffectiveDeniedRolesUI(aDeniedRolesUI, aRole);
    for (qint64 id : DeniedListIds(text))
        if (!SetHasPermission(id, false)) keepUnknownDeniedId(FUnknown, id);
}

bool TViewModelDeniedRoleUI::SetHasPermission(qint64 aId, bool aValue) {
    for (TDeniedRoleUIBinding& row : FList) {
        if (row.Id != aId) continue;
        row.HasPermission = aValue;
        return true;
    }
    return false;
}

// Row tokens come in list order, not in the order of the text read. With rows 5 and 6, "#9;#5;"
// comes back as "#5;#9;".
QString TViewModelDeniedRoleUI::GetDeniedRoleUIString() const {
    QString out;
    for (const TDeniedRoleUIBinding& row : FList)
        if (!row.HasPermission) out += TSysVarPermissions::MakeToken(row.Id);
    for (qint64 id : FUnknown) out += TSysVarPermissions::MakeToken(id);
    return out;
}

// --------------------------------------------------------------------------- clubs

TViewModelDeniedClubUI::TViewModelDeniedClubUI(QObject* aParent) : TViewModelBase(aParent) {}

QList<TDeniedClubSource> TViewModelDeniedClubUI::SessionClubs() {
    QList<TDeniedClubSource> clubs;
    const TClubListPtr list = TSysConnection::GetInstance().ClubList();
    if (!list) return clubs;
    for (const TClub* club : list->Clubs) {
        if (!club) continue;
        TDeniedClubSource c;
        c.ClubId = DBObjectId(club);
        c.Name = club->Name();
        // A club without a company keeps an empty CompanyName, which sorts ahead of the named
        // groups.
        if (const TCompany* company = club->CompanyId()) c.CompanyName = company->BusinessName().ValueOrDefault();
        clubs.append(c);
    }
    return clubs;
}

void TViewModelDeniedClubUI::LoadDeniedClubsUIList(const QString& aDeniedClubsUI) {
    LoadDeniedClubsUIList(aDeniedClubsUI, SessionClubs(),
                          [](qint64 aId) { return TSysVarPermissions::HasClubsUIPermission(qint32(aId)); });
}

void TViewModelDeniedClubUI::LoadDeniedClubsUIList(const QString& aDeniedClubsUI, const QList<TDeniedClubSource>& aClubs,
                                                   const std::function<bool(qint64)>& aMayOpen) {
    FList.clear();
    FUnknown.clear();
    for (const TDeniedClubSource& c : aClubs) {
        TDeniedClubUIBinding row;
        row.ClubId = c.ClubId;
        row.Description = c.Name;
        row.Group = c.CompanyName;
        // No aMayOpen enables every club. Enabled changes neither the tick nor the text: a denied
        // club the user may not open still gives its token.
        row.Enabled = !aMayOpen || aMayOpen(c.ClubId);
        FList.push_back(row);
    }
    // Brings the clubs of one company together, by name within it; clubs equal in both keep the
    // order they were given in.
    std::stable_sort(FList.begin(), FList.end(), [](const TDeniedClubUIBinding& a, const TDeniedClubUIBinding& b) {
        if (a.Group != b.Group) return a.Group < b.Group;
        return a.Description < b.Description;
    });
    for (qint64 id : DeniedListIds(aDeniedClubsUI))
        if (!SetHasPermission(id, false)) keepUnknownDeniedId(FUnknown, id);
}

bool TViewModelDeniedClubUI::SetHasPermission(qint64 aClubId, bool aValue) {
    for (TDeniedClubUIBinding& row : FList) {
        if (row.ClubId != aClubId) continue;
        row.HasPermission = aValue;
        return true;
    }
    return false;
}

QString TViewModelDeniedClubUI::GetDeniedClubUIString() const {
    QString out;
    for (const TDeniedClubUIBinding& row : FList)
        if (!row.HasPermission) out += TSysVarPermissions::MakeToken(row.ClubId);
    for (qint64 id : FUnknown) out += TSysVarPermissions::MakeToken(id);
    return out;
}
