#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace velmora {

/// A sequence whose copies are cheap and whose versions share every unchanged run of items: a tree of nodes of up to
/// 32 items or children, each branch knowing how many items lie under each child. A change, an insertion or a removal
/// copies the node it lands in and the path to it and leaves every other node shared, so a long history of large
/// states costs what its steps changed, also when a step moves an item from one place to another. Copies never see
/// each other's changes.
template <class T>
class SharedSequence {
    static constexpr std::size_t WIDTH = 32;
    /// A node left with fewer than this after a removal is merged with a neighbour when the two fit in one.
    static constexpr std::size_t SPARSE = WIDTH / 4;

    struct Node {
        virtual ~Node() = default;
        /// How many items, or children, the node holds itself.
        std::size_t held = 0;
    };
    using NodeRef = std::shared_ptr<Node>;
    struct Leaf : Node {
        std::array<T, WIDTH> items{};
    };
    struct Branch : Node {
        std::array<NodeRef, WIDTH> children{};
        /// How many items lie under each child.
        std::array<std::uint32_t, WIDTH> sizes{};
        /// Whether every child but the last holds as many items as the first, as building and appending leave them,
        /// so that the child holding an index is found by a division rather than a walk over the sizes.
        bool even = true;

        /// Told again after every change of the sizes.
        void measure()
        {
            const std::size_t children = this->held;
            even = children <= 1 ||
                   std::all_of(sizes.begin() + 1, sizes.begin() + static_cast<std::ptrdiff_t>(children - 1),
                               [this](std::uint32_t size) { return size == sizes[0]; });
        }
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
        reference operator*() const { return leaf_->items[index_ - leafStart_]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++()
        {
            if (++index_ - leafStart_ == leaf_->held)
                findLeaf();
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
        const_iterator(const SharedSequence* sequence, std::size_t index) : sequence_(sequence), index_(index)
        {
            findLeaf();
        }

        void findLeaf()
        {
            if (index_ >= sequence_->size_) {
                leaf_ = nullptr;
                return;
            }
            const auto [leaf, start] = sequence_->leafAt(index_);
            leaf_ = leaf;
            leafStart_ = start;
        }

        const SharedSequence* sequence_ = nullptr;
        std::size_t index_ = 0;
        const Leaf* leaf_ = nullptr;
        std::size_t leafStart_ = 0;
    };

    SharedSequence() = default;

    /// The items, sharing every run of `WIDTH` items of `earlier` whose items are the `same` as those at the same
    /// places.
    template <class Same>
    SharedSequence(std::span<const T> items, const SharedSequence& earlier, Same same)
    {
        std::vector<NodeRef> level;
        for (std::size_t start = 0; start < items.size(); start += WIDTH)
            level.push_back(leafOf(items.subspan(start, std::min(WIDTH, items.size() - start)), start, earlier, same));
        for (; level.size() > 1; ++height_)
            level = branchesOver(level);
        if (!level.empty())
            root_ = std::move(level.front());
        size_ = items.size();
    }

    explicit SharedSequence(std::span<const T> items)
        : SharedSequence(items, SharedSequence(), [](const T&, const T&) { return false; })
    {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t index) const
    {
        const auto [leaf, start] = leafAt(index);
        return leaf->items[index - start];
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    void set(std::size_t index, T item)
    {
        check(index < size_, "set", index);
        NodeRef* slot = &root_;
        for (unsigned level = height_; level > 0; --level) {
            auto& branch = owned<Branch>(*slot);
            const std::size_t child = childAt(branch, index);
            slot = &branch.children[child];
        }
        owned<Leaf>(*slot).items[index] = std::move(item);
    }

    void push_back(T item) { insert(size_, std::move(item)); }

    /// Puts the item at `index`, moving those from there on one place up.
    void insert(std::size_t index, T item)
    {
        check(index <= size_, "insert", index);
        if (!root_)
            root_ = std::make_shared<Leaf>();
        if (NodeRef split = inserted(root_, height_, index, std::move(item))) {
            auto raised = std::make_shared<Branch>();
            raised->children[0] = std::move(root_);
            raised->children[1] = std::move(split);
            raised->held = 2;
            raised->sizes[0] = static_cast<std::uint32_t>(countOf(raised->children[0], height_));
            raised->sizes[1] = static_cast<std::uint32_t>(countOf(raised->children[1], height_));
            raised->measure();
            root_ = std::move(raised);
            ++height_;
        }
        ++size_;
    }

    /// Takes out the item at `index`, moving those after it one place down.
    void erase(std::size_t index)
    {
        check(index < size_, "erase", index);
        erased(root_, height_, index);
        --size_;
        while (height_ > 0 && root_->held == 1) {
            root_ = static_cast<const Branch*>(root_.get())->children[0];
            --height_;
        }
        if (size_ == 0)
            clear();
    }

    /// Drops the items from `count` on, or adds default items up to it.
    void resize(std::size_t count)
    {
        if (count == 0)
            return clear();
        while (size_ < count)
            push_back(T());
        while (size_ > count)
            erase(size_ - 1);
    }

    void clear()
    {
        root_ = nullptr;
        size_ = 0;
        height_ = 0;
    }

    /// Calls `visit(index)`, in ascending order, for every index below both sizes where the two may hold different
    /// items, passing over every node that both hold at the same place.
    template <class Visit>
    static void forEachDifference(const SharedSequence& first, const SharedSequence& second, Visit visit)
    {
        forEachDifferentItem(first, second, [&](std::size_t index, const T&, const T&) { visit(index); });
    }

    /// The same, calling `visit(index, firstItem, secondItem)`.
    template <class Visit>
    static void forEachDifferentItem(const SharedSequence& first, const SharedSequence& second, Visit visit)
    {
        const std::size_t common = std::min(first.size_, second.size_);
        if (common > 0)
            first.visitDifferences(first.root_, first.height_, 0, second, common, visit);
    }

    /// How many nodes `version` holds that `beside` does not: what keeping both costs beyond keeping `beside`.
    static std::size_t nodesOfItsOwn(const SharedSequence& version, const SharedSequence& beside)
    {
        std::unordered_set<const Node*> held;
        beside.collectNodes(beside.root_, beside.height_, held);
        return version.countNodesBeside(version.root_, version.height_, held);
    }

private:
    void collectNodes(const NodeRef& node, unsigned height, std::unordered_set<const Node*>& held) const
    {
        if (!node || !held.insert(node.get()).second || height == 0)
            return;
        const auto& branch = static_cast<const Branch&>(*node);
        for (std::size_t child = 0; child < branch.held; ++child)
            collectNodes(branch.children[child], height - 1, held);
    }

    std::size_t countNodesBeside(const NodeRef& node, unsigned height,
                                 const std::unordered_set<const Node*>& held) const
    {
        if (!node || held.contains(node.get()))
            return 0;
        std::size_t count = 1;
        if (height > 0) {
            const auto& branch = static_cast<const Branch&>(*node);
            for (std::size_t child = 0; child < branch.held; ++child)
                count += countNodesBeside(branch.children[child], height - 1, held);
        }
        return count;
    }

    static void check(bool within, const char* operation, std::size_t index)
    {
        if (!within)
            throw std::out_of_range(std::string("SharedSequence::") + operation + " at " + std::to_string(index));
    }

    /// The node in `slot`, copied first unless nothing else holds it.
    template <class N>
    static N& owned(NodeRef& slot)
    {
        if (slot.use_count() != 1)
            slot = std::make_shared<N>(static_cast<const N&>(*slot));
        return static_cast<N&>(*slot);
    }

    static std::size_t countOf(const NodeRef& node, unsigned height)
    {
        if (height == 0)
            return node->held;
        const auto& branch = static_cast<const Branch&>(*node);
        std::size_t count = 0;
        for (std::size_t child = 0; child < branch.held; ++child)
            count += branch.sizes[child];
        return count;
    }

    /// The child of `branch` that holds `index`, with `index` made relative to it.
    static std::size_t childAt(const Branch& branch, std::size_t& index)
    {
        if (branch.even && branch.sizes[0] > 0) {
            const std::size_t child = std::min<std::size_t>(index / branch.sizes[0], branch.held - 1);
            index -= child * branch.sizes[0];
            return child;
        }
        std::size_t child = 0;
        while (child + 1 < branch.held && index >= branch.sizes[child])
            index -= branch.sizes[child++];
        return child;
    }

    /// The leaf that holds `index`, and the index of its first item.
    std::pair<const Leaf*, std::size_t> leafAt(std::size_t index) const
    {
        const Node* node = root_.get();
        std::size_t start = 0;
        for (unsigned level = height_; level > 0; --level) {
            const auto& branch = static_cast<const Branch&>(*node);
            std::size_t within = index - start;
            const std::size_t child = childAt(branch, within);
            start = index - within;
            node = branch.children[child].get();
        }
        return {static_cast<const Leaf*>(node), start};
    }

    template <class Same>
    static NodeRef leafOf(std::span<const T> items, std::size_t start, const SharedSequence& earlier, Same& same)
    {
        if (start < earlier.size_) {
            const auto [earlierLeaf, earlierStart] = earlier.leafAt(start);
            if (earlierStart == start && earlierLeaf->held == items.size() &&
                std::equal(items.begin(), items.end(), earlierLeaf->items.begin(), same))
                return earlier.leafNodeAt(start);
        }
        auto leaf = std::make_shared<Leaf>();
        std::copy(items.begin(), items.end(), leaf->items.begin());
        leaf->held = items.size();
        return leaf;
    }

    /// The shared node of the leaf that holds `index`.
    NodeRef leafNodeAt(std::size_t index) const
    {
        const NodeRef* node = &root_;
        for (unsigned level = height_; level > 0; --level) {
            const auto& branch = static_cast<const Branch&>(**node);
            node = &branch.children[childAt(branch, index)];
        }
        return *node;
    }

    std::vector<NodeRef> branchesOver(const std::vector<NodeRef>& level) const
    {
        const unsigned below = height_;
        std::vector<NodeRef> branches;
        for (std::size_t first = 0; first < level.size(); first += WIDTH) {
            auto branch = std::make_shared<Branch>();
            branch->held = std::min(WIDTH, level.size() - first);
            for (std::size_t child = 0; child < branch->held; ++child) {
                branch->children[child] = level[first + child];
                branch->sizes[child] = static_cast<std::uint32_t>(countOf(level[first + child], below));
            }
            branch->measure();
            branches.push_back(std::move(branch));
        }
        return branches;
    }

    /// Inserts into the node in `slot`; a node that was full gives back the new node that follows it.
    static NodeRef inserted(NodeRef& slot, unsigned height, std::size_t index, T item)
    {
        if (height == 0)
            return insertedInLeaf(owned<Leaf>(slot), index, std::move(item));
        auto& branch = owned<Branch>(slot);
        const std::size_t child = childAt(branch, index);
        NodeRef split = inserted(branch.children[child], height - 1, index, std::move(item));
        if (!split) {
            ++branch.sizes[child];
            branch.measure();
            return nullptr;
        }
        branch.sizes[child] = static_cast<std::uint32_t>(countOf(branch.children[child], height - 1));
        const auto splitSize = static_cast<std::uint32_t>(countOf(split, height - 1));
        return insertedChild(branch, child + 1, std::move(split), splitSize);
    }

    /// A full leaf gives its upper half to a new one, or, when the item goes at its end, the item alone, so that a
    /// sequence built by appending keeps its leaves full.
    static NodeRef insertedInLeaf(Leaf& leaf, std::size_t index, T item)
    {
        if (leaf.held < WIDTH) {
            std::move_backward(leaf.items.begin() + static_cast<std::ptrdiff_t>(index),
                               leaf.items.begin() + static_cast<std::ptrdiff_t>(leaf.held),
                               leaf.items.begin() + static_cast<std::ptrdiff_t>(leaf.held) + 1);
            leaf.items[index] = std::move(item);
            ++leaf.held;
            return nullptr;
        }
        auto next = std::make_shared<Leaf>();
        if (index == WIDTH) {
            next->items[0] = std::move(item);
            next->held = 1;
            return next;
        }
        constexpr std::size_t kept = WIDTH / 2;
        std::move(leaf.items.begin() + static_cast<std::ptrdiff_t>(kept), leaf.items.end(), next->items.begin());
        std::fill(leaf.items.begin() + static_cast<std::ptrdiff_t>(kept), leaf.items.end(), T());
        leaf.held = kept;
        next->held = WIDTH - kept;
        if (index <= kept)
            insertedInLeaf(leaf, index, std::move(item));
        else
            insertedInLeaf(*next, index - kept, std::move(item));
        return next;
    }

    static NodeRef insertedChild(Branch& branch, std::size_t at, NodeRef child, std::uint32_t size)
    {
        if (branch.held < WIDTH) {
            for (std::size_t moved = branch.held; moved > at; --moved) {
                branch.children[moved] = std::move(branch.children[moved - 1]);
                branch.sizes[moved] = branch.sizes[moved - 1];
            }
            branch.children[at] = std::move(child);
            branch.sizes[at] = size;
            ++branch.held;
            branch.measure();
            return nullptr;
        }
        auto next = std::make_shared<Branch>();
        if (at == WIDTH) {
            next->children[0] = std::move(child);
            next->sizes[0] = size;
            next->held = 1;
            branch.measure();
            return next;
        }
        constexpr std::size_t kept = WIDTH / 2;
        for (std::size_t moved = kept; moved < WIDTH; ++moved) {
            next->children[moved - kept] = std::move(branch.children[moved]);
            next->sizes[moved - kept] = branch.sizes[moved];
            branch.sizes[moved] = 0;
        }
        branch.held = kept;
        next->held = WIDTH - kept;
        if (at <= kept)
            insertedChild(branch, at, std::move(child), size);
        else
            insertedChild(*next, at - kept, std::move(child), size);
        branch.measure();
        next->measure();
        return next;
    }

    static void erased(NodeRef& slot, unsigned height, std::size_t index)
    {
        if (height == 0) {
            auto& leaf = owned<Leaf>(slot);
            std::move(leaf.items.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                      leaf.items.begin() + static_cast<std::ptrdiff_t>(leaf.held),
                      leaf.items.begin() + static_cast<std::ptrdiff_t>(index));
            leaf.items[--leaf.held] = T();
            return;
        }
        auto& branch = owned<Branch>(slot);
        const std::size_t child = childAt(branch, index);
        erased(branch.children[child], height - 1, index);
        --branch.sizes[child];
        if (branch.children[child]->held < SPARSE)
            mergeWithNeighbour(branch, child, height - 1);
        branch.measure();
    }

    /// Merges a child left sparse by a removal into a neighbour that has room for it, or drops it when it is empty.
    static void mergeWithNeighbour(Branch& branch, std::size_t child, unsigned height)
    {
        if (branch.children[child]->held == 0)
            return removeChild(branch, child);
        const std::size_t left = child > 0 ? child - 1 : child;
        const std::size_t right = left + 1;
        if (right >= branch.held || branch.children[left]->held + branch.children[right]->held > WIDTH)
            return;
        if (height == 0)
            appendLeaf(owned<Leaf>(branch.children[left]), static_cast<const Leaf&>(*branch.children[right]));
        else
            appendBranch(owned<Branch>(branch.children[left]), static_cast<const Branch&>(*branch.children[right]));
        branch.sizes[left] += branch.sizes[right];
        removeChild(branch, right);
    }

    static void appendLeaf(Leaf& into, const Leaf& from)
    {
        std::copy(from.items.begin(), from.items.begin() + static_cast<std::ptrdiff_t>(from.held),
                  into.items.begin() + static_cast<std::ptrdiff_t>(into.held));
        into.held += from.held;
    }

    static void appendBranch(Branch& into, const Branch& from)
    {
        for (std::size_t child = 0; child < from.held; ++child) {
            into.children[into.held + child] = from.children[child];
            into.sizes[into.held + child] = from.sizes[child];
        }
        into.held += from.held;
        into.measure();
    }

    static void removeChild(Branch& branch, std::size_t child)
    {
        for (std::size_t moved = child; moved + 1 < branch.held; ++moved) {
            branch.children[moved] = std::move(branch.children[moved + 1]);
            branch.sizes[moved] = branch.sizes[moved + 1];
        }
        --branch.held;
        branch.children[branch.held] = nullptr;
        branch.sizes[branch.held] = 0;
        branch.measure();
    }

    /// Whether this sequence holds `node` as the node of `height` whose first item is at `start`.
    bool holdsAt(const NodeRef& node, unsigned height, std::size_t start) const
    {
        if (height > height_)
            return false;
        const NodeRef* at = &root_;
        std::size_t index = start;
        for (unsigned level = height_; level > height; --level) {
            const auto& branch = static_cast<const Branch&>(**at);
            const std::size_t child = childAt(branch, index);
            at = &branch.children[child];
        }
        return index == 0 && *at == node;
    }

    template <class Visit>
    void visitDifferences(const NodeRef& node, unsigned height, std::size_t start, const SharedSequence& other,
                          std::size_t common, Visit& visit) const
    {
        if (start >= common || other.holdsAt(node, height, start))
            return;
        if (height == 0) {
            const auto& leaf = static_cast<const Leaf&>(*node);
            const std::size_t end = std::min(common, start + leaf.held);
            for (std::size_t index = start; index < end;) {
                const auto [otherLeaf, otherStart] = other.leafAt(index);
                for (const std::size_t stop = std::min(end, otherStart + otherLeaf->held); index < stop; ++index)
                    visit(index, leaf.items[index - start], otherLeaf->items[index - otherStart]);
            }
            return;
        }
        const auto& branch = static_cast<const Branch&>(*node);
        for (std::size_t child = 0; child < branch.held && start < common; ++child) {
            visitDifferences(branch.children[child], height - 1, start, other, common, visit);
            start += branch.sizes[child];
        }
    }

    NodeRef root_;
    std::size_t size_ = 0;
    /// How many levels of branches lie above the leaves.
    unsigned height_ = 0;
};

} // namespace velmora
