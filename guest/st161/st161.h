// Fixed addresses of the stage overlay ST161.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st161 {
// Module image: the file's 28,396 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609EEECu;

// The stage entry and its data (the data area follows the code; its contents come from the disc).
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};  // then the load address R4
constexpr uint32_t SCREEN = 0x060F0000u;                         // where the screen file is loaded
constexpr uint32_t THIRD_IMAGE = 0x25E48000u;                    // the background's third image part
constexpr uint32_t BG_NAME = 0x0609DC3Cu;                        // name of the background container
constexpr uint32_t SCREEN_NAME = 0x0609DC45u;                    // name of the screen file
constexpr uint32_t CHARS_NAME = 0x0609DC51u;                     // name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609DC7Cu;                       // the stage's message table
constexpr uint32_t CHARS_COLOURS = 0x0609DC84u;                  // the sprite-character file's 256 colours
constexpr uint32_t CHARS_WORD = 0x0609DE84u;   // the value handed with the sprite-character file
constexpr uint32_t SUBTASKS = 0x0609E390u;     // the stage's sub-task handler table
constexpr uint32_t CAMERA_LIST = 0x0609E44Cu;  // the list handed to the camera-driven task

// The actor routine and its three kind tables (i16 per kind, a case = base + its offset).
constexpr uint32_t F_06098198 = 0x06098198u;  // the actor routine, R4 = the actor
constexpr sh2_saves SAVES_06098198{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr uint32_t SETUP_BASE = 0x06098288u;   // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x06098298u;  // i16 x 85
constexpr uint32_t PRE_BASE = 0x06098854u;     // a per-frame case = this + its offset
constexpr uint32_t PRE_CASES = 0x06098858u;    // i16 x 84
constexpr uint32_t STEP_BASE = 0x06098DD4u;    // a sub-step case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098DE4u;   // i16 x 84

// The stage system routine, R4 = the system task's record, and the slot-state routine.
constexpr uint32_t F_06099494 = 0x06099494u;
constexpr sh2_saves SAVES_06099494{14, 13, 12, SH2_PR};
constexpr int32_t END_X = 0x10000000;         // 4096.0: the camera X that ends the stage
constexpr uint32_t F_06099512 = 0x06099512u;  // R4 = a slot, R5 = a record of per-slot states and X
constexpr sh2_saves SAVES_06099512{14, 13, SH2_PR};

// The kinds' set-ups the set-up table calls (their parameter blocks and scales).
constexpr uint32_t F_06099594 = 0x06099594u;  // the dash fighter: 0609358C, 1.0
constexpr uint32_t F_0609A75C = 0x0609A75Cu;  // the thrust fighter: 0609354C, 1.0
constexpr uint32_t F_0609AFF8 = 0x0609AFF8u;  // the warping fighter: 06093C4C, 1.0
constexpr uint32_t F_0609C538 = 0x0609C538u;  // the shockwave fighter: 0609364C, 1.5

// The warping fighter's action setters (held): their frame, and those its own checks start.
constexpr sh2_saves SAVES_0609B006{14, SH2_PR};
constexpr uint32_t F_0609B006 = 0x0609B006u;  // the run (23), facing as stored
constexpr uint32_t F_0609B038 = 0x0609B038u;  // the run's stop (24)
constexpr uint32_t F_0609B098 = 0x0609B098u;  // the lunge (161)
constexpr uint32_t F_0609B1C2 = 0x0609B1C2u;  // the rising jump, button 0x01 (216)
constexpr uint32_t F_0609B208 = 0x0609B208u;  // the rising jump, button 0x04 (216)
constexpr uint32_t F_0609B24E = 0x0609B24Eu;  // the flying dash, button 0x01 (223)
constexpr uint32_t F_0609B280 = 0x0609B280u;  // the flying dash, button 0x04 (224)
constexpr uint32_t F_0609B340 = 0x0609B340u;  // the warp to the left
constexpr uint32_t F_0609B37C = 0x0609B37Cu;  // the warp to the camera X
constexpr uint32_t F_0609B3B4 = 0x0609B3B4u;  // the warp to the right

// The kinds' per-frame and sub-step routines the kind tables call.
constexpr uint32_t F_0609992A = 0x0609992Au;  // the dash fighter: command recognisers
constexpr uint32_t F_06099D3C = 0x06099D3Cu;  // the dash fighter: the checks by +273
constexpr uint32_t F_06099E08 = 0x06099E08u;  // the dash fighter: the motion step
constexpr uint32_t F_06099E66 = 0x06099E66u;  // the dash fighter: the reaction step
constexpr uint32_t F_0609A79E = 0x0609A79Eu;  // the thrust fighter: the checks by +273
constexpr uint32_t F_0609A7E0 = 0x0609A7E0u;  // the thrust fighter: the motion step
constexpr uint32_t F_0609A802 = 0x0609A802u;  // the thrust fighter: command recognisers
constexpr uint32_t F_0609ABCE = 0x0609ABCEu;  // the thrust fighter: the reaction step
constexpr uint32_t F_0609B5E2 = 0x0609B5E2u;  // the warping fighter: command recognisers
constexpr uint32_t F_0609BBD6 = 0x0609BBD6u;  // the warping fighter: the checks by +273
constexpr uint32_t F_0609BC3C = 0x0609BC3Cu;  // the warping fighter: the motion step
constexpr uint32_t F_0609BCCE = 0x0609BCCEu;  // the warping fighter: the reaction step
constexpr uint32_t F_0609CD88 = 0x0609CD88u;  // the shockwave fighter: command recognisers
constexpr uint32_t F_0609D2BC = 0x0609D2BCu;  // the shockwave fighter: the checks by +273
constexpr uint32_t F_0609D320 = 0x0609D320u;  // the shockwave fighter: the motion step
constexpr uint32_t F_0609D3F0 = 0x0609D3F0u;  // the shockwave fighter: the reaction step

// The warping fighter's command checks: the frames below their words (the attack check keeps one word
// under PR, the special-command check four, the flying-dash check one).
constexpr sh2_saves SAVES_0609B7A4{14, 13, 12, 11, SH2_PR};     // attack check
constexpr sh2_saves SAVES_0609B990{14, 13, 12, 11, 9, SH2_PR};  // special-command check
constexpr sh2_saves SAVES_0609BB2C{14, 13, 12, SH2_PR};         // flying-dash command check

// The three-behaviour computer control (a sub-task handler of the stage's table) and the attack
// decision it hands its record to.
constexpr uint32_t F_0609BD20 = 0x0609BD20u;  // R4 = the control record
constexpr sh2_saves SAVES_0609BD20{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr uint32_t F_0609BEFE = 0x0609BEFEu;  // the attack decision, R4 = the control record
constexpr sh2_saves SAVES_0609BEFE{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the direction's word

// Code past the last translated routine: the kind tables' cases of kinds the stage does not carry call
// it (interpreted); the stage entry hands the same address on as the event list.
constexpr uint32_t EMPTY_STEP = 0x0609D960u;
}  // namespace st161
