/*
 * Converts C++ types to and from `Value`, with one specialisation for each type or family of
 * types. The converting constructor of `Value` uses `write`, while `Value::to` and the containers
 * below use `read`. A refused `read` may already have changed `result`, which is why `Value::to`
 * returns its fallback and not the partial result. Some types have only `write`, so they can go
 * into a value but not come out. Optionals, vectors and arrays rest on the traits of their
 * elements, so nested ones convert level by level.
 */
#pragma once

#include "platform/object/Value.h"

namespace velmora {

template <>
struct ValueTraits<std::nullptr_t> {
    static Value write(std::nullptr_t) { return Value::null(); }
};

template <>
struct ValueTraits<bool> {
    static Value write(bool value) { return Value::ofBoolean(value); }
    static bool read(const Value& value, bool& result)
    {
        // Takes the truth of any value and never refuses, so the text "false" reads as true.
        result = value.toBoolean();
        return true;
    }
};

template <class T>
requires std::is_arithmetic_v<T>
struct ValueTraits<T> {
    static Value write(T value) { return Value::ofNumber(static_cast<double>(value)); }
    static bool read(const Value& value, T& result)
    {
        // Integers pass through a 32-bit conversion before the cast, so a narrower type keeps the
        // low bits: 300 read as an 8-bit unsigned number is 44.
        if constexpr (std::is_floating_point_v<T>)
            result = static_cast<T>(value.toNumber());
        else if constexpr (std::is_signed_v<T>)
            result = static_cast<T>(value.toInt());
        else
            result = static_cast<T>(value.toUint());
        return true;
    }
};

template <>
struct ValueTraits<const char*> {
    static Value write(const char* text) { return Value::ofText(text); }
};

template <>
struct ValueTraits<std::string_view> {
    static Value write(std::string_view text) { return Value::ofText(text); }
};

/// An absent value reads as the empty text.
template <>
struct ValueTraits<std::string> {
    static Value write(const std::string& text) { return Value::ofText(text); }
    static bool read(const Value& value, std::string& result);
};

/// An enumerator whose text is empty stands for null.
template <TextEnum E>
struct ValueTraits<E> {
    static Value write(E value)
    {
        const std::string text = toText(value);
        return text.empty() ? Value::null() : Value::ofText(text);
    }
    static bool read(const Value& value, E& result)
    {
        // The kind is checked first because `text()` is empty for a number too, which would then
        // match the enumerator that stands for null. Without such an enumerator an absent value is
        // refused.
        const std::optional<E> found = value.isText() || value.isAbsent() ? fromText<E>(value.text()) : std::nullopt;
        result = found.value_or(result);
        return found.has_value();
    }
};

/// A record with "x" and "y" reads as a point too.
template <>
struct ValueTraits<Point> {
    static Value write(Point point) { return Value::ofPoint(point); }
    static bool read(const Value& value, Point& result);
};

template <>
struct ValueTraits<List> {
    static Value write(const List& list) { return Value::ofList(list); }
    static bool read(const Value& value, List& result);
};

template <>
struct ValueTraits<Record> {
    static Value write(const Record& record) { return Value::ofRecord(record); }
    static bool read(const Value& value, Record& result);
};

template <>
struct ValueTraits<const Class*> {
    static Value write(const Class* type) { return Value::ofClass(type); }
    static bool read(const Value& value, const Class*& result);
};

template <class T>
requires std::is_base_of_v<Object, T>
struct ValueTraits<T*> {
    static Value write(T* object) { return Value::ofObject(detail::toObject(object)); }
};

template <detail::Handle H>
struct ValueTraits<H> {
    static Value write(const H& handle) { return Value::ofObject(handle.object()); }
    static bool read(const Value& value, H& result)
    {
        result = value.object<typename H::Referent>();
        // An empty handle is a success only for an absent value; a number or text also gives one,
        // but is refused.
        return result || value.isAbsent();
    }
};

namespace detail {

template <class T>
bool readValue(const Value& value, T& result)
{
    // `Value` has no traits of its own, so elements of that type are copied as they are.
    if constexpr (std::is_same_v<T, Value>) {
        result = value;
        return true;
    } else {
        return ValueTraits<T>::read(value, result);
    }
}

template <class Sequence>
Value listOf(const Sequence& items)
{
    return List(std::vector<Value>(items.begin(), items.end()));
}

} // namespace detail

template <detail::Storable T>
struct ValueTraits<std::optional<T>> {
    static Value write(const std::optional<T>& value) { return value ? Value(*value) : Value::null(); }
    static bool read(const Value& value, std::optional<T>& result)
    {
        result.reset();
        // Absent is answered before `emplace`, so null leaves an optional string empty, where a
        // plain string would read as "".
        return value.isAbsent() || ValueTraits<T>::read(value, result.emplace());
    }
};

/// A vector travels as a new list each time. An absent value reads as the empty vector.
template <class T>
requires detail::Storable<T> || std::is_same_v<T, Value>
struct ValueTraits<std::vector<T>> {
    static Value write(const std::vector<T>& items) { return detail::listOf(items); }
    static bool read(const Value& value, std::vector<T>& result)
    {
        result.clear();
        for (const Value& element : value.list()) {
            T item{};
            // One unsuitable element refuses the whole vector; `result` then holds the elements
            // before it.
            if (!detail::readValue(element, item))
                return false;
            result.push_back(std::move(item));
        }
        // Anything but a list skips the loop, as `list()` is empty for it, so this test is what
        // refuses a number.
        return value.isList() || value.isAbsent();
    }
};

template <detail::Storable T, std::size_t N>
struct ValueTraits<std::array<T, N>> {
    static Value write(const std::array<T, N>& items) { return detail::listOf(items); }
    static bool read(const Value& value, std::array<T, N>& result)
    {
        const List list = value.list();
        // The length must be exactly N, so an absent value is refused unless N is 0. Reading stops
        // at the first unsuitable element, with the earlier slots already overwritten.
        bool suits = list.size() == N;
        for (std::size_t i = 0; suits && i < N; ++i)
            suits = ValueTraits<T>::read(list[i], result[i]);
        return suits;
    }
};

} // namespace velmora
