// The scene director's last blocks, events 2 and 1, and its common return. The blocks of events 16 and
// 17 hand over here with R3 = the event byte's address, R0 = the event number and T = (R0 == 2).
//
// Each block first steps its cast (slot 0, cast members 1 to 5, slot 7, and for event 2 slot 8; the
// results go to their frame words), then one step of its script (record byte +11):
// - event 2, the new arrival: the music faded out and track 6 once the cast stands idle and slot 7's
//   actor stands; the cast walks to its formation; a message by which player is in; cast member 1
//   brought in when missing; three messages; slot 8's newcomer placed, the screen dimmed, the music
//   faded again over 256 frames while slot 8 flashes; track 4; event 8.
// - event 1, the opening: the cast placed; once the display effect has run out, slot 7's actor arrives
//   with a message; the cast walks to its formation ahead of it; once the camera is there, another
//   message; then play starts (event 0) with slot 7's display task.
// After event 2's step the event-1 test runs as well; every path ends in the return.
//
// Slot 7's actor is read without a test by the guest in event 2's step 0 and event 1's steps 2 and 4:
// an empty slot (a failed spawn) keeps step 0 waiting and leaves the other steps' writes to it undone.
#include "guest/common/stage_script_calls.h"
#include "guest/st082/dir_frame.h"
#include "runtime/sh2_inner.h"

namespace {

using namespace st082_dir;

constexpr uint32_t ZFX2_0EC = k0::ZFX2_SHADOW + 0x0EC;  // u16 copy of zfx2 register 0x0EC
constexpr uint32_t ZFX2_100 = k0::ZFX2_SHADOW + 0x100;  // u16 copy of zfx2 register 0x100
constexpr uint32_t REQ_FLAGS = game::SPAWN + 1, REQ_PALETTE = game::SPAWN + 5, REQ_LEVEL = game::SPAWN + 6,
                   REQ_CONTROL = game::SPAWN + 8;  // the spawn request's fields preset before a spawn

enum entry_point : uint32_t {
    E_CHOICE = 0x0609BD24u,
    E_PASS2_END = 0x0609BD7Cu,
    E_STEPS2 = 0x0609BDB4u,
    E_STEP2_6 = 0x0609BDEAu,
    E_STEP2_4 = 0x0609C058u,
    E_PASS1_END = 0x0609C24Cu,
    E_STEP1_3 = 0x0609C3CCu,
    E_STEP1_4 = 0x0609C430u,
};

// The actor steps of slot 0 and cast members 1 to 5, with their return points.
constexpr uint32_t PASS2_RETS[6] = {0x0609BD30u, 0x0609BD3Cu, 0x0609BD48u,
                                    0x0609BD54u, 0x0609BD60u, 0x0609BD6Cu};
constexpr uint32_t PASS1_RETS[6] = {0x0609C204u, 0x0609C210u, 0x0609C21Cu,
                                    0x0609C228u, 0x0609C234u, 0x0609C240u};

// The same command for slots 7, 2, 1, cast member 1's and 0, in this order.
void cast_cmd(const sh2_ctx *c, uint32_t v) {
    set_cmd(c, 7, v);
    set_cmd(c, 2, v);
    set_cmd(c, 1, v);
    set_cmd(c, rd32(CAST1), v);
    set_cmd(c, 0, v);
}
// The script timer counted down: true in the frame in which it reaches 0.
bool count_down(const sh2_ctx *c) {
    set_field(c, TIMER, field(c, TIMER) - 1);
    return field(c, TIMER) == 0;
}

}  // namespace

// 0609BD24: the choice between the blocks, T = 1 when the event number is 2 (R3 = the event byte's
// address, R0 = the event number): event 2's block and then the event-1 test, or the event-1 test.
// 0609BD7C: event 2's actor pass at slot 7's return, R0 = its result: slot 8's step, then the script.
// 0609BDB4: event 2's script step, then the event-1 test.
// 0609BDEA: event 2's step 6, then the event-1 test.
// 0609C058: event 2's step 4 at its spawn's return: the placement and the fades' start.
// 0609C24C: event 1's actor pass at slot 7's return, R0 = its result: the script step.
// 0609C3CC: event 1's step 3 at its message's return: slot 7's command 3.
// 0609C430: event 1's step 4 at the display task's return, R0 = the task.
SH2_INNER(st082_blocks, 0x0609BD24u, 0x0609BD7Cu, 0x0609BDB4u, 0x0609BDEAu, 0x0609C058u, 0x0609C24Cu,
          0x0609C3CCu, 0x0609C430u)
void st082_blocks(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_CHOICE: break;
    case E_PASS2_END: goto pass2_end;
    case E_STEPS2: goto steps2;
    case E_STEP2_6: goto step2_6;
    case E_STEP2_4: goto step2_4_end;
    case E_PASS1_END: goto pass1_end;
    case E_STEP1_3: goto step1_3_end;
    case E_STEP1_4: goto step1_4_end;
    }
    if (!c->t) goto ev1_test;

    // ---- Event 2 ---------------------------------------------------------------------------------------
    for (uint32_t n = 0; n <= 5; ++n) {
        DIR_STEP(c, cast_slot(n), n, PASS2_RETS[n]);
        set_frame(c, f_role(n), c->r[0]);
    }
    DIR_STEP(c, 7u, 0xFFu, 0x0609BD7Cu);
pass2_end:
    set_frame(c, F_SLOT7, c->r[0]);
    DIR_STEP(c, 8u, 0xFFu, 0x0609BD8Au);
    set_frame(c, F_SLOT8, c->r[0]);
steps2:
    switch (rd8(record(c) + STEP)) {
    case 0: goto step2_0;
    case 1: goto step2_1;
    case 2: goto step2_2;
    case 3: goto step2_3;
    case 4: goto step2_4;
    case 5: goto step2_5;
    case 6: goto step2_6;
    default: goto ev1_test;
    }

    // Step 6: after the timer, the dimming's bit back and event 8.
step2_6:
    if (!count_down(c)) goto ev1_test;
    wr16(ZFX2_0EC, rd16(ZFX2_0EC) | 0x0100u);
    wr8(EVENT, 8);
    set_step(c, 7);
    goto ev1_test;

    // Step 0: the music faded out over the timer's frames and paused; then, once the cast stands idle,
    // track 6 (asked again every frame) and, once slot 7's actor stands, the camera limits 384.0 past
    // the screen edges and the walk to the formation.
step2_0:
    if ((int32_t)field(c, TIMER) > 0) {
        c->r[4] = shar(field(c, TIMER), 4);
        c->r[5] = c->r[4];
        set_frame(c, F_LEVEL, c->r[4]);
        GCALL(c, k0::F_060086D4, 0x0609BE30u);
        if (!count_down(c)) goto ev1_test;
        GCALL(c, k0::F_060089BA, 0x0609BE48u);
    }
    GCALL(c, game::F_060624B0, 0x0609BE50u);
    if (c->r[0] != 0) goto ev1_test;
    GCALL_ARGS(c, k0::F_06008714, 0x0609BE5Eu, 6u, 15u);
    c->r[3] = rd32(SLOT7);
    if (c->r[3] == 0 || (int32_t)rds8(c->r[3] + act::ACTION) != 16) goto ev1_test;
    wr32(LIMIT_L, rd32(EDGE_L) - 0x01800000u);
    wr32(LIMIT_R, rd32(EDGE_R) + 0x01800000u);
    cast_cmd(c, 5);
    set_field(c, HALF_TARGET, 0);
    set_step(c, 1);
    goto ev1_test;

    // Step 1: once the cast is idle and slot 7 has arrived, message 42, or 43 when a player plays cast
    // member 2.
step2_1:
    GCALL(c, game::F_060624B0, 0x0609BEC6u);
    if (c->r[0] != 0) goto ev1_test;
    if (frame(c, F_SLOT7) != 1) goto ev1_test;
    GCALL_ARGS(c, game::F_06062588, 0x0609BEDAu, 2u);
    if (c->r[0] == 0) {
        GCALL_ARGS(c, game::F_06064B84, 0x0609BEEAu, 42u);
    } else {
        GCALL_ARGS(c, game::F_06064B84, 0x0609BEF6u, 43u);
    }
    set_step(c, 2);
    goto ev1_test;

    // Step 2: once the queue is empty, cast member 1 (kind 1) spawned 384.0 behind the formation when
    // its slot is empty; 32 frames.
step2_2:
    GQUEUE_WAIT(c, 0x0609BF16u, ev1_test);
    if (actor_in(rd32(CAST1)) == 0) {
        wr8(REQ_FLAGS, 0);
        wr8(REQ_LEVEL, 0x23);
        wr16(REQ_CONTROL, 2);
        GCALL_ARGS(c, game::F_060620F6, 0x0609BF58u, 1u, rd32(CAST1), field(c, TARGET) - 0x01800000u,
                   0x00600000u);
    }
    set_field(c, TIMER, 32);
    set_step(c, 3);
    goto ev1_test;

    // Step 3: 32 frames in which cast member 1 has arrived, then messages 44 to 46.
step2_3:
    if (frame(c, f_role(1)) != 1) goto ev1_test;
    if (!count_down(c)) goto ev1_test;
    GCALL_ARGS(c, game::F_06064B84, 0x0609BF9Eu, 44u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609BFA6u, 45u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609BFAEu, 46u);
    set_step(c, 4);
    goto ev1_test;

    // Step 4: once the queue is empty, the kind-8 newcomer in slot 8 256.0 past the right screen edge,
    // placed; the screen dimmed; the cast's command 9; 256 frames of fade with slot 8's parameter 256,
    // the music's fade over 112 and the camera widened.
step2_4:
    GQUEUE_WAIT(c, 0x0609BFD6u, ev1_test);
    wr8(REQ_FLAGS, 2);
    wr8(REQ_LEVEL, 0x50);
    wr16(REQ_CONTROL, 0x18);
    wr8(REQ_PALETTE, 0x18);
    GCALL_ARGS(c, game::F_060620F6, 0x0609C058u, 8u, 8u, rd32(EDGE_R) + 0x01000000u, 0u);
step2_4_end:
    set_cmd(c, 8, 4);
    wr16(ZFX2_0EC, rd16(ZFX2_0EC) & 0xFEFFu);
    wr16(ZFX2_100, (rd16(ZFX2_100) & 0xFF00u) | 0x1Fu);
    cast_cmd(c, 9);
    set_field(c, TIMER, 0x100);
    set_field(c, PARAM + 4 * 8, 0x100);
    set_field(c, HALF, 0x00400000u);
    set_field(c, FADE, 0x70);
    set_field(c, HALF_TARGET, 0x00A00000u);
    set_step(c, 5);
    goto ev1_test;

    // Step 5: the music faded out and paused, the dimming's level counted down over the last 127 frames,
    // slot 8 held in command 6; then track 4, slot 8's command 7 and 128 frames.
step2_5:
    if (field(c, FADE) != 0) {
        set_field(c, FADE, field(c, FADE) - 1);
        c->r[4] = shar(field(c, FADE), 4);
        c->r[5] = c->r[4];
        set_frame(c, F_LEVEL, c->r[4]);
        GCALL(c, k0::F_060086D4, 0x0609C104u);
        if (field(c, FADE) == 0) GCALL(c, k0::F_060089BA, 0x0609C112u);
    }
    if ((int32_t)field(c, TIMER) < 0x80) {
        const uint32_t level = (uint32_t)((int32_t)field(c, TIMER) / 4);
        wr16(ZFX2_100, (rd16(ZFX2_100) & 0xFF00u) | (level & 0xFFu));
    }
    set_cmd(c, 8, 6);
    if (!count_down(c)) goto ev1_test;
    GCALL_ARGS(c, k0::F_06008714, 0x0609C176u, 4u, 15u);
    set_cmd(c, 8, 7);
    set_field(c, TIMER, 0x80);
    set_step(c, 6);

    // ---- Event 1 ---------------------------------------------------------------------------------------
ev1_test:
    if ((int32_t)rds8(EVENT) != 1) goto done;
    for (uint32_t n = 0; n <= 5; ++n) {
        DIR_STEP(c, cast_slot(n), n, PASS1_RETS[n]);
        set_frame(c, f_role(n), c->r[0]);
    }
    DIR_STEP(c, 7u, 0xFFu, 0x0609C24Cu);
pass1_end:
    set_frame(c, F_SLOT7, c->r[0]);
    switch (rd8(record(c) + STEP)) {
    case 0: goto step1_0;
    case 1: goto step1_1;
    case 2: goto step1_2;
    case 3: goto step1_3;
    case 4: goto step1_4;
    default: goto done;
    }

    // Step 0: slots 2, 1 and 0 placed; 48 frames.
step1_0:
    set_cmd(c, 2, 4);
    set_cmd(c, 1, 4);
    set_cmd(c, 0, 4);
    set_field(c, TIMER, 0x30);
    set_step(c, 1);
    goto done;

    // Step 1: once the display effect's first ramp has run out, 48 frames, then the kind-10 actor in
    // slot 7 384.0 past the formation, facing it in action 1, and message 40.
step1_1:
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto done;
    if (!count_down(c)) goto done;
    wr8(REQ_FLAGS, 0);
    wr8(REQ_LEVEL, 0x28);
    wr16(REQ_CONTROL, 0x0E);
    GCALL_ARGS(c, game::F_060620F6, 0x0609C2F2u, 10u, 7u, field(c, TARGET) + 0x01800000u, 0u);
    if (c->r[0] != 0) {
        wr8(c->r[0] + act::ACTION, 1);
        wr8(c->r[0] + act::FACING, 1);
    }
    GCALL_ARGS(c, game::F_06064B84, 0x0609C30Cu, 0x28u);
    set_step(c, 2);
    goto done;

    // Step 2: once the queue is empty, the formation 96.0 short of slot 7's actor; slots 2, 1 and 0 walk
    // to it.
step1_2:
    GQUEUE_WAIT(c, 0x0609C326u, done);
    c->r[3] = rd32(SLOT7);
    if (c->r[3] != 0) set_field(c, TARGET, rd32(c->r[3] + act::X) - 0x00600000u);
    set_cmd(c, 2, 5);
    set_cmd(c, 1, 5);
    set_cmd(c, 0, 5);
    set_step(c, 3);
    goto done;

    // Step 3: once the camera has arrived and the cast is idle, message 41 and slot 7's command 3.
step1_3:
    if (field(c, TARGET) != field(c, CENTRE)) goto done;
    GCALL(c, game::F_060624B0, 0x0609C3B8u);
    if (c->r[0] != 0) goto done;
    GCALL_ARGS(c, game::F_06064B84, 0x0609C3CCu, 0x29u);
step1_3_end:
    set_cmd(c, 7, 3);
    set_step(c, 4);
    goto done;

    // Step 4: once the queue is empty, play starts: the listed actors marked again, slot 7's actor
    // given its display task (display flags 0 and 1 cleared) and framed by the camera, bounds on.
step1_4:
    GQUEUE_WAIT(c, 0x0609C3F0u, done);
    wr8(EVENT, 0);
    GCALL_ARGS(c, game::F_060625CC, 0x0609C3FCu, record(c));
    c->r[3] = rd32(SLOT7);
    set_frame(c, F_ACTOR, c->r[3]);
    if (c->r[3] == 0) goto step1_4_done;
    GCALL_ARGS(c, game::F_06061B94, 0x0609C430u, c->r[3]);
step1_4_end:
    set_frame(c, F_TASK, c->r[0]);
    if (c->r[0] != 0) wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFCu);
    c->r[3] = frame(c, F_ACTOR);
    if (c->r[3] != 0) {
        wr8(c->r[3] + act::CAMERA_MARK, 1);
        wr8(c->r[3] + act::LIMITS, 0);
    }
step1_4_done:
    set_step(c, 5);

    // The director's return: the locals and the saves popped.
done:
    c->r[15] += LOCALS;
    pop_saves(c, st082::SAVES_060994E4);
    RTS(c);
}
