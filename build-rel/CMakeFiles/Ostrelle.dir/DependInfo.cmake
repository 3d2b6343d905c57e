
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/ostrelle/app/About.cpp" "CMakeFiles/Ostrelle.dir/app/About.cpp.o" "gcc" "CMakeFiles/Ostrelle.dir/app/About.cpp.o.d"
  "/work/wt/ostrelle/app/Plugin.cpp" "CMakeFiles/Ostrelle.dir/app/Plugin.cpp.o" "gcc" "CMakeFiles/Ostrelle.dir/app/Plugin.cpp.o.d"
  "/work/wt/ostrelle/app/PluginHooks.cpp" "CMakeFiles/Ostrelle.dir/app/PluginHooks.cpp.o" "gcc" "CMakeFiles/Ostrelle.dir/app/PluginHooks.cpp.o.d"
  "/work/wt/ostrelle/app/kvBaseGlobals.cpp" "CMakeFiles/Ostrelle.dir/app/kvBaseGlobals.cpp.o" "gcc" "CMakeFiles/Ostrelle.dir/app/kvBaseGlobals.cpp.o.d"
  "/work/wt/ostrelle/app/kvBasePrefs.cpp" "CMakeFiles/Ostrelle.dir/app/kvBasePrefs.cpp.o" "gcc" "CMakeFiles/Ostrelle.dir/app/kvBasePrefs.cpp.o.d"
  "/work/wt/ostrelle/app/kvGlobals.cpp" "CMakeFiles/Ostrelle.dir/app/kvGlobals.cpp.o" "gcc" "CMakeFiles/Ostrelle.dir/app/kvGlobals.cpp.o.d"
  "/work/wt/ostrelle/app/kvPrefs.cpp" "CMakeFiles/Ostrelle.dir/app/kvPrefs.cpp.o" "gcc" "CMakeFiles/Ostrelle.dir/app/kvPrefs.cpp.o.d"
  "/work/wt/ostrelle/framework/core/dispatch/PluginMain.cpp" "CMakeFiles/Ostrelle.dir/framework/core/dispatch/PluginMain.cpp.o" "gcc" "CMakeFiles/Ostrelle.dir/framework/core/dispatch/PluginMain.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_framework.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_appkit.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
