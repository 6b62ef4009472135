#pragma once
// The browser engine runs its pages in a helper program of its own, and ends
// the whole process at its start when it cannot find one. The panes look for
// it first, where the engine will, so a missing helper leaves them empty and
// the table plays on.

#include <QString>

namespace drovash {

// The helper program the engine would start: the one QTWEBENGINEPROCESS_PATH
// names when it is set, else the first of Qt's program folder and the
// client's own folder that holds one; empty when there is none to run.
QString BrowserHelper();

} // namespace drovash
