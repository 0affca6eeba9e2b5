# `cmake --install build --prefix DIR` gives a game that runs from DIR, wherever that is moved to.

install(TARGETS zanto-taco RUNTIME DESTINATION bin)
install(DIRECTORY ${ASSETS}/art ${ASSETS}/audio ${ASSET_SOURCES}/text ${ASSET_SOURCES}/balance
        DESTINATION share/zanto-taco
        FILES_MATCHING PATTERN *.svg PATTERN *.ogg PATTERN *.wav PATTERN *.toml)
install(FILES packaging/zanto-taco.desktop DESTINATION share/applications)

# The desktop's icon is the window's: the kit's sheet, cropped to that one drawing.
install(CODE "
    file(READ \"${ASSETS}/art/kit.svg\" sheet)
    string(REGEX MATCH \"id=.app-icon. data-box=.([-0-9 ]+)\" found \"\${sheet}\")
    string(REPLACE \"<svg xmlns\" \"<svg viewBox='\${CMAKE_MATCH_1}' xmlns\" sheet \"\${sheet}\")
    string(REPLACE \"</defs>\" \"</defs><use href='#app-icon'/>\" sheet \"\${sheet}\")
    file(WRITE \"${CMAKE_BINARY_DIR}/zanto-taco.svg\" \"\${sheet}\")")
install(FILES ${CMAKE_BINARY_DIR}/zanto-taco.svg DESTINATION share/icons/hicolor/scalable/apps)
