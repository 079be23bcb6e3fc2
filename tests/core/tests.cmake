tarnel_add_test(core_utils_tests SOURCES JsonTest.cpp DateTimeTextTest.cpp NumberTextTest.cpp)
tarnel_add_test(core_zone_tests SOURCES ZoneTest.cpp)
