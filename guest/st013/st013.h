// Fixed addresses of the stage overlay ST013.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st013 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609EC48u;  // 27,720 bytes

// The first character kind (set-up 0609AA4C): its starters, motion modes 26 to 29, input checks,
// reaction step, button-sequence checks and computer control.
constexpr uint32_t F_0609AA5A = 0x0609AA5Au;  // starter: action 23
constexpr uint32_t F_0609AA8C = 0x0609AA8Cu;  // starter: action 24
constexpr uint32_t F_0609AAC6 = 0x0609AAC6u;  // starter: action 161
constexpr uint32_t F_0609AB0E = 0x0609AB0Eu;  // starter: action 184
constexpr uint32_t F_0609AB42 = 0x0609AB42u;  // starter: action 216
constexpr uint32_t F_0609ABD4 = 0x0609ABD4u;  // starter: action 217
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  //   its second half (R3 = the X speed)
constexpr uint32_t F_0609AC1E = 0x0609AC1Eu;  // starter: action 218
constexpr uint32_t F_0609AC52 = 0x0609AC52u;  // starter: action 219
constexpr uint32_t F_0609AC66 = 0x0609AC66u;  //   its second half (R0 = 86, R3 = the action)
constexpr uint32_t F_0609AC86 = 0x0609AC86u;  // starter: action 222, throw speed 3.0
constexpr uint32_t F_0609ACB4 = 0x0609ACB4u;  // starter: action 222, throw speed 6.0
constexpr uint32_t F_0609AD18 = 0x0609AD18u;  // starter: action 221 when 64 gauge points can be paid
constexpr uint32_t F_0609AD54 = 0x0609AD54u;  // motion mode 26: the leap
constexpr uint32_t F_0609AD60 = 0x0609AD60u;  //   its flight (R0 = 87, R3 = 1)
constexpr uint32_t F_0609AE6C = 0x0609AE6Cu;  // motion mode 27: the dash
constexpr uint32_t F_0609AED0 = 0x0609AED0u;  // motion mode 28: the double throw
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;  //   the end of the first throw
constexpr uint32_t F_0609B03E = 0x0609B03Eu;  //   the second throw after its motion block
constexpr uint32_t F_0609B0E4 = 0x0609B0E4u;  //   the rest of the second throw (R0 = 140, R1 = +176)
constexpr uint32_t F_0609B138 = 0x0609B138u;  //   the end (R0 = the signed end byte)
constexpr uint32_t F_0609B158 = 0x0609B158u;  // motion mode 29: the charged shot
constexpr uint32_t F_0609B480 = 0x0609B480u;  //   the shot's fields from the state block on
constexpr uint32_t F_0609B48E = 0x0609B48Eu;  //   from +263 on
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;  //   from +128 on
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  //   from +174 on
constexpr uint32_t F_0609B526 = 0x0609B526u;  //   the owner, the stats, the sound, the slide
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;  // shared epilogue: pops R8-R14, returns
constexpr uint32_t F_0609B5D0 = 0x0609B5D0u;  // button-sequence checks
constexpr uint32_t F_0609B604 = 0x0609B604u;  //   the last two sequences (R13 = 0606925C)
constexpr uint32_t F_0609B61E = 0x0609B61Eu;  // ground input
constexpr uint32_t F_0609B63A = 0x0609B63Au;  //   after the depth-change test
constexpr uint32_t F_0609B704 = 0x0609B704u;  //   the stance turn (R14 = action, R6 = facing, T = facing 0)
constexpr uint32_t F_0609B744 = 0x0609B744u;  //   rules 7 to 10 with the popped R14 as the action
constexpr uint32_t F_0609B782 = 0x0609B782u;  //   shared tail: pops R14, jumps to R3
constexpr uint32_t F_0609B7CE = 0x0609B7CEu;  // attack input
constexpr uint32_t F_0609B944 = 0x0609B944u;  // input of check bit 3
constexpr uint32_t F_0609B9EE = 0x0609B9EEu;  // sequence-move input
constexpr uint32_t F_0609BB50 = 0x0609BB50u;  // check dispatch
constexpr uint32_t F_0609BBAA = 0x0609BBAAu;  // motion dispatch
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  //   after the motion routine
constexpr uint32_t F_0609BC14 = 0x0609BC14u;  // reaction step
constexpr uint32_t F_0609BC68 = 0x0609BC68u;  // computer-control task
constexpr uint32_t F_0609BD74 = 0x0609BD74u;  // computer-control pad input (control record R4)
constexpr sh2_saves SAVES_0609AA5A{14, SH2_PR};                                  // every starter
constexpr sh2_saves SAVES_0609AED0{14, 13, 12, SH2_PR, SH2_MACL};                // the double throw
constexpr sh2_saves SAVES_0609B158{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and one local
constexpr sh2_saves SAVES_0609B5C0{14, 13, 12, 11, 10, 9, 8};  // what the shared epilogue pops
constexpr sh2_saves SAVES_0609B5D0{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B61E{14};
constexpr sh2_saves SAVES_0609B7CE{14, 13, 12, 11, SH2_PR};  // and one local, the direction nibble
constexpr sh2_saves SAVES_0609B944{SH2_PR};                  // and one local, the held word
constexpr sh2_saves SAVES_0609B9EE{14, 13, 12, 11, SH2_PR};  // and one local
constexpr sh2_saves SAVES_0609BB50{14, SH2_PR};              // the dispatches and the reaction step
constexpr sh2_saves SAVES_0609BC68{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609BD74{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and one local, the toward bit
// The entry, the actor routine and the event hook.
constexpr uint32_t EMPTY_STEP = 0x0609DE58u;   // interpreted kind step, also the camera script cursor
constexpr uint32_t BG_NAME = 0x0609DE64u;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x0609DE6Du;  // file name: screen layout record
constexpr uint32_t SPRITE_NAME = 0x0609DE79u;  // file name: sprite characters
constexpr uint32_t MESSAGES = 0x0609E23Cu;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609E270u;      // 256 colours of the sprite characters
constexpr uint32_t SPRITE_DATA = 0x0609E470u;  // character-data record of the sprite characters
constexpr uint32_t SUBTASKS = 0x0609E978u;     // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x0609E9F8u;    // the stage's placement table
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded
constexpr uint32_t SETUP_CASES = 0x060982E8u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x060982D8u;
constexpr uint32_t PRE_CASES = 0x060988A8u;  // s16 x 84: reaction case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x060988A4u;
constexpr uint32_t STEP_CASES = 0x06098E34u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098E24u;
constexpr uint32_t F_060981E8 = 0x060981E8u;  // the actor routine
constexpr uint32_t F_0609944C = 0x0609944Cu;  // actor routine: pops R14, jumps to R3
constexpr uint32_t F_060994E4 = 0x060994E4u;  // the per-frame stage hook
constexpr uint32_t F_0609AA4C = 0x0609AA4Cu;  // set-up of the first character kind
constexpr uint32_t F_0609C14C = 0x0609C14Cu;  // set-up of the second character kind
constexpr uint32_t F_0609D1DC = 0x0609D1DCu;  // second kind: command recognisers
constexpr uint32_t F_0609D5BC = 0x0609D5BCu;  // second kind: check step
constexpr uint32_t F_0609D634 = 0x0609D634u;  // second kind: motion step
constexpr uint32_t F_0609D696 = 0x0609D696u;  // second kind: reaction step
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060981E8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060994BA{10, 9, 8, SH2_PR, SH2_MACL};  // the low part of 060981E8's frame
constexpr sh2_saves SAVES_060994C4{14, 13, 12, 11};              // the rest of it
constexpr sh2_saves SAVES_060993F0{13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // all but R14, before the draw
constexpr sh2_saves SAVES_0609944C{14};                                      // the last word
constexpr uint32_t EVENT_STEPS = 0x060996D8u;  // s16 x 18: event step handlers, from EVENT_BASE
constexpr uint32_t EVENT_BASE = 0x06099694u;
constexpr uint32_t COMMANDS = 0x0609A0F0u;  // s16 x 31: event command handlers, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x0609A0EEu;
constexpr uint32_t F_06099670 = 0x06099670u;  // event hook: the mid-fight step switch
constexpr uint32_t F_06099866 = 0x06099866u;  // event hook: spawn of cast member 2 (second half)
constexpr uint32_t F_0609996C = 0x0609996Cu;  // event hook: spawn of the slot-0 actor (second half)
constexpr uint32_t F_06099A48 = 0x06099A48u;  // event hook: camera to the fighting area (second half)
constexpr uint32_t F_06099AF0 = 0x06099AF0u;  // event hook: the darkening's music (second half)
constexpr uint32_t F_06099B48 = 0x06099B48u;  // event hook: the ratio run-down's start (second half)
constexpr uint32_t F_06099ECA = 0x06099ECAu;  // event hook: after the opening's fourth message
constexpr uint32_t F_0609A060 = 0x0609A060u;  // the event command step
constexpr uint32_t F_0609A488 = 0x0609A488u;  // command 17 after its allocation
constexpr uint32_t F_0609A860 = 0x0609A860u;  // command 26 at its third initialisation
constexpr sh2_saves SAVES_060994E4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then 28 bytes of locals
constexpr sh2_saves SAVES_0609A060{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // then two stack words
// The second character kind: action setters, command recognisers, input check and handlers.
constexpr uint32_t F_0609C18E = 0x0609C18Eu;     // action 161, motion mode 26 (carried speed kept)
constexpr uint32_t F_0609C1C0 = 0x0609C1C0u;     // action 176, motion mode 27
constexpr uint32_t F_0609C1E2 = 0x0609C1E2u;     // action 216, motion mode 28, for 64 gauge points
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;     // recognisers: slot 16 and 17 after the standard ones
constexpr uint32_t F_0609D1FE = 0x0609D1FEu;     // input handler: pad-driven action choice
constexpr uint32_t F_0609D39A = 0x0609D39Au;     // input handler: ground attacks
constexpr uint32_t F_0609D4B6 = 0x0609D4B6u;     // input handler: second button set
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;     // second button set: the shared ending (R2 = routine)
constexpr uint32_t F_0609D562 = 0x0609D562u;     // input handler: special move from slots 16 and 17
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;     // move-input check past the push of R14
constexpr sh2_saves SAVES_0609C15A{14, SH2_PR};  // every action setter but the set-up
constexpr uint32_t F_0609CACE = 0x0609CACEu;     // motion mode 27, the airborne shot
constexpr uint32_t F_0609C15A = 0x0609C15Au;     // action 184 in motion mode 2 (reaction 184)
constexpr uint32_t F_0609C540 = 0x0609C540u;     // motion mode 26, the volley
constexpr sh2_saves SAVES_0609CACE{14, SH2_PR, SH2_MACL};  // the airborne shot
constexpr sh2_saves SAVES_0609D634{14, SH2_PR};            // the motion step and the reaction step
constexpr uint32_t F_0609D8EC = 0x0609D8ECu;               // computer attack choice of the second kind
constexpr sh2_saves SAVES_0609D71C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // computer-control task
constexpr sh2_saves SAVES_0609D8A0{14, 13, 12, 11, 10, 9, 8};          // its ending, PR already popped
constexpr sh2_saves SAVES_0609D8EC{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // attack choice (three longwords below)
constexpr sh2_saves SAVES_0609D1FE{14};                  // the pad-driven action choice
constexpr sh2_saves SAVES_0609D1DC{14, SH2_PR};          // the recognisers
constexpr sh2_saves SAVES_0609D5BC{14, SH2_PR};          // the move-input check
constexpr sh2_saves SAVES_0609D39A{14, 13, 12, SH2_PR};  // ground attacks (a halfword local below)
constexpr sh2_saves SAVES_0609D4B6{SH2_PR};              // second button set (a halfword local below)
constexpr sh2_saves SAVES_0609D562{14, 13, SH2_PR};      // special move
constexpr uint32_t F_0609C224 = 0x0609C224u;             // motion mode 17, the burst
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;             // burst: the debris piece from the write of its +50
constexpr uint32_t F_0609C430 = 0x0609C430u;             // burst: the object's fourth block set-up
constexpr sh2_saves SAVES_0609C224{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // the burst (a word local below)
constexpr uint32_t F_0609CBD8 = 0x0609CBD8u;  // motion mode 28, the charge and release
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  // charge: the spark from its height draw on
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // charge: the glow
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // charge: the release part
constexpr uint32_t F_0609D088 = 0x0609D088u;  // charge: the camera tip of the reach
constexpr sh2_saves SAVES_0609CBD8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // charge (a local below)
constexpr sh2_saves SAVES_0609C540{14, 13, 12, 11, SH2_PR, SH2_MACL};            // the volley step

// The stage's effect objects.
constexpr uint32_t F_0609DB88 = 0x0609DB88u;  // effect object handler
constexpr uint32_t F_0609DD68 = 0x0609DD68u;  // effect object spawner from spawn description R4
constexpr sh2_saves SAVES_0609DB88{14, 13, 12, SH2_PR, SH2_MACL};  // effect handler
constexpr sh2_saves SAVES_0609DD68{14, 13, SH2_PR};                // effect spawner

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  //   every mode but 26 (R0 = the mode)
constexpr uint32_t F_0609BBBC = 0x0609BBBCu;  //   its branch on T = (the mode is 27), R0 = the mode
constexpr uint32_t F_0609BBD0 = 0x0609BBD0u;  //   mode 27's call and what follows
constexpr uint32_t F_0609BBEE = 0x0609BBEEu;  //   the re-run test
constexpr uint32_t F_0609BC20 = 0x0609BC20u;  //   the action's range test (R4 = the action, R3 = 96)
constexpr uint32_t F_0609BC2C = 0x0609BC2Cu;  //   from the action-192 test
constexpr uint32_t F_0609BC36 = 0x0609BC36u;  //   the pad test (R0 = 420)
constexpr uint32_t F_0609BC52 = 0x0609BC52u;  //   the exit to the 184 starter (R14 and PR pushed)
constexpr uint32_t F_0609BC84 = 0x0609BC84u;  //   the actor's liveness (R0 = its state, R3 = 2)
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  //   its second test (T = its run length is 0, R4 = 48)
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  //   state 0's step
constexpr uint32_t F_0609BCD0 = 0x0609BCD0u;  //   state 0's start past the reset of the action fields
constexpr uint32_t F_0609BCF2 = 0x0609BCF2u;  //   the countdown
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  //   the new countdown (R0 = the random number)
constexpr uint32_t F_0609BD4A = 0x0609BD4Au;  //   the way out to the guard reaction (PR popped)
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  //   past the first four pushes
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  //   dy's absolute value (R3 = the service, R4 = the difference)
constexpr uint32_t F_0609BDB8 = 0x0609BDB8u;  //   its return point (R0 = dy)
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;  //   the blocks (R1 = the toward bit)
constexpr uint32_t F_0609BE14 = 0x0609BE14u;  //   the ground rules (T = dx > 128.0, R3 = 0x800000)
constexpr uint32_t F_0609BE92 = 0x0609BE92u;  //   +420 = 0x1000, out
constexpr uint32_t F_0609BEC2 = 0x0609BEC2u;  //   +422 = R3, out
constexpr uint32_t F_0609BEF2 = 0x0609BEF2u;  //   +420 = 1 and the turn (R0 = 418)
constexpr uint32_t F_0609BF1E = 0x0609BF1Eu;  //   the turn
constexpr uint32_t F_0609BF64 = 0x0609BF64u;  //   the odd ladder's draw below 256.0
constexpr uint32_t F_0609BF94 = 0x0609BF94u;  //   the odd ladder's draw below 512.0
constexpr uint32_t F_0609BFC6 = 0x0609BFC6u;  //   the even ladder (R2 = 0x300000)
constexpr uint32_t F_0609BFF4 = 0x0609BFF4u;  //   the completed byte at A + R0 = R11
constexpr uint32_t F_0609BFF8 = 0x0609BFF8u;  //   the halfword R11 at A + R0 (R0 = 422), out
constexpr uint32_t F_0609C058 = 0x0609C058u;  //   the rules for either in the air
constexpr uint32_t F_0609C05C = 0x0609C05Cu;  //   the same (R1 = O's height, R3 = O's floor)
constexpr uint32_t F_0609C0B4 = 0x0609C0B4u;  //   the second rule above O (R3 = 0x800000, R4 = O's height)
constexpr uint32_t F_0609C0EC = 0x0609C0ECu;  //   the first rule below O past its dx test (R1 = 0x500000)
constexpr uint32_t F_0609C122 = 0x0609C122u;  //   the press of 0x0004 alone
constexpr uint32_t F_0609B94C = 0x0609B94Cu;  //   the local stored from R3
constexpr uint32_t F_0609B972 = 0x0609B972u;  //   the button tests (R0 = held, R5 = pressed, R6 = 4, R7)
constexpr uint32_t F_0609BA12 = 0x0609BA12u;  //   past slot 1
constexpr uint32_t F_0609BA3C = 0x0609BA3Cu;  //   slot 8's 0x0004 test, then slot 10
constexpr uint32_t F_0609BA7C = 0x0609BA7Cu;  //   the slots 14 and 15 and the 0x1000 tests (R3 = actor + 344)
constexpr uint32_t F_0609BA80 = 0x0609BA80u;  //   slot 14's tests (T = it is completed)
constexpr uint32_t F_0609BABA = 0x0609BABAu;  //   slot 14 with 0x0004 (R0 = 187)
constexpr uint32_t F_0609BADC = 0x0609BADCu;  //   slot 15 with 0x0001
constexpr uint32_t F_0609BAEA = 0x0609BAEAu;  //   slot 15 without 0x0001 (R7, R11 the completed bytes)
constexpr uint32_t F_0609BB1A = 0x0609BB1Au;  //   slot 15 with 0x1000
constexpr uint32_t F_0609BB1C = 0x0609BB1Cu;  //   the last test (R11 = slot 15's completed byte)
constexpr uint32_t F_0609B310 = 0x0609B310u;  //   the charge frame from its line effects on
constexpr uint32_t F_0609B470 = 0x0609B470u;  //   the shot from its position block on (R13 = the shot)
constexpr uint32_t F_0609AF38 = 0x0609AF38u;  //   the first throw from its type byte on (R0 = 186, R3 = 10)
constexpr uint32_t F_0609AF9E = 0x0609AF9Eu;  //   the first throw from its height acceleration on (R1 = 128)
constexpr uint32_t F_0609B098 = 0x0609B098u;  //   the second throw from its colour word on (R3 = 0x1880)
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  //   the local reserved
constexpr uint32_t F_0609B7F8 = 0x0609B7F8u;  //   the slot 2 and 3 tests (R0 = 298, R4 = the action)
constexpr uint32_t F_0609B80E = 0x0609B80Eu;  //   the slot 3 test
constexpr uint32_t F_0609B82A = 0x0609B82Au;  //   the slot 4 test (T = it is skipped)
constexpr uint32_t F_0609B854 = 0x0609B854u;  //   the buttons with no direction, R4 masked by R7
constexpr uint32_t F_0609B858 = 0x0609B858u;  //   the buttons with no direction
constexpr uint32_t F_0609B85E = 0x0609B85Eu;  //   the delay slot of action 162's call
constexpr uint32_t F_0609B866 = 0x0609B866u;  //   the 0x0004 button with no direction
constexpr uint32_t F_0609B884 = 0x0609B884u;  //   the buttons with one horizontal direction
constexpr uint32_t F_0609B88A = 0x0609B88Au;  //   the delay slot of action 163's call
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;  //   the attack box after action 161
constexpr uint32_t F_0609B8CA = 0x0609B8CAu;  //   the attack box's words
constexpr uint32_t F_0609B8E8 = 0x0609B8E8u;  //   the attack box's call (R3 = the service)
constexpr uint32_t F_0609B8F8 = 0x0609B8F8u;  //   the rule for the held bit 0x20 (R6 = held, R11 = 0x20)
constexpr uint32_t F_0609B8FE = 0x0609B8FEu;  //   the exit with R0 = 1
constexpr uint32_t F_0609B91A = 0x0609B91Au;  //   the 0x20 rule's buttons
constexpr uint32_t F_0609B92A = 0x0609B92Au;  //   the 0x20 rule's 0x0004 button
constexpr uint32_t F_0609CBF8 = 0x0609CBF8u;  // the charge increment from R1 = the rate + 1 on
constexpr uint32_t F_0609CC58 = 0x0609CC58u;  // the spark test (R1 = the frame timer)
constexpr uint32_t F_0609CC88 = 0x0609CC88u;  // the spark's X (R4 = the distance, R2 = 2f - 1, R3 = +166)
constexpr uint32_t F_0609CCC2 = 0x0609CCC2u;  // the spark's height (R8, R0 = the offset, R3 = -0x600000)
constexpr uint32_t F_0609CD18 = 0x0609CD18u;  // the spark's target height (R3 = +164 x 0x300)
constexpr uint32_t F_0609CD28 = 0x0609CD28u;  // the spark's target depth (R0 = 132)
constexpr uint32_t F_0609CD36 = 0x0609CD36u;  // the spark's bytes and spawn (R0 = 52, R3 = 17)
constexpr uint32_t F_0609CD5C = 0x0609CD5Cu;  // the point spent (R2 = the spend routine, R5 = 1)
constexpr uint32_t F_0609CD68 = 0x0609CD68u;  // the charge stored (R0 = 156, R2 = the charge)
constexpr uint32_t F_0609CDCC = 0x0609CDCCu;  // the release's exit (R3 = -1)
constexpr uint32_t F_0609CDCE = 0x0609CDCEu;  //   its timer store (R0 = 84, R3 = -1)
constexpr uint32_t F_0609CDF4 = 0x0609CDF4u;  //   its X (R0 = 124, R2 = +166, R3 = 2f - 1)
constexpr uint32_t F_0609CDFA = 0x0609CDFAu;  //   its position (R2 = X, R3 = (2f - 1) x +166)
constexpr uint32_t F_0609CE26 = 0x0609CE26u;  //   its depth and first division (R0 = 132, R1 = the charge)
constexpr uint32_t F_0609CE34 = 0x0609CE34u;  //   its second division and spawn (R1 = the first quotient)
constexpr uint32_t F_0609CE6A = 0x0609CE6Au;  //   the step test after it (R0 = the step)
constexpr uint32_t F_0609CEA0 =
    0x0609CEA0u;  //   its height (R13 = the request, R1 = the height, R2 = R3 = +168)
constexpr uint32_t F_0609CED6 = 0x0609CED6u;  //   its second point and effects (R0 = 132, MACL, R10)
constexpr uint32_t F_0609CF12 = 0x0609CF12u;  //   a negative charge rounded (R2 = the charge)
constexpr uint32_t F_0609CF1A = 0x0609CF1Au;  //   the countdown, fade step and record (R0 = 180, R2, R10 = 8)
constexpr uint32_t F_0609CF8E = 0x0609CF8Eu;  //   the record's box clear (R13 = the record)
constexpr uint32_t F_0609CFA0 = 0x0609CFA0u;  //   the record's last clear and fields (R13 = the record)
constexpr uint32_t F_0609CFD0 = 0x0609CFD0u;  //   the record's scale, second division (R0, R9 = 0x100)
constexpr uint32_t F_0609D000 =
    0x0609D000u;  //   the record kept at the hand (R13 = the record or 0, R10 = 8)
constexpr uint32_t F_0609D030 = 0x0609D030u;  //   its position (R0 = 124, R2 = X, R3 = the hand offset)
constexpr uint32_t F_0609D060 = 0x0609D060u;  //   the reach and the camera test (R5 = 0x100000, R10 = 8)
constexpr uint32_t F_0609D09A = 0x0609D09Au;  //   its X (R0 = 187, R4 = the camera, R6 = the count)
constexpr uint32_t F_0609D134 =
    0x0609D134u;  //   its clamps (R0 = the stored X, R6 = the right edge - 0x100000)
constexpr uint32_t F_0609D178 = 0x0609D178u;  //   its height and depth (R0 = 128, R2 = 4 x the count)
constexpr uint32_t F_0609D1A4 = 0x0609D1A4u;  // the fade (R0 = 156, R3 = the fade step)
constexpr uint32_t F_0609C1AA = 0x0609C1AAu;  //   its mode, stance and facing (R14 = the actor)
constexpr uint32_t F_0609C21A = 0x0609C21Au;  //   its last store: the carried speed from R3 (R0 = 272)
constexpr uint32_t F_0609C582 = 0x0609C582u;  // the volley: the set-up past its first stores
constexpr uint32_t F_0609C60A = 0x0609C60Au;  // the volley: frame 1's second spawn from its X
constexpr uint32_t F_0609C61A = 0x0609C61Au;  // the volley: frame 1's second spawn from its height
constexpr uint32_t F_0609C624 = 0x0609C624u;  // the volley: spawn b of frame 1
constexpr uint32_t F_0609C950 = 0x0609C950u;  // the volley: frame 4's fourth spawn
constexpr uint32_t F_0609C95E = 0x0609C95Eu;  // the volley: frame 4's fourth spawn from its X
constexpr uint32_t F_0609C990 = 0x0609C990u;  // the volley: frames 5 and 6, the first spawn
constexpr uint32_t F_0609C9C2 = 0x0609C9C2u;  // the volley: frames 5 and 6, the first spawn's call
constexpr uint32_t F_0609C9F6 = 0x0609C9F6u;  // the volley: frames 5 and 6, the second spawn's height
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // the volley: spawn b of frames 5 and 6
constexpr uint32_t F_0609CA22 = 0x0609CA22u;  // the volley: the guard of frames 7 and 8 (T)
constexpr uint32_t F_0609CA9C = 0x0609CA9Cu;  // the volley: frames 7 and 8, the second spawn (a tail call)
constexpr uint32_t F_0609CB42 = 0x0609CB42u;  //   from the description's +46 on (R1 = +174)
constexpr uint32_t F_0609CB72 = 0x0609CB72u;  //   from the shot's position on (R3 = X, MACL)
constexpr uint32_t F_0609C232 = 0x0609C232u;  //   past its first five pushes (R14 = the actor, R0 = 88)
constexpr uint32_t F_0609D6A8 = 0x0609D6A8u;  //   from the action test on (R14 = the actor, R3 = 96)
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;  //   from the reaction on (R0 = 275)
constexpr uint32_t F_0609D71C = 0x0609D71Cu;  // the computer-control task of control record R4
constexpr uint32_t F_0609D77E = 0x0609D77Eu;  //   the states past 0, 1 and 16 (R0 = the state)
constexpr uint32_t F_0609D880 = 0x0609D880u;  //   the leaving state's exit test (R10 = 2, R11 = 48)
constexpr uint32_t F_0609D88C = 0x0609D88Cu;  //   the leaving state's retire stores (R10 = 2, R11 = 48)
constexpr uint32_t F_0609D8A0 = 0x0609D8A0u;  //   the end: the record freed (PR popped, R4 = the record)
constexpr uint32_t F_0609DA32 = 0x0609DA32u;  //   past the special-move draw (R0 = the draw, R4 = 15)
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;  //   the words written (R8 = held, R3 = pressed), the turn
}  // namespace st013
