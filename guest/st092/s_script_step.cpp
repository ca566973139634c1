// The scene script's actor step: one frame of the command of one actor-table slot, chosen by the slot's
// command byte in the event record (turn, pose, release, rest, placement, leaps and walks, a command
// move, a press, the walk off the stage and the removal). Most commands set the byte to 1 once done.
//
// Frame: R14 to R8 and PR pushed, 20 bytes of locals below them (R15 + 0: the actor's action at entry,
// + 4: the parameter at entry, + 8: the actor's depth at entry, + 12: the command byte's address, + 16:
// the actor table). While a command runs: R14 = the record, R13 = the actor, R12 = 4 x the slot, R11 =
// the slot, R10 = 0, R9 = 1, R8 = the camera, R7 = 48.0, R5 = the parameter's address, R4 = 96.0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COMMAND = 12, CENTRE = 56, PARAM = 80, SAVED_CENTRE = 140;  // event record fields
constexpr uint32_t COMMANDS = 0x06099DF0u;  // s16 x 14: the handler of command c - 2, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x06099DE2u;
constexpr uint32_t PLACES = 0x06099F30u;  // s16 x 15: the placement of slot s, from PLACE_BASE
constexpr uint32_t PLACE_BASE = 0x06099F1Eu;
constexpr uint32_t POSTS = 0x0609A158u;  // s16 x 15: the post of slot s, from POST_BASE
constexpr uint32_t POST_BASE = 0x0609A14Au;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;    // the left screen edge
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L;  // the stage's left limit
constexpr uint32_t FAR = 0x01200000u;                      // the far depth of the posts

// Handler offsets from COMMAND_BASE.
enum command_offset : int32_t {
    C_FACE = 42,
    C_POSE = 70,
    C_RELEASE = 106,
    C_REST = 160,
    C_PLACE = 258,
    C_LEAP = 690,
    C_MOVE = 752,
    C_POST = 802,
    C_POINT = 1046,
    C_EXIT = 1174,
    C_PRESS = 1338,
    C_BACK = 1364,
    C_OFF = 1404,
    C_VANISH = 1424,
};
constexpr uint32_t at(command_offset h, uint32_t n) {
    return COMMAND_BASE + (uint32_t)h + n;  // a return point n bytes into a handler
}
static_assert(at(C_FACE, 0) == 0x06099E0Cu && at(C_PLACE, 0) == 0x06099EE4u);
static_assert(at(C_POST, 0) == 0x0609A104u && at(C_VANISH, 0) == 0x0609A372u);

// The slot's command byte and parameter, the actor's action at entry, its depth at entry.
uint32_t cmd_at(sh2_ctx *c) {
    return c->r[14] + COMMAND + c->r[11];
}
uint32_t param_at(sh2_ctx *c) {
    return c->r[14] + PARAM + c->r[12];
}
void done(sh2_ctx *c, uint32_t v) {
    wr8(cmd_at(c), v);
}
bool standing(sh2_ctx *c) {
    return rd32(c->r[15] + 0) == 16;
}
uint32_t centre(sh2_ctx *c) {
    return rd32(c->r[14] + CENTRE);
}

// A placement: X and depth (keep: unchanged), and the parameter (0: the left edge, 1: the centre).
struct place {
    int32_t e;
    int32_t x;       // from the centre
    uint32_t depth;  // kept when `keep`
    bool edge, keep, reread, cmd2;
};
constexpr place PLACE_CASES[] = {
    {48, 0x100000, 0, true, false, true, true},
    {88, -0x200000, 0, true, false, false, false},
    {114, -0x200000, 0x600000, true, false, false, false},
    {140, 0x300000, 0x600000, true, false, true, false},
    {168, -0x800000, 0, false, false, false, false},
    {192, -0x800000, 0x600000, false, false, false, false},
    {218, -0x1000000, 0, false, false, false, false},
    {240, -0x1000000, 0xC00000, false, false, false, false},
    {264, 0x1000000, 0, false, false, false, false},
    {286, 0x1000000, 0x600000, false, false, false, false},
    {308, 0x1000000, 0xC00000, false, false, false, false},
    {328, 0, 0, false, true, false, false},
};

// A post: X from the centre, and the depth (a centre offset when `from_centre`).
struct post {
    int32_t e;
    int32_t x;
    int32_t depth;
    bool from_centre;
};
constexpr post POST_CASES[] = {
    {44, 0xA00000, 0, false},
    {50, -0x900000, 0, false},
    {54, -0x900000, 0x600000, false},
    {58, -0x600000, 0x600000, false},
    {64, -0x400000, 0, false},
    {72, -0x400000, 0, false},
    {82, -0x300000, (int32_t)FAR, false},
    {88, -0x600000, (int32_t)FAR, false},
    {92, -0x900000, (int32_t)FAR, false},
    {96, 0x300000, (int32_t)FAR, false},
    {102, 0x600000, (int32_t)FAR, false},
    {108, 0x900000, (int32_t)FAR, false},
    {116, -0x900000, -0x600000, true},
};

}  // namespace

// 06099D64: R4 = the slot, R5 = the event record, R6 = the caller's tag (read by the placement); R0 =
// the command byte after the step, -1 for an empty slot.
// 06099EC8: the rest's end: the action R0 stored at R1, the command done.
SH2_INNER(st092_script_step, 0x06099D64u, 0x06099EC8u)
void st092_script_step(sh2_ctx *c, uint32_t e) {
    int32_t h = 0;
    if (e == 0x06099EC8u) goto rest_end;
    push_saves(c, st092::SAVES_06099D64);
    c->r[12] = 4 * c->r[4];
    c->r[11] = c->r[4];
    c->r[15] -= 20;
    wr32(c->r[15] + 16, k0::STORY_ACTORS);
    c->r[13] = rd32(k0::STORY_ACTORS + c->r[12]);
    c->r[14] = c->r[5];
    if (c->r[13] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto epilogue;
    }
    c->r[4] = 0x00600000u;
    c->r[7] = 0x00300000u;
    c->r[8] = game::CAMERA;
    c->r[9] = 1;
    c->r[10] = 0;
    wr32(c->r[15] + 12, cmd_at(c));
    c->r[5] = param_at(c);
    wr32(c->r[15] + 0, rd8(c->r[13] + act::ACTION));
    wr32(c->r[15] + 4, rd32(c->r[5]));
    wr32(c->r[15] + 8, rd32(c->r[13] + act::DEPTH));
    c->r[0] = rds8(cmd_at(c)) - 2u;
    if (c->r[0] >= 14) goto exit;
    h = (int32_t)rds16(COMMANDS + 2 * c->r[0]);
    switch (h) {
    case C_FACE: goto face;
    case C_POSE: goto pose;
    case C_RELEASE: goto release;
    case C_REST: goto rest;
    case C_PLACE: goto place;
    case C_LEAP: goto leap;
    case C_MOVE: goto move;
    case C_POST: goto post;
    case C_POINT: goto point;
    case C_EXIT: goto exit_left;
    case C_PRESS: goto press;
    case C_BACK: goto back;
    case C_OFF: goto off;
    case C_VANISH: goto vanish;
    default: GJUMP(c, COMMAND_BASE + (uint32_t)h);
    }

face:
    if (!standing(c)) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(C_FACE, 12), c->r[13], rd32(c->r[5]));
    done(c, c->r[9]);
    goto exit;

pose:
    if (rd32(c->r[15] + 0) != 16 && rd32(c->r[15] + 0) != 1) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(C_POSE, 16), c->r[13], rd32(c->r[5]));
    GCALL_ARGS(c, game::F_0606C5F0, at(C_POSE, 22), c->r[13]);
    wr8(c->r[13] + act::ACTION, c->r[9]);
    done(c, c->r[9]);
    goto exit;

release:
    done(c, c->r[9]);
    if (rd8(c->r[13] + act::ACTION) != 1) goto exit;
    GCALL_ARGS(c, game::F_0606C5F0, at(C_RELEASE, 14), c->r[13]);
    GCALL_ARGS(c, game::F_060627F0, at(C_RELEASE, 20), c->r[13]);
    wr8(c->r[13] + act::CPU_PHASE, c->r[10]);
    wr8(c->r[13] + act::ACTION, 3);
    wr8(c->r[13] + act::MOTION, 2);
    wr8(c->r[13] + act::BOX_MASK, 0xFF);
    goto exit;

rest:
    if (!standing(c)) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(C_REST, 12), c->r[13], rd32(param_at(c)));
    GCALL_ARGS(c, game::F_0606C5F0, at(C_REST, 18), c->r[13]);
    GCALL_ARGS(c, game::F_060627F0, at(C_REST, 24), c->r[13]);
    wr8(c->r[13] + act::MOTION, c->r[9]);
    if (rd8(c->r[13] + act::KIND) == 76) {
        wr8(c->r[13] + act::ACTION, 9);
        done(c, c->r[9]);
        goto exit;
    }
    GCALL_ARGS(c, game::F_06063504, at(C_REST, 48), 3u);
    GCALL_ARGS(c, k0::F_0601BBBC, at(C_REST, 54), c->r[0]);
    c->r[0] += 64;
    c->r[1] = c->r[13] + act::ACTION;
rest_end:
    wr8(c->r[1], c->r[0]);
    done(c, c->r[9]);
    goto exit;

    // The placement: at once onto the slot's place from the centre; the third fixed actor's follower
    // (slot 6) onto the same spot.
place:
    done(c, 3);
    c->r[0] = centre(c);
    wr32(c->r[15] + 4, c->r[0] - 0x200000u);
    wr32(c->r[15] + 0, c->r[0] - 0x800000u);
    c->r[9] = c->r[0] - 0x1000000u;
    c->r[5] = c->r[0] + 0x1000000u;
    c->r[3] = 0xFF000000u;
    c->r[2] = 0xFF800000u;
    c->r[1] = 0x01000000u;
    if (c->r[11] < 15) {
        h = (int32_t)rds16(PLACES + 2 * c->r[11]);
        const place *p = nullptr;
        for (const place &q : PLACE_CASES)
            if (q.e == h) p = &q;
        if (p == nullptr) GJUMP(c, PLACE_BASE + (uint32_t)h);
        if (!p->keep) {
            const uint32_t from = p->reread ? centre(c) : c->r[0];
            wr32(c->r[13] + act::X, from + (uint32_t)p->x);
            wr32(c->r[13] + act::DEPTH, p->depth);
            wr32(param_at(c), p->edge ? rd32(EDGE_L) : centre(c));
            if (p->cmd2) done(c, 2);
        }
    }
    if (c->r[6] == 3) {
        c->r[3] = rd32(k0::STORY_ACTORS + 24);
        wr32(c->r[3] + act::X, rd32(c->r[13] + act::X));
        wr32(c->r[3] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    }
    goto exit;

    // The leap onto slot 0's actor, in 48 frames; the parameter then 64 pixels ahead of it.
leap:
    c->r[3] = rd32(k0::STORY_ACTORS);
    c->r[4] = c->r[13];
    c->r[5] = rd32(c->r[3] + act::X) + rd32(param_at(c));
    c->r[6] = rd32(c->r[3] + act::DEPTH);
    c->r[7] = 48;
    GCALL(c, game::F_06062876, at(C_LEAP, 20));
    wr32(param_at(c), rd32(rd32(k0::STORY_ACTORS) + act::X) + 0x400000u);
    done(c, 3);
    goto exit;

move:
    if (!standing(c)) goto exit;
    wr8(c->r[13] + act::BOX_MASK, 0xFF);
    GCALL_ARGS(c, game::F_0606285C, at(C_MOVE, 18), c->r[13], 8u);
    wr16(c->r[13] + act::CHANGED, 4);
    done(c, c->r[9]);
    goto exit;

    // The walk to the slot's post; arriving, command 2 (5 from the far depth), the parameter the centre.
post:
    c->r[8] = FAR;
    if (rd32(c->r[5]) == 0) {
        if (!standing(c)) goto exit;
        wr32(c->r[5], 1);
        if (rd32(c->r[13] + act::DEPTH) == FAR) wr32(c->r[5], 2);
    }
    c->r[0] = centre(c);
    c->r[5] = c->r[0] - 0x900000u;
    c->r[6] = c->r[0] - 0x600000u;
    if (c->r[11] < 15) {
        h = (int32_t)rds16(POSTS + 2 * c->r[11]);
        const post *p = nullptr;
        for (const post &q : POST_CASES)
            if (q.e == h) p = &q;
        if (p == nullptr) GJUMP(c, POST_BASE + (uint32_t)h);
        c->r[5] = c->r[0] + (uint32_t)p->x;
        c->r[6] = p->from_centre ? c->r[0] + (uint32_t)p->depth : (uint32_t)p->depth;
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_06062970, at(C_POST, 118));
    if (c->r[0] != 0) goto exit;
    done(c, 2);
    if (rd32(param_at(c)) == 2) done(c, 5);
    wr32(param_at(c), centre(c));
    goto exit;

    // The walk to the point in the parameter, at depth 0 (-1 and -2: places by the centre).
point:
    if ((int32_t)rd32(c->r[5]) < 0) {
        if (!standing(c)) goto exit;
        if (rd32(c->r[5]) == 0xFFFFFFFFu) wr32(c->r[5], centre(c) + 0x80000u);
        if (rd32(c->r[5]) == 0xFFFFFFFEu) wr32(c->r[5], centre(c) - 0x400000u);
    }
    GCALL_ARGS(c, game::F_06062970, at(C_POINT, 60), c->r[13], rd32(c->r[5]), 0u);
    if (c->r[0] != 0) goto exit;
    done(c, 2);
    wr32(param_at(c), centre(c));
    goto exit;

    // The exit to the left: a jump past the left edge, a run, a second jump further, then command 15.
exit_left:
    if (rd32(c->r[5]) == 0) {
        push(c, c->r[5]);
        GCALL_ARGS(c, game::F_06062876, at(C_EXIT, 24), c->r[13], rd32(EDGE_L) - 0x800000u,
                   rd32(c->r[15] + 12), 0u);
        c->r[5] = pop(c);
        wr32(c->r[5], c->r[0]);
        wr32(c->r[5], rd32(c->r[5]) + 48);
    }
    wr32(c->r[5], rd32(c->r[5]) - 1);
    if (rd32(c->r[5]) == 0) {
        GCALL_ARGS(c, game::F_06062876, at(C_EXIT, 72), c->r[13], rd32(EDGE_L) - 0x1000000u,
                   rd32(c->r[13] + act::DEPTH), 0u);
        wr32(param_at(c), c->r[0] - 8);
        done(c, 15);
        goto exit;
    }
    if (rd8(c->r[13] + act::ACTION) == 16) {
        GCALL_ARGS(c, game::F_0606C5F0, at(C_EXIT, 106), c->r[13]);
        GCALL_ARGS(c, game::F_060627F0, at(C_EXIT, 112), c->r[13]);
        wr8(c->r[13] + act::ACTION, 23);
        wr32(c->r[13] + act::VX, 0x00040000u);
    }
    wr32(c->r[14] + CENTRE, rd32(c->r[13] + act::X));
    goto exit;

press:
    wr16(c->r[13] + act::PRESSED, 4);
    if (rd8(c->r[13] + act::ACTION) != 16) done(c, c->r[9]);
    goto exit;

back:
    GCALL_ARGS(c, game::F_06062876, at(C_BACK, 16), c->r[13], rd32(c->r[14] + SAVED_CENTRE),
               rd32(c->r[15] + 8), 0u);
    wr32(param_at(c), rd32(LIMIT_L));
    done(c, 2);
    goto exit;

off:
    GCALL_ARGS(c, game::F_06062970, at(C_OFF, 18), c->r[13], rd32(c->r[13] + act::X) - 0x1000000u,
               rd32(c->r[15] + 8));
    goto exit;

vanish:
    wr32(c->r[5], rd32(c->r[5]) - 1);
    if (rd32(c->r[5]) == 0) {
        wr16(c->r[13] + act::STATE, 2);
        done(c, 16);
    }

exit:
    c->r[0] = rds8(cmd_at(c));
epilogue:
    c->r[15] += 20;
    pop_saves(c, st092::SAVES_06099D64);
    RTS(c);
}
