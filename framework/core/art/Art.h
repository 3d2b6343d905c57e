#pragma once
// The public handle on one host art object. Every Art for the same host handle shares one
// implementation through the art registry, so copies are cheap and see the same state: after
// dispose() every copy stays bound (not empty, same handle) but answers valid() false.
#include <cstdint>
#include <vector>

#include "framework/core/art/ArtAttribute.h"
#include "framework/core/art/ArtType.h"
#include "framework/core/art/BlendKnockout.h"
#include "framework/core/art/BlendMode.h"
#include "framework/core/art/MatchArtSpec.h"
#include "framework/core/art/PaintOrder.h"
#include "framework/core/art/TextOrientation.h"
#include "framework/core/geometry/Angle.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/geometry/ArtboardRect.h"
#include "framework/core/geometry/BoundsPinPointType.h"
#include "framework/core/geometry/TransformMatrix.h"
#include "platform/sdk/AIArtTypes.h"

namespace nuv {
namespace plugin {
class Art;
}
namespace core {

class Art;
class ArtStyle;
class Artboard;
class CustomArt;
class Layer;
class MaskArt;
class MeshArt;
class PathArt;
class PlacedArt;
class RasterArt;
class Symbol;
class TextArt;
class UID;
class __IntArtData;
class __IntArtIterData;
namespace ai {
class Dictionary;
}
nuv::plugin::Art* __accessImpl(Art const& art);
// The implementation, and its handle, while the art may still reach the host, else null: art that
// has ended keeps its handle, which the host may have given to other art since. Every part of an
// art (path, text, mask ...) reaches the host through them.
nuv::plugin::Art* __accessLive(Art const* art);
ArtObject* __liveHandle(Art const* art);
Art __accessCtor(nuv::plugin::Art*& impl);

class Art {
public:
    class Iterator;

    // How bounds are measured (host option bits in brackets): 1 visible (none), 2 control (0x1),
    // 4 without stroke (0x2), 8 without effects (0x4), 16 stroke by preference (0x8), 32 without
    // hidden art (0x10), 64 without unpainted art (0x20), 128 without guides (0x40).
    enum BoundsOptions : uint32_t {
        VisibleBoundsOption = 1,
        ControlBoundsOption = 2,
        NoStrokeBoundsOption = 4,
        NoExtendedBoundsOption = 8,
        PreferenceStrokeBoundsOption = 16,
        NoHiddenArtBoundsOption = 32,
        NoUnpaintedBoundsOption = 64,
        NoGuidesBoundsOption = 128,
    };

    // What expand() turns into plain art.
    enum ExpandOptions : uint32_t {
        PluginArtExpandOption = 1,
        TextExpandOption = 2,
        StrokeExpandOption = 4,
        PatternExpandOption = 8,
        GradientToMeshExpandOption = 16,
        GradientToPathsExpandOption = 32,
        SymbolInstancesExpandOption = 64,
        OneAtATimeExpandOption = 128,
        ShowProgressExpandOption = 256,
        LockedObjectsExpandOption = 512,
    };

    // What transformWithOptions() transforms.
    enum TransformOptions : uint32_t {
        ObjectsTransformOption = 1,
        FillGradientsTransformOption = 2,
        FillPatternsTransformOption = 4,
        StrokeGradientsTransformOption = 8,
        StrokePatternsTransformOption = 16,
        LinkedMasksTransformOption = 32,
        ChildrenTransformOption = 64,
        SelectionOnlyTransformOption = 128,
    };

    // Empty.
    Art();
    // The art of a host handle; a null handle gives an empty object.
    explicit Art(ArtObject* handle);
    // Adopts impl, or the implementation already registered for its handle (which then replaces
    // the caller's pointer). A null impl or handle gives an empty object and leaves impl with its caller.
    explicit Art(nuv::plugin::Art*& impl);
    Art(Art const& other);
    // New host art of a type placed by paint order relative to prep (null: the first usable
    // layer); empty without a document or when the host refuses.
    Art(ArtType type, PaintOrder order, Art const* prep);
    // New point text anchored at anchor.
    Art(ArtboardPoint const& anchor, TextOrientation orientation, PaintOrder order, Art const* prep);
    virtual ~Art();

    virtual Art& operator=(Art const& other);
    virtual bool dispose();
    virtual bool disposeChildren();
    virtual Art* duplicate(PaintOrder order, Art const* prep) const;
    virtual ArtObject* aiArtHandle() const;
    virtual bool isEmpty() const;
    virtual bool valid() const;
    virtual bool operator==(Art const& other) const;
    virtual bool operator!=(Art const& other) const;
    virtual ArtType artType() const;
    virtual UID* uid() const;
    // Facets, lent for as long as this object lives.
    virtual CustomArt* customArt() const;
    virtual MaskArt* mask() const;
    virtual MeshArt* mesh() const;
    virtual PathArt* path() const;
    virtual PlacedArt* placed() const;
    virtual RasterArt* raster() const;
    virtual TextArt* text() const;
    virtual void select();
    virtual void deselect();
    virtual bool selected() const;
    virtual bool fullySelected() const;
    virtual void setSelected(bool selected);
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual bool locked() const;
    virtual void setLocked(bool locked);
    virtual bool hidden() const;
    virtual void setHidden(bool hidden);
    virtual bool anyAncestorSelected() const;
    virtual bool anyAncestorLocked() const;
    virtual bool anyAncestorHidden() const;
    virtual ArtAttribute allAttributes() const;
    virtual void setAllAttributes(ArtAttribute attributes);
    virtual bool attribute(ArtAttribute attributes) const;
    virtual void setAttribute(ArtAttribute attributes, bool on);
    // The art's host dictionary, owned by the caller; null when there is none.
    virtual ai::Dictionary* dictionary() const;
    virtual ArtboardRect strokeBounds() const;
    virtual ArtboardRect noStrokeBounds() const;
    virtual ArtboardRect bounds(BoundsOptions options) const;
    virtual void updateBounds();
    virtual ArtboardRect transformBounds(TransformMatrix const& matrix, BoundsOptions options) const;
    virtual bool updateLinks(bool force);
    virtual double x() const;
    virtual double y() const;
    virtual double width() const;
    virtual double height() const;
    virtual double perimeter() const;
    virtual double area() const;
    virtual bool centerPointVisible() const;
    virtual void setCenterPointVisible(bool visible);
    // New objects owned by the caller, or null (empty vectors).
    virtual Artboard* artboard() const;
    virtual std::vector<Artboard*> allArtboards() const;
    virtual Layer* layer() const;
    virtual unsigned int childCount() const;
    virtual Art* parent() const;
    virtual Art* firstChild() const;
    virtual Art* lastChild() const;
    virtual Art* sibling() const;
    virtual Art* priorSibling() const;
    virtual Symbol* symbol() const;
    virtual bool setSymbol(Symbol const& symbol);
    virtual std::vector<Art*> matchingChildren(std::vector<MatchArtSpec> const& specs) const;
    virtual bool hasFill() const;
    virtual bool hasStroke() const;
    virtual bool isLayerGroup() const;
    virtual bool isClipGroup() const;
    virtual void setIsClipGroup(bool clip);
    virtual ArtStyle* style() const;
    virtual void setStyle(ArtStyle const& style);
    virtual bool isStyled() const;
    virtual BlendMode blendMode() const;
    virtual void setBlendMode(BlendMode mode);
    virtual double opacity() const;
    virtual void setOpacity(double opacity);
    virtual BlendKnockout knockout() const;
    virtual BlendKnockout inheritedKnockout() const;
    virtual void setKnockout(BlendKnockout knockout);
    virtual void reorder(PaintOrder order, Art const* prep);
    virtual void expand(ExpandOptions options, unsigned int steps);
    virtual void rotate(Angle const& angle, bool children);
    virtual void rotate(Angle const& angle, BoundsPinPointType pin, bool children);
    virtual void rotate(Angle const& angle, ArtboardPoint const& pivot, bool children);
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
    virtual void transformWithOptions(TransformMatrix const& matrix, TransformOptions options);
    virtual void transformStrokes(double lineScale, bool children);
    virtual bool canIsolate() const;
    virtual bool isIsolated() const;
    virtual bool isolate(bool invisibleFlag);

    // An iterator over this art and its siblings.
    Iterator begin() const;
    // The shared implementation, or null when empty.
    nuv::plugin::Art* __impl() const;

private:
    static void __acquireSuites();
    // The implementation when it may still call the host, else null.
    nuv::plugin::Art* __live() const;
    void __makeFacets();

    __IntArtData* __data;
};

// Walks an art and its siblings, both ways. It and its copies hold the art they stand on and its
// neighbours registered, like every Art: the iterator stays usable when the Art it was begun on
// goes first, and art disposed through any object is invalid through it.
class Art::Iterator {
public:
    explicit Iterator(Art const& art);
    Iterator(Iterator const& other);
    Iterator& operator=(Iterator const& other);
    ~Iterator();

    bool atEnd() const;
    Iterator& operator++();
    Iterator operator++(int);
    Iterator& operator--();
    Iterator operator--(int);
    bool operator==(Iterator const& other) const;
    bool operator!=(Iterator const& other) const;
    // A new Art for the art stood on, or null at an end.
    Art* art() const;

private:
    __IntArtIterData* __data;
};

inline Art::BoundsOptions operator|(Art::BoundsOptions a, Art::BoundsOptions b)
{
    return Art::BoundsOptions(uint32_t(a) | uint32_t(b));
}
inline Art::BoundsOptions& operator|=(Art::BoundsOptions& a, Art::BoundsOptions b) { return a = a | b; }
inline Art::ExpandOptions operator|(Art::ExpandOptions a, Art::ExpandOptions b)
{
    return Art::ExpandOptions(uint32_t(a) | uint32_t(b));
}
inline Art::ExpandOptions& operator|=(Art::ExpandOptions& a, Art::ExpandOptions b) { return a = a | b; }
inline Art::TransformOptions operator|(Art::TransformOptions a, Art::TransformOptions b)
{
    return Art::TransformOptions(uint32_t(a) | uint32_t(b));
}
inline Art::TransformOptions& operator|=(Art::TransformOptions& a, Art::TransformOptions b) { return a = a | b; }

}  // namespace core
}  // namespace nuv
