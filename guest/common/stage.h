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
// Kind E's motion mode 17 (ST031.BIN's addresses) and the GAME.BIN services and records it uses.
constexpr uint32_t EFFECT_REQUEST = 0x06097908u;  // GAME.BIN's request record of the effect emitter
constexpr uint32_t F_0606F9C2 = 0x0606F9C2u;      // emit one effect from the request R4
constexpr uint32_t F_0606F434 = 0x0606F434u;      // copy the six stat bytes of R4 to R5
constexpr uint32_t F_060780CA = 0x060780CAu;      // spawner: effect object from request R4
constexpr uint32_t F_0607B5EA = 0x0607B5EAu;      // handler of a large object
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;      // record clearers of the object blocks
constexpr uint32_t F_0606CD04 = 0x0606CD04u;
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;
constexpr uint32_t F_0606CDB8 = 0x0606CDB8u;
constexpr uint32_t F_06099890 = 0x06099890u;  // kind E: motion mode 17
constexpr uint32_t F_0609996C = 0x0609996Cu;  // kind E: mode 17, the debris roll's test (T)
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
namespace stg {
// The pieces of ST051.BIN's dash-charge control routine that other stages hold at the same addresses
// (guest/common/stage_st051.cpp), and the frame they pop.
constexpr sh2_saves SAVES_0609B66E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the control routine's frame
constexpr uint32_t F_0609BB8C =
    0x0609BB8Cu;  // the attack decision that 0609BB8A runs on into (each stage's own)
}  // namespace stg
namespace stg {
// The tail of ST05VS.BIN's special fighter's attack choice that other stages hold with the same code
// (guest/common/stage_st05vs_s5e.cpp), and the frame it pops.
constexpr sh2_saves SAVES_0609BC54{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two longwords of locals
}  // namespace stg
