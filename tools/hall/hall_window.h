#pragma once
// The hall stand-in's window: a log of every hall record, the button that
// launches the client, the buttons that send it the hall's four orders; it
// comes to the front or minimises itself when the table asks.

#include <QWidget>

class QPlainTextEdit;

namespace drovash::hall {

class HallControl;

class HallWindow : public QWidget {
    Q_OBJECT
public:
    HallWindow(const QString &title, HallControl &control);

    // Appends to the log and prints the line, for scripts, as "hall: <line>".
    void Note(const QString &line);

private:
    void ComeToFront();

    HallControl &control_;
    QPlainTextEdit *log_ = nullptr;
};

} // namespace drovash::hall
