#include "framework/core/controls/TextField.h"

#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/Label.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

namespace {
Widget* makeHandle(nuv::plugin::Widget*) { return new TextField(); }
}  // namespace

void TextField::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::TextFieldType, makeHandle); }

TextField::TextField() : Widget() { __registerHandleMaker(); }

TextField::TextField(TextField const& other) : Widget(other) { _data->share(*other._data); }

TextField::TextField(Point const& origin, std::string const& text, double width) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::TextField(nuv::plugin::Point(origin.x, origin.y), width, text));
}

TextField::~TextField() {}

nuv::plugin::TextField* TextField::__field() const { return dynamic_cast<nuv::plugin::TextField*>(_impl()); }

TextField* TextField::clone() const { return new TextField(*this); }

TextField* TextField::duplicate() const
{
    nuv::plugin::TextField* f = __field();
    return f ? __duplicate<TextField>(f->clone()) : nullptr;
}

TextField& TextField::operator=(TextField const& other)
{
    _data->assign(*other._data);
    return *this;
}

TextField::Alignment TextField::alignment() const
{
    nuv::plugin::TextField* f = __field();
    if (!f)
        return Alignment(0);
    switch (f->alignment()) {
    case nuv::plugin::TextWidget::LeftAlignment:
        return LeftAlignment;
    case nuv::plugin::TextWidget::CenterAlignment:
        return CenterAlignment;
    case nuv::plugin::TextWidget::RightAlignment:
        return RightAlignment;
    default:
        return Alignment(0);
    }
}

void TextField::setAlignment(Alignment alignment)
{
    if (nuv::plugin::TextField* f = __field())
        f->setAlignment(alignment == CenterAlignment  ? nuv::plugin::TextWidget::CenterAlignment
                        : alignment == RightAlignment ? nuv::plugin::TextWidget::RightAlignment
                                                      : nuv::plugin::TextWidget::LeftAlignment);
}

bool TextField::bold() const
{
    nuv::plugin::TextField* f = __field();
    return f && f->bold();
}

void TextField::setBold(bool bold)
{
    if (nuv::plugin::TextField* f = __field())
        f->setBold(bold);
}

bool TextField::italic() const
{
    nuv::plugin::TextField* f = __field();
    return f && f->italic();
}

void TextField::setItalic(bool italic)
{
    if (nuv::plugin::TextField* f = __field())
        f->setItalic(italic);
}

Label* TextField::label() const
{
    nuv::plugin::TextField* f = __field();
    if (!f || !f->linkedLabel())
        return nullptr;
    Label::__registerHandleMaker();
    return dynamic_cast<Label*>(Widget::__lookup(f->linkedLabel()));
}

void TextField::setLabel(Label& label)
{
    nuv::plugin::TextField* f = __field();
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
