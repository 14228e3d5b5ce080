# The web addresses that the programs link to. Set them when configuring: -DVELMORA_SUPPORT_HOST=https://...
set(VELMORA_HOME_HOST "https://velmora.example" CACHE STRING "Address of the family's home page")
set(VELMORA_SUPPORT_HOST "https://support.velmora.example" CACHE STRING "Root address of the support site")
set(VELMORA_FEEDBACK_HOST "https://feedback.velmora.example" CACHE STRING "Address of the folder of feedback forms")
set(VELMORA_VIDEO_HOST "https://videos.velmora.example" CACHE STRING "Address of the folder of how-to videos")

# define_hosts(<source>)
# Gives the addresses to one source file, so that changing them rebuilds nothing else.
function(define_hosts source)
    foreach(host HOME SUPPORT FEEDBACK VIDEO)
        string(REGEX REPLACE "/+$" "" address "${VELMORA_${host}_HOST}")
        set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS VELMORA_${host}_HOST="${address}")
    endforeach()
endfunction()
