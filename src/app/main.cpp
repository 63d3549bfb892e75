/*
 * Starts the program, returning Hauptprogramm's result as the exit code.
 */
#include "app/Hauptprogramm.h"

int main() { return Hauptprogramm(); }
