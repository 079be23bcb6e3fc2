tarnel_add_test(screen_rules_tests SOURCES
  LoginFormRulesTest.cpp SystemSettingsEditsTest.cpp PinCodeFieldTest.cpp)
