#pragma once
// Where the client reads its shipped files and writes its own.

#include <QString>

namespace drovash {

// The folder of the drovash executable.
QString ProgramFolder();
// The program folder when it is writable, else $XDG_DATA_HOME/drovash.
QString WritableFolder();
// Joins a folder and a name given the Windows way ("\log.txt", "\..\common\pk\").
QString InFolder(const QString &folder, const QString &name);

} // namespace drovash
