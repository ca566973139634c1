// The stage system routine, which ends the stage when the camera has scrolled far enough or when the
// event counter has reached 5 with actor slots 8 to 31 empty (above difficulty 0 it also marks three
// kinds' flag bytes), and the slot-state routine that turns a waiting event actor toward its target X.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st161/st161.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t END_STATE = 10;  // u8 of the system task's record: 0 while the stage runs
constexpr uint32_t FLAGS = k0::AVAILABLE;
constexpr uint8_t KIND_FLAGS[] = {45, 35, 30};  // in the order they are written
constexpr int32_t LAST_EVENT = 5;

// The stage's end: the kinds' flag bytes above difficulty 0 (R13 = 1), then the result byte and the
// record's end state (R12 = the record). Only stores of the same values after a pure test: run again
// from its start, it changes nothing.
void stage_over(sh2_ctx *c) {
    if (rds8(k0::DIFFICULTY) != 0)
        for (uint8_t k : KIND_FLAGS) wr8(FLAGS + k, c->r[13]);
    wr8(k0::STORY_END, 0xFFu);
    wr8(c->r[12] + END_STATE, 3);
}

enum class system_from { head, camera_end, event_end };

// The system routine from its head, or from inside the stage's end of the camera test (060994C4) or of
// the event test (060994FE), both entered with the frame pushed, R12 = the record, R13 = 1 and -1 loaded
// for the result byte. Which of the end's writes each starts at is not known: each runs its end from the
// difficulty test, whose writes store the same values again (no call is made in it). The first lies
// before the slot count's call and the second after it, so the first goes on to the event test.
void system_routine(sh2_ctx *c, system_from at) {
    if (at == system_from::camera_end) goto camera_end;
    if (at == system_from::event_end) goto event_end;
    push_saves(c, st161::SAVES_06099494);
    c->r[12] = c->r[4];
    c->r[13] = 1;
    c->r[14] = FLAGS;
    if (rd8(c->r[12] + END_STATE) != 0) goto exit;
    if ((int32_t)rd32(game::CAMERA + cam::X) >= st161::END_X) {
    camera_end:
        stage_over(c);
    }
    if ((int32_t)rds8(k0::STORY_WAVES) < LAST_EVENT) goto exit;
    GCALL_ARGS(c, game::F_0606352A, 0x060994E8u, 8u, 31u);
    if (c->r[0] == 0) {
    event_end:
        stage_over(c);
    }
exit:
    pop_saves(c, st161::SAVES_06099494);
    RTS(c);
}

}  // namespace

// 06099494: R4 = GAME.BIN's system task. Both tests run in the same call; once the record's end state is
// set the routine does nothing more. The return point of the slot count is chosen inside the routine.
SH2_ENTRY void st161_06099494(sh2_ctx *c) {
    system_routine(c, system_from::head);
}
// 060994C4: inside the camera test's end of the stage (see system_routine).
SH2_ENTRY void st161_060994C4(sh2_ctx *c) {
    system_routine(c, system_from::camera_end);
}
// 060994FE: inside the event test's end of the stage (see system_routine).
SH2_ENTRY void st161_060994FE(sh2_ctx *c) {
    system_routine(c, system_from::event_end);
}

// 06099512: R4 = an actor slot s, R5 = a record with per-slot tables (the state byte +12 + s, the target
// X +80 + 4s); R14 = the slot, R13 = the record. R0 = -1 for an empty slot; otherwise an actor in state 2
// standing (action 16) is turned toward its target and moves to state 1, and R0 = the state byte,
// sign-extended. The return point of the turn is chosen inside the routine.
SH2_ENTRY void st161_06099512(sh2_ctx *c) {
    push_saves(c, st161::SAVES_06099512);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[4] = rd32(k0::STORY_ACTORS + 4 * c->r[14]);
    if (c->r[4] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        pop_saves(c, st161::SAVES_06099512);
        RTS(c);
        return;
    }
    if (rds8(c->r[13] + 12 + c->r[14]) == 2 && rd8(c->r[4] + act::ACTION) == 16) {
        c->r[5] = rd32(c->r[13] + 80 + 4 * c->r[14]);
        GCALL(c, game::F_06062810, 0x06099546u);
        wr8(c->r[13] + 12 + c->r[14], 1);
    }
    c->r[0] = rds8(c->r[13] + 12 + c->r[14]);
    pop_saves(c, st161::SAVES_06099512);
    RTS(c);
}
