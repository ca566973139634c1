// The ending scene, a part of the event director's routine (its frame and registers): one step of the
// scene (event record byte +11) by the step table of the image: the music faded and the new track, the
// slots' last scripts, the closing messages, the opponent of slot 8 leaving, and the stage-end request.
//
// Registers: R14 = the event record, R8 = the actor table, R9 = 0, R10 = the spawn request, R11 = the
// message queue, R12 = 1, R13 = 255; R15 + 0, + 4 and + 8 hold this frame's script results of slot 8,
// slot 7 and the first fixed actor. R5 = the camera window's target centre and R4 its current centre,
// as read at the dispatch; R6 = the centre saved at +140, as the mode tail read it.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEP = 11, COMMAND = 12, COUNTDOWN = 52, CENTRE = 56, PARAM = 80, SAVED_CENTRE = 140;
constexpr uint32_t STEPS = 0x0609968Cu;  // s16 x 14: the handler of scene step k, from STEPS itself
constexpr uint32_t FIXED = 0x06095B88u;  // u32 x 5: the actor-table slots of the five fixed actors
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L;
constexpr uint32_t LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t MARKS = 0x0601D7EDu;  // u8 x 3: marks of the stage's end above difficulty 0

enum handler : int32_t {
    H_SET_UP = 28,
    H_FIRST = 262,
    H_F1 = 318,
    H_LIMIT = 386,
    H_MESSAGES = 462,
    H_RIGHT = 522,
    H_LEAVE = 560,
    H_LEFT2 = 596,
    H_MASK = 612,
    H_HAND_OVER = 712,
    H_LEFT3 = 756,
    H_AT_CENTRE = 768,
    H_LAST = 780,
    H_END = 824,
};
constexpr uint32_t at(handler h, uint32_t n) {
    return STEPS + (uint32_t)h + n;  // a return point n bytes into a handler
}
static_assert(at(H_SET_UP, 0) == 0x060996A8u && at(H_END, 0) == 0x060999C4u);

enum entry_point : uint32_t {
    E_STEP = 0x06099670u,
    E_CENTRE = 0x06099770u,
    E_F1 = 0x060997F2u,
    E_HAND_OVER = 0x0609996Cu,
};

void command(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(c->r[14] + COMMAND + slot, v);
}
void param(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(c->r[14] + PARAM + 4 * slot, v);
}
uint32_t actor(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}
bool countdown(sh2_ctx *c) {
    const uint32_t t = rd32(c->r[14] + COUNTDOWN);
    wr32(c->r[14] + COUNTDOWN, t - 1);
    return t == 1;
}
void set_step(sh2_ctx *c, uint32_t k) {
    wr8(c->r[14] + STEP, k);
}

// No message pending: the queue's head is 0 in its low 16 bits.
#define PENDING_OR_EXIT(c, ret)                                                                              \
    do {                                                                                                     \
        GCALL((c), game::F_06064C34, (ret));                                                                 \
        if (((c)->r[0] & 0xFFFFu) != 0) goto exit;                                                           \
    } while (0)

}  // namespace

// 06099670: R0 = 68 (the current centre's offset), R6 = the saved centre. 06099770: the set-up's end,
// R5 = the actor the centre goes to. 060997F2: the first fixed actor's respawn, R0 = its level, R1 = the
// left edge's address, R2 = its offset, R7 = the depth. 0609996C: the hand-over's end, R3 = slot 8's
// command.
SH2_INNER(st092_ending, 0x06099670u, 0x06099770u, 0x060997F2u, 0x0609996Cu)
void st092_ending(sh2_ctx *c, uint32_t e) {
    int32_t h = 0;
    uint32_t t = 0;
    switch (e) {
    case E_STEP: break;
    case E_CENTRE: goto set_up_centre;
    case E_F1: goto f1_spawn;
    case E_HAND_OVER: goto hand_over_end;
    }
    c->r[5] = rd32(c->r[14] + CENTRE);
    c->r[4] = rd32(c->r[14] + c->r[0]);
    if (rd8(c->r[14] + STEP) >= 14) goto exit;  // the signed byte compared unsigned: 14 and up, negatives
    h = (int32_t)rds16(STEPS + 2 * rd8(c->r[14] + STEP));
    switch (h) {
    case H_SET_UP: goto set_up;
    case H_FIRST: goto first;
    case H_F1: goto f1;
    case H_LIMIT: goto limit;
    case H_MESSAGES: goto messages;
    case H_RIGHT: goto right;
    case H_LEAVE: goto leave;
    case H_LEFT2: goto left;
    case H_MASK: goto mask;
    case H_HAND_OVER: goto hand_over;
    case H_LEFT3: goto left;
    case H_AT_CENTRE: goto at_centre;
    case H_LAST: goto last;
    case H_END: goto end;
    default: GJUMP(c, STEPS + (uint32_t)h);
    }

    // The set-up: the music faded over the countdown (level = count / 16), paused; once slots 0 to 6
    // are idle the ending's track; once both opponents stand the limits, the slots' scripts, the centre.
set_up:
    t = rd32(c->r[14] + COUNTDOWN);
    if ((int32_t)t > 0) {
        wr32(c->r[15] + 0, t >> 4);
        GCALL_ARGS(c, k0::F_060086D4, at(H_SET_UP, 16), t >> 4, t >> 4);
        t = rd32(c->r[14] + COUNTDOWN);
        wr32(c->r[14] + COUNTDOWN, t - 1);
        if (t != 1) goto exit;
        GCALL(c, k0::F_060089BA, at(H_SET_UP, 30));
    }
    GCALL(c, game::F_060624B0, at(H_SET_UP, 36));
    if (c->r[0] != 0) goto exit;
    GCALL_ARGS(c, k0::F_06008714, at(H_SET_UP, 46), 6u, 15u);
    if (rd8(actor(7) + act::ACTION) != 16 || rd8(actor(8) + act::ACTION) != 16) goto exit;
    wr32(LIMIT_L, 0x00010000u);
    wr32(LIMIT_R, 0x70000000u);
    for (uint32_t s : {14u, 13u, 12u, 11u, 10u, 9u, 2u, 1u, rd32(FIXED), 0u}) param(c, s, 0);
    for (uint32_t s : {14u, 13u, 12u, 11u, 10u, 9u, 2u, 1u, rd32(FIXED), 0u}) command(c, s, 9);
    command(c, 7, 10);
    command(c, 8, 10);
    if (rds8(k0::STORY_EVENT) == 2) {
        param(c, 7, 0xFFFFFFFFu);
        param(c, 8, 0xFFFFFFFEu);
        c->r[5] = actor(7);
    } else {
        param(c, 8, 0xFFFFFFFFu);
        param(c, 7, 0xFFFFFFFEu);
        c->r[5] = actor(8);
    }
set_up_centre:
    wr32(c->r[14] + CENTRE, rd32(c->r[5] + act::X) - 0x180000u);
    set_step(c, c->r[12]);
    goto exit;

    // Slots 0 to 6 idle and both opponents' scripts done: the first message by the ending's mode.
first:
    GCALL(c, game::F_060624B0, at(H_FIRST, 6));
    if (c->r[0] != 0 || rd32(c->r[15] + 4) != 1 || rd32(c->r[15] + 0) != 1) goto exit;
    GMESSAGE_VIA(c, (c)->r[11], rds8(k0::STORY_EVENT) == 2 ? 6u : 5u, at(H_FIRST, 30));
    set_step(c, 2);
    goto exit;

    // The first fixed actor back onto the stage when it is gone; message 7.
f1:
    PENDING_OR_EXIT(c, at(H_F1, 6));
    if (actor(rd32(FIXED)) == 0) {
        wr8(c->r[10] + 1, c->r[9]);
        c->r[0] = 1;
        c->r[1] = EDGE_L;
        c->r[2] = 0xFE800000u;
        c->r[7] = 0x00600000u;
    f1_spawn:
        wr8(c->r[10] + 6, c->r[0]);
        wr16(c->r[10] + 8, c->r[9]);
        c->r[4] = 1;
        c->r[5] = rd32(FIXED);
        c->r[6] = rd32(c->r[1]) + c->r[2];
        GCALL(c, game::F_060620F6, 0x06099804u);
    }
    GMESSAGE_VIA(c, (c)->r[11], 7, 0x0609980Au);
    set_step(c, 3);
    goto exit;

    // The fixed actor's script done: the slots to the stage's left limit, messages 8 to 10.
limit:
    if (rd32(c->r[15] + 8) != 1) goto exit;
    c->r[3] = rd32(LIMIT_L);
    for (uint32_t s : {14u, 13u, 12u, 11u, 10u, 9u, 7u, 8u}) param(c, s, c->r[3]);
    for (uint32_t s : {14u, 13u, 12u, 11u, 10u, 9u, 7u, 8u}) command(c, s, 2);
    GMESSAGE_VIA(c, (c)->r[11], 8, at(H_LIMIT, 50));
    GMESSAGE_VIA(c, (c)->r[11], 9, at(H_LIMIT, 56));
    GMESSAGE_VIA(c, (c)->r[11], 10, at(H_LIMIT, 62));
    wr32(c->r[14] + COUNTDOWN, 64);
    set_step(c, 4);
    goto exit;

messages:
    PENDING_OR_EXIT(c, at(H_MESSAGES, 6));
    if (!countdown(c)) goto exit;
    GMESSAGE_VIA(c, (c)->r[11], 11, at(H_MESSAGES, 22));
    if (rds8(k0::STORY_EVENT) == 2) {
        GMESSAGE_VIA(c, (c)->r[11], 12, at(H_MESSAGES, 34));
        set_step(c, 5);
    } else {
        GMESSAGE_VIA(c, (c)->r[11], 13, at(H_MESSAGES, 44));
        set_step(c, 8);
    }
    goto exit;

right:
    PENDING_OR_EXIT(c, at(H_RIGHT, 6));
    param(c, 8, rd32(LIMIT_R));
    command(c, 8, 2);
    GMESSAGE_VIA(c, (c)->r[11], 14, at(H_RIGHT, 28));
    set_step(c, 6);
    goto exit;

leave:
    PENDING_OR_EXIT(c, at(H_LEAVE, 6));
    param(c, 8, 0);
    command(c, 8, 11);
    wr32(c->r[14] + SAVED_CENTRE, rd32(c->r[14] + CENTRE));
    set_step(c, 7);
    goto exit;

    // Slot 8's actor gone: the centre back to the one saved (steps 7 and 10 go on to 12 and 11).
left:
    if ((int32_t)rd32(c->r[15] + 0) >= 0) goto exit;
    wr32(c->r[14] + CENTRE, c->r[6]);
    set_step(c, h == H_LEFT2 ? 12 : 11);
    goto exit;

mask:
    PENDING_OR_EXIT(c, at(H_MASK, 6));
    wr8(actor(8) + act::BOX_MASK, 0xF7);
    wr8(actor(7) + act::BOX_MASK, 0xF7);
    command(c, 8, 12);
    set_step(c, 9);
    goto exit;

hand_over:
    if (rd32(c->r[15] + 0) != 1 || rd8(actor(8) + act::ACTION) != 16) goto exit;
    param(c, 8, 0);
    c->r[3] = 11;
hand_over_end:
    command(c, 8, c->r[3]);
    command(c, 7, 13);
    wr32(c->r[14] + SAVED_CENTRE, rd32(c->r[14] + CENTRE));
    set_step(c, 10);
    goto exit;

at_centre:
    if (c->r[5] != c->r[4]) goto exit;
    GMESSAGE_VIA(c, (c)->r[11], 15, at(H_AT_CENTRE, 8));
    set_step(c, 12);
    goto exit;

last:
    if (c->r[5] != c->r[4]) goto exit;
    PENDING_OR_EXIT(c, at(H_LAST, 10));
    for (uint32_t s : {2u, 1u, rd32(FIXED), 0u}) command(c, s, 14);
    wr32(c->r[14] + COUNTDOWN, 64);
    set_step(c, 13);
    goto exit;

    // The stage's end: the marks above difficulty 0, the end request.
end:
    if (!countdown(c)) goto exit;
    if (rd8(k0::DIFFICULTY) != 0) {
        for (uint32_t k = 0; k < 3; ++k) wr8(MARKS + k, c->r[12]);
    }
    wr8(k0::STORY_END, 0xFF);
    set_step(c, 14);

    // The director's shared exit: the opening's step in event mode 1, else the return.
exit:
    if (rds8(k0::STORY_EVENT) == 1) GJUMP(c, st092::F_06099866);
    c->r[15] += 12;
    pop_saves(c, st092::SAVES_060994B8);
    RTS(c);
}

#undef PENDING_OR_EXIT
