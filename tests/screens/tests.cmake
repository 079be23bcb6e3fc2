tarnel_add_test(screen_rules_tests SOURCES
  LoginFormRulesTest.cpp SystemSettingsEditsTest.cpp PinCodeFieldTest.cpp ResponsiveBuilderTest.cpp)
tarnel_add_test(screen_tests SOURCES
  ScreenFixture.h ScreenFixture.cpp SignInScreensTest.cpp SystemsSettingsPageTest.cpp ScreenIconsTest.cpp)
