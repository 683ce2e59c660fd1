// Reading the words of a manager's line: the command word, decimal numbers and crossings
// written "X,Y" or "X,Y,F", all strict, so that a malformed line is told apart from a move.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The line without blanks at either end.
std::string_view Trim(std::string_view text);

// The first word, upper-cased, and the rest of the line trimmed.
struct Command_Line {
  std::string word;
  std::string_view rest;
};
Command_Line Split_Command(std::string_view line);

// A decimal number of at most nine digits with an optional minus sign, nothing else.
std::optional<int32_t> Parse_Number(std::string_view text);

// A whole number of any length with an optional minus sign, nothing else.
bool Is_Integer(std::string_view text);

// Comma-separated numbers, blanks allowed around each; exactly `count` of them.
std::optional<std::vector<int32_t>> Parse_Numbers(std::string_view text, std::size_t count);

// The text with every control character replaced, fit to be echoed on one line.
std::string Printable(std::string_view text);
