/*
 * Declares the view over a JSON bool node, built either from a node reference or from a value and
 * a key.
 */
#pragma once
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

namespace nuv {
namespace plugin {

class PersistentBool : public PersistentData {
public:
    explicit PersistentBool(nuv::json::Node* node);
    PersistentBool(bool value, std::string const& key);
    virtual ~PersistentBool();

    virtual bool boolValue() const;
    virtual bool setBoolValue(bool value);
};

}  // namespace plugin
}  // namespace nuv
