#pragma once

#include "apps/tools/halvex/history/Halvex_History.h"

namespace velmora {

class Corvano;

/// The history and documents of the currency tool: documents under the tag "corvano" with the whole chain of entries,
/// loaded coins and notes rebuilt at the present size and in the present language, an open deposit slip recounted
/// after every entry, and the automatic bumps of a shrinking window passed over by undo and redo.
class Corvano_History : public Halvex_History {
    REFLECTED(Corvano_History, Halvex_History)

public:
    void construct() override;

    /// "CV_" + the kit's stamp + ".corvano".
    std::string getSaveString() const override;
    void createWorkspaceFromXML(const Record& document) override;
    void addToHistory(const std::string& description, const Value& objectsAltered = {},
                      const Value& propertiesAltered = {}) override;
    /// False when the entry left is a bump made on a window at least as large as the present one.
    bool revertToHistory(int entryIndex, bool skipAction = false) override;
    /// The entry that a redo would reach next; empty when there is none.
    Ref<HistoryEntry> nextToRedo() const;

protected:
    Ref<App_Element> buildElementFromObject(const Class* elementClass, const Ref<DisplayObjectContainer>& objectLayer,
                                            Record record) override;

private:
    Ref<Corvano> currencyRoot() const;
};

} // namespace velmora
