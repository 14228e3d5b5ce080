#include "apps/appKit/history/documents/StateRecords.h"
#include "apps/appKit/history/HistoryEntry.h"
#include "apps/appKit/history/documents/RebuiltElements.h"
#include "core/utils/ArrayUtil.h"
#include "core/utils/DiffEncoding.h"
#include "core/utils/ObjectUtil.h"
#include "core/utils/XMLMapping.h"
#include "tests/support/KitTest.h"

#include <gtest/gtest.h>

#include <random>

// A document's states are written and read where the snapshots differ, not list by list. These stories, long and
// varied enough to reach every level of the shared trees, check that both give exactly what the whole lists give
// through `ArrayUtil::diff` and `ArrayUtil::unDiff`, damaged differences included.

namespace velmora {
namespace {

constexpr std::string_view ELEMENTS = "objectCollectionsArray";
const std::vector<std::string> SAVED_KEYS{"ID", "gridX", "gridY", "colour", "multiSelected"};
constexpr std::size_t POOL = 1500;
constexpr std::size_t FIRST_COUNT = 1100;
constexpr int STEPS = 700;

std::string xmlOf(const Value& value)
{
    return XMLMapping::obj2xml("value", Record{{"value", value}}).toXMLString();
}

/// The list that a whole-list writer makes of a snapshot.
Value wholeListOf(const ElementSnapshot& snapshot)
{
    List list;
    for (const ElementState& state : snapshot) {
        Record record = state.properties.copy();
        record.set("childIndex", state.childIndex);
        record.set("childPointer", "");
        list.push(record);
    }
    return list;
}

class StateRecordsTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        for (std::size_t i = 0; i < POOL; ++i) {
            pool.push_back(make<KitTestElement>());
            elements.add(static_cast<double>(i), pool.back(), true);
        }
    }

    Record recordOf(std::size_t id, double gridX, double colour) const
    {
        return {{"ID", static_cast<double>(id)},
                {"gridX", gridX},
                {"gridY", static_cast<double>(id % 40)},
                {"colour", colour},
                {"multiSelected", id % 3 == 0}};
    }

    ElementState stateOf(std::size_t id, int childIndex, double gridX, double colour) const
    {
        return {pool[id], childIndex, recordOf(id, gridX, colour)};
    }

    /// A story of adds, deletes, raised drags of one tile or several, moves, recolourings and whole-board moves, as
    /// history entries whose
    /// snapshots share what they can with the last one, as recording them does.
    std::vector<Ref<HistoryEntry>> story(unsigned seed) const
    {
        std::mt19937 random(seed);
        const auto below = [&](std::size_t count) {
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
        };
        std::vector<ElementState> states;
        std::size_t nextID = 0;
        for (; nextID < FIRST_COUNT; ++nextID)
            states.push_back(stateOf(nextID, static_cast<int>(nextID), 1, 0));
        std::vector<Ref<HistoryEntry>> entries;
        ElementSnapshot last;
        SharedElementRecords shared;
        const auto renumberFrom = [&](std::size_t from) {
            for (std::size_t i = from; i < states.size(); ++i)
                states[i].childIndex = static_cast<int>(i);
        };
        const auto changed = [&](ElementState& state, std::string_view key, const Value& value) {
            state.properties = state.properties.copy();
            state.properties.set(key, value);
        };
        for (int step = 0; step < STEPS; ++step) {
            const std::size_t kind = step == 0 ? 99 : below(100);
            const bool any = !states.empty();
            if (kind < 30 && any) {
                changed(states[below(states.size())], "gridX", static_cast<double>(below(60)));
            } else if (kind < 45 && any) {
                // A drag: the pressed tile comes to the top and moves; now and then several come up together.
                const std::size_t count = kind < 40 ? 1 : std::min(states.size(), below(5) + 2);
                std::size_t lowest = states.size();
                std::vector<ElementState> raised;
                for (std::size_t taken = 0; taken < count; ++taken) {
                    const std::size_t from = below(states.size());
                    lowest = std::min(lowest, from);
                    raised.push_back(states[from]);
                    states.erase(states.begin() + static_cast<std::ptrdiff_t>(from));
                }
                states.insert(states.end(), raised.begin(), raised.end());
                if (kind % 3 != 0)
                    changed(states.back(), "gridX", static_cast<double>(below(60)));
                renumberFrom(lowest);
            } else if (kind < 55 && nextID < POOL) {
                for (std::size_t added = below(40) + 1; added > 0 && nextID < POOL; --added, ++nextID)
                    states.push_back(stateOf(nextID, static_cast<int>(states.size()), 2, 1));
            } else if (kind < 65 && any) {
                const std::size_t from = below(states.size());
                states.erase(states.begin() + static_cast<std::ptrdiff_t>(from));
                renumberFrom(from);
            } else if (kind < 72) {
                for (int i = 0; i < 100 && any; ++i)
                    changed(states[below(states.size())], "colour", static_cast<double>(below(6)));
            } else if (kind < 74) {
                for (ElementState& state : states)
                    changed(state, "gridX", state.properties["gridX"].toNumber() + 1);
            } else if (kind < 76 && any) {
                changed(states[below(states.size())], "colour", NaN);
            } else if (kind < 78 && any) {
                // The same content in a new record, as a document's states give it.
                changed(states[below(states.size())], "gridY", states[0].properties["gridY"]);
            } else if (kind == 78) {
                states.clear();
            }
            const auto entry = make<HistoryEntry>();
            entry->description = "step";
            if (kind != 79) {
                std::vector<ElementState> recorded = states;
                if (kind % 2 == 0) {
                    for (ElementState& state : recorded)
                        shared.share(state);
                }
                last = ElementSnapshot(recorded, last);
                entry->objectCollectionsArray = last;
            }
            entries.push_back(entry);
        }
        return entries;
    }

    /// What a reader gives, item by item, for a list that a whole-list reader rebuilt.
    std::vector<ElementState> expectedStates(const Value& list) const
    {
        std::vector<ElementState> expected;
        for (const Value& item : list.list()) {
            const Ref<App_Element> element = elements.resolve(item);
            if (!element)
                continue;
            Record properties = elements.savedPropertiesOf(item.record());
            properties.set("ID", element->ID());
            expected.push_back({element, item["childIndex"].toInt(), properties});
        }
        return expected;
    }

    /// Reads the states and checks every entry against the lists that `ArrayUtil::unDiff` rebuilds.
    void expectReadAsWholeLists(const List& states) const
    {
        StateReader reader(elements);
        Value list;
        for (std::size_t index = 0; index < states.size(); ++index) {
            const Record state = states[index].record();
            Value stored = state[ELEMENTS];
            if (stored.isText())
                stored = Value();
            if (index == 0)
                list = stored;
            else if (!stored.isAbsent())
                list = ArrayUtil::unDiff(list, stored, Unchanged::Shared);
            const Ref<HistoryEntry> entry = reader.read(state);
            ASSERT_EQ(entry->objectCollectionsArray.has_value(), list.isList()) << "state " << index;
            if (!list.isList())
                continue;
            const ElementSnapshot& snapshot = *entry->objectCollectionsArray;
            const std::vector<ElementState> expected = expectedStates(list);
            ASSERT_EQ(snapshot.size(), expected.size()) << "state " << index;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                ASSERT_EQ(snapshot[i].childPointer, expected[i].childPointer) << "state " << index << " item " << i;
                ASSERT_EQ(snapshot[i].childIndex, expected[i].childIndex) << "state " << index << " item " << i;
                ASSERT_EQ(xmlOf(snapshot[i].properties), xmlOf(expected[i].properties))
                    << "state " << index << " item " << i;
            }
        }
    }

    std::vector<Ref<App_Element>> pool;
    RebuiltElements elements{SAVED_KEYS};
};

TEST_F(StateRecordsTest, WritesEveryStateAsTheDifferenceOfTheWholeLists)
{
    for (const unsigned seed : {1u, 2u, 3u}) {
        StateWriter writer;
        Value lastList;
        bool first = true;
        for (const Ref<HistoryEntry>& entry : story(seed)) {
            const Record state = writer.write(*entry);
            const Value list = entry->objectCollectionsArray ? wholeListOf(*entry->objectCollectionsArray) : Value();
            const bool written = list.isList() || lastList.isList();
            ASSERT_EQ(state.has(ELEMENTS), written);
            if (written) {
                ASSERT_EQ(xmlOf(state[ELEMENTS]), xmlOf(first ? list : ArrayUtil::diff(lastList, list)));
            }
            first = false;
            lastList = list;
        }
    }
}

TEST_F(StateRecordsTest, ReadsWrittenStoriesAsTheWholeListsDo)
{
    for (const unsigned seed : {4u, 5u}) {
        StateWriter writer;
        List states;
        for (const Ref<HistoryEntry>& entry : story(seed))
            states.push(writer.write(*entry));
        expectReadAsWholeLists(states);
    }
}

/// Differences that no writer makes: removals before the end, appends after a gap, keys that name no position,
/// items that name no element or are no record, and lists given whole, emptied, made absent or replaced.
TEST_F(StateRecordsTest, ReadsDamagedDifferencesAsTheWholeListsDo)
{
    std::mt19937 random(7);
    const auto below = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const auto item = [&](std::size_t id) -> Value {
        return Record{{"ID", static_cast<double>(id)},
                      {"childIndex", static_cast<double>(below(50))},
                      {"gridX", static_cast<double>(below(9))},
                      {"colour", 1}};
    };
    List first;
    for (std::size_t id = 0; id < 900; ++id)
        first.push(item(id));
    List states{Record{{"objectCollectionsArray", first}}};
    Value list = first;
    for (int step = 0; step < 1200; ++step) {
        const std::size_t size = list.list().size();
        Record difference;
        const std::size_t kind = below(100);
        for (std::size_t changes = below(4) + 1; changes > 0; --changes) {
            const std::size_t at = size ? below(size) : 0;
            if (kind < 20)
                difference.set(diffEncoding::detail::positionKey(at), Record{{"gridX", static_cast<double>(below(9))}});
            else if (kind < 30)
                difference.set(diffEncoding::detail::positionKey(at), diffEncoding::detail::removedItem());
            else if (kind < 35)
                difference.set(diffEncoding::detail::positionKey(size + below(3)), item(below(POOL + 100)));
            else if (kind < 40)
                difference.set(diffEncoding::detail::positionKey(at),
                               Record{{"ID", static_cast<double>(below(POOL + 100))}});
            else if (kind < 43)
                difference.set(diffEncoding::detail::positionKey(at), 5);
            else if (kind < 45)
                difference.set("diff_0" + std::to_string(at), diffEncoding::detail::removedItem());
            else if (kind < 47)
                difference.set(diffEncoding::detail::positionKey(size + difference.size() + 4), item(1));
            else if (kind < 60)
                difference.set(diffEncoding::detail::positionKey(at),
                               Record{{"childIndex", static_cast<double>(below(50))}});
            else if (kind < 75 && size > 0)
                difference.set(diffEncoding::detail::positionKey(size - 1), diffEncoding::detail::removedItem());
            else if (kind < 90)
                difference.set(diffEncoding::detail::positionKey(size + difference.size()), item(below(POOL)));
        }
        Value stored = difference;
        if (kind == 90)
            stored = diffEncoding::ListDifferenceWriter::absent();
        else if (kind == 91)
            stored = diffEncoding::ListDifferenceWriter::emptied(1);
        else if (kind == 92)
            stored = Record{{"ArrayUtilStatus", "replace"}, {"replacement", List{item(3), item(4), 7}}};
        else if (kind == 93)
            stored = Record{{"ArrayUtilStatus", "replace"}, {"replacement", 12}};
        else if (kind == 94)
            stored = "";
        states.push(Record{{"objectCollectionsArray", stored}});
        list = stored.isText() ? list : ArrayUtil::unDiff(list, stored, Unchanged::Shared);
    }
    expectReadAsWholeLists(states);
}

} // namespace
} // namespace velmora
