#pragma once

#include "platform/files/FailureCause.h"
#include "platform/object/Value.h"

namespace velmora {

/// Why a document was not opened or saved. Each text is the key of its message in the text group "file".
/// A save that is refused for what the lesson or the name is, where no file was read or written, is `SaveRefused`;
/// a new folder refused for its name, `FolderRefused`.
enum class FileError {
    Cancel,
    IoError,
    SecurityError,
    XMLError,
    XMLFormat,
    AnnotationEmpty,
    SaveRefused,
    FolderRefused
};
TEXT_ENUM(FileError, "cancel", "ioError", "securityError", "XMLerror", "XMLFormat", "annotationEmpty", "saveRefused",
          "folderRefused")

/// A failure of the document road: the kind of message the user sees, and what lies behind it where that is known.
struct FileFailure {
    FileFailure(FileError code, FailureCause why = {}) : error(code), cause(std::move(why)) {}

    FileError error;
    FailureCause cause;
};

} // namespace velmora
