/*
 * Lays a named colour set out as a table of swatches and reports the colour of a clicked one to
 * the choose handler. Drawing flattens the set and cuts it again into rows of the grid's width; a
 * click finds its colour in that same table, by the row and column kept in the button's custom
 * info.
 */
#include "apps/tools/pavito/dialogs/Pavito_ColourButtonArraySkinny1.h"

#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "core/events/ButtonEvent.h"
#include "core/ui/buttons/Button1.h"

namespace velmora {

namespace {

struct GridShape {
    int rows;
    int columns;
};

constexpr GridShape FEW_GRID{6, 1};
constexpr GridShape WIDE_GRID{7, 6};
constexpr double GAP_SHARE = 0.2;

} // namespace

DESCRIBE(Pavito_ColourButtonArraySkinny1)
{
    info.property("colourPaletteType", &Pavito_ColourButtonArraySkinny1::colourPaletteType,
                  &Pavito_ColourButtonArraySkinny1::setColourPaletteType);
}

void Pavito_ColourButtonArraySkinny1::draw()
{
    const GridShape shape = colourPaletteType_ == Pavito_Settings::FEW ? FEW_GRID : WIDE_GRID;
    std::vector<int> entries;
    for (const std::vector<int>& row : Pavito_Settings::colourSetNamed(colourPaletteType_))
        entries.insert(entries.end(), row.begin(), row.end());
    Table<int> table;
    for (std::size_t next = 0; next < entries.size(); next += static_cast<std::size_t>(shape.columns)) {
        std::vector<int> row(entries.begin() + static_cast<std::ptrdiff_t>(next),
                             entries.begin() +
                                 static_cast<std::ptrdiff_t>(std::min(entries.size(), next + shape.columns)));
        // Pads a short last row so that all rows are equally long: 40 colours in 6 columns make 7
        // rows, the last with 4 colours and 2 empty places.
        row.resize(static_cast<std::size_t>(shape.columns), Pavito_Settings::EMPTY_COLOUR);
        table.push_back(row);
    }
    setNumRows(static_cast<int>(table.size()));
    setNumColumns(shape.columns);
    setButtonSize(SWATCH_SIZE);
    setSpacingButtonPercent(GAP_SHARE);
    setToggleButtons(false);
    setColourArray(table);
    Super::draw();
}

void Pavito_ColourButtonArraySkinny1::buttonClickHandler(ButtonEvent& event)
{
    // The base class handles the click first, even when no choose handler is set.
    Super::buttonClickHandler(event);
    const auto button = event.target<Button1>();
    if (!button || !chooseHandler_)
        return;
    const int row = button->customInfo()["row"].toInt();
    const int column = button->customInfo()["column"].toInt();
    const Table<int>& colours = colourArray();
    if (row < 0 || row >= static_cast<int>(colours.size()))
        return;
    const std::vector<int>& cells = colours[static_cast<std::size_t>(row)];
    // A negative cell stands for no colour, so it must be refused before the cast to Colour.
    if (column < 0 || column >= static_cast<int>(cells.size()) || cells[static_cast<std::size_t>(column)] < 0)
        return;
    chooseHandler_(static_cast<Colour>(cells[static_cast<std::size_t>(column)]));
}

} // namespace velmora
