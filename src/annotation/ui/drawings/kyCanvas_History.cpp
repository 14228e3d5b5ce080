/*
 * Turns the canvas's drawings into a list of records and builds drawings from such a list. On the
 * way out, `records` takes each layer's record and adds the move to its position, and `digest`
 * hashes the text of that list. On the way in, `createLayersFromHistory` chooses a container for
 * each usable record, and `rebuild` restores settings, size, text, position, rotation and path.
 * That order matters, since later steps build on what the earlier ones left in the layer.
 */
#include "annotation/ui/drawings/kyCanvas_History.h"

#include "annotation/ui/brushes/kyCanvas_Brush.h"
#include "annotation/ui/brushes/kyCanvas_BrushTextfield.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/canvas/kyCanvas_textField.h"
#include "annotation/ui/controls/kyCanvas_panelButtons.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "core/utils/XMLMapping.h"
#include "platform/object/Trace.h"
#include "platform/text/TextField.h"
#include "platform/time/Scheduler.h"

namespace velmora::older {

namespace {

/// The key under which a document holds the drawings' records.
constexpr const char* DRAWINGS_KEY = "annotationArray";

/// No text that the program makes is as large, and laying out a far larger one would stall the load.
constexpr double TEXT_SIZE_CEILING = 1000;

/// The keys that go into the object's property of the same name.
constexpr std::string_view SETTINGS[] = {"tail",
                                         "middle",
                                         "head",
                                         "numberLinePartitions",
                                         "numberlineStepSize",
                                         "numberlineInitialValue",
                                         "rulerSpacing",
                                         "hopSpacing",
                                         "numberLineFontSize",
                                         "labelsVisibleEvery",
                                         "xDivisions",
                                         "yDivisions",
                                         "polygonSides",
                                         "showLabels",
                                         "showNumberLine",
                                         "textColour"};

std::optional<DrawingType> typeOf(const Value& record)
{
    // Empty both for a text that names no type and for a type that is not a drawing's.
    const std::optional<DrawingType> type = fromText<DrawingType>(record["drawingType"].text());
    return type && isDrawingType(*type) ? type : std::nullopt;
}

Point positionOf(const Record& record)
{
    return {record["x"].toNumber(), record["y"].toNumber()};
}

bool hasFiniteCoordinates(const Record& record)
{
    // One sum tests all eight numbers, because a NaN or an infinity in any of them keeps the total
    // from being finite.
    const Point sum =
        positionOf(record) + record["tail"].to<Point>() + record["middle"].to<Point>() + record["head"].to<Point>();
    return isfinite(sum.x + sum.y);
}

double usableTextSize(double size, double fallback)
{
    // A size of 4000 becomes 1000, while 0, -5 or NaN gives the fallback.
    return isfinite(size) && size > 0 ? min(size, TEXT_SIZE_CEILING) : fallback;
}

/// A text's record leaves out the space below its border, which its box has.
double boxHeightOf(const kyCanvas_Layer& layer, const Record& record)
{
    const double stored = record["_height"].toNumber();
    if (layer.drawType() != DrawingType::Textfield)
        return stored;
    // `rebuild` first sets the size before anything is drawn, when there may be no brush yet. If
    // the stored height is 40 and the space 5.4, the sum of 45.4 is rounded up to 46.
    const double fallback = layer.lastBrushUsed() ? layer.lastBrushUsed()->txtSize() : 0;
    const double size = usableTextSize(record["textSize"].toNumber(), fallback);
    // The stored height was truncated from the box's.
    return std::ceil(stored + kyCanvas_BrushTextfield::spaceBelowBorder(size));
}

void restoreSize(kyCanvas_Layer& layer, const Record& record)
{
    layer.setDimensions(record["_width"].toNumber(), boxHeightOf(layer, record));
}

void restoreSettings(kyCanvas_Layer& layer, const Record& record)
{
    const double thickness = min(record["outlineThickness"].toNumber(), kyCanvas_panelButtons::getMaxLineThickness());
    // This call also resets the settings that it is not given, such as the ruler spacing and the
    // partitions, to its default arguments. It must therefore come before the loop, which puts the
    // stored ones back.
    layer.setDrawingAttributes(thickness, record["outlineColour"].toUint(), record["outlineAlpha"].toNumber(),
                               record["fillColour"].toUint(), record["fillAlpha"].toNumber());
    for (const std::string_view key : SETTINGS) {
        if (!record[key].isAbsent())
            layer.trySet(key, record[key]);
    }
    // This key is written as a plain field, so nothing has bounded it yet. A size that is unusable
    // becomes NaN, with which the labels are fitted.
    layer.setNumberLineFontSize(usableTextSize(layer.numberLineFontSize(), NaN));
}

/// "pathPointsArray" is the path's key in older documents.
void restorePath(kyCanvas_Layer& layer, const Record& record)
{
    const Value& path = record.has("pa") ? record["pa"] : record["pathPointsArray"];
    layer.drawingLayer()->setPathPointsArray(PathEntry::fromList(path.list()));
    // The thickness was capped in the layer but not in the path, whose pens carry their own. With
    // a cap of 50, a record of 80 has its pens set to 50; a record within the cap keeps its pens
    // as stored.
    if (record["outlineThickness"].toNumber() > layer.thickness())
        layer.setThickness(layer.thickness());
    layer.redraw();
}

void restoreText(kyCanvas_Layer& layer, const Record& record)
{
    // Needs a layer that has been drawn once, as the brush is read without a test.
    const double size = usableTextSize(record["textSize"].toNumber(), layer.lastBrushUsed()->txtSize());
    kyCanvas_textField::raiseMaxTextSize(toInt(size));
    layer.setTextSize(size);
    layer.drawingLayer()->myTextField()->setText(record["text"].to<std::string>());
    // The first layout gives the field the stored width, at which the later ones measure the text.
    restoreSize(layer, record);
    layer.redraw();
}

/// Older documents hold the places of a line's handles instead of its ends.
void convertCushionedEnds(kyCanvas_Layer& layer, double cushion)
{
    const Ref<DrawingLayer> drawing = layer.drawingLayer();
    const double offset = layer.drawType() == DrawingType::NumberLine ? round(layer.canvas()->copyDistance() / 6.0) : 0;
    // Both ends are worked out before either is set, so that each is derived from the stored pair.
    // The head comes first in the result.
    const auto [head, tail] = layer.getDrawPositionsBasedOnGlobalPoints(
        drawing->localToGlobal(layer.head()), drawing->localToGlobal(layer.tail()), cushion, offset);
    layer.setHead(head);
    layer.setTail(tail);
}

} // namespace

List kyCanvas_History::encodeAnnotationArray(double xMove, double yMove)
{
    // Has to happen before the records are taken, since they describe the drawings as they stand.
    if (canvas_->drawMode() == DrawingType::FreeDraw)
        canvas_->thePanel()->toggleSelectorMode();
    return records(xMove, yMove);
}

List kyCanvas_History::records(double xMove, double yMove) const
{
    List records;
    for (const Ref<kyCanvas_Layer>& layer : canvas_->allValidLayers()) {
        if (!isDrawingType(layer->drawType())) {
            warn("an object of type ", toText(layer->drawType()), " is not saved");
            continue;
        }
        Record record = layer->getHistoryObject();
        const Point position = positionOf(record) + Point{xMove, yMove};
        record.set("x", position.x);
        record.set("y", position.y);
        records.push(record);
    }
    return records;
}

std::size_t kyCanvas_History::digest() const
{
    std::string text;
    XMLMapping::obj2xml(DRAWINGS_KEY, records()).appendXMLString(text, 0);
    // The standard promises equal hashes for equal text only within one run of the program, so a
    // digest is for comparing there and not for storing.
    return std::hash<std::string>()(text);
}

bool kyCanvas_History::anyBottomLayerObjectsAfterThisPoint(const List& records, std::size_t position)
{
    // The record at `position` counts too, and one of an unknown type counts as a bottom one. A
    // position past the end is held to the end and gives false.
    return std::any_of(records.begin() + std::min(position, records.size()), records.end(), [](const Value& record) {
        const std::optional<DrawingType> type = typeOf(record);
        return !type || !isTopLayerType(*type);
    });
}

void kyCanvas_History::createLayersFromHistory(const List& records, double xOffset, double yOffset)
{
    // Once false it stays false, which also ends the scanning. For the types top, bottom, top, the
    // first two records go into the bottom container and the third into the top one.
    bool belowAShape = true;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::optional<DrawingType> type = typeOf(records[i]);
        if (!type || !hasFiniteCoordinates(records[i].record())) {
            warn("passing over an unusable record of type ", records[i]["drawingType"].toText());
            continue;
        }
        const auto layer = make<kyCanvas_Layer>(*type, canvas_);
        layer->setFirstTimeDrawing(false);
        layer->setEditor(canvas_->editor());
        // The list names no containers: whatever lies below a filled shape belongs to the bottom one.
        belowAShape = belowAShape && anyBottomLayerObjectsAfterThisPoint(records, i);
        (belowAShape ? canvas_->bottomContainer() : canvas_->topContainer())->addChild(layer);
        canvas_->addLayerToArray(layer);
        // Comes after the layer has its editor and its container, because rebuilding draws it and
        // converts older ends through stage coordinates.
        rebuild(layer, records[i].record(), {xOffset, yOffset});
        canvas_->hideEditor();
    }
    // Needed as well as the call in the loop, which is not reached for an empty list or a record
    // passed over.
    canvas_->hideEditor();
    delayedCall(50ms, canvas_->thePanel(), &kyCanvas_panel::switchToSelectorMode);
}

void kyCanvas_History::rebuild(const Ref<kyCanvas_Layer>& layer, const Record& record, Point offset)
{
    restoreSettings(*layer, record);
    restoreSize(*layer, record);
    // This first drawing gives `restoreText` the brush that it reads its fallback size from.
    layer->redraw();
    if (layer->drawType() == DrawingType::Textfield)
        restoreText(*layer, record);

    layer->drawingLayer()->setPosition(positionOf(record) + offset);
    // Set once more, so that the final redraw starts from the stored size whatever the drawing so
    // far has made of the box.
    restoreSize(*layer, record);
    if (const double cushion = record["cushionAtEnds"].toNumber(); isfinite(cushion) && isLineType(layer->drawType()))
        convertCushionedEnds(*layer, cushion);
    layer->redraw();
    layer->redrawBorder();
    layer->rotateFromCopyOrHistory(record["rotation"].toInt());
    // Last, because drawing a path may move the origin that the position and the turn refer to.
    if (layer->drawType() == DrawingType::FreeDraw)
        restorePath(*layer, record);
}

} // namespace velmora::older
