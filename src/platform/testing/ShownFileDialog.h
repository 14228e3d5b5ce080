#pragma once

#include <optional>
#include <string>

namespace velmora {

/// The texts of the desktop's own file dialog while it shows, for tests that look at the real one rather than at
/// `ScriptedPictureChooser`.
struct ShownFileDialog {
    std::string title;
    std::string lookIn;
    std::string fileName;
    std::string fileType;
    std::string accept;
    std::string reject;

    /// None while no such dialog shows.
    static std::optional<ShownFileDialog> find();
    /// Closes the dialog that shows as its Cancel button does.
    static void cancel();
};

} // namespace velmora
