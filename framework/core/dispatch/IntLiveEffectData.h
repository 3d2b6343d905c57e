#pragma once
// The private records of a public LiveEffect (the host handle, plain data) and of its Parameters
// (one counted reference to the shared dictionary wrapper, or none).
#include "platform/sdk/AILiveEffectSuite.h"

namespace nuv {
namespace plugin {
class IllustratorDictionary;
}
namespace core {

class __IntLiveEffectData {
public:
    explicit __IntLiveEffectData(_t_AILiveEffectOpaque* h) : handle(h) {}
    virtual ~__IntLiveEffectData() {}

    _t_AILiveEffectOpaque* handle;
};

class __IntLiveEffectParamsData {
public:
    explicit __IntLiveEffectParamsData(nuv::plugin::IllustratorDictionary* d) : dictionary(d) {}
    virtual ~__IntLiveEffectParamsData();

    nuv::plugin::IllustratorDictionary* dictionary;
};

}  // namespace core
}  // namespace nuv
