// Addresses of GAME.BIN that the stage overlays' shared bodies (stage_<module>.cpp) call or read. GAME.BIN
// stays loaded under every stage overlay at its own addresses, so the bodies reach it directly, as the
// overlays' own routines do through guest/game/game.h; the shared bodies list here what they use, with
// the same names, because guest/common stands below the module folders.
// Addresses of the stage overlays' shared pieces (guest/common/stage_st011.cpp): the GAME.BIN services
// they call and the pieces of ST011.BIN's actor routine that other stages hold at the same addresses,
// with the frames those pieces pop. A stage module names its own addresses in its own header.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace stg {
constexpr uint32_t F_0606AA00 = 0x0606AA00u;  // action setter: standing (16)
constexpr uint32_t F_0606AA36 = 0x0606AA36u;  // action setter: action 18
constexpr uint32_t F_0606AA5C = 0x0606AA5Cu;  // action setter: stance down (20)
constexpr uint32_t F_0606AA84 = 0x0606AA84u;  // action setter: stance up (21)
constexpr uint32_t F_0606AAAC = 0x0606AAACu;  // action setter: turn (17)
constexpr uint32_t F_0606AAF4 = 0x0606AAF4u;  // action setter: turn in stance 1 (19)
constexpr uint32_t F_0606AB1C = 0x0606AB1Cu;  // action setter: walk (22)
constexpr uint32_t F_0606AB4E = 0x0606AB4Eu;  // action setter: jump (25)
constexpr uint32_t F_0606ADC4 = 0x0606ADC4u;  // action setter: guard (40)
constexpr uint32_t F_0606AE20 = 0x0606AE20u;  // action setter: guard with jump bit (42)
constexpr uint32_t F_0606AE7C = 0x0606AE7Cu;  // action setter: guard in stance (44)
constexpr uint32_t F_0606C25C = 0x0606C25Cu;  // action setter: depth-plane change
constexpr uint32_t F_0607862C = 0x0607862Cu;  // landing effect objects from spawn request R4

constexpr uint32_t PARAMS_0609358C = 0x0609358Cu;  // GAME.BIN data: a character kind's parameter block
constexpr uint32_t PARAMS_06093F4C = 0x06093F4Cu;  // GAME.BIN data: another kind's parameter block
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;    // GAME.BIN's object description record (scratch)
constexpr uint32_t PARAMS_06093BCC = 0x06093BCCu;  // GAME.BIN data: the third area's kind's parameter block
constexpr uint32_t PARAMS_0609388C = 0x0609388Cu;  // GAME.BIN data: a character kind's parameter block
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;       // screen placement of draw record R4
constexpr uint32_t F_0606F0E8 = 0x0606F0E8u;       // stats of actor R4 from its player's character record
constexpr uint32_t F_0606F474 = 0x0606F474u;       // stats of actor R4 from its parameter block
constexpr uint32_t F_0608403C = 0x0608403Cu;
constexpr uint32_t FREEZE = 0x0601DD6Du;                       // u8 non-zero: actors held still
constexpr uint32_t F_0609820C = 0x0609820Cu;                   // the actor routine past its first pushes
constexpr uint32_t F_0609944C = 0x0609944Cu;                   // actor routine: exit through the draw
constexpr uint32_t F_06099460 = 0x06099460u;                   // actor routine: exit to the next task state
constexpr uint32_t F_060994C4 = 0x060994C4u;                   // tail: pops R13, R14 and jumps to R2
constexpr uint32_t F_060994CA = 0x060994CAu;                   // tail: pops MACL, PR, R8-R14 and returns
constexpr sh2_saves SAVES_060981F8{14, 13, 12, 11, 10, 9, 8};  // 0609820C pushes the rest
constexpr sh2_saves SAVES_0609944C{14, 13, 12, 11, 10, 9, 8, SH2_PR};    // what is left after MACL
constexpr sh2_saves SAVES_06099490{12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // popped before 060994C4
}  // namespace stg
namespace stage {
// GAME.BIN (loaded at 0x06060000 while a stage runs).
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;  // screen placement of draw record R4
constexpr uint32_t F_0606F0E8 = 0x0606F0E8u;  // stats of actor R4 from its player's character record
constexpr uint32_t F_0606F474 = 0x0606F474u;  // stats of actor R4 from its parameter block
constexpr uint32_t F_0608403C = 0x0608403Cu;  // set-up of a kind (parameter block, scale)

// The actor routine of ST011.BIN and of the stages that hold its copy.
constexpr uint32_t FREEZE = 0x0601DD6Du;      // u8 kernel byte: non-zero holds the actors still
constexpr uint32_t F_0609820C = 0x0609820Cu;  // the actor routine past its first pushes
constexpr uint32_t F_0609944C = 0x0609944Cu;  // exit through the draw
constexpr uint32_t F_06099460 = 0x06099460u;  // exit to the next task state
constexpr uint32_t F_060994C4 = 0x060994C4u;  // tail: pops R13, R14 and jumps to R2
constexpr uint32_t F_060994CA = 0x060994CAu;  // tail: pops MACL, PR, R8-R14 and returns
constexpr sh2_saves SAVES_060981F8{14, 13, 12, 11, 10, 9, 8};            // 0609820C pushes PR and MACL
constexpr sh2_saves SAVES_0609944C{14, 13, 12, 11, 10, 9, 8, SH2_PR};    // what is left after MACL
constexpr sh2_saves SAVES_06099490{12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // popped before 060994C4
}  // namespace stage
namespace stg {
// The character kind of ST013.BIN's set-up routine 0609AA4C, which other stages hold at other addresses.
constexpr uint32_t PARAMS_0609370C = 0x0609370Cu;  // GAME.BIN data: that kind's parameter block
}  // namespace stg
namespace stg {
// Kind E of ST031.BIN, whose set-up routine 0609959C other stages hold at other addresses.
constexpr uint32_t PARAMS_06093C0C = 0x06093C0Cu;  // GAME.BIN data: that kind's parameter block
}  // namespace stg
namespace stg {
// ST032.BIN's set-ups of its sixth and seventh kinds and of two further types, which other stages hold
// at other addresses.
constexpr uint32_t PARAMS_0609418C = 0x0609418Cu;  // GAME.BIN data: a further type's parameter block
constexpr uint32_t PARAMS_060941CC = 0x060941CCu;  // GAME.BIN data: another further type's parameter block
constexpr uint32_t PARAMS_0609420C = 0x0609420Cu;  // GAME.BIN data: the sixth kind's parameter block
constexpr uint32_t PARAMS_0609424C = 0x0609424Cu;  // GAME.BIN data: the seventh kind's parameter block
}  // namespace stg
namespace stg {
// The fighter kind of ST051.BIN's set-up routine 06099CCC, which other stages hold at other addresses.
constexpr uint32_t PARAMS_0609394C = 0x0609394Cu;  // GAME.BIN data: that kind's parameter block
}  // namespace stg
namespace stg {
// Fighter kind D of ST021.BIN, whose set-up routine 060A220C another stage holds.
constexpr uint32_t PARAMS_060937CC = 0x060937CCu;  // GAME.BIN data: that kind's parameter block
}  // namespace stg
namespace stg {
// Kind E of ST031.BIN, which ST052.BIN holds 0x68EC higher: its action setters (the model's addresses)
// and the GAME.BIN services they call.
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;     // reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;     // clear the speeds and accelerations of actor R4
constexpr uint32_t F_0606D428 = 0x0606D428u;     // spend R5 points of actor R4; R0 low byte 0 when spent
constexpr uint32_t F_060995AA = 0x060995AAu;     // kind E: action 23
constexpr uint32_t F_060995DC = 0x060995DCu;     // kind E: action 24
constexpr uint32_t F_060995E4 = 0x060995E4u;     // kind E: action 24 from the delay slot of the reset's call
constexpr uint32_t F_0609960E = 0x0609960Eu;     // kind E: action 192
constexpr uint32_t F_06099616 = 0x06099616u;     // kind E: action 192 from the delay slot of the reset's call
constexpr uint32_t F_0609963A = 0x0609963Au;     // kind E: action 52
constexpr uint32_t F_06099666 = 0x06099666u;     // kind E: action 170
constexpr uint32_t F_06099670 = 0x06099670u;     // kind E: action 170 past the reset
constexpr uint32_t F_06099688 = 0x06099688u;     // kind E: action 162, 128.0 ahead
constexpr uint32_t F_06099708 = 0x06099708u;     // kind E: action 162, 256.0 ahead
constexpr uint32_t F_06099758 = 0x06099758u;     // kind E: action 162, 160.0 ahead
constexpr uint32_t F_06099770 = 0x06099770u;     // kind E: action 162, 160.0 ahead, past the reset
constexpr uint32_t F_060997A8 = 0x060997A8u;     // kind E: action 162, 384.0 ahead
constexpr uint32_t F_060997F2 = 0x060997F2u;     // kind E: the setters' shared pop of PR and R14
constexpr uint32_t F_060997F8 = 0x060997F8u;     // kind E: action 176
constexpr uint32_t F_06099818 = 0x06099818u;     // kind E: action 176's stance and carried speed (R0, R4)
constexpr uint32_t F_06099854 = 0x06099854u;     // kind E: action 217 for 64 points
constexpr uint32_t F_06099866 = 0x06099866u;     // kind E: action 217 once the points are paid
constexpr sh2_saves SAVES_060995AA{14, SH2_PR};  // every kind E setter
}  // namespace stg
namespace stg {
// Kind E's command checks (ST031.BIN's addresses) and what they call and read.
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;    // the standard command recognisers of actor R4
constexpr uint32_t F_0606925C = 0x0606925Cu;    // command recogniser: actor R4, table R5, slot R6
constexpr uint32_t KIND_E_SLOT8 = 0x06092F4Au;  // GAME.BIN data: kind E's recogniser slot 8 table
constexpr uint32_t KIND_E_SLOT9 = 0x06092F68u;  // GAME.BIN data: kind E's recogniser slot 9 table
constexpr uint32_t F_0609AD00 = 0x0609AD00u;    // kind E: the command checks
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;    // kind E: the command checks past the standard ones (R6 = 8)
}  // namespace stg
namespace stg {
// Kind E's ground control, commands and buttons and reaction step (ST031.BIN's addresses).
constexpr uint32_t F_0609AD22 = 0x0609AD22u;  // kind E: ground control
constexpr uint32_t F_0609AE30 = 0x0609AE30u;  // kind E: the commands and buttons; R0 = 1 when one started
constexpr uint32_t F_0609B08E = 0x0609B08Eu;  // kind E: the reaction step
constexpr uint32_t F_0609B09E = 0x0609B09Eu;  // kind E: the reaction step's second store (R0, R3, R4 loaded)
constexpr sh2_saves SAVES_0609AD22{14};
constexpr sh2_saves SAVES_0609AE30{14, 13, 12, SH2_PR};  // then a local word
}  // namespace stg
namespace stg31e {
// Kind E's computer control (ST031.BIN's addresses): the task routine and its push chain, the ground
// decision and the distance keeping step in the air.
constexpr uint32_t F_0609B102 = 0x0609B102u;  // kind E's control task: R3 = 48, then the chain
constexpr uint32_t F_0609B104 = 0x0609B104u;  // the chain: saves R14
constexpr uint32_t F_0609B106 = 0x0609B106u;  // saves R13
constexpr uint32_t F_0609B108 = 0x0609B108u;  // saves R12, then R13 = R4
constexpr uint32_t F_0609B10C = 0x0609B10Cu;  // saves R11
constexpr uint32_t F_0609B10E = 0x0609B10Eu;  // saves R10
constexpr uint32_t F_0609B110 = 0x0609B110u;  // saves R9
constexpr uint32_t F_0609B112 = 0x0609B112u;  // saves R8
constexpr uint32_t F_0609B114 = 0x0609B114u;  // saves PR, then the liveness test
constexpr uint32_t F_0609B138 = 0x0609B138u;  // the state machine (R1 = the event-mode byte)
constexpr uint32_t F_0609B2A0 = 0x0609B2A0u;  // state R0 stored, then the walk off's steps
constexpr uint32_t F_0609B342 = 0x0609B342u;  // kind E's ground decision, R4 = the control record
constexpr uint32_t F_0609B480 = 0x0609B480u;  // the decision's anti-air button 4
constexpr uint32_t F_0609B48E = 0x0609B48Eu;  // the decision's anti-air jump attack
constexpr uint32_t F_0609B4BE = 0x0609B4BEu;  // the distance keeping step with R0 = 124
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;  // its chain: saves R14
constexpr uint32_t F_0609B4C2 = 0x0609B4C2u;  // saves R13
constexpr uint32_t F_0609B4C4 = 0x0609B4C4u;  // saves R12
constexpr uint32_t F_0609B4C6 = 0x0609B4C6u;  // saves R11
constexpr uint32_t F_0609B4C8 = 0x0609B4C8u;  // saves R10
constexpr uint32_t F_0609B4CA = 0x0609B4CAu;  // saves R9
constexpr uint32_t F_0609B4CC = 0x0609B4CCu;  // saves R8
constexpr uint32_t F_0609B4CE = 0x0609B4CEu;  // saves PR, then the step
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // the step's depth difference on
constexpr uint32_t F_0609B552 = 0x0609B552u;  // the step's X bit toward the opponent on
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;  // the step's depth bit on (R0 = the depth offset)
constexpr uint32_t F_0609B63A = 0x0609B63Au;  // the step's one-in-16 command
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;  // the step's far-band press
constexpr sh2_saves SAVES_0609B102{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609B342{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two longwords
constexpr sh2_saves SAVES_0609B4C0{14, 13, 12, 11, 10, 9, 8, SH2_PR};
}  // namespace stg31e
namespace stg31e {
// Kind E's sprite object (ST031.BIN's addresses): its spawner and handler and their inner points.
constexpr uint32_t F_0609B6D4 = 0x0609B6D4u;  // the sprite object's handler, R4 = the object
constexpr uint32_t F_0609B744 = 0x0609B744u;  // the handler's set-up
constexpr uint32_t F_0609B782 = 0x0609B782u;  // the set-up's last stores
constexpr uint32_t F_0609B7B2 = 0x0609B7B2u;  // the vertical scale
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  // the frame load
constexpr uint32_t F_0609B80E = 0x0609B80Eu;  // the flip, pattern and placement
constexpr uint32_t F_0609B854 = 0x0609B854u;  // the screen test's lower Y bound
constexpr uint32_t F_0609B858 = 0x0609B858u;  // the screen test's upper Y bound
constexpr uint32_t F_0609B866 = 0x0609B866u;  // the draw
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;  // the free
constexpr uint32_t F_0609B8D4 = 0x0609B8D4u;  // the sprite object's spawner, R4 = the request
constexpr uint32_t F_0609B8E8 = 0x0609B8E8u;  // the spawner's allocation (R0 = the count)
constexpr uint32_t F_0609B8F8 = 0x0609B8F8u;  // past a successful allocation: R0 = 0, the clears, the copies
constexpr uint32_t F_0609B8FE = 0x0609B8FEu;  // the clears past the first
constexpr uint32_t F_0609B91A = 0x0609B91Au;  // the copies
constexpr uint32_t F_0609B92A = 0x0609B92Au;
constexpr uint32_t F_0609B94C = 0x0609B94Cu;
constexpr sh2_saves SAVES_0609B6D4{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609B8D4{14, 13, SH2_PR};
}  // namespace stg31e
namespace stg {
// Kind E's motion mode 17 (ST031.BIN's addresses) and the GAME.BIN services and records it uses.
constexpr uint32_t EFFECT_REQUEST = 0x06097908u;  // GAME.BIN's request record of the effect emitter
constexpr uint32_t F_0606F9C2 = 0x0606F9C2u;      // emit one effect from the request R4
constexpr uint32_t F_0606F434 = 0x0606F434u;      // copy the six stat bytes of R4 to R5
constexpr uint32_t F_060780CA = 0x060780CAu;      // spawner: effect object from request R4
constexpr uint32_t F_0607B5EA = 0x0607B5EAu;      // handler of a large object
constexpr uint32_t F_0607E040 = 0x0607E040u;      // handler of the beam object
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;      // record clearers of the object blocks
constexpr uint32_t F_0606CD04 = 0x0606CD04u;
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;
constexpr uint32_t F_0606CDB8 = 0x0606CDB8u;
constexpr uint32_t F_06099890 = 0x06099890u;  // kind E: motion mode 17
constexpr uint32_t F_0609996C = 0x0609996Cu;  // kind E: mode 17, the debris roll's test (T)
constexpr uint32_t F_060999B4 = 0x060999B4u;  // kind E: mode 17, the debris fields (R3, MACL, R4 = b)
constexpr uint32_t F_06099A48 = 0x06099A48u;  // kind E: mode 17, step 1 (R2 = the frame timer)
constexpr uint32_t F_06099AF0 = 0x06099AF0u;  // kind E: mode 17, the large object from its +156 store
constexpr sh2_saves SAVES_06099890{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // then a local word
// ST021.BIN's second kind, whose set-up and reaction step another stage's kind holds.
constexpr uint32_t PARAMS_06093ECC = 0x06093ECCu;  // GAME.BIN data: that kind's parameter block

constexpr uint32_t F_06069540 = 0x06069540u;  // GAME.BIN's switch on the pending reaction R0

// ST021.BIN's set-ups of two kinds that the VS stage 3 overlay holds too, and the GAME.BIN services of
// the stages' one-row action setters (stage_setter.h).
constexpr uint32_t F_0606C62E = 0x0606C62Eu;       // carry actor R4's horizontal speed into +212
constexpr uint32_t F_0606C66E = 0x0606C66Eu;       // facing of actor R4 from its held pad word
constexpr uint32_t PARAMS_0609374C = 0x0609374Cu;  // GAME.BIN data: a kind's parameter block
constexpr uint32_t PARAMS_0609364C = 0x0609364Cu;  // GAME.BIN data: a kind's parameter block (scale 1.5)
// Motion modes of ST05VS.BIN that other stages hold with the same code.
constexpr uint32_t F_0606F06C = 0x0606F06Cu;  // start a screen shake: record R4, strength R5, frames R6
constexpr uint32_t SHAKE = 0x060978B0u;       // GAME.BIN's shake_record
}  // namespace stg
namespace stg {
// The routines of the ST03 overlays that other stages hold at the same addresses: the endings of the
// control tasks (ST032.BIN's 060A53EE, ST03VS.BIN's 0609BB1C and 0609BB5A), the flying character type's
// set-up and its motion modes 26 and 28 (ST03VS.BIN's), and the GAME.BIN services they reach.
constexpr sh2_saves SAVES_060A53EE{14, 13, 12, SH2_PR};  // the frame 060A53EE pops
constexpr sh2_saves SAVES_0609BA5E{14, 13, 12, SH2_PR};  // the control task frame 0609BB1C, 0609BB5A pop
constexpr uint32_t PARAMS_06093C4C = 0x06093C4Cu;        // GAME.BIN data: the flying type's parameter block
constexpr uint32_t F_0606ACC0 = 0x0606ACC0u;             // landing of actor R4
constexpr uint32_t F_0606AD8C = 0x0606AD8Cu;             // the fall of actor R4
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;             // the computer guard reaction, R4 = a control record
}  // namespace stg
namespace stg {
// ST031.BIN's first and second own kinds, whose set-ups, recognisers, reaction step, attack tail and
// leap mode other stages hold at other addresses, and the GAME.BIN services they reach.
constexpr uint32_t PARAMS_0609354C = 0x0609354Cu;  // GAME.BIN data: the first kind's parameter block
constexpr uint32_t PARAMS_060935CC = 0x060935CCu;  // GAME.BIN data: the second kind's parameter block
}  // namespace stg
namespace stg {
// The leaping fighter's guard-attack choice (stage_leaper.h) and the GAME.BIN setters it reaches.
constexpr uint32_t F_0606AED8 = 0x0606AED8u;  // action setter: action 60 (airborne)
constexpr uint32_t F_0606B0BC = 0x0606B0BCu;  // action setter: action 176, the velocities kept
constexpr uint32_t F_0606B0DE = 0x0606B0DEu;  // action setter: action 177, the velocities kept
constexpr uint32_t F_0606B100 = 0x0606B100u;  // action setter: action 178, the velocities kept
}  // namespace stg
namespace stg {
// The standing turn of ST071.BIN's movement check (0609B0E4), which another stage holds.
constexpr sh2_saves SAVES_0609B0E4{14};  // the check's frame it pops
}  // namespace stg
namespace stg {
// The walk-or-stop tail of ST081.BIN's movement check (0609BC5C), which another stage holds.
constexpr sh2_saves SAVES_0609BC5C{14};  // the check's frame it pops
}  // namespace stg
namespace stg {
// GAME.BIN's knock-backs that ST031.BIN's flying kind starts from its reaction step (0609CAE0).
constexpr uint32_t F_0606B5B4 = 0x0606B5B4u;  // knock-back from the hit strength: action 100, mode 9
constexpr uint32_t F_0606B69C = 0x0606B69Cu;  // knock-back from the hit strength: action 100, mode 9
constexpr uint32_t F_0606B786 = 0x0606B786u;  // fixed knock-back: action 99, mode 9
constexpr uint32_t F_0606B7E8 = 0x0606B7E8u;  // fixed knock-back: action 99, mode 9
constexpr uint32_t F_0606B826 = 0x0606B826u;  // knock-back: action 111, mode 9
constexpr uint32_t F_0606B908 = 0x0606B908u;  // knock-back: action 111, mode 9
constexpr uint32_t F_0606B9F0 = 0x0606B9F0u;  // knock-back: action 111, mode 10
constexpr uint32_t F_0606BA8C = 0x0606BA8Cu;  // knock-back: action 111, mode 10
constexpr uint32_t F_0606BC82 = 0x0606BC82u;  // knock-back: action 115, mode 12
constexpr uint32_t F_0606BCC8 = 0x0606BCC8u;  // knock-back: action 102, mode 9
constexpr uint32_t F_0606BD60 = 0x0606BD60u;  // knock-back: action 113, mode 9
constexpr uint32_t F_0606BE0A = 0x0606BE0Au;  // knock-back: action 103, mode 9
constexpr uint32_t F_0606BE90 = 0x0606BE90u;  // knock-back: action 104, mode 9
}  // namespace stg

// The pieces of ST021.BIN's actor routine that other stages hold at the same addresses
// (guest/common/stage_st021_actor.cpp) and the rest of the routine that they run with each stage's kind
// tables (guest/common/stage_st021_actor_run.cpp): the GAME.BIN services they call, the kind tables'
// addresses, the routine's own pieces they continue in, and the frames they pop.
namespace stg21 {
constexpr uint32_t RES_DIR = 0x06095364u;      // GAME.BIN data: resource directory, 16 bytes per entry
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;   // read the pad of actor R4
constexpr uint32_t F_0606CF74 = 0x0606CF74u;   // decay the carried speeds of actor R4
constexpr uint32_t F_0606D044 = 0x0606D044u;   // keep actor R4 inside the horizontal bounds
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;   // screen placement of draw record R4
constexpr uint32_t F_0606D66E = 0x0606D66Eu;   // advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;   // load the current frame of animation block R4
constexpr uint32_t F_0606D782 = 0x0606D782u;   // boxes of the animation frame into the box lists
constexpr uint32_t F_0606F0E8 = 0x0606F0E8u;   // stats of actor R4 from its player's character record
constexpr uint32_t F_0606F474 = 0x0606F474u;   // stats of actor R4 from its parameter block
constexpr uint32_t F_06077FFC = 0x06077FFCu;   // spawn an effect object from spawn request R4
constexpr uint32_t F_06098276 = 0x06098276u;   // the set-up by kind (each stage's own table)
constexpr uint32_t SETUP_BASE = 0x06098290u;   // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x060982A0u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t F_0609864E = 0x0609864Eu;   // the running frame (each stage's own)
constexpr uint32_t PRE_BASE = 0x0609885Cu;     // a reaction case = this + its offset
constexpr uint32_t PRE_CASES = 0x06098860u;    // s16 x 84: reaction case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DDCu;    // a motion case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098DECu;   // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t F_06099380 =
    0x06099380u;  // the sub-step counter, then the next sub-step (each stage's own)
constexpr sh2_saves SAVES_060981A0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099472{13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // all but R14
constexpr sh2_saves SAVES_06099482{14};                                      // the last word
}  // namespace stg21
// The pieces of ST081.BIN's actor routine that other stages hold at the same addresses and its motion
// step, which they run with their own motion table (guest/common/stage_st081_actor.cpp): the GAME.BIN
// services they call, the motion table's address, the routine's own pieces they continue in, and the
// frames they pop.
namespace stg81 {
constexpr uint32_t RES_DIR = 0x06095364u;        // GAME.BIN data: resource directory, 16 bytes per entry
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;     // read the pad of actor R4
constexpr uint32_t F_0606CF74 = 0x0606CF74u;     // decay the carried speeds of actor R4
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;     // screen placement of draw record R4
constexpr uint32_t F_0606D66E = 0x0606D66Eu;     // advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;     // load the current frame of animation block R4
constexpr uint32_t F_0606D782 = 0x0606D782u;     // boxes of the animation frame into the box lists
constexpr uint32_t F_0606D044 = 0x0606D044u;     // keep actor R4 inside the horizontal bounds
constexpr uint32_t F_0606F0E8 = 0x0606F0E8u;     // stats of actor R4 from its player's character record
constexpr uint32_t F_0606F474 = 0x0606F474u;     // stats of actor R4 from its parameter block
constexpr uint32_t F_06077FFC = 0x06077FFCu;     // spawn an effect object from spawn request R4
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record (scratch)
constexpr uint32_t F_06085592 = 0x06085592u;     // a kind's motion step (motion case 928's second call)
constexpr uint32_t F_0608552C = 0x0608552Cu;     // that kind's control step (its first call)
constexpr uint32_t F_0608A170 = 0x0608A170u;     // a kind's motion step (motion case 544's second call)
constexpr uint32_t F_06098276 = 0x06098276u;     // the set-up by kind (each stage's own table)
constexpr uint32_t SETUP_BASE = 0x060982A8u;     // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x060982B8u;    // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t F_0609864E = 0x0609864Eu;     // the running frame (each stage's own)
constexpr uint32_t PRE_BASE = 0x06098874u;       // a reaction case = this + its offset
constexpr uint32_t PRE_CASES = 0x06098878u;      // s16 x 84: reaction case of each kind, from PRE_BASE
constexpr uint32_t F_06098DB8 = 0x06098DB8u;     // a sub-step's motion step (each stage's own table)
constexpr uint32_t STEP_BASE = 0x06098DF4u;      // a motion case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098E04u;     // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t F_060993B8 = 0x060993B8u;     // the placement (R0 = 187, R6 = the actor)
constexpr uint32_t F_06099420 = 0x06099420u;     // the next state, then the common exit
constexpr sh2_saves SAVES_060981B8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609948A{SH2_PR, SH2_MACL};                // the common exit's first two words
constexpr sh2_saves SAVES_06099450{11, 10, 9, 8, SH2_PR, SH2_MACL};  // the removal's first six words
constexpr sh2_saves SAVES_06099482{14, 13, 12};                      // the removal's last three words
constexpr sh2_saves SAVES_0609948E{14, 13, 12, 11, 10, 9, 8};        // past MACL and PR
}  // namespace stg81
// ST061.BIN's actor routine, which other stages hold at the same addresses with their own kind tables
// (guest/common/stage_st061_actor.cpp): the GAME.BIN services it calls, the kind tables' addresses, the
// routine's own pieces it continues in, and the frames it pops.
namespace stg61 {
constexpr uint32_t RES_DIR = 0x06095364u;        // GAME.BIN data: resource directory, 16 bytes per entry
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record (scratch)
constexpr uint32_t F_0606943C = 0x0606943Cu;     // the general motion step of actor R4
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;     // read the pad of actor R4
constexpr uint32_t F_0606CF74 = 0x0606CF74u;     // decay the carried speeds of actor R4
constexpr uint32_t F_0606D044 = 0x0606D044u;     // keep actor R4 inside the horizontal bounds
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;     // screen placement of draw record R4
constexpr uint32_t F_0606D66E = 0x0606D66Eu;     // advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;     // load the current frame of animation block R4
constexpr uint32_t F_0606D782 = 0x0606D782u;     // boxes of the animation frame into the box lists
constexpr uint32_t F_0606F0E8 = 0x0606F0E8u;     // stats of actor R4 from its player's character record
constexpr uint32_t F_0606F474 = 0x0606F474u;     // stats of actor R4 from its parameter block
constexpr uint32_t F_06077FFC = 0x06077FFCu;     // spawn an effect object from spawn request R4
constexpr uint32_t F_06098276 = 0x06098276u;     // the set-up by kind (each stage's own table)
constexpr uint32_t SETUP_BASE = 0x0609829Cu;     // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x060982ACu;    // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t F_0609864E = 0x0609864Eu;     // the running frame (each stage's own)
constexpr uint32_t PRE_BASE = 0x06098868u;       // a per-frame case = this + its offset
constexpr uint32_t PRE_CASES = 0x0609886Cu;      // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t F_06098DB8 = 0x06098DB8u;     // the motion dispatch of a sub-step (each stage's own)
constexpr uint32_t STEP_BASE = 0x06098DE8u;      // a motion case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098DF8u;     // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t F_0609947E = 0x0609947Eu;     // the routine's epilogue
constexpr sh2_saves SAVES_060981AC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099482{14, 13, 12, 11, 10, 9, 8};  // past MACL and PR
}  // namespace stg61
namespace stg101 {
// ST101.BIN's actor routine, which other stages hold at the same addresses with their own kind tables
// (guest/common/stage_st101_actor.cpp): the GAME.BIN services it calls, the kind tables' addresses and
// the frames it pushes.
constexpr uint32_t RES_DIR = 0x06095364u;        // GAME.BIN data: resource directory, 16 bytes per entry
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record (scratch)
constexpr uint32_t F_0606925C = 0x0606925Cu;     // GAME.BIN: command recogniser: actor R4, table R5, slot R6
constexpr uint32_t F_0606943C = 0x0606943Cu;     // GAME.BIN: the motion step of every actor
constexpr uint32_t F_06069540 = 0x06069540u;     // GAME.BIN: the pending-reaction dispatcher of actor R4
constexpr uint32_t F_0606AA00 = 0x0606AA00u;     // GAME.BIN: action setter: standing
constexpr uint32_t F_0606AA36 = 0x0606AA36u;     // GAME.BIN: action setter: action 18
constexpr uint32_t F_0606AA5C = 0x0606AA5Cu;     // GAME.BIN: action setter: stance down (20)
constexpr uint32_t F_0606AA84 = 0x0606AA84u;     // GAME.BIN: action setter: stance up (21)
constexpr uint32_t F_0606AAAC = 0x0606AAACu;     // GAME.BIN: action setter: turn
constexpr uint32_t F_0606AB1C = 0x0606AB1Cu;     // GAME.BIN: action setter: walk (22)
constexpr uint32_t F_0606AB4E = 0x0606AB4Eu;     // GAME.BIN: action setter: jump (25)
constexpr uint32_t F_0606ADC4 = 0x0606ADC4u;     // GAME.BIN: action setter: guard (40)
constexpr uint32_t F_0606AE20 = 0x0606AE20u;     // GAME.BIN: action setter: guard with jump bit (42)
constexpr uint32_t F_0606AE7C = 0x0606AE7Cu;     // GAME.BIN: action setter: guard in stance (44)
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;     // GAME.BIN: action setter: action 160
constexpr uint32_t F_0606AF3E = 0x0606AF3Eu;     // GAME.BIN: action setter: action 161
constexpr uint32_t F_0606AF70 = 0x0606AF70u;     // GAME.BIN: action setter: action 162
constexpr uint32_t F_0606AFA2 = 0x0606AFA2u;     // GAME.BIN: action setter: action 163
constexpr uint32_t F_0606B058 = 0x0606B058u;     // GAME.BIN: action setter: action 170
constexpr uint32_t F_0606B0BC = 0x0606B0BCu;     // GAME.BIN: action setter: action 176, the velocities kept
constexpr uint32_t F_0606B0DE = 0x0606B0DEu;     // GAME.BIN: action setter: action 177, the velocities kept
constexpr uint32_t F_0606B100 = 0x0606B100u;     // GAME.BIN: action setter: action 178, the velocities kept
constexpr uint32_t F_0606B122 = 0x0606B122u;     // GAME.BIN: action setter: action 179, the velocities kept
constexpr uint32_t F_0606B144 = 0x0606B144u;     // GAME.BIN: action 192 of actor R4
constexpr uint32_t F_0606C25C = 0x0606C25Cu;     // GAME.BIN: action setter: depth-plane change
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;     // GAME.BIN: reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;     // GAME.BIN: clear the speeds and accelerations of actor R4
constexpr uint32_t F_0606C62E = 0x0606C62Eu;     // GAME.BIN: carry the X speed of actor R4 into +212
constexpr uint32_t F_0606C66E = 0x0606C66Eu;     // GAME.BIN: facing of actor R4 from its held direction bits
constexpr uint32_t F_0606CE6E =
    0x0606CE6Eu;  // GAME.BIN: the standard command recognisers of actor R4 (slots 1-4, 6)
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;   // read the pad of actor R4
constexpr uint32_t F_0606CF74 = 0x0606CF74u;   // decay the carried speeds of actor R4
constexpr uint32_t F_0606D044 = 0x0606D044u;   // keep actor R4 inside the horizontal bounds
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;   // screen placement of draw record R4
constexpr uint32_t F_0606D66E = 0x0606D66Eu;   // advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;   // load the current frame of animation block R4
constexpr uint32_t F_0606D782 = 0x0606D782u;   // boxes of the animation frame into the box lists
constexpr uint32_t F_0606E0E0 = 0x0606E0E0u;   // GAME.BIN: a collision box of actor R4 from the box block R5
constexpr uint32_t F_0606F0E8 = 0x0606F0E8u;   // stats of actor R4 from its player's character record
constexpr uint32_t F_0606F474 = 0x0606F474u;   // stats of actor R4 from its parameter block
constexpr uint32_t F_06077FFC = 0x06077FFCu;   // spawn an effect object from spawn request R4
constexpr uint32_t F_0609965A = 0x0609965Au;   // fighter kind A: action 23, the run
constexpr uint32_t F_06099670 = 0x06099670u;   // fighter kind A: the run's stores after the resets
constexpr uint32_t F_06099690 = 0x06099690u;   // fighter kind A: action 24, the hop back
constexpr uint32_t F_060996CA = 0x060996CAu;   // fighter kind A: idle action 32
constexpr uint32_t F_060996FC = 0x060996FCu;   // fighter kind A: idle action 11
constexpr uint32_t F_06099728 = 0x06099728u;   // fighter kind A: idle action 64
constexpr uint32_t F_06099754 = 0x06099754u;   // fighter kind A: action 184, its own reaction
constexpr uint32_t F_06099770 = 0x06099770u;   // fighter kind A: action 184's stores after the action's
constexpr uint32_t F_060997B4 = 0x060997B4u;   // fighter kind A: action 168
constexpr uint32_t F_060997EC = 0x060997ECu;   // fighter kind A: action 171
constexpr uint32_t F_060997F2 = 0x060997F2u;   // fighter kind A: action 171 at its call of R3
constexpr uint32_t F_06099824 = 0x06099824u;   // fighter kind A: action 169
constexpr uint32_t F_06099862 = 0x06099862u;   // fighter kind A: action 216, the dash command's move
constexpr uint32_t F_06099866 = 0x06099866u;   // fighter kind A: the dash's first store
constexpr uint32_t F_06099898 = 0x06099898u;   // fighter kind A: motion mode 26
constexpr uint32_t F_0609990C = 0x0609990Cu;   // fighter kind A: motion mode 27
constexpr uint32_t F_06099942 = 0x06099942u;   // fighter kind A: motion mode 28
constexpr uint32_t F_0609996C = 0x0609996Cu;   // fighter kind A: motion mode 28's speed store
constexpr uint32_t F_060999A4 = 0x060999A4u;   // fighter kind A: motion mode 29
constexpr uint32_t F_060999E2 = 0x060999E2u;   // fighter kind A: command recognisers
constexpr uint32_t F_06099A04 = 0x06099A04u;   // fighter kind A: movement check
constexpr uint32_t F_06099A48 = 0x06099A48u;   // fighter kind A: the movement check from the attack rule
constexpr uint32_t F_06099AF0 = 0x06099AF0u;   // fighter kind A: the lowered turn's tail (R14 popped)
constexpr uint32_t F_06099B48 = 0x06099B48u;   // fighter kind A: the movement check's walk rule
constexpr uint32_t F_06099B90 = 0x06099B90u;   // fighter kind A: ground moves; R0 = 1 when started
constexpr uint32_t F_06099BCA = 0x06099BCAu;   // fighter kind A: the ground moves from the slot 3 test
constexpr uint32_t F_06099BE4 = 0x06099BE4u;   // fighter kind A: the ground moves from the slot 4 test
constexpr uint32_t F_06099C40 = 0x06099C40u;   // fighter kind A: the ground moves: button 4, none held
constexpr uint32_t F_06099C80 = 0x06099C80u;   // fighter kind A: the ground moves: action 161's box words
constexpr uint32_t F_06099CBE = 0x06099CBEu;   // fighter kind A: the ground moves: button 4, 0x20 held
constexpr uint32_t F_06099D1C = 0x06099D1Cu;   // fighter kind A: air attacks; R0 = 1 when started
constexpr uint32_t F_06099D26 = 0x06099D26u;   // fighter kind A: the air attacks' held word load
constexpr uint32_t F_06099D52 = 0x06099D52u;   // fighter kind A: the air attacks' action 177
constexpr uint32_t F_06099D8E = 0x06099D8Eu;   // fighter kind A: the dash command; R0 = 1 when started
constexpr uint32_t F_06099D98 = 0x06099D98u;   // fighter kind A: the dash command's slot 8 test
constexpr uint32_t F_06099D9C = 0x06099D9Cu;   // fighter kind A: the dash command's choice on T
constexpr uint32_t F_06099DF4 = 0x06099DF4u;   // fighter kind A: check step
constexpr uint32_t F_06099EC0 = 0x06099EC0u;   // fighter kind A: motion step
constexpr uint32_t F_06099EC8 = 0x06099EC8u;   // fighter kind A: motion step from the mode's read
constexpr uint32_t F_06099F1E = 0x06099F1Eu;   // fighter kind A: reaction step
constexpr uint32_t F_06099F20 = 0x06099F20u;   // fighter kind A: reaction step past the push of R14
constexpr uint32_t F_06099FBE = 0x06099FBEu;   // the walk-in control task, R4 = its record
constexpr uint32_t F_0609A398 = 0x0609A398u;   // the walk-in task: the fight's ending (frame on, R13)
constexpr uint32_t F_0609A3CC = 0x0609A3CCu;   // the walk-in task: the retreat past its resets
constexpr uint32_t F_0609A488 = 0x0609A488u;   // the walk-in task: the retreat's turn test
constexpr uint32_t F_0609A4DC = 0x0609A4DCu;   // the walk-in task's attack choice, R4 = the record
constexpr uint32_t F_0609A698 = 0x0609A698u;   // the choice: difficulty 1's draw below 64.0
constexpr uint32_t F_0609A6FE = 0x0609A6FEu;   // the choice: the opponent's floor case (T)
constexpr uint32_t F_0609A770 = 0x0609A770u;   // the choice: the height cases (T: not the higher)
constexpr uint32_t F_0609A7A4 = 0x0609A7A4u;   // the choice: both in the air (R5)
constexpr uint32_t F_0606C70E = 0x0606C70Eu;   // GAME.BIN: computer input toward the target
constexpr uint32_t F_0606C8B4 = 0x0606C8B4u;   // GAME.BIN: the second computer input step
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;   // GAME.BIN: computer guard reaction, record R4
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;   // GAME.BIN: clear of an object's +8 and +12
constexpr uint32_t F_0606CD04 = 0x0606CD04u;   // GAME.BIN: clear of the block at R4 (+76)
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;   // GAME.BIN: clear of the block at R4 (+100)
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;   // GAME.BIN: clear of the block at R4 (+120)
constexpr uint32_t F_0606EA28 = 0x0606EA28u;   // GAME.BIN: the nearest opponent of actor R4
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;   // GAME.BIN: a random opponent of actor R4
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;   // GAME.BIN: turn actor R4 toward R5
constexpr uint32_t F_0606EF58 = 0x0606EF58u;   // GAME.BIN: the success roll of actor R4
constexpr uint32_t F_060776F8 = 0x060776F8u;   // GAME.BIN: the handler of a sprite-effect task
constexpr uint32_t SETUP_BASE = 0x06098328u;   // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x06098338u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x060988F4u;     // a per-frame case = this + its offset
constexpr uint32_t PRE_CASES = 0x060988F8u;    // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098E74u;    // a motion case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098E84u;   // s16 x 84: motion case of each kind, from STEP_BASE
constexpr sh2_saves SAVES_06098238{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609948E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // past MACL
constexpr sh2_saves SAVES_0609965A{14, SH2_PR};  // every starter of the kind's own actions
constexpr sh2_saves SAVES_060999E2{14, SH2_PR};
constexpr sh2_saves SAVES_06099B90{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_06099D1C{SH2_PR};  // and one stack word, the held word
constexpr sh2_saves SAVES_06099D8E{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06099DF4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06099EC0{14, SH2_PR};                        // also the reaction step
constexpr sh2_saves SAVES_06099FBE{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the walk-in task
constexpr sh2_saves SAVES_0609A166{14, 13, 12, 11, 10};                // what its exit tail pops
constexpr sh2_saves SAVES_0609A4DC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals
}  // namespace stg101
namespace stg13 {
// ST013.BIN's actor routine, which other stages hold at the same addresses with their own kind tables
// (guest/common/stage_st013_actor.cpp): the GAME.BIN services it calls, the kind tables' addresses and
// the frame it pushes.
constexpr uint32_t RES_DIR = 0x06095364u;        // GAME.BIN data: resource directory, 16 bytes per entry
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record (scratch)
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;     // read the pad of actor R4
constexpr uint32_t F_0606CF74 = 0x0606CF74u;     // decay the carried speeds of actor R4
constexpr uint32_t F_0606D044 = 0x0606D044u;     // keep actor R4 inside the horizontal bounds
constexpr uint32_t F_0606D66E = 0x0606D66Eu;     // advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;     // load the current frame of animation block R4
constexpr uint32_t F_0606D782 = 0x0606D782u;     // boxes of the animation frame into the box lists
constexpr uint32_t F_06077FFC = 0x06077FFCu;     // spawn an effect object from spawn request R4
constexpr uint32_t SETUP_BASE = 0x060982D8u;     // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x060982E8u;    // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x060988A4u;       // a reaction case = this + its offset
constexpr uint32_t PRE_CASES = 0x060988A8u;      // s16 x 84: reaction case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098E24u;      // a motion case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098E34u;     // s16 x 84: motion case of each kind, from STEP_BASE
constexpr sh2_saves SAVES_060981E8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609944C{14};  // the draw exit's last word
}  // namespace stg13
namespace stg131 {
// ST131.BIN's actor routine, which other stages hold at the same addresses with their own kind tables
// (guest/common/stage_st131_actor.cpp): the GAME.BIN services it calls, the kind tables' addresses and
// the frame it pushes.
constexpr uint32_t RES_DIR = 0x06095364u;        // GAME.BIN data: resource directory, 16 bytes per entry
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record (scratch)
constexpr uint32_t F_0606943C = 0x0606943Cu;     // the general motion step of actor R4
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;     // read the pad of actor R4
constexpr uint32_t F_0606CF74 = 0x0606CF74u;     // decay the carried speeds of actor R4
constexpr uint32_t F_0606D044 = 0x0606D044u;     // keep actor R4 inside the horizontal bounds
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;     // screen placement of draw record R4
constexpr uint32_t F_0606D66E = 0x0606D66Eu;     // advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;     // load the current frame of animation block R4
constexpr uint32_t F_0606D782 = 0x0606D782u;     // boxes of the animation frame into the box lists
constexpr uint32_t F_0606F0E8 = 0x0606F0E8u;     // stats of actor R4 from its player's character record
constexpr uint32_t F_0606F474 = 0x0606F474u;     // stats of actor R4 from its parameter block
constexpr uint32_t F_06077FFC = 0x06077FFCu;     // spawn an effect object from spawn request R4
constexpr uint32_t F_0608403C = 0x0608403Cu;     // the set-up of GAME.BIN's kind of block 06093FCC
constexpr uint32_t SETUP_BASE = 0x06098288u;     // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x06098298u;    // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098854u;       // a per-frame case = this + its offset
constexpr uint32_t PRE_CASES = 0x06098858u;      // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DD4u;      // a sub-step case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098DE4u;     // s16 x 84: sub-step case of each kind, from STEP_BASE
constexpr sh2_saves SAVES_06098198{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
}  // namespace stg131
namespace stg151 {
// ST151.BIN's actor routine, which other stages hold at the same addresses with their own kind tables
// (guest/common/stage_st151_actor.cpp): the kind tables' addresses and the services it calls.
constexpr uint32_t RES_DIR = 0x06095364u;        // GAME.BIN data: resource directory, 16 bytes per entry
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record (scratch)
constexpr uint32_t F_0606943C = 0x0606943Cu;     // the general motion step of actor R4
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;     // read the pad of actor R4
constexpr uint32_t F_0606CF74 = 0x0606CF74u;     // decay the carried speeds of actor R4
constexpr uint32_t F_0606D044 = 0x0606D044u;     // keep actor R4 inside the horizontal bounds
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;     // screen placement of draw record R4
constexpr uint32_t F_0606D66E = 0x0606D66Eu;     // advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;     // load the current frame of animation block R4
constexpr uint32_t F_0606D782 = 0x0606D782u;     // boxes of the animation frame into the box lists
constexpr uint32_t F_0606F0E8 = 0x0606F0E8u;     // stats of actor R4 from its player's character record
constexpr uint32_t F_0606F474 = 0x0606F474u;     // stats of actor R4 from its parameter block
constexpr uint32_t F_06077FFC = 0x06077FFCu;     // spawn an effect object from spawn request R4
constexpr uint32_t SETUP_BASE = 0x06098264u;     // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x06098274u;    // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098830u;       // a per-frame case = this + its offset
constexpr uint32_t PRE_CASES = 0x06098834u;      // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DB0u;      // a motion case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098DC0u;     // s16 x 84: motion case of each kind, from STEP_BASE
constexpr sh2_saves SAVES_06098174{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
}  // namespace stg151
namespace stg242 {
// ST242.BIN's actor routine, whose pieces ST301.BIN holds at the same addresses
// (guest/common/stage_st242_actor.cpp): the entries the pieces reach that each stage has of its own.
constexpr uint32_t RES_DIR = 0x06095364u;     // GAME.BIN data: resource directory, 16 bytes per entry
constexpr uint32_t F_0606943C = 0x0606943Cu;  // GAME.BIN: the common motion step of actor R4
constexpr uint32_t F_0606CF74 = 0x0606CF74u;  // GAME.BIN: decay the carried speeds of actor R4
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;  // GAME.BIN: screen placement of draw record R4
constexpr uint32_t F_0606D66E = 0x0606D66Eu;  // GAME.BIN: advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;  // GAME.BIN: load the current frame of animation block R4
constexpr uint32_t F_0606D782 = 0x0606D782u;  // GAME.BIN: boxes of the animation frame into the box lists
constexpr uint32_t F_0606F0E8 = 0x0606F0E8u;  // GAME.BIN: stats of actor R4 from its player's record
constexpr uint32_t F_0606F474 = 0x0606F474u;  // GAME.BIN: stats of actor R4 from its parameter block
constexpr uint32_t F_06089186 = 0x06089186u;  // GAME.BIN: a kind's second motion routine
constexpr uint32_t F_0608A0FE = 0x0608A0FEu;  // GAME.BIN: a kind's first motion routine
constexpr uint32_t F_0608A170 = 0x0608A170u;  // GAME.BIN: a kind's second motion routine
constexpr uint32_t F_0609820C = 0x0609820Cu;  // the set-up switch (each stage's own table)
constexpr uint32_t F_0609864E = 0x0609864Eu;  // the per-frame step (each stage's own table)
constexpr uint32_t F_06098DB8 = 0x06098DB8u;  // the motion switch (each stage's own table)
constexpr uint32_t F_06099482 =
    0x06099482u;  // the per-frame stage routine past its first push (each stage's own)
constexpr uint32_t SETUP_BASE = 0x06098274u;     // a set-up case = this + its displacement
constexpr uint32_t SETUP_CASES = 0x06098284u;    // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098840u;       // a per-frame case = this + its displacement
constexpr uint32_t PRE_CASES = 0x06098844u;      // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DC0u;      // a motion case = this + its displacement
constexpr uint32_t STEP_CASES = 0x06098DD0u;     // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record (scratch)
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;     // GAME.BIN: read the pad of actor R4
constexpr uint32_t F_0606D044 = 0x0606D044u;     // GAME.BIN: keep actor R4 inside the horizontal bounds
constexpr uint32_t F_06077FFC = 0x06077FFCu;     // GAME.BIN: spawn an effect object from spawn request R4
constexpr sh2_saves SAVES_06098184{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_0609941C{10, 9, 8, SH2_PR, SH2_MACL};  // popped before the removal's last jump
}  // namespace stg242
// ST043.BIN's actor routine, which other stages hold at the same addresses with their own kind tables
// (guest/common/stage_st043_actor_run.cpp): the GAME.BIN services it calls, the kind tables' addresses
// and the frame it pops.
namespace stg43 {
constexpr uint32_t RES_DIR = 0x06095364u;        // GAME.BIN data: resource directory, 16 bytes per entry
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record (scratch)
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;     // GAME.BIN: read the pad of actor R4
constexpr uint32_t F_0606CF74 = 0x0606CF74u;     // GAME.BIN: decay the carried speeds of actor R4
constexpr uint32_t F_0606D044 = 0x0606D044u;     // GAME.BIN: keep actor R4 inside the horizontal bounds
constexpr uint32_t F_0606D66E = 0x0606D66Eu;     // GAME.BIN: advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;     // GAME.BIN: load the current frame of animation block R4
constexpr uint32_t F_0606D782 = 0x0606D782u;     // GAME.BIN: boxes of the animation frame into the box lists
constexpr uint32_t F_06077FFC = 0x06077FFCu;     // GAME.BIN: spawn an effect object from spawn request R4
constexpr uint32_t SETUP_BASE = 0x060982E4u;     // a set-up case = this + its displacement
constexpr uint32_t SETUP_CASES = 0x060982F4u;    // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x060988B0u;       // a per-frame case = this + its displacement
constexpr uint32_t PRE_CASES = 0x060988B4u;      // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098E30u;      // a motion case = this + its displacement
constexpr uint32_t STEP_CASES = 0x06098E40u;     // s16 x 84: motion case of each kind, from STEP_BASE
constexpr sh2_saves SAVES_060981F4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
// The escorts' recoil reactions (stage_held_st043_escort_recoil.cpp), which ST272.BIN's satellites hold
// 0x8D4 lower.
constexpr uint32_t F_0609E62A = 0x0609E62Au;  // the recoil of an even reaction byte, R4 = the escort
constexpr uint32_t F_0609E6C0 = 0x0609E6C0u;  // the recoil of an odd reaction byte
constexpr uint32_t F_0606C612 = 0x0606C612u;  // GAME.BIN: clear the speeds and accelerations of actor R4
constexpr uint32_t F_0606B4B4 = 0x0606B4B4u;  // GAME.BIN: the accelerations of actor R4 from its weight
constexpr sh2_saves SAVES_0609E62A{14, 13, SH2_PR, SH2_MACL};  // both recoil reactions
}  // namespace stg43
namespace stg {
// The pieces of ST051.BIN's dash-charge control routine that other stages hold at the same addresses
// (guest/common/stage_st051.cpp), and the frame they pop.
constexpr sh2_saves SAVES_0609B66E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the control routine's frame
constexpr uint32_t F_0609BB8C =
    0x0609BB8Cu;  // the attack decision that 0609BB8A runs on into (each stage's own)
}  // namespace stg
namespace stg {
// ST05VS.BIN's kind B parameter-block setter, held by later stages at the same code.
constexpr uint32_t PARAMS_0609404C = 0x0609404Cu;  // GAME.BIN data: kind B's parameter block
// Fighter kind P of ST05VS.BIN, whose set-up routine 0609A034 other stages hold at other addresses.
constexpr uint32_t PARAMS_0609390C = 0x0609390Cu;  // GAME.BIN data: that kind's parameter block
// Kind A of ST051.BIN, which ST05VS.BIN holds 0x264 lower: its action setters, teleports and effect
// request, its rising jump (motion mode 27) and its recogniser update (the model's addresses), and what
// they call and read.
constexpr uint32_t KIND_A_SLOT10 = 0x06092CBCu;  // GAME.BIN data: kind A's recogniser slot 10 table
constexpr uint32_t KIND_A_SLOT11 = 0x06092CD4u;  // GAME.BIN data: kind A's recogniser slot 11 table
constexpr uint32_t KIND_A_SLOT8 = 0x06092CECu;   // GAME.BIN data: kind A's recogniser slot 8 table
constexpr uint32_t KIND_A_SLOT12 = 0x06092E96u;  // GAME.BIN data: kind A's recogniser slot 12 table
constexpr uint32_t KIND_A_SLOT13 = 0x06092EAEu;  // GAME.BIN data: kind A's recogniser slot 13 table
constexpr uint32_t CAMERA_X = 0x06097880u;       // s32 camera_record +388: the camera X
constexpr uint32_t F_0609CC58 = 0x0609CC58u;     // ST021.BIN's kind A: motion mode 26, the leap
constexpr uint32_t F_0609CD70 = 0x0609CD70u;     // ST021.BIN's kind A: motion mode 27, the dash
constexpr uint32_t F_0609CDD4 = 0x0609CDD4u;     // ST021.BIN's kind A: motion mode 28, the twin throw
constexpr uint32_t F_0609D05C = 0x0609D05Cu;     // ST021.BIN's kind A: motion mode 29, the charge
constexpr uint32_t F_0609D516 = 0x0609D516u;     // kind A: run (action 23)
constexpr uint32_t F_0609D522 = 0x0609D522u;     // ST021.BIN's kind A: the movement check
constexpr uint32_t F_0609D548 = 0x0609D548u;     // kind A: stop (action 24)
constexpr uint32_t F_0609D54E = 0x0609D54Eu;     // kind A: the stop's first call (R3 = its routine)
constexpr uint32_t F_0609D55E = 0x0609D55Eu;     // kind A: stop, the common tail past the action store
constexpr uint32_t F_0609D574 = 0x0609D574u;     // kind A: reaction 184 on the floor
constexpr uint32_t F_0609D5A8 = 0x0609D5A8u;     // kind A: dash attack (action 161)
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;     // kind A: dash attack past its calls (R0 = 86)
constexpr uint32_t F_0609D5EC = 0x0609D5ECu;     // kind A: dive (action 176)
constexpr uint32_t F_0609D5F4 = 0x0609D5F4u;     // kind A: the first leap past its reset's call
constexpr uint32_t F_0609D622 = 0x0609D622u;     // kind A: straight dive (action 177)
constexpr uint32_t F_0609D688 = 0x0609D688u;     // kind A: float (action 178), a quarter of the speeds
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;  // kind A: rising jump (action 216); ST021.BIN's: ground moves
constexpr uint32_t F_0609D718 = 0x0609D718u;  // kind A: long rising jump (action 216)
constexpr uint32_t F_0609D72C = 0x0609D72Cu;  // kind A: long rising jump from its last call's delay slot
constexpr uint32_t F_0609D75E = 0x0609D75Eu;  // kind A: steered glide (action 223)
constexpr uint32_t F_0609D790 = 0x0609D790u;  // kind A: fast steered glide (action 224)
constexpr uint32_t F_0609D7FC = 0x0609D7FCu;  // kind A: the puff's effect request from actor R4
constexpr uint32_t F_0609D824 = 0x0609D824u;  // kind A: effect request from its scale store on
constexpr uint32_t F_0609D848 = 0x0609D848u;  // ST021.BIN's kind A: the airborne attack check
constexpr uint32_t F_0609D87E = 0x0609D87Eu;  // ST021.BIN's kind A: the airborne attack check, down held
constexpr uint32_t F_0609D850 = 0x0609D850u;  // kind A: teleport 192.0 left of the camera
constexpr uint32_t F_0609D88C = 0x0609D88Cu;  // kind A: teleport to the camera
constexpr uint32_t F_0609D8A0 = 0x0609D8A0u;  // kind A: teleport to the camera, the action store (R0, R3)
constexpr uint32_t F_0609D8C4 = 0x0609D8C4u;  // kind A: teleport 192.0 right of the camera
                                              // ST021.BIN's: the airborne attack check, down not held
constexpr uint32_t F_0609D4D4 = 0x0609D4D4u;  // ST021.BIN's kind A: the command recognisers
constexpr uint32_t F_0609D8F2 = 0x0609D8F2u;  // ST021.BIN's kind A: the special move check
constexpr uint32_t F_0609D980 = 0x0609D980u;  // kind A: motion mode 27, the rising jump
constexpr uint32_t F_0609D990 = 0x0609D990u;  // kind A: mode 27 at its frame test's branch (T)
constexpr uint32_t F_0609D99E = 0x0609D99Eu;  // kind A: mode 27 at the speed's bleed (R4 = the speed)
constexpr uint32_t F_0609D9D0 = 0x0609D9D0u;  // kind A: mode 27 at the X store (R0 = 124, R4 = X)
constexpr uint32_t F_0609DA02 = 0x0609DA02u;  // kind A: mode 27 at the gravity (R3 = the acceleration)
constexpr uint32_t F_0609DA54 = 0x0609DA54u;  // ST021.BIN's kind A: the input checks by the check byte
constexpr uint32_t F_0609DAAE = 0x0609DAAEu;  // ST021.BIN's kind A: the motion step
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;  // ST021.BIN's kind A: the motion step's re-run test
constexpr uint32_t F_0609DAE6 = 0x0609DAE6u;  // ST021.BIN's kind A: the motion step's mode-29 case
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;  // kind A: recogniser update, one instruction ahead;
                                              // ST021.BIN's: the motion step's call of R3
constexpr uint32_t F_0609DAF2 = 0x0609DAF2u;  // kind A: recogniser update
constexpr uint32_t F_0609DB04 = 0x0609DB04u;  // kind A: recogniser update past the standard ones
constexpr uint32_t F_0609DB14 = 0x0609DB14u;  // kind A: recogniser update at slot 11's call
constexpr uint32_t F_0609DB18 = 0x0609DB18u;  // ST021.BIN's kind A: the action step
constexpr uint32_t F_0609E946 = 0x0609E946u;  // the effect object's spawner from request R4
constexpr sh2_saves SAVES_0609D516{14, SH2_PR};      // every kind A setter
constexpr sh2_saves SAVES_0609D980{14, SH2_PR};      // kind A's mode 27
constexpr sh2_saves SAVES_0609DAF2{14, 13, SH2_PR};  // kind A's recogniser update
// Kind A of ST051.BIN, which ST05VS.BIN holds 0x264 lower: its input checks, motion step, reaction step
// and computer control (the model's addresses), the kind's starters and motion modes they call, and the
// GAME.BIN services and records they use.
constexpr uint32_t CAMERA = 0x060976FCu;       // GAME.BIN's camera_record
constexpr uint32_t BOX_REQUEST = 0x0609793Cu;  // GAME.BIN's box request record of F_0606E0E0
constexpr uint32_t F_0606943C = 0x0606943Cu;   // the motion step of every actor (modes below 26)
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;   // action setter: action 160
constexpr uint32_t F_0606AF70 = 0x0606AF70u;   // action setter: action 162
constexpr uint32_t F_0606AFA2 = 0x0606AFA2u;   // action setter: action 163
constexpr uint32_t F_0606AFD4 = 0x0606AFD4u;   // action setter: action 168
constexpr uint32_t F_0606B058 = 0x0606B058u;   // action setter: action 170
constexpr uint32_t F_0606B144 = 0x0606B144u;   // action setter: action 192
constexpr uint32_t F_0606C55E = 0x0606C55Eu;   // action setter: action 46
constexpr uint32_t F_0606C70E = 0x0606C70Eu;   // computer input toward the target of control record R4
constexpr uint32_t F_0606E0E0 = 0x0606E0E0u;   // a collision box of actor R4 from the box request R5
constexpr uint32_t F_0606EA28 = 0x0606EA28u;   // the nearest opponent of actor R4, or 0
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;   // a random opponent of actor R4, or 0
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;   // face the target R5: the simulated pad of actor R4
constexpr uint32_t F_0606EF58 = 0x0606EF58u;   // success roll of actor R4
constexpr uint32_t F_0606EFDA = 0x0606EFDAu;   // scale pulse of stretch block R4, amplitude R5, step R6
constexpr uint32_t F_0609D900 = 0x0609D900u;   // kind A: motion mode 26 (dive)
constexpr uint32_t F_0609DA34 = 0x0609DA34u;   // kind A: motion mode 28 (steered glide)
constexpr uint32_t F_0609DB6C = 0x0609DB6Cu;   // kind A: movement check (bit 0)
constexpr uint32_t F_0609DCB4 = 0x0609DCB4u;   // kind A: attack check (bit 1)
constexpr uint32_t F_0609DD34 = 0x0609DD34u;   // kind A: attack check from the stop command's test
constexpr uint32_t F_0609DD54 = 0x0609DD54u;   // kind A: attack check from the buttons
constexpr uint32_t F_0609DE4A = 0x0609DE4Au;   // kind A: extra attack check (bit 3)
constexpr uint32_t F_0609DE5C = 0x0609DE5Cu;   // kind A: extra attack check past its reads (R2, R3, R5, R7)
constexpr uint32_t F_0609DEA0 = 0x0609DEA0u;   // kind A: command-move check (bit 2)
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;   // kind A: command-move check past its first pushes
constexpr uint32_t F_0609DF74 = 0x0609DF74u;   // kind A: command-move check: done byte R0 cleared, R0 = 1
constexpr uint32_t F_0609DF96 = 0x0609DF96u;   // kind A: command-move check: slot 12 with button 0x01
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;   // kind A: command-move check: 0x04 past slot 10
constexpr uint32_t F_0609E03C = 0x0609E03Cu;   // kind A: glide-command check (bit 4)
constexpr uint32_t F_0609E0E6 = 0x0609E0E6u;   // kind A: input-check dispatcher
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;   // kind A: input-check dispatcher past the push of R14
constexpr uint32_t F_0609E0F6 = 0x0609E0F6u;   // kind A: the input checks from the flag tests (R0 = 273)
constexpr uint32_t F_0609E10C = 0x0609E10Cu;   // kind A: input-check dispatcher at the command check's return
constexpr uint32_t F_0609E13C =
    0x0609E13Cu;  // kind A: the input checks' extra-check call (T = flag 0x08 clear)
constexpr uint32_t F_0609E14C = 0x0609E14Cu;  // kind A: motion step
constexpr uint32_t F_0609E16C = 0x0609E16Cu;  // kind A: motion step at the pulse's call (R2, R6 = 64)
constexpr uint32_t F_0609E19E = 0x0609E19Eu;  // kind A: motion step at the re-run test
constexpr uint32_t F_0609E1DE = 0x0609E1DEu;  // kind A: reaction step
constexpr uint32_t F_0609E1FA = 0x0609E1FAu;  // kind A: reaction step from the acceleration test
constexpr uint32_t F_0609E202 =
    0x0609E202u;  // kind A: the reaction step's button test (R0 = the pressed word)
constexpr uint32_t F_0609E230 = 0x0609E230u;  // kind A: control task
constexpr uint32_t F_0609E23A = 0x0609E23Au;  // kind A: control task past its register pushes
constexpr uint32_t F_0609E34C = 0x0609E34Cu;  // kind A: control task at the nearest search's return
constexpr uint32_t F_0609E3AE = 0x0609E3AEu;  // kind A: control task past state 18's attack choice
constexpr uint32_t F_0609E40E = 0x0609E40Eu;  // kind A: computer attack choice
constexpr uint32_t F_0609E5D2 = 0x0609E5D2u;  // kind A: attack choice: the press (R1 held, R2 pressed)
constexpr uint32_t F_0609E612 = 0x0609E612u;  // kind A: attack choice past the floor tests
constexpr sh2_saves SAVES_0609DB6C{14};       // movement check
constexpr sh2_saves SAVES_0609DCB4{14, 13, 12, 11, SH2_PR};            // attack check
constexpr sh2_saves SAVES_0609DE4A{SH2_PR};                            // extra attack check
constexpr sh2_saves SAVES_0609DEA0{14, 13, SH2_PR};                    // command-move check
constexpr sh2_saves SAVES_0609E03C{14, SH2_PR};                        // glide-command check
constexpr sh2_saves SAVES_0609E0E6{14, SH2_PR};                        // input-check dispatcher
constexpr sh2_saves SAVES_0609E14C{14, SH2_PR};                        // motion step
constexpr sh2_saves SAVES_0609E1DE{14, SH2_PR};                        // reaction step
constexpr sh2_saves SAVES_0609E230{14, 13, 12, 11, SH2_PR};            // control task
constexpr sh2_saves SAVES_0609E40E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // attack choice
// The special fighter's air-attack check of ST051.BIN, which ST05VS.BIN's kind B holds 0x28FA higher.
constexpr uint32_t F_0609CA6A = 0x0609CA6Au;  // the check: the guard bit, then the pressed buttons
constexpr uint32_t F_0609CA98 = 0x0609CA98u;  // its button tests (R0 the held word, R5 the pressed one)
constexpr sh2_saves SAVES_0609CA6A{SH2_PR};   // then a word for the held word
// The attack choice that the special fighter's and kind B's control tasks run (stage_special_choice.h).
// Their control task (stage_special_ctl.h).
// The special fighter of ST051.BIN (the model's addresses), which ST05VS.BIN holds 0x1294 lower: its move
// starters, its dashes, its point-costing attack and its command update, and what they call and read.
constexpr uint32_t F_0606C4EC = 0x0606C4ECu;       // action setter: action 9, timer from the points
constexpr uint32_t F_06077FFC = 0x06077FFCu;       // spawn an effect object from spawn request R4
constexpr uint32_t F_0607CBDA = 0x0607CBDAu;       // handler of the attack's companion object
constexpr uint32_t F_0607D306 = 0x0607D306u;       // handler of the attack's effect objects
constexpr uint32_t CMD_SLOT8_2CBC = 0x06092CBCu;   // GAME.BIN data: command table of slot 8
constexpr uint32_t CMD_SLOT9_2CD4 = 0x06092CD4u;   // GAME.BIN data: command table of slot 9
constexpr uint32_t CMD_SLOT10_2CEC = 0x06092CECu;  // GAME.BIN data: command table of slot 10
constexpr uint32_t CMD_SLOT15_2D2E = 0x06092D2Eu;  // GAME.BIN data: command table of slot 15
constexpr uint32_t CMD_SLOT14_2D3A = 0x06092D3Au;  // GAME.BIN data: command table of slot 14
constexpr uint32_t CMD_SLOT12_2E96 = 0x06092E96u;  // GAME.BIN data: command table of slot 12
constexpr uint32_t CMD_SLOT13_2EAE = 0x06092EAEu;  // GAME.BIN data: command table of slot 13
constexpr uint32_t F_0609BED2 = 0x0609BED2u;       // special fighter: action 23
constexpr uint32_t F_0609BF04 = 0x0609BF04u;       // special fighter: action 24
constexpr uint32_t F_0609BF36 = 0x0609BF36u;       // special fighter: action 184 (on the floor)
constexpr uint32_t F_0609BF6A = 0x0609BF6Au;       // special fighter: action 216 (the low leap)
constexpr uint32_t F_0609BFB0 = 0x0609BFB0u;       // special fighter: action 217 (the high leap)
constexpr uint32_t F_0609C034 = 0x0609C034u;       // special fighter: action 218 (the short dash)
constexpr uint32_t F_0609C058 = 0x0609C058u;       // starters' tail: +136 = R3, +212 = R4, return
constexpr uint32_t F_0609C066 = 0x0609C066u;       // special fighter: action 219 (the long dash)
constexpr uint32_t F_0609C098 = 0x0609C098u;       // special fighter: action 220
constexpr uint32_t F_0609C0C4 = 0x0609C0C4u;       // special fighter: action 221 for 64 points
constexpr uint32_t F_0609C208 = 0x0609C208u;       // special fighter: motion mode 27 (the short dash)
constexpr uint32_t F_0609C24C = 0x0609C24Cu;       // mode 27: the move and the release (R3, R4, R5)
constexpr uint32_t F_0609C2D2 = 0x0609C2D2u;       // mode 27: the record's facing and order, the spawn
constexpr uint32_t F_0609C2EC = 0x0609C2ECu;       // special fighter: motion mode 28 (the long dash)
constexpr uint32_t F_0609C378 = 0x0609C378u;       // mode 28: the record and the spawn (R0 = 124)
constexpr uint32_t F_0609C3D4 = 0x0609C3D4u;       // special fighter: motion mode 29 (the attack)
constexpr uint32_t F_0609C624 = 0x0609C624u;       // mode 29: the frame-5 object's set-up (R0 = 187)
constexpr uint32_t F_0609C6C4 = 0x0609C6C4u;       // special fighter: the command recognisers
constexpr sh2_saves SAVES_0609BED2{14, SH2_PR};    // every starter, the dashes, the command update
constexpr sh2_saves SAVES_0609C3D4{14, 13, 12, 11, SH2_PR};  // the attack (R11..R14 popped last)
// Its per-frame steps (stage_held_special_steps.cpp): the flag checks, the motion and reaction steps, and
// the checks and modes they call.
constexpr uint32_t F_0609C0FA = 0x0609C0FAu;     // special fighter: motion mode 26 (the leap, a plain body)
constexpr uint32_t F_0609C712 = 0x0609C712u;     // special fighter: the move-input check (a plain body)
constexpr uint32_t F_0609C8D2 = 0x0609C8D2u;     // special fighter: the ground-attack check
constexpr uint32_t F_0609C9BE = 0x0609C9BEu;     // the ground-attack check's attack box past +4
constexpr uint32_t F_0609CAF0 = 0x0609CAF0u;     // special fighter: the command-move check
constexpr uint32_t F_0609CCA0 = 0x0609CCA0u;     // special fighter: the flag checks, a pending reaction first
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;     // special fighter: the flag checks themselves
constexpr uint32_t F_0609CD0E = 0x0609CD0Eu;     // special fighter: the motion step
constexpr uint32_t F_0609CD6C = 0x0609CD6Cu;     // special fighter: the reaction step
constexpr sh2_saves SAVES_0609CCA0{14, SH2_PR};  // the flag checks and the steps
constexpr sh2_saves SAVES_0609C8D2{14, 13, 12, 11, SH2_PR};            // then a word for the held bits
constexpr sh2_saves SAVES_0609CAF0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then four longwords
}  // namespace stg
namespace stg {
// The animated effect object of the stage 05 overlays (ST051.BIN's addresses; ST05VS.BIN holds it 0x264
// lower): its handler and spawner, and the GAME.BIN services and data they use.
constexpr uint32_t F_0606D66E = 0x0606D66Eu;  // advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;  // load the current frame of animation block R4
constexpr uint32_t EFFECT_LOOK =
    0x060956C4u;  // GAME.BIN data: 3 u32, the objects' pattern, animation, box tables
constexpr uint32_t F_0609E784 = 0x0609E784u;  // effect object: the handler
constexpr uint32_t F_0609E818 = 0x0609E818u;  // effect object: the playing step (the handler's frame)
constexpr sh2_saves SAVES_0609E784{14, 13, 12, SH2_PR, SH2_MACL};  // the handler
constexpr sh2_saves SAVES_0609E946{14, 13, SH2_PR};                // the spawner
// The tail of ST05VS.BIN's special fighter's attack choice that other stages hold with the same code
// (guest/common/stage_st05vs_special.cpp), and the frame it pops.
constexpr sh2_saves SAVES_0609BC54{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two longwords of locals
}  // namespace stg
namespace stg {
// Tails of the stages' movement checks that other stages hold with the same code, and the frames they pop.
constexpr sh2_saves SAVES_0609BA70{14};  // ST031.BIN's first kind's movement check: R14 only
}  // namespace stg
namespace stg {
// ST061.BIN's routines that other stages hold with the same code (guest/common/stage_st061.cpp).
constexpr uint32_t PARAMS_060938CC = 0x060938CCu;  // GAME.BIN data: a kind's parameter block
constexpr sh2_saves SAVES_0609BC1C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the attack input, then two words
constexpr sh2_saves SAVES_0609D528{14};                                // the kinds' move checks: R14 only
constexpr sh2_saves SAVES_0609D91E{14, 13, 12, SH2_PR};                // the command checks, then 16 bytes
constexpr sh2_saves SAVES_0609DEBC{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // the computer decision, then two words
}  // namespace stg
namespace stg {
// ST071.BIN's routines that other stages hold with the same code (guest/common/stage_st071.cpp).
constexpr uint32_t PARAMS_06093E4C = 0x06093E4Cu;  // GAME.BIN data: kind C's parameter block
constexpr uint32_t PARAMS_06093A8C = 0x06093A8Cu;  // GAME.BIN data: the walkers' parameter blocks, 1 to 5
constexpr uint32_t PARAMS_06093ACC = 0x06093ACCu;
constexpr uint32_t PARAMS_06093B0C = 0x06093B0Cu;
constexpr uint32_t PARAMS_06093B4C = 0x06093B4Cu;
constexpr uint32_t PARAMS_06093B8C = 0x06093B8Cu;
constexpr sh2_saves SAVES_0609F598{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the control task, then a word
}  // namespace stg
namespace stg {
// ST091.BIN's routines that other stages hold with the same code (guest/common/stage_st091.cpp).
constexpr uint32_t PARAMS_0609414C = 0x0609414Cu;  // GAME.BIN data: ST091.BIN's kind B's parameter block
}  // namespace stg
namespace stg {
// ST041.BIN's routines that other stages hold with the same code (guest/common/stage_st041.cpp).
constexpr sh2_saves SAVES_06099656{14, SH2_PR};  // the starters, the dust requests
constexpr sh2_saves SAVES_0609B05E{14};          // the movement check
constexpr sh2_saves SAVES_0609B834{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // the computer decision, then two words
}  // namespace stg
namespace stg {
// ST042.BIN's routines that other stages hold with the same code (guest/common/stage_st042.cpp).
constexpr sh2_saves SAVES_060981B0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_06099482{11, 10, 9, 8, SH2_PR, SH2_MACL};    // the actor epilogue's first six words
constexpr sh2_saves SAVES_0609A3A4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the computer chooser, then 8 bytes
constexpr sh2_saves SAVES_0609B9A4{14, 13, 12, SH2_PR, SH2_MACL};      // the spark modes
constexpr sh2_saves SAVES_0609D70E{14};                                // the movement check
}  // namespace stg
namespace stg {
// ST03VS.BIN's actor routine's exits that other stages hold with the same code (stage_st03vs.cpp).
constexpr sh2_saves SAVES_06099486{9, 8, SH2_PR, SH2_MACL};  // the first part of the common exit
constexpr sh2_saves SAVES_0609B9CC{14, SH2_PR};              // the run start's frame
constexpr sh2_saves SAVES_0609948E{14, 13, 12, 11, 10};      // its last part
}  // namespace stg
namespace stg {
// ST153.BIN's character set-up that other stages hold with the same code (stage_st153.cpp).
constexpr uint32_t PARAMS_060939CC = 0x060939CCu;  // GAME.BIN data: that kind's parameter block
constexpr uint32_t F_0609B866 = 0x0609B866u;       // the routine its head at 0609B864 runs on into
}  // namespace stg
// ST042.BIN's actor frame step, which other stages run at the same addresses with their own kind tables
// (stage_st042_frame.cpp): the kind tables' addresses, the drawing tail and the GAME.BIN services it uses.
namespace stg42 {
constexpr uint32_t PRE_BASE = 0x0609886Cu;       // base of the input-step cases
constexpr uint32_t PRE_CASES = 0x06098870u;      // s16 x 84: the kinds' input-step displacements
constexpr uint32_t STEP_BASE = 0x06098DECu;      // base of the motion-step cases
constexpr uint32_t STEP_CASES = 0x06098DFCu;     // s16 x 84: the kinds' motion-step displacements
constexpr uint32_t F_060993B8 = 0x060993B8u;     // the actor routine's drawing tail
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;     // GAME.BIN: the pad of actor R4
constexpr uint32_t F_0606CF74 = 0x0606CF74u;     // GAME.BIN: the speed decay of actor R4
constexpr uint32_t F_0606D044 = 0x0606D044u;     // GAME.BIN: the horizontal bounds of actor R4
constexpr uint32_t F_0606D66E = 0x0606D66Eu;     // GAME.BIN: the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;     // GAME.BIN: the frame load of animation block R4
constexpr uint32_t F_0606D782 = 0x0606D782u;     // GAME.BIN: the frame's collision boxes
constexpr uint32_t F_06077FFC = 0x06077FFCu;     // GAME.BIN: an effect object from request R4
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN data: the effect request
}  // namespace stg42
namespace stg42b {
// ST042.BIN's beam kind's action starters and frame hooks, which other stages hold at a shift (ST12VS.BIN's
// kind E, 0x33C8 higher; guest/common/stage_held_st042_beam.cpp): the GAME.BIN services and data they use,
// their entries and the kind's routines they call (the model's addresses) and their frame.
constexpr uint32_t F_0606925C = 0x0606925Cu;  // GAME.BIN: command recogniser, slot R6 on table R5
constexpr uint32_t F_0606943C = 0x0606943Cu;  // GAME.BIN: the common motion step of actor R4
constexpr uint32_t F_06069540 = 0x06069540u;  // GAME.BIN: the reaction service of actor R4
constexpr uint32_t F_0606ACC0 = 0x0606ACC0u;  // GAME.BIN: the landing of actor R4 (action 26, mode 2)
constexpr uint32_t F_0606AED8 = 0x0606AED8u;  // GAME.BIN: action setter, the air guard (60)
constexpr uint32_t F_0606B100 = 0x0606B100u;  // GAME.BIN: action setter, action 178
constexpr uint32_t F_0606B144 = 0x0606B144u;  // GAME.BIN: action setter, the quick recovery (192)
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // GAME.BIN: reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;  // GAME.BIN: clear the speeds and accelerations of actor R4
constexpr uint32_t F_0606C62E = 0x0606C62Eu;  // GAME.BIN: carry the X speed of actor R4 into +212
constexpr uint32_t F_0606C66E = 0x0606C66Eu;  // GAME.BIN: facing of actor R4 from its held direction bits
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;  // GAME.BIN: the standard command recognisers of actor R4
constexpr uint32_t F_0606D428 = 0x0606D428u;  // GAME.BIN: spend R5 points of actor R4 (R0 low byte 0: spent)
constexpr uint32_t SLOT16 = 0x06092F4Au;      // GAME.BIN data: the command table of slot 16
constexpr uint32_t SLOT17 = 0x06092F68u;      // GAME.BIN data: the command table of slot 17
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record (scratch)
constexpr uint32_t F_0609C66A = 0x0609C66Au;     // reaction 184, back on the floor
constexpr uint32_t F_0609C69E = 0x0609C69Eu;     // action 161, motion mode 26
constexpr uint32_t F_0609C6D0 = 0x0609C6D0u;     // action 176, motion mode 27
constexpr uint32_t F_0609C6F2 = 0x0609C6F2u;     // action 216, motion mode 28, 64 points
constexpr uint32_t F_0609C734 = 0x0609C734u;     // motion mode 17
constexpr uint32_t F_0609CA50 = 0x0609CA50u;     // motion mode 26
constexpr uint32_t F_0609CFDE = 0x0609CFDEu;     // motion mode 27
constexpr uint32_t F_0609D088 = 0x0609D088u;     // motion mode 27: the spawn
constexpr uint32_t F_0609D0E8 = 0x0609D0E8u;     // motion mode 28
constexpr uint32_t F_0609D6EC = 0x0609D6ECu;     // the command recognisers
constexpr uint32_t F_0609D9C6 = 0x0609D9C6u;     // the second attack input (the bit-3 check)
constexpr uint32_t F_0609DACC = 0x0609DACCu;     // the input checks by the check flags
constexpr uint32_t F_0609DB44 = 0x0609DB44u;     // the motion step
constexpr uint32_t F_0609DBA6 = 0x0609DBA6u;     // the reaction step
constexpr uint32_t F_0609E278 = 0x0609E278u;     // the effect object's spawner, R4 = the description
constexpr sh2_saves SAVES_0609C66A{14, SH2_PR};  // every starter's and hook's frame
constexpr sh2_saves SAVES_0609CFDE{14, SH2_PR, SH2_MACL};  // motion mode 27
constexpr sh2_saves SAVES_0609D9C6{SH2_PR};  // the second attack input, then the held word's halfword
}  // namespace stg42b
// ST042.BIN's effect sprite (guest/common/stage_held_effect_sprite.cpp), which ST121.BIN holds 0x2D5C lower:
// its entries (the model's addresses), the services it calls and its frames.
namespace stgspr {
constexpr uint32_t F_0609E098 = 0x0609E098u;  // the handler, R4 = the sprite
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  // its set-up (R2 = the record set-up, R4 = the sprite)
constexpr uint32_t F_0609E1DC = 0x0609E1DCu;  // its mirrored angle (R4 = the angle, R14 = the sprite)
constexpr uint32_t F_0609E1EA = 0x0609E1EAu;  // its screen test (R0 = the screen X, R5 = -64 - the widening)
constexpr uint32_t F_0609E24E = 0x0609E24Eu;  // its ending (R0 = the state, R13 = 0, R14 = the sprite)
constexpr uint32_t F_0609E278 = 0x0609E278u;  // the spawner, R4 = the spawn description; R0 = it or 0
constexpr uint32_t F_0609E282 =
    0x0609E282u;  // its record count (R3 = the count service, R13 = the description)
constexpr uint32_t F_0609E2AE = 0x0609E2AEu;  // its third clear (R3 = the clear, R13, R14 = the sprite)
constexpr uint32_t F_0609E31C = 0x0609E31Cu;  // its last copies (R0 = 44, R13, R14)
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;  // GAME.BIN: clear of an object's +8 and +12
constexpr uint32_t F_0606CD04 = 0x0606CD04u;  // GAME.BIN: clear of the animation block R4
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;  // GAME.BIN: clear of the block R4 (+100)
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;  // GAME.BIN: set-up of the part record R4 (+120)
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;  // GAME.BIN: screen placement of draw record R4
constexpr uint32_t F_0606D66E = 0x0606D66Eu;  // GAME.BIN: advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;  // GAME.BIN: load the current frame of animation block R4
constexpr uint32_t SPRITES = 0x06095694u;     // GAME.BIN: the effect sprites' +56, animation table, +100
constexpr uint32_t HOLD = 0x0601DD6Du;        // kernel u8: non-zero holds the objects still
constexpr sh2_saves SAVES_0609E098{14, 13, 12, SH2_PR, SH2_MACL};  // the handler
constexpr sh2_saves SAVES_0609E278{14, 13, SH2_PR};                // the spawner
}  // namespace stgspr
// ST231.BIN's frame hook (stage_held_st231_hook.cpp) and its end test (stage_st231.cpp), which other
// stages hold at the same addresses with their colour sets elsewhere in their images.
namespace stg231 {
constexpr uint32_t F_06063B00 = 0x06063B00u;            // copy R6 + 1 colour words from R4 to entry R5 on
constexpr uint32_t F_0606352A = 0x0606352Au;            // R0 = an actor in slots R4..R5, else 0
constexpr uint32_t F_060994B0 = 0x060994B0u;            // the frame hook
constexpr uint32_t F_060994C4 = 0x060994C4u;            // the hook's colour loads, R0 = the frame counter
constexpr uint32_t GLOW_A1 = 0x0609EB58u;               // u16 x 5: the first range's odd-frame colours
constexpr uint32_t GLOW_B1 = 0x0609EB6Cu;               // u16 x 5: the second range's odd-frame colours
constexpr uint32_t GLOW_B2 = 0x0609EB76u;               // u16 x 5: its even-frame colours
constexpr sh2_saves SAVES_060994B0{14, 13, 8, SH2_PR};  // the hook's frame (R4 pushed below it)
}  // namespace stg231
// ST03VS.BIN's actor routine, which other stages run at the same addresses with their own kind tables
// (stage_st03vs_actor_run.cpp): the GAME.BIN services and data it uses, the kind tables' addresses and
// the routine's frame.
namespace stg3vs {
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;     // read the pad of actor R4
constexpr uint32_t F_0606CF74 = 0x0606CF74u;     // decay the carried speeds of actor R4
constexpr uint32_t F_0606D044 = 0x0606D044u;     // keep actor R4 inside the horizontal bounds
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;     // screen placement of draw record R4
constexpr uint32_t F_0606D66E = 0x0606D66Eu;     // advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;     // load the current frame of animation block R4
constexpr uint32_t F_0606D782 = 0x0606D782u;     // boxes of the animation frame into the box lists
constexpr uint32_t F_06077FFC = 0x06077FFCu;     // spawn an effect object from spawn request R4
constexpr uint32_t RES_DIR = 0x06095364u;        // GAME.BIN data: resource directory, 16 bytes per entry
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record (scratch)
constexpr uint32_t SETUP_BASE = 0x060982A4u;     // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x060982B4u;    // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098870u;       // a reaction case = this + its offset
constexpr uint32_t PRE_CASES = 0x06098874u;      // s16 x 84: reaction case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DF0u;      // a motion case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098E00u;     // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t F_06099486 = 0x06099486u;     // the common exit
constexpr sh2_saves SAVES_060981B4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
}  // namespace stg3vs
namespace stg3vs354 {
// ST03VS.BIN's fighter of parameter block 0x0609354C, held by the stages that have it at a shift.
constexpr uint32_t BOX_REQUEST = 0x0609793Cu;  // box_request handed to F_0606E0E0
constexpr uint32_t F_0606943C = 0x0606943Cu;   // the motion step of every actor (modes below 26)
constexpr uint32_t F_06069540 = 0x06069540u;   // the pending-reaction dispatcher of actor R4
constexpr uint32_t F_0606AA5C = 0x0606AA5Cu;   // action setter: stance down (20)
constexpr uint32_t F_0606AA84 = 0x0606AA84u;   // action setter: stance up (21)
constexpr uint32_t F_0606AAAC = 0x0606AAACu;   // action setter: turn
constexpr uint32_t F_0606AAF4 = 0x0606AAF4u;   // action setter: turn in stance 1 (19)
constexpr uint32_t F_0606AB1C = 0x0606AB1Cu;   // action setter: walk (22)
constexpr uint32_t F_0606AB4E = 0x0606AB4Eu;   // action setter: jump (25)
constexpr uint32_t F_0606ADC4 = 0x0606ADC4u;   // action setter: guard (40)
constexpr uint32_t F_0606AE20 = 0x0606AE20u;   // action setter: guard with jump bit (42)
constexpr uint32_t F_0606AE7C = 0x0606AE7Cu;   // action setter: guard in stance (44)
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;   // action setter: action 160
constexpr uint32_t F_0606AF70 = 0x0606AF70u;   // action setter: action 162
constexpr uint32_t F_0606AFD4 = 0x0606AFD4u;   // action setter: action 168
constexpr uint32_t F_0606B058 = 0x0606B058u;   // action setter: action 170
constexpr uint32_t F_0606B0BC = 0x0606B0BCu;   // action setter: action 176, the velocities kept
constexpr uint32_t F_0606B0DE = 0x0606B0DEu;   // action setter: action 177, the velocities kept
constexpr uint32_t F_0606B100 = 0x0606B100u;   // action setter: action 178, the velocities kept
constexpr uint32_t F_0606B144 = 0x0606B144u;   // action setter: action 192
constexpr uint32_t F_0606C25C = 0x0606C25Cu;   // action setter: depth-plane change
constexpr uint32_t F_0606C55E = 0x0606C55Eu;   // action setter: action 46
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;   // reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;   // clear the speeds and accelerations of actor R4
constexpr uint32_t F_0606E0E0 = 0x0606E0E0u;   // a collision box of actor R4 from the box block R5
constexpr uint32_t F_06081174 = 0x06081174u;   // action setter: action 218 in motion mode 27
constexpr uint32_t F_0609B516 = 0x0609B516u;   // type 0x0609354C: own reaction 184
constexpr uint32_t F_0609B54A = 0x0609B54Au;   // slot-2 kind: check runner
constexpr uint32_t F_0609B552 = 0x0609B552u;
constexpr uint32_t F_0609B58C = 0x0609B58Cu;  // slot-2 kind: motion step
constexpr uint32_t F_0609B5B4 = 0x0609B5B4u;  // type 0x0609354C: movement check
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;
constexpr uint32_t F_0609B63A = 0x0609B63Au;
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;
constexpr uint32_t F_0609B704 = 0x0609B704u;
constexpr uint32_t F_0609B756 = 0x0609B756u;  // type 0x0609354C: ground attack check; R0 = 1 started
constexpr uint32_t F_0609B782 = 0x0609B782u;
constexpr uint32_t F_0609B7B2 = 0x0609B7B2u;
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;
constexpr uint32_t F_0609B80E = 0x0609B80Eu;
constexpr uint32_t F_0609B854 = 0x0609B854u;
constexpr uint32_t F_0609B858 = 0x0609B858u;
constexpr uint32_t F_0609B866 = 0x0609B866u;
constexpr uint32_t F_0609B884 = 0x0609B884u;
constexpr uint32_t F_0609B89E = 0x0609B89Eu;  // type 0x0609354C: air attack check; R0 = 1 started
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;
constexpr uint32_t F_0609B91A = 0x0609B91Au;
constexpr uint32_t F_0609B934 = 0x0609B934u;
constexpr uint32_t F_0609B93A = 0x0609B93Au;
constexpr uint32_t F_0609B94C = 0x0609B94Cu;
constexpr uint32_t F_0609B956 = 0x0609B956u;
constexpr uint32_t F_0609B97A = 0x0609B97Au;  // slot-2 kind: reaction step
constexpr uint32_t F_0609B998 = 0x0609B998u;
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;
constexpr uint32_t F_0609B9AC = 0x0609B9ACu;
constexpr uint32_t F_0609B9CC = 0x0609B9CCu;  // type 0x0609354C: run start
constexpr uint32_t F_0609BA30 = 0x0609BA30u;  // type 0x0609354C: back step
constexpr sh2_saves SAVES_0609B516{14, SH2_PR};
constexpr sh2_saves SAVES_0609B54A{14, SH2_PR};
constexpr sh2_saves SAVES_0609B58C{14, SH2_PR};
constexpr sh2_saves SAVES_0609B756{14, 13, 12, SH2_PR};  // and 8 bytes of locals
constexpr sh2_saves SAVES_0609B89E{SH2_PR};              // and a 4-byte local
constexpr sh2_saves SAVES_0609B97A{14, SH2_PR};
constexpr sh2_saves SAVES_0609B9CC{14, SH2_PR};
constexpr sh2_saves SAVES_0609BA30{14, SH2_PR};
}  // namespace stg3vs354
namespace stg3vsc {
// ST03VS.BIN's computer control task C and its close-range choice, held by the stages that have them.
constexpr uint32_t F_0609BA5E = 0x0609BA5Eu;  // control task C
constexpr uint32_t F_0609BA80 = 0x0609BA80u;  // task C from its test of the actor's run length
constexpr uint32_t F_0609BAB8 = 0x0609BAB8u;  // task C's start state (R12 = 0, R13, R14)
constexpr uint32_t F_0609BB0C = 0x0609BB0Cu;  // task C's nearest-opponent step (R12 = 0, R13, R14)
constexpr uint32_t F_0609BB72 = 0x0609BB72u;  // task C's close-range choice
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;  // the choice at its skill roll (R0)
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  // the choice at its depth test (R0 = dz)
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  // the choice at the opponent's stand test
constexpr uint32_t F_0609BC2C = 0x0609BC2Cu;  // the choice's odd rows
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  // the choice's press of 0x01
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  // the choice's airborne-opponent rows
constexpr uint32_t F_0609BCF2 = 0x0609BCF2u;  // the choice's height rows
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // the choice's (0, 0x04) result
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  // the choice's (0x20, 0x04) result
constexpr uint32_t F_0609BD84 = 0x0609BD84u;  // the choice's shared tail (R0 = 420, R8, R11 = the turn)
constexpr sh2_saves SAVES_0609BA5E{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609BB72{14, 13, 12, 11, 10, 9, 8, SH2_PR};
}  // namespace stg3vsc
namespace stg3vsctl {
// ST03VS.BIN's computer control tasks A and B and task B's decision, held by the stages that have them.
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // reset the action fields of actor R4
constexpr uint32_t F_0606C70E = 0x0606C70Eu;  // common computer input toward the target of control R4
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;  // common guard reaction of control R4
constexpr uint32_t F_0606EA28 = 0x0606EA28u;  // the nearest opponent of actor R4, or 0
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;  // a random opponent of actor R4, or 0
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;  // face the target R5: the simulated pad of actor R4
constexpr uint32_t F_0606EF58 = 0x0606EF58u;  // success roll of actor R4
constexpr uint32_t CAMERA = 0x060976FCu;      // GAME.BIN's camera record
constexpr uint32_t F_0609CACC = 0x0609CACCu;  // control task A
constexpr uint32_t F_0609CB6C = 0x0609CB6Cu;  // task A's set-up of a started actor (R11 = 16, R12 = 0)
constexpr uint32_t F_0609CB90 = 0x0609CB90u;  // task A's start of state 0: the store of 16 (R11)
constexpr uint32_t F_0609CBF6 = 0x0609CBF6u;  // task A's hand-over to its decision (R13, R14 saved)
constexpr uint32_t F_0609CCAA = 0x0609CCAAu;  // task A's close-range decision
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  //   with R14, R13 and R12 pushed
constexpr uint32_t F_0609CCF0 = 0x0609CCF0u;  //   at dz (R3, R4 = the depths, R11 = the absolute value)
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  //   the odd table from its 0x300000 row (R3 = 0x300000)
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  //   the turn toward the opponent and the return
constexpr uint32_t F_0609CF68 = 0x0609CF68u;  //   the attack from above past 32.0 (T = dx 96.0 or more, R3)
constexpr uint32_t F_0609CFCE = 0x0609CFCEu;  //   the attack from below's last test (R1 = 96.0, R10 = 4)
constexpr sh2_saves SAVES_0609CCAA{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the toward word
constexpr uint32_t F_0609E1EE = 0x0609E1EEu;                           // control task B
constexpr uint32_t F_0609E274 = 0x0609E274u;  // task B's running state at its countdown test (R0)
constexpr uint32_t F_0609E2F8 = 0x0609E2F8u;  // task B's close-range decision
constexpr uint32_t F_0609E36E = 0x0609E36Eu;  // the decision after the rare roll (R0 = the roll)
constexpr uint32_t F_0609E47E = 0x0609E47Eu;  // the decision's odd table past its 0x400000 row
constexpr uint32_t F_0609E64C = 0x0609E64Cu;  // the decision's height tests (R3, R4, T)
constexpr uint32_t F_0609E5FA = 0x0609E5FAu;  // the decision's far even completion (R0 = 187, R9 = 4)
constexpr sh2_saves SAVES_0609CACC{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609E1EE{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609E2F8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two words
}  // namespace stg3vsctl
namespace stg3vs3c4c {
// ST03VS.BIN's flying fighter of parameter block 0x06093C4C, held by the stages that have it at a shift.
constexpr uint32_t F_0606925C = 0x0606925Cu;     // command recogniser: actor R4, table R5, slot R6
constexpr uint32_t F_0606943C = 0x0606943Cu;     // the motion step of every actor (modes below 26)
constexpr uint32_t F_06069540 = 0x06069540u;     // the pending-reaction dispatcher of actor R4
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;     // action setter: action 160
constexpr uint32_t F_0606AF70 = 0x0606AF70u;     // action setter: action 162
constexpr uint32_t F_0606AFA2 = 0x0606AFA2u;     // action setter: action 163
constexpr uint32_t F_0606AFD4 = 0x0606AFD4u;     // action setter: action 168
constexpr uint32_t F_0606B058 = 0x0606B058u;     // action setter: action 170
constexpr uint32_t F_0606B144 = 0x0606B144u;     // action setter: action 192
constexpr uint32_t F_0606C55E = 0x0606C55Eu;     // action setter: action 46
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;     // reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;     // clear the speeds and accelerations of actor R4
constexpr uint32_t F_0606C62E = 0x0606C62Eu;     // carry the X speed of actor R4 into +212
constexpr uint32_t F_0606C66E = 0x0606C66Eu;     // facing of actor R4 from its held direction bits
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;     // the standard command recognisers of actor R4
constexpr uint32_t F_0606E0E0 = 0x0606E0E0u;     // a collision box of actor R4 from the box block R5
constexpr uint32_t F_0606EFDA = 0x0606EFDAu;     // scale pulse of stretch block R4, amplitude R5, step R6
constexpr uint32_t CAMERA = 0x060976FCu;         // GAME.BIN's camera record
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's effect description record
constexpr uint32_t BOX_REQUEST = 0x0609793Cu;    // GAME.BIN's box request handed to F_0606E0E0
constexpr uint32_t CMD_SLOT10 = 0x06092CBCu;     // GAME.BIN data: the type's command tables
constexpr uint32_t CMD_SLOT11 = 0x06092CD4u;
constexpr uint32_t CMD_SLOT8 = 0x06092CECu;
constexpr uint32_t CMD_SLOT12 = 0x06092E96u;
constexpr uint32_t CMD_SLOT13 = 0x06092EAEu;
constexpr uint32_t F_0609BDB2 = 0x0609BDB2u;     // the dash (action 23)
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;     // the dash past its push of R14
constexpr uint32_t F_0609BDE4 = 0x0609BDE4u;     // action 24
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;     // action 24 from its call of R3 on
constexpr uint32_t F_0609BE10 = 0x0609BE10u;     // the type's own reaction 184
constexpr uint32_t F_0609BE44 = 0x0609BE44u;     // the running attack (action 161)
constexpr uint32_t F_0609BE58 = 0x0609BE58u;     // the running attack at its clear call's delay slot
constexpr uint32_t F_0609BE88 = 0x0609BE88u;     // the diagonal dive (action 176)
constexpr uint32_t F_0609BEBE = 0x0609BEBEu;     // the vertical dive (action 177)
constexpr uint32_t F_0609BF24 = 0x0609BF24u;     // the float (action 178)
constexpr uint32_t F_0609BF6E = 0x0609BF6Eu;     // the low leap (action 216)
constexpr uint32_t F_0609BFB4 = 0x0609BFB4u;     // the high leap (action 216)
constexpr uint32_t F_0609BFFA = 0x0609BFFAu;     // the slow flight (action 223)
constexpr uint32_t F_0609C02C = 0x0609C02Cu;     // the fast flight (action 224)
constexpr uint32_t F_0609C098 = 0x0609C098u;     // the teleport's effect description, spawned
constexpr uint32_t F_0609C0EC = 0x0609C0ECu;     // teleport to the camera centre - 192
constexpr uint32_t F_0609C128 = 0x0609C128u;     // teleport to the camera centre
constexpr uint32_t F_0609C160 = 0x0609C160u;     // teleport to the camera centre + 192
constexpr uint32_t F_0609C19C = 0x0609C19Cu;     // motion mode 26 (the dives)
constexpr uint32_t F_0609C21C = 0x0609C21Cu;     // motion mode 27 (the leap)
constexpr uint32_t F_0609C24C = 0x0609C24Cu;     // motion mode 27: X speed := R2, then the move
constexpr uint32_t F_0609C2D0 = 0x0609C2D0u;     // motion mode 28 (the flight)
constexpr uint32_t F_0609C38E = 0x0609C38Eu;     // the recogniser update
constexpr uint32_t F_0609C408 = 0x0609C408u;     // the movement check (each holder's own)
constexpr uint32_t F_0609C550 = 0x0609C550u;     // the ground-attack check
constexpr uint32_t F_0609C6E6 = 0x0609C6E6u;     // the air-attack check
constexpr uint32_t F_0609C73C = 0x0609C73Cu;     // the special-sequence check
constexpr uint32_t F_0609C7F0 = 0x0609C7F0u;     // the special-sequence check at slot 13's record
constexpr uint32_t F_0609C8D8 = 0x0609C8D8u;     // the flight-only check
constexpr uint32_t F_0609C982 = 0x0609C982u;     // the check sequence
constexpr uint32_t F_0609C9E8 = 0x0609C9E8u;     // the motion step
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;     // the motion step from the float's pulse test on
constexpr uint32_t F_0609CA7A = 0x0609CA7Au;     // the reaction step
constexpr uint32_t F_0609D1E2 = 0x0609D1E2u;     // the sprite effect spawner, R4 = the description
constexpr sh2_saves SAVES_0609BDB2{14, SH2_PR};  // 0609BDB4 pushes PR
constexpr sh2_saves SAVES_0609BDE4{14, SH2_PR};  // and every starter of the type
constexpr sh2_saves SAVES_0609C21C{14, SH2_PR};
constexpr sh2_saves SAVES_0609C38E{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609C550{14, 13, 12, 11, SH2_PR};  // and a 4-byte local below
constexpr sh2_saves SAVES_0609C6E6{SH2_PR};
constexpr sh2_saves SAVES_0609C73C{14, 13, 12, 11, 9, SH2_PR};  // and four 4-byte locals below
constexpr sh2_saves SAVES_0609C8D8{14, 13, 12, SH2_PR};         // and a 4-byte local below
constexpr sh2_saves SAVES_0609C982{14, SH2_PR};
constexpr sh2_saves SAVES_0609C9E8{14, SH2_PR};
constexpr sh2_saves SAVES_0609CA7A{14, SH2_PR};
}  // namespace stg3vs3c4c
namespace stg3vsfx {
// ST03VS.BIN's sprite effect object and its spawner, held by the stages that have them at a shift.
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;  // record clearers of the object blocks
constexpr uint32_t F_0606CD04 = 0x0606CD04u;
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;      // screen placement of draw record R4
constexpr uint32_t F_0606D66E = 0x0606D66Eu;      // advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;      // load the current frame of animation block R4
constexpr uint32_t EFFECT_SPRITES = 0x060956C4u;  // GAME.BIN data: the effect sprite set (3 x u32)
constexpr uint32_t F_0609D020 = 0x0609D020u;      // the sprite effect's handler
constexpr uint32_t F_0609D074 = 0x0609D074u;  // the start step at its animation table (R0 = 76, R4 = the set)
constexpr uint32_t F_0609D088 = 0x0609D088u;  // the start step from its last writes on
constexpr uint32_t F_0609D0C8 = 0x0609D0C8u;  // the running step past the X size (R12 = 256)
constexpr uint32_t F_0609D1E2 = 0x0609D1E2u;  // the sprite effect spawner, R4 = the description
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;  // the spawner past its pushes of R14 and R13
constexpr uint32_t F_0609D24C = 0x0609D24Cu;  // the spawner's copies of the description
constexpr sh2_saves SAVES_0609D020{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609D1E2{14, 13, SH2_PR};  // 0609D1E8 pushes PR
}  // namespace stg3vsfx
namespace stg3vs364 {
// ST03VS.BIN's fighter of parameter block 0x0609364C, held by the stages that have it at a shift.
constexpr uint32_t F_0606925C = 0x0606925Cu;  // command recogniser: actor R4, table R5, slot R6
constexpr uint32_t F_0606943C = 0x0606943Cu;  // the motion step of every actor (modes below 26)
constexpr uint32_t F_06069540 = 0x06069540u;  // the pending-reaction dispatcher of actor R4
constexpr uint32_t F_0606AA00 = 0x0606AA00u;  // action setter: standing
constexpr uint32_t F_0606AA36 = 0x0606AA36u;  // action setter: action 18
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;  // action setter: action 160
constexpr uint32_t F_0606AF3E = 0x0606AF3Eu;  // action setter: action 161
constexpr uint32_t F_0606AF70 = 0x0606AF70u;  // action setter: action 162
constexpr uint32_t F_0606AFA2 = 0x0606AFA2u;  // action setter: action 163
constexpr uint32_t F_0606B058 = 0x0606B058u;  // action setter: action 170
constexpr uint32_t F_0606B0BC = 0x0606B0BCu;  // action setter: action 176, the velocities kept
constexpr uint32_t F_0606B100 = 0x0606B100u;  // action setter: action 178, the velocities kept
constexpr uint32_t F_0606B122 = 0x0606B122u;  // action setter: action 179, the velocities kept
constexpr uint32_t F_0606B144 = 0x0606B144u;  // action setter: action 192
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;  // clear the speeds and accelerations of actor R4
constexpr uint32_t F_0606C62E = 0x0606C62Eu;  // carry the X speed of actor R4 into +212
constexpr uint32_t F_0606C66E = 0x0606C66Eu;  // facing of actor R4 from its held direction bits
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;  // record clearers of the object blocks
constexpr uint32_t F_0606CD04 = 0x0606CD04u;
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;
constexpr uint32_t F_0606CDB8 = 0x0606CDB8u;
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;     // the standard command recognisers of actor R4
constexpr uint32_t F_0606D428 = 0x0606D428u;     // spend R5 points of actor R4; R0 low byte 0 when spent
constexpr uint32_t F_0606E0E0 = 0x0606E0E0u;     // a collision box of actor R4 from the box block R5
constexpr uint32_t F_0606F06C = 0x0606F06Cu;     // start a screen shake: record R4, strength R5, frames R6
constexpr uint32_t F_0606F434 = 0x0606F434u;     // copy the six stat bytes of R4 to R5
constexpr uint32_t F_06078568 = 0x06078568u;     // a small effect from the description record R4
constexpr uint32_t F_0607C074 = 0x0607C074u;     // handler of the shockwave object
constexpr uint32_t F_0607E040 = 0x0607E040u;     // handler of the projectile object
constexpr uint32_t SHAKE = 0x060978B0u;          // GAME.BIN's screen-shake record
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's effect description record
constexpr uint32_t BOX_REQUEST = 0x0609793Cu;    // GAME.BIN's box request handed to F_0606E0E0
constexpr uint32_t F_0609D2F2 = 0x0609D2F2u;     // action 23, dash at 4.0
constexpr uint32_t F_0609D2FA = 0x0609D2FAu;     // action 23 from its first call's delay slot
constexpr uint32_t F_0609D324 = 0x0609D324u;     // action 24, back-off at -2.0
constexpr uint32_t F_0609D352 = 0x0609D352u;     // the own reaction 184
constexpr uint32_t F_0609D386 = 0x0609D386u;     // action 168, slide at 4.0
constexpr uint32_t F_0609D3BE = 0x0609D3BEu;     // action 217, motion mode 27
constexpr uint32_t F_0609D3D0 = 0x0609D3D0u;     // action 217 from its second reset (R3 = the routine)
constexpr uint32_t F_0609D3F0 = 0x0609D3F0u;     // action 216, motion mode 28
constexpr uint32_t F_0609D3FA = 0x0609D3FAu;     // action 216 past its carry
constexpr uint32_t F_0609D450 = 0x0609D450u;     // action 219, slide at 8.0
constexpr uint32_t F_0609D488 = 0x0609D488u;     // action 218, slide at 8.0
constexpr uint32_t F_0609D4C0 = 0x0609D4C0u;     // action 221, slide at 8.0
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;     // action 221 from the carry's delay slot
constexpr uint32_t F_0609D4F8 = 0x0609D4F8u;     // action 220, slide at 8.0
constexpr uint32_t F_0609D530 = 0x0609D530u;     // action 222 for 64 gauge points
constexpr uint32_t F_0609D56A = 0x0609D56Au;     // motion mode 26
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;     // motion mode 26 from its trail test
constexpr uint32_t F_0609D64C = 0x0609D64Cu;     // motion mode 27
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;     // motion mode 27 at the object's last clears
constexpr uint32_t F_0609D718 = 0x0609D718u;     // motion mode 27 at the object's X
constexpr uint32_t F_0609D768 = 0x0609D768u;     // motion mode 28
constexpr uint32_t F_0609D89A = 0x0609D89Au;     // motion mode 29
constexpr uint32_t F_0609D8A0 = 0x0609D8A0u;     // motion mode 29 with R14 pushed
constexpr uint32_t F_0609D91E = 0x0609D91Eu;     // motion mode 29 at its trail test
constexpr uint32_t F_0609D9B0 = 0x0609D9B0u;     // motion mode 30
constexpr uint32_t F_0609DA5C = 0x0609DA5Cu;     // motion mode 30 at the new object's scale (R13 = R5)
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;     // motion mode 30 at the kept object's height
constexpr uint32_t F_0609DAEC = 0x0609DAECu;     // motion mode 30 at its heading test, T = the timer above 7
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;     // motion mode 30 at the kept object's heading
constexpr uint32_t F_0609DB34 = 0x0609DB34u;     // the command recognisers
constexpr uint32_t F_0609DB7A = 0x0609DB7Au;     // the common movement check (GAME.BIN's code)
constexpr uint32_t F_0609DD28 = 0x0609DD28u;     // dashes and ground attacks; R0 = 1 started
constexpr uint32_t F_0609DD3C = 0x0609DD3Cu;     // the ground check past its prologue
constexpr uint32_t F_0609DE9A = 0x0609DE9Au;     // air attacks; R0 = 1 started
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;     // air attacks, the frame and local built
constexpr uint32_t F_0609DF30 = 0x0609DF30u;     // special sequences; R0 = 1 started
constexpr uint32_t F_0609DF94 = 0x0609DF94u;     // special sequences: slot 10 with 0x01, the facing write
constexpr uint32_t F_0609DF96 = 0x0609DF96u;     // the same past the facing offset (R0 = 187)
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;     // special sequences: slot 11's test of 0x04 (T)
constexpr uint32_t F_0609DFF8 = 0x0609DFF8u;     // special sequences: slots 12 and 13
constexpr uint32_t F_0609E068 = 0x0609E068u;     // the check sequence
constexpr uint32_t F_0609E0A6 = 0x0609E0A6u;     // the check sequence at the ground check's return
constexpr uint32_t F_0609E0CC = 0x0609E0CCu;     // the motion step
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;     // the motion step at action 161's frame 4
constexpr uint32_t F_0609E0F4 = 0x0609E0F4u;     // the motion step at action 161's shake call
constexpr uint32_t F_0609E114 = 0x0609E114u;     // the motion step at action 168's timer test
constexpr uint32_t F_0609E19C = 0x0609E19Cu;     // the reaction step
constexpr sh2_saves SAVES_0609D2F2{14, SH2_PR};  // every action setter
constexpr sh2_saves SAVES_0609D56A{14, SH2_PR};  // the slides 26 and 29
constexpr sh2_saves SAVES_0609D64C{14, 13, SH2_PR, SH2_MACL};  // the object modes 27, 28 and 30
constexpr sh2_saves SAVES_0609DB34{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609DD28{14, 13, 12, 11, SH2_PR};  // then the direction bits' word
constexpr sh2_saves SAVES_0609DE9A{SH2_PR};                  // then the held word
constexpr sh2_saves SAVES_0609DF30{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609E068{14, SH2_PR};
constexpr sh2_saves SAVES_0609E0CC{14, SH2_PR};
constexpr sh2_saves SAVES_0609E19C{14, SH2_PR};
}  // namespace stg3vs364
namespace stg {
// ST013.BIN's actor routine's pieces and second kind's setter that other stages hold with the same code
// (stage_st013.cpp, stage_st013_kind2.cpp).
constexpr uint32_t F_0608A8E4 = 0x0608A8E4u;  // GAME.BIN: a kind's set-up (parameter block, scale)
constexpr sh2_saves SAVES_060994BA{10, 9, 8, SH2_PR, SH2_MACL};              // the epilogue's low part
constexpr sh2_saves SAVES_060994C4{14, 13, 12, 11};                          // the rest of it
constexpr sh2_saves SAVES_060993F0{13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // all but R14, before the draw
constexpr sh2_saves SAVES_0609C15A{14, SH2_PR};                              // the second kind's setters
// The transformation of ST032.BIN's fifth kind's first type (ST032.BIN's addresses; ST082.BIN holds it
// 0xFD0 lower): its motion step and motion mode 26, and the GAME.BIN services and data they use.
constexpr uint32_t F_06061C5E = 0x06061C5Eu;    // new stage sub-task R5 for actor R4
constexpr uint32_t F_06063760 = 0x06063760u;    // display-effect ramp: end values = base + R4, R5, R6
constexpr uint32_t F_06063796 = 0x06063796u;    // display-effect ramp R4 over R5 frames, R6 to R7
constexpr uint32_t F_06077D06 = 0x06077D06u;    // handler of a glow object
constexpr uint32_t TYPE70_CHARS = 0x06094608u;  // GAME.BIN data: s16 type 70's character word
constexpr uint32_t TYPE71_CHARS = 0x0609460Cu;  // GAME.BIN data: s16 type 71's character word
constexpr uint32_t F_060A4654 = 0x060A4654u;    // the transformation (motion mode 26), R4 = the actor
constexpr uint32_t F_060A4666 = 0x060A4666u;    // the transformation past its prologue (R14, R0 = 88)
constexpr uint32_t F_060A466A = 0x060A466Au;    // the end flag's branch (T = the flag is 1)
constexpr uint32_t F_060A4670 = 0x060A4670u;    // the animation's end, R2 = 0x63
constexpr uint32_t F_060A4674 = 0x060A4674u;    // the animation's end at the shadow word's store
constexpr uint32_t F_060A467C = 0x060A467Cu;    // the animation's end from its second ramp call on
constexpr uint32_t F_060A4682 = 0x060A4682u;    // the second ramp call, R3 = it, R5 = 120
constexpr uint32_t F_060A468C = 0x060A468Cu;    // the transformation: the sub-task's look-up (R0 = 258)
constexpr uint32_t F_060A469C = 0x060A469Cu;    // the old sub-task's free (R3 = the free, R4 = it)
constexpr uint32_t F_060A46A0 = 0x060A46A0u;    // the old sub-task freed: the new one
constexpr uint32_t F_060A46B2 = 0x060A46B2u;    // the retyping's -1 (R3 = type 70's word)
constexpr uint32_t F_060A46B4 = 0x060A46B4u;    // the retyping to 70, R3 = its word, R1 = -1
constexpr uint32_t F_060A46CE = 0x060A46CEu;    // the +244 store (R0 = 244, R1 = -1, R2 = the release)
constexpr uint32_t F_060A46D0 = 0x060A46D0u;    // the transformation: R0 = 0, then the state (R2 the release)
constexpr uint32_t F_060A46D2 = 0x060A46D2u;    // the actor's state, R0 = 0, then the part's release
constexpr uint32_t F_060A46DE = 0x060A46DEu;    // past the part's release (R13 = the part)
constexpr uint32_t F_060A46E6 = 0x060A46E6u;    // the part's retyping to 71 (R13, R0 = 186, R3, R2)
constexpr uint32_t F_060A4700 = 0x060A4700u;    // the closing stores alone (action and mode 1)
constexpr uint32_t F_060A4704 = 0x060A4704u;    // action 1, R4 = 1
constexpr uint32_t F_060A4768 = 0x060A4768u;    // the lightning's start
constexpr uint32_t F_060A4776 = 0x060A4776u;    // the lightning from the first roll's random number on
constexpr uint32_t F_060A47B4 = 0x060A47B4u;    // the first roll's lines, R2 = the depth, R0 = 4
constexpr uint32_t F_060A47C0 = 0x060A47C0u;    // the first colour draw's delay slot (R0 = 6)
constexpr uint32_t F_060A47F8 = 0x060A47F8u;    // the second roll's lines past +0, R2 = the height above
constexpr uint32_t F_060A482E = 0x060A482Eu;    // the second roll's colour in R0, R4 = the request
constexpr uint32_t F_060A4944 = 0x060A4944u;    // the motion step: mode 26 the transformation
constexpr sh2_saves SAVES_060A4654{14, 13, 12, 11, 10, 9, SH2_PR};  // the transformation
// The fixed object of ST032.BIN's fifth kind, its second type (ST032.BIN's addresses; ST112.BIN holds it
// 0x4710 lower): its per-frame routine and motion step, and the defeat starter they hand on to.
constexpr uint32_t F_060787A4 =
    0x060787A4u;  // GAME.BIN: a piece from spawn request R4, in a random direction
constexpr uint32_t F_060A496E = 0x060A496Eu;  // the defeat starter: action 114, motion mode 17
constexpr uint32_t F_060A49A6 = 0x060A49A6u;  // the defeat past its first pushes (R14 the actor, R0 = 88)
constexpr uint32_t F_060A4A02 = 0x060A4A02u;  // the debris step's absolute value's delay slot
constexpr uint32_t F_060A4A46 = 0x060A4A46u;  // past the debris offsets (R0 = 168, R2 = +168, R5 = H)
constexpr uint32_t F_060A4A48 = 0x060A4A48u;  // the debris height (R4 the request, R0, R2, R5 = H)
constexpr uint32_t F_060A4A78 = 0x060A4A78u;  // the debris colour (R3 = 0x1840, R13 the spawner)
constexpr uint32_t F_060A4AAA = 0x060A4AAAu;  // the shot's timer test (R0 = 84)
constexpr uint32_t F_060A4ABC = 0x060A4ABCu;  // the shot's allocation past the count (R0 the count)
constexpr uint32_t F_060A4ADC = 0x060A4ADCu;  // the shot's second clear (R13 = R4 the shot, R2 it)
constexpr uint32_t F_060A4B0E = 0x060A4B0Eu;  // the shot's colour (R0 = 160, R3 = 0x1840)
constexpr uint32_t F_060A4B98 = 0x060A4B98u;  // the shot's X speed cleared (R0 = 136)
constexpr uint32_t F_060A4BD0 = 0x060A4BD0u;  // the shot's facing (R5 the shot, R0 = 187)
constexpr uint32_t F_060A4C4C = 0x060A4C4Cu;  // the motion step: bolts, sparks, the defeat in mode 17
constexpr uint32_t F_060A4C6E = 0x060A4C6Eu;  // the motion step from its first division on
constexpr uint32_t F_060A4C9A = 0x060A4C9Au;  // past the first ratio (R0 = 168, R3 = +168 x 0xC00, R10, R13)
constexpr uint32_t F_060A4CA0 = 0x060A4CA0u;  // the bolt's points (R0 = 128, R3 the offset, R10, R13)
constexpr uint32_t F_060A4E10 = 0x060A4E10u;  // the spark's last fields (R13 the request, +52 written)
constexpr uint32_t F_060A4E70 = 0x060A4E70u;  // the per-frame routine: held in place, the defeat
constexpr uint32_t F_060A4E74 = 0x060A4E74u;  // the per-frame routine past R5 = 9999, R0 = 252
constexpr sh2_saves SAVES_060A4C4C{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // and a 4-byte local
constexpr sh2_saves SAVES_060A496E{14, SH2_PR};                               // the defeat starter
// Tails of stage routines that other stages run at their own addresses with the same code (no call, so no
// return point of their own): the frames they pop.
constexpr sh2_saves SAVES_0609BB84{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // ST011.BIN's close-range choice, 8 bytes
                                                         // of locals below
constexpr sh2_saves SAVES_0609D522{14};                  // ST021.BIN's movement check
constexpr sh2_saves SAVES_0609B43C{14, 13, 12,
                                   SH2_PR};  // ST041.BIN's special-move check, 16 bytes of locals below
constexpr sh2_saves SAVES_060A19EE{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // ST052.BIN's kind D control task
constexpr sh2_saves SAVES_060A16AC{14, 13, SH2_PR};                    // ST072.BIN's one-shot spawner
}  // namespace stg
namespace stg {
// ST021.BIN's kind A (ST021.BIN's addresses; ST081.BIN holds it 0x1AC lower as its fighter B): the
// action setters.
constexpr uint32_t F_0609C95E = 0x0609C95Eu;     // action 23 (mode 19) at 6.0
constexpr uint32_t F_0609C990 = 0x0609C990u;     // action 24 (mode 21), the back hop
constexpr uint32_t F_0609C9CA = 0x0609C9CAu;     // action 161 (mode 21), the carried speed kept
constexpr uint32_t F_0609C9D4 = 0x0609C9D4u;     // its resets after the carried speed (the frame pushed)
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;     // its tail: +140 = R2, +152 = R3, +278 = R4, the facing
constexpr uint32_t F_0609CA12 = 0x0609CA12u;     // action 184 (mode 2) on the floor
constexpr uint32_t F_0609CA46 = 0x0609CA46u;     // action 216 (mode 26), the leap
constexpr uint32_t F_0609CAD8 = 0x0609CAD8u;     // action 217 (mode 26), the long leap
constexpr uint32_t F_0609CB22 = 0x0609CB22u;     // action 218 (mode 27), the slide
constexpr uint32_t F_0609CB56 = 0x0609CB56u;     // action 219 (mode 27), the slide
constexpr uint32_t F_0609CB8A = 0x0609CB8Au;     // action 222 (mode 28) at 3.0
constexpr uint32_t F_0609CBAA = 0x0609CBAAu;     // its tail: +272 = R3, +136 = R2
constexpr uint32_t F_0609CBB8 = 0x0609CBB8u;     // action 222 (mode 28) at 6.0
constexpr uint32_t F_0609CC1C = 0x0609CC1Cu;     // action 221 (mode 29) when 64 points can be spent
constexpr sh2_saves SAVES_0609C95E{14, SH2_PR};  // every kind A setter
constexpr sh2_saves SAVES_0609DA54{14,
                                   SH2_PR};  // ST021.BIN's kind A: its input checks, motion and action steps
constexpr sh2_saves SAVES_0609D848{SH2_PR};  // the airborne attack check, then a word
constexpr sh2_saves SAVES_0609D8F2{14, 13, 12, 11, SH2_PR};  // the special move check, then a word
constexpr sh2_saves SAVES_0609D4D4{14, 13, SH2_PR};          // the command recognisers
constexpr uint32_t CMD_A_SLOT8 = 0x06092C50u;                // GAME.BIN data: kind A's command tables, slot 8
constexpr uint32_t CMD_A_SLOT10 = 0x06092CECu;               // slot 10
constexpr uint32_t CMD_A_SLOT11 = 0x06092CFEu;               // slot 11
constexpr uint32_t CMD_A_SLOT12 = 0x06092D52u;               // slot 12
constexpr uint32_t CMD_A_SLOT13 = 0x06092D82u;               // slot 13 (GAME.BIN's slot-6 table)
constexpr uint32_t CMD_A_SLOT14 = 0x06092E96u;               // slot 14
constexpr uint32_t CMD_A_SLOT15 = 0x06092EAEu;               // slot 15
}  // namespace stg
namespace stg {
// ST021.BIN's fighter kind B (ST021.BIN's addresses; ST081.BIN holds it 0x1020 lower as its kind D): the
// action setters.
constexpr uint32_t F_060A009A = 0x060A009Au;  // action 23 (mode 20) at 4.0
constexpr uint32_t F_060A00D0 = 0x060A00D0u;  // action 24 (mode 21), the back hop
constexpr uint32_t F_060A0104 = 0x060A0104u;  // its end: R14 and PR popped
constexpr uint32_t F_060A010A = 0x060A010Au;  // action 32 (mode 26), the idle variation
constexpr uint32_t F_060A013C = 0x060A013Cu;  // action 184 (mode 2) on the floor
constexpr uint32_t F_060A0170 = 0x060A0170u;  // action 168 (mode 27), the carried speed kept
constexpr uint32_t F_060A01E0 = 0x060A01E0u;  // action 171 (mode 27), the carried speed kept
constexpr uint32_t F_060A0218 = 0x060A0218u;  // action 169 (mode 28), the carried speed kept
constexpr uint32_t F_060A0244 = 0x060A0244u;  // its tail: +136 = R3, the slowing, the facing
constexpr uint32_t F_060A0256 = 0x060A0256u;  // action 216 (mode 29) at 8.0
}  // namespace stg
namespace stg {
// ST021.BIN's kind C (ST021.BIN's addresses; ST081.BIN holds it 0x1020 lower as its kind C): the action
// setters.
constexpr uint32_t F_0609EED2 = 0x0609EED2u;  // action 23 (mode 19) at 4.0
constexpr uint32_t F_0609EF08 = 0x0609EF08u;  // action 24 (mode 21), the back hop
constexpr uint32_t F_0609EF42 = 0x0609EF42u;  // action 32 (mode 26), the idle variation
constexpr uint32_t F_0609EF50 = 0x0609EF50u;  // its stores past the speed clear's call
constexpr uint32_t F_0609EF74 = 0x0609EF74u;  // action 11 (mode 2)
constexpr uint32_t F_0609EFA0 = 0x0609EFA0u;  // action 64 (mode 2)
constexpr uint32_t F_0609EFB6 = 0x0609EFB6u;  // its end: motion mode 2 through 0609EFBA
constexpr uint32_t F_0609EFBA = 0x0609EFBAu;  // the byte at +R0 from R2, stance 0, +212 = 0
constexpr uint32_t F_0609EFCC = 0x0609EFCCu;  // action 184 (mode 2) on the floor
constexpr uint32_t F_0609EFF6 = 0x0609EFF6u;  // its end: the long at +R0 - 60 from R4
constexpr uint32_t F_0609F02C = 0x0609F02Cu;  // action 168 (mode 27), the carried speed kept
constexpr uint32_t F_0609F064 = 0x0609F064u;  // action 171 (mode 27), the carried speed kept
constexpr uint32_t F_0609F09C = 0x0609F09Cu;  // action 169 (mode 28), the carried speed kept
constexpr uint32_t F_0609F0A0 = 0x0609F0A0u;  // action 169 past its push (R4 = the actor)
constexpr uint32_t F_0609F0DA = 0x0609F0DAu;  // action 216 (mode 29) at 8.0
constexpr uint32_t F_0609F108 = 0x0609F108u;  // the setters' common end: the long at +R0 from R2
}  // namespace stg
namespace stg {
// ST021.BIN's kind C and fighter kind B (ST021.BIN's addresses; ST081.BIN holds them 0x1020 lower as its
// kinds C and D): the command recognisers and the air attack checks, and the GAME.BIN data they use.
constexpr uint32_t F_0606B122 = 0x0606B122u;     // action setter: action 179, the velocities kept
constexpr uint32_t CMD_C_SLOT8 = 0x06092E1Eu;    // GAME.BIN data: the kinds' command table of slot 8
constexpr uint32_t CMD_C_SLOT9 = 0x06092E42u;    // slot 9
constexpr uint32_t F_0609F25A = 0x0609F25Au;     // kind C: the command recognisers of actor R4
constexpr uint32_t F_0609F594 = 0x0609F594u;     // kind C: the air attack check, R0 = 1 when one started
constexpr uint32_t F_0609F5FC = 0x0609F5FCu;     // its exit without one: R0 = 0, the word dropped
constexpr uint32_t F_060A03D4 = 0x060A03D4u;     // fighter kind B: the command recognisers of actor R4
constexpr uint32_t F_060A06E2 = 0x060A06E2u;     // fighter kind B: the air attack check
constexpr sh2_saves SAVES_0609F25A{14, SH2_PR};  // the recognisers
constexpr sh2_saves SAVES_0609F594{SH2_PR};      // the air checks, then a word for the held word
}  // namespace stg
namespace stg {
// ST021.BIN's fighter kinds A and B's per-frame hubs and ground attack checks (stage_held_kind_cd_frame.cpp,
// stage_held_kind_cd_attacks.cpp) and what they call.
constexpr uint32_t F_0609F110 = 0x0609F110u;  // fighter kind A: motion mode 26
constexpr uint32_t F_0609F184 = 0x0609F184u;  // fighter kind A: motion mode 27
constexpr uint32_t F_0609F1BA = 0x0609F1BAu;  // fighter kind A: motion mode 28
constexpr uint32_t F_0609F21C = 0x0609F21Cu;  // fighter kind A: motion mode 29
constexpr uint32_t F_0609F27C = 0x0609F27Cu;  // fighter kind A: the ground control
constexpr uint32_t F_0609F408 = 0x0609F408u;  // fighter kind A (kind C): the ground attack check
constexpr uint32_t F_0609F420 =
    0x0609F420u;  // fighter kind A (kind C): its ground attack check past the head
constexpr uint32_t F_0609F4FA =
    0x0609F4FAu;  // fighter kind A (kind C): its ground attack check at action 161's box words
constexpr uint32_t F_0609F66C = 0x0609F66Cu;     // fighter kind A: the check dispatch
constexpr uint32_t F_0609F738 = 0x0609F738u;     // fighter kind A: the motion step
constexpr uint32_t F_0609F796 = 0x0609F796u;     // fighter kind A: the reaction step
constexpr uint32_t F_0609F7F8 = 0x0609F7F8u;     // fighter kind A: the reaction step's call of R3
constexpr uint32_t F_060A028C = 0x060A028Cu;     // fighter kind B: motion mode 26
constexpr uint32_t F_060A02CA = 0x060A02CAu;     // fighter kind B: motion mode 27
constexpr uint32_t F_060A0334 = 0x060A0334u;     // fighter kind B: motion mode 28
constexpr uint32_t F_060A0396 = 0x060A0396u;     // fighter kind B: motion mode 29
constexpr uint32_t F_060A03F6 = 0x060A03F6u;     // fighter kind B: the ground control
constexpr uint32_t F_060A0562 = 0x060A0562u;     // fighter kind B: the ground attack check
constexpr uint32_t F_060A061C = 0x060A061Cu;     // fighter kind B: the ground attack check's nibble rows
constexpr uint32_t F_060A067A = 0x060A067Au;     // fighter kind B: the ground attack check's nibble 0x20 row
constexpr uint32_t F_060A079E = 0x060A079Eu;     // fighter kind B: the check dispatch
constexpr uint32_t F_060A084C = 0x060A084Cu;     // fighter kind B: the motion step
constexpr uint32_t F_060A095C = 0x060A095Cu;     // fighter kind B: the reaction step
constexpr sh2_saves SAVES_0609F738{14, SH2_PR};  // the motion and reaction steps, kind B's dispatch
constexpr sh2_saves SAVES_060A084C{14, 13, SH2_PR};          // kind B's motion step
constexpr sh2_saves SAVES_0609F408{14, 13, 12, 11, SH2_PR};  // the ground attack checks
}  // namespace stg
namespace stg {
// Their special checks (kind C's 0609F606, fighter kind B's 060A0754).
constexpr uint32_t F_0609F606 = 0x0609F606u;         // kind C: the special commands of actor R4
constexpr uint32_t F_060A0754 = 0x060A0754u;         // fighter kind B: the special commands of actor R4
constexpr uint32_t F_060A075C = 0x060A075Cu;         // the same with R14 = the actor and R14, R13 pushed
constexpr sh2_saves SAVES_0609F606{14, 13, SH2_PR};  // the special checks
constexpr sh2_saves SAVES_060A0754{14, 13};          // then PR at 060A075C
}  // namespace stg
namespace stg {
// The per-frame steps of ST032.BIN's third kind that other stages hold at a shift (ST032.BIN's
// addresses; ST091.BIN's second fighter kind holds them 0x63C8 lower): the command recognisers, the
// command-special step and the reaction step (stage_held_kind_c_steps.cpp).
constexpr uint32_t SLOT8_216 =
    0x06092E1Eu;  // GAME.BIN data: slot 8's command table of the kinds with action 216
constexpr uint32_t SLOT9_216 = 0x06092E42u;   // GAME.BIN data: slot 9's command table of those kinds
constexpr uint32_t F_060A1E80 = 0x060A1E80u;  // the kind's reaction-184 starter, R4 = the actor
constexpr uint32_t F_060A1F8E = 0x060A1F8Eu;  // the kind's action-216 starter, R4 = the actor
constexpr uint32_t F_060A210E = 0x060A210Eu;  // the command recognisers, R4 = the actor
constexpr uint32_t F_060A24BA = 0x060A24BAu;  // the command-special step, R4 = the actor
constexpr uint32_t F_060A264A = 0x060A264Au;  // the reaction step, R4 = the actor
constexpr uint32_t F_060A265E = 0x060A265Eu;  // the reaction step with a reaction pending (R0 = the action)
constexpr sh2_saves SAVES_060A210E{14, SH2_PR};      // the command recognisers
constexpr sh2_saves SAVES_060A24BA{14, 13, SH2_PR};  // the command-special step
constexpr sh2_saves SAVES_060A264A{14, SH2_PR};      // the reaction step
}  // namespace stg
namespace stg {
// The fighter kind of parameter block 0609394C of ST051.BIN that other stages hold at a shift (ST051.BIN's
// addresses; ST082.BIN's second fighter kind holds them 0xA234 higher): its starters, command
// recognisers, command check, motion step and reaction step (stage_held_kind394c.cpp), its check step
// and air-attack check (stage_held_kind394c_checks.cpp).
constexpr uint32_t F_06099CDA = 0x06099CDAu;     // action 23, the run
constexpr uint32_t F_06099D10 = 0x06099D10u;     // action 24, the back jump
constexpr uint32_t F_06099D4A = 0x06099D4Au;     // action 32, the idle move
constexpr uint32_t F_06099D7C = 0x06099D7Cu;     // action 184 on the floor
constexpr uint32_t F_06099DB0 = 0x06099DB0u;     // action 168, crouched, the facing from the pad
constexpr uint32_t F_06099E20 = 0x06099E20u;     // action 171, crouched, the facing from the pad
constexpr uint32_t F_06099E58 = 0x06099E58u;     // action 169, the slide, the facing from the pad
constexpr uint32_t F_06099E96 = 0x06099E96u;     // action 216, +212 cleared first
constexpr uint32_t F_06099ECC = 0x06099ECCu;     // motion mode 26
constexpr uint32_t F_06099F0A = 0x06099F0Au;     // motion mode 27
constexpr uint32_t F_06099F74 = 0x06099F74u;     // motion mode 28
constexpr uint32_t F_06099FD6 = 0x06099FD6u;     // motion mode 29
constexpr uint32_t F_0609A014 = 0x0609A014u;     // the command recognisers, R4 = the actor
constexpr uint32_t F_0609A3C2 = 0x0609A3C2u;     // the command check (slots 8 and 9), R4 = the actor
constexpr uint32_t F_0609A036 = 0x0609A036u;     // the move-input check, R4 = the actor (a plain body)
constexpr uint32_t F_0609A350 = 0x0609A350u;     // the air-attack check, R4 = the actor
constexpr uint32_t F_0609A40C = 0x0609A40Cu;     // the check step, R4 = the actor
constexpr uint32_t F_0609A488 = 0x0609A488u;     // the check step at the command check's return
constexpr uint32_t F_0609A4BC = 0x0609A4BCu;     // the motion step, R4 = the actor
constexpr uint32_t F_0609A524 = 0x0609A524u;     // the reaction step, R4 = the actor
constexpr sh2_saves SAVES_06099CDA{14, SH2_PR};  // every starter, the recognisers, motion and reaction steps
constexpr sh2_saves SAVES_0609A3C2{14, 13, SH2_PR};  // the command check
constexpr sh2_saves SAVES_0609A350{SH2_PR};          // the air-attack check
}  // namespace stg
namespace stg {
// The frame steps of ST071.BIN's kind A that other stages hold at a shift (ST071.BIN's addresses;
// ST082.BIN's fighter kind holds them 0x2FE8 higher): the input checks, the motion step and the reaction
// step (stage_held_st071_kind_a_frame.cpp), and the kind's routines they reach.
constexpr uint32_t F_0609A562 = 0x0609A562u;     // the kind's action-184 starter, R4 = the actor
constexpr uint32_t F_0609A7A8 = 0x0609A7A8u;     // the kind's motion mode 26
constexpr uint32_t F_0609A8C0 = 0x0609A8C0u;     // the kind's motion mode 27
constexpr uint32_t F_0609A924 = 0x0609A924u;     // the kind's motion mode 28
constexpr uint32_t F_0609A93A = 0x0609A93Au;     // mode 28 at its second shot's test (R12 = 0 again)
constexpr uint32_t F_0609ABAC = 0x0609ABACu;     // the kind's motion mode 29
constexpr uint32_t F_0609B072 = 0x0609B072u;     // the kind's movement check (check bit 0)
constexpr uint32_t F_0609B222 = 0x0609B222u;     // the kind's button check (check bit 1)
constexpr uint32_t F_0609B398 = 0x0609B398u;     // the kind's air check (check bit 3)
constexpr uint32_t F_0609B442 = 0x0609B442u;     // the kind's command check (check bit 2)
constexpr uint32_t F_0609B5A4 = 0x0609B5A4u;     // the input checks, R4 = the actor
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;     // the input checks from the flags' second reading (R0 = 273)
constexpr uint32_t F_0609B5FE = 0x0609B5FEu;     // the motion step, R4 = the actor
constexpr uint32_t F_0609B604 = 0x0609B604u;     // the motion step past its pushes: the mode dispatch
constexpr uint32_t F_0609B63A = 0x0609B63Au;     // the motion step's re-run test after the mode's routine
constexpr uint32_t F_0609B668 = 0x0609B668u;     // the reaction step, R4 = the actor
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;     // the reaction step's hand-over to the action-184 starter
constexpr uint32_t F_0609B6BC = 0x0609B6BCu;     // the control task of record R4
constexpr uint32_t F_0609B6DC = 0x0609B6DCu;     //   its fighter's test past the state's (T, R4 = 48)
constexpr uint32_t F_0609B704 = 0x0609B704u;     // its state dispatch (R0 = the state, T = state 0)
constexpr uint32_t F_0609B744 = 0x0609B744u;     // its retarget timer of state 16 (T = above 0)
constexpr uint32_t F_0609B782 = 0x0609B782u;     // state 16 past the retarget (T = no target)
constexpr uint32_t F_0609B7B2 = 0x0609B7B2u;     // its end past PR's pop: the record freed
constexpr uint32_t F_0609B7C8 = 0x0609B7C8u;     // the kind's move chooser of control record R4
constexpr sh2_saves SAVES_0609B5A4{14, SH2_PR};  // the input checks, the motion and reaction steps
constexpr sh2_saves SAVES_0609B6BC{14, 13, 12, SH2_PR};  // the control task
constexpr sh2_saves SAVES_0609B7B2{14, 13, 12};          // what the control task's end pops past PR
}  // namespace stg
namespace stg {
// ST092.BIN's kind A's command recognisers that other stages hold at a shift (ST162.BIN's kind A, 0xB68
// lower; stage_held_st092_kind_a_recognisers.cpp).
constexpr uint32_t F_0609B2BC = 0x0609B2BCu;         // the recognisers, R4 = the actor
constexpr sh2_saves SAVES_0609B2BC{14, 13, SH2_PR};  // the recognisers
}  // namespace stg
namespace stg {
// ST092.BIN's kind A's attack selection that other stages hold at a shift (ST162.BIN's kind A, 0xB68
// lower; stage_held_st092_kind_a_attacks.cpp), its air attack selection, the starters they reach and its
// twin shots and charged blast (stage_held_st092_kind_a_shots.cpp, _blast.cpp). The entries 0609AC66,
// 0609AD0C, 0609B03E, 0609B4C0, 0609B526, 0609B552, 0609B5C0, 0609B604 and 0609B63A take the constants
// above.
constexpr uint32_t F_0609A746 = 0x0609A746u;  // kind A's action 23, the dash
constexpr uint32_t F_0609A778 = 0x0609A778u;  // kind A's action 24, the back hop
constexpr uint32_t F_0609A7B2 = 0x0609A7B2u;  // kind A's action 161
constexpr uint32_t F_0609ABBC = 0x0609ABBCu;  // kind A's motion mode 28, the twin shots
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  // the twin shots: the first one's set-up
constexpr uint32_t F_0609ACE8 = 0x0609ACE8u;  // the twin shots: the second one's timer test (T = timer 0)
constexpr uint32_t F_0609AE44 = 0x0609AE44u;  // kind A's motion mode 29, the charged blast
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;  // the blast: the spark's facing byte and on
constexpr uint32_t F_0609AFF0 = 0x0609AFF0u;  // the blast: the lines (R2 = the size << 10)
constexpr uint32_t F_0609B0C0 = 0x0609B0C0u;  // the blast: the charge's store (R0 = 156, R3 = the charge)
constexpr uint32_t F_0609B0E4 = 0x0609B0E4u;  // the blast: the release test
constexpr uint32_t F_0609B138 = 0x0609B138u;  // the blast: its allocation
constexpr uint32_t F_0609B4BA = 0x0609B4BAu;  // the attack selection, R4 = the actor
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // the selection's slot-2 clear, R0 = 1
constexpr uint32_t F_0609B630 = 0x0609B630u;  // the air attack selection, R4 = the actor
constexpr sh2_saves SAVES_0609ABBC{14, 13, 12, SH2_PR, SH2_MACL};                // the twin shots
constexpr sh2_saves SAVES_0609AE44{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the blast, then a word
constexpr sh2_saves SAVES_0609B4BA{14, 13, 12, 11, SH2_PR};  // the attack selection, then a word
constexpr sh2_saves SAVES_0609B630{SH2_PR};                  // the air attack selection, then a word
}  // namespace stg
namespace stg {
// ST092.BIN's kind A's input check, motion step and reaction step that other stages hold at a shift
// (ST162.BIN's kind A, 0xB68 lower; stage_held_st092_kind_a_steps.cpp), the kind's routines they call and
// its computer-control task (stage_held_st092_kind_a_control.cpp).
constexpr uint32_t F_0609A7FA = 0x0609A7FAu;     // kind A's reaction 184, the landing
constexpr uint32_t F_0609AA40 = 0x0609AA40u;     // kind A's motion mode 26, the leap
constexpr uint32_t F_0609AB58 = 0x0609AB58u;     // kind A's motion mode 27, the slide
constexpr uint32_t F_0609B30A = 0x0609B30Au;     // kind A's ground moves, R4 = the actor
constexpr uint32_t F_0609B6DA = 0x0609B6DAu;     // kind A's command moves, R0 = started
constexpr uint32_t F_0609B83C = 0x0609B83Cu;     // the input check, R4 = the actor
constexpr uint32_t F_0609B858 = 0x0609B858u;     // the input check's command-move test (R14 = the actor)
constexpr uint32_t F_0609B874 = 0x0609B874u;     // the input check's button attacks (T = their flag clear)
constexpr uint32_t F_0609B884 = 0x0609B884u;     // the input check's air-attack test (R14 = the actor)
constexpr uint32_t F_0609B896 = 0x0609B896u;     // the motion step, R4 = the actor
constexpr uint32_t F_0609B898 = 0x0609B898u;     // the motion step past R14's push
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;     // the motion step's mode-26 call (R14 = the actor)
constexpr uint32_t F_0609B8C8 = 0x0609B8C8u;     // the motion step's mode-28 delay slot (R4 = R14)
constexpr uint32_t F_0609B8CA = 0x0609B8CAu;     // the motion step's re-run test (R14 = the actor)
constexpr uint32_t F_0609B900 = 0x0609B900u;     // the reaction step, R4 = the actor
constexpr sh2_saves SAVES_0609B83C{14, SH2_PR};  // the input check, the motion and reaction steps
constexpr uint32_t F_0609B954 = 0x0609B954u;     // the control task, R4 = the control record
constexpr uint32_t F_0609BA60 = 0x0609BA60u;     // the kind's attack chooser, R4 = the control record
constexpr uint32_t F_0609BBA6 = 0x0609BBA6u;     // the chooser's slot-14 request with 0x1000 (R11 = 1)
constexpr uint32_t F_0609BCA0 = 0x0609BCA0u;     // the chooser's slot-15 request with R9 (R9 = 4, R11 = 1)
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;     // the chooser's rules with the actor higher on
constexpr sh2_saves SAVES_0609B954{14, 13, 12, SH2_PR};  // the control task
}  // namespace stg
namespace stg {
// ST071.BIN's kind A's dash-and-attack check that other stages hold at a shift (ST082.BIN, 0x2FE8
// higher; stage_held_st071_kind_a_checks.cpp) and the starters it reaches.
constexpr uint32_t F_0609A4AE = 0x0609A4AEu;                 // kind A's dash, R4 = the actor
constexpr uint32_t F_0609A4E0 = 0x0609A4E0u;                 // kind A's back hop, R4 = the actor
constexpr uint32_t F_0609A51A = 0x0609A51Au;                 // kind A's action 161, R4 = the actor
constexpr uint32_t F_0609B386 = 0x0609B386u;                 // the dash-and-attack check's exit with R0 = 0
constexpr sh2_saves SAVES_0609B222{14, 13, 12, 11, SH2_PR};  // the dash-and-attack check, then a word
}  // namespace stg
namespace stg {
// ST071.BIN's kind A's command step and special-move check that other stages hold at a shift (ST082.BIN,
// 0x2FE8 higher; stage_held_st071_kind_a_checks.cpp), the starters they reach and the kind's tables.
constexpr uint32_t ST071_A_SLOT8 = 0x06092C50u;      // GAME.BIN data: kind A's command table of slot 8
constexpr uint32_t ST071_A_SLOT10 = 0x06092CECu;     // slot 10
constexpr uint32_t ST071_A_SLOT11 = 0x06092CFEu;     // slot 11
constexpr uint32_t ST071_A_SLOT12 = 0x06092D52u;     // slot 12
constexpr uint32_t ST071_A_SLOT13 = 0x06092D82u;     // slot 13
constexpr uint32_t ST071_A_SLOT14 = 0x06092E96u;     // slot 14
constexpr uint32_t ST071_A_SLOT15 = 0x06092EAEu;     // slot 15
constexpr uint32_t F_0609A596 = 0x0609A596u;         // kind A's starter of slot 8, button 0x0001
constexpr uint32_t F_0609A628 = 0x0609A628u;         // kind A's starter of slot 8, button 0x0004
constexpr uint32_t F_0609A672 = 0x0609A672u;         // kind A's starter of slot 10, button 0x0001
constexpr uint32_t F_0609A6A6 = 0x0609A6A6u;         // kind A's action 219 (slot 10, button 0x0004)
constexpr uint32_t F_0609A6DA = 0x0609A6DAu;         // kind A's throw of slots 14 and 15, button 0x0001
constexpr uint32_t F_0609A708 = 0x0609A708u;         // kind A's throw of slots 14 and 15, button 0x0004
constexpr uint32_t F_0609A76C = 0x0609A76Cu;         // kind A's charged shot (64 points)
constexpr uint32_t F_0609B024 = 0x0609B024u;         // the command step, R4 = the actor
constexpr uint32_t F_0609B03E = 0x0609B03Eu;         // the command step from the slot-10 recogniser call on
constexpr uint32_t F_0609B478 = 0x0609B478u;         // the check from slot 8's test on (R0 = 322, R5 = 4)
constexpr uint32_t F_0609B480 = 0x0609B480u;         // the special-move check from slot 8's buttons on
constexpr uint32_t F_0609B48E = 0x0609B48Eu;         // the check from slot 8's button-0x0004 test on
constexpr uint32_t F_0609B4AA = 0x0609B4AAu;         // the check's slot-10 moves on (T = button 0x0001 clear)
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;         // the check's tail after action 219
constexpr uint32_t F_0609B526 = 0x0609B526u;         // the check from slot 15 on (R0 = its completed byte)
constexpr uint32_t F_0609B552 = 0x0609B552u;         // the check from button 0x1000 on
constexpr sh2_saves SAVES_0609B024{14, 13, SH2_PR};  // the command step
constexpr sh2_saves SAVES_0609B442{14, 13, 12, 11, SH2_PR};  // the special-move check, then a longword
}  // namespace stg
namespace stg {
// ST071.BIN's kind A's motion mode 28 (the throw) that other stages hold at a shift (ST082.BIN, 0x2FE8
// higher; stage_held_st071_kind_a_throw.cpp).
constexpr uint32_t F_0609AA38 = 0x0609AA38u;  // the first shot's sound, then the second shot's test
constexpr uint32_t F_0609AA78 = 0x0609AA78u;  // the second shot's set-up after its first block clear
constexpr uint32_t F_0609AAE8 = 0x0609AAE8u;  // the second shot's fields from its height on
constexpr uint32_t F_0609AB08 = 0x0609AB08u;  // the second shot's fields from its accelerations on
constexpr sh2_saves SAVES_0609A924{14, 13, 12, SH2_PR, SH2_MACL};  // motion mode 28
}  // namespace stg
namespace stg {
// ST071.BIN's kind A's motion mode 29 (the charged shot) that other stages hold at a shift (ST082.BIN,
// 0x2FE8 higher; stage_held_st071_kind_a_charge.cpp): its inner entries.
constexpr uint32_t F_0609AC66 = 0x0609AC66u;  // the charge branch from the spark point's height on
// F_0609AD0C (above, the same address in ST031.BIN's kind E): the charge branch at the second spark's height
constexpr uint32_t F_0609ACA8 =
    0x0609ACA8u;  // the first spark's +46 from R3 (R0 = 46, R3 = the actor's +174)
constexpr uint32_t F_0609AD12 = 0x0609AD12u;  // the second spark's height (R0 = cos / 512, R2 = request + 42)
constexpr uint32_t F_0609AD28 = 0x0609AD28u;  // the second spark from its animation byte on
constexpr uint32_t F_0609AD60 = 0x0609AD60u;  // the charge branch from the first pair of bursts on
constexpr uint32_t F_0609AE10 = 0x0609AE10u;  // step 1 from its last burst on
constexpr uint32_t F_0609AE50 = 0x0609AE50u;  // step 1's early end on a newly pressed button (R0 = 420)
constexpr uint32_t F_0609AE82 = 0x0609AE82u;  // step 2 (R0 = 87, R8 = 0, R9 = 0x100)
constexpr uint32_t F_0609AEC0 = 0x0609AEC0u;  // the shot's set-up after its position and motion blocks
constexpr uint32_t F_0609AF7C = 0x0609AF7Cu;  // the shot's stat copy on (R5 = R13 = the shot)
constexpr uint32_t F_0609AFEE = 0x0609AFEEu;  // the recoil update of step 2
constexpr sh2_saves SAVES_0609ABAC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 29, one local
}  // namespace stg
namespace stg {
// The ground-attack check of ST051.BIN's kind of block 0609394C (ST082.BIN holds it 0xA234 higher;
// stage_held_kind394c_ground.cpp).
constexpr uint32_t F_0606AF3E = 0x0606AF3Eu;                 // GAME.BIN: action setter, action 161
constexpr uint32_t F_0609A1CC = 0x0609A1CCu;                 // the ground-attack check, R4 = the actor
constexpr sh2_saves SAVES_0609A1CC{14, 13, 12, 11, SH2_PR};  // the ground-attack check
}  // namespace stg
namespace stg {
// ST043.BIN's type B character (its sequence-move kind) that other stages hold at a shift (ST103.BIN's
// type B, 0x42C higher): its per-frame routines (stage_held_st043_type_b_frame.cpp), its setters
// (stage_held_st043_type_b_setters.cpp), the motion routines they reach, and the motion step's case
// table in the image.
// F_060A0104 (above, another stage's address): the action-169 setter with the payment routine in R3
// F_060A0244 (above, another stage's address): setter: action 53, mode 41 (free flight)
constexpr uint32_t F_0607C074 = 0x0607C074u;  // handler of the spinning hit-effect object
constexpr uint32_t F_0607DBEE = 0x0607DBEEu;  // handler of a beam carrier (one upright beam)
constexpr uint32_t F_0609FE02 = 0x0609FE02u;  // setter: action 23, the dash to facing 0's side
constexpr uint32_t F_0609FE34 = 0x0609FE34u;  // setter: action 24, the step back
constexpr uint32_t F_0609FE66 = 0x0609FE66u;  // setter: action 184, mode 27, onto the floor
constexpr uint32_t F_0609FE90 = 0x0609FE90u;  // the setters' tail: +(R0 - 60) of R14 = R4, PR and R14 popped
constexpr uint32_t F_0609FE9A = 0x0609FE9Au;  // setter: action 192, mode 28
constexpr uint32_t F_0609FEC6 = 0x0609FEC6u;  // setter: the gauge charge (action 52)
constexpr uint32_t F_0609FECC =
    0x0609FECCu;  // the gauge charge's setter at its call of R3 (the frame pushed)
constexpr uint32_t F_0609FED0 = 0x0609FED0u;  // the gauge charge's setter after its action reset
constexpr uint32_t F_0609FEF2 = 0x0609FEF2u;  // setter: action 64, mode 29
constexpr uint32_t F_0609FF02 = 0x0609FF02u;  // the action-64 setter after both resets
constexpr uint32_t F_0609FF40 = 0x0609FF40u;  // setter: the depth-lane change (action 50)
constexpr uint32_t F_0609FFE6 = 0x0609FFE6u;  // setter: action 160
constexpr uint32_t F_060A0016 = 0x060A0016u;  // setter: action 161
constexpr uint32_t F_060A006C = 0x060A006Cu;  // setter: action 162
constexpr uint32_t F_060A009C = 0x060A009Cu;  // setter: action 163
constexpr uint32_t F_060A00CC = 0x060A00CCu;  // setter: action 168
constexpr uint32_t F_060A00FC = 0x060A00FCu;  // setter: action 169
constexpr uint32_t F_060A012C = 0x060A012Cu;  // setter: action 224, mode 39 (16 points)
constexpr uint32_t F_060A0166 = 0x060A0166u;  // setter: action 225, mode 40 (4 points)
constexpr uint32_t F_060A01BC = 0x060A01BCu;  // setter: action 176, mode 37 (16 points)
constexpr uint32_t F_060A0200 = 0x060A0200u;  // setter: action 178, mode 38 (4 points)
constexpr uint32_t F_060A0270 = 0x060A0270u;  // setter: action 216, mode 42
constexpr uint32_t F_060A0298 = 0x060A0298u;  // setter: action 219, mode 43
constexpr uint32_t F_060A02D8 = 0x060A02D8u;  // setter: action 220, mode 44 (32 points)
constexpr uint32_t F_060A030E = 0x060A030Eu;  // setter: action 221, mode 45 (32 points)
constexpr uint32_t F_060A0330 = 0x060A0330u;  // that setter's tail: byte R14 + R0 (86) = R3, mode 45, return
constexpr uint32_t F_060A0344 = 0x060A0344u;  // setter: action 221, mode 46 (32 points)
constexpr uint32_t F_060A037A = 0x060A037Au;  // setter: action 226, mode 47 (64 points)
constexpr uint32_t F_060A03B6 = 0x060A03B6u;  // motion routine (case 46)
constexpr uint32_t F_060A0400 = 0x060A0400u;  // motion routine (case 76)
constexpr uint32_t F_060A0432 = 0x060A0432u;  // motion routine (case 56)
constexpr uint32_t F_060A0568 = 0x060A0568u;  // motion routine (case 66)
constexpr uint32_t F_060A0708 = 0x060A0708u;  // case 66: the rear child from its depth on (R3 = the depth)
constexpr uint32_t F_060A0774 = 0x060A0774u;  // motion routine: the gauge charge (case 86)
constexpr uint32_t F_060A07EC = 0x060A07ECu;  // case 86: the effect request (R4 = the request, R14 the actor)
constexpr uint32_t F_060A0848 = 0x060A0848u;  // the stack word popped into R14, then case 96 from its head
constexpr uint32_t F_060A084A = 0x060A084Au;  // motion routine (case 96)
constexpr uint32_t F_060A0852 = 0x060A0852u;  // case 96 past its pushes of R14, R13 and PR (R0 = 88)
constexpr uint32_t F_060A08A0 = 0x060A08A0u;  // case 96 from its allocation (R0 = the count, R5 = 0x210)
constexpr uint32_t F_060A08D8 = 0x060A08D8u;  // case 96: the strike from its colour's load on (R4 = 0)
constexpr uint32_t F_060A08DA = 0x060A08DAu;  // case 96: the strike from its colour on (R2 = 0x1860, R4 = 0)
constexpr uint32_t F_060A08EA = 0x060A08EAu;  // case 96: the strike from its X on (R2 = X scale, R3 = side)
constexpr uint32_t F_060A090E = 0x060A090Eu;  // case 96: the strike from its facing on (R0 = 187, R4 = 0)
constexpr uint32_t F_060A0958 = 0x060A0958u;  // motion routine (case 106)
constexpr uint32_t F_060A09D4 =
    0x060A09D4u;  // its first strike's allocation (R0 = the count, R4, R5, R12 = 0)
constexpr uint32_t F_060A0B18 = 0x060A0B18u;  // case 106: the spray from its +144 on (R0 = 144, R12 = 0)
constexpr uint32_t F_060A0B7C = 0x060A0B7Cu;  // case 106: the spray from its +176 on (R0 = 176, R5 the spray)
constexpr uint32_t F_060A0BAE = 0x060A0BAEu;  // motion routine (case 116)
constexpr uint32_t F_060A0C18 = 0x060A0C18u;  // case 116 after the debris's animation block service
constexpr uint32_t F_060A0C2A = 0x060A0C2Au;  // case 116 at the debris's last block service (R4 = 196)
constexpr uint32_t F_060A0C7E = 0x060A0C7Eu;  // case 116: the debris's fields from its depth on
constexpr uint32_t F_060A0D06 = 0x060A0D06u;  // case 116: the debris's fields from its scale word on
constexpr uint32_t F_060A0D16 = 0x060A0D16u;  // case 116: the debris's fields from its second mark on
constexpr uint32_t F_060A0D90 = 0x060A0D90u;  // motion routine (case 126)
constexpr uint32_t F_060A0E40 =
    0x060A0E40u;  // case 126 at the companion's scale word (R3 = the actor's, R13 the companion)
constexpr uint32_t F_060A0E94 =
    0x060A0E94u;  // case 126 at the companion's placement (R3 = the facing, R4 the companion)
constexpr uint32_t F_060A0ED6 = 0x060A0ED6u;  // motion routine (case 136)
constexpr uint32_t F_060A0F54 = 0x060A0F54u;  // case 136 from its allocation (R0 = the count, R4, R5, R7 set)
constexpr uint32_t F_060A0FF0 = 0x060A0FF0u;  // 0, R13 the actor, R14 the child).
constexpr uint32_t F_060A0FF8 = 0x060A0FF8u;  // case 136: the effect child from its facing on (R0 = 187)
constexpr uint32_t F_060A1006 = 0x060A1006u;  // case 136: from its +259 on (R0 = 259, R2 = the byte)
constexpr uint32_t F_060A102E = 0x060A102Eu;  // motion routine (case 146)
constexpr uint32_t F_060A1038 = 0x060A1038u;  // case 146 past its pushes of R14, R13 and PR (R0 = 88)
constexpr uint32_t F_060A109E = 0x060A109Eu;  // case 146 at its record count (R3 = the routine, R4 = 320)
constexpr uint32_t F_060A10CA = 0x060A10CAu;  // case 146 with three of the part's blocks cleared
constexpr uint32_t F_060A10DE =
    0x060A10DEu;  // the part from its type byte on (R0 = 186, R4 = 0, R13 the actor, R14 the part).
constexpr uint32_t F_060A10EE = 0x060A10EEu;  // the part from its mode on (R0 = 263, R3 = 0x1840, R5 = 6).
constexpr uint32_t F_060A10F6 = 0x060A10F6u;  // case 146: the part from its X on (R0 = 187, R2 = the facing)
constexpr uint32_t F_060A1144 = 0x060A1144u;  // case 146: the part from its scale on (R2 = R3 = a quarter)
constexpr uint32_t F_060A1148 = 0x060A1148u;  // case 146: the part from its scale's store on (R2 = the scale)
constexpr uint32_t F_060A1180 = 0x060A1180u;  // motion routine (case 156, through R3)
constexpr uint32_t F_060A11DC = 0x060A11DCu;  // case 156 at its height speed's update (R0 = 124)
constexpr uint32_t F_060A11EA = 0x060A11EAu;  // case 156 at its height's update (R3 = the height speed)
constexpr uint32_t F_060A121A = 0x060A121Au;  // case 156 at the companion's allocation (R0 = the result)
constexpr uint32_t F_060A121C = 0x060A121Cu;  // case 156 at the allocation's test (R13 = the result)
constexpr uint32_t F_060A124E = 0x060A124Eu;  // case 156 at the companion's facing (R5 = R13 = the companion)
constexpr uint32_t F_060A1270 = 0x060A1270u;  // case 156 at the companion's timer (R5 = the companion)
constexpr uint32_t F_060A1282 = 0x060A1282u;  // case 156 at the companion's owner (R5 = R13 = the companion)
constexpr uint32_t F_060A12A0 = 0x060A12A0u;  // case 156 at its release test (R0 = the companion's state)
constexpr uint32_t F_060A12AE =
    0x060A12AEu;  // case 156 at the companion's X (R3 = the facing, R4 = the companion)
constexpr uint32_t F_060A12D0 = 0x060A12D0u;  // case 156 at the companion's height (R3 = the height scale)
constexpr uint32_t F_060A1300 = 0x060A1300u;  // case 156 at its landing test
constexpr uint32_t F_060A135E = 0x060A135Eu;  // motion routine (case 166)
constexpr uint32_t F_060A1360 = 0x060A1360u;  // case 166 past its R0 = 124, nothing pushed
constexpr uint32_t F_060A136A = 0x060A136Au;  // R14 to PR pushed, R13 the actor: MACL and the locals on
constexpr uint32_t F_060A1396 = 0x060A1396u;  // case 166 at its height's update (R3 = the height speed)
constexpr uint32_t F_060A13C0 = 0x060A13C0u;  // the landing test and exit (full frame)
constexpr uint32_t F_060A13D0 = 0x060A13D0u;  // the throw from its random draw on (full frame)
constexpr uint32_t F_060A13DE =
    0x060A13DEu;  // R14 = random AND 63 plus R3 (320) as the angle: the sine, cosine and allocation on
constexpr uint32_t F_060A1404 = 0x060A1404u;  // the null test of the object in R14 on
constexpr uint32_t F_060A1410 =
    0x060A1410u;  // the first block service's delay slot (R4 = R14), the other services on
constexpr uint32_t F_060A1424 =
    0x060A1424u;  // after the child's box block service (R13 the actor, R14 the child, frame and locals).
constexpr uint32_t F_060A1432 = 0x060A1432u;  // after the child's last block service.
constexpr uint32_t F_060A1442 = 0x060A1442u;  // the object's mode from R2 (4) and colour word from R4 (64) on
constexpr uint32_t F_060A1448 = 0x060A1448u;  // the object's colour word from R4 at R0 (160) on
constexpr uint32_t F_060A1460 =
    0x060A1460u;  // case 166 at the object's X (R2 = the actor's X, R3 = s x scale << 8)
constexpr uint32_t F_060A1464 =
    0x060A1464u;  // the child's X from R2 (the actor's X) less 4 x R3 (s x scale x 0x1000) on.
constexpr uint32_t F_060A1474 =
    0x060A1474u;  // R3 = the height scale << 12: R1 = 136, then the height, depth and speeds on
constexpr uint32_t F_060A1476 = 0x060A1476u;  // the same with R1 = 136 (the X speed's offset)
constexpr uint32_t F_060A1496 = 0x060A1496u;  // the child's height speed from R3 (the cosine) on; R12 = 0.
constexpr uint32_t F_060A149C = 0x060A149Cu;  // the height speed from R3 (32 x the cosine) at R0 (140) on
constexpr uint32_t F_060A14A0 = 0x060A14A0u;  // case 166 past the object's height speed (R0 = 140)
constexpr uint32_t F_060A14A2 = 0x060A14A2u;  // the accelerations from R12 (0) at R0 (144) on
constexpr uint32_t F_060A14CA = 0x060A14CAu;  // the child's +182 on (R12 = 0).
constexpr uint32_t F_060A14CE = 0x060A14CEu;  // the object's +259 from R3 at R5 + R0 on
constexpr uint32_t F_060A14DC = 0x060A14DCu;  // the stat copy's delay slot (R4 = R13), the sound on
constexpr uint32_t F_060A14DE = 0x060A14DEu;  // case 166 after its stat copy: the sound on
constexpr uint32_t F_060A153E = 0x060A153Eu;  // case 166 at the request's height (R2, R4 the request)
constexpr uint32_t F_060A1548 =
    0x060A1548u;  // the request's depth from R3 (R4 the request, R2 = 16, R0 = 164) on
constexpr uint32_t F_060A154E = 0x060A154Eu;  // the same past the request's +36 and +32 (R12 = 0)
constexpr uint32_t F_060A156A = 0x060A156Au;  // case 166 at the request's colour word (R2 | R3)
constexpr uint32_t F_060A1570 =
    0x060A1570u;  // the flash's spawn from the filled request in R4, then the landing test.
constexpr uint32_t F_060A157E =
    0x060A157Eu;  // the request's +46 from R2 (R0 = 46), the flash's spawn and the landing test
constexpr uint32_t F_060A15B2 = 0x060A15B2u;  // motion routine (case 176)
constexpr uint32_t F_060A15B4 = 0x060A15B4u;  // case 176 before its pushes (R0 = 88, R4 the actor)
constexpr uint32_t F_060A15BA = 0x060A15BAu;  // case 176 past its pushes of R14, R13 and PR (R0 = 88)
constexpr uint32_t F_060A15C2 = 0x060A15C2u;  // case 176 at its end flag's branch (T)
constexpr uint32_t F_060A15F2 = 0x060A15F2u;  // case 176 at its frame test (R0 the frame byte)
constexpr uint32_t F_060A15F4 = 0x060A15F4u;  // case 176 at its frame test's branch (T)
constexpr uint32_t F_060A1604 = 0x060A1604u;  // case 176 in its record count's delay slot (R0 the count)
constexpr uint32_t F_060A1612 = 0x060A1612u;  // case 176 at its allocation's result (R0)
constexpr uint32_t F_060A1616 =
    0x060A1616u;  // after the allocation (T set when it failed, R13 the actor, R14 the strike).
constexpr uint32_t F_060A1626 = 0x060A1626u;  // case 176 at its strike's third block service
constexpr uint32_t F_060A1636 = 0x060A1636u;  // case 176 at its strike's last block service
constexpr uint32_t F_060A1644 = 0x060A1644u;  // case 176 at its strike's colour word from R2 (R0 = 160)
constexpr uint32_t F_060A1646 = 0x060A1646u;  // the strike from its colour on (R0 = 160, R4 = 0).
constexpr uint32_t F_060A1648 = 0x060A1648u;  // case 176 at its strike's placement (R0 = 187, R4 = 0)
constexpr uint32_t F_060A165A = 0x060A165Au;  // case 176 at its strike's X from R1 and R3
constexpr uint32_t F_060A1678 =
    0x060A1678u;  // case 176 at its strike's facing (R0 = 187, R2 the facing, R4 = 0)
constexpr uint32_t F_060A1686 = 0x060A1686u;  // case 176 at its strike's scale word (R0 = 164, R4 = 0)
constexpr uint32_t F_060A169C =
    0x060A169Cu;  // the strike from its second mark on (R0 = 261, R5 = the strike).
constexpr uint32_t F_060A16A8 = 0x060A16A8u;  // case 176's end: the frame popped, on to sound 32
constexpr uint32_t F_060A16C0 = 0x060A16C0u;  // motion routine (case 186)
constexpr uint32_t F_060A16CC =
    0x060A16CCu;  // R14 to PR pushed, R13 the actor, R0 = 88: the rest of the frame, then the end test.
constexpr uint32_t F_060A16D8 =
    0x060A16D8u;  // the end flag's exit: the frame removed, on to action 53 (R4 the actor)
constexpr uint32_t F_060A172C = 0x060A172Cu;  // frame 2 found (full frame): the timer test on.
constexpr uint32_t F_060A1738 = 0x060A1738u;  // mode 40's spawn from its random draw on
constexpr uint32_t F_060A1742 =
    0x060A1742u;  // the angle from R0 (random) AND 63 plus R3 (320): the sine, cosine and allocation on
constexpr uint32_t F_060A175C =
    0x060A175Cu;  // the record count through R3 (R4 = 320) on; the sine and cosine under the frame.
constexpr uint32_t F_060A176C = 0x060A176Cu;  // the allocation's result in R0 on
constexpr uint32_t F_060A176E = 0x060A176Eu;  // mode 40's object test (R14) on
constexpr uint32_t F_060A1796 =
    0x060A1796u;  // after the part block's service: R4 = 196, the last block service on.
constexpr uint32_t F_060A1798 =
    0x060A1798u;  // the last block service through R3 on the block R4 (196) past R14 on
constexpr uint32_t F_060A17D4 = 0x060A17D4u;  // mode 40's child with its X stored (R0 = 124, R4 = 64)
constexpr uint32_t F_060A17DC = 0x060A17DCu;  // the object's height from R3 (the height scale << 10) on
constexpr uint32_t F_060A17EC = 0x060A17ECu;  // the child's height on (R12 = 0).
constexpr uint32_t F_060A17FC = 0x060A17FCu;  // the child's height speed from the cosine under the frame on.
constexpr uint32_t F_060A180A = 0x060A180Au;  // the child's accelerations (R12 = 0) on.
constexpr uint32_t F_060A1820 = 0x060A1820u;  // the object's facing from R3 at R5 + R0 (187) on
constexpr uint32_t F_060A1830 = 0x060A1830u;  // the child's scale word on.
constexpr uint32_t F_060A1838 = 0x060A1838u;  // mode 40's copy of the actor's +259 on
constexpr uint32_t F_060A183C = 0x060A183Cu;  // the child's second mark (R0 = 261 into R5) on.
constexpr uint32_t F_060A184C =
    0x060A184Cu;  // the sound request's delay slot (R4 = 29), the flash's request on
constexpr uint32_t F_060A186E =
    0x060A186Eu;  // the flash's request from the child's scale word on (R4 the request, R0 = 164).
constexpr uint32_t F_060A1874 = 0x060A1874u;  // the request's scale word from R3 and action from R2 on.
constexpr uint32_t F_060A1878 = 0x060A1878u;  // mode 40's request from its +52 and +54 on
constexpr uint32_t F_060A18E6 = 0x060A18E6u;  // mode 40's request +46 from the child's +174 on
constexpr uint32_t F_060A18EA =
    0x060A18EAu;  // the request's +46 from R2 (R0 = 46), then the flash's spawn as a tail jump
constexpr uint32_t F_060A18FA =
    0x060A18FAu;  // an exit no routine reaches: R14 = the word at R15, 12 bytes dropped, then MACL, PR, R12,
constexpr uint32_t F_060A1910 = 0x060A1910u;  // motion routine (case 196)
constexpr uint32_t F_060A1916 = 0x060A1916u;  // mode 41 with R14 and R13 pushed (R14 the actor)
constexpr uint32_t F_060A1920 = 0x060A1920u;  // case 196: the forced held word from T (clear when the event
                                              // byte is set), then the left step
constexpr uint32_t F_060A1926 = 0x060A1926u;  // the free flight's forced held word (R0 = 418, R6 = 0x20)
constexpr uint32_t F_060A193E =
    0x060A193Eu;  // the left step's outcome (T = the X speed above -6.0, R0 = 136, R4 = -0.375, R12 = 1).
constexpr uint32_t F_060A1942 = 0x060A1942u;  // mode 41's left step: the X speed by R4
constexpr uint32_t F_060A1948 = 0x060A1948u;  // the left step's facing (R12 = 1), then the right step.
constexpr uint32_t F_060A1956 = 0x060A1956u;  // case 196: the right step from T (clear when right is held;
                                              // R4/R5 the steps, R6 = 0x20, R12 = 1)
constexpr uint32_t F_060A1974 =
    0x060A1974u;  // the height steps (R0 = the held word, R4/R5 the steps, R6 = 0x20).
constexpr uint32_t F_060A1978 = 0x060A1978u;  // case 196: the up step from T (clear when up is held; R13 = 0)
constexpr uint32_t F_060A1988 = 0x060A1988u;  // mode 41's up step: the height speed by R4
constexpr uint32_t F_060A1992 =
    0x060A1992u;  // case 196: the down step on R2 (the held word) AND R6 (0x20), then the depth steps
constexpr uint32_t F_060A1998 = 0x060A1998u;  // the hover's height ramp of bit 0x20 (R3 = 6.0, R5 the step)
constexpr uint32_t F_060A19AA = 0x060A19AAu;  // the depth steps (R0 = 418, R4/R5 the steps).
constexpr uint32_t F_060A19AE = 0x060A19AEu;  // its depth steps (R2 = the held word, R3 = 0x8000)
constexpr uint32_t F_060A19B8 = 0x060A19B8u;  // mode 41's depth speed test for bit 0x8000
constexpr uint32_t F_060A19BE = 0x060A19BEu;  // its depth speed's step down by R4
constexpr uint32_t F_060A19DC =
    0x060A19DCu;  // case 196: R5 (0.375) added to the depth speed, then the damping
constexpr uint32_t F_060A19E6 =
    0x060A19E6u;  // the X damping's input test (R4/R5 the steps, R6 = 0xFFFF0000, R13 = 0).
constexpr uint32_t F_060A19EA = 0x060A19EAu;  // mode 41's braking from its test of the held word
constexpr uint32_t F_060A19EE = 0x060A19EEu;  // the damping from T = no horizontal input.
constexpr uint32_t F_060A1A30 =
    0x060A1A30u;  // the X damping's zeroing (R3 = the damped speed, R6 = 0xFFFF0000, R13 = 0).
constexpr uint32_t F_060A1A4E =
    0x060A1A4Eu;  // case 196: the height speed above 0 braked: R1 the speed, R0 = 140, R6 = 0xFFFF0000
constexpr uint32_t F_060A1A62 = 0x060A1A62u;  // the height damping's zeroing from T (R13 = 0).
constexpr uint32_t F_060A1A74 =
    0x060A1A74u;  // the depth damping (R4/R5 the steps, R6 = 0xFFFF0000, R13 = 0), then the move.
constexpr uint32_t F_060A1A80 = 0x060A1A80u;  // mode 41's braking of a depth speed above 0
constexpr uint32_t F_060A1AA4 =
    0x060A1AA4u;  // the move from the X store (R0 = 124, R2 = X, R3 = the X speed, R4 = the ceiling).
constexpr uint32_t F_060A1AD8 = 0x060A1AD8u;  // mode 41's depth set to the near bound in R4
constexpr uint32_t F_060A1AD4 = 0x060A1AD4u;  // the near depth bound from T (R4 = the bound), then the rest.
constexpr uint32_t F_060A1B34 =
    0x060A1B34u;  // the switch for an X speed of 0 (R0 = the action byte as loaded).
constexpr uint32_t F_060A1B44 =
    0x060A1B44u;  // case 196: the action byte from R3 at R0 (86) after the switch to 53, then the commands
constexpr uint32_t F_060A1B5C =
    0x060A1B5Cu;  // case 196: the same store after the switch to 54 (a second copy of it in the routine)
constexpr uint32_t F_060A1B6E = 0x060A1B6Eu;  // the commands from slot 12's test (R0 = its completed byte).
constexpr uint32_t F_060A1B98 = 0x060A1B98u;  // the clear of R14 + R0 (R13 = 0), then the buttons.
constexpr uint32_t F_060A1BF4 = 0x060A1BF4u;  // motion routine (case 206)
constexpr uint32_t F_060A1C08 =
    0x060A1C08u;  // the climb of frame 16 (R0 = 128, R3 = -8.0, R14 the actor), then the end test.
constexpr uint32_t F_060A1C4C =
    0x060A1C4Cu;  // the trail effect's request from its last zero speed (R0 = 164, R1 = 0, R4 = the request,
constexpr uint32_t F_060A1C78 =
    0x060A1C78u;  // its drawing order (R0 = 174, R4 = the request), the spawn and the count.
constexpr uint32_t F_060A1CA0 = 0x060A1CA0u;  // return sequence: R14 popped, return
constexpr uint32_t F_060A1CA4 = 0x060A1CA4u;  // motion routine (case 216)
constexpr uint32_t F_060A1CE0 = 0x060A1CE0u;  // from its frame test (R13 the actor).
constexpr uint32_t F_060A1D0C = 0x060A1D0Cu;  // past the allocation (R13 the actor, R14 the child).
constexpr uint32_t F_060A1D16 =
    0x060A1D16u;  // from the animation block's set-up (R2 = its routine, R4 = the child).
constexpr uint32_t F_060A1D4C = 0x060A1D4Cu;  // from the colour (R0 = 108, R3 = 0x1850, R4 = 0).
constexpr uint32_t F_060A1D50 = 0x060A1D50u;  // case 216 past its child's colour (R4 = 0, R5 = 32)
constexpr uint32_t F_060A1D70 = 0x060A1D70u;  // from the depth (R0 = 132, R3 = the depth, R4 = 0, R5 = 32).
constexpr uint32_t F_060A1D82 = 0x060A1D82u;  // from the X speed (R0 = 140).
constexpr uint32_t F_060A1D9E = 0x060A1D9Eu;  // motion routine (case 226)
constexpr uint32_t F_060A1DA4 = 0x060A1DA4u;  // the rest of its frame (R14 and R13 pushed, R13 the actor).
constexpr uint32_t F_060A1DB2 =
    0x060A1DB2u;  // case 226 past its pushes and R10 = 256: the locals and the rest
constexpr uint32_t F_060A1DBE =
    0x060A1DBEu;  // from its size base (R0 = the end flag, R10 = 256, R11 = the stat byte).
constexpr uint32_t F_060A1DC6 = 0x060A1DC6u;  // the size base at 5 x the stat byte in R11 (R0 the end flag)
constexpr uint32_t F_060A1E1E = 0x060A1E1Eu;  // the spiral burst from its frame test (R3 the frame, R12 = 0)
constexpr uint32_t F_060A1E26 =
    0x060A1E26u;  // case 226 at its trail's block (R10 = 256, R11 the size, R12 = 0), R9 first
constexpr uint32_t F_060A1E3A = 0x060A1E3Au;  // its trail effect's request (R0 = 124, R4 = the request).
constexpr uint32_t F_060A1E40 = 0x060A1E40u;  // the request from its +8 on (R0 = 128, +4 written)
constexpr uint32_t F_060A1E7A =
    0x060A1E7Au;  // the request's facing (R1) and drawing order, the spawn, then the burst.
constexpr uint32_t F_060A1F34 =
    0x060A1F34u;  // case 226 past its child's type byte (R3 = 10, R5 = 32, R9 = R11 the size)
constexpr uint32_t F_060A1FEC =
    0x060A1FECu;  // the spiral burst's child from its depth (R2, MACL, R3 = K16 << 8, R5 = 32)
constexpr uint32_t F_060A2066 = 0x060A2066u;  // motion routine (case 236)
constexpr uint32_t F_060A20BC = 0x060A20BCu;  // the anchored spray from its frame test's result in T
constexpr uint32_t F_060A20CC =
    0x060A20CCu;  // the anchored spray at its companion's record count (R12 = 176)
constexpr uint32_t F_060A20DA =
    0x060A20DAu;  // case 236 at its companion's allocation (R2 the routine, R5, R6, R7, R12 = 176)
constexpr uint32_t F_060A20E4 =
    0x060A20E4u;  // the anchored spray past its companion's allocation (R14 the companion)
constexpr uint32_t F_060A2100 =
    0x060A2100u;  // the fourth block call's delay slot: the companion from its last block on
constexpr uint32_t F_060A210C = 0x060A210Cu;  // the companion's fields (R2 = 64, R14 the companion)
constexpr uint32_t F_060A213E = 0x060A213Eu;  // the anchored spray's every-fourth-tick test
constexpr uint32_t F_060A2144 = 0x060A2144u;  // its result in T
constexpr uint32_t F_060A2170 = 0x060A2170u;  // the spray child's record count and allocation
constexpr uint32_t F_060A2172 =
    0x060A2172u;  // the count call's delay slot: the allocation with R0 as the count
constexpr uint32_t F_060A217C =
    0x060A217Cu;  // the spray child's allocation (R2 = the routine, R5, R6, R7 its arguments but R4 = R12).
constexpr uint32_t F_060A218A =
    0x060A218Au;  // case 236 past its spray child's allocation (R14 the child, R11 the size)
constexpr uint32_t F_060A2198 = 0x060A2198u;  // the anchored spray's child from its third block's call on
constexpr uint32_t F_060A219E = 0x060A219Eu;  // the third block call's delay slot: from the fourth's call on
constexpr uint32_t F_060A21CA = 0x060A21CAu;  // its child's X from MACL = s x the width (R0 = 124)
constexpr uint32_t F_060A21D8 = 0x060A21D8u;  // its child's X from R3 = s x the width x 0x900 (R0 = 124)
constexpr uint32_t F_060A21DE = 0x060A21DEu;  // the spray child from its height (R0 = 124, R4 = 0, R5 = 256).
constexpr uint32_t F_060A21F6 = 0x060A21F6u;  // the anchored spray's first division's delay slot (R0 = R5)
constexpr uint32_t F_060A22D4 = 0x060A22D4u;  // motion routine (case 246)
constexpr uint32_t F_060A22EE =
    0x060A22EEu;  // the radial burst from its size (R11 = 256, R12 = the stat byte)
constexpr uint32_t F_060A2344 =
    0x060A2344u;  // the radial burst's sound on a multiple of 64, then the even-tick test
constexpr uint32_t F_060A235A = 0x060A235Au;  // the radial burst from the angle's timer on
constexpr uint32_t F_060A2360 = 0x060A2360u;  // from the angle (R0 = 84, R3 = 0x3FF).
constexpr uint32_t F_060A236C = 0x060A236Cu;  // case 246 at its sine call (R2 the sine, R14 the angle)
constexpr uint32_t F_060A2374 =
    0x060A2374u;  // the radial burst's cosine call (R3 = the routine, R14 = the angle)
constexpr uint32_t F_060A2384 = 0x060A2384u;  // case 246 at its allocation (R0 the record count, R5 = 528)
constexpr uint32_t F_060A23A4 = 0x060A23A4u;  // the radial child from its third block's call on
constexpr uint32_t F_060A23C0 =
    0x060A23C0u;  // the child's fields (R2 = 1, R11 = 256, R12 = K, R14 the child).
constexpr uint32_t F_060A23C4 =
    0x060A23C4u;  // the radial burst's child from its type byte (R0 = 186, R2 = 1, R3 = 17)
constexpr uint32_t F_060A23D4 = 0x060A23D4u;  // the radial child from its colour word (R0 = 160, R3 = 0x1850)
constexpr uint32_t F_060A2500 = 0x060A2500u;  // motion routine (case 256)
constexpr uint32_t F_060A2506 = 0x060A2506u;  // the same with R14, R13 and R12 pushed.
constexpr uint32_t F_060A2562 =
    0x060A2562u;  // case 256: the step-3 test (R13 the actor, the driver's frame and registers)
constexpr uint32_t F_060A25B6 =
    0x060A25B6u;  // Inside the ring loop (the driver's frame and registers, R14 the request).
constexpr uint32_t F_060A25E6 = 0x060A25E6u;  // the ring's first copy at its height offset
constexpr uint32_t F_060A25F4 =
    0x060A25F4u;  // the ring's first copy from its height base (R1, R4 the cosine, R5 = +168)
constexpr uint32_t F_060A260A = 0x060A260Au;  // case 256: the ring's first copy at its height store (R0 = 3 x
                                              // the quotient, R1 = 156, R2 = the centre height)
constexpr uint32_t F_060A2614 =
    0x060A2614u;  // the ring's first copy at its height store (R1 = 156, R2 the height)
constexpr uint32_t F_060A261C = 0x060A261Cu;  // the first copy's depth
constexpr uint32_t F_060A2652 = 0x060A2652u;  // the first copy's draw order
constexpr uint32_t F_060A2674 =
    0x060A2674u;  // the first copy's scatter after the request's +28 and +32 were copied
constexpr uint32_t F_060A268E = 0x060A268Eu;  // the first copy's scatter X
constexpr uint32_t F_060A26D8 = 0x060A26D8u;  // the first copy's scatter byte +52
constexpr uint32_t F_060A275C =
    0x060A275Cu;  // case 256: the ring's second iteration after its cosine (R0 = the cosine)
constexpr uint32_t F_060A2798 =
    0x060A2798u;  // the second copy's height base (R0 = 168, R3 = s * 3072, R4 = the cosine, R5 = s).
constexpr uint32_t F_060A27B0 =
    0x060A27B0u;  // the second copy after the height division (R0 = the quotient, R2 = the centre height).
constexpr uint32_t F_060A27B6 =
    0x060A27B6u;  // case 256: the ring's second copy at its height store (as 060A260A)
constexpr uint32_t F_060A2834 =
    0x060A2834u;  // the ring's second copy at its scatter X (R0 the offset, R2 = -0x200000, R3 = 124)
constexpr uint32_t F_060A270A = 0x060A270Au;  // the second copy's sine (the angle's copy stored)
constexpr uint32_t F_060A2840 = 0x060A2840u;  // the second copy's scatter height
constexpr uint32_t F_060A2858 = 0x060A2858u;  // the second copy's height push (R1 the centre, R0 the draw)
constexpr uint32_t F_060A293A = 0x060A293Au;  // case 256: the ring's third copy inside its height (R0 = 168,
                                              // R3 = R5 = +168, R4 = the cosine)
constexpr uint32_t F_060A298E =
    0x060A298Eu;  // the third copy after the size divisions (R0 = the size word, R1 = 42, R3 = 0x1840, R4 =
constexpr uint32_t F_060A29CC = 0x060A29CCu;  // the ring's third copy after the scatter's +28 and +32
constexpr uint32_t F_060A2A0C = 0x060A2A0Cu;  // the third copy's second absolute value's slot
constexpr uint32_t F_060A2A36 =
    0x060A2A36u;  // the third copy's scatter from byte +54 (R0 = 54, R1 = 19, R3 = 0x1840, R4 = the request).
constexpr uint32_t F_060A2A4C = 0x060A2A4Cu;  // the third copy's scatter call (R4 the request, R13 the actor)
constexpr uint32_t F_060A2AFA = 0x060A2AFAu;  // the ring's fourth copy from its height base (as 060A25F4)
constexpr uint32_t F_060A2B22 = 0x060A2B22u;  // the fourth copy's depth (R0 = 132, R3, R1 = actor + 156)
constexpr uint32_t F_060A2B14 = 0x060A2B14u;  // case 256: the ring's fourth copy at its height store (R0 = 48
                                              // x the quotient, R1 = 156, R2 = the centre height)
constexpr uint32_t F_060A2B76 =
    0x060A2B76u;  // the ring's fourth copy's scatter from its copy of the ring point
constexpr uint32_t F_060A2B88 = 0x060A2B88u;  // found: R4 &= R0, the X from R0).
constexpr uint32_t F_060A2B8E =
    0x060A2B8Eu;  // case 256: the fourth copy's scatter X from R0 (the offset), R2 = -0x200000, R3 = 124
constexpr uint32_t F_060A2BC4 = 0x060A2BC4u;  // the ring's fourth copy's scatter from its depth on
constexpr uint32_t F_060A2BE2 =
    0x060A2BE2u;  // the fourth copy's scatter from byte +54 (R1 = 19, R3 = 0x1840, R4 = the request).
constexpr uint32_t F_060A2C0C = 0x060A2C0Cu;  // the ring loop's test after its fourth copy
constexpr uint32_t F_060A2C90 = 0x060A2C90u;  // the further copy's X store (R0 = 3 x the quotient, R3 = X)
constexpr uint32_t F_060A2C9C =
    0x060A2C9Cu;  // case 256: the further copy from its height on (R4 = the cosine, the X stored)
constexpr uint32_t F_060A2CF0 =
    0x060A2CF0u;  // the further copy after the size divisions (R0 = the size word).
constexpr uint32_t F_060A2D20 = 0x060A2D20u;  // the ring's further copy's scatter test
constexpr uint32_t F_060A2D66 =
    0x060A2D66u;  // the further copy's scatter height (R1 = the height, R3 = +164 * 0x3000).
constexpr uint32_t F_060A2E40 = 0x060A2E40u;  // the ring phase's release test
constexpr uint32_t F_060A2E50 = 0x060A2E50u;  // the ring phase's release
constexpr uint32_t F_060A2E5E = 0x060A2E5Eu;  // the ring move's launch test after the ring phase
constexpr uint32_t F_060A2EA8 =
    0x060A2EA8u;  // case 256: the launch's first body at its record count (R4 = 320)
constexpr uint32_t F_060A2ED2 =
    0x060A2ED2u;  // the launch's first body after its second block service (R14 the child)
constexpr uint32_t F_060A2EEC =
    0x060A2EECu;  // case 256: the first body from the child's type byte on (R2 = 1, R14 the cleared child)
constexpr uint32_t F_060A2F2E =
    0x060A2F2Eu;  // the ring move's launch: body A's height offset from R3 = R4 = +168
constexpr uint32_t F_060A2F40 =
    0x060A2F40u;  // Inside the launch (the driver's frame and registers, R14 the child).
constexpr uint32_t F_060A2FA2 =
    0x060A2FA2u;  // case 256: the first body from the child's scale word on (R0 = the size word)
constexpr uint32_t F_060A2FBA =
    0x060A2FBAu;  // body A's store of +261 (R0 = 261, R2 = the byte, R3 = the stat copy, R5 = the child).
constexpr uint32_t F_060A3068 = 0x060A3068u;  // the ring move's launch: body B at its fourth block service
constexpr uint32_t F_060A3080 = 0x060A3080u;  // the ring move's launch: body B after the type byte
constexpr uint32_t F_060A30C8 =
    0x060A30C8u;  // body B's centre height (R0 = 128, R3 = +168 * 0x3000, R4 = +168).
constexpr uint32_t F_060A3224 =
    0x060A3224u;  // body C's X division (R0 = the sine, R4 = +166, R3 = X - R12, R2 = the division).
constexpr uint32_t F_060A325E = 0x060A325Eu;  // the ring move's launch: body C at its height product
constexpr uint32_t F_060A326A = 0x060A326Au;  // case 256: body C at its height store (R0 = 2 x the quotient,
                                              // R3 = the quotient, R2 = the centre height)
constexpr uint32_t F_060A3280 =
    0x060A3280u;  // case 256: body C from the child's speeds on (its height and depth stored)
constexpr uint32_t F_060A32D4 =
    0x060A32D4u;  // body C's owner and stat copy (R3 = the stat copy, R5 = the child).
constexpr uint32_t F_060A3306 = 0x060A3306u;  // the ring move's launch: body D after its record count
constexpr uint32_t F_060A3318 = 0x060A3318u;  // body D without a child: the counter and the angle.
constexpr uint32_t F_060A333C =
    0x060A333Cu;  // body D before its last block service (R4 = 196, R14 the child)
constexpr uint32_t F_060A33CE = 0x060A33CEu;  // body D from the load of +168 (R0 = 168).
constexpr uint32_t F_060A34B2 = 0x060A34B2u;  // the ring move's launch: body E at its allocation call
constexpr uint32_t F_060A34D8 =
    0x060A34D8u;  // case 256: body E at its last two block services (R4 = R14 = the child)
constexpr uint32_t F_060A35C0 = 0x060A35C0u;  // the ring move's launch: body E after its speeds and +156
constexpr uint32_t F_060A35FC = 0x060A35FCu;  // body E from the stat copy's load (R0 = 259, R5 = the child).
constexpr uint32_t F_060A363E = 0x060A363Eu;  // the command recogniser, R4 = the actor
constexpr uint32_t F_060A3642 = 0x060A3642u;  // the recogniser past its pushes of R14 and R13
constexpr uint32_t F_060A368C = 0x060A368Cu;  // the movement check (check bit 0)
constexpr uint32_t F_060A3696 = 0x060A3696u;  // the movement check with R14 pushed, R5 = held, R3 = lanes
constexpr uint32_t F_060A383A = 0x060A383Au;  // the command check (check bit 1)
constexpr uint32_t F_060A3A08 = 0x060A3A08u;  // the button check (check bit 3)
constexpr uint32_t F_060A3A7A = 0x060A3A7Au;  // the sequence check (check bit 2)
constexpr uint32_t F_060A3B30 = 0x060A3B30u;  // the sequence check's result exit (R0 = R12)
constexpr uint32_t F_060A3BB8 = 0x060A3BB8u;  // the check dispatcher
constexpr uint32_t F_060A3C1A = 0x060A3C1Au;  // the motion step
constexpr uint32_t F_060A3CDC = 0x060A3CDCu;  // the motion step's call of the routine in R3
constexpr uint32_t F_060A3DBE = 0x060A3DBEu;  // the action step
constexpr uint32_t F_060A3E36 = 0x060A3E36u;  // the control task's handler, R4 = its record.
constexpr uint32_t F_060A3E38 = 0x060A3E38u;  // the handler past its push of R14 (R4 the record)
constexpr uint32_t F_060A3E3C = 0x060A3E3Cu;  // past its pushes of R14 and R13 (R14 the record)
constexpr uint32_t F_060A3E40 = 0x060A3E40u;  // past R14 to R12 (R4 = 48)
constexpr uint32_t F_060A3E42 = 0x060A3E42u;  // past R14 to R11 (R4 = 48)
constexpr uint32_t F_060A3E4C = 0x060A3E4Cu;  // the states, the frame pushed (R13 the actor, T = state >= 48)
constexpr uint32_t F_060A3EB6 = 0x060A3EB6u;  // the free of state 49 (R0 = the state), else the return
constexpr uint32_t F_060A3F08 =
    0x060A3F08u;  // state 16 past the retarget (R14 = the record, R13 = the actor, T = 1 when there is no
constexpr uint32_t F_060A3FB2 = 0x060A3FB2u;  // the control task's engagement chooser
constexpr uint32_t F_060A4120 =
    0x060A4120u;  // the engagement chooser's 0x90/0x50 press (R13 the opponent, R14 the actor)
constexpr uint32_t F_060A417E =
    0x060A417Eu;  // the engagement chooser's slot-8 move from its third pad word (R0 = 322)
constexpr uint32_t F_060A43D8 = 0x060A43D8u;  // the control task's close-combat step
constexpr uint32_t F_060A45B2 = 0x060A45B2u;  // the charge effect's handler
constexpr uint32_t F_060A461C = 0x060A461Cu;  // its state 0 (R1 = the update-hold byte, the frame pushed)
constexpr uint32_t F_060A464E = 0x060A464Eu;  // its set-up from the frame length's store on (R2 = 8)
constexpr uint32_t F_060A467A = 0x060A467Au;  // its running frame (R12 = 0x100, R13 = 0, the frame pushed)
constexpr uint32_t F_060A47B8 = 0x060A47B8u;  // the stage's effect object from the spawn request R4
constexpr uint32_t F_060A481C = 0x060A481Cu;  // its copies from the scale's store on (R0 = 164, R3 the scale)
constexpr uint32_t F_060A4842 = 0x060A4842u;  // its copies from the animation on (R13 the request)
constexpr uint32_t AIR_JUMP = 0x0606ABD6u;    // GAME.BIN's further directional jump in the air
constexpr uint32_t OBJECT_HOLD = 0x0601DD6Du;    // u8 object-update hold (kernel)
constexpr uint32_t RES_DIR = 0x06095364u;        // GAME.BIN data: resource directory, 16 bytes per entry
constexpr uint32_t SEQ_CASES = 0x060A3C3Eu;      // base of the motion step's call cases
constexpr uint32_t SEQ_MODES = 0x060A3C40u;      // s16 x 22: the case of motion modes 26-47, from SEQ_CASES
constexpr sh2_saves SAVES_0609FE02{14, SH2_PR};  // every setter
constexpr sh2_saves SAVES_060A0400{14, SH2_PR};
constexpr sh2_saves SAVES_060A0432{14, 13, SH2_PR, SH2_MACL};  // also the modes of 060A084A, 0D90, 0ED6, 1180
constexpr sh2_saves SAVES_060A0568{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A0958{14, 13, 12, SH2_PR, SH2_MACL};  // also 060A0BAE
constexpr sh2_saves SAVES_060A135E{14, 13, 12, SH2_PR, SH2_MACL};  // then 8 bytes of locals; also 060A16C0
constexpr sh2_saves SAVES_060A16C0{14, 13, 12, SH2_PR};            // its pushes before its end test
constexpr sh2_saves SAVES_060A1910{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060A1BF4{14, SH2_PR};
constexpr sh2_saves SAVES_060A1CA4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A1D9E{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};     // then 8 bytes of locals
constexpr sh2_saves SAVES_060A2066{14, 13, 12, 11, SH2_PR, SH2_MACL};            // then 8 bytes of locals
constexpr sh2_saves SAVES_060A22D4{14, 13, 12, 11, SH2_PR, SH2_MACL};            // then 8 bytes of locals
constexpr sh2_saves SAVES_060A2500{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then 20 bytes of locals
constexpr sh2_saves SAVES_060A363E{14, 13, SH2_PR};                              // the command recogniser
constexpr sh2_saves SAVES_060A368C{14};                                          // the movement check
constexpr sh2_saves SAVES_060A383A{14, 13, 12, 11, 10, SH2_PR};  // the command check, then a word
constexpr sh2_saves SAVES_060A3A08{14, SH2_PR};                  // the button check, dispatcher, steps
constexpr sh2_saves SAVES_060A3A7A{14, 13, 12, SH2_PR};          // the sequence check
constexpr sh2_saves SAVES_060A3E36{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_060A3FB2{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 12 bytes of locals
constexpr sh2_saves SAVES_060A43D8{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060A45B2{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A47B8{14, 13, SH2_PR};
}  // namespace stg
namespace stg21d {
// ST021.BIN's fighter kind D, which other stages hold at a shift (ST152.BIN's character C, 0x68D8 lower;
// guest/common/stage_held_st021_fighter_d*.cpp, its computer control too): the GAME.BIN services and data it
// uses, the kind's entries (the model's addresses) and its frames.
constexpr uint32_t EFFECT_REQUEST = 0x06097908u;  // GAME.BIN: request of the effect emitter
constexpr uint32_t F_0606925C = 0x0606925Cu;      // GAME.BIN: command recogniser: actor R4, table R5, slot R6
constexpr uint32_t F_0606943C = 0x0606943Cu;      // GAME.BIN: the motion step of every actor (modes below 26)
constexpr uint32_t F_0606AA00 = 0x0606AA00u;      // GAME.BIN: action setter: standing
constexpr uint32_t F_0606AA36 = 0x0606AA36u;      // GAME.BIN: action setter: action 18
constexpr uint32_t F_0606AA5C = 0x0606AA5Cu;      // GAME.BIN: action setter: stance down (20)
constexpr uint32_t F_0606AA84 = 0x0606AA84u;      // GAME.BIN: action setter: stance up (21)
constexpr uint32_t F_0606AAAC = 0x0606AAACu;      // GAME.BIN: action setter: turn
constexpr uint32_t F_0606AAF4 = 0x0606AAF4u;      // GAME.BIN: action setter: turn in stance 1 (19)
constexpr uint32_t F_0606AB1C = 0x0606AB1Cu;      // GAME.BIN: action setter: walk (22)
constexpr uint32_t F_0606AB4E = 0x0606AB4Eu;      // GAME.BIN: action setter: jump (25)
constexpr uint32_t F_0606AF70 = 0x0606AF70u;      // GAME.BIN: action setter: action 162
constexpr uint32_t F_0606B058 = 0x0606B058u;      // GAME.BIN: action setter: action 170
constexpr uint32_t F_0606C528 = 0x0606C528u;      // GAME.BIN: action setter: action 5 (motion mode 24)
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;      // GAME.BIN: reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;      // GAME.BIN: clear the speeds and accelerations of actor R4
constexpr uint32_t F_0606C8B4 = 0x0606C8B4u;      // GAME.BIN: computer input toward the target of record R4
constexpr uint32_t F_0606EA28 = 0x0606EA28u;      // GAME.BIN: the nearest opponent of actor R4, or 0
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;      // GAME.BIN: a random opponent of actor R4, or 0
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;      // GAME.BIN: turn actor R4 toward R5 (the pad words)
constexpr uint32_t F_0606EF58 = 0x0606EF58u;      // GAME.BIN: the success roll of actor R4
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;      // GAME.BIN: record clearers of the object blocks
constexpr uint32_t F_0606CD04 = 0x0606CD04u;      // GAME.BIN:
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;      // GAME.BIN:
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;      // GAME.BIN:
constexpr uint32_t F_0606CDB8 = 0x0606CDB8u;      // GAME.BIN:
constexpr uint32_t F_0606CE6E =
    0x0606CE6Eu;  // GAME.BIN: the standard command recognisers of actor R4 (slots 1-4, 6)
constexpr uint32_t F_0606D428 =
    0x0606D428u;  // GAME.BIN: spend R5 points of actor R4; R0 low byte 0 when spent
constexpr uint32_t F_0606F434 = 0x0606F434u;  // GAME.BIN: copy the six stat bytes of R4 to R5
constexpr uint32_t F_0606F9C2 = 0x0606F9C2u;  // GAME.BIN: emit one effect from the request R4
constexpr uint32_t F_06077FFC = 0x06077FFCu;  // GAME.BIN: spawn an effect object from spawn request R4
constexpr uint32_t F_060780CA = 0x060780CAu;  // GAME.BIN: spawners: effect object of set 87, plain copy
constexpr uint32_t F_0607B5EA = 0x0607B5EAu;  // GAME.BIN: handler of a large object
constexpr uint32_t F_0607BA42 =
    0x0607BA42u;  // GAME.BIN: handler of a thrown object (action 66, motion mode 6)
constexpr uint32_t F_0607C524 =
    0x0607C524u;  // GAME.BIN: handler of the placed object (action 70, motion mode 20)
constexpr uint32_t F_0607D306 = 0x0607D306u;     // GAME.BIN: routine of the missile objects
constexpr uint32_t F_0607DBEE = 0x0607DBEEu;     // GAME.BIN: handler of a beam carrier (one upright beam)
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN:
constexpr uint32_t SLOT8 = 0x06092D9Au;          // GAME.BIN data: the command table of slot 8
constexpr uint32_t SLOT9 = 0x06092CECu;          // GAME.BIN data: the command table of slot 9
constexpr uint32_t F_060A221A = 0x060A221Au;     // fighter D: action 23 setter
constexpr uint32_t F_060A2224 = 0x060A2224u;     // action 23 past its reset's call
constexpr uint32_t F_060A2248 = 0x060A2248u;     // fighter D: action 24 setter
constexpr uint32_t F_060A2252 = 0x060A2252u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A2276 = 0x060A2276u;     // fighter D: action 50 setter (plane change)
constexpr uint32_t F_060A227C = 0x060A227Cu;     // action 50: the reset's call through R3
constexpr uint32_t F_060A22EA = 0x060A22EAu;     // action 50: R5 stored at the actor R14 + R0, the return
constexpr uint32_t F_060A2348 = 0x060A2348u;     // fighter D: action 216 setter
constexpr uint32_t F_060A2360 = 0x060A2360u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A2370 = 0x060A2370u;     // fourth fighter kind setter: action 160, motion mode 29
constexpr uint32_t F_060A2392 = 0x060A2392u;     // fourth fighter kind setter: action 160, motion mode 30
constexpr uint32_t F_060A23B4 = 0x060A23B4u;     // fighter D: action 168 setter
constexpr uint32_t F_060A23C0 = 0x060A23C0u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A23DC = 0x060A23DCu;     // fighter D: action 218 setter (16 points)
constexpr uint32_t F_060A2412 = 0x060A2412u;     // fighter D: action 217 setter, variant 0 (32 points)
constexpr uint32_t F_060A2432 = 0x060A2432u;     // action 217: the variant-0 tail (R3 = the action)
constexpr uint32_t F_060A244C = 0x060A244Cu;     // fighter D: action 217 setter, variant 1
constexpr uint32_t F_060A24A0 = 0x060A24A0u;     // fighter D: action 217 setter, variant 2
constexpr uint32_t F_060A24DC = 0x060A24DCu;     // fighter D: motion mode 26
constexpr uint32_t F_060A2506 = 0x060A2506u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A25B6 = 0x060A25B6u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A2672 = 0x060A2672u;     // fighter D: motion mode 27
constexpr uint32_t F_060A268C = 0x060A268Cu;     // motion mode 27 past its end flag's comparison (T)
constexpr uint32_t F_060A2798 = 0x060A2798u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A27B0 = 0x060A27B0u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A2834 = 0x060A2834u;     // fighter D: motion mode 16
constexpr uint32_t F_060A28DE = 0x060A28DEu;     // the kind: an entry inside its routine
constexpr uint32_t F_060A298E = 0x060A298Eu;     // the kind: an entry inside its routine
constexpr uint32_t F_060A2A36 = 0x060A2A36u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A2AC2 = 0x060A2AC2u;     // fighter D: motion mode 28
constexpr uint32_t F_060A2B88 = 0x060A2B88u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A2BE2 = 0x060A2BE2u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A2D56 = 0x060A2D56u;     // fighter D: motion mode 29
constexpr uint32_t F_060A2D66 = 0x060A2D66u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A2FBA = 0x060A2FBAu;     // the kind: an entry inside its routine
constexpr uint32_t F_060A302C = 0x060A302Cu;     // fighter D: motion mode 30
constexpr uint32_t F_060A30C8 = 0x060A30C8u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A32D4 = 0x060A32D4u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A3318 = 0x060A3318u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A334C = 0x060A334Cu;     // fighter D: motion mode 31
constexpr uint32_t F_060A33CE = 0x060A33CEu;     // the kind: an entry inside its routine
constexpr uint32_t F_060A34AC = 0x060A34ACu;     // mode 31's last fields (R13 = A, R14 = the object, R4 = 0)
constexpr uint32_t F_060A34D2 = 0x060A34D2u;     // fighter D: motion mode 32
constexpr uint32_t F_060A35FC = 0x060A35FCu;     // the kind: an entry inside its routine
constexpr uint32_t F_060A3696 = 0x060A3696u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A371C = 0x060A371Cu;     // fighter D: motion mode 33
constexpr uint32_t F_060A374C = 0x060A374Cu;     // motion mode 33 past its frame-number test
constexpr uint32_t F_060A37A6 = 0x060A37A6u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A38B4 = 0x060A38B4u;     // move-input check of a kind
constexpr uint32_t F_060A38D6 = 0x060A38D6u;     // fighter D: flag check of bit 0 (ground control)
constexpr uint32_t F_060A3904 = 0x060A3904u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A39DC = 0x060A39DCu;     // the kind: the walk and stand tests (T, R14, R5, R6)
constexpr uint32_t F_060A3960 =
    0x060A3960u;  // the ground control at the crouched turn's test (R6 = the facing)
constexpr uint32_t F_060A3A2A = 0x060A3A2Au;     // fighter D: flag check of bit 1 (dashes and buttons)
constexpr uint32_t F_060A3B30 = 0x060A3B30u;     // the kind: an entry inside its routine
constexpr uint32_t F_060A3BB6 = 0x060A3BB6u;     // fighter D: flag check of bit 2 (special commands)
constexpr uint32_t F_060A3C60 = 0x060A3C60u;     // check routine of a kind
constexpr uint32_t F_060A3CB8 = 0x060A3CB8u;     // motion step of a kind
constexpr uint32_t F_060A3CDC = 0x060A3CDCu;     // the kind: an entry inside its routine
constexpr uint32_t F_060A3D82 = 0x060A3D82u;     // fighter D: the computer control task
constexpr uint32_t F_060A3E82 = 0x060A3E82u;     //   its decision, control record R4
constexpr uint32_t F_060A3F08 = 0x060A3F08u;     //   the decision's general cases
constexpr uint32_t F_060A3FD4 = 0x060A3FD4u;     //   the decision's slot-8 case
constexpr sh2_saves SAVES_060A221A{14, SH2_PR};  // every fighter D setter, dispatcher, motion step
constexpr sh2_saves SAVES_060A24DC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 or 12 bytes of locals
constexpr sh2_saves SAVES_060A2506{14, 13, 12, 11};                    // popped before a jump through R2
constexpr sh2_saves SAVES_060A2AC2{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // then 4 bytes of locals
constexpr sh2_saves SAVES_060A2D56{14, 13, 12, 11, 10, 9};  // 060A2D66 pushes the rest of 060A302C's
constexpr sh2_saves SAVES_060A302C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then 4 bytes of locals
constexpr sh2_saves SAVES_060A334C{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A34D2{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A371C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A38D6{14};
constexpr sh2_saves SAVES_060A3A2A{14, 13, 12, 11, SH2_PR};  // then 8 bytes: the held word, its directions
constexpr sh2_saves SAVES_060A3BB6{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A3D82{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060A3E82{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes: down-toward, toward
}  // namespace stg21d
namespace stg71b {
// ST071.BIN's kind B's action starters, reaction step and motion step, which another stage holds at a
// shift (ST111.BIN's second kind, 0x70C higher; guest/common/stage_held_st071_kind_b_*.cpp): the
// entries (the model's addresses), the kind's routines they reach, GAME.BIN's services and the frames.
constexpr uint32_t F_0609BBAE = 0x0609BBAEu;     // action 23, the run
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;     // the run past its reset
constexpr uint32_t F_0609BBE4 = 0x0609BBE4u;     // action 24, the back hop
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;     // the back hop, R14 pushed
constexpr uint32_t F_0609BC1E = 0x0609BC1Eu;     // action 32
constexpr uint32_t F_0609BC50 = 0x0609BC50u;     // action 11
constexpr uint32_t F_0609BC5C = 0x0609BC5Cu;     // action 11 past its reset
constexpr uint32_t F_0609BC7C = 0x0609BC7Cu;     // action 64, the walk-in
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;     // the starters' common tail (R3 = the action)
constexpr uint32_t F_0609BCA8 = 0x0609BCA8u;     // action 184 onto the floor
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;     // action 184's stores past the action byte
constexpr uint32_t F_0609BD08 = 0x0609BD08u;     // action 168, the low attack
constexpr uint32_t F_0609BD24 = 0x0609BD24u;     // action 168's stores
constexpr uint32_t F_0609BD40 = 0x0609BD40u;     // action 171, the low attack
constexpr uint32_t F_0609BD78 = 0x0609BD78u;     // action 169, the slide
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;     // the slide past its pushes
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;     // the slide's last pop, then action 216
constexpr uint32_t F_0609BDB6 = 0x0609BDB6u;     // action 216, the special
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;     // the special's last pop, then motion mode 26
constexpr uint32_t F_0609BDEC = 0x0609BDECu;     // motion mode 26
constexpr uint32_t F_0609BE60 = 0x0609BE60u;     // motion mode 27
constexpr uint32_t F_0609BE96 = 0x0609BE96u;     // motion mode 28
constexpr uint32_t F_0609BEF8 = 0x0609BEF8u;     // motion mode 29
constexpr uint32_t F_0609C348 = 0x0609C348u;     // the input checks
constexpr uint32_t F_0609C414 = 0x0609C414u;     // the motion step
constexpr uint32_t F_0609C430 = 0x0609C430u;     // the motion step's call of GAME.BIN's common step
constexpr uint32_t F_0609C472 = 0x0609C472u;     // the reaction step
constexpr uint32_t F_0606943C = 0x0606943Cu;     // GAME.BIN: the common motion step of actor R4
constexpr uint32_t F_0606B144 = 0x0606B144u;     // GAME.BIN: action 192 of actor R4
constexpr sh2_saves SAVES_0609BBAE{14, SH2_PR};  // every starter, the reaction and motion steps
constexpr sh2_saves SAVES_0609BDB4{14};          // the last pop before the fall into the next routine
}  // namespace stg71b
namespace stg71c {
// ST071.BIN's kind C fighter, which other stages hold at a shift (ST152.BIN's character B, 0x2694 lower;
// guest/common/stage_held_st071_kind_c_*.cpp): the GAME.BIN and kernel services it calls, the kind's
// entries (the model's addresses) and its frames.
constexpr uint32_t BOX_REQUEST = 0x0609793Cu;    // GAME.BIN's box request record
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record
constexpr uint32_t SLOT8 = 0x06092C50u;          // GAME.BIN data: the command table of slot 8
constexpr uint32_t SLOT9 = 0x06092CECu;          // GAME.BIN data: the command table of slot 9
constexpr uint32_t SLOT10 = 0x06092E96u;         // GAME.BIN data: the command table of slot 10
constexpr uint32_t SLOT11 = 0x06092EAEu;         // GAME.BIN data: the command table of slot 11
constexpr uint32_t F_060082B4 = 0x060082B4u;     // kernel: sound effect request R4
constexpr uint32_t F_060093FA = 0x060093FAu;     // kernel: free the task run R4
constexpr uint32_t F_06009478 = 0x06009478u;     // kernel: allocate R6 records among R4 .. R5, handler R7
constexpr uint32_t F_060094F4 = 0x060094F4u;     // kernel: the records that hold R4 bytes
constexpr uint32_t F_0606925C = 0x0606925Cu;     // GAME.BIN: command recogniser, slot R6 on table R5
constexpr uint32_t F_0606943C = 0x0606943Cu;     // GAME.BIN: the common motion step of actor R4
constexpr uint32_t F_06069540 = 0x06069540u;     // GAME.BIN: the reaction service of actor R4
constexpr uint32_t F_0606AA00 = 0x0606AA00u;     // GAME.BIN: action setter, standing (16)
constexpr uint32_t F_0606AA36 = 0x0606AA36u;     // GAME.BIN: action setter, crouching stand (18)
constexpr uint32_t F_0606AA5C = 0x0606AA5Cu;     // GAME.BIN: action setter, crouch (20)
constexpr uint32_t F_0606AA84 = 0x0606AA84u;     // GAME.BIN: action setter, stand up (21)
constexpr uint32_t F_0606AAAC = 0x0606AAACu;     // GAME.BIN: action setter, turn (17)
constexpr uint32_t F_0606AAF4 = 0x0606AAF4u;     // GAME.BIN: action setter, crouched turn (19)
constexpr uint32_t F_0606AB1C = 0x0606AB1Cu;     // GAME.BIN: action setter, walk (22)
constexpr uint32_t F_0606AB4E = 0x0606AB4Eu;     // GAME.BIN: action setter, jump (25)
constexpr uint32_t F_0606ADC4 = 0x0606ADC4u;     // GAME.BIN: action setter, action 40
constexpr uint32_t F_0606AE20 = 0x0606AE20u;     // GAME.BIN: action setter, action 42
constexpr uint32_t F_0606AE7C = 0x0606AE7Cu;     // GAME.BIN: action setter, action 44
constexpr uint32_t F_0606AED8 = 0x0606AED8u;     // GAME.BIN: action setter, action 60
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;     // GAME.BIN: action setter, action 160
constexpr uint32_t F_0606AF3E = 0x0606AF3Eu;     // GAME.BIN: action setter, action 161
constexpr uint32_t F_0606B0BC = 0x0606B0BCu;     // GAME.BIN: action setter, action 176
constexpr uint32_t F_0606B144 = 0x0606B144u;     // GAME.BIN: action setter, the quick recovery (192)
constexpr uint32_t F_0606C25C = 0x0606C25Cu;     // GAME.BIN: action setter, depth-plane change
constexpr uint32_t F_0606C4EC = 0x0606C4ECu;     // GAME.BIN: the exhausted action 9
constexpr uint32_t F_0606C55E = 0x0606C55Eu;     // GAME.BIN: action setter, action 46
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;     // GAME.BIN: reset of the action fields
constexpr uint32_t F_0606C612 = 0x0606C612u;     // GAME.BIN: reset of the speeds
constexpr uint32_t F_0606C62E = 0x0606C62Eu;     // GAME.BIN: the X speed carried into +212
constexpr uint32_t F_0606C66E = 0x0606C66Eu;     // GAME.BIN: the facing from the held word
constexpr uint32_t F_0606C70E = 0x0606C70Eu;     // GAME.BIN: computer approach input, record R4
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;     // GAME.BIN: computer guard reaction, record R4
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;     // GAME.BIN: clear of an object's +8 and +12
constexpr uint32_t F_0606CD04 = 0x0606CD04u;     // GAME.BIN: clear of the block at R4 (+76)
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;     // GAME.BIN: clear of the block at R4 (+100)
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;     // GAME.BIN: clear of the block at R4 (+120)
constexpr uint32_t F_0606CDB8 = 0x0606CDB8u;     // GAME.BIN: clear of the block at R4 (+196)
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;     // GAME.BIN: the standard command slots of actor R4
constexpr uint32_t F_0606D428 = 0x0606D428u;     // GAME.BIN: charge R5 gauge points, R0 = 0 when paid
constexpr uint32_t F_0606E0E0 = 0x0606E0E0u;     // GAME.BIN: the attack box R5 of actor R4
constexpr uint32_t F_0606EA28 = 0x0606EA28u;     // GAME.BIN: the nearest opponent of actor R4
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;     // GAME.BIN: a random opponent of actor R4
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;     // GAME.BIN: the turn toward opponent R5
constexpr uint32_t F_0606EF58 = 0x0606EF58u;     // GAME.BIN: the success roll of actor R4
constexpr uint32_t F_0606F434 = 0x0606F434u;     // GAME.BIN: the stat bytes of actor R4 into R5
constexpr uint32_t F_06077FFC = 0x06077FFCu;     // GAME.BIN: an effect object from request R4
constexpr uint32_t F_060783EC = 0x060783ECu;     // GAME.BIN: an aimed effect object from request R4
constexpr uint32_t F_06078568 = 0x06078568u;     // GAME.BIN: a trail object from request R4
constexpr uint32_t F_0607B5EA = 0x0607B5EAu;     // GAME.BIN: handler of the stream objects
constexpr uint32_t F_0607C074 = 0x0607C074u;     // GAME.BIN: handler of the shot and power objects
constexpr uint32_t F_0609CD76 = 0x0609CD76u;     // action 23, the run, R4 = the actor
constexpr uint32_t F_0609CDA8 = 0x0609CDA8u;     // action 24, the back hop
constexpr uint32_t F_0609CDB0 = 0x0609CDB0u;     // the back hop's first call slot: R14 = R4, on past the call
constexpr uint32_t F_0609CDE2 = 0x0609CDE2u;     // action 168, the low shot
constexpr uint32_t F_0609CE14 = 0x0609CE14u;     // action 184 onto the floor (the reaction step's)
constexpr uint32_t F_0609CE48 = 0x0609CE48u;     // action 216, the slide
constexpr uint32_t F_0609CE7A = 0x0609CE7Au;     // action 217, the other slide
constexpr uint32_t F_0609CEE4 = 0x0609CEE4u;     // action 220, paid by a sixteenth of the full points
constexpr uint32_t F_0609CEF4 = 0x0609CEF4u;     // action 220 past the cost's load (R5 = it, unshifted)
constexpr uint32_t F_0609CF30 = 0x0609CF30u;     // action 219, paid 64 points
constexpr uint32_t F_0609CF6E = 0x0609CF6Eu;     // motion mode 26, the low shot
constexpr uint32_t F_0609D088 = 0x0609D088u;     // mode 26's effect part
constexpr uint32_t F_0609D0EC = 0x0609D0ECu;     // motion mode 27, the slide
constexpr uint32_t F_0609D1E4 = 0x0609D1E4u;     // motion mode 28, the power object
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;     // mode 28 past its first two pushes
constexpr uint32_t F_0609D294 = 0x0609D294u;     // mode 28 at the effect request (R1 = X, R3 = s x scale)
constexpr uint32_t F_0609D2FA = 0x0609D2FAu;     // mode 28 at the power object's allocation
constexpr uint32_t F_0609D3A0 = 0x0609D3A0u;     // mode 28 at the power word (R3 = the power)
constexpr uint32_t F_0609D432 = 0x0609D432u;     // motion mode 29, the stream
constexpr uint32_t F_0609D468 = 0x0609D468u;     // mode 29's end: P dropped, popped, the jump to R1
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;     // mode 29 past the allocation (T = it failed)
constexpr uint32_t F_0609D536 = 0x0609D536u;     // mode 29 at the object's facing (R3 = the facing)
constexpr uint32_t F_0609D576 = 0x0609D576u;     // mode 29 at the object's owner link
constexpr uint32_t F_0609D592 = 0x0609D592u;     // the command recognisers, R4 = the actor
constexpr uint32_t F_0609D61C = 0x0609D61Cu;     // the movement chooser, R4 = the actor
constexpr uint32_t F_0609D66C = 0x0609D66Cu;     // the chooser from the jump's delay slot (R14 popped)
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;     // the chooser at the crouched turn to facing 0 (T)
constexpr uint32_t F_0609D718 = 0x0609D718u;     // the chooser's stance rules (R0 = the stance's offset)
constexpr uint32_t F_0609D792 = 0x0609D792u;     // the ground attack chooser
constexpr uint32_t F_0609D8A0 = 0x0609D8A0u;     // its last rule
constexpr uint32_t F_0609D8D8 = 0x0609D8D8u;     // the air attack chooser
constexpr uint32_t F_0609D90E = 0x0609D90Eu;     // the air chooser at the setter's call (R3)
constexpr uint32_t F_0609D936 = 0x0609D936u;     // the special-command chooser
constexpr uint32_t F_0609DA3A = 0x0609DA3Au;     // the input checks
constexpr uint32_t F_0609DAA6 = 0x0609DAA6u;     // the motion step
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;     // the motion step after a mode's call
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;     // the motion step's re-run test on R0
constexpr uint32_t F_0609DB04 = 0x0609DB04u;     // the reaction step
constexpr uint32_t F_0609DB14 = 0x0609DB14u;     // the reaction step past its first range test
constexpr uint32_t F_0609DB22 = 0x0609DB22u;     // the reaction step at the recovery's button test
constexpr uint32_t F_0609DB54 = 0x0609DB54u;     // R14 popped, then the control task
constexpr uint32_t F_0609DB56 = 0x0609DB56u;     // the control task, R4 = its record
constexpr uint32_t F_0609DB9E = 0x0609DB9Eu;     // the control task at the event byte R3's test
constexpr uint32_t F_0609DC80 = 0x0609DC80u;     // the attack chooser, R4 = the control record
constexpr uint32_t F_0609DC98 = 0x0609DC98u;     // the chooser after the success roll (R0)
constexpr uint32_t F_0609DCB0 = 0x0609DCB0u;     // the chooser: dx's delay slot (R4 -= R3, R0 = dx)
constexpr uint32_t F_0609DD10 = 0x0609DD10u;     // the chooser: the other depth line's end (T)
constexpr uint32_t F_0609DE16 = 0x0609DE16u;     // the chooser: slot 10 completed, the third word 4
constexpr uint32_t F_0609DE46 = 0x0609DE46u;     // the chooser: the turn, then the end
constexpr uint32_t F_0609DE76 = 0x0609DE76u;     // the chooser: R2 and 4 stored at the fighter + R0, turn
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;     // the chooser: the far case, then the chain
constexpr uint32_t F_0609DF36 = 0x0609DF36u;     // the chooser: 0x20 and 4 at the fighter + R0, turn
constexpr uint32_t F_0609DFAE = 0x0609DFAEu;     // the chooser's turning exit
constexpr sh2_saves SAVES_0609CD76{14, SH2_PR};  // the setters, modes 27, the frame steps
constexpr sh2_saves SAVES_0609CF6E{14, 13, SH2_PR, SH2_MACL};          // mode 26
constexpr sh2_saves SAVES_0609D1E4{14, 13, 12, SH2_PR, SH2_MACL};      // mode 28, then the power below
constexpr sh2_saves SAVES_0609D432{14, 13, SH2_PR, SH2_MACL};          // mode 29, then the power below
constexpr sh2_saves SAVES_0609D592{14, 13, SH2_PR};                    // the command recognisers
constexpr sh2_saves SAVES_0609D61C{14};                                // the movement chooser
constexpr sh2_saves SAVES_0609D792{14, 13, 12, 11, SH2_PR};            // the ground attack chooser
constexpr sh2_saves SAVES_0609D8D8{SH2_PR};                            // the air chooser (a local below)
constexpr sh2_saves SAVES_0609D936{14, 13, 12, SH2_PR};                // the special-command chooser
constexpr sh2_saves SAVES_0609DB56{14, 13, 12, SH2_PR};                // the control task
constexpr sh2_saves SAVES_0609DC80{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the chooser, then a local
}  // namespace stg71c
namespace stg71w {
// ST071.BIN's five walkers, which other stages hold at a shift (ST101.BIN's computer fighter sets A to E,
// 0x1514 lower; guest/common/stage_held_st071_walkers.cpp): the GAME.BIN services they call, their
// entries and data (the model's addresses) and their frames.
constexpr uint32_t CAMERA = 0x060976FCu;  // GAME.BIN's camera_record
constexpr uint32_t F_0606C70E =
    0x0606C70Eu;  // GAME.BIN: common computer input toward the target of control R4
constexpr uint32_t F_0606EA28 = 0x0606EA28u;  // GAME.BIN: the nearest opponent of actor R4, or 0
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;  // GAME.BIN: a random opponent of actor R4, or 0
constexpr uint32_t F_0606EF58 = 0x0606EF58u;  // GAME.BIN: success roll of actor R4
constexpr uint32_t F_06069540 = 0x06069540u;  // GAME.BIN: the reaction service of actor R4
constexpr uint32_t F_0606943C = 0x0606943Cu;  // GAME.BIN: the common motion step of actor R4
constexpr uint32_t F_0606AA00 = 0x0606AA00u;  // GAME.BIN: action setter, standing (16)
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;  // GAME.BIN: action setter, action 160
constexpr uint32_t F_0606B5B4 = 0x0606B5B4u;  // GAME.BIN: knock-back from the hit strength
constexpr uint32_t F_0606B69C = 0x0606B69Cu;  // GAME.BIN: knock-back from the hit strength, other side
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // GAME.BIN: reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;  // GAME.BIN: clear the speeds and accelerations of actor R4
constexpr uint32_t F_0606C62E = 0x0606C62Eu;  // GAME.BIN: carry actor R4's horizontal speed into +212
constexpr uint32_t F_0606C66E = 0x0606C66Eu;  // GAME.BIN: facing of actor R4 from its held pad word
constexpr uint32_t WALK1_REACT_BASE = 0x0609FF94u;  // walker 1's reaction handlers: the offsets' base
constexpr uint32_t WALK1_REACTIONS = 0x0609FFA0u;   // s16 x 18: walker 1's handler of reactions 2..19
constexpr uint32_t WALK2_REACT_BASE = 0x060A07BCu;  // the same of walker 2
constexpr uint32_t WALK2_REACTIONS = 0x060A07C8u;
constexpr uint32_t WALK3_REACT_BASE = 0x060A0EDCu;  // the same of walker 3
constexpr uint32_t WALK3_REACTIONS = 0x060A0EE8u;
constexpr uint32_t WALK4_REACT_BASE = 0x060A16B0u;  // the same of walker 4
constexpr uint32_t WALK4_REACTIONS = 0x060A16BCu;
constexpr uint32_t WALK5_REACT_BASE = 0x060A1DD0u;  // the same of the walker kind
constexpr uint32_t WALK5_REACTIONS = 0x060A1DDCu;
constexpr uint32_t F_0609FCE2 = 0x0609FCE2u;  // walker 1: the straight walk (action 23)
constexpr uint32_t F_0609FD38 = 0x0609FD38u;  // walker 1: the directional walk step
constexpr uint32_t F_0609FE74 = 0x0609FE74u;  // walker 1: the move-input check
constexpr uint32_t F_0609FE90 = 0x0609FE90u;  // walker 1: the check's +X request
constexpr uint32_t F_0609FEDC = 0x0609FEDCu;  // walker 1: the input step
constexpr uint32_t F_0609FF02 = 0x0609FF02u;  // walker 1: the input step's bit-1 decision
constexpr uint32_t F_0609FF12 = 0x0609FF12u;  // walker 1: the motion step
constexpr uint32_t F_0609FF58 = 0x0609FF58u;  // walker 1: the reaction step
constexpr uint32_t F_060A0402 = 0x060A0402u;  // walker 2: the straight walk
constexpr uint32_t F_060A0434 = 0x060A0434u;  // walker 2: jump B (action 162)
constexpr uint32_t F_060A0464 = 0x060A0464u;  // walker 2: jump B past its X speed (R0 = 136)
constexpr uint32_t F_060A0478 = 0x060A0478u;  // walker 2: jump A (action 160)
constexpr uint32_t F_060A04BC = 0x060A04BCu;  // walker 2: the jump motion of mode 26
constexpr uint32_t F_060A0548 = 0x060A0548u;  // walker 2: the directional walk step
constexpr uint32_t F_060A05D4 = 0x060A05D4u;  // walker 2: the walk step's 0x0040 branch (R13 = 0)
constexpr uint32_t F_060A063E = 0x060A063Eu;  // walker 2: the walk step's end on T (none of 0x88C0 held)
constexpr uint32_t F_060A0684 = 0x060A0684u;  // walker 2: the move-input check
constexpr uint32_t F_060A06FC = 0x060A06FCu;  // walker 2: the input step
constexpr uint32_t F_060A0732 = 0x060A0732u;  // walker 2: the motion step
constexpr uint32_t F_060A0738 = 0x060A0738u;  // walker 2: the motion step past its prologue
constexpr uint32_t F_060A075C = 0x060A075Cu;  // walker 2: the motion step's re-run
constexpr uint32_t F_060A0780 = 0x060A0780u;  // walker 2: the reaction step
constexpr uint32_t F_060A0796 = 0x060A0796u;  // walker 2: the reaction step's penalty store
constexpr uint32_t F_060A0C2A = 0x060A0C2Au;  // walker 3: the straight walk
constexpr uint32_t F_060A0C80 = 0x060A0C80u;  // walker 3: the directional walk step
constexpr uint32_t F_060A0D06 = 0x060A0D06u;  // walker 3: the walk step's 0x0040 test
constexpr uint32_t F_060A0D16 = 0x060A0D16u;  // walker 3: the walk step's facing 1
constexpr uint32_t F_060A0D64 = 0x060A0D64u;  // walker 3: the walk step's depth stop (R2 = 0x8800, R3 = held)
constexpr uint32_t F_060A0DBC = 0x060A0DBCu;  // walker 3: the move-input check
constexpr uint32_t F_060A0DD6 = 0x060A0DD6u;  // walker 3: the check's +X request (R13 = 0)
constexpr uint32_t F_060A0E24 = 0x060A0E24u;  // walker 3: the input step
constexpr uint32_t F_060A0E5A = 0x060A0E5Au;  // walker 3: the motion step
constexpr uint32_t F_060A0EA0 = 0x060A0EA0u;  // walker 3: the reaction step
constexpr uint32_t F_060A134A = 0x060A134Au;  // walker 4: the straight walk
constexpr uint32_t F_060A137C = 0x060A137Cu;  // walker 4: the jump (action 160)
constexpr uint32_t F_060A13A4 = 0x060A13A4u;  // walker 4: the jump at its crouch store (R0 = 272, R2 = 0)
constexpr uint32_t F_060A13B0 = 0x060A13B0u;  // walker 4: the jump at its height speed's store (R0 = 140)
constexpr uint32_t F_060A13C0 = 0x060A13C0u;  // walker 4: the jump motion of mode 26
constexpr uint32_t F_060A144C = 0x060A144Cu;  // walker 4: the directional walk step
constexpr uint32_t F_060A1464 = 0x060A1464u;  // walker 4: the walk step from the action test
constexpr uint32_t F_060A1496 = 0x060A1496u;  // walker 4: the walk step's action-22 decision
constexpr uint32_t F_060A14CA = 0x060A14CAu;  // walker 4: the walk step's facing 0
constexpr uint32_t F_060A14F6 = 0x060A14F6u;  // walker 4: the walk step's depth speed
constexpr uint32_t F_060A1522 = 0x060A1522u;  // walker 4: the walk step's end
constexpr uint32_t F_060A1588 = 0x060A1588u;  // walker 4: the move-input check
constexpr uint32_t F_060A15EE = 0x060A15EEu;  // walker 4: the input step
constexpr uint32_t F_060A1616 = 0x060A1616u;  // walker 4: the input step's check call
constexpr uint32_t F_060A1618 = 0x060A1618u;  // walker 4: that call's delay slot (R0 = the result)
constexpr uint32_t F_060A1624 = 0x060A1624u;  // walker 4: the motion step
constexpr uint32_t F_060A1646 = 0x060A1646u;  // walker 4: the motion step past its motion call
constexpr uint32_t F_060A1674 = 0x060A1674u;  // walker 4: the reaction step
constexpr uint32_t F_060A169C = 0x060A169Cu;  // walker 4: the reaction step's dispatch
constexpr uint32_t F_060A1B1E = 0x060A1B1Eu;  // walker kind: the straight walk
constexpr uint32_t F_060A1B34 = 0x060A1B34u;  // walker kind: the straight walk's tail
constexpr uint32_t F_060A1B74 = 0x060A1B74u;  // walker kind: the directional walk step
constexpr uint32_t F_060A1B98 = 0x060A1B98u;  // walker kind: the walk step's pad start
constexpr uint32_t F_060A1BC4 = 0x060A1BC4u;  // walker kind: the walk step's depth clamp
constexpr uint32_t F_060A1C08 = 0x060A1C08u;  // walker kind: the walk step's facing 1
constexpr uint32_t F_060A1C4C = 0x060A1C4Cu;  // walker kind: the walk step, no X held
constexpr uint32_t F_060A1C70 = 0x060A1C70u;  // walker kind: the walk step's stand (R4 = the actor)
constexpr uint32_t F_060A1CB0 = 0x060A1CB0u;  // walker kind: the move-input check
constexpr uint32_t F_060A1CE0 = 0x060A1CE0u;  // walker kind: the check's -X request
constexpr uint32_t F_060A1D16 = 0x060A1D16u;  // walker kind: R0 = 0, then the input step
constexpr uint32_t F_060A1D18 = 0x060A1D18u;  // walker kind: the input step
constexpr uint32_t F_060A1D4C = 0x060A1D4Cu;  // walker kind: R14 popped, then the motion step
constexpr uint32_t F_060A1D4E = 0x060A1D4Eu;  // walker kind: the motion step
constexpr uint32_t F_060A1D94 = 0x060A1D94u;  // walker kind: the reaction step
constexpr uint32_t F_060A1DA4 = 0x060A1DA4u;  // walker kind: the reaction step's penalty
constexpr uint32_t F_060A1DBE = 0x060A1DBEu;  // walker kind: the reaction step's dispatch
constexpr uint32_t F_060A1E08 = 0x060A1E08u;  // a jump to the routine in R3
constexpr uint32_t F_0609FFD6 = 0x0609FFD6u;  // walker 1's control task
constexpr uint32_t F_060A0266 = 0x060A0266u;  // walker 1's control task: the slot-2 credit, untested
constexpr uint32_t F_060A07FE = 0x060A07FEu;  // walker 2's control task
constexpr uint32_t F_060A083C = 0x060A083Cu;  // walker 2's control task: the event-byte decision
constexpr uint32_t F_060A08A6 = 0x060A08A6u;  // walker 2's control task: state 0
constexpr uint32_t F_060A08A8 = 0x060A08A8u;  // walker 2's control task: state 0's test of R0
constexpr uint32_t F_060A0906 = 0x060A0906u;  // walker 2's control task: state 1 past its test
constexpr uint32_t F_060A0B10 = 0x060A0B10u;  // walker 2's control task: state 34's -X window
constexpr uint32_t F_060A0B6E = 0x060A0B6Eu;  // walker 2's control task: state 34's depth test
constexpr uint32_t F_060A0F1E = 0x060A0F1Eu;  // walker 3's control task
constexpr uint32_t F_060A1056 = 0x060A1056u;  // walker 3's control task: an inner entry
constexpr uint32_t F_060A10DE = 0x060A10DEu;  // walker 3's control task: an inner entry
constexpr uint32_t F_060A10EE = 0x060A10EEu;  // walker 3's control task: an inner entry
constexpr uint32_t F_060A117C = 0x060A117Cu;  // walker 3's control task: state 18's pad store (R2 = 0x40)
constexpr uint32_t F_060A11AE = 0x060A11AEu;  // walker 3's control task: the slot-2 credit, untested
constexpr uint32_t F_060A16F2 = 0x060A16F2u;  // the actor control task
constexpr uint32_t F_060A16FC = 0x060A16FCu;  // the actor control task: an inner entry
constexpr uint32_t F_060A172C = 0x060A172Cu;  // the actor control task: an inner entry
constexpr uint32_t F_060A175C = 0x060A175Cu;  // the actor control task: an inner entry
constexpr uint32_t F_060A17FC = 0x060A17FCu;  // the actor control task: an inner entry
constexpr uint32_t F_060A1830 = 0x060A1830u;  // the actor control task: an inner entry
constexpr uint32_t F_060A183C = 0x060A183Cu;  // the actor control task: an inner entry
constexpr uint32_t F_060A186E = 0x060A186Eu;  // the actor control task: an inner entry
constexpr uint32_t F_060A1874 = 0x060A1874u;  // the actor control task: an inner entry
constexpr uint32_t F_060A18A2 = 0x060A18A2u;  // the actor control task: an inner entry
constexpr uint32_t F_060A18C8 = 0x060A18C8u;  // the actor control task: an inner entry
constexpr uint32_t F_060A18CE = 0x060A18CEu;  // the actor control task: an inner entry
constexpr uint32_t F_060A18FA = 0x060A18FAu;  // the actor control task: an inner entry
constexpr uint32_t F_060A193E = 0x060A193Eu;  // the actor control task: an inner entry
constexpr uint32_t F_060A1948 = 0x060A1948u;  // the actor control task: an inner entry
constexpr uint32_t F_060A1974 = 0x060A1974u;  // the actor control task: an inner entry
constexpr uint32_t F_060A19AA = 0x060A19AAu;  // the actor control task: an inner entry
constexpr uint32_t F_060A19E6 = 0x060A19E6u;  // the actor control task: an inner entry
constexpr uint32_t F_060A19EE = 0x060A19EEu;  // the actor control task: an inner entry
constexpr uint32_t F_060A1A08 =
    0x060A1A08u;  // the actor control task: state 34's -X distance call's delay slot
constexpr uint32_t F_060A1A1E = 0x060A1A1Eu;  // the actor control task: an inner entry
constexpr uint32_t F_060A1A62 = 0x060A1A62u;  // the actor control task: an inner entry
constexpr uint32_t F_060A1A74 = 0x060A1A74u;  // the actor control task: an inner entry
constexpr uint32_t F_060A1AA4 = 0x060A1AA4u;  // the actor control task: an inner entry
constexpr uint32_t F_060A1E12 = 0x060A1E12u;  // the second actor control task
constexpr uint32_t F_060A1EC4 = 0x060A1EC4u;  // the second actor control task: state 0 past its test
constexpr uint32_t F_060A1FB2 = 0x060A1FB2u;  // the second actor control task: state 16's success roll
constexpr uint32_t F_060A1FC2 = 0x060A1FC2u;  // the second actor control task: state 16's press
constexpr uint32_t F_060A1E3A = 0x060A1E3Au;  // the second actor control task: an inner entry
constexpr uint32_t F_060A1E7A = 0x060A1E7Au;  // the second actor control task: an inner entry
constexpr uint32_t F_060A1F70 = 0x060A1F70u;  // the second actor control task: an inner entry
constexpr uint32_t F_060A1F88 = 0x060A1F88u;  // the second actor control task: an inner entry
constexpr uint32_t F_060A212C = 0x060A212Cu;  // the second control task: state 34's window decision
constexpr uint32_t F_060A217C = 0x060A217Cu;  // the second actor control task: an inner entry
constexpr uint32_t F_060A2192 = 0x060A2192u;  // the second control task: the side's store
constexpr uint32_t F_060A21DE = 0x060A21DEu;  // the second actor control task: an inner entry
constexpr sh2_saves SAVES_060A0684{14, 13, 12, SH2_PR};  // walker 2's move-input check
constexpr sh2_saves SAVES_060A1B1E{14, SH2_PR};          // the setters, input and motion steps
constexpr sh2_saves SAVES_060A1B74{14, 13, SH2_PR};      // the walk steps and move-input checks
}  // namespace stg71w
namespace stg91 {
// ST091.BIN's phased control task and its close-range decision, which other stages hold at a shift
// (guest/common/stage_held_phased_control.cpp): the GAME.BIN services they call, their entries and their
// frames.
constexpr uint32_t F_0606C8B4 = 0x0606C8B4u;  // GAME.BIN: the second computer-control input step
constexpr uint32_t F_060776F8 = 0x060776F8u;  // GAME.BIN: the handler of a sprite-effect task
constexpr uint32_t F_0609C322 = 0x0609C322u;  // the control task, R4 = its record
constexpr uint32_t F_0609C32A = 0x0609C32Au;  // the control task past its first three pushes
constexpr uint32_t F_0609C35C = 0x0609C35Cu;  // the control task at its suppression test (R1)
constexpr uint32_t F_0609C36C = 0x0609C36Cu;  // the control task past its first two pad words
constexpr uint32_t F_0609C38E = 0x0609C38Eu;  // the control task: the states other than 0, 1 and 16 (R0)
constexpr uint32_t F_0609C3C2 = 0x0609C3C2u;  // the control task's exit
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  // the control task: state 0's tail (R3 = the reset)
constexpr uint32_t F_0609C430 = 0x0609C430u;  // the control task: state 16, the fighting step
constexpr uint32_t F_0609C45C = 0x0609C45Cu;  // state 16 past the nearest-opponent search (R0 = it)
constexpr uint32_t F_0609C4A0 = 0x0609C4A0u;  // state 17 past the countdown
constexpr uint32_t F_0609C4D6 = 0x0609C4D6u;  // the control task: state 18, the waiting step
constexpr uint32_t F_0609C544 = 0x0609C544u;  // state 18 past the nearest-opponent search (R0 = it)
constexpr uint32_t F_0609C5A0 = 0x0609C5A0u;  // state 18: the opening (R3 = GAME.BIN's action reset)
constexpr uint32_t F_0609C5E0 = 0x0609C5E0u;  // the opening: the notice's set-up (R13 = the notice)
constexpr uint32_t F_0609C61E = 0x0609C61Eu;  // the notice's position (R3 = 72.0 up)
constexpr uint32_t F_0609C64E = 0x0609C64Eu;  // the notice's last fields (R0 = 164, R2 = 0x0100)
constexpr uint32_t F_0609C6AA = 0x0609C6AAu;  // state 19: the life test
constexpr uint32_t F_0609C6F0 = 0x0609C6F0u;  // state 19 past the nearest-opponent search (R0 = it)
constexpr uint32_t F_0609C6F4 = 0x0609C6F4u;  // state 19 past the search's store (R0 = it)
constexpr uint32_t F_0609C720 = 0x0609C720u;  // state 32: the running away
constexpr uint32_t F_0609C734 = 0x0609C734u;  // state 32: the run's fields (R3 = 3.0), the right edge
constexpr uint32_t F_0609C752 = 0x0609C752u;  // state 32: the left edge (R2 = -128.0, R4 = the X), search
constexpr uint32_t F_0609C766 = 0x0609C766u;  // the leaving's credits (R1 = actor-table entry 1)
constexpr uint32_t F_0609C7C6 = 0x0609C7C6u;  // state 32 past the nearest-opponent search (R0 = it)
constexpr uint32_t F_0609C7E8 = 0x0609C7E8u;  // state 32: the turn away (R13 = the opponent)
constexpr uint32_t F_0609C840 = 0x0609C840u;  // the close-range decision, R4 = the record
constexpr uint32_t F_0609C878 = 0x0609C878u;  // the decision past dx (R0 = 128, R3 = the opponent's height)
constexpr uint32_t F_0609C91C = 0x0609C91Cu;  // the decision: the jump toward +X, then the exit
constexpr uint32_t F_0609C92C = 0x0609C92Cu;  // the decision at its second draw
constexpr uint32_t F_0609C978 = 0x0609C978u;  // the decision: the odd draw from 64.0 on (T = from 80.0)
constexpr uint32_t F_0609C9F6 = 0x0609C9F6u;  // the decision: the gate of the even row below 64.0
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // the decision: difficulty 1's draws below 64.0
constexpr uint32_t F_0609CA26 = 0x0609CA26u;  // the gate of the even row below 80.0 (R0 = the difficulty)
constexpr uint32_t F_0609CA56 = 0x0609CA56u;  // the choices by height (T = on its floor, R4 = 96.0)
constexpr uint32_t F_0609CAC8 = 0x0609CAC8u;  // the decision: the turn toward the opponent, then the exit
constexpr uint32_t F_0609CAF8 = 0x0609CAF8u;  // the decision: held 0x20 with button 4, then the turn
constexpr uint32_t F_0609CB2A = 0x0609CB2Au;  // the decision: button 1 alone, then the turn
constexpr sh2_saves SAVES_0609C322{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the control task
constexpr sh2_saves SAVES_0609C840{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes of locals
}  // namespace stg91
namespace stg91b {
// ST091.BIN's kind B's action setters, which ST092.BIN holds 0x241C lower as its fighter B and 0x38
// higher as its fighter C (guest/common/stage_held_st091_kind_b_setters.cpp): their entries.
constexpr uint32_t F_0609E262 = 0x0609E262u;  // action 23 (mode 19) at 4.0
constexpr uint32_t F_0609E294 = 0x0609E294u;  // action 24 (mode 21), the back hop
constexpr uint32_t F_0609E2CE = 0x0609E2CEu;  // action 161 (mode 21), the carried speed kept, the facing
constexpr uint32_t F_0609E316 = 0x0609E316u;  // action 169 (mode 20) at 6.0, the facing
constexpr uint32_t F_0609E336 = 0x0609E336u;  // action 169's mode R3 at R14 + R0, then its other fields
constexpr uint32_t F_0609E34E = 0x0609E34Eu;  // reaction 184 (mode 2) on the ground
constexpr uint32_t F_0609E376 = 0x0609E376u;  // reaction 184's tail: the byte at R14 + R0 and +212 = R4
constexpr uint32_t F_0609E3C4 = 0x0609E3C4u;  // reaction 186 (mode 26) on the ground at 10.0
constexpr uint32_t F_0609E3FE = 0x0609E3FEu;  // action 216 (mode 27), the hop attack
constexpr uint32_t F_0609E410 = 0x0609E410u;  // action 216 at its clearing call through R3
constexpr uint32_t F_0609E444 = 0x0609E444u;  // action 217 (mode 27), the high hop attack
constexpr uint32_t F_0609E474 = 0x0609E474u;  // action 217's last fields (R0 = 136, R2 = the vertical speed)
constexpr uint32_t F_0609E48A = 0x0609E48Au;  // action 218 (mode 28), the slowing leap
constexpr uint32_t F_0609E4D2 = 0x0609E4D2u;  // action 226 (mode 29) at 14.0
constexpr uint32_t F_0609E548 = 0x0609E548u;  // action 227 (mode 30) at 10.0
constexpr uint32_t F_0609E57C = 0x0609E57Cu;  // action 222 (mode 31) at 6.0
constexpr uint32_t F_0609E5B6 = 0x0609E5B6u;  // action 223 (mode 31) at 12.0
constexpr uint32_t F_0609E5F0 = 0x0609E5F0u;  // action 224 (mode 32), 256 points, charge 128.0
constexpr uint32_t F_0609E62C = 0x0609E62Cu;  // action 225 (mode 33), 256 points, charge 64.0
// Its leaping specials (guest/common/stage_held_st091_kind_b_leaps.cpp), held at the same shifts.
constexpr uint32_t F_0609E820 = 0x0609E820u;  // motion mode 28, the jump attack and its follow-up
constexpr uint32_t F_0609E84C = 0x0609E84Cu;  // mode 28 at frame 0's window test (T = the timer above 0)
constexpr uint32_t F_0609EA40 = 0x0609EA40u;  // motion mode 31, the forward jump
constexpr uint32_t F_0609E6A4 = 0x0609E6A4u;  // motion mode 26 (a plain body)
constexpr uint32_t F_0609E710 = 0x0609E710u;  // motion mode 27
constexpr uint32_t F_0609E9B6 = 0x0609E9B6u;  // motion mode 29
constexpr uint32_t F_0609E9EE = 0x0609E9EEu;  // motion mode 30
// Its charged moves (guest/common/stage_held_st091_kind_b_charged.cpp), held at the same shifts.
constexpr uint32_t F_0609EB18 = 0x0609EB18u;  // motion mode 32, the charged beam
constexpr uint32_t F_0609EBB8 = 0x0609EBB8u;  // the beam's frame test (R0 = 87)
constexpr uint32_t F_0609EBF0 = 0x0609EBF0u;  // the beam's particle of an even charge tick (R0 = 166, ...)
constexpr uint32_t F_0609EE1A =
    0x0609EE1Au;  // the beam's frame-2 glow from its word +46 on (R13 = the request)
constexpr uint32_t F_0609EF18 = 0x0609EF18u;  // the beam's third lightning on (R10 = the effect routine)
constexpr uint32_t F_0609EF50 = 0x0609EF50u;  // the beam's fade step and allocation (R10 = 8)
constexpr uint32_t F_0609EF82 = 0x0609EF82u;  // the beam past its first block's clearing (R2, R13 = the beam)
constexpr uint32_t F_0609EFBA = 0x0609EFBAu;  // the beam's size and last fields (R2, R3, R13 = the beam)
constexpr uint32_t F_0609F0CC = 0x0609F0CCu;  // the beam's camera point (T = the actor at the right edge)
constexpr uint32_t F_0609F1D6 = 0x0609F1D6u;  // motion mode 33, the charged shot
constexpr uint32_t F_0609F1EC = 0x0609F1ECu;  // the shot past its pushes (R0 = 268): the local, the rate
constexpr uint32_t F_0609F1F2 = 0x0609F1F2u;  // the shot's charge rate from the stat (R1)
constexpr uint32_t F_0609F282 = 0x0609F282u;  // the shot's charge frame (R2 = the timer)
constexpr uint32_t F_0609F328 = 0x0609F328u;  // the shot's particle from its depth draw (R0, R2, R8)
constexpr uint32_t F_0609F392 = 0x0609F392u;  // the shot's particle facing byte (R0 = 187) and on
constexpr uint32_t F_0609F5C4 = 0x0609F5C4u;  // the shot's glow size (R2 = the charge >> 16, R3 = the scale)
constexpr uint32_t F_0609F5FC = 0x0609F5FCu;  // the shot's glow facing byte (R0 = 55, R3 = the facing) and on
constexpr uint32_t F_0609F604 = 0x0609F604u;  // the shot's frame-5 test, past the glow
constexpr uint32_t F_0609F622 = 0x0609F622u;  // the projectile's allocation (R3 = the count routine, R4)
constexpr uint32_t F_0609F65A = 0x0609F65Au;  // the projectile's last block (R13 = the projectile) and on
// Its control layer (guest/common/stage_held_st091_kind_b_control.cpp), held at the same shifts.
constexpr uint32_t F_0609F7AA = 0x0609F7AAu;  // the recognisers
constexpr uint32_t F_0609F7E8 = 0x0609F7E8u;  // the ground movement selection
constexpr uint32_t F_0609F996 = 0x0609F996u;  // the pad selection
constexpr uint32_t F_0609FA80 = 0x0609FA80u;  // the pad's 0x04 test by the direction (R4, R5 = the buttons)
constexpr uint32_t F_0609FAB8 = 0x0609FAB8u;  // the pad's box tail (R3 = its routine, R4 = R5 = the box)
constexpr uint32_t F_0609FAF2 = 0x0609FAF2u;  // the pad selection's action 170, then the return-1 exit
constexpr uint32_t F_0609FAF8 = 0x0609FAF8u;  // the pad selection's return-1 exit
constexpr uint32_t F_0609FB1A = 0x0609FB1Au;  // the air selection
constexpr uint32_t F_0609FB2A = 0x0609FB2Au;  // the air selection's action 60
constexpr uint32_t F_0609FBCA = 0x0609FBCAu;  // the command moves
constexpr uint32_t F_0609FE4C = 0x0609FE4Cu;  // the move-input check
constexpr uint32_t F_0609FE58 = 0x0609FE58u;  // the move-input check's group tests (T = no reaction pending)
constexpr uint32_t F_0609FE90 = 0x0609FE90u;  // the move-input check past the pad selection (R0 = its result)
constexpr uint32_t F_0609FE98 = 0x0609FE98u;  // the move-input check's air test (R0 = the check bits)
constexpr uint32_t F_0609FEC8 = 0x0609FEC8u;  // the per-frame dispatch
constexpr uint32_t F_0609FECA = 0x0609FECAu;  // the per-frame dispatch past its push of R14
constexpr uint32_t F_0609FED0 = 0x0609FED0u;  // the per-frame dispatch from the mode's read (R0 = its offset)
constexpr uint32_t F_0609FF02 = 0x0609FF02u;  // the per-frame dispatch's mode 27 call
constexpr uint32_t F_0609FF88 = 0x0609FF88u;  // the reaction step
// Its computer decisions (guest/common/stage_held_st091_kind_b_decide.cpp), held 0x38 higher by fighter C.
constexpr uint32_t F_060A0100 = 0x060A0100u;  // the decisions, R4 = the control record
constexpr uint32_t F_060A0104 = 0x060A0104u;  // the decisions past the pushes of R14 and R13
}  // namespace stg91b
namespace stg5b {
// ST05VS.BIN's kind B's action setters, which ST092.BIN holds 0x1E10 higher as its fighter D
// (guest/common/stage_held_st05vs_kind_b_setters.cpp): their entries, and the shared tail the run jumps to.
constexpr uint32_t F_0609E7F2 = 0x0609E7F2u;  // action 23 (mode 19) at 5.0, by the shared tail
constexpr uint32_t F_0609E818 = 0x0609E818u;  // the shared tail: +R0 = R3, +R0 + 76 = R4, popped
constexpr uint32_t F_0609E824 = 0x0609E824u;  // action 24 (mode 21), the back hop
constexpr uint32_t F_0609E85E = 0x0609E85Eu;  // reaction 184 (mode 2) on the floor
constexpr uint32_t F_0609E892 = 0x0609E892u;  // action 161 (mode 27), the carried speed kept, the facing
constexpr uint32_t F_0609E8C4 = 0x0609E8C4u;  // action 163 (mode 26) at 3.0, the facing
constexpr uint32_t F_0609E8FC = 0x0609E8FCu;  // action 216 (mode 2), the carried speed kept
constexpr uint32_t F_0609E964 = 0x0609E964u;  // action 217 (mode 2), the carried speed kept
constexpr uint32_t F_0609E992 = 0x0609E992u;  // action 218 (mode 28), the stamp
constexpr uint32_t F_0609E9BE = 0x0609E9BEu;  // action 219 (mode 29) for 32 points
constexpr uint32_t F_0609E9FC = 0x0609E9FCu;  // action 220 (mode 30), the leap at 4.0 / 4.0
constexpr uint32_t F_0609EA32 = 0x0609EA32u;  // action 220 (mode 30), the leap at 6.0 / 3.0
constexpr uint32_t F_0609EA6A = 0x0609EA6Au;  // action 222 (mode 34) for 64 points
// Its recogniser update (guest/common/stage_held_st05vs_kind_b_recognisers.cpp), held at the same shift.
constexpr uint32_t F_0609EFEC = 0x0609EFECu;  // the standard recognisers, then slots 8, 14 and 15
// Its ground-attack check (guest/common/stage_held_st05vs_kind_b_ground.cpp).
constexpr uint32_t F_0609F1D2 = 0x0609F1D2u;  // the ground-attack check
constexpr uint32_t F_0609F282 = 0x0609F282u;  // its return-1 exit (a plain tail)
constexpr uint32_t F_0609F328 = 0x0609F328u;  // its action 168 inside the frame
// Its command-move and slot-8 move checks (guest/common/stage_held_st05vs_kind_b_commands.cpp).
constexpr uint32_t F_0609F3EA = 0x0609F3EAu;  // the command moves by slot and finishing bit
constexpr uint32_t F_0609F536 = 0x0609F536u;  // the slot-8 moves
// Its flag checks (a module's own) and motion step (guest/common/stage_held_st05vs_kind_b_motion.cpp).
constexpr uint32_t F_0609F590 = 0x0609F590u;  // the flag checks
constexpr uint32_t F_0609F604 = 0x0609F604u;  // the motion step
constexpr uint32_t F_0609F614 = 0x0609F614u;  // the motion step's tests past mode 26 (R0 = the mode)
constexpr uint32_t F_0609F622 = 0x0609F622u;  // the motion step from mode 30's test (T)
constexpr uint32_t F_0609F654 = 0x0609F654u;  // the motion step's mode 34 call
constexpr uint32_t F_0609F65A = 0x0609F65Au;  // the motion step's arm for every other mode
// Its mode routines (modes 26 to 28 plain bodies, 29, 30 and 34 its own).
constexpr uint32_t F_0609EAD0 = 0x0609EAD0u;  // mode 26
constexpr uint32_t F_0609EB06 = 0x0609EB06u;  // mode 27
constexpr uint32_t F_0609EB6C = 0x0609EB6Cu;  // mode 28
constexpr uint32_t F_0609EB9A = 0x0609EB9Au;  // mode 29
constexpr uint32_t F_0609EDAC = 0x0609EDACu;  // mode 30
constexpr uint32_t F_0609EE94 = 0x0609EE94u;  // mode 34
}  // namespace stg5b
namespace stg32a {
// ST032.BIN's first character's action starters, which other stages hold at a shift
// (guest/common/stage_held_st032_starters.cpp): their entries and their frame.
constexpr uint32_t F_0609C01E = 0x0609C01Eu;  // action 23, the dash
constexpr uint32_t F_0609C050 = 0x0609C050u;  // action 24, the back hop
constexpr uint32_t F_0609C058 = 0x0609C058u;  // action 24 in its reset's delay slot
constexpr uint32_t F_0609C08A = 0x0609C08Au;  // action 161 with the carried speed, facing from the pad
constexpr uint32_t F_0609C0D2 = 0x0609C0D2u;  // action 184 on the floor
constexpr uint32_t F_0609C106 = 0x0609C106u;  // action 216, the low jump arc
constexpr uint32_t F_0609C198 = 0x0609C198u;  // action 217, the high jump arc
constexpr uint32_t F_0609C1D4 = 0x0609C1D4u;  // action 217's last stores (R3, R2 at R14 + R0) and facing
constexpr uint32_t F_0609C1E2 = 0x0609C1E2u;  // action 218, the dash of mode 27
constexpr uint32_t F_0609C216 = 0x0609C216u;  // action 219, the dash of mode 27
constexpr uint32_t F_0609C24A = 0x0609C24Au;  // action 222 at 3.0
constexpr uint32_t F_0609C24C = 0x0609C24Cu;  // action 222 at 3.0 past its first push
constexpr uint32_t F_0609C278 = 0x0609C278u;  // action 222 at 6.0
constexpr uint32_t F_0609C2DC = 0x0609C2DCu;  // action 221 when 64 points can be spent
constexpr uint32_t F_0609C318 = 0x0609C318u;  // motion mode 26
constexpr uint32_t F_0609C430 = 0x0609C430u;  // motion mode 27
constexpr uint32_t F_0609C494 = 0x0609C494u;  // motion mode 28
constexpr uint32_t F_0609C71C = 0x0609C71Cu;  // motion mode 29
constexpr uint32_t F_0609CB94 = 0x0609CB94u;  // the recogniser update
constexpr uint32_t F_0609CBE2 = 0x0609CBE2u;  // the basic input step
constexpr uint32_t F_0609CD92 = 0x0609CD92u;  // the attack step; R0 = 1 when it started one
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // the attack step at the slot-3 flag in R0
constexpr uint32_t F_0609CDF4 = 0x0609CDF4u;  // the attack step at the slot-4 flag in R0 (the back hop)
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // the attack step for a lone horizontal direction
constexpr uint32_t F_0609CF08 = 0x0609CF08u;  // the speed-keeping step
constexpr uint32_t F_0609CF34 = 0x0609CF34u;  // the speed-keeping step's button tests
constexpr uint32_t F_0609CFB2 = 0x0609CFB2u;  // the command step; R0 = 1 when it started one
constexpr uint32_t F_0609D114 = 0x0609D114u;  // the check step (stage_held_st032_fighter_steps.cpp)
constexpr uint32_t F_0609D126 = 0x0609D126u;  // the check step past its reaction test
constexpr uint32_t F_0609D156 = 0x0609D156u;  // the check step past the attack step's call
constexpr uint32_t F_0609D16E = 0x0609D16Eu;  // the motion step
constexpr uint32_t F_0609D182 = 0x0609D182u;  // the motion step past modes 26 and 27
constexpr sh2_saves SAVES_0609C01E{14, SH2_PR};
constexpr sh2_saves SAVES_0609CB94{14, 13, SH2_PR};  // the recogniser update
// Its motion modes 28 and 29 (guest/common/stage_held_st032_modes.cpp): their entries inside and the
// GAME.BIN services they call.
constexpr uint32_t F_0609C574 = 0x0609C574u;     // mode 28: the first projectile from +174 on (R13, R12 = 0)
constexpr uint32_t F_0609C5DA = 0x0609C5DAu;     // mode 28: the second projectile allocated (R0)
constexpr uint32_t F_0609C680 = 0x0609C680u;     // mode 28: the second projectile from +128 on (R13)
constexpr uint32_t F_0609C6D4 = 0x0609C6D4u;     // mode 28: the second projectile from +164 on (R13)
constexpr uint32_t F_0609C9B2 = 0x0609C9B2u;     // mode 29: the recoil speed store (R0 = 136, R2)
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;     // mode 29: the release phase (R9 = 256, R8 = 0)
constexpr uint32_t F_0609CA58 = 0x0609CA58u;     // mode 29: the beam from +160 on (R13 = the beam)
constexpr uint32_t F_0609CAAC = 0x0609CAACu;     // mode 29: the beam from +156 on (R13 = the beam)
constexpr uint32_t F_0606AA00 = 0x0606AA00u;     // GAME.BIN: action setter, standing
constexpr uint32_t F_0606C4EC = 0x0606C4ECu;     // GAME.BIN: action setter, action 9 (exhausted)
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;     // GAME.BIN: the object's +8 and +12 cleared
constexpr uint32_t F_0606CD04 = 0x0606CD04u;     // GAME.BIN: the block at R4 (+76) cleared
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;     // GAME.BIN: the block at R4 (+100) cleared
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;     // GAME.BIN: the block at R4 (+120) set up
constexpr uint32_t F_0606CDB8 = 0x0606CDB8u;     // GAME.BIN: the block at R4 (+196) cleared
constexpr uint32_t F_0606D428 = 0x0606D428u;     // GAME.BIN: spend R5 points of actor R4
constexpr uint32_t F_0606F434 = 0x0606F434u;     // GAME.BIN: the stat bytes of R4 copied to R5
constexpr uint32_t F_0606F9C2 = 0x0606F9C2u;     // GAME.BIN: a jagged line from the line request
constexpr uint32_t F_060780CA = 0x060780CAu;     // GAME.BIN: an effect object from the spawn request
constexpr uint32_t F_0607B5EA = 0x0607B5EAu;     // GAME.BIN: the large object's handler
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN: the spawn description
constexpr uint32_t LINE_REQUEST = 0x06097908u;   // GAME.BIN: the line request
constexpr sh2_saves SAVES_0609C494{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609C71C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 4-byte local
constexpr sh2_saves SAVES_0609CD92{14, 13, 12, 11, SH2_PR};  // the attack step, then a word
constexpr sh2_saves SAVES_0609CFB2{14, 13, 12, 11, SH2_PR};  // the command step, then a word
constexpr sh2_saves SAVES_0609CF08{SH2_PR};                  // the speed-keeping step, then a word
constexpr sh2_saves SAVES_0609D114{14, SH2_PR};              // the check and motion steps
}  // namespace stg32a
namespace stg32c {
// ST032.BIN's third kind's input and per-frame routines, which other stages hold at a shift
// (guest/common/stage_held_kind_c_input.cpp, stage_held_kind_c_frame.cpp): the kind's routines they
// call, their entries and their frames.
constexpr uint32_t BOX_REQUEST = 0x0609793Cu;  // GAME.BIN's box request record
constexpr uint32_t F_060A1D86 = 0x060A1D86u;   // the kind's action 23 (the dash), R4 = the actor
constexpr uint32_t F_060A1DBC = 0x060A1DBCu;   // action 24 (the back hop)
constexpr uint32_t F_060A1DF6 = 0x060A1DF6u;   // idle action 32
constexpr uint32_t F_060A1E28 = 0x060A1E28u;   // idle action 11
constexpr uint32_t F_060A1E54 = 0x060A1E54u;   // idle action 64
constexpr uint32_t F_060A1EE0 = 0x060A1EE0u;   // action 168
constexpr uint32_t F_060A1F18 = 0x060A1F18u;   // action 171
constexpr uint32_t F_060A1F50 = 0x060A1F50u;   // action 169 (the slide)
constexpr uint32_t F_060A1FC4 = 0x060A1FC4u;   // motion mode 26
constexpr uint32_t F_060A2038 = 0x060A2038u;   // motion mode 27
constexpr uint32_t F_060A206E = 0x060A206Eu;   // motion mode 28
constexpr uint32_t F_060A20D0 = 0x060A20D0u;   // motion mode 29
constexpr uint32_t F_060A2130 = 0x060A2130u;   // the movement selector, R4 = the actor
constexpr uint32_t F_060A21D8 = 0x060A21D8u;   // the selector at the standing turn of facing 1
constexpr uint32_t F_060A22BC = 0x060A22BCu;   // the ground attacks, R4 = the actor
constexpr uint32_t F_060A2348 = 0x060A2348u;   // the ground attacks' buttons by the direction part R6
constexpr uint32_t F_060A235C = 0x060A235Cu;   // the buttons of an empty direction part
constexpr uint32_t F_060A239C = 0x060A239Cu;   // action 161's box once its setter returned
constexpr uint32_t F_060A23B4 = 0x060A23B4u;   // the rest of action 161's box
constexpr uint32_t F_060A2436 = 0x060A2436u;   // the ground attacks' exit with an action started
constexpr uint32_t F_060A2448 = 0x060A2448u;   // the air attacks, R4 = the actor
constexpr uint32_t F_060A24BA = 0x060A24BAu;   // the command-special step, R4 = the actor
constexpr uint32_t F_060A2520 = 0x060A2520u;   // the action selection, R4 = the actor
constexpr uint32_t F_060A25EC = 0x060A25ECu;   // the per-frame motion routine, R4 = the actor
constexpr sh2_saves SAVES_060A2130{14};        // the movement selector
constexpr sh2_saves SAVES_060A22BC{14, 13, 12, 11, SH2_PR};  // the ground attacks
constexpr sh2_saves SAVES_060A2448{SH2_PR};                  // the air attacks, then a word of locals
constexpr sh2_saves SAVES_060A2520{14, 13, SH2_PR};          // the action selection
constexpr sh2_saves SAVES_060A25EC{14, SH2_PR};              // the per-frame motion routine
}  // namespace stg32c
namespace stg12 {
// The fighter kind of ST012.BIN (parameter block 06093F4C) that other stages hold at a shift (ST012.BIN's
// addresses; ST131.BIN's kind B holds them 0x1794 higher): its command recognisers, check and motion
// dispatchers, dash/attack, air and special checks and its motion modes 27 to 29
// (stage_held_st012_fighter.cpp), its control task (stage_held_st012_control.cpp), its move choice
// (stage_held_st012_choice.cpp), and the kind's routines they reach.
constexpr uint32_t F_0606925C = 0x0606925Cu;  // GAME.BIN: command recogniser: actor R4, table R5, slot R6
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // GAME.BIN: reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;  // GAME.BIN: clear the speeds of actor R4
constexpr uint32_t F_0606C62E = 0x0606C62Eu;  // GAME.BIN: carry the horizontal speed of actor R4
constexpr uint32_t F_0606C70E = 0x0606C70Eu;  // GAME.BIN: computer input toward the target of record R4
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;  // GAME.BIN: the computer guard reaction, record R4
constexpr uint32_t F_0606D428 = 0x0606D428u;  // GAME.BIN: spend R5 points of actor R4 (R0 = 1: refused)
constexpr uint32_t F_0606EA28 = 0x0606EA28u;  // GAME.BIN: the nearest opponent of actor R4, or 0
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;  // GAME.BIN: a random opponent of actor R4, or 0
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;  // GAME.BIN: turn actor R4 toward R5 (the pad words)
constexpr uint32_t F_0606EF58 = 0x0606EF58u;  // GAME.BIN: the success roll of actor R4
constexpr uint32_t F_0606943C = 0x0606943Cu;  // GAME.BIN: the common motion step of actor R4
constexpr uint32_t F_0606AA00 = 0x0606AA00u;  // GAME.BIN: action setter: standing (16)
constexpr uint32_t F_0606AED8 = 0x0606AED8u;  // GAME.BIN: action setter: action 60
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;  // GAME.BIN: action setter: action 160
constexpr uint32_t F_0606AF3E = 0x0606AF3Eu;  // GAME.BIN: action setter: action 161
constexpr uint32_t F_0606AF70 = 0x0606AF70u;  // GAME.BIN: action setter: action 162
constexpr uint32_t F_0606AFA2 = 0x0606AFA2u;  // GAME.BIN: action setter: action 163
constexpr uint32_t F_0606AFD4 = 0x0606AFD4u;  // GAME.BIN: action setter: action 168
constexpr uint32_t F_0606B058 = 0x0606B058u;  // GAME.BIN: action setter: action 170
constexpr uint32_t F_0606B0BC = 0x0606B0BCu;  // GAME.BIN: action setter: action 176
constexpr uint32_t F_0606B0DE = 0x0606B0DEu;  // GAME.BIN: action setter: action 177
constexpr uint32_t F_0606B100 = 0x0606B100u;  // GAME.BIN: action setter: action 178
constexpr uint32_t F_0606C4EC = 0x0606C4ECu;  // GAME.BIN: action setter: action 9, the exhausted action
constexpr uint32_t F_0606C55E = 0x0606C55Eu;  // GAME.BIN: action setter: action 46
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;  // GAME.BIN: record clearers of the object blocks
constexpr uint32_t F_0606CD04 = 0x0606CD04u;
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;
constexpr uint32_t F_0606CDB8 = 0x0606CDB8u;
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;  // GAME.BIN: the standard command recognisers of actor R4
constexpr uint32_t F_0606E0E0 = 0x0606E0E0u;  // GAME.BIN: a collision box of actor R4 from the box request R5
constexpr uint32_t F_0606F434 = 0x0606F434u;  // GAME.BIN: copy the six stat bytes of R4 to R5
constexpr uint32_t F_06077FFC = 0x06077FFCu;  // GAME.BIN: spawn an effect object from spawn request R4
constexpr uint32_t F_0607CBDA = 0x0607CBDAu;  // GAME.BIN: handler of the missile action's companion object
constexpr uint32_t F_0607D306 = 0x0607D306u;  // GAME.BIN: handler of the missile objects
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record
constexpr uint32_t BOX_REQUEST = 0x0609793Cu;    // GAME.BIN's box request record of F_0606E0E0
constexpr uint32_t F_06099FDE = 0x06099FDEu;     // action 23, the dash
constexpr uint32_t F_0609A010 = 0x0609A010u;     // action 24, the back-step
constexpr uint32_t F_0609A042 = 0x0609A042u;     // action 184, the grab's hold
constexpr uint32_t F_0609A076 = 0x0609A076u;     // action 216, the leap
constexpr uint32_t F_0609A0BC = 0x0609A0BCu;     // action 217, the long leap
constexpr uint32_t F_0609A140 = 0x0609A140u;     // action 218, the rush
constexpr uint32_t F_0609A172 = 0x0609A172u;     // action 219, the long rush
constexpr uint32_t F_0609A1A4 = 0x0609A1A4u;     // action 220
constexpr uint32_t F_0609A1D0 = 0x0609A1D0u;     // action 221, the missile action, for 64 points
constexpr uint32_t F_0609A206 = 0x0609A206u;     // motion mode 26, the leap (stage_st012.cpp)
constexpr uint32_t F_0609A314 = 0x0609A314u;     // motion mode 27, the rush
constexpr uint32_t F_0609A3F8 = 0x0609A3F8u;     // motion mode 28, the long rush
constexpr uint32_t F_0609A488 = 0x0609A488u;     //   its spawn tail (R0 = 124, R4 = the record, R5 = 0)
constexpr uint32_t F_0609A4E0 = 0x0609A4E0u;     // motion mode 29, the missile action
constexpr uint32_t F_0609A7D0 = 0x0609A7D0u;     // the command recognisers
constexpr uint32_t F_0609A804 = 0x0609A804u;     //   slots 14 and 15 (R13 = 0606925C)
constexpr uint32_t F_0609A81E = 0x0609A81Eu;     // the basic movement check (stage_st012.cpp)
constexpr uint32_t F_0609A9DE = 0x0609A9DEu;     // the dash and ground attack check
constexpr uint32_t F_0609AAB8 = 0x0609AAB8u;     //   the sideways direction's 0x0004 attack and its box
constexpr uint32_t F_0609AB4C = 0x0609AB4Cu;     //   the held crouch bit's pair (T, R4 = pressed & 4)
constexpr uint32_t F_0609AB5A = 0x0609AB5Au;     //   its 0x0004 attack (R4 = pressed & 4)
constexpr uint32_t F_0609AB76 = 0x0609AB76u;     // the air attack check
constexpr uint32_t F_0609ABBE = 0x0609ABBEu;     //   its 0x0004 attack (T: the bit clear)
constexpr uint32_t F_0609ABFC = 0x0609ABFCu;     // the special command check
constexpr uint32_t F_0609AC00 = 0x0609AC00u;     //   the rest of its prologue
constexpr uint32_t F_0609AC66 = 0x0609AC66u;     //   its tests (R7, R0 = the completed bytes of slots 8, 9)
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;     //   the return tail of slot 15
constexpr uint32_t F_0609ADAC = 0x0609ADACu;     // the check dispatcher
constexpr uint32_t F_0609ADD0 = 0x0609ADD0u;     //   back from the special command check (R0)
constexpr uint32_t F_0609AE1A = 0x0609AE1Au;     // the motion dispatcher
constexpr uint32_t F_0609AE4E = 0x0609AE4Eu;     //   its test of the run-checks-now flag
constexpr uint32_t F_0609AECA = 0x0609AECAu;     // the control task (stage_held_st012_control.cpp)
constexpr uint32_t F_0609AED4 = 0x0609AED4u;     // the control task past its pushes (R14, R4 = 48)
constexpr uint32_t F_0609AFF4 = 0x0609AFF4u;     // the move choice, control record R4
constexpr uint32_t F_0609B03E = 0x0609B03Eu;     //   its decision tree from the depth distance (R0 = dz)
constexpr uint32_t F_0609B138 = 0x0609B138u;     //   both on their floors
constexpr uint32_t F_0609B480 = 0x0609B480u;     //   A higher than O
constexpr uint32_t F_0609B48E = 0x0609B48Eu;     //   A higher than O, close: the roll
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;     //   A higher than O, outside close range
constexpr uint32_t F_0609B526 = 0x0609B526u;     //   command slot 4 completed, changed word 1
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;     //   close in the air (T: dx 0x00300000 or more)
constexpr sh2_saves SAVES_06099FDE{14, SH2_PR};  // every action setter
constexpr sh2_saves SAVES_0609A314{14, SH2_PR};  // the rushes
constexpr sh2_saves SAVES_0609A4E0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and one stack word
constexpr sh2_saves SAVES_0609A7D0{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609A9DE{14, 13, 12, 11, SH2_PR};  // and one stack word
constexpr sh2_saves SAVES_0609AB76{SH2_PR};                  // and one stack word
constexpr sh2_saves SAVES_0609ABFC{14, 13, 12, SH2_PR};      // and four stack longs
constexpr sh2_saves SAVES_0609ADAC{14, SH2_PR};              // also the motion dispatcher
constexpr sh2_saves SAVES_0609AECA{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609AFF4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two locals
}  // namespace stg12
namespace stg11 {
// ST011.BIN's stage character's action starters (stage_held_st011_setters.cpp) and what they call.
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;     // GAME.BIN: reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;     // GAME.BIN: clear the speeds of actor R4
constexpr uint32_t F_0606C62E = 0x0606C62Eu;     // GAME.BIN: carry the horizontal speed of actor R4
constexpr uint32_t F_0606C66E = 0x0606C66Eu;     // GAME.BIN: facing of actor R4 from its held pad word
constexpr uint32_t F_0609AD02 = 0x0609AD02u;     // action 23, the dash
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;     //   after the reset of the action fields
constexpr uint32_t F_0609AD38 = 0x0609AD38u;     // action 24, the leap back
constexpr uint32_t F_0609AD72 = 0x0609AD72u;     // action 32, an idle action
constexpr uint32_t F_0609ADA4 = 0x0609ADA4u;     // action 11, an idle action
constexpr uint32_t F_0609ADAA = 0x0609ADAAu;     //   past its pushes (R3 the reset, R4 the actor)
constexpr uint32_t F_0609ADD0 = 0x0609ADD0u;     // action 64, an idle action
constexpr uint32_t F_0609ADFC = 0x0609ADFCu;     // action 184, the grab's hold
constexpr uint32_t F_0609AE5C = 0x0609AE5Cu;     // action 168
constexpr uint32_t F_0609AE94 = 0x0609AE94u;     // action 171
constexpr uint32_t F_0609AECC = 0x0609AECCu;     // action 169
constexpr uint32_t F_0609AF0A = 0x0609AF0Au;     // action 216
constexpr uint32_t F_0609AF24 = 0x0609AF24u;     //   from its action byte (R0 = 86)
constexpr sh2_saves SAVES_0609AD02{14, SH2_PR};  // every starter of the character's own actions
// Its pad step (stage_st011.cpp) and decisions (stage_held_st011_decisions.cpp).
constexpr uint32_t F_0606AA00 = 0x0606AA00u;  // GAME.BIN: action setter: standing (16)
constexpr uint32_t F_0606AA5C = 0x0606AA5Cu;  // GAME.BIN: action setter: action 20
constexpr uint32_t F_0606AA84 = 0x0606AA84u;  // GAME.BIN: action setter: action 21
constexpr uint32_t F_0606AAAC = 0x0606AAACu;  // GAME.BIN: action setter: action 17, the turn
constexpr uint32_t F_0606AAF4 = 0x0606AAF4u;  // GAME.BIN: action setter: action 19, the low turn
constexpr uint32_t F_0606AB1C = 0x0606AB1Cu;  // GAME.BIN: action setter: action 22, the walk
constexpr uint32_t F_0606AB4E = 0x0606AB4Eu;  // GAME.BIN: action setter: action 25, the jump
constexpr uint32_t F_0606ADC4 = 0x0606ADC4u;  // GAME.BIN: action setter: action 40
constexpr uint32_t F_0606AE20 = 0x0606AE20u;  // GAME.BIN: action setter: action 42
constexpr uint32_t F_0606AE7C = 0x0606AE7Cu;  // GAME.BIN: action setter: action 44
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;  // GAME.BIN: action setter: action 160
constexpr uint32_t F_0606AF3E = 0x0606AF3Eu;  // GAME.BIN: action setter: action 161
constexpr uint32_t F_0606AF70 = 0x0606AF70u;  // GAME.BIN: action setter: action 162
constexpr uint32_t F_0606AFA2 = 0x0606AFA2u;  // GAME.BIN: action setter: action 163
constexpr uint32_t F_0606B058 = 0x0606B058u;  // GAME.BIN: action setter: action 170
constexpr uint32_t F_0606B0BC = 0x0606B0BCu;  // GAME.BIN: action setter: action 176
constexpr uint32_t F_0606B0DE = 0x0606B0DEu;  // GAME.BIN: action setter: action 177
constexpr uint32_t F_0606B100 = 0x0606B100u;  // GAME.BIN: action setter: action 178
constexpr uint32_t F_0606B122 = 0x0606B122u;  // GAME.BIN: action setter: action 179
constexpr uint32_t F_0606C25C = 0x0606C25Cu;  // GAME.BIN: the depth-plane change of actor R4
constexpr uint32_t F_0606E0E0 = 0x0606E0E0u;  // GAME.BIN: a collision box of actor R4 from the box request R5
constexpr uint32_t BOX_REQUEST = 0x0609793Cu;  // GAME.BIN's box request record of F_0606E0E0
constexpr uint32_t F_0609B238 = 0x0609B238u;   // the ground decision: dashes, the leap back, the attacks
constexpr uint32_t F_0609B3C4 = 0x0609B3C4u;   // the air decision: the attacks that keep the speeds
constexpr uint32_t F_0609B436 = 0x0609B436u;   // the special-command decision: slots 8 and 9
constexpr sh2_saves SAVES_0609B238{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609B3C4{SH2_PR};  // and one stack word, the held word
constexpr sh2_saves SAVES_0609B436{14, 13, SH2_PR};
// Its per-frame steps (stage_held_st011_steps.cpp) and what they call.
constexpr uint32_t F_06069540 = 0x06069540u;   // GAME.BIN: the common reaction routine of actor R4
constexpr uint32_t F_0606925C = 0x0606925Cu;   // GAME.BIN: command recogniser: actor R4, table R5, slot R6
constexpr uint32_t F_0606943C = 0x0606943Cu;   // GAME.BIN: the common motion step of actor R4
constexpr uint32_t F_0606AA36 = 0x0606AA36u;   // GAME.BIN: action setter: action 18
constexpr uint32_t F_0606B144 = 0x0606B144u;   // GAME.BIN: action setter: action 192
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;   // GAME.BIN: the standard command recognisers of actor R4
constexpr uint32_t SLOT8_TABLE = 0x06092E1Eu;  // GAME.BIN data: the command table of slot 8
constexpr uint32_t SLOT9_TABLE = 0x06092E42u;  // and of slot 9
constexpr uint32_t F_0609AF40 = 0x0609AF40u;   // motion mode 26 (stage_st011.cpp)
constexpr uint32_t F_0609AFB4 = 0x0609AFB4u;   // motion mode 27
constexpr uint32_t F_0609AFEA = 0x0609AFEAu;   // motion mode 28 (stage_st011.cpp)
constexpr uint32_t F_0609B04C = 0x0609B04Cu;   // motion mode 29 (stage_st011.cpp)
constexpr uint32_t F_0609B08A = 0x0609B08Au;   // the command recognisers
constexpr uint32_t F_0609B0AC = 0x0609B0ACu;   // the pad step, the movement decision (stage_st011.cpp)
constexpr uint32_t F_0609B49C = 0x0609B49Cu;   // the input step
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;   //   the idle draw of actions 22 and 23 (R2 = the event byte)
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;   //   idle case 1 (R13 = the case)
constexpr uint32_t F_0609B526 = 0x0609B526u;   //   the flag bits 1 and 3 (R0 = 273)
constexpr uint32_t F_0609B568 = 0x0609B568u;   // the motion step
constexpr uint32_t F_0609B5C6 = 0x0609B5C6u;   // the reaction step
constexpr uint32_t F_0609B604 = 0x0609B604u;   //   its second half (R0 = 86)
constexpr sh2_saves SAVES_0609B49C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B5C6{14, SH2_PR};  // also the recognisers and the motion step
}  // namespace stg11
namespace stg {
constexpr uint32_t PARAMS_0609400C =
    0x0609400Cu;  // GAME.BIN data: ST242.BIN's shapeshifter's parameter block
// ST092.BIN's actor routine, whose sub-step case call to R2 other stages hold at the same address.
constexpr uint32_t F_06099194 = 0x06099194u;  // the sub-step past its kind case (each holder's own)
}  // namespace stg
namespace stg51a {
// ST051.BIN's control routines' close-range attack decision, which other stages hold at a shift
// (guest/common/stage_held_st051_attack_choice.cpp): its entries, its frame and the GAME.BIN services.
constexpr uint32_t F_0609AA1C = 0x0609AA1Cu;  // the attack decision of control record R4
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  // the input of the held word R3 with button R8, the turn
constexpr uint32_t F_0609ACBA = 0x0609ACBAu;  // the same at R0 = the held word's offset
constexpr uint32_t F_0606EF58 = 0x0606EF58u;  // GAME.BIN: success roll of actor R4
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;  // GAME.BIN: the turn toward the opponent R5
constexpr sh2_saves SAVES_0609AA1C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes of locals
}  // namespace stg51a
namespace stg {
// ST171.BIN's set-up of a kind, which other stages hold at other addresses.
constexpr uint32_t PARAMS_0609408C = 0x0609408Cu;  // GAME.BIN data: that kind's parameter block
}  // namespace stg
namespace stg {
// The afterimage trail of a fighter kind that two stages hold at their own addresses
// (stage_fighter_trail.cpp).
constexpr uint32_t F_0601B7A4 = 0x0601B7A4u;  // the kernel's signed remainder R1 % R0
constexpr uint32_t F_060782CC = 0x060782CCu;  // GAME.BIN: a 320-byte object from the description R4
}  // namespace stg
namespace stg183 {
// ST183.BIN's simple computer-control task and fighter kind A's close-range input choice, which ST242.BIN
// holds 0x1B6C lower for its kind A (stage_held_st183_kind_a_control.cpp).
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // reset the action fields of actor R4
constexpr uint32_t F_0606C70E = 0x0606C70Eu;  // common computer input toward the target of control R4
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;  // common guard reaction of control R4
constexpr uint32_t F_0606EA28 = 0x0606EA28u;  // the nearest opponent of actor R4, or 0
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;  // a random opponent of actor R4, or 0
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;  // face the target R5: the simulated pad of actor R4
constexpr uint32_t F_0606EF58 = 0x0606EF58u;  // success roll of actor R4
constexpr uint32_t F_0609E05C = 0x0609E05Cu;  // kind A's control task of record R4: pushes R14, R14 = R4
constexpr uint32_t F_0609E060 = 0x0609E060u;  //   pushes R13, R4 = 48
constexpr uint32_t F_0609E064 = 0x0609E064u;  //   pushes R12
constexpr uint32_t F_0609E066 = 0x0609E066u;  //   pushes PR, the body
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  //   state 0's stand-up call (R3 = the reset)
constexpr uint32_t F_0609E194 = 0x0609E194u;  // kind A's close-range input choice: pushes R14
constexpr uint32_t F_0609E196 = 0x0609E196u;  //   pushes R13
constexpr uint32_t F_0609E198 = 0x0609E198u;  //   pushes R12
constexpr uint32_t F_0609E19A = 0x0609E19Au;  //   pushes R11
constexpr uint32_t F_0609E19C = 0x0609E19Cu;  //   pushes R10
constexpr uint32_t F_0609E19E = 0x0609E19Eu;  //   pushes R9
constexpr uint32_t F_0609E1A0 = 0x0609E1A0u;  //   pushes R8
constexpr uint32_t F_0609E1A2 = 0x0609E1A2u;  //   pushes PR, the whole choice
constexpr uint32_t F_0609E36E = 0x0609E36Eu;  //   after the 128.0-256.0 draw (R0 = the random number)
constexpr uint32_t F_0609E56A = 0x0609E56Au;  //   the ground-to-air rule's second test on
constexpr sh2_saves SAVES_0609E05C{14, 13, 12, SH2_PR};                // the control task
constexpr sh2_saves SAVES_0609E194{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the choice (and a word)
}  // namespace stg183
namespace stg193 {
// ST193.BIN's computer-control task of its leaping fighter and the task's close-range decisions, which
// ST201.BIN holds 0x280 lower for its own kind and ST282.BIN 0x2E8 higher (stage_held_st193_control.cpp).
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // reset the action fields of actor R4
constexpr uint32_t F_0606C70E = 0x0606C70Eu;  // common computer input toward the target of control R4
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;  // common guard reaction of control R4
constexpr uint32_t F_0606EA28 = 0x0606EA28u;  // the nearest opponent of actor R4, or 0
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;  // a random opponent of actor R4, or 0
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;  // face the target R5: the simulated pad of actor R4
constexpr uint32_t F_0606EF58 = 0x0606EF58u;  // success roll of actor R4
constexpr uint32_t F_0609B374 = 0x0609B374u;  // the control task of record R4
constexpr uint32_t F_0609B3B8 = 0x0609B3B8u;  //   its state dispatch (R0 = the state)
constexpr uint32_t F_0609B3C0 = 0x0609B3C0u;  //   the dispatch past state 0 (T = state 16, R0 = the state)
constexpr uint32_t F_0609B480 = 0x0609B480u;  // the close-range decisions of control record R4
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
constexpr sh2_saves SAVES_0609B374{14, 13, 12, SH2_PR};                // the control task
constexpr sh2_saves SAVES_0609B480{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the decisions (and a word)
}  // namespace stg193
namespace stg13c {
// ST013.BIN's first character kind's motion dispatch and reaction step, which ST252.BIN holds 0x338
// lower (stage_held_st013_char_steps.cpp): their entries, the kind's routines they call and the GAME.BIN
// services they reach.
constexpr uint32_t F_0606943C = 0x0606943Cu;     // GAME.BIN: the common motion step of actor R4
constexpr uint32_t F_06069540 = 0x06069540u;     // GAME.BIN: the pending-reaction dispatcher of actor R4
constexpr uint32_t F_0606B144 = 0x0606B144u;     // GAME.BIN: action 192 of actor R4
constexpr uint32_t F_0609AB0E = 0x0609AB0Eu;     // the kind's action-184 starter
constexpr uint32_t F_0609AD54 = 0x0609AD54u;     // motion mode 26: the leap
constexpr uint32_t F_0609AE6C = 0x0609AE6Cu;     // motion mode 27: the dash
constexpr uint32_t F_0609AED0 = 0x0609AED0u;     // motion mode 28: the double throw
constexpr uint32_t F_0609B158 = 0x0609B158u;     // motion mode 29: the charged shot
constexpr uint32_t F_0609BB50 = 0x0609BB50u;     // the check dispatch of actor R4
constexpr uint32_t F_0609BBAA = 0x0609BBAAu;     // the motion dispatch of actor R4
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;     //   every mode but 26 (R0 = the mode)
constexpr uint32_t F_0609BBBC = 0x0609BBBCu;     //   its branch on T = (the mode is 27), R0 = the mode
constexpr uint32_t F_0609BBD0 = 0x0609BBD0u;     //   mode 27's call and what follows
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;     //   after the motion routine
constexpr uint32_t F_0609BBEE = 0x0609BBEEu;     //   the re-run test
constexpr uint32_t F_0609BC14 = 0x0609BC14u;     // the reaction step of actor R4
constexpr uint32_t F_0609BC20 = 0x0609BC20u;     //   the action's range test (R4 = the action, R3 = 96)
constexpr uint32_t F_0609BC2C = 0x0609BC2Cu;     //   from the action-192 test
constexpr uint32_t F_0609BC36 = 0x0609BC36u;     //   the pad test (R0 = 420)
constexpr uint32_t F_0609BC52 = 0x0609BC52u;     //   the exit to the 184 starter (R14 and PR pushed)
constexpr sh2_saves SAVES_0609BB50{14, SH2_PR};  // the dispatches and the reaction step
}  // namespace stg13c
namespace stg13d {
// ST013.BIN's first character kind's computer control, the control task and its pad input, which
// ST252.BIN holds 0x338 lower (stage_held_st013_char_control.cpp): their entries and frames and the
// GAME.BIN services they reach.
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // reset the action fields of actor R4
constexpr uint32_t F_0606C70E = 0x0606C70Eu;  // common computer input toward the target of control R4
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;  // common guard reaction of control R4
constexpr uint32_t F_0606EA28 = 0x0606EA28u;  // the nearest opponent of actor R4, or 0
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;  // a random opponent of actor R4, or 0
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;  // face the target R5: the simulated pad of actor R4
constexpr uint32_t F_0606EF58 = 0x0606EF58u;  // success roll of actor R4
constexpr uint32_t F_0609BC68 = 0x0609BC68u;  // the control task of record R4
constexpr uint32_t F_0609BC84 = 0x0609BC84u;  //   the actor's liveness (R0 = its state, R3 = 2)
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  //   its second test (T = its run length is 0, R4 = 48)
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  //   state 0's step
constexpr uint32_t F_0609BCD0 = 0x0609BCD0u;  //   state 0's start past the reset of the action fields
constexpr uint32_t F_0609BCF2 = 0x0609BCF2u;  //   the countdown
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  //   the new countdown (R0 = the random number)
constexpr uint32_t F_0609BD4A = 0x0609BD4Au;  //   the way out to the guard reaction (PR popped)
constexpr uint32_t F_0609BD74 = 0x0609BD74u;  // the pad input of control record R4
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  //   past the first four pushes
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  //   dy's absolute value (R3 = the service, R4 = the difference)
constexpr uint32_t F_0609BDB8 = 0x0609BDB8u;  //   its return point (R0 = dy)
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;  //   the blocks (R1 = the toward bit)
constexpr uint32_t F_0609BE14 = 0x0609BE14u;  //   the ground rules (T = dx > 128.0, R3 = 0x800000)
constexpr uint32_t F_0609BE92 = 0x0609BE92u;  //   +420 = 0x1000, out
constexpr uint32_t F_0609BEC2 = 0x0609BEC2u;  //   +422 = R3, out
constexpr uint32_t F_0609BEF2 = 0x0609BEF2u;  //   +420 = 1 and the turn (R0 = 418)
constexpr uint32_t F_0609BF1E = 0x0609BF1Eu;  //   the turn
constexpr uint32_t F_0609BF64 = 0x0609BF64u;  //   the odd ladder's draw below 256.0
constexpr uint32_t F_0609BF94 = 0x0609BF94u;  //   the odd ladder's draw below 512.0
constexpr uint32_t F_0609BFC6 = 0x0609BFC6u;  //   the even ladder (R2 = 0x300000)
constexpr uint32_t F_0609BFF4 = 0x0609BFF4u;  //   the completed byte at A + R0 = R11
constexpr uint32_t F_0609BFF8 = 0x0609BFF8u;  //   the halfword R11 at A + R0 (R0 = 422), out
constexpr uint32_t F_0609C058 = 0x0609C058u;  //   the rules for either in the air
constexpr uint32_t F_0609C05C = 0x0609C05Cu;  //   the same (R1 = O's height, R3 = O's floor)
constexpr uint32_t F_0609C0B4 = 0x0609C0B4u;  //   the second rule above O (R3 = 0x800000, R4 = O's height)
constexpr uint32_t F_0609C0EC = 0x0609C0ECu;  //   the first rule below O past its dx test (R1 = 0x500000)
constexpr uint32_t F_0609C122 = 0x0609C122u;  //   the press of 0x0004 alone
constexpr sh2_saves SAVES_0609BC68{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609BD74{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and one local, the toward bit
}  // namespace stg13d
namespace stg13e {
// ST013.BIN's first character kind's command recognisers, ground and air button checks and command check,
// which ST252.BIN holds 0x338 lower (stage_held_st013_char_checks.cpp, _attacks.cpp): their entries and
// frames, the kind's setters they call and the GAME.BIN services they reach.
constexpr uint32_t F_0606925C = 0x0606925Cu;  // command recogniser: actor R4, table R5, slot R6
constexpr uint32_t F_0606AED8 = 0x0606AED8u;  // action setter: action 60 (airborne)
constexpr uint32_t F_0606B0BC = 0x0606B0BCu;  // action setter: action 176, the velocities kept
constexpr uint32_t F_0606B0DE = 0x0606B0DEu;  // action setter: action 177, the velocities kept
constexpr uint32_t F_0606B100 = 0x0606B100u;  // action setter: action 178, the velocities kept
constexpr uint32_t F_0606C55E = 0x0606C55Eu;  // action setter: action 46
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;  // the standard command recognisers of actor R4
constexpr uint32_t F_0609AB42 = 0x0609AB42u;  // the kind's setter of action 216
constexpr uint32_t F_0609ABD4 = 0x0609ABD4u;  // the kind's setter of action 217
constexpr uint32_t F_0609AC1E = 0x0609AC1Eu;  // the kind's setter of action 218
constexpr uint32_t F_0609AC52 = 0x0609AC52u;  // the kind's setter of action 219
constexpr uint32_t F_0609AC86 = 0x0609AC86u;  // the kind's setter of action 222 at 3.0
constexpr uint32_t F_0609ACB4 = 0x0609ACB4u;  // the kind's setter of action 222 at 6.0
constexpr uint32_t F_0609AD18 = 0x0609AD18u;  // the kind's setter of action 221, when 64 points pay
constexpr uint32_t F_0609B5D0 = 0x0609B5D0u;  // the command recognisers of actor R4
constexpr uint32_t F_0609B604 = 0x0609B604u;  //   at the last two sequences (R13 = the recogniser)
constexpr uint32_t F_0609B944 = 0x0609B944u;  // the air button check of actor R4
constexpr uint32_t F_0609B94C = 0x0609B94Cu;  //   the local stored from R3
constexpr uint32_t F_0609B972 = 0x0609B972u;  //   the button tests (R0 = held, R5 = pressed, R6 = 4, R7)
constexpr uint32_t F_0609B9EE = 0x0609B9EEu;  // the command check of actor R4
constexpr uint32_t F_0609BA12 = 0x0609BA12u;  //   past slot 1
constexpr uint32_t F_0609BA3C = 0x0609BA3Cu;  //   slot 8's 0x0004 test, then slot 10
constexpr uint32_t F_0609BA7C = 0x0609BA7Cu;  //   the slots 14 and 15 and the 0x1000 tests (R3 = actor + 344)
constexpr uint32_t F_0609BA80 = 0x0609BA80u;  //   slot 14's tests (T = it is completed)
constexpr uint32_t F_0609BABA = 0x0609BABAu;  //   slot 14 with 0x0004 (R0 = 187)
constexpr uint32_t F_0609BADC = 0x0609BADCu;  //   slot 15 with 0x0001
constexpr uint32_t F_0609BAEA = 0x0609BAEAu;  //   slot 15 without 0x0001 (R7, R11 the completed bytes)
constexpr uint32_t F_0609BB1A = 0x0609BB1Au;  //   slot 15 with 0x1000
constexpr uint32_t F_0609BB1C = 0x0609BB1Cu;  //   the last test (R11 = slot 15's completed byte)
constexpr sh2_saves SAVES_0609B5D0{14, 13, SH2_PR};
constexpr uint32_t EFFECT_REQUEST = 0x06097908u;  // GAME.BIN's request of the effect emitter
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;   // GAME.BIN's description of a spawned effect object
constexpr uint32_t F_0606C4EC = 0x0606C4ECu;      // action setter: action 9
constexpr uint32_t F_0606D428 = 0x0606D428u;      // spend R5 points of actor R4; R0 low byte 0 when spent
constexpr uint32_t F_0606F9C2 = 0x0606F9C2u;      // emit one effect from the request R4
constexpr uint32_t F_060780CA = 0x060780CAu;      // spawn the effect object described by R4
constexpr uint32_t F_0609B158 = 0x0609B158u;      // motion mode 29 of actor R4, the charged shot
constexpr uint32_t F_0609B310 = 0x0609B310u;      //   the charge frame from its line effects on
constexpr uint32_t F_0609B470 = 0x0609B470u;      //   the shot from its position block on (R13 = the shot)
constexpr uint32_t F_0609B480 = 0x0609B480u;      //   the shot's fields from the state block on
constexpr uint32_t F_0609B48E = 0x0609B48Eu;      //   from +263 on
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;      //   from +128 on
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;      //   from +174 on
constexpr uint32_t F_0609B526 = 0x0609B526u;      //   the owner, the stats, the sound, the slide
constexpr sh2_saves SAVES_0609B158{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and one local
constexpr sh2_saves SAVES_0609B5C0{14, 13, 12, 11, 10, 9, 8};  // what the charged shot's epilogue pops
constexpr uint32_t F_0606AA00 = 0x0606AA00u;                   // action setter: standing (16)
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;                   // clear the links of object R4
constexpr uint32_t F_0606CD04 = 0x0606CD04u;                   // clear the animation block R4
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;                   // clear the box block R4
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;                   // set up the position block R4
constexpr uint32_t F_0606CDB8 = 0x0606CDB8u;                   // clear the status block R4
constexpr uint32_t F_0606F434 = 0x0606F434u;                   // copy the stat bytes of actor R4 to object R5
constexpr uint32_t F_0607B5EA = 0x0607B5EAu;                   // GAME.BIN's thrown-object handler
constexpr uint32_t F_0609AED0 = 0x0609AED0u;                   // motion mode 28 of actor R4, the double throw
constexpr uint32_t F_0609AF38 = 0x0609AF38u;  //   the first throw from its type byte on (R0 = 186, R3 = 10)
constexpr uint32_t F_0609AF9E = 0x0609AF9Eu;  //   the first throw from its height acceleration on (R1 = 128)
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;  //   the first throw's side byte (R0 = 261, R3 = the stat copy)
constexpr uint32_t F_0609B03E = 0x0609B03Eu;  //   the second throw after its motion block
constexpr uint32_t F_0609B098 = 0x0609B098u;  //   the second throw from its colour word on (R3 = 0x1880)
constexpr uint32_t F_0609B0E4 = 0x0609B0E4u;  //   the rest of the second throw (R0 = 140, R1 = +176)
constexpr uint32_t F_0609B138 = 0x0609B138u;  //   the end (R0 = the signed end byte)
constexpr sh2_saves SAVES_0609AED0{14, 13, 12, SH2_PR, SH2_MACL};  // the double throw
constexpr uint32_t ATTACK_BOX = 0x0609793Cu;                       // GAME.BIN's attack box request record
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;                       // action setter: action 160
constexpr uint32_t F_0606AF70 = 0x0606AF70u;                       // action setter: action 162
constexpr uint32_t F_0606AFA2 = 0x0606AFA2u;                       // action setter: action 163
constexpr uint32_t F_0606AFD4 = 0x0606AFD4u;                       // action setter: action 168
constexpr uint32_t F_0606B058 = 0x0606B058u;                       // action setter: action 170
constexpr uint32_t F_0606E0E0 = 0x0606E0E0u;  // the attack box of actor R4 from request R5
constexpr uint32_t F_0609AA5A = 0x0609AA5Au;  // the kind's setter of action 23
constexpr uint32_t F_0609AA8C = 0x0609AA8Cu;  // the kind's setter of action 24
constexpr uint32_t F_0609AAC6 = 0x0609AAC6u;  // the kind's setter of action 161
constexpr uint32_t F_0609B7CE = 0x0609B7CEu;  // the ground button check of actor R4
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  //   the local reserved
constexpr uint32_t F_0609B7F8 = 0x0609B7F8u;  //   the slot 2 and 3 tests (R0 = 298, R4 = the action)
constexpr uint32_t F_0609B80E = 0x0609B80Eu;  //   the slot 3 test
constexpr uint32_t F_0609B82A = 0x0609B82Au;  //   the slot 4 test (T = it is skipped)
constexpr uint32_t F_0609B854 = 0x0609B854u;  //   the buttons with no direction, R4 masked by R7
constexpr uint32_t F_0609B858 = 0x0609B858u;  //   the buttons with no direction
constexpr uint32_t F_0609B85E = 0x0609B85Eu;  //   the delay slot of action 162's call
constexpr uint32_t F_0609B866 = 0x0609B866u;  //   the 0x0004 button with no direction
constexpr uint32_t F_0609B884 = 0x0609B884u;  //   the buttons with one horizontal direction
constexpr uint32_t F_0609B88A = 0x0609B88Au;  //   the delay slot of action 163's call
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;  //   the attack box after action 161
constexpr uint32_t F_0609B8CA = 0x0609B8CAu;  //   the attack box's words
constexpr uint32_t F_0609B8E8 = 0x0609B8E8u;  //   the attack box's call (R3 = the service)
constexpr uint32_t F_0609B8F8 = 0x0609B8F8u;  //   the rule for the held bit 0x20 (R6 = held, R11 = 0x20)
constexpr uint32_t F_0609B8FE = 0x0609B8FEu;  //   the exit with R0 = 1
constexpr uint32_t F_0609B91A = 0x0609B91Au;  //   the 0x20 rule's buttons
constexpr uint32_t F_0609B92A = 0x0609B92Au;  //   the 0x20 rule's 0x0004 button
constexpr sh2_saves SAVES_0609B7CE{14, 13, 12, 11, SH2_PR};  // and one local, the direction nibble
constexpr sh2_saves SAVES_0609B944{SH2_PR};                  // and one local, the held word
constexpr sh2_saves SAVES_0609B9EE{14, 13, 12, 11, SH2_PR};  // and one local
}  // namespace stg13e
namespace stg21b {
// ST021.BIN's second stage kind's setters and per-frame hooks, which ST252.BIN holds 0x1A4 lower for its
// fighter kind C (stage_held_st021_kind_b.cpp): their entries and frames, the kind's routines they call
// and the GAME.BIN services and command tables they reach.
constexpr uint32_t CMD_B_SLOT8 = 0x06092CBCu;   // GAME.BIN data: the kind's command tables, slot 8
constexpr uint32_t CMD_B_SLOT9 = 0x06092CD4u;   // slot 9
constexpr uint32_t CMD_SLOT10 = 0x06092CECu;    // slot 10
constexpr uint32_t CMD_SLOT11 = 0x06092CFEu;    // slot 11
constexpr uint32_t CMD_B_SLOT16 = 0x06092F4Au;  // slot 16
constexpr uint32_t CMD_B_SLOT17 = 0x06092F68u;  // slot 17
constexpr uint32_t F_0606925C = 0x0606925Cu;    // command recogniser: actor R4, table R5, slot R6
constexpr uint32_t F_0606943C = 0x0606943Cu;    // the common motion step of actor R4
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;    // reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;    // clear the motion longwords of actor R4
constexpr uint32_t F_0606C62E = 0x0606C62Eu;    // keep the carried speed of actor R4
constexpr uint32_t F_0606C66E = 0x0606C66Eu;    // facing of actor R4 from its held pad word
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;    // the standard command recognisers of actor R4
constexpr uint32_t F_0609E05E = 0x0609E05Eu;    // the kind's setter of action 71
constexpr uint32_t F_0609E08A = 0x0609E08Au;    // the kind's setter of action 24
constexpr uint32_t F_0609E0BC = 0x0609E0BCu;    // the kind's setter of action 163
constexpr uint32_t F_0609E110 = 0x0609E110u;    // the kind's motion mode 26
constexpr uint32_t F_0609E3DA = 0x0609E3DAu;    // the kind's motion mode 27
constexpr uint32_t F_0609E5B8 = 0x0609E5B8u;    // the kind's command recognisers
constexpr uint32_t F_0609E5FE = 0x0609E5FEu;    // the kind's movement check
constexpr uint32_t F_0609E6FA = 0x0609E6FAu;    // the kind's ground attack check
constexpr uint32_t F_0609E7E6 = 0x0609E7E6u;    // the kind's air attack check
constexpr uint32_t F_0609E858 = 0x0609E858u;    // the kind's command check
constexpr uint32_t F_0609E8B0 = 0x0609E8B0u;    // the kind's input-check dispatcher
constexpr uint32_t F_0609E90E = 0x0609E90Eu;    // the kind's motion step
constexpr uint32_t F_0609E818 = 0x0609E818u;    //   the air attack check's ending (R6 = the 0x0004 bit)
constexpr uint32_t F_0606AF70 = 0x0606AF70u;    // action setter: action 162
constexpr uint32_t F_0606B0DE = 0x0606B0DEu;    // action setter: action 177, the velocities kept
constexpr uint32_t F_0606B100 = 0x0606B100u;    // action setter: action 178, the velocities kept
constexpr uint32_t F_0606C55E = 0x0606C55Eu;    // action setter: action 46
constexpr sh2_saves SAVES_0609E6FA{14, 13, 12, SH2_PR};  // and one local, the held word
constexpr sh2_saves SAVES_0609E7E6{SH2_PR};              // and one local, the held word
constexpr sh2_saves SAVES_0609E05E{14, SH2_PR};
constexpr sh2_saves SAVES_0609E5B8{14, 13, SH2_PR};
// The kind's computer control (stage_held_st021_kind_b_control.cpp).
constexpr uint32_t F_0609E974 = 0x0609E974u;  // the control task
constexpr uint32_t F_0609E978 = 0x0609E978u;  //   past its push of R14
constexpr uint32_t F_0609E97C = 0x0609E97Cu;  //   past its pushes of R14 and R13 (R14 = the record)
constexpr uint32_t F_0609E97E = 0x0609E97Eu;  //   past its pushes of R14 to R12
constexpr uint32_t F_0609E9BC = 0x0609E9BCu;  //   its dispatch on the state (R0 = the state)
constexpr uint32_t F_0609EA88 = 0x0609EA88u;  // the move choice
constexpr uint32_t F_0609EA8A = 0x0609EA8Au;  //   past its push of R14
constexpr uint32_t F_0609EA8C = 0x0609EA8Cu;  //   past R14 and R13
constexpr uint32_t F_0609EA8E = 0x0609EA8Eu;  //   past R14 to R12
constexpr uint32_t F_0609EA90 = 0x0609EA90u;  //   past R14 to R11
constexpr uint32_t F_0609EA92 = 0x0609EA92u;  //   past R14 to R10
constexpr uint32_t F_0609EA94 = 0x0609EA94u;  //   past R14 to R9
constexpr uint32_t F_0609EA96 = 0x0609EA96u;  //   past R14 to R8
constexpr uint32_t F_0609EBF0 = 0x0609EBF0u;  //   its gauge test
constexpr sh2_saves SAVES_0609E974{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609EA88{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the direction word
}  // namespace stg21b
namespace stg13k2 {
// ST013.BIN's second kind's motion modes 26 to 28, the volley, the airborne shot and the charge and
// release, which ST222.BIN holds 0x50 lower (stage_held_st013_kind2_volley.cpp, _air_shot.cpp, _charge.cpp):
// their entries, frames, the stage's spawner they call and the GAME.BIN services and records they reach.
constexpr uint32_t F_0609CBD8 = 0x0609CBD8u;  // motion mode 28, the charge and release
constexpr uint32_t F_0609CBF8 = 0x0609CBF8u;  // the charge increment from R1 = the rate + 1 on
constexpr uint32_t F_0609CC58 = 0x0609CC58u;  // the spark test (R1 = the frame timer)
constexpr uint32_t F_0609CC88 = 0x0609CC88u;  // the spark's X (R4 = the distance, R2 = 2f - 1, R3 = +166)
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  // the spark from its height draw on
constexpr uint32_t F_0609CCC2 = 0x0609CCC2u;  // the spark's height (R8, R0 = the offset, R3 = -0x600000)
constexpr uint32_t F_0609CD18 = 0x0609CD18u;  // the spark's target height (R3 = +164 x 0x300)
constexpr uint32_t F_0609CD28 = 0x0609CD28u;  // the spark's target depth (R0 = 132)
constexpr uint32_t F_0609CD36 = 0x0609CD36u;  // the spark's bytes and spawn (R0 = 52, R3 = 17)
constexpr uint32_t F_0609CD5C = 0x0609CD5Cu;  // the point spent (R2 = the spend routine, R5 = 1)
constexpr uint32_t F_0609CD68 = 0x0609CD68u;  // the charge stored (R0 = 156, R2 = the charge)
constexpr uint32_t F_0609CDCC = 0x0609CDCCu;  // the release's exit (R3 = -1)
constexpr uint32_t F_0609CDCE = 0x0609CDCEu;  //   its timer store (R0 = 84, R3 = -1)
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // the glow
constexpr uint32_t F_0609CDF4 = 0x0609CDF4u;  //   its X (R0 = 124, R2 = +166, R3 = 2f - 1)
constexpr uint32_t F_0609CDFA = 0x0609CDFAu;  //   its position (R2 = X, R3 = (2f - 1) x +166)
constexpr uint32_t F_0609CE26 = 0x0609CE26u;  //   its depth and first division (R0 = 132, R1 = the charge)
constexpr uint32_t F_0609CE34 = 0x0609CE34u;  //   its second division and spawn (R1 = the first quotient)
constexpr uint32_t F_0609CE6A = 0x0609CE6Au;  //   the step test after it (R0 = the step)
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // the release part
constexpr uint32_t F_0609CEA0 =
    0x0609CEA0u;  //   its height (R13 = the request, R1 = the height, R2 = R3 = +168)
constexpr uint32_t F_0609CED6 = 0x0609CED6u;  //   its second point and effects (R0 = 132, MACL, R10)
constexpr uint32_t F_0609CF12 = 0x0609CF12u;  //   a negative charge rounded (R2 = the charge)
constexpr uint32_t F_0609CF1A = 0x0609CF1Au;  //   the countdown, fade step and record (R0 = 180, R2, R10 = 8)
constexpr uint32_t F_0609CF8E = 0x0609CF8Eu;  //   the record's box clear (R13 = the record)
constexpr uint32_t F_0609CFA0 = 0x0609CFA0u;  //   the record's last clear and fields (R13 = the record)
constexpr uint32_t F_0609CFD0 = 0x0609CFD0u;  //   the record's scale, second division (R0, R9 = 0x100)
constexpr uint32_t F_0609D000 =
    0x0609D000u;  //   the record kept at the hand (R13 = the record or 0, R10 = 8)
constexpr uint32_t F_0609D030 = 0x0609D030u;  //   its position (R0 = 124, R2 = X, R3 = the hand offset)
constexpr uint32_t F_0609D060 = 0x0609D060u;  //   the reach and the camera test (R5 = 0x100000, R10 = 8)
constexpr uint32_t F_0609D088 = 0x0609D088u;  // the camera tip
constexpr uint32_t F_0609D09A = 0x0609D09Au;  //   its X (R0 = 187, R4 = the camera, R6 = the count)
constexpr uint32_t F_0609D134 =
    0x0609D134u;  //   its clamps (R0 = the stored X, R6 = the right edge - 0x100000)
constexpr uint32_t F_0609D178 = 0x0609D178u;  //   its height and depth (R0 = 128, R2 = 4 x the count)
constexpr uint32_t F_0609D1A4 = 0x0609D1A4u;  // the fade (R0 = 156, R3 = the fade step)
constexpr uint32_t F_0609C15A = 0x0609C15Au;  // action 184 in motion mode 2 (the setters' file)
constexpr uint32_t F_0609C18E = 0x0609C18Eu;  // action 161 in motion mode 26
constexpr uint32_t F_0609C1AA = 0x0609C1AAu;  //   its mode, stance and facing (R14 = the actor)
constexpr uint32_t F_0609C1C0 = 0x0609C1C0u;  // action 176 in motion mode 27
constexpr uint32_t F_0609C1E2 = 0x0609C1E2u;  // action 216 in motion mode 28 when 64 points are spent
constexpr uint32_t F_0609C21A = 0x0609C21Au;  //   its last store: the carried speed from R3 (R0 = 272)
constexpr uint32_t F_0609C540 = 0x0609C540u;  // motion mode 26, the volley
constexpr uint32_t F_0609C582 = 0x0609C582u;  // the volley: the set-up past its first stores
constexpr uint32_t F_0609C60A = 0x0609C60Au;  // the volley: frame 1's second spawn from its X
constexpr uint32_t F_0609C61A = 0x0609C61Au;  // the volley: frame 1's second spawn from its height
constexpr uint32_t F_0609C624 = 0x0609C624u;  // the volley: spawn b of frame 1
constexpr uint32_t F_0609C950 = 0x0609C950u;  // the volley: frame 4's fourth spawn
constexpr uint32_t F_0609C95E = 0x0609C95Eu;  // the volley: frame 4's fourth spawn from its X
constexpr uint32_t F_0609C990 = 0x0609C990u;  // the volley: frames 5 and 6, the first spawn
constexpr uint32_t F_0609C9C2 = 0x0609C9C2u;  // the volley: frames 5 and 6, the first spawn's call
constexpr uint32_t F_0609C9F6 = 0x0609C9F6u;  // the volley: frames 5 and 6, the second spawn's height
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // the volley: spawn b of frames 5 and 6
constexpr uint32_t F_0609CA22 = 0x0609CA22u;  // the volley: the guard of frames 7 and 8 (T)
constexpr uint32_t F_0609CA9C = 0x0609CA9Cu;  // the volley: frames 7 and 8, the second spawn (a tail call)
constexpr sh2_saves SAVES_0609C540{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609CACE = 0x0609CACEu;  // motion mode 27, the airborne shot
constexpr uint32_t F_0609CB42 = 0x0609CB42u;  //   from the description's +46 on (R1 = +174)
constexpr uint32_t F_0609CB72 = 0x0609CB72u;  //   from the shot's position on (R3 = X, MACL)
constexpr sh2_saves SAVES_0609CACE{14, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609DD68 = 0x0609DD68u;  // the stage's effect object spawner, R4 = the description
// The kind's per-frame hooks (stage_held_st013_kind2_frame.cpp) and what they call.
constexpr uint32_t F_0609C224 = 0x0609C224u;  // motion mode 17, the burst
constexpr uint32_t F_0609C232 = 0x0609C232u;  //   past its first five pushes (R14 = the actor, R0 = 88)
constexpr sh2_saves SAVES_0609C224{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // and a word local
constexpr uint32_t F_0609D1DC = 0x0609D1DCu;                               // the recognisers of actor R4
constexpr uint32_t F_0609D1E8 =
    0x0609D1E8u;  //   slots 16 and 17 (R14 = the actor, R6 = 16, the frame pushed)
constexpr uint32_t F_0609D1FE = 0x0609D1FEu;  // the check of bit 0: pad-driven action choice
constexpr uint32_t F_0609D39A = 0x0609D39Au;  // the check of bit 1: ground attacks
constexpr uint32_t F_0609D4B6 = 0x0609D4B6u;  // the check of bit 3: the airborne attacks
constexpr uint32_t F_0609D562 = 0x0609D562u;  // the check of bit 2: the special move of slots 16 and 17
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;  //   the airborne checks' shared call (R2 = the routine)
constexpr sh2_saves SAVES_0609D39A{14, 13, 12, SH2_PR};  // ground attacks (a halfword local below)
constexpr sh2_saves SAVES_0609D4B6{SH2_PR};              // airborne attacks (a halfword local below)
constexpr sh2_saves SAVES_0609D562{14, 13, SH2_PR};      // special move
constexpr sh2_saves SAVES_0609D5BC{14, SH2_PR};          // the check sequencer
constexpr sh2_saves SAVES_0609D634{14, SH2_PR};          // the motion step and the pre-step
constexpr uint32_t BOX = 0x0609793Cu;            // GAME.BIN's attack box description, read by the box service
constexpr uint32_t F_0606AED8 = 0x0606AED8u;     // GAME.BIN: action 60
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;     // GAME.BIN: action 160
constexpr uint32_t F_0606AF70 = 0x0606AF70u;     // GAME.BIN: action 162
constexpr uint32_t F_0606B058 = 0x0606B058u;     // GAME.BIN: action 170
constexpr uint32_t F_0606B100 = 0x0606B100u;     // GAME.BIN: action 178
constexpr uint32_t F_0606E0E0 = 0x0606E0E0u;     // GAME.BIN: append the box R5 of actor R4
constexpr uint32_t F_0609D5BC = 0x0609D5BCu;     // the check sequencer of actor R4
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;     //   past its push of R14 (R14 = the actor)
constexpr uint32_t F_0609D634 = 0x0609D634u;     // the motion step of actor R4
constexpr uint32_t F_0609D696 = 0x0609D696u;     // the pre-step of actor R4
constexpr uint32_t F_0609D6A8 = 0x0609D6A8u;     //   from the action test on (R14 = the actor, R3 = 96)
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;     //   from the reaction on (R0 = 275)
constexpr uint32_t CMD_SLOT16 = 0x06092F4Au;     // GAME.BIN data: command table of recogniser slot 16
constexpr uint32_t CMD_SLOT17 = 0x06092F68u;     // GAME.BIN data: command table of recogniser slot 17
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;     // GAME.BIN's common recognisers of actor R4
constexpr uint32_t F_0606925C = 0x0606925Cu;     // a recogniser slot R6 of actor R4 over command table R5
constexpr uint32_t F_0606943C = 0x0606943Cu;     // GAME.BIN's common motion step
constexpr uint32_t F_0606B144 = 0x0606B144u;     // action 192 of actor R4
constexpr uint32_t F_06069540 = 0x06069540u;     // GAME.BIN's common pending reactions
constexpr sh2_saves SAVES_0609D1DC{14, SH2_PR};  // the recognisers, checks, motion and pre-steps
// The kind's computer control (stage_held_st013_kind2_control.cpp).
constexpr uint32_t F_0609D71C = 0x0609D71Cu;  // the computer-control task of control record R4
constexpr uint32_t F_0609D77E = 0x0609D77Eu;  //   the states past 0, 1 and 16 (R0 = the state)
constexpr uint32_t F_0609D880 = 0x0609D880u;  //   the leaving state's exit test (R10 = 2, R11 = 48)
constexpr uint32_t F_0609D88C = 0x0609D88Cu;  //   the leaving state's retire stores (R10 = 2, R11 = 48)
constexpr uint32_t F_0609D8A0 = 0x0609D8A0u;  //   the end: the record freed (PR popped, R4 = the record)
constexpr uint32_t F_0609D8EC = 0x0609D8ECu;  // the close-range attack choice of control record R4
constexpr uint32_t F_0609DA32 = 0x0609DA32u;  //   past the special-move draw (R0 = the draw, R4 = 15)
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;  //   the words written (R8 = held, R3 = pressed), the turn
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;  // a random opponent of actor R4, or 0
constexpr uint32_t F_0606C70E = 0x0606C70Eu;  // computer input toward the target of control record R4
constexpr uint32_t F_0606EA28 = 0x0606EA28u;  // the nearest opponent of actor R4, or 0
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;  // the computer guard reaction of control record R4
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;  // turn actor R4 toward R5
constexpr uint32_t F_0606EF58 = 0x0606EF58u;  // the success roll of actor R4
constexpr sh2_saves SAVES_0609D71C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the task and the choice (3 words)
constexpr sh2_saves SAVES_0609D8A0{14, 13, 12, 11, 10, 9, 8};          // the task's end, PR popped
constexpr uint32_t F_0606ACC0 = 0x0606ACC0u;                           // landing of actor R4
constexpr sh2_saves SAVES_0609CBD8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a local below
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;   // GAME.BIN's object description record (scratch)
constexpr uint32_t EFFECT_REQUEST = 0x06097908u;  // GAME.BIN's effect request record (scratch)
constexpr uint32_t CAMERA = 0x060976FCu;          // GAME.BIN's camera_record
constexpr uint32_t F_0606AA00 = 0x0606AA00u;      // action setter: standing
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;      // record clearers of the object blocks
constexpr uint32_t F_0606CD04 = 0x0606CD04u;
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;
constexpr uint32_t F_0606CDB8 = 0x0606CDB8u;
constexpr uint32_t F_0606D428 = 0x0606D428u;  // spend R5 points of actor R4
constexpr uint32_t F_0606F434 = 0x0606F434u;  // copy the six stat bytes of R4 to R5
constexpr uint32_t F_0606F9C2 = 0x0606F9C2u;  // a line effect between the effect request's points
constexpr uint32_t F_06077FFC = 0x06077FFCu;  // spawn an effect object from spawn request R4
constexpr uint32_t F_060780CA = 0x060780CAu;  // spawn an effect object from spawn request R4, kind 1
constexpr uint32_t F_0607E040 = 0x0607E040u;  // handler of the charged move's release record
}  // namespace stg13k2
namespace stg41 {
// ST041.BIN's row-37 fighter kind, which another stage holds at a shift (ST281.BIN's summoner, 0x134C
// higher; guest/common/stage_held_st041_kind37_*.cpp): the GAME.BIN and kernel services it calls, the
// kind's entries (the model's addresses) and its frames.
constexpr uint32_t BOX_REQUEST = 0x0609793Cu;    // GAME.BIN's hit-box description record
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record
constexpr uint32_t F_060082B4 = 0x060082B4u;     // kernel: sound effect request R4
constexpr uint32_t F_06009478 = 0x06009478u;     // kernel: allocate R6 records among R4 .. R5, handler R7
constexpr uint32_t F_060094F4 = 0x060094F4u;     // kernel: the records that hold R4 bytes
constexpr uint32_t F_0606925C = 0x0606925Cu;     // GAME.BIN: command recogniser, slot R6 on table R5
constexpr uint32_t F_0606943C = 0x0606943Cu;     // GAME.BIN: the common motion step of actor R4
constexpr uint32_t F_0606AA00 = 0x0606AA00u;     // GAME.BIN: action setter, standing (16)
constexpr uint32_t F_0606AA5C = 0x0606AA5Cu;     // GAME.BIN: action setter, action 20 (posture 1)
constexpr uint32_t F_0606AA84 = 0x0606AA84u;     // GAME.BIN: action setter, action 21 (posture 0)
constexpr uint32_t F_0606AAAC = 0x0606AAACu;     // GAME.BIN: action setter, turn (17)
constexpr uint32_t F_0606AAF4 = 0x0606AAF4u;     // GAME.BIN: action setter, turn in posture 1 (19)
constexpr uint32_t F_0606AB1C = 0x0606AB1Cu;     // GAME.BIN: action setter, walk (22)
constexpr uint32_t F_0606AB4E = 0x0606AB4Eu;     // GAME.BIN: action setter, jump (25)
constexpr uint32_t F_0606ADC4 = 0x0606ADC4u;     // GAME.BIN: action setter, action 40
constexpr uint32_t F_0606AE20 = 0x0606AE20u;     // GAME.BIN: action setter, action 42
constexpr uint32_t F_0606AE7C = 0x0606AE7Cu;     // GAME.BIN: action setter, action 44
constexpr uint32_t F_0606AED8 = 0x0606AED8u;     // GAME.BIN: action setter, action 60
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;     // GAME.BIN: action setter, action 160
constexpr uint32_t F_0606AF3E = 0x0606AF3Eu;     // GAME.BIN: action setter, action 161
constexpr uint32_t F_0606AF70 = 0x0606AF70u;     // GAME.BIN: action setter, action 162
constexpr uint32_t F_0606AFA2 = 0x0606AFA2u;     // GAME.BIN: action setter, action 163
constexpr uint32_t F_0606AFD4 = 0x0606AFD4u;     // GAME.BIN: action setter, action 168
constexpr uint32_t F_0606B058 = 0x0606B058u;     // GAME.BIN: action setter, action 170
constexpr uint32_t F_0606B0BC = 0x0606B0BCu;     // GAME.BIN: action setter, action 176
constexpr uint32_t F_0606B0DE = 0x0606B0DEu;     // GAME.BIN: action setter, action 177
constexpr uint32_t F_0606B100 = 0x0606B100u;     // GAME.BIN: action setter, action 178
constexpr uint32_t F_0606C25C = 0x0606C25Cu;     // GAME.BIN: the depth-plane change of actor R4
constexpr uint32_t F_0606C4EC = 0x0606C4ECu;     // GAME.BIN: action 9, the points' penalty
constexpr uint32_t F_0606C55E = 0x0606C55Eu;     // GAME.BIN: action setter, action 46
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;     // GAME.BIN: reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;     // GAME.BIN: clear the speeds of actor R4
constexpr uint32_t F_0606C62E = 0x0606C62Eu;     // GAME.BIN: carry the X speed of actor R4 into +212
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;     // GAME.BIN: clear an object's task block R4
constexpr uint32_t F_0606CD04 = 0x0606CD04u;     // GAME.BIN: clear an object's animation block R4
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;     // GAME.BIN: clear an object's sprite block R4
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;     // GAME.BIN: clear an object's motion block R4
constexpr uint32_t F_0606CDB8 = 0x0606CDB8u;     // GAME.BIN: clear an object's last block R4
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;     // GAME.BIN: the standard command recognisers of R4
constexpr uint32_t F_0606D428 = 0x0606D428u;     // GAME.BIN: spend R5 points of actor R4 (R0 = 0 done)
constexpr uint32_t F_0606E0E0 = 0x0606E0E0u;     // GAME.BIN: a hit box of actor R4 from record R5
constexpr uint32_t F_0606F434 = 0x0606F434u;     // GAME.BIN: copy the six stat bytes of R4 to R5
constexpr uint32_t F_06077FFC = 0x06077FFCu;     // GAME.BIN: spawn an effect object from record R4
constexpr uint32_t F_0607CBDA = 0x0607CBDAu;     // GAME.BIN: the companion object's handler
constexpr uint32_t F_0607D306 = 0x0607D306u;     // GAME.BIN: the thrown object's handler
constexpr uint32_t F_0609A81E = 0x0609A81Eu;     // starter: action 23, the dash
constexpr uint32_t F_0609A850 = 0x0609A850u;     // starter: action 24, the back-step
constexpr uint32_t F_0609A860 = 0x0609A860u;     // the back-step past its resets
constexpr uint32_t F_0609A882 = 0x0609A882u;     // starter: action 184, back on the floor
constexpr uint32_t F_0609A89A = 0x0609A89Au;     // action 184 past its action store
constexpr uint32_t F_0609A8B6 = 0x0609A8B6u;     // starter: special move 216
constexpr uint32_t F_0609A8E0 = 0x0609A8E0u;     // special move 216 at its speeds
constexpr uint32_t F_0609A8FC = 0x0609A8FCu;     // starter: special move 217
constexpr uint32_t F_0609A910 = 0x0609A910u;     // special move 217 past its three calls
constexpr uint32_t F_0609A980 = 0x0609A980u;     // starter: special move 218
constexpr uint32_t F_0609A9B2 = 0x0609A9B2u;     // starter: special move 219
constexpr uint32_t F_0609A9E4 = 0x0609A9E4u;     // starter: special move 220
constexpr uint32_t F_0609AA10 = 0x0609AA10u;     // starter: special move 221, paid with points
constexpr uint32_t F_0609AA30 = 0x0609AA30u;     // special move 221 past its two calls
constexpr uint32_t F_0609AA46 = 0x0609AA46u;     // motion mode 26: the leap and its landing
constexpr uint32_t F_0609AB54 = 0x0609AB54u;     // motion mode 27
constexpr uint32_t F_0609AC00 = 0x0609AC00u;     // mode 27's throw past the position and speeds
constexpr uint32_t F_0609AC38 = 0x0609AC38u;     // motion mode 28
constexpr uint32_t F_0609AC66 = 0x0609AC66u;     // mode 28's frame test (R4 = the frame, R3 = 1)
constexpr uint32_t F_0609ACA8 = 0x0609ACA8u;     // mode 28's later throw frames (R4 = the frame)
constexpr uint32_t F_0609AD20 = 0x0609AD20u;     // motion mode 29
constexpr uint32_t F_0609AD60 = 0x0609AD60u;     // mode 29's exit: R10 to R14 popped, jump to R2
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;     // mode 29's third object past its fields
constexpr uint32_t F_0609B010 = 0x0609B010u;     // the command recognisers
constexpr uint32_t F_0609B03E = 0x0609B03Eu;     // the recognisers past slot 12's call
constexpr uint32_t F_0609B05E = 0x0609B05Eu;     // check: movement
constexpr uint32_t F_0609B080 = 0x0609B080u;     // the movement check's bit-0x02 choice (R6, R7)
constexpr uint32_t F_0609B138 = 0x0609B138u;     // the movement check's turn from facing 1
constexpr uint32_t F_0609B21E = 0x0609B21Eu;     // check: ground attacks
constexpr uint32_t F_0609B3B6 = 0x0609B3B6u;     // check: air attacks
constexpr uint32_t F_0609B43C = 0x0609B43Cu;     // check: special moves
constexpr uint32_t F_0609B48E = 0x0609B48Eu;     // the special moves past the slot-1 test
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;     // the special moves' button-0x0001 group
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;     // that group from its slot-12 test on
constexpr uint32_t F_0609B526 = 0x0609B526u;     // the special moves' button-0x0004 group
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;     // the special moves' button-0x1000 test
constexpr uint32_t F_0609B5EC = 0x0609B5ECu;     // the reaction checks by the check flags
constexpr uint32_t F_0609B604 = 0x0609B604u;     // the checks after the bit-0x01 test
constexpr uint32_t F_0609B63A = 0x0609B63Au;     // the checks' bit-0x08 test (T = the bit is clear)
constexpr uint32_t F_0609B65A = 0x0609B65Au;     // the motion step
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;     // the motion step's re-run test
constexpr uint32_t F_06012336 = 0x06012336u;     // kernel: the random number
constexpr uint32_t F_0601BBBC = 0x0601BBBCu;     // kernel: the absolute value of R4
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;     // GAME.BIN: turn actor R4 toward R5 (the pad words)
constexpr uint32_t F_0606EF58 = 0x0606EF58u;     // GAME.BIN: the success roll of actor R4
constexpr uint32_t F_0609B834 =
    0x0609B834u;  // the second control task's input chooser: R4 = the control record
constexpr uint32_t F_0609B854 = 0x0609B854u;  // the chooser past its success roll (T = its low byte is 0)
constexpr uint32_t F_0609B858 = 0x0609B858u;  // the chooser at the distances
constexpr uint32_t F_0609B866 = 0x0609B866u;  // the chooser past dx (R0)
constexpr uint32_t F_0609B884 = 0x0609B884u;  // the chooser's decision (R4 = dz, R3 = 0x100000)
constexpr uint32_t F_0609B898 = 0x0609B898u;  // the other plane's first draw
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;  // the other plane's slot-14 store
constexpr uint32_t F_0609B8CA = 0x0609B8CAu;  // the chooser's epilogue
constexpr uint32_t F_0609B8E8 = 0x0609B8E8u;  // the other plane's second draw's slot
constexpr uint32_t F_0609B91A = 0x0609B91Au;  // the same plane (R3 = the direction, R2 = it | 0x20)
constexpr uint32_t F_0609B964 = 0x0609B964u;  // the same plane past the words (T = the fighter on its floor)
constexpr uint32_t F_0609B998 = 0x0609B998u;  // the jump's store toward +X
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;  // the jump's store (R0 = the field, R1 = the value)
constexpr uint32_t F_0609B9DC = 0x0609B9DCu;  // an odd row's press (R0 = the field)
constexpr uint32_t F_0609BA12 = 0x0609BA12u;  // an odd row's far press (R0 = the field)
constexpr uint32_t F_0609BA80 = 0x0609BA80u;  // the odd rows' gauge test (R0 = the field, R3 = 64)
constexpr uint32_t F_0609BA8A = 0x0609BA8Au;  // the odd rows' slot 16/17 draw
constexpr uint32_t F_0609BADC = 0x0609BADCu;  // the even rows from R2 on
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  // the farther even rows
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;  // the even slot 14/15 store (R1 = the facing)
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  // the even slot 8/9 draw's test
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  // the even slot-10 gauge test (R1 = gauge, R3 = 64)
constexpr uint32_t F_0609BC5C = 0x0609BC5Cu;  // the opponent in the air: the slot-10 draw
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  // the opponent in the air: the slot 8/9 store (T = facing 0)
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  // the fighter higher
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // the fighter higher: the draw's miss
constexpr uint32_t F_0609BD3C = 0x0609BD3Cu;  // the shared press: 0x0020 held, 0x0004 pressed, the turn
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  // the fighter higher: the last draw
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // the opponent higher (acts when T)
constexpr sh2_saves SAVES_0609A81E{14, SH2_PR};  // the starters, the checks, the motion step, modes 27/28
constexpr sh2_saves SAVES_0609B010{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B05E{14};
constexpr sh2_saves SAVES_0609B21E{14, 13, 12, 11, SH2_PR};                      // then a 4-byte local
constexpr sh2_saves SAVES_0609B3B6{SH2_PR};                                      // then a 4-byte local
constexpr sh2_saves SAVES_0609B43C{14, 13, 12, SH2_PR};                          // then 16 bytes of locals
constexpr sh2_saves SAVES_0609AD20{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then a 4-byte local
constexpr sh2_saves SAVES_0609AD60{14, 13, 12, 11, 10};  // the part of that frame its exit pops
}  // namespace stg41
namespace stg31e {
// ST031.BIN's kind E's motion modes 28, 32, 34, 35 and 37 (ST031.BIN's addresses; ST281.BIN holds them
// 0x4E64 higher as its flyer's; guest/common/stage_held_kind_e_modes.cpp, stage_held_kind_e_flight.cpp,
// stage_held_kind_e_release.cpp, stage_held_kind_e_beam.cpp).
constexpr uint32_t F_0606AA00 = 0x0606AA00u;   // GAME.BIN: action setter, standing (16)
constexpr uint32_t F_0606F434 = 0x0606F434u;   // GAME.BIN: copy the six stat bytes of R4 to R5
constexpr uint32_t F_0607C074 = 0x0607C074u;   // GAME.BIN: the spinning object's handler
constexpr uint32_t F_0607E040 = 0x0607E040u;   // GAME.BIN: the carried child's handler
constexpr uint32_t STORY_EVENT = 0x0601DD73u;  // kernel: the event-mode byte
constexpr uint32_t F_06099DA0 = 0x06099DA0u;   // mode 37, free flight
constexpr uint32_t F_06099EC8 = 0x06099EC8u;   // mode 37 at the X speed's snap test (R0, R3)
constexpr sh2_saves SAVES_06099DA0{14, 13, 12, SH2_PR};
constexpr uint32_t COLOUR_DATA = 0x060956B4u;    // GAME.BIN: the record whose u32 +12 is the colour data
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;  // GAME.BIN's object description record
constexpr uint32_t F_06063B00 = 0x06063B00u;     // GAME.BIN: R6 colours from R4 to colour R5
constexpr uint32_t F_060780CA = 0x060780CAu;     // GAME.BIN: an effect object from the description R4
constexpr uint32_t F_0607D306 = 0x0607D306u;     // GAME.BIN: the released missile's handler
constexpr uint32_t F_0609963A = 0x0609963Au;     // kind E: action 52, the free flight's setter
constexpr uint32_t F_0609A4C4 = 0x0609A4C4u;     // mode 35, the two-phase burst
constexpr uint32_t F_0609A52E = 0x0609A52Eu;     // mode 35 at its step-2 test (T, R11 = 0x1850, R12 = 0)
constexpr sh2_saves SAVES_0609A4C4{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr uint32_t F_06099B94 = 0x06099B94u;  // mode 28, the paired launch
constexpr uint32_t F_06099BCA = 0x06099BCAu;  // mode 28's return (its frame pushed)
constexpr uint32_t F_0609A356 = 0x0609A356u;  // mode 34, the carried child
constexpr uint32_t F_0609A41E = 0x0609A41Eu;  // mode 34's child fields past its clears (R13, R2 = 0x1870)
constexpr uint32_t F_0609A488 = 0x0609A488u;  // mode 34's hold (R4 = the child, R3 = the facing byte)
constexpr sh2_saves SAVES_06099B94{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609A356{14, 13, SH2_PR, SH2_MACL};
constexpr uint32_t F_0606FDA0 = 0x0606FDA0u;  // GAME.BIN: draw the line of the effect request R4
constexpr uint32_t F_0609A044 = 0x0609A044u;  // mode 32, the beam
constexpr uint32_t F_0609A0EC = 0x0609A0ECu;  // mode 32 at the source object's test (T = the timer is 0)
constexpr uint32_t F_0609A156 = 0x0609A156u;  // mode 32 at the source object's place (R13, R0 = 166, R2 = F)
constexpr sh2_saves SAVES_0609A044{14, 13, 12, SH2_PR, SH2_MACL};
}  // namespace stg31e
namespace stg231c {
// ST231.BIN's character C's action starters and its motion modes 26 and 32 (the model's addresses), which
// ST261.BIN's third fighter holds 0xA4 lower. GAME.BIN's services at GAME.BIN's own addresses.
constexpr uint32_t F_0606ACC0 = 0x0606ACC0u;  // landing of actor R4
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;  // clear the speeds and accelerations of actor R4
constexpr uint32_t F_0609B406 = 0x0609B406u;  // action 23, mode 19 at 8.0
constexpr uint32_t F_0609B438 = 0x0609B438u;  // the rise 220
constexpr uint32_t F_0609B46A = 0x0609B46Au;  // the descent 221
constexpr uint32_t F_0609B480 = 0x0609B480u;  // its field stores, R0 = 86, R2 = the mode, R3 = the action
constexpr uint32_t F_0609B48E = 0x0609B48Eu;  // its height speed's store, R3 = the speed, R4 = 0
constexpr uint32_t F_0609B49C = 0x0609B49Cu;  // the flight 52
constexpr uint32_t F_0609B4C8 = 0x0609B4C8u;  // the back step 24
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // its last two stores, R0 = 136, R3 = the height speed
constexpr uint32_t F_0609B502 = 0x0609B502u;  // the crouch 49
constexpr uint32_t F_0609B560 = 0x0609B560u;  // the strike 216
constexpr uint32_t F_0609B564 = 0x0609B564u;  // past its pushes, R4 = the actor
constexpr uint32_t F_0609B590 = 0x0609B590u;  // the sweep 217
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;  // the shot 222
constexpr uint32_t F_0609B5F6 = 0x0609B5F6u;  // the shot 223
constexpr uint32_t F_0609B604 = 0x0609B604u;  // its reset call through R3
constexpr uint32_t F_0609B62C = 0x0609B62Cu;  // the swoop 224 on the first button
constexpr uint32_t F_0609B63A = 0x0609B63Au;  // its reset call through R3
constexpr uint32_t F_0609B674 = 0x0609B674u;  // the swoop 224 on the second button
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;  // its last three stores, R0 = 148, R3, R4
constexpr uint32_t F_0609B704 = 0x0609B704u;  // its animation-end test
constexpr uint32_t F_0609BCD4 = 0x0609BCD4u;  // motion mode 32, the swoop
constexpr uint32_t F_0609BD32 = 0x0609BD32u;  // its mirrored move, R0 = 136, R5 = X
constexpr uint32_t F_0609BD64 = 0x0609BD64u;  // its climb test above the floor, R2 = -4.0
constexpr uint32_t F_0606925C = 0x0606925Cu;  // command recogniser: actor R4, table R5, slot R6
constexpr uint32_t F_0606943C = 0x0606943Cu;  // the motion step of every actor (modes below 26)
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;  // the standard command recognisers of actor R4
constexpr uint32_t CMD_SLOT8 = 0x06092C38u;   // GAME.BIN data: character C's command tables
constexpr uint32_t CMD_SLOT9 = 0x06092C50u;
constexpr uint32_t CMD_SLOT10 = 0x06092E96u;
constexpr uint32_t CMD_SLOT11 = 0x06092EAEu;
constexpr uint32_t F_0606AA00 = 0x0606AA00u;  // action setters of GAME.BIN: standing
constexpr uint32_t F_0606AA36 = 0x0606AA36u;  // action 18
constexpr uint32_t F_0606AA5C = 0x0606AA5Cu;  // action 20
constexpr uint32_t F_0606AA84 = 0x0606AA84u;  // action 21
constexpr uint32_t F_0606AAAC = 0x0606AAACu;  // the turn 17
constexpr uint32_t F_0606AAF4 = 0x0606AAF4u;  // action 19
constexpr uint32_t F_0606AB1C = 0x0606AB1Cu;  // the walk 22
constexpr uint32_t F_0606AB4E = 0x0606AB4Eu;  // the jump 25
constexpr uint32_t F_0606ADC4 = 0x0606ADC4u;  // action 40
constexpr uint32_t F_0606AE20 = 0x0606AE20u;  // action 42
constexpr uint32_t F_0606AE7C = 0x0606AE7Cu;  // action 44
constexpr uint32_t F_0606AED8 = 0x0606AED8u;  // action 60
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;  // action 160
constexpr uint32_t F_0606AF70 = 0x0606AF70u;  // action 162
constexpr uint32_t F_0606AFA2 = 0x0606AFA2u;  // action 163
constexpr uint32_t F_0606B0BC = 0x0606B0BCu;  // action 176
constexpr uint32_t F_0606B0DE = 0x0606B0DEu;  // action 177
constexpr uint32_t F_0606B100 = 0x0606B100u;  // action 178
constexpr uint32_t F_0606C25C = 0x0606C25Cu;  // the depth-plane change
constexpr uint32_t F_0609C2F0 = 0x0609C2F0u;  // the ground attack input at the slot-3 test
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  // the air attack input from the buttons' test
constexpr uint32_t F_0609C470 = 0x0609C470u;  // the ground special input at the changed word (R0 = 422)
constexpr sh2_saves SAVES_0609C0D2{14};
constexpr sh2_saves SAVES_0609C2B8{14, 13, 12, SH2_PR};  // and the ground special input's (a word below)
constexpr sh2_saves SAVES_0609C3A0{SH2_PR};              // then a word: the held word
constexpr uint32_t F_0609BB74 = 0x0609BB74u;             // motion mode 31, the straight shot
constexpr uint32_t F_0609BB80 = 0x0609BB80u;             //   past its pushes, R0 = 88
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;             //   the standing action by a jump, MACL popped
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;             //   the tick test and the allocation
constexpr uint32_t F_0609BBC0 = 0x0609BBC0u;             //   the tick's branch (T = the timer is 0)
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;             //   the clears from the second on (R14 = the shot)
constexpr uint32_t F_0609BBFE = 0x0609BBFEu;             //   the last block's clear (four cleared)
constexpr uint32_t F_0609BC2C = 0x0609BC2Cu;             //   the position, R0 = 124, R2 = d, R3 = the scale
constexpr uint32_t F_0609BC2E = 0x0609BC2Eu;             //   the position, R0 = 124, MACL = d x the scale
constexpr uint32_t F_0609BC5C = 0x0609BC5Cu;             //   from the depth on, R0 = 128, R4 = 0
constexpr uint32_t F_0609BC5E = 0x0609BC5Eu;             //   the same, R0 = 132
constexpr uint32_t F_0609BC8A = 0x0609BC8Au;             //   the heading's store, R0 = 176, R5 = the shot
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  //   from +174 on, R3 = the actor's +174, R5 = the shot
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  //   the sound R4 by a jump, MACL popped
constexpr sh2_saves SAVES_0609BB74{14, 13, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609BD96 = 0x0609BD96u;  //   its forced down key (R6 = 0x20), the event found set
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  //   the key toward smaller X's speed change (R0 = 136)
constexpr uint32_t F_0609BDC8 = 0x0609BDC8u;  //   the key toward larger X (T = its bit clear)
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;  //   the height keys (T = the up key clear)
constexpr uint32_t F_0609BE20 = 0x0609BE20u;  //   the depth keys (R2 = the held word, R3 = 0x8000)
constexpr uint32_t F_0609BE58 = 0x0609BE58u;  //   the slowing of the axes without keys (R6 = 0xFFFF0000)
constexpr uint32_t F_0609BFF4 = 0x0609BFF4u;  //   the commands (R4 = the changed word, R5/R6 = slots 2/3)
constexpr uint32_t F_0609C058 = 0x0609C058u;  //   the strike with the frame's word released
constexpr sh2_saves SAVES_0609BD80{14, 13, 12, SH2_PR};  // then a word
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;             // common guard reaction of control R4
constexpr uint32_t F_0606EA28 = 0x0606EA28u;             // the nearest opponent of actor R4, or 0
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;             // face the target R5: the simulated pad of actor R4
constexpr uint32_t F_0606EF58 = 0x0606EF58u;             // success roll of actor R4
constexpr uint32_t F_0609C656 = 0x0609C656u;             // the computer control's handler
constexpr uint32_t F_0609C6C8 = 0x0609C6C8u;             //   its state-0 start (R12 = 0, R13 = the actor)
constexpr uint32_t F_0609C824 = 0x0609C824u;             // the tactic on foot
constexpr uint32_t F_0609CAA2 = 0x0609CAA2u;             //   its turn toward the opponent and the return
constexpr uint32_t F_0609CB22 = 0x0609CB22u;             // the tactic in flight
constexpr sh2_saves SAVES_0609C656{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609C824{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its tactics (then 2 words on foot)
constexpr uint32_t F_0609B6EC = 0x0609B6ECu;                           // motion mode 26, the rise
constexpr uint32_t F_0609B714 = 0x0609B714u;                           // motion mode 27, the fall
constexpr uint32_t F_0609B736 = 0x0609B736u;                           // motion mode 29
constexpr uint32_t F_0609B958 = 0x0609B958u;                           // motion mode 30
constexpr uint32_t F_0609BD80 = 0x0609BD80u;                           // motion mode 28, the hover flight
constexpr uint32_t F_0609C09C = 0x0609C09Cu;                           // the command recognisers
constexpr uint32_t F_0609C0D2 = 0x0609C0D2u;  // the movement input (each holder's own)
constexpr uint32_t F_0609C2B8 = 0x0609C2B8u;  // the ground attack input
constexpr uint32_t F_0609C3A0 = 0x0609C3A0u;  // the air attack input
constexpr uint32_t F_0609C448 = 0x0609C448u;  // the ground special input
constexpr uint32_t F_0609C4FC = 0x0609C4FCu;  // the slot 8/9 special input
constexpr uint32_t F_0609C558 = 0x0609C558u;  // the check routine
constexpr uint32_t F_0609C5BE = 0x0609C5BEu;  // the motion routine
constexpr uint32_t F_0609C624 = 0x0609C624u;  // the motion routine's re-run test
constexpr sh2_saves SAVES_0609C09C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B406{14, SH2_PR};  // every starter's frame, the check and motion routines'
}  // namespace stg231c
namespace stg231d {
// ST231.BIN's character D's action setters (the model's addresses), which ST281.BIN's fighter kind holds
// 0x3AC4 higher, ST151.BIN's character 3 0x1088 lower and ST211.BIN's first stage character 0x2164 lower.
constexpr uint32_t F_0609CD72 = 0x0609CD72u;  // action 23, the run at 4.0
constexpr uint32_t F_0609CD7A = 0x0609CD7Au;  // action 23 in the delay slot of its first call
constexpr uint32_t F_0609CDA4 = 0x0609CDA4u;  // action 24, the run at -2.0
constexpr uint32_t F_0609CDAC = 0x0609CDACu;  // action 24 in the delay slot of its first call
constexpr uint32_t F_0609CDCA = 0x0609CDCAu;  // action 24's end: R2 at R14 + R0, the frame popped
constexpr uint32_t F_0609CDD2 = 0x0609CDD2u;  // action 184 on the floor
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // action 184 past the pushes
constexpr uint32_t F_0609CE04 = 0x0609CE04u;  // action 184's last step, the pop of R14, into action 168
constexpr uint32_t F_0609CE06 = 0x0609CE06u;  // action 168, the lunge
constexpr uint32_t F_0609CE3E = 0x0609CE3Eu;  // action 217, a rise
constexpr uint32_t F_0609CE70 = 0x0609CE70u;  // action 216, a rise
constexpr uint32_t F_0609CE72 = 0x0609CE72u;  // action 216 past the push of R14
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // action 216 past the pushes
constexpr uint32_t F_0609CED0 = 0x0609CED0u;  // action 219, a dash
constexpr uint32_t F_0609CF08 = 0x0609CF08u;  // action 218, a dash
constexpr uint32_t F_0609CF40 = 0x0609CF40u;  // action 221, a dash
constexpr uint32_t F_0609CF78 = 0x0609CF78u;  // action 220, a dash
constexpr uint32_t F_0609CFB0 = 0x0609CFB0u;  // action 222 for 64 points
constexpr uint32_t F_0609D5B4 = 0x0609D5B4u;  // the command recognisers
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;  // the recognisers past the standard slots
constexpr uint32_t F_0609D5FA = 0x0609D5FAu;  // the movement check
constexpr uint32_t F_0609D7A8 = 0x0609D7A8u;  // the attack check; R0 low byte set when one started
constexpr uint32_t F_0609D91A = 0x0609D91Au;  // the air attack check
constexpr uint32_t F_0609D9B0 = 0x0609D9B0u;  // the command-move check; R0 low byte set when one started
constexpr uint32_t F_0609DAE8 = 0x0609DAE8u;  // the check sequence
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;  // the check sequence's body (R0 = 275, the frame pushed)
constexpr sh2_saves SAVES_0609D5B4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609DAE8{14, SH2_PR};
}  // namespace stg231d
namespace stg292 {
// ST292.BIN's stage fighter's motion mode 28, the double shot, which ST222.BIN's kind A holds 0x4AC
// higher (stage_held_st292_double_shot.cpp): its entries, frame and the kernel services it calls
// (GAME.BIN's are stg's).
constexpr uint32_t F_0609A9D4 = 0x0609A9D4u;  // motion mode 28, the double shot
constexpr uint32_t F_0609AB2C = 0x0609AB2Cu;  // the second shot's set-up past its first block clear
constexpr uint32_t F_0609AB92 = 0x0609AB92u;  // the second shot's set-up past its +186 = 1
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  // the second shot's set-up from the store at +174 on
constexpr uint32_t F_0609AC38 = 0x0609AC38u;  // the end test and the pops
constexpr sh2_saves SAVES_0609A9D4{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_060082B4 = 0x060082B4u;  // kernel: sound effect request R4
constexpr uint32_t F_06009478 = 0x06009478u;  // kernel: allocate R6 records among R4 .. R5, handler R7
constexpr uint32_t F_060094F4 = 0x060094F4u;  // kernel: the records that hold R4 bytes
}  // namespace stg292
namespace stg52 {
// ST052.BIN's computer control main routine and its attack decision, which other stages hold at a shift
// (guest/common/stage_held_st052_control.cpp): the GAME.BIN services they call, their entries and their
// frames.
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // GAME.BIN: reset the action fields of actor R4
constexpr uint32_t F_0606C612 = 0x0606C612u;  // GAME.BIN: clear the speeds and accelerations of actor R4
constexpr uint32_t F_0606C70E = 0x0606C70Eu;  // GAME.BIN: computer input toward the target
constexpr uint32_t F_0606C8B4 = 0x0606C8B4u;  // GAME.BIN: the second computer input step
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;  // GAME.BIN: computer guard reaction, record R4
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;  // GAME.BIN: clear of an object's +8 and +12
constexpr uint32_t F_0606CD04 = 0x0606CD04u;  // GAME.BIN: clear of the block at R4 (+76)
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;  // GAME.BIN: clear of the block at R4 (+100)
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;  // GAME.BIN: clear of the block at R4 (+120)
constexpr uint32_t F_0606EA28 = 0x0606EA28u;  // GAME.BIN: the nearest opponent of actor R4
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;  // GAME.BIN: a random opponent of actor R4
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;  // GAME.BIN: turn actor R4 toward R5
constexpr uint32_t F_0606EF58 = 0x0606EF58u;  // GAME.BIN: the success roll of actor R4
constexpr uint32_t F_060776F8 = 0x060776F8u;  // GAME.BIN: the handler of a sprite-effect task
constexpr uint32_t F_0609C082 = 0x0609C082u;  // the control task, R4 = its record
constexpr uint32_t F_0609C096 = 0x0609C096u;  // past the head's pushes (R13 = the record, R9 = 48)
constexpr uint32_t F_0609C104 = 0x0609C104u;  // the dispatch's tail: T = state 32, else 48 and 49
constexpr uint32_t F_0609C160 = 0x0609C160u;  // state 1 (R4 = the actor's state)
constexpr uint32_t F_0609C1A0 = 0x0609C1A0u;  // state 16 past its target draw (R0 = the random value)
constexpr uint32_t F_0609C1DE = 0x0609C1DEu;  // state 17 (R5 = the timer)
constexpr uint32_t F_0609C20E = 0x0609C20Eu;  // state 17 past its opponent search (R0)
constexpr uint32_t F_0609C24C = 0x0609C24Cu;  // the watch (state 18)
constexpr uint32_t F_0609C26A = 0x0609C26Au;  // the watch's store of the opponent R0, then the exit
constexpr uint32_t F_0609C2B0 = 0x0609C2B0u;  // the alert, T = the actor right of the opponent
constexpr uint32_t F_0609C2E0 = 0x0609C2E0u;  // the alert's state store (R0), then the allocation
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  // state 19 past its vitality test (T)
constexpr uint32_t F_0609C400 = 0x0609C400u;  // state 19 past its opponent search (R0)
constexpr uint32_t F_0609C430 = 0x0609C430u;  // the retreat's start
constexpr uint32_t F_0609C438 = 0x0609C438u;  // the retreat past its resets
constexpr uint32_t F_0609C46E = 0x0609C46Eu;  // the actor's removal state, then the exit
constexpr uint32_t F_0609C528 = 0x0609C528u;  // the attack decision, R4 = the record
constexpr uint32_t F_0609C624 = 0x0609C624u;  // the decision: the ladder of an odd draw (T)
constexpr uint32_t F_0609C678 = 0x0609C678u;  // the decision: +418 = R1, +420 = R8, the turn
constexpr uint32_t F_0609C6DC = 0x0609C6DCu;  // the decision: +420 = R9, the turn
constexpr sh2_saves SAVES_0609C082{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the control task
constexpr sh2_saves SAVES_0609C528{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes of locals
}  // namespace stg52
// ST211.BIN's first stage character's motion step and motion modes 26 to 30 (the model's addresses),
// which ST151.BIN's character 3 holds 0x10DC higher.
namespace stg211a {
constexpr uint32_t F_06078568 = 0x06078568u;     // GAME.BIN: a trail effect object from request R4
constexpr uint32_t F_0607E040 = 0x0607E040u;     // GAME.BIN: handler of the charge's child record
constexpr uint32_t F_0606943C = 0x0606943Cu;     // GAME.BIN: the motion step of every actor
constexpr uint32_t F_0609B984 = 0x0609B984u;     // the character's control step (each holder's own)
constexpr uint32_t F_0609B9E8 = 0x0609B9E8u;     // the motion step
constexpr uint32_t F_0609BA12 = 0x0609BA12u;     // the motion step at its shake call (R2, R4, R6 set)
constexpr uint32_t F_0609BA80 = 0x0609BA80u;     // the motion step past mode 30's handler
constexpr uint32_t F_0609AE86 = 0x0609AE86u;     // mode 26: the dash
constexpr uint32_t F_0609AF18 = 0x0609AF18u;     // the dash's counter store (R0 = its offset, R2 = the count)
constexpr uint32_t F_0609AF68 = 0x0609AF68u;     // mode 27: the shot
constexpr uint32_t F_0609AF7C = 0x0609AF7Cu;     // the shot's end exit (R4 = the actor)
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;     // the shot past its first clearing call
constexpr uint32_t F_0609B03E = 0x0609B03Eu;     // the shot's depth on (R0 = 132)
constexpr uint32_t F_0609B084 = 0x0609B084u;     // mode 28: the near shot
constexpr uint32_t F_0609B0E4 = 0x0609B0E4u;     // the near shot with T = (frame == 3)
constexpr uint32_t F_0609B138 = 0x0609B138u;     // the near shot's stores from +182 on
constexpr uint32_t F_0609B170 = 0x0609B170u;     // the near shot's depth on (R0 = 128, R4 = 0, R5 = 32)
constexpr uint32_t F_0609B1B6 = 0x0609B1B6u;     // mode 29: the rushes
constexpr uint32_t F_0609B2CC = 0x0609B2CCu;     // mode 30: the charge and its child
constexpr uint32_t F_0609B354 = 0x0609B354u;     // the child's set-up at its fourth clearing call
constexpr sh2_saves SAVES_0609AE86{14, SH2_PR};  // the dash and the rushes
constexpr sh2_saves SAVES_0609AF68{14, 13, SH2_PR, SH2_MACL};  // the shots and the charge
}  // namespace stg211a
