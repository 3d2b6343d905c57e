/*
 * Tests Node on its own: value getters and setters across types, reference counts between
 * containers and children, member order and duplicate keys, depth-first find, and the depth bound.
 * Each create, lookup or parent call hands the caller a reference to release, which Held does at
 * scope end. A container takes its own reference when a child is added, so the tests release
 * theirs right after adding.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "framework/json/Node.h"

using nuv::json::Node;

namespace {

// Releases a node at the end of a scope.
struct Held {
    explicit Held(Node* n) : node(n) {}
    ~Held()
    {
        if (node)
            node->release();
    }
    Node* operator->() const { return node; }
    Node* node;
};

// Lists keys in the order members() yields them. members() is null for non-objects, so pass only
// objects.
std::vector<std::string> memberKeys(Node const* object)
{
    std::vector<std::string> keys;
    for (auto const& m : *object->members())
        keys.push_back(m.first);
    return keys;
}

}  // namespace

TEST(JsonNode, ValuesAnswerForEveryType)
{
    Held n(Node::createInt("n", 0));
    // Setting a floating value on an integer node turns isFloat on. intValue rounds halves away
    // from zero: 2.5 gives 3 and -2.5 gives -3.
    ASSERT_TRUE(n->setDoubleValue(2.5));
    EXPECT_EQ(3, n->intValue());
    EXPECT_TRUE(n->isFloat());
    ASSERT_TRUE(n->setDoubleValue(-2.5));
    EXPECT_EQ(-3, n->intValue());
    ASSERT_TRUE(n->setIntValue(7));
    EXPECT_FALSE(n->isFloat());
    EXPECT_EQ(7.0, n->doubleValue());
    EXPECT_EQ("7", n->stringValue());
    // stringValue uses a short general format, unlike serialize: 1234567.0 gives "1.23457e+06".
    n->setDoubleValue(1234567.0);
    EXPECT_EQ("1.23457e+06", n->stringValue());
    n->setDoubleValue(0.1);
    EXPECT_EQ("0.1", n->stringValue());
    // A number node refuses the string and bool setters, so its type cannot change.
    EXPECT_FALSE(n->setStringValue("x"));
    EXPECT_FALSE(n->setBoolValue(true));

    // setDoubleValue stores NaN as 0 and the infinities as ±DBL_MAX. createFloat keeps NaN as
    // given.
    n->setDoubleValue(std::nan(""));
    EXPECT_EQ(0.0, n->doubleValue());
    EXPECT_TRUE(n->isFloat());
    n->setDoubleValue(INFINITY);
    EXPECT_EQ(DBL_MAX, n->doubleValue());
    n->setDoubleValue(-INFINITY);
    EXPECT_EQ(-DBL_MAX, n->doubleValue());
    Held raw(Node::createFloat("", std::nan("")));
    EXPECT_TRUE(std::isnan(raw->doubleValue()));

    Held s(Node::createStr("s", "12"));
    EXPECT_FALSE(s->setIntValue(5));
    EXPECT_EQ("12", s->stringValue());
    // A string holding digits is not converted: intValue and doubleValue give 0.
    EXPECT_EQ(0, s->intValue());
    EXPECT_EQ(0.0, s->doubleValue());

    Held t(Node::createBool("b", true));
    EXPECT_TRUE(t->boolValue());
    EXPECT_EQ(1, t->intValue());
    EXPECT_EQ(1.0, t->doubleValue());
    EXPECT_EQ("true", t->stringValue());
    EXPECT_FALSE(s->boolValue());

    // A null node has a name and empty text, and it has no element or member list.
    Held z(Node::create(Node::NullType, "x"));
    EXPECT_EQ(Node::NullType, z->nodeType());
    EXPECT_EQ("x", z->name());
    EXPECT_EQ("", z->stringValue());
    EXPECT_EQ(nullptr, z->elements());
    EXPECT_EQ(nullptr, z->members());
}

TEST(JsonNode, ContainersHoldOneReferenceAndHandOutAcquired)
{
    Held arr(Node::create(Node::ArrayType, ""));
    Node* a = Node::createInt("", 1);
    Node* b = Node::createInt("", 2);
    Node* c = Node::createInt("", 3);
    ASSERT_TRUE(arr->addElement(a));
    ASSERT_TRUE(arr->addElement(b));
    ASSERT_TRUE(arr->addElement(c));
    // b and c go at once, leaving the array with the only reference. The test keeps a to check its
    // parent link after removal.
    b->release();
    c->release();
    EXPECT_EQ(3u, arr->elementsCount());
    EXPECT_EQ(nullptr, arr->element(3));
    EXPECT_EQ(0u, arr->membersCount());
    // Adding the array to itself is refused, and so is a null child.
    EXPECT_FALSE(arr->addElement(arr.node));
    EXPECT_FALSE(arr->addElement(nullptr));

    // parent hands out an acquired reference, so it is released here.
    Node* p = a->parent();
    EXPECT_EQ(arr.node, p);
    p->release();

    ASSERT_TRUE(arr->removeElement(0));
    EXPECT_EQ(nullptr, a->parent());
    Held first(arr->element(0));
    EXPECT_EQ(b, first.node);
    // After the removal only two elements remain, so index 2 is out of range.
    EXPECT_FALSE(arr->removeElement(2));
    a->release();

    // A node may not become its own descendant.
    Held outer(Node::create(Node::ArrayType, ""));
    Node* inner = Node::create(Node::ArrayType, "");
    outer->addElement(inner);
    // outer already holds inner, so putting outer inside inner would form a cycle and is refused.
    EXPECT_FALSE(inner->addElement(outer.node));
    inner->release();

    Held obj(Node::create(Node::ObjectType, ""));
    EXPECT_EQ(nullptr, obj->element(0));
}

TEST(JsonNode, MembersKeepByteOrderAndRefuseADuplicate)
{
    Held obj(Node::create(Node::ObjectType, ""));
    for (const char* key : {"userName", "enabled", "__vs", "SaveCount", "__vn", "ab", "a", "_a", "B", "\xC3\xA9"}) {
        Node* m = Node::createInt(key, 1);
        ASSERT_TRUE(obj->addMember(m));
        m->release();
    }
    // Keys come out in byte order, the same order the writer uses.
    EXPECT_EQ((std::vector<std::string>{"B", "SaveCount", "__vn", "__vs", "_a", "a", "ab", "enabled", "userName",
                                        "\xC3\xA9"}),
              memberKeys(obj.node));

    Node* second = Node::createInt("a", 2);
    // A second member under an existing key is refused, and the first member stays. Removing the
    // refused node fails because it is not the stored one.
    EXPECT_FALSE(obj->addMember(second));
    Held first(obj->member("a"));
    EXPECT_EQ(1, first->intValue());
    EXPECT_FALSE(obj->removeMember(second));
    EXPECT_EQ(10u, obj->membersCount());
    second->release();

    // A renamed member stays under its old key.
    first->setName("renamed");
    Held again(obj->member("a"));
    EXPECT_EQ(first.node, again.node);
    // removeMember finds nothing while the node is named "renamed". Once its name is "a" again,
    // the removal succeeds.
    EXPECT_FALSE(obj->removeMember(first.node));
    first->setName("a");
    EXPECT_TRUE(obj->removeMember(first.node));
    EXPECT_EQ(nullptr, obj->member("a"));
}

TEST(JsonNode, FindSearchesDepthFirstNodeBeforeChildren)
{
    Held root(Node::create(Node::ObjectType, ""));
    Node* list = Node::create(Node::ArrayType, "list");
    Node* deep = Node::create(Node::ObjectType, "");
    Node* target = Node::createInt("x", 1);
    Node* later = Node::createInt("x", 2);
    deep->addMember(target);
    list->addElement(deep);
    root->addMember(list);
    Node* z = Node::create(Node::ObjectType, "z");
    z->addMember(later);
    root->addMember(z);
    for (Node* n : {list, deep, target, later, z})
        n->release();

    // The root's empty name matches "", so find checks a node before its children.
    Held self(root->find(""));
    EXPECT_EQ(root.node, self.node);
    // "list" sorts before "z", so depth-first search reaches target inside list before later
    // inside z.
    Held found(root->find("x"));
    EXPECT_EQ(target, found.node);
    EXPECT_EQ(nullptr, root->find("missing"));
}

TEST(JsonNode, SurvivorOfADestroyedContainerLosesItsParentLink)
{
    Node* arr = Node::create(Node::ArrayType, "");
    Node* child = Node::create(Node::ObjectType, "");
    Node* grandchild = Node::createInt("g", 1);
    child->addMember(grandchild);
    arr->addElement(child);
    child->release();
    arr->release();  // takes child with it; grandchild is still ours
    // Destroying child cleared grandchild's parent link, so grandchild does not point at a freed
    // node.
    EXPECT_EQ(nullptr, grandchild->parent());
    grandchild->release();
}

// Dropping a tree goes no deeper on the stack for a deeper tree.
TEST(JsonNode, VeryDeepTreeIsDestroyedWithoutRecursion)
{
    Node* top = Node::create(Node::ArrayType, "");
    // 200000 levels; each wrap drops the loop's reference, so the outermost array owns the whole
    // chain.
    for (int i = 0; i < 200000; ++i) {
        Node* outer = Node::create(Node::ArrayType, "");
        outer->addElement(top);
        top->release();
        top = outer;
    }
    top->release();
}

// Past the depth bound find stops descending, so even a tree that was made to hold itself (a node
// held by two containers can be) is searched in bounded time.
TEST(JsonNode, FindStopsAtTheDepthBound)
{
    Node* top = Node::createInt("bottom", 1);
    // MaxDepth + 10 wraps put "bottom" below the depth at which find stops descending.
    for (unsigned int i = 0; i < Node::MaxDepth + 10; ++i) {
        Node* outer = Node::create(Node::ArrayType, "");
        outer->addElement(top);
        top->release();
        top = outer;
    }
    EXPECT_EQ(nullptr, top->find("bottom"));
    top->release();

    Node* x = Node::create(Node::ArrayType, "");
    Node* y = Node::create(Node::ArrayType, "");
    Node* a = Node::create(Node::ArrayType, "");
    x->addElement(a);
    // A node already in a container goes into no second one, so no tree can be made to hold
    // itself through a shared child.
    EXPECT_FALSE(y->addElement(a));
    // a is already inside x, so putting x into a would form a cycle.
    EXPECT_FALSE(a->addElement(x));
    EXPECT_EQ(0u, y->elementsCount());
    EXPECT_EQ(nullptr, x->find("nowhere"));
    for (Node* n : {x, y, a})
        n->release();
}
