#pragma once
// The free slot numbers of a table, taken lowest first, so that the table's live entries stay
// packed at its start and entries made one after another lie one after another in memory, however
// the entries before them were freed. A bit per slot, and above it a bit per word of the level
// below that is not zero, up to a single word: finding the lowest free slot, freeing one and
// taking one each look at one word per level.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace host {
namespace text {

class FreeSlots {
public:
    bool empty() const { return _levels.empty() || _levels.back()[0] == 0; }
    bool contains(size_t slot) const
    {
        size_t word = slot / 64;
        return !_levels.empty() && word < _levels[0].size() && (_levels[0][word] >> (slot % 64) & 1) != 0;
    }
    // The slot becomes free.
    void add(size_t slot)
    {
        reserve(slot + 1);
        for (std::vector<std::uint64_t>& level : _levels) {
            std::uint64_t& word = level[slot / 64];
            bool was = word != 0;
            word |= std::uint64_t(1) << (slot % 64);
            if (was)
                return;
            slot /= 64;
        }
    }
    // A free slot is taken.
    void remove(size_t slot)
    {
        if (!contains(slot))
            return;
        for (std::vector<std::uint64_t>& level : _levels) {
            std::uint64_t& word = level[slot / 64];
            word &= ~(std::uint64_t(1) << (slot % 64));
            if (word != 0)
                return;
            slot /= 64;
        }
    }
    // Takes the lowest free slot; there must be one.
    size_t takeLowest()
    {
        size_t slot = 0;
        for (size_t k = _levels.size(); k-- > 0;)
            slot = slot * 64 + (size_t)__builtin_ctzll(_levels[k][slot]);
        remove(slot);
        return slot;
    }
    void clear() { _levels.clear(); }

private:
    // Room for slots below n; new words are zero, which the levels above already say.
    void reserve(size_t n)
    {
        size_t words = (n + 63) / 64;
        if (_levels.empty())
            _levels.emplace_back(1, 0);
        if (_levels[0].size() >= words)
            return;
        _levels[0].resize(words, 0);
        for (size_t k = 0; _levels[k].size() > 1; ++k) {
            size_t above = (_levels[k].size() + 63) / 64;
            if (k + 1 < _levels.size()) {
                _levels[k + 1].resize(above, 0);
                continue;
            }
            // A new top level: a bit for each word below that is not zero.
            std::vector<std::uint64_t> top(above, 0);
            for (size_t w = 0; w < _levels[k].size(); ++w)
                if (_levels[k][w] != 0)
                    top[w / 64] |= std::uint64_t(1) << (w % 64);
            _levels.push_back(std::move(top));
        }
    }

    std::vector<std::vector<std::uint64_t>> _levels;  // the last has one word
};

}  // namespace text
}  // namespace host
