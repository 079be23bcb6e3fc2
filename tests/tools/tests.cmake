tarnel_add_test(gateway_sim_tests SOURCES
  gateway-sim/GatewaySimTest.cpp gateway-sim/HttpConnectionTest.cpp gateway-sim/SimCertificatesTest.cpp
  gateway-sim/SampleDataTest.cpp gateway-sim/SimHubTest.cpp)
# Each look of the gallery (light or dark, sample or long values) takes about a minute: one shard each.
tarnel_add_test(screen_width_tests SOURCES screens/GalleryWindow.h screens/ScreenWidthTest.cpp LIBS screen_gallery SHARDS 4 COST 200)
# A walk with Tab through every gallery page at a desktop and a phone width: one shard each.
tarnel_add_test(tab_walk_tests SOURCES screens/GalleryWindow.h screens/TabWalkTest.cpp LIBS screen_gallery SHARDS 4 COST 200)
