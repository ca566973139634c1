// The overlay part: a second sprite that rides on its owner actor +8. Every frame it takes the owner's
// position, scales and facing, plays the owner's animation frame by frame (+196 = 0) or its own with
// the owner's action number (+196 = 1), enters its frame's boxes on the owner's behalf and draws itself
// (draw kind 1) inside the screen widened by the widescreen margin. Its set-up runs a case by its kind
// +186 through the image's branch table; two cases set or clear the owner's stat bonus.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

void part_out(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_0607FB76);
    RTS(c);
}

// The end of every set-up case: the state steps on to 1.
void part_case_end(sh2_ctx *c) {
    wr16(c->r[14] + 2, rd16(c->r[14] + 2) + 1);
    part_out(c);
}

// Drawing (also while paused): flip, frame, draw word, placement, the widened screen test.
void part_draw(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t p = c->r[14], o = c->r[13];
    wr16(p + 36, ((rd8(o + obj::FACING) ^ rd8(p + 93)) & 0xFFu) << 4);
    wr16(p + 24, rd8(o + 285) != 0 ? 0 : rd8(p + 108));
    uint32_t word = rd16(p + 160);
    if ((rd16(o + 50) & 0x1C00u) == 0x1000u) word = (word & 1023) | 0x1000u;
    wr16(p + 50, word);
    c->r[4] = p + 16;
    c->r[5] = p + 120;
    c->r[6] = p + 76;
    GCALL(c, img(m, vs::F_0606E3B4), img(m, 0x0607FEF2u));
    const int32_t x = (int16_t)rd16(c->r[14] + 28), y = (int16_t)rd16(c->r[14] + 30), w = sh2_wide_x;
    if (-64 - w < x && x < 384 + w && -64 - w < y && y < 480) {
        c->r[4] = c->r[14] + 16;
        pop_saves(c, vs::SAVES_0607FB76);
        GJUMP(c, k0::F_0600F0A8);
    }
    part_out(c);
}

// The owner's scales and priority base, in the order they are copied.
const uint32_t COPIED_HALFWORDS[6] = {164, 170, 172, 166, 168, 174};

void part_animate(sh2_ctx *c, const sh2_reloc *m);

// The running frame.
void part_run(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t p = c->r[14], o = c->r[13];
    for (uint32_t f = 124; f <= 132; f += 4) wr32(p + f, rd32(o + f));
    wr8(p + 188, rd8(o + obj::NUDGE_X));
    wr8(p + 189, rd8(o + obj::NUDGE_Y));
    for (uint32_t f : COPIED_HALFWORDS) wr16(p + f, rd16(o + f));
    wr8(p + 187, rd8(o + obj::FACING));
    if (rd8(k0::STORY_PAUSE) != 0) {
        part_draw(c, m);
        return;
    }
    c->r[3] = rd16(o + obj::HOLD);
    part_animate(c, m);
}

// The running frame's animation, boxes and drawing, R3 = the owner's hold counter.
void part_animate(sh2_ctx *c, const sh2_reloc *m) {
    if ((c->r[3] & 0xFFFFu) == 0) {
        c->r[4] = c->r[14] + 76;
        GCALL(c, img(m, vs::F_0606E766), img(m, 0x0607FDF4u));
    }
    {
        const uint32_t q = c->r[14], owner = c->r[13], action = rd8(owner + act::ACTION);
        if (rd8(q + 196) == 0) {
            wr8(q + 86, action);
            wr8(q + 87, rd8(owner + act::FRAME));
            wr16(q + 84, rd16(owner + act::FRAME_TIMER));
            wr8(q + 88, rd8(owner + act::ANIM_END));
        } else if (rd8(q + 86) != action) {
            wr8(q + 86, action);
            wr8(q + 87, 0);
            wr16(q + 84, 0xFFFF);
            wr8(q + 88, 0);
        }
        c->r[4] = q + 76;
    }
    GCALL(c, img(m, vs::F_0606E7D6), img(m, 0x0607FE3Au));
    {
        const uint32_t q = c->r[14], owner = c->r[13];
        if (rd8(q + 90) != 0 && rd16(q + 84) == 0 && rd16(owner + act::PAUSE) == 0)
            wr32(owner + act::CONTACT, c->r[10]);
        if (rd8(owner + act::FACING) & 1) {
            wr16(q + 80, 0u - rd16(q + 80));
            wr8(q + 96, 0u - rd8(q + 96));
            wr8(q + 97, 0u - rd8(q + 97));
        }
        c->r[4] = owner;
        c->r[5] = q + 120;
        c->r[6] = q + 76;
        c->r[7] = q + 100;
    }
    GCALL(c, img(m, vs::F_0606E87A), img(m, 0x0607FE7Eu));
    part_draw(c, m);
}

// The set-up of a part: the owner's link, the draw record, the kind's tables and the kind's case.
void part_setup(sh2_ctx *c, const sh2_reloc *m) {
    wr32(c->r[13] + 8, c->r[14]);
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_06005C04, img(m, 0x0607FC30u));
    const uint32_t p = c->r[14], kind = rd8(p + 186), e = bss(m, vs::OBJ_TYPE_RECORDS) + 16 * kind;
    wr32(p + 56, rd32(e));
    wr16(p + 24, 0);
    wr32(p + 76, rd32(e + 4));
    wr32(p + 100, rd32(e + 8));
    wr16(p + 84, 0xFFFF);
    wr8(p + 92, 8);
    wr8(p + 87, 0);
    wr8(p + 86, 16);
    wr8(p + 196, 0);
    if (kind >= 1 && kind <= 78) {
        const uint32_t v = rds16(img(m, vs::PART_CASES) + 2 * (kind - 1));
        switch (v) {
        case 238:
        case 260:
        case 288:
            wr16(p + 160, rd16(p + 160) | 0x1800u);
            wr16(p + 162, rd16(p + 160));
            break;
        case 190: wr8(p + 196, 1); break;
        case 310:
            c->r[4] = p;
            GCALL(c, img(m, vs::F_0607F9FE), img(m, 0x0607FDAAu));
            break;
        case 318:
            c->r[4] = p;
            GCALL(c, img(m, vs::F_0607FABC), img(m, 0x0607FDB2u));
            break;
        case 170:
        case 174:
        case 178:
        case 182:
        case 186:
        case 198:
        case 202:
        case 206:
        case 210:
        case 214:
        case 218:
        case 222:
        case 226:
        case 230:
        case 234:
        case 256:
        case 276:
        case 280:
        case 284:
        case 306:
        case 322: break;
        default:
            // A case without a translated step: the guest code there ends the set-up itself.
            GJUMP(c, img(m, vs::PART_CASE_BASE) + v);
        }
    }
    part_case_end(c);
}

}  // namespace

// 0607FB76 (canonical): one frame of the overlay part R4. While its state is 0 or 1, an owner in
// state 2 or more or freed ends it; state 0 sets it up (waiting while paused), state 1 runs it, states
// 2 and 3 draw it once more with frame 0 and free the run. R14 = the part, R13 = the owner, R10 = -1,
// R11 = 1, R12 = 0.
// 0607FD40 and 0607FDA4 are two of the set-up's case targets, entered with the frame built and R14 =
// the part: the state step alone, and the cleared stat bonus before it. 0607FE10 is the running
// frame's animation, boxes and drawing (R3 = the owner's hold counter), the frame built.
SH2_BODY(eng_0607FB76, vs::F_0607FB76, vs::F_0607FD40, vs::F_0607FDA4, vs::F_0607FE10)
void eng_0607FB76(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607FE10) {
        part_animate(c, m);
        return;
    }
    if (entry == vs::F_0607FD40) {
        part_case_end(c);
        return;
    }
    if (entry == vs::F_0607FDA4) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0607F9FE), img(m, 0x0607FDAAu));
        part_case_end(c);
        return;
    }
    push_saves(c, vs::SAVES_0607FB76);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + 8);
    c->r[10] = 0xFFFFFFFFu;
    c->r[11] = 1;
    c->r[12] = 0;
    const uint32_t p = c->r[14], o = c->r[13];
    if (rd16(p + 2) < 2 && (rd16(o + 2) >= 2 || rd16(o + 0) == 0)) wr16(p + 2, 2);
    switch (rd16(p + 2)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) break;
        part_setup(c, m);
        return;
    case 1: part_run(c, m); return;
    case 2: wr16(p + 2, 3); [[fallthrough]];
    case 3:
        wr16(p + 24, 0);
        c->r[4] = p + 16;
        GCALL(c, k0::F_0600F0A8, img(m, 0x0607FF5Cu));
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_0607FB76);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    part_out(c);
}

namespace {

// The stat bonus of the owner of part R4 in its character record, then the owner's stats rebuilt:
// from the record for a player slot, from the parameter block otherwise.
void stat_bonus(sh2_ctx *c, const sh2_reloc *m, const uint8_t (&bonus)[6]) {
    c->r[4] = rd32(c->r[4] + 8);
    const uint32_t slot = rd8(c->r[4] + 258), rec = k0::CHAR_RECORDS + 36 * slot;
    for (uint32_t i = 0; i < 6; ++i) wr8(rec + 27 + i, bonus[i]);
    if ((int8_t)rd8(k0::STORY_PARTY + slot) >= 0) GJUMP(c, img(m, vs::F_060701E0));
    GJUMP(c, img(m, vs::F_0607056C));
}
const uint8_t BONUS[6] = {8, 6, 4, 4, 6, 10};
const uint8_t NO_BONUS[6] = {0, 0, 0, 0, 0, 0};

}  // namespace

// 0607FABC (canonical): gives the owner of part R4 its bonus 8, 6, 4, 4, 6, 10 in bytes +27..+32 of
// its character record, then rebuilds its stats (a tail call).
SH2_BODY(eng_0607FABC, vs::F_0607FABC)
void eng_0607FABC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    stat_bonus(c, m, BONUS);
}

// 0607F9FE (canonical): clears that bonus, then rebuilds the stats in the same way.
SH2_BODY(eng_0607F9FE, vs::F_0607F9FE)
void eng_0607F9FE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    stat_bonus(c, m, NO_BONUS);
}
