#include "analysis/consumption.h"

#include <algorithm>

#include "text/number_text.h"

namespace talvero {

namespace {

// Mean of levels[from, from + count), rounded half-even, in whole numbers.
int MeanLevel(std::span<const int> levels, size_t from, size_t count) {
    if (count == 0) return 0;
    long long sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += levels[i];
    const long long n = static_cast<long long>(count);
    long long whole = sum / n, rest = sum % n;  // rest has the sign of sum
    if (rest < 0) {
        rest += n;
        --whole;
    }
    if (2 * rest > n || (2 * rest == n && whole % 2 != 0)) ++whole;
    return static_cast<int>(whole);
}

// The first and last quarter hour: 10 records, or all of them in a shorter list.
constexpr size_t kQuarterHour = 10;

}  // namespace

int StartLevel(std::span<const int> levels) {
    return MeanLevel(levels, 0, std::min(kQuarterHour, levels.size()));
}

int EndLevel(std::span<const int> levels) {
    size_t count = std::min(kQuarterHour, levels.size());
    return MeanLevel(levels, levels.size() - count, count);
}

int SumListValues(const std::vector<FuelEvent>& events) {
    int sum = 0;
    for (const FuelEvent& e : events) sum += e.litres;
    return sum;
}

ConsumptionFigures ComputeConsumption(std::span<const int> levels,
                                      const std::vector<FuelEvent>& refills,
                                      const UsageCounts& usage) {
    ConsumptionFigures f;
    f.departure = StartLevel(levels);
    f.arrival = EndLevel(levels);
    f.withRefills = !refills.empty();
    f.distance = usage.Distance();
    if (f.withRefills) {
        f.refilled = SumListValues(refills);
        f.consumed = f.departure + f.refilled - f.arrival;
    } else {
        f.consumed = f.departure - f.arrival;  // zero exactly when departure = arrival
    }
    if (f.consumed != 0) f.yield = RoundHalfEven(f.distance / f.consumed, 2);
    f.co2 = RoundToInt(f.consumed * 2.66);
    // The litres per engine hour belong to the refill figures only: a run without refills
    // leaves the machinery yield as it was.
    if (f.withRefills && usage.engineRunning != 0)
        f.engineYield = RoundHalfEven(f.consumed * 40.0 / usage.engineRunning, 2);
    return f;
}

}  // namespace talvero
