#pragma once
// Runtime support of the view records: owning lists and nested records for
// records a client builds itself, and the row rules of the row constructors.
//
// Ownership: a decoded view record lives in its serializer's arena, and so do
// the items of its lists and its nested records; the decoder fills them
// through the metadata (AppendListItem, SetLinkObject), which never owns. A
// client that builds a record hands items over with Own(): only those are
// freed with the record. The same object is therefore never freed twice.

#include "DB.Meta.h"

#include <QList>
#include <QVariant>
#include <algorithm>
#include <memory>
#include <vector>

// One query row: the variant values of its result columns, in order.
using TViewRow = QList<QVariant>;

// An owning list of a view record.
template <typename T>
class TViewList : public TDBList<T> {
public:
    // Appends the item and keeps it until the list is destroyed.
    T* Own(std::unique_ptr<T> aItem) {
        T* raw = aItem.get();
        this->Add(raw);
        FOwned.push_back(std::move(aItem));
        return raw;
    }
    void Clear() {
        TDBListBase::Clear();
        FOwned.clear();
    }

private:
    std::vector<std::unique_ptr<T>> FOwned;
};

// The objects an owning record's destructor has freed so far: an object
// that two of its links hold is freed once.
using TViewFreed = std::vector<const void*>;

// A nested record (or a link whose object the record owns when the client
// hands it over with Own()).
template <typename T>
class TViewLink : public TDBLink<T> {
public:
    T* Own(std::unique_ptr<T> aObject) {
        FOwned = std::move(aObject);
        this->Set(FOwned.get());
        return FOwned.get();
    }

    // The owning record's destructor: frees the object the link holds (the
    // client made it with new and handed it to an owning record) unless it
    // was already freed through another link; empties the link.
    void FreeHeld(TViewFreed& aFreed) {
        // Compared as base pointers: an object freed through another link
        // must not be touched again, not even to check its type.
        TDBObject* held = this->Peek();
        this->SetObject(nullptr);
        std::unique_ptr<T> owned = std::move(FOwned);
        const void* own = owned.get();
        auto freed = [&](const void* p) { return std::find(aFreed.begin(), aFreed.end(), p) != aFreed.end(); };
        if (own && freed(own)) (void)owned.release();
        if (!held || freed(held)) return;
        aFreed.push_back(held);
        if (static_cast<const void*>(held) != own) std::unique_ptr<TDBObject> doomed(held);
    }

private:
    std::unique_ptr<T> FOwned;
};

// How a row constructor reads one value into one field.
enum TViewRowRule : quint8 {
    vrDefault = 0,       // the field type's row rule (null gives 0, empty, false or null)
    vrNoNull = 1 << 0,   // a null value is a conversion error
    vrFull64 = 1 << 1,   // 64-bit field read as a full 64-bit integer (null is an error)
    vrRound2 = 1 << 2,   // real: rounded half-even to two decimals
    vrRound1 = 1 << 3,   // real: rounded half-even to one decimal
    vrStartOfDay = 1 << 4,  // date-time: midnight of its day
    vrEndOfDay = 1 << 5,    // date-time: the last millisecond of its day
    vrNegate = 1 << 6,      // real: sign changed
    vrMultiplier = 1 << 7,  // read by the 32-bit rule first, not stored; vrTimes values are multiplied by it
};
enum TViewRowRule2 : quint16 {
    vrTimes = 1 << 8,     // real: multiplied by the row's multiplier
    vrPlain = 1 << 9,     // nullable field read by the plain rule: a null gives a present 0, empty or false
    vrAsInt32 = 1 << 10,  // real read by the 32-bit integer rule
};

struct TViewRowColumn {
    const char* Field;  // the field the value fills ("FCredit")
    quint16 Rules;      // TViewRowRule flags
};

// A constant a row constructor stores besides the row values ("FId" = 1).
struct TViewRowConstant {
    const char* Field;
    double Value;  // stored in the field's type (integers, reals, Booleans)
};

struct TViewRowSpec {
    const TViewRowColumn* Columns;
    int ColumnCount;
    const TViewRowConstant* Constants;
    int ConstantCount;
};

namespace ViewRow {
// Fills aObject from aRow by aSpec. EArgumentError when the row does not have
// exactly one value per column; EConvertError when a value does not convert
// (a date-time never fails: it gives zero).
void Apply(TDBObject& aObject, const TViewRowSpec& aSpec, const TViewRow& aRow);

// One value into one field by the row rules (typed constructors whose
// parameters are row values).
void Store(TDBObject& aObject, const char* aField, const QVariant& aValue, quint16 aRules);

// The single row rules, for typed constructors that pass values through them.
qint64 Int64Of(const QVariant& aValue, bool aFull64);
double Rounded(double aValue, int aDecimals);
TDateTime StartOfDay(const TDateTime& aValue);
TDateTime EndOfDay(const TDateTime& aValue);
}  // namespace ViewRow
