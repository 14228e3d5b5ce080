/*
 * Holds rasters in two hash tables. When the newer has passed its share of memory, it takes the
 * place of the older, whose rasters are dropped. `find` moves a hit back through `add`, while
 * `peek` changes neither table.
 */
#include "platform/render/qt/RasterCache.h"

#include "platform/object/PaintingBand.h"
#include "platform/render/Fingerprint.h"

namespace velmora {

namespace {

constexpr std::int64_t BYTES_PER_TABLE = 32 << 20;
constexpr std::int64_t BYTES_PER_ENTRY = 400;

} // namespace

std::size_t RasterCache::Hash::operator()(const RasterKey& key) const
{
    // Adding 0 turns a negative zero into the zero that it equals.
    std::uint64_t print = key.content;
    // Key fields left out here, such as `matrix.c`, only cost collisions, since equality compares
    // the whole key.
    mixInto(print, key.matrix.a + 3 * key.matrix.b + 7 * key.matrix.d + key.colour.alphaMultiplier * 11 + 0.0,
            key.matrix.tx + 4 * key.matrix.ty + 0.0);
    return print;
}

const Raster* RasterCache::find(const RasterKey& key)
{
    refuseOnBand("reorders the raster cache");
    if (const auto found = recent_.find(key); found != recent_.end())
        return &found->second;
    // The raster is taken out first, because `add` may throw away `older_` before inserting it.
    auto older = older_.extract(key);
    return older ? &add(key, std::move(older.mapped())) : nullptr;
}

const Raster* RasterCache::peek(const RasterKey& key) const
{
    for (const Table* table : {&recent_, &older_}) {
        if (const auto found = table->find(key); found != table->end())
            return &found->second;
    }
    return nullptr;
}

const Raster& RasterCache::add(const RasterKey& key, Raster raster)
{
    refuseOnBand("adds to the raster cache");
    if (recentBytes_ > BYTES_PER_TABLE) {
        older_ = std::exchange(recent_, {});
        recentBytes_ = 0;
    }
    recentBytes_ += raster.image.sizeInBytes() + BYTES_PER_ENTRY;
    return recent_.insert_or_assign(key, std::move(raster)).first->second;
}

} // namespace velmora
