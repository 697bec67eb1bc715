// A word from input quoted for a one-line message: short, printable, unambiguous.
#include <gtest/gtest.h>

#include <string>

#include "text/QuotedWord.h"

namespace {

// Compares text::QuotedWord with exact expected text, first for a table of short words and then
// for words longer than text::kQuotedWordLimit. The loop over the table prints a row's label when
// it fails. In the expected texts a byte that cannot be shown becomes \x with two upper-case hex
// digits, and a backslash is doubled, so typed text and an escape cannot be confused.
struct Case {
  const char* what;
  // A std::string, so that the nul row can state its length of 3; from the bare literal it would
  // end after the a.
  std::string word;
  std::string quoted;
};

TEST(QuotedWord, ShowsPrintableWordsAndEscapesTheRest) {
  const Case cases[] = {
      {"plain", "lineto", "'lineto'"},
      {"empty", "", "''"},
      {"newline and escape", "a\nb\x1b[2J", "'a\\x0Ab\\x1B[2J'"},
      {"carriage return, tab, DEL", "\r\t\x7f", "'\\x0D\\x09\\x7F'"},
      {"nul", std::string("a\0b", 3), "'a\\x00b'"},
      {"backslash", "a\\x41", "'a\\\\x41'"},
      {"Slovak letters stay", "\xC4\x8Cierna \xC5\xBEl\xC3\xA1", "'\xC4\x8Cierna \xC5\xBEl\xC3\xA1'"},
      {"C1 control", "\xC2\x9B" "1m", "'\\xC2\\x9B1m'"},
      {"stray continuation byte", "\x80z", "'\\x80z'"},
      {"cut UTF-8 character", "\xE2\x82", "'\\xE2\\x82'"},
      {"overlong encoding", "\xC0\xAF", "'\\xC0\\xAF'"},
      {"surrogate", "\xED\xA0\x80", "'\\xED\\xA0\\x80'"},
  };
  for (const Case& c : cases) EXPECT_EQ(text::QuotedWord(c.word), c.quoted) << c.what;
}

TEST(QuotedWord, CutsALongWordAtTheLimitAndSaysSo) {
  const std::string limit(text::kQuotedWordLimit, 'w');
  EXPECT_EQ(text::QuotedWord(limit), "'" + limit + "'");
  EXPECT_EQ(text::QuotedWord(limit + "x"), "'" + limit + "'...");
  EXPECT_EQ(text::QuotedWord(std::string(10'000'000, 'w')), "'" + limit + "'...");
  // Characters are counted, not bytes, and never split.
  std::string letters;
  // The loop runs once past the limit, and each letter takes two bytes, hence the cut at twice the
  // limit.
  for (std::size_t i = 0; i <= text::kQuotedWordLimit; ++i) letters += "\xC4\x8D";
  EXPECT_EQ(text::QuotedWord(letters), "'" + letters.substr(0, 2 * text::kQuotedWordLimit) + "'...");
}

}  // namespace
