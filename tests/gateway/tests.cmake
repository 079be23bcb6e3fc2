tarnel_add_test(gateway_models_tests SOURCES ResultModelsTest.cpp SharedModelsTest.cpp)
tarnel_add_test(app_log_tests SOURCES AppLogTest.cpp)
tarnel_add_test(aes_tests SOURCES AesTest.cpp)
tarnel_add_test(gateway_transport_tests SOURCES TransportTest.cpp ReplyDecoderTest.cpp)
