/*
 * Serves a document's artboards through the Artboard and Artboard Range suites. Callers get a list
 * handle for the current document from GetArtboardList and then work on boards by index through
 * it. listed checks every list call: the handle must be a live list whose document is still open.
 * Property records are standalone copies made by newRecord and freed by Dispose, and a board
 * changes only when a record is passed to Update or Insert. Ranges and their iterators live in
 * host-state vectors that are emptied each time the suite is installed. The functions at the end
 * let the host edit artboards directly and read its live list and record counts.
 */
#include "platform/host/ArtboardSuite.h"

#include <memory>

#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/HostState.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");
// Returned by GetActive when the stored active index does not name an existing board.
const AIErr kNoActiveErr = nuvFourCC("ABD?");

// The host, the document handle, its open status and its model must all be present, or the result
// is null.
ArtboardList* boardsOf(AIDocumentHandle document)
{
    Host* host = Host::current();
    if (!host || !document || !host->isOpenDocument(document) || !document->model)
        return nullptr;
    return &document->model->artboards;
}

// The artboards behind a list the host handed out, while its document is open; counts the call.
AIErr listed(const char* function, ArtboardListRef list, ArtboardList*& boards)
{
    boards = nullptr;
    if (!ArtboardList::isList(list))
        return kSPBadParameterError;
    // The call is noted on the list's model before boardsOf runs, so a closed document still
    // records it and then reports "DOC?".
    if (HostDocument* d = list->document ? list->document->model.get() : nullptr)
        d->noteCall(function);
    boards = boardsOf(list->document);
    return boards ? kNoErr : kNoDocumentErr;
}

// Init yields a null record. Clone returns null for it, and Insert uses defaultBoard in its place.
AIErr abInit(ArtboardRef* properties)
{
    if (!properties)
        return kSPBadParameterError;
    *properties = nullptr;
    return kNoErr;
}

AIErr abCloneArtboard(ArtboardRef* out, ArtboardRef properties)
{
    if (!out || (properties && !ArtboardList::isRecord(properties)))
        return kSPBadParameterError;
    *out = properties ? ArtboardList::newRecord(*properties) : nullptr;
    return kNoErr;
}

AIErr abDispose(ArtboardRef properties)
{
    // Disposing null succeeds with no action; other non-records are refused.
    if (!properties)
        return kNoErr;
    return ArtboardList::disposeRecord(properties) ? kNoErr : kSPBadParameterError;
}

AIErr abGetPosition(ArtboardRef properties, AIRealRect* bounds)
{
    if (!ArtboardList::isRecord(properties) || !bounds)
        return kSPBadParameterError;
    *bounds = properties->bounds;
    return kNoErr;
}

AIErr abSetPosition(ArtboardRef properties, AIRealRect bounds)
{
    if (!ArtboardList::isRecord(properties))
        return kSPBadParameterError;
    properties->bounds = bounds;
    return kNoErr;
}

AIErr abGetRulerOrigin(ArtboardRef properties, AIRealPoint* origin)
{
    if (!ArtboardList::isRecord(properties) || !origin)
        return kSPBadParameterError;
    *origin = properties->rulerOrigin;
    return kNoErr;
}

AIErr abSetRulerOrigin(ArtboardRef properties, AIRealPoint origin)
{
    if (!ArtboardList::isRecord(properties))
        return kSPBadParameterError;
    properties->rulerOrigin = origin;
    return kNoErr;
}

AIErr abGetName(ArtboardRef properties, AIUnicodeStringRef* name)
{
    if (!ArtboardList::isRecord(properties) || !name)
        return kSPBadParameterError;
    return makeHostString(properties->name, name);
}

AIErr abSetName(ArtboardRef properties, AIUnicodeStringRef name)
{
    std::string text;
    if (!ArtboardList::isRecord(properties) || !readHostString(name, text))
        return kSPBadParameterError;
    properties->name = text;
    return kNoErr;
}

AIErr abGetArtboardList(ArtboardListRef* list)
{
    if (!list)
        return kSPBadParameterError;
    *list = nullptr;
    Host* host = Host::current();
    AIDocumentHandle document = host ? static_cast<const Host*>(host)->currentDocument() : nullptr;
    if (!boardsOf(document))
        return kNoDocumentErr;
    document->model->noteCall("GetArtboardList");
    *list = ArtboardList::newList(document);
    return kNoErr;
}

AIErr abReleaseArtboardList(ArtboardListRef list)
{
    return ArtboardList::releaseList(list) ? kNoErr : kSPBadParameterError;
}

AIErr abGetCount(ArtboardListRef list, ASInt32* count)
{
    ArtboardList* boards;
    if (AIErr e = listed("GetCount", list, boards))
        return e;
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt32)boards->count();
    return kNoErr;
}

AIErr abGetArtboardProperties(ArtboardListRef list, ASInt32 index, ArtboardRef* properties)
{
    ArtboardList* boards;
    if (AIErr e = listed("GetArtboardProperties", list, boards))
        return e;
    const ArtboardList::Board* b = boards->at(index);
    if (!b || !properties)
        return kSPBadParameterError;
    // A record already in *properties is overwritten in place. Anything else there is replaced by
    // a new record, which the caller must Dispose.
    if (ArtboardList::isRecord(*properties))
        **properties = *b;
    else
        *properties = ArtboardList::newRecord(*b);
    return kNoErr;
}

AIErr abGetActive(ArtboardListRef list, ASInt32* index)
{
    ArtboardList* boards;
    if (AIErr e = listed("GetActive", list, boards))
        return e;
    if (!index)
        return kSPBadParameterError;
    // The active index goes through at(), so an index that names no board reports "ABD?" and
    // leaves *index unwritten.
    if (!boards->at(boards->active()))
        return kNoActiveErr;
    *index = boards->active();
    return kNoErr;
}

AIErr abSetActive(ArtboardListRef list, ASInt32 index)
{
    ArtboardList* boards;
    if (AIErr e = listed("SetActive", list, boards))
        return e;
    // setActive runs only after at() accepts the index.
    return boards->at(index) && boards->setActive(index) ? kNoErr : kSPBadParameterError;
}

AIErr abInsert(ArtboardListRef list, ArtboardRef properties, ASInt32* index)
{
    ArtboardList* boards;
    if (AIErr e = listed("Insert", list, boards))
        return e;
    if (!index || (properties && !ArtboardList::isRecord(properties)))
        return kSPBadParameterError;
    // *index is read as the insert position, not written; a null record inserts the list's default
    // board.
    ArtboardList::Board b = properties ? *properties : boards->defaultBoard();
    return boards->insert(*index, b) ? kNoErr : kSPBadParameterError;
}

// The host keeps at least one artboard: the last one is not deleted.
AIErr abDelete(ArtboardListRef list, ASInt32 index)
{
    ArtboardList* boards;
    if (AIErr e = listed("Delete", list, boards))
        return e;
    // Even a valid index is refused with one board left. For example, with two boards, deleting
    // index 0 succeeds and the next delete fails.
    if (boards->count() <= 1)
        return kSPBadParameterError;
    return boards->remove(index) ? kNoErr : kSPBadParameterError;
}

AIErr abUpdate(ArtboardListRef list, ASInt32 index, ArtboardRef properties)
{
    ArtboardList* boards;
    if (AIErr e = listed("Update", list, boards))
        return e;
    ArtboardList::Board* b = boards->at(index);
    if (!b || !ArtboardList::isRecord(properties))
        return kSPBadParameterError;
    *b = *properties;
    return kNoErr;
}

// Range and iterator handles are raw pointers into these vectors and stay valid until
// installArtboardSuite clears them.
HostState<std::vector<std::unique_ptr<_t_AIArtboardRange>>> gRanges;
HostState<std::vector<std::unique_ptr<_t_AIArtboardRangeIterator>>> gIterators;

// Linear search, so only handles made by newArtboardRange pass.
bool knownRange(AIArtboardRangeHandle range)
{
    for (auto const& r : *gRanges)
        if (r.get() == range)
            return true;
    return false;
}

AIErr begin(AIArtboardRangeHandle range, AIArtboardRangeIterator* iterator)
{
    if (!knownRange(range) || !iterator)
        return kSPBadParameterError;
    // Each Begin adds a new iterator at position 0; iterators are removed only when the vector is
    // cleared.
    gIterators->emplace_back(new _t_AIArtboardRangeIterator{range, 0});
    *iterator = gIterators->back().get();
    return kNoErr;
}

AIErr next(AIArtboardRangeIterator iterator, ASInt32* index)
{
    if (!iterator || !index)
        return kSPBadParameterError;
    // A range {2,5} gives 2, then 5, then the "END!" code on every later call.
    if (iterator->next >= iterator->range->indices.size())
        return nuvFourCC("END!");
    *index = iterator->range->indices[iterator->next++];
    return kNoErr;
}

}  // namespace

void installArtboardSuite()
{
    // Clearing here invalidates every range and iterator handle given out before.
    gIterators->clear();
    gRanges->clear();
    AIArtboardSuite& s = suiteTable<AIArtboardSuite>();
    s.Init = abInit;
    s.CloneArtboard = abCloneArtboard;
    s.Dispose = abDispose;
    s.GetPosition = abGetPosition;
    s.SetPosition = abSetPosition;
    s.GetRulerOrigin = abGetRulerOrigin;
    s.SetRulerOrigin = abSetRulerOrigin;
    s.GetName = abGetName;
    s.SetName = abSetName;
    s.GetArtboardList = abGetArtboardList;
    s.ReleaseArtboardList = abReleaseArtboardList;
    s.GetCount = abGetCount;
    s.GetArtboardProperties = abGetArtboardProperties;
    s.GetActive = abGetActive;
    s.SetActive = abSetActive;
    s.Insert = abInsert;
    s.Delete = abDelete;
    s.Update = abUpdate;
    AIArtboardRangeSuite& ranges = suiteTable<AIArtboardRangeSuite>();
    ranges.Begin = begin;
    ranges.Next = next;
}

void addArtboard(AIDocumentHandle document, const std::string& name, AIRealRect bounds)
{
    // The ruler origin starts at the bounds' left-top corner. Without a document or model the call
    // does nothing.
    if (ArtboardList* boards = document && document->model ? &document->model->artboards : nullptr)
        boards->add(ArtboardList::Board{name, bounds, AIRealPoint{bounds.left, bounds.top}});
}

void removeArtboard(AIDocumentHandle document, ASInt32 index)
{
    // remove's result is ignored. Unlike Delete, this path can remove the last artboard.
    if (document && document->model)
        document->model->artboards.remove(index);
}

void setArtboardName(AIDocumentHandle document, ASInt32 index, const std::string& name)
{
    // at() yields null for an index with no board, so the setter does nothing then; the same holds
    // for the two setters below.
    if (ArtboardList::Board* b = document && document->model ? document->model->artboards.at(index) : nullptr)
        b->name = name;
}

void setArtboardBounds(AIDocumentHandle document, ASInt32 index, AIRealRect bounds)
{
    if (ArtboardList::Board* b = document && document->model ? document->model->artboards.at(index) : nullptr)
        b->bounds = bounds;
}

void setArtboardRulerOrigin(AIDocumentHandle document, ASInt32 index, AIRealPoint origin)
{
    if (ArtboardList::Board* b = document && document->model ? document->model->artboards.at(index) : nullptr)
        b->rulerOrigin = origin;
}

void setCurrentArtboard(AIDocumentHandle document, ASInt32 index)
{
    // setActive's result is ignored, so a rejected index goes unreported.
    if (document && document->model)
        document->model->artboards.setActive(index);
}

int liveArtboardLists() { return ArtboardList::liveLists(); }

int liveArtboardProperties() { return ArtboardList::liveRecords(); }

AIArtboardRangeHandle newArtboardRange(const std::vector<ASInt32>& indices)
{
    // The new range can be passed to Begin until the next installArtboardSuite.
    gRanges->emplace_back(new _t_AIArtboardRange{indices});
    return gRanges->back().get();
}

}  // namespace host
