#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <span>

namespace velmora {

/// A sequence whose copies are cheap and whose versions share every unchanged run of items: a tree of fixed-size
/// nodes, where a change copies one leaf and the path to it and leaves every other node shared. A long history of
/// large states thus costs what its steps changed. Copies never see each other's changes.
template <class T>
class SharedSequence {
    static constexpr unsigned BITS = 5;
    static constexpr std::size_t WIDTH = std::size_t{1} << BITS;
    static constexpr std::size_t MASK = WIDTH - 1;

    struct Node {
        virtual ~Node() = default;
    };
    using NodeRef = std::shared_ptr<Node>;
    struct Leaf : Node {
        std::array<T, WIDTH> items{};
    };
    struct Branch : Node {
        std::array<NodeRef, WIDTH> children{};
    };

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        reference operator*() const { return leaf_->items[index_ & MASK]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++()
        {
            if ((++index_ & MASK) == 0)
                leaf_ = index_ < sequence_->size() ? sequence_->leafAt(index_) : nullptr;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        friend class SharedSequence;
        const_iterator(const SharedSequence* sequence, std::size_t index)
            : sequence_(sequence), index_(index), leaf_(index < sequence->size() ? sequence->leafAt(index) : nullptr)
        {}

        const SharedSequence* sequence_ = nullptr;
        std::size_t index_ = 0;
        const Leaf* leaf_ = nullptr;
    };

    SharedSequence() = default;

    /// The items, sharing every node of `earlier` whose items are the `same` as those at the same places.
    template <class Same>
    SharedSequence(std::span<const T> items, const SharedSequence& earlier, Same same) : size_(items.size())
    {
        while ((WIDTH << shift_) < size_)
            shift_ += BITS;
        if (size_ > 0)
            root_ = build(items, 0, shift_, earlier.nodeAt(shift_), earlier, same);
    }

    explicit SharedSequence(std::span<const T> items)
        : SharedSequence(items, SharedSequence(), [](const T&, const T&) { return false; })
    {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t index) const { return leafAt(index)->items[index & MASK]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    void set(std::size_t index, T item) { root_ = assigned(root_, shift_, index, std::move(item)); }
    void push_back(T item)
    {
        if (size_ == (WIDTH << shift_) && root_) {
            auto raised = std::make_shared<Branch>();
            raised->children[0] = std::move(root_);
            root_ = std::move(raised);
            shift_ += BITS;
        }
        root_ = assigned(root_, shift_, size_++, std::move(item));
    }
    /// Drops the items from `count` on, or adds default items up to it.
    void resize(std::size_t count)
    {
        while (size_ < count)
            push_back(T());
        if (count < size_)
            truncate(count);
    }

    /// Calls `visit(index)` for every index below both sizes where the two may hold different items, passing over
    /// whatever they share.
    template <class Visit>
    static void forEachDifference(const SharedSequence& first, const SharedSequence& second, Visit visit)
    {
        const std::size_t common = std::min(first.size_, second.size_);
        if (common == 0)
            return;
        unsigned shift = std::min(first.shift_, second.shift_);
        visitDifferences(first.nodeAt(shift), second.nodeAt(shift), shift, 0, common, visit);
    }

private:
    const Leaf* leafAt(std::size_t index) const
    {
        const Node* node = root_.get();
        for (unsigned shift = shift_; shift > 0; shift -= BITS)
            node = static_cast<const Branch*>(node)->children[(index >> shift) & MASK].get();
        return static_cast<const Leaf*>(node);
    }

    /// The node that holds the first items at the level of `shift`, if this tree reaches that level.
    NodeRef nodeAt(unsigned shift) const
    {
        if (shift > shift_)
            return nullptr;
        NodeRef node = root_;
        for (unsigned level = shift_; level > shift && node; level -= BITS)
            node = static_cast<const Branch*>(node.get())->children[0];
        return node;
    }

    template <class Same>
    NodeRef build(std::span<const T> items, std::size_t offset, unsigned shift, const NodeRef& earlier,
                  const SharedSequence& earlierSequence, Same& same) const
    {
        const std::size_t span = WIDTH << shift;
        const std::size_t end = std::min(items.size(), offset + span);
        if (shift == 0) {
            auto leaf = std::make_shared<Leaf>();
            const auto* earlierLeaf = static_cast<const Leaf*>(earlier.get());
            bool shared = earlierLeaf != nullptr;
            for (std::size_t i = offset; i < end; ++i) {
                leaf->items[i - offset] = items[i];
                shared = shared && same(earlierLeaf->items[i - offset], items[i]);
            }
            const std::size_t count = end - offset;
            const std::size_t earlierCount =
                std::min(WIDTH, earlierSequence.size_ - std::min(offset, earlierSequence.size_));
            if (shared && count == earlierCount)
                return earlier;
            return leaf;
        }
        auto branch = std::make_shared<Branch>();
        const auto* earlierBranch = static_cast<const Branch*>(earlier.get());
        bool shared = earlierBranch != nullptr;
        const unsigned below = shift - BITS;
        for (std::size_t child = 0; child < WIDTH; ++child) {
            const std::size_t childOffset = offset + (child << shift);
            // A taller tree than the earlier one holds the whole earlier tree as its first child at some level.
            const NodeRef earlierChild = earlierBranch      ? earlierBranch->children[child]
                                         : childOffset == 0 ? earlierSequence.nodeAt(below)
                                                            : nullptr;
            if (childOffset < end)
                branch->children[child] = build(items, childOffset, below, earlierChild, earlierSequence, same);
            shared = shared && branch->children[child] == earlierBranch->children[child];
        }
        return shared ? earlier : NodeRef(branch);
    }

    /// The node with `item` at `index`, copied unless nothing else holds it.
    static NodeRef assigned(const NodeRef& node, unsigned shift, std::size_t index, T item)
    {
        if (shift == 0) {
            auto leaf = node.use_count() == 1 ? std::static_pointer_cast<Leaf>(node)
                        : node                ? std::make_shared<Leaf>(*static_cast<const Leaf*>(node.get()))
                                              : std::make_shared<Leaf>();
            leaf->items[index & MASK] = std::move(item);
            return leaf;
        }
        auto branch = node.use_count() == 1 ? std::static_pointer_cast<Branch>(node)
                      : node                ? std::make_shared<Branch>(*static_cast<const Branch*>(node.get()))
                                            : std::make_shared<Branch>();
        NodeRef& child = branch->children[(index >> shift) & MASK];
        NodeRef held = std::move(child);
        child = assigned(held, shift - BITS, index, std::move(item));
        return branch;
    }

    void truncate(std::size_t count)
    {
        size_ = count;
        if (count == 0) {
            root_ = nullptr;
            shift_ = 0;
            return;
        }
        while (shift_ > 0 && count <= (WIDTH << (shift_ - BITS))) {
            root_ = static_cast<const Branch*>(root_.get())->children[0];
            shift_ -= BITS;
        }
        root_ = trimmed(root_, shift_, count - 1);
    }

    /// The node without anything past `last`.
    static NodeRef trimmed(const NodeRef& node, unsigned shift, std::size_t last)
    {
        const std::size_t place = (last >> shift) & MASK;
        if (shift == 0) {
            auto leaf = std::make_shared<Leaf>(*static_cast<const Leaf*>(node.get()));
            std::fill(leaf->items.begin() + static_cast<std::ptrdiff_t>(place) + 1, leaf->items.end(), T());
            return leaf;
        }
        auto branch = std::make_shared<Branch>(*static_cast<const Branch*>(node.get()));
        std::fill(branch->children.begin() + static_cast<std::ptrdiff_t>(place) + 1, branch->children.end(), nullptr);
        branch->children[place] = trimmed(branch->children[place], shift - BITS, last);
        return branch;
    }

    template <class Visit>
    static void visitDifferences(const NodeRef& first, const NodeRef& second, unsigned shift, std::size_t offset,
                                 std::size_t common, Visit& visit)
    {
        if (first == second)
            return;
        const std::size_t end = std::min(common, offset + (WIDTH << shift));
        if (shift == 0 || !first || !second) {
            for (std::size_t index = offset; index < end; ++index)
                visit(index);
            return;
        }
        const auto& a = static_cast<const Branch*>(first.get())->children;
        const auto& b = static_cast<const Branch*>(second.get())->children;
        for (std::size_t child = 0; child < WIDTH; ++child) {
            const std::size_t childOffset = offset + (child << shift);
            if (childOffset >= end)
                return;
            visitDifferences(a[child], b[child], shift - BITS, childOffset, common, visit);
        }
    }

    NodeRef root_;
    std::size_t size_ = 0;
    /// How far an index is shifted for the root's child; 0 when the root is a leaf.
    unsigned shift_ = 0;
};

} // namespace velmora
