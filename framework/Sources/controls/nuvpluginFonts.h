#pragma once
// The interface fonts of the controls: 10 points in panels, control bars and pop-up panels, 12 in
// modal and floating dialogs. Each name chain falls back to the system font. AppKit owns the
// fonts (autoreleased).
class NSFont;

namespace nuv {
namespace plugin {

NSFont* basePlainFontMac(double size);
NSFont* baseBoldFontMac(double size);
NSFont* panelPlainFontMac();
NSFont* modalPlainFontMac();
NSFont* panelPlainTextFieldFontMac();
NSFont* panelBoldFontMac();
NSFont* modalBoldFontMac();
NSFont* panelItalicFontMac();
NSFont* modalItalicFontMac();
NSFont* panelBoldItalicFontMac();
NSFont* modalBoldItalicFontMac();

}  // namespace plugin
}  // namespace nuv
