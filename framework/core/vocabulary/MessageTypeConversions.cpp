/*
 * Translates message types to and from the host's (caller, selector) string pairs, using one
 * shared table. The forward direction binary-searches the rows by type, so the rows must stay in
 * ascending type order. The reverse direction builds a map keyed by the string pair on its first
 * call and reuses it afterwards. Both directions report a miss by returning false and leave their
 * out-parameters unchanged.
 */
#include "framework/core/vocabulary/MessageTypeConversions.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/utils/Map.h"

namespace nuv {
namespace core {

namespace {

// One host message: the public type plus the two strings the host uses to name it.
struct MessageRow {
    MessageType type;
    // The caller alone is not unique. For example, "AI Tool" appears on many rows.
    const char* caller;
    // The selector alone is not unique either. "AI Go" appears under the clipboard, file-format,
    // filter, menu, timer and transform-again callers, so only the pair identifies a row. Both
    // strings are compared byte for byte, so they must match the host's spelling exactly.
    const char* selector;
};

// Ascending by type, so the forward direction can search it without building anything.
const MessageRow kMessageRows[] = {
    {ActionManagerDoActionMessageType, "Action Manager", "Do Action"},
    {AnnotationDrawMessageType, "AI Annotation", "AI Draw"},
    {AnnotationInvalidateMessageType, "AI Annotation", "AI Invalidate"},
    {ClipboardGoMessageType, "AI Clipboard", "AI Go"},
    {ClipboardCanCopyMessageType, "AI Clipboard", "AI Can Copy"},
    {ClipboardCloneMessageType, "AI Clipboard", "AI Clone"},
    {ClipboardDisposeMessageType, "AI Clipboard", "AI Dispose"},
    {FileFormatGetParametersMessageType, "AI File Format", "AI Get Parameters"},
    {FileFormatGoMessageType, "AI File Format", "AI Go"},
    {FileFormatCheckMessageType, "AI File Format", "AI Check"},
    {FileFormatUpdateAI140MessageType, "AI File Format", "AI Update AI140"},
    {FilterGetParametersMessageType, "AI Filter", "AI Get Parameters"},
    {FilterGoMessageType, "AI Filter", "AI Go"},
    {LayerListPushLayerListMessageType, "AI Layer List", "AI Push Layer List"},
    {LayerListPopLayerListMessageType, "AI Layer List", "AI Pop Layer List"},
    {LayerListDeleteLayerListMessageType, "AI Layer List", "AI Delete Layer List"},
    {LiveEffectEditParametersMessageType, "AI Live Effect", "AI Live Effect Edit Parameters"},
    {LiveEffectGoLiveMessageType, "AI Live Effect", "AI Live Effect Go Live"},
    {LiveEffectInterpolateParametersMessageType, "AI Live Effect", "AI Live Effect Interpolate Parameters"},
    {LiveEffectInputTypeMessageType, "AI Live Effect", "AI Live Effect Input Type"},
    {LiveEffectConvertColorSpaceMessageType, "AI Live Effect", "AI Live Effect Convert Color Space"},
    {LiveEffectScaleParametersMessageType, "AI Live Effect", "AI Live Effect Scale Parameters"},
    {LiveEffectHandleMergeMessageType, "AI Live Effect", "AI Live Effect Handle Merge"},
    {LiveEffectGetSVGFilterMessageType, "AI Live Effect", "AI Live Effect Get SVG Filter"},
    {LiveEffectAdjustColorsMessageType, "AI Live Effect", "AI Live Effect Adjust Colors"},
    {LiveEffectIsCompatibleMessageType, "AI Live Effect", "AI Live Effect Is Compatible"},
    {MenuGoMessageType, "AI Menu", "AI Go"},
    {MenuUpdateMessageType, "AI Menu", "AI Update"},
    {NotifierNotifyMessageType, "AI Notifier", "AI Notify"},
    {ObjectSetDisposeContentsMessageType, "AI Object Set", "AI Object Set Dispose Contents"},
    {ObjectSetMarkUsageMessageType, "AI Object Set", "AI Object Set Mark Usage"},
    {ObjectSetUpdateInternalMessageType, "AI Object Set", "AI Object Set Update Internal"},
    {ObjectSetUpdateExternalMessageType, "AI Object Set", "AI Object Set Update External"},
    {ObjectSetPurgeMessageType, "AI Object Set", "AI Object Set Purge"},
    {ObjectSetChangeMessageType, "AI Object Set", "AI Object Set Change"},
    {ObjectSetChangeIndirectMessageType, "AI Object Set", "AI Object Set Change Indirect"},
    {ObjectSetCopyMessageType, "AI Object Set", "AI Object Set Copy"},
    {ObjectSetInitializationDoneMessageType, "AI Object Set", "AI Object Set Initialization Done"},
    {PluginGroupNotifyEditsMessageType, "AI Plugin Group", "AI Notify Edits"},
    {PluginGroupUpdateMessageType, "AI Plugin Group", "AI Update"},
    {PluginGroupShowContentsMessageType, "AI Plugin Group", "AI Show Contents"},
    {PluginGroupInterpolateDataMessageType, "AI Plugin Group", "AI Interpolate Data"},
    {PluginGroupArtReplaceSymbolMessageType, "AI Plugin Group", "AI Art Replace Symbol"},
    {PluginGroupDisallowArtTypeMessageType, "AI Plugin Group", "AI Plugin Group Disallow Art Type"},
    {PluginGroupPerformCustomHitTestMessageType, "AI Plugin Group", "AI Plugin Group Perform Custom Hit Test"},
    {PluginGroupCollectPaintStylesMessageType, "AI Plugin Group", "AI Plugin Group Collect Paint Styles"},
    {PluginGroupApplyPaintStylesMessageType, "AI Plugin Group", "AI Plugin Group Apply Paint Styles"},
    {PluginGroupAdjustColorsMessageType, "AI Plugin Group", "AI Plugin Group Adjust Colors"},
    {PluginGroupPluginGroupShowContentsMessageType, "AI Plugin Group", "AI Plugin Group Show Contents"},
    {PreferenceInitPreferencePanelMessageType, "AI Preference", "Init Preference Panel"},
    {PreferenceDialogOKMessageType, "AI Preference", "Preference Dialog OK"},
    {PreferenceDialogCancelMessageType, "AI Preference", "Preference Dialog Cancel"},
    {PreferenceDialogUpadateMessageType, "AI Preference", "Preference Dialog Upadate"},
    {TimerGoMessageType, "AI Timer", "AI Go"},
    {ToolEditOptionsMessageType, "AI Tool", "AI Edit Options"},
    {ToolTrackCursorMessageType, "AI Tool", "AI Track Cursor"},
    {ToolMouseDownMessageType, "AI Tool", "AI Mouse Down"},
    {ToolMouseDragMessageType, "AI Tool", "AI Mouse Drag"},
    {ToolMouseUpMessageType, "AI Tool", "AI Mouse Up"},
    {ToolSelectMessageType, "AI Tool", "AI Select"},
    {ToolReselectMessageType, "AI Tool", "AI Reselect"},
    {ToolDeselectMessageType, "AI Tool", "AI Deselect"},
    {ToolDecreaseDiameterMessageType, "AI Tool", "AI Decrease Diameter"},
    {ToolIncreaseDiameterMessageType, "AI Tool", "AI Increase Diameter"},
    {ToolAlternateSelectionToolQueryMessageType, "AI Tool", "AI Alternate Selection Tool Query"},
    {ToolAlternateSelectionToolActivateMessageType, "AI Tool", "AI Alternate Selection Tool Activate"},
    {ToolAlternateSelectionToolDeActivateMessageType, "AI Tool", "AI Alternate Selection Tool DeActivate"},
    {ToolboxStartToolboxMessageType, "AI Toolbox", "AI Toolbox Start Toolbox"},
    {ToolboxEndToolboxMessageType, "AI Toolbox", "AI Toolbox End Toolbox"},
    {ToolboxStartToolGroupMessageType, "AI Toolbox", "AI Toolbox Start Tool Group"},
    {ToolboxEndToolGroupMessageType, "AI Toolbox", "AI Toolbox End Tool Group"},
    {ToolboxStartToolSetMessageType, "AI Toolbox", "AI Toolbox Start Tool Set"},
    {ToolboxEndToolSetMessageType, "AI Toolbox", "AI Toolbox End Tool Set"},
    {ToolboxAddToolMessageType, "AI Toolbox", "AI Toolbox Add Tool"},
    {ToolboxAddRolloverMessageType, "AI Toolbox", "AI Toolbox Add Rollover"},
    {ToolboxToolSelectedMessageType, "AI Toolbox", "AI Toolbox Tool Selected"},
    {ToolboxAlternateToolActionSelectedMessageType, "AI Toolbox", "AI Toolbox Alternate Tool Action Selected"},
    {ToolboxCycleToolMessageType, "AI Toolbox", "AI Toolbox Cycle Tool"},
    {ToolboxSoftCycleToolMessageType, "AI Toolbox", "AI Toolbox Soft Cycle Tool"},
    {TransformAgainGoMessageType, "AI Transform Again", "AI Go"},
    {WorkspaceManagerWriteWoskspaceMessageType, "Workspace Manager", "Write Woskspace"},
    {WorkspaceManagerRestoreWoskspaceMessageType, "Workspace Manager", "Restore Woskspace"},
    {WorkspaceManagerDefaultWoskspaceMessageType, "Workspace Manager", "Default Woskspace"},
    {AccessReloadMessageType, "SP Access", "Reload"},
    {CachePlugInPurgeMessageType, "SP Cache", "Plug-in Purge"},
    {AccessUnloadMessageType, "SP Access", "Unload"},
    {AdaptersStartUpMessageType, "SP Adapters", "Start up"},
    {AdaptersShutDownMessageType, "SP Adapters", "Shut down"},
    {AdaptersDisposeInfoMessageType, "SP Adapters", "Dispose info"},
    {AdaptersFlushMessageType, "SP Adapters", "Flush"},
    {AdaptersRegisterPluginsMessageType, "SP Adapters", "Register plugins"},
    {AdaptersLoadPluginMessageType, "SP Adapters", "Load plugin"},
    {AdaptersReleasePluginMessageType, "SP Adapters", "Release plugin"},
    {AdaptersSendMessageMessageType, "SP Adapters", "Send message"},
    {PropertiesAcquireMessageType, "SP Properties", "Acquire"},
    {PropertiesReleaseMessageType, "SP Properties", "Release"},
};

// Ordering predicate for lower_bound, comparing by type only. Binary search depends on the table
// staying in ascending type order.
bool rowLess(const MessageRow& row, MessageType type) { return row.type < type; }

}  // namespace

// Looks up a (caller, selector) pair and writes the matching type into type only on a hit.
bool __intMessageTypeToPubMessageType(const std::string& caller, const std::string& selector, MessageType& type)
{
    // The key is the whole pair. Keying by the selector alone would let a later "AI Go" row
    // replace an earlier one.
    typedef nuv::utils::Map<std::pair<std::string, std::string>, MessageType> Table;
    // The map is built on the first call and reused for every later call.
    static Table table;
    static bool filled = false;
    if (!filled) {
        // Raised first: a fill that runs out of memory is not retried.
        filled = true;
        // One entry is added per row. The strings are copied into std::string, so the map does not
        // hold the table's pointers.
        for (const MessageRow& row : kMessageRows)
            table.insert(std::make_pair(std::string(row.caller), std::string(row.selector)), row.type);
    }

    // Placeholder only. It never reaches the caller, because a miss returns before type is
    // written.
    MessageType found = MessageType(0);
    // Both parts must match. ("AI Menu", "AI Go") finds MenuGoMessageType, but ("AI Menu", "AI
    // Check") finds nothing, even though each string appears somewhere in the table.
    if (!table.find(std::make_pair(caller, selector), found))
        return false;
    // type is assigned only here, so a caller's prior value survives every miss.
    type = found;
    return true;
}

// Writes the host strings for a type and returns true, or returns false with both strings left
// alone.
bool __pubMessageTypeToIntMessageType(MessageType type, std::string& caller, std::string& selector)
{
    const MessageRow* end = std::end(kMessageRows);
    // lower_bound finds the first row whose type is not less than the one asked for.
    const MessageRow* row = std::lower_bound(std::begin(kMessageRows), end, type, rowLess);
    // A type missing from the table lands on a neighbouring row or past the end. Both cases are
    // rejected here, so no other message's strings are returned.
    if (row == end || row->type != type)
        return false;
    // Both strings are written only after a match is confirmed. A caller never sees one string
    // updated without the other.
    caller = row->caller;
    selector = row->selector;
    return true;
}

}  // namespace core
}  // namespace nuv
