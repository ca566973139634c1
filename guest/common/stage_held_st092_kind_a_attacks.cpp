// The attack selection of ST092.BIN's kind A, written once against ST092.BIN's addresses for the stages
// that hold the kind at a shift (ST162.BIN's kind A, 0xB68 lower): the dashes and the back hop of the
// completed standard slots 2 to 4, then the two buttons of the newly pressed word by the held direction
// bits, then the stance's buttons; and its air attack selection. R0 = 1 when an action was started.
//
// R14 = the actor, R13 = 0, R11 = 1 (0x20 once a direction case is tested); from the buttons on R12 = the
// direction bits, R6 = the held word, R5 and R4 = the two buttons; the frame R14, R13, R12, R11 and PR,
// then one word below it holding the direction bits.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

}  // namespace

// 0609B4BA: the selection (R14 and R13 pushed, R14 = the actor); 0609B4C0 the rest of its frame and the
// selection. 0609B4F2: slot 2 cleared, R0 = 1. 0609B552: the second button without a direction (T = not
// pressed), then the direction cases. 0609B5C0: the rest of the box of action 161 (R0 = 32, R5 = 8, R4 =
// the box record, R3 = GAME.BIN's box routine), R0 = 1. 0609B604: the stance's buttons. 0609B526: the
// completion byte at R0 cleared (R14 = the actor, R13 = 0), R0 = 1, the frame popped; the back hop's call
// returns just before it (0609B524, where the slot-4 offset is loaded).
SH2_BODY(stg_0609B4BA, st092::F_0609B4BA, st071::F_0609B4C0, st092::F_0609B4F2, st071::F_0609B526,
         st071::F_0609B552, st071::F_0609B5C0, st071::F_0609B604)
void stg_0609B4BA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st092::SAVES_0609B4BA;
    uint32_t to = 0, ret = 0;
    // The entry is compared unmapped.
    if (entry == st092::F_0609B4F2) goto done2;
    if (entry == st071::F_0609B526) goto clear_at_r0;
    if (entry == st071::F_0609B552) goto second;
    if (entry == st071::F_0609B5C0) goto box_rest;
    if (entry == st071::F_0609B604) goto stance;
    if (entry == st071::F_0609B4C0) {
        push_saves(c, S, 2);
    } else {
        push_saves(c, S);  // R14 is pushed before it takes the actor
        c->r[14] = c->r[4];
    }
    c->r[15] -= 4;
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & 0xF0u);
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, img(m, st092::F_0609A746), img(m, 0x0609B4F2u), c->r[14]);
            goto done2;
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            GCALL_ARGS(c, img(m, st092::F_0609A746), img(m, 0x0609B50Eu), c->r[14]);
            wr8(c->r[14] + done_of(3), c->r[13]);
            c->r[0] = c->r[11];
            goto exit;
        }
    }
    if (rd8(c->r[14] + act::ACTION) != 24 && rds8(c->r[14] + done_of(4)) == 1) {
        GCALL_ARGS(c, img(m, st092::F_0609A778), img(m, 0x0609B524u), c->r[14]);
        c->r[0] = done_of(4);
        goto clear_at_r0;
    }
    c->r[12] = rd16(c->r[15]);
    c->r[6] = rd16(c->r[14] + act::HELD);
    c->r[5] = rd16(c->r[14] + act::PRESSED) & 1u;
    c->r[4] = rd16(c->r[14] + act::PRESSED) & 4u;
    if (c->r[12] == 0) {
        if (c->r[5] != 0) {
            to = game::F_0606AF70, ret = img(m, 0x0609B54Cu);
            goto call;
        }
        c->t = c->r[4] == 0;
    second:
        if (!c->t && c->r[12] == 0) {
            to = game::F_0606AF0C, ret = img(m, 0x0609B55Cu);
            goto call;
        }
    }
    if (c->r[12] == 0x80u || c->r[12] == 0x40u) {
        c->r[11] = 0x20;
        if (c->r[5] != 0) {
            to = game::F_0606AFA2, ret = img(m, 0x0609B578u);
            goto call;
        }
        if (c->r[4] != 0) {
            GCALL_ARGS(c, img(m, st092::F_0609A7B2), img(m, 0x0609B588u), c->r[14]);
            c->r[4] = game::BOX_REQUEST;
            wr8(c->r[4] + 4, 184);
            wr8(c->r[4] + 5, 26);
            c->r[5] = 8;
            wr16(c->r[4] + 6, c->r[5]);
            wr16(c->r[4] + 8, 0xFFD0u);
            wr16(c->r[4] + 10, c->r[13]);
            c->r[0] = 0x20;
            c->r[3] = game::F_0606E0E0;
        box_rest:
            wr16(c->r[4] + 12, c->r[0]);
            wr16(c->r[4] + 14, c->r[5]);
            wr16(c->r[4] + 16, c->r[5]);
            wr16(c->r[4] + 18, c->r[0]);
            wr16(c->r[4] + 20, c->r[13]);
            wr16(c->r[4] + 22, c->r[13]);
            c->r[5] = c->r[4];
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], img(m, 0x0609B5E4u));
            c->r[0] = 1;
            goto exit;
        }
    }
    if (c->r[12] == 0x20u) {
        if (c->r[5] != 0) {
            to = game::F_0606B058, ret = img(m, 0x0609B5F4u);
            goto call;
        }
        if (c->r[4] != 0) {
            to = game::F_0606AFD4, ret = img(m, 0x0609B600u);
            goto call;
        }
    }
stance:
    if (c->r[6] & 0x20u) {
        if (c->r[5] != 0) {
            to = game::F_0606B058, ret = img(m, 0x0609B614u);
            goto call;
        }
        if (c->r[4] != 0) {
            to = game::F_0606AFD4, ret = img(m, 0x0609B620u);
            goto call;
        }
    }
    c->r[0] = 0;
    goto exit;

call:
    GCALL_ARGS(c, to, ret, c->r[14]);
    c->r[0] = 1;
    goto exit;

done2:
    wr8(c->r[14] + done_of(2), c->r[13]);
    c->r[0] = 1;
    goto exit;

clear_at_r0:
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[0] = 1;

exit:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 0609B630: the air attack selection of actor R4 (PR pushed, the held word in the halfword below);
// 0609B63A from the held word in R3: the 0x0002 group, then the buttons by the stance bit. R0 = 1 when
// an action was started.
SH2_BODY(stg_0609B630, st092::F_0609B630, st071::F_0609B63A)
void stg_0609B630(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t to = 0, ret = 0;
    if (entry == st071::F_0609B63A) goto held;
    push_saves(c, st092::SAVES_0609B630);
    c->r[15] -= 4;
    c->r[3] = rd16(c->r[4] + act::HELD);
held:
    wr16(c->r[15], c->r[3]);
    to = stage_leaper_guard_attack(c->r[3], rd16(c->r[4] + act::PRESSED));
    ret = to == game::F_0606AED8 ? img(m, 0x0609B648u)
          : (c->r[3] & 0x20u)    ? img(m, 0x0609B660u)
                                 : img(m, 0x0609B67Cu);
    if (to == 0) {
        c->r[0] = 0;
    } else {
        GCALL(c, to, ret);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st092::SAVES_0609B630);
    RTS(c);
}
