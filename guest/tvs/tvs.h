// Fixed addresses of the team-versus module TVS.BIN (loaded at 0x06060000): its image, its data by
// meaning, every code address its own routines call, jump to or hand on (F_XXXXXXXX, named after the
// address), and the saves lists of its frame-building routines. The engine it shares with VS.BIN is
// written in VS.BIN's addresses (guest/common/eng.h) and reaches TVS.BIN's through tvs_reloc.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace tvs {
// Module image and variables.
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x060DF124u;  // 520,484 bytes
constexpr uint32_t VARS = 0x060DF124u;

// The match: its flow, the slot commands, the overlays and the services they call.
constexpr uint32_t F_060605CA = 0x060605CAu;      // register loaded file R4 in resource entries R5, R6, R7
constexpr uint32_t F_06060674 = 0x06060674u;      // load kind R6's file variant R5 to R4, registered
constexpr uint32_t F_060606CA = 0x060606CAu;      // load resource R5 to R4, registered
constexpr uint32_t F_0606426E = 0x0606426Eu;      // clear command slot R4 of every object (0 = all)
constexpr uint32_t F_0606C984 = 0x0606C984u;      // the weight accelerations +148, +152 of fighter R4
constexpr uint32_t F_0606DAC0 = 0x0606DAC0u;      // restart the animation of fighter R4
constexpr uint32_t F_06070E92 = 0x06070E92u;      // draw the jagged line of record R4
constexpr uint32_t MATCH_ROUTINE = 0x060E05B8u;   // u32: the routine the match task calls
constexpr uint32_t TIME_REF = 0x060E05D0u;        // u32: the frame counter at the last clock update
constexpr uint32_t TIME_LEFT = 0x060E05D4u;       // s32: the fight time left in frame-counter ticks
constexpr uint32_t POINTS = 0x060E05D8u;          // s32 x 6: the points of slots 0..5
constexpr uint32_t DISPLAY_EFFECT = 0x060E05F0u;  // u32: the display-effect record
constexpr uint32_t PATTERNS = 0x060E0308u;        // u32: the mode's pattern table
constexpr uint32_t LIMIT_L = 0x060E22E0u;         // s32: the stage's left x limit (camera record +400)
constexpr uint32_t LIMIT_R = 0x060E22E4u;         // s32: the stage's right x limit (camera record +404)
constexpr uint32_t PLACE_ATTR = 0x060E060Eu;      // u16 x 9: the place digits' attribute words
constexpr uint32_t PLACE_DIGIT = 0x060E0620u;     // u16 x 9: the place digits' pattern words
constexpr uint32_t F_06061944 = 0x06061944u;      // set the three palette numbers R5, R6, R7 of kind R4
constexpr uint32_t F_06061A30 = 0x06061A30u;      // fight reset of match record R4
constexpr uint32_t F_06061E40 = 0x06061E40u;      // mark the objects of the framing list of record R4
constexpr uint32_t F_06061E8E = 0x06061E8Eu;      // framing list and camera framing of record R4
constexpr uint32_t F_06061F64 = 0x06061F64u;      // snap the framing of record R4 to its targets
constexpr uint32_t F_06062064 = 0x06062064u;      // stop fighter R4
constexpr uint32_t F_06062084 = 0x06062084u;      // turn fighter R4 to face x R5
constexpr uint32_t F_060621E4 = 0x060621E4u;      // move fighter R4 one frame toward x R5, depth R6
constexpr uint32_t F_06062528 = 0x06062528u;      // the match flow, R4 = the match record
constexpr uint32_t F_06063138 = 0x06063138u;      // one step of slot R4's command, R5 = the match record
constexpr uint32_t F_060636E0 = 0x060636E0u;      // the pause markers
constexpr uint32_t F_060638C4 = 0x060638C4u;      // the demonstration emblem
constexpr uint32_t F_0606393A = 0x0606393Au;      // the match clock
constexpr uint32_t F_06065880 = 0x06065880u;      // queue message R4
constexpr uint32_t F_060658A6 = 0x060658A6u;      // replace the message queue by message R4
constexpr uint32_t F_06065930 = 0x06065930u;      // R0 = the message at the queue's head
constexpr uint32_t F_0606D62E = 0x0606D62Eu;      // getting up of fighter R4
constexpr uint32_t F_06070488 = 0x06070488u;      // R0 = 1 when fighter R4's animation has run out
constexpr uint32_t F_06078BC8 = 0x06078BC8u;      // handler of the marker objects
constexpr sh2_saves SAVES_06062528{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 120-byte frame
constexpr sh2_saves SAVES_06063138{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // and a 28-byte frame
constexpr sh2_saves SAVES_060636E0{14, 13, 12, 11, 10, 9, SH2_PR};               // and the 60-byte record
constexpr sh2_saves SAVES_060638C4{SH2_PR};                                      // and the 60-byte record
constexpr sh2_saves SAVES_0606393A{14, 13, SH2_PR};                              // and the 60-byte record
// The fighter engine's routines that its own entries run on into.
constexpr uint32_t F_0606C58C = 0x0606C58Cu;  // action 176, mode 5
constexpr uint32_t F_0606C5AE = 0x0606C5AEu;  // action 177, mode 5
constexpr uint32_t F_0606C5D0 = 0x0606C5D0u;  // action 178, mode 5
constexpr uint32_t F_0606C5F2 = 0x0606C5F2u;  // action 179, mode 5, speeds kept
constexpr uint32_t F_0606C614 = 0x0606C614u;  // action 192, mode 2
constexpr uint32_t F_0606D42A = 0x0606D42Au;  // reaction kinds 28 and 29: action 116, mode 13
constexpr uint32_t F_0606F5B0 = 0x0606F5B0u;  // add the collision box of fighter R4 from box request R5

// The object handler's frame (the handler itself is shared: guest/common/eng_object_handler.cpp).
constexpr sh2_saves SAVES_06069610{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};

// The child objects and the fighter kinds A and B.
constexpr uint32_t EFFECT_REQUEST = 0x060E2324u;  // effect_request of the effect spawners
constexpr uint32_t LINE_REQUEST = 0x060E235Cu;    // line_request of the line drawers
constexpr uint32_t F_060796A0 = 0x060796A0u;      // effect object of the owner's sprite, plain copy
constexpr sh2_saves SAVES_060805B4{14, 13, 12, 11, SH2_PR, SH2_MACL};

// Kind A's mode 37: the pieces of the routine it runs on into and its frame (and three local words).
constexpr uint32_t F_0608CF10 = 0x0608CF10u;  // mode 37: the end test
constexpr uint32_t F_0608D0C0 = 0x0608D0C0u;  // mode 37: the second half of a piece's set-up
constexpr uint32_t F_0608D122 = 0x0608D122u;  // mode 37: the piece's effect and the loop end
constexpr sh2_saves SAVES_0608CEE4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};

// The status tasks' frame and kind B's dive.
constexpr sh2_saves SAVES_0607DD0A{14, 13, 12,     11,
                                   10, 9,  SH2_PR, SH2_MACL};  // and a local word; 0607E0AA, 0607E438
// Fighter kind C's movement and ground-attack choosers: the starters they run and the box request.
constexpr uint32_t F_0606BED0 = 0x0606BED0u;   // action 16, mode 1: back to standing
constexpr uint32_t F_0606BF2C = 0x0606BF2Cu;   // action 20, mode 2: crouch
constexpr uint32_t F_0606BF54 = 0x0606BF54u;   // action 21, mode 2: stand up
constexpr uint32_t F_0606BF7C = 0x0606BF7Cu;   // action 17, mode 2: turn
constexpr uint32_t F_0606BFC4 = 0x0606BFC4u;   // action 19, mode 2: crouching turn
constexpr uint32_t F_0606BFEC = 0x0606BFECu;   // action 22, mode 1: walk
constexpr uint32_t F_0606C01E = 0x0606C01Eu;   // action 25, mode 4: jump
constexpr uint32_t F_0606C294 = 0x0606C294u;   // action 40, mode 6
constexpr uint32_t F_0606C2F0 = 0x0606C2F0u;   // action 42, mode 6
constexpr uint32_t F_0606C34C = 0x0606C34Cu;   // action 44, mode 6
constexpr uint32_t F_0606C3DC = 0x0606C3DCu;   // action 160, mode 2
constexpr uint32_t F_0606C440 = 0x0606C440u;   // action 162, mode 2
constexpr uint32_t F_0606C472 = 0x0606C472u;   // action 163, mode 2
constexpr uint32_t F_0606C4A4 = 0x0606C4A4u;   // action 168, mode 2
constexpr uint32_t F_0606C528 = 0x0606C528u;   // action 170, mode 2
constexpr uint32_t F_0606D72C = 0x0606D72Cu;   // the depth-line change
constexpr uint32_t F_0606D9BC = 0x0606D9BCu;   // the exhausted state of fighter R4 (gauge below 0)
constexpr uint32_t F_06092C5E = 0x06092C5Eu;   // kind C: action 23, mode 19 (dash)
constexpr uint32_t F_06092C90 = 0x06092C90u;   // kind C: action 52, mode 27 (glide)
constexpr uint32_t F_06092CC2 = 0x06092CC2u;   // kind C: action 24, mode 19 (back step)
constexpr uint32_t F_06092D28 = 0x06092D28u;   // kind C: action 161, mode 28 (lunge)
constexpr uint32_t F_06092D80 = 0x06092D80u;   // kind C: action 216, mode 29
constexpr uint32_t F_06092DC4 = 0x06092DC4u;   // kind C: action 217, mode 29
constexpr uint32_t F_06092E08 = 0x06092E08u;   // kind C: action 218, mode 30
constexpr uint32_t F_06092E40 = 0x06092E40u;   // kind C: action 219, mode 30
constexpr uint32_t F_06092E78 = 0x06092E78u;   // kind C: action 220, mode 31 (half circle)
constexpr uint32_t F_06092F1E = 0x06092F1Eu;   // kind C: action 221, mode 32
constexpr uint32_t F_06092F50 = 0x06092F50u;   // kind C: action 224, mode 33
constexpr uint32_t BOX_REQUEST = 0x060E2390u;  // box_request of the one-box routine
// Fighter kind C's mode 29, the jump with the ring of rising children: the services it calls and its
// frame (and two local words, the cosine at +0 and the sine at +4).
constexpr uint32_t F_0606E1CC = 0x0606E1CCu;  // object set-up: the two longwords of record R4
constexpr uint32_t F_0606E1D4 = 0x0606E1D4u;  // object set-up: the animation block R4
constexpr uint32_t F_0606E20A = 0x0606E20Au;  // object set-up: the box block R4
constexpr uint32_t F_0606E22C = 0x0606E22Cu;  // object set-up: the position block R4
constexpr uint32_t F_0606E288 = 0x0606E288u;  // object set-up: the state block R4 of a 320-byte object
constexpr uint32_t F_06070904 = 0x06070904u;  // copy of the six attribute bytes from R4 to R5
constexpr uint32_t F_06079AFC = 0x06079AFCu;  // spawn the landing effect from the effect request R4
constexpr uint32_t F_0607CABA = 0x0607CABAu;  // per-frame handler of the ring children
constexpr uint32_t F_06093650 = 0x06093650u;  // kind C: mode 29, the jump with the ring
constexpr sh2_saves SAVES_06093650{14, 13, 12, 11, SH2_PR, SH2_MACL};
// Kind 060C6878's check of bit 3, the air attacks: PR alone saved.
constexpr sh2_saves SAVES_060C5E50{SH2_PR};
constexpr sh2_saves SAVES_060C25E6{14, 13, 12, 11, SH2_PR};  // kind 060C320C's bit-1 check; then +418 kept
constexpr sh2_saves SAVES_060C276A{SH2_PR};                  // kind 060C320C's bit-3 check; then +418 kept
constexpr sh2_saves SAVES_060C281A{14, 13, 12, SH2_PR};      // kind 060C320C's bit-2 check; four longs
// Fighter kind 060C481C's own check routines: the engine's starters and the kind's that they call, and
// their frames.
constexpr uint32_t F_0606C3A8 = 0x0606C3A8u;  // action 60, mode 5: the guard in the air
constexpr uint32_t F_0606DA2E = 0x0606DA2Eu;  // action 46
constexpr uint32_t F_060C321A = 0x060C321Au;  // kind 060C481C: action 23, mode 19 (the dash at 5.0)
constexpr uint32_t F_060C324C = 0x060C324Cu;  // kind 060C481C: action 24, mode 21 (the back hop)
constexpr uint32_t F_060C32BA = 0x060C32BAu;  // kind 060C481C: action 161, mode 27 (the lunge)
constexpr uint32_t F_060C32EC = 0x060C32ECu;  // kind 060C481C: action 163, mode 26
constexpr uint32_t F_060C3324 = 0x060C3324u;  // kind 060C481C: action 216, mode 2
constexpr uint32_t F_060C338C = 0x060C338Cu;  // kind 060C481C: action 217, mode 2
constexpr uint32_t F_060C33BA = 0x060C33BAu;  // kind 060C481C: action 218, mode 28
constexpr uint32_t F_060C33E6 = 0x060C33E6u;  // kind 060C481C: action 219, mode 29, 32 gauge points
constexpr uint32_t F_060C3424 = 0x060C3424u;  // kind 060C481C: action 220, mode 30 (the dive at 4.0 / 4.0)
constexpr uint32_t F_060C345A = 0x060C345Au;  // kind 060C481C: action 220, mode 30 (the dive at 6.0 / 3.0)
constexpr uint32_t F_060C3492 = 0x060C3492u;  // kind 060C481C: action 222, mode 34, 64 gauge points
constexpr sh2_saves SAVES_060C3BFA{14, 13, 12, 11, SH2_PR};  // check of bit 1, and a local word (D)
constexpr sh2_saves SAVES_060C3D8C{SH2_PR};              // check of bit 3, and a local word (the held word)
constexpr sh2_saves SAVES_060C3E12{14, 13, 12, SH2_PR};  // check of bit 2
// Fighter kind 060C6878's mode 17 (VS.BIN's 060C4684, which saves only R14 and R13 besides PR and MACL).
constexpr sh2_saves SAVES_060C4A5C{14, 13, 12, 11, SH2_PR, SH2_MACL};
// Fighter kinds 060CA0C8 and 060CB4F0: the command routine's frame (R13 = the sequence matcher).
constexpr sh2_saves SAVES_060C94F0{14, 13, SH2_PR};
// Kind 060C8CA0's check runner and frame routine (TVS.BIN's own entries): the routines they call.
constexpr uint32_t F_0606AA10 = 0x0606AA10u;  // the shared reaction dispatch on +275 of fighter R4
constexpr uint32_t F_060C68EA = 0x060C68EAu;  // kind 060C8CA0: action 192, mode 28
constexpr uint32_t F_060C7FFE = 0x060C7FFEu;  // kind 060C8CA0: bit-0 check (turn, walk, depth line)
constexpr uint32_t F_060C810C = 0x060C810Cu;  // kind 060C8CA0: bit-1 check (ground attacks); R0 = 1 started
// The walker kinds' computer players (060CF42E, 060CFC56, 060D0376, 060D0B4A, 060D126A, one routine five
// times): the services they call, the second entry of 060CFC56 and their frame (and one local word).
constexpr uint32_t F_0606DAE2 = 0x0606DAE2u;  // clear the six speed and acceleration longs of fighter R4
constexpr uint32_t F_0606DBDE = 0x0606DBDEu;  // the shared computer input of controller record R4
constexpr uint32_t F_0606FEF8 = 0x0606FEF8u;  // R0 = the nearest opponent of fighter R4, or 0
constexpr uint32_t F_060701C2 = 0x060701C2u;  // R0 = a random opponent of fighter R4, or 0
constexpr uint32_t F_06070428 = 0x06070428u;  // R0 = 1 when the chance test of fighter R4 passes
constexpr uint32_t F_060D0000 = 0x060D0000u;  // walker computer player 060CFC56 from its left-edge test
constexpr uint32_t CAMERA = 0x060E2150u;      // camera_record
constexpr sh2_saves SAVES_060CF42E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and a local word
// The kinds of 060D1696 (the transformation), 060D19DC and 060D1C92 (the breakable kind): the services
// they call, the routines they run on into, their records and frames.
constexpr uint32_t F_060614D2 = 0x060614D2u;       // new control task for object R4 from table entry R5
constexpr uint32_t F_0606445C = 0x0606445Cu;       // display-effect ramp targets: base + R4, R5, R6
constexpr uint32_t F_06064492 = 0x06064492u;       // ramp R4 over R5 frames from words R6 to words R7
constexpr uint32_t F_0606A90C = 0x0606A90Cu;       // the common motion step of object R4
constexpr uint32_t F_060791D6 = 0x060791D6u;       // per-frame handler of the flickering column
constexpr uint32_t F_060794CC = 0x060794CCu;       // effect object of type 0 from the effect request R4
constexpr uint32_t F_0607959A = 0x0607959Au;       // effect object of type 1 from the effect request R4
constexpr uint32_t F_06079C74 = 0x06079C74u;       // effect object at a random angle from request R4
constexpr uint32_t F_0607D544 = 0x0607D544u;       // per-frame handler of kind D's falling children
constexpr uint32_t F_060D16D0 = 0x060D16D0u;       // kind 060D1696: motion mode 26, the transformation
constexpr uint32_t F_060D19EA = 0x060D19EAu;       // kind 060D1C92: action 114, motion mode 17
constexpr uint32_t PARAMS_060D90F8 = 0x060D90F8u;  // actor_params of kind 060D19DC
constexpr uint32_t PARAMS_060D9138 = 0x060D9138u;  // actor_params of kind 060D1696
constexpr uint32_t PARAMS_060D91B8 = 0x060D91B8u;  // actor_params of kind 060D1C92
constexpr uint32_t TYPE70_COLOUR = 0x060DC65Cu;    // s16: display words +160/+162 of type 70
constexpr uint32_t TYPE71_COLOUR = 0x060DC660u;    // s16: display words +160/+162 of type 71
constexpr uint32_t BURST_REQUEST = 0x060E235Cu;    // effect_burst_request of the burst drawer 06070E92
constexpr sh2_saves SAVES_060D16A4{14, SH2_PR};    // also 060D19EA's
constexpr sh2_saves SAVES_060D16D0{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060D1A16{14, 13, 12, SH2_PR, SH2_MACL};             // mode 17, and a local word
constexpr sh2_saves SAVES_060D1CC8{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // and a local word
// Fighter kind 060B49D4's second and third checks: the starters they call and their frames.
constexpr uint32_t F_0606C40E = 0x0606C40Eu;  // action 161, mode 2
constexpr uint32_t F_060B49E2 = 0x060B49E2u;  // kind 060B49D4: action 23, mode 19 (the dash at 4.0)
constexpr uint32_t F_060B4A14 = 0x060B4A14u;  // kind 060B49D4: action 24, mode 19 (the back step)
constexpr uint32_t F_060B4A7A = 0x060B4A7Au;  // kind 060B49D4: action 216, mode 26 (the short leap)
constexpr uint32_t F_060B4AC0 = 0x060B4AC0u;  // kind 060B49D4: action 217, mode 26 (the long leap)
constexpr uint32_t F_060B4B44 = 0x060B4B44u;  // kind 060B49D4: action 218, mode 27
constexpr uint32_t F_060B4B76 = 0x060B4B76u;  // kind 060B49D4: action 219, mode 28
constexpr uint32_t F_060B4BA8 = 0x060B4BA8u;  // kind 060B49D4: action 220, mode 2
constexpr uint32_t F_060B4BD4 = 0x060B4BD4u;  // kind 060B49D4: action 221, mode 29, 64 gauge points
constexpr sh2_saves SAVES_060B53E2{14, 13, 12, 11, SH2_PR};  // third check, and a local word (D)
constexpr sh2_saves SAVES_060B5600{14, 13, 12, SH2_PR};      // second check, and four local longs
// Fighter kind 060AE650's own per-frame routines and its gauge-paid starter: what they call.
constexpr uint32_t F_06069430 = 0x06069430u;    // step button sequence R6 of fighter R4 by table R5
constexpr uint32_t F_0606E33E = 0x0606E33Eu;    // step the common button sequences of fighter R4
constexpr uint32_t F_0606E8F8 = 0x0606E8F8u;    // pay R5 gauge points of fighter R4; R0 low byte 1 = refused
constexpr uint32_t SEQ_060D7BBC = 0x060D7BBCu;  // kind 060AE650: step table of sequence slot 8
constexpr uint32_t SEQ_060D7C58 = 0x060D7C58u;  // kind 060AE650: step table of sequence slot 10
constexpr uint32_t SEQ_060D7C6A = 0x060D7C6Au;  // kind 060AE650: step table of sequence slot 11
constexpr uint32_t SEQ_060D7CBE = 0x060D7CBEu;  // kind 060AE650: step table of sequence slot 12
constexpr uint32_t SEQ_060D7CEE = 0x060D7CEEu;  // kind 060AE650: step table of sequence slot 13
constexpr uint32_t SEQ_060D7E02 = 0x060D7E02u;  // kind 060AE650: step table of sequence slot 14
constexpr uint32_t SEQ_060D7E1A = 0x060D7E1Au;  // kind 060AE650: step table of sequence slot 15
// Fighter kind 060A5622: where its own rows hand on.
constexpr uint32_t F_060A5046 = 0x060A5046u;  // kind 060A5622: the command routine, after mode 47
constexpr uint32_t F_060AE65E = 0x060AE65Eu;  // kind 060AE650: action 23, mode 19 (the dash)
constexpr uint32_t F_060AE690 = 0x060AE690u;  // kind 060AE650: action 24, mode 21 (the back hop)
constexpr uint32_t F_060AE6CA = 0x060AE6CAu;  // kind 060AE650: action 161, mode 21 (the hop attack)
constexpr uint32_t F_060AE712 = 0x060AE712u;  // kind 060AE650: action 184, mode 2 (onto the ground)
constexpr uint32_t F_060AE746 = 0x060AE746u;  // kind 060AE650: action 216, mode 26
constexpr uint32_t F_060AE7D8 = 0x060AE7D8u;  // kind 060AE650: action 217, mode 26
constexpr uint32_t F_060AE822 = 0x060AE822u;  // kind 060AE650: action 218, mode 27
constexpr uint32_t F_060AE856 = 0x060AE856u;  // kind 060AE650: action 219, mode 27
constexpr uint32_t F_060AE88A = 0x060AE88Au;  // kind 060AE650: action 222, mode 28 at 3.0
constexpr uint32_t F_060AE8B8 = 0x060AE8B8u;  // kind 060AE650: action 222, mode 28 at 6.0
constexpr uint32_t F_060AE91C = 0x060AE91Cu;  // kind 060AE650: action 221, mode 29, 64 gauge points
constexpr uint32_t F_060AE958 = 0x060AE958u;  // kind 060AE650: motion mode 26 (the jumping attacks)
constexpr uint32_t F_060AEA70 = 0x060AEA70u;  // kind 060AE650: motion mode 27 (the slides)
constexpr uint32_t F_060AEAD4 = 0x060AEAD4u;  // kind 060AE650: motion mode 28 (the double throw)
constexpr uint32_t F_060AED5C = 0x060AED5Cu;  // kind 060AE650: motion mode 29 (the charged throw)
constexpr uint32_t F_060AF222 = 0x060AF222u;  // kind 060AE650: movement check (+273 bit 0)
constexpr uint32_t F_060AF3D2 = 0x060AF3D2u;  // kind 060AE650: third check (+273 bit 1); R0 = 1 started
constexpr uint32_t F_060AF548 = 0x060AF548u;  // kind 060AE650: fourth check (+273 bit 3); R0 = 1 started
constexpr uint32_t F_060AF5F2 = 0x060AF5F2u;  // kind 060AE650: second check (+273 bit 2); R0 = 1 started
constexpr uint32_t F_060AF754 = 0x060AF754u;  // kind 060AE650: the input-check sequence of fighter R4
constexpr sh2_saves SAVES_060AEAD4{14, 13, 12, SH2_PR, SH2_MACL};  // kind 060AE650: motion mode 28
// Fighter kind 060AD7DC's computer player: the controller pair and what it calls.
constexpr uint32_t F_0606E0C8 = 0x0606E0C8u;  // the shared guard reaction of controller record R4
constexpr uint32_t F_060703CE = 0x060703CEu;  // turn pad words of fighter R4 toward opponent R5
constexpr uint32_t F_060AE100 = 0x060AE100u;  // kind 060AD7DC: the computer controller task
constexpr uint32_t F_060AE214 = 0x060AE214u;  // kind 060AD7DC: the computer move routine
constexpr sh2_saves SAVES_060AED5C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 29, and a local long
// Fighter kind 060AE650's computer player and kind 060AFD50's motion modes 26, 30, 32, 33 and 38.
constexpr uint32_t F_0607F510 = 0x0607F510u;  // per-frame handler of the charged release's child
constexpr uint32_t F_060AF978 = 0x060AF978u;  // kind 060AE650: the computer move routine
constexpr uint32_t F_060B01AA = 0x060B01AAu;  // kind 060AFD50: action 232, mode 32, 256 gauge points
constexpr uint32_t F_060B01EA = 0x060B01EAu;  // kind 060AFD50: action 228, mode 33, 96 gauge points
constexpr uint32_t F_060B0224 = 0x060B0224u;  // kind 060AFD50: action 228, mode 34, 32 gauge points
constexpr uint32_t F_060B025E = 0x060B025Eu;  // kind 060AFD50: action 229, mode 35, 64 gauge points
constexpr uint32_t F_060B02C4 = 0x060B02C4u;  // kind 060AFD50: action 230, mode 36, 192 gauge points
// The attendant object of fighter kind 57: its handler's frame, its motion modes 0..5 and the routines
// they hand back to.
constexpr uint32_t F_060A9E52 = 0x060A9E52u;         // attendant: back to motion mode 0 (R4 = the attendant)
constexpr uint32_t F_060A9F7A = 0x060A9F7Au;         // attendant: reaction to an even reaction byte (mode 5)
constexpr uint32_t F_060AA010 = 0x060AA010u;         // attendant: reaction to an odd reaction byte (mode 5)
constexpr uint32_t F_060AA0CC = 0x060AA0CCu;         // attendant: motion mode 0, following the owner
constexpr uint32_t F_060AA29A = 0x060AA29Au;         // attendant: motion mode 1, the attack of form 252
constexpr uint32_t F_060AA6C2 = 0x060AA6C2u;         // attendant: motion mode 2, the attack of form 253
constexpr sh2_saves SAVES_060AAA36{14, 13, 12, 11};  // attendant: the attacks' shared epilogue
constexpr uint32_t F_060AAA40 = 0x060AAA40u;         // attendant: motion mode 3, hover and drop (form 254)
constexpr uint32_t F_060AAD94 = 0x060AAD94u;         // attendant: motion mode 4, charge and ram (form 255)
constexpr uint32_t F_060AB0F4 = 0x060AB0F4u;         // attendant: motion mode 5, the knock-back flight
constexpr uint32_t F_060AB170 = 0x060AB170u;         // attendant: the task handler (R4 = the attendant)
constexpr sh2_saves SAVES_060AAA40{14, 13, 12, 11, 10, SH2_PR};  // modes 3 and 4, and three scratch longs
constexpr sh2_saves SAVES_060AB170{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // and a scratch word
// Fighter kind 060AFD50's per-frame routines and computer player: the kind's starters, action routines
// and checks they reach, the common services they call, the step tables and their frames.
constexpr uint32_t F_0606DA52 = 0x0606DA52u;       // action 52, mode 1
constexpr uint32_t F_060783DC = 0x060783DCu;       // per-frame handler of the kind's thrown companion
constexpr uint32_t F_060AFD5E = 0x060AFD5Eu;       // kind 060AFD50: action 23, mode 19 (the dash at 5.0)
constexpr uint32_t F_060AFD90 = 0x060AFD90u;       // kind 060AFD50: action 24, mode 21 (the back hop)
constexpr uint32_t F_060AFDCA = 0x060AFDCAu;       // kind 060AFD50: action 161, mode 21
constexpr uint32_t F_060AFE12 = 0x060AFE12u;       // kind 060AFD50: action 169, mode 20
constexpr uint32_t F_060AFE4A = 0x060AFE4Au;       // kind 060AFD50: action 184, mode 2
constexpr uint32_t F_060AFEC0 = 0x060AFEC0u;       // kind 060AFD50: action 216, mode 2
constexpr uint32_t F_060AFEF2 = 0x060AFEF2u;       // kind 060AFD50: action 217, mode 26
constexpr uint32_t F_060AFF24 = 0x060AFF24u;       // kind 060AFD50: action 218, mode 27
constexpr uint32_t F_060AFF52 = 0x060AFF52u;       // kind 060AFD50: action 226, mode 28
constexpr uint32_t F_060AFF98 = 0x060AFF98u;       // kind 060AFD50: action 227, mode 28
constexpr uint32_t F_060B0014 = 0x060B0014u;       // kind 060AFD50: action 220, mode 29
constexpr uint32_t F_060B004C = 0x060B004Cu;       // kind 060AFD50: action 222, mode 29
constexpr uint32_t F_060B0090 = 0x060B0090u;       // kind 060AFD50: action 224, mode 5 (speeds kept)
constexpr uint32_t F_060B00B2 = 0x060B00B2u;       // kind 060AFD50: action 225, mode 5 (speeds kept)
constexpr uint32_t F_060B00D4 = 0x060B00D4u;       // kind 060AFD50: action 234, mode 30 at 2.5
constexpr uint32_t F_060B010A = 0x060B010Au;       // kind 060AFD50: action 234, mode 30 at 4.5
constexpr uint32_t F_060B0168 = 0x060B0168u;       // kind 060AFD50: action 237, mode 31
constexpr uint32_t F_060B02FE = 0x060B02FEu;       // kind 060AFD50: action 54, mode 38
constexpr uint32_t F_060B032A = 0x060B032Au;       // kind 060AFD50: motion mode 38
constexpr uint32_t F_060B03B0 = 0x060B03B0u;       // kind 060AFD50: motion mode 26
constexpr uint32_t F_060B05AC = 0x060B05ACu;       // kind 060AFD50: motion mode 27
constexpr uint32_t F_060B05F8 = 0x060B05F8u;       // kind 060AFD50: motion mode 28 (the shared leap)
constexpr uint32_t F_060B0704 = 0x060B0704u;       // kind 060AFD50: motion mode 29
constexpr uint32_t F_060B089C = 0x060B089Cu;       // kind 060AFD50: motion mode 30
constexpr uint32_t F_060B0A0C = 0x060B0A0Cu;       // kind 060AFD50: motion mode 31 (the shared hop)
constexpr uint32_t F_060B0A8E = 0x060B0A8Eu;       // kind 060AFD50: motion mode 32
constexpr uint32_t F_060B1094 = 0x060B1094u;       // kind 060AFD50: motion mode 33
constexpr uint32_t F_060B1398 = 0x060B1398u;       // kind 060AFD50: motion mode 34
constexpr uint32_t F_060B1698 = 0x060B1698u;       // kind 060AFD50: motion mode 35
constexpr uint32_t F_060B1996 = 0x060B1996u;       // kind 060AFD50: motion mode 36
constexpr uint32_t F_060B1C76 = 0x060B1C76u;       // kind 060AFD50: movement check (+273 bit 0)
constexpr uint32_t F_060B1E36 = 0x060B1E36u;       // kind 060AFD50: third check (+273 bit 1); R0 = 1 started
constexpr uint32_t F_060B1FE0 = 0x060B1FE0u;       // kind 060AFD50: fourth check (+273 bit 3); R0 = 1 started
constexpr uint32_t F_060B2066 = 0x060B2066u;       // kind 060AFD50: second check (+273 bit 2); R0 = 1 started
constexpr uint32_t F_060B238C = 0x060B238Cu;       // kind 060AFD50: fifth check (+273 bit 4); R0 = 1 started
constexpr uint32_t F_060B2462 = 0x060B2462u;       // kind 060AFD50: the input-check sequence of fighter R4
constexpr uint32_t BLOCKS_060B24F8 = 0x060B24F8u;  // kind 060AFD50: the runner's call blocks, at + entry
constexpr uint32_t MODES_060B24FC = 0x060B24FCu;   // s16 x 13: the runner's block offsets of modes 26..38
constexpr uint32_t F_060B2764 = 0x060B2764u;       // kind 060AFD50: the computer move routine
constexpr uint32_t SEQ_060D7C9A = 0x060D7C9Au;     // kind 060AFD50: step table of sequence slot 21
constexpr uint32_t SEQ_060D7CA6 = 0x060D7CA6u;     // kind 060AFD50: step table of sequence slot 20
constexpr uint32_t SEQ_060D7EB6 = 0x060D7EB6u;     // kind 060AFD50: step table of sequence slot 16
constexpr uint32_t SEQ_060D7ED4 = 0x060D7ED4u;     // kind 060AFD50: step table of sequence slot 17
constexpr uint32_t SEQ_060D7F2E = 0x060D7F2Eu;     // kind 060AFD50: step table of sequence slot 18
constexpr uint32_t SEQ_060D7F4C = 0x060D7F4Cu;     // kind 060AFD50: step table of sequence slot 19
constexpr uint32_t COMPANION_060D81DC = 0x060D81DCu;  // kind 060AFD50: the table of its thrown companion
constexpr sh2_saves SAVES_060B1E36{14, 13, 12, 11, SH2_PR};  // third check, and a local word (the held word)
constexpr sh2_saves SAVES_060B2066{14, 13, 12, SH2_PR};      // second check, and four local longs
constexpr sh2_saves SAVES_060B2764{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // move routine, and two local longs
// Fighter kind 060AB744's mode 32, command routine, input checks, per-frame routines and computer
// player: what they call.
constexpr uint32_t F_0607979C = 0x0607979Cu;    // effect object of 320 bytes (an after-image) from request R4
constexpr uint32_t SEQ_060D7C28 = 0x060D7C28u;  // kind 060AB744: step table of sequence slot 8
constexpr uint32_t SEQ_060D7C40 = 0x060D7C40u;  // kind 060AB744: step table of sequence slot 9
constexpr uint32_t F_060AB752 = 0x060AB752u;    // kind 060AB744: action 23, mode 19 (the dash)
constexpr uint32_t F_060AB784 = 0x060AB784u;    // kind 060AB744: action 24, mode 19 (the back step)
constexpr uint32_t F_060AB7B6 = 0x060AB7B6u;    // kind 060AB744: action 184, mode 2 (onto the ground)
constexpr uint32_t F_060AB7EA = 0x060AB7EAu;    // kind 060AB744: action 219, mode 28
constexpr uint32_t F_060AB82C = 0x060AB82Cu;    // kind 060AB744: action 163, mode 26
constexpr uint32_t F_060AB898 = 0x060AB898u;    // kind 060AB744: action 161, mode 27
constexpr uint32_t F_060AB8DC = 0x060AB8DCu;    // kind 060AB744: action 216, mode 29
constexpr uint32_t F_060AB922 = 0x060AB922u;    // kind 060AB744: action 217, mode 29
constexpr uint32_t F_060AB968 = 0x060AB968u;    // kind 060AB744: action 218, mode 30
constexpr uint32_t F_060AB9F8 = 0x060AB9F8u;    // kind 060AB744: action 218, mode 30 (the second form)
constexpr uint32_t F_060ABA40 = 0x060ABA40u;    // kind 060AB744: action 224, mode 2
constexpr uint32_t F_060ABA6E = 0x060ABA6Eu;    // kind 060AB744: action 220, mode 31, to the camera x - 128.0
constexpr uint32_t F_060ABAB6 = 0x060ABAB6u;    // kind 060AB744: action 220, mode 31, to the camera x
constexpr uint32_t F_060ABAFA = 0x060ABAFAu;    // kind 060AB744: action 220, mode 31, to the camera x + 128.0
constexpr uint32_t F_060ABB78 = 0x060ABB78u;    // kind 060AB744: action 225, mode 32, 64 gauge points
constexpr uint32_t F_060ABBAE = 0x060ABBAEu;    // kind 060AB744: motion mode 17
constexpr uint32_t F_060ABEAC = 0x060ABEACu;    // kind 060AB744: motion mode 28
constexpr uint32_t F_060ABF48 = 0x060ABF48u;    // kind 060AB744: motion mode 26
constexpr uint32_t F_060AC11C = 0x060AC11Cu;    // kind 060AB744: motion mode 27
constexpr uint32_t F_060AC176 = 0x060AC176u;    // kind 060AB744: motion mode 29
constexpr uint32_t F_060AC26C = 0x060AC26Cu;    // kind 060AB744: motion mode 30
constexpr uint32_t F_060AC304 = 0x060AC304u;    // kind 060AB744: motion mode 31
constexpr uint32_t F_060AC3A8 = 0x060AC3A8u;    // kind 060AB744: motion mode 32 (R14 pushed, then 060AC3AC)
constexpr uint32_t F_060ACA68 = 0x060ACA68u;    // kind 060AB744: movement check (+273 bit 0)
constexpr uint32_t F_060ACBDE = 0x060ACBDEu;    // kind 060AB744: third check (+273 bit 1); R0 = 1 started
constexpr uint32_t F_060ACD8C = 0x060ACD8Cu;    // kind 060AB744: fourth check (+273 bit 3); R0 = 1 started
constexpr uint32_t F_060ACE12 = 0x060ACE12u;    // kind 060AB744: second check (+273 bit 2); R0 = 1 started
constexpr uint32_t F_060AD05C = 0x060AD05Cu;    // kind 060AB744: the input-check sequence of fighter R4
constexpr uint32_t F_060AD3A0 = 0x060AD3A0u;    // kind 060AB744: the computer move routine
// Fighter kind 060B2D74 (VS.BIN's type B299C, 0x3D8 higher): its own routines and what they call.
constexpr uint32_t F_0606C4D6 = 0x0606C4D6u;    // action 169, mode 2
constexpr uint32_t F_0607DD0A = 0x0607DD0Au;    // per-frame handler of the diving strike's companion object
constexpr uint32_t F_060827D2 = 0x060827D2u;    // action 225, mode 5, speeds kept
constexpr uint32_t F_060B2D82 = 0x060B2D82u;    // kind 060B2D74: action 23, mode 19 (the dash at 4.0)
constexpr uint32_t F_060B2DB4 = 0x060B2DB4u;    // kind 060B2D74: action 24, mode 21 (the back hop)
constexpr uint32_t F_060B2DEE = 0x060B2DEEu;    // kind 060B2D74: action 184, mode 40, onto the ground
constexpr uint32_t F_060B2E22 = 0x060B2E22u;    // kind 060B2D74: action 185, mode 2, onto the ground
constexpr uint32_t F_060B2E56 = 0x060B2E56u;    // kind 060B2D74: action 54, mode 39
constexpr uint32_t F_060B2E7E = 0x060B2E7Eu;    // kind 060B2D74: action 164, mode 2
constexpr uint32_t F_060B2ED0 = 0x060B2ED0u;    // kind 060B2D74: action 216, mode 26 (rising at 6.0)
constexpr uint32_t F_060B2F0A = 0x060B2F0Au;    // kind 060B2D74: action 217, mode 26 (rising at 10.0)
constexpr uint32_t F_060B2F44 = 0x060B2F44u;    // kind 060B2D74: action 220, mode 2
constexpr uint32_t F_060B2F72 = 0x060B2F72u;    // kind 060B2D74: action 218, mode 27 (the short dash)
constexpr uint32_t F_060B2FA4 = 0x060B2FA4u;    // kind 060B2D74: action 219, mode 27 (the long dash)
constexpr uint32_t F_060B2FD6 = 0x060B2FD6u;    // kind 060B2D74: action 222, mode 29 (the dive)
constexpr uint32_t F_060B3044 = 0x060B3044u;    // kind 060B2D74: action 223, mode 30 (the diving strike)
constexpr uint32_t F_060B309C = 0x060B309Cu;    // kind 060B2D74: action 226, mode 33, 16 gauge points
constexpr uint32_t F_060B30D2 = 0x060B30D2u;    // kind 060B2D74: motion mode 39 (the countdown)
constexpr uint32_t F_060B311C = 0x060B311Cu;    // kind 060B2D74: motion mode 40 (the counter)
constexpr uint32_t F_060B3168 = 0x060B3168u;    // kind 060B2D74: motion mode 26 (the rising jump)
constexpr uint32_t F_060B3252 = 0x060B3252u;    // kind 060B2D74: motion mode 27 (the dash)
constexpr uint32_t F_060B33A4 = 0x060B33A4u;    // kind 060B2D74: motion mode 29 (the dive)
constexpr uint32_t F_060B3480 = 0x060B3480u;    // kind 060B2D74: motion mode 30 (the diving strike)
constexpr uint32_t F_060B37C4 = 0x060B37C4u;    // kind 060B2D74: motion mode 33 (the gauge volley)
constexpr uint32_t F_060B3B06 = 0x060B3B06u;    // kind 060B2D74: movement check (+273 bit 0)
constexpr uint32_t F_060B3CB4 = 0x060B3CB4u;    // kind 060B2D74: third check (+273 bit 1); R0 = 1 started
constexpr uint32_t F_060B3E26 = 0x060B3E26u;    // kind 060B2D74: fourth check (+273 bit 3); R0 = 1 started
constexpr uint32_t F_060B3ED6 = 0x060B3ED6u;    // kind 060B2D74: second check (+273 bit 2); R0 = 1 started
constexpr uint32_t F_060B4062 = 0x060B4062u;    // kind 060B2D74: fifth check (+273 bit 4); R0 = 1 started
constexpr uint32_t F_060B40EE = 0x060B40EEu;    // kind 060B2D74: the input-check sequence of fighter R4
constexpr uint32_t F_060B43A0 = 0x060B43A0u;    // kind 060B2D74: the computer move routine
constexpr uint32_t SEQ_060D7D06 = 0x060D7D06u;  // kind 060B2D74: step table of sequence slot 12
// Fighter kind D9038's motion modes 17, 28 and 29 (VS.BIN's kind 9B480 routines, 0x3D8 lower): their
// epilogues' last pops.
constexpr sh2_saves SAVES_0609C3BE{14, 13, 12, 11, 10, 9};  // kind D9038: mode 17's exit past PR and R8
constexpr sh2_saves SAVES_0609C3C4{14, 13, 12};             // kind D9038: mode 17's exit past R11
constexpr sh2_saves SAVES_0609CDCA{14, 13, 12, 11, 10};     // kind D9038: mode 28's exit past R9
constexpr sh2_saves SAVES_0609CDD0{14, 13};                 // kind D9038: mode 28's last exit
constexpr sh2_saves SAVES_0609D080{14, 13, 12};             // kind D9038: mode 29's exit past R11
// Fighter kind D9038's motion modes 34 to 39 (VS.BIN's kind 9B480 routines, 0x3D8 lower).
constexpr sh2_saves SAVES_0609D8A0{14, 13, 12, SH2_PR, SH2_MACL};  // kind D9038: mode 34, 8 bytes of locals
constexpr sh2_saves SAVES_0609DAE6{14, 13, 12, SH2_PR};            // kind D9038: mode 34's exit past MACL
constexpr sh2_saves SAVES_0609E3C4{14, 13, 12};                    // kind D9038: mode 39's exits past PR
constexpr sh2_saves SAVES_0609E642{14, 13};                        // kind D9038: mode 39's last exit
// Fighter kind D8DF8's choosers and action runner (TVS.BIN's own frames): the routines they call, the
// motion-mode table and the frames.
constexpr uint32_t F_06094BA2 = 0x06094BA2u;       // kind D8DF8: action 23, mode 19, the run at 8.0
constexpr uint32_t F_06094BD4 = 0x06094BD4u;       // kind D8DF8: action 24, mode 19, the backward run
constexpr uint32_t F_06094C3A = 0x06094C3Au;       // kind D8DF8: action 57, mode 27, the gauge charge
constexpr uint32_t F_06094C66 = 0x06094C66u;       // kind D8DF8: action 160, mode 28, 32 gauge points
constexpr uint32_t F_06094CD8 = 0x06094CD8u;       // kind D8DF8: action 161, mode 29, 32 gauge points
constexpr uint32_t F_06094D1C = 0x06094D1Cu;       // kind D8DF8: action 162, mode 30, 16 gauge points
constexpr uint32_t F_06094D66 = 0x06094D66u;       // kind D8DF8: action 163, mode 31, 16 gauge points
constexpr uint32_t F_06094DD4 = 0x06094DD4u;       // kind D8DF8: action 168, mode 32
constexpr uint32_t F_06094EAE = 0x06094EAEu;       // kind D8DF8: action 177, mode 33, 16 gauge points
constexpr uint32_t F_06094EDE = 0x06094EDEu;       // kind D8DF8: action 178, mode 34, 4 gauge points
constexpr uint32_t F_06094F3A = 0x06094F3Au;       // kind D8DF8: action 56, mode 38
constexpr uint32_t F_06094F80 = 0x06094F80u;       // kind D8DF8: action 216, mode 39, lane 0
constexpr uint32_t F_06094FB0 = 0x06094FB0u;       // kind D8DF8: action 216, mode 39, lane 1
constexpr uint32_t F_06094FE2 = 0x06094FE2u;       // kind D8DF8: action 216, mode 39, lane 2
constexpr uint32_t F_06095014 = 0x06095014u;       // kind D8DF8: action 218, mode 40 at 8.0
constexpr uint32_t F_06095046 = 0x06095046u;       // kind D8DF8: action 218, mode 40 at 16.0
constexpr uint32_t F_06095078 = 0x06095078u;       // kind D8DF8: action 220, mode 41, the whole gauge maximum
constexpr uint32_t F_060950D4 = 0x060950D4u;       // kind D8DF8: action 224, mode 42 at 2.0 / 12.0
constexpr uint32_t F_0609510C = 0x0609510Cu;       // kind D8DF8: action 224, mode 42 at 8.0 / 8.0
constexpr uint32_t F_06095142 = 0x06095142u;       // kind D8DF8: motion mode 17
constexpr uint32_t F_06095724 = 0x06095724u;       // kind D8DF8: motion mode 18, the depth-line jump
constexpr uint32_t F_06095788 = 0x06095788u;       // kind D8DF8: motion mode 27, the gauge charge
constexpr uint32_t F_0609597C = 0x0609597Cu;       // kind D8DF8: motion mode 28
constexpr uint32_t F_06095C14 = 0x06095C14u;       // kind D8DF8: motion mode 29
constexpr uint32_t F_06095F20 = 0x06095F20u;       // kind D8DF8: motion mode 30
constexpr uint32_t F_06096258 = 0x06096258u;       // kind D8DF8: motion mode 31, the line to a target point
constexpr uint32_t F_060965CC = 0x060965CCu;       // kind D8DF8: motion mode 32
constexpr uint32_t F_060966DE = 0x060966DEu;       // kind D8DF8: motion mode 33
constexpr uint32_t F_060968AC = 0x060968ACu;       // kind D8DF8: motion mode 34
constexpr uint32_t F_06096AFC = 0x06096AFCu;       // kind D8DF8: motion mode 35
constexpr uint32_t F_06096EB0 = 0x06096EB0u;       // kind D8DF8: motion mode 36
constexpr uint32_t F_060970F0 = 0x060970F0u;       // kind D8DF8: motion mode 37
constexpr uint32_t F_06097376 = 0x06097376u;       // kind D8DF8: motion mode 38
constexpr uint32_t F_060973B6 = 0x060973B6u;       // kind D8DF8: motion mode 39, the spawn at frame 21
constexpr uint32_t F_06097668 = 0x06097668u;       // kind D8DF8: motion mode 40
constexpr uint32_t F_060977EC = 0x060977ECu;       // kind D8DF8: motion mode 41
constexpr uint32_t F_06097D08 = 0x06097D08u;       // kind D8DF8: motion mode 42
constexpr uint32_t F_060985E4 = 0x060985E4u;       // kind D8DF8: the input step (the choosers by +273)
constexpr uint32_t D8DF8_MODE_BASE = 0x0609876Eu;  // kind D8DF8's mode table: the base of its offsets
constexpr uint32_t D8DF8_MODES = 0x060987A4u;      // kind D8DF8's modes 17-42: s16 offsets from the base
constexpr sh2_saves SAVES_06098308{14, 13, 12, 10, SH2_PR};  // sequence-move chooser, two local words
constexpr sh2_saves SAVES_06098AB0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // CPU decision (two longs), 06098F96
// Fighter kind D8FF8 (parameter record 0x060D8FF8): the starters it runs on into.
constexpr uint32_t F_06099236 = 0x06099236u;  // kind D8FF8: action 184 on the ground (its own reaction)
constexpr uint32_t F_06099482 = 0x06099482u;  // kind D8FF8: action 225, mode 31 (+212 cleared first)
// Fighter kind D9038 (parameter record 0x060D9038) played by the computer: its controller's two pad
// steps and the controller's frame.
constexpr uint32_t F_0609F7B0 = 0x0609F7B0u;  // kind D9038: the close-combat pad step of controller R4
constexpr uint32_t F_0609FC96 = 0x0609FC96u;  // kind D9038: the keep-range pad step of controller R4
constexpr sh2_saves SAVES_0609F65A{14, 13, 12, 11, SH2_PR};  // kind D9038: the controller task
}  // namespace tvs
