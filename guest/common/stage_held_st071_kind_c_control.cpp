// ST071.BIN's kind C fighter's computer control, written once against ST071.BIN's addresses for the
// stages that hold the kind at a shift (ST152.BIN's character B, 0x2694 lower): the sub-task that clears
// the fighter's pad words each frame, sets it up, steers it toward a random opponent, lets the attack
// chooser press buttons or complete command slots against the nearest one and ends with the guard
// reaction; and that attack chooser.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st071::SAVES_0609DB56);
    GJUMP(c, to);
}

}  // namespace

// 0609DB56 (canonical): the control task of the kind, R4 = its record. R14 = the record, R13 = the
// fighter, R12 = 0. 0609DB54: the caller's R14 popped first (the delay slot of the previous routine's
// return), then the task. 0609DB9E: inside the frame at the test of the event byte R3 (= 0601DD73) of a
// fighter that is not going away, then the pads' clears and the states. 0609DB5E: with R14, R13 and R12
// pushed (R4 = the record), the push of PR and the task on; the one instruction between the third push
// and this point is of the head's set-up, which the task makes again from R4 here (R14 = R4, R13 its
// fighter, R12 = 0), so whatever it set is set the same.
SH2_BODY(stg_0609DB56, st071::F_0609DB56, st071::F_0609DB54, st071::F_0609DB9E, st071::F_0609DB5E)
void stg_0609DB56(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_0609DB9E) goto event_test;  // the selector is compared unmapped
    if (entry == st071::F_0609DB54) c->r[14] = pop(c);
    push_saves(c, st071::SAVES_0609DB56, entry == st071::F_0609DB5E ? 3 : 0);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if ((int32_t)rds16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        c->r[3] = k0::STORY_EVENT;
    event_test:
        if (rd8(c->r[3]) != 0) goto done;
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, img(m, 0x0609DBB4u));
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        goto done;
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606ECF2, img(m, 0x0609DBEAu));
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, 0x0609DBF2u));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C70E, img(m, 0x0609DC06u));
        }
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606EA28, img(m, 0x0609DC0Eu));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609DC80), img(m, 0x0609DC1Au));
        return task_tail(c, game::F_0606CBF8);
    case 48: wr16(c->r[14] + ctl::STATE, 49); return task_tail(c, k0::F_060093FA);
    case 49: return task_tail(c, k0::F_060093FA);
    default: break;
    }
done:
    pop_saves(c, st071::SAVES_0609DB56);
    RTS(c);
}

namespace {

// The completed byte of command slot n.
constexpr uint32_t done_byte(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

enum chooser_from : int {
    CH_TOP,
    CH_ROLLED,
    CH_DX_SLOT,
    CH_OTHER_LINE,
    CH_HELD_PRESSED,
    CH_HELD_20,
    CH_SLIDE_10,
    CH_FAR,
    CH_TURN
};

// The chooser. R14 = the fighter A, R13 = its opponent O, R12 = dx, R8 = dh, R9 = 0x600000, R10 = the
// facing check, R11 = 1; the local holds D, the direction toward O.
void chooser(sh2_ctx *c, const sh2_reloc *m, chooser_from e) {
    uint32_t held = 0, pressed = 0, changed = 0, slot = 0;
    bool a_floor = false, o_floor = false;
    int32_t ah = 0, oh = 0;
    if (e == CH_OTHER_LINE) goto other_line;
    if (e == CH_FAR) goto far;
    if (e == CH_ROLLED) goto rolled;
    if (e == CH_DX_SLOT) goto dx_slot;
    if (e == CH_TURN) goto face;
    if (e == CH_SLIDE_10) {
        wr8(c->r[14] + done_byte(10), c->r[11]);
        wr16(c->r[14] + act::CHANGED, 4);
        goto end;
    }
    if (e == CH_HELD_PRESSED) {
        wr16(c->r[14] + c->r[0], c->r[2]);
        wr16(c->r[14] + c->r[0] + 2, 4);
        goto face;
    }
    if (e == CH_HELD_20) {
        wr16(c->r[14] + c->r[0], 0x20);
        wr16(c->r[14] + c->r[0] + 2, 4);
        goto face;
    }
    push_saves(c, st071::SAVES_0609DC80);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    c->r[9] = 0x600000;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, img(m, 0x0609DC98u));
rolled:
    if ((c->r[0] & 0xFFu) == 0) goto end;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x0609DCB2u));
    goto dx;
dx_slot:
    // Entered at the call's delay slot: the difference alone, no call; R0 is taken as it came.
    c->r[4] -= c->r[3];
dx:
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x0609DCBEu));
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x0609DCCAu));
    wr32(c->r[15], c->r[0]);  // dz in the local, kept over the draw below
    if (rd8(c->r[14] + act::ACTION) == 220) {
        GRANDOM(c, img(m, 0x0609DCD8u));
        if ((c->r[0] & 3u) == 0) {
            slot = 8, changed = 0x1000;
            goto complete_face;
        }
    }
    c->r[0] = rd32(c->r[15]);
    if ((int32_t)c->r[0] > 0x100000) {
        GRANDOM(c, img(m, 0x0609DD08u));
        c->t = (c->r[0] & 15u) == 0;
    other_line:
        if (c->t) {
            slot = 9, changed = 0x1000;
            goto complete_face;
        }
        goto end;
    }
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    if (rd32(c->r[14] + act::HEIGHT) != rd32(c->r[14] + act::FLOOR) ||
        rd32(c->r[13] + act::HEIGHT) != rd32(c->r[13] + act::FLOOR))
        goto chain;
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, img(m, 0x0609DD48u));
        if ((c->r[0] & 15u) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            goto end;
        }
    }
    GRANDOM(c, img(m, 0x0609DD5Cu));
    if (c->r[0] & c->r[11]) {
        if ((int32_t)c->r[12] < 0x400000) {
            held = 0, pressed = 4;
            goto press_face;
        }
        if ((int32_t)c->r[12] < 0x800000) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]));
            wr16(c->r[14] + act::PRESSED, 4);
            goto end;
        }
        if ((int32_t)c->r[12] < 0xC00000) {
            GRANDOM(c, img(m, 0x0609DDA0u));
            if ((c->r[0] & 15u) == 0) {
                changed = 4;
                goto complete_slide;
            }
        }
        goto chain;
    }
    if ((int32_t)c->r[12] > 0x400000) {
        GRANDOM(c, img(m, 0x0609DDE4u));
        if ((c->r[0] & 15u) == 0) {
            slot = 9, changed = 0x1000;
            goto complete_face;
        }
    }
    if ((int32_t)c->r[12] < (int32_t)c->r[9]) {
        GRANDOM(c, img(m, 0x0609DE0Au));
        if ((c->r[0] & 15u) == 0) {
            slot = 8, changed = 0x1000;
            goto complete_face;
        }
        held = 0x20, pressed = 4;
        goto press_face;
    }
far:
    if ((int32_t)c->r[12] < 0x800000) {
        GRANDOM(c, img(m, 0x0609DEB0u));
        if ((c->r[0] & 15u) == 0) {
            changed = 1;
            goto complete_slide;
        }
    }

chain:
    ah = (int32_t)rd32(c->r[14] + act::HEIGHT);
    oh = (int32_t)rd32(c->r[13] + act::HEIGHT);
    a_floor = ah == (int32_t)rd32(c->r[14] + act::FLOOR);
    o_floor = oh == (int32_t)rd32(c->r[13] + act::FLOOR);
    if (a_floor && oh < (int32_t)rd32(c->r[13] + act::FLOOR) && (int32_t)c->r[12] < (int32_t)c->r[9] &&
        (int32_t)c->r[8] < 0x800000) {
        slot = 8, changed = 0x1000;
        goto complete_face;
    }
    if (ah < oh) {
        if ((int32_t)c->r[12] < 0x300000 && (int32_t)c->r[8] < 0x500000) {
            held = 0x20, pressed = 1;
            goto press_face;
        }
        if ((int32_t)c->r[12] < (int32_t)c->r[9] && (int32_t)c->r[8] < (int32_t)c->r[9]) {
            held = 0x20, pressed = 4;
            goto press_face;
        }
    }
    if (!a_floor && ah < (int32_t)rd32(c->r[14] + act::FLOOR) && !o_floor &&
        oh < (int32_t)rd32(c->r[13] + act::FLOOR) && oh < ah) {
        if ((int32_t)c->r[12] < 0x300000 && (int32_t)c->r[8] < 0x500000) {
            held = 0, pressed = 1;
            goto press_face;
        }
        if ((int32_t)c->r[12] < (int32_t)c->r[9] && (int32_t)c->r[8] < (int32_t)c->r[9]) {
            held = 0, pressed = 4;
            goto press_face;
        }
    }
    goto end;

complete_slide:
    slot = rd8(c->r[14] + act::FACING) == 0 ? 10 : 11;
    wr8(c->r[14] + done_byte(slot), c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
    goto end;
complete_face:
    wr8(c->r[14] + done_byte(slot), c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
    goto face;
press_face:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
face:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], img(m, 0x0609DFB4u));
end:
    c->r[15] += 4;
    pop_saves(c, st071::SAVES_0609DC80);
    RTS(c);
}

}  // namespace

// 0609DC80 (canonical): the attack chooser, R4 = the control record (its fighter and nearest opponent).
// Inside it (the frame and the local pushed, R14 = the fighter, R13 = the opponent, R10 = the turn, R11 =
// 1, R9 = 0x600000, and past the distances R12 = dx, R8 = dh): 0609DC98, after the success roll (R0);
// 0609DD10, the end of the other-depth-line case (T = its draw succeeded); 0609DE16, slot 10 completed
// with the third word 4, then the end; 0609DE46 and 0609DFAE, the turn toward the opponent, then the end;
// 0609DE76, the held word R2 at the fighter + R0 and the pressed word 4 after it, then the turn; 0609DEA8,
// the far case of the even draw, then the chain; 0609DCB0, the first absolute value's delay slot (R4 -= R3,
// then R0 taken as dx: the call's return point lies past the slot, so the distances' chosen return
// points follow it); 0609DF36, 0x20 and 4 stored at the fighter + R0 (R0 = 418), then the turn.
SH2_BODY(stg_0609DC80, st071::F_0609DC80, st071::F_0609DC98, st071::F_0609DCB0, st071::F_0609DD10,
         st071::F_0609DE16, st071::F_0609DE46, st071::F_0609DE76, st071::F_0609DEA8, st071::F_0609DF36,
         st071::F_0609DFAE)
void stg_0609DC80(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    chooser(c, m,
            entry == st071::F_0609DC98   ? CH_ROLLED
            : entry == st071::F_0609DCB0 ? CH_DX_SLOT
            : entry == st071::F_0609DF36 ? CH_HELD_20
            : entry == st071::F_0609DD10 ? CH_OTHER_LINE
            : entry == st071::F_0609DE16 ? CH_SLIDE_10
            : entry == st071::F_0609DE46 ? CH_TURN
            : entry == st071::F_0609DE76 ? CH_HELD_PRESSED
            : entry == st071::F_0609DEA8 ? CH_FAR
            : entry == st071::F_0609DFAE ? CH_TURN
                                         : CH_TOP);
}
