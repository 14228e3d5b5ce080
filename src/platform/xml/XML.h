#pragma once

#include "platform/files/FailureCause.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

/// An XML element with everything in it: either child elements or a text. Documents use no attributes, so reading
/// passes over them, as it does over comments and declarations.
struct XML {
    /// Reading refuses more than this; code may therefore walk a tree by recursion.
    static constexpr int MAX_DEPTH = 200;
    static constexpr std::size_t MAX_NODES = 16'000'000;
    /// What reading holds for each element or attribute beyond its text, in bytes, with the copy that is usually
    /// made of the tree: the parser's node, the element and the value read from it.
    static constexpr std::size_t NODE_COST = 300;
    /// The spaces that indent an element one level deeper than its parent.
    static constexpr std::size_t INDENT = 2;

    /// What reading a stretch of a document's text holds, as `Limits::memory` reckons it. Stretches of whole elements
    /// add up to the document's reckoning, but for the few spaces between them.
    struct Reckoning {
        std::size_t bytes = 0;
        std::size_t nodes = 0;
        std::size_t textBytes = 0;
        /// What the tree holds for its elements and attributes: `NODE_COST` each, unless the limits cost them lower.
        std::size_t nodeBytes = 0;
        /// What reading holds beyond the tree, as the limits reckon it: at most `Limits::heldByName` for each child of
        /// those names, or what `Limits::heldOf` says.
        std::size_t heldBytes = 0;

        std::size_t memory() const { return bytes + nodeBytes + 2 * textBytes + heldBytes; }
        /// The same with every element and attribute at `NODE_COST` and nothing held beyond the tree, the reckoning
        /// that documents were once read by.
        std::size_t plainMemory() const { return bytes + NODE_COST * nodes + 2 * textBytes; }
        /// Whether reading keeps within `most` bytes what is so reckoned, `heldBytes` being what its reader holds: it
        /// does when either reckoning fits, since documents that fit the plain one were always read. This is the one
        /// rule by which reading lets a document through and a save keeps what it writes.
        bool fitsWithin(std::size_t most) const { return plainMemory() <= most || memory() <= most; }
        Reckoning& operator+=(const Reckoning& other);
        Reckoning& operator-=(const Reckoning& other);
        friend Reckoning operator+(Reckoning first, const Reckoning& second) { return first += second; }
        friend Reckoning operator-(Reckoning first, const Reckoning& second) { return first -= second; }
    };

    /// What a document's reader holds beyond the tree, in bytes, told from the whole text; nothing where the text
    /// does not tell, as a damaged one may not.
    using HeldReckoner = std::optional<std::size_t> (*)(std::string_view document);

    /// How much memory reading may take, and how many children an element may have: `children`, unless its name has
    /// a limit of its own. A document's kinds of record are lists under names of their own, so this bounds each kind.
    struct Limits {
        /// The most memory that reading may hold, as reckoned from the text: the text itself, `NODE_COST` for each
        /// element or attribute (or what `nodeCostsWithin` sets), each element's text twice, in the tree and in the
        /// copy usually made of it, and what the reader holds beyond the tree (`heldByName`, `heldOf`). A document that
        /// fits by `Reckoning::plainMemory` is read as well, as it always was.
        std::size_t memory = SIZE_MAX;
        std::size_t children = MAX_NODES;
        std::vector<std::pair<std::string, std::size_t>> childrenByName;
        /// The parts of a document, each named for what it holds, by the name of an element that begins it; what lies
        /// in such an element counts for its part, unless a nearer one begins another. The memory that reading would
        /// take beyond its limit is laid to the part that takes the most of it.
        std::vector<std::pair<std::string, std::string>> partsByName;
        /// What the tree holds for each element or attribute within an element of such a name, where its reader keeps
        /// less of it than `NODE_COST`; the nearest such name holds.
        std::vector<std::pair<std::string, std::size_t>> nodeCostsWithin;
        /// What is reckoned to be read from each child of an element of such a name beyond the tree, where no `heldOf`
        /// is asked: for stretches of a document, and for whole ones without it.
        std::vector<std::pair<std::string, std::size_t>> heldByName;
        /// What reading really holds beyond the tree, asked of a document that does not fit by `plainMemory`; its word
        /// stands for the whole document, and one of which it cannot tell does not fit.
        HeldReckoner heldOf = nullptr;

        std::size_t childrenOf(std::string_view elementName) const;
    };

    std::string name;
    std::string text; ///< Counts only in an element without children.
    std::vector<XML> children;

    /// The root element of a UTF-8 document, texts without white space at their ends. None if the document is not
    /// well formed, has no root or is beyond the limits, which then give `refusal` their cause when it is asked for.
    /// Entities that the document defines itself are not expanded.
    static std::optional<XML> parse(std::string_view document, const Limits& limits, FailureCause* refusal = nullptr);
    static std::optional<XML> parse(std::string_view document) { return parse(document, Limits()); }
    /// The same, reading the text where it lies, so that a large document is not held twice while it is read.
    static std::optional<XML> parse(std::string&& document, const Limits& limits, FailureCause* refusal = nullptr);
    /// The same for the bytes of a UTF-8 document, as a file or a download gives them.
    static std::optional<XML> parse(std::vector<std::uint8_t>&& document, const Limits& limits,
                                    FailureCause* refusal = nullptr);
    /// Which limit of depth, nodes, memory or children that reading sets the document goes beyond, if any. It is told
    /// from the text alone, before any memory is spent on the tree; a document in UTF-16 or UTF-32 is put in UTF-8
    /// first.
    static std::optional<FailureCause> refusalOf(std::string_view document, const Limits& limits);
    static bool isWithinLimits(std::string_view document, const Limits& limits) { return !refusalOf(document, limits); }
    /// The reckoning of a stretch of whole elements in UTF-8, as the same stretch counts within a document, with
    /// every element at `NODE_COST` and nothing held beyond the tree.
    static Reckoning reckoningOf(std::string_view elements);
    /// The same by the costs of `limits`, the stretch lying in an element named `within`; held beyond the tree, the
    /// most that `Limits::heldByName` allows. A stretch beyond the counts of `limits` is reckoned only up to where it
    /// goes beyond them, so give limits without counts.
    static Reckoning reckoningOf(std::string_view elements, const Limits& limits, std::string_view within = {});
    /// The reckoning of a whole document by the costs of `limits` (without counts, as above), with what
    /// `Limits::heldOf` says its reader holds, or what `Limits::heldByName` reckons where it cannot tell.
    static Reckoning documentReckoningOf(std::string_view document, const Limits& limits);

    /// One element to a line, indented by two spaces a level, texts without white space at their ends; no declaration.
    std::string toXMLString() const;
    /// Writes the element as `toXMLString` does, indented as a descendant that many levels below the root, at the end
    /// of `out`, so that a document can be written a part at a time.
    void appendXMLString(std::string& out, std::size_t depth) const;

    bool hasComplexContent() const { return !children.empty(); }
    /// The first child of that name, or null.
    const XML* child(std::string_view childName) const;
    /// Gives the child in its place, valid until the next one is appended.
    XML& appendChild(XML element) { return children.emplace_back(std::move(element)); }

    bool operator==(const XML&) const = default;
};

} // namespace velmora
