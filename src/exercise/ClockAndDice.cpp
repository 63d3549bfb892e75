/*
 * Default clock and dice for the exercise, forwarding to MilliSecs and Rand.
 */
#include "exercise/ClockAndDice.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Random.h"

std::function<int()> ExerciseClock = [] { return MilliSecs(); };
std::function<int(int, int)> ExerciseRand = [](int lo, int hi) { return Rand(lo, hi); };
