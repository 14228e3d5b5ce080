/*
 * Filters the direct children of one container by class and property, either to count them or to
 * list them. `childrenOf` does the class filter for both. `getChildrenArray` also keeps its result
 * in `lastList_`, which the two methods on the last children array then work through, so it has to
 * be called before them.
 */
#include "core/utils/ObjectCounter1.h"

#include "platform/display/DisplayObjectContainer.h"

namespace velmora {

std::vector<Ref<Object>> ObjectCounter1::childrenOf(const Class* type) const
{
    std::vector<Ref<Object>> children;
    if (!objectTarget_)
        return children;
    for (const Ref<DisplayObject>& child : objectTarget_->children()) {
        if (!type || child->classInfo().derivesFrom(*type))
            children.push_back(child);
    }
    return children;
}

unsigned ObjectCounter1::countChildren(const Class* type, std::string_view property, const Value& value) const
{
    unsigned count = 0;
    for (const Ref<Object>& child : childrenOf(type)) {
        // With a property named, an absent value counts no child.
        if (property.empty() || (!value.isAbsent() && child->get(property).looselyEquals(value)))
            ++count;
    }
    return count;
}

List ObjectCounter1::getChildrenArray(const Class* type, std::string_view property, const Value& value,
                                      std::string_view idField)
{
    const auto matches = [&](const Value& own) { return own.toBoolean() && own.looselyEquals(value); };
    // A new list rather than a cleared one, so the lists returned earlier keep their entries.
    lastList_ = List();
    for (const Ref<Object>& child : childrenOf(type)) {
        if (property.empty() || matches(child->get(property)))
            lastList_.push(idField.empty() ? Value(child) : Value{{"ID", child->get(idField)}, {"obj", child}});
    }
    return lastList_;
}

void ObjectCounter1::setPropsOnLastChildrenArray(const Bag& bag)
{
    for (const auto& [key, value] : bag) {
        for (const Value& entry : lastList_) {
            if (entry.isObject())
                entry.object()->set(key, value);
            else
                entry.record().set(key, value);
        }
    }
}

void ObjectCounter1::applyFunctionOnLastChildrenArray(const std::function<void(const Value&)>& function) const
{
    // Goes through a copy, since the function may call `getChildrenArray` and so replace the list
    // in mid-loop.
    for (const Value& entry : lastList_.copy())
        function(entry);
}

} // namespace velmora
