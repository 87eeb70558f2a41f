# cmake --install: the executable, its content, a desktop entry and the icon, in the usual
# places under the prefix. The content is the generated folder without the packer's staging.
install(TARGETS salvora2 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${SALVORA_CONTENT_DIR}/ DESTINATION ${SALVORA_INSTALL_CONTENT_DIR}
  PATTERN staging EXCLUDE
  PATTERN .generated EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/salvora2.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN ITEMS 48 128 256)
  install(FILES ${SALVORA_CONTENT_DIR}/Resources/Icons/salvora2-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME salvora2.png)
endforeach()
