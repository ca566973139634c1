// Fixed addresses of the stage overlay ST093.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st093 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A7F20u;  // past the data the routines name (the size comes from the disc)

// The actor routine's kind tables: s16 offsets of each kind's set-up case (85 kinds), reaction case and
// motion case (84 kinds each), from their bases; and the stage routine the empty cases call (no entry of
// its own: it runs on the image).
constexpr uint32_t SETUP_BASE = 0x060982D8u;
constexpr uint32_t SETUP_CASES = 0x060982E8u;
constexpr uint32_t PRE_BASE = 0x060988A4u;
constexpr uint32_t PRE_CASES = 0x060988A8u;
constexpr uint32_t STEP_BASE = 0x06098E24u;
constexpr uint32_t STEP_CASES = 0x06098E34u;
constexpr uint32_t EMPTY_STEP = 0x060A4B48u;

// The stage entry's data: the file names, the sprite data and colours, the extra file's load address,
// the palette area's blocks, and what it hands to GAME.BIN's system tasks (the stage-event record is the
// stage routine's address, EMPTY_STEP).
constexpr uint32_t BG_NAME = 0x060A4B54u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A4B5Du;     // NUL-terminated name of the map file
constexpr uint32_t SPRITE_NAME = 0x060A4B69u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t EXTRA_NAME = 0x060A76ACu;   // NUL-terminated name of the stage's extra data file
constexpr uint32_t COLOURS = 0x060A76BCu;      // the sprite colours GAME.BIN installs
constexpr uint32_t MESSAGES = 0x060A7600u;     // the stage's message table
constexpr uint32_t SPRITE_DATA = 0x060A78BCu;  // the sprite data GAME.BIN keeps
constexpr uint32_t SUBTASKS = 0x060A7E78u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A7F1Cu;    // block handed to GAME.BIN's system tasks
constexpr uint32_t EXTRA_LOAD = 0x002CD000u;  // where the extra file goes; u32 +0 = its colour block's offset

// The gauge fighter's motion mode table: s16 offsets of the cases of modes 26 to 47, from MODE_BASE.
constexpr uint32_t MODE_BASE = 0x060A25EAu;
constexpr uint32_t MODE_CASES = 0x060A25ECu;

// The event-script step's command table: s16 offsets of the cases of commands 2 to 43, from COMMAND_BASE.
constexpr uint32_t COMMAND_BASE = 0x0609C13Cu;
constexpr uint32_t COMMANDS = 0x0609C148u;

constexpr uint32_t F_06099B48 = 0x06099B48u;  // director: scene 8's frame from slot 8's script result on
constexpr uint32_t F_060981E8 = 0x060981E8u;  // the actor routine (every actor's handler)
constexpr uint32_t F_060994E4 = 0x060994E4u;  // the stage's frame hook (the event director)
constexpr uint32_t F_0609AE00 = 0x0609AE00u;  // director: the scene test chain from scene 13's test
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;  // director: scene 17's frame (R0 = 148, R6 = 0)
constexpr uint32_t F_0609B866 = 0x0609B866u;  // director: scene 16's frame
constexpr uint32_t F_0609B998 = 0x0609B998u;  // director: the last scene test (R0 = the scene)
constexpr uint32_t F_0609C0A6 = 0x0609C0A6u;  // event-script step of slot R4, record R5, character R6
constexpr uint32_t F_0609D0A0 = 0x0609D0A0u;  // blaster fighter: the set-up (parameter block, scale)
constexpr uint32_t F_0609D0AE = 0x0609D0AEu;  // blaster fighter: action 23, the run
constexpr uint32_t F_0609D0E0 = 0x0609D0E0u;  // blaster fighter: action 24, the back hop
constexpr uint32_t F_0609D11A = 0x0609D11Au;  // blaster fighter: action 161
constexpr uint32_t F_0609D162 = 0x0609D162u;  // blaster fighter: action 184, its own reaction
constexpr uint32_t F_0609D196 = 0x0609D196u;  // blaster fighter: action 216, the hop attack
constexpr uint32_t F_0609D228 = 0x0609D228u;  // blaster fighter: action 217, the high hop attack
constexpr uint32_t F_0609D272 = 0x0609D272u;  // blaster fighter: action 218, the rush
constexpr uint32_t F_0609D2A6 = 0x0609D2A6u;  // blaster fighter: action 219, the rush
constexpr uint32_t F_0609D2DA = 0x0609D2DAu;  // blaster fighter: action 222, the twin shots at 3.0
constexpr uint32_t F_0609D308 = 0x0609D308u;  // blaster fighter: action 222, the twin shots at 6.0
constexpr uint32_t F_0609D36C = 0x0609D36Cu;  // blaster fighter: action 221, the charged blast (64 points)
constexpr uint32_t F_0609D3A8 = 0x0609D3A8u;  // blaster fighter: motion mode 26, the hop attacks
constexpr uint32_t F_0609D4C0 = 0x0609D4C0u;  // blaster fighter: motion mode 27, the rush
constexpr uint32_t F_0609D524 = 0x0609D524u;  // blaster fighter: motion mode 28, the twin shots
constexpr uint32_t F_0609D7AC = 0x0609D7ACu;  // blaster fighter: motion mode 29, the charged blast
constexpr uint32_t F_0609DC24 = 0x0609DC24u;  // blaster fighter: the recogniser update
constexpr uint32_t F_0609DC72 = 0x0609DC72u;  // blaster fighter: the basic-move step
constexpr uint32_t F_0609DE22 = 0x0609DE22u;  // blaster fighter: dash and attack check; R0 = 1 when started
constexpr uint32_t F_0609DF98 = 0x0609DF98u;  // blaster fighter: the second check; R0 = 1 when started
constexpr uint32_t F_0609E042 = 0x0609E042u;  // blaster fighter: special-move check; R0 = 1 when started
constexpr uint32_t F_0609E1A4 = 0x0609E1A4u;  // blaster fighter: the check dispatcher
constexpr uint32_t F_0609E1FE = 0x0609E1FEu;  // blaster fighter: the motion step
constexpr uint32_t F_0609E268 = 0x0609E268u;  // blaster fighter: the reaction step
constexpr uint32_t F_0609E3C8 = 0x0609E3C8u;  // blaster fighter: the control task's attack choice
constexpr uint32_t F_0609E7A0 = 0x0609E7A0u;  // gauge fighter: the set-up (parameter block, scale)
constexpr uint32_t F_0609E7AE = 0x0609E7AEu;  // gauge fighter: action 23, the run at 6.0
constexpr uint32_t F_0609E7E0 = 0x0609E7E0u;  // gauge fighter: action 24, the back run
constexpr uint32_t F_0609E812 = 0x0609E812u;  // gauge fighter: action 184, its own reaction
constexpr uint32_t F_0609E846 = 0x0609E846u;  // gauge fighter: action 192, the recovery
constexpr uint32_t F_0609E872 = 0x0609E872u;  // gauge fighter: action 52, the gauge charge
constexpr uint32_t F_0609E89E = 0x0609E89Eu;  // gauge fighter: action 64, knocked out on the floor
constexpr uint32_t F_0609E992 = 0x0609E992u;  // gauge fighter: action 160 (16 points)
constexpr uint32_t F_0609E9C2 = 0x0609E9C2u;  // gauge fighter: action 161 (16 points)
constexpr uint32_t F_0609EA18 = 0x0609EA18u;  // gauge fighter: action 162 (4 points)
constexpr uint32_t F_0609EA48 = 0x0609EA48u;  // gauge fighter: action 163 (8 points)
constexpr uint32_t F_0609EA78 = 0x0609EA78u;  // gauge fighter: action 168 (16 points)
constexpr uint32_t F_0609EAA8 = 0x0609EAA8u;  // gauge fighter: action 169 (16 points)
constexpr uint32_t F_0609EAD8 = 0x0609EAD8u;  // gauge fighter: action 176's continuation in action 225
constexpr uint32_t F_0609EB12 = 0x0609EB12u;  // gauge fighter: action 178's continuation in action 225
constexpr uint32_t F_0609EB68 = 0x0609EB68u;  // gauge fighter: action 176 (16 points)
constexpr uint32_t F_0609EBAC = 0x0609EBACu;  // gauge fighter: action 178 (4 points)
constexpr uint32_t F_0609EC1C = 0x0609EC1Cu;  // gauge fighter: action 216
constexpr uint32_t F_0609EC44 = 0x0609EC44u;  // gauge fighter: action 219
constexpr uint32_t F_0609EC84 = 0x0609EC84u;  // gauge fighter: action 220 (32 points)
constexpr uint32_t F_0609ECBA = 0x0609ECBAu;  // gauge fighter: action 221, mode 45 (32 points)
constexpr uint32_t F_0609ECF0 = 0x0609ECF0u;  // gauge fighter: action 221, mode 46 (32 points)
constexpr uint32_t F_0609ED62 = 0x0609ED62u;  // gauge fighter: motion mode 26
constexpr uint32_t F_0609EDAC = 0x0609EDACu;  // gauge fighter: motion mode 29
constexpr uint32_t F_0609EDDE = 0x0609EDDEu;  // gauge fighter: motion mode 27
constexpr uint32_t F_0609EF14 = 0x0609EF14u;  // gauge fighter: motion mode 28
constexpr uint32_t F_0609F120 = 0x0609F120u;  // gauge fighter: motion mode 30, the gauge charge
constexpr uint32_t F_0609F1F6 = 0x0609F1F6u;  // gauge fighter: motion mode 31
constexpr uint32_t F_0609F304 = 0x0609F304u;  // gauge fighter: motion mode 32
constexpr uint32_t F_0609F55A = 0x0609F55Au;  // gauge fighter: motion mode 33
constexpr uint32_t F_0609F73C = 0x0609F73Cu;  // gauge fighter: motion mode 34
constexpr uint32_t F_0609F882 = 0x0609F882u;  // gauge fighter: motion mode 35
constexpr uint32_t F_0609F9DA = 0x0609F9DAu;  // gauge fighter: motion mode 36
constexpr uint32_t F_0609FB2C = 0x0609FB2Cu;  // gauge fighter: motion mode 37
constexpr uint32_t F_0609FD0A = 0x0609FD0Au;  // gauge fighter: motion mode 38
constexpr uint32_t F_0609FF5E = 0x0609FF5Eu;  // gauge fighter: motion mode 39
constexpr uint32_t F_060A006C = 0x060A006Cu;  // gauge fighter: motion mode 40
constexpr uint32_t F_060A02BC = 0x060A02BCu;  // gauge fighter: motion mode 41
constexpr uint32_t F_060A05A0 = 0x060A05A0u;  // gauge fighter: motion mode 42
constexpr uint32_t F_060A0650 = 0x060A0650u;  // gauge fighter: motion mode 43
constexpr uint32_t F_060A074A = 0x060A074Au;  // gauge fighter: motion mode 44
constexpr uint32_t F_060A0A12 = 0x060A0A12u;  // gauge fighter: motion mode 45
constexpr uint32_t F_060A0C80 = 0x060A0C80u;  // gauge fighter: motion mode 46
constexpr uint32_t F_060A0EAC = 0x060A0EACu;  // gauge fighter: motion mode 47
constexpr uint32_t F_060A1FEA = 0x060A1FEAu;  // gauge fighter: the recogniser update
constexpr uint32_t F_060A2038 = 0x060A2038u;  // gauge fighter: movement check
constexpr uint32_t F_060A21DE = 0x060A21DEu;  // gauge fighter: R14 popped, then a jump to R3
constexpr uint32_t F_060A21E6 = 0x060A21E6u;  // gauge fighter: command and pad check; R0 = 1 when started
constexpr uint32_t F_060A23B4 = 0x060A23B4u;  // gauge fighter: button check; R0 = 1 when started
constexpr uint32_t F_060A2426 = 0x060A2426u;  // gauge fighter: special-move check; R0 = 1 when taken
constexpr uint32_t F_060A2564 = 0x060A2564u;  // gauge fighter: check routine
constexpr uint32_t F_060A25C6 = 0x060A25C6u;  // gauge fighter: the motion step
constexpr uint32_t F_060A276A = 0x060A276Au;  // gauge fighter: the reaction step
constexpr uint32_t F_060A295E = 0x060A295Eu;  // gauge fighter: the control task's attack choice
constexpr uint32_t F_060A2D84 = 0x060A2D84u;  // gauge fighter: the control task's keep-away choice
constexpr uint32_t F_060A2F5E = 0x060A2F5Eu;  // the stage's effect object: its handler
constexpr uint32_t F_060A3164 = 0x060A3164u;  // the stage's effect object: its spawner from an effect request
constexpr uint32_t F_060A3254 = 0x060A3254u;  // a kind's set-up: parameter block 0609420C
constexpr uint32_t F_060A3262 = 0x060A3262u;  // a kind's set-up: parameter block 060941CC
constexpr uint32_t F_060A358C = 0x060A358Cu;  // a kind's motion step (mode 26 its own)
constexpr uint32_t F_060A35A4 = 0x060A35A4u;  // a kind's per-frame routine that returns at once
constexpr uint32_t F_060A35A8 = 0x060A35A8u;  // a kind's set-up: parameter block 0609418C
constexpr uint32_t F_060A35B6 = 0x060A35B6u;  // the stationary actor: the destruction's setter
constexpr uint32_t F_060A385E = 0x060A385Eu;  // a kind's set-up: parameter block 0609424C, the start position
constexpr uint32_t F_060A3894 = 0x060A3894u;  // a kind's per-frame routine
constexpr uint32_t F_060A3AB8 = 0x060A3AB8u;  // stationary kind: the reaction step
constexpr uint32_t F_060A3B18 = 0x060A3B18u;  // dashing fighter: the set-up (parameter block 0609394C)
constexpr uint32_t F_060A3B26 = 0x060A3B26u;  // dashing fighter: action 23, the dash
constexpr uint32_t F_060A3B5C = 0x060A3B5Cu;  // dashing fighter: action 24, the back hop
constexpr uint32_t F_060A3B96 = 0x060A3B96u;  // dashing fighter: action 32, the random idle move
constexpr uint32_t F_060A3BC8 = 0x060A3BC8u;  // dashing fighter: action 184, its own reaction
constexpr uint32_t F_060A3BFC = 0x060A3BFCu;  // dashing fighter: action 168
constexpr uint32_t F_060A3C6C = 0x060A3C6Cu;  // dashing fighter: action 171
constexpr uint32_t F_060A3CA4 = 0x060A3CA4u;  // dashing fighter: action 169, the sliding attack
constexpr uint32_t F_060A3CDC =
    0x060A3CDCu;  // dashing fighter: the sliding attack's tail (PR and R14 popped, on to R3)
constexpr uint32_t F_060A3CE2 = 0x060A3CE2u;  // dashing fighter: action 216, the rush
constexpr uint32_t F_060A3D18 = 0x060A3D18u;  // dashing fighter: motion mode 26
constexpr uint32_t F_060A3D56 = 0x060A3D56u;  // dashing fighter: motion mode 27
constexpr uint32_t F_060A3DC0 = 0x060A3DC0u;  // dashing fighter: motion mode 28
constexpr uint32_t F_060A3E22 = 0x060A3E22u;  // dashing fighter: motion mode 29
constexpr uint32_t F_060A3E60 = 0x060A3E60u;  // dashing fighter: the recogniser update
constexpr uint32_t F_060A3E82 = 0x060A3E82u;  // dashing fighter: movement check
constexpr uint32_t F_060A4018 = 0x060A4018u;  // dashing fighter: attack check; R0 = 1 when started
constexpr uint32_t F_060A419C = 0x060A419Cu;  // dashing fighter: button check; R0 = 1 when started
constexpr uint32_t F_060A420E = 0x060A420Eu;  // dashing fighter: rush check; R0 = 1 when started
constexpr uint32_t F_060A4258 = 0x060A4258u;  // dashing fighter: check routine
constexpr uint32_t F_060A4308 = 0x060A4308u;  // dashing fighter: the motion step
constexpr uint32_t F_060A4370 = 0x060A4370u;  // dashing fighter: the reaction step
constexpr uint32_t F_060A43C2 = 0x060A43C2u;  // the stage's computer-control task
constexpr uint32_t F_060A4868 = 0x060A4868u;  // the stage's control task's attack choice

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the entry, and a 4-byte local
constexpr sh2_saves SAVES_060981E8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_0609944C{14};                // the actor routine's draw exit: its last word
constexpr sh2_saves SAVES_060994E4{10, 9, 8, SH2_PR};  // the director, and 152 bytes
constexpr sh2_saves SAVES_0609C0A6{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the script step, and 12 bytes
constexpr sh2_saves SAVES_0609D0AE{14, SH2_PR};  // every action setter of the blaster fighter
constexpr sh2_saves SAVES_0609D524{14, 13, 12, SH2_PR, SH2_MACL};  // the blaster's twin shots
constexpr sh2_saves SAVES_0609D7AC{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // the charged blast, and a word
constexpr sh2_saves SAVES_0609DC24{14, 13, SH2_PR};            // the blaster's recogniser update
constexpr sh2_saves SAVES_0609DE22{14, 13, 12, 11, SH2_PR};  // its dash and attack check, and one stack word
constexpr sh2_saves SAVES_0609DF98{SH2_PR};                  // its second check, and one stack word
constexpr sh2_saves SAVES_0609E042{14, 13, 12, 11, SH2_PR};  // its special-move check
constexpr sh2_saves SAVES_0609E1A4{14, SH2_PR};  // the blaster's reaction step, checks and motion step
constexpr sh2_saves SAVES_0609E2BC{14, 13, 12, SH2_PR};                // the blaster's control task
constexpr sh2_saves SAVES_0609E3C8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack choice, and one word
constexpr sh2_saves SAVES_0609E7AE{14, SH2_PR};  // every action setter of the gauge fighter
constexpr sh2_saves SAVES_060A3B26{14, SH2_PR};  // the dashing fighter's setters and hooks
constexpr sh2_saves SAVES_060A4018{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_060A419C{SH2_PR};  // and one stack word, the held word
constexpr sh2_saves SAVES_060A420E{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A21E6{14, 13, 12, 11, 10, SH2_PR};  // and one stack word, the held directions
constexpr sh2_saves SAVES_060A23B4{SH2_PR};
constexpr sh2_saves SAVES_060A2426{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060A27E2{14, 13, 12, 11, SH2_PR};            // the gauge fighter's control task
constexpr sh2_saves SAVES_060A295E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and three stack longs
constexpr sh2_saves SAVES_060A2D84{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060A2F40{14, 13, 12, 11, 10, 9};  // the exit entry's six words, PR popped already
constexpr sh2_saves SAVES_060A43C2{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the stage's control task
constexpr sh2_saves SAVES_060A4868{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and two stack longs
constexpr sh2_saves SAVES_060A2F5E{14, 13, 12, SH2_PR, SH2_MACL};      // the effect object's handler
constexpr sh2_saves SAVES_060A3164{14, 13, SH2_PR};                    // its spawner
constexpr sh2_saves SAVES_060A3270{14, SH2_PR};                        // the transforming actor's setter
constexpr sh2_saves SAVES_060A35B6{14, SH2_PR};                        // the stationary actor's setter
constexpr sh2_saves SAVES_060A3696{14, 13, 12, SH2_PR, SH2_MACL};      // the destruction step, one stack word
constexpr sh2_saves SAVES_060A3894{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // the stationary motion step
constexpr sh2_saves SAVES_060A2564{14, SH2_PR};
}  // namespace st093
