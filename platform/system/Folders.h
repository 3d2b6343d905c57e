#pragma once
// CoreServices' folder lookup. A folder is found as an FSRef and turned into a path with
// FSRefMakePath. The user's preferences folder is $XDG_CONFIG_HOME, else $HOME/.config (each used
// only when it is an absolute path).
#include <cstdint>

typedef int16_t OSErr;
typedef int32_t OSStatus;
typedef uint32_t OSType;
typedef uint8_t UInt8;
typedef uint32_t UInt32;
typedef int16_t FSVolumeRefNum;
typedef unsigned char Boolean;

enum : OSErr {
    noErr = 0,
    paramErr = -50,
    fnfErr = -43,
    dirNFErr = -120,
};

enum : FSVolumeRefNum {
    kOnAppropriateDisk = -32767,
    kUserDomain = -32763,
};

enum : OSType {
    kPreferencesFolderType = 0x70726566,  // 'pref'
};

enum : Boolean {
    kDontCreateFolder = 0,
    kCreateFolder = 1,
};

// Opaque to callers; holds the folder's path.
struct FSRef {
    UInt8 hidden[4096];
};

// Finds the folder of folderType for the current user; creates it (and its parents) when
// createFolder is set. fnfErr when the folder does not exist or cannot be named.
OSErr FSFindFolder(FSVolumeRefNum vRefNum, OSType folderType, Boolean createFolder, FSRef* foundRef);

// Writes the NUL-terminated path of ref into path; paramErr when it does not fit in maxPathSize bytes.
OSStatus FSRefMakePath(const FSRef* ref, UInt8* path, UInt32 maxPathSize);
