// The hit rules of the contact tests: the formulas for damage, points, the second damage and the
// reaction strength of an attacker R4 on a target R5 (the first three scale by a luck factor of two
// random draws, the attacker's first; divisions are the kernel's run-time routine, divisions of
// products by 256 shifts that round toward zero), the status object of the attack elements 8, 9 and
// 10, and the contact effect: an effect object half-way between the two boxes of the contact, its
// look from the contact kind, sometimes a second effect or sparks, and a sound by the attack's power.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t s16(uint32_t v) {
    return sx16(v);
}
// x / 256 rounded toward zero.
uint32_t div256(uint32_t x) {
    return shar((int32_t)x < 0 ? x + 255 : x, 8);
}
bool second_stats(uint32_t a) {
    return rd32(rd32(a + 208)) == 85;
}

enum formula { DAMAGE, EXPERIENCE, STUN, KNOCK_BACK };

// R14 = the attacker, R13 = the target, R12 = the roll factor, R11 = the first roll.
void hit_formula(sh2_ctx *c, const sh2_reloc *m, formula which) {
    uint32_t a = 0, b = 0, p = 0;
    push_saves(c, vs::SAVES_06067AF8);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = 256;
    if (which != KNOCK_BACK) {
        GRANDOM_MOD_ABS(c, rd8(c->r[14] + 271), img(m, 0x06067B0Cu), img(m, 0x06067B16u),
                        img(m, 0x06067B1Eu));
        c->r[11] = c->r[0];
        GRANDOM_MOD_ABS(c, rd8(c->r[13] + 271), img(m, 0x06067B28u), img(m, 0x06067B32u),
                        img(m, 0x06067B3Au));
        GDIVIDE(c, (s16(c->r[11]) << 8) + 4096, s16(c->r[0]) + 16, img(m, 0x06067B50u));
        c->r[12] = c->r[0];
    }
    switch (which) {
    case DAMAGE:
    case KNOCK_BACK:
        if (second_stats(c->r[14]))
            a = rd8(c->r[14] + 268), b = rd8(c->r[13] + 269);
        else
            a = rd8(c->r[14] + 266), b = rd8(c->r[13] + 267);
        break;
    case EXPERIENCE: a = rd8(c->r[13] + 265), b = rd8(c->r[14] + 265); break;
    case STUN: a = rd8(c->r[14] + 266), b = rd8(c->r[13] + 269); break;
    }
    GDIVIDE(c, (a << 8) + 8192, b + 32, img(m, 0x06067B86u));  // the stat ratio
    if (which == KNOCK_BACK) {
        c->r[0] = div256(c->r[0] * rd8(c->r[14] + 113));
        if ((c->r[0] & 0xFFu) > 32) c->r[0] = 32;
        pop_saves(c, vs::SAVES_06067AF8);
        RTS(c);
    }
    p = which == STUN ? rds16(c->r[14] + 106) : rds16(c->r[14] + 104);
    c->r[0] = div256(s16(div256(p * c->r[0])) * c->r[12]);
    if (which != DAMAGE) {
        pop_saves(c, vs::SAVES_06067AF8);
        RTS(c);
    }
    c->r[6] = c->r[0] + 1;
    c->r[4] = rds8(c->r[14] + 114);
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_06070FDA), img(m, 0x06067BEAu));
    pop_saves(c, vs::SAVES_06067AF8);
    RTS(c);
}

int32_t half(uint32_t a, uint32_t b) {
    return ((int32_t)rds16(a) + (int32_t)rds16(b)) / 2;
}
void look(uint32_t q, uint32_t action, uint32_t graphic) {
    wr8(q + 52, action);
    wr16(q + 50, graphic);
}

}  // namespace

// 06067AF8: R0 = the damage of the hit, scaled by the target's response to the attack element.
// 06067C08: R0 = the points the attacker earns for the hit. 06067CD4: R0 = the second damage (the
// gauge +250). 06067D8C: R0 = the reaction strength of a contact: a low byte above 32 gives 32.
SH2_BODY(eng_06067AF8, vs::F_06067AF8, vs::F_06067C08, vs::F_06067CD4, vs::F_06067D8C)
void eng_06067AF8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    hit_formula(c, m,
                entry == vs::F_06067AF8   ? DAMAGE
                : entry == vs::F_06067C08 ? EXPERIENCE
                : entry == vs::F_06067CD4 ? STUN
                                          : KNOCK_BACK);
}

// 06067E24: the status-effect object of attacker R4's class on target R5. R14 = the attacker, R13 =
// the target, R12 = the object.
SH2_BODY(eng_06067E24, vs::F_06067E24)
void eng_06067E24(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t cls = rd8(c->r[4] + 114), handler = 0;
    if (cls == 8)
        handler = img(m, vs::F_0607D932);
    else if (cls == 9)
        handler = img(m, vs::F_0607DCD2);
    else if (cls == 10)
        handler = img(m, vs::F_0607E060);
    else
        RTS(c);
    push_saves(c, vs::SAVES_06067E24);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    if (cls == 9) wr16(c->r[13] + act::PAUSE, rds16(c->r[14] + act::ATK_POWER) * 2);
    push(c, handler);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x06067E42u));
    c->r[6] = c->r[0];
    c->r[7] = pop(c);
    c->r[4] = 176;
    c->r[5] = 528;
    GCALL(c, k0::F_06009478, img(m, 0x06067E50u));
    c->r[12] = c->r[0];
    if (c->r[12] == 0) {
        pop_saves(c, vs::SAVES_06067E24);
        RTS(c);
    }
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x06067E5Cu), c->r[12] + 0);
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x06067E66u), c->r[12] + 76);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x06067E70u), c->r[12] + 100);
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x06067E7Au), c->r[12] + 120);
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x06067E84u), c->r[12] + 196);
    cls = rd8(c->r[14] + act::ATK_CLASS);
    {
        const uint32_t o = c->r[12], t = c->r[13], power = rds16(c->r[14] + act::ATK_POWER);
        wr32(o + obj::PARENT, t);
        if (cls != 10) wr16(o + obj::FRAME_TIMER, power + (cls == 8 ? 32 : 48));
        wr8(o + obj::BIT, rd8(t + 259));
        wr8(o + obj::SAVED_SIDE, cls == 8 ? 252 : cls == 9 ? 253 : 254);
        wr16(o + obj::SCALE, rd16(t + 164));
        wr8(o + obj::FACING, rd8(t + 187));
        wr16(o + obj::DEPTH_BIAS, rd16(t + 174));
        if (cls == 10) wr16(t + 180, power * 4 + 32);
        wr32(t + 196, o);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[12];
    if (cls == 10) {
        pop_saves(c, vs::SAVES_06067E24);
        GJUMP(c, img(m, vs::F_0607052C));
    }
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x06067F0Eu));
    pop_saves(c, vs::SAVES_06067E24);
    RTS(c);
}

// 06068028: the hit effect of attacker R4 on target R5. R14 = the attacker, R13 = the target, R12 =
// the contact kind, R11 = the object of its own, R10 = the strength class (0, 1, 2). 06068172 is the
// block of table value 94, entered by the dispatch with those registers and the frame in place.
SH2_BODY(eng_06068028, vs::F_06068028, vs::F_06068172)
void eng_06068028(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t Q = bss(m, vs::SPAWN_REQUEST), contact = bss(m, vs::CONTACT_RECORD);
    uint32_t power = 0;
    if (entry == vs::F_06068172) goto block_94;
    push_saves(c, vs::SAVES_06068028);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    power = rds16(c->r[14] + act::ATK_POWER);
    c->r[10] = (int32_t)power <= 10 ? 0 : (int32_t)power <= 20 ? 1 : 2;
    wr32(Q + 4, (uint32_t)half(contact + 0, contact + 6) << 16);
    wr32(Q + 8, (uint32_t)half(contact + 2, contact + 8) << 16);
    wr32(Q + 12, (uint32_t)half(contact + 4, contact + 10) << 16);
    for (uint32_t o = 16; o <= 36; o += 4) wr32(Q + o, 0);
    wr16(Q + 42, power * 16 + 128);
    wr8(Q + 55, rd8(c->r[14] + act::FACING));
    wr16(Q + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 4);
    wr8(Q + 54, 1);
    c->r[12] = rd8(bss(m, vs::CONTACT_KIND));
    if (c->r[12] - 1 < 23) {
        c->r[0] = rds16(img(m, vs::HIT_EFFECT_TABLE) + 2 * (c->r[12] - 1));
        switch (c->r[0]) {
        case 94:
        block_94:
            look(Q, 1, 0x1840);
            GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x0606817Au), Q);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0606818Eu),
                       (int32_t)rds16(c->r[14] + act::ATK_POWER) > 40 ? 61 : 7 + c->r[10]);
            break;
        case 138:
        case 142:
        case 148:
        case 156:
        case 164:
        case 172: {
            static const uint16_t OFFSETS[] = {138, 142, 148, 156, 164, 172};
            uint32_t action = 2;
            for (uint32_t i = 0; i < 6; ++i)
                if (OFFSETS[i] == c->r[0]) action = 2 + i;
            look(Q, action, 0x1840);
            GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x060681C6u), Q);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060681CEu), 10 + c->r[10]);
            break;
        }
        case 192:
        case 214:
            look(Q, 16, 0x1870);
            GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x060681DEu), Q);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060681E6u), 16 + c->r[10]);
            break;
        case 236:
            look(Q, 16, 0x1840);
            GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x06068208u), Q);
            for (c->r[11] = 0; c->r[11] < 4; ++c->r[11]) {
                c->r[4] = Q;
                GCALL(c, img(m, vs::F_060794E4), img(m, 0x06068216u));
            }
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x06068228u), 19 + c->r[10]);
            break;
        case 284:
            look(Q, 16, 0x1860);
            GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x06068238u), Q);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x06068240u), 16 + c->r[10]);
            break;
        case 316:
            c->r[4] = 320;
            GCALL(c, k0::F_060094F4, img(m, 0x06068258u));
            c->r[6] = c->r[0];
            c->r[4] = 176;
            c->r[5] = 528;
            c->r[7] = img(m, vs::F_0607D16C);
            GCALL(c, k0::F_06009478, img(m, 0x06068268u));
            c->r[11] = c->r[0];
            if (c->r[11] != 0) {
                GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x06068272u), c->r[11] + 0);
                GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x0606827Cu), c->r[11] + 76);
                GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x06068286u), c->r[11] + 100);
                GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x06068290u), c->r[11] + 120);
                GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x0606829Au), c->r[11] + 196);
                const uint32_t o = c->r[11];
                wr16(o + obj::LIFE, 16);
                wr8(o + obj::KIND, 0);
                wr8(o + obj::STEP, 28);
                wr8(o + obj::BOX_PATTERN, 6);
                wr16(o + obj::COLOUR, 0x1850);
                wr32(o + obj::X, rd32(Q + 4));
                wr32(o + obj::HEIGHT, rd32(Q + 8));
                wr32(o + obj::DEPTH, rd32(Q + 12));
                for (uint32_t f = 152; f >= 136; f -= 4) wr32(o + f, 0);
                wr32(o + obj::ADEPTH, 16);
                wr8(o + obj::FACING, rd8(Q + 55));
                wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(Q + 42) / 2));
            }
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060682F0u), 13 + c->r[10]);
            break;
        case 484:
            look(Q, 17, 0x1860);
            wr16(Q + 42, rds16(Q + 42) + (uint32_t)((int32_t)rds16(Q + 42) / 2));
            GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x06068314u), Q);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0606831Cu), 13 + c->r[10]);
            break;
        case 528:
            if ((rd16(c->r[13] + act::RESPONSE) & 3u) == 2 || rd32(rd32(c->r[13] + act::PARAMS)) == 88) {
                look(Q, 1, 0x1840);
                GCALL_ARGS(c, k0::F_060082B4, img(m, 0x06068356u), 7 + c->r[10]);
            } else {
                look(Q, 23, 0x0040);
                GCALL_ARGS(c, k0::F_060082B4, img(m, 0x06068378u), 10 + c->r[10]);
            }
            GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x06068384u), Q);
            break;
        case 644: break;
        default: GJUMP(c, img(m, vs::HIT_EFFECT_BASE + c->r[0]));
        }
    }
    // A second effect for kinds 2..7 on targets that are not resistant.
    if (c->r[12] >= 2 && c->r[12] <= 7 && (rd16(c->r[13] + act::RESPONSE) & 3u) < 2) {
        c->r[0] = rd32(rd32(c->r[13] + act::PARAMS));
        if (c->r[0] != 88 && c->r[0] != 85) {
            look(Q, 23, 0x0040);
            GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x060683BCu), Q);
        }
    }
    pop_saves(c, vs::SAVES_06068028);
    RTS(c);
}
