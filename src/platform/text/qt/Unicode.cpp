/*
 * Converts between UTF-8 and strings of whole code points by way of QString, so malformed UTF-8
 * turns into replacement characters instead of failing.
 */
#include "platform/text/Unicode.h"

#include <QString>

namespace velmora {

std::u32string decodeUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU32String();
}

std::string encodeUtf8(std::u32string_view characters)
{
    return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size())).toStdString();
}

std::u32string decodeText(std::string_view text)
{
    // The text "a\r\nb" gives three characters, while a lone "\r" stays as it is.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).replace("\r\n", "\n").toStdU32String();
}

std::string foldCase(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toCaseFolded().toStdString();
}

} // namespace velmora
