#include "web/operator_site.h"

#include "web/web_address.h"

#include <QUrl>

namespace drovash {

OperatorSite::OperatorSite(const QString &setting) {
    QString text = setting.trimmed();
    if (text.isEmpty()) {
        host_.clear();
        return;
    }
    // An address holds no blank: what stands before the last one is the
    // name, and then the address says its scheme, so that a stray blank in a
    // bare host is never taken for a name.
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    const QString name = blank < 0 ? QString() : text.left(blank).trimmed();
    if (blank >= 0) {
        text = text.mid(blank + 1);
        if (!text.contains(QStringLiteral("://")))
            return;
    }
    const bool hasScheme = text.contains(QStringLiteral("://"));
    const QUrl url(hasScheme ? text : QStringLiteral("http://") + text, QUrl::StrictMode);
    // A site is a host and a port, nothing more: a path, query or user there
    // would be joined into every page address.
    const bool bare = url.path().isEmpty() || url.path() == u"/";
    if (!IsWebAddress(url.toString()) || !bare || !url.userInfo().isEmpty() || url.hasQuery() ||
        url.hasFragment())
        return;
    scheme_ = url.scheme();
    host_ = url.authority();
    name_ = name;
}

QString OperatorSite::Page(const QString &path) const {
    if (!Known())
        return {};
    return scheme_ + QStringLiteral("://") + host_ + path;
}

QString OperatorSite::AdPage(bool fullSizeLayout) const {
    return Page(fullSizeLayout ? QStringLiteral("/ad/adzop.php")
                               : QStringLiteral("/ad/adzop_86.php"));
}

QString OperatorSite::RulesPage() const {
    return Page(QStringLiteral("/rules/kelvra.html"));
}

} // namespace drovash
