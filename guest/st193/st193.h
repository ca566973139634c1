// Fixed addresses of the stage overlay ST193.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st193 {
// Module image: the file's 39,056 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A1890u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x0609828Cu;
constexpr uint32_t SETUP_CASES = 0x0609829Cu;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098858u;
constexpr uint32_t PRE_CASES = 0x0609885Cu;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DD8u;
constexpr uint32_t STEP_CASES = 0x06098DE8u;  // s16 x 84: sub-step case of each kind, from STEP_BASE

// Data of the image.
constexpr uint32_t EMPTY = 0x060A0150u;        // interpreted routine (R4 = the actor), no result used
constexpr uint32_t BG_NAME = 0x060A015Cu;      // NUL-terminated name of the background
constexpr uint32_t SCREEN_NAME = 0x060A0165u;  // NUL-terminated name of the screen set-up record
constexpr uint32_t SPRITE_NAME = 0x060A0171u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A0D50u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A0D9Cu;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A0F9Cu;  // block GAME.BIN keeps with the sprite characters
constexpr uint32_t SUBTASKS = 0x060A148Cu;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A1550u;    // block handed to GAME.BIN's system tasks

// Addresses outside the image the entry names.
constexpr uint32_t SCREEN = 0x060F0000u;     // the screen record's load address
constexpr uint32_t BG_PART3 = 0x25E50000u;   // VRAM of the background's third image part
constexpr uint16_t COLOUR_OFFSET = 0xFFA0u;  // the display effect's colour offset (-96)

// Code addresses called or handed on.
constexpr uint32_t F_0609819C = 0x0609819Cu;  // the actor routine
constexpr uint32_t F_0609820C = 0x0609820Cu;  // the set-up defaults, then the set-up by kind
constexpr uint32_t F_06098276 = 0x06098276u;  // the set-up by kind, R0 = the kind
constexpr uint32_t F_06099194 = 0x06099194u;  // a sub-step past its kind case
constexpr uint32_t F_06099336 = 0x06099336u;  // a sub-step's mirror and displacement, T = facing 0
constexpr uint32_t F_06099380 = 0x06099380u;  // a sub-step's frame counter, then the loop head
constexpr uint32_t F_060993B8 = 0x060993B8u;  // the draw tail
constexpr uint32_t F_060993F0 = 0x060993F0u;  // the drawing exit (MACL popped, R4 = the sprite record)
constexpr uint32_t F_06099404 = 0x06099404u;  // the next task state, then the plain exit
constexpr uint32_t F_06099434 = 0x06099434u;  // the removal
constexpr uint32_t F_0609946E = 0x0609946Eu;  // the plain exit: pops the frame and returns
constexpr uint32_t F_06099498 = 0x06099498u;  // the stage hook
constexpr uint32_t F_06099A88 = 0x06099A88u;  // the scene's slot step: R4 = slot, R5 = record, R6 = index
constexpr uint32_t F_0609A158 = 0x0609A158u;  // a parameter-block setter
constexpr uint32_t F_0609A166 = 0x0609A166u;  // the leaping fighter's dash 23
constexpr uint32_t F_0609A198 = 0x0609A198u;  // the leaping fighter's hop back 24
constexpr uint32_t F_0609A1D2 = 0x0609A1D2u;  // the leaping fighter's action 161
constexpr uint32_t F_0609A21A = 0x0609A21Au;  // the leaping fighter's action 184 (mode 2, on the floor)
constexpr uint32_t F_0609A24E = 0x0609A24Eu;  // the leaping fighter's leap 216
constexpr uint32_t F_0609A2E0 = 0x0609A2E0u;  // the leaping fighter's leap 217
constexpr uint32_t F_0609A32A = 0x0609A32Au;  // the leaping fighter's slide 218
constexpr uint32_t F_0609A35E = 0x0609A35Eu;  // the leaping fighter's slide 219
constexpr uint32_t F_0609A392 = 0x0609A392u;  // the leaping fighter's double throw at 3.0
constexpr uint32_t F_0609A3C0 = 0x0609A3C0u;  // the leaping fighter's double throw at 6.0
constexpr uint32_t F_0609A424 = 0x0609A424u;  // the leaping fighter's charged shot (64 points)
constexpr uint32_t F_0609A460 = 0x0609A460u;  // the leaping fighter's motion mode 26, the leap
constexpr uint32_t F_0609A578 = 0x0609A578u;  // the leaping fighter's motion mode 27, the slide
constexpr uint32_t F_0609A5DC = 0x0609A5DCu;  // the leaping fighter's motion mode 28, the double throw
constexpr uint32_t F_0609A864 = 0x0609A864u;  // the leaping fighter's motion mode 29, the charged shot
constexpr uint32_t F_0609ACDC = 0x0609ACDCu;  // the leaping fighter's command update
constexpr uint32_t F_0609AD2A = 0x0609AD2Au;  // the leaping fighter's ground movement check
constexpr uint32_t F_0609AEDA = 0x0609AEDAu;  // the leaping fighter's ground commands and attacks check
constexpr uint32_t F_0609B050 = 0x0609B050u;  // the leaping fighter's air guard and air attacks check
constexpr uint32_t F_0609B0FA = 0x0609B0FAu;  // the leaping fighter's command moves check
constexpr uint32_t F_0609B25C = 0x0609B25Cu;  // the leaping fighter's check step
constexpr uint32_t F_0609B2B6 = 0x0609B2B6u;  // the leaping fighter's motion step
constexpr uint32_t F_0609B320 = 0x0609B320u;  // the leaping fighter's reaction step
constexpr uint32_t F_0609B480 = 0x0609B480u;  // the close-range decisions of control record R4
constexpr uint32_t F_0609B858 = 0x0609B858u;  // a parameter-block setter
constexpr uint32_t F_0609B866 = 0x0609B866u;  // a parameter-block setter
constexpr uint32_t F_0609B874 = 0x0609B874u;  // the special action's start, R4 = the actor
constexpr uint32_t F_0609BB90 = 0x0609BB90u;  // the transform action's sub-step
constexpr uint32_t F_0609BBA8 = 0x0609BBA8u;  // returns at once
constexpr uint32_t F_0609BBAC = 0x0609BBACu;  // a parameter-block setter
constexpr uint32_t F_0609BE62 = 0x0609BE62u;  // the stationary kind's set-up
constexpr uint32_t F_0609BE98 = 0x0609BE98u;  // the stationary kind's sub-step
constexpr uint32_t F_0609C0BC = 0x0609C0BCu;  // the stationary kind's frame step
constexpr uint32_t F_0609C11C = 0x0609C11Cu;  // a parameter-block setter
constexpr uint32_t F_0609C156 = 0x0609C156u;  // the caster fighter's dash 23
constexpr uint32_t F_0609C188 = 0x0609C188u;  // the caster fighter's hop back 24
constexpr uint32_t F_0609C1C2 = 0x0609C1C2u;  // the caster fighter's action 184 (mode 2, on the floor)
constexpr uint32_t F_0609C1F6 = 0x0609C1F6u;  // the caster fighter's action 161
constexpr uint32_t F_0609C278 = 0x0609C278u;  // the caster fighter's leaping attack 216
constexpr uint32_t F_0609C2C2 = 0x0609C2C2u;  // the caster fighter's leaping attack 217
constexpr uint32_t F_0609C30C = 0x0609C30Cu;  // the caster fighter's hover 218
constexpr uint32_t F_0609C344 = 0x0609C344u;  // the caster fighter's hover 219
constexpr uint32_t F_0609C37C = 0x0609C37Cu;  // the caster fighter's action 220
constexpr uint32_t F_0609C3D8 = 0x0609C3D8u;  // the caster fighter's dash with a trail 221
constexpr uint32_t F_0609C40E = 0x0609C40Eu;  // the caster fighter's rush 225
constexpr uint32_t F_0609C450 = 0x0609C450u;  // the caster fighter's object cast 222
constexpr uint32_t F_0609C48A = 0x0609C48Au;  // the caster fighter's charged ring burst 223
constexpr uint32_t F_0609C4F8 = 0x0609C4F8u;  // the caster fighter's motion mode 26, the transformation
constexpr uint32_t F_0609C7F2 = 0x0609C7F2u;  // the caster fighter's motion mode 27, the leaping attack
constexpr uint32_t F_0609C8F8 = 0x0609C8F8u;  // the caster fighter's motion mode 28, the hover
constexpr uint32_t F_0609C9D4 = 0x0609C9D4u;  // the caster fighter's motion mode 30, the dash with a trail
constexpr uint32_t F_0609CAD4 = 0x0609CAD4u;  // the caster fighter's motion mode 31, the rush
constexpr uint32_t F_0609CB56 = 0x0609CB56u;  // the caster fighter's motion mode 32, the object cast
constexpr uint32_t F_0609CE54 = 0x0609CE54u;  // the caster fighter's motion mode 33, the ring burst
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // the ring burst past its prologue
constexpr uint32_t F_0609D7EC = 0x0609D7ECu;  // the caster fighter's command update
constexpr uint32_t F_0609D852 = 0x0609D852u;  // the caster fighter's ground movement check
constexpr uint32_t F_0609DA0E = 0x0609DA0Eu;  // the caster fighter's dashes, hop back, ground attacks
constexpr uint32_t F_0609DBB6 = 0x0609DBB6u;  // the caster fighter's air guard and air attacks check
constexpr uint32_t F_0609DC3C = 0x0609DC3Cu;  // the caster fighter's command moves check
constexpr uint32_t F_0609DE4E = 0x0609DE4Eu;  // the caster fighter's command subset check
constexpr uint32_t F_0609DF64 = 0x0609DF64u;  // the caster fighter's check step
constexpr uint32_t F_0609DFCA = 0x0609DFCAu;  // the caster fighter's motion step
constexpr uint32_t F_0609E070 = 0x0609E070u;  // the caster fighter's reaction step
constexpr uint32_t F_0609E1FC =
    0x0609E1FCu;  // the caster fighter's close-range decisions of control record R4
constexpr uint32_t F_0609E7E4 = 0x0609E7E4u;  // a parameter-block setter
constexpr uint32_t F_0609E7F2 = 0x0609E7F2u;  // the flying fighter's run 23
constexpr uint32_t F_0609E824 = 0x0609E824u;  // the flying fighter's rise
constexpr uint32_t F_0609E856 = 0x0609E856u;  // the flying fighter's drop 221
constexpr uint32_t F_0609E8B4 = 0x0609E8B4u;  // the flying fighter's hop back 24
constexpr uint32_t F_0609E8EE = 0x0609E8EEu;  // the flying fighter's crouch walk 49
constexpr uint32_t F_0609E9AC = 0x0609E9ACu;  // the flying fighter's ground shot 222
constexpr uint32_t F_0609E9E2 = 0x0609E9E2u;  // the flying fighter's ground shot 223
constexpr uint32_t F_0609E888 = 0x0609E888u;  // the flying fighter's flight 52 (all speeds 0)
constexpr uint32_t F_0609E94C = 0x0609E94Cu;  // the flying fighter's single shot 216
constexpr uint32_t F_0609E97C = 0x0609E97Cu;  // the flying fighter's spray 217
constexpr uint32_t F_0609EA18 = 0x0609EA18u;  // the flying fighter's dive, first variant
constexpr uint32_t F_0609EA60 = 0x0609EA60u;  // the flying fighter's dive, second variant
constexpr uint32_t F_0609EAD8 = 0x0609EAD8u;  // the flying fighter's motion mode 26, the rise
constexpr uint32_t F_0609EB00 = 0x0609EB00u;  // the flying fighter's motion mode 27, the drop
constexpr uint32_t F_0609EB22 = 0x0609EB22u;  // the flying fighter's motion mode 29, the single shot
constexpr uint32_t F_0609ED44 = 0x0609ED44u;  // the flying fighter's motion mode 30, the spray
constexpr uint32_t F_0609EF60 = 0x0609EF60u;  // the flying fighter's motion mode 31, the ground shot
constexpr uint32_t F_0609F0C0 = 0x0609F0C0u;  // the flying fighter's motion mode 32, the dive
constexpr uint32_t F_0609F16C = 0x0609F16Cu;  // the flying fighter's motion mode 28, the flight
constexpr uint32_t F_0609F488 = 0x0609F488u;  // the flying fighter's command update
constexpr uint32_t F_0609F4BE = 0x0609F4BEu;  // the flying fighter's ground input handler
constexpr uint32_t F_0609F6A4 = 0x0609F6A4u;  // the flying fighter's run, hop back, ground attacks
constexpr uint32_t F_0609F78C = 0x0609F78Cu;  // the flying fighter's air attacks handler
constexpr uint32_t F_0609F834 = 0x0609F834u;  // the flying fighter's take-off and ground-shot commands
constexpr uint32_t F_0609F8E8 = 0x0609F8E8u;  // the flying fighter's rise and drop commands handler
constexpr uint32_t F_0609F944 = 0x0609F944u;  // the flying fighter's check step
constexpr uint32_t F_0609F9AA = 0x0609F9AAu;  // the flying fighter's motion step
constexpr uint32_t F_0609FA32 = 0x0609FA32u;  // the flying fighter's reaction step
constexpr uint32_t F_0609FC10 = 0x0609FC10u;  // the striking fighter's attack decision, R4 = its control
constexpr uint32_t F_0609FF0E = 0x0609FF0Eu;  // the striking fighter's engage decision, R4 = its control

// Saves lists.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // the entry (R4 pushed below them)
constexpr sh2_saves SAVES_0609819C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_0609A5DC{14, 13, 12, SH2_PR,
                                   SH2_MACL};  // the leaper's double throw, the flyer's single shot (8 bytes)
constexpr sh2_saves SAVES_0609A864{
    14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the leaping fighter's charged shot (a word below)
constexpr sh2_saves SAVES_0609C4F8{14, 13, 12, 11, 10, 9, SH2_PR};  // the caster's transformation
constexpr sh2_saves SAVES_0609CB56{
    14, 13, 12,     11,      10,
    9,  8,  SH2_PR, SH2_MACL};  // the caster's object cast (a word) and ring burst (16 bytes)
constexpr sh2_saves SAVES_0609F16C{14, 13, 12, SH2_PR};        // the flying fighter's flight (a word below)
constexpr sh2_saves SAVES_0609ED44{14, 13, SH2_PR, SH2_MACL};  // the flyer's spray (8 bytes) and ground shot
constexpr sh2_saves SAVES_0609ACDC{14, 13, SH2_PR};            // the leaping fighter's command update
constexpr sh2_saves SAVES_0609B0FA{14, 13, 12, 11, SH2_PR};    // the leaping fighter's command move check
constexpr sh2_saves SAVES_0609DA0E{14, 13, 12, 11, SH2_PR};    // the fighters' ground checks (a word below)
constexpr sh2_saves SAVES_0609DBB6{SH2_PR};                    // the fighters' air checks (a word below)
constexpr sh2_saves SAVES_0609DC3C{14, 13, 12, SH2_PR};  // the caster's command checks (3 or 1 words below)
constexpr sh2_saves SAVES_0609F6A4{14, 13, 12,
                                   SH2_PR};      // the flyer's ground check and commands (0 or 1 word)
constexpr sh2_saves SAVES_0609F8E8{14, SH2_PR};  // the flyer's rise and drop commands
constexpr sh2_saves SAVES_0609B320{14, SH2_PR};  // the fighters' hooks
constexpr sh2_saves SAVES_0609B374{14, 13, 12, SH2_PR};                // the computer-control task
constexpr sh2_saves SAVES_0609B480{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the close-range decisions (a word)
constexpr sh2_saves SAVES_0609B874{14, SH2_PR};                        // the transform action's start
constexpr sh2_saves SAVES_0609FA42{14, 13, 12, 11, SH2_PR};            // the striking fighter's task
constexpr sh2_saves SAVES_0609FC10{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decisions (two words below)
constexpr sh2_saves SAVES_06099498{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the hook (three words below)
constexpr sh2_saves SAVES_06099A88{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the slot step (20 bytes below)

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609B374 = 0x0609B374u;  // the control task of record R4
constexpr uint32_t F_0609B3B8 = 0x0609B3B8u;  //   its state dispatch (R0 = the state)
constexpr uint32_t F_0609B3C0 = 0x0609B3C0u;  //   the dispatch past state 0 (T = state 16, R0 = the state)
constexpr uint32_t F_0609B48E = 0x0609B48Eu;  //   past the pushes of R14 to R8
constexpr uint32_t F_0609B49A = 0x0609B49Au;  //   the success roll's call slot (R4 = A), past the call
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;  //   dy's absolute value (R3 = the service, R4 = the difference)
constexpr uint32_t F_0609B4CA = 0x0609B4CAu;  //   the depth apart (R0 = 132, R3 = O's depth)
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  //   the direction 0x40, then the blocks
constexpr uint32_t F_0609B4FA = 0x0609B4FAu;  //   the standing tests (R10 = the turn routine)
constexpr uint32_t F_0609B526 = 0x0609B526u;  //   the walk-in roll past dx > 0x800000 (T = dx >= 0xA00000)
constexpr uint32_t F_0609B5B0 = 0x0609B5B0u;  //   the 1-in-64 roll (R0 = the random value, R4 = 63)
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;  //   the charge's completed byte (T = facing 0)
constexpr uint32_t F_0609B5CE = 0x0609B5CEu;  //   +422 = R3, return
constexpr uint32_t F_0609B5E2 = 0x0609B5E2u;  //   the odd ladder's first test (T = dx >= R3 = 0x300000)
constexpr uint32_t F_0609B600 = 0x0609B600u;  //   the halfword R11 at A + R0 and the turn (R0 = 420)
constexpr uint32_t F_0609B604 = 0x0609B604u;  //   the odd ladder from dx >= 0x400000
constexpr uint32_t F_0609B616 = 0x0609B616u;  //   the turn (the pad words written)
constexpr uint32_t F_0609B632 = 0x0609B632u;  //   the odd ladder's 128.0 test (T = dx >= R3 = 0x800000)
constexpr uint32_t F_0609B63A = 0x0609B63Au;  //   +420 = R9 and the turn (R0 = 418)
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;  //   the odd ladder's second roll (R1 = the random service)
constexpr uint32_t F_0609B6B0 =
    0x0609B6B0u;  //   its absolute value (R0 = the value, R3 = the service, R4 = 15)
constexpr uint32_t F_0609B6BC = 0x0609B6BCu;  //   the facing's slot completed, +422 = 4 (R1 = the facing)
constexpr uint32_t F_0609B6F4 = 0x0609B6F4u;  //   a second copy of the turn
constexpr uint32_t F_0609B700 = 0x0609B700u;  //   slot 10 completed, +422 = 1 (R0 = 330)
constexpr uint32_t F_0609B704 = 0x0609B704u;  //   the halfword R11 at A + R0 (R0 = 422)
constexpr uint32_t F_0609B70E = 0x0609B70Eu;  //   the even ladder from its 256.0 test
constexpr uint32_t F_0609B772 = 0x0609B772u;  //   the air rules (R4 = A + 288, R3 = 0x600000)
constexpr uint32_t F_0609B782 = 0x0609B782u;  //   a second copy of the halfword tail (R0 = 422)
constexpr uint32_t F_0609B798 = 0x0609B798u;  //   the halfword R9 at A + R0, then A above O
constexpr uint32_t F_0609B7A6 = 0x0609B7A6u;  //   A above O (R1 = 0x400000)
constexpr uint32_t F_0609B7B2 = 0x0609B7B2u;  //   +418 = 0x20, +420 = R11 and the turn (R0 = 418)
constexpr uint32_t F_0609B7D2 = 0x0609B7D2u;  //   +420 = R9 and the turn (R0 = 420)
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  //   both in the air (T, R4 = O's height, R5 = A's)
constexpr uint32_t F_0609B7F4 = 0x0609B7F4u;  //   both in the air, the distances (T = dx >= R3 = 0x400000)
constexpr uint32_t F_0609B834 = 0x0609B834u;  //   a second copy of +420 = R9 and the turn (R0 = 418)
}  // namespace st193
