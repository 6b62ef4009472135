#pragma once
// The coins after each hand as a line across days, with the hands won as
// landlord and as farmer marked apart.

#include "history/coins_history.h"

#include <QChartView>

#include <vector>

namespace drovash {

class CoinsGraphView : public QChartView {
public:
    explicit CoinsGraphView(QWidget *parent);
    void Draw(const std::vector<CoinsPoint> &points);
};

} // namespace drovash
