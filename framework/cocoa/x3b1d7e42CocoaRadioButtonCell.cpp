/*
 * Draws the radio button's cell in the host theme. drawInteriorWithFrame_inView chooses between
 * two looks. With any image on the widget it draws only that picture. Otherwise it draws an
 * 18-point mark column through drawImage_withFrame_inView and then the title through
 * drawTitle_withFrame_inView. The mark is a PNG resource loaded from the plug-in on every draw,
 * picked by markImageID from state and theme. The bezel is filled with a theme colour that is
 * lightened on hover and darkened when on. Every drawing method returns early through drawing()
 * while either instance is absent.
 */
#include "framework/cocoa/x3b1d7e42CocoaRadioButtonCell.h"

#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/controls/nuvpluginRadioButton.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaRadioButton.h"
#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSData.h"
#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSMutableParagraphStyle.h"
#include "platform/appkit/NSView.h"

using nuv::plugin::Illustrator;

namespace {
// Resource type passed to resourceData for the mark pictures, with the four characters packed into
// one int.
const int kPNGI = ('P' << 24) | ('N' << 16) | ('G' << 8) | 'I';

// True only while both singletons exist. Each drawing path checks it first, because themeColor and
// the resource loading dereference them.
bool drawing() { return nuv::plugin::BasePlugin::instance() && Illustrator::instance(); }

// Looks up a panel window theme component. The caller must have checked drawing(), because the
// host instance is dereferenced without a check.
nuv::plugin::Color themeColor(int component)
{
    return Illustrator::instance()->uiThemeColor(Illustrator::PanelThemeWindow,
                                                 static_cast<Illustrator::ThemeComponentType>(component));
}

// When the view is an NSControl its own enabled flag decides. For any other view the cell's flag
// is used.
bool enabledView(NSView* view, NSCell const* cell)
{
    NSControl* control = dynamic_cast<NSControl*>(view);
    return control ? control->isEnabled() : cell->isEnabled();
}
}  // namespace

// Example: On in the dark theme gives 163 + 3 = 166, and Off in the light theme gives 161.
short x3b1d7e42CocoaRadioButtonCell::markImageID(NSControlStateValue state, bool dark)
{
    short id = state == NSControlStateValueMixed ? 162 : state == NSControlStateValueOn ? 163 : 161;
    return dark ? short(id + 3) : id;
}

// False while no widget is attached, so a cell without a widget draws as a text radio button.
bool x3b1d7e42CocoaRadioButtonCell::hasImage() const { return __rb && __rb->hasAnyImage(); }

void x3b1d7e42CocoaRadioButtonCell::drawInteriorWithFrame_inView(NSRect frame, NSView* view)
{
    // An image button draws only its picture, and its title is never drawn.
    if (hasImage()) {
        drawImage_withFrame_inView(image(), frame, view);
        return;
    }
    // The mark gets a fixed 18-point column at the left, at full height. The nullptr picture is
    // fine because the text path loads its own mark picture.
    drawImage_withFrame_inView(nullptr, NSMakeRect(frame.origin.x, frame.origin.y, 18, frame.size.height), view);
    drawTitle_withFrame_inView(attributedStringValue(), titleRectForBounds(frame), view);
}

void x3b1d7e42CocoaRadioButtonCell::drawBezelWithFrame_inView(NSRect frame, NSView* view)
{
    if (!drawing())
        return;
    bool darkTheme = Illustrator::instance()->uiThemeDark();
    nuv::plugin::Color color = themeColor(10);
    auto* button = dynamic_cast<x3b1d7e42CocoaRadioButton*>(view);
    // Hover shading applies only to image buttons. It reads mouseOver from the view, so a view of
    // any other class never shows hover.
    bool hover = hasImage() && button && button->mouseOver();
    bool enabled = enabledView(view, this);
    if (enabled && hover)
        color.lighten(darkTheme ? 0.3 : 0.2);
    // Both adjustments can apply: an On button under the mouse is first lightened and then
    // darkened.
    if (state() == NSControlStateValueOn)
        color.darken(darkTheme ? 0.5 : 0.4);
    color.toNSColor()->setFill();
    NSRectFill(frame);
    // The outline is drawn when the widget asks for borders, and also whenever hover shading is
    // shown.
    if ((__rb && __rb->hasBorders()) || (enabled && hover)) {
        themeColor(80).toNSColor()->setFill();
        NSFrameRect(frame);
    }
}

void x3b1d7e42CocoaRadioButtonCell::drawImage_withFrame_inView(NSImage* picture, NSRect frame, NSView* view)
{
    if (!drawing())
        return;
    if (hasImage()) {
        NSButtonCell::drawImage_withFrame_inView(picture, frame, view);
        // A disabled picture is washed out by half-transparent white, painted only over pixels
        // already drawn (SourceAtop). The rectangle is the widget's size from the origin, not the
        // cell frame.
        if (!__rb->enabled()) {
            nuv::plugin::Rect f = __rb->frame();
            NSColor::colorWithDeviceWhite_alpha(1.0, 0.5)->set();
            NSRectFillUsingOperation(NSMakeRect(0, 0, f.size.width, f.size.height), NSCompositingOperationSourceAtop);
        }
        return;
    }
    // resourceData hands over an allocated buffer. It is freed with delete[] once NSData has
    // copied the bytes, and a missing resource draws no mark.
    char* bytes = nullptr;
    uint32_t size = 0;
    short id = markImageID(state(), Illustrator::instance()->uiThemeDark());
    if (!nuv::plugin::BasePlugin::instance()->resourceData(kPNGI, id, bytes, size) || !bytes)
        return;
    NSData* data = static_cast<NSData*>(alloc<NSData>()->initWithBytes_length(bytes, size));
    delete[] bytes;
    NSImage* mark = data ? static_cast<NSImage*>(alloc<NSImage>()->initWithData(data)) : nullptr;
    if (data)
        data->release();
    if (!mark)
        return;
    // A 12 by 13 picture centred on the frame. For an 18 by 20 column at the origin it lands at
    // (3, 4).
    NSRect r = NSMakeRect(frame.origin.x + frame.size.width * 0.5 - 6, frame.origin.y + frame.size.height * 0.5 - 6, 12, 13);
    mark->drawInRect_fromRect_operation_fraction_respectFlipped_hints(r, NSZeroRect, NSCompositingOperationSourceOver, 1.0,
                                                                     true, nullptr);
    mark->release();
}

NSRect x3b1d7e42CocoaRadioButtonCell::drawTitle_withFrame_inView(NSAttributedString* title, NSRect frame, NSView* view)
{
    if (!drawing() || hasImage())
        return frame;
    // With no widget or no window the type is 0 and the panel font is used. Window types 2 and 4
    // take the modal font.
    nuv::plugin::Window* window = __rb ? __rb->window() : nullptr;
    int type = window ? window->windowType() : 0;
    NSFont* font = (type == 2 || type == 4) ? nuv::plugin::modalPlainFontMac() : nuv::plugin::panelPlainFontMac();
    // mutableCopy returns an owned object, which is released once the dictionary holds it.
    NSMutableParagraphStyle* paragraph = NSParagraphStyle::defaultParagraphStyle()->mutableCopy();
    paragraph->setAlignment(NSTextAlignmentLeft);
    NSDictionary* attributes = NSDictionary::dictionaryWithPairs(
        {{NSParagraphStyleAttributeName, paragraph},
         {NSFontAttributeName, font},
         {NSForegroundColorAttributeName, themeColor(enabledView(view, this) ? 20 : 30).toNSColor()}});
    paragraph->release();
    // Only the incoming title's characters are used. Its attributes are replaced by the font,
    // alignment and theme colour above.
    NSAttributedString* styled = static_cast<NSAttributedString*>(
        alloc<NSAttributedString>()
            ->initWithString_attributes(title ? title->string() : NSString::string(), attributes)
            ->autorelease());
    NSButtonCell::drawTitle_withFrame_inView(styled, frame, view);
    // The frame is returned unchanged, not the rectangle the text actually took.
    return frame;
}
