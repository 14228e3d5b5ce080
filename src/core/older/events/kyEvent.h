/*
 * Defines an event that carries one dynamically typed value, together with the event types it is
 * fired under. A sender calls a static `fire`, which builds the event and dispatches it in one
 * step; a listener reads the parameter back through typed accessors that look fields up by name.
 * Nothing checks that the sender supplied the field a listener asks for, so both sides must agree
 * on the field names.
 */
#pragma once

#include "platform/events/EventDispatcher.h"

namespace velmora::older {

/// The "state" of a canvas, panel or picker event.
enum class kyState { None, Drawing, Selecting, Waiting, Open, Close };
// The texts stand in the order of the enumerators, so a new state needs its text at the same
// position. `Selecting`, the third enumerator, pairs with "selecting", the third text, and `None`
// with the empty one.
TEXT_ENUM(kyState, "", "drawing", "selecting", "waiting", "open", "close")

/// The "source" of a slider event.
enum class SliderSource { None, StartDrag, Drag, EndDrag };
// `StartDrag` and `EndDrag` are spelt with a space in their texts, which matters to code that
// compares the raw field.
TEXT_ENUM(SliderSource, "", "start drag", "drag", "end drag")

/// The older library's event, which carries one free value: as a rule a small record.
///
///     kyEvent::fire(panel, kyEvent::CANVAS_TINT_LAYER_SHOW, this, kyState::Drawing);
///     kyEvent::fire(this, kyEvent::PICKER_CHANGE, {{"index", index}, {"colour", colour}});
class kyEvent : public Event {
    REFLECTED(kyEvent, Event)

public:
    // The template argument ties the type to `kyEvent`, so `fire` accepts it. The texts follow no
    // single pattern, with camel case here and underscores further down, so use the constant
    // instead of deriving a text from its name.
    static constexpr EventType<kyEvent> ACCORDION_COLLAPSE{"accordionCollapse"};
    static constexpr EventType<kyEvent> ACCORDION_EXPAND{"accordionExpand"};
    // The "ky_" keeps this text apart from a plain "change"; `COPY`, `DELETE` and `RESET` are
    // prefixed in the same way.
    static constexpr EventType<kyEvent> CHANGE{"ky_change"};
    static constexpr EventType<kyEvent> CHECK_BOX_CHANGE{"check_box_change"};
    static constexpr EventType<kyEvent> COPY{"ky_copy"};
    static constexpr EventType<kyEvent> DELAY_CALL_COMPLETE{"onDelayCallComplete"};
    static constexpr EventType<kyEvent> DELETE{"ky_delete"};
    static constexpr EventType<kyEvent> DIALOG_CLOSE{"dialog_close"};
    static constexpr EventType<kyEvent> DIALOG_FLOAT{"dialog_float"};
    static constexpr EventType<kyEvent> DIALOG_START_DRAG{"dialog_start_drag"};
    static constexpr EventType<kyEvent> DIALOG_STOP_DRAG{"dialog_stop_drag"};
    static constexpr EventType<kyEvent> MENU_SELECT{"menuSelect"};
    static constexpr EventType<kyEvent> NARRATION_COMPLETE{"narrationComlete"};
    static constexpr EventType<kyEvent> OBJECT_DIRECTION_CHANGE{"object_direction_change"};
    static constexpr EventType<kyEvent> PICKER_CHANGE{"picker_change"};
    static constexpr EventType<kyEvent> PICKER_CLOSE{"pickerClose"};
    static constexpr EventType<kyEvent> PICKER_OPEN{"pickerOpen"};
    static constexpr EventType<kyEvent> PICKER_PANEL_CHANGE{"picker_panel_change"};
    // The text has no "panel" in it, unlike that of `PICKER_PANEL_CHANGE`.
    static constexpr EventType<kyEvent> PICKER_PANEL_LOST_FOCUS{"pickerLostFocus"};
    static constexpr EventType<kyEvent> RESET{"ky_reset"};
    static constexpr EventType<kyEvent> SCROLL_WINDOW_UPDATE{"scrollWindowUpdate"};
    static constexpr EventType<kyEvent> SLIDER_CHANGE{"slider_change"};
    static constexpr EventType<kyEvent> TABLE_CELL_DESELECT{"table_cell_deselect"};
    static constexpr EventType<kyEvent> TABLE_CELL_PRESS{"table_cell_press"};
    static constexpr EventType<kyEvent> TABLE_CELL_SELECT{"table_cell_select"};
    static constexpr EventType<kyEvent> TOGGLE_CLOSE{"toggle_close"};
    static constexpr EventType<kyEvent> TOGGLE_OPEN{"toggle_open"};
    static constexpr EventType<kyEvent> THUMB_MOVE{"thumb_move"};
    // `PropertyTransformer` fires this without a parameter, so the field accessors give their
    // values for missing fields.
    static constexpr EventType<kyEvent> TRANSFORM_COMPLETE{"transformComplete"};
    static constexpr EventType<kyEvent> CANVAS_START_DRAW{"canvas_start_draw"};
    static constexpr EventType<kyEvent> CANVAS_OBJECT_SELECTED{"canvas_object_selected"};
    static constexpr EventType<kyEvent> CANVAS_TINT_LAYER_HIDE{"canvas_tint_layer_hide"};
    static constexpr EventType<kyEvent> CANVAS_TINT_LAYER_SHOW{"canvas_tint_layer_show"};
    static constexpr EventType<kyEvent> CANVAS_OBJECT_DESELECTED{"canvas_object_deselected"};
    static constexpr EventType<kyEvent> CANVAS_END_DRAW{"canvas_end_draw"};
    static constexpr EventType<kyEvent> CANVAS_HIDE_TOOLS{"canvas_hide_tools"};
    static constexpr EventType<kyEvent> CANVAS_SHOW_TOOLS{"canvas_show_tools"};
    static constexpr EventType<kyEvent> GRAPH_SETTING_CHANGED{"graph_setting_changed"};
    static constexpr EventType<kyEvent> GRAPH_SELECTED{"graph_setting_changed"};
    static constexpr EventType<kyEvent> OPENING_DIALOG_SELECTION{"opening_dialog_selection"};

    // Both flags are off by default and `fire` leaves them so. Construct the event directly to get
    // one that bubbles or can be cancelled.
    explicit kyEvent(std::string_view type, Value parameter = Value::null(), bool bubbles = false,
                     bool cancelable = false);

    /// Dispatches an event whose parameter is the record; an empty record is no parameter.
    static void fire(const Ref<EventDispatcher>& dispatcher, EventType<kyEvent> type, const Record& parameter = {});
    /// Dispatches an event whose parameter is {what, state}; `kyState::None` leaves "state" out.
    static void fire(const Ref<EventDispatcher>& dispatcher, EventType<kyEvent> type, const Ref<Object>& what,
                     kyState state);

    // Refers into the event, so copy the value if it must outlive the event.
    const Value& parameter() const { return parameter_; }
    /// A field of the parameter, or unset.
    Value operator[](std::string_view field) const { return parameter_[field]; }

    /// The fields that listeners read; one that is missing reads as empty, `None`, false, 0 or NaN.
    template <class T = Object>
    Ref<T> what() const
    {
        // An object that is not a `T` reads as empty too, so check the result before using it.
        return parameter_["what"].object<T>();
    }
    template <class T = Object>
    Ref<T> where() const
    {
        return parameter_["where"].object<T>();
    }
    kyState state() const { return parameter_["state"].to<kyState>(); }
    bool wasOpen() const { return parameter_["wasOpen"].toBoolean(); }
    // A missing "row" reads as 0, the same as a row that was sent as 0. Where the difference
    // matters, read the field through `operator[]`, which gives unset; the same goes for `col`,
    // `index` and `colour`.
    int row() const { return parameter_["row"].toInt(); }
    int col() const { return parameter_["col"].toInt(); }
    int index() const { return parameter_["index"].toInt(); }
    Colour colour() const { return parameter_["colour"].toUint(); }
    // NaN marks a missing field here, so a value of 0 that was really sent stays distinguishable.
    // NaN is unequal even to itself, so test for it with `std::isnan`.
    double value() const { return parameter_["value"].toNumber(); }
    SliderSource source() const { return parameter_["source"].to<SliderSource>(); }

    std::string toString() const override;

private:
    // Set by the constructor and not replaced afterwards, so successive listeners are given the
    // same parameter.
    Value parameter_;
};

} // namespace velmora::older
