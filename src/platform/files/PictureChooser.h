#pragma once

#include "platform/files/File.h"
#include "platform/files/FileFilter.h"
#include "platform/object/Callback.h"
#include "platform/system/Service.h"

namespace velmora {

/// The system's dialog for choosing picture files. It opens in the user's pictures folder and does not block.
class PictureChooser : public Service<PictureChooser> {
public:
    /// What the dialog offers, and where its answer goes.
    struct Request {
        FileFilter filter;
        bool several = false;
        /// Called in a later turn; with no files if the user cancelled.
        Callback<const std::vector<File>&> onAnswer;
        /// The language of the dialog's own texts, as a code such as "fr": the program's, not the desktop's.
        std::string language = "en";
    };

    static std::shared_ptr<PictureChooser> standard();

    /// False, and no answer follows, if the dialog cannot be opened.
    virtual bool open(Request request) = 0;
};

} // namespace velmora
