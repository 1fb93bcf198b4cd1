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
# (network) and the process list that the client scan reads (PID, with its own /proc).
set(LV_NAMESPACED_LOCKS live-port-2999 lcu_client_process)
# Of those, the ones a test in the machine's own namespaces (SHARED_NAMESPACES) still sees into
# every namespace below it: its process scan would find the stand-in clients that namespaced tests
# start. So namespaced holders of such a lock each take one of its lanes, CTest locks named
# "<lock>@<lane>", and a test in the machine's namespaces takes the lock and all of its lanes:
# namespaced holders run side by side, never beside a shared-namespace one. A case's lane comes
# from its name, so two cases rarely share one.
set(LV_SEEN_FROM_OUTSIDE_LOCKS lcu_client_process)
set(LV_NAMESPACE_LANES 64)

# lv_test(<name> SOURCES ... [DEPS ...] [LABELS ...] [RESOURCE_LOCK ...] [PROPERTIES ...] [SHARED_NAMESPACES])
# One GoogleTest executable; each test case becomes one CTest test. A test holding a lock of
# LV_NAMESPACED_LOCKS runs through lv-isolated-run instead, in parallel with the others (in one lane
# of the lock), when the machine allows namespaces (LV_TEST_NAMESPACES); other locks stay CTest
# resource locks. With SHARED_NAMESPACES a test keeps all its locks, takes every lane of its
# namespaced ones and runs in the machine's own namespaces.
function(lv_test name)
  cmake_parse_arguments(ARG "SHARED_NAMESPACES" "" "SOURCES;DEPS;LABELS;RESOURCE_LOCK;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  set(props "")
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  set(locks ${ARG_RESOURCE_LOCK})
  set(laned "")
  if(LV_TEST_NAMESPACES AND ARG_SHARED_NAMESPACES)
    math(EXPR last_lane "${LV_NAMESPACE_LANES} - 1")
    foreach(lock IN LISTS ARG_RESOURCE_LOCK)
      if(lock IN_LIST LV_SEEN_FROM_OUTSIDE_LOCKS)
        foreach(lane RANGE ${last_lane})
          list(APPEND locks ${lock}@${lane})
        endforeach()
      endif()
    endforeach()
  elseif(LV_TEST_NAMESPACES)
    set(launcher $<TARGET_FILE:lv-isolated-run> --lock-folder ${LV_TEST_LOCK_FOLDER})
    set(isolated FALSE)
    foreach(lock IN LISTS ARG_RESOURCE_LOCK)
      if(lock IN_LIST LV_NAMESPACED_LOCKS)
        list(APPEND launcher --lock ${lock})
        list(REMOVE_ITEM locks ${lock})
        set(isolated TRUE)
      endif()
      if(lock IN_LIST LV_SEEN_FROM_OUTSIDE_LOCKS)
        list(APPEND laned ${lock})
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
  if(locks OR laned)
    set(locks_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_locks.cmake)
    file(WRITE ${locks_file} "foreach(test IN LISTS ${name}_TESTS)\n  set(held ${locks})\n")
    foreach(lock IN LISTS laned)
      file(APPEND ${locks_file} "  string(MD5 hash \"${lock} \${test}\")\n  string(SUBSTRING \"\${hash}\" 0 6 hash)\n"
        "  math(EXPR lane \"0x\${hash} % ${LV_NAMESPACE_LANES}\")\n  list(APPEND held ${lock}@\${lane})\n")
    endforeach()
    file(APPEND ${locks_file} "  set_tests_properties(\"\${test}\" PROPERTIES RESOURCE_LOCK \"\${held}\")\nendforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${locks_file})
  endif()
endfunction()
