# rlottie: one case compares the prepared first frame with rlottie's own rendering.
tarnel_add_test(widgets_tests SOURCES
  SharedWidgetsTest.cpp ResponsiveBuilderTest.cpp RouteStackTest.cpp IdleCountdownTest.cpp FilterSheetTest.cpp
  DraggableSheetTest.cpp DimmedDialogTest.cpp
  BarcodeWidgetsTest.cpp ImageUploadTest.cpp RegistryListFrameTest.cpp PhotoGalleryTest.cpp ButtonLookTest.cpp
  DialogButtonsTest.cpp TileCardTest.cpp
  LIBS PkgConfig::RLOTTIE)
