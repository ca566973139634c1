// The computer control of the stage's fighters: the sub-task that clears a fighter's pad words each
// frame and, by its state, waits, fights (target steering, the input chooser, the guard reaction) or
// flees; and the input chooser that presses the fighter's buttons against its nearest opponent from
// the distances between them, the difficulty and random draws.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// Drives a computer fighter as a state machine kept in its control record. State 0 becomes 16 and
// state 1 becomes 18 once the fighter's own state is nonzero; 18 turns to 17 on an alert, 19 to 32
// when points run low, and a fighter that leaves gets 48, then 49. In the fighting states the task
// stores the nearest opponent in the record before it calls the chooser, which takes both fighters
// from there. The chooser writes buttons into the pad words cleared earlier in the same tick, so a
// tick without a choice leaves them zero.
void st042_0609A488(sh2_ctx *c);  // the chooser's step away (guest/common/stage_st042.cpp)

namespace {

constexpr uint32_t WAITING = 285;  // u8 of the fighter: 1 while it waits for an opponent

enum task_from : uint32_t {
    // 06099E86: the computer-control task, R4 = its record.
    T_TOP = 0x06099E86u,
    // 06099EC8: the task from the pad clearing on (the fighter present, no scene).
    T_PADS = 0x06099EC8u,
};

// Pops the frame and tail-calls `to` with R4 = the record.
void task_tail(sh2_ctx *c, uint32_t to) {
    // R4 must be loaded before the pop, which gives R13 back its caller's value. After the jump,
    // `to` returns straight to the task's caller.
    c->r[4] = c->r[13];
    pop_saves(c, st042::SAVES_06099E86);
    GJUMP(c, to);
}

}  // namespace

// The handler. R13 = the record, R14 = the fighter, R12 = 0, R11 = 1, R8 = 48, R9 = the nearest
// opponent's finder, R10 = the actor table (the nearest opponent in the alert).
SH2_INNER(st042_task, 0x06099E86u, 0x06099EC8u)
void st042_task(sh2_ctx *c, uint32_t e) {
    uint32_t s = 0;
    // This entry skips the push and the register setup, so the frame must already be on the stack
    // and R8 to R14 must hold what the top entry gives them; `done` pops that frame.
    if (e == T_PADS) goto pads;
    push_saves(c, st042::SAVES_06099E86);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = 1;
    c->r[8] = 48;
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    s = rd16(c->r[13] + ctl::STATE);
    // A fighter whose own state is 2 or more, or whose RUN is zero, sends any state below 48 to 48
    // at once. The jump passes over both the story event test and the pad clearing, so a running
    // event cannot delay this step; states 48 and 49 themselves do wait for the event to end.
    if (s < c->r[8] && (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        goto by_state;
    }
    if (rds8(k0::STORY_EVENT) != 0) goto done;
pads:
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
by_state:
    s = rd16(c->r[13] + ctl::STATE);
    switch (s) {
    case 0:
    case 1:
        // The setup waits here, tick after tick, until the fighter's own state is nonzero. The
        // zero in RETARGET then makes the first fighting tick look for a target immediately.
        if (rd16(c->r[14] + act::STATE) == 0) goto done;
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x06099F0Au);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x06099F10u);
        if (rd16(c->r[13] + ctl::STATE) == 0) {
            wr8(c->r[14] + act::ACTION, 16);
            wr8(c->r[14] + act::MOTION, 1);
            wr16(c->r[13] + ctl::STATE, 16);
        } else {
            // State 1 starts the fighter idle: action 64 is what the wait state later tests to see
            // whether it is still undisturbed, and the bounds stay off until the alert.
            wr8(c->r[14] + act::ACTION, 64);
            wr8(c->r[14] + act::MOTION, 1);
            wr8(c->r[14] + WAITING, c->r[11]);
            wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
            wr16(c->r[13] + ctl::STATE, 18);
        }
        goto done;
    case 16:
    case 17:
    case 19: goto fight;
    case 18: goto wait;
    case 32: goto flee;
    // State 49 is stored before the tail call, so the step from 48 is taken once and later ticks
    // repeat only the call.
    case 48: wr16(c->r[13] + ctl::STATE, 49); return task_tail(c, k0::F_060093FA);
    case 49: return task_tail(c, k0::F_060093FA);
    default: goto done;
    }

fight:
    if (rd16(c->r[13] + ctl::STATE) == 19 && rd16(c->r[14] + act::STATE) == 1) {
        // The half is an integer division and the test is strict: with a maximum of 201 the half
        // is 100, so 99 points start the flight and 100 do not.
        const int32_t half = (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2;
        if ((int32_t)rds16(c->r[14] + act::POINTS) < half) {
            wr16(c->r[13] + ctl::STATE, 32);
            goto done;
        }
    }
    // The signed test also catches a negative count. A stored count of n gives n ticks of counting
    // down, and the tick after them picks a new target.
    if ((int32_t)rds16(c->r[13] + ctl::RETARGET) <= 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, 0x06099F5Cu);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x06099F64u);
        // The mask 0x4FF keeps bits 0 to 7 and bit 10, so the count is either 0 to 255 or 1024 to
        // 1279, with no values between. A zero retargets on the next tick.
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1);
    }
    // Without a target the steering is skipped, but the chooser can still run, because it works
    // from the nearest opponent and not from TARGET.
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        if (rd16(c->r[13] + ctl::STATE) == 17)
            GCALL(c, game::F_0606C8B4, 0x06099F86u);
        else
            GCALL(c, game::F_0606C70E, 0x06099F8Eu);
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x06099F96u);
    // The chooser reads OPPONENT from the record, so the store has to precede the call. With no
    // opponent the tick ends here, before both the chooser and the closing tail call.
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, st042::F_0609A3A4, 0x06099FA2u);
    return task_tail(c, game::F_0606CBF8);

wait:
    // Positions are 16.16 fixed point: 0x800000 is 128.0, so the fighter counts as gone when it is
    // more than 128.0 beyond the left edge. The right edge is not tested while waiting.
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x800000u))
        goto escape;
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x06099FC2u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X), 0x06099FD4u);
    // The alert needs the opponent closer than 160.0 in X and 48.0 in depth.
    if ((int32_t)c->r[0] < 0xA00000) {
        GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH), 0x06099FE4u);
        if ((int32_t)c->r[0] < 0x300000) goto alert;
    }
    // Out of range, the fighter keeps waiting only while its action is still 64; if something else
    // has changed the action, it is alerted at any distance.
    if (rd8(c->r[14] + act::ACTION) == 64) goto done;
alert:
    // Facing 1 points toward smaller X, so this turns the fighter to the opponent; equal X gives
    // 0.
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? c->r[11] : c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609A000u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609A006u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + WAITING, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609A01Eu);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    // The nearest opponent stays the target for 256 fighting ticks before the first new search.
    wr16(c->r[13] + ctl::RETARGET, 256);
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x0609A02Cu);
    GCALL_ARGS(c, k0::F_06009478, 0x0609A03Au, 0xB0u, 0x210u, c->r[0], game::F_060776F8);
    // The alert is already complete at this point, so a failed creation loses only the extra
    // object, not the change to state 17.
    if (c->r[0] == 0) goto done;
    // R9 held the opponent finder until now; from here to the end of the tick it is the new
    // object, so the finder can't be called through it.
    c->r[9] = c->r[0];
    c->r[4] = c->r[9];
    GCALL(c, game::F_0606CCFC, 0x0609A046u);
    c->r[4] = c->r[9] + 76;
    GCALL(c, game::F_0606CD04, 0x0609A04Eu);
    c->r[4] = c->r[9] + 100;
    GCALL(c, game::F_0606CD3A, 0x0609A056u);
    c->r[4] = c->r[9] + 120;
    GCALL(c, game::F_0606CD5C, 0x0609A05Eu);
    wr8(c->r[9] + 186, c->r[12]);
    wr8(c->r[9] + 91, 60);
    wr16(c->r[9] + 180, 16);
    wr16(c->r[9] + 160, 144);
    wr32(c->r[9] + 124, rd32(c->r[14] + act::X));
    // Adding 0xFFB80000 subtracts 72.0, and smaller heights are higher up, so the object starts
    // 72.0 above the fighter's position.
    wr32(c->r[9] + 128, rd32(c->r[14] + act::HEIGHT) + 0xFFB80000u);
    wr32(c->r[9] + 132, rd32(c->r[14] + act::DEPTH));
    // Clears six longs, from offset 156 down to 136, stopping short of the position at 124 to 132.
    for (uint32_t off = 156; off >= 136; off -= 4) wr32(c->r[9] + off, c->r[12]);
    wr16(c->r[9] + 164, 256);
    wr8(c->r[9] + 187, c->r[12]);
    wr16(c->r[9] + 174, 4);
    goto done;

flee:
    // Runs once per flight: it replaces action 16 with 65, so later ticks fail the test. Until the
    // action is 16, the flight has not begun to move the fighter.
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609A0B0u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609A0B6u);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr32(c->r[14] + act::VX, 0x30000u);
    }
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + 0x800000u) ||
        (int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x800000u))
        goto escape;
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609A0E0u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[10] = c->r[0];
    if (rd8(c->r[14] + act::ACTION) != 65) goto done;
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH), 0x0609A0F4u);
    if ((int32_t)c->r[0] >= 0x300000) goto done;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X), 0x0609A104u);
    if ((int32_t)c->r[0] >= 0x800000) goto done;
    // The reverse of the alert's choice: the fighter turns its back on an opponent within 48.0 in
    // depth and 128.0 in X. Farther away it keeps its facing.
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? c->r[12] : c->r[11]);
    goto done;

escape:
    // Both states are set so that the next tick goes on to 48's step. Slots 1 and 2 of the actor
    // table each gain 8 points if occupied; an empty slot holds zero and must not be written
    // through.
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    for (uint32_t slot = 1; slot <= 2; ++slot) {
        const uint32_t p = rd32(k0::STORY_ACTORS + 4 * slot);
        if (p != 0) wr16(p + act::SCORE, rd16(p + act::SCORE) + 8);
    }
done:
    pop_saves(c, st042::SAVES_06099E86);
    RTS(c);
}

namespace {

constexpr uint32_t LOCALS = 8;  // the direction toward the opponent, and with the low-posture bit

}  // namespace

// 0609A3A4: the input chooser, R4 = the control record (its fighter and nearest opponent).
// The chooser. R14 = the fighter A, R13 = its opponent O, R12 = dx, R10 = dy, R8 = 1, R9 = 4, R11 =
// the turn routine; the locals hold T and T | 0x20.
SH2_ENTRY void st042_0609A3A4(sh2_ctx *c) {
    uint32_t held = 0, pressed = 0;
    bool a_ground = false, o_ground = false;
    int32_t ah = 0, oh = 0;
    push_saves(c, st042::SAVES_0609A3A4);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609A3BAu);
    if ((c->r[0] & 0xFFu) == 0) goto end;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609A3C6u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609A3D2u);
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609A3DEu);
    // More than 16.0 apart in depth, no button is chosen; exactly 16.0 still passes.
    if ((int32_t)c->r[0] > 0x100000) goto end;
    c->r[3] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15], c->r[3]);
    wr32(c->r[15] + 4, c->r[3] | 0x20u);
    c->r[11] = game::F_0606EEFE;
    if (rd32(c->r[14] + act::HEIGHT) != rd32(c->r[14] + act::FLOOR) ||
        rd32(c->r[13] + act::HEIGHT) != rd32(c->r[13] + act::FLOOR))
        goto heights;

    // Both on the ground.
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, 0x0609A41Cu);
        // One draw in 16 on average, between 128.0 and 160.0, holds the direction T together with
        // 0x10: 0x80 gives 0x90 here, and 0x40 gives 0x50 through `away`. PRESSED is left as the
        // task cleared it.
        if ((c->r[0] & 15u) == 0) {
            if (rd32(c->r[15]) != 0x80u) goto away;
            wr16(c->r[14] + act::HELD, 0x90);
            goto end;
        }
    }
    GRANDOM(c, 0x0609A434u);
    // An odd draw picks by distance alone; an even one must pass the difficulty gates beyond 32.0.
    if (c->r[0] & c->r[8]) {
        if ((int32_t)c->r[12] < 0x200000) {
            held = 0, pressed = 1;
            goto turn;
        }
        if ((int32_t)c->r[12] < 0x300000) {
            held = 0, pressed = 4;
            goto turn;
        }
        if ((int32_t)c->r[12] < 0x400000) {
            held = rd32(c->r[15]), pressed = 1;
            goto turn;
        }
        if ((int32_t)c->r[12] < 0x500000) {
            held = rd32(c->r[15]), pressed = 4;
            goto turn;
        }
        goto heights;
    }
    if ((int32_t)c->r[12] < 0x200000) {
        held = 0x20, pressed = 1;
        goto turn;
    }
    // These tests are not exclusive: a gate that does not jump falls to the next wider one. At a
    // distance of 40.0 all three gates are tried, at 70.0 only the last.
    if ((int32_t)c->r[12] < 0x300000) GDIFFICULTY_GATE(c, 0x0609A4D6u, even2);
    if ((int32_t)c->r[12] < 0x400000) GDIFFICULTY_GATE(c, 0x0609A4F6u, even3);
    if ((int32_t)c->r[12] < 0x500000) GDIFFICULTY_GATE(c, 0x0609A516u, even4);
    goto heights;
even2:
    held = rd32(c->r[15] + 4), pressed = 1;
    goto turn;
even3:
    held = 0x20, pressed = 4;
    goto turn;
even4:
    held = rd32(c->r[15] + 4), pressed = 4;
    goto turn;

heights:
    ah = (int32_t)rd32(c->r[14] + act::HEIGHT);
    oh = (int32_t)rd32(c->r[13] + act::HEIGHT);
    a_ground = ah == (int32_t)rd32(c->r[14] + act::FLOOR);
    o_ground = oh == (int32_t)rd32(c->r[13] + act::FLOOR);
    // A smaller height is higher, so this is a grounded fighter under an airborne opponent.
    if (a_ground && oh < (int32_t)rd32(c->r[13] + act::FLOOR)) {
        if ((int32_t)c->r[12] < 0x200000) {
            if ((int32_t)c->r[10] < 0x600000) {
                held = rd32(c->r[15] + 4), pressed = 1;
                goto turn;
            }
            if ((int32_t)c->r[10] < 0x800000) {
                held = 0, pressed = 4;
                goto turn;
            }
        } else if ((int32_t)c->r[12] < 0x400000) {
            if ((int32_t)c->r[10] < 0x800000) {
                held = 0, pressed = 4;
                goto turn;
            }
        }
        // Also catches what the branches above let through: a distance of 20.0 with a height gap
        // of 130.0 ends here, as does 70.0 with 100.0.
        if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[10] > 0x600000) {
            held = 0x20, pressed = 4;
            goto turn;
        }
    }
    // The fighter is the higher of the two, whether or not it stands on its floor. For two
    // grounded fighters this is the only case here that can apply, and only if their floors
    // differ.
    if (ah < oh) {
        if ((int32_t)c->r[12] < 0x300000 && (int32_t)c->r[10] < 0x500000) {
            held = 0x20, pressed = 1;
            goto turn;
        }
        if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[10] < 0x600000) {
            held = 0x20, pressed = 4;
            goto turn;
        }
    }
    // Both airborne with the opponent higher; at equal heights neither this case nor the one above
    // matches and no button is pressed.
    if (!a_ground && ah < (int32_t)rd32(c->r[14] + act::FLOOR) && !o_ground &&
        oh < (int32_t)rd32(c->r[13] + act::FLOOR) && ah > oh) {
        if ((int32_t)c->r[12] < 0x300000 && (int32_t)c->r[10] < 0x500000) {
            held = 0, pressed = 1;
            goto turn;
        }
        if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[10] < 0x600000) {
            held = 0, pressed = 4;
            goto turn;
        }
    }
    goto end;

turn:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x0609A59Au);
    goto end;
away:
    // The called step carries its own epilogue, so going on to `end` would release the locals and
    // pop the frame twice.
    st042_0609A488(c);
    return;
end:
    // The locals lie below the saved registers, so R15 must pass them before the pop.
    c->r[15] += LOCALS;
    pop_saves(c, st042::SAVES_0609A3A4);
    RTS(c);
}
// 0609A488: the chooser's held word 0x50 (the opponent at smaller or equal X), then its epilogue (the
// code other stages hold).
SH2_SAME(0x0609A488, st042_0609A488)
