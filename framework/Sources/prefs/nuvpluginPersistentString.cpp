/*
 * Wraps a JSON string node. Reads and writes go straight to the node, and with no node they give
 * an empty string or false.
 */
#include "framework/Sources/prefs/nuvpluginPersistentString.h"

#include "framework/json/Node.h"

namespace nuv {
namespace plugin {

PersistentString::PersistentString(nuv::json::Node* node) : PersistentData(node, StringType) {}

// createStr builds the node with its value already set, so no write follows.
PersistentString::PersistentString(std::string const& value, std::string const& key)
    : PersistentData(nuv::json::Node::createStr(key, value), StringType)
{
}

PersistentString::~PersistentString() {}

std::string PersistentString::stringValue() const { return _node ? _node->stringValue() : std::string(); }

bool PersistentString::setStringValue(std::string const& value)
{
    return _node ? _node->setStringValue(value) : false;
}

}  // namespace plugin
}  // namespace nuv
