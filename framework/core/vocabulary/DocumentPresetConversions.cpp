/*
 * Builds the host's settings record for a new document from a public preset. Each field is filled
 * from a preset value; where the host wants a code, an enum is translated to it through a table,
 * and counts are bounded. Ruler units go through their own conversion.
 */
#include "framework/core/vocabulary/DocumentPresetConversions.h"

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/core/vocabulary/RulerUnitsConversions.h"

namespace nuv {
namespace core {

namespace {

// The host layout code for a public layout. It is used only by the preset conversion below.
ASInt32 hostLayout(Document::Preset::ArtboardLayout layout)
{
    switch (layout) {
    case Document::Preset::ColumnLayout: return 3;
    case Document::Preset::RowLayout: return 2;
    case Document::Preset::RowRightToLeftLayout: return 6;
    case Document::Preset::GridByRowLayout: return 0;
    case Document::Preset::GridByColumnLayout: return 1;
    case Document::Preset::GridByRowRightToLeftLayout: return 4;
    case Document::Preset::GridByColumnRightToLeftLayout: return 5;
    default: return 2;  // the host would otherwise read a field nobody set
    }
}

}  // namespace

AINewDocumentPreset __pubDocPresetToIntDocPreset(Document::Preset const& preset)
{
    // Starts zeroed, so any host field not assigned below goes out as 0.
    AINewDocumentPreset out = {};
    // The title is converted to the host's string type by the plugin string helper.
    out.docTitle = nuv::plugin::stdStringToUString(preset.title);
    out.docWidth = (AIReal)preset.size.width;
    out.docHeight = (AIReal)preset.size.height;
    // Bounded to 1..100. For example, a count of 0 gives 1, a count of 250 gives 100, and a count
    // of 12 passes as 12.
    out.docNumArtboards = preset.artboardCount < 1 ? 1 : preset.artboardCount > 100 ? 100 : preset.artboardCount;
    out.docArtboardLayout = hostLayout(preset.artboardLayout);
    out.docArtboardSpacing = (AIReal)preset.artboardSpacing;
    out.docArtboardRowsOrCols = preset.artboardRowsOrCols;
    // Gray gives 0 and RGB gives 1. Every other colour model gives 2.
    out.docColorMode = preset.colorModel == GrayColorModel ? 0 : preset.colorModel == RGBColorModel ? 1 : 2;
    // Ruler units are delegated, so their fallbacks are whatever that conversion decides.
    out.docUnits = __pubRulerUnitsToIntRulerUnits(preset.rulerUnits);
    // Medium gives 1 and High gives 2. Any other resolution, including an unknown one, gives 0.
    out.docRasterResolution = preset.rasterResolution == Document::Preset::MediumRasterResolution ? 1
                              : preset.rasterResolution == Document::Preset::HighRasterResolution ? 2
                                                                                                  : 0;
    int grid = preset.transparencyGrid;
    // Only a multiple of ten from 10 to 80 is accepted, and it is divided by ten. For example, 30
    // gives 3, while 35, 0 and 90 all give 0.
    out.docTransparencyGrid = grid >= 10 && grid <= 80 && grid % 10 == 0 ? grid / 10 : 0;
    // Pixel preview gives 1 and overprint preview gives 2. Anything else gives 0.
    out.docPreviewMode = preset.previewMode == Document::Preset::PixelPreviewMode       ? 1
                         : preset.previewMode == Document::Preset::OverprintPreviewMode ? 2
                                                                                        : 0;
    return out;
}

}  // namespace core
}  // namespace nuv
