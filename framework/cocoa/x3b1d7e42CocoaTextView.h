#pragma once
// The view of the framework's text view: a bordered scroll view with only a vertical scroller
// around the editable text view, whose delegate it is. It turns the inner view's changes into the
// widget's value changing and value changed events, records the text of each change, and draws a
// one-point focus frame just outside its bounds.
#include "platform/appkit/NSScrollView.h"
#include "platform/appkit/NSTextViewDelegate.h"

namespace nuv {
namespace plugin {
class TextView;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaTextView : public NSScrollView, public NSTextViewDelegate {
public:
    static const char* className() { return "x3b1d7e42CocoaTextView"; }

    NSView* initWithFrame(NSRect frame) override;
    void setTextViewWidget(nuv::plugin::TextView* view) { ___tv = view; }
    void set__tv(nuv::plugin::TextView* view) { ___tv = view; }
    nuv::plugin::TextView* __tv() const { return ___tv; }
    bool hasFocus() const;

    void textDidChange(NSNotification* notification) override;
    void textDidEndEditing(NSNotification* notification) override;
    bool textView_shouldChangeTextInRange_replacementString(NSTextView* textView, NSRange range,
                                                            NSString* replacement) override;
    void drawRect(NSRect dirtyRect) override;

private:
    nuv::plugin::TextView* ___tv;
};
