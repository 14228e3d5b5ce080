/*
 * Chooses the brush class for the drawing type in the settings and makes it with those same
 * settings. The base class's factory has to know its subclasses here, so the header of each one is
 * included: a forward declaration would not be enough to construct it or to return it as a
 * reference to the base.
 */
#include "annotation/ui/brushes/kyCanvas_Brush.h"

#include "annotation/ui/brushes/kyCanvas_BrushArrow.h"
#include "annotation/ui/brushes/kyCanvas_BrushFreeDraw.h"
#include "annotation/ui/brushes/kyCanvas_BrushGrid.h"
#include "annotation/ui/brushes/kyCanvas_BrushHop.h"
#include "annotation/ui/brushes/kyCanvas_BrushLine.h"
#include "annotation/ui/brushes/kyCanvas_BrushNumberLine.h"
#include "annotation/ui/brushes/kyCanvas_BrushOval.h"
#include "annotation/ui/brushes/kyCanvas_BrushPerfectCircle.h"
#include "annotation/ui/brushes/kyCanvas_BrushPerfectSquare.h"
#include "annotation/ui/brushes/kyCanvas_BrushPoint.h"
#include "annotation/ui/brushes/kyCanvas_BrushRectangle.h"
#include "annotation/ui/brushes/kyCanvas_BrushRegularPolygon.h"
#include "annotation/ui/brushes/kyCanvas_BrushRuler.h"
#include "annotation/ui/brushes/kyCanvas_BrushSquare.h"
#include "annotation/ui/brushes/kyCanvas_BrushStar.h"
#include "annotation/ui/brushes/kyCanvas_BrushTextfield.h"
#include "annotation/ui/brushes/kyCanvas_BrushTriangle.h"

namespace velmora::older {

// The caller gets the brush as its base class, so the subclass shows only through virtual methods:
// for DrawingType::Hop the object is a kyCanvas_BrushHop. A new brush needs its header above and a
// case below.
Ref<kyCanvas_Brush> kyCanvas_Brush::create(const BrushSettings& settings)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can name a
    // drawing type that was forgotten here. A default would silence it.
    switch (settings.drawingType) {
    case DrawingType::Arrow:
        return make<kyCanvas_BrushArrow>(settings);
    case DrawingType::Triangle:
        return make<kyCanvas_BrushTriangle>(settings);
    case DrawingType::PerfectCircle:
        return make<kyCanvas_BrushPerfectCircle>(settings);
    case DrawingType::PerfectSquare:
        return make<kyCanvas_BrushPerfectSquare>(settings);
    case DrawingType::FreeDraw:
        return make<kyCanvas_BrushFreeDraw>(settings);
    case DrawingType::Star:
        return make<kyCanvas_BrushStar>(settings);
    case DrawingType::Rectangle:
        return make<kyCanvas_BrushRectangle>(settings);
    case DrawingType::Oval:
        return make<kyCanvas_BrushOval>(settings);
    case DrawingType::Point:
        return make<kyCanvas_BrushPoint>(settings);
    case DrawingType::Square:
        return make<kyCanvas_BrushSquare>(settings);
    case DrawingType::Line:
        return make<kyCanvas_BrushLine>(settings);
    case DrawingType::Textfield:
        return make<kyCanvas_BrushTextfield>(settings);
    case DrawingType::NumberLine:
        return make<kyCanvas_BrushNumberLine>(settings);
    case DrawingType::Ruler:
        return make<kyCanvas_BrushRuler>(settings);
    case DrawingType::Hop:
        return make<kyCanvas_BrushHop>(settings);
    case DrawingType::Grid:
        return make<kyCanvas_BrushGrid>(settings);
    case DrawingType::RegularPolygon:
        return make<kyCanvas_BrushRegularPolygon>(settings);
    // These two have no class of their own and take the plain brush below. A value that matches no
    // case ends there as well, so an unknown type still yields a brush rather than an empty
    // reference.
    case DrawingType::NoCursor:
    case DrawingType::Brush:
        break;
    }
    return make<kyCanvas_Brush>(settings);
}

} // namespace velmora::older
