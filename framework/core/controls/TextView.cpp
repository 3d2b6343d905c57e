/*
 * Forwards the public text view handle to its implementation text view, which it gets by casting
 * the shared implementation. A handle that is empty, or whose implementation is not a text view,
 * reaches nothing: the editable, selection, typed-character, label and callback methods then
 * answer false, empty or null, or do nothing. The maker registered by each constructor lets the
 * handle lookup wrap any text view implementation in a TextView. setLabel stores the label's
 * implementation on the text view, and label() wraps it back in a new label handle. Callbacks are
 * converted on the way in and cast back to Callback on the way out.
 */
#include "framework/core/controls/TextView.h"

#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/controls/nuvpluginTextView.h"
#include "framework/core/controls/ControlForwarding.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/Label.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

namespace {
// Answers an empty handle and ignores the pointer; the lookup attaches the implementation later.
Widget* makeHandle(nuv::plugin::Widget*) { return new TextView(); }
}  // namespace

void TextView::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::TextViewType, makeHandle); }

TextView::TextView() : Widget() { __registerHandleMaker(); }

// The base copy gets its own empty data, which __share then points at other's text view.
TextView::TextView(TextView const& other) : Widget(other) { __share(other); }

TextView::TextView(Rect const& frame, std::string const& text, bool editable) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::TextView(*__accessImpl(frame), text, editable));
}

TextView::~TextView() {}

nuv::plugin::TextView* TextView::__view() const { return dynamic_cast<nuv::plugin::TextView*>(_impl()); }

TextView* TextView::clone() const { return new TextView(*this); }

// A clone of the implementation under a new id, so edits to the result leave this view alone; null
// when the handle is empty.
TextView* TextView::duplicate() const { return __duplicateOf<TextView>(__view()); }

TextView& TextView::operator=(TextView const& other)
{
    __assign(other);
    return *this;
}

bool TextView::editable() const
{
    nuv::plugin::TextView* v = __view();
    // An empty handle reports false, the same as a read-only view.
    return v && v->editable();
}

TextView::Alignment TextView::alignment() const { return Alignment(__textAlignment(__view())); }

void TextView::setAlignment(Alignment alignment) { __setTextAlignment(__view(), alignment); }

bool TextView::bold() const { return __textBold(__view()); }

void TextView::setBold(bool bold) { __setTextBold(__view(), bold); }

bool TextView::italic() const { return __textItalic(__view()); }

void TextView::setItalic(bool italic) { __setTextItalic(__view(), italic); }

Label* TextView::label() const
{
    nuv::plugin::TextView* v = __view();
    if (!v || !v->linkedLabel())
        return nullptr;
    // Registering the label maker here lets the lookup answer a label even if no Label handle was
    // ever made.
    Label::__registerHandleMaker();
    return dynamic_cast<Label*>(Widget::__lookup(v->linkedLabel()));
}

void TextView::setLabel(Label& label)
{
    nuv::plugin::TextView* v = __view();
    // A handle whose implementation is not a label gives null here, and the current link is kept.
    nuv::plugin::Label* l = dynamic_cast<nuv::plugin::Label*>(__accessImpl(label));
    if (v && l)
        v->setLinkedLabel(l);
}

void TextView::removeLabel()
{
    if (nuv::plugin::TextView* v = __view())
        v->setLinkedLabel(nullptr);
}

bool TextView::selectionRange(unsigned int& location, unsigned int& length) const
{
    nuv::plugin::TextView* v = __view();
    // False leaves location and length as the caller set them, because the implementation is never
    // called.
    return v && v->selectionRange(location, length);
}

void TextView::setSelectionRange(unsigned int location, unsigned int length)
{
    if (nuv::plugin::TextView* v = __view())
        v->setSelectionRange(location, length);
}

std::string TextView::lastCharTyped() const
{
    nuv::plugin::TextView* v = __view();
    return v ? v->lastCharTyped() : "";
}

void TextView::valueChanging()
{
    if (nuv::plugin::TextView* v = __view())
        v->valueChanging();
}

Callback* TextView::valueChangingCallback() const
{
    nuv::plugin::TextView* v = __view();
    // Also null when the stored callback is not a public Callback.
    return v ? dynamic_cast<Callback*>(v->valueChangingCallback()) : nullptr;
}

void TextView::setValueChangingCallback(Callback const& callback)
{
    if (nuv::plugin::TextView* v = __view())
        v->setValueChangingCallback(__pubCallbackToIntCallback(callback));
}

void TextView::valueChanged()
{
    if (nuv::plugin::TextView* v = __view())
        v->valueChanged();
}

Callback* TextView::valueChangedCallback() const
{
    nuv::plugin::TextView* v = __view();
    return v ? dynamic_cast<Callback*>(v->valueChangedCallback()) : nullptr;
}

void TextView::setValueChangedCallback(Callback const& callback)
{
    if (nuv::plugin::TextView* v = __view())
        v->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

}  // namespace core
}  // namespace nuv
