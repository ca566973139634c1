// Kind B's motion routines of modes 26 to 31, run once per frame with actor R4: the two throws (modes
// 26 and 30, each a 320-byte object created at one frame of the animation), the standing move of mode
// 27, the leap of mode 28, the dive of mode 29 and the hop of mode 31. The horizontal move is X += +136
// for facing 0, X -= +136 otherwise; sgn = 2 x facing - 1.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// (2F - 1) x the signed halfword at +off of actor a, left in MACL as the guest's multiply does.
uint32_t facing_times(sh2_ctx *c, uint32_t a, uint32_t off) {
    c->macl = (2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u) * rds16(a + off);
    return c->macl;
}

void move_x(uint32_t a) {
    const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

}  // namespace

// 060826DE (R0 = 88, then a push chain to the body at 060826E8; R13 = R4 set at 060826E4): mode 26, the
// throw of action 217. At the first tick of frame 17 a type-0 object of step 6 (three quarters of the
// actor's scale) 0x5800 x X scale in front, sound effect 23, and, whether or not it was created, four
// dust clouds from the same point. The end flag at R13 + R0 is tested first.
SH2_BODY(eng_060826DE, vs::F_060826DE, vs::F_060826E0, vs::F_060826E2, vs::F_060826E4, vs::F_060826E8)
void eng_060826DE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_060826DE;
    const int at = entry == vs::F_060826DE || entry == vs::F_060826E0 ? 0
                   : entry == vs::F_060826E2                          ? 1
                   : entry == vs::F_060826E4                          ? 2
                                                                      : 3;
    if (entry == vs::F_060826DE) c->r[0] = 88;
    push_saves(c, S, at);
    if (at <= 2) c->r[13] = c->r[4];
    if (rd8(c->r[13] + c->r[0]) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd16(c->r[13] + 84) != 0 || rd8(c->r[13] + 87) != 17) {
        pop_saves(c, S);
        RTS(c);
    }
    ENG_CREATE_OBJECT(img(m, vs::F_0607C6E2), img(m, 0x06082700u));
    if (c->r[14] != 0) {
        wr8(c->r[14] + 186, 0);
        wr8(c->r[14] + 86, 71);
        wr8(c->r[14] + 263, 6);
        wr16(c->r[14] + 160, 0x1840);
        wr32(c->r[14] + 124, rd32(c->r[13] + 124) - facing_times(c, c->r[13], 166) * 0x5800u);
        wr32(c->r[14] + 128, rd32(c->r[13] + 128));
        wr32(c->r[14] + 132, rd32(c->r[13] + 132));
        for (uint32_t off = 156; off >= 136; off -= 4) wr32(c->r[14] + off, 0);
        wr8(c->r[14] + 187, rd8(c->r[13] + 187));
        wr16(c->r[14] + 174, rd16(c->r[13] + 174));
        wr16(c->r[14] + 164, (uint32_t)((int32_t)rds16(c->r[13] + 164) / 4) * 3u);
        wr8(c->r[14] + 259, rd8(c->r[13] + 259));
        wr8(c->r[14] + 261, rd8(c->r[13] + 261));
        c->r[4] = c->r[13];
        c->r[5] = c->r[14];
        GCALL(c, img(m, vs::F_0607052C), img(m, 0x060827A6u));
        c->r[4] = 23;
        GCALL(c, k0::F_060082B4, img(m, 0x060827AEu));
    }
    c->r[12] = bss(m, vs::SPAWN_REQUEST);
    wr32(c->r[12] + 4, rd32(c->r[13] + 124) - facing_times(c, c->r[13], 166) * 0x5800u);
    wr32(c->r[12] + 8, rd32(c->r[13] + 128));
    wr32(c->r[12] + 12, rd32(c->r[13] + 132));
    wr32(c->r[12] + 24, 0x10000);
    wr32(c->r[12] + 20, 0x10000);
    wr32(c->r[12] + 16, 0x10000);
    wr16(c->r[12] + 42, 2u * rds16(c->r[13] + 164));
    wr8(c->r[12] + 52, 66);
    wr8(c->r[12] + 54, 0);
    wr16(c->r[12] + 50, 0x1840);
    wr8(c->r[12] + 55, rd8(c->r[13] + 187));
    wr16(c->r[12] + 46, rd16(c->r[13] + 174));
    c->r[4] = c->r[12];
    GCALL(c, img(m, vs::F_0607989C), img(m, 0x06082806u));
    c->r[4] = c->r[12];
    GCALL(c, img(m, vs::F_0607989C), img(m, 0x0608280Cu));
    c->r[4] = c->r[12];
    GCALL(c, img(m, vs::F_0607989C), img(m, 0x06082812u));
    c->r[4] = c->r[12];
    GCALL(c, img(m, vs::F_0607989C), img(m, 0x06082818u));
    pop_saves(c, S);
    RTS(c);
}

// 060828DC: mode 27, the standing move of action 218: a contact (bit 0 of +284) drops it into the fall
// (action 219, mode 2, no speed) before the end flag is looked at; the end flag stands the actor.
SH2_BODY(eng_060828DC, vs::F_060828DC)
void eng_060828DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060828DC;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::CONTACTS) & 1u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060828F0u));
        wr8(c->r[14] + act::ACTION, 219);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(c->r[14] + act::CROUCH, 0);
        wr32(c->r[14] + act::VX, 0);
        wr32(c->r[14] + act::VHEIGHT, 0);
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    if (rd8(c->r[4] + 88) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}

// 06082928: mode 28, the leap of actions 226 and 227. From frame 2 on and until the one landing: rising,
// the forward speed is run down by +148 (0 once it is not positive) and moves the actor; falling, the
// gravity turns to 0x3000 and the actor keeps its X. The landing needs the floor and a held frame
// (+92 = 255): the next frame, the landing count +282 and the dust pair end the routine.
SH2_BODY(eng_06082928, vs::F_06082928)
void eng_06082928(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::PHASE) == 0 && (int32_t)(int8_t)rd8(a + act::FRAME) > 1) {
        if ((int32_t)rd32(a + act::VHEIGHT) >= 0) {
            wr32(a + act::AHEIGHT, 0x3000);
        } else {
            c->r[2] = rd32(a + act::VX);
            c->r[2] = (int32_t)c->r[2] > 0 ? c->r[2] + rd32(a + act::AX) : 0;
            wr32(a + act::VX, c->r[2]);
            move_x(a);
        }
        c->r[3] = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
        wr32(a + act::VHEIGHT, c->r[3]);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + c->r[3]);
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) &&
            rd8(a + act::FRAME_LEN) == 0xFF) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::PHASE, rd8(a + act::PHASE) + 1u);
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            gspawn_request_from(c->r[4], a);
            GJUMP(c, img(m, vs::F_06079724));
        }
    }
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}

// 06082A28: mode 29, the dive of actions 220 (+148 = 0) and 222 (+148 = 1, +152 the start height). It
// moves in frame 1 or a held frame (+92 = 255): the first variant turns into the bounce-back action 221
// on a contact; the floor stops it with the dust pair. At the end flag the second variant rebounds
// (action 223, rising by the start height / 20, at least 2.0), the first stands.
//
// `zero_r13`: the copy that keeps 0 in R13 and calls the animation restart directly (TVS.BIN's), where
// the other keeps the restart's address in R13 and calls through it; `inner`: that copy entered at its
// test of the contact with R0 = +148, R14 = the actor and the frame built.
void eng_kind2_dive(sh2_ctx *c, const sh2_reloc *m, bool zero_r13, bool inner) {
    const sh2_saves &S = vs::SAVES_06082A28;
    const uint32_t restart = img(m, vs::F_0606D6E8);
    if (inner) goto contact;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = zero_r13 ? 0 : restart;
    if (rd8(c->r[14] + act::FRAME) == 1 || rd8(c->r[14] + act::FRAME_LEN) == 0xFF) {
        if (zero_r13) {
            c->r[0] = rd32(c->r[14] + act::AX);
        contact:
            if (c->r[0] != 0 || !(rd8(c->r[14] + act::CONTACTS) & 7u)) goto dive;
            c->r[4] = c->r[14];
        } else if (rd32(c->r[14] + act::AX) != 0 || !(rd8(c->r[14] + act::CONTACTS) & 7u)) {
            goto dive;
        }
        GCALL(c, zero_r13 ? restart : c->r[13], img(m, 0x06082A50u));  // R4 is the actor
        wr8(c->r[14] + act::ACTION, 221);
        wr8(c->r[14] + act::MOTION, 5);
        wr8(c->r[14] + act::CROUCH, 0);
        wr8(c->r[14] + act::AIR_JUMPS, 0);
        wr32(c->r[14] + act::VX, 0x28000);
        wr32(c->r[14] + act::VHEIGHT, 0xFFFC0000u);
        wr32(c->r[14] + act::AHEIGHT, 0x4000);
        pop_saves(c, S);
        RTS(c);
    dive:
        move_x(c->r[14]);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
            wr16(c->r[14] + act::FRAME_TIMER, 0);
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            gspawn_request_from(c->r[4], c->r[14]);
            GCALL(c, img(m, vs::F_06079724), img(m, 0x06082AC0u));
        }
    }
    if (rd8(c->r[14] + act::ANIM_END) != 1) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = c->r[14];
    if (rd32(c->r[14] + act::AX) != 1) {
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    GCALL(c, zero_r13 ? restart : c->r[13], img(m, 0x06082AD8u));
    wr8(c->r[14] + act::ACTION, 223);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x40000);
    c->r[1] = rd32(c->r[14] + act::AHEIGHT);
    c->r[0] = 20;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06082AF2u));
    wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) > (int32_t)0xFFFE0000u)
        wr32(c->r[14] + act::VHEIGHT, 0xFFFE0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x4000);
    pop_saves(c, S);
    RTS(c);
}

SH2_BODY(eng_06082A28, vs::F_06082A28)
void eng_06082A28(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_kind2_dive(c, m, false, false);
}

// 06082BC0: mode 30, the throw of action 234. At the first tick of frame 2 a type-1 object of step 35
// (one and a half times the actor's scale, lifetime 64, angle 0x3C0) leaves 0x4000 x scale in front
// and 0x3800 x scale up with the actor's own horizontal speed, owned by the actor; sound effect 34.
SH2_BODY(eng_06082BC0, vs::F_06082BC0)
void eng_06082BC0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06082BC0;
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + 87) != 2 || rd16(c->r[13] + 84) != 0) goto end;
    ENG_CREATE_OBJECT(img(m, vs::F_0607C6E2), img(m, 0x06082BDCu));
    if (c->r[14] == 0) goto end;
    wr8(c->r[14] + 186, 1);
    wr8(c->r[14] + 86, 10);
    wr8(c->r[14] + 263, 35);
    wr16(c->r[14] + 160, 0x1880);
    wr32(c->r[14] + 124, rd32(c->r[13] + 124) - (facing_times(c, c->r[13], 164) << 14));
    c->macl = rds16(c->r[13] + 164) * 0x3800u;
    wr32(c->r[14] + 128, rd32(c->r[13] + 128) - c->macl);
    wr32(c->r[14] + 132, rd32(c->r[13] + 132));
    wr32(c->r[14] + 136, rd32(c->r[13] + 136));
    wr32(c->r[14] + 144, 0);
    wr32(c->r[14] + 140, 0);
    wr32(c->r[14] + 156, 0);
    wr32(c->r[14] + 152, 0);
    wr32(c->r[14] + 148, 0);
    wr8(c->r[14] + 187, rd8(c->r[13] + 187));
    wr16(c->r[14] + 176, 0x03C0);
    wr16(c->r[14] + 174, rd16(c->r[13] + 174));
    c->r[1] = rds16(c->r[13] + 164);
    wr16(c->r[14] + 164, c->r[1] + (uint32_t)((int32_t)c->r[1] / 2));
    wr16(c->r[14] + 182, 0x40);
    wr8(c->r[14] + 259, rd8(c->r[13] + 259));
    wr8(c->r[14] + 261, rd8(c->r[13] + 261));
    wr32(c->r[14] + 8, c->r[13]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x06082CA0u));
    c->r[4] = 34;
    GCALL(c, k0::F_060082B4, img(m, 0x06082CA8u));
end:
    c->r[4] = c->r[13];
    pop_saves(c, S);
    if (rd8(c->r[4] + 88) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}

// 06082D30: mode 31, the hop of action 237: it stands at the end flag and keeps still in frame 8 (the
// landed frame); otherwise it moves, falls, is pushed back (+136 = -1.0 for the next frames) by a
// contact (+284 & 7), and a fall onto the floor puts frame 8 in place.
SH2_BODY(eng_06082D30, vs::F_06082D30)
void eng_06082D30(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    if (rd8(a + act::FRAME) == 8) RTS(c);
    move_x(a);
    c->r[2] = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
    wr32(a + act::VHEIGHT, c->r[2]);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + c->r[2]);
    if (rd8(a + act::CONTACTS) & 7u) wr32(a + act::VX, 0xFFFF0000u);
    if ((int32_t)rd32(a + act::VHEIGHT) > 0 &&
        (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        wr8(a + act::FRAME, 8);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    }
    RTS(c);
}
