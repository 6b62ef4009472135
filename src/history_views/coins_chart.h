#pragma once
// The player's coins after each kept hand, across days, with the hands won
// as landlord and as farmer marked apart, and the figures below: hands
// played, won as landlord, won as farmer, the biggest win and loss.

#include "history/coins_history.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace drovash {

class CoinsGraphPlugin;

// "共 12 局  地主胜 3 局  农民胜 4 局  最大赢 +120  最大输 -60"
QString FiguresLine(const CoinsFigures &figures);

class CoinsChart : public QWidget {
public:
    // A child of `table` when given, placed over its centre; else a window of its own.
    explicit CoinsChart(QWidget *table = nullptr);

    // Draws the hands of these headers.
    void ShowHands(const std::vector<HandHeader> &headers);
    void Place();

    QLabel *figures = nullptr;
    QPushButton *closeButton = nullptr;
    int Points() const { return points_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CoinsGraphPlugin *graphs_ = nullptr;
    QWidget *graph_ = nullptr;
    int points_ = 0;
};

} // namespace drovash
