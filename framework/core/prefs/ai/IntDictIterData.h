#pragma once
// The private record of a public Dictionary::Iterator: the implementation iterator it owns (null
// when the dictionary was empty).
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"

namespace nuv {
namespace core {
namespace ai {

class __IntDictIterData {
public:
    explicit __IntDictIterData(nuv::plugin::IllustratorDictionary::Iterator* i) : iter(i) {}
    virtual ~__IntDictIterData() { delete iter; }

    nuv::plugin::IllustratorDictionary::Iterator* iter;

private:
    __IntDictIterData(__IntDictIterData const&);
    __IntDictIterData& operator=(__IntDictIterData const&);
};

}  // namespace ai
}  // namespace core
}  // namespace nuv
