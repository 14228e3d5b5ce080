#pragma once

#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/HistoryEntry.h"

#include <string>
#include <vector>

namespace velmora {

/// The descriptions of all the history's entries, oldest first.
inline std::vector<std::string> historyDescriptions(const App_History& history)
{
    std::vector<std::string> texts;
    for (const Ref<HistoryEntry>& entry : history.historyArray())
        texts.push_back(entry->description);
    return texts;
}

} // namespace velmora
