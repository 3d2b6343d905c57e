
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/ostrelle/tests/vocabulary/ArtConversionsTest.cpp" "CMakeFiles/test_vocabulary.dir/tests/vocabulary/ArtConversionsTest.cpp.o" "gcc" "CMakeFiles/test_vocabulary.dir/tests/vocabulary/ArtConversionsTest.cpp.o.d"
  "/work/wt/ostrelle/tests/vocabulary/BuiltinMenuGroupTest.cpp" "CMakeFiles/test_vocabulary.dir/tests/vocabulary/BuiltinMenuGroupTest.cpp.o" "gcc" "CMakeFiles/test_vocabulary.dir/tests/vocabulary/BuiltinMenuGroupTest.cpp.o.d"
  "/work/wt/ostrelle/tests/vocabulary/HostValueConversionsTest.cpp" "CMakeFiles/test_vocabulary.dir/tests/vocabulary/HostValueConversionsTest.cpp.o" "gcc" "CMakeFiles/test_vocabulary.dir/tests/vocabulary/HostValueConversionsTest.cpp.o.d"
  "/work/wt/ostrelle/tests/vocabulary/MessageTypeTest.cpp" "CMakeFiles/test_vocabulary.dir/tests/vocabulary/MessageTypeTest.cpp.o" "gcc" "CMakeFiles/test_vocabulary.dir/tests/vocabulary/MessageTypeTest.cpp.o.d"
  "/work/wt/ostrelle/tests/vocabulary/NotifierTypeTest.cpp" "CMakeFiles/test_vocabulary.dir/tests/vocabulary/NotifierTypeTest.cpp.o" "gcc" "CMakeFiles/test_vocabulary.dir/tests/vocabulary/NotifierTypeTest.cpp.o.d"
  "/work/wt/ostrelle/tests/vocabulary/PathStyleMapTest.cpp" "CMakeFiles/test_vocabulary.dir/tests/vocabulary/PathStyleMapTest.cpp.o" "gcc" "CMakeFiles/test_vocabulary.dir/tests/vocabulary/PathStyleMapTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_framework.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_host.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_appkit.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
