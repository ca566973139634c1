// Fixed addresses of the stage overlay ST211.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st211 {
// Module image: the file's 32,564 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609FF34u;

// The stage entry's data.
constexpr uint32_t EMPTY_STEP = 0x0609F328u;   // interpreted kind routine, the script task's command list
constexpr uint32_t BG_NAME = 0x0609F4B4u;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x0609F4BDu;  // file name: screen layout record (loaded to SCREEN)
constexpr uint32_t SPRITE_NAME = 0x0609F4C9u;  // file name: sprite characters
constexpr uint32_t MESSAGES = 0x0609F4F4u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609F4FCu;      // 256 colours of the sprite characters
constexpr uint32_t SPRITE_DATA = 0x0609F6FCu;  // sprite table of the sprite characters
constexpr uint32_t SUBTASKS = 0x0609FB48u;     // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x0609FC44u;    // record handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded
constexpr uint32_t BG_PART3 = 0x25E68000u;     // where the background's third image part goes

constexpr uint32_t LIGHT_COLOURS = 0x0609FC04u;  // u32 x 16: channel k's colours at k and k + 8

constexpr uint32_t SETUP_CASES = 0x060982B8u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x060982A8u;
constexpr uint32_t PRE_CASES = 0x06098878u;  // s16 x 84: reaction case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x06098874u;
constexpr uint32_t STEP_CASES = 0x06098E04u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098DF4u;

constexpr uint32_t F_060981B8 = 0x060981B8u;  // the actor routine
constexpr uint32_t F_060994B4 = 0x060994B4u;  // the per-frame stage routine
constexpr uint32_t F_060996C0 = 0x060996C0u;  // set-up of the second stage character (case 578)
constexpr uint32_t F_060996CE = 0x060996CEu;  // the second stage character's side step (action 23)
constexpr uint32_t F_06099700 = 0x06099700u;  // its backward step (action 24)
constexpr uint32_t F_0609972C = 0x0609972Cu;  // its landing (action 184)
constexpr uint32_t F_06099760 = 0x06099760u;  // its lunge (action 161, mode 25)
constexpr uint32_t F_060997A4 = 0x060997A4u;  // its long jump (action 176, mode 26)
constexpr uint32_t F_060997DA = 0x060997DAu;  // its high jump (action 177, mode 26)
constexpr uint32_t F_06099840 = 0x06099840u;  // its air drop (action 178, mode 5)
constexpr uint32_t F_0609988A = 0x0609988Au;  // its slow leap (action 216, mode 27)
constexpr uint32_t F_060998D0 = 0x060998D0u;  // its fast leap (action 216, mode 27)
constexpr uint32_t F_06099916 = 0x06099916u;  // its rush (action 223, mode 28)
constexpr uint32_t F_06099948 = 0x06099948u;  // its long rush (action 224, mode 28)
constexpr uint32_t F_060999B4 = 0x060999B4u;  // its appearance effect's spawn request
constexpr uint32_t F_06099A08 = 0x06099A08u;  // its appearance left of the camera (action 219)
constexpr uint32_t F_06099A44 = 0x06099A44u;  // its appearance at the camera
constexpr uint32_t F_06099A7C = 0x06099A7Cu;  // its appearance right of the camera
constexpr uint32_t F_06099AB8 = 0x06099AB8u;  // its motion mode 26 (interpreted)
constexpr uint32_t F_06099B38 = 0x06099B38u;  // its motion mode 27: the rising leap
constexpr uint32_t F_06099BEC = 0x06099BECu;  // its motion mode 28 (interpreted)
constexpr uint32_t F_06099CAA = 0x06099CAAu;  // the second stage character's recognisers (case 754)
constexpr uint32_t F_06099D24 = 0x06099D24u;  // its ground movement choice (interpreted)
constexpr uint32_t F_06099E6C = 0x06099E6Cu;  // its ground button choice (R0 = 1: started)
constexpr uint32_t F_0609A002 = 0x0609A002u;  // its air button choice
constexpr uint32_t F_0609A058 = 0x0609A058u;  // its special-command choice (R0 = 1: started)
constexpr uint32_t F_0609A1F4 = 0x0609A1F4u;  // its short special-command choice (R0 = 1: started)
constexpr uint32_t F_0609A29E = 0x0609A29Eu;  // the second stage character's control step (case 784)
constexpr uint32_t F_0609A304 = 0x0609A304u;  // the second stage character's motion step
constexpr uint32_t F_0609A396 = 0x0609A396u;  // the second stage character's reaction step
constexpr uint32_t F_0609A5C6 = 0x0609A5C6u;  // its computer-control decisions, R4 = the control record
constexpr uint32_t F_0609A93C = 0x0609A93Cu;  // the appearance effect's handler (the spawner's)
constexpr uint32_t F_0609AAFE = 0x0609AAFEu;  // the appearance effect's spawner
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  // set-up of the first stage character (case 276)
constexpr uint32_t F_0609AC0E = 0x0609AC0Eu;  // the first stage character's side step (action 23)
constexpr uint32_t F_0609AC40 = 0x0609AC40u;  // its backward hop (action 24)
constexpr uint32_t F_0609AC6E = 0x0609AC6Eu;  // the first stage character's landing (action 184)
constexpr uint32_t F_0609ACA2 = 0x0609ACA2u;  // its dash (action 168, mode 26)
constexpr uint32_t F_0609ACDA = 0x0609ACDAu;  // its shot (action 217, mode 27)
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;  // its near shot (action 216, mode 28)
constexpr uint32_t F_0609AD6C = 0x0609AD6Cu;  // its rush (action 219, mode 29)
constexpr uint32_t F_0609ADA4 = 0x0609ADA4u;  // its rush (action 218, mode 29)
constexpr uint32_t F_0609ADDC = 0x0609ADDCu;  // its rush (action 221, mode 29)
constexpr uint32_t F_0609AE14 = 0x0609AE14u;  // its rush (action 220, mode 29)
constexpr uint32_t F_0609AE4C = 0x0609AE4Cu;  // its charge (action 222, mode 30), 64 points spent
constexpr uint32_t F_0609AE86 = 0x0609AE86u;  // motion mode 26: the dash
constexpr uint32_t F_0609AF68 = 0x0609AF68u;  // motion mode 27: the shot
constexpr uint32_t F_0609B084 = 0x0609B084u;  // motion mode 28: the near shot
constexpr uint32_t F_0609B1B6 = 0x0609B1B6u;  // motion mode 29: the rushes
constexpr uint32_t F_0609B2CC = 0x0609B2CCu;  // motion mode 30: the charge and its child
constexpr uint32_t F_0609B450 = 0x0609B450u;  // the first stage character's recognisers (case 304)
constexpr uint32_t F_0609B496 = 0x0609B496u;  // its ground movement choice
constexpr uint32_t F_0609B644 = 0x0609B644u;  // its ground button choice (R0 = 1: started)
constexpr uint32_t F_0609B7B6 = 0x0609B7B6u;  // its air button choice (R0 = 1: started)
constexpr uint32_t F_0609B84C = 0x0609B84Cu;  // its special-command choice (R0 = 1: started)
constexpr uint32_t F_0609B984 = 0x0609B984u;  // the first stage character's control step (case 328)
constexpr uint32_t F_0609B9E8 = 0x0609B9E8u;  // the first stage character's motion step
constexpr uint32_t F_0609BAB8 = 0x0609BAB8u;  // the first stage character's reaction step
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  // a control task's ending (T = state 48), frame popped
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;  // a control task's state = R0, frame popped
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  // a control task's target pick through R2, then its step
constexpr uint32_t F_0609BC14 = 0x0609BC14u;  // the stage's further control step of record R4
constexpr uint32_t F_0609C028 = 0x0609C028u;  // a kind's set-up (case 196)
constexpr uint32_t F_0609C036 = 0x0609C036u;  // kind C's landing (action 184)
constexpr uint32_t F_0609C06A = 0x0609C06Au;  // that kind's control step (motion case 200)
constexpr uint32_t F_0609C0AC = 0x0609C0ACu;  // its motion step
constexpr uint32_t F_0609C0CE = 0x0609C0CEu;  // its recognisers (reaction case 188)
constexpr uint32_t F_0609C0D4 = 0x0609C0D4u;  // kind C's movement handler
constexpr uint32_t F_0609C276 = 0x0609C276u;  // kind C's ground attacks (R0 = 1: started)
constexpr uint32_t F_0609C3BE = 0x0609C3BEu;  // kind C's air attacks (R0 = 1: started)
constexpr uint32_t F_0609C49A = 0x0609C49Au;  // its reaction step
constexpr uint32_t F_0609C4EC = 0x0609C4ECu;  // kind C's action 23
constexpr uint32_t F_0609C550 = 0x0609C550u;  // kind C's action 24
constexpr uint32_t F_0609C692 = 0x0609C692u;  // a control task's attack decision, R4 = the control record
constexpr uint32_t F_0609C8C4 = 0x0609C8C4u;  // a kind's set-up (case 558)
constexpr uint32_t F_0609C8D2 = 0x0609C8D2u;  // kind A's landing (action 184)
constexpr uint32_t F_0609C906 = 0x0609C906u;  // kind A's lunge (action 161, mode 26)
constexpr uint32_t F_0609C938 = 0x0609C938u;  // kind A's air attack (action 176, mode 27)
constexpr uint32_t F_0609C95A = 0x0609C95Au;  // kind A's beam (action 216, mode 28), 64 points spent
constexpr uint32_t F_0609C99C = 0x0609C99Cu;  // kind A's motion mode 17: bolts, small objects, the child
constexpr uint32_t F_0609CCB8 = 0x0609CCB8u;  // kind A's motion mode 26: the swing effects
constexpr uint32_t F_0609D246 = 0x0609D246u;  // kind A's motion mode 27: the air attack
constexpr uint32_t F_0609D350 = 0x0609D350u;  // kind A's motion mode 28: the charged beam
constexpr uint32_t F_0609D954 = 0x0609D954u;  // a kind's recognisers (reaction case 722)
constexpr uint32_t F_0609D976 = 0x0609D976u;  // kind A's movement input
constexpr uint32_t F_0609DB12 = 0x0609DB12u;  // kind A's ground attacks (R0 = 1: started)
constexpr uint32_t F_0609DC2E = 0x0609DC2Eu;  // kind A's air attacks
constexpr uint32_t F_0609DCDA = 0x0609DCDAu;  // kind A's command move (R0 = 1: started)
constexpr uint32_t F_0609DD34 = 0x0609DD34u;  // that kind's control step (motion case 752)
constexpr uint32_t F_0609DDAC = 0x0609DDACu;  // its motion step
constexpr uint32_t F_0609DE0E = 0x0609DE0Eu;  // its reaction step
constexpr uint32_t F_0609E300 = 0x0609E300u;  // the effect object's handler
constexpr uint32_t F_0609E4E0 = 0x0609E4E0u;  // the effect object's spawner (R0 = it or 0)
constexpr uint32_t F_0609E5D0 = 0x0609E5D0u;  // a kind's set-up (case 236)
constexpr uint32_t F_0609E5DE = 0x0609E5DEu;  // kind B's dash (action 23)
constexpr uint32_t F_0609E614 = 0x0609E614u;  // kind B's hop back (action 24)
constexpr uint32_t F_0609E64E = 0x0609E64Eu;  // kind B's random dash (action 32)
constexpr uint32_t F_0609E680 = 0x0609E680u;  // kind B's landing (action 184)
constexpr uint32_t F_0609E6B4 = 0x0609E6B4u;  // kind B's action 168
constexpr uint32_t F_0609E724 = 0x0609E724u;  // kind B's action 171
constexpr uint32_t F_0609E75C = 0x0609E75Cu;  // kind B's action 169
constexpr uint32_t F_0609E79A = 0x0609E79Au;  // kind B's command dash (action 216)
constexpr uint32_t F_0609E7D0 = 0x0609E7D0u;  // kind B's motion mode 26 (frames 4 to 7)
constexpr uint32_t F_0609E80E = 0x0609E80Eu;  // kind B's motion mode 27 (frame 1)
constexpr uint32_t F_0609E878 = 0x0609E878u;  // kind B's motion mode 28
constexpr uint32_t F_0609E8DA = 0x0609E8DAu;  // kind B's motion mode 29 (frames 1 and 2)
constexpr uint32_t F_0609E918 = 0x0609E918u;  // a kind's recognisers (reaction case 252)
constexpr uint32_t F_0609E93A = 0x0609E93Au;  // kind B's movement input (GAME.BIN's movement check)
constexpr uint32_t F_0609EAA6 = 0x0609EAA6u;  // kind B's ground attacks (R0 = 1: started)
constexpr uint32_t F_0609EC26 = 0x0609EC26u;  // kind B's air attacks
constexpr uint32_t F_0609EC98 = 0x0609EC98u;  // kind B's command dash (R0 = 1: started)
constexpr uint32_t F_0609ECE2 = 0x0609ECE2u;  // that kind's control step (motion case 264)
constexpr uint32_t F_0609ED90 = 0x0609ED90u;  // its motion step
constexpr uint32_t F_0609EEA0 = 0x0609EEA0u;  // its reaction step
constexpr uint32_t F_0609F060 = 0x0609F060u;  // kind B's attack decision, R4 = the control record

// Frames.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // and the load address below them
constexpr sh2_saves SAVES_060981B8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_06099482{14, 13, 12};                // the removal's last three words
constexpr sh2_saves SAVES_0609948E{14, 13, 12, 11, 10, 9, 8};  // the common exit past MACL and PR
constexpr sh2_saves SAVES_060994B4{14, 13, 12, 11, SH2_PR};    // and the record below them
constexpr sh2_saves SAVES_0609A058{14, 13, 12,
                                   11, 9,  SH2_PR};  // the second's special commands, 16 bytes below
constexpr sh2_saves SAVES_0609A3E8{14, 13, 12, 11, 10, 9, SH2_PR};     // the second's control task
constexpr sh2_saves SAVES_0609A5C6{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decisions, a local below
constexpr sh2_saves SAVES_0609A93C{14, 13, 12, SH2_PR, SH2_MACL};      // the appearance effect's handler
constexpr sh2_saves SAVES_0609AAFE{14, 13, SH2_PR};                    // the effect-object spawner
constexpr sh2_saves SAVES_0609AC0E{14, SH2_PR};                        // the action setters
constexpr sh2_saves SAVES_0609AF68{14, 13, SH2_PR, SH2_MACL};          // the first character's object modes
constexpr sh2_saves SAVES_0609B450{14, 13, SH2_PR};                    // the first character's recognisers
constexpr sh2_saves SAVES_0609B644{14, 13, 12, 11, SH2_PR};  // its ground button choice, a local below
constexpr sh2_saves SAVES_0609B84C{14, 13, 12, SH2_PR};      // the special-command choices
constexpr sh2_saves SAVES_0609BB0A{14, 13, 12, SH2_PR};      // the first character's control task
constexpr sh2_saves SAVES_0609C99C{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // kind A's mode 17, a local below
constexpr sh2_saves SAVES_0609DC2E{SH2_PR};                  // kind A's air attacks, a local below
constexpr sh2_saves SAVES_0609EEFC{14, 13, 12, 11, SH2_PR};  // kind B's control task

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609BA12 = 0x0609BA12u;     // the motion step at its shake call (R2, R4, R6 set)
constexpr uint32_t F_0609BA80 = 0x0609BA80u;     // the motion step past mode 30's handler
constexpr uint32_t F_0609AF18 = 0x0609AF18u;     // the dash's counter store (R0 = its offset, R2 = the count)
constexpr uint32_t F_0609AF7C = 0x0609AF7Cu;     // the shot's end exit (R4 = the actor)
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;     // the shot past its first clearing call
constexpr uint32_t F_0609B03E = 0x0609B03Eu;     // the shot's depth on (R0 = 132)
constexpr uint32_t F_0609B0E4 = 0x0609B0E4u;     // the near shot with T = (frame == 3)
constexpr uint32_t F_0609B138 = 0x0609B138u;     // the near shot's stores from +182 on
constexpr uint32_t F_0609B170 = 0x0609B170u;     // the near shot's depth on (R0 = 128, R4 = 0, R5 = 32)
constexpr uint32_t F_0609B354 = 0x0609B354u;     // the child's set-up at its fourth clearing call
constexpr sh2_saves SAVES_0609AE86{14, SH2_PR};  // the dash and the rushes
}  // namespace st211
