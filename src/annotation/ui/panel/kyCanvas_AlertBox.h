#pragma once

#include "platform/display/Sprite.h"

namespace velmora {
class KeyboardEvent;
class Stage;
class TextField;
} // namespace velmora

namespace velmora::older {

class kyButtonSimple;

/// A modal question with a row of answers, centred on the stage over a dark shield.
class kyCanvas_AlertBox : public Sprite {
    REFLECTED(kyCanvas_AlertBox, Sprite)

public:
    /// Takes the chosen label.
    using Answer = Callback<const std::string&>;
    /// Told true when the question comes up and false when it goes, however it goes.
    using Showing = Callback<bool>;

    kyCanvas_AlertBox(std::string question, std::vector<std::string> labels, Answer returnFunction);
    void construct() override;

    void changeText(const std::string& question);
    void changeButtons(const std::vector<std::string>& labels);
    /// The object must be on the stage. Enter chooses the first answer, a digit that answer, and Escape none.
    void showAlert();
    void hideAlert();
    bool isShowing() const { return alertBox_->visible(); }
    /// The application turns its other keys off while the question shows, as under its own modal dialogs.
    void setShowingHandler(Showing handler) { showingHandler_ = std::move(handler); }

    Ref<Sprite> box() const { return alertBox_; }
    Ref<TextField> theQuestionText() const { return theQuestionText_; }
    const std::vector<Ref<kyButtonSimple>>& buttonsArray() const { return buttonsArray_; }

private:
    void layOutButtons();
    void fitToStage();
    void handleKey(const KeyboardEvent& event);
    void answer(std::size_t index);

    std::string question_;
    std::vector<std::string> labels_;
    Answer returnFunction_;
    Showing showingHandler_;
    Ref<Sprite> alertBox_;
    Ref<Sprite> noTouchBackground_;
    Ref<TextField> theQuestionText_;
    std::vector<Ref<kyButtonSimple>> buttonsArray_;
    Weak<Stage> shownOn_;
};

} // namespace velmora::older
