# The code is built in floors: each folder of src/ (and forms/) is one library, and a file sees
# the headers of its own floor and of the floors that floor is built on, no others. A header is
# included as "<folder>/<name>.h" from a root of its own that holds nothing but a link to its
# folder, so an include against the floors (the game including a port, a rule including the
# runner) does not compile.

# The include root of folder (a path below the source tree): ROOT is set to it.
function(wuselix_floor_root folder root)
    get_filename_component(name ${folder} NAME)
    set(dir ${PROJECT_BINARY_DIR}/floors/${name})
    if(NOT EXISTS ${dir}/${name})
        file(MAKE_DIRECTORY ${dir})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${name} SYMBOLIC)
    endif()
    set(${root} ${dir} PARENT_SCOPE)
endfunction()

# wuselix_floor(TARGET FOLDER [EXCLUDE file...] [DEPENDS target...]): the floor of FOLDER, its
# .cpp files less EXCLUDE, built on the DEPENDS floors.
function(wuselix_floor target folder)
    cmake_parse_arguments(F "" "" "EXCLUDE;DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(file IN LISTS F_EXCLUDE)
        list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${folder}/${file})
    endforeach()
    wuselix_floor_root(${folder} root)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${F_DEPENDS})
endfunction()
