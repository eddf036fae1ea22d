# camp_area_library(<name> <folder>... [DEPS <libs>...])
# A static library made of every .cpp under the given folders (recursively), so new
# source files are picked up without editing build files.
#
# Each area publishes only its own headers: its include root (camp_area_include_root) holds
# nothing but a link to the area's folder, so a file reaches another area's headers only when
# its target links that area.
function(camp_area_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  set(srcs)
  foreach(dir ${A_UNPARSED_ARGUMENTS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

# camp_area_include_root(<target> <folder>...): headers of the repository's <folder>s are
# reached as "<folder>/..." by the target and by whoever links it.
function(camp_area_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
