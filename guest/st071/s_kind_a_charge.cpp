// Kind A's motion mode 29, the charged shot, is a held body
// (guest/common/stage_held_st071_kind_a_charge.cpp); the exit it shares with VS.BIN's code stays a row of its
// own.
#include "runtime/sh2_unit.h"

// 0609AC00: pops R13 and R14 and jumps to the address in R2.
SH2_SAME(0x0609AC00, vs_0609C27E)
