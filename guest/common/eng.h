// Canonical addresses of the shared engine: the routines VS.BIN, GAME.BIN and TVS.BIN hold in the same
// order at shifted addresses, named by their place in VS.BIN (the canonical module). A body written
// here uses these constants through the module's map (img() for the image, bss() for the variables);
// each module binds the entries it has with SH2_BIND, naming the canonical entry by its constant.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace eng {
// The canonical image and its variables (VS.BIN as loaded at 0x06060000).
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x060DED4Cu;  // the variables follow the image
constexpr uint32_t VARS_END = 0x060F0000u;

// Variables of the engine.
constexpr uint32_t CAMERA = 0x060E1D58u;         // camera_record
constexpr uint32_t SPAWN_REQUEST = 0x060E1F2Cu;  // spawn_request of the effect spawners

// Kernel work areas the leaf bodies read.
constexpr uint32_t LOAD_PACKAGE = 0x00258000u;  // package of parts in low work RAM, offsets from here
constexpr uint32_t PARTY = 0x0601DD94u;         // s8 x 3: companion, player 1, player 2
constexpr uint32_t PAUSE = 0x0601DD6Du;         // u8 pause byte
constexpr uint32_t EVENT_MODE = 0x0601DD73u;    // s8 event-mode (match phase) byte
// Motion step: the 26 signed branch offsets of the motion modes and their base.
constexpr uint32_t MOTION_TABLE = 0x0606A550u;
constexpr uint32_t MOTION_BASE = 0x0606A54Cu;

// Code.
constexpr uint32_t F_0606A534 = 0x0606A534u;  // the shared motion step of every actor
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
constexpr uint32_t F_0606BBA4 = 0x0606BBA4u;  // action setter: action 17, mode 2
constexpr uint32_t F_0606BBEC = 0x0606BBECu;  // action setter: action 19, mode 2
constexpr uint32_t F_0606BB54 = 0x0606BB54u;  // action setter: action 20, mode 2
constexpr uint32_t F_0606BB7C = 0x0606BB7Cu;  // action setter: action 21, mode 2
constexpr uint32_t F_0606BC14 = 0x0606BC14u;  // action setter: action 22, mode 1
constexpr uint32_t F_0606BC46 = 0x0606BC46u;  // action setter: action 25, mode 4
constexpr uint32_t F_0606BFD0 = 0x0606BFD0u;  // action setter: action 60, mode 5
constexpr uint32_t F_0606C004 = 0x0606C004u;  // action setter: action 160, mode 2
constexpr uint32_t F_0606C036 = 0x0606C036u;  // action setter: action 161, mode 2
constexpr uint32_t F_0606C068 = 0x0606C068u;  // action setter: action 162, mode 2
constexpr uint32_t F_0606C09A = 0x0606C09Au;  // action setter: action 163, mode 2
constexpr uint32_t F_0606C0CC = 0x0606C0CCu;  // action setter: action 168, mode 2
constexpr uint32_t F_0606C0FE = 0x0606C0FEu;  // action setter: action 169, mode 2
constexpr uint32_t F_0606C150 = 0x0606C150u;  // action setter: action 170, mode 2
constexpr uint32_t F_0606C182 = 0x0606C182u;  // action setter: action 171, mode 2
constexpr uint32_t F_0606C1B4 = 0x0606C1B4u;  // action setter: action 176, mode 5
constexpr uint32_t F_0606C1D6 = 0x0606C1D6u;  // action setter: action 177, mode 5
constexpr uint32_t F_0606C1F8 = 0x0606C1F8u;  // action setter: action 178, mode 5
constexpr uint32_t F_0606C21A = 0x0606C21Au;  // action setter: action 179, mode 5
constexpr uint32_t F_0606C23C = 0x0606C23Cu;  // action setter: action 192, mode 2
constexpr uint32_t F_0606D5E4 = 0x0606D5E4u;  // action setter: action 9, mode 23, timer from the gauge
constexpr uint32_t F_0606D620 = 0x0606D620u;  // action setter: action 5, mode 24, timer from points C
constexpr uint32_t F_0606D656 = 0x0606D656u;  // action setter: action 46, mode 2
constexpr uint32_t F_0606D67A = 0x0606D67Au;  // action setter: action 52, mode 1
constexpr uint32_t F_0606D6E8 = 0x0606D6E8u;  // action reset of actor R4
constexpr uint32_t F_0606D70A = 0x0606D70Au;  // speeds and accelerations of actor R4 cleared
constexpr uint32_t F_0606D726 = 0x0606D726u;  // carried speed captured from the forward speed
constexpr uint32_t F_0606E06C = 0x0606E06Cu;  // carried speeds applied and run down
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
constexpr sh2_saves SAVES_0606DF9E{14, SH2_PR};  // and the pad copy's stack argument around the call
constexpr uint32_t F_0606E7D6 = 0x0606E7D6u;  // frame load of animation block R4
constexpr sh2_saves SAVES_0606E7D6{14, 13, 12, SH2_PR};  // and the table address as a stack word
// The five collision box lists: count bytes one after another, then the entry arrays.
constexpr uint32_t BOX_COUNTS = 0x060E0254u;
constexpr uint32_t BOXES_1 = 0x060E025Cu;  // 20-byte entries
constexpr uint32_t BOXES_2 = 0x060E0784u;
constexpr uint32_t BOXES_3 = 0x060E0CACu;
constexpr uint32_t BOXES_4 = 0x060E11D4u;
constexpr uint32_t BOXES_5 = 0x060E16FCu;  // 24-byte entries
constexpr uint32_t F_0606E87A = 0x0606E87Au;  // the boxes of an owner's current animation frame
constexpr uint32_t F_0606F1D8 = 0x0606F1D8u;  // one box into list 5
constexpr uint32_t F_0606F430 = 0x0606F430u;  // one box into list 2
constexpr uint32_t F_0606F5F0 = 0x0606F5F0u;  // one box into list 1
constexpr uint32_t F_0606F7B0 = 0x0606F7B0u;  // one box into list 3
constexpr uint32_t F_0606F970 = 0x0606F970u;  // one box into list 4
constexpr sh2_saves SAVES_0606E87A{14, 13, 12, 11, 10, 9, 8, SH2_MACL};
constexpr sh2_saves SAVES_0606F5F0{14, 13, 8, SH2_PR, SH2_MACL};  // every one-box routine
constexpr uint32_t F_0606C5AC = 0x0606C5ACu;  // knock-back accelerations from the weight
constexpr uint32_t F_0606C85E = 0x0606C85Eu;  // reaction: action 105 keeping the flight
constexpr sh2_saves SAVES_0606C264{14, SH2_PR};  // every hit reaction
constexpr sh2_saves SAVES_0606C5AC{14, SH2_PR};
constexpr uint32_t F_06070050 = 0x06070050u;  // success roll of a computer-controlled actor R4
constexpr uint32_t F_060700D2 = 0x060700D2u;  // squash and stretch pulse of stretch block R4
constexpr uint32_t F_06070164 = 0x06070164u;  // start a screen shake in shake record R4
constexpr uint32_t F_06009764 = 0x06009764u;  // kernel: R0 = sine entry (R4 & 1023)
constexpr uint32_t F_0601B754 = 0x0601B754u;  // kernel: R0 = R1 / R0, signed 16-bit
constexpr sh2_saves SAVES_06070050{14, SH2_PR};
constexpr sh2_saves SAVES_060700D2{14, 13, 12, SH2_PR};  // also 06070164
constexpr uint32_t SHAKE = 0x060E1F0Cu;        // shake_record of the screen shake
constexpr sh2_saves SAVES_0606BC82{14, SH2_PR};  // also 0606BCCE
constexpr sh2_saves SAVES_0606BDB8{14, 13, SH2_PR};
constexpr uint32_t F_0606D084 = 0x0606D084u;  // bounce of a knocked-back actor
constexpr uint32_t F_0606D170 = 0x0606D170u;  // heavy landing (action 101)
constexpr uint32_t F_0606D256 = 0x0606D256u;  // action 107, mode 16
constexpr uint32_t F_0606D27A = 0x0606D27Au;  // heavy landing of a downed actor (action 114)
constexpr uint32_t F_06070F98 = 0x06070F98u;  // speeds of a jump to a landing point
constexpr sh2_saves SAVES_06070F98{SH2_PR, SH2_MACL};  // and the frame count as a stack word
constexpr uint32_t F_0606D354 = 0x0606D354u;  // depth-plane change of actor R4
constexpr sh2_saves SAVES_0606D354{14, 13, SH2_PR};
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
constexpr uint32_t F_0606FF52 = 0x0606FF52u;  // random player character other than R4: a push chain to 0606FF64
constexpr uint32_t F_0606FF56 = 0x0606FF56u;
constexpr uint32_t F_0606FF58 = 0x0606FF58u;
constexpr uint32_t F_0606FF5C = 0x0606FF5Cu;
constexpr uint32_t F_0606FF60 = 0x0606FF60u;
constexpr uint32_t F_0606FF62 = 0x0606FF62u;
constexpr uint32_t F_0606FF64 = 0x0606FF64u;
constexpr sh2_saves SAVES_0606FDEA{14, 13, 12, 11, 10, SH2_PR};  // a push chain; also 0606FF52
constexpr sh2_saves SAVES_0606FE9C{14, 13, 12, SH2_PR};
constexpr uint32_t F_06070FDA = 0x06070FDAu;  // damage R6 scaled by the response of target R5 to class R4
constexpr uint32_t F_06070FE0 = 0x06070FE0u;  // its body: R0 = the word's offset, R3 = the limit, R7 = default
constexpr uint32_t F_06071098 = 0x06071098u;  // healing R6 scaled by the response of target R5 to class R4
constexpr sh2_saves SAVES_06070FE0{14};        // also 06071098
// Actor engine: computer control, points and levels, attributes and status records, line effects.
constexpr uint32_t F_0606D78A = 0x0606D78Au;  // R0 = the actors of R4's side on its depth line
constexpr uint32_t F_0606D806 = 0x0606D806u;  // computer control toward the target: R0 = 124, a push chain to 0606D816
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
constexpr sh2_saves SAVES_0606D806{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // a push chain; also 0606D9AC, 0606DB60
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
constexpr uint32_t F_06009772 = 0x06009772u;  // kernel: R0 = cosine entry (R4 & 1023)
constexpr uint32_t F_0600A9C0 = 0x0600A9C0u;  // kernel: queue a line command for the slave CPU
constexpr sh2_saves SAVES_06070E98{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // also 06070ABA; and the point block
constexpr sh2_saves SAVES_06070840{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // a push chain; and a 68-byte frame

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
constexpr uint32_t MODELS = 0x060DC304u;      // quad models: u32 point list, u32 face list
constexpr uint32_t PATTERN_INFO = 0x060DFF40u;  // u32 pattern table, u32 sprite characters in VRAM
constexpr uint32_t BOX_REQUEST = 0x060E1F84u;   // box_description of the one-box routines
constexpr sh2_saves SAVES_06075E48{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060761E0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and 424 bytes of locals
constexpr sh2_saves SAVES_060767C6{14, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060766B8{SH2_PR};
constexpr sh2_saves SAVES_0607116C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06071244{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // every breakable kind but 060721F0
constexpr sh2_saves SAVES_060721F0{14, 13, 12, 11, 10, 9, SH2_PR};

// The spell-casting kind's command recognisers.
constexpr uint32_t F_06091070 = 0x06091070u;  // the kind's recognisers of actor R4 (push chain: R14)
constexpr uint32_t F_06091072 = 0x06091072u;  // R14 pushed: pushes R13
constexpr uint32_t F_06091074 = 0x06091074u;  // R14, R13 pushed: pushes PR
constexpr uint32_t COMMANDS_8 = 0x060D77E4u;   // the kind's command tables, slots 8 to 17
constexpr uint32_t COMMANDS_10 = 0x060D7880u;
constexpr uint32_t COMMANDS_11 = 0x060D7892u;
constexpr uint32_t COMMANDS_14 = 0x060D7A2Au;
constexpr uint32_t COMMANDS_15 = 0x060D7A42u;
constexpr uint32_t COMMANDS_16 = 0x060D7850u;
constexpr uint32_t COMMANDS_17 = 0x060D7868u;
constexpr sh2_saves SAVES_06091070{14, 13, SH2_PR};

// The perspective routines and the divider forms.
constexpr uint32_t PERSPECTIVE_TABLE = 0x060D2254u;  // s16 factor of depth d at +2d, d = -128..767
constexpr uint32_t PERSPECTIVE_FOCAL = 0x060DED4Cu;  // s16 focal length F
constexpr uint32_t F_060D2040 = 0x060D2040u;  // the depth of size R4 seen at size R5, 16.16
constexpr uint32_t F_060D2092 = 0x060D2092u;  // perspective scale of R4 at depth R5, same units
constexpr uint32_t F_060D20D0 = 0x060D20D0u;  // perspective scale of the integer R4 at depth R5, 16.16
constexpr uint32_t F_060D20F8 = 0x060D20F8u;  // the same by division only
constexpr uint32_t F_060D2126 = 0x060D2126u;  // R0 = R4 / R5 on the divider
constexpr uint32_t F_060D2130 = 0x060D2130u;  // R0 = (R6 : R4) / R5 on the divider
constexpr uint32_t F_060D213C = 0x060D213Cu;  // R0 = (R4 x 65536) / R5
constexpr sh2_saves SAVES_060D2008{SH2_PR};  // the division paths of the perspective routines
}  // namespace eng
