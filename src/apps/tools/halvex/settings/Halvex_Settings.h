#pragma once

#include "apps/appKit/settings/App_Settings.h"

namespace velmora {

class Halvex;
class Halvex_StatusArea;
class Halvex_ZoomFactorValue;

/// The settings of a counting tool: the class slots through which the framework makes the tool's parts, the size,
/// multiplier, outline, grid and colour settings, and the switches a tool sets once in its constructor.
///
/// Before `setToolTarget` the setters only store. After it, a change is stored, relayed to the root and broadcast.
class Halvex_Settings : public App_Settings {
    REFLECTED(Halvex_Settings, App_Settings)

public:
    /// The multipliers that a drag may take.
    static constexpr std::array<double, 5> OFFERED_MULTIPLIERS{1, 2, 5, 10, 100};
    /// How many standard colours there are.
    static constexpr std::size_t STANDARD_COLOUR_COUNT = 6;

    void construct() override;

    /// Binds the settings to the root, which also makes them its `appSettings`.
    void setToolTarget(const Ref<Halvex>& root);
    const Ref<Halvex_ZoomFactorValue>& objectZoomFactorValue() const { return objectZoomFactorValue_; }
    Ref<Halvex_StatusArea> statusArea() const { return statusArea_; }

    // Class slots

    PLAIN_PROPERTY(const Class*, displayClass, setDisplayClass);
    PLAIN_PROPERTY(const Class*, multiSelectClass, setMultiSelectClass);
    PLAIN_PROPERTY(const Class*, gridClass, setGridClass);
    PLAIN_PROPERTY(const Class*, countDialogClass, setCountDialogClass);
    PLAIN_PROPERTY(const Class*, selectionPanelClass, setSelectionPanelClass);
    PLAIN_PROPERTY(const Class*, sizingPanelClass, setSizingPanelClass);
    PLAIN_PROPERTY(const Class*, buttonBarPanelClass, setButtonBarPanelClass);
    PLAIN_PROPERTY(const Class*, selectedSettingDialogClass, setSelectedSettingDialogClass);
    PLAIN_PROPERTY(const Class*, totalTallyButtonPanelClass, setTotalTallyButtonPanelClass);
    PLAIN_PROPERTY(const Class*, keyboardClass, setKeyboardClass);

    // Observable settings

    /// The zoom step, which the zoom value holds.
    virtual double objectZoomFactor() const;
    /// Ignores NaN; quantises to the step size from the present step, then clamps. A step restored by a document or
    /// by undo and redo is taken as it is, within the window's bounds, and the steps are aligned on it.
    virtual void setObjectZoomFactor(double step);
    /// In pixels, from the zoom step.
    virtual double elementSize() const;
    /// NaN means no outline.
    double objectOutlineThickness() const { return objectOutlineThickness_; }
    void setObjectOutlineThickness(double thickness);
    bool showGridLabels() const { return showGridLabels_; }
    void setShowGridLabels(bool show);
    double gridAlpha() const { return gridAlpha_; }
    /// Ignores NaN; keeps the nearest hundredth.
    void setGridAlpha(double alpha);
    double multiplier() const { return multiplier_; }
    /// Ignores a number of copies that is not offered.
    void setMultiplier(double copies);
    /// A second name for `objectAlpha`.
    void setBlockAlpha(double alpha) { setObjectAlpha(alpha); }
    const std::vector<Colour>& standardColourArray() const { return standardColourArray_; }
    /// Ignores a list that does not hold the six colours.
    void setStandardColourArray(const std::vector<Colour>& colours);
    PLAIN_PROPERTY(bool, showZeroAmounts, setShowZeroAmounts, false);
    double sizeStepperMin() const;
    void setSizeStepperMin(double step);
    double sizeStepperMax() const;
    void setSizeStepperMax(double step);

    // Switches

    PLAIN_PROPERTY(bool, includeMultiplier100, setIncludeMultiplier100, false);
    PLAIN_PROPERTY(bool, showPaintersPalette, setShowPaintersPalette, true);
    PLAIN_PROPERTY(bool, showExtendSelectionButton, setShowExtendSelectionButton, true);
    PLAIN_PROPERTY(bool, allowCountDialogTitleMove, setAllowCountDialogTitleMove, true);
    PLAIN_PROPERTY(bool, useLowerSizingPanel, setUseLowerSizingPanel, false);
    PLAIN_PROPERTY(bool, useAreaUnderOpenPanelForObjectCopying, setUseAreaUnderOpenPanelForObjectCopying, true);
    PLAIN_PROPERTY(double, maximumObjectOutlineThickness, setMaximumObjectOutlineThickness, 1);
    PLAIN_PROPERTY(unsigned, gridDivisionsPerElementSize, setGridDivisionsPerElementSize, 4);
    PLAIN_PROPERTY(double, selectionPanelAlphaOnDrag, setSelectionPanelAlphaOnDrag, 0.08);
    PLAIN_PROPERTY(bool, clickSelectionToConfigure, setClickSelectionToConfigure, true);
    /// The largest zoom step that applying a history entry may restore; NaN for none.
    PLAIN_PROPERTY(double, maximumHistoryObjectZoomFactor, setMaximumHistoryObjectZoomFactor, NaN);
    /// Lowers that largest step to `step`, where it is a number and below it; it never rises here.
    void holdRestoredStepsTo(double step);

    // Defaults and history

    void setDefaults() override;
    /// Starts restoring the defaults behind the busy wait; always answers false, the outcome coming later.
    bool restoreDefaults() override;
    bool fromObject(const Record& settings) override;
    /// The names under which a record of settings holds the zoom step; the currency tool keeps a second one.
    static constexpr std::array<const char*, 2> ZOOM_STEP_KEYS{"objectZoomFactor", "currencyZoomFactor"};
    /// Lowers the zoom step that a record holds to at most `step`, in the record itself; NaN holds nothing.
    static void holdRecordToStep(Record settings, double step);
    /// Whether an entry so described is a size step the user took.
    static bool isZoomStepDescription(const std::string& description);

    // Relays, which do nothing before there is a root

    void updateMultiplier();
    void updateGridAlpha(double alpha);
    void updateObjectAlpha(double alpha);
    void updateObjectOutlineThickness(double thickness);
    void updateGridLabels(bool show);

protected:
    /// The restore itself; answers whether anything changed.
    virtual bool restoreDefaultsAfterWait();
    /// The kit's own "restoreDefaults" entry is not made.
    void addAppSettingToHistory() override {}
    virtual void addHalvexSettingToHistory();
    void relayObjectAlpha() override;

    /// The root, once bound.
    Ref<Halvex> toolTarget() const { return toolTarget_; }
    /// A tool whose size steps follow other bounds gives its own zoom value, at construction.
    void setObjectZoomFactorValue(const Ref<Halvex_ZoomFactorValue>& value) { objectZoomFactorValue_ = value; }

private:
    void fillClassSlots();
    bool isZoomStepOfEntry() const;
    bool isRestoringRecordedStep() const;
    void restoreRecordedStep(double step);
    double largestStepShownBeyond(double reached, double wanted) const;
    void noteExtraRevert(double stepBefore, bool zoomStep);

    Weak<Halvex> toolTarget_;
    Ref<Halvex_ZoomFactorValue> objectZoomFactorValue_;
    Weak<Halvex_StatusArea> statusArea_;
    double objectOutlineThickness_ = 1;
    bool showGridLabels_ = false;
    double gridAlpha_ = 0.2;
    double multiplier_ = 1;
    std::vector<Colour> standardColourArray_;
};

} // namespace velmora
