// A connection's reads joined where a GBK character was cut between two of them.
#include "net/whole_reads.h"

#include <algorithm>
#include <cstdint>

namespace {

// Bytes held for a cut character at most: past this the text is let through as it is, with a
// replacement character at its end, so a peer cannot make the program hold without end.
constexpr qsizetype HELD_BYTES = 1 << 16;

// Whether the bytes end inside a two-byte character: its first byte, 0x81 to 0xFE, stands last.
// A byte below 0x40 is never part of a two-byte character, so the count starts after the last
// such byte and a flood of plain text costs nothing.
bool Ends_Inside_A_Character(const QByteArray &bytes) {
  const auto last_plain = std::find_if(bytes.rbegin(), bytes.rend(),
                                       [](char c) { return static_cast<uint8_t>(c) < 0x40; });
  qsizetype at = bytes.rend() - last_plain;
  bool inside = false;
  while (at < bytes.size()) {
    const auto byte = static_cast<uint8_t>(bytes[at]);
    const bool first_of_two = byte >= 0x81 && byte <= 0xFE;
    inside = first_of_two && at + 1 == bytes.size();
    at += first_of_two ? 2 : 1;
  }
  return inside;
}

}  // namespace

QByteArray Whole_Reads::Take(const QByteArray &read) {
  held += read;
  if (Ends_Inside_A_Character(held) && held.size() < HELD_BYTES) return {};
  QByteArray whole;
  whole.swap(held);
  return whole;
}
