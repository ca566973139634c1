// The walker kinds 060CED54 and 060CF474: their set-ups, starters, checks, motion steps and reaction
// steps. Both are the walker design (eng_walker.h) with their own constants: kind 060CED54 dashes at
// 3.0, attacks with the shared action 160 on button 4 and takes 8 from its last hitter's score; kind
// 060CF474 dashes at 2.0, has two jump attacks (160 on button 4 before 162 on button 1) in its own
// motion mode 26 and takes 16.
#include "guest/common/eng.h"
#include "guest/common/eng_walker.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The fields are filled by position, so their order must match walker_kind. Each routine below
// hands its kind's record to the shared walker code, which is how one body serves several kinds.
// After the parameters, score and reactions come the dash starter, the button table, the slot for
// an own mode 26 routine (0 here, since this kind starts no jump of its own), then walk, attack
// and runner. The last save list belongs to the motion step 060CEF92, whose own address is not a
// field.
constexpr walker_kind CED54{vs::CED54_PARAMS,
                            8,
                            vs::CED54_REACTIONS,
                            vs::F_060CED62,
                            {{0x04, vs::F_0606C004}, {0, 0}},
                            0,
                            vs::F_060CEDB8,
                            vs::F_060CEEF4,
                            vs::F_060CEF5C,
                            &vs::SAVES_060CEDB8,
                            &vs::SAVES_060CEEF4,
                            &vs::SAVES_060CEF5C,
                            &vs::SAVES_060CEF92};
// Table order matters: button 4 comes first and leads to 060CF4F8 (action 160), then button 1 to
// 060CF4B4 (action 162), the reverse of the routines' address order. Both starts select mode 26,
// so this kind fills the slot with 060CF53C.
constexpr walker_kind CF474{vs::CF474_PARAMS,
                            16,
                            vs::CF474_REACTIONS,
                            vs::F_060CF482,
                            {{0x04, vs::F_060CF4F8}, {0x01, vs::F_060CF4B4}},
                            vs::F_060CF53C,
                            vs::F_060CF5C8,
                            vs::F_060CF704,
                            vs::F_060CF77C,
                            &vs::SAVES_060CF5C8,
                            &vs::SAVES_060CF704,
                            &vs::SAVES_060CF77C,
                            &vs::SAVES_060CF7B2};

constexpr uint32_t N = B45_NONE;
// action, mode, +272, x speed, y speed, x accel, y accel, momentum, +212, floor, facing
constexpr b45_start DASH_30{23, 19, 0, 0x00030000u, N, N, N, false, B45_CARRY_AFTER, false, false};
constexpr b45_start DASH_20{23, 19, 0, 0x00020000u, N, N, N, false, B45_CARRY_AFTER, false, false};
// Speeds are 16.16 fixed point, with negative y upwards: 0xFFFE0000 is -2.0 and 0x1400 is 5120 /
// 65536 = 0.078125. Adding that once a step uses up the rise after 2.0 / 0.078125 = 25.6 steps, so
// the fall begins on the 26th.
constexpr b45_start JUMP_162{162,   26,  0, 0x00020000u, 0xFFFE0000u, N, 0x1400u, true, B45_CARRY_KEPT,
                             false, true};
// Differs from JUMP_162 only in its action and in its x speed, 3.0 against 2.0; the vertical
// numbers are the same, so a change to one arc's height needs the other checked too.
constexpr b45_start JUMP_160{160,   26,  0, 0x00030000u, 0xFFFE0000u, N, 0x1400u, true, B45_CARRY_KEPT,
                             false, true};

}  // namespace

// Kind 060CED54.
SH2_BODY(eng_060CED54, vs::F_060CED54)
void eng_060CED54(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    walker_setup(c, m, CED54);
}
// Reached through the starter field of CED54, so the address in SH2_BODY and the one in the record
// must stay the same.
SH2_BODY(eng_060CED62, vs::F_060CED62)
void eng_060CED62(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, DASH_30);
}
SH2_BODY(eng_060CEDB8, vs::F_060CEDB8)
void eng_060CEDB8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_walk(c, m, entry, CED54);
}
SH2_BODY(eng_060CEEF4, vs::F_060CEEF4)
void eng_060CEEF4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_attack(c, m, entry, CED54);
}
SH2_BODY(eng_060CEF5C, vs::F_060CEF5C)
void eng_060CEF5C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_runner(c, m, entry, CED54);
}
SH2_BODY(eng_060CEF92, vs::F_060CEF92)
void eng_060CEF92(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_motion_step(c, m, entry, CED54);
}
// Unlike the walk, attack, runner and motion steps, this one passes no entry on and has no save
// list in the record.
SH2_BODY(eng_060CEFD8, vs::F_060CEFD8)
void eng_060CEFD8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    walker_reaction_step(c, m, CED54);
}

// Kind 060CF474.
SH2_BODY(eng_060CF474, vs::F_060CF474)
void eng_060CF474(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    walker_setup(c, m, CF474);
}
SH2_BODY(eng_060CF482, vs::F_060CF482)
void eng_060CF482(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, DASH_20);
}
SH2_BODY(eng_060CF4B4, vs::F_060CF4B4)
void eng_060CF4B4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, JUMP_162);
}
SH2_BODY(eng_060CF4F8, vs::F_060CF4F8)
void eng_060CF4F8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, JUMP_160);
}
// Mode 26, the jump arc (leaf, eng_walker.h).
SH2_BODY(eng_060CF53C, vs::F_060CF53C)
void eng_060CF53C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    // Takes no kind record: both jumps share this arc, and what sets them apart comes from the
    // values their starters were given.
    walker_arc(c, m);
}
SH2_BODY(eng_060CF5C8, vs::F_060CF5C8)
void eng_060CF5C8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_walk(c, m, entry, CF474);
}
SH2_BODY(eng_060CF704, vs::F_060CF704)
void eng_060CF704(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_attack(c, m, entry, CF474);
}
SH2_BODY(eng_060CF77C, vs::F_060CF77C)
void eng_060CF77C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_runner(c, m, entry, CF474);
}
SH2_BODY(eng_060CF7B2, vs::F_060CF7B2)
void eng_060CF7B2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    walker_motion_step(c, m, entry, CF474);
}
SH2_BODY(eng_060CF800, vs::F_060CF800)
void eng_060CF800(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    walker_reaction_step(c, m, CF474);
}
