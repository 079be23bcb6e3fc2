tarnel_add_test(auth_model_tests SOURCES MobileUserModelTest.cpp)
tarnel_add_test(auth_facade_tests
  SOURCES SignInFixture.h SignInFixture.cpp LoginAuthFacadeTest.cpp IdleSignOutTest.cpp SecretsNotLoggedTest.cpp)
