#pragma once

#include "core/utils/Object1.h"
#include "core/utils/kyColour.h"

namespace velmora {

/// The six colours with which a drawn widget paints its face, outline, label and highlight.
class ColourScheme1 : public Object1 {
    REFLECTED(ColourScheme1, Object1)

public:
    // The shared schemes. Copy one before changing it: `make<ColourScheme1>(ColourScheme1::DARK())`.

    /// A cyan face with blue text; the defaults.
    static Ref<ColourScheme1> LIGHT();
    /// A blue face with pale cyan text.
    static Ref<ColourScheme1> DARK();
    static Ref<ColourScheme1> DARK_SCRIVET();
    static Ref<ColourScheme1> LIGHT_TITLEBAR();

    /// A new scheme whose face is the base colour and whose text is a much lighter, or darker, shade of it.
    static Ref<ColourScheme1> createScheme(Colour base = kyColour::QUORLBLUE, bool useDarkText = false);

    explicit ColourScheme1(const Bag& bag = {}, bool verbose = false);
    explicit ColourScheme1(const Ref<ColourScheme1>& original, bool verbose = false);

    Colour fillColourBottom() const { return fillColourBottom_; }
    void setFillColourBottom(Colour colour) { fillColourBottom_ = colour; }
    Colour fillColourTop() const { return fillColourTop_; }
    void setFillColourTop(Colour colour) { fillColourTop_ = colour; }
    Colour outlineColour() const { return outlineColour_; }
    void setOutlineColour(Colour colour) { outlineColour_ = colour; }
    Colour textColour() const { return textColour_; }
    void setTextColour(Colour colour) { textColour_ = colour; }
    Colour highlightColour() const { return highlightColour_; }
    void setHighlightColour(Colour colour) { highlightColour_ = colour; }
    Colour highlightOutlineColour() const { return highlightOutlineColour_; }
    void setHighlightOutlineColour(Colour colour) { highlightOutlineColour_ = colour; }

private:
    struct Shared;

    static constexpr Colour BRIGHT_CYAN = 0x00ECFF;
    static constexpr Colour PALE_CYAN = 0xBEFCFC;
    /// `LIME` darkened by 15 %.
    static constexpr Colour DARK_LIME = 0x00D900;

    Colour fillColourBottom_ = BRIGHT_CYAN;
    Colour fillColourTop_ = PALE_CYAN;
    Colour outlineColour_ = kyColour::QUORLBLUE;
    Colour textColour_ = kyColour::QUORLBLUE;
    Colour highlightColour_ = kyColour::LIME;
    Colour highlightOutlineColour_ = DARK_LIME;
};

} // namespace velmora
