// Kind B's computer control: the sub-task that clears the fighter's pad words each frame and, by its
// state, sets it up, walks it in until an opponent is near (with a marker above it), fights (target
// steering, the attack chooser, the guard reaction), flees below half its points and leaves the
// stage; and the attack chooser that presses the fighter's buttons from the distances to its nearest
// opponent, the difficulty and random draws.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Goes to 1 together with BOUNDS_OFF when state 1 sets the fighter up, and both go back to 0 when
// the walk-in ends, so the two bytes have to be kept in step.
constexpr uint32_t WALK_IN = 285;  // u8 of the fighter: 1 during the walk-in

}  // namespace

// 0609C9FE: the handler's end that stores R11 at R14 + R0 (the facing), then pops its frame.
SH2_ENTRY void st071_0609C9FE(sh2_ctx *c) {
    // The store comes before the pop because it needs this frame's R14, R0 and R11. As the frame
    // is popped here, a caller must return at once and not pop again.
    wr8(c->r[14] + c->r[0], c->r[11]);
    pop_saves(c, st071::SAVES_0609C512);
    RTS(c);
}

namespace {

// Pops the frame and tail-calls `to` with R4 = the record.
void task_tail(sh2_ctx *c, uint32_t to) {
    // R13 has to be read before the pop gives the registers back to the caller. The routine at
    // `to` then returns straight to this task's caller.
    c->r[4] = c->r[13];
    pop_saves(c, st071::SAVES_0609C512);
    GJUMP(c, to);
}

enum task_from : uint32_t {
    // 0609C512: the control task of kind B, R4 = its record.
    T_TOP = 0x0609C512u,
    // 0609C624: the fight of state 16 (T = the retarget timer above 0), the handler's frame pushed.
    T_FIGHT = 0x0609C624u,
};

}  // namespace

// The handler. R13 = the record, R14 = the fighter, R12 = 0, R11 = 1, R8 = 48, R9 = the nearest
// opponent's finder, R10 = the opponent.
SH2_INNER(st071_task, 0x0609C512u, 0x0609C624u)
void st071_task(sh2_ctx *c, uint32_t e) {
    // One call runs one state. States 0 and 1 set up and lead to 16 and 18, 18 leads to 17, 19 to
    // 32, and 18 or 32 to 48 once the fighter is far enough off screen; 48 and 49 end in the
    // kernel call. Entry at the fight part skips the set-up, so the registers, the frame and T
    // must already be as the top would leave them.
    uint32_t s = 0;
    if (e == T_FIGHT) goto fight_timer;
    push_saves(c, st071::SAVES_0609C512);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = 1;
    c->r[8] = 48;
    c->r[9] = game::F_0606EA28;
    s = rd16(c->r[13] + ctl::STATE);
    // A fighter whose own state is 2 or more, or whose RUN word is 0, ends its control from any
    // state below 48. The jump skips the story event test, so case 48 runs in this same call even
    // during an event.
    if (s < c->r[8] && (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        goto by_state;
    }
    // During a story event the states stand still, and the pad words are left as they are because
    // the clears come after this test.
    if (rd8(k0::STORY_EVENT) != 0) goto done;
    // Without these clears a button pressed by the attack chooser in one call would still count as
    // pressed in the next.
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
by_state:
    s = rd16(c->r[13] + ctl::STATE);
    switch (s) {
    case 0:
    case 1:
        // Set-up waits until the fighter's own state leaves 0; values of 2 and above have already
        // been sent to state 48 above.
        if (rd16(c->r[14] + act::STATE) == 0) goto done;
        // A timer of 0 makes the first fight pass after state 0 look for a target at once.
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609C5A2u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609C5A8u);
        if (rd16(c->r[13] + ctl::STATE) == 0) {
            wr8(c->r[14] + act::ACTION, 16);
            wr8(c->r[14] + act::MOTION, 1);
            wr16(c->r[13] + ctl::STATE, 16);
        } else {
            wr8(c->r[14] + act::ACTION, 64);
            wr8(c->r[14] + act::MOTION, 1);
            wr8(c->r[14] + WALK_IN, c->r[11]);
            wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
            wr16(c->r[13] + ctl::STATE, 18);
        }
        goto done;
    case 19:
        // The halving drops the remainder and the test is strict: with a maximum of 101 the limit
        // is 50, so 50 points fight on and 49 flee. States 16 and 17 do not make this test.
        if (rd16(c->r[14] + act::STATE) == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, 32);
            goto done;
        }
        goto fight;
    case 16:
    case 17: goto fight;
    case 18: goto walk_in;
    case 32: goto flee;
    case 48: wr16(c->r[13] + ctl::STATE, 49); return task_tail(c, k0::F_060093FA);
    case 49: return task_tail(c, k0::F_060093FA);
    default: goto done;
    }

fight:
    c->t = (int32_t)rds16(c->r[13] + ctl::RETARGET) > 0;
fight_timer:
    // While the timer runs the old target is kept, even if another opponent has come nearer.
    if (c->t) {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1);
    } else {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, 0x0609C634u);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609C63Cu);
        // The mask keeps bits 0 to 7 and bit 10, so the wait is 0 to 255 or 1024 to 1279 passes,
        // with nothing between. A draw of 0x2FF, for example, gives 255. A wait of 0 picks again
        // on the next pass.
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        if (rd16(c->r[13] + ctl::STATE) == 17)
            GCALL(c, game::F_0606C8B4, 0x0609C65Eu);
        else
            GCALL(c, game::F_0606C70E, 0x0609C666u);
    }
    // The nearest opponent is found afresh on each fight pass and kept apart from the steering
    // target. The attack chooser reads it from the record, so it must be stored, and be nonzero,
    // before that call.
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609C66Eu);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, st071::F_0609CA30, 0x0609C67Au);
    return task_tail(c, game::F_0606CBF8);

walk_in:
    // Positions are 16.16 fixed point, so this is 128.0 beyond the left edge of the view. The
    // walk-in tests this side only.
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x800000u))
        goto leave;
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609C6A2u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X), 0x0609C6B4u);
    // The walk-in ends when the opponent is under 160.0 away in X and under 48.0 in depth. It also
    // ends at any distance once something has changed the action from 64.
    if ((int32_t)c->r[0] < 0xA00000) {
        GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH), 0x0609C6C4u);
        if ((int32_t)c->r[0] < 0x300000) goto engage;
    }
    if (rd8(c->r[14] + act::ACTION) == 64) goto done;
engage:
    // Facing 1 looks toward lower X. Equal positions give facing 0.
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[10] + act::X) < (int32_t)rd32(c->r[14] + act::X) ? c->r[11] : c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609C6E0u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609C6E6u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + WALK_IN, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[12]);
    // The nearest opponent becomes the first target, and the timer of 256 holds it for 256 fight
    // passes; the pass after those picks anew.
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609C6FEu);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + ctl::RETARGET, 256);
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x0609C70Cu);
    GCALL_ARGS(c, k0::F_06009478, 0x0609C71Au, 0xB0u, 0x210u, c->r[0], game::F_060776F8);
    // The fighter's switch to state 17 is already complete, so a zero result here only leaves out
    // the marker.
    if (c->r[0] == 0) goto done;
    // R9 held the finder's address until now. From here it is the marker's record, so the finder
    // can no longer be called through it in this pass.
    c->r[9] = c->r[0];
    c->r[4] = c->r[9];
    GCALL(c, game::F_0606CCFC, 0x0609C726u);
    c->r[4] = c->r[9] + 76;
    GCALL(c, game::F_0606CD04, 0x0609C72Eu);
    c->r[4] = c->r[9] + 100;
    GCALL(c, game::F_0606CD3A, 0x0609C736u);
    c->r[4] = c->r[9] + 120;
    GCALL(c, game::F_0606CD5C, 0x0609C73Eu);
    wr8(c->r[9] + obj::KIND, c->r[12]);
    wr8(c->r[9] + 91, 60);
    wr16(c->r[9] + 180, 16);
    wr16(c->r[9] + obj::COLOUR, 144);
    wr32(c->r[9] + obj::X, rd32(c->r[14] + act::X));
    // Smaller heights are higher up, so this puts the marker 72.0 above the fighter: a fighter at
    // 192.0 gets its marker at 120.0.
    wr32(c->r[9] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x480000u);
    wr32(c->r[9] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    // Clears six longwords, from offset 156 down to 136.
    for (uint32_t off = 156; off >= 136; off -= 4) wr32(c->r[9] + off, c->r[12]);
    wr16(c->r[9] + obj::SCALE, 0x0100);
    wr8(c->r[9] + obj::FACING, c->r[12]);
    wr16(c->r[9] + obj::DEPTH_BIAS, 4);
    goto done;

flee:
    // The flight starts only from action 16. Another action is left to finish first, while the
    // edge test below already applies. Once the action is 65 this block is not entered again, so
    // the speed of 3.0 is set once.
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609C790u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609C796u);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr32(c->r[14] + act::VX, 0x30000u);
    }
    // Unlike the walk-in, fleeing may end on either side, 128.0 past the edge of the view.
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + 0x800000u) ||
        (int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x800000u))
        goto leave;
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609C7C0u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[10] = c->r[0];
    if (rd8(c->r[14] + act::ACTION) != 65) goto done;
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH), 0x0609C7D4u);
    if ((int32_t)c->r[0] >= 0x300000) goto done;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X), 0x0609C7E4u);
    if ((int32_t)c->r[0] >= 0x800000) goto done;
    // With the opponent under 48.0 away in depth and under 128.0 in X, the fighter turns its back:
    // to the right of the opponent it takes facing 0, toward higher X, otherwise facing 1.
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X)) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        goto done;
    }
    c->r[0] = act::FACING;
    // This call stores facing 1 and pops the frame itself, so control must not go on to `done`,
    // which would pop a second time.
    st071_0609C9FE(c);
    return;

leave:
    // The record only moves to 48 here; the closing kernel call is made by case 48 on a later
    // call, once no story event holds it back.
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    for (uint32_t slot = 1; slot <= 2; ++slot) {
        // Both slots are credited with 8 whichever of them the fighter was facing, and an empty
        // slot is skipped.
        const uint32_t p = rd32(k0::STORY_ACTORS + 4 * slot);
        if (p != 0) wr16(p + act::SCORE, rd16(p + act::SCORE) + 8);
    }
done:
    pop_saves(c, st071::SAVES_0609C512);
    RTS(c);
}

namespace {

constexpr uint32_t LOCALS = 8;  // the direction toward the opponent, and it with the down bit

enum chooser_from : uint32_t {
    // 0609CA30: the attack chooser, R4 = the control record (its fighter and nearest opponent).
    CH_TOP = 0x0609CA30u,
    // 0609CCB0: the chooser's press of R3 with R9 (down and 0x0004), the facing check, the epilogue.
    CH_DOWN_4 = 0x0609CCB0u,
};

}  // namespace

// The chooser. R14 = the fighter A, R13 = its opponent B, R12 = dx, R10 = dh, R8 = 1, R9 = 4, R11 =
// the facing check; the locals hold the direction toward B, and it with the down bit.
SH2_INNER(st071_chooser, 0x0609CA30u, 0x0609CCB0u)
void st071_chooser(sh2_ctx *c, uint32_t e) {
    // The distances are taken first, then a choice of held direction and button is made, and all
    // choices meet at `press`. Entry at CH_DOWN_4 goes straight there with the held word in R3 and
    // the button in R9, and needs R11, R13, R14, the frame and the two locals already in place.
    uint32_t held = 0, pressed = 0;
    bool a_floor = false, b_floor = false;
    int32_t ah = 0, bh = 0;
    if (e == CH_DOWN_4) {
        held = c->r[3], pressed = c->r[9];
        goto press;
    }
    push_saves(c, st071::SAVES_0609CA30);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609CA46u);
    if ((c->r[0] & 0xFFu) == 0) goto end;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609CA52u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609CA5Eu);
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609CA6Au);
    // More than 16.0 apart in depth, nothing is pressed at any X distance.
    if ((int32_t)c->r[0] > 0x100000) goto end;
    // The bit points from A toward B: 0x80 when B is at higher X, else 0x40. With the down bit
    // added the second local is 0xA0 or 0x60.
    c->r[3] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15], c->r[3]);
    wr32(c->r[15] + 4, c->r[3] | 0x20u);
    c->r[11] = game::F_0606EEFE;
    if (rd32(c->r[14] + act::HEIGHT) != rd32(c->r[14] + act::FLOOR) ||
        rd32(c->r[13] + act::HEIGHT) != rd32(c->r[13] + act::FLOOR))
        goto heights;

    // Both on their floors.
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] <= 0x9FFFFF) {
        GRANDOM(c, 0x0609CAA8u);
        if ((c->r[0] & 15u) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            goto end;
        }
    }
    GRANDOM(c, 0x0609CAC0u);
    // An odd draw uses the attacks without the down bit, chosen by X distance. At 56.0 the tests
    // for 32.0 and 48.0 fail and the one for 64.0 holds the direction with button 1. From 80.0 on
    // none fits.
    if (c->r[0] & c->r[8]) {
        if ((int32_t)c->r[12] < 0x200000) {
            held = 0, pressed = 1;
            goto press;
        }
        if ((int32_t)c->r[12] < 0x300000) {
            held = 0, pressed = 4;
            goto press;
        }
        if ((int32_t)c->r[12] < 0x400000) {
            held = rd32(c->r[15]), pressed = 1;
            goto press;
        }
        if ((int32_t)c->r[12] < 0x500000) {
            held = rd32(c->r[15]), pressed = 4;
            goto press;
        }
        goto heights;
    }
    if ((int32_t)c->r[12] < 0x200000) {
        held = 0x20, pressed = 1;
        goto press;
    }
    // Each gate is given the label to jump to. When it does not jump, the wider tests below still
    // apply, so at 40.0 the fighter may meet all three gates and get the attack of a farther band.
    if ((int32_t)c->r[12] < 0x300000) GDIFFICULTY_GATE(c, 0x0609CB62u, low1);
    if ((int32_t)c->r[12] < 0x400000) GDIFFICULTY_GATE(c, 0x0609CB82u, down4);
    if ((int32_t)c->r[12] < 0x500000) GDIFFICULTY_GATE(c, 0x0609CBA2u, low4);
    goto heights;
low1:
    held = rd32(c->r[15] + 4), pressed = 1;
    goto press;
down4:
    held = 0x20, pressed = 4;
    goto press;
low4:
    held = rd32(c->r[15] + 4), pressed = 4;
    goto press;

heights:
    // Reached also with both on their floors when no attack was chosen above. Floors can differ,
    // so the comparison of heights below can still find one.
    ah = (int32_t)rd32(c->r[14] + act::HEIGHT);
    bh = (int32_t)rd32(c->r[13] + act::HEIGHT);
    a_floor = ah == (int32_t)rd32(c->r[14] + act::FLOOR);
    b_floor = bh == (int32_t)rd32(c->r[13] + act::FLOOR);
    // A stands and B is above its own floor, since a smaller height is higher up.
    if (a_floor && bh < (int32_t)rd32(c->r[13] + act::FLOOR)) {
        if ((int32_t)c->r[12] < 0x200000) {
            if ((int32_t)c->r[10] < 0x600000) {
                held = rd32(c->r[15] + 4), pressed = 1;
                goto press;
            }
            if ((int32_t)c->r[10] < 0x800000) {
                held = 0, pressed = 4;
                goto press;
            }
        } else if ((int32_t)c->r[12] < 0x400000) {
            if ((int32_t)c->r[10] < 0x800000) {
                held = 0, pressed = 4;
                goto press;
            }
        }
        // Takes what the nearer cases left: at 80.0 in X and 100.0 in height it presses down with
        // 0x0004. A height distance of exactly 96.0 does not pass.
        if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[10] > 0x600000) {
            held = 0x20, pressed = 4;
            goto press;
        }
    }
    // A is above B, on a floor or in the air, so both attacks hold down.
    if (ah < bh) {
        if ((int32_t)c->r[12] < 0x300000 && (int32_t)c->r[10] < 0x500000) {
            held = 0x20, pressed = 1;
            goto press;
        }
        if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[10] < 0x600000) {
            held = 0x20, pressed = 4;
            goto press;
        }
    }
    // Both are in the air with B higher, so no direction is held. Two airborne fighters at equal
    // height match none of the cases and press nothing.
    if (!a_floor && ah < (int32_t)rd32(c->r[14] + act::FLOOR) && !b_floor &&
        bh < (int32_t)rd32(c->r[13] + act::FLOOR) && bh < ah) {
        if ((int32_t)c->r[12] < 0x300000 && (int32_t)c->r[10] < 0x500000) {
            held = 0, pressed = 1;
            goto press;
        }
        if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[10] < 0x600000) {
            held = 0, pressed = 4;
            goto press;
        }
    }
    goto end;

press:
    // The pad words are written before the facing check is called, so that routine runs with the
    // new input in place.
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x0609CCBCu);
end:
    // The locals lie below the saved registers on the stack, so they must be dropped before the
    // pop. Early exits come here too, as the space is taken before the first test.
    c->r[15] += LOCALS;
    pop_saves(c, st071::SAVES_0609CA30);
    RTS(c);
}
