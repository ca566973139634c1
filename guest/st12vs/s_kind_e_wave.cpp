// Kind E's motion mode 26, the strike of action 161: standing again once the animation ends; else the
// effect objects' shared fields and, at the first tick of each of the frames 1 to 8, that frame's set
// of effect objects ahead of and above the fighter (four in frames 1 to 4, two in frames 5 to 8; the
// last one of frames 7 and 8 as the routine's tail call).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;

uint32_t facing_sign(uint32_t a) {
    return 2u * (uint32_t)rds8(a + act::FACING) - 1u;
}
// A spawn's X (kx: the distance ahead at unit scale, 16.16 x 256) and height (ky the same upward).
void place_x(uint32_t a, uint32_t kx) {
    wr32(D + 4, rd32(a + act::X) - facing_sign(a) * (uint32_t)rds16(a + act::SCALE_X) * kx);
}
void place_h(uint32_t a, uint32_t ky) {
    wr32(D + 8, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * ky);
}
bool first_tick_of(uint32_t a, uint32_t lo, uint32_t hi) {
    const uint32_t frame = rd8(a + act::FRAME);
    return frame >= lo && frame <= hi && rds16(a + act::FRAME_TIMER) == 0;
}

}  // namespace

// 0609FE18: motion mode 26, R4 = the fighter (R14; R13 = the description, R12 = 0, R11 = the first
// spawns' angle 0x180, from frame 3's test on 0x140; R12 = 0x3C00 from frame 5's).
// 0609FE90: frame 1's set. 0609FED0: its second spawn's X from R0 = 124, R2 = the facing's sign, R3 = the
// X scale. 0609FF02: the delay slot of that spawn's call, R0 = 44: its angle stored, on past the call.
// 060A0104: frame 3's third spawn, R1 = X, R3 = sign x X scale x 0x4800.
SH2_INNER(st12vs_kind_e_wave, 0x0609FE18u, 0x0609FE90u, 0x0609FED0u, 0x0609FF02u, 0x060A0104u)
void st12vs_kind_e_wave(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609FE90u) goto set_a;
    if (e == 0x0609FED0u) goto a2_place;
    if (e == 0x0609FF02u) goto a2_slot;
    if (e == 0x060A0104u) goto c3_place;
    push_saves(c, st12vs::SAVES_0609FE18);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st12vs::SAVES_0609FE18);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[13] = D;
    {
        const uint32_t a = c->r[14];
        wr32(D + 12, rd32(a + act::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(D + off, 0);
        wr16(D + 42, rd16(a + act::SCALE));
        wr8(D + 52, 0xFF);
        wr16(D + 50, rd16(a + act::BASE_COLOUR) | 0x1800u);
        wr8(D + 55, rd8(a + act::FACING));
        wr16(D + 46, rd16(a + act::DEPTH_BIAS));
    }
    c->r[12] = 0;
    c->r[11] = 0x180;
    if (first_tick_of(c->r[14], 1, 1)) goto set_a;
    goto test_2;

set_a:
    wr32(D + 4, rd32(c->r[14] + act::X) - c->r[12]);
    place_h(c->r[14], 0x1400);
    wr16(D + 44, c->r[11]);
    c->r[4] = c->r[13];
    GCALL(c, st12vs::F_060A1640, 0x0609FEC0u);
    c->r[0] = act::X;
    c->r[2] = facing_sign(c->r[14]);
    c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
a2_place:
    wr32(D + 4, rd32(c->r[14] + c->r[0]) - c->r[2] * c->r[3] * 0x2800u);
    place_h(c->r[14], 0x1400);
    c->r[0] = 44;
    c->r[4] = c->r[13];
    wr16(c->r[13] + c->r[0], c->r[11]);
    GCALL(c, st12vs::F_060A1640, 0x0609FF04u);
    goto a3;
a2_slot:
    wr16(c->r[13] + c->r[0], c->r[11]);
a3:
    place_x(c->r[14], 0x1400);
    place_h(c->r[14], 0);
    wr16(D + 44, c->r[12]);
    c->r[4] = c->r[13];
    GCALL(c, st12vs::F_060A1640, 0x0609FF36u);
    place_x(c->r[14], 0x4000);
    c->r[4] = c->r[13];
    GCALL(c, st12vs::F_060A1640, 0x0609FF5Eu);

test_2:
    if (first_tick_of(c->r[14], 2, 2)) {
        wr32(D + 4, rd32(c->r[14] + act::X) - c->r[12]);
        place_h(c->r[14], 0x1400);
        wr16(D + 44, c->r[11]);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x0609FF98u);
        place_x(c->r[14], 0x2800);
        place_h(c->r[14], 0x1400);
        wr16(D + 44, c->r[11]);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x0609FFF2u);
        place_x(c->r[14], 0x2000);
        place_h(c->r[14], 0);
        wr16(D + 44, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x060A0022u);
        place_x(c->r[14], 0x5000);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x060A004Cu);
    }
    c->r[11] = 0x140;
    if (first_tick_of(c->r[14], 3, 3)) {
        place_x(c->r[14], 0x1000);
        place_h(c->r[14], 0x1800);
        wr16(D + 44, c->r[11]);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x060A00A0u);
        place_x(c->r[14], 0x3800);
        place_h(c->r[14], 0x1800);
        wr16(D + 44, c->r[11]);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x060A00E0u);
        c->r[0] = act::X;
        c->r[1] = rd32(c->r[14] + c->r[0]);
        c->r[3] = facing_sign(c->r[14]) * (uint32_t)rds16(c->r[14] + act::SCALE_X) * 0x4800u;
    c3_place:
        wr32(D + 4, c->r[1] - c->r[3]);
        place_h(c->r[14], 0);
        wr16(D + 44, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x060A0116u);
        place_x(c->r[14], 0x7000);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x060A013Au);
    }
    if (first_tick_of(c->r[14], 4, 4)) {
        place_x(c->r[14], 0x1000);
        place_h(c->r[14], 0x1800);
        wr16(D + 44, c->r[11]);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x060A01A6u);
        place_x(c->r[14], 0x3800);
        place_h(c->r[14], 0x1800);
        wr16(D + 44, c->r[11]);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x060A01E6u);
        place_x(c->r[14], 0x6000);
        place_h(c->r[14], 0);
        wr16(D + 44, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x060A021Cu);
        place_x(c->r[14], 0x9000);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x060A0248u);
    }
    c->r[12] = 0x3C00;
    if (first_tick_of(c->r[14], 5, 6)) {
        place_x(c->r[14], 0x1400);
        place_h(c->r[14], 0x2C00);
        wr16(D + 44, 0x100);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x060A02A6u);
        place_x(c->r[14], c->r[12]);
        place_h(c->r[14], 0x2C00);
        wr16(D + 44, 0x100);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x060A02E2u);
    }
    if (first_tick_of(c->r[14], 7, 8)) {
        place_x(c->r[14], 0x1400);
        place_h(c->r[14], c->r[12]);
        wr16(D + 44, 0xC0);
        c->r[4] = c->r[13];
        GCALL(c, st12vs::F_060A1640, 0x060A0354u);
        place_x(c->r[14], c->r[12]);
        place_h(c->r[14], c->r[12]);
        wr16(D + 44, 0xC0);
        c->r[4] = c->r[13];
        pop_saves(c, st12vs::SAVES_0609FE18);
        GJUMP(c, st12vs::F_060A1640);
    }
    pop_saves(c, st12vs::SAVES_0609FE18);
    RTS(c);
}
