#pragma once
// Everything a message handler or a player action works on, handed in by
// the table: the state, the connection, the window and its pictures, the
// timers the handlers drive, and the table's parts behind their roles.

#include "web/operator_site.h"

namespace drovash {

class Chat;
class Clock;
class Connection;
class Dialogs;
class Exits;
class Hall;
class MainForm;
class PictureCache;
class Pump;
struct PlayerAids;
class TablePause;
class Sound;
class TableTimer;
class TurnClock;
class Video;
class WebPanes;
struct PictureIds;
struct TableState;

struct TableContext {
    TableState &state;
    Connection &connection;
    MainForm &form;
    PictureCache &pictures;
    PictureIds &ids;
    const Clock &clock;
    TurnClock &turnClock;
    Pump &pump;
    TableTimer &trmMovePai;     // the card flight of the deal
    TableTimer &TimerKeepAlive; // keep-alives while no hand runs
    TablePause &pause;          // frames and input wait while it runs

    Hall &hall;
    Exits &exits;
    Dialogs &dialogs;
    Sound &sound;
    Chat &chat;
    Video &video;
    WebPanes &webPanes;
    PlayerAids &aids; // wild cards marked, the card counter, the automatic-play badge

    OperatorSite site{}; // the operator's web site, a setting of the client
};

} // namespace drovash
