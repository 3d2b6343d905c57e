#include "framework/core/art/Art.h"

#include "framework/core/art/IntArtData.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace core {

nuv::plugin::Art* __accessImpl(Art const& art) { return art.__impl(); }

Art __accessCtor(nuv::plugin::Art*& impl) { return Art(impl); }

void Art::__acquireSuites()
{
    using nuv::plugin::acquireSuite;
    acquireSuite<AIBlendStyleSuite>();
    acquireSuite<AIGroupSuite>();
    acquireSuite<AIPluginGroupSuite>();
    acquireSuite<AISymbolSuite>();
    acquireSuite<AITextFrameSuite>();
}

Art::Art() : __data(new __IntArtData) {}

Art::Art(ArtObject* handle) : __data(new __IntArtData)
{
    if (!handle)
        return;
    __acquireSuites();
    __IntArtData::Registry::Entry* e = __IntArtData::Registry::entry(handle);
    if (e && e->first && e->first->impl) {
        __data->share(e->first);
        return;
    }
    nuv::plugin::Art* impl = new nuv::plugin::Art(handle);
    __data->adoptAs(handle, impl);
}

Art::Art(nuv::plugin::Art*& impl) : __data(new __IntArtData)
{
    if (!impl || !impl->artHandle())
        return;
    __acquireSuites();
    __data->adopt(impl, &nuv::plugin::Art::artHandle);
}

Art::Art(Art const& other) : __data(new __IntArtData) { __data->share(*other.__data); }

Art::~Art() { delete __data; }

Art& Art::operator=(Art const& other)
{
    if (this != &other)
        __data->assign(*other.__data);
    return *this;
}

nuv::plugin::Art* Art::__impl() const { return __data ? __data->impl() : nullptr; }

bool Art::dispose()
{
    nuv::plugin::Art* i = __impl();
    return i && i->dispose();
}

ArtObject* Art::aiArtHandle() const
{
    nuv::plugin::Art* i = __impl();
    return i ? i->artHandle() : nullptr;
}

bool Art::isEmpty() const { return __impl() == nullptr; }

bool Art::valid() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->valid();
}

bool Art::operator==(Art const& other) const
{
    if (!__data && !other.__data)
        return true;
    if (!__data || !other.__data)
        return false;
    nuv::plugin::Art* mine = __impl();
    if (!mine)
        return other.__data->wrapper == nullptr;
    if (!other.__data->wrapper)
        return false;
    return mine->sameAs(other.__impl());
}

bool Art::operator!=(Art const& other) const { return !operator==(other); }

}  // namespace core
}  // namespace nuv
