// The satellites' task handler, each frame: the set-up on the first frame without freeze, the owner's
// action 114 (a volley of four shots, then the release), the losses of health passed on to the owner,
// the hit reactions, the hit shake, the animation and an effect every eighth frame while not shaking,
// the motion mode's routine (also while shaking), the frame tail (hit marker, displacement, counter,
// boxes) and the draw while on the widened screen. One guest routine: one body, entered at a label.
//
// R14 = the satellite for the whole frame; the frame's saves, then one local word (the first random
// offset of an effect) on the stack.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 4;
constexpr uint32_t STAGE_MODE = 0x0601DD6Cu;  // s8: 2 keeps the satellites through the owner's action 114
constexpr uint32_t PATTERNS = 56;             // u32 the draw record's pattern table
constexpr uint32_t Q = game::SPAWN_REQUEST;

// The display word of a shot and of an effect by satellite kind 252 to 255 (other kinds: unchanged).
constexpr uint16_t SHOT_WORD[4] = {0x1840, 0x1850, 0x1870, 0x1890};
constexpr uint16_t EFFECT_WORD[4] = {0x18A0, 0x1850, 0x1870, 0x1890};

void kind_word(uint32_t s, const uint16_t (&w)[4]) {
    const uint32_t k = rd8(s + act::ACTION);
    if (k >= 252) wr16(Q + 50, w[k - 252]);
}

// The motion modes' routines and their calls' return points.
struct mode_call {
    uint32_t fn, ret;
};
constexpr mode_call MODES[6] = {
    {st271::F_060A5E18, 0x060A7280u}, {st271::F_060A5FE6, 0x060A7290u}, {st271::F_060A640E, 0x060A72C4u},
    {st271::F_060A678C, 0x060A7316u}, {st271::F_060A6AE0, 0x060A72E4u}, {st271::F_060A6E40, 0x060A72F4u},
};

enum entry_point : uint32_t {
    E_HEAD = 0x060A6EBCu,
    E_VOLLEY = 0x060A7034u,
    E_ODD_CALL = 0x060A713Eu,
    E_MODES = 0x060A72A2u,
    E_MODE_3 = 0x060A730Au,
    E_TAIL = 0x060A73A4u,
    E_LOW_EDGE = 0x060A740Cu,
};

}  // namespace

// 060A6EBC: R4 = the satellite: the frame's pushes, then by the state. The entries inside, with the frame
// and its local word on the stack and R14 = the satellite: 060A72A2 the motion dispatch past modes 0 and 1
// (R0 = the mode: a routine only for 2 to 5), then the frame tail; 060A730A mode 3's call, then the frame
// tail; 060A73A4 the frame tail from the reaction byte's clearing on (R0 = 275, R2 = 0x7FFF, R6 = R7 = the
// satellite): the counter, the boxes and the draw; 060A740C the draw's last screen bound (R0 = the screen
// Y below 480), then the draw. 060A7034: the volley from its sound on (the owner's action test passed),
// then the release; 060A713E: the odd reaction's call through R3 with R4 = the satellite (set before the
// point or in the call's delay slot, the same value), then the rest of the frame from the hit shake.
SH2_INNER(st271_satellite, 0x060A6EBCu, 0x060A7034u, 0x060A713Eu, 0x060A72A2u, 0x060A730Au, 0x060A73A4u,
          0x060A740Cu)
void st271_satellite(sh2_ctx *c, uint32_t e) {
    uint32_t s = 0, o = 0, h = 0, p = 0, b = 0, m = 0;
    int32_t x = 0, y = 0;
    switch (e) {
    case E_TAIL: c->r[14] = c->r[6]; goto tail_end;
    case E_MODES:
        m = c->r[0];
        if (m < 2) goto modes_done;
        goto modes;
    case E_MODE_3: m = 3; goto mode_call;
    case E_LOW_EDGE: y = (int32_t)c->r[0]; goto low_edge;
    case E_VOLLEY: goto volley;
    case E_ODD_CALL: goto odd_call;
    default: break;
    }
    push_saves(c, st271::SAVES_060A6EBC);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    s = c->r[14];
    switch (rd16(s + act::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) goto leave;
        break;
    case 1: goto running;
    case 2: wr16(s + act::STATE, 3); goto leave;
    case 3:
        wr16(s + act::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x060A6F22u, c->r[14] + act::DRAW);
        c->r[4] = c->r[14];
        c->r[15] += LOCALS;
        pop_saves(c, st271::SAVES_060A6EBC);
        GJUMP(c, k0::F_060093FA);
    default: goto leave;
    }

    // The set-up.
    wr32(s + act::FLOOR, 0);
    wr8(s + act::SIDE, rd8(s + act::SAVED_SIDE));
    wr16(s + act::BASE_COLOUR, rd16(s + act::COLOUR));
    GCALL_ARGS(c, k0::F_06005C04, 0x060A6F4Au, s + act::DRAW);
    s = c->r[14];
    wr16(s + 18, 1);
    wr32(s + PATTERNS, rd32(game::ESCORT_SPRITES));
    wr16(s + act::PATTERN, 0);
    wr32(s + act::ANIM, rd32(game::ESCORT_SPRITES + 4));
    wr32(s + act::BOXES, rd32(game::ESCORT_SPRITES + 8));
    wr16(s + act::FRAME_TIMER, 0xFFFFu);
    wr8(s + act::FRAME_LEN, 8);
    wr8(s + act::FRAME, 0);
    wr8(s + act::ANIM_END, 0);
    wr8(s + act::NUDGE_X, 0);
    wr8(s + act::NUDGE_X + 1, 0);
    wr16(s + act::STRETCH_X, 256);
    wr16(s + act::STRETCH_Y, 256);
    wr8(s + act::CONTACTS, 0);
    wr8(s + act::BOX_MASK, 0xFF);
    GCALL_ARGS(c, game::F_0606F474, 0x060A6F8Eu, s);
    s = c->r[14];
    for (uint32_t f : {act::POINTS, act::POINTS_MAX, act::GAUGE, act::GAUGE_MAX}) wr16(s + f, 9999);
    wr16(s + act::RESPONSE, rd32(rd32(s + act::PARAMS) + 60));
    wr16(s + act::STATE, rd16(s + act::STATE) + 1);

    // The running frame: the side, the effective scales, then everything but the draw unless frozen.
running:
    s = c->r[14];
    wr8(s + act::SAVED_SIDE, rd8(s + act::SIDE));
    GDIVIDE(c, (uint32_t)((int32_t)rds16(s + act::STRETCH_X) * (int32_t)rds16(s + act::SCALE)), 256u,
            0x060A6FBAu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    s = c->r[14];
    GDIVIDE(c, (uint32_t)((int32_t)rds16(s + act::STRETCH_Y) * (int32_t)rds16(s + act::SCALE)), 256u,
            0x060A6FCAu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    s = c->r[14];
    if (rd8(k0::STORY_PAUSE) != 0) goto draw;
    wr16(s + act::STUN_MAX, 9999);
    wr16(s + act::STUN, 9999);

    // The owner's action 114: a sound and four shots, then the release.
    o = rd32(s + 8);
    if (rd8(o + act::ACTION) == 114 && rds8(STAGE_MODE) != 2) {
    volley:
        GCALL_ARGS(c, k0::F_060082B4, 0x060A7040u, 68u);
        s = c->r[14];
        wr32(Q + 4, rd32(s + act::X));
        wr32(Q + 8, rd32(s + act::HEIGHT));
        wr32(Q + 12, rd32(s + act::DEPTH));
        kind_word(s, SHOT_WORD);
        wr16(Q + 42, 2 * rd16(s + act::SCALE));
        wr8(Q + 55, rd8(s + act::FACING));
        wr16(Q + 46, rd16(s + act::DEPTH_BIAS));
        for (uint32_t k = 0; k < 4; ++k) GCALL_ARGS(c, game::F_060783EC, 0x060A70A2u + 6 * k, Q);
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

    // A pending reaction: the even one, then the odd one by the byte read again.
    if (rd8(s + act::REACTION) != 0) {
        GREMAINDER(c, rd8(c->r[14] + act::REACTION), 2u, 0x060A7118u);
        if (c->r[0] == 0) GCALL_ARGS(c, st271::F_060A5CC6, 0x060A7124u, c->r[14]);
        GREMAINDER(c, rd8(c->r[14] + act::REACTION), 2u, 0x060A7134u);
        // The odd one is called through R3, which holds its address.
        if (c->r[0] == 1) {
            c->r[3] = st271::F_060A5D5C;
        odd_call:
            GCALL_ARGS(c, c->r[3], 0x060A7142u, c->r[14]);
        }
    }

    // The hit shake: a countdown that moves the sprite from side to side for one placement each.
    s = c->r[14];
    if ((int32_t)rds16(s + act::PAUSE) <= 0) {
        wr8(s + act::KNOCK_TIME, 0);
    } else {
        wr16(s + act::PAUSE, rd16(s + act::PAUSE) - 1);
        b = rd8(s + act::KNOCK_TIME);
        wr8(s + act::NUDGE_X, (rds16(s + act::PAUSE) & 1) ? b - (b >> 1) : 0u - (b >> 1));
    }
    if (rd16(s + act::PAUSE) != 0) goto motion;

    // Not shaking: the animation, and an effect every eighth frame at two random offsets in -8..7.
    GCALL_ARGS(c, game::F_0606D66E, 0x060A718Au, c->r[14] + act::ANIM);
    GREMAINDER(c, rds16(c->r[14] + act::TICKS), 8u, 0x060A719Au);
    if (c->r[0] != 0) goto motion;
    GRANDOM(c, 0x060A71A4u);
    GABS(c, c->r[0] & 15u, 0x060A71ACu);
    wr32(c->r[15], c->r[0] - 8);
    GRANDOM(c, 0x060A71B6u);
    GABS(c, c->r[0] & 15u, 0x060A71C0u);
    s = c->r[14];
    x = (int32_t)rd32(c->r[15]) * (2 * (int32_t)rds8(s + act::FACING) - 1);
    wr32(Q + 4, rd32(s + act::X) - ((uint32_t)(x * (int32_t)rds16(s + act::SCALE_X)) << 8));
    y = (int32_t)(c->r[0] - 8);
    wr32(Q + 8, rd32(s + act::HEIGHT) - ((uint32_t)(y * (int32_t)rds16(s + act::SCALE_Y)) << 8));
    wr32(Q + 12, rd32(s + act::DEPTH));
    wr16(Q + 42, rd16(s + act::SCALE));
    wr8(Q + 52, 22);
    wr8(Q + 54, 0);
    kind_word(s, EFFECT_WORD);
    wr8(Q + 55, rd8(s + act::FACING));
    wr16(Q + 46, rd16(s + act::DEPTH_BIAS) + 1);
    GCALL_ARGS(c, game::F_06077FFC, 0x060A7270u, Q);

    // The motion mode's routine, then the tail unless released.
motion:
    m = rd8(c->r[14] + act::MOTION);
modes:
    if (m < 6) {
    mode_call:
        GCALL_ARGS(c, MODES[m].fn, MODES[m].ret, c->r[14]);
    }
modes_done:
    if (rd16(c->r[14] + act::STATE) == 2) goto leave;
    GCALL_ARGS(c, game::F_0606D6DE, 0x060A7330u, c->r[14] + act::ANIM);
    s = c->r[14];
    if (rd8(s + act::FRAME_HIT) != 0 && rd16(s + act::FRAME_TIMER) == 0 && rd16(s + act::PAUSE) == 0)
        wr32(s + act::CONTACT, 0xFFFFFFFFu);
    if (rd8(s + act::FACING) & 1u) stage_frame_mirror(s);
    if (rd16(s + act::FRAME_TIMER) == 0 && rd16(s + act::PAUSE) == 0) stage_frame_displace(s);
    c->r[0] = act::REACTION;
    c->r[2] = 0x7FFFu;
    c->r[6] = c->r[7] = c->r[14];

    // The reaction byte cleared, the counter, the frame's boxes.
tail_end:
    s = c->r[14];
    wr8(s + c->r[0], 0);
    wr16(s + act::TICKS, (rd16(s + act::TICKS) + 1) & c->r[2]);
    GCALL_ARGS(c, game::F_0606D782, 0x060A73BAu, s, s + act::POS, s + act::ANIM, s + act::BOXES);

    // The draw while on the widened screen.
draw:
    s = c->r[14];
    wr16(s + act::FLIP, ((rd8(s + act::FACING) ^ rd8(s + act::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(s + act::PATTERN, rd8(s + act::BOX_PAT));
    wr16(s + act::DRAW_WORD, rd16(s + act::COLOUR));
    GCALL_ARGS(c, game::F_0606D2BC, 0x060A73E6u, s + act::DRAW, s + act::POS, s + act::ANIM);
    s = c->r[14];
    x = (int32_t)rds16(s + act::SCREEN_X);
    y = (int32_t)rds16(s + act::SCREEN_Y);
    if (x > -128 - sh2_wide_x && x < 448 + sh2_wide_x && y > -64) {
    low_edge:
        if (y >= 480) goto leave;
        s = c->r[14];
        c->r[4] = s + act::DRAW;
        c->r[15] += LOCALS;
        pop_saves(c, st271::SAVES_060A6EBC);
        GJUMP(c, k0::F_0600F0A8);
    }
leave:
    c->r[15] += LOCALS;
    pop_saves(c, st271::SAVES_060A6EBC);
    RTS(c);
}
