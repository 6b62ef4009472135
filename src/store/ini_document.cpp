/*
 * Keeps a settings file as a vector of lines, each with its raw bytes, its own line end and, for a
 * section header or key, its parsed name and value. Parse splits bytes into lines and Serialize
 * joins them back unchanged. Lookups walk the lines to find a section's range and then a key
 * inside it. Edits build new lines from text through MakeLine, which encodes and reparses them, so
 * an edited line's parsed fields match the bytes written.
 */
#include "store/ini_document.h"

#include "text/gbk_codec.h"

namespace drovash {
namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");
const QByteArray kCrLf("\r\n");

bool SameName(const QString &a, const QString &b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QString WithoutEnclosingQuotes(const QString &value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

// A value is one line of the file: a line break in it would make a second line.
QString OneLine(QString text) {
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

} // namespace

IniDocument IniDocument::Parse(const QByteArray &bytes) {
    IniDocument document;
    QByteArrayView rest(bytes);
    // The mark only selects UTF-8 decoding; no line keeps it, and Serialize puts it back in front.
    if (rest.startsWith(kUtf8Mark)) {
        document.utf8 = true;
        rest = rest.sliced(kUtf8Mark.size());
    }
    while (!rest.isEmpty()) {
        // For example, "a\r\nb" gives line "a" with end CRLF and line "b" with no end. A trailing
        // newline adds no empty last line, because the rest is then empty.
        const qsizetype newline = rest.indexOf('\n');
        QByteArrayView text = newline < 0 ? rest : rest.first(newline);
        QByteArray end = newline < 0 ? QByteArray() : QByteArray("\n");
        if (text.endsWith('\r')) {
            text.chop(1);
            end.prepend('\r');
        }
        document.lines.push_back(ParseLine(text.toByteArray(), end, document.utf8));
        rest = newline < 0 ? QByteArrayView() : rest.sliced(newline + 1);
    }
    return document;
}

IniDocument::Line IniDocument::ParseLine(QByteArray bytes, QByteArray end, bool utf8) {
    Line line;
    line.bytes = std::move(bytes);
    line.end = std::move(end);
    const QString text = (utf8 ? QString::fromUtf8(line.bytes) : DecodeGbk(line.bytes)).trimmed();
    // Comment lines stay of kind Other, as do lines without "=" or starting with it, and are only
    // carried through to the output.
    if (text.startsWith(u';') || text.startsWith(u'#')) {
        return line;
    }
    if (text.startsWith(u'[')) {
        // A header that lost its "]" still names the section, so its keys stay reachable.
        const qsizetype close = text.indexOf(u']');
        line.kind = LineKind::Section;
        line.name = text.mid(1, close < 0 ? -1 : close - 1).trimmed();
        return line;
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals > 0) {
        line.kind = LineKind::Key;
        line.name = text.left(equals).trimmed();
        line.value = WithoutEnclosingQuotes(text.mid(equals + 1).trimmed());
    }
    return line;
}

QByteArray IniDocument::Serialize() const {
    QByteArray bytes = utf8 ? kUtf8Mark : QByteArray();
    for (const Line &line : lines) {
        bytes += line.bytes;
        bytes += line.end;
    }
    return bytes;
}

std::optional<IniDocument::Range> IniDocument::FindSection(const QString &section) const {
    const QString wanted = section.trimmed();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only the first section of a name is found; a later one with the same name stays hidden
        // from every lookup while the first exists.
        if (lines[i].kind == LineKind::Section && SameName(lines[i].name, wanted)) {
            std::size_t end = i + 1;
            // The range runs to the next header or the end of the file, so blank and comment lines
            // after the last key belong to it.
            while (end < lines.size() && lines[end].kind != LineKind::Section) {
                ++end;
            }
            return Range{i, end};
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(Range range, const QString &key) const {
    const QString wanted = key.trimmed();
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        if (lines[i].kind == LineKind::Key && SameName(lines[i].name, wanted)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<QString> IniDocument::Value(const QString &section, const QString &key) const {
    const auto range = FindSection(section);
    const auto line = range ? FindKey(*range, key) : std::nullopt;
    return line ? std::optional(lines[*line].value) : std::nullopt;
}

QHash<QString, QString> IniDocument::SectionValues(const QString &section) const {
    QHash<QString, QString> values;
    if (const auto range = FindSection(section)) {
        for (std::size_t i = range->header + 1; i < range->end; ++i) {
            const QString folded = lines[i].name.toCaseFolded();
            if (lines[i].kind == LineKind::Key && !values.contains(folded)) {
                values.insert(folded, lines[i].value);
            }
        }
    }
    return values;
}

// Written lines are read back from their bytes, so the document holds what the file will hold.
IniDocument::Line IniDocument::MakeLine(const QString &text) const {
    QByteArray bytes = utf8 ? text.toUtf8() : EncodeGbk(text);
    return ParseLine(std::move(bytes), kCrLf, utf8);
}

void IniDocument::Insert(std::size_t position, Line line) {
    // The line before gets a whole line end if the file ended without one (or with a bare CR).
    if (position > 0 && !lines[position - 1].end.endsWith('\n')) {
        lines[position - 1].end = kCrLf;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(position), std::move(line));
}

void IniDocument::SetValue(const QString &section, const QString &key, const QString &value) {
    const QString sectionName = OneLine(section).trimmed();
    const QString keyName = OneLine(key).trimmed();
    const QString text = OneLine(value);
    if (keyName.isEmpty()) {
        return; // a line "=value" could never be read back
    }
    auto range = FindSection(sectionName);
    if (!range) {
        Insert(lines.size(), MakeLine(u'[' + sectionName + u']'));
        // The new header is the last line, so the range holds it alone and the key goes right
        // after it.
        range = Range{lines.size() - 1, lines.size()};
    }
    if (const auto existing = FindKey(*range, keyName)) {
        // The key keeps its existing spelling; only the value part is rebuilt.
        lines[*existing] = MakeLine(lines[*existing].name + u'=' + text);
        return;
    }
    // The new key goes after the last key line rather than at the range end, so blank or comment
    // lines closing the section stay behind it. With no keys, it follows the header.
    std::size_t after = range->header;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        after = lines[i].kind == LineKind::Key ? i : after;
    }
    Insert(after + 1, MakeLine(keyName + u'=' + text));
}

bool IniDocument::RemoveKey(const QString &section, const QString &key) {
    const auto range = FindSection(section);
    const auto line = range ? FindKey(*range, key) : std::nullopt;
    if (!line) {
        return false;
    }
    // Only the first matching key is removed; a duplicate below it becomes the one found next.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*line));
    return true;
}

bool IniDocument::RemoveSection(const QString &section) {
    const auto range = FindSection(section);
    if (!range) {
        return false;
    }
    // The header and every line up to the next header are removed, comments included.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

} // namespace drovash
