/*
 * Pins the nuv::utils container wrappers' own rules. Map and Set insert without overwriting and
 * report the result as a bool, and last gives the largest key or end. erase and find also report
 * as a bool. Vector indexing throws out_of_range, even through operator[]. List::remove takes
 * every equal element.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/utils/List.h"
#include "framework/utils/Map.h"
#include "framework/utils/Set.h"
#include "framework/utils/Vector.h"

using nuv::utils::List;
using nuv::utils::Map;
using nuv::utils::Set;
using nuv::utils::Vector;

TEST(Map, InsertNeverOverwritesAndPointsAtTheOldElement)
{
    Map<int, std::string> m;
    EXPECT_TRUE(m.insert(1, "one"));
    Map<int, std::string>::iterator it;
    // The iterator overload points at the element already there, whose value stays "one".
    EXPECT_FALSE(m.insert(1, "uno", it));
    EXPECT_EQ("one", it->second);
    std::string v = "untouched";
    // A failed find leaves the out-parameter untouched.
    EXPECT_FALSE(m.find(2, v));
    EXPECT_EQ("untouched", v);
    EXPECT_TRUE(m.find(1, v));
    EXPECT_EQ("one", v);
    EXPECT_TRUE(m.contains(1));
    EXPECT_FALSE(m.erase(2));
    EXPECT_TRUE(m.erase(m.begin()));
    EXPECT_TRUE(m.empty());
}

TEST(Map, LastIsTheLargestKeyOrEnd)
{
    Map<int, int> m;
    EXPECT_TRUE(m.last() == m.end());
    m.insert(1, 0);
    m.insert(5, 0);
    m.insert(3, 0);
    EXPECT_EQ(5, m.last()->first);
    EXPECT_EQ(1, m.first()->first);
}

// clear drops the entries but never deletes what stored pointers point at, so the caller still
// owns p.
TEST(Map, DestroyingAMapOfPointersLeavesThePointees)
{
    int* p = new int(7);
    {
        Map<int, int*> m;
        m.insert(1, p);
        m.clear();
    }
    EXPECT_EQ(7, *p);
    delete p;
}

TEST(Vector, IndexAccessIsRangeChecked)
{
    Vector<int> v;
    v.push_back(4);
    EXPECT_EQ(4, v[0]);
    EXPECT_THROW(v[1], std::out_of_range);
    EXPECT_THROW(v.at(1), std::out_of_range);
    const Vector<int>& cv = v;
    EXPECT_THROW(cv[5], std::out_of_range);
}

TEST(Vector, EraseByIndex)
{
    Vector<int> v;
    v.push_back(1);
    EXPECT_FALSE(v.erase(std::size_t(1)));
    EXPECT_EQ(1u, v.size());
    EXPECT_TRUE(v.erase(std::size_t(0)));
    EXPECT_TRUE(v.empty());
    v.push_back(1);
    v.push_back(2);
    v.push_back(3);
    // Erasing index 1 from 1,2,3 keeps the order of the rest, giving 1,3.
    EXPECT_TRUE(v.erase(std::size_t(1)));
    EXPECT_EQ(3, v.back());
    EXPECT_TRUE(v.contains(1));
    EXPECT_FALSE(v.contains(2));
}

TEST(List, RemoveTakesEveryCopyAndSizeCountsTheRest)
{
    List<int> l;
    for (int x : {1, 2, 1, 3, 1})
        l.push_back(x);
    l.push_front(0);
    l.remove(1);
    // 0,1,2,1,3,1 with every 1 removed leaves 0,2,3, which is three elements.
    EXPECT_EQ(3u, l.size());
    EXPECT_EQ(0, l.front());
    EXPECT_FALSE(l.contains(1));
    EXPECT_TRUE(l.erase(l.begin(), l.end()) == l.end());
    EXPECT_TRUE(l.empty());
}

TEST(Set, OrderedUniqueValues)
{
    Set<int> s;
    EXPECT_TRUE(s.last() == s.end());
    EXPECT_TRUE(s.insert(3));
    EXPECT_TRUE(s.insert(1));
    EXPECT_FALSE(s.insert(3));
    EXPECT_EQ(3, *s.last());
    EXPECT_TRUE(s.contains(1));
    EXPECT_TRUE(s.erase(s.first()));
    EXPECT_FALSE(s.contains(1));
    EXPECT_FALSE(s.erase(9));
}
