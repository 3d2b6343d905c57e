#pragma once
// The host's grid settings of the current document ("AI Grid Suite") and the grid options of its
// current view ("AI Document View Suite"). No state: every call asks the host.
#include "framework/Sources/paint/nuvpluginColor.h"
#include "platform/sdk/AIGridSuite.h"

namespace nuv {
namespace plugin {

class Grid {
public:
    Grid();
    ~Grid();

    // Settings the host refuses read as opaque black, {0, 0}, style 0 and false; a setter then
    // writes nothing.
    Color lightColor() const;
    void setLightColor(Color const& color);
    Color darkColor() const;
    void setDarkColor(Color const& color);
    AIGridSpacing spacing() const;
    void setSpacing(AIGridSpacing const& spacing);
    void setSpacing(double spacing, int subdivisions);
    // The host's style value.
    ASInt32 style() const;
    void setStyle(ASInt32 style);
    bool behindArt() const;
    void setBehindArt(bool behind);
    // In the current view; false without one.
    bool visible() const;
    bool snaps() const;
    void show();
    void hide();
    void setVisible(bool visible);
    void setSnaps(bool snaps);

    // GetGridSettings; true when the host reports no error.
    bool __settings(AIGridSettings& settings) const;

private:
    Grid(Grid const&);
    Grid& operator=(Grid const&);
    // One read-modify-write of the settings.
    template <typename Change>
    void __change(Change change);
    void __options(bool show, bool snap);
};

}  // namespace plugin
}  // namespace nuv
