#pragma once
// Where the client reads its shipped files and writes its own.

#include <QString>

namespace drovash {

// The folder of the drovash executable.
QString ProgramFolder();
// The file that marks a program folder as part of an installed copy, whose
// files are never written to even when it is writable (as it is for root).
inline constexpr const char *InstalledCopyMarker = "installed-copy";
// `program` when it is writable and not an installed copy, else
// $XDG_DATA_HOME/drovash (made when missing).
QString WritableFolderFor(const QString &program);
// WritableFolderFor(ProgramFolder()).
QString WritableFolder();
// Joins a folder and a name given the Windows way ("\log.txt", "\..\common\pk\").
QString InFolder(const QString &folder, const QString &name);

} // namespace drovash
