#pragma once

#include "apps/appKit/dialogs/App_DialogBox1.h"

namespace velmora {

namespace older {
class kyColourPicker2;
class kyEvent;
} // namespace older

class App_Settings;
class Button1;
class CheckBox1;

/// The settings that every tool shares, laid out from the bottom up: the file rows, Restore Defaults and the background
/// colour. A tool adds height in `setDrawHeight` and lays its own rows out from the top in `buildSpecificSettings`.
class App_SettingsDialog : public App_DialogBox1 {
    REFLECTED(App_SettingsDialog, App_DialogBox1)

public:
    /// A document that opens closes it.
    bool holdsBackDocuments() const override { return false; }
    /// A label with its buttons; the save row has no button for the web.
    struct FileRow {
        Ref<TextField1> label;
        Ref<Button1> button;
        Ref<Button1> wwwButton;
    };

    /// The inset of labels and controls from the sides, and the gap between rows.
    static constexpr double ROW_MARGIN = 20;
    static constexpr double VERTICAL_PADDING = 10;

    void construct() override;
    void draw() override;
    /// Draws again first when the language has changed.
    void show() override;
    void close(bool doBroadcast = false) override;
    /// Called by a reset of the application.
    virtual void resetConfirmed() {}

    /// Makes `restoreDefaultsButton`, by default in the content area, and answers the font size of its label.
    double buildRestoreDefaultsButton(const Ref<DisplayObjectContainer>& target = nullptr);
    void buildFileButtons();
    void buildBackgroundColourSetting();

    /// These two show a setting in its control.
    void setBackgroundColour(Colour colour);
    void setScaleAnnotationCheckBox();
    void settingsChange(older::kyEvent& pick);

    bool useBackgroundColourSetting() const { return useBackgroundColourSetting_; }
    void setUseBackgroundColourSetting(bool use) { useBackgroundColourSetting_ = use; }
    bool drawGreyLine() const { return drawGreyLine_; }
    void setDrawGreyLine(bool draw) { drawGreyLine_ = draw; }
    bool showImportButtons() const { return showImportButtons_; }
    void setShowImportButtons(bool show) { showImportButtons_ = show; }

    // Each is empty until it has been built.
    const Ref<Button1>& restoreDefaultsButton() const { return restoreDefaultsButton_; }
    const Ref<DrawPrimitive1>& horizLine() const { return horizLine_; }
    const Ref<TextField1>& backGroundText() const { return backGroundText_; }
    const Ref<older::kyColourPicker2>& backGroundColourPicker() const { return backGroundColourPicker_; }
    const Ref<TextField1>& scaleAnnotationText() const { return scaleAnnotationText_; }
    const Ref<CheckBox1>& scaleAnnotationCheckBox() const { return scaleAnnotationCheckBox_; }
    const FileRow& saveRow() const { return saveRow_; }
    const FileRow& importRow() const { return importRow_; }
    const FileRow& openRow() const { return openRow_; }
    /// The band above the file rows.
    const Ref<Rectangle1>& fileBand() const { return fileBand_; }

protected:
    using DialogBox1::setDrawHeight;
    /// Works the height out.
    virtual void setDrawHeight();
    virtual void buildSpecificSettings();
    virtual void buildCommonItems();
    /// The row that keeps the annotation in step with the objects' size, at `currentY`.
    void buildScaleAnnotationSetting();
    virtual void scaleAnnotationChanged();
    /// Answers whether any setting changed.
    virtual bool restoreDefaults();

    /// The layout cursor, in the content area.
    double currentY() const { return currentY_; }
    void setCurrentY(double y) { currentY_ = y; }
    /// A label at the left margin of the content area, with its top at `currentY`.
    Ref<TextField1> addLabel(const std::string& text);
    /// Has the next drawing remove the object.
    void removeAtNextDraw(const Ref<DisplayObject>& object) { arrayOfDialogObjects_.push_back(object); }

    /// The folder and save buttons stand in the left column, the buttons for the web in the right one.
    enum class FileColumn { Local, Web };
    /// Where a file button of that column begins, in a space of that width.
    static double fileColumnLeft(double width, FileColumn column);

private:
    App_Settings& settings() const;
    FileRow addFileRow(const TextPair& name, const TextPair& toolTip, Callback<> action);
    FileRow addOpenRow(bool doImport);
    Ref<Button1> addFileButton(FileColumn column, const TextPair& toolTip, Callback<> action);
    void addGreyLine();

    bool useBackgroundColourSetting_ = true;
    bool drawGreyLine_ = true;
    bool showImportButtons_ = false;
    double currentY_ = 0;
    std::optional<int> lastLocIndex_;
    Ref<Button1> restoreDefaultsButton_;
    Ref<DrawPrimitive1> horizLine_;
    Ref<TextField1> backGroundText_;
    Ref<older::kyColourPicker2> backGroundColourPicker_;
    Ref<TextField1> scaleAnnotationText_;
    Ref<CheckBox1> scaleAnnotationCheckBox_;
    FileRow saveRow_;
    FileRow importRow_;
    FileRow openRow_;
    Ref<Rectangle1> fileBand_;
    std::vector<Ref<DisplayObject>> arrayOfDialogObjects_;
};

} // namespace velmora
