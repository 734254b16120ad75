/*
 * Loads the entity schema from a folder of JSON files and checks it for consistency. LoadSchemaDir
 * reads the registration list, then hands each other JSON file to LoadFamilyFile, which parses the
 * field types with TTypeCell::Parse, and last builds the name index. Pending and IsPending, which
 * Lint calls, read that index, so Index must run again after Families changes. Problems are
 * collected as text in an error list and mostly do not stop the work, so one run can report many
 * of them.
 */
#include "ModelSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace ModelGen {

// Splits a type text into a head and its options, reads the options first, then matches the head
// against the known forms, and last rejects combinations that make no sense. On false, aError
// holds the reason and aCell may be partly filled.
bool TTypeCell::Parse(const QString& aText, TTypeCell& aCell, QString& aError) {
    // Resetting first keeps flags of an earlier parse out of a cell that is used again.
    aCell = TTypeCell();
    // For "link to a class, required, cascade remove" the head is the link part and two options
    // remain. Splitting always yields at least one part, so takeFirst is valid even for empty
    // text, which then fails below as an unknown type.
    QStringList parts = aText.trimmed().split(QStringLiteral(", "));
    QString head = parts.takeFirst().trimmed();
    // Kept aside until the head is known, since the word is valid for lists only and the options
    // are read before the type.
    bool optional = false;
    for (const QString& opt : parts) {
        const QString o = opt.trimmed();
        if (o == QLatin1String("required")) aCell.Required = true;
        else if (o == QLatin1String("cascade remove")) aCell.CascadeRemove = true;
        else if (o == QLatin1String("optional")) optional = true;
        else {
            aError = QStringLiteral("unknown option \"%1\"").arg(o);
            return false;
        }
    }
    // The patterns are anchored at both ends, so trailing text makes a head unknown instead of
    // being ignored. In the scalar pattern group 1 is the nullable prefix, group 2 the type and
    // group 3 the text length.
    static const QRegularExpression reScalar(
        QStringLiteral("^(nullable )?(int32|int64|double|boolean|date-time|text(?:\\((\\d+)\\))?)$"));
    static const QRegularExpression reMemo(QStringLiteral("^memo blob \\((\\d+)\\)$"));
    static const QRegularExpression reLink(QStringLiteral("^link `(T\\w+)`( \\(eager\\))?$"));
    static const QRegularExpression reList(QStringLiteral("^list of `(T\\w+)` by `(F\\w+)`$"));
    static const QRegularExpression reEnum(QStringLiteral("^(nullable )?enum `(T\\w+)`$"));
    QRegularExpressionMatch m;
    if ((m = reScalar.match(head)).hasMatch()) {
        aCell.Nullable = !m.captured(1).isEmpty();
        const QString t = m.captured(2);
        if (t == QLatin1String("int32")) aCell.Base = Int32;
        else if (t == QLatin1String("int64")) aCell.Base = Int64;
        else if (t == QLatin1String("double")) aCell.Base = Double;
        else if (t == QLatin1String("boolean")) aCell.Base = Bool;
        else if (t == QLatin1String("date-time")) aCell.Base = DateTime;
        else {
            // Only the text forms are left here, as the pattern admits nothing else. "text(50)"
            // gives Length 50, and plain "text" gives 0, meaning that no length was stated.
            aCell.Base = Text;
            aCell.Length = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
        }
    } else if ((m = reMemo.match(head)).hasMatch()) {
        // Memo and binary blobs share the base Blob; the Memo flag tells them apart, and only a
        // memo carries a length.
        aCell.Base = Blob;
        aCell.Memo = true;
        aCell.Length = m.captured(1).toInt();
    } else if (head == QLatin1String("binary blob")) {
        aCell.Base = Blob;
    } else if ((m = reLink.match(head)).hasMatch()) {
        aCell.Base = Link;
        aCell.Target = m.captured(1);
        aCell.Eager = !m.captured(2).isEmpty();
    } else if ((m = reList.match(head)).hasMatch()) {
        aCell.Base = List;
        aCell.Target = m.captured(1);
        // The back-field is the member of the target class that links back to the owner of the
        // list. Only its name is stored here; Lint checks that it exists and points the right way.
        aCell.BackField = m.captured(2);
        aCell.Required = !optional;  // lists are required unless marked optional
    } else if ((m = reEnum.match(head)).hasMatch()) {
        // The nullable prefix is accepted by the pattern so that the check further down can refuse
        // it with its own message instead of "unknown type".
        aCell.Base = Enum;
        aCell.Nullable = !m.captured(1).isEmpty();
        aCell.Target = m.captured(2);
    } else {
        aError = QStringLiteral("unknown type \"%1\"").arg(head);
        return false;
    }
    if (optional && aCell.Base != List) {
        aError = QStringLiteral("\"optional\" applies to lists only");
        return false;
    }
    // The option texts are searched because the Required flag cannot answer this: the list branch
    // has already overwritten it from the optional marker.
    if (aCell.Base == List && parts.contains(QStringLiteral("required"))) {
        aError = QStringLiteral("lists are required unless marked optional; drop \"required\"");
        return false;
    }
    if (aCell.CascadeRemove && aCell.Base != Link && aCell.Base != List) {
        aError = QStringLiteral("\"cascade remove\" applies to links and lists only");
        return false;
    }
    if (aCell.Nullable && aCell.Required) {
        aError = QStringLiteral("a nullable column is never required");
        return false;
    }
    if (aCell.Nullable && aCell.Base == Enum) {
        aError = QStringLiteral("nullable enumeration members are not supported");
        return false;
    }
    return true;
}

// Looks at this class alone, not at its bases. The pointer leads into Fields and holds only while
// that list is unchanged.
const TField* TClass::FindOwnField(const QString& aName) const {
    for (const TField& f : Fields)
        if (f.Name == aName) return &f;
    return nullptr;
}

// The index stores addresses of the classes inside Families, so it must be rebuilt after classes
// or families are added or removed. When two classes share a name the later one replaces the
// earlier; Lint reports such names.
void TSchema::Index() {
    ByName.clear();
    for (const TFamily& fam : Families)
        for (const TClass& c : fam.Classes) ByName.insert(c.Name, &c);
}

// Searches the class itself and then its bases upwards, so the nearest declaration wins. aOwner is
// written only on a hit and may be null.
const TField* TSchema::FindField(const TClass& aClass, const QString& aName, bool aCaseInsensitive,
                                 const TClass** aOwner) const {
    // Classes already visited end the walk, so a cycle of bases, which a faulty schema can
    // contain, does not loop for ever.
    QSet<const TClass*> seen;
    for (const TClass* c = &aClass; c && !seen.contains(c); c = c->Base.isEmpty() ? nullptr : Find(c->Base)) {
        seen.insert(c);
        for (const TField& f : c->Fields) {
            if (f.Name.compare(aName, aCaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0) {
                if (aOwner) *aOwner = c;
                return &f;
            }
        }
    }
    return nullptr;
}

// Registered names without a description, in registration order. The answer comes from the index,
// so Index has to run first.
QStringList TSchema::Pending() const {
    QStringList out;
    for (const QString& n : RegisterOrder)
        if (!ByName.contains(n)) out << n;
    return out;
}

// A name that is neither described nor registered is not pending; Lint uses this to tell work
// still to come from a wrong name.
bool TSchema::IsPending(const QString& aName) const {
    return !ByName.contains(aName) && RegisterOrder.contains(aName);
}

namespace {

// A missing key or a value that is not an array gives an empty list, and an element that is not a
// string becomes an empty string.
QStringList StringList(const QJsonValue& aValue) {
    QStringList out;
    for (const QJsonValue& v : aValue.toArray()) out << v.toString();
    return out;
}

// Catches misspelt keys, which would otherwise read as absent and silently take their default.
// Each unknown key gets its own message with aWhere in front.
bool CheckKeys(const QJsonObject& aObj, const QSet<QString>& aKnown, const QString& aWhere, QStringList& aErrors) {
    bool ok = true;
    for (auto it = aObj.begin(); it != aObj.end(); ++it) {
        if (!aKnown.contains(it.key())) {
            aErrors << QStringLiteral("%1: unknown key \"%2\"").arg(aWhere, it.key());
            ok = false;
        }
    }
    return ok;
}

// Returns an empty object on failure, after adding the reason to aErrors. A top-level array counts
// as a failure too, since the callers read named keys.
QJsonObject ReadJson(const QString& aPath, QStringList& aErrors) {
    QFile f(aPath);
    if (!f.open(QIODevice::ReadOnly)) {
        aErrors << QStringLiteral("%1: cannot be read").arg(aPath);
        return {};
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        aErrors << QStringLiteral("%1: not a JSON object (%2 at offset %3)")
                       .arg(aPath, err.errorString())
                       .arg(err.offset);
        return {};
    }
    return doc.object();
}

}  // namespace

// Appends one family to the schema and does not refresh the index; the caller must run Index once
// its files are loaded. Errors inside a class or field are recorded and reading goes on.
void LoadFamilyFile(const QString& aPath, TSchema& aSchema, QStringList& aErrors) {
    const QJsonObject root = ReadJson(aPath, aErrors);
    if (root.isEmpty()) return;
    const QString file = QFileInfo(aPath).fileName();
    static const QSet<QString> famKeys{"family", "unit", "classes"};
    static const QSet<QString> classKeys{"class", "table", "key", "generator", "sequence", "inheritanceBase",
                                         "base", "joinColumn", "unique", "indexes", "creates", "keyReaders",
                                         "description", "fields"};
    static const QSet<QString> fieldKeys{"name", "type", "description", "enum", "secret"};
    CheckKeys(root, famKeys, file, aErrors);
    TFamily fam;
    // The file name, not the "family" key, names the family: Orders.json gives Name "Orders",
    // while the key supplies only the title.
    fam.Name = QFileInfo(aPath).completeBaseName();
    fam.Title = root.value("family").toString();
    fam.Unit = root.value("unit").toString();
    if (fam.Unit.isEmpty()) aErrors << QStringLiteral("%1: no \"unit\"").arg(file);
    for (const QJsonValue& cv : root.value("classes").toArray()) {
        const QJsonObject co = cv.toObject();
        TClass c;
        c.Name = co.value("class").toString();
        // Prefix for the messages of this class, such as "Orders.json: TOrder", with a question
        // mark when the class has no name.
        const QString where = QStringLiteral("%1: %2").arg(file, c.Name.isEmpty() ? QStringLiteral("?") : c.Name);
        CheckKeys(co, classKeys, where, aErrors);
        c.Family = fam.Name;
        c.Unit = fam.Unit;
        c.Table = co.value("table").toString();
        c.Description = co.value("description").toString();
        const QJsonObject key = co.value("key").toObject();
        c.KeyField = key.value("field").toString();
        c.KeyType = key.value("type").toString();
        c.Generator = co.value("generator").toString();
        c.Sequence = co.value("sequence").toString();
        c.InheritanceBase = co.value("inheritanceBase").toBool();
        c.Base = co.value("base").toString();
        c.JoinColumn = co.value("joinColumn").toString();
        for (const QJsonValue& u : co.value("unique").toArray()) c.Unique << StringList(u);
        for (const QJsonValue& iv : co.value("indexes").toArray()) {
            const QJsonObject io = iv.toObject();
            c.Indexes << TIndex{io.value("name").toString(), StringList(io.value("columns"))};
        }
        c.Creates = StringList(co.value("creates"));
        for (const QJsonValue& kv : co.value("keyReaders").toArray()) {
            const QJsonObject ko = kv.toObject();
            // Only the name and the result kind come from the file; the two other members start
            // out empty.
            c.KeyReaders << TKeyReader{ko.value("name").toString(), ko.value("result").toString(), {}, {}};
        }
        for (const QJsonValue& fv : co.value("fields").toArray()) {
            const QJsonObject fo = fv.toObject();
            TField f;
            f.Name = fo.value("name").toString();
            CheckKeys(fo, fieldKeys, where + QLatin1Char('.') + f.Name, aErrors);
            f.Type = fo.value("type").toString();
            f.Description = fo.value("description").toString();
            f.EnumName = fo.value("enum").toString();
            f.Secret = fo.value("secret").toBool();
            QString err;
            // A field whose type cannot be parsed is still added, so the position and names of the
            // fields stay as written and later checks see the whole class.
            if (!TTypeCell::Parse(f.Type, f.Cell, err))
                aErrors << QStringLiteral("%1.%2: %3").arg(where, f.Name, err);
            c.Fields << f;
        }
        fam.Classes << c;
    }
    aSchema.Families << fam;
}

// Returns whatever could be loaded, so the caller has to look at aErrors before relying on the
// schema. Without the folder the result is an empty schema.
TSchema LoadSchemaDir(const QString& aDir, QStringList& aErrors) {
    TSchema schema;
    QDir dir(aDir);
    if (!dir.exists()) {
        aErrors << QStringLiteral("%1: no such folder").arg(aDir);
        return schema;
    }
    const QString regPath = dir.filePath(QStringLiteral("Register.json"));
    if (QFile::exists(regPath)) {
        const QJsonObject reg = ReadJson(regPath, aErrors);
        CheckKeys(reg, QSet<QString>{"unit", "entities"}, QStringLiteral("Register.json"), aErrors);
        schema.RegisterUnit = reg.value("unit").toString();
        schema.RegisterOrder = StringList(reg.value("entities"));
    } else {
        // A missing registration list is an error, yet the families are still read. With
        // RegisterOrder empty, Lint then reports every described class as not registered.
        aErrors << QStringLiteral("%1: missing").arg(regPath);
    }
    // Sorting by name fixes the order of the families, so it does not depend on how the file
    // system lists them.
    const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        if (name == QLatin1String("Register.json")) continue;
        LoadFamilyFile(dir.filePath(name), schema, aErrors);
    }
    // Has to come after the last family: appending to Families can move its elements and leave
    // stored addresses invalid, and bases or targets may sit in files read later.
    schema.Index();
    return schema;
}

namespace {

// Columns of a class and its bases, for unique keys and indexes.
QSet<QString> Columns(const TSchema& aSchema, const TClass& aClass) {
    QSet<QString> out;
    QSet<const TClass*> seen;
    for (const TClass* c = &aClass; c && !seen.contains(c); c = c->Base.isEmpty() ? nullptr : aSchema.Find(c->Base)) {
        seen.insert(c);
        // A list has no column in this table; the link in the target class holds the relation.
        // Leaving lists out makes a unique key or index that names one an error.
        for (const TField& f : c->Fields)
            if (f.Cell.Base != TTypeCell::List) out.insert(f.Column());
    }
    return out;
}

}  // namespace

// Checks the rules between classes that parsing a single file cannot see. Returns the errors,
// empty when none were found. In strict mode registered classes without a description are errors;
// otherwise they become notes, which are dropped when aNotes is null. The index must be current.
QStringList Lint(const TSchema& aSchema, const TLintOptions& aOptions, QStringList* aNotes) {
    QStringList errors;
    auto err = [&errors](const QString& aWhere, const QString& aText) { errors << aWhere + QStringLiteral(": ") + aText; };

    static const QRegularExpression reFamily(QStringLiteral("^[A-Z][A-Za-z0-9]*$"));
    // The emitter already uses these two words in the names of its shared files DB.Schema.Fwd.h
    // and DB.Schema.Classes.gen.cpp.
    static const QSet<QString> reservedFamilies{"Fwd", "Classes"};
    static const QSet<QString> keyResults{"variant", "variantOrZero", "int32", "int32OrZero"};

    // Duplicate classes and registration list.
    QHash<QString, int> seen;
    for (const TFamily& fam : aSchema.Families) {
        if (!reFamily.match(fam.Name).hasMatch() || reservedFamilies.contains(fam.Name))
            err(fam.Name, QStringLiteral("a family file name must be a plain word and not Fwd or Classes"));
        for (const TClass& c : fam.Classes) seen[c.Name]++;
    }
    for (auto it = seen.begin(); it != seen.end(); ++it)
        if (it.value() > 1) err(it.key(), QStringLiteral("described %1 times").arg(it.value()));
    // Finds repeated registrations here and serves again below to test whether each class is
    // registered.
    QSet<QString> regSeen;
    for (const QString& n : aSchema.RegisterOrder) {
        if (regSeen.contains(n)) err(QStringLiteral("Register.json"), QStringLiteral("%1 listed twice").arg(n));
        regSeen.insert(n);
    }

    for (const TFamily& fam : aSchema.Families) {
        for (const TClass& c : fam.Classes) {
            const QString& cn = c.Name;
            if (!cn.startsWith(QLatin1Char('T')) || cn.size() < 2) err(cn, QStringLiteral("class names start with T"));
            // Class TOrder must therefore have the table "Order", compared with case.
            if (c.Table != cn.mid(1)) err(cn, QStringLiteral("table \"%1\" is not the class name less its T").arg(c.Table));
            if (!regSeen.contains(cn)) err(cn, QStringLiteral("not in the registration list"));

            // Key and inheritance.
            const bool joined = !c.Base.isEmpty();
            if (joined) {
                const TClass* base = aSchema.Find(c.Base);
                if (!base) err(cn, QStringLiteral("base class %1 is not described").arg(c.Base));
                if (c.JoinColumn != QLatin1String("Id")) err(cn, QStringLiteral("joined subclass needs primary join column \"Id\""));
                if (!c.KeyField.isEmpty() || !c.Generator.isEmpty() || !c.Sequence.isEmpty())
                    err(cn, QStringLiteral("a joined subclass declares no key of its own"));
                if (c.FindOwnField(QStringLiteral("FId"))) err(cn, QStringLiteral("a joined subclass declares no FId"));
                // The chain must end at a declared inheritance base without a cycle.
                QSet<QString> chain{cn};
                // Walks up from the direct base. The chain set starts with the class itself, so a
                // hierarchy that leads back to it is caught as well as a cycle higher up.
                const TClass* b = base;
                bool rooted = false;
                while (b) {
                    if (chain.contains(b->Name)) {
                        err(cn, QStringLiteral("inheritance cycle through %1").arg(b->Name));
                        break;
                    }
                    chain.insert(b->Name);
                    if (b->Base.isEmpty()) {
                        // Only the topmost class decides. A base missing further up ends the walk
                        // with rooted still false, which gives the message below.
                        rooted = b->InheritanceBase;
                        break;
                    }
                    b = aSchema.Find(b->Base);
                }
                // When the direct base itself is missing this is skipped, as that has already been
                // reported.
                if (base && !rooted) err(cn, QStringLiteral("its hierarchy does not start at a base of joined-table inheritance"));
            } else {
                if (c.KeyField != QLatin1String("FId")) err(cn, QStringLiteral("key field must be FId"));
                if (c.KeyType != QLatin1String("int64") && c.KeyType != QLatin1String("int32"))
                    err(cn, QStringLiteral("key type must be int64 or int32"));
                const TField* id = c.FindOwnField(QStringLiteral("FId"));
                // The test of id comes first for a reason: an empty field list yields a null id,
                // and first() must not be called on it.
                if (!id || c.Fields.first().Name != QLatin1String("FId")) err(cn, QStringLiteral("FId must be the first field"));
                else if (id->Type != c.KeyType + QStringLiteral(", required"))
                    err(cn, QStringLiteral("FId type \"%1\" disagrees with the key type %2").arg(id->Type, c.KeyType));
                // An IdentityOrSequence class needs a sequence name with the prefix, so an empty
                // name fails too. The generator None must leave it empty.
                if (c.Generator == QLatin1String("IdentityOrSequence")) {
                    if (!c.Sequence.startsWith(QLatin1String("Id_"))) err(cn, QStringLiteral("sequence must be named Id_..."));
                } else if (c.Generator == QLatin1String("None")) {
                    if (!c.Sequence.isEmpty()) err(cn, QStringLiteral("generator None takes no sequence"));
                } else {
                    err(cn, QStringLiteral("generator must be IdentityOrSequence or None"));
                }
                if (!c.JoinColumn.isEmpty()) err(cn, QStringLiteral("join column without a base"));
            }

            // Fields.
            QSet<QString> names;
            QStringList lists;
            for (const TField& f : c.Fields) {
                const QString where = cn + QLatin1Char('.') + f.Name;
                if (!f.Name.startsWith(QLatin1Char('F')) || f.Name.size() < 2) err(where, QStringLiteral("field names start with F"));
                if (names.contains(f.Name)) err(where, QStringLiteral("declared twice"));
                names.insert(f.Name);
                // A joined subclass may not repeat a field of its hierarchy. The search starts at
                // the base, since starting at the class would find the field itself.
                if (joined) {
                    const TClass* owner = nullptr;
                    if (aSchema.Find(c.Base) && aSchema.FindField(*aSchema.Find(c.Base), f.Name, false, &owner))
                        err(where, QStringLiteral("also declared by base class %1").arg(owner->Name));
                }
                if (f.Secret && f.Cell.Base != TTypeCell::Text) err(where, QStringLiteral("only text fields are marked secret"));
                if (!f.EnumName.isEmpty() && f.Cell.Base != TTypeCell::Int32 && f.Cell.Base != TTypeCell::Int64)
                    err(where, QStringLiteral("an ordinal column is an int32 or int64"));
                if (f.Cell.Base == TTypeCell::Link || f.Cell.Base == TTypeCell::List) {
                    const QString& t = f.Cell.Target;
                    const TClass* target = aSchema.Find(t);
                    if (!target) {
                        // A target that is registered but not described is tolerated outside
                        // strict mode, so families can be described one by one. A target that is
                        // not registered is an error in both modes.
                        if (aSchema.IsPending(t) && !aOptions.Strict) {
                            if (aNotes) aNotes->append(QStringLiteral("%1: target %2 is not described yet").arg(where, t));
                        } else {
                            err(where, QStringLiteral("target class %1 is missing").arg(t));
                        }
                    }
                    if (f.Cell.Base == TTypeCell::List) {
                        lists << f.Name;
                        // Without a described target the back-field cannot be checked; that case
                        // was noted or reported above.
                        if (target) {
                            // The bases of the target are searched too, so the back link may be
                            // inherited.
                            const TField* back = aSchema.FindField(*target, f.Cell.BackField);
                            if (!back) {
                                err(where, QStringLiteral("back-field %1 is missing from %2").arg(f.Cell.BackField, t));
                            } else if (back->Cell.Base != TTypeCell::Link) {
                                err(where, QStringLiteral("back-field %1 of %2 is not a link").arg(f.Cell.BackField, t));
                            } else {
                                // The back link must point at this class or one of its bases.
                                bool ok = false;
                                for (const TClass* o = &c; o; o = o->Base.isEmpty() ? nullptr : aSchema.Find(o->Base))
                                    if (o->Name == back->Cell.Target) ok = true;
                                if (!ok)
                                    err(where, QStringLiteral("back-field %1 of %2 links to %3, not to %4")
                                                   .arg(f.Cell.BackField, t, back->Cell.Target, cn));
                            }
                        }
                    }
                }
            }
            // Optional lists count as well, and the order matters: lists FA and FB with creates
            // FB, FA is an error.
            if (c.Creates != lists)
                err(cn, QStringLiteral("the constructor must make exactly its lists in declaration order (%1)")
                            .arg(lists.join(QStringLiteral(", "))));

            // Unique keys and indexes name columns of the class or its bases.
            const QSet<QString> cols = Columns(aSchema, c);
            // The column names compared are those Column() gives, not the field names, and they
            // may come from a base class.
            for (const QStringList& u : c.Unique)
                for (const QString& col : u)
                    if (!cols.contains(col)) err(cn, QStringLiteral("unique key column %1 is not a column").arg(col));
            for (const TIndex& ix : c.Indexes) {
                if (ix.Name.isEmpty()) err(cn, QStringLiteral("an index needs a name"));
                for (const QString& col : ix.Columns)
                    if (!cols.contains(col)) err(cn, QStringLiteral("index column %1 is not a column").arg(col));
            }

            // Key readers read the link Get<X>Key names, in the class or its bases.
            for (const TKeyReader& kr : c.KeyReaders) {
                if (!keyResults.contains(kr.Result))
                    err(cn, QStringLiteral("key reader %1: unknown result \"%2\"").arg(kr.Name, kr.Result));
                if (!kr.Name.startsWith(QLatin1String("Get")) || !kr.Name.endsWith(QLatin1String("Key"))) {
                    err(cn, QStringLiteral("key reader %1 is not named Get...Key").arg(kr.Name));
                    continue;
                }
                // Takes off "Get" and "Key", three letters each: GetOwnerKey has 11 letters, so
                // the 5 from position 3 give "Owner" and the field FOwner. The search ignores
                // case, so a field spelt FOWNER also matches.
                const QString field = QLatin1Char('F') + kr.Name.mid(3, kr.Name.size() - 6);
                const TField* f = aSchema.FindField(c, field, true);
                if (!f || f->Cell.Base != TTypeCell::Link)
                    err(cn, QStringLiteral("key reader %1 has no link %2").arg(kr.Name, field));
            }
        }
    }

    // Strict mode names each undescribed class as an error; otherwise a single note gives their
    // number.
    if (aOptions.Strict) {
        for (const QString& n : aSchema.Pending())
            err(n, QStringLiteral("in the registration list but not described"));
    } else if (aNotes) {
        const QStringList pending = aSchema.Pending();
        if (!pending.isEmpty())
            aNotes->append(QStringLiteral("%1 registered classes are not described yet").arg(pending.size()));
    }
    return errors;
}

}  // namespace ModelGen
