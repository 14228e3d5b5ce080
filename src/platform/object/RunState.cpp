#include "platform/object/RunState.h"

#include <vector>

namespace velmora {
namespace {

std::vector<void (*)()>& finishers()
{
    static std::vector<void (*)()> pending;
    return pending;
}

} // namespace

void detail::atEndOfRun(void (*finish)())
{
    finishers().push_back(finish);
}

void endRun()
{
    // A destructor may ask for state that has already gone; what it makes anew is finished in turn.
    while (!finishers().empty()) {
        const auto finish = finishers().back();
        finishers().pop_back();
        finish();
    }
}

} // namespace velmora
