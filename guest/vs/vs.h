// Fixed addresses of the versus module VS.BIN (loaded at 0x06060000): its image, its variables, every
// code address its routines call, jump to or hand on (F_XXXXXXXX, named after the address), and the
// saves lists of its frame-building routines. The engine's addresses, shared with the modules that hold
// copies of the engine, are in guest/common/eng.h (namespace eng).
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

}  // namespace vs
