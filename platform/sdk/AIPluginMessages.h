#pragma once
// The message records the host sends with each caller, laid out as the host lays them out (LP64).
// Every record begins with SPMessageData; the handle a message is about follows at byte 32.
#include <cstddef>
#include <cstdint>

#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPMessageData.h"

struct _t_AINotifierOpaque;
typedef _t_AINotifierOpaque* AINotifierHandle;
struct _t_AITimerOpaque;
typedef _t_AITimerOpaque* AITimerHandle;
struct _t_AIMenuItemOpaque;
typedef _t_AIMenuItemOpaque* AIMenuItemHandle;
struct _t_AIToolOpaque;
typedef _t_AIToolOpaque* AIToolHandle;
struct _t_AIAnnotatorOpaque;
typedef _t_AIAnnotatorOpaque* AIAnnotatorHandle;
struct _t_AIDocumentViewOpaque;
typedef _t_AIDocumentViewOpaque* AIDocumentViewHandle;
struct _t_AIFileFormatOpaque;
typedef _t_AIFileFormatOpaque* AIFileFormatHandle;
struct _t_AIDocumentOpaque;
typedef _t_AIDocumentOpaque* AIDocumentHandle;
struct _t_AILayerOpaque;
typedef _t_AILayerOpaque* AILayerHandle;
struct _t_AIArtboardRange;
typedef _t_AIArtboardRange* AIArtboardRangeHandle;
struct ArtObject;
typedef ArtObject* AIArtHandle;

namespace ai {
class FilePath;
}

#define kAINotifierCaller "AI Notifier"
#define kAINotifierNotifySelector "AI Notify"
#define kAITimerCaller "AI Timer"
#define kAITimerGoSelector "AI Go"
#define kAIApplicationStartedNotifier "AI Application Started Notifier"
#define kAIApplicationShutdownNotifier "AI Application Shutdown Notifier"
#define kAIDocumentOpenedNotifier "AI Document Opened Notifier"
#define kAIDocumentAboutToCloseNotifier "AI Document About To Close Notifier"

// "AI Notifier": which notifier fired, its type name and the notification's own data.
struct AINotifierMessage {
    SPMessageData d;
    AINotifierHandle notifier;
    const char* type;
    void* notifyData;
};
static_assert(offsetof(AINotifierMessage, notifier) == 32, "notifier handle at 32");
static_assert(offsetof(AINotifierMessage, type) == 40, "notifier type name at 40");
static_assert(offsetof(AINotifierMessage, notifyData) == 48, "notification data at 48");
static_assert(sizeof(AINotifierMessage) == 56, "notifier record size");

// "AI Timer".
struct AITimerMessage {
    SPMessageData d;
    AITimerHandle timer;
};
static_assert(offsetof(AITimerMessage, timer) == 32, "timer handle at 32");
static_assert(sizeof(AITimerMessage) == 40, "timer record size");

// "AI Menu".
struct AIMenuMessage {
    SPMessageData d;
    AIMenuItemHandle menuItem;
};
static_assert(offsetof(AIMenuMessage, menuItem) == 32, "menu item handle at 32");
static_assert(sizeof(AIMenuMessage) == 40, "menu record size");


// The host's event record that a tool message may point to.
struct AIEvent {
    ASUInt16 what;
    uint64_t message;
    uint64_t when;
    int32_t whereH;
    int32_t whereV;
    ASUInt16 modifiers;
};
static_assert(offsetof(AIEvent, modifiers) == 32, "event modifier flags at 32");

// "AI Tool".
struct AIToolMessage {
    SPMessageData d;
    AIToolHandle tool;
    AIRealPoint cursor;
    ASInt16 pressure;
    AIEvent* event;
    ASInt16 stylusWheel;
    ASInt16 tilt;
    ASInt16 bearing;
    ASInt16 rotation;
};
static_assert(offsetof(AIToolMessage, tool) == 32, "tool handle at 32");
static_assert(offsetof(AIToolMessage, cursor) == 40, "cursor at 40");
static_assert(offsetof(AIToolMessage, pressure) == 48, "pressure at 48");
static_assert(offsetof(AIToolMessage, event) == 56, "event at 56");
static_assert(offsetof(AIToolMessage, stylusWheel) == 64, "stylus wheel at 64");
static_assert(offsetof(AIToolMessage, tilt) == 66, "tilt at 66");
static_assert(offsetof(AIToolMessage, bearing) == 68, "bearing at 68");
static_assert(offsetof(AIToolMessage, rotation) == 70, "rotation at 70");
static_assert(sizeof(AIToolMessage) == 72, "tool record size");

// An invalidated rectangle of an annotation pass, in view coordinates.
struct AIRect32 {
    float left, top, right, bottom;
};
static_assert(sizeof(AIRect32) == 16, "four 32-bit floats");

// "AI Annotation".
struct AIAnnotatorMessage {
    SPMessageData d;
    AIAnnotatorHandle annotator;
    AIDocumentViewHandle view;
    ASInt32 draw;            // non-zero: draw; zero: the annotations are to be invalidated
    ASInt32 reserved52;
    void* dragScroll;        // non-null when a drag-scroll triggered the pass
    int64_t reserved64[2];
    ASBoolean showEdges;
    AIRect32* invalidationRects;
    int32_t numInvalidationRects;
    void* drawContext;
};
static_assert(offsetof(AIAnnotatorMessage, annotator) == 32, "annotator handle at 32");
static_assert(offsetof(AIAnnotatorMessage, view) == 40, "view at 40");
static_assert(offsetof(AIAnnotatorMessage, draw) == 48, "drawing flag at 48");
static_assert(offsetof(AIAnnotatorMessage, dragScroll) == 56, "drag scroll at 56");
static_assert(offsetof(AIAnnotatorMessage, showEdges) == 80, "show edges at 80");
static_assert(offsetof(AIAnnotatorMessage, invalidationRects) == 88, "rectangles at 88");
static_assert(offsetof(AIAnnotatorMessage, numInvalidationRects) == 96, "rectangle count at 96");
static_assert(offsetof(AIAnnotatorMessage, drawContext) == 104, "drawing context at 104");
static_assert(sizeof(AIAnnotatorMessage) == 112, "annotator record size");

// "AI File Format". The path slot points at the host's own ai::FilePath for the call: the plug-in
// reads it, or assigns another path to it to save elsewhere.
struct AIFileFormatMessage {
    SPMessageData d;
    AIFileFormatHandle fileFormat;
    ASInt32 option;
    void* reserved48;
    void* actionParm;
    ai::FilePath* filePath;
    ASInt32 extendedOp;
    AIArtboardRangeHandle artboardRange;
};
static_assert(offsetof(AIFileFormatMessage, fileFormat) == 32, "file format handle at 32");
static_assert(offsetof(AIFileFormatMessage, option) == 40, "options at 40");
static_assert(offsetof(AIFileFormatMessage, actionParm) == 56, "action parameters at 56");
static_assert(offsetof(AIFileFormatMessage, filePath) == 64, "file path at 64");
static_assert(offsetof(AIFileFormatMessage, extendedOp) == 72, "extended flag at 72");
static_assert(offsetof(AIFileFormatMessage, artboardRange) == 80, "artboard range at 80");

// "AI Plugin Group": the art the message is about at 40; the rest is the host's.
struct AIPluginGroupMessage {
    SPMessageData d;
    void* group;
    AIArtHandle art;
    unsigned char rest[136];
};
static_assert(offsetof(AIPluginGroupMessage, art) == 40, "art handle at 40");
static_assert(sizeof(AIPluginGroupMessage) == 184, "plugin group record size");
