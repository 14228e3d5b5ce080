#pragma once

#include "core/ui/buttons/ColourButtonArrayPanel1.h"
#include "platform/object/Callback.h"

namespace velmora {

class Pavito;

/// The pop-up palette of the whole present colour set, from which a cloner in the drawer takes another colour.
class Pavito_ColourButtonArrayPanel1 : public ColourButtonArrayPanel1 {
    REFLECTED(Pavito_ColourButtonArrayPanel1, ColourButtonArrayPanel1)

public:
    static constexpr int ROWS = 7;
    static constexpr int COLUMNS = 6;
    static constexpr double SWATCH_SIZE = 30;

    void construct() override;
    /// Seven rows of six swatches of the present colour set; empty places stay empty.
    void draw() override;

    Ref<Pavito> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Pavito>& root) { toolTarget_ = root; }
    void setChooseHandler(Callback<Colour> handler) { chooseHandler_ = std::move(handler); }
    /// The set that the panel was last drawn for.
    const std::string& colourPaletteType() const { return colourPaletteType_; }

protected:
    void buttonClickHandler(ButtonEvent& event) override;

private:
    Weak<Pavito> toolTarget_;
    Callback<Colour> chooseHandler_;
    std::string colourPaletteType_;
};

} // namespace velmora
