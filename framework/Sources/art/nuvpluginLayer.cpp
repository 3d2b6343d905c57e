/*
 * Wraps one host layer handle, together with a wrapper of that layer's first art, its group. Host
 * calls go through layerHandle. It asks the host for the layer of the group art and accepts it
 * only if it is still this handle and the group is still that layer's first art; otherwise it
 * answers null. _valid falls to false for good after dispose, or when valid() finds the group or
 * layer gone. Most methods then do nothing or answer false, empty or null. The navigation methods
 * return new Layer objects, which the caller owns.
 */
#include "framework/Sources/art/nuvpluginLayer.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginLayerIterator.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/core/art/IntArtBeneath.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

namespace {

AILayerSuite* layers() { return acquireSuite<AILayerSuite>(); }

}  // namespace

Layer::Layer(_t_AILayerOpaque* const& layer) : _valid(true), _group(nullptr), _layer(layer)
{
    acquireSuite<AIArtSuite>();
    acquireSuite<AILayerSuite>();
    acquireSuite<AIUnicodeStringSuite>();
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    AIArtHandle group = nullptr;
    // Without a layer, the suite or a first art, _group stays null. Such a Layer keeps _valid true
    // but answers no group, and layerHandle answers null.
    if (layer && s && s->GetFirstArtOfLayer && !s->GetFirstArtOfLayer(layer, &group) && group)
        _group = new Art(group);
}

// The group is cloned so that each Layer deletes only its own wrapper.
Layer::Layer(Layer const& other)
    : _valid(other._valid), _group(other._group ? other._group->clone() : nullptr), _layer(other._layer)
{
}

Layer& Layer::operator=(Layer const& other)
{
    if (this != &other) {
        _valid = other._valid;
        // The clone is made before the old group is deleted.
        Art* g = other._group ? other._group->clone() : nullptr;
        delete _group;
        _group = g;
        _layer = other._layer;
    }
    return *this;
}

Layer::~Layer() { delete _group; }

Layer* Layer::clone() const { return new Layer(*this); }

_t_AILayerOpaque* Layer::layerHandle() const
{
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    AILayerHandle layer = nullptr;
    if (!_valid || !_group || !s || !s->GetLayerOfArt || s->GetLayerOfArt(_group->artHandle(), &layer))
        return nullptr;
    // The group must still be that layer's own: a sublayer turned into a plain group (by the host
    // or another plug-in) leaves its group art in the parent layer, which is not this layer; and
    // the layer must be this one, not a new one whose group took the value of this one's.
    AIArtHandle own = nullptr;
    if (!layer || layer != _layer || !s->GetFirstArtOfLayer || s->GetFirstArtOfLayer(layer, &own) ||
        own != _group->artHandle())
        return nullptr;
    return layer;
}

// The art beneath is gathered before DeleteLayer, while it can still be walked, and retired only
// when the host reports no error. The object is invalidated either way.
bool Layer::dispose()
{
    if (!_valid)
        return false;
    AILayerSuite* s = layers();
    AILayerHandle layer = layerHandle();
    // The layer's group art, its art and its sublayers go with it.
    nuv::core::__IntArtBeneath beneath;
    if (layer)
        beneath.gather(_group->artHandle(), true);
    AIErr e = s && s->DeleteLayer ? s->DeleteLayer(layer) : kSPBadParameterError;
    __invalidate();
    if (e == kNoErr)
        beneath.retire();
    return e == kNoErr;
}

void Layer::__invalidate()
{
    delete _group;
    _group = nullptr;
    _valid = false;
}

bool Layer::editable() const
{
    if (!_valid)
        return false;
    AILayerSuite* s = layers();
    ASBoolean editable = false;
    if (s && s->GetLayerEditable)
        s->GetLayerEditable(layerHandle(), &editable);
    // Both the host's layer flag and the group art's own editable state must be set.
    return editable && _group && _group->editable();
}

void Layer::setEditable(bool editable)
{
    // Without its layer the group art is someone else's plain group now.
    if (!_valid || !layerHandle())
        return;
    AILayerSuite* s = layers();
    if (s && s->SetLayerEditable)
        s->SetLayerEditable(layerHandle(), editable);
    // The group art gets the same editable state as the layer flag.
    if (_group)
        _group->setEditable(editable);
}

// An invalid layer answers neither locked nor editable.
bool Layer::locked() const { return _valid && !editable(); }

void Layer::setLocked(bool locked) { setEditable(!locked); }

std::string Layer::name() const
{
    AILayerSuite* s = layers();
    if (!_valid || !s || !s->GetLayerTitle)
        return "";
    HostString title;
    s->GetLayerTitle(layerHandle(), title.out());
    return title.str();
}

void Layer::setName(std::string const& name)
{
    AILayerSuite* s = layers();
    if (!_valid || !s || !s->SetLayerTitle)
        return;
    HostString title(name);
    s->SetLayerTitle(layerHandle(), title.ref());
}

void Layer::show()
{
    AILayerSuite* s = layers();
    if (_valid && s && s->SetLayerVisible)
        s->SetLayerVisible(layerHandle(), true);
}

void Layer::hide()
{
    AILayerSuite* s = layers();
    if (_valid && s && s->SetLayerVisible)
        s->SetLayerVisible(layerHandle(), false);
}

bool Layer::visible() const
{
    AILayerSuite* s = layers();
    ASBoolean on = false;
    if (_valid && s && s->GetLayerVisible)
        s->GetLayerVisible(layerHandle(), &on);
    return on != 0;
}

void Layer::setVisible(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

// Lent, not copied: the group is deleted with this Layer.
Art* Layer::group() const { return _valid && layerHandle() ? _group : nullptr; }

bool Layer::active() const
{
    if (!_valid)
        return false;
    Illustrator* app = Illustrator::instance();
    CurrentDocument* doc = app ? app->currentDocument() : nullptr;
    Layer* current = doc ? doc->currentLayer() : nullptr;
    // Compares through sameAs, so both layers' handles must pass layerHandle's checks.
    return current && current->sameAs(const_cast<Layer*>(this));
}

bool Layer::hasArt() const
{
    AILayerSuite* s = layers();
    ASBoolean on = false;
    if (_valid && s && s->LayerHasArt)
        s->LayerHasArt(layerHandle(), &on);
    return on != 0;
}

bool Layer::hasSelectedArt() const
{
    AILayerSuite* s = layers();
    ASBoolean on = false;
    if (_valid && s && s->LayerHasSelectedArt)
        s->LayerHasSelectedArt(layerHandle(), &on);
    return on != 0;
}

void Layer::deselectArt() const
{
    if (!_valid)
        return;
    // This recursion means each child layer the iterator reaches deselects its own children before
    // this layer's art is deselected.
    Layer* child = firstChild();
    if (child) {
        // The iterator borrows child, so it goes first.
        LayerIterator it(child);
        for (; !it.atEnd(); ++it)
            if (Layer* l = it.layer())
                l->deselectArt();
    }
    AILayerSuite* s = layers();
    if (s && s->DeselectArtOnLayer)
        s->DeselectArtOnLayer(layerHandle());
    delete child;
}

Color Layer::color() const
{
    AILayerSuite* s = layers();
    if (!_valid || !s)
        return Color(0.0, 0.0, 0.0, 1.0);
    AIRGBColor rgb = {0, 0, 0};
    if (s->GetLayerColor)
        s->GetLayerColor(layerHandle(), &rgb);
    // Read in the host's 16-bit range. An invalid layer or a missing suite answers opaque black.
    return Color(rgb, kAIRGBColorRange16Bit);
}

void Layer::setColor(Color const& color)
{
    AILayerSuite* s = layers();
    if (_valid && s && s->SetLayerColor)
        s->SetLayerColor(layerHandle(), color.toAIRGBColor(kAIRGBColorRange16Bit));
}

namespace {

// A new object for the layer a navigation call answers, or null.
Layer* step(bool valid, _t_AILayerOpaque* from, AIErr (*AILayerSuite::*call)(AILayerHandle, AILayerHandle*))
{
    AILayerSuite* s = acquireSuite<AILayerSuite>();
    AILayerHandle to = nullptr;
    if (!valid || !s || !(s->*call) || (s->*call)(from, &to) || !to)
        return nullptr;
    return new Layer(to);
}

}  // namespace

Layer* Layer::parent() const { return step(_valid, layerHandle(), &AILayerSuite::GetLayerParent); }

Layer* Layer::firstChild() const { return step(_valid, layerHandle(), &AILayerSuite::GetLayerFirstChild); }

Layer* Layer::sibling() const { return step(_valid, layerHandle(), &AILayerSuite::GetNextLayer); }

Layer* Layer::priorSibling() const { return step(_valid, layerHandle(), &AILayerSuite::GetPrevLayer); }

Layer* Layer::nextPreorderLayer() const { return step(_valid, layerHandle(), &AILayerSuite::GetNextPreorderLayer); }

bool Layer::preview() const
{
    AILayerSuite* s = layers();
    ASBoolean on = false;
    if (_valid && s && s->GetLayerPreview)
        s->GetLayerPreview(layerHandle(), &on);
    return on != 0;
}

void Layer::setPreview(bool preview)
{
    AILayerSuite* s = layers();
    if (_valid && s && s->SetLayerPreview)
        s->SetLayerPreview(layerHandle(), preview);
}

bool Layer::printed() const
{
    AILayerSuite* s = layers();
    ASBoolean on = false;
    if (_valid && s && s->GetLayerPrinted)
        s->GetLayerPrinted(layerHandle(), &on);
    return on != 0;
}

void Layer::setPrinted(bool printed)
{
    AILayerSuite* s = layers();
    if (_valid && s && s->SetLayerPrinted)
        s->SetLayerPrinted(layerHandle(), printed);
}

bool Layer::dimsPlacedImages() const
{
    AILayerSuite* s = layers();
    ASBoolean on = false;
    if (_valid && s && s->GetLayerDimPlacedImages)
        s->GetLayerDimPlacedImages(layerHandle(), &on);
    return on != 0;
}

void Layer::setDimsPlacedImages(bool dims)
{
    AILayerSuite* s = layers();
    if (_valid && s && s->SetLayerDimPlacedImages)
        s->SetLayerDimPlacedImages(layerHandle(), dims);
}

bool Layer::sameAs(Layer* other) const { return _valid && other && layerHandle() == other->layerHandle(); }

bool Layer::valid()
{
    // Once false it stays false; the group and layer are asked again only while _valid is true.
    if (_valid)
        _valid = _group && _group->valid() && layerHandle();
    return _valid;
}

// A new iterator starting at this layer, which the caller owns.
LayerIterator* Layer::begin() { return new LayerIterator(this); }

}  // namespace plugin
}  // namespace nuv
