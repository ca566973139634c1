// The status effect tasks: an invisible 320-byte task that rides on its owner (an actor) for a time.
// While it runs the owner carries the task's side and another draw word, a body box with the task's
// attack values is entered for it, and sparks come off random points of its body; at the normal end
// the owner gets its own draw word and side back and loses the link. A task whose owner no longer
// links back, is ending or was freed ends without touching the owner. Three kinds of one design:
// kind 8 and kind 9 are timed by +84, kind 10 lasts while the owner stays in motion mode 12.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

struct status_kind {
    uint8_t kind;       // the status kind in box byte +114
    uint8_t reaction;   // box byte +109
    uint32_t sound;     // requested at set-up
    bool timed;         // kinds 8 and 9: timed by +84; kind 10: by the owner's motion mode
    int32_t threshold;  // timed: the owner's draw word, the box and the sparks only while +84 is above
    uint16_t draw;      // the owner's draw word while the effect shows
    int32_t box_age;    // timed: the box once +180 is above; kind 10: from +180 = this on
    uint32_t period;    // sparks when the counter is a multiple of this
    uint8_t spark_kind, spark_anim, spark_behaviour;
    uint16_t spark_draw;
    // Return points.
    uint32_t pc_sound, pc_sx, pc_sy, pc_box[3], pc_list, pc_rem, pc_size, pc_alloc, pc_setup[4];
    uint32_t pc_scale_div, pc_scale_rnd, pc_xr, pc_xrem, pc_xdiv, pc_xabs, pc_yr, pc_yrem, pc_yabs;
};

const status_kind KIND8{8,
                        20,
                        29,
                        true,
                        16,
                        192,
                        3,
                        12,
                        1,
                        1,
                        3,
                        0x1840,
                        0x0607D9CAu,
                        0x0607D9FEu,
                        0x0607DA16u,
                        {0x0607DADEu, 0x0607DAF6u, 0x0607DB0Au},
                        0x0607DB18u,
                        0x0607DB24u,
                        0x0607DB3Eu,
                        0x0607DB4Au,
                        {0x0607DB5Au, 0x0607DB62u, 0x0607DB6Au, 0x0607DB72u},
                        0,
                        0,
                        0x0607DB9Cu,
                        0x0607DBACu,
                        0x0607DBB4u,
                        0x0607DBBCu,
                        0x0607DC16u,
                        0x0607DC2Eu,
                        0x0607DC34u};
const status_kind KIND9{9,
                        22,
                        38,
                        true,
                        32,
                        208,
                        1,
                        6,
                        1,
                        5,
                        3,
                        0x1850,
                        0x0607DD52u,
                        0x0607DD86u,
                        0x0607DD9Eu,
                        {0x0607DE64u, 0x0607DE7Cu, 0x0607DE90u},
                        0x0607DE9Eu,
                        0x0607DEAAu,
                        0x0607DEC4u,
                        0x0607DED0u,
                        {0x0607DEE0u, 0x0607DEE8u, 0x0607DEF0u, 0x0607DEF8u},
                        0,
                        0,
                        0x0607DF1Au,
                        0x0607DF2Au,
                        0x0607DF32u,
                        0x0607DF3Au,
                        0x0607DF42u,
                        0x0607DFAEu,
                        0x0607DFB4u};
const status_kind KIND10{10,
                         24,
                         31,
                         false,
                         0,
                         224,
                         8,
                         8,
                         0,
                         70,
                         11,
                         80,
                         0x0607E0EAu,
                         0x0607E126u,
                         0x0607E13Eu,
                         {0x0607E1C8u, 0x0607E1E0u, 0x0607E1F4u},
                         0x0607E202u,
                         0x0607E20Eu,
                         0x0607E264u,
                         0x0607E270u,
                         {0x0607E27Cu, 0x0607E284u, 0x0607E28Cu, 0x0607E294u},
                         0x0607E2B8u,
                         0x0607E2BCu,
                         0x0607E2CAu,
                         0x0607E2D8u,
                         0,
                         0x0607E2DEu,
                         0x0607E2E4u,
                         0x0607E2FEu,
                         0x0607E304u};

// The owner's body size from its parameter block: width and height, 16.16.
int32_t body_w(uint32_t owner) {
    return (int32_t)rd32(rd32(owner + act::PARAMS) + 24);
}
int32_t body_h(uint32_t owner) {
    return (int32_t)rd32(rd32(owner + act::PARAMS) + 28);
}

// The normal end: the owner's own draw word and side back, the link cleared, the task ending.
void restore_owner(uint32_t task, uint32_t owner) {
    wr16(owner + act::COLOUR, rd16(owner + act::BASE_COLOUR));
    wr8(owner + act::SAVED_SIDE, rd8(owner + act::SIDE));
    wr32(owner + act::STATUS_OBJ, 0);
    wr16(task + 2, 2);
}

// The frame a copy builds: VS.BIN's saves R14-R10, PR and MACL and keeps 0 in R10, the box description
// in R11; the wide one (TVS.BIN's) saves R9 as well and keeps a local word below the saves, for the
// spark's x offset, with 0 in R11 and the box description in R10.
struct status_frame {
    const sh2_saves &saves;
    bool wide;
    int zero, box;
};
const status_frame NARROW{vs::SAVES_0607D932, false, 10, 11};

void leave(sh2_ctx *c, const status_frame &f) {
    if (f.wide) c->r[15] += 4;
    pop_saves(c, f.saves);
}

// One frame. R14 = the task, R13 = the owner, R12 = the spark, the frame's box register holds the box
// description (later the spark's scale step), its zero register 0. `tail`: entered after the spark's
// facing, with the frame built (kind 8 of the wide frame).
void status_task(sh2_ctx *c, const sh2_reloc *m, const status_kind &p, const status_frame &f, bool tail) {
    const int Z = f.zero, B = f.box;
    if (tail) {
        wr16(c->r[12] + 174, rd16(c->r[14] + 174));
        goto counters;
    }
    push_saves(c, f.saves);
    if (f.wide) c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[Z] = 0;
    switch (rd16(c->r[14] + 2)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) goto out;
        wr32(c->r[14] + 208, img(m, vs::OBJECT_PARAMS));
        wr16(c->r[14] + 170, 0x100);
        wr16(c->r[14] + 172, 0x100);
        wr32(c->r[14] + 228, 0xFFFFFFFFu);
        wr8(c->r[14] + 284, 0);
        wr16(c->r[14] + 180, 0);
        c->r[4] = p.sound;
        GCALL(c, k0::F_060082B4, img(m, p.pc_sound));
        wr16(c->r[14] + 2, 1);
        break;
    case 1: break;
    case 2: wr16(c->r[14] + 2, 3); goto out;
    case 3:
        if (!p.timed) {
            wr16(c->r[14] + 2, 4);
            goto out;
        }
        c->r[4] = c->r[14];
        leave(c, f);
        GJUMP(c, k0::F_060093FA);
    case 4:
        if (p.timed) goto out;
        c->r[4] = c->r[14];
        leave(c, f);
        GJUMP(c, k0::F_060093FA);
    default: goto out;
    }
    c->r[13] = rd32(c->r[14] + 8);
    if (rd32(c->r[13] + act::STATUS_OBJ) != c->r[14] || rd16(c->r[13] + act::STATE) >= 2 ||
        rd16(c->r[13]) == 0) {
        wr16(c->r[14] + 2, 2);
        goto out;
    }
    c->macl = (uint32_t)(rds16(c->r[14] + 170) * rds16(c->r[14] + 164));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, p.pc_sx));
    wr16(c->r[14] + 166, c->r[0]);
    c->macl = (uint32_t)(rds16(c->r[14] + 172) * rds16(c->r[14] + 164));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, p.pc_sy));
    wr16(c->r[14] + 168, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) {
        if (p.timed) goto out;
        goto end_test;
    }
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + 261));
    if (!p.timed || (int16_t)rd16(c->r[14] + 84) > p.threshold)
        wr16(c->r[13] + act::COLOUR, p.draw);
    else
        wr16(c->r[13] + act::COLOUR, rd16(c->r[13] + act::BASE_COLOUR));
    wr32(c->r[14] + 124, rd32(c->r[13] + act::X));
    wr32(c->r[14] + 128, rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[14] + 132, rd32(c->r[13] + act::DEPTH));
    if (p.timed ? (int16_t)rd16(c->r[14] + 180) > p.box_age && (int16_t)rd16(c->r[14] + 84) > p.threshold
                : (int16_t)rd16(c->r[14] + 180) >= p.box_age) {
        const uint32_t t = c->r[14];
        wr8(t + 109, p.reaction);
        wr8(t + 110, 0);
        wr8(t + 111, 0);
        wr8(t + 113, 16);
        wr8(t + 112, 1);
        wr8(t + 114, p.kind);
        wr8(t + 115, 0);
        wr16(t + 104, 8);
        wr16(t + 106, 4);
        c->r[B] = bss(m, vs::BOX_DESCRIPTION);
        wr8(c->r[B] + 4, 0);
        wr16(c->r[B] + 6, 0);
        c->r[1] = (uint32_t)((int32_t)(0u - (uint32_t)body_h(c->r[13])) / 2);
        c->r[0] = 0x10000;
        GCALL(c, k0::F_0601B6A0, img(m, p.pc_box[0]));
        wr16(c->r[B] + 8, c->r[0]);
        wr16(c->r[B] + 10, 0);
        c->r[1] = (uint32_t)(body_w(c->r[13]) / 2);
        c->r[0] = 0x10000;
        GCALL(c, k0::F_0601B6A0, img(m, p.pc_box[1]));
        wr16(c->r[B] + 12, c->r[0]);
        c->r[1] = (uint32_t)(body_h(c->r[13]) / 2);
        c->r[0] = 0x10000;
        GCALL(c, k0::F_0601B6A0, img(m, p.pc_box[2]));
        wr16(c->r[B] + 14, c->r[0]);
        wr16(c->r[B] + 16, 8);
        c->r[4] = c->r[14];
        c->r[5] = c->r[B];
        GCALL(c, img(m, vs::F_0606F5F0), img(m, p.pc_list));
    }
    c->r[1] = p.timed ? rds16(c->r[14] + 84) : rds16(c->r[14] + 180);
    c->r[0] = p.period;
    GCALL(c, k0::F_0601B7A4, img(m, p.pc_rem));
    if (c->r[0] != 0) goto counters;
    if (p.timed ? (int16_t)rd16(c->r[14] + 84) <= p.threshold
                : (uint32_t)rds16(c->r[14] + 180) < 8 || (uint32_t)rds16(c->r[14] + 180) >= 32)
        goto counters;
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, img(m, p.pc_size));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_06077CB0);
    GCALL(c, k0::F_06009478, img(m, p.pc_alloc));
    c->r[12] = c->r[0];
    if (c->r[12] == 0) goto counters;
    c->r[4] = c->r[12];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, p.pc_setup[0]));
    c->r[4] = c->r[12] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, p.pc_setup[1]));
    c->r[4] = c->r[12] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, p.pc_setup[2]));
    c->r[4] = c->r[12] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, p.pc_setup[3]));
    {
        const uint32_t e = c->r[12];
        wr32(e + 8, p.timed ? c->r[13] : c->r[14]);
        wr8(e + 186, p.spark_kind);
        wr8(e + 86, p.spark_anim);
        wr8(e + 196, p.spark_behaviour);
        wr16(e + 160, p.spark_draw);
    }
    if (p.timed) {
        const int32_t s = rds16(c->r[14] + 164);
        wr16(c->r[12] + obj::SCALE, p.kind == 8 ? (uint32_t)(s + s / 2) : (uint32_t)s);
    } else {
        c->r[1] = rds16(c->r[14] + 164);
        c->r[0] = 8;
        GCALL(c, k0::F_0601B6A0, img(m, p.pc_scale_div));
        c->r[B] = c->r[0];
        GCALL(c, k0::F_06012336, img(m, p.pc_scale_rnd));
        c->macl = ((c->r[0] & 7u) | 8u) * c->r[B];
        wr16(c->r[12] + obj::SCALE, c->macl);
    }
    GRANDOM_MOD(c, (uint32_t)body_w(c->r[13]), img(m, p.pc_xr), img(m, p.pc_xrem));
    if (p.timed) {
        c->r[1] = c->r[0];
        c->r[0] = 3;
        GCALL(c, k0::F_0601BBE0, img(m, p.pc_xdiv));
        c->r[0] <<= 2;
    }
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, p.pc_xabs));
    if (f.wide)
        wr32(c->r[15], c->r[0]);  // the x offset waits in the local word until y is drawn
    else
        wr32(c->r[12] + obj::VX, c->r[0] - (uint32_t)(body_w(c->r[13]) / 2));
    GRANDOM_MOD_ABS(c, (uint32_t)(body_h(c->r[13]) / 2), img(m, p.pc_yr), img(m, p.pc_yrem),
                    img(m, p.pc_yabs));
    {
        const uint32_t e = c->r[12];
        if (f.wide) wr32(e + obj::VX, rd32(c->r[15]) - (uint32_t)(body_w(c->r[13]) / 2));
        const int32_t h = body_h(c->r[13]);
        if (p.kind == 8)
            wr32(e + 140, 0u - c->r[0]);
        else if (p.kind == 9)
            wr32(e + 140, 0u - (c->r[0] + (uint32_t)(h / 4)));
        else
            wr32(e + 140, c->r[0] + (uint32_t)((int32_t)(0u - (uint32_t)h) / 2) - (uint32_t)(h / 4));
        wr32(e + 144, c->r[Z]);
        wr32(e + 156, c->r[Z]);
        wr32(e + 152, c->r[Z]);
        wr32(e + 148, c->r[Z]);
        if (p.timed) {
            wr8(e + 187, rd8(c->r[14] + 187));
            if (f.wide && p.kind == 8) {
                c->r[0] = 187;
                return status_task(c, m, p, f, true);
            }
            wr16(e + 174, rd16(c->r[14] + 174));
        }
    }
counters:
    wr16(c->r[14] + 180, rd16(c->r[14] + 180) + 1);
    if (p.timed) {
        wr16(c->r[14] + 84, rd16(c->r[14] + 84) - 1);
        if ((int16_t)rd16(c->r[14] + 84) < 0) restore_owner(c->r[14], c->r[13]);
        goto out;
    }
end_test:
    if (rd8(c->r[13] + act::MOTION) != 12) restore_owner(c->r[14], c->r[13]);
out:
    leave(c, f);
    RTS(c);
}

}  // namespace

// 0607D932 (canonical): one frame of status task R4; the entry names the kind (0607D932 kind 8,
// 0607DCD2 kind 9, 0607E060 kind 10). 0607E040 (VS.BIN's) is kind 9's last exit: the frame but MACL
// still pushed, it pops the rest and jumps to R2 with R4 kept.
SH2_BODY(eng_0607D932, vs::F_0607D932, vs::F_0607DCD2, vs::F_0607E060, vs::F_0607E040)
void eng_0607D932(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607E040) {
        pop_saves(c, vs::SAVES_0607E040);
        GJUMP(c, c->r[2]);
    }
    if (entry == vs::F_0607DCD2) return status_task(c, m, KIND9, NARROW, false);
    if (entry == vs::F_0607E060) return status_task(c, m, KIND10, NARROW, false);
    status_task(c, m, KIND8, NARROW, false);
}

// A copy with the wide frame (`saves` its push order, R14 to R9, PR, MACL): one frame of the task of
// the kind `entry` names (its canonical entry); 0607DC68 enters kind 8 after the spark's facing, with
// R12 = the spark, R13 = the owner, R14 = the task, R11 = 0 and the frame built.
void eng_status_task_wide(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const sh2_saves &saves) {
    const status_frame wide{saves, true, 11, 10};
    if (entry == vs::F_0607DCD2) return status_task(c, m, KIND9, wide, false);
    if (entry == vs::F_0607E060) return status_task(c, m, KIND10, wide, false);
    status_task(c, m, KIND8, wide, entry == vs::F_0607DC68);
}
