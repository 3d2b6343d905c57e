#pragma once
// Values in an order the owner chooses, kept in chunks of bounded size: inserting or removing in
// the middle moves the rest of one chunk and shifts one start index per chunk, not the whole
// sequence, and reading by index is a binary search over the chunks' starts. A set of text
// ranges keeps its ranges here in document order; that order comes from spans which edits move,
// so it cannot be the key of an ordered container.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace host {
namespace text {

template <typename T>
class ChunkedSequence {
public:
    // A chunk that grows past `chunk` values is split in two.
    explicit ChunkedSequence(size_t chunk = 128) : _max(std::max<size_t>(chunk, 2)) {}

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    // i < size().
    T const& operator[](size_t i) const
    {
        size_t c = chunkOf(i);
        return _chunks[c][i - _starts[c]];
    }
    T const& back() const { return _chunks.back().back(); }

    // For a sequence partitioned by after(key, value) (false, then true): the index of the first
    // value the key goes before, as std::upper_bound answers; size() when none. The chunks are
    // found by their first values, then the place within the chunk.
    template <typename K, typename After>
    size_t upperBound(K const& key, After after) const
    {
        auto chunkAfter = [&after](K const& k, std::vector<T> const& chunk) { return after(k, chunk.front()); };
        size_t c = upper(_chunks.data(), _chunks.size(), key, chunkAfter);
        if (c == 0)
            return 0;
        std::vector<T> const& chunk = _chunks[c - 1];
        return _starts[c - 1] + upper(chunk.data(), chunk.size(), key, after);
    }

    void push_back(T const& value)
    {
        // Appends fill a chunk before starting the next.
        if (_chunks.empty() || _chunks.back().size() >= _max) {
            _chunks.emplace_back();
            _chunks.back().reserve(_max);
            _starts.push_back(_size);
        }
        _chunks.back().push_back(value);
        ++_size;
    }

    // at <= size(): the value then stands at index at.
    void insert(size_t at, T const& value)
    {
        if (at >= _size) {
            push_back(value);
            return;
        }
        size_t c = chunkOf(at);
        std::vector<T>& chunk = _chunks[c];
        chunk.insert(chunk.begin() + (std::ptrdiff_t)(at - _starts[c]), value);
        ++_size;
        for (size_t k = c + 1; k < _starts.size(); ++k)
            ++_starts[k];
        if (chunk.size() > _max) {
            size_t half = chunk.size() / 2;
            std::vector<T> upper(chunk.begin() + (std::ptrdiff_t)half, chunk.end());
            upper.reserve(_max);
            chunk.resize(half);
            _chunks.insert(_chunks.begin() + (std::ptrdiff_t)c + 1, std::move(upper));
            _starts.insert(_starts.begin() + (std::ptrdiff_t)c + 1, _starts[c] + half);
        }
    }

    // i < size().
    void erase(size_t i)
    {
        size_t c = chunkOf(i);
        std::vector<T>& chunk = _chunks[c];
        chunk.erase(chunk.begin() + (std::ptrdiff_t)(i - _starts[c]));
        --_size;
        for (size_t k = c + 1; k < _starts.size(); ++k)
            --_starts[k];
        // A chunk down to a quarter joins its next neighbour when both fit in one, so that
        // removals do not leave many small chunks behind; an empty one goes.
        bool next = c + 1 < _chunks.size();
        if (next && (chunk.empty() || (chunk.size() <= _max / 4 && chunk.size() + _chunks[c + 1].size() <= _max))) {
            chunk.insert(chunk.end(), _chunks[c + 1].begin(), _chunks[c + 1].end());
            _chunks.erase(_chunks.begin() + (std::ptrdiff_t)c + 1);
            _starts.erase(_starts.begin() + (std::ptrdiff_t)c + 1);
        } else if (chunk.empty()) {
            _chunks.erase(_chunks.begin() + (std::ptrdiff_t)c);
            _starts.erase(_starts.begin() + (std::ptrdiff_t)c);
        }
    }

    // Every value, in order, as a sequence of its own; this one is left empty. Nothing is copied.
    ChunkedSequence takeAll()
    {
        ChunkedSequence out(_max);
        out._chunks.swap(_chunks);
        out._starts.swap(_starts);
        std::swap(out._size, _size);
        return out;
    }

    class const_iterator {
    public:
        T const& operator*() const { return (*_chunks)[_chunk][_at]; }
        const_iterator& operator++()
        {
            if (++_at >= (*_chunks)[_chunk].size()) {
                ++_chunk;
                _at = 0;
            }
            return *this;
        }
        bool operator==(const_iterator const& o) const { return _chunk == o._chunk && _at == o._at; }
        bool operator!=(const_iterator const& o) const { return !(*this == o); }

    private:
        friend class ChunkedSequence;
        const_iterator(std::vector<std::vector<T>> const* chunks, size_t chunk) : _chunks(chunks), _chunk(chunk) {}
        std::vector<std::vector<T>> const* _chunks;
        size_t _chunk;
        size_t _at = 0;
    };
    const_iterator begin() const { return const_iterator(&_chunks, 0); }
    const_iterator end() const { return const_iterator(&_chunks, _chunks.size()); }

private:
    // std::upper_bound over n values, halving without a branch on the comparison, which is
    // as likely one way as the other when the keys come in no order.
    template <typename V, typename K, typename After>
    static size_t upper(V const* first, size_t n, K const& key, After after)
    {
        if (n == 0)
            return 0;
        V const* base = first;
        while (n > 1) {
            size_t half = n / 2;
            base = after(key, base[half]) ? base : base + half;
            n -= half;
        }
        return (size_t)(base - first) + (after(key, *base) ? 0 : 1);
    }

    // The chunk holding index i < size().
    size_t chunkOf(size_t i) const
    {
        return (size_t)(std::upper_bound(_starts.begin(), _starts.end(), i) - _starts.begin()) - 1;
    }

    size_t _max;
    size_t _size = 0;
    std::vector<std::vector<T>> _chunks;  // never an empty chunk
    std::vector<size_t> _starts;          // the index of each chunk's first value
};

}  // namespace text
}  // namespace host
