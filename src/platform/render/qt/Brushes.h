#pragma once

#include "platform/display/Drawing.h"
#include "platform/geom/ColorTransform.h"

#include <QBrush>

namespace velmora {

/// The brush that lays down the ink on a surface, for a drawing seen through `matrix` and `colour`.
QBrush brushFor(const Ink& ink, const Matrix& matrix, const ColorTransform& colour);

} // namespace velmora
