# Where the game's content sits. The build generates it into build/content beside
# build/bin; an install puts the executable in <prefix>/bin and the content in
# <prefix>/share/salvora2. The game looks for it relative to its own executable, so a build
# folder or an installed prefix still works after it was moved.
include(GNUInstallDirs)
set(SALVORA_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
set(SALVORA_INSTALL_CONTENT_DIR ${CMAKE_INSTALL_DATADIR}/salvora2)
file(RELATIVE_PATH SALVORA_CONTENT_FROM_BUILD_BIN ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${SALVORA_CONTENT_DIR})
file(RELATIVE_PATH SALVORA_CONTENT_FROM_INSTALLED_BIN ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/salvora2)
