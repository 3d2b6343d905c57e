#include "platform/sdk/SPMessageData.h"

extern "C" __attribute__((visibility("default"))) SPErr PluginMain(const char*, const char*, void*)
{
    return kNoErr;
}
