#pragma once

#include "apps/tools/halvex/history/Halvex_History.h"

namespace velmora {

class App_Event;
class Pavito;

/// The tile tool's history: it names tile documents and adds the colour set to them, rebuilds tiles at the present
/// size and outline, keeps the drawer's cloners in step with the colours that undo, redo and loading restore, and
/// reads the annotation of another tool's document between two slides of the drawer when that document is opened
/// from the opening dialog, so that undo stops at what was loaded.
class Pavito_History : public Halvex_History {
    REFLECTED(Pavito_History, Halvex_History)

public:
    static constexpr const char* TOOL_TAG = "Pavito";
    static constexpr const char* FILE_PREFIX = "PV_";
    static constexpr const char* FILE_EXTENSION = ".pavito";

    void construct() override;

    std::string getSaveString() const override;
    bool revertToHistory(int entryIndex, bool skipAction = false) override;
    void proceedToLoadAnnotation() override;
    /// Whether "initial state" is still to be recorded at the end of the drawer's last slide.
    bool initialStateDue() const { return initialStateDue_; }

protected:
    Record encodeWorkspaceLoadSettings() override;
    Ref<App_Element> buildElementFromObject(const Class* elementClass, const Ref<DisplayObjectContainer>& objectLayer,
                                            Record record) override;
    void applySettingsFromIndex(int index) override;

private:
    Ref<Pavito> tileRoot() const;
    void redrawCloners() const;
    void loadAfterDrawerOpened();
    void runAnnotationLoad();
    void closeDrawerAfterLoad();
    void reopenDrawerAfterLoad();
    void recordLoadedState();
    void listenForNextSlide(void (Pavito_History::*step)());
    void nextSlideEnded(App_Event& event);

    bool initialStateDue_ = false;
    void (Pavito_History::*nextSlideStep_)() = nullptr;
    DelayedCall frameWait_;
};

} // namespace velmora
