/*
 * Answers questions about the metadata tables and makes the checked writes to links and lists.
 * Class and field lookups climb the Base chain from the class at hand towards its root.
 * SetLinkObject and AppendListItem run every check before they touch the owner, so a refused
 * object leaves it unchanged.
 */
#include "DB.Meta.h"

#include "Sys.Exceptions.h"

const char* FieldKindName(TFieldKind aKind) {
    switch (aKind) {
        case TFieldKind::Int32: return "Integer";
        case TFieldKind::Int64: return "Int64";
        case TFieldKind::Double: return "Double";
        case TFieldKind::Bool: return "Boolean";
        case TFieldKind::Text: return "string";
        case TFieldKind::DateTime: return "TDateTime";
        case TFieldKind::Enum: return "Enumeration";
        case TFieldKind::NInt32: return "Nullable<Integer>";
        case TFieldKind::NInt64: return "Nullable<Int64>";
        case TFieldKind::NDouble: return "Nullable<Double>";
        case TFieldKind::NBool: return "Nullable<Boolean>";
        case TFieldKind::NText: return "Nullable<string>";
        case TFieldKind::NDateTime: return "Nullable<TDateTime>";
        case TFieldKind::Blob: return "TBlob";
        case TFieldKind::Link: return "Proxy";
        case TFieldKind::List: return "List";
    }
    // Reached only by a value outside the enumeration, since each kind returns above.
    return "";
}

bool TFieldMeta::AcceptsTarget(const TDBObject* aValue) const {
    // Null fits any target, which lets a link be cleared; lists turn null away before they ask.
    if (!aValue) return true;
    if (!Target) return false;
    const TClassMeta& meta = aValue->ClassMeta();
    // Without TargetMeta the class is matched by its bare name along the chain, so the unit plays
    // no part in that comparison.
    return TargetMeta ? meta.InheritsFrom(*TargetMeta) : meta.InheritsFrom(QLatin1StringView(Target));
}

namespace {
[[noreturn]] void ThrowWrongTarget(const TFieldMeta& aField, const TDBObject* aValue) {
    throw EArgumentError(QStringLiteral("%1 cannot hold an object of class %2 (expected %3)")
                             .arg(aField.FieldName(), aValue->ClassMeta().ClassName(),
                                  QString::fromLatin1(aField.Target ? aField.Target : "")));
}
}  // namespace

void TFieldMeta::SetLinkObject(TDBObject* aOwner, TDBObject* aValue) const {
    // Link() casts the member's address without looking at Kind, so a field of another kind has to
    // be stopped here.
    if (Kind != TFieldKind::Link) throw EArgumentError(FieldName() + QStringLiteral(" is not a link"));
    if (!AcceptsTarget(aValue)) ThrowWrongTarget(*this, aValue);
    Link(aOwner).SetObject(aValue);
}

void TFieldMeta::AppendListItem(TDBObject* aOwner, TDBObject* aItem) const {
    if (Kind != TFieldKind::List) throw EArgumentError(FieldName() + QStringLiteral(" is not a list"));
    // This must come before AcceptsTarget, which would let null through to the list.
    if (!aItem) throw EArgumentError(FieldName() + QStringLiteral(": a list item cannot be null"));
    if (!AcceptsTarget(aItem)) ThrowWrongTarget(*this, aItem);
    List(aOwner).AddObject(aItem);
}

QString TClassMeta::QualifiedName() const {
    return QString::fromLatin1(Unit) + QLatin1Char('.') + QString::fromLatin1(Name);
}

bool TClassMeta::InheritsFrom(const TClassMeta& aOther) const {
    // The walk starts at the class itself, so a class counts as inheriting from itself.
    for (const TClassMeta* m = this; m; m = m->Base)
        if (m == &aOther) return true;
    return false;
}

bool TClassMeta::InheritsFrom(QAnyStringView aClassName) const {
    for (const TClassMeta* m = this; m; m = m->Base)
        if (QAnyStringView::equal(aClassName, QLatin1StringView(m->Name))) return true;
    return false;
}

const TClassMeta& TClassMeta::RootMeta() const {
    const TClassMeta* m = this;
    while (m->Base) m = m->Base;
    return *m;
}

const TFieldMeta* TClassMeta::FindField(QAnyStringView aFieldName) const {
    // Own fields are searched before those of the bases, so a field named like one of a base is
    // found first. The result points into the class's table and is not owned by the caller.
    for (const TClassMeta* m = this; m; m = m->Base)
        for (int i = 0; i < m->FieldCount; ++i)
            if (QAnyStringView::equal(aFieldName, QLatin1StringView(m->Fields[i].Name))) return &m->Fields[i];
    return nullptr;
}

const TFieldMeta* TClassMeta::KeyField() const {
    // Only the root's own fields are searched: a key flag on a derived class is not seen, and the
    // first flagged field wins.
    const TClassMeta& root = RootMeta();
    for (int i = 0; i < root.FieldCount; ++i)
        if (root.Fields[i].Is(ffKey)) return &root.Fields[i];
    return nullptr;
}
