/*
 * Holds the bold, italic and alignment state shared by text controls and applies it to their Cocoa
 * view. The style setters store a flag and call the virtual _setFont, which picks a panel or modal
 * face from the window's type. A field delegate is made at most once, through a factory a subclass
 * registers, and is released in the destructor. idealWidth and idealHeight measure text in a
 * temporary NSTextField.
 */
#include "framework/Sources/controls/nuvpluginTextWidget.h"

#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSTextField.h"
#include "platform/appkit/NSTextFieldCell.h"

namespace nuv {
namespace plugin {

// Null until a subclass registers a factory; until then no widget gets a field delegate.
NSObject* (*TextWidget::__makeFieldDelegate)(TextWidget*) = nullptr;

TextWidget::TextWidget(Rect const& frame, std::string const& text, bool usesFieldDelegate)
    : Widget(UnknownType, frame, text),
      _fieldDelegate(nullptr),
      _bold(false),
      _italic(false),
      _alignment(LeftAlignment),
      _usesFieldDelegate(usesFieldDelegate)
{
}

TextWidget::~TextWidget()
{
    // Releases the one reference the factory handed over.
    if (_fieldDelegate)
        _fieldDelegate->release();
}

bool TextWidget::bold() const { return _bold; }

void TextWidget::setBold(bool bold)
{
    _bold = bold;
    // Virtual, so a subclass override such as the text view's applies the new style.
    _setFont();
}

bool TextWidget::italic() const { return _italic; }

void TextWidget::setItalic(bool italic)
{
    _italic = italic;
    _setFont();
}

TextWidget::AlignmentType TextWidget::alignment() const { return _alignment; }

void TextWidget::setAlignment(AlignmentType alignment)
{
    _alignment = alignment;
    NSTextAlignment cocoa = NSTextAlignmentNatural;
    switch (alignment) {
    case LeftAlignment: cocoa = NSTextAlignmentLeft; break;
    case CenterAlignment: cocoa = NSTextAlignmentCenter; break;
    case RightAlignment: cocoa = NSTextAlignmentRight; break;
    default: break;
    }
    // Only NSControl views take the alignment; for any other view only the stored value changes.
    if (NSControl* control = dynamic_cast<NSControl*>(_view))
        control->setAlignment(cocoa);
}

void TextWidget::_setFont()
{
    // Without a window there is no type to choose the face by, so nothing changes.
    if (!window())
        return;
    Widget::_setFont();
    NSFont* font = nullptr;
    switch (window()->windowType()) {
    case -1:
    case 1:
    case 3:
        font = _bold && _italic ? panelBoldItalicFontMac()
               : _bold          ? panelBoldFontMac()
               : _italic        ? panelItalicFontMac()
                                : panelPlainFontMac();
        break;
    case 2:
    case 4:
        font = _bold && _italic ? modalBoldItalicFontMac()
               : _bold          ? modalBoldFontMac()
               : _italic        ? modalItalicFontMac()
                                : modalPlainFontMac();
        break;
    default: break;
    }
    // Types other than -1 to 4 leave font null, and the view keeps its font.
    if (!font || !_view)
        return;
    // The text view is not a control; whatever the view, it takes the font.
    if (NSControl* control = dynamic_cast<NSControl*>(_view))
        control->setFont(font);
    else if (_view->respondsToSelector(SEL("setFont:")))
        _view->performSelector_withObject(SEL("setFont:"), font);
}

void TextWidget::_constructMac()
{
    // At most one delegate per widget: a later call keeps the existing one.
    if (_usesFieldDelegate && !_fieldDelegate && __makeFieldDelegate)
        _fieldDelegate = __makeFieldDelegate(this);
}

namespace {

NSSize cellSize(std::string const& text, NSRect frame, NSRect bounds, double fontSize)
{
    // A throwaway field holds the font and text; the caller's frame and bounds decide which axis
    // is free.
    NSTextField* field = static_cast<NSTextField*>(alloc<NSTextField>()->initWithFrame(frame));
    field->setFont(basePlainFontMac(fontSize));
    field->setStringValue(stdStringToNSString(text));
    NSSize size = field->cell()->cellSizeForBounds(bounds);
    field->release();
    return size;
}

}  // namespace

double TextWidget::idealWidth(std::string const& text, double height, double fontSize)
{
    // The height is fixed and the width is bounded only by 99999, so the result is the width of
    // the text on one line.
    return cellSize(text, NSMakeRect(0, 0, 100, height), NSMakeRect(0, 0, 99999, height), fontSize).width;
}

double TextWidget::idealHeight(std::string const& text, double width, double fontSize)
{
    // The width is fixed and the height nearly unbounded; 2 is added to the measured height.
    return cellSize(text, NSMakeRect(0, 0, width, 100), NSMakeRect(0, 0, width, 99999), fontSize).height + 2;
}

}  // namespace plugin
}  // namespace nuv
