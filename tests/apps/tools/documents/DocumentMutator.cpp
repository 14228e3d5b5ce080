#include "tests/apps/tools/documents/DocumentMutator.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

/// Values a stored file may hold where a number, a flag, a text or a list belongs: out of every range, of the
/// wrong kind, or written as the document's own markers for texts and empty lists.
const std::vector<std::string>& strangeValues()
{
    static const std::vector<std::string> values{"1e308",
                                                 "-1e308",
                                                 "1e300",
                                                 "-1e300",
                                                 "4294967296",
                                                 "2147483648",
                                                 "-2147483649",
                                                 "-1",
                                                 "-100000",
                                                 "0",
                                                 "NaN",
                                                 "Infinity",
                                                 "-Infinity",
                                                 "1e-320",
                                                 "true",
                                                 "false",
                                                 "___CDATA",
                                                 "___CDATAx",
                                                 "[__empty]",
                                                 "",
                                                 "12abc",
                                                 "0x7f",
                                                 "1.5.2",
                                                 "___CDATA<b>&amp;</b>",
                                                 "99999999999999999999999",
                                                 "-0"};
    return values;
}

/// How deep an element is wrapped: within what a reader accepts, near its limit and beyond it.
constexpr std::array NESTING_DEPTHS{3, 40, 150, XML::MAX_DEPTH - 5, XML::MAX_DEPTH + 20};
/// How many copies a repeated element gets: a few, or enough to press on time and memory.
constexpr std::array REPEATS{1, 2, 3, 40, 2000};
/// Texts shorter than this are values; longer ones are encoded bytes, which are garbled rather than replaced.
constexpr std::size_t SHORTEST_ENCODED = 64;
constexpr int MOST_STEPS = 3;

/// Whether the element is the tree or lies within it.
bool holds(const XML& tree, const XML* element)
{
    return &tree == element ||
           std::ranges::any_of(tree.children, [&](const XML& child) { return holds(child, element); });
}

} // namespace

DocumentMutator::DocumentMutator(const XML& document, std::uint64_t seed) : random_(seed)
{
    XML root = document;
    const int count = 1 + static_cast<int>(below(MOST_STEPS));
    for (int step = 0; step < count; ++step)
        mutate(root);
    text_ = root.toXMLString();
    // A file cut short is cut after the rest is done, as a broken copy would be.
    if (below(6) == 0)
        truncate();
}

std::size_t DocumentMutator::below(std::size_t count)
{
    return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
}

template <class Item>
const Item& DocumentMutator::anyOf(const std::vector<Item>& items)
{
    return items[below(items.size())];
}

std::vector<DocumentMutator::Place> DocumentMutator::places(XML& root)
{
    std::vector<Place> found;
    std::vector<XML*> waiting{&root};
    while (!waiting.empty()) {
        XML* parent = waiting.back();
        waiting.pop_back();
        for (std::size_t index = 0; index < parent->children.size(); ++index) {
            found.push_back({parent, index});
            waiting.push_back(&parent->children[index]);
        }
    }
    return found;
}

DocumentMutator::Place DocumentMutator::anyPlace(XML& root)
{
    const std::vector<Place> all = places(root);
    return all.empty() ? Place{nullptr, 0} : anyOf(all);
}

void DocumentMutator::mutate(XML& root)
{
    using Step = void (DocumentMutator::*)(XML&);
    static constexpr std::array<Step, 8> STEPS{
        &DocumentMutator::drop,   &DocumentMutator::repeat, &DocumentMutator::swap, &DocumentMutator::putValue,
        &DocumentMutator::retype, &DocumentMutator::rename, &DocumentMutator::nest, &DocumentMutator::garble};
    // Values go wrong most often; the table gives them three shares.
    static constexpr std::array<std::size_t, 10> SHARES{0, 1, 2, 3, 3, 3, 4, 5, 6, 7};
    if (root.children.empty())
        return;
    (this->*STEPS[SHARES[below(SHARES.size())]])(root);
}

void DocumentMutator::drop(XML& root)
{
    const Place place = anyPlace(root);
    steps_.push_back("drop " + place.element().name + " of " + place.parent->name);
    place.parent->children.erase(place.parent->children.begin() + static_cast<std::ptrdiff_t>(place.index));
}

void DocumentMutator::repeat(XML& root)
{
    const Place place = anyPlace(root);
    const XML copy = place.element();
    // Large elements are repeated only a few times, so that a document stays the size a file could be.
    const bool small = copy.toXMLString().size() < 4096;
    const int copies = small ? REPEATS[below(REPEATS.size())] : REPEATS[below(3)];
    steps_.push_back("repeat " + copy.name + " of " + place.parent->name + " " + std::to_string(copies) + " times");
    place.parent->children.insert(place.parent->children.begin() + static_cast<std::ptrdiff_t>(place.index),
                                  static_cast<std::size_t>(copies), copy);
}

void DocumentMutator::swap(XML& root)
{
    const Place first = anyPlace(root);
    Place second = anyPlace(root);
    // An element cannot trade places with one inside it or around it; such a pair gives way to two siblings.
    if (below(2) == 0 || holds(first.element(), second.parent) || holds(second.element(), first.parent))
        second = {first.parent, below(first.parent->children.size())};
    steps_.push_back("swap " + first.element().name + " of " + first.parent->name + " with " + second.element().name +
                     " of " + second.parent->name);
    std::swap(first.element(), second.element());
}

void DocumentMutator::putValue(XML& root)
{
    std::vector<Place> leaves;
    std::ranges::copy_if(places(root), std::back_inserter(leaves),
                         [](const Place& place) { return !place.element().hasComplexContent(); });
    if (leaves.empty())
        return;
    const Place place = anyOf(leaves);
    const std::string& value = anyOf(strangeValues());
    steps_.push_back("set " + place.element().name + " of " + place.parent->name + " from '" +
                     place.element().text.substr(0, 40) + "' to '" + value + "'");
    place.element().text = value;
}

void DocumentMutator::retype(XML& root)
{
    const Place place = anyPlace(root);
    XML& element = place.element();
    steps_.push_back("retype " + element.name + " of " + place.parent->name +
                     (element.hasComplexContent() ? " as a value" : " as a list"));
    if (element.hasComplexContent()) {
        element.children.clear();
        element.text = anyOf(strangeValues());
    } else {
        element.appendChild({"_0", anyOf(strangeValues()), {}});
        element.appendChild({"_1", element.text, {}});
    }
}

void DocumentMutator::rename(XML& root)
{
    const Place place = anyPlace(root);
    XML& element = place.element();
    std::string name = element.name;
    // Names such as `_3stateArray` carry an index; those get an absurd one, others the name of a sibling.
    const bool indexed = name.size() > 1 && name[0] == '_' && std::isdigit(static_cast<unsigned char>(name[1]));
    if (indexed) {
        const std::size_t digitsEnd = name.find_first_not_of("0123456789", 1);
        name = "_" + anyOf(std::vector<std::string>{"4294967296", "999999999", "2147483647", "18446744073709551616"}) +
               (digitsEnd == std::string::npos ? "" : name.substr(digitsEnd));
    } else {
        name = anyOf(place.parent->children).name;
        if (name == element.name)
            name += "x";
    }
    steps_.push_back("rename " + element.name + " of " + place.parent->name + " to " + name);
    element.name = name;
}

void DocumentMutator::nest(XML& root)
{
    const Place place = anyPlace(root);
    const int depth = NESTING_DEPTHS[below(NESTING_DEPTHS.size())];
    XML& element = place.element();
    steps_.push_back("nest " + element.name + " of " + place.parent->name + " " + std::to_string(depth) + " deep");
    XML wrapped = element;
    for (int level = 0; level < depth; ++level)
        wrapped = XML{element.name, {}, {std::move(wrapped)}};
    element = std::move(wrapped);
}

void DocumentMutator::garble(XML& root)
{
    std::vector<Place> encoded;
    std::ranges::copy_if(places(root), std::back_inserter(encoded),
                         [](const Place& place) { return place.element().text.size() >= SHORTEST_ENCODED; });
    if (encoded.empty()) {
        putValue(root);
        return;
    }
    std::string& text = anyOf(encoded).element().text;
    static constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=!";
    const std::size_t start = below(text.size());
    const std::size_t length = 1 + below(std::min<std::size_t>(64, text.size() - start));
    steps_.push_back("garble " + std::to_string(length) + " characters at " + std::to_string(start) + " of " +
                     std::to_string(text.size()));
    for (std::size_t index = start; index < start + length; ++index)
        text[index] = ALPHABET[below(ALPHABET.size())];
}

void DocumentMutator::truncate()
{
    const std::size_t length = below(text_.size());
    steps_.push_back("cut to " + std::to_string(length) + " of " + std::to_string(text_.size()) + " bytes");
    text_.resize(length);
}

} // namespace velmora
