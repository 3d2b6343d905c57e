#pragma once
// A copyable handle on one tool the plug-in added to the host's toolbox, with the callbacks that
// answer the host's tool messages.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/art/HitRequest.h"
#include "framework/core/dispatch/BuiltinTool.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace core {

class __IntToolData;
class __IntToolSubclass;
class HitData;
class ModalDialog;
class Tool;
__IntToolSubclass* __accessImpl(Tool const& tool);
Tool __accessCtorTool(void const* toolHandle);

class Tool {
public:
    // The host's tool option bits, one for one.
    enum Options : uint32_t {
        NoOptions = 0,
        Option01 = 0x01,
        Option02 = 0x02,
        Option04 = 0x04,
        Option08 = 0x08,
        Option10 = 0x10,
        Option20 = 0x20,
        Option40 = 0x40,
        Option80 = 0x80,
    };

    Tool();
    Tool(Tool const& other);
    // A new host tool in the toolbox group of the tool numbered groupToolNumber and the tool set of
    // toolsetToolNumber (negative: none).
    Tool(short groupToolNumber, short toolsetToolNumber, std::string const& title, std::string const& tip,
         short lightIconID, short darkIconID, Options options);
    // A new host tool beside the host's own tools.
    Tool(BuiltinTool const& groupTool, BuiltinTool const* toolsetTool, std::string const& title,
         std::string const& tip, short lightIconID, short darkIconID, Options options);
    // A new host tool beside the plug-in's own tools.
    Tool(Tool const& groupTool, Tool const* toolsetTool, std::string const& title, std::string const& tip,
         short lightIconID, short darkIconID, Options options);
    // The Tool of this plug-in made for a host tool handle; empty when there is none.
    explicit Tool(void const* aiToolHandle);
    virtual ~Tool();

    virtual void destroy();
    virtual Tool& operator=(Tool const& other);
    virtual bool operator==(Tool const& other) const;
    virtual bool operator!=(Tool const& other) const;
    virtual AIToolHandle aiToolHandle() const;
    virtual short number() const;
    virtual bool isEmpty() const;
    // Whether this is the host's chosen tool.
    virtual bool selected() const;
    // Makes it the host's chosen tool; the host then sends the deselection and selection.
    virtual void setSelected();
    virtual Options options() const;
    virtual void setOptions(Options options);
    virtual std::string title() const;
    virtual void setTitle(std::string const& title);
    virtual std::string tip() const;
    virtual void setTip(std::string const& tip);
    virtual short lightIconID() const;
    virtual void setLightIconID(short id);
    virtual short darkIconID() const;
    virtual void setDarkIconID(short id);
    virtual ArtboardPoint cursorLoc() const;
    virtual void setCursorLoc(ArtboardPoint const& point);
    virtual std::vector<ArtboardPoint> mouseDownLocs() const;
    virtual std::vector<ArtboardPoint> mouseUpLocs() const;
    // A hit test over the current document's layers at a recorded location, the tolerance in
    // screen units; none for an index past the list.
    virtual std::unique_ptr<HitData> mouseDownHitData(unsigned index, HitRequest request, double tolerance) const;
    virtual std::unique_ptr<HitData> mouseUpHitData(unsigned index, HitRequest request, double tolerance) const;
    virtual std::unique_ptr<HitData> cursorHitData(HitRequest request, double tolerance) const;
    virtual Callback* selectionCallback() const;
    virtual void setSelectionCallback(Callback const& cb);
    virtual Callback* reselectionCallback() const;
    virtual void setReselectionCallback(Callback const& cb);
    virtual Callback* deselectionCallback() const;
    virtual void setDeselectionCallback(Callback const& cb);
    virtual Callback* trackCallback() const;
    virtual void setTrackCallback(Callback const& cb);
    virtual Callback* mouseDownCallback() const;
    virtual void setMouseDownCallback(Callback const& cb);
    virtual Callback* dragCallback() const;
    virtual void setDragCallback(Callback const& cb);
    virtual Callback* mouseUpCallback() const;
    virtual void setMouseUpCallback(Callback const& cb);
    virtual Callback* decreaseDiameterCallback() const;
    virtual void setDecreaseDiameterCallback(Callback const& cb);
    virtual Callback* increaseDiameterCallback() const;
    virtual void setIncreaseDiameterCallback(Callback const& cb);
    virtual Callback* editCallback() const;
    virtual void setEditCallback(Callback const& cb);
    virtual void resetCursorLocs();
    virtual bool wasDragged() const;
    virtual bool shiftKeyDown() const;
    virtual bool commandKeyDown() const;
    virtual bool optionKeyDown() const;
    virtual bool controlKeyDown() const;
    // The tool's own dialogs: the caller neither deletes nor keeps them past the next setter call.
    // The input dialog is the application's to show; the preferences dialog opens after the edit
    // callback while autoShowPrefsDialog() is on.
    virtual ModalDialog* inputDialog() const;
    virtual void setInputDialog(ModalDialog const& dialog);
    virtual ModalDialog* prefsDialog() const;
    virtual void setPrefsDialog(ModalDialog const& dialog);
    virtual bool autoShowPrefsDialog() const;
    virtual void setAutoShowPrefsDialog(bool autoShow);

private:
    void __create(short group, short toolset, std::string const& title, std::string const& tip, short lightIconID,
                  short darkIconID, Options options);
    __IntToolSubclass* __impl() const;
    friend __IntToolSubclass* __accessImpl(Tool const& tool);

    __IntToolData* _data;
};

inline Tool::Options operator|(Tool::Options a, Tool::Options b) { return Tool::Options(uint32_t(a) | uint32_t(b)); }
inline Tool::Options& operator|=(Tool::Options& a, Tool::Options b) { return a = a | b; }

}  // namespace core
}  // namespace nuv
