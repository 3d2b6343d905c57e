#pragma once
// Handles and type codes shared by the dictionary, dictionary iterator, array and entry suites.
// Dictionaries, arrays, entries and iterators are counted host objects: AddRef and Release answer
// the count after the change, and an object is gone at 0.
#include "platform/sdk/SPTypes.h"

struct _AIDictionary;
typedef _AIDictionary* AIDictionaryRef;
struct _AIArray;
typedef _AIArray* AIArrayRef;
struct _AIEntry;
typedef _AIEntry* AIEntryRef;
struct _AIDictionaryIterator;
typedef _AIDictionaryIterator* AIDictionaryIterator;
// A key of the host's key table: the same text always gives the same key.
struct _AIDictKey;
typedef const _AIDictKey* AIDictKey;

// What an entry holds.
typedef ASInt32 AIEntryType;
enum : AIEntryType {
    kNoEntryType = 0,
    kIntegerEntryType = 1,
    kBooleanEntryType = 2,
    kRealEntryType = 3,
    kStringEntryType = 4,        // a C string
    kDictionaryEntryType = 5,
    kArrayEntryType = 6,
    kBinaryEntryType = 7,
    kRealMatrixEntryType = 9,
    kFillStyleEntryType = 15,
    kStrokeStyleEntryType = 16,
    kUIDEntryType = 17,
    kUIDREFEntryType = 18,
    kArtStyleEntryType = 21,
    kUnicodeStringEntryType = 26,
    kPatternResourceEntryType = 40,  // a pattern, symbol or brush pattern of the document
};
