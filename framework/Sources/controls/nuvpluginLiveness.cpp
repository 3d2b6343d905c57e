#include "framework/Sources/controls/nuvpluginLiveness.h"

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"

namespace nuv {
namespace plugin {

Liveness::Liveness() : _state(std::make_shared<State>()) {}

Liveness::Liveness(Liveness const&) : _state(std::make_shared<State>()) {}

Liveness::~Liveness() { _state->alive = false; }

bool Liveness::run(nuv::utils::Callback const* callback, bool* running, bool hostContext) const
{
    // Only locals are used once the callback has run: this object may be gone by then.
    Watch watch(_state);
    if (!callback)
        return true;
    std::unique_ptr<nuv::utils::Callback> copy(callback->clone());
    Illustrator* app = hostContext ? Illustrator::instance() : nullptr;
    if (app)
        app->pushContext();
    if (running)
        *running = true;
    copy->execute();
    bool alive = watch.alive();
    if (running && alive)
        *running = false;
    if (app)
        app->popContext();
    return alive;
}

}  // namespace plugin
}  // namespace nuv
