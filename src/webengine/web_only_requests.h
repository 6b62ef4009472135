#pragma once
// Blocks every request of a pane's page that is not http or https: a
// redirect to file: or javascript:, a frame or picture from the disk.

#include <QWebEngineUrlRequestInterceptor>

namespace drovash {

class WebOnlyRequests final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};

} // namespace drovash
