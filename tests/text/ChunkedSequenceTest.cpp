// The chunked sequence under the host's sets of ranges, against a plain std::vector doing the
// same steps: splits, removals that empty or join chunks, and ordered inserts.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/host/text/ChunkedSequence.h"

namespace {

using host::text::ChunkedSequence;

// p: push v; i: insert at index v (from the end when negative); e: erase index v (the same);
// o: insert v at its ordered place; t: take everything.
struct Step {
    // One of the letters listed above.
    char op;
    // The value, index or key the step uses. A negative index counts back from the end.
    int v;
};

// Makes times steps whose v grows by step each time. For example, repeat({'p', 0}, 13, 1) pushes 0
// to 12.
std::vector<Step> repeat(Step s, int times, int step = 0)
{
    std::vector<Step> out;
    for (int k = 0; k < times; ++k)
        out.push_back(Step{s.op, s.v + k * step});
    return out;
}

// Joins two step lists so that a case can run several phases in order.
std::vector<Step> operator+(std::vector<Step> a, std::vector<Step> const& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Inserts and removals at random places, with the set never far from empty or from full chunks.
std::vector<Step> scattered(unsigned seed, int count)
{
    std::mt19937 random(seed);
    std::vector<Step> out;
    // Tracks the size the steps will leave behind, so that every generated index is valid when it
    // runs.
    int size = 0;
    for (int k = 0; k < count; ++k) {
        // An empty sequence must grow. Otherwise 3 draws in 5 insert and 2 remove.
        bool grow = size == 0 || random() % 5 < 3;
        if (grow) {
            // An insert may go at any index from 0 to size, both ends included.
            out.push_back(Step{'i', (int)(random() % (unsigned)(size + 1))});
            ++size;
        } else {
            // A removal takes an index from 0 to size - 1.
            out.push_back(Step{'e', (int)(random() % (unsigned)size)});
            --size;
        }
    }
    return out;
}

std::vector<Step> ordered(unsigned seed, int count, int values)
{
    std::mt19937 random(seed);
    std::vector<Step> out;
    for (int k = 0; k < count; ++k)
        out.push_back(Step{'o', (int)(random() % (unsigned)values)});
    return out;
}

struct Case {
    std::string name;
    // Handed to the sequence's constructor, where the case names treat it as the chunk size.
    size_t chunk;
    std::vector<Step> steps;
};

void expectSame(ChunkedSequence<int> const& seq, std::vector<int> const& ref, std::string const& where)
{
    // Sizes are checked first and fatally, so that the index loop below never reads past the end.
    ASSERT_EQ(ref.size(), seq.size()) << where;
    EXPECT_EQ(ref.empty(), seq.empty()) << where;
    std::vector<int> walked, indexed;
    // Walking and indexing are compared separately, because they reach the chunks by different
    // paths.
    for (int v : seq)
        walked.push_back(v);
    for (size_t i = 0; i < seq.size(); ++i)
        indexed.push_back(seq[i]);
    EXPECT_EQ(ref, walked) << where;
    EXPECT_EQ(ref, indexed) << where;
    // back() is only defined on a non-empty sequence.
    if (!ref.empty()) {
        EXPECT_EQ(ref.back(), seq.back()) << where;
    }
}

TEST(ChunkedSequence, MatchesAVectorThroughSplitsRemovalsAndOrderedInserts)
{
    // With chunks of 4, 12 pushes fill three chunks, so the inserts at index 5 land in the full
    // second chunk and must split it.
    Case cases[] = {
        {"appends fill chunks", 4, repeat({'p', 0}, 13, 1)},
        {"front inserts split", 4, repeat({'i', 0}, 13)},
        {"inserts into a full middle chunk", 4, repeat({'p', 0}, 12, 1) + repeat({'i', 5}, 6) + repeat({'i', -1}, 3)},
        {"front removals empty chunks", 4, repeat({'p', 0}, 12, 1) + repeat({'e', 0}, 12) + repeat({'p', 50}, 5, 1)},
        {"back removals empty chunks", 4, repeat({'p', 0}, 12, 1) + repeat({'e', -1}, 12) + repeat({'i', 0}, 5)},
        {"middle removals join chunks", 8, repeat({'p', 0}, 40, 1) + repeat({'e', 9}, 20) + repeat({'i', 9}, 10)},
        {"taken, then used again", 3, repeat({'i', 0}, 10) + repeat({'t', 0}, 1) + repeat({'i', 0}, 4)},
        {"smallest chunks, scattered", 2, scattered(7, 600)},
        {"small chunks, scattered", 5, scattered(11, 1200)},
        {"ordered inserts with repeats", 4, ordered(3, 300, 40)},
        {"ordered inserts, default chunks", 512, ordered(5, 1200, 100000) + scattered(13, 400)},
    };
    for (Case const& c : cases) {
        ChunkedSequence<int> seq(c.chunk);
        std::vector<int> ref;
        // Each 'i' inserts a fresh value (1000, 1001, ...), so an insert at the wrong place
        // changes the order and is caught.
        int next = 1000;
        for (size_t k = 0; k < c.steps.size(); ++k) {
            Step s = c.steps[k];
            // With 12 elements, v = -1 gives index 11.
            int at = s.v < 0 ? (int)ref.size() + s.v : s.v;
            switch (s.op) {
            case 'p':
                seq.push_back(s.v);
                ref.push_back(s.v);
                break;
            case 'i':
                seq.insert((size_t)at, next);
                ref.insert(ref.begin() + at, next++);
                break;
            case 'e':
                seq.erase((size_t)at);
                ref.erase(ref.begin() + at);
                break;
            case 'o': {
                // upperBound is given the same comparison that std::upper_bound uses, so equal
                // keys go after those already there, and both indexes must agree.
                auto after = [](int key, int v) { return key < v; };
                size_t found = seq.upperBound(s.v, after);
                ASSERT_EQ((size_t)(std::upper_bound(ref.begin(), ref.end(), s.v) - ref.begin()), found) << c.name << " step " << k;
                seq.insert(found, s.v);
                ref.insert(ref.begin() + (long)found, s.v);
                break;
            }
            case 't':
                // The taken contents must match the reference, and the check after the switch then
                // expects the sequence itself to be empty.
                expectSame(seq.takeAll(), ref, c.name + " taken");
                ref.clear();
                break;
            }
            expectSame(seq, ref, c.name + " step " + std::to_string(k));
            // Stops at the first failing step so that one error is not repeated at every step
            // after it.
            if (HasFatalFailure() || HasFailure())
                return;
        }
    }
}

}  // namespace
