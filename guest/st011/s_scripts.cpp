// The area's scripted sub-tasks: three handlers of the stage's sub-task table, each moving one actor
// along a fixed script (a player leaving the area, an actor entering it, an actor walking off to the
// right). The kernel runs a handler once per frame with R4 = its control record; a handler frees its
// record itself when the script ends or the actor is gone.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t WAIT = 24;         // s16 wait timer of the jumps, in frames
constexpr uint32_t TARGET_X = 28;     // s32 target X of the entering script (set by its starter)
constexpr uint32_t TARGET_Z = 32;     // s32 target depth of the entering script
constexpr uint32_t BOX_MASK = 116;    // u8 the actor's collision-list mask
constexpr uint32_t JUMP_DEPTH = 156;  // s32 the target depth the jump starter stored
constexpr uint32_t OUT_FLAG = 280;    // u8 set when the actor jumps out

constexpr uint32_t EXIT_X = 0x03D00000u;  // 976.0
constexpr uint32_t NEAR_Z = 0x00600000u;  // 96.0
constexpr uint32_t FAR_Z = 0x00C00000u;   // 192.0

// True when the actor is gone: its run freed or its task state 2 or more.
bool actor_gone(uint32_t a) {
    return rd16(a + act::RUN) == 0 || rd16(a + act::STATE) >= 2;
}

void clear_pad(uint32_t a, uint32_t zero) {
    wr16(a + act::CHANGED, zero);
    wr16(a + act::PRESSED, zero);
    wr16(a + act::HELD, zero);
}

// The jump out of the area toward (X + dx, 96.0) in the jump's own time; the wait is that time + 10.
// The caller's call to the jump starter precedes it.
void after_jump_out(sh2_ctx *c) {
    wr16(c->r[13] + WAIT, c->r[0]);
    wr8(c->r[14] + act::MOTION, 0);
    wr16(c->r[13] + WAIT, rd16(c->r[13] + WAIT) + 10u);
}

}  // namespace

// 0609A8E0: a player leaving the area. Speaks the player's line, walks to the exit point, waits for the
// message queue to empty, jumps out, stores the player's status and ends the actor.
SH2_ENTRY void st011_0609A8E0(sh2_ctx *c) {
    const sh2_saves &S = st011::SAVES_0609A8E0;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    if (actor_gone(c->r[14])) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    }
    if (rd8(k0::STORY_PAUSE) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    if (rd8(k0::STORY_EVENT) == 0) clear_pad(c->r[14], 0);
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd8(k0::STORY_EVENT) != 0 || rd16(c->r[14] + act::STATE) == 0 ||
            rd8(c->r[14] + act::ACTION) != 16)
            break;
        c->r[4] = rd8(c->r[14] + act::SLOT);
        GCALL(c, game::F_060625A4, 0x0609A93Au);
        if (c->r[0] - 1u < 5u) {
            c->r[4] = c->r[0] + 8u;
            GCALL(c, game::F_06064B84, 0x0609A94Cu);
        }
        wr8(c->r[14] + act::FACING, 1);
        wr16(c->r[13] + ctl::STATE, 1);
        break;
    case 1:
        if (rd8(k0::STORY_EVENT) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C5F0, 0x0609A976u);
            c->r[4] = c->r[14];
            GCALL(c, game::F_060627F0, 0x0609A97Eu);
            wr8(c->r[14] + act::ACTION, 16);
            wr8(c->r[14] + act::MOTION, 1);
            wr16(c->r[13] + ctl::STATE, 2);
            break;
        }
        c->r[4] = c->r[14];
        c->r[5] = EXIT_X;
        c->r[6] = NEAR_Z;
        GCALL(c, game::F_06062970, 0x0609A9A2u);
        if (c->r[0] != 0) break;
        wr16(c->r[13] + ctl::STATE, 2);
        [[fallthrough]];
    case 2:
        if (rd8(k0::STORY_EVENT) != 0) break;
        GCALL(c, game::F_06064C34, 0x0609A9BAu);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        c->r[4] = c->r[14];
        c->r[5] = rd32(c->r[14] + act::X) + 0x00100000u;
        c->r[6] = NEAR_Z;
        c->r[7] = 0;
        GCALL(c, game::F_06062876, 0x0609A9D8u);
        wr16(c->r[13] + WAIT, c->r[0]);
        wr8(c->r[14] + act::MOTION, 0);
        wr8(c->r[14] + OUT_FLAG, 1);
        wr16(c->r[13] + WAIT, rd16(c->r[13] + WAIT) + 10u);
        wr16(c->r[13] + ctl::STATE, 3);
        break;
    case 3:
        wr16(c->r[13] + WAIT, rd16(c->r[13] + WAIT) - 1u);
        if (rd16(c->r[13] + WAIT) != 0) break;
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606F364, 0x0609AA08u);
        wr16(c->r[14] + act::STATE, 2);
        wr16(c->r[13] + ctl::STATE, 5);
        break;
    default: break;
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609AA7C: an actor entering. While left of the target X it keeps completing its command slot 2 (the
// stage character answers with a dash to the right); there it jumps onto the target depth, and once it
// stands again sub-task 8 takes it over.
SH2_ENTRY void st011_0609AA7C(sh2_ctx *c) {
    const sh2_saves &S = st011::SAVES_0609AA7C;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    if (actor_gone(c->r[14]) || rd16(c->r[13] + ctl::STATE) == 2) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    }
    c->r[12] = 0;
    clear_pad(c->r[14], c->r[12]);
    if (rd8(k0::STORY_PAUSE) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + ctl::STATE, 1);
        [[fallthrough]];
    case 1:
        if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + TARGET_X)) {
            c->r[4] = c->r[14];
            c->r[5] = 2;
            pop_saves(c, S);
            GJUMP(c, game::F_0606285C);
        }
        if (rd8(c->r[14] + act::ACTION) != 16) break;
        if (rd32(c->r[14] + act::DEPTH) == rd32(c->r[13] + TARGET_Z)) {
            wr16(c->r[13] + ctl::STATE, 4);
            break;
        }
        c->r[4] = c->r[14];
        c->r[5] = rd32(c->r[13] + TARGET_X) + 0x00400000u;
        c->r[6] = rd32(c->r[13] + TARGET_Z);
        c->r[7] = 48;
        GCALL(c, game::F_06062876, 0x0609AB14u);
        wr8(c->r[14] + act::CROUCH, 0);
        if (rd32(c->r[14] + JUMP_DEPTH) == FAR_Z) wr8(c->r[14] + act::ACTION, 50);
        if (rd32(c->r[14] + JUMP_DEPTH) == 0) wr8(c->r[14] + act::ACTION, 51);
        wr16(c->r[13] + ctl::STATE, 3);
        break;
    case 3:
        if (rd8(c->r[14] + act::ACTION) != 16) break;
        wr16(c->r[13] + ctl::STATE, 4);
        [[fallthrough]];
    case 4:
        wr16(c->r[13] + ctl::STATE, 2);
        c->r[4] = c->r[13];
        GCALL(c, k0::F_060093FA, 0x0609AB6Au);
        wr8(c->r[14] + BOX_MASK, 0xFF);
        c->r[4] = c->r[14];
        c->r[5] = 8;
        pop_saves(c, S);
        GJUMP(c, game::F_06061C5E);
    default: break;
    }
    pop_saves(c, S);
    RTS(c);
}

// The walking-off script from its three entries: the start (the common start, then the dispatch with
// R0 = the state and T = (state == 0)), the dispatch (R11 = 1 from here) and the exit test of state 1
// (R3 = the exit X). R12 = 0, R13 = the record, R14 = the actor throughout.
SH2_INNER(st011_walk_off, st011::F_0609ABB6, st011::F_0609AC00, st011::F_0609AC66)
void st011_walk_off(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st011::SAVES_0609ABB6;
    if (entry == st011::F_0609AC00) goto dispatch;
    if (entry == st011::F_0609AC66) goto exit_test;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    if (actor_gone(c->r[14])) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    }
    clear_pad(c->r[14], c->r[12]);
    if (rd8(k0::STORY_PAUSE) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    c->t = c->r[0] == 0;
dispatch:
    c->r[11] = 1;
    if (c->t) {
        if (rd16(c->r[14] + act::STATE) == 0) goto done;
        wr16(c->r[13] + ctl::STATE, c->r[11]);
    } else if (c->r[0] == 2) {
        wr16(c->r[13] + WAIT, rd16(c->r[13] + WAIT) - 1u);
        if (rd16(c->r[13] + WAIT) != 0) goto done;
        wr16(c->r[14] + act::STATE, 2);
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    } else if (c->r[0] != 1) {
        goto done;
    }
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609AC3Eu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060627F0, 0x0609AC46u);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, c->r[11]);
        wr32(c->r[14] + act::VX, 0x20000u);
        wr8(c->r[14] + act::FACING, c->r[12]);
    }
    c->r[3] = EXIT_X;
exit_test:
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)c->r[3] || rd8(c->r[14] + act::ACTION) != 65) goto done;
    wr8(c->r[14] + BOX_MASK, c->r[12]);
    wr8(c->r[14] + OUT_FLAG, c->r[11]);
    c->r[4] = c->r[14];
    c->r[5] = rd32(c->r[14] + act::X) + FAR_Z;
    c->r[6] = NEAR_Z;
    c->r[7] = c->r[12];
    GCALL(c, game::F_06062876, 0x0609AC8Eu);
    after_jump_out(c);
    wr16(c->r[13] + ctl::STATE, 2);
done:
    pop_saves(c, S);
    RTS(c);
}
