#pragma once

namespace velmora {

class Pen;

/// Traces three arrows chasing each other, in the unit square of the pen. Each doubles back once, which draws the
/// fold of its band.
void traceRecycleSymbol(const Pen& pen);

} // namespace velmora
