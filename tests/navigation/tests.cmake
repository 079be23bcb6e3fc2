tarnel_add_test(navigation_tests SOURCES NavigatorTest.cpp MyAppTest.cpp)
