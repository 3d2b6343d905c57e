/*
 * Checks the member-function callback wrapper. execute calls the bound member on its target with
 * virtual dispatch, and does nothing when the target is null. A clone keeps working after its
 * source is deleted. Converting to the utils Callback makes a separate owned object on each call,
 * and every one stays bound to the same target.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/foundation/Callback.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace {

struct Counter {
    int n = 0;
    void bump() { ++n; }
};

struct Base {
    virtual ~Base() {}
    virtual void hit() { ++base; }
    int base = 0, derived = 0;
};
struct Derived : Base {
    void hit() override { ++derived; }
};

}  // namespace

TEST(Callback, ExecutesTheMemberOnTheTarget)
{
    Counter c;
    nuv::core::__Callback<Counter> cb(&c, &Counter::bump);
    cb.execute();
    EXPECT_EQ(1, c.n);
}

TEST(Callback, VirtualMembersDispatchOnTheDynamicType)
{
    Derived d;
    // The member is bound as Base::hit, yet Derived's override is the one that runs.
    nuv::core::__Callback<Base> cb(&d, &Base::hit);
    cb.execute();
    EXPECT_EQ(1, d.derived);
    EXPECT_EQ(0, d.base);
}

TEST(Callback, NullTargetDoesNothingAndNeitherDoesItsClone)
{
    nuv::core::__Callback<nuv::core::__Dummy> cb(nullptr, &nuv::core::__Dummy::nothing);
    // Neither call may crash; passing without a crash is the whole check.
    cb.execute();
    std::unique_ptr<nuv::core::Callback> clone(cb.clone());
    clone->execute();
}

TEST(Callback, CloneOutlivesItsSource)
{
    Counter c;
    auto* cb = new nuv::core::__Callback<Counter>(&c, &Counter::bump);
    std::unique_ptr<nuv::core::Callback> clone(cb->clone());
    delete cb;
    clone->execute();
    EXPECT_EQ(1, c.n);
}

TEST(Callback, PublicCallbackConvertsToOwnedImplementationClones)
{
    Counter c;
    nuv::core::__Callback<Counter> cb(&c, &Counter::bump);
    std::unique_ptr<nuv::utils::Callback> a(nuv::core::__pubCallbackToIntCallback(cb));
    std::unique_ptr<nuv::utils::Callback> b(nuv::core::__pubCallbackToIntCallback(cb));
    // Each conversion is a distinct object, so resetting one leaves the other usable.
    EXPECT_NE(a.get(), b.get());
    a.reset();
    b->execute();
    cb.execute();
    EXPECT_EQ(2, c.n);
    std::unique_ptr<nuv::utils::Callback> again(b->clone());
    again->execute();
    EXPECT_EQ(3, c.n);
}
