# Where an installation puts things, relative to its prefix. The programs
# find their database from their own folder by the same relative path, and
# the build tree mirrors it, so that build/bin/zelkor finds data/ZELKOR.DAT.
include(GNUInstallDirs)

set(ZELKOR_PROGRAMS zelkor melvo zelkor-import zelkor-export)
set(ZELKOR_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/zelkor)
set(ZELKOR_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/zelkor)

file(RELATIVE_PATH ZELKOR_DATABASE_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/zelkor/ZELKOR.DAT)
add_compile_definitions(ZELKOR_DATABASE_FROM_BIN="${ZELKOR_DATABASE_FROM_BIN}")

# The build tree's copy is a link to the source tree's file, so an edit of
# data/ZELKOR.DAT is read at once.
cmake_path(ABSOLUTE_PATH ZELKOR_DATABASE_FROM_BIN BASE_DIRECTORY ${CMAKE_BINARY_DIR}/bin NORMALIZE
           OUTPUT_VARIABLE build_tree_database)
cmake_path(GET build_tree_database PARENT_PATH build_tree_database_dir)
file(MAKE_DIRECTORY ${build_tree_database_dir})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data/ZELKOR.DAT ${build_tree_database} SYMBOLIC COPY_ON_ERROR)
