// The first stage kind's attack choice, which its control task (a held body:
// guest/common/stage_held_kind_a_cpu_task.cpp) runs against the nearest opponent: from the distances
// to the opponent and random draws, simulated pad words or a completed command slot for the actor's own
// checks.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/common/stage_kind_control.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Decides one step of simulated input for A and starts no attack itself. With both actors on the
// floor it goes by horizontal distance and random draws; if either is off the floor, or those
// tests choose nothing, it goes on to the floor and height tests. A choice ends at pad, which
// writes HELD and PRESSED and calls the turn routine, or at flag, which marks one command slot and
// writes CHANGED. Both join leave, which undoes the frame; a run may also get there with nothing
// written. Working values stay in guest registers, which lets a run begin at an inner entry.
constexpr uint32_t TOWARD = 0xFFFFu;  // the held word: the frame's direction word

// Entering past CHOICE skips the code that loads the registers, so those named beside each value
// must already be set on arrival.
enum stage : uint32_t {
    CHOICE = 0x0609DC78u,
    AIRBORNE_OPPONENT = 0x0609DD10u,  // A on its floor below an airborne O
    FAR_DRAW = 0x0609DEA8u,           // R0 = a random value, R4 = 0x0F, R3 = the absolute value
    ABOVE = 0x0609DF96u,              // R0 = 128, R4 = O's height
    BOTH_AIRBORNE = 0x0609DFD6u,      // R0 = 120, R4 = O's height, R5 = A's height
};

}  // namespace

// The attack choice from its entries. R14 = A, R13 = O, R12 = DX, R8 = DY, R9 = 4, R10 = the turn
// routine, R11 = 1, the direction word in the frame's word.
SH2_INNER(st021_attack_choice, 0x0609DC78u, 0x0609DD10u, 0x0609DEA8u, 0x0609DF96u, 0x0609DFD6u)
void st021_attack_choice(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st021::SAVES_0609DC78;
    // Declared ahead of the switch because a goto may not jump past an initialisation into its
    // scope.
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    switch (entry) {
    case AIRBORNE_OPPONENT: goto airborne_opponent;
    case FAR_DRAW: goto far_draw;
    case ABOVE: goto above;
    case BOTH_AIRBORNE: goto both_airborne;
    default: break;
    }
    // A false result returns at once, without the frame release at leave.
    if (!kind_choice_start(c, S, 0, {0x0609DC92u, 0x0609DCA2u, 0x0609DCB0u, 0x0609DCBEu})) return;
    if (!kind_grounded(c->r[14]) || !kind_grounded(c->r[13])) goto airborne_opponent;
    // Distances are 16.16 fixed point: strictly between 128.0 and 160.0, one low-nibble value in
    // sixteen only holds a direction, with no press and no turn call.
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, 0x0609DCEEu);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD,
                 (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90u : 0x50u);
            goto leave;
        }
    }
    // During action 221 the run ends here. Below 128.0 it presses 0x1000, one of the bits in the
    // mask 0x1005 that st021_volley tests to leave its firing frame.
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if ((int32_t)c->r[12] < 0x800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto leave;
    }
    GRANDOM(c, 0x0609DD2Au);
    if ((c->r[0] & 0x3Fu) == 0) {
        slot = rds8(c->r[14] + act::FACING) != 0 ? 15 : 14, changed = 0x1000;
        goto flag;
    }
    GRANDOM(c, 0x0609DD5Cu);
    if (c->r[0] & 1u) {
        struct row {
            int32_t below;
            uint32_t held, pressed;
        };
        // Rows must stay in ascending order, as the first limit above DX wins: 0x480000 (72.0)
        // fails 48.0 and 64.0 and takes the 80.0 row, held 0 and pressed 4.
        static const row ODD[] = {{0x300000, TOWARD, 4},
                                  {0x400000, 0, 1},
                                  {0x500000, 0, 4},
                                  {0x600000, TOWARD, 1},
                                  {0x800000, TOWARD, 4}};
        for (const row &r : ODD)
            if ((int32_t)c->r[12] < r.below) {
                held = r.held, pressed = r.pressed;
                goto pad;
            }
        // DX is at least 128.0 here. Below 256.0 a failed draw still gets the second one below;
        // from 512.0 on both are skipped.
        if ((int32_t)c->r[12] < 0x1000000) {
            GRANDOM(c, 0x0609DE7Cu);
            if ((c->r[0] & 0x0Fu) == 0) {
                slot = rds8(c->r[14] + act::FACING) != 0 ? 15 : 14, changed = 1;
                goto flag;
            }
        } else if ((int32_t)c->r[12] >= 0x2000000) {
            goto airborne_opponent;
        }
        GRANDOM(c, 0x0609DEA4u);
        c->r[4] = 0x0F;
        c->r[3] = k0::F_0601BBBC;
    far_draw:
        // The mask and the call target come from R4 and R3 because the FAR_DRAW entry arrives with
        // them loaded.
        c->r[4] = c->r[0] & c->r[4];
        GCALL(c, c->r[3], 0x0609DEACu);
        if (c->r[0] == 0) {
            slot = rds8(c->r[14] + act::FACING) != 0 ? 15 : 14, changed = 4;
            goto flag;
        }
        goto airborne_opponent;
    }
    if ((int32_t)c->r[12] < 0x300000) {
        held = 0x20, pressed = 1;
        goto pad;
    }
    if ((int32_t)c->r[12] < 0x500000) {
        held = 0x20, pressed = 4;
        goto pad;
    }
    if ((int32_t)c->r[12] < 0x800000) {
        slot = 10, changed = 1;
        goto flag;
    }
    if ((int32_t)c->r[12] < 0x1000000) {
        GRANDOM(c, 0x0609DF4Eu);
        if ((c->r[0] & 0x0Fu) == 0) {
            slot = 10, changed = 4;
            goto flag;
        }
    }
airborne_opponent:
    // With A on its floor and O in the air, both distances must be inside the reach: 96.0 for
    // CHANGED 1, else 128.0 for 4.
    if (kind_grounded(c->r[14]) && kind_airborne(c->r[13])) {
        if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[8] < 0x600000) {
            slot = 8, changed = 1;
            goto flag;
        }
        if ((int32_t)c->r[12] < 0x800000 && (int32_t)c->r[8] < 0x800000) {
            slot = 8, changed = 4;
            goto flag;
        }
    }
    c->r[0] = act::HEIGHT;
    c->r[4] = rd32(c->r[13] + act::HEIGHT);
above:
    c->r[5] = rd32(c->r[14] + c->r[0]);
    // Heights shrink going up, so this is A above O. If out of reach it falls through, but the
    // last test below then fails and nothing is chosen.
    if ((int32_t)c->r[5] < (int32_t)c->r[4]) {
        if ((int32_t)c->r[12] < 0x400000 && (int32_t)c->r[8] < 0x500000) {
            held = 0x20, pressed = 1;
            goto pad;
        }
        if ((int32_t)c->r[12] < 0x800000 && (int32_t)c->r[8] < 0x600000) {
            held = 0x20, pressed = 4;
            goto pad;
        }
    }
    c->r[0] = act::FLOOR;
both_airborne:
    if ((int32_t)c->r[5] < (int32_t)rd32(c->r[14] + c->r[0]) &&
        (int32_t)c->r[4] < (int32_t)rd32(c->r[13] + act::FLOOR) && (int32_t)c->r[4] < (int32_t)c->r[5]) {
        if ((int32_t)c->r[12] < 0x400000 && (int32_t)c->r[8] < 0x500000) {
            held = 0, pressed = 1;
            goto pad;
        }
        if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[8] < 0x600000) {
            held = 0, pressed = 4;
            goto pad;
        }
    }
    goto leave;
pad:
    // TOWARD is only a marker; the word actually held is read from the top of the guest stack.
    wr16(c->r[14] + act::HELD, held == TOWARD ? rd32(c->r[15]) : held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], 0x0609E042u, c->r[14], c->r[13]);
    goto leave;
flag:
    wr8(c->r[14] + kind_done_of(slot), c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
leave:
    // The direction word lies below the saved registers, so it has to go before they are popped.
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
