#pragma once

#include "apps/appKit/dialogs/App_DialogBox1.h"
#include "platform/time/Scheduler.h"

namespace velmora {

class App_Button1;
class App_ToolTip1;
class ButtonEvent;
class KeyboardEvent;
class Pavito;
class Pavito_ButtonTitleAndIcon1;
class TextField1;

/// The full-screen dialog with which the tile tool starts, and which returns after every reset: the user picks
/// the colours and the shape the tiles start with, opens a saved document or switches the language. While it
/// shows, the keyboard shortcuts are off.
class Pavito_OpeningDialog : public App_DialogBox1 {
    REFLECTED(Pavito_OpeningDialog, App_DialogBox1)

public:
    /// A document that opens closes it, as one chosen here would.
    bool holdsBackDocuments() const override { return false; }
    static constexpr double DESIGN_SIZE = 800;

    /// A choice of the dialog: what it makes of the tiles.
    struct Choice {
        std::string_view paletteType;
        double tileEllipsePercent;
        double objectOutlineThickness;
    };
    static const Choice& choice(std::size_t index);

    void construct() override;
    void draw() override;
    void show() override;
    /// Without broadcast also when a document is opened from it; a choice closes it with broadcast.
    void close(bool doBroadcast = false) override;
    void keyHandler(KeyboardEvent& event) override;

    Ref<Pavito> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Pavito>& root) { toolTarget_ = root; }
    /// The language in which the texts were set last.
    int localizationIndex() const { return localizationIndex_; }
    bool closedOnce() const { return closedOnce_; }

    /// Keeps the row of choices centred and scaled to the window.
    void adjustOrientationIfNeeded();
    void clickFewHandler();
    void clickManyHandler();
    void clickBeadHandler();
    void switchLanguage();

    const std::vector<Ref<Pavito_ButtonTitleAndIcon1>>& choiceButtons() const { return choiceButtons_; }
    const Ref<App_Button1>& languageButton() const { return languageButton_; }
    const Ref<App_Button1>& openButton() const { return openButton_; }
    const Ref<TextField1>& instructions() const { return instructions_; }

private:
    void buildContent();
    void addSwatches(const Ref<Pavito_ButtonTitleAndIcon1>& button, std::size_t index);
    void placeCornerButtons();
    void makeToolTips();
    void setTexts();
    void setToolTipTexts();
    void choose(std::size_t index);
    void closeWithoutBroadcast();
    void drawerFirstSlid();
    void openDocument();
    void switchLanguageAndApplication();
    void keepShortcutsOff();

    Weak<Pavito> toolTarget_;
    int localizationIndex_ = 0;
    bool closedOnce_ = false;
    double buttonSide_ = 0;
    Ref<Sprite> content_;
    Ref<TextField1> instructions_;
    std::vector<Ref<Pavito_ButtonTitleAndIcon1>> choiceButtons_;
    Ref<App_Button1> languageButton_;
    Ref<App_ToolTip1> languageToolTip_;
    Ref<App_Button1> openButton_;
    Ref<App_ToolTip1> openToolTip_;
    DelayedCall shortcutCheck_;
};

} // namespace velmora
