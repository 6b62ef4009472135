/*
 * Holds the usage text. main prints it to standard output when the only argument is --help or -h,
 * and exits before any window system starts.
 */
#pragma once
// What `drovash --help` prints.

namespace drovash {

// Adjacent literals join into one string. main prints it with fputs, which adds no newline, so the
// text carries its own final newline. main sets auto play only when DROVASH_AUTOPLAY reads as the
// integer 1, which matches the line given here.
inline constexpr const char *ClientUsage =
    "usage: drovash LAUNCH-LINE\n"
    "       drovash --replay FILE [--speed 0.5|1|2|4] [--shot PNG]\n"
    "       drovash --chart [FOLDER] [--shot PNG]\n"
    "       drovash --help | --version\n"
    "\n"
    "The Kelvra table client. A game hall starts it with a launch line of thirteen\n"
    "fields, each followed by '$':\n"
    "  account, session token (32 hex digits), server host, server port (1..32767),\n"
    "  room name, proxy type (0 direct, 5 SOCKS5), proxy host, proxy port, proxy\n"
    "  user, proxy password, turn-time switch (1 zeroes the turn time), hall window\n"
    "  title, window caption.\n"
    "The whole command line, joined with single blanks, is the launch line.\n"
    "\n"
    "Every hand is kept in $XDG_DATA_HOME/drovash/hands/ (else\n"
    "~/.local/share/drovash/hands/). --replay FILE plays one back on the table;\n"
    "--chart draws the coins over the kept hands; --shot saves the window to a\n"
    "picture once it is drawn and ends.\n"
    "\n"
    "For a table on this computer run drovash-practice.\n"
    "\n"
    "Environment:\n"
    "  DROVASH_AUTOPLAY=1      play the local seat automatically\n"
    "  DROVASH_VIDEO_SOURCE    test-pattern films a test picture instead of a camera\n"
    "  DROVASH_OPERATOR_SITE   the operator's web site shown in the web panes\n"
    "  QUENMERE_SOCKET_DIR     the hall socket's folder (yours, mode 0700)\n"
    "  SDL_AUDIODRIVER=dummy   play without a sound device\n"
    "  QT_QPA_PLATFORM=offscreen  run without a display\n";

} // namespace drovash
