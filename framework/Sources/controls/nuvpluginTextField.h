#pragma once
// The single-line editable text field. Value changing on every edit, value changed when the
// editing ends; during either callback lastCharTyped() and lastModifierKeys() tell which key did
// it. It can be linked to a label, focused, blurred and given a selection, and Tab moves through
// its tab order.
#include <string>

#include "framework/Sources/controls/nuvpluginTextWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangingWidget.h"

namespace nuv {
namespace plugin {

class Label;
class TextField;

// The field the shared key monitor reports to, or null; set exactly while the monitor exists.
extern TextField* __tfForKeyEvent;

class TextField : public TextWidget, public ValueChangedWidget, public ValueChangingWidget {
public:
    // Height 20.
    TextField(Point const& origin, double width, std::string const& text);
    // A new view in no window, without link; clones of both callbacks.
    TextField(TextField const& other);
    virtual ~TextField();

    virtual TextField* clone() const;
    virtual void valueChanging();
    virtual void valueChanged();
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual std::string lastCharTyped() const;
    virtual int lastModifierKeys() const;
    virtual void setEnabled(bool enabled);
    virtual bool hasFocus() const;
    virtual void focus() const;
    virtual void blur();
    virtual Label* linkedLabel() const;
    virtual void setLinkedLabel(Label* label);
    virtual bool selectionRange(unsigned int& start, unsigned int& length) const;
    // A range past the end of the text selects to the end.
    virtual void setSelectionRange(unsigned int start, unsigned int length);
    virtual void _adjustBrightness();
    virtual void _constructMac(Rect const& frame);
    virtual void _setupValueChangingCallback();
    virtual void _setupValueChangedCallback();

    // The key monitor's records.
    void __setLastCharTyped(std::string const& text) { _lastCharTyped = text; }
    void __setLastModifierKeys(int keys) { _lastModifierKeys = keys; }
    // The label's side of a link: only the pointer.
    void __setLinkedLabelPointer(Label* label) { _linkedLabel = label; }

private:
    TextField& operator=(TextField const&);
    using TextWidget::_constructMac;

    void __constructCommon(std::string const& text);

    Label* _linkedLabel;
    std::string _lastCharTyped;
    int _lastModifierKeys;
};

}  // namespace plugin
}  // namespace nuv
