#pragma once
// The table window and the controls every part of the client reaches by name.

#include <QWidget>

#include <array>

class QLabel;
class QListWidget;

namespace drovash {

class MainForm : public QWidget {
    Q_OBJECT
public:
    explicit MainForm(QWidget *parent = nullptr);

    QLabel *Pic1 = nullptr;
    QLabel *Location = nullptr;
    std::array<QListWidget *, 2> Sysmsg{};

    // Replaces the system message list's lines.
    void ShowSystemLine(int list, const QString &text);
};

} // namespace drovash
