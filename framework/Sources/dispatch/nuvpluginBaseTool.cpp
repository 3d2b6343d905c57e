/*
 * Registers a host tool and keeps a map from its handle to the object, which the plug-in uses to
 * pick the current tool on each select message. The plug-in sets the cursor location before each
 * mouse and track event. mouseDown and mouseUp append that location to their lists unless the
 * current-layer check refuses, and resetCursorLocs empties the lists on deselect. Hit data for a
 * recorded or current location is made on request, and the modifier queries read the dispatcher's
 * last tool message. Names, titles and tips pass to and from the host as UTF-8.
 */
#include "framework/Sources/dispatch/nuvpluginBaseTool.h"

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginLayer.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginPlatform.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Strings.h"

namespace nuv {
namespace plugin {

// Holds one entry per tool the host accepted, looked up by host handle.
nuv::utils::Map<AIToolHandle, BaseTool*> BaseTool::__tools;

namespace {

// A C string in the host's platform encoding, to be delete[]d; null when it cannot be made.
char* platformCString(const std::string& text)
{
    std::string platform = stdStringToUString(text).getInStdString(kAIUTF8CharacterEncoding);
    char* out = nullptr;
    return nuv::utils::unconstCString(platform.c_str(), out) ? out : nullptr;
}

std::string fromPlatform(const char* text)
{
    // A null pointer gives an empty string.
    return text ? uStringToStdString(ai::UnicodeString(text, kAIUTF8CharacterEncoding)) : std::string();
}

// The modifier bits of the last tool message's event, or whether the key is held now.
bool keyDown(ASUInt16 eventBit, int32_t heldBit)
{
    BasePlugin* plugin = BasePlugin::instance();
    AIToolMessage* last = plugin ? plugin->dispatcher()->lastToolMessage() : nullptr;
    if (!last || !last->event)
        return false;
    // The event's modifier bit decides first, and otherwise the key state read now. With no tool
    // message or no event the answer is false, even while the key is held.
    if (last->event->modifiers & eventBit)
        return true;
    return (modifierKeysPressed() & heldBit) != 0;
}

// 0 when the current layer takes the event; 1000 when it is not editable, 1001 when hidden. With
// no document or no current layer there is nothing to draw on: answered as a locked layer.
// A layer object of our own: the one the current document keeps may be held by a callback that
// this message is nested in.
int32_t currentLayerCheck()
{
    Illustrator* app = Illustrator::instance();
    CurrentDocument* doc = app ? app->currentDocument() : nullptr;
    AILayerSuite* layers = acquireSuite<AILayerSuite>();
    AILayerHandle current = nullptr;
    if (!doc || !layers || !layers->GetCurrentLayer || layers->GetCurrentLayer(&current) || !current)
        return 1000;
    Layer layer(current);
    if (!layer.editable())
        return 1000;
    if (!layer.visible())
        return 1001;
    return 0;
}

}  // namespace

BaseTool::BaseTool(short group, short toolSet, const std::string& title, const std::string& tip, short lightIconID,
                   short darkIconID, AIToolOptions options)
    : _wasDragged(false), _cursorLoc(0, 0), _mouseDownLocs(new nuv::utils::Vector<ArtboardPoint>),
      _mouseUpLocs(new nuv::utils::Vector<ArtboardPoint>), _handle(nullptr), _lightIconID(lightIconID),
      _darkIconID(darkIconID)
{
    AIToolSuite* suite = acquireSuite<AIToolSuite>();
    BasePlugin* plugin = BasePlugin::instance();
    if (suite && suite->AddTool && plugin) {
        // The host name is "<plugin name> Tool <title>", e.g. "Shapes Tool Star". If it cannot be
        // converted, AddTool is not called and _handle stays null.
        char* name = platformCString(plugin->pluginName() + " Tool " + title);
        char* hostTitle = platformCString(title);
        char* hostTip = platformCString(tip);
        AIAddToolData data;
        data.title = hostTitle;
        data.tooltip = hostTip;
        data.reserved = 0;
        data.normalIconResID = lightIconID;
        data.darkIconResID = darkIconID;
        data.sameGroupAs = group;
        data.sameToolsetAs = toolSet;
        if (name)
            suite->AddTool(plugin->pluginRef(), name, &data, options ? options : 0x21, &_handle);
        // The three converted strings are freed whether or not AddTool ran.
        delete[] name;
        delete[] hostTitle;
        delete[] hostTip;
    }
    // A refused tool has no handle and is never listed: no message can name it.
    if (_handle)
        __tools.insert(_handle, this);
}

BaseTool::~BaseTool()
{
    BaseTool* listed = nullptr;
    // Erased only when the listed entry is this object, so another tool under the same handle
    // keeps its entry.
    if (_handle && __tools.find(_handle, listed) && listed == this)
        __tools.erase(_handle);
    // The plug-in object must not keep a deleted tool as its current one.
    if (BasePlugin* plugin = BasePlugin::instance())
        plugin->__forgetTool(this);
    _mouseDownLocs->clear();
    _mouseUpLocs->clear();
    delete _mouseDownLocs;
    delete _mouseUpLocs;
}

AIToolHandle BaseTool::toolHandle() const { return _handle; }

short BaseTool::number() const
{
    AIToolSuite* suite = __nuvplugin_sAITool;
    AIToolType number = kNoTool;
    // Answers kNoTool when the suite, the function or the handle is missing, or when the call
    // fails.
    if (suite && suite->GetToolNumberFromHandle && _handle && !suite->GetToolNumberFromHandle(_handle, &number))
        return number;
    return kNoTool;
}

std::string BaseTool::name() const
{
    AIToolSuite* suite = __nuvplugin_sAITool;
    char* name = nullptr;
    if (suite && suite->GetToolName && _handle && !suite->GetToolName(_handle, &name))
        return fromPlatform(name);
    return std::string();
}

AIToolOptions BaseTool::options() const
{
    AIToolSuite* suite = __nuvplugin_sAITool;
    AIToolOptions options = 0;
    // The call's error is not checked. A missing suite, function or handle answers 0.
    if (suite && suite->GetToolOptions && _handle)
        suite->GetToolOptions(_handle, &options);
    return options;
}

void BaseTool::setOptions(AIToolOptions options)
{
    AIToolSuite* suite = __nuvplugin_sAITool;
    if (suite && suite->SetToolOptions && _handle)
        suite->SetToolOptions(_handle, options);
}

std::string BaseTool::title() const
{
    AIToolSuite* suite = __nuvplugin_sAITool;
    char* title = nullptr;
    if (suite && suite->GetToolTitle && _handle && !suite->GetToolTitle(_handle, &title))
        return fromPlatform(title);
    return std::string();
}

void BaseTool::setTitle(const std::string& title)
{
    AIToolSuite* suite = __nuvplugin_sAITool;
    if (!suite || !suite->SetToolTitle || !_handle)
        return;
    char* text = platformCString(title);
    // When conversion fails, the host title is left as it was.
    if (text)
        suite->SetToolTitle(_handle, text);
    delete[] text;
}

std::string BaseTool::tip() const
{
    AIToolSuite* suite = __nuvplugin_sAITool;
    char* tip = nullptr;
    if (suite && suite->GetTooltip && _handle && !suite->GetTooltip(_handle, &tip))
        return fromPlatform(tip);
    return std::string();
}

void BaseTool::setTip(const std::string& tip)
{
    AIToolSuite* suite = __nuvplugin_sAITool;
    if (!suite || !suite->SetTooltip || !_handle)
        return;
    char* text = platformCString(tip);
    if (text)
        suite->SetTooltip(_handle, text);
    delete[] text;
}

short BaseTool::lightIconID() const { return _lightIconID; }
void BaseTool::setLightIconID(short) {}
short BaseTool::darkIconID() const { return _darkIconID; }
void BaseTool::setDarkIconID(short) {}

int32_t BaseTool::mouseDown()
{
    // A refusal returns 1000 or 1001 before any state changes: nothing is recorded and _wasDragged
    // keeps its value.
    if (int32_t refused = currentLayerCheck())
        return refused;
    // Each press starts undragged, and mouseDrag sets the flag.
    _wasDragged = false;
    // The plug-in set _cursorLoc for this event just before calling.
    _mouseDownLocs->push_back(_cursorLoc);
    return 0;
}

int32_t BaseTool::mouseDrag()
{
    if (int32_t refused = currentLayerCheck())
        return refused;
    _wasDragged = true;
    return 0;
}

int32_t BaseTool::mouseUp()
{
    if (int32_t refused = currentLayerCheck())
        return refused;
    // Down and up lists grow independently, so their sizes differ when a refusal hits only one of
    // the two events.
    _mouseUpLocs->push_back(_cursorLoc);
    return 0;
}

nuv::utils::Vector<ArtboardPoint>* BaseTool::mouseDownLocs() const { return _mouseDownLocs; }
nuv::utils::Vector<ArtboardPoint>* BaseTool::mouseUpLocs() const { return _mouseUpLocs; }

HitData* BaseTool::mouseDownHitData(uint32_t index, HitData::HitRequest request, double tolerance) const
{
    // An index past the end gives null. Otherwise the caller owns the new HitData.
    if (index >= _mouseDownLocs->size())
        return nullptr;
    return new HitData(nullptr, (*_mouseDownLocs)[index], request, tolerance, true);
}

HitData* BaseTool::mouseUpHitData(uint32_t index, HitData::HitRequest request, double tolerance) const
{
    if (index >= _mouseUpLocs->size())
        return nullptr;
    return new HitData(nullptr, (*_mouseUpLocs)[index], request, tolerance, true);
}

HitData* BaseTool::cursorHitData(HitData::HitRequest request, double tolerance) const
{
    return new HitData(nullptr, _cursorLoc, request, tolerance, true);
}

// Answers only the current-layer check: 0, 1000 or 1001.
int32_t BaseTool::trackCursor() { return currentLayerCheck(); }
void BaseTool::increaseDiameter() {}
void BaseTool::decreaseDiameter() {}
void BaseTool::editTool() {}

void BaseTool::resetCursorLocs()
{
    // Runs on deselect. Afterwards the hit-data methods answer null for every index until new
    // presses are recorded.
    _mouseDownLocs->clear();
    _mouseUpLocs->clear();
}

ArtboardPoint BaseTool::cursorLoc() const { return _cursorLoc; }

void BaseTool::setCursorLoc(const ArtboardPoint& point)
{
    // Copies only x and y from the given point.
    _cursorLoc.x = point.x;
    _cursorLoc.y = point.y;
}

bool BaseTool::wasDragged() const { return _wasDragged; }
// Each query pairs one event modifier bit with the bit that modifierKeysPressed uses for the same
// key.
bool BaseTool::shiftKeyDown() const { return keyDown(0x0200, 1); }
bool BaseTool::commandKeyDown() const { return keyDown(0x0100, 8); }
bool BaseTool::optionKeyDown() const { return keyDown(0x0800, 2); }
bool BaseTool::controlKeyDown() const { return keyDown(0x1000, 4); }

}  // namespace plugin
}  // namespace nuv
