#pragma once

#include "core/older/container/kyCompositeSimple.h"

namespace velmora::older {

class kyEvent;

/// One cell of a table: its place in the grid and how it is drawn.
struct TableCell {
    int row = 0;
    int col = 0;
    /// Makes a composite of the normal shape, the highlight and the contents, and places it.
    ShapeMaker maker;
};

/// Which parts of a table take the pointer.
struct TableParameters {
    bool makeClickable = true;
    bool makeContentClickable = false;
};

/// A grid of cells, each of which a release flips between its normal shape and its highlight. Dispatches the
/// `kyEvent`s TABLE_CELL_PRESS, _SELECT and _DESELECT with {where, row, col}.
class kyTable2Simple : public GlyphLayer {
    REFLECTED(kyTable2Simple, GlyphLayer)

public:
    static Ref<kyTable2Simple> create(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps,
                                      const std::vector<TableCell>& cells, TableParameters parameters = {},
                                      const ShapeMaker& background = {});
    static ShapeMaker pair(const Bag& mcProps, const std::vector<TableCell>& cells, TableParameters parameters = {},
                           const ShapeMaker& background = {});

    /// The cells in the order they were made.
    const std::vector<Ref<kyCompositeSimple>>& objects() const { return objects_; }
    /// Throws for an address that the table lacks.
    Ref<kyCompositeSimple> cellLocation(int row, int col) const;
    Ref<DisplayObject> backgroundShape() const { return backgroundShape_; }

private:
    void addCell(const TableCell& cell, TableParameters parameters);
    void report(EventType<kyEvent> type, int row, int col);
    void flip(int row, int col, bool selected);

    std::vector<Ref<kyCompositeSimple>> objects_;
    std::vector<std::vector<Ref<kyCompositeSimple>>> cellLocation_;
    Ref<DisplayObject> backgroundShape_;
};

} // namespace velmora::older
