#pragma once

#include "platform/object/Point.h"
#include "platform/object/Ref.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class List;
struct Field;

/// How a `T` goes into and comes out of a `Value`: `static Value write(const T&)` and
/// `static bool read(const Value&, T&)`, which answers false for a value that does not suit.
template <class T>
struct ValueTraits;

namespace detail {

/// The type that a value of `T` is converted as: a string literal goes as a `const char*`.
template <class T>
struct StoredAs {
    using Type = T;
};
template <std::size_t N>
struct StoredAs<char[N]> {
    using Type = const char*;
};

template <class T>
concept Storable = requires
{
    sizeof(ValueTraits<typename StoredAs<T>::Type>);
};

struct ListData;
struct RecordData;

} // namespace detail

/// A dynamic value, for bags, settings, history entries and documents. Lists, records and objects are shared.
class Value {
public:
    enum class Kind : std::uint8_t { Unset, Null, Boolean, Number, Class, Text, List, Record, Point, Object };

    Value() = default;
    template <detail::Storable T>
    Value(const T& value) : Value(ValueTraits<typename detail::StoredAs<T>::Type>::write(value))
    {}
    /// A record, so that bags nest: `{{"labelInit", {{"text", "OK"}}}}`.
    Value(std::initializer_list<Field> fields);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) & noexcept;
    ~Value();

    static Value null();
    static Value ofBoolean(bool value);
    static Value ofNumber(double value);
    static Value ofText(std::string_view text);
    static Value ofPoint(Point point);
    static Value ofList(const List& list);
    static Value ofRecord(const Record& record);
    static Value ofObject(Object* object);
    static Value ofClass(const Class* type);

    Kind kind() const { return kind_; }
    bool isUnset() const { return kind_ == Kind::Unset; }
    bool isNull() const { return kind_ == Kind::Null; }
    /// Unset or null.
    bool isAbsent() const { return isUnset() || isNull(); }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isRecord() const { return kind_ == Kind::Record; }
    bool isPoint() const { return kind_ == Kind::Point; }
    bool isObject() const { return kind_ == Kind::Object; }
    bool isClass() const { return kind_ == Kind::Class; }
    bool isPrimitive() const { return isAbsent() || isBoolean() || isNumber() || isText(); }

    /// False for absent, false, 0, NaN and the empty text.
    bool toBoolean() const;
    /// Unset gives NaN, null 0, a boolean 0 or 1, anything else what its text spells.
    double toNumber() const;
    int toInt() const { return velmora::toInt(toNumber()); }
    std::uint32_t toUint() const { return velmora::toUint(toNumber()); }
    /// The text form of any value; a list's is its elements' joined by ",".
    std::string toText() const;

    /// The content when the value is of that kind, otherwise an empty one.
    const std::string& text() const;
    List list() const;
    Record record() const;
    Point point() const;
    const Class* classValue() const { return isClass() ? content_.type : nullptr; }
    template <class T = Object>
    Ref<T> object() const
    {
        return as<T>(isObject() ? content_.shared : nullptr);
    }

    /// The value as a property of type `T` would take it, or `fallback` when it would be refused.
    template <class T>
    T to(T fallback = T()) const
    {
        T result = fallback;
        return ValueTraits<T>::read(*this, result) ? result : fallback;
    }

    /// A record's entry, an object's property or a point's "x" or "y"; unset when there is none.
    Value operator[](std::string_view key) const;

    /// Same kind and content; lists, records, points and objects by identity; NaN equals nothing.
    bool strictlyEquals(const Value& other) const;
    /// Equality after converting between numbers, texts and booleans; null and unset equal each other.
    bool looselyEquals(const Value& other) const;
    bool operator==(const Value& other) const { return strictlyEquals(other); }
    /// The same for values that are strictly equal.
    std::size_t hash() const;

private:
    Value(Kind kind, Object* shared);
    bool isShared() const { return kind_ >= Kind::Text; }

    union Content {
        double number = 0;
        const Class* type;
        Object* shared;
    };

    Kind kind_ = Kind::Unset;
    Content content_;
};

/// One entry of a record.
struct Field {
    Field(std::string_view name, Value content) : key(name), value(std::move(content)) {}

    std::string key;
    Value value;
};

/// A list of values. Copies of a `List` are the same list; `copy` makes another.
class List {
public:
    List() = default;
    List(std::initializer_list<Value> values);
    explicit List(std::vector<Value> values);
    List(const List& other);
    List(List&&) noexcept = default;
    List& operator=(const List& other);
    List& operator=(List&&) noexcept = default;

    std::size_t size() const { return values().size(); }
    bool empty() const { return values().empty(); }
    /// Unset past the end.
    const Value& operator[](std::size_t index) const;
    const Value* begin() const { return values().data(); }
    const Value* end() const { return begin() + size(); }
    std::span<const Value> values() const;

    void push(Value value);
    /// Grows the list with unset values when the index lies past its end.
    void set(std::size_t index, Value value);
    /// For any other change.
    std::vector<Value>& items();

    /// A new list of the same values.
    List copy() const;
    bool sameAs(const List& other) const;

private:
    friend class Value;
    const Ref<detail::ListData>& shared() const;

    // Made on first need, so that an empty list costs nothing.
    mutable Ref<detail::ListData> data_;
};

/// Values by name, in the order they were added. Copies of a `Record` are the same record; `copy` makes another.
class Record {
public:
    Record() = default;
    Record(std::initializer_list<Field> fields);
    Record(const Record& other);
    Record(Record&&) noexcept = default;
    Record& operator=(const Record& other);
    Record& operator=(Record&&) noexcept = default;

    std::size_t size() const { return fields().size(); }
    bool empty() const { return fields().empty(); }
    bool has(std::string_view key) const { return find(key) != nullptr; }
    /// Null when the key is missing.
    const Value* find(std::string_view key) const;
    /// Unset when the key is missing.
    const Value& operator[](std::string_view key) const;
    /// `for (const auto& [key, value] : record)`; the loop must not add or remove keys.
    const Field* begin() const { return fields().data(); }
    const Field* end() const { return begin() + size(); }
    std::span<const Field> fields() const;

    void set(std::string_view key, Value value);
    /// `set` for every entry of the other record.
    void setAll(const Record& other);
    bool erase(std::string_view key);
    void reserve(std::size_t count);

    /// A new record of the same values.
    Record copy() const;
    /// A copy with the entries of `overrides` set over it.
    Record with(const Record& overrides) const;
    bool sameAs(const Record& other) const;

private:
    friend class Value;
    const Ref<detail::RecordData>& shared() const;

    // Made on first need, so that an empty bag costs nothing.
    mutable Ref<detail::RecordData> data_;
};

/// A record whose keys name properties of the object it is applied to.
using Bag = Record;

/// Names the enumerators of an `enum class`, in order; goes after it, outside any class.
#define TEXT_ENUM(Enum, ...)                                                                                           \
    [[maybe_unused]] constexpr auto enumTexts(Enum)                                                                    \
    {                                                                                                                  \
        return std::to_array<std::string_view>({__VA_ARGS__});                                                         \
    }

template <class E>
concept TextEnum = std::is_enum_v<E> && requires(E value)
{
    enumTexts(value);
};

template <TextEnum E>
std::string toText(E value)
{
    return std::string(enumTexts(value).at(static_cast<std::size_t>(value)));
}

template <TextEnum E>
std::optional<E> fromText(std::string_view text)
{
    constexpr auto texts = enumTexts(E{});
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == text)
            return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace velmora

/// Lets values key the standard unordered containers.
template <>
struct std::hash<velmora::Value> {
    std::size_t operator()(const velmora::Value& value) const { return value.hash(); }
};

#include "platform/object/ValueTraits.h"
