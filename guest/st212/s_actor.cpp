// The actor routine's tails, entered by a jump with the routine's nine saved registers on the stack and
// R14 = the actor: the state advance and the removal (the display tail stands after the frame's end that
// runs on into it, s_actor_loop.cpp). The register-restoring ends they jump to are the shared epilogues.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/actor_parts.h"
#include "guest/st212/st212.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060993B8: R10 to R14 popped, then the routine at R3; 0609942E: MACL, PR and R8 to R14 popped, return.
SH2_SAME(0x060993B8, vs_060927E8)
SH2_SAME(0x0609942E, vs_0606A50A)

// 060993C4: the state halfword one higher (R0 = the new value), then the exit.
SH2_ENTRY void st212_060993C4(sh2_ctx *c) {
    c->r[0] = (uint32_t)(int32_t)(int16_t)(rd16(c->r[14] + act::STATE) + 1);
    wr16(c->r[14] + act::STATE, c->r[0]);
    pop_saves(c, st212::SAVES_0609815C);
    RTS(c);
}

// 060993F4: R13 = 0. The slot's display-task, actor and sub-task words cleared, the display record drawn
// with frame 0, then the frame popped and a jump to the kernel's block release with R4 = the actor.
SH2_ENTRY void st212_060993F4(sh2_ctx *c) {
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[3] = k0::F_0600F0A8;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, c->r[3], 0x06099416u);
    c->r[4] = c->r[14];
    pop_saves(c, st212::SAVES_0609815C);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);
}

// The routine's head and its running frame up to the first kind table. Registers: R14 = the actor,
// R13 = 0, R12 = -1, R11 = 256 (the scale divisor) until the bounds, then 1; R4 = the pause byte's
// address at the state dispatch.
namespace {

enum head_entry : uint32_t {
    // 0609815C: the routine's head, R4 = the actor.
    H_START = 0x0609815Cu,
    // 060985E4: the running frame from its scales (the frame pushed, R11 = 256).
    H_RUNNING = 0x060985E4u,
    // 0609864E: the meter's regain past its first shift (R0 = 250, R1 = the meter, R3 = ceiling / 4).
    H_METER = 0x0609864Eu,
};

}  // namespace

SH2_INNER(st212_head, 0x0609815Cu, 0x060985E4u, 0x0609864Eu)
void st212_head(sh2_ctx *c, uint32_t at) {
    int32_t t = 0;
    switch (at) {
    case H_RUNNING: goto running;
    case H_METER: goto meter_second;
    default: break;
    }
    push_saves(c, st212::SAVES_0609815C);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = k0::STORY_PAUSE;
    c->r[11] = 256;
    c->r[13] = 0;
    switch (rd16(c->r[14] + act::STATE)) {
    case 0: break;
    case 1: goto running;
    case 2: st212_060993C4(c); return;
    case 3: st212_060993F4(c); return;
    default: goto exit;
    }

    // State 0: waits while the pause byte is set; the display record's defaults, the field defaults, the
    // kind's pattern table, then the set-up by kind (R0 = 0, R4 = the resource directory).
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098180u);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR;
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + 16 * rd8(c->r[14] + act::KIND)));
    wr16(c->r[14] + act::PATTERN, 0);
    c->r[0] = 0;
    GJUMP(c, st212::SETUP);
    return;

running:
    // The scales: the stretches times the depth scale, divided by 256 toward zero.
    c->macl = (uint32_t)(rds16(c->r[14] + act::STRETCH_X) * rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl, c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985F2u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)(rds16(c->r[14] + act::STRETCH_Y) * rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl, c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098602u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) {
        st212_actor::frame_end(c);
        return;
    }

    // The meter: below zero an effect every 24 ticks, else it regains ceiling / 64 + 1 every 16.
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + act::TICKS);
    if ((int32_t)rds16(c->r[14] + act::STUN) < 0) {
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098668u);
        if (c->r[0] == 0) {
            c->r[4] = 0x29;
            GCALL(c, k0::F_060082B4, 0x06098676u);
            stage_gauge_request(game::SPAWN_REQUEST, c->r[14]);
            c->r[4] = game::SPAWN_REQUEST;
            GCALL(c, game::F_06077FFC, 0x060986F6u);
        }
    } else {
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098630u);
        if (c->r[0] == 0) {
            t = rds16(c->r[14] + act::STUN_MAX);
            c->r[3] = (uint32_t)((t < 0 ? t + 63 : t) >> 2);
            c->r[0] = act::STUN;
            c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + act::STUN);
        meter_second:
            c->r[3] = (uint32_t)((int32_t)c->r[3] >> 4);
            wr16(c->r[14] + c->r[0], c->r[1] + c->r[3] + 1);
            if ((int32_t)rds16(c->r[14] + act::STUN_MAX) < (int32_t)rds16(c->r[14] + act::STUN))
                wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN_MAX));
        }
    }

    // The bounds; the hold timer's count and shake; the pad unless an event runs or nobody plays it.
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098702u);
    c->r[11] = 1;
    t = rds16(c->r[14] + act::PAUSE);
    if (t > 0) {
        const uint32_t e = rd8(c->r[14] + act::KNOCK_TIME);
        wr16(c->r[14] + act::PAUSE, (uint32_t)(t - 1));
        wr8(c->r[14] + act::NUDGE_X, ((t - 1) & 1) ? e - (e >> 1) : 0u - (e >> 1));
    } else {
        wr8(c->r[14] + act::KNOCK_TIME, 0);
    }
    c->r[8] = k0::STORY_EVENT;
    if (rd8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 255) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098746u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, 0);
    }
    st212_actor::running_cases(c);
    return;

exit:
    pop_saves(c, st212::SAVES_0609815C);
    RTS(c);
}
