#pragma once

#include "platform/object/Point.h"

#include <optional>
#include <utility>
#include <vector>

namespace velmora::older {

/// The sampled path of one gesture, in the canvas's coordinates.
class kyCanvas_InteractionInstance {
public:
    kyCanvas_InteractionInstance() = default;
    explicit kyCanvas_InteractionInstance(std::vector<Point> path) : path_(std::move(path)) {}

    void init(int id);
    int interactionId() const { return interactionId_; }

    /// Replaces the point that waits for the next frame.
    void setPendingPointToPath(Point point) { pendingPoint_ = point; }
    /// Answers whether a point was waiting.
    bool writePendingPointToPath();
    void addPointToPath(Point point) { path_.push_back(point); }

    /// Each is nothing when the path is too short.
    std::optional<Point> getFirstPoint() const;
    std::optional<Point> getPathEndPoint() const;
    std::optional<Point> getPathNextToEndPoint() const;

private:
    std::vector<Point> path_;
    std::optional<Point> pendingPoint_;
    int interactionId_ = -1;
};

} // namespace velmora::older
