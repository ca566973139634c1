// The part objects' task handler: the set-up from GAME.BIN's resource entry 56, then every frame the
// damage it takes passed on to its owner, its hit reactions, the freeze with its shake, the animation,
// a small effect every eighth frame and the motion of its mode, the frame's boxes and the drawing inside
// the widened screen; the end when the owner takes action 114 (sound 68, four objects thrown off) and the
// release two frames later.
//
// Registers: R14 = the object, R13 = 256 (the spawn request in the eighth-frame effect), R12 = 0, R11 = 1,
// R10 = -1, R9 = 9999; a halfword local at +0 of the frame (the effect's X offset).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;
constexpr uint32_t LOOK = 0x060956E4u;       // GAME.BIN's resource entry 56: patterns, animation, boxes
constexpr uint32_t MODE_BYTE = 0x0601DD6Cu;  // kernel u8: at 2 the parts outlive their owner's action 114
constexpr uint32_t SIDE = 261, SIDE_COPY = 262, COLOUR_COPY = 162;

// The colour word of a part's objects by its kind (252 to 255); `first` is kind 252's.
void kind_colour(uint32_t o, uint32_t first) {
    switch (rd8(o + act::ACTION)) {
    case 252: wr16(SPAWN + 50, first); break;
    case 253: wr16(SPAWN + 50, 0x1850); break;
    case 254: wr16(SPAWN + 50, 0x1870); break;
    case 255: wr16(SPAWN + 50, 0x1890); break;
    default: break;
    }
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st301::SAVES_0609EBD4);
    RTS(c);
}

// The motion routines by mode, and the return point of each call.
constexpr uint32_t MODES[6] = {st301::F_0609DB30, st301::F_0609DCFE, st301::F_0609E126,
                               st301::F_0609E4A4, st301::F_0609E7F8, st301::F_0609EB58};
constexpr uint32_t MODE_RETS[6] = {0x0609EFA6u, 0x0609EFB4u, 0x0609EFD2u,
                                   0x0609EFDEu, 0x0609EFEAu, 0x0609EFF6u};

}  // namespace

// 0609EBD4: R4 = the object. 0609EBF0: the state switch after the prologue. 0609EF50: the eighth-frame
// effect's colour word on (R0 = 86, R2 = 252, R13 = the spawn request). 0609EFBA: the motion of modes 2
// and above (R0 = the mode).
SH2_INNER(st301_part, st301::F_0609EBD4, st301::F_0609EBF0, st301::F_0609EF50, st301::F_0609EFBA)
void st301_part(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case st301::F_0609EBF0: goto states;
    case st301::F_0609EF50: goto effect_colour;
    case st301::F_0609EFBA: goto modes_high;
    default: break;
    }
    push_saves(c, st301::SAVES_0609EBD4);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[9] = 9999;
    c->r[10] = 0xFFFFFFFFu;
    c->r[11] = 1;
    c->r[13] = 256;
states:
    c->r[12] = 0;
    switch (rd16(c->r[14] + act::STATE)) {
    case 0: break;
    case 1: goto frame;
    case 2: wr16(c->r[14] + act::STATE, 3); return leave(c);
    case 3:
        wr16(c->r[14] + obj::PATTERN, c->r[12]);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609EC2Au, c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, st301::SAVES_0609EBD4);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave(c);
    }
    // The set-up, once the objects are no longer held.
    if (rd8(k0::STORY_PAUSE) != 0) return leave(c);
    wr32(c->r[14] + act::FLOOR, c->r[12]);
    wr8(c->r[14] + SIDE_COPY, rd8(c->r[14] + SIDE));
    wr16(c->r[14] + COLOUR_COPY, rd16(c->r[14] + act::COLOUR));
    GCALL_ARGS(c, k0::F_06005C04, 0x0609EC56u, c->r[14] + obj::DRAW);
    wr16(c->r[14] + obj::DRAW_JOB, 1);
    wr32(c->r[14] + obj::PATTERN_TABLE, rd32(LOOK));
    wr16(c->r[14] + obj::PATTERN, c->r[12]);
    wr32(c->r[14] + act::ANIM, rd32(LOOK + 4));
    wr32(c->r[14] + act::BOXES, rd32(LOOK + 8));
    wr16(c->r[14] + act::FRAME_TIMER, c->r[10]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, c->r[12]);
    wr8(c->r[14] + act::ANIM_END, c->r[12]);
    wr8(c->r[14] + act::NUDGE_X, c->r[12]);
    wr8(c->r[14] + act::NUDGE_Y, c->r[12]);
    wr16(c->r[14] + act::STRETCH_X, c->r[13]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[13]);
    wr8(c->r[14] + act::CONTACTS, c->r[12]);
    wr8(c->r[14] + act::BOX_MASK, 0xFF);
    GCALL_ARGS(c, game::F_0606F474, 0x0609ECAAu, c->r[14]);
    wr16(c->r[14] + act::POINTS, c->r[9]);
    wr16(c->r[14] + act::POINTS_MAX, c->r[9]);
    wr16(c->r[14] + act::GAUGE, c->r[9]);
    wr16(c->r[14] + act::GAUGE_MAX, c->r[9]);
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);

frame:
    wr8(c->r[14] + SIDE, rd8(c->r[14] + SIDE_COPY));
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_X));
    GDIVIDE(c, c->macl, c->r[13], 0x0609ECE2u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_Y));
    GDIVIDE(c, c->macl, c->r[13], 0x0609ECF4u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) goto display;
    wr16(c->r[14] + act::STUN_MAX, c->r[9]);
    wr16(c->r[14] + act::STUN, c->r[9]);
    {
        const uint32_t owner = rd32(c->r[14] + obj::PARENT);
        if (rd8(owner + act::ACTION) == 114 && rd8(MODE_BYTE) != 2) {
            // The end: sound 68 and four objects thrown off at random speeds.
            GCALL_ARGS(c, k0::F_060082B4, 0x0609ED1Cu, 68u);
            wr32(SPAWN + 4, rd32(c->r[14] + act::X));
            wr32(SPAWN + 8, rd32(c->r[14] + act::HEIGHT));
            wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
            kind_colour(c->r[14], 0x1840);
            wr16(SPAWN + 42, rd16(c->r[14] + act::SCALE) << 1);
            wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
            wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            GCALL_ARGS(c, game::F_060783EC, 0x0609ED8Au, SPAWN);
            GCALL_ARGS(c, game::F_060783EC, 0x0609ED92u, SPAWN);
            GCALL_ARGS(c, game::F_060783EC, 0x0609ED9Au, SPAWN);
            GCALL_ARGS(c, game::F_060783EC, 0x0609EDA2u, SPAWN);
            wr16(c->r[14] + act::STATE, 2);
            return leave(c);
        }
    }
    // The damage taken since the last frame, passed on to the owner.
    if ((int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX)) {
        const uint32_t owner = rd32(c->r[14] + obj::PARENT);
        wr16(owner + act::POINTS,
             rd16(owner + act::POINTS) + rd16(c->r[14] + act::POINTS) - rd16(c->r[14] + act::POINTS_MAX));
        if ((int32_t)rds16(c->r[14] + act::POINTS) < 0) wr16(c->r[14] + act::POINTS, c->r[12]);
        wr16(c->r[14] + act::POINTS_MAX, rd16(c->r[14] + act::POINTS));
    }
    if (rd8(c->r[14] + act::REACTION) != 0) {
        GREMAINDER(c, rd8(c->r[14] + act::REACTION), 2u, 0x0609EE0Au);
        if (c->r[0] == 0) GCALL_ARGS(c, st301::F_0609D9DE, 0x0609EE16u, c->r[14]);
        GREMAINDER(c, rd8(c->r[14] + act::REACTION), 2u, 0x0609EE22u);
        if (c->r[0] == c->r[11]) GCALL_ARGS(c, st301::F_0609DA74, 0x0609EE2Eu, c->r[14]);
    }
    // The freeze and its shake.
    if ((int32_t)rds16(c->r[14] + act::PAUSE) <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[12]);
    } else {
        wr16(c->r[14] + act::PAUSE, rd16(c->r[14] + act::PAUSE) - 1);
        const uint32_t a = rd8(c->r[14] + act::KNOCK_TIME);
        wr8(c->r[14] + act::NUDGE_X, (rd16(c->r[14] + act::PAUSE) & 1u) ? a - (a >> 1) : 0u - (a >> 1));
    }
    if (rds16(c->r[14] + act::PAUSE) != 0) goto animation;
    GCALL_ARGS(c, game::F_0606D66E, 0x0609EE7Cu, c->r[14] + act::ANIM);
    GREMAINDER(c, rds16(c->r[14] + act::TICKS), 8u, 0x0609EE88u);
    if (c->r[0] == 0) {
        // The eighth-frame effect at a random point near the object.
        GRANDOM_MASK_ABS(c, 15u, 0x0609EE92u, 0x0609EE9Au);
        wr16(c->r[15], c->r[0] - 8);
        GRANDOM_MASK_ABS(c, 15u, 0x0609EEA4u, 0x0609EEACu);
        c->r[1] = c->r[0] - 8;
        c->r[13] = SPAWN;
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) -
                               ((uint32_t)((2 * (int32_t)rds8(c->r[14] + act::FACING) - 1) *
                                           (int32_t)rds16(c->r[15]) * (int32_t)rds16(c->r[14] + act::SCALE_X))
                                << 8));
        wr32(c->r[13] + 8,
             rd32(c->r[14] + act::HEIGHT) -
                 ((uint32_t)((int32_t)(int16_t)c->r[1] * (int32_t)rds16(c->r[14] + act::SCALE_Y)) << 8));
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
        wr8(c->r[13] + 52, 22);
        wr8(c->r[13] + 54, c->r[12]);
        c->r[0] = act::ACTION;
        c->r[2] = 252;
    effect_colour:
        kind_colour(c->r[14], 0x18A0);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
        GCALL_ARGS(c, game::F_06077FFC, 0x0609EF8Eu, c->r[13]);
    }
    c->r[0] = rd8(c->r[14] + act::MOTION);
    if (c->r[0] < 2) {
        GCALL_ARGS(c, MODES[c->r[0]], MODE_RETS[c->r[0]], c->r[14]);
        goto ended;
    }
modes_high:
    c->r[12] = 0;
    if (c->r[0] < 6) GCALL_ARGS(c, MODES[c->r[0]], MODE_RETS[c->r[0]], c->r[14]);
ended:
    if (rd16(c->r[14] + act::STATE) == 2) return leave(c);
animation:
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609F00Eu, c->r[14] + act::ANIM);
    if (rd8(c->r[14] + act::FRAME_HIT) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0 &&
        rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, 0xFFFFFFFFu);
    if (rd8(c->r[14] + act::FACING) & 1u) {
        wr16(c->r[14] + act::FRAME_X, 0u - rd16(c->r[14] + act::FRAME_X));
        wr8(c->r[14] + act::FRAME_DX, 0u - rd8(c->r[14] + act::FRAME_DX));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + ((uint32_t)rds8(c->r[14] + act::FRAME_DX) << 16));
        wr32(c->r[14] + act::HEIGHT,
             rd32(c->r[14] + act::HEIGHT) + ((uint32_t)rds8(c->r[14] + act::FRAME_DY) << 16));
    }
    wr8(c->r[14] + act::REACTION, 0);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x7FFFu);
    GCALL_ARGS(c, game::F_0606D782, 0x0609F07Cu, c->r[14], c->r[14] + act::POS, c->r[14] + act::ANIM,
               c->r[14] + act::BOXES);
display:
    wr16(c->r[14] + obj::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + obj::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + obj::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609F0AEu, c->r[14] + obj::DRAW, c->r[14] + act::POS,
               c->r[14] + act::ANIM);
    {
        const int32_t x = (int32_t)rds16(c->r[14] + obj::SCREEN_X),
                      y = (int32_t)rds16(c->r[14] + obj::SCREEN_Y);
        if (!(x > -128 - sh2_wide_x && x < 448 + sh2_wide_x && y > -64 && y < 480)) return leave(c);
    }
    c->r[4] = c->r[14] + obj::DRAW;
    c->r[15] += 4;
    pop_saves(c, st301::SAVES_0609EBD4);
    GJUMP(c, k0::F_0600F0A8);
}
