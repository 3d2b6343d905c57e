#pragma once
// Basic types and error codes of the host's plug-in interface, as the plug-in sees them.
#include <cstdint>

typedef int32_t ASInt32;
typedef uint32_t ASUInt32;
typedef int16_t ASInt16;
typedef uint16_t ASUInt16;
typedef unsigned char ASBoolean;
typedef int32_t ASErr;
typedef ASErr SPErr;
typedef ASErr AIErr;
typedef uint16_t ASUnicode;

// Four-character codes are big-endian 32-bit values: 'ABCD' == 0x41424344.
constexpr int32_t nuvFourCC(const char (&s)[5])
{
    return (int32_t)(((uint32_t)(unsigned char)s[0] << 24) | ((uint32_t)(unsigned char)s[1] << 16) |
                     ((uint32_t)(unsigned char)s[2] << 8) | (uint32_t)(unsigned char)s[3]);
}

enum : int32_t {
    kNoErr = 0,
    kSPNoError = 0,
    kSPUnimplementedError = nuvFourCC("!IMP"),
    kSPBadParameterError = nuvFourCC("PARM"),
    kSPOutOfMemoryError = nuvFourCC("MEM!"),
    kSPSuiteNotFoundError = nuvFourCC("S!FD"),
    kSPSuiteNotAcquiredError = nuvFourCC("S!AQ"),
    kSPCantAcquirePluginError = nuvFourCC("PL!A"),
};

// Opaque host handles: pointers to structs the plug-in never sees inside.
struct SPPlugin;
typedef SPPlugin* SPPluginRef;
