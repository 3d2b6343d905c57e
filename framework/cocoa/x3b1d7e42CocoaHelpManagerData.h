#pragma once
// Names one tooltip: the control's view and its text. Two are equal when they name the same view
// and equal texts, so a control can cancel its pending tip with a fresh object.
#include "platform/appkit/NSObject.h"

class NSString;
class NSView;

class x3b1d7e42CocoaHelpManagerData : public NSObject {
public:
    static const char* className() { return "x3b1d7e42CocoaHelpManagerData"; }

    x3b1d7e42CocoaHelpManagerData* init() override;
    NSView* widget() const;
    void setWidget(NSView* widget);
    NSString* str() const;
    void setStr(NSString* str);
    bool isEqual(NSObject* other) const override;

protected:
    ~x3b1d7e42CocoaHelpManagerData() override;

private:
    NSView* __widget;
    NSString* __str;
};
