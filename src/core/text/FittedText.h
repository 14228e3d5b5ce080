#pragma once

#include "core/text/TextFit.h"

namespace velmora {

/// Makes either library's text field class fit its font to a box.
template <class Base>
class FittedText : public Base {
public:
    /// When off, a fit only restores the box.
    bool doFit() const { return fit_.doFit; }
    void setDoFit(bool doFit) { fit_.doFit = doFit; }
    double minimumFontSize() const { return fit_.minimumFontSize; }
    void setMinimumFontSize(double size) { fit_.minimumFontSize = size; }
    double maximumFontSize() const { return fit_.maximumFontSize; }
    void setMaximumFontSize(double size) { fit_.maximumFontSize = size; }

    /// The bag's "x", "y", "width" and "height" are the box from which every fit starts.
    void setProps(const Bag& initObj = {}, bool doDraw = true, Align align = Align::None,
                  VAlign vAlign = VAlign::None) override
    {
        fit_.takeBox(initObj);
        Base::setProps(initObj, doDraw);
        fit_.noteSetUp(align, vAlign);
        if (doDraw) {
            fit_.completeBox(*this);
            fitAndPlace();
        }
    }

    /// Fits the new text once the field has been configured and has a parent.
    void setText(const std::string& text) override
    {
        Base::setText(text);
        if (this->parent() && fit_.isSetUp())
            fitAndPlace();
    }

protected:
    template <class Info>
    static void describeFit(Info& info)
    {
        info.property("doFit", &FittedText::doFit, &FittedText::setDoFit);
        info.property("minimumFontSize", &FittedText::minimumFontSize, &FittedText::setMinimumFontSize);
        info.property("maximumFontSize", &FittedText::maximumFontSize, &FittedText::setMaximumFontSize);
    }

    virtual void fitAndPlace() = 0;
    /// Aligns the field in its parent again by the remembered words, with its own library's `place`.
    void placeAgain()
    {
        if (this->parent() && asksForAlignment(fit_.align, fit_.vAlign))
            Base::DisplayLibrary::place(this, fit_.align, fit_.vAlign);
    }

    TextFit fit_;
};

} // namespace velmora
