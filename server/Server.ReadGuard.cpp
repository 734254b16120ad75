#include "Server.ReadGuard.h"

#include "DB.Meta.h"
#include "DB.Schema.Classes.h"
#include "Server.Store.h"

#include <QHash>
#include <QSet>

namespace ServerReadGuard {

namespace {

QString GuardQuoted(const QString& aName) { return QLatin1Char('"') + aName + QLatin1Char('"'); }

const QString kRow = QString::fromLatin1(kRowQualifier);
QString Stored(const QString& aTable) { return QStringLiteral("main.") + GuardQuoted(aTable); }

const TClassMeta* Entity(const char* aName) { return TServerStore::FindEntityClass(QString::fromLatin1(aName)); }

bool Derives(const TClassMeta& aClass, const char* aBase) { return aClass.InheritsFrom(QLatin1String(aBase)); }

bool IsClubLink(const TFieldMeta& f) {
    return f.Kind == TFieldKind::Link && qstrcmp(f.Name, "FClubId") == 0 && f.TargetMeta && Derives(*f.TargetMeta, "TClub");
}

// The links that name the person a record is about.
bool IsPartyLink(const TFieldMeta& f) {
    for (const char* n : {"FEntityId", "FEntityIdOw", "FEntityIdC", "FEntityIdRB", "FMemberId", "FCustomId", "FCustomIdBi"})
        if (qstrcmp(f.Name, n) == 0) return true;
    return false;
}

// The class that declares each table (its level of the class chain).
const QHash<QString, const TClassMeta*>& TableClasses() {
    static const QHash<QString, const TClassMeta*> tables = [] {
        QHash<QString, const TClassMeta*> out;
        for (const TClassMeta* c : SchemaEntityClasses())
            if (c->Table && !out.contains(QString::fromLatin1(c->Table))) out.insert(QString::fromLatin1(c->Table), c);
        return out;
    }();
    return tables;
}

// Whether a record holds what the link names: a record removed with it (a
// person's addresses), or a photo (nothing else names it).
bool HoldsTarget(const TFieldMeta& f) {
    return f.Kind == TFieldKind::Link && f.TargetMeta && f.TargetMeta->Table && (f.Is(ffCascadeRemove) || Derives(*f.TargetMeta, "TPhoto"));
}

// Whether an owned list of a class names a child class by the link.
bool IsOwnedListBackLink(const TClassMeta& aChildLevel, const TFieldMeta& aLink) {
    if (!aLink.TargetMeta) return false;
    for (const TClassMeta* owner : TServerStore::Chain(*aLink.TargetMeta))
        for (int i = 0; i < owner->FieldCount; ++i) {
            const TFieldMeta& l = owner->Fields[i];
            if (l.Kind == TFieldKind::List && l.BackField && qstrcmp(l.BackField, aLink.Name) == 0 && l.TargetMeta &&
                aChildLevel.InheritsFrom(*l.TargetMeta))
                return true;
        }
    return false;
}

}  // namespace

QString Qualified(const QString& aCondition, const QString& aQualifier) {
    QString out = aCondition;
    return out.replace(kRow, aQualifier);
}

namespace {

// Works out, per table, the SQL that tells a denied club's row; recursive
// through what a record hangs off (its person, its document, its parent).
class TPlanner {
public:
    // The condition over one row of the table (kRowQualifier for the row); empty when none.
    QString DeniedRow(const QString& aTable) {
        if (const auto it = FDenied.constFind(aTable); it != FDenied.cend()) return *it;
        if (FVisiting.contains(aTable)) return QString();
        FVisiting.insert(aTable);
        const QString out = Work(aTable);
        FVisiting.remove(aTable);
        FDenied.insert(aTable, out);
        return out;
    }

    // The keys of the table's rows that are a denied club's.
    QString DeniedKeys(const QString& aTable) {
        const QString row = DeniedRow(aTable);
        if (row.isEmpty()) return QString();
        if (const auto same = FSameAsBase.constFind(aTable); same != FSameAsBase.cend()) return DeniedKeys(*same);
        const QString alias = QStringLiteral("g%1").arg(++FAliases);
        return QStringLiteral("SELECT ") + alias + QStringLiteral(".\"Id\" FROM ") + Stored(aTable) + QLatin1Char(' ') + alias +
               QStringLiteral(" WHERE ") + Qualified(row, alias + QLatin1Char('.'));
    }

private:
    static QString DeniedClubs() { return QStringLiteral("(SELECT \"ClubId\" FROM temp.\"%1\")").arg(QLatin1String(kDeniedClubTable)); }
    static QString In(const QString& aColumn, const QString& aSet) {
        return QStringLiteral("COALESCE(") + kRow + GuardQuoted(aColumn) + QStringLiteral(" IN (") + aSet + QStringLiteral("), 0)");
    }

    QString Work(const QString& aTable) {
        const TClassMeta* level = TableClasses().value(aTable);
        if (!level) return QString();
        QStringList parts;
        QString baseOnly;  // the base table whose rows alone decide
        const QString dc = DeniedClubs();
        if (Derives(*level, "TClub") && !level->Base) {
            parts << QStringLiteral("COALESCE(") + kRow + QStringLiteral("\"Id\" IN ") + dc + QStringLiteral(", 0)");
        } else if (Derives(*level, "TClubSet") && !level->Base) {
            parts << In(QStringLiteral("Id"), QStringLiteral("SELECT c.\"ClubSetId\" FROM main.\"Club\" c WHERE c.\"ClubSetId\" IS NOT NULL "
                                                             "AND c.\"Id\" IN %1")
                                                  .arg(dc));
        } else if (!ClubIsNotOwner(*level)) {
            bool ownClub = false, clubMayBeNone = false;
            for (int i = 0; i < level->FieldCount; ++i)
                if (IsClubLink(level->Fields[i])) {
                    ownClub = true;
                    clubMayBeNone = !level->Fields[i].IsRequired();
                }
            bool baseClub = false;
            for (const TClassMeta* b = level->Base; b; b = b->Base)
                for (int i = 0; i < b->FieldCount; ++i)
                    if (IsClubLink(b->Fields[i])) baseClub = true;
            if (ownClub) parts << QStringLiteral("COALESCE(") + kRow + QStringLiteral("\"ClubId\" IN ") + dc + QStringLiteral(", 0)");
            // A record of no club in particular (a message of the company's) is its person's.
            if (ownClub && clubMayBeNone)
                for (int i = 0; i < level->FieldCount; ++i) {
                    const TFieldMeta& f = level->Fields[i];
                    if (f.Kind != TFieldKind::Link || !IsPartyLink(f) || !f.TargetMeta || !f.TargetMeta->Table) continue;
                    const QString keys = DeniedKeys(QString::fromLatin1(f.TargetMeta->Table));
                    if (!keys.isEmpty())
                        parts << QStringLiteral("(") + kRow + QStringLiteral("\"ClubId\" IS NULL AND ") + In(f.ColumnName(), keys) + QLatin1Char(')');
                }
            // A level below the root belongs where its base row does.
            if (level->Base && level->Base->Table) {
                const QString baseTable = QString::fromLatin1(level->Base->Table);
                const QString base = DeniedKeys(baseTable);
                if (!base.isEmpty()) {
                    if (parts.isEmpty()) baseOnly = baseTable;
                    parts << In(QStringLiteral("Id"), base);
                }
            }
            // Without a club of its own, a record is its person's, its
            // document's or its parent's.
            if (!ownClub && !baseClub) {
                for (int i = 0; i < level->FieldCount; ++i) {
                    const TFieldMeta& f = level->Fields[i];
                    if (f.Kind != TFieldKind::Link || !f.TargetMeta || !f.TargetMeta->Table) continue;
                    const bool person = Derives(*f.TargetMeta, "TEntity");
                    const bool owner = IsPartyLink(f) || IsOwnedListBackLink(*level, f) || (!person && f.IsRequired());
                    if (!owner || (person && !IsPartyLink(f))) continue;
                    const QString keys = DeniedKeys(QString::fromLatin1(f.TargetMeta->Table));
                    if (!keys.isEmpty()) {
                        parts << In(f.ColumnName(), keys);
                        baseOnly.clear();
                    }
                }
            }
        }
        // A record another one holds (a person's addresses and photos) is the holder's.
        for (const TClassMeta* owner : SchemaEntityClasses()) {
            if (!owner->Table) continue;
            for (int i = 0; i < owner->FieldCount; ++i) {
                const TFieldMeta& f = owner->Fields[i];
                if (!HoldsTarget(f) || f.TargetMeta != level) continue;
                if (IsOwnedListBackLink(*owner, f)) continue;
                const QString ownerTable = QString::fromLatin1(owner->Table);
                if (ownerTable == aTable) continue;
                const QString ownerRow = DeniedRow(ownerTable);
                if (ownerRow.isEmpty()) continue;
                const QString alias = QStringLiteral("g%1").arg(++FAliases);
                const QString column = alias + QLatin1Char('.') + GuardQuoted(f.ColumnName());
                parts << In(QStringLiteral("Id"), QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + Stored(ownerTable) +
                                                      QLatin1Char(' ') + alias + QStringLiteral(" WHERE ") + column +
                                                      QStringLiteral(" IS NOT NULL AND ") + Qualified(ownerRow, alias + QLatin1Char('.')));
                baseOnly.clear();
            }
        }
        if (!baseOnly.isEmpty()) FSameAsBase.insert(aTable, baseOnly);
        return parts.join(QStringLiteral(" OR "));
    }

    QHash<QString, QString> FDenied;
    QHash<QString, QString> FSameAsBase;
    QSet<QString> FVisiting;
    int FAliases = 0;
};

QString Cols() { return QStringLiteral("(SELECT vguard_cols())"); }
QString Bit(quint32 aBits) { return QStringLiteral("(") + Cols() + QStringLiteral(" & ") + QString::number(aBits) + QLatin1Char(')'); }
QString Every() { return Bit(kEveryColumn); }

// Whether a person may be read (its key in the column aPerson), by the bit
// of its kind (aBit), or always: the call's own person (aOwn) or a caller
// who reads every one (aEvery); aKinds: the kinds the row may be.
QString PersonCase(const QString& aPerson, const QList<int>& aKinds, quint32 aEvery, const char* aOwn, quint32 (*aBit)(int)) {
    const QString person = kRow + GuardQuoted(aPerson);
    QString out = QStringLiteral("CASE WHEN ") + Bit(aEvery) + QStringLiteral(" OR ") + person + QStringLiteral(" = (SELECT %1()) THEN 1").arg(QLatin1String(aOwn));
    const QList<const TClassMeta*>& kinds = PersonKinds();
    if (aKinds.size() == 1) return out + QStringLiteral(" ELSE ") + Bit(aBit(aKinds.first())) + QStringLiteral(" END");
    for (int k : aKinds)
        out += QStringLiteral(" WHEN ") + person + QStringLiteral(" IN (SELECT \"Id\" FROM ") + Stored(QString::fromLatin1(kinds[k]->Table)) +
               QStringLiteral(") THEN ") + Bit(aBit(k));
    return out + QStringLiteral(" ELSE ") + Bit(aBit(0)) + QStringLiteral(" END");
}

// Whether a row's person's guarded fields may be read: the caller's own
// person (the members' app), or a kind whose people the caller views.
QString PartyReadable(const QString& aPerson, const QList<int>& aKinds) {
    return PersonCase(aPerson, aKinds, kEveryColumn, "vguard_entity", &KindBit);
}

// Whether a row's person may be read at all: the login's own person, or a
// kind whose people the caller reads.
QString PersonVisible(const QString& aPerson, const QList<int>& aKinds) {
    return PersonCase(aPerson, aKinds, kEveryColumn | kEveryPerson, "vguard_self", &RowKindBit);
}

QString LoginReadable() {
    QString out = QStringLiteral("CASE WHEN ") + Every() + QStringLiteral(" OR ") + kRow + QStringLiteral("\"Id\" = (SELECT vguard_user()) THEN 1");
    const QList<const TClassMeta*>& kinds = PersonKinds();
    for (int k = 0; k < kinds.size(); ++k)
        if (!IsStaffKind(*kinds[k]))
            out += QStringLiteral(" WHEN ") + kRow + QStringLiteral("\"EntityId\" IN (SELECT \"Id\" FROM ") +
                   Stored(QString::fromLatin1(kinds[k]->Table)) + QStringLiteral(") THEN ") + Bit(KindBit(k));
    return out + QStringLiteral(" ELSE ") + Bit(kStaffLogins) + QStringLiteral(" END");
}

// A row left out by its person's kind: any of the conditions, none for whoever reads every person.
QString PersonHidden(const QStringList& aConditions) {
    return QStringLiteral("(NOT ") + Bit(kEveryColumn | kEveryPerson) + QStringLiteral(" AND (") + aConditions.join(QStringLiteral(" OR ")) +
           QStringLiteral("))");
}

// The kinds a record of the class may be (itself a person) or all (a record of a person).
QList<int> KindsOf(const TClassMeta& aClass) {
    QList<int> out;
    const QList<const TClassMeta*>& kinds = PersonKinds();
    for (int k = 0; k < kinds.size(); ++k)
        if (kinds[k]->InheritsFrom(aClass) || aClass.InheritsFrom(*kinds[k])) out << k;
    return out;
}

QString ReadableOf(const TClassMeta& aClass, TGuard aGuard) {
    switch (aGuard) {
    case TGuard::PartyBank: {
        if (Derives(aClass, "TEntity")) return PartyReadable(QStringLiteral("Id"), KindsOf(aClass));
        QList<int> all;
        for (int k = 0; k < PersonKinds().size(); ++k) all << k;
        return PartyReadable(QStringLiteral("EntityId"), all);
    }
    case TGuard::Login: return LoginReadable();
    case TGuard::Archive: return Bit(kEveryColumn | kArchiveLink);
    }
    return QStringLiteral("0");
}

const TGuardedField* GuardedColumn(const QString& aTable, const QString& aColumn) {
    for (const TGuardedField& g : GuardedFields()) {
        const TClassMeta* cls = Entity(g.Class);
        if (cls && cls->Table && aTable == QLatin1String(cls->Table) && aColumn == QString::fromLatin1(g.Field + 1)) return &g;
    }
    return nullptr;
}

}  // namespace

bool ClubIsNotOwner(const TClassMeta& aClass) { return Derives(aClass, "TProduct") || Derives(aClass, "TProdClu") || Derives(aClass, "TWktClub"); }

const QList<const TClassMeta*>& PersonKinds() {
    static const QList<const TClassMeta*> kinds = [] {
        QList<const TClassMeta*> out;
        for (const char* n : {"TMember", "TEnterpr", "TProspec", "TTrainer", "TStaff", "TNutrio", "TSaleMan", "TManager", "TSupplie"})
            if (const TClassMeta* c = Entity(n)) out << c;
        return out;
    }();
    return kinds;
}

bool IsStaffKind(const TClassMeta& aKind) {
    for (const char* n : {"TStaff", "TManager", "TNutrio", "TTrainer", "TSaleMan"})
        if (Derives(aKind, n)) return true;
    return false;
}

const QList<TGuardedField>& GuardedFields() {
    static const QList<TGuardedField> fields{
        {"TEntDoc", "FIBAN", TGuard::PartyBank},
        {"TEntDoc", "FBICSWIFT", TGuard::PartyBank},
        {"TEntDoc", "FMandateIdentification", TGuard::PartyBank},
        {"TEntDoc", "FStartDirectTranfer", TGuard::PartyBank},
        {"TProspec", "FIBAN", TGuard::PartyBank},
        {"TProspec", "FBICSWIFT", TGuard::PartyBank},
        {"TContrac", "FIBAN", TGuard::PartyBank},
        {"TContrac", "FBICSWIFT", TGuard::PartyBank},
        {"TContrac", "FMandateIdentification", TGuard::PartyBank},
        {"TIdent", "FCardNumber", TGuard::PartyBank},
        {"TAccReq", "FCardNumber", TGuard::PartyBank},
        {"TUserX", "FUserEmail", TGuard::Login},
        {"TUserX", "FUserRole", TGuard::Login},
        {"TUserX", "FDeniedRolesUI", TGuard::Login},
        {"TUserX", "FDeniedClubsUI", TGuard::Login},
        {"TSaft", "FArchiveLink", TGuard::Archive},
    };
    return fields;
}

const QList<TGuardedTable>& Tables() {
    static const QList<TGuardedTable> tables = [] {
        TPlanner planner;
        QList<TGuardedTable> out;
        QHash<QString, int> at;
        auto entry = [&](const QString& aTable) -> TGuardedTable& {
            if (!at.contains(aTable)) {
                at.insert(aTable, int(out.size()));
                out.append(TGuardedTable{aTable, QString(), QString(), QString(), {}, QString()});
            }
            return out[at.value(aTable)];
        };
        for (const TClassMeta* c : SchemaEntityClasses()) {
            if (!c->Table) continue;
            const QString table = QString::fromLatin1(c->Table);
            if (const QString denied = planner.DeniedRow(table); !denied.isEmpty()) entry(table).DeniedRow = denied;
        }
        // A person's rows, what it holds (its photos, its addresses) and the
        // records about it (its documents, messages, plans), read by its kind.
        QHash<QString, QStringList> hidden;
        // The row's column among the values of another table's column, on the rows that pass.
        const auto within = [](const QString& aRowColumn, const QString& aTable, const QString& aAlias, const QString& aColumn, const QString& aWhere) {
            const QString column = aAlias + QLatin1Char('.') + GuardQuoted(aColumn);
            return QStringLiteral("COALESCE(") + kRow + GuardQuoted(aRowColumn) + QStringLiteral(" IN (SELECT ") + column + QStringLiteral(" FROM ") +
                   Stored(aTable) + QLatin1Char(' ') + aAlias + QStringLiteral(" WHERE ") + column + QStringLiteral(" IS NOT NULL AND (") +
                   Qualified(aWhere, aAlias + QLatin1Char('.')) + QStringLiteral(")), 0)");
        };
        const auto unseen = [](const TClassMeta& aKind) { return QStringLiteral("NOT (") + PersonVisible(QStringLiteral("Id"), KindsOf(aKind)) + QLatin1Char(')'); };
        const QString id = QStringLiteral("Id");
        for (const TClassMeta* c : SchemaEntityClasses()) {
            if (!c->Table || TableClasses().value(QString::fromLatin1(c->Table)) != c) continue;
            const QString table = QString::fromLatin1(c->Table);
            const bool person = Derives(*c, "TEntity");
            if (person) hidden[table] << unseen(*c);
            for (int i = 0; i < c->FieldCount; ++i) {
                const TFieldMeta& f = c->Fields[i];
                if (f.Kind != TFieldKind::Link || !f.TargetMeta || !f.TargetMeta->Table) continue;
                const QString alias = QStringLiteral("h%1").arg(i);
                if (person && HoldsTarget(f) && !IsOwnedListBackLink(*c, f) && !Derives(*f.TargetMeta, "TEntity"))
                    hidden[QString::fromLatin1(f.TargetMeta->RootMeta().Table)] << within(id, table, alias, f.ColumnName(), unseen(*c));
                else if (!person && IsPartyLink(f) && Derives(*f.TargetMeta, "TEntity"))
                    hidden[table] << within(f.ColumnName(), QString::fromLatin1(f.TargetMeta->Table), alias, id, unseen(*f.TargetMeta));
            }
        }
        // A level below the root of a record about a person is read with its base row.
        for (const TClassMeta* c : SchemaEntityClasses()) {
            if (!c->Table || Derives(*c, "TEntity") || TableClasses().value(QString::fromLatin1(c->Table)) != c) continue;
            for (const TClassMeta* b = c->Base; b; b = b->Base) {
                if (!b->Table) continue;
                const QStringList base = hidden.value(QString::fromLatin1(b->Table));
                if (base.isEmpty()) continue;
                hidden[QString::fromLatin1(c->Table)] << within(id, QString::fromLatin1(b->Table), QStringLiteral("b%1").arg(hidden.size()), id,
                                                                base.join(QStringLiteral(" OR ")));
                break;
            }
        }
        // A cash movement of a payment is read with the payment (its person's).
        if (const QStringList payments = hidden.value(QStringLiteral("Documen")); !payments.isEmpty())
            hidden[QStringLiteral("AccMov")] << within(QStringLiteral("PaymentId"), QStringLiteral("Documen"), QStringLiteral("p0"), id,
                                                       payments.join(QStringLiteral(" OR ")));
        for (auto it = hidden.cbegin(); it != hidden.cend(); ++it) entry(it.key()).HiddenRow = PersonHidden(it.value());
        // A record of no one in particular (a mail to support, a club's
        // order, a movement of the till, a task about nobody, a walk-in sale)
        // is the company's, each level of it as its root row.
        for (const TCompanyRows& rows : CompanyRows())
            for (const TClassMeta* c : SchemaEntityClasses()) {
                if (!c->Table || !Derives(*c, rows.Class) || TableClasses().value(QString::fromLatin1(c->Table)) != c) continue;
                const TClassMeta& root = c->RootMeta();
                TGuardedTable& t = entry(QString::fromLatin1(c->Table));
                // A condition of the root row, on this level's row.
                const auto ofRoot = [&](const QString& aCondition) {
                    return c == &root ? aCondition
                                      : kRow + QStringLiteral("\"Id\" IN (SELECT m.\"Id\" FROM ") + Stored(QString::fromLatin1(root.Table)) +
                                            QStringLiteral(" m WHERE ") + Qualified(aCondition, QStringLiteral("m.")) + QLatin1Char(')');
                };
                t.CompanyRow = ofRoot(QString::fromLatin1(rows.NoOne));
                const QString clubs = rows.OfAClub ? QStringLiteral("(SELECT vguard_rows()) OR ") + ofRoot(QString::fromLatin1(rows.OfAClub))
                                                   : QStringLiteral("(SELECT vguard_rows())");
                t.CompanyReadable = QStringLiteral("(") + Bit(rows.Bit) + QStringLiteral(" <> 0 AND (") + clubs + QStringLiteral("))");
            }
        for (const TGuardedField& g : GuardedFields()) {
            const TClassMeta* cls = Entity(g.Class);
            if (!cls || !cls->Table) continue;
            entry(QString::fromLatin1(cls->Table)).Columns.append({QString::fromLatin1(g.Field + 1), ReadableOf(*cls, g.Guard)});
        }
        // The list tables copy a class's columns: the same rows out, the same columns masked.
        for (const TServerStore::TListTable& list : TServerStore::ListTables()) {
            if (!list.Class || !list.Class->Table) continue;
            TGuardedTable t{list.Table, QString(), QString(), QString(), {}, QString()};
            if (Derives(*list.Class, "TEntity")) t.HiddenRow = PersonHidden({unseen(*list.Class)});
            const bool ownClub = list.Holds(QString::fromLatin1(list.Class->RootMeta().Table), QStringLiteral("ClubId"));
            const QString rootDenied = planner.DeniedRow(QString::fromLatin1(list.Class->RootMeta().Table));
            if (ownClub && rootDenied.contains(QLatin1String("\"ClubId\"")))
                t.DeniedRow = QStringLiteral("COALESCE(") + kRow + QStringLiteral("\"ClubId\" IN (SELECT \"ClubId\" FROM temp.\"") +
                              QLatin1String(kDeniedClubTable) + QStringLiteral("\"), 0)");
            else if (const QString keys = planner.DeniedKeys(QString::fromLatin1(list.Class->Table)); !keys.isEmpty())
                t.DeniedRow = QStringLiteral("COALESCE(") + kRow + QStringLiteral("\"Id\" IN (") + keys + QStringLiteral("), 0)");
            for (const TServerStore::TListTable::TColumn& col : list.Columns)
                if (const TGuardedField* g = GuardedColumn(col.Source, col.Name))
                    t.Columns.append({col.Name, g->Guard == TGuard::PartyBank ? PartyReadable(QStringLiteral("Id"), KindsOf(*list.Class))
                                                                              : ReadableOf(*Entity(g->Class), g->Guard)});
            if (!t.DeniedRow.isEmpty() || !t.HiddenRow.isEmpty() || !t.Columns.isEmpty()) out.append(t);
        }
        return out;
    }();
    return tables;
}

const QList<TCompanyRows>& CompanyRows() {
    static const QList<TCompanyRows> rows{
        // A message to no one (to support, a club's order) is the company's whatever its club.
        {"TMailing", "@row@\"EntityId\" IS NULL", kMessageCentre, nullptr},
        {"TAccMov",
         "(@row@\"PaymentId\" IS NULL OR @row@\"PaymentId\" IN (SELECT d.\"Id\" FROM main.\"Documen\" d WHERE d.\"EntityId\" IS NULL))", kTill,
         "@row@\"AccountId\" IN (SELECT a.\"Id\" FROM main.\"Account\" a WHERE a.\"ClubId\" IS NOT NULL)"},
        // A task of one's own or given to oneself is one's own, about whomever.
        {"TTaskX",
         "(@row@\"EntityIdRB\" IS NULL AND COALESCE(@row@\"EntityIdOw\", -1) <> (SELECT vguard_self()) AND "
         "COALESCE(@row@\"EntityIdAT\", -1) <> (SELECT vguard_self()))",
         kAgenda, "@row@\"ClubId\" IS NOT NULL"},
        {"TDocumen", "@row@\"EntityId\" IS NULL", kSalesDocuments, "@row@\"ClubId\" IS NOT NULL"},
    };
    return rows;
}

QStringList ClubBoundTables() {
    QStringList out;
    for (const TGuardedTable& t : Tables())
        if (!t.DeniedRow.isEmpty()) out << t.Table;
    return out;
}

QStringList PersonBoundTables() {
    QStringList out;
    for (const TGuardedTable& t : Tables())
        if (!t.HiddenRow.isEmpty()) out << t.Table;
    return out;
}

bool ColumnReadable(const TServerStore& aStore, const TClassMeta& aRowClass, const QString& aColumn) {
    if (aStore.ReadsEverything()) return true;
    const quint32 bits = aStore.ReadableColumns();
    if (bits & kEveryColumn) return true;
    for (const TGuardedField& g : GuardedFields()) {
        const TClassMeta* cls = Entity(g.Class);
        if (!cls || aColumn != QString::fromLatin1(g.Field + 1)) continue;
        if (!aRowClass.InheritsFrom(*cls) && !cls->InheritsFrom(aRowClass)) continue;
        switch (g.Guard) {
        case TGuard::PartyBank: {
            const QList<int> kinds = Derives(*cls, "TEntity") ? KindsOf(aRowClass) : QList<int>();
            if (kinds.isEmpty()) return (bits & (KindBit(int(PersonKinds().size())) - 1)) == KindBit(int(PersonKinds().size())) - 1;
            for (int k : kinds)
                if (!(bits & KindBit(k))) return false;
            return true;
        }
        case TGuard::Login: return (bits & kStaffLogins) != 0;
        case TGuard::Archive: return (bits & kArchiveLink) != 0;
        }
    }
    return true;
}

bool ReadsSomePersonColumn(const TServerStore& aStore) {
    return aStore.ReadsEverything() || (aStore.ReadableColumns() & (KindBit(int(PersonKinds().size())) - 1)) != 0;
}

}  // namespace ServerReadGuard
