/*
 * Public modal dialog handle over an implementation dialog kept in the window's shared container.
 * Constructors given a title build the implementation and set it into the container, and copies
 * share that container. Every other call finds the dialog through __dialog and does nothing, or
 * returns an empty value, when there is none. ButtonOptions carries a button's shown, dismiss and
 * text settings with an owned clone of its callback, and is translated to the implementation's
 * options only while a dialog is constructed.
 */
#include "framework/core/windows/ModalDialog.h"

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/windows/nuvpluginModalDialog.h"
#include "framework/core/controls/Button.h"
#include "framework/core/vocabulary/CallbackConversions.h"
#include "framework/core/windows/IntWindowData.h"
#include "framework/core/windows/WindowContainerID.h"

namespace nuv {
namespace core {

namespace {

// The same kind is passed by __dialog and by destroy, so lookup and teardown agree.
const int kModalType = 2;

nuv::plugin::ModalDialog::ButtonOptions* intOptions(ModalDialog::ButtonOptions const& o)
{
    // Returns a heap object that the caller deletes; a missing callback is passed as null.
    return new nuv::plugin::ModalDialog::ButtonOptions(
        o.shown, o.callback() ? __pubCallbackToIntCallback(*o.callback()) : nullptr, o.dismiss, o.text);
}

Button* buttonHandle(nuv::plugin::Button* button)
{
    Button::__registerHandleMaker();
    Widget* handle = button ? Widget::__lookup(button) : nullptr;
    // An existing Button handle is returned as is. Any other handle is deleted and an empty Button
    // is returned instead, as it is when there is no button, so the result is never null.
    if (Button* b = dynamic_cast<Button*>(handle))
        return b;
    delete handle;
    return new Button();
}

}  // namespace

// By default the options are hidden and dismissing, with no text and no callback.
ModalDialog::ButtonOptions::ButtonOptions() : shown(false), dismiss(true), text(), _callback(nullptr) {}

// Keeps its own clone of callback, so the argument may go away afterwards.
ModalDialog::ButtonOptions::ButtonOptions(bool shown_, Callback const& callback, bool dismiss_, std::string const& text_)
    : shown(shown_), dismiss(dismiss_), text(text_), _callback(callback.clone())
{
}

ModalDialog::ButtonOptions::ButtonOptions(ButtonOptions const& o)
    : shown(o.shown), dismiss(o.dismiss), text(o.text), _callback(o._callback ? o._callback->clone() : nullptr)
{
}

ModalDialog::ButtonOptions& ModalDialog::ButtonOptions::operator=(ButtonOptions const& o)
{
    if (this == &o)
        return *this;
    shown = o.shown;
    dismiss = o.dismiss;
    text = o.text;
    // The copy is made before the old callback is deleted, so an exception from clone keeps the
    // old callback in place.
    Callback* copy = o._callback ? o._callback->clone() : nullptr;
    delete _callback;
    _callback = copy;
    return *this;
}

ModalDialog::ButtonOptions::~ButtonOptions() { delete _callback; }

void ModalDialog::ButtonOptions::setCallback(Callback const& callback)
{
    Callback* copy = callback.clone();
    delete _callback;
    _callback = copy;
}

ModalDialog::ModalDialog() : Window() {}

ModalDialog::ModalDialog(std::string const& title, Size const& size) : Window(ModalDialogWindowType)
{
    // Only this constructor leaves the implementation's buttons at its defaults; the other one
    // passes explicit options.
    __container()->setImpl(new nuv::plugin::ModalDialog(title, nuv::plugin::Size(size.width, size.height)));
}

ModalDialog::ModalDialog(std::string const& title, Size const& size, ButtonOptions const& ok, ButtonOptions const& cancel)
    : Window(ModalDialogWindowType)
{
    nuv::plugin::ModalDialog::ButtonOptions* okOptions = intOptions(ok);
    nuv::plugin::ModalDialog::ButtonOptions* cancelOptions = intOptions(cancel);
    __container()->setImpl(
        new nuv::plugin::ModalDialog(title, nuv::plugin::Size(size.width, size.height), *okOptions, *cancelOptions));
    // The options are freed here, right after the implementation dialog is constructed from them.
    delete okOptions;
    delete cancelOptions;
}

// share follows Window(other), so this handle ends up holding the same container as other.
ModalDialog::ModalDialog(ModalDialog const& other) : Window(other) { _data->share(*other._data); }

ModalDialog::~ModalDialog() {}

nuv::plugin::ModalDialog* ModalDialog::__dialog() const { return __implAs<nuv::plugin::ModalDialog>(kModalType); }

ModalDialog* ModalDialog::clone() const { return new ModalDialog(*this); }

bool ModalDialog::visible() const
{
    nuv::plugin::ModalDialog* d = __dialog();
    return d && d->visible();
}

void ModalDialog::show()
{
    if (nuv::plugin::ModalDialog* d = __dialog())
        d->show();
}

bool ModalDialog::addWidget(Widget const& widget)
{
    // The base window takes the widget first; if it refuses, nothing is added to the dialog.
    if (!Window::addWidget(widget))
        return false;
    if (nuv::plugin::ModalDialog* d = __dialog())
        d->addWidget(__accessImpl(widget));
    return true;
}

bool ModalDialog::removeWidget(Widget const& widget)
{
    // The dialog drops the widget before the base does. The base's answer is returned whether or
    // not a dialog exists.
    if (nuv::plugin::ModalDialog* d = __dialog())
        d->removeWidget(__accessImpl(widget));
    return Window::removeWidget(widget);
}

void ModalDialog::update() const
{
    if (nuv::plugin::ModalDialog* d = __dialog())
        d->update();
}

ModalDialog& ModalDialog::operator=(ModalDialog const& other)
{
    _data->assign(*other._data);
    return *this;
}

void ModalDialog::destroy() { __destroy(kModalType); }

NSWindow* ModalDialog::platformModalDialog() const
{
    nuv::plugin::ModalDialog* d = __dialog();
    return d ? d->platformModalDialog() : nullptr;
}

void ModalDialog::dismiss()
{
    if (nuv::plugin::ModalDialog* d = __dialog())
        d->dismiss();
}

int ModalDialog::chosenButton() const
{
    nuv::plugin::ModalDialog* d = __dialog();
    int chosen = d ? d->chosenButton() : 0;
    // Only 1 and 2 pass through; any other answer, for example 3, or a missing dialog gives 0.
    return chosen == 1 || chosen == 2 ? chosen : 0;
}

std::string ModalDialog::title() const
{
    nuv::plugin::ModalDialog* d = __dialog();
    return d ? d->title() : "";
}

void ModalDialog::setTitle(std::string const& title)
{
    if (nuv::plugin::ModalDialog* d = __dialog())
        d->setTitle(title);
}

Size ModalDialog::size() const
{
    nuv::plugin::ModalDialog* d = __dialog();
    // With no dialog, a default Size is returned.
    if (!d)
        return Size();
    nuv::plugin::Size s = d->size();
    return Size(s.width, s.height);
}

void ModalDialog::setSize(Size const& size)
{
    if (nuv::plugin::ModalDialog* d = __dialog())
        d->setSize(nuv::plugin::Size(size.width, size.height));
}

Button* ModalDialog::okButton() const
{
    nuv::plugin::ModalDialog* d = __dialog();
    // With no dialog, buttonHandle(nullptr) gives an empty Button.
    return buttonHandle(d ? d->okButton() : nullptr);
}

Button* ModalDialog::cancelButton() const
{
    nuv::plugin::ModalDialog* d = __dialog();
    return buttonHandle(d ? d->cancelButton() : nullptr);
}

}  // namespace core
}  // namespace nuv
