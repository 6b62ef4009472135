#pragma once
// Pictures for the video tests: a camera-like scene and colour comparison that allows for JPEG.

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace drovash::testing {

// A room as a webcam films it: a lit wall, a face-sized blob, a window, and sensor noise of up
// to noise levels either way (a dim room is noisier).
inline QImage CameraLikePicture(int width = 320, int height = 240, unsigned seed = 7,
                                int noiseLevels = 6) {
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient wall(0, 0, width, height);
    wall.setColorAt(0, QColor(190, 170, 140));
    wall.setColorAt(1, QColor(70, 60, 55));
    painter.fillRect(picture.rect(), wall);
    painter.fillRect(width * 3 / 4, height / 10, width / 5, height / 3, QColor(220, 230, 245));
    painter.setBrush(QColor(210, 160, 130));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(width / 2, height / 2), width / 7, height / 4);
    painter.setBrush(QColor(40, 40, 60));
    painter.drawRect(width / 4, height * 3 / 4, width / 2, height / 4);
    painter.end();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-noiseLevels, noiseLevels);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto jitter = [&](int c) { return std::clamp(c + noise(random), 0, 255); };
            line[x] = qRgb(jitter(qRed(line[x])), jitter(qGreen(line[x])), jitter(qBlue(line[x])));
        }
    }
    return picture;
}

// Colours equal within what JPEG and scaling change.
inline bool Near(QColor a, QColor b, int tolerance = 24) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace drovash::testing
