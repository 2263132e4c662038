// The contact test's neighbourhood lookup against a plain scan over every contact, on random radar
// images.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

#include "frame_test_support.h"
#include "pixel_walk.h"
#include "radar_contacts.h"
#include "steering.h"

namespace skarnel {
namespace {

// The contact test as a straightforward comparison with every contact's first pixel.
struct ScanContacts {
  std::vector<Point> contacts;

  void Test(std::int32_t x, std::int32_t y, const ColorTriple& color) {
    if (color != kGreen) return;
    const Point offset{x - 35, y - 35};
    const bool nearAContact = std::any_of(contacts.begin(), contacts.end(), [&](const Point& contact) {
      return std::abs(contact.x - offset.x) <= 2 && std::abs(contact.y - offset.y) <= 2;
    });
    if (!nearAContact) contacts.push_back(offset);
  }
};

// The steering calls for these contacts: towards the nearest, the later of equally near ones.
std::vector<KeyCall> SteeringCalls(const std::vector<Point>& contacts) {
  const auto square = [](const Point& offset) { return offset.x * offset.x + offset.y * offset.y; };
  std::optional<Point> nearest;
  for (const Point& contact : contacts) {
    if (!nearest || square(contact) <= square(*nearest)) nearest = contact;
  }
  if (!nearest) return {};
  return nearest->x <= 0 ? kSteerLeft : kSteerRight;
}

// Green scattered at one of several densities, over some random green rectangles.
Image RandomRadar(std::mt19937& random, std::int32_t width, std::int32_t height) {
  static constexpr double kDensities[] = {0.0, 0.001, 0.005, 0.02, 0.08, 0.25, 0.5, 0.8, 0.97, 1.0};
  std::uniform_int_distribution<std::size_t> pickDensity(0, std::size(kDensities) - 1);
  std::bernoulli_distribution green(kDensities[pickDensity(random)]);
  Image image(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      if (green(random)) image.Set(x, y, kGreen);
    }
  }
  std::uniform_int_distribution<std::int32_t> count(0, 12), side(1, 7);
  std::uniform_int_distribution<std::int32_t> left(0, width - 1), top(0, height - 1);
  for (std::int32_t n = count(random); n > 0; --n) {
    const std::int32_t x0 = left(random), y0 = top(random), w = side(random), h = side(random);
    for (std::int32_t y = y0; y < std::min(y0 + h, height); ++y) {
      for (std::int32_t x = x0; x < std::min(x0 + w, width); ++x) image.Set(x, y, kGreen);
    }
  }
  return image;
}

// One contact list for all images, so that each clear must undo the image before.
void CompareOnRandomImages(std::int32_t width, std::int32_t height, std::uint32_t firstSeed,
                           std::uint32_t images) {
  RadarContacts contacts;
  ScanContacts scan;
  GameKeys keys{RecordingKeys()};
  recordedCalls.clear();
  for (std::uint32_t seed = firstSeed; seed < firstSeed + images; ++seed) {
    SCOPED_TRACE(testing::Message() << width << " x " << height << ", seed " << seed);
    std::mt19937 random(seed);
    const Image image = RandomRadar(random, width, height);

    contacts.Clear();
    scan.contacts.clear();
    std::optional<Point> firstDifference;
    WalkPixels(image.View(), [&](std::int32_t x, std::int32_t y, const ColorTriple& color) {
      contacts.Test({x, y}, color);
      scan.Test(x, y, color);
      if (!firstDifference && contacts.List().size() != scan.contacts.size()) firstDifference = Point{x, y};
      return RowStep::Continue;
    });
    ASSERT_FALSE(firstDifference) << "first at (" << firstDifference->x << ", "
                                  << firstDifference->y << ")";
    ASSERT_EQ(contacts.List(), scan.contacts);

    SteeringStep(PowerUpHold{}, contacts.List(), keys);
    ASSERT_EQ(TakeCalls(), SteeringCalls(scan.contacts));
  }
}

TEST(ContactLookup, FindsTheSameContactsAsAScanOverEveryContact) {
  CompareOnRandomImages(70, 70, 1, 300);
}

// Offsets beyond the radar's reach the lookup's covered range and must still count.
TEST(ContactLookup, FindsTheSameContactsInCapturesOfOtherSizes) {
  CompareOnRandomImages(90, 76, 1001, 40);
  CompareOnRandomImages(71, 70, 2001, 40);
  CompareOnRandomImages(24, 40, 3001, 40);
}

}  // namespace
}  // namespace skarnel
