# lv_module(<name> SOURCES ... [DEPS ...] [PKG ...])
# A module is one static library target, lv_<name>, whose public headers live beside its sources
# and are included as "<name>/<file>.h".
function(lv_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(lv_${name} STATIC ${ARG_SOURCES})
  target_include_directories(lv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(lv_${name} PUBLIC ${ARG_DEPS})
endfunction()

# Resources that a test can have to itself in namespaces of its own: the game's fixed port
# (network) and the process list that the client scan reads (PID, with its own /proc). Every
# holder of either runs namespaced, so none sees another's stand-in client.
set(LV_NAMESPACED_LOCKS live-port-2999 lcu_client_process)

# lv_test(<name> SOURCES ... [DEPS ...] [LABELS ...] [RESOURCE_LOCK ...] [PROPERTIES ...])
# One GoogleTest executable; each test case becomes one CTest test. A test holding a lock of
# LV_NAMESPACED_LOCKS runs through lv-isolated-run instead, in parallel with the others, when the
# machine allows namespaces (LV_TEST_NAMESPACES); other locks stay CTest resource locks.
function(lv_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS;RESOURCE_LOCK;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  set(props "")
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  set(locks ${ARG_RESOURCE_LOCK})
  if(LV_TEST_NAMESPACES)
    set(launcher $<TARGET_FILE:lv-isolated-run> --lock-folder ${LV_TEST_LOCK_FOLDER})
    set(isolated FALSE)
    foreach(lock IN LISTS ARG_RESOURCE_LOCK)
      if(lock IN_LIST LV_NAMESPACED_LOCKS)
        list(APPEND launcher --lock ${lock})
        list(REMOVE_ITEM locks ${lock})
        set(isolated TRUE)
      endif()
    endforeach()
    if(isolated)
      # Discovery reads the target's launcher when it is set up, so the launcher comes first.
      set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${launcher} --)
      add_dependencies(${name} lv-isolated-run)
    endif()
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props} ${ARG_PROPERTIES})
  # Discovery flattens a list value into stray property names, so the locks are set on the found
  # tests afterwards, from the list of names the discovery leaves behind.
  if(locks)
    set(locks_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_locks.cmake)
    file(WRITE ${locks_file}
      "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES RESOURCE_LOCK \"${locks}\")\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${locks_file})
  endif()
endfunction()
