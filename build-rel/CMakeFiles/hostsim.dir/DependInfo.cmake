
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/ostrelle/tools/hostsim/main.cpp" "CMakeFiles/hostsim.dir/tools/hostsim/main.cpp.o" "gcc" "CMakeFiles/hostsim.dir/tools/hostsim/main.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_host.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_appkit.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
