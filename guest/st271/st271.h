// Fixed addresses of the stage overlay ST271.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st271 {
// Module image: the file's 65,788 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A80FCu;

// The stage entry's data.
constexpr uint32_t SPRITE_NAME = 0x060A7691u;     // the sprite-character file's name
constexpr uint32_t SPRITE_DATA = 0x060A78C4u;     // GAME.BIN's data word for the sprite characters
constexpr uint32_t SPRITE_COLOURS = 0x060A76C4u;  // 256 colours of the sprite characters
constexpr uint32_t BG_NAME = 0x060A767Cu;         // the background container's name
constexpr uint32_t SCREEN_NAME = 0x060A7685u;     // the name of the file loaded to 0x060F0000
constexpr uint32_t SCREEN_DATA = 0x060F0000u;     // where that file lies
constexpr uint32_t SCRIPT = 0x060A7490u;  // the stage script; named by the kind tables for kinds without code
constexpr uint32_t EMPTY = SCRIPT;        // the routine the kind tables call for kinds without code
constexpr uint32_t SCRIPT_DATA = 0x060A7E0Cu;  // data of GAME.BIN's script-side task
constexpr uint32_t MESSAGES = 0x060A76BCu;     // the stage's message table
constexpr uint32_t SUBTASKS = 0x060A7D10u;     // the sub-task handlers, a word per sub-task number
constexpr uint32_t FLICKER = 0x060A7DCCu;      // the flicker colours: words 0-6 and 8-14

// The actor routine's kind tables: s16 offsets from their case bases, by the type byte.
constexpr uint32_t SETUP_BASE = 0x06098300u;
constexpr uint32_t SETUP_CASES = 0x06098310u;  // 85 entries
constexpr uint32_t PRE_BASE = 0x060988CCu;
constexpr uint32_t PRE_CASES = 0x060988D0u;  // 84 entries
constexpr uint32_t STEP_BASE = 0x06098E4Cu;
constexpr uint32_t STEP_CASES = 0x06098E5Cu;  // 84 entries

constexpr uint32_t F_06098210 = 0x06098210u;  // the actor routine
constexpr uint32_t F_0609944C = 0x0609944Cu;  // the actor routine: the screen test and the draw
constexpr uint32_t F_0609950C = 0x0609950Cu;  // the stage's frame hook
constexpr uint32_t F_0609973C = 0x0609973Cu;  // kind 358C: the set-up
constexpr uint32_t F_06099AD2 = 0x06099AD2u;  // kind 358C: the command recognisers
constexpr uint32_t F_06099EE4 = 0x06099EE4u;  // kind 358C: the check routine
constexpr uint32_t F_06099FB0 = 0x06099FB0u;  // kind 358C: the motion routine
constexpr uint32_t F_0609A00E = 0x0609A00Eu;  // kind 358C: the reaction step
constexpr uint32_t F_0609A904 = 0x0609A904u;  // kind 3F4C: the set-up
constexpr uint32_t F_0609A976 = 0x0609A976u;  // kind 3F4C: action 184
constexpr uint32_t F_0609B104 = 0x0609B104u;  // kind 3F4C: the command recognisers
constexpr uint32_t F_0609B6E0 = 0x0609B6E0u;  // kind 3F4C: the check routine
constexpr uint32_t F_0609B74E = 0x0609B74Eu;  // kind 3F4C: the motion routine
constexpr uint32_t F_0609B7AC = 0x0609B7ACu;  // kind 3F4C: the reaction step
constexpr uint32_t F_0609BF48 = 0x0609BF48u;  // kind 37CC: the set-up
constexpr uint32_t F_0609D5F0 = 0x0609D5F0u;  // kind 37CC: the command recognisers
constexpr uint32_t F_0609D99C = 0x0609D99Cu;  // kind 37CC: the check routine
constexpr uint32_t F_0609D9F4 = 0x0609D9F4u;  // kind 37CC: the motion routine
constexpr uint32_t F_0609DAAE = 0x0609DAAEu;  // kind 37CC: the reaction step
constexpr uint32_t F_0609DEC8 = 0x0609DEC8u;  // kind 3BCC: the set-up
constexpr uint32_t F_0609EF58 = 0x0609EF58u;  // kind 3BCC: the command recognisers
constexpr uint32_t F_0609F338 = 0x0609F338u;  // kind 3BCC: the check routine
constexpr uint32_t F_0609F3B0 = 0x0609F3B0u;  // kind 3BCC: the motion routine
constexpr uint32_t F_0609F412 = 0x0609F412u;  // kind 3BCC: the reaction step
constexpr uint32_t F_0609FBD4 = 0x0609FBD4u;  // fighter A (kind 3C0C): the set-up
constexpr uint32_t F_0609FBE2 = 0x0609FBE2u;  // fighter A: action 23, the run along the facing
constexpr uint32_t F_0609FC14 = 0x0609FC14u;  // fighter A: action 24, the run backward
constexpr uint32_t F_0609FC46 = 0x0609FC46u;  // fighter A: action 192, motion mode 28
constexpr uint32_t F_0609FC72 = 0x0609FC72u;  // fighter A: action 52, motion mode 37
constexpr uint32_t F_0609FC9E = 0x0609FC9Eu;  // fighter A: action 170, motion mode 34
constexpr uint32_t F_0609FCC0 = 0x0609FCC0u;  // fighter A: action 162, the target 128.0 ahead
constexpr uint32_t F_0609FD40 = 0x0609FD40u;  // fighter A: action 162, the target 256.0 ahead
constexpr uint32_t F_0609FEC8 = 0x0609FEC8u;  // fighter A: motion mode 17
constexpr uint32_t F_0609FED0 = 0x0609FED0u;  // fighter A's mode 17: past the pushes of R14 and R13
constexpr uint32_t F_0609FF02 = 0x0609FF02u;  // fighter A's mode 17: the sparks of frame 0 (by T)
constexpr uint32_t F_060A0104 = 0x060A0104u;  // fighter A's mode 17: the child's last fields
constexpr uint32_t F_060A01CC = 0x060A01CCu;  // fighter A: motion mode 28
constexpr uint32_t F_060A03D8 = 0x060A03D8u;  // fighter A: motion mode 37
constexpr uint32_t F_060A067C = 0x060A067Cu;  // fighter A: motion mode 32
constexpr uint32_t F_060A075C = 0x060A075Cu;  // fighter A: mode 32 past the flash's first blocks
constexpr uint32_t F_060A098E = 0x060A098Eu;  // fighter A: motion mode 34
constexpr uint32_t F_060A0AFC = 0x060A0AFCu;  // fighter A: motion mode 35
constexpr uint32_t F_060A0C18 = 0x060A0C18u;  // fighter A's mode 35: the second effect's x
constexpr uint32_t F_060A0C7E = 0x060A0C7Eu;  // fighter A's mode 35: the near strike from its position block
constexpr uint32_t F_060A0D06 = 0x060A0D06u;  // fighter A's mode 35: the near strike from its height
constexpr uint32_t F_060A0D16 = 0x060A0D16u;  // fighter A's mode 35: the near strike from its word +174
constexpr uint32_t F_060A0DFC = 0x060A0DFCu;  // fighter A: motion mode 40
constexpr uint32_t F_060A0FF0 = 0x060A0FF0u;  // fighter A's mode 40: the lines from the far point
constexpr uint32_t F_060A1056 = 0x060A1056u;  // fighter A's mode 40: the exit
constexpr uint32_t F_060A10DE = 0x060A10DEu;  // fighter A's mode 40: past the child's allocation
constexpr uint32_t F_060A10EE = 0x060A10EEu;  // fighter A's mode 40: the child from its animation block
constexpr uint32_t F_060A1338 = 0x060A1338u;  // fighter A: the command recogniser
constexpr uint32_t F_060A135A = 0x060A135Au;  // fighter A: the movement check
constexpr uint32_t F_060A1468 = 0x060A1468u;  // fighter A: the attack check, R0 = started
constexpr uint32_t F_060A1496 = 0x060A1496u;  // fighter A's attack check: the run of slot 2
constexpr uint32_t F_060A14CA = 0x060A14CAu;  // fighter A's attack check: the back run of slot 4
constexpr uint32_t F_060A14F6 = 0x060A14F6u;  // fighter A's attack check: no direction held
constexpr uint32_t F_060A1522 = 0x060A1522u;  // fighter A's attack check: the call of R3
constexpr uint32_t F_060A15C8 = 0x060A15C8u;  // fighter A: the check routine
constexpr uint32_t F_060A1616 = 0x060A1616u;  // the check routines' shared tail (R0 = the flags)
constexpr uint32_t F_060A163C = 0x060A163Cu;  // fighter A: the motion step
constexpr uint32_t F_060A16C6 = 0x060A16C6u;  // fighter A: the reaction step
constexpr uint32_t F_060A175C =
    0x060A175Cu;  // fighter A's control task: the fighter's test, R0 its state, R2 = 2
constexpr uint32_t F_060A1796 = 0x060A1796u;  // fighter A's control task: the switch on the state in R0
constexpr uint32_t F_060A19AA =
    0x060A19AAu;  // fighter A's ground decision: dx's delay slot (R4 -= R3, R0 = dx)
constexpr uint32_t F_060A19EE = 0x060A19EEu;  // fighter A's ground decision: the depth test (R1 = dz, R2)
constexpr uint32_t F_060A1A1E = 0x060A1A1Eu;  // fighter A's ground decision: the close press (R1, R10)
constexpr uint32_t F_060A1A30 = 0x060A1A30u;  // fighter A's ground decision: the middle band, R0 the draw
constexpr uint32_t F_060A1AA4 = 0x060A1AA4u;  // fighter A's ground decision: the air test (R2 = O's floor)
constexpr uint32_t F_060A1AD4 = 0x060A1AD4u;  // fighter A's ground decision: the far anti-air press
constexpr uint32_t F_060A1B34 = 0x060A1B34u;  // fighter A's air decision: the bit toward, then the steering
constexpr uint32_t F_060A1B98 = 0x060A1B98u;  // fighter A's air decision: held = R0 | 0x40
constexpr uint32_t F_060A1BC4 = 0x060A1BC4u;  // fighter A's air decision: held = R0 | 0x10
constexpr uint32_t F_060A1C08 = 0x060A1C08u;  // fighter A's air decision: held |= R2
constexpr uint32_t F_060A1C78 = 0x060A1C78u;  // fighter A's air decision: the one-in-16 draw passed
constexpr uint32_t F_060A1CA0 = 0x060A1CA0u;  // fighter A's air decision: the close press
constexpr uint32_t F_060A1D16 = 0x060A1D16u;  // the one-shot object's handler: four saves pushed
constexpr uint32_t F_060A1D82 = 0x060A1D82u;  // the one-shot object's handler: past the draw record
constexpr uint32_t F_060A1DA4 = 0x060A1DA4u;  // the one-shot object's handler: the frame length
constexpr uint32_t F_060A1DBE = 0x060A1DBEu;  // the one-shot object's handler: the stretches
constexpr uint32_t F_060A1E08 = 0x060A1E08u;  // the one-shot object's handler: the animation step
constexpr uint32_t F_060A1E3A = 0x060A1E3Au;  // the one-shot object's handler: the flip bits
constexpr uint32_t F_060A1E7A = 0x060A1E7Au;  // the one-shot object's handler: the screen test
constexpr uint32_t F_060A1F70 = 0x060A1F70u;  // the one-shot object's spawner: the scale
constexpr uint32_t F_060A1F88 = 0x060A1F88u;  // the one-shot object's spawner: the fourth speed
constexpr uint32_t F_060A1FFC = 0x060A1FFCu;  // fighter B (kind 3CCC): the set-up
constexpr uint32_t F_060A202C = 0x060A202Cu;  // fighter B: action 23, the run
constexpr uint32_t F_060A2090 = 0x060A2090u;  // fighter B: action 24, the back run
constexpr uint32_t F_060A20C2 = 0x060A20C2u;  // fighter B: action 184 on the floor
constexpr uint32_t F_060A20F6 = 0x060A20F6u;  // fighter B: action 160
constexpr uint32_t F_060A2160 = 0x060A2160u;  // fighter B: action 161
constexpr uint32_t F_060A2192 = 0x060A2192u;  // fighter B: action 162
constexpr uint32_t F_060A21C4 = 0x060A21C4u;  // fighter B: action 168
constexpr uint32_t F_060A21F6 = 0x060A21F6u;  // fighter B: action 169
constexpr uint32_t F_060A2228 = 0x060A2228u;  // fighter B: action 170
constexpr uint32_t F_060A24E2 = 0x060A24E2u;  // fighter B: motion routine, effect shower and removal
constexpr uint32_t F_060A27E4 = 0x060A27E4u;  // fighter B: motion routine, jump arc
constexpr uint32_t F_060A2AAC = 0x060A2AACu;  // fighter B: motion routine, horizontal glide
constexpr uint32_t F_060A2B8E = 0x060A2B8Eu;  // fighter B: motion routine, level dash
constexpr uint32_t F_060A2C84 = 0x060A2C84u;  // fighter B: motion routine, fan volley
constexpr uint32_t F_060A2F16 = 0x060A2F16u;  // fighter B: motion routine, object pairs
constexpr uint32_t F_060A2FBA = 0x060A2FBAu;  // fighter B's object pairs: the tick test (R3 the tick)
constexpr uint32_t F_060A3056 = 0x060A3056u;  // fighter B: motion routine, two GAME.BIN objects
constexpr uint32_t F_060A30C8 = 0x060A30C8u;  // fighter B's two objects: the record from +8 on
constexpr uint32_t F_060A3158 = 0x060A3158u;  // fighter B: motion routine, projectile launch
constexpr uint32_t F_060A3262 = 0x060A3262u;  // fighter B: motion routine, paired effects
constexpr uint32_t F_060A33C6 = 0x060A33C6u;  // fighter B: motion routine, two effects on frame 1
constexpr uint32_t F_060A34C8 = 0x060A34C8u;  // fighter B: motion routine, airborne with an effect pair
constexpr uint32_t F_060A3634 = 0x060A3634u;  // fighter B: motion routine, decelerating dash
constexpr uint32_t F_060A3768 = 0x060A3768u;  // fighter B: motion routine, charging advance
constexpr uint32_t F_060A3850 = 0x060A3850u;  // fighter B: motion routine, airborne afterimages
constexpr uint32_t F_060A3954 = 0x060A3954u;  // fighter B: motion routine, particle burst and flight
constexpr uint32_t F_060A3AA4 = 0x060A3AA4u;  // fighter B: motion routine, steerable flight
constexpr uint32_t F_060A3C32 = 0x060A3C32u;  // fighter B: motion routine, strike object
constexpr uint32_t F_060A3DD8 = 0x060A3DD8u;  // fighter B: motion routine, rising column
constexpr uint32_t F_060A4160 = 0x060A4160u;  // fighter B: the command recognisers
constexpr uint32_t F_060A41AE = 0x060A41AEu;  // fighter B: the movement check
constexpr uint32_t F_060A4360 = 0x060A4360u;  // fighter B: the attack check, R0 = started
constexpr uint32_t F_060A44E6 = 0x060A44E6u;  // fighter B: the air check
constexpr uint32_t F_060A45C6 = 0x060A45C6u;  // fighter B: the command check, R0 = started
constexpr uint32_t F_060A4860 = 0x060A4860u;  // fighter B: the limited command check, R0 = started
constexpr uint32_t F_060A4918 = 0x060A4918u;  // fighter B: the check routine
constexpr uint32_t F_060A4982 = 0x060A4982u;  // fighter B: the per-frame step
constexpr uint32_t F_060A52CC = 0x060A52CCu;  // fighter B: the reaction step
constexpr uint32_t F_060A53EE =
    0x060A53EEu;  // fighter B's control task: the new countdown's store (R0, R2 the mask)
constexpr uint32_t F_060A5466 = 0x060A5466u;  // fighter B's attack decision: the distances (R0 = 124)
constexpr uint32_t F_060A55C0 = 0x060A55C0u;  // fighter B's attack decision: the air cases
constexpr uint32_t F_060A5622 = 0x060A5622u;  // fighter B's attack decision: the ground draw
constexpr uint32_t F_060A583E = 0x060A583Eu;  // fighter B's attack decision: slot 12 or 13, then +422 = 4
constexpr uint32_t F_060A58C8 = 0x060A58C8u;  // the effect object's handler (R4 = the object)
constexpr uint32_t F_060A5AB2 = 0x060A5AB2u;  // the effect object spawner (R4 = the spawn description)
constexpr uint32_t F_060A5B9E = 0x060A5B9Eu;  // the satellite's motion mode 0 set (the end of modes 4 and 5)
constexpr uint32_t F_060A5BCE = 0x060A5BCEu;  // the satellite's motion mode 1 set
constexpr uint32_t F_060A5C04 = 0x060A5C04u;  // the satellite's motion mode 2 set
constexpr uint32_t F_060A5C3A = 0x060A5C3Au;  // the satellite's motion mode 3 set
constexpr uint32_t F_060A5CC6 = 0x060A5CC6u;  // the satellite's reaction to an even pending reaction
constexpr uint32_t F_060A5D5C = 0x060A5D5Cu;  // the satellite's reaction to an odd pending reaction
constexpr uint32_t F_060A5E18 = 0x060A5E18u;  // the satellite's motion mode 0, near its owner
constexpr uint32_t F_060A5FE6 = 0x060A5FE6u;  // the satellite's motion mode 1
constexpr uint32_t F_060A640E = 0x060A640Eu;  // the satellite's motion mode 2
constexpr uint32_t F_060A678C = 0x060A678Cu;  // the satellite's motion mode 3
constexpr uint32_t F_060A6AE0 = 0x060A6AE0u;  // the satellite's motion mode 4, the homing attack
constexpr uint32_t F_060A6E40 = 0x060A6E40u;  // the satellite's motion mode 5, the free fall
constexpr uint32_t F_060A6EBC = 0x060A6EBCu;  // the satellites' task handler

// Frames.
constexpr sh2_saves SAVES_060A173A{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // fighter A's control task
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_06098210{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609950C{14, 13, 12, 11, 9, SH2_PR};
constexpr sh2_saves SAVES_0609AC48{14, SH2_PR};                            // kind 3F4C's rushes
constexpr sh2_saves SAVES_0609B7AC{14, SH2_PR};                            // kind 3F4C's reaction step
constexpr sh2_saves SAVES_0609FEC8{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // then a word
constexpr sh2_saves SAVES_060A1338{14, SH2_PR};  // every fighter A hook; 060A16CC is entered with R14 pushed
constexpr sh2_saves SAVES_060A135A{14};          // the movement check (R14 = the action)
constexpr sh2_saves SAVES_060A1468{14, 13, 12, SH2_PR};  // then a word (the held direction bits)
constexpr sh2_saves SAVES_060A1CE0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // what the far band's tail pops
constexpr sh2_saves SAVES_060A2252{14, SH2_PR};                        // what the store-and-jump tail pops
constexpr sh2_saves SAVES_060A202C{14, SH2_PR};                        // every fighter B starter
constexpr sh2_saves SAVES_060A24E2{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};     // the effect shower
constexpr sh2_saves SAVES_060A27E4{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // the jump arc
constexpr sh2_saves SAVES_060A2C84{14, 13, 12, 11, SH2_PR, SH2_MACL};         // the fan volley
constexpr sh2_saves SAVES_060A2F16{14, 13, SH2_PR, SH2_MACL};          // the object pairs of frames 4 to 10
constexpr sh2_saves SAVES_060A3056{14, 13, SH2_PR, SH2_MACL};          // the two GAME.BIN objects
constexpr sh2_saves SAVES_060A3158{14, 13, SH2_PR, SH2_MACL};          // the projectile launch
constexpr sh2_saves SAVES_060A3262{14, 13, SH2_PR};                    // the object pairs of frames 2 to 8
constexpr sh2_saves SAVES_060A34C8{14, 13, SH2_PR, SH2_MACL};          // the airborne attack
constexpr sh2_saves SAVES_060A3634{14, 13, SH2_PR};                    // the decelerating dash
constexpr sh2_saves SAVES_060A3850{14, SH2_PR};                        // the airborne motion with afterimages
constexpr sh2_saves SAVES_060A3A6E{14, 13, 12, SH2_PR, SH2_MACL, 14};  // what that epilogue pops
constexpr sh2_saves SAVES_060A3AA4{14, 13, SH2_PR, SH2_MACL};          // the steerable flight
constexpr sh2_saves SAVES_060A3C32{14, 13, SH2_PR};                    // the strike object
constexpr sh2_saves SAVES_060A3DD8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the column, then its counter
constexpr sh2_saves SAVES_060A4160{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A4360{14, 13, 12, 11, SH2_PR};  // the attack check, then the direction word
constexpr sh2_saves SAVES_060A4918{14, SH2_PR};              // also the reaction step's
constexpr sh2_saves SAVES_060A4982{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then 8 bytes of locals
constexpr sh2_saves SAVES_060A5AB2{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A5BE2{14, SH2_PR};                  // what the mode-set tail pops
constexpr sh2_saves SAVES_060A5C90{14, SH2_PR};                  // the satellite's mode 4 set
constexpr sh2_saves SAVES_060A5E18{14, 13, 12, SH2_PR};          // then three words
constexpr sh2_saves SAVES_060A5FD2{14, 13, 12};                  // what mode 0's attack 4 pops
constexpr sh2_saves SAVES_060A5FE6{14, 13, 12, 11, 10, SH2_PR};  // then three words
constexpr sh2_saves SAVES_060A640E{14, 13, 12, 11, 10, SH2_PR};  // then three words
constexpr sh2_saves SAVES_060A678C{14, 13, 12, 11, 10, SH2_PR};  // then three words
constexpr sh2_saves SAVES_060A6AE0{14, 13, 12, 11, 10, SH2_PR};  // then three words
constexpr sh2_saves SAVES_060A6DF2{14, 13, 12, 11};              // what the homing attack's exit pops
constexpr sh2_saves SAVES_060A6E40{14, SH2_PR};                  // 060A6E42 is entered with R14 pushed
constexpr sh2_saves SAVES_060A6EBC{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // then a word
}  // namespace st271
