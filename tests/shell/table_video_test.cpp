// The table's video with its camera on the test pattern and a relay link
// played by the test: the login, the linking of the opponents, what goes to
// each peer, the panes with their bars, the photos and the leaving.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "panels/information.h"
#include "panels/side_panels.h"
#include "support/mouse.h"
#include "support/table_fixture.h"
#include "table/seat_frames.h"
#include "video/frame_codec.h"
#include "video/table_video.h"
#include "video/test_pattern_capture.h"
#include "video/video_places.h"
#include "video/video_show.h"
#include "video/zoom_geometry.h"
#include "video/zoom_window.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash::testing {
namespace {

// Encodes a 320x240 picture filled with one colour through EncodeFrame, so a test can tell which
// frame a pane shows by sampling the colour at its centre.
QByteArray ColourFrame(const QColor &colour) {
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(colour);
    return EncodeFrame(picture);
}

// Sums the absolute red, green and blue differences and accepts anything under 40, so a colour
// that went through encoding and drawing still matches; for example (250,5,0) against pure red
// gives 5+5+0=10 and counts as red.
bool Near(const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           40;
}

// Renders the widget with grab() and reads its centre pixel; a hidden or empty pane gives whatever
// the widget paints there, so callers check visibility separately.
QColor MiddleOf(QWidget *pane) {
    const QImage shot = pane->grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

// Fixture that brings one table through login before each test; the helpers below drive the fake
// relay (videoSocket), the clock and the camera timer by hand, so nothing happens until a test
// fires it.
struct VideoTable : TableFixture {
    // Default table with a 1280x1024 screen whose camera is opened by its first filmed picture.
    explicit VideoTable(QSize screen = QSize(1280, 1024)) : VideoTable(screen, true) {}
    // openCamera: the test pattern films its first picture, which opens it.
    explicit VideoTable(bool openCamera, const std::function<void(TableFixture &)> &before = {})
        : VideoTable(QSize(1280, 1024), openCamera, before) {}
    // The order matters: the hook runs before Start so it can replace the table (the camera-switch
    // test copies video.ini and rebuilds it), then the login must be answered before the form is
    // shown and the camera is fired.
    VideoTable(QSize screen, bool openCamera,
               const std::function<void(TableFixture &)> &before = {})
        : TableFixture(QStringLiteral("Quenmere"), false, screen) {
        // An empty std::function is skipped, so most tests pass no hook.
        if (before)
            before(*this);
        table->Start(LaunchLineFor(server.Port()));
        // Waits until the table has sent exactly one frame to the fake server before answering it
        // with the admission.
        TickUntil([&] { return server.Frames().size() == 1; });
        server.Send(AdmittedFrame());
        TickUntil([&] { return table->state.LoginOk; });
        // The form is shown here because isVisible() on any child stays false while a top-level
        // ancestor is hidden, and the tests rely on it.
        table->mainForm().show();
        // One firing of the test pattern's timer delivers the first picture; without it VideoReady
        // stays false, as the unopened-camera test checks.
        if (openCamera)
            Camera()->FrameTimer().Fire();
    }
    TableVideo &video() { return table->video(); }
    // Static cast because vcap1() is a TestPatternCapture in these tests; it can be null while the
    // camera is switched off, which the camera-switch test allows for.
    TestPatternCapture *Camera() { return static_cast<TestPatternCapture *>(video().vcap1()); }
    // The preview is found by object name among Pic1's children, so it is null if the camera never
    // placed it there.
    QWidget *Preview() { return form().Pic1->findChild<QWidget *>(u"vcap1"_qs); }
    MainForm &form() { return table->mainForm(); }

    // Waits for SeatInfoCount to change so the frame has been handled before the caller checks
    // anything that depends on it.
    void SeatInfo(const Frame &frame) {
        const int before = table->state.SeatInfoCount;
        server.Send(frame);
        TickUntil([&] { return table->state.SeatInfoCount != before; });
    }
    // alice here, bob on the left, carol on the right.
    void SeatAll() {
        SeatInfo(SeatInfoFrame(2, 2, "alice", u"小明"_qs, 1200, false));
        SeatInfo(SeatInfoFrame(2, 4, "bob", u"阿花"_qs, 5600, false));
        SeatInfo(SeatInfoFrame(2, 1, "carol", u"老王"_qs, 9000, false));
    }
    // Both opponents on their slots at these states, logged in.
    void Linked(int leftState, int rightState) {
        // ReportServerState(2) counts as the video login, which is what triggers linking; the
        // calls are cleared afterwards so tests see only the calls their own steps cause.
        SeatAll();
        videoSocket.ReportServerState(2);
        // peers[0] answers for slot 1 and peers[1] for slot 2, as the stranger case shows by
        // renaming peers[0] to turn away slot 1; in these tests 0 or 1 leaves a peer unlinked, 12
        // gets a thinned stream and 15 gets every frame.
        videoSocket.peers = {{{u"bob"_qs, leftState}, {u"carol"_qs, rightState}}};
        videoSocket.calls.clear();
    }
    // Keeps only the "connect account slot" calls, in the order they were made.
    std::vector<std::string> Connects() const {
        std::vector<std::string> connects;
        for (const std::string &call : videoSocket.calls)
            if (call.starts_with("connect"))
                connects.push_back(call);
        return connects;
    }
    // A frame from the peer on a slot, a tenth of a second after the last, as a sender films.
    void Receive(int slot, const QByteArray &frame) {
        // Advancing 0.1 s before each frame keeps frames out of one decode burst; without the
        // advance, several frames within one screen picture wait for the decode timer, as the
        // burst test shows.
        clock.Advance(0.1);
        videoSocket.ReportFrame(slot, frame);
    }
    // Fires the camera only while its timer is active, so a stopped or switched-off camera films
    // nothing here instead of being forced to.
    void Capture(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(0.1);
            if (Camera()->FrameTimer().IsActive())
                Camera()->FrameTimer().Fire();
        }
    }
    // Takes the first item of each Sysmsg list, or an empty string for an empty list, so the
    // result always has one entry per list and can be compared whole.
    QStringList Lines() const {
        QStringList lines;
        for (QListWidget *list : table->mainForm().Sysmsg)
            lines << (list->count() ? list->item(0)->text() : QString());
        return lines;
    }
};

TEST(TableVideo, LogsInWithTheGameLoginAndStartsTheCameraOverTheLocalPicture) {
    VideoTable t;
    // The relay login uses the game's account, and it is the first call the relay sees.
    EXPECT_EQ(t.videoSocket.calls.front(), "login alice");
    EXPECT_EQ(t.videoSocket.host, u"127.0.0.1"_qs);
    EXPECT_EQ(t.videoSocket.port, 8888);
    EXPECT_EQ(t.videoSocket.token, TestToken.toLatin1());
    // Two peer slots, one per opponent; slot 0 is never connected to a peer in these tests.
    EXPECT_EQ(t.videoSocket.PeerSlots(), 2);

    EXPECT_TRUE(t.table->state.VideoReady);
    QWidget *preview = t.form().Pic1->findChild<QWidget *>(u"vcap1"_qs);
    ASSERT_NE(preview, nullptr);
    const QRect picture = t.form().Tou[0]->geometry();
    // The preview covers the local picture minus 7 pixels at the bottom; for a picture at (10,20)
    // sized 100x120 it would be at (10,20) sized 100x113.
    EXPECT_EQ(preview->geometry(), QRect(picture.topLeft(), picture.size() - QSize(0, 7)));
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(t.video().PicLocal[0]->isVisible());
    // Commands 0 to 3 belong to the local column and show at once; the opponents' 4 to 6 and 8 to
    // 10 wait for their panes.
    for (int i : {0, 1, 2, 3})
        EXPECT_TRUE(t.video().ImCmd[static_cast<std::size_t>(i)]->isVisible()) << i;
    for (int i : {4, 5, 6, 8, 9, 10})
        EXPECT_FALSE(t.video().ImCmd[static_cast<std::size_t>(i)]->isVisible()) << i;
}

TEST(TableVideo, ThePointerOnACommandNamesItBesideItUntilItMovesOn) {
    VideoTable t;
    // The name label is created lazily, on the first hover over a command.
    EXPECT_EQ(t.video().CommandName, nullptr) << "no name is made before the first hover";
    PictureBox *command = t.video().ImCmd[0];
    ASSERT_TRUE(command->isVisible());
    QWidget &window = t.form();
    // The pointer is moved in window coordinates, so the command's centre is mapped into the form
    // first.
    QTest::mouseMove(window.windowHandle(), command->mapTo(&window, command->rect().center()));
    const QLabel *name = t.video().CommandName;
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->text(), VideoCommandName(VideoCommandAt(0)->command));
    // The label sits 3 pixels right of the command's top-right corner.
    EXPECT_EQ(name->pos(), command->geometry().topRight() + QPoint(3, 0))
        << "beside the local column";
    // Moving onto the local picture, away from every command, hides the label again.
    QTest::mouseMove(window.windowHandle(), t.form().Pic1->geometry().center());
    EXPECT_FALSE(name->isVisible());
}

TEST(TableVideo, OpponentsAreLinkedByAccountOnceTheFirstVideoLoginCameBack) {
    VideoTable seatedFirst;
    seatedFirst.SeatAll();
    // Seat info alone links nothing; linking waits for the video login.
    EXPECT_TRUE(seatedFirst.Connects().empty()) << "nothing is linked before the video login";
    seatedFirst.videoSocket.ReportServerState(2);
    EXPECT_EQ(seatedFirst.Connects(),
              (std::vector<std::string>{"connect bob 1", "connect carol 2"}));
    EXPECT_TRUE(seatedFirst.video().state().VideoLoggedIn);
    // State 0 is taken as the relay being lost, which clears VideoLoggedIn.
    seatedFirst.videoSocket.ReportServerState(0);
    EXPECT_FALSE(seatedFirst.video().state().VideoLoggedIn);
    // With the relay's peer list emptied, the next login finds nobody on a slot and connects both
    // opponents again.
    seatedFirst.videoSocket.peers = {};
    seatedFirst.videoSocket.ReportServerState(2);
    EXPECT_EQ(seatedFirst.Connects(),
              (std::vector<std::string>{"connect bob 1", "connect carol 2", "connect bob 1",
                                        "connect carol 2"}))
        << "a login after the relay was lost links everybody again";
    // A second state 2 while already logged in is no new login and connects nobody.
    seatedFirst.videoSocket.ReportServerState(2);
    EXPECT_EQ(seatedFirst.Connects().size(), 4u) << "only a new login links again";

    VideoTable loggedInFirst;
    loggedInFirst.videoSocket.ReportServerState(2);
    // The other order: logged in first, each opponent is connected as his seat info arrives.
    loggedInFirst.SeatAll();
    EXPECT_EQ(loggedInFirst.Connects(),
              (std::vector<std::string>{"connect bob 1", "connect carol 2"}));

    // A player already on slot 2 keeps it when his seat info comes again.
    VideoTable again;
    again.videoSocket.ReportServerState(2);
    // Bob is already on slot 2; his seat info connects him there instead of on slot 1, and alice's
    // own seat connects nothing.
    again.videoSocket.peers[1] = {u"bob"_qs, 1};
    again.SeatInfo(SeatInfoFrame(2, 2, "alice", u"小明"_qs, 1200, false));
    again.SeatInfo(SeatInfoFrame(2, 4, "bob", u"阿花"_qs, 5600, false));
    EXPECT_EQ(again.Connects(), std::vector<std::string>{"connect bob 2"});
}

TEST(TableVideo, APeerAskingForTheStreamGetsFormatSettingAndLastFrame) {
    VideoTable t;
    t.Linked(10, 10);
    t.Capture(1);
    // LastFrames[0] holds the local camera's newest frame, the one a requesting peer is sent.
    const QByteArray last = t.video().state().LastFrames[0];
    ASSERT_FALSE(last.isEmpty());
    t.videoSocket.sent.clear();
    // Request code 13 gets no answer at all.
    t.videoSocket.ReportPeerRequest(13, 1);
    EXPECT_TRUE(t.videoSocket.sent.empty());
    for (int code : {14, 15}) {
        t.videoSocket.sent.clear();
        // Codes 14 and 15 each get the same three sends, all to the asking slot: the capture
        // format, a one-byte setting of 2, and the last frame.
        t.videoSocket.ReportPeerRequest(code, 2);
        ASSERT_EQ(t.videoSocket.sent.size(), 3u) << code;
        EXPECT_EQ(t.videoSocket.sent[0].what, "format");
        EXPECT_EQ(t.videoSocket.sent[0].data, t.video().vcap1()->CaptureFormat());
        EXPECT_EQ(t.videoSocket.sent[1].what, "setting");
        EXPECT_EQ(t.videoSocket.sent[1].data, QByteArray(1, 2));
        EXPECT_EQ(t.videoSocket.sent[2].data, last);
        for (const auto &sent : t.videoSocket.sent)
            EXPECT_EQ(sent.slot, 2);
    }
}

TEST(TableVideo, APeerBelowTheFullStreamGetsTheFirstThreeFramesThenOneInTwentyOne) {
    VideoTable t;
    // Bob on slot 1 below the full stream, carol on slot 2 at the full stream.
    t.Linked(12, 15);
    std::vector<int> toLeft;
    // Each capture is checked separately, so toLeft records the capture numbers whose frame
    // reached slot 1.
    for (int capture = 1; capture <= 50; ++capture) {
        const int before = t.videoSocket.FramesTo(1);
        t.Capture(1);
        if (t.videoSocket.FramesTo(1) > before)
            toLeft.push_back(capture);
    }
    // Captures 1, 2 and 3 go out, then one in every 21: 3+21=24 and 24+21=45, and the next would
    // be 66, past the 50 filmed.
    EXPECT_EQ(toLeft, (std::vector<int>{1, 2, 3, 24, 45}));
    EXPECT_EQ(t.videoSocket.FramesTo(2), 50) << "the full stream gets every frame";

    VideoTable unlinked;
    // States 1 and 0 are below the link, so five captures send nothing to either.
    unlinked.Linked(1, 0);
    unlinked.Capture(5);
    EXPECT_TRUE(unlinked.videoSocket.sent.empty());
}

TEST(TableVideo, AFrameOpensItsOpponentsPaneOnlyFromALinkedPeer) {
    VideoTable t;
    t.Linked(10, 10);
    VideoShow *left = t.video().vshow1[1];
    EXPECT_FALSE(left->isVisible());
    // The first picture from a linked peer opens the pane together with its frame, its local
    // picture, its enlarge command and its repaint timer.
    t.Receive(1, ColourFrame(Qt::red));
    EXPECT_TRUE(left->isVisible());
    EXPECT_TRUE(t.form().ImgKuang[1]->isVisible());
    EXPECT_TRUE(t.video().PicLocal[1]->isVisible());
    EXPECT_TRUE(t.video().ImCmd[5]->isVisible());
    EXPECT_TRUE(t.video().VshowTimer(1).IsActive());
    EXPECT_TRUE(Near(MiddleOf(left), Qt::red));
    // A second frame replaces the picture at once because Receive spaces frames a tenth of a
    // second apart.
    t.Receive(1, ColourFrame(Qt::blue));
    EXPECT_TRUE(Near(MiddleOf(left), Qt::blue));
    EXPECT_FALSE(t.video().vshow1[2]->isVisible());

    // Below the link: view 2 keeps the frame, view 1 drops it; neither shows it.
    VideoTable early;
    // Both opponents at state 1, below the link.
    early.Linked(1, 1);
    early.Receive(1, ColourFrame(Qt::red));
    early.Receive(2, ColourFrame(Qt::green));
    EXPECT_TRUE(early.video().state().LastFrames[1].isEmpty());
    EXPECT_FALSE(early.video().state().LastFrames[2].isEmpty());
    EXPECT_FALSE(early.video().vshow1[1]->isVisible());
    EXPECT_FALSE(early.video().vshow1[2]->isVisible());

    // A slot of somebody else's account, a slot out of range, bytes that are no picture.
    VideoTable stranger;
    stranger.Linked(10, 10);
    // Slot 1 now reports another account than the one seated on the left, so its frames no longer
    // match bob.
    stranger.videoSocket.peers[0].account = u"mallory"_qs;
    stranger.Receive(1, ColourFrame(Qt::red));
    // Slot 3 and slot -1 lie outside the two peer slots; neither may store a frame or open a pane.
    stranger.Receive(3, ColourFrame(Qt::red));
    stranger.Receive(-1, ColourFrame(Qt::red));
    EXPECT_TRUE(stranger.video().state().LastFrames[1].isEmpty());
    EXPECT_FALSE(stranger.video().vshow1[1]->isVisible());
}

TEST(TableVideo, AClosedPaneKeepsTheRightViewsFramesButPaintsNothing) {
    VideoTable t;
    t.Linked(10, 10);
    t.Receive(1, ColourFrame(Qt::red));
    t.Receive(2, ColourFrame(Qt::red));
    const QByteArray leftBefore = t.video().state().LastFrames[1];
    // Commands 4 and 8 close the left and right panes; ImgShow then appears as the way to reopen
    // each.
    QTest::mouseClick(t.video().ImCmd[4], Qt::LeftButton);
    QTest::mouseClick(t.video().ImCmd[8], Qt::LeftButton);
    for (int v : {1, 2}) {
        const auto at = static_cast<std::size_t>(v);
        EXPECT_TRUE(t.video().state().PaneClosed[at]);
        EXPECT_FALSE(t.video().vshow1[at]->isVisible());
        EXPECT_FALSE(t.form().ImgKuang[at]->isVisible());
        EXPECT_TRUE(t.video().ImgShow[at]->isVisible());
    }
    // ImCmdClick calls the handler directly, without a mouse event, to close an already closed
    // pane.
    t.video().ImCmdClick(4); // closing a closed pane changes nothing
    EXPECT_TRUE(t.video().ImgShow[1]->isVisible());

    const QByteArray green = ColourFrame(Qt::green);
    t.Receive(1, green);
    t.Receive(2, green);
    // While closed, view 1 keeps the frame from before closing and view 2 still records each new
    // one, so reopening view 2 can paint the newest.
    EXPECT_EQ(t.video().state().LastFrames[1], leftBefore) << "view 1 keeps the frame before";
    EXPECT_EQ(t.video().state().LastFrames[2], green) << "view 2 keeps the newest";

    QTest::mouseClick(t.video().ImgShow[2], Qt::LeftButton);
    EXPECT_FALSE(t.video().state().PaneClosed[2]);
    EXPECT_TRUE(t.video().vshow1[2]->isVisible());
    EXPECT_FALSE(t.video().ImgShow[2]->isVisible());
    // Reopening starts the repaint timer; firing it once paints the stored green frame and stops
    // it, so it runs as a single shot here.
    ASSERT_TRUE(t.video().VshowTimer(2).IsActive());
    t.video().VshowTimer(2).Fire();
    EXPECT_FALSE(t.video().VshowTimer(2).IsActive());
    EXPECT_TRUE(Near(MiddleOf(t.video().vshow1[2]), Qt::green));
}

TEST(TableVideo, TheBarsLightUnderThePointerAndThePaneTalksToItsPlayer) {
    VideoTable t;
    t.Linked(10, 10);
    t.Receive(1, ColourFrame(Qt::red));
    PictureBox *enlarge = t.video().ImCmd[5];
    // MouseMoveOver hovers the pointer; the hover face is checked by comparing pixmap cache keys
    // with pictures from the table's picture cache.
    MouseMoveOver(enlarge);
    EXPECT_EQ(enlarge->pixmap().cacheKey(), t.table->pictures().Picture(526).cacheKey());
    EXPECT_TRUE(t.video().CommandName->isVisible());
    EXPECT_EQ(t.video().CommandName->text(), u"放大"_qs);
    // The command name is shown as plain text.
    EXPECT_EQ(t.video().CommandName->textFormat(), Qt::PlainText);

    VideoShow *left = t.video().vshow1[1];
    // Leaving the bar for the pane restores the normal face, hides the name and brings up the
    // information panel for the player filmed there.
    MouseMoveOver(left);
    EXPECT_EQ(enlarge->pixmap().cacheKey(), t.table->pictures().Picture(521).cacheKey());
    EXPECT_FALSE(t.video().CommandName->isVisible());
    EXPECT_TRUE(t.table->panels().information().isVisible()) << "the player card comes up";
    EXPECT_EQ(t.table->panels().information().Inf[0]->text(), u"阿花"_qs);

    t.roles.events.clear();
    // A click at the pane's centre asks to address the player on view 1.
    QTest::mouseClick(left, Qt::LeftButton, {}, left->rect().center());
    EXPECT_EQ(t.roles.events, std::vector<std::string>{"AddressPlayer 1"});
}

TEST(TableVideo, ThePlayerCardFromAPaneLeavesThePanesBarToItsClicks) {
    struct Case {
        const char *name;
        QSize screen;
        int view;
        // The enlarge command sits at 5 for the left pane and 9 for the right.
        int enlarge; // ImCmd of the pane's enlarge button
    };
    for (const Case &c :
         {Case{"left, 1280x1024", {1280, 1024}, 1, 5}, Case{"right, 1280x1024", {1280, 1024}, 2, 9},
          Case{"left, 800x600", {800, 600}, 1, 5}, Case{"right, 800x600", {800, 600}, 2, 9}}) {
        SCOPED_TRACE(c.name);
        VideoTable t(c.screen);
        t.Linked(10, 10);
        // ReportFrame is called directly, without advancing the clock, since only one frame is
        // needed to open the pane.
        t.videoSocket.ReportFrame(c.view, ColourFrame(Qt::red));
        MouseMoveOver(t.video().vshow1[static_cast<std::size_t>(c.view)]);
        ASSERT_TRUE(t.table->panels().information().isVisible());
        // On its way from the picture to the bar the pointer has brought the card up.
        PictureBox *enlarge = t.video().ImCmd[static_cast<std::size_t>(c.enlarge)];
        // ClickOnTable clicks at a point of the window, so the click lands on whatever widget is
        // topmost there; a zoom window afterwards shows the information card did not cover the
        // bar.
        ClickOnTable(enlarge->mapTo(t.form().window(), enlarge->rect().center()),
                     t.form().window());
        ZoomWindowForm *zoom = t.video().ZoomWindow(c.view);
        ASSERT_NE(zoom, nullptr) << "the click reached the bar";
        EXPECT_TRUE(zoom->IsOpen());
    }
}

TEST(TableVideo, PhotosGoIntoTheAlbumAsPicturesAndEachSaysSo) {
    VideoTable t;
    t.Linked(10, 10);
    // Only view 2 has a picture; command 10 photographs that view.
    t.Receive(2, ColourFrame(Qt::blue));
    t.form().Sysmsg[0]->clear();
    t.form().Sysmsg[1]->clear();
    // The photo messages are compared by their exact text, as the table writes them.
    const QString taken = u"照相成功,照片保存在本机相册中。"_qs;
    QTest::mouseClick(t.video().ImCmd[10], Qt::LeftButton);
    // With both lines empty, the message lands in the first list and the second stays empty.
    EXPECT_EQ(t.Lines(), (QStringList{taken, QString()}));
    const QDir album(t.dir.filePath(u"photo"_qs));
    // Photos are saved as .bmp files in a photo folder under the table's directory; exactly one
    // exists after one photo.
    const QStringList photos = album.entryList({u"*.bmp"_qs}, QDir::Files);
    ASSERT_EQ(photos.size(), 1);
    const QImage photo(album.filePath(photos[0]));
    ASSERT_FALSE(photo.isNull());
    // (160,120) is the centre of the 320x240 frame, so the photo holds view 2's blue picture.
    EXPECT_TRUE(Near(photo.pixelColor(160, 120), Qt::blue));

    t.form().Sysmsg[1]->addItem(u"上一行"_qs);
    QTest::mouseClick(t.video().ImCmd[2], Qt::LeftButton);
    // Once the second line holds text, that text moves to the first list and the new message takes
    // the second.
    EXPECT_EQ(t.Lines(), (QStringList{u"上一行"_qs, taken})) << "the lower line moves up";

    // Command 0 opens the album folder; the fixture records the URL instead of opening it.
    QTest::mouseClick(t.video().ImCmd[0], Qt::LeftButton);
    ASSERT_EQ(t.opened.size(), 1u);
    EXPECT_EQ(t.opened[0], QUrl::fromLocalFile(album.path()));
}

TEST(TableVideo, AnEnlargedWindowShowsItsStreamAndClosesWithTheMinimisedTable) {
    VideoTable t;
    t.Linked(10, 10);
    t.Receive(2, ColourFrame(Qt::green));
    // Command 9 opens the right view's enlarged window, which is named after its view and recorded
    // as ZoomView 2.
    QTest::mouseClick(t.video().ImCmd[9], Qt::LeftButton);
    ZoomWindowForm *right = t.video().ZoomWindow(2);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->IsOpen());
    EXPECT_EQ(right->objectName(), u"frm_Remote2"_qs);
    EXPECT_EQ(t.video().state().ZoomView, 2);
    ASSERT_TRUE(t.video().Timer_Zoom.IsActive());
    // The zoom timer paints the first picture into the window and then stops, so one firing is
    // enough.
    t.video().Timer_Zoom.Fire();
    EXPECT_FALSE(t.video().Timer_Zoom.IsActive());
    VideoShow *pane = &right->Pane();
    EXPECT_TRUE(pane->HasPicture());

    t.Receive(2, ColourFrame(Qt::red));
    // Later frames reach the enlarged pane as well as the table pane.
    EXPECT_TRUE(Near(MiddleOf(pane), Qt::red)) << "the window follows the stream";

    // CloseEnlargedWindows is called directly as the table window goes down, and every enlarged
    // window closes with it.
    t.video().CloseEnlargedWindows(); // the table window went down
    EXPECT_FALSE(right->IsOpen());
}

TEST(TableVideo, LeavingDropsThePeersOnlyWhileLoggedIn) {
    VideoTable t;
    t.Linked(10, 10);
    t.Receive(1, ColourFrame(Qt::red));
    // PlayerLeft hides the view's pane and frame but sends nothing to the relay; that is left to
    // UnlinkAccount.
    t.video().PlayerLeft(1);
    EXPECT_FALSE(t.video().vshow1[1]->isVisible());
    EXPECT_FALSE(t.form().ImgKuang[1]->isVisible());
    t.video().UnlinkAccount(u"bob"_qs);
    // Bob is on slot 1, so unlinking his account drops slot 1 only.
    EXPECT_EQ(t.videoSocket.calls, std::vector<std::string>{"drop 1"});

    t.Receive(2, ColourFrame(Qt::red));
    t.videoSocket.calls.clear();
    // DropPeers drops both slots in order and clears the right player's id, last frame and pane.
    t.video().DropPeers();
    EXPECT_EQ(t.videoSocket.calls, (std::vector<std::string>{"drop 1", "drop 2"}));
    EXPECT_TRUE(t.table->state.Player[2].UserId.isEmpty());
    EXPECT_TRUE(t.video().state().LastFrames[2].isEmpty());
    EXPECT_FALSE(t.video().vshow1[2]->isVisible());

    VideoTable loggedOut;
    loggedOut.Linked(10, 10);
    // Once the relay is lost, neither unlinking nor dropping sends anything.
    loggedOut.videoSocket.ReportServerState(0);
    loggedOut.video().UnlinkAccount(u"bob"_qs);
    loggedOut.video().DropPeers();
    EXPECT_TRUE(loggedOut.videoSocket.calls.empty());

    // Shutdown logs out of the relay, as its last call.
    t.video().Shutdown();
    EXPECT_EQ(t.videoSocket.calls.back(), "logout");
}

TEST(TableVideo, TheCameraOpensWithItsFirstPictureAndTheLocalSeatLearntMeanwhileStays) {
    // The camera is not fired here, so it stays in its opening state.
    VideoTable t(false);
    EXPECT_FALSE(t.table->state.VideoReady) << "opening waits for the first picture";
    EXPECT_FALSE(t.Preview()->isVisible());
    // The local seat arrives while the camera is still opening: the opening goes on.
    t.SeatInfo(SeatInfoFrame(2, 2, "alice", u"小明"_qs, 1200, false));
    EXPECT_EQ(t.table->state.Player[0].Seat, 2);
    TestPatternCapture *camera = t.Camera();
    ASSERT_TRUE(camera->FrameTimer().IsActive());
    EXPECT_TRUE(camera->IsOpening());
    camera->FrameTimer().Fire();
    EXPECT_TRUE(t.table->state.VideoReady);
    EXPECT_TRUE(t.Preview()->isVisible());
    EXPECT_EQ(t.video().vcap1(), camera);
    // No camera-unavailable message may appear once the first picture has opened the camera.
    EXPECT_FALSE(t.Lines().contains(u"您没有视频设备或您的视频源正在使用。"_qs));
    EXPECT_EQ(t.table->state.Player[0].Seat, 2);
    // With the camera ready, the start button is no longer latched.
    EXPECT_FALSE(t.table->state.ButtonLatch[TableButton::Start]) << "the start button is offered";
}

TEST(TableVideo, AfterTheRelayIsLostStoppedPanesDimAndTheNextLoginLinksAgain) {
    VideoTable t;
    t.Linked(15, 15);
    t.Receive(1, ColourFrame(Qt::red));
    t.Receive(2, ColourFrame(Qt::red));
    VideoShow *left = t.video().vshow1[1];
    VideoShow *right = t.video().vshow1[2];

    // Carol's link ends alone: her pane dims, bob's goes on.
    t.videoSocket.ReportPeerState(2, {}, 0);
    EXPECT_TRUE(right->IsDimmed());
    EXPECT_FALSE(left->IsDimmed());
    const QColor dimmed = MiddleOf(right);
    EXPECT_TRUE(right->isVisible()) << "the last picture stays";
    // Pure red has 255 in its red channel, so anything under 160 shows the picture was darkened.
    EXPECT_LT(dimmed.red(), 160);

    // The relay connection goes: every pane dims; the next login links both again.
    t.videoSocket.peers = {};
    t.videoSocket.ReportServerState(0);
    EXPECT_TRUE(left->IsDimmed());
    t.videoSocket.calls.clear();
    t.videoSocket.ReportServerState(2);
    EXPECT_EQ(t.Connects(), (std::vector<std::string>{"connect bob 1", "connect carol 2"}));
    t.videoSocket.peers = {{{u"bob"_qs, 15}, {u"carol"_qs, 15}}};
    // The peers are at 15 again, yet a repaint from the timer alone keeps the pane dimmed; only a
    // new frame brightens it.
    t.video().VshowTimer(1).Fire();
    EXPECT_TRUE(left->IsDimmed()) << "a repaint keeps a stopped pane dimmed";
    t.Receive(1, ColourFrame(Qt::red));
    EXPECT_FALSE(left->IsDimmed());
    EXPECT_TRUE(Near(MiddleOf(left), Qt::red));
}

TEST(TableVideo, AnOpponentWithoutAPictureShowsHisPortraitAndGivesNoPhoto) {
    VideoTable t;
    t.Linked(10, 10);
    t.form().Sysmsg[0]->clear();
    t.form().Sysmsg[1]->clear();
    // No camera: the peer's last frame is empty. Bytes that are no picture open nothing either.
    t.Receive(1, QByteArray());
    t.Receive(2, QByteArray("\xff\xd8 not a picture", 16));
    for (int v : {1, 2}) {
        EXPECT_FALSE(t.video().vshow1[static_cast<std::size_t>(v)]->isVisible()) << v;
        EXPECT_FALSE(t.video().PicLocal[static_cast<std::size_t>(v)]->isVisible()) << v;
    }
    // Their bars are hidden with the panes; a photo asked for anyway takes nothing.
    t.video().ImCmdClick(6);
    t.video().ImCmdClick(10);
    EXPECT_EQ(t.Lines(),
              (QStringList{u"照相失败,照片没有保存。"_qs, u"照相失败,照片没有保存。"_qs}));
    // A failed photo leaves no file in the album.
    EXPECT_TRUE(QDir(t.dir.filePath(u"photo"_qs)).entryList(QDir::Files).isEmpty());

    // A picture opens the pane; the camera switched off over there (an empty frame) closes it
    // again, and the next picture reopens it.
    t.Receive(1, ColourFrame(Qt::red));
    EXPECT_TRUE(t.video().vshow1[1]->isVisible());
    // An empty frame after a picture closes the pane and its frame and clears the stored frame;
    // the next picture opens it again.
    t.Receive(1, QByteArray());
    EXPECT_FALSE(t.video().vshow1[1]->isVisible());
    EXPECT_FALSE(t.form().ImgKuang[1]->isVisible());
    EXPECT_TRUE(t.video().state().LastFrames[1].isEmpty());
    t.Receive(1, ColourFrame(Qt::blue));
    EXPECT_TRUE(t.video().vshow1[1]->isVisible());
    EXPECT_TRUE(Near(MiddleOf(t.video().vshow1[1]), Qt::blue));
}

TEST(TableVideo, TheCameraSwitchStopsFilmingAndSendingAndIsRemembered) {
    VideoTable t;
    t.Linked(15, 15);
    t.Capture(1);
    // CameraSwitchCommand is the switch's index in ImCmd; its face is compared by pixmap cache key
    // before and after.
    PictureBox *cameraSwitch = t.video().ImCmd[CameraSwitchCommand];
    ASSERT_TRUE(cameraSwitch->isVisible());
    const qint64 onFace = cameraSwitch->pixmap().cacheKey();

    t.videoSocket.sent.clear();
    // Switching off stops filming, clears VideoReady, hides the preview so the portrait shows, and
    // sends each of the two peers an empty frame.
    ClickAt(cameraSwitch);
    EXPECT_FALSE(t.video().state().CameraOn);
    EXPECT_FALSE(t.table->state.VideoReady);
    EXPECT_FALSE(t.Preview()->isVisible()) << "the portrait shows again";
    EXPECT_FALSE(t.Camera()->FrameTimer().IsActive()) << "nothing is filmed";
    EXPECT_NE(cameraSwitch->pixmap().cacheKey(), onFace);
    ASSERT_EQ(t.videoSocket.sent.size(), 2u) << "each peer hears that the picture went";
    for (const auto &sent : t.videoSocket.sent)
        EXPECT_TRUE(sent.what == "frame" && sent.data.isEmpty());
    t.videoSocket.sent.clear();
    // StartCamera is what a new local seat calls; while the switch is off it starts nothing, so
    // three captures film and send nothing.
    t.video().StartCamera(); // the local seat arriving again
    t.Capture(3);
    EXPECT_TRUE(t.videoSocket.sent.empty());
    EXPECT_FALSE(t.Camera()->FrameTimer().IsActive());

    // The next table starts with the switch as the player left it.
    VideoTable next(false, [&](TableFixture &f) {
        // The switch setting lives in video.ini; copying it and rebuilding the table before Start
        // makes the next table read the switched-off setting.
        QFile::copy(t.dir.filePath(u"video.ini"_qs), f.dir.filePath(u"video.ini"_qs));
        f.table = f.MakeTable();
    });
    EXPECT_FALSE(next.video().state().CameraOn);
    EXPECT_TRUE(next.video().ImCmd[CameraSwitchCommand]->isVisible());
    // While the switch is off the next table may have no camera at all, or one whose timer is
    // stopped.
    ASSERT_TRUE(!next.Camera() || !next.Camera()->FrameTimer().IsActive());
    // Switching on creates the camera, whose first picture then opens it as usual.
    ClickAt(next.video().ImCmd[CameraSwitchCommand]);
    ASSERT_NE(next.Camera(), nullptr);
    next.Camera()->FrameTimer().Fire();
    EXPECT_TRUE(next.table->state.VideoReady);
    EXPECT_TRUE(next.Preview()->isVisible());
}

TEST(TableVideo, LeavingTheTableStopsTheCameraAndTheRelayUntilTheNextTable) {
    VideoTable t;
    t.Linked(15, 15);
    t.Receive(1, ColourFrame(Qt::red));
    // The relay is lost before leaving, so leaving must still stop everything and clear the pane
    // that relay left behind.
    t.videoSocket.ReportServerState(0); // the relay is lost at the table
    t.videoSocket.calls.clear();
    // Leaving for the hall stops the camera and sends a logout as its only relay call.
    t.table->exits().LeaveForHall();
    EXPECT_FALSE(t.Camera()->FrameTimer().IsActive()) << "nothing is filmed in the hall";
    EXPECT_FALSE(t.table->state.VideoReady);
    EXPECT_EQ(t.videoSocket.calls, std::vector<std::string>{"logout"}) << "no relay in the hall";
    EXPECT_FALSE(t.video().vshow1[1]->isVisible()) << "the lost relay's pane is cleared";
    EXPECT_TRUE(t.video().state().LastFrames[1].isEmpty());

    t.videoSocket.calls.clear();
    // The hall order that seats the player again logs into the relay and restarts the camera
    // timer, and its first picture opens the camera.
    t.table->HallOrder(0x16); // the hall seats the player again
    EXPECT_EQ(t.videoSocket.calls, std::vector<std::string>{"login alice"});
    ASSERT_TRUE(t.Camera()->FrameTimer().IsActive());
    t.Camera()->FrameTimer().Fire();
    EXPECT_TRUE(t.table->state.VideoReady);
}

TEST(TableVideo, APaneDecodesOnlyTheNewestFrameOncePerPictureTheScreenShows) {
    VideoTable t;
    t.Linked(15, 15);
    t.Receive(1, ColourFrame(Qt::red));
    ClickAt(t.video().ImCmd[5]);
    VideoShow *pane = t.video().vshow1[1];
    // The enlarged window of view 1 shares the pane's stream; firing the zoom timer paints its
    // first picture.
    VideoShow *enlarged = &t.video().ZoomWindow(1)->Pane();
    t.video().Timer_Zoom.Fire();
    ASSERT_TRUE(Near(MiddleOf(pane), Qt::red));

    // A burst within one picture of the screen: the pane waits, then shows the newest only.
    const QByteArray blue = ColourFrame(Qt::blue);
    // Three frames in one burst with no clock advance: a picture, bytes that are no picture, and
    // the newest picture.
    for (const QByteArray &frame : {ColourFrame(Qt::green), QByteArray("no picture"), blue})
        t.videoSocket.ReportFrame(1, frame);
    EXPECT_TRUE(Near(MiddleOf(pane), Qt::red)) << "nothing decoded before the screen is due";
    // The burst is held back until the decode timer fires after the screen's next picture is due.
    ASSERT_TRUE(t.video().DecodeTimer(1).IsActive());
    t.clock.Advance(0.05);
    t.video().DecodeTimer(1).Fire();
    // Only the newest frame is decoded, so green and the bad bytes are skipped and the stored
    // frame becomes blue.
    EXPECT_TRUE(Near(MiddleOf(pane), Qt::blue));
    EXPECT_TRUE(Near(MiddleOf(enlarged), Qt::blue)) << "the enlarged window shows the same picture";
    EXPECT_EQ(t.video().state().LastFrames[1], blue);

    // What no sender makes is refused: another size.
    QImage large(640, 480, QImage::Format_RGB32);
    large.fill(Qt::yellow);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    large.save(&buffer, "JPEG");
    t.Receive(1, jpeg);
    EXPECT_TRUE(Near(MiddleOf(pane), Qt::blue));
    EXPECT_EQ(t.video().state().LastFrames[1], blue);
}

// The enlarged window is drawn on the table window: it goes where the table
// goes, and each size step places it on the table afresh.
TEST(TableVideo, AnEnlargedWindowStepsInItsPlaceOnTheTableWhereverTheTableIs) {
    VideoTable t;
    t.Linked(10, 10);
    t.Receive(1, ColourFrame(Qt::red));
    ClickAt(t.video().ImCmd[5]);
    ZoomWindowForm *left = t.video().ZoomWindow(1);
    ASSERT_NE(left, nullptr);
    const QRect opened = t.form().frameGeometry();
    // The table moves by (150,90) before the size step, so a position taken from the old screen
    // place would be wrong.
    t.form().move(t.form().pos() + QPoint(150, 90));
    ASSERT_NE(t.form().frameGeometry(), opened);
    // The size commands of the zoom window step its size; index 2 makes it one size smaller.
    ClickAt(left->ImgCmd[2]); // one size smaller
    ASSERT_EQ(left->Size(), ZoomSize::Small);
    // The expected size comes from ZoomGeometry with the table's current units, not from the
    // window itself.
    const Units units{t.table->state.UnitX, t.table->state.UnitY};
    const QSize size = ZoomGeometry(ZoomSize::Small, false, units).window;
    EXPECT_EQ(left->parentWidget(), t.form().window());
    // The window is a child of the table window and is placed in table coordinates from
    // form().rect(), so the move leaves its expected place unchanged.
    EXPECT_EQ(left->pos(), ZoomPlace(ZoomWindow::Left, ZoomSize::Small, t.form().rect(), size));
}

} // namespace
} // namespace drovash::testing
