/*
 * Builds the host's effect list from a constant table, one heap record per row, in table order. It
 * also answers whether a handle is one of those records. known compares addresses, so only handles
 * this list gave out pass, and a record with equal fields does not.
 */
#include "platform/host/LiveEffectList.h"

namespace host {

namespace {

struct EffectRow {
    const char* name;
    const char* title;
    ASInt32 major, minor, input, style;
    ASInt16 earliestMajor, earliestMinor;
};

// The host's effects. Input preferences and style flags are the host's own bits.
const EffectRow kEffects[] = {
    {"host.shadow", "Drop Shadow", 1, 0, 0x0041, 0x1, 9, 0},
    {"host.feather", "Feather", 1, 2, 0x0008, 0x2, 10, 0},
    {"host.glow.inner", "Inner Glow", 2, 0, 0x7F47, 0x0, 12, 1},
    {"host.glow.outer", "Outer Glow", 2, 0, 0x8000, 0x4, 17, 0},
    {"host.roughen", "Roughen", 1, 1, 0x0002, 0x0, 2, 20},
    {"host.offset", "Offset Path", 3, 4, 0x0004, 0x8, 16, 3},
};

}  // namespace

LiveEffectList::LiveEffectList()
{
    // Rows are copied into new records, so a later change to an earliest version leaves kEffects
    // untouched.
    for (EffectRow const& s : kEffects)
        _effects.emplace_back(new _t_AILiveEffectOpaque{s.name, s.title, s.major, s.minor, s.input, s.style,
                                                        s.earliestMajor, s.earliestMinor});
}

bool LiveEffectList::known(AILiveEffectHandle effect) const
{
    for (auto const& e : _effects)
        if (e.get() == effect)
            return true;
    return false;
}

}  // namespace host
