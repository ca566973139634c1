// Fixed addresses of the stage overlay ST183.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st183 {
// Module image: the file's 40,376 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A1DB8u;

// The stage entry and the actor routine.
constexpr uint32_t EMPTY_STEP = 0x060A07B8u;   // interpreted routine past the translated code (the area list)
constexpr uint32_t BG_NAME = 0x060A07C4u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A07CDu;     // NUL-terminated name of the screen set-up file
constexpr uint32_t SPRITE_NAME = 0x060A07D9u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A129Cu;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A12C4u;      // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x060A14C4u;  // the table the sprite loader keeps
constexpr uint32_t SUBTASKS = 0x060A19B4u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A1A78u;    // stage record handed to GAME.BIN's system tasks
constexpr uint32_t MAP_FILE = 0x060F0000u;     // where the screen set-up file is loaded
constexpr uint32_t THIRD_IMAGE = 0x25E50000u;  // zfx2 VRAM address of the background's third image part
constexpr uint32_t F_060981E8 = 0x060981E8u;   // the actor routine: R4 = the actor
constexpr uint32_t SETUP_BASE = 0x060982D8u;   // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x060982E8u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x060988A4u;     // a reaction case = this + its offset
constexpr uint32_t PRE_CASES = 0x060988A8u;    // s16 x 84: reaction case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098E24u;    // a motion case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098E34u;   // s16 x 84: motion case of each kind, from STEP_BASE

// The scene.
constexpr uint32_t SCRIPT_BASE = 0x060995CCu;   // a script state's code = this + its offset
constexpr uint32_t SCRIPT_STEPS = 0x0609960Cu;  // s16 x 18: the script states' offsets from SCRIPT_BASE
constexpr uint32_t SLOT_BASE = 0x060999D4u;     // a slot command's code = this + its offset
constexpr uint32_t SLOT_CASES = 0x060999D8u;    // s16 x 18: the offsets of slot commands 2..19
constexpr uint32_t F_060994E4 = 0x060994E4u;    // the stage director (the frame hook): R4 = the record
constexpr uint32_t F_06099946 = 0x06099946u;    // slot command step: R4 = slot, R5 = record; R0 = command
constexpr uint32_t F_0609A0F0 = 0x0609A0F0u;    // a set-up: parameter block 0609370C
constexpr uint32_t F_0609A0FE = 0x0609A0FEu;    // kind B: action 23, the step
constexpr uint32_t F_0609A130 = 0x0609A130u;    // kind B: action 24, the step back
constexpr uint32_t F_0609A16A = 0x0609A16Au;    // kind B: action 161, the swing
constexpr uint32_t F_0609A1B2 = 0x0609A1B2u;    // kind B: reaction 184 (mode 2) on the floor
constexpr uint32_t F_0609A1E6 = 0x0609A1E6u;    // kind B: action 216, the low arc
constexpr uint32_t F_0609A278 = 0x0609A278u;    // kind B: action 217, the high arc
constexpr uint32_t F_0609A2C2 = 0x0609A2C2u;    // kind B: action 218, the dash
constexpr uint32_t F_0609A2F6 = 0x0609A2F6u;    // kind B: action 219, the dash
constexpr uint32_t F_0609A32A = 0x0609A32Au;    // kind B: action 222, the throw at 3.0
constexpr uint32_t F_0609A358 = 0x0609A358u;    // kind B: action 222, the throw at 6.0
constexpr uint32_t F_0609A3BC = 0x0609A3BCu;    // kind B: action 221, charge and release (64 points)
constexpr uint32_t F_0609A3F8 = 0x0609A3F8u;    // kind B: motion mode 26, the arc and landing
constexpr uint32_t F_0609A510 = 0x0609A510u;    // kind B: motion mode 27, the dash
constexpr uint32_t F_0609A574 = 0x0609A574u;    // kind B: motion mode 28, the double throw
constexpr uint32_t F_0609A7FC = 0x0609A7FCu;    // kind B: motion mode 29, charge and release
constexpr uint32_t F_0609AC66 = 0x0609AC66u;    // R9 to R14 popped, return
constexpr uint32_t F_0609AC74 = 0x0609AC74u;    // kind B: command recognisers
constexpr uint32_t F_0609ACC2 = 0x0609ACC2u;    // kind B: movement check
constexpr uint32_t F_0609AE72 = 0x0609AE72u;    // kind B: attack-button check
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;    // the checks' end with nothing served: R0 = 0
constexpr uint32_t F_0609AFE8 = 0x0609AFE8u;    // kind B: airborne attack check
constexpr uint32_t F_0609B092 = 0x0609B092u;    // kind B: command-sequence check
constexpr uint32_t F_0609B138 = 0x0609B138u;    // the checks' end with a request served: R0 = 1
constexpr uint32_t F_0609B1F4 = 0x0609B1F4u;    // kind B: check dispatcher
constexpr uint32_t F_0609B24E = 0x0609B24Eu;    // kind B: motion step
constexpr uint32_t F_0609B2B8 = 0x0609B2B8u;    // kind B: reaction step
constexpr uint32_t F_0609B418 = 0x0609B418u;    // kind B: the close-range input choice
constexpr uint32_t F_0609B7F0 = 0x0609B7F0u;    // a set-up: parameter block 0609420C
constexpr uint32_t F_0609B7FE = 0x0609B7FEu;    // a set-up: parameter block 060941CC
constexpr uint32_t F_0609B80C = 0x0609B80Cu;    // action 68 in motion mode 26 for actor R4
constexpr uint32_t F_0609BB28 = 0x0609BB28u;    // the transforming kind: motion step
constexpr uint32_t F_0609BB40 = 0x0609BB40u;    // returns at once
constexpr uint32_t F_0609BB44 = 0x0609BB44u;    // a set-up: parameter block 0609418C
constexpr uint32_t F_0609BDFA = 0x0609BDFAu;    // the anchored kind's set-up
constexpr uint32_t F_0609BE30 = 0x0609BE30u;    // the anchored kind: per-sub-step routine
constexpr uint32_t F_0609C054 = 0x0609C054u;    // the anchored kind: once a frame
constexpr uint32_t F_0609C0B4 = 0x0609C0B4u;    // a set-up: parameter block 0609408C
constexpr uint32_t F_0609C0EE = 0x0609C0EEu;    // kind A: action 23, the step
constexpr uint32_t F_0609C120 = 0x0609C120u;    // kind A: action 24, the step back
constexpr uint32_t F_0609C15A = 0x0609C15Au;    // action 184 (mode 2) on the floor
constexpr uint32_t F_0609C18E = 0x0609C18Eu;    // kind A: action 161, the swing
constexpr uint32_t F_0609C210 = 0x0609C210u;    // kind A: action 216
constexpr uint32_t F_0609C25A = 0x0609C25Au;    // kind A: action 217
constexpr uint32_t F_0609C2A4 = 0x0609C2A4u;    // kind A: action 218
constexpr uint32_t F_0609C2DC = 0x0609C2DCu;    // kind A: action 219
constexpr uint32_t F_0609C314 = 0x0609C314u;    // kind A: action 220
constexpr uint32_t F_0609C370 = 0x0609C370u;    // kind A: action 221
constexpr uint32_t F_0609C3A6 = 0x0609C3A6u;    // kind A: action 225
constexpr uint32_t F_0609C3E8 = 0x0609C3E8u;    // kind A: action 222 (32 points)
constexpr uint32_t F_0609C422 = 0x0609C422u;    // kind A: action 223 (64 points)
constexpr uint32_t F_0609C490 = 0x0609C490u;    // kind A: motion mode 26, the form change
constexpr uint32_t F_0609C78A = 0x0609C78Au;    // kind A: motion mode 27, the leap
constexpr uint32_t F_0609C890 = 0x0609C890u;    // kind A: motion mode 28
constexpr uint32_t F_0609C96C = 0x0609C96Cu;    // kind A: motion mode 30, the afterimage trail
constexpr uint32_t F_0609CA6C = 0x0609CA6Cu;    // kind A: motion mode 31
constexpr uint32_t F_0609CAEE = 0x0609CAEEu;    // kind A: motion mode 32, the spawns at frames 1 and 4
constexpr uint32_t F_0609CDEC = 0x0609CDECu;    // kind A: motion mode 33, the charge
constexpr uint32_t F_0609D784 = 0x0609D784u;    // kind A: command recognisers
constexpr uint32_t F_0609D7EA = 0x0609D7EAu;    // kind A: movement check
constexpr uint32_t F_0609D9A6 = 0x0609D9A6u;    // kind A: attack-button check
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;    // kind A: the attack check's down rules, R0 = the directions
constexpr uint32_t F_0609DB4E = 0x0609DB4Eu;    // kind A: airborne attack check
constexpr uint32_t F_0609DBD4 = 0x0609DBD4u;    // kind A: command-sequence check
constexpr uint32_t F_0609DDE6 = 0x0609DDE6u;    // kind A: second command-sequence check
constexpr uint32_t F_0609DEFC = 0x0609DEFCu;    // kind A: check dispatcher
constexpr uint32_t F_0609DF62 = 0x0609DF62u;    // kind A: motion step
constexpr uint32_t F_0609E008 = 0x0609E008u;    // kind A: reaction step
constexpr uint32_t F_0609E194 = 0x0609E194u;    // kind A: the close-range input choice
constexpr uint32_t F_0609E77C = 0x0609E77Cu;    // kind D's set-up
constexpr uint32_t F_0609E7B6 = 0x0609E7B6u;    // kind D: action 24, the step back
constexpr uint32_t F_0609E7E8 = 0x0609E7E8u;    // kind D: action 163
constexpr uint32_t F_0609E83C = 0x0609E83Cu;    // kind D: motion mode 26
constexpr uint32_t F_0609EB06 = 0x0609EB06u;    // kind D: motion mode 27
constexpr uint32_t F_0609ECE4 = 0x0609ECE4u;    // kind D: command recognisers
constexpr uint32_t F_0609ED2A = 0x0609ED2Au;    // kind D: movement check
constexpr uint32_t F_0609EE26 = 0x0609EE26u;    // kind D: attack-button check
constexpr uint32_t F_0609EF12 = 0x0609EF12u;    // kind D: actions 177 and 178
constexpr uint32_t F_0609EF50 = 0x0609EF50u;    // PR popped, R0 = 1, return
constexpr uint32_t F_0609EF84 = 0x0609EF84u;    // kind D: action 46
constexpr uint32_t F_0609EFBA = 0x0609EFBAu;    // PR and R14 popped, return
constexpr uint32_t F_0609EFDC = 0x0609EFDCu;    // kind D: check dispatcher
constexpr uint32_t F_0609F03A = 0x0609F03Au;    // kind D: motion step
constexpr uint32_t F_0609F080 = 0x0609F080u;    // kind D: reaction step
constexpr uint32_t F_0609F1B4 = 0x0609F1B4u;    // the close-range input choice with command slots
constexpr uint32_t F_0609F5F0 = 0x0609F5F0u;    // a set-up: parameter block 0609358C
constexpr uint32_t F_0609F5FE = 0x0609F5FEu;    // kind C: action 23, the step
constexpr uint32_t F_0609F634 = 0x0609F634u;    // kind C: action 24, the step back
constexpr uint32_t F_0609F66E = 0x0609F66Eu;    // kind C: action 32 (idle)
constexpr uint32_t F_0609F6A0 = 0x0609F6A0u;    // kind C: action 11 (idle)
constexpr uint32_t F_0609F6CC = 0x0609F6CCu;    // kind C: action 64 (idle)
constexpr uint32_t F_0609F6F8 = 0x0609F6F8u;    // kind C: reaction 184 (mode 2) on the floor
constexpr uint32_t F_0609F758 = 0x0609F758u;    // kind C: action 168
constexpr uint32_t F_0609F790 = 0x0609F790u;    // kind C: action 171
constexpr uint32_t F_0609F7C8 = 0x0609F7C8u;    // kind C: action 169
constexpr uint32_t F_0609F806 = 0x0609F806u;    // kind C: action 216
constexpr uint32_t F_0609F83C = 0x0609F83Cu;    // kind C: motion mode 26
constexpr uint32_t F_0609F8B0 = 0x0609F8B0u;    // kind C: motion mode 27
constexpr uint32_t F_0609F8E6 = 0x0609F8E6u;    // kind C: motion mode 28
constexpr uint32_t F_0609F948 = 0x0609F948u;    // kind C: motion mode 29
constexpr uint32_t F_0609F986 = 0x0609F986u;    // kind C: command recognisers
constexpr uint32_t F_0609F9A8 = 0x0609F9A8u;    // kind C: movement check
constexpr uint32_t F_0609FB2A = 0x0609FB2Au;    // kind C's movement check's stop: R14 popped, standing
constexpr uint32_t F_0609FB34 = 0x0609FB34u;    // kind C: attack-button check
constexpr uint32_t F_0609FCC0 = 0x0609FCC0u;    // kind C: airborne attack check
constexpr uint32_t F_0609FD32 = 0x0609FD32u;    // kind C: command-sequence check
constexpr uint32_t F_0609FD98 = 0x0609FD98u;    // kind C: check dispatcher
constexpr uint32_t F_0609FE64 = 0x0609FE64u;    // kind C: motion step
constexpr uint32_t F_0609FEC2 = 0x0609FEC2u;    // kind C: reaction step
constexpr uint32_t F_0609FF62 = 0x0609FF62u;    // the programmed control task
constexpr uint32_t F_060A0480 = 0x060A0480u;    // the programmed control task's close-range input choice
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};               // then the incoming R4
constexpr sh2_saves SAVES_060981E8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_0609944C{14};  // the actor routine's draw exit: its last word
constexpr sh2_saves SAVES_060994E4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then four longwords
constexpr sh2_saves SAVES_06099946{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then one longword
constexpr sh2_saves SAVES_0609A0FE{14, SH2_PR};                        // every action setter
constexpr sh2_saves SAVES_0609A574{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609A7FC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then one longword
constexpr sh2_saves SAVES_0609AC74{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609ACC2{14};                      // the movement checks of kinds A, B and C
constexpr sh2_saves SAVES_0609AE72{14, 13, 12, 11, SH2_PR};  // then one longword
constexpr sh2_saves SAVES_0609AFE8{SH2_PR};                  // then one longword
constexpr sh2_saves SAVES_0609B1F4{14, SH2_PR};  // kind B's check dispatcher, motion and reaction steps
constexpr sh2_saves SAVES_0609B30C{14, 13, 12, SH2_PR};                // the simple control tasks
constexpr sh2_saves SAVES_0609B418{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the direction word
constexpr sh2_saves SAVES_0609B838{14, 13, 12, 11, 10, 9, SH2_PR};     // the burst kind's motion mode 26
constexpr sh2_saves SAVES_0609BB8A{14, 13, 12, SH2_PR, SH2_MACL};      // the destruction, then a longword
constexpr sh2_saves SAVES_0609BDEA{14, 13, 12, SH2_PR, SH2_MACL};  // popped by the epilogue, after 3 words
constexpr sh2_saves SAVES_0609BE30{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};     // then a longword
constexpr sh2_saves SAVES_0609CAEE{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then one longword
constexpr sh2_saves SAVES_0609CDEC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then 16 bytes
constexpr sh2_saves SAVES_0609DBD4{14, 13, 12, SH2_PR};  // kind A's sequence checks, then longwords
constexpr sh2_saves SAVES_0609E194{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // a push chain, then the direction
constexpr sh2_saves SAVES_0609E83C{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609EE26{14, 13, 12, SH2_PR};  // then one longword
constexpr sh2_saves SAVES_0609FD32{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609FD98{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609F1B4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // a push chain, then the direction
constexpr sh2_saves SAVES_0609FF62{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the programmed control task
constexpr sh2_saves SAVES_060A0480{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two longwords
constexpr sh2_saves SAVES_0609B80C{14, SH2_PR};

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609E05C = 0x0609E05Cu;  // kind A's control task of record R4: pushes R14, R14 = R4
constexpr uint32_t F_0609E060 = 0x0609E060u;  //   pushes R13, R4 = 48
constexpr uint32_t F_0609E064 = 0x0609E064u;  //   pushes R12
constexpr uint32_t F_0609E066 = 0x0609E066u;  //   pushes PR, the body
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  //   state 0's stand-up call (R3 = the reset)
constexpr uint32_t F_0609E196 = 0x0609E196u;  //   pushes R13
constexpr uint32_t F_0609E198 = 0x0609E198u;  //   pushes R12
constexpr uint32_t F_0609E19A = 0x0609E19Au;  //   pushes R11
constexpr uint32_t F_0609E19C = 0x0609E19Cu;  //   pushes R10
constexpr uint32_t F_0609E19E = 0x0609E19Eu;  //   pushes R9
constexpr uint32_t F_0609E1A0 = 0x0609E1A0u;  //   pushes R8
constexpr uint32_t F_0609E1A2 = 0x0609E1A2u;  //   pushes PR, the whole choice
constexpr uint32_t F_0609E36E = 0x0609E36Eu;  //   after the 128.0-256.0 draw (R0 = the random number)
constexpr uint32_t F_0609E56A = 0x0609E56Au;  //   the ground-to-air rule's second test on
constexpr sh2_saves SAVES_0609E05C{14, 13, 12, SH2_PR};  // the control task

constexpr uint32_t F_0609D7BC = 0x0609D7BCu;  // the recognisers at slot 13's call (R6 = 13)
constexpr uint32_t F_0609D7D8 = 0x0609D7D8u;  // the recognisers before the last slot's call
constexpr uint32_t F_0609DF34 = 0x0609DF34u;  // the check dispatcher past the bit-4 check (R0 = its result)
constexpr uint32_t F_0609DF6C = 0x0609DF6Cu;  // the motion step's switch (R0 = the mode as loaded)
constexpr uint32_t F_0609DF96 = 0x0609DF96u;  // the motion step's mode-27 branch (the frame pushed)
constexpr uint32_t F_0609DFA2 = 0x0609DFA2u;  // the motion step's mode-28 branch (the frame pushed)
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;  // the motion step's mode-32 branch (the frame pushed)
constexpr sh2_saves SAVES_0609D784{14, 13, SH2_PR};  // the recognisers
constexpr sh2_saves SAVES_0609DEFC{14, SH2_PR};      // the check dispatcher, the motion and reaction steps
constexpr sh2_saves SAVES_0609D9A6{14, 13, 12, 11, SH2_PR};  // the attack check, then one longword
constexpr sh2_saves SAVES_0609DB4E{SH2_PR};                  // the air-attack check, then one longword

// Fighter kind A's control task further in, with the frame pushed (ST171.BIN's kind B's task enters it
// there).
constexpr uint32_t F_0609E0C8 = 0x0609E0C8u;  //   the state dispatch (R0 = the state)
constexpr uint32_t F_0609E0D6 = 0x0609E0D6u;  //   the end step (T set: the task freed)
constexpr uint32_t F_0609E108 = 0x0609E108u;  //   the running step (R0 = the re-target timer)
constexpr uint32_t F_0609E13A = 0x0609E13Au;  //   past the nearest opponent's search (R0 = it, T = R0 is 0)

constexpr uint32_t F_0609E1AC = 0x0609E1ACu;  // the success roll's call (R3 = the roll, R12 = the opponent)
constexpr uint32_t F_0609E1C6 = 0x0609E1C6u;  // after the X distance, R0 = it
constexpr uint32_t F_0609E210 = 0x0609E210u;  // the far-depth draw's branch (T = the hit)
constexpr uint32_t F_0609E214 = 0x0609E214u;  // the far-depth slot 8 with 0x1000
constexpr uint32_t F_0609E2EA = 0x0609E2EAu;  // held M16[actor + R0] = R1 (418, 0), pressed 1, turn
constexpr uint32_t F_0609E340 = 0x0609E340u;  // M8[actor + R0] = 1 (R0 = 350), changed 1
constexpr uint32_t F_0609E370 = 0x0609E370u;  // the 1-in-16 test of R4 & R0 (15, the random number)
constexpr uint32_t F_0609E3D0 = 0x0609E3D0u;  // the points step: R1 = the points, R3 = 64
constexpr uint32_t F_0609E400 = 0x0609E400u;  // changed 0x1000 after slot 16/17
constexpr uint32_t F_0609E43A = 0x0609E43Au;  // the even draw's rules by dx
constexpr uint32_t F_0609E4D4 = 0x0609E4D4u;  // the slot 8 draw (dx below 384.0, points above 64)
constexpr uint32_t F_0609E4E0 = 0x0609E4E0u;  //   its test of R4 & R0 (15, the random number)
constexpr uint32_t F_0609E512 = 0x0609E512u;  // the slot 9 test, R0 = the masked draw
constexpr uint32_t F_0609E518 = 0x0609E518u;  // M8[actor + R0] = 1 (R0 = 326), changed 0x1000, turn
constexpr uint32_t F_0609E544 = 0x0609E544u;  // the close ground-to-air chance: R0 = 246, R2 = 64
constexpr uint32_t F_0609E546 = 0x0609E546u;  //   R1 = the points at actor + R0, compared with R2
constexpr uint32_t F_0609E56C = 0x0609E56Cu;  // the ground-to-air rules by distance
constexpr uint32_t F_0609E572 = 0x0609E572u;  //   their first row
constexpr uint32_t F_0609E5AC = 0x0609E5ACu;  //   their second row, then the height comparison
constexpr uint32_t F_0609E5E2 = 0x0609E5E2u;  // turn and end
constexpr uint32_t F_0609E5E8 = 0x0609E5E8u;  // from above, dx below R3 (96.0), then dh
constexpr uint32_t F_0609E5EC = 0x0609E5ECu;  // from above, dh below R3 (96.0)
constexpr uint32_t F_0609E618 = 0x0609E618u;  // from above: T = the first draw's hit
constexpr uint32_t F_0609E64E = 0x0609E64Eu;  // slot 14/15 by the facing at actor + R0 (187), changed 4
constexpr uint32_t F_0609E68A = 0x0609E68Au;  // the both-in-the-air test, R0 = 128 (the height)
constexpr uint32_t F_0609E692 = 0x0609E692u;  // the both-in-the-air rules
constexpr uint32_t F_0609E6C2 = 0x0609E6C2u;  //   their wider rows
constexpr uint32_t F_0609E6D4 = 0x0609E6D4u;  // pressed M16[actor + R0 + 2] = R2 (R0 = 418), turn
constexpr uint32_t F_0609E706 = 0x0609E706u;  // M8[actor + R0] = 1 (R0 = 350), changed 1
constexpr uint32_t F_0609E718 = 0x0609E718u;  // the far both-in-the-air chance (dx past 128.0)
}  // namespace st183
