#pragma once
// The public modal dialog handle: a titled application-modal window with the caller's controls
// and optionally an OK and a Cancel button under the content. show() returns once the dialog is
// dismissed; chosenButton() then answers 1 for OK, 2 for Cancel. Copies share one dialog.
#include <string>

#include "framework/core/foundation/Callback.h"
#include "framework/core/geometry/Size.h"
#include "framework/core/windows/Window.h"

class NSWindow;

namespace nuv {
namespace plugin {
class ModalDialog;
}
namespace core {

class Button;

class ModalDialog : public Window {
public:
    class ButtonOptions {
    public:
        ButtonOptions();
        // Keeps a clone of the callback.
        ButtonOptions(bool shown, Callback const& callback, bool dismiss, std::string const& text);
        ButtonOptions(ButtonOptions const& other);
        ButtonOptions& operator=(ButtonOptions const& other);
        virtual ~ButtonOptions();

        Callback* callback() const { return _callback; }
        void setCallback(Callback const& callback);

        bool shown;
        bool dismiss;
        std::string text;  // empty: the localised default text

    private:
        Callback* _callback;
    };

    ModalDialog();
    ModalDialog(std::string const& title, Size const& size);
    ModalDialog(std::string const& title, Size const& size, ButtonOptions const& ok, ButtonOptions const& cancel);
    ModalDialog(ModalDialog const& other);
    virtual ~ModalDialog();

    virtual ModalDialog* clone() const;
    virtual bool visible() const;
    virtual void show();
    virtual bool addWidget(Widget const& widget);
    virtual bool removeWidget(Widget const& widget);
    virtual void update() const;
    virtual ModalDialog& operator=(ModalDialog const& other);
    virtual void destroy();
    virtual NSWindow* platformModalDialog() const;
    virtual void dismiss();
    virtual int chosenButton() const;
    virtual std::string title() const;
    virtual void setTitle(std::string const& title);
    virtual Size size() const;
    virtual void setSize(Size const& size);

    // New handles owned by the caller; empty when the dialog has no such button.
    Button* okButton() const;
    Button* cancelButton() const;

private:
    nuv::plugin::ModalDialog* __dialog() const;
};

}  // namespace core
}  // namespace nuv
