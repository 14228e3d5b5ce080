#pragma once

#include "apps/appKit/panels/ButtonPanel.h"

namespace velmora {

class MouseEvent;
class RecycleBin1;

/// The recycle bin: the one delete action, and the place to drop things that are not wanted.
class App_RecycleArea : public ButtonPanel {
    REFLECTED(App_RecycleArea, ButtonPanel)

public:
    void draw() override;
    Ref<App_ToolTip1> addToolTip();
    void switchLanguage();

    /// Deletes what is selected; with nothing selected, offers to empty the workspace, then the annotation.
    void recycleOnRelease(MouseEvent* click = nullptr);
    /// Deletes the picture or the annotation object that was released on the bin.
    void checkForImageDrag();
    void recycleSelected();
    void recycleAllConfirmed();
    void recycleAllCancelled() {}

    /// Enlarges the bin, or puts it back.
    void showActive(bool active = true);
    void listenForClick(bool listen = true);

    /// Counts afresh, and keeps the answer in `workspaceEmpty`.
    bool isWorkspaceEmpty();
    bool workspaceEmpty() const { return workspaceEmpty_; }
    void setWorkspaceEmpty(bool empty) { workspaceEmpty_ = empty; }

    const Ref<RecycleBin1>& recycle_btn() const { return recycle_btn_; }
    const Ref<App_ToolTip1>& recycleBtnToolTip() const { return recycleBtnToolTip_; }

private:
    void deleteByPrecedence();
    void askToRecycleAll();
    void handleClick(MouseEvent& click) { recycleOnRelease(&click); }
    void handleOver();
    void handleOut() { showActive(false); }

    Ref<RecycleBin1> recycle_btn_;
    Ref<App_ToolTip1> recycleBtnToolTip_;
    Point restPosition_;
    bool deletedByDrop_ = false;
    bool workspaceEmpty_ = true;
};

} // namespace velmora
