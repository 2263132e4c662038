#pragma once

#include "power_up.h"
#include "radar_contacts.h"

namespace skarnel {

// What the frame loop keeps from one frame to the next.
struct FrameState {
  PowerUpHold powerUpHold;  // lives for the run
  // What one frame finds on the radar: each frame clears it, but it is kept for the run so that
  // the contact list keeps its memory.
  RadarContacts contacts;
};

}  // namespace skarnel
