/*
 * Tests the holder base __ContainerID and the shared holder data __IntContainerData over a Body
 * that counts its live instances. A holder owns one Body and takes a number from a counter kept
 * per holder class. The Notifier handle gives every copy its own data object; these share one
 * holder through a registry that counts the copies. Once the last copy goes, the Body is gone and
 * the registry map is null. Tests reset Body::live first, because the counter is static.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/foundation/ContainerID.h"
#include "framework/core/foundation/IntContainerData.h"

namespace {

// What a holder owns: counts its instances.
struct Body {
    // Incremented in the constructor and decremented in the virtual destructor. Tests compare it
    // to detect leaks and double deletes.
    static int live;
    Body() { ++live; }
    virtual ~Body() { --live; }
    int fired = 0;
};
int Body::live = 0;

// Two holder classes, each with its own numbering. Used by the numbering test only, so that the
// counters start untouched there.
class __FirstKindContainerID : public nuv::core::__ContainerID<__FirstKindContainerID, Body> {
public:
    __FirstKindContainerID() : __ContainerID(new Body) {}
};
class __SecondKindContainerID : public nuv::core::__ContainerID<__SecondKindContainerID, Body> {
public:
    __SecondKindContainerID() : __ContainerID(new Body) {}
};

// Numbers come from a counter per holder class: 1 is not reused after its holder dies (the next
// gets 2), the second class starts its own count at 1, and the first class continues at 3.
TEST(ContainerID, EachHolderClassNumbersFromOneAndNeverReuses)
{
    std::unique_ptr<__FirstKindContainerID> first(new __FirstKindContainerID);
    EXPECT_EQ(1u, first->idNum());
    first.reset();
    std::unique_ptr<__FirstKindContainerID> next(new __FirstKindContainerID);
    EXPECT_EQ(2u, next->idNum());

    std::unique_ptr<__SecondKindContainerID> other(new __SecondKindContainerID);
    EXPECT_EQ(1u, other->idNum());
    std::unique_ptr<__FirstKindContainerID> third(new __FirstKindContainerID);
    EXPECT_EQ(3u, third->idNum());
}

TEST(ContainerID, TheHolderOwnsItsImplementation)
{
    Body::live = 0;
    struct __OwnedContainerID : nuv::core::__ContainerID<__OwnedContainerID, Body> {};
    {
        __OwnedContainerID holder;
        EXPECT_EQ(nullptr, holder.impl());
        holder.setImpl(new Body);
        Body* replaced = holder.impl();
        // Setting the pointer the holder already has does not delete it: live stays 1.
        holder.setImpl(replaced);
        EXPECT_EQ(1, Body::live);
        // Setting a different Body deletes the old one: two have been made, but live is still 1.
        holder.setImpl(new Body);
        EXPECT_EQ(1, Body::live);
        // takeImpl hands ownership out and leaves the holder null. Returning the Body lets the
        // holder's destructor delete it, bringing live to 0.
        std::unique_ptr<Body> taken(holder.takeImpl());
        EXPECT_EQ(nullptr, holder.impl());
        holder.setImpl(taken.release());
    }
    EXPECT_EQ(0, Body::live);
}

// A container-id handle written the way Notifier, Cursor and the window classes are.
class __FakeNotifierContainerID : public nuv::core::__ContainerID<__FakeNotifierContainerID, Body> {
public:
    explicit __FakeNotifierContainerID(Body* body) : __ContainerID(body) {}
};
class __IntFakeNotifierData : public nuv::core::__IntContainerData<__FakeNotifierContainerID> {};
typedef __IntFakeNotifierData::Registry NotifierRegistry;

class Notifier {
public:
    // Each handle owns a separate data object. Copying shares the other's holder instead of the
    // pointer to its data, so deleting data in the destructor only drops one registry count.
    explicit Notifier(bool make) : __data(new __IntFakeNotifierData)
    {
        if (make)
            __data->adoptHolder(new __FakeNotifierContainerID(new Body));
    }
    Notifier(Notifier const& other) : __data(new __IntFakeNotifierData) { __data->share(*other.__data); }
    virtual ~Notifier() { delete __data; }
    virtual Notifier& operator=(Notifier const& other)
    {
        if (this != &other)
            __data->assign(*other.__data);
        return *this;
    }
    virtual bool isEmpty() const { return __data->isEmpty(); }
    // A handle with no holder reports id 0.
    unsigned int id() const { return __data->holder() ? __data->holder()->idNum() : 0; }
    Body* __impl() const { return __data->held(); }
    __FakeNotifierContainerID* holder() const { return __data->holder(); }

private:
    __IntFakeNotifierData* __data;
};

TEST(ContainerHandle, CopiesShareTheHolderAndTheLastOneDeletesIt)
{
    Body::live = 0;
    {
        Notifier a(true);
        Notifier b(true);
        EXPECT_NE(a.id(), b.id());
        EXPECT_EQ(2, Body::live);
        EXPECT_EQ(1, NotifierRegistry::count(a.id()));
        {
            Notifier c(a);
            Notifier d(false);
            d = a;
            // a, c and the assigned d share one holder, so the registry counts 3 under a's id, and
            // all reach the same Body through __impl.
            EXPECT_EQ(3, NotifierRegistry::count(a.id()));
            ++d.__impl()->fired;
            EXPECT_EQ(1, a.__impl()->fired);
        }
        EXPECT_EQ(1, NotifierRegistry::count(a.id()));
        // Assigning an empty handle drops b's only hold, which deletes its Body and leaves live at
        // 1.
        b = Notifier(false);
        EXPECT_TRUE(b.isEmpty());
        EXPECT_EQ(1, Body::live);
    }
    EXPECT_EQ(0, Body::live);
    EXPECT_EQ(nullptr, NotifierRegistry::__map);
}

TEST(ContainerHandle, EmptyWhenTheHolderHasNoImplementation)
{
    Body::live = 0;
    {
        Notifier a(true);
        Notifier copy(a);
        EXPECT_FALSE(copy.isEmpty());
        // Taking the Body out of the shared holder makes every copy empty at once, while the
        // holder stays registered under both copies.
        delete a.holder()->takeImpl();
        EXPECT_TRUE(a.isEmpty());
        EXPECT_TRUE(copy.isEmpty());
        EXPECT_EQ(nullptr, copy.__impl());
        // Still registered: the holder goes with the last copy.
        EXPECT_EQ(2, NotifierRegistry::count(a.id()));
    }
    EXPECT_EQ(nullptr, NotifierRegistry::__map);

    Notifier none(false);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(nullptr, none.__impl());
    __IntFakeNotifierData data;
    // Adopting a null holder is refused, and the data stays empty.
    EXPECT_FALSE(data.adoptHolder(nullptr));
    EXPECT_TRUE(data.isEmpty());
}

}  // namespace
