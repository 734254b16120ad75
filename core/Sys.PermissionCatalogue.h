#pragma once
// The catalogue of screen permissions as the permission editor of a login user
// lists it: every id with a caption, its group, and whether the user has it.
// Captions come from TEnumTranslator; groups follow from the id's range.

#include "Enum.Translator.h"

#include <QString>
#include <QtGlobal>
#include <vector>

struct TPermissionGroup {
    int Order = 15;
    QString Name;
};

struct TPermissionCatalogueItem {
    quint16 Id = 0;
    QString Caption;
    int GroupOrder = 0;
    QString Group;
    bool HasPermission = true;
};

class TPermissionCatalogue {
public:
    static constexpr quint16 FirstId = 50;
    static constexpr quint16 LastId = 2012;
    static constexpr int GroupCount = 16;

    // Group of an id by its range; ids outside every range are "Outras" (15).
    static TPermissionGroup GroupOf(quint16 aId);
    // Name of a group order 0..15; empty for any other order.
    static QString GroupName(int aOrder);
    // Caption of an id; empty when the id is not in the catalogue.
    static QString Caption(quint16 aId);
    // Every id with a caption, all allowed, sorted by group order then id.
    static std::vector<TPermissionCatalogueItem> Catalogue();

    // An editable list: the whole catalogue, all allowed.
    TPermissionCatalogue();

    // Starts again from the whole catalogue allowed and marks the ids of the
    // deny string as denied. Tokens that are not numbers are skipped; numbers
    // without a row are kept and written back, so rebuilding never grants them.
    void LoadDeniedRoleUI(const QString& aDeniedRolesUI);
    const std::vector<TPermissionCatalogueItem>& Items() const { return FItems; }
    // False when the id has no row.
    bool SetHasPermission(quint16 aId, bool aValue);
    // Tokens of the denied rows in list order, then the kept unknown ids in the
    // order first read; each id once. Empty when nothing is denied.
    QString GetDeniedRoleUIString() const;

private:
    std::vector<TPermissionCatalogueItem> FItems;
    std::vector<qint64> FUnknownDenied;
};
