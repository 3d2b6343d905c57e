#include "platform/host/AnnotatorSuite.h"

#include <cstring>
#include <memory>
#include <sstream>

#include "platform/host/Host.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

std::vector<std::unique_ptr<_t_AIAnnotatorOpaque>> gAnnotators;
std::vector<std::pair<AIDocumentViewHandle, AIRect>> gInvalidated;

std::string number(double v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

bool known(AIAnnotatorHandle annotator)
{
    for (auto const& a : gAnnotators)
        if (a.get() == annotator)
            return true;
    return false;
}

AIErr addAnnotator(SPPluginRef self, char* name, AIAnnotatorHandle* annotator)
{
    Host* host = Host::current();
    if (!annotator)
        return kSPBadParameterError;
    *annotator = nullptr;
    if (!host || !host->isPlugin(self) || !name)
        return kSPBadParameterError;
    // A new annotator is active, with no options.
    gAnnotators.emplace_back(new _t_AIAnnotatorOpaque{self, name, true, 0});
    *annotator = gAnnotators.back().get();
    return kNoErr;
}

AIErr getName(AIAnnotatorHandle annotator, const char** name)
{
    if (!known(annotator) || !name)
        return kSPBadParameterError;
    *name = annotator->name.c_str();
    return kNoErr;
}

AIErr getActive(AIAnnotatorHandle annotator, ASBoolean* active)
{
    if (!known(annotator) || !active)
        return kSPBadParameterError;
    *active = annotator->active;
    return kNoErr;
}

AIErr setActive(AIAnnotatorHandle annotator, ASBoolean active)
{
    if (!known(annotator))
        return kSPBadParameterError;
    annotator->active = active != 0;
    return kNoErr;
}

AIErr getOptions(AIAnnotatorHandle annotator, ASInt32* options)
{
    if (!known(annotator) || !options)
        return kSPBadParameterError;
    *options = annotator->options;
    return kNoErr;
}

AIErr setOptions(AIAnnotatorHandle annotator, ASInt32 options)
{
    if (!known(annotator))
        return kSPBadParameterError;
    annotator->options = options;
    return kNoErr;
}

AIErr invalidateRect(AIDocumentViewHandle view, const AIRect* rect)
{
    if (!view || !rect)
        return kSPBadParameterError;
    gInvalidated.push_back(std::make_pair(view, *rect));
    return kNoErr;
}

AIErr setLineWidth(AIAnnotatorDrawer* drawer, AIReal width)
{
    if (!drawer)
        return kSPBadParameterError;
    drawer->calls.push_back("width " + number(width));
    return kNoErr;
}

void setColor(AIAnnotatorDrawer* drawer, const AIRGBColor& c)
{
    if (drawer)
        drawer->calls.push_back("color " + number(c.red) + " " + number(c.green) + " " + number(c.blue));
}

void setOpacity(AIAnnotatorDrawer* drawer, AIReal opacity)
{
    if (drawer)
        drawer->calls.push_back("opacity " + number(opacity));
}

void setFontSize(AIAnnotatorDrawer* drawer, AIReal size)
{
    if (drawer)
        drawer->calls.push_back("size " + number(size));
}

void setFont(AIAnnotatorDrawer* drawer, AIFontKey font)
{
    if (drawer && font)
        drawer->calls.push_back("font");
}

}  // namespace

void installAnnotatorSuite()
{
    gAnnotators.clear();
    gInvalidated.clear();
    AIAnnotatorSuite& s = suiteTable<AIAnnotatorSuite>();
    s.AddAnnotator = addAnnotator;
    s.GetAnnotatorName = getName;
    s.GetAnnotatorActive = getActive;
    s.SetAnnotatorActive = setActive;
    s.GetAnnotatorOptions = getOptions;
    s.SetAnnotatorOptions = setOptions;
    s.InvalidateAnnotationRect = invalidateRect;
    AIAnnotatorDrawerSuite& d = suiteTable<AIAnnotatorDrawerSuite>();
    d.SetColor = setColor;
    d.SetLineWidth = setLineWidth;
    d.SetFontSize = setFontSize;
    d.SetFont = setFont;
    d.SetOpacity = setOpacity;
}

std::vector<AIAnnotatorHandle> annotators()
{
    std::vector<AIAnnotatorHandle> out;
    for (auto const& a : gAnnotators)
        out.push_back(a.get());
    return out;
}

AIAnnotatorHandle annotatorNamed(const std::string& name)
{
    for (auto const& a : gAnnotators)
        if (a->name == name)
            return a.get();
    return nullptr;
}

std::vector<std::pair<AIDocumentViewHandle, AIRect>> invalidatedRects() { return gInvalidated; }

void clearInvalidatedRects() { gInvalidated.clear(); }

SPErr sendAnnotation(Host& host, const char* selector, AIAnnotatorMessage& record)
{
    SPPluginRef plugin = known(record.annotator) ? record.annotator->plugin : nullptr;
    if (!plugin)
        return kSPBadParameterError;
    return host.sendTo(plugin, kAIAnnotatorCaller, selector, &record.d);
}

void drawAnnotations(Host& host, AIAnnotatorDrawer* drawer, const std::vector<AIRect32>& rects)
{
    AIDocumentViewHandle view = documentView(static_cast<const Host&>(host).currentDocument());
    if (!view)
        return;
    // Taken first: an annotator added while drawing waits for the next pass.
    std::vector<AIAnnotatorHandle> all = annotators();
    for (AIAnnotatorHandle a : all) {
        if (!a->active)
            continue;
        AIAnnotatorMessage record;
        std::memset(&record, 0, sizeof record);
        record.annotator = a;
        record.view = view;
        record.draw = 1;
        std::vector<AIRect32> mine(rects);
        record.invalidationRects = mine.empty() ? nullptr : mine.data();
        record.numInvalidationRects = (int32_t)mine.size();
        record.drawContext = drawer;
        sendAnnotation(host, kAIAnnotatorDrawSelector, record);
    }
}

}  // namespace host
