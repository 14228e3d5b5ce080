#pragma once

#include "core/ui/sizing/SelectionFrame.h"

namespace velmora {

/// A frame that is only selected and deselected. Dispatches a bubbling `RectangleSelectableEvent`.
class RectangleSelectable1 : public SelectionFrame {
    REFLECTED(RectangleSelectable1, SelectionFrame)

public:
    void construct() override;
    void draw() override;
    void setIsSelected(bool selected) override;

    void mouseDownHandler(MouseEvent& event) override;
    bool mouseUpHandler(MouseEvent& event) override;
    void setupStageListener() override;
    void removeStageListener() override;
    void stageMouseUpHandler(MouseEvent& event) override;
    void removedHandler() override;
    virtual void addToStageHandler();
};

} // namespace velmora
