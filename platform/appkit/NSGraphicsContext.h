#pragma once
// The current drawing destination. Headless, a context records each drawing call into a display
// list (nuvappkit::DisplayList) instead of rasterising it. Contexts nest: a display pass or a
// lockFocus pushes one and pops it afterwards.
#include <vector>

#include "platform/appkit/DisplayList.h"
#include "platform/appkit/NSObject.h"

class NSGraphicsContext : public NSObject {
public:
    static const char* className() { return "NSGraphicsContext"; }
    // Nil when nothing is being drawn.
    static NSGraphicsContext* currentContext();
    static void setCurrentContext(NSGraphicsContext* context);
    // Save and restore the current context's state (colours, clip); recorded.
    static void saveGraphicsState();
    static void restoreGraphicsState();

    // Autoreleased; records into list, which must outlive the context's use.
    static NSGraphicsContext* graphicsContextWithDisplayList(nuvappkit::DisplayList* list);
    // Makes context current (retaining it) until the matching pop.
    static void push(NSGraphicsContext* context);
    static void pop();

    bool isFlipped() const { return _flipped; }
    void setFlipped(bool flipped) { _flipped = flipped; }
    void record(nuvappkit::DisplayItem item);
    nuvappkit::DisplayList* displayList() const { return _list; }
    nuvappkit::Rgba fillColor() const { return _state.fill; }
    nuvappkit::Rgba strokeColor() const { return _state.stroke; }
    void setFillColor(nuvappkit::Rgba c);
    void setStrokeColor(nuvappkit::Rgba c);
    // Without recording: restores the state between views.
    void setFillColorSilently(nuvappkit::Rgba c) { _state.fill = c; }
    void setStrokeColorSilently(nuvappkit::Rgba c) { _state.stroke = c; }
    void saveState();
    void restoreState();

private:
    struct State {
        nuvappkit::Rgba fill;
        nuvappkit::Rgba stroke;
    };
    nuvappkit::DisplayList* _list;
    bool _flipped;
    State _state;
    std::vector<State> _saved;
};
