/*
 * Wraps std::set behind virtual members and reports each outcome as a bool, handing iterators back
 * through reference arguments instead of returning them. insert answers whether the value was new,
 * erase whether anything was removed, and find whether the value is present, leaving the out
 * iterator at end() on a miss. contains and the one-argument forms are built on those overloads.
 */
#pragma once
#include <cstddef>
#include <iterator>
#include <set>

namespace nuv {
namespace utils {

// Ordered set of unique values; failures answer false instead of throwing.
template <typename T>
class Set {
public:
    typedef std::set<T> container_type;
    typedef typename container_type::iterator iterator;
    typedef typename container_type::const_iterator const_iterator;

    Set() {}
    virtual ~Set() {}

    virtual iterator begin() { return _s.begin(); }
    virtual const_iterator begin() const { return _s.begin(); }
    virtual iterator end() { return _s.end(); }
    virtual const_iterator end() const { return _s.end(); }
    virtual iterator first() { return begin(); }
    virtual const_iterator first() const { return begin(); }
    // On an empty set this is end(), so compare with end() before dereferencing; otherwise it is
    // the greatest element by the set's ordering.
    virtual iterator last() { return _s.empty() ? _s.end() : std::prev(_s.end()); }
    virtual const_iterator last() const { return _s.empty() ? _s.end() : std::prev(_s.end()); }
    virtual bool empty() const { return _s.empty(); }
    virtual std::size_t size() const { return _s.size(); }
    virtual void clear() { _s.clear(); }
    virtual bool insert(T const& t, const_iterator& it)
    {
        // On a duplicate nothing is stored, r.second is false and it still points at the element
        // already in the set.
        std::pair<iterator, bool> r = _s.insert(t);
        it = r.first;
        return r.second;
    }
    virtual bool insert(T const& t)
    {
        const_iterator scratch;
        return insert(t, scratch);
    }
    virtual bool erase(T const& t) { return _s.erase(t) > 0; }
    virtual bool erase(const_iterator it)
    {
        // The value is copied first so the key given to erase does not refer into the node being
        // removed; it must be a valid, non-end iterator.
        T value = *it;
        return erase(value);
    }
    virtual bool find(T const& t, const_iterator& it)
    {
        it = _s.find(t);
        return it != _s.end();
    }
    virtual bool find(T const& t, const_iterator& it) const
    {
        it = _s.find(t);
        return it != _s.end();
    }
    virtual bool find(T const& t) const
    {
        const_iterator scratch;
        return find(t, scratch);
    }
    virtual bool contains(T const& t) const { return find(t); }

private:
    container_type _s;
};

}  // namespace utils
}  // namespace nuv
