/*
 * Reference-counted JSON values: a node starts with one reference for its creator, a container
 * takes one more reference on each child it adds and gives it back on removal, and every getter
 * that returns a node of the tree returns it acquired, so the caller must release it. The parent
 * link is set only by addElement or addMember and cleared by removal or by the container's death.
 * Dropping the last reference deletes the node, and its subtree is released through a work list
 * instead of recursion.
 */
#include "framework/json/Node.h"

#include <algorithm>
#include <cfloat>

#include "framework/utils/Numeric.h"
#include "framework/utils/Strings.h"

namespace nuv {
namespace json {

Node::Node(Type type, std::string const& name)
{
    __constructCommon(type);
    _name = name;
    // __constructCommon starts the count at 0; this count of 1 is the creator's reference. For
    // example, create, then addMember, then the creator's release leaves the count at 1, held by
    // the container.
    _refCount = 1;
}

void Node::__constructCommon(Type type)
{
    _refCount = 0;
    _name.clear();
    _type = type;
    _boolValue = false;
    _intValue = 0;
    _doubleValue = 0.0;
    _isFloat = false;
    _stringValue.clear();
    // Only arrays and objects get storage. Every container accessor tests _type before it touches
    // _children, so it is never read through null.
    _children = (type == ArrayType || type == ObjectType) ? new Children() : nullptr;
    _parent = nullptr;
}

// Children are released through a work list rather than by recursion, so that dropping a tree of
// any depth uses a fixed amount of stack: a child about to die hands its own children over to the
// list first, and its own destructor then finds nothing left to release. Members go in key order,
// then elements from the last to the first.
void Node::__takeChildren(std::vector<Pending>& work)
{
    if (_children == nullptr)
        return;
    std::size_t mark = work.size();
    for (MemberMap::iterator it = _children->members.begin(); it != _children->members.end(); ++it) {
        work.push_back(Pending{it->second, this});
        it->second = nullptr;
    }
    _children->members.clear();
    for (ElementVector::reverse_iterator it = _children->elements.rbegin(); it != _children->elements.rend(); ++it)
        work.push_back(Pending{*it, this});
    _children->elements.clear();
    // Worked order: members m1, m2 and elements e1, e2, e3 are pushed as m1 m2 e3 e2 e1, and
    // reversed to e1 e2 e3 m2 m1. pop_back in the destructor then takes m1, m2, e3, e2, e1.
    std::reverse(work.begin() + mark, work.end());
}

Node::~Node()
{
    // A leaf, or a container already emptied by __takeChildren, skips the work list.
    if (_children != nullptr && (!_children->members.empty() || !_children->elements.empty())) {
        std::vector<Pending> work;
        __takeChildren(work);
        while (!work.empty()) {
            Pending next = work.back();
            work.pop_back();
            Node* child = next.node;
            if (child == nullptr)
                continue;
            // A survivor held elsewhere must not keep a link to a container that is gone.
            if (child->_parent == next.container)
                child->_parent = nullptr;
            // A child still referenced elsewhere survives with its subtree whole. Only the count
            // this container held is given back.
            if (--child->_refCount > 0)
                continue;
            // Handing the grandchildren over before delete empties the child's containers, so its
            // own destructor takes the cheap path at the emptiness test and does not start a
            // second list.
            child->__takeChildren(work);
            delete child;
        }
    }
    delete _children;
    _parent = nullptr;
}

Node* Node::create(Type type, std::string const& name) { return new Node(type, name); }

Node* Node::createStr(std::string const& name, std::string const& value)
{
    Node* node = new Node(StringType, name);
    node->_stringValue = value;
    return node;
}

Node* Node::createFloat(std::string const& name, double value)
{
    Node* node = new Node(NumberType, name);
    node->_doubleValue = value;
    node->_isFloat = true;
    return node;
}

Node* Node::createInt(std::string const& name, long long value)
{
    Node* node = new Node(NumberType, name);
    node->_intValue = value;
    return node;
}

Node* Node::createBool(std::string const& name, bool value)
{
    Node* node = new Node(BoolType, name);
    node->_boolValue = value;
    return node;
}

Node* Node::acquire(Node* node)
{
    if (node != nullptr)
        node->acquire();
    return node;
}

Node* Node::acquire()
{
    ++_refCount;
    return this;
}

void Node::release()
{
    // Deleting when the count reaches zero or less is the only path to the protected destructor.
    if (--_refCount <= 0)
        delete this;
}

std::string Node::name() const { return _name; }

void Node::setName(std::string const& name) { _name = name; }

Node::Type Node::nodeType() const { return _type; }

// The parent comes back acquired, so the caller must release it. It is null for a root or a
// detached node.
Node* Node::parent() const { return acquire(_parent); }

bool Node::boolValue() const { return _boolValue; }

long long Node::intValue() const
{
    switch (_type) {
    case BoolType:
        return _boolValue ? 1 : 0;
    case NumberType:
        // A float keeps only its double, so its integer is utils::round of that double. An integer
        // is returned exactly.
        return _isFloat ? nuv::utils::round(_doubleValue) : _intValue;
    default:
        return 0;
    }
}

double Node::doubleValue() const
{
    switch (_type) {
    case BoolType:
        return _boolValue ? 1.0 : 0.0;
    case NumberType:
        // Integers above 2^53 lose precision here, for example 9007199254740993 becomes
        // 9007199254740992.0.
        return _isFloat ? _doubleValue : (double)_intValue;
    default:
        return 0.0;
    }
}

std::string Node::stringValue() const
{
    switch (_type) {
    case BoolType:
        return _boolValue ? "true" : "false";
    case NumberType:
        return _isFloat ? nuv::utils::dtoa(_doubleValue) : nuv::utils::ltoa(_intValue);
    case StringType:
        return _stringValue;
    default:
        return std::string();
    }
}

bool Node::isFloat() const { return _isFloat; }

bool Node::setBoolValue(bool value)
{
    if (_type != BoolType)
        return false;
    _boolValue = value;
    return true;
}

bool Node::setIntValue(long long value)
{
    if (_type != NumberType)
        return false;
    _intValue = value;
    // Clearing the flag makes every getter read _intValue from now on. The old double stays in
    // place but is ignored.
    _isFloat = false;
    return true;
}

bool Node::setDoubleValue(double value)
{
    if (_type != NumberType)
        return false;
    // NaN is stored as 0.0, and the value is also passed through checkInf and checkRange, bounded
    // by DBL_MAX.
    double v = nuv::utils::checkInf(nuv::utils::checkNaN(value, 0.0), DBL_MAX);
    _doubleValue = nuv::utils::checkRange(v, -DBL_MAX, DBL_MAX);
    _isFloat = true;
    return true;
}

bool Node::setStringValue(std::string const& value)
{
    if (_type != StringType)
        return false;
    _stringValue = value;
    return true;
}

Node::ElementVector const* Node::elements() const { return _type == ArrayType ? &_children->elements : nullptr; }

unsigned int Node::elementsCount() const { return _type == ArrayType ? (unsigned int)_children->elements.size() : 0; }

Node* Node::element(unsigned int index) const
{
    if (_type != ArrayType || index >= _children->elements.size())
        return nullptr;
    return acquire(_children->elements[index]);
}

bool Node::__isAncestorOrSelf(Node const* node) const
{
    for (Node const* up = this; up != nullptr; up = up->_parent)
        if (up == node)
            return true;
    return false;
}

// A node that already sits in a container is refused: one node in two containers would have two
// owners of its parent link, and the test against cycles follows that single link.
bool Node::addElement(Node* node)
{
    // The walk up from this container refuses a node that is the container itself or one of its
    // ancestors. For example, if a holds b, then b.addElement(a) is refused because the walk from
    // b reaches a.
    if (node == nullptr || node->_parent != nullptr || _type != ArrayType || __isAncestorOrSelf(node))
        return false;
    node->_parent = this;
    // This is the container's own reference. The caller still holds its own and releases it to
    // hand the node over.
    node->acquire();
    _children->elements.push_back(node);
    return true;
}

bool Node::removeElement(unsigned int index)
{
    if (_type != ArrayType || index >= _children->elements.size())
        return false;
    Node* node = _children->elements[index];
    _children->elements.erase(_children->elements.begin() + index);
    node->_parent = nullptr;
    // If the container held the last reference, this deletes the node and its subtree.
    node->release();
    return true;
}

Node::MemberMap const* Node::members() const { return _type == ObjectType ? &_children->members : nullptr; }

unsigned int Node::membersCount() const { return _type == ObjectType ? (unsigned int)_children->members.size() : 0; }

Node* Node::member(std::string const& name) const
{
    if (_type != ObjectType)
        return nullptr;
    MemberMap::const_iterator it = _children->members.find(name);
    return it == _children->members.end() ? nullptr : acquire(it->second);
}

bool Node::addMember(Node* node)
{
    if (node == nullptr || node->_parent != nullptr || _type != ObjectType || __isAncestorOrSelf(node))
        return false;
    // A duplicate name is refused before any link or count changes, so the refused node is left
    // untouched and still belongs to the caller.
    if (!_children->members.emplace(node->_name, node).second)
        return false;
    node->_parent = this;
    node->acquire();
    return true;
}

bool Node::removeMember(Node* node)
{
    if (node == nullptr || _type != ObjectType)
        return false;
    MemberMap::iterator it = _children->members.find(node->_name);
    // The stored pointer must be this very node, so a different node that only shares the name
    // leaves the map unchanged.
    if (it == _children->members.end() || it->second != node)
        return false;
    _children->members.erase(it);
    node->_parent = nullptr;
    node->release();
    return true;
}

Node* Node::find(std::string const& name) { return __find(name, 0); }

// Depth-first, the node before its children. The search stops descending below MaxDepth levels of
// containers, which also ends it on a tree that was made to contain itself.
Node* Node::__find(std::string const& name, unsigned int depth)
{
    // The starting node itself can match. The result is acquired for the caller.
    if (_name == name)
        return acquire();
    if (depth >= MaxDepth)
        return nullptr;
    if (_type == ObjectType) {
        for (MemberMap::const_iterator it = _children->members.begin(); it != _children->members.end(); ++it)
            if (Node* found = it->second->__find(name, depth + 1))
                return found;
    } else if (_type == ArrayType) {
        for (std::size_t i = 0; i < _children->elements.size(); ++i)
            if (Node* found = _children->elements[i]->__find(name, depth + 1))
                return found;
    }
    return nullptr;
}

}  // namespace json
}  // namespace nuv
