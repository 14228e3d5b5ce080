/*
 * Shows the tool's present colour set as a fixed grid of swatches and hands a pressed colour to
 * the choose handler. The colours are read from the settings on each draw, so a change of set
 * appears only after a redraw.
 */
#include "apps/tools/pavito/drawer/Pavito_ColourButtonArrayPanel1.h"

#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "core/events/ButtonEvent.h"

namespace velmora {

DESCRIBE(Pavito_ColourButtonArrayPanel1) {}

void Pavito_ColourButtonArrayPanel1::construct()
{
    Super::construct();
    setNumRows(ROWS);
    setNumColumns(COLUMNS);
    setButtonSize(SWATCH_SIZE);
}

void Pavito_ColourButtonArrayPanel1::draw()
{
    const Ref<Pavito_Settings> settings = toolTarget()->tileSettings();
    colourPaletteType_ = settings->colourPaletteType();
    Table<int> colours;
    for (const std::vector<int>& row : settings->colourArray()) {
        // resize pads short rows with empty places and cuts rows longer than six; the table is
        // brought to seven rows the same way below.
        colours.push_back(row);
        colours.back().resize(COLUMNS, Pavito_Settings::EMPTY_COLOUR);
    }
    colours.resize(ROWS, std::vector<int>(COLUMNS, Pavito_Settings::EMPTY_COLOUR));
    setColourArray(colours);
    Super::draw();
}

void Pavito_ColourButtonArrayPanel1::buttonClickHandler(ButtonEvent& event)
{
    Super::buttonClickHandler(event);
    const int row = currentSelectionRow();
    const int column = currentSelectionColumn();
    const Table<int>& colours = colourArray();
    // The selection may lie outside the table, so both indices are checked before use.
    if (row < 0 || row >= static_cast<int>(colours.size()) || column < 0 ||
        column >= static_cast<int>(colours[static_cast<std::size_t>(row)].size()))
        return;
    const int colour = colours[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    // Negative values are not passed on, whereas black, which is 0, is a valid choice.
    if (colour >= 0 && chooseHandler_)
        chooseHandler_(static_cast<Colour>(colour));
}

} // namespace velmora
