# The model as an installed C++ library: the header zelkor/api.h with the
# project headers it includes, libzelkor_api as a shared library (with a
# soname) and as a static one, a pkg-config file and a CMake package, so that
# `pkg-config --cflags --libs zelkor` and `find_package(zelkor)` build against
# an installed prefix. Included from install.cmake, once every target exists.

# Every project header that a consumer's #include "zelkor/api.h" reaches, as
# paths of the source tree; each is installed under include/ at the same path.
# A header added to what api.h includes belongs here too: the package tests
# and .ci/install-check compile against the installed headers alone.
set(ZELKOR_API_HEADERS
  zelkor/api.h
)

# The project's static libraries that zelkor_api needs, itself first; a
# consumer gets them folded into the one library, and any other library they
# link (a system library named plainly) in ZELKOR_API_SYSTEM_LIBS.
function(zelkor_static_closure target out_libs out_system)
  set(seen)
  set(system)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(links ${current} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(TARGET ${link})
        get_target_property(type ${link} TYPE)
        get_target_property(imported ${link} IMPORTED)
        if(type MATCHES "^(STATIC|OBJECT)_LIBRARY$" AND NOT imported)
          list(APPEND queue ${link})
        else()
          message(FATAL_ERROR "zelkor_api links ${link}, which the installed library cannot carry")
        endif()
      elseif(link)
        list(APPEND system ${link})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES system)
  set(${out_libs} ${seen} PARENT_SCOPE)
  set(${out_system} ${system} PARENT_SCOPE)
endfunction()

zelkor_static_closure(zelkor_api ZELKOR_API_LIBS ZELKOR_API_SYSTEM_LIBS)
set(api_objects)
foreach(lib IN LISTS ZELKOR_API_LIBS)
  list(APPEND api_objects $<TARGET_OBJECTS:${lib}>)
endforeach()

# The build tree's own zelkor_api (linked by the tests and the Python module)
# stays as it is; these two are built from the same objects into build/lib/.
add_library(zelkor_api_shared SHARED ${api_objects})
add_library(zelkor_api_static STATIC ${api_objects})
foreach(lib zelkor_api_shared zelkor_api_static)
  target_link_libraries(${lib} PRIVATE ${ZELKOR_API_SYSTEM_LIBS})
  target_include_directories(${lib} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${lib} INTERFACE cxx_std_20)
  set_target_properties(${lib} PROPERTIES OUTPUT_NAME zelkor_api LINKER_LANGUAGE CXX
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
endforeach()
# The soname changes with the major version, when the interface breaks.
set_target_properties(zelkor_api_shared PROPERTIES EXPORT_NAME api
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
set_target_properties(zelkor_api_static PROPERTIES EXPORT_NAME api_static)
# A static consumer links the system libraries itself.
target_link_libraries(zelkor_api_static INTERFACE ${ZELKOR_API_SYSTEM_LIBS})
add_dependencies(installed_programs zelkor_api_shared zelkor_api_static)

foreach(header IN LISTS ZELKOR_API_HEADERS)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${CMAKE_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder}
          COMPONENT headers)
endforeach()

install(TARGETS zelkor_api_shared zelkor_api_static EXPORT zelkorTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# A stripping install (the Debian package's) strips the programs and the
# shared library but not an archive; its debug sections are most of its size.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:zelkor_api_static>\")
  endif()")

set(ZELKOR_CMAKE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/zelkor)
install(EXPORT zelkorTargets NAMESPACE zelkor:: DESTINATION ${ZELKOR_CMAKE_INSTALL_DIR})
include(CMakePackageConfigHelpers)
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/zelkorConfig.cmake.in
  ${CMAKE_BINARY_DIR}/cmake/zelkorConfig.cmake INSTALL_DESTINATION ${ZELKOR_CMAKE_INSTALL_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/cmake/zelkorConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/cmake/zelkorConfig.cmake ${CMAKE_BINARY_DIR}/cmake/zelkorConfigVersion.cmake
  DESTINATION ${ZELKOR_CMAKE_INSTALL_DIR})

# pkg-config finds the prefix from the file's own place, so a prefix moved
# whole still works, as the programs find their database.
if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR})
  set(ZELKOR_PC_PREFIX ${CMAKE_INSTALL_PREFIX})
  set(ZELKOR_PC_LIBDIR ${CMAKE_INSTALL_LIBDIR})
else()
  file(RELATIVE_PATH up /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  string(REGEX REPLACE "/$" "" up ${up})
  set(ZELKOR_PC_PREFIX "\${pcfiledir}/${up}")
  set(ZELKOR_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE ${CMAKE_INSTALL_INCLUDEDIR})
  set(ZELKOR_PC_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
else()
  set(ZELKOR_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
set(ZELKOR_PC_LIBS_PRIVATE)
if(ZELKOR_API_SYSTEM_LIBS)
  list(TRANSFORM ZELKOR_API_SYSTEM_LIBS PREPEND -l OUTPUT_VARIABLE flags)
  list(JOIN flags " " flags)
  set(ZELKOR_PC_LIBS_PRIVATE "Libs.private: ${flags}\n")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/zelkor.pc.in ${CMAKE_BINARY_DIR}/pkgconfig/zelkor.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/zelkor.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The package tests install the headers alone and compile against them.
if(TARGET test_package)
  target_compile_definitions(test_package PRIVATE
    ZELKOR_CMAKE_COMMAND="${CMAKE_COMMAND}" ZELKOR_CXX_COMPILER="${CMAKE_CXX_COMPILER}")
endif()
