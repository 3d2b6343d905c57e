/*
 * Exercises the placed, raster, mask and mesh facets of Art against host art nodes. The placed
 * fixture adds a placed node under the layer group, wraps it in an Art, and writes placeholder
 * files that it removes at teardown. Values are converted through tables in both directions.
 * Values outside a table leave the outputs untouched and make no host call. Facets of disposed art
 * stay silent even when the host has reused the handle value for new art. The tests also check
 * raster records after a round trip, that every mask reference is released, and how mesh kinds are
 * reported.
 */
#include <cstdio>
#include <fstream>
#include <string>

#include "framework/core/art/MaskArt.h"
#include "framework/core/art/MeshArt.h"
#include "framework/core/art/PlacedArt.h"
#include "framework/core/art/RasterArt.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

class PlacedArtTest : public ArtFixture {
protected:
    void SetUp() override
    {
        ArtFixture::SetUp();
        // h keeps the added node's handle so that node() can reach the host model of the very art
        // that the wrapper holds.
        h = add(kArtTypePlaced, layerGroup());
        art.reset(new Art(h));
    }
    void TearDown() override
    {
        art.reset();
        for (std::string const& f : made)
            std::remove(f.c_str());
        ArtFixture::TearDown();
    }
    std::string file(const char* name)
    {
        std::string p = ::testing::TempDir() + name;
        // The files only have to exist; their content is never read back here.
        std::ofstream(p) << "%!PS\n";
        made.push_back(p);
        return p;
    }
    host::ArtNode& node() { return *doc().art(h); }

    AIArtHandle h = nullptr;
    std::unique_ptr<Art> art;
    std::vector<std::string> made;
};

class RasterArtTest : public ArtFixture {};
class MaskArtTest : public ArtFixture {};
class MeshArtTest : public ArtFixture {};

TEST_F(PlacedArtTest, AlignmentAndMethodTablesBothWays)
{
    // Host alignment index i reads as public pin point pubFromHost[i], so host 0 gives 1 and host
    // 2 gives 7.
    const int pubFromHost[9] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
    for (int hostAlign = 0; hostAlign < 9; ++hostAlign) {
        node().placeAlignment = hostAlign;
        node().placeMethod = hostAlign % 5;
        node().placeClip = false;
        PlacedArt::PlaceMethod m = PlacedArt::PlaceMethod(0);
        BoundsPinPointType a = UnknownPinPoint;
        bool clip = true;
        ASSERT_TRUE(art->placed()->options(m, a, clip)) << hostAlign;
        EXPECT_EQ(pubFromHost[hostAlign], a) << hostAlign;
        // Host method m reads as (m + 1) * 10: host 0 gives 10 and host 4 gives 50.
        EXPECT_EQ((hostAlign % 5 + 1) * 10, m) << hostAlign;
        EXPECT_FALSE(clip);

        art->placed()->setOptions(PlacedArt::PlaceMethod((hostAlign % 5 + 1) * 10),
                                  BoundsPinPointType(pubFromHost[hostAlign]), true);
        // The setOptions call above writes back the same values, so the alignment is first spoiled
        // to -1 to prove that the next call writes it.
        node().placeAlignment = -1;
        art->placed()->setOptions(PlacedArt::ReconformPlaceMethod, BoundsPinPointType(pubFromHost[hostAlign]), true);
        EXPECT_EQ(hostAlign, node().placeAlignment);
        EXPECT_EQ(4, node().placeMethod);
        EXPECT_TRUE(node().placeClip);
    }
    art->placed()->setOptions(PlacedArt::AsIsPlaceMethod, BottomLeftPinPoint, false);
    // The public BottomLeftPinPoint converts to host alignment 2.
    EXPECT_EQ(2, node().placeAlignment);
}

TEST_F(PlacedArtTest, OptionsOutsideTheTables)
{
    PlacedArt::PlaceMethod m = PlacedArt::FitPlaceMethod;
    BoundsPinPointType a = TopLeftPinPoint;
    bool clip = true;
    // Host method 5 is outside the table, so options fails and leaves all three outputs as they
    // were.
    node().placeMethod = 5;
    EXPECT_FALSE(art->placed()->options(m, a, clip));
    EXPECT_EQ(PlacedArt::FitPlaceMethod, m);
    EXPECT_EQ(TopLeftPinPoint, a);
    EXPECT_TRUE(clip);
    node().placeMethod = 1;
    node().placeAlignment = 9;
    EXPECT_FALSE(art->placed()->options(m, a, clip));
    // With method 1 and alignment 9 the call still fails, but the method has already been written
    // while the pin point has not.
    EXPECT_EQ(PlacedArt::FillPlaceMethod, m);
    EXPECT_EQ(TopLeftPinPoint, a);

    int before = calls("SetPlaceOptions");
    // Method 60, the unknown pin point and pin point 10 each fall outside a table, so none of the
    // three calls reaches SetPlaceOptions.
    art->placed()->setOptions(PlacedArt::PlaceMethod(60), MidCenterPinPoint, false);
    art->placed()->setOptions(PlacedArt::AsIsPlaceMethod, UnknownPinPoint, false);
    art->placed()->setOptions(PlacedArt::AsIsPlaceMethod, BoundsPinPointType(10), false);
    EXPECT_EQ(before, calls("SetPlaceOptions"));
}

TEST_F(PlacedArtTest, FilePathTypeMatrixAndBounds)
{
    std::string eps = file("placed_a.eps");
    art->placed()->setFilePath(eps);
    EXPECT_EQ(eps, art->placed()->filePath());
    EXPECT_EQ(PlacedArt::EPSPlacedType, art->placed()->placedType());
    // A path to a missing file is ignored and the earlier EPS path stays.
    art->placed()->setFilePath(::testing::TempDir() + "no_such_file.pdf");
    EXPECT_EQ(eps, art->placed()->filePath());
    std::string pdf = file("placed_b.pdf");
    art->placed()->setFilePath(pdf);
    EXPECT_EQ(PlacedArt::OtherPlacedType, art->placed()->placedType());

    art->placed()->setMatrix(TransformMatrix(2, 0, 0, 3, 10, 20));
    // The matrix is stored in the host as floats and read back as doubles.
    EXPECT_EQ(2.0f, node().fileMatrix.a);
    EXPECT_EQ(20.0f, node().fileMatrix.ty);
    TransformMatrix m = art->placed()->matrix();
    EXPECT_EQ(3.0, m.d);
    EXPECT_EQ(10.0, m.tx);

    art->placed()->setBounds(ArtboardRect::LeftTopRightBottom(10, -50, 60, -20));
    // The host keeps the bounds with y flipped: public top -50 and bottom -20 become 50 and 20,
    // and the height reads back as -20 - (-50) = 30.
    EXPECT_EQ(50.0f, node().fileBounds.top);
    EXPECT_EQ(20.0f, node().fileBounds.bottom);
    ArtboardRect r = art->placed()->bounds();
    EXPECT_EQ(10.0, r.left());
    EXPECT_EQ(-50.0, r.top());
    EXPECT_EQ(30.0, r.size.height);
}

TEST_F(PlacedArtTest, CreateByMode)
{
    std::string path = file("placed_c.ai");
    const struct {
        PlacedArt::PlaceMode mode;
        int host;
    } cases[] = {{PlacedArt::QueryAndPlaceMode, 1}, {PlacedArt::QueryAndReplaceMode, 3},
                 {PlacedArt::PlaceMode(40), 0},     {PlacedArt::QueryAndEmbedMode, 5},
                 {PlacedArt::ForceEmbedMode, 6},    {PlacedArt::PlaceMode(0), 0}};
    for (auto const& c : cases) {
        Art reference(add(kArtTypePath, layerGroup()));
        Art result;
        size_t before = doc().artCount();
        ASSERT_TRUE(PlacedArt::Create(c.mode, path, true, &reference, result)) << c.mode;
        EXPECT_EQ(c.host, doc().lastPlaceRequest.mode);
        EXPECT_EQ(7, doc().lastPlaceRequest.param);
        EXPECT_EQ(1, doc().lastPlaceRequest.flag);
        // Only one facet of the result has a file path and the other gives "", so the two joined
        // must equal the path.
        EXPECT_EQ(path, result.placed()->filePath() + result.raster()->filePath());
        // Only host mode 3 replaces: it disposes the reference, so the art count stays the same,
        // while every other mode adds one node.
        bool replaced = c.host == 3;
        EXPECT_EQ(!replaced, reference.valid()) << c.mode;
        EXPECT_EQ(replaced ? before : before + 1, doc().artCount()) << c.mode;
    }

    Art untouched(h);
    // Both refusals leave the result Art on h; the empty path never reaches the host's place
    // request.
    EXPECT_FALSE(PlacedArt::Create(PlacedArt::ForceReplaceMode, path, false, nullptr, untouched));
    EXPECT_FALSE(PlacedArt::Create(PlacedArt::QueryAndPlaceMode, "", false, nullptr, untouched));
    EXPECT_EQ("", doc().lastPlaceRequest.path);
    EXPECT_EQ(h, untouched.aiArtHandle());
}

// Disposed art keeps its handle; with the host reusing handle values, that handle may already
// name new art, which none of the facets may touch.
TEST_F(PlacedArtTest, FacetsOfDisposedArtCallNothing)
{
    // With reuse on, the next added node gets the value just freed, as the assert below confirms.
    host::ArtTree::reuseFreedHandles(true);
    const AIArtType types[] = {kArtTypePlaced, kArtTypeRaster, kArtTypeMesh, kArtTypeGroup};
    for (AIArtType type : types) {
        Art gone(add(type, layerGroup()));
        ASSERT_TRUE(gone.dispose());
        AIArtHandle reused = add(type, layerGroup());
        ASSERT_EQ(reused, gone.aiArtHandle());
        doc().art(reused)->meshKind = 0;
        int before = doc().totalCalls();
        gone.placed()->setMatrix(TransformMatrix(2, 0, 0, 2, 0, 0));
        gone.placed()->setOptions(PlacedArt::FitPlaceMethod, TopLeftPinPoint, true);
        gone.raster()->setInfo(RasterArt::Record());
        gone.raster()->setOverprint(true);
        gone.raster()->clearColorization();
        EXPECT_FALSE(gone.mask()->create());
        EXPECT_FALSE(gone.mask()->exists());
        EXPECT_FALSE(gone.mesh()->createCartesian(2, 2));
        EXPECT_EQ(0, gone.mesh()->meshType());
        EXPECT_EQ("", gone.placed()->filePath());
        // The total call count holds for every type, and the reused node gets no mask.
        EXPECT_EQ(before, doc().totalCalls()) << type;
        EXPECT_EQ(nullptr, doc().art(reused)->mask);
        Art(reused).dispose();
    }
}

TEST_F(RasterArtTest, RecordRoundTrip)
{
    Art art(add(kArtTypeRaster, layerGroup()));
    host::ArtNode& n = *doc().art(art.aiArtHandle());
    RasterArt::Record r(RasterArt::MaskImageRasterFlag | RasterArt::GraySubtractiveRasterFlag, Size(99.5, 40.2), 32,
                        400, RasterArt::AlphaRGBColorSpace, RasterArt::AlphaRGBColorSpace);
    art.raster()->setInfo(r);
    EXPECT_EQ(0x2 | 0x8, n.raster.flags);
    EXPECT_EQ(0x11, n.raster.colorSpace);
    // Equal colour space and source colour space are stored as original -1, and they read back as
    // the colour space itself.
    EXPECT_EQ(-1, n.raster.originalColorSpace);
    EXPECT_EQ(0, n.raster.bounds.left);
    EXPECT_EQ(100, n.raster.bounds.right);
    EXPECT_EQ(40, n.raster.bounds.bottom);
    RasterArt::Record back = art.raster()->info();
    EXPECT_EQ(RasterArt::AlphaRGBColorSpace, back.sourceColorSpace);
    EXPECT_EQ(RasterArt::Record(r.flags, Size(100, 40), 32, 400, r.colorSpace, r.colorSpace), back);

    const struct {
        int pub;
        int host;
    } spaces[] = {{1, 0}, {7, 6}, {0x13, 0x12}, {0, 0xFF}, {8, 0xFF}, {0x10, 0xFF}, {0x22, 0xFF}};
    for (auto const& c : spaces) {
        art.raster()->setInfo(RasterArt::Record(RasterArt::Flags(0), Size(1, 1), 8, 1,
                                                RasterArt::ColorSpace(c.pub), RasterArt::GrayColorSpace));
        EXPECT_EQ(c.host, n.raster.colorSpace) << c.pub;
    }
    n.raster.colorSpace = 0x16;
    n.raster.originalColorSpace = 7;
    n.raster.flags = 0x4;
    back = art.raster()->info();
    EXPECT_EQ(RasterArt::AlphaIndexedColorSpace, back.colorSpace);
    // The host original 7 reads back as 0xFF rather than as a public colour space.
    EXPECT_EQ(0xFF, back.sourceColorSpace);
    EXPECT_EQ(RasterArt::InvertBitsRasterFlag, back.flags);

    RasterArt::Record a, b;
    EXPECT_EQ(a, b);
    RasterArt::Record c(r);
    EXPECT_EQ(r, c);
    // Record equality compares every field, byteWidth included.
    c.byteWidth = 1;
    EXPECT_NE(r, c);
}

TEST_F(RasterArtTest, OverprintAndColorization)
{
    Art art(add(kArtTypeRaster, layerGroup()));
    host::ArtNode& n = *doc().art(art.aiArtHandle());
    EXPECT_FALSE(art.raster()->overprint());
    art.raster()->setOverprint(true);
    EXPECT_TRUE(n.overprint);
    EXPECT_TRUE(art.raster()->overprint());

    bool second = true;
    EXPECT_FALSE(art.raster()->colorized(second));
    // When the art is not colorized, the second output is overwritten with false.
    EXPECT_FALSE(second);
    n.colorized = true;
    n.colorizedSpot = true;
    EXPECT_TRUE(art.raster()->colorized(second));
    EXPECT_TRUE(second);
    art.raster()->clearColorization();
    EXPECT_FALSE(art.raster()->colorized(second));

    // Not raster art: the host refuses, the answers are the defaults.
    Art path(add(kArtTypePath, layerGroup()));
    second = true;
    EXPECT_FALSE(path.raster()->colorized(second));
    EXPECT_FALSE(second);
    EXPECT_EQ(RasterArt::Record(), path.raster()->info());
}

TEST_F(MaskArtTest, EveryReferenceIsGivenBack)
{
    Art art(add(kArtTypePath, layerGroup()));
    MaskArt* m = art.mask();
    EXPECT_FALSE(m->exists());
    EXPECT_FALSE(m->linked());
    EXPECT_FALSE(m->enabled());
    EXPECT_EQ(nullptr, m->maskArt());
    // Without a mask, setInverted calls nothing and dispose succeeds without a DeleteMask.
    int before = calls("SetInverted");
    m->setInverted(true);
    EXPECT_EQ(before, calls("SetInverted"));
    EXPECT_TRUE(m->dispose());
    EXPECT_EQ(0, calls("DeleteMask"));

    EXPECT_TRUE(m->create());
    EXPECT_EQ(1, calls("CreateMask"));
    // A second create on an existing mask makes no further CreateMask call.
    EXPECT_TRUE(m->create());
    EXPECT_EQ(1, calls("CreateMask"));
    EXPECT_TRUE(m->exists());
    EXPECT_TRUE(m->enabled());
    m->setEnabled(false);
    EXPECT_TRUE(doc().masks.mask(static_cast<AIMaskRef>(doc().art(art.aiArtHandle())->mask))->disabled);
    EXPECT_FALSE(m->enabled());
    m->setInverted(true);
    EXPECT_TRUE(m->inverted());
    m->setLinked(false);
    EXPECT_FALSE(m->linked());
    m->setClipped(false);
    EXPECT_FALSE(m->clipped());
    std::unique_ptr<Art> group(m->maskArt());
    ASSERT_TRUE(group);
    EXPECT_EQ(kArtTypeGroup, doc().art(group->aiArtHandle())->type);

    Art other(add(kArtTypePath, layerGroup()));
    // Copying to an empty Art fails; copying to real art gives it a mask with the inverted state.
    EXPECT_FALSE(m->copy(Art()));
    EXPECT_TRUE(m->copy(other));
    EXPECT_TRUE(other.mask()->exists());
    EXPECT_TRUE(other.mask()->inverted());
    // After create, query, copy and dispose, every mask reference handed out has been released,
    // with more than ten releases in all.
    EXPECT_EQ(0, doc().masks.outstanding());

    EXPECT_TRUE(m->dispose());
    EXPECT_EQ(1, calls("DeleteMask"));
    EXPECT_FALSE(m->exists());
    EXPECT_FALSE(Art().mask()->create());
    EXPECT_EQ(0, doc().masks.outstanding());
    EXPECT_GT(calls("Mask Release"), 10);
}

TEST_F(MeshArtTest, CartesianAndPolar)
{
    Art mesh(add(kArtTypeMesh, layerGroup()));
    EXPECT_TRUE(mesh.mesh()->createCartesian(3, 4));
    EXPECT_EQ(MeshArt::CartesianMeshType, mesh.mesh()->meshType());
    // createCartesian(3, 4) reads back as size 3 by 4.
    int i = 0, j = 0;
    EXPECT_TRUE(mesh.mesh()->cartesianSize(i, j));
    EXPECT_EQ(3, i);
    EXPECT_EQ(4, j);

    doc().art(mesh.aiArtHandle())->meshKind = 1;
    EXPECT_EQ(MeshArt::PolarMeshType, mesh.mesh()->meshType());
    i = j = -7;
    // A polar mesh has no cartesian size, so the outputs keep their -7.
    EXPECT_FALSE(mesh.mesh()->cartesianSize(i, j));
    EXPECT_EQ(-7, i);
    EXPECT_EQ(-7, j);
    doc().art(mesh.aiArtHandle())->meshKind = 4;
    // Host mesh kind 4 matches neither type and reads as 0.
    EXPECT_EQ(0, mesh.mesh()->meshType());

    Art path(add(kArtTypePath, layerGroup()));
    EXPECT_FALSE(path.mesh()->createCartesian(2, 2));
    EXPECT_EQ(0, path.mesh()->meshType());
}
