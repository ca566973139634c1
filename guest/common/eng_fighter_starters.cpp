// The action starters of fighter kinds 8C20 and 9B480 (twenty-three each) and 8C60 (fourteen). Each takes the
// fighter in R4 and keeps it in R14; some keep the carried speed first (or clear it), some spend gauge first
// (and change nothing when it is refused), then the action reset, the speeds cleared (all but kind 8C20's two
// airborne ones), the action, motion-mode and stance bytes and the starter's own fields in order; a few
// end in the facing from the held pad.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = eng::SAVES_06085142;  // R14, PR
constexpr uint32_t L = 0x10000u;           // one unit in 16.16
constexpr int16_t COST_MAX = -1;           // the whole gauge maximum +248

// W_AHEAD: +136/+140/+144 the point ahead; W_FLOOR: the height onto the floor
enum field_kind : uint8_t { W_END, W_LONG, W_WORD, W_BYTE, W_AHEAD, W_FLOOR };
struct field {
    uint8_t kind;
    uint16_t off;
    uint32_t value;
};
struct starter {
    uint32_t entry;
    uint8_t action, mode;
    int16_t cost;   // 0: free
    bool carry;     // the carried speed captured first (and +212 left as captured)
    bool speeds;    // the speeds and accelerations cleared
    bool clear212;  // +212 = 0 after the fields
    bool facing;    // ends in the facing from the held pad
    bool floor;     // height = floor before the stance byte
    field w[6];
    bool pre212 = false;  // +212 = 0 before the action reset
    // The gauge call's return point lies 12 bytes in, the reset's 12 bytes after it (R14 taken and PR
    // pushed before the call, the cost loaded in its delay slot).
    bool late = false;
};

// clang-format off
const starter K_060947CA{eng::F_060947CA, 23, 19, 0, false, true, true, false, false, {{W_LONG, 136, 8 * L}}};
const starter K_060947FC{eng::F_060947FC, 24, 19, 0, false, true, true, false, false, {{W_LONG, 136, 0xFFF80000u}}};
const starter K_0609482E{eng::F_0609482E, 184, 2, 0, false, true, true, false, true, {}};
const starter K_06094862{eng::F_06094862, 57, 27, 0, false, true, true, false, false, {}};
const starter K_0609488E{eng::F_0609488E, 160, 28, 32, false, true, true, true, false, {}};
const starter K_06094900{eng::F_06094900, 161, 29, 32, false, true, true, true, false, {}};
const starter K_06094944{eng::F_06094944, 162, 30, 16, true, true, false, true, false, {{W_WORD, 180, 0}}};
const starter K_0609498E{eng::F_0609498E, 163, 31, 16, false, true, true, true, false, {{W_AHEAD, 136, 32 * L}}};
const starter K_060949FC{eng::F_060949FC, 168, 32, 0, true, true, false, true, false, {}};
const starter K_06094A58{eng::F_06094A58, 222, 35, 16, false, true, true, false, false, {{W_LONG, 156, 128 * L}}};
const starter K_06094A98{eng::F_06094A98, 223, 36, 16, false, true, true, false, false, {{W_WORD, 180, 0}}};
const starter K_06094AD6{eng::F_06094AD6, 177, 33, 16, false, false, false, false, false, {}};
const starter K_06094B06{eng::F_06094B06, 178, 34, 4, false, false, false, false, false, {}};
const starter K_06094B36{eng::F_06094B36, 52, 37, 0, false, true, true, false, false, {}};
const starter K_06094B62{eng::F_06094B62, 56, 38, 0, false, true, true, false, false, {}};
const starter K_06094BA8{eng::F_06094BA8, 216, 39, 0, false, true, true, false, false, {{W_LONG, 148, 0}}};
const starter K_06094BD8{eng::F_06094BD8, 216, 39, 0, false, true, true, false, false, {{W_LONG, 148, 1}}};
const starter K_06094C0A{eng::F_06094C0A, 216, 39, 0, false, true, true, false, false, {{W_LONG, 148, 2}}};
const starter K_06094C3C{eng::F_06094C3C, 218, 40, 0, false, true, true, false, false, {{W_LONG, 136, 8 * L}}};
const starter K_06094C6E{eng::F_06094C6E, 218, 40, 0, false, true, true, false, false, {{W_LONG, 136, 16 * L}}};
const starter K_06094CA0{eng::F_06094CA0, 220, 41, COST_MAX, false, true, false, false, false, {{W_WORD, 180, 0}}};
const starter K_06094CFC{eng::F_06094CFC, 224, 42, 0, false, true, true, false, false,
                         {{W_LONG, 136, 2 * L}, {W_LONG, 140, 12 * L}}};
const starter K_06094D34{eng::F_06094D34, 224, 42, 0, false, true, true, false, false,
                         {{W_LONG, 136, 8 * L}, {W_LONG, 140, 8 * L}}};
// clang-format on

// Kind 8C60 (every field in the order written, +212 among them).
// clang-format off
const starter K_06098DC6{eng::F_06098DC6, 64, 26, 0, false, true, false, false, false, {{W_LONG, 212, 0}}};
const starter K_06098DF2{eng::F_06098DF2, 23, 19, 0, false, true, false, false, false, {{W_LONG, 136, 5 * L}, {W_LONG, 212, 0}}};
const starter K_06098E24{eng::F_06098E24, 24, 21, 0, false, true, false, false, false,
                         {{W_LONG, 136, 0xFFFB0000u}, {W_LONG, 140, 0xFFFD0000u}, {W_LONG, 152, 0x4000}}};
const starter K_06098E5E{eng::F_06098E5E, 184, 2, 0, false, true, false, false, false, {{W_FLOOR, 128, 0}, {W_LONG, 212, 0}}};
const starter K_06098E92{eng::F_06098E92, 161, 21, 0, true, true, false, true, false,
                         {{W_LONG, 136, 0x28000}, {W_LONG, 140, 0xFFFE0000u}, {W_LONG, 152, 0x1400}, {W_BYTE, 278, 0}}};
const starter K_06098F14{eng::F_06098F14, 216, 27, 0, true, true, false, false, false,
                         {{W_WORD, 180, 0}, {W_LONG, 136, 5 * L}, {W_LONG, 148, 0xFFFFC000u}, {W_LONG, 140, 0xFFFA0000u},
                          {W_LONG, 152, 0x4000}}};
const starter K_06098F5E{eng::F_06098F5E, 217, 27, 0, true, true, false, false, false,
                         {{W_WORD, 180, 0}, {W_LONG, 136, 8 * L}, {W_LONG, 148, 0xFFFFC000u}, {W_LONG, 140, 0xFFF60000u},
                          {W_LONG, 152, 0x3800}}};
const starter K_06098FA8{eng::F_06098FA8, 218, 28, 0, false, true, false, false, false,
                         {{W_LONG, 136, 8 * L}, {W_LONG, 156, 10}, {W_LONG, 212, 0}}};
const starter K_06098FE0{eng::F_06098FE0, 219, 28, 0, false, true, false, false, false,
                         {{W_LONG, 136, 8 * L}, {W_LONG, 156, 18}, {W_LONG, 212, 0}}};
const starter K_06099018{eng::F_06099018, 220, 2, 0, false, true, false, false, false, {{W_LONG, 212, 0}}};
const starter K_06099074{eng::F_06099074, 221, 30, 0, false, true, false, false, false,
                         {{W_LONG, 136, 8 * L}, {W_LONG, 212, 0}, {W_WORD, 180, 0}}};
const starter K_060990AA{eng::F_060990AA, 225, 31, 0, false, true, false, false, false,
                         {{W_LONG, 136, L}, {W_LONG, 140, 0xFFFA0000u}, {W_LONG, 152, 0x4000}}, true};
const starter K_060990EC{eng::F_060990EC, 222, 32, 32, false, true, false, false, false, {{W_LONG, 212, 0}}};
const starter K_06099126{eng::F_06099126, 223, 33, 64, false, true, false, false, false,
                         {{W_LONG, 156, 0x900000}, {W_LONG, 212, 0}}};
// clang-format on

// Kind 9B480 (the momentum starters free, 220/41 at 64 points).
// clang-format off
const starter K_0609B48E{eng::F_0609B48E, 23, 19, 0, false, true, true, false, false, {{W_LONG, 136, 8 * L}}};
const starter K_0609B4C0{eng::F_0609B4C0, 24, 19, 0, false, true, true, false, false, {{W_LONG, 136, 0xFFF80000u}}};
const starter K_0609B4F2{eng::F_0609B4F2, 184, 2, 0, false, true, true, false, true, {}};
const starter K_0609B526{eng::F_0609B526, 57, 27, 0, false, true, true, false, false, {}};
const starter K_0609B552{eng::F_0609B552, 160, 28, 32, false, true, true, true, false, {}, false, true};
const starter K_0609B5C0{eng::F_0609B5C0, 161, 29, 32, false, true, true, true, false, {}, false, true};
const starter K_0609B604{eng::F_0609B604, 162, 30, 0, true, true, false, true, false, {{W_WORD, 180, 0}}};
const starter K_0609B63A{eng::F_0609B63A, 163, 31, 16, false, true, true, true, false, {{W_AHEAD, 136, 32 * L}}, false, true};
const starter K_0609B6A8{eng::F_0609B6A8, 168, 32, 0, true, true, false, true, false, {}};
const starter K_0609B704{eng::F_0609B704, 222, 35, 16, false, true, true, false, false, {{W_LONG, 156, 128 * L}}, false, true};
const starter K_0609B744{eng::F_0609B744, 223, 36, 16, false, true, true, false, false, {{W_WORD, 180, 0}}, false, true};
const starter K_0609B782{eng::F_0609B782, 177, 33, 16, false, false, false, false, false, {}, false, true};
const starter K_0609B7B2{eng::F_0609B7B2, 178, 34, 4, false, false, false, false, false, {}, false, true};
const starter K_0609B7E2{eng::F_0609B7E2, 52, 37, 0, false, true, true, false, false, {}};
const starter K_0609B80E{eng::F_0609B80E, 56, 38, 0, false, true, true, false, false, {}};
const starter K_0609B854{eng::F_0609B854, 216, 39, 0, false, true, true, false, false, {{W_LONG, 148, 0}}};
const starter K_0609B884{eng::F_0609B884, 216, 39, 0, false, true, true, false, false, {{W_LONG, 148, 1}}};
const starter K_0609B8B6{eng::F_0609B8B6, 216, 39, 0, false, true, true, false, false, {{W_LONG, 148, 2}}};
const starter K_0609B8E8{eng::F_0609B8E8, 218, 40, 0, false, true, true, false, false, {{W_LONG, 136, 8 * L}}};
const starter K_0609B91A{eng::F_0609B91A, 218, 40, 0, false, true, true, false, false, {{W_LONG, 136, 16 * L}}};
const starter K_0609B94C{eng::F_0609B94C, 220, 41, 64, false, true, false, false, false, {{W_WORD, 180, 0}}, false, true};
const starter K_0609B9A4{eng::F_0609B9A4, 224, 42, 0, false, true, true, false, false,
                         {{W_LONG, 136, 2 * L}, {W_LONG, 140, 12 * L}}};
const starter K_0609B9DC{eng::F_0609B9DC, 224, 42, 0, false, true, true, false, false,
                         {{W_LONG, 136, 8 * L}, {W_LONG, 140, 8 * L}}};
// clang-format on

void run(sh2_ctx *c, const sh2_reloc *m, const starter &k) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    uint32_t ret = k.entry + 10u;
    if (k.pre212) {
        c->r[0] = 212;
        c->r[2] = 0;
        wr32(c->r[14] + c->r[0], c->r[2]);
        ret += 4;
    }
    if (k.carry) {
        GCALL(c, img(m, eng::F_0606D726), img(m, ret));
        ret += 6;
    }
    if (k.cost != 0) {
        if (k.late) ret += 2;
        c->r[5] = k.cost == COST_MAX ? (uint32_t)rds16(c->r[14] + act::GAUGE_MAX) : (uint32_t)k.cost;
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_0606E520), img(m, ret));
        ret += k.late ? 12 : 8;
        c->r[0] &= 0xFFu;
        if (c->r[0] != 0) {
            pop_saves(c, S);
            RTS(c);
            return;
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, eng::F_0606D6E8), img(m, ret));
    if (k.speeds) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_0606D70A), img(m, ret + 6));
    }
    c->r[0] = 86;
    wr8(c->r[14] + c->r[0], k.action);
    c->r[0] = 263;
    wr8(c->r[14] + c->r[0], k.mode);
    if (k.floor) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    c->r[0] = 272;
    wr8(c->r[14] + c->r[0], 0);
    for (const field &f : k.w) {
        if (f.kind == W_END) break;
        c->r[0] = f.off;
        if (f.kind == W_WORD) {
            wr16(c->r[14] + c->r[0], f.value);
        } else if (f.kind == W_LONG) {
            wr32(c->r[14] + c->r[0], f.value);
        } else if (f.kind == W_BYTE) {
            wr8(c->r[14] + c->r[0], f.value);
        } else if (f.kind == W_FLOOR) {
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        } else {
            c->r[2] = rd32(c->r[14] + act::X);
            c->r[2] += rd8(c->r[14] + act::FACING) == 0 ? f.value : 0u - f.value;
            wr32(c->r[14] + act::VX, c->r[2]);
            wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::FLOOR));
            wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::DEPTH));
        }
    }
    if (k.clear212) {
        c->r[0] = 212;
        wr32(c->r[14] + c->r[0], 0);
    }
    if (k.facing) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, eng::F_0606D766));
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// Dash 8.0 forward and back, the reaction 184 on the ground, the charge while the gauge is short.
SH2_BODY(eng_060947CA, eng::F_060947CA)
void eng_060947CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_060947CA);
}
SH2_BODY(eng_060947FC, eng::F_060947FC)
void eng_060947FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_060947FC);
}
SH2_BODY(eng_0609482E, eng::F_0609482E)
void eng_0609482E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609482E);
}
SH2_BODY(eng_06094862, eng::F_06094862)
void eng_06094862(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094862);
}
// Gauge moves of group C, facing from the pad: 160/28 and 161/29 (32 points), 162/30 (16, the carried
// speed kept), 163/31 (16, the point 32.0 ahead), 168/32 (free, the carried speed kept).
SH2_BODY(eng_0609488E, eng::F_0609488E)
void eng_0609488E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609488E);
}
SH2_BODY(eng_06094900, eng::F_06094900)
void eng_06094900(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094900);
}
SH2_BODY(eng_06094944, eng::F_06094944)
void eng_06094944(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094944);
}
SH2_BODY(eng_0609498E, eng::F_0609498E)
void eng_0609498E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609498E);
}
SH2_BODY(eng_060949FC, eng::F_060949FC)
void eng_060949FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_060949FC);
}
// From the free movement: the charged shot 222/35 and the sweep 223/36 (16 points each).
SH2_BODY(eng_06094A58, eng::F_06094A58)
void eng_06094A58(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094A58);
}
SH2_BODY(eng_06094A98, eng::F_06094A98)
void eng_06094A98(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094A98);
}
// Group D's airborne moves: 177/33 (16 points) and 178/34 (4 points), the speeds kept.
SH2_BODY(eng_06094AD6, eng::F_06094AD6)
void eng_06094AD6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094AD6);
}
SH2_BODY(eng_06094B06, eng::F_06094B06)
void eng_06094B06(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094B06);
}
// The free movement 52/37 and the lift into it 56/38.
SH2_BODY(eng_06094B36, eng::F_06094B36)
void eng_06094B36(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094B36);
}
SH2_BODY(eng_06094B62, eng::F_06094B62)
void eng_06094B62(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094B62);
}
// The strike in depth lane 0, 1 or 2 (216/39), the dash 218/40 at 8.0 or 16.0.
SH2_BODY(eng_06094BA8, eng::F_06094BA8)
void eng_06094BA8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094BA8);
}
SH2_BODY(eng_06094BD8, eng::F_06094BD8)
void eng_06094BD8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094BD8);
}
SH2_BODY(eng_06094C0A, eng::F_06094C0A)
void eng_06094C0A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094C0A);
}
SH2_BODY(eng_06094C3C, eng::F_06094C3C)
void eng_06094C3C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094C3C);
}
SH2_BODY(eng_06094C6E, eng::F_06094C6E)
void eng_06094C6E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094C6E);
}
// 220/41 paid with the whole gauge maximum (refused at half of it or less), +212 left.
SH2_BODY(eng_06094CA0, eng::F_06094CA0)
void eng_06094CA0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094CA0);
}
// 224/42: the leap at 2.0/12.0 or 8.0/8.0.
SH2_BODY(eng_06094CFC, eng::F_06094CFC)
void eng_06094CFC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094CFC);
}
SH2_BODY(eng_06094D34, eng::F_06094D34)
void eng_06094D34(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094D34);
}

// Kind 8C60: the change-over 64/26, the dash 23/19 and the hop back 24/21, 184/2 onto the floor, the
// lunge 161/21 (facing from the pad), the rising arcs 216/27 and 217/27, the steered dashes 218/28 and
// 219/28, 220/2, the trailing dash 221/30, the leap 225/31, 222/32 (32 points) and the ring 223/33 (64).
SH2_BODY(eng_06098DC6, eng::F_06098DC6)
void eng_06098DC6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098DC6);
}
SH2_BODY(eng_06098DF2, eng::F_06098DF2)
void eng_06098DF2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098DF2);
}
SH2_BODY(eng_06098E24, eng::F_06098E24)
void eng_06098E24(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098E24);
}
SH2_BODY(eng_06098E5E, eng::F_06098E5E)
void eng_06098E5E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098E5E);
}
SH2_BODY(eng_06098E92, eng::F_06098E92)
void eng_06098E92(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098E92);
}
SH2_BODY(eng_06098F14, eng::F_06098F14)
void eng_06098F14(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098F14);
}
SH2_BODY(eng_06098F5E, eng::F_06098F5E)
void eng_06098F5E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098F5E);
}
SH2_BODY(eng_06098FA8, eng::F_06098FA8)
void eng_06098FA8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098FA8);
}
SH2_BODY(eng_06098FE0, eng::F_06098FE0)
void eng_06098FE0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098FE0);
}
SH2_BODY(eng_06099018, eng::F_06099018)
void eng_06099018(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06099018);
}
SH2_BODY(eng_06099074, eng::F_06099074)
void eng_06099074(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06099074);
}
SH2_BODY(eng_060990AA, eng::F_060990AA)
void eng_060990AA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_060990AA);
}
SH2_BODY(eng_060990EC, eng::F_060990EC)
void eng_060990EC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_060990EC);
}
SH2_BODY(eng_06099126, eng::F_06099126)
void eng_06099126(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06099126);
}

// Kind 9B480: the dashes 23/19 and 24/19, 184/2 onto the ground line, 57/27; the pad-faced 160/28,
// 161/29 (32 points), 162/30 (the momentum kept), 163/31 (16, the point ahead) and 168/32; 222/35 and
// 223/36 (16 points); the airborne 177/33 and 178/34; 52/37, 56/38; the three variants of 216/39; the
// dash 218/40 at 8.0 or 16.0; 220/41 (64 points); the leap 224/42 at 2.0/12.0 or 8.0/8.0.
SH2_BODY(eng_0609B48E, eng::F_0609B48E)
void eng_0609B48E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B48E);
}
SH2_BODY(eng_0609B4C0, eng::F_0609B4C0)
void eng_0609B4C0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B4C0);
}
SH2_BODY(eng_0609B4F2, eng::F_0609B4F2)
void eng_0609B4F2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B4F2);
}
SH2_BODY(eng_0609B526, eng::F_0609B526)
void eng_0609B526(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B526);
}
SH2_BODY(eng_0609B552, eng::F_0609B552)
void eng_0609B552(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B552);
}
SH2_BODY(eng_0609B5C0, eng::F_0609B5C0)
void eng_0609B5C0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B5C0);
}
SH2_BODY(eng_0609B604, eng::F_0609B604)
void eng_0609B604(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B604);
}
SH2_BODY(eng_0609B63A, eng::F_0609B63A)
void eng_0609B63A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B63A);
}
SH2_BODY(eng_0609B6A8, eng::F_0609B6A8)
void eng_0609B6A8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B6A8);
}
SH2_BODY(eng_0609B704, eng::F_0609B704)
void eng_0609B704(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B704);
}
SH2_BODY(eng_0609B744, eng::F_0609B744)
void eng_0609B744(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B744);
}
SH2_BODY(eng_0609B782, eng::F_0609B782)
void eng_0609B782(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B782);
}
SH2_BODY(eng_0609B7B2, eng::F_0609B7B2)
void eng_0609B7B2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B7B2);
}
SH2_BODY(eng_0609B7E2, eng::F_0609B7E2)
void eng_0609B7E2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B7E2);
}
SH2_BODY(eng_0609B80E, eng::F_0609B80E)
void eng_0609B80E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B80E);
}
SH2_BODY(eng_0609B854, eng::F_0609B854)
void eng_0609B854(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B854);
}
SH2_BODY(eng_0609B884, eng::F_0609B884)
void eng_0609B884(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B884);
}
SH2_BODY(eng_0609B8B6, eng::F_0609B8B6)
void eng_0609B8B6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B8B6);
}
SH2_BODY(eng_0609B8E8, eng::F_0609B8E8)
void eng_0609B8E8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B8E8);
}
SH2_BODY(eng_0609B91A, eng::F_0609B91A)
void eng_0609B91A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B91A);
}
SH2_BODY(eng_0609B94C, eng::F_0609B94C)
void eng_0609B94C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B94C);
}
SH2_BODY(eng_0609B9A4, eng::F_0609B9A4)
void eng_0609B9A4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B9A4);
}
SH2_BODY(eng_0609B9DC, eng::F_0609B9DC)
void eng_0609B9DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609B9DC);
}
