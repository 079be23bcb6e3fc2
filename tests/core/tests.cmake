tarnel_add_test(core_utils_tests SOURCES
  utils/JsonTest.cpp utils/DateTimeTextTest.cpp utils/NumberTextTest.cpp utils/FormattingTest.cpp
  utils/TextLimitTest.cpp utils/QtPrintersTest.cpp)
tarnel_add_test(core_connectivity_tests SOURCES
  connectivity/TransportTest.cpp connectivity/GatewayNetworkTest.cpp connectivity/ReplyDecoderTest.cpp connectivity/GatewayCallTest.cpp
  connectivity/TrustStoreTest.cpp)
tarnel_add_test(core_models_tests SOURCES
  models/ResultModelsTest.cpp models/SharedModelsTest.cpp models/UserProfileAccessModelTest.cpp
  models/TrackingModelsTest.cpp models/ImageUploadModelTest.cpp models/PagedRowsTest.cpp
  models/ApiReplyRecordsTest.cpp models/ApiReplyTest.cpp models/PagedListNotifierTest.cpp)
tarnel_add_test(core_settings_tests SOURCES
  settings/GeneralSettingsTest.cpp settings/DeviceSettingsTest.cpp settings/AesTest.cpp settings/SecretsTest.cpp
  settings/EndpointRulesTest.cpp)
tarnel_add_test(core_session_tests SOURCES session/UserRightsTest.cpp)
tarnel_add_test(core_logging_tests SOURCES logging/AppLogTest.cpp)
tarnel_add_test(core_deviceinfo_tests SOURCES deviceinfo/DeviceInformationTest.cpp)
tarnel_add_test(core_theme_tests SOURCES
  theme/AppThemeBuilderTest.cpp theme/ThemeNotifierTest.cpp theme/BackgroundImageTest.cpp theme/ThemeContrastTest.cpp)
tarnel_add_test(core_barcode_tests SOURCES barcode/BarcodeReadingsTest.cpp barcode/BarcodeGeneratorTest.cpp)
tarnel_add_test(core_imagehelper_tests SOURCES imagehelper/NetworkImageCacheTest.cpp)
tarnel_add_test(core_websocket_tests SOURCES websocket/UserHubTest.cpp)
tarnel_add_test(core_camera_tests SOURCES camera/CameraModuleTest.cpp)
tarnel_add_test(core_ocr_tests SOURCES ocr/TagTextRecognizerTest.cpp)
# Which libraries a process maps before and after the first use of a module: a program of its own, without
# the stand-in, whose certificates bring OpenSSL into every other test program.
add_executable(core_platform_tests ${CMAKE_CURRENT_LIST_DIR}/platform/ModuleLoadingTest.cpp)
target_link_libraries(core_platform_tests PRIVATE tarnel_gui GTest::gtest)
target_compile_options(core_platform_tests PRIVATE ${TARNEL_WARNINGS})
set_target_properties(core_platform_tests PROPERTIES AUTOMOC OFF)
add_test(NAME core_platform_tests COMMAND core_platform_tests)
set_tests_properties(core_platform_tests PROPERTIES LABELS unit)
