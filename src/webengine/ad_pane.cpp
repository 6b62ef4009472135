#include "webengine/ad_pane.h"

#include "webengine/pane_page.h"
#include "webengine/pane_profile.h"

#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

#include <algorithm>

namespace drovash {

AdPane::AdPane(int pane, QWidget *surface, const PaneProfile &profile, std::function<QRect()> place,
               std::vector<QWidget *> inFront, std::function<void(const QUrl &)> openInBrowser)
    : view_(new QWebEngineView(surface)), place_(std::move(place)), inFront_(std::move(inFront)) {
    view_->setObjectName(QStringLiteral("WebBrowser%1").arg(pane));
    auto *page = new PanePage(profile.profile(), profile.rule(), std::move(openInBrowser), view_);
    view_->setPage(page);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setAcceptDrops(false);
    view_->hide();
    connect(page, &QWebEnginePage::loadingChanged, this, &AdPane::LoadingChanged);
    connect(page, &PanePage::LeftTheTablesAddress, this, [this](const QUrl &url) {
        tablesAddress_ = false;
        awayUrl_ = url;
    });
    // A page whose process died shows nothing any more; the table plays on.
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                if (status != QWebEnginePage::NormalTerminationStatus)
                    Fail();
            });
}

// The page goes with the view, before the profile the panes share.
AdPane::~AdPane() {
    delete view_;
}

void AdPane::Navigate(const QUrl &url) {
    tablesAddress_ = true;
    view_->load(url);
}

// A load of the page's own way that fails late, after the table set its next
// address, is told apart by its address, and a load cut short by another
// (the page's own way crossing the table's) says nothing of the address:
// neither hides the pane.
namespace {

constexpr int AbortedLoad = -3; // the network stack's code for a load cut short

// A load that ended without an error of the page's address: stopped,
// aborted, or ended with no error at all (as a load crossing a download does).
bool CutShort(const QWebEngineLoadingInfo &info) {
    return info.status() == QWebEngineLoadingInfo::LoadStoppedStatus ||
           info.errorCode() == AbortedLoad || info.errorCode() == 0;
}

} // namespace

void AdPane::LoadingChanged(const QWebEngineLoadingInfo &info) {
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        if (!failed_ && view_->isHidden())
            Show();
        emit Settled(!failed_);
        return;
    default:
        if (tablesAddress_ && info.url() != awayUrl_ && !CutShort(info))
            Fail();
        emit Settled(false);
    }
}

void AdPane::ShowAtBack() {
    if (!shown_ || failed_)
        return;
    view_->show();
    view_->lower();
}

void AdPane::Fail() {
    failed_ = true;
    view_->hide();
}

// A pane already showing keeps its place in the stack when its page
// reloads; a pane that shows late still stays behind the cards.
void AdPane::Show() {
    shown_ = true;
    view_->setGeometry(place_());
    view_->show();
    view_->raise();
    const QObjectList order = view_->parentWidget()->children(); // back to front
    const auto lowest = std::find_if(order.begin(), order.end(), [this](QObject *child) {
        return std::find(inFront_.begin(), inFront_.end(), child) != inFront_.end();
    });
    if (lowest != order.end())
        view_->stackUnder(static_cast<QWidget *>(*lowest));
}

} // namespace drovash
