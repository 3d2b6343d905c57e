#pragma once
// What drawing records: one item per call, in the drawing view's own coordinates. Each view's
// drawing is bracketed by a view item carrying its class and its frame in window coordinates
// (y up). A display list serialises to bytes (what dataWithPDFInsideRect answers) and parses back.
#include <memory>
#include <string>
#include <vector>

#include "platform/appkit/NSGeometry.h"

namespace nuvappkit {

struct Rgba {
    double r, g, b, a;
};

// 'M' move and 'L' line use rect.origin; 'Z' closes; 'R' a rectangle; 'O' the oval in rect.
struct PathElement {
    char op;
    NSRect rect;
};

// Attributes of a run of a drawn string (UTF-16 offsets).
struct TextRun {
    size_t location;
    size_t length;
    std::string font;
    double size;
    bool hasColor;
    Rgba color;
    int underline;
};

struct DisplayItem {
    enum Kind {
        BeginView,
        EndView,
        SaveState,
        RestoreState,
        FillColor,
        StrokeColor,
        FillRect,
        FrameRect,
        FillPath,
        StrokePath,
        Clip,
        String,
        Image,
    };
    Kind kind = BeginView;
    NSRect rect = NSZeroRect;      // where it is drawn; for a view, its frame in window coordinates
    NSRect fromRect = NSZeroRect;  // part of an image
    int operation = 0;             // compositing operation
    double fraction = 1;           // image opacity
    double lineWidth = 1;
    Rgba color = {0, 0, 0, 1};
    bool flipped = false;          // view flipped; image drawn respecting flip
    std::string name;              // view class, image name
    std::string text;              // string drawn (UTF-8)
    int alignment = 0;
    std::vector<PathElement> path;
    std::vector<TextRun> runs;
    // What an image made from a display list draws.
    std::shared_ptr<const std::vector<DisplayItem>> content;
};

typedef std::vector<DisplayItem> DisplayList;

const char* kindName(DisplayItem::Kind kind);
// Bytes that parseDisplayList reads back; bounds is the area the list was made for.
std::string serialiseDisplayList(DisplayList const& list, NSRect bounds);
// False, leaving list and bounds alone, when bytes is not a serialised display list.
bool parseDisplayList(std::string const& bytes, DisplayList* list, NSRect* bounds);
// One line per item, for tests and the host program: "fill-rect 0 0 10 10", "view NSButton ...".
std::string describeDisplayList(DisplayList const& list);

}  // namespace nuvappkit
