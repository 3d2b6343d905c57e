
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/ostrelle/tests/dispatch/DispatcherTest.cpp" "CMakeFiles/test_dispatch.dir/tests/dispatch/DispatcherTest.cpp.o" "gcc" "CMakeFiles/test_dispatch.dir/tests/dispatch/DispatcherTest.cpp.o.d"
  "/work/wt/ostrelle/tests/dispatch/LifecycleTest.cpp" "CMakeFiles/test_dispatch.dir/tests/dispatch/LifecycleTest.cpp.o" "gcc" "CMakeFiles/test_dispatch.dir/tests/dispatch/LifecycleTest.cpp.o.d"
  "/work/wt/ostrelle/tests/dispatch/TestApplication.cpp" "CMakeFiles/test_dispatch.dir/tests/dispatch/TestApplication.cpp.o" "gcc" "CMakeFiles/test_dispatch.dir/tests/dispatch/TestApplication.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_framework.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_host.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_appkit.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
