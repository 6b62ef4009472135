/*
 * File access for classIniFile: each operation opens the named file anew and parses it into an
 * IniDocument, and each edit writes the whole document back. Reads that fail yield an empty
 * document. Edits go through ReadForEdit first, so a file that exists but cannot be opened is left
 * alone.
 */
#include "store/ini_file.h"

#include <QFile>
#include <QSaveFile>

namespace drovash {
namespace {

// Values are read into a buffer of 1024 characters that ends with a NUL.
constexpr qsizetype kLongestValue = 1023;

bool IsSeparator(QChar c) {
    return c == u'/' || c == u'\\';
}

QString TrimBlanks(const QString &text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only spaces are trimmed; tabs and other white space stay.
    while (first < last && text[first] == u' ') {
        ++first;
    }
    while (last > first && text[last - 1] == u' ') {
        --last;
    }
    return text.mid(first, last - first);
}

} // namespace

QString JoinPath(const QString &folder, const QString &fileName) {
    qsizetype folderEnd = folder.size();
    while (folderEnd > 0 && IsSeparator(folder[folderEnd - 1])) {
        --folderEnd;
    }
    qsizetype nameStart = 0;
    while (nameStart < fileName.size() && IsSeparator(fileName[nameStart])) {
        ++nameStart;
    }
    return folder.left(folderEnd) + u'/' + fileName.mid(nameStart);
}

QString IniKeyText(const std::optional<QString> &value) {
    // The cut to 1023 characters comes before trimming, so spaces left at the end of the cut are
    // dropped and any text past it is lost.
    QString text = TrimBlanks(value.value_or(QString()).left(kLongestValue));
    return text.remove(QChar(u'\0'));
}

IniDocument classIniFile::Read() const {
    QFile file(INIFileName);
    if (INIFileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return IniDocument::Parse(file.readAll());
}

bool classIniFile::ReadForEdit(IniDocument &document) const {
    QFile file(INIFileName);
    if (INIFileName.isEmpty()) {
        return false;
    }
    if (!file.exists()) {
        // A missing file counts as an empty document to build on, so the first write creates it.
        document = {};
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    document = IniDocument::Parse(file.readAll());
    return true;
}

void classIniFile::Write(const IniDocument &document) {
    // Written through a temporary file, so a crash mid-write never leaves half a file; where
    // the folder takes no new files but the file itself is writable, it is written in place.
    QSaveFile file(INIFileName);
    file.setDirectWriteFallback(true);
    if (INIFileName.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.write(document.Serialize());
    file.commit();
}

QString classIniFile::GetIniKey(const QString &section, const QString &key) const {
    return IniKeyText(Read().Value(section, key));
}

void classIniFile::WriteIniKey(const QString &section, const QString &key, const QString &value) {
    IniDocument document;
    if (ReadForEdit(document)) {
        document.SetValue(section, key, value);
        Write(document);
    }
}

void classIniFile::DelIniKey(const QString &section, const QString &key) {
    IniDocument document;
    // Nothing is written when the key was absent, so the file is not touched.
    if (ReadForEdit(document) && document.RemoveKey(section, key)) {
        Write(document);
    }
}

void classIniFile::DelIniSec(const QString &section) {
    IniDocument document;
    if (ReadForEdit(document) && document.RemoveSection(section)) {
        Write(document);
    }
}

} // namespace drovash
