// The suites about the plug-in itself: its name and file, its hold on itself, its options, undo,
// its plug-in groups and its resources; and the current document and layer as far as asked.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"

// A resource being read: the bytes and the read position.
struct AIDataFilter {
    // A copy of the resource's bytes; position stays between 0 and bytes.size().
    std::string bytes;
    size_t position;
};

namespace host {

namespace {

SPErr getPluginName(SPPluginRef plugin, const char** name)
{
    if (!plugin || !name)
        return kSPBadParameterError;
    *name = plugin->hasName ? plugin->name.c_str() : nullptr;
    return kNoErr;
}

SPErr setPluginName(SPPluginRef plugin, const char* name)
{
    Host* host = Host::current();
    // Only the setter checks the handle against the host's plug-ins; the getters here only check
    // for null.
    if (!host || !host->isPlugin(plugin))
        return kSPBadParameterError;
    return host->setPluginNameOf(plugin, name);
}

SPErr getPluginFile(SPPluginRef plugin, SPPlatformFileReference* file)
{
    if (!plugin || !file)
        return kSPBadParameterError;
    std::memset(file->path, 0, sizeof file->path);
    // The buffer is zeroed and at most size minus 1 bytes are copied, so the path always ends in a
    // NUL, and a longer path is cut.
    std::strncpy(file->path, plugin->filePath.c_str(), sizeof file->path - 1);
    return kNoErr;
}

SPErr acquirePlugin(SPPluginRef plugin, SPAccessRef* access)
{
    Host* host = Host::current();
    if (!host || !access)
        return kSPBadParameterError;
    void* ref = nullptr;
    SPErr err = host->acquireAccess(plugin, &ref);
    // On failure, *access is left as it was.
    if (!err)
        *access = static_cast<SPAccessRef>(ref);
    return err;
}

SPErr releasePlugin(SPAccessRef access)
{
    Host* host = Host::current();
    return host ? host->releaseAccess(access) : kSPBadParameterError;
}

AIErr getPluginOptions(SPPluginRef plugin, AIPluginOptions* options)
{
    if (!plugin || !options)
        return kSPBadParameterError;
    *options = plugin->options;
    return kNoErr;
}

AIErr setPluginOptions(SPPluginRef plugin, AIPluginOptions options)
{
    if (!plugin)
        return kSPBadParameterError;
    plugin->options = options;
    return kNoErr;
}

AIErr setUndoKind(ASInt32 kind)
{
    Host* host = Host::current();
    // Only kinds 0, 1 and 2 are accepted.
    if (!host || kind < 0 || kind > 2)
        return kSPBadParameterError;
    host->recordUndoKind(kind);
    return kNoErr;
}

AIErr undoChanges()
{
    Host* host = Host::current();
    if (!host)
        return kSPBadParameterError;
    host->recordUndo();
    return kNoErr;
}

AIErr addPluginGroup(SPPluginRef self, const char* name, AIAddPluginGroupData* data, ASInt32 options,
                     AIPluginGroupHandle* group)
{
    Host* host = Host::current();
    if (!host || !self || !name || !data || !group)
        return kSPBadParameterError;
    *group = host->addPluginGroup(name, data->desc ? data->desc : "", options);
    return kNoErr;
}

AIErr newResourceFilter(SPPluginRef plugin, ASInt32 type, ASInt32 id, const char* name, AIDataFilter** filter)
{
    Host* host = Host::current();
    if (!host || !plugin || !filter)
        return kSPBadParameterError;
    std::string bytes;
    // A lookup by id alone, with a null or empty name, is reported to the host first.
    if (!name || !*name)
        host->noteResourceAsked(id);
    if (!host->findResource(type, id, name ? name : "", bytes))
        return nuvFourCC("RES?");
    *filter = new AIDataFilter{bytes, 0};
    host->filterOpened();
    return kNoErr;
}

// Past the end, the position stops at the end and the seek fails.
AIErr seekFilter(AIDataFilter* filter, ASInt32* position)
{
    if (!filter || !position || *position < 0)
        return kSPBadParameterError;
    // With 10 bytes, seeking to 12 sets the position and *position to 10 and fails; seeking to
    // exactly 10 succeeds.
    if ((size_t)*position > filter->bytes.size()) {
        *position = (ASInt32)filter->bytes.size();
        filter->position = filter->bytes.size();
        return nuvFourCC("EOF!");
    }
    filter->position = (size_t)*position;
    return kNoErr;
}

AIErr readFilter(AIDataFilter* filter, char* store, size_t* count)
{
    if (!filter || !store || !count)
        return kSPBadParameterError;
    // Reads at most what is left: with 10 bytes at position 7, asking for 5 gives 3 and leaves the
    // position at 10; at the end the count is 0 with kNoErr.
    size_t n = std::min(*count, filter->bytes.size() - filter->position);
    std::memcpy(store, filter->bytes.data() + filter->position, n);
    filter->position += n;
    *count = n;
    return kNoErr;
}

AIErr unlinkFilter(AIDataFilter* filter, AIDataFilter** next)
{
    if (!filter)
        return kSPBadParameterError;
    delete filter;
    if (Host* host = Host::current())
        host->filterClosed();
    // Filters are never chained, so the next filter is always null.
    if (next)
        *next = nullptr;
    return kNoErr;
}

AIErr getDocument(AIDocumentHandle* document)
{
    Host* host = Host::current();
    if (!host || !document)
        return kSPBadParameterError;
    // The call is counted even when it is then refused. The const_cast-free cast to const Host*
    // picks the const overload of currentDocument.
    ++host->calls().getDocument;
    *document = host->failsCurrent() ? nullptr : static_cast<const Host*>(host)->currentDocument();
    if (host->failsCurrent())
        return nuvFourCC("BUSY");
    // No current document returns the DOC? code with *document null.
    return *document ? kNoErr : nuvFourCC("DOC?");
}


}  // namespace

// Only plug-in group art joins a plug-in group.
AIErr useAIPluginGroup(AIArtHandle art, AIPluginGroupHandle group)
{
    Host* host = Host::current();
    HostDocument* d = HostDocument::called("UseAIPluginGroup");
    if (!host || !d)
        return nuvFourCC("DOC?");
    HostDocument::Art* a = d->art(art);
    bool known = false;
    // A known group is one of the host's own groups, compared by address.
    for (auto const& g : host->pluginGroups())
        known = known || g.get() == group;
    // Unknown art, an unknown group, or art that is not plug-in group art all answer bad
    // parameter.
    if (!a || !known || a->type != kArtTypePluginGroup)
        return kSPBadParameterError;
    a->pluginGroup = group;
    return kNoErr;
}

namespace {

// The plug-in group art behind a handle, the call counted; null when there is none.
HostDocument::Art* pluginArt(const char* function, AIArtHandle art, AIErr& err)
{
    HostDocument* d = HostDocument::called(function);
    // The error is preset to bad parameter when a document exists, or to DOC? when none does; only
    // finding plug-in group art clears it.
    err = d ? kSPBadParameterError : nuvFourCC("DOC?");
    HostDocument::Art* a = d ? d->art(art) : nullptr;
    if (!a || a->type != kArtTypePluginGroup)
        return nullptr;
    err = kNoErr;
    return a;
}

AIErr getPluginArtResultArt(AIArtHandle art, AIArtHandle* resultArt)
{
    if (resultArt)
        *resultArt = nullptr;
    AIErr err;
    HostDocument::Art* a = pluginArt("GetPluginArtResultArt", art, err);
    // Found art with no output pointer gives bad parameter; otherwise pluginArt's error is
    // returned.
    if (!a || !resultArt)
        return a ? kSPBadParameterError : err;
    *resultArt = a->resultArt;
    // Art with no result art answers bad parameter, with *resultArt left null.
    return a->resultArt ? kNoErr : kSPBadParameterError;
}

AIErr markPluginArtDirty(AIArtHandle art)
{
    AIErr err;
    if (HostDocument::Art* a = pluginArt("MarkPluginArtDirty", art, err))
        a->pluginDirty = true;
    return err;
}

AIErr markPluginArtClean(AIArtHandle art)
{
    AIErr err;
    if (HostDocument::Art* a = pluginArt("MarkPluginArtClean", art, err))
        a->pluginDirty = false;
    return err;
}

AIErr getPluginArtClipMaskAllowed(AIArtHandle art, ASBoolean* allowed)
{
    AIErr err;
    HostDocument::Art* a = pluginArt("GetPluginArtClipMaskAllowed", art, err);
    if (!a || !allowed)
        return a ? kSPBadParameterError : err;
    *allowed = a->clipMaskAllowed;
    return kNoErr;
}

AIErr setPluginArtClipMaskAllowed(AIArtHandle art, ASBoolean allowed)
{
    AIErr err;
    if (HostDocument::Art* a = pluginArt("SetPluginArtClipMaskAllowed", art, err))
        a->clipMaskAllowed = allowed != 0;
    return err;
}

AIErr silencePluginArtNextUpdate(AIArtHandle art)
{
    AIErr err;
    if (HostDocument::Art* a = pluginArt("SilencePluginArtNextUpdate", art, err))
        a->updateSilenced = true;
    return err;
}

}  // namespace

AIErr getPluginArtEditArt(AIArtHandle art, AIArtHandle* editArt)
{
    if (editArt)
        *editArt = nullptr;
    AIErr err;
    HostDocument::Art* a = pluginArt("GetPluginArtEditArt", art, err);
    // Same pattern as the result-art getter: the output is nulled first, and missing edit art
    // answers bad parameter.
    if (!a || !editArt)
        return a ? kSPBadParameterError : err;
    *editArt = a->editArt;
    return a->editArt ? kNoErr : kSPBadParameterError;
}

void installPluginSuites()
{
    SPPluginsSuite& plugins = suiteTable<SPPluginsSuite>();
    plugins.GetPluginName = getPluginName;
    plugins.SetPluginName = setPluginName;
    plugins.GetPluginFileSpecification = getPluginFile;

    SPAccessSuite& access = suiteTable<SPAccessSuite>();
    access.AcquirePlugin = acquirePlugin;
    access.ReleasePlugin = releasePlugin;

    AIPluginSuite& plugin = suiteTable<AIPluginSuite>();
    plugin.GetPluginOptions = getPluginOptions;
    plugin.SetPluginOptions = setPluginOptions;

    AIUndoSuite& undo = suiteTable<AIUndoSuite>();
    undo.SetUndoKind = setUndoKind;
    undo.UndoChanges = undoChanges;

    // All three statements write to the same plug-in group table.
    suiteTable<AIPluginGroupSuite>().AddAIPluginGroup = addPluginGroup;
    suiteTable<AIPluginGroupSuite>().UseAIPluginGroup = useAIPluginGroup;
    AIPluginGroupSuite& groups = suiteTable<AIPluginGroupSuite>();
    groups.GetPluginArtEditArt = getPluginArtEditArt;
    groups.GetPluginArtResultArt = getPluginArtResultArt;
    groups.MarkPluginArtDirty = markPluginArtDirty;
    groups.MarkPluginArtClean = markPluginArtClean;
    groups.GetPluginArtClipMaskAllowed = getPluginArtClipMaskAllowed;
    groups.SetPluginArtClipMaskAllowed = setPluginArtClipMaskAllowed;
    groups.SilencePluginArtNextUpdate = silencePluginArtNextUpdate;

    AIDataFilterSuite& filters = suiteTable<AIDataFilterSuite>();
    filters.UnlinkDataFilter = unlinkFilter;
    filters.ReadDataFilter = readFilter;
    filters.SeekDataFilter = seekFilter;
    filters.NewResourceDataFilter = newResourceFilter;

    suiteTable<AIDocumentSuite>().GetDocument = getDocument;
}

}  // namespace host
