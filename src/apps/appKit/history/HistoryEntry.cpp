#include "apps/appKit/history/HistoryEntry.h"

namespace velmora {

std::vector<std::string> HistoryEntry::propertiesAltered() const
{
    const bool listsNames = propertiesAlteredArray.list()[0].isText();
    return listsNames ? propertiesAlteredArray.to<std::vector<std::string>>() : std::vector<std::string>();
}

} // namespace velmora
