/*
 * Schedules and cancels a label's tooltip through the shared help manager. A pointer move builds a
 * request naming the view and the label's tooltip text. Unless a tooltip already shows, it cancels
 * any pending show for that request and queues a new one a second later. An exit hides a showing
 * tooltip and cancels the pending show.
 */
#include "framework/Sources/controls/nuvpluginLabelTooltip.h"

#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/cocoa/x3b1d7e42CocoaHelpManager.h"
#include "framework/cocoa/x3b1d7e42CocoaHelpManagerData.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSView.h"

namespace nuv {
namespace plugin {

namespace {
const SEL kShow("show:");

NSObject* request(NSView* view, std::string const& tip)
{
    auto* data = static_cast<x3b1d7e42CocoaHelpManagerData*>(alloc<x3b1d7e42CocoaHelpManagerData>()->init()->autorelease());
    data->setWidget(view);
    data->setStr(stdStringToNSString(tip));
    return data;
}
}  // namespace

void __labelTooltipMoved(NSView* view, Label* label)
{
    if (!label || label->tooltip().empty())
        return;
    x3b1d7e42CocoaHelpManager* help = x3b1d7e42CocoaHelpManager::shared();
    // While a tooltip already shows, a move neither reschedules nor replaces it.
    if (help->visible())
        return;
    NSObject* data = request(view, label->tooltip());
    NSObject::cancelPreviousPerformRequestsWithTarget_selector_object(help, kShow, data);
    help->performSelector_withObject_afterDelay(kShow, data, 1.0);
}

void __labelTooltipExited(NSView* view, Label* label)
{
    x3b1d7e42CocoaHelpManager* help = x3b1d7e42CocoaHelpManager::shared();
    if (help->visible())
        help->hide();
    // The cancel is requested even for a null label, with an empty text, so an exit always tries
    // to stop a pending show.
    NSObject::cancelPreviousPerformRequestsWithTarget_selector_object(help, kShow, request(view, label ? label->tooltip() : ""));
}

}  // namespace plugin
}  // namespace nuv
