/*
 * Holds a text container's size and whether its width and height follow the text view's.
 * NSTextView makes one sized to its frame, turns width tracking on, and releases it in its
 * destructor.
 */
#pragma once
// The area a text view lays its text out in.
#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObject.h"

class NSTextContainer : public NSObject {
public:
    static const char* className() { return "NSTextContainer"; }
    NSSize containerSize() const { return _size; }
    void setContainerSize(NSSize size) { _size = size; }
    bool widthTracksTextView() const { return _widthTracks; }
    void setWidthTracksTextView(bool flag) { _widthTracks = flag; }
    bool heightTracksTextView() const { return _heightTracks; }
    void setHeightTracksTextView(bool flag) { _heightTracks = flag; }

private:
    NSSize _size;
    bool _widthTracks;
    bool _heightTracks;
};
