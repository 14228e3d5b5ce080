#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// Why a document was not opened or saved. Each text is the key of its message in the text group "file".
enum class FileError { Cancel, IoError, SecurityError, XMLError, XMLFormat, AnnotationEmpty };
TEXT_ENUM(FileError, "cancel", "ioError", "securityError", "XMLerror", "XMLFormat", "annotationEmpty")

} // namespace velmora
