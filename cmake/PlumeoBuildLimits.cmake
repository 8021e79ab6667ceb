# Keeps the build within what an ordinary machine holds.
#
# Debug information goes to one .dwo file per object (split DWARF): the linker no longer
# copies the whole core's debug information into every test and benchmark binary, so
# each link needs a fraction of the memory and the disk.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
endif()

# Links run in a pool sized from the machine's memory (about 2 GB a link), so that a
# build at full parallelism does not have the links killed for lack of memory.
cmake_host_system_information(RESULT plumeo_total_mb QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR plumeo_link_jobs "${plumeo_total_mb} / 2048")
if(plumeo_link_jobs LESS 1)
  set(plumeo_link_jobs 1)
elseif(plumeo_link_jobs GREATER 8)
  set(plumeo_link_jobs 8)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS plumeo_link=${plumeo_link_jobs})
set(CMAKE_JOB_POOL_LINK plumeo_link)
message(STATUS "Links at once: ${plumeo_link_jobs} (${plumeo_total_mb} MB of memory)")
