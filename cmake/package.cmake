# `make package`: a Debian package of what `make install` installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelkor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "aqueous geochemistry: speciation and saturation indices of natural waters")
# The long description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "zelkor reads water analyses in a fixed-column input file and a
thermochemical database, and reports how every element is distributed
among free ions and complexes, the activities, the redox level and the
saturation indices of a set of minerals. melvo creates and edits the input
files through numbered menus; zelkor-import and zelkor-export move analyses
and results between CSV tables and the model.")
set(maintainer "zelkor maintainers <zelkor@example.org>")
set(ZELKOR_MAINTAINER ${maintainer} CACHE STRING "Maintainer field of the Debian package")
# Build trees configured before keep the old default, a host Debian refuses.
if(ZELKOR_MAINTAINER STREQUAL "zelkor maintainers <zelkor@localhost>")
  set_property(CACHE ZELKOR_MAINTAINER PROPERTY VALUE ${maintainer})
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZELKOR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)

# Dependencies from the libraries the programs link, when dpkg-shlibdeps is there to find them.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
endif()
if(TARGET ${ZELKOR_PYTHON_TARGET})
  # A Python extension does not link libpython, so shlibdeps cannot see this
  # one; pandas serves the module's frames.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3, python3-pandas, python3-matplotlib")
endif()

# libzelkor_api.so: a shlibs file for packages linking it, and ldconfig run by
# a trigger.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/cmake/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# What Debian wants of every package: the copyright file and, for a package
# that is its own source, a changelog, compressed as the manual pages are.
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${ZELKOR_DOC_INSTALL_DIR})
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
zelkor_compress(${CMAKE_BINARY_DIR}/debian/changelog)
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_dependencies(installed_programs debian_changelog)
install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.gz DESTINATION ${ZELKOR_DOC_INSTALL_DIR})

include(CPack)
