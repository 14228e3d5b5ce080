#pragma once

#include "core/utils/FileUtil.h"
#include "core/utils/loaders/PictureSource.h"

namespace velmora {

/// Lets the user choose several picture files and loads them one at a time, each when its owner asks for the next.
class ImageUploaderMultiple1 : public PictureSource<EventDispatcher> {
public:
    void chooseFiles() { browse(true); }
    void loadFileReference(const FileOrAddress& fileRef);
    /// Goes on to the next chosen file, or reports that there is none.
    void reSelectedHandler();

    /// Hears the name of each decoded file, just before the picture is reported.
    void setFileNameHandler(Callback<const std::string&> handler) { fileNameHandler_ = std::move(handler); }

protected:
    void handleChoice(const std::vector<File>& files) override;
    void handleDecoded() override;

private:
    void loadCurrentIndex();

    std::vector<File> files_;
    std::size_t index_ = 0;
    std::optional<File> currentFile_;
    Callback<const std::string&> fileNameHandler_;
};

} // namespace velmora
