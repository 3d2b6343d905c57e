
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/ostrelle/tests/handles/ContainerIDTest.cpp" "CMakeFiles/test_handles.dir/tests/handles/ContainerIDTest.cpp.o" "gcc" "CMakeFiles/test_handles.dir/tests/handles/ContainerIDTest.cpp.o.d"
  "/work/wt/ostrelle/tests/handles/InternedTest.cpp" "CMakeFiles/test_handles.dir/tests/handles/InternedTest.cpp.o" "gcc" "CMakeFiles/test_handles.dir/tests/handles/InternedTest.cpp.o.d"
  "/work/wt/ostrelle/tests/handles/SharedHandleTest.cpp" "CMakeFiles/test_handles.dir/tests/handles/SharedHandleTest.cpp.o" "gcc" "CMakeFiles/test_handles.dir/tests/handles/SharedHandleTest.cpp.o.d"
  "/work/wt/ostrelle/tests/handles/ValueShapesTest.cpp" "CMakeFiles/test_handles.dir/tests/handles/ValueShapesTest.cpp.o" "gcc" "CMakeFiles/test_handles.dir/tests/handles/ValueShapesTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_framework.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_host.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_appkit.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
