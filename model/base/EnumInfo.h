#pragma once
// Name tables of the value sets. Every value set is a plain enumeration whose
// ordinal (position from 0) is what is stored and sent; the identifier text is
// what the JSON form of enumeration-typed members carries. TEnumInfo<E> is
// specialised next to each enumeration with its identifiers in ordinal order.

#include <QString>
#include <QStringView>
#include <iterator>
#include <optional>

template <typename E>
struct TEnumInfo;

// A value set seen at run time (metadata, codec): its name and identifiers.
struct TEnumTable {
    const char* TypeName;
    const char* const* Names;
    int Count;

    // Identifier at an ordinal; empty for an ordinal outside the set.
    QString NameOf(qint64 aOrdinal) const {
        return aOrdinal >= 0 && aOrdinal < Count ? QString::fromLatin1(Names[aOrdinal]) : QString();
    }
    // Ordinal of an identifier (exact spelling), or -1.
    int OrdinalOf(QStringView aName) const {
        for (int i = 0; i < Count; ++i)
            if (aName == QLatin1StringView(Names[i])) return i;
        return -1;
    }
};

template <typename E>
constexpr int EnumCount() {
    return static_cast<int>(std::size(TEnumInfo<E>::Names));
}

template <typename E>
constexpr int Ord(E aValue) {
    return static_cast<int>(aValue);
}

template <typename E>
inline constexpr TEnumTable kEnumTable{TEnumInfo<E>::TypeName, TEnumInfo<E>::Names, EnumCount<E>()};

// Identifier text of a value; empty when the value lies outside the set (a
// value the system never writes, but a server could send).
template <typename E>
QString EnumName(E aValue) {
    return kEnumTable<E>.NameOf(Ord(aValue));
}

template <typename E>
std::optional<E> EnumFromOrdinal(qint64 aOrdinal) {
    if (aOrdinal < 0 || aOrdinal >= EnumCount<E>()) return std::nullopt;
    return static_cast<E>(aOrdinal);
}

template <typename E>
std::optional<E> EnumFromName(QStringView aName) {
    const int ord = kEnumTable<E>.OrdinalOf(aName);
    if (ord < 0) return std::nullopt;
    return static_cast<E>(ord);
}

// Declares the name table of an enumeration and checks it against the last
// identifier, so that an identifier added without its name fails to compile.
#define VANTOR_ENUM_INFO(Type, Last, ...)                                                     \
    template <>                                                                               \
    struct TEnumInfo<Type> {                                                                  \
        static constexpr const char* TypeName = #Type;                                        \
        static constexpr const char* Names[] = {__VA_ARGS__};                                 \
    };                                                                                        \
    static_assert(std::size(TEnumInfo<Type>::Names) == static_cast<std::size_t>(Type::Last) + 1, \
                  #Type ": name table out of step with the identifiers");
