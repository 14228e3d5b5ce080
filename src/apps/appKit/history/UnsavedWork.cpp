/*
 * Tells whether there is unsaved work by building a mark of the present lesson and comparing it
 * with the one held in saved_. A mark joins the history's current entry with a digest of the
 * drawings, so neither part alone decides.
 */
#include "apps/appKit/history/UnsavedWork.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_History.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/history/App_History.h"

namespace velmora {

LessonMark UnsavedWork::markNow() const
{
    const Ref<App> app = history_.appTarget();
    const Ref<older::kyCanvas_panel> annotation = app ? app->annotationLayer() : nullptr;
    const Ref<older::kyCanvas> canvas = annotation ? annotation->canvas() : nullptr;
    return {.entry = history_.currentEntry(),
            .drawings = drawingsDigest(),
            .drawingUnderway = canvas && canvas->isDrawing()};
}

bool UnsavedWork::hasChanged() const
{
    const LessonMark now = markNow();
    // Two marks with the flag set could still compare equal, so a drawing underway is tested by
    // itself and counts even when saved_ was taken during it.
    return now.drawingUnderway || now != saved_;
}

/// None when the save writes no drawings.
std::size_t UnsavedWork::drawingsDigest() const
{
    const Ref<App> app = history_.appTarget();
    const Ref<older::kyCanvas_panel> annotation = app ? app->annotationLayer() : nullptr;
    if (!annotation || !annotation->recordAnnotationInSave() || !annotation->canvasHistory())
        return 0;
    return annotation->canvasHistory()->digest();
}

} // namespace velmora
