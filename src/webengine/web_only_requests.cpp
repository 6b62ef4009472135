#include "webengine/web_only_requests.h"

#include "web/web_address.h"

namespace drovash {

void WebOnlyRequests::interceptRequest(QWebEngineUrlRequestInfo &info) {
    if (!IsWebUrl(info.requestUrl()))
        info.block(true);
}

} // namespace drovash
