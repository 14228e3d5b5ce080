/*
 * Keeps a table of elements in which an element's number is its index. Construction enters an
 * element there and the number then stays with it, so entries leave only from the end of the table
 * or all at once. Depth and parent are worked out on demand from where the element stands in the
 * display tree, and the history record reads its values by name.
 */
#include "apps/appKit/App_Element.h"

#include "apps/appKit/App.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "core/utils/ArrayUtil.h"

namespace velmora {

namespace {

struct ElementTable {
    std::vector<Ref<App_Element>> elements;
};

std::vector<Ref<App_Element>>& table()
{
    return runState<ElementTable>().elements;
}

} // namespace

DESCRIBE(App_Element)
{
    // The setter drops the value, since a number taken from a record would no longer match the
    // element's index.
    info.property("ID", &App_Element::ID, &App_Element::ignoreID);
    info.field("gridX", &App_Element::gridX_);
    info.field("gridY", &App_Element::gridY_);
    info.field("multiSelected", &App_Element::multiSelected_);
    info.field("beingDeleted", &App_Element::beingDeleted_);
    info.field("rotationPriorToDeletion", &App_Element::rotationPriorToDeletion_);
    info.property("childIndex", &App_Element::childIndex, &App_Element::setChildIndex);
    info.property("appTarget", &App_Element::appTarget, &App_Element::setAppTarget);
}

INSTANCE_PROPERTIES(App_Element, "gridX", "gridY", "beingDeleted", "ID", "multiSelected", "toolTarget")

const std::vector<Ref<App_Element>>& App_Element::elementsArray()
{
    return table();
}

void App_Element::addElementToArray(const Ref<App_Element>& element)
{
    std::vector<Ref<App_Element>>& elements = table();
    // A fresh element also has number 0, so the entry itself is compared: with three others in the
    // table it does not match entry 0 and gets number 3.
    if (element->ID_ < elements.size() && elements[element->ID_] == element)
        return;
    element->ID_ = static_cast<unsigned>(elements.size());
    elements.push_back(element);
}

void App_Element::resetElementsArray()
{
    // Swapping empties the table before the first element is released, so code that runs during
    // the release never meets a half-cleared table.
    std::vector<Ref<App_Element>> dropped;
    dropped.swap(table());
}

void App_Element::construct()
{
    Super::construct();
    addElementToArray(this);
    addEventListener(Event::ADDED, this, &App_Element::noteParent);
}

// Taking out an earlier entry would shift the index of those after it. With entries 0 to 4,
// withdrawing 4 leaves that number for the next element.
void App_Element::freeLastSpot()
{
    // Numbers are used again after a withdrawal or a reset, so the number alone does not prove the entry is ours.
    if (table().empty() || table().back() != this)
        return warn("element ", ID_, " is not the newest of ", table().size());
    // The table's reference may be the last one while this method still runs on the object.
    keepUntilTurnEnds(this);
    table().pop_back();
}

Ref<StyledSprite> App_Element::getNewCurrentBaseClass(const Class* type) const
{
    const Ref<App_Element> element = type->create<App_Element>();
    // Withdrawn at once, because an element made in between would be the newest instead.
    if (element)
        element->freeLastSpot();
    else
        warn(type->name(), " does not make an element");
    return element;
}

const PropertyNames& App_Element::propertiesToSave() const
{
    static const PropertyNames names{"x", "y", "gridX", "gridY", "beingDeleted", "ID", "multiSelected"};
    return names;
}

Record App_Element::getHistoryObject() const
{
    const PropertyNames& names = propertiesToSave();
    Record record;
    record.reserve(names.size());
    for (const std::string_view name : names) {
        // A list is copied so that later changes to the element's own list do not reach the
        // record.
        const Value value = get(name);
        record.set(name, value.isList() ? Value(ArrayUtil::copy(value.list())) : value);
    }
    return record;
}

int App_Element::childIndex() const
{
    // With a parent the stored depth is overwritten here, so a value from `setChildIndex` counts
    // only without one.
    if (const Ref<DisplayObjectContainer> container = parent())
        childIndex_ = container->getChildIndex(this);
    return childIndex_;
}

bool App_Element::liesOnObjectLayer() const
{
    // The creation call adds an element to its parent before the bag gives it a root.
    const Ref<App> app = appTarget_ ? appTarget() : App::appTarget();
    return app && app->multiSelector() && parent() && parent() == app->multiSelector()->multiSelectObjectLayer();
}

std::string App_Element::parentLabel() const
{
    if (!parent())
        return "null";
    if (!parent()->name().empty())
        return parent()->name();
    return liesOnObjectLayer() ? "objectLayer" : "somethingElse";
}

std::string App_Element::toString() const
{
    const Record fields{{"gridX", gridX_},
                        {"gridY", gridY_},
                        {"x", x()},
                        {"y", y()},
                        {"multiSelected", multiSelected_},
                        {"childIndex", childIndex()},
                        {"visible", visible()},
                        {"alpha", alpha()},
                        {"parent", parentLabel()},
                        {"drawWidth", drawWidth()},
                        {"drawHeight", drawHeight()},
                        {"scaleX", scaleX()},
                        {"scaleY", scaleY()}};
    std::string text = std::to_string(ID_) + ":";
    for (const auto& [label, value] : fields)
        text += " " + label + "=" + value.toText();
    return text;
}

} // namespace velmora
