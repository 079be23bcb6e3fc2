tarnel_add_test(features_auth_tests SOURCES
  Auth/MobileUserModelTest.cpp Auth/LoginFormRulesTest.cpp Auth/LoginAuthFacadeTest.cpp Auth/IdleSignOutTest.cpp
  Auth/SecretsNotLoggedTest.cpp Auth/SignInScreensTest.cpp Auth/ScreenIconsTest.cpp Auth/SignInLooksTest.cpp)
tarnel_add_test(features_system_settings_tests SOURCES
  SystemSettings/SystemSettingsEditsTest.cpp SystemSettings/SystemsSettingsPageTest.cpp)
tarnel_add_test(features_home_tests SOURCES Home/PageListsTest.cpp Home/ShellScreensTest.cpp)
