/*
 * Wraps a host art handle and carries every operation on it through host suites fetched with
 * acquireSuite, turning each missing suite, missing entry or host error into a neutral answer such
 * as false, zero, null or an empty rectangle. The _valid flag gates every call that takes the
 * handle; dispose clears it, and expand and valid() may clear it. Each object holds a reference on
 * a document record through __holdDocument and gives it back in the destructor. Navigation and
 * lookup methods return newly allocated objects that the caller deletes, and recursive walks over
 * children delete each child before moving on. The path, text and dictionary views are made on
 * first use and owned by the object.
 */
#include "framework/Sources/art/nuvpluginArt.h"

#include <cmath>

#include "framework/Sources/art/nuvpluginArtIterator.h"
#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginLayer.h"
#include "framework/Sources/art/nuvpluginPathArt.h"
#include "framework/Sources/art/nuvpluginUID.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/paint/nuvpluginArtStyle.h"
#include "framework/Sources/paint/nuvpluginSymbol.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/Sources/text/nuvpluginTextArt.h"
#include "framework/core/art/IntArtBeneath.h"
#include "framework/core/art/IntArtMade.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIMdMemorySuite.h"

namespace nuv {
namespace plugin {

namespace {

// Both bits are written together, so select() also marks the art fully selected, while selected()
// reads only kArtAttrSelected.
const AIArtUserAttr kSelectBits = kArtAttrSelected | kArtAttrFullySelected;

// A new implementation over a neighbour the host answers, or null. The host answers for the
// current document's art only, so that is where the neighbour is.
Art* neighbour(AIErr (*AIArtSuite::*fn)(AIArtHandle, AIArtHandle*), ArtObject* handle)
{
    // A missing suite, a missing entry, a host error or a null answer all give null; the caller
    // owns the returned Art and must delete it.
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    AIArtHandle out = nullptr;
    if (!s || !(s->*fn) || (s->*fn)(handle, &out) || !out)
        return nullptr;
    Art* found = new Art(out);
    found->__placeIn(IllustratorDictionary::__currentDocument());
    return found;
}

// Null when there is no Illustrator instance, so callers must handle a missing document.
CurrentDocument* currentDocument()
{
    Illustrator* app = Illustrator::instance();
    return app ? app->currentDocument() : nullptr;
}

}  // namespace

void Art::__constructCommon()
{
    // Acquires every suite the methods use, then resets all fields and sets _valid to true, so
    // each constructor that must end invalid clears the flag after this call.
    acquireSuite<AIArtSuite>();
    acquireSuite<AIArtStyleSuite>();
    acquireSuite<AIExpandSuite>();
    acquireSuite<AIGroupSuite>();
    acquireSuite<AIIsolationModeSuite>();
    acquireSuite<AIMatchingArtSuite>();
    acquireSuite<AIMdMemorySuite>();
    acquireSuite<AIPatternSuite>();
    acquireSuite<AIPluginGroupSuite>();
    acquireSuite<AISymbolSuite>();
    acquireSuite<AITransformArtSuite>();
    _handle = nullptr;
    _path = nullptr;
    _text = nullptr;
    _dict = nullptr;
    _valid = true;
    _document = nullptr;
    _notIn = nullptr;
}

// Wraps a handle without placing it in any document; __made adds that placement for new art.
Art::Art(ArtObject* const& handle)
    : _valid(false), _handle(nullptr), _path(nullptr), _text(nullptr), _dict(nullptr), _document(nullptr), _notIn(nullptr)
{
    __constructCommon();
    _handle = handle;
}

// Asks the host for new art at the place that order and prep give after __fixupOrderAndPrep; for
// example, kPaintOrderInsideOnTop beside a plain path becomes kPaintOrderAbove.
Art::Art(AIArtType type, AIPaintOrder order, Art* prep)
    : _valid(false), _handle(nullptr), _path(nullptr), _text(nullptr), _dict(nullptr), _document(nullptr), _notIn(nullptr)
{
    __constructCommon();
    ArtObject* prepHandle = nullptr;
    __fixupOrderAndPrep(order, prep, prepHandle);
    AIArtHandle out = nullptr;
    // A nonzero error or a null handle both count as failure and leave the object invalid with a
    // null handle.
    if (!nuv::core::__IntArtMade::newArt(type, (ASInt16)order, prepHandle, &out) && out) {
        _handle = out;
        __madeInCurrentDocument();
    } else {
        _valid = false;
    }
}

// The copy names the same host art but builds its own path, text and dictionary views on demand,
// and holds the document record again so that each object releases its own hold.
Art::Art(Art const& other)
    : _valid(false), _handle(nullptr), _path(nullptr), _text(nullptr), _dict(nullptr), _document(nullptr), _notIn(nullptr)
{
    __constructCommon();
    _valid = other._valid;
    _handle = other._handle;
    __holdDocument(other._document);
    _notIn = other._notIn;
}

// The path and text views stay as they are; only the dictionary is dropped, and only when the new
// handle differs.
Art& Art::operator=(Art const& other)
{
    if (this != &other) {
        // A dictionary kept for the art this object named before is not the new art's.
        if (_dict && _handle != other._handle) {
            _dict->release();
            _dict = nullptr;
        }
        _valid = other._valid;
        _handle = other._handle;
        __holdDocument(other._document);
        _notIn = other._notIn;
    }
    return *this;
}

// Gives back only what this object holds; the host art itself is left in place.
Art::~Art()
{
    __holdDocument(nullptr);
    delete _path;
    delete _text;
    if (_dict)
        _dict->release();
}

ArtObject* Art::artHandle() const { return _handle; }

void Art::__holdDocument(nuv::core::__IntArtDocument* record)
{
    // A repeated placement in the same record leaves the hold count unchanged; otherwise the new
    // record is held before the old one is released, and null just releases.
    if (record == _document)
        return;
    if (record)
        nuv::core::__IntArtBeneath::__holdDocument(record);
    nuv::core::__IntArtDocument* was = _document;
    _document = record;
    if (was)
        nuv::core::__IntArtBeneath::__releaseDocument(was);
}

void Art::__placeIn(AIDocumentHandle document)
{
    // A null document drops the hold, a different one opens its record and holds it, and the
    // document already held is left alone.
    if (!document || document != __document())
        __holdDocument(document ? nuv::core::__IntArtBeneath::__openRecord(document) : nullptr);
}

void Art::__madeInCurrentDocument() { __placeIn(IllustratorDictionary::__currentDocument()); }

// Used for art the host has just made; the caller owns the result.
Art* Art::__made(ArtObject* handle)
{
    Art* made = new Art(handle);
    made->__madeInCurrentDocument();
    return made;
}

// The caller owns the copy, which names the same host art.
Art* Art::clone() const { return new Art(*this); }

bool Art::dispose()
{
    if (!_valid)
        return false;
    // Gone for the framework whatever the host answers: the handle is not to be used again.
    _valid = false;
    nuv::core::__IntArtBeneath beneath;
    // The art below is collected while the handle still names it, and is retired only once the
    // host has disposed of the art, so a refused disposal leaves it untouched.
    beneath.gather(_handle, false);
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    if (!s || s->DisposeArt(_handle) != kNoErr)
        return false;
    beneath.retire();
    return true;
}

// The copy is placed in the current document; an invalid source or a host failure gives null.
Art* Art::duplicate(AIPaintOrder order, Art* prep) const
{
    if (!_valid)
        return nullptr;
    ArtObject* prepHandle = nullptr;
    __fixupOrderAndPrep(order, prep, prepHandle);
    AIArtHandle out = nullptr;
    if (nuv::core::__IntArtMade::duplicateArt(_handle, (ASInt16)order, prepHandle, &out) || !out)
        return nullptr;
    return __made(out);
}

bool Art::valid()
{
    // Once the host has reported the art as gone, the flag stays false and later calls skip the
    // host.
    if (!_valid)
        return false;
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    if (!s)
        return false;
    _valid = s->ValidArt(_handle, true) != 0;
    return _valid;
}

// Handles are compared only; the other object's own validity is not checked.
bool Art::sameAs(Art* other) const { return _valid && other && _handle == other->_handle; }

AIArtType Art::artType() const
{
    // Zero stands for no type, so every type comparison after this fails for invalid art.
    if (!_valid)
        return 0;
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    ASInt16 type = 0;
    if (s && s->GetArtType)
        s->GetArtType(_handle, &type);
    return type;
}

// Null for invalid art; expand shows that the caller releases a non-null result.
UID* Art::uid() const { return _valid ? UID::acquire(_handle) : nullptr; }

PathArt* Art::path()
{
    // Made once and reused; the destructor deletes it.
    if (!_path)
        _path = new PathArt(this);
    return _path;
}

TextArt* Art::text()
{
    if (!_text)
        _text = new TextArt(this, false);
    return _text;
}

void Art::select() { setAttribute(kSelectBits, true); }
void Art::deselect() { setAttribute(kSelectBits, false); }
bool Art::selected() const { return attribute(kArtAttrSelected); }

void Art::setSelected(bool on)
{
    if (on)
        select();
    else
        deselect();
}

bool Art::fullySelected() const { return attribute(kArtAttrFullySelected); }
// Invalid art is never editable, while setEditable only writes the locked bit.
bool Art::editable() const { return _valid && !locked(); }
void Art::setEditable(bool on) { setLocked(!on); }
bool Art::locked() const { return attribute(kArtAttrLocked); }
void Art::setLocked(bool on) { setAttribute(kArtAttrLocked, on); }
bool Art::hidden() const { return attribute(kArtAttrHidden); }
void Art::setHidden(bool on) { setAttribute(kArtAttrHidden, on); }

namespace {

// Climbs from the art's parent; each ancestor object goes as the climb moves on.
bool anyAncestor(Art const* art, bool (Art::*test)() const)
{
    // The climb starts at the parent, so the art itself is never tested; each ancestor object is
    // deleted before the next is used, including on an early match.
    Art* a = art->parent();
    while (a) {
        if ((a->*test)()) {
            delete a;
            return true;
        }
        Art* up = a->parent();
        delete a;
        a = up;
    }
    return false;
}

}  // namespace

bool Art::anyAncestorSelected() const { return _valid && anyAncestor(this, &Art::selected); }
bool Art::anyAncestorLocked() const { return _valid && anyAncestor(this, &Art::locked); }
bool Art::anyAncestorHidden() const { return _valid && anyAncestor(this, &Art::hidden); }

bool Art::attribute(AIArtUserAttr attributes) const
{
    // True when any requested bit is set, for example attribute(kSelectBits) with only the
    // selected bit on; invalid art or a host error gives false.
    if (!_valid)
        return false;
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    ASInt32 out = 0;
    if (!s || !s->GetArtUserAttr || s->GetArtUserAttr(_handle, attributes, &out))
        return false;
    return (out & attributes) != 0;
}

void Art::setAttribute(AIArtUserAttr attributes, bool on)
{
    if (!_valid)
        return;
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    // All requested bits are written as on or as off together.
    if (!s || !s->SetArtUserAttr || s->SetArtUserAttr(_handle, attributes, on ? attributes : 0))
        return;
    // Locking or hiding stops here, as does any other change without a selection bit.
    if (!(attributes & kSelectBits))
        return;
    AIArtType type = artType();
    if (type != kArtTypeGroup && type != kArtTypeCompoundPath)
        return;
    // Selection reaches every child, and through them nested groups.
    for (Art* c = firstChild(); c;) {
        // Children get both selection bits whichever one was asked for, and nested groups recurse
        // through this same call.
        c->setAttribute(kSelectBits, on);
        Art* next = c->sibling();
        delete c;
        c = next;
    }
}

IllustratorDictionary* Art::dictionary()
{
    // The caller gets what IllustratorDictionary::acquire makes of the cached dictionary, not
    // _dict itself, which stays for this object to release.
    IllustratorDictionary* d = _dictionary();
    return d ? IllustratorDictionary::acquire(d) : nullptr;
}

IllustratorDictionary* Art::_dictionary()
{
    // Fetched once while the art is valid; invalid art gives null without asking the host.
    if (!_dict && _valid)
        _dict = IllustratorDictionary::acquire(_handle);
    return _dict;
}

// Both go through transformBounds with no matrix; guides are always left out, and noStrokeBounds
// leaves out the stroke as well.
ArtboardRect Art::strokeBounds() const { return bounds(kExcludeGuideBounds); }
ArtboardRect Art::noStrokeBounds() const { return bounds(kNoStrokeBounds | kExcludeGuideBounds); }
ArtboardRect Art::bounds(AIArtBoundsOptions options) const { return transformBounds(nullptr, options); }

void Art::updateBounds()
{
    if (!_valid)
        return;
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    if (s && s->SetArtBounds)
        s->SetArtBounds(_handle);
}

ArtboardRect Art::transformBounds(TransformMatrix* matrix, AIArtBoundsOptions options) const
{
    if (!_valid)
        return ArtboardRect();
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    // The identity matrix is only a placeholder: without a matrix the host gets null.
    AIRealMatrix m = {1, 0, 0, 1, 0, 0};
    if (matrix)
        m = matrix->toAIRealMatrix();
    // A host error leaves the zero rectangle, never an unset one.
    AIRealRect r = {0, 0, 0, 0};
    if (!s || !s->GetArtTransformBounds || s->GetArtTransformBounds(_handle, matrix ? &m : nullptr, options, &r))
        return ArtboardRect();
    return ArtboardRect(r);
}

// These use the bounds without stroke, so invalid art or a host error gives zeros.
double Art::x() const { return noStrokeBounds().origin.x; }
double Art::y() const { return noStrokeBounds().origin.y; }
double Art::width() const { return noStrokeBounds().size.width; }
double Art::height() const { return noStrokeBounds().size.height; }

namespace {

// The ratio of the instance's no-stroke area to its source art's; 0 when the source's is 0.
double instanceRatio(Art& instance, Art& source)
{
    // Area scales with the square of a linear scale, which is why perimeter takes the square root
    // of this ratio.
    double sourceArea = source.noStrokeBounds().area();
    if (sourceArea == 0.0)
        return 0.0;
    return instance.noStrokeBounds().area() / sourceArea;
}

// The symbol's source art of an instance, or null.
Art* sourceOf(Art const& instance)
{
    // The symbol object is deleted once its source art is taken; the caller owns the source.
    Symbol* symbol = instance.symbol();
    if (!symbol)
        return nullptr;
    Art* source = symbol->sourceArt();
    delete symbol;
    return source;
}

// The plugin group's edit art, owned by the caller and placed in no document.
Art* editArtOf(ArtObject* handle)
{
    AIPluginGroupSuite* s = acquireSuite<AIPluginGroupSuite>();
    AIArtHandle edit = nullptr;
    if (!s || !s->GetPluginArtEditArt || s->GetPluginArtEditArt(handle, &edit) || !edit)
        return nullptr;
    return new Art(edit);
}

}  // namespace

double Art::__area()
{
    // Child values are summed as they come, and area() takes the absolute value of the total only,
    // so signed child values can offset one another.
    switch (artType()) {
    case kArtTypeGroup:
    case kArtTypeCompoundPath:
    // Mesh art is walked like a group, through its children.
    case kArtTypeMesh: {
        double sum = 0.0;
        for (Art* c = firstChild(); c;) {
            sum += c->__area();
            Art* next = c->sibling();
            delete c;
            c = next;
        }
        return sum;
    }
    case kArtTypePath:
        return path()->area();
    case kArtTypePlaced:
        // Placed art counts the area of its bounding rectangle without stroke.
        return noStrokeBounds().area();
    case kArtTypePluginGroup: {
        Art* edit = editArtOf(_handle);
        double a = edit ? edit->__area() : 0.0;
        delete edit;
        return a;
    }
    case kArtTypeSymbol: {
        Art* source = sourceOf(*this);
        // A source with area 10 and bounds of 5 by 2, shown as an instance with bounds of 10 by 4,
        // gives ratio 40 / 10 = 4 and area 10 × 4 = 40.
        double a = source ? source->__area() * instanceRatio(*this, *source) : 0.0;
        delete source;
        return a;
    }
    default:
        return 0.0;
    }
}

// Zero for invalid art; the sign of the summed value is dropped here.
double Art::area() { return _valid ? std::fabs(__area()) : 0.0; }

double Art::perimeter()
{
    if (!_valid)
        return 0.0;
    switch (artType()) {
    case kArtTypeGroup:
    case kArtTypeCompoundPath:
    case kArtTypeMesh: {
        double sum = 0.0;
        for (Art* c = firstChild(); c;) {
            // Each child goes through the public method, so each checks its own validity.
            sum += c->perimeter();
            Art* next = c->sibling();
            delete c;
            c = next;
        }
        return sum;
    }
    case kArtTypePath:
        return path()->length();
    case kArtTypePlaced:
        return noStrokeBounds().perimeter();
    case kArtTypePluginGroup: {
        Art* edit = editArtOf(_handle);
        double p = edit ? edit->perimeter() : 0.0;
        delete edit;
        return p;
    }
    case kArtTypeSymbol: {
        Art* source = sourceOf(*this);
        // For the instance scaled by 2 each way, the area ratio is 4 and the perimeter doubles:
        // sqrt(4) = 2.
        double p = source ? source->perimeter() * std::sqrt(instanceRatio(*this, *source)) : 0.0;
        delete source;
        return p;
    }
    default:
        return 0.0;
    }
}

bool Art::centerPointVisible() const
{
    if (!_valid)
        return false;
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    ASBoolean visible = false;
    // Failure of any kind reads as not visible.
    if (!s || !s->GetArtCenterPointVisible || s->GetArtCenterPointVisible(_handle, &visible))
        return false;
    return visible != 0;
}

void Art::setCenterPointVisible(bool visible)
{
    if (!_valid)
        return;
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    if (s && s->SetArtCenterPointVisible)
        s->SetArtCenterPointVisible(_handle, visible);
}

Layer* Art::layer() const
{
    if (!_valid)
        return nullptr;
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    AILayerHandle layer = nullptr;
    if (!s || !s->GetLayerOfArt || s->GetLayerOfArt(_handle, &layer) || !layer)
        return nullptr;
    // The caller owns the Layer.
    return new Layer(layer);
}

unsigned int Art::childCount() const
{
    Art* first = firstChild();
    if (!first)
        return 0;
    unsigned int n = 0;
    {
        // The iterator is built over first and lives in its own scope, so it is gone before first
        // is deleted.
        ArtIterator it(first);
        for (; !it.atEnd(); ++it)
            ++n;
    }
    delete first;
    return n;
}

// Each returns a new Art placed in the current document, for the caller to delete.
Art* Art::parent() const { return _valid ? neighbour(&AIArtSuite::GetArtParent, _handle) : nullptr; }
Art* Art::firstChild() const { return _valid ? neighbour(&AIArtSuite::GetArtFirstChild, _handle) : nullptr; }
Art* Art::lastChild() const { return _valid ? neighbour(&AIArtSuite::GetArtLastChild, _handle) : nullptr; }
Art* Art::sibling() const { return _valid ? neighbour(&AIArtSuite::GetArtSibling, _handle) : nullptr; }
Art* Art::priorSibling() const { return _valid ? neighbour(&AIArtSuite::GetArtPriorSibling, _handle) : nullptr; }

Symbol* Art::symbol() const
{
    // Only symbol art has a symbol; the caller deletes the result.
    if (!_valid || artType() != kArtTypeSymbol)
        return nullptr;
    AISymbolSuite* s = acquireSuite<AISymbolSuite>();
    AIPatternHandle symbol = nullptr;
    if (!s || !s->GetSymbolPatternOfSymbolArt || s->GetSymbolPatternOfSymbolArt(_handle, &symbol) || !symbol)
        return nullptr;
    return new Symbol(static_cast<void*>(symbol));
}

std::vector<Art*> Art::matchingChildren(std::vector<AIMatchingArtSpec> const& specs) const
{
    std::vector<Art*> out;
    // Invalid art or an empty spec list gives an empty vector without asking the host.
    AIMatchingArtSuite* s = _valid && !specs.empty() ? acquireSuite<AIMatchingArtSuite>() : nullptr;
    AIArtHandleArray matches = nullptr;
    ASInt32 count = 0;
    if (!s || !s->GetMatchingArtFromArt)
        return out;
    AIErr error = s->GetMatchingArtFromArt(_handle, const_cast<AIMatchingArtSpec*>(specs.data()),
                                           (ASInt16)specs.size(), &matches, &count);
    // On a host error nothing is collected, yet the array the host may have made is still freed
    // below.
    for (ASInt32 k = 0; !error && matches && k < count; ++k)
        out.push_back(new Art((*matches)[k]));
    AIMdMemorySuite* memory = acquireSuite<AIMdMemorySuite>();
    if (matches && memory && memory->MdMemoryDisposeHandle)
        memory->MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(matches));
    return out;
}

bool Art::hasFill() const
{
    AIArtSuite* s = _valid ? acquireSuite<AIArtSuite>() : nullptr;
    // Invalid art or a missing suite entry gives false.
    return s && s->ArtHasFill && s->ArtHasFill(_handle) != 0;
}

bool Art::hasStroke() const
{
    AIArtSuite* s = _valid ? acquireSuite<AIArtSuite>() : nullptr;
    return s && s->ArtHasStroke && s->ArtHasStroke(_handle) != 0;
}

bool Art::isLayerGroup() const
{
    AIArtSuite* s = _valid ? acquireSuite<AIArtSuite>() : nullptr;
    ASBoolean is = false;
    if (!s || !s->IsArtLayerGroup || s->IsArtLayerGroup(_handle, &is))
        return false;
    return is != 0;
}

bool Art::isClipGroup() const
{
    // Only group art can be a clip group.
    if (!_valid || artType() != kArtTypeGroup)
        return false;
    AIGroupSuite* s = acquireSuite<AIGroupSuite>();
    ASBoolean clipped = false;
    if (!s || !s->GetGroupClipped || s->GetGroupClipped(_handle, &clipped))
        return false;
    return clipped != 0;
}

ArtStyle* Art::style() const
{
    if (!_valid)
        return nullptr;
    AIArtStyleSuite* s = acquireSuite<AIArtStyleSuite>();
    AIArtStyleHandle style = nullptr;
    if (!s || !s->GetArtStyle || s->GetArtStyle(_handle, &style) || !style)
        return nullptr;
    // The caller owns the ArtStyle.
    return new ArtStyle(style);
}

void Art::setStyle(ArtStyle* style)
{
    // A null style is ignored.
    if (!_valid || !style)
        return;
    AIArtStyleSuite* s = acquireSuite<AIArtStyleSuite>();
    if (s && s->SetArtStyle)
        s->SetArtStyle(_handle, style->styleHandle());
}

bool Art::isStyled() const
{
    AIArtSuite* s = _valid ? acquireSuite<AIArtSuite>() : nullptr;
    return s && s->IsArtStyledArt && s->IsArtStyledArt(_handle) != 0;
}

void Art::reorder(AIPaintOrder order, Art* prep)
{
    // Disposed art is no reference to move beside: its handle may name other art by now.
    if (!_valid || (prep && !prep->_valid))
        return;
    ArtObject* prepHandle = nullptr;
    // With no prep the art can end up inside the group of a layer that __fixupOrderAndPrep chose
    // or created.
    __fixupOrderAndPrep(order, prep, prepHandle);
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    if (s && s->ReorderArt)
        s->ReorderArt(_handle, (ASInt16)order, prepHandle);
}

bool Art::expand(AIExpandFlagValue flags, unsigned int steps)
{
    if (!_valid)
        return false;
    // Taken before the expansion so that it names the original art.
    UID* id = uid();
    // The art below goes with the art expanded; the result is new art.
    nuv::core::__IntArtBeneath beneath;
    beneath.gather(_handle, false);
    ArtObject* result = nullptr;
    // The object stays valid only when an identifier existed and the expansion either failed or
    // left a result; the return value says whether a result came back, not whether the expansion
    // succeeded.
    bool expanded = !nuv::core::__IntArtMade::expand(_handle, flags, (ASInt32)steps, id, &result);
    if (expanded)
        beneath.retire();
    if (result && result != _handle && _dict) {
        // The dictionary was the replaced art's.
        _dict->release();
        _dict = nullptr;
    }
    if (result)
        _handle = result;
    if (id)
        id->release();
    // Without an identifier, or without art that carries it now, the object cannot know what
    // replaced its art: it must not go on naming the handle the expansion may have freed.
    if (!id || (expanded && !result))
        _valid = false;
    return result != nullptr;
}

void Art::setAsInsertionPoint() const
{
    if (!_valid)
        return;
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    if (s && s->SetInsertionPoint)
        s->SetInsertionPoint(_handle);
}

void Art::__transformArt(TransformMatrix const& matrix, double lineScale, int32_t flags)
{
    if (!_valid)
        return;
    AITransformArtSuite* s = acquireSuite<AITransformArtSuite>();
    AIRealMatrix m = matrix.toAIRealMatrix();
    if (s && s->TransformArt)
        s->TransformArt(_handle, &m, (AIReal)lineScale, flags);
}

void Art::transform(TransformMatrix const& matrix, bool children)
{
    // Line scale stays at 1.0; children only chooses between the two flag values passed to the
    // host.
    __transformArt(matrix, 1.0, children ? 0x41 : 0x1);
}

void Art::rotate(nuv::geo::Angle const& angle, bool children) { rotate(angle, MidCenterPinPoint, children); }

void Art::rotate(nuv::geo::Angle const& angle, BoundsPinPointType pin, bool children)
{
    // A zero angle returns before any bounds are read.
    if (!_valid || angle.asRadians() == 0.0)
        return;
    rotate(angle, noStrokeBounds().pointFromPinPoint(pin), children);
}

void Art::rotate(nuv::geo::Angle const& angle, ArtboardPoint const& pivot, bool children)
{
    if (!_valid || angle.asRadians() == 0.0)
        return;
    // For pivot (10, 20) that point goes to (0, 0), is rotated in place and comes back to (10,
    // 20), so the pivot stays fixed.
    TransformMatrix m;
    m.setTranslate(-pivot.x, -pivot.y);
    m.concatRotate(angle);
    m.concatTranslate(pivot.x, pivot.y);
    transform(m, children);
}

// All scale overloads end in the pivot form; a single factor is used for both axes.
void Art::scale(double s, bool children) { scale(s, s, children); }
void Art::scale(double s, BoundsPinPointType pin, bool children) { scale(s, s, pin, children); }
void Art::scale(double s, ArtboardPoint const& pivot, bool children) { scale(s, s, pivot, children); }
void Art::scale(double sx, double sy, bool children) { scale(sx, sy, MidCenterPinPoint, children); }

void Art::scale(double sx, double sy, BoundsPinPointType pin, bool children)
{
    if (!_valid || (sx == 1.0 && sy == 1.0))
        return;
    scale(sx, sy, noStrokeBounds().pointFromPinPoint(pin), children);
}

void Art::scale(double sx, double sy, ArtboardPoint const& pivot, bool children)
{
    if (!_valid || (sx == 1.0 && sy == 1.0))
        return;
    // With sx = 2 and pivot (10, 0), the point (20, 0) goes to (10, 0), then (20, 0), then (30,
    // 0).
    TransformMatrix m;
    m.setTranslate(-pivot.x, -pivot.y);
    m.concatScale(sx, sy);
    m.concatTranslate(pivot.x, pivot.y);
    transform(m, children);
}

void Art::offset(double dx, double dy, bool children)
{
    if (!_valid || (dx == 0.0 && dy == 0.0))
        return;
    TransformMatrix m;
    m.setTranslate(dx, dy);
    transform(m, children);
}

void Art::move(ArtboardPoint const& to, BoundsPinPointType pin, bool children)
{
    if (!_valid)
        return;
    // The pin point of the bounds without stroke is the point moved onto to.
    move(to, noStrokeBounds().pointFromPinPoint(pin), children);
}

void Art::move(ArtboardPoint const& to, ArtboardPoint const& from, bool children)
{
    if (!_valid || (to.x == from.x && to.y == from.y))
        return;
    // From (5, 5) to (15, 0) the two translations add up to a shift of (10, -5).
    TransformMatrix m;
    m.setTranslate(-from.x, -from.y);
    m.concatTranslate(to.x, to.y);
    transform(m, children);
}

bool Art::canIsolate() const
{
    if (!_valid)
        return false;
    AIIsolationModeSuite* s = acquireSuite<AIIsolationModeSuite>();
    if (s && s->CanIsolateArt && s->CanIsolateArt(_handle))
        return true;
    Art* p = parent();
    // The climb stops at a layer group; each parent object is deleted once its answer is known.
    bool can = p && !p->isLayerGroup() && p->canIsolate();
    delete p;
    return can;
}

bool Art::isolate(bool invisibleFlag)
{
    if (!_valid)
        return false;
    AIIsolationModeSuite* s = acquireSuite<AIIsolationModeSuite>();
    // True as soon as the host reports it can isolate the art; otherwise the nearest ancestor
    // below a layer group is tried.
    if (s && s->CanIsolateArt && s->CanIsolateArt(_handle)) {
        if (s->EnterIsolationMode)
            s->EnterIsolationMode(_handle, invisibleFlag);
        return true;
    }
    Art* p = parent();
    bool done = p && !p->isLayerGroup() && p->isolate(invisibleFlag);
    delete p;
    return done;
}

bool Art::isIsolated() const
{
    if (!_valid)
        return false;
    AIIsolationModeSuite* s = acquireSuite<AIIsolationModeSuite>();
    // Three checks follow in turn: the art itself, an isolated ancestor below a layer group, then
    // the document's isolated art among the ancestors.
    if (s && s->IsIsolatedArt && s->IsIsolatedArt(_handle))
        return true;
    Art* p = parent();
    if (p && !p->isLayerGroup() && p->isIsolated()) {
        delete p;
        return true;
    }
    CurrentDocument* doc = currentDocument();
    Art* isolated = doc ? doc->isolatedArt() : nullptr;
    bool found = false;
    // This climb passes layer groups too and compares each ancestor with the document's isolated
    // art by handle.
    while (isolated && p && !found) {
        found = p->sameAs(isolated);
        // On a match p ends as null, so the delete after the loop frees nothing twice.
        Art* up = found ? nullptr : p->parent();
        delete p;
        p = up;
    }
    delete p;
    delete isolated;
    return found;
}

// The iterator runs over this art.
ArtIterator Art::begin() { return ArtIterator(this); }

void Art::__fixupOrderAndPrep(AIPaintOrder& order, Art* prep, ArtObject*& prepHandle)
{
    prepHandle = nullptr;
    // Disposed art counts as no reference: its handle may name other art by now.
    if (prep && !prep->__validFlag())
        prep = nullptr;
    // Inside orders need an unlocked container; otherwise they become above or below prep.
    if (prep) {
        AIArtType type = prep->artType();
        bool container = type == kArtTypeGroup || type == kArtTypeCompoundPath || type == kArtTypeMesh;
        if (!container || prep->locked()) {
            if (order == kPaintOrderInsideOnTop)
                order = kPaintOrderAbove;
            else if (order == kPaintOrderInsideOnBottom)
                order = kPaintOrderBelow;
        }
        prepHandle = prep->artHandle();
        return;
    }
    // Without prep every relative order becomes above all or below all.
    if (order == kPaintOrderAbove || order == kPaintOrderInsideOnTop)
        order = kPaintOrderAboveAll;
    else if (order == kPaintOrderBelow || order == kPaintOrderInsideOnBottom)
        order = kPaintOrderBelowAll;
    CurrentDocument* doc = currentDocument();
    if (!doc)
        return;
    bool top = order == kPaintOrderAboveAll;
    unsigned int count = doc->layerCount();
    Layer* found = nullptr;
    for (unsigned int k = 0; k < count && !found; ++k) {
        // With three layers, above all visits indexes 0, 1, 2 and below all visits 2, 1, 0.
        unsigned int i = top ? k : count - 1 - k;
        // Layers that are not used are deleted at once, so only the one found is kept.
        Layer* l = doc->layerAtIndex(i);
        if (l && l->editable() && l->visible())
            found = l;
        else
            delete l;
    }
    if (!found)
        found = doc->insertLayer(top ? kPaintOrderAboveAll : kPaintOrderBelowAll, nullptr);
    // Without a layer group, order stays above all or below all with no prep handle.
    if (found && found->group()) {
        prepHandle = found->group()->artHandle();
        order = top ? kPaintOrderInsideOnTop : kPaintOrderInsideOnBottom;
    }
    delete found;
}

}  // namespace plugin
}  // namespace nuv
