// The walker kinds 060CFC9C, 060D03BC and 060D0B90 and the set-up 060D12B0: the walker design
// (eng_walker.h) three more times with their own constants. Kind 060CFC9C dashes at 2.0, attacks with the
// shared action 160 on button 4 and takes 12 from its last hitter's score; kind 060D03BC dashes at 4.0,
// has one jump attack (160 on button 4) in its own motion mode 26, the arc held still while the jump's
// animation shows its first frame, and takes 1; kind 060D0B90 dashes at 2.5, attacks with the shared
// action 160 on button 4 and takes 4. Each set-up installs its parameter record and the scale 1.0; the
// kind tables of the object handler pair a set-up with a block of routines.
#include "guest/common/eng.h"
#include "guest/common/eng_walker.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr walker_kind CFC9C{vs::CFC9C_PARAMS,
                            12,
                            vs::CFC9C_REACTIONS,
                            vs::F_060CFCAA,
                            {{0x04, vs::F_0606C004}, {0, 0}},
                            0,
                            vs::F_060CFD00,
                            vs::F_060CFE3C,
                            vs::F_060CFEA4,
                            &vs::SAVES_060CFD00,
                            &vs::SAVES_060CFE3C,
                            &vs::SAVES_060CFEA4,
                            &vs::SAVES_060CFEDA};
constexpr walker_kind D03BC{vs::D03BC_PARAMS,
                            1,
                            vs::D03BC_REACTIONS,
                            vs::F_060D03CA,
                            {{0x04, vs::F_060D03FC}, {0, 0}},
                            vs::F_060D0440,
                            vs::F_060D04CC,
                            vs::F_060D0608,
                            vs::F_060D066E,
                            &vs::SAVES_060D04CC,
                            &vs::SAVES_060D0608,
                            &vs::SAVES_060D066E,
                            &vs::SAVES_060D06A4};
constexpr walker_kind D0B90{vs::D0B90_PARAMS,
                            4,
                            vs::D0B90_REACTIONS,
                            vs::F_060D0B9E,
                            {{0x04, vs::F_0606C004}, {0, 0}},
                            0,
                            vs::F_060D0BF4,
                            vs::F_060D0D30,
                            vs::F_060D0D98,
                            &vs::SAVES_060D0BF4,
                            &vs::SAVES_060D0D30,
                            &vs::SAVES_060D0D98,
                            &vs::SAVES_060D0DCE};
// The set-up 060D12B0: the design's set-up with its own record (the kind's other constants are unused).
constexpr walker_kind D12B0{vs::D12B0_PARAMS, 0,       0,       0,      {{0, 0}, {0, 0}}, 0, 0, 0, 0,
                            nullptr,          nullptr, nullptr, nullptr};

constexpr uint32_t N = B45_NONE;
// action, mode, +272, x speed, y speed, x accel, y accel, momentum, +212, floor, facing
constexpr b45_start DASH_20{23, 19, 0, 0x00020000u, N, N, N, false, B45_CARRY_AFTER, false, false};
constexpr b45_start DASH_40{23, 19, 0, 0x00040000u, N, N, N, false, B45_CARRY_AFTER, false, false};
constexpr b45_start DASH_25{23, 19, 0, 0x00028000u, N, N, N, false, B45_CARRY_AFTER, false, false};
constexpr b45_start JUMP_160{160,   26,  0, 0x00040000u, 0xFFFD8000u, N, 0x2000u, true, B45_CARRY_KEPT,
                             false, true};

}  // namespace

// Kind 060CFC9C.
SH2_BODY(eng_060CFC9C, vs::F_060CFC9C)
void eng_060CFC9C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    walker_setup(c, m, CFC9C);
}
SH2_BODY(eng_060CFCAA, vs::F_060CFCAA)
void eng_060CFCAA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, DASH_20);
}
SH2_BODY(eng_060CFD00, vs::F_060CFD00)
void eng_060CFD00(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_walk(c, m, entry, CFC9C);
}
SH2_BODY(eng_060CFE3C, vs::F_060CFE3C)
void eng_060CFE3C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_attack(c, m, entry, CFC9C);
}
SH2_BODY(eng_060CFEA4, vs::F_060CFEA4)
void eng_060CFEA4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_runner(c, m, entry, CFC9C);
}
SH2_BODY(eng_060CFEDA, vs::F_060CFEDA)
void eng_060CFEDA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_motion_step(c, m, entry, CFC9C);
}
SH2_BODY(eng_060CFF20, vs::F_060CFF20)
void eng_060CFF20(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    walker_reaction_step(c, m, CFC9C);
}

// Kind 060D03BC.
SH2_BODY(eng_060D03BC, vs::F_060D03BC)
void eng_060D03BC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    walker_setup(c, m, D03BC);
}
SH2_BODY(eng_060D03CA, vs::F_060D03CA)
void eng_060D03CA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, DASH_40);
}
SH2_BODY(eng_060D03FC, vs::F_060D03FC)
void eng_060D03FC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, JUMP_160);
}
// Mode 26 (leaf): while the animation shows frame 0 (+87, signed) nothing moves; then the jump arc.
SH2_BODY(eng_060D0440, vs::F_060D0440)
void eng_060D0440(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::FRAME;
    if (rd8(c->r[4] + c->r[0]) == 0) RTS(c);
    walker_arc(c, m);
}
SH2_BODY(eng_060D04CC, vs::F_060D04CC)
void eng_060D04CC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_walk(c, m, entry, D03BC);
}
SH2_BODY(eng_060D0608, vs::F_060D0608)
void eng_060D0608(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_attack(c, m, entry, D03BC);
}
SH2_BODY(eng_060D066E, vs::F_060D066E)
void eng_060D066E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_runner(c, m, entry, D03BC);
}
SH2_BODY(eng_060D06A4, vs::F_060D06A4)
void eng_060D06A4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_motion_step(c, m, entry, D03BC);
}
SH2_BODY(eng_060D06F4, vs::F_060D06F4)
void eng_060D06F4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    walker_reaction_step(c, m, D03BC);
}

// Kind 060D0B90.
SH2_BODY(eng_060D0B90, vs::F_060D0B90)
void eng_060D0B90(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    walker_setup(c, m, D0B90);
}
SH2_BODY(eng_060D0B9E, vs::F_060D0B9E)
void eng_060D0B9E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, DASH_25);
}
SH2_BODY(eng_060D0BF4, vs::F_060D0BF4)
void eng_060D0BF4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_walk(c, m, entry, D0B90);
}
SH2_BODY(eng_060D0D30, vs::F_060D0D30)
void eng_060D0D30(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_attack(c, m, entry, D0B90);
}
SH2_BODY(eng_060D0D98, vs::F_060D0D98)
void eng_060D0D98(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_runner(c, m, entry, D0B90);
}
SH2_BODY(eng_060D0DCE, vs::F_060D0DCE)
void eng_060D0DCE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_motion_step(c, m, entry, D0B90);
}
SH2_BODY(eng_060D0E14, vs::F_060D0E14)
void eng_060D0E14(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    walker_reaction_step(c, m, D0B90);
}

// The set-up 060D12B0.
SH2_BODY(eng_060D12B0, vs::F_060D12B0)
void eng_060D12B0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    walker_setup(c, m, D12B0);
}
