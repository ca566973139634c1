// Character B's own actions (the move 23, the step 24, the reaction 184, the ground attack 161, the dives
// 176 and 177, the sink 178, the leaps 216, the dashes 223 and 224, the teleports 219 with the object
// they leave), the motion modes 27 (the leap's rise) and 28 (the dash) with the dash's landing choice,
// and the update of its command recognisers.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

// 0609A2B0: motion mode 26 of actor R4, the dives (ST03VS.BIN's code).
SH2_SAME(0x0609A2B0, st03vs_0609C19C)

namespace {

// The setters of one row each (their GAME.BIN calls, then the action, the motion mode, the stance and
// the fields).
constexpr stage_setter SET_24{0x06099EF8u, false, false, 24, 2, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter SET_184{0x06099F24u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter SET_176{0x06099F9Cu,           false, false, 176, 26, 0, 0x40000, 0x40000, 0, 0,
                               S_VX | S_VH | S_CARRY, false};
constexpr stage_setter SET_177{0x06099FD2u, false, false,          177,  26, 0, 0, 0x60000,
                               0,           0,     S_VH | S_CARRY, false};
constexpr stage_setter SET_216_SHORT{0x0609A082u,
                                     true,
                                     false,
                                     216,
                                     27,
                                     0,
                                     0x40000,
                                     0xFFFB0000u,
                                     0xFFFFC000u,
                                     0x4000,
                                     S_VX | S_VH | S_AX | S_AH,
                                     false};
constexpr stage_setter SET_216_LONG{0x0609A0C8u,
                                    true,
                                    false,
                                    216,
                                    27,
                                    0,
                                    0x80000,
                                    0xFFF80000u,
                                    0xFFFFC000u,
                                    0x3800,
                                    S_VX | S_VH | S_AX | S_AH,
                                    false};
constexpr stage_setter SET_223{0x0609A10Eu, false, false,          223,  28, 0, 0x40000, 0,
                               0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter SET_224{0x0609A140u, false, false,          224,  28, 0, 0x80000, 0,
                               0,           0,     S_VX | S_CARRY, false};

constexpr uint32_t CAMERA_X = game::CAMERA + cam::X;

// GAME.BIN's command tables of character B's own recogniser slots.
constexpr uint32_t TABLE_8 = 0x06092CECu, TABLE_10 = 0x06092CBCu, TABLE_11 = 0x06092CD4u,
                   TABLE_12 = 0x06092E96u, TABLE_13 = 0x06092EAEu;

// Action 23 past the push of R14.
void move_23(sh2_ctx *c) {
    push(c, c->pr);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x06099ED0u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x06099ED8u);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x40000);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

// Action 219 at camera X + dx: the reset, the object left where the actor stands, then the actor placed.
void teleport(sh2_ctx *c, uint32_t at, uint32_t dx) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, at + 0x0Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, at + 0x12u);
    wr8(c->r[14] + act::ACTION, 219);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    c->r[4] = c->r[14];
    GCALL(c, st231::F_0609A1AC, at + 0x2Cu);
    wr32(c->r[14] + act::X, rd32(CAMERA_X) + dx);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

}  // namespace

// 06099EC6: action 23 of actor R4, a move at 4.0 in GAME.BIN's mode 19: R14 pushed, then 06099EC8.
SH2_ENTRY void st231_06099EC6(sh2_ctx *c) {
    push(c, c->r[14]);
    move_23(c);
}
// 06099EC8: the rest of action 23, R14 pushed: PR pushed, the reset and the fields.
SH2_ENTRY void st231_06099EC8(sh2_ctx *c) {
    move_23(c);
}
// 06099EF8: action 24 of actor R4 in mode 2, no carried speed.
SH2_ENTRY void st231_06099EF8(sh2_ctx *c) {
    stage_set(c, SET_24, false);
}
// 06099F24: the reaction 184 of actor R4: onto its floor in mode 2, no carried speed.
SH2_ENTRY void st231_06099F24(sh2_ctx *c) {
    stage_set(c, SET_184, false);
}
// 06099F58: the ground attack 161 of actor R4: the carried speed, the reset, mode 25, the mode timer 14,
// 6.0 forward slowing by 0.25, then the facing from the pad by a jump.
SH2_ENTRY void st231_06099F58(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x06099F62u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099F6Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x06099F72u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 161);
    wr8(a + act::MOTION, 25);
    wr8(a + act::CROUCH, 0);
    wr16(a + act::MODE_TIMER, 14);
    wr32(a + act::VX, 0x60000);
    wr32(a + act::AX, 0xFFFFC000u);
    c->r[4] = a;
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, game::F_0606C66E);
}
// 06099F9C: the dive 176 of actor R4: mode 26, 4.0 forward and 4.0 down.
SH2_ENTRY void st231_06099F9C(sh2_ctx *c) {
    stage_set(c, SET_176, false);
}
// 06099FD2: the dive 177 of actor R4: mode 26, 6.0 straight down.
SH2_ENTRY void st231_06099FD2(sh2_ctx *c) {
    stage_set(c, SET_177, false);
}
// 0609A038: the sink 178 of actor R4: the reset only (the speeds kept), mode 5, both speeds divided by 4
// toward zero through the run-time division, gravity 1/64.
SH2_ENTRY void st231_0609A038(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609A042u);
    wr8(c->r[14] + act::ACTION, 178);
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[1] = rd32(c->r[14] + act::VX);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B6A0, 0x0609A05Au);
    wr32(c->r[14] + act::VX, c->r[0]);
    c->r[1] = rd32(c->r[14] + act::VHEIGHT);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B6A0, 0x0609A068u);
    wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    wr32(c->r[14] + act::AHEIGHT, 0x400);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}
// 0609A082: the short leap 216 of actor R4: mode 27, 4.0 forward, 5.0 up, slowing by 0.25, gravity 0.25.
SH2_ENTRY void st231_0609A082(sh2_ctx *c) {
    stage_set(c, SET_216_SHORT, false);
}
// 0609A0C8: the long leap 216 of actor R4: mode 27, 8.0 forward, 8.0 up, slowing by 0.25, gravity
// 0.21875.
SH2_ENTRY void st231_0609A0C8(sh2_ctx *c) {
    stage_set(c, SET_216_LONG, false);
}
// 0609A10E: the dash 223 of actor R4: mode 28 at 4.0.
SH2_ENTRY void st231_0609A10E(sh2_ctx *c) {
    stage_set(c, SET_223, false);
}
// 0609A140: the dash 224 of actor R4: mode 28 at 8.0.
SH2_ENTRY void st231_0609A140(sh2_ctx *c) {
    stage_set(c, SET_224, false);
}

// 0609A1AC: the object that actor R4's teleport leaves: the spawn description at the actor's place,
// still, with its scale, colour, facing and depth bias less 1, action 218; then the spawn by a jump.
SH2_ENTRY void st231_0609A1AC(sh2_ctx *c) {
    const uint32_t a = c->r[4], d = game::SPAWN_REQUEST;
    wr32(d + 4, rd32(a + act::X));
    wr32(d + 8, rd32(a + act::HEIGHT));
    wr32(d + 12, rd32(a + act::DEPTH));
    wr32(d + 36, 0);
    wr32(d + 32, 0);
    wr32(d + 28, 0);
    wr32(d + 24, 0);
    wr32(d + 20, 0);
    wr32(d + 16, 0);
    wr16(d + 42, rd16(a + act::SCALE));
    wr8(d + 52, 218);
    wr16(d + 50, rd16(a + act::BASE_COLOUR));
    wr8(d + 55, rd8(a + act::FACING));
    wr16(d + 44, 0);
    wr16(d + 46, rd16(a + act::DEPTH_BIAS) - 1);
    c->r[4] = d;
    GJUMP(c, st231::F_0609B2F6);
}
// 0609A200, 0609A23C, 0609A274: the teleport 219 of actor R4 to camera X - 0xC00000 (192.0), camera X,
// camera X + 0xC00000.
SH2_ENTRY void st231_0609A200(sh2_ctx *c) {
    teleport(c, 0x0609A200u, 0xFF400000u);
}
SH2_ENTRY void st231_0609A23C(sh2_ctx *c) {
    teleport(c, 0x0609A23Cu, 0);
}
SH2_ENTRY void st231_0609A274(sh2_ctx *c) {
    teleport(c, 0x0609A274u, 0x00C00000u);
}

// 0609A330: motion mode 27 of actor R4, the leap's rise: from frame 3, while rising, X by the speed
// slowing to 0 and the height by the speed under gravity; at the top the sink 178 from rest.
SH2_ENTRY void st231_0609A330(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) <= 2) {
        RTS(c);
        return;
    }
    if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
        if ((int32_t)rd32(a + act::VX) <= 0)
            wr32(a + act::VX, 0);
        else
            wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
        if (rds8(a + act::FACING) != 0)
            wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
        else
            wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        RTS(c);
        return;
    }
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = a;
    GCALL(c, game::F_0606C5F0, 0x0609A3B6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609A3BEu);
    wr8(c->r[14] + act::ACTION, 178);
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::AHEIGHT, 0x400);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

// 0609A3E4: motion mode 28 of actor R4, the dash: in frame 5 steered up (0x10) or down (0x20) by 0.5
// within 4.0, moved, and on a contact on to frame 6; the height kept off below the floor; at the
// animation's end the landing choice with T = on the floor.
SH2_ENTRY void st231_0609A3E4(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) == 5) {
        const uint32_t held = rd16(a + act::HELD);
        if ((held & 0x10u) && (int32_t)rd32(a + act::VHEIGHT) > -0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) - 0x8000);
        if ((held & 0x20u) && (int32_t)rd32(a + act::VHEIGHT) < 0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0x8000);
        if (rds8(a + act::FACING) != 0)
            wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
        else
            wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if (rd8(a + act::CONTACTS) & 0x07u) {
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        }
    }
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR))
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (rd8(a + act::ANIM_END) != 1) {
        RTS(c);
        return;
    }
    c->t = (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR);
    GJUMP(c, st231::F_0609A488);
}

// 0609A488: the dash's landing choice for actor R4: T (on the floor) lands it there, else it falls.
SH2_ENTRY void st231_0609A488(sh2_ctx *c) {
    if (c->t) {
        wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + act::FLOOR));
        GJUMP(c, game::F_0606ACC0);
    }
    GJUMP(c, game::F_0606AD8C);
}

// 0609A4A2: character B's command recognisers, actor R4 (R14, R13 and PR pushed; R13 = the recogniser):
// GAME.BIN's standard slots, then slots 8, 10, 11, 12 and 13 on their tables.
SH2_ENTRY void st231_0609A4A2(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609A4A2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609A4AEu);
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], 0x0609A4BCu, c->r[14], TABLE_8, 8u);
    GCALL_ARGS(c, c->r[13], 0x0609A4C6u, c->r[14], TABLE_10, 10u);
    GCALL_ARGS(c, c->r[13], 0x0609A4D0u, c->r[14], TABLE_11, 11u);
    GCALL_ARGS(c, c->r[13], 0x0609A4DAu, c->r[14], TABLE_12, 12u);
    GCALL_ARGS(c, c->r[13], 0x0609A4E4u, c->r[14], TABLE_13, 13u);
    pop_saves(c, st231::SAVES_0609A4A2);
    RTS(c);
}
