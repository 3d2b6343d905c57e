/*
 * Wraps std::map behind virtual members that answer success as bools. insert keeps an existing
 * value and answers false, erase and find answer whether the key was there, and last() gives end()
 * on an empty map. The iterator overloads let a caller insert-or-locate an entry in one call and
 * then change its value in place, as the suite reference counts do.
 */
#pragma once
#include <map>
#include <utility>

namespace nuv {
namespace utils {

// Ordered map whose insert never overwrites; failures answer false instead of throwing.
template <typename K, typename V>
class Map {
public:
    typedef std::map<K, V> container_type;
    typedef typename container_type::iterator iterator;
    typedef typename container_type::const_iterator const_iterator;
    typedef typename container_type::value_type value_type;

    Map() {}
    virtual ~Map() {}

    virtual iterator begin() { return _m.begin(); }
    virtual const_iterator begin() const { return _m.begin(); }
    virtual iterator end() { return _m.end(); }
    virtual const_iterator end() const { return _m.end(); }
    virtual iterator first() { return begin(); }
    virtual const_iterator first() const { return begin(); }
    // std::prev on end() of an empty map is undefined, hence the empty check.
    virtual iterator last() { return _m.empty() ? _m.end() : std::prev(_m.end()); }
    virtual const_iterator last() const { return _m.empty() ? _m.end() : std::prev(_m.end()); }
    virtual bool empty() const { return _m.empty(); }
    virtual std::size_t size() const { return _m.size(); }
    virtual void clear() { _m.clear(); }

    // it points at the new entry or, when the key existed, at the old one left unchanged;
    // inserting (k, 0) over (k, 3) answers false and it->second stays 3.
    virtual bool insert(std::pair<K const, V> const& kv, iterator& it)
    {
        std::pair<iterator, bool> r = _m.insert(kv);
        it = r.first;
        return r.second;
    }
    virtual bool insert(std::pair<K const, V> const& kv)
    {
        iterator scratch;
        return insert(kv, scratch);
    }
    virtual bool insert(K const& k, V const& v, iterator& it) { return insert(std::pair<K const, V>(k, v), it); }
    virtual bool insert(K const& k, V const& v)
    {
        iterator scratch;
        return insert(k, v, scratch);
    }

    virtual bool erase(K const& k) { return _m.erase(k) > 0; }
    virtual bool erase(iterator it)
    {
        // Copy the key first: erasing through a reference into the erased node would dangle.
        K key = it->first;
        return erase(key);
    }

    virtual bool find(K const& k, iterator& it)
    {
        it = _m.find(k);
        return it != _m.end();
    }
    virtual bool find(K const& k, const_iterator& it) const
    {
        it = _m.find(k);
        return it != _m.end();
    }
    // v is written only when the key is found, so callers preset a default, as refCount() does
    // with 0.
    virtual bool find(K const& k, V& v) const
    {
        const_iterator it;
        if (!find(k, it))
            return false;
        v = it->second;
        return true;
    }
    // Needs V to be default-constructible; the copied value is discarded.
    virtual bool contains(K const& k) const
    {
        V scratch = V();
        return find(k, scratch);
    }

private:
    container_type _m;
};

}  // namespace utils
}  // namespace nuv
