file(REMOVE_RECURSE
  "CMakeFiles/test_datetime.dir/tests/datetime/DateTest.cpp.o"
  "CMakeFiles/test_datetime.dir/tests/datetime/DateTest.cpp.o.d"
  "CMakeFiles/test_datetime.dir/tests/datetime/DateTimeTest.cpp.o"
  "CMakeFiles/test_datetime.dir/tests/datetime/DateTimeTest.cpp.o.d"
  "CMakeFiles/test_datetime.dir/tests/datetime/DurationTest.cpp.o"
  "CMakeFiles/test_datetime.dir/tests/datetime/DurationTest.cpp.o.d"
  "CMakeFiles/test_datetime.dir/tests/datetime/FormatTest.cpp.o"
  "CMakeFiles/test_datetime.dir/tests/datetime/FormatTest.cpp.o.d"
  "CMakeFiles/test_datetime.dir/tests/datetime/TimeTest.cpp.o"
  "CMakeFiles/test_datetime.dir/tests/datetime/TimeTest.cpp.o.d"
  "CMakeFiles/test_datetime.dir/tests/datetime/TimeZoneTest.cpp.o"
  "CMakeFiles/test_datetime.dir/tests/datetime/TimeZoneTest.cpp.o.d"
  "test_datetime"
  "test_datetime.pdb"
  "test_datetime[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_datetime.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
