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
constexpr uint32_t CMD_SLOT16 = 0x06092F4Au;  // GAME.BIN data: command table of recogniser slot 16
constexpr uint32_t CMD_SLOT17 = 0x06092F68u;  // GAME.BIN data: command table of recogniser slot 17

// The stage's effect objects.
constexpr uint32_t F_0609DB88 = 0x0609DB88u;  // effect object handler
constexpr uint32_t F_0609DD68 = 0x0609DD68u;  // effect object spawner from spawn description R4
constexpr uint32_t EFFECT_RES = 0x06095694u;  // GAME.BIN data: resource entry of kind 51 (art, anim, boxes)
constexpr sh2_saves SAVES_0609DB88{14, 13, 12, SH2_PR, SH2_MACL};  // effect handler
constexpr sh2_saves SAVES_0609DD68{14, 13, SH2_PR};                // effect spawner

}  // namespace st013
