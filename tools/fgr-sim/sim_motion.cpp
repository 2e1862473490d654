/*
 * Provides whole-degree sine and cosine and moves a position by distance and heading using integer
 * arithmetic only. A quarter-wave sine table is computed at compile time. SinQ14 and CosQ14 unfold
 * that table to a full circle, and Move uses them to turn decimetres into micro-minutes of
 * latitude and longitude. HeadingInto and TurnToward steer a position that has left its box back
 * toward it a few degrees at a time.
 */
#include "sim_motion.h"

#include <array>
#include <cstdlib>

namespace fgrsim {
namespace {

// Taylor series in Q28 fixed point for 0..90 degrees; the compiler evaluates it, so the table
// is the same everywhere.
constexpr std::array<int, 91> BuildQuarterSine() {
    constexpr int64_t kOne = int64_t{1} << 28;
    constexpr int64_t kPi = 843314857;  // pi * 2^28
    std::array<int, 91> table{};
    for (int degrees = 0; degrees <= 90; ++degrees) {
        // x is the angle in radians in Q28, and x2 is x squared, also in Q28. Each pass multiplies
        // the last term by -x²/((2k)(2k+1)), adding eight terms after x. At 90° x is about 4.2e8,
        // so x*x stays well inside int64.
        const int64_t x = kPi * degrees / 180;
        const int64_t x2 = x * x / kOne;
        int64_t term = x;
        int64_t sum = x;
        for (int k = 1; k <= 8; ++k) {
            term = -term * x2 / kOne / ((2 * k) * (2 * k + 1));
            sum += term;
        }
        // Adding 1 << 13 before shifting right by 14 rounds Q28 to the nearest Q14 value, so 90°
        // comes out at about 16384.
        table[static_cast<size_t>(degrees)] = static_cast<int>((sum + (1 << 13)) >> 14);
    }
    return table;
}

constexpr std::array<int, 91> kQuarterSine = BuildQuarterSine();

int Normalize(int degrees) {
    // In C++, % keeps the sign of the dividend, so -30 gives -30 here, and the next line turns it
    // into 330.
    degrees %= 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

constexpr int64_t kDecimetresPerMinute = 18520;  // one nautical mile

}  // namespace

int SinQ14(int degrees) {
    const int d = Normalize(degrees);
    if (d <= 90) return kQuarterSine[static_cast<size_t>(d)];
    if (d <= 180) return kQuarterSine[static_cast<size_t>(180 - d)];
    if (d <= 270) return -kQuarterSine[static_cast<size_t>(d - 180)];
    return -kQuarterSine[static_cast<size_t>(360 - d)];
}

int CosQ14(int degrees) {
    return SinQ14(degrees + 90);
}

int64_t DivRound(int64_t numerator, int64_t denominator) {
    const int64_t half = denominator / 2;
    // Rounds halves away from zero symmetrically: DivRound(5, 2) is 3 and DivRound(-5, 2) is -3.
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

void Move(Position& position, int64_t decimetres, int heading) {
    // The latitude in whole degrees is truncated before the move and used for the cosine that
    // widens longitude steps.
    const int latitudeDegrees = static_cast<int>(position.lat / kMicroMinutesPerDegree);
    position.lat +=
        DivRound(decimetres * CosQ14(heading) * 1'000'000, kDecimetresPerMinute * 16384);
    position.lon += DivRound(decimetres * SinQ14(heading) * 1'000'000,
                             kDecimetresPerMinute * CosQ14(latitudeDegrees));
}

int HeadingInto(const Position& position, const Box& box) {
    const int north = position.lat < box.latMin ? 1 : position.lat > box.latMax ? -1 : 0;
    const int east = position.lon < box.lonMin ? 1 : position.lon > box.lonMax ? -1 : 0;
    if (north == 0 && east == 0) return -1;
    // Indexed by (north + 1) * 3 + (east + 1).
    static constexpr std::array<int, 9> kHeadings = {225, 180, 135, 270, -1, 90, 315, 0, 45};
    // A position south-west of the box has north = 1 and east = 1, giving index 8 and heading 45.
    // Index 4 is never reached because of the early return.
    return kHeadings[static_cast<size_t>((north + 1) * 3 + (east + 1))];
}

int TurnToward(int heading, int target, int maxTurn) {
    int difference = Normalize(target - heading);
    // The difference is first put in 0..359 and then in -179..180, so the turn takes the shorter
    // way. For example, heading 350 with target 10 gives +20, and the result is 10.
    if (difference > 180) difference -= 360;
    if (difference > maxTurn) difference = maxTurn;
    if (difference < -maxTurn) difference = -maxTurn;
    return Normalize(heading + difference);
}

}  // namespace fgrsim
