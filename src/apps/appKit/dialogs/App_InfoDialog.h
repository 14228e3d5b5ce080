#pragma once

#include "apps/appKit/dialogs/App_DialogBox1.h"

namespace velmora {

class ButtonLinkToURL1;

/// Tells about the tool, in sections of texts and links. A tool's dialog sets its title, calls this `draw`, and then
/// adds the sections that it wants.
class App_InfoDialog : public App_DialogBox1 {
    REFLECTED(App_InfoDialog, App_DialogBox1)

public:
    /// A document that opens closes it.
    bool holdsBackDocuments() const override { return false; }
    static constexpr double LINK_WIDTH = 250;

    void construct() override;
    void draw() override;
    /// Draws again first when the language has changed.
    void show() override;
    void close(bool doBroadcast = false) override;
    void keyHandler(KeyboardEvent& event) override;

    // Each adds a section below those before it.
    void createCopyrightSection();
    void createToolVideoSection(const std::string& defaultAddress, double buttonWidth = LINK_WIDTH);
    void createWikiSection(const std::string& toolName, const std::string& defaultPage,
                           double buttonWidth = LINK_WIDTH);
    void createFormatsSection();
    void createVelmoraSection(double buttonWidth = LINK_WIDTH);
    void createEnglishAvailabilitySection();

    /// Whether a link has had to fall back to English.
    bool needEnglishAvailabilityTextField() const { return needEnglishAvailabilityTextField_; }
    /// The links, from the top.
    const std::vector<Ref<ButtonLinkToURL1>>& buttonArray() const { return buttonArray_; }
    /// The top of the next section.
    unsigned currentY() const { return currentY_; }
    void setCurrentY(double y) { currentY_ = toUint(y); }

private:
    /// The language of a link's page, and the link's label, which is marked when that is not the present language.
    struct LinkLanguage {
        int language;
        std::string label;
    };

    void addText(const TextPair& markup, AutoSize anchor, double spaceAfter);
    void addLink(const std::string& label, const std::string& address, double width, double spaceAfter);
    LinkLanguage linkLanguage(const TextPair& label, const Localized<bool>& available);
    std::string feedbackAddress(const std::string& toolName) const;

    std::vector<Ref<DisplayObject>> arrayOfDialogObjects_;
    std::vector<Ref<ButtonLinkToURL1>> buttonArray_;
    unsigned currentY_ = 10;
    std::optional<int> lastLocIndex_;
    bool hasOwnSections_ = false;
    bool useVideoSection_ = false;
    bool needEnglishAvailabilityTextField_ = false;
};

} // namespace velmora
