/*
 * Keeps added keys in a record beside the properties that a class declares, and serves both
 * through the same lookups. A declared name takes precedence, so the added entries never hold one.
 * Merging goes key by key: a current value with its own setProps takes in the incoming entries,
 * and anything else is replaced by what adopted returns.
 */
#include "core/utils/OpenBag.h"

#include "core/display/Creatable.h"
#include "core/older/util/kyObject.h"
#include "platform/object/Trace.h"

namespace velmora {

namespace {

Bag entriesOf(const Value& value)
{
    const Ref<OpenBag> bag = value.object<OpenBag>();
    return bag ? bag->toBag() : value.record();
}

} // namespace

DESCRIBE(OpenBag)
{
    info.field("verbose", &OpenBag::verbose_);
}

bool OpenBag::has(std::string_view name) const
{
    return Super::has(name) || entries_.has(name);
}

Value OpenBag::get(std::string_view name) const
{
    return classInfo().property(name) ? Super::get(name) : entries_[name];
}

bool OpenBag::trySet(std::string_view name, const Value& value)
{
    if (classInfo().property(name))
        return Super::trySet(name, value);
    entries_.set(name, value);
    return true;
}

void OpenBag::setProps(const Bag& bag)
{
    for (const auto& [key, value] : bag) {
        if (verbose_ && tracing())
            trace("Object1 merges ", key, ": ", older::kyObject::toString(value));
        // With {a: 1} held in an open bag and {b: 2} coming in, the held object stays in place and
        // gains b.
        if (!mergeInto(get(key), value))
            set(key, adopted(value));
    }
}

Bag OpenBag::toBag() const
{
    Bag declared;
    for (const Property* property : classInfo().properties()) {
        // Leaves out what OpenBag's own class knows, such as verbose, so a copy does not inherit
        // that setting.
        if (!staticClass().property(property->name()))
            declared.set(property->name(), property->get(*this));
    }
    declared.setAll(entries_);
    return declared;
}

bool OpenBag::mergeInto(const Value& current, const Value& incoming)
{
    if (const Ref<Mergeable> mergeable = current.object<Mergeable>())
        mergeable->setProps(entriesOf(incoming));
    else if (const Ref<Creatable> drawable = current.object<Creatable>())
        drawable->setProps(entriesOf(incoming));
    else
        return false;
    return true;
}

} // namespace velmora
