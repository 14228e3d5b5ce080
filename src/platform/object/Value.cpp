/*
 * Implements a dynamic value as a kind tag beside a small union: numbers, booleans and class
 * pointers sit in the union itself, while texts, points, lists, records and objects are
 * reference-counted and only pointed to. The tag decides both which union member may be read and
 * whether a reference is owned, so the two must change together. `List` and `Record` are handles
 * on the same counted data, so a change through one handle shows in its copies and in the values
 * made from it. That data is made late, by the first write or the first copy of a handle.
 */
#include "platform/object/Value.h"

#include "platform/object/Class.h"

#include <map>
#include <memory>

namespace velmora {
namespace detail {

/// The items that copies of a `List` share.
struct ListData final : Object {
    std::vector<Value> values;
};

/// The fields that copies of a `Record` share, in insertion order, with an index once there are many.
struct RecordData final : Object {
    /// Up to this many keys a search is quicker than an index.
    static constexpr std::size_t LARGEST_UNINDEXED = 48;
    using Index = std::map<std::string, std::size_t, std::less<>>;

    Field* find(std::string_view key)
    {
        if (fields.size() > LARGEST_UNINDEXED)
            return lookUp(key);
        for (Field& field : fields) {
            if (field.key == key)
                return &field;
        }
        return nullptr;
    }

    // The index catches up here instead of in `Record::set`. Its size is the number of leading
    // fields it covers: after a lookup among 49 fields it holds positions 0 to 48, and once a 50th
    // is appended the next lookup adds just position 49. This holds only while keys are unique and
    // covered fields keep their positions.
    Field* lookUp(std::string_view key)
    {
        if (!index)
            index = std::make_unique<Index>();
        for (std::size_t i = index->size(); i < fields.size(); ++i)
            index->emplace(fields[i].key, i);
        const auto found = index->find(key);
        return found == index->end() ? nullptr : &fields[found->second];
    }

    // No key occurs twice, since `Record::set` searches before it appends.
    std::vector<Field> fields;
    std::unique_ptr<Index> index;
};

} // namespace detail

namespace {

template <class T>
/// A value of another type, held by reference.
struct Box final : Object {
    explicit Box(T value) : content(std::move(value)) {}
    // Constant, because copies of a text or point value share one box and must not see each other
    // change.
    const T content;
};

// Lets lookups that return a reference answer for a missing item.
const Value& unsetValue()
{
    static const Value unset = Value();
    return unset;
}

std::string joinedText(const List& list)
{
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += ',';
        // An absent element still gets its comma: 1, null, 2 gives "1,,2".
        if (!list[i].isAbsent())
            text += list[i].toText();
    }
    return text;
}

} // namespace

Value::Value(Kind kind, Object* shared) : kind_(kind)
{
    content_.shared = shared;
    shared->retain();
}

Value::Value(std::initializer_list<Field> fields) : Value(ofRecord(Record(fields))) {}

Value::Value(const Value& other) : kind_(other.kind_), content_(other.content_)
{
    if (isShared())
        content_.shared->retain();
}

// The source becomes unset, so its destructor does not release the reference that moved here.
Value::Value(Value&& other) noexcept : kind_(std::exchange(other.kind_, Kind::Unset)), content_(other.content_) {}

// The parameter already owns its own reference, so assigning a value to itself works; the old
// content leaves with the parameter when the call ends.
Value& Value::operator=(Value other) & noexcept
{
    std::swap(kind_, other.kind_);
    std::swap(content_, other.content_);
    return *this;
}

Value::~Value()
{
    if (isShared())
        content_.shared->release();
}

Value Value::null()
{
    Value value;
    value.kind_ = Kind::Null;
    return value;
}

Value Value::ofBoolean(bool flag)
{
    // Kept as the number 1 or 0, so that `toNumber`, `hash` and the comparisons can read
    // `content_.number` for both kinds.
    Value value = ofNumber(flag ? 1 : 0);
    value.kind_ = Kind::Boolean;
    return value;
}

Value Value::ofNumber(double number)
{
    Value value;
    value.kind_ = Kind::Number;
    value.content_.number = number;
    return value;
}

Value Value::ofText(std::string_view text)
{
    return Value(Kind::Text, make<Box<std::string>>(std::string(text)).object());
}

Value Value::ofPoint(Point point)
{
    return Value(Kind::Point, make<Box<Point>>(point).object());
}

// Asking for `shared` gives even an untouched empty list its data, so later pushes through `list`
// show in the value.
Value Value::ofList(const List& list)
{
    return Value(Kind::List, list.shared().object());
}

Value Value::ofRecord(const Record& record)
{
    return Value(Kind::Record, record.shared().object());
}

Value Value::ofObject(Object* object)
{
    return object ? Value(Kind::Object, object) : null();
}

Value Value::ofClass(const Class* type)
{
    Value value;
    value.kind_ = type ? Kind::Class : Kind::Null;
    value.content_.type = type;
    return value;
}

bool Value::toBoolean() const
{
    if (isBoolean() || isNumber())
        return content_.number != 0 && !isnan(content_.number);
    // Only the empty text is false, so "0" and "false" are true, and so is an empty list.
    return isText() ? !text().empty() : !isAbsent();
}

double Value::toNumber() const
{
    if (isNumber() || isBoolean())
        return content_.number;
    // A list goes by its joined text, so a list holding just 5 gives 5. Records, points, objects
    // and classes end as NaN below.
    if (isText() || isList())
        return parseNumber(toText());
    return isNull() ? 0 : NaN;
}

std::string Value::toText() const
{
    switch (kind_) {
    case Kind::Unset:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return toBoolean() ? "true" : "false";
    case Kind::Number:
        return numberText(content_.number);
    case Kind::Class:
        return content_.type->toString();
    case Kind::Text:
        return text();
    case Kind::List:
        return joinedText(list());
    case Kind::Point:
        return "(x=" + numberText(point().x) + ", y=" + numberText(point().y) + ")";
    case Kind::Record:
    case Kind::Object:
        break;
    }
    return content_.shared->toString();
}

const std::string& Value::text() const
{
    static const std::string none;
    return isText() ? static_cast<Box<std::string>*>(content_.shared)->content : none;
}

// The result shares the value's items. For any other kind it is a new list, and pushing to it
// leaves the value as it was.
List Value::list() const
{
    List list;
    if (isList())
        list.data_ = static_cast<detail::ListData*>(content_.shared);
    return list;
}

Record Value::record() const
{
    Record record;
    if (isRecord())
        record.data_ = static_cast<detail::RecordData*>(content_.shared);
    return record;
}

Point Value::point() const
{
    return isPoint() ? static_cast<Box<Point>*>(content_.shared)->content : Point();
}

Value Value::operator[](std::string_view key) const
{
    if (isRecord())
        return record()[key];
    if (isObject())
        return content_.shared->get(key);
    if (isPoint() && (key == "x" || key == "y"))
        return key == "x" ? point().x : point().y;
    return {};
}

bool Value::strictlyEquals(const Value& other) const
{
    if (kind_ != other.kind_)
        return false;
    // Must come before the shared case: equal texts may sit in different boxes, and comparing
    // pointers would call them different. `hash` keeps the same order for the same reason.
    if (isText())
        return text() == other.text();
    if (isShared())
        return content_.shared == other.content_.shared;
    if (isClass())
        return content_.type == other.content_.type;
    return isAbsent() || content_.number == other.content_.number;
}

std::size_t Value::hash() const
{
    if (isText())
        return std::hash<std::string>()(text());
    if (isShared())
        return std::hash<const void*>()(content_.shared);
    if (isClass())
        return std::hash<const void*>()(content_.type);
    // Unset and null share a hash though they are not strictly equal; that is a mere collision,
    // which a hash table resolves by comparing.
    return isAbsent() ? 0 : std::hash<double>()(content_.number);
}

bool Value::looselyEquals(const Value& other) const
{
    // Settled before any conversion, or null would equal 0 through `toNumber`.
    if (isAbsent() || other.isAbsent())
        return isAbsent() && other.isAbsent();
    if (kind_ == other.kind_ || (!isPrimitive() && !other.isPrimitive()))
        return strictlyEquals(other);
    // One number or boolean makes both sides numbers, so true equals the text "1".
    if (isNumber() || isBoolean() || other.isNumber() || other.isBoolean())
        return toNumber() == other.toNumber();
    // What remains is a text against a list, record, point, object or class: the text "1,2" equals
    // a list of 1 and 2.
    return toText() == other.toText();
}

List::List(std::initializer_list<Value> values) : List(std::vector<Value>(values)) {}

List::List(std::vector<Value> values)
{
    items() = std::move(values);
}

// Makes the source's data first if it has none. Otherwise two copies of an empty list would each
// make their own at the first push and drift apart. `Record` does the same.
List::List(const List& other) : data_(other.shared()) {}

List& List::operator=(const List& other)
{
    data_ = other.shared();
    return *this;
}

const Ref<detail::ListData>& List::shared() const
{
    if (!data_)
        data_ = make<detail::ListData>();
    return data_;
}

// The span points into the vector, so adding or removing items may leave it dangling.
std::span<const Value> List::values() const
{
    return data_ ? data_->values : std::span<const Value>();
}

const Value& List::operator[](std::size_t index) const
{
    return index < size() ? data_->values[index] : unsetValue();
}

std::vector<Value>& List::items()
{
    return shared()->values;
}

void List::push(Value value)
{
    items().push_back(std::move(value));
}

void List::set(std::size_t index, Value value)
{
    // Setting index 5 in a list of 2 makes the size 6, with 2 to 4 unset.
    if (index >= size())
        items().resize(index + 1);
    items()[index] = std::move(value);
}

// One level deep: lists, records and objects inside are still shared with the original.
List List::copy() const
{
    return empty() ? List() : List(data_->values);
}

bool List::sameAs(const List& other) const
{
    return this == &other || (data_ && data_ == other.data_);
}

Record::Record(std::initializer_list<Field> fields)
{
    reserve(fields.size());
    // A repeated key keeps its first place and takes its last value.
    for (const Field& field : fields)
        set(field.key, field.value);
}

Record::Record(const Record& other) : data_(other.shared()) {}

Record& Record::operator=(const Record& other)
{
    data_ = other.shared();
    return *this;
}

const Ref<detail::RecordData>& Record::shared() const
{
    if (!data_)
        data_ = make<detail::RecordData>();
    return data_;
}

std::span<const Field> Record::fields() const
{
    return data_ ? data_->fields : std::span<const Field>();
}

const Value* Record::find(std::string_view key) const
{
    const Field* field = data_ ? data_->find(key) : nullptr;
    return field ? &field->value : nullptr;
}

const Value& Record::operator[](std::string_view key) const
{
    const Value* value = find(key);
    return value ? *value : unsetValue();
}

void Record::set(std::string_view key, Value value)
{
    if (Field* field = shared()->find(key))
        field->value = std::move(value);
    else
        data_->fields.emplace_back(key, std::move(value));
}

void Record::setAll(const Record& other)
{
    // Passing the record itself is harmless to the loop, as every key is found and nothing is
    // appended.
    for (const Field& field : other)
        set(field.key, field.value);
}

bool Record::erase(std::string_view key)
{
    const Field* field = data_ ? data_->find(key) : nullptr;
    if (!field)
        return false;
    data_->fields.erase(data_->fields.begin() + (field - begin()));
    // Every field after the erased one moves down a place, so the stored positions no longer hold;
    // `lookUp` builds a new index when needed.
    data_->index.reset();
    return true;
}

void Record::reserve(std::size_t count)
{
    if (count > 0)
        shared()->fields.reserve(count);
}

Record Record::copy() const
{
    Record result;
    if (!empty())
        result.shared()->fields = data_->fields;
    return result;
}

// Overridden keys keep their place and new ones follow at the end; neither source record gains or
// loses an entry.
Record Record::with(const Record& overrides) const
{
    Record result = copy();
    result.setAll(overrides);
    return result;
}

// Two separate records without data are not the same, even though both are empty.
bool Record::sameAs(const Record& other) const
{
    return this == &other || (data_ && data_ == other.data_);
}

bool ValueTraits<std::string>::read(const Value& value, std::string& result)
{
    result = value.isAbsent() ? std::string() : value.toText();
    return true;
}

bool ValueTraits<Point>::read(const Value& value, Point& result)
{
    result = {value["x"].toNumber(), value["y"].toNumber()};
    // The coordinates must be numbers already: a record whose "x" is the text "5" is refused, and
    // so is an absent value.
    return value["x"].isNumber() && value["y"].isNumber();
}

bool ValueTraits<List>::read(const Value& value, List& result)
{
    result = value.list();
    return value.isList() || value.isAbsent();
}

bool ValueTraits<Record>::read(const Value& value, Record& result)
{
    // An absent value is accepted and gives a new empty record, not a null one.
    result = value.record();
    return value.isRecord() || value.isAbsent();
}

bool ValueTraits<const Class*>::read(const Value& value, const Class*& result)
{
    result = value.classValue();
    return value.isClass() || value.isAbsent();
}

} // namespace velmora
