/*
 * Registers classes by name and resolves their properties. A `Class` joins the shared list when
 * constructed, but its property table is built on first use: `table` copies the base's entries,
 * then the filler adds the class's own through `adopt`. That first use must not happen on a thread
 * that is painting a band.
 */
#include "platform/object/Class.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <unordered_map>

namespace velmora {
namespace {

std::vector<const Class*>& allClasses()
{
    // Made on the first call, because `DESCRIBE` registers classes during static initialisation,
    // whose order across source files is not fixed.
    static std::vector<const Class*> classes;
    return classes;
}

std::string readableName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

const Class* firstWith(const std::string& (Class::*naming)() const, std::string_view name)
{
    for (const Class* type : allClasses()) {
        if ((type->*naming)() == name)
            return type;
    }
    return nullptr;
}

} // namespace

/// A class's properties: its own, and all in order and by name, its bases' included.
struct Class::Table {
    std::vector<std::unique_ptr<Property>> own;
    std::vector<const Property*> inOrder;
    std::unordered_map<std::string_view, const Property*> byName;
};

// Without a colon `rfind` gives `npos`, and `npos + 1` is 0, so the whole name is kept.
Class::Class(const std::type_info& type, const Class* base, Factory factory, Filler fill)
    : qualifiedName_(readableName(type)), name_(qualifiedName_.substr(qualifiedName_.rfind(':') + 1)), base_(base),
      factory_(factory), fill_(fill)
{
    allClasses().push_back(this);
}

Class::~Class() = default;

const Class* Class::find(std::string_view name)
{
    if (name.find(':') != std::string_view::npos)
        return firstWith(&Class::qualifiedName, name);
    const Class* inCore = firstWith(&Class::qualifiedName, "velmora::" + std::string(name));
    return inCore ? inCore : firstWith(&Class::name, name);
}

bool Class::derivesFrom(const Class& other) const
{
    return this == &other || (base_ && base_->derivesFrom(other));
}

Class::Table& Class::table() const
{
    if (table_)
        return *table_;
    refuseOnBand("fills a class's property table");
    // Set before the filler runs: `adopt` calls `table` again and must find this one instead of
    // starting another fill.
    table_ = std::make_unique<Table>();
    if (base_) {
        table_->inOrder = base_->table().inOrder;
        table_->byName = base_->table().byName;
    }
    if (fill_)
        fill_(const_cast<Class&>(*this));
    return *table_;
}

const Property* Class::property(std::string_view name) const
{
    const auto& byName = table().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const std::vector<const Property*>& Class::properties() const
{
    return table().inOrder;
}

void Class::adopt(Property* property)
{
    Table& entries = table();
    // A property stays owned even when a later one of the same name replaces it, since the key in
    // `byName` still views the first one's name.
    entries.own.emplace_back(property);
    const Property*& slot = entries.byName[property->name()];
    // A replacement keeps the old position: `y` redefined over `x, y, width` stays second.
    if (slot)
        std::replace(entries.inOrder.begin(), entries.inOrder.end(), slot, static_cast<const Property*>(property));
    else
        entries.inOrder.push_back(property);
    slot = property;
}

} // namespace velmora
