// The engine's small services that TVS.BIN holds 0x3D8 above VS.BIN's copies with the same code
// (guest/common: the object handler's return tail, the action reset, the speed clear, the set-up
// blocks of a new object, the gauge spend, the frame timer and the animation-end test).
#include "runtime/sh2_unit.h"

SH2_SAME(0x0606A8E2, vs_0606A50A)
SH2_SAME(0x0606DAC0, vs_0606D6E8)
SH2_SAME(0x0606DAE2, vs_0606D70A)
SH2_SAME(0x0606E1CC, vs_0606DDF4)
SH2_SAME(0x0606E1D4, vs_0606DDFC)
SH2_SAME(0x0606E20A, vs_0606DE32)
SH2_SAME(0x0606E22C, vs_0606DE54)
SH2_SAME(0x0606E89C, vs_0606E4C4)
SH2_SAME(0x0606EB3E, vs_0606E766)
SH2_SAME(0x06070488, vs_060700B0)
