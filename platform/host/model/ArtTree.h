#pragma once
// One document's art tree: a node per art object with its type, its place among its parent's
// children (first child = frontmost), its user attribute bits, blending, style, paint and
// geometry. Placement relative to layers is the document's business (HostDocument); the tree
// only knows parents and children. Nodes without a parent are free: new art not yet placed,
// symbol definitions and layer groups, which the layer list holds.
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIPathStyle.h"
#include "platform/sdk/AIPluginGroupSuite.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AIRasterSuite.h"
#include "platform/sdk/AITypes.h"

namespace host {

struct ArtNode {
    AIArtType type = kArtTypeUnknown;
    AIArtHandle parent = nullptr;
    // Front to back, linked as the real host links siblings: a place beside a sibling, on top or
    // at the bottom, and taking art out, cost a step each.
    std::list<AIArtHandle> children;
    ASInt32 attributes = 0;             // user attribute bits
    ASInt32 blendMode = 0;
    float opacity = 1.0f;
    ASInt32 knockout = 0;               // 0 off, 1 on, 2 inherit
    AIArtStyleHandle style = nullptr;
    bool centerPointVisible = false;
    bool clipped = false;               // a clipping group
    bool guide = false;
    bool closed = false;
    bool filled = true;
    bool stroked = false;
    float strokeWeight = 1.0f;
    AIRealRect bounds = {0, 0, 0, 0};   // geometry of art without seg points (y up)
    std::vector<AIPathSegment> segments;
    std::vector<ASInt16> segSelection;  // per seg point, the path suite's selection state; may be short
    AIPathStyle pathStyle = {};         // a path's style beyond filled, stroked and strokeWeight
    AIArtHandle editArt = nullptr;      // plug-in group: the art the user edits
    AIArtHandle resultArt = nullptr;    // plug-in group: the art drawn for it
    AIPluginGroupHandle pluginGroup = nullptr;
    bool pluginDirty = false;           // plug-in group: waits for an update
    bool clipMaskAllowed = false;       // plug-in group: may serve as a clipping mask
    bool updateSilenced = false;        // plug-in group: its next update is skipped
    AIRealPoint anchor = {0, 0};        // point text
    ASInt16 orientation = 0;
    AILayerHandle layer = nullptr;      // set on a layer's group
    AIPatternHandle symbol = nullptr;  // the symbol of an instance
    ASInt16 paintOrder = 0;             // how an instance was placed
    AIArtHandle prep = nullptr;
    bool definition = false;            // a symbol's definition (its instances hold it) or a pattern's art
    // Kept by another record of the host (a plug-in group's edit or result art, a symbol's
    // definition, a mask's art), which alone lets it go; it is not moved elsewhere either.
    bool held = false;
    bool staleLink = false;             // linked content changed on disk
    ASInt32 transformFlags = 0;         // the flags of the last TransformArt
    void* uid = nullptr;                // the art's unique identifier, once it has one
    void* mask = nullptr;               // the art's opacity mask, once it has one (MaskTable)
    // Placed and raster art: the linked file, its matrix and bounding box; place options.
    std::string filePath;
    AIRealMatrix fileMatrix = {1, 0, 0, 1, 0, 0};
    AIRealRect fileBounds = {0, 0, 0, 0};
    ASInt32 placeMethod = 0;
    ASInt32 placeAlignment = 4;         // middle of the centre column
    ASBoolean placeClip = false;
    AIRasterRecord raster = {};
    bool overprint = false;
    bool colorized = false;
    bool colorizedSpot = false;
    // Mesh art: kind (0 cartesian, 1 polar) and size.
    ASInt32 meshKind = 0;
    ASInt32 meshI = 0;
    ASInt32 meshJ = 0;
    // Its place among its parent's children and the list that place is in, while it has one: a
    // node leaves that list whatever its parent field says.
    std::list<AIArtHandle>::iterator self{};
    std::list<AIArtHandle>* siblings = nullptr;
};

class ArtTree {
public:
    ArtTree() {}
    ~ArtTree();
    ArtTree(ArtTree const&) = delete;
    ArtTree& operator=(ArtTree const&) = delete;

    // A new free node.
    AIArtHandle create(AIArtType type);
    ArtNode* node(AIArtHandle art);
    bool contains(AIArtHandle art) const { return _nodes.count(key(art)) > 0; }
    size_t size() const { return _nodes.size(); }
    // Every node, in order of handle value.
    std::vector<AIArtHandle> handles() const;

    // Whether a node can hold children placed inside it.
    bool isContainer(AIArtHandle art);
    // Puts a free node into parent's children at index (clamped to the end); counted from the
    // nearer end.
    void attach(AIArtHandle art, AIArtHandle parent, size_t index);
    // Takes a node out of its parent; it becomes free.
    void detach(AIArtHandle art);
    // Places a node relative to prep by a relative order (1 above, 2 below, 3 inside on top,
    // 4 inside on bottom). False, and nothing changed, when prep cannot take that order or the
    // place lies within what art holds.
    bool place(AIArtHandle art, AIPaintOrder order, AIArtHandle prep);
    // What other records of the document keep for a node (a mask's art, a symbol's definition for
    // an instance): the document tells the tree, which sees children, edit and result art alone.
    typedef std::function<void(ArtNode const&, std::vector<AIArtHandle>&)> KeptFor;
    void setKeptFor(KeptFor kept) { _keptFor = std::move(kept); }
    // Whether other is art or lies within what art holds, at any depth: its children, a plug-in
    // group's edit and result art, and what other records keep for it. Every step that makes art
    // hold art asks this first: art inside what it holds would hold itself.
    bool holds(AIArtHandle art, AIArtHandle other);
    // Whether art is an instance of symbol or holds one, at any depth: those instances would hold
    // art as the symbol's definition.
    bool holdsInstanceOf(AIArtHandle art, AIPatternHandle symbol);
    // Deletes the node and everything below it, each taken out of the sibling list it sits in;
    // their handle values are freed.
    void dispose(AIArtHandle art);
    // Each node a copy made and the original it copies, in the order made.
    typedef std::vector<std::pair<AIArtHandle, AIArtHandle>> Copies;
    // A free deep copy (children, a plug-in group's edit and result art); art the copy already
    // holds is not copied again. What other records keep for a node is not copied: the copies
    // made are added to made, for the document to copy that.
    AIArtHandle duplicate(AIArtHandle art, Copies* made = nullptr);
    // Index of art among its parent's children, or -1; counted from the front.
    int indexOf(AIArtHandle art);
    // Every node below art (not art itself), in paint order, depth first.
    std::vector<AIArtHandle> descendants(AIArtHandle art);
    // Art and every node dispose(art) frees with it (a plug-in group's edit and result art too),
    // each once.
    std::vector<AIArtHandle> freedWith(AIArtHandle art);

    // Bounds by the host's bounds option bits (y up); any is false when nothing contributed.
    AIRealRect bounds(AIArtHandle art, const AIRealMatrix* matrix, ASInt32 options, bool& any);
    // Applies the matrix by the host's transform flags.
    void transform(AIArtHandle art, const AIRealMatrix& matrix, float lineScale, ASInt32 flags);
    // A path's signed area (counter-clockwise positive), exact for its cubic segments, and its
    // outline length within the flatness (the bound on the whole outline's error).
    static double pathArea(ArtNode const& n);
    static double pathLength(ArtNode const& n, double flatness = 0.01);

    // Handle values are process-wide. When reuse is on, a new node takes the most recently
    // freed art handle value again, as the real host reuses addresses.
    static void reuseFreedHandles(bool on);
    static std::uintptr_t newHandleValue();

private:
    // The nodes a walk has met: every walk below art meets each node once, so it ends whatever
    // holds what.
    typedef std::unordered_set<AIArtHandle> Seen;

    static std::uintptr_t key(AIArtHandle a) { return reinterpret_cast<std::uintptr_t>(a); }
    AIArtHandle duplicate(AIArtHandle art, Seen& seen, Copies* made);
    void descendants(AIArtHandle art, std::vector<AIArtHandle>& out, Seen& seen);
    void transform(AIArtHandle art, const AIRealMatrix& matrix, float lineScale, ASInt32 flags, Seen& seen);
    // Puts a node, taken out of where it was, into parent's children before at.
    void insert(AIArtHandle art, AIArtHandle parent, std::list<AIArtHandle>::iterator at);
    // The art the host keeps under a node: its children, then its edit and result art.
    static std::vector<AIArtHandle> below(ArtNode const& n);
    // Whether art, or what it holds at any depth, is art that found picks.
    bool holdsAny(AIArtHandle art, std::function<bool(AIArtHandle, ArtNode const&)> const& found);
    void grow(AIRealRect& r, bool& any, AIRealPoint p, const AIRealMatrix* m);
    // top: art is the one measured; "without guides" leaves out guides below it, not art itself.
    void boundsInto(AIArtHandle art, const AIRealMatrix* m, ASInt32 options, AIRealRect& r, bool& any, Seen& seen,
                    bool top = false);

    // Hashed: a lookup per step costs the same however much art there is. Nodes stay where they
    // are while others come and go.
    std::unordered_map<std::uintptr_t, ArtNode> _nodes;
    KeptFor _keptFor;
};

}  // namespace host
