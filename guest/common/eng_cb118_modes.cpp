// Character kind CB118: its own motion modes. Mode 26 (action 160) pulses in three phases by the frame
// timer and from tick 24 on sprays a child every fourth tick; mode 27 (action 161) squashes on animation
// frame 0 and on frame 1 fires a child at 8.0 every 16 ticks; both move by the object's speeds and stand
// it once the timer passes 63. Mode 28 (actions 216, 217, 218) is the steered slide: a wind-up, the x
// speed steered by the held 0x40 / 0x80 while the countdown runs, then the brake. Mode 29 (actions 220,
// 221) is the pull: a wind-up, then every fourth count an effect at a random point round the object, and
// every opponent inside the reach ahead pulled 4.0 toward it each tick until the countdown runs out.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CHILD_BYTES = 320;

// The two display scales from the sine of the phase word (R14 = the object): +170 = base1 + sine(phase
// + off1) / d, +172 = base2 + sine(phase + off2) / d, through the run-time division; `ret` is the first
// sine's return point, the division's 8 later, the second pair's 0x14 and 0x1C later.
#define CB_PULSE(c, m, off1, base1, off2, base2, d, ret)                                                     \
    do {                                                                                                     \
        (c)->r[4] = (rds16((c)->r[14] + act::MOTION_WORD + 2) + (off1)) & 0x3FFu;                            \
        GCALL((c), k0::F_06009764, img((m), (ret)));                                                         \
        GDIVIDE((c), (uint32_t)(int32_t)(int16_t)(c)->r[0], (d), img((m), (ret) + 8u));                      \
        wr16((c)->r[14] + act::STRETCH_X, (c)->r[0] + (base1));                                              \
        (c)->r[4] = (rds16((c)->r[14] + act::MOTION_WORD + 2) + (off2)) & 0x3FFu;                            \
        GCALL((c), k0::F_06009764, img((m), (ret) + 0x14u));                                                 \
        GDIVIDE((c), (uint32_t)(int32_t)(int16_t)(c)->r[0], (d), img((m), (ret) + 0x1Cu));                   \
        wr16((c)->r[14] + act::STRETCH_Y, (c)->r[0] + (base2));                                              \
    } while (0)

void add_phase(sh2_ctx *c, uint32_t step) {
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + step);
}

// x by the x speed along the facing, then the height by the height speed.
void move(sh2_ctx *c) {
    const uint32_t vx = rd32(c->r[14] + act::VX);
    const uint32_t x = rd32(c->r[14] + act::X);
    wr32(c->r[14] + act::X, rd8(c->r[14] + act::FACING) == 0 ? x + vx : x - vx);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
}

// The child's first fields (R13 = the child, R14 = the parent): type 1, action 7, mode 4, display word
// 64, the start point `ahead` x word +166 in front and `above` x word +168 up, the parent's depth.
void child_head(sh2_ctx *c, uint32_t ahead, uint32_t above) {
    const uint32_t f = (uint32_t)rds8(c->r[14] + act::FACING);
    wr8(c->r[13] + obj::KIND, 1);
    wr8(c->r[13] + obj::ANIMATION, 7);
    wr8(c->r[13] + obj::STEP, 4);
    wr16(c->r[13] + obj::COLOUR, 0x40);
    wr32(c->r[13] + obj::X,
         rd32(c->r[14] + act::X) - (2u * f - 1u) * (uint32_t)rds16(c->r[14] + act::SCALE_X) * ahead);
    wr32(c->r[13] + obj::HEIGHT,
         rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * above);
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
}

// The child's last fields: the facing, the display word + 1, three quarters of the parent's scale, the
// word +182, the parent's bytes +259 and +261, the owner.
void child_tail(sh2_ctx *c) {
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
    uint32_t s = (uint32_t)rds16(c->r[14] + act::SCALE);
    if ((int32_t)s < 0) s += 3;
    wr16(c->r[13] + obj::SCALE, shar(s, 2) * 3u);
    wr16(c->r[13] + obj::LIFE, 0x3FFF);
    wr8(c->r[13] + obj::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
}

// The child's blocks prepared (R13 = the child), return points from `ret` on, 8 apart.
#define CB_CHILD_SETUP(c, m, ret)                                                                            \
    do {                                                                                                     \
        GCALL_ARGS((c), img((m), vs::F_0606DDF4), img((m), (ret)), (c)->r[13]);                              \
        GCALL_ARGS((c), img((m), vs::F_0606DDFC), img((m), (ret) + 8u), (c)->r[13] + 76u);                   \
        GCALL_ARGS((c), img((m), vs::F_0606DE32), img((m), (ret) + 0x10u), (c)->r[13] + 100u);               \
        GCALL_ARGS((c), img((m), vs::F_0606DE54), img((m), (ret) + 0x18u), (c)->r[13] + 120u);               \
        GCALL_ARGS((c), img((m), vs::F_0606DEB0), img((m), (ret) + 0x20u), (c)->r[13] + 196u);               \
    } while (0)

// The parent's attribute bytes copied to the child, then sound 29.
#define CB_CHILD_END(c, m, ret_copy, ret_sound)                                                              \
    do {                                                                                                     \
        GCALL_ARGS((c), img((m), vs::F_0607052C), img((m), (ret_copy)), (c)->r[14], (c)->r[13]);             \
        GCALL_ARGS((c), k0::F_060082B4, img((m), (ret_sound)), 29);                                          \
    } while (0)

constexpr uint32_t STEER_LIMIT = 0x60000u, STEER = 0x4000u;

// The pull's reach: the point 384.0 ahead, 384.0 either side of it in x, 128.0 in height and depth.
constexpr uint32_t REACH_X = 0x1800000u, REACH_HD = 0x800000u, PULL = 0x40000u;
constexpr uint32_t SPREAD = 0xC00000u, HALF_SPREAD = 0x600000u;

}  // namespace

// 060CB58C: motion mode 26. R14 = the object, R13 = the child; R9, R10, R11 and R12 hold constants of
// the guest's code (0x80, 0x200, the sine, 0x3FF). T = the frame timer +84, read for each test.
SH2_BODY(eng_060CB58C, vs::F_060CB58C)
void eng_060CB58C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t b = entry;
    push_saves(c, vs::SAVES_060CB58C);
    c->r[14] = c->r[4];
    c->r[9] = 0x80, c->r[13] = 0x100;
    c->r[10] = 0x200, c->r[11] = k0::F_06009764, c->r[12] = 0x3FF;
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) < 16) {
        CB_PULSE(c, m, 0, 0x100, 0x200, 0x100, 128, b + 0x30u);
        add_phase(c, 0x10);
        goto moving;
    }
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) < 24) {
        CB_PULSE(c, m, 0, 0x100, 0x200, 0x100, 128, b + 0x70u);
        add_phase(c, 0x26);
        goto moving;
    }
    // From tick 24 the phase starts at three quarters of a turn.
    if (rds16(c->r[14] + act::FRAME_TIMER) == 24) wr32(c->r[14] + act::MOTION_WORD, 0x300);
    CB_PULSE(c, m, 0, 0x100, 0x200, 0x100, 512, b + 0xB0u);
    add_phase(c, 0x40);
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 4, img(m, b + 0xECu));
    if (c->r[0] != 0) goto moving;
    GNEW_TASK(c, CHILD_BYTES, 176, 528, img(m, vs::F_0607C6E2), img(m, b + 0xFCu), img(m, b + 0x10Au));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto moving;
    CB_CHILD_SETUP(c, m, b + 0x118u);
    child_head(c, 0x400, 0x4800);
    // x speed 0 up to 3.0, height speed -4.0 down to -6.0, depth speed -0.25 up to 0.25
    GRANDOM_MOD(c, 0x30000u, img(m, b + 0x17Cu), img(m, b + 0x184u));
    wr32(c->r[13] + obj::VX, c->r[0]);
    GRANDOM(c, img(m, b + 0x190u));
    wr32(c->r[13] + obj::VHEIGHT, 0u - 0x40000u - (c->r[0] & 0x1FFFFu));
    GRANDOM(c, img(m, b + 0x1A2u));
    wr32(c->r[13] + obj::VDEPTH, (c->r[0] & 0x7FFFu) - 0x4000u);
    wr32(c->r[13] + obj::AX, 0);
    wr32(c->r[13] + obj::AHEIGHT, 0x1000);
    wr32(c->r[13] + obj::ADEPTH, 0);
    child_tail(c);
    CB_CHILD_END(c, m, b + 0x26Cu, b + 0x276u);
moving:
    move(c);
    c->r[0] = act::FRAME_TIMER;
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_060CB58C);
    if ((int32_t)rds16(c->r[4] + c->r[0]) > 63) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}

// 060CB8A0: motion mode 27. R14 = the object, R13 = the child, R10 = 0; N = the animation frame +87,
// read for each test. On frame 1 the phase counts 0, 64, ... 960 and wraps, a child at 256.
SH2_BODY(eng_060CB8A0, vs::F_060CB8A0)
void eng_060CB8A0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t b = entry;
    push_saves(c, vs::SAVES_060CB8A0);
    c->r[14] = c->r[4];
    c->r[10] = 0, c->r[11] = k0::F_06009764, c->r[12] = 0x3FF;
    if (rd8(c->r[14] + act::FRAME) == 0) {
        CB_PULSE(c, m, 0x200, 0x100, 0, 0xE0, 256, b + 0x18u);
        add_phase(c, 0x20);
    }
    if (rd8(c->r[14] + act::FRAME) != 1) goto moving;
    if (rds16(c->r[14] + act::FRAME_TIMER) == 0) wr32(c->r[14] + act::MOTION_WORD, 0);
    CB_PULSE(c, m, 0, 0x100, 0x200, 0x100, 256, b + 0x6Au);
    wr32(c->r[14] + act::MOTION_WORD, (rd32(c->r[14] + act::MOTION_WORD) + 0x40u) & 0x3FFu);
    if (rd32(c->r[14] + act::MOTION_WORD) != 0x100) goto moving;
    GNEW_TASK(c, CHILD_BYTES, 176, 528, img(m, vs::F_0607C6E2), img(m, b + 0xC8u), img(m, b + 0xD6u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto moving;
    CB_CHILD_SETUP(c, m, b + 0xE8u);
    child_head(c, 0x1C00, 0x3200);
    wr32(c->r[13] + obj::VX, 0x00080000u);
    GRANDOM(c, img(m, b + 0x150u));
    wr32(c->r[13] + obj::VHEIGHT, 0u - (c->r[0] & 0xFFFFu));
    wr32(c->r[13] + obj::VDEPTH, c->r[10]);
    wr32(c->r[13] + obj::AX, c->r[10]);
    wr32(c->r[13] + obj::AHEIGHT, 0x1000);
    wr32(c->r[13] + obj::ADEPTH, c->r[10]);
    child_tail(c);
    CB_CHILD_END(c, m, b + 0x210u, b + 0x21Au);
moving:
    move(c);
    c->r[0] = act::FRAME_TIMER;
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_060CB8A0);
    if ((int32_t)rds16(c->r[4] + c->r[0]) > 63) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}

// 060CBB08: motion mode 28. R14 = the object, R13 = the shared pulse 060700D2; the action read before
// each of its three tests.
SH2_BODY(eng_060CBB08, vs::F_060CBB08)
void eng_060CBB08(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t b = entry;
    push_saves(c, vs::SAVES_060CB4E8);
    c->r[14] = c->r[4];
    c->r[13] = img(m, vs::F_060700D2);
    if (rd8(c->r[14] + act::ACTION) == 216) {
        GCALL_ARGS(c, c->r[13], img(m, b + 0x20u), c->r[14] + act::POS, 16, 64);
        if (rd8(c->r[14] + act::ANIM_END) == 1) {
            GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, b + 0x2Eu), c->r[14]);
            wr8(c->r[14] + act::ACTION, 217);
        }
        goto out;
    }
    if (rd8(c->r[14] + act::ACTION) == 217) {
        GCALL_ARGS(c, c->r[13], img(m, b + 0x48u), c->r[14] + act::POS, 32, 64);
        if ((rd16(c->r[14] + act::HELD) & 0x40u) && (int32_t)rd32(c->r[14] + act::VX) > -(int32_t)STEER_LIMIT)
            wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) - STEER);
        if ((rd16(c->r[14] + act::HELD) & 0x80u) && (int32_t)rd32(c->r[14] + act::VX) < (int32_t)STEER_LIMIT)
            wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + STEER);
        // the slide moves in world x: the facing plays no part
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 0) {
            wr16(c->r[14] + act::MODE_TIMER, rds16(c->r[14] + act::MODE_TIMER) - 1);
            goto out;
        }
        GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, b + 0xB2u), c->r[14]);
        wr8(c->r[14] + act::ACTION, 218);
        goto out;
    }
    if (rd8(c->r[14] + act::ACTION) != 218) goto out;
    GCALL_ARGS(c, c->r[13], img(m, b + 0xD0u), c->r[14] + act::POS, 16, 64);
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    // The speed's whole part through the absolute value: a negative speed or one of 1.0 or more stops at
    // once; below that it is braked by 0.25 (a positive speed below 0.25 is lowered and raised again).
    GABS(c, rd32(c->r[14] + act::VX) & 0xFFFF0000u, img(m, b + 0xE6u));
    if (c->r[0] != 0) wr32(c->r[14] + act::VX, 0);
    if ((int32_t)rd32(c->r[14] + act::VX) > 0) wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) - STEER);
    if ((int32_t)rd32(c->r[14] + act::VX) < 0) wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + STEER);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_060CB4E8);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
out:
    pop_saves(c, vs::SAVES_060CB4E8);
    RTS(c);
}

// 060CBC84 (canonical): motion mode 29. R14 = the object, R13 = the request record, then the object of
// the table entry; R8 = the sine (later the pull step), R9 = 0x200 (later the index), R10 = 0x3FF, R11 =
// 1.0 (later the table entry), R12 = the absolute value. `look` is the display word the effect request
// carries at +50: VS.BIN writes 392 (0x0188), TVS.BIN 0x1880.
void eng_cb118_pull(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t look) {
    const uint32_t b = entry;
    push_saves(c, vs::SAVES_060CBC84);
    c->r[14] = c->r[4];
    c->r[8] = k0::F_06009764, c->r[9] = 0x200, c->r[10] = 0x3FF, c->r[11] = 0x100;
    if (rd8(c->r[14] + act::ACTION) == 220) {
        c->r[4] = rds16(c->r[14] + act::MOTION_WORD + 2) & c->r[10];
        GCALL(c, c->r[8], img(m, b + 0x22u));
        GDIVIDE(c, (uint32_t)(int32_t)(int16_t)c->r[0], 256, img(m, b + 0x2Au));
        wr16(c->r[14] + act::STRETCH_X, c->r[0] + c->r[11]);
        c->r[4] = (rds16(c->r[14] + act::MOTION_WORD + 2) + c->r[9]) & c->r[10];
        GCALL(c, c->r[8], img(m, b + 0x34u));
        GDIVIDE(c, (uint32_t)(int32_t)(int16_t)c->r[0], 256, img(m, b + 0x3Cu));
        wr16(c->r[14] + act::STRETCH_Y, c->r[0] + c->r[11]);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 0x20u);
        if (rd8(c->r[14] + act::ANIM_END) == 1) {
            GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, b + 0x56u), c->r[14]);
            wr8(c->r[14] + act::ACTION, 221);
        }
        goto out;
    }
    if (rd8(c->r[14] + act::ACTION) != 221) goto out;
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::MODE_TIMER), 4, img(m, b + 0x6Eu));
    if (c->r[0] == 0) {
        // The effect request: a random point within 96.0 of the spot ahead and up, the object's own point
        // as the acceleration fields.
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        push(c, rd32(c->r[14] + act::X) - (2u * (uint32_t)rds8(c->r[14] + act::FACING) - 1u) *
                                              (uint32_t)rds16(c->r[14] + act::SCALE_X) * 0x10000u);
        GRANDOM_MOD_ABS(c, SPREAD, img(m, b + 0x8Eu), img(m, b + 0x96u), img(m, b + 0x9Eu));
        wr32(c->r[13] + 4, pop(c) + c->r[0] - HALF_SPREAD);
        push(c, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE) * 0x3000u);
        GRANDOM_MOD_ABS(c, SPREAD, img(m, b + 0xB6u), img(m, b + 0xBEu), img(m, b + 0xC6u));
        wr32(c->r[13] + 8, pop(c) + c->r[0] - HALF_SPREAD);
        GRANDOM_MOD_ABS(c, SPREAD, img(m, b + 0xD2u), img(m, b + 0xDAu), img(m, b + 0xE2u));
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH) + c->r[0] - HALF_SPREAD);
        wr32(c->r[13] + 24, 0);
        wr32(c->r[13] + 20, 0);
        wr32(c->r[13] + 16, 0);
        wr32(c->r[13] + 28, rd32(c->r[14] + act::X));
        wr32(c->r[13] + 32,
             rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x4400u);
        wr32(c->r[13] + 36, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[13] + 40, 0x80);
        wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
        wr8(c->r[13] + 52, 75);
        wr8(c->r[13] + 54, 20);
        wr16(c->r[13] + 50, look);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        wr32(c->r[13] + 0, c->r[14]);
        GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, b + 0x172u), c->r[13]);
    }
    c->r[4] = rds16(c->r[14] + act::MOTION_WORD + 2) & c->r[10];
    GCALL(c, c->r[8], img(m, b + 0x176u));
    GDIVIDE(c, (uint32_t)(int32_t)(int16_t)c->r[0], 512, img(m, b + 0x17Eu));
    wr16(c->r[14] + act::STRETCH_X, c->r[0] + c->r[11]);
    c->r[4] = (rds16(c->r[14] + act::MOTION_WORD + 2) + c->r[9]) & c->r[10];
    GCALL(c, c->r[8], img(m, b + 0x188u));
    GDIVIDE(c, (uint32_t)(int32_t)(int16_t)c->r[0], 512, img(m, b + 0x190u));
    wr16(c->r[14] + act::STRETCH_Y, c->r[0] + c->r[11]);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 0x40u);
    // The pull over the 32 entries of the actor table: R9 = the index, R11 = its entry.
    c->r[8] = PULL, c->r[9] = 0, c->r[10] = c->r[11] = k0::STORY_ACTORS;
    c->r[12] = k0::F_0601BBBC;
    for (; (int32_t)c->r[9] < 32; c->r[9] += 1, c->r[11] += 4) {
        c->r[13] = rd32(c->r[11]);
        if (c->r[13] == 0) continue;
        if (rd8(c->r[13] + act::SAVED_SIDE) == rd8(c->r[14] + act::SAVED_SIDE)) continue;
        if (rd8(c->r[13] + act::SAVED_SIDE) == 0xFF) continue;
        GCALL_ARGS(c, c->r[12], img(m, b + 0x24Cu),
                   rd32(c->r[14] + act::X) - (2u * (uint32_t)rds8(c->r[14] + act::FACING) - 1u) * REACH_X -
                       rd32(c->r[13] + act::X));
        if ((int32_t)c->r[0] >= (int32_t)REACH_X) continue;
        GCALL_ARGS(c, c->r[12], img(m, b + 0x260u),
                   rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
        if ((int32_t)c->r[0] >= (int32_t)REACH_HD) continue;
        GCALL_ARGS(c, c->r[12], img(m, b + 0x272u),
                   rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
        if ((int32_t)c->r[0] >= (int32_t)REACH_HD) continue;
        if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + act::X))
            wr32(c->r[13] + act::X, rd32(c->r[13] + act::X) + c->r[8]);
        else
            wr32(c->r[13] + act::X, rd32(c->r[13] + act::X) - c->r[8]);
    }
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 0) {
        wr16(c->r[14] + act::MODE_TIMER, rds16(c->r[14] + act::MODE_TIMER) - 1);
        goto out;
    }
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_060CBC84);
    GJUMP(c, img(m, vs::F_0606BAF8));
out:
    pop_saves(c, vs::SAVES_060CBC84);
    RTS(c);
}

// 060CBC84: motion mode 29 with VS.BIN's display word.
SH2_BODY(eng_060CBC84, vs::F_060CBC84)
void eng_060CBC84(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_cb118_pull(c, m, entry, 392);
}

#undef CB_PULSE
#undef CB_CHILD_SETUP
#undef CB_CHILD_END
