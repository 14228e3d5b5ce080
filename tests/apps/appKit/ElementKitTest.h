#pragma once

#include "tests/apps/appKit/ElementKitApp.h"
#include "tests/support/KitTest.h"

#include <ostream>

namespace velmora {

/// Places and selection of elements, to compare in one go.
struct Placement {
    double x;
    double y;
    bool selected;

    bool operator==(const Placement&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Placement& placement)
    {
        return out << "(" << placement.x << ", " << placement.y << (placement.selected ? ", selected)" : ")");
    }
};

/// A started `ElementKitApp` with helpers for looking at its workspace.
class ElementKitTest : public KitTestOf<ElementKitApp> {
protected:
    void SetUp() override { startOnWholeStage(); }

    void startOnWholeStage(const TestStageOptions& options = {})
    {
        restart(options);
        app = make<ElementKitApp>();
        app->startOnWholeStage(*this);
    }

    std::vector<Ref<App_Element>> elements() const { return app->elements(); }

    /// By ID, so that raising an element does not reorder the list.
    std::vector<Placement> placements() const
    {
        std::vector<Ref<App_Element>> all = elements();
        std::ranges::sort(all, {}, &App_Element::ID);
        std::vector<Placement> result;
        for (const Ref<App_Element>& element : all)
            result.push_back({element->x(), element->y(), isSelected(element)});
        return result;
    }

    bool isSelected(const Ref<App_Element>& element) const
    {
        const auto selection = app->multiSelector()->multiSelectObjectsArray()->elements();
        return std::ranges::find(selection, element) != selection.end();
    }

    std::size_t selectedCount() const { return app->multiSelector()->multiSelectObjectsArray()->size(); }

    /// The description of the entry that undo would go back from.
    std::string lastDescription() const { return app->appHistory()->currentEntry()->description; }

    /// The undo button of the panel, pressed as a user would.
    void pressUndo() { click(app->undoRedoPanel()->undoButton()); }
    void pressRedo() { click(app->undoRedoPanel()->redoButton()); }
};

} // namespace velmora
