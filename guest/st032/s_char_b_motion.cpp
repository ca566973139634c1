// Character B's motion routines of modes 26 to 31 and 38: the forward shot with its sparks, the stance
// a contact breaks, the leap and the dive that end in a landing shock, the thrown projectile, and the
// delayed special that stands the actor and tries the special action of its level (mode 31 is GAME.BIN's).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The stance's exit tail is a TVS.BIN routine, held in guest/common.
SH2_SAME(0x0609DF96, tvs_060A0148)
// Mode 31, the hop of action 237, is GAME.BIN's routine, held through the module's map (reloc.inc).

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the shared spawn_description

}  // namespace

// Mode 26: the forward shot on the first tick of frame 17. `sparks` enters at the description's
// scale with R1 = the actor's scale and R4 = the description.
// 0609DD70: motion mode 26, R4 = the actor.
// 0609DEA8: mode 26's sparks: R0 = 42, R1 = the scale, R4 = the description, R12 = 0, R13 = the actor.
SH2_INNER(st032_forward_shot, 0x0609DD70u, 0x0609DEA8u)
void st032_forward_shot(sh2_ctx *c, uint32_t entry) {
    const bool sparks = entry == 0x0609DEA8u;
    if (sparks) goto sparks;
    push_saves(c, st032::SAVES_0609DD70);
    c->r[13] = c->r[4];
    c->r[12] = 0;
    if (rd16(c->r[13] + act::FRAME_TIMER) != 0 || rd8(c->r[13] + act::FRAME) != 17) goto end;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609DD9Au, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609DDA8u, 176u, 528u, c->r[0], game::F_0607B5EA);
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        GOBJECT_CLEAR(c, c->r[14], 8u, 0x0609DDB2u);
        {
            const uint32_t p = c->r[14], a = c->r[13];
            const uint32_t d = 2 * rds8(a + act::FACING) - 1;
            wr8(p + act::KIND, 0);
            wr8(p + act::ACTION, 71);
            wr8(p + act::MOTION, 6);
            wr16(p + act::COLOUR, 0x1840);
            c->macl = rds16(a + act::SCALE_X) * 0x5800u;
            wr32(p + act::X, rd32(a + act::X) - d * c->macl);
            wr32(p + act::HEIGHT, rd32(a + act::HEIGHT));
            wr32(p + act::DEPTH, rd32(a + act::DEPTH));
            for (uint32_t o : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX})
                wr32(p + o, c->r[12]);
            wr8(p + act::FACING, rd8(a + act::FACING));
            wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr16(p + act::SCALE, 3 * (uint32_t)((int32_t)rds16(a + act::SCALE) / 4));
            wr8(p + act::BIT, rd8(a + act::BIT));
            wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        }
        GCALL_ARGS(c, game::F_0606F434, 0x0609DE60u, c->r[13], c->r[14]);
        GCALL_ARGS(c, k0::F_060082B4, 0x0609DE68u, 23u);
    }
    {
        const uint32_t a = c->r[13];
        const uint32_t d = 2 * rds8(a + act::FACING) - 1;
        c->macl = rds16(a + act::SCALE_X) * 0x5800u;
        wr32(DESC + 4, rd32(a + act::X) - d * c->macl);
        wr32(DESC + 8, rd32(a + act::HEIGHT));
        wr32(DESC + 12, rd32(a + act::DEPTH));
        for (uint32_t o : {24u, 20u, 16u}) wr32(DESC + o, 0x10000);
    }
    c->r[0] = 42;
    c->r[1] = rds16(c->r[13] + act::SCALE);
    c->r[4] = DESC;
sparks:
    wr16(c->r[4] + c->r[0], c->r[1] << 1);
    wr8(DESC + 52, 66);
    wr8(DESC + 54, c->r[12]);
    wr16(DESC + 50, 0x1840);
    wr8(DESC + 55, rd8(c->r[13] + act::FACING));
    wr16(DESC + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060787A4, 0x0609DECCu, DESC);
    GCALL_ARGS(c, game::F_060787A4, 0x0609DED2u, DESC);
    GCALL_ARGS(c, game::F_060787A4, 0x0609DED8u, DESC);
    GCALL_ARGS(c, game::F_060787A4, 0x0609DEDEu, DESC);
end:
    c->r[4] = c->r[13];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        const bool spent = (int32_t)rds16(c->r[13] + act::GAUGE) < 0;
        pop_saves(c, st032::SAVES_0609DD70);
        GJUMP(c, spent ? game::F_0606C4EC : game::F_0606AA00);
    }
    pop_saves(c, st032::SAVES_0609DD70);
    RTS(c);
}

namespace {

// Mode 27: the stance ends in action 219 when a contact sets bit 0 of +284.
void stance(sh2_ctx *c) {
    push_saves(c, st032::SAVES_0609DF6C);
    c->r[14] = c->r[4];
    if ((rd8(c->r[14] + act::CONTACTS) & 1) != 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609DF7Eu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 219);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(c->r[14] + act::CROUCH, 0);
        c->r[4] = 0;
        wr32(c->r[14] + act::VX, c->r[4]);
        c->r[0] = act::VX;
        GJUMP(c, st032::F_0609DF96);
    }
    c->r[4] = c->r[14];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, st032::SAVES_0609DF6C);
        GJUMP(c, game::F_0606AA00);
    }
    pop_saves(c, st032::SAVES_0609DF6C);
    RTS(c);
}

// The landing shock's description from actor a (its height already on the floor).
void shock_request(uint32_t a) {
    wr32(DESC + 4, rd32(a + act::X));
    wr32(DESC + 8, rd32(a + act::HEIGHT));
    wr32(DESC + 12, rd32(a + act::DEPTH));
    wr16(DESC + 42, rd16(a + act::SCALE));
    wr8(DESC + 55, rd8(a + act::FACING));
    wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
}

void move_along_facing(uint32_t a) {
    if (rd8(a + act::FACING) == 0)
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
}

}  // namespace

// Mode 28: the leap. `rising` enters at the rising branch with R3 = the height speed and R5 = 0.
// 0609DFB8: motion mode 28, R4 = the actor.
// 0609DFD6: mode 28's rising branch: R3 = the height speed, R5 = 0.
SH2_INNER(st032_leap, 0x0609DFB8u, 0x0609DFD6u)
void st032_leap(sh2_ctx *c, uint32_t entry) {
    const bool rising = entry == 0x0609DFD6u;
    const uint32_t a = c->r[4];
    if (rising) goto rise;
    if (rd8(a + act::PHASE) != 0 || rd8(a + act::FRAME) <= 1) goto end;
    c->r[5] = 0;
    c->r[3] = rd32(a + act::VHEIGHT);
    if ((int32_t)c->r[3] < 0) goto rise;
    wr32(a + act::AHEIGHT, 0x3000);
    goto fall;
rise:
    if ((int32_t)rd32(a + act::VX) > 0)
        wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
    else
        wr32(a + act::VX, c->r[5]);
    move_along_facing(a);
fall:
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) && rd8(a + act::FRAME_LEN) == 255) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        wr16(a + act::FRAME_TIMER, 0);
        wr8(a + act::PHASE, rd8(a + act::PHASE) + 1);
        shock_request(a);
        c->r[4] = DESC;
        GJUMP(c, game::F_0607862C);
    }
end:
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// Mode 29: the dive. `moving` enters at the knock-back test with R0 = the long +148.
// 0609E0C4: motion mode 29, R4 = the actor.
// 0609E0E8: mode 29's movement: R0 = the long +148, R13 = 0, R14 = the actor.
SH2_INNER(st032_dive, 0x0609E0C4u, 0x0609E0E8u)
void st032_dive(sh2_ctx *c, uint32_t entry) {
    const bool moving = entry == 0x0609E0E8u;
    if (moving) goto move;
    push_saves(c, st032::SAVES_0609E0C4);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + act::FRAME) != 1 && rd8(c->r[14] + act::FRAME_LEN) != 255) goto end;
    c->r[0] = rd32(c->r[14] + act::AX);
move:
    if (c->r[0] == 0 && (rd8(c->r[14] + act::CONTACTS) & 7) != 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609E0F8u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 221);
        wr8(c->r[14] + act::MOTION, 5);
        wr8(c->r[14] + act::CROUCH, c->r[13]);
        wr8(c->r[14] + act::AIR_JUMPS, c->r[13]);
        wr32(c->r[14] + act::VX, 0x28000);
        wr32(c->r[14] + act::VHEIGHT, 0xFFFC0000u);
        wr32(c->r[14] + act::AHEIGHT, 0x4000);
        goto leave;
    }
    move_along_facing(c->r[14]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
        wr16(c->r[14] + act::FRAME_TIMER, c->r[13]);
        shock_request(c->r[14]);
        GCALL_ARGS(c, game::F_0607862C, 0x0609E1A6u, DESC);
    }
end:
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        if (rd32(c->r[14] + act::AX) == 1) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x0609E1C4u, c->r[14]);
            wr8(c->r[14] + act::ACTION, 223);
            wr8(c->r[14] + act::MOTION, 21);
            wr8(c->r[14] + act::CROUCH, c->r[13]);
            wr32(c->r[14] + act::VX, 0x40000);
            GDIVIDE(c, rd32(c->r[14] + act::AHEIGHT), 20u, 0x0609E1E0u);
            if ((int32_t)c->r[0] > -0x20000) c->r[0] = 0xFFFE0000u;
            wr32(c->r[14] + act::VHEIGHT, c->r[0]);
            wr32(c->r[14] + act::AHEIGHT, 0x4000);
            goto leave;
        }
        c->r[4] = c->r[14];
        pop_saves(c, st032::SAVES_0609E0C4);
        GJUMP(c, game::F_0606AA00);
    }
leave:
    pop_saves(c, st032::SAVES_0609E0C4);
    RTS(c);
}

// Mode 30: the throw on the first tick of frame 2. `tail` enters at the end test.
// 0609E25C: motion mode 30, R4 = the actor.
// 0609E36E: mode 30's end test, R13 = the actor.
SH2_INNER(st032_throw_step, 0x0609E25Cu, 0x0609E36Eu)
void st032_throw_step(sh2_ctx *c, uint32_t entry) {
    const bool tail = entry == 0x0609E36Eu;
    if (tail) goto end;
    push_saves(c, st032::SAVES_0609E25C);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) goto end;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609E282u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609E290u, 176u, 528u, c->r[0], game::F_0607B5EA);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto end;
    GOBJECT_CLEAR(c, c->r[14], 8u, 0x0609E29Au);
    {
        const uint32_t p = c->r[14], a = c->r[13];
        const uint32_t s = rds16(a + act::SCALE);
        const uint32_t d = 2 * rds8(a + act::FACING) - 1;
        wr8(p + act::KIND, 1);
        wr8(p + act::ACTION, 10);
        wr8(p + act::MOTION, 35);
        wr16(p + act::COLOUR, 0x1880);
        c->macl = s * d;
        wr32(p + act::X, rd32(a + act::X) - (c->macl << 14));
        c->macl = s * 0x3800;
        wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
        wr32(p + act::DEPTH, rd32(a + act::DEPTH));
        wr32(p + act::VX, rd32(a + act::VX));
        for (uint32_t o : {act::VDEPTH, act::VHEIGHT, act::MOTION_WORD, act::AHEIGHT, act::AX})
            wr32(p + o, 0);
        wr8(p + act::FACING, rd8(a + act::FACING));
        wr16(p + 176, 0x3C0);
        wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr16(p + act::SCALE, s + (uint32_t)((int32_t)s / 2));
        wr16(p + 182, 64);
        wr8(p + act::BIT, rd8(a + act::BIT));
        wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(p + 8, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609E35Cu, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609E364u, 34u);
end:
    c->r[4] = c->r[13];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        pop_saves(c, st032::SAVES_0609E25C);
        GJUMP(c, game::F_0606AA00);
    }
    pop_saves(c, st032::SAVES_0609E25C);
    RTS(c);
}

// 0609DCEA: motion mode 38, R4 = the actor.
// Mode 38: the count-down in +156, then standing and the special action of the level +180.
SH2_ENTRY void st032_0609DCEA(sh2_ctx *c) {
    push_saves(c, st032::SAVES_0609DCEA);
    c->r[14] = c->r[4];
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) - 1);
    if ((int32_t)rd32(c->r[14] + act::MOTION_WORD) > 0) {
        pop_saves(c, st032::SAVES_0609DCEA);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606AA00, 0x0609DD00u, c->r[14]);
    c->pr = rd32(c->r[15]);
    c->r[15] += 4;
    c->r[4] = c->r[14];
    {
        static constexpr uint32_t SPECIALS[5] = {st032::F_0609DBE4, st032::F_0609DC1E, st032::F_0609DBAA,
                                                 st032::F_0609DC84, st032::F_0609DB6A};
        const int32_t level = (int32_t)rds16(c->r[14] + act::MODE_TIMER);
        c->r[14] = rd32(c->r[15]);
        c->r[15] += 4;
        if (level >= 0 && level <= 4) GJUMP(c, SPECIALS[level]);
    }
    RTS(c);
}
// 0609DD10: level 0 of mode 38, with PR already popped and R14 still on the stack.
SH2_ENTRY void st032_0609DD10(sh2_ctx *c) {
    c->r[14] = rd32(c->r[15]);
    c->r[15] += 4;
    GJUMP(c, st032::F_0609DBE4);
}
// 0609DF6C: motion mode 27, R4 = the actor.
SH2_ENTRY void st032_0609DF6C(sh2_ctx *c) {
    stance(c);
}
