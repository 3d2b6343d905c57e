if(test_e2e_TESTS)
  set_tests_properties(${test_e2e_TESTS} PROPERTIES ENVIRONMENT
    "LSAN_OPTIONS=suppressions=/work/wt/ostrelle/tests/lsan.supp:print_suppressions=0;NUV_SOURCE_DIR=/work/wt/ostrelle;NUV_BINARY_DIR=/work/wt/ostrelle/build-rel")
endif()
