// The variants' scene tasks: layer scrolls written into the kernel's zfx2 register shadow (16.16, the
// integer part in the high half), and sprite pictures drawn from a kind-3 draw record at +20 of their
// block, which move while their scene's motion flag is set and report arrival in their done byte +8.
// Every task writes its register or draws in every state, also after arriving.
#include "guest/ending/ending.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE = 8, DELAY = 10, POS = 16, REC = 20;
constexpr uint32_t H0 = 0x070, V0 = 0x074, H1 = 0x080, V1 = 0x084;  // the layers' scroll registers

// ---- Layer scrolls that move a layer up to 0 (variants 0 and 1): R4 = the task.
struct layer_up {
    uint32_t flag, start, step, h, v;
    bool move_first;  // state 0 goes on into the first move
};

void finish(uint32_t t) {
    wr32(t + POS, 0);
    wr8(t + DONE, 1);
    wr16(t + 2, 2);
}

void up_task(sh2_ctx *c, const layer_up &k) {
    const uint32_t t = c->r[4];
    bool move = true;
    if (rd16(t + 2) == 0) {
        wr32(k0::ZFX2_SHADOW + k.h, 0);
        wr32(t + POS, k.start);
        wr16(t + 2, 1);
        move = k.move_first;
    }
    if (move && rd16(t + 2) == 1 && rd16(k.flag) != 0) {
        wr32(t + POS, rd32(t + POS) - k.step);
        if ((int32_t)rd32(t + POS) <= 0) finish(t);
    }
    wr32(k0::ZFX2_SHADOW + k.v, rd32(t + POS));
    RTS(c);
}

const layer_up V0_LAYER0 = {ending::V0_SCROLL_ON, 0x01000000u, 0x1000, H0, V0, true};
const layer_up V0_LAYER1 = {ending::V0_SCROLL_ON, 0x01000000u, 0x2000, H1, V1, true};
const layer_up V1_LAYER0 = {ending::V1_SCROLL_ON, 0x01000000u, 0x6000, H0, V0, true};
const layer_up V1_LAYER1 = {ending::V1_SCROLL_ON, 0x00C00000u, 0x2000, H1, V1, false};

}  // namespace

// 06061C60: variant 0's layer 0; 06061C5E pops R14 first; 06061CC6 is its finishing tail (R4 = task).
SH2_ENTRY void ending_06061C60(sh2_ctx *c) {
    up_task(c, V0_LAYER0);
}
SH2_ENTRY void ending_06061C5E(sh2_ctx *c) {
    c->r[14] = pop(c);
    up_task(c, V0_LAYER0);
}
SH2_ENTRY void ending_06061CC6(sh2_ctx *c) {
    finish(c->r[4]);
    wr32(k0::ZFX2_SHADOW + V0, rd32(c->r[4] + POS));
    RTS(c);
}
SH2_ENTRY void ending_06061CD8(sh2_ctx *c) {
    up_task(c, V0_LAYER1);
}
SH2_ENTRY void ending_060621FA(sh2_ctx *c) {
    up_task(c, V1_LAYER0);
}
SH2_ENTRY void ending_0606217C(sh2_ctx *c) {
    up_task(c, V1_LAYER1);
}

namespace {

// ---- The endless background scrolls of variants 2, 3 and 4: R4 = the block, its s32 +12 the layer's
// horizontal scroll; R5 / R6 = the register shadow.
void endless(sh2_ctx *c, uint32_t shadow, bool down, bool set_up) {
    const uint32_t t = c->r[4];
    if (set_up || rd16(t + 2) == 0) {
        wr32(shadow + V0, 0);
        wr32(t + 12, 0x01000000u);
        wr16(t + 2, 1);
    }
    if (rd16(t + 2) == 1) {
        if (down) {
            wr32(t + 12, rd32(t + 12) - 0x8000u);
            if ((int32_t)rd32(t + 12) < 0) wr32(t + 12, rd32(t + 12) + 0x02800000u);
        } else {
            wr32(t + 12, rd32(t + 12) + 0x8000u);
            if ((int32_t)rd32(t + 12) >= 0x02800000) wr32(t + 12, rd32(t + 12) - 0x02800000u);
        }
    }
    wr32(shadow + H0, rd32(t + 12));
    RTS(c);
}

}  // namespace

// 0606295C: variants 2 and 3 (the value falls); 06062970 is its first-call branch.
SH2_ENTRY void ending_0606295C(sh2_ctx *c) {
    c->r[5] = k0::ZFX2_SHADOW;
    endless(c, c->r[5], true, false);
}
SH2_ENTRY void ending_06062970(sh2_ctx *c) {
    endless(c, c->r[5], true, true);
}
// 06062E72: variant 4 (the value rises).
SH2_ENTRY void ending_06062E72(sh2_ctx *c) {
    c->r[6] = k0::ZFX2_SHADOW;
    endless(c, c->r[6], false, false);
}

// ---- The layers of variants 5 and 6: layer 1 down to 224 (the scene's end), layer 0 after a delay.
// 060633FC: layer 1 (R5 = the register shadow).
SH2_ENTRY void ending_060633FC(sh2_ctx *c) {
    c->r[5] = k0::ZFX2_SHADOW;
    const uint32_t t = c->r[4];
    if (rd16(t + 2) == 0) {
        wr32(c->r[5] + H1, 0);
        wr32(t + POS, 0);
        wr16(t + 2, 1);
    }
    if (rd16(t + 2) == 1 && rd16(ending::V56_MOVE_ON) != 0) {
        wr32(t + POS, rd32(t + POS) + 0x2000u);
        if ((int32_t)rd32(t + POS) > 0x00DFFFFF) {
            wr32(t + POS, 0x00E00000u);
            wr8(t + DONE, 1);
            wr16(t + 2, 2);
        }
    }
    wr32(c->r[5] + V1, rd32(t + POS));
    RTS(c);
}

// 06063472: layer 0 (R6 = the register shadow): no end and no done byte.
SH2_ENTRY void ending_06063472(sh2_ctx *c) {
    c->r[6] = k0::ZFX2_SHADOW;
    const uint32_t t = c->r[4];
    if (rd16(t + 2) == 0) {
        wr32(c->r[6] + H0, 0);
        wr32(t + POS, 0);
        wr16(t + DELAY, 896);
        wr16(t + 2, 1);
    }
    if (rd16(t + 2) == 1 && rd16(ending::V56_MOVE_ON) != 0) {
        const uint32_t d = rds16(t + DELAY);
        wr16(t + DELAY, d - 1);
        if ((int32_t)d <= 0) wr32(t + POS, rd32(t + POS) + 0x3000u);
    }
    wr32(c->r[6] + V0, rd32(t + POS));
    RTS(c);
}

namespace {

// The kind-3 record fields every scene picture sets on its first run.
void picture_record(uint32_t r, uint32_t mode, uint32_t pattern, uint32_t w28) {
    wr16(r + 32, rd16(r + 32) | 0x20u);
    wr16(r + 34, 256);
    wr16(r + 26, mode);
    wr16(r + 24, 0);
    wr32(r + 36, pattern);
    wr16(r + 28, w28);
    wr16(r + 12, 0);
}

// ---- Sprite pictures: R14 = the block, the draw record at +20. The first run sets the record up and
// does not move; the draw is the last call (a tail jump).
struct picture {
    uint32_t flag;
    uint32_t pos_at;  // +12 (x, sliding) or +16 (y)
    uint32_t start;
    int32_t step;  // added each moving frame
    int32_t end;   // 0: no end
    uint32_t mode, pattern, w28;
    uint32_t fixed_at, fixed;  // the coordinate that stays (+12 x or +14 y of the record)
    uint32_t delay;            // frames before the first move, 0 = none
    uint32_t draw_at;          // +12 or +14 of the record: where the position goes
};

enum picture_from { PIC_TOP, PIC_RECORD, PIC_DRAW };

void picture_task(sh2_ctx *c, const picture &k, uint32_t base, picture_from from) {
    if (from == PIC_RECORD) goto record;
    if (from == PIC_DRAW) goto draw;
    push_saves(c, ending::SAVES_06062300);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        wr32(c->r[14] + k.pos_at, k.start);
        c->r[4] = c->r[14] + REC;
        GCALL(c, k0::F_06005CB2, base + 0x16u);
    record:
        picture_record(c->r[14] + REC, k.mode, k.pattern, k.w28);
        wr16(c->r[14] + REC + k.fixed_at, k.fixed);
        if (k.delay) wr16(c->r[14] + DELAY, k.delay);
        wr16(c->r[14] + 2, 1);
    } else if (rd16(c->r[14] + 2) == 1 && rd16(k.flag) != 0) {
        bool move = true;
        if (k.delay) {
            const uint32_t d = rds16(c->r[14] + DELAY);
            wr16(c->r[14] + DELAY, d - 1);
            move = (int32_t)d <= 0;
        }
        if (move) {
            const uint32_t p = rd32(c->r[14] + k.pos_at) + (uint32_t)k.step;
            wr32(c->r[14] + k.pos_at, p);
            if (k.end && (k.step > 0 ? (int32_t)p >= k.end : (int32_t)p <= k.end)) {
                wr32(c->r[14] + k.pos_at, (uint32_t)k.end);
                wr8(c->r[14] + DONE, 1);
                wr16(c->r[14] + 2, 2);
            }
        }
    }
draw:
    wr16(c->r[14] + REC + k.draw_at, rd32(c->r[14] + k.pos_at) >> 16);
    c->r[4] = c->r[14] + REC;
    pop_saves(c, ending::SAVES_06062300);
    GJUMP(c, k0::F_06010E68);
}

const picture V1_PICTURE = {ending::V1_SCROLL_ON, POS, 0,  0x3000, 0x01000000, 0x28E0,
                            0x00008000u,          16,  12, 0,      0,          14};
const picture V23_SLIDE = {ending::V23_SLIDE_ON, 12,  0x01600000u, -0x4000, 0x00600000, 0x24C0,
                           0x00060000u,          256, 14,          64,      0,          12};
const picture V4_SLIDE = {ending::V4_SLIDE_ON,
                          12,
                          0xFEC00000u,
                          0x4000,
                          (int32_t)0xFFB00000u,
                          0x24C0,
                          0x00060000u,
                          256,
                          14,
                          32,
                          0,
                          12};
const picture V56_RISING = {ending::V56_MOVE_ON, POS, 0x00E00000u, -0x4000, 0,    0x1CC0,
                            0x00060000u,         16,  12,          96,      1152, 14};

}  // namespace

SH2_ENTRY void ending_0606224A(sh2_ctx *c) {
    picture_task(c, V1_PICTURE, 0x0606224Au, PIC_TOP);
}
SH2_ENTRY void ending_060629D4(sh2_ctx *c) {
    picture_task(c, V23_SLIDE, 0x060629D4u, PIC_TOP);
}
SH2_ENTRY void ending_06062EEC(sh2_ctx *c) {
    picture_task(c, V4_SLIDE, 0x06062EECu, PIC_TOP);
}
// 06062F68: the position into the record and the draw.
SH2_ENTRY void ending_06062F68(sh2_ctx *c) {
    picture_task(c, V4_SLIDE, 0x06062EECu, PIC_DRAW);
}
SH2_ENTRY void ending_060634C2(sh2_ctx *c) {
    picture_task(c, V56_RISING, 0x060634C2u, PIC_TOP);
}
// 06063504: the rest of the first run's set-up, after the record's kind-3 defaults.
SH2_ENTRY void ending_06063504(sh2_ctx *c) {
    picture_task(c, V56_RISING, 0x060634C2u, PIC_RECORD);
}
// 06063572: pops R14 and goes on in the draw service held in R3 (R4 = the record).
SH2_ENTRY void ending_06063572(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

namespace {

// ---- The descending picture pairs of variant 1: record B (+80) the upper half, record A (+20)
// drawn below it; both move down to 256.0 while the scene's motion flag is set.
struct pair {
    uint32_t start, step, gap;
    uint32_t a_mode, a_pattern, b_mode, b_pattern, w28;
};
constexpr uint32_t REC_A = 20, REC_B = 80;

enum pair_from { PAIR_TOP, PAIR_RECORD_A, PAIR_RECORD_B, PAIR_MOVE, PAIR_LOWER };

void pair_task(sh2_ctx *c, const pair &k, uint32_t base, pair_from from) {
    switch (from) {
    case PAIR_RECORD_A: goto record_a;
    case PAIR_RECORD_B: goto record_b;
    case PAIR_MOVE: goto move;
    case PAIR_LOWER: goto lower;
    default: break;
    }
    push_saves(c, ending::SAVES_06062300);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        wr32(c->r[14] + POS, k.start);
        c->r[4] = c->r[14] + REC_A;
        GCALL(c, k0::F_06005CB2, base + 0x1Au);
        c->r[4] = c->r[14] + REC_B;
        GCALL(c, k0::F_06005CB2, base + 0x22u);
    record_a:
        picture_record(c->r[14] + REC_A, k.a_mode, k.a_pattern, k.w28);
    record_b:
        picture_record(c->r[14] + REC_B, k.b_mode, k.b_pattern, k.w28);
        wr16(c->r[14] + 2, 1);
        goto draw;
    }
    if (rd16(c->r[14] + 2) != 1) goto draw;
    c->r[3] = ending::V1_SCROLL_ON;
move:
    if (rd16(c->r[3]) != 0) {
        wr32(c->r[14] + POS, rd32(c->r[14] + POS) + k.step);
        if ((int32_t)rd32(c->r[14] + POS) >= 0x01000000) {
            wr32(c->r[14] + POS, 0x01000000u);
            wr8(c->r[14] + DONE, 1);
            wr16(c->r[14] + 2, 2);
        }
    }
draw:
    wr16(c->r[14] + REC_B + 14, rd32(c->r[14] + POS) >> 16);
    c->r[4] = c->r[14] + REC_B;
    GCALL(c, k0::F_06010E68, base + 0xA6u);
lower:
    wr16(c->r[14] + REC_A + 14, rd16(c->r[14] + REC_B + 14) + k.gap);
    c->r[4] = c->r[14] + REC_A;
    pop_saves(c, ending::SAVES_06062300);
    GJUMP(c, k0::F_06010E68);
}

const pair PAIR_A = {0xFFC00000u, 0x4000, 160, 0x2880, 0x00020000u, 0x28A0, 0x00030000u, 32};
const pair PAIR_B = {0xFFA00000u, 0x5000, 192, 0x2880, 0x00040000u, 0x28C0, 0x00050000u, 48};

}  // namespace

SH2_ENTRY void ending_06062300(sh2_ctx *c) {
    pair_task(c, PAIR_A, 0x06062300u, PAIR_TOP);
}
SH2_ENTRY void ending_060623D0(sh2_ctx *c) {
    pair_task(c, PAIR_B, 0x060623D0u, PAIR_TOP);
}
SH2_ENTRY void ending_06062428(sh2_ctx *c) {
    pair_task(c, PAIR_B, 0x060623D0u, PAIR_RECORD_A);
}
SH2_ENTRY void ending_06062452(sh2_ctx *c) {
    pair_task(c, PAIR_B, 0x060623D0u, PAIR_RECORD_B);
}
SH2_ENTRY void ending_06062480(sh2_ctx *c) {
    pair_task(c, PAIR_B, 0x060623D0u, PAIR_MOVE);
}
SH2_ENTRY void ending_060624B0(sh2_ctx *c) {
    pair_task(c, PAIR_B, 0x060623D0u, PAIR_LOWER);
}
