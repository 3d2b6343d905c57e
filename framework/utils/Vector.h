#pragma once
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace nuv {
namespace utils {

// Contiguous array; element access by index is range-checked and throws std::out_of_range.
template <typename T>
class Vector {
public:
    typedef std::vector<T> container_type;
    typedef typename container_type::iterator iterator;
    typedef typename container_type::const_iterator const_iterator;

    Vector() {}
    virtual ~Vector() {}

    virtual iterator begin() { return _v.begin(); }
    virtual const_iterator begin() const { return _v.begin(); }
    virtual iterator end() { return _v.end(); }
    virtual const_iterator end() const { return _v.end(); }
    virtual T& front() { return _v.front(); }
    virtual T const& front() const { return _v.front(); }
    virtual T& back() { return _v.back(); }
    virtual T const& back() const { return _v.back(); }
    virtual bool empty() const { return _v.empty(); }
    virtual std::size_t size() const { return _v.size(); }
    virtual void clear() { _v.clear(); }
    virtual void push_back(T const& t) { _v.push_back(t); }
    virtual void pop_back() { _v.pop_back(); }
    virtual T& at(std::size_t i) { return _v.at(i); }
    virtual T const& at(std::size_t i) const { return _v.at(i); }
    virtual T& operator[](std::size_t i) { return at(i); }
    virtual T const& operator[](std::size_t i) const { return at(i); }
    virtual bool contains(T const& t) const
    {
        for (const_iterator it = _v.begin(); it != _v.end(); ++it)
            if (*it == t)
                return true;
        return false;
    }
    virtual iterator insert(iterator pos, T const& t) { return _v.insert(pos, t); }
    virtual iterator erase(iterator pos) { return _v.erase(pos); }
    virtual bool erase(std::size_t index)
    {
        if (index >= size())
            return false;
        iterator it = _v.begin();
        for (std::size_t i = 0; i < index; ++i)
            ++it;
        erase(it);
        return true;
    }

private:
    container_type _v;
};

}  // namespace utils
}  // namespace nuv
