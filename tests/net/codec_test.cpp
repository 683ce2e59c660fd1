// The splitting of one read into messages, on the network layer alone.
#include <gtest/gtest.h>

#include "net/receive.h"

namespace {

struct Split_Case {
  const char *text;
  // The kinds of the messages found, N a number, C a chat line, X no message; and the number.
  const char *kinds;
  int32_t number;
};

TEST(SplitReceivedText, ChatLinesNumbersAndTextsOfNoMessage) {
  const Split_Case cases[] = {
      {"", "", 0},
      {"\"你好", "C", 0},
      {"\"a\"12", "C", 0},
      {"808", "N", 808},
      {"0", "N", 0},
      {"2147483647", "N", 2147483647},
      {"808\"好的", "NC", 808},
      {"-5", "X", 0},
      {"+808", "X", 0},
      {" 808", "X", 0},
      {"808 ", "X", 0},
      {"8a08", "X", 0},
      {"abc", "X", 0},
      {"2147483648", "X", 0},
      {"123456789012345678901234567890", "X", 0},
  };
  for (const Split_Case &c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const std::vector<Received_Message> found = Split_Received_Text(text);
    QString kinds;
    for (const Received_Message &m : found)
      kinds += m.kind == Received_Message::CHAT     ? u'C'
               : m.kind == Received_Message::NUMBER ? u'N'
                                                    : u'X';
    EXPECT_EQ(kinds, QString::fromUtf8(c.kinds)) << c.text;
    if (!found.empty() && found.front().kind == Received_Message::NUMBER) {
      EXPECT_EQ(found.front().number, c.number) << c.text;
    }
    if (kinds == u"X") {
      EXPECT_EQ(found.front().text, text);
    }
  }
  const std::vector<Received_Message> joined = Split_Received_Text(QStringLiteral("808\"好的"));
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(joined[1].text, QStringLiteral("\"好的"));
}

}  // namespace
