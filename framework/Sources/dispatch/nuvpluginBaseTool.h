#pragma once
// One tool the plug-in added to the host's toolbox: its host handle, where the mouse went down
// and up while it was in use, and the cursor location. Every tool is listed by host handle in
// __tools, through which the plug-in object finds the tool of each tool message.
#include <string>

#include "framework/Sources/art/nuvpluginHitData.h"
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/utils/Map.h"
#include "framework/utils/Vector.h"
#include "platform/sdk/AIToolSuite.h"

namespace nuv {
namespace plugin {

class BaseTool {
public:
    // Adds the host tool; group and toolSet are tool numbers, -2 for none.
    BaseTool(short group, short toolSet, const std::string& title, const std::string& tip, short lightIconID,
             short darkIconID, AIToolOptions options);
    virtual ~BaseTool();

    virtual AIToolHandle toolHandle() const;
    virtual short number() const;
    virtual std::string name() const;
    virtual AIToolOptions options() const;
    virtual std::string title() const;
    virtual void setTitle(const std::string& title);
    virtual std::string tip() const;
    virtual void setTip(const std::string& tip);
    virtual short lightIconID() const;
    virtual void setLightIconID(short id);
    virtual short darkIconID() const;
    virtual void setDarkIconID(short id);
    virtual int32_t mouseDown();
    virtual int32_t mouseDrag();
    virtual int32_t mouseUp();
    virtual nuv::utils::Vector<ArtboardPoint>* mouseDownLocs() const;
    virtual nuv::utils::Vector<ArtboardPoint>* mouseUpLocs() const;
    // New hit tests over every layer of the current document at a recorded location, the tolerance
    // in view units; owned by the caller. Null for an index past the list.
    virtual HitData* mouseDownHitData(uint32_t index, HitData::HitRequest request, double tolerance) const;
    virtual HitData* mouseUpHitData(uint32_t index, HitData::HitRequest request, double tolerance) const;
    virtual HitData* cursorHitData(HitData::HitRequest request, double tolerance) const;
    virtual int32_t trackCursor();
    virtual void increaseDiameter();
    virtual void decreaseDiameter();
    virtual void editTool();
    virtual void resetCursorLocs();
    virtual ArtboardPoint cursorLoc() const;
    virtual void setCursorLoc(const ArtboardPoint& point);
    virtual bool wasDragged() const;
    virtual bool shiftKeyDown() const;
    virtual bool commandKeyDown() const;
    virtual bool optionKeyDown() const;
    virtual bool controlKeyDown() const;

    void setOptions(AIToolOptions options);

    static nuv::utils::Map<AIToolHandle, BaseTool*> __tools;

protected:
    bool _wasDragged;

private:
    BaseTool(BaseTool const&);
    BaseTool& operator=(BaseTool const&);

    ArtboardPoint _cursorLoc;
    nuv::utils::Vector<ArtboardPoint>* _mouseDownLocs;
    nuv::utils::Vector<ArtboardPoint>* _mouseUpLocs;
    AIToolHandle _handle;
    short _lightIconID;
    short _darkIconID;
};

}  // namespace plugin
}  // namespace nuv
