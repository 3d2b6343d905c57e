/*
 * Keeps a bool as a JSON bool node; each read and write goes to the node, and with no node reads
 * give false and writes fail.
 */
#include "framework/Sources/prefs/nuvpluginPersistentBool.h"

#include "framework/json/Node.h"

namespace nuv {
namespace plugin {

// Takes over the caller's reference; the node's kind is not checked here.
PersistentBool::PersistentBool(nuv::json::Node* node) : PersistentData(node, BoolType) {}

PersistentBool::PersistentBool(bool value, std::string const& key)
    : PersistentData(nuv::json::Node::create(nuv::json::Node::BoolType, key), BoolType)
{
    _node->setBoolValue(value);
}

PersistentBool::~PersistentBool() {}

bool PersistentBool::boolValue() const { return _node ? _node->boolValue() : false; }

bool PersistentBool::setBoolValue(bool value) { return _node ? _node->setBoolValue(value) : false; }

}  // namespace plugin
}  // namespace nuv
