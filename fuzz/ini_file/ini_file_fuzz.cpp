// Reads arbitrary settings files and edits them as the program does, checking
// that a file reads back byte for byte and that an edit is read back as
// written without disturbing anything else.

#include "store/ini_document.h"
#include "store/ini_file.h"
#include "support/require.h"

#include <cstdint>
#include <iterator>

namespace {

using drovash::IniDocument;
using drovash::fuzz::Require;

IniDocument Reread(const IniDocument &document) {
    return IniDocument::Parse(document.Serialize());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    IniDocument document = IniDocument::Parse(bytes);
    Require(document.Serialize() == bytes);

    // Section names the program writes, in the spellings a reader must match.
    static const QString sections[] = {QStringLiteral("sound"), QStringLiteral(" Sound "),
                                       QStringLiteral("filter"), QStringLiteral("juNum:1")};
    const QString &section = sections[size % std::size(sections)];
    const QHash<QString, QString> before = document.SectionValues(section);
    const QString other = QStringLiteral("other section");
    const QHash<QString, QString> untouched = document.SectionValues(other);

    document.SetValue(section, QStringLiteral("VoiceOn"), QStringLiteral("1 and more"));
    document.SetValue(section, QStringLiteral("line"), QStringLiteral("two\r\nlines"));
    for (const IniDocument &read : {document, Reread(document)}) {
        Require(read.Value(section, QStringLiteral("voiceon")) == QStringLiteral("1 and more"));
        Require(read.Value(section, QStringLiteral("LINE")) == QStringLiteral("two  lines"));
        if (section.trimmed().compare(other, Qt::CaseInsensitive) != 0)
            Require(read.SectionValues(other) == untouched);
    }
    // The keys the edit did not name keep their values.
    const QHash<QString, QString> after = Reread(document).SectionValues(section);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (it.key() != QStringLiteral("voiceon") && it.key() != QStringLiteral("line"))
            Require(after.value(it.key()) == it.value());

    Require(document.RemoveKey(section, QStringLiteral("voiceon")));
    document.RemoveSection(QStringLiteral("sound"));
    Reread(document);
    drovash::IniKeyText(document.Value(section, QStringLiteral("line")));
    return 0;
}
