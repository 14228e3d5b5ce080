#pragma once

#include "platform/object/Class.h"

#include <functional>

namespace velmora {

class DisplayObjectContainer;

/// Counts and lists the direct children of one container, by class and by the value of a property.
/// A null class and an empty property name filter nothing; values are compared loosely.
class ObjectCounter1 {
public:
    explicit ObjectCounter1(Ref<DisplayObjectContainer> container) : objectTarget_(std::move(container)) {}

    const Ref<DisplayObjectContainer>& objectTarget() const { return objectTarget_; }

    unsigned countChildren(const Class* type = nullptr, std::string_view property = {}, const Value& value = {}) const;
    template <class T>
    unsigned countChildren(std::string_view property = {}, const Value& value = {}) const
    {
        return countChildren(classOf<T>(), property, value);
    }

    /// The children in their order; with an ID field, records of "ID" and "obj". Unlike `countChildren`, it never
    /// matches a property that is 0, false or empty.
    List getChildrenArray(const Class* type = nullptr, std::string_view property = {}, const Value& value = {},
                          std::string_view idField = {});
    template <class T>
    std::vector<Ref<T>> getChildrenArray(std::string_view property = {}, const Value& value = {})
    {
        return Value(getChildrenArray(classOf<T>(), property, value)).to<std::vector<Ref<T>>>();
    }

    void setPropsOnLastChildrenArray(const Bag& bag);
    void applyFunctionOnLastChildrenArray(const std::function<void(const Value&)>& function) const;

private:
    std::vector<Ref<Object>> childrenOf(const Class* type) const;

    Ref<DisplayObjectContainer> objectTarget_;
    List lastList_;
};

} // namespace velmora
