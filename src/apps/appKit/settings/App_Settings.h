#pragma once

#include "apps/appKit/PlainProperty.h"
#include "apps/appKit/settings/Localized.h"
#include "core/utils/kyColour.h"
#include "platform/events/EventDispatcher.h"
#include "platform/files/FileFilter.h"

#include <map>

namespace velmora {

class App;
class App_Event;

/// The configuration of a run. Changes of observable settings are broadcast on the root and become history entries.
///
/// A plain setting is one `PLAIN_PROPERTY`. An observable one has a setter of one line and a line in `DESCRIBE`:
///
///     void setGridAlpha(double alpha) { change("gridAlpha", gridAlpha_, alpha, [&] { updateGridAlpha(alpha); }); }
///
/// Naming it in `setDefaults`, through `keepAsDefaults`, makes it part of every history entry and document.
class App_Settings : public EventDispatcher {
    REFLECTED(App_Settings, EventDispatcher)

public:
    using ToolNames = std::map<std::string, std::string>;
    /// The family's tools: from the lower-cased root tag of a tool's documents to its name.
    static const Localized<ToolNames>& toolLookup();

    void construct() override;

    Ref<App> appTarget() const { return appTarget_; }
    /// Until this is called, once, setters only store.
    void setAppTarget(const Ref<App>& app);

    // Observable settings

    /// The present step of the picture catalog; -1 before the first.
    int imageStep() const { return imageStep_; }
    void setImageStep(int step);
    void silentlyChangeImageStep(int step) { imageStep_ = step; }
    Colour workspacesBackgroundColour() const { return workspacesBackgroundColour_; }
    void setWorkspacesBackgroundColour(Colour colour);
    /// 0 for light buttons, 1 for dark ones.
    int buttonColourSchemeIndex() const { return buttonColourSchemeIndex_; }
    void setButtonColourSchemeIndex(int index);
    /// `ENGLISH` or `FRENCH`.
    int localizationIndex() const { return localizationIndex_; }
    void setLocalizationIndex(int index);
    double objectAlpha() const { return objectAlpha_; }
    void setObjectAlpha(double alpha);

    // Plain settings

    PLAIN_PROPERTY(bool, skipHistoryAddition, setSkipHistoryAddition, false);
    PLAIN_PROPERTY(bool, useLanguageSwitchButton, setUseLanguageSwitchButton, false);
    PLAIN_PROPERTY(int, minimumStageWidthForResize, setMinimumStageWidthForResize, 300);
    PLAIN_PROPERTY(int, minimumStageHeightForResize, setMinimumStageHeightForResize, 300);
    /// How far a press must travel to be a drag.
    PLAIN_PROPERTY(double, gestureSlop, setGestureSlop, NaN);
    /// The backgrounds on offer. A tool may replace a colour; the button scheme of its position stays.
    PLAIN_PROPERTY(std::vector<Colour>, workspacesBackgroundColourSelections, setWorkspacesBackgroundColourSelections);

    PLAIN_PROPERTY(bool, useFileButtons, setUseFileButtons, false);
    PLAIN_PROPERTY(bool, useFileCompression, setUseFileCompression, false);
    PLAIN_PROPERTY(FileFilter, textFileFilter, setTextFileFilter, "Text Files (*.txt)", "*.txt");
    PLAIN_PROPERTY(FileFilter, xmlFileFilter, setXmlFileFilter, "XML Files (*.xml)", "*.xml");
    PLAIN_PROPERTY(FileFilter, fileTypeFilter, setFileTypeFilter, "All Files (*.*)", "*.*");
    PLAIN_PROPERTY(FileFilter, allFileFilter, setAllFileFilter, "All Files (*.*)", "*.*");
    PLAIN_PROPERTY(std::string, fileFromWWWSuggestion, setFileFromWWWSuggestion, ".xml");

    /// "bottom", "top", "left" or "right".
    PLAIN_PROPERTY(std::string, annotationSide, setAnnotationSide, "bottom");
    PLAIN_PROPERTY(bool, scaleAnnotation, setScaleAnnotation, true);
    /// The grid's cell width when the annotation began to be scaled with it.
    PLAIN_PROPERTY(double, scaleAnnotationInitialWidth, setScaleAnnotationInitialWidth, NaN);
    PLAIN_PROPERTY(double, annotationScaleFactor, setAnnotationScaleFactor, NaN);

    PLAIN_PROPERTY(double, highlightAlpha, setHighlightAlpha, 1);
    /// In degrees.
    PLAIN_PROPERTY(double, baseAngleForSnap, setBaseAngleForSnap, 15);
    PLAIN_PROPERTY(bool, allowMultiSelectRotationSingle, setAllowMultiSelectRotationSingle, false);
    PLAIN_PROPERTY(bool, allowMultiSelectRotationMultiple, setAllowMultiSelectRotationMultiple, false);
    PLAIN_PROPERTY(bool, allowMultiSelectReflectionVertical, setAllowMultiSelectReflectionVertical, false);
    PLAIN_PROPERTY(bool, allowMultiSelectReflectionHorizontal, setAllowMultiSelectReflectionHorizontal, false);
    PLAIN_PROPERTY(bool, allowMultiSelectCompactCopyControlsDialog, setAllowMultiSelectCompactCopyControlsDialog,
                   false);
    PLAIN_PROPERTY(bool, allowMultiSelectGrouping, setAllowMultiSelectGrouping, false);
    PLAIN_PROPERTY(bool, multiSelectIndependentHighlight, setMultiSelectIndependentHighlight, false);
    PLAIN_PROPERTY(bool, multiSelectLosePreviousSelectionOnIndividualDrag,
                   setMultiSelectLosePreviousSelectionOnIndividualDrag, true);
    PLAIN_PROPERTY(bool, recordIndividualKeyboardMovesToHistory, setRecordIndividualKeyboardMovesToHistory, true);
    PLAIN_PROPERTY(bool, recordRedundantKeyboardMovesToHistory, setRecordRedundantKeyboardMovesToHistory, true);
    PLAIN_PROPERTY(bool, discardMoveHistoryBasedOnDepth, setDiscardMoveHistoryBasedOnDepth, true);

    // Class slots

    PLAIN_PROPERTY(const Class*, elementClass, setElementClass);
    PLAIN_PROPERTY(const Class*, multiSelectObjectsArrayClass, setMultiSelectObjectsArrayClass);
    PLAIN_PROPERTY(const Class*, multiSelectBackgroundClass, setMultiSelectBackgroundClass);
    PLAIN_PROPERTY(const Class*, multiSelectCopyButtonClass, setMultiSelectCopyButtonClass);

    // Defaults and history

    /// The button scheme that goes with each of the backgrounds on offer.
    static const std::vector<int>& backgroundColourSchemeArray();
    void updateWorkspacesBackgroundColourIndex();

    Record& defaultSettings() { return defaultSettings_; }
    virtual void setDefaults();
    /// Called when a document's settings have been applied.
    virtual void setDefaultsOnLoad() {}
    /// Whether anything changed.
    virtual bool restoreDefaults();

    /// The settings part of a history entry.
    Record toHistoryObject() const;
    /// Applies a settings part, or `defaultSettings` itself, without recording; answers whether anything changed.
    /// Keys that `toHistoryObject` does not write, and values of another kind than the setting's, are passed over.
    virtual bool fromObject(const Record& settings);
    /// Whether `fromObject` applies a value stored for a setting that now holds `current`: one of its kind, a list
    /// only with items of the kind of its own.
    static bool isOfSameKind(const Value& stored, const Value& current);
    /// The keys whose values the last `fromObject` could not apply.
    const std::vector<std::string>& failedProps() const { return failedProps_; }
    void settingChangeHandler(App_Event& event);

protected:
    /// The whole of an observable setter: ignores an equal value, stores, relays (once there is a root), broadcasts.
    template <class T, class Relay = void (*)()>
    void change(
        std::string_view name, T& setting, const std::type_identity_t<T>& value, Relay relay = [] {})
    {
        if (setting == value || (setting != setting && value != value))
            return;
        const T old = std::exchange(setting, value);
        if (appTarget_)
            relay();
        broadcast(name, old, setting);
    }
    void broadcast(std::string_view name, const Value& oldValue, const Value& newValue);

    /// Makes the present values of these settings their defaults.
    void keepAsDefaults(std::initializer_list<std::string_view> names);
    /// Changes of these settings are not recorded, and history entries leave them out.
    void addUnHistoricalProperties(std::initializer_list<std::string_view> names);
    virtual void addAppSettingToHistory();
    /// Passes a new `objectAlpha` on before it is broadcast.
    virtual void relayObjectAlpha() {}

private:
    bool isHistorical(std::string_view name) const;
    bool applySetting(const std::string& name, const Value& stored);

    Weak<App> appTarget_;
    int imageStep_ = -1;
    Colour workspacesBackgroundColour_ = kyColour::LIGHTBLUE;
    int buttonColourSchemeIndex_ = 1;
    int localizationIndex_ = ENGLISH;
    double objectAlpha_ = 0.8;
    Record defaultSettings_;
    std::vector<std::string> unHistoricalProperties_{"localizationIndex", "scaleAnnotation"};
    std::vector<std::string> failedProps_;
};

} // namespace velmora
