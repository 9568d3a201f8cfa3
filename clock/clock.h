// The drifting clock: its motion, the hour form and its two faces.
#pragma once

namespace brinelume {

struct Tank;

void convert_to_12hr(Tank& t);
void move_clock(Tank& t);
void clock_color_day(Tank& t);
void clock_color_night(Tank& t);

}  // namespace brinelume
