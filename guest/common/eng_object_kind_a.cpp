// Character kind A's controls: the per-frame routine, the command-recogniser update, the checks that
// start actions from the pad and the completed commands, their dispatcher, the motion step and the
// motion modes 17, 26 and 27; and kind B's command-recogniser update, of the same form. The pad
// words: +418 held, +420 newly pressed, +422 changed; completed flags at +290 + 4 x slot.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// Kind A's own command recognisers: table, slot, return point.
struct recogniser {
    uint32_t table, slot, ret;
};
const recogniser RECOGNISERS[] = {
    {vs::COMMANDS_8, 8, 0x060812F6u},   {vs::COMMANDS_10, 10, 0x060812FEu},
    {vs::COMMANDS_11, 11, 0x06081306u}, {vs::COMMANDS_12, 12, 0x0608130Eu},
    {vs::COMMANDS_13, 13, 0x06081316u}, {vs::COMMANDS_14, 14, 0x0608131Eu},
    {vs::COMMANDS_15, 15, 0x06081326u},
};

// Ground attacks of the bit-1 check by the held direction bits: button 0x01, button 0x04.
struct ground_attack {
    uint32_t with_1, with_4;
};

const ground_attack ATTACKS[4] = {
    {vs::F_0606C068, vs::F_0606C004},  // no direction
    {vs::F_0606C09A, vs::F_0606C036},  // a horizontal direction alone
    {vs::F_0606C150, vs::F_0606C0CC},  // the crouch direction alone
    {vs::F_0606C182, vs::F_0606C0FE},  // the crouch direction with another
};

// The special commands of the bit-2 check, in test order: the flag, the buttons of the changed word
// it needs (both: 0x04 and 0x01 together; else 0x01 gives `first`, 0x04 `second`), the facing written
// (-1: none) and the setters.
struct special {
    uint32_t flag;
    bool both;
    int facing;
    uint32_t first, second, ret;
};
const special SPECIALS[] = {
    {346, true, 0, vs::F_06080186, 0, 0x060816BEu},
    {350, true, 1, vs::F_06080186, 0, 0x060816E6u},
    {322, false, -1, vs::F_06080014, vs::F_0608004A, 0x0608171Au},
    {330, false, 0, vs::F_06080080, vs::F_06080080, 0x0608173Eu},
    {334, false, 1, vs::F_06080080, vs::F_06080080, 0x0608175Eu},
    {338, false, 0, vs::F_060800F4, vs::F_0608013C, 0x060817A2u},
    {342, false, 1, vs::F_060800F4, vs::F_0608013C, 0x060817E6u},
};

}  // namespace

// 06081900 (canonical): the per-frame routine of a kind-A actor R4: the value pairs +242/+244 (while
// the kernel mode byte is 0) and +250/+252 kept at 9999, the action-192 test, then a tail call of the
// reaction dispatcher. A push chain: 06081906 is entered with R14 pushed, R14 = the actor and
// R2 = the mode byte's address.
SH2_BODY(eng_06081900, vs::F_06081900, vs::F_06081906)
void eng_06081900(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06081906) {
        push_saves(c, vs::SAVES_06081900, 1);
    } else {
        push_saves(c, vs::SAVES_06081900);  // R14, then PR once R14 and R2 are set
        c->r[14] = c->r[4];
        c->r[2] = k0::GAME_TYPE;
    }
    const uint32_t a = c->r[14];
    if (rd8(c->r[2]) == 0) {
        wr16(a + act::POINTS_MAX, 9999);
        wr16(a + act::POINTS, 9999);
    }
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    const uint32_t action = rd8(a + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 0x04u)) {
        c->r[4] = a;
        GCALL(c, img(m, vs::F_0606C23C), img(m, 0x06081944u));
    }
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_06081900);
    GJUMP(c, img(m, vs::F_0606A638));
}

// 060812E0 (canonical): the command-recogniser update of actor R4: the five standard recognisers, then
// kind A's own slots 8 and 10 to 15 with R13 = the recogniser. 06081302 is the third recogniser call,
// entered with the frame built, R14 = the actor and R13 = the recogniser.
SH2_BODY(eng_060812E0, vs::F_060812E0, vs::F_06081302)
void eng_060812E0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t first = entry == vs::F_06081302 ? 2 : 0;
    if (first == 0) {
        push_saves(c, vs::SAVES_060812E0);
        c->r[14] = c->r[4];
        GCALL(c, img(m, vs::F_0606DF66), img(m, 0x060812EAu));
        c->r[13] = img(m, vs::F_06069058);
    }
    for (uint32_t i = first; i < 7; ++i) {
        c->r[4] = c->r[14];
        c->r[5] = img(m, RECOGNISERS[i].table);
        c->r[6] = RECOGNISERS[i].slot;
        GCALL(c, c->r[13], img(m, RECOGNISERS[i].ret));
    }
    pop_saves(c, vs::SAVES_060812E0);
    RTS(c);
}

// 0608132E (canonical): check bit 0, movement, from the held word: depth plane, jump, turns (standing
// or crouched), crouch and stand up, walk, stand. The first that applies is a tail call of its setter.
SH2_BODY(eng_0608132E, vs::F_0608132E)
void eng_0608132E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0608132E);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    const uint32_t action = rd8(a + obj::ANIMATION), held = rd16(a + 418), dir = held & 0xF0u;
    const int8_t facing = (int8_t)rd8(a + obj::FACING), crouch = (int8_t)rd8(a + 272);
    uint32_t setter = 0;
    if (held & 0xA800u) {
        setter = img(m, vs::F_0606D354);
    } else if (action != 25 && (held & 0x10u)) {
        setter = img(m, vs::F_0606BC46);
    } else {
        for (int pass = 0; pass < 2 && !setter; ++pass) {
            const uint32_t turn_action = pass == 0 ? 17 : 19;
            if (action == turn_action || crouch != pass) continue;
            if (facing == 1 && (held & 0x80u)) {
                wr8(a + obj::FACING, 0);
                setter = pass == 0 ? img(m, vs::F_0606BBA4) : img(m, vs::F_0606BBEC);
            } else if (facing == 0 && (held & 0x40u)) {
                wr8(a + obj::FACING, 1);
                setter = pass == 0 ? img(m, vs::F_0606BBA4) : img(m, vs::F_0606BBEC);
            }
        }
        if (setter) {
        } else if (action != 20 && crouch == 0 && (held & 0x20u)) {
            setter = img(m, vs::F_0606BB54);
        } else if (action != 21 && crouch == 1 && !(held & 0x20u)) {
            setter = img(m, vs::F_0606BB7C);
        } else if ((action == 16 || action == 1) && crouch == 0 &&
                   ((facing == 1 && dir == 0x40u) || (facing == 0 && dir == 0x80u))) {
            setter = img(m, vs::F_0606BC14);
        } else if (action == 22 && dir == 0) {
            setter = img(m, vs::F_0606BAF8);
        }
    }
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_0608132E);
    if (setter) GJUMP(c, setter);
    RTS(c);
}

// 060814BE (canonical): check bit 1: the dash commands of slots 2 and 3 (facing 0 / 1) unless already
// dashing, the command of slot 4 unless in action 24, then the ground attacks by the held direction
// bits (kept in a stack word) and the new presses. R0 = 1 when a setter ran. R13 = 1, R12 = 0.
SH2_BODY(eng_060814BE, vs::F_060814BE)
void eng_060814BE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060814BE);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 1;
    c->r[12] = 0;
    wr32(c->r[15], rd16(c->r[14] + 418) & 0xF0u);
    const uint32_t action = rd8(c->r[14] + obj::ANIMATION);
    uint32_t flag = 0, setter = 0, ret = 0;
    int facing = -1;
    if (action != 23 && rd8(c->r[14] + 298) == 1) {
        flag = 298, facing = 0, setter = img(m, vs::F_0607FFAA), ret = img(m, 0x060814EEu);
    } else if (action != 23 && rd8(c->r[14] + 302) == 1) {
        flag = 302, facing = 1, setter = img(m, vs::F_0607FFAA), ret = img(m, 0x06081512u);
    } else if (action != 24 && rd8(c->r[14] + 306) == 1) {
        flag = 306, setter = img(m, vs::F_0607FFDC), ret = img(m, 0x06081532u);
    }
    if (setter) {
        if (facing >= 0) wr8(c->r[14] + obj::FACING, (uint32_t)facing);
        c->r[4] = c->r[14];
        GCALL(c, setter, ret);
        wr8(c->r[14] + flag, c->r[12]);
        c->r[0] = c->r[13];
    } else {
        const uint32_t dir = rd32(c->r[15]), pressed = rd16(c->r[14] + 420);
        int row = -1;
        if (dir == 0)
            row = 0;
        else if (dir == 0x80u || dir == 0x40u)
            row = 1;
        else if (dir == 0x20u)
            row = 2;
        else if (dir & 0x20u)
            row = 3;
        setter = 0;
        if (row >= 0) {
            if (pressed & 0x01u)
                setter = img(m, ATTACKS[row].with_1);
            else if (pressed & 0x04u)
                setter = img(m, ATTACKS[row].with_4);
        }
        if (setter) {
            c->r[4] = c->r[14];
            GCALL(c, setter, img(m, 0x060815F6u));
            c->r[0] = c->r[13];
        } else {
            c->r[0] = c->r[12];
        }
    }
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_060814BE);
    RTS(c);
}

// 06081624 (canonical): check bit 3, the air attacks: button 0x01 gives action 178, button 0x04 action
// 177 with the crouch direction held (the held word in a stack word) or 176 without. R0 = 1 when a
// setter ran.
SH2_BODY(eng_06081624, vs::F_06081624)
void eng_06081624(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06081624);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + 418));
    const uint32_t pressed = rd16(c->r[4] + 420);
    uint32_t setter = 0;
    if (pressed & 0x01u)
        setter = img(m, vs::F_0606C1F8);
    else if (pressed & 0x04u)
        setter = (rd32(c->r[15]) & 0x20u) ? img(m, vs::F_0606C1D6) : img(m, vs::F_0606C1B4);
    if (setter) {
        GCALL(c, setter, img(m, 0x06081680u));
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_06081624);
    RTS(c);
}

// 06081696 (canonical): check bit 2, the special commands: the first completed flag whose buttons of
// the changed word +422 fit writes its facing, runs its setter, is cleared and gives R0 = 1; a flag
// whose buttons do not fit stays set. R13 = 0, R12 = 1 after the first row.
SH2_BODY(eng_06081696, vs::F_06081696)
void eng_06081696(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06081696);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    for (uint32_t i = 0; i < sizeof SPECIALS / sizeof SPECIALS[0]; ++i) {
        if (i == 1) c->r[12] = 1;
        const special &s = SPECIALS[i];
        if (rd8(c->r[14] + s.flag) != 1) continue;
        const uint32_t changed = rd16(c->r[14] + 422);
        uint32_t setter = 0;
        if (s.both) {
            if ((changed & 0x04u) && (changed & 0x01u)) setter = s.first;
        } else if (s.first == s.second) {
            setter = s.first;
        } else if (changed & 0x01u) {
            setter = s.first;
        } else if (changed & 0x04u) {
            setter = s.second;
        }
        if (!setter) continue;
        if (s.facing >= 0) wr8(c->r[14] + obj::FACING, (uint32_t)s.facing);
        c->r[4] = c->r[14];
        GCALL(c, img(m, setter), img(m, s.ret));
        wr8(c->r[14] + s.flag, c->r[13]);
        c->r[0] = 1;
        pop_saves(c, vs::SAVES_06081696);
        RTS(c);
    }
    c->r[0] = c->r[13];
    pop_saves(c, vs::SAVES_06081696);
    RTS(c);
}

// 06081818 (canonical): the checks dispatcher of actor R4, while its reaction byte is 0: bit 0 (result
// ignored), bit 2, bit 4 (no check), bit 1 and bit 3 of +273, read afresh before each test; a check
// that set an action (R0 low byte non-zero) ends the dispatch.
SH2_BODY(eng_06081818, vs::F_06081818)
void eng_06081818(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06081818);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0608132E), img(m, 0x06081830u));
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06081696), img(m, 0x0608183Eu));
        if (c->r[0] & 0xFFu) goto done;
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);  // bit 4 selects no check
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060814BE), img(m, 0x06081856u));
        if (c->r[0] & 0xFFu) goto done;
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06081624), img(m, 0x06081868u));
    }
done:
    pop_saves(c, vs::SAVES_06081818);
    RTS(c);
}

// 06081872 (canonical): the motion step of actor R4: kind A's own routines for the modes 17 and 26 to
// 29, the common motion step for the others; then the checks once more when +274 is 1 (cleared).
SH2_BODY(eng_06081872, vs::F_06081872)
void eng_06081872(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06081818);
    c->r[14] = c->r[4];
    uint32_t routine = img(m, vs::F_0606A534), ret = img(m, 0x060818E0u);
    switch (rd8(c->r[14] + act::MOTION)) {
    case 17: routine = img(m, vs::F_060801DC), ret = img(m, 0x06081898u); break;
    case 26: routine = img(m, vs::F_0608059C), ret = img(m, 0x060818A4u); break;
    case 27: routine = img(m, vs::F_06080636), ret = img(m, 0x060818B0u); break;
    case 28: routine = img(m, vs::F_060806B4), ret = img(m, 0x060818BCu); break;
    case 29: routine = img(m, vs::F_06080DA0), ret = img(m, 0x060818C8u); break;
    default: break;
    }
    c->r[4] = c->r[14];
    GCALL(c, routine, ret);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06081818), img(m, 0x060818F2u));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, vs::SAVES_06081818);
    RTS(c);
}

namespace {

// The shatter's thirteen pieces in the order they are made: the offset factors in front (kx, by the
// drawn X scale and the side) and above (ky, by the drawn Y scale), and the animation.
struct shatter_piece {
    int32_t kx, ky;
    uint8_t animation;
};
const shatter_piece PIECES[13] = {
    {0x800, 0x4800, 243},  {0x1400, 0x4200, 244},  {-0x1000, 0x4200, 245}, {0, 0x3C00, 246},
    {0x1600, 0x3000, 247}, {-0x1400, 0x3000, 248}, {0x1400, 0x2000, 249},  {-0x1400, 0x1C00, 250},
    {0x400, 0x2000, 251},  {0x2000, 0x1000, 252},  {-0xA00, 0x1000, 253},  {0x1400, 0x400, 255},
    {-0x1C00, 0x400, 254},
};
const uint32_t SHATTER_RET = 0x06080228u;  // return point of the first piece's spawn; 0x1E per piece

}  // namespace

// The shatter's request fields common to its pieces (R11 = 0 in both modules' copies): the fighter's
// depth, scale, colour, facing and draw-order bias, no speeds, the fall 0x4000, its owner.
void eng_shatter_request(uint32_t q, uint32_t a) {
    wr32(q + 12, rd32(a + act::DEPTH));
    wr32(q + 24, 0);
    wr32(q + 20, 0);
    wr32(q + 16, 0);
    wr32(q + 28, 0);
    wr32(q + 32, 0x4000);
    wr32(q + 36, 0);
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 54, 28);
    wr16(q + 50, rd16(a + act::COLOUR));
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    wr32(q + 0, a);
}

// 060801DC (canonical): motion mode 17 of a kind-A actor R4, the shatter: once its animation has
// ended, thirteen falling pieces of its own sprite spread over its drawn body, and its task ends.
// R14 = the actor, R13 = the request, R11 = 0. 060801E8 is the rest, entered with R14 = the actor, R0 = 88
// and R14 to R11 pushed.
SH2_BODY(eng_060801DC, vs::F_060801DC, vs::F_060801E8)
void eng_060801DC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060801E8) {
        push_saves(c, vs::SAVES_060801DC, 4);
    } else {
        push_saves(c, vs::SAVES_060801DC);
        c->r[14] = c->r[4];
        c->r[0] = 88;
    }
    if ((int8_t)rd8(c->r[14] + c->r[0]) == 1) {
        c->r[11] = 0;
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        eng_shatter_request(c->r[13], c->r[14]);
        for (c->r[12] = 0; c->r[12] < 13; ++c->r[12]) {
            const shatter_piece &p = PIECES[c->r[12]];
            const int32_t side = 2 * (int32_t)(int8_t)rd8(c->r[14] + act::FACING) - 1;
            const uint32_t hx = (uint32_t)((int32_t)(int16_t)rd16(c->r[14] + act::SCALE_X) * side);
            const uint32_t hy = (uint32_t)(int32_t)(int16_t)rd16(c->r[14] + act::SCALE_Y);
            wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - hx * (uint32_t)p.kx);
            wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - hy * (uint32_t)p.ky);
            wr8(c->r[13] + 52, p.animation);
            c->macl = hy * (uint32_t)p.ky;
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_060792C8), img(m, SHATTER_RET + 0x1Eu * c->r[12]));
        }
        wr16(c->r[14] + act::STATE, 2);
    }
    pop_saves(c, vs::SAVES_060801DC);
    RTS(c);
}

// 0608059C (canonical): motion mode 26 of a kind-A actor R4, the standing specials: on the first tick
// of the frames 2, 10 and 18 a burst (animation 65, twice the scale, the opposite facing); at the end
// of the animation the standing action as a tail call. R14 = the actor.
SH2_BODY(eng_0608059C, vs::F_0608059C)
void eng_0608059C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06081818);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 &&
        (rd8(c->r[14] + act::FRAME) == 2 || rd8(c->r[14] + act::FRAME) == 10 ||
         rd8(c->r[14] + act::FRAME) == 18)) {
        const uint32_t a = c->r[14], q = bss(m, vs::SPAWN_REQUEST);
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        for (uint32_t o = 36; o >= 16; o -= 4) wr32(q + o, 0);
        wr16(q + 42, rd16(a + act::SCALE) << 1);
        wr8(q + 52, 65);
        wr8(q + 54, 0);
        wr16(q + 50, 0x80);
        wr8(q + 55, 1u - rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        c->r[4] = q;
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x06080604u));
    }
    c->r[4] = c->r[14];
    const bool ended = (int8_t)rd8(c->r[14] + act::ANIM_END) == 1;
    pop_saves(c, vs::SAVES_06081818);
    if (ended) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}

// 06080636 (canonical): motion mode 27 of a kind-A actor R4, the leap, a leaf: the forward speed
// brakes by +148 down to the raw 1, the height follows +140 with the gravity +152, and at or below the
// floor the landing follows as a tail call.
SH2_BODY(eng_06080636, vs::F_06080636)
void eng_06080636(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if ((int32_t)rd32(a + act::VX) > 1)
        wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
    else
        wr32(a + act::VX, 1);
    if ((int8_t)rd8(a + act::FACING) != 0)
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) GJUMP(c, img(m, vs::F_0606BDB8));
    RTS(c);
}

namespace {

// Kind B's own command recognisers: table, slot, return point.
const recogniser KIND_B_RECOGNISERS[] = {
    {0x060D77E4u, 8, 0x06083F36u},  {0x060D7880u, 10, 0x06083F3Eu}, {0x060D7892u, 11, 0x06083F46u},
    {0x060D78E6u, 12, 0x06083F4Eu}, {0x060D7916u, 13, 0x06083F56u}, {0x060D7A2Au, 14, 0x06083F5Eu},
    {0x060D7A42u, 15, 0x06083F66u}, {0x060D7ADEu, 16, 0x06083F6Eu}, {0x060D7AFCu, 17, 0x06083F76u},
    {0x060D7B56u, 18, 0x06083F7Eu}, {0x060D7B74u, 19, 0x06083F86u}, {0x060D78CEu, 20, 0x06083F8Eu},
    {0x060D78C2u, 21, 0x06083F96u},
};

}  // namespace

// 06083F1C (canonical): the command-recogniser update of a kind-B actor R4: the five standard
// recognisers, then the kind's own slots 8 and 10 to 21 with R13 = the recogniser. R14 = the actor.
SH2_BODY(eng_06083F1C, vs::F_06083F1C)
void eng_06083F1C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060812E0);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606DF66), img(m, 0x06083F2Au));
    c->r[13] = img(m, vs::F_06069058);
    for (const recogniser &r : KIND_B_RECOGNISERS) {
        c->r[4] = c->r[14];
        c->r[5] = img(m, r.table);
        c->r[6] = r.slot;
        GCALL(c, c->r[13], img(m, r.ret));
    }
    pop_saves(c, vs::SAVES_060812E0);
    RTS(c);
}
