#pragma once

namespace velmora {

/// The curve along which a tween moves. `strongOut` is 1 - (1 - t)^5.
enum class Easing { linear, quadIn, quadOut, strongOut, bounceOut };

/// The progress after the fraction `t` of the duration; 0 at 0 and 1 at 1.
double ease(Easing easing, double t);

} // namespace velmora
