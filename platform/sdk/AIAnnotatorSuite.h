#pragma once
// "AI Annotator Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIAnnotatorSuite "AI Annotator Suite"
#define kAIAnnotatorSuiteVersion 1005

#define kAIAnnotatorCaller "AI Annotation"
#define kAIAnnotatorDrawSelector "AI Draw"
#define kAIAnnotatorInvalidateSelector "AI Invalidate"

struct AIAnnotatorSuite {
    AIErr (*AddAnnotator)(SPPluginRef self, char* name, AIAnnotatorHandle* annotator);
    AIErr (*GetAnnotatorName)(AIAnnotatorHandle annotator, const char** name);
    AIErr (*GetAnnotatorActive)(AIAnnotatorHandle annotator, ASBoolean* active);
    AIErr (*SetAnnotatorActive)(AIAnnotatorHandle annotator, ASBoolean active);
    AIErr (*GetAnnotatorOptions)(AIAnnotatorHandle annotator, ASInt32* options);
    AIErr (*SetAnnotatorOptions)(AIAnnotatorHandle annotator, ASInt32 options);
    void (*reserved7)();
    // Asks for the annotations inside the rectangle (view pixels) of the view to be drawn again.
    AIErr (*InvalidateAnnotationRect)(AIDocumentViewHandle view, const AIRect* rect);    // 8
};
