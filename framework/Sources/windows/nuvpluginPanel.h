#pragma once
// A host panel with the framework's content view in it: the host shows, hides, sizes and closes
// it and reports those changes through four notifier functions; the panel may carry a flyout
// menu built from a pop-up menu's entries. Every live panel is in __panels.
#include <string>
#include <vector>

#include "framework/Sources/geometry/nuvpluginRect.h"
#include "framework/Sources/geometry/nuvpluginSize.h"
#include "framework/Sources/windows/nuvpluginBaseWindow.h"
#include "framework/Sources/windows/nuvpluginPanelImageIDs.h"
#include "framework/utils/Callback.h"
#include "framework/utils/List.h"
#include "platform/sdk/AIPanelSuite.h"

namespace nuv {
namespace plugin {

class PopupMenu;
class Widget;
class Window;

class Panel : public BaseWindow {
public:
    static const double typicalWidth;

    Panel(std::string const& title, Size const& size, bool resizableWidth, bool resizableHeight,
          PanelImageIDs const& ids);
    virtual ~Panel();

    virtual void show();
    // Asks the host twice, as the panel always has.
    virtual void hide();
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    virtual void toggleVisibility();
    virtual nuv::utils::List<Widget*>* widgetList() const;
    // Positions count the pop-up menu's entries from 0, separators included.
    virtual bool flyoutEntryChecked(int index);
    virtual bool checkFlyoutEntry(int index, bool state);
    virtual bool flyoutEntryChecked(std::string const& entryID);
    virtual bool checkFlyoutEntry(std::string const& entryID, bool state);

    AIPanelRef platformPanel() const { return _panel; }
    Window* implWindow() const { return _window; }
    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    void update() const;
    std::string title() const;
    void setTitle(std::string const& title);
    Rect frame() const;
    void setFrame(Rect const& frame);
    void setSize(Size const& size);
    // The size last set or reported by the host.
    Size size() const { return _size; }
    void setWidth(double width);
    void setHeight(double height);
    bool resizableWidth() const { return _resizableWidth; }
    bool resizableHeight() const { return _resizableHeight; }

    nuv::utils::Callback* showCallback() const { return _showCallback; }
    nuv::utils::Callback* hideCallback() const { return _hideCallback; }
    nuv::utils::Callback* resizeCallback() const { return _resizeCallback; }
    nuv::utils::Callback* flyoutShowingCallback() const { return _flyoutShowingCallback; }
    nuv::utils::Callback* flyoutSelectionCallback() const { return _flyoutSelectionCallback; }
    // Each takes the callback over; a different one held before is deleted.
    void setShowCallback(nuv::utils::Callback* callback);
    void setHideCallback(nuv::utils::Callback* callback);
    void setResizeCallback(nuv::utils::Callback* callback);
    // Only while a flyout menu is set; otherwise the callback is deleted and nothing changes.
    void setFlyoutShowingCallback(nuv::utils::Callback* callback);
    void setFlyoutSelectionCallback(nuv::utils::Callback* callback);

    PopupMenu* flyoutMenu() const { return _flyoutMenu; }
    AIPanelFlyoutMenuRef hostFlyoutMenu() const { return _hostFlyoutMenu; }
    // The panel holds the menu from here on; a menu that flyout handles still hold stays theirs.
    void setFlyoutMenu(PopupMenu* menu);
    // Rebuilds the host menu from the menu's entries; marks stay with their entries.
    void updateFlyoutMenu();

    static void __allAdjustBrightness();

    static void __visibilityNotifier(AIPanelRef panel, ASBoolean shown);
    static void __resizeNotifier(AIPanelRef panel);
    static void __flyoutSelectionNotifier(AIPanelRef panel, ASUInt32 itemID);
    static void __flyoutShowingNotifier(AIPanelRef panel);
    // Fits the content view to the host's view; its origin stays.
    void __moveViewToUpperLeft();

    // Every live panel, in order of construction.
    static nuv::utils::List<Panel*> __panels;
    // Every panel in existence, also after the plug-in object has emptied __panels.
    static nuv::utils::List<Panel*> const& __livePanels();
    // Where the next panel goes, less 30 in both coordinates; it never goes back.
    static AIPoint __cascade;

private:
    Panel(Panel const&);
    Panel& operator=(Panel const&);

    static Panel* __fromHost(AIPanelRef panel);
    void __appendFlyoutItems();
    void __dropFlyoutMenu();
    int __flyoutPosition(std::string const& entryID) const;

    AIPanelRef _panel;
    Window* _window;
    nuv::utils::Callback* _flyoutShowingCallback;
    nuv::utils::Callback* _flyoutSelectionCallback;
    PopupMenu* _flyoutMenu;
    AIPanelFlyoutMenuRef _hostFlyoutMenu;
    nuv::utils::Callback* _showCallback;
    nuv::utils::Callback* _hideCallback;
    nuv::utils::Callback* _resizeCallback;
    bool _resizableWidth;
    bool _resizableHeight;
    Size _size;
    // The entry IDs of the host menu's items as last appended; item id = position + 1.
    std::vector<std::string> _flyoutItemEntries;
};

}  // namespace plugin
}  // namespace nuv
