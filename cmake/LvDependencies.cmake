# Every dependency comes from Debian's packages; nothing is downloaded at build time.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)

if(NOT TARGET lv_asio)
  add_library(lv_asio INTERFACE)
  find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
  target_include_directories(lv_asio SYSTEM INTERFACE ${ASIO_INCLUDE_DIR})
  target_compile_definitions(lv_asio INTERFACE ASIO_STANDALONE)
  target_link_libraries(lv_asio INTERFACE Threads::Threads)
endif()

if(LV_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(LV_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
