tarnel_add_test(widgets_tests SOURCES
  SharedWidgetsTest.cpp ResponsiveBuilderTest.cpp RouteStackTest.cpp IdleCountdownTest.cpp FilterSheetTest.cpp
  BarcodeWidgetsTest.cpp ImageUploadTest.cpp)
tarnel_add_test(widgets_network_image_tests SOURCES PhotoGalleryTest.cpp)
