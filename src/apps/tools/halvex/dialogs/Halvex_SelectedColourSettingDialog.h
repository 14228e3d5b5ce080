#pragma once

#include "apps/appKit/dialogs/App_DialogBox1.h"
#include "platform/time/Timer.h"

namespace velmora {

class DialogEvent;
class Halvex;
class TextFormat1;

/// The frame of the change-selected dialog that the painter's palette opens: movable by its title, built when ready,
/// kept on the stage, and leaving the picture button and the keyboard usable. Each tool builds its content.
class Halvex_SelectedColourSettingDialog : public App_DialogBox1 {
    REFLECTED(Halvex_SelectedColourSettingDialog, App_DialogBox1)

public:
    /// Milliseconds from a showing to the pull back onto the stage.
    static constexpr int KEEP_CONTAINED_DELAY = 100;

    void construct() override;
    /// The framework's dialog has no content; a tool's sets its sizes and then calls `setupBuild`.
    void draw() override;
    void show() override;
    void close(bool doBroadcast = false) override;

    Ref<Halvex> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Halvex>& root) { toolTarget_ = root; }
    double buttonSize() const { return buttonSize_; }
    void setButtonSize(double size) { buttonSize_ = size; }

    /// Moves the frame left and up until its right and bottom edges are on the stage.
    void keepContained();

    // Hooks of the tools.

    virtual void updateColourPicker() {}
    virtual void openColourPicker() {}
    virtual void updateColourPaletteType(const std::string& newValue);
    virtual void switchLanguage() {}

protected:
    /// Draws the frame, and builds the content now on the desktop or once the frame is ready elsewhere.
    void setupBuild();
    virtual void buildContentArea() {}

    double elementSize() const { return elementSize_; }
    void setElementSize(double size) { elementSize_ = size; }
    double cellHeight() const { return cellHeight_; }
    void setCellHeight(double height) { cellHeight_ = height; }
    const Ref<TextFormat1>& textFormatLabel() const { return textFormatLabel_; }

private:
    void dialogAreaHandler(DialogEvent& event);

    Weak<Halvex> toolTarget_;
    double buttonSize_ = 40;
    double elementSize_ = NaN;
    double cellHeight_ = NaN;
    Ref<TextFormat1> textFormatLabel_;
    DelayedCall keepContainedCall_;
};

} // namespace velmora
