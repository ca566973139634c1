// The cast of the scripted scenes: the cast cue step that moves one actor on by its cue byte and cue
// parameter in the hook's record (walk, jump, turn, place, speak a line, leave), and the rest of the
// opening scene: the cast steps of roles 3 to 5 and of the extra actor in slot 7, then one step of
// the opening scene's script. Both dispatch through halfword offset tables of the image.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_unit.h"

void st011_0609A860(sh2_ctx *c);

namespace {

// Hook record fields.
constexpr uint32_t STEP = 11, CUES = 12, REFILL = 48, TIMER = 52, TARGET_X = 56, WINDOW_X = 68, PARAMS = 80;
constexpr uint32_t EDGE_X = 0x03D00000u;  // 976.0: the right edge the cast walks out at
constexpr uint32_t LINE_Z = 0x00600000u;  // 96.0: the depth line of the scenes
constexpr int32_t CUE_LOCALS = 16;        // [R15] role, +4 4 * slot, +8 the entry action, +12 the entry X
constexpr uint32_t EXTRA_SLOT = 7;        // the actor the opening scene spawns

// The cue step's exit: R0 = the slot's cue as it now stands.
void cue_exit(sh2_ctx *c) {
    c->r[0] = rds8(c->r[11] + CUES + c->r[13]);
    c->r[15] += CUE_LOCALS;
    pop_saves(c, st011::SAVES_0609A3CA);
    RTS(c);
}

uint32_t param_at(sh2_ctx *c) {
    return c->r[11] + PARAMS + rd32(c->r[15] + 4);
}
void set_cue(sh2_ctx *c, uint32_t v) {
    wr8(c->r[11] + CUES + c->r[13], v);
}
bool in_play(sh2_ctx *c) {
    return (int32_t)rds8(k0::STORY_PARTY + c->r[13]) >= 0;
}
// The parameter counted down; true in the frame in which it reaches 0.
bool count_down(sh2_ctx *c) {
    wr32(param_at(c), rd32(param_at(c)) - 1);
    return rd32(param_at(c)) == 0;
}
// The role's line of a line table (roles 1 to 5; 0 = none).
uint32_t line_of(sh2_ctx *c, const uint32_t (&lines)[5]) {
    const uint32_t role = rd32(c->r[15]);
    return role >= 1 && role <= 5 ? lines[role - 1] : 0;
}

// The message-queue call of a line, then the exit (R12 = the queue service).
#define SPEAK(c, line, ret)                                                                                  \
    do {                                                                                                     \
        const uint32_t speak_line_ = (line);                                                                 \
        if (speak_line_) {                                                                                   \
            (c)->r[4] = speak_line_;                                                                         \
            GCALL((c), (c)->r[12], (ret));                                                                   \
        }                                                                                                    \
    } while (0)

// The queue is empty (into R0's low half).
#define QUEUE_HEAD(c, ret) GCALL((c), game::F_06064C34, (ret))

// Code 6: placed by role (X, depth, facing; 2 = unchanged).
struct placement {
    uint32_t x, z, facing;
};
const placement PLACES[6] = {
    {0x00C00000u, LINE_Z, 2},      {0x02C00000u, 0, 0}, {0x02C00000u, 0x00C00000u, 0},
    {0x03400000u, 0x00C00000u, 1}, {0x03400000u, 0, 1}, {0x00C00000u, LINE_Z, 2},
};

}  // namespace

// 0609A3CA: the cast cue step of actor-table slot R4 with the hook record R5 and cast role R6 (1 to 5,
// 0xFF the extra actor). R0 = the slot's cue after the step, or -1 for an empty slot. Codes 0, 1, 22
// and above, and negative codes rest. R14 = the actor, R13 = the slot, R12 = the queue service, R11 =
// the record.
SH2_ENTRY void st011_0609A3CA(sh2_ctx *c) {
    push_saves(c, st011::SAVES_0609A3CA);
    c->r[15] -= CUE_LOCALS;
    c->r[13] = c->r[4];
    c->r[11] = c->r[5];
    c->r[12] = game::F_06064B84;
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[13]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        c->r[15] += CUE_LOCALS;
        pop_saves(c, st011::SAVES_0609A3CA);
        RTS(c);
    }
    wr32(c->r[15], c->r[6]);
    wr32(c->r[15] + 4, 4 * c->r[13]);
    wr32(c->r[15] + 8, rd8(c->r[14] + 86));
    wr32(c->r[15] + 12, rd32(c->r[14] + 124));
    const uint32_t code = rds8(c->r[11] + CUES + c->r[13]);
    if (code - 2 >= 20) {
        cue_exit(c);
        return;
    }
    const uint32_t off = rd16(st011::CUE_CASES + 2 * (code - 2));
    const uint32_t a = c->r[14];
    switch (off) {
    case 0x36:  // turn toward the parameter's X once standing
        if (rd32(c->r[15] + 8) == 16) {
            GCALL_ARGS(c, game::F_06062810, 0x0609A4B0u, c->r[14], rd32(param_at(c)));
            set_cue(c, 1);
        }
        break;
    case 0x4A:  // rest; a standing actor turns toward X and is reset
        set_cue(c, 1);
        if (rd8(a + 86) == 1) {
            GCALL_ARGS(c, game::F_06062810, 0x0609A4CCu, c->r[14], rd32(param_at(c)));
            GCALL_ARGS(c, game::F_0606C5F0, 0x0609A4D6u, c->r[14]);
            wr8(c->r[14] + 86, 1);
        }
        break;
    case 0x76:  // turn toward X
        GCALL_ARGS(c, game::F_06062810, 0x0609A4EAu, c->r[14], rd32(param_at(c)));
        set_cue(c, 1);
        break;
    case 0x80:  // rest; a standing actor starts action 3
        set_cue(c, 1);
        if (rd8(a + 86) == 1) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x0609A502u, c->r[14]);
            wr8(c->r[14] + 86, 3);
            wr8(c->r[14] + 285, 0);
            wr8(c->r[14] + 263, 2);
        }
        break;
    case 0xA8: {  // placed by role
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A520u, c->r[14]);
        wr8(c->r[14] + 86, 1);
        const uint32_t role = rd32(c->r[15]);
        const placement &p = PLACES[role >= 1 && role <= 5 ? role - 1 : 5];
        wr32(c->r[14] + 124, p.x);
        wr32(c->r[14] + 132, p.z);
        if (p.facing != 2) wr8(c->r[14] + 187, p.facing);
        if (role == 1) wr8(c->r[14] + 116, 0xFF);
        if (role == 3) {
            const uint32_t six = rd32(k0::STORY_ACTORS + 4 * 6);
            wr32(six + 124, p.x);
            wr32(six + 132, p.z);
        }
        wr8(c->r[14] + 279, 0);
        set_cue(c, 1);
        break;
    }
    case 0x12C:  // action 0x41
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A5A4u, c->r[14]);
        wr8(c->r[14] + 86, 0x41);
        set_cue(c, 1);
        break;
    case 0x15A:  // wait, then the jump into the scene
        if (!count_down(c)) break;
        GCALL_ARGS(c, game::F_06062876, 0x0609A5E0u, c->r[14], 0x02000000u, LINE_Z, 0x30u);
        set_cue(c, 9);
        break;
    case 0x182:  // command slot 12 completed, every frame
        GCALL_ARGS(c, game::F_0606285C, 0x0609A5F8u, c->r[14], 12u);
        break;
    case 0x18E: {  // a line of a player in play
        static const uint32_t LINES[5] = {14, 3, 4, 5, 6};
        set_cue(c, 1);
        if (in_play(c)) SPEAK(c, line_of(c, LINES), 0x0609A630u);
        break;
    }
    case 0x1D0:  // wait, then command slot 1 completed
        if (!count_down(c)) break;
        GCALL_ARGS(c, game::F_0606285C, 0x0609A652u, c->r[14], 1u);
        set_cue(c, 1);
        break;
    case 0x1EA:  // the jump toward 576.0
        GCALL_ARGS(c, game::F_06062876, 0x0609A668u, c->r[14], 0x02400000u, LINE_Z, 0x40u);
        wr32(param_at(c), 0x28);
        set_cue(c, 13);
        break;
    case 0x210:  // wait, then the second attack button
        if (!count_down(c)) break;
        wr16(c->r[14] + 420, 4);
        set_cue(c, 1);
        break;
    case 0x22E:  // the second attack button once standing
        if (rd32(c->r[15] + 8) != 16) break;
        wr16(c->r[14] + 420, 4);
        set_cue(c, 1);
        break;
    case 0x248:  // leave to the right unless a player stays
        if (rd32(param_at(c)) != 0 && in_play(c)) {
            set_cue(c, 1);
            break;
        }
        GCALL_ARGS(c, game::F_06062970, 0x0609A6E8u, c->r[14], EDGE_X, LINE_Z);
        if (c->r[0] == 0) set_cue(c, 17);
        break;
    case 0x28A:  // at the edge already: out; else walk there
        if ((int32_t)rd32(c->r[15] + 12) >= (int32_t)EDGE_X && rd32(a + 132) == LINE_Z) {
            set_cue(c, 17);
        } else {
            wr32(param_at(c), 0);
            set_cue(c, 15);
        }
        break;
    case 0x2BA:  // the jump out, once standing
        if (rd32(c->r[15] + 8) != 16) break;
        GCALL_ARGS(c, game::F_06062876, 0x0609A74Cu, c->r[14], rd32(c->r[15] + 12) + 0x01000000u, LINE_Z, 0u);
        wr32(param_at(c), c->r[0] + 20);
        wr8(c->r[14] + 263, 0);
        wr8(c->r[14] + 280, 1);
        set_cue(c, 21);
        break;
    case 0x306: {  // a line of a player in play, when the queue is free
        static const uint32_t LINES[5] = {9, 10, 11, 12, 13};
        set_cue(c, 1);
        if (!in_play(c)) break;
        QUEUE_HEAD(c, 0x0609A78Cu);
        if (c->r[0] & 0xFFFFu) break;
        SPEAK(c, line_of(c, LINES), 0x0609A7CAu);
        break;
    }
    case 0x372: {
        static const uint32_t LINES[5] = {21, 22, 23, 24, 25};
        set_cue(c, 1);
        if (!in_play(c)) break;
        QUEUE_HEAD(c, 0x0609A7F0u);
        if (c->r[0] & 0xFFFFu) break;
        SPEAK(c, line_of(c, LINES), 0x0609A81Cu);
        break;
    }
    case 0x3BC: {  // a line of a slot out of play: by the queue's state
        static const uint32_t FREE[5] = {0, 7, 15, 16, 17};
        static const uint32_t BUSY[5] = {0, 18, 19, 8, 0};
        set_cue(c, 1);
        if (in_play(c)) break;
        QUEUE_HEAD(c, 0x0609A83Au);
        if ((c->r[0] & 0xFFFFu) == 0) {
            SPEAK(c, line_of(c, FREE), 0x0609A858u);
        } else if (rd32(c->r[15]) == 5) {
            st011_0609A860(c);
            return;
        } else {
            SPEAK(c, line_of(c, BUSY), 0x0609A880u);
        }
        break;
    }
    case 0x42A:  // wait, then leave: a player's status is kept unless the area ends
        if (!count_down(c)) break;
        if (in_play(c) && rd8(k0::STORY_END) == 0) GCALL_ARGS(c, game::F_0606F364, 0x0609A8B2u, c->r[14]);
        wr16(c->r[14] + 2, 2);
        set_cue(c, 22);
        break;
    default: GJUMP(c, st011::CUE_BASE + off);
    }
    cue_exit(c);
}

// 0609A860: the role-5 line of code 20 while the queue is busy (message 20), then the exit.
SH2_ENTRY void st011_0609A860(sh2_ctx *c) {
    c->r[4] = 20;
    GCALL(c, c->r[12], 0x0609A868u);
    cue_exit(c);
}

namespace {

constexpr uint32_t HOOK_LOCALS = 24;

void hook_epilogue(sh2_ctx *c) {
    c->r[15] += HOOK_LOCALS;
    pop_saves(c, st011::SAVES_060994FE);
    RTS(c);
}

// The cue byte and the parameter of the slot held in role variable `var` of the hook record R14.
uint32_t role_cue(sh2_ctx *c, uint32_t var) {
    return c->r[14] + CUES + rd32(var);
}
uint32_t role_param(sh2_ctx *c, uint32_t var) {
    return c->r[14] + PARAMS + 4 * rd32(var);
}
// The variable of cast role 1 to 5: R11, R11 + 4, R12, R10, R10 + 4.
uint32_t role_var(sh2_ctx *c, int role) {
    return role <= 2   ? c->r[11] + 4 * (uint32_t)(role - 1)
           : role == 3 ? c->r[12]
                       : c->r[10] + 4 * (uint32_t)(role - 4);
}
uint32_t role1_actor(sh2_ctx *c) {
    return rd32(c->r[9] + 4 * rd32(c->r[11]));
}
bool timer_done(sh2_ctx *c) {
    wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) - 1);
    return rd32(c->r[14] + TIMER) == 0;
}

}  // namespace

// 06099EC8: the rest of the opening scene, inside the hook's frame ([R15] = what role 1's cast step
// returned): the cast steps of roles 3 to 5 and the extra actor, then one step of the script; a step
// that is waiting does nothing.
SH2_ENTRY void st011_06099EC8(sh2_ctx *c) {
    c->r[4] = rd32(c->r[12]);
    c->r[5] = c->r[14];
    c->r[6] = 3;
    GCALL(c, st011::F_0609A3CA, 0x06099ED4u);
    c->r[4] = rd32(c->r[10]);
    c->r[5] = c->r[14];
    c->r[6] = 4;
    GCALL(c, st011::F_0609A3CA, 0x06099EE0u);
    c->r[4] = rd32(c->r[10] + 4);
    c->r[5] = c->r[14];
    c->r[6] = 5;
    GCALL(c, st011::F_0609A3CA, 0x06099EECu);
    c->r[4] = EXTRA_SLOT;
    c->r[5] = c->r[14];
    c->r[6] = 0xFF;
    GCALL(c, st011::F_0609A3CA, 0x06099EF8u);
    const uint32_t step = rds8(c->r[14] + STEP);
    if (step >= 14) {
        hook_epilogue(c);
        return;
    }
    const uint32_t off = rd16(st011::SCENE1_STEPS + 2 * step);
    switch (off) {
    case 0x3C:  // the missing cast spawned and placed
        wr8(c->r[8] + 6, 10);
        GCALL_ARGS(c, game::F_06062BC4, 0x06099F56u, 0u, LINE_Z);
        for (int r = 2; r <= 5; ++r) wr8(role_cue(c, role_var(c, r)), 6);
        wr8(c->r[14] + STEP, 1);
        break;
    case 0x72:  // after the first colour ramp
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) break;
        wr8(role_cue(c, role_var(c, 2)), 7);
        wr8(role_cue(c, role_var(c, 1)), 6);
        wr32(c->r[14] + TIMER, 0x40);
        wr8(c->r[14] + STEP, 2);
        break;
    case 0xA2:  // five lines
        if (!timer_done(c)) break;
        GCALL_ARGS(c, game::F_06064B84, 0x06099FB2u, 0x1Au);
        GCALL_ARGS(c, game::F_06064B84, 0x06099FBAu, 0x1Bu);
        GCALL_ARGS(c, game::F_06064B84, 0x06099FC2u, 0x1Cu);
        GCALL_ARGS(c, game::F_06064B84, 0x06099FCAu, 0x1Du);
        GCALL_ARGS(c, game::F_06064B84, 0x06099FD2u, 0x1Eu);
        wr8(c->r[14] + STEP, 3);
        break;
    case 0xD2:  // role 1 jumps in, the camera moves left
        GCALL(c, game::F_06064C34, 0x06099FE0u);
        if (c->r[0] & 0xFFFFu) break;
        wr32(role_param(c, role_var(c, 1)), 0x18);
        wr8(role_cue(c, role_var(c, 1)), 8);
        wr32(c->r[14] + TARGET_X, rd32(c->r[14] + TARGET_X) - 0x01000000u);
        wr32(c->r[14] + TIMER, 0x20);
        wr8(c->r[14] + STEP, 4);
        break;
    case 0x12C:  // the enemies turn; once role 1 stands, the extra actor is spawned
        wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) - 1);
        if (rd32(c->r[14] + TIMER) == 0) {
            for (int r = 3; r <= 5; ++r) {
                wr32(role_param(c, role_var(c, r)), rd32(game::CAMERA_LIMIT));
                wr8(role_cue(c, role_var(c, r)), 3);
            }
            wr8(role_cue(c, role_var(c, 2)), 4);
            wr32(role_param(c, role_var(c, 2)), 4);
        }
        if (rd8(role1_actor(c) + 86) != 16) break;
        wr8(role_cue(c, role_var(c, 1)), 1);
        for (int r = 3; r <= 5; ++r) wr8(role_cue(c, role_var(c, r)), 5);
        wr8(c->r[8] + 1, 0);
        wr8(c->r[8] + 6, 10);
        wr16(c->r[8] + 8, 0);
        GCALL_ARGS(c, game::F_060620F6, 0x0609A086u, 0x0Fu, EXTRA_SLOT, 0u, LINE_Z);
        c->r[4] = c->r[0];
        c->r[5] = 0;
        c->r[6] = 0;
        wr32(c->r[15] + 4, c->r[0]);
        GCALL(c, game::F_06061CC6, 0x0609A094u);
        wr16(rd32(c->r[15] + 4) + 174, 0x10);
        wr8(rd32(c->r[15] + 4) + 116, 0xFF);
        wr8(c->r[14] + CUES + EXTRA_SLOT, 6);
        wr32(c->r[14] + TIMER, 0x20);
        wr8(c->r[14] + STEP, 5);
        break;
    case 0x20A:  // a line, slots 1 and 2 answer
        if (!timer_done(c)) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609A11Eu, 1u);
        wr8(c->r[14] + CUES + 2, 10);
        wr8(c->r[14] + CUES + 1, 10);
        wr8(c->r[14] + STEP, 6);
        break;
    case 0x22C:
        GCALL(c, game::F_06064C34, 0x0609A13Au);
        if (c->r[0] & 0xFFFFu) break;
        wr32(role_param(c, role_var(c, 1)), 0x30);
        wr8(role_cue(c, role_var(c, 1)), 11);
        wr8(c->r[14] + CUES + EXTRA_SLOT, 12);
        wr8(c->r[14] + STEP, 7);
        break;
    case 0x260:  // role 1's cast step came to rest this frame
        if (rd32(c->r[15]) != 1) break;
        wr8(role_cue(c, role_var(c, 1)), 14);
        wr8(c->r[14] + STEP, 8);
        break;
    case 0x29C:
        if (rd8(role1_actor(c) + 86) != 16) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609A1B4u, 2u);
        wr8(c->r[14] + STEP, 9);
        break;
    case 0x2BA:  // everyone turns toward 768.0
        GCALL(c, game::F_06064C34, 0x0609A1CEu);
        if (c->r[0] & 0xFFFFu) break;
        wr32(c->r[14] + TARGET_X, 0x03000000u);
        for (int r = 1; r <= 5; ++r) wr32(role_param(c, role_var(c, r)), 0x03000000u);
        for (int r = 1; r <= 5; ++r) wr8(role_cue(c, role_var(c, r)), 2);
        wr8(c->r[14] + STEP, 10);
        break;
    case 0x33C:
        if (rd32(c->r[14] + TARGET_X) != rd32(c->r[14] + WINDOW_X)) break;
        for (int r = 1; r <= 5; ++r) wr8(role_cue(c, role_var(c, r)), 20);
        wr8(c->r[14] + STEP, 11);
        break;
    case 0x378:  // roles 2 to 5 leave, the camera follows right
        GCALL(c, game::F_06064C34, 0x0609A28Au);
        if (c->r[0] & 0xFFFFu) break;
        for (int r = 2; r <= 5; ++r) wr32(role_param(c, role_var(c, r)), 1);
        for (int r = 2; r <= 5; ++r) wr8(role_cue(c, role_var(c, r)), 15);
        wr32(c->r[14] + TARGET_X, rd32(c->r[14] + TARGET_X) + 0x00A00000u);
        wr8(c->r[14] + STEP, 12);
        break;
    case 0x3E6: {  // the camera on the players in play
        GCALL(c, game::F_060624B0, 0x0609A2F6u);
        if (c->r[0] != 0) break;
        uint32_t x = 0;
        const bool one = (int32_t)rds8(k0::STORY_PARTY + 1) >= 0;
        if (one) x += rd32(rd32(c->r[9] + 4) + 124);
        if ((int32_t)rds8(k0::STORY_PARTY + 2) >= 0) {
            x += rd32(rd32(c->r[9] + 8) + 124);
            if (one) x = shar(x + ((int32_t)x < 0 ? 1u : 0u), 1);
        }
        wr32(c->r[14] + TARGET_X, x);
        wr8(c->r[14] + STEP, 13);
        break;
    }
    case 0x432:  // the end of the opening scene
        if (rd32(c->r[14] + TARGET_X) != rd32(c->r[14] + WINDOW_X)) break;
        GCALL_ARGS(c, game::F_060625CC, 0x0609A34Au, c->r[14]);
        if ((int32_t)rds8(k0::STORY_PARTY + rd32(c->r[11])) < 0)
            GCALL_ARGS(c, game::F_06061C5E, 0x0609A366u, role1_actor(c), 2u);
        for (uint32_t s = 0; s < 24; ++s) {
            wr32(c->r[14] + PARAMS + 4 * s, 0);
            wr8(c->r[14] + CUES + s, 0);
        }
        wr32(c->r[14] + REFILL, 1);
        wr32(c->r[14] + TIMER, 0);
        wr8(k0::STORY_EVENT, 0);
        wr8(c->r[14] + STEP, 0);
        break;
    default: GJUMP(c, st011::SCENE1_BASE + off);
    }
    hook_epilogue(c);
}

#undef SPEAK
#undef QUEUE_HEAD
