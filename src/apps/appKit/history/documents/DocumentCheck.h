#pragma once

#include "platform/object/Value.h"

#include <optional>

namespace velmora {

/// What can be told about a document that has been read, before any of the present work is touched.
class DocumentCheck {
public:
    /// Whether its load settings, annotation and picture lists, where it has them, are of the right shape.
    static bool isSoundAsImport(const Record& document);
    /// Whether a whole workspace and its history can be rebuilt from it, as far as its shape tells.
    static bool isSound(const Record& document);
    /// An ID that more than one of its element records has and that a state names, so that the history cannot
    /// tell which element it means. Every element is built with an ID of its own, so the others do no harm.
    static std::optional<double> sharedIDTheHistoryNames(const Record& document);

    /// The states, under their present key or the older one.
    static Value statesOf(const Record& document);
    /// Whether any of its pictures lay on the workspace.
    static bool showsPictures(const Record& document);
};

} // namespace velmora
