#pragma once

// The native frame tests' fixture. Apart from frame_test_support.h, which the benchmarks share
// without GoogleTest.

#include <gtest/gtest.h>

#include "frame_state.h"
#include "frame_test_support.h"
#include "game_keys.h"

namespace skarnel {

// A frame state of its own and keys that record into a fresh recording.
class FrameTest : public testing::Test {
 protected:
  void SetUp() override { recordedCalls.clear(); }

  FrameState state;
  GameKeys keys{RecordingKeys()};
};

}  // namespace skarnel
