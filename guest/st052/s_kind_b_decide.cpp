// Actor kind B's computer decision step against the nearest opponent: after the actor's success roll,
// by the depth band, the distances, the heights above the floors, the gauge and one-in-sixteen draws,
// simulated pad words (each press turned toward the opponent by GAME.BIN afterwards) or a completed
// command slot with its changed-button word.
//
// Inside: R14 = the actor A, R11 = the opponent O, R12 = dx, R9 = dy, R8 = 0x00800000, R10 = GAME.BIN's
// turn toward O, R13 = 1; the frame's words: the direction toward O, and that with down.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/s_kind_ab.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The values compared with `at`: the two inner ones jump to a label past the set-up, and B_TOP
// runs the step from its start.
enum from : uint32_t {
    // 0609E6A0: the decision step of control record R4.
    B_TOP = 0x0609E6A0u,
    // 0609E818: both on the ground, from the parity draw (R3 = the random routine).
    B_TABLES = 0x0609E818u,
    // 0609EBF0: the far slot-4 draw's test, in the absolute value call's delay slot (R4 = 15, R0 = the draw).
    B_FAR_SLOT4 = 0x0609EBF0u,
};

// Both lie above the 16-bit range of a pad word, so they cannot be mistaken for a literal held
// value such as 0x20; `press` swaps them for the stored direction.
constexpr uint32_t TOWARD = KIND_AB_TOWARD, TOWARD_DOWN = KIND_AB_TOWARD + 1;  // the frame's two words
constexpr uint32_t BY_FACING = KIND_AB_BY_FACING;

// The bands without a draw: the odd table's first five rows, the even table's second and third.
constexpr kind_ab_band ODD_NEAR[] = {{0x00380000, TOWARD, 4},
                                     {0x00400000, 0, 1},
                                     {0x00500000, TOWARD, 1},
                                     {0x00600000, TOWARD, 4},
                                     {0x00800000, 0, 4}};
// Bounds are exclusive and the caller has already dealt with dx below 0x00380000, so the first row
// covers 0x00380000 to 0x003FFFFF.
constexpr kind_ab_band EVEN_NEAR[] = {{0x00400000, 0x20, 1}, {0x00600000, 0x20, 4}};
// A marker carried in `flag` beside the byte offset; it must be stripped before kind_ab_complete,
// which removes only BY_FACING.
constexpr uint32_t TURN = 0x4000u;  // the completion is followed by the turn toward O

// The 8 bytes of direction words must be dropped before the pops, or the saved registers would be
// read from the wrong stack slots.
void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st052::SAVES_0609E6A0);
    RTS(c);
}

}  // namespace

// The inner entries skip the pushes and the register set-up but still leave through the same
// epilogue, so the frame, the saves and the registers must already be in place.
SH2_INNER(st052_decide, 0x0609E6A0u, 0x0609E818u, 0x0609EBF0u)
void st052_decide(sh2_ctx *c, uint32_t at) {
    const sh2_saves &S = st052::SAVES_0609E6A0;
    // Declared ahead of the gotos because C++ does not let a jump pass an initialised declaration
    // in the same scope.
    uint32_t held = 0, pressed = 0, flag = 0, changed = 0;
    int32_t dx = 0, dy = 0;
    if (at == B_TABLES) goto tables;
    if (at == B_FAR_SLOT4) goto far_slot4;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609E6B4u, c->r[14]);
    // A failed roll writes nothing, so the pad words stay as the control task cleared them this
    // frame.
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X), 0x0609E6C4u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT), 0x0609E6D2u);
    c->r[9] = c->r[0];
    // The depth distance stays in R0 alone, so no call may come between here and the test below.
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH), 0x0609E6E0u);
    c->r[10] = game::F_0606EEFE;
    c->r[13] = 1;
    // Distances are 16.16 fixed point: more than 16.0 apart in depth, only the two gauge-dependent
    // command slots are possible and no pad word is written.
    if ((int32_t)c->r[0] > 0x00100000) {
        if ((int32_t)c->r[12] < 0x00800000 && (int32_t)rds16(c->r[14] + act::GAUGE) > 16) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609E6FAu, 0x0609E702u);
            if (c->r[0] == 0) {
                flag = BY_FACING | kind_ab_done_of(14), changed = 0x1000;
                goto complete;
            }
        }
        // A missed first draw also arrives here: at dx 100.0 with gauge 200 both draws are made,
        // slot 14 or 15 first, then 18 or 19.
        if ((int32_t)c->r[12] >= 0x01000000) return leave(c);
        if ((int32_t)rds16(c->r[14] + act::GAUGE) > 128) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609E728u, 0x0609E730u);
            if (c->r[0] == 0) {
                flag = BY_FACING | kind_ab_done_of(18), changed = 0x1000;
                goto complete;
            }
        }
        return leave(c);
    }
    {
        // Equal X counts as 0x40. With the actor at 300.0 and the opponent at 200.0, the frame
        // gets 0x40 and, with down, 0x60.
        const uint32_t toward =
            (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[11] + act::X) ? 0x40u : 0x80u;
        wr32(c->r[15], toward);
        wr32(c->r[15] + 4, toward + 0x20u);
    }
    c->r[8] = 0x00800000u;
    // The distance tables need both actors exactly at their floor height; otherwise only the
    // height rules apply.
    if (!kind_ab_grounded(c->r[14]) || !kind_ab_grounded(c->r[11])) goto t_rules;
    dx = (int32_t)c->r[12];
    // Strictly between 128.0 and 160.0, one draw in sixteen holds the direction plus 0x10 (0x50 or
    // 0x90), with no press and no turn.
    if (dx > 0x00800000 && dx < 0x00A00000) {
        GRANDOM(c, 0x0609E7FEu);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) + 0x10u);
            return leave(c);
        }
    }
    // Loaded before the label because an entry at B_TABLES brings its own R3.
    c->r[3] = k0::F_06012336;
tables:
    GCALL(c, c->r[3], 0x0609E81Cu);
    // Read again from R12, since an entry at B_TABLES has not run the earlier assignment.
    dx = (int32_t)c->r[12];
    if (c->r[0] & 1u) {
        // These rows cover every dx below 128.0, so an odd draw at close range always ends in a
        // press. A dx of exactly 0x00380000 fails the first row and takes the second: nothing
        // held, 1 pressed.
        if (const kind_ab_band *b = kind_ab_band_of(ODD_NEAR, dx)) {
            held = b->held, pressed = b->pressed;
            goto press;
        }
        if (dx < 0x01800000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609E8B0u, 0x0609E8B8u);
            if (c->r[0] == 0) {
                flag = BY_FACING | kind_ab_done_of(14), changed = 4;
                goto complete;
            }
        }
        if ((int32_t)c->r[12] < 0x02000000 && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609E8E4u, 0x0609E8ECu);
            if (c->r[0] == 0) {
                flag = BY_FACING | kind_ab_done_of(16), changed = 0x1000;
                goto complete;
            }
        }
        goto t_rules;
    }
    if (dx < 0x00380000) {
        flag = BY_FACING | kind_ab_done_of(20), changed = 4;
        goto complete;
    }
    if (const kind_ab_band *b = kind_ab_band_of(EVEN_NEAR, dx)) {
        held = b->held, pressed = b->pressed;
        goto press;
    }
    // Both outcomes leave this band, so the tests further down see only dx of 128.0 or more.
    if (dx < 0x00800000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609E976u, 0x0609E97Eu);
        if (c->r[0] == 0) {
            flag = TURN | kind_ab_done_of(10), changed = 1;
            goto complete;
        }
        held = TOWARD_DOWN, pressed = 4;
        goto press;
    }
    if (dx < 0x01000000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609E9B6u, 0x0609E9BEu);
        if (c->r[0] == 0) {
            flag = BY_FACING | kind_ab_done_of(14), changed = 1;
            goto complete;
        }
    }
    // Misses accumulate: at dx 200.0 with gauge 65, slots 14, 8 and 10 are drawn for in turn
    // before the height rules are reached.
    if ((int32_t)c->r[12] < 0x01800000 && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609E9F0u, 0x0609E9F8u);
        if (c->r[0] == 0) {
            flag = BY_FACING | kind_ab_done_of(8), changed = 0x1000;
            goto complete;
        }
    }
    if ((int32_t)c->r[12] < 0x02000000 && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609EA2Au, 0x0609EA32u);
        if (c->r[0] == 0) {
            flag = TURN | kind_ab_done_of(10), changed = 0x1000;
            goto complete;
        }
    }
// Two grounded actors can arrive here after missed draws; the rules below then matter only if
// their floors differ in height.
t_rules:
    if (kind_ab_grounded(c->r[14]) && kind_ab_airborne(c->r[11])) {
        if ((int32_t)c->r[12] < 0x00200000 && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609EA7Au, 0x0609EA82u);
            if (c->r[0] == 0) {
                flag = TURN | kind_ab_done_of(10), changed = 0x1000;
                goto complete;
            }
        }
        dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
        // No draw here: inside these limits the answer is certain, slot 8 or 9 by facing, and slot
        // 10 in the wider band after it.
        if (dx < 0x00400000 && dy < 0x00600000) {
            flag = BY_FACING | kind_ab_done_of(8), changed = 1;
            goto complete;
        }
        if (dx < 0x00800000 && dy < 0x00800000) {
            flag = TURN | kind_ab_done_of(10), changed = 4;
            goto complete;
        }
    }
    dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
    // A smaller height value is higher up, as kind_ab_airborne shows, so this branch is for an
    // actor above its opponent, whether airborne or not.
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[11] + act::HEIGHT)) {
        if (dx < 0x00300000 && dy < 0x00500000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609EB1Au, 0x0609EB22u);
            if (c->r[0] == 0) goto slot_12;
            held = 0x20, pressed = 1;
            goto press;
        }
        if (dx < 0x00600000 && dy < 0x00600000) {
            held = 0x20, pressed = 4;
            goto press;
        }
        // A miss falls through to a return: dx is too small for the far draw, and the last rule
        // needs the actor to be lower.
        if (dx < 0x00800000 && dy < 0x00800000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609EB8Au, 0x0609EB92u);
            if (c->r[0] == 0) {
                flag = kind_ab_done_of(4), changed = 1;
                goto complete;
            }
        }
        if ((int32_t)c->r[12] > 0x00800000 && (int32_t)c->r[9] > 0x00800000) {
            c->r[4] = 15;
            GRANDOM(c, 0x0609EBE6u);
        far_slot4:
            c->r[4] &= c->r[0];
            // Normally this call turns the masked draw in R4 into the R0 tested next; an entry at
            // B_FAR_SLOT4 skips it, so R0 keeps the value it came in with.
            if (at != B_FAR_SLOT4) GCALL(c, k0::F_0601BBBC, 0x0609EBF2u);
            if (c->r[0] == 0) {
                flag = kind_ab_done_of(4), changed = 4;
                goto complete;
            }
        }
    }
    // below: both in the air with the actor lower down
    if (!kind_ab_airborne(c->r[14]) || !kind_ab_airborne(c->r[11]) ||
        (int32_t)rd32(c->r[14] + act::HEIGHT) <= (int32_t)rd32(c->r[11] + act::HEIGHT))
        return leave(c);
    // Reloaded because an entry at B_FAR_SLOT4 arrives with both locals still zero.
    dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
    if (dx < 0x00300000 && dy < 0x00500000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609EC5Au, 0x0609EC62u);
        if (c->r[0] == 0) goto slot_12;
        held = 0, pressed = 1;
        goto press;
    }
    if (dx < 0x00600000 && dy < 0x00600000) {
        held = 0, pressed = 4;
        goto press;
    }
    return leave(c);
// Unlike `complete`, this leaves the changed-button word alone, clears the held word and does not
// turn the actor.
slot_12:
    wr8(c->r[14] + kind_ab_done_of(12), c->r[13]);
    wr16(c->r[14] + act::HELD, 0);
    return leave(c);
press:
    // Only here are the two markers replaced by the frame's words; any other value is written as
    // it stands.
    wr16(c->r[14] + act::HELD, held == TOWARD        ? rd32(c->r[15])
                               : held == TOWARD_DOWN ? rd32(c->r[15] + 4)
                                                     : held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], 0x0609ECBCu, c->r[14], c->r[11]);
    return leave(c);
complete:
    // BY_FACING picks the slot from the facing as it is now, while TURN completions use one fixed
    // slot and turn afterwards; no rule sets both. R13 must be 1, as it is the byte stored.
    kind_ab_complete(c->r[14], flag & ~TURN, changed, c->r[13]);
    if (flag & TURN) GCALL_ARGS(c, c->r[10], 0x0609ECE6u, c->r[14], c->r[11]);
    leave(c);
}
