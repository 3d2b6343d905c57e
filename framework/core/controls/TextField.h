#pragma once
// The public text field handle: single-line editing with value-changing (every edit) and
// value-changed (end of editing) callbacks that can ask which key did it. Copies share one field.
#include <string>

#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"

namespace nuv {
namespace plugin {
class TextField;
}
namespace core {

class Label;

class TextField : public Widget {
public:
    enum Alignment {
        LeftAlignment = 10,
        CenterAlignment = 20,
        RightAlignment = 30,
    };

    TextField();
    TextField(TextField const& other);
    // Height 20.
    TextField(Point const& origin, std::string const& text, double width);
    virtual ~TextField();

    virtual TextField* clone() const;
    virtual TextField* duplicate() const;
    virtual TextField& operator=(TextField const& other);
    virtual Alignment alignment() const;
    virtual void setAlignment(Alignment alignment);
    virtual bool bold() const;
    virtual void setBold(bool bold);
    virtual bool italic() const;
    virtual void setItalic(bool italic);
    // A new handle owned by the caller, or null.
    virtual Label* label() const;
    virtual void setLabel(Label& label);
    virtual void removeLabel();
    virtual bool selectionRange(unsigned int& start, unsigned int& length) const;
    // A range past the end of the text selects to the end.
    virtual void setSelectionRange(unsigned int start, unsigned int length);
    // "\n" for Return and Enter; empty after each value event.
    virtual std::string lastCharTyped() const;
    virtual void valueChanging();
    virtual Callback* valueChangingCallback() const;
    virtual void setValueChangingCallback(Callback const& callback);
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(Callback const& callback);

    static void __registerHandleMaker();

private:
    nuv::plugin::TextField* __field() const;
};

}  // namespace core
}  // namespace nuv
