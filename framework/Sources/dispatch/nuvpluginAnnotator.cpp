/*
 * Registers a named annotator with the host for this plug-in and holds the callback that runs when
 * the host asks it to draw. The constructor obtains the host handle, and every later query or
 * switch goes through the annotator suite with that handle. Each of them does nothing, or answers
 * an empty, false or zero value, when the suite, the function or the handle is missing. Copies
 * share the host handle but clone the callback, so each object deletes only its own callback. The
 * destructor takes the object out of the dispatcher's registry, switches the host annotator off
 * and frees the callback.
 */
#include "framework/Sources/dispatch/nuvpluginAnnotator.h"

#include <memory>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Strings.h"

namespace nuv {
namespace plugin {

Annotator::Annotator(const std::string& name, nuv::utils::Callback* callback) : _handle(nullptr), _callback(callback)
{
    // If the suite, its AddAnnotator function or the plug-in object is missing, _handle stays null
    // and every later suite call in this class is skipped.
    AIAnnotatorSuite* suite = acquireSuite<AIAnnotatorSuite>();
    BasePlugin* plugin = BasePlugin::instance();
    if (!suite || !suite->AddAnnotator || !plugin)
        return;
    // The name goes to the host as UTF-8 through a writable copy from unconstCString. When that
    // copy cannot be made, nothing is registered. The copy is freed right after AddAnnotator.
    std::string platformName = stdStringToUString(name).getInStdString(kAIUTF8CharacterEncoding);
    char* writable = nullptr;
    if (!nuv::utils::unconstCString(platformName.c_str(), writable))
        return;
    suite->AddAnnotator(plugin->pluginRef(), writable, &_handle);
    delete[] writable;
}

// The host handle is shared, but the callback is cloned, so every Annotator deletes only the
// callback it holds.
Annotator::Annotator(Annotator const& other)
    : _handle(other._handle), _callback(other._callback ? other._callback->clone() : nullptr)
{
}

Annotator& Annotator::operator=(Annotator const& other)
{
    // The self-check keeps the callback from being deleted before it would be cloned from itself.
    if (this != &other) {
        delete _callback;
        _handle = other._handle;
        _callback = other._callback ? other._callback->clone() : nullptr;
    }
    return *this;
}

Annotator::~Annotator()
{
    // Deleted while still registered: the registry must not keep a freed annotator.
    if (BasePlugin* plugin = BasePlugin::instance())
        if (Dispatcher* dispatcher = plugin->existingDispatcher())
            dispatcher->__forgetAnnotator(this);
    // Switches off the host annotator through the handle, which any copies also hold.
    deactivate();
    delete _callback;
}

void Annotator::go()
{
    // A clone runs, so that the callback may destroy this annotator or replace its callback.
    if (_callback) {
        std::unique_ptr<nuv::utils::Callback> running(_callback->clone());
        running->execute();
    }
}

AIAnnotatorHandle Annotator::annotatorHandle() const { return _handle; }

std::string Annotator::name() const
{
    AIAnnotatorSuite* suite = __nuvplugin_sAIAnnotator;
    const char* name = nullptr;
    // Empty when the suite, the function or the handle is missing, when the call fails or when the
    // host gives no name. The host's text is copied into the returned string.
    if (suite && suite->GetAnnotatorName && _handle && !suite->GetAnnotatorName(_handle, &name) && name)
        return name;
    return std::string();
}

bool Annotator::active() const
{
    AIAnnotatorSuite* suite = __nuvplugin_sAIAnnotator;
    ASBoolean active = 0;
    if (suite && suite->GetAnnotatorActive && _handle && !suite->GetAnnotatorActive(_handle, &active))
        return active != 0;
    return false;
}

void Annotator::setActive(bool active)
{
    if (active)
        activate();
    else
        deactivate();
}

void Annotator::activate()
{
    AIAnnotatorSuite* suite = __nuvplugin_sAIAnnotator;
    if (suite && suite->SetAnnotatorActive && _handle)
        suite->SetAnnotatorActive(_handle, 1);
}

void Annotator::deactivate()
{
    AIAnnotatorSuite* suite = __nuvplugin_sAIAnnotator;
    if (suite && suite->SetAnnotatorActive && _handle)
        suite->SetAnnotatorActive(_handle, 0);
}

int32_t Annotator::options() const
{
    AIAnnotatorSuite* suite = __nuvplugin_sAIAnnotator;
    ASInt32 options = 0;
    // Returns 0 on any failure as well as when the host reports 0.
    if (suite && suite->GetAnnotatorOptions && _handle && !suite->GetAnnotatorOptions(_handle, &options))
        return options;
    return 0;
}

void Annotator::setOptions(int32_t options)
{
    AIAnnotatorSuite* suite = __nuvplugin_sAIAnnotator;
    if (suite && suite->SetAnnotatorOptions && _handle)
        suite->SetAnnotatorOptions(_handle, options);
}

nuv::utils::Callback* Annotator::callback() const { return _callback; }

void Annotator::setCallback(nuv::utils::Callback* callback)
{
    // Passing the current pointer again keeps it alive. Otherwise the old callback is deleted, and
    // the new one, which may be null, is owned from here on.
    if (callback != _callback)
        delete _callback;
    _callback = callback;
}

}  // namespace plugin
}  // namespace nuv
