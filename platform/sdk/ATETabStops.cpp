/*
 * Gives the tab stop, the tab stop set and the tab stop iterator their bodies: each method hands
 * its wrapper's reference to one engine suite, and __check turns an error answer into a throw.
 * Getters either go through ATE_GET or wrap the reference the engine writes out, and setters pass
 * their values on unchanged. A set is read by index with GetSize and Item, or walked by an
 * iterator built from it.
 */
#include "platform/sdk/ATETabStops.h"

#include "platform/sdk/ATEWrapperSupport.h"

// Each use goes through __need, so a null suite global becomes a throw rather than a call through
// null.
#define T_SUITE __need(__nuvplugin_sTabStop)
#define TS_SUITE __need(__nuvplugin_sTabStops)
#define TI_SUITE __need(__nuvplugin_sTabStopsIterator)

namespace ATE {

ATE_DEFINE_COUNTED(ITabStop, TabStopRef, __nuvplugin_sTabStop)
ATE_DEFINE_NEW_DEFAULT(ITabStop, __nuvplugin_sTabStop)

TabType ITabStop::GetTabType() const
{
    ATE_GET(TabType, kLeftTabType, __nuvplugin_sTabStop, GetTabType)
    return value;
}
void ITabStop::SetTabType(TabType type) { __check(T_SUITE->SetTabType(_ref, type)); }
ASReal ITabStop::GetPosition() const
{
    ATE_GET(ASReal, 0, __nuvplugin_sTabStop, GetPosition)
    return value;
}
void ITabStop::SetPosition(ASReal position) { __check(T_SUITE->SetPosition(_ref, position)); }
bool ITabStop::HasLeader() const
{
    // The engine answers an ATEBool8, and any nonzero value reads as true.
    ATE_GET(ATEBool8, 0, __nuvplugin_sTabStop, HasLeader)
    return value != 0;
}
void ITabStop::GetLeader(ASUnicode* leader, ASInt32 maxLength) const
{
    __check(T_SUITE->GetLeader(_ref, leader, maxLength));
}
void ITabStop::SetLeader(ASUnicode* leader) { __check(T_SUITE->SetLeader(_ref, leader)); }
ASUnicode ITabStop::GetDecimalCharacter() const
{
    ATE_GET(ASUnicode, 0, __nuvplugin_sTabStop, GetDecimalCharacter)
    return value;
}
void ITabStop::SetDecimalCharacter(ASUnicode character) { __check(T_SUITE->SetDecimalCharacter(_ref, character)); }

ATE_DEFINE_COUNTED(ITabStops, TabStopsRef, __nuvplugin_sTabStops)
ATE_DEFINE_NEW_DEFAULT(ITabStops, __nuvplugin_sTabStops)

ASInt32 ITabStops::GetSize() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sTabStops, GetSize)
    return value;
}
// out stays null unless the engine fills it. A failing call throws before any wrapper is made; on
// success the returned ITabStop adopts the engine's count.
ITabStop ITabStops::Item(ASInt32 index) const
{
    TabStopRef out = nullptr;
    __check(TS_SUITE->Item(_ref, index, &out));
    return ITabStop(out);
}
void ITabStops::ReplaceOrAdd(ITabStop const& stop) { __check(TS_SUITE->ReplaceOrAdd(_ref, stop.GetRef())); }
void ITabStops::Remove(ASInt32 index) { __check(TS_SUITE->Remove(_ref, index)); }
void ITabStops::RemoveAll() { __check(TS_SUITE->RemoveAll(_ref)); }

ATE_DEFINE_COUNTED(ITabStopsIterator, TabStopsIteratorRef, __nuvplugin_sTabStopsIterator)
ATE_DEFINE_NULL_DEFAULT(ITabStopsIterator)

ITabStopsIterator::ITabStopsIterator(ITabStops const& stops, Direction direction) : _ref(nullptr)
{
    // Initialize writes the new iterator's reference straight into _ref, which the destructor
    // later drops.
    __check(TI_SUITE->Initialize(stops.GetRef(), direction, &_ref));
}
bool ITabStopsIterator::IsNotDone() const
{
    ATE_GET(ATEBool8, 0, __nuvplugin_sTabStopsIterator, IsNotDone)
    return value != 0;
}
void ITabStopsIterator::Next() { __check(TI_SUITE->Next(_ref)); }
ITabStop ITabStopsIterator::Item() const { ATE_GET_REF(ITabStop, TabStopRef, __nuvplugin_sTabStopsIterator, Item) }

}  // namespace ATE
