#pragma once

#include "apps/appKit/panels/ButtonPanel.h"

namespace velmora {

/// What governs the picture button: forced off, following the annotation tint, or as asked.
enum class ImageEnableStatus { None, WaitForTrue, StopWait, Definitely };
TEXT_ENUM(ImageEnableStatus, "", "waitForTrue", "stopWait", "definitely")

/// The pencil and picture buttons, and the link between the annotation layer and the rest of the application.
class App_AnnotationButtonPanel : public ButtonPanel {
    REFLECTED(App_AnnotationButtonPanel, ButtonPanel)

public:
    void construct() override;
    /// The annotation's own buttons are kept no larger than this panel's.
    void setScaleX(double scale) override;

    /// Makes the buttons and starts listening to the annotation layer.
    void addDrawButton();
    /// No `offsetY` is one button size; no `fontSize`, the usual one.
    Ref<App_ToolTip1> addToolTip(const Ref<App_Button1>& button, const TextPair& text, Align align = Align::Centre,
                                 VAlign vAlign = VAlign::Bottom, double offsetX = 0, double offsetY = NaN,
                                 int fontSize = -1);
    virtual void addAnnotationToolTips(Align align = Align::Centre, VAlign vAlign = VAlign::Bottom,
                                       double offsetY = NaN);
    /// Switches the picture button and the keyboard shortcuts, and answers what was applied. A status stays in force
    /// until another is given.
    bool enableImageImporter(bool enabled, ImageEnableStatus status = ImageEnableStatus::None);
    void drawOnRelease();
    void resetDrawButton();
    void switchLanguage();

    bool includeImageButton() const { return includeImageButton_; }
    void setIncludeImageButton(bool include) { includeImageButton_ = include; }
    ImageEnableStatus imageEnableStatus() const { return imageEnableStatus_; }
    const Ref<App_Button1>& drawButton() const { return drawButton_; }
    const Ref<App_Button1>& imageButton() const { return imageButton_; }
    const Ref<App_ToolTip1>& drawButtonToolTip() const { return drawButtonToolTip_; }
    const Ref<App_ToolTip1>& imageButtonToolTip() const { return imageButtonToolTip_; }

protected:
    virtual void imageOnRelease();

private:
    void addPencilButton();
    void addPictureButton();
    void listenToAnnotation();
    void handleTint(bool shown);
    void setPencilLit(bool lit);
    void giveAnnotationItsTexts();

    bool includeImageButton_ = false;
    ImageEnableStatus imageEnableStatus_ = ImageEnableStatus::None;
    Align drawButtonToolTipAlign_ = Align::Centre;
    VAlign drawButtonToolTipVerticalAlign_ = VAlign::Bottom;
    double drawButtonToolTipOffsetX_ = 0;
    double drawButtonToolTipOffsetY_ = NaN;
    int drawButtonToolTipFontSize_ = -1;
    Ref<App_Button1> drawButton_;
    Ref<App_Button1> imageButton_;
    Ref<App_ToolTip1> drawButtonToolTip_;
    Ref<App_ToolTip1> imageButtonToolTip_;
};

} // namespace velmora
