#pragma once
// A selector: an interned method name such as "execute:". Two selectors are equal when they name
// the same method; comparison is by the interned pointer.
#include <cstddef>
#include <functional>

class SEL {
public:
    SEL() : _name(nullptr) {}
    // Interns name; a null name gives the null selector.
    SEL(const char* name);

    const char* name() const { return _name ? _name : ""; }
    bool isNull() const { return _name == nullptr; }
    bool operator==(SEL other) const { return _name == other._name; }
    bool operator!=(SEL other) const { return _name != other._name; }
    bool operator<(SEL other) const { return std::less<const char*>()(_name, other._name); }

private:
    const char* _name;
};

inline SEL sel_registerName(const char* name) { return SEL(name); }
inline const char* sel_getName(SEL sel) { return sel.name(); }
