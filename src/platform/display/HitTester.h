#pragma once

#include "platform/display/InteractiveObject.h"

namespace velmora {

/// Finds what is drawn at one point of the stage.
class HitTester {
public:
    explicit HitTester(Point stagePoint) : point_(stagePoint) {}

    /// Whether the object or a descendant is drawn there, neither hidden nor masked off.
    bool hitsShape(const DisplayObject& object) const;
    /// The object or descendant that takes pointer input there, or null.
    const InteractiveObject* target(const DisplayObject& object) const;

private:
    /// What a search found: whether anything is drawn at the point, and the object that takes the input there.
    struct Finding {
        bool drawn = false;
        const InteractiveObject* target = nullptr;
    };
    enum class Goal { Target, AnyDrawing };

    Finding search(const DisplayObject& object, const Matrix& parentToStage, Goal goal) const;
    Finding searchChildren(const DisplayObject& object, const Matrix& toStage, Goal goal) const;
    bool isNear(const DisplayObject& object, const Matrix& toStage) const;
    bool contentCovers(const DisplayObject& object, const Matrix& toStage) const;
    bool fillCovers(const DisplayObject& object, const Matrix& toStage) const;
    bool maskCovers(const DisplayObject& mask, const Matrix& toStage) const;
    bool passesMask(const DisplayObject& object, const Matrix& parentToStage) const;
    static Matrix parentMatrix(const DisplayObject& object);

    Point point_;
};

} // namespace velmora
