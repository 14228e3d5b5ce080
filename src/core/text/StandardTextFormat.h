#pragma once

#include "core/utils/Mergeable.h"
#include "platform/text/TextFormat.h"

#include <span>
#include <string>
#include <vector>

namespace velmora {

/// What the `TextFormat1` classes of both libraries share: a format with a named standard type, configured from a bag.
/// A new one is of the type "text" and left aligned.
class StandardTextFormat : public TextFormat, public Mergeable {
    REFLECTED(StandardTextFormat, TextFormat)

public:
    /// What a standard type's name stands for.
    struct StandardType {
        std::string_view name;
        std::string_view font;
        double size;
        Colour color;
        bool bold;
    };

    void construct() override;

    /// "standardType", then the properties of every format.
    static const std::vector<std::string>& instanceProperties();

    const std::string& standardType() const { return standardType_; }
    /// Sets font, size, colour and weight. An unknown name changes nothing.
    void setStandardType(const std::string& name);

    /// Applies the bag's standard type, then its other keys; a null resets its property to a fresh field's value.
    void setProps(const Bag& initObj = {}) override;
    /// Takes every value of any format as it is, unset ones included; the standard type's name stays.
    void copyValuesOf(const TextFormat& other);
    Bag toObject() const;
    /// The call that makes this format again.
    std::string toString() const override;

protected:
    /// The types that both libraries have.
    static std::vector<StandardType> commonTypes();
    static std::vector<std::string> namesOf(std::span<const StandardType> types);
    virtual std::span<const StandardType> standardTypes() const = 0;
    /// Whether a bag's "standardType" holding `value` is to be applied.
    virtual bool namesType(const Value& value) const = 0;

    /// A copy of this format as a `T`, with the overrides assigned as they are.
    template <class T>
    Ref<T> cloneAs(const Bag& overrides) const
    {
        const Ref<T> copy = T::create(toObject());
        copy->assign(overrides);
        return copy;
    }

private:
    std::string standardType_;
};

/// The creation calls of either library's `TextFormat1`, which `Self` is.
template <class Self>
class StandardTextFormatOf : public StandardTextFormat {
public:
    static Ref<Self> create(const Bag& initObj = {})
    {
        const Ref<Self> format = make<Self>();
        format->setProps(initObj);
        return format;
    }
    Ref<Self> clone(const Bag& initObj = {}) const { return cloneAs<Self>(initObj); }

    /// The names of the class's standard types.
    static std::vector<std::string> standardTypeArray()
    {
        const Ref<StandardTextFormatOf> format = create();
        return namesOf(format->standardTypes());
    }
};

} // namespace velmora
