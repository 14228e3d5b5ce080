#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace velmora {

/// The ordered names of the properties that describe the objects of a class. The names are literals.
class PropertyNames {
public:
    using Literals = std::initializer_list<std::string_view>;

    PropertyNames(Literals names) : names_(names) {}

    /// These names, followed by `more`.
    PropertyNames with(Literals more) const;
    PropertyNames without(Literals dropped) const;

    bool contains(std::string_view name) const;
    std::size_t size() const { return names_.size(); }
    const std::string_view* begin() const { return names_.data(); }
    const std::string_view* end() const { return begin() + size(); }

private:
    std::vector<std::string_view> names_;
};

/// Defines a `REFLECTED` class's `instanceProperties` as its base's list followed by these names, built once.
#define INSTANCE_PROPERTIES(Self, ...)                                                                                 \
    const ::velmora::PropertyNames& Self::instanceProperties() const                                                   \
    {                                                                                                                  \
        static const ::velmora::PropertyNames names = Super::instanceProperties().with({__VA_ARGS__});                 \
        return names;                                                                                                  \
    }

} // namespace velmora
