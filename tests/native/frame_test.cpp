/*
 * Plays whole frames through PlayFrame on scripted images and checks the key calls, the hold
 * counter and the contact list they leave behind. ScriptedCapture supplies the images, the
 * fixture's keys append to the shared recordedCalls, and TakeCalls empties that recording, so an
 * expectation sees just the calls since the last take. Contacts and counter live in a FrameState
 * that carries over from frame to frame, which is why the looping tests reuse one.
 */
#include "frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_fixture.h"

namespace skarnel {
namespace {

const KeyCall kCaptureAim{"CaptureAimSquare"};
const KeyCall kCaptureRadar{"CaptureRadar"};

// Hands out the same two images in every frame, noting each capture in the recording when asked.
class ScriptedCapture : public FrameCapture {
 public:
  ScriptedCapture(Image aim, Image radar) : aim_(std::move(aim)), radar_(std::move(radar)) {}

  PixelBuffer CaptureAimSquare() override {
    // Captures go into the same recording as the key calls, so their order relative to the keys
    // can be checked.
    if (noteCaptures) recordedCalls.push_back(kCaptureAim);
    return aim_.View();
  }
  PixelBuffer CaptureRadar() override {
    if (noteCaptures) recordedCalls.push_back(kCaptureRadar);
    return radar_.View();
  }

  Image& aim() { return aim_; }
  bool noteCaptures = false;

 private:
  Image aim_;
  Image radar_;
};

using PlayFrameTest = FrameTest;

TEST_F(PlayFrameTest, RunsTheStepsInOrder) {
  // A contact left from the last frame, next to this frame's, and a hold this frame's countdown
  // ends.
  state.contacts.Test({30, 31}, kGreen);
  state.powerUpHold.counter = 0;

  // The green radar pixel gives offset {-5, -5}, left of the centre at (35, 35), and the white one
  // next to the centre sets off the left manoeuvre.
  ScriptedCapture capture(AimImage({{17, 25, kGreen}}),
                          RadarImage({{30, 30, kGreen}, {36, 34, kWhite}}));
  capture.noteCaptures = true;
  PlayFrame(state, keys, capture);

  EXPECT_EQ(TakeCalls(), Join({{kCaptureAim, kShot, kCaptureRadar}, Manoeuvre(LEFT), kSteerLeft}));
  EXPECT_EQ(state.powerUpHold.counter, -1);
  // Had last frame's contact at (30, 31) survived, it would have swallowed the pixel at (30, 30),
  // and the list would read {-5, -4}.
  EXPECT_EQ(state.contacts.List(), (std::vector<Point>{{-5, -5}}));
}

TEST_F(PlayFrameTest, EveryFrameHasItsOneShot) {
  // Two target pixels, one in each colour, still make one shot a frame.
  ScriptedCapture capture(AimImage({{17, 25, kGreen}, {2, 40, kAltGreen}}), RadarImage());
  for (int frame = 0; frame < 3; ++frame) {
    PlayFrame(state, keys, capture);
    EXPECT_EQ(TakeCalls(), std::vector{kShot});
  }
}

TEST_F(PlayFrameTest, APowerUpHoldsTheCourseForTenFramesWithoutASighting) {
  struct Frame {
    bool sighting;
    std::int64_t ttl;
  };
  struct Script {
    std::string name;
    std::vector<Frame> frames;
  };
  // A sighting while the counter is below 0 sets it to 10, and a frame without one takes 1 off:
  // the tenth frame after it ends at 0, the eleventh at -1. A sighting at 6 leaves 6 standing, so
  // such frames lengthen the hold.
  const Script scripts[] = {
      {"one sighting",
       {{true, 10}, {false, 9}, {false, 8}, {false, 7}, {false, 6}, {false, 5}, {false, 4},
        {false, 3}, {false, 2}, {false, 1}, {false, 0}, {false, -1}, {false, -2}}},
      {"sightings during the hold neither renew nor count",
       {{false, -2}, {true, 10}, {false, 9}, {false, 8}, {false, 7}, {false, 6}, {true, 6},
        {true, 6}, {false, 5}, {false, 4}, {false, 3}, {false, 2}, {false, 1}, {false, 0},
        {false, -1}, {true, 10}}},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    FrameState run;
    ScriptedCapture capture(AimImage(), RadarImage({{40, 20, kGreen}}));
    for (std::size_t i = 0; i < script.frames.size(); ++i) {
      const Frame& frame = script.frames[i];
      SCOPED_TRACE(testing::Message() << "frame " << i + 1);
      // The image is kept between frames, so a frame without a sighting must paint the pixel black
      // again.
      capture.aim().Set(0, 0, frame.sighting ? kPowerUp : kBlack);
      PlayFrame(run, keys, capture);
      EXPECT_EQ(run.powerUpHold.counter, frame.ttl);
      // Steering runs only once the counter is below 0 again, and then in every frame.
      EXPECT_EQ(TakeCalls(), Join({frame.sighting ? kSighting : std::vector<KeyCall>{},
                                   frame.ttl < 0 ? kSteerRight : std::vector<KeyCall>{}}));
    }
  }
}

TEST_F(PlayFrameTest, TheHoldPausesSteeringButNotTheWallCheck) {
  // The countdown takes 5 to 4, still not below 0, so the contact on the right is listed but not
  // steered for.
  state.powerUpHold.counter = 5;
  ScriptedCapture capture(AimImage(), RadarImage({{35, 35, kWhite}, {40, 20, kGreen}}));
  PlayFrame(state, keys, capture);
  EXPECT_EQ(TakeCalls(), Manoeuvre(RIGHT));
  EXPECT_EQ(state.contacts.List(), (std::vector<Point>{{5, -15}}));
}

TEST_F(PlayFrameTest, KeepsTheContactListsMemoryFromFrameToFrame) {
  std::vector<Pixel> grid;
  for (std::int32_t y = 0; y < 70; y += 3) {
    for (std::int32_t x = 0; x < 70; x += 3) grid.push_back({x, y, kGreen});
  }
  ScriptedCapture capture(AimImage(), RadarImage(grid));
  // Taken before the first frame: a reallocation in a later one would show as a different address.
  const Point* memory = state.contacts.List().data();
  ASSERT_GE(state.contacts.List().capacity(), 576u);
  for (int frame = 0; frame < 3; ++frame) {
    PlayFrame(state, keys, capture);
    EXPECT_EQ(state.contacts.List().size(), 576u);
    EXPECT_EQ(state.contacts.List().data(), memory);
    EXPECT_EQ(TakeCalls(), kSteerRight);
  }
}

}  // namespace
}  // namespace skarnel
