// Entries of fighter types AD404 and B299C that hold another routine's code: the return with R0 = 0
// after type AD404's check of bit 2, and type B299C's check of bit 0, the common standing checks (no
// call of its own, so the code runs as it stands at either address).
#include "runtime/sh2_unit.h"

SH2_SAME(0x060ADC48, demo_060627D6)
SH2_SAME(0x060B372E, vs_06085EC6)
