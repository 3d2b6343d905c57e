/*
 * Numbers each public kind of control in steps of ten, starting from UnknownWidgetType at zero, so
 * code can store or compare the kind as a plain integer.
 */
#pragma once

namespace nuv {
namespace core {

// Public kinds of control; 0 for none.
enum WidgetType {
    UnknownWidgetType = 0,
    BoxWidgetType = 10,
    ButtonWidgetType = 20,
    CheckboxWidgetType = 30,
    ColumnViewWidgetType = 40,
    ComboBoxWidgetType = 50,
    ColorWellWidgetType = 60,
    CustomWidgetType = 70,
    DividerWidgetType = 80,
    // 85 sits between the divider at 80 and the hierarchical view at 90, which keeps the values in
    // ascending order.
    HierarchicalColumnViewWidgetType = 85,
    HierarchicalViewWidgetType = 90,
    LabelWidgetType = 100,
    ListViewWidgetType = 110,
    PopupMenuWidgetType = 120,
    RadioButtonWidgetType = 130,
    SliderWidgetType = 140,
    StepperWidgetType = 150,
    TextFieldWidgetType = 160,
    TextViewWidgetType = 170,
    WebViewWidgetType = 180,
};

}  // namespace core
}  // namespace nuv
