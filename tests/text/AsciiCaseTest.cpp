// Words compared without regard to ASCII case, and only ASCII case.
#include <gtest/gtest.h>

#include <string_view>

#include "text/AsciiCase.h"

namespace {

struct Case {
  const char* what;
  std::string_view a;
  std::string_view b;
  bool equal;
};

TEST(AsciiCase, FoldsOnlyTheAsciiLetters) {
  const Case cases[] = {
      {"same word", "clRed", "clRed", true},
      {"other case", "clred", "CLRED", true},
      {"both empty", "", "", true},
      {"prefix", "clRed", "clRe", false},
      {"one letter off", "True", "Trux", false},
      // A fold by setting bit 5 would make these pairs equal.
      {"@ and `", "@", "`", false},
      {"[ and {", "a[", "A{", false},
      {"digit and control", "\x10", "0", false},
      // UTF-8 letters are bytes above 0x7F: they match only as they are.
      {"E acute, capital and small", "\xC3\x89", "\xC3\xA9", false},
      {"Slovak word", "\xC4\x8Cierna", "\xC4\x8Cierna", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::EqualIgnoringAsciiCase(c.a, c.b), c.equal) << c.what;
    EXPECT_EQ(text::EqualIgnoringAsciiCase(c.b, c.a), c.equal) << c.what << ", swapped";
  }
}

}  // namespace
