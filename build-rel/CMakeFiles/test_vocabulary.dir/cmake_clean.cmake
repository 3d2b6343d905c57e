file(REMOVE_RECURSE
  "CMakeFiles/test_vocabulary.dir/tests/vocabulary/ArtConversionsTest.cpp.o"
  "CMakeFiles/test_vocabulary.dir/tests/vocabulary/ArtConversionsTest.cpp.o.d"
  "CMakeFiles/test_vocabulary.dir/tests/vocabulary/BuiltinMenuGroupTest.cpp.o"
  "CMakeFiles/test_vocabulary.dir/tests/vocabulary/BuiltinMenuGroupTest.cpp.o.d"
  "CMakeFiles/test_vocabulary.dir/tests/vocabulary/HostValueConversionsTest.cpp.o"
  "CMakeFiles/test_vocabulary.dir/tests/vocabulary/HostValueConversionsTest.cpp.o.d"
  "CMakeFiles/test_vocabulary.dir/tests/vocabulary/MessageTypeTest.cpp.o"
  "CMakeFiles/test_vocabulary.dir/tests/vocabulary/MessageTypeTest.cpp.o.d"
  "CMakeFiles/test_vocabulary.dir/tests/vocabulary/NotifierTypeTest.cpp.o"
  "CMakeFiles/test_vocabulary.dir/tests/vocabulary/NotifierTypeTest.cpp.o.d"
  "CMakeFiles/test_vocabulary.dir/tests/vocabulary/PathStyleMapTest.cpp.o"
  "CMakeFiles/test_vocabulary.dir/tests/vocabulary/PathStyleMapTest.cpp.o.d"
  "test_vocabulary"
  "test_vocabulary.pdb"
  "test_vocabulary[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_vocabulary.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
