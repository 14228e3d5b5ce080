#pragma once

#include "platform/object/Value.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

/// Counts the records that reading a document's states holds of its own: every element record of a list given whole,
/// every element record that a step sets to what its element did not hold in the state before, with the runs of
/// states that reading copies for them, and the settings of the first state and of every step that changes them,
/// which reading rebuilds whole. Reading shares each of the other element records with the state before, wherever the
/// step moved it in the stacking order, so these are what the states hold beyond their text. A save counts the states
/// it writes, and an open the same states read from the text, so a document that a save keeps within the limits is
/// never reckoned higher when it opens.
class HeldRecords {
public:
    /// What reading holds for a record of its own: the element's properties and its place in the shared states.
    static constexpr std::size_t RECORD_COST = 550;
    /// Reading keeps an element's states in runs of this many places, and copies a run wherever a step changes it.
    static constexpr std::size_t PLACES_A_RUN = 32;
    /// What reading holds for a place of a run that it copies, with its share of the nodes above the run; a record of
    /// its own pays for its place.
    static constexpr std::size_t PLACE_COST = 60;
    /// What reading holds for each field of settings that it rebuilds.
    static constexpr std::size_t SETTINGS_FIELD_COST = 140;

    /// What a state holds of its own.
    struct Own {
        std::size_t records = 0;
        /// The runs of places that its records of its own lie in, at least one where it changes the list at all.
        std::size_t runs = 0;
        /// The fields of the settings that it holds of its own; none where it leaves them as they were.
        std::size_t settingsFields = 0;

        std::size_t bytes() const
        {
            const std::size_t places = runs * PLACES_A_RUN;
            const std::size_t placesWithoutARecord = places > records ? places - records : 0;
            return records * RECORD_COST + placesWithoutARecord * PLACE_COST + settingsFields * SETTINGS_FIELD_COST;
        }
    };

    /// What the next state holds of its own, read as a step from those counted before it; the first is read whole.
    Own next(const Record& state);
    /// Tells how many fields the next state's settings have whole, which a save knows. Reading rebuilds settings with
    /// the fields of the first state it reads, and a save may keep any state first, so its settings then count with
    /// the most fields of any state so far.
    void settingsOfNextHave(std::size_t fields) { mostSettingsFields_ = std::max(mostSettingsFields_, fields); }

    /// What reading holds beyond the tree for the records of every state of a document's text, each state read on
    /// its own and taken as reading takes it; nothing where the text does not tell, as where a state is not well
    /// formed on its own.
    static std::optional<std::size_t> heldBytesOf(std::string_view document);

    /// An element's record as the count keeps it: a digest of each key and its value, and which element it names.
    struct Digested {
        std::size_t element = 0;
        std::vector<std::pair<std::size_t, std::size_t>> fields;

        static Digested of(const Value& record);
        /// The record with a change of a list difference applied, as reading rebuilds it; a change that reading
        /// cannot apply, such as one of keys the record lacks, counts as a change all the same.
        Digested changedBy(const Value* change) const;
        /// A digest of the properties, whatever the order of the keys, the place in the stacking order left out.
        std::size_t properties() const;
    };

private:
    /// What an element held in the state before, and at how many places of the present one it stands.
    struct Held {
        std::size_t properties = 0;
        std::size_t places = 0;
    };

    Own recordsOf(const Record& state);
    std::size_t settingsFieldsOf(const Record& state);
    Own countSet(const std::vector<std::size_t>& positions);
    void leave(std::size_t position);
    void forgetElementsThatLeft();
    Own takeWholeList(const Value& elements);

    bool atFirst_ = true;
    /// The fields of the settings as reading rebuilds them: those of the first state's.
    std::size_t settingsFields_ = 0;
    std::size_t mostSettingsFields_ = 0;
    /// The records of the last state counted, place by place.
    std::vector<Digested> records_;
    /// The elements that the places held before the present state changed them.
    std::vector<std::size_t> placed_;
    std::unordered_map<std::size_t, Held> held_;
    /// Elements whose last place went in the present state; forgotten once it is counted.
    std::vector<std::size_t> left_;
};

} // namespace velmora
