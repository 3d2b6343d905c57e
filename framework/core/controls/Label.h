#pragma once
// The public label handle: a text label (height 18) or an image label with rollover pictures. A
// click runs its callback and focuses a linked text field or text view. Copies share one label.
#include <string>

#include "framework/core/controls/ImageWithRolloverIDs.h"
#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/windows/WindowType.h"

namespace nuv {
namespace plugin {
class Label;
}
namespace core {

class Panel;
class TextField;
class TextView;

class Label : public Widget {
public:
    enum Alignment {
        LeftAlignment = 10,
        CenterAlignment = 20,
        RightAlignment = 30,
    };

    Label();
    Label(Label const& other);
    // As wide as idealWidth(text, 16, windowType).
    Label(Point const& origin, std::string const& text, WindowType windowType);
    Label(Point const& origin, std::string const& text, double width);
    Label(Rect const& frame, ImageWithRolloverIDs const& ids);
    virtual ~Label();

    virtual Label* clone() const;
    virtual Label* duplicate() const;
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual Label& operator=(Label const& other);
    virtual Alignment alignment() const;
    virtual void setAlignment(Alignment alignment);
    virtual bool bold() const;
    virtual void setBold(bool bold);
    virtual bool italic() const;
    virtual void setItalic(bool italic);
    // A new handle owned by the caller, or null.
    virtual TextField* textField() const;
    virtual void setTextField(TextField& field);
    virtual void removeTextField();
    // A new handle owned by the caller, or null.
    virtual TextView* textView() const;
    virtual void setTextView(TextView& view);
    virtual void removeTextView();
    // A label linked to a panel opens a pop-up of the panel's controls under itself when clicked.
    virtual Panel* linkedPanel() const;
    virtual void setLinkedPanel(Panel const& panel);
    virtual void removeLinkedPanel();
    virtual void click();
    virtual Callback* clickCallback() const;
    virtual void setClickCallback(Callback const& callback);
    virtual void doubleClick();
    virtual Callback* doubleClickCallback() const;
    virtual void setDoubleClickCallback(Callback const& callback);
    virtual ImageWithRolloverIDs imageIDs() const;
    virtual void setImageIDs(ImageWithRolloverIDs const& ids);
    virtual bool backgroundRollover() const;
    virtual void setBackgroundRollover(bool rollover);

    // Font size 10 for control bars and panels, 12 for modal and floating dialogs, else 11.
    static double idealWidth(std::string const& text, double height, WindowType windowType);
    static double idealHeight(std::string const& text, double width, WindowType windowType);

    static void __registerHandleMaker();

private:
    nuv::plugin::Label* __label() const;
};

}  // namespace core
}  // namespace nuv
