# Writes a C++ source that holds a file's bytes:
#   cmake -DINPUT=platno.form -DOUTPUT=CompiledDescription.cpp -DNAMESPACE=platno
#         -DFUNCTION=CompiledDescription -P EmbedBytes.cmake
# The source defines std::string_view NAMESPACE::FUNCTION(), the file's bytes. The output is
# rewritten only when it changes, so that an unchanged file compiles nothing again.
foreach(argument INPUT OUTPUT NAMESPACE FUNCTION)
  if(NOT ${argument})
    message(FATAL_ERROR "EmbedBytes.cmake needs -D${argument}=...")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${name} by EmbedBytes.cmake; edit that file instead.
#include <string_view>

namespace ${NAMESPACE} {

std::string_view ${FUNCTION}() {
  static const unsigned char bytes[] = {
    ${bytes}
  };
  return {reinterpret_cast<const char*>(bytes), sizeof bytes};
}

}  // namespace ${NAMESPACE}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
