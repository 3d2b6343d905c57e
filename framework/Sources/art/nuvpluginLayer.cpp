#include "framework/Sources/art/nuvpluginLayer.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

Layer::Layer(_t_AILayerOpaque* const& layer) : _valid(true), _group(nullptr)
{
    acquireSuite<AIArtSuite>();
    acquireSuite<AILayerSuite>();
    acquireSuite<AIUnicodeStringSuite>();
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    AIArtHandle group = nullptr;
    if (s && s->GetFirstArtOfLayer && !s->GetFirstArtOfLayer(layer, &group) && group)
        _group = new Art(group);
}

Layer::Layer(Layer const& other) : _valid(other._valid), _group(other._group ? other._group->clone() : nullptr) {}

Layer& Layer::operator=(Layer const& other)
{
    if (this != &other) {
        _valid = other._valid;
        Art* g = other._group ? other._group->clone() : nullptr;
        delete _group;
        _group = g;
    }
    return *this;
}

Layer::~Layer() { delete _group; }

Layer* Layer::clone() const { return new Layer(*this); }

_t_AILayerOpaque* Layer::layerHandle() const
{
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    AILayerHandle layer = nullptr;
    if (!_group || !s || !s->GetLayerOfArt || s->GetLayerOfArt(_group->artHandle(), &layer))
        return nullptr;
    return layer;
}

bool Layer::editable() const
{
    if (!_valid)
        return false;
    AILayerSuite* s = acquireSuite<AILayerSuite>();
    ASBoolean editable = false;
    if (s && s->GetLayerEditable)
        s->GetLayerEditable(layerHandle(), &editable);
    return editable && _group && _group->editable();
}

bool Layer::locked() const { return !editable(); }

bool Layer::visible() const
{
    if (!_valid)
        return false;
    AILayerSuite* s = acquireSuite<AILayerSuite>();
    ASBoolean visible = false;
    if (s && s->GetLayerVisible)
        s->GetLayerVisible(layerHandle(), &visible);
    return visible != 0;
}

Art* Layer::group() const { return _group; }

bool Layer::sameAs(Layer* other) const { return _valid && other && layerHandle() == other->layerHandle(); }

bool Layer::valid()
{
    if (_valid)
        _valid = _group && _group->valid();
    return _valid;
}

}  // namespace plugin
}  // namespace nuv
