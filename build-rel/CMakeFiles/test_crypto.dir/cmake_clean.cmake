file(REMOVE_RECURSE
  "CMakeFiles/test_crypto.dir/tests/crypto/AESTest.cpp.o"
  "CMakeFiles/test_crypto.dir/tests/crypto/AESTest.cpp.o.d"
  "CMakeFiles/test_crypto.dir/tests/crypto/DigestTest.cpp.o"
  "CMakeFiles/test_crypto.dir/tests/crypto/DigestTest.cpp.o.d"
  "CMakeFiles/test_crypto.dir/tests/crypto/RSATest.cpp.o"
  "CMakeFiles/test_crypto.dir/tests/crypto/RSATest.cpp.o.d"
  "test_crypto"
  "test_crypto.pdb"
  "test_crypto[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_crypto.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
