#pragma once
// Whether an object that ran a user callback still lives when the callback returns. A user
// callback may delete anything, its own control included, or close the control's window; the code
// that runs after it keeps a Watch taken before and touches nothing of the object once the Watch
// says it is gone. Every control holds one; every mixin, cell and delegate that runs a callback
// goes through run() or a Watch.
#include <memory>

#include "framework/utils/Callback.h"

namespace nuv {
namespace plugin {

class Liveness {
public:
    class Watch {
    public:
        Watch() {}
        bool alive() const { return _flag && *_flag; }

    private:
        friend class Liveness;
        explicit Watch(std::shared_ptr<bool> const& flag) : _flag(flag) {}
        std::shared_ptr<bool> _flag;
    };

    Liveness();
    // A copy belongs to another object: it starts a flag of its own.
    Liveness(Liveness const&);
    Liveness& operator=(Liveness const&) { return *this; }
    ~Liveness();

    Watch watch() const { return Watch(_alive); }

    // Runs a copy of callback (which may replace or delete the one held) inside a host context
    // (or in the caller's, already open), with *running true meanwhile; answers whether the owner
    // still lives afterwards. *running is given back only then.
    bool run(nuv::utils::Callback const* callback, bool* running = nullptr, bool hostContext = true) const;

private:
    std::shared_ptr<bool> _alive;
};

}  // namespace plugin
}  // namespace nuv
