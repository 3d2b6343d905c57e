#pragma once
#include <string>

#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "platform/sdk/ATETabStops.h"

namespace nuv {
namespace plugin {

// The interned implementation of a tab stop; a default-made one is a new host tab stop. Every
// property is read from and written to the host stop at the moment of the call.
class TextTabStop : public __TextInterned<TextTabStop, ATE::TabStopRef, ATE::ITabStop, ATE::TabStopSuite> {
public:
    ATE::ITabStop iTabStop() const { return wrapper(); }

    ATE::TabType tabType() const;
    void setTabType(ATE::TabType type);
    // Widened from, and rounded to, the host's single precision.
    double position() const;
    void setPosition(double position);
    bool hasLeader() const;
    // At most 511 UTF-16 units of the leader.
    std::string leader() const;
    // The whole text, however long.
    void setLeader(std::string const& leader);
    // One character, or "" when the host has none (0).
    std::string decimalChar() const;
    // The first character of the text; an empty text, or one whose first character lies outside
    // the basic multilingual plane (the host holds one UTF-16 unit), changes nothing.
    void setDecimalChar(std::string const& character);

private:
    friend class __TextInterned<TextTabStop, ATE::TabStopRef, ATE::ITabStop, ATE::TabStopSuite>;
    explicit TextTabStop(ATE::TabStopRef const& ref);
    ~TextTabStop() {}
};

}  // namespace plugin
}  // namespace nuv
