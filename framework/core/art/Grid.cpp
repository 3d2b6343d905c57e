/*
 * Reads and changes the grid of whichever document is current at each call, reached through the
 * Illustrator instance and its current document; nothing is kept between calls. Each method
 * fetches a grid through impl() and either returns a fixed default or does nothing when there is
 * none. Colours are rebuilt component by component into the plug-in colour, spacing is read from
 * the host's spacing and count, and the style is mapped between the host's constants and the
 * public enum.
 */
#include "framework/core/art/Grid.h"

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginGrid.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"

namespace nuv {
namespace core {

namespace {

// A fresh implementation grid of the document current now (the document keeps it), or null.
nuv::plugin::Grid* impl()
{
    nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
    nuv::plugin::CurrentDocument* doc = app ? app->currentDocument() : nullptr;
    return doc ? doc->grid() : nullptr;
}

}  // namespace

Grid::Grid() {}

Grid::~Grid() {}

Color Grid::lightColor() const
{
    nuv::plugin::Grid* g = impl();
    return g ? Color(g->lightColor()) : Color::lightGray();
}

void Grid::setLightColor(Color const& color)
{
    if (nuv::plugin::Grid* g = impl())
        g->setLightColor(nuv::plugin::Color(color.r, color.g, color.b, color.opacity));
}

Color Grid::darkColor() const
{
    nuv::plugin::Grid* g = impl();
    return g ? Color(g->darkColor()) : Color::darkGray();
}

void Grid::setDarkColor(Color const& color)
{
    if (nuv::plugin::Grid* g = impl())
        g->setDarkColor(nuv::plugin::Color(color.r, color.g, color.b, color.opacity));
}

Grid::Spacing Grid::spacing() const
{
    nuv::plugin::Grid* g = impl();
    if (!g)
        return Spacing();
    AIGridSpacing s = g->spacing();
    // The host's count becomes the subdivisions.
    return Spacing(s.spacing, s.count);
}

void Grid::setSpacing(double spacing, int32_t subdivisions)
{
    if (nuv::plugin::Grid* g = impl())
        g->setSpacing(spacing, subdivisions);
}

// Both overloads end in the same host call.
void Grid::setSpacing(Spacing const& spacing) { setSpacing(spacing.spacing, spacing.subdivisions); }

Grid::Style Grid::style() const
{
    nuv::plugin::Grid* g = impl();
    // -1 for no document falls to the default case and gives Style(0), as does any host style
    // other than graph and dotted.
    switch (g ? g->style() : -1) {
    case kAIGridStyleGraph:
        return GraphStyle;
    case kAIGridStyleDotted:
        return DottedStyle;
    default:
        return Style(0);
    }
}

void Grid::setStyle(Style style)
{
    // A Style(0) read from style() is written back as graph, because only DottedStyle selects
    // dots.
    if (nuv::plugin::Grid* g = impl())
        g->setStyle(style == DottedStyle ? kAIGridStyleDotted : kAIGridStyleGraph);
}

bool Grid::behindArt() const
{
    nuv::plugin::Grid* g = impl();
    // Without a document this answers false, the same as a grid drawn in front of the art.
    return g && g->behindArt();
}

void Grid::setBehindArt(bool behind)
{
    if (nuv::plugin::Grid* g = impl())
        g->setBehindArt(behind);
}

bool Grid::visible() const
{
    nuv::plugin::Grid* g = impl();
    return g && g->visible();
}

bool Grid::snaps() const
{
    nuv::plugin::Grid* g = impl();
    return g && g->snaps();
}

void Grid::show()
{
    if (nuv::plugin::Grid* g = impl())
        g->show();
}

void Grid::hide()
{
    if (nuv::plugin::Grid* g = impl())
        g->hide();
}

void Grid::setVisible(bool visible)
{
    if (nuv::plugin::Grid* g = impl())
        g->setVisible(visible);
}

void Grid::setSnaps(bool snaps)
{
    if (nuv::plugin::Grid* g = impl())
        g->setSnaps(snaps);
}

}  // namespace core
}  // namespace nuv
