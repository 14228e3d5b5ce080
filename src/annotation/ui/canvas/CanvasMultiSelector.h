#pragma once

namespace velmora::older {

/// The tool's selection of workspace objects, as the annotation canvas sees it.
class CanvasMultiSelector {
public:
    virtual ~CanvasMultiSelector() = default;

    /// Answers whether anything was selected.
    virtual bool deleteSelected() = 0;
};

} // namespace velmora::older
