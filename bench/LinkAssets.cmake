# cmake -DFROM=ASSETS -DTO=FOLDER -P LinkAssets.cmake makes FOLDER anew, with a link to each file of ASSETS but the
# land and the packed game, which the benchmarks' large city makes for itself.
file(REMOVE_RECURSE ${TO})
file(GLOB_RECURSE files RELATIVE ${FROM} ${FROM}/*)
foreach(file IN LISTS files)
    if(file MATCHES "^(texts/(tiles-data|scenery-data|load-data|assets-data)\\.|atlases/map[-.]|sandbox/)")
        continue()
    endif()
    get_filename_component(folder ${TO}/${file} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${FROM}/${file} ${TO}/${file} SYMBOLIC)
endforeach()
