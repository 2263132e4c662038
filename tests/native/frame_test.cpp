#include "frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_test_support.h"

namespace skarnel {
namespace {

constexpr ColorTriple kGreen{0, 255, 0};
constexpr ColorTriple kPowerUp{255, 153, 153};
constexpr ColorTriple kWhite{255, 255, 255};

const KeyCall kCaptureAim{"CaptureAimSquare"};
const KeyCall kCaptureRadar{"CaptureRadar"};
const std::vector<KeyCall> kSighting{{"Release", RIGHT}, {"Release", LEFT}};
const std::vector<KeyCall> kSteerRight{{"Release", LEFT}, {"HoldDown", RIGHT}};

// Hands out the same two images in every frame, noting each capture in the recording when asked.
class ScriptedCapture : public FrameCapture {
 public:
  ScriptedCapture(Image aim, Image radar) : aim_(std::move(aim)), radar_(std::move(radar)) {}

  PixelBuffer CaptureAimSquare() override {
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

std::vector<KeyCall> Join(std::vector<KeyCall> a, const std::vector<KeyCall>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class PlayFrameTest : public testing::Test {
 protected:
  void SetUp() override { recordedCalls.clear(); }

  FrameState state;
  GameKeys keys{RecordingKeys()};
};

TEST_F(PlayFrameTest, RunsTheStepsInOrderOnAFreshState) {
  // Leftovers that each reset must clear, and a hold that this frame's countdown ends.
  state.Can_Shoot = 0;
  state.PowerUpInfo = {1, 0};
  state.nbr = {{5, 0}};
  state.neighbors = 1;
  state.dis = 0;
  state.grell = {0, 0};

  ScriptedCapture capture(AimImage({{17, 25, kGreen}}),
                          RadarImage({{30, 30, kGreen}, {36, 34, kWhite}}));
  capture.noteCaptures = true;
  PlayFrame(state, keys, capture);

  EXPECT_EQ(TakeCalls(),
            Join(Join({kCaptureAim, {"SendInput", SPACEBAR, 6}, kCaptureRadar}, Manoeuvre(LEFT)),
                 {{"Release", RIGHT}, {"HoldDown", LEFT}}));
  EXPECT_EQ(state.PowerUpInfo.TTL, -1);
  EXPECT_EQ(state.nbr, (std::vector<Point>{{-5, -5}}));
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
      capture.aim().Set(0, 0, frame.sighting ? kPowerUp : kBlack);
      PlayFrame(run, keys, capture);
      EXPECT_EQ(run.PowerUpInfo.TTL, frame.ttl);
      // Steering runs only once the counter is below 0 again, and then in every frame.
      EXPECT_EQ(TakeCalls(), Join(frame.sighting ? kSighting : std::vector<KeyCall>{},
                                  frame.ttl < 0 ? kSteerRight : std::vector<KeyCall>{}));
    }
  }
}

TEST_F(PlayFrameTest, TheHoldPausesSteeringButNotTheWallCheck) {
  state.PowerUpInfo.TTL = 5;
  ScriptedCapture capture(AimImage(), RadarImage({{35, 35, kWhite}, {40, 20, kGreen}}));
  PlayFrame(state, keys, capture);
  EXPECT_EQ(TakeCalls(), Manoeuvre(RIGHT));
  EXPECT_EQ(state.nbr, (std::vector<Point>{{5, -15}}));
}

TEST_F(PlayFrameTest, KeepsTheContactListsMemoryFromFrameToFrame) {
  std::vector<Pixel> grid;
  for (std::int32_t y = 0; y < 70; y += 3) {
    for (std::int32_t x = 0; x < 70; x += 3) grid.push_back({x, y, kGreen});
  }
  ScriptedCapture capture(AimImage(), RadarImage(grid));
  const Point* memory = state.nbr.data();
  ASSERT_GE(state.nbr.capacity(), 576u);
  for (int frame = 0; frame < 3; ++frame) {
    PlayFrame(state, keys, capture);
    EXPECT_EQ(state.nbr.size(), 576u);
    EXPECT_EQ(state.nbr.data(), memory);
    EXPECT_EQ(TakeCalls(), kSteerRight);
  }
}

}  // namespace
}  // namespace skarnel
