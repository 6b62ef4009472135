#pragma once
// Which addresses the client ever shows or opens: web pages only.

#include <QString>

class QUrl;

namespace drovash {

// An http or https address with a host, written in printable ASCII with no
// blanks: an address from the server with any other scheme (file:,
// javascript:, ...), control characters or text past the field is refused.
bool IsWebAddress(const QString &address);

// The scheme test for an address a page leads to (links, redirects, the
// page's own requests), which the browser engine has already parsed.
bool IsWebUrl(const QUrl &url);

// A web address on this machine (localhost, 127.0.0.0/8, ::1): the practice
// table's own pages.
bool IsLoopbackUrl(const QUrl &url);

// A link the desktop may open for the user: a web page or a mail address.
bool IsDesktopLink(const QUrl &url);

} // namespace drovash
