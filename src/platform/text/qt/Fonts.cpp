/*
 * Turns a style into a `QFont` from one of two packaged families, chosen by the font's name. A
 * family is registered with Qt from the program's assets on first use, and its name is kept for
 * later calls.
 */
#include "platform/text/qt/Fonts.h"

#include "platform/system/Assets.h"
#include "platform/system/qt/QtApplication.h"
#include "platform/text/TextStyle.h"

#include <QFontDatabase>
#include <QStringList>

namespace velmora {

namespace {

/// Registers the four faces of a packaged family and returns the family's name.
QString registerFamily(const std::string& fileStem)
{
    ensureQtApplication();
    int id = -1;
    for (const char* face : {"Regular", "Bold", "Italic", "BoldItalic"}) {
        const auto bytes = Assets::bytes("fonts/" + fileStem + "-" + face + ".ttf");
        // `fromRawData` refers to the bytes without copying them, so they must stay in place as
        // long as Qt reads the font.
        id = QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    }
    // The faces belong to one family, so the last id is enough to name it. If that registration
    // failed, the list is empty and the name is too.
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

const QString& familyFor(std::string_view fontName)
{
    if (fontName.starts_with("Times")) {
        // A local static is initialised once even when threads arrive together, so a text that
        // needs the family during its registration waits for it.
        static const QString serif = registerFamily("LiberationSerif");
        return serif;
    }
    static const QString sans = registerFamily("LiberationSans");
    return sans;
}

} // namespace

void preparePackagedFonts()
{
    familyFor("Arial");
}

QFont packagedFont(const TextStyle& style, int pixelSize)
{
    QFont font(QStringList{familyFor(style.font)});
    font.setPixelSize(pixelSize);
    // A name such as "Arial Bold" selects the bold face even when the style's flag is off.
    font.setBold(style.bold || style.font.find("Bold") != std::string::npos);
    font.setItalic(style.italic || style.font.find("Italic") != std::string::npos);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace velmora
