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
constexpr uint32_t ATTACK_BOX = 0x0609793Cu;  // GAME.BIN's attack_box_description record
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

}  // namespace st013
