#include "framework/Sources/dispatch/nuvpluginAlertStandIn.h"

#include "platform/appkit/NSLog.h"

namespace nuv {
namespace plugin {

namespace {
std::vector<std::string>& texts()
{
    static std::vector<std::string> shown;
    return shown;
}
}  // namespace

void __alertStandIn(const std::string& text)
{
    // The text goes through a "%s" format, so percent signs in it are logged as written.
    NSLog("%s", text.c_str());
    texts().push_back(text);
}

const std::vector<std::string>& __alertStandInTexts() { return texts(); }

void __clearAlertStandInTexts() { texts().clear(); }

}  // namespace plugin
}  // namespace nuv
