/*
 * Finds built-in files by their exact name, through one linear search of the generated table that
 * both methods share. The bytes are handed out as a view of the table's data, not as a copy.
 */
#include "platform/system/Assets.h"

#include "platform/system/AssetTable.h"

#include <algorithm>

namespace velmora {
namespace {

const EmbeddedAsset* findAsset(std::string_view name)
{
    const auto assets = embeddedAssets();
    const auto found = std::ranges::find(assets, name, &EmbeddedAsset::name);
    return found == assets.end() ? nullptr : &*found;
}

} // namespace

bool Assets::exists(std::string_view name)
{
    return findAsset(name) != nullptr;
}

// An asset of zero length gives an empty span too; only `exists` tells it from a missing one.
std::span<const std::uint8_t> Assets::bytes(std::string_view name)
{
    const EmbeddedAsset* asset = findAsset(name);
    if (!asset)
        return {};
    return {asset->begin, asset->end};
}

} // namespace velmora
