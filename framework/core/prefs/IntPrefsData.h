#pragma once
#include "framework/Sources/prefs/nuvpluginPreferences.h"
#include "framework/core/foundation/IntSharedData.h"
#include "framework/core/prefs/RefCountWrapperNode.h"

namespace nuv {
namespace core {

// Private record of a preferences handle: the shared registry entry of its document's "Prefs" node.
class __IntPrefsData : public __IntSharedData<nuv::json::Node*, nuv::plugin::Preferences> {
public:
    __IntPrefsData() {}
    virtual ~__IntPrefsData() {}

    // Takes document over under a new entry; the document never has one yet.
    void bind(nuv::plugin::Preferences* document)
    {
        nuv::json::Node* node = document ? document->dataNode() : nullptr;
        if (!node) {
            release();
            delete document;
            return;
        }
        adoptAs(node, document);
        node->release();
    }
};

}  // namespace core
}  // namespace nuv
