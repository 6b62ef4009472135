#pragma once
// Text in the GBK code page: one byte below 0x80, two (lead byte first) for
// the rest. Reads and writes exactly as the system's GBK converter does, with
// the client's own tables, so no converter library is loaded for it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace drovash {

// A lead byte before a byte that cannot follow it reads as U+FFFD and the
// byte is read afresh; a lead byte at the end is left out. `error` (when
// given) tells whether either happened.
QString DecodeGbk(QByteArrayView bytes, bool *error = nullptr);

// A character without a code is written as '?' (a surrogate pair as one),
// except the invisible formatting characters, which are left out, and a high
// surrogate at the end, which is dropped. `error` (when given) tells whether
// any character had no code.
QByteArray EncodeGbk(QStringView text, bool *error = nullptr);

} // namespace drovash
