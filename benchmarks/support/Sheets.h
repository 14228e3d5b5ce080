#pragma once

#include "platform/testing/TestStage.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmora::bench {

/// With VELMORA_SHEETS naming a folder, saves the stage there as NAME.png, so that the screens that two builds paint
/// in the same benchmark can be compared byte for byte.
inline void saveSheet(TestStage& stage, const std::string& name)
{
    const char* folder = std::getenv("VELMORA_SHEETS");
    if (folder && !stage.savePng(std::string(folder) + "/" + name + ".png"))
        std::fprintf(stderr, "The picture %s was not saved.\n", name.c_str());
}

} // namespace velmora::bench
