/*
 * Keeps one document's artboards in a vector with the index of the active one, and shifts that
 * index on insert and remove so it keeps naming the same artboard, or -1 once that artboard is
 * gone. Separately, two static registries map each handed-out list and properties record to the
 * unique_ptr that owns it. isList and isRecord check a pointer against a registry, releaseList and
 * disposeRecord erase it (which deletes the object), and the live counts are the registry sizes.
 */
#include "platform/host/model/ArtboardList.h"

#include <map>
#include <memory>

namespace host {

namespace {

std::map<const _t_AIArtboardList*, std::unique_ptr<_t_AIArtboardList>>& lists()
{
    // Allocated once and never deleted, so the registry is never destroyed at exit and stays
    // usable by code that runs during static destruction.
    static auto* live = new std::map<const _t_AIArtboardList*, std::unique_ptr<_t_AIArtboardList>>;
    return *live;
}

std::map<const _t_AIArtboardProperties*, std::unique_ptr<_t_AIArtboardProperties>>& records()
{
    static auto* live = new std::map<const _t_AIArtboardProperties*, std::unique_ptr<_t_AIArtboardProperties>>;
    return *live;
}

}  // namespace

ArtboardList::Board* ArtboardList::at(ASInt32 index)
{
    if (index < 0 || (size_t)index >= _boards.size())
        return nullptr;
    return &_boards[(size_t)index];
}

void ArtboardList::add(Board const& board)
{
    _boards.push_back(board);
    // Only the first artboard added to an empty list becomes active. Later adds leave _active
    // alone, even at -1 after the active artboard was removed.
    if (_boards.size() == 1)
        _active = 0;
}

bool ArtboardList::insert(ASInt32 index, Board const& board)
{
    if (index < 0 || (size_t)index > _boards.size())
        return false;
    _boards.insert(_boards.begin() + index, board);
    if (_boards.size() == 1)
        _active = 0;
    else if (_active >= index)
        ++_active;
    return true;
}

bool ArtboardList::remove(ASInt32 index)
{
    if (!at(index))
        return false;
    _boards.erase(_boards.begin() + index);
    // With active 3, removing 1 makes it 2; removing 5 leaves it at 3.
    if (_active == index)
        _active = -1;
    else if (_active > index)
        --_active;
    return true;
}

bool ArtboardList::setActive(ASInt32 index)
{
    if (index != -1 && !at(index))
        return false;
    _active = index;
    return true;
}

ArtboardList::Board ArtboardList::defaultBoard() const
{
    Board b;
    // With two artboards present the default is named "Artboard 3".
    b.name = "Artboard " + std::to_string(_boards.size() + 1);
    b.bounds = AIRealRect{0, 792, 612, 0};
    b.rulerOrigin = AIRealPoint{0, 792};
    return b;
}

_t_AIArtboardList* ArtboardList::newList(AIDocumentHandle document)
{
    std::unique_ptr<_t_AIArtboardList> list(new _t_AIArtboardList{document});
    _t_AIArtboardList* out = list.get();
    // The registry key is the raw pointer, and the unique_ptr stored under it owns the object.
    lists()[out] = std::move(list);
    return out;
}

bool ArtboardList::isList(const _t_AIArtboardList* list) { return list && lists().count(list) > 0; }

bool ArtboardList::releaseList(_t_AIArtboardList* list) { return list && lists().erase(list) > 0; }

int ArtboardList::liveLists() { return (int)lists().size(); }

ArtboardRef ArtboardList::newRecord(Board const& board)
{
    std::unique_ptr<_t_AIArtboardProperties> record(new _t_AIArtboardProperties(board));
    ArtboardRef out = record.get();
    records()[out] = std::move(record);
    return out;
}

bool ArtboardList::isRecord(const _t_AIArtboardProperties* record)
{
    return record && records().count(record) > 0;
}

bool ArtboardList::disposeRecord(ArtboardRef record) { return record && records().erase(record) > 0; }

int ArtboardList::liveRecords() { return (int)records().size(); }

}  // namespace host
