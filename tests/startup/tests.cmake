tarnel_add_test(startup_tests SOURCES AppStartupTest.cpp)
