#pragma once
// The operator's web site: the welcome line names it, and the second ad
// pane's page and the rules page live on it. It is one setting, so an
// operator (or the practice table) can point it at a host of its own.

#include <QString>

namespace drovash {

inline constexpr auto DefaultOperatorSite = "www.kelvra.example";

class OperatorSite {
public:
    OperatorSite() = default;
    // A site as the setting writes it: host or host:port, optionally after
    // "http://" or "https://"; a name and a blank may come before an address
    // with its scheme ("练习场 http://127.0.0.1:4080"). Empty: the operator has no web site.
    // Anything else that is not such an address gives the default site.
    explicit OperatorSite(const QString &setting);

    // host[:port] as the welcome line shows it; empty when there is none.
    const QString &Host() const { return host_; }
    // What the welcome line calls the site: its name when the setting gives
    // one, else Host().
    const QString &Name() const { return name_.isEmpty() ? host_ : name_; }
    bool Known() const { return !host_.isEmpty(); }
    // The page at path ("/ad/adzop.php") on the site; empty when there is none.
    QString Page(const QString &path) const;
    // The second pane's page for the full-size layout or for small screens.
    QString AdPage(bool fullSizeLayout) const;
    QString RulesPage() const;

private:
    QString scheme_ = QStringLiteral("http");
    QString host_ = QString::fromLatin1(DefaultOperatorSite);
    QString name_;
};

} // namespace drovash
