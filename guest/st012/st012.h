// Fixed addresses of the stage overlay ST012.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st012 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609D3F4u;  // 21,492 bytes

// Stage entry, actor routine, frame hook, cast cues and fighting control.
// Data of the file (read in place).
constexpr uint32_t SETUP_CASES = 0x060982ECu;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x060982DCu;
constexpr uint32_t PRE_CASES = 0x060988ACu;  // s16 x 84: pre-step case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x060988A8u;
constexpr uint32_t STEP_CASES = 0x06098E38u;  // s16 x 84: step case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098E28u;
constexpr uint32_t CAMERA_SCRIPT = 0x0609C7DCu;  // the camera script (its first bytes, also called empty)
constexpr uint32_t BG_NAME = 0x0609C8F0u;        // file name of the background container
constexpr uint32_t SCREEN_NAME = 0x0609C8F9u;    // file name of the screen record (loaded to SCREEN)
constexpr uint32_t SPRITE_NAME = 0x0609C905u;    // file name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609CB30u;       // the area's message table
constexpr uint32_t COLOURS = 0x0609CB4Cu;        // 256 x u16: colour entries 0x700 to 0x7FF
constexpr uint32_t SPRITE_DATA = 0x0609CD4Cu;    // data block the sprite loader publishes
constexpr uint32_t BLINK_A = 0x0609D24Cu;        // 2 x u16: colour 0xEF on even and odd frames
constexpr uint32_t BLINK_B = 0x0609D250u;        // 2 x u16: colour 0x2F9 on even and odd frames
constexpr uint32_t WAVE_DATA = 0x0609D254u;      // data block of the wave task
constexpr uint32_t SUBTASKS = 0x0609D198u;       // the stage's sub-task handler table
constexpr uint32_t SCREEN = 0x060F0000u;         // the screen record's load address
constexpr uint32_t FLAG_ROLE1_P1 = 0x40001u;     // story flag (4,1): player 1 came in first
constexpr uint32_t FLAG_ROLE1_P2 = 0x40002u;     // story flag (4,2): player 2 came in first
constexpr uint32_t AREA_END_X = 0x0A000000u;     // X 2560.0 the players pass to end the area

constexpr uint32_t F_06098000 = 0x06098000u;  // stage entry
constexpr uint32_t F_060981EC = 0x060981ECu;  // actor routine
constexpr uint32_t F_06099194 = 0x06099194u;  // the step join after a kind's step case
constexpr uint32_t F_0609944C = 0x0609944Cu;  // pops R12-R14, continues in R3
constexpr uint32_t F_060994BE = 0x060994BEu;  // the actor routine's common exit
constexpr uint32_t F_060994E8 = 0x060994E8u;  // per-frame stage hook
constexpr uint32_t F_06099AD4 = 0x06099AD4u;  // cast cue step of slot R4, record R5, role R6
constexpr uint32_t F_06099FD0 = 0x06099FD0u;  // set-up hook of the fighter kind
constexpr uint32_t F_0609A7D0 = 0x0609A7D0u;  // fighter kind: command recognisers
constexpr uint32_t F_0609ADAC = 0x0609ADACu;  // fighter kind: check dispatcher
constexpr uint32_t F_0609AE1A = 0x0609AE1Au;  // fighter kind: motion dispatcher
constexpr uint32_t F_0609AE78 = 0x0609AE78u;  // fighter kind: reaction step
constexpr uint32_t F_0609AECA = 0x0609AECAu;  // fighting control task
constexpr uint32_t F_0609AFF4 = 0x0609AFF4u;  // fighting control move choice, control record R4
constexpr uint32_t F_0609B614 = 0x0609B614u;  // set-up of kind 358C
constexpr uint32_t F_0609B9AA = 0x0609B9AAu;  // stage character: command recognisers
constexpr uint32_t F_0609BDBC = 0x0609BDBCu;  // stage character: input checks
constexpr uint32_t F_0609BE88 = 0x0609BE88u;  // stage character: motion step
constexpr uint32_t F_0609BEE6 = 0x0609BEE6u;  // stage character: reaction step
constexpr uint32_t F_0609C7DC = 0x0609C7DCu;  // first address past the code: the empty routine

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060981EC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // 0609820C pushes PR, MACL
constexpr sh2_saves SAVES_060994BE{8, SH2_PR, SH2_MACL};               // the low part of 060981EC's frame
constexpr sh2_saves SAVES_060994C4{14, 13, 12, 11, 10, 9};             // the rest of it
constexpr sh2_saves SAVES_0609944C{14, 13, 12};                        // its top three
constexpr sh2_saves SAVES_060994E8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // 060994FE pushes R9, R8, PR; 5 locals
constexpr sh2_saves SAVES_06099AD4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 2 locals
constexpr sh2_saves SAVES_0609AECA{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609AFF4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 2 locals
// The stage character.
constexpr uint32_t F_0609B622 = 0x0609B622u;  // stage character: action 23, the dash
constexpr uint32_t F_0609B63A = 0x0609B63Au;  //   its tail (R2 = the mode)
constexpr uint32_t F_0609B658 = 0x0609B658u;  // stage character: action 24, the leap back
constexpr uint32_t F_0609B692 = 0x0609B692u;  // stage character: idle action 32
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;  //   its tail (R0 = 86, R2 = the mode, R3 = the action)
constexpr uint32_t F_0609B6C4 = 0x0609B6C4u;  // stage character: idle action 11
constexpr uint32_t F_0609B6F0 = 0x0609B6F0u;  // stage character: idle action 64
constexpr uint32_t F_0609B704 = 0x0609B704u;  //   its tail (R0 = 86, R3 = the action)
constexpr uint32_t F_0609B71C = 0x0609B71Cu;  // stage character: the action of reaction 184
constexpr uint32_t F_0609B744 = 0x0609B744u;  //   its tail (R4 = 0)
constexpr uint32_t F_0609B77C = 0x0609B77Cu;  // stage character: action 168
constexpr uint32_t F_0609B782 = 0x0609B782u;  //   its body (R3 = 0606C62E)
constexpr uint32_t F_0609B7B2 = 0x0609B7B2u;  //   the delay slot of its last jump: R14 popped, into 0609B7B4
constexpr uint32_t F_0609B7B4 = 0x0609B7B4u;  // stage character: action 171
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  //   its tail (R0 = 136, R3 = the speed)
constexpr uint32_t F_0609B7EC = 0x0609B7ECu;  // stage character: action 169
constexpr uint32_t F_0609B80E = 0x0609B80Eu;  //   its tail (R3 = the mode)
constexpr uint32_t F_0609B82A = 0x0609B82Au;  // stage character: action 216
constexpr uint32_t F_0609B854 = 0x0609B854u;  //   its tail (R0 = 272, R3 = 0, R2 = the speed)
constexpr uint32_t F_0609B858 = 0x0609B858u;  //   the X speed = R2, the frame popped
constexpr uint32_t F_0609B860 = 0x0609B860u;  // stage character: motion mode 26
constexpr uint32_t F_0609B866 = 0x0609B866u;  //   (R5 = the frame, R3 = 3)
constexpr uint32_t F_0609B884 = 0x0609B884u;  //   the step toward facing 0 (R6 = X, R5 = the speed, R0 = 124)
constexpr uint32_t F_0609B898 = 0x0609B898u;  // a lone return
constexpr uint32_t F_0609B8D4 = 0x0609B8D4u;  // stage character: motion mode 27
constexpr uint32_t F_0609B8E8 = 0x0609B8E8u;  //   the X step (R5 = X, R6 = the speed, R0 = 187)
constexpr uint32_t F_0609B8FE = 0x0609B8FEu;  //   its end (T = the animation ended)
constexpr uint32_t F_0609B90A = 0x0609B90Au;  // stage character: motion mode 28
constexpr uint32_t F_0609B91A = 0x0609B91Au;  //   (T = frame > 3, R5 = 0)
constexpr uint32_t F_0609B92A = 0x0609B92Au;  //   the speed plus the acceleration
constexpr uint32_t F_0609B94C = 0x0609B94Cu;  //   the step toward facing 0 (R5 = X, R2 = the speed)
constexpr uint32_t F_0609B96C = 0x0609B96Cu;  // stage character: motion mode 29
constexpr uint32_t F_0609B998 = 0x0609B998u;  //   its end test
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;  // a lone return
constexpr uint32_t F_0609B9CC = 0x0609B9CCu;  // stage character: pad input to action
constexpr uint32_t F_0609BA12 =
    0x0609BA12u;  //   (R5 = held, R7 = its bit 0x10, R14 = 0x20, T = bit 0x02 clear)
constexpr uint32_t F_0609BADC = 0x0609BADCu;  //   (R5 = held, R6 = action, R7 = facing, R14 = the stance bit)
constexpr uint32_t F_0609BB1C = 0x0609BB1Cu;  //   the walk (as 0609BADC, T = facing 0)
constexpr uint32_t F_0609BB58 = 0x0609BB58u;  // stage character: command moves and attack inputs
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  //   the rest of its prologue
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;  //   the delay slot of the slot-2 dash call
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  //   the attack inputs
constexpr uint32_t F_0609BC2C = 0x0609BC2Cu;  //   R0 = 1, the frame popped
constexpr uint32_t F_0609BC5C = 0x0609BC5Cu;  //   the box block finished (R4 = it, R5 = 8, R3 = 0606E0E0)
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  //   R0 = 1, the frame popped
constexpr uint32_t F_0609BCC0 =
    0x0609BCC0u;  //   the held-0x20 attacks (T = pressed 0x01 clear, R4 = pressed 0x04)
constexpr uint32_t F_0609BCE4 = 0x0609BCE4u;     // stage character: velocity-keeping attacks
constexpr uint32_t F_0609BCF2 = 0x0609BCF2u;     //   (R3 = held, R0 = 420, R6 = 4, R7 = 1)
constexpr uint32_t F_0609BD24 = 0x0609BD24u;     // R0 = 1, return
constexpr uint32_t F_0609BD56 = 0x0609BD56u;     // stage character: slot-8/slot-9 command
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;     //   the slot-9 test (R0 = its flag)
constexpr uint32_t F_0609BD9C = 0x0609BD9Cu;     // R0 = 0, return
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;     //   after the first draw (R0 = the value)
constexpr sh2_saves SAVES_0609B622{14, SH2_PR};  // every starter of the kind's own actions
constexpr sh2_saves SAVES_0609B692{14, SH2_PR};  // the idle actions and reaction 184
constexpr sh2_saves SAVES_0609B9CC{14};          // the pad step: R14 alone
constexpr sh2_saves SAVES_0609BB58{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609BCE4{SH2_PR};  // and one stack word, the held word
constexpr sh2_saves SAVES_0609BD56{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609BDBC{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609BE88{14, SH2_PR};  // also the reaction step and the recognisers

// The watch-and-engage control task.
constexpr uint32_t F_0609BF86 = 0x0609BF86u;  // the watch-and-engage control task (R4 = its control record)
constexpr uint32_t F_0609BFF4 = 0x0609BFF4u;  //   the states but 0, 1, 16 (R0 = the state, T = state 17)
constexpr uint32_t F_0609C24C = 0x0609C24Cu;  //   the notice task in R13 set up
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  //   the escape credit (T = table entry 1 empty)
constexpr uint32_t F_0609C430 = 0x0609C430u;  //   the fleeing turn (R0 = the action)
constexpr uint32_t F_0609C4A4 = 0x0609C4A4u;  // the close-range input choice (R4 = the control record)
constexpr uint32_t F_0609C624 = 0x0609C624u;  //   its difficulty rows
constexpr sh2_saves SAVES_0609BF86{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609C4A4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and two stack words

// The fighter kind.
constexpr uint32_t F_06099FDE = 0x06099FDEu;  // fighter: action 23, the dash
constexpr uint32_t F_0609A010 = 0x0609A010u;  // fighter: action 24, the back-step
constexpr uint32_t F_0609A042 = 0x0609A042u;  // fighter: action 184
constexpr uint32_t F_0609A076 = 0x0609A076u;  // fighter: action 216, the leap
constexpr uint32_t F_0609A0BC = 0x0609A0BCu;  // fighter: action 217, the long leap
constexpr uint32_t F_0609A140 = 0x0609A140u;  // fighter: action 218, the rush
constexpr uint32_t F_0609A172 = 0x0609A172u;  // fighter: action 219, the long rush
constexpr uint32_t F_0609A1A4 = 0x0609A1A4u;  // fighter: action 220
constexpr uint32_t F_0609A1D0 = 0x0609A1D0u;  // fighter: action 221, the missile action, for 64 points
constexpr uint32_t F_0609A206 = 0x0609A206u;  // fighter: motion mode 26, the leap
constexpr uint32_t F_0609A314 = 0x0609A314u;  // fighter: motion mode 27, the rush
constexpr uint32_t F_0609A3F8 = 0x0609A3F8u;  // fighter: motion mode 28, the long rush
constexpr uint32_t F_0609A488 = 0x0609A488u;  //   its spawn tail (R0 = 124, R4 = the record, R5 = 0)
constexpr uint32_t F_0609A4E0 = 0x0609A4E0u;  // fighter: motion mode 29, the missile action
constexpr uint32_t F_0609A81E = 0x0609A81Eu;  // fighter: basic movement check
constexpr uint32_t F_0609A9DE = 0x0609A9DEu;  // fighter: dash and ground attack check
constexpr uint32_t F_0609AB76 = 0x0609AB76u;  // fighter: air attack check
constexpr uint32_t F_0609ABFC = 0x0609ABFCu;  // fighter: special command check
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  //   the rest of its prologue
constexpr uint32_t F_0609AC66 =
    0x0609AC66u;  //   its tests (R12 = 1, R13 = 0, R3 = 288, R4 = changed, R7, R0 = slots 8, 9)
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;     //   the return tail of slot 15
constexpr uint32_t F_0609AD60 = 0x0609AD60u;     //   the return tail of slot 12
constexpr uint32_t F_0609ADA8 = 0x0609ADA8u;     // R0 = 0
constexpr sh2_saves SAVES_06099FDE{14, SH2_PR};  // every action setter of the kind
constexpr sh2_saves SAVES_0609A314{14, SH2_PR};  // the rushes
constexpr sh2_saves SAVES_0609A4E0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and one stack word
constexpr sh2_saves SAVES_0609A7D0{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609A81E{14};                      // the basic movement check: R14 alone
constexpr sh2_saves SAVES_0609A9DE{14, 13, 12, 11, SH2_PR};  // and one stack word
constexpr sh2_saves SAVES_0609AB76{SH2_PR};                  // and one stack word
constexpr sh2_saves SAVES_0609ABFC{14, 13, 12, SH2_PR};      // and four stack longs
constexpr sh2_saves SAVES_0609AE78{14, SH2_PR};              // also the check and motion dispatchers

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609A804 = 0x0609A804u;     //   slots 14 and 15 (R13 = 0606925C)
constexpr uint32_t F_0609AAB8 = 0x0609AAB8u;     //   the sideways direction's 0x0004 attack and its box
constexpr uint32_t F_0609AAFC = 0x0609AAFCu;     //   the other directions' attacks by the held crouch bit
constexpr uint32_t F_0609AB4C = 0x0609AB4Cu;     //   the held crouch bit's pair (T, R4 = pressed & 4)
constexpr uint32_t F_0609AB5A = 0x0609AB5Au;     //   its 0x0004 attack (R4 = pressed & 4)
constexpr uint32_t F_0609ABBE = 0x0609ABBEu;     //   its 0x0004 attack (T: the bit clear)
constexpr uint32_t F_0609ADD0 = 0x0609ADD0u;     //   back from the special command check (R0)
constexpr uint32_t F_0609AE4E = 0x0609AE4Eu;     //   its test of the run-checks-now flag
constexpr uint32_t F_0609AED4 = 0x0609AED4u;     // the control task past its pushes (R14, R4 = 48)
constexpr uint32_t F_0609B03E = 0x0609B03Eu;     //   its decision tree from the depth distance (R0 = dz)
constexpr uint32_t F_0609B138 = 0x0609B138u;     //   both on their floors
constexpr uint32_t F_0609B480 = 0x0609B480u;     //   A higher than O
constexpr uint32_t F_0609B48E = 0x0609B48Eu;     //   A higher than O, close: the roll
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;     //   A higher than O, outside close range
constexpr uint32_t F_0609B526 = 0x0609B526u;     //   command slot 4 completed, changed word 1
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;     //   close in the air (T: dx 0x00300000 or more)
constexpr sh2_saves SAVES_0609ADAC{14, SH2_PR};  // also the motion dispatcher

constexpr uint32_t F_0609B0A8 = 0x0609B0A8u;  // move choice: the far line's second roll at its mask (R4, R0)
constexpr uint32_t F_0609B034 = 0x0609B034u;  // move choice: the depth distance on
constexpr uint32_t F_0609B146 = 0x0609B146u;  // move choice: the ground section's jump chance
constexpr uint32_t F_0609B314 = 0x0609B314u;  // move choice: slot 10's shared end (P3 = 1, face)
constexpr uint32_t F_0609B40C = 0x0609B40Cu;  // move choice: the anti-air section
constexpr uint32_t F_0609B564 = 0x0609B564u;  // move choice: the air-attack section (A above its floor)
constexpr uint32_t F_0609AEDA = 0x0609AEDAu;  // control task: the actor's liveness check
constexpr uint32_t F_0609AF24 = 0x0609AF24u;  // control task: the dispatch on the state
constexpr uint32_t F_0609AF32 = 0x0609AF32u;  // control task: states 48, 49 and others (R0 = the state)
constexpr uint32_t F_0609AF50 = 0x0609AF50u;  // control task: state 0
constexpr uint32_t F_0609AF82 = 0x0609AF82u;  // control task: state 16's countdown store (R0)
constexpr uint32_t F_0609AF96 = 0x0609AF96u;  // control task: state 16's nearest opponent on
constexpr uint32_t F_0609AFB4 = 0x0609AFB4u;  // control task: state 48's end (state 49, the free)
constexpr uint32_t F_0609AFF6 = 0x0609AFF6u;  // move choice: its pushes past R14
constexpr uint32_t F_0609B018 = 0x0609B018u;  // move choice: the distances, the success roll passed
constexpr uint32_t F_0609B064 = 0x0609B064u;  // move choice: the far line's first roll at its mask (R4, R0)
constexpr uint32_t F_0609B070 = 0x0609B070u;  // move choice: the far line's close special (slot 14/15)
constexpr uint32_t F_0609B0DE = 0x0609B0DEu;  // move choice: D chosen, the floors test on
constexpr uint32_t F_0609B14C = 0x0609B14Cu;  // move choice: the mid-range roll's branch (T)
constexpr uint32_t F_0609B1A8 = 0x0609B1A8u;  // move choice: odd draw, P1 = D, P2 = 1, turn
constexpr uint32_t F_0609B226 = 0x0609B226u;  // move choice: odd draw, slot 14, P3 = 4
constexpr uint32_t F_0609B256 = 0x0609B256u;  // move choice: odd draw's far special at its mask (R4, R0)
constexpr uint32_t F_0609B286 = 0x0609B286u;  // move choice: even draw, slot 20/21, P3 = 4
constexpr uint32_t F_0609B2B2 = 0x0609B2B2u;  // move choice: even draw from dx 0x00400000 on
constexpr uint32_t F_0609B2F8 = 0x0609B2F8u;  // move choice: even draw from dx 0x00600000 on
constexpr uint32_t F_0609B328 = 0x0609B328u;  // move choice: even draw, P2 = 4 and the turn past P1 = D2
constexpr uint32_t F_0609B35A = 0x0609B35Au;  // move choice: even draw, P3 = 1 past slot 14/15
constexpr uint32_t F_0609B38C = 0x0609B38Cu;  // move choice: even draw, slot 8, P3 = 0x1000
constexpr uint32_t F_0609B3BE = 0x0609B3BEu;  // move choice: even draw, slot 10, P3 = 0x1000, turn
constexpr uint32_t F_0609B448 = 0x0609B448u;  // move choice: O above its floor, slot 8/9, P3 = 1
}  // namespace st012
