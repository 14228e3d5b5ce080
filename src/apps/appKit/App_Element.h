#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

class App;
class DraggableInteractiveObject;

/// The base of every object that is placed on a workspace. Its `ID` is its index in the table of all elements, by
/// which the history and documents find it again.
class App_Element : public DrawPrimitive1 {
    REFLECTED(App_Element, DrawPrimitive1)

public:
    /// Every element made since the last reset, recycled ones included, by `ID`.
    static const std::vector<Ref<App_Element>>& elementsArray();
    /// Appends the element and gives it its `ID`, unless it stands in the table already.
    static void addElementToArray(const Ref<App_Element>& element);
    /// Elements made before keep their numbers, which new ones will use again.
    static void resetElementsArray();

    void construct() override;
    const PropertyNames& instanceProperties() const override;
    std::string toString() const override;

    unsigned ID() const { return ID_; }
    /// Withdraws a temporary element from the table, if it is the newest entry.
    void freeLastSpot();

    virtual const PropertyNames& propertiesToSave() const;
    /// A new record of the values of `propertiesToSave`.
    virtual Record getHistoryObject() const;

    double gridX() const { return gridX_; }
    void setGridX(double column) { gridX_ = column; }
    double gridY() const { return gridY_; }
    void setGridY(double row) { gridY_ = row; }
    bool multiSelected() const { return multiSelected_; }
    void setMultiSelected(bool selected) { multiSelected_ = selected; }
    bool beingDeleted() const { return beingDeleted_; }
    void setBeingDeleted(bool deleted) { beingDeleted_ = deleted; }
    double rotationPriorToDeletion() const { return rotationPriorToDeletion_; }
    void setRotationPriorToDeletion(double degrees) { rotationPriorToDeletion_ = degrees; }
    /// Whether the element has ever lain on the workspace. Only such elements are saved.
    bool seenObjectLayer() const { return seenObjectLayer_ || liesOnObjectLayer(); }
    void setSeenObjectLayer(bool seen) { seenObjectLayer_ = seen; }
    /// The depth among its siblings; without a parent, the depth last read or written.
    int childIndex() const;
    void setChildIndex(int index) { childIndex_ = index; }

    bool reflectVertical() const { return reflectVertical_; }
    bool reflectHorizontal() const { return reflectHorizontal_; }
    virtual void reflectVertically() { reflectVertical_ = !reflectVertical_; }
    virtual void reflectHorizontally() { reflectHorizontal_ = !reflectHorizontal_; }

    Ref<App> appTarget() const { return appTarget_; }
    void setAppTarget(const Ref<App>& app) { appTarget_ = app; }
    const Ref<DraggableInteractiveObject>& dio() const { return dio_; }
    void setDio(const Ref<DraggableInteractiveObject>& controller) { dio_ = controller; }
    const Ref<Sprite>& multiSelectHighlight() const { return multiSelectHighlight_; }
    void setMultiSelectHighlight(const Ref<Sprite>& highlight) { multiSelectHighlight_ = highlight; }
    const Ref<Sprite>& myHighlight() const { return myHighlight_; }
    void setMyHighlight(const Ref<Sprite>& highlight) { myHighlight_ = highlight; }
    /// Where the highlight is shown: the element itself, or a layer.
    Ref<DisplayObjectContainer> myHighlightParent() const { return myHighlightParent_; }
    void setMyHighlightParent(const Ref<DisplayObjectContainer>& container) { myHighlightParent_ = container; }

protected:
    Ref<StyledSprite> getNewCurrentBaseClass(const Class* type) const override;

private:
    /// Bags and saved records carry a number, but an element keeps its own.
    void ignoreID(const Value&) {}
    bool liesOnObjectLayer() const;
    void noteParent() { seenObjectLayer_ = seenObjectLayer(); }
    std::string parentLabel() const;

    unsigned ID_ = 0;
    mutable int childIndex_ = 0;
    double gridX_ = NaN;
    double gridY_ = NaN;
    double rotationPriorToDeletion_ = 0;
    bool multiSelected_ = false;
    bool beingDeleted_ = false;
    bool seenObjectLayer_ = false;
    bool reflectVertical_ = false;
    bool reflectHorizontal_ = false;
    Weak<App> appTarget_;
    Ref<DraggableInteractiveObject> dio_;
    Ref<Sprite> multiSelectHighlight_;
    Ref<Sprite> myHighlight_;
    Weak<DisplayObjectContainer> myHighlightParent_;
};

} // namespace velmora
