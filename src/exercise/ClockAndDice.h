// The clock and the dice the exercise reads: the program's millisecond
// clock and random generator. A test may point them elsewhere to make a
// run repeatable.
#pragma once

#include <functional>

extern std::function<int()> ExerciseClock;          // milliseconds, as MilliSecs
extern std::function<int(int, int)> ExerciseRand;   // lo to hi inclusive, as Rand
