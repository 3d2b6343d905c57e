#pragma once
// The host application's own preferences, named by a prefix and a suffix. A null prefix is a
// name of its own, apart from the empty prefix. A value keeps the form it was put in; a string
// held only as a C string (a test puts one that way) does not read as a Unicode string.
#include <map>
#include <string>
#include <tuple>

#include "platform/sdk/AITypes.h"

namespace host {

struct PrefValue {
    enum Kind { Boolean, Integer, Real, UnicodeString, CString, Point, Rect };
    Kind kind = Boolean;
    bool boolean = false;
    ASInt32 integer = 0;
    double real = 0;
    std::string text;  // UTF-8
    AIPoint point = {0, 0};
    AIRect rect = {0, 0, 0, 0};
};

class PreferenceStore {
public:
    // (has a prefix, prefix, suffix)
    typedef std::tuple<bool, std::string, std::string> Name;
    static Name name(const char* prefix, const char* suffix)
    {
        return Name(prefix != nullptr, prefix ? prefix : "", suffix ? suffix : "");
    }

    PrefValue* find(Name const& n)
    {
        auto it = _values.find(n);
        return it == _values.end() ? nullptr : &it->second;
    }
    void put(Name const& n, PrefValue const& v) { _values[n] = v; }
    bool remove(Name const& n) { return _values.erase(n) > 0; }
    size_t size() const { return _values.size(); }

private:
    std::map<Name, PrefValue> _values;
};

}  // namespace host
