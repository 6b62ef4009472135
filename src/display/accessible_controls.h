#pragma once
// The table's painted controls as a screen reader meets them: each picture
// box answers with its own role and its name of the moment. And one line
// that announces what happens at the table (the turn, the others' plays).

#include <QString>

class QLabel;
class QObject;

namespace drovash {

// Once per process, before the first window shows: picture boxes get their
// accessible interface from here.
void InstallAccessibleControls();

// Says `text` to a screen reader through the table's announcement line: its
// name becomes the text and an alert goes out for it (this Qt has no
// announcement event of its own).
void Announce(QLabel &line, const QString &text);

} // namespace drovash
