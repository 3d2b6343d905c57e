/*
 * Free helpers that the control handles call with their implementation pointer, which may be null.
 * Each one checks for null and then answers false, an empty string, 0, null or default IDs, or
 * does nothing. The alignment helpers translate between the plugin's text alignment enum and the
 * public codes. The callback helpers convert public callbacks to plugin callbacks on the way in
 * and cast them back on the way out. The image helpers keep the background rollover flag apart
 * from the image IDs.
 */
#include "framework/core/controls/ControlForwarding.h"

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginImageWidget.h"
#include "framework/Sources/controls/nuvpluginTextWidget.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/core/controls/ImageIDConversions.h"
#include "framework/core/controls/Label.h"
#include "framework/core/controls/TextField.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

// Because the codes match, one int can carry either class's alignment, and the helpers can use
// Label's constants for both.
static_assert(int(Label::LeftAlignment) == int(TextField::LeftAlignment) &&
                  int(Label::CenterAlignment) == int(TextField::CenterAlignment) &&
                  int(Label::RightAlignment) == int(TextField::RightAlignment),
              "the text controls share one set of alignment codes");

// Example: PanelWindowType gives 10, FloatingDialogWindowType gives 12, and any other type gives
// 11.
double __controlFontSize(WindowType type)
{
    if (type == ControlBarWindowType || type == PanelWindowType)
        return 10;
    if (type == ModalDialogWindowType || type == FloatingDialogWindowType)
        return 12;
    return 11;
}

std::string __controlText(nuv::plugin::Widget* w) { return w ? w->text() : ""; }

void __setControlText(nuv::plugin::Widget* w, std::string const& text)
{
    if (w)
        w->setText(text);
}

int __textAlignment(nuv::plugin::TextWidget* w)
{
    if (!w)
        return 0;
    switch (w->alignment()) {
    case nuv::plugin::TextWidget::LeftAlignment:
        return Label::LeftAlignment;
    case nuv::plugin::TextWidget::CenterAlignment:
        return Label::CenterAlignment;
    case nuv::plugin::TextWidget::RightAlignment:
        return Label::RightAlignment;
    // A plugin alignment other than the three known ones answers 0, as an empty handle does.
    default:
        return 0;
    }
}

void __setTextAlignment(nuv::plugin::TextWidget* w, int alignment)
{
    // Any code other than center or right, 0 included, sets left alignment.
    if (w)
        w->setAlignment(alignment == Label::CenterAlignment  ? nuv::plugin::TextWidget::CenterAlignment
                        : alignment == Label::RightAlignment ? nuv::plugin::TextWidget::RightAlignment
                                                             : nuv::plugin::TextWidget::LeftAlignment);
}

bool __textBold(nuv::plugin::TextWidget* w) { return w && w->bold(); }

void __setTextBold(nuv::plugin::TextWidget* w, bool bold)
{
    if (w)
        w->setBold(bold);
}

bool __textItalic(nuv::plugin::TextWidget* w) { return w && w->italic(); }

void __setTextItalic(nuv::plugin::TextWidget* w, bool italic)
{
    if (w)
        w->setItalic(italic);
}

void __click(nuv::plugin::ClickWidget* w)
{
    if (w)
        w->click();
}

Callback* __clickCallback(nuv::plugin::ClickWidget* w)
{
    // Null when the stored callback is not a public Callback, as well as for null.
    return w ? dynamic_cast<Callback*>(w->clickCallback()) : nullptr;
}

void __setClickCallback(nuv::plugin::ClickWidget* w, Callback const& callback)
{
    // The conversion to the plugin's callback type happens before storing.
    if (w)
        w->setClickCallback(__pubCallbackToIntCallback(callback));
}

void __doubleClick(nuv::plugin::ClickWidget* w)
{
    if (w)
        w->doubleClick();
}

Callback* __doubleClickCallback(nuv::plugin::ClickWidget* w)
{
    return w ? dynamic_cast<Callback*>(w->doubleClickCallback()) : nullptr;
}

void __setDoubleClickCallback(nuv::plugin::ClickWidget* w, Callback const& callback)
{
    if (w)
        w->setDoubleClickCallback(__pubCallbackToIntCallback(callback));
}

ImageWithRolloverIDs __imageIDs(nuv::plugin::ImageWidget* w)
{
    return w ? __intIDsToPubRolloverIDs(w->allImageIDs()) : ImageWithRolloverIDs();
}

void __setImageIDs(nuv::plugin::ImageWidget* w, ImageWithRolloverIDs const& ids)
{
    // The current bgOver value is read and handed to the conversion, so new image IDs do not reset
    // it.
    if (w)
        w->setAllImageIDs(__pubRolloverIDsToIntIDs(ids, w->allImageIDs().bgOver));
}

bool __backgroundRollover(nuv::plugin::ImageWidget* w) { return w && w->allImageIDs().bgOver; }

void __setBackgroundRollover(nuv::plugin::ImageWidget* w, bool rollover)
{
    if (!w)
        return;
    // The IDs are read, changed and written back, so only the rollover flag changes and the image
    // IDs stay as they were.
    nuv::plugin::ImageWidget::ImageIDs ids = w->allImageIDs();
    ids.bgOver = rollover;
    w->setAllImageIDs(ids);
}

}  // namespace core
}  // namespace nuv
