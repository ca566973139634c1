// Fixed addresses of the versus module VS.BIN (loaded at 0x06060000): its image, its variables, every
// code address its routines call, jump to or hand on (F_XXXXXXXX, named after the address), and the
// saves lists of its frame-building routines. VS.BIN is the shared engine's canonical module: the
// engine's addresses, which GAME.BIN and TVS.BIN hold at shifted addresses and the shared bodies of
// guest/common are written against, are here too (from "Named by the shared bodies" on).
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace vs {
// Module image and variables.
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x060DED4Cu;  // 519,500 bytes
constexpr uint32_t VARS = 0x060DED4Cu;       // the module's variables, after the image
constexpr uint32_t VARS_END = 0x060F0000u;

// The module entry and its start-up: the frame loop's variables.
constexpr uint32_t VIEWPOINT = 0x060DED4Eu;       // s16 x 3: x, -(height + shake), -depth, whole units
constexpr uint32_t CAMERA_X = 0x060E1EDCu;        // s32 x 3: camera x, height and depth (16.16)
constexpr uint32_t SHAKE = 0x060E1F0Cu;           // s32: vertical shake (16.16)
constexpr uint32_t DISPLAY_EFFECT = 0x060E01F8u;  // u32: the display_effect_record
constexpr uint32_t STARTUP_FILE = 0x060F8000u;    // the first start-up file: u32 +0 = its 32 colours
constexpr uint32_t F_06060524 = 0x06060524u;      // the start-up file loads
constexpr uint32_t F_060607CC = 0x060607CCu;      // the match set-up
constexpr uint32_t F_060641CC = 0x060641CCu;      // request display-effect mode R4
constexpr uint32_t F_06064424 = 0x06064424u;      // colours R4 into entries R5.. of both colour tables
constexpr uint32_t F_06064544 = 0x06064544u;      // clear the register shadows 0x98 and 0x9A
constexpr uint32_t F_060D1B74 = 0x060D1B74u;      // queue the depth-projection job for the slave
constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // R14, R13 pushed at 06060000

// The display effects' colour-shift ramp.
constexpr uint32_t COLOUR_SHIFT = 0x060E0200u;  // the colour-shift block of the slave's job
constexpr uint32_t F_06063FCE = 0x06063FCEu;    // reset the colour-shift ramp R4
constexpr sh2_saves SAVES_06063FDC{14, 13, SH2_PR};

// The characters' file-name table.
constexpr uint32_t RESOURCE_NAMES = 0x060D2E6Cu;  // u32 file-name addresses, variant + 2 x resource
// The fighter status display and the message window.
constexpr sh2_saves SAVES_0606518C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 40-byte frame
// The collision pass and the pair tests of its own (the others are engine bodies, eng.h).
constexpr uint32_t F_06065FF8 = 0x06065FF8u;  // handler of the collision pass task
constexpr uint32_t F_06066170 = 0x06066170u;  // guard branch of the hit test for the pair under test
constexpr uint32_t F_060663F0 = 0x060663F0u;  // clash test of list 1 with itself
constexpr uint32_t F_06066E4C = 0x06066E4Cu;  // hit test: list 0 against list 2
constexpr sh2_saves SAVES_06065FF8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and the two 8-byte pad records
constexpr sh2_saves SAVES_06066170{14, 13, 12, 11, 10, 8, SH2_PR};
constexpr sh2_saves SAVES_060663F0{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06066E4C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and two stack words

// The object handler: every versus object's per-frame handler and its inner entries, the per-type
// offset tables of its three switches (signed halfwords by type, each block at its base plus the
// offset), the type records of the loaded files and the per-type routines the blocks call.
constexpr uint32_t F_06069238 = 0x06069238u;  // object handler, R4 = the object
constexpr uint32_t F_0606925C = 0x0606925Cu;  // its state dispatch, R0 = the state
constexpr uint32_t F_0606943C = 0x0606943Cu;  // set-up block 276
constexpr uint32_t F_0606946E = 0x0606946Eu;  // set-up block 326
constexpr uint32_t F_06069540 = 0x06069540u;  // the last word of set-up block 528, then block 538
constexpr uint32_t F_060695C4 = 0x060695C4u;  // set-up block 668
constexpr uint32_t F_06069696 = 0x06069696u;  // the common set-up tail (set-up block 878)
constexpr uint32_t F_06069A74 = 0x06069A74u;  // reaction/input block 384
constexpr uint32_t F_06069C76 = 0x06069C76u;  // reaction/input block 898
constexpr uint32_t F_0606A4A0 = 0x0606A4A0u;  // state + 1, then the return tail
constexpr uint32_t F_0606A4D0 = 0x0606A4D0u;  // release of the object
constexpr uint32_t F_0606A50A = 0x0606A50Au;  // the return tail: pops the handler's nine words
constexpr sh2_saves SAVES_06069238{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr uint32_t OBJ_SETUP_BASE = 0x06069328u;    // set-up blocks
constexpr uint32_t OBJ_SETUP_CASES = 0x06069338u;   // s16 x 85 (types 0-84)
constexpr uint32_t OBJ_INPUT_BASE = 0x060698F4u;    // reaction/input blocks
constexpr uint32_t OBJ_INPUT_CASES = 0x060698F8u;   // s16 x 84 (types 0-83)
constexpr uint32_t OBJ_MOTION_BASE = 0x06069E74u;   // motion blocks
constexpr uint32_t OBJ_MOTION_CASES = 0x06069E84u;  // s16 x 84 (types 0-83)
constexpr uint32_t OBJ_TYPE_RECORDS = 0x060DF9C0u;  // 16 bytes per type: patterns, animations, boxes

// The match set-up: its callees, the module hooks it publishes and the data it reads.
constexpr uint32_t F_060606CA = 0x060606CAu;      // load kind R5's data file at R4; R0 = the byte after it
constexpr uint32_t F_060606F4 = 0x060606F4u;      // the kind file loader inside its frame, after the load
constexpr uint32_t F_06060728 = 0x06060728u;      // scroll screens from the map file R4, variant A
constexpr uint32_t F_0606076E = 0x0606076Eu;      // scroll screens from the map file R4, variant B
constexpr uint32_t F_06061058 = 0x06061058u;      // the system tasks of a match
constexpr uint32_t F_06061112 = 0x06061112u;      // the fighters of a match
constexpr uint32_t F_06062528 = 0x06062528u;      // the match flow (the flow hook)
constexpr uint32_t HOOK_HANDLER = 0x060E01C0u;    // u32: the object handler every actor gets
constexpr uint32_t HOOK_CHILDREN = 0x060E01C4u;   // u32: the child routine table
constexpr uint32_t FLOW_HOOK = 0x060E01E0u;       // u32: the routine the flow task calls
constexpr uint32_t CHILD_ROUTINES = 0x060DBECCu;  // u32 per child code: its routine
constexpr uint32_t MESSAGES_VS = 0x060D73A4u;     // the versus mode's message table
constexpr uint32_t SOUND_GROUPS = 0x060D30DCu;    // s16 per kind: its sound group (low byte), 0..18
constexpr uint32_t MAP_FILE = 0x060F0000u;        // the stage's map file
constexpr uint32_t LOAD_BUFFER = 0x00200000u;     // low work RAM: the sound index and the kind files
constexpr uint32_t STAGE_DEFAULT = 0x060DBF88u;   // the parameter block of the default stage
constexpr sh2_saves SAVES_060607CC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and a 72-byte frame

// Actor creation and the fighters of a match.
constexpr uint32_t F_060613A0 = 0x060613A0u;  // colour-offset task of actor R4
constexpr uint32_t F_060613CC = 0x060613CCu;  // colour-offset task of part record R4
constexpr uint32_t F_060614D2 = 0x060614D2u;  // child task R5 (256 x sub-kind + type) of actor R4
constexpr uint32_t F_0606171A = 0x0606171Au;  // the actor of spawn request R4; R0 = it or 0
constexpr uint32_t F_06061778 = 0x06061778u;  // its continuation after the slot byte
constexpr uint32_t F_06062064 = 0x06062064u;  // stop actor R4: stance, velocities, accelerations
constexpr uint32_t F_06063E96 = 0x06063E96u;  // clear command slot R4 of every actor (0 = all)
constexpr sh2_saves SAVES_0606171A{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0606196A{14, SH2_PR};
constexpr sh2_saves SAVES_06061112{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// The kind file loader and the scroll-screen set-ups.
constexpr uint32_t STAGE_WORDS = 0x060DED54u;    // s16 x 3: the stage's values for the slave's background job
constexpr sh2_saves SAVES_060606CA{14, SH2_PR};  // and two locals: the kind, the byte count
constexpr sh2_saves SAVES_06060728{14, SH2_PR};  // also 0606076E; and the three halfwords

// The system tasks, the child tasks and the kind-6 companion, the section script, the flow task and
// its cast slots.
constexpr uint32_t F_060619D6 = 0x060619D6u;  // the kind-6 actor of slot 6, linked to actor R4 unless R7
constexpr uint32_t F_06061AAC = 0x06061AACu;  // handler of the flow task
constexpr uint32_t F_0606153A = 0x0606153Au;  // point counters R5, R6 of actor R4 and their maxima
constexpr uint32_t F_06061DFC = 0x06061DFCu;  // R0 = the player (1, 2) whose kind is R4, else 0
constexpr uint32_t CAST_SLOTS = 0x060E01E4u;  // u32 x 5: the actor-table slot of cast kinds 1..5
constexpr sh2_saves SAVES_06061058{14, 13, 12, 11, SH2_PR};  // and an 8-byte frame: R5, R6
constexpr sh2_saves SAVES_060613A0{SH2_PR};                  // also 060613CC; R4 kept above PR
constexpr sh2_saves SAVES_060614D2{14, SH2_PR};              // the child code kept above PR
constexpr sh2_saves SAVES_060619D6{14, SH2_PR};              // a push chain; and R4..R7 kept
constexpr sh2_saves SAVES_0606158C{14, 13, 12, 11, SH2_PR};  // a push chain: one entry per save
constexpr sh2_saves SAVES_06061AAC{14, 13, 12, 11, 10, 9, 8, SH2_PR};
// The fighters' sequence step, the pause display and the unattended-play sign.
constexpr uint32_t F_06062084 = 0x06062084u;  // turn actor R4 toward x R5
constexpr uint32_t F_060621E4 = 0x060621E4u;  // walk actor R4 toward x R5, depth R6; R0 = 0 when there
constexpr uint32_t PATTERNS = 0x060DFF30u;    // u32: the module's pattern table
constexpr sh2_saves SAVES_06062E64{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 24 bytes of locals
constexpr sh2_saves SAVES_060633EC{14, 13, 12, 11, 10, 9, SH2_PR};     // and the 60-byte record
constexpr sh2_saves SAVES_060635DC{SH2_PR};                            // and the 60-byte record
// The match flow (the flow hook) and the routines it calls.
constexpr uint32_t F_06061A30 = 0x06061A30u;  // clear the flow record R4's phase fields
constexpr uint32_t F_06061E40 = 0x06061E40u;  // actors of flow record R4 back in play and marked
constexpr uint32_t F_06061E8E = 0x06061E8Eu;  // the camera window's framing of flow record R4
constexpr uint32_t F_06061F64 = 0x06061F64u;  // camera window and camera from flow record R4's target
constexpr uint32_t F_06062E64 = 0x06062E64u;  // command step of slot R4 (R5 the record, R6 its status)
constexpr uint32_t F_060633EC = 0x060633ECu;  // pause display
constexpr uint32_t F_060635DC = 0x060635DCu;  // unattended-play sign
constexpr sh2_saves SAVES_06062528{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and an 84-byte frame

// The scripted jump.

// The fighter kinds' computer-player controllers.
constexpr uint32_t F_06084B24 = 0x06084B24u;  // kind B's action chooser for controller R4
constexpr uint32_t F_060868D4 = 0x060868D4u;  // the third kind's action chooser for controller R4
constexpr sh2_saves SAVES_06084A30{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06086794{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06084B24{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // also 060868D4; and 8 bytes
// The fighter kinds 83A0, 83E0, 8820, 8B20 and 8BA0: their control tasks and kind 8BA0's routines.
constexpr uint32_t F_0608A52C = 0x0608A52Cu;  // kind 83A0: the decision of control task R4
constexpr uint32_t F_0608E32C = 0x0608E32Cu;  // kind 8820: the decision of control task R4
constexpr uint32_t F_0608A8E4 = 0x0608A8E4u;  // kind 83A0's decision: slot 11 with 0x0004, the turn, the end
constexpr sh2_saves SAVES_0608A52C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and T, T + 0x20 as stack words

// Named by the shared bodies of guest/common.
// Variables of the engine.
constexpr uint32_t CAMERA = 0x060E1D58u;         // camera_record
constexpr uint32_t SPAWN_REQUEST = 0x060E1F2Cu;  // spawn_request of the effect spawners

// Motion step: the 26 signed branch offsets of the motion modes and their base.
constexpr uint32_t MOTION_TABLE = 0x0606A550u;
constexpr uint32_t MOTION_BASE = 0x0606A54Cu;

// Code.
constexpr uint32_t F_0606A534 = 0x0606A534u;  // the shared motion step of every actor

// Case labels of the motion step that VS.BIN's table holds: mode n's code with R4 = the actor.
constexpr uint32_t F_0606A588 = 0x0606A588u;  // motion step: mode 1
constexpr uint32_t F_0606A58C = 0x0606A58Cu;  // motion step: mode 2
constexpr uint32_t F_0606A5A0 = 0x0606A5A0u;  // motion step: mode 7
constexpr uint32_t F_0606A5A8 = 0x0606A5A8u;  // motion step: mode 9
constexpr uint32_t F_0606A5AC = 0x0606A5ACu;  // motion step: mode 10
constexpr uint32_t F_0606A5C2 = 0x0606A5C2u;  // motion step: mode 14
constexpr uint32_t F_0606A5C8 = 0x0606A5C8u;  // motion step: mode 15
constexpr uint32_t F_0606A5CE = 0x0606A5CEu;  // motion step: mode 16
constexpr uint32_t F_0606A5DA = 0x0606A5DAu;  // motion step: mode 18
constexpr uint32_t F_0606A5F2 = 0x0606A5F2u;  // motion step: mode 23

// Inner entries of VS.BIN's engine that its tables and branches reach.
constexpr uint32_t F_0606AA84 = 0x0606AA84u;  // mode 19: +274 = 1, +273 = R3, the frame popped
constexpr uint32_t F_0606AB4E = 0x0606AB4Eu;  // mode 20: the re-run request, the frame popped
constexpr uint32_t F_0606ACC0 = 0x0606ACC0u;  // mode 4: on to the take-off
constexpr uint32_t F_0606AD8C = 0x0606AD8Cu;  // mode 6 with R14 pushed
constexpr uint32_t F_0606AE7C = 0x0606AE7Cu;  // mode 6: the frame popped, on to the stand
constexpr uint32_t F_0606AF3E = 0x0606AF3Eu;  // mode 7: the re-run request, the frame popped
constexpr uint32_t F_0606B006 = 0x0606B006u;  // mode 8: +273 = 7, the frame popped
constexpr uint32_t F_0606BCC8 = 0x0606BCC8u;  // take-off: the frame popped
constexpr uint32_t F_0606C25C = 0x0606C25Cu;  // setter of action 192: byte [R14 + R0] = R3, the frame popped
constexpr uint32_t F_0606C8B4 = 0x0606C8B4u;  // reaction 10: long [R14 + R0] = R3, the frame popped
constexpr uint32_t F_0606B7E8 = 0x0606B7E8u;  // mode 15: up when R1 (the stun points) is negative
constexpr uint32_t F_0606B908 = 0x0606B908u;  // mode 18: the floor test, R0 = 120
constexpr uint32_t F_0606A97C = 0x0606A97Cu;  // motion mode 3
constexpr uint32_t F_0606A9E4 = 0x0606A9E4u;  // motion mode 19
constexpr uint32_t F_0606AB62 = 0x0606AB62u;  // motion mode 21
constexpr uint32_t F_0606AD8A = 0x0606AD8Au;  // motion mode 6
constexpr uint32_t F_0606AE92 = 0x0606AE92u;  // motion mode 7
constexpr uint32_t F_0606B114 = 0x0606B114u;  // motion mode 9
constexpr uint32_t F_0606B3E6 = 0x0606B3E6u;  // motion mode 10
constexpr uint32_t F_0606B4CE = 0x0606B4CEu;  // motion mode 11
constexpr uint32_t F_0606B5C6 = 0x0606B5C6u;  // motion mode 12
constexpr uint32_t F_0606B69A = 0x0606B69Au;  // motion mode 13
constexpr uint32_t F_0606B6E2 = 0x0606B6E2u;  // motion mode 14
constexpr uint32_t F_0606B794 = 0x0606B794u;  // motion mode 15
constexpr uint32_t F_0606B7F6 = 0x0606B7F6u;  // motion mode 16
constexpr uint32_t F_0606B868 = 0x0606B868u;  // motion mode 17
constexpr uint32_t F_0606B8BC = 0x0606B8BCu;  // motion mode 18
constexpr uint32_t F_0606B92A = 0x0606B92Au;  // motion mode 22
constexpr uint32_t F_0606B99C = 0x0606B99Cu;  // motion mode 23
constexpr uint32_t F_0606B9D4 = 0x0606B9D4u;  // motion mode 24
constexpr uint32_t F_0606BA46 = 0x0606BA46u;  // motion mode 25
constexpr uint32_t F_0606BAF8 = 0x0606BAF8u;  // action setter: standing (action 16, mode 1)
constexpr uint32_t F_0606BB2E = 0x0606BB2Eu;  // action setter: low stance (action 18, mode 1)
constexpr uint32_t F_0606BC82 = 0x0606BC82u;  // action setter: jump from the take-off
constexpr uint32_t F_0606BCCE = 0x0606BCCEu;  // action setter: directional (air) jump
constexpr uint32_t F_0606BDB8 = 0x0606BDB8u;  // action setter: landing (action 26, mode 2)
constexpr uint32_t F_0606BE84 = 0x0606BE84u;  // action setter: falling (action 27, mode 5)
constexpr uint32_t F_06079660 = 0x06079660u;  // spawn one effect object from the spawn request

// Reaction routines: the pending reaction code +275 selects one.
constexpr uint32_t F_0606A638 = 0x0606A638u;  // the reaction dispatcher
constexpr uint32_t F_0606C264 = 0x0606C264u;
constexpr uint32_t F_0606C2D4 = 0x0606C2D4u;
constexpr uint32_t F_0606C31A = 0x0606C31Au;
constexpr uint32_t F_0606C346 = 0x0606C346u;
constexpr uint32_t F_0606C38E = 0x0606C38Eu;
constexpr uint32_t F_0606C3D4 = 0x0606C3D4u;
constexpr uint32_t F_0606C418 = 0x0606C418u;
constexpr uint32_t F_0606C462 = 0x0606C462u;
constexpr uint32_t F_0606C4AA = 0x0606C4AAu;
constexpr uint32_t F_0606C4F8 = 0x0606C4F8u;
constexpr uint32_t F_0606C55C = 0x0606C55Cu;
constexpr uint32_t F_0606C5DE = 0x0606C5DEu;
constexpr uint32_t F_0606C6AC = 0x0606C6ACu;
constexpr uint32_t F_0606C794 = 0x0606C794u;
constexpr uint32_t F_0606C87E = 0x0606C87Eu;
constexpr uint32_t F_0606C8E0 = 0x0606C8E0u;
constexpr uint32_t F_0606C91E = 0x0606C91Eu;
constexpr uint32_t F_0606CA00 = 0x0606CA00u;
constexpr uint32_t F_0606CAE8 = 0x0606CAE8u;
constexpr uint32_t F_0606CB84 = 0x0606CB84u;
constexpr uint32_t F_0606CC3C = 0x0606CC3Cu;
constexpr uint32_t F_0606CCD8 = 0x0606CCD8u;
constexpr uint32_t F_0606CD7A = 0x0606CD7Au;
constexpr uint32_t F_0606CDC0 = 0x0606CDC0u;
constexpr uint32_t F_0606CE58 = 0x0606CE58u;
constexpr uint32_t F_0606CF02 = 0x0606CF02u;
constexpr uint32_t F_0606CF88 = 0x0606CF88u;
constexpr uint32_t F_0606D020 = 0x0606D020u;
constexpr uint32_t F_0606D052 = 0x0606D052u;
constexpr uint32_t F_0606D6C4 = 0x0606D6C4u;

// Callees of the movement and guard motion modes.
constexpr uint32_t F_0606BEBC = 0x0606BEBCu;  // guard stance, action 40
constexpr uint32_t F_0606BEEA = 0x0606BEEAu;  // guard stance, action 41
constexpr uint32_t F_0606BF18 = 0x0606BF18u;  // guard stance, action 42
constexpr uint32_t F_0606BF46 = 0x0606BF46u;  // guard stance, action 43
constexpr uint32_t F_0606BF74 = 0x0606BF74u;  // guard stance, action 44
constexpr uint32_t F_0606BFA2 = 0x0606BFA2u;  // guard stance, action 45
constexpr uint32_t F_0606D766 = 0x0606D766u;  // facing from the held direction buttons
constexpr uint32_t F_060700B0 = 0x060700B0u;  // R0 = 1 when the animation frame holds
constexpr uint32_t F_06079724 = 0x06079724u;  // spawn the landing effect from the spawn request

// Frames of the shared routines.
constexpr sh2_saves SAVES_0606A534{14, SH2_PR};  // the bodies of modes 2, 5, 8 and 20
constexpr sh2_saves SAVES_0606A97C{14, SH2_PR};  // also the routines of modes 6, 7, 19 and 21

// Actor engine: action setters, carried speed and the small actor leaves.
constexpr uint32_t F_0606BBA4 = 0x0606BBA4u;     // action setter: action 17, mode 2
constexpr uint32_t F_0606BBEC = 0x0606BBECu;     // action setter: action 19, mode 2
constexpr uint32_t F_0606BB54 = 0x0606BB54u;     // action setter: action 20, mode 2
constexpr uint32_t F_0606BB7C = 0x0606BB7Cu;     // action setter: action 21, mode 2
constexpr uint32_t F_0606BC14 = 0x0606BC14u;     // action setter: action 22, mode 1
constexpr uint32_t F_0606BC46 = 0x0606BC46u;     // action setter: action 25, mode 4
constexpr uint32_t F_0606BFD0 = 0x0606BFD0u;     // action setter: action 60, mode 5
constexpr uint32_t F_0606C004 = 0x0606C004u;     // action setter: action 160, mode 2
constexpr uint32_t F_0606C036 = 0x0606C036u;     // action setter: action 161, mode 2
constexpr uint32_t F_0606C068 = 0x0606C068u;     // action setter: action 162, mode 2
constexpr uint32_t F_0606C09A = 0x0606C09Au;     // action setter: action 163, mode 2
constexpr uint32_t F_0606C0CC = 0x0606C0CCu;     // action setter: action 168, mode 2
constexpr uint32_t F_0606C0FE = 0x0606C0FEu;     // action setter: action 169, mode 2
constexpr uint32_t F_0606C150 = 0x0606C150u;     // action setter: action 170, mode 2
constexpr uint32_t F_0606C182 = 0x0606C182u;     // action setter: action 171, mode 2
constexpr uint32_t F_0606C1B4 = 0x0606C1B4u;     // action setter: action 176, mode 5
constexpr uint32_t F_0606C1D6 = 0x0606C1D6u;     // action setter: action 177, mode 5
constexpr uint32_t F_0606C1F8 = 0x0606C1F8u;     // action setter: action 178, mode 5
constexpr uint32_t F_0606C21A = 0x0606C21Au;     // action setter: action 179, mode 5
constexpr uint32_t F_0606C23C = 0x0606C23Cu;     // action setter: action 192, mode 2
constexpr uint32_t F_0606D5E4 = 0x0606D5E4u;     // action setter: action 9, mode 23, timer from the gauge
constexpr uint32_t F_0606D620 = 0x0606D620u;     // action setter: action 5, mode 24, timer from points C
constexpr uint32_t F_0606D656 = 0x0606D656u;     // action setter: action 46, mode 2
constexpr uint32_t F_0606D67A = 0x0606D67Au;     // action setter: action 52, mode 1
constexpr uint32_t F_0606D6E8 = 0x0606D6E8u;     // action reset of actor R4
constexpr uint32_t F_0606D70A = 0x0606D70Au;     // speeds and accelerations of actor R4 cleared
constexpr uint32_t F_0606D726 = 0x0606D726u;     // carried speed captured from the forward speed
constexpr uint32_t F_0606E06C = 0x0606E06Cu;     // carried speeds applied and run down
constexpr sh2_saves SAVES_0606BAF8{14, SH2_PR};  // every action setter, and the carried-speed capture
constexpr sh2_saves SAVES_0606E06C{SH2_PR};
constexpr uint32_t F_0606DF66 = 0x0606DF66u;  // the five standard command recognisers of actor R4
constexpr uint32_t F_0606DF9E = 0x0606DF9Eu;  // pad read of actor R4 with the input buffer
constexpr uint32_t F_06069058 = 0x06069058u;  // command recogniser: actor R4, table R5, slot R6

// Command tables of the standard recognisers, slots 1, 2, 3, 4 and 6 (image data).
constexpr uint32_t COMMANDS_1 = 0x060D795Eu;
constexpr uint32_t COMMANDS_2 = 0x060D773Cu;
constexpr uint32_t COMMANDS_3 = 0x060D7754u;
constexpr uint32_t COMMANDS_4 = 0x060D78DAu;
constexpr uint32_t COMMANDS_6 = 0x060D7916u;
constexpr sh2_saves SAVES_0606DF66{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0606DF9E{14, SH2_PR};          // and the pad copy's stack argument around the call
constexpr uint32_t F_0606E7D6 = 0x0606E7D6u;             // frame load of animation block R4
constexpr sh2_saves SAVES_0606E7D6{14, 13, 12, SH2_PR};  // and the table address as a stack word

// The five collision box lists: count bytes one after another, then the entry arrays.
constexpr uint32_t BOX_COUNTS = 0x060E0254u;
constexpr uint32_t BOXES_1 = 0x060E025Cu;  // 20-byte entries
constexpr uint32_t BOXES_2 = 0x060E0784u;
constexpr uint32_t BOXES_3 = 0x060E0CACu;
constexpr uint32_t BOXES_4 = 0x060E11D4u;
constexpr uint32_t BOXES_5 = 0x060E16FCu;     // 24-byte entries
constexpr uint32_t F_0606E87A = 0x0606E87Au;  // the boxes of an owner's current animation frame
constexpr uint32_t F_0606F1D8 = 0x0606F1D8u;  // one box into list 5
constexpr uint32_t F_0606F430 = 0x0606F430u;  // one box into list 2
constexpr uint32_t F_0606F5F0 = 0x0606F5F0u;  // one box into list 1
constexpr uint32_t F_0606F7B0 = 0x0606F7B0u;  // one box into list 3
constexpr uint32_t F_0606F970 = 0x0606F970u;  // one box into list 4
constexpr sh2_saves SAVES_0606E87A{14, 13, 12, 11, 10, 9, 8, SH2_MACL};
constexpr sh2_saves SAVES_0606A50A{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};     // the frame a shared epilogue pops
constexpr sh2_saves SAVES_0609EAF2{14, 13, 12, 11, SH2_PR};       // popped under a 4-byte local
constexpr sh2_saves SAVES_0609C27E{14, 13};                       // popped before a jump through R2
constexpr sh2_saves SAVES_0606F5F0{14, 13, 8, SH2_PR, SH2_MACL};  // every one-box routine
constexpr uint32_t BOX_OVERLAY = 0x060E1D2Cu;                     // u8 0 off, 1 flat, 2 wire
constexpr uint32_t CONTACT_RECORD = 0x060E1D2Eu;                  // 15 x s16
constexpr uint32_t PAIR_FIRST = 0x060E1D4Cu;                      // u32 owner of the outer list's entry
constexpr uint32_t PAIR_SECOND = 0x060E1D50u;                     // u32 owner of the inner list's entry
constexpr uint32_t CONTACT_KIND = 0x060E1D54u;                    // u8 kind of the contact effect
constexpr uint32_t HIT_EFFECT_TABLE = 0x06068144u;                // s16 x 23: branch of contact kinds 1..23
constexpr uint32_t HIT_EFFECT_BASE = 0x06068114u;                 // the branches lie at base + table value
constexpr uint32_t F_060669DA = 0x060669DAu;  // guard test: list 0 against guarding list-1 boxes
constexpr uint32_t F_0606763E = 0x0606763Eu;  // push-apart of the list-3 boxes
constexpr uint32_t F_06067820 = 0x06067820u;  // grab test: list 4 against list 2
constexpr uint32_t F_06067AF8 = 0x06067AF8u;  // damage of attacker R4 on target R5
constexpr uint32_t F_06067C08 = 0x06067C08u;  // points for the hit
constexpr uint32_t F_06067CD4 = 0x06067CD4u;  // second damage (the gauge +250)
constexpr uint32_t F_06067D8C = 0x06067D8Cu;  // reaction strength, at most 32 in its low byte
constexpr uint32_t F_06067E24 = 0x06067E24u;  // status object of the attack element on the target
constexpr uint32_t F_06068028 = 0x06068028u;  // contact effect between attacker R4 and target R5
constexpr uint32_t F_06068172 = 0x06068172u;  // its block of table value 94
constexpr uint32_t F_06068408 = 0x06068408u;  // box overlay: list R4, count R5, colour R6, flat
constexpr uint32_t F_06068630 = 0x06068630u;  // box overlay as wire boxes
constexpr sh2_saves SAVES_060669DA{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0606763E{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06067820{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_06067AF8{14, 13, 12, 11, SH2_PR};  // also 06067C08, 06067CD4, 06067D8C
constexpr sh2_saves SAVES_06067E24{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06068028{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_06068408{14, 13, 12, 11, 10, SH2_PR};  // and the 16-byte corner array
constexpr uint32_t F_0606C5AC = 0x0606C5ACu;                     // knock-back accelerations from the weight
constexpr uint32_t F_0606C85E = 0x0606C85Eu;                     // reaction: action 105 keeping the flight
constexpr sh2_saves SAVES_0606C264{14, SH2_PR};                  // every hit reaction
constexpr sh2_saves SAVES_0606C5AC{SH2_PR};
constexpr uint32_t F_06070050 = 0x06070050u;  // success roll of a computer-controlled actor R4
constexpr uint32_t F_060700D2 = 0x060700D2u;  // squash and stretch pulse of stretch block R4
constexpr uint32_t F_06070164 = 0x06070164u;  // start a screen shake in shake record R4
constexpr sh2_saves SAVES_06070050{14, SH2_PR};
constexpr sh2_saves SAVES_060700D2{14, 13, 12, SH2_PR};  // also 06070164
constexpr sh2_saves SAVES_0606BC82{14, SH2_PR};          // also 0606BCCE
constexpr sh2_saves SAVES_0606BDB8{14, 13, SH2_PR};
constexpr uint32_t F_0606D084 = 0x0606D084u;           // bounce of a knocked-back actor
constexpr uint32_t F_0606D170 = 0x0606D170u;           // heavy landing (action 101)
constexpr uint32_t F_0606D256 = 0x0606D256u;           // action 107, mode 16
constexpr uint32_t F_0606D27A = 0x0606D27Au;           // heavy landing of a downed actor (action 114)
constexpr uint32_t F_06070F98 = 0x06070F98u;           // speeds of a jump to a landing point
constexpr sh2_saves SAVES_06070F98{SH2_PR, SH2_MACL};  // and the frame count as a stack word
constexpr uint32_t F_0606D354 = 0x0606D354u;           // depth-plane change of actor R4
constexpr sh2_saves SAVES_0606D354{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0606B9D4{SH2_PR};
constexpr sh2_saves SAVES_0606BA46{14, SH2_PR};
constexpr uint32_t F_0606E3B4 = 0x0606E3B4u;  // sprite placement: draw record R4, position R5, animation R6
constexpr uint32_t F_060D2008 = 0x060D2008u;  // perspective scale of the integer R4 at depth R5
constexpr uint32_t F_060D2054 = 0x060D2054u;  // perspective of the 16.16 distance R4 at depth R5, in pixels
constexpr sh2_saves SAVES_0606E3B4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and the relative height
constexpr uint32_t F_0606E13C = 0x0606E13Cu;  // horizontal bounds and camera points of actor R4
constexpr sh2_saves SAVES_0606E13C{14};
constexpr uint32_t F_0606FB20 = 0x0606FB20u;  // nearest opponent of actor R4
constexpr uint32_t F_0606FC0C = 0x0606FC0Cu;  // nearest actor of R4's own side
constexpr uint32_t F_0606FCF4 = 0x0606FCF4u;  // nearest player character other than R4
constexpr uint32_t F_0606FFF6 = 0x0606FFF6u;  // face the target R5: the simulated pad of actor R4
constexpr uint32_t F_06070016 = 0x06070016u;  // its second half: R6 = the target's X, R7 = the actor's X
constexpr sh2_saves SAVES_0606FB20{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and three distance words
constexpr uint32_t F_0606FDEA = 0x0606FDEAu;  // random opponent of actor R4: a push chain to 0606FDFA
constexpr uint32_t F_0606FDEC = 0x0606FDECu;
constexpr uint32_t F_0606FDF0 = 0x0606FDF0u;
constexpr uint32_t F_0606FDF4 = 0x0606FDF4u;
constexpr uint32_t F_0606FDF6 = 0x0606FDF6u;
constexpr uint32_t F_0606FDF8 = 0x0606FDF8u;
constexpr uint32_t F_0606FDFA = 0x0606FDFAu;
constexpr uint32_t F_0606FE9C = 0x0606FE9Cu;  // random actor of R4's own side
constexpr uint32_t F_0606FF52 =
    0x0606FF52u;  // random player character other than R4: a push chain to 0606FF64
constexpr uint32_t F_0606FF56 = 0x0606FF56u;
constexpr uint32_t F_0606FF58 = 0x0606FF58u;
constexpr uint32_t F_0606FF5C = 0x0606FF5Cu;
constexpr uint32_t F_0606FF60 = 0x0606FF60u;
constexpr uint32_t F_0606FF62 = 0x0606FF62u;
constexpr uint32_t F_0606FF64 = 0x0606FF64u;
constexpr sh2_saves SAVES_0606FDEA{14, 13, 12, 11, 10, SH2_PR};  // a push chain; also 0606FF52
constexpr sh2_saves SAVES_0606FE9C{14, 13, 12, SH2_PR};
constexpr uint32_t F_06070FDA = 0x06070FDAu;  // damage R6 scaled by the response of target R5 to class R4
constexpr uint32_t F_06070FE0 =
    0x06070FE0u;  // its body: R0 = the word's offset, R3 = the limit, R7 = default
constexpr uint32_t F_06071098 = 0x06071098u;  // healing R6 scaled by the response of target R5 to class R4
constexpr sh2_saves SAVES_06070FE0{14};       // also 06071098
constexpr uint32_t F_0606D78A = 0x0606D78Au;  // R0 = the actors of R4's side on its depth line
constexpr uint32_t F_0606D806 =
    0x0606D806u;  // computer control toward the target: R0 = 124, a push chain to 0606D816
constexpr uint32_t F_0606D808 = 0x0606D808u;
constexpr uint32_t F_0606D80A = 0x0606D80Au;
constexpr uint32_t F_0606D80C = 0x0606D80Cu;
constexpr uint32_t F_0606D80E = 0x0606D80Eu;
constexpr uint32_t F_0606D810 = 0x0606D810u;
constexpr uint32_t F_0606D812 = 0x0606D812u;
constexpr uint32_t F_0606D814 = 0x0606D814u;
constexpr uint32_t F_0606D816 = 0x0606D816u;
constexpr uint32_t F_0606D9AC = 0x0606D9ACu;  // computer control toward the target, nearer command distance
constexpr uint32_t F_0606DB60 = 0x0606DB60u;  // computer control toward the point in front of the target
constexpr uint32_t F_0606DCF0 = 0x0606DCF0u;  // guard reaction of a computer-controlled actor
constexpr sh2_saves SAVES_0606D78A{14, 13, 12};
constexpr sh2_saves SAVES_0606D806{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // a push chain; also 0606D9AC, 0606DB60
constexpr sh2_saves SAVES_0606DCF0{14, 13, 12, SH2_PR};
constexpr uint32_t F_0606E520 = 0x0606E520u;  // spend R5 gauge points of actor R4 for experience
constexpr uint32_t F_0606E5E0 = 0x0606E5E0u;  // experience R5 for actor R4, levels and maxima
constexpr uint32_t F_060787F0 = 0x060787F0u;  // handler of the rising level-up display
constexpr sh2_saves SAVES_0606E520{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0606E5E0{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_06063E28 = 0x06063E28u;  // R0 = a random value reduced by R4
constexpr uint32_t F_060703DA = 0x060703DAu;  // luck roll of size R4: R0 = a fraction in 4096ths
constexpr uint32_t F_0607045C = 0x0607045Cu;  // store actor R4's status in its character record
constexpr uint32_t F_0607056C = 0x0607056Cu;  // level, stats and points of a freshly set-up actor R4
constexpr sh2_saves SAVES_060703DA{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0607045C{14, 13, 12, 11, SH2_PR, SH2_MACL};  // also 0607056C
constexpr uint32_t F_06070E98 = 0x06070E98u;  // one projected line of line request R4
constexpr uint32_t F_06070840 = 0x06070840u;  // zig-zag bolt of line request R4: a push chain to 06070852
constexpr uint32_t F_06070846 = 0x06070846u;
constexpr uint32_t F_06070848 = 0x06070848u;
constexpr uint32_t F_0607084A = 0x0607084Au;
constexpr uint32_t F_0607084C = 0x0607084Cu;
constexpr uint32_t F_0607084E = 0x0607084Eu;
constexpr uint32_t F_06070850 = 0x06070850u;
constexpr uint32_t F_06070852 = 0x06070852u;
constexpr uint32_t F_06070ABA = 0x06070ABAu;  // wandering arc of line request R4 toward its target
constexpr sh2_saves SAVES_06070E98{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // also 06070ABA; and the point block
constexpr sh2_saves SAVES_06070840{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // a push chain; and a 68-byte frame

// Placed scenery: the placed-object frames, the debris pieces and their spawner, the breakable kinds.
constexpr uint32_t F_06075E48 = 0x06075E48u;  // frame of a placed object (the task handler)
constexpr uint32_t F_060761E0 = 0x060761E0u;  // frame of a quad-model placed object
constexpr uint32_t F_060767C6 = 0x060767C6u;  // handler of a debris piece
constexpr uint32_t F_060766B8 = 0x060766B8u;  // motion step of debris piece R4
constexpr uint32_t F_0607116C = 0x0607116Cu;  // debris piece from spawn description R4; R0 = it or 0
constexpr uint32_t F_06071150 = 0x06071150u;  // placement entry of placed object R4 cleared
constexpr uint32_t F_0606DDF4 = 0x0606DDF4u;  // record clearer: longwords +8 and +12
constexpr uint32_t F_0606DDFC = 0x0606DDFCu;  // record clearer: the animation block
constexpr uint32_t F_0606DE32 = 0x0606DE32u;  // record clearer: 17-byte block
constexpr uint32_t F_0606DE54 = 0x0606DE54u;  // record initialiser: the position block

// Kind routines of the placed objects (breakable scenery), by their table value in the frame.
constexpr uint32_t F_06071244 = 0x06071244u;  // 52
constexpr uint32_t F_060716C0 = 0x060716C0u;  // 62
constexpr uint32_t F_06071A24 = 0x06071A24u;  // 72
constexpr uint32_t F_06071E4C = 0x06071E4Cu;  // kind 3 of the quad-model frame
constexpr uint32_t F_060721F0 = 0x060721F0u;  // 82
constexpr uint32_t F_060722AC = 0x060722ACu;  // 92
constexpr uint32_t F_06072930 = 0x06072930u;  // 102
constexpr uint32_t F_06072E9C = 0x06072E9Cu;  // 112
constexpr uint32_t F_060732E4 = 0x060732E4u;  // 122
constexpr uint32_t F_06073920 = 0x06073920u;  // 132
constexpr uint32_t F_06073E30 = 0x06073E30u;  // 142
constexpr uint32_t F_06074204 = 0x06074204u;  // 152
constexpr uint32_t F_0607473C = 0x0607473Cu;  // 162
constexpr uint32_t F_0607492C = 0x0607492Cu;  // 172
constexpr uint32_t F_06074B90 = 0x06074B90u;  // 182
constexpr uint32_t F_06074ED8 = 0x06074ED8u;  // 192
constexpr uint32_t F_06075114 = 0x06075114u;  // 202
constexpr uint32_t F_06075724 = 0x06075724u;  // 210
constexpr uint32_t KIND_TABLE = 0x06075FF8u;  // s16 x 23: kind routine offsets from KIND_BASE, kinds 4..26
constexpr uint32_t KIND_BASE = 0x06075FF2u;
constexpr uint32_t MODELS = 0x060DC304u;           // quad models: u32 point list, u32 face list
constexpr uint32_t PATTERN_INFO = 0x060DFF40u;     // u32 pattern table, u32 sprite characters in VRAM
constexpr uint32_t BOX_DESCRIPTION = 0x060E1F84u;  // box_description of the one-box routines
constexpr sh2_saves SAVES_06075E48{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060761E0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and 424 bytes of locals
constexpr sh2_saves SAVES_060767C6{14, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060766B8{SH2_PR};
constexpr sh2_saves SAVES_0607116C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06071244{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // every breakable kind but 060721F0
constexpr sh2_saves SAVES_060721F0{14, 13, 12, 11, 10, 9, SH2_PR};

// The hit-reaction motion modes 9 to 16 and the hurt voice.
constexpr uint32_t F_0606B038 = 0x0606B038u;         // hurt voice of actor R4 by its type byte
constexpr sh2_saves SAVES_0606B114{14, 13, SH2_PR};  // mode 9
constexpr sh2_saves SAVES_0606B3E6{14, SH2_PR};      // the routines of modes 10 to 16
constexpr uint32_t F_0607C6E2 = 0x0607C6E2u;         // handler of a large object
constexpr uint32_t F_0607C83A = 0x0607C83Au;         // its display tail, entered while the pause byte is set
constexpr uint32_t F_0606E766 = 0x0606E766u;         // frame advance of animation block R4
constexpr uint32_t F_06079B08 = 0x06079B08u;         // large-object steps by +263: 0
constexpr uint32_t F_06079B46 = 0x06079B46u;         // 1
constexpr uint32_t F_06079BEA = 0x06079BEAu;         // 2
constexpr uint32_t F_06079CAE = 0x06079CAEu;         // 3
constexpr uint32_t F_06079CEA = 0x06079CEAu;         // 4
constexpr uint32_t F_06079F3C = 0x06079F3Cu;         // 5
constexpr uint32_t F_0607A2BA = 0x0607A2BAu;         // 6
constexpr uint32_t F_0607A34C = 0x0607A34Cu;         // 7
constexpr uint32_t F_0607A5DC = 0x0607A5DCu;         // 8
constexpr uint32_t F_0607AB18 = 0x0607AB18u;         // 10
constexpr uint32_t F_0607ACBC = 0x0607ACBCu;         // 19
constexpr uint32_t F_0607AEF8 = 0x0607AEF8u;         // 20
constexpr uint32_t F_0607B1F2 = 0x0607B1F2u;         // 22
constexpr uint32_t F_0607B384 = 0x0607B384u;         // 35
constexpr uint32_t F_0607B546 = 0x0607B546u;         // 43
constexpr uint32_t F_0607B976 = 0x0607B976u;         // 44
constexpr uint32_t F_0607BC12 = 0x0607BC12u;         // 45
constexpr uint32_t F_0607C0A4 = 0x0607C0A4u;         // 51
constexpr uint32_t F_0607C19E = 0x0607C19Eu;         // 52
constexpr uint32_t F_0607C67A = 0x0607C67Au;         // 59
constexpr uint32_t SPRITES_A = 0x060DFF20u;          // resident sprite set A: pattern, animation, box tables
constexpr uint32_t OBJECT_PARAMS = 0x060D8E20u;      // the parameter record every large object points to
constexpr sh2_saves SAVES_0607C6E2{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_0607CB3A = 0x0607CB3Au;  // handler of an invisible emitter of large objects
constexpr uint32_t F_0607052C = 0x0607052Cu;  // copy of the six stat bytes from R4 to R5
constexpr sh2_saves SAVES_0607CB3A{14, 13, 12, SH2_PR};

// The object spawners and what they install.
constexpr uint32_t F_0606DEB0 = 0x0606DEB0u;  // the state block R4
constexpr uint32_t F_06077CB0 = 0x06077CB0u;  // handler of an effect object
constexpr uint32_t F_060784E6 = 0x060784E6u;  // handler of a number popup
constexpr uint32_t F_060790F4 = 0x060790F4u;  // spawner: effect object of sprite set A, plain copy
constexpr uint32_t F_060791C2 = 0x060791C2u;  // spawner: effect object of sprite set B, plain copy
constexpr uint32_t F_060792C8 = 0x060792C8u;  // spawner: effect object of the owner's sprite, plain copy
constexpr uint32_t F_060793C4 = 0x060793C4u;  // spawner: large object of the owner's sprite
constexpr uint32_t F_060794E4 = 0x060794E4u;  // spawner: a piece flying off at random
constexpr uint32_t F_0607989C = 0x0607989Cu;  // spawner: a piece in a random direction
constexpr uint32_t F_060799FC = 0x060799FCu;  // spawner: a number popup placed by depth
constexpr sh2_saves SAVES_060790F4{14, 13, SH2_PR};  // the copying spawners, the still piece and the pair
constexpr sh2_saves SAVES_060794E4{14, 13, 12, SH2_PR, SH2_MACL};  // also 0607989C
constexpr sh2_saves SAVES_060799FC{14, 13, SH2_PR};                // and the popup's shift as a stack word

// Character kind A: per-frame routine, command recognisers, checks and motion step.
constexpr uint32_t F_060812E0 = 0x060812E0u;  // kind A: command-recogniser update
constexpr uint32_t F_06081302 = 0x06081302u;  // its third recogniser call, a continuation entry
constexpr uint32_t F_0608132E = 0x0608132Eu;  // kind A check bit 0: movement
constexpr uint32_t F_060814BE = 0x060814BEu;  // kind A check bit 1: dash commands and ground attacks
constexpr uint32_t F_06081624 = 0x06081624u;  // kind A check bit 3: air attacks
constexpr uint32_t F_06081696 = 0x06081696u;  // kind A check bit 2: special commands
constexpr uint32_t F_06081818 = 0x06081818u;  // kind A checks dispatcher
constexpr uint32_t F_06081872 = 0x06081872u;  // kind A motion step
constexpr uint32_t F_06081900 = 0x06081900u;  // kind A per-frame routine: a push chain into 06081906
constexpr uint32_t F_06081906 = 0x06081906u;
constexpr uint32_t F_0607FFAA = 0x0607FFAAu;  // kind A action setters: the dash, action 23
constexpr uint32_t F_0607FFDC = 0x0607FFDCu;  // action 24
constexpr uint32_t F_06080014 = 0x06080014u;  // action 216
constexpr uint32_t F_0608004A = 0x0608004Au;  // action 217
constexpr uint32_t F_06080080 = 0x06080080u;  // action 218
constexpr uint32_t F_060800F4 = 0x060800F4u;  // action 219, paid
constexpr uint32_t F_0608013C = 0x0608013Cu;  // action 219, paid, the other variant
constexpr uint32_t F_06080186 = 0x06080186u;  // action 220, the full gauge
constexpr uint32_t F_060801DC = 0x060801DCu;  // kind A motion modes 17, 26, 27, 28 and 29
constexpr uint32_t F_0608059C = 0x0608059Cu;
constexpr uint32_t F_06080636 = 0x06080636u;
constexpr uint32_t F_060806B4 = 0x060806B4u;
constexpr uint32_t F_06080DA0 = 0x06080DA0u;
constexpr uint32_t COMMANDS_8 = 0x060D7880u;
constexpr uint32_t COMMANDS_10 = 0x060D7976u;
constexpr uint32_t COMMANDS_11 = 0x060D7994u;
constexpr uint32_t COMMANDS_12 = 0x060D7A2Au;
constexpr uint32_t COMMANDS_13 = 0x060D7A42u;
constexpr uint32_t COMMANDS_14 = 0x060D7B1Au;
constexpr uint32_t COMMANDS_15 = 0x060D7B38u;
constexpr sh2_saves SAVES_06081900{14, SH2_PR};  // a push chain: 06081906 pushes PR
constexpr sh2_saves SAVES_060812E0{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0608132E{14};
constexpr sh2_saves SAVES_060814BE{14, 13, 12, SH2_PR};  // and the direction bits as a stack word
constexpr sh2_saves SAVES_06081624{SH2_PR};              // and the held word as a stack word
constexpr sh2_saves SAVES_06081696{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06081818{14, SH2_PR};  // also 06081872 and 0608059C
constexpr sh2_saves SAVES_060801DC{14, 13, 12, 11, SH2_PR, SH2_MACL};

// Character kind B: set-up, action setters and motion mode 38.
constexpr uint32_t F_06082098 = 0x06082098u;     // kind B set-up: its parameter record and the scale
constexpr uint32_t F_0607FF9C = 0x0607FF9Cu;     // kind A set-up
constexpr uint32_t KIND_A_PARAMS = 0x060D80A0u;  // kind A's parameter record (image data)
constexpr uint32_t KIND_B_PARAMS = 0x060D8060u;  // kind B's parameter record (image data)
constexpr uint32_t F_060820A6 = 0x060820A6u;     // kind B action setters, by action: 23
constexpr uint32_t F_060820D8 = 0x060820D8u;     // 24
constexpr uint32_t F_06082112 = 0x06082112u;     // 161
constexpr uint32_t F_0608215A = 0x0608215Au;     // 169
constexpr uint32_t F_06082192 = 0x06082192u;     // 184
constexpr uint32_t F_06082208 = 0x06082208u;     // 216
constexpr uint32_t F_0608223A = 0x0608223Au;     // 217
constexpr uint32_t F_0608226C = 0x0608226Cu;     // 218
constexpr uint32_t F_0608229A = 0x0608229Au;     // 226
constexpr uint32_t F_060822E0 = 0x060822E0u;     // 227
constexpr uint32_t F_0608235C = 0x0608235Cu;     // 220
constexpr uint32_t F_06082394 = 0x06082394u;     // 222
constexpr uint32_t F_060823D8 = 0x060823D8u;     // 224, speeds kept
constexpr uint32_t F_060823FA = 0x060823FAu;     // 225, speeds kept
constexpr uint32_t F_0608241C = 0x0608241Cu;     // 234, slow
constexpr uint32_t F_06082452 = 0x06082452u;     // 234, fast: three entries, 06082456 and 06082458
constexpr uint32_t F_06082456 = 0x06082456u;
constexpr uint32_t F_06082458 = 0x06082458u;
constexpr uint32_t F_060824B0 = 0x060824B0u;     // 237
constexpr uint32_t F_060824F2 = 0x060824F2u;     // 232, paid 256
constexpr uint32_t F_06082532 = 0x06082532u;     // 228 in mode 33, paid 96
constexpr uint32_t F_0608256C = 0x0608256Cu;     // 228 in mode 34, paid 32
constexpr uint32_t F_060825A6 = 0x060825A6u;     // 229, paid 64
constexpr uint32_t F_0608260C = 0x0608260Cu;     // 230, paid 192
constexpr uint32_t F_06082646 = 0x06082646u;     // 54
constexpr uint32_t F_06082672 = 0x06082672u;     // kind B motion mode 38: wait, then a special again
constexpr uint32_t F_06083F1C = 0x06083F1Cu;     // kind B command-recogniser update (also SAVES_060812E0)
constexpr sh2_saves SAVES_060820A6{14, SH2_PR};  // every kind-B setter (06082452: a push chain) and mode 38

// Effect object steps that divide, spawn or follow.
constexpr uint32_t F_0607736A = 0x0607736Au;  // effect step: timed flight that shrinks
constexpr uint32_t F_06077468 = 0x06077468u;  // effect step: riding on the parent, a follow-up effect
constexpr uint32_t F_06077506 = 0x06077506u;  // effect step: falling piece that breaks in two
constexpr uint32_t F_06077AE6 = 0x06077AE6u;  // effect step: a piece that bounces once
constexpr sh2_saves SAVES_0607736A{SH2_PR};   // also 06077AE6
constexpr sh2_saves SAVES_06077468{14, SH2_PR};
constexpr sh2_saves SAVES_06077506{14, 13, 12, 11, SH2_PR};
constexpr uint32_t F_06077668 = 0x06077668u;         // effect step: homing arc to the animation end
constexpr uint32_t F_060777F2 = 0x060777F2u;         // effect step: homing flight with a lifetime
constexpr uint32_t F_0607799E = 0x0607799Eu;         // effect step: streak turned along its velocity
constexpr uint32_t F_06077BC8 = 0x06077BC8u;         // effect step: one orbit around the parent actor
constexpr sh2_saves SAVES_06077668{14, 13, SH2_PR};  // and 12 bytes of locals
constexpr sh2_saves SAVES_060777F2{14, 13, 12, 11, 10, 9, SH2_PR};  // and 12 bytes of locals
constexpr sh2_saves SAVES_0607799E{14, SH2_PR};
constexpr sh2_saves SAVES_06077BC8{14, 13, SH2_PR, SH2_MACL};  // and a 4-byte local

// Large-object steps 0, 1, 2, 4 and 5.
constexpr sh2_saves SAVES_06079BEA{SH2_PR};
constexpr sh2_saves SAVES_06079CEA{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06079F3C{14, 13, 12, SH2_PR};  // and 12 bytes of locals
constexpr sh2_saves SAVES_0607AB18{14, 13, SH2_PR};      // steps 10, 19, 22 (and a local word) and 35
constexpr sh2_saves SAVES_0607A34C{14, 13, 12, 11, SH2_PR, SH2_MACL};  // and 8 bytes of locals
constexpr sh2_saves SAVES_0607A2BA{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0607AEF8{14, SH2_PR};
constexpr sh2_saves SAVES_0607C0A4{14, SH2_PR};  // step 51; step 52 is SAVES_06079F3C
constexpr sh2_saves SAVES_0607BC12{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and 12 bytes of locals
constexpr uint32_t KIND3_PARAMS = 0x060D8B60u;       // actor_params of the third kind
constexpr uint32_t BOX_REQUEST = 0x060E1F98u;        // box_request of the one-box routine
constexpr uint32_t F_0607D932 = 0x0607D932u;         // handler of the third kind's dive companion
constexpr uint32_t F_06085134 = 0x06085134u;         // third kind: its parameter block
constexpr uint32_t F_06085142 = 0x06085142u;         // third kind: action 23, mode 19
constexpr uint32_t F_06085154 = 0x06085154u;         // its piece: R3 = the action, frame pushed
constexpr uint32_t F_06085174 = 0x06085174u;         // third kind: action 24, mode 21
constexpr uint32_t F_060851AE = 0x060851AEu;         // third kind: action 184, mode 40
constexpr uint32_t F_060851BA = 0x060851BAu;         // its piece: R2 = the clear, frame pushed
constexpr uint32_t F_060851E2 = 0x060851E2u;         // third kind: action 185, mode 2
constexpr uint32_t F_06085216 = 0x06085216u;         // third kind: action 54, mode 39
constexpr uint32_t F_0608523E = 0x0608523Eu;         // third kind: action 164, mode 2
constexpr uint32_t F_06085252 = 0x06085252u;         // its piece: R0 = 86, R3 = the action
constexpr uint32_t F_06085290 = 0x06085290u;         // third kind: action 216, mode 26
constexpr uint32_t F_060852CA = 0x060852CAu;         // third kind: action 217, mode 26
constexpr uint32_t F_06085304 = 0x06085304u;         // third kind: action 220, mode 2
constexpr uint32_t F_06085332 = 0x06085332u;         // third kind: action 218, mode 27
constexpr uint32_t F_06085364 = 0x06085364u;         // third kind: action 219, mode 27
constexpr uint32_t F_06085396 = 0x06085396u;         // third kind: action 222, mode 29
constexpr uint32_t F_06085404 = 0x06085404u;         // third kind: action 223, mode 30
constexpr uint32_t F_0608543A = 0x0608543Au;         // third kind: action 225, mode 5, speeds kept
constexpr uint32_t F_0608545C = 0x0608545Cu;         // third kind: action 226, mode 33, paid with points
constexpr uint32_t F_06085528 = 0x06085528u;         // third kind: motion mode 26, the jump and landing
constexpr uint32_t F_06085612 = 0x06085612u;         // third kind: motion mode 27, the dash with a box
constexpr uint32_t F_06085764 = 0x06085764u;         // third kind: motion mode 29, the dive
constexpr uint32_t F_06085840 = 0x06085840u;         // third kind: motion mode 30, the dive with a companion
constexpr uint32_t F_06085A38 = 0x06085A38u;         // its trail's second half, frame pushed
constexpr uint32_t F_06085492 = 0x06085492u;         // third kind: motion mode 39, the countdown
constexpr uint32_t F_060854DC = 0x060854DCu;         // third kind: motion mode 40, the floor wait
constexpr sh2_saves SAVES_06085142{14, SH2_PR};      // every action setter of the kinds
constexpr sh2_saves SAVES_06085612{14, 13, SH2_PR};  // also 06085764
constexpr sh2_saves SAVES_06085840{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06085492{14, SH2_PR};
constexpr uint32_t F_06085B84 = 0x06085B84u;  // third kind: motion mode 33, the projectile fan
constexpr uint32_t F_06085E80 = 0x06085E80u;  // third kind: command recognisers, a push chain to 06085E84
constexpr uint32_t F_06085E82 = 0x06085E82u;
constexpr uint32_t F_06085E84 = 0x06085E84u;
constexpr uint32_t F_06085EC6 = 0x06085EC6u;  // standing checks of bit 0 (also the sixth kind's)
constexpr uint32_t F_06085ECE = 0x06085ECEu;  // the same past the pad word's read (R5, R3 = 0xA800)
constexpr uint32_t F_06086074 = 0x06086074u;  // third kind: check of bit 1
constexpr uint32_t F_06086350 = 0x06086350u;  // third kind: check of bit 2
constexpr uint32_t F_060862CA = 0x060862CAu;  // third kind: check of bit 3
constexpr uint32_t F_0608656C = 0x0608656Cu;  // third kind: check of bit 4
constexpr uint32_t F_06086624 = 0x06086624u;  // third kind: check dispatcher
constexpr uint32_t F_0608668A = 0x0608668Au;  // third kind: motion dispatcher
constexpr uint32_t F_06086722 = 0x06086722u;  // third kind: reaction step, a push chain to 06086728
constexpr uint32_t F_06086724 = 0x06086724u;
constexpr uint32_t F_06086728 = 0x06086728u;
constexpr uint32_t F_06078004 = 0x06078004u;  // handler of the selection window
constexpr uint32_t FLASH_1 = 0x060D7D14u;  // animation data of the bit-1 flash of the second and third kinds
constexpr uint32_t KIND3_FLASH_2 = 0x060D7FD0u;     // and of the third kind's bit-2 flash
constexpr uint32_t KIND2_FLASH_2 = 0x060D7D8Cu;     // and of the second kind's
constexpr uint32_t KIND3_COMMANDS_8 = 0x060D77E4u;  // the third kind's command tables, slots 8 to 15
constexpr uint32_t KIND3_COMMANDS_11 = 0x060D7892u;
constexpr uint32_t KIND3_COMMANDS_12 = 0x060D792Eu;
constexpr sh2_saves SAVES_06085E80{14, 13, SH2_PR};  // a push chain
constexpr sh2_saves SAVES_06085EC6{14};
constexpr sh2_saves SAVES_06086074{14, 13, 12, 11, SH2_PR};  // and the held directions as a stack word
constexpr sh2_saves SAVES_06086350{14, 13, 12, SH2_PR};      // and three stack longwords
constexpr sh2_saves SAVES_060862CA{SH2_PR};                  // and the held word as a stack word
constexpr sh2_saves SAVES_0608656C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06086624{14, SH2_PR};  // also 0608668A and the push chain 06086722

// The second kind's control routines and the setters and motion routines they start.
constexpr uint32_t F_06083F9A =
    0x06083F9Au;  // second kind: standing checks of bit 0 (also the fourth kind's)
constexpr uint32_t F_0608415A = 0x0608415Au;  // second kind: check of bit 1
constexpr uint32_t F_06084462 = 0x06084462u;  // second kind: check of bit 2, a push chain to 0608446C
constexpr uint32_t F_06084464 = 0x06084464u;
constexpr uint32_t F_0608446A = 0x0608446Au;
constexpr uint32_t F_0608446C = 0x0608446Cu;
constexpr uint32_t F_060843B0 = 0x060843B0u;  // second kind: check of bit 3
constexpr uint32_t F_06084788 = 0x06084788u;  // second kind: check of bit 4
constexpr uint32_t F_06084858 = 0x06084858u;  // second kind: check dispatcher, its body at 0608485E
constexpr uint32_t F_0608485E = 0x0608485Eu;
constexpr uint32_t F_060848C2 = 0x060848C2u;  // second kind: motion dispatcher, its body at 060848C4
constexpr uint32_t F_060848C4 = 0x060848C4u;
constexpr uint32_t F_06084990 = 0x06084990u;     // second kind: reaction step
constexpr uint32_t KIND2_MOTIONS = 0x060848E4u;  // s16 x 13: branch offsets of modes 26 to 38 from 060848E2
constexpr uint32_t KIND2_MOTION_BASE = 0x060848E2u;
constexpr uint32_t F_060849B0 = 0x060849B0u;  // its recovery's press test (frame pushed, R14 = R4)
constexpr uint32_t F_06084A30 = 0x06084A30u;  // kind B: the controller task R4
constexpr uint32_t F_06084D88 = 0x06084D88u;  // inside it: table A's last test, T = (gauge > 64)
constexpr uint32_t F_06086794 = 0x06086794u;  // third kind: the controller task R4
constexpr uint32_t F_0608A41A = 0x0608A41Au;  // kind 83A0: the controller task R4 (the shared front)
constexpr uint32_t F_060826DE = 0x060826DEu;
constexpr uint32_t F_060828DC = 0x060828DCu;
constexpr uint32_t F_06082928 = 0x06082928u;
constexpr uint32_t F_06082A28 = 0x06082A28u;
constexpr uint32_t F_06082BC0 = 0x06082BC0u;
constexpr uint32_t F_06082D30 = 0x06082D30u;
constexpr uint32_t F_06082DB2 = 0x06082DB2u;
constexpr uint32_t F_060833B8 = 0x060833B8u;
constexpr uint32_t F_060836BC = 0x060836BCu;
constexpr uint32_t F_060839BC = 0x060839BCu;
constexpr uint32_t F_06083CBA = 0x06083CBAu;

// The fourth kind's parameter block and action setters.
constexpr uint32_t KIND4_PARAMS = 0x060D83A0u;       // actor_params of the fourth kind
constexpr uint32_t F_06086F08 = 0x06086F08u;         // fourth kind: its parameter block
constexpr uint32_t F_06086F16 = 0x06086F16u;         // fourth kind: action 23, mode 19
constexpr uint32_t F_06086F48 = 0x06086F48u;         // fourth kind: action 24, mode 27
constexpr uint32_t F_06086F76 = 0x06086F76u;         // fourth kind: action 54, mode 26
constexpr uint32_t F_06086F9E = 0x06086F9Eu;         // fourth kind: action 184, mode 2
constexpr uint32_t F_06086FD2 = 0x06086FD2u;         // fourth kind: action 163, mode 28
constexpr uint32_t F_06087004 = 0x06087004u;         // fourth kind: action 160, mode 29
constexpr uint32_t F_06087064 = 0x06087064u;         // fourth kind: action 161, mode 30
constexpr uint32_t F_06087096 = 0x06087096u;         // fourth kind: action 169, mode 31
constexpr uint32_t F_060870C8 = 0x060870C8u;         // fourth kind: action 178, mode 32, speeds kept
constexpr uint32_t F_060870EA = 0x060870EAu;         // fourth kind: action 164, mode 2
constexpr uint32_t F_06087112 = 0x06087112u;         // fourth kind: action 216, mode 33
constexpr uint32_t F_06087158 = 0x06087158u;         // fourth kind: action 217, mode 33
constexpr uint32_t F_060871D4 = 0x060871D4u;         // fourth kind: action 218, mode 2
constexpr uint32_t F_060871FC = 0x060871FCu;         // fourth kind: action 227, mode 34
constexpr uint32_t F_06087244 = 0x06087244u;         // fourth kind: action 227, mode 34, the second start
constexpr uint32_t F_0608728C = 0x0608728Cu;         // fourth kind: action 220, mode 36, paid
constexpr uint32_t F_060872CC = 0x060872CCu;         // fourth kind: action 219, mode 37, paid
constexpr uint32_t F_06087338 = 0x06087338u;         // fourth kind: action 221, mode 38, paid
constexpr uint32_t F_06087378 = 0x06087378u;         // fourth kind: action 221, mode 39, paid
constexpr uint32_t F_060873B8 = 0x060873B8u;         // fourth kind: action 222, mode 40, paid
constexpr uint32_t F_060873F2 = 0x060873F2u;         // fourth kind: action 222, mode 41, paid
constexpr sh2_saves SAVES_060871FC{14, 13, SH2_PR};  // the setters that drop the carried speed first

// The fourth kind's motion routines of modes 26 to 31.
constexpr uint32_t F_0608742C = 0x0608742Cu;  // fourth kind: motion mode 26, the countdown into a paid move
constexpr uint32_t F_060874C8 = 0x060874C8u;  // fourth kind: motion mode 27, the braking slide
constexpr uint32_t F_06087562 = 0x06087562u;  // fourth kind: motion mode 28, a push chain to 06087568
constexpr uint32_t F_06087564 = 0x06087564u;
constexpr uint32_t F_06087566 = 0x06087566u;
constexpr uint32_t F_06087568 = 0x06087568u;
constexpr uint32_t F_0608764E = 0x0608764Eu;  // fourth kind: motion mode 29, a push chain to 06087654
constexpr uint32_t F_06087650 = 0x06087650u;
constexpr uint32_t F_06087652 = 0x06087652u;
constexpr uint32_t F_06087654 = 0x06087654u;
constexpr uint32_t F_0608773E = 0x0608773Eu;  // fourth kind: motion mode 30, a push chain to 06087742
constexpr uint32_t F_06087740 = 0x06087740u;
constexpr uint32_t F_06087742 = 0x06087742u;
constexpr uint32_t F_060877D2 = 0x060877D2u;  // fourth kind: motion mode 31, a push chain to 060877D8
constexpr uint32_t F_060877D4 = 0x060877D4u;
constexpr uint32_t F_060877D8 = 0x060877D8u;
constexpr sh2_saves SAVES_06087562{14, 13, SH2_PR, SH2_MACL};  // also 0608764E
constexpr sh2_saves SAVES_0608773E{14, SH2_PR, SH2_MACL};      // also 060877D2
constexpr uint32_t F_060878AE = 0x060878AEu;                   // fourth kind: motion mode 32, the arc kept
constexpr uint32_t F_06087944 = 0x06087944u;  // fourth kind: motion mode 33, the leap and landing
constexpr uint32_t F_06087A4C = 0x06087A4Cu;  // fourth kind: motion mode 34, the steered jump
constexpr uint32_t F_06087BB2 = 0x06087BB2u;  // fourth kind: motion mode 35, the dive strike
constexpr sh2_saves SAVES_06087A4C{14, 13, 12, SH2_PR};
constexpr uint32_t F_060882A4 = 0x060882A4u;  // fourth kind: motion mode 37, the projectile fan
constexpr sh2_saves SAVES_060882A4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and three stack words
constexpr uint32_t F_06087C7E = 0x06087C7Eu;    // fourth kind: motion mode 36, the charged beam
constexpr uint32_t F_0607F138 = 0x0607F138u;    // handler of the fourth kind's beam head
constexpr uint32_t LINE_REQUEST = 0x060E1F64u;  // line_request of the jagged lines
constexpr sh2_saves SAVES_06087C7E{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // and the charge rate as a stack word
constexpr uint32_t F_060893EC = 0x060893ECu;  // fourth kind: motion mode 40, the spiral burst
constexpr sh2_saves SAVES_060893EC{14, 13, 12,     11,
                                   10, 9,  SH2_PR, SH2_MACL};  // and the sine and cosine as stack words
constexpr uint32_t F_06088598 = 0x06088598u;  // fourth kind: motion mode 38, the charged ring
constexpr uint32_t F_06088F4E = 0x06088F4Eu;  // fourth kind: motion mode 39, the held charge
constexpr uint32_t F_0607D16C =
    0x0607D16Cu;  // handler of the model object (the fourth kind's held charge is one)

// The fourth kind's dispatchers and the checks they run.
constexpr uint32_t F_0608999A = 0x0608999Au;  // fourth kind: standing checks of bit 0, the second kind's code
constexpr uint32_t F_06089B52 = 0x06089B52u;  // fourth kind: check of bit 1
constexpr uint32_t F_06089DAE = 0x06089DAEu;  // fourth kind: check of bit 3
constexpr uint32_t F_06089E5E = 0x06089E5Eu;  // fourth kind: check of bit 2, a push chain
constexpr uint32_t F_0608A178 = 0x0608A178u;  // fourth kind: check of bit 4
constexpr uint32_t F_0608A214 = 0x0608A214u;  // fourth kind: check dispatcher, its body at 0608A21A
constexpr uint32_t F_0608A21A = 0x0608A21Au;
constexpr uint32_t F_0608A27E = 0x0608A27Eu;  // fourth kind: motion dispatcher, its body at 0608A280
constexpr uint32_t F_0608A280 = 0x0608A280u;
constexpr uint32_t F_060896BE = 0x060896BEu;     // fourth kind: motion mode 41, the radial burst
constexpr uint32_t KIND4_MOTIONS = 0x0608A2A0u;  // s16 x 16: branch offsets of modes 26 to 41 from 0608A29E
constexpr uint32_t KIND4_MOTION_BASE = 0x0608A29Eu;
constexpr uint32_t F_06089934 = 0x06089934u;  // fourth kind: command recognisers
constexpr uint32_t F_0608A3B8 = 0x0608A3B8u;  // fourth kind: reaction step, its body at 0608A3BC
constexpr uint32_t F_0608A3BC = 0x0608A3BCu;

// The fourth kind's command tables of slots 8 to 19 (slots 10, 11, 14 and 15 share the third kind's).
constexpr uint32_t KIND4_COMMANDS_8 = 0x060D7850u;
constexpr uint32_t KIND4_COMMANDS_9 = 0x060D7868u;
constexpr uint32_t KIND4_COMMANDS_16 = 0x060D7ADEu;
constexpr uint32_t KIND4_COMMANDS_17 = 0x060D7AFCu;
constexpr uint32_t KIND4_COMMANDS_18 = 0x060D7B56u;
constexpr uint32_t KIND4_COMMANDS_19 = 0x060D7B74u;
constexpr uint32_t F_06089E60 = 0x06089E60u;  // the fourth kind's check of bit 2: its push chain
constexpr uint32_t F_06089E66 = 0x06089E66u;
constexpr uint32_t F_06089E68 = 0x06089E68u;
constexpr uint32_t KIND4_FLASH_2 = 0x060D7E7Cu;  // animation data of the fourth kind's bit-2 flash
constexpr sh2_saves SAVES_06089B52{14, 13,     12,
                                   11, SH2_PR, SH2_MACL};          // and the held directions as a stack word
constexpr sh2_saves SAVES_06089E5E{14, 13, 12, SH2_PR, SH2_MACL};  // a push chain; and four stack longwords

// The fifth kind's parameter block and action setters.
constexpr uint32_t KIND5_PARAMS = 0x060D83E0u;  // actor_params of the fifth kind
constexpr uint32_t F_0608A9B0 = 0x0608A9B0u;    // fifth kind: its parameter block
constexpr uint32_t F_0608A9BE = 0x0608A9BEu;    // fifth kind: action 23, mode 19
constexpr uint32_t F_0608A9F0 = 0x0608A9F0u;    // fifth kind: action 24, mode 21
constexpr uint32_t F_0608AA2A = 0x0608AA2Au;    // fifth kind: action 184, mode 2
constexpr uint32_t F_0608AA5E = 0x0608AA5Eu;    // fifth kind: action 216, mode 26, sound effect 117
constexpr uint32_t F_0608AA90 =
    0x0608AA90u;  // fifth kind: action 217, mode 27, sound effect 119 (a push chain)
constexpr uint32_t F_0608AAD6 =
    0x0608AAD6u;  // fifth kind: motion mode 26, the hover; pushes R14, falls into 0608AAD8
constexpr uint32_t F_0608AAD8 = 0x0608AAD8u;
constexpr uint32_t F_0608ABA6 = 0x0608ABA6u;  // fifth kind: motion mode 27, the homing flight
constexpr uint32_t F_0608AE48 = 0x0608AE48u;  // fifth kind: command recognisers
constexpr uint32_t F_0608AE62 = 0x0608AE62u;  // fifth kind: check of bit 0, the first kind's movement code
constexpr uint32_t F_0608AFDE = 0x0608AFDEu;  // fifth kind: check of bit 1
constexpr uint32_t F_0608B158 = 0x0608B158u;  // fifth kind: check of bit 3
constexpr uint32_t F_0608B1CA = 0x0608B1CAu;  // fifth kind: check of bit 2
constexpr uint32_t F_0608B1F2 = 0x0608B1F2u;  // fifth kind: check of bit 4, starts nothing
constexpr uint32_t F_0608B1F6 = 0x0608B1F6u;  // fifth kind: check dispatcher
constexpr uint32_t F_0608B268 = 0x0608B268u;  // fifth kind: motion dispatcher, its body at 0608B26E
constexpr uint32_t F_0608B26E = 0x0608B26Eu;
constexpr uint32_t F_0608B2AE = 0x0608B2AEu;  // fifth kind: per-frame point pairs and reactions
constexpr uint32_t F_0608B344 = 0x0608B344u;  // fifth kind: control task front, a push chain to 0608B352
constexpr uint32_t F_0608B348 = 0x0608B348u;
constexpr uint32_t F_0608B34C = 0x0608B34Cu;
constexpr uint32_t F_0608B34E = 0x0608B34Eu;
constexpr uint32_t F_0608B350 = 0x0608B350u;
constexpr uint32_t F_0608B352 = 0x0608B352u;
constexpr uint32_t F_0608B52C = 0x0608B52Cu;  // fifth kind: fighting decision, a push chain to 0608B53A
constexpr uint32_t F_0608B52E = 0x0608B52Eu;
constexpr uint32_t F_0608B530 = 0x0608B530u;
constexpr uint32_t F_0608B532 = 0x0608B532u;
constexpr uint32_t F_0608B534 = 0x0608B534u;
constexpr uint32_t F_0608B536 = 0x0608B536u;
constexpr uint32_t F_0608B538 = 0x0608B538u;
constexpr uint32_t F_0608B53A = 0x0608B53Au;
constexpr uint32_t F_0608B7F4 = 0x0608B7F4u;  // fifth kind: approach to the partner, a push chain to 0608B800
constexpr uint32_t F_0608B7F6 = 0x0608B7F6u;
constexpr uint32_t F_0608B7F8 = 0x0608B7F8u;
constexpr uint32_t F_0608B7FA = 0x0608B7FAu;
constexpr uint32_t F_0608B7FC = 0x0608B7FCu;
constexpr uint32_t F_0608B7FE = 0x0608B7FEu;
constexpr uint32_t F_0608B800 = 0x0608B800u;
constexpr uint32_t F_0608B93E = 0x0608B93Eu;  // fifth kind: partner decision, a push chain to 0608B94A
constexpr uint32_t F_0608B940 = 0x0608B940u;
constexpr uint32_t F_0608B942 = 0x0608B942u;
constexpr uint32_t F_0608B944 = 0x0608B944u;
constexpr uint32_t F_0608B948 = 0x0608B948u;
constexpr uint32_t F_0608B94A = 0x0608B94Au;
constexpr sh2_saves SAVES_0608AA90{14, SH2_PR};              // also 0608AAD6 (push chains)
constexpr sh2_saves SAVES_0608ABA6{14, 13, 12, 11, SH2_PR};  // and the three distances as stack longwords
constexpr sh2_saves SAVES_0608AE48{SH2_PR, 4};
constexpr sh2_saves SAVES_0608AFDE{14, 13, 12, 11, 10, 9, SH2_PR};  // and the held directions as a stack word
constexpr sh2_saves SAVES_0608B344{14, 13, 12, 11, 10, SH2_PR};     // a push chain
constexpr sh2_saves SAVES_0608B52C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // a push chain
constexpr sh2_saves SAVES_0608B7F4{14, 13, 12, 11, 10, 9, SH2_PR};     // a push chain
constexpr sh2_saves SAVES_0608B93E{14, 13, 12, 11, SH2_PR};            // a push chain, R0 = 124 first
constexpr uint32_t KIND6_PARAMS = 0x060D8820u;                         // actor_params of the sixth kind
constexpr uint32_t F_0608B9DC = 0x0608B9DCu;                           // sixth kind: its parameter block
constexpr uint32_t F_0608B9EA = 0x0608B9EAu;                           // sixth kind: action 23, mode 19
constexpr uint32_t F_0608BA1C = 0x0608BA1Cu;                           // sixth kind: action 24, mode 21
constexpr uint32_t F_0608BA56 = 0x0608BA56u;  // sixth kind: action 184, mode 2, on the floor
constexpr uint32_t F_0608BA8A = 0x0608BA8Au;  // sixth kind: action 54, mode 26
constexpr uint32_t F_0608BAB2 = 0x0608BAB2u;  // sixth kind: action 160, mode 27, carried speed
constexpr uint32_t F_0608BB28 = 0x0608BB28u;  // sixth kind: action 161, mode 28, facing
constexpr uint32_t F_0608BB6A = 0x0608BB6Au;  // sixth kind: action 171, mode 25, carried speed, facing
constexpr uint32_t F_0608BBAE = 0x0608BBAEu;  // sixth kind: action 169, mode 25, carried speed, facing
constexpr uint32_t F_0608BBF2 = 0x0608BBF2u;  // sixth kind: action 176, mode 29, speeds kept
constexpr uint32_t F_0608BC14 = 0x0608BC14u;  // sixth kind: action 178, mode 30, speeds kept
constexpr uint32_t F_0608BC36 = 0x0608BC36u;  // sixth kind: action 216, mode 27
constexpr uint32_t F_0608BCB0 = 0x0608BCB0u;  // sixth kind: action 217, mode 27
constexpr uint32_t F_0608BCEE = 0x0608BCEEu;  // sixth kind: action 218, mode 31
constexpr uint32_t F_0608BD1A = 0x0608BD1Au;  // sixth kind: action 219, mode 32
constexpr uint32_t F_0608BD4C = 0x0608BD4Cu;  // sixth kind: action 220, mode 33
constexpr uint32_t F_0608BD7E = 0x0608BD7Eu;  // sixth kind: action 222, mode 5
constexpr uint32_t F_0608BDC2 = 0x0608BDC2u;  // sixth kind: action 223, mode 5
constexpr uint32_t F_0608BE3C = 0x0608BE3Cu;  // sixth kind: action 224, mode 34
constexpr uint32_t F_0608BE74 = 0x0608BE74u;  // sixth kind: action 225, mode 35
constexpr uint32_t F_0608BEAC = 0x0608BEACu;  // sixth kind: action 226, mode 36, sound effect 136
constexpr uint32_t F_0608BEEA = 0x0608BEEAu;  // sixth kind: action 226, mode 36, faster, sound effect 136
constexpr uint32_t F_0608BF2A = 0x0608BF2Au;  // sixth kind: action 228, mode 37, 32 points
constexpr uint32_t F_0608BF8C = 0x0608BF8Cu;  // sixth kind: action 229, mode 38, 128 points
constexpr uint32_t F_0608BFC6 = 0x0608BFC6u;  // sixth kind: action 230, mode 39, 192 points
constexpr uint32_t F_0608C000 = 0x0608C000u;  // sixth kind: action 231, mode 40, 64 points
constexpr uint32_t F_06091070 = 0x06091070u;  // the kind's recognisers of actor R4 (push chain: R14)
constexpr uint32_t F_06091072 = 0x06091072u;  // R14 pushed: pushes R13
constexpr uint32_t F_06091074 = 0x06091074u;  // R14, R13 pushed: pushes PR
constexpr sh2_saves SAVES_06091070{14, 13, SH2_PR};
constexpr uint32_t F_060D1B94 = 0x060D1B94u;     // the background job (runs on the slave CPU)
constexpr uint32_t F_060D1E24 = 0x060D1E24u;     // stream the three bands of a frame
constexpr uint32_t F_060D1E74 = 0x060D1E74u;     // stream band R4 from map row R5 (changes R8 to R14)
constexpr uint32_t F_060D1F58 = 0x060D1F58u;     // write cell R6 at column R4, row R5
constexpr uint32_t BG_LINE_TABLE = 0x060DED5Cu;  // 224 lines of {x start, y source, x step}, 16.16
constexpr uint32_t BG_SELECT = 0x060DF961u;   // u8: bit 0 the zoomed screen's record, bit 1 the line table's
constexpr uint32_t BG_CURRENT = 0x060DF9BCu;  // u32: the screen record the cell writer uses
constexpr sh2_saves SAVES_060D1B94{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060D1E24{SH2_PR};          // also 060D1E74
constexpr uint32_t PERSPECTIVE_TABLE = 0x060D2254u;  // s16 factor of depth d at +2d, d = -128..767
constexpr uint32_t F_060D2040 = 0x060D2040u;         // the depth of size R4 seen at size R5, 16.16
constexpr uint32_t F_060D2092 = 0x060D2092u;         // perspective scale of R4 at depth R5, same units
constexpr uint32_t F_060D20D0 = 0x060D20D0u;         // perspective scale of the integer R4 at depth R5, 16.16
constexpr uint32_t F_060D20F8 = 0x060D20F8u;         // the same by division only
constexpr uint32_t F_060D2126 = 0x060D2126u;         // R0 = R4 / R5 on the divider
constexpr uint32_t F_060D2130 = 0x060D2130u;         // R0 = (R6 : R4) / R5 on the divider
constexpr uint32_t F_060D213C = 0x060D213Cu;         // R0 = (R4 x 65536) / R5
constexpr sh2_saves SAVES_060D2008{SH2_PR};          // the division paths of the perspective routines
constexpr uint32_t F_06091852 = 0x06091852u;         // the kind's check dispatcher of actor R4
constexpr uint32_t F_0609190A = 0x0609190Au;  // the kind's motion dispatcher: pushes R14, falls into 0609190C
constexpr uint32_t F_0609190C = 0x0609190Cu;  // R14 pushed: pushes PR
constexpr uint32_t F_06091A54 =
    0x06091A54u;  // the kind's reaction step: pushes R14, R0 = 86, falls into 06091A58
constexpr uint32_t F_06091A58 = 0x06091A58u;          // R14 pushed, R0 = 86: pushes PR
constexpr uint32_t F_060910BE = 0x060910BEu;          // the kind's check of bit 0 (the standing checks' code)
constexpr uint32_t F_06091550 = 0x06091550u;          // the kind's check of bit 2
constexpr uint32_t F_060917F4 = 0x060917F4u;          // the kind's check of bit 4
constexpr uint32_t F_06091270 = 0x06091270u;          // the kind's check of bit 1
constexpr uint32_t F_060914CA = 0x060914CAu;          // the kind's check of bit 3
constexpr uint32_t F_0608EB7A = 0x0608EB7Au;          // the kind's action 218, the idle turn
constexpr uint32_t F_0608E9CA = 0x0608E9CAu;          // the kind's answer to reaction 54
constexpr uint32_t F_0608E996 = 0x0608E996u;          // the kind's answer to reaction 184
constexpr uint32_t F_0608EEF0 = 0x0608EEF0u;          // the kind's motion routine of stub 42
constexpr uint32_t F_0608F094 = 0x0608F094u;          // the kind's stub 52
constexpr uint32_t F_0608F26E = 0x0608F26Eu;          // the kind's stub 62
constexpr uint32_t F_0608F468 = 0x0608F468u;          // the kind's stub 72
constexpr uint32_t F_0608F6B0 = 0x0608F6B0u;          // the kind's stub 82
constexpr uint32_t F_0608F9FA = 0x0608F9FAu;          // the kind's stub 92, the aura
constexpr uint32_t F_0608FC8C = 0x0608FC8Cu;          // the kind's stub 102, the rise
constexpr uint32_t F_0608FE4C = 0x0608FE4Cu;          // the kind's stub 112, the steered fall
constexpr uint32_t F_0608FF1C = 0x0608FF1Cu;          // the kind's stub 122, the projectile fan
constexpr uint32_t F_06090214 = 0x06090214u;          // the kind's stub 132, healing
constexpr uint32_t F_06090472 = 0x06090472u;          // the kind's stub 142, healing
constexpr uint32_t F_060906AC = 0x060906ACu;          // the kind's stub 152, the summoning
constexpr uint32_t F_06090950 = 0x06090950u;          // the kind's stub 162, the stream
constexpr uint32_t F_06090B1C = 0x06090B1Cu;          // the kind's stub 172, sky summon
constexpr uint32_t F_06090CF4 = 0x06090CF4u;          // the kind's stub 180, sky summon
constexpr uint32_t F_06090EC8 = 0x06090EC8u;          // the kind's stub 188, sky summon
constexpr uint32_t F_0608EE64 = 0x0608EE64u;          // the kind's stub 196
constexpr uint32_t SPELL_MOTION_TABLE = 0x0609192Cu;  // s16 per motion mode 26..45: stub offset from the base
constexpr uint32_t SPELL_MOTION_BASE = 0x0609192Au;   // the branch base of the motion table
constexpr sh2_saves SAVES_06091852{14, SH2_PR};       // also 0609190A and 06091A54 (push chains)
constexpr uint32_t F_0607E3FE = 0x0607E3FEu;          // handler of a rotating ray (two segments)
constexpr uint32_t F_0607ECE6 = 0x0607ECE6u;          // handler of a ray carrier (one upright ray)
constexpr uint32_t F_0607EA50 = 0x0607EA50u;          // handler of a ray wheel (three turning rays)
constexpr uint32_t F_0607EF80 = 0x0607EF80u;          // handler of a beam's glow
constexpr uint32_t F_0607FB76 = 0x0607FB76u;          // handler of an overlay part riding on its owner
constexpr uint32_t F_0607F9FE = 0x0607F9FEu;      // the owner's stat bonus cleared, then its stats rebuilt
constexpr uint32_t F_0607FABC = 0x0607FABCu;      // the owner's stat bonus given, then its stats rebuilt
constexpr uint32_t F_060701E0 = 0x060701E0u;      // stats of a player's actor R4 from its character record
constexpr uint32_t F_06064084 = 0x06064084u;      // publish the colour offset R4, R5, R6 and its targets
constexpr uint32_t F_060640BA = 0x060640BAu;      // start the colour-offset ramp over R5 frames
constexpr uint32_t PART_CASES = 0x0607FC7Cu;      // s16 by part kind 1..78: set-up case offset from the base
constexpr uint32_t PART_CASE_BASE = 0x0607FC6Eu;  // the branch base of the set-up cases
constexpr sh2_saves SAVES_0607E3FE{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // also 0607F138; locals below
constexpr sh2_saves SAVES_0607ECE6{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0607EA50{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0607EF80{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0607FB76{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_060806B4{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06080DA0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};

// The spell-casting kind's parameter block, action setters and first motion routines.
constexpr uint32_t KIND7_PARAMS = 0x060D8B20u;  // actor_params of the spell-casting kind
constexpr uint32_t F_0606E4C4 = 0x0606E4C4u;    // spend R5 health points of actor R4
constexpr uint32_t F_0608E91C = 0x0608E91Cu;    // spell-casting kind: its parameter block
constexpr uint32_t F_0608E92A = 0x0608E92Au;    // action 23, mode 19
constexpr uint32_t F_0608E95C = 0x0608E95Cu;    // action 24, mode 21
constexpr uint32_t F_0608E9F2 = 0x0608E9F2u;    // action 160, mode 26, the facing from the pad
constexpr uint32_t F_0608EA28 = 0x0608EA28u;    // action 161, mode 27, the facing from the pad
constexpr uint32_t F_0608EA90 = 0x0608EA90u;    // action 176, mode 28, the block's fall
constexpr uint32_t F_0608EACC = 0x0608EACCu;    // action 177, mode 29, speeds kept
constexpr uint32_t F_0608EAEE = 0x0608EAEEu;    // action 216, mode 30
constexpr uint32_t F_0608EB34 = 0x0608EB34u;    // action 217, mode 30
constexpr uint32_t F_0608EBDC = 0x0608EBDCu;    // action 219, mode 32, paid with health
constexpr uint32_t F_0608EC28 = 0x0608EC28u;    // action 224, mode 33
constexpr uint32_t F_0608EC58 = 0x0608EC58u;    // action 225, mode 33
constexpr uint32_t F_0608EC88 = 0x0608EC88u;    // action 222, mode 35, paid with points
constexpr uint32_t F_0608ECDC = 0x0608ECDCu;    // action 221, mode 36 to 38 by a roll, paid
constexpr uint32_t F_0608ED72 = 0x0608ED72u;    // action 223, mode 39, paid, sound effect 129
constexpr uint32_t F_0608EDE4 = 0x0608EDE4u;    // action 221, mode 40 to 42 by a roll, paid
constexpr uint32_t F_0608F270 = 0x0608F270u;    // stub 62's second entry: pushes R14
constexpr uint32_t F_0608F274 = 0x0608F274u;    // R14 pushed: pushes R13
constexpr uint32_t F_0608F276 = 0x0608F276u;    // R14, R13 pushed: the body
constexpr sh2_saves SAVES_0608EEF0{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0608F094{14, 13, 12, SH2_PR, SH2_MACL};  // also 0608F468
constexpr sh2_saves SAVES_0608F26E{14, 13, SH2_PR, SH2_MACL};  // a push chain; and the drift as a stack word
constexpr sh2_saves SAVES_0608F6B0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and two stack words

// The sixth kind's motion routines of modes 26 to 34.
constexpr uint32_t F_0608C03A = 0x0608C03Au;  // sixth kind: mode 26, the countdown into a paid move
constexpr uint32_t F_0608C0B8 = 0x0608C0B8u;  // mode 27, the jump with the landing dust
constexpr uint32_t F_0608C1A0 = 0x0608C1A0u;  // mode 28, the leap with the landing dust
constexpr uint32_t F_0608C298 = 0x0608C298u;  // mode 29, the air move lifted on contact
constexpr uint32_t F_0608C344 = 0x0608C344u;  // mode 30, the air move into action 179 on contact
constexpr uint32_t F_0608C3C8 = 0x0608C3C8u;  // mode 31, the particles in place
constexpr uint32_t F_0608C436 = 0x0608C436u;  // mode 32, the particles on the move: R0 = 88, a push chain
constexpr uint32_t F_0608C438 = 0x0608C438u;  // pushes R14, R14 = R4
constexpr uint32_t F_0608C43C = 0x0608C43Cu;  // R14 pushed: pushes PR
constexpr uint32_t F_0608C4FC = 0x0608C4FCu;  // mode 33, the run that speeds up in step 7
constexpr uint32_t F_0608C544 = 0x0608C544u;  // mode 34, the descent with the landing dust

// The sixth kind's motion routines of modes 35 and 36.
constexpr uint32_t F_0607DCD2 = 0x0607DCD2u;  // handler of a companion linked to its owner's +196
constexpr uint32_t F_0608C62A =
    0x0608C62Au;  // sixth kind: mode 35, the summon: R0 = 88, a push chain to 0608C63C
constexpr uint32_t F_0608C62C = 0x0608C62Cu;  // pushes R14, R14 = R4
constexpr uint32_t F_0608C630 = 0x0608C630u;  // R14 pushed: pushes R13
constexpr uint32_t F_0608C632 = 0x0608C632u;  // and R12
constexpr uint32_t F_0608C634 = 0x0608C634u;  // and R11
constexpr uint32_t F_0608C636 = 0x0608C636u;  // and R10
constexpr uint32_t F_0608C638 = 0x0608C638u;  // and R9
constexpr uint32_t F_0608C63A = 0x0608C63Au;  // and R8
constexpr uint32_t F_0608C63C = 0x0608C63Cu;  // the body: pushes PR and MACL
constexpr uint32_t F_0608CA02 = 0x0608CA02u;  // mode 36, the flight with an after-image every second frame
constexpr sh2_saves SAVES_0608C62A{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // a push chain

// Model objects, the ground shockwave and the healing area.
constexpr uint32_t MODEL_TABLE =
    0x060DC334u;  // quad models of the model object: u32 vertex list, u32 face list
constexpr uint32_t F_0607AF96 = 0x0607AF96u;  // model object step 21: the ground shockwave
constexpr uint32_t F_0607BFCC = 0x0607BFCCu;  // model object step 27
constexpr uint32_t F_0607C030 = 0x0607C030u;  // model object step 28
constexpr uint32_t F_0607C3DC = 0x0607C3DCu;  // model object step 53: the healing area
constexpr sh2_saves SAVES_0607D16C{
    14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // also 0607AF96, 0607C3DC, 0607A5DC, 0607B546, 0607B976

// Status effect tasks on an actor.
constexpr uint32_t F_0607E060 = 0x0607E060u;  // status task of kind 10: while the owner is in mode 12
constexpr sh2_saves SAVES_0607D932{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // also 0607DCD2 and 0607E060

// The burst emitter: a push chain into one body.
constexpr uint32_t F_0607D61C = 0x0607D61Cu;  // the burst emitter's handler: pushes R14, R14 = R4
constexpr uint32_t F_0607D620 = 0x0607D620u;  // chain entry: pushes R13
constexpr uint32_t F_0607D622 = 0x0607D622u;  // chain entry: pushes R12
constexpr uint32_t F_0607D624 = 0x0607D624u;  // chain entry: pushes R11
constexpr uint32_t F_0607D626 = 0x0607D626u;  // chain entry: pushes PR and MACL, the body
constexpr sh2_saves SAVES_0607D61C{14, 13, 12, 11, SH2_PR, SH2_MACL};  // and one longword of locals

// The travelling hit box and the delayed beam spawner.
constexpr uint32_t F_0607CD30 = 0x0607CD30u;  // handler of the travelling hit box
constexpr uint32_t F_0607CFBE = 0x0607CFBEu;  // handler of the delayed beam spawner
constexpr sh2_saves SAVES_0607CD30{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0607CFBE{14, 13, SH2_PR};

// Kind B's motion routines of modes 26 to 36, and the computer-control task of a kind-A actor.
constexpr uint32_t F_060826E0 = 0x060826E0u;  // kind B mode 26: the push chain after its R0 = 88 entry
constexpr uint32_t F_060826E2 = 0x060826E2u;
constexpr uint32_t F_060826E4 = 0x060826E4u;
constexpr uint32_t F_060826E8 = 0x060826E8u;  // its body
constexpr uint32_t F_060839C2 = 0x060839C2u;  // kind B mode 35: the push chain after its R14 = R4 entry
constexpr uint32_t F_060839C4 = 0x060839C4u;
constexpr uint32_t F_060839C6 = 0x060839C6u;
constexpr uint32_t F_060839C8 = 0x060839C8u;
constexpr uint32_t F_060839CA = 0x060839CAu;
constexpr uint32_t F_060839CC = 0x060839CCu;
constexpr uint32_t F_060839CE = 0x060839CEu;  // its body
constexpr uint32_t F_06083C64 = 0x06083C64u;  // its closing piece of the level beam (R0 = 174, R3 = +174)
constexpr uint32_t F_06081954 = 0x06081954u;  // control task handler: a push chain to its body at 06081964
constexpr uint32_t F_06081958 = 0x06081958u;
constexpr uint32_t F_0608195C = 0x0608195Cu;
constexpr uint32_t F_0608195E = 0x0608195Eu;
constexpr uint32_t F_06081960 = 0x06081960u;
constexpr uint32_t F_06081962 = 0x06081962u;
constexpr uint32_t F_06081964 = 0x06081964u;
constexpr uint32_t F_06081CCC = 0x06081CCCu;  // the control task's attack decision
constexpr sh2_saves SAVES_06081954{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_06081CCC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 12 bytes of locals
constexpr sh2_saves SAVES_060826DE{14, 13, 12, SH2_PR, SH2_MACL};      // a push chain
constexpr sh2_saves SAVES_060828DC{14, SH2_PR};
constexpr sh2_saves SAVES_06082A28{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06082BC0{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06082DB2{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};          // also 33 to 35 (a push chain)
constexpr sh2_saves SAVES_06083CBA{14, 13, 12, 11, SH2_PR, SH2_MACL};  // and 8 bytes of locals

// The sixth kind's motion routines of modes 38 to 40.
constexpr uint32_t F_0608CE0C = 0x0608CE0Cu;  // sixth kind: mode 38, the spiral of landing objects
constexpr uint32_t F_0608D034 = 0x0608D034u;  // mode 39, the companion, the ring of projectiles and the jump
constexpr uint32_t F_0608D3E4 =
    0x0608D3E4u;  // mode 40, the lines and the swinging stream: a push chain to 0608D3F0
constexpr uint32_t F_0608D3EA = 0x0608D3EAu;  // R14 pushed, R14 = R4, R0 = 268: pushes R13
constexpr uint32_t F_0608D3EC = 0x0608D3ECu;  // and R12
constexpr uint32_t F_0608D3EE = 0x0608D3EEu;  // and R11
constexpr uint32_t F_0608D3F0 = 0x0608D3F0u;  // the body: pushes PR and MACL
constexpr uint32_t F_0608D44C = 0x0608D44Cu;  // step 3, the lines' +0 written (TVS.BIN's entry)
constexpr sh2_saves SAVES_0608CE0C{14, 13,     12,
                                   11, SH2_PR, SH2_MACL};  // also 0608D3E4 (a push chain); two stack words
constexpr uint32_t F_0608CB0C = 0x0608CB0Cu;               // sixth kind: mode 37, the volley
constexpr uint32_t F_0608D710 = 0x0608D710u;  // sixth kind: command recognisers, a push chain to 0608D714
constexpr uint32_t F_0608D712 = 0x0608D712u;  // R14 pushed: pushes R13
constexpr uint32_t F_0608D714 = 0x0608D714u;  // R14, R13 pushed: pushes PR
constexpr uint32_t F_0608D766 = 0x0608D766u;  // sixth kind: check of bit 0 (the standing checks' code)
constexpr uint32_t F_0608D91C = 0x0608D91Cu;  // sixth kind: check of bit 1
constexpr uint32_t F_0608DB80 = 0x0608DB80u;  // sixth kind: check of bit 3
constexpr uint32_t F_0608DC06 = 0x0608DC06u;  // sixth kind: check of bit 2
constexpr uint32_t F_0608DEE4 = 0x0608DEE4u;  // sixth kind: check of bit 4
constexpr uint32_t F_0608E008 = 0x0608E008u;  // sixth kind: check dispatcher
constexpr uint32_t F_0608E084 = 0x0608E084u;  // sixth kind: motion dispatcher: pushes R14, R14 = R4, R0 = 263
constexpr uint32_t F_0608E08A = 0x0608E08Au;  // R14 pushed: pushes PR
constexpr uint32_t F_0608E1B8 = 0x0608E1B8u;  // sixth kind: reaction step: pushes R14, R0 = 86
constexpr uint32_t F_0608E1BC = 0x0608E1BCu;  // R14 pushed, R0 = 86: pushes PR
constexpr uint32_t KIND6_COMMANDS_14 = 0x060D776Cu;
constexpr uint32_t KIND6_COMMANDS_15 = 0x060D779Cu;
constexpr uint32_t KIND6_COMMANDS_16 = 0x060D7AAEu;
constexpr uint32_t KIND6_COMMANDS_17 = 0x060D7AC6u;
constexpr uint32_t KIND6_FLASH_2 = 0x060D7F08u;  // animation data of the sixth kind's bit-2 flash
constexpr uint32_t KIND6_MOTIONS = 0x0608E0A8u;  // s16 x 15: branch offsets of modes 26 to 40 from 0608E0A4
constexpr uint32_t KIND6_MOTION_BASE = 0x0608E0A4u;

// The spell-casting kind's motion routines, checks, control and summoned objects; the arithmetic leaves.
constexpr uint32_t F_060D1F88 = 0x060D1F88u;     // R0 = R4 << (R5 & 31)
constexpr uint32_t F_060D2110 = 0x060D2110u;     // R0 = bits 47..16 of R4 x R5 (16.16 product)
constexpr uint32_t F_060D211A = 0x060D211Au;     // R0 = bits 63..32 of R4 x R5
constexpr uint32_t SPELL_FLASH_2 = 0x060D7F6Cu;  // animation data of the kind's bit-2 flash
constexpr uint32_t F_0608F9FC = 0x0608F9FCu;     // the aura: R0 = 88 set, pushes R14
constexpr uint32_t F_0608F9FE = 0x0608F9FEu;     // R14 pushed: pushes R13
constexpr uint32_t F_0608FA00 = 0x0608FA00u;     // R14, R13 pushed: pushes R12, R13 = R4
constexpr uint32_t F_0608FA04 = 0x0608FA04u;     // R14 to R12 pushed: pushes R11
constexpr uint32_t F_0608FA06 = 0x0608FA06u;     // R14 to R11 pushed: pushes R10
constexpr uint32_t F_0608FA08 = 0x0608FA08u;     // R14 to R10 pushed: pushes PR and MACL, the body
constexpr uint32_t F_06078DFE = 0x06078DFEu;     // handler of the aura object (212 bytes)
constexpr uint32_t F_06090B22 = 0x06090B22u;     // mode 40: R3 = 0, R0 = 268 and R14 pushed: pushes R13
constexpr uint32_t F_06090B24 = 0x06090B24u;     // R14, R13 pushed: pushes PR, the body
constexpr uint32_t F_06090CF6 = 0x06090CF6u;     // mode 41: R14 pushed: pushes R13
constexpr uint32_t F_06090CF8 = 0x06090CF8u;     // R14, R13 pushed: pushes PR, the body
constexpr uint32_t F_06090ECE = 0x06090ECEu;     // mode 42: R1 = 256, R2 = 88 and R14 pushed: pushes R13
constexpr uint32_t F_06090ED0 = 0x06090ED0u;     // R14, R13 pushed: pushes PR and MACL, the body
constexpr uint32_t F_0609254A = 0x0609254Au;     // handler of the summoned sky objects (320 bytes)
constexpr sh2_saves SAVES_0608F9FA{14, 13,     12,      11,
                                   10, SH2_PR, SH2_MACL};  // a push chain; also 0608FC8C; 8 bytes of locals
constexpr sh2_saves SAVES_0608FF1C{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};      // also 06090214 and 060906AC; and locals
constexpr sh2_saves SAVES_06090950{14, 13, 12, SH2_PR, SH2_MACL};  // also 06090472; and the strength longword
constexpr sh2_saves SAVES_06090B1C{14, 13, SH2_PR};                // push chains; also 06090CF4
constexpr sh2_saves SAVES_06090EC8{14, 13, SH2_PR, SH2_MACL};      // a push chain; and the strength longword
constexpr uint32_t F_0609217C = 0x0609217Cu;  // sky object R4: mode 1, the falling object that bounces once
constexpr uint32_t F_060922E4 =
    0x060922E4u;  // sky object R4: mode 2, the standing object that releases another
constexpr uint32_t F_06092412 =
    0x06092412u;  // sky object R4: mode 3, the heavy object that shakes the screen
constexpr uint32_t SKY_SPRITES = 0x060DFA90u;  // u32 x 3: sprite, animation and box data of the sky objects
constexpr sh2_saves SAVES_0609254A{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609217C{14, SH2_PR};  // also 06092412
constexpr sh2_saves SAVES_060922E4{14, 13, SH2_PR};

// The inner entries of the sky objects' handler (the handler's frame pushed, R14 = the object).
constexpr uint32_t F_0609267C = 0x0609267Cu;             // the shake of an odd hold count (R13 = +277)
constexpr uint32_t F_060926C4 = 0x060926C4u;             // the call of mode 1, then the rest
constexpr uint32_t F_06092738 = 0x06092738u;             // the mirror test of R3 (the facing)
constexpr uint32_t F_0609273C = 0x0609273Cu;             // the frame offsets +80 and +96 mirrored
constexpr uint32_t F_06092748 = 0x06092748u;             // -R3 stored at R14 + R0 (+96)
constexpr uint32_t F_06092764 = 0x06092764u;             // the frame step R2 added at R14 + R0 (x)
constexpr uint32_t F_060927B4 = 0x060927B4u;             // display word R3 at R4 + 50, then the placement
constexpr uint32_t F_060927D0 = 0x060927D0u;             // the screen y against R2, then the draw
constexpr uint32_t F_060927E8 = 0x060927E8u;             // the shared end: pops R10 to R14 and jumps to R3
constexpr uint32_t F_06092800 = 0x06092800u;             // state 3 (R0 = 0, R3 = the kernel draw)
constexpr sh2_saves SAVES_060927E8{14, 13, 12, 11, 10};  // what is left of the frame at the shared end
constexpr uint32_t F_06091AB6 = 0x06091AB6u;             // the kind's control task R4: pushes R14
constexpr uint32_t F_06091AB8 = 0x06091AB8u;             // R14 pushed: pushes R13, R14 = R4
constexpr uint32_t F_06091ABC = 0x06091ABCu;             // R14, R13 pushed: pushes R12, R4 = 48
constexpr uint32_t F_06091AC0 = 0x06091AC0u;             // R14 to R12 pushed: pushes PR, the body
constexpr uint32_t F_06091BC8 = 0x06091BC8u;             // the kind's attack decisions of control task R4
constexpr sh2_saves SAVES_06091AB6{14, 13, 12, SH2_PR};  // a push chain
constexpr sh2_saves SAVES_06091BC8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and the direction as a stack word
constexpr uint32_t F_06077064 = 0x06077064u;                           // handler of a floor shadow task
constexpr uint32_t F_06076E2C = 0x06076E2Cu;                           // handler of the object placement task
constexpr uint32_t F_06076970 = 0x06076970u;  // placed object for placement task R4, entry index R5
constexpr uint32_t F_06078A44 = 0x06078A44u;  // handler of the timed column: pushes R14, R14 = R4
constexpr uint32_t F_06078A48 = 0x06078A48u;  // R14 pushed: pushes R13
constexpr uint32_t F_06078A4A = 0x06078A4Au;  // R14, R13 pushed: pushes R12
constexpr uint32_t F_06078A4C = 0x06078A4Cu;  // R14 to R12 pushed: pushes R11
constexpr uint32_t F_06078A4E = 0x06078A4Eu;  // R14 to R11 pushed: pushes PR and MACL, the body
constexpr sh2_saves SAVES_06077064{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06076E2C{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06078004{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060784E6{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060787F0{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06078A44{14, 13, 12, 11, SH2_PR, SH2_MACL};  // the timed column's push chain
constexpr sh2_saves SAVES_06078DFE{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t STARTUP_NAMES = 0x060D2854u;    // the four start-up file names
constexpr uint32_t STARTUP_DIR = 0x060D285Cu;      // the second start-up file's name (its seven offsets)
constexpr uint32_t STARTUP_SPRITES = 0x060D2864u;  // the third, to zfx1 VRAM 0x25C48000
constexpr uint32_t STARTUP_OVERLAY = 0x060D286Du;  // the fourth, to zfx1 VRAM 0x25C68000
constexpr uint32_t FILE_NAMES = 0x060D2D6Cu;       // u32 file-name addresses by file number
constexpr uint32_t RESOURCE_SLOTS = 0x060DBFA8u;   // 14-byte entries: s16 +2, +6, +10 part-set slots
constexpr uint32_t KIND_NAMES = 0x060D2EE4u;       // GAME.BIN's one-variant file names, by resource
constexpr uint32_t DIM_LEVEL = 0x060E01FCu;        // s16: the dim level of modes 6 and 8
constexpr uint32_t LAYOUT_X = 0x060E0210u;         // s16 x 9, then the nine y words
constexpr uint32_t LAYOUT_Y = 0x060E0222u;
constexpr uint32_t PROJECTION_A = 0x060DF95Cu;  // projection_record x 2, 48 bytes each
constexpr uint32_t PROJECTION_B = 0x060DF98Cu;
constexpr uint32_t F_06060288 = 0x06060288u;     // load file R4 to R5 after the file system's set-up
constexpr uint32_t F_060602BA = 0x060602BAu;     // sprite set: file R4 ending at 0x25C48000, R5, R6 colours
constexpr uint32_t F_060602BC = 0x060602BCu;     // R14 pushed: the sprite set's body
constexpr uint32_t F_060602F8 = 0x060602F8u;     // copy part R6 of count part R7 of the package to R4
constexpr uint32_t F_06060324 = 0x06060324u;     // package with three planes: pushes R14
constexpr uint32_t F_06060326 = 0x06060326u;     // R14 pushed: pushes R13
constexpr uint32_t F_06060328 = 0x06060328u;     // R14, R13 pushed: pushes R12
constexpr uint32_t F_0606032A = 0x0606032Au;     // R14 to R12 pushed: pushes R11
constexpr uint32_t F_0606032C = 0x0606032Cu;     // R14 to R11 pushed: the body
constexpr uint32_t F_06060344 = 0x06060344u;     // the three-plane body after its package load
constexpr uint32_t F_060603E8 = 0x060603E8u;     // colour-only package: pushes R14
constexpr uint32_t F_060603EA = 0x060603EAu;     // R14 pushed: pushes R13
constexpr uint32_t F_060603EC = 0x060603ECu;     // R14, R13 pushed: pushes R12
constexpr uint32_t F_060603EE = 0x060603EEu;     // R14 to R12 pushed: pushes R11
constexpr uint32_t F_060603F0 = 0x060603F0u;     // R14 to R11 pushed: the body
constexpr uint32_t F_06060446 = 0x06060446u;     // package with paired blocks: pushes R14
constexpr uint32_t F_06060448 = 0x06060448u;     // R14 pushed: pushes R13
constexpr uint32_t F_0606044A = 0x0606044Au;     // R14, R13 pushed: pushes R12
constexpr uint32_t F_0606044C = 0x0606044Cu;     // R14 to R12 pushed: pushes R11
constexpr uint32_t F_0606044E = 0x0606044Eu;     // R14 to R11 pushed: the body
constexpr uint32_t F_060605A8 = 0x060605A8u;     // load file number R5 to R4; R0 = the end
constexpr uint32_t F_060605CA = 0x060605CAu;     // register the loaded file R4 in slots R5, R6, R7
constexpr uint32_t F_06060674 = 0x06060674u;     // load variant R5 of resource R6 to R4 and register it
constexpr uint32_t F_06061944 = 0x06061944u;     // colour banks R5, R6, R7 of resource R4
constexpr uint32_t F_06061C9C = 0x06061C9Cu;     // flag test of key R4
constexpr uint32_t F_06063B9E = 0x06063B9Eu;     // register the streamed character files: R3 = 8
constexpr uint32_t F_06063BA0 = 0x06063BA0u;     // pushes R14
constexpr uint32_t F_06063BA2 = 0x06063BA2u;     // pushes R13
constexpr uint32_t F_06063BA4 = 0x06063BA4u;     // pushes R12
constexpr uint32_t F_06063BA6 = 0x06063BA6u;     // pushes R11
constexpr uint32_t F_06063BA8 = 0x06063BA8u;     // pushes R10, the registers of the walk
constexpr uint32_t F_06063BB4 = 0x06063BB4u;     // pushes R9
constexpr uint32_t F_06063BB6 = 0x06063BB6u;     // pushes R8
constexpr uint32_t F_06063BB8 = 0x06063BB8u;     // pushes PR: the body
constexpr uint32_t F_06063E6E = 0x06063E6Eu;     // clear the pad words of every object
constexpr uint32_t F_06063F04 = 0x06063F04u;     // start the colour-shift ramp over R4 frames
constexpr uint32_t F_06063FDC = 0x06063FDCu;     // one step of the colour-shift ramp R4
constexpr uint32_t F_060641F8 = 0x060641F8u;     // the display-effect task
constexpr uint32_t F_060643EC = 0x060643ECu;     // blend request: ratio R4, R5 words, R6 source, R7 dest
constexpr uint32_t F_06064470 = 0x06064470u;     // view R4 from description R5
constexpr uint32_t F_06064488 = 0x06064488u;     // the four views of the projection records
constexpr uint32_t F_060644D0 = 0x060644D0u;     // per-line tables on, register shadow 0x9A = R4
constexpr uint32_t F_0606456C = 0x0606456Cu;     // start a 16-step move of object R4 to R5, R6, scale R7
constexpr uint32_t F_060645B4 = 0x060645B4u;     // one step of object R4's move
constexpr uint32_t F_060645EA = 0x060645EAu;     // the layout positions
constexpr uint32_t F_06064636 = 0x06064636u;     // the layout task
constexpr uint32_t F_06065558 = 0x06065558u;     // R0 = the message at the head of the queue
constexpr uint32_t F_06065562 = 0x06065562u;     // R0 = the menu request
constexpr uint32_t F_06065568 = 0x06065568u;     // R0 = the caption request
constexpr sh2_saves SAVES_06060288{SH2_PR};      // and two locals
constexpr sh2_saves SAVES_060602BA{14, SH2_PR};  // and three locals
constexpr sh2_saves SAVES_06060324{14, 13, 12, 11, SH2_PR};  // the three package loaders
constexpr sh2_saves SAVES_06060524{14, 13, SH2_PR};          // and one local
constexpr sh2_saves SAVES_060605A8{14, SH2_PR};
constexpr sh2_saves SAVES_06060674{14, SH2_PR};  // and two locals
constexpr sh2_saves SAVES_06063B9E{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // a push chain; also GAME.BIN's loaders
constexpr sh2_saves SAVES_06063E28{14, SH2_PR};
constexpr sh2_saves SAVES_06063F04{14, 13, 12, 11, SH2_PR};  // also 060640BA
constexpr sh2_saves SAVES_060641F8{14, SH2_PR};
constexpr sh2_saves SAVES_060643EC{SH2_PR};  // and the 16-byte blend block
constexpr sh2_saves SAVES_06064488{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06064636{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr uint32_t F_06064784 = 0x06064784u;  // handler of a fighter status task
constexpr uint32_t F_06064B84 = 0x06064B84u;  // its epilogue: the 16 bytes of locals, PR and R8-R14
constexpr uint32_t F_06064B98 = 0x06064B98u;  // status task R4: the bars, their numbers and the label box
constexpr uint32_t F_06064BAA =
    0x06064BAAu;  // R14..R8 pushed, R14 = the task, R0 = 168: pushes PR, the frame
constexpr uint32_t F_06064BD6 = 0x06064BD6u;  // the frame built, the length at local +16, R2 = the thickness
constexpr uint32_t F_06064C34 = 0x06064C34u;  // the small layout's top, R13 = -9.0
constexpr uint32_t F_06064C3E =
    0x06064C3Eu;  // R13 = the top, R8 = 0xC0, R9 = 060D211A, R10 = local +48, R11 = s
constexpr uint32_t F_0606501E = 0x0606501Eu;  // status task R4: value R5 in big digits, right end R6, y R7
constexpr uint32_t F_060650E0 = 0x060650E0u;  // the same in small digits
constexpr uint32_t F_0606518C = 0x0606518Cu;  // status task R4: the label box, right end R5, y R6
constexpr sh2_saves SAVES_06064784{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 16 bytes of locals
constexpr sh2_saves SAVES_06064B98{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and a 72-byte frame
constexpr sh2_saves SAVES_0606501E{14, 13, 12, 11, SH2_PR};            // also 060650E0
constexpr uint32_t CAPTION_REQUEST = 0x060E0234u;                      // u16: caption number, bit 15 = new
constexpr uint32_t CHOICE_HIDDEN = 0x060E0236u;                        // u16: choices not offered
constexpr uint32_t CHOICE_REQUEST = 0x060E0238u;  // u16: choice set, bit 15 = new; 0 = answered
constexpr uint32_t MESSAGE_QUEUE = 0x060E023Au;   // 5 x u16, entry 0 the head
constexpr uint32_t CAPTION_TABLE = 0x060E0244u;   // u32 each: caption, choice, message and glyph tables
constexpr uint32_t CHOICE_TABLE = 0x060E0248u;
constexpr uint32_t MESSAGE_TABLE = 0x060E024Cu;
constexpr uint32_t GLYPH_TABLE = 0x060E0250u;
constexpr uint32_t PORTRAIT_X = 0x060DC2D4u;         // s16 per position: the portrait's x
constexpr uint32_t EXPRESSION_FRAMES = 0x060DC2DAu;  // s16 x 3 per expression: the talk frames
constexpr uint32_t F_060653F0 = 0x060653F0u;         // message table = R4
constexpr uint32_t F_060653F6 = 0x060653F6u;         // choice table = R4
constexpr uint32_t F_060653FC = 0x060653FCu;         // caption table = R4
constexpr uint32_t F_06065402 = 0x06065402u;         // glyph table = R4
constexpr uint32_t F_06065408 = 0x06065408u;         // message window set-up of task R4
constexpr uint32_t F_060654A8 = 0x060654A8u;         // queue message R4
constexpr uint32_t F_060654CE = 0x060654CEu;         // the queue = message R4 alone
constexpr uint32_t F_060654FA = 0x060654FAu;         // request choice set R4, hidden choices R5
constexpr uint32_t F_06065508 = 0x06065508u;         // request caption R4
constexpr uint32_t F_0606557C = 0x0606557Cu;         // handler of the message window task
constexpr uint32_t F_06065CB0 = 0x06065CB0u;         // upload glyph R5 into cell slot R4 of record R6
constexpr uint32_t F_06065CD8 = 0x06065CD8u;         // upload the end mark into slots R4, R4 + 1 of record R5
constexpr uint32_t F_06065D14 = 0x06065D14u;         // draw the message cells and the portrait of window R4
constexpr uint32_t F_06065E34 = 0x06065E34u;         // draw the choice list of window R4
constexpr uint32_t F_06065F46 = 0x06065F46u;         // draw the caption of window R4
constexpr sh2_saves SAVES_06065408{14, SH2_PR};
constexpr sh2_saves SAVES_06065CD8{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06065D14{14, 13, 12, SH2_PR};  // also 06065F46
constexpr sh2_saves SAVES_06065E34{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr uint32_t F_06068D1C = 0x06068D1Cu;                                     // handler of the camera task
constexpr sh2_saves SAVES_06068D1C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and eight stack words

// The companion display task of an actor.
constexpr uint32_t F_06061408 = 0x06061408u;  // companion display task of actor R4
constexpr sh2_saves SAVES_06061408{14, 13, SH2_PR};
constexpr uint32_t F_06061E48 = 0x06061E48u;     // its chain: R13 pushed
constexpr uint32_t F_06061E4C = 0x06061E4Cu;     // its chain: R11 pushed
constexpr uint32_t F_06061EA6 = 0x06061EA6u;     // its continuation after the register set-up
constexpr uint32_t F_06061F9E = 0x06061F9Eu;     // one step of the camera window of record R4
constexpr sh2_saves SAVES_06061E40{14, 13, 11};  // a push chain: one entry per save
constexpr sh2_saves SAVES_06061E8E{13, 12, 11, 10, 9};
constexpr sh2_saves SAVES_06061F9E{14, 13, SH2_PR};
constexpr uint32_t F_06061A34 = 0x06061A34u;                        // its chain: R13 pushed, R0 = 0
constexpr uint32_t F_06061A38 = 0x06061A38u;                        // its chain: R12 pushed, R13 = R0
constexpr uint32_t F_06061A3C = 0x06061A3Cu;                        // its chain: R11 pushed, R12 = R4
constexpr uint32_t F_06061A40 = 0x06061A40u;                        // its chain: R10 pushed, R4 += 36
constexpr uint32_t F_06061A44 = 0x06061A44u;                        // its chain: R9 pushed
constexpr uint32_t F_06061A46 = 0x06061A46u;                        // its chain: PR pushed, the body
constexpr sh2_saves SAVES_06061A30{14, 13, 12, 11, 10, 9, SH2_PR};  // a push chain: one entry per save

// The section script of a stage.
constexpr uint32_t F_06061260 = 0x06061260u;             // one frame of the section script of event task R4
constexpr uint32_t F_06061264 = 0x06061264u;             // its chain: R13 pushed, R14 = R4
constexpr uint32_t F_06061268 = 0x06061268u;             // its chain: R12 pushed
constexpr uint32_t F_0606126A = 0x0606126Au;             // its chain: PR pushed, the body
constexpr uint32_t F_0606158C = 0x0606158Cu;             // spawn the script entry at the cursor *R4
constexpr uint32_t F_06063E4E = 0x06063E4Eu;             // R0 = the actors in table entries R4..R5
constexpr sh2_saves SAVES_06061260{14, 13, 12, SH2_PR};  // a push chain; and the script position
constexpr uint32_t F_0606367C = 0x0606367Cu;  // load the characters of selection R5 to R4: pushes R14
constexpr uint32_t F_06063680 = 0x06063680u;  // pushes R13
constexpr uint32_t F_06063684 = 0x06063684u;  // pushes R12
constexpr uint32_t F_06063686 = 0x06063686u;  // pushes R11
constexpr uint32_t F_06063688 = 0x06063688u;  // pushes R10
constexpr uint32_t F_0606368A = 0x0606368Au;  // pushes R9
constexpr uint32_t F_0606368C = 0x0606368Cu;  // pushes R8: R9, R10 and T of group A
constexpr uint32_t F_06063694 = 0x06063694u;  // pushes PR: the body
constexpr uint32_t F_06063760 = 0x06063760u;  // the second group's common end, R6 = 15
constexpr uint32_t F_06063796 = 0x06063796u;  // the third group after its one-variant file, R0 = the end
constexpr uint32_t F_0606388C = 0x0606388Cu;  // start the reads of selection R6 to R5, record R4: pushes R14
constexpr uint32_t F_06063894 = 0x06063894u;  // pushes R13
constexpr uint32_t F_06063898 = 0x06063898u;  // pushes R12
constexpr uint32_t F_0606389C = 0x0606389Cu;  // pushes R11: T of group A
constexpr uint32_t F_060638A0 = 0x060638A0u;  // pushes R10
constexpr uint32_t F_060638A2 = 0x060638A2u;  // pushes R9
constexpr uint32_t F_060638A4 = 0x060638A4u;  // pushes R8
constexpr uint32_t F_060638A6 = 0x060638A6u;  // pushes PR: the body
constexpr uint32_t F_06063B00 = 0x06063B00u;  // the fourth group's file completed, then the last group
constexpr sh2_saves SAVES_0606367C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // a push chain; and one local
constexpr sh2_saves SAVES_0606388C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // a push chain; and three locals

// The knock-back reactions' frames and inner entries.
constexpr uint32_t F_0606C70E = 0x0606C70Eu;  // kind 8: the y step, R1 = the strength << 16
constexpr uint32_t F_0606CA68 = 0x0606CA68u;  // kind 13: R0 = ky, R4 = 64
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;  // kind 21: R0 = ky, R6 = 64
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;  // kind 23: the posture flag, R0 = 272
constexpr uint32_t F_0606CC6C = 0x0606CC6Cu;  // kind 22: both speeds, the divisors loaded
constexpr uint32_t F_0606CD04 = 0x0606CD04u;  // kind 23: the divisors but R6
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;  // kind 23: the y step, R0 = 276
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;  // kind 23: +140 = -MACL
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // kind 67: after the two resets
constexpr uint32_t F_0606C612 = 0x0606C612u;  // kind 67: the divisors
constexpr uint32_t F_0606C62E = 0x0606C62Eu;  // kind 67: R0 = R4, taken as kx
constexpr uint32_t F_0606C66E = 0x0606C66Eu;  // kind 67: +140 = -MACL
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;  // kind 15: the plain writes, R3 = the action, R4 = 0
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;  // kind 15: the product, R1 = +148, R2 = kx << 5
constexpr uint32_t F_0606CF74 = 0x0606CF74u;  // kinds 16/17: +140 = -MACL at R1
constexpr sh2_saves SAVES_0606C6AC{14, 13, SH2_PR, SH2_MACL};  // kinds 8-13, 16-23
constexpr sh2_saves SAVES_0606C5DE{14, SH2_PR, SH2_MACL};      // kinds 14, 15, 67

// The kernel's flag words (the test is F_06061C9C).
constexpr uint32_t F_06061CC6 = 0x06061CC6u;    // flag set of key R4
constexpr uint32_t F_06061CCC = 0x06061CCCu;    // its step: R3 = R5 = the key, R2 = the shift; pushes R8
constexpr uint32_t F_06061CD0 = 0x06061CD0u;    // its step: R3 = the word index; pushes PR, the update
constexpr uint32_t F_06061CF4 = 0x06061CF4u;    // flag clear of key R4
constexpr sh2_saves SAVES_06061C9C{8, SH2_PR};  // and a copy of R4 (also 06061CC6, 06061CF4)
constexpr uint32_t ACTOR_SPAWN = 0x060E01C8u;   // the 24-byte spawn request of every kind's actor
constexpr uint32_t F_0606196A = 0x0606196Au;    // spawn kind R4 in slot R5 at X R6, depth R7
constexpr uint32_t F_06062438 = 0x06062438u;    // spawn the missing cast actors at X R4, depth R5
constexpr uint32_t F_06062440 = 0x06062440u;    // its chain: R14 pushed, R14 = X, R3 = the slots, R4 = 0
constexpr uint32_t F_06062444 = 0x06062444u;    // R14, R13 pushed, R0 = 0
constexpr uint32_t F_06062448 = 0x06062448u;    // R14 to R12 pushed, R13 = depth
constexpr uint32_t F_0606244A = 0x0606244Au;    // R14 to R11 pushed
constexpr uint32_t F_0606244C = 0x0606244Cu;    // R14 to R10 pushed
constexpr uint32_t F_06062452 = 0x06062452u;    // all pushed, R5 = the spawn request, R11 = the actors
constexpr uint32_t F_06062480 = 0x06062480u;    // kind 2's spawn after the flag test (T = flag clear)
constexpr uint32_t F_060624B0 = 0x060624B0u;    // kinds 5 and 3 (R3 = kind 5's slot word)
constexpr sh2_saves SAVES_06062438{14, 13, 12, 11, 10, SH2_PR};

// The match status queries.
constexpr uint32_t F_06061D24 = 0x06061D24u;  // status scan: R0 = the first fixed actor still busy
constexpr uint32_t F_06061D3A = 0x06061D3Au;  // its check 2: slot 4
constexpr uint32_t F_06061D4E = 0x06061D4Eu;  // check 3: slot 5
constexpr uint32_t F_06061D62 = 0x06061D62u;  // check 4: slot 6 and its child task's actor
constexpr uint32_t F_06061D86 = 0x06061D86u;  // check 5: slot 0
constexpr uint32_t F_06061D9A = 0x06061D9Au;  // check 6: slot 1
constexpr uint32_t F_06061DAE = 0x06061DAEu;  // check 7: slot 2
constexpr uint32_t F_06061DC4 = 0x06061DC4u;  // check 8: no player -> -1
constexpr uint32_t F_06061DD6 = 0x06061DD6u;  // R0 = 0 (the shared leaf)
constexpr uint32_t F_06061DDC = 0x06061DDCu;  // update-suppression test
constexpr uint32_t F_06061DEE = 0x06061DEEu;  // its second step: phase OR pause (the shared leaf)
constexpr uint32_t F_060620EA = 0x060620EAu;  // jump of actor R4 to X R5, depth R6 in R7 frames
constexpr uint32_t F_060621E8 = 0x060621E8u;  // its chain: R14 pushed
constexpr uint32_t F_060621EC = 0x060621ECu;  // R14, R13 pushed, R14 = the actor
constexpr uint32_t F_060621F0 = 0x060621F0u;  // R14 to R12 pushed, R13 = the X
constexpr uint32_t F_060621F4 = 0x060621F4u;  // R14 to R11 pushed, R11 = 0
constexpr uint32_t F_060621F8 = 0x060621F8u;  // R14 to R10 pushed, R12 = 0
constexpr uint32_t F_060621FE = 0x060621FEu;  // R14 to R9 pushed, R9 = 1, R10 = the absolute value
constexpr uint32_t F_0606235C = 0x0606235Cu;  // line burst over actor R4
constexpr sh2_saves SAVES_06062084{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060621E4{14, 13, 12, 11, 10, 9, SH2_PR};  // a push chain; and R6 on the stack
constexpr sh2_saves SAVES_0606235C{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// The motion-mode bodies' inner entries (inside the body's frame, R14 = the actor).
constexpr uint32_t F_0606AA00 = 0x0606AA00u;  // mode 19: the effect when T is set
constexpr uint32_t F_0606AA36 = 0x0606AA36u;  // mode 19: X moves by R4, R0 = 136
constexpr uint32_t F_0606AA5C = 0x0606AA5Cu;  // mode 19: height = R2, R0 = 128
constexpr uint32_t F_0606AAF4 = 0x0606AAF4u;  // mode 20: request +42 = R2 (R0 = 42, R4 = the request)
constexpr uint32_t F_0606AB1C = 0x0606AB1Cu;  // mode 20: X = R2 + the long at R3, R0 = 124
constexpr uint32_t F_0606ABD6 = 0x0606ABD6u;  // mode 21: the landing when byte [R14 + R0] = R3
constexpr uint32_t F_0606ADC4 = 0x0606ADC4u;  // mode 6: the stance decision, R4 = the action
constexpr uint32_t F_0606AED8 = 0x0606AED8u;  // mode 7: X = R2 + the long at R3, R0 = 124
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;  // mode 7: the height step and the slide's end
constexpr uint32_t F_0606AF70 = 0x0606AF70u;  // mode 8: action 109, or 110 with button 0x0020
constexpr uint32_t F_0606AFA2 = 0x0606AFA2u;  // mode 8: X speed = R5 when R4 is negative
constexpr uint32_t F_0606AFD4 = 0x0606AFD4u;  // mode 8: X = R2 - the long at R14 + R3, R0 = 124

// Mode 9's inner entries and the hurt voice's frame and entries.
constexpr uint32_t F_0606B122 = 0x0606B122u;  // mode 9: R4 = the long at R14 + R0, R0 the magnitude
constexpr uint32_t F_0606B144 = 0x0606B144u;  // mode 9: X = R2 + R3 (R0 = 124), then the gravity
constexpr uint32_t F_0606B058 = 0x0606B058u;  // hurt voice: the type R0 from 17 on
constexpr uint32_t F_0606B08A = 0x0606B08Au;  // hurt voice: 214 when T is set
constexpr uint32_t F_0606B0DE = 0x0606B0DEu;  // hurt voice: 207
constexpr uint32_t F_0606B100 = 0x0606B100u;  // hurt voice: 237
constexpr sh2_saves SAVES_0606B038{14, SH2_PR};

// The setters' inner entries (inside the setter's frame, R14 = the actor).
constexpr uint32_t F_0606BD60 = 0x0606BD60u;  // air jump: X speed = the away speed of button 0x40
constexpr uint32_t F_0606BE0A = 0x0606BE0Au;  // landing: R4 = 28, then the shake test (R13 = the weight)
constexpr uint32_t F_0606BE90 = 0x0606BE90u;  // fall: the routine at R2 called, then the stores
constexpr uint32_t F_0606C078 = 0x0606C078u;  // action 162: the speed clear, the stores, the tail
constexpr uint32_t F_0606C15E = 0x0606C15Eu;  // action 170: R4 = R14, the speed clear, the stores, the tail

// The slide reactions' inner entries (kinds 64 to 66).
constexpr uint32_t F_0606C4EC = 0x0606C4ECu;  // kind 64: X speed R3 at R14 + R0, the brake R2 12 bytes on
constexpr uint32_t F_0606C528 = 0x0606C528u;  // kind 65: the strength at R14 + R0 halved into the push
constexpr uint32_t F_0606C55E = 0x0606C55Eu;  // kind 66: R14 pushed, pushes PR
constexpr uint32_t F_0606C582 = 0x0606C582u;  // kind 66: the mode R2 at R14 + R0, the flag, the push

// The motion modes' remaining inner entries.
constexpr uint32_t F_0606AE20 = 0x0606AE20u;  // mode 6: R14 popped, then the stance test of action 40
constexpr uint32_t F_0606B4B4 = 0x0606B4B4u;  // mode 10: with T the height = R4 and the bounce, the count
constexpr uint32_t F_0606B5B4 = 0x0606B5B4u;  // mode 11: the routine at R3 called, the count
constexpr uint32_t F_0606B69C = 0x0606B69Cu;  // mode 13: the pop-up when the byte at R4 + R0 is set
constexpr uint32_t F_0606B826 = 0x0606B826u;  // mode 16: R2 at R14 + R0, then the end test
constexpr uint32_t F_0606B9F0 = 0x0606B9F0u;  // mode 24: R3 at R4 + R0 (halfword), then the clamp
constexpr uint32_t F_0606BA8C = 0x0606BA8Cu;  // mode 25: X -= R4, then the speed and the end

// The leaves the stage overlay ST031.BIN holds.
constexpr uint32_t F_0609B4C2 = 0x0609B4C2u;  // the airborne computer control, past its push of R14

// The actor services' and stage objects' inner entries VS.BIN names, and the stage-object spawn.
constexpr uint32_t F_0606D044 = 0x0606D044u;  // tail: +272 = R4, +212 = R4 (R0 = 263), pops R14, PR
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;  // heavy landing of action 114 from its impact sound on
constexpr uint32_t F_0606D428 = 0x0606D428u;  // depth-line change: the middle line's destination stored
constexpr uint32_t F_0606D66E = 0x0606D66Eu;  // tail: mode R2, +272 = R3 (R0 = 263), pops R14, PR
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;  // tail: +272 = R3 (R0 = 263), pops R14, PR
constexpr uint32_t F_0606E0E0 = 0x0606E0E0u;  // slide step: the second momentum (R0 = 220, R5 = 0x10000)
constexpr uint32_t F_0606E338 = 0x0606E338u;  // camera keeping: count R3 stored, the actor's own point
constexpr uint32_t F_0606F434 = 0x0606F434u;  // list-B box appender, R14 and R13 already pushed
constexpr uint32_t F_0606F474 = 0x0606F474u;  // list-B box appender: the mirrored owner's centre X
constexpr uint32_t F_0606F9C2 = 0x0606F9C2u;  // list-D box appender: the mirrored owner's centre X
constexpr uint32_t F_0606F364 = 0x0606F364u;  // list-E box appender from the height half-size
constexpr uint32_t F_06070462 = 0x06070462u;  // status save, R14 pushed (R0 = the slot byte's offset)
constexpr uint32_t F_06070464 = 0x06070464u;  // status save, R14 and R13 pushed
constexpr uint32_t F_06070466 = 0x06070466u;  // status save, R14, R13 and R12 pushed
constexpr uint32_t F_06070468 = 0x06070468u;  // status save, R14 to R11 pushed
constexpr uint32_t STAGE_SPAWN_KINDS = 0x060769DCu;  // s16 x 27: how each kind spawns, from 060769DA
constexpr uint32_t STAGE_SPAWN_BASE = 0x060769DAu;
constexpr uint32_t STAGE_KIND_VALUES = 0x06076BDCu;  // s16 x 24: the values of kinds 3..26, from 06076B86
constexpr uint32_t STAGE_KIND_BASE = 0x06076B86u;
constexpr uint32_t STAGE_PARAMS = 0x060D8E60u;  // actor_params block of every stage object
constexpr sh2_saves SAVES_06076970{14, 13, 12, 11, SH2_PR};
constexpr uint32_t F_06061B2C = 0x06061B2Cu;  // its step after kind 2's lookup (R0 = the answer)
constexpr uint32_t F_06061B58 = 0x06061B58u;  // its step before kind 4's lookup
constexpr uint32_t F_06061B94 = 0x06061B94u;  // its free-slot search of kind 1
constexpr uint32_t F_06061C5E = 0x06061C5Eu;  // its closing step: the running state, the flow hook
constexpr uint32_t F_060620F6 = 0x060620F6u;  // the depth-line jump's second step (R14 to R11 pushed)
constexpr uint32_t F_060621BC = 0x060621BCu;  // the depth-line jump's end (R13 = the frames)
constexpr sh2_saves SAVES_060620EA{14, 13, 12, 11, SH2_PR};  // and a stack word; 060620F6 pushes PR
constexpr uint32_t F_060619D8 = 0x060619D8u;  // the kind-6 actor with request flags R0: pushes R14
constexpr uint32_t F_060619DA = 0x060619DAu;  // the kind-6 actor with request flags R0: pushes PR

// Inner entries of the motion step and its modes that TVS.BIN names (canonical addresses).
constexpr uint32_t F_0606A8E8 = 0x0606A8E8u;  // mode 1: X -= R5 at R4 + R0, then the height and the fall
constexpr uint32_t F_0606A9B4 = 0x0606A9B4u;  // mode 3: X -= R4 at R14 + R0, then the height and the hold
constexpr uint32_t F_0606AC80 = 0x0606AC80u;  // mode 4: the held bit 0x40, then the stop and the end
constexpr uint32_t F_0606ACB2 = 0x0606ACB2u;  // mode 4: X speed 0, then the animation-end test
constexpr uint32_t F_0606AD06 = 0x0606AD06u;  // mode 5: X = R3 - R4 at R14 + R0, then gravity and on
constexpr uint32_t F_0606AD28 = 0x0606AD28u;  // mode 5: the air jump, then the landing
constexpr uint32_t F_0606AD4A = 0x0606AD4Au;  // mode 5: the landing, height R3 against floor R4
constexpr uint32_t F_0606BCA0 = 0x0606BCA0u;  // take-off end: the airborne action from T (X speed > 0)
constexpr uint32_t F_0606BD86 = 0x0606BD86u;  // air jump: action R1 at R14 + R0, then the mode
constexpr uint32_t F_0606C114 = 0x0606C114u;  // action 169: the stores after the resets
constexpr uint32_t F_0606C186 = 0x0606C186u;  // action 171: past the saves, R4 = the actor
constexpr uint32_t F_0606C1AA = 0x0606C1AAu;  // action 171: crouch flag R2, then the tail to R3
constexpr uint32_t F_0606C256 = 0x0606C256u;  // action 192: mode R2 at R14 + R0, crouch flag 0, return
constexpr uint32_t F_0606A65E = 0x0606A65Eu;  // reaction dispatcher: the chain from code 6, R0 = the code
constexpr uint32_t F_0606A684 = 0x0606A684u;  // reaction dispatcher: the chain from code 11
constexpr uint32_t F_0606A6AC = 0x0606A6ACu;  // reaction dispatcher: the chain from codes 16 and 17
constexpr uint32_t F_0606A6D4 = 0x0606A6D4u;  // reaction dispatcher: the chain from code 21
constexpr uint32_t F_0606A71C = 0x0606A71Cu;  // reaction dispatcher: codes 37, 53, 64 to 67 and 255
constexpr uint32_t F_0606A744 = 0x0606A744u;  // reaction dispatcher: the jump to code 2's reaction
constexpr uint32_t F_0606A776 = 0x0606A776u;  // reaction dispatcher: the jump to code 10's reaction
constexpr uint32_t F_0606A7B2 = 0x0606A7B2u;  // reaction dispatcher: the jump to code 22's reaction
constexpr uint32_t F_0606C296 = 0x0606C296u;  // code 2: the push from R2 + R3 + T at R14 + R0, the brake
constexpr uint32_t F_0606C336 = 0x0606C336u;  // codes 34, 35: action R3 at R14 + R0, mode R2, stance R4
constexpr uint32_t F_0606C4DC = 0x0606C4DCu;  // code 64: the push from R3's low byte, the brake
constexpr uint32_t F_0606E650 = 0x0606E650u;  // points: past the level loop, T = no level gained
constexpr uint32_t F_0606E824 = 0x0606E824u;  // frame load: the copies from frame record R13 into block R14
constexpr uint32_t F_0606D3AA = 0x0606D3AAu;  // depth change: direction bit R3 into the held word, the hop
constexpr uint32_t F_0606D296 = 0x0606D296u;  // fall of a beaten actor: the request from its height on
constexpr uint32_t F_0606D306 = 0x0606D306u;  // fall of a beaten actor: from the shake test on
constexpr uint32_t F_0606DD08 =
    0x0606DD08u;  // computer guard: the count R0's step (R13 = record, R14 = actor)
constexpr uint32_t F_0606C820 = 0x0606C820u;  // code 9: the previous action's test, R4 = that action
constexpr uint32_t F_0606CA96 = 0x0606CA96u;  // code 13: the previous action R0 past its test for 101
constexpr uint32_t F_0606CB9C = 0x0606CB9Cu;  // code 21: the plain stores from R0, R2, R3, then on
constexpr uint32_t F_0606CEE4 = 0x0606CEE4u;  // code 15: the height acceleration at R14 + R0 halved
constexpr uint32_t F_0606B0DC = 0x0606B0DCu;  // hurt voice: sound 207 through the routine at R14
constexpr uint32_t F_0606B1DC = 0x0606B1DCu;  // mode 9: the hitter's word unless T, then the side on
constexpr uint32_t F_0606B2C4 = 0x0606B2C4u;  // mode 9: the recovery, R3 = the pad word kept
constexpr uint32_t F_0606B3AE = 0x0606B3AEu;  // mode 9: the landing's last actions, R4 = action, T = 103
constexpr uint32_t F_0606B410 = 0x0606B410u;  // mode 10: from the X step
constexpr uint32_t F_0606B44E = 0x0606B44Eu;  // mode 10: from the height speed step
constexpr uint32_t F_0606B618 = 0x0606B618u;  // mode 12: the jitter of a press, then the count
constexpr uint32_t F_0606B6B4 = 0x0606B6B4u;  // mode 13: the pop-up past its two resets
constexpr uint32_t F_0606B8F0 = 0x0606B8F0u;  // mode 18: height speed R2 + [R4 + R3] at R4 + R0, then on
constexpr uint32_t F_0606B988 = 0x0606B988u;  // mode 22: state R0 at R5 + 2, return
constexpr uint32_t F_0606BA32 = 0x0606BA32u;  // mode 24: the end test by T
constexpr uint32_t F_0606A9EC = 0x0606A9ECu;  // mode 19: the frame's remainder through R3, R0 = 87
constexpr uint32_t F_0606AA48 = 0x0606AA48u;  // mode 19: X -= R4 at R14 + R0, then the height and the end
constexpr uint32_t F_0606AB00 = 0x0606AB00u;  // mode 20: the request's display word, the effect and on
constexpr uint32_t F_0606AB34 = 0x0606AB34u;  // mode 20: the height step and the end
constexpr uint32_t F_0606AB66 = 0x0606AB66u;  // mode 21: past the saves, R4 = the actor
constexpr uint32_t F_0606ABCA = 0x0606ABCAu;  // mode 21: the floor test against R1
constexpr uint32_t F_0606ABFC = 0x0606ABFCu;  // mode 21: phase R3 at R14 + R0, then the effect
constexpr uint32_t F_0606AC2E = 0x0606AC2Eu;  // mode 21: the end test
constexpr uint32_t F_0606BAB8 = 0x0606BAB8u;  // mode 25: the stop test, R4 & R3 through the routine at R2
constexpr uint32_t F_0609284C = 0x0609284Cu;  // per-type set-up of block 678
constexpr uint32_t F_060938CE = 0x060938CEu;  // per-type move-input check of block 914
constexpr uint32_t F_06093FDE = 0x06093FDEu;  // per-type check step of motion block 944
constexpr uint32_t F_06094054 = 0x06094054u;  // per-type motion step of motion block 944
constexpr uint32_t F_06094108 = 0x06094108u;  // per-type reaction step of block 914
constexpr uint32_t F_060947AC = 0x060947ACu;  // per-type set-up of block 618
constexpr uint32_t F_06097AD4 = 0x06097AD4u;  // per-type move-input check of block 818
constexpr uint32_t F_0609820C = 0x0609820Cu;  // per-type check step of motion block 848
constexpr uint32_t F_06098276 = 0x06098276u;  // per-type motion step of motion block 848
constexpr uint32_t F_06098524 = 0x06098524u;  // per-type reaction step of block 818
constexpr uint32_t F_06098DB8 = 0x06098DB8u;  // per-type set-up of block 698
constexpr uint32_t F_0609A488 = 0x0609A488u;  // per-type move-input check of block 946
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  // per-type check step of motion block 976
constexpr uint32_t F_0609AC66 = 0x0609AC66u;  // per-type motion step of motion block 976
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;  // per-type reaction step of block 946
constexpr uint32_t F_0609B480 = 0x0609B480u;  // per-type set-up of block 708
constexpr uint32_t F_0609E818 = 0x0609E818u;  // per-type move-input check of block 962
constexpr uint32_t F_0609EF50 = 0x0609EF50u;  // per-type check step of motion block 992
constexpr uint32_t F_0609EFBA = 0x0609EFBAu;  // per-type motion step of motion block 992
constexpr uint32_t F_0609F224 = 0x0609F224u;  // per-type reaction step of block 962
constexpr uint32_t F_0609FAB8 = 0x0609FAB8u;  // per-type set-up of block 396
constexpr uint32_t F_060A075C = 0x060A075Cu;  // per-type move-input check of block 610
constexpr uint32_t F_060A0C18 = 0x060A0C18u;  // per-type check step of motion block 640
constexpr uint32_t F_060A0C7E = 0x060A0C7Eu;  // per-type motion step of motion block 640
constexpr uint32_t F_060A0D06 = 0x060A0D06u;  // per-type reaction step of block 610
constexpr uint32_t F_060A1424 = 0x060A1424u;  // per-type set-up of block 406
constexpr uint32_t F_060A4C6E = 0x060A4C6Eu;  // per-type move-input check of block 626
constexpr uint32_t F_060A51E8 = 0x060A51E8u;  // per-type check step of motion block 656
constexpr uint32_t F_060A524A = 0x060A524Au;  // per-type motion step of motion block 656
constexpr uint32_t F_060A53EE = 0x060A53EEu;  // per-type reaction step of block 626
constexpr uint32_t F_060A5ED8 = 0x060A5ED8u;  // per-type set-up of block 598
constexpr uint32_t F_060A803C = 0x060A803Cu;  // per-type move-input check of block 786
constexpr uint32_t F_060A87F4 = 0x060A87F4u;  // per-type check step of motion block 816
constexpr uint32_t F_060A885E = 0x060A885Eu;  // per-type motion step of motion block 816
constexpr uint32_t F_060A91A8 = 0x060A91A8u;  // per-type reaction step of block 786
constexpr uint32_t F_060AB36C = 0x060AB36Cu;  // per-type set-up of block 638
constexpr uint32_t F_060AC5FC = 0x060AC5FCu;  // per-type move-input check of block 850
constexpr uint32_t F_060ACC84 = 0x060ACC84u;  // per-type check step of motion block 880
constexpr uint32_t F_060ACCE6 = 0x060ACCE6u;  // per-type motion step of motion block 880
constexpr uint32_t F_060ACE44 = 0x060ACE44u;  // per-type reaction step of block 850
constexpr uint32_t F_060AD404 = 0x060AD404u;  // per-type set-up of block 628
constexpr uint32_t F_060AD96C = 0x060AD96Cu;  // per-type move-input check of block 834
constexpr uint32_t F_060ADC64 = 0x060ADC64u;  // per-type check step of motion block 864
constexpr uint32_t F_060ADCC2 = 0x060ADCC2u;  // per-type motion step of motion block 864
constexpr uint32_t F_060ADD08 = 0x060ADD08u;  // per-type reaction step of block 834
constexpr uint32_t F_060AE278 = 0x060AE278u;  // per-type set-up of block 296
constexpr uint32_t F_060AEDFC = 0x060AEDFCu;  // per-type move-input check of block 336
constexpr uint32_t F_060AF37C = 0x060AF37Cu;  // per-type check step of motion block 360
constexpr uint32_t F_060AF3D6 = 0x060AF3D6u;  // per-type motion step of motion block 360
constexpr uint32_t F_060AF440 = 0x060AF440u;  // per-type reaction step of block 336
constexpr uint32_t F_060AF978 = 0x060AF978u;  // per-type set-up of block 306
constexpr uint32_t F_060AF986 = 0x060AF986u;  // type AF978: starter 23/19, forward at 5.0
constexpr uint32_t F_060AF9B8 = 0x060AF9B8u;  // type AF978: starter 24/21, back hop
constexpr uint32_t F_060AF9F2 = 0x060AF9F2u;  // type AF978: starter 161/21 with the momentum
constexpr uint32_t F_060AFA3A = 0x060AFA3Au;  // type AF978: starter 169/20 with the momentum
constexpr uint32_t F_060AFA72 = 0x060AFA72u;  // type AF978: starter 184/2 onto the ground
constexpr uint32_t F_060AFAE8 = 0x060AFAE8u;  // type AF978: starter 216/2 with the momentum
constexpr uint32_t F_060AFB1A = 0x060AFB1Au;  // type AF978: starter 217/26 with the momentum
constexpr uint32_t F_060AFB4C = 0x060AFB4Cu;  // type AF978: starter 218/27 with the momentum
constexpr uint32_t F_060AFB7A = 0x060AFB7Au;  // type AF978: starter 226/28, the short leap
constexpr uint32_t F_060AFBC0 = 0x060AFBC0u;  // type AF978: starter 227/28, the long leap
constexpr uint32_t F_060AFC3C = 0x060AFC3Cu;  // type AF978: starter 220/29, the dive
constexpr uint32_t F_060AFC74 = 0x060AFC74u;  // type AF978: starter 222/29, the rebounding dive
constexpr uint32_t F_060AFCB8 = 0x060AFCB8u;  // type AF978: starter 224/5, speeds kept
constexpr uint32_t F_060AFCDA = 0x060AFCDAu;  // type AF978: starter 225/5, speeds kept
constexpr uint32_t F_060AFCFC = 0x060AFCFCu;  // type AF978: starter 234/30 at 2.5
constexpr uint32_t F_060AFD32 = 0x060AFD32u;  // type AF978: starter 234/30 at 4.5
constexpr uint32_t F_060AFD90 = 0x060AFD90u;  // type AF978: starter 237/31, the hop
constexpr uint32_t F_060AFDD2 = 0x060AFDD2u;  // type AF978: gauge starter 232/32 (256)
constexpr uint32_t F_060AFE12 = 0x060AFE12u;  // type AF978: gauge starter 228/33 (96)
constexpr uint32_t F_060AFE4C = 0x060AFE4Cu;  // type AF978: gauge starter 228/34 (32)
constexpr uint32_t F_060AFE86 = 0x060AFE86u;  // type AF978: gauge starter 229/35 (64)
constexpr uint32_t F_060AFEEC = 0x060AFEECu;  // type AF978: gauge starter 230/36 (192)
constexpr uint32_t F_060AFF26 = 0x060AFF26u;  // type AF978: starter 54/38, the delayed gauge move
constexpr uint32_t F_060AFF52 = 0x060AFF52u;  // type AF978: mode 38, the countdown
constexpr uint32_t F_060AFFD8 = 0x060AFFD8u;  // type AF978: mode 26, the child and four sparks
constexpr sh2_saves SAVES_060AFFD8{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_060B01D4 = 0x060B01D4u;  // type AF978: mode 27, the stand
constexpr uint32_t F_060B032C = 0x060B032Cu;  // type AF978: mode 29, the dive
constexpr sh2_saves SAVES_060B032C{14, 13, SH2_PR};
constexpr uint32_t F_060B04C4 = 0x060B04C4u;  // type AF978: mode 30, the throw
constexpr sh2_saves SAVES_060B04C4{14, 13, SH2_PR, SH2_MACL};
constexpr uint32_t F_060B06B6 = 0x060B06B6u;  // type AF978: mode 32, the charged beam
constexpr uint32_t F_060B0CBC = 0x060B0CBCu;  // type AF978: mode 33, the projectile fan
constexpr sh2_saves SAVES_060B06B6{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 4-byte local
constexpr sh2_saves SAVES_060B0CBC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and 16 bytes of locals
constexpr uint32_t F_060B0FC0 = 0x060B0FC0u;  // type AF978: mode 34, the gauge fan
constexpr sh2_saves SAVES_060B0FC0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and 12 bytes of locals
constexpr uint32_t F_060B12C0 = 0x060B12C0u;  // type AF978: mode 35, the rays and companion
constexpr uint32_t F_060B15BE = 0x060B15BEu;  // type AF978: mode 36, the circle
constexpr uint32_t F_060B1820 = 0x060B1820u;  // per-type move-input check of block 352
constexpr uint32_t F_060B1A5E = 0x060B1A5Eu;  // type AF978: check of bit 1
constexpr sh2_saves SAVES_060B12C0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 4-byte local
constexpr sh2_saves SAVES_060B15BE{14, 13, 12, 11, SH2_PR, SH2_MACL};            // and 8 bytes of locals
constexpr sh2_saves SAVES_060B1A5E{14, 13, SH2_PR};
constexpr uint32_t F_060B1C8E = 0x060B1C8Eu;             // type AF978: check of bit 2
constexpr uint32_t AF978_COMPANION_TABLE = 0x060D7E04u;  // the table the bit-2 check's companion reads
constexpr sh2_saves SAVES_060B1C8E{14, 13, SH2_PR};
constexpr uint32_t F_060B1FB4 = 0x060B1FB4u;  // type AF978: check of bit 4
constexpr sh2_saves SAVES_060B1FB4{14, SH2_PR};
constexpr uint32_t F_060B208A = 0x060B208Au;  // per-type check step of motion block 376
constexpr uint32_t F_060B2100 = 0x060B2100u;  // per-type motion step of motion block 376
constexpr uint32_t F_060B21D0 = 0x060B21D0u;  // per-type reaction step of block 352
constexpr uint32_t F_060B299C = 0x060B299Cu;  // per-type set-up of block 718
constexpr uint32_t F_060B36E8 = 0x060B36E8u;  // per-type move-input check of block 978
constexpr uint32_t F_060B3D16 = 0x060B3D16u;  // per-type check step of motion block 1008
constexpr uint32_t F_060B3D7C = 0x060B3D7Cu;  // per-type motion step of motion block 1008
constexpr uint32_t F_060B3E16 = 0x060B3E16u;  // per-type reaction step of block 978
constexpr uint32_t F_060B45FC = 0x060B45FCu;  // per-type set-up of block 648
constexpr uint32_t F_060B4DFC = 0x060B4DFCu;  // per-type move-input check of block 866
constexpr uint32_t F_060B53D8 = 0x060B53D8u;  // per-type check step of motion block 896
constexpr uint32_t F_060B5446 = 0x060B5446u;  // per-type motion step of motion block 896
constexpr uint32_t F_060B54A4 = 0x060B54A4u;  // per-type reaction step of block 866
constexpr uint32_t F_060B5C40 = 0x060B5C40u;  // per-type set-up of block 226
constexpr uint32_t F_060B5FD6 = 0x060B5FD6u;  // per-type move-input check of block 236
constexpr uint32_t F_060B63E8 = 0x060B63E8u;  // per-type check step of motion block 248
constexpr uint32_t F_060B64B4 = 0x060B64B4u;  // per-type motion step of motion block 248
constexpr uint32_t F_060B6512 = 0x060B6512u;  // per-type reaction step of block 236
constexpr uint32_t F_060B6E08 = 0x060B6E08u;  // per-type set-up of block 366
constexpr uint32_t F_060B7150 = 0x060B7150u;  // per-type move-input check of block 568
constexpr uint32_t F_060B7548 = 0x060B7548u;  // per-type check step of motion block 592
constexpr uint32_t F_060B75F8 = 0x060B75F8u;  // per-type motion step of motion block 592
constexpr uint32_t F_060B7660 = 0x060B7660u;  // per-type reaction step of block 568
constexpr uint32_t F_060B7E38 = 0x060B7E38u;  // per-type set-up of block 236
constexpr uint32_t F_060B8180 = 0x060B8180u;  // per-type move-input check of block 252
constexpr uint32_t F_060B854A = 0x060B854Au;  // per-type check step of motion block 264
constexpr uint32_t F_060B85F8 = 0x060B85F8u;  // per-type motion step of motion block 264
constexpr uint32_t F_060B8708 = 0x060B8708u;  // per-type reaction step of block 252
constexpr uint32_t F_060B8B90 = 0x060B8B90u;  // per-type set-up of block 356
constexpr uint32_t F_060B8EA6 = 0x060B8EA6u;  // per-type move-input check of block 552
constexpr uint32_t F_060B9210 = 0x060B9210u;  // per-type check step of motion block 576
constexpr uint32_t F_060B9298 = 0x060B9298u;  // per-type motion step of motion block 576
constexpr uint32_t F_060B9306 = 0x060B9306u;  // per-type reaction step of block 552
constexpr uint32_t F_060B978C = 0x060B978Cu;  // per-type set-up of block 608
constexpr uint32_t F_060B9FB6 = 0x060B9FB6u;  // per-type move-input check of block 802
constexpr uint32_t F_060BA45E = 0x060BA45Eu;  // per-type check step of motion block 832
constexpr uint32_t F_060BA4CA = 0x060BA4CAu;  // per-type motion step of motion block 832
constexpr uint32_t F_060BA528 = 0x060BA528u;  // per-type reaction step of block 802
constexpr uint32_t F_060BA9EC = 0x060BA9ECu;  // per-type set-up of block 316
constexpr uint32_t F_060BC094 = 0x060BC094u;  // per-type move-input check of block 368
constexpr uint32_t F_060BC440 = 0x060BC440u;  // per-type check step of motion block 392
constexpr uint32_t F_060BC498 = 0x060BC498u;  // per-type motion step of motion block 392
constexpr uint32_t F_060BC552 = 0x060BC552u;  // per-type reaction step of block 368
constexpr uint32_t F_060BC96C = 0x060BC96Cu;  // per-type set-up of block 558
constexpr uint32_t F_060BCA44 = 0x060BCA44u;  // type 8760: mode 17, the break-up after the landing
constexpr sh2_saves SAVES_060BCA44{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // and a 4-byte local
constexpr uint32_t F_060BCD60 = 0x060BCD60u;  // type 8760: mode 26, the volley of sprite children
constexpr sh2_saves SAVES_060BCD60{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr uint32_t F_060BD2EE = 0x060BD2EEu;  // type 8760: mode 27, the air attack
constexpr sh2_saves SAVES_060BD2EE{14, SH2_PR, SH2_MACL};
constexpr uint32_t F_060BD3F8 = 0x060BD3F8u;  // type 8760: mode 28, the charge and its release
constexpr sh2_saves SAVES_060BD3F8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 4-byte local
constexpr uint32_t F_060BD9FC = 0x060BD9FCu;    // per-type move-input check of block 722
constexpr uint32_t F_060BDDDC = 0x060BDDDCu;    // per-type check step of motion block 752
constexpr uint32_t F_060BDE54 = 0x060BDE54u;    // per-type motion step of motion block 752
constexpr uint32_t F_060BDEB6 = 0x060BDEB6u;    // per-type reaction step of block 722
constexpr uint32_t SPRITES_8760 = 0x060DFCF0u;  // u32 x 3: pattern, animation and box tables of its children
constexpr uint32_t F_060BE3A8 = 0x060BE3A8u;    // type 8760: handler of a sprite child
constexpr sh2_saves SAVES_060BE3A8{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_060BE588 = 0x060BE588u;  // type 8760: sprite child from request R4; R0 = it or 0
constexpr sh2_saves SAVES_060BE588{14, 13, SH2_PR};
constexpr uint32_t F_060BE678 = 0x060BE678u;  // per-type set-up of block 346
constexpr uint32_t F_060BEF3C = 0x060BEF3Cu;  // type 8460: mode 32, the charged beam
constexpr sh2_saves SAVES_060BEF3C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // also 060BF5FA; a local
constexpr uint32_t F_060BF5FA = 0x060BF5FAu;  // type 8460: mode 33, the charged throw
constexpr uint32_t F_060BFBCE = 0x060BFBCEu;  // per-type move-input check of block 536
constexpr uint32_t F_060C0338 = 0x060C0338u;  // per-type check step of motion block 560
constexpr uint32_t F_060C03A8 = 0x060C03A8u;  // per-type motion step of motion block 560
constexpr uint32_t F_060C0468 = 0x060C0468u;  // per-type reaction step of block 536
constexpr uint32_t F_060C0ACC = 0x060C0ACCu;  // per-type set-up of block 728
constexpr uint32_t F_060C2022 = 0x060C2022u;  // per-type move-input check of block 994
constexpr uint32_t F_060C26C4 = 0x060C26C4u;  // per-type check step of motion block 1024
constexpr uint32_t F_060C2740 = 0x060C2740u;  // per-type motion step of motion block 1024
constexpr uint32_t F_060C2800 = 0x060C2800u;  // per-type reaction step of block 994
constexpr uint32_t F_060C2E34 = 0x060C2E34u;  // per-type set-up of block 688
constexpr uint32_t F_060C363C = 0x060C363Cu;  // per-type move-input check of block 930
constexpr uint32_t F_060C3BE0 = 0x060C3BE0u;  // per-type check step of motion block 960
constexpr uint32_t F_060C3C54 = 0x060C3C54u;  // per-type motion step of motion block 960
constexpr uint32_t F_060C3CCA = 0x060C3CCAu;  // per-type reaction step of block 930
constexpr uint32_t F_060C4444 = 0x060C4444u;  // per-type set-up of block 386
constexpr uint32_t F_060C4452 = 0x060C4452u;  // kind 060C4444: starter 23/19, the dash at 4.0
constexpr uint32_t F_060C4484 = 0x060C4484u;  // kind 060C4444: starter 24/21, the back hop
constexpr uint32_t F_060C44BC = 0x060C44BCu;  // kind 060C4444: starter 216/26 with the momentum
constexpr uint32_t F_060C44F2 = 0x060C44F2u;  // kind 060C4444: starter 217/26 with the momentum
constexpr uint32_t F_060C4528 = 0x060C4528u;  // kind 060C4444: starter 218/27, the leap
constexpr uint32_t F_060C459C = 0x060C459Cu;  // kind 060C4444: starter 219/28 (32 points), the slow shot
constexpr uint32_t F_060C45E4 = 0x060C45E4u;  // kind 060C4444: starter 219/28 (32 points), the fast shot
constexpr uint32_t F_060C462E = 0x060C462Eu;  // kind 060C4444: starter 220/29 (cost word +248)
constexpr uint32_t F_060C4684 = 0x060C4684u;  // kind 060C4444: motion mode 17, the thirteen pieces
constexpr uint32_t F_060C4A56 = 0x060C4A56u;  // kind 060C4444: motion mode 26, the flashes
constexpr uint32_t F_060C4AF0 = 0x060C4AF0u;  // kind 060C4444: motion mode 27, the braked leap
constexpr uint32_t F_060C4B78 = 0x060C4B78u;  // kind 060C4444: motion mode 28, particles and projectile
constexpr uint32_t F_060C5258 = 0x060C5258u;  // kind 060C4444: motion mode 29, the three-phase burst
constexpr uint32_t F_060C5798 = 0x060C5798u;  // per-type move-input check of block 594
constexpr uint32_t F_060C57E6 = 0x060C57E6u;  // kind 060C4444: copy of the movement check 0608132E
constexpr uint32_t F_060C5976 = 0x060C5976u;  // kind 060C4444: check bit 1, back hop and ground attacks
constexpr uint32_t F_060C5A78 = 0x060C5A78u;  // kind 060C4444: check bit 3, air attacks
constexpr uint32_t F_060C5B0C = 0x060C5B0Cu;  // kind 060C4444: check bit 2, the sequence moves
constexpr uint32_t F_060C5C70 = 0x060C5C70u;  // per-type check step of motion block 624
constexpr uint32_t F_060C5CDC = 0x060C5CDCu;  // per-type motion step of motion block 624
constexpr uint32_t F_060C5D4E = 0x060C5D4Eu;  // per-type reaction step of block 594
constexpr uint32_t F_060C5DBC = 0x060C5DBCu;  // kind 060C4444: the computer player's controller task
constexpr uint32_t F_060C60D4 = 0x060C60D4u;  // kind 060C4444: the computer player's move chooser

// Kind 060C4444's frames.
constexpr sh2_saves SAVES_060C4684{14, 13, SH2_PR, SH2_MACL};                    // kind 060C4444 mode 17
constexpr sh2_saves SAVES_060C4B78{14, 13, 12, SH2_PR, SH2_MACL};                // kind 060C4444 mode 28
constexpr sh2_saves SAVES_060C5258{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // kind 060C4444 mode 29
constexpr sh2_saves SAVES_060C5798{14, 13, SH2_PR};                    // kind 060C4444 move-input check
constexpr sh2_saves SAVES_060C5DBC{14, 13, 12, 11, 10, SH2_PR};        // kind 060C4444 controller task
constexpr sh2_saves SAVES_060C60D4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // move chooser (12 bytes below)
constexpr uint32_t F_060C64A0 = 0x060C64A0u;                           // per-type set-up of block 568
constexpr uint32_t F_060C64AE = 0x060C64AEu;  // kind 060C64A0 starter: action 23, mode 19 (dash at 8.0)
constexpr uint32_t F_060C64E0 = 0x060C64E0u;  // kind 060C64A0 starter: action 24, mode 19 (dash at -8.0)
constexpr uint32_t F_060C6512 = 0x060C6512u;  // kind 060C64A0 starter: action 192, mode 28
constexpr uint32_t F_060C653E = 0x060C653Eu;  // kind 060C64A0 starter: action 52, mode 37 (the flight)
constexpr uint32_t F_060C656A = 0x060C656Au;  // kind 060C64A0 starter: action 170, mode 34, speeds kept
constexpr uint32_t F_060C658C = 0x060C658Cu;  // kind 060C64A0 starter: action 162, mode 32, reach 128.0
constexpr uint32_t F_060C660C = 0x060C660Cu;  // kind 060C64A0 starter: action 162, mode 32, reach 256.0
constexpr uint32_t F_060C665C = 0x060C665Cu;  // kind 060C64A0 starter: action 162, mode 32, reach 160.0
constexpr uint32_t F_060C66AC = 0x060C66ACu;  // kind 060C64A0 starter: action 162, mode 32, reach 384.0
constexpr uint32_t F_060C66FC = 0x060C66FCu;  // kind 060C64A0 starter: action 176, mode 35
constexpr uint32_t F_060C6758 = 0x060C6758u;  // kind 060C64A0 starter: action 217, mode 40, 64 gauge points
constexpr uint32_t F_060C6794 = 0x060C6794u;  // kind 060C64A0 motion mode 17: lightning, sparks, the child
constexpr uint32_t F_060C6A98 = 0x060C6A98u;  // kind 060C64A0 motion mode 28: the two projectiles
constexpr uint32_t F_060C6CA4 = 0x060C6CA4u;  // kind 060C64A0 motion mode 37: the free flight
constexpr uint32_t F_060C6F48 = 0x060C6F48u;  // kind 060C64A0 motion mode 32: the beam to the target point
constexpr uint32_t F_060C7028 = 0x060C7028u;  // mode 32: the start child's set-up from its position block on
constexpr uint32_t F_060C725A = 0x060C725Au;  // kind 060C64A0 motion mode 34: the held child
constexpr uint32_t F_060C73C8 = 0x060C73C8u;  // kind 060C64A0 motion mode 35: the two strikes
constexpr uint32_t F_060C74E4 = 0x060C74E4u;  // mode 35: the second effect's x (R2 = s, R3 the x scale)
constexpr uint32_t F_060C754A = 0x060C754Au;  // mode 35: the near strike from its position block on
constexpr uint32_t F_060C75D2 = 0x060C75D2u;  // mode 35: the near strike from its height on (R0 = 128)
constexpr uint32_t F_060C75E2 = 0x060C75E2u;  // mode 35: the near strike from its word +174 on (R0 = 187)
constexpr uint32_t F_060C76C8 = 0x060C76C8u;  // kind 060C64A0 motion mode 40
constexpr uint32_t F_060C76CE = 0x060C76CEu;  // mode 40: past the push of R14 (R14 the fighter, R0 = 268)
constexpr uint32_t F_060C78BC = 0x060C78BCu;  // mode 40: the lines from the far point on (R1 the depth)
constexpr uint32_t F_060C7AA6 = 0x060C7AA6u;  // mode 40: the camera point's test (T = no event, R5 = 16.0)
constexpr uint32_t F_060C7922 = 0x060C7922u;  // mode 40: the exit (the word and the frame popped)
constexpr uint32_t F_060C79AA = 0x060C79AAu;  // mode 40: past the child's allocation (R0 the child or 0)
constexpr uint32_t F_060C79BA = 0x060C79BAu;  // mode 40: the child from its animation block on (R2, R4)
constexpr uint32_t F_060C7C04 = 0x060C7C04u;  // per-type move-input check of block 738
constexpr uint32_t F_060C7C26 = 0x060C7C26u;  // kind 060C64A0 check of flag bit 0: movement
constexpr uint32_t F_060C7D34 = 0x060C7D34u;  // kind 060C64A0 check of flag bit 1: moves; R0 = 1 started
constexpr uint32_t F_060C7E82 =
    0x060C7E82u;  // kind 060C64A0 check of flag bit 2: T from +422 bit 0x1000, R0 = 0
constexpr uint32_t F_060C7E94 = 0x060C7E94u;         // per-type check step of motion block 768
constexpr uint32_t F_060C7F08 = 0x060C7F08u;         // per-type motion step of motion block 768
constexpr uint32_t F_060C7F10 = 0x060C7F10u;         //   past its prologue (R14 = the actor, R0 = 263)
constexpr uint32_t F_060C7F92 = 0x060C7F92u;         // per-type reaction step of block 738
constexpr uint32_t KIND_C64A0_PARAMS = 0x060D87A0u;  // kind 060C64A0: its actor_params block
constexpr uint32_t KIND_C64A0_GRAPHICS =
    0x060DFD10u;                              // kind 060C64A0: graphics record; long +12 the colour cycle
constexpr uint32_t F_060C88C8 = 0x060C88C8u;  // per-type set-up of block 276
constexpr uint32_t F_060C9118 = 0x060C9118u;  // per-type move-input check of block 304
constexpr uint32_t F_060C964C = 0x060C964Cu;  // per-type check step of motion block 328
constexpr uint32_t F_060C96B0 = 0x060C96B0u;  // per-type motion step of motion block 328
constexpr uint32_t F_060C9780 = 0x060C9780u;  // per-type reaction step of block 304
constexpr uint32_t F_060C9CF0 = 0x060C9CF0u;  // per-type set-up of block 286
constexpr uint32_t F_060CA540 = 0x060CA540u;  // per-type move-input check of block 320
constexpr uint32_t F_060CAA74 = 0x060CAA74u;  // per-type check step of motion block 344
constexpr uint32_t F_060CAAD8 = 0x060CAAD8u;  // per-type motion step of motion block 344
constexpr uint32_t F_060CABA8 = 0x060CABA8u;  // per-type reaction step of block 320
constexpr uint32_t F_060CB118 = 0x060CB118u;  // per-type set-up of block 266
constexpr uint32_t F_060CB126 = 0x060CB126u;  // kind CB118 start 23/19, the dash at 4.0
constexpr uint32_t F_060CB152 = 0x060CB152u;  // kind CB118 start 160/26, facing from the pad
constexpr uint32_t F_060CB184 = 0x060CB184u;  // kind CB118 start 161/27, facing from the pad
constexpr uint32_t F_060CB1B6 = 0x060CB1B6u;  // kind CB118 start 216/28, countdown 64
constexpr uint32_t F_060CB1E8 = 0x060CB1E8u;  // kind CB118 start 216/28, countdown 192
constexpr uint32_t F_060CB21A = 0x060CB21Au;  // kind CB118 start 220/29, countdown 192
constexpr uint32_t F_060CB274 = 0x060CB274u;  // kind CB118 scale pulse of action 25
constexpr uint32_t F_060CB2E4 = 0x060CB2E4u;  // kind CB118 scale pulse of action 26
constexpr uint32_t F_060CB368 = 0x060CB368u;  // kind CB118 scale pulse of action 112
constexpr uint32_t F_060CB464 = 0x060CB464u;  // kind CB118 scale pulse of action 101
constexpr uint32_t F_060CB4E8 = 0x060CB4E8u;  // kind CB118 scale pulse of action 107
constexpr uint32_t F_060CB58C = 0x060CB58Cu;  // kind CB118 motion mode 26, the pulsing spray
constexpr uint32_t F_060CB8A0 = 0x060CB8A0u;  // kind CB118 motion mode 27, the pulsing shot
constexpr uint32_t F_060CBB08 = 0x060CBB08u;  // kind CB118 motion mode 28, the steered slide
constexpr uint32_t F_060CBC84 = 0x060CBC84u;  // kind CB118 motion mode 29, the pull
constexpr uint32_t F_060CBF82 = 0x060CBF82u;  // per-type move-input check of block 288
constexpr uint32_t F_060CBFB0 = 0x060CBFB0u;  // kind CB118 movement check
constexpr uint32_t F_060CC138 = 0x060CC138u;  // kind CB118 attack check: R0 = 1 when it started one
constexpr uint32_t F_060CC1E4 = 0x060CC1E4u;  // kind CB118 special check: R0 = 1 when it started one
constexpr uint32_t F_060CC2A4 = 0x060CC2A4u;  // per-type reaction step of block 288
constexpr uint32_t F_060CC2C8 = 0x060CC2C8u;  // per-type check step of motion block 312
constexpr uint32_t F_060CC312 = 0x060CC312u;  // per-type motion step of motion block 312
constexpr uint32_t F_060CC47A = 0x060CC47Au;  // kind CB118 computer player: R4 = the controller
constexpr uint32_t F_060CC570 = 0x060CC570u;  // kind CB118 attack chooser: R4 = the controller
constexpr uint32_t F_060CC7E4 = 0x060CC7E4u;  // per-type set-up of block 196
constexpr uint32_t F_060CC826 = 0x060CC826u;  // per-type check step of motion block 200
constexpr uint32_t F_060CC868 = 0x060CC868u;  // per-type motion step of motion block 200
constexpr uint32_t F_060CC88A = 0x060CC88Au;  // per-type move-input check of block 188
constexpr uint32_t F_060CCC56 = 0x060CCC56u;  // per-type reaction step of block 188
constexpr uint32_t F_060CD080 = 0x060CD080u;  // per-type set-up of block 206
constexpr uint32_t F_060CD08E = 0x060CD08Eu;  // per-type check step of motion block 216
constexpr uint32_t F_060CD0DC = 0x060CD0DCu;  // per-type motion step of motion block 216
constexpr uint32_t F_060CD116 = 0x060CD116u;  // per-type move-input check of block 204
constexpr uint32_t F_060CD34A = 0x060CD34Au;  // per-type reaction step of block 204
constexpr uint32_t F_060CD814 = 0x060CD814u;  // per-type set-up of block 578
constexpr uint32_t F_060CDDFE = 0x060CDDFEu;  // per-type move-input check of block 754
constexpr uint32_t F_060CE3F2 = 0x060CE3F2u;  // per-type check step of motion block 784
constexpr uint32_t F_060CE458 = 0x060CE458u;  // per-type motion step of motion block 784
constexpr uint32_t F_060CE4EA = 0x060CE4EAu;  // per-type reaction step of block 754
constexpr uint32_t F_060CED54 = 0x060CED54u;  // per-type set-up of block 508
constexpr uint32_t F_060CED94 = 0x060CED94u;  // per-type move-input check of block 642
constexpr uint32_t F_060CEF5C = 0x060CEF5Cu;  // per-type check step of motion block 672
constexpr uint32_t F_060CEF92 = 0x060CEF92u;  // per-type motion step of motion block 672
constexpr uint32_t F_060CEFD8 = 0x060CEFD8u;  // per-type reaction step of block 642
constexpr uint32_t F_060CF474 = 0x060CF474u;  // per-type set-up of block 518
constexpr uint32_t F_060CF58A = 0x060CF58Au;  // per-type move-input check of block 658
constexpr uint32_t F_060CF77C = 0x060CF77Cu;  // per-type check step of motion block 688
constexpr uint32_t F_060CF7B2 = 0x060CF7B2u;  // per-type motion step of motion block 688
constexpr uint32_t F_060CF800 = 0x060CF800u;  // per-type reaction step of block 658
constexpr uint32_t F_060CFC9C = 0x060CFC9Cu;  // per-type set-up of block 528
constexpr uint32_t F_060CFCDC = 0x060CFCDCu;  // per-type move-input check of block 674
constexpr uint32_t F_060CFEA4 = 0x060CFEA4u;  // per-type check step of motion block 704
constexpr uint32_t F_060CFEDA = 0x060CFEDAu;  // per-type motion step of motion block 704
constexpr uint32_t F_060CFF20 = 0x060CFF20u;  // per-type reaction step of block 674
constexpr uint32_t F_060D03BC = 0x060D03BCu;  // per-type set-up of block 538
constexpr uint32_t F_060D0496 = 0x060D0496u;  // per-type move-input check of block 690
constexpr uint32_t F_060D066E = 0x060D066Eu;  // per-type check step of motion block 720
constexpr uint32_t F_060D06A4 = 0x060D06A4u;  // per-type motion step of motion block 720
constexpr uint32_t F_060D06F4 = 0x060D06F4u;  // per-type reaction step of block 690
constexpr uint32_t F_060D0B90 = 0x060D0B90u;  // per-type set-up of block 548
constexpr uint32_t F_060D0BD0 = 0x060D0BD0u;  // per-type move-input check of block 706
constexpr uint32_t F_060D0D98 = 0x060D0D98u;  // per-type check step of motion block 736
constexpr uint32_t F_060D0DCE = 0x060D0DCEu;  // per-type motion step of motion block 736
constexpr uint32_t F_060D0E14 = 0x060D0E14u;  // per-type reaction step of block 706
constexpr uint32_t F_060D12B0 = 0x060D12B0u;  // per-type set-up of block 738
constexpr uint32_t F_060D12BE = 0x060D12BEu;  // per-type set-up of block 748
constexpr uint32_t F_060D15E8 = 0x060D15E8u;  // per-type motion block 1040
constexpr uint32_t F_060D1600 = 0x060D1600u;  // per-type reaction/input block 1010
constexpr uint32_t F_060D1604 = 0x060D1604u;  // per-type set-up of block 872
constexpr uint32_t F_060D18BA = 0x060D18BAu;  // per-type set-up of block 758
constexpr uint32_t F_060D18F0 = 0x060D18F0u;  // per-type motion block 1050
constexpr uint32_t F_060D1B14 = 0x060D1B14u;  // per-type reaction/input block 1020
constexpr uint32_t F_060E1FB0 = 0x060E1FB0u;  // no code of the module: past its image (slow call path)

// Inner entries of the knock-back reactions that only TVS.BIN enters.
constexpr uint32_t F_0606C924 = 0x0606C924u;  // code 12: past the saves of R14, R13 and PR, R4 = the actor

// The effect, shot, model, beam and ray objects: inner entries and frames VS.BIN names.
constexpr uint32_t F_06076F0C = 0x06076F0Cu;  // placement task: the right side's hand-over (VS.BIN only)
constexpr uint32_t F_0607E040 = 0x0607E040u;  // status task of kind 9: the last exit through R2 (VS.BIN only)
constexpr uint32_t F_0607DC68 = 0x0607DC68u;  // kind 8's status task after the spark's facing (TVS.BIN's)
constexpr sh2_saves SAVES_0607E040{14, 13, 12, 11, 10, SH2_PR};  // the frame of 0607D932 less MACL
constexpr uint32_t F_0607EA7E = 0x0607EA7Eu;  // ray wheel: the tail of states 3 and above (VS.BIN only)
constexpr uint32_t F_0607EEA4 = 0x0607EEA4u;  // ray carrier: the flying frame after the X step (VS.BIN only)
constexpr uint32_t F_0607CBDA = 0x0607CBDAu;  // invisible emitter: after the first speed step (VS.BIN only)
constexpr uint32_t F_0607C524 = 0x0607C524u;  // model step 53: the scan's clamp store (VS.BIN only)
constexpr uint32_t F_06078568 = 0x06078568u;  // number popup: the set-up's last stores (VS.BIN only)
constexpr uint32_t F_0607862C = 0x0607862Cu;  // number popup: the motion's counter store (VS.BIN only)
constexpr uint32_t F_060787A4 = 0x060787A4u;  // number popup: the digit loop's head (VS.BIN only)
constexpr uint32_t F_0607B5EA = 0x0607B5EAu;  // large step 43: after the speed step (VS.BIN only)
constexpr uint32_t F_0607BA42 = 0x0607BA42u;  // large step 44: inside the first arc (VS.BIN only)
constexpr uint32_t F_0607BC38 = 0x0607BC38u;  // large step 45: the owner-gone test (VS.BIN only)
constexpr uint32_t F_0607BEC6 = 0x0607BEC6u;  // large step 45: the catch's second spark (VS.BIN only)
constexpr uint32_t F_060776F8 = 0x060776F8u;  // effect step: the homing arc's second part (VS.BIN only)
constexpr uint32_t F_0607794C = 0x0607794Cu;  // effect step: the homing flight's Z store (VS.BIN only)
constexpr uint32_t F_060780CA = 0x060780CAu;  // selection window: the running step (VS.BIN only)
constexpr uint32_t F_060781D0 = 0x060781D0u;  // selection window: the confirm test (VS.BIN only)
constexpr uint32_t F_060782CC = 0x060782CCu;  // selection window: the body's sprite (VS.BIN only)
constexpr uint32_t F_060783EC = 0x060783ECu;  // selection window: the marker's plain cost test (VS.BIN only)
constexpr uint32_t F_0607D306 = 0x0607D306u;  // model object: the draw, step 21's return point (VS.BIN only)

// The fighter kinds' entries that only VS.BIN names, and the shared tails the kinds leave through.
constexpr uint32_t F_0607FD40 = 0x0607FD40u;  // overlay part set-up: the state step of a plain case
constexpr uint32_t F_0607FDA4 = 0x0607FDA4u;  // overlay part set-up: the cleared-bonus case
constexpr uint32_t F_060801E8 = 0x060801E8u;  // kind A's shatter past its saves (R14 = the actor, R0 = 88)
constexpr uint32_t F_0608552C = 0x0608552Cu;  // third kind's jump past the count's load (R3 = +282)
constexpr uint32_t F_06085592 = 0x06085592u;  // third kind's jump: height += R3, then the landing
constexpr sh2_saves SAVES_06082E24{14, 13, 12, 11};  // popped before a jump through R2
constexpr sh2_saves SAVES_0608562A{14};              // popped before a jump through R2
constexpr sh2_saves SAVES_06085B84{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and three stack words
constexpr sh2_saves SAVES_060896BE{14, 13, 12, 11, SH2_PR, SH2_MACL};            // and two stack words

// Fighter kinds 83A0 to 8B20: inner entries only VS.BIN's copies name.
constexpr uint32_t F_0608AA92 = 0x0608AA92u;  // kind 83E0: action 217 in mode 27, past the push of R14
constexpr uint32_t F_0608A24C =
    0x0608A24Cu;  // kind 83A0: check dispatcher after bit 4's check (R0 its result)
constexpr uint32_t F_0608A2D4 = 0x0608A2D4u;  // kind 83A0: motion dispatcher's call of 06087562, then its end
constexpr uint32_t F_0608A2DE = 0x0608A2DEu;  // kind 83A0: motion dispatcher's call of 0608764E, then its end
constexpr uint32_t F_0608A2E8 = 0x0608A2E8u;  // kind 83A0: motion dispatcher's call of 0608773E, then its end
constexpr uint32_t F_0608A2F2 = 0x0608A2F2u;  // kind 83A0: motion dispatcher's call of 060877D2, then its end
constexpr uint32_t F_0608A324 = 0x0608A324u;  // kind 83A0: motion dispatcher's call of 06087C7E, then its end

// Fighter kind 8BA0: its set-up, starters, command recogniser and basic-movement check.
constexpr uint32_t F_0609285A = 0x0609285Au;  // kind 8BA0: action 64 in mode 26
constexpr uint32_t F_06092860 = 0x06092860u;  // kind 8BA0: action 64 before its restart call
constexpr uint32_t F_06092886 = 0x06092886u;  // kind 8BA0: action 23 (6.0 forward)
constexpr uint32_t F_060928B8 = 0x060928B8u;  // kind 8BA0: action 52 in mode 27
constexpr uint32_t F_060928CC = 0x060928CCu;  // kind 8BA0: action 52, its fields
constexpr uint32_t F_060928EA = 0x060928EAu;  // kind 8BA0: action 24 (6.0 back)
constexpr uint32_t F_060928FC = 0x060928FCu;  // kind 8BA0: action 24, its fields
constexpr uint32_t F_0609291C = 0x0609291Cu;  // kind 8BA0: action 184 on the ground
constexpr uint32_t F_06092926 = 0x06092926u;  // kind 8BA0: action 184 after its restart call
constexpr uint32_t F_0609293E = 0x0609293Eu;  // kind 8BA0: action 184 from the ground height copy
constexpr uint32_t F_06092950 = 0x06092950u;  // kind 8BA0: action 161, the facing from the pad
constexpr uint32_t F_06092956 = 0x06092956u;  // kind 8BA0: action 161 before its restart call
constexpr uint32_t F_06092962 = 0x06092962u;  // kind 8BA0: action 161, its fields
constexpr uint32_t F_060929A8 = 0x060929A8u;  // kind 8BA0: action 216 in mode 29
constexpr uint32_t F_060929AA = 0x060929AAu;  // kind 8BA0: action 216 past the push of R14
constexpr uint32_t F_060929C2 = 0x060929C2u;  // kind 8BA0: action 216, its fields
constexpr uint32_t F_060929EC = 0x060929ECu;  // kind 8BA0: action 217 in mode 29
constexpr uint32_t F_06092A0A = 0x06092A0Au;  // kind 8BA0: action 217 from its mode byte
constexpr uint32_t F_06092A30 = 0x06092A30u;  // kind 8BA0: action 218 in mode 30
constexpr uint32_t F_06092A46 = 0x06092A46u;  // kind 8BA0: action 218 from its mode byte
constexpr uint32_t F_06092A54 = 0x06092A54u;  // kind 8BA0: flag R4, +136 R3, +156 R2, +212 R4; R14, PR popped
constexpr uint32_t F_06092A68 = 0x06092A68u;  // kind 8BA0: action 219 in mode 30
constexpr uint32_t F_06092A6A = 0x06092A6Au;  // kind 8BA0: action 219 past the push of R14
constexpr uint32_t F_06092A8E = 0x06092A8Eu;  // kind 8BA0: action 219 from its x speed
constexpr uint32_t F_06092A9C = 0x06092A9Cu;  // kind 8BA0: R14 popped, return
constexpr uint32_t F_06092AA0 = 0x06092AA0u;  // kind 8BA0: action 220 in mode 31, the half circle
constexpr uint32_t F_06092AA6 = 0x06092AA6u;  // kind 8BA0: action 220 before its restart call
constexpr uint32_t F_06092ABE = 0x06092ABEu;  // kind 8BA0: action 220 from its depth copies
constexpr uint32_t F_06092AD6 = 0x06092AD6u;  // kind 8BA0: action 220 from its facing test
constexpr uint32_t F_06092AEE = 0x06092AEEu;  // kind 8BA0: action 220, the centre for facing 0
constexpr uint32_t F_06092B3C = 0x06092B3Cu;  // kind 8BA0: +152 = R1; R14, PR popped
constexpr uint32_t F_06092B46 = 0x06092B46u;  // kind 8BA0: action 221 in mode 32
constexpr uint32_t F_06092B5A = 0x06092B5Au;  // kind 8BA0: action 221, its fields
constexpr uint32_t F_06092B78 = 0x06092B78u;  // kind 8BA0: action 224 in mode 33
constexpr uint32_t F_06092B8C = 0x06092B8Cu;  // kind 8BA0: action R3 in mode 33
constexpr uint32_t F_06092B90 = 0x06092B90u;  // kind 8BA0: action 224 from its mode byte
constexpr uint32_t F_06092BA8 = 0x06092BA8u;  // kind 8BA0: +152 = R2, +212 = R4; R14, PR popped
constexpr uint32_t F_06092BB4 = 0x06092BB4u;  // kind 8BA0: action 225 in mode 34
constexpr uint32_t F_06092BC0 = 0x06092BC0u;  // kind 8BA0: routine R2 on R14, then action 225
constexpr uint32_t F_06092BCC = 0x06092BCCu;  // kind 8BA0: action 225 from its mode byte
constexpr uint32_t F_06092BD8 = 0x06092BD8u;  // kind 8BA0: flag R4, +136 R3, +140 R2, +212 R4; R14, PR popped
constexpr uint32_t F_060938CC = 0x060938CCu;  // kind 8BA0: R14 popped, then the command recogniser
constexpr uint32_t F_0609390C = 0x0609390Cu;  // kind 8BA0: the command recogniser's exit
constexpr uint32_t F_06093914 = 0x06093914u;  // kind 8BA0: the check of bit 0 (basic movement)
constexpr uint32_t F_0609394C = 0x0609394Cu;  // R14 popped, then the routine at R2
constexpr uint32_t F_060939CC = 0x060939CCu;  // kind 8BA0: facing 1, R14 popped, action 17
constexpr uint32_t F_06093A0C = 0x06093A0Cu;  // kind 8BA0: R14 popped, action 19
constexpr uint32_t F_06093A4C =
    0x06093A4Cu;  // kind 8BA0: the check of bit 0 from the low stance's end (T, R5-R7, R14)
constexpr uint32_t F_06093A8C =
    0x06093A8Cu;  // kind 8BA0: the check of bit 0 from the walk (R1 = the held directions)
constexpr uint32_t F_06092F12 = 0x06092F12u;  // kind 8BA0: mode 27, the straight move
constexpr uint32_t F_06092F1A = 0x06092F1Au;  // kind 8BA0: mode 27 from the x step (R0 = 124)
constexpr uint32_t F_06092F32 = 0x06092F32u;  // kind 8BA0: mode 27 from the height step (R0 = 124)
constexpr uint32_t F_06092F4A = 0x06092F4Au;  // kind 8BA0: mode 27 from the action-23 test (R0 = the action)
constexpr uint32_t F_06092F68 = 0x06092F68u;  // kind 8BA0: mode 27's check bits R3, then its end
constexpr uint32_t F_06092F72 = 0x06092F72u;  // kind 8BA0: mode 28, the effects on the spot
constexpr uint32_t F_06092F86 = 0x06092F86u;  // kind 8BA0: mode 28's end: standing
constexpr uint32_t F_06092FC2 = 0x06092FC2u;  // kind 8BA0: mode 28's first tick (R12 = 0x1850)
constexpr uint32_t F_06092FE0 = 0x06092FE0u;  // kind 8BA0: mode 28's first-tick requests (R1, R5, R13, MACL)
constexpr uint32_t F_06093174 = 0x06093174u;  // kind 8BA0: mode 28's first ray from its +261 (R0 = 261, R13)
constexpr uint32_t F_060931B4 = 0x060931B4u;  // kind 8BA0: mode 28's second ray at its state block (R13)
constexpr uint32_t F_060931F4 =
    0x060931F4u;  // kind 8BA0: mode 28's second ray from its depth (R0 = 128, R13)
constexpr uint32_t F_06093716 = 0x06093716u;  // kind 8BA0: mode 32, the glide
constexpr uint32_t F_0609374C = 0x0609374Cu;  // kind 8BA0: mode 32 from the x store (R0 = 124, R6 = x)
constexpr uint32_t F_0609377C = 0x0609377Cu;  // kind 8BA0: mode 33, the steered high jump
constexpr uint32_t F_0609378C = 0x0609378Cu;  // kind 8BA0: mode 33 from the dive test (R2, R3)
constexpr uint32_t F_060937B4 = 0x060937B4u;  // kind 8BA0: mode 33 from the right test (R0 = 418)
constexpr uint32_t F_060937CC = 0x060937CCu;  // kind 8BA0: mode 33 from the right steer (R0, R1, R3)
constexpr uint32_t F_060937F4 = 0x060937F4u;  // kind 8BA0: mode 33 from the ground test (R0 = 120)
constexpr uint32_t F_06093810 = 0x06093810u;  // kind 8BA0: mode 34, the dive
constexpr uint32_t F_06093874 = 0x06093874u;  // kind 8BA0: mode 34 from the landing (R0 = 120, R4, R14)
constexpr uint32_t F_0609388C = 0x0609388Cu;  // kind 8BA0: mode 34 from the impact request (R3 = x, R4)
constexpr uint32_t F_06093580 = 0x06093580u;  // kind 8BA0: mode 30, the steered flight
constexpr uint32_t F_0609358C = 0x0609358Cu;  // kind 8BA0: mode 30 from the steered part (R5 = the frame)
constexpr uint32_t F_060935B4 = 0x060935B4u;  // kind 8BA0: mode 30 from the down test (R0 = 418)
constexpr uint32_t F_060935CC = 0x060935CCu;  // kind 8BA0: mode 30 from the down steer (R0, R1, R3)
constexpr uint32_t F_060935F4 = 0x060935F4u;  // kind 8BA0: mode 30 from the height store (R0 = 128, R2)
constexpr uint32_t F_0609360C = 0x0609360Cu;  // kind 8BA0: mode 30's end test (T)
constexpr uint32_t F_06093632 = 0x06093632u;  // kind 8BA0: mode 31, the half circle
constexpr uint32_t F_06093634 = 0x06093634u;  // kind 8BA0: mode 31 from the pushes (R0 = 88)
constexpr uint32_t F_0609364C = 0x0609364Cu;  // kind 8BA0: mode 31's landing or fall (R4 = ground, T)
constexpr uint32_t F_0609368C = 0x0609368Cu;  // kind 8BA0: mode 31's frame tests (R0 = 87, R3 = 4)
constexpr uint32_t F_060936B4 = 0x060936B4u;  // kind 8BA0: mode 31 after the sine (R0 = sine)
constexpr uint32_t F_060936CC = 0x060936CCu;  // kind 8BA0: mode 31's circle step (R1-R4)
constexpr uint32_t F_060936F4 = 0x060936F4u;  // kind 8BA0: mode 31's angle step R3, then the exit
constexpr uint32_t F_0609370C = 0x0609370Cu;  // kind 8BA0: mode 31's depth R2 at R0, then the exit
constexpr uint32_t KIND8BA0_PARAMS = 0x060D8BA0u;  // kind 8BA0's parameter record (image data)
constexpr sh2_saves SAVES_060938CE{14, 13, SH2_PR};

// Fighter kind 83A0: the checks' inner entries VS.BIN names.
constexpr uint32_t F_06089978 = 0x06089978u;  // kind 83A0: the move-input check from slot 17 (TVS.BIN)
constexpr uint32_t F_06089D50 = 0x06089D50u;  // kind 83A0: check of bit 1's common exit (R0 = 1)
constexpr uint32_t F_06089DDE = 0x06089DDEu;  // kind 83A0: check of bit 3 past the guard rule (TVS.BIN)
constexpr uint32_t F_06089E74 = 0x06089E74u;  // kind 83A0: check of bit 2 after its prologue (TVS.BIN)
constexpr uint32_t F_0608A0FE = 0x0608A0FEu;  // kind 83A0: check of bit 2's window child (no command served)
constexpr uint32_t F_0608A170 = 0x0608A170u;  // kind 83A0: check of bit 2's last pops (R12, R13, R14)
constexpr uint32_t F_0608A1B6 = 0x0608A1B6u;  // kind 83A0: check of bit 4's changed-bit 0x04 case
constexpr sh2_saves SAVES_0608A170{14, 13, 12};  // what is left of the check of bit 2's frame at its exit

// Fighter kind 8820: the motion modes' inner entries VS.BIN names.
constexpr uint32_t F_0608C240 = 0x0608C240u;  // kind 8820: mode 28's landing piece (TVS.BIN enters it)
constexpr uint32_t F_0608C618 = 0x0608C618u;  // kind 8820: mode 34's close (T = the animation end)
constexpr uint32_t F_0608CF10 = 0x0608CF10u;  // kind 8820: mode 38's fifth set-up call of its object
constexpr uint32_t F_0608D0C0 = 0x0608D0C0u;  // kind 8820: mode 39's companion, from its depth bias copy
constexpr uint32_t F_0608D122 = 0x0608D122u;  // kind 8820: mode 39's ring, from its count (R4 = n)

// Kind 8BA0's modes 26 and 29 and their inner entries.
constexpr uint32_t F_06092C18 = 0x06092C18u;  // kind 8BA0: mode 26, the change
constexpr uint32_t F_06092C38 = 0x06092C38u;  // kind 8BA0: mode 26's end from the enable word (R2, R3, R6)
constexpr uint32_t F_06092C50 = 0x06092C50u;  // kind 8BA0: mode 26's end from the child (R0 = 258)
constexpr uint32_t F_06092C8C =
    0x06092C8Cu;  // kind 8BA0: mode 26's end from the gauge words (R0 = 248, R1 = -1)
constexpr uint32_t F_06092CA4 = 0x06092CA4u;  // kind 8BA0: mode 26's end from the part object (R3 = 61, R13)
constexpr uint32_t F_06092CBC = 0x06092CBCu;  // kind 8BA0: mode 26's end from the action reset (R3)
constexpr uint32_t F_06092CD4 = 0x06092CD4u;  // kind 8BA0: mode 26's end: onto the ground
constexpr uint32_t F_06092D22 = 0x06092D22u;  // kind 8BA0: mode 26's lift of frame 1
constexpr uint32_t F_06092D2E = 0x06092D2Eu;  // kind 8BA0: mode 26's frame test (R0 = 87)
constexpr uint32_t F_06092D3A = 0x06092D3Au;  // kind 8BA0: mode 26's lightning (T = frame above 2)
constexpr uint32_t F_06092D52 = 0x06092D52u;  // kind 8BA0: mode 26's first bolt (R9-R11, R13)
constexpr uint32_t F_06092D82 =
    0x06092D82u;  // kind 8BA0: mode 26's first bolt from its end point (R0 = 128, R3)
constexpr uint32_t F_06092D9A = 0x06092D9Au;  // kind 8BA0: mode 26's first bolt from its colour (R0 = roll)
constexpr uint32_t F_06092DE2 =
    0x06092DE2u;  // kind 8BA0: mode 26's second bolt from its end point (R0 = 124, R2)
constexpr uint32_t F_06092E00 = 0x06092E00u;  // kind 8BA0: mode 26's second bolt from its colour (R0 = roll)
constexpr uint32_t F_06092E1E = 0x06092E1Eu;  // kind 8BA0: mode 26's frame-3 test (R2 = the frame timer)
constexpr uint32_t F_06092E42 = 0x06092E42u;  // kind 8BA0: mode 26's flash from the ramp (R3, R5-R7)
constexpr uint32_t F_06092EAE =
    0x06092EAEu;  // kind 8BA0: mode 26's effect object from its animation block (R13)
constexpr uint32_t F_06092EC6 =
    0x06092EC6u;  // kind 8BA0: mode 26's effect object from its position (R4, R13)
constexpr uint32_t F_06092ED8 =
    0x06092ED8u;  // kind 8BA0: mode 26's effect object from its depth (R0 = 132, R13)
constexpr uint32_t F_06092EEA =
    0x06092EEAu;  // kind 8BA0: mode 26's effect object from its scale (R0, R2, R3, R13)
constexpr uint32_t F_06092F02 = 0x06092F02u;  // kind 8BA0: the shared exit (PR, R9 to R14 popped)
constexpr uint32_t F_06093278 = 0x06093278u;  // kind 8BA0: mode 29, the jump with the ring
constexpr uint32_t F_0609354C = 0x0609354Cu;  // kind 8BA0: mode 29's plain exit (the locals, then the pops)

// Kind 8B20's inner entries of the fan, the self heal, the summon, the group heal and the stream.
constexpr uint32_t F_0608FF78 =
    0x0608FF78u;  // the fan from its first angle (R2, R3, R10, R11, R13, the frame)
constexpr uint32_t F_06090382 =
    0x06090382u;  // the self heal at a spark's x speed store (R0, R13, R14, frame)
constexpr uint32_t F_0609043A = 0x0609043Au;  // the self heal's points update (R0 = 242, R1, R3, R13, frame)
constexpr uint32_t F_06090584 = 0x06090584u;  // the summon after its allocation (R14, T, R13, the frame)
constexpr uint32_t F_060905E6 = 0x060905E6u;  // the summon's speeds and size (R14, R13, R0 = 132, the frame)
constexpr uint32_t F_0609075A = 0x0609075Au;  // the group heal from the rest of its flash (R11, R12, R14)
constexpr uint32_t F_06090812 = 0x06090812u;  // the group heal from its first restore (R10, R13)
constexpr uint32_t F_0609095C = 0x0609095Cu;  // the stream after its first pushes (R13, R0 = 268)
constexpr uint32_t F_060909BE = 0x060909BEu;  // the stream's step after the end test (R13, R0 = 87)

// entries inside the kinds' motion modes: kind A's spark path, kind B's fan loop, the fourth kind's charges
constexpr uint32_t F_06080720 = 0x06080720u;  // kind A mode 28: the spark's point by the frame
constexpr uint32_t F_0608077A = 0x0608077Au;  // kind A mode 28: frame 1's point past X (R2 + R3)
constexpr uint32_t F_06080808 = 0x06080808u;  // kind A mode 28: frame 3's point (R2 = the side)
constexpr uint32_t F_0608085C = 0x0608085Cu;  // kind A mode 28: frame 3's depth (R1, R3 = 3 x scale)
constexpr uint32_t F_06083760 = 0x06083760u;  // kind B mode 34: the shot's allocation in the loop
constexpr uint32_t F_060837CA = 0x060837CAu;  // kind B mode 34: the shot's position, speeds, accelerations
constexpr uint32_t F_06083898 = 0x06083898u;  // kind B mode 34: the rest of the shot, sound, flash, step
constexpr uint32_t F_06083938 = 0x06083938u;  // kind B mode 34: the end test
constexpr uint32_t F_06088464 = 0x06088464u;  // fourth kind mode 37: a projectile's accelerations on
constexpr uint32_t F_0608883C = 0x0608883Cu;  // fourth kind mode 38: the glow in front (R1, R2)
constexpr uint32_t F_06088DAE = 0x06088DAEu;  // fourth kind mode 38: a group's fourth ring object (R0)
constexpr uint32_t F_0608911C = 0x0608911Cu;  // fourth kind mode 39: the release test
constexpr uint32_t F_06089186 = 0x06089186u;  // fourth kind mode 39: the glow
constexpr uint32_t F_060892C0 = 0x060892C0u;  // fourth kind mode 39: the object's fields (R13)
constexpr uint32_t F_06089322 = 0x06089322u;  // fourth kind mode 39: its strength, charge R1 negative
constexpr uint32_t F_060894E0 = 0x060894E0u;  // fourth kind mode 40: the burst's spawner call (R4 filled)

// TVS.BIN's entries inside the frame box routine and the list-D appender, and its props and effects.
constexpr uint32_t F_0606EF8C = 0x0606EF8Cu;  // frame boxes: the list-C group after a box (T = count over 65)
constexpr uint32_t F_0606F05C = 0x0606F05Cu;  // frame boxes: a list-D box's depth half-size (R0 = its byte)
constexpr uint32_t F_0606F09C = 0x0606F09Cu;  // frame boxes: a list-D box's mirrored centre X (R0, R1, R2)
constexpr uint32_t F_0606F9C8 = 0x0606F9C8u;  // list-D box appender: the mirrored owner's X division
constexpr uint32_t F_060772F4 = 0x060772F4u;  // effect step: accelerated flight to the animation end
constexpr uint32_t F_06077420 = 0x06077420u;  // effect step: riding on the parent
constexpr uint32_t F_06077614 = 0x06077614u;  // effect step: falling piece down to its floor
constexpr uint32_t F_06077A84 = 0x06077A84u;  // effect step: fixed frame with a countdown
constexpr uint32_t F_06077D06 = 0x06077D06u;  // effect object: the set-up part
constexpr uint32_t F_06077DF8 = 0x06077DF8u;  // effect object: the behaviour dispatch (R0, T)
constexpr uint32_t F_06077E7A = 0x06077E7Au;  // effect object: behaviour 112, ends with the animation
constexpr uint32_t F_06077E8A = 0x06077E8Au;  // effect object: behaviour 128
constexpr uint32_t F_06077E9A = 0x06077E9Au;  // effect object: behaviour 144
constexpr uint32_t F_06077EF4 = 0x06077EF4u;  // effect object: behaviour 234
constexpr uint32_t EFFECT_STEPS = 0x06077E38u;      // s16 x 33: behaviour offsets from EFFECT_STEP_BASE
constexpr uint32_t EFFECT_STEP_BASE = 0x06077E0Au;  // the effect object's behaviour dispatch base
constexpr sh2_saves SAVES_06077CB0{14, 13, SH2_PR, SH2_MACL};
constexpr uint32_t F_06077574 = 0x06077574u;  // breaking piece: the floor test (TVS.BIN only)
constexpr uint32_t F_0607792E = 0x0607792Eu;  // homing flight: the height slow-down (TVS.BIN only)
constexpr uint32_t F_06077C24 = 0x06077C24u;  // orbit: the radius from the halved width (TVS.BIN only)
constexpr uint32_t F_06078014 = 0x06078014u;  // selection window: the body after six saves (TVS.BIN only)
constexpr uint32_t F_06078190 = 0x06078190u;  // selection window: the next entry's test (TVS.BIN only)
constexpr uint32_t F_06078254 = 0x06078254u;  // selection window: the forced cancel's test (TVS.BIN only)
constexpr uint32_t F_060783CC = 0x060783CCu;  // selection window: the fraction cost test (TVS.BIN only)
constexpr sh2_saves SAVES_0608E32C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and T, T | 0x20 as stack words

// Fighter kind 8C20 (kind of 060947AC): its action starters.
constexpr uint32_t F_060947CA = 0x060947CAu;          // kind 8C20: action 23 in mode 19, dash 8.0 forward
constexpr uint32_t F_060947FC = 0x060947FCu;          // kind 8C20: action 24 in mode 19, dash 8.0 back
constexpr uint32_t F_0609482E = 0x0609482Eu;          // kind 8C20: action 184 in mode 2 on the floor
constexpr uint32_t F_06094862 = 0x06094862u;          // kind 8C20: action 57 in mode 27, the gauge charge
constexpr uint32_t F_0609488E = 0x0609488Eu;          // kind 8C20: action 160 in mode 28 (32 points)
constexpr uint32_t F_06094900 = 0x06094900u;          // kind 8C20: action 161 in mode 29 (32 points)
constexpr uint32_t F_06094944 = 0x06094944u;          // kind 8C20: action 162 in mode 30 (16 points)
constexpr uint32_t F_0609498E = 0x0609498Eu;          // kind 8C20: action 163 in mode 31, the point ahead
constexpr uint32_t F_060949FC = 0x060949FCu;          // kind 8C20: action 168 in mode 32
constexpr uint32_t F_06094A58 = 0x06094A58u;          // kind 8C20: action 222 in mode 35 (16 points)
constexpr uint32_t F_06094A98 = 0x06094A98u;          // kind 8C20: action 223 in mode 36 (16 points)
constexpr uint32_t F_06094AD6 = 0x06094AD6u;          // kind 8C20: action 177 in mode 33 (16 points)
constexpr uint32_t F_06094B06 = 0x06094B06u;          // kind 8C20: action 178 in mode 34 (4 points)
constexpr uint32_t F_06094B36 = 0x06094B36u;          // kind 8C20: action 52 in mode 37
constexpr uint32_t F_06094B62 = 0x06094B62u;          // kind 8C20: action 56 in mode 38
constexpr uint32_t F_06094BA8 = 0x06094BA8u;          // kind 8C20: action 216 in mode 39, depth lane 0
constexpr uint32_t F_06094BD8 = 0x06094BD8u;          // kind 8C20: action 216 in mode 39, depth lane 1
constexpr uint32_t F_06094C0A = 0x06094C0Au;          // kind 8C20: action 216 in mode 39, depth lane 2
constexpr uint32_t F_06094C3C = 0x06094C3Cu;          // kind 8C20: action 218 in mode 40, 8.0
constexpr uint32_t F_06094C6E = 0x06094C6Eu;          // kind 8C20: action 218 in mode 40, 16.0
constexpr uint32_t F_06094CA0 = 0x06094CA0u;          // kind 8C20: action 220 in mode 41 (the gauge maximum)
constexpr uint32_t F_06094CFC = 0x06094CFCu;          // kind 8C20: action 224 in mode 42, 2.0 and 12.0
constexpr uint32_t F_06094D34 = 0x06094D34u;          // kind 8C20: action 224 in mode 42, 8.0 and 8.0
constexpr uint32_t F_060982A0 = 0x060982A0u;          // kind 8C20: the motion step's glow (its frame built)
constexpr uint32_t F_06094D6A = 0x06094D6Au;          // kind 8C20: motion mode 17
constexpr uint32_t F_0609534C = 0x0609534Cu;          // kind 8C20: motion mode 18
constexpr uint32_t F_060953B0 = 0x060953B0u;          // kind 8C20: motion mode 27
constexpr uint32_t F_060955A4 = 0x060955A4u;          // kind 8C20: motion mode 28
constexpr uint32_t F_0609583C = 0x0609583Cu;          // kind 8C20: motion mode 29
constexpr uint32_t F_06095B48 = 0x06095B48u;          // kind 8C20: motion mode 30
constexpr uint32_t F_06095E80 = 0x06095E80u;          // kind 8C20: motion mode 31
constexpr uint32_t F_060961F4 = 0x060961F4u;          // kind 8C20: motion mode 32
constexpr uint32_t F_06096306 = 0x06096306u;          // kind 8C20: motion mode 33
constexpr uint32_t F_060964D4 = 0x060964D4u;          // kind 8C20: motion mode 34
constexpr uint32_t F_06096724 = 0x06096724u;          // kind 8C20: motion mode 35
constexpr uint32_t F_06096AD8 = 0x06096AD8u;          // kind 8C20: motion mode 36
constexpr uint32_t F_06096D18 = 0x06096D18u;          // kind 8C20: motion mode 37
constexpr uint32_t F_06096F9E = 0x06096F9Eu;          // kind 8C20: motion mode 38
constexpr uint32_t F_06096FDE = 0x06096FDEu;          // kind 8C20: motion mode 39
constexpr uint32_t F_06097290 = 0x06097290u;          // kind 8C20: motion mode 40
constexpr uint32_t F_06097324 = 0x06097324u;          // kind 8C20 mode 40: the steering (T = 0x10 not held)
constexpr uint32_t F_06097328 = 0x06097328u;          // kind 8C20 mode 40: the up step (R3 = the limit)
constexpr uint32_t F_06097414 = 0x06097414u;          // kind 8C20: motion mode 41
constexpr uint32_t F_06097930 = 0x06097930u;          // kind 8C20: motion mode 42
constexpr uint32_t KIND8C20_PARAMS = 0x060D8C20u;     // kind 8C20's parameter record (image data)
constexpr uint32_t KIND8C20_MODES = 0x060983CCu;      // kind 8C20's modes 17-42: s16 offsets from the base
constexpr uint32_t KIND8C20_MODE_BASE = 0x06098396u;  // kind 8C20's mode table's base of offsets
constexpr uint32_t F_06097B32 = 0x06097B32u;  // kind 8C20: the movement chooser (the common one's code)
constexpr uint32_t F_06097CE8 = 0x06097CE8u;  // kind 8C20: command group C
constexpr uint32_t F_06097E84 = 0x06097E84u;  // kind 8C20: command group D
constexpr uint32_t F_06097F30 = 0x06097F30u;  // kind 8C20: command group A
constexpr uint32_t F_06098104 = 0x06098104u;  // kind 8C20: group A's end from R12 and R13 (R0 the result)
constexpr uint32_t F_06098210 = 0x06098210u;  // kind 8C20: the chooser after its R14 push
constexpr uint32_t F_06098228 = 0x06098228u;  // kind 8C20: the chooser's group A test (R0 = 273)
constexpr uint32_t F_06098230 = 0x06098230u;  // kind 8C20: the chooser after group A (R0 its result)
constexpr uint32_t F_06098238 = 0x06098238u;  // kind 8C20: the chooser's groups B, C, D
constexpr uint32_t F_06098258 = 0x06098258u;  // kind 8C20: the chooser after group C (R0 its result)
constexpr uint32_t F_0609810C = 0x0609810Cu;  // kind 8C20: command group B
constexpr uint32_t F_06098110 = 0x06098110u;  // kind 8C20: group B after its R14 push
constexpr uint32_t F_06098134 =
    0x06098134u;  // kind 8C20: group B's button 0x0001 test (R7 = the third pad word)
constexpr uint32_t F_06098138 = 0x06098138u;  // kind 8C20: group B's slot 12 test of button 0x0001
constexpr uint32_t F_06098140 = 0x06098140u;  // kind 8C20: group B's facing 0, dash 8.0
constexpr uint32_t F_06098144 = 0x06098144u;  // kind 8C20: group B: the dash 8.0's call
constexpr uint32_t F_06098158 = 0x06098158u;  // kind 8C20: group B's slot 13 test of button 0x0001
constexpr uint32_t F_0609815C = 0x0609815Cu;  // kind 8C20: group B's facing 1, dash 8.0
constexpr uint32_t F_06098170 = 0x06098170u;  // kind 8C20: group B's slot 16 test of button 0x0001
constexpr uint32_t F_06098174 = 0x06098174u;  // kind 8C20: group B: the leap 2.0/12.0's call
constexpr uint32_t F_0609817C = 0x0609817Cu;  // kind 8C20: group B's slot 16's clear
constexpr uint32_t F_06098184 = 0x06098184u;  // kind 8C20: group B's button 0x0004 test (R7)
constexpr uint32_t F_0609818C = 0x0609818Cu;  // kind 8C20: group B's slot 12 test of button 0x0004
constexpr uint32_t F_06098194 = 0x06098194u;  // kind 8C20: group B's facing 0, dash 16.0
constexpr uint32_t F_06098198 = 0x06098198u;  // kind 8C20: group B: the dash 16.0's R4
constexpr uint32_t F_0609819C = 0x0609819Cu;  // kind 8C20: group B: the dash 16.0's call
constexpr uint32_t F_060981A0 = 0x060981A0u;  // kind 8C20: group B: the dash 16.0's return
constexpr uint32_t F_060981A8 = 0x060981A8u;  // kind 8C20: group B's slot 12's clear (R4 = R14, R0 = 338)
constexpr uint32_t F_060981AC = 0x060981ACu;  // kind 8C20: group B's clear of the flag at R0, R0 = 1
constexpr uint32_t F_060981B0 =
    0x060981B0u;  // kind 8C20: group B's slot 13 test of button 0x0004 (R7 = its flag)
constexpr uint32_t F_060981B4 = 0x060981B4u;  // kind 8C20: group B's facing 1, dash 16.0
constexpr uint32_t F_060981B8 = 0x060981B8u;  // kind 8C20: group B: the dash 16.0's call (facing 1)
constexpr uint32_t F_060981BC = 0x060981BCu;  // kind 8C20: group B: the dash 16.0's return (facing 1)
constexpr uint32_t F_060981C0 = 0x060981C0u;  // kind 8C20: group B's slot 13's clear, R0 = 1
constexpr uint32_t F_060981CC = 0x060981CCu;  // kind 8C20: group B's slot 16 test of button 0x0004
constexpr uint32_t F_060981D0 = 0x060981D0u;  // kind 8C20: group B: the leap 8.0/8.0's call
constexpr uint32_t F_060981D8 =
    0x060981D8u;  // kind 8C20: group B's clear of the flag at R0, R0 = 1 (a second copy)
constexpr uint32_t F_060981E0 = 0x060981E0u;  // kind 8C20: group B: the end (R0 the result)

// Fighter kind 8A20: the chooser, motion and reaction steps' entries and the command groups.
constexpr uint32_t F_0609400C = 0x0609400Cu;  // kind 8A20: the chooser's groups B, C, D (R0 = 273)
constexpr uint32_t F_0609408C =
    0x0609408Cu;  // kind 8A20: the motion step after mode 26's call (its delay slot)
constexpr uint32_t F_060940CC = 0x060940CCu;  // kind 8A20: the motion step's mode 34 call
constexpr uint32_t F_0609410C = 0x0609410Cu;  // kind 8A20: the reaction step after its R14 push (R0 = 86)
constexpr uint32_t F_0609414C =
    0x0609414Cu;  // kind 8A20: the reaction step's own reaction 184 (R14 on the stack)

// Points inside the command check, the chooser, the motion step and the reaction step that only TVS.BIN's
// copy is entered at (absent from VS.BIN's table).
constexpr uint32_t F_060938F4 = 0x060938F4u;  // command check: the fourth own slot on (R13, R14)
constexpr uint32_t F_06093FE2 = 0x06093FE2u;  // chooser: R14 = R4, R0 = 275, the frame built
constexpr uint32_t F_06093FE6 = 0x06093FE6u;  // chooser: the reaction byte's load (R0 = 275)
constexpr uint32_t F_06093FEA = 0x06093FEAu;  // chooser: T = (reaction byte 0), the mask tests
constexpr uint32_t F_06094018 = 0x06094018u;  // chooser: after group B (R0 its result), groups C and D
constexpr uint32_t F_06094060 = 0x06094060u;  // motion step: the mode tests from 26 (R0 = mode)
constexpr uint32_t F_06094064 = 0x06094064u;  // motion step: the mode tests from 27 (R0 = mode)
constexpr uint32_t F_06094068 = 0x06094068u;  // motion step: the mode tests from 28 (R0 = mode)
constexpr uint32_t F_0609406E = 0x0609406Eu;  // motion step: T = (mode 29), else the tests from 30
constexpr uint32_t F_06094072 = 0x06094072u;  // motion step: T = (mode 30), else the tests from 31
constexpr uint32_t F_06094076 = 0x06094076u;  // motion step: T = (mode 31), else the tests from 32
constexpr uint32_t F_06094098 = 0x06094098u;  // motion step: the re-run check after mode 27's routine
constexpr uint32_t F_0609409C = 0x0609409Cu;  // motion step: mode 28's call, then the re-run check
constexpr uint32_t F_060940A0 = 0x060940A0u;  // motion step: R4 = R14, then the re-run check
constexpr uint32_t F_06094126 = 0x06094126u;  // reaction step: T = (+148 >= 0) in actions 96-98
constexpr uint32_t F_06093AC2 = 0x06093AC2u;  // kind 8A20: command group C
constexpr uint32_t F_06093C64 = 0x06093C64u;  // kind 8A20: command group D
constexpr uint32_t F_06093D1E = 0x06093D1Eu;  // kind 8A20: command group A
constexpr uint32_t F_06093EBA = 0x06093EBAu;  // kind 8A20: command group B
constexpr uint32_t F_06093D8C = 0x06093D8Cu;  // kind 8A20: group A's slot 12 test (T, R4 = dir, R13 = 0)
constexpr uint32_t F_06093DCC = 0x06093DCCu;  // kind 8A20: group A's 0x0001 moves (R3-R7, R12 = 1, R13 = 0)
constexpr uint32_t F_06093E0C = 0x06093E0Cu;  // kind 8A20: group A's slot 8 test (T, R4-R7, R12, R13)
constexpr uint32_t F_06093E4C = 0x06093E4Cu;  // kind 8A20: group A's end with R0 = 1
constexpr uint32_t F_06093E8C = 0x06093E8Cu;  // kind 8A20: group A's slot 15 clear (R12, R13)
constexpr uint32_t F_06093ECC = 0x06093ECCu;  // kind 8A20: group B after its frame (R0 = dir)
constexpr uint32_t F_06093F0C = 0x06093F0Cu;  // kind 8A20: group B's presses (R3 = 288, R5, R12, R13)
constexpr uint32_t F_06093F4C = 0x06093F4Cu;  // kind 8A20: group B's slot 15 clear (R12, R13)
constexpr uint32_t F_06093ACC =
    0x06093ACCu;  // kind 8A20: group C after its R14 and R13 pushes (R0 = 418, R13 = 0)
constexpr uint32_t F_06093B0C = 0x06093B0Cu;  // kind 8A20: group C's slot 3 dash (R11 = 1, R13 = 0)
constexpr uint32_t F_06093B8C = 0x06093B8Cu;  // kind 8A20: group C's moves by a dir (R4-R6, R12)
constexpr uint32_t F_06093BCC = 0x06093BCCu;  // kind 8A20: group C's box from its words +12 on (R3-R5, R13)
constexpr uint32_t F_06093C0C = 0x06093C0Cu;  // kind 8A20: group C's low-stance moves (R4-R6)
constexpr uint32_t F_06093CCC = 0x06093CCCu;  // kind 8A20: group D's presses (R0 = 420, R3, R4, R7, R13)
constexpr uint32_t F_06093D0C = 0x06093D0Cu;  // kind 8A20: group D's end after action 176
constexpr uint32_t KIND8A20_PARAMS = 0x060D8A20u;  // kind 8A20's parameter record (image data)

// Fighter kind 8C60 (kind of 06098DB8): its action starters.
constexpr uint32_t F_06098DC6 = 0x06098DC6u;  // kind 8C60: action 64 in mode 26
constexpr uint32_t F_06098DF2 = 0x06098DF2u;  // kind 8C60: action 23 in mode 19, 5.0
constexpr uint32_t F_06098E24 = 0x06098E24u;  // kind 8C60: action 24 in mode 21, the hop back
constexpr uint32_t F_06098E5E = 0x06098E5Eu;  // kind 8C60: action 184 in mode 2 on the floor
constexpr uint32_t F_06098E92 = 0x06098E92u;  // kind 8C60: action 161 in mode 21, facing from the pad
constexpr uint32_t F_06098F14 = 0x06098F14u;  // kind 8C60: action 216 in mode 27
constexpr uint32_t F_06098F5E = 0x06098F5Eu;  // kind 8C60: action 217 in mode 27
constexpr uint32_t F_06098FA8 = 0x06098FA8u;  // kind 8C60: action 218 in mode 28, steered to frame 10
constexpr uint32_t F_06098FE0 = 0x06098FE0u;  // kind 8C60: action 219 in mode 28, steered to frame 18
constexpr uint32_t F_06099018 = 0x06099018u;  // kind 8C60: action 220 in mode 2
constexpr uint32_t F_06099074 = 0x06099074u;  // kind 8C60: action 221 in mode 30
constexpr uint32_t F_060990AA = 0x060990AAu;  // kind 8C60: action 225 in mode 31
constexpr uint32_t F_060990EC = 0x060990ECu;  // kind 8C60: action 222 in mode 32 (32 points)
constexpr uint32_t F_06099126 = 0x06099126u;  // kind 8C60: action 223 in mode 33 (64 points)

// Inner entries of the child objects' and kind A's routines that TVS.BIN enters.
constexpr uint32_t F_0607C802 = 0x0607C802u;  // large object: the frame step of a running object
constexpr uint32_t F_0607B212 = 0x0607B212u;  // large-object step 22: the lifetime cut's store (R0, R4)
constexpr uint32_t F_0607CF2E = 0x0607CF2Eu;  // travelling hit box: the rest of the frame (T, R12, R13)
constexpr uint32_t F_0607FE10 = 0x0607FE10u;  // overlay part: the running frame's animation on (R3)
constexpr uint32_t F_06080BC8 = 0x06080BC8u;  // kind A mode 28: the rest of the frame-1 burst's request
constexpr uint32_t F_06083388 = 0x06083388u;  // kind B mode 32: the frame timer from R3, the frame dropped

// Inner entries of the charged, returning, model, column, wheel and fan routines that TVS.BIN enters.
constexpr uint32_t F_0607B66A = 0x0607B66Au;  // large-object step 43: the burst's request from +52 on (R2)
constexpr uint32_t F_0607B860 = 0x0607B860u;  // large-object step 43: the return point of each arc
constexpr uint32_t F_0607BAEE = 0x0607BAEEu;  // large-object step 44: an arc's colour store (R0) and draw
constexpr uint32_t F_0607BC9C = 0x0607BC9Cu;  // large-object step 45: from the aim on, R4 -= R3
constexpr uint32_t F_0607C14C = 0x0607C14Cu;  // large-object step 51: the floor test against R1
constexpr uint32_t F_0607C462 = 0x0607C462u;  // model object step 53: after the growth
constexpr uint32_t F_0607E6A6 = 0x0607E6A6u;  // rotating ray: the drawing half (R0, R13)
constexpr uint32_t F_0607EACC = 0x0607EACCu;  // ray wheel: the set-up's slot clears from +292 on
constexpr uint32_t F_060833F2 = 0x060833F2u;  // kind B mode 33: the shot count from R4 (negative)
constexpr uint32_t F_060834C0 = 0x060834C0u;  // kind B mode 33: a shot's place (R3, MACL)
constexpr uint32_t F_06083560 = 0x06083560u;  // kind B mode 33: a shot's depth and the rest

// Fighter kind 8C60 (kind of 06098DB8): its move-input check, movement chooser, command chooser and
// groups, motion and reaction steps, and the mode routines they run.
constexpr uint32_t F_06099194 = 0x06099194u;  // kind 8C60: motion mode 26
constexpr uint32_t F_0609948E = 0x0609948Eu;  // kind 8C60: motion mode 27
constexpr uint32_t F_06099594 = 0x06099594u;  // kind 8C60: motion mode 28
constexpr uint32_t F_06099670 = 0x06099670u;  // kind 8C60: motion mode 30
constexpr uint32_t F_06099770 = 0x06099770u;  // kind 8C60: motion mode 31
constexpr uint32_t F_060997F2 = 0x060997F2u;  // kind 8C60: motion mode 32
constexpr uint32_t F_06099AF0 = 0x06099AF0u;  // kind 8C60: motion mode 33
constexpr uint32_t F_0609A48C = 0x0609A48Cu;  // kind 8C60: move-input check after R14 and R13 (PR next)
constexpr uint32_t F_0609A4A0 =
    0x0609A4A0u;  // kind 8C60: move-input check: slot 9's table (R6 = 9, R13 the matcher)
constexpr uint32_t F_0609A4A2 = 0x0609A4A2u;  // kind 8C60: move-input check: slot 9's call
constexpr uint32_t F_0609A4A4 = 0x0609A4A4u;  // kind 8C60: move-input check: slots 10 and 11
constexpr uint32_t F_0609A4B8 =
    0x0609A4B8u;  // kind 8C60: move-input check: slot 12's table and call (R6 = 12)
constexpr uint32_t F_0609A4BC = 0x0609A4BCu;  // kind 8C60: move-input check: slot 13
constexpr uint32_t F_0609A4CA = 0x0609A4CAu;  // kind 8C60: move-input check: slot 14's call (R5, R6 set)
constexpr uint32_t F_0609A4D4 = 0x0609A4D4u;  // kind 8C60: move-input check: slots 20 and 21
constexpr uint32_t F_0609A4E8 = 0x0609A4E8u;  // kind 8C60: move-input check: pops R13 and R14
constexpr uint32_t F_0609A4EE = 0x0609A4EEu;  // kind 8C60: movement chooser
constexpr uint32_t F_0609A4FC = 0x0609A4FCu;  // kind 8C60: movement chooser: the depth-line change
constexpr uint32_t F_0609A502 = 0x0609A502u;  // kind 8C60: movement chooser after the depth bits (R5 = held)
constexpr uint32_t F_0609A506 = 0x0609A506u;  // kind 8C60: movement chooser: button 0x0002 (R6 = held & 0x10)
constexpr uint32_t F_0609A514 = 0x0609A514u;  // kind 8C60: movement chooser: guard 42
constexpr uint32_t F_0609A572 = 0x0609A572u;  // kind 8C60: movement chooser: pop R14, jump to R3
constexpr uint32_t F_0609A576 = 0x0609A576u;  // kind 8C60: movement chooser: guard 40
constexpr uint32_t F_0609A57C = 0x0609A57Cu;  // kind 8C60: movement chooser: the action read
constexpr uint32_t F_0609A582 =
    0x0609A582u;  // kind 8C60: movement chooser: jump and turn (R0 = R14 = action)
constexpr uint32_t F_0609A5B2 = 0x0609A5B2u;  // kind 8C60: movement chooser: facing = R3, turn 17
constexpr uint32_t F_0609A5B4 = 0x0609A5B4u;  // kind 8C60: movement chooser: turn 17
constexpr uint32_t F_0609A5D2 = 0x0609A5D2u;  // kind 8C60: movement chooser: low turn (R0 = action)
constexpr uint32_t F_0609A5E8 = 0x0609A5E8u;  // kind 8C60: movement chooser: facing 1, low turn 19
constexpr uint32_t F_0609A5EE = 0x0609A5EEu;  // kind 8C60: movement chooser: low turn 19
constexpr uint32_t F_0609A5F8 = 0x0609A5F8u;  // kind 8C60: movement chooser: low turn from facing 1
constexpr uint32_t F_0609A612 = 0x0609A612u;  // kind 8C60: movement chooser: low stance in (R0 = 272)
constexpr uint32_t F_0609A64C = 0x0609A64Cu;  // kind 8C60: movement chooser: low stance out (T = stance 1)
constexpr uint32_t F_0609A65A = 0x0609A65Au;  // kind 8C60: movement chooser: walk and stop (R0 = action)
constexpr uint32_t F_0609A66C = 0x0609A66Cu;  // kind 8C60: movement chooser: walk by facing and dir
constexpr uint32_t F_0609A68E = 0x0609A68Eu;  // kind 8C60: movement chooser: walk
constexpr uint32_t F_0609A69C = 0x0609A69Cu;  // kind 8C60: movement chooser: stop when no dir (R2 = 0xF0)
constexpr uint32_t F_0609A6A4 =
    0x0609A6A4u;  // kind 8C60: movement chooser: pops two longs, the second into R14
constexpr uint32_t F_0609A6AA = 0x0609A6AAu;  // kind 8C60: command group C
constexpr uint32_t F_0609A6B4 = 0x0609A6B4u;  // kind 8C60: group C after R14 and R13 (R0 = 418, R13 = 0)
constexpr uint32_t F_0609A6C6 = 0x0609A6C6u;  // kind 8C60: group C: dir local from R3 (R0 = 86)
constexpr uint32_t F_0609A6D4 = 0x0609A6D4u;  // kind 8C60: group C: slot 2's flag at R0
constexpr uint32_t F_0609A6D6 = 0x0609A6D6u;  // kind 8C60: group C: T = (R0 == 1)
constexpr uint32_t F_0609A6D8 = 0x0609A6D8u;  // kind 8C60: group C: slot 2 taken on T
constexpr uint32_t F_0609A6DC = 0x0609A6DCu;  // kind 8C60: group C: facing 0, dash 23
constexpr uint32_t F_0609A6EA = 0x0609A6EAu;  // kind 8C60: group C: slot 3's offset
constexpr uint32_t F_0609A6EE = 0x0609A6EEu;  // kind 8C60: group C: slot 3 at R0, then slot 4 (R4 = action)
constexpr uint32_t F_0609A72E = 0x0609A72Eu;  // kind 8C60: group C: slot 4 on R0 == 1
constexpr uint32_t F_0609A734 = 0x0609A734u;  // kind 8C60: group C: the hop back through R2
constexpr uint32_t F_0609A738 = 0x0609A738u;  // kind 8C60: group C: slot 4's clear
constexpr uint32_t F_0609A73C = 0x0609A73Cu;  // kind 8C60: group C: the end with 1
constexpr uint32_t F_0609A746 =
    0x0609A746u;  // kind 8C60: group C: the pad moves (R4 = 4, R0 = 420, R12 = dir)
constexpr uint32_t F_0609A748 = 0x0609A748u;  // kind 8C60: group C: the pad moves after the dir's mask
constexpr uint32_t F_0609A754 = 0x0609A754u;  // kind 8C60: group C: b4, then the dir 0 case
constexpr uint32_t F_0609A756 = 0x0609A756u;  // kind 8C60: group C: the dir 0 case (R4, R5 the buttons)
constexpr uint32_t F_0609A75C = 0x0609A75Cu;  // kind 8C60: group C: the starter in R3, then 1
constexpr uint32_t F_0609A75E = 0x0609A75Eu;  // kind 8C60: group C: R4 = R14, the end with 1
constexpr uint32_t F_0609A770 = 0x0609A770u;  // kind 8C60: group C: the horizontal case (R0 = 1)
constexpr uint32_t F_0609A77A = 0x0609A77Au;  // kind 8C60: group C: dir 0x40 or the rest (R0 = dir)
constexpr uint32_t F_0609A79E = 0x0609A79Eu;  // kind 8C60: group C: the lunge box from its +4 (R0, R4, R5)
constexpr uint32_t F_0609A7A8 = 0x0609A7A8u;  // kind 8C60: group C: the lunge box from its +8's value
constexpr uint32_t F_0609A7AA = 0x0609A7AAu;  // kind 8C60: group C: the lunge box from its +8 (R0)
constexpr uint32_t F_0609A7B4 = 0x0609A7B4u;  // kind 8C60: group C: the lunge box from its +14
constexpr uint32_t F_0609A7BE = 0x0609A7BEu;  // kind 8C60: group C: the lunge box from its +18's value
constexpr uint32_t F_0609A7C0 = 0x0609A7C0u;  // kind 8C60: group C: the lunge box from its +18 (R0)
constexpr uint32_t F_0609A7C4 = 0x0609A7C4u;  // kind 8C60: group C: the lunge box from its +20 (R0)
constexpr uint32_t F_0609A7C8 = 0x0609A7C8u;  // kind 8C60: group C: the lunge box's +22 and its call (R3)
constexpr uint32_t F_0609A7D0 = 0x0609A7D0u;  // kind 8C60: group C: the low-stance test (R12 = dir)
constexpr uint32_t F_0609A7D6 = 0x0609A7D6u;  // kind 8C60: group C: the low-stance moves (T, R4-R6)
constexpr uint32_t F_0609A7DA = 0x0609A7DAu;  // kind 8C60: group C: the dir 0x20 moves (T = no b1)
constexpr uint32_t F_0609A7DC = 0x0609A7DCu;  // kind 8C60: group C: the low move 170
constexpr uint32_t F_0609A7E0 = 0x0609A7E0u;  // kind 8C60: group C: R4 = R14, the end with 1
constexpr uint32_t F_0609A7E4 = 0x0609A7E4u;  // kind 8C60: group C: the low moves from b4
constexpr uint32_t F_0609A82C = 0x0609A82Cu;  // kind 8C60: group C: the low move in R3 (b1)
constexpr uint32_t F_0609A83A = 0x0609A83Au;  // kind 8C60: group C: the low move in R3 (b4)
constexpr uint32_t F_0609A852 = 0x0609A852u;  // kind 8C60: command group D
constexpr uint32_t F_0609A85E = 0x0609A85Eu;  // kind 8C60: group D: the guard on held 0x0002 (R0)
constexpr uint32_t F_0609A86A = 0x0609A86Au;  // kind 8C60: group D: the end with 1 after the local
constexpr uint32_t F_0609A874 = 0x0609A874u;  // kind 8C60: group D: the new buttons (R0 = 420, R7 = 1)
constexpr uint32_t F_0609A87C = 0x0609A87Cu;  // kind 8C60: group D: the buttons by the low stance (R5-R7)
constexpr uint32_t F_0609A884 = 0x0609A884u;  // kind 8C60: group D: the low-stance moves (R5-R7)
constexpr uint32_t F_0609A8A0 = 0x0609A8A0u;  // kind 8C60: group D: the end with 1 from the local
constexpr uint32_t F_0609A8AC = 0x0609A8ACu;  // kind 8C60: group D: the standing moves (T = no b1)
constexpr uint32_t F_0609A8AE = 0x0609A8AEu;  // kind 8C60: group D: the move 178
constexpr uint32_t F_0609A8B4 = 0x0609A8B4u;  // kind 8C60: group D: the local dropped, the end with 1
constexpr uint32_t F_0609A8C2 = 0x0609A8C2u;  // kind 8C60: group D: the move in R3
constexpr uint32_t F_0609A8D8 = 0x0609A8D8u;  // kind 8C60: command group A
constexpr uint32_t F_0609A8E0 = 0x0609A8E0u;  // kind 8C60: group A after R14 and R13 (R0 = 294)
constexpr uint32_t F_0609A8E2 = 0x0609A8E2u;  // kind 8C60: group A after R12 (R0 = 294)
constexpr uint32_t F_0609A8E8 = 0x0609A8E8u;  // kind 8C60: group A: slot 1 (R0 its flag)
constexpr uint32_t F_0609A8EC = 0x0609A8ECu;  // kind 8C60: group A: action 46
constexpr uint32_t F_0609A8F0 = 0x0609A8F0u;  // kind 8C60: group A: action 46 through R2
constexpr uint32_t F_0609A8FE = 0x0609A8FEu;  // kind 8C60: group A: slots 10 and 11 (R0 = 330)
constexpr uint32_t F_0609A904 = 0x0609A904u;  // kind 8C60: group A: facing 0, action 221
constexpr uint32_t F_0609A90A = 0x0609A90Au;  // kind 8C60: group A: action 221 through R3
constexpr uint32_t F_0609A948 = 0x0609A948u;  // kind 8C60: group A: facing 1, action 221
constexpr uint32_t F_0609A960 = 0x0609A960u;  // kind 8C60: group A: the changed word's moves (R5)
constexpr uint32_t F_0609A970 = 0x0609A970u;  // kind 8C60: group A: slots 15 and 8 read (R5, R6)
constexpr uint32_t F_0609A988 = 0x0609A988u;  // kind 8C60: group A: button 0x0001 (R3-R7)
constexpr uint32_t F_0609A990 = 0x0609A990u;  // kind 8C60: group A: slot 14 of button 0x0001
constexpr uint32_t F_0609A99C = 0x0609A99Cu;  // kind 8C60: group A: action 218 through R3
constexpr uint32_t F_0609A9AA = 0x0609A9AAu;  // kind 8C60: group A: slot 15 of button 0x0001 (R0)
constexpr uint32_t F_0609A9AC = 0x0609A9ACu;  // kind 8C60: group A: slot 15 of button 0x0001 (T)
constexpr uint32_t F_0609A9C2 = 0x0609A9C2u;  // kind 8C60: group A: slot 8 of button 0x0001 (R0)
constexpr uint32_t F_0609A9F2 = 0x0609A9F2u;  // kind 8C60: group A: button 0x0004's slot 21 (R0 = 1)
constexpr uint32_t F_0609A9F4 = 0x0609A9F4u;  // kind 8C60: group A: button 0x0004's slot 21
constexpr uint32_t F_0609A9FC = 0x0609A9FCu;  // kind 8C60: group A: facing 1, action 225
constexpr uint32_t F_0609AA18 = 0x0609AA18u;  // kind 8C60: group A: action 219
constexpr uint32_t F_0609AA1C = 0x0609AA1Cu;  // kind 8C60: group A: slot 14's clear
constexpr uint32_t F_0609AA4C = 0x0609AA4Cu;  // kind 8C60: group A: button 0x0004's slots 15, 12, 13
constexpr uint32_t F_0609AA58 = 0x0609AA58u;  // kind 8C60: group A: the move in R3, slot 15's clear
constexpr uint32_t F_0609AA5A = 0x0609AA5Au;  // kind 8C60: group A: R4 = R14, slot 15's clear
constexpr uint32_t F_0609AA5C = 0x0609AA5Cu;  // kind 8C60: group A: slot 15's clear
constexpr uint32_t F_0609AA72 = 0x0609AA72u;  // kind 8C60: group A: action 220 through R3
constexpr uint32_t F_0609AA7C = 0x0609AA7Cu;  // kind 8C60: group A: button 0x0004's slot 13
constexpr uint32_t F_0609AA96 = 0x0609AA96u;  // kind 8C60: group A: button 0x0004's slot 8 (R0 = R12)
constexpr uint32_t F_0609AA98 = 0x0609AA98u;  // kind 8C60: group A: button 0x0004's slot 8
constexpr uint32_t F_0609AAA4 = 0x0609AAA4u;  // kind 8C60 group A: slot 8's move started, R0 = 1 (TVS.BIN's)
constexpr uint32_t F_0609AABC = 0x0609AABCu;  // kind 8C60: group A: action 222 through R1
constexpr uint32_t F_0609AABE = 0x0609AABEu;  // kind 8C60: group A: slot 9's clear
constexpr uint32_t F_0609AAC4 = 0x0609AAC4u;  // kind 8C60: group A: the end with 1
constexpr uint32_t F_0609AAEA = 0x0609AAEAu;  // kind 8C60: command group B
constexpr uint32_t F_0609AAEE = 0x0609AAEEu;  // kind 8C60: group B after R14 and R13
constexpr uint32_t F_0609AAF6 = 0x0609AAF6u;  // kind 8C60: group B after its frame (R0 = 330)
constexpr uint32_t F_0609AAFC = 0x0609AAFCu;  // kind 8C60: group B: slot 10 on T
constexpr uint32_t F_0609AAFE = 0x0609AAFEu;  // kind 8C60: group B: facing 0, action 221
constexpr uint32_t F_0609AB0E = 0x0609AB0Eu;  // kind 8C60: group B: the end with 1
constexpr uint32_t F_0609AB14 = 0x0609AB14u;  // kind 8C60: group B: slot 11 (R0 = 334)
constexpr uint32_t F_0609AB28 = 0x0609AB28u;  // kind 8C60: group B: the clear at R0, the end with R12
constexpr uint32_t F_0609AB5A = 0x0609AB5Au;  // kind 8C60: group B: the changed word's moves (R0 = 422)
constexpr uint32_t F_0609AB8C = 0x0609AB8Cu;  // kind 8C60: group B: the clear at R0, the end with 1
constexpr uint32_t F_0609AB8E = 0x0609AB8Eu;  // kind 8C60: group B: the end with 1 (R13)
constexpr uint32_t F_0609ABB6 = 0x0609ABB6u;  // kind 8C60: group B: facing 0, action 219
constexpr uint32_t F_0609ABBE = 0x0609ABBEu;  // kind 8C60: group B: slot 14's clear, the end with 1
constexpr uint32_t F_0609ABCE = 0x0609ABCEu;  // kind 8C60: group B: facing 1, action 219
constexpr uint32_t F_0609ABE0 = 0x0609ABE0u;  // kind 8C60: group B: the end with 0
constexpr uint32_t F_0609ABE8 = 0x0609ABE8u;  // kind 8C60: group B: pops R13 and R14
constexpr uint32_t F_0609AC18 = 0x0609AC18u;  // kind 8C60: chooser after the movement chooser (R14)
constexpr uint32_t F_0609AC1E = 0x0609AC1Eu;  // kind 8C60: chooser: group A (R0 = the mask)
constexpr uint32_t F_0609AC2E = 0x0609AC2Eu;  // kind 8C60: chooser: the mask read (R0 = 273)
constexpr uint32_t F_0609AC30 = 0x0609AC30u;  // kind 8C60: chooser: group B (R0 = the mask)
constexpr uint32_t F_0609AC34 = 0x0609AC34u;  // kind 8C60: chooser: group B's call
constexpr uint32_t F_0609AC3C = 0x0609AC3Cu;  // kind 8C60: chooser: group B's result (T)
constexpr uint32_t F_0609AC46 = 0x0609AC46u;  // kind 8C60: chooser: group C's call
constexpr uint32_t F_0609AC68 = 0x0609AC68u;  // kind 8C60: motion step after R14
constexpr uint32_t F_0609AC74 = 0x0609AC74u;  // kind 8C60: motion step: mode 26 on T
constexpr uint32_t F_0609AC76 = 0x0609AC76u;  // kind 8C60: motion step: modes 27 and 28 (R0 = mode)
constexpr uint32_t F_0609AC7E = 0x0609AC7Eu;  // kind 8C60: motion step: modes 30 to 33 (R0 = mode)
constexpr uint32_t F_0609AC8C = 0x0609AC8Cu;  // kind 8C60: motion step: mode 33 on T, else the shared step
constexpr uint32_t F_0609ACA6 = 0x0609ACA6u;  // kind 8C60: motion step: mode 28
constexpr uint32_t F_0609ACB0 = 0x0609ACB0u;  // kind 8C60: motion step: mode 30
constexpr uint32_t F_0609ACB2 = 0x0609ACB2u;  // kind 8C60: motion step: the mode in R3
constexpr uint32_t F_0609ACB6 = 0x0609ACB6u;  // kind 8C60: motion step: back from the mode in R3
constexpr uint32_t F_0609ACD4 = 0x0609ACD4u;  // kind 8C60: motion step: R4 = R14, the re-run check
constexpr uint32_t F_0609ACDC = 0x0609ACDCu;  // kind 8C60: motion step: the mode in R3, then the re-run check
constexpr uint32_t F_0609ACE0 = 0x0609ACE0u;  // kind 8C60: motion step: the re-run check after mode 32
constexpr uint32_t F_0609ACF4 = 0x0609ACF4u;  // kind 8C60: motion step: the re-run check
constexpr uint32_t F_0609ACFA = 0x0609ACFAu;  // kind 8C60: motion step: the re-run on T
constexpr uint32_t F_0609ACFC = 0x0609ACFCu;  // kind 8C60: motion step: the chooser again
constexpr uint32_t F_0609AD00 = 0x0609AD00u;  // kind 8C60: motion step: the flag's clear
constexpr uint32_t F_0609AD04 = 0x0609AD04u;  // kind 8C60: motion step: the flag = R3 (R0 = 274)
constexpr uint32_t F_0609AD06 = 0x0609AD06u;  // kind 8C60: motion step: PR and R14 popped, return
constexpr uint32_t F_0609AD12 = 0x0609AD12u;  // kind 8C60: reaction step after its frame (R0 = 86)
constexpr uint32_t F_0609AD14 = 0x0609AD14u;  // kind 8C60: reaction step: the action at R0
constexpr uint32_t F_0609AD24 = 0x0609AD24u;  // kind 8C60: reaction step: the X acceleration test
constexpr uint32_t F_0609AD2E = 0x0609AD2Eu;  // kind 8C60: reaction step: the press of 0x0004 (R0 = 420)
constexpr uint32_t F_0609AD3A = 0x0609AD3Au;  // kind 8C60: reaction step: R4 = R14, the reaction test
constexpr uint32_t F_0609AD5A = 0x0609AD5Au;  // kind 8C60: reaction step: pop R14, the shared reactions
constexpr uint32_t KIND8C60_COMMANDS_12 = 0x060D78AAu;  // kind 8C60's command table of slot 12 (image data)
constexpr uint32_t KIND8C60_COMMANDS_13 = 0x060D78B6u;  // kind 8C60's command table of slot 13 (image data)
constexpr uint32_t KIND8C60_COMMANDS_20 = 0x060D78CEu;  // kind 8C60's command table of slot 20 (image data)
constexpr uint32_t KIND8C60_COMMANDS_21 = 0x060D78C2u;  // kind 8C60's command table of slot 21 (image data)

// Fighter kind 8C60's motion modes 26, 27, 28, 30, 31 and 32 and their inner entries.
constexpr uint32_t F_0609919A = 0x0609919Au;  // kind 8C60: mode 26 with R14, R13 and R12 pushed
constexpr uint32_t F_060991A0 = 0x060991A0u;  // kind 8C60: mode 26 with all but PR pushed
constexpr uint32_t F_060991B4 = 0x060991B4u;  // kind 8C60: mode 26: the change-over's ramp back
constexpr uint32_t F_060991BC = 0x060991BCu;  // kind 8C60: mode 26: the ramp back's call (R6 = 0)
constexpr uint32_t F_060991C4 = 0x060991C4u;  // kind 8C60: mode 26: the change-over's child slot
constexpr uint32_t F_060991DA = 0x060991DAu;  // kind 8C60: mode 26: the change-over's new child (freed)
constexpr uint32_t F_060991E4 = 0x060991E4u;  // kind 8C60: mode 26: the change-over's slot release
constexpr uint32_t F_060991EE = 0x060991EEu;  // kind 8C60: mode 26: the change-over's type 72 fields
constexpr uint32_t F_06099216 = 0x06099216u;  // kind 8C60: mode 26: the part's type 73 fields (R13)
constexpr uint32_t F_06099232 = 0x06099232u;  // kind 8C60: mode 26: the change-over's speed clear
constexpr uint32_t F_0609923A = 0x0609923Au;  // kind 8C60: mode 26: the change-over's action 1, mode 1
constexpr uint32_t F_0609929A = 0x0609929Au;  // kind 8C60: mode 26: the line part (its registers loaded)
constexpr uint32_t F_060992AA = 0x060992AAu;  // kind 8C60: mode 26: the first roll's test (R0)
constexpr uint32_t F_060992C8 = 0x060992C8u;  // kind 8C60: mode 26: inside the first pair's stores
constexpr uint32_t F_060992E6 = 0x060992E6u;  // kind 8C60: mode 26: the first pair's colour (R0 random)
constexpr uint32_t F_06099314 = 0x06099314u;  // kind 8C60: mode 26: the second roll's test (R0)
constexpr uint32_t F_0609936C =
    0x0609936Cu;  // kind 8C60: mode 26: the second line's end depth (R3) and spread (R0)
constexpr uint32_t F_06099370 =
    0x06099370u;  // kind 8C60: mode 26: the second line's spread (R0) stored, its colour from R0
constexpr uint32_t F_06099378 = 0x06099378u;  // kind 8C60: mode 26: the second line's colour from 6
constexpr uint32_t F_0609939C =
    0x0609939Cu;  // kind 8C60: mode 26: the burst's test (T: the first tick of frame 3)
constexpr uint32_t F_060993A0 = 0x060993A0u;  // kind 8C60: mode 26: the burst's sound (R3 the request)
constexpr uint32_t F_060993A8 = 0x060993A8u;  // kind 8C60: mode 26: the burst's enable word (R2, R3)
constexpr uint32_t F_060993AC = 0x060993ACu;  // kind 8C60: mode 26: the burst's ramp (R13 = 255)
constexpr uint32_t F_060993C0 = 0x060993C0u;  // kind 8C60: mode 26: the burst's object size
constexpr uint32_t F_060993C4 = 0x060993C4u;  // kind 8C60: mode 26: the burst's record count (R4 the size)
constexpr uint32_t F_060993CC =
    0x060993CCu;  // kind 8C60: mode 26: the burst's allocation (R0 the count, R5 the end)
constexpr uint32_t F_060993D0 =
    0x060993D0u;  // kind 8C60: mode 26: the burst's allocation call (R4-R7 but R6)
constexpr uint32_t F_060993D6 = 0x060993D6u;  // kind 8C60: mode 26: the burst's object (R0)
constexpr uint32_t F_06099420 = 0x06099420u;  // kind 8C60: mode 26: the burst's object test (R13)
constexpr uint32_t F_06099424 = 0x06099424u;  // kind 8C60: mode 26: the burst's first clear (R13)
constexpr uint32_t F_06099428 = 0x06099428u;  // kind 8C60: mode 26: the burst's first clear's call (R3)
constexpr uint32_t F_0609942A = 0x0609942Au;  // kind 8C60: mode 26: the burst's first clear's argument (R3)
constexpr uint32_t F_0609942C = 0x0609942Cu;  // kind 8C60: mode 26: the burst's animation clear
constexpr uint32_t F_0609942E =
    0x0609942Eu;  // kind 8C60: mode 26: the burst's animation clear's argument (R2)
constexpr uint32_t F_06099430 =
    0x06099430u;  // kind 8C60: mode 26: the burst's animation clear's call (R2, R4)
constexpr uint32_t F_06099434 = 0x06099434u;  // kind 8C60: mode 26: the burst's box clear
constexpr uint32_t F_06099438 = 0x06099438u;  // kind 8C60: mode 26: the burst's box clear's call (R3, R4)
constexpr uint32_t F_0609943C = 0x0609943Cu;  // kind 8C60: mode 26: the burst's position set-up
constexpr uint32_t F_06099440 =
    0x06099440u;  // kind 8C60: mode 26: the burst's position set-up's call (R2, R4)
constexpr uint32_t F_06099442 =
    0x06099442u;  // kind 8C60: mode 26: the burst's position set-up's argument (R2, R4)
constexpr uint32_t F_06099444 = 0x06099444u;  // kind 8C60: mode 26: the burst's field copy
constexpr uint32_t F_06099446 = 0x06099446u;  // kind 8C60: mode 26: the burst's x (R0 = 124)
constexpr uint32_t F_06099448 = 0x06099448u;  // kind 8C60: mode 26: the burst's x stored (R0, R3)
constexpr uint32_t F_0609944C = 0x0609944Cu;  // kind 8C60: mode 26: the burst's floor (R0 = 120)
constexpr uint32_t F_0609944E = 0x0609944Eu;  // kind 8C60: mode 26: the burst's floor (R0 = 120, R2)
constexpr uint32_t F_06099450 = 0x06099450u;  // kind 8C60: mode 26: the burst's height stored (R0 = 128, R2)
constexpr uint32_t F_06099454 = 0x06099454u;  // kind 8C60: mode 26: the burst's colour word (R0 = 132)
constexpr uint32_t F_06099456 = 0x06099456u;  // kind 8C60: mode 26: the burst's depth (R0 = 132, R2)
constexpr uint32_t F_06099458 = 0x06099458u;  // kind 8C60: mode 26: the burst's depth stored (R0, R2, R3)
constexpr uint32_t F_0609945C = 0x0609945Cu;  // kind 8C60: mode 26: the burst's colour stored (R0 = 160, R2)
constexpr uint32_t F_0609945E = 0x0609945Eu;  // kind 8C60: mode 26: the burst's scale (R0 = 160)
constexpr uint32_t F_06099460 = 0x06099460u;  // kind 8C60: mode 26: the burst's scale read (R0 = 164)
constexpr uint32_t F_06099464 = 0x06099464u;  // kind 8C60: mode 26: the burst's scale x 2 (R0, R2, R3)
constexpr uint32_t F_06099466 = 0x06099466u;  // kind 8C60: mode 26: the burst's scale x 4 (R0, R2, R3)
constexpr uint32_t F_06099468 = 0x06099468u;  // kind 8C60: mode 26: the burst's scale x 6 (R0, R2, R3)
constexpr uint32_t F_0609946A = 0x0609946Au;  // kind 8C60: mode 26: the burst's scale stored (R0, R3)
constexpr uint32_t F_0609946C = 0x0609946Cu;  // kind 8C60: mode 26: the burst's lifetime (R0 = 164)
constexpr uint32_t F_0609946E = 0x0609946Eu;  // kind 8C60: mode 26: the burst's facing offset (R0 = 164, R2)
constexpr uint32_t F_06099470 = 0x06099470u;  // kind 8C60: mode 26: the burst's facing (R0 = 187, R2)
constexpr uint32_t F_06099472 = 0x06099472u;  // kind 8C60: mode 26: the burst's display word (R0 = 187, R2)
constexpr uint32_t F_06099478 =
    0x06099478u;  // kind 8C60: mode 26: the burst's display word stored (R0 = 174, R2, R3)
constexpr uint32_t F_0609947A =
    0x0609947Au;  // kind 8C60: mode 26: the burst's lifetime stored (R0 = 174, R2)
constexpr uint32_t F_0609947E = 0x0609947Eu;  // kind 8C60: mode 26: the epilogue
constexpr uint32_t F_06099480 = 0x06099480u;  // kind 8C60: mode 26: the epilogue from R9
constexpr uint32_t F_06099482 = 0x06099482u;  // kind 8C60: mode 26: the epilogue from R10
constexpr uint32_t F_06099484 = 0x06099484u;  // kind 8C60: mode 26: the epilogue from R11
constexpr uint32_t F_06099486 = 0x06099486u;  // kind 8C60: mode 26: the epilogue from R12
constexpr uint32_t F_06099488 = 0x06099488u;  // kind 8C60: mode 26: the epilogue from R13
constexpr uint32_t F_0609948A = 0x0609948Au;  // kind 8C60: mode 26: the epilogue's return
constexpr uint32_t F_0609948C = 0x0609948Cu;  // kind 8C60: mode 26: the epilogue's R14, then mode 27
constexpr uint32_t F_06099490 = 0x06099490u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_06099492 = 0x06099492u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_06099494 = 0x06099494u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_06099498 = 0x06099498u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_0609949C = 0x0609949Cu;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_0609949E = 0x0609949Eu;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994A0 = 0x060994A0u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994A2 = 0x060994A2u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994A4 = 0x060994A4u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994A8 = 0x060994A8u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994AA = 0x060994AAu;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994AC = 0x060994ACu;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994B0 = 0x060994B0u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994B2 = 0x060994B2u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994B4 = 0x060994B4u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994B8 = 0x060994B8u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994BA = 0x060994BAu;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994BC = 0x060994BCu;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994BE = 0x060994BEu;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994C0 = 0x060994C0u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994C6 = 0x060994C6u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994C8 = 0x060994C8u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994CA = 0x060994CAu;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994CE = 0x060994CEu;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994D0 = 0x060994D0u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994D2 = 0x060994D2u;  // kind 8C60: mode 27: the x speed read (R0 = 136)
constexpr uint32_t F_060994D4 = 0x060994D4u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_060994DC = 0x060994DCu;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_06099502 = 0x06099502u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_06099508 = 0x06099508u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_0609950A = 0x0609950Au;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_0609950C = 0x0609950Cu;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_06099514 = 0x06099514u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_06099524 = 0x06099524u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_06099528 = 0x06099528u;  // kind 8C60: mode 27: R2 = 255, the held frame
constexpr uint32_t F_0609952A = 0x0609952Au;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_0609952C = 0x0609952Cu;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_06099534 = 0x06099534u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_06099536 = 0x06099536u;  // kind 8C60: mode 27: the floor read (R0 = 120)
constexpr uint32_t F_06099538 = 0x06099538u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_06099552 = 0x06099552u;  // kind 8C60: mode 27: R0 = 124 (R5 = the request)
constexpr uint32_t F_06099554 = 0x06099554u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_0609956A = 0x0609956Au;  // kind 8C60: mode 27: R0 = 55, R2 = the facing
constexpr uint32_t F_06099572 = 0x06099572u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_06099578 = 0x06099578u;  // kind 8C60: mode 27: a step of the flight
constexpr uint32_t F_0609959C = 0x0609959Cu;  // kind 8C60: mode 28: a step of the steering
constexpr uint32_t F_060995AA = 0x060995AAu;  // kind 8C60: mode 28: a step of the steering
constexpr uint32_t F_060995BA = 0x060995BAu;  // kind 8C60: mode 28: a step of the steering
constexpr uint32_t F_060995C0 = 0x060995C0u;  // kind 8C60: mode 28: a step of the steering
constexpr uint32_t F_060995DC = 0x060995DCu;  // kind 8C60: mode 28: a step of the steering
constexpr uint32_t F_0609962E = 0x0609962Eu;  // kind 8C60: mode 28: a step of the steering
constexpr uint32_t F_0609963A = 0x0609963Au;  // kind 8C60: mode 28: a step of the steering
constexpr uint32_t F_06099648 = 0x06099648u;  // kind 8C60: mode 28: a step of the steering
constexpr uint32_t F_0609964C = 0x0609964Cu;  // kind 8C60: mode 28: a step of the steering
constexpr uint32_t F_0609965E = 0x0609965Eu;  // kind 8C60: mode 28: a step of the steering
constexpr uint32_t F_06099666 = 0x06099666u;  // kind 8C60: mode 28: a step of the steering
constexpr uint32_t F_06099672 = 0x06099672u;  // kind 8C60: mode 30: a step of the dash
constexpr uint32_t F_06099688 = 0x06099688u;  // kind 8C60: mode 30: a step of the dash
constexpr uint32_t F_060996A0 = 0x060996A0u;  // kind 8C60: mode 30: a step of the dash
constexpr uint32_t F_060996C0 = 0x060996C0u;  // kind 8C60: mode 30: a step of the dash
constexpr uint32_t F_060996C2 = 0x060996C2u;  // kind 8C60: mode 30: a step of the dash
constexpr uint32_t F_06099708 = 0x06099708u;  // kind 8C60: mode 30: a step of the dash
constexpr uint32_t F_0609973C = 0x0609973Cu;  // kind 8C60: mode 30: a step of the dash
constexpr uint32_t F_06099748 = 0x06099748u;  // kind 8C60: mode 30: a step of the dash
constexpr uint32_t F_0609977C = 0x0609977Cu;  // kind 8C60: mode 31 past its end test
constexpr uint32_t F_060997F8 = 0x060997F8u;  // kind 8C60: mode 32 with R14, R13 and R12 pushed
constexpr uint32_t F_06099890 = 0x06099890u;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_060998A2 = 0x060998A2u;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_060998AA = 0x060998AAu;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_060998D6 = 0x060998D6u;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_06099900 = 0x06099900u;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_0609990E = 0x0609990Eu;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_06099928 = 0x06099928u;  // kind 8C60: mode 32: inside A's facing, +174, scale
constexpr uint32_t F_0609992A = 0x0609992Au;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_0609993C = 0x0609993Cu;  // kind 8C60: mode 32: inside A's last fields
constexpr uint32_t F_06099942 = 0x06099942u;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_06099974 = 0x06099974u;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_06099996 = 0x06099996u;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_06099A26 = 0x06099A26u;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_06099A68 = 0x06099A68u;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_06099A8A = 0x06099A8Au;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_06099A8E = 0x06099A8Eu;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_06099A90 = 0x06099A90u;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_06099A98 = 0x06099A98u;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_06099AA6 = 0x06099AA6u;  // kind 8C60: mode 32: inside C's last fields
constexpr uint32_t F_06099AAE = 0x06099AAEu;  // kind 8C60: mode 32: inside C's last fields
constexpr uint32_t F_06099ACA = 0x06099ACAu;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_06099ACE = 0x06099ACEu;  // kind 8C60: mode 32: a step of the children
constexpr uint32_t F_06099AD2 = 0x06099AD2u;  // kind 8C60: mode 32: a step of the children
constexpr sh2_saves SAVES_06099194{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060997F2{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 4-byte local
constexpr uint32_t KIND8C60_TYPE72_WORD = 0x060DC292u;  // display words of type 72 (image data)
constexpr uint32_t KIND8C60_TYPE73_WORD = 0x060DC296u;  // display words of type 73 (image data)

// Fighter kind 8C60: motion mode 33 (the charge, the ring of sixteen objects) and its inner entries.
constexpr uint32_t F_06099AFC = 0x06099AFCu;  // kind 8C60 mode 33: the frame's second half and the end test
constexpr uint32_t F_06099B36 = 0x06099B36u;  // kind 8C60 mode 33: the end (T = the gauge not negative)
constexpr uint32_t F_06099BAA = 0x06099BAAu;  // kind 8C60 mode 33: the frame test
constexpr uint32_t F_06099BD0 = 0x06099BD0u;  // kind 8C60 mode 33: the charge's random effect
constexpr uint32_t F_06099BEC = 0x06099BECu;  // kind 8C60 mode 33: the random effect's centre pushed
constexpr uint32_t F_06099BFC = 0x06099BFCu;  // kind 8C60 mode 33: the random effect's x and y
constexpr uint32_t F_06099C36 = 0x06099C36u;  // kind 8C60 mode 33: the random effect's third remainder
constexpr uint32_t F_06099C40 = 0x06099C40u;  // kind 8C60 mode 33: the random effect's z and speeds
constexpr uint32_t F_06099C68 = 0x06099C68u;  // kind 8C60 mode 33: the random effect's target x
constexpr uint32_t F_06099C80 = 0x06099C80u;  // kind 8C60 mode 33: the random effect's target y and z
constexpr uint32_t F_06099C92 = 0x06099C92u;  // kind 8C60 mode 33: the random effect's scale and action
constexpr uint32_t F_06099C9A = 0x06099C9Au;  // kind 8C60 mode 33: the random effect's behaviour and colour
constexpr uint32_t F_06099CAA = 0x06099CAAu;  // kind 8C60 mode 33: the random effect's facing
constexpr uint32_t F_06099CB4 = 0x06099CB4u;  // kind 8C60 mode 33: the random effect's bias and spawn
constexpr uint32_t F_06099CB8 = 0x06099CB8u;  // kind 8C60 mode 33: the random effect's owner, no spawn
constexpr uint32_t F_06099CBC = 0x06099CBCu;  // kind 8C60 mode 33: the gauge spent, the charge grown
constexpr uint32_t F_06099CC8 = 0x06099CC8u;  // kind 8C60 mode 33: the charge stored
constexpr uint32_t F_06099CCC = 0x06099CCCu;  // kind 8C60 mode 33: the end-of-charge test's registers
constexpr uint32_t F_06099CD0 = 0x06099CD0u;  // kind 8C60 mode 33: the end-of-charge test
constexpr uint32_t F_06099CF0 = 0x06099CF0u;  // kind 8C60 mode 33: the next frame
constexpr uint32_t F_06099CF4 = 0x06099CF4u;  // kind 8C60 mode 33: the timer's offset
constexpr uint32_t F_06099D36 = 0x06099D36u;  // kind 8C60 mode 33: the timer restarted
constexpr uint32_t F_06099D3C = 0x06099D3Cu;  // kind 8C60 mode 33: the frame dispatch
constexpr uint32_t F_06099D44 = 0x06099D44u;  // kind 8C60 mode 33: the frame dispatch's frame-3 test
constexpr uint32_t F_06099D4C = 0x06099D4Cu;  // kind 8C60 mode 33: the charge effect's frame choice
constexpr uint32_t F_06099D58 = 0x06099D58u;  // kind 8C60 mode 33: the charge effect's frame-2 x
constexpr uint32_t F_06099D76 = 0x06099D76u;  // kind 8C60 mode 33: the charge effect's frame-2 height scale
constexpr uint32_t F_06099D7A = 0x06099D7Au;  // kind 8C60 mode 33: the charge effect's frame-2 y product
constexpr uint32_t F_06099D80 = 0x06099D80u;  // kind 8C60 mode 33: the charge effect's frame-2 y offset
constexpr uint32_t F_06099D82 = 0x06099D82u;  // kind 8C60 mode 33: the charge effect's frame-2 y
constexpr uint32_t F_06099D84 = 0x06099D84u;  // kind 8C60 mode 33: the charge effect's frame-2 y stored
constexpr uint32_t F_06099D88 =
    0x06099D88u;  // kind 8C60 mode 33: the charge effect's z, or the frame-3 point
constexpr uint32_t F_06099D9C = 0x06099D9Cu;  // kind 8C60 mode 33: the charge effect's frame-3 x product
constexpr uint32_t F_06099DA0 = 0x06099DA0u;  // kind 8C60 mode 33: the charge effect's frame-3 x offset
constexpr uint32_t F_06099DA8 = 0x06099DA8u;  // kind 8C60 mode 33: the charge effect's frame-3 x
constexpr uint32_t F_06099DBE = 0x06099DBEu;  // kind 8C60 mode 33: the charge effect's frame-3 y offset
constexpr uint32_t F_06099DC4 =
    0x06099DC4u;  // kind 8C60 mode 33: the charge effect's frame-3 y and z, its scale
constexpr uint32_t F_06099DDA =
    0x06099DDAu;  // kind 8C60 mode 33: the charge effect's scale, no first division
constexpr uint32_t F_06099DDE = 0x06099DDEu;  // kind 8C60 mode 33: the charge effect's first quotient
constexpr uint32_t F_06099DE0 = 0x06099DE0u;  // kind 8C60 mode 33: the charge effect's second division
constexpr uint32_t F_06099DE6 = 0x06099DE6u;  // kind 8C60 mode 33: the charge effect's scale stored
constexpr uint32_t F_06099DF0 = 0x06099DF0u;  // kind 8C60 mode 33: the charge effect's action
constexpr uint32_t F_06099DF4 = 0x06099DF4u;  // kind 8C60 mode 33: the charge effect's behaviour and colour
constexpr uint32_t F_06099DFE = 0x06099DFEu;  // kind 8C60 mode 33: the charge effect's facing
constexpr uint32_t F_06099E08 = 0x06099E08u;  // kind 8C60 mode 33: the charge effect's bias and spawn
constexpr uint32_t F_06099E0C = 0x06099E0Cu;  // kind 8C60 mode 33: the charge effect's spawn call (TVS.BIN's)
constexpr uint32_t F_06099E0E = 0x06099E0Eu;  // kind 8C60 mode 33: the charge effect's bias, no spawn
constexpr uint32_t F_06099E14 = 0x06099E14u;  // kind 8C60 mode 33: the ring test
constexpr uint32_t F_06099E18 = 0x06099E18u;  // kind 8C60 mode 33: the exit
constexpr uint32_t F_06099E2A = 0x06099E2Au;  // kind 8C60 mode 33: the ring's start
constexpr uint32_t F_06099E4A = 0x06099E4Au;  // kind 8C60 mode 33: the loop head's cosine back (TVS.BIN's)
constexpr uint32_t F_06099E50 = 0x06099E50u;  // kind 8C60 mode 33: ring block one
constexpr uint32_t F_06099E56 = 0x06099E56u;  // kind 8C60 mode 33: ring block one's run
constexpr uint32_t F_06099E5E = 0x06099E5Eu;  // kind 8C60 mode 33: ring block one's run, no allocation
constexpr uint32_t F_06099E66 = 0x06099E66u;  // kind 8C60 mode 33: ring block one, no run
constexpr uint32_t F_06099E6C = 0x06099E6Cu;  // kind 8C60 mode 33: ring block one's set-up
constexpr uint32_t F_06099E78 = 0x06099E78u;  // kind 8C60 mode 33: ring block one's set-up, second call
constexpr uint32_t F_06099EBC = 0x06099EBCu;  // kind 8C60 mode 33: ring block one's set-up, third call
constexpr uint32_t F_06099EC0 = 0x06099EC0u;  // kind 8C60 mode 33: ring block one's set-up, no third call
constexpr uint32_t F_06099ED8 = 0x06099ED8u;  // kind 8C60 mode 33: ring block one's action
constexpr uint32_t F_06099EDC = 0x06099EDCu;  // kind 8C60 mode 33: ring block one's motion mode
constexpr uint32_t F_06099EE0 = 0x06099EE0u;  // kind 8C60 mode 33: ring block one's colour
constexpr uint32_t F_06099EE4 = 0x06099EE4u;  // kind 8C60 mode 33: ring block one's radius
constexpr uint32_t F_06099EF6 = 0x06099EF6u;  // kind 8C60 mode 33: ring block one's radius division
constexpr uint32_t F_06099EFC = 0x06099EFCu;  // kind 8C60 mode 33: ring block one's x
constexpr uint32_t F_06099F06 = 0x06099F06u;  // kind 8C60 mode 33: ring block one's x, the size
constexpr uint32_t F_06099F0E = 0x06099F0Eu;  // kind 8C60 mode 33: ring block one's x, the centre offset
constexpr uint32_t F_06099F1A = 0x06099F1Au;  // kind 8C60 mode 33: ring block one's x, the centre
constexpr uint32_t F_06099F1E = 0x06099F1Eu;  // kind 8C60 mode 33: ring block one's x, the division
constexpr uint32_t F_06099F28 = 0x06099F28u;  // kind 8C60 mode 33: ring block one's x, no division
constexpr uint32_t F_06099F2A = 0x06099F2Au;  // kind 8C60 mode 33: ring block one's x stored
constexpr uint32_t F_06099F36 = 0x06099F36u;  // kind 8C60 mode 33: ring block one's y
constexpr uint32_t F_06099F3A = 0x06099F3Au;  // kind 8C60 mode 33: ring block one's z
constexpr uint32_t F_06099F40 = 0x06099F40u;  // kind 8C60 mode 33: ring block one's z stored, speeds
constexpr uint32_t F_06099F68 = 0x06099F68u;  // kind 8C60 mode 33: ring block one's accelerations
constexpr uint32_t F_06099F72 = 0x06099F72u;  // kind 8C60 mode 33: ring block one's facing
constexpr uint32_t F_06099F74 = 0x06099F74u;  // kind 8C60 mode 33: ring block one's bias
constexpr uint32_t F_06099F8C = 0x06099F8Cu;  // kind 8C60 mode 33: ring block one's scale
constexpr uint32_t F_06099F9A = 0x06099F9Au;  // kind 8C60 mode 33: ring block one's byte +259
constexpr uint32_t F_06099FA2 = 0x06099FA2u;  // kind 8C60 mode 33: ring block one's byte +261 and attributes
constexpr uint32_t F_06099FAC = 0x06099FACu;  // kind 8C60 mode 33: advance one
constexpr uint32_t F_06099FB0 = 0x06099FB0u;  // kind 8C60 mode 33: advance one, the angle masked
constexpr uint32_t F_06099FB4 = 0x06099FB4u;  // kind 8C60 mode 33: advance one, the angle stored
constexpr uint32_t F_06099FBA = 0x06099FBAu;  // kind 8C60 mode 33: advance one, the counter stored
constexpr uint32_t F_06099FBE = 0x06099FBEu;  // kind 8C60 mode 33: advance one, the sine stored
constexpr uint32_t F_06099FC8 = 0x06099FC8u;  // kind 8C60 mode 33: advance one, the cosine stored
constexpr uint32_t F_06099FD0 = 0x06099FD0u;  // kind 8C60 mode 33: ring block two
constexpr uint32_t F_06099FD6 = 0x06099FD6u;  // kind 8C60 mode 33: ring block two's run
constexpr uint32_t F_06099FE4 = 0x06099FE4u;  // kind 8C60 mode 33: ring block two's run test
constexpr uint32_t F_06099FF0 = 0x06099FF0u;  // kind 8C60 mode 33: ring block two's set-up, no first call
constexpr uint32_t F_06099FF2 = 0x06099FF2u;  // kind 8C60 mode 33: block two's first set-up back (TVS.BIN's)
constexpr uint32_t F_0609A00E = 0x0609A00Eu;  // kind 8C60 mode 33: ring block two's last set-up call
constexpr uint32_t F_0609A014 = 0x0609A014u;  // kind 8C60 mode 33: ring block two's type and action
constexpr uint32_t F_0609A01C = 0x0609A01Cu;  // kind 8C60 mode 33: ring block two's motion mode
constexpr uint32_t F_0609A076 = 0x0609A076u;  // kind 8C60 mode 33: ring block two's radius
constexpr uint32_t F_0609A08C = 0x0609A08Cu;  // kind 8C60 mode 33: ring block two's radius division
constexpr uint32_t F_0609A094 = 0x0609A094u;  // kind 8C60 mode 33: ring block two's radius stored
constexpr uint32_t F_0609A098 = 0x0609A098u;  // kind 8C60 mode 33: ring block two's x, the size
constexpr uint32_t F_0609A0A2 = 0x0609A0A2u;  // kind 8C60 mode 33: ring block two's x, the centre offset
constexpr uint32_t F_0609A0A6 = 0x0609A0A6u;  // kind 8C60 mode 33: ring block two's x, the centre
constexpr uint32_t F_0609A0AE = 0x0609A0AEu;  // kind 8C60 mode 33: ring block two's x, no division
constexpr uint32_t F_0609A0B4 = 0x0609A0B4u;  // kind 8C60 mode 33: ring block two's x, the radius
constexpr uint32_t F_0609A0B8 = 0x0609A0B8u;  // kind 8C60 mode 33: ring block two's x, the sum
constexpr uint32_t F_0609A0BC = 0x0609A0BCu;  // kind 8C60 mode 33: ring block two's x stored
constexpr uint32_t F_0609A0C2 = 0x0609A0C2u;  // kind 8C60 mode 33: ring block two's y
constexpr uint32_t F_0609A0C6 = 0x0609A0C6u;  // kind 8C60 mode 33: ring block two's z division
constexpr uint32_t F_0609A0D8 = 0x0609A0D8u;  // kind 8C60 mode 33: ring block two's z product
constexpr uint32_t F_0609A0EC = 0x0609A0ECu;  // kind 8C60 mode 33: ring block two's z stored, speeds
constexpr uint32_t F_0609A0EE = 0x0609A0EEu;  // kind 8C60 mode 33: ring block two's x speed
constexpr uint32_t F_0609A0F0 = 0x0609A0F0u;  // kind 8C60 mode 33: ring block two's accelerations
constexpr uint32_t F_0609A0F2 = 0x0609A0F2u;  // kind 8C60 mode 33: ring block two's facing
constexpr uint32_t F_0609A10A = 0x0609A10Au;  // kind 8C60 mode 33: ring block two's bias
constexpr uint32_t F_0609A120 = 0x0609A120u;  // kind 8C60 mode 33: ring block two's scale stored
constexpr uint32_t F_0609A124 = 0x0609A124u;  // kind 8C60 mode 33: ring block two's byte +259 read
constexpr uint32_t F_0609A126 = 0x0609A126u;  // kind 8C60 mode 33: ring block two's byte +259
constexpr uint32_t F_0609A12C = 0x0609A12Cu;  // kind 8C60 mode 33: ring block two's byte +261 and attributes
constexpr uint32_t F_0609A13E = 0x0609A13Eu;  // kind 8C60 mode 33: advance two
constexpr uint32_t F_0609A152 = 0x0609A152u;  // kind 8C60 mode 33: advance two, the sine stored
constexpr uint32_t F_0609A158 = 0x0609A158u;  // kind 8C60 mode 33: advance two, the cosine stored
constexpr uint32_t F_0609A15C = 0x0609A15Cu;  // kind 8C60 mode 33: ring block three
constexpr uint32_t F_0609A160 = 0x0609A160u;  // kind 8C60 mode 33: ring block three's record count
constexpr uint32_t F_0609A164 = 0x0609A164u;  // kind 8C60 mode 33: block three's count returned (TVS.BIN's)
constexpr uint32_t F_0609A166 = 0x0609A166u;  // kind 8C60 mode 33: ring block three's handler
constexpr uint32_t F_0609A16A = 0x0609A16Au;  // kind 8C60 mode 33: ring block three's run
constexpr uint32_t F_0609A170 = 0x0609A170u;  // kind 8C60 mode 33: block three's run returned (TVS.BIN's)
constexpr uint32_t F_0609A184 = 0x0609A184u;  // kind 8C60 mode 33: ring block three's set-up, second call
constexpr uint32_t F_0609A186 = 0x0609A186u;  // kind 8C60 mode 33: ring block three's set-up, third call
constexpr uint32_t F_0609A188 = 0x0609A188u;  // kind 8C60 mode 33: block three's third set-up (TVS.BIN's)
constexpr uint32_t F_0609A18E = 0x0609A18Eu;  // kind 8C60 mode 33: ring block three's set-up, fourth call
constexpr uint32_t F_0609A196 = 0x0609A196u;  // kind 8C60 mode 33: ring block three's set-up, fifth call
constexpr uint32_t F_0609A1B2 = 0x0609A1B2u;  // kind 8C60 mode 33: ring block three's colour
constexpr uint32_t F_0609A1B8 =
    0x0609A1B8u;  // kind 8C60 mode 33: ring block three's radius, the charge's integer
constexpr uint32_t F_0609A1BC = 0x0609A1BCu;  // kind 8C60 mode 33: ring block three's radius, the shift
constexpr uint32_t F_0609A1C0 = 0x0609A1C0u;  // kind 8C60 mode 33: ring block three's radius division
constexpr uint32_t F_0609A1CA = 0x0609A1CAu;  // kind 8C60 mode 33: ring block three's x, the centre
constexpr uint32_t F_0609A230 = 0x0609A230u;  // kind 8C60 mode 33: ring block three's x
constexpr uint32_t F_0609A254 = 0x0609A254u;  // kind 8C60 mode 33: ring block three's y and z division
constexpr uint32_t F_0609A26A = 0x0609A26Au;  // kind 8C60 mode 33: ring block three's z product
constexpr uint32_t F_0609A26C = 0x0609A26Cu;  // kind 8C60 mode 33: ring block three's z stored, speeds
constexpr uint32_t F_0609A280 = 0x0609A280u;  // kind 8C60 mode 33: ring block three's x speed
constexpr uint32_t F_0609A286 = 0x0609A286u;  // kind 8C60 mode 33: ring block three's long +156
constexpr uint32_t F_0609A28A =
    0x0609A28Au;  // kind 8C60 mode 33: ring block three's accelerations and facing
constexpr uint32_t F_0609A298 = 0x0609A298u;  // kind 8C60 mode 33: ring block three's bias
constexpr uint32_t F_0609A29E = 0x0609A29Eu;  // kind 8C60 mode 33: ring block three's scale
constexpr uint32_t F_0609A2AC =
    0x0609A2ACu;  // kind 8C60 mode 33: ring block three's scale, no second division
constexpr uint32_t F_0609A2B0 = 0x0609A2B0u;  // kind 8C60 mode 33: ring block three's scale stored
constexpr uint32_t F_0609A2B8 = 0x0609A2B8u;  // kind 8C60 mode 33: ring block three's byte +259 read
constexpr uint32_t F_0609A2BA = 0x0609A2BAu;  // kind 8C60 mode 33: ring block three's byte +259
constexpr uint32_t F_0609A2C2 =
    0x0609A2C2u;  // kind 8C60 mode 33: ring block three's byte +261 and attributes
constexpr uint32_t F_0609A2CC = 0x0609A2CCu;  // kind 8C60 mode 33: advance three, the angle masked
constexpr uint32_t F_0609A2D0 = 0x0609A2D0u;  // kind 8C60 mode 33: advance three, the angle stored
constexpr uint32_t F_0609A2D8 = 0x0609A2D8u;  // kind 8C60 mode 33: advance three, the sine and cosine
constexpr uint32_t F_0609A2EA = 0x0609A2EAu;  // kind 8C60 mode 33: ring block four
constexpr uint32_t F_0609A2F8 = 0x0609A2F8u;  // kind 8C60 mode 33: ring block four's run
constexpr uint32_t F_0609A304 = 0x0609A304u;  // kind 8C60 mode 33: ring block four, no run
constexpr uint32_t F_0609A308 = 0x0609A308u;  // kind 8C60 mode 33: ring block four's set-up
constexpr uint32_t F_0609A310 = 0x0609A310u;  // kind 8C60 mode 33: ring block four's set-up, second call
constexpr uint32_t F_0609A31A = 0x0609A31Au;  // kind 8C60 mode 33: ring block four's set-up, third call
constexpr uint32_t F_0609A322 =
    0x0609A322u;  // kind 8C60 mode 33: ring block four's set-up, fourth and fifth calls
constexpr uint32_t F_0609A32C = 0x0609A32Cu;  // kind 8C60 mode 33: ring block four's set-up, no fifth call
constexpr uint32_t F_0609A340 = 0x0609A340u;  // kind 8C60 mode 33: ring block four's colour and radius
constexpr uint32_t F_0609A348 = 0x0609A348u;  // kind 8C60 mode 33: ring block four's radius sign
constexpr uint32_t F_0609A34A = 0x0609A34Au;  // kind 8C60 mode 33: ring block four's radius division
constexpr uint32_t F_0609A364 = 0x0609A364u;  // kind 8C60 mode 33: ring block four's x, the centre product
constexpr uint32_t F_0609A368 = 0x0609A368u;  // kind 8C60 mode 33: ring block four's x, the centre offset
constexpr uint32_t F_0609A370 = 0x0609A370u;  // kind 8C60 mode 33: ring block four's x, the sine product
constexpr uint32_t F_0609A372 = 0x0609A372u;  // kind 8C60 mode 33: ring block four's x, the centre
constexpr uint32_t F_0609A378 = 0x0609A378u;  // kind 8C60 mode 33: ring block four's x
constexpr uint32_t F_0609A388 = 0x0609A388u;  // kind 8C60 mode 33: ring block four's x stored
constexpr uint32_t F_0609A38C = 0x0609A38Cu;  // kind 8C60 mode 33: ring block four's y
constexpr uint32_t F_0609A3E0 = 0x0609A3E0u;  // kind 8C60 mode 33: ring block four's z product
constexpr uint32_t F_0609A3E8 = 0x0609A3E8u;  // kind 8C60 mode 33: ring block four's z division
constexpr uint32_t F_0609A3FC = 0x0609A3FCu;  // kind 8C60 mode 33: ring block four's owner z
constexpr uint32_t F_0609A3FE = 0x0609A3FEu;  // kind 8C60 mode 33: ring block four's z stored
constexpr uint32_t F_0609A40A = 0x0609A40Au;  // kind 8C60 mode 33: ring block four's speeds' offset
constexpr uint32_t F_0609A40C = 0x0609A40Cu;  // kind 8C60 mode 33: ring block four's speeds
constexpr uint32_t F_0609A41A = 0x0609A41Au;  // kind 8C60 mode 33: ring block four's facing, bias and scale
constexpr uint32_t F_0609A434 = 0x0609A434u;  // kind 8C60 mode 33: block four's scale quotient (TVS.BIN's)
constexpr uint32_t F_0609A43C = 0x0609A43Cu;  // kind 8C60 mode 33: block four's scale, R1 = 164 (TVS.BIN's)
constexpr uint32_t F_0609A43E =
    0x0609A43Eu;  // kind 8C60 mode 33: ring block four's object for the attributes
constexpr uint32_t F_0609A440 = 0x0609A440u;  // kind 8C60 mode 33: ring block four's scale stored
constexpr uint32_t F_0609A448 = 0x0609A448u;  // kind 8C60 mode 33: ring block four's byte +259
constexpr uint32_t F_0609A450 = 0x0609A450u;  // kind 8C60 mode 33: ring block four's byte +261 and attributes
constexpr uint32_t F_0609A45A = 0x0609A45Au;  // kind 8C60 mode 33: advance four
constexpr uint32_t F_0609A460 = 0x0609A460u;  // kind 8C60 mode 33: the loop test

// Fighter kind 8C20: the inner entries of its motion modes 17 to 31.
constexpr uint32_t F_06095364 = 0x06095364u;  // kind 8C20: mode 18's frame-3 depth step
constexpr uint32_t F_060953FC = 0x060953FCu;  // kind 8C20: mode 27's gauge step (R4 = the maximum)
constexpr uint32_t F_06095494 = 0x06095494u;  // kind 8C20: mode 27's effect from the height (R0 = 128, R3)
constexpr uint32_t F_060954A4 = 0x060954A4u;  // kind 8C20: mode 27's effect height and depth (R1, R3)
constexpr uint32_t F_060954FC = 0x060954FCu;  // kind 8C20: mode 27's effect centre x (R3) and the rest
constexpr uint32_t F_06095504 = 0x06095504u;  // kind 8C20: mode 27's effect centre height and depth
constexpr uint32_t F_06095524 = 0x06095524u;  // kind 8C20: mode 27's effect size and look (R2, R3)
constexpr uint32_t F_06095534 = 0x06095534u;  // kind 8C20: mode 27's effect word +50 (R3) and its spawn
constexpr uint32_t F_060955C4 = 0x060955C4u;  // kind 8C20: mode 28's end, standing
constexpr uint32_t F_06095634 = 0x06095634u;  // kind 8C20: mode 28's target height and lane
constexpr uint32_t F_06095694 = 0x06095694u;  // kind 8C20: mode 28's first line of a pair (R4 = offset)
constexpr uint32_t F_060956B4 = 0x060956B4u;  // kind 8C20: mode 28's first line drawn
constexpr uint32_t F_060956C4 = 0x060956C4u;  // kind 8C20: mode 28's second line of a pair
constexpr uint32_t F_060956E4 = 0x060956E4u;  // kind 8C20: mode 28's second line drawn (R4 = offset)
constexpr uint32_t F_06095774 = 0x06095774u;  // kind 8C20: mode 28's child allocation
constexpr uint32_t F_06095784 = 0x06095784u;  // kind 8C20: mode 28's child set-up (R13 = child)
constexpr uint32_t F_0609578C =
    0x0609578Cu;  // mode 28's pillar (TVS.BIN): the second set-up call (R13 = child)
constexpr uint32_t F_06095790 =
    0x06095790u;  // mode 28's pillar (TVS.BIN): its call (R2 = the clearer, R4 = child)
constexpr uint32_t F_06095794 = 0x06095794u;  // mode 28's pillar (TVS.BIN): the box block's clearer
constexpr uint32_t F_0609579A =
    0x0609579Au;  // mode 28's pillar (TVS.BIN): that call's delay slot (R4 = child)
constexpr uint32_t F_0609579C = 0x0609579Cu;  // mode 28's pillar (TVS.BIN): the position and state blocks
constexpr uint32_t F_060957AC = 0x060957ACu;  // mode 28's pillar (TVS.BIN): R2 = 0x1870, R0 = 160
constexpr uint32_t F_060957B0 = 0x060957B0u;  // mode 28's pillar (TVS.BIN): the colour stored (R0, R2)
constexpr uint32_t F_060957B4 = 0x060957B4u;  // mode 28's pillar (TVS.BIN): the strike x loaded (R0 = 136)
constexpr uint32_t F_060957B8 = 0x060957B8u;  // mode 28's pillar (TVS.BIN): x stored (R0 = 124, R3)
constexpr uint32_t F_060957BC = 0x060957BCu;  // mode 28's pillar (TVS.BIN): the strike y loaded (R0 = 140)
constexpr uint32_t F_060957C0 = 0x060957C0u;  // mode 28's pillar (TVS.BIN): 512.0 up (R2, R3)
constexpr uint32_t F_060957C4 = 0x060957C4u;  // kind 8C20: mode 28's child depth (R8 = 0, R13)
constexpr uint32_t F_060957C8 =
    0x060957C8u;  // mode 28's pillar (TVS.BIN): the depth and the rest (R0 = 144, R8 = 0)
constexpr uint32_t F_060957D4 = 0x060957D4u;  // kind 8C20: mode 28's child fields, then the stats copy
constexpr uint32_t F_060958D4 = 0x060958D4u;  // kind 8C20: mode 29's frame-4 child steps (R11 = 256)
constexpr uint32_t F_06095B64 = 0x06095B64u;  // kind 8C20: mode 30's frame-5 test (R0 = frame)
constexpr uint32_t F_06095B68 = 0x06095B68u;  // kind 8C20: mode 30's end test
constexpr uint32_t F_06095B6C = 0x06095B6Cu;  // kind 8C20: mode 30's even-tick test
constexpr uint32_t F_06095B72 = 0x06095B72u;  // kind 8C20: mode 30's remainder call (R1, R3)
constexpr uint32_t F_06095B84 = 0x06095B84u;  // kind 8C20: mode 30's angle: R14 <<= 4
constexpr uint32_t F_06095B88 = 0x06095B88u;  // kind 8C20: mode 30's angle: R14 = -(R14 << 2)
constexpr uint32_t F_06095B8C = 0x06095B8Cu;  // kind 8C20: mode 30's angle: the facing (R0 = 180)
constexpr uint32_t F_06095B90 = 0x06095B90u;  // kind 8C20: mode 30's angle: + R3, the facing test (R1)
constexpr uint32_t F_06095B94 = 0x06095B94u;  // kind 8C20: mode 30's angle: + R3, mirrored
constexpr uint32_t F_06095B98 = 0x06095B98u;  // kind 8C20: mode 30's angle: R14 = R2 - R14
constexpr uint32_t F_06095B9C = 0x06095B9Cu;  // kind 8C20: mode 30's shot at angle R14
constexpr uint32_t F_06095BA0 = 0x06095BA0u;  // kind 8C20: mode 30's shot after the sine (R0, R14)

// Fighter kinds 8A20, 8C20 and 8C60 played by the computer, and kind 8C20's modes 41 and 42.
constexpr uint32_t F_0609415C = 0x0609415Cu;  // kind 8A20: controller task R4
constexpr uint32_t F_0609418C = 0x0609418Cu;  // kind 8A20 controller: the hold test (R12 = 0, R13, R14)
constexpr uint32_t F_060941CC = 0x060941CCu;  // kind 8A20 controller: the fighter stood (R0 = 86, R4 = 16)
constexpr uint32_t F_0609420C = 0x0609420Cu;  // kind 8A20 controller: a new random target
constexpr uint32_t F_0609424C = 0x0609424Cu;  // kind 8A20 controller: state 48 to 49 and the free
constexpr uint32_t F_06094268 = 0x06094268u;  // kind 8A20: attack decisions of controller R4
constexpr uint32_t F_06094334 =
    0x06094334u;  // kind 8A20 decisions: the far lane's second command (R2 = 256.0)
constexpr uint32_t F_0609433C = 0x0609433Cu;  // kind 8A20 decisions: R0 = 246, the gauge
constexpr uint32_t F_06094340 = 0x06094340u;  // kind 8A20 decisions: the gauge read at R14 + R0
constexpr uint32_t F_06094344 = 0x06094344u;  // kind 8A20 decisions: the gauge test R1 > R3 and a roll
constexpr uint32_t F_060943BA = 0x060943BAu;  // kind 8A20 decisions: the mid band (R2 = 160.0)
constexpr uint32_t F_060943BE = 0x060943BEu;  // kind 8A20 decisions: the mid band's roll
constexpr uint32_t F_060943C2 = 0x060943C2u;  // kind 8A20 decisions: the mid band's test of R0
constexpr uint32_t F_060943F0 = 0x060943F0u;  // kind 8A20 decisions: the odd ladder
constexpr uint32_t F_0609444E = 0x0609444Eu;  // kind 8A20 decisions: the odd ladder from 80.0 (R3)
constexpr uint32_t F_06094470 =
    0x06094470u;  // kind 8A20 decisions: the odd ladder's 96.0 press (R0 = 420, R2)
constexpr uint32_t F_06094474 = 0x06094474u;  // kind 8A20 decisions: the odd ladder from 192.0
constexpr uint32_t F_06094478 = 0x06094478u;  // kind 8A20 decisions: the odd ladder from R3 = 192.0
constexpr uint32_t F_060944D2 = 0x060944D2u;  // kind 8A20 decisions: +422 = R3 after the 256.0 mark
constexpr uint32_t F_060944D6 = 0x060944D6u;  // kind 8A20 decisions: word R14 + R0 = R3, then the 512.0 rung
constexpr uint32_t F_060944DA = 0x060944DAu;  // kind 8A20 decisions: the odd ladder's 512.0 rung (R2)
constexpr uint32_t F_060945C2 = 0x060945C2u;  // kind 8A20 decisions: the rules of the opponent in the air
constexpr uint32_t F_060945C6 =
    0x060945C6u;  // kind 8A20 decisions: their floor test (R3 = own floor, R0 = 128)
constexpr uint32_t F_060945D0 = 0x060945D0u;  // kind 8A20 decisions: their body (R3 = the opponent's floor)
constexpr uint32_t F_060945EA = 0x060945EAu;  // kind 8A20 decisions: +422 (R0) = 1 after slot 8, the turn
constexpr uint32_t F_06094616 = 0x06094616u;  // kind 8A20 decisions: their second rule, T = (dx >= 128.0)
constexpr uint32_t F_0609461A = 0x0609461Au;  // kind 8A20 decisions: their second rule, T = (dy >= 128.0)
constexpr uint32_t F_06098582 = 0x06098582u;  // kind 8C20: controller task R4
constexpr uint32_t F_060986D8 = 0x060986D8u;  // kind 8C20: tactic of controller R4
constexpr uint32_t F_06098BBE = 0x06098BBEu;  // kind 8C20: steering of controller R4 in action 56
constexpr uint32_t F_0609AD60 = 0x0609AD60u;  // kind 8C60: controller task R4
constexpr uint32_t F_0609AD6E = 0x0609AD6Eu;  // kind 8C60 controller: R0 = the state word
constexpr uint32_t F_0609AD70 = 0x0609AD70u;  // kind 8C60 controller: R0 & 0xFFFF, T = (R0 >= R4)
constexpr uint32_t F_0609AD74 = 0x0609AD74u;  // kind 8C60 controller: R12 = 0, the end tests by T
constexpr uint32_t F_0609AD78 = 0x0609AD78u;  // kind 8C60 controller: the fighter's task state test
constexpr uint32_t F_0609AD82 = 0x0609AD82u;  // kind 8C60 controller: the fighter's run test
constexpr uint32_t F_0609ADBA = 0x0609ADBAu;  // kind 8C60 controller: the hold result T, the pads cleared
constexpr uint32_t F_0609ADD0 = 0x0609ADD0u;  // kind 8C60 controller: the state switch on R0
constexpr uint32_t F_0609ADDA = 0x0609ADDAu;  // kind 8C60 controller: T: the free
constexpr uint32_t F_0609ADE8 = 0x0609ADE8u;  // kind 8C60 controller: +24 = R0, the stand
constexpr uint32_t F_0609ADEC = 0x0609ADECu;  // kind 8C60 controller: the call of R3 on the fighter
constexpr uint32_t F_0609ADF4 = 0x0609ADF4u;  // kind 8C60 controller: byte fighter + R0 = R4
constexpr uint32_t F_0609ADFA = 0x0609ADFAu;  // kind 8C60 controller: byte fighter + R0 = R3, the x speed
constexpr uint32_t F_0609AE00 = 0x0609AE00u;  // kind 8C60 controller: the y speed, state = R4
constexpr uint32_t F_0609AE0A = 0x0609AE0Au;  // kind 8C60 controller: the running state
constexpr uint32_t F_0609AE0C = 0x0609AE0Cu;  // kind 8C60 controller: the countdown test on R0
constexpr uint32_t F_0609AE1A = 0x0609AE1Au;  // kind 8C60 controller: +12 = R0, the countdown reloaded
constexpr uint32_t F_0609AE32 = 0x0609AE32u;  // kind 8C60 controller: R4 = R14, the nearest opponent
constexpr uint32_t F_0609AE34 = 0x0609AE34u;  // kind 8C60 controller: the nearest opponent
constexpr uint32_t F_0609AE40 = 0x0609AE40u;  // kind 8C60 controller: +16 = R0, the decisions
constexpr uint32_t F_0609AE46 = 0x0609AE46u;  // kind 8C60 controller: R4 = R14, PR popped, the guard
constexpr uint32_t F_0609AE4A = 0x0609AE4Au;  // kind 8C60 controller: the guard reaction's tail jump
constexpr uint32_t F_0609AE52 = 0x0609AE52u;  // kind 8C60 controller: state + 1, the free
constexpr uint32_t F_0609AE54 = 0x0609AE54u;  // kind 8C60 controller: state + 1 (R14 the record), the free
constexpr uint32_t F_0609AE5A = 0x0609AE5Au;  // kind 8C60 controller: R4 = R14, the free
constexpr uint32_t F_0609AE5C = 0x0609AE5Cu;  // kind 8C60 controller: PR popped, the free
constexpr uint32_t F_0609AE5E = 0x0609AE5Eu;  // kind 8C60 controller: the free's tail jump
constexpr uint32_t F_0609AE98 = 0x0609AE98u;  // kind 8C60: attack decisions of controller R4 (a push chain)
constexpr uint32_t F_0609AEA0 = 0x0609AEA0u;  // kind 8C60 decisions: pushes R10
constexpr uint32_t F_0609AEA2 = 0x0609AEA2u;  // kind 8C60 decisions: pushes R9, R8, PR (R3 = the chance test)
constexpr uint32_t F_0609AEAA =
    0x0609AEAAu;  // kind 8C60 decisions: the frame built: the local, the chance test in R3
constexpr uint32_t F_0609AEC4 = 0x0609AEC4u;  // kind 8C60 decisions: |dx| through R13 (R0 = 124, R3)
constexpr uint32_t F_0609AECA = 0x0609AECAu;  // kind 8C60 decisions: R11 = R0, then dy
constexpr uint32_t F_0609AED0 = 0x0609AED0u;  // kind 8C60 decisions: dy (R0 = 128, R3), dz and the lanes
constexpr uint32_t F_0609AEF2 = 0x0609AEF2u;  // kind 8C60 decisions: the end
constexpr uint32_t F_0609AEFE = 0x0609AEFEu;  // kind 8C60 decisions: the far lane's roll, T = (gauge > 128)
constexpr uint32_t F_0609AF00 = 0x0609AF00u;  // kind 8C60 decisions: the end
constexpr uint32_t F_0609AF38 = 0x0609AF38u;  // kind 8C60 decisions: the direction 0x40
constexpr uint32_t F_0609AF56 = 0x0609AF56u;  // kind 8C60 decisions: the opponent's floor test (R0 = 128, R3)
constexpr uint32_t F_0609AF7A = 0x0609AF7Au;  // kind 8C60 decisions: the mid-band jump from R2 and R3
constexpr uint32_t F_0609AF82 = 0x0609AF82u;  // kind 8C60 decisions: word R14 + R0 = R3, the end
constexpr uint32_t F_0609AFC4 = 0x0609AFC4u;  // kind 8C60 decisions: the parity of R0
constexpr uint32_t F_0609AFDC = 0x0609AFDCu;  // kind 8C60 decisions: word R14 + R0 + 2 = R2, the turn
constexpr uint32_t F_0609AFF8 = 0x0609AFF8u;  // kind 8C60 decisions: the odd ladder from 64.0
constexpr uint32_t F_0609B004 = 0x0609B004u;  // kind 8C60 decisions: held R1, pressed R2, the turn
constexpr uint32_t F_0609B010 = 0x0609B010u;  // kind 8C60 decisions: the odd ladder's 96.0 test (R3)
constexpr uint32_t F_0609B014 = 0x0609B014u;  // kind 8C60 decisions: held the direction, pressed 1, the turn
constexpr uint32_t F_0609B024 = 0x0609B024u;  // kind 8C60 decisions: the odd ladder from 96.0 (R3 = 192.0)
constexpr uint32_t F_0609B034 = 0x0609B034u;  // kind 8C60 decisions: R4 & R0, the roll's result
constexpr uint32_t F_0609B036 = 0x0609B036u;  // kind 8C60 decisions: the roll's result in R0
constexpr uint32_t F_0609B03E = 0x0609B03Eu;  // kind 8C60 decisions: slot 14/15 by R1, +422 = 1
constexpr uint32_t F_0609B0D4 = 0x0609B0D4u;  // kind 8C60 decisions: the far band's gauge test (R1, R3)
constexpr uint32_t F_0609B0DE = 0x0609B0DEu;  // kind 8C60 decisions: the draw through R1
constexpr uint32_t F_0609B0E6 = 0x0609B0E6u;  // kind 8C60 decisions: R4 & R0 through R3
constexpr uint32_t F_0609B0F4 = 0x0609B0F4u;  // kind 8C60 decisions: slot 16/17 by the facing
constexpr uint32_t F_0609B102 = 0x0609B102u;  // kind 8C60 decisions: byte R14 + R0 = R13
constexpr uint32_t F_0609B104 = 0x0609B104u;  // kind 8C60 decisions: +422 = 0x1000, the end
constexpr uint32_t F_0609B122 = 0x0609B122u;  // kind 8C60 decisions: the even ladder's slot 20/21 test T
constexpr uint32_t F_0609B134 = 0x0609B134u;  // kind 8C60 decisions: byte R14 + R0 = R13
constexpr uint32_t F_0609B136 = 0x0609B136u;  // kind 8C60 decisions: +422 = 4, the end
constexpr uint32_t F_0609B148 = 0x0609B148u;  // kind 8C60 decisions: held R1, pressed R13, the turn
constexpr uint32_t F_0609B154 = 0x0609B154u;  // kind 8C60 decisions: the even ladder's 80.0 test (R3)
constexpr uint32_t F_0609B160 = 0x0609B160u;  // kind 8C60 decisions: the newly pressed word from R2, the turn
constexpr uint32_t F_060976FC = 0x060976FCu;  // kind 8C20 mode 41: the camera points (R4, R5, R13)
constexpr uint32_t F_06097700 = 0x06097700u;  // kind 8C20 mode 41: the camera points (R4, R5, R13)
constexpr uint32_t F_06097880 = 0x06097880u;  // kind 8C20 mode 41: the main phase's count
constexpr uint32_t F_06097884 = 0x06097884u;  // kind 8C20 mode 41: the main phase's count
constexpr uint32_t F_06097888 = 0x06097888u;  // kind 8C20 mode 41: the main phase's count
constexpr uint32_t F_0609788C = 0x0609788Cu;  // kind 8C20 mode 41: the main phase's count
constexpr uint32_t F_06097890 = 0x06097890u;  // kind 8C20 mode 41: the main phase's count
constexpr uint32_t F_06097894 = 0x06097894u;  // kind 8C20 mode 41: the main phase's count
constexpr uint32_t F_060978D0 = 0x060978D0u;  // kind 8C20 mode 41: the closing phase's point move
constexpr uint32_t F_060978D4 = 0x060978D4u;  // kind 8C20 mode 41: the closing phase's point move
constexpr uint32_t F_060978D8 = 0x060978D8u;  // kind 8C20 mode 41: the closing phase's point move
constexpr uint32_t F_060978DC = 0x060978DCu;  // kind 8C20 mode 41: the closing phase's point move
constexpr uint32_t F_060978E0 = 0x060978E0u;  // kind 8C20 mode 41: the closing phase's point move
constexpr uint32_t F_060978E4 = 0x060978E4u;  // kind 8C20 mode 41: the closing phase's point move
constexpr uint32_t F_060978E8 = 0x060978E8u;  // kind 8C20 mode 41: the closing phase's point move
constexpr uint32_t F_060978EC = 0x060978ECu;  // kind 8C20 mode 41: the closing phase's point move
constexpr uint32_t F_060978F0 = 0x060978F0u;  // kind 8C20 mode 41: the closing phase's point move
constexpr uint32_t F_060978F4 = 0x060978F4u;  // kind 8C20 mode 41: the closing phase's count
constexpr uint32_t F_060978FA = 0x060978FAu;  // kind 8C20 mode 41: the closing phase's count
constexpr uint32_t F_060978FE = 0x060978FEu;  // kind 8C20 mode 41: the closing phase's count
constexpr uint32_t F_06097902 = 0x06097902u;  // kind 8C20 mode 41: the closing phase's count
constexpr uint32_t F_06097904 = 0x06097904u;  // kind 8C20 mode 41: the closing phase's count
constexpr uint32_t F_06097906 = 0x06097906u;  // kind 8C20 mode 41: the closing phase's count
constexpr uint32_t F_06097908 = 0x06097908u;  // kind 8C20 mode 41: the closing phase's count
constexpr uint32_t F_0609793C = 0x0609793Cu;  // kind 8C20 mode 42: the body after the first pushes (R0 = 87)
constexpr sh2_saves SAVES_06098582{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_060986D8{14, 13, 12, 11, 10, SH2_PR};  // also 06098BBE
constexpr sh2_saves SAVES_06097414{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06097930{14, 13, 12, SH2_PR, SH2_MACL};  // a push chain: 0609793C pushes MACL

// Fighter kind of 0609B480: the set-up, its action starters and their shared finishing pieces.
constexpr uint32_t KIND9B480_PARAMS = 0x060D8C60u;  // the kind's parameter record (image data)
constexpr uint32_t F_0609B486 = 0x0609B486u;  // kind 9B480: the set-up past its loads (R0, R2, R3 as found)
constexpr uint32_t F_0609B48E = 0x0609B48Eu;  // kind 9B480: action 23 in mode 19, dash 8.0 forward
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;  // kind 9B480: action 24 in mode 19, dash 8.0 back
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // kind 9B480: action 184 in mode 2 on the ground line
constexpr uint32_t F_0609B526 = 0x0609B526u;  // kind 9B480: action 57 in mode 27
constexpr uint32_t F_0609B552 =
    0x0609B552u;  // kind 9B480: action 160 in mode 28 (32 points), facing from the pad
constexpr uint32_t F_0609B5C0 =
    0x0609B5C0u;  // kind 9B480: action 161 in mode 29 (32 points), facing from the pad
constexpr uint32_t F_0609B604 =
    0x0609B604u;  // kind 9B480: action 162 in mode 30, momentum kept, facing from the pad
constexpr uint32_t F_0609B63A =
    0x0609B63Au;  // kind 9B480: action 163 in mode 31 (16 points), the point 32.0 ahead
constexpr uint32_t F_0609B6A8 =
    0x0609B6A8u;  // kind 9B480: action 168 in mode 32, momentum kept, facing from the pad
constexpr uint32_t F_0609B704 = 0x0609B704u;  // kind 9B480: action 222 in mode 35 (16 points), +156 = 128.0
constexpr uint32_t F_0609B744 = 0x0609B744u;  // kind 9B480: action 223 in mode 36 (16 points)
constexpr uint32_t F_0609B782 = 0x0609B782u;  // kind 9B480: action 177 in mode 33 (16 points), speeds kept
constexpr uint32_t F_0609B7B2 = 0x0609B7B2u;  // kind 9B480: action 178 in mode 34 (4 points), speeds kept
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  // kind 9B480: action 52 in mode 37
constexpr uint32_t F_0609B80E = 0x0609B80Eu;  // kind 9B480: action 56 in mode 38
constexpr uint32_t F_0609B854 = 0x0609B854u;  // kind 9B480: action 216 in mode 39, variant 0
constexpr uint32_t F_0609B884 = 0x0609B884u;  // kind 9B480: action 216 in mode 39, variant 1
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;  // kind 9B480: action 216 in mode 39, variant 2
constexpr uint32_t F_0609B8E8 = 0x0609B8E8u;  // kind 9B480: action 218 in mode 40, 8.0
constexpr uint32_t F_0609B91A = 0x0609B91Au;  // kind 9B480: action 218 in mode 40, 16.0
constexpr uint32_t F_0609B94C = 0x0609B94Cu;  // kind 9B480: action 220 in mode 41 (64 points)
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;  // kind 9B480: action 224 in mode 42, 2.0 / 12.0
constexpr uint32_t F_0609B9DC = 0x0609B9DCu;  // kind 9B480: action 224 in mode 42, 8.0 / 8.0
constexpr uint32_t F_0609EF54 = 0x0609EF54u;  // kind 9B480 check runner: R0 = 275, PR pushed
constexpr uint32_t F_0609EF58 = 0x0609EF58u;  // kind 9B480 check runner: the byte at +R0
constexpr uint32_t F_0609EF5A = 0x0609EF5Au;  // kind 9B480 check runner: T = (R0 == 0)
constexpr uint32_t F_0609EF5C = 0x0609EF5Cu;  // kind 9B480 check runner: T set goes on with the flags
constexpr uint32_t F_0609EF62 = 0x0609EF62u;  // kind 9B480 check runner: bit 0x01 of R0
constexpr uint32_t F_0609EF64 = 0x0609EF64u;  // kind 9B480 check runner: T clear runs the basic-move chooser
constexpr uint32_t F_0609EF6A = 0x0609EF6Au;  // kind 9B480 check runner: bit 0x04
constexpr uint32_t F_0609EF70 = 0x0609EF70u;  // kind 9B480 check runner: T clear runs special chooser A
constexpr uint32_t F_0609EF74 = 0x0609EF74u;  // kind 9B480 check runner: R4 = R14, chooser A's result in R0
constexpr uint32_t F_0609EF7A = 0x0609EF7Au;  // kind 9B480 check runner: T set goes on to bit 0x10
constexpr uint32_t F_0609EF82 = 0x0609EF82u;  // kind 9B480 check runner: T clear runs special chooser B
constexpr uint32_t F_0609EF84 = 0x0609EF84u;  // kind 9B480 check runner: special chooser B on
constexpr uint32_t F_0609EF94 = 0x0609EF94u;  // kind 9B480 check runner: T clear runs the ground chooser
constexpr uint32_t F_0609F228 = 0x0609F228u;  // kind 9B480 reaction step: R14 pushed, R14 = R4 and PR
constexpr uint32_t F_0609F22C = 0x0609F22Cu;  // kind 9B480 reaction step: the frame built, the two words on
constexpr uint32_t F_0609F24A = 0x0609F24Au;  // kind 9B480 reaction step: in the rise's tests
constexpr uint32_t F_0609F258 = 0x0609F258u;  // kind 9B480 reaction step: in the rise's tests
constexpr uint32_t F_0609F25A = 0x0609F25Au;  // kind 9B480 reaction step: the routine R3 on the fighter
constexpr uint32_t F_0609F25E = 0x0609F25Eu;  // kind 9B480 reaction step: the reaction byte's test
constexpr uint32_t F_0609F260 = 0x0609F260u;  // kind 9B480 reaction step: the byte at +R0 against 184
constexpr uint32_t F_0609F264 = 0x0609F264u;  // kind 9B480 reaction step: in the reaction test
constexpr uint32_t F_0609F26C = 0x0609F26Cu;  // kind 9B480 reaction step: on to the starter of action 184
constexpr uint32_t F_0609F278 = 0x0609F278u;  // kind 9B480 reaction step: on to the shared reactions
constexpr uint32_t F_0609E876 = 0x0609E876u;  // kind 9B480: the basic-move chooser
constexpr uint32_t F_0609EA2C = 0x0609EA2Cu;  // kind 9B480: the ground command chooser
constexpr uint32_t F_0609EBC8 = 0x0609EBC8u;  // kind 9B480: the air-attack chooser
constexpr uint32_t F_0609EC74 = 0x0609EC74u;  // kind 9B480: special-move chooser A
constexpr uint32_t F_0609EE50 = 0x0609EE50u;  // kind 9B480: special-move chooser B

// Fighter kind of 0609B480: the depth snap, the gauge charge stance, the paired bursts and their inner
// entries.
constexpr uint32_t F_0609BFF4 = 0x0609BFF4u;  // kind of 0609B480: depth snap (R4 = the fighter)
constexpr uint32_t F_0609BFF6 = 0x0609BFF6u;  // kind of 0609B480: depth snap
constexpr uint32_t F_0609BFF8 = 0x0609BFF8u;  // kind of 0609B480: depth snap
constexpr uint32_t F_0609C010 = 0x0609C010u;  // kind of 0609B480: depth snap
constexpr uint32_t F_0609C014 = 0x0609C014u;  // kind of 0609B480: depth snap
constexpr uint32_t F_0609C016 = 0x0609C016u;  // kind of 0609B480: depth snap
constexpr uint32_t F_0609C01C = 0x0609C01Cu;  // kind of 0609B480: depth snap
constexpr uint32_t F_0609C058 = 0x0609C058u;  // kind of 0609B480: charge stance (R4 = the fighter)
constexpr uint32_t F_0609C05A = 0x0609C05Au;  // kind of 0609B480: charge stance, R14 pushed
constexpr uint32_t F_0609C05E = 0x0609C05Eu;  // kind of 0609B480: charge stance, R14 to R12 pushed
constexpr uint32_t F_0609C064 = 0x0609C064u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C06A = 0x0609C06Au;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C06E = 0x0609C06Eu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C082 = 0x0609C082u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C084 = 0x0609C084u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C08A = 0x0609C08Au;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0A0 = 0x0609C0A0u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0A6 = 0x0609C0A6u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0A8 = 0x0609C0A8u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0AC = 0x0609C0ACu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0B4 = 0x0609C0B4u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0B6 = 0x0609C0B6u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0BC = 0x0609C0BCu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0C0 = 0x0609C0C0u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0C4 = 0x0609C0C4u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0C8 = 0x0609C0C8u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0CA = 0x0609C0CAu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0CC = 0x0609C0CCu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0CE = 0x0609C0CEu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0D2 = 0x0609C0D2u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0D4 = 0x0609C0D4u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0DA = 0x0609C0DAu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0EC = 0x0609C0ECu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0EE = 0x0609C0EEu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0F0 = 0x0609C0F0u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0F6 = 0x0609C0F6u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0FA = 0x0609C0FAu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0FC = 0x0609C0FCu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C0FE = 0x0609C0FEu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C10A = 0x0609C10Au;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C110 = 0x0609C110u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C118 = 0x0609C118u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C11C = 0x0609C11Cu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C120 = 0x0609C120u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C12C = 0x0609C12Cu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C130 = 0x0609C130u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C13C = 0x0609C13Cu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C13E = 0x0609C13Eu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C144 = 0x0609C144u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C148 = 0x0609C148u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C14A = 0x0609C14Au;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C14C = 0x0609C14Cu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C14E = 0x0609C14Eu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C156 = 0x0609C156u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C158 = 0x0609C158u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C15A = 0x0609C15Au;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C160 = 0x0609C160u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C164 = 0x0609C164u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C168 = 0x0609C168u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C170 = 0x0609C170u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C17E = 0x0609C17Eu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C180 = 0x0609C180u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C184 = 0x0609C184u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C186 = 0x0609C186u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C188 = 0x0609C188u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C18A = 0x0609C18Au;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C18E = 0x0609C18Eu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C192 = 0x0609C192u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C19A = 0x0609C19Au;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C19E = 0x0609C19Eu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1AC = 0x0609C1ACu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1B0 = 0x0609C1B0u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1B4 = 0x0609C1B4u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1C0 = 0x0609C1C0u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1C2 = 0x0609C1C2u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1C4 = 0x0609C1C4u;  // kind of 0609B480: charge stance, inside the look
constexpr uint32_t F_0609C1C6 = 0x0609C1C6u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1CA = 0x0609C1CAu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1D2 = 0x0609C1D2u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1D4 = 0x0609C1D4u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1D6 = 0x0609C1D6u;  // kind of 0609B480: charge stance, inside the owner
constexpr uint32_t F_0609C1DA = 0x0609C1DAu;  // kind of 0609B480: charge stance, inside the owner
constexpr uint32_t F_0609C1DC = 0x0609C1DCu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1E2 = 0x0609C1E2u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1E4 = 0x0609C1E4u;  // kind of 0609B480: charge stance, inside R3
constexpr uint32_t F_0609C1E6 = 0x0609C1E6u;  // kind of 0609B480: charge stance, inside R3
constexpr uint32_t F_0609C1EA = 0x0609C1EAu;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1EC = 0x0609C1ECu;  // kind of 0609B480: charge stance, before the pops
constexpr uint32_t F_0609C1F0 = 0x0609C1F0u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1F6 = 0x0609C1F6u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C1F8 = 0x0609C1F8u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C242 = 0x0609C242u;  // kind of 0609B480: charge stance
constexpr uint32_t F_0609C248 = 0x0609C248u;  // kind of 0609B480: charge stance
constexpr sh2_saves SAVES_0609C1F6{14, 13, 12, 11, 10, 9, 8};  // the charge stance's frame past PR
constexpr sh2_saves SAVES_0609C242{14, 13, 12, 11};            // the charge stance's last pops
constexpr sh2_saves SAVES_0609C1F8{14, 13, 12, 11, 10, 9};     // the charge stance's frame past R8
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  // kind of 0609B480: paired bursts (R4 = the fighter)
constexpr uint32_t F_0609CCB6 = 0x0609CCB6u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CCB8 = 0x0609CCB8u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CCC0 = 0x0609CCC0u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD0E = 0x0609CD0Eu;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD10 = 0x0609CD10u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD3C = 0x0609CD3Cu;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD4C = 0x0609CD4Cu;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD50 = 0x0609CD50u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD5C = 0x0609CD5Cu;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD60 = 0x0609CD60u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD62 = 0x0609CD62u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD64 = 0x0609CD64u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD68 = 0x0609CD68u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD6C = 0x0609CD6Cu;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD70 = 0x0609CD70u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD74 = 0x0609CD74u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD88 = 0x0609CD88u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD94 = 0x0609CD94u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD96 = 0x0609CD96u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CD9C = 0x0609CD9Cu;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CDA4 = 0x0609CDA4u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CDA8 = 0x0609CDA8u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CDB4 = 0x0609CDB4u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CDB6 = 0x0609CDB6u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CDBE = 0x0609CDBEu;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CDCA = 0x0609CDCAu;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CDD0 = 0x0609CDD0u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CDE8 = 0x0609CDE8u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CDEC = 0x0609CDECu;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CE00 = 0x0609CE00u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CE0C = 0x0609CE0Cu;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CE1A = 0x0609CE1Au;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CE38 = 0x0609CE38u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CE40 = 0x0609CE40u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CE46 = 0x0609CE46u;  // kind of 0609B480: paired bursts
constexpr uint32_t F_0609CE54 = 0x0609CE54u;  // kind of 0609B480: paired bursts

// Fighter kind 9B480's computer control.
constexpr uint32_t F_0609F3D8 = 0x0609F3D8u;  // 9B480 CPU: the chooser of controller R4 (pushes the frame)
constexpr uint32_t F_0609F3DA = 0x0609F3DAu;  // 9B480 CPU: R14 pushed, the rest of the frame on
constexpr uint32_t F_0609F3E2 = 0x0609F3E2u;  // 9B480 CPU: pushes R10 on (R0 = 124)
constexpr uint32_t F_0609F3E6 = 0x0609F3E6u;  // 9B480 CPU: pushes R8 and PR on (R0 = 124)
constexpr uint32_t F_0609F410 = 0x0609F410u;  // 9B480 CPU: the depth distance (R0 = 132)
constexpr uint32_t F_0609F412 = 0x0609F412u;  // 9B480 CPU: the depth distance, R3 the opponent's
constexpr uint32_t F_0609F414 = 0x0609F414u;  // kind 9B480 close choice: in the depth difference
constexpr uint32_t F_0609F41E = 0x0609F41Eu;  // kind 9B480 close choice: past the depth's store
constexpr uint32_t F_0609F420 = 0x0609F420u;  // kind 9B480 close choice: past the depth's store
constexpr uint32_t F_0609F424 = 0x0609F424u;  // kind 9B480 close choice: past the depth's store
constexpr uint32_t F_0609F460 = 0x0609F460u;  // 9B480 CPU: R0 = the action in R4, zero-extended
constexpr uint32_t F_0609F462 = 0x0609F462u;  // 9B480 CPU: the action tests on R0
constexpr uint32_t F_0609F468 = 0x0609F468u;  // 9B480 CPU: action 57, the far test
constexpr uint32_t F_0609F47C = 0x0609F47Cu;  // 9B480 CPU: action 218, up or down by height
constexpr uint32_t F_0609F486 = 0x0609F486u;  // 9B480 CPU: held = 32
constexpr uint32_t F_0609F488 = 0x0609F488u;  // 9B480 CPU: held = R1
constexpr uint32_t F_0609F496 = 0x0609F496u;  // 9B480 CPU: action 168, up or down by depth
constexpr uint32_t F_0609F498 = 0x0609F498u;  // 9B480 CPU: action 168's depth compare (R0 = 132)
constexpr uint32_t F_0609F4A0 = 0x0609F4A0u;  // 9B480 CPU: held = 32 on T, else R5
constexpr uint32_t F_0609F4B0 = 0x0609F4B0u;  // 9B480 CPU: the chance test
constexpr uint32_t F_0609F4B4 = 0x0609F4B4u;  // 9B480 CPU: the chance test through R3
constexpr uint32_t F_0609F4B6 = 0x0609F4B6u;  // 9B480 CPU: after the chance test
constexpr uint32_t F_0609F4C0 = 0x0609F4C0u;  // 9B480 CPU: the far low-gauge test
constexpr uint32_t F_0609F4D4 = 0x0609F4D4u;  // 9B480 CPU: the gauge below 64
constexpr uint32_t F_0609F4D6 = 0x0609F4D6u;  // 9B480 CPU: the gauge below 64 (R0 = 246)
constexpr uint32_t F_0609F4DE = 0x0609F4DEu;  // 9B480 CPU: held = 4
constexpr uint32_t F_0609F4E0 = 0x0609F4E0u;  // 9B480 CPU: word R0 = 4
constexpr uint32_t F_0609F4E6 = 0x0609F4E6u;  // 9B480 CPU: the roll for slot 8
constexpr uint32_t F_0609F4EA = 0x0609F4EAu;  // 9B480 CPU: the roll for slot 8 after the draw
constexpr uint32_t F_0609F4F4 = 0x0609F4F4u;  // 9B480 CPU: the roll for slot 8 tested
constexpr uint32_t F_0609F4F8 = 0x0609F4F8u;  // 9B480 CPU: slot 8
constexpr uint32_t F_0609F4FC = 0x0609F4FCu;  // 9B480 CPU: slot 8's changed word (R0 = 322)
constexpr uint32_t F_0609F502 = 0x0609F502u;  // 9B480 CPU: the depth-line band
constexpr uint32_t F_0609F508 = 0x0609F508u;  // 9B480 CPU: the depth-line band on T
constexpr uint32_t F_0609F50C = 0x0609F50Cu;  // 9B480 CPU: the depth-line band below R1
constexpr uint32_t F_0609F512 = 0x0609F512u;  // 9B480 CPU: the depth-line band on the floor (R2 = 128)
constexpr uint32_t F_0609F520 = 0x0609F520u;  // 9B480 CPU: slot 10 or 11 by the facing (R0 = 187)
constexpr uint32_t F_0609F524 = 0x0609F524u;  // 9B480 CPU: slot 10 on T, else 11
constexpr uint32_t F_0609F560 = 0x0609F560u;  // 9B480 CPU: the depth line's button
constexpr uint32_t F_0609F564 = 0x0609F564u;  // 9B480 CPU: the depth line's button, R1 own depth
constexpr uint32_t F_0609F56C = 0x0609F56Cu;  // 9B480 CPU: the depth line's button, word R0 = R3
constexpr uint32_t F_0609F574 = 0x0609F574u;  // 9B480 CPU: the depth lines 96.0 and 192.0
constexpr uint32_t F_0609F590 = 0x0609F590u;  // 9B480 CPU: the far roll
constexpr uint32_t F_0609F592 = 0x0609F592u;  // 9B480 CPU: the far roll's distance
constexpr uint32_t F_0609F596 = 0x0609F596u;  // 9B480 CPU: the far roll on T
constexpr uint32_t F_0609F598 = 0x0609F598u;  // 9B480 CPU: the far roll's draw
constexpr uint32_t F_0609F5AC = 0x0609F5ACu;  // 9B480 CPU: held = R3, pressed = 4
constexpr uint32_t F_0609F5B2 = 0x0609F5B2u;  // 9B480 CPU: word R0 = 4
constexpr uint32_t F_0609F5B6 = 0x0609F5B6u;  // 9B480 CPU: the aimed roll
constexpr uint32_t F_0609F5B8 = 0x0609F5B8u;  // 9B480 CPU: the aimed roll's draw
constexpr uint32_t F_0609F5CA = 0x0609F5CAu;  // 9B480 CPU: the aimed press
constexpr uint32_t F_0609F5DE = 0x0609F5DEu;  // 9B480 CPU: the depth gap on T
constexpr uint32_t F_0609F5E2 = 0x0609F5E2u;  // 9B480 CPU: the depth gap on the floor (R0 = 120)
constexpr uint32_t F_0609F5F0 = 0x0609F5F0u;  // 9B480 CPU: the depth gap's draw
constexpr uint32_t F_0609F5F6 = 0x0609F5F6u;  // 9B480 CPU: the depth gap's roll
constexpr uint32_t F_0609F600 = 0x0609F600u;  // 9B480 CPU: the depth gap's roll on T
constexpr uint32_t F_0609F604 = 0x0609F604u;  // 9B480 CPU: the depth gap's press
constexpr uint32_t F_0609F610 = 0x0609F610u;  // kind 9B480 close choice: in the raised press
constexpr uint32_t F_0609F65C = 0x0609F65Cu;  // 9B480 CPU: the floor ladder on T
constexpr uint32_t F_0609F65E = 0x0609F65Eu;  // 9B480 CPU: the floor ladder's jump band
constexpr uint32_t F_0609F668 = 0x0609F668u;  // 9B480 CPU: the jump roll tested
constexpr uint32_t F_0609F66C = 0x0609F66Cu;  // 9B480 CPU: the jump roll on T
constexpr uint32_t F_0609F670 = 0x0609F670u;  // 9B480 CPU: the jump's side (R0 = 124)
constexpr uint32_t F_0609F678 = 0x0609F678u;  // 9B480 CPU: the jump toward greater x
constexpr uint32_t F_0609F67A = 0x0609F67Au;  // 9B480 CPU: held = R3
constexpr uint32_t F_0609F6A4 = 0x0609F6A4u;  // 9B480 CPU: slot 12 or 13, changed 4 (R0 = 187)
constexpr uint32_t F_0609F6C2 = 0x0609F6C2u;  // 9B480 CPU: the aimed press of 4
constexpr uint32_t F_0609F6CA = 0x0609F6CAu;  // 9B480 CPU: word R0 = 4, the turn
constexpr uint32_t F_0609F6CC = 0x0609F6CCu;  // 9B480 CPU: the turn
constexpr uint32_t F_0609F6E4 = 0x0609F6E4u;  // 9B480 CPU: the ladder's 256.0 rung
constexpr uint32_t F_0609F6EC = 0x0609F6ECu;  // 9B480 CPU: held = R1, pressed = 1
constexpr uint32_t F_0609F6FA = 0x0609F6FAu;  // 9B480 CPU: the ladder's last rung below R3
constexpr uint32_t F_0609F6FC = 0x0609F6FCu;  // 9B480 CPU: the ladder's last rung on T
constexpr uint32_t F_0609F702 = 0x0609F702u;  // 9B480 CPU: words R0 = R1 and R0 + 2 = 4
constexpr uint32_t F_0609F708 = 0x0609F708u;  // 9B480 CPU: the turn
constexpr uint32_t F_0609F738 = 0x0609F738u;  // 9B480 CPU: the air step, own on the floor when R2 = R3
constexpr uint32_t F_0609F73C = 0x0609F73Cu;  // 9B480 CPU: the air step, the opponent's height
constexpr uint32_t F_0609F744 = 0x0609F744u;  // 9B480 CPU: the air step, T = (R1 >= R3)
constexpr uint32_t F_0609F746 = 0x0609F746u;  // 9B480 CPU: the air step on T
constexpr uint32_t F_0609F748 = 0x0609F748u;  // 9B480 CPU: the air step's bands
constexpr uint32_t F_0609F75E = 0x0609F75Eu;  // 9B480 CPU: the air step's 256.0 band on T
constexpr uint32_t F_0609F760 = 0x0609F760u;  // 9B480 CPU: the air step's height band
constexpr uint32_t F_0609F764 = 0x0609F764u;  // 9B480 CPU: the air step's height band on T
constexpr uint32_t F_0609F766 = 0x0609F766u;  // 9B480 CPU: the air step's aimed press
constexpr uint32_t F_0609F770 = 0x0609F770u;  // 9B480 CPU: the turn
constexpr uint32_t F_0609F77E = 0x0609F77Eu;  // 9B480 CPU: the height step, own above
constexpr uint32_t F_0609F796 = 0x0609F796u;  // 9B480 CPU: the near slot 16 roll, R4 = R4 AND R0
constexpr uint32_t F_0609F79C = 0x0609F79Cu;  // 9B480 CPU: slot 16, changed 1
constexpr uint32_t F_0609F7AA = 0x0609F7AAu;  // 9B480 CPU: the slot 16 band on T
constexpr uint32_t F_0609F7B2 = 0x0609F7B2u;  // 9B480 CPU: the slot 16 roll of 4
constexpr uint32_t F_0609F7CA = 0x0609F7CAu;  // 9B480 CPU: word R0 = 4, the end
constexpr uint32_t F_0609F7CC = 0x0609F7CCu;  // 9B480 CPU: word R0 = 4, on to the height bands
constexpr uint32_t F_0609F7CE = 0x0609F7CEu;  // 9B480 CPU: the height bands
constexpr uint32_t F_0609F7D8 = 0x0609F7D8u;  // 9B480 CPU: the height bands on T
constexpr uint32_t F_0609F7E2 = 0x0609F7E2u;  // 9B480 CPU: word R0 = 4, the turn
constexpr uint32_t F_0609F820 = 0x0609F820u;  // 9B480 CPU: word R0 = 1, the turn
constexpr uint32_t F_0609F82C = 0x0609F82Cu;  // 9B480 CPU: the down press band
constexpr uint32_t F_0609F836 = 0x0609F836u;  // 9B480 CPU: the down press below 192.0
constexpr uint32_t F_0609F83C = 0x0609F83Cu;  // 9B480 CPU: held 0x20, pressed 1
constexpr uint32_t F_0609F84C = 0x0609F84Cu;  // 9B480 CPU: the near press below R3
constexpr uint32_t F_0609F85C = 0x0609F85Cu;  // 9B480 CPU: word R0 + 2 = 4, the turn
constexpr uint32_t F_0609F86C = 0x0609F86Cu;  // 9B480 CPU: both in the air, R4 own height, R3 own floor
constexpr uint32_t F_0609F87C = 0x0609F87Cu;  // 9B480 CPU: both in the air, own lower
constexpr uint32_t F_0609F882 = 0x0609F882u;  // 9B480 CPU: both in the air on T
constexpr uint32_t F_0609F894 = 0x0609F894u;  // 9B480 CPU: slot 12 on T, else 13, changed 1
constexpr uint32_t F_0609F896 = 0x0609F896u;  // 9B480 CPU: slot 13, changed 1
constexpr uint32_t F_0609F8A4 = 0x0609F8A4u;  // 9B480 CPU: the turn through R10
constexpr sh2_saves SAVES_0609F8B0{14, 13, 12,
                                   11, 10, 9};  // the last six pops of 0609F3D8's frame (the leaf 0609F8B0)

// Fighter kind 9B480's computer steering.
constexpr uint32_t F_0609F8BE = 0x0609F8BEu;  // 9B480 CPU the steering of controller R4 (pushes the frame)
constexpr uint32_t F_0609F8C0 = 0x0609F8C0u;  // 9B480 CPU steering: R14 pushed, the rest of the frame on
constexpr uint32_t F_0609F8C4 = 0x0609F8C4u;  // 9B480 CPU steering: pushes R11 on, the gauge test
constexpr uint32_t F_0609F910 = 0x0609F910u;  // 9B480 CPU steering: the distances
constexpr uint32_t F_0609F930 = 0x0609F930u;  // 9B480 CPU steering: |dz|, R4 own z, R3 the opponent's
constexpr uint32_t F_0609F93A = 0x0609F93Au;  // 9B480 CPU steering: R8 = R0, the near x side
constexpr uint32_t F_0609F93C = 0x0609F93Cu;  // 9B480 CPU steering: the near x side
constexpr uint32_t F_0609F942 = 0x0609F942u;  // 9B480 CPU steering: T = (R3 > R2)
constexpr uint32_t F_0609F944 = 0x0609F944u;  // 9B480 CPU steering: away on x by T
constexpr uint32_t F_0609F946 = 0x0609F946u;  // 9B480 CPU steering: held |= 0x80
constexpr uint32_t F_0609F94E = 0x0609F94Eu;  // 9B480 CPU steering: held |= 0x40
constexpr uint32_t F_0609F95A = 0x0609F95Au;  // 9B480 CPU steering: the far x test
constexpr uint32_t F_0609F96C = 0x0609F96Cu;  // 9B480 CPU steering: word R0 |= 0x40
constexpr uint32_t F_0609F970 = 0x0609F970u;  // 9B480 CPU steering: toward greater x
constexpr uint32_t F_0609F974 = 0x0609F974u;  // 9B480 CPU steering: word R0 |= 0x80
constexpr uint32_t F_0609F97E = 0x0609F97Eu;  // 9B480 CPU steering: the near y test
constexpr uint32_t F_0609F986 = 0x0609F986u;  // 9B480 CPU steering: the near y side (R2 the opponent's y)
constexpr uint32_t F_0609F98C = 0x0609F98Cu;  // 9B480 CPU steering: held |= 0x20
constexpr uint32_t F_0609F98E = 0x0609F98Eu;  // 9B480 CPU steering: word R0 |= 0x20
constexpr uint32_t F_0609F998 = 0x0609F998u;  // 9B480 CPU steering: held = R0 OR 0x10
constexpr uint32_t F_0609F9A0 = 0x0609F9A0u;  // 9B480 CPU steering: the far y test
constexpr uint32_t F_0609F9AA = 0x0609F9AAu;  // 9B480 CPU steering: the far y side (R1 the opponent's y)
constexpr uint32_t F_0609F9AC = 0x0609F9ACu;  // kind 9B480 steering: in the far height band
constexpr uint32_t F_0609F9AE = 0x0609F9AEu;  // 9B480 CPU steering: toward on y by T
constexpr uint32_t F_0609F9B0 = 0x0609F9B0u;  // 9B480 CPU steering: held |= 0x10
constexpr uint32_t F_0609F9B2 = 0x0609F9B2u;  // kind 9B480 steering: in the far height band
constexpr uint32_t F_0609F9B4 = 0x0609F9B4u;  // kind 9B480 steering: in the far height band
constexpr uint32_t F_0609F9B8 = 0x0609F9B8u;  // kind 9B480 steering: in the far height band
constexpr uint32_t F_0609F9C0 = 0x0609F9C0u;  // kind 9B480 steering: in the far height band
constexpr uint32_t F_0609F9C4 = 0x0609F9C4u;  // 9B480 CPU steering: the depth test
constexpr uint32_t F_0609F9C8 = 0x0609F9C8u;  // 9B480 CPU steering: the depth bit on T
constexpr uint32_t F_0609F9F8 = 0x0609F9F8u;  // 9B480 CPU steering: held |= 0x0800
constexpr uint32_t F_0609FA04 = 0x0609FA04u;  // 9B480 CPU steering: the chance test through R3
constexpr uint32_t F_0609FA08 = 0x0609FA08u;  // 9B480 CPU steering: after the chance test
constexpr uint32_t F_0609FA0A = 0x0609FA0Au;  // 9B480 CPU steering: T = (R0 == 0)
constexpr uint32_t F_0609FA0C = 0x0609FA0Cu;  // 9B480 CPU steering: the chance on T, action 222
constexpr uint32_t F_0609FA18 = 0x0609FA18u;  // 9B480 CPU steering: action 222 on T, else the stop
constexpr uint32_t F_0609FA24 = 0x0609FA24u;  // 9B480 CPU steering: word R0 = 4, then the stop
constexpr uint32_t F_0609FA30 = 0x0609FA30u;  // 9B480 CPU steering: the near stop
constexpr uint32_t F_0609FA32 = 0x0609FA32u;  // 9B480 CPU steering: the near stop below R2
constexpr uint32_t F_0609FA3E = 0x0609FA3Eu;  // 9B480 CPU steering: word R0 + 2 = R2, the turn
constexpr uint32_t F_0609FA42 = 0x0609FA42u;  // 9B480 CPU steering: pops PR, the turn
constexpr uint32_t F_0609FA44 = 0x0609FA44u;  // kind 9B480 steering: the stop's branch, R5 = R13
constexpr uint32_t F_0609FA66 = 0x0609FA66u;  // 9B480 CPU steering: word R0 = 4, the turn
constexpr uint32_t F_0609FA6C = 0x0609FA6Cu;  // 9B480 CPU steering: the turn, pops R8 and R9
constexpr uint32_t F_0609FA74 = 0x0609FA74u;  // 9B480 CPU steering: the turn, pops R10 and R11
constexpr uint32_t F_0609FA78 = 0x0609FA78u;  // 9B480 CPU steering: the turn, pops R12 to R14
constexpr uint32_t F_0609FA8E = 0x0609FA8Eu;  // 9B480 CPU steering: pops R14 and returns
constexpr sh2_saves SAVES_0609FA6C{14, 13, 12, 11, 10, 9, 8};  // 0609F8BE's frame after PR's pop
constexpr sh2_saves SAVES_0609FA74{14, 13, 12, 11, 10};        // 0609F8BE's frame after R9's pop

// Fighter kind 9B480 (kind of 0609B480): the later motion-mode routines and their inner entries.
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;  // kind 9B480: mode routine with the placed object and the shake
constexpr uint32_t F_0609D1EC = 0x0609D1ECu;  // kind 9B480 placing mode: after R14 and R13 are pushed
constexpr uint32_t F_0609D22C = 0x0609D22Cu;  // kind 9B480 placing mode: the object's record count and run
constexpr uint32_t F_0609D244 = 0x0609D244u;  // kind 9B480 placing mode: the run found (R0), its set-up
constexpr uint32_t F_0609D24C = 0x0609D24Cu;  // kind 9B480 placing mode: first set-up call's delay slot
constexpr uint32_t F_0609D254 = 0x0609D254u;  // kind 9B480 placing mode: second set-up call's delay slot
constexpr uint32_t F_0609D27A = 0x0609D27Au;  // kind 9B480 placing mode: the object's fields
constexpr uint32_t F_0609D27C = 0x0609D27Cu;  // kind 9B480 placing mode: the object's lifetime store (R2)
constexpr uint32_t F_0609D280 = 0x0609D280u;  // kind 9B480 placing mode: the object's type and mode
constexpr uint32_t F_0609D29E = 0x0609D29Eu;  // kind 9B480 placing mode: the object's x
constexpr uint32_t F_0609D2A4 = 0x0609D2A4u;  // kind 9B480 placing mode: the object's x from the factor R3
constexpr uint32_t F_0609D2AE = 0x0609D2AEu;  // kind 9B480 placing mode: inside the object's x
constexpr uint32_t F_0609D2B0 = 0x0609D2B0u;  // kind 9B480 placing mode: inside the object's x
constexpr uint32_t F_0609D2BC = 0x0609D2BCu;  // kind 9B480 placing mode: the object's y, z, speeds and look
constexpr uint32_t F_0609D2D8 = 0x0609D2D8u;  // kind 9B480 placing mode: the shake's arguments
constexpr uint32_t F_0609D2E4 = 0x0609D2E4u;  // kind 9B480 placing mode: the epilogue into the shake (MACL)
constexpr uint32_t F_0609D2E6 = 0x0609D2E6u;  // kind 9B480 placing mode: the shake's last pops
constexpr sh2_saves SAVES_0609D1E8{14, 13, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609D2FA = 0x0609D2FAu;  // kind 9B480: airborne mode routine with the held object
constexpr uint32_t F_0609D304 = 0x0609D304u;  // kind 9B480 holding mode: the move
constexpr uint32_t F_0609D310 = 0x0609D310u;  // kind 9B480 holding mode: the move against the facing
constexpr uint32_t F_0609D350 = 0x0609D350u;  // kind 9B480 holding mode: the creation's frame test
constexpr uint32_t F_0609D354 = 0x0609D354u;  // kind 9B480 holding mode: the creation's tests (R0 the frame)
constexpr uint32_t F_0609D35C = 0x0609D35Cu;  // kind 9B480 holding mode: the object's record count
constexpr uint32_t F_0609D36C = 0x0609D36Cu;  // kind 9B480 holding mode: the object's run (R0 the count)
constexpr uint32_t F_0609D388 = 0x0609D388u;  // kind 9B480 holding mode: the allocation call
constexpr uint32_t F_0609D38E = 0x0609D38Eu;  // kind 9B480 holding mode: the allocation's delay slot
constexpr uint32_t F_0609D390 = 0x0609D390u;  // kind 9B480 holding mode: the run kept (R0)
constexpr uint32_t F_0609D3A0 = 0x0609D3A0u;  // kind 9B480 holding mode: the object's set-up
constexpr uint32_t F_0609D3B0 = 0x0609D3B0u;  // kind 9B480 holding mode: the set-up from the box block
constexpr uint32_t F_0609D3BA = 0x0609D3BAu;  // kind 9B480 holding mode: the set-up from the motion block
constexpr uint32_t F_0609D3C0 = 0x0609D3C0u;  // kind 9B480 holding mode: the set-up of the state block
constexpr uint32_t F_0609D3E0 = 0x0609D3E0u;  // kind 9B480 holding mode: the object's later fields
constexpr uint32_t F_0609D3F0 = 0x0609D3F0u;  // kind 9B480 holding mode: the attribute copy
constexpr uint32_t F_0609D3F4 = 0x0609D3F4u;  // kind 9B480 holding mode: the hold test
constexpr uint32_t F_0609D402 = 0x0609D402u;  // kind 9B480 holding mode: the hold step (R4 the object)
constexpr uint32_t F_0609D430 = 0x0609D430u;  // kind 9B480 holding mode: the hold point's x
constexpr uint32_t F_0609D442 = 0x0609D442u;  // kind 9B480 holding mode: the hold point's height
constexpr uint32_t F_0609D454 = 0x0609D454u;  // kind 9B480 holding mode: the hold depth, floor test
constexpr uint32_t F_0609D458 = 0x0609D458u;  // kind 9B480 holding mode: the release on the floor
constexpr uint32_t F_0609D45E = 0x0609D45Eu;  // kind 9B480 holding mode: the landing
constexpr uint32_t F_0609D460 = 0x0609D460u;  // kind 9B480 holding mode: MACL popped, R4 = R14, the tail
constexpr uint32_t F_0609D464 = 0x0609D464u;  // kind 9B480 holding mode: the landing's last pop
constexpr uint32_t F_0609D474 = 0x0609D474u;  // kind 9B480 holding mode: the floor test
constexpr uint32_t F_0609D480 = 0x0609D480u;  // kind 9B480 holding mode: the second landing's last pop
constexpr uint32_t F_0609D484 = 0x0609D484u;  // kind 9B480 holding mode: the landing's delay slot
constexpr uint32_t F_0609D488 = 0x0609D488u;  // kind 9B480 holding mode: the common exit
constexpr sh2_saves SAVES_0609D2FA{14, 13, SH2_PR, SH2_MACL};

// Fighter kind 9B480 played by the computer: the controller task's entries.
constexpr uint32_t F_0609F282 = 0x0609F282u;  // 9B480 controller: the controller task R4 (pushes the frame)
constexpr uint32_t F_0609F29A = 0x0609F29Au;  // 9B480 controller: the fighter's end tests
constexpr uint32_t F_0609F2D4 = 0x0609F2D4u;  // 9B480 controller: the state dispatch, T = (state == 16)
constexpr uint32_t F_0609F2DC = 0x0609F2DCu;  // 9B480 controller: T: state 48's step, else 49's test
constexpr uint32_t F_0609F2E4 = 0x0609F2E4u;  // 9B480 controller: state 0: the fighter's task state read
constexpr uint32_t F_0609F2EA = 0x0609F2EAu;  // 9B480 controller: state 0: T clear stands the fighter
constexpr uint32_t F_0609F2FC = 0x0609F2FCu;  // 9B480 controller: the stand's motion mode and x speed
constexpr uint32_t F_0609F304 = 0x0609F304u;  // 9B480 controller: the stand's y speed and state 16
constexpr uint32_t F_0609F338 = 0x0609F338u;  // 9B480 controller: the countdown's test on T
constexpr uint32_t F_0609F33C = 0x0609F33Cu;  // 9B480 controller: the countdown stepped from R0
constexpr uint32_t F_0609F374 = 0x0609F374u;  // 9B480 controller: R4 = R14, then the action test of state 16
constexpr uint32_t F_0609F380 = 0x0609F380u;  // 9B480 controller: state 17 from action 56
constexpr uint32_t F_0609F382 = 0x0609F382u;  // 9B480 controller: state = R0
constexpr uint32_t F_0609F396 = 0x0609F396u;  // 9B480 controller: R4 = R14, then the action test of state 17
constexpr uint32_t F_0609F3B0 = 0x0609F3B0u;  // 9B480 controller: state = R11 (16)
constexpr uint32_t F_0609F3B4 = 0x0609F3B4u;  // 9B480 controller: state = R0, then + 1 and the free

// Fighter kind 9B480: the ground command chooser and the special-move choosers (inner entries).
constexpr uint32_t F_0609EA30 = 0x0609EA30u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EA40 = 0x0609EA40u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EA44 = 0x0609EA44u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EA48 = 0x0609EA48u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EA54 = 0x0609EA54u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EA5C = 0x0609EA5Cu;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EA68 = 0x0609EA68u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EA70 = 0x0609EA70u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EA78 = 0x0609EA78u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EA8A = 0x0609EA8Au;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EA90 = 0x0609EA90u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EA92 = 0x0609EA92u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EA9C = 0x0609EA9Cu;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EAA8 = 0x0609EAA8u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EAC2 = 0x0609EAC2u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EAD8 = 0x0609EAD8u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EAF0 = 0x0609EAF0u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB18 = 0x0609EB18u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB1A = 0x0609EB1Au;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB20 = 0x0609EB20u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB2C = 0x0609EB2Cu;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB38 = 0x0609EB38u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB40 = 0x0609EB40u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB42 = 0x0609EB42u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB4A = 0x0609EB4Au;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB4C = 0x0609EB4Cu;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB50 = 0x0609EB50u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB58 = 0x0609EB58u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB5A = 0x0609EB5Au;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB68 = 0x0609EB68u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB6C = 0x0609EB6Cu;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB76 = 0x0609EB76u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB80 = 0x0609EB80u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB88 = 0x0609EB88u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB94 = 0x0609EB94u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EB96 = 0x0609EB96u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EBA0 = 0x0609EBA0u;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EBAC = 0x0609EBACu;                 // kind 9B480 ground command chooser: inner entry
constexpr uint32_t F_0609EC7C = 0x0609EC7Cu;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609EC84 = 0x0609EC84u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609EC86 = 0x0609EC86u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609EC94 = 0x0609EC94u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ECAC = 0x0609ECACu;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ECBA = 0x0609ECBAu;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ECC0 = 0x0609ECC0u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ECD4 = 0x0609ECD4u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ECE2 = 0x0609ECE2u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ECE4 = 0x0609ECE4u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ECE6 = 0x0609ECE6u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ECF0 = 0x0609ECF0u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ED4C = 0x0609ED4Cu;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ED4E = 0x0609ED4Eu;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ED58 = 0x0609ED58u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ED62 = 0x0609ED62u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ED7A = 0x0609ED7Au;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609ED90 = 0x0609ED90u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609EDAA = 0x0609EDAAu;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609EDAC = 0x0609EDACu;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609EDDE = 0x0609EDDEu;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609EDF0 = 0x0609EDF0u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609EDF4 = 0x0609EDF4u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609EE00 = 0x0609EE00u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609EE48 = 0x0609EE48u;                 // kind 9B480 special-move chooser A: inner entry
constexpr uint32_t F_0609EE60 = 0x0609EE60u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EE62 = 0x0609EE62u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EE74 = 0x0609EE74u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EE84 = 0x0609EE84u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EE8A = 0x0609EE8Au;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EE90 = 0x0609EE90u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EE94 = 0x0609EE94u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EE9C = 0x0609EE9Cu;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EEA0 = 0x0609EEA0u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EEA8 = 0x0609EEA8u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EEC0 = 0x0609EEC0u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EEC4 = 0x0609EEC4u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EEE0 = 0x0609EEE0u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EEF0 = 0x0609EEF0u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EEF8 = 0x0609EEF8u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EEFA = 0x0609EEFAu;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EEFC = 0x0609EEFCu;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EF12 = 0x0609EF12u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EF14 = 0x0609EF14u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EF22 = 0x0609EF22u;                 // kind 9B480 special-move chooser B: inner entry
constexpr uint32_t F_0609EF28 = 0x0609EF28u;                 // kind 9B480 special-move chooser B: inner entry
constexpr sh2_saves SAVES_0609EC74{14, 13, 12, 10, SH2_PR};  // and two stack longs
constexpr sh2_saves SAVES_0609EE50{14, 13, 12, SH2_PR};      // and three stack longs

// Fighter kind 9B480: the motion step and the motion-mode routines it calls.
constexpr uint32_t F_0609BA12 = 0x0609BA12u;  // kind 9B480 motion mode: the bolt special
constexpr uint32_t F_0609C24C = 0x0609C24Cu;  // kind 9B480 motion mode: table body 108
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // kind 9B480 motion mode: table body 118
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // kind 9B480 motion mode: table body 138
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;  // kind 9B480 motion mode: the random-angle shot
constexpr uint32_t F_0609D718 = 0x0609D718u;  // kind 9B480 motion mode: the charged throw
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;  // kind 9B480 motion mode: the swinging shot burst
constexpr uint32_t F_0609DD10 = 0x0609DD10u;  // kind 9B480 motion mode: the pad-steered flight
constexpr uint32_t F_0609DF96 = 0x0609DF96u;  // kind 9B480 motion mode: the lift-off
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;  // kind 9B480 motion mode: the lane object pair
constexpr uint32_t F_0609E288 = 0x0609E288u;  // kind 9B480 motion mode: the steered flight
constexpr uint32_t F_0609E3FC = 0x0609E3FCu;  // kind 9B480 motion mode: the burst with camera points
constexpr uint32_t F_0609E688 = 0x0609E688u;  // kind 9B480 motion mode: the dive and impact
constexpr uint32_t F_0609EFBE = 0x0609EFBEu;  // kind 9B480 motion step: R14, R13 pushed; the rest
constexpr uint32_t F_0609EFCC = 0x0609EFCCu;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609EFD8 = 0x0609EFD8u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609EFDC = 0x0609EFDCu;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609EFE0 = 0x0609EFE0u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609EFEC = 0x0609EFECu;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609EFEE = 0x0609EFEEu;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609EFF6 = 0x0609EFF6u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609EFFC = 0x0609EFFCu;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F004 = 0x0609F004u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F008 = 0x0609F008u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F02A = 0x0609F02Au;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F02C = 0x0609F02Cu;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F03A = 0x0609F03Au;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F040 = 0x0609F040u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F056 = 0x0609F056u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F058 = 0x0609F058u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F060 = 0x0609F060u;  // kind 9B480 motion step: in the second line's request
constexpr uint32_t F_0609F066 = 0x0609F066u;  // kind 9B480 motion step: in the second line's request
constexpr uint32_t F_0609F068 = 0x0609F068u;  // kind 9B480 motion step: in the second line's request
constexpr uint32_t F_0609F06C = 0x0609F06Cu;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F06E = 0x0609F06Eu;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F072 = 0x0609F072u;  // kind 9B480 motion step: in the second line's request
constexpr uint32_t F_0609F076 = 0x0609F076u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F078 = 0x0609F078u;  // kind 9B480 motion step: in the second line's request
constexpr uint32_t F_0609F080 = 0x0609F080u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F094 = 0x0609F094u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F09C = 0x0609F09Cu;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F0A2 = 0x0609F0A2u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F10E = 0x0609F10Eu;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F112 = 0x0609F112u;  // kind 9B480 motion step: body 78's return, the re-run
constexpr uint32_t F_0609F11C = 0x0609F11Cu;  // kind 9B480 motion step: body 88's return, the re-run
constexpr uint32_t F_0609F120 = 0x0609F120u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F124 = 0x0609F124u;  // kind 9B480 motion step: body 98's call's slot alone
constexpr uint32_t F_0609F12A = 0x0609F12Au;  // kind 9B480 motion step: body 108, its call
constexpr uint32_t F_0609F130 = 0x0609F130u;  // kind 9B480 motion step: body 108's return, the re-run
constexpr uint32_t F_0609F134 = 0x0609F134u;  // kind 9B480 motion step: body 118, its call
constexpr uint32_t F_0609F138 = 0x0609F138u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F13A = 0x0609F13Au;  // kind 9B480 motion step: body 118's return, the re-run
constexpr uint32_t F_0609F148 = 0x0609F148u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F14A = 0x0609F14Au;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F14C = 0x0609F14Cu;  // kind 9B480 motion step: body 138's call's slot alone
constexpr uint32_t F_0609F156 = 0x0609F156u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F15A = 0x0609F15Au;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F15C = 0x0609F15Cu;  // kind 9B480 motion step: body 158, its call
constexpr uint32_t F_0609F178 = 0x0609F178u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F17A = 0x0609F17Au;  // kind 9B480 motion step: body 188, its call
constexpr uint32_t F_0609F180 = 0x0609F180u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F188 = 0x0609F188u;  // kind 9B480 motion step: body 198's call's slot alone
constexpr uint32_t F_0609F18C = 0x0609F18Cu;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F18E = 0x0609F18Eu;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F194 = 0x0609F194u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F19C = 0x0609F19Cu;  // kind 9B480 motion step: body 218's call's slot alone
constexpr uint32_t F_0609F1A6 = 0x0609F1A6u;  // kind 9B480 motion step: body 228's return, the re-run
constexpr uint32_t F_0609F1A8 = 0x0609F1A8u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F1AE = 0x0609F1AEu;  // kind 9B480 motion step: body 236's return, the re-run
constexpr uint32_t F_0609F1B6 = 0x0609F1B6u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F1B8 = 0x0609F1B8u;  // kind 9B480 motion step: body 244's last slot, on
constexpr uint32_t F_0609F1BA = 0x0609F1BAu;  // kind 9B480 motion step: the shared motion step's call
constexpr uint32_t F_0609F1BE = 0x0609F1BEu;  // kind 9B480 motion step: body 252's call's slot alone
constexpr uint32_t F_0609F1C0 = 0x0609F1C0u;  // kind 9B480 motion step: the re-run step
constexpr uint32_t F_0609F1C6 = 0x0609F1C6u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F1D0 = 0x0609F1D0u;  // kind 9B480 motion step: entry
constexpr uint32_t F_0609F1D2 = 0x0609F1D2u;  // kind 9B480 motion step: entry
constexpr uint32_t KIND9B480_MODES =
    0x0609F0D8u;  // s16[26] kind 9B480 motion step: body offsets of modes 17..42 from 0609F0BE
constexpr sh2_saves SAVES_0609EFBA{14, 13, 12, 11, 10, SH2_PR};  // kind 9B480 motion step

// Fighter kind 9B480: the charged throw, the swinging shot burst, the pad-steered flight, the lift-off
// and the lane object pair (their inner entries).
constexpr uint32_t F_0609D71A = 0x0609D71Au;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D71C = 0x0609D71Cu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D71E = 0x0609D71Eu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D722 = 0x0609D722u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D72C = 0x0609D72Cu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D770 = 0x0609D770u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D784 = 0x0609D784u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D78A = 0x0609D78Au;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D78C = 0x0609D78Cu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D78E = 0x0609D78Eu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D7B0 = 0x0609D7B0u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D7C0 = 0x0609D7C0u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D7C8 = 0x0609D7C8u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D7CA = 0x0609D7CAu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D7D2 = 0x0609D7D2u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D7E0 = 0x0609D7E0u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D7E8 = 0x0609D7E8u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D7EC = 0x0609D7ECu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D80A = 0x0609D80Au;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D826 = 0x0609D826u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D830 = 0x0609D830u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D838 = 0x0609D838u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D850 = 0x0609D850u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D85A = 0x0609D85Au;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D864 = 0x0609D864u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D86A = 0x0609D86Au;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D880 = 0x0609D880u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D8A8 = 0x0609D8A8u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D8AE = 0x0609D8AEu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D8B2 = 0x0609D8B2u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D8B4 = 0x0609D8B4u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D8B6 = 0x0609D8B6u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D8BA = 0x0609D8BAu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D8BE = 0x0609D8BEu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D8D8 = 0x0609D8D8u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D8E0 = 0x0609D8E0u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D8E2 = 0x0609D8E2u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D8E4 = 0x0609D8E4u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D8E6 = 0x0609D8E6u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D8EC = 0x0609D8ECu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D902 = 0x0609D902u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D912 = 0x0609D912u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D926 = 0x0609D926u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D92C = 0x0609D92Cu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D940 = 0x0609D940u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D954 = 0x0609D954u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D958 = 0x0609D958u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D960 = 0x0609D960u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D962 = 0x0609D962u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D96C = 0x0609D96Cu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D96E = 0x0609D96Eu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D97C = 0x0609D97Cu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D99C = 0x0609D99Cu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D9BE = 0x0609D9BEu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D9C0 = 0x0609D9C0u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D9C4 = 0x0609D9C4u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D9CA = 0x0609D9CAu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D9D4 = 0x0609D9D4u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D9DC = 0x0609D9DCu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D9DE = 0x0609D9DEu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D9F4 = 0x0609D9F4u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609D9FA = 0x0609D9FAu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609DA0C = 0x0609DA0Cu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609DA54 = 0x0609DA54u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609DA5C = 0x0609DA5Cu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609DA72 = 0x0609DA72u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609DA74 = 0x0609DA74u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609DA80 = 0x0609DA80u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609DA94 = 0x0609DA94u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609DA98 = 0x0609DA98u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609DAA6 = 0x0609DAA6u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609DAA8 = 0x0609DAA8u;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609DAAE = 0x0609DAAEu;  // kind 9B480 the charged throw: entry
constexpr uint32_t F_0609DAE0 = 0x0609DAE0u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DAE6 = 0x0609DAE6u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DAE8 = 0x0609DAE8u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DAF2 = 0x0609DAF2u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DAF8 = 0x0609DAF8u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB04 = 0x0609DB04u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB18 = 0x0609DB18u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB28 = 0x0609DB28u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB30 = 0x0609DB30u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB34 = 0x0609DB34u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB38 = 0x0609DB38u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB42 = 0x0609DB42u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB44 = 0x0609DB44u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB4C = 0x0609DB4Cu;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB54 = 0x0609DB54u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB56 = 0x0609DB56u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB68 = 0x0609DB68u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB6A = 0x0609DB6Au;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB6C = 0x0609DB6Cu;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB6E = 0x0609DB6Eu;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB78 = 0x0609DB78u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DB88 = 0x0609DB88u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DBA6 = 0x0609DBA6u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DBAA = 0x0609DBAAu;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DBB0 = 0x0609DBB0u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DBCA = 0x0609DBCAu;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DBE4 = 0x0609DBE4u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DC5E = 0x0609DC5Eu;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DC6E = 0x0609DC6Eu;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DC78 = 0x0609DC78u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DC7C = 0x0609DC7Cu;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DC84 = 0x0609DC84u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DC8C = 0x0609DC8Cu;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DC8E = 0x0609DC8Eu;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DCAA = 0x0609DCAAu;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DCBE = 0x0609DCBEu;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DCC4 = 0x0609DCC4u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DCD8 = 0x0609DCD8u;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DCEA = 0x0609DCEAu;  // kind 9B480 the swinging shot burst: entry
constexpr uint32_t F_0609DD18 = 0x0609DD18u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DD34 = 0x0609DD34u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DD36 = 0x0609DD36u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DD3C = 0x0609DD3Cu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DD44 = 0x0609DD44u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DD56 = 0x0609DD56u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DD58 = 0x0609DD58u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DD60 = 0x0609DD60u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DD68 = 0x0609DD68u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DD70 = 0x0609DD70u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DDA8 = 0x0609DDA8u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DDAC = 0x0609DDACu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DDCE = 0x0609DDCEu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DDEC = 0x0609DDECu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DDF4 = 0x0609DDF4u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DDF6 = 0x0609DDF6u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE38 = 0x0609DE38u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE48 = 0x0609DE48u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE54 = 0x0609DE54u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE56 = 0x0609DE56u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE58 = 0x0609DE58u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE5C = 0x0609DE5Cu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE5E = 0x0609DE5Eu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE64 = 0x0609DE64u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE6A = 0x0609DE6Au;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE72 = 0x0609DE72u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE78 = 0x0609DE78u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE7C = 0x0609DE7Cu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE82 = 0x0609DE82u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE84 = 0x0609DE84u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE86 = 0x0609DE86u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE88 = 0x0609DE88u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE94 = 0x0609DE94u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE9A = 0x0609DE9Au;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DE9C = 0x0609DE9Cu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DEA4 = 0x0609DEA4u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DEAC = 0x0609DEACu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DEB0 = 0x0609DEB0u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DEBA = 0x0609DEBAu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DEBE = 0x0609DEBEu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DEC4 = 0x0609DEC4u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DEC8 = 0x0609DEC8u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DECE = 0x0609DECEu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DED6 = 0x0609DED6u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DEDE = 0x0609DEDEu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DEE6 = 0x0609DEE6u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DEE8 = 0x0609DEE8u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DEEC = 0x0609DEECu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DEFC = 0x0609DEFCu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DF34 = 0x0609DF34u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DF3C = 0x0609DF3Cu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DF54 = 0x0609DF54u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DF56 = 0x0609DF56u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DF5E = 0x0609DF5Eu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DF62 = 0x0609DF62u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DF64 = 0x0609DF64u;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DF6C = 0x0609DF6Cu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DF7A = 0x0609DF7Au;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DF7C = 0x0609DF7Cu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DF8C = 0x0609DF8Cu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DF8E = 0x0609DF8Eu;  // kind 9B480 the pad-steered flight: entry
constexpr uint32_t F_0609DF9E = 0x0609DF9Eu;  // kind 9B480 the lift-off: entry
constexpr uint32_t F_0609DFA0 = 0x0609DFA0u;  // kind 9B480 the lift-off: entry
constexpr uint32_t F_0609DFA8 = 0x0609DFA8u;  // kind 9B480 the lift-off: entry
constexpr uint32_t F_0609DFB4 = 0x0609DFB4u;  // kind 9B480 the lift-off: entry
constexpr uint32_t F_0609DFB8 = 0x0609DFB8u;  // kind 9B480 the lift-off: entry
constexpr uint32_t F_0609DFC0 = 0x0609DFC0u;  // kind 9B480 the lift-off: entry
constexpr uint32_t F_0609DFC2 = 0x0609DFC2u;  // kind 9B480 the lift-off: entry
constexpr uint32_t F_0609DFC4 = 0x0609DFC4u;  // kind 9B480 the lift-off: entry
constexpr uint32_t F_0609DFC8 = 0x0609DFC8u;  // kind 9B480 the lift-off: entry
constexpr uint32_t F_0609DFCA = 0x0609DFCAu;  // kind 9B480 the lift-off: entry
constexpr uint32_t F_0609DFCC = 0x0609DFCCu;  // kind 9B480 the lift-off: entry
constexpr uint32_t F_0609DFD0 = 0x0609DFD0u;  // kind 9B480 the lift-off: entry
constexpr uint32_t F_0609DFE4 = 0x0609DFE4u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609DFE6 = 0x0609DFE6u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609DFE8 = 0x0609DFE8u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609DFF2 = 0x0609DFF2u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E034 = 0x0609E034u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E036 = 0x0609E036u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E03A = 0x0609E03Au;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E03C = 0x0609E03Cu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E048 = 0x0609E048u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E050 = 0x0609E050u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E058 = 0x0609E058u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E05E = 0x0609E05Eu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E062 = 0x0609E062u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E066 = 0x0609E066u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E068 = 0x0609E068u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E070 = 0x0609E070u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E076 = 0x0609E076u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E08E = 0x0609E08Eu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E098 = 0x0609E098u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E0A0 = 0x0609E0A0u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E0A8 = 0x0609E0A8u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E0AC = 0x0609E0ACu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E0B4 = 0x0609E0B4u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E0BA = 0x0609E0BAu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E0C4 = 0x0609E0C4u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E0CC = 0x0609E0CCu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E0E4 = 0x0609E0E4u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E0E6 = 0x0609E0E6u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E110 = 0x0609E110u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E13C = 0x0609E13Cu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E14C = 0x0609E14Cu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E14E = 0x0609E14Eu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E16A = 0x0609E16Au;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E1B4 = 0x0609E1B4u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E1BA = 0x0609E1BAu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E1C0 = 0x0609E1C0u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E1D4 = 0x0609E1D4u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E1DC = 0x0609E1DCu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E1DE = 0x0609E1DEu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E1E0 = 0x0609E1E0u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E1EE = 0x0609E1EEu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E1FE = 0x0609E1FEu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E21C = 0x0609E21Cu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E220 = 0x0609E220u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E22C = 0x0609E22Cu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E230 = 0x0609E230u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E23A = 0x0609E23Au;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E23C = 0x0609E23Cu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E250 = 0x0609E250u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E254 = 0x0609E254u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E25C = 0x0609E25Cu;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E262 = 0x0609E262u;  // kind 9B480 the lane object pair: entry
constexpr uint32_t F_0609E268 = 0x0609E268u;  // kind 9B480 the lane object pair: entry

// Fighter kind 9B480: the shot fan and the held charge.
constexpr uint32_t F_0609C252 = 0x0609C252u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C25A = 0x0609C25Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C260 = 0x0609C260u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C264 = 0x0609C264u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C268 = 0x0609C268u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C26C = 0x0609C26Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C26E = 0x0609C26Eu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C274 = 0x0609C274u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C278 = 0x0609C278u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C27C = 0x0609C27Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C288 = 0x0609C288u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C290 = 0x0609C290u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C298 = 0x0609C298u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2A4 = 0x0609C2A4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2A6 = 0x0609C2A6u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2AC = 0x0609C2ACu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2B6 = 0x0609C2B6u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2B8 = 0x0609C2B8u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2BC = 0x0609C2BCu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2C0 = 0x0609C2C0u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2C2 = 0x0609C2C2u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2C4 = 0x0609C2C4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2DC = 0x0609C2DCu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2EE = 0x0609C2EEu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2F0 = 0x0609C2F0u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2F4 = 0x0609C2F4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2F6 = 0x0609C2F6u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C2FC = 0x0609C2FCu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C300 = 0x0609C300u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C30A = 0x0609C30Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C30C = 0x0609C30Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C314 = 0x0609C314u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C322 = 0x0609C322u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C32C = 0x0609C32Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C33E = 0x0609C33Eu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C342 = 0x0609C342u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C344 = 0x0609C344u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C348 = 0x0609C348u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C35C = 0x0609C35Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C36E = 0x0609C36Eu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C370 = 0x0609C370u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C37C = 0x0609C37Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C37E = 0x0609C37Eu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C38E = 0x0609C38Eu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C390 = 0x0609C390u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C398 = 0x0609C398u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C39E = 0x0609C39Eu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C3A4 = 0x0609C3A4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C3A6 = 0x0609C3A6u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C3AE = 0x0609C3AEu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C3B2 = 0x0609C3B2u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C3BE = 0x0609C3BEu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C3C4 = 0x0609C3C4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C3CA = 0x0609C3CAu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C3D8 = 0x0609C3D8u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C3DC = 0x0609C3DCu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C3E8 = 0x0609C3E8u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C3F4 = 0x0609C3F4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C3F6 = 0x0609C3F6u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C436 = 0x0609C436u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C440 = 0x0609C440u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C44C = 0x0609C44Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C450 = 0x0609C450u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C458 = 0x0609C458u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C45A = 0x0609C45Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C464 = 0x0609C464u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C472 = 0x0609C472u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C47A = 0x0609C47Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C486 = 0x0609C486u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C48A = 0x0609C48Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C490 = 0x0609C490u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C49A = 0x0609C49Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C49C = 0x0609C49Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C4A4 = 0x0609C4A4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C4A8 = 0x0609C4A8u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C4B4 = 0x0609C4B4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C4C2 = 0x0609C4C2u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C4CA = 0x0609C4CAu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C4D6 = 0x0609C4D6u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C4F0 = 0x0609C4F0u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C4F8 = 0x0609C4F8u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C4FC = 0x0609C4FCu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C508 = 0x0609C508u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C50A = 0x0609C50Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C512 = 0x0609C512u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C514 = 0x0609C514u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C518 = 0x0609C518u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C51A = 0x0609C51Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C520 = 0x0609C520u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C528 = 0x0609C528u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C52A = 0x0609C52Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C52C = 0x0609C52Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C52E = 0x0609C52Eu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C530 = 0x0609C530u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C538 = 0x0609C538u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C53A = 0x0609C53Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C540 = 0x0609C540u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C542 = 0x0609C542u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C548 = 0x0609C548u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C54C = 0x0609C54Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C558 = 0x0609C558u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C55C = 0x0609C55Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C560 = 0x0609C560u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C564 = 0x0609C564u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C566 = 0x0609C566u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C570 = 0x0609C570u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C578 = 0x0609C578u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C57C = 0x0609C57Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C57E = 0x0609C57Eu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C594 = 0x0609C594u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C596 = 0x0609C596u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C598 = 0x0609C598u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C59A = 0x0609C59Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C600 = 0x0609C600u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C606 = 0x0609C606u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C60C = 0x0609C60Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C618 = 0x0609C618u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C624 = 0x0609C624u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C630 = 0x0609C630u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C642 = 0x0609C642u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C646 = 0x0609C646u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C656 = 0x0609C656u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C65C = 0x0609C65Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C65E = 0x0609C65Eu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C660 = 0x0609C660u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C666 = 0x0609C666u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C66A = 0x0609C66Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C686 = 0x0609C686u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C69A = 0x0609C69Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C69E = 0x0609C69Eu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C6A0 = 0x0609C6A0u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C6A8 = 0x0609C6A8u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C6AC = 0x0609C6ACu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C6B6 = 0x0609C6B6u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C6C4 = 0x0609C6C4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C6D0 = 0x0609C6D0u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C6D2 = 0x0609C6D2u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C6EE = 0x0609C6EEu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C6F0 = 0x0609C6F0u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C6F2 = 0x0609C6F2u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C6F6 = 0x0609C6F6u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C6FC = 0x0609C6FCu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C700 = 0x0609C700u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C702 = 0x0609C702u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C70C = 0x0609C70Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C720 = 0x0609C720u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C734 = 0x0609C734u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C73C = 0x0609C73Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C740 = 0x0609C740u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C750 = 0x0609C750u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C7B2 = 0x0609C7B2u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C7B6 = 0x0609C7B6u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C7D4 = 0x0609C7D4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C7DC = 0x0609C7DCu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C7EC = 0x0609C7ECu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C7F2 = 0x0609C7F2u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C7FE = 0x0609C7FEu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C808 = 0x0609C808u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C818 = 0x0609C818u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C83A = 0x0609C83Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C844 = 0x0609C844u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C846 = 0x0609C846u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C852 = 0x0609C852u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C858 = 0x0609C858u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C866 = 0x0609C866u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C880 = 0x0609C880u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C888 = 0x0609C888u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C890 = 0x0609C890u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C8AE = 0x0609C8AEu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C8C4 = 0x0609C8C4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C8CE = 0x0609C8CEu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C8D2 = 0x0609C8D2u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C8DC = 0x0609C8DCu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C8F0 = 0x0609C8F0u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C8F8 = 0x0609C8F8u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C944 = 0x0609C944u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C950 = 0x0609C950u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C954 = 0x0609C954u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C95A = 0x0609C95Au;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C96C = 0x0609C96Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C96E = 0x0609C96Eu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C980 = 0x0609C980u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C982 = 0x0609C982u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C984 = 0x0609C984u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C986 = 0x0609C986u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C99C = 0x0609C99Cu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C9A6 = 0x0609C9A6u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C9A8 = 0x0609C9A8u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C9AC = 0x0609C9ACu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C9B4 = 0x0609C9B4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C9BE = 0x0609C9BEu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C9D4 = 0x0609C9D4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C9D6 = 0x0609C9D6u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C9E4 = 0x0609C9E4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C9E8 = 0x0609C9E8u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C9EC = 0x0609C9ECu;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609C9F4 = 0x0609C9F4u;             // kind 9B480 shot fan: inner entry
constexpr uint32_t F_0609CA02 = 0x0609CA02u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA04 = 0x0609CA04u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA0E = 0x0609CA0Eu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA10 = 0x0609CA10u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA12 = 0x0609CA12u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA14 = 0x0609CA14u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA1E = 0x0609CA1Eu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA46 = 0x0609CA46u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA4A = 0x0609CA4Au;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA4C = 0x0609CA4Cu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA50 = 0x0609CA50u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA54 = 0x0609CA54u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA56 = 0x0609CA56u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA5C = 0x0609CA5Cu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA60 = 0x0609CA60u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA64 = 0x0609CA64u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA6C = 0x0609CA6Cu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA78 = 0x0609CA78u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA7A = 0x0609CA7Au;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA84 = 0x0609CA84u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA88 = 0x0609CA88u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA8E = 0x0609CA8Eu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA90 = 0x0609CA90u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA94 = 0x0609CA94u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CA9A = 0x0609CA9Au;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CAC4 = 0x0609CAC4u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CACC = 0x0609CACCu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CAD4 = 0x0609CAD4u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CAD6 = 0x0609CAD6u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CAD8 = 0x0609CAD8u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CADA = 0x0609CADAu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CAE0 = 0x0609CAE0u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CAE8 = 0x0609CAE8u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CAEE = 0x0609CAEEu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CAF4 = 0x0609CAF4u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB04 = 0x0609CB04u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB10 = 0x0609CB10u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB14 = 0x0609CB14u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB1E = 0x0609CB1Eu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB20 = 0x0609CB20u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB30 = 0x0609CB30u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB42 = 0x0609CB42u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB4A = 0x0609CB4Au;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB4C = 0x0609CB4Cu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB54 = 0x0609CB54u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB56 = 0x0609CB56u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB74 = 0x0609CB74u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB78 = 0x0609CB78u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB7E = 0x0609CB7Eu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CB94 = 0x0609CB94u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CBCA = 0x0609CBCAu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CBD6 = 0x0609CBD6u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CBDC = 0x0609CBDCu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CBE6 = 0x0609CBE6u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CBE8 = 0x0609CBE8u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC10 = 0x0609CC10u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC18 = 0x0609CC18u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC1C = 0x0609CC1Cu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC1E = 0x0609CC1Eu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC20 = 0x0609CC20u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC34 = 0x0609CC34u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC36 = 0x0609CC36u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC40 = 0x0609CC40u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC48 = 0x0609CC48u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC50 = 0x0609CC50u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC54 = 0x0609CC54u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC60 = 0x0609CC60u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC6A = 0x0609CC6Au;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC6C = 0x0609CC6Cu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC6E = 0x0609CC6Eu;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CC82 = 0x0609CC82u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CCA0 = 0x0609CCA0u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CCA6 = 0x0609CCA6u;             // kind 9B480 held charge: inner entry
constexpr uint32_t F_0609CCAA = 0x0609CCAAu;             // kind 9B480 held charge: inner entry
constexpr sh2_saves SAVES_0609C278{14, 13, 12, 11, 10};  // the shot fan's frame past R9

// Fighter kind 8C60's attack decisions past the far step, kind 9B480's motion routines with the line
// to the steered point and with the random-angle shot: their inner entries and frames.
constexpr uint32_t F_0609B168 = 0x0609B168u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B17A = 0x0609B17Au;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B1C2 = 0x0609B1C2u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B1E0 = 0x0609B1E0u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B1E8 = 0x0609B1E8u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B1F4 = 0x0609B1F4u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B1FC = 0x0609B1FCu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B200 = 0x0609B200u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B214 = 0x0609B214u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B216 = 0x0609B216u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B220 = 0x0609B220u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B22C = 0x0609B22Cu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B24E = 0x0609B24Eu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B252 = 0x0609B252u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B25C = 0x0609B25Cu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B280 = 0x0609B280u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B2B6 = 0x0609B2B6u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B2B8 = 0x0609B2B8u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B2BC = 0x0609B2BCu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B2D0 = 0x0609B2D0u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B2D2 = 0x0609B2D2u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B2DE = 0x0609B2DEu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B2E4 = 0x0609B2E4u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B2F2 = 0x0609B2F2u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B2F6 = 0x0609B2F6u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B30C = 0x0609B30Cu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B310 = 0x0609B310u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B320 = 0x0609B320u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B326 = 0x0609B326u;  // kind 8C60 attack decisions: inside the slot 14/15 mark
constexpr uint32_t F_0609B33C = 0x0609B33Cu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B342 = 0x0609B342u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B34C = 0x0609B34Cu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B354 = 0x0609B354u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B38E = 0x0609B38Eu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B394 = 0x0609B394u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B398 = 0x0609B398u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B39E = 0x0609B39Eu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B3A2 = 0x0609B3A2u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B3A6 = 0x0609B3A6u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B3B4 = 0x0609B3B4u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B3C6 = 0x0609B3C6u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B3CE = 0x0609B3CEu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B3DC = 0x0609B3DCu;  // kind 8C60 attack decisions: the shared turn and end
constexpr uint32_t F_0609B3E6 = 0x0609B3E6u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B3F8 = 0x0609B3F8u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B404 = 0x0609B404u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B40E = 0x0609B40Eu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B410 = 0x0609B410u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B412 = 0x0609B412u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B41C = 0x0609B41Cu;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B424 = 0x0609B424u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B430 = 0x0609B430u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B438 = 0x0609B438u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B44A = 0x0609B44Au;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B450 = 0x0609B450u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B454 = 0x0609B454u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609B456 = 0x0609B456u;  // kind 8C60 attack decisions: far, ground, upper, air steps
constexpr uint32_t F_0609D014 = 0x0609D014u;  // kind 9B480 line: the line call's delay slot
constexpr uint32_t F_0609D076 = 0x0609D076u;  // kind 9B480 line: the burst's size call's delay slot
constexpr uint32_t F_0609D09E = 0x0609D09Eu;  // kind 9B480 line: the burst's first set-up call's delay slot
constexpr uint32_t F_0609D0A6 = 0x0609D0A6u;  // kind 9B480 line: the burst's second set-up call's delay slot
constexpr uint32_t F_0609D1DC = 0x0609D1DCu;  // kind 9B480 line: the exit past the MACL pop
constexpr uint32_t F_0609D1E2 = 0x0609D1E2u;  // kind 9B480 line: the exit's last pops (R13, R14)
constexpr uint32_t F_0609D592 = 0x0609D592u;  // kind 9B480 shot: the last-but-one set-up call's delay slot
constexpr uint32_t F_0609D696 = 0x0609D696u;  // kind 9B480 shot: the sound call's delay slot
constexpr uint32_t F_0609D6EC = 0x0609D6ECu;  // kind 9B480 shot: the landing test
constexpr uint32_t F_0609D70C = 0x0609D70Cu;  // kind 9B480 shot: the exit past the local (MACL, PR, R12..R14)
constexpr uint32_t F_0609D710 = 0x0609D710u;  // kind 9B480 shot: the exit's last pops (R12, R13, R14)
constexpr sh2_saves SAVES_0609CE74{14, 13, 12, 11, SH2_PR, SH2_MACL};  // kind 9B480 line
constexpr sh2_saves SAVES_0609D4C8{14, 13, 12, SH2_PR, SH2_MACL};      // kind 9B480 shot, 8 bytes below

// Fighter kind 9B480: the bolt special move and the move-input check.
constexpr uint32_t F_0609BA2C = 0x0609BA2Cu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BA44 = 0x0609BA44u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BA48 = 0x0609BA48u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BA6A = 0x0609BA6Au;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BA70 = 0x0609BA70u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BA7A = 0x0609BA7Au;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BA9C = 0x0609BA9Cu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BAA0 = 0x0609BAA0u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BAA8 = 0x0609BAA8u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BAB8 = 0x0609BAB8u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BABC = 0x0609BABCu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BAC6 = 0x0609BAC6u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BACE = 0x0609BACEu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BAD8 = 0x0609BAD8u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BADC = 0x0609BADCu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BAF0 = 0x0609BAF0u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BAFE = 0x0609BAFEu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB00 = 0x0609BB00u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB04 = 0x0609BB04u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB0A = 0x0609BB0Au;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB20 = 0x0609BB20u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB28 = 0x0609BB28u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB2A = 0x0609BB2Au;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB34 = 0x0609BB34u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB3A = 0x0609BB3Au;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB40 = 0x0609BB40u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB44 = 0x0609BB44u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB4E = 0x0609BB4Eu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB50 = 0x0609BB50u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB5C = 0x0609BB5Cu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB64 = 0x0609BB64u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB6E = 0x0609BB6Eu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB74 = 0x0609BB74u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB90 = 0x0609BB90u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BB9E = 0x0609BB9Eu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BBA0 = 0x0609BBA0u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BBA8 = 0x0609BBA8u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BBAA = 0x0609BBAAu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BBAC = 0x0609BBACu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BBB4 = 0x0609BBB4u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BC04 = 0x0609BC04u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BC10 = 0x0609BC10u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BC14 = 0x0609BC14u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BC18 = 0x0609BC18u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BC32 = 0x0609BC32u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BC3C = 0x0609BC3Cu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BC50 = 0x0609BC50u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BC52 = 0x0609BC52u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BC5E = 0x0609BC5Eu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BC68 = 0x0609BC68u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BC78 = 0x0609BC78u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BCC2 = 0x0609BCC2u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BCCE = 0x0609BCCEu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BCD8 = 0x0609BCD8u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BCDC = 0x0609BCDCu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BD20 = 0x0609BD20u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BD22 = 0x0609BD22u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BD26 = 0x0609BD26u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BD2A = 0x0609BD2Au;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BD2C = 0x0609BD2Cu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BD9A = 0x0609BD9Au;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BD9C = 0x0609BD9Cu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BDA4 = 0x0609BDA4u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BDAA = 0x0609BDAAu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BDBC = 0x0609BDBCu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BDD0 = 0x0609BDD0u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BDFA = 0x0609BDFAu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BDFC = 0x0609BDFCu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE14 = 0x0609BE14u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE22 = 0x0609BE22u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE2C = 0x0609BE2Cu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE30 = 0x0609BE30u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE34 = 0x0609BE34u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE36 = 0x0609BE36u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE38 = 0x0609BE38u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE40 = 0x0609BE40u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE46 = 0x0609BE46u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE50 = 0x0609BE50u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE54 = 0x0609BE54u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE58 = 0x0609BE58u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE62 = 0x0609BE62u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE68 = 0x0609BE68u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE78 = 0x0609BE78u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE80 = 0x0609BE80u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE86 = 0x0609BE86u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE88 = 0x0609BE88u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE90 = 0x0609BE90u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE94 = 0x0609BE94u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BE98 = 0x0609BE98u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BEB2 = 0x0609BEB2u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BEBA = 0x0609BEBAu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BEBC = 0x0609BEBCu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BEC4 = 0x0609BEC4u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BEC8 = 0x0609BEC8u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF18 = 0x0609BF18u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF1A = 0x0609BF1Au;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF32 = 0x0609BF32u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF36 = 0x0609BF36u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF46 = 0x0609BF46u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF48 = 0x0609BF48u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF54 = 0x0609BF54u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF56 = 0x0609BF56u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF5C = 0x0609BF5Cu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF62 = 0x0609BF62u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF64 = 0x0609BF64u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF68 = 0x0609BF68u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF74 = 0x0609BF74u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF78 = 0x0609BF78u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF7E = 0x0609BF7Eu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF84 = 0x0609BF84u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF86 = 0x0609BF86u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF88 = 0x0609BF88u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF94 = 0x0609BF94u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BF98 = 0x0609BF98u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFA0 = 0x0609BFA0u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFA4 = 0x0609BFA4u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFA6 = 0x0609BFA6u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFA8 = 0x0609BFA8u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFAA = 0x0609BFAAu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFAC = 0x0609BFACu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFB2 = 0x0609BFB2u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFC8 = 0x0609BFC8u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFCE = 0x0609BFCEu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFD4 = 0x0609BFD4u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFDC = 0x0609BFDCu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFDE = 0x0609BFDEu;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFE0 = 0x0609BFE0u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFE2 = 0x0609BFE2u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609BFF2 = 0x0609BFF2u;  // kind 9B480 bolt special: entry
constexpr uint32_t F_0609E820 = 0x0609E820u;  // kind 9B480 move-input check: entry
constexpr uint32_t F_0609E822 = 0x0609E822u;  // kind 9B480 move-input check: the standard call's delay slot
constexpr uint32_t F_0609E824 = 0x0609E824u;  // kind 9B480 move-input check: entry
constexpr uint32_t F_0609E828 = 0x0609E828u;  // kind 9B480 move-input check: entry
constexpr uint32_t F_0609E82C = 0x0609E82Cu;  // kind 9B480 move-input check: slot 8's delay slot
constexpr uint32_t F_0609E830 = 0x0609E830u;  // kind 9B480 move-input check: entry
constexpr uint32_t F_0609E846 = 0x0609E846u;  // kind 9B480 move-input check: entry
constexpr uint32_t F_0609E856 = 0x0609E856u;  // kind 9B480 move-input check: entry
constexpr uint32_t F_0609E858 = 0x0609E858u;  // kind 9B480 move-input check: entry
constexpr uint32_t F_0609E864 = 0x0609E864u;  // kind 9B480 move-input check: entry
constexpr uint32_t F_0609E866 = 0x0609E866u;  // kind 9B480 move-input check: entry
constexpr uint32_t F_0609E868 = 0x0609E868u;  // kind 9B480 move-input check: entry
constexpr uint32_t F_0609E872 = 0x0609E872u;  // kind 9B480 move-input check: entry

// Fighter kind of 0609FAB8: the set-up, the twelve action starters, the climb, descent and swoop, the flight
// control and the three shots.
constexpr uint32_t KIND9FAB8_PARAMS = 0x060D8560u;  // the kind's parameter record (image data)
constexpr uint32_t F_0609FABA = 0x0609FABAu;        // kind 9FAB8 the set-up: stores R3 as found
constexpr uint32_t F_0609FAC6 = 0x0609FAC6u;        // kind 9FAB8 action 23 in mode 19, 8.0 forward
constexpr uint32_t F_0609FADE = 0x0609FADEu;        // kind 9FAB8 starter 23/19: inner entry
constexpr uint32_t F_0609FAE2 = 0x0609FAE2u;        // kind 9FAB8 starter 23/19: inner entry
constexpr uint32_t F_0609FAE4 = 0x0609FAE4u;        // kind 9FAB8 starter 23/19: inner entry
constexpr uint32_t F_0609FAE6 = 0x0609FAE6u;        // kind 9FAB8 starter 23/19: inner entry
constexpr uint32_t F_0609FAF8 = 0x0609FAF8u;        // kind 9FAB8 action 220 in mode 26, the climb
constexpr uint32_t F_0609FAFC = 0x0609FAFCu;        // kind 9FAB8 starter 220/26: inner entry
constexpr uint32_t F_0609FB1A = 0x0609FB1Au;        // kind 9FAB8 starter 220/26: inner entry
constexpr uint32_t F_0609FB20 = 0x0609FB20u;        // kind 9FAB8 starter 220/26: inner entry
constexpr uint32_t F_0609FB24 = 0x0609FB24u;        // kind 9FAB8 starter 220/26: inner entry
constexpr uint32_t F_0609FB2A = 0x0609FB2Au;        // kind 9FAB8 action 221 in mode 27, the descent
constexpr uint32_t F_0609FB2C = 0x0609FB2Cu;        // kind 9FAB8 starter 221/27: inner entry
constexpr uint32_t F_0609FB30 = 0x0609FB30u;        // kind 9FAB8 starter 221/27: inner entry
constexpr uint32_t F_0609FB48 = 0x0609FB48u;        // kind 9FAB8 starter 221/27: inner entry
constexpr uint32_t F_0609FB5C = 0x0609FB5Cu;        // kind 9FAB8 action 52 in mode 28, the flight
constexpr uint32_t F_0609FB62 = 0x0609FB62u;        // kind 9FAB8 starter 52/28: inner entry
constexpr uint32_t F_0609FB64 = 0x0609FB64u;        // kind 9FAB8 starter 52/28: inner entry
constexpr uint32_t F_0609FB78 = 0x0609FB78u;        // kind 9FAB8 starter 52/28: inner entry
constexpr uint32_t F_0609FB80 = 0x0609FB80u;        // kind 9FAB8 starter 52/28: inner entry
constexpr uint32_t F_0609FB88 = 0x0609FB88u;        // kind 9FAB8 action 24 in mode 21, the hop back
constexpr uint32_t F_0609FB96 = 0x0609FB96u;        // kind 9FAB8 starter 24/21: inner entry
constexpr uint32_t F_0609FBA0 = 0x0609FBA0u;        // kind 9FAB8 starter 24/21: inner entry
constexpr uint32_t F_0609FBAE = 0x0609FBAEu;        // kind 9FAB8 starter 24/21: inner entry
constexpr uint32_t F_0609FBC2 = 0x0609FBC2u;        // kind 9FAB8 action 49 in mode 1, stance 1
constexpr uint32_t F_0609FBD4 = 0x0609FBD4u;        // kind 9FAB8 starter 49/1: inner entry
constexpr uint32_t F_0609FBE0 = 0x0609FBE0u;        // kind 9FAB8 starter 49/1: inner entry
constexpr uint32_t F_0609FBE2 = 0x0609FBE2u;        // kind 9FAB8 starter 49/1: inner entry
constexpr uint32_t F_0609FBE4 = 0x0609FBE4u;        // kind 9FAB8 starter 49/1: inner entry
constexpr uint32_t F_0609FBE6 = 0x0609FBE6u;        // kind 9FAB8 starter 49/1: in the speed's store
constexpr uint32_t F_0609FBE8 = 0x0609FBE8u;        // kind 9FAB8 starter 49/1: in the speed's store
constexpr uint32_t F_0609FC20 = 0x0609FC20u;        // kind 9FAB8 starter 216/29: its head, the pushes
constexpr uint32_t F_0609FC24 = 0x0609FC24u;        // kind 9FAB8 action 216 in mode 29, R14 and PR pushed
constexpr uint32_t F_0609FC28 = 0x0609FC28u;        // kind 9FAB8 starter 216/29: inner entry
constexpr uint32_t F_0609FC30 = 0x0609FC30u;        // kind 9FAB8 starter 216/29: the stores after the calls
constexpr uint32_t F_0609FC38 = 0x0609FC38u;        // kind 9FAB8 starter 216/29: inner entry
constexpr uint32_t F_0609FC3A = 0x0609FC3Au;        // kind 9FAB8 starter 216/29: inner entry
constexpr uint32_t F_0609FC3C = 0x0609FC3Cu;        // kind 9FAB8 starter 216/29: in the mode, +180
constexpr uint32_t F_0609FC3E = 0x0609FC3Eu;        // kind 9FAB8 starter 216/29: in the mode, +180
constexpr uint32_t F_0609FC44 = 0x0609FC44u;        // kind 9FAB8 starter 216/29: inner entry
constexpr uint32_t F_0609FC46 = 0x0609FC46u;        // kind 9FAB8 starter 216/29: inner entry
constexpr uint32_t F_0609FC50 = 0x0609FC50u;        // kind 9FAB8 action 217 in mode 30
constexpr uint32_t F_0609FC6A = 0x0609FC6Au;        // kind 9FAB8 starter 217/30: inner entry
constexpr uint32_t F_0609FC72 = 0x0609FC72u;        // kind 9FAB8 starter 217/30: inner entry
constexpr uint32_t F_0609FC7E = 0x0609FC7Eu;        // kind 9FAB8 starter 217/30: inner entry
constexpr uint32_t F_0609FC80 = 0x0609FC80u;        // kind 9FAB8 action 222 in mode 31, 2.5
constexpr uint32_t F_0609FC8C = 0x0609FC8Cu;        // kind 9FAB8 starter 222/31: inner entry
constexpr uint32_t F_0609FC94 = 0x0609FC94u;        // kind 9FAB8 starter 222/31: inner entry
constexpr uint32_t F_0609FC96 = 0x0609FC96u;        // kind 9FAB8 starter 222/31: inner entry
constexpr uint32_t F_0609FC98 = 0x0609FC98u;        // kind 9FAB8 starter 222/31: inner entry
constexpr uint32_t F_0609FC9E = 0x0609FC9Eu;        // kind 9FAB8 starter 222/31: inner entry
constexpr uint32_t F_0609FCB2 = 0x0609FCB2u;        // kind 9FAB8 starter 222/31: inner entry
constexpr uint32_t F_0609FCB6 = 0x0609FCB6u;        // kind 9FAB8 action 223 in mode 31, 4.5
constexpr uint32_t F_0609FCC0 = 0x0609FCC0u;        // kind 9FAB8 starter 223/31: inner entry
constexpr uint32_t F_0609FCC8 = 0x0609FCC8u;        // kind 9FAB8 starter 223/31: inner entry
constexpr uint32_t F_0609FCD4 = 0x0609FCD4u;        // kind 9FAB8 starter 223/31: inner entry
constexpr uint32_t F_0609FCE8 = 0x0609FCE8u;        // kind 9FAB8 starter 223/31: inner entry
constexpr uint32_t F_0609FCEC = 0x0609FCECu;        // kind 9FAB8 action 224 in mode 32, 2.0 / 6.0
constexpr uint32_t F_0609FCF0 = 0x0609FCF0u;        // kind 9FAB8 starter 224/32 (6.0): inner entry
constexpr uint32_t F_0609FD0A = 0x0609FD0Au;        // kind 9FAB8 starter 224/32 (6.0): inner entry
constexpr uint32_t F_0609FD14 = 0x0609FD14u;        // kind 9FAB8 starter 224/32 (6.0): inner entry
constexpr uint32_t F_0609FD34 = 0x0609FD34u;        // kind 9FAB8 action 224 in mode 32, 4.0 / 4.0
constexpr uint32_t F_0609FD3C = 0x0609FD3Cu;        // kind 9FAB8 starter 224/32 (4.0): inner entry
constexpr uint32_t F_0609FD40 = 0x0609FD40u;        // kind 9FAB8 starter 224/32 (4.0): inner entry
constexpr uint32_t F_0609FDAC = 0x0609FDACu;        // kind 9FAB8 mode 26, the climb (R4 = the fighter)
constexpr uint32_t F_0609FDB2 = 0x0609FDB2u;        // kind 9FAB8 climb: inner entry
constexpr uint32_t F_0609FDB8 = 0x0609FDB8u;        // kind 9FAB8 climb: in the y step
constexpr uint32_t F_0609FDC2 = 0x0609FDC2u;        // kind 9FAB8 climb: inner entry
constexpr uint32_t F_0609FDC4 = 0x0609FDC4u;        // kind 9FAB8 climb: inner entry
constexpr uint32_t F_0609FDC8 = 0x0609FDC8u;        // kind 9FAB8 climb: inner entry
constexpr uint32_t F_0609FDD4 = 0x0609FDD4u;        // kind 9FAB8 mode 27, the descent (R4 = the fighter)
constexpr uint32_t F_0609FDEA = 0x0609FDEAu;        // kind 9FAB8 descent: inner entry
constexpr uint32_t F_0609FDF4 = 0x0609FDF4u;        // kind 9FAB8 descent: past its return, on to the shot
constexpr uint32_t F_060A0394 = 0x060A0394u;        // kind 9FAB8 mode 32, the swoop (R4 = the fighter)
constexpr uint32_t F_060A03AE = 0x060A03AEu;        // kind 9FAB8 swoop: inner entry
constexpr uint32_t F_060A03F4 = 0x060A03F4u;        // kind 9FAB8 swoop: inner entry
constexpr uint32_t F_060A0400 = 0x060A0400u;        // kind 9FAB8 swoop: inner entry
constexpr uint32_t F_060A040A = 0x060A040Au;        // kind 9FAB8 swoop: inner entry
constexpr uint32_t F_060A0412 = 0x060A0412u;        // kind 9FAB8 swoop: inner entry
constexpr uint32_t F_060A0418 = 0x060A0418u;        // kind 9FAB8 swoop: inner entry
constexpr uint32_t F_060A0420 = 0x060A0420u;        // kind 9FAB8 swoop: inner entry
constexpr uint32_t F_060A042E = 0x060A042Eu;        // kind 9FAB8 swoop: inner entry
constexpr uint32_t F_060A0440 = 0x060A0440u;  // kind 9FAB8 mode 28, the flight control (R4 = the fighter)
constexpr uint32_t F_060A0442 = 0x060A0442u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0446 = 0x060A0446u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A044E = 0x060A044Eu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0450 = 0x060A0450u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0454 = 0x060A0454u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0458 = 0x060A0458u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A045A = 0x060A045Au;  // kind 9FAB8 flight: past the pad overwrite
constexpr uint32_t F_060A045C = 0x060A045Cu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0462 = 0x060A0462u;  // kind 9FAB8 flight: in the left key's test
constexpr uint32_t F_060A0468 = 0x060A0468u;  // kind 9FAB8 flight: in the left key's test
constexpr uint32_t F_060A0472 = 0x060A0472u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A047E = 0x060A047Eu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0480 = 0x060A0480u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0486 = 0x060A0486u;  // kind 9FAB8 flight: in the right key's test
constexpr uint32_t F_060A048C = 0x060A048Cu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A048E = 0x060A048Eu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0498 = 0x060A0498u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A049C = 0x060A049Cu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A04A4 = 0x060A04A4u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A04B8 = 0x060A04B8u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A04C0 = 0x060A04C0u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A04C8 = 0x060A04C8u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A04D6 = 0x060A04D6u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A04F6 = 0x060A04F6u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A04F8 = 0x060A04F8u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0506 = 0x060A0506u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A050A = 0x060A050Au;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0512 = 0x060A0512u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0528 = 0x060A0528u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A052C = 0x060A052Cu;  // kind 9FAB8 flight: in the x drag's test
constexpr uint32_t F_060A0558 = 0x060A0558u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0568 = 0x060A0568u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0574 = 0x060A0574u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A057C = 0x060A057Cu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0592 = 0x060A0592u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0596 = 0x060A0596u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A05A0 = 0x060A05A0u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A05BC = 0x060A05BCu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A05C8 = 0x060A05C8u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A05D8 = 0x060A05D8u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A05E8 = 0x060A05E8u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A05F4 = 0x060A05F4u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A05FC = 0x060A05FCu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0606 = 0x060A0606u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A060A = 0x060A060Au;  // kind 9FAB8 flight: in the depth ceiling's clamp
constexpr uint32_t F_060A0620 = 0x060A0620u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0622 = 0x060A0622u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0624 = 0x060A0624u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A062C = 0x060A062Cu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0662 = 0x060A0662u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0670 = 0x060A0670u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A067C = 0x060A067Cu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A067E = 0x060A067Eu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0680 = 0x060A0680u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A068C = 0x060A068Cu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A069C = 0x060A069Cu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A06A4 = 0x060A06A4u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A06B8 = 0x060A06B8u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A06C4 = 0x060A06C4u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A06CC = 0x060A06CCu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A06D6 = 0x060A06D6u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A06DE = 0x060A06DEu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A06E0 = 0x060A06E0u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A06E8 = 0x060A06E8u;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A06EE = 0x060A06EEu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A06FC = 0x060A06FCu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A06FE = 0x060A06FEu;  // kind 9FAB8 flight: inner entry
constexpr uint32_t F_060A0704 = 0x060A0704u;  // kind 9FAB8 flight: byte +302 = R13, then the frame popped
constexpr uint32_t F_060A175C = 0x060A175Cu;  // kind 1424 starter: action 224, mode 39 (16 from the gauge)
constexpr uint32_t F_060A1796 = 0x060A1796u;  // kind 1424 starter: action 225, mode 40 (4 from the gauge)
constexpr uint32_t F_060A1798 = 0x060A1798u;  // kind 1424 starter 225/40: PR pushed on (R14 pushed)
constexpr uint32_t F_060A1874 = 0x060A1874u;  // kind 1424 starter: free flight (action 53, mode 41)
constexpr uint32_t F_060A19AA = 0x060A19AAu;  // kind 1424 starter: action 226, mode 47 (64 from the gauge)
constexpr uint32_t F_060A2506 = 0x060A2506u;  // kind 1424 mode 35, the low blow (R4 = the fighter)
constexpr uint32_t F_060A2516 = 0x060A2516u;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A2520 = 0x060A2520u;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A2564 = 0x060A2564u;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A256C = 0x060A256Cu;  // kind 1424 low blow: the frame test's branch on T
constexpr uint32_t F_060A2570 = 0x060A2570u;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A2580 = 0x060A2580u;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A258E = 0x060A258Eu;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A25A2 = 0x060A25A2u;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A25AC = 0x060A25ACu;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A25C0 = 0x060A25C0u;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A25C6 = 0x060A25C6u;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A25D0 = 0x060A25D0u;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A25D8 = 0x060A25D8u;  // kind 1424 low blow: the colour from R3
constexpr uint32_t F_060A25EC = 0x060A25ECu;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A2600 = 0x060A2600u;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A260E = 0x060A260Eu;  // kind 1424 low blow: the speeds' clears from R4 = 0, R3 = 8
constexpr uint32_t F_060A2630 = 0x060A2630u;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A264A = 0x060A264Au;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A265C = 0x060A265Cu;  // kind 1424 low blow: inner entry
constexpr uint32_t F_060A265E = 0x060A265Eu;  // kind 1424 mode 36, the emitter (R4 = the fighter)
constexpr uint32_t F_060A2670 = 0x060A2670u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A2672 = 0x060A2672u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A26C0 = 0x060A26C0u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A26C6 = 0x060A26C6u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A26D8 = 0x060A26D8u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A26E0 = 0x060A26E0u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A26EA = 0x060A26EAu;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A26F2 = 0x060A26F2u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A26F8 = 0x060A26F8u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A2700 = 0x060A2700u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A2708 = 0x060A2708u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A2710 = 0x060A2710u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A2716 = 0x060A2716u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A2720 = 0x060A2720u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A2734 = 0x060A2734u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A2738 = 0x060A2738u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A2750 = 0x060A2750u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A2768 = 0x060A2768u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A276A = 0x060A276Au;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A2780 = 0x060A2780u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A2798 = 0x060A2798u;  // kind 1424 emitter: inner entry
constexpr uint32_t F_060A27B0 = 0x060A27B0u;  // kind 1424 mode 37, the dragged object (R4 = the fighter)
constexpr uint32_t F_060A2828 = 0x060A2828u;  // kind 1424 dragged object: inner entry
constexpr uint32_t F_060A2834 = 0x060A2834u;  // kind 1424 dragged object: inner entry
constexpr uint32_t F_060A283C = 0x060A283Cu;  // kind 1424 dragged object: inner entry
constexpr uint32_t F_060A286C = 0x060A286Cu;  // kind 1424 dragged object: inner entry
constexpr uint32_t F_060A28B0 = 0x060A28B0u;  // kind 1424 dragged object: inner entry
constexpr uint32_t F_060A28C0 = 0x060A28C0u;  // kind 1424 dragged object: inner entry
constexpr uint32_t F_060A28D8 = 0x060A28D8u;  // kind 1424 dragged object: inner entry
constexpr uint32_t F_060A28DC = 0x060A28DCu;  // kind 1424 dragged object: inner entry
constexpr uint32_t F_060A2904 = 0x060A2904u;  // kind 1424 dragged object: inner entry
constexpr uint32_t F_060A292C = 0x060A292Cu;  // kind 1424 dragged object: inner entry
constexpr uint32_t F_060A2934 = 0x060A2934u;  // kind 1424 dragged object: inner entry
constexpr uint32_t F_060A293A = 0x060A293Au;  // kind 1424 dragged object: inner entry
constexpr uint32_t F_060A298E = 0x060A298Eu;  // kind 1424 mode 38, the fired object (R4 = the fighter)
constexpr uint32_t F_060A29AE = 0x060A29AEu;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A29B0 = 0x060A29B0u;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A29DA = 0x060A29DAu;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A29E6 = 0x060A29E6u;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2A08 = 0x060A2A08u;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2A22 = 0x060A2A22u;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2A32 = 0x060A2A32u;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2A50 = 0x060A2A50u;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2A6C = 0x060A2A6Cu;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2A9E = 0x060A2A9Eu;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2AAC = 0x060A2AACu;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2AC0 = 0x060A2AC0u;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2AC2 = 0x060A2AC2u;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2ADE = 0x060A2ADEu;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2B04 = 0x060A2B04u;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2B66 = 0x060A2B66u;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2B84 = 0x060A2B84u;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2B8E = 0x060A2B8Eu;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2BC4 = 0x060A2BC4u;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2BCA = 0x060A2BCAu;  // kind 1424 fired object: inner entry
constexpr uint32_t F_060A2BE2 = 0x060A2BE2u;  // kind 1424 mode 39, the ground object (R4 = the fighter)
constexpr uint32_t F_060A2BEC = 0x060A2BECu;  // kind 1424 mode 39: the last push (MACL) on
constexpr uint32_t F_060A2C60 = 0x060A2C60u;  // kind 1424 ground object: inner entry
constexpr uint32_t F_060A2C64 = 0x060A2C64u;  // kind 1424 ground object: inner entry
constexpr uint32_t F_060A2C7C = 0x060A2C7Cu;  // kind 1424 ground object: inner entry
constexpr uint32_t F_060A2C80 = 0x060A2C80u;  // kind 1424 ground object: inner entry
constexpr uint32_t F_060A2C84 = 0x060A2C84u;  // kind 1424 ground object: inner entry
constexpr uint32_t F_060A2C88 = 0x060A2C88u;  // kind 1424 ground object: inner entry
constexpr uint32_t F_060A2CA0 = 0x060A2CA0u;  // kind 1424 ground object: inner entry
constexpr uint32_t F_060A2CC8 = 0x060A2CC8u;  // kind 1424 ground object: inner entry
constexpr uint32_t F_060A2CF0 = 0x060A2CF0u;  // kind 1424 mode 40, the fired flight object (R4 = the fighter)
constexpr uint32_t F_060A2D08 = 0x060A2D08u;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2D5C = 0x060A2D5Cu;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2D6E = 0x060A2D6Eu;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2D88 = 0x060A2D88u;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2DE0 = 0x060A2DE0u;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2DE8 = 0x060A2DE8u;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2E24 = 0x060A2E24u;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2E34 = 0x060A2E34u;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2E42 = 0x060A2E42u;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2E84 = 0x060A2E84u;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2EB4 = 0x060A2EB4u;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2EB6 = 0x060A2EB6u;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2F16 = 0x060A2F16u;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2F36 = 0x060A2F36u;  // kind 1424 fired flight object: inner entry
constexpr uint32_t F_060A2F40 = 0x060A2F40u;  // kind 1424 mode 41, free flight (R4 = the fighter)
constexpr uint32_t F_060A2F48 = 0x060A2F48u;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A2F5E = 0x060A2F5Eu;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A2F6C = 0x060A2F6Cu;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A2F76 = 0x060A2F76u;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A2F7A = 0x060A2F7Au;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A2F7C = 0x060A2F7Cu;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A2FAC = 0x060A2FACu;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A2FC4 = 0x060A2FC4u;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A2FDE = 0x060A2FDEu;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A3010 = 0x060A3010u;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A3024 = 0x060A3024u;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A3056 = 0x060A3056u;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A309C = 0x060A309Cu;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A310C = 0x060A310Cu;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A3158 = 0x060A3158u;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A3164 = 0x060A3164u;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A316A = 0x060A316Au;  // kind 1424 flight: the return to action 53
constexpr uint32_t F_060A3190 = 0x060A3190u;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A31A8 = 0x060A31A8u;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A31B4 = 0x060A31B4u;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A31D6 = 0x060A31D6u;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A31F0 = 0x060A31F0u;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A31FC = 0x060A31FCu;  // kind 1424 free flight: inner entry
constexpr uint32_t F_060A3224 = 0x060A3224u;  // kind 1424 mode 42, the rising emitter (R4 = the fighter)
constexpr uint32_t F_060A3254 = 0x060A3254u;  // kind 1424 rising emitter: inner entry
constexpr uint32_t F_060A3262 = 0x060A3262u;  // kind 1424 rising emitter: inner entry
constexpr uint32_t F_060A329C = 0x060A329Cu;  // kind 1424 rising emitter: inner entry
constexpr uint32_t F_060A32C2 = 0x060A32C2u;  // kind 1424 rising emitter: the end's branch on T
constexpr uint32_t F_060A32CE = 0x060A32CEu;  // kind 1424 rising emitter: inner entry
constexpr uint32_t F_060A32D4 = 0x060A32D4u;  // kind 1424 mode 43, the rising object (R4 = the fighter)
constexpr uint32_t F_060A32D6 = 0x060A32D6u;  // kind 1424 rising object: inner entry
constexpr uint32_t F_060A32E8 = 0x060A32E8u;  // kind 1424 rising object: inner entry
constexpr uint32_t F_060A3342 = 0x060A3342u;  // kind 1424 rising object: inner entry
constexpr uint32_t F_060A3346 = 0x060A3346u;  // kind 1424 rising object: inner entry
constexpr uint32_t F_060A334A = 0x060A334Au;  // kind 1424 rising object: inner entry
constexpr uint32_t F_060A3376 = 0x060A3376u;  // kind 1424 rising object: inner entry
constexpr uint32_t F_060A33AC = 0x060A33ACu;  // kind 1424 rising object: inner entry
constexpr uint32_t F_060A33C6 = 0x060A33C6u;  // kind 1424 rising object: inner entry
constexpr uint32_t F_060A33CE = 0x060A33CEu;  // kind 1424 mode 44, the rising pieces (R4 = the fighter)
constexpr sh2_saves SAVES_060A33CE{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // and 8 bytes of locals
constexpr uint32_t F_060A33F8 = 0x060A33F8u;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A3478 = 0x060A3478u;  // kind 1424 mode 44: in the effect request's fill
constexpr uint32_t F_060A3486 = 0x060A3486u;  // kind 1424 mode 44: in the effect request's fill
constexpr uint32_t F_060A348C = 0x060A348Cu;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A3494 = 0x060A3494u;  // kind 1424 mode 44: in the effect request's fill
constexpr uint32_t F_060A34C4 = 0x060A34C4u;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A34C8 = 0x060A34C8u;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A34EE = 0x060A34EEu;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A34F8 = 0x060A34F8u;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A34FC = 0x060A34FCu;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A350E = 0x060A350Eu;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A354C = 0x060A354Cu;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A3558 = 0x060A3558u;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A3566 = 0x060A3566u;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A357C = 0x060A357Cu;  // kind 1424 mode 44: in the child's fields
constexpr uint32_t F_060A358C = 0x060A358Cu;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A358E = 0x060A358Eu;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A360A = 0x060A360Au;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A362E = 0x060A362Eu;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A3634 = 0x060A3634u;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A363C = 0x060A363Cu;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A363E = 0x060A363Eu;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A364A = 0x060A364Au;  // kind 1424 rising pieces: inner entry
constexpr uint32_t F_060A3696 = 0x060A3696u;  // kind 1424 mode 45, the companion and rays (R4 = the fighter)
constexpr uint32_t F_060A3752 = 0x060A3752u;  // kind 1424 companion and rays: inner entry
constexpr uint32_t F_060A3768 = 0x060A3768u;  // kind 1424 companion and rays: inner entry
constexpr uint32_t F_060A37C6 = 0x060A37C6u;  // kind 1424 companion and rays: inner entry
constexpr uint32_t F_060A37E0 = 0x060A37E0u;  // kind 1424 mode 45: before the carrier's last set-up
constexpr uint32_t F_060A37E8 = 0x060A37E8u;  // kind 1424 mode 45: in the carrier's fields
constexpr uint32_t F_060A3812 = 0x060A3812u;  // kind 1424 companion and rays: inner entry
constexpr uint32_t F_060A3894 = 0x060A3894u;  // kind 1424 companion and rays: inner entry
constexpr uint32_t F_060A38B0 = 0x060A38B0u;  // kind 1424 companion and rays: inner entry
constexpr uint32_t F_060A38B4 = 0x060A38B4u;  // kind 1424 companion and rays: inner entry
constexpr uint32_t F_060A38BC = 0x060A38BCu;  // kind 1424 companion and rays: inner entry
constexpr uint32_t F_060A3904 = 0x060A3904u;  // kind 1424 mode 46, the falling pieces (R4 = the fighter)
constexpr uint32_t F_060A3938 = 0x060A3938u;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_060A3958 = 0x060A3958u;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_060A3972 = 0x060A3972u;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_060A3974 = 0x060A3974u;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_060A398C = 0x060A398Cu;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_060A399A =
    0x060A399Au;  // kind 1424 falling pieces: the angle's sine, run from the angle's start
constexpr uint32_t F_060A3990 = 0x060A3990u;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_060A39CA = 0x060A39CAu;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_060A3A68 = 0x060A3A68u;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_060A3A6A = 0x060A3A6Au;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_060A3A78 = 0x060A3A78u;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_060A3A88 = 0x060A3A88u;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_060A3A8A = 0x060A3A8Au;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_060A3AA4 = 0x060A3AA4u;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_060A3B18 = 0x060A3B18u;  // kind 1424 falling pieces: inner entry
constexpr uint32_t F_0609FDF6 = 0x0609FDF6u;  // kind 9FAB8 mode 29, the single shot (R4 = the fighter)
constexpr uint32_t F_0609FE00 = 0x0609FE00u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE02 = 0x0609FE02u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE0A = 0x0609FE0Au;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE16 = 0x0609FE16u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE18 = 0x0609FE18u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE28 = 0x0609FE28u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE34 = 0x0609FE34u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE3C = 0x0609FE3Cu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE3E = 0x0609FE3Eu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE4A = 0x0609FE4Au;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE4C = 0x0609FE4Cu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE5E = 0x0609FE5Eu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE64 = 0x0609FE64u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE66 = 0x0609FE66u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE68 = 0x0609FE68u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE84 = 0x0609FE84u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE88 = 0x0609FE88u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE8E = 0x0609FE8Eu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE96 = 0x0609FE96u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE98 = 0x0609FE98u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE9A = 0x0609FE9Au;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FE9C = 0x0609FE9Cu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FEA4 = 0x0609FEA4u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FEC2 = 0x0609FEC2u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FEC6 = 0x0609FEC6u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FEC8 = 0x0609FEC8u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FED4 = 0x0609FED4u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FEDC = 0x0609FEDCu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FEEE = 0x0609FEEEu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FEF0 = 0x0609FEF0u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FEF2 = 0x0609FEF2u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FEFA = 0x0609FEFAu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FEFC = 0x0609FEFCu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF00 = 0x0609FF00u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF02 = 0x0609FF02u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF0A = 0x0609FF0Au;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF12 = 0x0609FF12u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF14 = 0x0609FF14u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF26 = 0x0609FF26u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF30 = 0x0609FF30u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF40 = 0x0609FF40u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF44 = 0x0609FF44u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF4E = 0x0609FF4Eu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF52 = 0x0609FF52u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF58 = 0x0609FF58u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF5E = 0x0609FF5Eu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF62 = 0x0609FF62u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF66 = 0x0609FF66u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF68 = 0x0609FF68u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF6C = 0x0609FF6Cu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF70 = 0x0609FF70u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF74 = 0x0609FF74u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF78 = 0x0609FF78u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF7A = 0x0609FF7Au;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF80 = 0x0609FF80u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FF88 = 0x0609FF88u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FFE0 = 0x0609FFE0u;  // kind 9FAB8 single shot: in the request's fill
constexpr uint32_t F_0609FFE6 = 0x0609FFE6u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FFEC = 0x0609FFECu;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_0609FFF0 = 0x0609FFF0u;  // kind 9FAB8 single shot: in the request's fill
constexpr uint32_t F_0609FFF4 = 0x0609FFF4u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_060A0008 = 0x060A0008u;  // kind 9FAB8 single shot: inner entry
constexpr uint32_t F_060A0018 = 0x060A0018u;  // kind 9FAB8 mode 30, the shot burst (R4 = the fighter)
constexpr uint32_t F_060A001C = 0x060A001Cu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0024 = 0x060A0024u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0028 = 0x060A0028u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0056 = 0x060A0056u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A006C = 0x060A006Cu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0080 = 0x060A0080u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0084 = 0x060A0084u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0088 = 0x060A0088u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A008A = 0x060A008Au;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A008C = 0x060A008Cu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0090 = 0x060A0090u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A009C = 0x060A009Cu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A00A4 = 0x060A00A4u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A00C4 = 0x060A00C4u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A00CA = 0x060A00CAu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A00CC = 0x060A00CCu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A00D4 = 0x060A00D4u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A00DA = 0x060A00DAu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A00DC = 0x060A00DCu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A00E4 = 0x060A00E4u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A00F2 = 0x060A00F2u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A00FC = 0x060A00FCu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0102 = 0x060A0102u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0110 = 0x060A0110u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0124 = 0x060A0124u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A012C = 0x060A012Cu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0138 = 0x060A0138u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0140 = 0x060A0140u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0198 = 0x060A0198u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A019A = 0x060A019Au;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A01A0 = 0x060A01A0u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A01BC = 0x060A01BCu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A01CC = 0x060A01CCu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A01CE = 0x060A01CEu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A01DE = 0x060A01DEu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A01EA = 0x060A01EAu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0200 = 0x060A0200u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0208 = 0x060A0208u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A021E = 0x060A021Eu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0220 = 0x060A0220u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0222 = 0x060A0222u;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A022E = 0x060A022Eu;  // kind 9FAB8 shot burst: inner entry
constexpr uint32_t F_060A0234 = 0x060A0234u;  // kind 9FAB8 mode 31, the ground shot (R4 = the fighter)
constexpr uint32_t F_060A0244 = 0x060A0244u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A024C = 0x060A024Cu;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A0250 = 0x060A0250u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A0270 = 0x060A0270u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A0274 = 0x060A0274u;  // kind 9FAB8 ground shot: in the frame tests
constexpr uint32_t F_060A0276 = 0x060A0276u;  // kind 9FAB8 ground shot: in the frame tests
constexpr uint32_t F_060A0278 = 0x060A0278u;  // kind 9FAB8 ground shot: in the frame tests
constexpr uint32_t F_060A0280 = 0x060A0280u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A0292 = 0x060A0292u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A0298 = 0x060A0298u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A029C = 0x060A029Cu;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A02A4 = 0x060A02A4u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A02BC = 0x060A02BCu;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A02C6 = 0x060A02C6u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A02D4 = 0x060A02D4u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A02D8 = 0x060A02D8u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A02DE = 0x060A02DEu;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A02E4 = 0x060A02E4u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A02F2 = 0x060A02F2u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A030C = 0x060A030Cu;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A030E = 0x060A030Eu;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A031E = 0x060A031Eu;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A032C = 0x060A032Cu;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A033C = 0x060A033Cu;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A033E = 0x060A033Eu;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A0342 = 0x060A0342u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A0344 = 0x060A0344u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A0346 = 0x060A0346u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A0350 = 0x060A0350u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A035A = 0x060A035Au;  // kind 9FAB8 ground shot: in the object's fields
constexpr uint32_t F_060A035C = 0x060A035Cu;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A0362 = 0x060A0362u;  // kind 9FAB8 ground shot: in the object's fields
constexpr uint32_t F_060A0364 = 0x060A0364u;  // kind 9FAB8 ground shot: in the object's fields
constexpr uint32_t F_060A036C = 0x060A036Cu;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A0372 = 0x060A0372u;  // kind 9FAB8 ground shot: in the object's fields
constexpr uint32_t F_060A0378 = 0x060A0378u;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A037A = 0x060A037Au;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A037C = 0x060A037Cu;  // kind 9FAB8 ground shot: inner entry
constexpr uint32_t F_060A070C = 0x060A070Cu;  // kind 9FAB8 flight: the shots, R0 = 420
constexpr uint32_t F_060A0710 = 0x060A0710u;  // kind 9FAB8 flight: the pressed word's bit tests
constexpr uint32_t F_060A0714 = 0x060A0714u;  // kind 9FAB8 flight: popped, on to the single shot
constexpr uint32_t F_060A0724 = 0x060A0724u;  // kind 9FAB8 flight: the shot burst or the return

// Fighter kind of 060A1424: its motion routines of the depth reset, the pose chain, the releases,
// the gauge refill, the launch and the tether, and the display child with its spawner.
constexpr uint32_t F_060A19E6 = 0x060A19E6u;  // kind 1424 mode: the depth reset
constexpr uint32_t F_060A19EE = 0x060A19EEu;  // kind 1424 depth reset: inner entry
constexpr uint32_t F_060A19FA = 0x060A19FAu;  // kind 1424 depth reset: inner entry
constexpr uint32_t F_060A1A04 = 0x060A1A04u;  // kind 1424 depth reset: inner entry
constexpr uint32_t F_060A1A30 = 0x060A1A30u;  // kind 1424 mode: the pose chain on to action 114
constexpr uint32_t F_060A1A60 = 0x060A1A60u;  // kind 1424 pose chain: inner entry
constexpr uint32_t F_060A1A62 = 0x060A1A62u;  // kind 1424 mode: one model object released
constexpr uint32_t F_060A1A78 = 0x060A1A78u;  // kind 1424 single release: inner entry
constexpr uint32_t F_060A1AB4 = 0x060A1AB4u;  // kind 1424 single release: inner entry
constexpr uint32_t F_060A1AD2 = 0x060A1AD2u;  // kind 1424 single release: inner entry
constexpr uint32_t F_060A1AD8 = 0x060A1AD8u;  // kind 1424 single release: inner entry
constexpr uint32_t F_060A1AE4 = 0x060A1AE4u;  // kind 1424 single release: inner entry
constexpr uint32_t F_060A1AEC = 0x060A1AECu;  // kind 1424 single release: inner entry
constexpr uint32_t F_060A1AFE = 0x060A1AFEu;  // kind 1424 single release: inner entry
constexpr uint32_t F_060A1B06 = 0x060A1B06u;  // kind 1424 single release: inner entry
constexpr uint32_t F_060A1B10 = 0x060A1B10u;  // kind 1424 single release: inner entry
constexpr uint32_t F_060A1B2C = 0x060A1B2Cu;  // kind 1424 single release: inner entry
constexpr uint32_t F_060A1B30 = 0x060A1B30u;  // kind 1424 single release: the speeds from R4, R5 (R0 = 132)
constexpr uint32_t F_060A1B4C = 0x060A1B4Cu;  // kind 1424 single release: inner entry
constexpr uint32_t F_060A1B50 = 0x060A1B50u;  // kind 1424 single release: inner entry
constexpr uint32_t F_060A1B98 = 0x060A1B98u;  // kind 1424 mode: two model objects released
constexpr uint32_t F_060A1BA4 = 0x060A1BA4u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1BCC = 0x060A1BCCu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1BD2 = 0x060A1BD2u;  // kind 1424 mode 28: in the frame tests
constexpr uint32_t F_060A1BD8 = 0x060A1BD8u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1BDA = 0x060A1BDAu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1BE4 = 0x060A1BE4u;  // kind 1424 mode 28: in the first allocation's arguments
constexpr uint32_t F_060A1BE8 = 0x060A1BE8u;  // kind 1424 mode 28: in the first allocation's arguments
constexpr uint32_t F_060A1BF4 = 0x060A1BF4u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1BFA = 0x060A1BFAu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C04 = 0x060A1C04u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C10 = 0x060A1C10u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C24 = 0x060A1C24u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C2C = 0x060A1C2Cu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C30 = 0x060A1C30u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C32 = 0x060A1C32u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C34 = 0x060A1C34u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C44 = 0x060A1C44u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C50 = 0x060A1C50u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C54 = 0x060A1C54u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C74 = 0x060A1C74u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C7E = 0x060A1C7Eu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C9C = 0x060A1C9Cu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1C9E = 0x060A1C9Eu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1CA4 = 0x060A1CA4u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1CB0 = 0x060A1CB0u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1CBA = 0x060A1CBAu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1CD0 = 0x060A1CD0u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1CEA = 0x060A1CEAu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1CEE = 0x060A1CEEu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D0C = 0x060A1D0Cu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D12 = 0x060A1D12u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D18 = 0x060A1D18u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D1C = 0x060A1D1Cu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D1E = 0x060A1D1Eu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D20 = 0x060A1D20u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D2A = 0x060A1D2Au;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D2C = 0x060A1D2Cu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D3C = 0x060A1D3Cu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D3E = 0x060A1D3Eu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D78 = 0x060A1D78u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D88 = 0x060A1D88u;  // kind 1424 mode 28: in the second child's fields
constexpr uint32_t F_060A1D90 = 0x060A1D90u;  // kind 1424 mode 28: in the second child's fields
constexpr uint32_t F_060A1D92 = 0x060A1D92u;  // kind 1424 mode 28: in the second child's fields
constexpr uint32_t F_060A1D94 = 0x060A1D94u;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D9A = 0x060A1D9Au;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1D9E = 0x060A1D9Eu;  // kind 1424 pair release: inner entry
constexpr uint32_t F_060A1DA4 = 0x060A1DA4u;  // kind 1424 mode: the gauge refill
constexpr uint32_t F_060A1DAA = 0x060A1DAAu;  // kind 1424 gauge refill: in the step's computation
constexpr uint32_t F_060A1DD4 = 0x060A1DD4u;  // kind 1424 gauge refill: inner entry
constexpr uint32_t F_060A1DE8 = 0x060A1DE8u;  // kind 1424 gauge refill: inner entry
constexpr uint32_t F_060A1DF2 = 0x060A1DF2u;  // kind 1424 gauge refill: inner entry
constexpr uint32_t F_060A1E0A = 0x060A1E0Au;  // kind 1424 gauge refill: inner entry
constexpr uint32_t F_060A1E12 = 0x060A1E12u;  // kind 1424 gauge refill: inner entry
constexpr uint32_t F_060A1E16 = 0x060A1E16u;  // kind 1424 gauge refill: inner entry
constexpr uint32_t F_060A1E50 = 0x060A1E50u;  // kind 1424 gauge refill: inner entry
constexpr uint32_t F_060A1E54 = 0x060A1E54u;  // kind 1424 gauge refill: inner entry
constexpr uint32_t F_060A1E56 = 0x060A1E56u;  // kind 1424 gauge refill: inner entry
constexpr uint32_t F_060A1E7A = 0x060A1E7Au;  // kind 1424 mode: one ray released
constexpr uint32_t F_060A1E7C = 0x060A1E7Cu;  // kind 1424 single ray: inner entry
constexpr uint32_t F_060A1EBA = 0x060A1EBAu;  // kind 1424 single ray: inner entry
constexpr uint32_t F_060A1EEA = 0x060A1EEAu;  // kind 1424 single ray: inner entry
constexpr uint32_t F_060A1EF0 = 0x060A1EF0u;  // kind 1424 single ray: inner entry
constexpr uint32_t F_060A1EF6 = 0x060A1EF6u;  // kind 1424 single ray: inner entry
constexpr uint32_t F_060A1F08 = 0x060A1F08u;  // kind 1424 single ray: inner entry
constexpr uint32_t F_060A1F38 = 0x060A1F38u;  // kind 1424 single ray: inner entry
constexpr uint32_t F_060A1F46 = 0x060A1F46u;  // kind 1424 single ray: inner entry
constexpr uint32_t F_060A1F54 = 0x060A1F54u;  // kind 1424 single ray: inner entry
constexpr uint32_t F_060A1F6A = 0x060A1F6Au;  // kind 1424 single ray: inner entry
constexpr uint32_t F_060A1F70 = 0x060A1F70u;  // kind 1424 single ray: the stat copy's return, the sound jump
constexpr uint32_t F_060A1F7C = 0x060A1F7Cu;  // kind 1424 single ray: inner entry
constexpr uint32_t F_060A1F7E = 0x060A1F7Eu;  // kind 1424 single ray: inner entry
constexpr uint32_t F_060A1F88 = 0x060A1F88u;  // kind 1424 mode: a ray and a ray carrier
constexpr uint32_t F_060A1F8C = 0x060A1F8Cu;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A1F9C = 0x060A1F9Cu;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A1FEA = 0x060A1FEAu;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A1FEC = 0x060A1FECu;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A1FFC = 0x060A1FFCu;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2014 = 0x060A2014u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2020 = 0x060A2020u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2028 = 0x060A2028u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A202C = 0x060A202Cu;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2034 = 0x060A2034u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2048 = 0x060A2048u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A205E = 0x060A205Eu;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2062 = 0x060A2062u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2066 = 0x060A2066u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2076 = 0x060A2076u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2086 = 0x060A2086u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2088 = 0x060A2088u;  // kind 1424 rays: ray: from the +176 store (R0 = 180)
constexpr uint32_t F_060A208C = 0x060A208Cu;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2090 = 0x060A2090u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2096 =
    0x060A2096u;  // kind 1424 rays: ray: from the +261 copy (R0 = 261, R3 the copy)
constexpr uint32_t F_060A20AE = 0x060A20AEu;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A20C2 = 0x060A20C2u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A20C8 = 0x060A20C8u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A20D0 = 0x060A20D0u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A20F6 = 0x060A20F6u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A20FA = 0x060A20FAu;  // kind 1424 rays: carrier: the fifth set-up from R4 = 196
constexpr uint32_t F_060A2104 = 0x060A2104u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2108 = 0x060A2108u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A210E = 0x060A210Eu;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A2114 = 0x060A2114u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A212E =
    0x060A212Eu;  // kind 1424 rays: carrier: from the height store (R0 = 128, R2 = 8.0)
constexpr uint32_t F_060A2192 = 0x060A2192u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A21C4 = 0x060A21C4u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A21C6 = 0x060A21C6u;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A21CA = 0x060A21CAu;  // kind 1424 ray and carrier: inner entry
constexpr uint32_t F_060A21DE = 0x060A21DEu;  // kind 1424 mode: the launched child
constexpr uint32_t F_060A21E4 = 0x060A21E4u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A21F0 = 0x060A21F0u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A21F6 = 0x060A21F6u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A21FE = 0x060A21FEu;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A2204 = 0x060A2204u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A220C = 0x060A220Cu;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A221A = 0x060A221Au;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A221C = 0x060A221Cu;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A2228 = 0x060A2228u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A2230 = 0x060A2230u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A2248 = 0x060A2248u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A225A = 0x060A225Au;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A226A = 0x060A226Au;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A2276 = 0x060A2276u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A227A = 0x060A227Au;  // kind 1424 launch: the x from the facing's load (R0 = 187)
constexpr uint32_t F_060A227C = 0x060A227Cu;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A229C = 0x060A229Cu;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A22A6 = 0x060A22A6u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A22AA = 0x060A22AAu;  // kind 1424 launch: the height from R1 - R3
constexpr uint32_t F_060A22AE = 0x060A22AEu;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A22B0 = 0x060A22B0u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A22B2 = 0x060A22B2u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A22BE = 0x060A22BEu;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A2314 = 0x060A2314u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A231A = 0x060A231Au;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A2330 = 0x060A2330u;  // kind 1424 launch: from the +174 store (R3 the fighter's)
constexpr uint32_t F_060A2342 = 0x060A2342u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A2348 = 0x060A2348u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A2354 = 0x060A2354u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A2360 = 0x060A2360u;  // kind 1424 launch: the request from its +4 store (R3 the x)
constexpr uint32_t F_060A236A = 0x060A236Au;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A237C = 0x060A237Cu;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A238A = 0x060A238Au;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A2390 = 0x060A2390u;  // kind 1424 launch: the request from its +50 store (R2 = +160)
constexpr uint32_t F_060A2398 = 0x060A2398u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A23AE = 0x060A23AEu;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A23B4 = 0x060A23B4u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A23B6 = 0x060A23B6u;  // kind 1424 launch: inner entry
constexpr uint32_t F_060A23C0 = 0x060A23C0u;  // kind 1424 mode: the tethered child
constexpr uint32_t F_060A23CA = 0x060A23CAu;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A23D2 = 0x060A23D2u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A23DC = 0x060A23DCu;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A240C = 0x060A240Cu;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A2412 = 0x060A2412u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A2414 = 0x060A2414u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A2430 = 0x060A2430u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A2444 = 0x060A2444u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A244C = 0x060A244Cu;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A2450 = 0x060A2450u;  // kind 1424 tether: the fifth set-up (R13 the child)
constexpr uint32_t F_060A2458 = 0x060A2458u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A245E = 0x060A245Eu;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A2460 = 0x060A2460u;  // kind 1424 tether: from the facing's copy (R0 = 187)
constexpr uint32_t F_060A246E = 0x060A246Eu;  // kind 1424 tether: from the scale's load (R0 = 164)
constexpr uint32_t F_060A2476 = 0x060A2476u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A247C = 0x060A247Cu;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A2480 = 0x060A2480u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A2492 = 0x060A2492u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A2494 = 0x060A2494u;  // kind 1424 tether: from the +261 copy (R0 = 261)
constexpr uint32_t F_060A249A = 0x060A249Au;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A24A0 = 0x060A24A0u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A24A8 = 0x060A24A8u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A24B6 = 0x060A24B6u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A24B8 = 0x060A24B8u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A24C2 = 0x060A24C2u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A24D2 = 0x060A24D2u;  // kind 1424 tether: the x from MACL
constexpr uint32_t F_060A24D8 = 0x060A24D8u;  // kind 1424 tether: the x from R2, R3
constexpr uint32_t F_060A24DC = 0x060A24DCu;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A24E2 = 0x060A24E2u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A24F0 = 0x060A24F0u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A24F8 = 0x060A24F8u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A24FC = 0x060A24FCu;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A2500 = 0x060A2500u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A2504 = 0x060A2504u;  // kind 1424 tether: inner entry
constexpr uint32_t F_060A5BE2 = 0x060A5BE2u;  // handler of the display child (212 bytes)
constexpr uint32_t F_060A5C48 = 0x060A5C48u;  // display child: state 0, the pause byte's address
constexpr uint32_t F_060A5C4A = 0x060A5C4Au;  // display child: state 0, the pause test (R3)
constexpr uint32_t F_060A5C5C = 0x060A5C5Cu;  // display child: inner entry
constexpr uint32_t F_060A5C84 = 0x060A5C84u;  // display child: inner entry
constexpr uint32_t F_060A5C9C = 0x060A5C9Cu;  // display child: inner entry
constexpr uint32_t F_060A5CB4 = 0x060A5CB4u;  // display child: inner entry
constexpr uint32_t F_060A5CB8 = 0x060A5CB8u;  // display child: inner entry
constexpr uint32_t F_060A5CBC = 0x060A5CBCu;  // display child: +166 = R0, then +168
constexpr uint32_t F_060A5CC6 = 0x060A5CC6u;  // display child: inner entry
constexpr uint32_t F_060A5CCC = 0x060A5CCCu;  // display child: inner entry
constexpr uint32_t F_060A5CDC = 0x060A5CDCu;  // display child: inner entry
constexpr uint32_t F_060A5CF0 = 0x060A5CF0u;  // display child: inner entry
constexpr uint32_t F_060A5D18 = 0x060A5D18u;  // display child: inner entry
constexpr uint32_t F_060A5D32 = 0x060A5D32u;  // display child: pattern R0, placement via R3
constexpr uint32_t F_060A5D36 = 0x060A5D36u;  // display child: inner entry
constexpr uint32_t F_060A5D4E = 0x060A5D4Eu;  // display child: inner entry
constexpr uint32_t F_060A5D5C = 0x060A5D5Cu;  // display child: inner entry
constexpr uint32_t F_060A5D72 = 0x060A5D72u;  // display child: inner entry
constexpr uint32_t F_060A5DBC = 0x060A5DBCu;  // display child: inner entry
constexpr uint32_t F_060A5DCC = 0x060A5DCCu;  // display child: after the last draw, the free
constexpr uint32_t F_060A5DDC = 0x060A5DDCu;  // display child: inner entry
constexpr uint32_t F_060A5DE8 = 0x060A5DE8u;  // spawner: display child from request R4
constexpr uint32_t F_060A5DF0 = 0x060A5DF0u;  // display child spawner: the count's routine
constexpr uint32_t F_060A5DF2 = 0x060A5DF2u;  // display child spawner: inner entry
constexpr uint32_t F_060A5E18 = 0x060A5E18u;  // display child spawner: inner entry
constexpr uint32_t F_060A5E48 = 0x060A5E48u;  // display child spawner: inner entry
constexpr uint32_t F_060A5E78 = 0x060A5E78u;  // display child spawner: inner entry
constexpr uint32_t F_060A5E84 = 0x060A5E84u;  // display child spawner: inner entry
constexpr uint32_t DISPLAY_CHILD_DATA = 0x060DFC90u;  // display child's three tables

// Fighter kind 9FAB8: its per-frame entries, ground control, sequence and button moves, and the
// computer player's controller and inputs.
constexpr uint32_t F_060A075E = 0x060A075Eu;  // kind 9FAB8 move-input check: inner entry
constexpr uint32_t F_060A0760 = 0x060A0760u;  // kind 9FAB8 move-input check: inner entry
constexpr uint32_t F_060A0764 = 0x060A0764u;  // kind 9FAB8 move-input check: inner entry
constexpr uint32_t F_060A0766 = 0x060A0766u;  // kind 9FAB8 move-input check: inner entry
constexpr uint32_t F_060A0770 = 0x060A0770u;  // kind 9FAB8 move-input check: inner entry
constexpr uint32_t F_060A0774 = 0x060A0774u;  // kind 9FAB8 move-input check: inner entry
constexpr uint32_t F_060A0780 = 0x060A0780u;  // kind 9FAB8 move-input check: inner entry
constexpr uint32_t F_060A0788 = 0x060A0788u;  // kind 9FAB8 move-input check: inner entry
constexpr uint32_t F_060A078E = 0x060A078Eu;  // kind 9FAB8 move-input check: inner entry
constexpr uint32_t F_060A0792 = 0x060A0792u;  // kind 9FAB8 ground control (R4 = the fighter)
constexpr uint32_t F_060A079E = 0x060A079Eu;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A07A6 = 0x060A07A6u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A07A8 = 0x060A07A8u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A07B4 = 0x060A07B4u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A07B6 = 0x060A07B6u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A07B8 = 0x060A07B8u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A07C0 = 0x060A07C0u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A07C4 = 0x060A07C4u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A07CE = 0x060A07CEu;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A07E2 = 0x060A07E2u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A07E6 = 0x060A07E6u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A07E8 = 0x060A07E8u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A07FE = 0x060A07FEu;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A0800 = 0x060A0800u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A0804 = 0x060A0804u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A0864 = 0x060A0864u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A0866 = 0x060A0866u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A0874 = 0x060A0874u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A0880 = 0x060A0880u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A0884 = 0x060A0884u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A088C = 0x060A088Cu;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A0892 = 0x060A0892u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A08A4 = 0x060A08A4u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A08B0 = 0x060A08B0u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A08B8 = 0x060A08B8u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A08BE = 0x060A08BEu;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A08FE = 0x060A08FEu;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A092C = 0x060A092Cu;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A0930 = 0x060A0930u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A0938 = 0x060A0938u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A093A = 0x060A093Au;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A0958 = 0x060A0958u;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A095C = 0x060A095Cu;  // kind 9FAB8 ground control: inner entry
constexpr uint32_t F_060A0978 = 0x060A0978u;  // kind 9FAB8 moves of slots 2-4, pressed buttons
constexpr uint32_t F_060A0988 = 0x060A0988u;  // kind 9FAB8 common-sequence moves: inner entry
constexpr uint32_t F_060A0994 = 0x060A0994u;  // kind 9FAB8 common-sequence moves: inner entry
constexpr uint32_t F_060A099C = 0x060A099Cu;  // kind 9FAB8 common-sequence moves: inner entry
constexpr uint32_t F_060A09B2 = 0x060A09B2u;  // kind 9FAB8 common-sequence moves: inner entry
constexpr uint32_t F_060A09B4 = 0x060A09B4u;  // kind 9FAB8 common-sequence moves: inner entry
constexpr uint32_t F_060A09B8 = 0x060A09B8u;  // kind 9FAB8 common-sequence moves: inner entry
constexpr uint32_t F_060A09D6 = 0x060A09D6u;  // kind 9FAB8 common-sequence moves: inner entry
constexpr uint32_t F_060A0A02 = 0x060A0A02u;  // kind 9FAB8 common-sequence moves: inner entry
constexpr uint32_t F_060A0A12 = 0x060A0A12u;  // kind 9FAB8 common-sequence moves: inner entry
constexpr uint32_t F_060A0A28 = 0x060A0A28u;  // kind 9FAB8 common-sequence moves: inner entry
constexpr uint32_t F_060A0A38 = 0x060A0A38u;  // kind 9FAB8 common-sequence moves: inner entry
constexpr uint32_t F_060A0A60 = 0x060A0A60u;  // kind 9FAB8 button moves: 60, 176-178
constexpr uint32_t F_060A0A68 = 0x060A0A68u;  // kind 9FAB8 button moves: inner entry
constexpr uint32_t F_060A0A6C = 0x060A0A6Cu;  // kind 9FAB8 button moves: inner entry
constexpr uint32_t F_060A0A7A = 0x060A0A7Au;  // kind 9FAB8 button moves: inner entry
constexpr uint32_t F_060A0A8E = 0x060A0A8Eu;  // kind 9FAB8 button moves: inner entry
constexpr uint32_t F_060A0A98 = 0x060A0A98u;  // kind 9FAB8 button moves: inner entry
constexpr uint32_t F_060A0AA0 = 0x060A0AA0u;  // kind 9FAB8 button moves: inner entry
constexpr uint32_t F_060A0AA2 = 0x060A0AA2u;  // kind 9FAB8 button moves: inner entry
constexpr uint32_t F_060A0AB4 = 0x060A0AB4u;  // kind 9FAB8 button moves: inner entry
constexpr uint32_t F_060A0AC8 = 0x060A0AC8u;  // kind 9FAB8 button moves: inner entry
constexpr uint32_t F_060A0AD2 = 0x060A0AD2u;  // kind 9FAB8 button moves: inner entry
constexpr uint32_t F_060A0AD8 = 0x060A0AD8u;  // kind 9FAB8 button moves: inner entry
constexpr uint32_t F_060A0AE0 = 0x060A0AE0u;  // kind 9FAB8 button moves: inner entry
constexpr uint32_t F_060A0B08 = 0x060A0B08u;  // kind 9FAB8 moves of slots 8, 10, 11 (R4 = the fighter)
constexpr uint32_t F_060A0B2A = 0x060A0B2Au;  // kind 9FAB8 moves of slots 8, 10, 11: past slot 8's test
constexpr uint32_t F_060A0B32 = 0x060A0B32u;  // kind 9FAB8 moves of slots 8, 10, 11: inner entry
constexpr uint32_t F_060A0B70 = 0x060A0B70u;  // kind 9FAB8 moves: slot 11's bit-1 call, the facing set
constexpr uint32_t F_060A0B50 = 0x060A0B50u;  // kind 9FAB8 moves of slots 8, 10, 11: inner entry
constexpr uint32_t F_060A0B66 = 0x060A0B66u;  // kind 9FAB8 moves of slots 8, 10, 11: inner entry
constexpr uint32_t F_060A0B78 = 0x060A0B78u;  // kind 9FAB8 moves of slots 8, 10, 11: inner entry
constexpr uint32_t F_060A0B88 = 0x060A0B88u;  // kind 9FAB8 moves of slots 8, 10, 11: inner entry
constexpr uint32_t F_060A0BA0 = 0x060A0BA0u;  // kind 9FAB8 moves of slots 8, 10, 11: inner entry
constexpr uint32_t F_060A0BAE = 0x060A0BAEu;  // kind 9FAB8 moves of slots 8, 10, 11: inner entry
constexpr uint32_t F_060A0BB0 = 0x060A0BB0u;  // kind 9FAB8 moves of slots 8, 10, 11: inner entry
constexpr uint32_t F_060A0BBC = 0x060A0BBCu;  // kind 9FAB8 moves of slots 8, 9 (R4 = the fighter)
constexpr uint32_t F_060A0BCC = 0x060A0BCCu;  // kind 9FAB8 moves of slots 8, 9: inner entry
constexpr uint32_t F_060A0BFA = 0x060A0BFAu;  // kind 9FAB8 moves of slots 8, 9: inner entry
constexpr uint32_t F_060A0C1A = 0x060A0C1Au;  // kind 9FAB8 check step: inner entry
constexpr uint32_t F_060A0C1C = 0x060A0C1Cu;  // kind 9FAB8 check step: inner entry
constexpr uint32_t F_060A0C20 = 0x060A0C20u;  // kind 9FAB8 check step: inner entry
constexpr uint32_t F_060A0C2E = 0x060A0C2Eu;  // kind 9FAB8 check step: inner entry
constexpr uint32_t F_060A0C3C = 0x060A0C3Cu;  // kind 9FAB8 check step: inner entry
constexpr uint32_t F_060A0C54 = 0x060A0C54u;  // kind 9FAB8 check step: inner entry
constexpr uint32_t F_060A0C5C = 0x060A0C5Cu;  // kind 9FAB8 check step: inner entry
constexpr uint32_t F_060A0C5E = 0x060A0C5Eu;  // kind 9FAB8 check step: inner entry
constexpr uint32_t F_060A0C62 = 0x060A0C62u;  // kind 9FAB8 check step: inner entry
constexpr uint32_t F_060A0C64 = 0x060A0C64u;  // kind 9FAB8 check step: inner entry
constexpr uint32_t F_060A0C6C = 0x060A0C6Cu;  // kind 9FAB8 check step: inner entry
constexpr uint32_t F_060A0C76 = 0x060A0C76u;  // kind 9FAB8 check step: inner entry
constexpr uint32_t F_060A0C78 = 0x060A0C78u;  // kind 9FAB8 check step: inner entry
constexpr uint32_t F_060A0C80 = 0x060A0C80u;  // kind 9FAB8 motion step: inner entry
constexpr uint32_t F_060A0C94 = 0x060A0C94u;  // kind 9FAB8 motion step: inner entry
constexpr uint32_t F_060A0CA4 = 0x060A0CA4u;  // kind 9FAB8 motion step: inner entry
constexpr uint32_t F_060A0CAE = 0x060A0CAEu;  // kind 9FAB8 motion step: mode 26's return
constexpr uint32_t F_060A0CB6 = 0x060A0CB6u;  // kind 9FAB8 motion step: inner entry
constexpr uint32_t F_060A0CD4 = 0x060A0CD4u;  // kind 9FAB8 motion step: mode 30's return
constexpr uint32_t F_060A0CD8 = 0x060A0CD8u;  // kind 9FAB8 motion step: inner entry
constexpr uint32_t F_060A0CDA = 0x060A0CDAu;  // kind 9FAB8 motion step: inner entry
constexpr uint32_t F_060A0CE2 = 0x060A0CE2u;  // kind 9FAB8 motion step: inner entry
constexpr uint32_t F_060A0CF8 = 0x060A0CF8u;  // kind 9FAB8 motion step: inner entry
constexpr uint32_t F_060A0D10 = 0x060A0D10u;  // kind 9FAB8 reaction step: inner entry
constexpr uint32_t F_060A0D16 = 0x060A0D16u;  // kind 9FAB8 controller task (R4 = its record)
constexpr uint32_t F_060A0D1C = 0x060A0D1Cu;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0D32 = 0x060A0D32u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0D46 = 0x060A0D46u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0D50 = 0x060A0D50u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0D52 = 0x060A0D52u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0D5A = 0x060A0D5Au;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0D5C = 0x060A0D5Cu;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0D68 = 0x060A0D68u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0D78 = 0x060A0D78u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0D82 = 0x060A0D82u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0D84 = 0x060A0D84u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0D90 = 0x060A0D90u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0D9C = 0x060A0D9Cu;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0DA8 = 0x060A0DA8u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0DCC = 0x060A0DCCu;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0DDC = 0x060A0DDCu;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0DE4 = 0x060A0DE4u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0DEC = 0x060A0DECu;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0DF0 = 0x060A0DF0u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0DFA = 0x060A0DFAu;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0DFC = 0x060A0DFCu;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0DFE = 0x060A0DFEu;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0E0C = 0x060A0E0Cu;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0E24 = 0x060A0E24u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0E4C = 0x060A0E4Cu;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0E5A = 0x060A0E5Au;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0E66 = 0x060A0E66u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0E7A = 0x060A0E7Au;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0E80 = 0x060A0E80u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0E94 = 0x060A0E94u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0EA0 = 0x060A0EA0u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0EA4 = 0x060A0EA4u;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0EAC = 0x060A0EACu;  // kind 9FAB8 controller: inner entry
constexpr uint32_t F_060A0EE4 = 0x060A0EE4u;  // kind 9FAB8 CPU close combat (R4 = controller)
constexpr uint32_t F_060A0F04 = 0x060A0F04u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A0F0C = 0x060A0F0Cu;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A0F18 = 0x060A0F18u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A0F1E = 0x060A0F1Eu;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A0F34 = 0x060A0F34u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A0F6A = 0x060A0F6Au;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A0F6E = 0x060A0F6Eu;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A0F74 = 0x060A0F74u;  // kind 9FAB8 close choice: in the floor tests
constexpr uint32_t F_060A0F84 = 0x060A0F84u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A0F86 = 0x060A0F86u;  // kind 9FAB8 close choice: in the far step's test
constexpr uint32_t F_060A0F88 = 0x060A0F88u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A0F8C = 0x060A0F8Cu;  // kind 9FAB8 close choice: the far step's draw
constexpr uint32_t F_060A0F90 = 0x060A0F90u;  // kind 9FAB8 close choice: the far step's draw's return
constexpr uint32_t F_060A0F9C = 0x060A0F9Cu;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A0FA8 = 0x060A0FA8u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A0FBA = 0x060A0FBAu;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A1014 = 0x060A1014u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A102E = 0x060A102Eu;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A103C = 0x060A103Cu;  // kind 9FAB8 close choice: the odd row's draw through R1
constexpr uint32_t F_060A103E = 0x060A103Eu;  // kind 9FAB8 close choice: that draw's slot alone
constexpr uint32_t F_060A1040 = 0x060A1040u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A1064 = 0x060A1064u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A1068 = 0x060A1068u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A1078 = 0x060A1078u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A1086 = 0x060A1086u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A10A4 = 0x060A10A4u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A10D8 = 0x060A10D8u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A1136 = 0x060A1136u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A1140 = 0x060A1140u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A1188 = 0x060A1188u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A11B0 = 0x060A11B0u;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A11BC = 0x060A11BCu;  // kind 9FAB8 CPU close combat: inner entry
constexpr uint32_t F_060A11E2 = 0x060A11E2u;  // kind 9FAB8 CPU flight input (R4 = controller)
constexpr uint32_t F_060A11F4 = 0x060A11F4u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A1216 = 0x060A1216u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A1248 = 0x060A1248u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A1258 = 0x060A1258u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A1294 = 0x060A1294u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A129C = 0x060A129Cu;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A12A6 = 0x060A12A6u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A12AC = 0x060A12ACu;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A12B4 = 0x060A12B4u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A12BE = 0x060A12BEu;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A12C4 = 0x060A12C4u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A12E6 = 0x060A12E6u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A1302 = 0x060A1302u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A1318 = 0x060A1318u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A1324 = 0x060A1324u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A1338 = 0x060A1338u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A133C = 0x060A133Cu;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A1348 = 0x060A1348u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A13A0 = 0x060A13A0u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A13A4 = 0x060A13A4u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A13D4 = 0x060A13D4u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A13DC = 0x060A13DCu;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A13E8 = 0x060A13E8u;  // kind 9FAB8 CPU flight: inner entry
constexpr uint32_t F_060A13EE = 0x060A13EEu;  // kind 9FAB8 CPU flight: inner entry
constexpr sh2_saves SAVES_060A07E2{14, 14};   // ground control's delay-slot pops: R14 twice
constexpr sh2_saves SAVES_060A0EAC{14, 13, 12, 11, SH2_PR, 14};  // controller: the free jump's slot

// Fighter kind 9B480: the steered flight, the burst with camera points, the dive and impact.
constexpr uint32_t F_0609E28C = 0x0609E28Cu;  // kind 9B480 the steered flight: R14 pushed
constexpr uint32_t F_0609E3FE = 0x0609E3FEu;  // kind 9B480 the camera burst: R14 pushed
constexpr uint32_t F_0609E400 = 0x0609E400u;  // kind 9B480 the camera burst: R14, R13 pushed
constexpr uint32_t F_0609E690 = 0x0609E690u;  // kind 9B480 the dive: R14, R13 pushed
constexpr uint32_t F_0609E7D0 = 0x0609E7D0u;  // kind 9B480 the dive: the last jump's delay slot
constexpr sh2_saves SAVES_0609E7D0{14, 13, 12, SH2_PR, SH2_MACL, 14};  // the dive's delay slot: R14 twice

// Fighter kind 9B480's motion routines with the line to the steered point and with the random-angle
// shot: the rest of their inner entries.
constexpr uint32_t F_0609CE7C = 0x0609CE7Cu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CE86 = 0x0609CE86u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CE88 = 0x0609CE88u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CE90 = 0x0609CE90u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CE94 = 0x0609CE94u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CE98 = 0x0609CE98u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CE9A = 0x0609CE9Au;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CEA4 = 0x0609CEA4u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CEAE = 0x0609CEAEu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CED4 = 0x0609CED4u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CF0A = 0x0609CF0Au;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CF12 = 0x0609CF12u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CF14 = 0x0609CF14u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CF42 = 0x0609CF42u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CF60 = 0x0609CF60u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CF72 = 0x0609CF72u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CF9C = 0x0609CF9Cu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CF9E = 0x0609CF9Eu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CFC4 = 0x0609CFC4u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CFCE = 0x0609CFCEu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CFD4 = 0x0609CFD4u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CFDC = 0x0609CFDCu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609CFE4 = 0x0609CFE4u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D068 = 0x0609D068u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D070 = 0x0609D070u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D078 = 0x0609D078u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D07E = 0x0609D07Eu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D080 = 0x0609D080u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D088 = 0x0609D088u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D098 = 0x0609D098u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D09C = 0x0609D09Cu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0A0 = 0x0609D0A0u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0A4 = 0x0609D0A4u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0AA = 0x0609D0AAu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0B0 = 0x0609D0B0u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0BA = 0x0609D0BAu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0C4 = 0x0609D0C4u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0C6 = 0x0609D0C6u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0CA = 0x0609D0CAu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0D0 = 0x0609D0D0u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0D2 = 0x0609D0D2u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0DC = 0x0609D0DCu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0E2 = 0x0609D0E2u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0E4 = 0x0609D0E4u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0E6 = 0x0609D0E6u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D0FA = 0x0609D0FAu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D104 = 0x0609D104u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D10C = 0x0609D10Cu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D114 = 0x0609D114u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D12C = 0x0609D12Cu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D134 = 0x0609D134u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D148 = 0x0609D148u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D198 = 0x0609D198u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D1A0 = 0x0609D1A0u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D1A2 = 0x0609D1A2u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D1B8 = 0x0609D1B8u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D1CC = 0x0609D1CCu;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D1D8 = 0x0609D1D8u;  // kind 9B480 line: inner entry
constexpr uint32_t F_0609D4D4 = 0x0609D4D4u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D508 = 0x0609D508u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D510 = 0x0609D510u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D520 = 0x0609D520u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D52E = 0x0609D52Eu;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D530 = 0x0609D530u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D542 = 0x0609D542u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D54A = 0x0609D54Au;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D56C = 0x0609D56Cu;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D574 = 0x0609D574u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D580 = 0x0609D580u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D590 = 0x0609D590u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D59C = 0x0609D59Cu;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D5AC = 0x0609D5ACu;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D5B0 = 0x0609D5B0u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D5B4 = 0x0609D5B4u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D5BC = 0x0609D5BCu;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D5C4 = 0x0609D5C4u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D5D0 = 0x0609D5D0u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D5E0 = 0x0609D5E0u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D5E4 = 0x0609D5E4u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D5F0 = 0x0609D5F0u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D5FA = 0x0609D5FAu;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D60C = 0x0609D60Cu;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D61E = 0x0609D61Eu;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D624 = 0x0609D624u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D634 = 0x0609D634u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D6B4 = 0x0609D6B4u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D6C4 = 0x0609D6C4u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D6C8 = 0x0609D6C8u;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D6CC = 0x0609D6CCu;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D6CE = 0x0609D6CEu;  // kind 9B480 shot: inner entry
constexpr uint32_t F_0609D6E8 = 0x0609D6E8u;  // kind 9B480 shot: inner entry

// Fighter kind 9B480: the inner entries of the steered flight, the camera burst and the dive.
constexpr uint32_t F_0609E294 = 0x0609E294u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E298 = 0x0609E298u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E29A = 0x0609E29Au;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E2B4 = 0x0609E2B4u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E2BC = 0x0609E2BCu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E2CC = 0x0609E2CCu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E2CE = 0x0609E2CEu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E2EE = 0x0609E2EEu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E2F0 = 0x0609E2F0u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E300 = 0x0609E300u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E306 = 0x0609E306u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E314 = 0x0609E314u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E316 = 0x0609E316u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E340 = 0x0609E340u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E348 = 0x0609E348u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E34E = 0x0609E34Eu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E390 = 0x0609E390u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3A8 = 0x0609E3A8u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3AA = 0x0609E3AAu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3B6 = 0x0609E3B6u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3B8 = 0x0609E3B8u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3BA = 0x0609E3BAu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3BC = 0x0609E3BCu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3C4 = 0x0609E3C4u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3CC = 0x0609E3CCu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3DA = 0x0609E3DAu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3E4 = 0x0609E3E4u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3E8 = 0x0609E3E8u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3F8 = 0x0609E3F8u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E406 = 0x0609E406u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E40E = 0x0609E40Eu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E410 = 0x0609E410u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E414 = 0x0609E414u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E416 = 0x0609E416u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E436 = 0x0609E436u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E440 = 0x0609E440u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E444 = 0x0609E444u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E44C = 0x0609E44Cu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E44E = 0x0609E44Eu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E458 = 0x0609E458u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E46A = 0x0609E46Au;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E470 = 0x0609E470u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E472 = 0x0609E472u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E47C = 0x0609E47Cu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E48A = 0x0609E48Au;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E49A = 0x0609E49Au;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E49E = 0x0609E49Eu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E4A2 = 0x0609E4A2u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E4C2 = 0x0609E4C2u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E4C6 = 0x0609E4C6u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E4CA = 0x0609E4CAu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E4D2 = 0x0609E4D2u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E4E0 = 0x0609E4E0u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E4EC = 0x0609E4ECu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E4FC = 0x0609E4FCu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E502 = 0x0609E502u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E506 = 0x0609E506u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E50A = 0x0609E50Au;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E50C = 0x0609E50Cu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E518 = 0x0609E518u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E520 = 0x0609E520u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E524 = 0x0609E524u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E548 = 0x0609E548u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E552 = 0x0609E552u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E554 = 0x0609E554u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E564 = 0x0609E564u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E56C = 0x0609E56Cu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E576 = 0x0609E576u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E57C = 0x0609E57Cu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E5D0 = 0x0609E5D0u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E5DE = 0x0609E5DEu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E5E6 = 0x0609E5E6u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E5EE = 0x0609E5EEu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E5F0 = 0x0609E5F0u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E600 = 0x0609E600u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E604 = 0x0609E604u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E620 = 0x0609E620u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E626 = 0x0609E626u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E628 = 0x0609E628u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E62A = 0x0609E62Au;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E62C = 0x0609E62Cu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E642 = 0x0609E642u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E64C = 0x0609E64Cu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E650 = 0x0609E650u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E660 = 0x0609E660u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E664 = 0x0609E664u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E668 = 0x0609E668u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E69C = 0x0609E69Cu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E6A4 = 0x0609E6A4u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E6BE = 0x0609E6BEu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E6C0 = 0x0609E6C0u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E6DC = 0x0609E6DCu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E6E2 = 0x0609E6E2u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E6F4 = 0x0609E6F4u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E6FE = 0x0609E6FEu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E70A = 0x0609E70Au;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E70C = 0x0609E70Cu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E710 = 0x0609E710u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E718 = 0x0609E718u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E722 = 0x0609E722u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E730 = 0x0609E730u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E744 = 0x0609E744u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E748 = 0x0609E748u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E75C = 0x0609E75Cu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E76A = 0x0609E76Au;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E776 = 0x0609E776u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E77C = 0x0609E77Cu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E780 = 0x0609E780u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E782 = 0x0609E782u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E784 = 0x0609E784u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E79C = 0x0609E79Cu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E7A0 = 0x0609E7A0u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E7AE = 0x0609E7AEu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E7B0 = 0x0609E7B0u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E7BC = 0x0609E7BCu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E7C0 = 0x0609E7C0u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E7C4 = 0x0609E7C4u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E7CC = 0x0609E7CCu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E7CE = 0x0609E7CEu;  // kind 9B480 the dive: inner entry

// Fighter kind 9B480: further inner entries of the steered flight, the camera burst and the dive,
// each inside a step that it runs from the step's start.
constexpr uint32_t F_0609E290 = 0x0609E290u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E2B8 = 0x0609E2B8u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E2C4 = 0x0609E2C4u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E2E6 = 0x0609E2E6u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E2E8 = 0x0609E2E8u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E2F6 = 0x0609E2F6u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E2F8 = 0x0609E2F8u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E304 = 0x0609E304u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E30A = 0x0609E30Au;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E31C = 0x0609E31Cu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E326 = 0x0609E326u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E332 = 0x0609E332u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E334 = 0x0609E334u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E338 = 0x0609E338u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E34A = 0x0609E34Au;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E358 = 0x0609E358u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E392 = 0x0609E392u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E39E = 0x0609E39Eu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3A4 = 0x0609E3A4u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3AC = 0x0609E3ACu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3C8 = 0x0609E3C8u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3D6 = 0x0609E3D6u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3D8 = 0x0609E3D8u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3EC = 0x0609E3ECu;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3F4 = 0x0609E3F4u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E3F6 = 0x0609E3F6u;  // kind 9B480 the steered flight: inner entry
constexpr uint32_t F_0609E408 = 0x0609E408u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E40C = 0x0609E40Cu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E432 = 0x0609E432u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E438 = 0x0609E438u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E43A = 0x0609E43Au;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E43E = 0x0609E43Eu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E448 = 0x0609E448u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E450 = 0x0609E450u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E46E = 0x0609E46Eu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E47E = 0x0609E47Eu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E480 = 0x0609E480u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E48C = 0x0609E48Cu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E48E = 0x0609E48Eu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E490 = 0x0609E490u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E4D8 = 0x0609E4D8u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E4E6 = 0x0609E4E6u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E4F4 = 0x0609E4F4u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E514 = 0x0609E514u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E536 = 0x0609E536u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E540 = 0x0609E540u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E56E = 0x0609E56Eu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E572 = 0x0609E572u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E5EA = 0x0609E5EAu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E616 = 0x0609E616u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E630 = 0x0609E630u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E640 = 0x0609E640u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E64E = 0x0609E64Eu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E658 = 0x0609E658u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E66C = 0x0609E66Cu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E670 = 0x0609E670u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E67C = 0x0609E67Cu;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E684 = 0x0609E684u;  // kind 9B480 the camera burst: inner entry
constexpr uint32_t F_0609E698 = 0x0609E698u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E6A0 = 0x0609E6A0u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E6B2 = 0x0609E6B2u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E6B8 = 0x0609E6B8u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E6BA = 0x0609E6BAu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E6EA = 0x0609E6EAu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E700 = 0x0609E700u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E71A = 0x0609E71Au;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E720 = 0x0609E720u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E724 = 0x0609E724u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E732 = 0x0609E732u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E73A = 0x0609E73Au;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E740 = 0x0609E740u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E742 = 0x0609E742u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E754 = 0x0609E754u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E760 = 0x0609E760u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E768 = 0x0609E768u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E772 = 0x0609E772u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E774 = 0x0609E774u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E778 = 0x0609E778u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E790 = 0x0609E790u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E794 = 0x0609E794u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E79E = 0x0609E79Eu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E7A8 = 0x0609E7A8u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E7BE = 0x0609E7BEu;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E7C8 = 0x0609E7C8u;  // kind 9B480 the dive: inner entry
constexpr uint32_t F_0609E7D4 = 0x0609E7D4u;  // kind 9B480 the dive: inner entry

// Fighter kind 9B480: inner entries of its action starters and of its basic-move and air-attack choosers.
constexpr uint32_t F_0609B48C = 0x0609B48Cu;  // kind 9B480: the set-up's last store, on into the dash starter
constexpr uint32_t F_0609B49A = 0x0609B49Au;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B49C = 0x0609B49Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B4A2 = 0x0609B4A2u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B4A4 = 0x0609B4A4u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B4B8 = 0x0609B4B8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B4BE = 0x0609B4BEu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B4CC = 0x0609B4CCu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B4D2 = 0x0609B4D2u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B4E0 = 0x0609B4E0u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B4E4 = 0x0609B4E4u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B4FC = 0x0609B4FCu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B500 = 0x0609B500u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B504 = 0x0609B504u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B508 = 0x0609B508u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B50C = 0x0609B50Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B51C = 0x0609B51Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B528 = 0x0609B528u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B534 = 0x0609B534u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B536 = 0x0609B536u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B544 = 0x0609B544u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B548 = 0x0609B548u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B54A = 0x0609B54Au;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B558 = 0x0609B558u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B55C = 0x0609B55Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B566 = 0x0609B566u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B568 = 0x0609B568u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B56A = 0x0609B56Au;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B56C = 0x0609B56Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B570 = 0x0609B570u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B572 = 0x0609B572u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B578 = 0x0609B578u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B57C = 0x0609B57Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B580 = 0x0609B580u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B58C = 0x0609B58Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B592 = 0x0609B592u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5C2 = 0x0609B5C2u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5C6 = 0x0609B5C6u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5CA = 0x0609B5CAu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5CC = 0x0609B5CCu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5CE = 0x0609B5CEu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5D0 = 0x0609B5D0u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5D2 = 0x0609B5D2u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5D4 = 0x0609B5D4u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5D8 = 0x0609B5D8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5E2 = 0x0609B5E2u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5E4 = 0x0609B5E4u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5E8 = 0x0609B5E8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5EC = 0x0609B5ECu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5EE = 0x0609B5EEu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5F0 = 0x0609B5F0u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5F8 = 0x0609B5F8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B5FE = 0x0609B5FEu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B600 = 0x0609B600u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B602 = 0x0609B602u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B606 = 0x0609B606u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B608 = 0x0609B608u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B60C = 0x0609B60Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B610 = 0x0609B610u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B614 = 0x0609B614u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B618 = 0x0609B618u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B626 = 0x0609B626u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B628 = 0x0609B628u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B62E = 0x0609B62Eu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B632 = 0x0609B632u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B642 = 0x0609B642u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B654 = 0x0609B654u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B65A = 0x0609B65Au;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B65C = 0x0609B65Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B65E = 0x0609B65Eu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B666 = 0x0609B666u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B668 = 0x0609B668u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B66C = 0x0609B66Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B66E = 0x0609B66Eu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B670 = 0x0609B670u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B67A = 0x0609B67Au;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B686 = 0x0609B686u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B692 = 0x0609B692u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B698 = 0x0609B698u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B6AE = 0x0609B6AEu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B6B2 = 0x0609B6B2u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B6B8 = 0x0609B6B8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B6BC = 0x0609B6BCu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B6BE = 0x0609B6BEu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B6C4 = 0x0609B6C4u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B6C8 = 0x0609B6C8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B6D0 = 0x0609B6D0u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B6D4 = 0x0609B6D4u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B70A = 0x0609B70Au;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B70E = 0x0609B70Eu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B718 = 0x0609B718u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B720 = 0x0609B720u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B726 = 0x0609B726u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B728 = 0x0609B728u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B72C = 0x0609B72Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B730 = 0x0609B730u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B732 = 0x0609B732u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B748 = 0x0609B748u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B74C = 0x0609B74Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B74E = 0x0609B74Eu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B750 = 0x0609B750u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B752 = 0x0609B752u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B75C = 0x0609B75Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B762 = 0x0609B762u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B764 = 0x0609B764u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B768 = 0x0609B768u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B76C = 0x0609B76Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B774 = 0x0609B774u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B776 = 0x0609B776u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B778 = 0x0609B778u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B784 = 0x0609B784u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B78C = 0x0609B78Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B796 = 0x0609B796u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B79C = 0x0609B79Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7A0 = 0x0609B7A0u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7AC = 0x0609B7ACu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7B4 = 0x0609B7B4u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7B8 = 0x0609B7B8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7BC = 0x0609B7BCu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7C0 = 0x0609B7C0u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7C6 = 0x0609B7C6u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7C8 = 0x0609B7C8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7D0 = 0x0609B7D0u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7D2 = 0x0609B7D2u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7D4 = 0x0609B7D4u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7D8 = 0x0609B7D8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7EA = 0x0609B7EAu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7EC = 0x0609B7ECu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7EE = 0x0609B7EEu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7F0 = 0x0609B7F0u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7F4 = 0x0609B7F4u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7F8 = 0x0609B7F8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7FA = 0x0609B7FAu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B7FE = 0x0609B7FEu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B800 = 0x0609B800u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B80C = 0x0609B80Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B818 = 0x0609B818u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B820 = 0x0609B820u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B82C = 0x0609B82Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B832 = 0x0609B832u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B856 = 0x0609B856u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B858 = 0x0609B858u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B85A = 0x0609B85Au;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B864 = 0x0609B864u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B866 = 0x0609B866u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B872 = 0x0609B872u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B874 = 0x0609B874u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B878 = 0x0609B878u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B87A = 0x0609B87Au;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B886 = 0x0609B886u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B890 = 0x0609B890u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B892 = 0x0609B892u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B894 = 0x0609B894u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B896 = 0x0609B896u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B8A0 = 0x0609B8A0u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B8B8 = 0x0609B8B8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B8BC = 0x0609B8BCu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B8D8 = 0x0609B8D8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B8DC = 0x0609B8DCu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B8E0 = 0x0609B8E0u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B8EA = 0x0609B8EAu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B8F6 = 0x0609B8F6u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B900 = 0x0609B900u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B904 = 0x0609B904u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B90E = 0x0609B90Eu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B930 = 0x0609B930u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B934 = 0x0609B934u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B93E = 0x0609B93Eu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B942 = 0x0609B942u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B944 = 0x0609B944u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B94A = 0x0609B94Au;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B94E = 0x0609B94Eu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B952 = 0x0609B952u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B954 = 0x0609B954u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B95A = 0x0609B95Au;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B964 = 0x0609B964u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B96C = 0x0609B96Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B96E = 0x0609B96Eu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B970 = 0x0609B970u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B97A = 0x0609B97Au;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9AA = 0x0609B9AAu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9AC = 0x0609B9ACu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9B0 = 0x0609B9B0u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9BA = 0x0609B9BAu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9C2 = 0x0609B9C2u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9C4 = 0x0609B9C4u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9C6 = 0x0609B9C6u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9CC = 0x0609B9CCu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9D2 = 0x0609B9D2u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9D4 = 0x0609B9D4u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9E4 = 0x0609B9E4u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9E8 = 0x0609B9E8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9F0 = 0x0609B9F0u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9F8 = 0x0609B9F8u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609B9FE = 0x0609B9FEu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609BA00 = 0x0609BA00u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609BA06 = 0x0609BA06u;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609BA0C = 0x0609BA0Cu;  // kind 9B480 action starters: inner entry
constexpr uint32_t F_0609E89A = 0x0609E89Au;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E89E = 0x0609E89Eu;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E8B0 = 0x0609E8B0u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E8B8 = 0x0609E8B8u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E8BE = 0x0609E8BEu;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E8CC = 0x0609E8CCu;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E8EC = 0x0609E8ECu;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E8F0 = 0x0609E8F0u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E954 = 0x0609E954u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E968 = 0x0609E968u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E974 = 0x0609E974u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E978 = 0x0609E978u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E992 = 0x0609E992u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E99A = 0x0609E99Au;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E9A8 = 0x0609E9A8u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E9B6 = 0x0609E9B6u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E9C2 = 0x0609E9C2u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E9C8 = 0x0609E9C8u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E9EE = 0x0609E9EEu;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E9F8 = 0x0609E9F8u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609E9FE = 0x0609E9FEu;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609EA08 = 0x0609EA08u;  // kind 9B480 basic-move chooser: inner entry
constexpr uint32_t F_0609EBD4 = 0x0609EBD4u;  // kind 9B480 air-attack chooser: inner entry
constexpr uint32_t F_0609EBE2 = 0x0609EBE2u;  // kind 9B480 air-attack chooser: inner entry
constexpr uint32_t F_0609EC14 = 0x0609EC14u;  // kind 9B480 air-attack chooser: inner entry
constexpr uint32_t F_0609EC1C = 0x0609EC1Cu;  // kind 9B480 air-attack chooser: inner entry
constexpr uint32_t F_0609EC24 = 0x0609EC24u;  // kind 9B480 air-attack chooser: inner entry
constexpr uint32_t F_0609EC2E = 0x0609EC2Eu;  // kind 9B480 air-attack chooser: inner entry
constexpr uint32_t F_0609EC30 = 0x0609EC30u;  // kind 9B480 air-attack chooser: inner entry
constexpr uint32_t F_0609EC44 = 0x0609EC44u;  // kind 9B480 air-attack chooser: inner entry
constexpr uint32_t F_0609EC58 = 0x0609EC58u;  // kind 9B480 air-attack chooser: inner entry
constexpr uint32_t F_0609EC5A = 0x0609EC5Au;  // kind 9B480 air-attack chooser: inner entry
constexpr uint32_t F_0609EC5E = 0x0609EC5Eu;  // kind 9B480 air-attack chooser: inner entry
constexpr uint32_t F_0609EC66 = 0x0609EC66u;  // kind 9B480 air-attack chooser: inner entry
constexpr uint32_t F_0609EC6A = 0x0609EC6Au;  // kind 9B480 air-attack chooser: inner entry
constexpr uint32_t F_0609EC6C = 0x0609EC6Cu;  // kind 9B480 air-attack chooser: inner entry

// Fighter kind of 060A1424: the set-up, the action starters, the move-input check, the motion steps,
// the move choosers and the reaction step.
constexpr uint32_t KIND1424_PARAMS = 0x060D85E0u;    // the kind's parameter record (image data)
constexpr uint32_t KIND1424_MODES = 0x060A5270u;     // s16 x 22: modes 26..47, offsets from 060A526E
constexpr uint32_t KIND1424_BLOCKS = 0x060A526Eu;    // the base of the motion step's case blocks
constexpr sh2_saves SAVES_060A15B2{14, SH2_PR, 14};  // the lane change's return slot: R14 twice
constexpr sh2_saves SAVES_060A4C6E{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A4E6A{14, 13, 12, 11, 10, SH2_PR};  // and a 4-byte local
constexpr sh2_saves SAVES_060A5032{14, 13};                      // the command chooser's closing fragment
constexpr sh2_saves SAVES_060A5038{SH2_PR};                      // and a 4-byte local
constexpr sh2_saves SAVES_060A50AA{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060A51B2{14, 13, 12};  // the sequence chooser's closing fragment
constexpr sh2_saves SAVES_060A51E8{14, SH2_PR};  // also 060A524A and 060A53EE
constexpr uint32_t F_060A142C = 0x060A142Cu;     // kind 1424 the set-up: the scale from R2
constexpr uint32_t F_060A1432 = 0x060A1432u;     // kind 1424 starter 23/19, 6.0 forward
constexpr uint32_t F_060A144C = 0x060A144Cu;     // kind 1424 starter 23/19: the mode byte from R2
constexpr uint32_t F_060A1452 =
    0x060A1452u;  // kind 1424 starter 23/19: the stance from R4, the speed from R3
constexpr uint32_t F_060A145A = 0x060A145Au;  // kind 1424 starter 23/19: +212 from R4
constexpr uint32_t F_060A1460 = 0x060A1460u;  // kind 1424 starter 23/19: the return (R14 popped in its slot)
constexpr uint32_t F_060A1464 = 0x060A1464u;  // kind 1424 starter 24/19, 6.0 back
constexpr uint32_t F_060A148A = 0x060A148Au;  // kind 1424 starter 24/19: the speed at +R0 from R3
constexpr uint32_t F_060A148C = 0x060A148Cu;  // kind 1424 starter 24/19: +212 from R4
constexpr uint32_t F_060A1496 = 0x060A1496u;  // kind 1424 starter 184/27 onto the floor
constexpr uint32_t F_060A149C = 0x060A149Cu;  // kind 1424 starter 184/27: calls the routine R3
constexpr uint32_t F_060A14AC =
    0x060A14ACu;  // kind 1424 starter 184/27: the writes from the action on (R3, R2)
constexpr uint32_t F_060A14BC = 0x060A14BCu;  // kind 1424 starter 184/27: the stance and +212 from R4
constexpr uint32_t F_060A14C4 = 0x060A14C4u;  // kind 1424 starter 184/27: the return
constexpr uint32_t F_060A14CA = 0x060A14CAu;  // kind 1424 starter 192/28
constexpr uint32_t F_060A14CC = 0x060A14CCu;  // kind 1424 starter 192/28: pushes PR on
constexpr uint32_t F_060A14CE = 0x060A14CEu;  // kind 1424 starter 192/28: R14 = R4 and the rest
constexpr uint32_t F_060A14F4 =
    0x060A14F4u;  // kind 1424 starter 192/28: the return's slot, on into the charge
constexpr uint32_t F_060A14F6 = 0x060A14F6u;  // kind 1424 starter 52/30, the gauge charge
constexpr uint32_t F_060A1510 =
    0x060A1510u;  // kind 1424 starter 52/30: the mode from R2, the stance and +212 from R4
constexpr uint32_t F_060A1518 = 0x060A1518u;  // kind 1424 starter 52/30: in its stores
constexpr uint32_t F_060A1522 = 0x060A1522u;  // kind 1424 starter 64/29
constexpr uint32_t F_060A1528 = 0x060A1528u;  // kind 1424 starter 64/29: the reset's call
constexpr uint32_t F_060A1530 = 0x060A1530u;  // kind 1424 starter 64/29: the speed clear's slot alone
constexpr uint32_t F_060A1542 = 0x060A1542u;  // kind 1424 starter 64/29: the stance at +R0 and +212 from R4
constexpr uint32_t F_060A1570 = 0x060A1570u;  // kind 1424 starter 50/26, the depth-line change
constexpr uint32_t F_060A1574 = 0x060A1574u;  // kind 1424 depth-line change: the action reset
constexpr uint32_t F_060A157A = 0x060A157Au;  // kind 1424 depth-line change: the speed clear
constexpr uint32_t F_060A157E = 0x060A157Eu;  // kind 1424 depth-line change: the speed clear's slot alone
constexpr uint32_t F_060A1590 = 0x060A1590u;  // kind 1424 depth-line change: the mode from R2, the lane tests
constexpr uint32_t F_060A15A6 =
    0x060A15A6u;  // kind 1424 depth-line change: from the far lane, the held bits R1 & R3
constexpr uint32_t F_060A15AC =
    0x060A15ACu;  // kind 1424 depth-line change: the target at +R0 from R6 and the return
constexpr uint32_t F_060A15B2 =
    0x060A15B2u;  // kind 1424 depth-line change: the return's slot, on into the middle lane's test
constexpr uint32_t F_060A15C8 =
    0x060A15C8u;  // kind 1424 depth-line change: the target from R7 and the return
constexpr uint32_t F_060A15DC =
    0x060A15DCu;  // kind 1424 depth-line change: from the near lane, the held word R3
constexpr uint32_t F_060A15EC = 0x060A15ECu;  // kind 1424 depth-line change: the lane R4 without the bits
constexpr uint32_t F_060A15EE = 0x060A15EEu;  // kind 1424 depth-line change: the lane R4 on T
constexpr uint32_t F_060A1608 = 0x060A1608u;  // kind 1424 depth-line change: the far lane R4 against R5
constexpr uint32_t F_060A1610 = 0x060A1610u;  // kind 1424 depth-line change: the return
constexpr uint32_t F_060A1614 =
    0x060A1614u;  // kind 1424 depth-line change: the return's slot, on into 160/31
constexpr uint32_t F_060A1616 = 0x060A1616u;  // kind 1424 starter 160/31 (16 points)
constexpr uint32_t F_060A1624 = 0x060A1624u;  // kind 1424 starter 160/31: the payment's result R0 tested
constexpr uint32_t F_060A162E = 0x060A162Eu;  // kind 1424 starter 160/31: the writes
constexpr uint32_t F_060A1634 =
    0x060A1634u;  // kind 1424 starter 160/31: the action from R2, the mode from R3
constexpr uint32_t F_060A163C = 0x060A163Cu;  // kind 1424 starter 160/31: the stance from R2
constexpr uint32_t F_060A1640 = 0x060A1640u;  // kind 1424 starter 160/31: the return
constexpr uint32_t F_060A1646 = 0x060A1646u;  // kind 1424 starter 161/32 (16 points)
constexpr uint32_t F_060A164A = 0x060A164Au;  // kind 1424 starter 161/32: both pushed
constexpr uint32_t F_060A164E = 0x060A164Eu;  // kind 1424 starter 161/32: the payment through R3
constexpr uint32_t F_060A169C = 0x060A169Cu;  // kind 1424 starter 162/33 (4 points)
constexpr uint32_t F_060A16C0 =
    0x060A16C0u;  // kind 1424 starter 162/33: the mode from R3, the stance from R2
constexpr uint32_t F_060A16C6 = 0x060A16C6u;  // kind 1424 starter 162/33: the return
constexpr uint32_t F_060A16CC = 0x060A16CCu;  // kind 1424 starter 163/34 (8 points)
constexpr uint32_t F_060A16D4 = 0x060A16D4u;  // kind 1424 starter 163/34: the payment through R3
constexpr uint32_t F_060A16E0 = 0x060A16E0u;  // kind 1424 starter 163/34: the reset through R3
constexpr uint32_t F_060A16E8 = 0x060A16E8u;  // kind 1424 starter 163/34: the action from R2 on
constexpr uint32_t F_060A16F2 = 0x060A16F2u;  // kind 1424 starter 163/34: the stance from R2
constexpr uint32_t F_060A16FC = 0x060A16FCu;  // kind 1424 starter 168/35 (16 points)
constexpr uint32_t F_060A1724 = 0x060A1724u;  // kind 1424 starter 168/35: the stance at +R0 from R2
constexpr uint32_t F_060A172C = 0x060A172Cu;  // kind 1424 starter 169/36 (16 points)
constexpr uint32_t F_060A1730 = 0x060A1730u;  // kind 1424 starter 169/36: R3 the payment
constexpr uint32_t F_060A1732 = 0x060A1732u;  // kind 1424 starter 169/36: pushes PR, the payment
constexpr uint32_t F_060A173A = 0x060A173Au;  // kind 1424 starter 169/36: the payment's result R0 tested
constexpr uint32_t F_060A173C = 0x060A173Cu;  // kind 1424 starter 169/36: on T
constexpr uint32_t F_060A1746 = 0x060A1746u;  // kind 1424 starter 169/36: the action from R2 on
constexpr uint32_t F_060A1754 = 0x060A1754u;  // kind 1424 starter 169/36: the stance at +R0 from R2
constexpr uint32_t F_060A177C = 0x060A177Cu;  // kind 1424 starter 224/39: the writes from the action on
constexpr uint32_t F_060A178A = 0x060A178Au;  // kind 1424 starter 224/39: the stance at +R0 and +212 from R4
constexpr uint32_t F_060A1790 = 0x060A1790u;  // kind 1424 starter 224/39: at its stores' end
constexpr uint32_t F_060A179C = 0x060A179Cu;  // kind 1424 starter 225/40: the payment on
constexpr uint32_t F_060A17EC = 0x060A17ECu;  // kind 1424 starter 176/37 (16 points; 224/39 in action 225)
constexpr uint32_t F_060A1804 = 0x060A1804u;  // kind 1424 starter 176/37: the action R3 against R2
constexpr uint32_t F_060A1830 = 0x060A1830u;  // kind 1424 starter 178/38 (4 points; 225/40 in action 225)
constexpr uint32_t F_060A1834 = 0x060A1834u;  // kind 1424 starter 178/38: R3 the payment, pushes PR
constexpr uint32_t F_060A1838 = 0x060A1838u;  // kind 1424 starter 178/38: the payment through R3
constexpr uint32_t F_060A185A = 0x060A185Au;  // kind 1424 starter 178/38: the reset's slot alone
constexpr uint32_t F_060A187C = 0x060A187Cu;  // kind 1424 starter 53/41: the reset's slot alone
constexpr uint32_t F_060A1880 = 0x060A1880u;  // kind 1424 starter 53/41: the speed clear through R2
constexpr uint32_t F_060A18A0 = 0x060A18A0u;  // kind 1424 starter 216/42
constexpr uint32_t F_060A18A2 = 0x060A18A2u;  // kind 1424 starter 216/42: pushes PR on
constexpr uint32_t F_060A18BE = 0x060A18BEu;  // kind 1424 starter 216/42: the stance from R3
constexpr uint32_t F_060A18C8 = 0x060A18C8u;  // kind 1424 starter 219/43
constexpr uint32_t F_060A1908 = 0x060A1908u;  // kind 1424 starter 220/44 (32 points)
constexpr uint32_t F_060A190E = 0x060A190Eu;  // kind 1424 starter 220/44: pushes PR on
constexpr uint32_t F_060A1910 = 0x060A1910u;  // kind 1424 starter 220/44: the payment through R3
constexpr uint32_t F_060A1932 =
    0x060A1932u;  // kind 1424 starter 220/44: the mode from R2, the stance from R3
constexpr uint32_t F_060A193E = 0x060A193Eu;  // kind 1424 starter 221/45 (32 points)
constexpr uint32_t F_060A1950 = 0x060A1950u;  // kind 1424 starter 221/45: paid, the calls and the writes
constexpr uint32_t F_060A196E = 0x060A196Eu;  // kind 1424 starter 221/45: the return
constexpr uint32_t F_060A1972 = 0x060A1972u;  // kind 1424 starter 221/45: the return's slot, on into 221/46
constexpr uint32_t F_060A1974 = 0x060A1974u;  // kind 1424 starter 221/46 (32 points)
constexpr uint32_t F_060A1976 = 0x060A1976u;  // kind 1424 starter 221/46: R14 pushed
constexpr uint32_t F_060A1978 = 0x060A1978u;  // kind 1424 starter 221/46: R3 the payment
constexpr uint32_t F_060A197A = 0x060A197Au;  // kind 1424 starter 221/46: pushes PR, the payment
constexpr uint32_t F_060A199C = 0x060A199Cu;  // kind 1424 starter 221/46: in its stores
constexpr uint32_t F_060A19B4 = 0x060A19B4u;  // kind 1424 starter 226/47: the payment's slot alone
constexpr uint32_t F_060A19DE = 0x060A19DEu;  // kind 1424 starter 226/47: the stance at +R0 from R2
constexpr uint32_t F_060A19E2 = 0x060A19E2u;  // kind 1424 starter 226/47: the return
constexpr uint32_t F_060A3B30 = 0x060A3B30u;  // kind 1424 mode 47, the charge and release
constexpr uint32_t F_060A4C72 = 0x060A4C72u;  // kind 1424 move-input check: R14 and R13 pushed, PR on
constexpr uint32_t F_060A4C9C = 0x060A4C9Cu;  // kind 1424 move-input check: slots 12 to 14
constexpr uint32_t F_060A4CBC = 0x060A4CBCu;  // kind 1424 basic-move chooser
constexpr uint32_t F_060A4D22 = 0x060A4D22u;  // kind 1424 basic-move chooser: button 0x02 by R6 and R7
constexpr uint32_t F_060A4D84 = 0x060A4D84u;  // kind 1424 basic-move chooser: the standing turn to facing 0
constexpr uint32_t F_060A4DA6 = 0x060A4DA6u;  // kind 1424 basic-move chooser: the low turn on T
constexpr uint32_t F_060A4E1C = 0x060A4E1Cu;  // kind 1424 basic-move chooser: the walk on T
constexpr uint32_t F_060A4E6A = 0x060A4E6Au;  // kind 1424 command chooser
constexpr uint32_t F_060A4E6C = 0x060A4E6Cu;  // kind 1424 command chooser: R14 pushed, pushes R13 on
constexpr uint32_t F_060A4E70 = 0x060A4E70u;  // kind 1424 command chooser: pushes R12 on
constexpr uint32_t F_060A4E9C = 0x060A4E9Cu;  // kind 1424 command chooser: slot 2's facing 0
constexpr uint32_t F_060A4EA0 = 0x060A4EA0u;  // kind 1424 command chooser: slot 2's call
constexpr uint32_t F_060A4ED0 = 0x060A4ED0u;  // kind 1424 command chooser: slot 3
constexpr uint32_t F_060A4EDE = 0x060A4EDEu;  // kind 1424 command chooser: slot 3's call through R3
constexpr uint32_t F_060A4EE2 = 0x060A4EE2u;  // kind 1424 command chooser: after slot 3's call
constexpr uint32_t F_060A4EEE = 0x060A4EEEu;  // kind 1424 command chooser: slot 4 on T
constexpr uint32_t F_060A4EF4 = 0x060A4EF4u;  // kind 1424 command chooser: slot 4's test of R0
constexpr uint32_t F_060A4F2C = 0x060A4F2Cu;  // kind 1424 command chooser: no direction, button 0x04 in R4
constexpr uint32_t F_060A4F30 = 0x060A4F30u;  // kind 1424 command chooser: no direction, 160/31
constexpr uint32_t F_060A4F3C = 0x060A4F3Cu;  // kind 1424 command chooser: the direction rules
constexpr uint32_t F_060A4F52 = 0x060A4F52u;  // kind 1424 command chooser: a call's slot, R0 = 1, the exit
constexpr uint32_t F_060A4F56 = 0x060A4F56u;  // kind 1424 command chooser: R0 = 1 alone, on to button 0x04
constexpr uint32_t F_060A4F5E = 0x060A4F5Eu;  // kind 1424 command chooser: 161/32 through R3, then the box
constexpr uint32_t F_060A4F66 = 0x060A4F66u;  // kind 1424 command chooser: the box request
constexpr uint32_t F_060A4F7E = 0x060A4F7Eu;  // kind 1424 command chooser: the box request's second half
constexpr uint32_t F_060A4F98 = 0x060A4F98u;  // kind 1424 command chooser: after the box request's call
constexpr uint32_t F_060A4FAC = 0x060A4FACu;  // kind 1424 command chooser: after 0x20's 162/33
constexpr uint32_t F_060A4FE6 = 0x060A4FE6u;  // kind 1424 command chooser: the return of 1
constexpr uint32_t F_060A4FFE = 0x060A4FFEu;  // kind 1424 command chooser: button 0x04 in R4 with 0x20 held
constexpr uint32_t F_060A5000 = 0x060A5000u;  // kind 1424 command chooser: 169/36 on T clear
constexpr uint32_t F_060A5010 = 0x060A5010u;  // kind 1424 command chooser: the gauge rule (R2 = the gauge)
constexpr uint32_t F_060A5032 = 0x060A5032u;  // kind 1424 command chooser: R13 and R14 popped, the return
constexpr uint32_t F_060A5038 = 0x060A5038u;  // kind 1424 special-button chooser
constexpr uint32_t F_060A5044 = 0x060A5044u;  // kind 1424 special-button chooser: the local from R3
constexpr uint32_t F_060A504A = 0x060A504Au;  // kind 1424 special-button chooser: the new presses R5
constexpr uint32_t F_060A5056 = 0x060A5056u;  // kind 1424 special-button chooser: 0x20's copy, R6 &= R5, T
constexpr uint32_t F_060A505A = 0x060A505Au;  // kind 1424 special-button chooser: 0x20's copy on T
constexpr uint32_t F_060A5098 = 0x060A5098u;  // kind 1424 special-button chooser: the return of 1
constexpr uint32_t F_060A509E = 0x060A509Eu;  // kind 1424 special-button chooser: the return of 0
constexpr uint32_t F_060A50AA = 0x060A50AAu;  // kind 1424 sequence chooser
constexpr uint32_t F_060A50B0 = 0x060A50B0u;  // kind 1424 sequence chooser: pushes R12 on
constexpr uint32_t F_060A50C0 = 0x060A50C0u;  // kind 1424 sequence chooser: slot 1's call through R2
constexpr uint32_t F_060A50F6 = 0x060A50F6u;  // kind 1424 sequence chooser: slot 8
constexpr uint32_t F_060A510E = 0x060A510Eu;  // kind 1424 sequence chooser: the return of 1 after slot 8
constexpr uint32_t F_060A5110 = 0x060A5110u;  // kind 1424 sequence chooser: slot 9
constexpr uint32_t F_060A512C = 0x060A512Cu;  // kind 1424 sequence chooser: the 0x1000 test on T
constexpr uint32_t F_060A513A = 0x060A513Au;  // kind 1424 sequence chooser: slot 12 through R2
constexpr uint32_t F_060A514A = 0x060A514Au;  // kind 1424 sequence chooser: slot 13
constexpr uint32_t F_060A5152 = 0x060A5152u;  // kind 1424 sequence chooser: slot 13, facing 1 from R12
constexpr uint32_t F_060A515C = 0x060A515Cu;  // kind 1424 sequence chooser: after slot 13's call
constexpr uint32_t F_060A5162 = 0x060A5162u;  // kind 1424 sequence chooser: slot 10's rule (R12 = 1)
constexpr uint32_t F_060A5166 = 0x060A5166u;  // kind 1424 sequence chooser: slot 10
constexpr uint32_t F_060A516C = 0x060A516Cu;  // kind 1424 sequence chooser: slot 10's facing
constexpr uint32_t F_060A516E = 0x060A516Eu;  // kind 1424 sequence chooser: slot 10, facing from R13
constexpr uint32_t F_060A5184 = 0x060A5184u;  // kind 1424 sequence chooser: slot 11 on T
constexpr uint32_t F_060A5186 = 0x060A5186u;  // kind 1424 sequence chooser: slot 11, facing 1 from R12
constexpr uint32_t F_060A519A = 0x060A519Au;  // kind 1424 sequence chooser: slot 14
constexpr uint32_t F_060A51AC = 0x060A51ACu;  // kind 1424 sequence chooser: the return of 0
constexpr uint32_t F_060A51B2 = 0x060A51B2u;  // kind 1424 sequence chooser: R12 to R14 popped, the return
constexpr uint32_t F_060A51BA = 0x060A51BAu;  // kind 1424: R0 = 0 (called by nothing)
constexpr uint32_t F_060A51F0 = 0x060A51F0u;  // kind 1424 check step: the reaction byte at +R0
constexpr uint32_t F_060A5200 = 0x060A5200u;  // kind 1424 check step: the basic-move chooser's slot alone
constexpr uint32_t F_060A520E = 0x060A520Eu;  // kind 1424 check step: after the sequence chooser
constexpr uint32_t F_060A5220 = 0x060A5220u;  // kind 1424 check step: the command bit's test, R0 = 273
constexpr uint32_t F_060A523C = 0x060A523Cu;  // kind 1424 check step: after the special-button chooser
constexpr uint32_t F_060A523E = 0x060A523Eu;  // kind 1424 check step: the last test and the return
constexpr uint32_t F_060A52B6 = 0x060A52B6u;  // kind 1424 motion step: after mode 28
constexpr uint32_t F_060A52BA = 0x060A52BAu;  // kind 1424 motion step: mode 29's block
constexpr uint32_t F_060A52CA = 0x060A52CAu;  // kind 1424 motion step: after mode 30
constexpr uint32_t F_060A52CC = 0x060A52CCu;  // kind 1424 motion step: mode 30's closing slot, into mode 31
constexpr uint32_t F_060A532A = 0x060A532Au;  // kind 1424 motion step: mode 40's call through R3
constexpr uint32_t F_060A5370 = 0x060A5370u;  // kind 1424 motion step: mode 47's call through R3
constexpr uint32_t F_060A53E8 = 0x060A53E8u;  // kind 1424 motion step: the return
constexpr uint32_t F_060A542E = 0x060A542Eu;  // kind 1424 reaction step: the sign of +242 on T
constexpr uint32_t F_060A5432 =
    0x060A5432u;  // kind 1424 reaction step: the floor test (R0 = 120, R4 the reaction)
constexpr uint32_t F_060A545C = 0x060A545Cu;  // kind 1424 reaction step: on to the shared reactions

// Object types 55 and 57: the set-up and the fifteen action starters.
constexpr uint32_t KIND55_PARAMS = 0x060D8860u;  // type 55's parameter record (image data)
constexpr uint32_t KIND57_PARAMS = 0x060D88A0u;  // type 57's parameter record (image data)
constexpr uint32_t F_060A5EDC = 0x060A5EDCu;  // types 55/57 the set-up: the type tests (R0 = 256, R5 = 256)
constexpr uint32_t F_060A5EE4 = 0x060A5EE4u;  // types 55/57 the set-up: type 55's stores (R5 as found)
constexpr uint32_t F_060A5F08 = 0x060A5F08u;  // types 55/57 starter 23/26
constexpr uint32_t F_060A5F0C = 0x060A5F0Cu;  // types 55/57 starter 23/26: from the reset, R14 and PR pushed
constexpr uint32_t F_060A5F1C = 0x060A5F1Cu;  // types 55/57 starter 23/26: the action at +R0 from R3 on
constexpr uint32_t F_060A5F38 =
    0x060A5F38u;  // types 55/57: R14 popped in 23/26's return slot, on into 060A5F3A
constexpr uint32_t F_060A5F3A = 0x060A5F3Au;  // types 55/57 starter 220/27
constexpr uint32_t F_060A5F62 = 0x060A5F62u;  // types 55/57 starter 220/27: +212 from R4 (R0 += 76)
constexpr uint32_t F_060A5F6C = 0x060A5F6Cu;  // types 55/57 starter 24/26: R14 pushed
constexpr uint32_t F_060A5F6E = 0x060A5F6Eu;  // types 55/57 starter 24/26: pushes PR on
constexpr uint32_t F_060A5F9E = 0x060A5F9Eu;  // types 55/57 starter 184/2 onto the floor
constexpr uint32_t F_060A5FA0 = 0x060A5FA0u;  // types 55/57 starter 184/2: pushes PR on
constexpr uint32_t F_060A5FA4 = 0x060A5FA4u;  // types 55/57 starter 184/2: calls the routine R3
constexpr uint32_t F_060A5FA6 = 0x060A5FA6u;  // types 55/57 starter 184/2: the reset's slot alone (R14 = R4)
constexpr uint32_t F_060A5FAE = 0x060A5FAEu;  // types 55/57 starter 184/2: the writes
constexpr uint32_t F_060A5FD2 = 0x060A5FD2u;  // types 55/57 starter 160/28, the momentum kept
constexpr uint32_t F_060A5FE6 = 0x060A5FE6u;  // types 55/57 starter 160/28: the speed clear's slot alone
constexpr uint32_t F_060A5FF8 =
    0x060A5FF8u;  // types 55/57 starter 160/28: the stance at +R0 from R4, word +180
constexpr uint32_t F_060A6000 = 0x060A6000u;  // types 55/57 starter 160/28: PR popped, the end through R3
constexpr uint32_t F_060A6002 = 0x060A6002u;  // types 55/57 starter 160/28: R14 popped, on through R3
constexpr uint32_t F_060A603C = 0x060A603Cu;  // types 55/57 starter 161/29, the momentum kept
constexpr uint32_t F_060A6046 = 0x060A6046u;  // types 55/57 starter 161/29: after the carried speed's call
constexpr uint32_t F_060A606E = 0x060A606Eu;  // types 55/57 starter 162/30, the momentum kept
constexpr uint32_t F_060A6094 =
    0x060A6094u;  // types 55/57 starter 162/30: the mode at +R0, the stance from R2
constexpr uint32_t F_060A60A0 = 0x060A60A0u;  // types 55/57 starter 168/31, the momentum kept
constexpr uint32_t F_060A60B4 = 0x060A60B4u;  // types 55/57 starter 168/31: the speed clear's slot alone
constexpr uint32_t F_060A60D2 = 0x060A60D2u;  // types 55/57 starter 169/32, the momentum kept
constexpr uint32_t F_060A60D4 = 0x060A60D4u;  // types 55/57 starter 169/32: pushes PR on
constexpr uint32_t F_060A60EC = 0x060A60ECu;  // types 55/57 starter 169/32: the action's store
constexpr uint32_t F_060A6104 = 0x060A6104u;  // types 55/57 starter 170/33, the momentum kept
constexpr uint32_t F_060A610A = 0x060A610Au;  // types 55/57 starter 170/33: calls the routine R3
constexpr uint32_t F_060A6136 = 0x060A6136u;  // types 55/57 starter 178/34, the speeds kept
constexpr uint32_t F_060A6178 = 0x060A6178u;  // types 55/57 starter 216/35
constexpr uint32_t F_060A617E = 0x060A617Eu;  // types 55/57 starter 216/35: calls the routine R3
constexpr uint32_t F_060A618E = 0x060A618Eu;  // types 55/57 starter 216/35: the motion mode's store
constexpr uint32_t F_060A619C = 0x060A619Cu;  // types 55/57 starter 216/35: the stance's store
constexpr uint32_t F_060A61A4 =
    0x060A61A4u;  // types 55/57 starter 216/35: the speeds from R3 and R2, +212 from R4
constexpr uint32_t F_060A61B4 = 0x060A61B4u;  // types 55/57 starter 217/36
constexpr uint32_t F_060A61C8 = 0x060A61C8u;  // types 55/57 starter 217/36: the action at +R0 from R3 on
constexpr uint32_t F_060A61E0 = 0x060A61E0u;  // types 55/57 starter 218/37
constexpr uint32_t F_060A6208 = 0x060A6208u;  // types 55/57 starter 218/37: word +180's store
constexpr uint32_t F_060A621E = 0x060A621Eu;  // types 55/57 starter 219/38
constexpr uint32_t F_060A6228 = 0x060A6228u;  // types 55/57 starter 219/38: after the action reset
constexpr uint32_t F_060A6234 =
    0x060A6234u;  // types 55/57 starter 219/38: the action from R3, the mode from R2 on
constexpr uint32_t F_060A6254 = 0x060A6254u;  // types 55/57 starter 219/38: the return
constexpr uint32_t KIND55_COMMANDS_10 = 0x060D7A5Au;
constexpr uint32_t KIND55_COMMANDS_11 = 0x060D7A6Cu;
constexpr uint32_t F_060A8070 = 0x060A8070u;  // types 55/57 move-input check: slot 12 delay slot
constexpr uint32_t F_060A808A = 0x060A808Au;  // types 55/57 movement commands
constexpr uint32_t F_060A8090 =
    0x060A8090u;  // types 55/57 movement commands: the rules from the held word's read
constexpr uint32_t F_060A809C =
    0x060A809Cu;  // types 55/57 movement commands: the depth jump's slot alone (R14 popped)
constexpr uint32_t F_060A80EA = 0x060A80EAu;  // types 55/57 movement commands: T from the crouch flag R2
constexpr uint32_t F_060A80EC = 0x060A80ECu;  // types 55/57 movement commands: the turns on T (crouch flag 0)
constexpr uint32_t F_060A8104 =
    0x060A8104u;  // types 55/57 movement commands: the standing turn to facing 0 on R0
constexpr uint32_t F_060A8192 = 0x060A8192u;  // types 55/57 movement commands: the crouching turn to facing 0
constexpr uint32_t F_060A819C =
    0x060A819Cu;  // types 55/57 movement commands: that turn's slot alone (R14 popped)
constexpr uint32_t F_060A81C4 = 0x060A81C4u;  // types 55/57 movement commands: crouching, stand up or on
constexpr uint32_t F_060A81E0 = 0x060A81E0u;  // types 55/57 movement commands: the walk's direction test on T
constexpr uint32_t F_060A81FA = 0x060A81FAu;  // types 55/57 movement commands: the walk on T (facing 1)
constexpr uint32_t F_060A8208 = 0x060A8208u;  // types 55/57 movement commands: the walk jump's delay slot
constexpr uint32_t F_060A820E = 0x060A820Eu;  // types 55/57 movement commands: the stop on T (action 22)
constexpr sh2_saves SAVES_060A8208{14, 14};   // the walk's delay slot: R14 popped, then the routine's own
constexpr uint32_t F_060A823C = 0x060A823Cu;  // types 55/57 dash and attack commands
constexpr uint32_t F_060A825C = 0x060A825Cu;  // types 55/57 dash and attack: the slot rules (R4 = the action)
constexpr uint32_t F_060A8262 = 0x060A8262u;  // types 55/57 dash and attack: slot 2's test
constexpr uint32_t F_060A82B8 = 0x060A82B8u;  // types 55/57 dash and attack: R12 = D, R4 = 4, the presses
constexpr uint32_t F_060A82BC = 0x060A82BCu;  // types 55/57 dash and attack: the presses at +R0 (420)
constexpr uint32_t F_060A82CA = 0x060A82CAu;  // types 55/57 dash and attack: no direction
constexpr uint32_t F_060A82E8 = 0x060A82E8u;  // types 55/57 dash and attack: one side (R11 = 32)
constexpr uint32_t F_060A82FE = 0x060A82FEu;  // types 55/57 dash and attack: 163's call slot alone, the end
constexpr uint32_t F_060A8328 = 0x060A8328u;  // types 55/57 dash and attack: button 0x04 with one side
constexpr uint32_t F_060A8336 = 0x060A8336u;  // types 55/57 dash and attack: the box request after 161/29
constexpr uint32_t F_060A833C = 0x060A833Cu;  // types 55/57 dash and attack: the box request's first fields
constexpr uint32_t F_060A834C = 0x060A834Cu;  // types 55/57 dash and attack: the box request's last fields
constexpr uint32_t F_060A8372 = 0x060A8372u;  // types 55/57 dash and attack: down alone on T
constexpr uint32_t F_060A8396 = 0x060A8396u;  // types 55/57 dash and attack: down with other bits
constexpr uint32_t F_060A83A4 = 0x060A83A4u;  // types 55/57 dash and attack: down with others, button 0x04
constexpr uint32_t F_060A83C2 = 0x060A83C2u;  // types 55/57 velocity-keeping commands
constexpr uint32_t F_060A83D8 = 0x060A83D8u;  // types 55/57 velocity-keeping: the slot rules on T
constexpr uint32_t F_060A844E = 0x060A844Eu;  // types 55/57 velocity-keeping: the buttons (R0 = 420)
constexpr uint32_t F_060A84A2 = 0x060A84A2u;  // types 55/57 sequence commands
constexpr sh2_saves SAVES_060A84A2{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 32 bytes of locals
constexpr uint32_t F_060A84DC = 0x060A84DCu;  // types 55/57 sequence commands: slot 14 on R5, R7, R11 = 4
constexpr uint32_t F_060A84FC = 0x060A84FCu;  // types 55/57 sequence commands: slot 14's button 0x01 test
constexpr uint32_t F_060A850C = 0x060A850Cu;  // types 55/57 sequence commands: the end with R0 = 1
constexpr uint32_t F_060A854C = 0x060A854Cu;  // types 55/57 sequence commands: the flags' reads
constexpr uint32_t F_060A856A = 0x060A856Au;  // types 55/57 sequence commands: slot 12 from R3 = +288
constexpr uint32_t F_060A8574 = 0x060A8574u;  // types 55/57 sequence commands: flags 13, 10, 11, the buttons
constexpr uint32_t F_060A85AE = 0x060A85AEu;  // types 55/57 sequence commands: slot 8's starter R3 with 0x01
constexpr uint32_t F_060A85B8 = 0x060A85B8u;  // types 55/57 sequence commands: button 0x01 from slot 9 on
constexpr uint32_t F_060A85FE = 0x060A85FEu;  // types 55/57 sequence commands: the end with R0 = R12
constexpr uint32_t F_060A860E = 0x060A860Eu;  // types 55/57 sequence commands: starter R3, slot 10
constexpr uint32_t F_060A8626 = 0x060A8626u;  // types 55/57 sequence commands: slot 11's starter R3 with 0x01
constexpr uint32_t F_060A8660 = 0x060A8660u;  // types 55/57 sequence commands: slot 8's case with 0x04
constexpr uint32_t F_060A869C = 0x060A869Cu;  // types 55/57 sequence commands: the end with R0 = 1
constexpr uint32_t F_060A86A2 = 0x060A86A2u;  // types 55/57 sequence commands: button 0x04, slot 13 in R0
constexpr uint32_t F_060A86BA = 0x060A86BAu;  // types 55/57 sequence commands: button 0x04, slot 10 in R0
constexpr uint32_t F_060A86BC = 0x060A86BCu;  // types 55/57 sequence commands: slot 10's test again
constexpr uint32_t F_060A86C0 = 0x060A86C0u;  // types 55/57 sequence commands: slot 10's 217/36, facing 0
constexpr uint32_t F_060A86D6 = 0x060A86D6u;  // types 55/57 sequence commands: R0 = 187 alone, into 060A86D8
constexpr uint32_t F_060A86D8 = 0x060A86D8u;  // types 55/57 sequence commands: slot 11's 217/36, facing 1
constexpr uint32_t F_060A8706 = 0x060A8706u;  // types 55/57 sequence commands: PR, R8 to R14 popped
constexpr uint32_t F_060A870E = 0x060A870Eu;  // types 55/57 sequence commands: R11, R12, R13, R14 popped
constexpr sh2_saves SAVES_060A870E{14, 13, 12, 11};      // the sequence commands' frame once R10 is popped
constexpr uint32_t F_060A873C = 0x060A873Cu;             // types 55/57 short sequence commands
constexpr sh2_saves SAVES_060A873C{14, 13, 12, SH2_PR};  // and a 4-byte local
constexpr uint32_t F_060A874A = 0x060A874Au;             // types 55/57 short sequences: PR pushed on
constexpr uint32_t F_060A876C = 0x060A876Cu;  // types 55/57 short sequences: the slot tests of 0x01
constexpr uint32_t F_060A877C = 0x060A877Cu;  // types 55/57 short sequences: slot 12's call slot alone
constexpr uint32_t F_060A87B0 = 0x060A87B0u;  // types 55/57 short sequences: the starter R2, slot 12
constexpr uint32_t F_060A87CC = 0x060A87CCu;  // types 55/57 short sequences: after slot 13's 221/39
constexpr uint32_t F_060A8818 = 0x060A8818u;  // types 55/57 command step: the sequence group's call slot
constexpr uint32_t F_060A8826 = 0x060A8826u;  // types 55/57 command step: the branch on bit 4 (T = clear)
constexpr uint32_t F_060A8832 = 0x060A8832u;  // types 55/57 command step: the dash and attack group's test

// Object types 55 and 57: the action starters 221 to 223, the motion step with its mode blocks, the
// action-3 burst with the companions, and the reaction step.
constexpr uint32_t F_060A6256 = 0x060A6256u;  // types 55/57: R14 popped in a return's slot, on into 060A6258
constexpr uint32_t F_060A6258 = 0x060A6258u;  // types 55/57 starter 221/39 at 6.0
constexpr uint32_t F_060A626C = 0x060A626Cu;  // types 55/57 starter 221/39: the action from R3 on
constexpr uint32_t F_060A628A = 0x060A628Au;  // types 55/57 starter 221/39 at 12.0
constexpr uint32_t F_060A62F0 = 0x060A62F0u;  // types 55/57 starter 222/40, distance 0
constexpr uint32_t F_060A630E = 0x060A630Eu;  // types 55/57 starter 222/40: R0 += 9 (R0 = 263, R4 = 0)
constexpr uint32_t F_060A6310 = 0x060A6310u;  // types 55/57 starter 222/40: +272, +148, +212 from R4
constexpr uint32_t F_060A6320 = 0x060A6320u;  // types 55/57 starter 222/40, distance 1
constexpr uint32_t F_060A6328 = 0x060A6328u;  // types 55/57 starter 222/40, 1: the reset's slot alone
constexpr uint32_t F_060A633E = 0x060A633Eu;  // types 55/57 starter 222/40, 1: the stance's store
constexpr uint32_t F_060A6352 = 0x060A6352u;  // types 55/57 starter 222/40, distance 2
constexpr uint32_t F_060A636A = 0x060A636Au;  // types 55/57 starter 222/40, 2: the motion mode's store
constexpr uint32_t F_060A6378 = 0x060A6378u;  // types 55/57 starter 222/40: +148 from R3, +212 from R4
constexpr uint32_t F_060A637E = 0x060A637Eu;  // types 55/57: the starters' epilogue (PR, R14 popped)
constexpr uint32_t F_060A6384 = 0x060A6384u;  // types 55/57 starter 223/41, 64 gauge points spent
constexpr uint32_t F_060A638E = 0x060A638Eu;  // types 55/57 starter 223/41: the spend's slot alone (R5 = 64)
constexpr uint32_t F_060A63BE = 0x060A63BEu;  // types 55/57 motion routine: the closing mode
constexpr uint32_t F_060A63D8 = 0x060A63D8u;  // types 55/57 closing mode: state word 2, the epilogue
constexpr uint32_t F_060A63FE = 0x060A63FEu;  // types 55/57 closing mode: the line's start x
constexpr uint32_t F_060A6652 = 0x060A6652u;  // types 55/57 closing mode: the jump to sound 24
constexpr uint32_t F_060A6646 = 0x060A6646u;  // types 55/57 closing mode: the child's +261 on
constexpr uint32_t F_060A65FA = 0x060A65FAu;  // types 55/57 closing mode: the child's +156 on
constexpr uint32_t F_060A65AE = 0x060A65AEu;  // types 55/57 closing mode: the child's last resets
constexpr uint32_t F_060A6580 = 0x060A6580u;  // types 55/57 closing mode: the child's allocation
constexpr uint32_t F_060A6572 = 0x060A6572u;  // types 55/57 closing mode: the frame-1 test
constexpr uint32_t F_060A64FA = 0x060A64FAu;  // types 55/57 closing mode: the spark's height
constexpr uint32_t F_060A64B0 = 0x060A64B0u;  // types 55/57 closing mode: the offset's mask
constexpr uint32_t F_060A646E = 0x060A646Eu;  // types 55/57 closing mode: the second line's draw
constexpr uint32_t F_060A6424 = 0x060A6424u;  // types 55/57 closing mode: the line's end
constexpr uint32_t F_060A6412 = 0x060A6412u;  // types 55/57 closing mode: the line's start y
constexpr uint32_t F_060A640A = 0x060A640Au;  // types 55/57 closing mode: the line's start y (R2 = +168)
constexpr uint32_t F_060A641E = 0x060A641Eu;  // types 55/57 closing mode: the line's rest from R2 = z on
constexpr uint32_t F_060A64AC = 0x060A64ACu;  // types 55/57 closing mode: the offset's random call's slot
constexpr uint32_t F_060A64C4 = 0x060A64C4u;  // types 55/57 closing mode: |R0| as the height step
constexpr uint32_t F_060A64D4 = 0x060A64D4u;  // types 55/57 closing mode: the effect's x (R2, R3, R4)
constexpr uint32_t F_060A64EA = 0x060A64EAu;  // types 55/57 closing mode: the effect's other fields
constexpr uint32_t F_060A6566 = 0x060A6566u;  // types 55/57 closing mode: the spawn through R3
constexpr uint32_t F_060A6574 = 0x060A6574u;  // types 55/57 closing mode: the child on frame 1
constexpr uint32_t F_060A65B4 = 0x060A65B4u;  // types 55/57 closing mode: the child's state block on
constexpr uint32_t F_060A65E0 = 0x060A65E0u;  // types 55/57 closing mode: the child's fields from y on
constexpr uint32_t F_060A66C0 = 0x060A66C0u;  // types 55/57 motion routine: the jump with bursts
constexpr uint32_t F_060A66D2 = 0x060A66D2u;  // types 55/57 jump mode: MACL pushed, R14 = R4
constexpr uint32_t F_060A66D4 = 0x060A66D4u;  // types 55/57 jump mode: the frame test (R14)
constexpr uint32_t F_060A66E0 = 0x060A66E0u;  // types 55/57 jump mode: the frame timer's remainder
constexpr uint32_t F_060A66F8 = 0x060A66F8u;  // types 55/57 jump mode: the burst's request fill
constexpr uint32_t F_060A6700 = 0x060A6700u;  // types 55/57 jump mode: the fill from the scale (R0 = 164)
constexpr uint32_t F_060A6710 = 0x060A6710u;  // types 55/57 jump mode: the fill from +54 = 1
constexpr uint32_t F_060A6716 = 0x060A6716u;  // types 55/57 jump mode: the fill from the colour (R2)
constexpr uint32_t F_060A6720 = 0x060A6720u;  // types 55/57 jump mode: the fill from the facing (R3)
constexpr uint32_t F_060A6742 = 0x060A6742u;  // types 55/57 jump mode: action 27's first member
constexpr uint32_t F_060A6766 = 0x060A6766u;  // types 55/57 jump mode: action 27 from the first y on
constexpr uint32_t F_060A6792 = 0x060A6792u;  // types 55/57 jump mode: action 27's second member
constexpr uint32_t F_060A67EA = 0x060A67EAu;  // types 55/57 jump mode: action 28 from the first y on
constexpr uint32_t F_060A67F4 = 0x060A67F4u;  // types 55/57 jump mode: action 28's first spawn
constexpr uint32_t F_060A67FA =
    0x060A67FAu;  // types 55/57 jump mode: action 28, R0 = 187 after its first spawn
constexpr uint32_t F_060A67FC = 0x060A67FCu;  // types 55/57 jump mode: action 28's second member
constexpr uint32_t F_060A6832 = 0x060A6832u;  // types 55/57 jump mode: action 29 after its sound
constexpr uint32_t F_060A6884 = 0x060A6884u;  // types 55/57 jump mode: action 29 from the first y on
constexpr uint32_t F_060A6888 = 0x060A6888u;  // types 55/57 jump mode: action 29 from R3 = 16 x height
constexpr uint32_t F_060A68AC = 0x060A68ACu;  // types 55/57 jump mode: action 29's second member
constexpr uint32_t F_060A68D2 = 0x060A68D2u;  // types 55/57 jump mode: the fall (R2 speed, R3 gravity)
constexpr uint32_t F_060A68FE = 0x060A68FEu;  // types 55/57 jump mode: another jump on R3 = +278
constexpr uint32_t F_060A690A = 0x060A690Au;  // types 55/57 jump mode: the ground test from the ground's read
constexpr uint32_t F_060A690E = 0x060A690Eu;  // types 55/57 jump mode: the landing's y (R4 = ground)
constexpr uint32_t F_060A6910 = 0x060A6910u;  // types 55/57 jump mode: the landing test (R3, R4)
constexpr uint32_t F_060A6934 = 0x060A6934u;  // types 55/57 jump mode: +274 and +273 after the stand
constexpr uint32_t F_060A694A = 0x060A694Au;  // types 55/57 jump mode: R11..R14 popped, on through R3
constexpr uint32_t F_060A6958 = 0x060A6958u;  // types 55/57 jump mode: R9..R14 popped, the return
constexpr uint32_t F_060A6988 = 0x060A6988u;  // types 55/57 motion routine: ground move with a trail
constexpr uint32_t F_060A698A = 0x060A698Au;  // types 55/57 spread mode: the prologue from R13
constexpr uint32_t F_060A69D2 = 0x060A69D2u;  // types 55/57 spread mode: the rest of the pair (R2 colour)
constexpr uint32_t F_060A6A1E = 0x060A6A1Eu;  // types 55/57 spread mode: the move (R0 = 136)
constexpr uint32_t F_060A6A2A = 0x060A6A2Au;  // types 55/57 spread mode: x += R4 (facing 0)
constexpr uint32_t F_060A6A2E = 0x060A6A2Eu;  // types 55/57 spread mode: facing 0, the store of x
constexpr uint32_t F_060A6A50 = 0x060A6A50u;  // types 55/57 paired spread: the stand's call
constexpr uint32_t F_060A6A56 = 0x060A6A56u;  // types 55/57 paired spread: +274 and +273 after the stand
constexpr uint32_t F_060A6A6A = 0x060A6A6Au;  // types 55/57 motion routine: ground move with a trail
constexpr uint32_t F_060A6AAA = 0x060A6AAAu;  // types 55/57 trail mode: after the sound request
constexpr uint32_t F_060A6AAC = 0x060A6AACu;  // types 55/57 trail mode: the request in R4
constexpr uint32_t F_060A6AAE = 0x060A6AAEu;  // types 55/57 trail mode: after the sound (the fill)
constexpr uint32_t F_060A6AB8 = 0x060A6AB8u;  // types 55/57 trail mode: the fill (R2 sign, R3 width)
constexpr uint32_t F_060A6ABA = 0x060A6ABAu;  // types 55/57 trail mode: the request's x
constexpr uint32_t F_060A6AE4 = 0x060A6AE4u;  // types 55/57 trail mode: the speeds from R1 = 0x10000
constexpr uint32_t F_060A6AE8 = 0x060A6AE8u;  // types 55/57 trail mode: the fill from +16 (R1) on
constexpr uint32_t F_060A6B60 = 0x060A6B60u;  // types 55/57 motion routine: the fan throw
constexpr uint32_t F_060A6B64 = 0x060A6B64u;  // types 55/57 fan throw: the prologue from R13
constexpr uint32_t F_060A6B6A = 0x060A6B6Au;  // types 55/57 fan throw: the prologue's second half
constexpr uint32_t F_060A6B7A = 0x060A6B7Au;  // types 55/57 fan mode: the frame test (R1 = the timer)
constexpr uint32_t F_060A6B98 = 0x060A6B98u;  // types 55/57 fan throw: the angle (R13)
constexpr uint32_t F_060A6BCC = 0x060A6BCCu;  // types 55/57 fan throw: the record count's slot alone
constexpr uint32_t F_060A6BD2 = 0x060A6BD2u;  // types 55/57 fan throw: the allocation (R0 the count)
constexpr uint32_t F_060A6BEC = 0x060A6BECu;  // types 55/57 fan throw: the second set-up call
constexpr uint32_t F_060A6BF6 = 0x060A6BF6u;  // types 55/57 fan throw: the third set-up call on
constexpr uint32_t F_060A6C0A = 0x060A6C0Au;  // types 55/57 fan throw: the thrown object's fields
constexpr uint32_t F_060A6C6A = 0x060A6C6Au;  // types 55/57 fan throw: the object's y
constexpr uint32_t F_060A6C84 = 0x060A6C84u;  // types 55/57 fan throw: the second division's slot alone
constexpr uint32_t F_060A6C9C = 0x060A6C9Cu;  // types 55/57 fan throw: the object's z on
constexpr uint32_t F_060A6D1C = 0x060A6D1Cu;  // types 55/57 fan throw: x acceleration and facing
constexpr uint32_t F_060A6D26 = 0x060A6D26u;  // types 55/57 fan throw: the object's +174
constexpr uint32_t F_060A6D30 = 0x060A6D30u;  // types 55/57 fan throw: the scale on
constexpr uint32_t F_060A6D40 = 0x060A6D40u;  // types 55/57 fan throw: the last fields (R0 = 182)
constexpr uint32_t F_060A6D56 = 0x060A6D56u;  // types 55/57 fan throw: the sound request (22)
constexpr uint32_t F_060A6D5C = 0x060A6D5Cu;  // types 55/57 fan throw: after the sound request
constexpr uint32_t F_060A6D62 = 0x060A6D62u;  // types 55/57 fan throw: the launch effect (R3 = x)
constexpr uint32_t F_060A6D8A = 0x060A6D8Au;  // types 55/57 fan mode: the launch effect's bytes
constexpr uint32_t F_060A6DF2 = 0x060A6DF2u;  // types 55/57 motion routine: frame-keyed spawns
constexpr uint32_t F_060A6E06 = 0x060A6E06u;  // types 55/57 child pair: standing (MACL popped)
constexpr uint32_t F_060A6E3E =
    0x060A6E3Eu;  // types 55/57 child pair: the common fields from +12 (request +32 on)
constexpr uint32_t F_060A6E5E = 0x060A6E5Eu;  // types 55/57 child pair: the common fields from +12 (+50 on)
constexpr uint32_t F_060A6E6A = 0x060A6E6Au;  // types 55/57 child pair: +46, +0, frames 4 and 6
constexpr uint32_t F_060A6E80 =
    0x060A6E80u;  // types 55/57 child pair: the frame tests from the read (frame 6)
constexpr uint32_t F_060A6E86 = 0x060A6E86u;  // types 55/57 child pair: frames 8 and 10 (R4 the frame)
constexpr uint32_t F_060A6E8A = 0x060A6E8Au;  // types 55/57 child pair: the frame tests from the read (8, 10)
constexpr uint32_t F_060A6E92 = 0x060A6E92u;  // types 55/57 child pair: the timer test
constexpr uint32_t F_060A6EBC = 0x060A6EBCu;  // types 55/57 child pair: the children (R1 = x, R2)
constexpr uint32_t F_060A6EC4 = 0x060A6EC4u;  // types 55/57 child pair: the first child from its y on
constexpr uint32_t F_060A6F1C = 0x060A6F1Cu;  // types 55/57 child pair: the jump to the spawner
constexpr uint32_t F_060A6F26 = 0x060A6F26u;  // types 55/57 child pair: the jump's slot alone, R14 popped
constexpr uint32_t F_060A6F32 = 0x060A6F32u;  // types 55/57 motion routine: frame-keyed spawns
constexpr uint32_t F_060A6F3C = 0x060A6F3Cu;  // types 55/57 effect pair A: MACL pushed (R0 = 88)
constexpr uint32_t F_060A6F6E = 0x060A6F6Eu;  // types 55/57 effect pair A: the frame's read
constexpr uint32_t F_060A6F70 = 0x060A6F70u;  // types 55/57 effect pair A: frame 1 (R0 the frame)
constexpr uint32_t F_060A6F7E = 0x060A6F7Eu;  // types 55/57 effect pair A: the request from its start
constexpr uint32_t F_060A6FC4 = 0x060A6FC4u;  // types 55/57 effect pair A: zero speeds from R4
constexpr uint32_t F_060A6FC6 = 0x060A6FC6u;  // types 55/57 effect pair A: +28 on from R4
constexpr uint32_t F_060A6FCE = 0x060A6FCEu;  // types 55/57 effect pair A: +42, +52 = R1, +54, +50
constexpr uint32_t F_060A6FE2 = 0x060A6FE2u;  // types 55/57 effect pair A: +55, +46, the effects
constexpr uint32_t F_060A7006 = 0x060A7006u;  // types 55/57 effect pair A: the second +46, the jump
constexpr uint32_t F_060A7034 = 0x060A7034u;  // types 55/57 motion routine: standing spawns
constexpr uint32_t F_060A7042 = 0x060A7042u;  // types 55/57 launch: frame 4 (R3 the timer)
constexpr uint32_t F_060A706E =
    0x060A706Eu;  // types 55/57 launch: the first set-up call's return, the second call
constexpr uint32_t F_060A7074 = 0x060A7074u;  // types 55/57 launch: the resets through R2 on
constexpr uint32_t F_060A70B8 = 0x060A70B8u;  // types 55/57 launch: the fields from their start (x and y)
constexpr uint32_t F_060A70BA = 0x060A70BAu;  // types 55/57 launch: x = R1 - MACL x R3 on
constexpr uint32_t F_060A70CE = 0x060A70CEu;  // types 55/57 launch: the fields from their start (z on)
constexpr uint32_t F_060A70DC = 0x060A70DCu;  // types 55/57 launch: +92 = R1, +182 = R2 on
constexpr uint32_t F_060A70F4 = 0x060A70F4u;  // types 55/57 launch: +148, +144, +140 from R4
constexpr uint32_t F_060A70FE = 0x060A70FEu;  // types 55/57 launch: the facing, +174 read
constexpr uint32_t F_060A7108 = 0x060A7108u;  // types 55/57 launch: +174 = R1 on
constexpr uint32_t F_060A710E = 0x060A710Eu;  // types 55/57 launch: +259, +261, the copy and the end test
constexpr uint32_t F_060A713E = 0x060A713Eu;  // types 55/57 motion routine: standing spawns
constexpr uint32_t F_060A71B2 = 0x060A71B2u;  // types 55/57 twin spawn: +42 from +R0 on
constexpr uint32_t F_060A71C4 = 0x060A71C4u;  // types 55/57 twin spawn: +50 on, the frame tests
constexpr uint32_t F_060A71EC = 0x060A71ECu;  // types 55/57 twin spawn: frame 4 (R0 the frame)
constexpr uint32_t F_060A71EE =
    0x060A71EEu;  // types 55/57 twin spawn: the frame tests from the read (frame 4)
constexpr uint32_t F_060A71F0 = 0x060A71F0u;  // types 55/57 twin spawn: frame 4 on T
constexpr uint32_t F_060A71F4 = 0x060A71F4u;  // types 55/57 twin spawn: frames 6 and 8
constexpr uint32_t F_060A7208 = 0x060A7208u;  // types 55/57 twin spawn: the first request (the facing)
constexpr uint32_t F_060A720C = 0x060A720Cu;  // types 55/57 twin spawn: the first request (the product)
constexpr uint32_t F_060A7216 = 0x060A7216u;  // types 55/57 twin spawn: the first x (MACL)
constexpr uint32_t F_060A721C = 0x060A721Cu;  // types 55/57 twin spawn: the first request (x)
constexpr uint32_t F_060A7228 = 0x060A7228u;  // types 55/57 twin spawn: the first request (y, +44, the call)
constexpr uint32_t F_060A7236 = 0x060A7236u;  // types 55/57 twin spawn: the first y (R3), +44
constexpr uint32_t F_060A7242 = 0x060A7242u;  // types 55/57 twin spawn: the first call
constexpr uint32_t F_060A7252 = 0x060A7252u;  // types 55/57 twin spawn: the second request (+166)
constexpr uint32_t F_060A7254 = 0x060A7254u;  // types 55/57 twin spawn: the second request (the product)
constexpr uint32_t F_060A7258 = 0x060A7258u;  // types 55/57 twin spawn: the second x (MACL)
constexpr uint32_t F_060A7260 = 0x060A7260u;  // types 55/57 twin spawn: the second request's x
constexpr uint32_t F_060A7262 = 0x060A7262u;  // types 55/57 twin spawn: the second x from R1, R2 on
constexpr uint32_t F_060A72A2 = 0x060A72A2u;  // types 55/57 motion routine: standing spawns
constexpr uint32_t F_060A72A4 = 0x060A72A4u;  // types 55/57 effect pair B: from the pushes
constexpr uint32_t F_060A72AA = 0x060A72AAu;  // types 55/57 effect pair B: past the pushes (R0 = 88)
constexpr uint32_t F_060A72E4 = 0x060A72E4u;  // types 55/57 effect pair B: the timer's read
constexpr uint32_t F_060A72E6 = 0x060A72E6u;  // types 55/57 effect pair B: the timer test from its read
constexpr uint32_t F_060A72EC = 0x060A72ECu;  // types 55/57 effect pair B: the request from its start
constexpr uint32_t F_060A7324 = 0x060A7324u;  // types 55/57 effect pair B: y = R1 - 4 x R3 on
constexpr uint32_t F_060A733E = 0x060A733Eu;  // types 55/57 effect pair B: the last zero speeds
constexpr uint32_t F_060A7346 = 0x060A7346u;  // types 55/57 effect pair B: +42 = R3 at +R0 on
constexpr uint32_t F_060A734A = 0x060A734Au;  // types 55/57 effect pair B: +52 = R2 on
constexpr uint32_t F_060A7356 = 0x060A7356u;  // types 55/57 effect pair B: +55, +46, the effects
constexpr uint32_t F_060A73A4 = 0x060A73A4u;  // types 55/57 motion routine: airborne
constexpr uint32_t F_060A73B0 = 0x060A73B0u;  // types 55/57 leap attack: the frame and timer tests
constexpr uint32_t F_060A73CA =
    0x060A73CAu;  // types 55/57 leap attack: the sign from R3 = 2 x facing, the scale product
constexpr uint32_t F_060A73D0 =
    0x060A73D0u;  // types 55/57 leap attack: the request from its start (the product)
constexpr uint32_t F_060A73D2 = 0x060A73D2u;  // types 55/57 leap attack: the request from its start (+4)
constexpr uint32_t F_060A73DE =
    0x060A73DEu;  // types 55/57 leap attack: the request x and y (R1 = x, R3 = 3 x MACL)
constexpr uint32_t F_060A73EE = 0x060A73EEu;  // types 55/57 leap attack: the request from its start (+8 on)
constexpr uint32_t F_060A73FA =
    0x060A73FAu;  // types 55/57 leap attack: the first effect request from +12 on (R0 = 128, R4 = 0)
constexpr uint32_t F_060A7428 = 0x060A7428u;  // types 55/57 leap attack: the request from its start (+55 on)
constexpr uint32_t F_060A7446 =
    0x060A7446u;  // types 55/57 leap attack: the second effect request from +46 (R3)
constexpr uint32_t F_060A745A = 0x060A745Au;  // types 55/57 leap attack: x minus the speed (facing set) on
constexpr uint32_t F_060A7460 = 0x060A7460u;  // types 55/57 leap attack: x plus the speed (facing 0) on
constexpr uint32_t F_060A748E = 0x060A748Eu;  // types 55/57 leap attack: the y speed from its sum on
constexpr uint32_t F_060A7490 =
    0x060A7490u;  // types 55/57 leap attack: y, the fall, the jump and the landing (R0 = 140)
constexpr uint32_t F_060A74A6 =
    0x060A74A6u;  // types 55/57 leap attack: the falling acceleration from R1 at +R0
constexpr uint32_t F_060A74DC = 0x060A74DCu;  // types 55/57 leap attack: the second action test (R0)
constexpr uint32_t F_060A74E4 = 0x060A74E4u;  // types 55/57 leap attack: standing's call
constexpr uint32_t F_060A74E6 = 0x060A74E6u;  // types 55/57 leap attack: standing through R3, then the re-run
constexpr uint32_t F_060A74E8 = 0x060A74E8u;  // types 55/57 leap attack: the call's slot alone, R2 = 1
constexpr uint32_t F_060A74EC = 0x060A74ECu;  // types 55/57 leap attack: +274 = R2, +273 = 7
constexpr uint32_t F_060A74F6 = 0x060A74F6u;  // types 55/57 leap attack: byte R3 at +R0, the landing
constexpr uint32_t F_060A7510 = 0x060A7510u;  // types 55/57 motion routine: dash
constexpr uint32_t F_060A7520 = 0x060A7520u;  // types 55/57 after-images: the end's pops and jump
constexpr uint32_t F_060A754A = 0x060A754Au;  // types 55/57 after-images: frames 0..2 (R3, R2 = 2)
constexpr uint32_t F_060A759C = 0x060A759Cu;  // types 55/57 after-images: +53 = R2, +54 = R3 on
constexpr uint32_t F_060A75C6 = 0x060A75C6u;  // types 55/57 after-images: the call's slot alone
constexpr uint32_t F_060A75C8 = 0x060A75C8u;  // types 55/57 after-images: the counter, the slide
constexpr uint32_t F_060A75E0 = 0x060A75E0u;  // types 55/57 after-images: x = R2 + R4 (facing 0)
constexpr uint32_t F_060A75E4 = 0x060A75E4u;  // types 55/57 after-images: the branch's slot alone
constexpr uint32_t F_060A75F4 = 0x060A75F4u;  // types 55/57 after-images: y + R3
constexpr uint32_t F_060A7600 = 0x060A7600u;  // types 55/57 after-images: x speed + R3, the stop
constexpr uint32_t F_060A760E = 0x060A760Eu;  // types 55/57 after-images: the absolute value's slot alone
constexpr uint32_t F_060A7644 = 0x060A7644u;  // types 55/57 motion routine: dash
constexpr uint32_t F_060A7654 = 0x060A7654u;  // types 55/57 dash: the steady stage from the frame's read
constexpr uint32_t F_060A7664 = 0x060A7664u;  // types 55/57 dash: frame 9 from the frame's read
constexpr uint32_t F_060A766C = 0x060A766Cu;  // types 55/57 dash: frame 9 on T
constexpr uint32_t F_060A767C = 0x060A767Cu;  // types 55/57 dash: the cut (R0 the contacts)
constexpr uint32_t F_060A769E = 0x060A769Eu;  // types 55/57 dash: the braking speed from R3
constexpr uint32_t F_060A76A4 = 0x060A76A4u;  // types 55/57 dash: the braking acceleration R2
constexpr uint32_t F_060A76AC = 0x060A76ACu;  // types 55/57 dash: the slide step (R4 = x)
constexpr uint32_t F_060A76AE = 0x060A76AEu;  // types 55/57 dash: the slide step (R0 = 136)
constexpr uint32_t F_060A76BC = 0x060A76BCu;  // types 55/57 dash: the branch's slot alone
constexpr uint32_t F_060A76BE = 0x060A76BEu;  // types 55/57 dash: x = R4 - R5 (facing set)
constexpr uint32_t F_060A76C4 = 0x060A76C4u;  // types 55/57 dash: y on, the end test (R0 = 140)
constexpr uint32_t F_060A76F0 = 0x060A76F0u;  // types 55/57 dash: the end test
constexpr uint32_t F_060A772C = 0x060A772Cu;  // types 55/57 motion routine: airborne
constexpr uint32_t F_060A7734 = 0x060A7734u;  // types 55/57 after-image leap: the frame test
constexpr uint32_t F_060A773E =
    0x060A773Eu;  // types 55/57 after-image leap: the remainder test (frame at most 2)
constexpr uint32_t F_060A774C = 0x060A774Cu;  // types 55/57 after-image leap: the request from its start
constexpr uint32_t F_060A7760 = 0x060A7760u;  // types 55/57 after-image leap: from z's read
constexpr uint32_t F_060A7762 =
    0x060A7762u;  // types 55/57 after-image leap: the request speeds from R2, +42, +48
constexpr uint32_t F_060A777C = 0x060A777Cu;  // types 55/57 after-image leap: the request action
constexpr uint32_t F_060A7788 = 0x060A7788u;  // types 55/57 after-image leap: the request frame from R2 on
constexpr uint32_t F_060A779E = 0x060A779Eu;  // types 55/57 after-image leap: from the facing's read
constexpr uint32_t F_060A77A8 = 0x060A77A8u;  // types 55/57 after-image leap: word +174 at +R0
constexpr uint32_t F_060A77AA =
    0x060A77AAu;  // types 55/57 after-image leap: +46 from R2, the owner and the spawn
constexpr uint32_t F_060A77C6 =
    0x060A77C6u;  // types 55/57 after-image leap: the flight step (R4 = x speed, R3 = facing)
constexpr uint32_t F_060A7800 = 0x060A7800u;  // types 55/57 after-image leap: on the ground, the landing
constexpr uint32_t F_060A7830 = 0x060A7830u;  // types 55/57 motion routine: airborne
constexpr uint32_t F_060A7832 = 0x060A7832u;  // types 55/57 hovering burst: R13 pushed, R14 = R4
constexpr uint32_t F_060A7838 = 0x060A7838u;  // types 55/57 hovering burst: R12, PR, MACL pushed
constexpr uint32_t F_060A783E = 0x060A783Eu;  // types 55/57 hovering burst: the frame test at +R0 (87)
constexpr uint32_t F_060A785A =
    0x060A785Au;  // types 55/57 hovering burst: the request from the sound's return
constexpr uint32_t F_060A7862 = 0x060A7862u;  // types 55/57 hovering burst: from x's read (R13, R12 = 0)
constexpr uint32_t F_060A7866 =
    0x060A7866u;  // types 55/57 hovering burst: the request y, z and the random speeds
constexpr uint32_t F_060A7874 = 0x060A7874u;  // types 55/57 hovering burst: from +168's read
constexpr uint32_t F_060A78B4 =
    0x060A78B4u;  // types 55/57 hovering burst: the request y speed from R0, the zero speeds
constexpr uint32_t F_060A78B8 = 0x060A78B8u;  // types 55/57 hovering burst: +36 on (R1, R3, R12 = 0)
constexpr uint32_t F_060A78BC = 0x060A78BCu;  // types 55/57 hovering burst: the request +28
constexpr uint32_t F_060A78C0 = 0x060A78C0u;  // types 55/57 hovering burst: R0 = 2 x scale
constexpr uint32_t F_060A78C4 =
    0x060A78C4u;  // types 55/57 hovering burst: the request scale from R0 at R1, action R3
constexpr uint32_t F_060A78CE =
    0x060A78CEu;  // types 55/57 hovering burst: +54 from R1, the colour from R3, the facing
constexpr uint32_t F_060A78E2 = 0x060A78E2u;  // types 55/57 hovering burst: +46, the frame popped, the spawn
constexpr uint32_t F_060A78F8 = 0x060A78F8u;  // types 55/57 hovering burst: frames from 1 on, the flight step
constexpr uint32_t F_060A78FC = 0x060A78FCu;  // types 55/57 hovering burst: the flight step on R4 = x
constexpr uint32_t F_060A7938 = 0x060A7938u;  // types 55/57 hovering burst: the landing
constexpr uint32_t F_060A7950 = 0x060A7950u;  // types 55/57 hovering burst: R12, R13, R14 popped, the return
constexpr uint32_t F_060A7980 = 0x060A7980u;  // types 55/57 motion routine: steered flight
constexpr uint32_t F_060A7994 = 0x060A7994u;  // types 55/57 steered flight: the ground rule
constexpr uint32_t F_060A799E =
    0x060A799Eu;  // types 55/57 steered flight: the sound and the trail request (R13 = 0)
constexpr uint32_t F_060A79C6 = 0x060A79C6u;  // types 55/57 steered flight: the request from its height
constexpr uint32_t F_060A79DE = 0x060A79DEu;  // types 55/57 steered flight: +8 on, from the height
constexpr uint32_t F_060A79E6 =
    0x060A79E6u;  // types 55/57 steered flight: the trail request from +20 on (R2 = 1.0, R4 the request)
constexpr uint32_t F_060A79F4 = 0x060A79F4u;  // types 55/57 steered flight: from the scale's read
constexpr uint32_t F_060A7A06 =
    0x060A7A06u;  // types 55/57 steered flight: the trail request facing, +46 and the spawn
constexpr uint32_t F_060A7A1C = 0x060A7A1Cu;  // types 55/57 steered flight: the steering
constexpr uint32_t F_060A7A2C =
    0x060A7A2Cu;  // types 55/57 steered flight: the upward step (R2 = y speed, R3 = -4.0)
constexpr uint32_t F_060A7A2E = 0x060A7A2Eu;  // types 55/57 steered flight: the upward bound's test
constexpr uint32_t F_060A7A34 = 0x060A7A34u;  // types 55/57 steered flight: the upward step, steering rerun
constexpr uint32_t F_060A7A38 = 0x060A7A38u;  // types 55/57 steered flight: the upward store, steering rerun
constexpr uint32_t F_060A7A3C =
    0x060A7A3Cu;  // types 55/57 steered flight: the downward step at +R0 (418), the move, the contact
constexpr uint32_t F_060A7A44 = 0x060A7A44u;  // types 55/57 steered flight: the downward step from its test
constexpr uint32_t F_060A7AA0 = 0x060A7AA0u;  // types 55/57 steered flight: the y move on
constexpr uint32_t F_060A7AC8 = 0x060A7AC8u;  // types 55/57 steered flight: y = R4 (the ground), the end test
constexpr uint32_t F_060A7AD8 =
    0x060A7AD8u;  // types 55/57 steered flight: the fall or the landing (R2 = the ground)
constexpr uint32_t F_060A7AE0 = 0x060A7AE0u;  // types 55/57 steered flight: the landing, from the ground
constexpr uint32_t F_060A7AE4 =
    0x060A7AE4u;  // types 55/57 steered flight: the landing on R4, MACL and PR popped
constexpr uint32_t F_060A7AE6 = 0x060A7AE6u;  // types 55/57 steered flight: the landing's store
constexpr uint32_t F_060A7AF0 = 0x060A7AF0u;  // types 55/57 steered flight: R13 and R14 popped, on through R3
constexpr uint32_t F_060A7AFA = 0x060A7AFAu;  // types 55/57 steered flight: the fall's PR pop, R3, the tail
constexpr uint32_t F_060A7B0C = 0x060A7B0Cu;  // types 55/57 placed shot: R14 popped in the slot before it, on
constexpr uint32_t F_060A7B0E = 0x060A7B0Eu;  // types 55/57 motion routine: the placed shot
constexpr uint32_t F_060A7B1C = 0x060A7B1Cu;  // types 55/57 placed shot: the end test from the flag's read
constexpr uint32_t F_060A7B24 = 0x060A7B24u;  // types 55/57 placed shot: R14 popped, standing
constexpr uint32_t F_060A7B44 = 0x060A7B44u;  // types 55/57 placed shot: the frame and timer tests on
constexpr uint32_t F_060A7B76 =
    0x060A7B76u;  // types 55/57 placed shot: the set-up calls of the shot R14 (R3 the first)
constexpr uint32_t F_060A7B86 = 0x060A7B86u;  // types 55/57 placed shot: the last three set-up calls
constexpr uint32_t F_060A7B90 =
    0x060A7B90u;  // types 55/57 placed shot: the fourth call's slot alone, the fifth on
constexpr uint32_t F_060A7BDC = 0x060A7BDCu;  // types 55/57 placed shot: from the type on (range 1)
constexpr uint32_t F_060A7BEC = 0x060A7BECu;  // types 55/57 placed shot: from the type on (range 1 x)
constexpr uint32_t F_060A7C0A = 0x060A7C0Au;  // types 55/57 placed shot: from the type on (range 2)
constexpr uint32_t F_060A7C20 = 0x060A7C20u;  // types 55/57 placed shot: the fields from y on
constexpr uint32_t F_060A7C32 = 0x060A7C32u;  // types 55/57 placed shot: the shot +152 from R4 on
constexpr uint32_t F_060A7C3A = 0x060A7C3Au;  // types 55/57 placed shot: the shot +144 from R4 on, the facing
constexpr uint32_t F_060A7C4C = 0x060A7C4Cu;  // types 55/57 placed shot: the shot +174 on, the attribute copy
constexpr uint32_t F_060A7C4E = 0x060A7C4Eu;  // types 55/57 placed shot: the fields from +174's read
constexpr uint32_t F_060A7CB4 = 0x060A7CB4u;  // types 55/57 motion routine: the line column
constexpr uint32_t F_060A88BE = 0x060A88BEu;  // types 55/57 burst: the request from +16 on (x, y, z written)
constexpr uint32_t F_060A88E4 = 0x060A88E4u;  // types 55/57 burst: the request's facing (R0 = 187)
constexpr uint32_t F_060A88EC = 0x060A88ECu;  // types 55/57 burst: +46, +44, the owner (R0 = 55)
constexpr uint32_t F_060A8924 = 0x060A8924u;  // types 55/57 companion 1: the test on T (R11 the run)
constexpr uint32_t F_060A8986 = 0x060A8986u;  // types 55/57 companion 1: the x division through R2
constexpr uint32_t F_060A8A38 = 0x060A8A38u;  // types 55/57 companion 1: the speeds (R0 the sine)
constexpr uint32_t F_060A8A54 = 0x060A8A54u;  // types 55/57 companion 1: the accelerations from +156 on
constexpr uint32_t F_060A8A58 = 0x060A8A58u;  // types 55/57 companion 1: the copies from +187 on
constexpr uint32_t F_060A8A70 = 0x060A8A70u;  // types 55/57 companion 1: the copies, entered at +258
constexpr uint32_t F_060A8A74 = 0x060A8A74u;  // types 55/57 companion 1: +261 on (R0 = 258)
constexpr uint32_t F_060A8A94 = 0x060A8A94u;  // types 55/57 companion 2: the count (R4 = 320)
constexpr uint32_t F_060A8ADE = 0x060A8ADEu;  // types 55/57 companion 2: its slot from R3
constexpr uint32_t F_060A8AEA = 0x060A8AEAu;  // types 55/57 companion 2: +160 (R0 = 160, R2 the angle)
constexpr uint32_t F_060A8AF8 = 0x060A8AF8u;  // types 55/57 companion 2: the sine's return
constexpr uint32_t F_060A8B06 = 0x060A8B06u;  // types 55/57 companion 2: x (R0 = 166, R4 the cosine)
constexpr uint32_t F_060A8B44 = 0x060A8B44u;  // types 55/57 companion 2: the y division's return
constexpr uint32_t F_060A8B58 = 0x060A8B58u;  // types 55/57 companion 2: +132 on (R0 = 128)
constexpr uint32_t F_060A8BF0 = 0x060A8BF0u;  // types 55/57 companion 2: the level from R2
constexpr uint32_t F_060A8C0A = 0x060A8C0Au;  // types 55/57 companion 3: the allocation (R0 the count)
constexpr uint32_t F_060A8C96 = 0x060A8C96u;  // types 55/57 companion 3: y on (R0 = 124)
constexpr uint32_t F_060A8D70 = 0x060A8D70u;  // types 55/57 companion 3: +265 from R2 (R0 = 265)
constexpr uint32_t F_060A8D8E = 0x060A8D8Eu;  // types 55/57 burst done: the sparkle on
constexpr uint32_t F_060A8DFC = 0x060A8DFCu;  // types 55/57 companion 4: the x shift (R0 = quotient << 2)
constexpr uint32_t F_060A8E02 = 0x060A8E02u;  // types 55/57 companion 4: +124 from R3
constexpr uint32_t F_060A8E2C = 0x060A8E2Cu;  // types 55/57 companion 4: the y shift (R0 = quotient << 2)
constexpr uint32_t F_060A8E30 = 0x060A8E30u;  // types 55/57 companion 4: +128 from R2 - R0
constexpr uint32_t F_060A8E48 = 0x060A8E48u;  // types 55/57 companion 4: +136 (R0 the speed, R1 = R11 + 136)
constexpr uint32_t F_060A8E4C = 0x060A8E4Cu;  // types 55/57 companion 4: +140 on (R4 = cosine << 3)
constexpr uint32_t F_060A7CC8 =
    0x060A7CC8u;  // types 55/57 line column: MACL and the local pushed, the end and frame tests
constexpr uint32_t F_060A7D28 =
    0x060A7D28u;  // types 55/57 line column: R8 = the line routine (R2 = the first offset)
constexpr uint32_t F_060A7D2A =
    0x060A7D2Au;  // types 55/57 line column: the column registers, the first X and Y
constexpr uint32_t F_060A7D6C =
    0x060A7D6Cu;  // types 55/57 line column: the pass head (R3 = L, R4 = X, R6 = Y)
constexpr uint32_t F_060A7D9E =
    0x060A7D9Eu;  // types 55/57 line column: the second segment's X (R4 = 2 x facing)
constexpr uint32_t F_060A7DB6 = 0x060A7DB6u;  // types 55/57 line column: the second segment's X from R2 + R4
constexpr uint32_t F_060A7DCC =
    0x060A7DCCu;  // types 55/57 line column: the second segment's record (R4 = X, R5 = Y)
constexpr uint32_t F_060A7DDE =
    0x060A7DDEu;  // types 55/57 line column: the second segment's end (R5 = Y - offset)
constexpr uint32_t F_060A7DEC =
    0x060A7DECu;  // types 55/57 line column: the second segment's z from R3, colour from R0, draw
constexpr uint32_t F_060A7E06 =
    0x060A7E06u;  // types 55/57 line column: the third segment's product (R3 = word +166, R4 = sign)
constexpr uint32_t F_060A7E0C = 0x060A7E0Cu;  // types 55/57 line column: the third segment: R3 = R4 = MACL
constexpr uint32_t F_060A7E10 =
    0x060A7E10u;  // types 55/57 line column: the third segment's X from R2 and R3 = R4
constexpr uint32_t F_060A7E1C =
    0x060A7E1Cu;  // types 55/57 line column: the third segment's Y, record and draw (R4 = X)
constexpr uint32_t F_060A7E78 =
    0x060A7E78u;  // types 55/57 line column: the fourth segment (R2 = x, R4 = product x 768)
constexpr uint32_t F_060A7EB8 = 0x060A7EB8u;  // types 55/57 line column: the counter after the pass (R2 = 16)
constexpr uint32_t F_060A7EBE =
    0x060A7EBEu;  // types 55/57 line column: the pass test (R3 = the counter), the growth
constexpr uint32_t F_060A7EF4 = 0x060A7EF4u;  // types 55/57 line column: the shrink and the spawn test
constexpr uint32_t F_060A7F1C = 0x060A7F1Cu;  // types 55/57 line column: R7 = the spawn's handler
constexpr uint32_t F_060A7F1E =
    0x060A7F1Eu;  // types 55/57 line column: the spawn's allocation (R0 = records, R7 handler)
constexpr uint32_t F_060A7F5E =
    0x060A7F5Eu;  // types 55/57 line column: the spawn's x product (R2 = word +166, R3 = facing)
constexpr uint32_t F_060A7F68 =
    0x060A7F68u;  // types 55/57 line column: the spawn's position and fields (R2 = x)
constexpr uint32_t F_060A7FB4 =
    0x060A7FB4u;  // types 55/57 line column: the spawn's scale from R2, count, +259
constexpr uint32_t F_060A7FC4 =
    0x060A7FC4u;  // types 55/57 line column: the spawn's +261, owner and the attribute copy
constexpr uint32_t F_060A7FE2 =
    0x060A7FE2u;  // types 55/57 line column: the closing jump's slot (R14 popped) and the return
constexpr uint32_t KIND55_MODES = 0x060A9030u;   // s16 x 37: modes 5..41, offsets from 060A8FFE (image data)
constexpr uint32_t KIND55_BLOCKS = 0x060A8FFEu;  // the base of the motion step's mode blocks
constexpr uint32_t F_060A907C = 0x060A907Cu;     // types 55/57 motion step: call through R3, block 124
constexpr uint32_t F_060A90EA = 0x060A90EAu;     // types 55/57 motion step: call through R3, block 234
constexpr uint32_t F_060A897E = 0x060A897Eu;     // types 55/57 burst: the first companion's x step
constexpr uint32_t F_060A8980 = 0x060A8980u;     // types 55/57 burst: the first companion's x step (R0 = 166)
constexpr uint32_t F_060A8998 = 0x060A8998u;     // types 55/57 burst: inside the first companion's x step
constexpr uint32_t F_060A8A24 = 0x060A8A24u;  // types 55/57 burst: the first companion's y past its division
constexpr uint32_t F_060A8A2A = 0x060A8A2Au;  // types 55/57 burst: the first companion's y store
constexpr uint32_t F_060A8B20 = 0x060A8B20u;  // types 55/57 burst: the second companion's x past its division
constexpr uint32_t F_060A8CA4 = 0x060A8CA4u;  // types 55/57 burst: the third companion's y division
constexpr uint32_t F_060A8DF6 = 0x060A8DF6u;  // types 55/57 burst: the fourth companion's x division
constexpr uint32_t F_060A8B12 = 0x060A8B12u;  // types 55/57 burst: the second companion's x step
constexpr uint32_t F_060A8C42 = 0x060A8C42u;  // types 55/57 burst: the third companion's fifth reset
constexpr uint32_t F_060A8E64 = 0x060A8E64u;  // types 55/57 burst: the fourth companion's copies (+187 on)
constexpr uint32_t F_060A8E7E = 0x060A8E7Eu;  // types 55/57 burst: the fourth companion's +261 on
constexpr uint32_t F_060A8EBC = 0x060A8EBCu;  // types 55/57 motion step: the mode's read and the switch
constexpr uint32_t F_060A8F30 = 0x060A8F30u;  // types 55/57 sparkle: the angle kept in R11 (R0 = it)
constexpr uint32_t F_060A8FE4 = 0x060A8FE4u;  // types 55/57 motion step: the switch on R0
constexpr uint32_t F_060A8FF0 = 0x060A8FF0u;  // types 55/57 motion step: the table's read on R0
constexpr uint32_t F_060A9094 = 0x060A9094u;  // types 55/57 motion step: block 144's return
constexpr uint32_t F_060A9102 = 0x060A9102u;  // types 55/57 motion step: +274 read after block 254
constexpr uint32_t F_060A9128 = 0x060A9128u;  // types 55/57 motion step: block 294's slot alone
constexpr uint32_t F_060A9138 = 0x060A9138u;  // types 55/57 motion step: the re-run test
constexpr sh2_saves SAVES_060A6F26{14, 13, SH2_PR, SH2_MACL, 14};  // child pair: the frame, the slot's R14
constexpr sh2_saves SAVES_060A885E{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and two scratch words
constexpr uint32_t F_060A91CE = 0x060A91CEu;  // types 55/57 reaction step: the button test on R2 = +148
constexpr uint32_t F_060A91F2 = 0x060A91F2u;  // types 55/57 reaction step: reaction 184's jump
constexpr uint32_t KIND57_COMPANIONS = 0x060D88E0u;  // the four companions' parameter records, 64 bytes apart
constexpr uint32_t F_060A97A4 = 0x060A97A4u;         // handler of the one-shot animation object
constexpr uint32_t F_060A97AE = 0x060A97AEu;         // one-shot object: MACL pushed, the state switch
constexpr uint32_t F_060A97C2 = 0x060A97C2u;  // one-shot object: states 2, 3 and others (T = state is 2)
constexpr uint32_t F_060A9814 = 0x060A9814u;  // one-shot object: the set-up's end flag (R0 = 88)
constexpr uint32_t F_060A9816 = 0x060A9816u;  // one-shot object: the set-up's byte clears and base width
constexpr uint32_t F_060A9828 = 0x060A9828u;  // one-shot object: the set-up's last stores (R0 = 172)
constexpr uint32_t F_060A985E = 0x060A985Eu;  // one-shot object: the second size from R0, then the advance
constexpr uint32_t F_060A9874 = 0x060A9874u;  // one-shot object: after the frame advance, the end test
constexpr uint32_t F_060A9880 = 0x060A9880u;  // one-shot object: the move by the speeds after the end test
constexpr uint32_t F_060A98B0 = 0x060A98B0u;  // one-shot object: x against the speed (R4 = x, R5 = speed)
constexpr uint32_t F_060A98BE = 0x060A98BEu;  // one-shot object: y from R2, then z and the frame decode
constexpr uint32_t F_060A98D0 = 0x060A98D0u;  // one-shot object: the frame decode through R3
constexpr uint32_t F_060A98D6 = 0x060A98D6u;  // one-shot object: the draw step (R0 = 187)
constexpr uint32_t F_060A9924 = 0x060A9924u;  // one-shot object: the mirrored angle (R4 = +176), the test
constexpr uint32_t F_060A9970 = 0x060A9970u;  // one-shot object: after the last draw, MACL popped
constexpr uint32_t F_060A9976 = 0x060A9976u;  // one-shot object: PR, R12 to R14 popped, the free
constexpr uint32_t F_060A998E = 0x060A998Eu;  // spawner of the one-shot animation object (R4 the request)
constexpr uint32_t F_060A999C = 0x060A999Cu;  // one-shot spawner: the allocation (R0 = the record count)
constexpr uint32_t F_060A9A26 = 0x060A9A26u;  // one-shot spawner: the speeds from +20 on (R0 = 136)
constexpr uint32_t F_060A9A3A = 0x060A9A3Au;  // one-shot spawner: the rest from R2 = request +32 (R0 = 148)
constexpr uint32_t F_060A9A58 = 0x060A9A58u;  // one-shot spawner: the facing's store from R2, on

// The type-57 companion object: its mode switches, its two hit reactions and its hover, volley and
// strike modes.
constexpr uint32_t F_060A9A78 = 0x060A9A78u;  // companion: R14 popped in a return's slot, on into 060A9A7A
constexpr uint32_t F_060A9A7A = 0x060A9A7Au;  // companion mode switch: back to hover (mode 0)
constexpr uint32_t F_060A9AAA = 0x060A9AAAu;  // companion mode switch: volley (mode 1, slot 252)
constexpr uint32_t F_060A9AE0 = 0x060A9AE0u;  // companion mode switch: strike (mode 2, slot 253)
constexpr uint32_t F_060A9B16 = 0x060A9B16u;  // companion mode switch: mode 3 (slot 254)
constexpr uint32_t F_060A9AF6 = 0x060A9AF6u;  // companion mode-2 switch: the stores from the +212 one
constexpr uint32_t F_060A9B80 = 0x060A9B80u;  // companion mode-4 switch: from R0 = 180, the +212 store on
constexpr uint32_t F_060A9B2E = 0x060A9B2Eu;  // companion mode-3 switch: the stores from R0 = 212
constexpr uint32_t F_060A9B6C = 0x060A9B6Cu;  // companion mode-4 switch (slot 255): its head (R4)
constexpr uint32_t F_060A9B86 = 0x060A9B86u;  // companion mode-4 switch (slot 255): the stores from R0 = 263
constexpr uint32_t F_060A9B9A = 0x060A9B9Au;  // companion mode-4 switch: +282 from R0 = 282, frame popped
constexpr uint32_t F_060A9BA2 = 0x060A9BA2u;  // companion hit reaction, even code: launched toward -x
constexpr uint32_t F_060A9BD6 = 0x060A9BD6u;  // companion even reaction: the second division from R0
constexpr uint32_t F_060A9BEC = 0x060A9BECu;  // companion even reaction: the speeds from R0 = +148 / 64
constexpr sh2_saves SAVES_060A9BA2{14, 13, SH2_PR, SH2_MACL};  // both hit reactions
constexpr uint32_t F_060A9C36 = 0x060A9C36u;  // companion: R14 popped in a return's slot, on into 060A9C38
constexpr uint32_t F_060A9C38 = 0x060A9C38u;  // companion hit reaction, odd code: launched toward +x
constexpr uint32_t F_060A9C58 = 0x060A9C58u;  // companion odd reaction: the strength factor (R6 = 64)
constexpr uint32_t F_060A9C78 = 0x060A9C78u;  // companion odd reaction: the x speed from R1 = 148
constexpr uint32_t F_060A9CA8 = 0x060A9CA8u;  // companion odd reaction: the y speed from R1 = R14 + 152
constexpr uint32_t F_060A9CF4 = 0x060A9CF4u;  // companion mode 0: hover above the owner
constexpr uint32_t F_060A9D2C = 0x060A9D2Cu;  // companion hover: the lengths from R0 = |dz|
constexpr uint32_t F_060A9D48 = 0x060A9D48u;  // companion hover: |R0| as the distance
constexpr uint32_t F_060A9D4E = 0x060A9D4Eu;  // companion hover: the owner's x kept, R4 = the distance
constexpr uint32_t F_060A9D58 = 0x060A9D58u;  // companion hover: hover point, steering and the chance
constexpr uint32_t F_060A9D72 = 0x060A9D72u;  // companion hover: the aim y from R1, R2 = -64.0, R4 = d >> 1
constexpr uint32_t F_060A9DEA = 0x060A9DEAu;  // companion hover: the raised y speed R4 stored at +R0, z on
constexpr uint32_t F_060A9E6A = 0x060A9E6Au;  // companion hover: the switch by slot on T (gauge > 0)
constexpr uint32_t F_060A9E7A = 0x060A9E7Au;  // companion hover: after the volley switch, slots 253 to 255
constexpr sh2_saves SAVES_060A9CF4{14, 13, 12, SH2_PR};  // and three longs
constexpr uint32_t F_060A9EC2 = 0x060A9EC2u;             // companion mode 1: volley over the nearest opponent
constexpr uint32_t F_060A9ECE = 0x060A9ECEu;             // companion volley: R14 to R11 pushed, R0 = 187
constexpr uint32_t F_060A9F58 = 0x060A9F58u;             // companion volley: the second length through R3
constexpr uint32_t F_060A9F66 = 0x060A9F66u;  // companion volley: the aim from R2 = the target x, R4 = d
constexpr uint32_t F_060A9FAE = 0x060A9FAEu;  // companion volley: z step from R0 = 144, steering on
constexpr uint32_t F_060AA050 = 0x060AA050u;  // companion volley: the approach test on T (phase 0)
constexpr uint32_t F_060AA098 = 0x060AA098u;  // companion volley: the attack from the phase test on
constexpr uint32_t F_060AA0B6 = 0x060AA0B6u;  // companion volley: the trail request from +12 (R4 the request)
constexpr uint32_t F_060AA0C2 = 0x060AA0C2u;  // companion volley: the trail request from +42 on
constexpr uint32_t F_060AA14A = 0x060AA14Au;  // companion volley: the shot's record run (R0 the count)
constexpr uint32_t F_060AA168 = 0x060AA168u;  // companion volley: the shot from its second reset (R13)
constexpr uint32_t F_060AA1B2 = 0x060AA1B2u;  // companion volley: the shot's speeds from R0 = the sine
constexpr uint32_t F_060AA1C2 = 0x060AA1C2u;  // companion volley: the shot's speeds from R5 = sine x 6144
constexpr uint32_t F_060AA252 = 0x060AA252u;  // companion volley: the shot's y speed R0 stored at +R1
constexpr uint32_t F_060AA28E = 0x060AA28Eu;  // companion volley: the shot's scale R0 stored at R5 + R1
constexpr uint32_t F_060AA2D4 = 0x060AA2D4u;  // companion volley: timer + 1 (R0 = 180), frame popped
constexpr sh2_saves SAVES_060A9EC2{14, 13, 12, 11, 10, SH2_PR};  // and three longs; also strike mode's
constexpr uint32_t F_060AA2EA = 0x060AA2EAu;  // companion mode 2: strike over the nearest opponent
constexpr uint32_t F_060AA2F2 = 0x060AA2F2u;  // companion strike: R14, R13 pushed, R0 = 187, the frame on
constexpr uint32_t F_060AA304 = 0x060AA304u;  // companion strike: the nearest opponent R0, in the call's slot
constexpr uint32_t F_060AA33E = 0x060AA33Eu;  // companion strike: distances and steering (R13 the target)
constexpr uint32_t F_060AA3EC = 0x060AA3ECu;  // companion strike: the x steering on T (x >= aim)
constexpr uint32_t F_060AA428 = 0x060AA428u;  // companion strike: the y speed R4 stored
constexpr uint32_t F_060AA436 = 0x060AA436u;  // companion strike: the z steering from R0 = 132, R4 the speed
constexpr uint32_t F_060AA470 = 0x060AA470u;  // companion strike: the z speed R4 stored at +R0
constexpr uint32_t F_060AA48E = 0x060AA48Eu;  // companion strike: the depth half of the approach test
constexpr uint32_t F_060AA4BE = 0x060AA4BEu;  // companion strike: the exit of a phase other than 1
constexpr uint32_t F_060AA4EC = 0x060AA4ECu;  // companion strike: the trail request from +52 on
constexpr uint32_t F_060AA540 = 0x060AA540u;  // companion strike: the strike object R13 (or 0) kept
constexpr uint32_t F_060AA58A = 0x060AA58Au;  // companion strike: the object's fields from +164 on
constexpr uint32_t F_060AA5E6 = 0x060AA5E6u;  // companion strike: the gauge R2 stored (R4 the owner)

// The type-57 companion object: its task handler with the per-frame core, the mode dispatch, the frame
// and draw tails, and the ground-shot, ram and knock-back modes.
constexpr uint32_t F_060AA666 = 0x060AA666u;  // companion ground-shot mode: R14 popped in a return's slot
constexpr uint32_t F_060AA668 = 0x060AA668u;  // companion mode 3: ground shot
constexpr uint32_t F_060AA6CA = 0x060AA6CAu;  // companion ground shot: |dz|, then the length of (|dx|, |dy|)
constexpr uint32_t F_060AA6DC = 0x060AA6DCu;  // companion ground shot: R0 = |length|, the distance and aim x
constexpr uint32_t F_060AA6F8 = 0x060AA6F8u;  // companion ground shot: the aim y on (R0 = 208, R4 = d)
constexpr uint32_t F_060AA80E = 0x060AA80Eu;  // companion ground shot: approach reached, phase 1
constexpr uint32_t F_060AA896 = 0x060AA896u;  // companion ground shot: the attack after the trail effect
constexpr uint32_t F_060AA8C4 = 0x060AA8C4u;  // companion ground shot: the shot's set-up from R13 on
constexpr sh2_saves SAVES_060AA668{14, 13, 12, 11, 10, SH2_PR};  // and three scratch longs
constexpr uint32_t F_060AA9BC = 0x060AA9BCu;                     // companion mode 4: ram
constexpr uint32_t F_060AA9F2 = 0x060AA9F2u;  // companion ram: the phase test (R12 = opponent, R0 = 282)
constexpr uint32_t F_060AAA36 = 0x060AAA36u;  // companion ram: distance, aim, movement, x steering
constexpr uint32_t F_060AAABE = 0x060AAABEu;  // companion ram: the lowered x speed stored, y and z steering
constexpr uint32_t F_060AAB52 = 0x060AAB52u;  // companion ram: charge trail, request +12 on
constexpr uint32_t F_060AAB76 = 0x060AAB76u;  // companion ram: trail, request +55 from R3 on
constexpr uint32_t F_060AAB84 = 0x060AAB84u;  // companion ram: trail, request +50 from R3 on
constexpr uint32_t F_060AAB8C = 0x060AAB8Cu;  // companion ram: trail, request +4 from R2 on
constexpr uint32_t F_060AABAC = 0x060AABACu;  // companion ram: phase change
constexpr uint32_t F_060AABF2 = 0x060AABF2u;  // companion ram: the ram's trail on T, box fields
constexpr uint32_t F_060AAC8C = 0x060AAC8Cu;  // companion ram: the ram box's sizes (R4 = the box)
constexpr uint32_t F_060AAC9C = 0x060AAC9Cu;  // companion ram: the box entered through R3, gauge, timer
constexpr sh2_saves SAVES_060AA9BC{14, 13, 12, 11, 10, SH2_PR};  // and three scratch longs
constexpr uint32_t F_060AAD1C = 0x060AAD1Cu;                     // companion mode 5: knock-back
constexpr uint32_t F_060AAD5E = 0x060AAD5Eu;  // companion knock-back: the y step on (R0 = 136)
constexpr uint32_t F_060AAD98 = 0x060AAD98u;  // task handler of the type-57 companion object
constexpr uint32_t F_060AAD9C = 0x060AAD9Cu;  // companion handler: R14 pushed and set, the frame on
constexpr uint32_t F_060AAE9C = 0x060AAE9Cu;  // companion handler: the per-frame core (MACL, R3 = divide)
constexpr uint32_t F_060AB172 = 0x060AB172u;  // companion handler: the mode dispatch (R0 = 263)
constexpr uint32_t F_060AB1CC = 0x060AB1CCu;  // companion handler: mode 0's call through R3
constexpr uint32_t F_060AB292 = 0x060AB292u;  // companion handler: the draw tail (R5..R7 set)
constexpr uint32_t F_060AB31E = 0x060AB31Eu;  // companion handler: the release through R2
constexpr sh2_saves SAVES_060AAD98{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // and one scratch long
constexpr uint32_t COMPANION_GRAPHICS = 0x060DFD40u;  // companions' graphics set: patterns, animations, boxes

// Types 55/57 played by the computer: the controller task and its decision routine.
constexpr uint32_t F_060A9206 = 0x060A9206u;  // types 55/57 computer controller: the task handler
constexpr uint32_t F_060A9220 = 0x060A9220u;  // types 55/57 computer controller: the gone test (R3 = 2)
constexpr uint32_t F_060A923C = 0x060A923Cu;  // types 55/57 computer controller: the pad clear, the switch
constexpr uint32_t F_060A9256 = 0x060A9256u;  // types 55/57 computer controller: the end states (T = 48)
constexpr uint32_t F_060A92CA = 0x060A92CAu;  // types 55/57 computer controller: the new countdown's store
constexpr uint32_t F_060A9292 = 0x060A9292u;  // types 55/57 computer controller: the countdown's R0 - 1
constexpr uint32_t F_060A92EA = 0x060A92EAu;  // types 55/57 computer controller: on to the guard reaction
constexpr uint32_t F_060A92EC = 0x060A92ECu;  // types 55/57 computer controller: the decision's return
constexpr uint32_t F_060A92FA = 0x060A92FAu;  // types 55/57 computer controller: state + 1, then the free
constexpr uint32_t F_060A9318 = 0x060A9318u;  // types 55/57 computer decision
constexpr uint32_t F_060A9342 = 0x060A9342u;  // types 55/57 computer decision: dx (R0 = 124, R12 = abs)
constexpr uint32_t F_060A934E = 0x060A934Eu;  // types 55/57 computer decision: dy (R0 = 128)
constexpr uint32_t F_060A935C = 0x060A935Cu;  // types 55/57 computer decision: dz (R0 = 132, R3 = B's z)
constexpr uint32_t F_060A93B2 =
    0x060A93B2u;  // types 55/57 decision: the first roll of slot 14 after its draw
constexpr uint32_t F_060A93BC = 0x060A93BCu;  // types 55/57 computer decision: slot 14 with 0x1000 (R0 = 346)
constexpr uint32_t F_060A942E = 0x060A942Eu;  // types 55/57 computer decision: the window 176..208 (R3)
constexpr uint32_t F_060A943C = 0x060A943Cu;  // types 55/57 decision: the slot before that roll's return
constexpr uint32_t F_060A943E = 0x060A943Eu;  // types 55/57 decision: the 176..208 roll after its draw (R0)
constexpr uint32_t F_060A9450 = 0x060A9450u;  // types 55/57 decision: slot 14's +422 = R12 (R0 = 422)
constexpr uint32_t F_060A946C = 0x060A946Cu;  // types 55/57 computer decision: the roll of 304..336
constexpr uint32_t F_060A949C = 0x060A949Cu;  // types 55/57 computer decision: the air cases
constexpr uint32_t F_060A94FE = 0x060A94FEu;  // types 55/57 computer decision: the ground draw (R3 = random)
constexpr uint32_t F_060A9542 = 0x060A9542u;  // types 55/57 computer decision: odd draw from 128.0 on
constexpr uint32_t F_060A954C = 0x060A954Cu;  // types 55/57 decision: R5 + 40 and the 192.0 test (R3)
constexpr uint32_t F_060A9556 = 0x060A9556u;  // types 55/57 computer decision: slot 10 or 11 by R0, then 1
constexpr uint32_t F_060A95EE = 0x060A95EEu;  // types 55/57 decision: the even draw's slot 9, then +422 = 4
constexpr uint32_t F_060A95F8 = 0x060A95F8u;  // types 55/57 computer decision: the third pad word 4
constexpr uint32_t F_060A964E = 0x060A964Eu;  // types 55/57 decision: A standing, B's y in R4
constexpr uint32_t F_060A9662 = 0x060A9662u;  // types 55/57 decision: slot 8 or 9 by facing, then 1
constexpr uint32_t F_060A966A = 0x060A966Au;  // types 55/57 computer decision: slot 9, then 1
constexpr uint32_t F_060A971A = 0x060A971Au;  // types 55/57 computer decision: slot R6 on T, else R5; then 4
constexpr uint32_t F_060A96C4 = 0x060A96C4u;  // types 55/57 computer decision: above, the 128.0 box on T
constexpr uint32_t F_060A96D2 = 0x060A96D2u;  // types 55/57 computer decision: above, the falling slots
constexpr uint32_t F_060A9742 = 0x060A9742u;  // types 55/57 computer decision: below in the air, on T
constexpr uint32_t F_060A974A = 0x060A974Au;  // types 55/57 computer decision: below, within R3 (80.0)
constexpr uint32_t F_060A9756 = 0x060A9756u;  // types 55/57 decision: +420 = R12 (R0 = 418), the turn
constexpr uint32_t F_060A976A = 0x060A976Au;  // types 55/57 computer decision: press 4 alone (R0 = 418)
constexpr uint32_t F_060AB37A = 0x060AB37Au;  // type 8AA0 starter 23/19
constexpr uint32_t F_060AB3AC = 0x060AB3ACu;  // type 8AA0 starter 24/19
constexpr uint32_t F_060AB3DE = 0x060AB3DEu;  // type 8AA0 starter 184/2 onto the floor
constexpr uint32_t F_060AB412 = 0x060AB412u;  // type 8AA0 starter 219/28 with sound 198
constexpr uint32_t F_060AB430 = 0x060AB430u;  // type 8AA0 starter 219/28: R0 += 9 (R0 = 263, R4 = 0)
constexpr uint32_t F_060AB454 = 0x060AB454u;  // type 8AA0 starter 163/26, the momentum kept
constexpr uint32_t F_060AB4C0 = 0x060AB4C0u;  // type 8AA0 starter 161/27, the momentum kept
constexpr uint32_t F_060AB504 = 0x060AB504u;  // type 8AA0 starter 216/29, the momentum kept
constexpr uint32_t F_060AB54A = 0x060AB54Au;  // type 8AA0 starter 217/29, the momentum kept
constexpr uint32_t F_060AB54C = 0x060AB54Cu;  // type 8AA0 starter 217/29: past its push of R14
constexpr uint32_t F_060AB580 = 0x060AB580u;  // type 8AA0 starter 217/29: +148 from R3 (R0 = 140)
constexpr uint32_t F_060AB590 = 0x060AB590u;  // type 8AA0 starter 218/30 at 10.0, sound 188
constexpr uint32_t F_060AB59A = 0x060AB59Au;  // type 8AA0 starter 218/30 at 10.0: the speed clear on
constexpr uint32_t F_060AB620 = 0x060AB620u;  // type 8AA0 starter 218/30 at 6.0, sound 188
constexpr uint32_t F_060AB668 = 0x060AB668u;  // type 8AA0 starter 224/2, the momentum kept
constexpr uint32_t F_060AB696 = 0x060AB696u;  // type 8AA0 starter 220/31, the point 128.0 left
constexpr uint32_t F_060AB6A2 = 0x060AB6A2u;  // type 8AA0 starter 220/31 left: calls the routine R2
constexpr uint32_t F_060AB6DE = 0x060AB6DEu;  // type 8AA0 starter 220/31, the point itself
constexpr uint32_t F_060AB722 = 0x060AB722u;  // type 8AA0 starter 220/31, the point 128.0 right
constexpr uint32_t F_060AB7A0 = 0x060AB7A0u;  // type 8AA0 starter 225/32, 64 gauge points spent
constexpr uint32_t F_060AB7B0 = 0x060AB7B0u;  // type 8AA0 starter 225/32: the start on T (spent)
constexpr uint32_t F_060AB7D6 = 0x060AB7D6u;  // type 8AA0 motion mode 17: the lightning and the aura
constexpr uint32_t KIND8AA0_PARAMS = 0x060D8AA0u;  // type 8AA0's parameter record (image data)

// Fighter type 8AA0: the later stretches of motion mode 17, its motion modes 26 to 32 and its checks of
// bits 1 and 2.
constexpr uint32_t F_060AB856 = 0x060AB856u;  // type 8AA0 mode 17: the lightning from its depth (R3 = z)
constexpr uint32_t F_060AB924 = 0x060AB924u;  // type 8AA0 mode 17: the aura past its colour (R0 = 160)
constexpr uint32_t F_060AB972 = 0x060AB972u;  // type 8AA0 mode 17: the 20-tick effect from its scale (R3)
constexpr uint32_t F_060AB9D6 = 0x060AB9D6u;  // type 8AA0 mode 17: the 20-tick effect from its facing
constexpr uint32_t F_060ABAD4 = 0x060ABAD4u;  // type 8AA0 motion mode 28: the glide
constexpr uint32_t F_060ABB70 = 0x060ABB70u;  // type 8AA0 motion mode 26: the throw
constexpr uint32_t F_060ABB7C = 0x060ABB7Cu;  // type 8AA0 mode 26: at the push of MACL (R14 = the fighter)
constexpr uint32_t F_060ABBCA = 0x060ABBCAu;  // type 8AA0 mode 26: the flash request from byte +52 (R4)
constexpr uint32_t F_060ABC52 = 0x060ABC52u;  // type 8AA0 mode 26: the thrown object from its type byte
constexpr uint32_t F_060ABD44 = 0x060ABD44u;  // type 8AA0 motion mode 27: the hop
constexpr uint32_t F_060ABD5A = 0x060ABD5Au;  // type 8AA0 mode 27: the x step (R0 = 187, R5, R6)
constexpr uint32_t F_060ABD88 = 0x060ABD88u;  // type 8AA0 mode 27: the floor test (R2, R3)
constexpr uint32_t F_060ABD9E = 0x060ABD9Eu;  // type 8AA0 motion mode 29: the dive
constexpr uint32_t F_060ABE32 = 0x060ABE32u;  // type 8AA0 mode 29: the landing on T (R5 = 0)
constexpr uint32_t F_060ABE4A = 0x060ABE4Au;  // type 8AA0 mode 29: the landing from its phase mark on
constexpr uint32_t F_060ABE94 = 0x060ABE94u;  // type 8AA0 motion mode 30: the leap
constexpr uint32_t F_060ABE9E = 0x060ABE9Eu;  // type 8AA0 mode 30: the braking
constexpr uint32_t F_060ABF02 = 0x060ABF02u;  // type 8AA0 mode 30: the landing's jump
constexpr uint32_t F_060ABF2C = 0x060ABF2Cu;  // type 8AA0 motion mode 31: the blink
constexpr uint32_t F_060ABF56 = 0x060ABF56u;  // type 8AA0 mode 31: past the X copy (R0 = 140)
constexpr uint32_t F_060ABFD0 = 0x060ABFD0u;  // type 8AA0 motion mode 32: the charged beam
constexpr uint32_t F_060AC08C = 0x060AC08Cu;  // type 8AA0 mode 32: the remainder call's slot (odd tick)
constexpr uint32_t F_060AC102 = 0x060AC102u;  // type 8AA0 mode 32: the spark's depth jitter in R0
constexpr uint32_t F_060AC152 = 0x060AC152u;  // type 8AA0 mode 32: the spark request from +36 (R1, R3)
constexpr uint32_t F_060AC208 = 0x060AC208u;  // type 8AA0 mode 32: the test for frame 3 (R4 = the frame)
constexpr uint32_t F_060AC222 = 0x060AC222u;  // type 8AA0 mode 32: the glow (R1 = x, R3 = s x +166)
constexpr uint32_t F_060AC2AC = 0x060AC2ACu;  // type 8AA0 mode 32: the release (R3 = x, R2 = s x +166)
constexpr uint32_t F_060AC2CC = 0x060AC2CCu;  // type 8AA0 mode 32: the lines from the start height
constexpr uint32_t F_060AC39C = 0x060AC39Cu;  // type 8AA0 mode 32: the beam head's allocation (R0 count)
constexpr uint32_t F_060AC3AC = 0x060AC3ACu;  // type 8AA0 mode 32: the new beam head's set-up (R13)
constexpr uint32_t F_060AC3CC = 0x060AC3CCu;  // type 8AA0 mode 32: the head's state-block clear (R4 = 196)
constexpr uint32_t F_060AC5AC = 0x060AC5ACu;  // type 8AA0 mode 32: the camera point's depth (R1 .. R4)
constexpr uint32_t F_060AC806 = 0x060AC806u;  // type 8AA0 check of bit 1: dashes, direction and button
constexpr uint32_t F_060ACA3A = 0x060ACA3Au;  // type 8AA0 check of bit 2: the command moves
constexpr sh2_saves SAVES_060ACA3A{14, 13, 12, 11, 9, SH2_PR};  // and four stack longwords
constexpr uint32_t F_060ACB40 = 0x060ACB40u;         // type 8AA0 check of bit 2: the 0x01 chain from slot 9
constexpr uint32_t F_060AC690 = 0x060AC690u;         // type AB36C ground-move check (bit 0)
constexpr uint32_t F_060AC9B4 = 0x060AC9B4u;         // type AB36C guard check (bit 3)
constexpr uint32_t F_060AD4C4 = 0x060AD4C4u;         // type AD404 motion mode 26
constexpr uint32_t F_060AD78E = 0x060AD78Eu;         // type AD404 motion mode 27
constexpr uint32_t F_060AD9B2 = 0x060AD9B2u;         // type AD404 ground-move check (bit 0), reduced form
constexpr uint32_t F_060ADAAE = 0x060ADAAEu;         // type AD404 special-move check (bit 1)
constexpr uint32_t F_060ADB9A = 0x060ADB9Au;         // type AD404 guard check (bit 3), short form
constexpr uint32_t F_060ADC0C = 0x060ADC0Cu;         // type AD404 command check (bit 2)
constexpr uint32_t F_060AE33A = 0x060AE33Au;         // type AE278 starter 184/2
constexpr uint32_t F_060AE580 = 0x060AE580u;         // type AE278 motion mode 26
constexpr uint32_t F_060AE698 = 0x060AE698u;         // type AE278 motion mode 27
constexpr uint32_t F_060AE6FC = 0x060AE6FCu;         // type AE278 motion mode 28
constexpr uint32_t F_060AE984 = 0x060AE984u;         // type AE278 motion mode 29
constexpr uint32_t F_060AEE4A = 0x060AEE4Au;         // type AE278 ground-move check (bit 0)
constexpr uint32_t F_060AEFFA = 0x060AEFFAu;         // type AE278 special-move check (bit 1)
constexpr uint32_t F_060AF170 = 0x060AF170u;         // type AE278 guard check (bit 3)
constexpr uint32_t F_060AF21A = 0x060AF21Au;         // type AE278 command check (bit 2)
constexpr uint32_t F_060B0220 = 0x060B0220u;         // type AF978 motion mode 28
constexpr uint32_t F_060B0634 = 0x060B0634u;         // type AF978 motion mode 31
constexpr uint32_t F_060B189E = 0x060B189Eu;         // type AF978 ground-move check (bit 0)
constexpr uint32_t F_060B1C08 = 0x060B1C08u;         // type AF978 guard check (bit 3)
constexpr uint32_t TYPE_AF978_BLOCKS = 0x060B2120u;  // type AF978's call blocks: block at +entry
constexpr uint32_t TYPE_AF978_MODES = 0x060B2124u;   // s16 x 13: block offsets of motion modes 26..38
constexpr uint32_t F_060B2A16 = 0x060B2A16u;         // type B299C starter 184/40
constexpr uint32_t F_060B2A7E = 0x060B2A7Eu;         // type B299C starter 54/39
constexpr uint32_t F_060B2B6C = 0x060B2B6Cu;         // type B299C starter 220/2, the momentum kept
constexpr uint32_t F_060B2CFA = 0x060B2CFAu;         // type B299C motion mode 39
constexpr uint32_t F_060B2D44 = 0x060B2D44u;         // type B299C motion mode 40
constexpr uint32_t F_060B2D90 = 0x060B2D90u;         // type B299C motion mode 26
constexpr uint32_t F_060B2E7A = 0x060B2E7Au;         // type B299C motion mode 27
constexpr uint32_t F_060B2FCC = 0x060B2FCCu;         // type B299C motion mode 29
constexpr uint32_t F_060B30A8 = 0x060B30A8u;         // type B299C motion mode 30
constexpr uint32_t F_060B33EC = 0x060B33ECu;         // type B299C motion mode 33
constexpr uint32_t F_060B372E = 0x060B372Eu;         // type B299C ground-move check (bit 0)
constexpr uint32_t F_060B38DC = 0x060B38DCu;         // type B299C special-move check (bit 1)
constexpr uint32_t F_060B3A4E = 0x060B3A4Eu;         // type B299C guard check (bit 3)
constexpr uint32_t F_060B3AFE = 0x060B3AFEu;         // type B299C command check (bit 2)
constexpr uint32_t F_060B3C8A = 0x060B3C8Au;         // type B299C extra check (bit 4)
constexpr uint32_t F_060B466E = 0x060B466Eu;         // type B45FC starter 184/2
constexpr uint32_t F_060B4832 = 0x060B4832u;         // type B45FC motion mode 26
constexpr uint32_t F_060B4940 = 0x060B4940u;         // type B45FC motion mode 27
constexpr uint32_t F_060B4A24 = 0x060B4A24u;         // type B45FC motion mode 28
constexpr uint32_t F_060B4B0C = 0x060B4B0Cu;         // type B45FC motion mode 29
constexpr uint32_t F_060B4E4A = 0x060B4E4Au;         // type B45FC ground-move check (bit 0)
constexpr uint32_t F_060B500A = 0x060B500Au;         // type B45FC special-move check (bit 1)
constexpr uint32_t F_060B51A2 = 0x060B51A2u;         // type B45FC guard check (bit 3)
constexpr uint32_t F_060B5228 = 0x060B5228u;         // type B45FC command check (bit 2)
constexpr uint32_t F_060B5CBE = 0x060B5CBEu;         // type B5C40 starter 32/26
constexpr uint32_t F_060B5CF0 = 0x060B5CF0u;         // type B5C40 starter 11/2
constexpr uint32_t F_060B5D1C = 0x060B5D1Cu;         // type B5C40 starter 64/2
constexpr uint32_t F_060B5D48 = 0x060B5D48u;         // type B5C40 starter 184/2
constexpr uint32_t F_060B5E8C = 0x060B5E8Cu;         // type B5C40 motion mode 26
constexpr uint32_t F_060B5F00 = 0x060B5F00u;         // type B5C40 motion mode 27
constexpr uint32_t F_060B5F36 = 0x060B5F36u;         // type B5C40 motion mode 28
constexpr uint32_t F_060B5F98 = 0x060B5F98u;         // type B5C40 motion mode 29
constexpr uint32_t F_060B5FF8 = 0x060B5FF8u;         // type B5C40 ground-move check (bit 0)
constexpr uint32_t F_060B6184 = 0x060B6184u;         // type B5C40 special-move check (bit 1)
constexpr uint32_t F_060B6310 = 0x060B6310u;         // type B5C40 guard check (bit 3), short form
constexpr uint32_t F_060B6382 = 0x060B6382u;         // type B5C40 command check (bit 2)
constexpr uint32_t F_060B6E86 = 0x060B6E86u;         // type B6E08 starter 32/26
constexpr uint32_t F_060B6EB8 = 0x060B6EB8u;         // type B6E08 starter 184/2
constexpr uint32_t F_060B7008 = 0x060B7008u;         // type B6E08 motion mode 26
constexpr uint32_t F_060B7046 = 0x060B7046u;         // type B6E08 motion mode 27
constexpr uint32_t F_060B70B0 = 0x060B70B0u;         // type B6E08 motion mode 28
constexpr uint32_t F_060B7112 = 0x060B7112u;         // type B6E08 motion mode 29
constexpr uint32_t F_060B7172 = 0x060B7172u;         // type B6E08 ground-move check (bit 0)
constexpr uint32_t F_060B7308 = 0x060B7308u;         // type B6E08 special-move check (bit 1)
constexpr uint32_t F_060B748C = 0x060B748Cu;         // type B6E08 guard check (bit 3), short form
constexpr uint32_t F_060B74FE = 0x060B74FEu;         // type B6E08 command check (bit 2)
constexpr uint32_t SEQ_060D78E6 = 0x060D78E6u;       // button-sequence step table
constexpr uint32_t SEQ_060D79B2 = 0x060D79B2u;       // button-sequence step table
constexpr uint32_t SEQ_060D79D6 = 0x060D79D6u;       // button-sequence step table
constexpr uint32_t TYPE_B5C40_PARAMS = 0x060D8120u;  // type B5C40's parameter record (image data)
constexpr uint32_t TYPE_AE278_PARAMS = 0x060D82A0u;  // type AE278's parameter record
constexpr uint32_t TYPE_AF978_PARAMS = 0x060D8320u;  // type AF978's parameter record
constexpr uint32_t TYPE_B6E08_PARAMS = 0x060D84E0u;  // type B6E08's parameter record
constexpr uint32_t KIND_C4444_PARAMS = 0x060D85A0u;  // kind 060C4444's actor_params block
constexpr uint32_t TYPE_AD404_PARAMS = 0x060D8A60u;  // type AD404's parameter record
constexpr uint32_t TYPE_B45FC_PARAMS = 0x060D8AE0u;  // type B45FC's parameter record
constexpr uint32_t TYPE_B299C_PARAMS = 0x060D8CA0u;  // type B299C's parameter record

// Fighter types B45FC, B5C40 and B6E08: the action starters, the checks on bits 1 and 2 of the check
// flags and the own motion modes.
constexpr uint32_t F_060B460A = 0x060B460Au;  // type B45FC starter 23/19, the dash
constexpr uint32_t F_060B463C = 0x060B463Cu;  // type B45FC starter 24/19, the back step
constexpr uint32_t F_060B46A2 = 0x060B46A2u;  // type B45FC starter 216/26, the momentum kept
constexpr uint32_t F_060B46E8 = 0x060B46E8u;  // type B45FC starter 217/26, the momentum kept
constexpr uint32_t F_060B476C = 0x060B476Cu;  // type B45FC starter 218/27
constexpr uint32_t F_060B479E = 0x060B479Eu;  // type B45FC starter 219/28
constexpr uint32_t F_060B47D0 = 0x060B47D0u;  // type B45FC starter 220/2
constexpr uint32_t F_060B47FC = 0x060B47FCu;  // type B45FC starter 221/29, 64 gauge points spent
constexpr uint32_t F_060B5C4E = 0x060B5C4Eu;  // type B5C40 starter 23/19, the dash
constexpr uint32_t F_060B5C84 = 0x060B5C84u;  // type B5C40 starter 24/21, the back hop
constexpr uint32_t F_060B5DA8 = 0x060B5DA8u;  // type B5C40 starter 168/27 crouched, facing from the pad
constexpr uint32_t F_060B5DE0 = 0x060B5DE0u;  // type B5C40 starter 171/27 crouched, facing from the pad
constexpr uint32_t F_060B5E18 = 0x060B5E18u;  // type B5C40 starter 169/28 braked, facing from the pad
constexpr uint32_t F_060B5E56 = 0x060B5E56u;  // type B5C40 starter 216/29 at 8.0
constexpr uint32_t F_060B65B2 = 0x060B65B2u;  // type B5C40 computer player's controller (R4 = the record)
constexpr uint32_t F_060B6AD0 = 0x060B6AD0u;  // type B5C40 computer player's move routine (R4 = the record)
constexpr uint32_t F_060B6E16 = 0x060B6E16u;  // type B6E08 starter 23/19, the dash
constexpr uint32_t F_060B6E4C = 0x060B6E4Cu;  // type B6E08 starter 24/21, the back hop
constexpr uint32_t F_060B6EEC = 0x060B6EECu;  // type B6E08 starter 168/27 crouched, facing from the pad
constexpr uint32_t F_060B6F5C = 0x060B6F5Cu;  // type B6E08 starter 171/27 crouched, facing from the pad
constexpr uint32_t F_060B6F94 = 0x060B6F94u;  // type B6E08 starter 169/28 braked, facing from the pad
constexpr uint32_t F_060B6FD2 = 0x060B6FD2u;  // type B6E08 starter 216/29 at 8.0
constexpr uint32_t F_060B76B2 = 0x060B76B2u;  // type B6E08 computer player's controller (R4 = the record)
constexpr uint32_t F_060B7B58 = 0x060B7B58u;  // type B6E08 computer player's move routine (R4 = the record)
constexpr sh2_saves SAVES_060B4940{14, SH2_PR};
constexpr sh2_saves SAVES_060B4B0C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060B500A{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_060B5228{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060B6382{14, 13, SH2_PR};

// Fighter type AD404: its action starters, two of its checks and motion modes 26 and 27.
constexpr uint32_t F_060AD412 = 0x060AD412u;  // type AD404 starter 71/26 (the turn into type 64)
constexpr uint32_t F_060AD43E = 0x060AD43Eu;  // type AD404 starter 24/19 at -5.0
constexpr uint32_t F_060AD470 = 0x060AD470u;  // type AD404 starter 163/27, the momentum kept, then the facing
constexpr uint32_t AD404_TURN_COLOUR = 0x060DC24Cu;  // s16 (image data): the colour words after the turn
constexpr sh2_saves SAVES_060AD4C4{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060AD78E{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060ADAAE{14, 13, 12, SH2_PR};  // and the held word as a stack word

// Fighter type B299C: its action starters, motion modes 26, 27, 29, 30, 33, 39 and 40 and its checks of
// bits 1, 2 and 4.
constexpr uint32_t F_060B29AA = 0x060B29AAu;  // type B299C starter 23/19, the dash at 4.0
constexpr uint32_t F_060B29DC = 0x060B29DCu;  // type B299C starter 24/21, the back hop
constexpr uint32_t F_060B2A4A = 0x060B2A4Au;  // type B299C starter 185/2 onto the floor
constexpr uint32_t F_060B2AA6 = 0x060B2AA6u;  // type B299C starter 164/2
constexpr uint32_t F_060B2AF8 = 0x060B2AF8u;  // type B299C starter 216/26, the momentum kept
constexpr uint32_t F_060B2B32 = 0x060B2B32u;  // type B299C starter 217/26, the momentum kept
constexpr uint32_t F_060B2B9A = 0x060B2B9Au;  // type B299C starter 218/27 at 5.0
constexpr uint32_t F_060B2BCC = 0x060B2BCCu;  // type B299C starter 219/27 at 5.0
constexpr uint32_t F_060B2BFE = 0x060B2BFEu;  // type B299C starter 222/29, the dive at 3.0 / 6.0
constexpr uint32_t F_060B2C6C = 0x060B2C6Cu;  // type B299C starter 223/30, the dive at 8.0 / 8.0
constexpr uint32_t F_060B2CA2 = 0x060B2CA2u;  // type B299C starter 225/5, the speeds kept
constexpr uint32_t F_060B2CC4 = 0x060B2CC4u;  // type B299C starter 226/33 after 16 gauge points
constexpr sh2_saves SAVES_060B2E7A{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060B30A8{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060B33EC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and 8 bytes of locals
constexpr sh2_saves SAVES_060B38DC{14, 13, 12, 11, SH2_PR};  // also 060B3AFE, 060B3C8A; a stack word

// Fighter type AE278: the action starters, the two checks and motion modes 26 to 29; the computer
// players' controller tasks and move routines of types 8AA0, AD404, AE278, AF978, B299C and B45FC.
constexpr uint32_t F_060ACE98 = 0x060ACE98u;                           // type 8AA0 computer controller task
constexpr sh2_saves SAVES_060ACE98{14, 13, 12, SH2_PR};                // every controller task of these types
constexpr uint32_t F_060ACFC8 = 0x060ACFC8u;                           // type 8AA0 computer move routine
constexpr sh2_saves SAVES_060ACFC8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // every move routine
constexpr uint32_t F_060ADD28 = 0x060ADD28u;                           // type AD404 computer controller task
constexpr uint32_t F_060ADE3C = 0x060ADE3Cu;  // type AD404 computer move routine (8AA0's tree)
constexpr uint32_t F_060AE286 = 0x060AE286u;  // type AE278 starter 23/19, the dash at 6.0
constexpr uint32_t F_060AE2B8 = 0x060AE2B8u;  // type AE278 starter 24/21, the back hop
constexpr uint32_t F_060AE2F2 = 0x060AE2F2u;  // type AE278 starter 161/21, the momentum kept
constexpr uint32_t F_060AE36E = 0x060AE36Eu;  // type AE278 starter 216/26, the momentum kept
constexpr uint32_t F_060AE400 = 0x060AE400u;  // type AE278 starter 217/26, the momentum kept
constexpr uint32_t F_060AE44A = 0x060AE44Au;  // type AE278 starter 218/27, the slide
constexpr uint32_t F_060AE47E = 0x060AE47Eu;  // type AE278 starter 219/27, the slide
constexpr uint32_t F_060AE4B2 = 0x060AE4B2u;  // type AE278 starter 222/28 at 3.0
constexpr uint32_t F_060AE4E0 = 0x060AE4E0u;  // type AE278 starter 222/28 at 6.0
constexpr uint32_t F_060AE544 = 0x060AE544u;  // type AE278 starter 221/29, 64 gauge points spent
constexpr sh2_saves SAVES_060AE6FC{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060AEFFA{14, 13, 12, 11, SH2_PR};  // then the direction word
constexpr sh2_saves SAVES_060AF21A{14, 13, 12, 11, SH2_PR};
constexpr uint32_t F_060AF494 = 0x060AF494u;  // type AE278 computer controller task
constexpr uint32_t F_060AF5A0 = 0x060AF5A0u;  // type AE278 computer move routine
constexpr uint32_t F_060B2270 = 0x060B2270u;  // type AF978 computer controller task
constexpr uint32_t F_060B238C = 0x060B238Cu;  // type AF978 computer move routine
constexpr uint32_t F_060B3EB4 = 0x060B3EB4u;  // type B299C computer controller task
constexpr uint32_t F_060B3FC8 = 0x060B3FC8u;  // type B299C computer move routine
constexpr uint32_t F_060B54F6 = 0x060B54F6u;  // type B45FC computer controller task
constexpr uint32_t F_060B5620 = 0x060B5620u;  // type B45FC computer move routine
constexpr sh2_saves SAVES_060B65B2{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060B6AD0{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // then two words: toward, toward + 0x20
constexpr sh2_saves SAVES_060B76B2{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// Types 82E0, 84A0, 89E0 and 8BE0 (blocks 060B7B58..060C3E48): the computer players of types 82E0 and
// 84A0 and the move routine of type B6E08, and the own motion modes of types 89E0 and 8BE0.
constexpr uint32_t F_060B8764 = 0x060B8764u;  // type 82E0 computer player's controller (R4 = the record)
constexpr uint32_t F_060B88C8 = 0x060B88C8u;  // type 82E0 computer player's move routine (R4 = the record)
constexpr uint32_t F_060B934A = 0x060B934Au;  // type 84A0 computer player's controller: R5 = 48
constexpr uint32_t F_060B934C = 0x060B934Cu;  // type 84A0 controller: R14 pushed, R14 = R4 (R5 = 48)
constexpr uint32_t F_060B9350 = 0x060B9350u;  // type 84A0 controller: R13 pushed (R14 = the record)
constexpr uint32_t F_060B9352 = 0x060B9352u;  // type 84A0 controller: PR pushed, the body
constexpr uint32_t F_060B944C = 0x060B944Cu;  // type 84A0 computer player's move routine (R4 = the record)
constexpr uint32_t F_060B9992 = 0x060B9992u;  // type 89E0 motion mode 26: the quake child and debris
constexpr uint32_t F_060B9B10 = 0x060B9B10u;  // type 89E0 motion mode 27: the braked dash with its trail
constexpr uint32_t F_060B9C08 = 0x060B9C08u;  // type 89E0 motion mode 28: the rising effect and child
constexpr uint32_t F_060B9E56 = 0x060B9E56u;  // type 89E0 motion mode 29: the timed stream of children
constexpr uint32_t F_060C3120 = 0x060C3120u;  // type 8BE0 motion mode 26: x moves in frame 2
constexpr uint32_t F_060C3156 = 0x060C3156u;  // type 8BE0 motion mode 27: the x speed by the frame
constexpr uint32_t F_060C31BC = 0x060C31BCu;  // type 8BE0 motion mode 28: the shake of frame 2
constexpr uint32_t F_060C31EA = 0x060C31EAu;  // type 8BE0 motion mode 29: the debris scatter
constexpr uint32_t F_060C33FC = 0x060C33FCu;  // type 8BE0 motion mode 30: the dive
constexpr uint32_t F_060C34E4 = 0x060C34E4u;  // type 8BE0 motion mode 34: the two launches
constexpr sh2_saves SAVES_060B7B58{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // then two words: toward, toward + 0x20
constexpr sh2_saves SAVES_060B8764{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060B88C8{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // then two words: toward, toward + 0x20
constexpr sh2_saves SAVES_060B934C{14, 13, SH2_PR};      // pushed one each by 060B934C, 9350, 9352
constexpr sh2_saves SAVES_060B944C{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // then two words: toward, toward + 0x20
constexpr sh2_saves SAVES_060B9992{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060B9B10{14, SH2_PR};
constexpr sh2_saves SAVES_060B9C08{14, 13, SH2_PR, SH2_MACL};              // then the power factor
constexpr sh2_saves SAVES_060B9E56{14, 13, 12, SH2_PR, SH2_MACL};          // then the power factor
constexpr sh2_saves SAVES_060C31EA{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // then a word for r1
constexpr sh2_saves SAVES_060C33FC{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060C34E4{14, 13, SH2_PR, SH2_MACL};

// Kind 1424 (the type set up by 060A1424): the charge-and-release routine of mode 47, the computer
// player's controller task, its attack chooser and its steering.
constexpr uint32_t F_060A3B54 = 0x060A3B54u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3BA4 = 0x060A3BA4u;  // kind 1424 charge and release: ring: the charge from the
                                              // request's address on (the sound's return point)
constexpr uint32_t F_060A3BE0 = 0x060A3BE0u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3C04 = 0x060A3C04u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3C1A = 0x060A3C1Au;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3C1E =
    0x060A3C1Eu;  // kind 1424 charge and release: ring copy 1: the ring y from the raised centre on
constexpr uint32_t F_060A3C32 = 0x060A3C32u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3C46 = 0x060A3C46u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3C54 = 0x060A3C54u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3C60 = 0x060A3C60u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3C7C = 0x060A3C7Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3CB8 = 0x060A3CB8u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3CC4 = 0x060A3CC4u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3CD6 = 0x060A3CD6u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3CE2 = 0x060A3CE2u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3CF4 = 0x060A3CF4u;  // kind 1424 charge and release: ring copy 1's depth
constexpr uint32_t F_060A3D04 = 0x060A3D04u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3D2C =
    0x060A3D2Cu;  // kind 1424 charge and release: ring copy 1: the counter step from R0
constexpr uint32_t F_060A3D82 = 0x060A3D82u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3DAA = 0x060A3DAAu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3DBE = 0x060A3DBEu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3DD8 = 0x060A3DD8u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3E04 = 0x060A3E04u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3E16 = 0x060A3E16u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3E26 = 0x060A3E26u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3E36 = 0x060A3E36u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3E60 = 0x060A3E60u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3E86 = 0x060A3E86u;  // kind 1424 charge and release: ring copy 2's random y
constexpr uint32_t F_060A3E88 = 0x060A3E88u;  // kind 1424 charge and release: ring copy 2: the random y
                                              // call's delay slot (the centre pushed)
constexpr uint32_t F_060A3E8A = 0x060A3E8Au;  // kind 1424 charge and release: its return
constexpr uint32_t F_060A3EA0 = 0x060A3EA0u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3EE8 = 0x060A3EE8u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3F38 =
    0x060A3F38u;  // kind 1424 charge and release: ring copy 3, the cosine's delay slot
constexpr uint32_t F_060A3F50 =
    0x060A3F50u;  // kind 1424 charge and release: ring copy 3, the x division's delay slot
constexpr uint32_t F_060A3F7C =
    0x060A3F7Cu;  // kind 1424 charge and release: ring copy 3: the ring y's product from R1, R4, R5
constexpr uint32_t F_060A3F88 =
    0x060A3F88u;  // kind 1424 charge and release: ring copy 3, the y division's delay slot
constexpr uint32_t F_060A3FD4 = 0x060A3FD4u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3FD8 = 0x060A3FD8u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3FE4 = 0x060A3FE4u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A3FE6 = 0x060A3FE6u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A400A = 0x060A400Au;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4032 = 0x060A4032u;  // kind 1424 charge and release: ring copy 3: the random y call
constexpr uint32_t F_060A4046 = 0x060A4046u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A404C = 0x060A404Cu;  // kind 1424 charge and release: ring copy 3's depth
constexpr uint32_t F_060A40F0 = 0x060A40F0u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4110 = 0x060A4110u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A413A = 0x060A413Au;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4160 = 0x060A4160u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A418C = 0x060A418Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4198 = 0x060A4198u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A41BA = 0x060A41BAu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A41D4 = 0x060A41D4u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A41EA = 0x060A41EAu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4214 = 0x060A4214u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4218 = 0x060A4218u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4230 = 0x060A4230u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A423C = 0x060A423Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4240 = 0x060A4240u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4248 = 0x060A4248u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4258 = 0x060A4258u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A42A2 = 0x060A42A2u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A42E6 = 0x060A42E6u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A42FA =
    0x060A42FAu;  // kind 1424 charge and release: ring copy 5: the ring y from R0 = 3 q
constexpr uint32_t F_060A4308 = 0x060A4308u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4310 = 0x060A4310u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4328 = 0x060A4328u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A432C = 0x060A432Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4338 = 0x060A4338u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A434C = 0x060A434Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4356 = 0x060A4356u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4360 = 0x060A4360u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4362 = 0x060A4362u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A436A = 0x060A436Au;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4370 = 0x060A4370u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4374 = 0x060A4374u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4398 = 0x060A4398u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A43AA = 0x060A43AAu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A43C2 = 0x060A43C2u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4452 = 0x060A4452u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4464 = 0x060A4464u;  // kind 1424 charge and release: the charge's end test
constexpr uint32_t F_060A4486 =
    0x060A4486u;  // kind 1424 charge and release: the charge's end, the frame advance
constexpr uint32_t F_060A44C4 = 0x060A44C4u;  // kind 1424 charge and release: the release's first copy
constexpr uint32_t F_060A44EE = 0x060A44EEu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A44F2 = 0x060A44F2u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4550 = 0x060A4550u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4560 = 0x060A4560u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4568 =
    0x060A4568u;  // kind 1424 charge and release: release copy 1: the child's y from R3 = 0xC00 * word +168
constexpr uint32_t F_060A4584 = 0x060A4584u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A458E = 0x060A458Eu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A45B2 = 0x060A45B2u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A45B4 = 0x060A45B4u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A45E2 = 0x060A45E2u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A45E6 = 0x060A45E6u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4608 = 0x060A4608u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A460C = 0x060A460Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4618 = 0x060A4618u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A461A = 0x060A461Au;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4694 =
    0x060A4694u;  // kind 1424 charge and release: release copy 2, a set-up's delay slot
constexpr uint32_t F_060A469C = 0x060A469Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A46D2 =
    0x060A46D2u;  // kind 1424 charge and release: release copy 2: the child's x from R0 = R2 = q
constexpr uint32_t F_060A46F0 = 0x060A46F0u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4726 = 0x060A4726u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4758 = 0x060A4758u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A475C = 0x060A475Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4770 = 0x060A4770u;  // kind 1424 charge and release: release copy 2's +261
constexpr uint32_t F_060A477C =
    0x060A477Cu;  // kind 1424 charge and release: release copy 2, the stats' delay slot
constexpr uint32_t F_060A478A = 0x060A478Au;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4794 = 0x060A4794u;  // kind 1424 charge and release: release copy 3: the sine call
constexpr uint32_t F_060A479E =
    0x060A479Eu;  // kind 1424 charge and release: release copy 3, the cosine's delay slot
constexpr uint32_t F_060A47A6 = 0x060A47A6u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A47AA = 0x060A47AAu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A47B8 = 0x060A47B8u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4830 =
    0x060A4830u;  // kind 1424 charge and release: release copy 3, a set-up's delay slot
constexpr uint32_t F_060A483C = 0x060A483Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A485A =
    0x060A485Au;  // kind 1424 charge and release: release copy 3, the x division's slot
constexpr uint32_t F_060A485E = 0x060A485Eu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4860 = 0x060A4860u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A489C = 0x060A489Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A48A8 = 0x060A48A8u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A48B6 = 0x060A48B6u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A48EA = 0x060A48EAu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A48FC = 0x060A48FCu;  // kind 1424 charge and release: release copy 3's +261
constexpr uint32_t F_060A4918 = 0x060A4918u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A491C = 0x060A491Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A493E = 0x060A493Eu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4940 =
    0x060A4940u;  // kind 1424 charge and release: release copy 4: the allocation call's delay slot
constexpr uint32_t F_060A4944 = 0x060A4944u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A494A =
    0x060A494Au;  // kind 1424 charge and release: release copy 4, the child's set-up
constexpr uint32_t F_060A4956 = 0x060A4956u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A495C = 0x060A495Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4960 = 0x060A4960u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A496C = 0x060A496Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4980 = 0x060A4980u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4982 = 0x060A4982u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A49DE = 0x060A49DEu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4A36 = 0x060A4A36u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4A6C = 0x060A4A6Cu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4A8E = 0x060A4A8Eu;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4A98 =
    0x060A4A98u;  // kind 1424 charge and release: release copy 4, the call of sound 29
constexpr uint32_t F_060A4AF6 =
    0x060A4AF6u;  // kind 1424 charge and release: looping release, after the first set-up
constexpr uint32_t F_060A4B8A = 0x060A4B8Au;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4BE4 = 0x060A4BE4u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4BEA = 0x060A4BEAu;  // kind 1424 charge and release: release copy R's zeroes
constexpr uint32_t F_060A4C08 = 0x060A4C08u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4C16 = 0x060A4C16u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4C32 = 0x060A4C32u;  // kind 1424 charge and release: inner entry
constexpr uint32_t F_060A4C4C = 0x060A4C4Cu;  // kind 1424 charge and release: inner entry
constexpr sh2_saves SAVES_060A3B30{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr uint32_t F_060A5466 = 0x060A5466u;  // kind 1424 computer player's controller (R4 = the record)
constexpr uint32_t F_060A5482 = 0x060A5482u;  // kind 1424 controller task: the fighter's test (R0 its state)
constexpr uint32_t F_060A54B8 = 0x060A54B8u;  // kind 1424 controller task: inner entry
constexpr uint32_t F_060A54C8 = 0x060A54C8u;  // kind 1424 controller task: +420 and +422 cleared, the switch
constexpr uint32_t F_060A54E6 = 0x060A54E6u;  // kind 1424 controller task: inner entry
constexpr uint32_t F_060A54F0 = 0x060A54F0u;  // kind 1424 controller task: state 0's test (R0)
constexpr uint32_t F_060A5504 = 0x060A5504u;  // kind 1424 controller task: inner entry
constexpr uint32_t F_060A552E = 0x060A552Eu;  // kind 1424 controller task: the new timer (R0 the draw)
constexpr uint32_t F_060A5534 = 0x060A5534u;  // kind 1424 controller task: inner entry
constexpr uint32_t F_060A553A = 0x060A553Au;  // kind 1424 controller task: inner entry
constexpr uint32_t F_060A5560 = 0x060A5560u;  // kind 1424 controller task: action R3 against R2 (216)
constexpr uint32_t F_060A5592 = 0x060A5592u;  // kind 1424 controller task: inner entry
constexpr uint32_t F_060A559A = 0x060A559Au;  // kind 1424 controller task: inner entry
constexpr uint32_t F_060A55A8 = 0x060A55A8u;  // kind 1424 controller task: action R4 against R3 (96)
constexpr uint32_t F_060A55B2 = 0x060A55B2u;  // kind 1424 controller task: T = action above 159
constexpr uint32_t F_060A55BC = 0x060A55BCu;  // kind 1424 controller task: inner entry
constexpr uint32_t F_060A55D8 = 0x060A55D8u;  // kind 1424 controller task: inner entry
constexpr sh2_saves SAVES_060A5466{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_060A55D8{14, 13, 12, 11};  // the controller's frame once PR is popped
constexpr uint32_t F_060A55E2 = 0x060A55E2u;  // kind 1424 computer player's attack chooser (R4 = the record)
constexpr uint32_t F_060A55F8 = 0x060A55F8u;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A5664 = 0x060A5664u;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A56A2 = 0x060A56A2u;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A56A4 = 0x060A56A4u;  // kind 1424 attack chooser: the other lane's rule on T
constexpr uint32_t F_060A56DA = 0x060A56DAu;  // kind 1424 attack chooser: the lane slot's flag at +R0
constexpr uint32_t F_060A5724 = 0x060A5724u;  // kind 1424 attack chooser: the same lane
constexpr uint32_t F_060A57AC = 0x060A57ACu;  // kind 1424 attack chooser: slot 8's flag at +R0
constexpr uint32_t F_060A57C6 = 0x060A57C6u;  // kind 1424 attack chooser: slot 14's draw through R3
constexpr uint32_t F_060A57DA = 0x060A57DAu;  // kind 1424 attack chooser: slot 9's rule
constexpr uint32_t F_060A5842 = 0x060A5842u;  // kind 1424 attack chooser: the odd table from 128.0 on T
constexpr uint32_t F_060A585A = 0x060A585Au;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A58A0 = 0x060A58A0u;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A58AC = 0x060A58ACu;  // kind 1424 attack chooser: the even table's turn
constexpr uint32_t F_060A58C4 = 0x060A58C4u;  // kind 1424 attack chooser: the even table's fourth row (R3)
constexpr uint32_t F_060A58C8 = 0x060A58C8u;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A58D2 = 0x060A58D2u;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A58DC = 0x060A58DCu;  // kind 1424 attack chooser: the even table's fifth row
constexpr uint32_t F_060A58E0 = 0x060A58E0u;  // kind 1424 attack chooser: the fifth row's +418 from R1 at +R0
constexpr uint32_t F_060A58EE =
    0x060A58EEu;  // kind 1424 attack chooser: not both on their floors (R3 = floor)
constexpr uint32_t F_060A58F4 = 0x060A58F4u;  // kind 1424 attack chooser: the first test on T
constexpr uint32_t F_060A5904 = 0x060A5904u;  // kind 1424 attack chooser: the opponent above (R3 = 0x400000)
constexpr uint32_t F_060A5906 = 0x060A5906u;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A5918 = 0x060A5918u;  // kind 1424 attack chooser: that rule's +420 at +R0
constexpr uint32_t F_060A5938 = 0x060A5938u;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A5940 = 0x060A5940u;  // kind 1424 attack chooser: the press toward (R1, R2 = dy)
constexpr uint32_t F_060A594E = 0x060A594Eu;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A5972 = 0x060A5972u;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A5976 = 0x060A5976u;  // kind 1424 attack chooser: the fighter higher up
constexpr uint32_t F_060A5980 = 0x060A5980u;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A5984 = 0x060A5984u;  // kind 1424 attack chooser: that rule's +420 at +R0
constexpr uint32_t F_060A598A = 0x060A598Au;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A599A = 0x060A599Au;  // kind 1424 attack chooser: that rule's 0x04 press
constexpr uint32_t F_060A59A4 = 0x060A59A4u;  // kind 1424 attack chooser: inner entry
constexpr uint32_t F_060A59B0 = 0x060A59B0u;  // kind 1424 attack chooser: the last rule's floor test on T
constexpr uint32_t F_060A59B8 = 0x060A59B8u;  // kind 1424 attack chooser: the opponent's floor test on T
constexpr uint32_t F_060A59D4 = 0x060A59D4u;  // kind 1424 attack chooser: the last rule's 0x04 press
constexpr uint32_t F_060A59E4 = 0x060A59E4u;  // kind 1424 attack chooser: that press's stores
constexpr sh2_saves SAVES_060A55E2{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr uint32_t F_060A5A08 = 0x060A5A08u;  // kind 1424 computer player's steering (R4 = the record)
constexpr uint32_t F_060A5A1A = 0x060A5A1Au;  // kind 1424 steering: the gauge test (R0 = 246)
constexpr uint32_t F_060A5A54 = 0x060A5A54u;  // kind 1424 steering: inner entry
constexpr uint32_t F_060A5A60 = 0x060A5A60u;  // kind 1424 steering: inner entry
constexpr uint32_t F_060A5A64 = 0x060A5A64u;  // kind 1424 steering: inner entry
constexpr uint32_t F_060A5A70 = 0x060A5A70u;  // kind 1424 steering: |dz| from R0, then the x holding
constexpr uint32_t F_060A5A7C = 0x060A5A7Cu;  // kind 1424 steering: inner entry
constexpr uint32_t F_060A5AA0 = 0x060A5AA0u;  // kind 1424 steering: the far x bit on T
constexpr uint32_t F_060A5AAC = 0x060A5AACu;  // kind 1424 steering: the far x bit 0x80
constexpr uint32_t F_060A5AB2 = 0x060A5AB2u;  // kind 1424 steering: inner entry
constexpr uint32_t F_060A5AD2 = 0x060A5AD2u;  // kind 1424 steering: +418 = R0, then the far height test
constexpr uint32_t F_060A5AFC = 0x060A5AFCu;  // kind 1424 steering: inner entry
constexpr uint32_t F_060A5B04 = 0x060A5B04u;  // kind 1424 steering: the lane bit's z test (R0 = 132)
constexpr uint32_t F_060A5B44 = 0x060A5B44u;  // kind 1424 steering: the chance result on T
constexpr uint32_t F_060A5B48 = 0x060A5B48u;  // kind 1424 steering: inner entry
constexpr uint32_t F_060A5B56 = 0x060A5B56u;  // kind 1424 steering: inner entry
constexpr uint32_t F_060A5B84 = 0x060A5B84u;  // kind 1424 steering: inner entry
constexpr uint32_t F_060A5B8A = 0x060A5B8Au;  // kind 1424 steering: R3 at +R0, then the lane test
constexpr uint32_t F_060A5B96 = 0x060A5B96u;  // kind 1424 steering: the near stop on T
constexpr uint32_t F_060A5B9E = 0x060A5B9Eu;  // kind 1424 steering: inner entry
constexpr uint32_t F_060A5BB2 = 0x060A5BB2u;  // kind 1424 steering: inner entry
constexpr sh2_saves SAVES_060A5A08{14, 13, 12, 11, 10, 9, SH2_PR};

// The character types of 060B7B58..060C3E48: the action starts of the eight types and the move
// selection of types 8360 and 8760.
constexpr uint32_t F_060B7E46 = 0x060B7E46u;             // type 82E0 start 23/20, the dash
constexpr uint32_t F_060B7E7C = 0x060B7E7Cu;             // type 82E0 start 24/21, the back hop
constexpr uint32_t F_060B7EB6 = 0x060B7EB6u;             // type 82E0 start 32/26
constexpr uint32_t F_060B7EE8 = 0x060B7EE8u;             // type 82E0 start 184/2, onto the floor
constexpr uint32_t F_060B7F1C = 0x060B7F1Cu;             // type 82E0 start 168/27 with the momentum
constexpr uint32_t F_060B7F8C = 0x060B7F8Cu;             // type 82E0 start 171/27 with the momentum
constexpr uint32_t F_060B7FC4 = 0x060B7FC4u;             // type 82E0 start 169/28 with the momentum
constexpr uint32_t F_060B8002 = 0x060B8002u;             // type 82E0 start 216/29
constexpr uint32_t F_060B8B9E = 0x060B8B9Eu;             // type 84A0 start 23/20 (no caller)
constexpr uint32_t F_060B8BD4 = 0x060B8BD4u;             // type 84A0 start 24/21
constexpr uint32_t F_060B8C0E = 0x060B8C0Eu;             // type 84A0 start 32/26
constexpr uint32_t F_060B8C40 = 0x060B8C40u;             // type 84A0 start 168/27
constexpr uint32_t F_060B8C78 = 0x060B8C78u;             // type 84A0 start 171/27
constexpr uint32_t F_060B8CEC = 0x060B8CECu;             // type 84A0 start 169/28
constexpr uint32_t F_060B8D2A = 0x060B8D2Au;             // type 84A0 start 216/29
constexpr uint32_t F_060B979A = 0x060B979Au;             // type 89E0 start 23/19
constexpr uint32_t F_060B97CC = 0x060B97CCu;             // type 89E0 start 24/21
constexpr uint32_t F_060B9806 = 0x060B9806u;             // type 89E0 start 168/26
constexpr uint32_t F_060B986C = 0x060B986Cu;             // type 89E0 start 216/27
constexpr uint32_t F_060B989E = 0x060B989Eu;             // type 89E0 start 217/27
constexpr uint32_t F_060B9908 = 0x060B9908u;             // type 89E0 start 220/28, a sixteenth of +244 paid
constexpr uint32_t F_060B9954 = 0x060B9954u;             // type 89E0 start 219/29, 64 gauge points
constexpr uint32_t F_060BA9FA = 0x060BA9FAu;             // type 8360 start 23/26
constexpr uint32_t F_060BAA28 = 0x060BAA28u;             // type 8360 start 24/26
constexpr uint32_t F_060BAA56 = 0x060BAA56u;             // type 8360 start 50/27, the change of depth line
constexpr uint32_t F_060BAB28 = 0x060BAB28u;             // type 8360 start 216/28
constexpr uint32_t F_060BAB50 = 0x060BAB50u;             // type 8360 start 160/29, speeds kept
constexpr uint32_t F_060BAB72 = 0x060BAB72u;             // type 8360 start 160/30, speeds kept
constexpr uint32_t F_060BAB94 = 0x060BAB94u;             // type 8360 start 168/31
constexpr uint32_t F_060BABBC = 0x060BABBCu;             // type 8360 start 218/32, 16 gauge points
constexpr uint32_t F_060BABF2 = 0x060BABF2u;             // type 8360 start 217/33 variant 0, 32 gauge points
constexpr uint32_t F_060BAC2C = 0x060BAC2Cu;             // type 8360 start 217/33 variant 1
constexpr uint32_t F_060BAC80 = 0x060BAC80u;             // type 8360 start 217/33 variant 2
constexpr uint32_t F_060BC0B6 = 0x060BC0B6u;             // type 8360 move selection, bit 0
constexpr uint32_t F_060BC20A = 0x060BC20Au;             // type 8360 move selection, bit 1
constexpr uint32_t F_060BC396 = 0x060BC396u;             // type 8360 move selection, bit 2
constexpr uint32_t F_060BC97A = 0x060BC97Au;             // type 8760 start 184/2, onto the floor
constexpr uint32_t F_060BC9AE = 0x060BC9AEu;             // type 8760 start 161/26 with the momentum
constexpr uint32_t F_060BC9E0 = 0x060BC9E0u;             // type 8760 start 176/27, speeds kept
constexpr uint32_t F_060BCA02 = 0x060BCA02u;             // type 8760 start 216/28, 64 gauge points
constexpr uint32_t F_060BDBBA = 0x060BDBBAu;             // type 8760 move selection, bit 1
constexpr uint32_t F_060BDCD6 = 0x060BDCD6u;             // type 8760 move selection, bit 3
constexpr uint32_t F_060BDD82 = 0x060BDD82u;             // type 8760 move selection, bit 2
constexpr uint32_t F_060BE686 = 0x060BE686u;             // type 8460 start 23/19 (type 8CE0's at + 0x2454)
constexpr uint32_t F_060BE6B8 = 0x060BE6B8u;             // type 8460 start 24/21
constexpr uint32_t F_060BE6F2 = 0x060BE6F2u;             // type 8460 start 161/21 with the momentum
constexpr uint32_t F_060BE73A = 0x060BE73Au;             // type 8460 start 169/20 with the momentum
constexpr uint32_t F_060BE772 = 0x060BE772u;             // type 8460 start 184/2, onto the floor
constexpr uint32_t F_060BE7E8 = 0x060BE7E8u;             // type 8460 start 186/26, onto the floor
constexpr uint32_t F_060BE822 = 0x060BE822u;             // type 8460 start 216/27 with the momentum
constexpr uint32_t F_060BE868 = 0x060BE868u;             // type 8460 start 217/27 with the momentum
constexpr uint32_t F_060BE8AE = 0x060BE8AEu;             // type 8460 start 218/28
constexpr uint32_t F_060BE8F6 = 0x060BE8F6u;             // type 8460 start 226/29 with the momentum
constexpr uint32_t F_060BE96C = 0x060BE96Cu;             // type 8460 start 227/30 with the momentum
constexpr uint32_t F_060BE9A0 = 0x060BE9A0u;             // type 8460 start 222/31
constexpr uint32_t F_060BE9DA = 0x060BE9DAu;             // type 8460 start 223/31
constexpr uint32_t F_060BEA14 = 0x060BEA14u;             // type 8460 start 224/32, 256 gauge points
constexpr uint32_t F_060BEA50 = 0x060BEA50u;             // type 8460 start 225/33, 256 gauge points
constexpr uint32_t F_060C2E42 = 0x060C2E42u;             // type 8BE0 start 23/19
constexpr uint32_t F_060C2E74 = 0x060C2E74u;             // type 8BE0 start 24/21
constexpr uint32_t F_060C2EAE = 0x060C2EAEu;             // type 8BE0 start 184/2, onto the floor
constexpr uint32_t F_060C2EE2 = 0x060C2EE2u;             // type 8BE0 start 161/27 with the momentum
constexpr uint32_t F_060C2F14 = 0x060C2F14u;             // type 8BE0 start 163/26 with the momentum
constexpr uint32_t F_060C2F4C = 0x060C2F4Cu;             // type 8BE0 start 216/2 with the momentum
constexpr uint32_t F_060C2FB4 = 0x060C2FB4u;             // type 8BE0 start 217/2 with the momentum
constexpr uint32_t F_060C2FE2 = 0x060C2FE2u;             // type 8BE0 start 218/28
constexpr uint32_t F_060C300E = 0x060C300Eu;             // type 8BE0 start 219/29, 32 gauge points
constexpr uint32_t F_060C304C = 0x060C304Cu;             // type 8BE0 start 220/30 at 4.0 / 4.0
constexpr uint32_t F_060C3082 = 0x060C3082u;             // type 8BE0 start 220/30 at 6.0 / 3.0
constexpr uint32_t F_060C30BA = 0x060C30BAu;             // type 8BE0 start 222/34, 64 gauge points
constexpr sh2_saves SAVES_060BC20A{14, 13, 12, SH2_PR};  // also 060BC396, 060BDD82
constexpr sh2_saves SAVES_060BDBBA{14, 13, SH2_PR};      // also 060BDCD6
constexpr uint32_t F_060C88D6 = 0x060C88D6u;             // kind 88C8 starter: action 23, mode 19, dash at 4.0
constexpr uint32_t F_060C8908 = 0x060C8908u;             // kind 88C8 starter: action 24, mode 19, back at 2.0
constexpr uint32_t F_060C8936 = 0x060C8936u;     // kind 88C8 starter: action 184, mode 2, onto the floor
constexpr uint32_t F_060C896A = 0x060C896Au;     // kind 88C8 starter: action 168, mode 26, at 4.0
constexpr uint32_t F_060C89A2 = 0x060C89A2u;     // kind 88C8 starter: action 217, mode 27
constexpr uint32_t F_060C89D4 = 0x060C89D4u;     // kind 88C8 starter: action 216, mode 28
constexpr uint32_t F_060C8A34 = 0x060C8A34u;     // kind 88C8 starter: action 219, mode 29, at 8.0
constexpr uint32_t F_060C8A6C = 0x060C8A6Cu;     // kind 88C8 starter: action 218, mode 29, at 8.0
constexpr uint32_t F_060C8AA4 = 0x060C8AA4u;     // kind 88C8 starter: action 221, mode 29, at 8.0
constexpr uint32_t F_060C8ADC = 0x060C8ADCu;     // kind 88C8 starter: action 220, mode 29, at 8.0
constexpr uint32_t F_060C8B14 = 0x060C8B14u;     // kind 88C8 starter: action 222, mode 30, 64 gauge
constexpr uint32_t F_060C8B4E = 0x060C8B4Eu;     // kind 88C8 motion mode 26: the rush of action 168
constexpr uint32_t F_060C8C30 = 0x060C8C30u;     // kind 88C8 motion mode 27: the placed child, shake 16
constexpr uint32_t F_060C8D4C = 0x060C8D4Cu;     // kind 88C8 motion mode 28: the placed child, shake 8
constexpr uint32_t F_060C8E7E = 0x060C8E7Eu;     // kind 88C8 motion mode 29: the rushes of 218 to 221
constexpr uint32_t F_060C8F94 = 0x060C8F94u;     // kind 88C8 motion mode 30: the attached child
constexpr uint32_t F_060C915E = 0x060C915Eu;     // kind 88C8 copy of the standing checks 06085EC6
constexpr uint32_t F_060C930C = 0x060C930Cu;     // kind 88C8 move check (check flag 0x02)
constexpr uint32_t F_060C947E = 0x060C947Eu;     // kind 88C8 air-button check (check flag 0x08)
constexpr uint32_t F_060C9514 = 0x060C9514u;     // kind 88C8 special-move check (check flag 0x04)
constexpr uint32_t F_060C97D2 = 0x060C97D2u;     // kind 88C8 computer player: the controller task
constexpr uint32_t F_060C98DC = 0x060C98DCu;     // kind 88C8 computer player: the decision
constexpr uint32_t C88_SEQ_12 = 0x060D7A7Eu;     // kinds 88C8/9CF0: button-sequence table of slot 12
constexpr uint32_t C88_SEQ_13 = 0x060D7A96u;     // kinds 88C8/9CF0: button-sequence table of slot 13
constexpr uint32_t C88_PARAMS = 0x060D81E0u;     // kind 88C8: actor_params block
constexpr uint32_t C9CF_PARAMS = 0x060D8420u;    // kind 9CF0: actor_params block
constexpr sh2_saves SAVES_060C8B4E{14, SH2_PR};  // modes 26 and 29
constexpr sh2_saves SAVES_060C8C30{14, 13, SH2_PR, SH2_MACL};  // modes 27, 28 and 30
constexpr sh2_saves SAVES_060C9118{14, SH2_PR};  // also the reaction checks, the motion and reaction steps
constexpr sh2_saves SAVES_060C930C{14, 13, 12, 11, SH2_PR};  // then a word: the held direction bits
constexpr sh2_saves SAVES_060C947E{SH2_PR};                  // then a word: the held pad word
constexpr sh2_saves SAVES_060C9514{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060C97D2{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060C98DC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes: |dz| / toward, |dy|

// Kind 060CD814 (the flyer: dives, hops, flying dashes, the teleport and its effect object): the
// starters, the teleports, the own motion modes, the checks, the computer player and the effect object.
constexpr uint32_t CD814_PARAMS = 0x060D87E0u;   // kind CD814: actor_params block
constexpr uint32_t CD814_SPRITES = 0x060DFD20u;  // kind CD814 effect: pattern table, animations, boxes
constexpr uint32_t F_060CD822 = 0x060CD822u;     // kind CD814 starter: action 23, mode 19, run at 4.0
constexpr uint32_t F_060CD854 = 0x060CD854u;     // kind CD814 starter: action 24, mode 2
constexpr uint32_t F_060CD880 = 0x060CD880u;     // kind CD814 starter: action 184, mode 2, onto the ground
constexpr uint32_t F_060CD8B4 = 0x060CD8B4u;     // kind CD814 starter: action 161, mode 25, the lunge
constexpr uint32_t F_060CD8F8 = 0x060CD8F8u;     // kind CD814 starter: action 176, mode 26, diagonal dive
constexpr uint32_t F_060CD92E = 0x060CD92Eu;     // kind CD814 starter: action 177, mode 26, straight dive
constexpr uint32_t F_060CD994 = 0x060CD994u;     // kind CD814 starter: action 178, mode 5, slowed fall
constexpr uint32_t F_060CD9DE = 0x060CD9DEu;     // kind CD814 starter: action 216, mode 27, short hop
constexpr uint32_t F_060CDA24 = 0x060CDA24u;     // kind CD814 starter: action 216, mode 27, long hop
constexpr uint32_t F_060CDA6A = 0x060CDA6Au;     // kind CD814 starter: action 223, mode 28, dash at 4.0
constexpr uint32_t F_060CDA9C = 0x060CDA9Cu;     // kind CD814 starter: action 224, mode 28, dash at 8.0
constexpr uint32_t F_060CDB08 = 0x060CDB08u;     // kind CD814 teleport: the effect request, then the spawn
constexpr uint32_t F_060CDB5C = 0x060CDB5Cu;     // kind CD814 teleport to the camera x - 192.0
constexpr uint32_t F_060CDB98 = 0x060CDB98u;     // kind CD814 teleport to the camera x
constexpr uint32_t F_060CDBD0 = 0x060CDBD0u;     // kind CD814 teleport to the camera x + 192.0
constexpr uint32_t F_060CDC0C = 0x060CDC0Cu;     // kind CD814 motion mode 26: the dives
constexpr uint32_t F_060CDC8C = 0x060CDC8Cu;     // kind CD814 motion mode 27: the hops
constexpr uint32_t F_060CDD40 = 0x060CDD40u;     // kind CD814 motion mode 28: the flying dashes
constexpr uint32_t F_060CDE78 = 0x060CDE78u;     // kind CD814 ground control (check flag 0x01)
constexpr uint32_t F_060CDFC0 = 0x060CDFC0u;     // kind CD814 run and attack check (check flag 0x02)
constexpr uint32_t F_060CE156 = 0x060CE156u;     // kind CD814 air button check (check flag 0x08)
constexpr uint32_t F_060CE1AC = 0x060CE1ACu;     // kind CD814 special-move check (check flag 0x04)
constexpr uint32_t F_060CE348 = 0x060CE348u;     // kind CD814 dash check (check flag 0x10)
constexpr uint32_t F_060CE53C = 0x060CE53Cu;     // kind CD814 computer player: the controller task
constexpr uint32_t F_060CE71A = 0x060CE71Au;     // kind CD814 computer player: the attack logic
constexpr uint32_t F_060CEA90 = 0x060CEA90u;     // kind CD814 effect object: the task handler
constexpr uint32_t F_060CEC52 = 0x060CEC52u;     // kind CD814 effect object: the spawn from request R4
constexpr sh2_saves SAVES_060CDC8C{14, SH2_PR};  // also the reaction checks, the motion and reaction steps
constexpr sh2_saves SAVES_060CDDFE{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060CDE78{14};
constexpr sh2_saves SAVES_060CDFC0{14, 13, 12, 11, SH2_PR};  // then a word: the held direction bits
constexpr sh2_saves SAVES_060CE156{SH2_PR};
constexpr sh2_saves SAVES_060CE1AC{14, 13, 12, 11, 9, SH2_PR};  // then 16 bytes of locals
constexpr sh2_saves SAVES_060CE348{14, 13, 12, SH2_PR};         // then a long: the flag of the dash
constexpr sh2_saves SAVES_060CE53C{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060CE71A{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a long: the direction
constexpr sh2_saves SAVES_060CEA90{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060CEC52{14, 13, SH2_PR};

// Kind 060CC7E4 (no motion modes of its own: three starters, the slot and pad checks, a computer player)
// and kind 060CD080 (its own jump arc in mode 26, the gauge moves 216 and 217, a computer player).
constexpr uint32_t F_060CC7F2 = 0x060CC7F2u;  // kind CC7E4 starter 184/2, onto the ground
constexpr uint32_t F_060CC890 = 0x060CC890u;  // kind CC7E4 copy of the ground-move check 060AC690 (flag 0x01)
constexpr uint32_t F_060CCA32 = 0x060CCA32u;  // kind CC7E4 slot moves and pad attacks (check flag 0x02)
constexpr uint32_t F_060CCB7A = 0x060CCB7Au;  // kind CC7E4 air pad attacks (check flag 0x08)
constexpr uint32_t F_060CCC10 = 0x060CCC10u;  // kind CC7E4 slot-1/slot-11 check: push R14, R0 = 294
constexpr uint32_t F_060CCC16 = 0x060CCC16u;  // kind CC7E4 slot-1/slot-11 check: push PR, slot 1 at R0
constexpr uint32_t F_060CCC32 = 0x060CCC32u;  // kind CC7E4 slot-1/slot-11 check: slot 11
constexpr uint32_t F_060CCC4E = 0x060CCC4Eu;  // kind CC7E4 slot-1/slot-11 check: R0 = 0 (copy of 060A0BFA)
constexpr uint32_t F_060CCCA8 = 0x060CCCA8u;  // kind CC7E4 starter 23/20, the dash at 4.0
constexpr uint32_t F_060CCD0C = 0x060CCD0Cu;  // kind CC7E4 starter 24/19, the back step at -3.0
constexpr uint32_t F_060CCD3A = 0x060CCD3Au;  // kind CC7E4 computer player: the controller task
constexpr uint32_t F_060CCE4E = 0x060CCE4Eu;  // kind CC7E4 computer player: the decision
constexpr uint32_t F_060CD138 = 0x060CD138u;  // kind CD080 direction handler (check flag 0x01)
constexpr uint32_t F_060CD228 = 0x060CD228u;  // kind CD080 attack handler (check flag 0x02)
constexpr uint32_t F_060CD30E = 0x060CD30Eu;  // kind CD080 air-attack handler (check flag 0x08)
constexpr uint32_t F_060CD370 = 0x060CD370u;  // kind CD080 starter 23/19, the dash at 4.0
constexpr uint32_t F_060CD3A0 = 0x060CD3A0u;  // kind CD080 starter 24/21, the back hop
constexpr uint32_t F_060CD3D4 = 0x060CD3D4u;  // kind CD080 starter 163/26, the short jump attack
constexpr uint32_t F_060CD412 = 0x060CD412u;  // kind CD080 starter 161/26, the long jump attack
constexpr uint32_t F_060CD450 = 0x060CD450u;  // kind CD080 starter 217/5, 20 gauge points: push R14
constexpr uint32_t F_060CD452 = 0x060CD452u;  // kind CD080 starter 217/5: push PR, the rest
constexpr uint32_t F_060CD47E = 0x060CD47Eu;  // kind CD080 starter 216/5, 16 gauge points
constexpr uint32_t F_060CD4AC = 0x060CD4ACu;  // kind CD080 motion mode 26, the jump arc
constexpr uint32_t F_060CD520 = 0x060CD520u;  // kind CD080 computer player: the controller task
constexpr uint32_t F_060CD62A = 0x060CD62Au;  // kind CD080 computer player: the decision
constexpr uint32_t CD080_SEQ_8 = 0x060D7820u;   // kind CD080: button-sequence table of slot 8
constexpr uint32_t CD080_SEQ_9 = 0x060D7838u;   // kind CD080: button-sequence table of slot 9
constexpr uint32_t CC7E4_PARAMS = 0x060D80E0u;  // kind CC7E4: actor_params block
constexpr uint32_t CD080_PARAMS = 0x060D8160u;  // kind CD080: actor_params block
constexpr sh2_saves SAVES_060CC826{14,
                                   SH2_PR};  // also the motion and reaction steps, the slot-1/slot-11 check
constexpr sh2_saves SAVES_060CCA32{14, 13, 12, SH2_PR};  // then 8 bytes: held, held AND 0xF0
constexpr sh2_saves SAVES_060CCB7A{SH2_PR};              // then a word: the held pad word
constexpr sh2_saves SAVES_060CCD3A{14, 13, 12, SH2_PR};  // also 060CD520
constexpr sh2_saves SAVES_060CCE4E{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060CD08E{14, SH2_PR};  // also the motion step and the move-input check
constexpr sh2_saves SAVES_060CD138{14};
constexpr sh2_saves SAVES_060CD228{14, 13, SH2_PR};  // then a word: the held direction bits
constexpr sh2_saves SAVES_060CD30E{SH2_PR};
constexpr sh2_saves SAVES_060CD62A{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a word: the direction toward

// The walker kinds 060CED54 and 060CF474 (one design: free walking in x and depth, a dash on the slot-2
// and slot-3 sequences, the kind's button rules, the reaction table of the reaction step).
constexpr uint32_t CED54_PARAMS = 0x060D8620u;  // kind 060CED54 actor_params
constexpr uint32_t CF474_PARAMS = 0x060D8660u;  // kind 060CF474 actor_params
constexpr uint32_t F_060CED62 = 0x060CED62u;    // kind 060CED54 starter 23/19 (the dash at 3.0)
constexpr uint32_t F_060CEDB8 = 0x060CEDB8u;    // kind 060CED54 walk check (check flag 0x01)
constexpr sh2_saves SAVES_060CEDB8{14, 13, SH2_PR};
constexpr uint32_t F_060CEEF4 = 0x060CEEF4u;  // kind 060CED54 dash-and-attack check (check flag 0x02)
constexpr sh2_saves SAVES_060CEEF4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060CEF5C{14, SH2_PR};
constexpr sh2_saves SAVES_060CEF92{14, SH2_PR};
constexpr uint32_t CED54_REACTIONS = 0x060CF020u;  // kind 060CED54 reaction offsets (18 s16, from 060CF014)
constexpr uint32_t F_060CF056 = 0x060CF056u;       // kind 060CED54 computer player (R4 = the record)
constexpr sh2_saves SAVES_060CF056{14, 13, 12, 11, SH2_PR};
constexpr uint32_t F_060CF482 = 0x060CF482u;  // kind 060CF474 starter 23/19 (the dash at 2.0)
constexpr uint32_t F_060CF4B4 = 0x060CF4B4u;  // kind 060CF474 starter 162/26 (jump attack at 2.0)
constexpr uint32_t F_060CF4F8 = 0x060CF4F8u;  // kind 060CF474 starter 160/26 (jump attack at 3.0)
constexpr uint32_t F_060CF53C = 0x060CF53Cu;  // kind 060CF474 motion mode 26 (the jump arc)
constexpr uint32_t F_060CF5C8 = 0x060CF5C8u;  // kind 060CF474 walk check (check flag 0x01)
constexpr sh2_saves SAVES_060CF5C8{14, 13, SH2_PR};
constexpr uint32_t F_060CF704 = 0x060CF704u;  // kind 060CF474 dash-and-attack check (check flag 0x02)
constexpr sh2_saves SAVES_060CF704{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060CF77C{14, SH2_PR};
constexpr sh2_saves SAVES_060CF7B2{14, SH2_PR};
constexpr uint32_t CF474_REACTIONS = 0x060CF848u;  // kind 060CF474 reaction offsets (18 s16, from 060CF83C)

// The walker kinds 060CFC9C, 060D03BC and 060D0B90 (060D12B0 sets up a fourth with the same design's
// parameters): the same design with their own constants; kind 060D03BC has a jump attack in its own mode 26.
constexpr uint32_t CFC9C_PARAMS = 0x060D86A0u;  // kind 060CFC9C actor_params
constexpr uint32_t D03BC_PARAMS = 0x060D86E0u;  // kind 060D03BC actor_params
constexpr uint32_t D0B90_PARAMS = 0x060D8720u;  // kind 060D0B90 actor_params
constexpr uint32_t D12B0_PARAMS = 0x060D8DA0u;  // kind 060D12B0 actor_params
constexpr uint32_t F_060CFCAA = 0x060CFCAAu;    // kind 060CFC9C starter 23/19 (the dash at 2.0)
constexpr uint32_t F_060CFD00 = 0x060CFD00u;    // kind 060CFC9C walk check (check flag 0x01)
constexpr sh2_saves SAVES_060CFD00{14, 13, SH2_PR};
constexpr uint32_t F_060CFE3C = 0x060CFE3Cu;  // kind 060CFC9C dash-and-attack check (check flag 0x02)
constexpr sh2_saves SAVES_060CFE3C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060CFEA4{14, SH2_PR};
constexpr sh2_saves SAVES_060CFEDA{14, SH2_PR};
constexpr uint32_t CFC9C_REACTIONS = 0x060CFF68u;  // kind 060CFC9C reaction offsets (18 s16, from 060CFF5C)
constexpr uint32_t F_060D03CA = 0x060D03CAu;       // kind 060D03BC starter 23/19 (the dash at 4.0)
constexpr uint32_t F_060D03FC = 0x060D03FCu;       // kind 060D03BC starter 160/26 (jump attack at 4.0)
constexpr uint32_t F_060D0440 = 0x060D0440u;       // kind 060D03BC motion mode 26 (the arc, held on frame 0)
constexpr uint32_t F_060D04CC = 0x060D04CCu;       // kind 060D03BC walk check (check flag 0x01)
constexpr sh2_saves SAVES_060D04CC{14, 13, SH2_PR};
constexpr uint32_t F_060D0608 = 0x060D0608u;  // kind 060D03BC dash-and-attack check (check flag 0x02)
constexpr sh2_saves SAVES_060D0608{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060D066E{14, SH2_PR};
constexpr sh2_saves SAVES_060D06A4{14, SH2_PR};
constexpr uint32_t D03BC_REACTIONS = 0x060D073Cu;  // kind 060D03BC reaction offsets (18 s16, from 060D0730)
constexpr uint32_t F_060D0B9E = 0x060D0B9Eu;       // kind 060D0B90 starter 23/19 (the dash at 2.5)
constexpr uint32_t F_060D0BF4 = 0x060D0BF4u;       // kind 060D0B90 walk check (check flag 0x01)
constexpr sh2_saves SAVES_060D0BF4{14, 13, SH2_PR};
constexpr uint32_t F_060D0D30 = 0x060D0D30u;  // kind 060D0B90 dash-and-attack check (check flag 0x02)
constexpr sh2_saves SAVES_060D0D30{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060D0D98{14, SH2_PR};
constexpr sh2_saves SAVES_060D0DCE{14, SH2_PR};
constexpr uint32_t D0B90_REACTIONS = 0x060D0E5Cu;  // kind 060D0B90 reaction offsets (18 s16, from 060D0E50)

// The eight character types of blocks 060B7B58..060C3E48: the frame (set-up, reaction step, move-input
// check, move-selection and motion-step dispatchers), the move selection of types 82E0, 84A0 and 89E0,
// and the routines they reach.
constexpr uint32_t F_060B8038 = 0x060B8038u;        // type 82E0 motion mode 26
constexpr uint32_t F_060B8076 = 0x060B8076u;        // type 82E0 motion mode 27
constexpr uint32_t F_060B80E0 = 0x060B80E0u;        // type 82E0 motion mode 28
constexpr uint32_t F_060B8142 = 0x060B8142u;        // type 82E0 motion mode 29
constexpr uint32_t F_060B81A2 = 0x060B81A2u;        // type 82E0 move selection of bit 0
constexpr uint32_t F_060B830E = 0x060B830Eu;        // type 82E0 move selection of bit 1
constexpr uint32_t F_060B848E = 0x060B848Eu;        // type 82E0 move selection of bit 3
constexpr uint32_t F_060B8500 = 0x060B8500u;        // type 82E0 move selection of bit 2
constexpr uint32_t F_060B8546 = 0x060B8546u;        // type 82E0: R0 = 0
constexpr uint32_t F_060B8D60 = 0x060B8D60u;        // type 84A0 motion mode 26
constexpr uint32_t F_060B8D9E = 0x060B8D9Eu;        // type 84A0 motion mode 27
constexpr uint32_t F_060B8DD4 = 0x060B8DD4u;        // type 84A0 motion mode 28
constexpr uint32_t F_060B8E68 = 0x060B8E68u;        // type 84A0 motion mode 29
constexpr uint32_t F_060B8EC8 = 0x060B8EC8u;        // type 84A0 move selection of bit 0
constexpr uint32_t F_060B9040 = 0x060B9040u;        // type 84A0 move selection of bit 1
constexpr uint32_t F_060B9138 = 0x060B9138u;        // type 84A0 move selection of bit 3
constexpr uint32_t F_060B91AA = 0x060B91AAu;        // type 84A0 move selection of bit 2
constexpr uint32_t F_060B91F0 = 0x060B91F0u;        // type 84A0: R0 = 0
constexpr uint32_t F_060BA040 = 0x060BA040u;        // type 89E0 move selection of bit 0
constexpr uint32_t F_060BA1B6 = 0x060BA1B6u;        // type 89E0 move selection of bit 1
constexpr uint32_t F_060BA2FC = 0x060BA2FCu;        // type 89E0 move selection of bit 3
constexpr uint32_t F_060BA35A = 0x060BA35Au;        // type 89E0 move selection of bit 2
constexpr uint32_t F_060BA45A = 0x060BA45Au;        // type 89E0: R0 = 0
constexpr uint32_t F_060BACBC = 0x060BACBCu;        // type 8360 motion mode 26
constexpr uint32_t F_060BAE52 = 0x060BAE52u;        // type 8360 motion mode 27
constexpr uint32_t F_060BB014 = 0x060BB014u;        // type 8360 motion mode 16
constexpr uint32_t F_060BB2A2 = 0x060BB2A2u;        // type 8360 motion mode 28
constexpr uint32_t F_060BB536 = 0x060BB536u;        // type 8360 motion mode 29
constexpr uint32_t F_060BB80C = 0x060BB80Cu;        // type 8360 motion mode 30
constexpr uint32_t F_060BBB2C = 0x060BBB2Cu;        // type 8360 motion mode 31
constexpr uint32_t F_060BBCB2 = 0x060BBCB2u;        // type 8360 motion mode 32
constexpr uint32_t F_060BBEFC = 0x060BBEFCu;        // type 8360 motion mode 33
constexpr uint32_t F_060BC392 = 0x060BC392u;        // type 8360: R0 = 0
constexpr uint32_t F_060BC418 = 0x060BC418u;        // type 8360: R0 = 0
constexpr uint32_t F_060BDA1E = 0x060BDA1Eu;        // type 8760 move selection of bit 0
constexpr uint32_t F_060BDDD8 = 0x060BDDD8u;        // type 8760: R0 = 0
constexpr uint32_t F_060BEAC8 = 0x060BEAC8u;        // type 8460 motion mode 26
constexpr uint32_t F_060BEB34 = 0x060BEB34u;        // type 8460 motion mode 27
constexpr uint32_t F_060BEC44 = 0x060BEC44u;        // type 8460 motion mode 28
constexpr uint32_t F_060BEDDA = 0x060BEDDAu;        // type 8460 motion mode 29
constexpr uint32_t F_060BEE12 = 0x060BEE12u;        // type 8460 motion mode 30
constexpr uint32_t F_060BEE64 = 0x060BEE64u;        // type 8460 motion mode 31
constexpr uint32_t F_060BFC4C = 0x060BFC4Cu;        // type 8460 move selection of bit 0
constexpr uint32_t F_060BFE12 = 0x060BFE12u;        // type 8460 move selection of bit 1
constexpr uint32_t F_060BFFBC = 0x060BFFBCu;        // type 8460 move selection of bit 3
constexpr uint32_t F_060C0042 = 0x060C0042u;        // type 8460 move selection of bit 2
constexpr uint32_t F_060C0334 = 0x060C0334u;        // type 8460: R0 = 0
constexpr uint32_t F_060C0BC6 = 0x060C0BC6u;        // type 8CE0 starter 184
constexpr uint32_t F_060C0C3C = 0x060C0C3Cu;        // type 8CE0 starter 186
constexpr uint32_t F_060C0F1C = 0x060C0F1Cu;        // type 8CE0 motion mode 26
constexpr uint32_t F_060C0F88 = 0x060C0F88u;        // type 8CE0 motion mode 27
constexpr uint32_t F_060C1098 = 0x060C1098u;        // type 8CE0 motion mode 28
constexpr uint32_t F_060C122E = 0x060C122Eu;        // type 8CE0 motion mode 29
constexpr uint32_t F_060C1266 = 0x060C1266u;        // type 8CE0 motion mode 30
constexpr uint32_t F_060C12B8 = 0x060C12B8u;        // type 8CE0 motion mode 31
constexpr uint32_t F_060C1390 = 0x060C1390u;        // type 8CE0 motion mode 32
constexpr uint32_t F_060C1A4E = 0x060C1A4Eu;        // type 8CE0 motion mode 33
constexpr uint32_t F_060C2060 = 0x060C2060u;        // type 8CE0 move selection of bit 0
constexpr uint32_t F_060C220E = 0x060C220Eu;        // type 8CE0 move selection of bit 1
constexpr uint32_t F_060C2392 = 0x060C2392u;        // type 8CE0 move selection of bit 3
constexpr uint32_t F_060C2442 = 0x060C2442u;        // type 8CE0 move selection of bit 2
constexpr uint32_t F_060C26C0 = 0x060C26C0u;        // type 8CE0: R0 = 0
constexpr uint32_t F_060C366A = 0x060C366Au;        // type 8BE0 move selection of bit 0
constexpr uint32_t F_060C3822 = 0x060C3822u;        // type 8BE0 move selection of bit 1
constexpr uint32_t F_060C39B4 = 0x060C39B4u;        // type 8BE0 move selection of bit 3
constexpr uint32_t F_060C3A3A = 0x060C3A3Au;        // type 8BE0 move selection of bit 2
constexpr uint32_t F_060C3B86 = 0x060C3B86u;        // type 8BE0 move selection of bit 4
constexpr uint32_t SEQ_060D79FA = 0x060D79FAu;      // button-sequence step table
constexpr uint32_t SEQ_060D7A12 = 0x060D7A12u;      // button-sequence step table
constexpr uint32_t TYPE_82E0_PARAMS = 0x060D82E0u;  // type 82E0's parameter record
constexpr uint32_t TYPE_8360_PARAMS = 0x060D8360u;  // type 8360's parameter record
constexpr uint32_t TYPE_8460_PARAMS = 0x060D8460u;  // type 8460's parameter record
constexpr uint32_t TYPE_84A0_PARAMS = 0x060D84A0u;  // type 84A0's parameter record
constexpr uint32_t TYPE_8760_PARAMS = 0x060D8760u;  // type 8760's parameter record
constexpr uint32_t TYPE_89E0_PARAMS = 0x060D89E0u;  // type 89E0's parameter record
constexpr uint32_t TYPE_8BE0_PARAMS = 0x060D8BE0u;  // type 8BE0's parameter record
constexpr uint32_t TYPE_8CE0_PARAMS = 0x060D8CE0u;  // type 8CE0's parameter record

// The computer players of types 8360, 8760, 89E0, 8460, 8CE0 and 8BE0: their control records' handlers
// and their tactic routines.
constexpr uint32_t F_060BA57A = 0x060BA57Au;  // type 89E0 computer player's main routine (R4 = the record)
constexpr uint32_t F_060BA6A4 = 0x060BA6A4u;  // type 89E0 computer player's tactic routine (R4 = the record)
constexpr uint32_t F_060BC562 = 0x060BC562u;  // type 8360 computer player's main routine (R4 = the record)
constexpr uint32_t F_060BC662 = 0x060BC662u;  // type 8360 computer player's tactic routine (R4 = the record)
constexpr uint32_t F_060BDF3C = 0x060BDF3Cu;  // type 8760 computer player's main routine (R4 = the record)
constexpr uint32_t F_060BE10C = 0x060BE10Cu;  // type 8760 computer player's tactic routine (R4 = the record)
constexpr uint32_t F_060C04CC = 0x060C04CCu;  // type 8460 computer player's main routine (R4 = the record)
constexpr uint32_t F_060C05E0 = 0x060C05E0u;  // type 8460 computer player's tactic routine (R4 = the record)
constexpr uint32_t F_060C2864 = 0x060C2864u;  // type 8CE0 computer player's main routine (R4 = the record)
constexpr uint32_t F_060C2978 = 0x060C2978u;  // type 8CE0 computer player's tactic routine (R4 = the record)
constexpr uint32_t F_060C3D34 = 0x060C3D34u;  // type 8BE0 computer player's main routine (R4 = the record)
constexpr uint32_t F_060C3E48 = 0x060C3E48u;  // type 8BE0 computer player's tactic routine (R4 = the record)
constexpr sh2_saves SAVES_060BA57A{14, 13, 12, SH2_PR};  // every main routine but type 8760's
constexpr sh2_saves SAVES_060BA6A4{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // every tactic routine; then two words: T, T | 0x20
constexpr sh2_saves SAVES_060BDF3C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // type 8760's main routine

// Types 8360, 8460, 8CE0 and 8BE0: the move-selection routines of types 8460, 8CE0 and 8BE0, the motion
// routines of type 8360 (modes 16 and 26 to 33) and of types 8460 and 8CE0 (modes 26 to 31), and the
// action starts they reach.
constexpr sh2_saves SAVES_060BEC44{14, SH2_PR};      // also mode 31
constexpr sh2_saves SAVES_060BFE12{14, 13, SH2_PR};  // every move selection that calls: R13 = 0
constexpr uint32_t F_060C0ADA = 0x060C0ADAu;         // type 8CE0 starter (sequence slots 2 and 3)
constexpr uint32_t F_060C0B0C = 0x060C0B0Cu;         // type 8CE0 starter (sequence slot 4)
constexpr uint32_t F_060C0B46 = 0x060C0B46u;         // type 8CE0 starter (a direction with new 0x04)
constexpr uint32_t F_060C0B8E = 0x060C0B8Eu;         // type 8CE0 starter (held 0x20 with new 0x04)
constexpr uint32_t F_060C0C76 = 0x060C0C76u;         // type 8CE0 starter (slot 8, changed 0x01)
constexpr uint32_t F_060C0CBC = 0x060C0CBCu;         // type 8CE0 starter (slot 8, changed 0x04)
constexpr uint32_t F_060C0D02 = 0x060C0D02u;         // type 8CE0 starter (slots 12 and 13, changed 0x04)
constexpr uint32_t F_060C0D4A = 0x060C0D4Au;         // type 8CE0 starter (slots 12 and 13, changed 0x01)
constexpr uint32_t F_060C0DC0 = 0x060C0DC0u;         // type 8CE0 starter (slot 10 without one direction)
constexpr uint32_t F_060C0DF4 = 0x060C0DF4u;         // type 8CE0 starter (slot 9, changed 0x01)
constexpr uint32_t F_060C0E2E = 0x060C0E2Eu;         // type 8CE0 starter (slot 9, changed 0x04)
constexpr uint32_t F_060C0E68 = 0x060C0E68u;         // type 8CE0 starter (slot 8, changed 0x1000)
constexpr uint32_t F_060C0EA4 = 0x060C0EA4u;         // type 8CE0 starter (slots 12 and 13, changed 0x1000)
constexpr sh2_saves SAVES_060BACBC{14, 13, 12, 11, 10, 9, 8, SH2_PR};         // modes 26, 27, 16 of type 8360
constexpr sh2_saves SAVES_060BB2A2{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // then 4 bytes: sine, cosine
constexpr sh2_saves SAVES_060BB536{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // modes 29, 30; 4 bytes
constexpr sh2_saves SAVES_060BBB2C{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060BBCB2{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060BBEFC{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060C76C8{14, 13, 12, 11, SH2_PR, SH2_MACL};  // then a local long
constexpr uint32_t F_060C8006 = 0x060C8006u;  // kind 64A0 controller task: R3 = 48, then the chain
constexpr uint32_t F_060C8008 = 0x060C8008u;  // kind 64A0 controller task: push R14
constexpr uint32_t F_060C800A = 0x060C800Au;  // kind 64A0 controller task: push R13
constexpr uint32_t F_060C800C = 0x060C800Cu;  // kind 64A0 controller task: push R12, R13 = R4
constexpr uint32_t F_060C8010 = 0x060C8010u;  // kind 64A0 controller task: push R11
constexpr uint32_t F_060C8012 = 0x060C8012u;  // kind 64A0 controller task: push R10
constexpr uint32_t F_060C8014 = 0x060C8014u;  // kind 64A0 controller task: push R9
constexpr uint32_t F_060C8016 = 0x060C8016u;  // kind 64A0 controller task: push R8
constexpr uint32_t F_060C8018 = 0x060C8018u;  // kind 64A0 controller task: push PR, the body
constexpr uint32_t F_060C8028 =
    0x060C8028u;  // kind 64A0 controller task: the fighter's test, R0 its state, R2 = 2
constexpr uint32_t F_060C8062 = 0x060C8062u;  // kind 64A0 controller task: the switch on the state in R0
constexpr sh2_saves SAVES_060C8006{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr uint32_t F_060C8246 = 0x060C8246u;  // kind 64A0 ground decision of the controller R4
constexpr sh2_saves SAVES_060C8246{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two locals: dy, dz
constexpr uint32_t F_060C8276 =
    0x060C8276u;  // kind 64A0 ground decision: dx's delay slot (R4 -= R3, R0 = dx)
constexpr uint32_t F_060C82BA =
    0x060C82BAu;  // kind 64A0 ground decision: the depth test (R1 = dz, R2 = 32.0)
constexpr uint32_t F_060C82EA = 0x060C82EAu;  // kind 64A0 ground decision: the close press (R1 held, R10)
constexpr uint32_t F_060C82FC = 0x060C82FCu;  // kind 64A0 ground decision: the middle band's draw in R0
constexpr uint32_t F_060C8370 = 0x060C8370u;  // kind 64A0 ground decision: the air test (R2 = O's floor)
constexpr uint32_t F_060C83A0 = 0x060C83A0u;  // kind 64A0 ground decision: the far anti-air press
constexpr uint32_t F_060C83C2 = 0x060C83C2u;  // kind 64A0 air decision: R0 = 124, then the chain
constexpr uint32_t F_060C83C4 = 0x060C83C4u;  // kind 64A0 air decision: push R14
constexpr uint32_t F_060C83C6 = 0x060C83C6u;  // kind 64A0 air decision: push R13
constexpr uint32_t F_060C83C8 = 0x060C83C8u;  // kind 64A0 air decision: push R12
constexpr uint32_t F_060C83CA = 0x060C83CAu;  // kind 64A0 air decision: push R11
constexpr uint32_t F_060C83CC = 0x060C83CCu;  // kind 64A0 air decision: push R10
constexpr uint32_t F_060C83CE = 0x060C83CEu;  // kind 64A0 air decision: push R9
constexpr uint32_t F_060C83D0 = 0x060C83D0u;  // kind 64A0 air decision: push R8
constexpr uint32_t F_060C83D2 = 0x060C83D2u;  // kind 64A0 air decision: push PR, the body
constexpr uint32_t F_060C8400 = 0x060C8400u;  // kind 64A0 air decision: the bit toward (R0 = 124, R3)
constexpr uint32_t F_060C8464 = 0x060C8464u;  // kind 64A0 air decision: held = R0 | 0x40, then dy
constexpr uint32_t F_060C8490 = 0x060C8490u;  // kind 64A0 air decision: held = R0 | 0x10, then dy above
constexpr uint32_t F_060C84D4 = 0x060C84D4u;  // kind 64A0 air decision: held |= R2, then the chance
constexpr uint32_t F_060C8544 = 0x060C8544u;  // kind 64A0 air decision: the one-in-16 draw passed
constexpr uint32_t F_060C856C = 0x060C856Cu;  // kind 64A0 air decision: the close press
constexpr sh2_saves SAVES_060C83C4{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr uint32_t F_060C85D8 = 0x060C85D8u;  // kind 64A0 handler of an effect object
constexpr sh2_saves SAVES_060C85D8{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_060C85E2 = 0x060C85E2u;  // kind 64A0 effect handler: four saves pushed, R14 the object
constexpr uint32_t F_060C864E = 0x060C864Eu;  // kind 64A0 effect handler: past the draw record (R4 the set)
constexpr uint32_t F_060C8670 = 0x060C8670u;  // kind 64A0 effect handler: the frame length (R0 = 92, R2 = 8)
constexpr uint32_t F_060C868A = 0x060C868Au;  // kind 64A0 effect handler: the stretches (R0 = 170)
constexpr uint32_t F_060C86D4 = 0x060C86D4u;  // kind 64A0 effect handler: the animation step (R3, R4)
constexpr uint32_t F_060C8706 = 0x060C8706u;  // kind 64A0 effect handler: the flip bits (R0 = 93, R3, R5, R6)
constexpr uint32_t F_060C8746 = 0x060C8746u;  // kind 64A0 effect handler: the screen test
constexpr uint32_t F_060C87D8 = 0x060C87D8u;  // kind 64A0 effect object from request R4; R0 = it or 0
constexpr sh2_saves SAVES_060C87D8{14, 13, SH2_PR};
constexpr uint32_t F_060C883C = 0x060C883Cu;  // kind 64A0 effect spawner: the scale (R0 = 164, R3)
constexpr uint32_t F_060C8854 = 0x060C8854u;  // kind 64A0 effect spawner: the fourth speed (R0 = 148, R3)

// Kind CB118: its actor_params block (image data) and the frames of its routines.
constexpr uint32_t CB118_PARAMS = 0x060D81A0u;
constexpr sh2_saves SAVES_060CB368{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_060CB4E8{14, 13, SH2_PR};  // also 060CBB08, 060CBF82, 060CC312
constexpr sh2_saves SAVES_060CB58C{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060CB8A0{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060CBC84{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060CBFB0{14, 13, 12, SH2_PR};  // also 060CC1E4 (and a 4-byte local), 060CC47A
constexpr sh2_saves SAVES_060CC570{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals

constexpr uint32_t F_0609FB04 =
    0x0609FB04u;  // kind 9FAB8 take-off starter: the second reset's call through R2 (R14 the actor)
constexpr uint32_t F_0609FDCA = 0x0609FDCAu;  // kind 9FAB8 take-off: the flight starter on T
constexpr uint32_t F_0609FE56 =
    0x0609FE56u;  // kind 9FAB8 single shot: the cosine call (R3 its address, R14 the angle)
constexpr uint32_t F_060A01A2 =
    0x060A01A2u;  // kind 9FAB8 shot stream: past the x speed's store, the y speed divided by R4
constexpr uint32_t F_060A02CC =
    0x060A02CCu;  // kind 9FAB8 ground shot: the +186 store (R0 = 186, R2 = 1, R3 = 10)
constexpr uint32_t F_060A060C = 0x060A060Cu;  // kind 9FAB8 flight: the depth floor's store of R4 at +R0
constexpr uint32_t F_060A0920 = 0x060A0920u;  // kind 9FAB8 ground control: the tail from the low walk on
constexpr uint32_t F_060A0D44 =
    0x060A0D44u;  // kind 9FAB8 control task: the state store of R0, the hold test on
constexpr uint32_t F_060A1018 =
    0x060A1018u;  // kind 9FAB8 close-range choice: the pressed word from R11, the turn
constexpr uint32_t F_060A1076 =
    0x060A1076u;  // kind 9FAB8 close-range choice: the 256.0 test of the even draw
constexpr uint32_t F_060A111C =
    0x060A111Cu;  // kind 9FAB8 close-range choice: the 96.0 height test, opponent above
constexpr uint32_t F_060A1186 =
    0x060A1186u;  // kind 9FAB8 close-range choice: own height at +R0, both in the air

constexpr uint32_t F_060A6E96 = 0x060A6E96u;  // types 55/57 child pair: the tick test (R3 the tick, signed)
constexpr uint32_t F_060A6FA4 = 0x060A6FA4u;  // types 55/57 effect pair: the request from +8 (R3 the scale)
constexpr uint32_t F_060A7A0C = 0x060A7A0Cu;  // types 55/57 flight: the particle's +46 on (R0 = 55)
constexpr uint32_t F_060A7A14 = 0x060A7A14u;  // types 55/57 steered flight: from +174's read
constexpr uint32_t F_060A74D8 =
    0x060A74D8u;  // types 55/57 leap attack: the landing choice (R0, R4 the action)
constexpr uint32_t F_060A7572 =
    0x060A7572u;  // types 55/57 slide: the after-image's +12 on (R3 = z, R0 = 132)
constexpr uint32_t F_060A7588 = 0x060A7588u;  // types 55/57 slide: its +42 on (R0 = 42, R2 = 8, R3 the scale)
constexpr uint32_t F_060A758C = 0x060A758Cu;  // types 55/57 slide: +48 = R2 on
constexpr uint32_t F_060A7594 = 0x060A7594u;  // types 55/57 slide: from the action's read
constexpr uint32_t F_060A77E0 =
    0x060A77E0u;  // types 55/57 after-image leap: the y step (R0 = 152, R3 = +152)
constexpr uint32_t F_060A7100 = 0x060A7100u;  // types 55/57 launch: the object's facing on (R0 = 187)
constexpr uint32_t F_060A7E4C = 0x060A7E4Cu;  // types 55/57 line column: the third segment's +20 from R3 = z
constexpr uint32_t F_060A7E22 = 0x060A7E22u;  // types 55/57 line column: the third segment's +0 and base
constexpr uint32_t F_060A7E30 = 0x060A7E30u;  // types 55/57 line column: the third segment's +4 (R5 = base)
constexpr uint32_t F_060A7E36 = 0x060A7E36u;  // types 55/57 line column: the third segment's +8 to +16
constexpr uint32_t F_060A7E58 = 0x060A7E58u;  // types 55/57 line column: the third segment's count
constexpr uint32_t F_060A7F48 = 0x060A7F48u;  // types 55/57 line column: the spawn's fifth set-up call
constexpr uint32_t F_060A7EE0 = 0x060A7EE0u;  // types 55/57 line column: the grow test (R0 = 84, bound 8)
constexpr uint32_t F_060A7EE4 = 0x060A7EE4u;  // types 55/57 line column: the grow test, its loads made
constexpr uint32_t F_060A7F50 = 0x060A7F50u;  // types 55/57 line column: the spawn's fields from +160
constexpr uint32_t F_060A7F92 = 0x060A7F92u;  // types 55/57 line column: the spawn's zeros from +148
constexpr uint32_t F_060A7F9A = 0x060A7F9Au;  // types 55/57 line column: the spawn's zeros from +144 on
constexpr uint32_t F_060A7FBE = 0x060A7FBEu;  // types 55/57 line column: +259, +261, the owner (R4, R5)
}  // namespace vs
