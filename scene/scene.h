// Start-up, the frame loop and its exit, the backdrop pictures and the two
// bubble sounds.
#pragma once

#include "scene/asset_notices.h"
#include "tank/tank.h"

namespace brinelume {

// The program: start-up, then frames until a key or a mouse movement, then
// the exit. Never returns. `notices` names each asset file it runs without.
[[noreturn]] void main_module(Tank& t, AssetNotices& notices);

// The pieces of main_module, for the headless renderer and the tests.
void start_up(Tank& t);
bool run_frame(Tank& t);  // one pass of the loop; true when its end test ends the run
[[noreturn]] void exit_tank(Tank& t);

// Backdrop pictures.
void choose_pictures(Tank& t);
void backdrop_step(Tank& t);
void holiday_check(Tank& t);
void screen_pic(Tank& t);
// The picture that the backdrop step of the next frame draws (the choice
// above, made from the same state without drawing), and the file a picture
// variable was loaded from.
int32_t Tank::*next_backdrop(const Tank& t);
std::string backdrop_file(const Tank& t, int32_t Tank::*handle);

// Sounds.
void ambient_sound_step(Tank& t);
void sound_large_bubbles(Tank& t);

}  // namespace brinelume
