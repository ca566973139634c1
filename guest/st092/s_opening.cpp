// The opening scene, a part of the event director's routine (its frame and registers): the scripts of
// slots 9 to 14, then one step of the scene (event record byte +11): the three opponents brought in, the
// first messages, the slots' entrances, the group of five, and free play at the end.
//
// Registers: R14 = the event record, R8 = the actor table, R9 = 0, R10 = the spawn request, R11 = the
// message queue, R12 = 1, R13 = GAME.BIN's display task; R15 + 0 and + 4 hold this frame's script
// results of slots 8 and 7.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEP = 11, COMMAND = 12, COUNTDOWN = 52, CENTRE = 56, PARAM = 80;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;

enum entry_point : uint32_t {
    E_STEP = 0x06099A48u,
    E_THIRD_SPAWN = 0x06099AF0u,
    E_STEP2_REST = 0x06099B48u,
};

void command(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(c->r[14] + COMMAND + slot, v);
}
void param(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(c->r[14] + PARAM + 4 * slot, v);
}
// The countdown: counted once per frame it is reached; true in the frame it was 1.
bool countdown(sh2_ctx *c) {
    const uint32_t t = rd32(c->r[14] + COUNTDOWN);
    wr32(c->r[14] + COUNTDOWN, t - 1);
    return t == 1;
}

}  // namespace

// 06099A48: R0 = slot 8's script result. 06099AF0: step 0's third spawn, R3 = the spawn service.
// 06099B48: step 2 from the screen edge's read (R2 = its address).
SH2_INNER(st092_opening, 0x06099A48u, 0x06099AF0u, 0x06099B48u)
void st092_opening(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_STEP: break;
    case E_THIRD_SPAWN: goto third_spawn;
    case E_STEP2_REST: goto step2_rest;
    }
    wr32(c->r[15] + 0, c->r[0]);
    for (uint32_t n = 9; n <= 14; ++n) {
        c->r[4] = n;
        c->r[5] = c->r[14];
        c->r[6] = 255;
        GCALL(c, st092::F_06099D64, 0x06099A5Au + 8 * (n - 9));
    }
    c->r[13] = game::F_06061B94;
    switch ((int32_t)rds8(c->r[14] + STEP)) {
    case 0: goto step0;
    case 1: goto step1;
    case 2: goto step2;
    case 3: goto step3;
    case 4: goto step4;
    case 5: goto step5;
    case 6: goto step6;
    case 7: goto step7;
    case 8: goto step8;
    default: goto exit;
    }

    // The three opponents: slots 7 and 8 (their display tasks come at the end), slot 9 with its task.
step0:
    wr8(c->r[10] + 1, c->r[9]);
    wr8(c->r[10] + 6, 40);
    wr16(c->r[10] + 8, 18);
    GSPAWN(c, 27u, 7u, 0x06000000u, 0u, 0x06099AC4u);
    wr8(c->r[10] + 6, 40);
    wr16(c->r[10] + 8, 14);
    GSPAWN(c, 10u, 8u, 0x06000000u, 0u, 0x06099AD8u);
    wr8(c->r[10] + 6, 30);
    c->r[3] = game::F_060620F6;
    c->r[5] = 9;
    c->r[6] = 0x06000000u;
    c->r[7] = 0;
third_spawn:
    wr16(c->r[10] + 8, 49);
    c->r[4] = 28;
    GCALL(c, c->r[3], 0x06099AF8u);
    // A failed spawn (R0 = 0) gets no display task: it would be built for the record at address 0.
    if (c->r[0] != 0) {
        c->r[4] = c->r[0];
        GCALL(c, c->r[13], 0x06099AFEu);
    }
    for (uint32_t s : {9u, 7u, 8u, 2u, 1u, 0u}) command(c, s, 6);
    wr8(c->r[14] + STEP, c->r[12]);
    goto exit;

    // The colour ramp run out: message 1.
step1:
    if (rds16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto exit;
    GMESSAGE_VIA(c, (c)->r[11], 1, 0x06099B26u);
    wr8(c->r[14] + STEP, 2);
    goto exit;

    // No message pending: slot 7 walks on, slots 0, 1, 2 and 8 to the screen's right edge.
step2:
    GCALL(c, game::F_06064C34, 0x06099B36u);
    if (c->r[0] != 0) goto exit;
    param(c, 7, 0x00700000u);
    command(c, 7, 7);
    c->r[2] = EDGE_R;
    c->r[4] = c->r[14];
step2_rest:
    c->r[3] = rd32(c->r[2]);
    for (uint32_t s : {8u, 2u, 1u, 0u}) param(c, s, c->r[3]);
    command(c, 0, 2);
    for (uint32_t s : {8u, 2u, 1u}) command(c, s, 3);
    wr32(c->r[14] + COUNTDOWN, 32);
    wr8(c->r[14] + STEP, 3);
    goto exit;

    // Slot 7 done on 32 frames: messages 3 (flag 4.3 set) or 2, and 4; then step 4 at once.
step3:
    if (rd32(c->r[15] + 4) != 1 || !countdown(c)) goto exit;
    GCALL_ARGS(c, game::F_06062428, 0x06099B8Au, 0x00040003u);
    GMESSAGE_VIA(c, (c)->r[11], c->r[0] != 0 ? 3u : 2u, 0x06099B9Cu);
    GMESSAGE_VIA(c, (c)->r[11], 4, 0x06099BA4u);
    wr8(c->r[14] + STEP, 4);
step4:
    GCALL(c, game::F_06064C34, 0x06099BB2u);
    if (c->r[0] != 0) goto exit;
    param(c, 8, 0x00400000u);
    command(c, 8, 7);
    wr8(c->r[14] + STEP, 5);
    goto exit;

step5:
    if (rd32(c->r[15] + 0) != 1) goto exit;
    command(c, 8, 4);
    wr8(c->r[14] + STEP, 6);
    goto exit;

    // The group of five at slots 10 to 14, a screen's width behind the centre, each with its task.
step6:
    if (rd32(c->r[15] + 0) != 1) goto exit;
    wr8(c->r[10] + 1, c->r[9]);
    wr8(c->r[10] + 6, 25);
    wr16(c->r[10] + 8, 50);
    for (uint32_t n = 10; n <= 14; ++n) {
        const uint32_t ret = 0x06099C0Au + 16 * (n - 10);
        GSPAWN(c, 29u, n, rd32(c->r[14] + CENTRE) - 0x01000000u, 0u, ret);
        wr8(c->r[0] + act::ACTION, 1);
        // A failed spawn gets no display task (see step 0); its action store lands as the guest's does.
        if (c->r[0] != 0) {
            c->r[4] = c->r[0];
            GCALL(c, c->r[13], ret + 8);
        }
    }
    for (uint32_t s : {14u, 13u, 12u, 11u, 10u}) command(c, s, 6);
    command(c, 7, 4);
    command(c, 8, 8);
    wr32(c->r[14] + COUNTDOWN, 16);
    wr8(c->r[14] + STEP, 7);
    goto exit;

step7:
    if (rd32(c->r[15] + 0) != 1 || !countdown(c)) goto exit;
    for (uint32_t s : {14u, 13u, 12u, 11u, 10u, 7u, 2u, 1u}) command(c, s, 4);
    wr32(c->r[14] + COUNTDOWN, 32);
    wr8(c->r[14] + STEP, 8);
    goto exit;

    // Free play: the actors re-marked, the two opponents in view with their display tasks shown.
step8:
    if (!countdown(c)) goto exit;
    wr8(k0::STORY_EVENT, c->r[9]);
    GCALL_ARGS(c, game::F_060625CC, 0x06099CB2u, c->r[14]);
    for (uint32_t s : {7u, 8u}) {
        c->r[4] = rd32(c->r[8] + 4 * s);
        wr8(c->r[4] + act::CAMERA_MARK, 1);
        wr8(c->r[4] + act::LIMITS, c->r[9]);
        GCALL(c, c->r[13], s == 7 ? 0x06099CC4u : 0x06099CD8u);
        wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFDu);
    }
    wr8(c->r[14] + STEP, 9);

exit:
    c->r[15] += 12;
    pop_saves(c, st092::SAVES_060994B8);
    RTS(c);
}
