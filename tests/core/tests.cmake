tarnel_add_test(core_utils_tests SOURCES JsonTest.cpp DateTimeTextTest.cpp NumberTextTest.cpp)
