# `make install`: the programs, the database, the documentation and the
# manual pages, and the Python module when it is built. Tests, benchmarks and
# zelkor-dbgen stay in the build tree. Included last, once every target exists.

# The Python package's compiled part, built into build/python/zelkor/ when Python is found.
set(ZELKOR_PYTHON_TARGET zelkor_python)

install(TARGETS ${ZELKOR_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/ZELKOR.DAT DESTINATION ${ZELKOR_DATA_INSTALL_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${ZELKOR_DOC_INSTALL_DIR})
# docs/ beside the README, as in the source tree, so that the README's links resolve.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${ZELKOR_DOC_INSTALL_DIR}/docs)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${ZELKOR_DOC_INSTALL_DIR}/examples)

# FILE.gz beside a generated FILE, built with the target that lists it.
# Installed compressed as Debian wants them; -n (no name or time stamp) makes
# the same text give the same file.
function(zelkor_compress file)
  add_custom_command(OUTPUT ${file}.gz COMMAND gzip -n -9 -k -f ${file} DEPENDS ${file} VERBATIM)
endfunction()

# The manual pages, written by hand in man/, get the package version here.
file(GLOB man_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/man/*.1.in)
set(man_pages)
foreach(source ${man_sources})
  get_filename_component(page ${source} NAME_WLE)
  configure_file(${source} ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
  zelkor_compress(${CMAKE_BINARY_DIR}/man/${page})
  list(APPEND man_pages ${CMAKE_BINARY_DIR}/man/${page}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})

# What an installation needs built, and no more (`make install` builds this).
add_custom_target(installed_programs)
add_dependencies(installed_programs ${ZELKOR_PROGRAMS} man_pages)

if(TARGET ${ZELKOR_PYTHON_TARGET})
  # Where the prefix's Python looks: Debian's packaged modules live in
  # /usr/lib/python3/dist-packages, local ones in lib/python3.N/dist-packages.
  # Decided when installing, since `--prefix` and the package choose the prefix then.
  set(local_python_dir lib/python3/dist-packages)
  if(DEFINED Python3_VERSION_MINOR)
    set(local_python_dir lib/python3.${Python3_VERSION_MINOR}/dist-packages)
  endif()
  install(CODE "
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
      set(zelkor_python_dir lib/python3/dist-packages)
    else()
      set(zelkor_python_dir ${local_python_dir})
    endif()")
  install(TARGETS ${ZELKOR_PYTHON_TARGET} LIBRARY DESTINATION "\${zelkor_python_dir}/zelkor")
  install(FILES ${ZELKOR_PYTHON_FILES} DESTINATION "\${zelkor_python_dir}/zelkor")
  add_dependencies(installed_programs ${ZELKOR_PYTHON_TARGET})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/api_package.cmake)
