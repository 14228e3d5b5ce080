#pragma once

#include "platform/xml/XML.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace velmora {

/// Damages a document as files from anywhere may be damaged: cut short, elements dropped, repeated, swapped,
/// renamed or nested deep, values made huge, negative, NaN or of the wrong kind, picture bytes garbled. The same
/// seed on the same document gives the same text.
class DocumentMutator {
public:
    DocumentMutator(const XML& document, std::uint64_t seed);

    /// The damaged document as text, as it would lie on disk.
    const std::string& text() const { return text_; }
    /// What was done to it, one step to a line, to tell a failure apart.
    const std::vector<std::string>& steps() const { return steps_; }

private:
    /// A place in the tree: the element at `index` among the children of `parent`.
    struct Place {
        XML* parent;
        std::size_t index;
        XML& element() const { return parent->children[index]; }
    };

    std::vector<Place> places(XML& root);
    Place anyPlace(XML& root);
    template <class Item>
    const Item& anyOf(const std::vector<Item>& items);
    std::size_t below(std::size_t count);

    void mutate(XML& root);
    void drop(XML& root);
    void repeat(XML& root);
    void swap(XML& root);
    void putValue(XML& root);
    void retype(XML& root);
    void rename(XML& root);
    void nest(XML& root);
    void garble(XML& root);
    void truncate();

    std::mt19937_64 random_;
    std::string text_;
    std::vector<std::string> steps_;
};

} // namespace velmora
