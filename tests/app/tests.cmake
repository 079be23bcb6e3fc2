add_executable(guarded_app_probe ${CMAKE_CURRENT_LIST_DIR}/GuardedApplicationProbe.cpp)
target_link_libraries(guarded_app_probe PRIVATE tarnel_gui)
target_compile_options(guarded_app_probe PRIVATE ${TARNEL_WARNINGS})

tarnel_add_test(app_tests SOURCES AppStartupTest.cpp FirstPaintWatchTest.cpp GuardedApplicationTest.cpp
  CallsSentOnceScreenTest.cpp
  MyAppTest.cpp NotifierTest.cpp)
target_compile_definitions(app_tests PRIVATE GUARDED_APP_PROBE="$<TARGET_FILE:guarded_app_probe>")
add_dependencies(app_tests guarded_app_probe)
