/*
 * Stores the score panel's seven lists per hand in the settings file named by HandRecordFile, with
 * one section per hand number holding each list's line count and its lines. Saving edits the whole
 * file in one read, change and write cycle. Loading reads one section's values once and rebuilds
 * the lists in order.
 */
#include "store/hand_record.h"
#include "store/ini_file.h"

#include <QRegularExpression>

#include <optional>

namespace drovash {
namespace {

// More lines than a score list could ever show mean the count is not one of ours.
constexpr int kMostRecordedLines = 10000;
const QString kBlankLine(u' ');

QString Section(int hand) {
    return QStringLiteral("juNum:%1").arg(hand);
}
QString CountKey(int list) {
    return QStringLiteral("count( %1 )").arg(list);
}
QString LineKey(int list, int line) {
    return QStringLiteral("count( %1 )( %2 )").arg(list).arg(line);
}

// The whole lines of a stored count: digits, perhaps with a fraction, which is dropped.
std::optional<int> LineCount(const QString &text) {
    static const QRegularExpression kDecimal(QStringLiteral("^([0-9]+)(\\.[0-9]*)?$"));
    const QRegularExpressionMatch match = kDecimal.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const int count = match.captured(1).toInt(&ok);
    // A count too long for an int fails toInt and gives nothing, as does one above 10000; "3.0"
    // gives 3.
    return ok && count <= kMostRecordedLines ? std::optional(count) : std::nullopt;
}

} // namespace

QString HandRecordFile(const QString &folder) {
    return JoinPath(folder, QStringLiteral("info.qx"));
}

void SaveHandRecord(classIniFile &file, int hand, const ScoreLists &lists) {
    if (hand == 0) {
        return;
    }
    // A file that exists but cannot be read must not be overwritten with this hand alone.
    IniDocument document;
    if (!file.ReadForEdit(document)) {
        return;
    }
    const QString section = Section(hand);
    for (int i = 0; i < kScoreLists; ++i) {
        const QStringList &list = lists[static_cast<std::size_t>(i)];
        document.SetValue(section, CountKey(i), QString::number(list.size()));
        for (int j = 0; j < list.size(); ++j) {
            document.SetValue(section, LineKey(i, j), list[j]);
        }
    }
    // Lines numbered at or above a list's new count can stay in the file from an earlier save, but
    // loading never reads past the stored count.
    file.Write(document);
}

void LoadHandRecord(const classIniFile &file, int hand, ScoreLists &lists) {
    if (hand == 0) {
        return;
    }
    const QHash<QString, QString> values = file.Read().SectionValues(Section(hand));
    const auto text = [&values](const QString &key) {
        // SectionValues keys its map by case-folded names, so the key is folded the same way to
        // match.
        const auto found = values.constFind(key.toCaseFolded());
        return IniKeyText(found == values.cend() ? std::nullopt : std::optional(*found));
    };
    for (int i = 0; i < kScoreLists; ++i) {
        const std::optional<int> count = LineCount(text(CountKey(i)));
        if (!count) {
            return;
        }
        QStringList &list = lists[static_cast<std::size_t>(i)];
        // The list is grown with blanks or shortened to exactly count entries before its lines are
        // filled in.
        while (list.size() < *count) {
            list.append(kBlankLine);
        }
        while (list.size() > *count) {
            list.removeLast();
        }
        for (int j = 0; j < *count; ++j) {
            const QString line = text(LineKey(i, j));
            list[j] = line.isEmpty() ? kBlankLine : line;
        }
    }
}

} // namespace drovash
