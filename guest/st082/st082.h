// Fixed addresses of the stage overlay ST082.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st082 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A8780u;  // past the data the routines name (the size comes from the disc)

// The stage entry and its data.
constexpr uint32_t EMPTY_STEP = 0x060A4F30u;   // past the translated code: interpreted; also the spawn data
constexpr uint32_t BG_NAME = 0x060A4F3Cu;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A4F45u;     // NUL-terminated name of the screen set-up record's file
constexpr uint32_t SPRITE_NAME = 0x060A4F51u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A7EF4u;     // the stage's message table
constexpr uint32_t EXTRA_NAME = 0x060A7FB4u;   // NUL-terminated name of the extra palette file
constexpr uint32_t COLOURS = 0x060A7FC4u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A81C4u;  // the table GAME.BIN keeps at 0x060958E4
constexpr uint32_t SUBTASKS = 0x060A86D8u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A877Cu;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up record is loaded
constexpr uint32_t EXTRA_FILE = 0x002CD000u;   // where the extra palette file is loaded (low work RAM)

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_CASES = 0x060982E8u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x060982D8u;
constexpr uint32_t PRE_CASES = 0x060988A8u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x060988A4u;
constexpr uint32_t STEP_CASES = 0x06098E34u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098E24u;

// The frame hook's event-8 script: its steps' code offsets (s16 x 31) and the base they count from.
constexpr uint32_t EV8_STEP_BASE = 0x06099C52u;
constexpr uint32_t EV8_STEPS = 0x06099C64u;

// The fighter kind of case 626: its motion step's table of call sites (s16 x 22, one per motion mode 26
// to 47, inside the step's code) and the base the offsets count from.
constexpr uint32_t MOTION_SITE_BASE = 0x060A29D2u;
constexpr uint32_t MOTION_SITES = 0x060A29D4u;

constexpr uint32_t F_06098000 = 0x06098000u;  // the stage entry
constexpr uint32_t F_060981E8 = 0x060981E8u;  // the actor routine
constexpr uint32_t F_0609820C = 0x0609820Cu;  // actor routine: the state dispatch
constexpr uint32_t F_06098582 = 0x06098582u;  // actor routine: the end of the set-up
constexpr uint32_t F_060993F0 = 0x060993F0u;  // actor routine: the placement and drawing
constexpr uint32_t F_0609944C = 0x0609944Cu;  // actor routine: pops R14, jumps to R3
constexpr uint32_t F_06099450 = 0x06099450u;  // actor routine: the next task state, then the exit
constexpr uint32_t F_06099480 = 0x06099480u;  // actor routine: state 3, the removal
constexpr uint32_t F_060994BA = 0x060994BAu;  // actor routine: the common exit
constexpr uint32_t F_060994E4 = 0x060994E4u;  // the stage's frame hook
constexpr uint32_t F_06099B48 =
    0x06099B48u;  // scene director: event 8's actor pass on (R0 = cast member 3's step)
constexpr uint32_t F_06099BCA = 0x06099BCAu;  // frame hook: event 8's command steps after role 5's
constexpr uint32_t F_06099EC8 = 0x06099EC8u;  // frame hook: event 8's step 5 past its queue test
constexpr uint32_t F_0609A488 = 0x0609A488u;  // frame hook: the end of event 8's step 12
constexpr uint32_t F_0609A860 = 0x0609A860u;  // frame hook: the end of event 8's step 19
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  // frame hook: the end of event 8's step 26
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;  // frame hook: the end of event 8's step 28
constexpr uint32_t F_0609AD60 = 0x0609AD60u;  // frame hook: the end of event 8's step 29
constexpr uint32_t F_0609ADA6 = 0x0609ADA6u;  // frame hook: event 8's step store
constexpr uint32_t F_0609AE5C = 0x0609AE5Cu;  // frame hook: event 8's picture tail
constexpr uint32_t F_0609AEA2 = 0x0609AEA2u;  // scene director: the event-13 test and the blocks after it
constexpr uint32_t F_0609B744 = 0x0609B744u;  // frame hook: event 15 after slot 0's step (R0 = its result)
constexpr uint32_t F_0609B91A = 0x0609B91Au;  // frame hook: the event-16 test (R0 = the event number)
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // frame hook: the event-2 test (R0 = the event number)
constexpr uint32_t F_0609C486 = 0x0609C486u;  // actor step of the event scripts: R4 slot, R5 record, R6 role
constexpr uint32_t F_0609D488 = 0x0609D488u;  // kind of set-up case 296: set-up (parameters 0609370C)
constexpr uint32_t F_0609D496 = 0x0609D496u;  // fighter starter: action 23 (the dash)
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;  // fighter starter: action 24 (the back hop)
constexpr uint32_t F_0609D502 = 0x0609D502u;  // fighter starter: action 161 (the rising attack)
constexpr uint32_t F_0609D54A = 0x0609D54Au;  // fighter starter: action 184 (its own reaction)
constexpr uint32_t F_0609D57E = 0x0609D57Eu;  // fighter starter: action 216 (jump attack, button 0x01)
constexpr uint32_t F_0609D610 = 0x0609D610u;  // fighter starter: action 217 (jump attack, button 0x04)
constexpr uint32_t F_0609D65A = 0x0609D65Au;  // fighter starter: action 218 (dash attack, button 0x01)
constexpr uint32_t F_0609D68E = 0x0609D68Eu;  // fighter starter: action 219 (dash attack, button 0x04)
constexpr uint32_t F_0609D6C2 = 0x0609D6C2u;  // fighter starter: action 222, the slow throw
constexpr uint32_t F_0609D6F0 = 0x0609D6F0u;  // fighter starter: action 222, the fast throw
constexpr uint32_t F_0609D754 = 0x0609D754u;  // fighter starter: action 221 (64 points, the charged shot)
constexpr uint32_t F_0609D790 = 0x0609D790u;  // fighter motion mode 26 (the jump attack)
constexpr uint32_t F_0609D8A8 = 0x0609D8A8u;  // fighter motion mode 27 (the dash attack)
constexpr uint32_t F_0609D90C = 0x0609D90Cu;  // fighter motion mode 28 (the throws)
constexpr uint32_t F_0609DB94 = 0x0609DB94u;  // fighter motion mode 29 (the charged shot)
constexpr uint32_t F_0609E00C = 0x0609E00Cu;  // kind of case 336: command recognisers
constexpr uint32_t F_0609E05A = 0x0609E05Au;  // fighter movement check
constexpr uint32_t F_0609E20A = 0x0609E20Au;  // fighter dash-and-attack check
constexpr uint32_t F_0609E380 = 0x0609E380u;  // fighter guard-attack check
constexpr uint32_t F_0609E42A = 0x0609E42Au;  // fighter special-move check
constexpr uint32_t F_0609E58C = 0x0609E58Cu;  // kind of case 336: check routine
constexpr uint32_t F_0609E5E6 = 0x0609E5E6u;  // kind of case 336: motion routine
constexpr uint32_t F_0609E650 = 0x0609E650u;  // kind of case 336: reaction step
constexpr uint32_t F_0609E7B0 = 0x0609E7B0u;  // fighter control task: the move decision
constexpr uint32_t F_0609EB88 = 0x0609EB88u;  // kind of set-up case 406: set-up (parameters 06093A4C)
constexpr uint32_t F_0609EB96 = 0x0609EB96u;  // special kind's starter: the dash, action 23 at X speed 6.0
constexpr uint32_t F_0609EBC8 = 0x0609EBC8u;  // special kind's starter: the back step, action 24
constexpr uint32_t F_0609EBF0 = 0x0609EBF0u;  // special kind's starters: +212 = R4 (R0 = 136), PR, R14 popped
constexpr uint32_t F_0609EBFA = 0x0609EBFAu;  // special kind's starter of action 184 (mode 27, on its floor)
constexpr uint32_t F_0609EC2E = 0x0609EC2Eu;  // special kind's starter of action 192 (mode 28)
constexpr uint32_t F_0609EC5A = 0x0609EC5Au;  // special kind's starter of action 52 (mode 30)
constexpr uint32_t F_0609EC86 = 0x0609EC86u;  // special kind's starter of action 64 (mode 29)
constexpr uint32_t F_0609ECD4 = 0x0609ECD4u;  // special kind's starter of the depth-line change (action 50)
constexpr uint32_t F_0609ED7A = 0x0609ED7Au;  // special kind's starter of action 160 (16 points)
constexpr uint32_t F_0609EDAA = 0x0609EDAAu;  // special kind's starter of action 161 (16 points)
constexpr uint32_t F_0609EE00 = 0x0609EE00u;  // special kind's starter of action 162 (4 points)
constexpr uint32_t F_0609EE30 = 0x0609EE30u;  // special kind's starter of action 163 (8 points)
constexpr uint32_t F_0609EE60 = 0x0609EE60u;  // special kind's starter of action 168 (16 points)
constexpr uint32_t F_0609EE90 = 0x0609EE90u;  // special kind's starter of action 169 (16 points)
constexpr uint32_t F_0609EEC0 = 0x0609EEC0u;  // special kind's starter of action 224 (16 points)
constexpr uint32_t F_0609EEFA = 0x0609EEFAu;  // special kind's starter of action 225 (4 points)
constexpr uint32_t F_0609EF50 = 0x0609EF50u;  // special kind's starter of action 176 (16 points)
constexpr uint32_t F_0609EF94 = 0x0609EF94u;  // special kind's starter of action 178 (4 points)
constexpr uint32_t F_0609EFD8 = 0x0609EFD8u;  // special kind: action 53, motion mode 41 (the hover)
constexpr uint32_t F_0609F004 = 0x0609F004u;  // special kind's starter of action 216 (mode 42)
constexpr uint32_t F_0609F02C = 0x0609F02Cu;  // special kind's starter of action 219 (mode 43)
constexpr uint32_t F_0609F06C = 0x0609F06Cu;  // special kind's starter of action 220 (32 points)
constexpr uint32_t F_0609F0A2 = 0x0609F0A2u;  // special kind's starter of action 221 in mode 45 (32 points)
constexpr uint32_t F_0609F0D8 = 0x0609F0D8u;  // special kind's starter of action 221 in mode 46 (32 points)
constexpr uint32_t F_0609F10E = 0x0609F10Eu;  // special kind: action 226, motion mode 47 (64 points)
constexpr uint32_t F_0609F14A = 0x0609F14Au;  // stage motion routine (a case of the motion table 060A29D4)
constexpr uint32_t F_0609F194 = 0x0609F194u;  // stage motion routine
constexpr uint32_t F_0609F1C6 = 0x0609F1C6u;  // stage motion routine
constexpr uint32_t F_0609F2FC = 0x0609F2FCu;  // stage motion routine
constexpr uint32_t F_0609F508 = 0x0609F508u;  // stage motion routine: the gauge charge
constexpr uint32_t F_0609F5DE = 0x0609F5DEu;  // stage motion routine
constexpr uint32_t F_0609F6EC = 0x0609F6ECu;  // stage motion routine
constexpr uint32_t F_0609F942 = 0x0609F942u;  // stage motion routine
constexpr uint32_t F_0609FB24 = 0x0609FB24u;  // stage motion routine
constexpr uint32_t F_0609FC6A = 0x0609FC6Au;  // stage motion routine
constexpr uint32_t F_0609FDC2 = 0x0609FDC2u;  // stage motion routine
constexpr uint32_t F_0609FF14 = 0x0609FF14u;  // stage motion routine
constexpr uint32_t F_060A00F2 = 0x060A00F2u;  // stage motion routine
constexpr uint32_t F_060A0346 = 0x060A0346u;  // stage motion routine
constexpr uint32_t F_060A0454 = 0x060A0454u;  // stage motion routine
constexpr uint32_t F_060A06A4 = 0x060A06A4u;  // stage motion routine
constexpr uint32_t F_060A0988 = 0x060A0988u;  // stage motion routine
constexpr uint32_t F_060A0A38 = 0x060A0A38u;  // stage motion routine
constexpr uint32_t F_060A0B32 = 0x060A0B32u;  // stage motion routine
constexpr uint32_t F_060A0DFA = 0x060A0DFAu;  // stage motion routine
constexpr uint32_t F_060A1068 = 0x060A1068u;  // stage motion routine
constexpr uint32_t F_060A1294 = 0x060A1294u;  // stage motion routine
constexpr uint32_t F_060A23D2 = 0x060A23D2u;  // kind of case 626: command recognisers
constexpr uint32_t F_060A2420 = 0x060A2420u;  // kind of case 626: pad movement
constexpr uint32_t F_060A25CE = 0x060A25CEu;  // kind of case 626: button moves
constexpr uint32_t F_060A279C = 0x060A279Cu;  // kind of case 626: button handler
constexpr uint32_t F_060A280E = 0x060A280Eu;  // kind of case 626: completed commands
constexpr uint32_t F_060A294C = 0x060A294Cu;  // kind of case 626: check routine
constexpr uint32_t F_060A29AE = 0x060A29AEu;  // kind of case 626: motion routine
constexpr uint32_t F_060A2B52 = 0x060A2B52u;  // kind of case 626: reaction step
constexpr uint32_t F_060A2D46 = 0x060A2D46u;  // computer control: the decision against the nearest opponent
constexpr uint32_t F_060A316C = 0x060A316Cu;  // computer control: the decision during action 216
constexpr uint32_t F_060A3346 = 0x060A3346u;  // the charge-effect object: its handler
constexpr uint32_t F_060A354C = 0x060A354Cu;  // the charge-effect object from the spawn request R4
constexpr uint32_t F_060A363C = 0x060A363Cu;  // kind of set-up case 738: set-up (parameters 0609420C)
constexpr uint32_t F_060A364A = 0x060A364Au;  // kind of set-up case 748: set-up (parameters 060941CC)
constexpr uint32_t F_060A3684 = 0x060A3684u;  // the transformation (motion mode 26 of case 1040's kind)
constexpr uint32_t F_060A3974 = 0x060A3974u;  // motion routine of motion case 1040
constexpr uint32_t F_060A398C = 0x060A398Cu;  // per-frame case 1010: an empty routine (returns at once)
constexpr uint32_t F_060A3990 = 0x060A3990u;  // kind of set-up case 872: set-up (parameters 0609418C)
constexpr uint32_t F_060A399E = 0x060A399Eu;  // starter of action 114, motion mode 17 (the destruction)
constexpr uint32_t F_060A3C46 = 0x060A3C46u;  // kind of set-up case 758: set-up (parameters 0609424C)
constexpr uint32_t F_060A3C7C = 0x060A3C7Cu;  // the only sub-step routine of motion case 1050
constexpr uint32_t F_060A3EA0 = 0x060A3EA0u;  // per-frame step of case 1020
constexpr uint32_t F_060A3F00 = 0x060A3F00u;  // kind of set-up case 366: set-up (parameters 0609394C)
constexpr uint32_t F_060A3F0E = 0x060A3F0Eu;  // action setter: action 23 (the dash)
constexpr uint32_t F_060A3F44 = 0x060A3F44u;  // action setter: action 24 (the back hop)
constexpr uint32_t F_060A3F7E = 0x060A3F7Eu;  // action setter: action 32 (the idle step)
constexpr uint32_t F_060A3FB0 = 0x060A3FB0u;  // action setter: action 184 (on the floor level)
constexpr uint32_t F_060A3FE4 = 0x060A3FE4u;  // action setter: action 168
constexpr uint32_t F_060A4054 = 0x060A4054u;  // action setter: action 171
constexpr uint32_t F_060A408C = 0x060A408Cu;  // action setter: action 169
constexpr uint32_t F_060A40CA = 0x060A40CAu;  // action setter: action 216
constexpr uint32_t F_060A4100 = 0x060A4100u;  // second fighter kind: motion mode 26
constexpr uint32_t F_060A413E = 0x060A413Eu;  // second fighter kind: motion mode 27
constexpr uint32_t F_060A41A8 = 0x060A41A8u;  // second fighter kind: motion mode 28
constexpr uint32_t F_060A420A = 0x060A420Au;  // second fighter kind: motion mode 29
constexpr uint32_t F_060A4248 = 0x060A4248u;  // kind of case 568: command recognisers
constexpr uint32_t F_060A426A = 0x060A426Au;  // second fighter kind: the pad-movement step
constexpr uint32_t F_060A4400 = 0x060A4400u;  // second fighter kind: ground button handler
constexpr uint32_t F_060A4584 = 0x060A4584u;  // second fighter kind: air button handler
constexpr uint32_t F_060A45F6 = 0x060A45F6u;  // second fighter kind: extra-command handler
constexpr uint32_t F_060A4640 = 0x060A4640u;  // kind of case 568: check routine
constexpr uint32_t F_060A46F0 = 0x060A46F0u;  // kind of case 568: motion routine
constexpr uint32_t F_060A4758 = 0x060A4758u;  // kind of case 568: reaction step
constexpr uint32_t F_060A47AA = 0x060A47AAu;  // the phased computer-control sub-task
constexpr uint32_t F_060A4C50 = 0x060A4C50u;  // its close-range decision (R4 = the sub-task record)
constexpr uint32_t F_060A4C6E = 0x060A4C6Eu;  // the same past the success roll (R0 = its sign-extended byte)

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060994E4{10, 9, 8, SH2_PR};  // the scene director, 152 bytes of locals below
constexpr sh2_saves SAVES_060981E8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060994BA{10, 9, 8, SH2_PR, SH2_MACL};  // the low part of 060981E8's frame
constexpr sh2_saves SAVES_060994C4{14, 13, 12, 11};              // the rest of it
constexpr sh2_saves SAVES_060993F0{13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // all but R14, before the draw
constexpr sh2_saves SAVES_0609944C{14};                                      // the last word
constexpr sh2_saves SAVES_0609EB96{14, SH2_PR};                // every starter of the special kind
constexpr sh2_saves SAVES_0609F194{14, SH2_PR};                // also the gauge charge 0609F508
constexpr sh2_saves SAVES_0609F1C6{14, 13, SH2_PR, SH2_MACL};  // also 0609F5DE, 0609FB24, 0609FC6A, 0609FDC2
constexpr sh2_saves SAVES_0609F2FC{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609F6EC{14, 13, 12, SH2_PR, SH2_MACL};  // also 0609F942
constexpr sh2_saves SAVES_0609C486{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // the actor step, 12 bytes of locals below
// The special kind's motion cases 12 to 21.
constexpr sh2_saves SAVES_0609FF14{14, 13, SH2_PR, SH2_MACL};      // case 12
constexpr sh2_saves SAVES_060A00F2{14, 13, 12, SH2_PR, SH2_MACL};  // case 13, then 8 bytes of locals
constexpr sh2_saves SAVES_060A0346{14, 13, SH2_PR, SH2_MACL};      // case 14
constexpr sh2_saves SAVES_060A0454{14, 13, 12, SH2_PR, SH2_MACL};  // case 15, then 8 bytes of locals
constexpr sh2_saves SAVES_060A06A4{14, 13, 12, SH2_PR};            // case 16
constexpr sh2_saves SAVES_060A0988{14, SH2_PR};                    // case 17
constexpr sh2_saves SAVES_060A0A38{14, 13, SH2_PR};                // case 18
constexpr sh2_saves SAVES_060A0B32{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // case 19, then 8 bytes
constexpr sh2_saves SAVES_060A0DFA{14, 13, 12, 11, SH2_PR, SH2_MACL};  // case 20, then 8 bytes of locals
constexpr sh2_saves SAVES_060A1068{14, 13, 12, 11, SH2_PR, SH2_MACL};  // case 21, then 8 bytes of locals

constexpr sh2_saves SAVES_0609D496{14, SH2_PR};                                  // every fighter starter
constexpr sh2_saves SAVES_0609D90C{14, 13, 12, SH2_PR, SH2_MACL};                // fighter motion mode 28
constexpr sh2_saves SAVES_0609DB94{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 29, one local
constexpr sh2_saves SAVES_0609E00C{14, 13, SH2_PR};                              // fighter command step
constexpr sh2_saves SAVES_0609E20A{14, 13, 12, 11, SH2_PR};  // then a word for the held directions
constexpr sh2_saves SAVES_0609E380{SH2_PR};                  // then a word for the held word
constexpr sh2_saves SAVES_0609E42A{14, 13, 12, 11, SH2_PR};  // then a longword local
constexpr sh2_saves SAVES_0609E58C{14, SH2_PR};  // the fighter's input checks, motion and reaction steps
constexpr sh2_saves SAVES_0609E6A4{14, 13, 12, SH2_PR};                          // the fighter's control task
constexpr sh2_saves SAVES_0609E7B0{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // then the direction word
constexpr sh2_saves SAVES_060A1294{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the charged ring attack
constexpr sh2_saves SAVES_060A2BCA{14, 13, 12, 11, SH2_PR};                      // the computer-control task
constexpr sh2_saves SAVES_060A2D46{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decision, 12 bytes below
constexpr sh2_saves SAVES_060A316C{14, 13, 12, 11, 10, 9, SH2_PR};     // the decision during action 216
constexpr sh2_saves SAVES_060A3346{14, 13, 12, SH2_PR, SH2_MACL};      // the charge-effect object
constexpr sh2_saves SAVES_060A354C{14, 13, SH2_PR};                    // its spawn
constexpr sh2_saves SAVES_060A3658{14, SH2_PR};                        // every action setter
constexpr sh2_saves SAVES_060A23D2{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A2420{14};
constexpr sh2_saves SAVES_060A25CE{14, 13, 12, 11, 10, SH2_PR};  // and one word of locals below
constexpr sh2_saves SAVES_060A279C{SH2_PR};                      // and one word of locals below
constexpr sh2_saves SAVES_060A280E{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060A294C{14, SH2_PR};                     // also 060A29AE and 060A2B52
constexpr sh2_saves SAVES_060A3684{14, 13, 12, 11, 10, 9, SH2_PR};  // the transformation
constexpr sh2_saves SAVES_060A3A6E{14, 13, 12, SH2_PR, SH2_MACL};   // the destruction, then a longword
constexpr sh2_saves SAVES_060A3C7C{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // case 1050, then a longword

// The second fighter kind (its frame steps and handlers) and the phased computer-control sub-task.
constexpr sh2_saves SAVES_060A4248{14, SH2_PR};              // recognisers, check, motion and reaction steps
constexpr sh2_saves SAVES_060A4400{14, 13, 12, 11, SH2_PR};  // the ground button handler
constexpr sh2_saves SAVES_060A4584{SH2_PR};                  // the air button handler, then the held word
constexpr sh2_saves SAVES_060A45F6{14, 13, SH2_PR};          // the extra-command handler
constexpr sh2_saves SAVES_060A47AA{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the phased sub-task
constexpr sh2_saves SAVES_060A4C50{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // its close-range decision, 8 bytes below
}  // namespace st082
