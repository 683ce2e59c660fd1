// The author of the program as its windows name him: the name on the about and declaration
// windows and the mail address their links open.
#pragma once

#include <QString>

inline const QString AUTHOR_NAME = QStringLiteral("苇岚");
inline const QString AUTHOR_MAIL = QStringLiteral("weilan@example.org");
