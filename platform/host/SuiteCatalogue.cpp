/*
 * Fills and offers every suite table of the host. registerCatalogue first starts the text engine
 * afresh. It then calls each implementation's install function so that its static table holds its
 * functions. Last, it hands each table's address, with its name and version, to the host through
 * the suite list macros. Because every table is one static object per suite type, a second call
 * refills the same tables, and install functions that keep settings, such as the runtime and
 * locale ones, reset those settings to their defaults.
 */
#include "platform/host/SuiteCatalogue.h"

#include "platform/host/AnnotatorSuite.h"
#include "platform/host/AppContextSuite.h"
#include "platform/host/ArtSuite.h"
#include "platform/host/ArtboardSuite.h"
#include "platform/host/ColorConversionSuite.h"
#include "platform/host/CursorSnapSuite.h"
#include "platform/host/CustomColorSuite.h"
#include "platform/host/DocumentListSuite.h"
#include "platform/host/DocumentSuite.h"
#include "platform/host/DocumentViewSuite.h"
#include "platform/host/EntrySuite.h"
#include "platform/host/FileFormatSuite.h"
#include "platform/host/FoldersSuite.h"
#include "platform/host/FontSuite.h"
#include "platform/host/GradientSuite.h"
#include "platform/host/Host.h"
#include "platform/host/HostPanels.h"
#include "platform/host/MenuSuite.h"
#include "platform/host/PaintStyleSuite.h"
#include "platform/host/PatternSuite.h"
#include "platform/host/PluginListSuite.h"
#include "platform/host/RealBezierSuite.h"
#include "platform/host/RuntimeSuite.h"
#include "platform/host/StringFormatUtilsSuite.h"
#include "platform/host/SuitesSuite.h"
#include "platform/host/SymbolSuite.h"
#include "platform/host/ToolSuite.h"
#include "platform/host/UIThemeSuite.h"
#include "platform/host/URLSuite.h"
#include "platform/host/UnicodeStringSuite.h"
#include "platform/host/UserSuite.h"

namespace host {

void registerCatalogue(Host& host)
{
    // The text engine starts afresh with each host.
    text::installTextEngineSuites();
    // Suite implementations install their functions here, one call each.
    installAnnotatorSuite();
    installAppContextSuite();
    installArtboardSuite();
    installArtSuite();
    installColorConversionSuite();
    installCursorSnapSuite();
    installCustomColorSuite();
    installDocumentListSuite();
    installDocumentSuite();
    installDocumentViewSuite();
    installGridSuite();
    installEntrySuite();
    installFileFormatSuite();
    installFilePathSuite();
    installFoldersSuite();
    installFontSuite();
    installGradientSuite();
    installMenuSuite();
    installNotifierSuites();
    installPaintStyleSuite();
    installPatternSuite();
    installPluginListSuite();
    installPluginSuites();
    installRealBezierSuite();
    installRuntimeSuite();
    installStringFormatUtilsSuite();
    installSuitesSuite();
    installSymbolSuite();
    installToolSuite();
    installUIThemeSuite();
    installUnicodeStringSuite();
    installURLSuite();
    installUserSuite();
    installBlendStyleSuite();
    installGroupSuite();
    installArtStyleSuite();
    installTransformArtSuite();
    installIsolationModeSuite();
    installMdMemorySuite();
    installMatchingArtSuite();
    installTextFrameSuite();
    installLayerSuite();
    installUIDSuites();
    installPathSuite();
    installExpandSuite();
    installPanelSuite();
    installPanelFlyoutMenuSuite();
    installControlBarSuite();
    installDictionarySuites();
    installArraySuite();
    installPreferenceSuite();
    installLiveEffectSuite();
    installArtStyleParserSuite();
    installPlacedSuite();
    installRasterSuite();
    installMaskSuite();
    installMeshSuite();
    installATETextUtilSuite();
    installPathStyleSuite();

// Each list entry G is pasted into the table type G##Suite, so an entry AIRaster would offer
// suiteTable<AIRasterSuite>() under that entry's name and version; ATE entries take their types
// from the ATE namespace.
#define NUV_PROVIDE(G, NAME, VERSION) host.provideSuite(NAME, VERSION, &suiteTable<G##Suite>());
#define NUV_PROVIDE_ATE(G, NAME, VERSION) host.provideSuite(NAME, VERSION, &suiteTable<ATE::G##Suite>());
    // The lists are expanded only after all the install calls, so each table is already filled
    // when the host receives its address.
    NUV_HOST_SUITES(NUV_PROVIDE)
    NUV_ATE_SUITES(NUV_PROVIDE_ATE)
#undef NUV_PROVIDE
#undef NUV_PROVIDE_ATE
}

}  // namespace host
