#pragma once
// "AI Plugin Group Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
// The framework reaches the functions by position (counted from 1), so the slots it does not call
// yet keep their places.
#include <cstddef>

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIPluginGroupSuite "AI Plugin Group Suite"
#define kAIPluginGroupSuiteVersion 1005

struct _t_AIPluginGroupOpaque;
typedef _t_AIPluginGroupOpaque* AIPluginGroupHandle;

struct AIAddPluginGroupData {
    ASInt32 major;
    ASInt32 minor;
    const char* desc;
};

struct AIPluginGroupSuite {
    AIErr (*AddAIPluginGroup)(SPPluginRef self, const char* name, AIAddPluginGroupData* data, ASInt32 options,
                              AIPluginGroupHandle* group);
    // Makes art a plug-in group of the group.
    AIErr (*UseAIPluginGroup)(AIArtHandle art, AIPluginGroupHandle group);
    void (*_unused3)();
    void (*_unused4)();
    void (*_unused5)();
    void (*_unused6)();
    void (*_unused7)();
    void (*_unused8)();
    void (*_unused9)();
    void (*_unused10)();
    void (*_unused11)();
    void (*_unused12)();
    void (*_unused13)();
    void (*_unused14)();
    void (*_unused15)();
    // The art the user edits inside a plug-in group.
    AIErr (*GetPluginArtEditArt)(AIArtHandle art, AIArtHandle* editArt);
    void (*_unused17)();
    // The art the host draws for a plug-in group.
    AIErr (*GetPluginArtResultArt)(AIArtHandle art, AIArtHandle* resultArt);
    void (*_unused19)();
    void (*_unused20)();
    // The plug-in art needs (dirty) or no longer needs (clean) an update.
    AIErr (*MarkPluginArtDirty)(AIArtHandle art);
    AIErr (*MarkPluginArtClean)(AIArtHandle art);
    void (*_unused23)();
    void (*_unused24)();
    // Whether the plug-in art may serve as a clipping mask.
    AIErr (*GetPluginArtClipMaskAllowed)(AIArtHandle art, ASBoolean* allowed);
    AIErr (*SetPluginArtClipMaskAllowed)(AIArtHandle art, ASBoolean allowed);
    void (*_unused27)();
    void (*_unused28)();
    void (*_unused29)();
    void (*_unused30)();
    // The next update the art would get is skipped.
    AIErr (*SilencePluginArtNextUpdate)(AIArtHandle art);
};

static_assert(offsetof(AIPluginGroupSuite, GetPluginArtEditArt) == 15 * sizeof(void (*)()),
              "GetPluginArtEditArt is function 16");
static_assert(offsetof(AIPluginGroupSuite, GetPluginArtClipMaskAllowed) == 24 * sizeof(void (*)()),
              "clip-mask permission is function 25");
static_assert(offsetof(AIPluginGroupSuite, SetPluginArtClipMaskAllowed) == 25 * sizeof(void (*)()),
              "setting it is function 26");
static_assert(offsetof(AIPluginGroupSuite, SilencePluginArtNextUpdate) == 30 * sizeof(void (*)()),
              "silencing the next update is function 31");
