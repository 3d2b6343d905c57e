/*
 * A slider control whose range accessors forward to its slider cell.
 */
#pragma once
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSSliderCell.h"

class NSSlider : public NSControl {
public:
    static const char* className() { return "NSSlider"; }
    static Class cellClass() { return classOf<NSSliderCell>(); }
    Class instanceCellClass() const override { return cellClass(); }

    /* Nil when the control's cell is not a slider cell. */
    NSSliderCell* sliderCell() const { return dynamic_cast<NSSliderCell*>(_cell); }
    /* Without a slider cell the bounds read as 0 and the setters do nothing. */
    double minValue() const { return sliderCell() ? sliderCell()->minValue() : 0; }
    void setMinValue(double v)
    {
        if (sliderCell())
            sliderCell()->setMinValue(v);
    }
    double maxValue() const { return sliderCell() ? sliderCell()->maxValue() : 0; }
    void setMaxValue(double v)
    {
        if (sliderCell())
            sliderCell()->setMaxValue(v);
    }
};
