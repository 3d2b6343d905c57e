#pragma once
// The public text view handle: multi-line, wrapped, vertically scrolling text, editable or
// read-only. Value changing after every change the user makes (lastCharTyped() tells what it
// inserted), value changed when editing ends. Copies share one text view.
#include <string>

#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"

namespace nuv {
namespace plugin {
class TextView;
}
namespace core {

class Label;

class TextView : public Widget {
public:
    enum Alignment {
        LeftAlignment = 10,
        CenterAlignment = 20,
        RightAlignment = 30,
    };

    TextView();
    TextView(TextView const& other);
    TextView(Rect const& frame, std::string const& text, bool editable);
    virtual ~TextView();

    virtual TextView* clone() const;
    // Plain and left-aligned, with the same text and editable flag.
    virtual TextView* duplicate() const;
    virtual TextView& operator=(TextView const& other);
    virtual bool editable() const;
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
    // False without the focus.
    virtual bool selectionRange(unsigned int& location, unsigned int& length) const;
    // Focuses the text view; a range past the end of the text selects to the end.
    virtual void setSelectionRange(unsigned int location, unsigned int length);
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
    nuv::plugin::TextView* __view() const;
};

}  // namespace core
}  // namespace nuv
