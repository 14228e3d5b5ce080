#pragma once

#include "apps/appKit/history/HistoryEntry.h"

namespace velmora {

class App_History;

/// The lesson as a save writes it, told apart from any other by what it holds: the history's current entry, which
/// carries the elements, the settings and the pictures, and a digest of the drawings, which no entry holds.
struct LessonMark {
    Ref<HistoryEntry> entry;
    std::size_t drawings = 0;
    /// A drawing still being made, which only a save closes.
    bool drawingUnderway = false;

    bool operator==(const LessonMark&) const = default;
};

/// The one account of whether the lesson has changed since it was begun, opened or last written to a file: the mark
/// of the lesson as it is now set beside the mark of the one its file holds.
class UnsavedWork {
public:
    explicit UnsavedWork(const App_History& history) : history_(history) {}

    /// The lesson as a save would write it now. Changes nothing of the work, and leaves a drawing being made open.
    LessonMark markNow() const;
    /// The file holds the lesson of that mark.
    void noteSaved(LessonMark mark) { saved_ = std::move(mark); }
    /// The lesson as it is now was just begun or opened.
    void noteBegun() { noteSaved(markNow()); }
    /// A drawing still being made is a change whatever the marks say.
    bool hasChanged() const;

private:
    std::size_t drawingsDigest() const;

    const App_History& history_;
    LessonMark saved_;
};

} // namespace velmora
