// ST183.BIN's fighter kind A, which ST171.BIN holds 0x335C higher (its kind B): the addresses of its
// per-frame steps and checks (guest/common/stage_held_fighter_steps.cpp and the check bodies), the
// routines they run and the frames they build, in ST183.BIN's addresses.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace stg183a {
constexpr uint32_t F_0609C0EE = 0x0609C0EEu;  // action 23 (the step)
constexpr uint32_t F_0609C120 = 0x0609C120u;  // action 24 (the step back)
constexpr uint32_t F_0609C15A = 0x0609C15Au;  // action 184 (the kind's own reaction 184)
constexpr uint32_t F_0609C18E = 0x0609C18Eu;  // action 161 (the swing with its box)
constexpr uint32_t F_0609C210 = 0x0609C210u;  // action 216
constexpr uint32_t F_0609C25A = 0x0609C25Au;  // action 217
constexpr uint32_t F_0609C2A4 = 0x0609C2A4u;  // action 218
constexpr uint32_t F_0609C2DC = 0x0609C2DCu;  // action 219
constexpr uint32_t F_0609C314 = 0x0609C314u;  // action 220
constexpr uint32_t F_0609C370 = 0x0609C370u;  // action 221
constexpr uint32_t F_0609C3A6 = 0x0609C3A6u;  // action 225
constexpr uint32_t F_0609C3E8 = 0x0609C3E8u;  // action 222 (32 points)
constexpr uint32_t F_0609C422 = 0x0609C422u;  // action 223 (64 points)
constexpr uint32_t F_0609C490 = 0x0609C490u;  // motion mode 26, the form change
constexpr uint32_t F_0609C78A = 0x0609C78Au;  // motion mode 27, the leap
constexpr uint32_t F_0609C890 = 0x0609C890u;  // motion mode 28, the steered flight
constexpr uint32_t F_0609C96C = 0x0609C96Cu;  // motion mode 30, the dash with its trail
constexpr uint32_t F_0609CA6C = 0x0609CA6Cu;  // motion mode 31, the hop
constexpr uint32_t F_0609CAEE = 0x0609CAEEu;  // motion mode 32, the spawns at frames 1 and 4
constexpr uint32_t F_0609CDEC = 0x0609CDECu;  // motion mode 33, the charge and its ring
constexpr uint32_t F_0609D784 = 0x0609D784u;  // the recognisers
constexpr uint32_t F_0609D7BC = 0x0609D7BCu;  // the recognisers at slot 13's call (R6 = 13)
constexpr uint32_t F_0609D7D8 = 0x0609D7D8u;  // the recognisers before the last slot's call
constexpr uint32_t F_0609D7EA = 0x0609D7EAu;  // check: the movement input
constexpr uint32_t F_0609D9A6 = 0x0609D9A6u;  // check: the attack buttons
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;  // the attack check's direction-0x0020 rules (R0 = the group)
constexpr uint32_t F_0609DB4E = 0x0609DB4Eu;  // check: the air attacks
constexpr uint32_t F_0609DBD4 = 0x0609DBD4u;  // check: the command sequences
constexpr uint32_t F_0609DDE6 = 0x0609DDE6u;  // check: the reduced command sequences
constexpr uint32_t F_0609DEFC = 0x0609DEFCu;  // the check dispatcher
constexpr uint32_t F_0609DF34 = 0x0609DF34u;  // the check dispatcher past the bit-4 check (R0 = its result)
constexpr uint32_t F_0609DF62 = 0x0609DF62u;  // the motion step
constexpr uint32_t F_0609DF6C = 0x0609DF6Cu;  // the motion step's switch (R0 = the mode as loaded)
constexpr uint32_t F_0609DF96 = 0x0609DF96u;  // the motion step's mode-27 branch (the frame pushed)
constexpr uint32_t F_0609DFA2 = 0x0609DFA2u;  // the motion step's mode-28 branch (the frame pushed)
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;  // the motion step's mode-32 branch (the frame pushed)
constexpr uint32_t F_0609E008 = 0x0609E008u;  // the reaction step
constexpr sh2_saves SAVES_0609D784{14, 13, SH2_PR};  // the recognisers
constexpr sh2_saves SAVES_0609DEFC{14, SH2_PR};      // the check dispatcher, the motion and reaction steps
constexpr sh2_saves SAVES_0609D9A6{14, 13, 12, 11, SH2_PR};  // the attack check, then one longword
constexpr sh2_saves SAVES_0609DB4E{SH2_PR};                  // the air-attack check, then one longword
constexpr sh2_saves SAVES_0609DBD4{14, 13, 12, SH2_PR};      // the command checks, then longwords
}  // namespace stg183a
namespace stg183 {
// Fighter kind A's control task further in, with the frame pushed (ST171.BIN's kind B's task enters it
// there).
constexpr uint32_t F_0609E0C8 = 0x0609E0C8u;  //   the state dispatch (R0 = the state)
constexpr uint32_t F_0609E0D6 = 0x0609E0D6u;  //   the end step (T set: the task freed)
constexpr uint32_t F_0609E108 = 0x0609E108u;  //   the running step (R0 = the re-target timer)
constexpr uint32_t F_0609E13A = 0x0609E13Au;  //   past the nearest opponent's search (R0 = it, T = R0 is 0)
}  // namespace stg183
