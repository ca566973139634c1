// Kind A's staged spawning motions: mode 26, the ground attack that raises a fixed pattern of two or four
// of the stage's objects in front at the first tick of each animation frame 1 to 8; mode 27, the air
// attack that moves by its speeds, raises one object at the first tick of frames 1 to 4 and lands at the
// floor. Frames: mode 26 R14, R13, R12, R11, PR, MACL; mode 27 R14, PR, MACL. R14 = the actor, R13 = the
// object request; in mode 26 R11 holds the request's +44 of the pattern's first objects and R12 0 (later
// 0x3C00). The return points of the calls are chosen inside the routines.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t KEEP = 0xFFFFFFFFu;  // a field left as the last object wrote it

int32_t side_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
// The request's place fields for one object: X - D x h166 x `kx`; the height Y - h168 x `ky` (`ky` = 0:
// Y; KEEP: not written); +44 = `v44` unless KEEP.
void place(uint32_t a, uint32_t kx, uint32_t ky, uint32_t v44) {
    wr32(REQ + 4, rd32(a + act::X) - (uint32_t)(side_of(a) * (int32_t)rds16(a + act::SCALE_X)) * kx);
    if (ky != KEEP) wr32(REQ + 8, rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * ky);
    if (v44 != KEEP) wr16(REQ + 44, v44);
}
// The request's fields the objects share: depth, still, scale, action 0xFF, look, facing, +174.
void shared_fields(uint32_t a, uint32_t look) {
    wr32(REQ + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(REQ + off, 0);
    wr16(REQ + 42, rd16(a + act::SCALE));
    wr8(REQ + 52, 0xFF);
    wr16(REQ + 50, rd16(a + look) | 0x1800u);
    wr8(REQ + 55, rd8(a + act::FACING));
    wr16(REQ + 46, rd16(a + act::DEPTH_BIAS));
}
bool first_tick(uint32_t a, uint32_t frame) {
    return rd8(a + act::FRAME) == frame && rd16(a + act::FRAME_TIMER) == 0;
}

const sh2_saves &S26 = st251::SAVES_0609C530;
void leave_26(sh2_ctx *c) {
    pop_saves(c, S26);
    RTS(c);
}

#define SPAWN(c, kx, ky, v44, ret)                                                                           \
    do {                                                                                                     \
        place((c)->r[14], (kx), (ky), (v44));                                                                \
        GCALL_ARGS((c), st251::F_0609DD58, (ret), REQ);                                                      \
    } while (0)

}  // namespace

// 0609C530: mode 26 of actor R4. 0609C624: frame 1's objects 3 and 4 (R0 = 187, R2 = twice the facing, R4
// = R13 = the request, R11 = 0x180, R12 = 0); 0609C9FE: the frame 7 and 8 test (R4 = the frame, R11 =
// 0x140, R12 = 0x3C00, R13 = the request). Both with the frame pushed.
SH2_INNER(st251_kind_a_pattern, st251::F_0609C530, 0x0609C624u, 0x0609C9FEu)
void st251_kind_a_pattern(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == 0x0609C624u) goto frame_1_rest;
    if (entry == 0x0609C9FEu) goto frames_7_8;
    push_saves(c, S26);
    r[14] = r[4];
    if (rds8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        pop_saves(c, S26);
        GJUMP(c, game::F_0606AA00);
    }
    r[12] = 0, r[13] = REQ;
    shared_fields(r[14], act::BASE_COLOUR);
    r[11] = 0x180;
    if (first_tick(r[14], 1)) {
        SPAWN(c, 0, 0x1400, r[11], 0x0609C5E6u);
        SPAWN(c, 0x2800, 0x1400, r[11], 0x0609C60Au);
        r[0] = act::FACING, r[2] = 2u * rd8(r[14] + act::FACING), r[4] = r[13];
    frame_1_rest:
        SPAWN(c, 0x1400, 0, r[12], 0x0609C644u);
        SPAWN(c, 0x4000, KEEP, KEEP, 0x0609C664u);
    }
    if (first_tick(r[14], 2)) {
        SPAWN(c, 0, 0x1400, r[11], 0x0609C6A0u);
        SPAWN(c, 0x2800, 0x1400, r[11], 0x0609C6C8u);
        SPAWN(c, 0x2000, 0, r[12], 0x0609C6E8u);
        SPAWN(c, 0x5000, KEEP, KEEP, 0x0609C708u);
    }
    r[11] = 0x140;
    if (first_tick(r[14], 3)) {
        SPAWN(c, 0x1000, 0x1800, r[11], 0x0609C748u);
        SPAWN(c, 0x3800, 0x1800, r[11], 0x0609C770u);
        SPAWN(c, 0x4800, 0, r[12], 0x0609C790u);
        SPAWN(c, 0x7000, KEEP, KEEP, 0x0609C7B0u);
    }
    if (first_tick(r[14], 4)) {
        SPAWN(c, 0x1000, 0x1800, r[11], 0x0609C7F0u);
        SPAWN(c, 0x3800, 0x1800, r[11], 0x0609C818u);
        SPAWN(c, 0x6000, 0, r[12], 0x0609C838u);
        SPAWN(c, 0x9000, KEEP, KEEP, 0x0609C858u);
    }
    r[12] = 0x3C00;
    if ((rd8(r[14] + act::FRAME) == 5 || rd8(r[14] + act::FRAME) == 6) &&
        rd16(r[14] + act::FRAME_TIMER) == 0) {
        SPAWN(c, 0x1400, 0x2C00, 0x100, 0x0609C8A0u);
        SPAWN(c, 0x3C00, 0x2C00, 0x100, 0x0609C8C8u);
    }
    r[4] = (uint32_t)(int32_t)rds8(r[14] + act::FRAME);
frames_7_8:
    if (((r[4] & 0xFFu) != 7 && (r[4] & 0xFFu) != 8) || rd16(r[14] + act::FRAME_TIMER) != 0)
        return leave_26(c);
    SPAWN(c, 0x1400, r[12], 0xC0, 0x0609CA3Cu);
    place(r[14], 0x3C00, r[12], 0xC0);
    r[4] = REQ;
    pop_saves(c, S26);
    GJUMP(c, st251::F_0609DD58);
}

// 0609CABE: mode 27 of actor R4.
SH2_ENTRY void st251_0609CABE(sh2_ctx *c) {
    uint32_t *r = c->r;
    const sh2_saves &S = st251::SAVES_0609CABE;
    push_saves(c, S);
    r[14] = r[4];
    {
        const uint32_t a = r[14], x = rd32(a + act::X), v = rd32(a + act::VX);
        wr32(a + act::X, rds8(a + act::FACING) == 0 ? x + v : x - v);
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        shared_fields(a, act::COLOUR);
    }
    if (rd8(r[14] + act::FRAME) >= 1 && rd8(r[14] + act::FRAME) <= 4 && rd16(r[14] + act::FRAME_TIMER) == 0)
        SPAWN(c, 0x2000, 0x2000, 0x140, 0x0609CB5Au);
    if ((int32_t)rd32(r[14] + act::HEIGHT) >= (int32_t)rd32(r[14] + act::FLOOR)) {
        r[4] = r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606ACC0);
    }
    pop_saves(c, S);
    RTS(c);
}
