/*
 * Wraps std::vector behind virtual members and bumps _generation before each call made through a
 * non-const accessor or a modifier, whether or not it writes. Const overloads, size(), empty(),
 * contains() and generation() leave the count alone, so code that saved generation() beside an
 * index compares it later to know whether the index may be stale. erase by index checks the range
 * itself and then goes through erase(iterator), so it moves the count once.
 */
#pragma once
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace nuv {
namespace utils {

// Contiguous array; element access by index is range-checked and throws std::out_of_range.
// generation() changes with every call that may change the elements (any non-const access), so
// that an index kept beside the array can tell whether it still holds.
template <typename T>
class Vector {
public:
    typedef std::vector<T> container_type;
    typedef typename container_type::iterator iterator;
    typedef typename container_type::const_iterator const_iterator;

    Vector() {}
    virtual ~Vector() {}

    // Even begin() and end() count, since the iterator they return can write through; the const
    // overloads never move generation.
    virtual iterator begin() { return ++_generation, _v.begin(); }
    virtual const_iterator begin() const { return _v.begin(); }
    virtual iterator end() { return ++_generation, _v.end(); }
    virtual const_iterator end() const { return _v.end(); }
    virtual T& front() { return ++_generation, _v.front(); }
    virtual T const& front() const { return _v.front(); }
    virtual T& back() { return ++_generation, _v.back(); }
    virtual T const& back() const { return _v.back(); }
    virtual bool empty() const { return _v.empty(); }
    virtual std::size_t size() const { return _v.size(); }
    virtual void clear() { ++_generation, _v.clear(); }
    virtual void push_back(T const& t) { ++_generation, _v.push_back(t); }
    virtual void pop_back() { ++_generation, _v.pop_back(); }
    // The comma runs ++_generation first, so the count moves even when at throws for i >= size().
    virtual T& at(std::size_t i) { return ++_generation, _v.at(i); }
    virtual T const& at(std::size_t i) const { return _v.at(i); }
    // Indexing goes through at, so it is range-checked and bumps generation exactly as at does.
    virtual T& operator[](std::size_t i) { return at(i); }
    virtual T const& operator[](std::size_t i) const { return at(i); }
    std::size_t generation() const { return _generation; }
    virtual bool contains(T const& t) const
    {
        for (const_iterator it = _v.begin(); it != _v.end(); ++it)
            if (*it == t)
                return true;
        return false;
    }
    virtual iterator insert(iterator pos, T const& t) { return ++_generation, _v.insert(pos, t); }
    virtual iterator erase(iterator pos) { return ++_generation, _v.erase(pos); }
    // An index at or past the end answers false and leaves generation as it was.
    virtual bool erase(std::size_t index)
    {
        if (index >= size())
            return false;
        // The walk uses _v directly, so only the erase below moves generation.
        iterator it = _v.begin();
        for (std::size_t i = 0; i < index; ++i)
            ++it;
        erase(it);
        return true;
    }

private:
    container_type _v;
    std::size_t _generation = 0;
};

}  // namespace utils
}  // namespace nuv
