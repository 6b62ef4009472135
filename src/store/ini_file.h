#pragma once

#include "store/ini_document.h"

#include <QString>

namespace drovash {

// Joins a folder and a file name with one "/": every trailing separator of the folder and every
// leading separator of the name is dropped first ("\" counts as a separator too).
QString JoinPath(const QString &folder, const QString &fileName);

// Access to one settings file. Reading a missing file or key gives empty text and creates
// nothing; writing creates the file and the section as needed and leaves every other line as
// it was. Failures are not reported: a failed read is empty text, a failed write changes nothing.
class classIniFile {
public:
    QString INIFileName;

    void SetIniFile(const QString &folder, const QString &fileName) {
        INIFileName = JoinPath(folder, fileName);
    }

    // The value as the settings read gives it to callers: at most 1023 characters, without blanks
    // at either end and without NUL characters.
    QString GetIniKey(const QString &section, const QString &key) const;
    void WriteIniKey(const QString &section, const QString &key, const QString &value);
    void DelIniKey(const QString &section, const QString &key);
    void DelIniSec(const QString &section);

    // The whole file, for callers that read or write many keys at once.
    IniDocument Read() const;
    void Write(const IniDocument &document);
    // Reads the file for an edit; false when it exists but cannot be read, so nothing is lost.
    bool ReadForEdit(IniDocument &document) const;
};

// GetIniKey's rules applied to a value already read.
QString IniKeyText(const std::optional<QString> &value);

} // namespace drovash
