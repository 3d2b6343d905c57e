/*
 * Translates built-in menu groups to the host's group names and back, using one shared table of
 * (group, name) rows. The forward direction binary-searches the table by enum value. That works
 * only because the rows stay in ascending order. The reverse direction builds a name-to-group map
 * from the same rows on its first call and answers every later call from that map. A new group
 * therefore needs exactly one row here, placed in value order, and both directions pick it up.
 */
#include "framework/core/vocabulary/MenuGroupConversions.h"

#include <algorithm>
#include <iterator>

#include "framework/utils/Map.h"

namespace nuv {
namespace core {

namespace {

// The name is the host's exact spelling. Reverse lookups compare against it byte for byte.
struct MenuGroupRow {
    BuiltinMenuGroup group;
    const char* name;
};

// Ascending by value, so the forward direction can search it without building anything.
const MenuGroupRow kMenuGroupRows[] = {
    {AboutMenuGroup, "About"},
    {OpenDocumentMenuGroup, "Open Document"},
    {RecentFilesMenuGroup, "Recent Files"},
    {CloseDocumentMenuGroup, "Close Document"},
    {DeviceCentralMenuGroup, "Device Central"},
    {SaveDocumentMenuGroup, "Save Document"},
    {SaveForMenuGroup, "Save For"},
    {ImportMenuGroup, "Import"},
    {PlaceDocumentMenuGroup, "Place Document"},
    {ExportDocumentMenuGroup, "Export Document"},
    {DocumentUtilitiesMenuGroup, "Document Utilities"},
    {DocumentInterchangeMenuGroup, "Document Interchange"},
    {PrintMenuGroup, "Print"},
    {SendDocumentMenuGroup, "Send Document"},
    {ApplicationUtilitiesMenuGroup, "Application Utilities"},
    {QuitMenuGroup, "Quit"},
    {EditMenuGroup, "Edit"},
    {UndoMenuGroup, "Undo"},
    {PasteUtilitiesMenuGroup, "Paste Utilities"},
    {EditUtilitiesMenuGroup, "Edit Utilities"},
    {EditTextMenuGroup, "Edit Text"},
    {PresetsGroupMenuGroup, "Presets Group"},
    {SelectionMenuGroup, "Select"},
    {SelectExternalMenuGroup, "SelectExternal"},
    {SameMenuGroup, "Same"},
    {SelectObjectMenuGroup, "SelectObject"},
    {PreferencesMenuGroup, "Preferences"},
    {ClipboardMenuGroup, "Clipboard"},
    {RepeatMenuGroup, "Repeat"},
    {ArrangeTransformMenuGroup, "Arrange Transform"},
    {ArrangeMoveMenuGroup, "Arrange Move"},
    {ArrangeGroupMenuGroup, "Arrange Group"},
    {ArrangeAttributesMenuGroup, "Arrange Attributes"},
    {ViewModeMenuGroup, "View Mode"},
    {ViewAdornmentsMenuGroup, "View Adornments"},
    {ViewMenuGroup, "View"},
    {ViewUtilitiesMenuGroup, "View Utilities"},
    {ViewExtensionMenuGroup, "View Extension"},
    {ViewSnapMenuGroup, "View Snap"},
    {ObjectAttributesMenuGroup, "Object Attributes"},
    {ObjectUtilitiesMenuGroup, "Object Utilities"},
    {ObjectsMenuGroup, "Objects"},
    {ObjectsPathsMenuGroup, "Objects Paths"},
    {ObjectsPathsPopupMenuGroup, "Objects Paths Popup"},
    {LockMenuGroup, "Lock"},
    {HideMenuGroup, "Hide"},
    {GuidesMenuGroup, "Guides"},
    {MasksMenuGroup, "Masks"},
    {CompoundPathsMenuGroup, "Compound Paths"},
    {ArtBoardsMenuGroup, "ArtBoards"},
    {CropMarksMenuGroup, "Crop Marks"},
    {GraphsMenuGroup, "Graphs"},
    {BlocksMenuGroup, "Blocks"},
    {WrapMenuGroup, "Wrap"},
    {TextPathTypeMenuGroup, "Text Path Type"},
    {TypeAttributesMenuGroup, "Type Attributes"},
    {TypePalettesMenuGroup, "Type Palettes"},
    {TypeLayoutMenuGroup, "Type Layout"},
    {TypeUtilitiesMenuGroup, "Type Utilities"},
    {TypePlugins1MenuGroup, "Type Plugins1"},
    {TypePlugins2MenuGroup, "Type Plugins2"},
    {TypeAsianOptionsMenuGroup, "Type Asian Options"},
    {TypeSizeUtilitiesMenuGroup, "Type Size Utilities"},
    {TypeSizeMenuGroup, "Type Size"},
    {TypeLeadingUtilitiesMenuGroup, "Type Leading Utilities"},
    {TypeLeadingMenuGroup, "Type Leading"},
    {TypeAlignmentMenuGroup, "Type Alignment"},
    {FilterUtilitiesMenuGroup, "Filter Utilities"},
    {EffectsMenuGroup, "Effects"},
    {HelpMenuGroup, "Help Menu"},
    {HiddenOtherSelectionMenuGroup, "Hidden Other Select"},
    {HiddenOtherTextMenuGroup, "Hidden Other Text"},
    {HiddenOtherObjectMenuGroup, "Hidden Other Object"},
    {HiddenOtherPaletteMenuGroup, "Hidden Other Palette"},
    {HiddenOtherMiscMenuGroup, "Hidden Other Misc"},
    {WindowUtilitiesMenuGroup, "Window Utilities"},
    {ApplicationContainerMenuGroup, "Application Container"},
    {ToolPalettesMenuGroup, "Tool Palettes"},
    {WindowLibrariesMenuGroup, "Window Libraries"},
    {AdobeLabsMenuGroup, "Adobe Labs Menu Group"},
    {ServicesMenuGroup, "Services Menu Group"},
    {AIPluginDocumentInfoMenuGroup, "AIPlugin Document Info"},
    {AIPluginObjectRasterMenuGroup, "AIPlugin Object Raster"},
    {ArrangeMultipleTransformMenuGroup, "Arrange Multiple Transform"},
    {MoreMenusInTheObjectPathPopoutMenuGroup, "More Menus in the Object Path Popout"},
    {AIEditColorsSubMenuGroup, "AIEdit Colors SubMenu Group"},
    {AdobeColorHarmonyEditorMenuGroup, "Adobe Color Harmony Editor Menu Group"},
    {AdobeColorFiltersMenuGroup, "Adobe Color Filters Menu Group"},
    {AIPluginDocumentSupportMenuGroup, "AIPlugin Document Support"},
    {AdobePluginAssetMgmtMenuGroup, "Adobe Plugin Asset Mgmt"},
    {ScriptsMenuGroup, "ScriptsMenuGroup"},
    {WorkspacesMenuGroup, "WorkspacesMenuGroup"},
    {WorkspacesCustomMenuGroup, "WorkspacesCustomMenuGroup"},
    {WorkspacesPresetsMenuGroup, "WorkspacesPresetsMenuGroup"},
};

// Ordering predicate for lower_bound, comparing by enum value only. A row inserted out of value
// order makes binary searches miss, without any error.
bool rowLess(const MenuGroupRow& row, BuiltinMenuGroup group) { return row.group < group; }

}  // namespace

// Returns a copy of the row's name, or an empty string when the value has no row.
std::string __pubMenuGroupToIntMenuGroup(BuiltinMenuGroup group)
{
    const MenuGroupRow* end = std::end(kMenuGroupRows);
    // lower_bound lands on the first row whose group is not less than the value asked for. A value
    // that falls between two rows lands on the greater row.
    const MenuGroupRow* row = std::lower_bound(std::begin(kMenuGroupRows), end, group, rowLess);
    // The landed row must hold exactly the asked value. Otherwise a value missing from the table
    // would take its neighbour's name. Past-the-end covers values above the last row.
    if (row == end || row->group != group)
        return std::string();
    return std::string(row->name);
}

// Returns the group for an exact host name. Case or spacing differences do not match.
BuiltinMenuGroup __intMenuGroupToPubMenuGroup(const std::string& name)
{
    typedef nuv::utils::Map<std::string, BuiltinMenuGroup> Table;
    // The table and its flag are function-local statics. The map is built once, on the first call,
    // and shared by all later calls.
    static Table table;
    static bool filled = false;
    if (!filled) {
        // Raised first: a fill that runs out of memory is not retried.
        filled = true;
        // Every row is inserted, so each name in the table resolves to its group.
        for (const MenuGroupRow& row : kMenuGroupRows)
            table.insert(std::string(row.name), row.group);
    }

    // Preset to UnknownMenuGroup, so the header's promised result holds for a name with no row.
    BuiltinMenuGroup found = UnknownMenuGroup;
    // The result of find is not checked. found keeps its preset value when nothing is written to
    // it.
    table.find(name, found);
    return found;
}

}  // namespace core
}  // namespace nuv
