#pragma once

#include "platform/text/StyledText.h"

#include <string>
#include <string_view>

namespace velmora {

/// Reads the markup of message texts: `<p align>`, `<br>`, `<font face size color>`, `<b>`, `<i>`, `<u>`,
/// `<a href target>` and character entities. A line break in the source breaks the line unless `condenseWhite` is set.
/// Any other tag is skipped and nothing is ever loaded; no input is an error.
StyledText parseMarkup(std::string_view markup, const TextStyle& baseStyle, bool condenseWhite = false);

/// Markup that `parseMarkup` reads back as the same text.
std::string writeMarkup(const StyledText& text);

} // namespace velmora
