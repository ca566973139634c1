// Fixed addresses of the stage overlay ST103.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st103 {
// Module image: the file's 84,832 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060ACB60u;

// The stage entry's data (past the translated code).
constexpr uint32_t EMPTY_STEP = 0x060A93BCu;   // interpreted routine of the kind cases; also the event script
constexpr uint32_t BG_NAME = 0x060A93C8u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A93D1u;     // NUL-terminated name of the screen set-up record's file
constexpr uint32_t SPRITE_NAME = 0x060A93DDu;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060AC2CCu;     // the stage's message table
constexpr uint32_t COLOURS = 0x060AC3ACu;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060AC5ACu;  // the table GAME.BIN keeps beside the sprite characters
constexpr uint32_t SUBTASKS = 0x060ACA7Cu;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060ACB40u;    // record handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up record is loaded
constexpr uint32_t BG_VRAM = 0x25E70000u;      // where the background's third image part goes
constexpr uint32_t F_060981F8 = 0x060981F8u;   // the actor routine
constexpr uint32_t F_060994F4 = 0x060994F4u;   // the stage's frame hook
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // the stage entry

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x060982E8u;
constexpr uint32_t SETUP_CASES = 0x060982F8u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t FRAME_BASE = 0x060988B4u;
constexpr uint32_t FRAME_CASES = 0x060988B8u;  // s16 x 84: per-frame case of each kind, from FRAME_BASE
constexpr uint32_t STEP_BASE = 0x06098E34u;
constexpr uint32_t STEP_CASES = 0x06098E44u;  // s16 x 84: step case of each kind, from STEP_BASE

// The actor routine's pieces and the stage kinds' routines its kind cases call.
constexpr uint32_t F_0609820C = 0x0609820Cu;  // the actor routine past its first pushes
constexpr uint32_t F_06098276 = 0x06098276u;  // the actor routine: the set-up by kind
constexpr uint32_t F_0609EB20 = 0x0609EB20u;  // kind set-up: parameters 0609370C
constexpr uint32_t F_0609F6A4 = 0x0609F6A4u;  // kind of case 336: command recognisers
constexpr uint32_t F_0609FC24 = 0x0609FC24u;  // kind of case 336: check routine
constexpr uint32_t F_0609FC7E = 0x0609FC7Eu;  // kind of case 336: motion routine
constexpr uint32_t F_0609FCE8 = 0x0609FCE8u;  // kind of case 336: reaction step
constexpr uint32_t F_060A0220 = 0x060A0220u;  // kind set-up: parameters 06093A4C
constexpr uint32_t F_060A3A6A = 0x060A3A6Au;  // kind of case 626: command recognisers
constexpr uint32_t F_060A3FE4 = 0x060A3FE4u;  // kind of case 626: check routine
constexpr uint32_t F_060A4046 = 0x060A4046u;  // kind of case 626: motion routine
constexpr uint32_t F_060A41EA = 0x060A41EAu;  // kind of case 626: reaction step
constexpr uint32_t F_060A4CD4 = 0x060A4CD4u;  // kind set-up: parameters 06093ECC
constexpr uint32_t F_060A523C = 0x060A523Cu;  // kind of case 834: command recognisers
constexpr uint32_t F_060A5534 = 0x060A5534u;  // kind of case 834: check routine
constexpr uint32_t F_060A5592 = 0x060A5592u;  // kind of case 834: motion routine
constexpr uint32_t F_060A55D8 = 0x060A55D8u;  // kind of case 834: reaction step (the common reactions)
constexpr uint32_t F_060A5B48 = 0x060A5B48u;  // kind set-up: parameters 060937CC
constexpr uint32_t F_060A71F0 = 0x060A71F0u;  // kind of case 368: command recognisers
constexpr uint32_t F_060A759C = 0x060A759Cu;  // kind of case 368: check routine
constexpr uint32_t F_060A75F4 = 0x060A75F4u;  // kind of case 368: motion routine
constexpr uint32_t F_060A76AE = 0x060A76AEu;  // kind of case 368: reaction step (the common reactions)
constexpr uint32_t F_060A7AC8 = 0x060A7AC8u;  // kind set-up: parameters 0609394C
constexpr uint32_t F_060A7E10 = 0x060A7E10u;  // kind of case 568: command recognisers
constexpr uint32_t F_060A8208 = 0x060A8208u;  // kind of case 568: check routine
constexpr uint32_t F_060A82B8 = 0x060A82B8u;  // kind of case 568: motion routine
constexpr uint32_t F_060A8320 = 0x060A8320u;  // kind of case 568: reaction step
constexpr uint32_t F_060A8AF8 = 0x060A8AF8u;  // kind set-up: parameters 0609420C
constexpr uint32_t F_060A8B06 = 0x060A8B06u;  // kind set-up: parameters 060941CC
constexpr uint32_t F_060A8E30 = 0x060A8E30u;  // a stage kind's single per-step routine
constexpr uint32_t F_060A8E48 = 0x060A8E48u;  // a stage kind's per-frame routine: returns at once
constexpr uint32_t F_060A8E4C = 0x060A8E4Cu;  // kind set-up: parameters 0609418C
constexpr uint32_t F_060A9102 = 0x060A9102u;  // kind set-up: parameters 0609424C, the spawn position kept
constexpr uint32_t F_060A9138 = 0x060A9138u;  // a stage kind's single per-step routine
constexpr uint32_t F_060A935C = 0x060A935Cu;  // a stage kind's per-frame routine
constexpr sh2_saves SAVES_0609820C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // 060981F8 pushes R14 to R8

// The event-script step's command table: s16 x 53, the case of command c at COMMAND_BASE + entry c - 2.
constexpr uint32_t COMMAND_BASE = 0x0609CDCEu;
constexpr uint32_t COMMANDS = 0x0609CDD4u;

// The actor routine's pass blocks: the kind table (s16 x 84) of displacements from BLOCKS.
constexpr uint32_t BLOCKS = 0x06098E34u;
constexpr uint32_t KIND_BLOCKS = 0x06098E44u;

// The event routine's scene-2 step table: s16 x 15, the step n at SCENE2_BASE + entry n.
constexpr uint32_t SCENE2_BASE = 0x0609C59Eu;
constexpr uint32_t SCENE2_STEPS = 0x0609C5D8u;
// The event routine's scene-8 step table: s16 x 31, the handler of step n at SCENE8_BASE + entry n.
constexpr uint32_t SCENE8_BASE = 0x06099CBAu;
constexpr uint32_t SCENE8_STEPS = 0x06099CCCu;

// Scene 8's colour tables (2048 RGB555 halfwords each), its zfx1 VRAM areas and its picture block.
constexpr uint32_t VRAM_FILL = 0x25C1A780u;     // u32 x 32 set to all ones by step 8
constexpr uint32_t VRAM_PICTURE = 0x25C1B800u;  // where the scene pictures are decoded
constexpr uint32_t PICTURES = 0x002CD000u;      // the load buffer: +4, +8 and +12 the pictures' offsets

// Data the scene chain reads or sets: a kernel byte and GAME.BIN's data.
constexpr uint32_t FILE_A_NAME = 0x060AC39Cu;  // the image's name of scene 3's first stage-data file

constexpr uint32_t F_060993F0 = 0x060993F0u;  // the actor routine's display step (boxes, placement, draw)

constexpr uint32_t F_06099EC8 = 0x06099EC8u;  // the event routine: the rest of scene 8's step 4
constexpr uint32_t F_0609A488 = 0x0609A488u;  // the event routine: scene 8's fade back in (step 12's end)
constexpr uint32_t F_0609A860 = 0x0609A860u;  // the event routine: the rest of scene 8's step 19
constexpr uint32_t F_0609AE32 = 0x0609AE32u;  // the event routine: a scene-8 step's advance (R0 at R2 + 11)
constexpr uint32_t F_0609AEF2 = 0x0609AEF2u;  // the event routine: the common end of a scene-8 frame
constexpr uint32_t F_0609AF38 = 0x0609AF38u;  // the event routine: the scene chain (scene 13 first)
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  // the event routine: scene 15's body after its first step
constexpr uint32_t F_0609B9DC = 0x0609B9DCu;  // the event routine: scene 16's body after its first step
constexpr uint32_t F_0609BB1C = 0x0609BB1Cu;  // the event routine: scene 17's body after its first step
constexpr uint32_t F_0609BDEA =
    0x0609BDEAu;  // the event routine: the link for scene 3 (R0 the flag, R3 its address)
constexpr uint32_t F_0609C624 = 0x0609C624u;  // the event routine: scene 2's step 0 from its count's store
constexpr uint32_t F_0609C9FE =
    0x0609C9FEu;  // the event routine: the rest of scene 2's step 10 (R8 the target)
constexpr uint32_t F_0609CD60 = 0x0609CD60u;  // the event-script step of one actor-table slot
constexpr uint32_t F_0609EAF0 = 0x0609EAF0u;  // the step's exit writing the new command byte (R0 at R2)
constexpr uint32_t F_0609EAF2 = 0x0609EAF2u;  // the step's common exit: the command byte read again
constexpr uint32_t F_0609EB2E = 0x0609EB2Eu;  // type A: action 23, the dash
constexpr uint32_t F_0609EB60 = 0x0609EB60u;  // type A: action 24, the back hop
constexpr uint32_t F_0609EB9A = 0x0609EB9Au;  // type A: action 161
constexpr uint32_t F_0609EBE2 = 0x0609EBE2u;  // type A: reaction 184 (action 184 on the floor)
constexpr uint32_t F_0609EBF0 = 0x0609EBF0u;  // type A: reaction 184's writes, from the delay slot
constexpr uint32_t F_0609EC16 = 0x0609EC16u;  // type A: action 216, the leap (mode 26)
constexpr uint32_t F_0609ECA8 = 0x0609ECA8u;  // type A: action 217, the long leap (mode 26)
constexpr uint32_t F_0609ECF2 = 0x0609ECF2u;  // type A: action 218, the rush (mode 27)
constexpr uint32_t F_0609ED26 = 0x0609ED26u;  // type A: action 219, the rush (mode 27)
constexpr uint32_t F_0609ED5A = 0x0609ED5Au;  // type A: action 222 at 3.0 (mode 28)
constexpr uint32_t F_0609ED88 = 0x0609ED88u;  // type A: action 222 at 6.0 (mode 28)
constexpr uint32_t F_0609EDEC = 0x0609EDECu;  // type A: action 221, the charged shot (mode 29), paid
constexpr uint32_t F_0609EF40 = 0x0609EF40u;  // type A: motion mode 27, the rush
constexpr uint32_t F_0609EF50 = 0x0609EF50u;  // type A: mode 27 from its move of X on (R6 = the speed)
constexpr uint32_t F_0609FA18 = 0x0609FA18u;  // type A: the button moves (check bit 3)
constexpr uint32_t F_0609FAB0 = 0x0609FAB0u;  // type A: the button moves' return point after a setter
constexpr uint32_t F_0609FD3C = 0x0609FD3Cu;  // type A: the computer-control task (held)
constexpr uint32_t F_0609FE48 = 0x0609FE48u;  // type A: the computer reactions of control record R4

constexpr uint32_t F_060A3B30 = 0x060A3B30u;  // type B: the ground control's unused exit to action 40
constexpr uint32_t F_060A3CDC = 0x060A3CDCu;  // type B: the command moves from a delay slot
constexpr uint32_t F_060A3F08 = 0x060A3F08u;  // type B: the sequence moves' common tail
constexpr uint32_t F_060A4D0E = 0x060A4D0Eu;  // type C: action 24
constexpr uint32_t F_060A4D40 = 0x060A4D40u;  // type C: action 163 (mode 27)
constexpr uint32_t F_060A4D94 = 0x060A4D94u;  // type C: motion mode 26
constexpr uint32_t F_060A505E = 0x060A505Eu;  // type C: motion mode 27
constexpr uint32_t F_060A51E8 = 0x060A51E8u;  // type C: R14 popped, on to R3
constexpr uint32_t F_060A5282 = 0x060A5282u;  // type C: the movement chooser (check bit 0)
constexpr uint32_t F_060A537E = 0x060A537Eu;  // type C: the attack chooser (check bit 1)
constexpr uint32_t F_060A546A = 0x060A546Au;  // type C: the second attack set (check bit 3)
constexpr uint32_t F_060A54DC = 0x060A54DCu;  // type C: the slot-1 command (check bit 2)
constexpr uint32_t F_060A570C = 0x060A570Cu;  // type C: the computer control's close-range rules
constexpr uint32_t F_060A57C6 = 0x060A57C6u;  // type C: the rules' exit writing the held word 0x0050
constexpr uint32_t F_060A5B56 = 0x060A5B56u;  // charger: action 23, the dash (mode 26)
constexpr uint32_t F_060A5B84 = 0x060A5B84u;  // charger: action 24, the dash back (mode 26)
constexpr uint32_t F_060A5BB2 = 0x060A5BB2u;  // charger: action 50, the depth-line change (mode 27)
constexpr uint32_t F_060A5BE2 = 0x060A5BE2u;  // charger: the depth-line change from line 2
constexpr uint32_t F_060A5C84 = 0x060A5C84u;  // charger: action 216, the charge (mode 28)
constexpr uint32_t F_060A5CAC = 0x060A5CACu;  // charger: action 160, a release (mode 29)
constexpr uint32_t F_060A5CCE = 0x060A5CCEu;  // charger: action 160, a release (mode 30)
constexpr uint32_t F_060A5CF0 = 0x060A5CF0u;  // charger: action 168 (mode 31)
constexpr uint32_t F_060A5D18 = 0x060A5D18u;  // charger: action 218 for 16 points (mode 32)
constexpr uint32_t F_060A5D4E = 0x060A5D4Eu;  // charger: action 217 variant 0 for 32 points (mode 33)
constexpr uint32_t F_060A5D88 = 0x060A5D88u;  // charger: action 217 variant 1 for 32 points (mode 33)
constexpr uint32_t F_060A5DDC = 0x060A5DDCu;  // charger: action 217 variant 2 for 32 points (mode 33)
constexpr uint32_t F_060A5DE8 = 0x060A5DE8u;  // charger: variant 2 past its spending call
constexpr uint32_t F_060A5E18 = 0x060A5E18u;  // charger: motion mode 26
constexpr uint32_t F_060A5ED8 = 0x060A5ED8u;  // charger mode 26: a burst object's dx call
constexpr uint32_t F_060A5F08 = 0x060A5F08u;  // charger mode 26: the spent call and the position
constexpr uint32_t F_060A5F3A = 0x060A5F3Au;  // charger mode 26: the request's speeds to colour
constexpr uint32_t F_060A5F6C = 0x060A5F6Cu;  // charger mode 26: the facing, the spawn, the count
constexpr uint32_t F_060A5F9E = 0x060A5F9Eu;  // charger mode 26: R8 to R14 popped, return
constexpr uint32_t F_060A5FAE = 0x060A5FAEu;  // charger: motion mode 27
constexpr uint32_t F_060A5FBA = 0x060A5FBAu;  // charger mode 27: past its first four saves
constexpr uint32_t F_060A5FD2 = 0x060A5FD2u;  // charger mode 27: R8 to R14 popped, on to R2
constexpr uint32_t F_060A603C = 0x060A603Cu;  // charger mode 27: the second burst's test
constexpr uint32_t F_060A606E = 0x060A606Eu;  // charger mode 27: the quotient call's delay slot
constexpr uint32_t F_060A60A0 = 0x060A60A0u;  // charger mode 27: the third remainder's delay slot
constexpr uint32_t F_060A60D2 = 0x060A60D2u;  // charger mode 27: the request's speeds to colour
constexpr uint32_t F_060A6104 = 0x060A6104u;  // charger mode 27: the facing, the spawn, the count
constexpr uint32_t F_060A6136 = 0x060A6136u;  // charger mode 27: R8 to R14 popped, return
constexpr uint32_t F_060A6170 = 0x060A6170u;  // charger: motion mode 16
constexpr uint32_t F_060A6178 = 0x060A6178u;  // charger mode 16: past its first two saves
constexpr uint32_t F_060A61B4 = 0x060A61B4u;  // charger mode 16: the standing exit's pops
constexpr uint32_t F_060A61C0 = 0x060A61C0u;  // charger mode 16: R14 popped, on to R3
constexpr uint32_t F_060A61E0 = 0x060A61E0u;  // charger mode 16: the burst tests
constexpr uint32_t F_060A621E = 0x060A621Eu;  // charger mode 16: the first burst's quarter height
constexpr uint32_t F_060A6258 = 0x060A6258u;  // charger mode 16: the first burst's request
constexpr uint32_t F_060A628A = 0x060A628Au;  // charger mode 16: the first burst's scale, spawn
constexpr uint32_t F_060A62B0 = 0x060A62B0u;  // charger mode 16: the first burst's count
constexpr uint32_t F_060A62E0 = 0x060A62E0u;  // charger mode 16: the second burst's remainder
constexpr uint32_t F_060A62F0 = 0x060A62F0u;  // charger mode 16: the second burst's quotient
constexpr uint32_t F_060A6312 = 0x060A6312u;  // charger mode 16: the second burst's dy
constexpr uint32_t F_060A6320 = 0x060A6320u;  // charger mode 16: the second burst's spent draw
constexpr uint32_t F_060A6376 = 0x060A6376u;  // charger mode 16: the second burst's height
constexpr uint32_t F_060A6384 = 0x060A6384u;  // charger mode 16: the second burst's depth on
constexpr uint32_t F_060A63AA = 0x060A63AAu;  // charger mode 16: the second burst's colour on
constexpr uint32_t F_060A63BE = 0x060A63BEu;  // charger mode 16: the second burst's spawn, count
constexpr uint32_t F_060A63FE = 0x060A63FEu;  // charger: motion mode 28, the charge
constexpr uint32_t F_060A6692 = 0x060A6692u;  // charger: motion mode 29, a release
constexpr uint32_t F_060A6968 = 0x060A6968u;  // charger: motion mode 30, a release
constexpr uint32_t F_060A66C0 = 0x060A66C0u;  // charger: R11 to R14 popped, on to R2
constexpr uint32_t F_060A6C88 = 0x060A6C88u;  // charger: motion mode 31
constexpr uint32_t F_060A6E0E = 0x060A6E0Eu;  // charger: motion mode 32
constexpr uint32_t F_060A7058 = 0x060A7058u;  // charger: motion mode 33
constexpr uint32_t F_060A7212 = 0x060A7212u;  // charger: the movement step (check bit 0)
constexpr uint32_t F_060A7366 = 0x060A7366u;  // charger: the button command step (check bit 1)
constexpr uint32_t F_060A74F2 = 0x060A74F2u;  // charger: the sequence command step (check bit 2)
constexpr uint32_t F_060A77BE = 0x060A77BEu;  // charger: the computer control's decision routine
constexpr uint32_t F_060A7AD6 = 0x060A7AD6u;  // four-mode kind: action 23 (mode 19)
constexpr uint32_t F_060A7B0C = 0x060A7B0Cu;  // four-mode kind: action 24, the back hop (mode 21)
constexpr uint32_t F_060A7B46 = 0x060A7B46u;  // four-mode kind: action 32 (mode 26)
constexpr uint32_t F_060A7B78 = 0x060A7B78u;  // four-mode kind: reaction 184 (mode 2)
constexpr uint32_t F_060A7BAC = 0x060A7BACu;  // four-mode kind: action 168 (mode 27)
constexpr uint32_t F_060A7C1C = 0x060A7C1Cu;  // four-mode kind: action 171 (mode 27)
constexpr uint32_t F_060A7C54 = 0x060A7C54u;  // four-mode kind: action 169 (mode 28)
constexpr uint32_t F_060A7C92 = 0x060A7C92u;  // four-mode kind: action 216 (mode 29)
constexpr uint32_t F_060A7CC8 = 0x060A7CC8u;  // four-mode kind: motion mode 26
constexpr uint32_t F_060A7D06 = 0x060A7D06u;  // four-mode kind: motion mode 27
constexpr uint32_t F_060A7D70 = 0x060A7D70u;  // four-mode kind: motion mode 28
constexpr uint32_t F_060A7DD2 = 0x060A7DD2u;  // four-mode kind: motion mode 29
constexpr uint32_t F_060A7E32 = 0x060A7E32u;  // four-mode kind: the movement chooser (check bit 0)
constexpr uint32_t F_060A7FC8 = 0x060A7FC8u;  // four-mode kind: the command chooser (check bit 1)
constexpr uint32_t F_060A814C = 0x060A814Cu;  // four-mode kind: the airborne attacks (check bit 3)
constexpr uint32_t F_060A81BE = 0x060A81BEu;  // four-mode kind: the slot-8/9 commands (check bit 2)
constexpr uint32_t F_060A87F4 = 0x060A87F4u;  // watch control: R8 to R14 popped, the block freed
constexpr uint32_t F_060A8818 = 0x060A8818u;  // watch control: its close-range rules
constexpr uint32_t F_060A8B40 = 0x060A8B40u;  // transforming kind: motion mode 26, the transformation
constexpr uint32_t F_060A8E5A = 0x060A8E5Au;  // points-driven kind: the defeat setter (mode 17)
constexpr uint32_t F_060A93BC =
    0x060A93BCu;  // the pass blocks' routine with no native function (interpreted)

constexpr sh2_saves SAVES_060981F8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_060994F4{11, 10, 9, 8, SH2_PR};  // the event routine, then 156 bytes
constexpr sh2_saves SAVES_0609C624{11, 10, 9, 8, SH2_PR};  // the events' scene routine, then 156 bytes
constexpr sh2_saves SAVES_0609CD60{8, SH2_PR};             // the event-script step, then 36 bytes of frame
constexpr sh2_saves SAVES_0609EB2E{14, SH2_PR};            // every type A setter
constexpr sh2_saves SAVES_0609FA18{SH2_PR};                // the button moves, then a word for the held word
constexpr sh2_saves SAVES_0609FE48{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // type A's reactions, then a word
constexpr sh2_saves SAVES_060A4CE2{14, SH2_PR};                        // the type C setters
constexpr sh2_saves SAVES_060A4D94{14, 13, 12, 11, 10, 9, SH2_PR};     // type C: motion mode 26
constexpr sh2_saves SAVES_060A505E{14, 13, 12, SH2_PR, SH2_MACL};      // type C: motion mode 27
constexpr sh2_saves SAVES_060A505E_TAIL{13, 12, SH2_PR, SH2_MACL};     // mode 27's pops before the tail
constexpr sh2_saves SAVES_060A523C{14, 13, SH2_PR};                    // type C: the sequence checks
constexpr sh2_saves SAVES_060A537E{14, 13, 12, SH2_PR};                // its attack chooser, then a word
constexpr sh2_saves SAVES_060A537E_TAIL{13, 12, SH2_PR};               // its pops before the R14 tail
constexpr sh2_saves SAVES_060A546A{SH2_PR};                            // its second attack set, a word
constexpr sh2_saves SAVES_060A5534{14, SH2_PR};                        // its runner, slot-1, motion step
constexpr sh2_saves SAVES_060A55F8{14, 13, 12, SH2_PR};                // type C: its control task
constexpr sh2_saves SAVES_060A570C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its close-range rules, a word
constexpr sh2_saves SAVES_060A5B56{14, SH2_PR};                        // every charger setter
constexpr sh2_saves SAVES_060A5E18{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // charger: mode 26, then 8 bytes
constexpr sh2_saves SAVES_060A5E18_PR{SH2_PR};                         // its PR, popped before the tail
constexpr sh2_saves SAVES_060A5FAE_FIRST{14, 13, 12, 11};              // mode 27's saves before 060A5FBA
constexpr sh2_saves SAVES_060A6170_FIRST{14, 13};                      // mode 16's saves before 060A6178
constexpr sh2_saves SAVES_060A61B4{13, 12, 11, 10, 9, 8};              // mode 16's exit: R8 to R13
constexpr sh2_saves SAVES_060A61C0{14};                                // then R14
constexpr sh2_saves SAVES_060A5F9E{14, 13, 12, 11, 10, 9, 8};          // the tail's pops, R8 first
constexpr sh2_saves SAVES_060A63FE{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};     // charger: mode 28, a word
constexpr sh2_saves SAVES_060A63FE_FIRST_POPS{12, 11, 10, 9, SH2_PR, SH2_MACL};  // its pops before 060A6446
constexpr sh2_saves SAVES_060A6446{14, 13};                                      // and there
constexpr sh2_saves SAVES_060A6692{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // modes 29, 30, a word
constexpr sh2_saves SAVES_060A6692_FIRST_POPS{10, 9, 8, SH2_PR, SH2_MACL};       // mode 29's before 060A66C0
constexpr sh2_saves SAVES_060A6C88{14, 13, SH2_PR, SH2_MACL};                    // charger: motion mode 31
constexpr sh2_saves SAVES_060A6E0E{14, 13, 12, SH2_PR, SH2_MACL};                // charger: motion mode 32
constexpr sh2_saves SAVES_060A7058{14, 13, SH2_PR};                              // charger: motion mode 33
constexpr sh2_saves SAVES_060A71F0{14, SH2_PR};                        // the charger's sequence check
constexpr sh2_saves SAVES_060A7366{14, 13, 12, 11, SH2_PR};            // its button step, then 8 bytes
constexpr sh2_saves SAVES_060A74F2{14, 13, SH2_PR};                    // its sequence command step
constexpr sh2_saves SAVES_060A759C{14, SH2_PR};                        // its check runner and motion step
constexpr sh2_saves SAVES_060A76BE{14, 13, 12, SH2_PR};                // charger: its control task
constexpr sh2_saves SAVES_060A77BE{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decision, then two words
constexpr sh2_saves SAVES_060A7AD6{14, SH2_PR};                        // every four-mode kind setter
constexpr sh2_saves SAVES_060A7E10{14, SH2_PR};                        // the four-mode kind's frame steps
constexpr sh2_saves SAVES_060A7FC8{14, 13, 12, 11, SH2_PR};            // its command chooser
constexpr sh2_saves SAVES_060A814C{SH2_PR};                            // its airborne attacks, then a word
constexpr sh2_saves SAVES_060A81BE{14, 13, SH2_PR};                    // its slot-8/9 commands
constexpr sh2_saves SAVES_060A8372{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the watch control task
constexpr sh2_saves SAVES_060A8818{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its rules, then two words
constexpr sh2_saves SAVES_060A8B14{14, SH2_PR};                        // the transforming kind's setter
constexpr sh2_saves SAVES_060A8B40{14, 13, 12, 11, 10, 9, SH2_PR};     // its transformation
constexpr sh2_saves SAVES_060A8E5A{14, SH2_PR};                        // the points-driven kind's setter
constexpr sh2_saves SAVES_060A9138{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // its damage, then a word
constexpr sh2_saves SAVES_DEFEAT{14, 13, 12, SH2_PR, SH2_MACL};  // its defeat (no entry), then a word

// Named by the shared bodies of guest/common.
constexpr uint32_t JOIN = 0x0609935Eu;  // the step's join after its kind case
}  // namespace st103
