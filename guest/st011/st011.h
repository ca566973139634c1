// Fixed addresses of the stage overlay ST011.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st011 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609D464u;  // 21,604 bytes

// Guest data of the image, read at run time.
constexpr uint32_t UNTRANSLATED = 0x0609BEBCu;     // first address after the code: always interpreted
constexpr uint32_t NAME_CONTAINER = 0x0609BEC8u;   // background container file name
constexpr uint32_t NAME_SCREEN = 0x0609BED1u;      // screen data file name
constexpr uint32_t NAME_SPRITES = 0x0609BEDDu;     // sprite-character file name
constexpr uint32_t MESSAGES = 0x0609CAF4u;         // the stage's message table
constexpr uint32_t SPRITE_COLOURS = 0x0609CB74u;   // 256 colours of the sprite characters
constexpr uint32_t STAGE_TABLE = 0x0609CD74u;      // the sprite-character set's stage table
constexpr uint32_t SUBTASKS = 0x0609D280u;         // table of the stage's sub-task handlers
constexpr uint32_t BLINK_COLOURS = 0x0609D350u;    // 2 x u16: the two colours of the blink
constexpr uint32_t PLACEMENT_VALUE = 0x0609D354u;  // handed to the placement task
constexpr uint32_t SETUP_KINDS = 0x060982F8u;      // s16 x 85: set-up block of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x060982E8u;
constexpr uint32_t FRAME_KINDS = 0x060988B8u;  // s16 x 84: per-frame block of each kind, from FRAME_BASE
constexpr uint32_t FRAME_BASE = 0x060988B4u;
constexpr uint32_t STEP_KINDS = 0x06098E44u;  // s16 x 84: step block of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098E34u;
constexpr uint32_t CUE_CASES = 0x0609A47Cu;  // s16 x 20: cases of cue codes 2..21, from CUE_BASE
constexpr uint32_t CUE_BASE = 0x0609A46Eu;
constexpr uint32_t SCENE1_STEPS = 0x06099F28u;  // s16 x 14: cases of the opening scene's steps
constexpr uint32_t SCENE1_BASE = 0x06099F08u;

// GAME.BIN and kernel work memory the stage uses by meaning.
constexpr uint32_t CAMERA_418 = 0x0609789Eu;      // u16 camera_record +418
constexpr uint32_t CAMERA_X = 0x06097880u;        // s32 camera_record +388, the camera's X
constexpr uint32_t CAMERA_LIMIT = 0x0609788Cu;    // s32 camera_record +400
constexpr uint32_t EFFECT_REQUEST = 0x060978D0u;  // object description record of the effect spawners
constexpr uint32_t FREEZE = 0x0601DD6Du;          // u8 non-zero: actors held still
constexpr uint32_t SCENE = 0x0601DD73u;           // s8 scripted scene running (1, 2, 3), 0 none
constexpr uint32_t SPEECH = 0x0601D7E1u;          // u8 set when an enemy is spawned on a raised setting

// Code.
constexpr uint32_t F_060981F8 = 0x060981F8u;  // the actor routine
constexpr uint32_t F_0609820C = 0x0609820Cu;  // the actor routine past its first pushes
constexpr uint32_t F_060993B8 = 0x060993B8u;  // step loop: displacement of a new animation frame
constexpr uint32_t F_060993F0 = 0x060993F0u;  // actor routine: the frame's end (boxes, placement, draw)
constexpr uint32_t F_0609944C = 0x0609944Cu;  // actor routine: exit through the draw
constexpr uint32_t F_06099460 = 0x06099460u;  // actor routine: exit to the next task state
constexpr uint32_t F_06099490 = 0x06099490u;  // actor routine: exit that removes the actor
constexpr uint32_t F_060994C4 = 0x060994C4u;  // tail: pops R13, R14 and jumps to R2
constexpr uint32_t F_060994CA = 0x060994CAu;  // tail: pops MACL, PR, R8-R14 and returns
constexpr uint32_t F_060994F4 = 0x060994F4u;  // the stage's per-frame hook
constexpr uint32_t F_06099EC8 = 0x06099EC8u;  // stage hook: the rest of the opening scene
constexpr uint32_t F_0609A3CA = 0x0609A3CAu;  // cast cue step of slot R4, record R5, role R6
constexpr uint32_t F_0609ACF4 = 0x0609ACF4u;  // set-up of the stage character kind
constexpr uint32_t F_0609B08A = 0x0609B08Au;  // the stage character's command recognisers
constexpr uint32_t F_0609B49C = 0x0609B49Cu;  // the stage character's check routine
constexpr uint32_t F_0609B568 = 0x0609B568u;  // the stage character's motion routine
constexpr uint32_t F_0609B5C6 = 0x0609B5C6u;  // the stage character's reaction step
constexpr uint32_t F_0609BEBC = 0x0609BEBCu;  // = UNTRANSLATED

// What each frame-building routine saves, in push order.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // and the load address as a stack word
constexpr sh2_saves SAVES_0609820C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060994C4{14, 13};
constexpr sh2_saves SAVES_060994F4{14};                                          // 060994FE pushes the rest
constexpr sh2_saves SAVES_060994FE{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and 24 bytes of locals
constexpr sh2_saves SAVES_0609A3CA{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // and 16 bytes of locals

}  // namespace st011
