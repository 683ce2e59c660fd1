// Strict readers for the words of the manager's lines.
#include "brain/protocol_text.h"

#include <cctype>

namespace {

// Turns protocol text into words and numbers, keeping no state between calls. Command words end at
// the first blank; number lists go field by field through Parse_Number, and one bad field refuses
// the whole list.
bool Is_Blank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && Is_Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Is_Blank(text.back())) text.remove_suffix(1);
  return text;
}

// The rest is a view into the caller's text and must not outlive it; the word is a copy.
Command_Line Split_Command(std::string_view line) {
  line = Trim(line);
  std::size_t end = 0;
  while (end < line.size() && !Is_Blank(line[end])) ++end;
  Command_Line command;
  for (char c : line.substr(0, end)) {
    // toupper is undefined for negative char values, hence the cast.
    command.word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  command.rest = Trim(line.substr(end));
  return command;
}

std::optional<int32_t> Parse_Number(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    // A lone minus leaves empty text, refused below; "- 5" fails on its blank.
    text.remove_prefix(1);
  }
  // Nine digits keep every accepted value inside 32 bits.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

bool Is_Integer(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<std::vector<int32_t>> Parse_Numbers(std::string_view text, std::size_t count) {
  std::vector<int32_t> numbers;
  while (true) {
    const std::size_t comma = text.find(',');
    // Without a comma, npos takes all the remaining text, so "7," fails on its empty last field.
    const auto number = Parse_Number(text.substr(0, comma));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (numbers.size() != count) return std::nullopt;
  return numbers;
}

std::string Printable(std::string_view text) {
  std::string shown;
  for (char c : text) {
    // As a signed char, a byte from 0x80 up would compare below 0x20 and become '?'; unsigned,
    // UTF-8 letters pass unchanged.
    const auto byte = static_cast<unsigned char>(c);
    shown += byte < 0x20 || byte == 0x7f ? '?' : c;
  }
  return shown;
}
