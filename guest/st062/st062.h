// Fixed addresses of the stage overlay ST062.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st062 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609E384u;  // 25,476 bytes

// The stage entry, the actor routine, the frame hook with its scenes, the slot commands, the hop task.
constexpr uint32_t EMPTY_STEP = 0x0609C3F4u;   // interpreted routine past the translated code
constexpr uint32_t BG_NAME = 0x0609C4A8u;      // NUL-terminated name of the palette container
constexpr uint32_t MAP_NAME = 0x0609C4B1u;     // NUL-terminated name of the stage map file
constexpr uint32_t SPRITE_NAME = 0x0609C4BDu;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609D33Cu;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609D390u;      // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x0609D590u;  // the word the sprite loader keeps
constexpr uint32_t SUBTASKS = 0x0609DB4Cu;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x0609DC14u;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the stage map file is loaded
constexpr uint32_t SETUP_CASES = 0x0609828Cu;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x0609827Cu;
constexpr uint32_t PRE_CASES = 0x0609884Cu;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x06098848u;
constexpr uint32_t STEP_CASES = 0x06098DD8u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098DC8u;
constexpr uint32_t COMMANDS = 0x06099CE0u;  // s16 x 12: the code of commands 2..13, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x06099CDAu;
constexpr uint32_t F_0609818C = 0x0609818Cu;  // the actor routine
constexpr uint32_t F_06099194 = 0x06099194u;  // the actor routine: a motion case's branch to the join
constexpr uint32_t F_06099488 = 0x06099488u;  // the stage's frame hook
constexpr uint32_t F_06099C3C = 0x06099C3Cu;  // scripted command of actor slot R4, record R5, member R6
constexpr uint32_t F_0609A3B8 = 0x0609A3B8u;  // kind set-up
constexpr uint32_t F_0609A920 = 0x0609A920u;  // kind command recognisers
constexpr uint32_t F_0609AC18 = 0x0609AC18u;  // kind check routine
constexpr uint32_t F_0609AC76 = 0x0609AC76u;  // kind motion routine
constexpr uint32_t F_0609ACBC = 0x0609ACBCu;  // kind reaction step (the common reactions)
constexpr uint32_t F_0609B22C = 0x0609B22Cu;  // kind set-up
constexpr uint32_t F_0609B5C2 = 0x0609B5C2u;  // second kind command recognisers
constexpr uint32_t F_0609B9D4 = 0x0609B9D4u;  // second kind check routine
constexpr uint32_t F_0609BAA0 = 0x0609BAA0u;  // second kind motion routine
constexpr uint32_t F_0609BAFE = 0x0609BAFEu;  // second kind reaction step
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_0609818C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609944C{14, 13, 12, 11, 10, 9, 8};          // past MACL and PR
constexpr sh2_saves SAVES_06099488{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a word of locals
constexpr sh2_saves SAVES_06099C3C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the member number
constexpr sh2_saves SAVES_0609A2CC{14, 13, 12, 11, SH2_PR};

// The fighter kind's and the transforming kind's action starters, hooks, choosers and control tasks.
constexpr uint32_t F_0609A3C6 = 0x0609A3C6u;  // transforming kind: action 71 (transformation)
constexpr uint32_t F_0609A3F2 = 0x0609A3F2u;  // transforming kind: action 24
constexpr uint32_t F_0609A424 = 0x0609A424u;  // transforming kind: action 163 (projectile)
constexpr uint32_t F_0609A478 = 0x0609A478u;  // transforming kind: motion mode 26, the transformation
constexpr uint32_t F_0609A488 = 0x0609A488u;  // the transformation past the pushes of R14 to R9
constexpr uint32_t F_0609A742 = 0x0609A742u;  // transforming kind: motion mode 27, the projectile throw
constexpr uint32_t F_0609A860 = 0x0609A860u;  // the rest of the projectile's set-up
constexpr sh2_saves SAVES_0609A478{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609A742{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609A966 = 0x0609A966u;  // transforming kind: movement check
constexpr uint32_t F_0609AA62 = 0x0609AA62u;  // transforming kind: back move and ground attacks
constexpr uint32_t F_0609AB4E = 0x0609AB4Eu;  // transforming kind: air attacks
constexpr uint32_t F_0609ABC0 = 0x0609ABC0u;  // transforming kind: slot-1 command
constexpr uint32_t F_0609AC66 = 0x0609AC66u;  // transforming kind check routine: the air-attack check
constexpr sh2_saves SAVES_0609AA62{14, 13, 12, SH2_PR};  // then a stack word, the held word
constexpr sh2_saves SAVES_0609ABC0{14, SH2_PR};          // also the check routine
constexpr uint32_t F_0609ACDC = 0x0609ACDCu;             // the second control task
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;             // the second control task: the event test
constexpr uint32_t F_0609AD60 = 0x0609AD60u;             // the second control task: the fight state
constexpr sh2_saves SAVES_0609ACDC{14, 13, 12, SH2_PR};
constexpr uint32_t F_0609ADF0 = 0x0609ADF0u;  // the second control task's close-range move chooser
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;  // the chooser's common end: the facing check, return
constexpr uint32_t F_0609B03E = 0x0609B03Eu;  // the chooser: the middle-distance roll
constexpr uint32_t F_0609B138 = 0x0609B138u;  // the chooser: the slot-8 store
constexpr sh2_saves SAVES_0609ADF0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the toward word
constexpr uint32_t F_0609B23A = 0x0609B23Au;                           // fighter kind: action 23
constexpr uint32_t F_0609B270 = 0x0609B270u;                           // fighter kind: action 24
constexpr uint32_t F_0609B2AA = 0x0609B2AAu;                           // fighter kind: idle action 32
constexpr uint32_t F_0609B2DC = 0x0609B2DCu;                           // fighter kind: idle action 11
constexpr uint32_t F_0609B308 = 0x0609B308u;                           // fighter kind: idle action 64
constexpr uint32_t F_0609B334 = 0x0609B334u;  // fighter kind: action 184 (reaction 184)
constexpr uint32_t F_0609B394 = 0x0609B394u;  // fighter kind: action 168 (low stance)
constexpr uint32_t F_0609B3CC = 0x0609B3CCu;  // fighter kind: action 171 (low stance)
constexpr uint32_t F_0609B404 = 0x0609B404u;  // fighter kind: action 169
constexpr uint32_t F_0609B442 = 0x0609B442u;  // fighter kind: action 216
constexpr uint32_t F_0609B478 = 0x0609B478u;  // fighter kind: motion mode 26
constexpr uint32_t F_0609B4EC = 0x0609B4ECu;  // fighter kind: motion mode 27
constexpr uint32_t F_0609B522 = 0x0609B522u;  // fighter kind: motion mode 28
constexpr uint32_t F_0609B584 = 0x0609B584u;  // fighter kind: motion mode 29
constexpr uint32_t F_0609B5E4 = 0x0609B5E4u;  // fighter kind: movement routine
constexpr uint32_t F_0609B770 = 0x0609B770u;  // fighter kind: command-move chooser
constexpr uint32_t F_0609B8FC = 0x0609B8FCu;  // fighter kind: air-attack chooser
constexpr uint32_t F_0609B96E = 0x0609B96Eu;  // fighter kind: special-command chooser
constexpr uint32_t F_0609B9DC = 0x0609B9DCu;  // fighter kind check routine: past R14 and R13 pushed
constexpr uint32_t F_0609BA12 = 0x0609BA12u;  // fighter kind check routine: the idle case drawn
constexpr uint32_t F_0609BA80 = 0x0609BA80u;  // fighter kind check routine: the common return
constexpr uint32_t F_0609BADC = 0x0609BADCu;  // fighter kind motion step: past the mode routine
constexpr uint32_t F_0609BB1C = 0x0609BB1Cu;  // fighter kind reaction step: actions 65 and 66
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  // fighter kind reaction step: the pad bit 0x04
constexpr uint32_t F_0609B480 = 0x0609B480u;  // fighter kind mode 26: the frame range test
constexpr uint32_t F_0609B48E = 0x0609B48Eu;  // fighter kind mode 26: the move and the end test
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // fighter kind mode 27: the frame test
constexpr uint32_t F_0609B526 = 0x0609B526u;  // fighter kind mode 28: the store of the crouch flag
constexpr uint32_t F_0609B552 = 0x0609B552u;  // fighter kind mode 28: the store of the speed, the move
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;  // fighter kind command recognisers, a word early
constexpr uint32_t F_0609B63A = 0x0609B63Au;  // fighter kind movement routine: the guard choice
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;  // fighter kind movement routine: the crouched turn
constexpr uint32_t F_0609B704 = 0x0609B704u;  // fighter kind movement routine: the crouch test
constexpr uint32_t F_0609B744 = 0x0609B744u;  // fighter kind movement routine: the late walk test
constexpr uint32_t F_0609B782 = 0x0609B782u;  // fighter kind command-move chooser: past its pushes
constexpr uint32_t F_0609B7B2 = 0x0609B7B2u;  // fighter kind command-move chooser: the slot-3 test
constexpr uint32_t F_0609B80E = 0x0609B80Eu;  // fighter kind command-move chooser: the button choice
constexpr uint32_t F_0609B854 = 0x0609B854u;  // fighter kind command-move chooser: the box request
constexpr uint32_t F_0609B858 = 0x0609B858u;  // fighter kind command-move chooser: the box template
constexpr uint32_t F_0609B866 = 0x0609B866u;  // fighter kind command-move chooser: the template's +8
constexpr uint32_t F_0609B884 = 0x0609B884u;  // fighter kind command-move chooser: R0 = 1 and return
constexpr uint32_t F_0609B8FE = 0x0609B8FEu;  // fighter kind air-attack chooser: past PR pushed
constexpr uint32_t F_0609B91A = 0x0609B91Au;  // fighter kind air-attack chooser: held bit 0x20 set
constexpr uint32_t F_0609B92A = 0x0609B92Au;  // R0 = 1, return
constexpr uint32_t F_0609B94C = 0x0609B94Cu;  // PR popped, R0 = 1, return
constexpr uint32_t F_0609B998 = 0x0609B998u;  // fighter kind special-command chooser: slot 9
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;  // fighter kind special-command chooser: consume, return 1
constexpr sh2_saves SAVES_0609B770{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609B8FC{SH2_PR};   // then a stack word
constexpr uint32_t F_0609BB9E = 0x0609BB9Eu;  // fighter kind control task
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  // fighter kind control task: past its pushes
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  // fighter kind control task: the pad words cleared
constexpr uint32_t F_0609BC2C = 0x0609BC2Cu;  // fighter kind control task: the test of state 49
constexpr uint32_t F_0609BC5C = 0x0609BC5Cu;  // fighter kind control task: state 0's new state stored
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  // fighter kind control task: state 1's resets
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  // fighter kind control task: state 16's random target
constexpr uint32_t F_0609BCF2 = 0x0609BCF2u;  // R9 to R14 popped, jump to R2
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // fighter kind control task: state 17's input step
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  // fighter kind control task: waiting removal, entry 2
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;  // fighter kind control task: waiting, the depth test
constexpr uint32_t F_0609BFF4 = 0x0609BFF4u;  // fighter kind control task: fleeing removal, entry 2
constexpr uint32_t F_0609C058 = 0x0609C058u;  // fighter kind control task: fleeing, the depth test
constexpr sh2_saves SAVES_0609BB9E{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609BCF2{14, 13, 12, 11, 10, 9};
constexpr uint32_t F_0609C0BC = 0x0609C0BCu;  // fighter kind control: the close-range input chooser
constexpr uint32_t F_0609C24C = 0x0609C24Cu;  // the close-range chooser: a band's chance draw
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  // 8 bytes of locals dropped, R8 to R14 and PR popped, return
constexpr sh2_saves SAVES_0609C0BC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes of locals
constexpr sh2_saves SAVES_0609A920{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B5E4{14};      // the movement routine: R14 alone
constexpr sh2_saves SAVES_0609B744{14, 14};  // its late entry: R14 twice
constexpr sh2_saves SAVES_0609B9D4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609BAA0{14, SH2_PR};  // also the reaction step
}  // namespace st062
