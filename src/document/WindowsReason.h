#pragma once
// The reason for a Windows error code, in the program's words for the common ones.
#include <cstdint>
#include <string>

namespace document {

std::string ReasonOfWindowsError(std::uint32_t error);

}  // namespace document
