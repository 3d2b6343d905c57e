/*
 * Wraps std::list behind virtual members that mostly forward one for one, so a subclass can
 * override any step. size() counts nodes by walking the list instead of asking it, and remove()
 * drops every element equal to its argument.
 */
#pragma once
#include <cstddef>
#include <list>

namespace nuv {
namespace utils {

// Doubly linked list; size() walks the list.
template <typename T>
class List {
public:
    typedef std::list<T> container_type;
    typedef typename container_type::iterator iterator;
    typedef typename container_type::const_iterator const_iterator;

    List() {}
    virtual ~List() {}

    virtual iterator begin() { return _l.begin(); }
    virtual const_iterator begin() const { return _l.begin(); }
    virtual iterator end() { return _l.end(); }
    virtual const_iterator end() const { return _l.end(); }
    virtual T& front() { return _l.front(); }
    virtual T const& front() const { return _l.front(); }
    virtual T& back() { return _l.back(); }
    virtual T const& back() const { return _l.back(); }
    virtual bool empty() const { return _l.empty(); }
    virtual std::size_t size() const
    {
        std::size_t n = 0;
        for (const_iterator it = _l.begin(); it != _l.end(); ++it)
            ++n;
        return n;
    }
    virtual void clear() { _l.clear(); }
    virtual void push_back(T const& t) { _l.push_back(t); }
    virtual void pop_back() { _l.pop_back(); }
    virtual void push_front(T const& t) { _l.push_front(t); }
    virtual void pop_front() { _l.pop_front(); }
    virtual iterator insert(iterator pos, T const& t) { return _l.insert(pos, t); }
    virtual iterator erase(iterator pos) { return _l.erase(pos); }
    // Erases one node at a time through the virtual erase(pos), so an override sees each removal;
    // last must be reachable from first in this list.
    virtual iterator erase(iterator first, iterator last)
    {
        while (first != last)
            first = erase(first);
        return last;
    }
    // Removes every element equal to t, not only the first, so a pointer listed twice goes
    // entirely.
    virtual void remove(T const& t) { _l.remove(t); }
    // Linear scan with operator==; it stops at the first match.
    virtual bool contains(T const& t) const
    {
        for (const_iterator it = _l.begin(); it != _l.end(); ++it)
            if (*it == t)
                return true;
        return false;
    }

private:
    container_type _l;
};

}  // namespace utils
}  // namespace nuv
