#pragma once
// "AI Artboard Suite" as the plug-in sees it: the current document's artboards, reached through a
// list the host hands out and properties records (ai::ArtboardList, ai::ArtboardProperties wrap
// both). Indices count from 0. A list is given back with ReleaseArtboardList, a record with Dispose.
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIArtboardSuite "AI Artboard Suite"
#define kAIArtboardSuiteVersion 1002

struct _t_AIArtboardList;
typedef _t_AIArtboardList* ArtboardListRef;
struct _t_AIArtboardProperties;
typedef _t_AIArtboardProperties* ArtboardRef;

struct AIArtboardSuite {
    // A default record: it refers to no host record (null) until properties are read into it.
    AIErr (*Init)(ArtboardRef* properties);
    // A new record with the same properties (null for a null source).
    AIErr (*CloneArtboard)(ArtboardRef* out, ArtboardRef properties);
    AIErr (*Dispose)(ArtboardRef properties);
    AIErr (*GetPosition)(ArtboardRef properties, AIRealRect* bounds);
    AIErr (*SetPosition)(ArtboardRef properties, AIRealRect bounds);
    AIErr (*GetRulerOrigin)(ArtboardRef properties, AIRealPoint* origin);
    AIErr (*SetRulerOrigin)(ArtboardRef properties, AIRealPoint origin);
    // A new host string, the caller's to destroy.
    AIErr (*GetName)(ArtboardRef properties, AIUnicodeStringRef* name);
    AIErr (*SetName)(ArtboardRef properties, AIUnicodeStringRef name);

    AIErr (*GetArtboardList)(ArtboardListRef* list);
    AIErr (*ReleaseArtboardList)(ArtboardListRef list);
    AIErr (*GetCount)(ArtboardListRef list, ASInt32* count);
    // Reads the artboard's properties into the record (a new one when it refers to none).
    AIErr (*GetArtboardProperties)(ArtboardListRef list, ASInt32 index, ArtboardRef* properties);
    AIErr (*GetActive)(ArtboardListRef list, ASInt32* index);
    AIErr (*SetActive)(ArtboardListRef list, ASInt32 index);
    // A new artboard at *index (0 to the count) with the record's properties, or the host's
    // defaults for a record that refers to none; *index is where it went.
    AIErr (*Insert)(ArtboardListRef list, ArtboardRef properties, ASInt32* index);
    AIErr (*Delete)(ArtboardListRef list, ASInt32 index);
    // Writes the record's properties to the artboard at index.
    AIErr (*Update)(ArtboardListRef list, ASInt32 index, ArtboardRef properties);
};
