#include "webengine/ad_pane.h"

#include "webengine/pane_page.h"

#include <QWebEngineView>

namespace drovash {

AdPane::AdPane(int pane, QWidget *surface, QWebEngineProfile *profile, std::function<QRect()> place,
               std::function<void(const QUrl &)> openInBrowser)
    : view_(new QWebEngineView(surface)), place_(std::move(place)) {
    view_->setObjectName(QStringLiteral("WebBrowser%1").arg(pane));
    view_->setPage(new PanePage(profile, std::move(openInBrowser), view_));
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setAcceptDrops(false);
    view_->hide();
    connect(view_, &QWebEngineView::loadFinished, this, &AdPane::LoadFinished);
}

// The page goes with the view, before the profile the panes share.
AdPane::~AdPane() {
    delete view_;
}

void AdPane::Navigate(const QUrl &url) {
    view_->load(url);
}

void AdPane::LoadFinished(bool ok) {
    if (!ok) {
        failed_ = true;
        view_->hide();
    } else if (!failed_) {
        view_->setGeometry(place_());
        view_->show();
        view_->raise();
    }
    emit Settled(ok && !failed_);
}

} // namespace drovash
