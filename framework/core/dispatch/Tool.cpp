/*
 * Creates and wraps the plug-in's own host tools. Each constructor works out the group and
 * tool-set numbers. __create builds an __IntToolSubclass and hands it to the handle's
 * __IntToolData only when the host gave it a tool handle. Copies share that data, and a Tool built
 * from a raw handle joins the registry entry already made for it. Accessors go through __impl()
 * and give a neutral value on an empty handle. Setters of owned objects (callbacks and dialogs)
 * copy the new value before deleting the old one.
 */
#include "framework/core/dispatch/Tool.h"

#include "framework/core/art/HitData.h"
#include "framework/core/dispatch/IntToolData.h"
#include "framework/core/vocabulary/ArtConversions.h"
#include "framework/core/windows/ModalDialog.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace core {

namespace {

// Only the low eight option bits pass between the public Options and the host; for example, 0x1FF
// is sent and read back as 0xFF.
const uint32_t kOptionBits = 0xFF;
// Used in place of an icon ID of 0, in either the light slot or the dark slot.
const short kDefaultIcon = 2501;

// Any negative number becomes kNoTool; for example, -4 gives kNoTool and 3 stays 3.
short toolNumber(short n) { return n < 0 ? (short)kNoTool : n; }

// The host's number of one of its tools; -2 for none, on an error and for an answer of -2.
short hostToolNumber(BuiltinTool const& tool)
{
    AIToolSuite* suite = nuv::plugin::acquireSuite<AIToolSuite>();
    AIToolType number = kNoTool;
    // A nonzero result from the suite call counts as an error and gives kNoTool, as do an empty
    // tool and a missing suite or function.
    if (tool.isEmpty() || !suite || !suite->GetToolNumberFromHandle ||
        suite->GetToolNumberFromHandle(tool.aiToolHandle(), &number))
        return kNoTool;
    return number;
}

}  // namespace

__IntToolSubclass* __accessImpl(Tool const& tool) { return tool.__impl(); }

Tool __accessCtorTool(void const* toolHandle) { return Tool(toolHandle); }

Tool::Tool() : _data(new __IntToolData) {}

Tool::Tool(Tool const& other) : _data(new __IntToolData) { _data->share(*other._data); }

Tool::Tool(short groupToolNumber, short toolsetToolNumber, std::string const& title, std::string const& tip,
           short lightIconID, short darkIconID, Options options)
    : _data(new __IntToolData)
{
    // A tool set is looked at only when there is a group. For example, (-1, 5) gives no group and
    // no tool set, while (3, -4) gives group 3 and no tool set.
    short group = kNoTool, toolset = kNoTool;
    if (groupToolNumber >= 0) {
        group = groupToolNumber;
        toolset = toolNumber(toolsetToolNumber);
    }
    __create(group, toolset, title, tip, lightIconID, darkIconID, options);
}

Tool::Tool(BuiltinTool const& groupTool, BuiltinTool const* toolsetTool, std::string const& title,
           std::string const& tip, short lightIconID, short darkIconID, Options options)
    : _data(new __IntToolData)
{
    short group = hostToolNumber(groupTool);
    // Without a group, the tool-set tool is not even looked up in the host.
    short toolset = group != kNoTool && toolsetTool ? hostToolNumber(*toolsetTool) : (short)kNoTool;
    __create(group, toolset, title, tip, lightIconID, darkIconID, options);
}

Tool::Tool(Tool const& groupTool, Tool const* toolsetTool, std::string const& title, std::string const& tip,
           short lightIconID, short darkIconID, Options options)
    : _data(new __IntToolData)
{
    short group = kNoTool, toolset = kNoTool;
    if (!groupTool.isEmpty()) {
        group = groupTool.number();
        // An empty or null tool-set tool leaves only the group set.
        toolset = toolsetTool && !toolsetTool->isEmpty() ? toolsetTool->number() : (short)kNoTool;
    }
    __create(group, toolset, title, tip, lightIconID, darkIconID, options);
}

Tool::Tool(void const* aiToolHandle) : _data(new __IntToolData)
{
    AIToolHandle handle = static_cast<AIToolHandle>(const_cast<void*>(aiToolHandle));
    // Only a handle already in the registry whose first wrapper still holds an implementation is
    // joined; otherwise this Tool stays empty.
    __IntToolData::Registry::Entry* e = handle ? __IntToolData::Registry::entry(handle) : nullptr;
    if (e && e->first && e->first->impl)
        _data->join(e);
}

Tool::~Tool() { delete _data; }

void Tool::__create(short group, short toolset, std::string const& title, std::string const& tip, short lightIconID,
                    short darkIconID, Options options)
{
    // An icon ID of 0 is replaced by kDefaultIcon, and the options are masked with kOptionBits
    // before they reach the host.
    __IntToolSubclass* impl = new __IntToolSubclass(group, toolset, title, tip, lightIconID ? lightIconID : kDefaultIcon,
                                                    darkIconID ? darkIconID : kDefaultIcon,
                                                    (AIToolOptions)((uint32_t)options & kOptionBits));
    // A tool the host refused is never listed anywhere, so nothing would ever delete it.
    if (!impl->toolHandle()) {
        delete impl;
        return;
    }
    _data->adopt(impl, &__IntToolSubclass::toolHandle);
}

void Tool::destroy()
{
    // An empty handle, or a second call after the implementation was deleted, returns here.
    if (!_data->wrapper || !_data->wrapper->impl)
        return;
    __IntToolSubclass* impl = _data->wrapper->impl;
    // The shared wrapper's pointer is cleared before deletion, so the wrapper no longer names the
    // deleted implementation.
    _data->wrapper->impl = nullptr;
    delete impl;
}

Tool& Tool::operator=(Tool const& other)
{
    _data->assign(*other._data);
    return *this;
}

// Compares implementation pointers, so two empty Tools are equal, and two handles on one tool are
// equal whatever their __IntToolData.
bool Tool::operator==(Tool const& other) const { return __impl() == other.__impl(); }

bool Tool::operator!=(Tool const& other) const { return !(*this == other); }

__IntToolSubclass* Tool::__impl() const { return _data ? _data->impl() : nullptr; }

AIToolHandle Tool::aiToolHandle() const
{
    __IntToolSubclass* impl = __impl();
    return impl ? impl->toolHandle() : nullptr;
}

short Tool::number() const
{
    __IntToolSubclass* impl = __impl();
    return impl ? impl->number() : (short)kNoTool;
}

bool Tool::isEmpty() const { return __impl() == nullptr; }

bool Tool::selected() const
{
    AIToolHandle handle = aiToolHandle();
    AIToolSuite* suite = handle ? nuv::plugin::acquireSuite<AIToolSuite>() : nullptr;
    AIToolHandle chosen = nullptr;
    // True only when the suite reports success (a zero result) and the chosen tool is this one. An
    // empty Tool never acquires the suite and answers false.
    return suite && suite->GetSelectedTool && !suite->GetSelectedTool(&chosen) && chosen == handle;
}

void Tool::setSelected()
{
    AIToolHandle handle = aiToolHandle();
    AIToolSuite* suite = handle ? nuv::plugin::acquireSuite<AIToolSuite>() : nullptr;
    // An empty Tool, a missing suite or a missing function does nothing.
    if (suite && suite->SetSelectedTool)
        suite->SetSelectedTool(handle);
}

Tool::Options Tool::options() const
{
    __IntToolSubclass* impl = __impl();
    return impl ? Options((uint32_t)impl->options() & kOptionBits) : NoOptions;
}

void Tool::setOptions(Options options)
{
    if (__IntToolSubclass* impl = __impl())
        impl->setOptions((AIToolOptions)((uint32_t)options & kOptionBits));
}

std::string Tool::title() const
{
    __IntToolSubclass* impl = __impl();
    return impl ? impl->title() : std::string();
}

void Tool::setTitle(std::string const& title)
{
    if (__IntToolSubclass* impl = __impl())
        impl->setTitle(title);
}

std::string Tool::tip() const
{
    __IntToolSubclass* impl = __impl();
    return impl ? impl->tip() : std::string();
}

void Tool::setTip(std::string const& tip)
{
    if (__IntToolSubclass* impl = __impl())
        impl->setTip(tip);
}

short Tool::lightIconID() const
{
    __IntToolSubclass* impl = __impl();
    return impl ? impl->lightIconID() : 0;
}

void Tool::setLightIconID(short id)
{
    if (__IntToolSubclass* impl = __impl())
        impl->setLightIconID(id);
}

short Tool::darkIconID() const
{
    __IntToolSubclass* impl = __impl();
    return impl ? impl->darkIconID() : 0;
}

void Tool::setDarkIconID(short id)
{
    if (__IntToolSubclass* impl = __impl())
        impl->setDarkIconID(id);
}

ArtboardPoint Tool::cursorLoc() const
{
    __IntToolSubclass* impl = __impl();
    return impl ? ArtboardPoint(impl->cursorLoc()) : ArtboardPoint();
}

void Tool::setCursorLoc(ArtboardPoint const& point)
{
    if (__IntToolSubclass* impl = __impl())
        impl->setCursorLoc(nuv::plugin::ArtboardPoint(point.x, point.y));
}

namespace {
// A null list gives an empty vector; otherwise each point is converted into the public
// ArtboardPoint type.
std::vector<ArtboardPoint> copies(nuv::utils::Vector<nuv::plugin::ArtboardPoint>* points)
{
    std::vector<ArtboardPoint> out;
    if (points)
        for (auto const& p : *points)
            out.push_back(ArtboardPoint(p));
    return out;
}
}  // namespace

std::vector<ArtboardPoint> Tool::mouseDownLocs() const
{
    __IntToolSubclass* impl = __impl();
    return impl ? copies(impl->mouseDownLocs()) : std::vector<ArtboardPoint>();
}

std::vector<ArtboardPoint> Tool::mouseUpLocs() const
{
    __IntToolSubclass* impl = __impl();
    return impl ? copies(impl->mouseUpLocs()) : std::vector<ArtboardPoint>();
}

namespace {
// The public result holds its own copy; the implementation's goes.
std::unique_ptr<HitData> publicHit(nuv::plugin::HitData* impl)
{
    // owned takes the implementation's result, so that result is deleted on return after it is
    // copied; a null result gives an empty pointer.
    std::unique_ptr<nuv::plugin::HitData> owned(impl);
    return owned ? std::unique_ptr<HitData>(new HitData(*owned)) : std::unique_ptr<HitData>();
}
}  // namespace

std::unique_ptr<HitData> Tool::mouseDownHitData(unsigned index, HitRequest request, double tolerance) const
{
    __IntToolSubclass* impl = __impl();
    return impl ? publicHit(impl->mouseDownHitData(index, __pubHitRequestToIntHitRequest(request), tolerance))
                : std::unique_ptr<HitData>();
}

std::unique_ptr<HitData> Tool::mouseUpHitData(unsigned index, HitRequest request, double tolerance) const
{
    __IntToolSubclass* impl = __impl();
    return impl ? publicHit(impl->mouseUpHitData(index, __pubHitRequestToIntHitRequest(request), tolerance))
                : std::unique_ptr<HitData>();
}

std::unique_ptr<HitData> Tool::cursorHitData(HitRequest request, double tolerance) const
{
    __IntToolSubclass* impl = __impl();
    return impl ? publicHit(impl->cursorHitData(__pubHitRequestToIntHitRequest(request), tolerance))
                : std::unique_ptr<HitData>();
}

// Each setter clones the new callback before deleting the old one, so
// setTrackCallback(*trackCallback()) still copies live data. Any pointer taken from the getter
// earlier is dangling once the setter runs. On an empty handle the getter gives null and the
// setter does nothing.
#define NUV_TOOL_CALLBACK(getter, setter)                      \
    Callback* Tool::getter() const                              \
    {                                                           \
        __IntToolSubclass* impl = __impl();                     \
        return impl ? impl->getter : nullptr;                   \
    }                                                           \
    void Tool::setter(Callback const& cb)                       \
    {                                                           \
        if (__IntToolSubclass* impl = __impl()) {               \
            Callback* old = impl->getter;                       \
            impl->getter = cb.clone();                          \
            delete old;                                         \
        }                                                       \
    }
NUV_TOOL_CALLBACK(selectionCallback, setSelectionCallback)
NUV_TOOL_CALLBACK(reselectionCallback, setReselectionCallback)
NUV_TOOL_CALLBACK(deselectionCallback, setDeselectionCallback)
NUV_TOOL_CALLBACK(trackCallback, setTrackCallback)
NUV_TOOL_CALLBACK(mouseDownCallback, setMouseDownCallback)
NUV_TOOL_CALLBACK(dragCallback, setDragCallback)
NUV_TOOL_CALLBACK(mouseUpCallback, setMouseUpCallback)
NUV_TOOL_CALLBACK(decreaseDiameterCallback, setDecreaseDiameterCallback)
NUV_TOOL_CALLBACK(increaseDiameterCallback, setIncreaseDiameterCallback)
NUV_TOOL_CALLBACK(editCallback, setEditCallback)
#undef NUV_TOOL_CALLBACK

void Tool::resetCursorLocs()
{
    if (__IntToolSubclass* impl = __impl())
        impl->resetCursorLocs();
}

bool Tool::wasDragged() const
{
    __IntToolSubclass* impl = __impl();
    return impl && impl->wasDragged();
}

bool Tool::shiftKeyDown() const
{
    __IntToolSubclass* impl = __impl();
    return impl && impl->shiftKeyDown();
}

bool Tool::commandKeyDown() const
{
    __IntToolSubclass* impl = __impl();
    return impl && impl->commandKeyDown();
}

bool Tool::optionKeyDown() const
{
    __IntToolSubclass* impl = __impl();
    return impl && impl->optionKeyDown();
}

bool Tool::controlKeyDown() const
{
    __IntToolSubclass* impl = __impl();
    return impl && impl->controlKeyDown();
}

ModalDialog* Tool::inputDialog() const
{
    __IntToolSubclass* impl = __impl();
    return impl ? impl->inputDialog : nullptr;
}

void Tool::setInputDialog(ModalDialog const& dialog)
{
    if (__IntToolSubclass* impl = __impl()) {
        ModalDialog* old = impl->inputDialog;
        // Copies before deleting, as the callback setters do, so the dialog can be set from the
        // one inputDialog() returned.
        impl->inputDialog = new ModalDialog(dialog);
        delete old;
    }
}

ModalDialog* Tool::prefsDialog() const
{
    __IntToolSubclass* impl = __impl();
    return impl ? impl->prefsDialog : nullptr;
}

void Tool::setPrefsDialog(ModalDialog const& dialog)
{
    if (__IntToolSubclass* impl = __impl()) {
        ModalDialog* old = impl->prefsDialog;
        // Same order here: the copy is made before the old dialog is deleted.
        impl->prefsDialog = new ModalDialog(dialog);
        delete old;
    }
}

bool Tool::autoShowPrefsDialog() const
{
    __IntToolSubclass* impl = __impl();
    // An empty Tool reads as not auto-showing.
    return impl && impl->autoShowPrefsDialog;
}

void Tool::setAutoShowPrefsDialog(bool autoShow)
{
    if (__IntToolSubclass* impl = __impl())
        impl->autoShowPrefsDialog = autoShow;
}

}  // namespace core
}  // namespace nuv
