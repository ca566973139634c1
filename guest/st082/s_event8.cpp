// The event-8 scene, its first half: the rest of the cast's command steps (roles 4 and 5 and the stage's
// slots 7 to 12), the step dispatch through the image's offset table and the steps 0 to 15: the camera
// between the leader and the slot-8 actor, the first talk, the fade to black with the music, the four
// pictured actors of kind 50 and the first picture, and the two picture changes with their fades and
// messages. The steps 16 and up, the step store and the picture tail are in s_event8_end.cpp.
#include "guest/common/idioms.h"
#include "guest/common/stage_script_calls.h"
#include "guest/st082/event8.h"
#include "runtime/sh2_inner.h"

using namespace st082_ev8;

namespace {

enum entry_point : uint32_t {
    E_ROLE3_DONE = 0x06099B48u,
    E_ROLE5_DONE = 0x06099BCAu,
    E_TALK_WAIT = 0x06099EC8u,
    E_PAIR_CMDS = 0x0609A488u,
};

// The command step of actor slot `slot` with role number `role` through R3, returning to ret; the
// result is kept at the frame word `off`.
#define EV8_STEP_SLOT(c, slot, role, ret, off)                                                               \
    do {                                                                                                     \
        (c)->r[4] = (slot);                                                                                  \
        (c)->r[5] = record(c);                                                                               \
        (c)->r[6] = (role);                                                                                  \
        GCALL((c), (c)->r[3], (ret));                                                                        \
        wr32((c)->r[15] + (off), (c)->r[0]);                                                                 \
        (c)->r[3] = st082::F_0609C486;                                                                       \
    } while (0)

}  // namespace

// 06099B48: the cast's command steps after role 3's (R0 = its result, kept), then the step.
// 06099BCA: the steps after role 5's: R0 = its result, stored at R1 (its frame word); R3 = the command
// step, called at once for slot 7.
// 06099EC8: step 5 past its queue test, R0 = the record's frame offset: the camera test and the talk.
// 0609A488: the end of step 12: slot 11's command R3, step 13, the tail.
SH2_INNER(st082_script, 0x06099B48u, 0x06099BCAu, 0x06099EC8u, 0x0609A488u)
void st082_script(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_ROLE3_DONE: break;
    case E_ROLE5_DONE: goto role5_done;
    case E_TALK_WAIT: goto talk_wait;
    case E_PAIR_CMDS: goto pair_cmds;
    }

    // The cast's command steps from role 4 on (slot 0 and roles 1 to 3 are stepped before this entry).
    wr32(c->r[15] + R_ROLE3, c->r[0]);
    c->r[3] = st082::F_0609C486;
    EV8_STEP_SLOT(c, rd32(game::FIXED_SLOTS + 12), 4u, 0x06099B5Au, 100u);
    c->r[4] = rd32(game::FIXED_SLOTS + 16);
    c->r[5] = record(c);
    c->r[6] = 5;
    GCALL(c, c->r[3], 0x06099B6Cu);
    c->r[1] = c->r[15] + R_ROLE5;
    c->r[3] = st082::F_0609C486;
role5_done:
    wr32(c->r[1], c->r[0]);
    EV8_STEP_SLOT(c, 7u, ROLE_OTHER, 0x06099BD6u, R_SLOT7);
    EV8_STEP_SLOT(c, 8u, ROLE_OTHER, 0x06099BE4u, R_SLOT8);
    EV8_STEP_SLOT(c, 12u, ROLE_OTHER, 0x06099BF2u, R_SLOT12);
    EV8_STEP_SLOT(c, 11u, ROLE_OTHER, 0x06099C00u, R_SLOT11);
    EV8_STEP_SLOT(c, 10u, ROLE_OTHER, 0x06099C0Eu, R_SLOT10);
    EV8_STEP_SLOT(c, 9u, ROLE_OTHER, 0x06099C1Cu, R_SLOT9);

    // The step: 31 cases through the offset table; any other step (negative ones too) runs none.
    c->r[0] = rds8(record(c) + STEP);
    if (c->r[0] >= 31) goto tail;
    c->r[0] = rds16(st082::EV8_STEPS + 2 * c->r[0]);
    switch (c->r[0]) {
    case 0x50: goto step0;
    case 0x90: goto step1;
    case 0xEC: goto step2;
    case 0x146: goto step3;
    case 0x1D2: goto step4;
    case 0x262: goto step5;
    case 0x2AA: goto step6;
    case 0x31E: goto step7;
    case 0x3B4: goto step8;
    case 0x562: goto step9;
    case 0x68A: goto step10;
    case 0x6E2: goto step11;
    case 0x7B2: goto step12;
    case 0x846: goto step13;
    case 0x8C6: goto step14;
    case 0x9C6: goto step15;
    case 0xA68:
    case 0xAC2:
    case 0xB36:
    case 0xB64:
    case 0xCAE:
    case 0xD9E:
    case 0xE1E:
    case 0xE7C:
    case 0xEC0:
    case 0xF32:
    case 0xF96:
    case 0xFDA:
    case 0x1032:
    case 0x10E4:
    case 0x11BA: st082_ev8_end(c, c->r[0]); return;
    default: GJUMP(c, st082::EV8_STEP_BASE + c->r[0]);
    }

    // Step 0: the companions' command 11, the slot-8 actor walks to the leader's X.
step0:
    set_cmd(c, 1, 11);
    set_cmd(c, 2, 11);
    set_param(c, 8, x_of(c1()));
    set_cmd(c, 8, 2);
    set_step(c, 1);
    goto tail;

    // Step 1: once the queue is empty, the camera target (kept) moves halfway between slots 0 and 8.
step1:
    GQUEUE_WAIT(c, 0x06099CE8u, tail);
    set_field(c, SAVED_TARGET, field(c, TARGET));
    GDIVIDE(c, x_of(0) + x_of(8), 2u, 0x06099D20u);
    set_field(c, TARGET, c->r[0]);
    set_step(c, 2);
    goto tail;

    // Step 2: once the camera is there, slot 0's command 12 and the cast's 15.
step2:
    if (!camera_there(c)) goto tail;
    set_param(c, 0, 0);
    set_cmd(c, 0, 12);
    set_cmd(c, c1(), 15);
    set_cmd(c, 1, 15);
    set_cmd(c, 2, 15);
    set_step(c, 3);
    goto tail;

    // Step 3: once slots 0 and 8 are at most 128.0 apart, their commands 13 and 14.
step3:
    GABS(c, x_of(8) - x_of(0), 0x06099DAEu);
    if ((int32_t)c->r[0] > 0x00800000) goto tail;
    set_param(c, 8, 48);
    set_cmd(c, 8, 13);
    set_param(c, 0, 0xFFFFFFB0u);
    set_cmd(c, 0, 14);
    set_step(c, 4);
    goto tail;

    // Step 4: once slot 0's command is done (10), message 9; the cast walks to the slot-8 actor and the
    // camera goes back to the kept target.
step4:
    if (!result_is(c, R_SLOT0, 10)) goto tail;
    GMESSAGE(c, 9, 0x06099E32u);
    set_param(c, c1(), x_of(8));
    set_param(c, 1, x_of(8));
    set_param(c, 2, x_of(8));
    set_cmd(c, c1(), 2);
    set_cmd(c, 1, 2);
    set_cmd(c, 2, 2);
    set_field(c, TARGET, field(c, SAVED_TARGET));
    set_step(c, 5);
    goto tail;

    // Step 5: once the queue is empty and (06099EC8, R0 = the record's frame offset) the camera is
    // there, slot 0's command 1 and messages 10 to 12.
step5:
    GQUEUE_WAIT(c, 0x06099EBAu, tail);
    c->r[0] = F_RECORD;
talk_wait:
    c->r[2] = rd32(c->r[15] + c->r[0]);
    if (rd32(c->r[2] + TARGET) != rd32(c->r[2] + CENTRE)) goto tail;
    wr8(c->r[2] + CMD, 1);
    GMESSAGE(c, 10, 0x06099EDAu);
    GMESSAGE(c, 11, 0x06099EE2u);
    GMESSAGE(c, 12, 0x06099EEAu);
    set_step(c, 6);
    goto tail;

    // Step 6: once the queue is empty, the leader's command 16, the slot-8 actor's 17, 128 frames.
step6:
    GQUEUE_WAIT(c, 0x06099F02u, tail);
    set_param(c, c1(), 0);
    set_cmd(c, c1(), 16);
    set_param(c, 8, 0);
    set_cmd(c, 8, 17);
    set_field(c, TIMER, 128);
    set_step(c, 7);
    goto tail;

    // Step 7: once the slot-8 actor's command is done, the music fades out over the timer (the level
    // from the timer before its count) and pauses; the cast's command 5, the camera's half-width to 0.
step7:
    if (!result_is(c, R_SLOT8, 1)) goto tail;
    EV8_LEVEL(c, shar(field(c, TIMER), 4), 0x06099F8Eu);
    if (!count_down(c)) goto tail;
    GCALL(c, k0::F_060089BA, 0x06099FA4u);
    set_cmd(c, c1(), 5);
    set_cmd(c, 1, 5);
    set_cmd(c, 2, 5);
    set_cmd(c, 7, 5);
    set_field(c, WIDTH_GOAL, 0);
    set_field(c, WIDTH_STEP, 0x10000u);
    set_field(c, TIMER, 0);
    set_step(c, 8);
    goto tail;

    // Step 8: the colours fade to black over 256 frames; then the cast's command 19, the blank VRAM
    // line, picture 0, the four actors of kind 50 in slots 12 to 9 at the camera target, their command
    // 21 and track 6.
step8:
    set_field(c, TIMER, field(c, TIMER) + 1);
    EV8_FADE_BOTH(c, 0x0609A03Au, 0x0609A060u);
    if (timer(c) < 256) goto tail;
    set_cmd(c, c1(), 19);
    set_cmd(c, 1, 19);
    set_cmd(c, 2, 19);
    set_cmd(c, 7, 19);
    for (uint32_t k = 0; k < 32; ++k) wr32(BLANK_VRAM + 4 * k, 0xFFFFFFFFu);
    EV8_UNPACK(c, 4u, 0x0609A0CAu);
    wr8(game::SPAWN + 1, 0);
    wr8(game::SPAWN + 6, 1);
    wr16(game::SPAWN + 8, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x0609A0F2u, 50u, 12u, field(c, TARGET), 0u);
    GCALL_ARGS(c, game::F_060620F6, 0x0609A104u, 50u, 11u, field(c, TARGET), 0u);
    GCALL_ARGS(c, game::F_060620F6, 0x0609A116u, 50u, 10u, field(c, TARGET), 0u);
    GCALL_ARGS(c, game::F_060620F6, 0x0609A128u, 50u, 9u, field(c, TARGET), 0u);
    set_cmd(c, 9, 21);
    set_cmd(c, 10, 21);
    set_cmd(c, 11, 21);
    set_cmd(c, 12, 21);
    GCALL_ARGS(c, k0::F_06008714, 0x0609A19Au, 6u, 15u);
    set_field(c, TIMER, 256);
    set_step(c, 9);
    goto tail;

    // Step 9: once the actors of slots 1 and 2 (those present) stand, the picture fades in with the
    // extra file's colours over 256 frames (the overlay drawn from now); then those colours become the
    // reference ones, message 13 and the pictured pair's command 23.
step9:
    c->r[2] = actor_in(1);
    if (c->r[2] != 0 && rd8(c->r[2] + act::ACTION) != STANDING) goto tail;
    c->r[2] = actor_in(2);
    if (c->r[2] != 0 && rd8(c->r[2] + act::ACTION) != STANDING) goto tail;
    set_field(c, TIMER, field(c, TIMER) - 1);
    set_field(c, PICTURE, 1);
    EV8_FADE_ALT(c, 0x0609A23Au);
    if (field(c, TIMER) != 0) goto tail;
    copy_colours(c, THIRD_EXTRA, REF_HIGH);
    GMESSAGE(c, 13, 0x0609A2A2u);
    set_param(c, 12, 1);
    set_param(c, 11, 2);
    set_cmd(c, 12, 23);
    set_cmd(c, 11, 23);
    set_step(c, 10);
    goto tail;

    // Step 10: once the pair is done and the queue is empty, message 14 and its commands 25 and 22.
step10:
    if (!pair_done(c)) goto tail;
    GQUEUE_WAIT(c, 0x0609A2F6u, tail);
    GMESSAGE(c, 14, 0x0609A30Au);
    set_param(c, 11, 4);
    set_cmd(c, 12, 25);
    set_cmd(c, 11, 22);
    set_step(c, 11);
    goto tail;

    // Step 11: once the pair is done and the queue is empty, the picture fades out over 256 frames;
    // then picture 1 and the pair's command 21.
step11:
    if (!pair_done(c)) goto tail;
    GQUEUE_WAIT(c, 0x0609A34Eu, tail);
    set_field(c, TIMER, field(c, TIMER) + 1);
    EV8_FADE_ALT(c, 0x0609A38Au);
    if (timer(c) < 256) goto tail;
    EV8_UNPACK(c, 8u, 0x0609A3CAu);
    set_cmd(c, 11, 21);
    set_cmd(c, 12, 21);
    set_step(c, 12);
    goto tail;

    // Step 12: the picture fades in from 255 down to 0; then messages 15 and 16 and the pair's commands
    // 27 and (0609A488, R3 = the command) 28.
step12:
    set_field(c, TIMER, field(c, TIMER) - 1);
    if (timer(c) > 256) goto tail;
    EV8_FADE_ALT(c, 0x0609A43Cu);
    if (field(c, TIMER) != 0) goto tail;
    GMESSAGE(c, 15, 0x0609A456u);
    GMESSAGE(c, 16, 0x0609A45Eu);
    set_param(c, 12, 0);
    set_param(c, 11, 128);
    set_cmd(c, 12, 27);
    c->r[3] = 28;
pair_cmds:
    set_cmd(c, 11, c->r[3]);
    set_step(c, 13);
    goto tail;

    // Step 13: once the pair is done and the queue is empty, its commands 22 and 23, the music fade's
    // 112 frames.
step13:
    if (!pair_done(c)) goto tail;
    GQUEUE_WAIT(c, 0x0609A4B2u, tail);
    set_param(c, 12, 6);
    set_param(c, 11, 8);
    set_cmd(c, 12, 22);
    set_cmd(c, 11, 23);
    set_field(c, FADE, 112);
    set_step(c, 14);
    goto tail;

    // Step 14: once the pair is done: the music fades out (paused at 0) while the picture fades out
    // over 256 frames; then picture 2, slot 12's command 21 and track 24.
step14:
    if (!pair_done(c)) goto tail;
    if (field(c, FADE) != 0) {
        set_field(c, FADE, field(c, FADE) - 1);
        EV8_LEVEL(c, shar(field(c, FADE), 4), 0x0609A54Eu);
        if (field(c, FADE) == 0) GCALL(c, k0::F_060089BA, 0x0609A560u);
    }
    set_field(c, TIMER, field(c, TIMER) + 1);
    EV8_FADE_ALT(c, 0x0609A594u);
    if (timer(c) < 256) goto tail;
    EV8_UNPACK(c, 12u, 0x0609A5D4u);
    set_cmd(c, 12, 21);
    GCALL_ARGS(c, k0::F_06008714, 0x0609A5EAu, 24u, 15u);
    set_step(c, 15);
    goto tail;

    // Step 15: the picture fades in from 255 down to 0; then message 17, the pair's command 29 and
    // slot 10's 30.
step15:
    set_field(c, TIMER, field(c, TIMER) - 1);
    if (timer(c) > 256) goto tail;
    EV8_FADE_ALT(c, 0x0609A650u);
    if (field(c, TIMER) != 0) goto tail;
    GMESSAGE(c, 17, 0x0609A66Au);
    set_param(c, 12, 0);
    set_param(c, 11, 1);
    set_param(c, 10, 0);
    set_cmd(c, 11, 29);
    set_cmd(c, 12, 29);
    set_cmd(c, 10, 30);
    set_step(c, 16);

tail:
    st082_ev8_end(c, E8_TAIL);
}

#undef EV8_STEP_SLOT
