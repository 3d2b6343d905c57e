#pragma once
// The forwarding that the control handles have in common: each helper takes the handle's
// implementation, which may be null, and answers what an empty handle answers.
#include <string>

#include "framework/core/controls/ImageWithRolloverIDs.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/windows/WindowType.h"

namespace nuv {
namespace plugin {
class Widget;
class TextWidget;
class ClickWidget;
class ImageWidget;
}  // namespace plugin
namespace core {

// 10 for control bars and panels, 12 for modal and floating dialogs, else 11.
double __controlFontSize(WindowType type);

std::string __controlText(nuv::plugin::Widget* w);
void __setControlText(nuv::plugin::Widget* w, std::string const& text);

// The public alignment codes, which Label and TextField share; 0 for none.
int __textAlignment(nuv::plugin::TextWidget* w);
void __setTextAlignment(nuv::plugin::TextWidget* w, int alignment);
bool __textBold(nuv::plugin::TextWidget* w);
void __setTextBold(nuv::plugin::TextWidget* w, bool bold);
bool __textItalic(nuv::plugin::TextWidget* w);
void __setTextItalic(nuv::plugin::TextWidget* w, bool italic);

void __click(nuv::plugin::ClickWidget* w);
Callback* __clickCallback(nuv::plugin::ClickWidget* w);
void __setClickCallback(nuv::plugin::ClickWidget* w, Callback const& callback);
void __doubleClick(nuv::plugin::ClickWidget* w);
Callback* __doubleClickCallback(nuv::plugin::ClickWidget* w);
void __setDoubleClickCallback(nuv::plugin::ClickWidget* w, Callback const& callback);

ImageWithRolloverIDs __imageIDs(nuv::plugin::ImageWidget* w);
// Keeps the background rollover setting.
void __setImageIDs(nuv::plugin::ImageWidget* w, ImageWithRolloverIDs const& ids);
bool __backgroundRollover(nuv::plugin::ImageWidget* w);
void __setBackgroundRollover(nuv::plugin::ImageWidget* w, bool rollover);

}  // namespace core
}  // namespace nuv
