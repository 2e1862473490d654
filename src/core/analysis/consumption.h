// Fuel figures of the records under analysis: start and end levels, litres refilled and
// consumed, km per litre, CO2 and litres per engine hour.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/fuel_events.h"
#include "analysis/usage.h"

namespace talvero {

// Mean of the first / last 10 levels, rounded half-even; a shorter list gives the mean of
// all its levels, an empty one 0.
int StartLevel(std::span<const int> levels);
int EndLevel(std::span<const int> levels);
// Sum of the litres of the events (listcha).
int SumListValues(const std::vector<FuelEvent>& events);

struct ConsumptionFigures {
    int departure = 0, arrival = 0;
    bool withRefills = false;
    int refilled = 0;
    int consumed = 0;                      // departure + refilled - arrival
    double distance = 0;                   // km, not rounded
    std::optional<double> yield;           // km per litre, 2 decimals; none when consumed is 0
                                           // (without refills: when departure = arrival)
    long long co2 = 0;                     // kg
    // Litres per engine hour, 2 decimals: a refill figure, so none without refills, and
    // none when no record has the engine running.
    std::optional<double> engineYield;

    // More fuel at the end than at the start and refilled: a refill below the minimum or a
    // sensor out of true. Consumption, yields and CO2 are then not available.
    bool Negative() const { return consumed < 0; }
};

ConsumptionFigures ComputeConsumption(std::span<const int> levels,
                                      const std::vector<FuelEvent>& refills,
                                      const UsageCounts& usage);

}  // namespace talvero
