#pragma once
// "AI Annotator Drawer Suite" as the plug-in sees it. Functions are added as the framework comes to call them;
// the framework reaches them by their place in the suite, so unused places are kept.
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIFontSuite.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIAnnotatorDrawerSuite "AI Annotator Drawer Suite"
#define kAIAnnotatorDrawerSuiteVersion 1004

// The drawing context of one annotation pass.
struct AIAnnotatorDrawer;

// Where drawn text sits in its rectangle.
typedef ASInt32 AIAnnotatorTextAlignment;
enum : AIAnnotatorTextAlignment {
    kAIAnnotatorAlignLeft = 0,
    kAIAnnotatorAlignCenter = 1,
    kAIAnnotatorAlignRight = 2,
};

struct AIAnnotatorDrawerSuite {
    void (*SetColor)(AIAnnotatorDrawer* drawer, const AIRGBColor& color);  // 1
    void (*GetColor)(AIAnnotatorDrawer* drawer, AIRGBColor* color);        // 2
    AIErr (*SetLineWidth)(AIAnnotatorDrawer* drawer, AIReal width);        // 3
    void (*reserved4)();
    void (*reserved5)();
    void (*reserved6)();
    AIErr (*DrawLine)(AIAnnotatorDrawer* drawer, const AIPoint& start, const AIPoint& end);  // 7
    AIErr (*DrawRect)(AIAnnotatorDrawer* drawer, const AIRect& rect, ASBoolean fill);        // 8
    AIErr (*DrawPolygon)(AIAnnotatorDrawer* drawer, const AIPoint* points, ASUInt32 count, ASBoolean fill);  // 9
    AIErr (*DrawEllipse)(AIAnnotatorDrawer* drawer, const AIRect& rect, ASBoolean fill);     // 10
    void (*reserved11)();
    void (*reserved12)();
    void (*reserved13)();
    void (*reserved14)();
    // 15: the text in the rectangle, placed by the alignment.
    AIErr (*DrawText)(AIAnnotatorDrawer* drawer, AIUnicodeStringRef text, AIAnnotatorTextAlignment alignment,
                      ASBoolean flag, const AIRect* rect);
    // 16: the rectangle the text takes with the current font, from the anchor ((0, 0) when null).
    AIErr (*GetTextBounds)(AIAnnotatorDrawer* drawer, AIUnicodeStringRef text, const AIPoint* anchor, ASBoolean flag,
                           AIRect* bounds);
    void (*SetFontSize)(AIAnnotatorDrawer* drawer, AIReal size);  // 17
    AIReal (*GetFontSize)(AIAnnotatorDrawer* drawer);             // 18
    void (*reserved19)();
    void (*SetFont)(AIAnnotatorDrawer* drawer, AIFontKey font);  // 20
    void (*reserved21)();
    AIFontKey (*GetFont)(AIAnnotatorDrawer* drawer);  // 22, null when no font was set
    void (*reserved23)();
    void (*reserved24)();
    void (*reserved25)();
    void (*reserved26)();
    void (*reserved27)();
    void (*reserved28)();
    // 29: PNG bytes only, the image's top left at the point.
    AIErr (*DrawPNGImage)(AIAnnotatorDrawer* drawer, const unsigned char* bytes, ASUInt32 byteCount,
                          const AIPoint& topLeft);
    void (*reserved30)();
    void (*reserved31)();
    void (*reserved32)();
    void (*reserved33)();
    void (*reserved34)();
    void (*SetOpacity)(AIAnnotatorDrawer* drawer, AIReal opacity);  // 35
    AIReal (*GetOpacity)(AIAnnotatorDrawer* drawer);                // 36
};
