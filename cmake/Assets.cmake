# Stages the assets where the programs look for them: share/zanto-taco, beside bin.

set(ASSET_SOURCES ${CMAKE_SOURCE_DIR}/assets)
set(ASSETS ${CMAKE_BINARY_DIR}/share/zanto-taco)
file(MAKE_DIRECTORY ${ASSETS})

# Texts and tuning are read as they are written, so an edit needs no build.
foreach(folder text balance)
    file(CREATE_LINK ${ASSET_SOURCES}/${folder} ${ASSETS}/${folder} SYMBOLIC)
endforeach()

# zanto_asset_step(name script): runs tools/<name>/<script> from assets/<name> into the staged folder of that name.
function(zanto_asset_step name script)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ASSET_SOURCES}/${name}/* ${CMAKE_SOURCE_DIR}/tools/${name}/*)
    add_custom_command(OUTPUT ${name}.stamp
        COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tools/${name}/${script} ${ASSET_SOURCES}/${name} ${ASSETS}/${name}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.stamp
        DEPENDS ${inputs}
        COMMENT "Preparing the ${name}")
    add_custom_target(${name} DEPENDS ${name}.stamp)
    add_dependencies(assets ${name})
endfunction()

add_custom_target(assets ALL)
zanto_asset_step(art build_sheets.py)
zanto_asset_step(audio render_audio.py)
