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
set(ZELKOR_MAINTAINER "zelkor maintainers <zelkor@localhost>" CACHE STRING "Maintainer field of the Debian package")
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
  # A Python extension does not link libpython, so shlibdeps cannot see this one.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS python3)
endif()

include(CPack)
