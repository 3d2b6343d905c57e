#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

// The interned implementation of a tab stop; a default-made one is a new host tab stop.
class TextTabStop : public __TextInterned<TextTabStop, ATE::TabStopRef, ATE::ITabStop, ATE::TabStopSuite> {
public:
    ATE::ITabStop iTabStop() const { return wrapper(); }

private:
    friend class __TextInterned<TextTabStop, ATE::TabStopRef, ATE::ITabStop, ATE::TabStopSuite>;
    explicit TextTabStop(ATE::TabStopRef const& ref);
    ~TextTabStop() {}
};

}  // namespace plugin
}  // namespace nuv
