/*
 * Reads the milliseconds SDL has counted since its initialisation.
 */
#include "platform/api/clock.h"

#include <SDL.h>

std::uint32_t TSdlClock::Milliseconds() const { return SDL_GetTicks(); }
