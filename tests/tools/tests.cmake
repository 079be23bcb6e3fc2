tarnel_add_test(gateway_sim_tests SOURCES
  gateway-sim/GatewaySimTest.cpp gateway-sim/HttpConnectionTest.cpp gateway-sim/SimCertificatesTest.cpp
  gateway-sim/SampleDataTest.cpp gateway-sim/SimHubTest.cpp)
