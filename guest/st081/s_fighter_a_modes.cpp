// Fighter A's motion modes 17 (breaking into thirteen pieces once the animation has ended), 26 (standing
// still with an effect burst on the animation frames 2, 10 and 18) and 27 (the braked leap).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

namespace {

// The pieces in spawn order: action, X offset ahead, height offset above (8.8 units times the scales).
struct piece {
    uint8_t action;
    int32_t kx, ky;
    uint32_t ret;
};
constexpr piece PIECES[13] = {
    {243, 2048, 0x4800, 0x0609AA2Cu},  {244, 5120, 0x4200, 0x0609AA6Cu},  {245, -4096, 0x4200, 0x0609AAACu},
    {246, 0, 0x3C00, 0x0609AAE8u},     {247, 5632, 0x3000, 0x0609AB28u},  {248, -5120, 0x3000, 0x0609AB68u},
    {249, 5120, 0x2000, 0x0609ABA8u},  {250, -5120, 0x1C00, 0x0609ABE8u}, {251, 1024, 0x2000, 0x0609AC3Cu},
    {252, 8192, 0x1000, 0x0609AC60u},  {253, -2560, 0x1000, 0x0609ACA2u}, {255, 5120, 0x0400, 0x0609ACE0u},
    {254, -7168, 0x0400, 0x0609AD08u},
};
constexpr int PIECE_9 = 8, PIECE_11 = 10;

// Mode 17 from piece k on: R14 = the actor, R13 = the description with its common fields written.
void pieces(sh2_ctx *c, int k) {
    for (; k < 13; ++k) {
        const uint32_t a = c->r[14], q = c->r[13];
        const uint32_t d = 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
        c->macl = (uint32_t)rds16(a + act::SCALE_X) * (uint32_t)PIECES[k].kx;
        wr32(q + 4, rd32(a + act::X) - d * c->macl);
        c->macl = (uint32_t)rds16(a + act::SCALE_Y) * (uint32_t)PIECES[k].ky;
        wr32(q + 8, rd32(a + act::HEIGHT) - c->macl);
        wr8(q + 52, PIECES[k].action);
        c->r[4] = q;
        GCALL(c, game::F_060781D0, PIECES[k].ret);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609AD14u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609AD1Cu);
    wr8(c->r[14] + act::ACTION, 0);
    wr8(c->r[14] + act::MOTION, 1);
    pop_saves(c, st081::SAVES_0609A988);
    RTS(c);
}

// The burst description at actor a: its position, no speed, twice its scale, action 65, the other way.
void burst_request(uint32_t a) {
    const uint32_t q = game::SPAWN_REQUEST;
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t f = 16; f <= 36; f += 4) wr32(q + f, 0);
    wr16(q + 42, rd16(a + act::SCALE) << 1);
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    wr16(q + 50, 128);
    wr8(q + 52, 65);
    wr8(q + 54, 0);
    wr8(q + 55, 1u - rd8(a + act::FACING));
}

// Mode 26 past its pushes (R14 = the actor).
void bursts(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    const uint32_t f = rd8(a + act::FRAME);
    if (rd16(a + act::FRAME_TIMER) == 0 && (f == 2 || f == 10 || f == 18)) {
        burst_request(a);
        c->r[4] = game::SPAWN_REQUEST;
        GCALL(c, game::F_06077FFC, 0x0609ADC6u);
    }
    c->r[4] = c->r[14];
    const bool ended = rds8(c->r[14] + act::ANIM_END) == 1;
    pop_saves(c, st081::SAVES_0609A756);
    if (ended) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

// 0609A988: motion mode 17 of actor R4: once the animation has ended, thirteen pieces (effect objects of
// type 3 at rest, falling at 0x4000) around the actor, then action 0 and motion mode 1. R14 = the actor,
// R13 = the description record.
SH2_ENTRY void st081_0609A988(sh2_ctx *c) {
    push_saves(c, st081::SAVES_0609A988);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) != 1) {
        pop_saves(c, st081::SAVES_0609A988);
        RTS(c);
        return;
    }
    c->r[13] = game::SPAWN_REQUEST;
    const uint32_t a = c->r[14], q = c->r[13];
    wr32(q + 0, a);
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t f = 16; f <= 28; f += 4) wr32(q + f, 0);
    wr32(q + 32, 0x4000u);
    wr32(q + 36, 0);
    wr16(q + 42, rd16(a + act::SCALE));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    wr16(q + 50, rd16(a + act::COLOUR));
    wr8(q + 54, 28);
    wr8(q + 55, rd8(a + act::FACING));
    pieces(c, 0);
}
// 0609AC00: mode 17 from the ninth piece on (R14, R13 and the description's common fields in place).
SH2_ENTRY void st081_0609AC00(sh2_ctx *c) {
    pieces(c, PIECE_9);
}
// 0609AC66: mode 17 from the eleventh piece on (as above).
SH2_ENTRY void st081_0609AC66(sh2_ctx *c) {
    pieces(c, PIECE_11);
}
// 0609AD0C: mode 17 after the last piece: the reset, the clearing, action 0 and motion mode 1 (R14 the
// actor, the frame pushed).
SH2_ENTRY void st081_0609AD0C(sh2_ctx *c) {
    pieces(c, 13);
}

// 0609AD5A: motion mode 26 of actor R4: a burst on the first tick of the animation frames 2, 10 and 18;
// standing once the animation has ended (a tail jump).
SH2_ENTRY void st081_0609AD5A(sh2_ctx *c) {
    push_saves(c, st081::SAVES_0609A756);
    c->r[14] = c->r[4];
    bursts(c);
}
// 0609AD60: mode 26 past its pushes (R14 = the actor, R14 and PR pushed).
SH2_ENTRY void st081_0609AD60(sh2_ctx *c) {
    bursts(c);
}

// 0609ADF4: motion mode 27 of actor R4, the braked leap: the X speed above 1 gains the X acceleration,
// else it is 1; X moves by it along the facing; the height speed gains gravity and moves the height;
// landing (a tail jump) once the height reaches the floor.
SH2_ENTRY void st081_0609ADF4(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::VX, (int32_t)v > 1 ? v + rd32(a + act::AX) : 1u);
    const uint32_t x = rd32(a + act::X), nv = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - nv : x + nv);
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) GJUMP(c, game::F_0606ACC0);
    RTS(c);
}
