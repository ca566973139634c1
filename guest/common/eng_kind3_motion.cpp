// Motion routines of the third character kind, one per motion mode, run once per frame with actor R4:
// the jump of modes 26, the dash of 27, the dives of 29 and 30, the countdown of 39 and the floor wait
// of 40. Horizontal movement follows the facing +187 (facing 1 moves toward smaller X); the actor has
// landed when its height +128 has reached its floor +120 (signed). Spawns go through the shared spawn
// request record.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// X of actor a moves by v along its facing.
void move_x(uint32_t a, uint32_t v) {
    uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

bool landed(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR);
}

// The landing: height onto the floor, the next animation step from its first frame.
void land(sh2_ctx *c, uint32_t a) {
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
    c->r[5] = 0;
    wr16(a + act::FRAME_TIMER, c->r[5]);
}

// s(F) x the signed width +166: -width for facing 0, +width for facing 1.
uint32_t mirrored_width(sh2_ctx *c) {
    uint32_t s = 2u * (uint32_t)(int32_t)(int8_t)rd8(c->r[14] + act::FACING) - 1u;
    c->macl = s * rds16(c->r[14] + act::SCALE_X);
    return c->macl;
}

}  // namespace

namespace {

// Mode 26 from the height step on: height += R3, the landing (only while the animation byte +92 reads
// 255) ending in the landing dust, and the end test.
void jump_height(sh2_ctx *c, const sh2_reloc *m, bool airborne) {
    if (airborne) {
        wr32(c->r[4] + 128, rd32(c->r[4] + 128) + c->r[3]);
        if (landed(c->r[4]) && rd8(c->r[4] + 92) == 255) {
            land(c, c->r[4]);
            wr8(c->r[4] + 282, rd8(c->r[4] + 282) + 1);
            uint32_t R = bss(m, vs::SPAWN_REQUEST);
            gspawn_request_from(R, c->r[4]);
            c->r[4] = R;
            GJUMP(c, img(m, vs::F_06079724));
        }
    }
    if (rds8(c->r[4] + 88) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}

}  // namespace

// 06085528: mode 26, the jump of actions 216 and 217. From step 7 on (until the one landing) the actor
// rises with its forward speed run down by +148, the acceleration turns to 0x3000 at the top, and the
// landing (only while the animation byte +92 reads 255) ends in the landing dust. 0608552C goes on
// with R3 = the landing count +282; 06085592 with R3 = the new height speed (R0 = 140, R5 = 0).
SH2_BODY(eng_06085528, vs::F_06085528, vs::F_0608552C, vs::F_06085592)
void eng_06085528(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06085592) return jump_height(c, m, true);
    if (entry != vs::F_0608552C) c->r[3] = rds8(c->r[4] + 282);
    const bool airborne = c->r[3] == 0 && rd8(c->r[4] + 87) > 6;
    if (airborne) {
        c->r[5] = 0;
        if ((int32_t)rd32(c->r[4] + 140) < 0) {
            c->r[2] = rd32(c->r[4] + 136);
            c->r[2] = (int32_t)c->r[2] > 0 ? c->r[2] + rd32(c->r[4] + 148) : 0;
            wr32(c->r[4] + 136, c->r[2]);
            move_x(c->r[4], c->r[2]);
        } else {
            wr32(c->r[4] + 152, 0x3000);
        }
        c->r[0] = 140;
        c->r[3] = rd32(c->r[4] + c->r[0]) + rd32(c->r[4] + 152);
        wr32(c->r[4] + c->r[0], c->r[3]);
    }
    jump_height(c, m, airborne);
}

// 06085612: mode 27, the dash of actions 218 (steps 3 to 8) and 219 (steps 3 to 20): in every frame of
// the window the actor moves and registers its hit box; on the first frame of each step it spawns the
// 320-byte trail object that carries the action and step.
SH2_BODY(eng_06085612, vs::F_06085612)
void eng_06085612(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085612);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, vs::SAVES_06085612);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    c->r[13] = rd8(c->r[14] + act::FRAME);
    c->r[2] = rd8(c->r[14] + act::ACTION);
    bool window =
        (int32_t)c->r[13] > 2 && ((c->r[2] == 218 && c->r[13] <= 8) || (c->r[2] == 219 && c->r[13] <= 20));
    if (window) {
        move_x(c->r[14], rd32(c->r[14] + act::VX));
        uint32_t B = bss(m, vs::BOX_REQUEST);
        wr8(B + 4, 220);
        wr8(B + 5, 26);
        wr16(B + 6, 16);
        wr16(B + 8, 0xFFF0);
        wr16(B + 10, 0);
        wr16(B + 12, 16);
        wr16(B + 14, 16);
        wr16(B + 16, 8);
        wr16(B + 18, 32);
        wr16(B + 20, 0);
        wr16(B + 22, 0);
        c->r[4] = c->r[14];
        c->r[5] = B;
        GCALL(c, img(m, vs::F_0606F1D8), img(m, 0x06085690u));
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
            uint32_t R = bss(m, vs::SPAWN_REQUEST);
            wr32(R + 0, c->r[14]);
            wr32(R + 4, rd32(c->r[14] + act::X));
            wr32(R + 8, rd32(c->r[14] + act::HEIGHT));
            wr32(R + 12, rd32(c->r[14] + act::DEPTH));
            for (uint32_t k = 16; k <= 36; k += 4) wr32(R + k, 0);
            wr16(R + 42, rd16(c->r[14] + act::SCALE));
            wr16(R + 48, 8);
            wr8(R + 52, rd8(c->r[14] + act::ACTION));
            wr8(R + 53, rd8(c->r[14] + act::FRAME));
            wr8(R + 54, 59);
            wr16(R + 50, rd16(c->r[14] + act::COLOUR) | 0x1800u);
            wr8(R + 55, rd8(c->r[14] + act::FACING));
            wr16(R + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
            c->r[4] = R;
            pop_saves(c, vs::SAVES_06085612);
            GJUMP(c, img(m, vs::F_060793C4));
        }
    }
    pop_saves(c, vs::SAVES_06085612);
    RTS(c);
}

// 06085764: mode 29, the dive of action 222. In step 1 a contact (+284 & 7) turns it into the rebound
// jump of action 224 (speeds not cleared); otherwise the actor flies straight without gravity and
// lands with the landing dust.
SH2_BODY(eng_06085764, vs::F_06085764)
void eng_06085764(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085612);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + act::FRAME) == 1) {
        if ((rd8(c->r[14] + act::CONTACTS) & 7) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0608578Cu));
            wr8(c->r[14] + act::ACTION, 224);
            wr8(c->r[14] + act::MOTION, 5);
            wr8(c->r[14] + act::CROUCH, c->r[13]);
            wr8(c->r[14] + act::AIR_JUMPS, c->r[13]);
            wr32(c->r[14] + act::VX, 0x28000);
            wr32(c->r[14] + act::VHEIGHT, 0xFFFC0000u);
            wr32(c->r[14] + act::AHEIGHT, 0x4000);
        } else {
            move_x(c->r[14], rd32(c->r[14] + act::VX));
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
            if (landed(c->r[14])) {
                land(c, c->r[14]);
                uint32_t R = bss(m, vs::SPAWN_REQUEST);
                gspawn_request_from(R, c->r[14]);
                c->r[4] = R;
                GCALL(c, img(m, vs::F_06079724), img(m, 0x06085824u));
            }
        }
    }
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_06085612);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    pop_saves(c, vs::SAVES_06085612);
    RTS(c);
}

namespace {

// The common fields of mode 30's trail (kind 8) and landing (kind 66) requests.
void dive_request(sh2_ctx *c, uint32_t R, uint32_t kind, uint32_t order) {
    wr32(R + 12, rd32(c->r[14] + act::DEPTH));
    wr16(R + 42, 2u * rd16(c->r[14] + act::SCALE));
    wr8(R + 52, kind);
    wr8(R + 54, 0);
    wr16(R + 50, 0x1840);
    wr8(R + 55, rd8(c->r[14] + act::FACING));
    wr16(R + 46, order);
}

void dive_landing(sh2_ctx *c, const sh2_reloc *m);

// Mode 30 after the companion: the dive of step 2 with its trail and its landing bursts. R11 holds
// s(F) x width across the spawns, R12 counts the bursts.
void dive_body(sh2_ctx *c, const sh2_reloc *m) {
    if (rd8(c->r[14] + act::FRAME) == 2) {
        move_x(c->r[14], rd32(c->r[14] + act::VX));
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
        c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
        c->r[0] = 3;
        GCALL(c, k0::F_0601B7A4, img(m, 0x06085934u));
        uint32_t R = bss(m, vs::SPAWN_REQUEST);
        if (c->r[0] == 0) {
            dive_request(c, R, 8, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
            c->r[11] = mirrored_width(c);
            c->r[13] = rds16(c->r[14] + act::SCALE_Y);
            wr32(R + 4, rd32(c->r[14] + act::X) - c->r[11] * 0x4800u);
            wr32(R + 8, rd32(c->r[14] + act::HEIGHT));
            c->r[4] = R;
            GCALL(c, img(m, vs::F_060791C2), img(m, 0x06085976u));
            wr32(R + 4, rd32(c->r[14] + act::X) - c->r[11] * 0x1800u);
            wr32(R + 8, rd32(c->r[14] + act::HEIGHT) - (c->r[13] << 14));
            c->r[4] = R;
            GCALL(c, img(m, vs::F_060791C2), img(m, 0x06085998u));
            wr32(R + 4, rd32(c->r[14] + act::X));
            wr32(R + 8, rd32(c->r[14] + act::HEIGHT) - (c->r[13] << 14));
            c->r[4] = R;
            GCALL(c, img(m, vs::F_060791C2), img(m, 0x060859B4u));
            wr32(R + 4, rd32(c->r[14] + act::X) + c->r[11] * 0x0800u);
            c->macl = c->r[13] * 0x2800u;
            wr32(R + 8, rd32(c->r[14] + act::HEIGHT) - c->macl);
            c->r[4] = R;
            GCALL(c, img(m, vs::F_060791C2), img(m, 0x060859DAu));
        }
        return dive_landing(c, m);
    }
    pop_saves(c, vs::SAVES_06085840);
    RTS(c);
}

// 06085A38: the trail's second half, which a copy of the routine reaches by a plain jump after the
// second piece, the frame pushed and the registers as found: R2 = the signed size +168 << 8, R3 = the
// height, R11 = the trail spawner, R13 = the spawn request (its +4 already the actor's x), R14 = the
// actor. Pieces 3 and 4 go through R11; the landing test follows.
void dive_trail_tail(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t R = c->r[13];
    wr32(R + 8, c->r[3] - (c->r[2] << 6));
    c->r[4] = R;
    GCALL(c, c->r[11], img(m, 0x060859B4u));
    wr32(R + 4, rd32(c->r[14] + act::X) + mirrored_width(c) * 0x0800u);
    c->macl = rds16(c->r[14] + act::SCALE_Y) * 0x2800u;
    wr32(R + 8, rd32(c->r[14] + act::HEIGHT) - c->macl);
    c->r[4] = R;
    GCALL(c, c->r[11], img(m, 0x060859DAu));
    dive_landing(c, m);
}

// The landing of step 2: sound effect 23 and the two bursts of three; then the routine's end.
void dive_landing(sh2_ctx *c, const sh2_reloc *m) {
    uint32_t R = bss(m, vs::SPAWN_REQUEST);
    if (landed(c->r[14])) {
        land(c, c->r[14]);
        c->r[4] = 23;
        GCALL(c, k0::F_060082B4, img(m, 0x060859F6u));
        dive_request(c, R, 66, rd16(c->r[14] + act::DEPTH_BIAS));
        wr32(R + 16, 0xC000);
        wr32(R + 20, 0xC000);
        wr32(R + 24, 0xC000);
        c->r[11] = mirrored_width(c);
        wr32(R + 4, rd32(c->r[14] + act::X) - c->r[11] * 0x0800u);
        wr32(R + 8, rd32(c->r[14] + act::HEIGHT));
        for (c->r[12] = 3; c->r[12] != 0; c->r[12]--) {
            c->r[4] = R;
            GCALL(c, img(m, vs::F_0607989C), img(m, 0x06085A3Cu));
        }
        wr32(R + 4, rd32(c->r[14] + act::X) - (c->r[11] << 14));
        wr32(R + 8, rd32(c->r[14] + act::HEIGHT));
        for (c->r[12] = 3; c->r[12] != 0; c->r[12]--) {
            c->r[4] = R;
            GCALL(c, img(m, vs::F_0607989C), img(m, 0x06085A6Au));
        }
    }
    pop_saves(c, vs::SAVES_06085840);
    RTS(c);
}

}  // namespace

// 06085840: mode 30, the dive of action 223. On the first frame of step 0 it sets up the companion
// object (handler 0607D932) linked through +196; a full task table leaves the actor without one.
SH2_BODY(eng_06085840, vs::F_06085840, vs::F_06085A38)
void eng_06085840(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06085A38) return dive_trail_tail(c, m);
    push_saves(c, vs::SAVES_06085840);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, vs::SAVES_06085840);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(c->r[14] + act::FRAME) == 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, img(m, 0x06085868u));
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = img(m, vs::F_0607D932);
        GCALL(c, k0::F_06009478, img(m, 0x06085874u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x06085880u));
            c->r[4] = c->r[13] + 76;
            GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x06085888u));
            c->r[4] = c->r[13] + 100;
            GCALL(c, img(m, vs::F_0606DE32), img(m, 0x06085890u));
            c->r[4] = c->r[13] + 120;
            GCALL(c, img(m, vs::F_0606DE54), img(m, 0x06085898u));
            c->r[4] = c->r[13] + 196;
            GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060858A0u));
            wr32(c->r[13] + 8, c->r[14]);
            wr16(c->r[13] + 84, 88);
            wr8(c->r[13] + 259, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + 261, rd8(c->r[14] + act::SAVED_SIDE));
            wr16(c->r[13] + 164, rd16(c->r[14] + act::SCALE));
            wr8(c->r[13] + 187, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + 174, rd16(c->r[14] + act::DEPTH_BIAS));
            wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x060858D0u));
        }
    }
    dive_body(c, m);
}

// 06085492: mode 39, the countdown of action 54 in +156; at its end the actor stands, and with the
// counter +180 at 0 goes straight on into the paid action 226.
SH2_BODY(eng_06085492, vs::F_06085492)
void eng_06085492(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085492);
    c->r[14] = c->r[4];
    c->r[0] = 156;
    c->r[3] = rd32(c->r[14] + c->r[0]) - 1u;
    wr32(c->r[14] + c->r[0], c->r[3]);
    if ((int32_t)c->r[3] > 0) {
        pop_saves(c, vs::SAVES_06085492);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x060854ACu));
    c->r[4] = c->r[14];
    if (rd16(c->r[14] + act::MODE_TIMER) == 0) {
        pop_saves(c, vs::SAVES_06085492);
        GJUMP(c, img(m, vs::F_0608545C));
    }
    pop_saves(c, vs::SAVES_06085492);
    RTS(c);
}

// 060854DC: mode 40, the floor wait of action 184: the animation end stands the actor up; a press of
// 0x04 in step 0 starts action 185.
SH2_BODY(eng_060854DC, vs::F_060854DC)
void eng_060854DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    if (rd8(c->r[4] + act::FRAME) == 0 && (rd16(c->r[4] + act::PRESSED) & 0x04u) != 0)
        GJUMP(c, img(m, vs::F_060851E2));
    RTS(c);
}
