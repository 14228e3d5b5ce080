/*
 * Finds rebuilt elements by the number that a document gives as their ID, where a later add under
 * the same number replaces the earlier, and trims records to the saved properties.
 */
#include "apps/appKit/history/documents/RebuiltElements.h"

#include "apps/appKit/App_Element.h"
#include "core/utils/ObjectUtil.h"

namespace velmora {

void RebuiltElements::add(const Value& savedID, const Ref<App_Element>& element, bool onWorkspace)
{
    bySavedID_[savedID.toNumber()] = element;
    if (onWorkspace)
        onWorkspace_.push_back(element);
}

Ref<App_Element> RebuiltElements::resolve(const Value& record) const
{
    const Value id = record["ID"];
    // An ID that is not held as a number resolves to nothing.
    const auto found = id.isNumber() ? bySavedID_.find(id.toNumber()) : bySavedID_.end();
    return found == bySavedID_.end() ? nullptr : found->second;
}

Record RebuiltElements::savedPropertiesOf(const Record& record) const
{
    return ObjectUtil::pick(record, savedKeys_);
}

} // namespace velmora
