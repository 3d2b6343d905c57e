#pragma once
// An application-modal dialog: a titled window with the caller's controls and, optionally, an OK
// and a Cancel button in a 60-point strip under the content. show() runs a nested modal loop and
// returns once the dialog is dismissed; chosenButton() then tells which of the two ended it.
#include <string>

#include "framework/Sources/geometry/nuvpluginSize.h"
#include "framework/Sources/windows/nuvpluginBaseWindow.h"
#include "framework/utils/Callback.h"
#include "framework/utils/List.h"

class NSWindow;

namespace nuv {
namespace plugin {

class Button;
class Widget;
class Window;

class ModalDialog : public BaseWindow {
public:
    class ButtonOptions {
    public:
        ButtonOptions();
        // Takes over the callback (null allowed).
        ButtonOptions(bool shown, nuv::utils::Callback* callback, bool dismiss, std::string const& text);
        virtual ~ButtonOptions();

        bool shown;
        bool dismiss;
        std::string text;  // empty: the localised default text
        nuv::utils::Callback* callback;

    private:
        ButtonOptions(ButtonOptions const&);
        ButtonOptions& operator=(ButtonOptions const&);
    };

    ModalDialog(std::string const& title, Size const& size);
    // Keeps clones of the options' callbacks.
    ModalDialog(std::string const& title, Size const& size, ButtonOptions const& ok, ButtonOptions const& cancel);
    virtual ~ModalDialog();

    // Blocks in the modal loop until the dialog is dismissed (or the loop is ended otherwise).
    void show();
    // Ends this dialog's modal loop when it runs, hides the window and takes the controls out.
    void dismiss();
    // The implementation window exists.
    bool visible() const;
    void update() const;
    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    std::string title() const;
    void setTitle(std::string const& title);
    // The content size without the button strip.
    Size size() const;
    void setSize(Size const& size);

    NSWindow* platformModalDialog() const { return _cocoaWindow; }
    nuv::utils::Callback* okCallback() const { return _okCallback; }
    nuv::utils::Callback* cancelCallback() const { return _cancelCallback; }
    // Deletes the callback held before (unless it is the same) and takes over the new one.
    void setOKCallback(nuv::utils::Callback* callback);
    void setCancelCallback(nuv::utils::Callback* callback);
    Button* okButton() const { return _okButton; }
    Button* cancelButton() const { return _cancelButton; }
    // 0 none, 1 OK, 2 Cancel.
    int chosenButton() const { return _chosenButton; }
    nuv::utils::List<Widget*>* widgetList() const { return _widgets; }

    static void __allAdjustBrightness();

    // Every live modal dialog, in order of creation.
    static nuv::utils::List<ModalDialog*> __modals;

private:
    ModalDialog(ModalDialog const&);
    ModalDialog& operator=(ModalDialog const&);

    void __construct(std::string const& title, Size const& size, ButtonOptions const& ok, ButtonOptions const& cancel);
    Button* __makeButton(ButtonOptions const& options, const char* key, double x, void (ModalDialog::*handler)());
    void __okHandler();
    void __cancelHandler();
    // A button's answer: its callback runs (it may delete the dialog), then the dismissal.
    void __answer(int button, nuv::utils::Callback* callback, bool dismissing);
    // Hides the window and takes the controls out of it; the implementation window goes.
    void __takeDown();
    bool __hasButtons() const { return _okButton || _cancelButton; }

    Window* _window;
    NSWindow* _cocoaWindow;
    bool _okDismiss;
    bool _cancelDismiss;
    nuv::utils::Callback* _okCallback;
    nuv::utils::Callback* _cancelCallback;
    Button* _okButton;
    Button* _cancelButton;
    int _chosenButton;
    std::string _title;
    Size _size;
    nuv::utils::List<Widget*>* _widgets;
};

}  // namespace plugin
}  // namespace nuv
