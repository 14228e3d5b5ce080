#pragma once

#include "annotation/ui/brushes/kyCanvas_Brush.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_History.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/ToolControls.h"
#include "annotation/ui/panel/ToolPanel.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "tests/annotation/ui/ChoosingTools.h"
#include "tests/support/StageTest.h"

#include <cstdlib>

namespace velmora::older {

/// The annotation layer on the test stage, set up as the application does it and switched on with the pencil chosen.
class AnnotationTest : public StageTest {
protected:
    /// Outlasts every delayed step that follows a gesture or a choice.
    static constexpr Milliseconds SETTLING{700};

    AnnotationTest() { start(); }

    /// Begins again on another stage or screen.
    void restartWith(const TestStageOptions& options)
    {
        layer = nullptr;
        restart(options);
        start();
    }

    Ref<kyCanvas> canvas() const { return layer->canvas(); }
    Ref<kyCanvas_Editor> editor() const { return canvas()->editor(); }
    ToolControls& controls() const { return *layer->controls(); }
    void settle() { advance(SETTLING); }

    /// The records a saved document would hold.
    List save() const { return layer->canvasHistory()->encodeAnnotationArray(); }

    /// Clears the canvas and builds it again from the records, as opening a document does.
    void reload(const List& records)
    {
        layer->clearEverything();
        settle();
        layer->createAnnotationsFromSave(records);
        settle();
    }

    /// By pointer. `FreeDraw` is the pencil and `NoCursor` the select tool.
    void chooseTool(DrawingType type)
    {
        pressToolOnPanel(*this, controls(), type, 60ms);
        settle();
    }

    void chooseEraser()
    {
        click(controls().eraserButton);
        settle();
    }

    /// Chooses the tool and drags; all but a freehand drawing end up selected.
    Ref<kyCanvas_Layer> draw(DrawingType type, Point from = {300, 200}, Point to = {500, 320})
    {
        chooseTool(type);
        drag(from, to, {}, 8);
        settle();
        return canvas()->layer();
    }

    /// Writes a picture of the stage into the folder that VELMORA_SHEETS names, if any.
    void saveSheet(const std::string& name)
    {
        if (const char* folder = std::getenv("VELMORA_SHEETS"))
            savePng(std::string(folder) + "/" + name + ".png");
    }

    Ref<kyCanvas_panel> layer;

private:
    void start()
    {
        layer = add<kyCanvas_panel>(stage()->stageWidth(), stage()->stageHeight(), 0xFFFFFF);
        add<Sprite>()->addChild(editor());
        settle();
        layer->toggleCanvas(true);
        settle();
    }
};

} // namespace velmora::older
