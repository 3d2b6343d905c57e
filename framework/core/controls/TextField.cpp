/*
 * Forwards the public text field handle to its implementation text field, which it gets by casting
 * the shared implementation. A handle that is empty, or whose implementation is not a text field,
 * reaches nothing: the selection, typed-character, label and callback methods then answer false,
 * empty or null, or do nothing. Every constructor registers the maker, so the handle lookup can
 * wrap any text field implementation in a TextField. The label link is stored on the
 * implementation: setLabel passes in the label's implementation, and label() turns it back into a
 * new handle through the lookup. Callbacks are converted to the implementation's kind when set and
 * cast back when read.
 */
#include "framework/core/controls/TextField.h"

#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/core/controls/ControlForwarding.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/Label.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

namespace {
// The implementation pointer is not used here; the lookup joins the empty handle to it afterwards.
Widget* makeHandle(nuv::plugin::Widget*) { return new TextField(); }
}  // namespace

void TextField::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::TextFieldType, makeHandle); }

TextField::TextField() : Widget() { __registerHandleMaker(); }

// Widget(other) gives this handle fresh data of its own; __share then attaches it to other's
// implementation.
TextField::TextField(TextField const& other) : Widget(other) { __share(other); }

TextField::TextField(Point const& origin, std::string const& text, double width) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::TextField(nuv::plugin::Point(origin.x, origin.y), width, text));
}

TextField::~TextField() {}

nuv::plugin::TextField* TextField::__field() const { return dynamic_cast<nuv::plugin::TextField*>(_impl()); }

TextField* TextField::clone() const { return new TextField(*this); }

// Clones the implementation and registers the new handle under its own id, so the result is a
// separate field rather than a shared copy; null on an empty handle.
TextField* TextField::duplicate() const { return __duplicateOf<TextField>(__field()); }

TextField& TextField::operator=(TextField const& other)
{
    __assign(other);
    return *this;
}

TextField::Alignment TextField::alignment() const { return Alignment(__textAlignment(__field())); }

void TextField::setAlignment(Alignment alignment) { __setTextAlignment(__field(), alignment); }

bool TextField::bold() const { return __textBold(__field()); }

void TextField::setBold(bool bold) { __setTextBold(__field(), bold); }

bool TextField::italic() const { return __textItalic(__field()); }

void TextField::setItalic(bool italic) { __setTextItalic(__field(), italic); }

Label* TextField::label() const
{
    nuv::plugin::TextField* f = __field();
    if (!f || !f->linkedLabel())
        return nullptr;
    // The label maker is registered first, so the lookup can build a label handle even when no
    // Label has been constructed yet.
    Label::__registerHandleMaker();
    return dynamic_cast<Label*>(Widget::__lookup(f->linkedLabel()));
}

void TextField::setLabel(Label& label)
{
    nuv::plugin::TextField* f = __field();
    // A handle whose implementation is not a label casts to null, and the existing link then stays
    // as it was.
    nuv::plugin::Label* l = dynamic_cast<nuv::plugin::Label*>(__accessImpl(label));
    if (f && l)
        f->setLinkedLabel(l);
}

void TextField::removeLabel()
{
    if (nuv::plugin::TextField* f = __field())
        f->setLinkedLabel(nullptr);
}

bool TextField::selectionRange(unsigned int& start, unsigned int& length) const
{
    nuv::plugin::TextField* f = __field();
    // When the handle is empty, false is returned and start and length are left untouched.
    return f && f->selectionRange(start, length);
}

void TextField::setSelectionRange(unsigned int start, unsigned int length)
{
    if (nuv::plugin::TextField* f = __field())
        f->setSelectionRange(start, length);
}

std::string TextField::lastCharTyped() const
{
    nuv::plugin::TextField* f = __field();
    return f ? f->lastCharTyped() : "";
}

void TextField::valueChanging()
{
    if (nuv::plugin::TextField* f = __field())
        f->valueChanging();
}

Callback* TextField::valueChangingCallback() const
{
    nuv::plugin::TextField* f = __field();
    // Also null when the stored callback is not a public Callback.
    return f ? dynamic_cast<Callback*>(f->valueChangingCallback()) : nullptr;
}

void TextField::setValueChangingCallback(Callback const& callback)
{
    if (nuv::plugin::TextField* f = __field())
        f->setValueChangingCallback(__pubCallbackToIntCallback(callback));
}

void TextField::valueChanged()
{
    if (nuv::plugin::TextField* f = __field())
        f->valueChanged();
}

Callback* TextField::valueChangedCallback() const
{
    nuv::plugin::TextField* f = __field();
    return f ? dynamic_cast<Callback*>(f->valueChangedCallback()) : nullptr;
}

void TextField::setValueChangedCallback(Callback const& callback)
{
    if (nuv::plugin::TextField* f = __field())
        f->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

}  // namespace core
}  // namespace nuv
