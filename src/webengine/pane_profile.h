#pragma once
// The browser profile the panes share: its storage and cache stay in the
// client's data folder, cookies are never kept, and pages reach no local
// file and start no plugin.

#include "webengine/web_only_requests.h"

#include <QString>

#include <memory>

class QWebEngineProfile;

namespace drovash {

class PaneProfile {
public:
    PaneProfile(const QString &dataFolder, bool loopbackOnly);
    ~PaneProfile();

    QWebEngineProfile *profile() const { return profile_.get(); }
    const WebOnlyRequests &rule() const { return guard_; }

private:
    WebOnlyRequests guard_; // outlives the profile that asks it
    std::unique_ptr<QWebEngineProfile> profile_;
};

} // namespace drovash
