#pragma once
// Whether an object that ran a user callback still lives when the callback returns. A user
// callback may delete anything, its own control included, or close the control's window; the code
// that runs after it keeps a Watch taken before and touches nothing of the object once the Watch
// says it is gone. Every control holds one; every mixin, cell and delegate that runs a callback
// goes through run() or a Watch.
//
// A callback may also replace what the object holds (a view's entries) and free it: the owner
// counts each such change (renew), and a walk over what it holds that calls out stops once its
// Watch says the object is no longer the one it started on (current).
#include <cstddef>
#include <memory>

#include "framework/utils/Callback.h"

namespace nuv {
namespace plugin {

class Liveness {
    struct State {
        bool alive = true;
        std::size_t generation = 0;
    };

public:
    class Watch {
    public:
        Watch() {}
        bool alive() const { return _state && _state->alive; }
        // Alive, and nothing it holds renewed since the watch was taken.
        bool current() const { return alive() && _state->generation == _generation; }

    private:
        friend class Liveness;
        explicit Watch(std::shared_ptr<State> const& state) : _state(state), _generation(state->generation) {}
        std::shared_ptr<State> _state;
        std::size_t _generation = 0;
    };

    Liveness();
    // A copy belongs to another object: it starts a flag of its own.
    Liveness(Liveness const&);
    Liveness& operator=(Liveness const&) { return *this; }
    ~Liveness();

    Watch watch() const { return Watch(_state); }
    // What the owner holds changed: the watches taken before are no longer current.
    void renew() { ++_state->generation; }

    // Runs a copy of callback (which may replace or delete the one held) inside a host context
    // (or in the caller's, already open), with *running true meanwhile; answers whether the owner
    // still lives afterwards. *running is given back only then.
    bool run(nuv::utils::Callback const* callback, bool* running = nullptr, bool hostContext = true) const;

private:
    std::shared_ptr<State> _state;
};

}  // namespace plugin
}  // namespace nuv
