# The game finds share/vantor from its own place, so it runs from any prefix.
set(data ${PROJECT_BINARY_DIR}/data)
install(TARGETS vantor DESTINATION bin)
install(DIRECTORY content/resources content/scenes content/skeletons ${data}/art ${data}/audio
    ${data}/stand-ins DESTINATION share/vantor)
# Links to the system's fonts.
install(DIRECTORY ${data}/fonts DESTINATION share/vantor)

install(FILES packaging/vantor.desktop DESTINATION share/applications)
install(FILES packaging/vantor.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES packaging/game.vantor.Vantor.metainfo.xml DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantor)
set(CPACK_PACKAGE_CONTACT "The Vantor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Survival game in a hotel of a hundred floors")
set(CPACK_PACKAGE_DESCRIPTION "Go down a generated hotel room by room, fighting, searching and crafting.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-paratype, fonts-wqy-microhei")
include(CPack)
