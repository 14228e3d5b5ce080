#pragma once

#include "core/utils/loaders/PictureSource.h"
#include "platform/display/Sprite.h"

namespace velmora {

class TextField;

/// A button whose first click lets the user choose one picture file, and which shows the progress of its load.
class ImageUploader1 : public PictureSource<Sprite> {
public:
    void construct() override;
    void chooseFile();

protected:
    void handleChoice(const std::vector<File>& files) override;
    void handleDecoded() override;

private:
    void addLabel();
    void addProgressBar();
    void handleProgress(const ProgressEvent& event);

    Ref<TextField> label_;
    Ref<Sprite> progressBar_;
};

} // namespace velmora
