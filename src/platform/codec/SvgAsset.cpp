/*
 * Turns a packaged SVG file into a size or a bitmap. Both methods go through `drawingNamed`, which
 * keeps one parsed renderer for each name in the run's state and throws if the file will not load.
 */
#include "platform/codec/SvgAsset.h"

#include "platform/display/BitmapData.h"
#include "platform/display/qt/Pixels.h"
#include "platform/object/RunState.h"
#include "platform/system/Assets.h"
#include "platform/system/qt/QtApplication.h"

#include <QPainter>
#include <QSvgRenderer>

#include <map>

namespace velmora {
namespace {

/// Each drawing is parsed once, however many sizes are made of it.
struct ParsedDrawings {
    std::map<std::string, QSvgRenderer> byName;
};

QSvgRenderer& drawingNamed(const std::string& name)
{
    ensureQtApplication();
    // A new name gets an empty renderer here, which is not valid until loaded. A failed load
    // leaves it so, and the next call tries again. References into a `std::map` survive later
    // insertions.
    QSvgRenderer& drawing = runState<ParsedDrawings>().byName[name];
    const auto file = Assets::bytes(name);
    if (!drawing.isValid() && !drawing.load(QByteArray(reinterpret_cast<const char*>(file.data()), std::ssize(file))))
        throw std::runtime_error("No drawing is packaged as " + name);
    return drawing;
}

} // namespace

Point SvgAsset::size() const
{
    const QSizeF box = drawingNamed(name_).viewBoxF().size();
    return {box.width(), box.height()};
}

Ref<BitmapData> SvgAsset::rasterise(int width, int height) const
{
    QSvgRenderer& drawing = drawingNamed(name_);
    // A `QImage` without width or height is null and cannot be painted on, hence at least one
    // pixel each way.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter, image.rect());
    painter.end();
    return toBitmapData(std::move(image));
}

} // namespace velmora
