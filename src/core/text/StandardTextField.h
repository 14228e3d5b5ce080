#pragma once

#include "core/display/Creatable.h"
#include "core/text/StandardTextFormat.h"
#include "core/utils/PropertyNames.h"
#include "platform/text/TextField.h"

namespace velmora {

class DisplayObjectContainer;

/// What the `TextField1` classes of both libraries share: a text field that is configured from a bag in a fixed order
/// and remembers the format object it was given, which other fields may share.
class StandardTextField : public TextField, public Creatable {
    REFLECTED(StandardTextField, TextField)

public:
    /// The properties of every text field that travel in bags.
    static const PropertyNames& textFieldProperties();
    virtual const PropertyNames& instanceProperties() const { return textFieldProperties(); }
    virtual Bag getInitObj() const;
    /// The call that makes this field again.
    std::string toString() const override;

    /// The remembered format as a bag, as of this field's own last write.
    Bag textFormatInit() const;
    /// Merges the bag into the remembered format, which then governs the present text and later text.
    void setTextFormatInit(const Bag& formatBag);

protected:
    /// Gives a new field its formats; `standardFormat` becomes the remembered one.
    void beginWith(const Ref<StandardTextFormat>& standardFormat);
    /// Assigns the bag: what governs the text first, "autoSize" last and "left" unless given.
    void configure(const Bag& bag);
    /// Makes up for the missing bold face of the handwriting font, in whatever the bag does not give.
    void thicken(const Bag& bag, double thickness);
    /// Finishes a copy that was created from `getInitObj`.
    void completeCopy(TextField& copy, const Bag& overrides) const;

    /// The format to remember for a bag's "defaultTextFormat"; empty when the value will not do.
    virtual Ref<StandardTextFormat> formatToRemember(const Value& value) const = 0;
    virtual void applyBoldRule(const std::string& font, const Bag& bag) = 0;
    /// The class that `clone` makes and `toString` names.
    virtual const Class* recreatedClass() const = 0;
    /// How `toString` writes a format.
    virtual std::string formatText(const Ref<TextFormat>& format) const = 0;

private:
    void adoptFormat(const Value& value);

    Ref<StandardTextFormat> rememberedFormat_;
    mutable std::optional<Bag> formatBag_;
};

/// The making and copying of either library's `TextField1`, which `Self` is. `Library` is that library's
/// `DisplayObject1` and `Format` its `TextFormat1`, in whose standard type "text" a new field begins.
template <class Self, class Library, class Format>
class StandardTextFieldOf : public StandardTextField {
public:
    /// The `DisplayObject1` whose `place` aligns the field.
    using DisplayLibrary = Library;

    void construct() override
    {
        StandardTextField::construct();
        beginWith(Format::create());
    }

    /// A field of the class that `recreatedClass` names, made by the library's creation call from `getInitObj`, with
    /// the bag applied over it.
    Ref<Self> clone(const Ref<DisplayObjectContainer>& parent, const Bag& initObj = {}, bool doDraw = true,
                    Align align = Align::None, VAlign vAlign = VAlign::None) const
    {
        const auto copy = Library::template create<Self>(recreatedClass(), parent, getInitObj(), doDraw, align, vAlign);
        completeCopy(*copy, initObj);
        return copy;
    }

protected:
    const Class* recreatedClass() const override { return classOf<Self>(); }
};

} // namespace velmora
