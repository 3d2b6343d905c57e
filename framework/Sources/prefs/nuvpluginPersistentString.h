/*
 * Declares a string setting, built from an existing JSON node or from a value and a key, with
 * reads and writes of its text.
 */
#pragma once
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

namespace nuv {
namespace plugin {

class PersistentString : public PersistentData {
public:
    explicit PersistentString(nuv::json::Node* node);
    PersistentString(std::string const& value, std::string const& key);
    virtual ~PersistentString();

    virtual std::string stringValue() const;
    virtual bool setStringValue(std::string const& value);
};

}  // namespace plugin
}  // namespace nuv
