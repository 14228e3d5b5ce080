/*
 * Collects a gesture's points in order; a waiting point can be replaced until it is written, and
 * the getters see written points only.
 */
#include "annotation/ui/canvas/kyCanvas_InteractionInstance.h"

namespace velmora::older {

// Drops the old path and any waiting point, so one object can serve gesture after gesture.
void kyCanvas_InteractionInstance::init(int id)
{
    interactionId_ = id;
    path_.clear();
    pendingPoint_.reset();
}

bool kyCanvas_InteractionInstance::writePendingPointToPath()
{
    if (!pendingPoint_)
        return false;
    path_.push_back(*pendingPoint_);
    pendingPoint_.reset();
    return true;
}

std::optional<Point> kyCanvas_InteractionInstance::getFirstPoint() const
{
    return path_.empty() ? std::nullopt : std::optional(path_.front());
}

std::optional<Point> kyCanvas_InteractionInstance::getPathEndPoint() const
{
    return path_.empty() ? std::nullopt : std::optional(path_.back());
}

std::optional<Point> kyCanvas_InteractionInstance::getPathNextToEndPoint() const
{
    // The size check also keeps the unsigned subtraction from wrapping.
    return path_.size() < 2 ? std::nullopt : std::optional(path_[path_.size() - 2]);
}

} // namespace velmora::older
