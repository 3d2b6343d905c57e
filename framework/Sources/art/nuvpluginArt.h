#pragma once
// One host art object, shared by every public Art made for its handle. The valid flag guards the
// handle: after dispose() or a "no longer valid" answer, nothing more goes to the host.
#include <vector>

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/Sources/geometry/nuvpluginBoundsPinPointType.h"
#include "framework/Sources/geometry/nuvpluginTransformMatrix.h"
#include "framework/core/art/IntArtDocument.h"
#include "framework/geo/Angle.h"
#include "platform/sdk/AIArtSuite.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIExpandSuite.h"
#include "platform/sdk/AIMatchingArtSuite.h"

namespace nuv {
namespace plugin {

class ArtIterator;
class ArtStyle;
class IllustratorDictionary;
class Layer;
class PathArt;
class Symbol;
class TextArt;
class UID;

class Art {
public:
    // Wraps the handle; no host call. Which document holds the art is not known yet.
    explicit Art(ArtObject* const& handle);
    // New host art of a type placed by paint order relative to prep; not valid when the host
    // refuses.
    Art(AIArtType type, AIPaintOrder order, Art* prep);
    Art(Art const& other);
    Art& operator=(Art const& other);
    virtual ~Art();

    virtual ArtObject* artHandle() const;
    virtual Art* clone() const;
    virtual bool dispose();
    virtual Art* duplicate(AIPaintOrder order, Art* prep) const;
    virtual bool valid();
    virtual bool sameAs(Art* other) const;
    virtual AIArtType artType() const;
    // One count of the art's identifier for the caller, or null.
    virtual UID* uid() const;
    virtual PathArt* path();
    virtual TextArt* text();
    virtual void select();
    virtual void deselect();
    virtual bool selected() const;
    virtual void setSelected(bool selected);
    virtual bool fullySelected() const;
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual bool locked() const;
    virtual void setLocked(bool locked);
    virtual bool hidden() const;
    virtual void setHidden(bool hidden);
    virtual bool anyAncestorSelected() const;
    virtual bool anyAncestorLocked() const;
    virtual bool anyAncestorHidden() const;
    virtual bool attribute(AIArtUserAttr attributes) const;
    virtual void setAttribute(AIArtUserAttr attributes, bool on);
    // The art's host dictionary with one reference for the caller, or null.
    virtual IllustratorDictionary* dictionary();
    virtual ArtboardRect strokeBounds() const;
    virtual ArtboardRect noStrokeBounds() const;
    virtual ArtboardRect bounds(AIArtBoundsOptions options) const;
    virtual void updateBounds();
    virtual ArtboardRect transformBounds(TransformMatrix* matrix, AIArtBoundsOptions options) const;
    virtual double x() const;
    virtual double y() const;
    virtual double width() const;
    virtual double height() const;
    virtual double perimeter();
    virtual double area();
    virtual bool centerPointVisible() const;
    virtual void setCenterPointVisible(bool visible);
    // New objects owned by the caller, or null.
    virtual Layer* layer() const;
    virtual unsigned int childCount() const;
    virtual Art* parent() const;
    virtual Art* firstChild() const;
    virtual Art* lastChild() const;
    virtual Art* sibling() const;
    virtual Art* priorSibling() const;
    virtual Symbol* symbol() const;
    // New objects for the art below this one that matches any of the match rules; empty when
    // nothing does or the host fails.
    virtual std::vector<Art*> matchingChildren(std::vector<AIMatchingArtSpec> const& specs) const;
    virtual bool hasFill() const;
    virtual bool hasStroke() const;
    virtual bool isLayerGroup() const;
    virtual bool isClipGroup() const;
    virtual ArtStyle* style() const;
    virtual void setStyle(ArtStyle* style);
    virtual bool isStyled() const;
    virtual void reorder(AIPaintOrder order, Art* prep);
    // True when the host expanded the art; the object then stands for the result.
    virtual bool expand(AIExpandFlagValue flags, unsigned int steps);
    virtual void setAsInsertionPoint() const;
    virtual void rotate(nuv::geo::Angle const& angle, bool children);
    virtual void rotate(nuv::geo::Angle const& angle, BoundsPinPointType pin, bool children);
    virtual void rotate(nuv::geo::Angle const& angle, ArtboardPoint const& pivot, bool children);
    virtual void scale(double s, bool children);
    virtual void scale(double s, BoundsPinPointType pin, bool children);
    virtual void scale(double s, ArtboardPoint const& pivot, bool children);
    virtual void scale(double sx, double sy, bool children);
    virtual void scale(double sx, double sy, BoundsPinPointType pin, bool children);
    virtual void scale(double sx, double sy, ArtboardPoint const& pivot, bool children);
    virtual void offset(double dx, double dy, bool children);
    virtual void move(ArtboardPoint const& to, BoundsPinPointType pin, bool children);
    virtual void move(ArtboardPoint const& to, ArtboardPoint const& from, bool children);
    virtual void transform(TransformMatrix const& matrix, bool children);
    virtual bool canIsolate() const;
    virtual bool isIsolated() const;
    virtual bool isolate(bool invisibleFlag);
    virtual ArtIterator begin();
    // The cached dictionary, acquired on first use while valid; lent.
    virtual IllustratorDictionary* _dictionary();

    void __constructCommon();
    // Order and prepositional art for a host call: inside orders only into unlocked groups,
    // compound paths and meshes; without a reference, into the first usable layer.
    static void __fixupOrderAndPrep(AIPaintOrder& order, Art* prep, ArtObject*& prepHandle);
    // The signed area (Part of area()).
    double __area();
    // The valid flag as it stands, without asking the host.
    bool __validFlag() const { return _valid; }
    // The host freed the art with something above it: nothing more goes to the host.
    void __invalidate() { _valid = false; }
    // The document the host holds the art in, null while the framework does not know it: the
    // host frees the art with it.
    AIDocumentHandle __document() const { return _document ? _document->document : nullptr; }
    // Its record, shared with the document's other objects; null while undecided.
    nuv::core::__IntArtDocument* __documentRecord() const { return _document; }
    // The host holds the art in document: it made the art there, or said so while it was current.
    // Null lets go of the record (the object ended).
    void __placeIn(AIDocumentHandle document);
    // The document the host last said does not hold the art, while it was current.
    AIDocumentHandle __notIn() const { return _notIn; }
    void __setNotIn(AIDocumentHandle document) { _notIn = document; }
    // The host has just made the art at the framework's request, in the current document (where
    // it made it, what was held at its values ended): the object is that document's.
    void __madeInCurrentDocument();
    // A new implementation over art the host has just made at the framework's request.
    static Art* __made(ArtObject* handle);
    // Matrix transform with the host's own flags and line scale.
    void __transformArt(TransformMatrix const& matrix, double lineScale, int32_t flags);

private:
    bool _valid;
    ArtObject* _handle;
    PathArt* _path;
    TextArt* _text;
    IllustratorDictionary* _dict;
    nuv::core::__IntArtDocument* _document;
    AIDocumentHandle _notIn;

    void __holdDocument(nuv::core::__IntArtDocument* record);
};

}  // namespace plugin
}  // namespace nuv
