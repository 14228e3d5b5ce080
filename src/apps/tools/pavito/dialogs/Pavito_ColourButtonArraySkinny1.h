#pragma once

#include "core/ui/buttons/ColourButtonArray1.h"
#include "platform/object/Callback.h"

namespace velmora {

class Pavito;

/// The swatches of one colour set in the change-selected dialog: "Few" in a column of six, the others in seven rows
/// of six, empty places left out.
class Pavito_ColourButtonArraySkinny1 : public ColourButtonArray1 {
    REFLECTED(Pavito_ColourButtonArraySkinny1, ColourButtonArray1)

public:
    static constexpr double SWATCH_SIZE = 30;

    void draw() override;

    Ref<Pavito> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Pavito>& root) { toolTarget_ = root; }
    void setChooseHandler(Callback<Colour> handler) { chooseHandler_ = std::move(handler); }
    const std::string& colourPaletteType() const { return colourPaletteType_; }
    void setColourPaletteType(const std::string& type) { colourPaletteType_ = type; }

protected:
    void buttonClickHandler(ButtonEvent& event) override;

private:
    Weak<Pavito> toolTarget_;
    Callback<Colour> chooseHandler_;
    std::string colourPaletteType_{"Few"};
};

} // namespace velmora
