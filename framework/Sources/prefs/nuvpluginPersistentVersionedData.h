#pragma once
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

namespace nuv {
namespace plugin {

// An object node that carries a version number ("__vn") and a version string ("__vs").
class PersistentVersionedData : public PersistentData {
public:
    PersistentVersionedData(nuv::json::Node* node, Type type);
    virtual ~PersistentVersionedData();

    virtual int versionNumber() const;
    virtual bool setVersionNumber(int value);
    virtual std::string versionString() const;
    virtual bool setVersionString(std::string const& value);

    static bool validVersionedDataNode(nuv::json::Node* node);
};

}  // namespace plugin
}  // namespace nuv
