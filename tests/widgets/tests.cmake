tarnel_add_test(widgets_tests SOURCES
  SharedWidgetsTest.cpp ResponsiveBuilderTest.cpp RouteStackTest.cpp IdleCountdownTest.cpp
  BarcodeWidgetsTest.cpp ImageUploadTest.cpp)
