/*
 * Builds the list of permissions a user editor shows and turns it to and from a deny string.
 * Catalogue walks the id range, keeps the ids that have a caption and sorts them by group; each
 * object starts with a copy of that list. LoadDeniedRoleUI clears flags through SetHasPermission,
 * and GetDeniedRoleUIString writes the cleared rows back as tokens.
 */
#include "Sys.PermissionCatalogue.h"

#include "Sys.VarPermissions.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {

// A name's position is the Order number used in kRanges, so the two must be changed together.
const char16_t* const kGroupNames[TPermissionCatalogue::GroupCount] = {
    u"Entidades",
    u"Vendas",
    u"Débitos Diretos",
    u"Tarefas / Agenda",
    u"Área do Professor",
    u"Sessões de PT",
    u"Nutrição",
    u"Comunicação",
    u"Compras / Fornecedores",
    u"Dashboards",
    u"Automatismo",
    u"Menu Configurações",
    u"Configurações / Colaboradores",
    u"Configurações / Tabelas de Preços",
    u"Configurações / Aulas e Horários",
    u"Outras",
};

struct TRange {
    int First;
    int Last;
    int Order;
};

// First matching range wins.
const TRange kRanges[] = {
    {0, 199, 0},       {200, 449, 12},    {450, 499, 13},    {500, 549, 1},   {550, 599, 2},
    {600, 649, 3},     {650, 699, 14},    {700, 749, 4},     {750, 799, 6},   {800, 849, 7},
    {850, 899, 8},     {900, 999, 9},     {1000, 1029, 11},  {1030, 1030, 14}, {1031, 1049, 11},
    {1050, 1050, 10},  {1051, 2000, 11},  {2010, 2015, 5},
};

}  // namespace

QString TPermissionCatalogue::GroupName(int aOrder) {
    if (aOrder < 0 || aOrder >= GroupCount) return QString();
    return QString::fromUtf16(kGroupNames[aOrder]);
}

TPermissionGroup TPermissionCatalogue::GroupOf(quint16 aId) {
    int order = 15;
    for (const TRange& r : kRanges) {
        // Both ends count: 1029 gives 11, 1030 gives 14, and 2005, which lies between two ranges,
        // keeps 15.
        if (aId >= r.First && aId <= r.Last) {
            order = r.Order;
            break;
        }
    }
    return {order, GroupName(order)};
}

QString TPermissionCatalogue::Caption(quint16 aId) { return TEnumTranslator::Translate(static_cast<TDeniedRoleUI>(aId)); }

std::vector<TPermissionCatalogueItem> TPermissionCatalogue::Catalogue() {
    std::vector<TPermissionCatalogueItem> items;
    for (int id = FirstId; id <= LastId; ++id) {
        const quint16 uid = static_cast<quint16>(id);
        QString caption = Caption(uid);
        if (caption.isEmpty()) continue;
        const TPermissionGroup group = GroupOf(uid);
        items.push_back({uid, std::move(caption), group.Order, group.Name, true});
    }
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.GroupOrder != b.GroupOrder ? a.GroupOrder < b.GroupOrder : a.Id < b.Id;
    });
    return items;
}

TPermissionCatalogue::TPermissionCatalogue() : FItems(Catalogue()) {}

void TPermissionCatalogue::LoadDeniedRoleUI(const QString& aDeniedRolesUI) {
    for (auto& item : FItems) item.HasPermission = true;
    FUnknownDenied.clear();
    QString text = aDeniedRolesUI;
    // "#51;#60;" becomes "51;60;", and splitting at ";" leaves bare numbers.
    text.remove(u'#');
    const QStringList pieces = text.split(u';', Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        if (!ok) continue;  // not a permission token: it denies nothing anyway
        // The range test comes before the cast: 70000 cut to 16 bits would be 4464 and could deny
        // another screen.
        const bool known = id >= 0 && id <= 0xFFFF && SetHasPermission(static_cast<quint16>(id), false);
        if (!known && std::find(FUnknownDenied.begin(), FUnknownDenied.end(), id) == FUnknownDenied.end())
            FUnknownDenied.push_back(id);
    }
}

// Searches row by row, as FItems is sorted by group first and not by id.
bool TPermissionCatalogue::SetHasPermission(quint16 aId, bool aValue) {
    for (auto& item : FItems) {
        if (item.Id == aId) {
            item.HasPermission = aValue;
            return true;
        }
    }
    return false;
}

QString TPermissionCatalogue::GetDeniedRoleUIString() const {
    QString out;
    for (const auto& item : FItems)
        if (!item.HasPermission) out += TSysVarPermissions::MakeToken(item.Id);
    // Without this step, saving would drop the denied ids that have no row to show them.
    for (qint64 id : FUnknownDenied) out += TSysVarPermissions::MakeToken(id);
    return out;
}
