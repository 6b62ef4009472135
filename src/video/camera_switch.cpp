/*
 * Stores the camera switch as the camera key of the video section in a folder's VideoSettingsFile,
 * and paints the switch's face on a copy of the camera picture.
 */
#include "video/camera_switch.h"

#include "store/ini_file.h"

#include <QPainter>
#include <QPen>

namespace drovash {
namespace {

const QString Section = QStringLiteral("video");
const QString CameraKey = QStringLiteral("camera");

} // namespace

bool ReadCameraSwitch(const QString &folder) {
    classIniFile file;
    file.SetIniFile(folder, QString::fromLatin1(VideoSettingsFile));
    // Only the exact text 0 turns the camera off; any other text leaves it on.
    return file.GetIniKey(Section, CameraKey) != QStringLiteral("0");
}

void WriteCameraSwitch(const QString &folder, bool on) {
    classIniFile file;
    file.SetIniFile(folder, QString::fromLatin1(VideoSettingsFile));
    file.WriteIniKey(Section, CameraKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}

QPixmap CameraSwitchFace(const QPixmap &camera, bool on) {
    // A null picture is replaced by a 16 by 16 square in a fixed colour.
    QPixmap face = camera.isNull() ? QPixmap(16, 16) : camera.copy();
    if (camera.isNull())
        face.fill(QColor(0x3f, 0x55, 0x6b));
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    // In the picture's own units, so the sharp twin gets the same marks.
    const double w = face.width() / face.devicePixelRatio();
    const double h = face.height() / face.devicePixelRatio();
    if (on) {
        painter.setPen(QPen(QColor(0x1b, 0x3a, 0x1b), 0.6));
        painter.setBrush(QColor(0x5c, 0xe0, 0x5c));
        painter.drawEllipse(QRectF(w - 5.5, 1, 4.5, 4.5));
    } else {
        // The wide dark stroke drawn under the thinner red one outlines the red line.
        painter.setPen(QPen(QColor(0x22, 0x31, 0x3f), 3.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(3, 3), QPointF(w - 3, h - 3));
        painter.setPen(QPen(QColor(0xe8, 0x4a, 0x3c), 1.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(3, 3), QPointF(w - 3, h - 3));
    }
    return face;
}

} // namespace drovash
