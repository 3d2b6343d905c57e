
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/ostrelle/tests/datetime/DateTest.cpp" "CMakeFiles/test_datetime.dir/tests/datetime/DateTest.cpp.o" "gcc" "CMakeFiles/test_datetime.dir/tests/datetime/DateTest.cpp.o.d"
  "/work/wt/ostrelle/tests/datetime/DateTimeTest.cpp" "CMakeFiles/test_datetime.dir/tests/datetime/DateTimeTest.cpp.o" "gcc" "CMakeFiles/test_datetime.dir/tests/datetime/DateTimeTest.cpp.o.d"
  "/work/wt/ostrelle/tests/datetime/DurationTest.cpp" "CMakeFiles/test_datetime.dir/tests/datetime/DurationTest.cpp.o" "gcc" "CMakeFiles/test_datetime.dir/tests/datetime/DurationTest.cpp.o.d"
  "/work/wt/ostrelle/tests/datetime/FormatTest.cpp" "CMakeFiles/test_datetime.dir/tests/datetime/FormatTest.cpp.o" "gcc" "CMakeFiles/test_datetime.dir/tests/datetime/FormatTest.cpp.o.d"
  "/work/wt/ostrelle/tests/datetime/TimeTest.cpp" "CMakeFiles/test_datetime.dir/tests/datetime/TimeTest.cpp.o" "gcc" "CMakeFiles/test_datetime.dir/tests/datetime/TimeTest.cpp.o.d"
  "/work/wt/ostrelle/tests/datetime/TimeZoneTest.cpp" "CMakeFiles/test_datetime.dir/tests/datetime/TimeZoneTest.cpp.o" "gcc" "CMakeFiles/test_datetime.dir/tests/datetime/TimeZoneTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_framework.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_host.dir/DependInfo.cmake"
  "/work/wt/ostrelle/build-rel/CMakeFiles/nuv_appkit.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
