// Fixed addresses of the stage overlay ST112.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st112 {
// Module image: the file's 79,840 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060AB7E0u;

// The stage entry's data: the file names of the background container, its screen data and the sprite
// characters, their 256 colours and the characters' record, the stage's message table, the sub-task
// handlers and the record handed to GAME.BIN's system tasks.
constexpr uint32_t BG_NAME = 0x060A78C0u;
constexpr uint32_t MAP_NAME = 0x060A78C9u;
constexpr uint32_t SPRITE_NAME = 0x060A78D5u;
constexpr uint32_t COLOURS = 0x060AAC9Cu;
constexpr uint32_t SPRITE_DATA = 0x060AAE9Cu;
constexpr uint32_t MESSAGES = 0x060AABACu;
constexpr uint32_t SUBTASKS = 0x060AB36Cu;   // u32 per sub-task number: its handler
constexpr uint32_t TASK_DATA = 0x060AB430u;  // record handed to GAME.BIN's system tasks
// The interpreted routine past the last row that the kind cases call (R4 = the actor, nothing read
// back); the entry hands the same address to GAME.BIN's system tasks as a list.
constexpr uint32_t EMPTY_STEP = 0x060A78B4u;
constexpr uint32_t SCREEN_DATA = 0x060F0000u;  // where the background's second file is loaded

// The actor routine's three kind tables: s16 per kind, its case at the base plus the entry.
constexpr uint32_t SETUP_BASE = 0x060982B0u;
constexpr uint32_t SETUP_CASES = 0x060982C0u;  // s16 x 85
constexpr uint32_t PRE_BASE = 0x0609887Cu;
constexpr uint32_t PRE_CASES = 0x06098880u;  // s16 x 84
constexpr uint32_t STEP_BASE = 0x06098DFCu;
constexpr uint32_t STEP_CASES = 0x06098E0Cu;  // s16 x 84

// Scene 8's step table: s16 x 31, step s's handler at STEP_BASE8 + entry s.
constexpr uint32_t STEP_BASE8 = 0x06099C22u;
constexpr uint32_t STEP_CASES8 = 0x06099C34u;

// The name of the next area's first file (NUL-terminated), which the mode-2 scene streams in.
constexpr uint32_t AREA_FILE = 0x060AAC8Cu;

// The slot command step's table: s16 x 55, command c's case at SLOT_BASE + entry (c - 2).
constexpr uint32_t SLOT_COMMANDS = 0x0609CAD4u;
constexpr uint32_t SLOT_BASE = 0x0609CACEu;

constexpr uint32_t F_060981C0 = 0x060981C0u;  // the actor routine: R4 = the actor
constexpr uint32_t F_0609948E = 0x0609948Eu;  // the removal's last pop: R14, then the routine at R2
constexpr uint32_t F_060994BC = 0x060994BCu;  // the scene routine (the frame hook): R4 = the scene record
constexpr uint32_t F_06099AF0 = 0x06099AF0u;  // scene 8's command list from its third call: R0 = the second's
constexpr uint32_t F_0609AE5A =
    0x0609AE5Au;  // scene 8's common step end (the picture sprite, the other blocks)
constexpr uint32_t F_0609AEA0 = 0x0609AEA0u;  // the other scenes' blocks, which end the scene routine's frame
constexpr uint32_t F_0609CA50 = 0x0609CA50u;  // the slot command step: R4 = slot, R5 = scene record
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  // command 5: slot 10's depth, R2 = the actor
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // command 6: the walk not there yet
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // command 7: slot 7's target (R1 + R2, depth 0) and walk
constexpr uint32_t F_0609D088 = 0x0609D088u;  // command 11: arrived, R2 = the scene record
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;  // command 14: the ride-along step, R2 = 86
constexpr uint32_t F_0609D24C = 0x0609D24Cu;  // command 14: slot 7 done, past the reset call
constexpr uint32_t F_0609D2FA = 0x0609D2FAu;  // command 15: the child's fields and the jump, R2 = the child
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;  // command 17: below 128, R3 = the counter
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;  // command 21: the step held, R2 = 2
constexpr uint32_t F_0609D718 = 0x0609D718u;  // command 22: the slot's player out
constexpr uint32_t F_0609D8A0 = 0x0609D8A0u;  // command 24: the second phase, R0 = the record, R3 = the slot
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;  // command 27: done
constexpr uint32_t F_0609DD10 = 0x0609DD10u;  // command 31: the rise test, R2 = R3 = the actor
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;  // command 37: the braking test, R2 = the actor, R3 = the limit
constexpr uint32_t F_0609DF96 = 0x0609DF96u;  // command 40: the side, R2 = the record, R3 = the slot
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;  // command 40: the height, R2 = the actor
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  // command 43: the count after the stretch
constexpr uint32_t F_0609E36E = 0x0609E36Eu;  // command 46: slot 9's command byte = R3, R2 = the record
constexpr uint32_t F_0609E3AE = 0x0609E3AEu;  // command 47: the action test, R0 = the action byte
constexpr uint32_t F_0609E7CC = 0x0609E7CCu;  // the step's tail: byte R2 = R0, then the exit
constexpr uint32_t F_0609E7CE = 0x0609E7CEu;  // the step's exit: R0 = the slot's command byte

constexpr uint32_t F_0609E7FC = 0x0609E7FCu;  // a kind's set-up (parameter block, scale)
constexpr uint32_t F_0609E80A = 0x0609E80Au;  // the charge fighter: action 23 (motion mode 19), the dash
constexpr uint32_t F_0609E83C = 0x0609E83Cu;  // the charge fighter: action 24 (motion mode 21), the back hop
constexpr uint32_t F_0609E876 = 0x0609E876u;  // the charge fighter: action 161 (motion mode 21)
constexpr uint32_t F_0609E8BE = 0x0609E8BEu;  // the charge fighter: action 184 (motion mode 2), on the floor
constexpr uint32_t F_0609E8F2 = 0x0609E8F2u;  // the charge fighter: action 216 (motion mode 26)
constexpr uint32_t F_0609E984 = 0x0609E984u;  // the charge fighter: action 217 (motion mode 26)
constexpr uint32_t F_0609E9CE = 0x0609E9CEu;  // the charge fighter: action 218 (motion mode 27)
constexpr uint32_t F_0609EA02 = 0x0609EA02u;  // the charge fighter: action 219 (motion mode 27)
constexpr uint32_t F_0609EA36 = 0x0609EA36u;  // the charge fighter: action 222 at 3.0 (motion mode 28)
constexpr uint32_t F_0609EA64 = 0x0609EA64u;  // the charge fighter: action 222 at 6.0 (motion mode 28)
constexpr uint32_t F_0609EAC8 = 0x0609EAC8u;  // the charge fighter: action 221 (motion mode 29), 64 points
constexpr uint32_t F_0609EB04 = 0x0609EB04u;  // the charge fighter: motion mode 26, the leap
constexpr uint32_t F_0609EC1C = 0x0609EC1Cu;  // the charge fighter: motion mode 27, the dash
constexpr uint32_t F_0609EC80 = 0x0609EC80u;  // the charge fighter: motion mode 28, the twin throw
constexpr uint32_t F_0609EF08 = 0x0609EF08u;  // the charge fighter: motion mode 29, the charge and release
constexpr uint32_t F_0609F380 = 0x0609F380u;  // the charge fighter: the command recognisers
constexpr uint32_t F_0609F392 = 0x0609F392u;  // the same at the call of its first slot (8)
constexpr uint32_t F_0609F3CE = 0x0609F3CEu;  // the charge fighter: the movement check
constexpr uint32_t F_0609F57E = 0x0609F57Eu;  // the charge fighter: the ground move check
constexpr uint32_t F_0609F6F4 = 0x0609F6F4u;  // the charge fighter: the airborne attack check
constexpr uint32_t F_0609F79E = 0x0609F79Eu;  // the charge fighter: the special move check
constexpr uint32_t F_0609F900 = 0x0609F900u;  // the charge fighter: the input checks by its check byte
constexpr uint32_t F_0609F95A = 0x0609F95Au;  // the charge fighter: the motion step
constexpr uint32_t F_0609F9C4 = 0x0609F9C4u;  // the charge fighter: the reaction step
constexpr uint32_t F_0609FA18 = 0x0609FA18u;  // the computer-control task of record R4
constexpr uint32_t F_0609FB24 = 0x0609FB24u;  // its input step against the nearest opponent

constexpr uint32_t F_0609FEFC = 0x0609FEFCu;  // kind set-ups (parameter block, scale)
constexpr uint32_t F_0609FF0A = 0x0609FF0Au;
constexpr uint32_t F_060A0234 = 0x060A0234u;  // a kind's motion step
constexpr uint32_t F_060A024C = 0x060A024Cu;  // returns at once
constexpr uint32_t F_060A0250 = 0x060A0250u;  // kind set-ups (parameter block, scale)
constexpr uint32_t F_060A0506 = 0x060A0506u;  //   and X and height copied to +216 and +224
constexpr uint32_t F_060A053C = 0x060A053Cu;  // a kind's motion step
constexpr uint32_t F_060A0760 = 0x060A0760u;  // a kind's reaction step
constexpr uint32_t F_060A07C0 = 0x060A07C0u;  // a kind's set-up
constexpr uint32_t F_060A276A = 0x060A276Au;  // the third kind: motion mode 44, the spiral volley
constexpr uint32_t F_060A2A32 = 0x060A2A32u;  // the third kind: motion mode 45, the summoned shots
constexpr uint32_t F_060A400A = 0x060A400Au;  // kind steps: command recognisers, reaction, check, motion
constexpr uint32_t F_060A4584 = 0x060A4584u;
constexpr uint32_t F_060A45E6 = 0x060A45E6u;
constexpr uint32_t F_060A478A = 0x060A478Au;
constexpr uint32_t F_060A5274 = 0x060A5274u;  // a kind's set-up
constexpr uint32_t F_060A5282 = 0x060A5282u;  // kind B's setters: the dash, the back hop, reaction 184,
constexpr uint32_t F_060A52B4 = 0x060A52B4u;  //   the direction attacks, the rising attacks, the slide,
constexpr uint32_t F_060A52EE = 0x060A52EEu;  //   action 219 for 32 points, the dives, action 222 for 64
constexpr uint32_t F_060A5322 = 0x060A5322u;
constexpr uint32_t F_060A5354 = 0x060A5354u;
constexpr uint32_t F_060A538C = 0x060A538Cu;
constexpr uint32_t F_060A53F4 = 0x060A53F4u;
constexpr uint32_t F_060A5422 = 0x060A5422u;
constexpr uint32_t F_060A544E = 0x060A544Eu;
constexpr uint32_t F_060A548C = 0x060A548Cu;
constexpr uint32_t F_060A54C2 = 0x060A54C2u;
constexpr uint32_t F_060A54FA = 0x060A54FAu;
constexpr uint32_t F_060A5560 = 0x060A5560u;  // kind B: motion modes 26 to 30 and 34
constexpr uint32_t F_060A5596 = 0x060A5596u;
constexpr uint32_t F_060A55FC = 0x060A55FCu;
constexpr uint32_t F_060A562A = 0x060A562Au;
constexpr uint32_t F_060A583C = 0x060A583Cu;
constexpr uint32_t F_060A5924 = 0x060A5924u;
constexpr uint32_t F_060A5A7C = 0x060A5A7Cu;  // kind steps: command recognisers, check, motion, reaction
constexpr uint32_t F_060A5AAA = 0x060A5AAAu;  // kind B's checks: movement, ground attack, air attack,
constexpr uint32_t F_060A5C62 = 0x060A5C62u;  //   special move, air special
constexpr uint32_t F_060A5DF4 = 0x060A5DF4u;
constexpr uint32_t F_060A5E7A = 0x060A5E7Au;
constexpr uint32_t F_060A5FC6 = 0x060A5FC6u;
constexpr uint32_t F_060A6020 = 0x060A6020u;
constexpr uint32_t F_060A6094 = 0x060A6094u;
constexpr uint32_t F_060A6104 = 0x060A6104u;  // pops PR and R14, returns
constexpr uint32_t F_060A610A = 0x060A610Au;
constexpr uint32_t F_060A6174 = 0x060A6174u;  // the stage character's computer-control task of record R4
constexpr uint32_t F_060A6288 = 0x060A6288u;  // its input rules against the nearest opponent
constexpr uint32_t F_060A6884 = 0x060A6884u;  // a kind's set-up
constexpr uint32_t F_060A6892 = 0x060A6892u;  // kind C: the run, the back hop, action 32, reaction 184,
constexpr uint32_t F_060A68C8 = 0x060A68C8u;
constexpr uint32_t F_060A6902 = 0x060A6902u;
constexpr uint32_t F_060A6934 = 0x060A6934u;
constexpr uint32_t F_060A6968 = 0x060A6968u;  //   actions 168, 171 and 169, the lunge (action 216),
constexpr uint32_t F_060A69D8 = 0x060A69D8u;
constexpr uint32_t F_060A6A10 = 0x060A6A10u;
constexpr uint32_t F_060A6A4E = 0x060A6A4Eu;
constexpr uint32_t F_060A6A84 = 0x060A6A84u;  //   motion modes 26 to 29
constexpr uint32_t F_060A6AC2 = 0x060A6AC2u;
constexpr uint32_t F_060A6B2C = 0x060A6B2Cu;
constexpr uint32_t F_060A6B60 = 0x060A6B60u;  //   (mode 28's move and end test)
constexpr uint32_t F_060A6B8E = 0x060A6B8Eu;
constexpr uint32_t F_060A6BCC = 0x060A6BCCu;  // kind steps: command recognisers, check, motion, reaction
constexpr uint32_t F_060A6BEE = 0x060A6BEEu;  // kind C's checks: movement, ground attack and dash, air
constexpr uint32_t F_060A6D84 = 0x060A6D84u;  //   attack, special move
constexpr uint32_t F_060A6F08 = 0x060A6F08u;
constexpr uint32_t F_060A6F7A = 0x060A6F7Au;
constexpr uint32_t F_060A6FC4 = 0x060A6FC4u;
constexpr uint32_t F_060A7074 = 0x060A7074u;
constexpr uint32_t F_060A70DC = 0x060A70DCu;
constexpr uint32_t F_060A712E = 0x060A712Eu;  // the stage's control sub-task of record R4
constexpr uint32_t F_060A75D4 = 0x060A75D4u;  // its attack chooser

// The stage entry pushes R14 to R9 and PR; the actor routine R14 to R8, PR and MACL.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060981C0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099482{13, 12, 11, 10, 9, 8};  // the removal's pops before R14's
// Frames: the scene routine pushes R10, R9, R8 and PR, then 156 bytes of locals; the slot command step
// pushes R8 and PR, then 36 bytes of locals.
constexpr sh2_saves SAVES_060994BC{10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609CA50{8, SH2_PR};
constexpr sh2_saves SAVES_0609EC80{14, 13, 12, SH2_PR, SH2_MACL};                // the twin throw
constexpr sh2_saves SAVES_0609EF08{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the charge, then a word
constexpr sh2_saves SAVES_0609F380{14, 13, SH2_PR};          // the charge fighter's command recognisers
constexpr sh2_saves SAVES_0609F3CE{14};                      // the charge fighter's movement check
constexpr sh2_saves SAVES_0609F57E{14, 13, 12, 11, SH2_PR};  // ground moves, then a word (held directions)
constexpr sh2_saves SAVES_0609F6F4{SH2_PR};                  // airborne attack, then a word (held word)
constexpr sh2_saves SAVES_0609F79E{14, 13, 12, 11, SH2_PR};  // special moves, then a word (changed word)
constexpr sh2_saves SAVES_0609F900{14, SH2_PR};  // the charge fighter's checks, motion and action steps
constexpr sh2_saves SAVES_0609FA18{14, 13, 12, SH2_PR};                // the control task
constexpr sh2_saves SAVES_0609FB24{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its input step, then a word
constexpr sh2_saves SAVES_0609FF18{14, SH2_PR};                        // the two kinds' starters
constexpr sh2_saves SAVES_0609FF44{14, 13, 12, 11, 10, 9, SH2_PR};     // the change of form
constexpr sh2_saves SAVES_060A5A7C{14, 13, SH2_PR};                    // kind B's command recognisers
constexpr sh2_saves SAVES_060A5AAA{14};                                // kind B's movement check
constexpr sh2_saves SAVES_060A5C62{14, 13, 12, 11, SH2_PR};            // its ground attack check, then a word
constexpr sh2_saves SAVES_060A5DF4{SH2_PR};                            // its air attack check, then a word
// The frames the shared exits pop (pushed by the routines that jump to them): R14 to R8 and PR (0609EF50);
// R14 and PR (060A0C7E, 060A0D06); R14, R13, R12, PR and MACL over two locals (060A1F70).
constexpr sh2_saves SAVES_0609EF50{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060A0C7E{14, SH2_PR};
constexpr sh2_saves SAVES_060A1F70{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A5E7A{14, 13, 12, SH2_PR};  // its special-move check, then 12 bytes
constexpr sh2_saves SAVES_060A562A{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // its mode 29, then a word
constexpr sh2_saves SAVES_060A583C{14, 13, SH2_PR};                        // its mode 30
constexpr sh2_saves SAVES_060A5924{14, 13, SH2_PR, SH2_MACL};              // its mode 34
constexpr sh2_saves SAVES_060A6174{14, 13, 12, SH2_PR};                // the stage character's control task
constexpr sh2_saves SAVES_060A6174_FIRST{14};                          //   (R14 first, the rest at 060A6178)
constexpr sh2_saves SAVES_060A6288{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its input rules, then two words
constexpr sh2_saves SAVES_060A6288_FIRST{14};                          //   (R14 first, the rest at 060A628A)
constexpr sh2_saves SAVES_060A6BEE{14};                                // kind C's movement check
constexpr sh2_saves SAVES_060A6D84{14, 13, 12, 11, SH2_PR};            // its ground attack and dash check
constexpr sh2_saves SAVES_060A6F08{SH2_PR};                            // its air attack check, then a word
constexpr sh2_saves SAVES_060A6F7A{14, 13, SH2_PR};                    // its special-move check
constexpr sh2_saves SAVES_060A6FC4{14, SH2_PR};  // kind C's action step, recognisers, checks, motion
constexpr sh2_saves SAVES_060A712E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the control sub-task
constexpr sh2_saves SAVES_060A75D4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack chooser, then two words
constexpr sh2_saves SAVES_060A6020{14, SH2_PR};  // kind B's check runner, motion and action steps
// The third kind's modes 44 and 45 push R14 to R8 and PR, then two words (the sine and the cosine);
// mode 45 pushes R14 and R13 at 060A2A32 and the rest at 060A2A36.
constexpr sh2_saves SAVES_060A276A{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060A2A32{14, 13, 12, 11, 10, 9, 8, SH2_PR};
}  // namespace st112
