// Fighter kind C's computer control: the control task (the pad words cleared, a random target, GAME.BIN's
// general input, the close-range step, the guard reaction, the end) and the close-range step, which by
// the distances to the nearest opponent, the points and random draws writes the pad words or completes a
// command slot as if the player had entered it.
//
// The close-range step's registers: R14 = the fighter, R11 = the opponent, R12 = the X distance, R9 =
// the height distance, R8 = 128.0, R13 = 1, R10 = the facing service; the locals hold the direction
// toward the opponent (+0) and it with 0x0020 (+4).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/control_task.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs a computer-controlled fighter by writing the input fields that the attack choosers read, so
// a computer attack takes the same path as a player's. The task waits in state 0 for its actor,
// then in state 16 counts down to a new target, finds the opponent and runs the close-range step
// before jumping to the general end. That step tests rules in order and stops at the first that
// fires; a failed draw falls through to later rules. Its inner entries share one stack frame and
// registers R8 to R14. Distances are 16.16 fixed point, so D56 = 0x00380000 is 56.0.
constexpr int32_t D32 = 0x00200000, D48 = 0x00300000, D56 = 0x00380000, D64 = 0x00400000, D80 = 0x00500000,
                  D96 = 0x00600000, D128 = 0x00800000, D160 = 0x00A00000, D256 = 0x01000000,
                  D384 = 0x01800000, D512 = 0x02000000;

// The completed byte of command slot s.
uint32_t slot(uint32_t s) {
    // Four bytes per slot from 288, with the completed byte third: slot 8 gives 288 + 32 + 2 =
    // 322, the SLOT8 offset that the special-move chooser tests.
    return 288 + 4 * s + 2;
}

// Guest addresses at which the step can be entered; they must match the SH2_INNER list, since the
// switch compares the entry value with them.
enum close_entry : uint32_t {
    E_START = 0x0609C224u,
    E_DISTANCES = 0x0609C24Cu,
    E_STORE = 0x0609C3CCu,
    E_FAR_ODD = 0x0609C430u,
    E_VERTICAL = 0x0609C624u,
};

// Valid only while the task's frame is still pushed; the paths that end in GJUMP pop it themselves
// instead.
void leave_task(sh2_ctx *c) {
    pop_saves(c, st12vs::SAVES_0609C0FA);
    RTS(c);
}

}  // namespace

// 0609C224: the close-range step, R4 = the control task record: the success roll, the distances, the
// depth rules, the ground rules by an odd or even draw, the vertical rules.
// 0609C24C: the distances from R0 = 124 on. 0609C3CC: R13 at the pad word R0 of the fighter, then the
// facing. 0609C430: the far rules of an odd draw. 0609C624: the vertical rules.
SH2_INNER(st12vs_close_range, 0x0609C224u, 0x0609C24Cu, 0x0609C3CCu, 0x0609C430u, 0x0609C624u)
void st12vs_close_range(sh2_ctx *c, uint32_t e) {
    // Declared ahead of the switch because C++ forbids a goto past an initialised variable. An
    // inner entry therefore starts with all four at 0 and must reload them from the registers.
    int32_t dx = 0, dy = 0, p = 0;
    uint32_t s = 0;
    // The inner entries skip the prologue, so the saved registers, the 8 bytes of locals and the
    // registers set below must already be in place.
    switch (e) {
    case E_DISTANCES: goto distances;
    case E_STORE: goto store;
    case E_FAR_ODD: goto far_odd;
    case E_VERTICAL: goto vertical;
    default: break;
    }
    push_saves(c, st12vs::SAVES_0609C224);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = (uint32_t)D128, c->r[13] = 1, c->r[10] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609C246u);
    // A zero low byte of the roll ends the step before any input is written.
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    // The offset goes through R0 because the entry at distances receives it there too.
    c->r[0] = act::X;

distances:
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[11] + c->r[0]);
    GCALL(c, k0::F_0601BBBC, 0x0609C256u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x0609C262u);
    c->r[9] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609C26Eu);
    // Equal X positions take the 0x40 side, as the comparison is strict.
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[11] + act::X) ? 0x80u : 0x40u);
    wr32(c->r[15] + 4, rd32(c->r[15]) | 0x20u);
    dx = (int32_t)c->r[12];
    p = (int32_t)rds16(c->r[14] + act::GAUGE);
    // R0 still holds the depth distance from the last call. More than 16.0 apart in depth, only
    // the two rules in this block can fire; the ground and vertical rules are skipped.
    if ((int32_t)c->r[0] > 0x00100000) {
        // The depth rules.
        if (dx < D128 && p > 16) {
            GRANDOM(c, 0x0609C29Au);
            // The low four bits are zero for one value in 16, the odds used by the step's rare
            // moves. The draw overwrites R0, so nothing may be kept there across it.
            if ((c->r[0] & 0xFu) == 0) {
                s = rd8(c->r[14] + act::FACING) == 0 ? 14 : 15;
                goto request_1000;
            }
        }
        dx = (int32_t)c->r[12], p = (int32_t)rds16(c->r[14] + act::GAUGE);
        if (dx < D256 && p > 128) {
            GRANDOM(c, 0x0609C2C6u);
            if ((c->r[0] & 0xFu) == 0) {
                s = rd8(c->r[14] + act::FACING) == 0 ? 18 : 19;
                goto request_1000;
            }
        }
        goto leave;
    }
    // HEIGHT differs from FLOOR when a fighter is off the ground; either one being so rules out
    // the ground rules.
    if (rd32(c->r[14] + act::HEIGHT) != rd32(c->r[14] + act::FLOOR) ||
        rd32(c->r[11] + act::HEIGHT) != rd32(c->r[11] + act::FLOOR))
        goto vertical;
    // Both bounds are strict. When the draw succeeds, only the held word is written, for example
    // 0x80 | 0x10 = 0x90, and the facing service is skipped.
    if (dx > D128 && dx < D160) {
        GRANDOM(c, 0x0609C31Cu);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            goto leave;
        }
    }
    GRANDOM(c, 0x0609C32Cu);
    dx = (int32_t)c->r[12];
    // One draw's lowest bit picks between two sets of distance bands. Upper bounds are exclusive
    // and tested in rising order: an odd draw at 70.0 fails 56 and 64, then matches 80 and presses
    // 1 while holding the direction.
    if (c->r[0] & 1) {
        if (dx < D56) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]));
            wr16(c->r[14] + act::PRESSED, 4);
            goto finish;
        }
        if (dx < D64) {
            wr16(c->r[14] + act::HELD, 0);
            c->r[0] = act::PRESSED;
            goto store;
        }
        if (dx < D80) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]));
            c->r[0] = act::PRESSED;
            goto store;
        }
        if (dx < D96) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]));
            wr16(c->r[14] + act::PRESSED, 4);
            goto finish;
        }
        if (dx < D128) {
            wr16(c->r[14] + act::HELD, 0);
            wr16(c->r[14] + act::PRESSED, 4);
            goto finish;
        }
        goto far_odd;
    }
    if (dx < D56) {
        // Even slots go with facing 0 and odd ones with facing 1, the pairing that the chooser's
        // tables use as well.
        s = rd8(c->r[14] + act::FACING) == 0 ? 20 : 21;
        wr8(c->r[14] + slot(s), 1);
        wr16(c->r[14] + act::CHANGED, 4);
        goto leave;
    }
    if (dx < D64) {
        wr16(c->r[14] + act::HELD, 0x20);
        c->r[0] = act::PRESSED;
        goto store;
    }
    if (dx < D96) {
        // Held 0x20 with pressed 4 is the pair that the velocity-keeping chooser turns into its
        // low variant; without 0x20 the same press gives the other one.
        wr16(c->r[14] + act::HELD, 0x20);
        wr16(c->r[14] + act::PRESSED, 4);
        goto finish;
    }
    if (dx < D128) {
        GRANDOM(c, 0x0609C4B2u);
        if ((c->r[0] & 0xFu) == 0) {
            wr8(c->r[14] + slot(10), 1);
            wr16(c->r[14] + act::CHANGED, 1);
            goto finish;
        }
        // The second local is the direction with 0x20 added, so the word is 0xA0 or 0x60.
        wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4));
        wr16(c->r[14] + act::PRESSED, 4);
        goto finish;
    }
    if (dx < D256) {
        GRANDOM(c, 0x0609C4EEu);
        if ((c->r[0] & 0xFu) == 0) {
            s = rd8(c->r[14] + act::FACING) == 0 ? 14 : 15;
            wr8(c->r[14] + slot(s), 1);
            wr16(c->r[14] + act::CHANGED, 1);
            goto leave;
        }
    }
    // These bands overlap, so one run may draw several times: at 200.0 with a gauge of 65, this
    // rule and the next both get a chance after the previous one fails. A gauge of exactly 64
    // passes neither.
    dx = (int32_t)c->r[12], p = (int32_t)rds16(c->r[14] + act::GAUGE);
    if (dx < D384 && p > 64) {
        GRANDOM(c, 0x0609C526u);
        if ((c->r[0] & 0xFu) == 0) {
            s = rd8(c->r[14] + act::FACING) == 0 ? 8 : 9;
            goto request_1000;
        }
    }
    dx = (int32_t)c->r[12], p = (int32_t)rds16(c->r[14] + act::GAUGE);
    if (dx < D512 && p > 64) {
        GRANDOM(c, 0x0609C55Eu);
        if ((c->r[0] & 0xFu) == 0) {
            // Slot 10 with 0x1000 changed is the pair that the special-move chooser accepts for
            // the gauge special.
            wr8(c->r[14] + slot(10), 1);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            goto finish;
        }
    }
    goto vertical;

    // The far rules of an odd draw.
far_odd:
    // Reloaded from R12 because an entry at this label arrives with dx still 0.
    dx = (int32_t)c->r[12];
    if (dx < D384) {
        GRANDOM(c, 0x0609C43Cu);
        if ((c->r[0] & 0xFu) == 0) {
            s = rd8(c->r[14] + act::FACING) == 0 ? 14 : 15;
            wr8(c->r[14] + slot(s), 1);
            wr16(c->r[14] + act::CHANGED, 4);
            goto leave;
        }
    }
    dx = (int32_t)c->r[12], p = (int32_t)rds16(c->r[14] + act::GAUGE);
    if (dx < D512 && p > 64) {
        GRANDOM(c, 0x0609C470u);
        if ((c->r[0] & 0xFu) == 0) {
            s = rd8(c->r[14] + act::FACING) == 0 ? 16 : 17;
            goto request_1000;
        }
    }

    // The vertical rules, three groups.
vertical:
    // All three are reloaded here, as a direct entry has not set them. HEIGHT shrinks upward, so a
    // value below FLOOR means airborne and the smaller of two heights is the higher fighter.
    dx = (int32_t)c->r[12], dy = (int32_t)c->r[9], p = (int32_t)rds16(c->r[14] + act::GAUGE);
    // First group: the fighter stands on its floor and the opponent is in the air.
    if (rd32(c->r[14] + act::HEIGHT) == rd32(c->r[14] + act::FLOOR) &&
        (int32_t)rd32(c->r[11] + act::HEIGHT) < (int32_t)rd32(c->r[11] + act::FLOOR)) {
        if (dx < D32 && p > 64) {
            GRANDOM(c, 0x0609C64Au);
            if ((c->r[0] & 0xFu) == 0) {
                wr8(c->r[14] + slot(10), 1);
                wr16(c->r[14] + act::CHANGED, 0x1000);
                goto finish;
            }
        }
        dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
        // No draw guards this rule: within range it fires on every run that reaches it, with the
        // button that the chooser's first table needs for slots 8 and 9.
        if (dx < D64 && dy < D96) {
            s = rd8(c->r[14] + act::FACING) == 0 ? 8 : 9;
            wr8(c->r[14] + slot(s), 1);
            wr16(c->r[14] + act::CHANGED, 1);
            goto leave;
        }
        if (dx < D128 && dy < D128) {
            wr8(c->r[14] + slot(10), 1);
            wr16(c->r[14] + act::CHANGED, 4);
            goto finish;
        }
    }
    dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
    // Second group: the fighter is higher than the opponent. This and the third group exclude each
    // other, since they need opposite height orders.
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[11] + act::HEIGHT)) {
        if (dx < D48 && dy < D80) {
            GRANDOM(c, 0x0609C6CAu);
            if ((c->r[0] & 0xFu) == 0) {
                wr8(c->r[14] + slot(12), 1);
                wr16(c->r[14] + act::HELD, 0);
                goto leave;
            }
            wr16(c->r[14] + act::HELD, 0x20);
            c->r[0] = act::PRESSED;
            goto store;
        }
        if (dx < D96 && dy < D96) {
            wr16(c->r[14] + act::HELD, 0x20);
            wr16(c->r[14] + act::PRESSED, 4);
            goto finish;
        }
        // After a failed draw the next rule cannot match, because it needs both distances above
        // 128.0; control goes on to the third group. Exactly 128.0 satisfies neither rule.
        if (dx < D128 && dy < D128) {
            GRANDOM(c, 0x0609C71Au);
            if ((c->r[0] & 0xFu) == 0) {
                wr8(c->r[14] + slot(4), 1);
                wr16(c->r[14] + act::CHANGED, 1);
                goto leave;
            }
        }
        dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
        if (dx > D128 && dy > D128) {
            GRANDOM(c, 0x0609C742u);
            if ((c->r[0] & 0xFu) == 0) {
                wr8(c->r[14] + slot(4), 1);
                wr16(c->r[14] + act::CHANGED, 4);
                goto leave;
            }
        }
    }
    dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
    // Third group: both are airborne and the opponent is higher. The held word is cleared here, so
    // a press of 4 goes without 0x20.
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR) &&
        (int32_t)rd32(c->r[11] + act::HEIGHT) < (int32_t)rd32(c->r[11] + act::FLOOR) &&
        (int32_t)rd32(c->r[11] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
        if (dx < D48 && dy < D80) {
            GRANDOM(c, 0x0609C79Au);
            if ((c->r[0] & 0xFu) == 0) {
                wr8(c->r[14] + slot(12), 1);
                wr16(c->r[14] + act::HELD, 0);
                goto leave;
            }
            wr16(c->r[14] + act::HELD, 0);
            c->r[0] = act::PRESSED;
            goto store;
        }
        if (dx < D96 && dy < D96) {
            wr16(c->r[14] + act::HELD, 0);
            wr16(c->r[14] + act::PRESSED, 4);
            goto finish;
        }
    }
    goto leave;

// Shared tail for requests with 0x1000; s must be set before the jump. It bypasses the facing
// service, so the slot just picked by FACING is not followed by a turn in this step.
request_1000:
    wr8(c->r[14] + slot(s), 1);
    wr16(c->r[14] + act::CHANGED, 0x1000);
    goto leave;

    // R13 at the pad word R0, then the facing correction.
store:
    // R0 is an offset into the fighter, not an address; the jumps to this label pass PRESSED, so
    // R13 = 1 presses button 0x0001.
    wr16(c->r[14] + c->r[0], c->r[13]);
finish:
    c->r[4] = c->r[14];
    c->r[5] = c->r[11];
    GCALL(c, c->r[10], 0x0609C3D8u);
leave:
    // Every exit passes here, so the two locals are dropped before the saved registers are popped;
    // the reverse order would restore the wrong words.
    c->r[15] += 8;
    pop_saves(c, st12vs::SAVES_0609C224);
    RTS(c);
}

// 0609C0FA: kind C's control task, R4 = its record.
SH2_ENTRY void st12vs_0609C0FA(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609C0FA);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (!st12vs_control_begin(c->r[14], c->r[13])) return leave_task(c);
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        // State 0 repeats on later runs until the actor's own task has left its state 0.
        if (rd16(c->r[13] + tsk::STATE) == 0) return leave_task(c);
        // A zero count makes the first run of state 16 choose a target at once.
        wr16(c->r[14] + ctl::RETARGET, 0);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x0609C13Cu);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, 0);
        wr32(c->r[13] + act::VHEIGHT, 0);
        wr16(c->r[14] + ctl::STATE, 16);
        return leave_task(c);
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606ECF2, 0x0609C17Au);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GCALL(c, k0::F_06012336, 0x0609C182u);
            // The mask keeps bits 0 to 7 and bit 10, so the wait is 0 to 255 or 1024 to 1279 runs:
            // a draw of 0x0350 gives 80, and 0x0750 gives 1104.
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
        }
        // Without a target only the general input is skipped; the opponent search and the
        // close-range step still follow.
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C70E, 0x0609C1A0u);
        }
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606EA28, 0x0609C1A8u);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        // The close-range step reads through OPPONENT, so a zero result must leave before it.
        if (c->r[0] == 0) return leave_task(c);
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609C224, 0x0609C1B4u);
        // R4 is loaded before the pop, which gives R14 back to the caller. With the frame gone,
        // the jump target returns straight to this task's caller.
        c->r[4] = c->r[14];
        pop_saves(c, st12vs::SAVES_0609C0FA);
        GJUMP(c, game::F_0606CBF8);
    // State 48 moves on to 49 and does its work in the same run.
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, st12vs::SAVES_0609C0FA);
        GJUMP(c, k0::F_060093FA);
    // Any other state value leaves the record as it is.
    default: return leave_task(c);
    }
}
