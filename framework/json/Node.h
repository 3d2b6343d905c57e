#pragma once
#include <map>
#include <string>
#include <vector>

namespace nuv {
namespace json {

// A JSON value counted by references. A container holds one reference to each child; every call
// that hands out a node of a tree (parent, element, member, find) hands it out acquired.
struct __TextAccess;

class Node {
public:
    enum Type {
        NullType = 1,
        BoolType = 2,
        NumberType = 4,
        StringType = 8,
        ArrayType = 16,
        ObjectType = 32
    };

    typedef std::vector<Node*> ElementVector;
    typedef std::map<std::string, Node*> MemberMap;

    // Deepest nesting of containers that the reader accepts, the writer writes and find searches.
    // Deep enough for any preferences document, shallow enough to stay far from the stack's limit.
    static const unsigned int MaxDepth = 512;

    Node(Type type, std::string const& name);

    static Node* create(Type type, std::string const& name);
    static Node* createStr(std::string const& name, std::string const& value);
    static Node* createFloat(std::string const& name, double value);
    static Node* createInt(std::string const& name, long long value);
    static Node* createBool(std::string const& name, bool value);
    static Node* acquire(Node* node);

    Node* acquire();
    void release();

    std::string name() const;
    void setName(std::string const& name);
    Type nodeType() const;
    Node* parent() const;

    bool boolValue() const;
    long long intValue() const;
    double doubleValue() const;
    std::string stringValue() const;
    bool isFloat() const;
    bool setBoolValue(bool value);
    bool setIntValue(long long value);
    bool setDoubleValue(double value);
    bool setStringValue(std::string const& value);

    ElementVector const* elements() const;
    unsigned int elementsCount() const;
    Node* element(unsigned int index) const;
    bool addElement(Node* node);
    bool removeElement(unsigned int index);

    MemberMap const* members() const;
    unsigned int membersCount() const;
    Node* member(std::string const& name) const;
    bool addMember(Node* node);
    bool removeMember(Node* node);

    Node* find(std::string const& name);

protected:
    virtual ~Node();

private:
    friend struct __TextAccess;  // the reader and writer reach the fields without copies

    Node(Node const&) = delete;
    Node& operator=(Node const&) = delete;

    struct Pending {
        Node* node;
        Node* container;
    };

    void __constructCommon(Type type);
    void __takeChildren(std::vector<Pending>& work);
    bool __isAncestorOrSelf(Node const* node) const;
    Node* __find(std::string const& name, unsigned int depth);

    // The children of an array or object; other nodes have none and do without.
    struct Children {
        ElementVector elements;
        MemberMap members;
    };

    // Kept small (the flag beside the boolean, the children apart) so that a node fits the
    // allocator's fast bins: large documents make and drop hundreds of thousands of them.
    int _refCount;
    std::string _name;
    Type _type;
    bool _boolValue;
    bool _isFloat;
    long long _intValue;
    double _doubleValue;
    std::string _stringValue;
    Children* _children;
    Node* _parent;
};

}  // namespace json
}  // namespace nuv
