#include "platform/backend/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/backend/Png.h"
#include "platform/sys/Clock.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"
#include "tests/support/InstalledUi.h"

namespace {

constexpr double kSecond = 1.0 / 86400.0;
constexpr double kForever = std::numeric_limits<double>::infinity();

// The backends of these tests move the test's clock, the clock in use.
class HeadlessBackendTest : public ::testing::Test {
protected:
    double Seconds() const { return (clock.Now() - VirtualClock::kDefaultStart) * 86400.0; }

    VirtualClock clock;
    InstalledUi time{&clock};
};

TEST_F(HeadlessBackendTest, ScreenSize)
{
    HeadlessBackend standard;
    EXPECT_EQ(standard.ScreenWidth(), 1024);
    EXPECT_EQ(standard.ScreenHeight(), 768);
    EXPECT_EQ(standard.PixelsPerInch(), 96);

    HeadlessBackend small(320, 200);
    EXPECT_EQ(small.ScreenWidth(), 320);
    small.PushResize(640, 480);
    EXPECT_EQ(small.ScreenWidth(), 320) << "the size changes when the event arrives";
    BackendEvent e = small.NextEvent(kForever);
    EXPECT_EQ(e.kind, EventKind::Resize);
    EXPECT_EQ(small.ScreenWidth(), 640);
    EXPECT_EQ(small.ScreenHeight(), 480);
}

TEST_F(HeadlessBackendTest, FedEventsComeInOrderWithoutMovingTheClock)
{
    HeadlessBackend b;
    b.PushKey(vk::Return, ssShift);
    b.PushText("ż"_a);
    b.PushClick(10, 20);
    double deadline = clock.Now() + kSecond;
    struct Expected {
        EventKind kind;
        int key, x, y;
    } expected[] = {
        {EventKind::KeyDown, 13, 0, 0}, {EventKind::KeyUp, 13, 0, 0}, {EventKind::TextInput, 0, 0, 0},
        {EventKind::MouseMove, 0, 10, 20}, {EventKind::MouseDown, 0, 10, 20}, {EventKind::MouseUp, 0, 10, 20},
    };
    for (const Expected& x : expected) {
        BackendEvent e = b.NextEvent(deadline);
        EXPECT_EQ(e.kind, x.kind);
        EXPECT_EQ(e.key, x.key);
        EXPECT_EQ(e.x, x.x);
        EXPECT_EQ(e.y, x.y);
        if (e.kind == EventKind::KeyDown) {
            EXPECT_EQ(e.shift, ssShift);
        }
        if (e.kind == EventKind::TextInput) {
            EXPECT_EQ(e.text, AnsiString("\xBF"));
        }
        if (e.kind == EventKind::MouseDown) {
            EXPECT_EQ(e.button, mbLeft);
        }
    }
    EXPECT_EQ(Seconds(), 0.0);
    EXPECT_EQ(b.PointerX(), 10);
    // Nothing fed: a wait with a deadline runs the clock to it, an endless one ends the run.
    EXPECT_EQ(b.NextEvent(deadline).kind, EventKind::None);
    EXPECT_NEAR(Seconds(), 1.0, 1e-6);
    EXPECT_EQ(b.NextEvent(kForever).kind, EventKind::Quit);
}

// The backend moves the clock in use and has none of its own: on the real clock it cannot run,
// and says so instead of leaving time standing still.
TEST_F(HeadlessBackendTest, OnTheRealClockAWaitIsAnError)
{
    HeadlessBackend b;
    b.PushKey(vk::Return);
    RealClock wall;
    InstalledUi onTheWall{&wall};
    try {
        b.NextEvent(kForever);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.Message.c_str()).find("virtual clock"), std::string::npos) << e.Message.c_str();
    }
}

// A loop as the application runs it: a one-second timer whose every deadline follows the last.
// `ticks` seconds fed as ticks fire the timer exactly that many times.
TEST_F(HeadlessBackendTest, TicksRunTimersOnTheVirtualClock)
{
    HeadlessBackend b;
    double next = clock.Now() + kSecond;
    int fired = 0;
    std::vector<double> firedAt;
    b.PushTicks(3);
    b.PushKey('A');
    for (;;) {
        BackendEvent e = b.NextEvent(next);
        if (e.kind == EventKind::KeyDown)
            break;
        ASSERT_EQ(e.kind, EventKind::None);
        ++fired;
        firedAt.push_back(Seconds());
        next += kSecond;
    }
    EXPECT_EQ(fired, 3);
    ASSERT_EQ(firedAt.size(), 3u);
    EXPECT_NEAR(firedAt[2], 3.0, 1e-6);
    EXPECT_NEAR(Seconds(), 3.0, 1e-6);

    // A half-second timer fires twice per tick; with no timer a tick still moves one second.
    clock.Set(VirtualClock::kDefaultStart);
    HeadlessBackend h;
    next = clock.Now() + kSecond / 2;
    h.PushTicks(2);
    h.PushQuit();
    fired = 0;
    while (h.NextEvent(next).kind == EventKind::None && fired < 100) {
        ++fired;
        next += kSecond / 2;
    }
    EXPECT_EQ(fired, 4);
    EXPECT_NEAR(Seconds(), 2.0, 1e-6);
    clock.Set(VirtualClock::kDefaultStart);
    HeadlessBackend idle;
    idle.PushTicks(2);
    idle.PushQuit();
    EXPECT_EQ(idle.NextEvent(kForever).kind, EventKind::Quit);
    EXPECT_NEAR(Seconds(), 2.0, 1e-6);
}

TEST_F(HeadlessBackendTest, TimeSpentInsideATickCountsTowardsIt)
{
    // A synchronous sound in a timer event moves the clock on by 2.5 seconds: the tick that
    // was running is over, and so is the next, whose second began before the sound ended.
    HeadlessBackend b;
    double next = clock.Now() + kSecond;
    b.PushTicks(1);
    b.PushKey('B');
    EXPECT_EQ(b.NextEvent(next).kind, EventKind::None);
    clock.AdvanceSeconds(2.5);
    next += kSecond;
    EXPECT_EQ(b.NextEvent(next).kind, EventKind::KeyDown) << "input before the overdue timer";
    EXPECT_NEAR(Seconds(), 3.5, 1e-6);
    EXPECT_EQ(b.NextEvent(next).kind, EventKind::KeyUp);
}

TEST_F(HeadlessBackendTest, FeederIsAskedOnlyWhenTheQueueIsEmpty)
{
    HeadlessBackend b;
    std::vector<std::string> script = {"key", "tick", "quit"};
    std::size_t line = 0;
    int asked = 0;
    b.Feeder = [&](HeadlessBackend& self) {
        ++asked;
        if (line == script.size())
            return;
        const std::string& command = script[line++];
        if (command == "key")
            self.PushKey(vk::Escape);
        else if (command == "tick")
            self.PushTicks(1);
        else
            self.PushQuit();
    };
    // A poll (messages processed inside a handler, or a timer already due) never asks.
    EXPECT_EQ(b.NextEvent(clock.Now()).kind, EventKind::None);
    EXPECT_EQ(asked, 0);
    double next = clock.Now() + kSecond;
    EXPECT_EQ(b.NextEvent(next).kind, EventKind::KeyDown);
    EXPECT_EQ(b.NextEvent(next).kind, EventKind::KeyUp);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(b.NextEvent(next).kind, EventKind::None);  // the tick reaches the timer
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(b.NextEvent(next + kSecond).kind, EventKind::Quit);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(b.NextEvent(kForever).kind, EventKind::Quit);  // the script has ended
    EXPECT_EQ(asked, 4);
}

// An environment installed inside another keeps the virtual clock already in use (a fixture's
// surroundings and the page's application share one clock) and puts back what it found.
TEST_F(HeadlessBackendTest, AnEnclosedEnvironmentKeepsTheClockInUse)
{
    TApplication app;
    HeadlessBackend b;
    {
        InstalledUi inner{app, nullptr, {.backend = &b}};
        EXPECT_EQ(&ClockInUse(), &clock);
        EXPECT_EQ(Application, &app);
        EXPECT_EQ(b.NextEvent(clock.Now() + kSecond).kind, EventKind::None);
        EXPECT_NEAR(Seconds(), 1.0, 1e-6) << "the enclosing clock moved";
    }
    EXPECT_EQ(&ClockInUse(), &clock);
    EXPECT_EQ(Application, nullptr);
    EXPECT_EQ(app.GetBackend(), nullptr);
}

TEST_F(HeadlessBackendTest, ScreenshotOfTheLastFrame)
{
    HeadlessBackend b(64, 48);
    auto path = (std::filesystem::temp_directory_path() / ("kwz_shot_" + std::to_string(::getpid()) + ".png")).string();

    // Before any frame: a black screen of the screen's size.
    ASSERT_TRUE(b.WriteScreenshot(path));
    PngImage image;
    ASSERT_TRUE(ReadPng(path, image));
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 48);
    EXPECT_EQ(image.At(5, 5), 0xFF000000u);

    raster::Surface frame(64, 48, clBtnFace);
    for (int y = 10; y < 20; ++y)
        for (int x = 30; x < 40; ++x)
            frame.at(x, y) = raster::ToPixel(clRed, 0);  // alpha never reaches the file
    frame.at(63, 47) = raster::ToPixel(RGB(1, 2, 3));
    b.Present(frame);
    EXPECT_EQ(b.FramesPresented(), 1);
    ASSERT_TRUE(b.WriteScreenshot(path));
    ASSERT_TRUE(ReadPng(path, image));
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 48);
    EXPECT_EQ(image.At(0, 0), raster::ToPixel(clBtnFace));
    EXPECT_EQ(image.At(30, 10), raster::ToPixel(clRed));
    EXPECT_EQ(image.At(39, 19), raster::ToPixel(clRed));
    EXPECT_EQ(image.At(40, 19), raster::ToPixel(clBtnFace));
    EXPECT_EQ(image.At(63, 47), raster::ToPixel(RGB(1, 2, 3)));
    std::filesystem::remove(path);

    std::string error;
    EXPECT_FALSE(b.WriteScreenshot("/nonexistent-folder/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
}

TEST(Png, DamagedFilesAreRefused)
{
    auto path = (std::filesystem::temp_directory_path() / ("kwz_bad_" + std::to_string(::getpid()) + ".png")).string();
    raster::Surface s(7, 5, clBlue);
    ASSERT_TRUE(WritePng(path, s.width(), s.height(), s.bytes(), s.pitch()));
    auto size = std::filesystem::file_size(path);
    std::filesystem::resize_file(path, size / 2);
    PngImage image;
    std::string error;
    EXPECT_FALSE(ReadPng(path, image, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(image.width, 0);
    std::filesystem::remove(path);
    EXPECT_FALSE(ReadPng(path, image, &error));
}

} // namespace
