#pragma once
// The implementation's object for the host application. For now it holds what the foundation
// needs: the platform application, the host's locale and the stack of application contexts
// pushed around callbacks that run outside a host message.
#include "framework/utils/Vector.h"
#include "platform/appkit/NSApplication.h"
#include "platform/sdk/AIAppContextSuite.h"
#include "platform/sdk/AILocale.h"

namespace nuv {
namespace plugin {

class Illustrator {
public:
    // Built on the first call; the framework's shut-down deletes it.
    static Illustrator* instance();
    ~Illustrator();

    NSApplication* platformApp() const;
    // Asked of the host at every call.
    ai::Locale::ID locale() const;
    // A push the host refuses records nothing; a pop on an empty stack does nothing.
    void pushContext();
    void popContext();

    // The host's reference to this plug-in, which context pushes name. Set by the plug-in object
    // at start-up.
    static void __setPluginRef(SPPluginRef ref);

private:
    Illustrator();
    Illustrator(Illustrator const&);
    Illustrator& operator=(Illustrator const&);

    NSApplication* _platformApp;
    nuv::utils::Vector<AIAppContextHandle> _contexts;

    static Illustrator* __instance;
};

}  // namespace plugin
}  // namespace nuv
