add_executable(box_lock_probe ${CMAKE_CURRENT_LIST_DIR}/boxstore/BoxLockProbe.cpp)
target_link_libraries(box_lock_probe PRIVATE tarnel_base)
target_compile_options(box_lock_probe PRIVATE ${TARNEL_WARNINGS})

tarnel_add_test(lib_boxstore_tests SOURCES
  boxstore/BoxTestSupport.h boxstore/BoxStoreTest.cpp boxstore/BoxLockTest.cpp boxstore/BoxRobustnessTest.cpp)
target_compile_definitions(lib_boxstore_tests PRIVATE BOX_LOCK_PROBE="$<TARGET_FILE:box_lock_probe>")
add_dependencies(lib_boxstore_tests box_lock_probe)

tarnel_add_test(lib_state_tests SOURCES state/ProviderContainerTest.cpp)
tarnel_add_test(lib_idle_tests SOURCES idle/IdleDetectorTest.cpp)
tarnel_add_test(lib_zone_tests SOURCES zone/ZoneTest.cpp zone/AfterQueuedPaintsTest.cpp)
tarnel_add_test(lib_ui_tests SOURCES ui/BusyOverlayTest.cpp ui/PinCodeFieldTest.cpp ui/MaterialIconTest.cpp
  ui/CurvedNavigationBarTest.cpp ui/ExpandableFabTest.cpp ui/SkeletonDelegateTest.cpp ui/CalendarDialogTest.cpp
  ui/PullToRefreshTest.cpp ui/WheelNeedsFocusTest.cpp ui/SheetFitTest.cpp ui/ReorderableColumnTest.cpp
  ui/WrappingCheckBoxTest.cpp ui/CrossFadeTest.cpp ui/RowMeasureTest.cpp ui/FocusMovesTest.cpp)
tarnel_add_test(lib_hubclient_tests SOURCES hubclient/HubMessageTest.cpp hubclient/HubConnectionTest.cpp)
