/*
 * Blocks each engine request whose address Allowed rejects: only loopback addresses when built
 * loopback-only, otherwise only web addresses.
 */
#include "webengine/web_only_requests.h"

#include "web/web_address.h"

namespace drovash {

void WebOnlyRequests::interceptRequest(QWebEngineUrlRequestInfo &info) {
    if (!Allowed(info.requestUrl()))
        info.block(true);
}

bool WebOnlyRequests::Allowed(const QUrl &url) const {
    return loopbackOnly_ ? IsLoopbackUrl(url) : IsWebUrl(url);
}

} // namespace drovash
