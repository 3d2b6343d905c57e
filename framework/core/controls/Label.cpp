/*
 * A Label handle forwards each call to the plug-in Label its record holds, mostly through the
 * shared control helpers, which also give the empty results for an empty handle. Constructors
 * register a new implementation, which the record then owns. They also register the handle maker
 * so the widget lookup can give Label handles for label implementations. Links to a text field,
 * text view or panel are stored on the implementation and read back as handles built from it.
 */
#include "framework/core/controls/Label.h"

#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/Sources/controls/nuvpluginTextView.h"
#include "framework/core/controls/ControlForwarding.h"
#include "framework/core/controls/ImageIDConversions.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/TextField.h"
#include "framework/core/controls/TextView.h"
#include "framework/core/windows/Panel.h"

namespace nuv {
namespace core {

namespace {

// Returns an empty Label; the implementation argument goes unused here.
Widget* makeHandle(nuv::plugin::Widget*) { return new Label(); }

}  // namespace

void Label::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::LabelType, makeHandle); }

Label::Label() : Widget() { __registerHandleMaker(); }

Label::Label(Label const& other) : Widget(other) { __share(other); }

Label::Label(Point const& origin, std::string const& text, WindowType windowType) : Widget()
{
    __registerHandleMaker();
    // The width comes from measuring the text with the window type's control font at height 16.
    _data->registerNew(new nuv::plugin::Label(nuv::plugin::Point(origin.x, origin.y), idealWidth(text, 16, windowType), text));
}

Label::Label(Point const& origin, std::string const& text, double width) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::Label(nuv::plugin::Point(origin.x, origin.y), width, text));
}

Label::Label(Rect const& frame, ImageWithRolloverIDs const& ids) : Widget()
{
    __registerHandleMaker();
    // bgOver starts false; setBackgroundRollover changes it later.
    _data->registerNew(new nuv::plugin::Label(*__accessImpl(frame), __pubRolloverIDsToIntIDs(ids, false)));
}

Label::~Label() {}

// Null for an empty handle or for one whose implementation is not a plug-in Label; every forwarder
// below passes that null on.
nuv::plugin::Label* Label::__label() const { return dynamic_cast<nuv::plugin::Label*>(_impl()); }

Label* Label::clone() const { return new Label(*this); }

Label* Label::duplicate() const { return __duplicateOf<Label>(__label()); }

std::string Label::text() const { return __controlText(__label()); }

void Label::setText(std::string const& text) { __setControlText(__label(), text); }

Label& Label::operator=(Label const& other)
{
    __assign(other);
    return *this;
}

Label::Alignment Label::alignment() const { return Alignment(__textAlignment(__label())); }

void Label::setAlignment(Alignment alignment) { __setTextAlignment(__label(), alignment); }

bool Label::bold() const { return __textBold(__label()); }

void Label::setBold(bool bold) { __setTextBold(__label(), bold); }

bool Label::italic() const { return __textItalic(__label()); }

void Label::setItalic(bool italic) { __setTextItalic(__label(), italic); }

TextField* Label::textField() const
{
    nuv::plugin::Label* l = __label();
    if (!l || !l->linkedTextField())
        return nullptr;
    // The TextField maker is registered first so the lookup has a maker for the text field kind.
    // The cast then gives null for any other kind of handle.
    TextField::__registerHandleMaker();
    return dynamic_cast<TextField*>(Widget::__lookup(l->linkedTextField()));
}

void Label::setTextField(TextField& field)
{
    nuv::plugin::Label* l = __label();
    // The link is set only when both sides have implementations of the right kind. An empty field
    // leaves the old link in place, so clearing the link needs removeTextField.
    nuv::plugin::TextField* f = dynamic_cast<nuv::plugin::TextField*>(__accessImpl(field));
    if (l && f)
        l->setLinkedTextField(f);
}

void Label::removeTextField()
{
    if (nuv::plugin::Label* l = __label())
        l->setLinkedTextField(nullptr);
}

TextView* Label::textView() const
{
    nuv::plugin::Label* l = __label();
    if (!l || !l->linkedTextView())
        return nullptr;
    // As for textField, the view maker is registered before the lookup.
    TextView::__registerHandleMaker();
    return dynamic_cast<TextView*>(Widget::__lookup(l->linkedTextView()));
}

void Label::setTextView(TextView& view)
{
    nuv::plugin::Label* l = __label();
    // Same rule as setTextField: an empty view or one of another kind changes nothing.
    nuv::plugin::TextView* v = dynamic_cast<nuv::plugin::TextView*>(__accessImpl(view));
    if (l && v)
        l->setLinkedTextView(v);
}

void Label::removeTextView()
{
    if (nuv::plugin::Label* l = __label())
        l->setLinkedTextView(nullptr);
}

Panel* Label::linkedPanel() const
{
    nuv::plugin::Label* l = __label();
    // The panel handle is built from the linked implementation panel; null when the label is empty
    // or unlinked.
    return l && l->linkedPanel() ? __accessCtor(l->linkedPanel()) : nullptr;
}

void Label::setLinkedPanel(Panel const& panel)
{
    nuv::plugin::Label* l = __label();
    nuv::plugin::Panel* impl = __accessImpl(panel);
    // An empty panel handle leaves any existing link in place; removeLinkedPanel clears it.
    if (l && impl)
        l->setLinkedPanel(impl);
}

void Label::removeLinkedPanel()
{
    if (nuv::plugin::Label* l = __label())
        l->setLinkedPanel(nullptr);
}

void Label::click() { __click(__label()); }

Callback* Label::clickCallback() const { return __clickCallback(__label()); }

void Label::setClickCallback(Callback const& callback) { __setClickCallback(__label(), callback); }

void Label::doubleClick() { __doubleClick(__label()); }

Callback* Label::doubleClickCallback() const { return __doubleClickCallback(__label()); }

void Label::setDoubleClickCallback(Callback const& callback) { __setDoubleClickCallback(__label(), callback); }

ImageWithRolloverIDs Label::imageIDs() const { return __imageIDs(__label()); }

void Label::setImageIDs(ImageWithRolloverIDs const& ids) { __setImageIDs(__label(), ids); }

bool Label::backgroundRollover() const { return __backgroundRollover(__label()); }

void Label::setBackgroundRollover(bool rollover) { __setBackgroundRollover(__label(), rollover); }

double Label::idealWidth(std::string const& text, double height, WindowType windowType)
{
    // Only the font size depends on the window type; the measuring itself is done by the plug-in
    // text widget.
    return nuv::plugin::TextWidget::idealWidth(text, height, __controlFontSize(windowType));
}

double Label::idealHeight(std::string const& text, double width, WindowType windowType)
{
    return nuv::plugin::TextWidget::idealHeight(text, width, __controlFontSize(windowType));
}

}  // namespace core
}  // namespace nuv
