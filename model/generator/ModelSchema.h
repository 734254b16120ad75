#pragma once
// The schema of the entity model as the generator reads it from
// model/schema/*.json, with the type-cell parser and the lint.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace ModelGen {

// A parsed type cell: "nullable text(30)", "link `TClub`, required, cascade
// remove", "list of `TIdent` by `FEntityId`", "memo blob (1024)", ...
struct TTypeCell {
    enum TBase { Int32, Int64, Double, Bool, Text, DateTime, Enum, Blob, Link, List };
    TBase Base = Int32;
    bool Nullable = false;
    bool Required = false;
    bool CascadeRemove = false;
    bool Eager = false;
    bool Memo = false;  // blobs: memo (text) rather than binary
    int Length = 0;     // text length, memo nominal length
    QString Target;     // link, list, enum type
    QString BackField;  // list

    // Parses a cell; on failure returns false with the reason in aError.
    static bool Parse(const QString& aText, TTypeCell& aCell, QString& aError);
};

struct TField {
    QString Name;
    QString Type;  // the cell as written
    QString Description;
    QString EnumName;  // value set whose ordinal the column holds
    bool Secret = false;
    TTypeCell Cell;
    QString Column() const { return Name.mid(1); }
};

struct TIndex {
    QString Name;
    QStringList Columns;
};

struct TKeyReader {
    QString Name;
    QString Result;  // variant, variantOrZero, int32, int32OrZero
    QString Link;    // resolved field name
    QString LinkOwner;  // class that declares the link
};

struct TClass {
    QString Name;
    QString Family;  // file base name the class came from
    QString Unit;
    QString Table;
    QString Description;
    QString KeyField;  // "FId" unless joined subclass
    QString KeyType;
    QString Generator;  // IdentityOrSequence or None
    QString Sequence;
    bool InheritanceBase = false;
    QString Base;
    QString JoinColumn;
    QList<QStringList> Unique;
    QList<TIndex> Indexes;
    QStringList Creates;
    QList<TKeyReader> KeyReaders;
    QList<TField> Fields;

    const TField* FindOwnField(const QString& aName) const;
};

struct TFamily {
    QString Name;  // file base name: "Parties"
    QString Title;
    QString Unit;
    QList<TClass> Classes;
};

struct TSchema {
    QList<TFamily> Families;
    QString RegisterUnit;
    QStringList RegisterOrder;  // entity class names in registration order

    // Built by Index(): class by name.
    QHash<QString, const TClass*> ByName;
    void Index();

    const TClass* Find(const QString& aName) const { return ByName.value(aName, nullptr); }
    // A field of the class or its bases (case-sensitive unless asked).
    const TField* FindField(const TClass& aClass, const QString& aName, bool aCaseInsensitive = false,
                            const TClass** aOwner = nullptr) const;
    // The registration-list names no family describes.
    QStringList Pending() const;
    bool IsPending(const QString& aName) const;
};

// Loads Register.json and every other *.json of the folder (in name order).
// Errors (unreadable file, bad JSON, unknown keys, bad type cells) are
// appended to aErrors.
TSchema LoadSchemaDir(const QString& aDir, QStringList& aErrors);
// Loads one family file into the schema.
void LoadFamilyFile(const QString& aPath, TSchema& aSchema, QStringList& aErrors);

struct TLintOptions {
    // Every class of the registration list must be described and every link
    // and list must reach a described class.
    bool Strict = false;
};

// Checks the schema's consistency; returns the errors (empty when it passes)
// and adds notes (such as links to classes not described yet) to aNotes.
QStringList Lint(const TSchema& aSchema, const TLintOptions& aOptions, QStringList* aNotes = nullptr);

}  // namespace ModelGen
