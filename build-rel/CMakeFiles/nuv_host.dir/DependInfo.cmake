
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/ostrelle/platform/host/AppContextSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/AppContextSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/AppContextSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/ArtSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/ArtSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/ArtSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/ColorConversionSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/ColorConversionSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/ColorConversionSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/CustomColorSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/CustomColorSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/CustomColorSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/DocumentListSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/DocumentListSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/DocumentListSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/DocumentSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/DocumentSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/DocumentSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/EntrySuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/EntrySuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/EntrySuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/FoldersSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/FoldersSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/FoldersSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/FontSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/FontSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/FontSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/GradientSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/GradientSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/GradientSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/Host.cpp" "CMakeFiles/nuv_host.dir/platform/host/Host.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/Host.cpp.o.d"
  "/work/wt/ostrelle/platform/host/HostDocument.cpp" "CMakeFiles/nuv_host.dir/platform/host/HostDocument.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/HostDocument.cpp.o.d"
  "/work/wt/ostrelle/platform/host/HostDocuments.cpp" "CMakeFiles/nuv_host.dir/platform/host/HostDocuments.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/HostDocuments.cpp.o.d"
  "/work/wt/ostrelle/platform/host/HostNotifierSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/HostNotifierSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/HostNotifierSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/HostPluginSuites.cpp" "CMakeFiles/nuv_host.dir/platform/host/HostPluginSuites.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/HostPluginSuites.cpp.o.d"
  "/work/wt/ostrelle/platform/host/MenuSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/MenuSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/MenuSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/PatternSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/PatternSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/PatternSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/PluginListSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/PluginListSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/PluginListSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/RealBezierSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/RealBezierSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/RealBezierSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/RuntimeSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/RuntimeSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/RuntimeSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/StringFormatUtilsSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/StringFormatUtilsSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/StringFormatUtilsSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/SuiteCatalogue.cpp" "CMakeFiles/nuv_host.dir/platform/host/SuiteCatalogue.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/SuiteCatalogue.cpp.o.d"
  "/work/wt/ostrelle/platform/host/SuitesSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/SuitesSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/SuitesSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/SymbolSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/SymbolSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/SymbolSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/UIThemeSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/UIThemeSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/UIThemeSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/URLSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/URLSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/URLSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/UnicodeStringSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/UnicodeStringSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/UnicodeStringSuite.cpp.o.d"
  "/work/wt/ostrelle/platform/host/UserSuite.cpp" "CMakeFiles/nuv_host.dir/platform/host/UserSuite.cpp.o" "gcc" "CMakeFiles/nuv_host.dir/platform/host/UserSuite.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_appkit.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
