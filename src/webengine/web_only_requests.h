#pragma once
// Blocks every request of a pane's page that is not http or https: a
// redirect to file: or javascript:, a frame or picture from the disk; and
// without the engine's sandbox every request that leaves this machine.

#include <QWebEngineUrlRequestInterceptor>

class QUrl;

namespace drovash {

class WebOnlyRequests final : public QWebEngineUrlRequestInterceptor {
public:
    explicit WebOnlyRequests(bool loopbackOnly) : loopbackOnly_(loopbackOnly) {}
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
    // Whether a pane may load the address at all.
    bool Allowed(const QUrl &url) const;

private:
    bool loopbackOnly_;
};

} // namespace drovash
