#pragma once

#include "apps/appKit/settings/KitTexts.h"
#include "platform/object/Class.h"

namespace velmora {

/// Every text of the kit in English and French: `localization->dialog.warning[localizationIndex]`.
/// A tool's subclass replaces texts in its constructor and adds groups of its own.
class App_Localization : public Object {
    REFLECTED(App_Localization, Object)

public:
    static constexpr int numberOfLocalizations = 2;

    virtual TextPair getColourDescription(Colour colour) const;

    /// Goes after a label.
    TextPair colon{":", "\u00A0:"};
    TextPair appName{"App", "App"};
    /// The title of the compact controls dialog.
    TextPair compactControlsTitle{"Controls", "Les contrôles"};
    /// The version that a tool writes into its documents.
    TextPair appVersion;

    texts::ButtonBar buttonBar;
    texts::Dialog dialog;
    texts::File file;
    texts::Image image;
    struct {
        texts::AnnotationPanel panel;
        texts::AnnotationTooltips tooltips;
    } annotation;
    struct {
        texts::AppAreaTooltips tooltips;
    } appArea;
    texts::Information information;
    texts::Settings settings;
    texts::MultiSelect multiSelect;
    texts::Permissions permissions;
    texts::Recycle recycle;
    texts::History history;
    texts::Waiting waiting;
    texts::AppLanguage appLanguage;
};

} // namespace velmora
