#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

// The interned implementation of a set of tab stops.
class TextTabStopSet : public __TextInterned<TextTabStopSet, ATE::TabStopsRef, ATE::ITabStops, ATE::TabStopsSuite> {
public:
    ATE::ITabStops iTabStops() const { return wrapper(); }

private:
    friend class __TextInterned<TextTabStopSet, ATE::TabStopsRef, ATE::ITabStops, ATE::TabStopsSuite>;
    explicit TextTabStopSet(ATE::TabStopsRef const& ref);
    ~TextTabStopSet() {}
};

}  // namespace plugin
}  // namespace nuv
