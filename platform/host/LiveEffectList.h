#pragma once
// The host's own live effects: a fixed list, the same on every host, in this order. Each has a
// name, a title, a version pair, input-preference and style flags, and an earliest application
// version that a plug-in may change.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AILiveEffectSuite.h"

struct _t_AILiveEffectOpaque {
    std::string name;
    std::string title;
    ASInt32 major;
    ASInt32 minor;
    ASInt32 inputPreference;
    ASInt32 styleFlags;
    ASInt16 earliestMajor;
    ASInt16 earliestMinor;
};

namespace host {

class LiveEffectList {
public:
    LiveEffectList();
    size_t count() const { return _effects.size(); }
    AILiveEffectHandle at(size_t i) const { return i < _effects.size() ? _effects[i].get() : nullptr; }
    bool known(AILiveEffectHandle effect) const;

private:
    std::vector<std::unique_ptr<_t_AILiveEffectOpaque>> _effects;
};

}  // namespace host
