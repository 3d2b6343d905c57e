/*
 * Draws the checkbox cell. The box is a PNG picture read from the plug-in's resources by state and
 * theme, centred in an 18-point strip at the left. The title follows in the theme text colour,
 * with the font chosen by window type.
 */
#include "framework/cocoa/x3b1d7e42CocoaCheckboxCell.h"

#include "framework/Sources/controls/nuvpluginCheckbox.h"
#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSData.h"
#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSMutableParagraphStyle.h"
#include "platform/appkit/NSView.h"

using nuv::plugin::Illustrator;

namespace {
// Packs the four characters into one int, high byte first, as the resource type.
const int kPNGI = ('P' << 24) | ('N' << 16) | ('G' << 8) | 'I';
}  // namespace

short x3b1d7e42CocoaCheckboxCell::boxImageID(NSControlStateValue state, bool dark)
{
    // Off is 155, mixed 156 and on 157; a dark theme adds 3, so on in a dark theme is 160.
    short id = state == NSControlStateValueMixed ? 156 : state == NSControlStateValueOn ? 157 : 155;
    return dark ? short(id + 3) : id;
}

void x3b1d7e42CocoaCheckboxCell::drawInteriorWithFrame_inView(NSRect frame, NSView* view)
{
    // The image argument is unused; the picture always comes from the resources.
    drawImage_withFrame_inView(nullptr, NSMakeRect(frame.origin.x, frame.origin.y, 18, frame.size.height), view);
    drawTitle_withFrame_inView(attributedStringValue(), titleRectForBounds(frame), view);
}

void x3b1d7e42CocoaCheckboxCell::drawImage_withFrame_inView(NSImage*, NSRect frame, NSView* view)
{
    nuv::plugin::BasePlugin* plugin = nuv::plugin::BasePlugin::instance();
    Illustrator* app = Illustrator::instance();
    if (!plugin || !app)
        return;
    char* bytes = nullptr;
    uint32_t size = 0;
    // resourceData hands over a new[] buffer; a failed read or a null buffer draws no box.
    if (!plugin->resourceData(kPNGI, boxImageID(state(), app->uiThemeDark()), bytes, size) || !bytes)
        return;
    NSData* data = static_cast<NSData*>(alloc<NSData>()->initWithBytes_length(bytes, size));
    // The bytes were copied into the NSData, so the buffer is freed right away.
    delete[] bytes;
    NSImage* image = data ? static_cast<NSImage*>(alloc<NSImage>()->initWithData(data)) : nullptr;
    if (data)
        data->release();
    if (!image)
        return;
    // A 14-point square centred in the frame: for a frame of {0,0,18,20} it is {2,3,14,14}.
    NSRect box = NSMakeRect(frame.origin.x + frame.size.width * 0.5 - 7, frame.origin.y + frame.size.height * 0.5 - 7, 14, 14);
    // NSZeroRect as the source rect draws the whole picture.
    image->drawInRect_fromRect_operation_fraction_respectFlipped_hints(box, NSZeroRect, NSCompositingOperation(2), 1.0,
                                                                      true, nullptr);
    image->release();
    (void)view;
}

NSRect x3b1d7e42CocoaCheckboxCell::drawTitle_withFrame_inView(NSAttributedString* title, NSRect frame, NSView* view)
{
    Illustrator* app = Illustrator::instance();
    if (!nuv::plugin::BasePlugin::instance() || !app)
        return frame;
    nuv::plugin::Window* window = __cb ? __cb->window() : nullptr;
    int type = window ? window->windowType() : 0;
    // Windows of type 2 or 4 take the modal font; with no widget or window the panel font is used.
    NSFont* font = (type == 2 || type == 4) ? nuv::plugin::modalPlainFontMac() : nuv::plugin::panelPlainFontMac();
    NSControl* control = dynamic_cast<NSControl*>(view);
    // The view's enabled state wins over the cell's; the title uses colour 20 when enabled and 30
    // when not.
    bool enabled = control ? control->isEnabled() : isEnabled();
    NSMutableParagraphStyle* paragraph = NSParagraphStyle::defaultParagraphStyle()->mutableCopy();
    paragraph->setAlignment(NSTextAlignmentLeft);
    nuv::plugin::Color color = app->uiThemeColor(Illustrator::PanelThemeWindow,
                                                 static_cast<Illustrator::ThemeComponentType>(enabled ? 20 : 30));
    NSDictionary* attributes = NSDictionary::dictionaryWithPairs({{NSParagraphStyleAttributeName, paragraph},
                                                                  {NSFontAttributeName, font},
                                                                  {NSForegroundColorAttributeName, color.toNSColor()}});
    paragraph->release();
    NSAttributedString* styled = static_cast<NSAttributedString*>(
        alloc<NSAttributedString>()
            ->initWithString_attributes(title ? title->string() : NSString::string(), attributes)
            ->autorelease());
    NSButtonCell::drawTitle_withFrame_inView(styled, frame, view);
    // Returns the frame it was given, not the rect the base class reports.
    return frame;
}
