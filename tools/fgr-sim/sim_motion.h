// Dead reckoning of the vehicle's position on integer coordinates: speed and heading move it,
// a box keeps it in its region. Integers only, so every platform traces the same road.
#pragma once

#include <cstdint>

namespace fgrsim {

constexpr int64_t kMicroMinutesPerDegree = 60'000'000;

// Millionths of a minute of arc; north and east positive.
struct Position {
    int64_t lat = 0;
    int64_t lon = 0;
};

struct Box {
    int64_t latMin, latMax, lonMin, lonMax;
};

// Sine and cosine of whole degrees, scaled by 16384.
int SinQ14(int degrees);
int CosQ14(int degrees);

int64_t DivRound(int64_t numerator, int64_t denominator);

// Moves along heading (degrees clockwise from north) by the distance in decimetres.
void Move(Position& position, int64_t decimetres, int heading);

// The heading back into the box, or -1 while the position is inside it.
int HeadingInto(const Position& position, const Box& box);

// Turns by at most maxTurn degrees towards target; the result is in 0..359.
int TurnToward(int heading, int target, int maxTurn);

}  // namespace fgrsim
