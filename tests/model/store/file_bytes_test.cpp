#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/store/file_bytes.h"
#include "model/store/save_folder.h"

namespace vm {
namespace {

// The lines of the bytes read one byte at a time, as the line ends are
// defined: CR LF, LF or a lone CR, and no empty line after a final end.
std::vector<std::string> LinesOneByOne(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      open = false;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
      open = true;
    }
  }
  if (open) lines.push_back(line);
  return lines;
}

// Every mix of text, CR and LF up to nine bytes long, on its own and after
// texts of several lengths, taken apart and counted.
TEST(FileBytes, LinesAndTheirCountForEveryMixOfLineEnds) {
  const std::string prefixes[] = {"", "0123456789abcd", "0123456789abcdefghijklmnopqrstu",
                                  std::string(60, 'x')};
  const char alphabet[] = {'a', '\r', '\n'};
  int checked = 0;
  for (std::size_t length = 0; length <= 9; ++length) {
    std::size_t combinations = 1;
    for (std::size_t k = 0; k < length; ++k) combinations *= 3;
    for (std::size_t code = 0; code < combinations; ++code) {
      std::string tail;
      for (std::size_t k = 0, c = code; k < length; ++k, c /= 3) tail += alphabet[c % 3];
      for (const std::string& prefix : prefixes) {
        for (const std::string& bytes : {prefix + tail, prefix + tail + prefix}) {
          const std::vector<std::string> expected = LinesOneByOne(bytes);
          ASSERT_EQ(SplitLines(bytes), expected) << testing::PrintToString(bytes);
          ASSERT_EQ(CountLines(bytes), expected.size()) << testing::PrintToString(bytes);
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 100'000);
}

}  // namespace
}  // namespace vm
