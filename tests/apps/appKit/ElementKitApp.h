#pragma once

#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/history/ElementSnapshot.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "platform/display/Stage.h"
#include "tests/support/KitTestApp.h"

namespace velmora {

/// A square with the tool's back reference, which the kit copies along with every element.
class WorkspaceSquare : public KitTestElement {
    REFLECTED(WorkspaceSquare, KitTestElement)

public:
    Ref<App> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<App>& app) { toolTarget_ = app; }

private:
    Weak<App> toolTarget_;
};

/// A history that keeps the workspace's elements in every entry and puts them back on undo and redo, as a tool's
/// history does, so that element steps can be walked through the kit's own undo and redo.
class ElementHistory : public App_History {
public:
    /// The kit's reset leaves the workspace to the tool, whose own reset clears it before a document is opened.
    void createWorkspaceFromXML(const Record& document) override
    {
        if (!doImport())
            appTarget()->clearAllObjects(false, false);
        App_History::createWorkspaceFromXML(document);
    }

protected:
    void populateHistoryEntry(const std::string& description) override
    {
        App_History::populateHistoryEntry(description);
        std::vector<ElementState> states;
        for (const Ref<DisplayObject>& object : appTarget()->getAllHalvexObjectsOnStage())
            states.push_back(ElementState::of(as<App_Element>(object)));
        historyEntry()->objectCollectionsArray = ElementSnapshot(states);
    }

    bool revertBasedOnHistoryEntry() override
    {
        const bool settled = App_History::revertBasedOnHistoryEntry();
        const auto& snapshot = historyEntry()->objectCollectionsArray;
        if (!snapshot)
            return settled;
        const Ref<DisplayObjectContainer> layer = appTarget()->workspaceTarget()->objectLayer();
        for (const Ref<DisplayObject>& object : appTarget()->getAllHalvexObjectsOnStage())
            object->removeFromParent();
        const Ref<App_MultiSelect> selector = appTarget()->multiSelector();
        selector->appMultiSelectObjects()->deselectAll();
        for (const ElementState& state : *snapshot) {
            const Ref<App_Element>& element = state.childPointer;
            layer->addChild(element);
            element->setX(state.properties["x"].toNumber());
            element->setY(state.properties["y"].toNumber());
            if (state.properties["multiSelected"].toBoolean())
                selector->appMultiSelectObjects()->addToSelection(element, false, false);
        }
        selector->showCopyButtonIfNeeded();
        return settled;
    }
};

/// The kit's test application with `ElementHistory`.
class ElementKitApp : public KitTestApp {
public:
    /// The workspace of the kit's test application keeps the size it is given; this one takes the whole stage, and
    /// its margins keep drags and copies a button's width inside it, as a tool sets them at every layout.
    void fillStage()
    {
        const double width = stage()->stageWidth();
        const double height = stage()->stageHeight();
        workspaceTarget()->setDrawWidth(width);
        workspaceTarget()->setDrawHeight(height);
        workspaceTarget()->draw();
        doRotateTheInternals();
        const double inset = buttonSize();
        multiSelector()->setSandboxCoordinates({inset, inset, width - inset, height - inset});
    }

    /// `start` with `WorkspaceSquare` as the element class, on the whole stage.
    void startOnWholeStage(TestStage& stage)
    {
        start(stage, [](App_Settings& settings) { settings.setElementClass(classOf<WorkspaceSquare>()); });
        fillStage();
    }

    std::vector<Ref<App_Element>> elements() const
    {
        std::vector<Ref<App_Element>> found;
        for (const Ref<DisplayObject>& object : getAllHalvexObjectsOnStage())
            found.push_back(as<App_Element>(object));
        return found;
    }

protected:
    Ref<App_History> makeHistory() override { return make<ElementHistory>(); }
};

} // namespace velmora
