/*
 * Implements the lifetime of counted objects, their weak references and their access to properties
 * by name. Weak references share an `Anchor`, which is made on demand, points at the object and is
 * freed by whoever gives up the last share. Property calls look the name up through the virtual
 * `classInfo`, so they see the table of the object's actual class. The counts are plain integers,
 * hence the band checks before they change.
 */
#include "platform/object/Object.h"

#include "platform/object/Class.h"
#include "platform/object/Trace.h"

namespace velmora {
namespace {

/// The count of an object being destroyed: references that its destructor makes cannot free it again.
constexpr int DYING = 1 << 30;

void releaseAnchor(detail::Anchor* anchor)
{
    if (!anchor)
        return;
    refuseOnBand("counts a weak reference");
    if (--anchor->count == 0)
        delete anchor;
}

} // namespace

EmptyReference::EmptyReference() : std::logic_error("an empty reference was used") {}

void detail::throwEmptyReference()
{
    throw EmptyReference();
}

detail::Observer::Observer(Object* object) : anchor_(object ? object->anchor() : nullptr)
{
    if (!anchor_)
        return;
    refuseOnBand("counts a weak reference");
    ++anchor_->count;
}

// Goes through the object, not the anchor, so a copy of a lapsed observer is simply empty.
detail::Observer::Observer(const Observer& other) : Observer(other.object()) {}

detail::Observer::~Observer()
{
    releaseAnchor(anchor_);
}

Object::~Object()
{
    // Needed although `destroy` has dropped the anchor already: a destructor of a subclass may
    // have made a new one by creating a `Weak`.
    dropAnchor();
}

detail::Anchor* Object::anchor() const
{
    if (!anchor_) {
        refuseOnBand("makes an object observable");
        // The count starts at 1 for the object's own share. One `Weak` makes it 2; the object's
        // end leaves 1, and the anchor goes with that `Weak`.
        anchor_ = new detail::Anchor{const_cast<Object*>(this), 1};
    }
    return anchor_;
}

void Object::dropAnchor() const
{
    if (anchor_)
        anchor_->target = nullptr;
    // Clearing the field first makes a second call harmless.
    releaseAnchor(std::exchange(anchor_, nullptr));
}

void Object::destroy() const
{
    references_ = DYING;
    // Done before `delete`, so that existing weak references are already empty while the
    // destructors run and cannot hand out the dying object.
    dropAnchor();
    delete this;
}

const Class& Object::staticClass()
{
    static const Class type(typeid(Object), nullptr, detail::factoryOf<Object>(), nullptr);
    return type;
}

const Class& Object::classInfo() const
{
    return staticClass();
}

bool Object::has(std::string_view name) const
{
    return classInfo().property(name) != nullptr;
}

Value Object::get(std::string_view name) const
{
    const Property* property = classInfo().property(name);
    return property ? property->get(*this) : Value();
}

bool Object::trySet(std::string_view name, const Value& value)
{
    const Property* property = classInfo().property(name);
    return property && property->set(*this, value);
}

bool Object::set(std::string_view name, const Value& value)
{
    if (trySet(name, value))
        return true;
    // A read-only property also ends up here, as its name is known.
    if (has(name))
        warn(classInfo().name(), " cannot take ", value, " as ", name);
    else
        reportFault(classInfo().name() + " has no property " + std::string(name));
    return false;
}

void Object::assign(const Record& bag)
{
    // By position and by copy, since a setter may add to the very bag that is being applied.
    for (std::size_t i = 0; i < bag.size(); ++i) {
        const Field field = bag.fields()[i];
        set(field.key, field.value);
    }
}

std::string Object::toString() const
{
    return "[object " + classInfo().name() + "]";
}

} // namespace velmora
