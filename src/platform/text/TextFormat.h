/*
 * Holds a request for formatting in which each property is an optional, empty when the request
 * says nothing about it. Numeric measures pass through the accessors as plain doubles, with NaN
 * for unset, while the other properties show the optional itself. `TextStyle`, as a friend, reads
 * and fills the members directly.
 */
#pragma once

#include "platform/object/Class.h"

#include <optional>
#include <string>

namespace velmora {

enum class TextAlign { Left, Center, Right, Justify };
// The names match the enumerators by position, so both lists must keep one order.
TEXT_ENUM(TextAlign, "left", "center", "right", "justify")

/// A character and paragraph format. Each property may be unset: applying the format then leaves it as it was.
/// Sizes, margins and the leading are in pixels.
class TextFormat : public Object {
    REFLECTED(TextFormat, Object)

public:
    TextFormat() = default;
    // Unset is an empty optional here, not NaN as in `setSize`: the size is stored as given.
    explicit TextFormat(std::string font, std::optional<double> size = {}, std::optional<Colour> color = {},
                        std::optional<bool> bold = {})
        : font_(std::move(font)), size_(size), color_(color), bold_(bold)
    {}

    const std::optional<std::string>& font() const { return font_; }
    void setFont(std::optional<std::string> font) { font_ = std::move(font); }
    // NaN equals nothing, itself included, so a caller has to test for an unset size with `isnan`.
    double size() const { return size_.value_or(NaN); }
    // Since NaN unsets the property, `a.setSize(b.size())` carries over an unset size too.
    void setSize(double size) { size_ = unlessNaN(size); }
    // Black is the number 0, so only the empty optional can mean unset.
    std::optional<Colour> color() const { return color_; }
    void setColor(std::optional<Colour> color) { color_ = color; }
    std::optional<bool> bold() const { return bold_; }
    void setBold(std::optional<bool> bold) { bold_ = bold; }
    std::optional<bool> italic() const { return italic_; }
    void setItalic(std::optional<bool> italic) { italic_ = italic; }
    std::optional<bool> underline() const { return underline_; }
    void setUnderline(std::optional<bool> underline) { underline_ = underline; }
    const std::optional<std::string>& url() const { return url_; }
    void setUrl(std::optional<std::string> url) { url_ = std::move(url); }
    const std::optional<std::string>& target() const { return target_; }
    void setTarget(std::optional<std::string> target) { target_ = std::move(target); }
    std::optional<TextAlign> align() const { return align_; }
    void setAlign(std::optional<TextAlign> align) { align_ = align; }
    double leftMargin() const { return leftMargin_.value_or(NaN); }
    void setLeftMargin(double leftMargin) { leftMargin_ = unlessNaN(leftMargin); }
    double rightMargin() const { return rightMargin_.value_or(NaN); }
    void setRightMargin(double rightMargin) { rightMargin_ = unlessNaN(rightMargin); }
    double indent() const { return indent_.value_or(NaN); }
    void setIndent(double indent) { indent_ = unlessNaN(indent); }
    double leading() const { return leading_.value_or(NaN); }
    void setLeading(double leading) { leading_ = unlessNaN(leading); }

private:
    friend struct TextStyle;

    // Keeps NaN out of the optionals. There it would count as a set value: `TextStyle::apply`
    // would copy it, and `unsetDifferences` would find it different from itself.
    static std::optional<double> unlessNaN(double value) { return isnan(value) ? std::nullopt : std::optional(value); }

    std::optional<std::string> font_;
    std::optional<double> size_;
    std::optional<Colour> color_;
    std::optional<bool> bold_;
    std::optional<bool> italic_;
    std::optional<bool> underline_;
    std::optional<std::string> url_;
    std::optional<std::string> target_;
    std::optional<TextAlign> align_;
    std::optional<double> leftMargin_;
    std::optional<double> rightMargin_;
    // Comes on top of the left margin, for the first line of a paragraph only.
    std::optional<double> indent_;
    std::optional<double> leading_;
};

} // namespace velmora
