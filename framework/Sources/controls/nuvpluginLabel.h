#pragma once
// A caption or an icon. A text label shows one string; an image label a picture for the light or
// dark theme, with another while the pointer is over it. A click runs the click callback and then
// focuses a linked text field or text view. The tooltip goes through the help manager, never the native one.
#include <string>

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginImageWidget.h"
#include "framework/Sources/controls/nuvpluginTextWidget.h"

namespace nuv {
namespace plugin {

class BorderlessPanel;
class Panel;
class TextField;
class TextView;

class Label : public TextWidget, public ClickWidget, public ImageWidget {
public:
    // A text label of height 18.
    Label(Point const& origin, double width, std::string const& text);
    // An image label (when the ids hold any picture).
    Label(Rect const& frame, ImageWidget::ImageIDs const& ids);
    // A new view in no window, without links, tooltip or double-click callback.
    Label(Label const& other);
    virtual ~Label();

    virtual void setBold(bool bold);
    virtual void setItalic(bool italic);
    virtual AlignmentType alignment() const;
    virtual void setAlignment(AlignmentType alignment);
    virtual Label* clone() const;
    virtual void click();
    virtual void setFrame(Rect const& frame);
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual void setAllImageIDs(ImageWidget::ImageIDs const& ids);
    virtual TextField* linkedTextField() const;
    virtual void setLinkedTextField(TextField* field);
    virtual TextView* linkedTextView() const;
    virtual void setLinkedTextView(TextView* view);
    // A linked panel makes the label a drop-down: a click opens a pop-up of the panel's controls.
    virtual Panel* linkedPanel() const;
    virtual void setLinkedPanel(Panel* panel);
    virtual std::string tooltip() const;
    virtual void setTooltip(std::string const& tooltip);
    virtual bool hasFocus() const;
    virtual void _adjustBrightness();
    virtual void _constructMac(Rect const& frame);

    // Whether it was made as an image label.
    bool isImageLabel() const { return _imageLabel; }
    // The text field's side of a link: only the pointer, without unlinking anything.
    void __setLinkedTextFieldPointer(TextField* field) { _linkedTextField = field; }
    void __setLinkedTextViewPointer(TextView* view) { _linkedTextView = view; }
    // The pop-up the label opened, while it still exists; null otherwise.
    BorderlessPanel* popup() const;

private:
    Label& operator=(Label const&);
    using TextWidget::_constructMac;

    void __constructCommon(std::string const& text);
    void __addTrackingArea();
    // Shows the picture of the current theme; false when it does not load.
    bool __showThemePicture();

    // Drops whichever link is set, with the linked control's back pointer.
    void __dropLink();
    // Clears the panel link; the pop-up is hidden, emptied and deleted.
    void __dropPanelLink();
    void __deletePopup();
    // Opens the pop-up under the label, or hides it.
    void __clickPopup();
    // The linked panel while it lives.
    Panel* __panel() const { return _linkedPanelAlive.alive() ? _linkedPanel : nullptr; }

    TextField* _linkedTextField;
    TextView* _linkedTextView;
    Panel* _linkedPanel;
    // The link empties when the panel goes.
    Liveness::Watch _linkedPanelAlive;
    BorderlessPanel* _popup;
    // Whether the pop-up still lives (the framework deletes every pop-up at pre-shut-down).
    Liveness::Watch _popupAlive;
    std::string _labelTooltip;
    bool _imageLabel;
};

}  // namespace plugin
}  // namespace nuv
