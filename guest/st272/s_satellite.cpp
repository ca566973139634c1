// The satellites' controller, each frame: the set-up on the first frame, the owner's burst (action 114),
// the losses of health passed on to the owner, the hit reactions, the hit-stop shake, the animation, a
// spark every eighth frame, the current phase's routine, the frame's boxes and the draw while on screen.
// One guest routine with several entries: one body, entered at a label.
//
// Registers: R14 = the satellite, R9 = 9999, R10 = -1, R11 = 1, R12 = 0, R13 = 0x100 (the spawn
// request during the spark); the first random offset of a spark in the halfword at R15.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 4;
constexpr uint32_t STAGE_MODE = 0x0601DD6Cu;  // u8: 2 keeps the satellites through the owner's action 114
constexpr uint32_t PATTERNS = 56;             // u32 the draw record's pattern table
constexpr uint32_t STUN = act::STUN, STUN_MAX = act::STUN_MAX;

// The graphics word of a burst piece and of a spark by variant 252 to 255 (other variants: unchanged).
constexpr uint16_t BURST_GFX[4] = {0x1840, 0x1850, 0x1870, 0x1890};
constexpr uint16_t SPARK_GFX[4] = {0x18A0, 0x1850, 0x1870, 0x1890};

void variant_gfx(uint32_t s, const uint16_t (&gfx)[4]) {
    const uint32_t v = rd8(s + act::ACTION);
    if (v >= 252) wr16(game::SPAWN_REQUEST + 50, gfx[v - 252]);
}

// The phases' routines and their calls' return points.
struct phase_call {
    uint32_t fn, ret;
};
constexpr phase_call PHASES[6] = {
    {st272::F_0609DEA8, 0x0609F340u}, {st272::F_0609E076, 0x0609F350u}, {st272::F_0609E49E, 0x0609F398u},
    {st272::F_0609E81C, 0x0609F360u}, {st272::F_0609EB70, 0x0609F370u}, {st272::F_0609EED0, 0x0609F380u},
};

enum entry_point : uint32_t {
    E_HEAD = 0x0609EF4Cu,
    E_BODY = 0x0609EF50u,
    E_SET_UP = 0x0609EFBAu,
    E_SPARK = 0x0609F282u,
    E_PHASES = 0x0609F328u,
    E_PHASE_2 = 0x0609F392u,
};

}  // namespace

// 0609EF4C: R4 = the satellite: pushes R14, R14 = R4. 0609EF50: pushes R13 to R9, PR and MACL, the local,
// the registers above, then the state. 0609EFBA: the set-up, then the running frame.
// 0609F282: the spark (R13 = the spawn request, R0 = 166, R2 / R4 = the offsets, R3 = the facing), then
// the phase. 0609F328: the phase R0, then the tail. 0609F392: phase 2's routine, then the tail.
SH2_INNER(st272_satellite, 0x0609EF4Cu, 0x0609EF50u, 0x0609EFBAu, 0x0609F282u, 0x0609F328u, 0x0609F392u)
void st272_satellite(sh2_ctx *c, uint32_t e) {
    uint32_t s = c->r[14], o = 0, h = 0, p = 0, a = 0, ph = 0;
    int32_t x = 0, y = 0;
    switch ((entry_point)e) {
    case E_HEAD: break;
    case E_BODY: goto body;
    case E_SET_UP: goto set_up;
    case E_SPARK: goto spark;
    case E_PHASES: ph = c->r[0]; goto phases;
    case E_PHASE_2: ph = 2; goto phase_call_2;
    }
    push(c, c->r[14]);  // the rest of the frame at 0609EF50
    c->r[14] = c->r[4];
body:
    push_saves(c, st272::SAVES_0609EF4C, 1);
    c->r[15] -= LOCALS;
    c->r[9] = 9999;
    c->r[10] = 0xFFFFFFFFu;
    c->r[11] = 1;
    c->r[12] = 0;
    c->r[13] = 0x100;
    s = c->r[14];
    switch (rd16(s + act::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) goto leave;
        wr32(s + act::FLOOR, c->r[12]);
        break;
    case 1: goto running;
    case 2: wr16(s + act::STATE, 3); goto leave;
    case 3:
        wr16(s + act::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609EFA6u, c->r[14] + act::DRAW);
        c->r[4] = c->r[14];
        c->r[15] += LOCALS;
        pop_saves(c, st272::SAVES_0609EF4C);
        GJUMP(c, k0::F_060093FA);
    default: goto leave;
    }

    // The set-up.
set_up:
    s = c->r[14];
    wr8(s + act::SIDE, rd8(s + act::SAVED_SIDE));
    wr16(s + act::BASE_COLOUR, rd16(s + act::COLOUR));
    GCALL_ARGS(c, k0::F_06005C04, 0x0609EFC8u, s + act::DRAW);
    s = c->r[14];
    wr16(s + 18, c->r[11]);
    wr32(s + PATTERNS, rd32(game::ESCORT_SPRITES));
    wr16(s + act::PATTERN, c->r[12]);
    wr32(s + act::ANIM, rd32(game::ESCORT_SPRITES + 4));
    wr32(s + act::BOXES, rd32(game::ESCORT_SPRITES + 8));
    wr16(s + act::FRAME_TIMER, c->r[10]);
    wr8(s + act::FRAME_LEN, 8);
    wr8(s + act::FRAME, c->r[12]);
    wr8(s + act::ANIM_END, c->r[12]);
    wr8(s + act::NUDGE_X, c->r[12]);
    wr8(s + act::NUDGE_X + 1, c->r[12]);
    wr16(s + act::STRETCH_X, c->r[13]);
    wr16(s + act::STRETCH_Y, c->r[13]);
    wr8(s + act::CONTACTS, c->r[12]);
    wr8(s + act::BOX_MASK, 0xFF);
    GCALL_ARGS(c, game::F_0606F474, 0x0609F000u, s);
    s = c->r[14];
    for (uint32_t f : {act::POINTS, act::POINTS_MAX, act::GAUGE, act::GAUGE_MAX}) wr16(s + f, c->r[9]);
    wr16(s + act::RESPONSE, rd32(rd32(s + act::PARAMS) + 60));
    wr16(s + act::STATE, c->r[11]);

    // The running frame.
running:
    s = c->r[14];
    wr8(s + act::SAVED_SIDE, rd8(s + act::SIDE));
    GDIVIDE(c, (uint32_t)((int32_t)rds16(s + act::STRETCH_X) * (int32_t)rds16(s + act::SCALE)), 256u,
            0x0609F02Au);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    s = c->r[14];
    GDIVIDE(c, (uint32_t)((int32_t)rds16(s + act::STRETCH_Y) * (int32_t)rds16(s + act::SCALE)), 256u,
            0x0609F03Au);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    s = c->r[14];
    if (rd8(k0::STORY_PAUSE) != 0) goto draw;
    wr16(s + STUN_MAX, c->r[9]);
    wr16(s + STUN, c->r[9]);

    // The owner's action 114: four pieces with a sound, then retiring.
    o = rd32(s + 8);
    if (rd8(o + act::ACTION) == 114 && rd8(STAGE_MODE) != 2) {
        GCALL_ARGS(c, k0::F_060082B4, 0x0609F07Au, 0x44u);
        s = c->r[14];
        wr32(game::SPAWN_REQUEST + 4, rd32(s + act::X));
        wr32(game::SPAWN_REQUEST + 8, rd32(s + act::HEIGHT));
        wr32(game::SPAWN_REQUEST + 12, rd32(s + act::DEPTH));
        variant_gfx(s, BURST_GFX);
        wr16(game::SPAWN_REQUEST + 42, 2 * rd16(s + act::SCALE));
        wr8(game::SPAWN_REQUEST + 55, rd8(s + act::FACING));
        wr16(game::SPAWN_REQUEST + 46, rd16(s + act::DEPTH_BIAS));
        for (uint32_t k = 0; k < 4; ++k)
            GCALL_ARGS(c, game::F_060783EC, 0x0609F0D0u + 6 * k, game::SPAWN_REQUEST);
        wr16(c->r[14] + act::STATE, 2);
        goto leave;
    }

    // The losses of health passed on to the owner.
    h = rds16(s + act::POINTS);
    p = rds16(s + act::POINTS_MAX);
    if ((int32_t)h < (int32_t)p) {
        wr16(o + act::POINTS, rd16(o + act::POINTS) + h - p);
        if ((int32_t)rds16(s + act::POINTS) < 0) wr16(s + act::POINTS, 0);
        wr16(s + act::POINTS_MAX, rd16(s + act::POINTS));
    }

    // A pending hit: the knock-back starts.
    if (rd8(s + act::REACTION) != 0) {
        if (rd8(s + act::REACTION) % 2 == 0) GCALL_ARGS(c, st272::F_0609DD56, 0x0609F150u, c->r[14]);
        if (rd8(c->r[14] + act::REACTION) % 2 == 1) GCALL_ARGS(c, st272::F_0609DDEC, 0x0609F160u, c->r[14]);
    }

    // The hit-stop: a countdown that shakes the sprite from side to side.
    s = c->r[14];
    if ((int32_t)rds16(s + act::PAUSE) <= 0) {
        wr8(s + act::KNOCK_TIME, 0);
    } else {
        wr16(s + act::PAUSE, rd16(s + act::PAUSE) - 1);
        a = rd8(s + act::KNOCK_TIME);
        wr8(s + act::NUDGE_X, (rds16(s + act::PAUSE) & 1) ? a - a / 2 : 0u - a / 2);
    }
    if (rd16(s + act::PAUSE) != 0) {
        if (rd16(s + act::STATE) == 2) goto leave;
        goto tail;
    }
    GCALL_ARGS(c, game::F_0606D66E, 0x0609F1F0u, c->r[14] + act::ANIM);
    GREMAINDER(c, rds16(c->r[14] + act::TICKS), 8u, 0x0609F200u);
    if (c->r[0] != 0) {
        ph = rds8(c->r[14] + act::MOTION);
        goto phases;
    }

    // The spark: two random offsets in -8..7.
    GRANDOM(c, 0x0609F210u);
    GABS(c, c->r[0] & 15u, 0x0609F218u);
    wr16(c->r[15], c->r[0] - 8);
    GRANDOM(c, 0x0609F230u);
    GABS(c, c->r[0] & 15u, 0x0609F238u);
    c->r[4] = c->r[0] - 8;
    c->r[2] = rds16(c->r[15]);
    c->r[13] = game::SPAWN_REQUEST;
    c->r[3] = rd8(c->r[14] + act::FACING);
    c->r[0] = act::SCALE_X;
spark:
    s = c->r[14];
    wr32(c->r[13] + 4, rd32(s + act::X) - (2 * c->r[3] - 1) * c->r[2] * rds16(s + c->r[0]) * 256u);
    wr32(c->r[13] + 8, rd32(s + act::HEIGHT) - c->r[4] * rds16(s + act::SCALE_Y) * 256u);
    wr32(c->r[13] + 12, rd32(s + act::DEPTH));
    wr16(c->r[13] + 42, rd16(s + act::SCALE));
    wr8(c->r[13] + 52, 22);
    wr8(c->r[13] + 54, 0);
    variant_gfx(s, SPARK_GFX);
    wr8(c->r[13] + 55, rd8(s + act::FACING));
    wr16(c->r[13] + 46, rd16(s + act::DEPTH_BIAS) + 1);
    GCALL_ARGS(c, game::F_06077FFC, 0x0609F2F0u, c->r[13]);
    ph = rds8(c->r[14] + act::MOTION);

    // The phase's routine, then the tail unless retiring.
phases:
    if (ph >= 6) goto after_phase;
    if (ph == 2) goto phase_call_2;
    GCALL_ARGS(c, PHASES[ph].fn, PHASES[ph].ret, c->r[14]);
    goto after_phase;
phase_call_2:
    GCALL_ARGS(c, PHASES[2].fn, PHASES[2].ret, c->r[14]);
after_phase:
    if (rd16(c->r[14] + act::STATE) == 2) goto leave;

    // The tail: the frame, its hit marker and displacement, the counter, the boxes.
tail:
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609F3B0u, c->r[14] + act::ANIM);
    s = c->r[14];
    if (rd8(s + act::FRAME_HIT) != 0 && rd16(s + act::FRAME_TIMER) == 0 && rd16(s + act::PAUSE) == 0)
        wr32(s + act::CONTACT, 0xFFFFFFFFu);
    if (rd8(s + act::FACING) & 1u) stage_frame_mirror(s);
    if (rd16(s + act::FRAME_TIMER) == 0 && rd16(s + act::PAUSE) == 0) stage_frame_displace(s);
    wr8(s + act::REACTION, 0);
    wr16(s + act::TICKS, (rd16(s + act::TICKS) + 1) & 0x7FFFu);
    GCALL_ARGS(c, game::F_0606D782, 0x0609F410u, s, s + act::POS, s + act::ANIM, s + act::BOXES);

    // The draw while on the widened screen.
draw:
    s = c->r[14];
    wr16(s + act::FLIP, ((rd8(s + act::FACING) ^ rd8(s + act::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(s + act::PATTERN, rd8(s + act::BOX_PAT));
    wr16(s + act::DRAW_WORD, rd16(s + act::COLOUR));
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609F440u, s + act::DRAW, s + act::POS, s + act::ANIM);
    s = c->r[14];
    x = (int32_t)rds16(s + act::SCREEN_X);
    y = (int32_t)rds16(s + act::SCREEN_Y);
    if (x > -128 - sh2_wide_x && x < 448 + sh2_wide_x && y > -64 && y < 480) {
        c->r[4] = s + act::DRAW;
        c->r[15] += LOCALS;
        pop_saves(c, st272::SAVES_0609EF4C);
        GJUMP(c, k0::F_0600F0A8);
    }
leave:
    c->r[15] += LOCALS;
    pop_saves(c, st272::SAVES_0609EF4C);
    RTS(c);
}
