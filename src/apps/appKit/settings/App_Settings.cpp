/*
 * Stores a run's settings and turns their changes into events and history entries. An observable
 * setter stores the value, passes it on where needed and broadcasts SETTING_CHANGE on the root;
 * settingChangeHandler, attached there by setAppTarget, records it. toHistoryObject takes
 * snapshots and fromObject applies them through the same setters, with the history marked as
 * reverting so that nothing is recorded twice. Besides imageStep, the keys of defaultSettings_
 * decide what both of them cover, so setDefaults has to run before they are of use.
 */
#include "apps/appKit/settings/App_Settings.h"

#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/root/PictureCalls.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectBackground.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "core/utils/ArrayUtil.h"
#include "platform/input/Gesture.h"

namespace velmora {

namespace {

constexpr int LIGHT_BUTTONS = 0;
constexpr int DARK_BUTTONS = 1;

struct Background {
    Colour colour;
    int buttonScheme;
};

// The row number links a colour to its button scheme: the palette starts as the colour column, and
// a position in the palette is looked up here again. Reordering or inserting rows therefore shifts
// the schemes of palettes that a tool has changed by position.
constexpr Background BACKGROUNDS[] = {
    {kyColour::CRAYOLA_Brick_Red, LIGHT_BUTTONS},
    {kyColour::CRAYOLA_Mango_Tango, LIGHT_BUTTONS},
    {kyColour::CRAYOLA_Unmellow_Yellow, DARK_BUTTONS},
    {kyColour::MEDIUMSEAGREEN, LIGHT_BUTTONS},
    {kyColour::QUORLBLUEbrighter, LIGHT_BUTTONS},
    {kyColour::CRAYOLA_Royal_Purple, LIGHT_BUTTONS},
    {kyColour::CRAYOLA_Sepia, LIGHT_BUTTONS},
    {kyColour::DIMGRAY, LIGHT_BUTTONS},
    {kyColour::CRAYOLA_Piggy_Pink, DARK_BUTTONS},
    {kyColour::CRAYOLA_Apricot, DARK_BUTTONS},
    {kyColour::LIGHTGOLDENRODYELLOW, DARK_BUTTONS},
    {kyColour::CRAYOLA_Granny_Smith_Apple, DARK_BUTTONS},
    {kyColour::LIGHTBLUE, DARK_BUTTONS},
    {kyColour::CRAYOLA_Blue_Bell, LIGHT_BUTTONS},
    {kyColour::TAN, DARK_BUTTONS},
    {kyColour::WHITE, DARK_BUTTONS},
};

template <class T>
std::vector<T> ofEachBackground(T Background::*member)
{
    std::vector<T> values;
    for (const Background& background : BACKGROUNDS)
        values.push_back(background.*member);
    return values;
}

// NaN counts as equal to NaN here, unlike with ==. Otherwise an unset setting such as
// annotationScaleFactor would look changed each time it is applied.
bool isSameValue(const Value& a, const Value& b)
{
    if (a.isList())
        return ArrayUtil::compare(a, b);
    return a == b || (ArrayUtil::isNumberNaN(a) && ArrayUtil::isNumberNaN(b));
}

// Lists are copied so that a snapshot and the live setting do not hold the same list, where a
// change to one would alter the other.
Value unshared(const Value& value)
{
    return value.isList() ? Value(ArrayUtil::copy(value.list())) : value;
}

} // namespace

DESCRIBE(App_Settings)
{
    using S = App_Settings;
    info.property("imageStep", &S::imageStep, &S::setImageStep);
    info.property("workspacesBackgroundColour", &S::workspacesBackgroundColour, &S::setWorkspacesBackgroundColour);
    info.property("buttonColourSchemeIndex", &S::buttonColourSchemeIndex, &S::setButtonColourSchemeIndex);
    info.property("localizationIndex", &S::localizationIndex, &S::setLocalizationIndex);
    info.property("objectAlpha", &S::objectAlpha, &S::setObjectAlpha);
    info.field("scaleAnnotation", &S::scaleAnnotation_);
    info.field("scaleAnnotationInitialWidth", &S::scaleAnnotationInitialWidth_);
    info.field("annotationScaleFactor", &S::annotationScaleFactor_);
}

const Localized<App_Settings::ToolNames>& App_Settings::toolLookup()
{
    static const ToolNames names{{"pavito", "Pavito"}, {"corvano", "Corvano"}};
    static const Localized<ToolNames> lookup{names, names};
    return lookup;
}

const std::vector<int>& App_Settings::backgroundColourSchemeArray()
{
    static const std::vector<int> schemes = ofEachBackground(&Background::buttonScheme);
    return schemes;
}

void App_Settings::construct()
{
    Super::construct();
    workspacesBackgroundColourSelections_ = ofEachBackground(&Background::colour);
    elementClass_ = classOf<App_Element>();
    multiSelectObjectsArrayClass_ = classOf<App_MultiSelectObjectsArray>();
    multiSelectBackgroundClass_ = classOf<App_MultiSelectBackground>();
    multiSelectCopyButtonClass_ = classOf<App_MultiSelectCopyButton1>();
}

void App_Settings::setAppTarget(const Ref<App>& app)
{
    appTarget_ = app;
    app->addEventListener(App_Event::SETTING_CHANGE, this, &App_Settings::settingChangeHandler);
    // Replaces a gestureSlop set earlier, so a tool's own value has to be set after this call.
    gestureSlop_ = 2 * Gesture::DEFAULT_SLOP;
    PictureCalls::attach(*this);
}

void App_Settings::setImageStep(int step)
{
    change("imageStep", imageStep_, step, [&] {
        const Ref<App_History> history = appTarget_->appHistory();
        if (!history || !appTarget_->imageLayer())
            return;
        // Undo from step 4 to 3 has to take back step 4, so replayStep gets 3 + 1 and true. Redo
        // from 3 to 4 repeats step 4, so it gets 4 and false. Outside undo and redo nothing is
        // replayed.
        if (history->undoInProgress())
            PictureCalls::replayStep(step + 1, true);
        else if (history->redoInProgress())
            PictureCalls::replayStep(step, false);
    });
}

void App_Settings::setWorkspacesBackgroundColour(Colour colour)
{
    if (colour == workspacesBackgroundColour_)
        return;
    const Colour old = std::exchange(workspacesBackgroundColour_, colour);
    // The colour must be stored by now, since the lookup reads the member. If the scheme changes,
    // its event goes out before the one for the colour.
    updateWorkspacesBackgroundColourIndex();
    broadcast("workspacesBackgroundColour", old, colour);
}

void App_Settings::updateWorkspacesBackgroundColourIndex()
{
    const std::vector<Colour>& palette = workspacesBackgroundColourSelections_;
    // A colour that is not in the palette gives palette.size(), which fails the test below and
    // leaves the scheme alone. The bound also covers a palette longer than BACKGROUNDS. LIGHTBLUE
    // is at 12 in the initial palette, so it selects dark buttons, scheme 1.
    const std::size_t index = std::ranges::find(palette, workspacesBackgroundColour_) - palette.begin();
    if (index < std::min(palette.size(), std::size(BACKGROUNDS)))
        setButtonColourSchemeIndex(BACKGROUNDS[index].buttonScheme);
}

void App_Settings::setButtonColourSchemeIndex(int index)
{
    if (index == LIGHT_BUTTONS || index == DARK_BUTTONS)
        change("buttonColourSchemeIndex", buttonColourSchemeIndex_, index);
}

void App_Settings::setLocalizationIndex(int index)
{
    if (index == ENGLISH || index == FRENCH)
        change("localizationIndex", localizationIndex_, index);
}

void App_Settings::setObjectAlpha(double alpha)
{
    if (!isnan(alpha))
        change("objectAlpha", objectAlpha_, alpha, [this] { relayObjectAlpha(); });
}

void App_Settings::broadcast(std::string_view name, const Value& oldValue, const Value& newValue)
{
    Event1::fire(appTarget_, App_Event::SETTING_CHANGE,
                 {.setting = std::string(name), .oldValue = oldValue, .newValue = newValue});
}

void App_Settings::settingChangeHandler(App_Event& event)
{
    const Ref<App> app = appTarget_;
    const std::string& name = event.setting;
    // Values put back by undo or restoreDefaults must not be recorded again. The button scheme is
    // left out because it follows from the background colour, which has an entry of its own.
    if (!app->appHistory() || app->appHistory()->currentlyRevertingToHistory() || skipHistoryAddition_ ||
        !isHistorical(name) || name == "buttonColourSchemeIndex")
        return;

    std::string description = "setting change " + name;
    if (has(name))
        description += " to " + get(name).toText();
    else
        warn("there is no setting ", name);

    if (name != "imageStep" || !app->imageLayer()) {
        app->addToHistory(description);
        return;
    }
    // A picture step's entry also carries the deferred objects and properties. They are cleared
    // once handed over, or the next entry could carry them again.
    const PictureCalls::Step step = PictureCalls::lastStep();
    app->addToHistory(description + " " + step.description, step.deferredObjects, step.deferredProperties);
    PictureCalls::clearDeferredValues();
}

bool App_Settings::isHistorical(std::string_view name) const
{
    return std::ranges::find(unHistoricalProperties_, name) == unHistoricalProperties_.end();
}

void App_Settings::addUnHistoricalProperties(std::initializer_list<std::string_view> names)
{
    unHistoricalProperties_.insert(unHistoricalProperties_.end(), names.begin(), names.end());
}

void App_Settings::keepAsDefaults(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names) {
        if (has(name))
            defaultSettings_.set(name, unshared(get(name)));
        else
            reportFault("the setting " + std::string(name) + " is not described");
    }
}

void App_Settings::setDefaults()
{
    keepAsDefaults({"workspacesBackgroundColour", "objectAlpha"});
    // Fixed at true, whatever the present value is. Being unhistorical, it comes back through
    // restoreDefaults but is left out of history entries.
    defaultSettings_.set("scaleAnnotation", true);
}

bool App_Settings::restoreDefaults()
{
    if (const auto selector = appTarget_ ? appTarget_->multiSelector() : nullptr; selector && selector->copyButton())
        selector->copyButton()->resetEdges();
    // fromObject records nothing itself, so the whole restoration becomes one entry, added only if
    // something changed.
    const bool changed = fromObject(defaultSettings_);
    if (changed)
        addAppSettingToHistory();
    return changed;
}

void App_Settings::addAppSettingToHistory()
{
    if (appTarget_)
        appTarget_->addToHistory("restoreDefaults");
}

Record App_Settings::toHistoryObject() const
{
    Record snapshot;
    // The defaults supply only the keys; the values are the present ones.
    for (const Field& setting : defaultSettings_) {
        if (isHistorical(setting.key))
            snapshot.set(setting.key, unshared(get(setting.key)));
    }
    snapshot.set("imageStep", imageStep_);
    return snapshot;
}

bool App_Settings::fromObject(const Record& settings)
{
    const Ref<App_History> history = appTarget_ ? appTarget_->appHistory() : nullptr;
    if (history)
        history->setCurrentlyRevertingToHistory(true);
    failedProps_.clear();

    bool changed = false;
    const auto apply = [&](const std::string& name) {
        // A key missing from settings leaves its setting as it is. The value is passed as a copy
        // because settings may be defaultSettings_ itself, which a setter may change. With |=,
        // applySetting still runs after an earlier change; || would skip it.
        if (const Value* stored = settings.find(name))
            changed |= applySetting(name, Value(*stored));
    };
    // Redo applies the other settings before the picture step; in other cases the picture step
    // comes first.
    const bool picturesLast = history && history->redoInProgress() && !history->undoInProgress();
    // Decided before the first setter runs. When it holds, unhistorical settings such as
    // scaleAnnotation are restored too.
    const bool areDefaults = settings.sameAs(defaultSettings_);
    if (!picturesLast)
        apply("imageStep");
    // Over a copy, since a setter may lead to new defaults.
    for (const Field& setting : defaultSettings_.copy()) {
        if (areDefaults || isHistorical(setting.key))
            apply(setting.key);
    }
    if (picturesLast)
        apply("imageStep");

    if (history)
        history->setCurrentlyRevertingToHistory(false);
    return changed;
}

bool App_Settings::isOfSameKind(const Value& stored, const Value& current)
{
    if (stored.kind() != current.kind())
        return false;
    // An empty current list offers no item to compare with, so any list passes. Otherwise its
    // first item is the model: against [1, 2], a stored [3, "a"] is refused, while an empty stored
    // list is accepted.
    if (!stored.isList() || current.list().empty())
        return true;
    const Value model = current.list()[0];
    return std::ranges::all_of(stored.list(), [&](const Value& item) { return isOfSameKind(item, model); });
}

bool App_Settings::applySetting(const std::string& name, const Value& stored)
{
    const Value before = get(name);
    if (isOfSameKind(stored, before)) {
        if (isSameValue(before, stored))
            return false;
        trySet(name, unshared(stored));
    }
    // Reading the value back shows what the setter really did. A stored button scheme of 5 is
    // ignored by its setter, so the old value remains, the name joins failedProps_ and the answer
    // is false.
    const Value after = get(name);
    if (!isSameValue(after, stored)) {
        warn("the setting ", name, " did not take ", stored);
        failedProps_.push_back(name);
    }
    return !isSameValue(before, after);
}

} // namespace velmora
