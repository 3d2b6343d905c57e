/*
 * Wraps another plug-in's host reference. The constructor acquires the host suites and asks the
 * access suite for an access reference, which the destructor gives back. Most queries read a
 * global suite pointer rather than acquiring the suite again; options() acquires its suite on each
 * call. Each query makes one suite call and falls back to an empty string, zero or false when the
 * suite, the function or the call fails. prepMessageData and cleanMessageData wrap the host's
 * SetupMessageData and EmptyMessageData, and message() sends caller and selector with that data.
 */
#include "framework/Sources/dispatch/nuvpluginThirdPartyPlugin.h"

#include <cstring>

#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

ThirdPartyPlugin::ThirdPartyPlugin(SPPluginRef plugin) : _plugin(plugin), _access(nullptr)
{
    SPAccessSuite* access = acquireSuite<SPAccessSuite>();
    acquireSuite<SPInterfaceSuite>();
    acquireSuite<SPPluginsSuite>();
    acquireSuite<AIUnicodeStringSuite>();
    acquireSuite<AIFilePathSuite>();
    // A nonzero return from AcquirePlugin is an error, so _access is reset to null and the
    // destructor then releases nothing.
    if (access && access->AcquirePlugin && access->AcquirePlugin(_plugin, &_access))
        _access = nullptr;
}

ThirdPartyPlugin::~ThirdPartyPlugin()
{
    SPAccessSuite* access = __nuvplugin_sSPAccess;
    // Releases only an access that was actually obtained; a failed or skipped acquire left _access
    // null.
    if (_access && access && access->ReleasePlugin)
        access->ReleasePlugin(_access);
    _access = nullptr;
    _plugin = nullptr;
}

SPPluginRef ThirdPartyPlugin::pluginRef() const { return _plugin; }

std::string ThirdPartyPlugin::pluginName() const
{
    SPPluginsSuite* plugins = __nuvplugin_sSPPlugins;
    const char* name = nullptr;
    // A missing suite or function, an error code or a null name all give "", so an empty result
    // does not tell failure apart from a nameless plug-in.
    if (!plugins || !plugins->GetPluginName || plugins->GetPluginName(_plugin, &name) || !name)
        return "";
    return name;
}

std::string ThirdPartyPlugin::pluginFilePath() const
{
    SPPluginsSuite* plugins = __nuvplugin_sSPPlugins;
    SPPlatformFileReference file;
    std::memset(&file, 0, sizeof file);
    if (!plugins || !plugins->GetPluginFileSpecification || plugins->GetPluginFileSpecification(_plugin, &file))
        return "";
    // strnlen is bounded by sizeof file.path, so a path that fills the buffer with no terminating
    // zero still yields at most that many characters.
    return std::string(file.path, strnlen(file.path, sizeof file.path));
}

std::string ThirdPartyPlugin::pluginFileName() const
{
    std::string path = pluginFilePath();
    // Only '/' counts as a separator: "/a/b/x.aip" gives "x.aip", a path without '/' comes back
    // whole, and an empty path stays empty.
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int32_t ThirdPartyPlugin::options() const
{
    AIPluginSuite* suite = acquireSuite<AIPluginSuite>();
    AIPluginOptions options = 0;
    // Failure returns 0, the same value as a plug-in with no options set.
    if (!suite || !suite->GetPluginOptions || suite->GetPluginOptions(_plugin, &options))
        return 0;
    return options;
}

bool ThirdPartyPlugin::started() const
{
    SPPluginsSuite* plugins = __nuvplugin_sSPPlugins;
    ASInt32 answer = 0;
    // True only when the suite and function exist, the call returns 0 and the answer is nonzero;
    // any failure reads as not started.
    return plugins && plugins->GetPluginStarted && !plugins->GetPluginStarted(_plugin, &answer) && answer;
}

bool ThirdPartyPlugin::broken() const
{
    SPPluginsSuite* plugins = __nuvplugin_sSPPlugins;
    ASInt32 answer = 0;
    // Same rule as started(): any failure reads as not broken.
    return plugins && plugins->GetPluginBroken && !plugins->GetPluginBroken(_plugin, &answer) && answer;
}

bool ThirdPartyPlugin::prepMessageData(SPMessageData& data)
{
    SPInterfaceSuite* iface = __nuvplugin_sSPInterface;
    // Only kNoErr counts as success; any other host code gives false.
    return iface && iface->SetupMessageData && iface->SetupMessageData(_plugin, &data) == kNoErr;
}

int32_t ThirdPartyPlugin::message(std::string const& caller, std::string const& selector, SPMessageData* message,
                                  int& result)
{
    if (!_plugin)
        return nuvFourCC("P!Fd");
    if (caller.empty() || selector.empty())
        return nuvFourCC("Parm");
    SPInterfaceSuite* iface = __nuvplugin_sSPInterface;
    if (!iface || !iface->SendMessage)
        return kSPSuiteNotFoundError;
    SPErr answer = 0;
    // err is the host's result of the send itself; the host writes a separate reply code into
    // answer, so a caller must check both.
    SPErr err = iface->SendMessage(_plugin, caller.c_str(), selector.c_str(), message, &answer);
    // result is written whenever SendMessage ran, even on error; on the early returns above it
    // stays untouched.
    result = answer;
    return err;
}

bool ThirdPartyPlugin::cleanMessageData(SPMessageData& data)
{
    SPInterfaceSuite* iface = __nuvplugin_sSPInterface;
    return iface && iface->EmptyMessageData && iface->EmptyMessageData(_plugin, &data) == kNoErr;
}

}  // namespace plugin
}  // namespace nuv
