#pragma once
// Everything a message handler works on, handed in by the table.

namespace drovash {

class Connection;
class MainForm;
class TableShell;
struct TableState;

struct TableContext {
    TableState &state;
    Connection &connection;
    MainForm &form;
    TableShell &shell;
};

} // namespace drovash
