/*
 * Reads and changes the host's grid through its grid suite and, for showing and snapping, its
 * document-view suite. Colours, spacing, style and the behind-art flag live in one settings record
 * fetched with GetGridSettings. Every setter rewrites the whole record read just before it, so
 * untouched fields keep their values. Visibility and snapping belong to the current document's
 * current view, looked up again on each call. They are set together, so each of their setters
 * first reads the other flag.
 */
#include "framework/Sources/art/nuvpluginGrid.h"

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginDocumentView.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

namespace {

AIGridSuite* grids() { return acquireSuite<AIGridSuite>(); }

// The current document's current view, looked up afresh; null without one.
AIDocumentViewHandle currentViewHandle()
{
    // Each step may be null. The handle is taken at once because the document replaces its kept
    // view object on the next currentView call.
    Illustrator* app = Illustrator::instance();
    CurrentDocument* doc = app ? app->currentDocument() : nullptr;
    DocumentView* view = doc ? doc->currentView() : nullptr;
    return view ? view->viewHandle() : nullptr;
}

}  // namespace

Grid::Grid()
{
    acquireSuite<AIGridSuite>();
    acquireSuite<AIDocumentViewSuite>();
}

Grid::~Grid() {}

bool Grid::__settings(AIGridSettings& settings) const
{
    AIGridSuite* s = grids();
    return s && s->GetGridSettings && s->GetGridSettings(&settings) == kNoErr;
}

template <typename Change>
void Grid::__change(Change change)
{
    AIGridSettings settings = {};
    AIGridSuite* s = grids();
    // When reading fails nothing is written, so a setter never sends a record the host did not
    // fill; s is non-null here because __settings succeeded.
    if (!__settings(settings) || !s->SetGridSettings)
        return;
    change(settings);
    s->SetGridSettings(&settings);
}

Color Grid::lightColor() const
{
    AIGridSettings settings = {};
    // Without settings the colour is opaque black; the stored components are read in the 16-bit
    // RGB range, the same range the setters write.
    if (!__settings(settings))
        return Color(0.0, 0.0, 0.0, 1.0);
    return Color(settings.lightColor, kAIRGBColorRange16Bit);
}

void Grid::setLightColor(Color const& color)
{
    __change([&](AIGridSettings& s) { s.lightColor = color.toAIRGBColor(kAIRGBColorRange16Bit); });
}

Color Grid::darkColor() const
{
    AIGridSettings settings = {};
    if (!__settings(settings))
        return Color(0.0, 0.0, 0.0, 1.0);
    return Color(settings.darkColor, kAIRGBColorRange16Bit);
}

void Grid::setDarkColor(Color const& color)
{
    __change([&](AIGridSettings& s) { s.darkColor = color.toAIRGBColor(kAIRGBColorRange16Bit); });
}

AIGridSpacing Grid::spacing() const
{
    AIGridSettings settings = {};
    if (!__settings(settings))
        return AIGridSpacing{0, 0};
    return settings.spacing;
}

void Grid::setSpacing(AIGridSpacing const& spacing)
{
    __change([&](AIGridSettings& s) { s.spacing = spacing; });
}

void Grid::setSpacing(double spacing, int subdivisions) { setSpacing(AIGridSpacing{(AIReal)spacing, subdivisions}); }

ASInt32 Grid::style() const
{
    AIGridSettings settings = {};
    return __settings(settings) ? settings.style : 0;
}

void Grid::setStyle(ASInt32 style)
{
    __change([&](AIGridSettings& s) { s.style = style; });
}

bool Grid::behindArt() const
{
    AIGridSettings settings = {};
    return __settings(settings) && settings.behindArt;
}

void Grid::setBehindArt(bool behind)
{
    __change([&](AIGridSettings& s) { s.behindArt = behind; });
}

bool Grid::visible() const
{
    AIGridSuite* s = grids();
    AIDocumentViewHandle view = currentViewHandle();
    return view && s && s->IsShowingGrid && s->IsShowingGrid(view);
}

bool Grid::snaps() const
{
    AIGridSuite* s = grids();
    AIDocumentViewHandle view = currentViewHandle();
    return view && s && s->IsSnappingToGrid && s->IsSnappingToGrid(view);
}

void Grid::__options(bool show, bool snap)
{
    AIDocumentViewSuite* views = acquireSuite<AIDocumentViewSuite>();
    AIDocumentViewHandle view = currentViewHandle();
    if (view && views && views->SetGridOptions)
        views->SetGridOptions(view, show, snap);
}

// SetGridOptions sets both flags at once: with the grid shown and snapping on, hide() sends false
// and true, so snapping stays as it was.
void Grid::show() { __options(true, snaps()); }

void Grid::hide() { __options(false, snaps()); }

void Grid::setVisible(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

void Grid::setSnaps(bool snaps) { __options(visible(), snaps); }

}  // namespace plugin
}  // namespace nuv
