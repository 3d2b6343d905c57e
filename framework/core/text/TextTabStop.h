#pragma once
#include <memory>
#include <string>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextTabStop;
}
namespace core {

// The public handle of a tab stop; a default-made one is a new host tab stop (empty only when the
// text engine's suites cannot be had). Copies share one implementation object; two handles on the
// same host object compare equal, and a change through one is seen by all.
class TextTabStop {
public:
    enum TabType {
        LeftTabType = 10,
        CenterTabType = 20,
        RightTabType = 30,
        DecimalTabType = 40
    };

    // A new host object.
    TextTabStop();
    explicit TextTabStop(nuv::plugin::TextTabStop const& impl);
    TextTabStop(TextTabStop const& other);
    virtual ~TextTabStop();

    virtual TextTabStop& operator=(TextTabStop const& other);
    virtual bool operator==(TextTabStop const& other) const;
    virtual bool operator!=(TextTabStop const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ITabStop> ateTabStop() const;
    virtual bool isEmpty() const;

    // 0 for an empty handle; a host kind outside center, right and decimal reads as left.
    virtual TabType tabType() const;
    // A value other than center, right and decimal sets a left stop.
    virtual void setTabType(TabType type);
    // The host keeps single precision: setPosition(0.1) reads back 0.10000000149011612.
    virtual double position() const;
    virtual void setPosition(double position);
    virtual bool hasLeader() const;
    // At most 511 UTF-16 units.
    virtual std::string leader() const;
    virtual void setLeader(std::string const& leader);
    // One character, "" for none.
    virtual std::string decimalChar() const;
    // Takes the first character; an empty text, or a first character outside the basic
    // multilingual plane, changes nothing.
    virtual void setDecimalChar(std::string const& character);

private:
    friend nuv::plugin::TextTabStop* __accessImpl(TextTabStop const& handle);

    nuv::plugin::TextTabStop* _impl;
};

nuv::plugin::TextTabStop* __accessImpl(TextTabStop const& handle);
TextTabStop __accessCtor(nuv::plugin::TextTabStop const& impl);

}  // namespace core
}  // namespace nuv
