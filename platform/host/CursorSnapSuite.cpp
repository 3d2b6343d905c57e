/*
 * Answers cursor snap calls from three globals: whether snapping applies, an offset added to each
 * tracked point, and the last request text. Installing the suite resets all three.
 */
#include "platform/host/CursorSnapSuite.h"

#include "platform/host/HostState.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

bool gSnaps = true;
AIReal gDh = 0, gDv = 0;
HostState<std::string> gLastRequest;

ASBoolean snapsInView(AIDocumentViewHandle view) { return view && gSnaps ? 1 : 0; }

AIErr track(AIDocumentViewHandle view, const AIRealPoint* start, const AIEvent*, const char* request,
            AIRealPoint* result)
{
    if (!view || !start || !result)
        return kSPBadParameterError;
    *gLastRequest = request ? request : "";
    // Start (10, 20) with offset (2, -1) gives (12, 19).
    result->h = start->h + gDh;
    result->v = start->v + gDv;
    return kNoErr;
}

}  // namespace

void installCursorSnapSuite()
{
    gSnaps = true;
    gDh = gDv = 0;
    gLastRequest->clear();
    AICursorSnapSuite& s = suiteTable<AICursorSnapSuite>();
    s.SnapsInView = snapsInView;
    s.Track = track;
}

void setSnapsInViews(bool snaps) { gSnaps = snaps; }

void setSnapOffset(AIReal dh, AIReal dv)
{
    gDh = dh;
    gDv = dv;
}

std::string lastSnapRequest() { return *gLastRequest; }

}  // namespace host
