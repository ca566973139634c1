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
// The scripted sub-tasks (handlers of the stage's sub-task table).
constexpr uint32_t F_0609A8E0 = 0x0609A8E0u;  // a player leaving the area
constexpr uint32_t F_0609AA7C = 0x0609AA7Cu;  // an actor entering: dash, jump onto the depth, sub-task 8
constexpr uint32_t F_0609ABB6 = 0x0609ABB6u;  // an actor walking off to the right
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  //   its dispatch on the state (R0, T)
constexpr uint32_t F_0609AC66 = 0x0609AC66u;  //   its exit test of state 1 (R3 = the exit X)
constexpr sh2_saves SAVES_0609A8E0{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_0609AA7C{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609ABB6{14, 13, 12, 11, SH2_PR};

// The stage character's pad-input-to-action step.
constexpr uint32_t F_0609B0AC = 0x0609B0ACu;  // the step (R4 = the actor)
constexpr uint32_t F_0609B138 = 0x0609B138u;  //   its turn rule on (R5 held, R6 action, R7 facing)
constexpr sh2_saves SAVES_0609B0AC{14};

// The stage character: hooks, motion modes, idle actions.
constexpr uint32_t F_0609AD72 = 0x0609AD72u;     // idle action 32
constexpr uint32_t F_0609ADA4 = 0x0609ADA4u;     // idle action 11
constexpr uint32_t F_0609ADD0 = 0x0609ADD0u;     // idle action 64
constexpr uint32_t F_0609ADFC = 0x0609ADFCu;     // the action of reaction 184
constexpr uint32_t F_0609AF40 = 0x0609AF40u;     // motion mode 26
constexpr uint32_t F_0609AFB4 = 0x0609AFB4u;     // motion mode 27
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;     //   its end test
constexpr uint32_t F_0609AFEA = 0x0609AFEAu;     // motion mode 28
constexpr uint32_t F_0609B03E = 0x0609B03Eu;     //   its end test (R0 = the signed end byte)
constexpr uint32_t F_0609B04C = 0x0609B04Cu;     // motion mode 29
constexpr uint32_t F_0609B238 = 0x0609B238u;     // the command-move and attack step; R0 low byte = started
constexpr uint32_t F_0609B3C4 = 0x0609B3C4u;     // the velocity-keeping attack step
constexpr uint32_t F_0609B436 = 0x0609B436u;     // the slot-8/slot-9 command step; R0 low byte = started
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;     //   the idle draw of actions 22 and 23 (R2 = the scene byte)
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;     //   idle case 1 (R13 = the case)
constexpr uint32_t F_0609B526 = 0x0609B526u;     //   the flag bits 1 and 3 (R0 = 273)
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;     // the shared tail: pops PR and R14
constexpr uint32_t F_0609B604 = 0x0609B604u;     //   its second half (R0 = 86)
constexpr sh2_saves SAVES_0609AD72{14, SH2_PR};  // the idle actions and reaction 184
constexpr sh2_saves SAVES_0609B49C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B5C6{14, SH2_PR};  // also the recognisers and the motion step

// The stage character's command moves and attack inputs, and its own action starters.
constexpr uint32_t F_0609AD02 = 0x0609AD02u;     // action 23, the dash
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;     //   after the reset of the action fields
constexpr uint32_t F_0609AD38 = 0x0609AD38u;     // action 24, the leap back
constexpr uint32_t F_0609AD60 = 0x0609AD60u;     //   its vertical longs (R0 = 136), the frame popped
constexpr uint32_t F_0609AE5C = 0x0609AE5Cu;     // action 168
constexpr uint32_t F_0609AE94 = 0x0609AE94u;     // action 171
constexpr uint32_t F_0609AECC = 0x0609AECCu;     // action 169
constexpr uint32_t F_0609AF0A = 0x0609AF0Au;     // action 216
constexpr sh2_saves SAVES_0609AD02{14, SH2_PR};  // every starter of the kind's own actions
constexpr sh2_saves SAVES_0609B238{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609B3C4{SH2_PR};  // and one stack word, the held word
constexpr sh2_saves SAVES_0609B436{14, 13, SH2_PR};

// The watch-and-engage control task.
constexpr uint32_t F_0609B666 = 0x0609B666u;  // the watch-and-engage control task (R4 = its control record)
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;  //   the pad words cleared, then the state switch
constexpr uint32_t F_0609B704 = 0x0609B704u;  //   state 0 (T = the actor not yet active)
constexpr uint32_t F_0609B782 = 0x0609B782u;  //   states 16 and 19, the timer run out: a new target
constexpr uint32_t F_0609B7B2 = 0x0609B7B2u;  //   the exit through the guard reaction
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  //   state 17: R0 the new timer
constexpr uint32_t F_0609B80E = 0x0609B80Eu;  //   the exit tail: pops R10-R14, jumps to R2
constexpr uint32_t F_0609B854 = 0x0609B854u;  //   the removal credit of slot 2 (R4 + R0 = R3)
constexpr uint32_t F_0609B884 = 0x0609B884u;  //   state 18: the nearest opponent
constexpr uint32_t F_0609B898 = 0x0609B898u;  //   the notice test (R10 = the opponent, R0 = 124)
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;  //   after the depth distance (R0)
constexpr uint32_t F_0609B8CA = 0x0609B8CAu;  //   the notice from the facing on
constexpr uint32_t F_0609B8E8 = 0x0609B8E8u;  //   the notice after the reset of the action fields
constexpr uint32_t F_0609B8FE = 0x0609B8FEu;  //   the notice from the state change on
constexpr uint32_t F_0609B91A = 0x0609B91Au;  //   the notice task allocated (R0 = its record count)
constexpr uint32_t F_0609B92A = 0x0609B92Au;  //   the notice task set up (R13 = it)
constexpr uint32_t F_0609B94C = 0x0609B94Cu;  //   its fields (R3 = 60)
constexpr uint32_t F_0609B998 = 0x0609B998u;  //   its facing and +174
constexpr uint32_t F_0609BA12 = 0x0609BA12u;  //   state 19, the timer run out: a new target
constexpr uint32_t F_0609BA80 = 0x0609BA80u;  //   state 32: R3 the flight speed
constexpr uint32_t F_0609BB1C =
    0x0609BB1Cu;  //   state 32: turning away (R13 = the opponent, R3 its depth, R0 = 132)
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  //   state 48: R0 the state, the record freed
constexpr uint32_t F_0609BB84 = 0x0609BB84u;  // the close-range input choice (R4 = the control record)
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;  //   the rest of its prologue
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  //   after dx (R12 = dx, R0 = 128)
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  //   the opponent to the right
constexpr uint32_t F_0609BC2C = 0x0609BC2Cu;  //   the height cases
constexpr uint32_t F_0609BC5C = 0x0609BC5Cu;  //   the held-only output (R2, R3 = the two X)
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  //   the odd-roll bands from 3 on
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  //   output (R1, 4)
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  //   output (toward | 0x20, 1)
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  //   difficulty 2 of the last band (R0 = the difficulty)
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  //   output (toward | 0x20, 1) of the height cases
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;  //   the height case H1b (T = dh >= 128.0)
constexpr sh2_saves SAVES_0609BB84{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals
constexpr sh2_saves SAVES_0609B666{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609B80E{14, 13, 12, 11, 10};  // what the exit tail pops

// Named by the shared bodies of guest/common.
constexpr sh2_saves SAVES_060981F8{14, 13, 12, 11, 10, 9, 8};            // 0609820C pushes the rest
constexpr sh2_saves SAVES_0609944C{14, 13, 12, 11, 10, 9, 8, SH2_PR};    // what is left after MACL
constexpr sh2_saves SAVES_06099490{12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // popped before 060994C4

// Tails of the stages' movement checks that other stages hold with the same code, and the frames they pop.
constexpr sh2_saves SAVES_0609BA70{14};       // ST031.BIN's first kind's movement check: R14 only
constexpr uint32_t F_0609ADAA = 0x0609ADAAu;  //   past its pushes (R3 the reset, R4 the actor)
constexpr uint32_t F_0609AF24 = 0x0609AF24u;  //   from its action byte (R0 = 86)
}  // namespace st011
