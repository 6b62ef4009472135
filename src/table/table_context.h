#pragma once
// Everything a message handler works on, handed in by the table.

namespace drovash {

class Clock;
class Connection;
class TableTimer;
class MainForm;
class PictureCache;
class TableShell;
struct PictureIds;
struct TableState;

struct TableContext {
    TableState &state;
    Connection &connection;
    MainForm &form;
    TableShell &shell;
    PictureCache &pictures;
    PictureIds &ids;
    const Clock &clock;
    TableTimer &trmMovePai; // the card flight of the deal
};

} // namespace drovash
