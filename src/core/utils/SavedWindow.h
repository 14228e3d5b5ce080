#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// Whether a window of that size is narrower or shorter than the one that a document was saved in, as the document's
/// workspace load settings say. Only such a window moves or shrinks what the document holds to fit it; one as large
/// shows the work where it was saved. A document that does not say is taken as saved in a larger window.
bool windowLostRoom(const Record& loadSettings, double stageWidth, double stageHeight);

} // namespace velmora
