// Kind 060CD814 (the flyer): the set-up and eleven of its action starters (the three teleports are in
// eng_cd814_teleport.cpp). Each starter saves R14 and PR, keeps the object in R14, captures the carried
// speed first where the move keeps it (0606D726), restarts the action (0606D6E8), clears the speeds
// (0606D70A; not the slowed fall, which quarters them), writes the action, the motion mode and the stance
// byte 0, then the move's own fields in order; the lunge ends with the facing from the held pad
// (0606D766) as a jump with the frame popped.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// The set-up: +208 = the kind's block, then the scale 1.0 (R0 = 164, R2 = the scale, R3 = the block).
SH2_BODY(eng_060CD814, vs::F_060CD814)
void eng_060CD814(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[3] = img(m, vs::CD814_PARAMS);
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    c->r[0] = act::SCALE;
    c->r[2] = 0x0100;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

namespace {

constexpr uint32_t CD_NONE = 0xA5A5A5A5u;  // a field the starter does not write

// One field write after the stance byte: offset, width (2 or 4), value; the height takes the ground.
struct cd_field {
    uint32_t off, width, value;
};
constexpr uint32_t CD_GROUND = 0xFFFFFFFFu;  // value: the long +120 (the ground under the object)

struct cd_start {
    uint8_t action, motion;
    bool keep;         // the carried speed captured before the reset
    uint32_t first;    // the first call's return point, as an offset from the entry
    uint32_t step;     // the distance between the return points
    cd_field rest[4];  // in order; width 0 ends the list
    bool facing;       // ends at the facing from the held pad
};

void cd_fields(sh2_ctx *c, const cd_field *f, int n) {
    for (int k = 0; k < n && f[k].width != 0; ++k) {
        uint32_t v = f[k].value;
        if (v == CD_GROUND) v = rd32(c->r[14] + act::FLOOR);
        c->r[0] = f[k].off;
        if (f[k].width == 2)
            wr16(c->r[14] + c->r[0], v);
        else
            wr32(c->r[14] + c->r[0], v);
    }
}

// The starter entered at its start `entry` (canonical) with R4 = the object.
void cd_starter(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const cd_start &k) {
    push_saves(c, vs::SAVES_06085142);
    uint32_t ret = entry + k.first;
    c->r[14] = c->r[4];
    if (k.keep) {
        GCALL(c, img(m, vs::F_0606D726), img(m, ret));
        c->r[4] = c->r[14];
        ret += k.step;
    }
    GCALL(c, img(m, vs::F_0606D6E8), img(m, ret));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, ret + k.step));
    b8(c, act::ACTION, k.action);
    b8(c, act::MOTION, k.motion);
    c->r[2] = 0;
    b8(c, act::CROUCH, c->r[2]);
    cd_fields(c, k.rest, 4);
    if (!k.facing) return leave(c);
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_06085142);
    GJUMP(c, img(m, vs::F_0606D766));
}

constexpr uint32_t VX = act::VX, VY = act::VHEIGHT, AX = act::AX, AY = act::AHEIGHT, CARRY = act::CARRY;

// The run's PR is pushed one instruction later (a two-entry push), so its calls return 2 bytes further;
// action 24's calls go through R3 loaded before each (8 bytes apart).
constexpr cd_start S_23{23, 19, false, 0x0C, 6, {{VX, 4, 0x00040000u}, {CARRY, 4, 0}}, false};
constexpr cd_start S_24{24, 2, false, 0x0A, 8, {{CARRY, 4, 0}}, false};
constexpr cd_start S_184{184, 2, false, 0x0A, 6, {{act::HEIGHT, 4, CD_GROUND}, {CARRY, 4, 0}}, false};
constexpr cd_start S_161{
    161, 25, true, 0x0A, 6, {{act::MODE_TIMER, 2, 14}, {VX, 4, 0x00060000u}, {AX, 4, 0xFFFFC000u}}, true};
constexpr cd_start S_176{
    176, 26, false, 0x0A, 6, {{VX, 4, 0x00040000u}, {VY, 4, 0x00040000u}, {CARRY, 4, 0}}, false};
constexpr cd_start S_177{177, 26, false, 0x0A, 6, {{VY, 4, 0x00060000u}, {CARRY, 4, 0}}, false};
constexpr cd_start S_216S{
    216,  27, true,
    0x0A, 6,  {{VX, 4, 0x00040000u}, {VY, 4, 0xFFFB0000u}, {AX, 4, 0xFFFFC000u}, {AY, 4, 0x00004000u}},
    false};
constexpr cd_start S_216L{
    216,  27, true,
    0x0A, 6,  {{VX, 4, 0x00080000u}, {VY, 4, 0xFFF80000u}, {AX, 4, 0xFFFFC000u}, {AY, 4, 0x00003800u}},
    false};
constexpr cd_start S_223{223, 28, false, 0x0A, 6, {{VX, 4, 0x00040000u}, {CARRY, 4, 0}}, false};
constexpr cd_start S_224{224, 28, false, 0x0A, 6, {{VX, 4, 0x00080000u}, {CARRY, 4, 0}}, false};

}  // namespace

// 23/19, the run at 4.0 (+212 cleared).
SH2_BODY(eng_060CD822, vs::F_060CD822)
void eng_060CD822(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cd_starter(c, m, entry, S_23);
}

// 24/2 (+212 cleared).
SH2_BODY(eng_060CD854, vs::F_060CD854)
void eng_060CD854(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cd_starter(c, m, entry, S_24);
}

// 184/2, the answer to reaction 184: onto the ground.
SH2_BODY(eng_060CD880, vs::F_060CD880)
void eng_060CD880(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cd_starter(c, m, entry, S_184);
}

// 161/25 with the momentum, the lunge at 6.0 slowing by 0.25 (mode timer 14), then the facing.
SH2_BODY(eng_060CD8B4, vs::F_060CD8B4)
void eng_060CD8B4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cd_starter(c, m, entry, S_161);
}

// 176/26, the diagonal dive at 4.0 forward and 4.0 down.
SH2_BODY(eng_060CD8F8, vs::F_060CD8F8)
void eng_060CD8F8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cd_starter(c, m, entry, S_176);
}

// 177/26, the straight dive at 6.0 down.
SH2_BODY(eng_060CD92E, vs::F_060CD92E)
void eng_060CD92E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cd_starter(c, m, entry, S_177);
}

// 060CD994: 178/5, the slowed fall: the speeds kept and quartered by the signed division (toward zero,
// x first), gravity 1/64; +144, +148, +156 and +212 stay.
SH2_BODY(eng_060CD994, vs::F_060CD994)
void eng_060CD994(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060CD99Eu));
    b8(c, act::ACTION, 178);
    b8(c, act::MOTION, 5);
    c->r[2] = 0;
    b8(c, act::CROUCH, c->r[2]);
    GDIVIDE(c, rd32(c->r[14] + act::VX), 4u, img(m, 0x060CD9B6u));
    l32(c, act::VX, c->r[0]);
    GDIVIDE(c, rd32(c->r[14] + act::VHEIGHT), 4u, img(m, 0x060CD9C4u));
    l32(c, act::VHEIGHT, c->r[0]);
    l32(c, act::AHEIGHT, 0x00000400u);
    leave(c);
}

// 216/27 with the momentum, the short hop: 4.0 forward, 5.0 up, slowing 0.25, gravity 0.25.
SH2_BODY(eng_060CD9DE, vs::F_060CD9DE)
void eng_060CD9DE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cd_starter(c, m, entry, S_216S);
}

// 216/27 with the momentum, the long hop: 8.0 forward, 8.0 up, slowing 0.25, gravity 0.21875.
SH2_BODY(eng_060CDA24, vs::F_060CDA24)
void eng_060CDA24(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cd_starter(c, m, entry, S_216L);
}

// 223/28, the flying dash at 4.0 (+212 cleared).
SH2_BODY(eng_060CDA6A, vs::F_060CDA6A)
void eng_060CDA6A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cd_starter(c, m, entry, S_223);
}

// 224/28, the flying dash at 8.0 (+212 cleared).
SH2_BODY(eng_060CDA9C, vs::F_060CDA9C)
void eng_060CDA9C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cd_starter(c, m, entry, S_224);
}
