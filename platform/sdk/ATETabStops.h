#pragma once
// The iterator over a set of tab stops. It walks a snapshot the engine takes when it is made;
// copies hold the same host iterator and so share one position.
#include "platform/sdk/ATEText.h"

namespace ATE {

class ITabStopsIterator {
    ATE_COUNTED(ITabStopsIterator, TabStopsIteratorRef)
    ITabStopsIterator();
    ITabStopsIterator(ITabStops const& stops, Direction direction);
    bool IsNotDone() const;
    bool IsDone() const { return !IsNotDone(); }
    void Next();
    ITabStop Item() const;
};

}  // namespace ATE
