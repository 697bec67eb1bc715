# Writes a C++ source that holds a window description as bytes:
#   cmake -DINPUT=platno.form -DOUTPUT=Description.cpp -DFUNCTION=CompiledDescription -P EmbedDescription.cmake
# The source defines std::string_view platno::FUNCTION(), the description's text.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${name}; edit that file instead.
#include <string_view>

namespace platno {

std::string_view ${FUNCTION}() {
  static const unsigned char bytes[${size}] = {
    ${bytes}
  };
  return {reinterpret_cast<const char*>(bytes), sizeof bytes};
}

}  // namespace platno
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
