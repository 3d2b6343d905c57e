#pragma once
// One document's artboards, in list order (index 0 first), and which one is active. Plug-ins reach
// them through artboard lists and properties records; both are host objects, counted process-wide
// until they are given back, so that tests can show none is left.
#include <string>
#include <vector>

#include "platform/sdk/AIArtboardSuite.h"

// A plug-in's hold on the current document's artboard list.
struct _t_AIArtboardList {
    AIDocumentHandle document;
};

// A properties record: a copy of one artboard's properties, not bound to the artboard.
struct _t_AIArtboardProperties {
    std::string name;
    AIRealRect bounds;
    AIRealPoint rulerOrigin;
};

namespace host {

class ArtboardList {
public:
    typedef _t_AIArtboardProperties Board;

    ArtboardList() : _active(-1) {}
    ArtboardList(ArtboardList const&) = delete;
    ArtboardList& operator=(ArtboardList const&) = delete;

    size_t count() const { return _boards.size(); }
    // Null outside the list.
    Board* at(ASInt32 index);
    // Adds at the end; the first artboard becomes the active one.
    void add(Board const& board);
    // At index (0 to count); the active one keeps its artboard.
    bool insert(ASInt32 index, Board const& board);
    // Moves the later ones down; removing the active one leaves none active.
    bool remove(ASInt32 index);
    // -1 for none.
    ASInt32 active() const { return _active; }
    bool setActive(ASInt32 index);
    // What the host gives a new artboard nobody described: "Artboard N" (N = count + 1), a Letter
    // page (612 by 792 points) at the origin, ruler origin at its top-left corner.
    Board defaultBoard() const;

    // Lists and records handed out, process-wide.
    static _t_AIArtboardList* newList(AIDocumentHandle document);
    static bool isList(const _t_AIArtboardList* list);
    static bool releaseList(_t_AIArtboardList* list);
    static int liveLists();
    static ArtboardRef newRecord(Board const& board);
    static bool isRecord(const _t_AIArtboardProperties* record);
    static bool disposeRecord(ArtboardRef record);
    static int liveRecords();

private:
    std::vector<Board> _boards;
    ASInt32 _active;
};

}  // namespace host
