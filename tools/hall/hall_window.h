#pragma once
// The hall stand-in's window: a log of every hall record, the buttons that
// send the client the hall's four messages, and the button that starts it.

#include "hall/hall_options.h"

#include <QWidget>

class QPlainTextEdit;
class QProcess;

namespace drovash {
struct HallRecord;
}

namespace drovash::hall {

class HallListener;

class HallWindow : public QWidget {
    Q_OBJECT
public:
    HallWindow(HallOptions options, HallListener &listener);
    ~HallWindow() override;

    void LaunchClient();
    void Note(const QString &line);

private:
    void Heard(const HallRecord &record);
    void Post(std::uint32_t message, const QString &what);

    HallOptions options_;
    HallListener &listener_;
    QPlainTextEdit *log_ = nullptr;
    QProcess *client_ = nullptr;
};

} // namespace drovash::hall
