# cmake/KestrandInstall.cmake: what `cmake --install` puts where a Linux desktop finds it: the program
# in bin/, the windows library where the program looks for it (KESTRAND_WINDOWS_INSTALL_DIR beside
# bin/), and with the windows a desktop entry, the .KD$ file type and the icon under share/.
include(GNUInstallDirs)

install(TARGETS kestrand RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(KESTRAND_GUI)
  install(TARGETS kestrand_windows LIBRARY DESTINATION ${KESTRAND_WINDOWS_INSTALL_DIR})

  set(desktop ${CMAKE_SOURCE_DIR}/resources/desktop)
  # The entry names the program by its installed path, whatever prefix `--prefix` gives at install
  # time, so that it starts also where bin/ is not on the path.
  install(CODE "
    set(KESTRAND_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kestrand\")
    configure_file(\"${desktop}/kestrand.desktop.in\" \"${CMAKE_BINARY_DIR}/kestrand.desktop\" @ONLY)")
  install(FILES ${CMAKE_BINARY_DIR}/kestrand.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${desktop}/kestrand-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME kestrand.xml)
  # The program's icon, and the same for its files (the icon a file type gets by its name).
  set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${desktop}/kestrand.svg DESTINATION ${icons}/scalable/apps)
  install(FILES ${desktop}/kestrand.svg DESTINATION ${icons}/scalable/mimetypes
          RENAME application-x-kestrand-design.svg)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${desktop}/kestrand.${size}.png DESTINATION ${icons}/${size}x${size}/apps RENAME kestrand.png)
    install(FILES ${desktop}/kestrand.${size}.png DESTINATION ${icons}/${size}x${size}/mimetypes
            RENAME application-x-kestrand-design.png)
  endforeach()
endif()
