#pragma once

#include "platform/render/qt/Raster.h"

#include <unordered_map>

namespace velmora {

/// Small rasters shared by all objects that look the same, within a fixed amount of memory.
class RasterCache {
public:
    /// Null when there is none. What either call gives is good until the next call.
    const Raster* find(const RasterKey& key);
    const Raster& add(const RasterKey& key, Raster raster);
    /// The same as `find`, but leaves a raster where it is, for threads that only read.
    const Raster* peek(const RasterKey& key) const;

private:
    struct Hash {
        std::size_t operator()(const RasterKey& key) const;
    };
    using Table = std::unordered_map<RasterKey, Raster, Hash>;

    // When `recent_` is full it replaces `older_`; a raster that is wanted again moves back, the others lapse.
    Table recent_;
    Table older_;
    std::int64_t recentBytes_ = 0;
};

} // namespace velmora
