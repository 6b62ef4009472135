#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace drovash {

// A settings file in memory: sections in square brackets and key=value lines. Every line keeps
// its bytes and its line end, so an edit rewrites only the lines it concerns. Names are matched
// without regard to case; values are read trimmed, with one pair of enclosing quotes removed.
// Text is GBK, or UTF-8 when the file starts with a UTF-8 byte-order mark.
class IniDocument {
public:
    static IniDocument Parse(const QByteArray &bytes);
    QByteArray Serialize() const;

    // The value of the first such key in the first such section; nothing when either is missing.
    std::optional<QString> Value(const QString &section, const QString &key) const;
    // Every value of a section by case-folded key, the first of equal keys winning.
    QHash<QString, QString> SectionValues(const QString &section) const;

    // Replaces the value in place, or adds the key after the section's last key, or adds the
    // section at the end of the file. Line breaks in the texts become blanks; an empty key is
    // not written.
    void SetValue(const QString &section, const QString &key, const QString &value);
    // Return whether anything was removed.
    bool RemoveKey(const QString &section, const QString &key);
    bool RemoveSection(const QString &section);

private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        QByteArray bytes; // without the line end
        QByteArray end;   // "\r\n", "\n", or empty for a last line without one
        LineKind kind = LineKind::Other;
        QString name; // section name or key
        QString value;
    };
    struct Range {
        std::size_t header = 0;
        std::size_t end = 0; // one past the section's last line
    };

    static Line ParseLine(QByteArray bytes, QByteArray end, bool utf8);
    Line MakeLine(const QString &text) const;
    std::optional<Range> FindSection(const QString &section) const;
    std::optional<std::size_t> FindKey(Range range, const QString &key) const;
    void Insert(std::size_t position, Line line);

    bool utf8 = false;
    std::vector<Line> lines;
};

} // namespace drovash
