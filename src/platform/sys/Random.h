// The program's one random-number generator.
#pragma once

// Restarts the generator: the same seed gives the same sequence.
void SeedRnd(int seed);
// A whole number from lo to hi, both included (the bounds may come in
// either order).
int Rand(int lo, int hi);
