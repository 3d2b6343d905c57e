#pragma once
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

namespace nuv {
namespace plugin {

// An integer or a double; which of the two is kept in memory only.
class PersistentNumber : public PersistentData {
public:
    explicit PersistentNumber(nuv::json::Node* node);
    PersistentNumber(long long value, std::string const& key);
    PersistentNumber(double value, std::string const& key);
    virtual ~PersistentNumber();

    virtual long long intValue() const;
    virtual bool setIntValue(long long value);
    virtual double doubleValue() const;
    virtual bool setDoubleValue(double value);
};

}  // namespace plugin
}  // namespace nuv
