# The version of Debian's nlohmann-json, whose headers the cross build takes.
include(/usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake)
