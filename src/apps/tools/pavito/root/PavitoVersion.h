#pragma once

namespace velmora {

/// The tile tool's version, shown in its information dialog and by `--version`; the package names it too.
inline constexpr char PAVITO_VERSION[] = "2.1.0";

} // namespace velmora
