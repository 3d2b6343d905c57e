#pragma once
// "AI Tool Suite" as the plug-in sees it. Functions are added as the framework comes to call them;
// the framework reaches some by their place in the suite, so unused places are kept.
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/SPTypes.h"

#define kAIToolSuite "AI Tool Suite"
#define kAIToolSuiteVersion 1012

#define kAIToolCaller "AI Tool"

typedef ASInt32 AIToolOptions;
typedef ASInt16 AIToolType;
// The number that stands for no tool.
#define kNoTool -2

// What a new tool shows in the toolbox and where it goes.
struct AIAddToolData {
    char* title;
    char* tooltip;
    ASInt32 reserved;
    ASInt32 normalIconResID;
    ASInt32 darkIconResID;
    AIToolType sameGroupAs;
    AIToolType sameToolsetAs;
};

struct AIToolSuite {
    AIErr (*AddTool)(SPPluginRef self, const char* name, AIAddToolData* data, AIToolOptions options,
                     AIToolHandle* tool);                                               // 1
    void (*reserved2)();
    AIErr (*GetToolName)(AIToolHandle tool, char** name);                               // 3
    AIErr (*GetToolOptions)(AIToolHandle tool, AIToolOptions* options);                 // 4
    AIErr (*SetToolOptions)(AIToolHandle tool, AIToolOptions options);                  // 5
    AIErr (*GetSelectedTool)(AIToolHandle* tool);                                       // 6
    AIErr (*SetSelectedTool)(AIToolHandle tool);                                        // 7
    void (*reserved8)();
    void (*reserved9)();
    AIErr (*GetToolHandleFromNumber)(AIToolType number, AIToolHandle* tool);            // 10
    AIErr (*GetToolNumberFromName)(const char* name, AIToolType* number);               // 11
    void (*reserved12)();
    AIErr (*GetToolNumberFromHandle)(AIToolHandle tool, AIToolType* number);            // 13
    void (*reserved14)();
    AIErr (*GetToolTitle)(AIToolHandle tool, char** title);                             // 15
    AIErr (*SetToolTitle)(AIToolHandle tool, const char* title);                        // 16
    AIErr (*GetTooltip)(AIToolHandle tool, char** tip);                                 // 17
    AIErr (*SetTooltip)(AIToolHandle tool, const char* tip);                            // 18
};
