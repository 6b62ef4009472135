#pragma once
// The replay's controls on the table: play/pause, the next frame, back to
// the start, and the speed, on a small panel in the side windows' look. A
// child of the table window, standing at its top centre.

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace drovash {

inline constexpr std::array<double, 4> ReplaySpeeds{0.5, 1.0, 2.0, 4.0};

class ReplayBar : public QWidget {
public:
    explicit ReplayBar(QWidget *table);

    // What the buttons ask for; the owner answers.
    std::function<void(bool play)> PlayPause;
    std::function<void()> Step;
    std::function<void()> Restart;
    std::function<void(double speed)> SpeedChosen;

    // The bar's face for the replay as it stands.
    void Show(bool playing, double speed, std::size_t delivered, std::size_t frames);
    // At the top centre of the table window.
    void Place();

    QPushButton *playButton = nullptr;
    QPushButton *stepButton = nullptr;
    QPushButton *restartButton = nullptr;
    std::array<QPushButton *, ReplaySpeeds.size()> speedButtons{};
    QLabel *position = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool playing_ = false;
};

} // namespace drovash
