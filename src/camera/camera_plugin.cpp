// The plugin the client loads when a table first opens its camera.

#include "camera/multimedia_camera.h"

#include <QObject>

namespace drovash {

class MultimediaCameraPlugin final : public QObject, public CameraPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DrovashCameraPlugin_iid)
    Q_INTERFACES(drovash::CameraPlugin)
public:
    std::unique_ptr<CameraDevice> MakeDevice() override {
        return std::make_unique<MultimediaCamera>();
    }
};

} // namespace drovash

#include "camera_plugin.moc"
