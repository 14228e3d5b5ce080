#pragma once

#include "core/display/Draw1.h"
#include "core/events/DialogEvent.h"
#include "core/ui/dialogs/TitleBar1.h"

namespace velmora {

class KeyboardEvent;

/// The base of every dialog: a window with a title bar and a masked content area, over a dimming shield. Dispatches
/// `DialogEvent::DIALOG_OPEN`, `DIALOG_CLOSE` and `DIALOG_READY`.
class DialogBox1 : public Draw1 {
    REFLECTED(DialogBox1, Draw1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    /// Reports an opening whenever it is given true.
    void setVisible(bool visible) override;
    void draw() override;

    /// Shows the dialog in front of its siblings and starts listening for keys.
    virtual void show();
    /// Hides the dialog. Every reported close passes through `close(false)` first, so `close(true)` runs an override
    /// twice, nested.
    virtual void close(bool doBroadcast = false);
    virtual void keyHandler(KeyboardEvent& event);
    /// Whether a document handed to the program waits while this dialog shows, since the dialog acts on the work
    /// that the document would replace. Dialogs that a document's opening closes, or that ask nothing of the work, let
    /// it go on.
    virtual bool holdsBackDocuments() const { return true; }
    /// Whether a dialog that began listening for keys after this one still listens: the keys are meant for it.
    bool hasKeyedDialogInFront() const;
    /// Puts a modal question that is no dialog in front of the shown dialogs while it shows, so that the Escape that
    /// closes it closes none of them; `stopStandingInFront` when it goes.
    static void standInFrontOfDialogs(DisplayObject& question);
    static void stopStandingInFront(const DisplayObject& question);
    /// The modal questions shown on the stage, oldest first: the dialogs whose shield is up, and the questions that
    /// stand in front of them.
    static std::vector<Ref<DisplayObject>> modalQuestionsOn(const Stage& stage);

    /// Gives the window the size of the stage and draws it.
    void scaleToScreen();
    /// Scales the window to a share of the stage and centres it there.
    void positionDialogBox();

    double drawWidth() const { return drawWidth_; }
    void setDrawWidth(double width) { drawWidth_ = width; }
    double drawHeight() const { return drawHeight_; }
    void setDrawHeight(double height) { drawHeight_ = height; }
    /// The width of the border round the title bar and the content area.
    double margin() const { return margin_; }
    void setMargin(double margin) { margin_ = margin; }
    std::string title() const;
    void setTitle(const std::string& title);
    bool allowTitleMove() const { return allowTitleMove_; }
    void setAllowTitleMove(bool allow);
    Colour borderColour() const { return borderColour_; }
    void setBorderColour(Colour colour);

    bool closeOnClickOutside() const { return closeOnClickOutside_; }
    void setCloseOnClickOutside(bool closes) { closeOnClickOutside_ = closes; }
    bool listenForESC() const { return listenForESC_; }
    void setListenForESC(bool listen) { listenForESC_ = listen; }
    bool closeOnEnter() const { return closeOnEnter_; }
    void setCloseOnEnter(bool closes) { closeOnEnter_ = closes; }
    /// Called with true when Enter is pressed. With `closeOnEnter`, drawing sets it to `close`.
    const Callback<bool>& enterHandler() const { return enterHandler_; }
    void setEnterHandler(Callback<bool> handler) { enterHandler_ = std::move(handler); }

    /// Asks the host for the whole stage, through `scaleToScreen`.
    bool fillScreen() const { return fillScreen_; }
    void setFillScreen(bool fill) { fillScreen_ = fill; }
    /// Asks the host to place the dialog through `positionDialogBox`.
    bool useLocalPositioning() const { return useLocalPositioning_; }
    void setUseLocalPositioning(bool local) { useLocalPositioning_ = local; }
    /// When above 0, the share of the stage that `positionDialogBox` fills.
    double upperScreenPercentageTheshold() const { return upperScreenPercentageTheshold_; }
    void setUpperScreenPercentageTheshold(double share) { upperScreenPercentageTheshold_ = share; }

    /// Whether drawing shows `loadingMessage` and reports readiness two frames later.
    bool dispatchReady() const { return dispatchReady_; }
    void setDispatchReady(bool dispatch) { dispatchReady_ = dispatch; }
    const std::string& loadingMessage() const { return loadingMessage_; }
    void setLoadingMessage(const std::string& message) { loadingMessage_ = message; }

    /// The shield. Hiding it makes the dialog non-modal.
    const Ref<Rectangle1>& noHitRectangle() const { return noHitRectangle_; }
    /// The window's body, which hosts move and scale.
    const Ref<Rectangle1>& backgroundRectangle() const { return backgroundRectangle_; }
    const Ref<Rectangle1>& contentArea() const { return contentArea_; }
    const Ref<Rectangle1>& contentAreaMask() const { return contentAreaMask_; }
    const Ref<TitleBar1>& titleBar() const { return titleBar_; }
    const Ref<CloseButton1>& closeButton() const { return titleBar_->closeButton(); }

    // Each bag is applied to its part at once, without drawing.
    const Bag& noHitRectangleInit() const { return noHitRectangleInit_; }
    void setNoHitRectangleInit(const Bag& bag);
    const Bag& backgroundRectangleInit() const { return backgroundRectangleInit_; }
    void setBackgroundRectangleInit(const Bag& bag);
    const Bag& contentAreaInit() const { return contentAreaInit_; }
    void setContentAreaInit(const Bag& bag);
    const Bag& titleBarInit() const { return titleBarInit_; }
    void setTitleBarInit(const Bag& bag);

protected:
    virtual void onClicked(MouseEvent& event);
    /// Reports an opening, or closes the dialog and then reports that.
    virtual void dispatchDialogEvent(bool isVisible, DialogReason reason);

private:
    /// Whether this is the dialog shown last of those on the stage, and no other has closed on this press.
    bool takesEscape(KeyboardEvent& press) const;
    void addParts();
    void layOutParts();
    void raise();
    void handleAddedToStage();
    void handleRemovedFromStage();
    void stretchShieldOverStage();
    void beginReadyCountdown();
    void countDownToReady();

    double drawWidth_ = 250;
    double drawHeight_ = 200;
    double margin_ = 5;
    double upperScreenPercentageTheshold_ = -1;
    Colour borderColour_ = 0;
    bool allowTitleMove_ = false;
    bool closeOnClickOutside_ = true;
    bool listenForESC_ = true;
    bool closeOnEnter_ = false;
    bool fillScreen_ = false;
    bool useLocalPositioning_ = false;
    bool dispatchReady_ = false;
    int framesUntilReady_ = 0;
    std::string loadingMessage_ = "Loading...";
    Callback<bool> enterHandler_;
    Ref<Rectangle1> noHitRectangle_;
    Ref<Rectangle1> backgroundRectangle_;
    Ref<Rectangle1> contentArea_;
    Ref<Rectangle1> contentAreaMask_;
    Ref<TitleBar1> titleBar_;
    Ref<TextField1> loadingText_;
    Bag noHitRectangleInit_;
    Bag backgroundRectangleInit_;
    Bag contentAreaInit_;
    Bag titleBarInit_;
};

} // namespace velmora
