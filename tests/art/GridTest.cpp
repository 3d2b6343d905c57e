/*
 * Exercises the Grid of the current document: its settings come from the host's grid settings
 * record, while showing and snapping live on the document's view. With no current document the
 * grid reads defaults and its setters change nothing, and the same Grid object is still handed out
 * afterwards. Setters change only their own member, styles and colours are converted both ways
 * with colour components clamped, and settings the host refuses to give read as zeros and are
 * never written.
 */
#include "framework/core/art/Grid.h"
#include "framework/core/art/Layer.h"
#include "platform/host/DocumentViewSuite.h"
#include "tests/art/DocumentFixture.h"

using namespace nuv::core;

namespace {

class GridTest : public DocumentFixture {
protected:
    Grid& grid() { return *current()->grid(); }
    AIGridSettings& settings() { return doc().grid; }
    AIDocumentViewHandle view() { return host::documentView(docHandle()); }
};

class GridSettings : public GridTest {};
class GridView : public GridTest {};

}  // namespace

TEST_F(GridSettings, WithoutADocumentTheDefaultsAndNothingChanges)
{
    Grid* g = current()->grid();
    AIDocumentHandle d = docHandle();
    host.setCurrentDocument(nullptr);
    EXPECT_EQ(Color(0.75, 0.75, 0.75, 1), g->lightColor());
    EXPECT_EQ(Color(0.25, 0.25, 0.25, 1), g->darkColor());
    // A spacing of 72 with 8 subdivisions and light and dark greys at 0.75 and 0.25 are the values
    // the grid reports when there is no document.
    EXPECT_EQ(72.0, g->spacing().spacing);
    EXPECT_EQ(8, g->spacing().subdivisions);
    EXPECT_EQ(0, (int)g->style());
    EXPECT_FALSE(g->behindArt());
    EXPECT_FALSE(g->visible());
    EXPECT_FALSE(g->snaps());
    g->setSpacing(10, 2);
    g->setStyle(Grid::DottedStyle);
    g->show();
    g->setSnaps(true);
    g->setLightColor(Color::red());
    host.setCurrentDocument(d);
    EXPECT_EQ(72.0f, doc().grid.spacing.spacing);
    EXPECT_EQ(kAIGridStyleGraph, doc().grid.style);
    // Nothing was written while there was no document: the light red is still 0.75 * 65535 =
    // 49151.25, stored as 0xBFFF.
    EXPECT_EQ(0xBFFF, doc().grid.lightColor.red);
    EXPECT_FALSE(view()->gridShown);
    EXPECT_FALSE(view()->gridSnaps);
    EXPECT_EQ(g, current()->grid());
}

TEST_F(GridSettings, OneSetterChangesOneMember)
{
    AIGridSettings before = settings();
    grid().setSpacing(12.5, 4);
    EXPECT_EQ(12.5f, settings().spacing.spacing);
    EXPECT_EQ(4, settings().spacing.count);
    EXPECT_EQ(before.style, settings().style);
    EXPECT_EQ(before.behindArt, settings().behindArt);
    EXPECT_EQ(before.darkColor.red, settings().darkColor.red);
    EXPECT_EQ(before.lightColor.blue, settings().lightColor.blue);

    grid().setSpacing(Grid::Spacing(0.1, 3));
    // The spacing is stored in the host as a float, so 0.1 reads back as (double)0.1f.
    EXPECT_EQ((double)0.1f, grid().spacing().spacing);
    EXPECT_NE(0.1, grid().spacing().spacing);
    EXPECT_EQ(3, grid().spacing().subdivisions);

    struct Case {
        int style;
        ASInt32 host;
    } cases[] = {{Grid::DottedStyle, 1}, {Grid::GraphStyle, 0}, {Grid::DottedStyle, 1}, {0, 0}, {Grid::DottedStyle, 1}, {99, 0}};
    for (Case c : cases) {
        grid().setStyle(Grid::Style(c.style));
        EXPECT_EQ(c.host, settings().style) << c.style;
    }
    settings().style = 1;
    EXPECT_EQ(Grid::DottedStyle, grid().style());

    grid().setDarkColor(Color(0.2, 0.4, 0.6, 1));
    // Components are scaled by 65535: 0.2 gives 13107 and 0.6 gives 39321.
    EXPECT_EQ(13107, settings().darkColor.red);
    EXPECT_EQ(39321, settings().darkColor.blue);
    settings().lightColor = AIRGBColor{65535, 0, 32768};
    // Reading divides by 65535, so 32768 becomes 32768 / 65535, slightly above 0.5.
    EXPECT_EQ(Color(1, 0, 32768.0 / 65535, 1), grid().lightColor());
    EXPECT_TRUE(grid().behindArt());
    grid().setBehindArt(false);
    EXPECT_FALSE(settings().behindArt);
}

// Components outside 0..1 are clamped before they become 16-bit numbers, for the grid's colours
// and a layer's alike.
TEST_F(GridSettings, ColourComponentsOutOfRangeAreClamped)
{
    AILayerHandle first = doc().layers.nth(0);
    Layer layer(first);
    struct Case {
        double in;
        ASUInt16 out;
    } cases[] = {{1.00001, 65535}, {7.5, 65535}, {-0.1, 0}, {-1e9, 0}, {0.5, 32768}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.in);
        grid().setLightColor(Color(c.in, 0, 0, 1));
        grid().setDarkColor(Color(0, 0, c.in, 1));
        layer.setColor(Color(c.in, c.in, c.in, 1));
        EXPECT_EQ(c.out, settings().lightColor.red);
        EXPECT_EQ(c.out, settings().darkColor.blue);
        EXPECT_EQ(c.out, first->color.red);
    }
}

TEST_F(GridSettings, RefusedSettingsReadAsZerosAndNothingIsWritten)
{
    doc().refuseGridSettings = true;
    // With reading refused, the getters answer Graph, zero spacing, black and false.
    EXPECT_EQ(Grid::GraphStyle, grid().style());
    EXPECT_EQ(0.0, grid().spacing().spacing);
    EXPECT_EQ(0, grid().spacing().subdivisions);
    EXPECT_EQ(Color::black(), grid().lightColor());
    EXPECT_EQ(Color::black(), grid().darkColor());
    EXPECT_FALSE(grid().behindArt());
    int sets = doc().calls("SetGridSettings");
    grid().setSpacing(5, 5);
    grid().setStyle(Grid::DottedStyle);
    grid().setBehindArt(false);
    // None of the setters called SetGridSettings while reading was refused.
    EXPECT_EQ(sets, doc().calls("SetGridSettings"));
    doc().refuseGridSettings = false;
    // Once reading is allowed again, the fixture's own settings are intact.
    EXPECT_EQ(72.0, grid().spacing().spacing);
    EXPECT_EQ(Grid::GraphStyle, grid().style());
    EXPECT_TRUE(grid().behindArt());
}

TEST_F(GridView, ShowingAndSnappingKeepEachOther)
{
    EXPECT_FALSE(grid().visible());
    view()->gridSnaps = true;
    // show turns the grid on without clearing the snapping already set on the view.
    grid().show();
    EXPECT_TRUE(view()->gridShown);
    EXPECT_TRUE(view()->gridSnaps);
    EXPECT_TRUE(grid().visible());
    grid().setVisible(false);
    EXPECT_FALSE(view()->gridShown);
    EXPECT_TRUE(view()->gridSnaps);

    grid().setSnaps(false);
    // Turning snapping off and on leaves the hidden grid hidden.
    grid().setSnaps(true);
    EXPECT_FALSE(view()->gridShown);
    EXPECT_TRUE(grid().snaps());
    grid().setVisible(true);
    // Turning snapping off leaves the shown grid shown.
    grid().setSnaps(false);
    EXPECT_TRUE(view()->gridShown);
    EXPECT_FALSE(view()->gridSnaps);
    grid().hide();
    EXPECT_FALSE(grid().visible());
}
