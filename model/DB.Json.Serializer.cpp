/*
 * Writes entity objects as JSON text and builds objects from such text. Both directions follow the
 * class metadata in the order ForEachField gives, with an object numbered by "$id" and named again
 * by "$ref". Encoding runs through a TWriteCall over a growing buffer, and the row writer uses the
 * same call to write a list without an object for each row. Decoding a list of plain records first
 * tries to read straight off the text; otherwise a simdjson document is parsed and walked, and the
 * decoder's arena holds the objects made. Numbering and depth belong to one call, while the
 * decoder keeps its class indexes and type names between calls.
 */
#include "DB.Json.Serializer.h"

#include "DB.Json.Format.h"
#include "DB.Json.TextPool.h"
#include "DB.Schema.Classes.h"
#include "Sys.Memory.h"

#include <QHash>
#include <QVariant>
#include <QVariantList>

#include <simdjson.h>

#include <utility>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dom = simdjson::dom;

namespace {

const QString kIncompatible = QStringLiteral("Incompatible json value. Cannot serialize to the proper type.\r\n");

// Never returns, so the readers below can end a branch with it and need no value to give back.
[[noreturn]] void ThrowIncompatible(const QString& aDetail) { throw EDBJsonError(kIncompatible + aDetail); }

QString FromUtf8(std::string_view aText) {
    return QString::fromUtf8(aText.data(), static_cast<qsizetype>(aText.size()));
}

const char* JsonKindName(dom::element_type aType) {
    switch (aType) {
        case dom::element_type::STRING: return "string";
        case dom::element_type::INT64:
        // Signed and unsigned share a name because JSON has one kind of whole number.
        case dom::element_type::UINT64: return "integer";
        case dom::element_type::DOUBLE: return "float";
        case dom::element_type::OBJECT: return "object";
        case dom::element_type::ARRAY: return "array";
        case dom::element_type::BOOL: return "boolean";
        case dom::element_type::NULL_VALUE: return "null";
    }
    return "unknown";
}

QString MinifiedText(dom::element aElement) { return FromUtf8(simdjson::minify(aElement)); }

// ---------------------------------------------------------------- encoding --

// The class as a descriptor names it: everything up to the last "." removed.
QStringView ShortClassName(const QString& aName) {
    // The result is a view into aName, which must outlive it. "Unit.TClass" gives "TClass"; a name
    // without a dot comes back whole.
    const qsizetype dot = aName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QStringView(aName) : QStringView(aName).mid(dot + 1);
}

// Writes a value by the type the variant stores, lists by recursion. It serves the key of a
// descriptor, which VariantOf reads back; a date comes back from there as text, since JSON has no
// kind for it.
void WriteVariant(TJsonWriter& w, const QVariant& v) {
    // Tested before the type, because a variant can have a type and still be null, and would then
    // go out as 0 or as an empty text.
    if (!v.isValid() || v.isNull()) {
        w.Null();
        return;
    }
    switch (v.typeId()) {
        case QMetaType::Bool: w.Bool(v.toBool()); return;
        case QMetaType::Int:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::Char:
        case QMetaType::SChar: w.Int(v.toLongLong()); return;
        // Unsigned types have their own branch, as a value above 9223372036854775807 does not fit
        // in what toLongLong returns.
        case QMetaType::UInt:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        case QMetaType::UShort:
        case QMetaType::UChar: w.UInt(v.toULongLong()); return;
        case QMetaType::Double:
        case QMetaType::Float: w.Double(v.toDouble()); return;
        case QMetaType::QDateTime: {
            QByteArray text;
            DBJsonFormat::AppendDateTimeText(text, TDateTime::FromQDateTime(v.toDateTime()));
            w.StringUtf8(std::string_view(text.constData(), static_cast<size_t>(text.size())));
            return;
        }
        case QMetaType::QDate: {
            QByteArray text;
            DBJsonFormat::AppendDateTimeText(text, TDateTime::FromDate(v.toDate()));
            w.StringUtf8(std::string_view(text.constData(), static_cast<size_t>(text.size())));
            return;
        }
        case QMetaType::QVariantList:
        case QMetaType::QStringList: {
            w.BeginArray();
            for (const QVariant& item : v.toList()) WriteVariant(w, item);
            w.EndArray();
            return;
        }
        case QMetaType::QString: w.String(v.toString()); return;
        default: break;
    }
    // For the types not listed, the text Qt can make of them. A type without one is refused, so
    // that a key is not lost unnoticed.
    if (v.canConvert<QString>()) {
        w.String(v.toString());
        return;
    }
    throw EDBJsonError(QStringLiteral("Cannot serialize variant of type %1").arg(QString::fromLatin1(v.typeName())));
}

// Stands in the JSON for content not read yet. A blob has true after its marker, a link or list
// its kind; ReadDescriptor looks for the same four names when the text comes back.
void WriteDescriptor(TJsonWriter& w, const char* aMarker, bool aBlob, const TProxyDescriptor& d) {
    w.BeginObject();
    w.KeyUtf8(aMarker);
    if (aBlob)
        w.Bool(true);
    else
        w.String(d.Kind);
    w.KeyUtf8("key");
    WriteVariant(w, d.Key);
    w.KeyUtf8("class");
    w.String(ShortClassName(d.ClassName));
    w.KeyUtf8("member");
    w.String(d.Member);
    w.EndObject();
}

// The encoder's output. Writes go through a pointer into the byte array's
// spare room, which is grown by doubling; the array's size is brought in step
// only when the call ends or the general writer takes a turn. Appending token
// by token to the QByteArray costs more than the encoding itself.
class TOutBuffer {
public:
    // Starts behind what the array already holds, since Resume takes the array's size as the
    // position.
    explicit TOutBuffer(QByteArray& aOut) : FOut(aOut) { Resume(); }

    // Room for at least aCount more bytes at the returned position; pass the
    // end of what was written to Commit.
    char* Room(qsizetype aCount) {
        // Growing may move the array, so a pointer from an earlier Room is dead after the next
        // one. The order is ask, write, Commit, and only then ask again.
        if (FEnd - FPos < aCount) Grow(aCount);
        return FPos;
    }
    void Commit(char* aEnd) { FPos = aEnd; }
    // Bytes written so far.
    qsizetype Size() const { return FPos - FOut.constData(); }
    // Room for aCount more bytes in one step, so that a long answer is not
    // copied again and again as it grows.
    void Reserve(qsizetype aCount) {
        if (FEnd - FPos < aCount) Grow(aCount);
    }

    void Put(char aByte) {
        char* p = Room(1);
        *p = aByte;
        FPos = p + 1;
    }
    // aBytes must lie outside this buffer: Room may move the block before the copy is made.
    void Put(const char* aBytes, qsizetype aCount) {
        char* p = Room(aCount);
        std::memcpy(p, aBytes, static_cast<size_t>(aCount));
        FPos = p + aCount;
    }
    template <size_t N>
    void Literal(const char (&aText)[N]) {
        // N counts the terminating zero of the literal, which must not reach the text: "null" has
        // N = 5 and puts 4 bytes.
        Put(aText, qsizetype(N - 1));
    }

    // The array holds exactly what was written (for the general writer, and at the end).
    void Settle() { FOut.truncate(FPos - FOut.constData()); }
    // Takes the array's current size as the position again.
    void Resume() {
        const qsizetype used = FOut.size();
        // Stretches the array over its whole capacity, so that the spare room counts as bytes of
        // the array and may be written through FPos. What lies behind FPos means nothing until
        // Settle cuts it off.
        FOut.resize(std::max(FOut.capacity(), used));
        Attach(used);
    }

private:
    void Grow(qsizetype aCount) {
        // Taken before the resize, while FPos still points into the old block. With 90 bytes
        // written in an array of 100 and 50 more asked for, the new size is the larger of 140 and
        // 200.
        const qsizetype used = FPos - FOut.constData();
        FOut.resize(std::max(used + aCount, FOut.size() * 2));
        Attach(used);
    }

    void Attach(qsizetype aUsed) {
        // Asks for the address again after every resize, since the bytes may have moved.
        char* data = FOut.data();
        FPos = data + aUsed;
        FEnd = data + FOut.size();
    }

    QByteArray& FOut;
    // FPos is the end of the committed text and FEnd the end of the array's size; FPos does not
    // pass FEnd as long as writers stay within the room they asked for.
    char* FPos = nullptr;
    char* FEnd = nullptr;
};

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The inside of a JSON string of ASCII text at p, which has room for six
// bytes a code unit: code units from 128 up and control characters as
// upper-case \uXXXX. The end of what was written.
char* WriteAsciiBody(char* p, QStringView aText) {
    const char16_t* c = aText.utf16();
    const char16_t* const end = c + aText.size();
    for (; c < end; ++c) {
        const char16_t u = *c;
        // One byte for one code unit. 0x7F goes through too, as JSON allows it without an escape.
        if (u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\') {
            *p++ = char(u);
            continue;
        }
        *p++ = '\\';
        switch (u) {
            case u'"': *p++ = '"'; break;
            case u'\\': *p++ = '\\'; break;
            case u'\b': *p++ = 'b'; break;
            case u'\t': *p++ = 't'; break;
            case u'\n': *p++ = 'n'; break;
            case u'\f': *p++ = 'f'; break;
            case u'\r': *p++ = 'r'; break;
            default:
                *p++ = 'u';
                *p++ = kHexDigits[(u >> 12) & 0xF];
                *p++ = kHexDigits[(u >> 8) & 0xF];
                *p++ = kHexDigits[(u >> 4) & 0xF];
                *p++ = kHexDigits[u & 0xF];
        }
    }
    return p;
}

// A JSON string of ASCII text (as WriteAsciiBody).
void WriteAsciiString(TOutBuffer& aOut, QStringView aText) {
    // The worst case, asked for once so that the loop needs no checks: six bytes for a code unit
    // and two for the quotes, so 10 code units ask for 62 bytes.
    char* p = aOut.Room(aText.size() * 6 + 2);
    *p++ = '"';
    p = WriteAsciiBody(p, aText);
    *p++ = '"';
    aOut.Commit(p);
}

// The same string of UTF-8 text, as QString::fromUtf8 reads it: the ASCII
// part as it is, the rest (from its first byte above 127) through QString.
void WriteAsciiStringOfUtf8(TOutBuffer& aOut, std::string_view aText) {
    // Enough for a text that is plain ASCII to its end: one byte for each character and the two
    // quotes.
    char* p = aOut.Room(qsizetype(aText.size()) + 2);
    *p++ = '"';
    size_t i = 0;
    for (; i < aText.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(aText[i]);
        // What came before was ASCII, so this byte begins a character and the cut does not split
        // one.
        if (b >= 0x80) break;
        if (b >= 0x20 && b != '"' && b != '\\') {
            *p++ = char(b);
            continue;
        }
        // A rare ASCII escape: the general path from here.
        break;
    }
    if (i < aText.size()) {
        // Committed before Room is asked again, because Room gives the position of the last Commit
        // and may move the block. Left out, the rest would overwrite the opening quote and the
        // ASCII part.
        aOut.Commit(p);
        const QString rest = QString::fromUtf8(aText.data() + i, qsizetype(aText.size() - i));
        // The extra byte is for the closing quote; the opening one is already committed.
        p = aOut.Room(rest.size() * 6 + 1);
        p = WriteAsciiBody(p, rest);
    }
    *p++ = '"';
    aOut.Commit(p);
}

// What the encoder writes for each member of a class, worked out once per call.
struct TClassPlan {
    struct TMember {
        const TFieldMeta* Field;
        std::string Key;  // ,"FName":
    };
    const TClassMeta* Class = nullptr;
    std::string Head;  // {"$type":"Unit.Class","$id":
    std::vector<TMember> Members;

    // Joins the fixed pieces of text once, so that an object costs a few copies instead of
    // formatting its names again. The members come in ForEachField's order, the same in which
    // TFieldIndex expects them on reading.
    explicit TClassPlan(const TClassMeta& aClass) : Class(&aClass) {
        Head = std::string("{\"$type\":\"") + aClass.Unit + '.' + aClass.Name + "\",\"$id\":";
        Members.reserve(static_cast<size_t>(aClass.TotalFieldCount()));
        // Member names are plain identifiers and always follow "$type" and "$id".
        aClass.ForEachField([&](const TFieldMeta& f) { Members.push_back({&f, std::string(",\"") + f.Name + "\":"}); });
    }
};

}  // namespace

// One ToJson call: the numbering of objects lives exactly as long as the call.
class TDBJsonEncoder::TWriteCall {
public:
    // Both members keep a reference to aOut, which must outlive the call and be left alone by
    // others until Finish.
    explicit TWriteCall(QByteArray& aOut) : FOut(aOut), FBuf(aOut) {}

    // For the row writer: the output, the next object number, one member.
    TOutBuffer& Buf() { return FBuf; }
    // The same counter as in WriteObject, so rows and the objects inside them share one run of
    // numbers: the first row takes 1, an object in it 2, the second row 3.
    int NextNumber() { return ++FCounter; }
    // Writes the value alone; the key is up to the caller.
    void Member(const TClassMeta& aClass, TDBObject* aObject, const TFieldMeta& aField) { WriteMember(aClass, aObject, aField); }

    // The array holds the text; call once at the end.
    void Finish() { FBuf.Settle(); }

    // Writes null, a reference to an object already numbered, or the object in full. Objects are
    // known by their address, so they must stay alive and in place until the call ends; a new
    // object at a freed address would be taken for the old one.
    void WriteObject(const TDBObject* aObject) {
        if (!aObject) {
            FBuf.Literal("null");
            return;
        }
        const auto found = FNumbers.constFind(aObject);
        if (found != FNumbers.cend()) {
            FBuf.Literal("{\"$ref\":");
            WriteInt(found.value());
            FBuf.Put('}');
            return;
        }
        // Deeper than any reader accepts; stops a runaway chain before the stack does.
        if (FDepth >= 1000) throw EDBJsonError(QStringLiteral("O objeto tem mais de 1000 níveis de objetos encaixados"));
        // Numbered before its members are written. A member that leads back to object 1 then finds
        // the number and writes {"$ref":1}, where it would otherwise go round until the depth
        // limit.
        const int number = ++FCounter;
        FNumbers.insert(aObject, number);
        ++FDepth;
        // This reference is held while nested objects may add further plans. It stays good because
        // FPlans holds pointers, so the plans themselves do not move when the vector grows.
        const TClassPlan& plan = PlanOf(aObject->ClassMeta());
        FBuf.Put(plan.Head.data(), qsizetype(plan.Head.size()));
        WriteInt(number);
        TDBObject* object = const_cast<TDBObject*>(aObject);  // typed access takes a mutable object; nothing is changed
        for (const TClassPlan::TMember& member : plan.Members) {
            FBuf.Put(member.Key.data(), qsizetype(member.Key.size()));
            WriteMember(*plan.Class, object, *member.Field);
        }
        FBuf.Put('}');
        --FDepth;
    }

    // Commas go between the items, so an empty list gives "[]". A null item is written as null by
    // WriteObject.
    void WriteList(const TDBListBase& aList) {
        FBuf.Put('[');
        const QList<TDBObject*>& items = aList.RawItems();
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0) FBuf.Put(',');
            const qsizetype before = FBuf.Size();
            WriteObject(items[i]);
            // The first item of an answer's list sizes the whole answer, with
            // an eighth to spare.
            if (i == 0 && FDepth == 0 && items.size() > 1) {
                // The 1 added is for the comma. A first item of 799 bytes counts as 800, or 900
                // with the eighth, so a list of 101 items reserves 90001 bytes, the last one for
                // the bracket. It is an estimate: larger items still fit, as Room grows the
                // buffer. Lists inside an object have FDepth above 0 and reserve nothing.
                const qsizetype item = FBuf.Size() - before + 1;
                FBuf.Reserve((item + item / 8) * (items.size() - 1) + 1);
            }
        }
        FBuf.Put(']');
    }

    void WriteInt(qint64 aValue) {
        // Room for any 64-bit integer: the longest, -9223372036854775808, has 20 characters.
        char* p = FBuf.Room(24);
        FBuf.Commit(std::to_chars(p, p + 24, aValue).ptr);
    }
    void WriteDouble(double aValue) {
        char* p = FBuf.Room(TJsonWriter::MaxDoubleText);
        FBuf.Commit(TJsonWriter::WriteDouble(p, aValue));
    }
    void WriteBool(bool aValue) {
        if (aValue)
            FBuf.Literal("true");
        else
            FBuf.Literal("false");
    }
    void WriteNull() { FBuf.Literal("null"); }
    void WriteDateTime(TDateTime aValue) {
        // The 2 is for the quotes. A zero date-time writes nothing between them and goes out as
        // "", which TextToDateTime reads as zero again.
        char* p = FBuf.Room(DBJsonFormat::MaxDateTimeText + 2);
        *p++ = '"';
        p = DBJsonFormat::WriteDateTimeText(p, aValue);
        *p++ = '"';
        FBuf.Commit(p);
    }
    void WriteText(const QString& aText) { WriteAsciiString(FBuf, aText); }

private:
    // Classes are compared by the address of their metadata. FLastPlan is moved to whatever is
    // found or made, so a run of objects of one class needs a single comparison for each.
    const TClassPlan& PlanOf(const TClassMeta& aClass) {
        // An answer holds few classes; the last one is the likeliest.
        if (FLastPlan && FLastPlan->Class == &aClass) return *FLastPlan;
        for (const auto& plan : FPlans) {
            if (plan->Class == &aClass) return *(FLastPlan = plan.get());
        }
        FPlans.push_back(std::make_unique<TClassPlan>(aClass));
        return *(FLastPlan = FPlans.back().get());
    }

    // The general writer, for the rare members that need it.
    template <typename F>
    void WithWriter(F&& aWrite) {
        // The general writer works on the array itself, so the unused room is cut off first and
        // the pointers are taken afresh afterwards. Without the first step its text would land
        // behind the spare bytes; without the last one FPos might point into a block that has
        // moved.
        FBuf.Settle();
        TJsonWriter writer(FOut);
        aWrite(writer);
        FBuf.Resume();
    }

    // Picks the writer by the field's kind and writes no key. A nullable kind writes null or uses
    // the writer of its plain kind. A kind that no case takes leaves the switch and ends in the
    // error below it.
    void WriteMember(const TClassMeta& aClass, TDBObject* o, const TFieldMeta& f) {
        switch (f.Kind) {
            case TFieldKind::Int32: WriteInt(f.Int32(o)); return;
            case TFieldKind::Int64: WriteInt(f.Int64(o)); return;
            case TFieldKind::Double: WriteDouble(f.Double(o)); return;
            case TFieldKind::Bool: WriteBool(f.Bool(o)); return;
            case TFieldKind::Text: WriteText(f.Text(o)); return;
            case TFieldKind::DateTime: WriteDateTime(f.DateTime(o)); return;
            case TFieldKind::Enum: {
                const int ordinal = f.EnumOrdinal(o);
                // The name is used when the table has one for the ordinal. A field without a table
                // or an ordinal outside it goes out as a number, so Names is not read out of
                // bounds.
                if (f.Enum && ordinal >= 0 && ordinal < f.Enum->Count) {
                    const std::string_view name = f.Enum->Names[ordinal];
                    WithWriter([&](TJsonWriter& w) { w.StringUtf8(name); });
                } else {
                    WriteInt(ordinal);
                }
                return;
            }
            case TFieldKind::NInt32: {
                const auto& v = f.NInt32(o);
                v.IsNull() ? WriteNull() : WriteInt(v.Value());
                return;
            }
            case TFieldKind::NInt64: {
                const auto& v = f.NInt64(o);
                v.IsNull() ? WriteNull() : WriteInt(v.Value());
                return;
            }
            case TFieldKind::NDouble: {
                const auto& v = f.NDouble(o);
                v.IsNull() ? WriteNull() : WriteDouble(v.Value());
                return;
            }
            case TFieldKind::NBool: {
                const auto& v = f.NBool(o);
                v.IsNull() ? WriteNull() : WriteBool(v.Value());
                return;
            }
            case TFieldKind::NText: {
                const auto& v = f.NText(o);
                v.IsNull() ? WriteNull() : WriteText(v.Value());
                return;
            }
            case TFieldKind::NDateTime: {
                const auto& v = f.NDateTime(o);
                v.IsNull() ? WriteNull() : WriteDateTime(v.Value());
                return;
            }
            case TFieldKind::Blob: {
                const TDBBlob& blob = f.Blob(o);
                // Asked first, because a blob that is still unread may have no data and would
                // otherwise pass for an empty one. Empty data goes out as null, which ReadMember
                // turns back into empty data.
                if (blob.HasUnreadDescriptor()) {
                    WithWriter([&](TJsonWriter& w) { WriteDescriptor(w, "$lazyblob", true, *blob.Descriptor()); });
                } else if (blob.RawData().isEmpty()) {
                    WriteNull();
                } else {
                    // No character of this alphabet needs an escape in JSON, so the text goes
                    // between the quotes as it is.
                    const QByteArray text = DBJsonFormat::EncodeBase64(blob.RawData());
                    FBuf.Put('"');
                    FBuf.Put(text.constData(), text.size());
                    FBuf.Put('"');
                }
                return;
            }
            case TFieldKind::Link: {
                const TDBLinkBase& link = f.Link(o);
                // An unread link goes out as its descriptor. Otherwise what Peek gives is written,
                // where nullptr becomes null and an object met before becomes a "$ref".
                if (link.HasUnreadDescriptor())
                    WithWriter([&](TJsonWriter& w) { WriteDescriptor(w, "$proxy", false, *link.Descriptor()); });
                else
                    WriteObject(link.Peek());
                return;
            }
            case TFieldKind::List: {
                const TDBListBase& list = f.List(o);
                // Three forms that ReadMember tells apart by their JSON kind: an object for a list
                // not read yet, null where the list asks for it, and an array, empty or not.
                if (list.HasUnreadDescriptor())
                    WithWriter([&](TJsonWriter& w) { WriteDescriptor(w, "$proxy", false, *list.Descriptor()); });
                else if (list.EncodesAsNull())
                    WriteNull();
                else
                    WriteList(list);
                return;
            }
        }
        throw EDBJsonError(QStringLiteral("Cannot serialize/deserialize member \"%1.%2\". Unsupported type: %3")
                               .arg(aClass.ClassName(), f.FieldName(), QString::fromLatin1(f.TypeText ? f.TypeText : "")));
    }

    QByteArray& FOut;
    TOutBuffer FBuf;
    // The "$id" given to each object written in full so far, by address; it owns none of them.
    QHash<const TDBObject*, int> FNumbers;
    std::vector<std::unique_ptr<TClassPlan>> FPlans;
    // Points at a plan that FPlans owns.
    const TClassPlan* FLastPlan = nullptr;
    int FCounter = 0;
    // Objects open at the moment. 0 inside WriteList means that the list is the whole answer or
    // stands outside any object.
    int FDepth = 0;
};

namespace {

// Writes through a per-thread buffer that keeps its pages between calls and
// copies the text out at the end. A fresh buffer for a long answer faults in
// thousands of new pages, each far dearer than copying a page (on a virtual
// machine the whole encoding took five times as long). Buffers beyond
// kKeptScratch are let go after the call rather than held.
template <typename F>
TJSONValue EncodeThroughScratch(qsizetype aEstimate, F&& aWrite) {
    // 64 MiB, measured on the capacity and not on the length of the text: a short text in a buffer
    // that has grown large still lets the buffer go.
    constexpr qsizetype kKeptScratch = qsizetype(64) * 1024 * 1024;
    thread_local QByteArray scratch;
    thread_local bool busy = false;
    QByteArray own;
    const bool usesScratch = !busy;  // a nested call, should one ever come, gets its own
    QByteArray& buffer = usesScratch ? scratch : own;
    busy = true;
    // Done in a destructor, so that busy is cleared and an oversized buffer dropped when aWrite
    // throws as well. A nested call has its own buffer and leaves both to the outer call; clearing
    // busy there would let a third call write into the buffer still in use.
    struct TRelease {
        QByteArray& Buffer;
        bool UsesScratch;
        bool& Busy;
        ~TRelease() {
            if (!UsesScratch) return;
            Busy = false;
            if (Buffer.capacity() > kKeptScratch) Buffer = QByteArray();
        }
    } release{buffer, usesScratch, busy};
    // Cuts the length and keeps the capacity, which is what the buffer is for. It also clears away
    // what a call that threw has left behind.
    buffer.truncate(0);
    // The estimate is a starting size and no limit; the buffer grows past it when needed.
    if (buffer.capacity() < aEstimate) {
        buffer.reserve(aEstimate);
        SysMemory::AdviseHugePages(buffer.constData(), buffer.capacity());
    }
    aWrite(buffer);
    if (usesScratch && buffer.capacity() > kKeptScratch) {
        // Let go after the call anyway: handed out whole rather than copied.
        buffer.reserve(buffer.size() + qsizetype(simdjson::SIMDJSON_PADDING));
        // Leaves an empty array in the thread's slot, so that TRelease finds nothing to drop and
        // the next call starts anew.
        return TJSONValue(std::exchange(buffer, QByteArray()));
    }
    QByteArray out;
    // Spare room past the end lets the decoder parse the text in place.
    out.reserve(buffer.size() + qsizetype(simdjson::SIMDJSON_PADDING));
    SysMemory::AdviseHugePages(out.constData(), out.capacity());
    out.append(buffer);
    return TJSONValue(std::move(out));
}

}  // namespace

TJSONValue TDBJsonEncoder::ToJson(const TDBObject* aObject) {
    return EncodeThroughScratch(1024, [&](QByteArray& aOut) {
        TWriteCall call(aOut);
        call.WriteObject(aObject);
        // Must come before the lambda returns: until then the array's size includes the spare
        // room, whose bytes would end up in the answer.
        call.Finish();
    });
}

TJSONValue TDBJsonEncoder::ToJson(const TDBListBase& aList) {
    // A guess of 256 bytes an item: 1000 items ask for 257024 bytes. WriteList makes a better one
    // once it has seen the first item.
    return EncodeThroughScratch(1024 + aList.Count() * 256, [&](QByteArray& aOut) {
        TWriteCall call(aOut);
        call.WriteList(aList);
        call.Finish();
    });
}

// ---------------------------------------------------------------- row writer

struct TDBJsonRowWriter::TImpl {
    // Prepares all that a row needs: the pieces of text of the class and, from a blank object, the
    // default value of each member as JSON. A row then names only the members that differ and
    // still comes out complete.
    explicit TImpl(const TClassMeta& aClass, qsizetype aRows) : Call(Out), Plan(aClass), Expected(aRows) {
        // What a new object of the class holds, member by member.
        const std::unique_ptr<TDBObject> blank = aClass.Create ? aClass.Create() : nullptr;
        if (!blank) throw EDBJsonError(QStringLiteral("A classe %1 não se pode criar.").arg(aClass.ClassName()));
        for (const TClassPlan::TMember& m : Plan.Members) {
            // Written by a call of its own into a text of its own, so the list being built and its
            // numbering are not touched.
            QByteArray text;
            TDBJsonEncoder::TWriteCall one(text);
            one.Member(aClass, blank.get(), *m.Field);
            one.Finish();
            Defaults.emplace_back(text.constData(), size_t(text.size()));
        }
        // The list is open from the start, so Finish without any row gives "[]".
        Call.Buf().Put('[');
    }

    // The member aMember of the current row, which must come after those
    // written (nothing is written yet).
    const TFieldMeta& Check(int aMember) const {
        if (!InRow) throw EDBJsonError(QStringLiteral("Um valor fora de uma linha."));
        // Members go forwards only. After member 4 was written Next is 5, and member 2 is refused
        // because its default is already in the text. Gaps are allowed; Key fills them.
        if (aMember < Next || aMember >= int(Plan.Members.size()))
            throw EDBJsonError(QStringLiteral("O membro %1 de %2 vem fora da ordem da classe.").arg(aMember).arg(Plan.Class->ClassName()));
        return *Plan.Members[size_t(aMember)].Field;
    }
    // The members before aMember as a new object holds them, then its key.
    void Key(int aMember) {
        TOutBuffer& b = Call.Buf();
        // With Next at 2 and aMember at 5, the members 2, 3 and 4 go out with their defaults, then
        // the key of 5, and Next ends at 6. The value must follow at once, since the text now ends
        // in a colon.
        for (; Next < aMember; ++Next) {
            const TClassPlan::TMember& m = Plan.Members[size_t(Next)];
            b.Put(m.Key.data(), qsizetype(m.Key.size()));
            b.Put(Defaults[size_t(Next)].data(), qsizetype(Defaults[size_t(Next)].size()));
        }
        const TClassPlan::TMember& m = Plan.Members[size_t(aMember)];
        b.Put(m.Key.data(), qsizetype(m.Key.size()));
        ++Next;
    }
    [[noreturn]] void Refuse(const TFieldMeta& aField, const char* aGiven) const {
        throw EDBJsonError(QStringLiteral("O membro %1.%2 não recebe %3.").arg(Plan.Class->ClassName(), aField.FieldName(), QLatin1String(aGiven)));
    }

    // Stays declared before Call, which is made from a reference to it; members are made in the
    // order of their declaration.
    QByteArray Out;
    TDBJsonEncoder::TWriteCall Call;
    TClassPlan Plan;
    // The JSON text of a blank object's value, at the same index as the member in Plan.
    std::vector<std::string> Defaults;
    // The number of rows the caller expects. It serves to reserve room and nothing else, so more
    // or fewer rows are accepted.
    qsizetype Expected = 0;
    qsizetype Rows = 0;
    // An offset and not a pointer, so it still holds after the buffer has moved.
    qsizetype RowStart = 0;
    // The first member of the current row that is not in the text yet.
    int Next = 0;
    bool InRow = false;
    bool Done = false;
};

TDBJsonRowWriter::TDBJsonRowWriter(const TClassMeta& aRowClass, qsizetype aRows) : F(std::make_unique<TImpl>(aRowClass, aRows)) {}

TDBJsonRowWriter::~TDBJsonRowWriter() = default;

// Searches the members from the first on, so a caller with many rows does better to ask once and
// keep the index. It stays valid as long as the writer, whose plan does not change.
int TDBJsonRowWriter::Member(std::string_view aField) const {
    for (size_t i = 0; i < F->Plan.Members.size(); ++i)
        if (aField == F->Plan.Members[i].Field->Name) return int(i);
    throw EDBJsonError(QStringLiteral("A classe %1 não tem o membro %2.")
                           .arg(F->Plan.Class->ClassName(), QString::fromUtf8(aField.data(), qsizetype(aField.size()))));
}

void TDBJsonRowWriter::BeginRow() {
    // Done counts as well: Finish has given the array away, and the buffer's pointers still refer
    // to the bytes it gave.
    if (F->InRow || F->Done) throw EDBJsonError(QStringLiteral("Uma linha começada antes de a anterior acabar."));
    TOutBuffer& b = F->Call.Buf();
    if (F->Rows > 0) b.Put(',');
    F->RowStart = b.Size();
    b.Put(F->Plan.Head.data(), qsizetype(F->Plan.Head.size()));
    // Completes the head, which ends in "$id":. The row has no object whose address could be
    // entered, so no "$ref" will name it.
    F->Call.WriteInt(F->Call.NextNumber());
    F->Next = 0;
    F->InRow = true;
}

// The value methods share one order: Check, then the field's kind, then Key and the value. A
// refusal therefore comes before anything is written, and the row can go on with another member.
void TDBJsonRowWriter::Int(int aMember, qint64 aValue) {
    const TFieldMeta& f = F->Check(aMember);
    switch (f.Kind) {
        case TFieldKind::Int32:
        case TFieldKind::NInt32:
            F->Key(aMember);
            F->Call.WriteInt(qint32(aValue));
            return;
        case TFieldKind::Int64:
        case TFieldKind::NInt64:
            F->Key(aMember);
            F->Call.WriteInt(aValue);
            return;
        default: F->Refuse(f, "um número inteiro");
    }
}

void TDBJsonRowWriter::Double(int aMember, double aValue) {
    const TFieldMeta& f = F->Check(aMember);
    if (f.Kind != TFieldKind::Double && f.Kind != TFieldKind::NDouble) F->Refuse(f, "um número real");
    F->Key(aMember);
    F->Call.WriteDouble(aValue);
}

void TDBJsonRowWriter::Bool(int aMember, bool aValue) {
    const TFieldMeta& f = F->Check(aMember);
    if (f.Kind != TFieldKind::Bool && f.Kind != TFieldKind::NBool) F->Refuse(f, "um valor lógico");
    F->Key(aMember);
    F->Call.WriteBool(aValue);
}

void TDBJsonRowWriter::Text(int aMember, QStringView aText) {
    const TFieldMeta& f = F->Check(aMember);
    if (f.Kind != TFieldKind::Text && f.Kind != TFieldKind::NText) F->Refuse(f, "um texto");
    F->Key(aMember);
    WriteAsciiString(F->Call.Buf(), aText);
}

// For text that is already UTF-8: plain ASCII is copied without a QString being made, and the
// result is the JSON that Text would write.
void TDBJsonRowWriter::Utf8(int aMember, std::string_view aText) {
    const TFieldMeta& f = F->Check(aMember);
    if (f.Kind != TFieldKind::Text && f.Kind != TFieldKind::NText) F->Refuse(f, "um texto");
    F->Key(aMember);
    WriteAsciiStringOfUtf8(F->Call.Buf(), aText);
}

void TDBJsonRowWriter::DateTime(int aMember, TDateTime aValue) {
    const TFieldMeta& f = F->Check(aMember);
    if (f.Kind != TFieldKind::DateTime && f.Kind != TFieldKind::NDateTime) F->Refuse(f, "uma data");
    F->Key(aMember);
    F->Call.WriteDateTime(aValue);
}

// Nullable kinds and links take a null. A plain Text is refused here, although the decoder would
// read a null into one as a text without content.
void TDBJsonRowWriter::Null(int aMember) {
    const TFieldMeta& f = F->Check(aMember);
    switch (f.Kind) {
        case TFieldKind::NInt32:
        case TFieldKind::NInt64:
        case TFieldKind::NDouble:
        case TFieldKind::NBool:
        case TFieldKind::NText:
        case TFieldKind::NDateTime:
        case TFieldKind::Link:
            F->Key(aMember);
            F->Call.WriteNull();
            return;
        default: F->Refuse(f, "nulo");
    }
}

// The numbers last for the whole list: an object given again in a later row becomes a "$ref" to
// its first place. It must therefore stay alive until the list is finished and not just until this
// call returns.
void TDBJsonRowWriter::Object(int aMember, const TDBObject* aObject) {
    const TFieldMeta& f = F->Check(aMember);
    if (f.Kind != TFieldKind::Link) F->Refuse(f, "um objeto");
    F->Key(aMember);
    F->Call.WriteObject(aObject);
}

void TDBJsonRowWriter::EndRow() {
    if (!F->InRow) throw EDBJsonError(QStringLiteral("Uma linha acabada sem começar."));
    const int count = int(F->Plan.Members.size());
    // Key(count - 1) puts the missing defaults and the key of the last member, but not that
    // member's value, which is added here. If the row has reached the last member, Next equals
    // count and nothing is missing.
    if (F->Next < count) {
        F->Key(count - 1);
        F->Call.Buf().Put(F->Defaults.back().data(), qsizetype(F->Defaults.back().size()));
    }
    TOutBuffer& b = F->Call.Buf();
    b.Put('}');
    F->InRow = false;
    ++F->Rows;
    // The first row sizes the whole text, with an eighth to spare (and room
    // for the answer's wrapping), once, on huge pages where the system has them.
    if (F->Rows == 1 && F->Expected > 1) {
        // The 1 is for the comma between rows. A first row of 159 bytes counts as 160, or 180 with
        // the eighth, so 1000 expected rows reserve 180 * 999 + 64 = 179884 bytes.
        const qsizetype row = b.Size() - F->RowStart + 1;
        b.Reserve((row + row / 8) * (F->Expected - 1) + 64);
        // Out's size covers the spare room here, because the buffer keeps the array stretched over
        // it until Finish settles it.
        SysMemory::AdviseHugePages(F->Out.constData(), F->Out.size());
    }
}

qsizetype TDBJsonRowWriter::Rows() const { return F->Rows; }

QByteArray TDBJsonRowWriter::Finish() {
    if (F->InRow) throw EDBJsonError(QStringLiteral("A lista acabada a meio de uma linha."));
    if (F->Done) throw EDBJsonError(QStringLiteral("A lista já foi acabada."));
    F->Call.Buf().Put(']');
    // Cuts the array to the written text before it is moved out. Done is set afterwards and bars
    // further rows and a second Finish.
    F->Call.Finish();
    F->Done = true;
    return std::exchange(F->Out, QByteArray());
}

// ---------------------------------------------------------------- decoding --

namespace {

// Every class of the program by "$type" text, registered or not: the nested
// records of the views are made without being registered.
const QHash<QString, const TClassMeta*>& ProgramClasses() {
    // Built on first use and shared from then on. ClassOf turns to it when the explorer does not
    // know a name.
    static const QHash<QString, const TClassMeta*> table = [] {
        QHash<QString, const TClassMeta*> t;
        for (const TClassMeta* m : SchemaEntityClasses()) t.insert(m->QualifiedName(), m);
        for (const TClassMeta* m : SchemaViewRecordClasses()) t.insert(m->QualifiedName(), m);
        t.insert(TSysResponseTest::StaticMeta.QualifiedName(), &TSysResponseTest::StaticMeta);
        return t;
    }();
    return table;
}

// Key equality without a call per key: member names are short, so two
// (overlapping) word loads cover most of them. Reads stay inside both texts.
inline bool SameKey(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n >= 8) {
        // Two loads of 8 bytes reach no further than 16, so longer texts go to memcmp.
        if (n > 16) return std::memcmp(p, q, n) == 0;
        quint64 x, y, u, v;
        std::memcpy(&x, p, 8);
        std::memcpy(&y, q, 8);
        // The second load ends at the last byte and overlaps the first: for 11 bytes they cover 0
        // to 7 and 3 to 10, so no byte is missed. memcpy makes the loads valid at any alignment.
        std::memcpy(&u, p + n - 8, 8);
        std::memcpy(&v, q + n - 8, 8);
        // A XOR is zero exactly when its two words are equal, and the OR lets one test decide for
        // both.
        return ((x ^ y) | (u ^ v)) == 0;
    }
    // The same with loads of 4 bytes: for 6 bytes they cover 0 to 3 and 2 to 5. Shorter texts, of
    // 3 bytes at most, go through the loop below.
    if (n >= 4) {
        quint32 x, y, u, v;
        std::memcpy(&x, p, 4);
        std::memcpy(&y, q, 4);
        std::memcpy(&u, p + n - 4, 4);
        std::memcpy(&v, q + n - 4, 4);
        return ((x ^ y) | (u ^ v)) == 0;
    }
    for (size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

// Mapped members of a class and its bases, by name, with the declaration
// order kept so that members arriving in that order are found without hashing.
struct TFieldIndex {
    // The views point at the names in the class metadata, which must outlive the index.
    std::vector<std::pair<std::string_view, const TFieldMeta*>> Ordered;
    std::unordered_map<std::string_view, const TFieldMeta*> ByName;

    explicit TFieldIndex(const TClassMeta& aClass) {
        Ordered.reserve(static_cast<size_t>(aClass.TotalFieldCount()));
        aClass.ForEachField([&](const TFieldMeta& f) {
            Ordered.emplace_back(std::string_view(f.Name), &f);
            ByName.emplace(std::string_view(f.Name), &f);
        });
    }
};

// The text of a "$id" or "$ref" value: numbers and strings compare as text.
std::string IdText(dom::element aValue) {
    char buf[32];
    switch (aValue.type()) {
        case dom::element_type::STRING: return std::string(std::string_view(aValue.get_string().value_unsafe()));
        case dom::element_type::INT64: {
            const auto r = std::to_chars(buf, buf + sizeof buf, aValue.get_int64().value_unsafe());
            return std::string(buf, r.ptr);
        }
        case dom::element_type::UINT64: {
            const auto r = std::to_chars(buf, buf + sizeof buf, aValue.get_uint64().value_unsafe());
            return std::string(buf, r.ptr);
        }
        // to_chars gives the shortest text that reads back the same, so an id written as 1.0
        // becomes "1" and matches the id 1.
        case dom::element_type::DOUBLE: {
            const auto r = std::to_chars(buf, buf + sizeof buf, aValue.get_double().value_unsafe());
            return std::string(buf, r.ptr);
        }
        case dom::element_type::BOOL: return aValue.get_bool().value_unsafe() ? "true" : "false";
        default: return std::string(simdjson::minify(aValue));
    }
}

// Objects by the text of their "$id". The writer numbers objects 1, 2, 3...,
// so texts that are plain decimal numbers of modest size go to a table
// indexed by the number; anything else is hashed by its text. Both keep the
// rule that ids match as text: a decimal text has one number and back.
class TIdTable {
public:
    void Clear() {
        // Empties both stores and the count between calls, so that a "$ref" cannot find an object
        // from an earlier text.
        FByNumber.clear();
        FByText.clear();
        FCount = 0;
    }

    // An id set again replaces the earlier object. The limit only rises within a call, so the
    // newer entry lands in the same store or in the table, and Find looks in the table first.
    void Set(std::string_view aText, TDBObject* aObject) {
        // Counted first, since the limit includes this id. A first id may go up to 4100 in the
        // table; 5000 has to wait until 226 ids are counted and is hashed by its text before that.
        ++FCount;
        const qint64 number = NumberOf(aText);
        if (number >= 0 && number <= DenseLimit()) {
            // At least doubles the table, so that ids arriving in order do not resize it one by
            // one. New slots are null, which Find takes as not set.
            if (size_t(number) >= FByNumber.size()) FByNumber.resize(std::max(size_t(number) + 1, FByNumber.size() * 2));
            FByNumber[size_t(number)] = aObject;
        } else {
            FByText[std::string(aText)] = aObject;
        }
    }

    // The same for an integer "$id": a number from 0 to 999,999,999 is its
    // own plain decimal text, so it goes straight to the table.
    void Set(dom::element aId, TDBObject* aObject) {
        if (aId.type() == dom::element_type::INT64) {
            const qint64 number = aId.get_int64().value_unsafe();
            // The limit the text form would meet once this id is counted.
            if (number >= 0 && number <= kMaxPlain && number <= qint64(FCount + 1) * 4 + 4096) {
                ++FCount;
                if (size_t(number) >= FByNumber.size())
                    FByNumber.resize(std::max(size_t(number) + 1, FByNumber.size() * 2));
                FByNumber[size_t(number)] = aObject;
                return;
            }
        }
        // Reached without having counted the id, because the text form counts it itself.
        Set(IdText(aId), aObject);
    }

    TDBObject* Find(dom::element aId) const {
        if (aId.type() == dom::element_type::INT64) {
            const qint64 number = aId.get_int64().value_unsafe();
            if (number >= 0 && number <= kMaxPlain && size_t(number) < FByNumber.size() && FByNumber[size_t(number)])
                return FByNumber[size_t(number)];
        }
        return Find(IdText(aId));
    }

    TDBObject* Find(std::string_view aText) const {
        const qint64 number = NumberOf(aText);
        // An empty slot does not settle the matter: a number above the limit at its time went to
        // FByText, and the table may have grown past it since.
        if (number >= 0 && size_t(number) < FByNumber.size() && FByNumber[size_t(number)])
            return FByNumber[size_t(number)];
        if (FByText.empty()) return nullptr;
        const auto found = FByText.find(std::string(aText));
        return found == FByText.end() ? nullptr : found->second;
    }

private:
    // Room for the numbers seen so far, four-fold, so that one huge id
    // cannot make a huge table.
    qint64 DenseLimit() const { return qint64(FCount) * 4 + 4096; }

    // The number of a plain decimal text ("0" or no leading zero, at most
    // nine digits); -1 for any other text.
    static qint64 NumberOf(std::string_view aText) {
        // "007" stays a text and so does not match "7". With nine digits at most the value cannot
        // overflow.
        if (aText.empty() || aText.size() > 9 || (aText.size() > 1 && aText.front() == '0')) return -1;
        qint64 value = 0;
        for (const char c : aText) {
            if (c < '0' || c > '9') return -1;
            value = value * 10 + (c - '0');
        }
        return value;
    }

    static constexpr qint64 kMaxPlain = 999999999;  // nine digits
    // The index is the id; null where no object has it.
    std::vector<TDBObject*> FByNumber;
    std::unordered_map<std::string, TDBObject*> FByText;
    // Ids set since Clear, repeats included. DenseLimit grows with it.
    size_t FCount = 0;
};

template <typename I>
I ParseInteger(std::string_view aText) {
    std::string_view s = aText;
    // from_chars accepts no leading plus sign, so one is taken off first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    I value{};
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(FromUtf8(aText)));
    return value;
}

// from_chars expects a decimal point whatever the locale. No plus sign is removed here, so "+1.5"
// is refused, as is an empty text or one with anything left over.
double ParseDouble(std::string_view aText) {
    double value = 0;
    const auto r = std::from_chars(aText.data(), aText.data() + aText.size(), value);
    if (aText.empty() || r.ec != std::errc() || r.ptr != aText.data() + aText.size())
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(FromUtf8(aText)));
    return value;
}

// The shortest text that reads back as the same double: 0.1 gives "0.1" and 12.0 gives "12".
QString DoubleText(double aValue) {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, aValue);
    return QString::fromLatin1(buf, r.ptr - buf);
}

// A JSON integer (or a decimal string) as a 64-bit integer; null when the
// value is of another kind.
std::optional<qint64> IntegerValue(dom::element v, const TFieldMeta& f) {
    // simdjson reports UINT64 for whole numbers above the signed range, so that kind cannot fit
    // and is a range error at once. 3.0 is a DOUBLE and gives null like a boolean, which the
    // callers report as an incompatible value.
    switch (v.type()) {
        case dom::element_type::INT64: return v.get_int64().value_unsafe();
        case dom::element_type::UINT64:
            throw ERangeError(QStringLiteral("O valor %1 de %2 não cabe num inteiro de 64 bits")
                                  .arg(v.get_uint64().value_unsafe())
                                  .arg(f.FieldName()));
        case dom::element_type::STRING: return ParseInteger<qint64>(v.get_string().value_unsafe());
        default: return std::nullopt;
    }
}

// Reads 64 bits first and narrows after the check: 2147483647 passes, as a number or as a text,
// and 2147483648 raises ERangeError.
qint32 ReadInt32(dom::element v, const TFieldMeta& f) {
    const auto value = IntegerValue(v, f);
    if (!value) ThrowIncompatible(QStringLiteral("(Integer): Expected JSON String or Integer"));
    // A key that does not fit is refused rather than cut to its low 32 bits.
    if (*value < std::numeric_limits<qint32>::min() || *value > std::numeric_limits<qint32>::max())
        throw ERangeError(
            QStringLiteral("O valor %1 de %2 não cabe num inteiro de 32 bits").arg(*value).arg(f.FieldName()));
    return static_cast<qint32>(*value);
}

qint64 ReadInt64(dom::element v, const TFieldMeta& f) {
    const auto value = IntegerValue(v, f);
    if (!value)
        ThrowIncompatible(QStringLiteral("(Int64): Expected JSON String or Integer. Actual: ") +
                          QLatin1StringView(JsonKindName(v.type())));
    return *value;
}

// Whole numbers are accepted for a real member; beyond 2 to the power of 53 the conversion may
// round them.
double ReadDouble(dom::element v) {
    switch (v.type()) {
        case dom::element_type::INT64: return static_cast<double>(v.get_int64().value_unsafe());
        case dom::element_type::UINT64: return static_cast<double>(v.get_uint64().value_unsafe());
        case dom::element_type::DOUBLE: return v.get_double().value_unsafe();
        case dom::element_type::STRING: return ParseDouble(v.get_string().value_unsafe());
        default: ThrowIncompatible(QStringLiteral("(Double): Expected JSON Number or String"));
    }
}

// A text member takes any single value: 12 gives "12", true gives "true", and null gives a null
// QString. Objects and arrays are refused.
QString ReadText(dom::element v) {
    switch (v.type()) {
        case dom::element_type::STRING: return FromUtf8(v.get_string().value_unsafe());
        case dom::element_type::INT64: return QString::number(v.get_int64().value_unsafe());
        case dom::element_type::UINT64: return QString::number(v.get_uint64().value_unsafe());
        case dom::element_type::DOUBLE: return DoubleText(v.get_double().value_unsafe());
        case dom::element_type::BOOL:
            return v.get_bool().value_unsafe() ? QStringLiteral("true") : QStringLiteral("false");
        case dom::element_type::NULL_VALUE: return QString();
        default: ThrowIncompatible(QStringLiteral("(string): Expected JSON String, Number or Boolean"));
    }
}

// Takes no other form, unlike the number readers: the text "true" and the number 1 are both
// refused.
bool ReadBool(dom::element v) {
    if (v.type() != dom::element_type::BOOL) ThrowIncompatible(QStringLiteral("(Boolean): Not a JSON boolean"));
    return v.get_bool().value_unsafe();
}

// Reads a name through the table or a number as the ordinal itself. With a table of 3 names, 2
// passes and 3 is refused. Without a table no name can match, and a number has only to be from 0
// up and fit an int.
int ReadEnum(dom::element v, const TFieldMeta& f) {
    const TEnumTable* table = f.Enum;
    if (v.type() == dom::element_type::STRING) {
        const QString name = FromUtf8(v.get_string().value_unsafe());
        const int ordinal = table ? table->OrdinalOf(name) : -1;
        if (ordinal < 0)
            ThrowIncompatible(QStringLiteral("(Enumeration): Invalid enumeration value \"%1\" for %2")
                                  .arg(name, f.FieldName()));
        return ordinal;
    }
    if (v.type() == dom::element_type::INT64) {
        const qint64 ordinal = v.get_int64().value_unsafe();
        if (ordinal < 0 || (table && ordinal >= table->Count) || ordinal > std::numeric_limits<int>::max())
            ThrowIncompatible(QStringLiteral("(Enumeration): Invalid enumeration value %1 for %2")
                                  .arg(ordinal)
                                  .arg(f.FieldName()));
        return static_cast<int>(ordinal);
    }
    ThrowIncompatible(QStringLiteral("(Enumeration): Expected JSON String or Integer"));
}

TDateTime ReadDateTime(dom::element v) {
    // A null is refused too; the nullable kind tests for it before calling. The text "" passes and
    // reads as zero.
    if (v.type() != dom::element_type::STRING) ThrowIncompatible(QStringLiteral("(TDateTime): Not a JSON String"));
    return DBJsonFormat::TextToDateTime(v.get_string().value_unsafe());
}

// Reads the key of a descriptor by its JSON kind, arrays by recursion. A nested object is kept as
// its minified text.
QVariant VariantOf(dom::element v) {
    switch (v.type()) {
        case dom::element_type::NULL_VALUE: return QVariant();
        case dom::element_type::INT64: return QVariant(static_cast<qlonglong>(v.get_int64().value_unsafe()));
        case dom::element_type::UINT64: return QVariant(static_cast<qulonglong>(v.get_uint64().value_unsafe()));
        case dom::element_type::DOUBLE: return QVariant(v.get_double().value_unsafe());
        case dom::element_type::STRING: return QVariant(FromUtf8(v.get_string().value_unsafe()));
        case dom::element_type::BOOL: return QVariant(v.get_bool().value_unsafe());
        case dom::element_type::ARRAY: {
            QVariantList items;
            const dom::array array = v.get_array().value_unsafe();
            for (dom::element item : array) items.append(VariantOf(item));
            return items;
        }
        case dom::element_type::OBJECT: return QVariant(MinifiedText(v));
    }
    return QVariant();
}

// {"$proxy": kind, "key": k, "class": c, "member": m} or the "$lazyblob" form.
TProxyDescriptor ReadDescriptor(dom::object aObject, bool aBlob) {
    const QString info = aBlob ? QStringLiteral("(BlobInfo): ") : QStringLiteral("(ProxyInfo): ");
    TProxyDescriptor d;
    dom::element marker;
    if (aObject[aBlob ? "$lazyblob" : "$proxy"].get(marker) != simdjson::SUCCESS)
        ThrowIncompatible(info + (aBlob ? QStringLiteral("Blob property not found") : QStringLiteral("Proxy property not found")));
    if (!aBlob) d.Kind = ReadText(marker);
    dom::element value;
    if (aObject["class"].get(value) != simdjson::SUCCESS)
        ThrowIncompatible(info + QStringLiteral("ProxyClass property not found"));
    d.ClassName = ReadText(value);
    if (aObject["member"].get(value) != simdjson::SUCCESS)
        ThrowIncompatible(info + QStringLiteral("ProxyMember property not found"));
    d.Member = ReadText(value);
    if (aObject["key"].get(value) == simdjson::SUCCESS) d.Key = VariantOf(value);
    return d;
}

// An object that names an entity ("$type" or "$ref") rather than describing one.
bool IsInstanceObject(dom::object aObject) {
    for (const auto field : aObject) {
        if (field.key == "$type" || field.key == "$ref") return true;
    }
    return false;
}

// One of the four names is enough. ReadDescriptor then asks for the rest, so an incomplete
// descriptor is reported as such and not as an object without "$type".
bool IsDescriptorObject(dom::object aObject, bool aBlob) {
    for (const auto field : aObject) {
        if (field.key == (aBlob ? "$lazyblob" : "$proxy") || field.key == "class" || field.key == "member" ||
            field.key == "key")
            return true;
    }
    return false;
}

}  // namespace

// The working state behind a decoder. Numbered and Depth start afresh with each Parse; Texts,
// Indexes, Types and Flat are kept from call to call, so that later answers find their classes
// already prepared.
struct TDBJsonDecoder::TImpl {
    std::shared_ptr<const TMappingExplorer> Explorer;
    // Set by the decoder's constructor to its own arena, which owns the objects; this is a plain
    // pointer to it.
    TObjectArena* Arena = nullptr;
    TIdTable Numbered;  // "$id" text -> object, per call
    TTextPool Texts;
    TObjectPlacement Placement;  // the decoded objects' memory
    std::unordered_map<const TClassMeta*, std::unique_ptr<TFieldIndex>> Indexes;
    std::vector<std::pair<std::string, const TClassMeta*>> Types;  // "$type" text -> class (null: unknown)
    // Objects being read at the moment, each inside the one before; ReadObject holds it against
    // MaxDepth.
    int Depth = 0;

    dom::element Parse(const TJSONValue& aValue) {
        // Ids and depth belong to one text. The reset also repairs what a call that threw has
        // left, since ReadObject lowers Depth only on its normal way out.
        Numbered.Clear();
        Depth = 0;
        // One parser per thread: its buffers grow to the largest answer once
        // instead of being allocated again by every serializer. The DOM is
        // only read inside one Decode call, and a serializer is used by one
        // thread at a time.
        thread_local dom::parser parser;
        dom::element root;
        const QByteArray& text = aValue.Text();
        // The text's own spare capacity serves as simdjson's padding when it is large enough.
        const bool padded = text.capacity() - text.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
        // The last argument has simdjson copy the text into a padded buffer when the spare room is
        // too small; otherwise the text is parsed where it lies. The element returned points into
        // the thread's parser and is dead after the next Parse on this thread.
        const auto error = parser.parse(text.constData(), static_cast<size_t>(text.size()), !padded).get(root);
        if (error) throw EDBJsonError(QStringLiteral("JSON inválido: %1").arg(QString::fromLatin1(simdjson::error_message(error))));
        return root;
    }

    const TFieldIndex& IndexOf(const TClassMeta& aClass) {
        // The slot holds a pointer to the index, so the reference returned stays good while nested
        // objects add the indexes of other classes.
        auto& slot = Indexes[&aClass];
        if (!slot) slot = std::make_unique<TFieldIndex>(aClass);
        return *slot;
    }

    const TClassMeta* ClassOf(std::string_view aType) {
        // An answer names few classes; a short scan beats hashing a new string per object.
        for (const auto& [text, meta] : Types)
            if (SameKey(text, aType)) return meta;
        const QString name = FromUtf8(aType);
        const TClassMeta* meta = Explorer ? Explorer->FindByQualifiedName(name) : nullptr;
        // Second choice after the explorer. A name that neither knows gives null, which ReadObject
        // reports as an object that cannot be made.
        if (!meta) meta = ProgramClasses().value(name, nullptr);
        // The text is copied because aType points into a parser's buffer. Unknown names are
        // entered as well, so they are looked up once.
        Types.emplace_back(std::string(aType), meta);
        return meta;
    }

    std::unique_ptr<TDBObject> Make(const TClassMeta& aClass) {
        // Declared before Create runs, so that it is in force while the object is allocated.
        const TObjectPlacement::Scope placed(Placement);
        return aClass.Create();
    }

    [[noreturn]] static void ThrowCannotInstantiate(dom::element aElement) {
        throw EDBJsonError(QStringLiteral("Cannot instantiate object. \"$type\" not specified or invalid in Json "
                                          "representation. \r\n") +
                           MinifiedText(aElement));
    }

    // An object value: "$ref" to an earlier one, or a new instance of "$type".
    TDBObject* ReadObject(dom::element aElement, const TClassMeta* aExpected) {
        // Goes over the members twice. The first pass picks out the "$" members wherever they
        // stand, because the class and the number must be known before any other member can be
        // read; the second fills the object.
        dom::object object = aElement.get_object().value_unsafe();
        dom::element ref, type, id;
        bool hasRef = false, hasType = false, hasId = false;
        // Each said once: a second "$type" would make one object of two classes.
        const auto once = [](bool& aSeen, std::string_view aKey) {
            if (aSeen) throw EDBJsonError(QStringLiteral("O objeto JSON repete o membro \"%1\".").arg(FromUtf8(aKey)));
            aSeen = true;
        };
        for (const auto field : object) {
            if (field.key.empty() || field.key.front() != '$') continue;
            if (field.key == "$ref") {
                once(hasRef, field.key);
                ref = field.value;
            } else if (field.key == "$type") {
                once(hasType, field.key);
                type = field.value;
            } else if (field.key == "$id") {
                once(hasId, field.key);
                id = field.value;
            }
        }
        // A reference settles the object, whatever "$type" stands beside it. It finds objects that
        // began earlier in the text; one that points forwards raises the error.
        if (hasRef) {
            TDBObject* found = Numbered.Find(ref);
            if (!found)
                throw EDBJsonError(QStringLiteral("Referenced object not found. Object with id \"%1\" does not exist.")
                                       .arg(QString::fromStdString(IdText(ref))));
            // The object was made for another place, so its class has still to suit this one.
            CheckClass(found, aExpected);
            return found;
        }
        if (!hasType || type.type() != dom::element_type::STRING) ThrowCannotInstantiate(aElement);
        const TClassMeta* meta = ClassOf(type.get_string().value_unsafe());
        // A known class without a Create function cannot be made and gets the same error as an
        // unknown one.
        if (!meta || !meta->Create) ThrowCannotInstantiate(aElement);
        if (aExpected && !meta->InheritsFrom(*aExpected))
            ThrowIncompatible(QStringLiteral("(Instance): %1 is not a %2").arg(meta->ClassName(), aExpected->ClassName()));
        // References return before this point, so only objects that are really opened count.
        if (++Depth > MaxDepth)
            throw EDBJsonError(QStringLiteral("O JSON tem mais de %1 níveis de objetos encaixados").arg(MaxDepth));
        // The arena holds the instance from the start, so a failure below leaks nothing.
        TDBObject* instance = Arena->Adopt(Make(*meta));
        // Entered before the members are read, so that a member inside can refer back to the
        // object that holds it. This mirrors WriteObject, which numbers an object before writing
        // its members.
        if (hasId) Numbered.Set(id, instance);
        const TFieldIndex& index = IndexOf(*meta);
        size_t next = 0;
        for (const auto field : object) {
            if (!field.key.empty() && field.key.front() == '$') continue;
            const TFieldMeta* f = nullptr;
            // next is the place expected in the class's order. With members A, B, C, D and a text
            // holding A, C, D, the C does not match B, is found by name and moves next on to D,
            // which then matches at once.
            if (next < index.Ordered.size() && SameKey(index.Ordered[next].first, field.key)) {
                f = index.Ordered[next].second;
                ++next;
            } else {
                const auto found = index.ByName.find(field.key);
                if (found == index.ByName.end()) continue;  // not a mapped member: skipped
                f = found->second;
                // Finds the field's own place in the order, so that the members behind it are met
                // by the quick comparison again.
                next = static_cast<size_t>(std::distance(index.Ordered.data(),
                                                         std::find_if(index.Ordered.data(),
                                                                      index.Ordered.data() + index.Ordered.size(),
                                                                      [f](const auto& p) { return p.second == f; }))) + 1;
            }
            ReadMember(instance, *f, field.value);
        }
        --Depth;
        return instance;
    }

    static void CheckClass(TDBObject* aObject, const TClassMeta* aExpected) {
        if (aExpected && !aObject->ClassMeta().InheritsFrom(*aExpected))
            ThrowIncompatible(QStringLiteral("(Instance): %1 is not a %2")
                                  .arg(aObject->ClassMeta().ClassName(), aExpected->ClassName()));
    }

    // An object or null where an instance is expected.
    TDBObject* ReadInstance(dom::element v, const TClassMeta* aExpected) {
        if (v.type() == dom::element_type::NULL_VALUE) return nullptr;
        if (v.type() != dom::element_type::OBJECT)
            ThrowIncompatible(QStringLiteral("(Instance): Not a JSON Object nor null"));
        return ReadObject(v, aExpected);
    }

    // Asks for an item's strings ahead of their reading.
    static void PrefetchStrings(dom::element aItem) {
        if (aItem.type() != dom::element_type::OBJECT) return;
        const dom::object object = aItem.get_object().value_unsafe();
        // simdjson keeps an object's names and strings one after another, a four-byte length
        // before each, so the first name shows where the item's texts begin. The loop then asks
        // for 2048 bytes in steps of 64, which makes 32 requests.
        const auto first = object.begin();
        if (first == object.end()) return;
        // As a number: the window may reach past the end of simdjson's
        // buffer, which a prefetch may touch but a pointer may not point to.
        const uintptr_t from = reinterpret_cast<uintptr_t>(first.key_c_str()) - sizeof(uint32_t);
        for (uintptr_t offset = 0; offset < kPrefetchBytes; offset += 64)
            __builtin_prefetch(reinterpret_cast<const void*>(from + offset));
    }
    static constexpr int kPrefetchBytes = 2048;

    // Fills aList from an array value that the caller has checked to be one. With aField the items
    // go through the field into the owner's list; without it, as for a whole answer, straight into
    // aList.
    void ReadItems(dom::element v, const TClassMeta* aItemClass, TDBListBase& aList, const TFieldMeta* aField,
                   TDBObject* aOwner) {
        aList.Clear();
        const dom::array array = v.get_array().value_unsafe();
        // A long list's strings are long out of the cache when the walk gets
        // to them, and the hardware's own prefetch stops at page ends: ask
        // for those of the item two ahead.
        auto ahead = array.begin();
        const auto end = array.end();
        // While item 0 is read, the strings of item 2 are asked for. With one or two items ahead
        // is already at the end and nothing is fetched.
        for (int i = 0; i < 2 && ahead != end; ++i) ++ahead;
        for (dom::element item : array) {
            if (ahead != end) {
                PrefetchStrings(*ahead);
                ++ahead;
            }
            // Tested here because ReadObject takes the object without a check. A null among the
            // items is refused as well.
            if (item.type() != dom::element_type::OBJECT)
                ThrowIncompatible(QStringLiteral("(Instance): Not a JSON Object nor null"));
            TDBObject* object = ReadObject(item, aItemClass);
            if (aField)
                aField->AppendListItem(aOwner, object);
            else
                aList.AddObject(object);
        }
    }

    // ------------------------------------------------ flat record lists --
    // A list of records whose members are all plain values (the view lists)
    // read straight off the text into the records, without building a
    // document first. Anything it does not take as it comes (a "$ref", a
    // member of another kind than the field's, a nested value, an escaped
    // name, text after the list) makes it give up, and the document reading
    // decides, so the result is the same either way, errors included.
    std::unordered_map<const TClassMeta*, bool> Flat;

    // True when the class can be made and none of its members is an enumeration, a blob, a link or
    // a list. The answer is remembered by class, since it is asked for each list and for each
    // change of class within one.
    bool IsFlat(const TClassMeta& aClass) {
        const auto found = Flat.find(&aClass);
        if (found != Flat.end()) return found->second;
        bool flat = aClass.Create != nullptr;
        aClass.ForEachField([&](const TFieldMeta& f) {
            switch (f.Kind) {
                case TFieldKind::Enum:
                case TFieldKind::Blob:
                case TFieldKind::Link:
                case TFieldKind::List: flat = false; break;
                default: break;
            }
        });
        Flat.emplace(&aClass, flat);
        return flat;
    }

    // Thrown and caught within the flat reading, so no caller sees it. It carries no reason: the
    // document reading meets the same spot and words the error, if it is one.
    struct TGiveUp {};

    template <typename V>
    static V Take(simdjson::simdjson_result<V>&& aResult) {
        // Turns a simdjson error into giving up, so that the reading code can use values directly.
        // It must run inside the try of ReadFlatList.
        V value{};
        if (std::move(aResult).get(value) != simdjson::SUCCESS) throw TGiveUp{};
        return value;
    }

    // What it accepts must come out as ReadMember would have it, and the rest must give up. The
    // text "12" for a number is an example: get_int64 fails on it here, and the document reading
    // then accepts it.
    void ReadFlatMember(TDBObject* o, const TFieldMeta& f, simdjson::ondemand::value v) {
        namespace od = simdjson::ondemand;
        const od::json_type type = Take(v.type());
        const bool isNull = type == od::json_type::null;
        auto int32 = [&] {
            const qint64 value = Take(v.get_int64());
            // A value out of range gives up, and ReadInt32 then raises the ERangeError that names
            // the member.
            if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max()) throw TGiveUp{};
            return qint32(value);
        };
        auto real = [&] {
            // As the document reading: an integer converted, a decimal as parsed.
            switch (Take(v.get_number_type())) {
                case od::number_type::signed_integer: return static_cast<double>(Take(v.get_int64()));
                case od::number_type::unsigned_integer: return static_cast<double>(Take(v.get_uint64()));
                default: return Take(v.get_double());
            }
        };
        auto text = [&] { return Texts.FromUtf8(Take(v.get_string())); };
        auto dateTime = [&] { return DBJsonFormat::TextToDateTime(Take(v.get_string())); };
        // Accepts the nulls that ReadMember accepts: a Text becomes a null QString and the
        // nullable kinds are cleared. A null for a plain number, boolean or date gives up, and the
        // document reading refuses it.
        if (isNull) {
            switch (f.Kind) {
                case TFieldKind::Text: f.Text(o) = QString(); return;
                case TFieldKind::NInt32: f.NInt32(o).Clear(); return;
                case TFieldKind::NInt64: f.NInt64(o).Clear(); return;
                case TFieldKind::NDouble: f.NDouble(o).Clear(); return;
                case TFieldKind::NBool: f.NBool(o).Clear(); return;
                case TFieldKind::NText: f.NText(o).Clear(); return;
                case TFieldKind::NDateTime: f.NDateTime(o).Clear(); return;
                default: throw TGiveUp{};
            }
        }
        switch (f.Kind) {
            case TFieldKind::Int32: f.Int32(o) = int32(); return;
            case TFieldKind::Int64: f.Int64(o) = Take(v.get_int64()); return;
            case TFieldKind::Double: f.Double(o) = real(); return;
            case TFieldKind::Bool: f.Bool(o) = Take(v.get_bool()); return;
            case TFieldKind::Text: f.Text(o) = text(); return;
            case TFieldKind::DateTime: f.DateTime(o) = dateTime(); return;
            case TFieldKind::NInt32: f.NInt32(o).SetValue(int32()); return;
            case TFieldKind::NInt64: f.NInt64(o).SetValue(Take(v.get_int64())); return;
            case TFieldKind::NDouble: f.NDouble(o).SetValue(real()); return;
            case TFieldKind::NBool: f.NBool(o).SetValue(Take(v.get_bool())); return;
            case TFieldKind::NText: f.NText(o) = TNullable<QString>(text()); return;
            case TFieldKind::NDateTime: f.NDateTime(o).SetValue(dateTime()); return;
            default: throw TGiveUp{};
        }
    }

    // False when it gave up (nothing of it is kept, the list untouched).
    bool ReadFlatList(const TJSONValue& aValue, const TClassMeta& aItemClass, TDBListBase& aList) {
        namespace od = simdjson::ondemand;
        const QByteArray& json = aValue.Text();
        // The on-demand parser works on the text in place and reads past its end, so it needs the
        // spare room. Without it the document reading takes over, which can copy the text.
        if (json.capacity() - json.size() < qsizetype(simdjson::SIMDJSON_PADDING)) return false;
        thread_local od::parser parser;
        // Owns the new objects as long as the reading may still give up, so that they are freed
        // with it on the way out.
        TObjectArena made;
        std::vector<TDBObject*> items;
        // The class of the item before and its index: a run of items of one class is checked and
        // looked up once.
        const TClassMeta* lastMeta = nullptr;
        const TFieldIndex* lastIndex = nullptr;
        try {
            od::document doc = Take(parser.iterate(json.constData(), size_t(json.size()), size_t(json.capacity())));
            od::array array = Take(doc.get_array());
            for (auto element : array) {
                od::object object = Take(Take(std::move(element)).get_object());
                const TClassMeta* meta = nullptr;
                TDBObject* instance = nullptr;
                const TFieldIndex* index = nullptr;
                size_t next = 0;
                for (auto member : object) {
                    od::field field = Take(std::move(member));
                    // The members come in the class's order: the next one's
                    // name is compared as it stands (an escaped name never matches).
                    if (instance && next < index->Ordered.size() && field.key().unsafe_is_equal(index->Ordered[next].first)) {
                        ReadFlatMember(instance, *index->Ordered[next++].second, field.value());
                        continue;
                    }
                    // Reached by the "$" members and by names that are escaped or out of order.
                    const std::string_view key = Take(field.unescaped_key());
                    if (!key.empty() && key.front() == '$') {
                        // A repeated "$type" finds meta already set, ends in the last branch and
                        // gives up; the document reading then reports the repetition.
                        if (key == "$type" && !meta) {
                            meta = ClassOf(Take(field.value().get_string()));
                            if (!meta) throw TGiveUp{};
                            if (meta != lastMeta) {
                                // Looks at the item's own class, as a class derived from
                                // aItemClass may add a link or another member that is not plain.
                                if (!meta->InheritsFrom(aItemClass) || !IsFlat(*meta)) throw TGiveUp{};
                                lastMeta = meta;
                                lastIndex = &IndexOf(*meta);
                            }
                            instance = made.Adopt(Make(*meta));
                            index = lastIndex;
                        } else if (key == "$id") {
                            // Only a "$ref" would need it, and one makes this give up.
                            const od::json_type id = Take(field.value().type());
                            if (id != od::json_type::string && id != od::json_type::number) throw TGiveUp{};
                        } else {
                            throw TGiveUp{};
                        }
                        continue;
                    }
                    // A member ahead of "$type" has no object to go into yet. ReadObject can take
                    // that order, because it goes over the members twice.
                    if (!instance) throw TGiveUp{};
                    const TFieldMeta* f = nullptr;
                    if (next < index->Ordered.size() && SameKey(index->Ordered[next].first, key)) {
                        f = index->Ordered[next++].second;
                    } else {
                        const auto found = index->ByName.find(key);
                        // A name the class does not have gives up here, while ReadObject skips it.
                        if (found == index->ByName.end()) throw TGiveUp{};
                        f = found->second;
                        next = size_t(std::find_if(index->Ordered.begin(), index->Ordered.end(), [f](const auto& p) { return p.second == f; }) -
                                      index->Ordered.begin()) + 1;
                    }
                    ReadFlatMember(instance, *f, field.value());
                }
                if (!instance) throw TGiveUp{};
                items.push_back(instance);
            }
            // Nothing after the list.
            if (doc.current_location().error() != simdjson::OUT_OF_BOUNDS) throw TGiveUp{};
        } catch (const TGiveUp&) {
            return false;
        } catch (const std::exception&) {
            return false;
        }
        // No check comes after this line, so the old contents may go. The list gets the objects
        // first, then Arena takes them over from made.
        aList.Clear();
        for (TDBObject* item : items) aList.AddObject(item);
        Arena->TakeFrom(made);
        return true;
    }

    // Strings go through the same text pool as in the flat reading; other kinds are turned into
    // text by ReadText.
    QString ReadPooledText(dom::element v) {
        if (v.type() == dom::element_type::STRING) return Texts.FromUtf8(v.get_string().value_unsafe());
        return ReadText(v);
    }

    // Reads one value into the field of o by the field's kind. Plain kinds hand a null on to their
    // reader, where ReadText accepts it and the number, boolean, date and enumeration readers
    // refuse it; nullable kinds test for it themselves.
    void ReadMember(TDBObject* o, const TFieldMeta& f, dom::element v) {
        const bool isNull = v.type() == dom::element_type::NULL_VALUE;
        switch (f.Kind) {
            case TFieldKind::Int32: f.Int32(o) = ReadInt32(v, f); return;
            case TFieldKind::Int64: f.Int64(o) = ReadInt64(v, f); return;
            case TFieldKind::Double: f.Double(o) = ReadDouble(v); return;
            case TFieldKind::Bool: f.Bool(o) = ReadBool(v); return;
            case TFieldKind::Text: f.Text(o) = ReadPooledText(v); return;
            case TFieldKind::DateTime: f.DateTime(o) = ReadDateTime(v); return;
            case TFieldKind::Enum: f.EnumOrdinal(o) = ReadEnum(v, f); return;
            case TFieldKind::NInt32:
                isNull ? f.NInt32(o).Clear() : f.NInt32(o).SetValue(ReadInt32(v, f));
                return;
            case TFieldKind::NInt64:
                isNull ? f.NInt64(o).Clear() : f.NInt64(o).SetValue(ReadInt64(v, f));
                return;
            case TFieldKind::NDouble:
                isNull ? f.NDouble(o).Clear() : f.NDouble(o).SetValue(ReadDouble(v));
                return;
            case TFieldKind::NBool:
                isNull ? f.NBool(o).Clear() : f.NBool(o).SetValue(ReadBool(v));
                return;
            case TFieldKind::NText:
                // Tested here because ReadText would turn the null into a text, and the member
                // would then hold a value.
                if (isNull)
                    f.NText(o).Clear();
                else
                    f.NText(o) = TNullable<QString>(ReadPooledText(v));
                return;
            case TFieldKind::NDateTime:
                isNull ? f.NDateTime(o).Clear() : f.NDateTime(o).SetValue(ReadDateTime(v));
                return;
            case TFieldKind::Blob: {
                TDBBlob& blob = f.Blob(o);
                if (isNull) {
                    // Null stands for empty data, as the encoder writes it. The text "" comes to
                    // the same, since it decodes to no bytes.
                    blob.SetData(QByteArray());
                } else if (v.type() == dom::element_type::STRING) {
                    std::optional<QByteArray> bytes = DBJsonFormat::DecodeBase64(v.get_string().value_unsafe());
                    if (!bytes)
                        throw EDBJsonError(QStringLiteral("O conteúdo de %1 não é base64 válido: grupos de quatro caracteres do alfabeto, "
                                                          "com \"=\" só no fim.")
                                               .arg(f.FieldName()));
                    blob.SetData(std::move(*bytes));
                } else if (v.type() == dom::element_type::OBJECT) {
                    blob.SetDescriptor(ReadDescriptor(v.get_object().value_unsafe(), true));
                } else {
                    ThrowIncompatible(QStringLiteral("(TBlob): Not JSON String nor Null"));
                }
                return;
            }
            case TFieldKind::Link: {
                if (isNull) {
                    f.Link(o).SetObject(nullptr);
                } else if (v.type() == dom::element_type::OBJECT) {
                    const dom::object object = v.get_object().value_unsafe();
                    // "$type" or "$ref" decides first, because an entity may well have a member
                    // called "key" or "class". An object with none of these names goes to
                    // ReadObject, which refuses it for want of a "$type".
                    if (!IsInstanceObject(object) && IsDescriptorObject(object, false))
                        f.Link(o).SetDescriptor(ReadDescriptor(object, false));
                    else
                        f.SetLinkObject(o, ReadObject(v, f.TargetMeta));
                } else if (v.type() == dom::element_type::ARRAY) {
                    ThrowIncompatible(QStringLiteral("(Instance): Not a JSON Object nor null"));
                } else {
                    ThrowIncompatible(QStringLiteral("(Proxy): Expected JSON Object, Array or Null"));
                }
                return;
            }
            case TFieldKind::List: {
                TDBListBase& list = f.List(o);
                if (v.type() == dom::element_type::ARRAY) {
                    // Passes the field and its owner along, so that the items are appended through
                    // the field.
                    ReadItems(v, f.TargetMeta, list, &f, o);
                } else if (v.type() == dom::element_type::OBJECT) {
                    // In the place of a list an object can only be a descriptor; ReadDescriptor
                    // refuses one that lacks the names.
                    list.SetDescriptor(ReadDescriptor(v.get_object().value_unsafe(), false));
                } else if (isNull) {
                    list.Clear();  // a list that read as nothing is written as null
                } else {
                    ThrowIncompatible(QStringLiteral("(List): Not a JSON array"));
                }
                return;
            }
        }
        throw EDBJsonError(QStringLiteral("Cannot serialize/deserialize member \"%1.%2\". Unsupported type: %3")
                               .arg(o->ClassMeta().ClassName(), f.FieldName(),
                                    QString::fromLatin1(f.TypeText ? f.TypeText : "")));
    }
};

TDBJsonDecoder::TDBJsonDecoder(std::shared_ptr<const TMappingExplorer> aExplorer) : FImpl(std::make_unique<TImpl>()) {
    // Without an explorer the default one is used, so ClassOf has the registered classes to look
    // in.
    FImpl->Explorer = aExplorer ? std::move(aExplorer) : TMappingExplorer::Default();
    // Points into this decoder, which must therefore stay at its address for as long as FImpl is
    // used.
    FImpl->Arena = &FObjects;
}

TDBJsonDecoder::~TDBJsonDecoder() {
    // Newest first: glibc takes a long run of blocks back far more cheaply in
    // the reverse order of their making (freeing 30,000 decoded objects
    // oldest first cost a sixth of a decode).
    auto objects = FObjects.Release();
    while (!objects.empty()) objects.pop_back();
}

// Passes the ownership of all objects decoded so far to the caller, who must then keep them as
// long as pointers from Decode are in use.
TObjectArena TDBJsonDecoder::TakeObjects() {
    TObjectArena taken;
    taken.TakeFrom(FObjects);
    return taken;
}

// An empty text and a JSON null both give nullptr. Otherwise the object returned has been adopted
// by the arena in ReadObject, along with those nested in it.
TDBObject* TDBJsonDecoder::Decode(const TJSONValue& aValue, const TClassMeta& aClass) {
    if (aValue.IsEmpty()) return nullptr;
    const dom::element root = FImpl->Parse(aValue);
    return FImpl->ReadInstance(root, &aClass);
}

// False means that there was no list, because the text was empty or null, and aList is then as it
// was. An empty array returns true and empties aList.
bool TDBJsonDecoder::DecodeList(const TJSONValue& aValue, const TClassMeta& aItemClass, TDBListBase& aList) {
    if (aValue.IsEmpty()) return false;
    // When the flat reading gives up, the same text is read again as a document, so a failed
    // attempt costs time and changes no result.
    if (FImpl->IsFlat(aItemClass) && FImpl->ReadFlatList(aValue, aItemClass, aList)) return true;
    const dom::element root = FImpl->Parse(aValue);
    if (root.type() == dom::element_type::NULL_VALUE) return false;
    if (root.type() != dom::element_type::ARRAY) ThrowIncompatible(QStringLiteral("(List): Not a JSON array"));
    FImpl->ReadItems(root, &aItemClass, aList, nullptr, nullptr);
    return true;
}

// ------------------------------------------------------------- serializer --

TDBJsonSerializer::TDBJsonSerializer(bool aServerSide, std::shared_ptr<const TMappingExplorer> aExplorer)
    : FServerSide(aServerSide),
      FSerializer(std::make_unique<TDBJsonEncoder>()),
      FDeserializer(std::make_unique<TDBJsonDecoder>(std::move(aExplorer))) {}

TDBJsonSerializer::~TDBJsonSerializer() = default;

TJSONValue TDBJsonSerializer::ToJson(const TDBObject* Obj) { return FSerializer->ToJson(Obj); }

TJSONValue TDBJsonSerializer::ToJson(const TDBListBase& Obj) { return FSerializer->ToJson(Obj); }

TJSONValue TDBJsonSerializer::ToJsonAndDestroy(std::unique_ptr<TDBObject> Obj) {
    return FSerializer->ToJson(Obj.get());  // Obj goes on every path out, failures included
}

// Away from the server side the class named TSysResponseTest is read by hand through
// ReadResponseTest, which needs no "$type"; the choice goes by the name alone. All else goes
// through the decoder.
TDBObject* TDBJsonSerializer::FromJson(const TJSONValue& Value, const TClassMeta& T) {
    if (Value.IsEmpty()) return nullptr;
    if (!FServerSide && qstrcmp(T.Name, "TSysResponseTest") == 0) {
        std::unique_ptr<TSysResponseTest> record = ReadResponseTest(Value);
        // This record was not made by the decoder, so it is handed over with Adopt. A null record
        // stays null.
        return record ? FDeserializer->Adopt(std::move(record)) : nullptr;
    }
    // Set on every such call, because the other FromJson may have left it at false.
    FDeserializer->SetOwnsObjects(true);
    return FDeserializer->Decode(Value, T);
}

// Goes to the decoder for every class; the reading by hand belongs to the form without pManaged.
TDBObject* TDBJsonSerializer::FromJson(const TJSONValue& Value, const TClassMeta& T, bool pManaged) {
    if (Value.IsEmpty()) return nullptr;
    FDeserializer->SetOwnsObjects(pManaged);
    return FDeserializer->Decode(Value, T);
}

namespace {

// Writes a parsed value out again, nested values by recursion and in the order of the text. Signed
// and unsigned integers keep separate branches, so a number above the signed range comes out
// unchanged.
void CopyElement(TJsonWriter& w, dom::element v) {
    switch (v.type()) {
        case dom::element_type::OBJECT: {
            w.BeginObject();
            const dom::object object = v.get_object().value_unsafe();
            for (const auto field : object) {
                w.KeyUtf8(field.key);
                CopyElement(w, field.value);
            }
            w.EndObject();
            return;
        }
        case dom::element_type::ARRAY: {
            w.BeginArray();
            const dom::array array = v.get_array().value_unsafe();
            for (dom::element item : array) CopyElement(w, item);
            w.EndArray();
            return;
        }
        case dom::element_type::STRING: w.StringUtf8(v.get_string().value_unsafe()); return;
        case dom::element_type::INT64: w.Int(v.get_int64().value_unsafe()); return;
        case dom::element_type::UINT64: w.UInt(v.get_uint64().value_unsafe()); return;
        case dom::element_type::DOUBLE: w.Double(v.get_double().value_unsafe()); return;
        case dom::element_type::BOOL: w.Bool(v.get_bool().value_unsafe()); return;
        case dom::element_type::NULL_VALUE: w.Null(); return;
    }
}

// Uses the caller's parser and not the one the thread shares, so a document open there stays
// valid. The element points into aParser, which must outlive it. The true lets simdjson copy the
// text when it has no room behind it.
dom::element ParseAlone(dom::parser& aParser, const TJSONValue& aValue) {
    dom::element root;
    const QByteArray& text = aValue.Text();
    const auto error = aParser.parse(text.constData(), static_cast<size_t>(text.size()), true).get(root);
    if (error) throw EDBJsonError(QStringLiteral("JSON inválido: %1").arg(QString::fromLatin1(simdjson::error_message(error))));
    return root;
}

// The text of a member as the hand-read takes it: strings as they are,
// numbers and booleans as their JSON text.
QString MemberText(dom::object aObject, const char* aKey) {
    dom::element value;
    // A missing member is an error, while one that is null gives the four letters "null": a
    // message text then holds that word, and MemberInt32 refuses it as no number.
    if (aObject[aKey].get(value) != simdjson::SUCCESS)
        throw EDBJsonError(QStringLiteral("A resposta do servidor não tem o membro \"%1\"").arg(QLatin1StringView(aKey)));
    switch (value.type()) {
        case dom::element_type::OBJECT:
        case dom::element_type::ARRAY: return MinifiedText(value);
        case dom::element_type::NULL_VALUE: return QStringLiteral("null");  // the text of a JSON null
        default: return ReadText(value);
    }
}

// Goes through the member's text, so 12, "12" and 12.0 all give 12, the last because DoubleText
// writes it without a fraction. 12.5 raises EConvertError, and 2147483648 raises ERangeError.
qint32 MemberInt32(dom::object aObject, const char* aKey) {
    const QString text = MemberText(aObject, aKey);
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw ERangeError(QStringLiteral("O valor %1 de %2 não cabe num inteiro de 32 bits")
                              .arg(value)
                              .arg(QLatin1StringView(aKey)));
    return static_cast<qint32>(value);
}

}  // namespace

// Reads the test response by member name, without "$type" or metadata. The six members asked for
// must all be present, and others are ignored. An empty text or a JSON null gives no record.
std::unique_ptr<TSysResponseTest> TDBJsonSerializer::ReadResponseTest(const TJSONValue& Value) {
    if (Value.IsEmpty()) return nullptr;
    // Declared here because root and object point into it; it has to live until the last member is
    // read.
    dom::parser parser;
    const dom::element root = ParseAlone(parser, Value);
    if (root.type() == dom::element_type::NULL_VALUE) return nullptr;
    if (root.type() != dom::element_type::OBJECT)
        ThrowIncompatible(QStringLiteral("(Instance): Not a JSON Object nor null"));
    const dom::object object = root.get_object().value_unsafe();
    auto record = std::make_unique<TSysResponseTest>();
    record->SetSuccess(false);
    // Compared as text without regard to case, so true, "True" and "TRUE" all count. Anything
    // else, such as 1 or null, raises EConvertError.
    const QString success = MemberText(object, "FSuccess");
    if (success.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0)
        record->SetSuccess(true);
    else if (success.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0)
        record->SetSuccess(false);
    else
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(success));
    record->SetId(MemberInt32(object, "FId"));
    record->SetErrorCode(MemberInt32(object, "FErrorCode"));
    record->SetMessageX(MemberText(object, "FMessageX"));
    record->SetClassNameX(MemberText(object, "FClassNameX"));
    record->SetUnitNameX(MemberText(object, "FUnitNameX"));
    return record;
}

// Takes the member FRefCount out of the outermost object; one deeper inside is copied like any
// other. A text that is empty, is not an object or has no such member stays byte for byte as it
// was.
void TDBJsonSerializer::RemoveRefCount(TJSONValue& Value) {
    if (Value.IsEmpty()) return;
    dom::parser parser;
    const dom::element root = ParseAlone(parser, Value);
    if (root.type() != dom::element_type::OBJECT) return;
    const dom::object object = root.get_object().value_unsafe();
    bool found = false;
    // Looked for before anything is written, so that a text without the member is not built anew.
    for (const auto field : object) found = found || field.key == "FRefCount";
    if (!found) return;
    QByteArray out;
    out.reserve(Value.Text().size());
    TJsonWriter w(out);
    w.BeginObject();
    for (const auto field : object) {
        // Tested for each member, so a repeated FRefCount goes as well.
        if (field.key == "FRefCount") continue;
        w.KeyUtf8(field.key);
        CopyElement(w, field.value);
    }
    w.EndObject();
    // Replaced at the very end, so an error on the way leaves the old text in place. The new text
    // has the same values in the same order, with the spacing of the writer.
    Value = TJSONValue(std::move(out));
}
