#pragma once

#include <optional>
#include <span>

#include "game_keys.h"
#include "point.h"
#include "power_up.h"

namespace skarnel {

// The contact to steer towards: the nearest to the own vehicle, the later of equally near ones in
// the list. Nothing without contacts.
std::optional<Point> NearestContact(std::span<const Point> contacts);

// Steering step, after the radar walk: unless the power-up hold runs, holds the turn key on the
// side of the nearest contact after releasing the other. Without a contact the keys stay as they
// are.
void SteeringStep(const PowerUpHold& hold, std::span<const Point> contacts, GameKeys& keys);

}  // namespace skarnel
