/*
 * Readies a layer for a drawer: the container call supplies it, then the line and at most one fill
 * are set on its graphics. `GlyphDrawer::create` draws on those graphics next and ends the fill.
 */
#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"

#include "core/older/container/kyContainerSimple.h"

namespace velmora::older {
namespace {

void beginGradient(Graphics& graphics, GradientFill fill, const GradientBox& box)
{
    // The fill is a copy, so its alphas can be fitted to the colours: three colours with alphas
    // {0.5} get {0.5, 1, 1}, and surplus alphas are dropped.
    fill.alphas.resize(fill.colours.size(), 1);
    graphics.beginGradientFill(fill.type, fill.colours, fill.alphas, fill.ratios,
                               Matrix::gradientBox(box.width, box.height, box.rotation, box.x, box.y),
                               fill.spreadMethod, fill.interpolationMethod, fill.focalPointRatio);
}

} // namespace

Ref<GlyphLayer> kyDrawPrimitiveSimple::setup(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps,
                                             const GlyphStyle& style, const Ref<GlyphLayer>& suppliedTarget)
{
    Ref<GlyphLayer> layer = kyContainerSimple::create(parent, mcProps, {}, {}, suppliedTarget);
    Graphics& graphics = layer->graphics();
    graphics.lineStyle(style.lineStyleArray);
    if (style.beginFillArray)
        graphics.beginFill(style.beginFillArray->colour, style.beginFillArray->alpha);
    else if (style.beginGradientFillArray)
        beginGradient(graphics, *style.beginGradientFillArray, style.createGradientBoxArray);
    return layer;
}

} // namespace velmora::older
