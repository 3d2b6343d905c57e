file(REMOVE_RECURSE
  "CMakeFiles/test_files.dir/tests/files/FileContentsTest.cpp.o"
  "CMakeFiles/test_files.dir/tests/files/FileContentsTest.cpp.o.d"
  "CMakeFiles/test_files.dir/tests/files/FolderOperationsTest.cpp.o"
  "CMakeFiles/test_files.dir/tests/files/FolderOperationsTest.cpp.o.d"
  "CMakeFiles/test_files.dir/tests/files/GzipAndPrefsTest.cpp.o"
  "CMakeFiles/test_files.dir/tests/files/GzipAndPrefsTest.cpp.o.d"
  "test_files"
  "test_files.pdb"
  "test_files[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_files.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
