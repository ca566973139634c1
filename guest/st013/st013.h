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
constexpr uint32_t F_0609B5D0 = 0x0609B5D0u;  // first kind: button-sequence checks
constexpr uint32_t F_0609BB50 = 0x0609BB50u;  // first kind: check step
constexpr uint32_t F_0609BBAA = 0x0609BBAAu;  // first kind: motion step
constexpr uint32_t F_0609BC14 = 0x0609BC14u;  // first kind: reaction step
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
