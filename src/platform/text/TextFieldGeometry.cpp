/*
 * Measures a text field and places its box, its scrolled text and its caret. The layout of the
 * shown text is built on first demand, kept in `layout_`, and dropped when the text's look or its
 * wrapping width changes. Setters of size or wrapping end in `followText`, which fits an
 * auto-sized box to its text again. Points pass between the field's coordinates and the layout's
 * by way of `textOrigin`, which accounts for gutters and scrolling.
 */
#include "platform/text/TextField.h"

#include "platform/text/Unicode.h"
#include "platform/text/qt/TextLayout.h"

namespace velmora {

namespace {

constexpr double bothGutters = 2 * TextField::GUTTER;
constexpr char32_t passwordMask = U'\u2022';
/// Text that overruns its box by less than this is not worth scrolling to.
constexpr double scrollTolerance = 1;

/// The length in the field's own coordinates that shows as `outer` under `scale`.
double unscaled(double outer, double scale)
{
    // A scale of 0 has no inverse, so the length is taken as it stands. Mirroring does not make a
    // length negative: 100 under a scale of -2 gives 50.
    return scale == 0 ? outer : outer / std::abs(scale);
}

/// The part of a change of width by which the box's left edge gives way.
double anchorOf(AutoSize autoSize)
{
    // A box that shrinks from 100 to 60 moves right by 40 when anchored on the right, which keeps
    // its right edge in place, and by 20 when centred.
    if (autoSize == AutoSize::Center)
        return 0.5;
    return autoSize == AutoSize::Right ? 1 : 0;
}

} // namespace

StyledText TextField::shownText() const
{
    // Pending input replaces the selection only in this copy; the content itself stays as it is
    // until the input is committed.
    StyledText shown = content_;
    if (!preedit_.empty()) {
        TextStyle style = styleFor(selection());
        style.underline = true;
        shown.replace(selection(), preedit_, style);
    }
    // One bullet stands for each character, so positions in the shown text still hold in the
    // layout. Line breaks are masked as well, and the whole takes the look of the first character.
    if (displayAsPassword_)
        return {std::u32string(shown.length(), passwordMask), shown.styleAt(0, defaultStyle_)};
    return shown;
}

const TextLayout& TextField::layout() const
{
    // The reference that callers get holds until the layout is dropped, by `discardLayout` or by a
    // new width under word wrap.
    if (!layout_) {
        refuseOnBand("lays out a text field");
        const double room = boxWidth_ - bothGutters;
        layout_ =
            std::make_unique<TextLayout>(shownText(), defaultStyle_, wordWrap_ ? std::optional(room) : std::nullopt);
        // An unwrapped text gets no width to break at, yet its centred and right-aligned lines
        // still need the box's.
        layout_->alignWithin(room);
    }
    return *layout_;
}

void TextField::discardLayout()
{
    // The old layout must go before `followText` asks for measures, or the box would be fitted to
    // the former text.
    layout_.reset();
    invalidateContent();
    followText();
}

void TextField::followText()
{
    if (autoSize_ == AutoSize::None)
        return;
    scrollH_ = 0;
    scrollV_ = 1;
    // Under word wrap the width is given and only the height follows the text, so the shift below
    // is 0.
    const double width = wordWrap_ ? boxWidth_ : layout().widthWithMargins() + bothGutters;
    // This must be worked out before `resizeBox` overwrites `boxWidth_`. A centred box of 100
    // whose text needs 140 gives (100 - 140) * 0.5 = -20, so at a scale of 1 it grows by 20 on
    // either side.
    const double shift = (boxWidth_ - width) * anchorOf(autoSize_) * scaleX();
    resizeBox(width, textHeight() + bothGutters);
    if (shift != 0) {
        // The shift runs along the field's own horizontal axis, which a rotation turns, so both
        // coordinates take their part of it.
        setX(x() + shift * std::cos(toRadians(rotation())));
        setY(y() + shift * std::sin(toRadians(rotation())));
    }
}

void TextField::resizeBox(double width, double height)
{
    if (width == boxWidth_ && height == boxHeight_)
        return;
    // Only a wrapped text breaks elsewhere at a new width. An unwrapped one keeps its shaped lines
    // and is merely aligned again.
    if (wordWrap_ && width != boxWidth_)
        layout_.reset();
    boxWidth_ = width;
    boxHeight_ = height;
    if (layout_)
        layout_->alignWithin(boxWidth_ - bothGutters);
    invalidateContent();
}

void TextField::setBoxSize(double width, double height)
{
    // A NaN or infinite measure leaves the present one in force, and a negative one becomes 0.
    resizeBox(isfinite(width) ? max(0, width) : boxWidth_, isfinite(height) ? max(0, height) : boxHeight_);
    // An auto-sized box returns to its text's measures at once; of what was set, only the width
    // under word wrap lasts.
    followText();
}

double TextField::width() const
{
    return boxWidth_ * std::abs(scaleX());
}

void TextField::setWidth(double width)
{
    setBoxSize(unscaled(width, scaleX()), boxHeight_);
}

double TextField::height() const
{
    return boxHeight_ * std::abs(scaleY());
}

void TextField::setHeight(double height)
{
    setBoxSize(boxWidth_, unscaled(height, scaleY()));
}

void TextField::setAutoSize(AutoSize autoSize)
{
    autoSize_ = autoSize;
    followText();
}

void TextField::setWordWrap(bool wordWrap)
{
    // The member already holds its new value when the layout is dropped, as `followText` may build
    // the next layout from it right away.
    if (std::exchange(wordWrap_, wordWrap) != wordWrap)
        discardLayout();
}

void TextField::setDisplayAsPassword(bool displayAsPassword)
{
    if (std::exchange(displayAsPassword_, displayAsPassword) != displayAsPassword)
        discardLayout();
}

double TextField::textWidth() const
{
    return layout().width();
}

double TextField::textHeight() const
{
    return layout().height();
}

int TextField::numLines() const
{
    return static_cast<int>(layout().lines().size());
}

int TextField::getLineOffset(int lineIndex) const
{
    return lineIndex >= 0 && lineIndex < numLines() ? layout().lines()[lineIndex].range.begin : -1;
}

int TextField::getLineLength(int lineIndex) const
{
    const int offset = getLineOffset(lineIndex);
    if (offset < 0)
        return 0;
    return std::max(0, (lineIndex + 1 < numLines() ? getLineOffset(lineIndex + 1) : length()) - offset);
}

std::string TextField::getLineText(int lineIndex) const
{
    const int offset = getLineOffset(lineIndex);
    return encodeUtf8(content_.characters({offset, offset + getLineLength(lineIndex)}));
}

TextLineMetrics TextField::getLineMetrics(int lineIndex) const
{
    if (getLineOffset(lineIndex) < 0)
        return {};
    const TextLayout::Line& line = layout().lines()[lineIndex];
    const double height = line.ascent + line.descent + line.leading;
    // The x counts from the box's left edge, hence the gutter, and leaves scrolling out.
    return {GUTTER + line.x, line.width, height, line.ascent, line.descent, line.leading};
}

int TextField::getLineIndexOfChar(int charIndex) const
{
    return charIndex >= 0 && charIndex < length() ? layout().lineOf(charIndex) : -1;
}

int TextField::getLineIndexAtPoint(double x, double y) const
{
    const double textY = y - textOrigin().y;
    // The whole width of the box counts, so a point beside a short line still finds that line,
    // whereas `getCharIndexAtPoint` wants a character under the point.
    const bool isOnText = x >= 0 && x <= boxWidth_ && textY >= 0 && textY < textHeight();
    return isOnText ? layout().lineNear(textY) : -1;
}

int TextField::getCharIndexAtPoint(double x, double y) const
{
    const Point point = Point{x, y} - textOrigin();
    return layout().characterAt({point.x, point.y}).value_or(-1);
}

Rectangle TextField::getCharBoundaries(int charIndex) const
{
    const int lineIndex = getLineIndexOfChar(charIndex);
    if (lineIndex < 0)
        return {};
    const QRectF box = layout().box(layout().lines()[lineIndex], {charIndex, charIndex + 1});
    const Point origin = textOrigin();
    return {origin.x + box.x(), origin.y + box.y(), box.width(), box.height()};
}

Rectangle TextField::caretRectangle() const
{
    // During composition the caret stands behind the pending input: 3 characters in place of a
    // selection that begins at 5 put it at 8.
    const int index = preedit_.empty() ? caret_ : selection().begin + static_cast<int>(preedit_.size());
    const TextLayout::Line& line = layout().lines()[layout().lineOf(index)];
    const Point origin = textOrigin();
    // Blanks may hang beyond the edge of a wrapped text, but the caret stays in sight.
    const double x = min(origin.x + layout().caretX(line, index), wordWrap_ ? boxWidth_ - GUTTER : Infinity);
    return {x, origin.y + line.top, 1, line.ascent + line.descent};
}

Point TextField::textOrigin() const
{
    // This is where the layout's (0, 0) falls in the field. Horizontal scrolling counts pixels,
    // vertical scrolling counts lines from 1: at 3, the top of the line with index 2 sits right
    // below the gutter. `scrollV()` must name an existing line, as it is used as an index.
    return {GUTTER - scrollH(), GUTTER - layout().lines()[scrollV() - 1].top};
}

int TextField::maxScrollH() const
{
    const double overrun = layout().widthWithMargins() + bothGutters - boxWidth_;
    // Fractions round up so that the last bit of text can come into view: an overrun of 10.2
    // allows 11 pixels, one of 0.6 allows none.
    return wordWrap_ || overrun < scrollTolerance ? 0 : toInt(std::ceil(overrun));
}

int TextField::maxScrollV() const
{
    // This is the height that does not fit. Once the first visible line starts at or below it, the
    // rest of the text is in view.
    const double overrun = textHeight() + bothGutters - boxHeight_;
    return firstLineFrom(overrun);
}

int TextField::firstLineFrom(double y) const
{
    const auto& lines = layout().lines();
    const auto isAbove = [&](const TextLayout::Line& line) { return line.top < y - scrollTolerance; };
    return std::min(numLines(), 1 + static_cast<int>(std::ranges::partition_point(lines, isAbove) - lines.begin()));
}

void TextField::setScrollH(int pixels)
{
    // A scroll to the start is settled without `maxScrollH`, and so without a need for the layout.
    setLook(scrollH_, pixels <= 0 ? 0 : std::min(pixels, maxScrollH()));
}

void TextField::setScrollV(int line)
{
    setLook(scrollV_, line <= 1 ? 1 : std::min(line, maxScrollV()));
}

void TextField::scrollToCaret()
{
    // The rectangle includes the present scrolling, so its distance beyond a gutter is just the
    // amount left to scroll.
    const Rectangle caret = caretRectangle();
    if (caret.x < GUTTER)
        setScrollH(scrollH() - toInt(std::ceil(GUTTER - caret.x)));
    else if (caret.x > boxWidth_ - GUTTER)
        setScrollH(scrollH() + toInt(std::ceil(caret.x - boxWidth_ + GUTTER)));

    const double top = caret.y - textOrigin().y;
    const int caretLine = firstLineFrom(top);
    // The first visible line may not lie below the caret's, yet must be far enough down for the
    // caret's foot to fit. In a box shorter than a line the second bound would pass the first, and
    // `min` keeps them in the order that `clamp` requires.
    const int lowestFirstLine = std::min(caretLine, firstLineFrom(top + caret.height + bothGutters - boxHeight_));
    setScrollV(std::clamp(scrollV(), lowestFirstLine, caretLine));
}

} // namespace velmora
