#pragma once
// The JSON codec of entities, view records and the response record.
//
// Encoding writes "$type" (unit-qualified class name) and "$id" first, numbers
// objects per call by identity and writes a repeated object as {"$ref": n};
// descriptors that were never read are written back as they arrived.
// Decoding reads with simdjson straight into the generated classes through
// their metadata; only classes the program knows can be made.
//
// Ownership: every object the decoder makes lives in the serializer's arena.
// By default (managed) the arena goes with the serializer; a caller that asked
// for unmanaged objects takes them with TakeObjects() so they outlive it.
// Anything left in the arena is freed with the serializer, whatever the flag.
// List containers made for top-level JSON arrays belong to the caller
// (unique_ptr).

#include "DB.Mapping.h"
#include "DB.Meta.h"
#include "Sys.Exceptions.h"
#include "Sys.JsonWriter.h"
#include "Sys.Response.Test.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <string_view>
#include <type_traits>

// Every decoding and encoding failure of the codec.
VANTOR_DECLARE_ERROR(EDBJsonError, ESysError)

// The object encoder. Not thread-safe; one per serializer.
class TDBJsonEncoder {
public:
    TJSONValue ToJson(const TDBObject* aObject);
    TJSONValue ToJson(const TDBListBase& aList);

private:
    friend class TDBJsonRowWriter;
    class TWriteCall;
};

// A list written a row at a time, each row exactly as the encoder writes an
// object of the row class in a list (its "$type", the next "$id", every
// member in the class's order and form), from values handed straight in:
// a long answer read from the store needs no object per row. A row's members
// are given in the class's order; one left out is written as a new object of
// the class holds it. Linked objects are numbered, and repeated by
// reference, as in any answer; the rows themselves are never referenced.
//
//   TDBJsonRowWriter w(TNotifyDashboardView::StaticMeta, rows);
//   const int id = w.Member("FId"), name = w.Member("FMemberName");
//   while (q.Next()) { w.BeginRow(); w.Int(id, q.Int(0)); w.Utf8(name, q.Utf8(1)); w.EndRow(); }
//   return w.Finish();
class TDBJsonRowWriter {
public:
    // aRows: the rows expected, to size the text once (0: unknown).
    explicit TDBJsonRowWriter(const TClassMeta& aRowClass, qsizetype aRows = 0);
    ~TDBJsonRowWriter();
    TDBJsonRowWriter(const TDBJsonRowWriter&) = delete;
    TDBJsonRowWriter& operator=(const TDBJsonRowWriter&) = delete;

    // A member's place by its field name ("FId"); an unknown name throws.
    int Member(std::string_view aField) const;

    void BeginRow();
    // A member's value; its kind must take it (a number for a number, text
    // for a text...), else EDBJsonError.
    void Int(int aMember, qint64 aValue);
    void Double(int aMember, double aValue);
    void Bool(int aMember, bool aValue);
    void Text(int aMember, QStringView aText);
    // Text as the store keeps it, read as QString::fromUtf8 reads it.
    void Utf8(int aMember, std::string_view aText);
    void DateTime(int aMember, TDateTime aValue);
    // The null of a nullable member or of a link.
    void Null(int aMember);
    // A linked object (null: none), numbered at its first row.
    void Object(int aMember, const TDBObject* aObject);
    void EndRow();

    qsizetype Rows() const;
    // The list's text; the writer is spent.
    QByteArray Finish();

private:
    struct TImpl;
    std::unique_ptr<TImpl> F;
};

// The object decoder. Keeps every object it made in its arena.
class TDBJsonDecoder {
public:
    explicit TDBJsonDecoder(std::shared_ptr<const TMappingExplorer> aExplorer = nullptr);
    ~TDBJsonDecoder();
    TDBJsonDecoder(const TDBJsonDecoder&) = delete;
    TDBJsonDecoder& operator=(const TDBJsonDecoder&) = delete;

    // Whether the decoded objects belong to the serializer (true) or to the
    // caller, who then takes them with TakeObjects(). The last setting
    // decides for every object decoded so far.
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool aValue) { FOwnsObjects = aValue; }

    const TObjectArena& Objects() const { return FObjects; }
    TObjectArena TakeObjects();
    // Puts a caller-made object in the arena.
    TDBObject* Adopt(std::unique_ptr<TDBObject> aObject) { return FObjects.Adopt(std::move(aObject)); }

    // A JSON object (or null: nothing) as the class, or one of its descendants.
    TDBObject* Decode(const TJSONValue& aValue, const TClassMeta& aClass);
    // A JSON array of objects of the class into a list (cleared first); false
    // for a missing value or null, which leaves the list untouched.
    bool DecodeList(const TJSONValue& aValue, const TClassMeta& aItemClass, TDBListBase& aList);

    // The deepest nesting of objects a value may have.
    static constexpr int MaxDepth = 200;

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
    TObjectArena FObjects;
    bool FOwnsObjects = true;
};

class TDBJsonSerializer {
public:
    // aServerSide false (the data clients) reads the response record by hand;
    // true decodes every class alike. The explorer defaults to the process-wide one.
    explicit TDBJsonSerializer(bool aServerSide = false, std::shared_ptr<const TMappingExplorer> aExplorer = nullptr);
    ~TDBJsonSerializer();
    TDBJsonSerializer(const TDBJsonSerializer&) = delete;
    TDBJsonSerializer& operator=(const TDBJsonSerializer&) = delete;

    bool ServerSide() const { return FServerSide; }
    TDBJsonEncoder& Serializer() { return *FSerializer; }
    TDBJsonDecoder& Deserializer() { return *FDeserializer; }

    // The JSON of the object (null for nothing) or of the list.
    TJSONValue ToJson(const TDBObject* Obj);
    TJSONValue ToJson(const TDBListBase& Obj);
    // The same; the object is freed also when encoding fails.
    TJSONValue ToJsonAndDestroy(std::unique_ptr<TDBObject> Obj);

    // Decodes as the class (the response record by hand on the client side);
    // nothing for a missing value or null. The result lives in the arena.
    TDBObject* FromJson(const TJSONValue& Value, const TClassMeta& T);
    // Plain decoding with the ownership flag set to pManaged.
    TDBObject* FromJson(const TJSONValue& Value, const TClassMeta& T, bool pManaged);

    template <typename T>
    T* FromJson(const TJSONValue& Value) {
        return static_cast<T*>(FromJson(Value, T::StaticMeta));
    }
    template <typename T>
    T* FromJson(const TJSONValue& Value, bool pManaged) {
        return static_cast<T*>(FromJson(Value, T::StaticMeta, pManaged));
    }
    // A JSON array as a new list of T; nothing for a missing value or null.
    template <typename T>
    std::unique_ptr<TDBList<T>> FromJsonList(const TJSONValue& Value) {
        FDeserializer->SetOwnsObjects(true);
        return DecodeListOf<T>(Value);
    }
    template <typename T>
    std::unique_ptr<TDBList<T>> FromJsonList(const TJSONValue& Value, bool pManaged) {
        FDeserializer->SetOwnsObjects(pManaged);
        return DecodeListOf<T>(Value);
    }

    // The decoded objects, for a caller that asked for them unmanaged.
    TObjectArena TakeObjects() { return FDeserializer->TakeObjects(); }

    // Removes the member "FRefCount" from a JSON object.
    static void RemoveRefCount(TJSONValue& Value);

    // The response record read by hand: the six keys "FSuccess", "FId",
    // "FErrorCode", "FMessageX", "FClassNameX", "FUnitNameX" are required;
    // "FDone" and "FKind" are not read. Null or missing value: nothing.
    static std::unique_ptr<TSysResponseTest> ReadResponseTest(const TJSONValue& Value);

private:
    template <typename T>
    std::unique_ptr<TDBList<T>> DecodeListOf(const TJSONValue& Value) {
        auto list = std::make_unique<TDBList<T>>();
        if (!FDeserializer->DecodeList(Value, T::StaticMeta, *list)) return nullptr;
        return list;
    }

    bool FServerSide;
    std::unique_ptr<TDBJsonEncoder> FSerializer;
    std::unique_ptr<TDBJsonDecoder> FDeserializer;
};
