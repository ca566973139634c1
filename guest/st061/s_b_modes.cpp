// The short motion modes 26 to 31 of character kinds C and D (the same rules at each kind's own
// entries): X moves during chosen animation frames, three of them under gravity with one landing (the
// landing dust from GAME.BIN), and the end of the animation returns the actor to standing. Modes 27, 29
// and 30, which other stages hold, are written once in guest/common/stage_st061.cpp (kind D's are kind
// C's code a second time).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LANDINGS = act::PHASE;        // u8 landings of the current action
constexpr uint32_t FOLLOW_UP = act::MODE_TIMER;  // s16 mode 28: 1 = the follow-up was asked for
constexpr uint32_t DESC = game::SPAWN_REQUEST;

void forward(uint32_t a) {
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}
void backward(uint32_t a) {
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x - v : x + v);
}

enum mode26_from { M26_HEAD, M26_ADD, M26_FORWARD };

// Mode 26 from its start, from kind C's add of the forward step of facing 0 (R0 = 124, R3 = the X
// speed) or from kind D's forward step.
void mode26(sh2_ctx *c, mode26_from from) {
    const uint32_t a = c->r[4];
    if (from == M26_ADD) {
        wr32(a + c->r[0], rd32(a + c->r[0]) + c->r[3]);
        goto back;
    }
    if (from == M26_FORWARD) {
        forward(a);
        goto back;
    }
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    if (rd8(a + act::FRAME) < 2) forward(a);
back:
    if (rd8(a + act::FRAME) == 3) backward(a);
    RTS(c);
}

void leave28(sh2_ctx *c) {
    pop_saves(c, st061::SAVES_0609BF62);
    if (rd8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// Mode 28 from its start or from its height step (R0 = 140, R3 = the height acceleration); `base` is
// the routine's entry, its return points count from it.
void mode28(sh2_ctx *c, bool at_height, uint32_t base) {
    if (at_height) goto height;
    push_saves(c, st061::SAVES_0609BF62);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) == 0xDA) {
        const uint32_t a = c->r[14];
        const uint32_t frame = rd8(a + act::FRAME);
        if (frame == 1 || frame == 2 || (frame == 0 && (int32_t)rds16(a + act::FRAME_TIMER) > 0)) {
            if (rd16(a + act::PRESSED) & 0x0004u) wr16(a + FOLLOW_UP, 1);
        }
        if (rds16(a + FOLLOW_UP) == 1 && rd8(a + act::FRAME) == 2 && rds16(a + act::FRAME_TIMER) == 4) {
            c->r[4] = a;
            GCALL(c, game::F_0606C5F0, base + 0x9Cu);
            wr8(c->r[14] + act::ACTION, 0xDB);
        }
    }
    {
        const uint32_t a = c->r[14];
        const uint32_t action = rd8(a + act::ACTION);
        if (rd8(a + LANDINGS) != 0 || !((action == 0xDA && rd8(a + act::FRAME) != 0) || action == 0xDB)) {
            c->r[4] = a;
            leave28(c);
            return;
        }
        if ((int32_t)rd32(a + act::VHEIGHT) > 0) wr32(a + act::AHEIGHT, 0x2000u);
        c->r[4] = rd32(a + act::VX);
        GCALL(c, k0::F_0601BBBC, base + 0xE0u);
    }
    {
        const uint32_t a = c->r[14];
        if ((int32_t)c->r[0] < 0x10000) wr32(a + act::AX, 0);
        forward(a);
        wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
    }
// R0 = 140 and R3 = the height acceleration here: the shared arc's height step.
height:
    if (stage_arc_fall(c->r[14])) {
        pop_saves(c, st061::SAVES_0609BF62);
        c->r[4] = DESC;
        GJUMP(c, game::F_0607862C);
    }
    c->r[4] = c->r[14];
    leave28(c);
}

// Mode 31's end: standing and the checks again once landed and the animation is over.
void mode31_end(sh2_ctx *c, uint32_t base) {
    if (rd8(c->r[14] + LANDINGS) == 1 && rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AA00, base + 0xB2u);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
    }
    pop_saves(c, st061::SAVES_0609BF62);
    RTS(c);
}
// Its landing on a waiting frame (T set), then the end.
void mode31_landing(sh2_ctx *c, uint32_t base) {
    if (c->t) {
        const uint32_t a = c->r[14];
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        wr16(a + act::FRAME_TIMER, 0);
        wr8(a + LANDINGS, rd8(a + LANDINGS) + 1u);
        wr32(DESC + 4, rd32(a + act::X));
        wr32(DESC + 8, rd32(a + act::HEIGHT));
        wr32(DESC + 12, rd32(a + act::DEPTH));
        wr16(DESC + 42, rd16(a + act::SCALE));
        wr8(DESC + 55, rd8(a + act::FACING));
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
        c->r[4] = DESC;
        GCALL(c, game::F_0607862C, base + 0x96u);
    }
    mode31_end(c, base);
}
// Mode 31: nothing on frame 0; the jump with its one landing, then standing and the checks again.
void mode31(sh2_ctx *c, uint32_t base) {
    push_saves(c, st061::SAVES_0609BF62);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::FRAME) == 0) {
        pop_saves(c, st061::SAVES_0609BF62);
        RTS(c);
        return;
    }
    if (rd8(c->r[14] + LANDINGS) == 0) {
        forward(c->r[14]);
        if (stage_arc_fall(c->r[14])) {
            c->r[4] = DESC;
            GCALL(c, game::F_0607862C, base + 0x96u);
        }
    }
    mode31_end(c, base);
}

}  // namespace

// Kind C.
SH2_ENTRY void st061_0609C3A4(sh2_ctx *c) {
    mode26(c, M26_HEAD);
}
SH2_ENTRY void st061_0609C3CC(sh2_ctx *c) {
    mode26(c, M26_ADD);
}
// Modes 27, 29 and 30: the code other stages hold (kind C's mode 27 is kind D's code again).
SH2_SAME(0x0609C410, st061_0609E864)
SH2_SAME(0x0609C430, st061_0609C430)
SH2_ENTRY void st061_0609C520(sh2_ctx *c) {
    mode28(c, false, 0x0609C520u);
}
SH2_ENTRY void st061_0609C624(sh2_ctx *c) {
    mode28(c, true, 0x0609C520u);
}
SH2_SAME(0x0609C6B6, st061_0609C6B6)
SH2_SAME(0x0609C6EE, st061_0609C6EE)
SH2_ENTRY void st061_0609C740(sh2_ctx *c) {
    mode31(c, 0x0609C740u);
}

// Kind D.
SH2_ENTRY void st061_0609E7F8(sh2_ctx *c) {
    mode26(c, M26_HEAD);
}
// 0609E818: the forward step of frames 0 and 1 (T = facing 0), then the frame-3 test.
SH2_ENTRY void st061_0609E818(sh2_ctx *c) {
    mode26(c, M26_FORWARD);
}
SH2_SAME(0x0609E864, st061_0609E864)
SH2_ENTRY void st061_0609E974(sh2_ctx *c) {
    mode28(c, false, 0x0609E974u);
}
SH2_SAME(0x0609EB0A, st061_0609C6B6)
SH2_SAME(0x0609EB42, st061_0609C6EE)
SH2_ENTRY void st061_0609EB94(sh2_ctx *c) {
    mode31(c, 0x0609EB94u);
}
// 0609EBF0: the landing when T (a waiting frame), then the end.
SH2_ENTRY void st061_0609EBF0(sh2_ctx *c) {
    mode31_landing(c, 0x0609EB94u);
}
