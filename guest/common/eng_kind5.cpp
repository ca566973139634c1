// The fifth character kind (the flier): its hover and homing flight (motion modes 26 and 27), its
// command recogniser, its checks of bits 2 and 4, its motion dispatcher and its per-frame routine, and
// its control task: the front routine, the fighting decision, the approach to the partner and the
// partner decision. Each routine takes the actor (or the control record) in R4.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

void finish(sh2_ctx *c, const sh2_saves &saves, uint32_t locals, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += locals;
    pop_saves(c, saves);
    RTS(c);
}

uint32_t half(uint32_t v) {
    return (uint32_t)((int32_t)v / 2);
}  // signed, towards 0
uint32_t quarter(uint32_t v) {
    return (uint32_t)((int32_t)v / 4);
}  // signed, towards 0
bool below(uint32_t a, uint32_t b) {
    return (int32_t)a < (int32_t)b;
}

// The fields of the shared spawn request that the hover's effect and the flight's trail fill.
void spawn_fields(sh2_ctx *c, uint32_t R, uint32_t scale, uint8_t action, uint32_t depth_order) {
    wr16(R + 42, scale);
    wr8(R + 52, action);
    wr8(R + 54, 0);
    wr16(R + 50, 0x1840);
    wr8(R + 55, rd8(c->r[14] + act::FACING));
    wr16(R + 46, rd16(c->r[14] + act::DEPTH_BIAS) + depth_order);
}

}  // namespace

namespace {

// 0608AA90 (R14 pushed, then the body 0608AA92 pushes PR): action 217 in mode 27, the flight: the
// homing counter +182 = 64, rising 6.0, steering accelerations of 0.5, and sound effect 119.
void take_off(sh2_ctx *c, const sh2_reloc *m, int pushed) {
    push_saves(c, vs::SAVES_0608AA90, pushed);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0608AA9Cu));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x0608AAA2u));
    wr8(c->r[14] + act::ACTION, 217);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    wr16(c->r[14] + 182, 64);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFA0000u);
    wr32(c->r[14] + act::MOTION_WORD, 0x8000);
    wr32(c->r[14] + act::AHEIGHT, 0x8000);
    c->r[0] = 148;
    wr32(c->r[14] + c->r[0], 0x8000);
    c->r[4] = 119;
    pop_saves(c, vs::SAVES_0608AA90);
    GJUMP(c, k0::F_060082B4);
}

// 0608AAD6 (R14 pushed, then the body 0608AAD8 pushes PR): mode 26, the hover. The countdown +156 throws
// off an effect object whenever it is a multiple of 20; once it is negative the actor rises 16.0 and
// takes off into mode 27 through the setter of action 217 (0608AA90). In the copy that has no entry
// there the mode runs on into the setter's code.
void hover(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool own_take_off) {
    const sh2_saves &S = vs::SAVES_0608AA90;
    push_saves(c, S, entry == vs::F_0608AAD8 ? 1 : 0);
    c->r[14] = c->r[4];
    c->r[1] = rd32(c->r[14] + obj::ADEPTH);
    if ((int32_t)c->r[1] < 0) {
        wr32(c->r[14] + obj::HEIGHT, rd32(c->r[14] + obj::HEIGHT) + 0xFFF00000u);
        if (!own_take_off) {
            pop_saves(c, S);
            GJUMP(c, img(m, vs::F_0608AA90));
        }
        c->r[4] = c->r[14];
        pop_saves(c, S);
        return take_off(c, m, 0);
    }
    c->r[0] = 20;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0608AAF0u));
    if (c->r[0] == 0) {
        const uint32_t R = bss(m, vs::SPAWN_REQUEST);
        wr32(R + 4, rd32(c->r[14] + obj::X));
        wr32(R + 8, rd32(c->r[14] + obj::HEIGHT));
        wr32(R + 12, rd32(c->r[14] + obj::DEPTH));
        for (uint32_t k = 36; k >= 16; k -= 4) wr32(R + k, 0);
        spawn_fields(c, R, half(rds16(c->r[14] + obj::SCALE)), 65, 0);
        c->r[4] = R;
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x0608AB50u));
    }
    wr32(c->r[14] + obj::ADEPTH, rd32(c->r[14] + obj::ADEPTH) - 1u);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_BODY(eng_0608AA90, vs::F_0608AA90, vs::F_0608AA92)
void eng_0608AA90(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    take_off(c, m, entry == vs::F_0608AA92 ? 1 : 0);
}
SH2_BODY(eng_0608AAD6, vs::F_0608AAD6, vs::F_0608AAD8)
void eng_0608AAD6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    hover(c, m, entry, false);
}
// The hover of the copy that runs on into the take-off.
void eng_hover_own_take_off(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    hover(c, m, entry, true);
}

// 0608ABA6: mode 27, the homing flight. While the counter +182 is not negative the target lies above
// the nearest opponent (a quarter of the distance plus half the opponent's height value); without an
// opponent, or while the suppression byte is set, the counter drops to -1 and the camera point (the
// camera's X, height 0, depth 96.0) becomes the target, raised by a quarter of the distance. Each axis
// accelerates by its step towards its target while its speed lies inside +-6.0. Lands within 8.0 of
// the floor once the counter is negative; a trail object at every new animation step. Stack longwords:
// the three distance parts. R11, R12, R13: the target's X, height and depth.
SH2_BODY(eng_0608ABA6, vs::F_0608ABA6)
void eng_0608ABA6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_0608ABA6;
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::COLOUR, 192);
    bool steer = true;
    if ((int32_t)rds16(c->r[14] + 182) >= 0) {
        GCALL(c, img(m, vs::F_0606FB20), img(m, 0x0608ABC2u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + 124);
            GCALL(c, k0::F_0601BBBC, img(m, 0x0608ABD2u));
            wr32(c->r[15] + 0, c->r[0]);
            c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + 128);
            GCALL(c, k0::F_0601BBBC, img(m, 0x0608ABE0u));
            wr32(c->r[15] + 4, c->r[0]);
            c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + 132);
            GCALL(c, k0::F_0601BBBC, img(m, 0x0608ABEEu));
            wr32(c->r[15] + 8, c->r[0]);
            c->r[4] = rd32(c->r[15] + 0);
            c->r[5] = rd32(c->r[15] + 4);
            GCALL(c, k0::F_060115A6, img(m, 0x0608ABF8u));
            c->r[4] = c->r[0];
            GCALL(c, k0::F_0601BBBC, img(m, 0x0608AC00u));
            c->r[4] = c->r[0];
            c->r[5] = rd32(c->r[15] + 8);
            GCALL(c, k0::F_060115A6, img(m, 0x0608AC0Au));
            c->r[4] = c->r[0];
            GCALL(c, k0::F_0601BBBC, img(m, 0x0608AC12u));
            c->r[11] = rd32(c->r[13] + 124);
            c->r[2] = rd32(rd32(c->r[13] + 208) + 28);
            c->r[12] = rd32(c->r[13] + 128) - (quarter(c->r[0]) + half(c->r[2]));
            c->r[13] = rd32(c->r[13] + 132);
            if (rd8(k0::STORY_EVENT) != 0) wr16(c->r[14] + 182, 0xFFFF);
        } else {
            // No opponent this frame: the target is not computed, the speeds are left as they are.
            wr16(c->r[14] + 182, 0xFFFF);
            steer = false;
        }
    } else {
        c->r[11] = rd32(bss(m, vs::CAMERA + cam::X));
        c->r[4] = rd32(c->r[14] + act::X) - c->r[11];
        GCALL(c, k0::F_0601BBBC, img(m, 0x0608AC5Cu));
        wr32(c->r[15] + 0, c->r[0]);
        c->r[4] = rd32(c->r[14] + act::HEIGHT);
        GCALL(c, k0::F_0601BBBC, img(m, 0x0608AC66u));
        wr32(c->r[15] + 4, c->r[0]);
        c->r[4] = rd32(c->r[14] + act::DEPTH) - 0x600000u;
        GCALL(c, k0::F_0601BBBC, img(m, 0x0608AC72u));
        wr32(c->r[15] + 8, c->r[0]);
        c->r[4] = rd32(c->r[15] + 0);
        c->r[5] = rd32(c->r[15] + 4);
        GCALL(c, k0::F_060115A6, img(m, 0x0608AC7Cu));
        c->r[4] = c->r[0];
        GCALL(c, k0::F_0601BBBC, img(m, 0x0608AC84u));
        c->r[4] = c->r[0];
        c->r[5] = rd32(c->r[15] + 8);
        GCALL(c, k0::F_060115A6, img(m, 0x0608AC8Eu));
        c->r[4] = c->r[0];
        GCALL(c, k0::F_0601BBBC, img(m, 0x0608AC96u));
        c->r[12] = 0u - quarter(c->r[0]);
        c->r[13] = 0x600000u;
    }
    for (uint32_t axis = 0; axis < 3; ++axis)
        wr32(c->r[14] + act::X + 4 * axis,
             rd32(c->r[14] + act::X + 4 * axis) + rd32(c->r[14] + act::VX + 4 * axis));
    if (steer) {
        for (uint32_t axis = 0; axis < 3; ++axis) {
            const uint32_t target = axis == 0 ? c->r[11] : axis == 1 ? c->r[12] : c->r[13];
            const uint32_t v = c->r[14] + act::VX + 4 * axis, a = c->r[14] + act::AX + 4 * axis;
            if (below(rd32(c->r[14] + act::X + 4 * axis), target)) {
                if (below(rd32(v), 0x60000u)) wr32(v, rd32(v) + rd32(a));
            } else if (below(0xFFFA0000u, rd32(v))) {
                wr32(v, rd32(v) - rd32(a));
            }
        }
    }
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::VX) > 0 ? 0 : 1);
    if (below(rd32(c->r[14] + act::FLOOR) + 0xFFF80000u, rd32(c->r[14] + act::HEIGHT)) &&
        (int32_t)rds16(c->r[14] + 182) < 0) {
        wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::BASE_COLOUR));
        wr32(c->r[14] + act::DEPTH, 0x600000u);
        c->r[4] = c->r[14];
        c->r[15] += 12;
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BDB8));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        const uint32_t R = bss(m, vs::SPAWN_REQUEST);
        wr32(R + 4, rd32(c->r[14] + act::X));
        wr32(R + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(R + 12, rd32(c->r[14] + act::DEPTH));
        c->r[2] = rds16(c->r[14] + act::SCALE);
        spawn_fields(c, R, c->r[2] + half(c->r[2]), 8, 0xFFFFFFFFu);
        c->r[4] = R;
        GCALL(c, img(m, vs::F_060791C2), img(m, 0x0608AD86u));
    }
    wr16(c->r[14] + 182, rd16(c->r[14] + 182) - 1u);
    finish(c, S, 12, 182);
}

// 0608AE48: the command recognisers: the standard ones, then slot 8 with the kind's table (a tail jump).
SH2_BODY(eng_0608AE48, vs::F_0608AE48)
void eng_0608AE48(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_0608AE48;
    push_saves(c, S);
    GCALL(c, img(m, vs::F_0606DF66), img(m, 0x0608AE52u));
    pop_saves(c, S);
    c->r[5] = img(m, vs::KIND3_COMMANDS_11);
    c->r[6] = 8;
    GJUMP(c, img(m, vs::F_06069058));
}

// 0608B1CA: the check of bit 2: slot 8's command starts the hover (action 216).
SH2_BODY(eng_0608B1CA, vs::F_0608B1CA)
void eng_0608B1CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06086624;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + 322) != 1) return finish(c, S, 0, 0);
    GCALL(c, img(m, vs::F_0608AA5E), img(m, 0x0608B1DAu));
    c->r[0] = 322;
    wr8(c->r[14] + c->r[0], 0);
    finish(c, S, 0, 1);
}

// 0608B1F2: the check of bit 4 starts nothing.
SH2_BODY(eng_0608B1F2, vs::F_0608B1F2)
void eng_0608B1F2(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    c->r[0] = 0;
    RTS(c);
}

// 0608B268 (R14 pushed, R14 = R4 and R0 = 263 set, then the body 0608B26E pushes PR): the motion
// dispatcher: modes 26 and 27 are the kind's own, every other mode the shared motion step; then the
// re-run of the checks when +274 is 1.
SH2_BODY(eng_0608B268, vs::F_0608B268, vs::F_0608B26E)
void eng_0608B268(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06086624;
    const bool body = entry == vs::F_0608B26E;
    push_saves(c, S, body ? 1 : 0);
    if (!body) {
        c->r[14] = c->r[4];
        c->r[0] = 263;
    }
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->r[4] = c->r[14];
    if (c->r[0] == 26)
        GCALL(c, img(m, vs::F_0608AAD6), img(m, 0x0608B27Cu));
    else if (c->r[0] == 27)
        GCALL(c, img(m, vs::F_0608ABA6), img(m, 0x0608B284u));
    else
        GCALL(c, img(m, vs::F_0606A534), img(m, 0x0608B28Cu));
    c->r[0] = rds8(c->r[14] + 274);
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0608B1F6), img(m, 0x0608B29Au));
        c->r[0] = 274;
        wr8(c->r[14] + c->r[0], 0);
    }
    finish(c, S, 0, c->r[0]);
}

// 0608B2AE: the per-frame routine: the point pairs refilled with 9999 (the first two only while the
// kernel mode byte is 0), the recovery from a knock-back on a press of 0x04, then the reaction byte:
// 184 is the kind's own answer, every other value goes to the shared reactions.
SH2_BODY(eng_0608B2AE, vs::F_0608B2AE)
void eng_0608B2AE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06086624;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[2] = 9999;
    if (rd8(k0::GAME_TYPE) == 0) {
        wr16(c->r[14] + act::POINTS_MAX, c->r[2]);
        wr16(c->r[14] + act::POINTS, c->r[2]);
        wr16(c->r[14] + act::GAUGE_MAX, c->r[2]);
        wr16(c->r[14] + act::GAUGE, c->r[2]);
    }
    wr16(c->r[14] + act::STUN_MAX, c->r[2]);
    wr16(c->r[14] + act::STUN, c->r[2]);
    c->r[2] = rd8(c->r[14] + act::ACTION);
    if (c->r[2] >= 96 && c->r[2] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u)) {
        GCALL(c, img(m, vs::F_0606C23C), img(m, 0x0608B2F4u));
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    if (c->r[0] == 184) GJUMP(c, img(m, vs::F_0608AA2A));
    GJUMP(c, img(m, vs::F_0606A638));
}

namespace {

uint32_t X(uint32_t a) {
    return rd32(a + act::X);
}
uint32_t H(uint32_t a) {
    return rd32(a + act::HEIGHT);
}
uint32_t Z(uint32_t a) {
    return rd32(a + act::DEPTH);
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return below(rd32(a + act::HEIGHT), rd32(a + act::FLOOR));
}
bool task_ended(uint32_t a) {
    return rd16(a + 2) >= 2 || rd16(a + 0) == 0;
}
void clear_pads(uint32_t a) {
    wr16(a + act::HELD, 0);
    wr16(a + act::PRESSED, 0);
    wr16(a + act::CHANGED, 0);
}

int chain_index(const uint32_t *entries, uint32_t entry) {
    int i = 0;
    while (entries[i] != entry) ++i;
    return i;
}

const uint32_t FRONT[] = {vs::F_0608B344, vs::F_0608B348, vs::F_0608B34C,
                          vs::F_0608B34E, vs::F_0608B350, vs::F_0608B352};

}  // namespace

// 0608B344 (a push chain to 0608B352; R14 = R4 on the first entry, the state limit R4 = 48 on the second):
// the control task's front routine. R14 the record, R13 its actor. An ended actor task ends the control
// task (state 48, then 49 and freed in the same frame). State 0 waits for the actor and stands it;
// state 16 fights (a new random target when the countdown +24 has run out, the common input towards it,
// then the fighting decision on the nearest opponent); states 17 and 18 follow the partner +20 and swap
// as the suppression byte changes. While that byte is set states 0 and 16 leave the pad words alone.
SH2_BODY(eng_0608B344, vs::F_0608B344, vs::F_0608B348, vs::F_0608B34C, vs::F_0608B34E, vs::F_0608B350,
         vs::F_0608B352)
void eng_0608B344(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_0608B344;
    const int at = chain_index(FRONT, entry);
    push_saves(c, S, at);
    if (at == 0) c->r[14] = c->r[4];
    if (at <= 1) c->r[4] = 48;
    c->r[13] = rd32(c->r[14] + 8);
    if (rd16(c->r[14] + 2) < c->r[4] && task_ended(c->r[13])) wr16(c->r[14] + 2, 48);
    switch (rd16(c->r[14] + 2)) {
    case 0:
        if (rd8(k0::STORY_EVENT) != 0) break;
        clear_pads(c->r[13]);
        if (rd16(c->r[13] + 2) == 0) break;
        wr16(c->r[14] + 24, 0);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0608B39Au));
        wr8(c->r[13] + 86, 16);
        wr8(c->r[13] + 263, 2);
        wr32(c->r[13] + 136, 0);
        wr32(c->r[13] + 140, 0);
        wr16(c->r[14] + 2, 16);
        break;
    case 16:
        if (rd8(k0::STORY_EVENT) != 0) break;
        clear_pads(c->r[13]);
        if ((int32_t)rds16(c->r[14] + 24) <= 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606FDEA), img(m, 0x0608B3D4u));
            wr32(c->r[14] + 12, c->r[0]);
            GCALL(c, k0::F_06012336, img(m, 0x0608B3DCu));
            wr16(c->r[14] + 24, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + 24, rd16(c->r[14] + 24) - 1u);
        }
        if (rd32(c->r[14] + 12) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D806), img(m, 0x0608B3F6u));
        }
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FB20), img(m, 0x0608B3FEu));
        wr32(c->r[14] + 16, c->r[0]);
        if (c->r[0] == 0) break;
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0608B52C));
    case 17:
    case 18:
        c->r[12] = rd32(c->r[14] + 20);
        if (task_ended(c->r[12])) {
            wr16(c->r[13] + 2, 2);
            break;
        }
        if (rd16(c->r[14] + 2) == 17) {
            if (rd8(k0::STORY_EVENT) != 0) {
                wr16(c->r[14] + 2, 18);
                break;
            }
            clear_pads(c->r[13]);
            wr32(c->r[14] + 12, rd32(c->r[14] + 20));
            if (rd32(c->r[14] + 12) != 0) {
                c->r[4] = c->r[14];
                GCALL(c, img(m, vs::F_0608B7F4), img(m, 0x0608B45Eu));
            }
            if (rd32(c->r[14] + 20) == 0) break;
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, img(m, vs::F_0608B93E));
        }
        if (rd8(k0::STORY_EVENT) == 0) {
            wr16(c->r[14] + 2, 17);
            break;
        }
        clear_pads(c->r[13]);
        wr32(c->r[14] + 12, rd32(c->r[14] + 20));
        if (rd32(c->r[14] + 12) == 0) break;
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0608B7F4));
    case 48: wr16(c->r[14] + 2, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, S);
    RTS(c);
}

namespace {

const uint32_t FIGHT[] = {vs::F_0608B52C, vs::F_0608B52E, vs::F_0608B530, vs::F_0608B532,
                          vs::F_0608B534, vs::F_0608B536, vs::F_0608B538, vs::F_0608B53A};

// The fighting decision's press: held h and pressed n into actor R14, then the turn towards the
// opponent R11.
void press(sh2_ctx *c, const sh2_reloc *m, uint32_t h, uint32_t n) {
    wr16(c->r[14] + act::HELD, h);
    wr16(c->r[14] + act::PRESSED, n);
    c->r[4] = c->r[14];
    c->r[5] = c->r[11];
    GCALL(c, img(m, vs::F_0606FFF6), img(m, 0x0608B6F0u));
    finish(c, vs::SAVES_0608B52C, 0, c->r[0]);
}

}  // namespace

// 0608B52C (a push chain to 0608B53A): the fighting decision on control record R4: after a success roll
// and within 16.0 in depth, by the distances to the nearest opponent (R11) and whether either actor is
// off its floor, a held direction and a press for actor R14, turned towards the opponent. R12 |dx|,
// R9 |dh|, R10 |dz|, R8 the direction towards the opponent.
SH2_BODY(eng_0608B52C, vs::F_0608B52C, vs::F_0608B52E, vs::F_0608B530, vs::F_0608B532, vs::F_0608B534,
         vs::F_0608B536, vs::F_0608B538, vs::F_0608B53A)
void eng_0608B52C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_0608B52C;
    push_saves(c, S, chain_index(FIGHT, entry));
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + 8);
    c->r[11] = rd32(c->r[13] + 16);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x0608B54Au));
    if ((c->r[0] & 0xFFu) == 0) return finish(c, S, 0, c->r[0]);
    c->r[4] = X(c->r[14]) - X(c->r[11]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608B55Au));
    c->r[12] = c->r[0];
    c->r[4] = H(c->r[14]) - H(c->r[11]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608B566u));
    c->r[9] = c->r[0];
    c->r[4] = Z(c->r[14]) - Z(c->r[11]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608B572u));
    c->r[10] = c->r[0];
    if (below(0x100000u, c->r[10])) return finish(c, S, 0, c->r[0]);
    c->r[8] = below(X(c->r[14]), X(c->r[11])) ? 0x80u : 0x40u;
    if (on_floor(c->r[14]) && on_floor(c->r[11])) {
        if (below(0x800000u, c->r[12]) && !below(0x9FFFFFu, c->r[12])) {
            GCALL(c, k0::F_06012336, img(m, 0x0608B5A8u));
            if ((c->r[0] & 0xFu) == 0) {
                wr16(c->r[14] + 418, c->r[8] | 0x10u);
                return finish(c, S, 0, c->r[0]);
            }
        }
        GCALL(c, k0::F_06012336, img(m, 0x0608B5BEu));
        const bool odd = (c->r[0] & 1u) != 0;
        if (below(c->r[12], 0x200000u)) return odd ? press(c, m, 0, 0x01) : press(c, m, 0x20, 0x01);
        if (below(c->r[12], 0x300000u))
            return odd ? press(c, m, 0, 0x04) : press(c, m, c->r[8] | 0x20u, 0x01);
        if (below(c->r[12], 0x400000u)) return odd ? press(c, m, c->r[8], 0x01) : press(c, m, 0x20, 0x04);
        if (below(c->r[12], 0x500000u))
            return odd ? press(c, m, c->r[8], 0x04) : press(c, m, c->r[8] | 0x20u, 0x04);
    }
    if (on_floor(c->r[14]) && above_floor(c->r[11])) {
        if (below(c->r[12], 0x200000u)) {
            if (below(c->r[9], 0x600000u)) return press(c, m, c->r[8] | 0x20u, 0x01);
            if (below(c->r[9], 0x800000u)) return press(c, m, 0, 0x04);
        } else if (below(c->r[12], 0x400000u) && below(c->r[9], 0x800000u)) {
            return press(c, m, 0, 0x04);
        }
        if (below(c->r[12], 0x600000u) && below(0x600000u, c->r[9])) return press(c, m, 0x20, 0x04);
    }
    if (below(H(c->r[14]), H(c->r[11]))) {
        if (below(c->r[12], 0x300000u) && below(c->r[9], 0x500000u)) return press(c, m, 0x20, 0x01);
        if (below(c->r[12], 0x600000u) && below(c->r[9], 0x600000u)) return press(c, m, 0x20, 0x04);
    }
    if (above_floor(c->r[14]) && above_floor(c->r[11]) && below(H(c->r[11]), H(c->r[14]))) {
        if (below(c->r[12], 0x300000u) && below(c->r[9], 0x500000u)) return press(c, m, 0, 0x01);
        if (below(c->r[12], 0x600000u) && below(c->r[9], 0x600000u)) return press(c, m, 0, 0x04);
    }
    finish(c, S, 0, c->r[0]);
}

namespace {
const uint32_t APPROACH[] = {vs::F_0608B7F4, vs::F_0608B7F6, vs::F_0608B7F8, vs::F_0608B7FA,
                             vs::F_0608B7FC, vs::F_0608B7FE, vs::F_0608B800};
}  // namespace

// 0608B7F4 (a push chain to 0608B800): the approach to the target +12 (the partner) of control record
// R4. A standing actor joins its partner's action 1 directly. Within 48.0 on X and in depth nothing is
// written; otherwise a step in depth (0x8000 towards a target at a smaller depth inside 0 to 192.0,
// else 0x0800) or a walk along X (0x80 or 0x40, and the dash command of slot 2 or 3 marked when more
// than 128.0 away), chosen by the distances, one time in 64 at random. R14 the actor, R11 the target,
// R10 |dx|, R9 |dz|.
SH2_BODY(eng_0608B7F4, vs::F_0608B7F4, vs::F_0608B7F6, vs::F_0608B7F8, vs::F_0608B7FA, vs::F_0608B7FC,
         vs::F_0608B7FE, vs::F_0608B800)
void eng_0608B7F4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_0608B7F4;
    push_saves(c, S, chain_index(APPROACH, entry));
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + 8);
    c->r[12] = rd32(c->r[13] + 20);
    if (c->r[12] != 0 && rd8(c->r[12] + 86) == 1 && rd8(c->r[14] + 86) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0608B81Cu));
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, 0x0608B822u));
        wr8(c->r[14] + 86, 1);
        wr8(c->r[14] + 263, 1);
        wr8(c->r[14] + 272, 0);
    }
    c->r[11] = rd32(c->r[13] + 12);
    c->r[4] = X(c->r[14]) - X(c->r[11]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608B83Eu));
    c->r[10] = c->r[0];
    c->r[4] = H(c->r[14]) - H(c->r[11]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608B84Au));
    c->r[4] = Z(c->r[14]) - Z(c->r[11]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608B856u));
    c->r[9] = c->r[0];
    if (below(c->r[10], 0x300000u)) {
        if (below(c->r[9], 0x300000u)) return finish(c, S, 0, c->r[0]);
        if (below(c->r[10], 0x000C3500u)) goto depth;
    } else if (!below(0x180000u, c->r[9])) {
        goto walk;
    }
    GCALL(c, k0::F_06012336, img(m, 0x0608B884u));
    if ((c->r[0] & 0x3Fu) == 0) goto depth;
walk:
    if (below(X(c->r[11]), X(c->r[14]))) {
        wr16(c->r[14] + 418, 0x40);
        c->r[12] = 302;
    } else if (below(X(c->r[14]), X(c->r[11]))) {
        wr16(c->r[14] + 418, 0x80);
        c->r[12] = 298;
    } else {
        return finish(c, S, 0, c->r[0]);
    }
    c->r[4] = X(c->r[14]) - X(c->r[11]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608B8E2u));
    if (below(0x800000u, c->r[0])) wr8(c->r[14] + c->r[12], 1);
    return finish(c, S, 0, c->r[0]);
depth:
    c->r[2] = Z(c->r[11]);
    if (below(c->r[2], Z(c->r[14])) && (int32_t)c->r[2] >= 0 && !below(0xC00000u, c->r[2]))
        wr16(c->r[14] + 418, 0x8000);
    else
        wr16(c->r[14] + 418, 0x0800);
    finish(c, S, 0, c->r[0]);
}

namespace {
const uint32_t PARTNER[] = {vs::F_0608B93E, vs::F_0608B940, vs::F_0608B942,
                            vs::F_0608B944, vs::F_0608B948, vs::F_0608B94A};
}  // namespace

// 0608B93E (R0 = 124, then a push chain to 0608B94A that sets R12 = R4 on the way): the partner
// decision on control record R12: within 48.0 of the partner on X and in depth the actor copies the
// partner's pad words; otherwise it fights the nearest opponent. R13 the actor, R14 the partner.
SH2_BODY(eng_0608B93E, vs::F_0608B93E, vs::F_0608B940, vs::F_0608B942, vs::F_0608B944, vs::F_0608B948,
         vs::F_0608B94A)
void eng_0608B93E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_0608B93E;
    const int at = chain_index(PARTNER, entry);
    if (at == 0) c->r[0] = 124;
    push_saves(c, S, at > 0 ? at - 1 : 0);
    if (at <= 3) c->r[12] = c->r[4];
    c->r[13] = rd32(c->r[12] + 8);
    c->r[14] = rd32(c->r[12] + 20);
    c->r[4] = rd32(c->r[13] + c->r[0]) - rd32(c->r[14] + c->r[0]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608B960u));
    c->r[11] = c->r[0];
    c->r[4] = H(c->r[13]) - H(c->r[14]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608B96Cu));
    c->r[4] = Z(c->r[13]) - Z(c->r[14]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608B978u));
    if (below(c->r[11], 0x300000u) && below(c->r[0], 0x300000u)) {
        wr16(c->r[13] + 420, rd16(c->r[14] + 420));
        wr16(c->r[13] + 418, rd16(c->r[14] + 418));
        wr16(c->r[13] + 422, rd16(c->r[14] + 422));
        return finish(c, S, 0, c->r[0]);
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FB20), img(m, 0x0608B9A6u));
    wr32(c->r[12] + 16, c->r[0]);
    if (c->r[0] == 0) return finish(c, S, 0, c->r[0]);
    c->r[4] = c->r[12];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0608B52C));
}
