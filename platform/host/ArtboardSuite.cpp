#include "platform/host/ArtboardSuite.h"

#include <map>
#include <memory>

#include "platform/host/Host.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

struct Board {
    std::string name;
    AIRealRect bounds;
    AIRealPoint rulerOrigin;
};

std::map<AIDocumentHandle, std::vector<Board>> gBoards;
std::map<AIDocumentHandle, ASInt32> gCurrent;

AIDocumentHandle currentDocument()
{
    Host* host = Host::current();
    return host ? static_cast<const Host*>(host)->currentDocument() : nullptr;
}

Board* boardOf(AIDocumentHandle document, ASInt32 index)
{
    auto it = gBoards.find(document);
    if (it == gBoards.end() || index < 0 || (size_t)index >= it->second.size())
        return nullptr;
    return &it->second[(size_t)index];
}
std::vector<std::unique_ptr<_t_AIArtboardRange>> gRanges;
std::vector<std::unique_ptr<_t_AIArtboardRangeIterator>> gIterators;

std::vector<Board>* currentBoards()
{
    AIDocumentHandle document = currentDocument();
    if (!document)
        return nullptr;
    return &gBoards[document];
}

const Board* board(ASInt32 index)
{
    std::vector<Board>* boards = currentBoards();
    if (!boards || index < 0 || (size_t)index >= boards->size())
        return nullptr;
    return &(*boards)[(size_t)index];
}

AIErr count(ASInt32* n)
{
    std::vector<Board>* boards = currentBoards();
    if (!n || !boards)
        return kSPBadParameterError;
    *n = (ASInt32)boards->size();
    return kNoErr;
}

AIErr bounds(ASInt32 index, AIRealRect* out)
{
    const Board* b = board(index);
    if (!b || !out)
        return kSPBadParameterError;
    *out = b->bounds;
    return kNoErr;
}

AIErr name(ASInt32 index, const char** out)
{
    const Board* b = board(index);
    if (!b || !out)
        return kSPBadParameterError;
    *out = b->name.c_str();
    return kNoErr;
}

AIErr rulerOrigin(ASInt32 index, AIRealPoint* out)
{
    const Board* b = board(index);
    if (!b || !out)
        return kSPBadParameterError;
    *out = b->rulerOrigin;
    return kNoErr;
}

AIErr activeIndex(ASInt32* index)
{
    AIDocumentHandle document = currentDocument();
    if (!index || !document)
        return kSPBadParameterError;
    auto it = gCurrent.find(document);
    if (it == gCurrent.end() || !boardOf(document, it->second))
        return nuvFourCC("ABD?");
    *index = it->second;
    return kNoErr;
}

bool knownRange(AIArtboardRangeHandle range)
{
    for (auto const& r : gRanges)
        if (r.get() == range)
            return true;
    return false;
}

AIErr begin(AIArtboardRangeHandle range, AIArtboardRangeIterator* iterator)
{
    if (!knownRange(range) || !iterator)
        return kSPBadParameterError;
    gIterators.emplace_back(new _t_AIArtboardRangeIterator{range, 0});
    *iterator = gIterators.back().get();
    return kNoErr;
}

AIErr next(AIArtboardRangeIterator iterator, ASInt32* index)
{
    if (!iterator || !index)
        return kSPBadParameterError;
    if (iterator->next >= iterator->range->indices.size())
        return nuvFourCC("END!");
    *index = iterator->range->indices[iterator->next++];
    return kNoErr;
}

}  // namespace

void installArtboardSuite()
{
    gBoards.clear();
    gCurrent.clear();
    gIterators.clear();
    gRanges.clear();
    AIArtboardSuite& boards = suiteTable<AIArtboardSuite>();
    boards.GetArtboardCount = count;
    boards.GetArtboardBounds = bounds;
    boards.GetArtboardName = name;
    boards.GetArtboardRulerOrigin = rulerOrigin;
    boards.GetActiveArtboardIndex = activeIndex;
    AIArtboardRangeSuite& ranges = suiteTable<AIArtboardRangeSuite>();
    ranges.Begin = begin;
    ranges.Next = next;
}

void addArtboard(AIDocumentHandle document, const std::string& name, AIRealRect bounds)
{
    std::vector<Board>& boards = gBoards[document];
    boards.push_back(Board{name, bounds, AIRealPoint{bounds.left, bounds.top}});
    if (boards.size() == 1)
        gCurrent[document] = 0;
}

void removeArtboard(AIDocumentHandle document, ASInt32 index)
{
    if (!boardOf(document, index))
        return;
    std::vector<Board>& boards = gBoards[document];
    boards.erase(boards.begin() + index);
    auto it = gCurrent.find(document);
    if (it != gCurrent.end()) {
        if (it->second == index)
            it->second = -1;
        else if (it->second > index)
            --it->second;
    }
}

void setArtboardName(AIDocumentHandle document, ASInt32 index, const std::string& name)
{
    if (Board* b = boardOf(document, index))
        b->name = name;
}

void setArtboardBounds(AIDocumentHandle document, ASInt32 index, AIRealRect bounds)
{
    if (Board* b = boardOf(document, index))
        b->bounds = bounds;
}

void setArtboardRulerOrigin(AIDocumentHandle document, ASInt32 index, AIRealPoint origin)
{
    if (Board* b = boardOf(document, index))
        b->rulerOrigin = origin;
}

void setCurrentArtboard(AIDocumentHandle document, ASInt32 index) { gCurrent[document] = index; }

AIArtboardRangeHandle newArtboardRange(const std::vector<ASInt32>& indices)
{
    gRanges.emplace_back(new _t_AIArtboardRange{indices});
    return gRanges.back().get();
}

}  // namespace host
