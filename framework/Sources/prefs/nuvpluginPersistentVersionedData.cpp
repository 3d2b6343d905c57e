/*
 * Gives an object node a version number and a version string under reserved names. The constructor
 * adds each, with 0 or an empty string, only where the name is free, so stored versions survive
 * loading. Each accessor looks its member up afresh and releases the reference the lookup returns.
 * A missing node or member gives 0, an empty string or false.
 */
#include "framework/Sources/prefs/nuvpluginPersistentVersionedData.h"

#include "framework/json/Node.h"

namespace nuv {
namespace plugin {

namespace {

const char* const kVersionNumberKey = "__vn";
const char* const kVersionStringKey = "__vs";

// Adds child under its own name unless the name is taken; the object keeps its own reference.
void addIfMissing(nuv::json::Node* object, nuv::json::Node* child)
{
    // An existing member of any kind blocks the add, and its lookup reference is dropped at once.
    nuv::json::Node* present = object->member(child->name());
    if (present)
        present->release();
    else
        object->addMember(child);
    // Released on both paths, so the new node does not leak when the name is already taken.
    child->release();
}

}  // namespace

PersistentVersionedData::PersistentVersionedData(nuv::json::Node* node, Type type) : PersistentData(node, type)
{
    // A null or non-object node gets no members; the accessors then find nothing.
    if (!_node || _node->nodeType() != nuv::json::Node::ObjectType)
        return;
    addIfMissing(_node, nuv::json::Node::createInt(kVersionNumberKey, 0));
    addIfMissing(_node, nuv::json::Node::createStr(kVersionStringKey, std::string()));
}

PersistentVersionedData::~PersistentVersionedData() {}

int PersistentVersionedData::versionNumber() const
{
    nuv::json::Node* vn = _node ? _node->member(kVersionNumberKey) : nullptr;
    if (!vn)
        return 0;
    int value = 0;
    // Only a number or bool is read, truncated to int; a string under "__vn" reads as 0.
    if (vn->nodeType() == nuv::json::Node::NumberType || vn->nodeType() == nuv::json::Node::BoolType)
        value = (int)vn->intValue();
    vn->release();
    return value;
}

bool PersistentVersionedData::setVersionNumber(int value)
{
    nuv::json::Node* vn = _node ? _node->member(kVersionNumberKey) : nullptr;
    if (!vn)
        return false;
    bool done = vn->setIntValue(value);
    vn->release();
    return done;
}

std::string PersistentVersionedData::versionString() const
{
    nuv::json::Node* vs = _node ? _node->member(kVersionStringKey) : nullptr;
    if (!vs)
        return std::string();
    std::string value = vs->stringValue();
    vs->release();
    return value;
}

bool PersistentVersionedData::setVersionString(std::string const& value)
{
    nuv::json::Node* vs = _node ? _node->member(kVersionStringKey) : nullptr;
    if (!vs)
        return false;
    bool done = vs->setStringValue(value);
    vs->release();
    return done;
}

bool PersistentVersionedData::validVersionedDataNode(nuv::json::Node* node)
{
    if (!node || node->nodeType() != nuv::json::Node::ObjectType)
        return false;
    nuv::json::Node* vn = node->member(kVersionNumberKey);
    nuv::json::Node* vs = node->member(kVersionStringKey);
    // Only presence is checked: a "__vn" holding a string passes here, though versionNumber then
    // reads 0.
    bool valid = vn && vs;
    if (vn)
        vn->release();
    if (vs)
        vs->release();
    return valid;
}

}  // namespace plugin
}  // namespace nuv
