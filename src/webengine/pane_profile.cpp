#include "webengine/pane_profile.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace drovash {
namespace {

constexpr int CacheBytes = 16 * 1024 * 1024;

void LockDown(QWebEngineSettings &settings) {
    using S = QWebEngineSettings;
    for (S::WebAttribute off :
         {S::LocalContentCanAccessFileUrls, S::LocalContentCanAccessRemoteUrls,
          S::JavascriptCanOpenWindows, S::JavascriptCanAccessClipboard, S::JavascriptCanPaste,
          S::PluginsEnabled, S::FullScreenSupportEnabled, S::ScreenCaptureEnabled,
          S::AllowRunningInsecureContent, S::AllowGeolocationOnInsecureOrigins,
          S::AllowWindowActivationFromJavaScript, S::PdfViewerEnabled, S::NavigateOnDropEnabled,
          S::ErrorPageEnabled, S::AutoLoadIconsForPage, S::DnsPrefetchEnabled,
          S::TouchIconsEnabled})
        settings.setAttribute(off, false);
    for (S::WebAttribute on : {S::WebRTCPublicInterfacesOnly, S::PlaybackRequiresUserGesture})
        settings.setAttribute(on, true);
    // A click on a link of a scheme the engine does not know (mailto:) comes
    // to the page's navigation rule, which hands mail addresses to the
    // desktop and drops the rest; a page's own script reaches none of them.
    settings.setUnknownUrlSchemePolicy(S::AllowUnknownUrlSchemesFromUserInteraction);
}

} // namespace

PaneProfile::PaneProfile(const QString &dataFolder, bool loopbackOnly)
    : guard_(loopbackOnly),
      profile_(std::make_unique<QWebEngineProfile>(QStringLiteral("webpanes"))) {
    const QString folder = dataFolder + QStringLiteral("/webpanes");
    profile_->setPersistentStoragePath(folder);
    profile_->setCachePath(folder + QStringLiteral("/cache"));
    profile_->setHttpCacheMaximumSize(CacheBytes);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile_->setSpellCheckEnabled(false);
    profile_->setUrlRequestInterceptor(&guard_);
    LockDown(*profile_->settings());
}

PaneProfile::~PaneProfile() = default;

} // namespace drovash
