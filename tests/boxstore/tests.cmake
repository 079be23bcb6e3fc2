add_executable(box_lock_probe ${CMAKE_CURRENT_LIST_DIR}/BoxLockProbe.cpp)
target_link_libraries(box_lock_probe PRIVATE tarnel_base)
target_compile_options(box_lock_probe PRIVATE ${TARNEL_WARNINGS})

tarnel_add_test(boxstore_tests SOURCES BoxStoreTest.cpp BoxLockTest.cpp BoxRobustnessTest.cpp)
target_compile_definitions(boxstore_tests PRIVATE BOX_LOCK_PROBE="$<TARGET_FILE:box_lock_probe>")
add_dependencies(boxstore_tests box_lock_probe)
