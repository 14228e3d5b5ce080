#pragma once

#include "core/utils/Mergeable.h"
#include "platform/object/Class.h"

namespace velmora {

/// What the `Object1` of both libraries are made of: an object that takes any key, and merges bags recursively.
class OpenBag : public Object, public Mergeable {
    REFLECTED(OpenBag, Object)

public:
    bool has(std::string_view name) const override;
    Value get(std::string_view name) const override;
    bool trySet(std::string_view name, const Value& value) override;

    /// Merges the bag in. An entry that has a `setProps` of its own is merged into, an incoming `Object1` of the same
    /// library is copied, and anything else is assigned.
    void setProps(const Bag& bag = {}) override;

    /// A new record of the properties that a subclass declares, followed by the keys that were added.
    Bag toBag() const;

    /// Whether every step of a merge is traced.
    bool verbose() const { return verbose_; }
    void setVerbose(bool verbose) { verbose_ = verbose; }

protected:
    /// What is stored for an incoming value: a copy when it is one of this library's bags, otherwise the value itself.
    virtual Value adopted(const Value& incoming) const = 0;
    /// False when `current` is not something that a value is merged into.
    static bool mergeInto(const Value& current, const Value& incoming);
    /// A new `Own` with the entries of an incoming `Own`; any other value itself.
    template <class Own>
    static Value copiedIfA(const Value& incoming)
    {
        const Ref<Own> bag = incoming.object<Own>();
        return bag ? Value(make<Own>(bag->toBag())) : incoming;
    }

private:
    Record entries_;
    bool verbose_ = false;
};

} // namespace velmora
