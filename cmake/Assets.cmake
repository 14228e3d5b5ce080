# embed_assets(<target>)
# Builds everything under assets/, and the fonts, into the target; platform/system/Assets.h reads them.
function(embed_assets target)
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
    list(TRANSFORM names PREPEND ${PROJECT_SOURCE_DIR}/assets/ OUTPUT_VARIABLE paths)

    find_path(VELMORA_FONT_DIR LiberationSans-Regular.ttf REQUIRED
              PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
              DOC "The folder that holds the Liberation fonts")
    foreach(family Sans Serif)
        foreach(style Regular Bold Italic BoldItalic)
            list(APPEND names fonts/Liberation${family}-${style}.ttf)
            list(APPEND paths ${VELMORA_FONT_DIR}/Liberation${family}-${style}.ttf)
        endforeach()
    endforeach()

    foreach(name path IN ZIP_LISTS names paths)
        string(MAKE_C_IDENTIFIER "asset_${name}" symbol)
        file(MD5 ${path} digest)
        string(APPEND embeddings "EMBED(${symbol}, \"${path}\", \"${digest}\")\n")
        string(APPEND rows "        {\"${name}\", ${symbol}_begin, ${symbol}_end},\n")
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${paths})

    configure_file(${PROJECT_SOURCE_DIR}/cmake/AssetTable.cpp.in AssetTable.cpp @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/AssetTable.cpp)
endfunction()
