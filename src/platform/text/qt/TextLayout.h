#pragma once

#include "platform/text/StyledText.h"

#include <QGlyphRun>
#include <QRectF>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace velmora {

/// A text broken into lines, with its origin at the top left. Every paragraph is shaped at one large size and scaled
/// down, so sizes may be fractional, measures are in exact proportion to them and all labels share one font.
class TextLayout {
public:
    /// One laid-out line: its characters, its place and its measures.
    struct Line {
        TextRange range; ///< Without the line break that may follow.
        double x = 0;
        double top = 0;
        double width = 0;
        double ascent = 0;
        double descent = 0;
        double leading = 0;
        bool isWrapped = false; ///< Its paragraph goes on in the next line.
        int paragraph = 0;
        int numberInParagraph = 0;

        double bottom() const { return top + ascent + descent; }
    };

    enum class Step { Character, Word };

    /// `emptyStyle` measures a text without characters. Lines wrap at `wrapWidth`, margins included, if it is given.
    TextLayout(const StyledText& text, const TextStyle& emptyStyle, std::optional<double> wrapWidth);
    ~TextLayout();

    /// Sets each line's `x` by its paragraph's alignment and margins.
    void alignWithin(double width);

    /// Of the widest line.
    double width() const { return width_; }
    double widthWithMargins() const { return widthWithMargins_; }
    double height() const { return lines_.back().bottom(); }

    /// There is at least one.
    const std::vector<Line>& lines() const { return lines_; }
    int lineOf(int index) const;
    int lineNear(double y) const;

    /// Where a caret before character `index` stands on that line.
    double caretX(const Line& line, int index) const;
    int caretNear(const Line& line, double x) const;
    std::optional<int> characterAt(QPointF point) const;
    /// What the characters of `range` cover on that line.
    QRectF box(const Line& line, TextRange range) const;

    int nextCaret(int index, Step step) const;
    int previousCaret(int index, Step step) const;
    TextRange wordAt(int index) const;

    void paint(QPainter& painter, const Line& line) const;

private:
    class Paragraph;

    /// Glyphs of one colour on one line, in their paragraph's shaping space.
    struct Ink {
        QList<QGlyphRun> glyphs;
        QRectF underline;
        Colour colour;
    };

    void addLines(Paragraph& paragraph, std::optional<double> wrapWidth);
    const Paragraph& paragraphOf(int index) const;
    QTextLine shapedLine(const Line& line) const;
    const std::vector<Ink>& inkOf(const Line& line) const;

    StyledText text_;
    std::vector<std::unique_ptr<Paragraph>> paragraphs_;
    std::vector<Line> lines_;
    mutable std::vector<std::vector<Ink>> ink_;
    double width_ = 0;
    double widthWithMargins_ = 0;
};

} // namespace velmora
