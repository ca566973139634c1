// ST251.BIN's kind A (guest/common/stage_held_st251_kind_a_*.cpp), which ST211.BIN
// holds 0x788 higher: the entries of its setters, input checks, motion modes 17, 26, 27 and 28 and its
// computer control (the model's addresses), the services they call and their frames.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace stg251a {
constexpr uint32_t F_0609C14A = 0x0609C14Au;  // action 184 on the floor
constexpr uint32_t F_0609C17E = 0x0609C17Eu;  // action 161, motion mode 26
constexpr uint32_t F_0609C1B0 = 0x0609C1B0u;  // action 176, motion mode 27
constexpr uint32_t F_0609C1D2 = 0x0609C1D2u;  // action 216, motion mode 28, 64 points spent
constexpr uint32_t F_0609C214 = 0x0609C214u;  // motion mode 17
constexpr uint32_t F_0609C276 = 0x0609C276u;  // its frame 0 past the effect record's X (R0 = 124, R13 = it)
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  // its thrown object's +46 and spawn (R0 = 174, R4 = R13)
constexpr uint32_t F_0609C430 = 0x0609C430u;  // its child's fields (R0 = 186, R3 = 12, R13 = the child)
constexpr uint32_t F_0609C530 = 0x0609C530u;  // motion mode 26
constexpr uint32_t F_0609C624 = 0x0609C624u;  // its frame 1's third (R0 = 187, R2 = 2 x facing, R4 = R13)
constexpr uint32_t F_0609C64E = 0x0609C64Eu;  // its frame 1's fourth (past the third's spawn)
constexpr uint32_t F_0609C6EC = 0x0609C6ECu;  // its frame 2's second at the height (R1, R0 = 44, R11)
constexpr uint32_t F_0609C900 = 0x0609C900u;  // its frame 4's third (R0 = 187)
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // its frame 7 and 8 test (R4 = the frame, R12 = 0x3C00)
constexpr uint32_t F_0609CA60 = 0x0609CA60u;  // its frame 7 and 8's first at the height (R2, R0 = 44)
constexpr uint32_t F_0609CABE = 0x0609CABEu;  // motion mode 27
constexpr uint32_t F_0609CAC4 = 0x0609CAC4u;  // past its push of R14 (R14 = the actor, R0 = 124)
constexpr uint32_t F_0609CB72 = 0x0609CB72u;  // its effect's height on (R4 = the request, R0 = 168)
constexpr uint32_t F_0609CBC8 = 0x0609CBC8u;  // motion mode 28, R4 = the actor
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  // the particle's height on (R0 = its offset, R8, R9, R10)
constexpr uint32_t F_0609CD40 = 0x0609CD40u;  // the particle's last stores (R1 = +174, R3 = the spawner)
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // the segment (R9 = 256)
constexpr uint32_t F_0609CE38 = 0x0609CE38u;  // the segment's last stores (R11 = 0x1840, R12 = 0)
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // the beam (R0 = 124, R2 = the facing sign, R3 = the X scale)
constexpr uint32_t F_0609CF90 = 0x0609CF90u;  // the child past its first three clears (R13 = the child)
constexpr uint32_t F_0609D088 = 0x0609D088u;  // the camera point (R4 = the camera, R5 = 16.0, R6 = the count)
constexpr uint32_t F_0609D118 = 0x0609D118u;  // the camera point's clamp (R1 = the X list, R6 = the edge)
constexpr uint32_t F_0609D1CC = 0x0609D1CCu;  // the recognisers, R4 = the actor
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;  // their last by a jump (R5, R6 = slot 17's, PR popped)
constexpr uint32_t F_0609D1EE = 0x0609D1EEu;  // the check of flag 0x01 (movement)
constexpr uint32_t F_0609D2FA = 0x0609D2FAu;  // its low-posture test (T = down released, posture 0)
constexpr uint32_t F_0609D348 = 0x0609D348u;  // its walk rule (R2 = the posture, R6 = the facing)
constexpr uint32_t F_0609D38A = 0x0609D38Au;  // the check of flag 0x02 (ground attacks)
constexpr uint32_t F_0609D4A6 = 0x0609D4A6u;  // the check of flag 0x08 (air attacks)
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;  // past its guard test (R0 = 420, R7 = 1, the local in place)
constexpr uint32_t F_0609D552 = 0x0609D552u;  // the check of flag 0x04 (the command move)
constexpr uint32_t F_0609D588 = 0x0609D588u;  // its slot-17 half (R13 = 0, T = slot 17 completed)
constexpr uint32_t F_0609D5AC = 0x0609D5ACu;  // the check runner, R4 = the actor
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;  // past its flag-0x01 test (T = the bit clear)
constexpr uint32_t F_0609D624 = 0x0609D624u;  // the motion dispatcher
constexpr uint32_t F_0609D686 = 0x0609D686u;  // the reaction step
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;  // its reaction 184 (PR popped)
constexpr uint32_t F_0609D70C = 0x0609D70Cu;  // the control task, R4 = the control record
constexpr uint32_t F_0609D718 = 0x0609D718u;  // past its first four pushes (R13 = the record, R11 = 48)
constexpr uint32_t F_0609D720 = 0x0609D720u;  // past all eight
constexpr uint32_t F_0609D80E = 0x0609D80Eu;  // the fight past the opponent's search (R0 = R1 = it)
constexpr uint32_t F_0609D84E = 0x0609D84Eu;  // the leaving from the frame timer's hold (R10 = 2, R12 = 0)
constexpr uint32_t F_0609D8DC = 0x0609D8DCu;  // the attack choice, R4 = the control record
constexpr uint32_t F_0609D960 = 0x0609D960u;  // its rules (R12 = dx, T = the actor on its floor)
constexpr uint32_t F_0606C612 = 0x0606C612u;  // GAME.BIN: clear the motion longs of actor R4
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // GAME.BIN: reset the action fields of actor R4
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;  // GAME.BIN: a random opponent of actor R4, or 0
constexpr uint32_t F_0606C70E =
    0x0606C70Eu;  // GAME.BIN: the movement input toward control record R4's target
constexpr uint32_t F_0606EA28 = 0x0606EA28u;  // GAME.BIN: the nearest opponent of actor R4, or 0
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;  // GAME.BIN: the guard reaction of control record R4
constexpr uint32_t F_0606EF58 = 0x0606EF58u;  // GAME.BIN: the skill roll of actor R4 (R0 low byte 0: failed)
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;  // GAME.BIN: the turn fix of actor R4 toward R5
constexpr uint32_t F_060082B4 = 0x060082B4u;  // kernel: sound effect R4
constexpr uint32_t F_0606AA00 = 0x0606AA00u;  // GAME.BIN: action setter: standing
constexpr uint32_t F_0606ACC0 = 0x0606ACC0u;  // GAME.BIN: the landing of actor R4
constexpr uint32_t F_0606C62E = 0x0606C62Eu;  // GAME.BIN: carry the X speed of actor R4
constexpr uint32_t F_0606C66E = 0x0606C66Eu;  // GAME.BIN: the facing of actor R4 from its held pad
constexpr uint32_t F_0606943C = 0x0606943Cu;  // GAME.BIN: the shared motion step of actor R4
constexpr uint32_t F_06069540 = 0x06069540u;  // GAME.BIN: the common reactions of actor R4
constexpr uint32_t F_0606B144 = 0x0606B144u;  // GAME.BIN: action 192 of actor R4
constexpr uint32_t F_0606D428 = 0x0606D428u;  // GAME.BIN: spend R5 points of actor R4
constexpr uint32_t F_06077FFC = 0x06077FFCu;  // GAME.BIN: spawn an effect object from spawn request R4
constexpr uint32_t F_060780CA = 0x060780CAu;  // GAME.BIN: an effect object from request R4
constexpr uint32_t F_0606F9C2 = 0x0606F9C2u;  // GAME.BIN: emit one effect from the request R4
constexpr uint32_t F_0607E040 = 0x0607E040u;  // GAME.BIN: handler of the beam object
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;  // GAME.BIN: clear of an object's +8 and +12
constexpr uint32_t F_0606CD04 = 0x0606CD04u;  // GAME.BIN: clear of the animation block R4
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;  // GAME.BIN: clear of the block R4 (+100)
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;  // GAME.BIN: set-up of the part record R4 (+120)
constexpr uint32_t F_0606CDB8 = 0x0606CDB8u;  // GAME.BIN: clear of the block R4 (+196)
constexpr uint32_t F_0607B5EA = 0x0607B5EAu;  // GAME.BIN: handler of the large effect object
constexpr uint32_t F_0606F434 = 0x0606F434u;  // GAME.BIN: copy the six stat bytes of R4 to R5
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;   // GAME.BIN's object description record (scratch)
constexpr uint32_t EFFECT_REQUEST = 0x06097908u;  // GAME.BIN's request record of the effect emitter
constexpr uint32_t CAMERA = 0x060976FCu;          // GAME.BIN's camera_record
constexpr uint32_t UPDATE_HOLD = 0x0601DD73u;     // kernel u8: a scripted scene holds the updates
constexpr sh2_saves SAVES_0609C14A{14, SH2_PR};   // the action setters
constexpr sh2_saves SAVES_0609D5AC{14, SH2_PR};   // the frame routines
constexpr sh2_saves SAVES_0609C530{14, 13, 12, 11, SH2_PR, SH2_MACL};            // mode 26
constexpr sh2_saves SAVES_0609CABE{14, SH2_PR, SH2_MACL};                        // mode 27
constexpr sh2_saves SAVES_0609C214{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};        // mode 17, a word below
constexpr sh2_saves SAVES_0609CBC8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // a word below
constexpr sh2_saves SAVES_0609D70C{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // the control task
constexpr sh2_saves SAVES_0609D8DC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the attack choice (12 bytes below)
// The recognisers' command tables (GAME.BIN's) and the input checks' frames.
constexpr uint32_t SLOT16_TABLE = 0x06092F4Au, SLOT17_TABLE = 0x06092F68u;
constexpr sh2_saves SAVES_0609D38A{14, 13, 12, SH2_PR};  // the ground attacks (a halfword reserved below)
constexpr sh2_saves SAVES_0609D4A6{SH2_PR};              // the air attacks (the held word reserved below)
constexpr sh2_saves SAVES_0609D552{14, 13, SH2_PR};      // the command move
}  // namespace stg251a
