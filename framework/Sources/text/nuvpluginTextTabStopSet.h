#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "platform/sdk/ATETabStops.h"

namespace nuv {
namespace plugin {

class TextTabStop;

// The interned implementation of a set of tab stops; a default-made one is a new, empty host set.
class TextTabStopSet : public __TextInterned<TextTabStopSet, ATE::TabStopsRef, ATE::ITabStops, ATE::TabStopsSuite> {
public:
    ATE::ITabStops iTabStops() const { return wrapper(); }

    int size() const;
    // One use for the caller; null outside 0..size()-1 or when the host gives no stop.
    TextTabStop* tabStop(int index) const;
    // Nothing for a null stop.
    void replaceOrAdd(TextTabStop* stop);
    // Nothing outside 0..size()-1.
    void remove(int index);
    void removeAll();

private:
    friend class __TextInterned<TextTabStopSet, ATE::TabStopsRef, ATE::ITabStops, ATE::TabStopsSuite>;
    explicit TextTabStopSet(ATE::TabStopsRef const& ref);
    ~TextTabStopSet() {}
};

}  // namespace plugin
}  // namespace nuv
