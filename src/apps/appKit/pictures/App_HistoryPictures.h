/*
 * Declares the bridge through which a history reaches the pictures without knowing the root or the
 * catalog itself. The only state it keeps is the link to the root; everything else is looked up at
 * each call.
 */
#pragma once

#include "apps/appKit/history/HistoryPictures.h"

namespace velmora {

class App;

/// The pictures of a tool as its history sees them: the picture catalog and the root's picture layer.
class App_HistoryPictures : public HistoryPictures {
public:
    // The root may be without its picture layer at this point, since the layer is fetched when a
    // method needs it.
    explicit App_HistoryPictures(const Ref<App>& app) : appTarget_(app) {}

    Ref<Object> selected() const override;
    void deselectAll() override;
    void removeAllFromStage() override;
    void setReverting(bool reverting) override;
    void selectWithNextEntry(const Ref<Object>& picture) override;
    void deselectWithNextEntry(const Ref<Object>& picture) override;
    void deferEntry(const std::string& description, const Value& objectsAltered,
                    const Value& propertiesAltered) override;
    void ignorePendingDeselect() override;

    bool empty() const override;
    bool savesAPicture() const override;
    bool lastLoadLeftOutAPicture() const override;
    void addToDocument(Record document) const override;
    Bounds currentBounds() override;
    Bounds historyBounds() const override;
    int currentStepIndex() const override;

    bool import(const FileOrAddress& picture) override;
    int load(const Record& document, bool doImport, bool sameTool) override;
    void setFinishedHandler(Callback<> handler) override;
    void setLoadingOffset(Point offset) override;
    void setImportingInfiniteToolFile(bool importing) override;
    void scaleWithAnnotation() override;
    void matchImageHistoryToGrid() override;
    void placeOnGrid() override;

private:
    // Weak, so that this object does not keep the root alive; each method that uses it has to
    // check the result.
    Weak<App> appTarget_;
};

} // namespace velmora
