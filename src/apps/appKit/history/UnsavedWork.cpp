#include "apps/appKit/history/UnsavedWork.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_History.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/history/App_History.h"
#include "core/utils/XMLMapping.h"

namespace velmora {
namespace {

/// The key under which a document holds its drawings.
constexpr const char* DRAWINGS = "annotationArray";

} // namespace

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
    return now.drawingUnderway || now != saved_;
}

/// Of the drawings' text as a save writes it, so that every property a record keeps counts, and only those; none
/// when the save writes no drawings.
std::size_t UnsavedWork::drawingsDigest() const
{
    const Ref<App> app = history_.appTarget();
    const Ref<older::kyCanvas_panel> annotation = app ? app->annotationLayer() : nullptr;
    if (!annotation || !annotation->recordAnnotationInSave() || !annotation->canvasHistory())
        return 0;
    std::string text;
    XMLMapping::obj2xml(DRAWINGS, annotation->canvasHistory()->records()).appendXMLString(text, 0);
    return std::hash<std::string>()(text);
}

} // namespace velmora
