/*
 * Checks UncoveredRegion against a table of stacking cases. Each case builds a fresh Table and
 * stacks or moves pieces through its arrange step. It then expects the part of the pane left
 * showing, in the pane's own coordinates. Pieces made after the pane are in front of it by
 * creation order, so a case only lowers, hides or masks a piece to put it out of the way.
 */
#include "web/uncovered_region.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace drovash {
namespace {

// A table window with a surface in it and a pane on the surface at
// (100, 100) 200 x 100, with a piece stacked around it by each case.
struct Table {
    // The window is shown at the end so that each widget's visibility is real when a case shows or
    // hides a piece.
    Table() {
        window.resize(640, 480);
        surface = new QWidget(&window);
        surface->setGeometry(0, 20, 640, 460);
        below = new QWidget(surface);
        // Made before the pane, so it sits behind it and fills the whole surface; every case that
        // expects Whole shows that a widget behind the pane cuts nothing.
        below->setGeometry(surface->rect());
        pane = new QWidget(surface);
        pane->setGeometry(100, 100, 200, 100);
        window.show();
    }
    QWidget window;
    QWidget *surface = nullptr;
    QWidget *below = nullptr; // the table's picture, behind the pane
    QWidget *pane = nullptr;
};

struct CoverCase {
    const char *name;
    std::function<void(Table &)> arrange;
    // For example, a card at (120, 110) on the surface lands at (20, 10) in the pane, since the
    // pane's corner is at (100, 100).
    QRegion shown; // in the pane's coordinates
};

// Lets GoogleTest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const CoverCase &c, std::ostream *os) {
    *os << c.name;
}

class Uncovered : public testing::TestWithParam<CoverCase> {};

TEST_P(Uncovered, IsThePaneLessThePiecesInFront) {
    Table table;
    GetParam().arrange(table);
    EXPECT_EQ(UncoveredRegion(*table.pane), GetParam().shown);
}

// The pane's own rectangle, 200 x 100, in its own coordinates.
const QRegion Whole(0, 0, 200, 100);

// The explicit show is needed because a child made under an already shown widget stays hidden
// until shown.
QWidget *Piece(QWidget *parent, QRect place) {
    auto *piece = new QWidget(parent);
    piece->setGeometry(place);
    piece->show();
    return piece;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Uncovered,
    testing::Values(CoverCase{"Alone", [](Table &) {}, Whole},
                    CoverCase{"CardInFront",
                              [](Table &t) {
                                  Piece(t.surface, {120, 110, 40, 60});
                              },
                              Whole - QRegion(20, 10, 40, 60)},
                    CoverCase{"CardBehind",
                              [](Table &t) {
                                  Piece(t.surface, {120, 110, 40, 60})->stackUnder(t.pane);
                              },
                              Whole},
                    CoverCase{"HiddenCard",
                              [](Table &t) {
                                  Piece(t.surface, {120, 110, 40, 60})->hide();
                              },
                              Whole},
                    CoverCase{"CardPastTheEdge",
                              [](Table &t) {
                                  // Only the part over the pane counts: the card starts at (180,
                                  // 50) in the pane, and the pane's edges at x 200 and y 100 cut
                                  // it to 20 x 50.
                                  Piece(t.surface, {280, 150, 40, 60});
                              },
                              Whole - QRegion(180, 50, 20, 50)},
                    CoverCase{"CardBeside",
                              [](Table &t) {
                                  Piece(t.surface, {0, 0, 50, 50});
                              },
                              Whole},
                    CoverCase{"SideWindowOverTheSurface",
                              [](Table &t) {
                                  // The pane's corner is at (100, 120) in the window, because the
                                  // surface starts 20 down, so a 150 x 150 piece there covers 50 x
                                  // 30 of it.
                                  Piece(&t.window, {0, 0, 150, 150});
                              },
                              Whole - QRegion(0, 0, 50, 30)},
                    CoverCase{"SideWindowUnderTheSurface",
                              [](Table &t) {
                                  Piece(&t.window, {0, 0, 150, 150})->lower();
                              },
                              Whole},
                    CoverCase{
                        "ShapedWindowCutsByItsOutline",
                        [](Table &t) {
                            // The piece covers the pane's first 100 x 100, but its mask leaves
                            // only 10 x 10 of it to cut.
                            Piece(t.surface, {100, 100, 100, 100})->setMask(QRegion(0, 0, 10, 10));
                        },
                        Whole - QRegion(0, 0, 10, 10)},
                    CoverCase{"TopLevelWindowsAreNotOnTheTable",
                              [](Table &t) {
                                  auto *popup = new QWidget(t.surface, Qt::Window);
                                  popup->setGeometry(0, 0, 640, 480);
                                  popup->show();
                              },
                              Whole},
                    CoverCase{"PaneOffTheSurface", [](Table &t) { t.pane->move(540, 420); },
                              QRegion(0, 0, 100, 40)},
                    CoverCase{"CoveredWhole", [](Table &t) { Piece(t.surface, t.surface->rect()); },
                              QRegion()}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace drovash
