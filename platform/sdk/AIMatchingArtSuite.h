#pragma once
// "AI Matching Art Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIArtTypes.h"
#define kAIMatchingArtSuite "AI Matching Art Suite"
#define kAIMatchingArtSuiteVersion 1006

// One kind of art to match: a host art type (-1 any) and attribute bits that must equal attr.
struct AIMatchingArtSpec {
    ASInt16 type;
    ASInt32 whichAttr;
    ASInt32 attr;
};

// A host-owned array of art handles, given back with the memory suite.
typedef AIArtHandle** AIArtHandleArray;

struct AIMatchingArtSuite {
    // Art below searchArt that matches any of the match rules.
    AIErr (*GetMatchingArtFromArt)(AIArtHandle searchArt, AIMatchingArtSpec* specs, ASInt16 numSpecs,
                                   AIArtHandleArray* matches, ASInt32* numMatches);
    // The selected art of the current document (none: a null array and 0).
    AIErr (*GetSelectedArt)(AIArtHandleArray* matches, ASInt32* numMatches);
    // The art of the current document's layers that matches any of the match rules.
    AIErr (*GetMatchingArt)(AIMatchingArtSpec* specs, ASInt16 numSpecs, AIArtHandleArray* matches,
                            ASInt32* numMatches);
};
