#pragma once
// Font style, alignment and ideal text sizes of the controls that show text.
#include <string>

#include "framework/Sources/controls/nuvpluginWidget.h"

class NSObject;

namespace nuv {
namespace plugin {

class TextWidget : public virtual Widget {
public:
    // Any other value stands for the natural alignment.
    enum AlignmentType : int {
        LeftAlignment = 1,
        CenterAlignment = 2,
        RightAlignment = 3,
    };

    TextWidget(Rect const& frame, std::string const& text, bool usesFieldDelegate);
    ~TextWidget() override;
    virtual bool bold() const;
    virtual void setBold(bool bold);
    virtual bool italic() const;
    virtual void setItalic(bool italic);
    virtual AlignmentType alignment() const;
    virtual void setAlignment(AlignmentType alignment);
    void _setFont() override;
    virtual void _constructMac();

    static double idealWidth(std::string const& text, double height, double fontSize);
    static double idealHeight(std::string const& text, double width, double fontSize);

    // Makes the field delegate (one reference, the widget's) for a widget that uses one; the text
    // field's Cocoa delegate class sets it.
    static NSObject* (*__makeFieldDelegate)(TextWidget* widget);

protected:
    NSObject* _fieldDelegate;

private:
    bool _bold;
    bool _italic;
    AlignmentType _alignment;
    bool _usesFieldDelegate;
};

}  // namespace plugin
}  // namespace nuv
