// The program's millisecond clock and a blocking wait.
#pragma once

// Milliseconds since the program started; a signed 32-bit count, which
// wraps only after 24 days of running.
int MilliSecs();
// Blocks the calling thread for the given number of milliseconds.
void Delay(int ms);
