// The type C character's routines at the end of this range: its change of kind (action 71 in motion
// mode 26: sparks, then at step 34 a sound, a flash of the screen ramp and a burst object at its feet,
// and once played through the ramp back, a new sub-task, its graphics and child released and kind
// 0x40), its shot (action 163 in mode 27: a trail object each frame of steps 0 to 2, the shot at step
// 3) and its back dash (action 24 at -5.0).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;    // the object description of the trail
constexpr uint32_t SPARK = game::EFFECT_REQUEST;  // the spark request of the effect emitter
constexpr uint32_t RAMP_NOW = k0::COLOUR_OFFSET_A, RAMP_TARGET = k0::COLOUR_OFFSET_TARGET;
constexpr uint32_t RAMP_FRAMES = 120, SUBTASK_KIND = 38, SOUND_FLASH = 0x26;
constexpr uint32_t BURST_BYTES = 212, SHOT_BYTES = 0x140;

// The ramp's enable word and the three offsets toward which the ramp runs, then the 120-frame ramp.
#define FLASH(c, r, g, b, ret_offsets, ret_ramp)                                                             \
    do {                                                                                                     \
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);                                                                \
        GCALL_ARGS((c), game::F_06063760, (ret_offsets), (r), (g), (b));                                     \
        GCALL_ARGS((c), game::F_06063796, (ret_ramp), 0u, RAMP_FRAMES, RAMP_NOW, RAMP_TARGET);               \
    } while (0)

void leave_mode26(sh2_ctx *c) {
    pop_saves(c, st103::SAVES_060A4D94);
    RTS(c);
}
void leave_mode27(sh2_ctx *c) {
    pop_saves(c, st103::SAVES_060A505E);
    RTS(c);
}

}  // namespace

// 060A4CE2: the change of kind: action 71 in motion mode 26, the carried speed cleared.
SH2_ENTRY void st103_060A4CE2(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A4CE2);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A4CECu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A4CF2u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 71);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st103::SAVES_060A4CE2);
    RTS(c);
}
// 060A4D0E: the back dash: action 24 in motion mode 19 at -5.0 whatever the facing.
SH2_ENTRY void st103_060A4D0E(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A4CE2);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A4D18u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A4D1Eu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0xFFFB0000u);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st103::SAVES_060A4CE2);
    RTS(c);
}
// 060A4D40: the shot: the X speed kept as the carried one, action 163 in motion mode 27, then the
// facing from the held directions.
SH2_ENTRY void st103_060A4D40(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A4CE2);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, 0x060A4D4Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A4D50u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A4D56u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 163);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[4] = c->r[14];
    pop_saves(c, st103::SAVES_060A4CE2);
    GJUMP(c, game::F_0606C66E);
}

// 060A4D94: motion mode 26 of character R4 (R14 = it, R12 = 0, R13 = the burst object).
// 060A5046: the burst object's order and timer (R3 = the character's order, R13 = the object), then
// the return.
SH2_INNER(st103_type_c_change, 0x060A4D94u, 0x060A5046u)
void st103_type_c_change(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A5046u) goto burst_order;
    push_saves(c, st103::SAVES_060A4D94);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        FLASH(c, 0u, 0u, 0u, 0x060A4DB6u, 0x060A4DC4u);
        c->r[13] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_060093FA, 0x060A4DD8u, c->r[13]);
            GCALL_ARGS(c, game::F_06061C5E, 0x060A4DE0u, c->r[14], SUBTASK_KIND);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x060A4DE8u, c->r[14] + act::DRAW);
        {
            const uint32_t a = c->r[14];
            wr8(a + act::KIND, 0x40);
            wr16(a + act::COLOUR, rd16(game::KIND_B_COLOUR));
            wr16(a + act::BASE_COLOUR, rd16(game::KIND_B_COLOUR));
            wr16(a + act::GAUGE_MAX, 0xFFFF);
            wr16(a + act::POINTS_MAX, 0xFFFF);
            wr16(a + act::STATE, c->r[12]);
        }
        // The child is released only when there is one: a zero link would hand the ROM's bytes to the
        // release of its pattern slots and to the free.
        c->r[13] = rd32(c->r[14] + act::PART2);
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_06005D28, 0x060A4E10u, c->r[13] + act::DRAW);
            GCALL_ARGS(c, k0::F_060093FA, 0x060A4E18u, c->r[13]);
        }
        wr32(c->r[14] + act::PART2, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A4E22u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x060A4E28u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 71);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(c->r[14] + act::CROUCH, 0);
        return leave_mode26(c);
    }
    c->r[9] = rd8(c->r[14] + act::FRAME);
    if (c->r[9] >= 1 && c->r[9] <= 33) {
        // Two draws, each a 1-in-16 pair of sparks of one kind from 48.0 above the character.
        for (c->r[10] = 0; c->r[10] < 2; ++c->r[10]) {
            GRANDOM(c, c->r[10] == 0 ? 0x060A4E56u : 0x060A4EC6u);
            if ((c->r[0] & 0xFu) != 0) continue;
            {
                const uint32_t a = c->r[14];
                wr32(SPARK + 0, rd32(a + act::X));
                wr32(SPARK + 4, rd32(a + act::HEIGHT) - 0x3000u * (uint32_t)(int32_t)rds16(a + act::SCALE_Y));
                wr32(SPARK + 8, rd32(a + act::DEPTH));
                wr32(SPARK + 12, rd32(a + act::X));
                wr32(SPARK + 16, rd32(a + act::HEIGHT));
                wr32(SPARK + 20, rd32(a + act::DEPTH));
                wr16(SPARK + 26, 4);
            }
            GRANDOM_MOD(c, 6u, c->r[10] == 0 ? 0x060A4E8Cu : 0x060A4EFCu,
                        c->r[10] == 0 ? 0x060A4E94u : 0x060A4F04u);
            wr16(SPARK + 24, 81u + c->r[0]);
            GCALL_ARGS(c, game::F_0606F9C2, c->r[10] == 0 ? 0x060A4EA0u : 0x060A4F10u, SPARK);
            GCALL_ARGS(c, game::F_0606F9C2, c->r[10] == 0 ? 0x060A4EA8u : 0x060A4F18u, SPARK);
        }
        return leave_mode26(c);
    }
    if (c->r[9] != 34 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return leave_mode26(c);
    GCALL_ARGS(c, k0::F_060082B4, 0x060A4F36u, SOUND_FLASH);
    FLASH(c, 255u, 255u, 255u, 0x060A4F4Cu, 0x060A4F5Au);
    GNEW_TASK(c, BURST_BYTES, 0xB0u, 0x210u, game::F_06077D06, 0x060A4F64u, 0x060A4F72u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave_mode26(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A4F7Eu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A4F88u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A4F92u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A4F9Cu, c->r[13] + 120);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::FLOOR));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr16(o + act::COLOUR, 0x1850);
        wr16(o + act::SCALE, 4u * (uint32_t)(int32_t)rds16(a + act::SCALE));
        wr8(o + act::FACING, 0);
    }
    c->r[0] = act::DEPTH_BIAS, c->r[2] = 0x100, c->r[3] = rd16(c->r[14] + act::DEPTH_BIAS);
burst_order:
    wr16(c->r[13] + act::DEPTH_BIAS, c->r[3] - 1u);
    wr16(c->r[13] + act::MODE_TIMER, c->r[2]);
    return leave_mode26(c);
}

// 060A505E: motion mode 27 of character R4: standing once played through; a trail object each frame
// of steps 0 to 2; at the first frame of step 3 the shot 40.0 before and 60.0 above the character
// (sizes 1.0) at 8.0, its stats copied through the tail that pops R14.
SH2_ENTRY void st103_060A505E(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A505E);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st103::SAVES_060A505E);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[13] = rd8(c->r[14] + act::FRAME);
    if (c->r[13] <= 2) {
        const uint32_t a = c->r[14];
        wr32(DESC + 4, rd32(a + act::X));
        wr32(DESC + 8, rd32(a + act::HEIGHT));
        wr32(DESC + 12, rd32(a + act::DEPTH));
        wr16(DESC + 42, rd16(a + act::SCALE));
        wr8(DESC + 52, 251u + c->r[13]);
        wr8(DESC + 54, 0);
        wr16(DESC + 50, rd16(a + act::COLOUR));
        wr8(DESC + 55, rd8(a + act::FACING));
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) + 1u);
        wr32(DESC + 0, a);
        GCALL_ARGS(c, game::F_060781D0, 0x060A50B2u, DESC);
        return leave_mode27(c);
    }
    if (c->r[13] != 3 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return leave_mode27(c);
    GNEW_TASK(c, SHOT_BYTES, 0xB0u, 0x210u, game::F_0607B5EA, 0x060A50CCu, 0x060A50DAu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave_mode27(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A50E6u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A50F0u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A50FAu, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A5104u, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A510Eu, c->r[13] + 196);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr8(o + act::KIND, 3);
        wr8(o + act::ACTION, 254);
        wr8(o + act::MOTION, 51);
        wr16(o + act::COLOUR, 64);
        const uint32_t f = 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
        c->macl = f * (uint32_t)(int32_t)rds16(a + act::SCALE_X) * 0x2800u;
        wr32(o + act::X, rd32(a + act::X) - c->macl);
        c->macl = (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * 0x3C00u;
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VX, 0x00080000u);
        for (uint32_t k = act::VHEIGHT; k <= act::MOTION_WORD; k += 4) wr32(o + k, 0);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
        wr16(o + 182, 0x20);
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + tsk::DATA, a);
    }
    c->r[3] = game::F_0606F434;
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, st103::SAVES_060A505E_TAIL);
    GJUMP(c, st103::F_060A51E8);
}

#undef FLASH
