/*
 * Breaks styled text into lines, measures them, finds carets and characters in them and paints
 * them, all on top of `QTextLayout`. Each paragraph is shaped at a large size, and its `scale`
 * turns shaped lengths into pixels. The constructor fills `lines_` in text order; `alignWithin`
 * then has to set their x before positions are asked for. Text positions count characters while Qt
 * counts 16-bit units, and `Paragraph` converts between them. A line's glyphs are collected at its
 * first painting and kept in `ink_`.
 */
#include "platform/text/qt/TextLayout.h"

#include "platform/object/PaintingBand.h"
#include "platform/text/qt/Fonts.h"

#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <mutex>

namespace velmora {

namespace {

/// Glyphs shaped on the main thread lead to its font engines, which fill their caches of rendered glyphs without a
/// lock: the threads that paint parts of one frame at once draw glyphs one at a time.
std::mutex glyphDrawing;

// The largest font of a paragraph is shaped at this many pixels, so a text of size 12 has a scale
// of 12 / 256 = 0.046875.
constexpr int shapingSize = 256;
constexpr double smallestSize = 0.1;
constexpr double largestSize = 4096;
// Stands for infinity where a line does not wrap, as Qt keeps layout lengths in fixed point and
// needs a finite one.
constexpr double endlessLine = 8'000'000;
/// A line may overrun by this much, so that rounding never wraps a text in a box of its own width.
constexpr double wrapTolerance = 0.05;

// As parts of the font size.
constexpr double underlineOffset = 0.1;
constexpr double underlineThickness = 0.07;

double usableSize(const TextStyle& style)
{
    // NaN takes the default size. The lower bound keeps a paragraph's scale above 0, which widths
    // are divided by.
    return isnan(style.size) ? TextStyle().size : clamp(style.size, smallestSize, largestSize);
}

bool isBeyond16Bits(char32_t character)
{
    return QChar::requiresSurrogates(character);
}

bool isNoBreakSpace(QChar unit)
{
    constexpr char16_t NO_BREAK_SPACE = 0x00A0;
    constexpr char16_t NARROW_NO_BREAK_SPACE = 0x202F;
    return unit == NO_BREAK_SPACE || unit == NARROW_NO_BREAK_SPACE;
}

/// A word too long for its line is cut where it overflows, which may fall beside a no-break space, as between a
/// quoted name and its closing mark. Such a cut moves back to before the characters that the space joins, when the
/// line keeps something.
void keepJoined(QTextLine& line, const QString& text, double width)
{
    const int start = line.textStart();
    const int end = start + line.textLength();
    if (end >= text.size())
        return;
    int cut = end;
    // Take "10 km" with a no-break space at 2 and a cut at 3. The space lies before the cut, then
    // after it at 2, so the cut ends at 1 and "0" moves down with the rest. The test for a low
    // surrogate keeps a pair whole.
    while (cut > start && (isNoBreakSpace(text[cut]) || isNoBreakSpace(text[cut - 1]) || text[cut].isLowSurrogate()))
        --cut;
    // Where everything back to the line's start is joined, Qt's cut stands: a line that kept
    // nothing would not get on through the text.
    if (cut != end && cut > start)
        line.setNumColumns(cut - start, width);
}

} // namespace

/// One paragraph in shaping space. It converts between the text's positions and Qt's 16-bit units.
class TextLayout::Paragraph {
public:
    // `characters_` is a view that owns nothing, so `text` must outlive the paragraph; the layout
    // passes its member `text_`.
    Paragraph(const StyledText& text, TextRange place, const TextStyle& emptyStyle)
        : range(place), style(text.styleAt(place.begin, emptyStyle)), characters_(text.characters(place))
    {
        const std::vector<StyledText::Run> runs = text.runs(range);
        double size = usableSize(style);
        // The largest run sets the scale. Sizes 12 and 24 give 24 / 256, so the larger is shaped
        // at 256 and the smaller at 128.
        for (const StyledText::Run& run : runs)
            size = max(size, usableSize(run.style));
        scale = size / shapingSize;

        // `fontOf` divides by `scale`, which must therefore be final before any font is made.
        shaped.setFont(fontOf(style));
        shaped.setText(QString::fromUcs4(characters_.data(), static_cast<qsizetype>(characters_.size())));
        shaped.setTextOption(options());
        // Qt then keeps the shaped glyphs after `endLayout`, for the caret and glyph queries that
        // come later.
        shaped.setCacheEnabled(true);
        // `formats` needs the text set already, because `toUnits` compares against its length. A
        // single run is covered by `setFont`.
        if (runs.size() > 1)
            shaped.setFormats(formats(runs));
    }

    // For three characters of which the second lies beyond 16 bits, positions 0, 1, 2 and 3 become
    // units 0, 1, 3 and 4. A position outside the paragraph goes to its nearer end.
    int toUnits(int index) const
    {
        const auto before = characters_.substr(0, std::clamp(index - range.begin, 0, range.length()));
        return static_cast<int>(before.size() + (isNarrow() ? 0 : std::ranges::count_if(before, isBeyond16Bits)));
    }

    int toIndex(int units) const
    {
        if (isNarrow())
            return range.begin + std::clamp(units, 0, range.length());
        int count = 0;
        // A unit inside a surrogate pair counts as the position after it: with the same three
        // characters, unit 2 leaves 1 after the first and -1 after the second, which gives
        // position 2.
        for (; units > 0 && count < range.length(); ++count)
            units -= isBeyond16Bits(characters_[count]) ? 2 : 1;
        return range.begin + count;
    }

    double leftInset(int lineNumber) const { return style.leftMargin + (lineNumber == 0 ? style.indent : 0); }

    TextRange range;
    TextStyle style;
    /// Pixels to one unit of shaping space.
    double scale = 1;
    QTextLayout shaped;

private:
    // Equal lengths mean that each character took one unit, so positions convert without counting.
    bool isNarrow() const { return shaped.text().size() == range.length(); }

    QFont fontOf(const TextStyle& runStyle) const
    {
        // Qt accepts no pixel size below 1, which a tiny run beside a huge one could round to.
        return packagedFont(runStyle, std::max(1, toInt(round(usableSize(runStyle) / scale))));
    }

    QTextOption options() const
    {
        constexpr double tabStop = 2.5 * shapingSize;
        // Only justifying is left to Qt, as it stretches the line itself. Centred and
        // right-aligned lines are shaped as left-aligned ones and moved by `alignWithin`.
        QTextOption option(style.align == TextAlign::Justify ? Qt::AlignJustify : Qt::AlignLeft);
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        option.setTabStopDistance(tabStop);
        return option;
    }

    QList<QTextLayout::FormatRange> formats(const std::vector<StyledText::Run>& runs) const
    {
        QList<QTextLayout::FormatRange> result;
        for (const StyledText::Run& run : runs) {
            QTextCharFormat format;
            format.setFont(fontOf(run.style));
            const int begin = toUnits(run.range.begin);
            result.push_back({begin, toUnits(run.range.end) - begin, format});
        }
        return result;
    }

    std::u32string_view characters_;
};

TextLayout::TextLayout(const StyledText& text, const TextStyle& emptyStyle, std::optional<double> wrapWidth)
    : text_(text)
{
    // The paragraph joins `paragraphs_` before its lines are made, since `addLines` takes its
    // number from the vector's size.
    for (const TextRange range : text_.paragraphs())
        addLines(*paragraphs_.emplace_back(std::make_unique<Paragraph>(text_, range, emptyStyle)), wrapWidth);
    // Entries match `lines_` by index, so the lines must not change in number from here on.
    ink_.resize(lines_.size());
}

// Defined here because destroying the paragraphs needs the complete `Paragraph` type.
TextLayout::~TextLayout() = default;

void TextLayout::addLines(Paragraph& paragraph, std::optional<double> wrapWidth)
{
    QTextLayout& shaped = paragraph.shaped;
    shaped.beginLayout();
    for (QTextLine part = shaped.createLine(); part.isValid(); part = shaped.createLine()) {
        const double margins = paragraph.leftInset(part.lineNumber()) + paragraph.style.rightMargin;
        const double room = wrapWidth ? std::fmax(0, *wrapWidth - margins) : Infinity;
        // Room is in pixels, while Qt wants shaped units: 100 pixels at a scale of 0.046875 are
        // about 2134.
        const double lineWidth = min((room + wrapTolerance) / paragraph.scale, endlessLine);
        part.setLineWidth(lineWidth);
        keepJoined(part, shaped.text(), lineWidth);

        Line line;
        const int endUnit = part.textStart() + part.textLength();
        // Qt reports units within the paragraph; the stored range holds positions in the whole
        // text.
        line.range = {paragraph.toIndex(part.textStart()), paragraph.toIndex(endUnit)};
        line.isWrapped = line.range.end < paragraph.range.end;
        // The leading of the line before makes the gap, so the first line starts at 0 whatever its
        // own leading.
        line.top = lines_.empty() ? 0 : lines_.back().bottom() + lines_.back().leading;
        line.width = part.horizontalAdvance() * paragraph.scale;
        // Blanks that end a paragraph measure, as far as there is room; those at a wrap do not.
        if (!line.isWrapped && text_.characters(line.range).ends_with(U' '))
            line.width = max(line.width, min(part.cursorToX(endUnit) * paragraph.scale, room));
        line.ascent = part.ascent() * paragraph.scale;
        line.descent = part.descent() * paragraph.scale;
        line.leading = paragraph.style.leading;
        line.paragraph = static_cast<int>(paragraphs_.size()) - 1;
        line.numberInParagraph = part.lineNumber();
        lines_.push_back(line);

        width_ = max(width_, line.width);
        // Margins differ between a first line and the rest, so the widest total may belong to a
        // line that is not the widest itself.
        widthWithMargins_ = max(widthWithMargins_, line.width + margins);
    }
    shaped.endLayout();
}

void TextLayout::alignWithin(double width)
{
    for (Line& line : lines_) {
        const Paragraph& paragraph = *paragraphs_[line.paragraph];
        // Each x starts afresh from the inset, so the text can be aligned again for another width
        // without shaping. A centred line of 60 in a width of 100 without margins lands at 20; one
        // that overruns has no spare and stays at its inset.
        line.x = paragraph.leftInset(line.numberInParagraph);
        const double spare = std::fmax(0, width - line.x - line.width - paragraph.style.rightMargin);
        if (paragraph.style.align == TextAlign::Center)
            line.x += spare / 2;
        else if (paragraph.style.align == TextAlign::Right)
            line.x += spare;
    }
}

int TextLayout::lineOf(int index) const
{
    const auto next = std::ranges::partition_point(lines_, [&](const Line& line) { return line.range.begin <= index; });
    return std::max(0, static_cast<int>(next - lines_.begin()) - 1);
}

int TextLayout::lineNear(double y) const
{
    // Any y finds a line: the first for a point above the text, the last for one below.
    const auto next = std::ranges::partition_point(lines_, [&](const Line& line) { return line.top <= y; });
    return std::max(0, static_cast<int>(next - lines_.begin()) - 1);
}

double TextLayout::caretX(const Line& line, int index) const
{
    const Paragraph& paragraph = *paragraphs_[line.paragraph];
    // A position outside the line goes to its nearer end, which lets `box` take a range that runs
    // on over other lines.
    const int units = paragraph.toUnits(std::clamp(index, line.range.begin, line.range.end));
    return line.x + shapedLine(line).cursorToX(units) * paragraph.scale;
}

int TextLayout::caretNear(const Line& line, double x) const
{
    const Paragraph& paragraph = *paragraphs_[line.paragraph];
    // The bounds keep a huge x within what Qt can measure, and `fmax` turns NaN into 0.
    const double shapedX = std::fmin(std::fmax((x - line.x) / paragraph.scale, 0), endlessLine);
    const int index = paragraph.toIndex(shapedLine(line).xToCursor(shapedX));
    // The end of a wrapped line is the start of the next, where the caret would show.
    return line.isWrapped && index >= line.range.end ? previousCaret(line.range.end, Step::Character) : index;
}

std::optional<int> TextLayout::characterAt(QPointF point) const
{
    const Line& line = lines_[lineNear(point.y())];
    // The gap that positive leading leaves below a line still belongs to it; a negative leading
    // takes nothing away.
    const bool isOnLine = point.y() >= line.top && point.y() < line.bottom() + max(0, line.leading);
    if (!isOnLine || !(point.x() >= line.x && point.x() < caretX(line, line.range.end)))
        return std::nullopt;
    const int caret = caretNear(line, point.x());
    // `caretNear` rounds to the nearer edge, so the right half of a character yields the caret
    // behind it. For a character from 10 to 20 and a point at 17, the caret at 20 lies past the
    // point, and one step back names the character.
    const bool isPast = caret >= line.range.end || (caret > line.range.begin && caretX(line, caret) > point.x());
    return isPast ? previousCaret(caret, Step::Character) : caret;
}

QRectF TextLayout::box(const Line& line, TextRange range) const
{
    // In right-to-left text the caret of the range's end may lie left of that of its start, and
    // normalizing puts the edges in order.
    return QRectF(QPointF(caretX(line, range.begin), line.top), QPointF(caretX(line, range.end), line.bottom()))
        .normalized();
}

int TextLayout::nextCaret(int index, Step step) const
{
    const Paragraph& paragraph = paragraphOf(index);
    // Qt knows just the one paragraph, so at its end the step goes over the line break by hand,
    // and stops at the end of the text. `previousCaret` mirrors this at a paragraph's start.
    if (index >= paragraph.range.end)
        return std::min(index + 1, text_.length());
    const auto mode = step == Step::Word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    return paragraph.toIndex(paragraph.shaped.nextCursorPosition(paragraph.toUnits(index), mode));
}

int TextLayout::previousCaret(int index, Step step) const
{
    const Paragraph& paragraph = paragraphOf(index);
    if (index <= paragraph.range.begin)
        return std::max(index - 1, 0);
    const auto mode = step == Step::Word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    return paragraph.toIndex(paragraph.shaped.previousCursorPosition(paragraph.toUnits(index), mode));
}

TextRange TextLayout::wordAt(int index) const
{
    const Paragraph& paragraph = paragraphOf(index);
    if (paragraph.range.isEmpty())
        return paragraph.range;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, paragraph.shaped.text());
    finder.setPosition(paragraph.toUnits(std::min(index, paragraph.range.end - 1)));
    // Going forward first makes a position at a word's start find that word, not the one before:
    // in "one two", index 4 goes on to 7 and then back to 4.
    const int end = paragraph.toIndex(static_cast<int>(finder.toNextBoundary()));
    return {paragraph.toIndex(static_cast<int>(finder.toPreviousBoundary())), end};
}

void TextLayout::paint(QPainter& painter, const Line& line) const
{
    const double scale = paragraphs_[line.paragraph]->scale;
    const QTransform outer = painter.worldTransform();
    // The shaped lines are not given positions, so each draws from its own corner, and the
    // transform scales it and moves it into place.
    painter.setWorldTransform(QTransform(scale, 0, 0, scale, line.x, line.top) * outer);
    for (const Ink& ink : inkOf(line)) {
        const QColor colour = QColor::fromRgb(ink.colour);
        painter.setPen(colour);
        const std::scoped_lock turn(glyphDrawing);
        for (const QGlyphRun& glyphs : ink.glyphs)
            painter.drawGlyphRun({}, glyphs);
        if (!ink.underline.isEmpty())
            painter.fillRect(ink.underline, colour);
    }
    painter.setWorldTransform(outer);
}

const TextLayout::Paragraph& TextLayout::paragraphOf(int index) const
{
    return *paragraphs_[lines_[lineOf(index)].paragraph];
}

QTextLine TextLayout::shapedLine(const Line& line) const
{
    return paragraphs_[line.paragraph]->shaped.lineAt(line.numberInParagraph);
}

const std::vector<TextLayout::Ink>& TextLayout::inkOf(const Line& line) const
{
    // The index comes from the address, so `line` must be an element of `lines_` and not a copy.
    std::vector<Ink>& inks = ink_[&line - lines_.data()];
    // Ink that is already kept returns ahead of `refuseOnBand`, so only the painting that has to
    // build it meets that check.
    if (!inks.empty())
        return inks;

    const Paragraph& paragraph = *paragraphs_[line.paragraph];
    const QTextLine part = shapedLine(line);
    for (const StyledText::Run& run : text_.runs(line.range)) {
        const int begin = paragraph.toUnits(run.range.begin);
        const int end = paragraph.toUnits(run.range.end);
        refuseOnBand("shapes a line of text");
        Ink ink{part.glyphRuns(begin, end - begin), {}, run.style.color};
        if (run.style.underline) {
            // The ink is painted under the line's transform, so the underline is measured in
            // shaped units too.
            const double size = usableSize(run.style) / paragraph.scale;
            const double left = part.cursorToX(begin);
            // The line's measured width leaves out blanks at a wrap, so the underline does not run
            // on beneath them.
            const double right = min(part.cursorToX(end), line.width / paragraph.scale);
            ink.underline = {left, part.ascent() + underlineOffset * size, right - left, underlineThickness * size};
        }
        inks.push_back(std::move(ink));
    }
    return inks;
}

} // namespace velmora
