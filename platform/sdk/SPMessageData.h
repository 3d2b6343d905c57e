#pragma once
// The header that begins every message record the host sends to PluginMain.
#include <cstddef>
#include "platform/sdk/SPBasic.h"

struct SPMessageData {
    ASInt32 SPCheck;        // kSPValidSPMessageData when the record is valid
    SPPluginRef self;       // the host's reference to the receiving plug-in
    void* globals;          // the plug-in's globals, kept by the host between calls
    SPBasicSuite* basic;    // the basic suite
};

#define kSPValidSPMessageData nuvFourCC("SPCk")

static_assert(offsetof(SPMessageData, self) == 8, "plug-in reference at byte 8");
static_assert(offsetof(SPMessageData, globals) == 16, "globals at byte 16");
static_assert(offsetof(SPMessageData, basic) == 24, "basic suite at byte 24");
static_assert(sizeof(SPMessageData) == 32, "records continue at byte 32");

// Callers and selectors the host sends to every plug-in.
#define kSPInterfaceCaller "SP Interface"
#define kSPInterfaceStartupSelector "Startup"
#define kSPInterfaceShutdownSelector "Shutdown"
#define kSPAccessCaller "SP Access"

extern "C" {
typedef SPErr (*PluginMainFn)(const char* caller, const char* selector, void* message);
}
