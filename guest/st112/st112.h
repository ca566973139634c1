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

// The name of the next area's first file (NUL-terminated), which the mode-2 scene streams in.
constexpr uint32_t AREA_FILE = 0x060AAC8Cu;

// The slot command step's table: s16 x 55, command c's case at SLOT_BASE + entry (c - 2).
constexpr uint32_t SLOT_COMMANDS = 0x0609CAD4u;
constexpr uint32_t SLOT_BASE = 0x0609CACEu;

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
constexpr uint32_t F_0609FA18 = 0x0609FA18u;  // the computer-control task of record R4
constexpr uint32_t F_0609FB24 = 0x0609FB24u;  // its input step against the nearest opponent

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
}  // namespace st112
