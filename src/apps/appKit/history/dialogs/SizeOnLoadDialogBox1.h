#pragma once

#include "core/ui/dialogs/DialogBox1.h"
#include "platform/time/Scheduler.h"

namespace velmora {

class App;
namespace texts {
struct Dialog;
}

/// Says that a document needs a larger window, and offers to load it anyway. It loads by itself once the window fits.
class SizeOnLoadDialogBox1 : public DialogBox1 {
    REFLECTED(SizeOnLoadDialogBox1, DialogBox1)

public:
    /// The dialog keeps the language that the root has now.
    explicit SizeOnLoadDialogBox1(const Ref<App>& toolTarget = nullptr);
    void construct() override;
    void draw() override;
    void show() override;
    void close(bool doBroadcast = false) override;
    void setVisible(bool visible) override;
    void keyHandler(KeyboardEvent& event) override;

    /// The load action and the cancel action.
    void setFunctionArray(std::vector<Callback<>> actions) { functionArray_ = std::move(actions); }
    bool capableOfRotating() const { return capableOfRotating_; }
    void setCapableOfRotating(bool capable) { capableOfRotating_ = capable; }

    /// The window that the document needs.
    double minimumStageWidth() const { return minimumStageWidth_; }
    void setMinimumStageWidth(double width) { minimumStageWidth_ = width; }
    double minimumStageHeight() const { return minimumStageHeight_; }
    void setMinimumStageHeight(double height) { minimumStageHeight_ = height; }
    /// The stage at which the document was saved.
    double oldStageWidth() const { return oldStageWidth_; }
    void setOldStageWidth(double width) { oldStageWidth_ = width; }
    double oldStageHeight() const { return oldStageHeight_; }
    void setOldStageHeight(double height) { oldStageHeight_ = height; }
    /// The size that the dialog is waiting for; `show` sets it to the minimum.
    double oldWindowWidth() const { return oldWindowWidth_; }
    void setOldWindowWidth(double width) { oldWindowWidth_ = width; }
    double oldWindowHeight() const { return oldWindowHeight_; }
    void setOldWindowHeight(double height) { oldWindowHeight_ = height; }

    const Ref<TextField1>& messageTextField() const { return messageTextField_; }
    /// Places the dialog again and tests the window.
    void updateWarningText();

protected:
    void dispatchDialogEvent(bool isVisible, DialogReason reason) override;

private:
    enum class Choice { Load, Cancel };

    const texts::Dialog& dialogTexts() const;
    double unit() const;
    void makeMessage();
    void makeButtons();
    Callback<> actionFor(Choice choice) const;
    void chooseByButton(Choice choice);
    void chooseAtOnce(Choice choice, DialogReason reason);
    void stopFollowingWindow();
    void changeWarningText();
    void performResizeUpdate();

    Weak<App> toolTarget_;
    int localizationIndex_ = 0;
    std::vector<Callback<>> functionArray_;
    bool capableOfRotating_ = true;
    double minimumStageWidth_ = NaN;
    double minimumStageHeight_ = NaN;
    double oldStageWidth_ = NaN;
    double oldStageHeight_ = NaN;
    double oldWindowWidth_ = NaN;
    double oldWindowHeight_ = NaN;
    Ref<TextField1> messageTextField_;
    DelayedCall secondLook_;
};

} // namespace velmora
