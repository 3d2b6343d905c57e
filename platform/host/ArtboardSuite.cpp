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
};

std::map<AIDocumentHandle, std::vector<Board>> gBoards;
std::vector<std::unique_ptr<_t_AIArtboardRange>> gRanges;
std::vector<std::unique_ptr<_t_AIArtboardRangeIterator>> gIterators;

std::vector<Board>* currentBoards()
{
    Host* host = Host::current();
    AIDocumentHandle document = host ? static_cast<const Host*>(host)->currentDocument() : nullptr;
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
    gIterators.clear();
    gRanges.clear();
    AIArtboardSuite& boards = suiteTable<AIArtboardSuite>();
    boards.GetArtboardCount = count;
    boards.GetArtboardBounds = bounds;
    boards.GetArtboardName = name;
    AIArtboardRangeSuite& ranges = suiteTable<AIArtboardRangeSuite>();
    ranges.Begin = begin;
    ranges.Next = next;
}

void addArtboard(AIDocumentHandle document, const std::string& name, AIRealRect bounds)
{
    gBoards[document].push_back(Board{name, bounds});
}

AIArtboardRangeHandle newArtboardRange(const std::vector<ASInt32>& indices)
{
    gRanges.emplace_back(new _t_AIArtboardRange{indices});
    return gRanges.back().get();
}

}  // namespace host
