#pragma once

namespace velmora {

/// The currency tool's version, shown in its information dialog and by `--version`; the package names it too.
inline constexpr char CORVANO_VERSION[] = "3.1.0";

} // namespace velmora
