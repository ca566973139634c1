// Routines of the five computer fighter sets that are other modules' code at other addresses and reach
// no address of this image: the sets' set-ups, their recogniser entries, their empty routines, the leaps
// of sets B and D and two ends of the control tasks. The sets' other actor routines are ST071.BIN's
// walkers held through the map (bodies.inc).
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609E7C0, st071_0609FCD4)    // set A's set-up: parameters 06093A8C, scale 1.0
SH2_SAME(0x0609E800, st031_0609BA6A)    // set A's recogniser entry: on in GAME.BIN's recognisers
SH2_SAME(0x0609E9C4, m_0krnl_06016810)  // set A's empty routine: R0 = 0
SH2_SAME(0x0609EBF0, st071_060A0104)    // set A's control task: state 1's side, then its end
SH2_SAME(0x0609EEE0, st071_060A03F4)    // set B's set-up: parameters 06093ACC
SH2_SAME(0x0609EFA8, st071_060A04BC)    // set B's leap (mode 26)
SH2_SAME(0x0609EFBA, st071_060A04CE)    // set B's leap toward +X past its loads (R5 = X, R6 = the speed)
SH2_SAME(0x0609EFF6, st031_0609BA6A)    // set B's recogniser entry
SH2_SAME(0x0609F1E4, m_0krnl_06016810)  // set B's empty routine
SH2_SAME(0x0609F708, st071_060A0C1C)    // set C's set-up: parameters 06093B0C
SH2_SAME(0x0609F748, st031_0609BA6A)    // set C's recogniser entry
SH2_SAME(0x0609F90C, m_0krnl_06016810)  // set C's empty routine
SH2_SAME(0x0609FAB8, st071_060A1796)    // set C's control task: its end (the local word, the frame)
SH2_SAME(0x0609FB2A, st071_060A103E)    // set C's control task: state 1 past the standing action (R0 = 263)
SH2_SAME(0x0609FE28, st071_060A133C)    // set D's set-up: parameters 06093B4C
SH2_SAME(0x0609FEAC, st071_060A13C0)    // set D's leap (mode 26), past the first animation step
SH2_SAME(0x0609FED0, st071_060A13E4)    // set D's leap from the height on
SH2_SAME(0x0609FF02, st031_0609BA6A)    // set D's recogniser entry
SH2_SAME(0x060A00D6, m_0krnl_06016810)  // set D's empty routine
SH2_SAME(0x060A05FC, st071_060A1B10)    // set E's set-up: parameters 06093B8C
SH2_SAME(0x060A063C, st031_0609BA6A)    // set E's recogniser entry
SH2_SAME(0x060A0800, m_0krnl_06016810)  // set E's empty routine
