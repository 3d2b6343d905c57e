#include "framework/core/windows/WindowContainerID.h"

#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/TabOrder.h"
#include "framework/core/controls/Widget.h"
#include "framework/core/windows/Flyout.h"

namespace nuv {
namespace core {

__WindowContainerID::__WindowContainerID() : type(0), tabOrder(nullptr), flyout(nullptr) {}

__WindowContainerID::~__WindowContainerID()
{
    __panelContainerGoes(*this);
    std::vector<Widget*> clones;
    clones.swap(widgets);
    for (Widget* w : clones) {
        // A widget that outlives the window no longer names a handle of it.
        if (__WidgetContainer* wc = w->_data ? w->_data->container() : nullptr)
            wc->window = nullptr;
        delete w;
    }
    if (type >= 1 && type <= 4)
        setImpl(nullptr);
    else
        takeImpl();
    // After the panel: a flyout whose last handle this is then finds no panel holding its menu.
    Flyout* keptFlyout = flyout;
    flyout = nullptr;
    delete keptFlyout;
    delete tabOrder;
    tabOrder = nullptr;
}

}  // namespace core
}  // namespace nuv
