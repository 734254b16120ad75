#pragma once
// Nullable value of the entity model: a value or nothing. Reading the value of
// an empty nullable is an error; ValueOrDefault gives the type's zero instead.

#include <optional>
#include <stdexcept>
#include <utility>

class ENullableError : public std::logic_error {
public:
    ENullableError() : std::logic_error("Nullable value is null") {}
};

template <typename T>
class TNullable {
public:
    TNullable() = default;
    TNullable(const T& aValue) : FValue(aValue) {}
    TNullable(T&& aValue) : FValue(std::move(aValue)) {}
    TNullable(std::nullopt_t) {}

    bool HasValue() const noexcept { return FValue.has_value(); }
    bool IsNull() const noexcept { return !FValue.has_value(); }

    const T& Value() const {
        if (!FValue) throw ENullableError();
        return *FValue;
    }
    T ValueOrDefault() const { return FValue ? *FValue : T{}; }
    T ValueOr(const T& aDefault) const { return FValue ? *FValue : aDefault; }

    void SetValue(const T& aValue) { FValue = aValue; }
    void Clear() noexcept { FValue.reset(); }

    TNullable& operator=(const T& aValue) {
        FValue = aValue;
        return *this;
    }
    TNullable& operator=(std::nullopt_t) {
        FValue.reset();
        return *this;
    }

    bool operator==(const TNullable& aOther) const = default;
    bool operator==(const T& aOther) const { return FValue && *FValue == aOther; }

private:
    std::optional<T> FValue;
};
