// Fixed addresses of the stage overlay ST272.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st272 {
// Module image: the file's 50,228 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A4434u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x0609826Cu;
constexpr uint32_t SETUP_CASES = 0x0609827Cu;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098838u;
constexpr uint32_t PRE_CASES = 0x0609883Cu;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DB8u;
constexpr uint32_t STEP_CASES = 0x06098DC8u;  // s16 x 84: sub-step case of each kind, from STEP_BASE

// The frame hook's tables (s16 offsets) and the bases their offsets count from.
constexpr uint32_t EVENT_STEP_BASE = 0x06099748u;
constexpr uint32_t EVENT_STEP_CASES = 0x06099768u;  // s16 x 12: the code of each event step
constexpr uint32_t COMMAND_BASE = 0x06099ABAu;
constexpr uint32_t COMMAND_CASES = 0x06099AD0u;  // s16 x 14: the handler of commands 2 to 15
constexpr uint32_t MOTION_CASES = 0x0609D1E4u;  // s16 x 37: the column fighter's modes 5 to 41, from 0609D1B2
constexpr uint32_t PLACEMENT_BASE = 0x06099B54u;
constexpr uint32_t PLACEMENT_CASES = 0x06099B5Cu;  // s16 x 14: the start placement of slots 0 to 13

// The stage entry's data (past the translated code).
constexpr uint32_t EMPTY_STEP = 0x060A31F0u;     // interpreted routine called by the kind cases; also a list
constexpr uint32_t BG_NAME = 0x060A31FCu;        // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A3205u;       // NUL-terminated name of the screen description's file
constexpr uint32_t SPRITE_NAME = 0x060A3211u;    // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A3A88u;       // the stage's message table
constexpr uint32_t COLOURS = 0x060A3AC4u;        // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A3CC4u;    // the table GAME.BIN keeps at 0x060958E4
constexpr uint32_t SUBTASKS = 0x060A4110u;       // u32 per sub-task number: its handler
constexpr uint32_t FLASH_COLOURS = 0x060A41D4u;  // u32 x 16: the lights' A colours, then their B colours
constexpr uint32_t PLACEMENT = 0x060A4214u;      // list handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;    // where the screen description is loaded
constexpr uint32_t BG_THIRD = 0x25E68000u;       // VRAM of the background container's third image

constexpr uint32_t F_06098000 = 0x06098000u;  // the stage entry
constexpr uint32_t F_0609817C = 0x0609817Cu;  // the actor routine
constexpr uint32_t F_06099194 = 0x06099194u;  // the actor routine: a sub-step's end past its kind case
constexpr uint32_t F_06099478 = 0x06099478u;  // the stage's frame hook
constexpr uint32_t F_06099A3C = 0x06099A3Cu;  // one frame of the command of actor-table slot R4
constexpr uint32_t F_0609A08C = 0x0609A08Cu;  // set-up of the kinds 55 and 57
constexpr uint32_t F_0609A0BC = 0x0609A0BCu;  // the column fighter: action 23 (mode 26)
constexpr uint32_t F_0609A0EE = 0x0609A0EEu;  // the column fighter: action 220 (mode 27)
constexpr uint32_t F_0609A120 = 0x0609A120u;  // the column fighter: action 24 (mode 26)
constexpr uint32_t F_0609A152 = 0x0609A152u;  // the column fighter: action 184 on the floor (mode 2)
constexpr uint32_t F_0609A186 = 0x0609A186u;  // the column fighter: action 160 (mode 28)
constexpr uint32_t F_0609A1F0 = 0x0609A1F0u;  // the column fighter: action 161 (mode 29)
constexpr uint32_t F_0609A222 = 0x0609A222u;  // the column fighter: action 162 (mode 30)
constexpr uint32_t F_0609A254 = 0x0609A254u;  // the column fighter: action 168 (mode 31)
constexpr uint32_t F_0609A286 = 0x0609A286u;  // the column fighter: action 169 (mode 32)
constexpr uint32_t F_0609A2B8 = 0x0609A2B8u;  // the column fighter: action 170 (mode 33)
constexpr uint32_t F_0609A2EA = 0x0609A2EAu;  // the column fighter: action 178 (mode 34)
constexpr uint32_t F_0609A32C = 0x0609A32Cu;  // the column fighter: action 216 (leap, mode 35)
constexpr uint32_t F_0609A368 = 0x0609A368u;  // the column fighter: action 217 (mode 36)
constexpr uint32_t F_0609A394 = 0x0609A394u;  // the column fighter: action 218 (lunge, mode 37)
constexpr uint32_t F_0609A3D2 = 0x0609A3D2u;  // the column fighter: action 219 (mode 38)
constexpr uint32_t F_0609A40C = 0x0609A40Cu;  // the column fighter: action 221 at 6.0 (mode 39)
constexpr uint32_t F_0609A43E = 0x0609A43Eu;  // the column fighter: action 221 at 12.0 (mode 39)
constexpr uint32_t F_0609A4A4 = 0x0609A4A4u;  // the column fighter: action 222, throw variant 0 (mode 40)
constexpr uint32_t F_0609A4D4 = 0x0609A4D4u;  // the column fighter: action 222, throw variant 1
constexpr uint32_t F_0609A506 = 0x0609A506u;  // the column fighter: action 222, throw variant 2
constexpr uint32_t F_0609A538 = 0x0609A538u;  // the column fighter: action 223 for 64 points (mode 41)
constexpr uint32_t F_0609A572 = 0x0609A572u;  // the shedding motion
constexpr uint32_t F_0609A874 = 0x0609A874u;  // the jump with paired spawns
constexpr uint32_t F_0609AB3C = 0x0609AB3Cu;  // the spark run
constexpr uint32_t F_0609AC1E = 0x0609AC1Eu;  // the debris run
constexpr uint32_t F_0609AD14 = 0x0609AD14u;  // the fan shot
constexpr uint32_t F_0609AFA6 = 0x0609AFA6u;  // the paired release
constexpr uint32_t F_0609B0E6 = 0x0609B0E6u;  // a burst motion
constexpr uint32_t F_0609B1E8 = 0x0609B1E8u;  // the child launch
constexpr uint32_t F_0609B2F2 = 0x0609B2F2u;  // the paired child launches
constexpr uint32_t F_0609B456 = 0x0609B456u;  // a spawn in front
constexpr uint32_t F_0609B558 = 0x0609B558u;  // the airborne spawn in front
constexpr uint32_t F_0609B6C4 = 0x0609B6C4u;  // the slide
constexpr uint32_t F_0609B7F8 = 0x0609B7F8u;  // the dash
constexpr uint32_t F_0609B8E0 = 0x0609B8E0u;  // the leap
constexpr uint32_t F_0609B9E4 = 0x0609B9E4u;  // the spray burst
constexpr uint32_t F_0609BB34 = 0x0609BB34u;  // the hover
constexpr uint32_t F_0609BCC2 = 0x0609BCC2u;  // the launch with three placements
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // pops PR, R13 and R14 and returns
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  // the launch's placement 64.0 ahead, then 0609BDB4
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // the launch's placement (T: 20.0 ahead) and the object's rest
constexpr uint32_t F_0609BE68 = 0x0609BE68u;  // the column fighter: the segment-column motion
constexpr uint32_t F_0609C1F0 = 0x0609C1F0u;  // the first own kind: command recognisers
constexpr uint32_t F_0609C23E = 0x0609C23Eu;  // the column fighter: pad-movement check
constexpr uint32_t F_0609C24C = 0x0609C24Cu;  // the pad-movement check's depth-plane exit (R14 pushed)
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  // pops R14, then on to the routine R3
constexpr uint32_t F_0609C3F0 = 0x0609C3F0u;  // the column fighter: button check
constexpr uint32_t F_0609C576 = 0x0609C576u;  // the column fighter: second button check
constexpr uint32_t F_0609C624 = 0x0609C624u;  // the second button check's action 177 and return
constexpr uint32_t F_0609C656 = 0x0609C656u;  // the column fighter: command check
constexpr uint32_t F_0609C8F0 = 0x0609C8F0u;  // the column fighter: second command check
constexpr uint32_t F_0609C9A8 = 0x0609C9A8u;  // the first own kind: per-frame checks
constexpr uint32_t F_0609CA12 = 0x0609CA12u;  // the first own kind: motion step
constexpr uint32_t F_0609D35C = 0x0609D35Cu;  // the first own kind: reaction step
constexpr uint32_t F_0609D958 = 0x0609D958u;  // the moving one-shot effect: its handler
constexpr uint32_t F_0609DB42 = 0x0609DB42u;  // the stage's spawner: an object from spawn request R4
constexpr uint32_t F_0609DC2E = 0x0609DC2Eu;  // a satellite: the set-up of phase 0
constexpr uint32_t F_0609DC5E = 0x0609DC5Eu;  // a satellite: the set-up of phase 1
constexpr uint32_t F_0609DC94 = 0x0609DC94u;  // a satellite: the set-up of phase 2
constexpr uint32_t F_0609DCCA = 0x0609DCCAu;  // a satellite: the set-up of phase 3
constexpr uint32_t F_0609DD56 = 0x0609DD56u;  // a satellite: the knock-back start of an even reaction
constexpr uint32_t F_0609DDEC = 0x0609DDECu;  // a satellite: the knock-back start of an odd reaction
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;  // a satellite: phase 0, hover and choose
constexpr uint32_t F_0609E076 = 0x0609E076u;  // a satellite: phase 1
constexpr uint32_t F_0609E49E = 0x0609E49Eu;  // a satellite: phase 2
constexpr uint32_t F_0609E81C = 0x0609E81Cu;  // a satellite: phase 3, the drop
constexpr uint32_t F_0609EB70 = 0x0609EB70u;  // a satellite: phase 4, the dive
constexpr uint32_t F_0609EED0 = 0x0609EED0u;  // a satellite: phase 5, the knock-back flight
constexpr uint32_t F_0609EF4C = 0x0609EF4Cu;  // the satellites' controller (their task handler)
constexpr uint32_t F_0609F520 = 0x0609F520u;  // set-up of set-up case 296
constexpr uint32_t F_0609F7EC = 0x0609F7ECu;  // the barrage fighter: action 221 for 64 points
constexpr uint32_t F_060A00A4 = 0x060A00A4u;  // the second own kind: command recognisers
constexpr uint32_t F_060A0624 = 0x060A0624u;  // the second own kind: per-frame checks
constexpr uint32_t F_060A067E = 0x060A067Eu;  // the second own kind: motion step
constexpr uint32_t F_060A06E8 = 0x060A06E8u;  // the second own kind: reaction step
constexpr uint32_t F_060A0848 = 0x060A0848u;  // the second control task's move chooser, R4 = the record
constexpr uint32_t F_060A0B34 =
    0x060A0B34u;  //   its rules past the floor tests (R14 = A, R13 = O, R12 = dx, R8 = dh)
constexpr uint32_t F_060A0C20 = 0x060A0C20u;  // set-up of set-up case 558 (scale 1.5)
constexpr uint32_t F_060A0C62 = 0x060A0C62u;  // the beam-charging fighter: its ground attack (action 161)
constexpr uint32_t F_060A0C94 = 0x060A0C94u;  // the beam-charging fighter: the airborne shot (action 176)
constexpr uint32_t F_060A0CB6 = 0x060A0CB6u;  // the beam-charging fighter: the charged beam (action 216)
constexpr uint32_t F_060A1F8A = 0x060A1F8Au;  // the beam-charging fighter: the airborne check
constexpr uint32_t F_060A1CB0 = 0x060A1CB0u;  // the third own kind: command recognisers
constexpr uint32_t F_0609D4CC = 0x0609D4CCu;  // the first computer-control task's move chooser
constexpr uint32_t F_060A2090 = 0x060A2090u;  // the third own kind: per-pass checks
constexpr uint32_t F_060A2108 = 0x060A2108u;  // the third own kind: motion step
constexpr uint32_t F_060A216A = 0x060A216Au;  // the third own kind: reaction step
constexpr uint32_t F_060A265C = 0x060A265Cu;  // the one-shot sprite effect's handler
constexpr uint32_t F_060A292C = 0x060A292Cu;  // set-up of set-up case 738
constexpr uint32_t F_060A293A = 0x060A293Au;  // set-up of set-up case 748
constexpr uint32_t F_060A2974 = 0x060A2974u;  // the transforming actor's change step
constexpr uint32_t F_060A2C64 = 0x060A2C64u;  // a stage kind's per-pass motion routine
constexpr uint32_t F_060A2C7C = 0x060A2C7Cu;  // the empty routine (returns at once)
constexpr uint32_t F_060A2C80 = 0x060A2C80u;  // set-up of set-up case 872
constexpr uint32_t F_060A2F36 = 0x060A2F36u;  // the stationary kind: set-up
constexpr uint32_t F_060A2F6C = 0x060A2F6Cu;  // the stationary kind: per-frame step
constexpr uint32_t F_060A3190 = 0x060A3190u;  // the stationary kind: per-frame routine

// Frames.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};  // and the first resource address below
constexpr sh2_saves SAVES_0609817C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609AD14{14, 13, 12, 11, SH2_PR, SH2_MACL};  // the fan shot
constexpr sh2_saves SAVES_06099478{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the frame hook, two words below
constexpr sh2_saves SAVES_06099A3C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // six words below
constexpr sh2_saves SAVES_0609A572{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};        // the shedding, a word below
constexpr sh2_saves SAVES_0609A874{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};     // the jump with pairs
constexpr sh2_saves SAVES_0609AB3C{14, 13, SH2_PR, SH2_MACL};                    // the spark run
constexpr sh2_saves SAVES_0609AC1E{14, SH2_PR, SH2_MACL};                        // the debris run
constexpr sh2_saves SAVES_0609AFA6{14, 13, SH2_PR, SH2_MACL};                    // the paired release
constexpr sh2_saves SAVES_0609B0E4{14};                            // popped before the standing run
constexpr sh2_saves SAVES_0609B0E6{14, 13, SH2_PR, SH2_MACL};      // the burst motions
constexpr sh2_saves SAVES_0609B6C4{14, 13, SH2_PR};                // the slide
constexpr sh2_saves SAVES_0609B7F8{14, 13, SH2_PR};                // the dash
constexpr sh2_saves SAVES_0609B8B6{14, 13, SH2_PR, 14};            // popped by the bare epilogue 0609B8B6
constexpr sh2_saves SAVES_0609B8E0{14, SH2_PR};                    // the leap
constexpr sh2_saves SAVES_0609B9E4{14, 13, 12, SH2_PR, SH2_MACL};  // the spray burst
constexpr sh2_saves SAVES_0609BB34{14, 13, SH2_PR, SH2_MACL};      // the hover
constexpr sh2_saves SAVES_0609BCC2{14, 13, SH2_PR};                // the launch with three placements
constexpr sh2_saves SAVES_0609BD24{14, 13, SH2_PR};                // popped by the shared end 0609BD24
constexpr sh2_saves SAVES_0609BE68{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // segment column, a word
constexpr sh2_saves SAVES_0609C1F0{14, 13, SH2_PR};                              // the command recognisers
constexpr sh2_saves SAVES_0609C23E{14};                                          // the pad-movement check
constexpr sh2_saves SAVES_0609C3F0{14, 13, 12, 11, SH2_PR};        // the button check, a word below
constexpr sh2_saves SAVES_0609C576{14, 13, 12, SH2_PR};            // the second button check
constexpr sh2_saves SAVES_0609C656{14, SH2_PR};                    // the command checks
constexpr sh2_saves SAVES_0609C9A8{14, SH2_PR};                    // the check sequencer
constexpr sh2_saves SAVES_0609D958{14, 13, 12, SH2_PR, SH2_MACL};  // the moving effect's handler
constexpr sh2_saves SAVES_0609DB42{14, 13, SH2_PR};                // the moving effect's spawner
constexpr sh2_saves SAVES_0609DC2E{14, SH2_PR};                    // the satellites' phase set-ups
constexpr sh2_saves SAVES_0609DD56{14, 13, SH2_PR, SH2_MACL};      // the satellites' knock-back starts
constexpr sh2_saves SAVES_0609DEA8{14, 13, 12, SH2_PR};            // a satellite's phase 0, three words
constexpr sh2_saves SAVES_0609E076{14, 13, 12, 11, 10, SH2_PR};    // its phase 1, three words
constexpr sh2_saves SAVES_0609EB70{14, 13, 12, 11, 10, SH2_PR};    // its phase 4, three words
constexpr sh2_saves SAVES_0609F52E{14, SH2_PR};                    // every barrage fighter starter
constexpr sh2_saves SAVES_0609F9A4{14, 13, 12, SH2_PR, SH2_MACL};  // its two-shot throw
constexpr sh2_saves SAVES_0609FC2C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // its barrage, a word
constexpr sh2_saves SAVES_060A0848{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the second move chooser, dir below
constexpr sh2_saves SAVES_060A073C{14, 13, 12, SH2_PR};                // its computer-control task
constexpr sh2_saves SAVES_060A00A4{14, 13, SH2_PR};                    // the barrage fighter's recognisers
constexpr sh2_saves SAVES_060A02A2{14, 13, 12, 11, SH2_PR};            // its button check, then a word
constexpr sh2_saves SAVES_060A04C2{14, 13, 12, 11, SH2_PR};            // its command-move check, then a word
constexpr sh2_saves SAVES_060A0624{14, SH2_PR};  // its check sequencer, motion and reaction steps
constexpr sh2_saves SAVES_060A0104{14};          // the ground rules' caller's R14
constexpr sh2_saves SAVES_060A0418{SH2_PR};      // the airborne check, then a word
constexpr sh2_saves SAVES_060A0C2E{14, SH2_PR};  // every beam-charging fighter setter
constexpr sh2_saves SAVES_060A0CF8{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};        // its break-up, a word local
constexpr sh2_saves SAVES_060A1014{14, 13, 12, 11, SH2_PR, SH2_MACL};            // its ground attack
constexpr sh2_saves SAVES_060A15A2{14, SH2_PR, SH2_MACL};                        // its airborne shot
constexpr sh2_saves SAVES_060A16AC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // its charged beam, a word
constexpr sh2_saves SAVES_060A1CB0{14,
                                   SH2_PR};  // the beam fighter's recognisers, checks, motion and pre-steps
constexpr sh2_saves SAVES_060A21F0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its controller and choice (3 words)
constexpr sh2_saves SAVES_060A1CD2{14};              // the beam fighter's ground check: the caller's R14
constexpr sh2_saves SAVES_060A1E6E{14, 13, SH2_PR};  // the beam fighter's button check, then a word
constexpr sh2_saves SAVES_060A1F88{14};              // the R14 that 060A1F88 pops before the airborne check
constexpr sh2_saves SAVES_060A1F8A{SH2_PR};          // the beam fighter's airborne check, then a word
constexpr sh2_saves SAVES_060A2036{14, 13, SH2_PR};  // its command check
constexpr sh2_saves SAVES_060A2948{14, SH2_PR};      // the change action
constexpr sh2_saves SAVES_060A2974{14, 13, 12, 11, 10, 9, SH2_PR};     // the change step
constexpr sh2_saves SAVES_0609D3BA{14, 13, 12, SH2_PR};                // the first computer-control task
constexpr sh2_saves SAVES_0609D4CC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its move chooser (3 words)
constexpr sh2_saves SAVES_060A2C8E{14, SH2_PR};                        // the destroyed-action setter
constexpr sh2_saves SAVES_060A2D66{14, 13, 12, SH2_PR, SH2_MACL};      // the destruction step, a word
constexpr sh2_saves SAVES_060A2F6C{14, 13, 12,     11,
                                   10, 9,  SH2_PR, SH2_MACL};      // the destructible's main step, a word
constexpr sh2_saves SAVES_060A265C{14, 13, 12, SH2_PR, SH2_MACL};  // the sprite effect's handler
constexpr sh2_saves SAVES_060A283C{14, 13, SH2_PR};                // its spawner
constexpr sh2_saves SAVES_0609EF4C{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};     // the satellites, a word
constexpr sh2_saves SAVES_0609D35C{14, SH2_PR};                                  // the reaction step
constexpr sh2_saves SAVES_0609CA12{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // behaviour step, 2 words
}  // namespace st272
