#include "framework/core/controls/Label.h"

#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/core/controls/ImageIDConversions.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/TextField.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

namespace {

Widget* makeHandle(nuv::plugin::Widget*) { return new Label(); }

double fontSize(WindowType type)
{
    if (type == ControlBarWindowType || type == PanelWindowType)
        return 10;
    if (type == ModalDialogWindowType || type == FloatingDialogWindowType)
        return 12;
    return 11;
}

}  // namespace

void Label::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::LabelType, makeHandle); }

Label::Label() : Widget() { __registerHandleMaker(); }

Label::Label(Label const& other) : Widget(other) { _data->share(*other._data); }

Label::Label(Point const& origin, std::string const& text, WindowType windowType) : Widget()
{
    __registerHandleMaker();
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
    _data->registerNew(new nuv::plugin::Label(*__accessImpl(frame), __pubRolloverIDsToIntIDs(ids, false)));
}

Label::~Label() {}

nuv::plugin::Label* Label::__label() const { return dynamic_cast<nuv::plugin::Label*>(_impl()); }

Label* Label::clone() const { return new Label(*this); }

Label* Label::duplicate() const
{
    nuv::plugin::Label* l = __label();
    return l ? __duplicate<Label>(l->clone()) : nullptr;
}

std::string Label::text() const
{
    nuv::plugin::Label* l = __label();
    return l ? l->text() : "";
}

void Label::setText(std::string const& text)
{
    if (nuv::plugin::Label* l = __label())
        l->setText(text);
}

Label& Label::operator=(Label const& other)
{
    _data->assign(*other._data);
    return *this;
}

Label::Alignment Label::alignment() const
{
    nuv::plugin::Label* l = __label();
    if (!l)
        return Alignment(0);
    switch (l->alignment()) {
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

void Label::setAlignment(Alignment alignment)
{
    if (nuv::plugin::Label* l = __label())
        l->setAlignment(alignment == CenterAlignment  ? nuv::plugin::TextWidget::CenterAlignment
                        : alignment == RightAlignment ? nuv::plugin::TextWidget::RightAlignment
                                                      : nuv::plugin::TextWidget::LeftAlignment);
}

bool Label::bold() const
{
    nuv::plugin::Label* l = __label();
    return l && l->bold();
}

void Label::setBold(bool bold)
{
    if (nuv::plugin::Label* l = __label())
        l->setBold(bold);
}

bool Label::italic() const
{
    nuv::plugin::Label* l = __label();
    return l && l->italic();
}

void Label::setItalic(bool italic)
{
    if (nuv::plugin::Label* l = __label())
        l->setItalic(italic);
}

TextField* Label::textField() const
{
    nuv::plugin::Label* l = __label();
    if (!l || !l->linkedTextField())
        return nullptr;
    TextField::__registerHandleMaker();
    return dynamic_cast<TextField*>(Widget::__lookup(l->linkedTextField()));
}

void Label::setTextField(TextField& field)
{
    nuv::plugin::Label* l = __label();
    nuv::plugin::TextField* f = dynamic_cast<nuv::plugin::TextField*>(__accessImpl(field));
    if (l && f)
        l->setLinkedTextField(f);
}

void Label::removeTextField()
{
    if (nuv::plugin::Label* l = __label())
        l->setLinkedTextField(nullptr);
}

void Label::click()
{
    if (nuv::plugin::Label* l = __label())
        l->click();
}

Callback* Label::clickCallback() const
{
    nuv::plugin::Label* l = __label();
    return l ? dynamic_cast<Callback*>(l->clickCallback()) : nullptr;
}

void Label::setClickCallback(Callback const& callback)
{
    if (nuv::plugin::Label* l = __label())
        l->setClickCallback(__pubCallbackToIntCallback(callback));
}

void Label::doubleClick()
{
    if (nuv::plugin::Label* l = __label())
        l->doubleClick();
}

Callback* Label::doubleClickCallback() const
{
    nuv::plugin::Label* l = __label();
    return l ? dynamic_cast<Callback*>(l->doubleClickCallback()) : nullptr;
}

void Label::setDoubleClickCallback(Callback const& callback)
{
    if (nuv::plugin::Label* l = __label())
        l->setDoubleClickCallback(__pubCallbackToIntCallback(callback));
}

ImageWithRolloverIDs Label::imageIDs() const
{
    nuv::plugin::Label* l = __label();
    return l ? __intIDsToPubRolloverIDs(l->allImageIDs()) : ImageWithRolloverIDs();
}

void Label::setImageIDs(ImageWithRolloverIDs const& ids)
{
    if (nuv::plugin::Label* l = __label())
        l->setAllImageIDs(__pubRolloverIDsToIntIDs(ids, l->allImageIDs().bgOver));
}

bool Label::backgroundRollover() const
{
    nuv::plugin::Label* l = __label();
    return l && l->allImageIDs().bgOver;
}

void Label::setBackgroundRollover(bool rollover)
{
    nuv::plugin::Label* l = __label();
    if (!l)
        return;
    nuv::plugin::ImageWidget::ImageIDs ids = l->allImageIDs();
    ids.bgOver = rollover;
    l->setAllImageIDs(ids);
}

double Label::idealWidth(std::string const& text, double height, WindowType windowType)
{
    return nuv::plugin::TextWidget::idealWidth(text, height, fontSize(windowType));
}

double Label::idealHeight(std::string const& text, double width, WindowType windowType)
{
    return nuv::plugin::TextWidget::idealHeight(text, width, fontSize(windowType));
}

}  // namespace core
}  // namespace nuv
