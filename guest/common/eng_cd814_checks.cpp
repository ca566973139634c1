// Kind 060CD814 (the flyer): the per-frame decisions. The reaction step (action 192 from a falling hit,
// the kind's own reaction 184, else the shared dispatch), the move-input check (the common sequences and
// the kind's slots 8 and 10 to 13), the reaction checks by the check flags and the five checks they run:
// the ground control (0x01), the special moves of the completed sequences (0x04), the flying dashes alone
// (0x10), the runs and button attacks (0x02) and the air buttons (0x08). A check that starts a move
// returns R0 = 1, else 0.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

}  // namespace

// 060CE4EA: the reaction step: actions 96 to 98 with a negative x acceleration and the newly pressed
// 0x0004 give action 192; then reaction 184 jumps to the kind's answer, any other to the shared dispatch
// (frame popped, R4 = the object).
SH2_BODY(eng_060CE4EA, vs::F_060CE4EA)
void eng_060CE4EA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060CDC8C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] - 96u <= 2u && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C23C), img(m, 0x060CE516u));
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, S);
    if (c->r[0] == 184) GJUMP(c, img(m, vs::F_060CD880));
    GJUMP(c, img(m, vs::F_0606A638));
}

namespace {

// The kind's button sequences in stepping order: table, slot, return point.
constexpr struct {
    uint32_t table, slot, ret;
} CD_SEQ[] = {{vs::COMMANDS_8, 8, 0x060CDE16u},
              {vs::KIND4_COMMANDS_8, 10, 0x060CDE22u},
              {vs::KIND4_COMMANDS_9, 11, 0x060CDE2Eu},
              {vs::COMMANDS_12, 12, 0x060CDE3Au},
              {vs::COMMANDS_13, 13, 0x060CDE46u}};

}  // namespace

// 060CDDFE: the move-input check: the common sequences, then slots 8 and 10 to 13 (R13 = the stepper;
// R4 = the object, R5 = the table, R6 = the slot).
SH2_BODY(eng_060CDDFE, vs::F_060CDDFE)
void eng_060CDDFE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060CDDFE);
    c->r[14] = c->r[4];
    c->r[13] = img(m, vs::F_06069058);
    GCALL(c, img(m, vs::F_0606DF66), img(m, 0x060CDE0Cu));
    for (const auto &s : CD_SEQ) GCALL_ARGS(c, c->r[13], img(m, s.ret), c->r[14], img(m, s.table), s.slot);
    pop_saves(c, vs::SAVES_060CDDFE);
    RTS(c);
}

namespace {

// The reaction checks in order: flag, check, return point, whether a started move ends the checks.
constexpr struct {
    uint32_t flag, fn, ret;
    bool ends;
} CD_CHECKS[] = {{0x01, vs::F_060CDE78, 0x060CE40Cu, false},
                 {0x04, vs::F_060CE1AC, 0x060CE41Eu, true},
                 {0x10, vs::F_060CE348, 0x060CE430u, true},
                 {0x02, vs::F_060CDFC0, 0x060CE442u, true},
                 {0x08, vs::F_060CE156, 0x060CE452u, false}};

}  // namespace

// 060CE3F2: the reaction checks, none while a reaction is pending; by the check flags, read afresh
// before each test, in the order 0x01, 0x04, 0x10, 0x02, 0x08 (a move from 0x04, 0x10 or 0x02 ends them;
// only R0's low byte counts).
SH2_BODY(eng_060CE3F2, vs::F_060CE3F2)
void eng_060CE3F2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060CDC8C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] == 0) {
        for (const auto &k : CD_CHECKS) {
            c->r[0] = rd8(c->r[14] + act::CHECKS) & k.flag;
            if (c->r[0] == 0) continue;
            c->r[4] = c->r[14];
            GCALL(c, img(m, k.fn), img(m, k.ret));
            if (k.ends && (c->r[0] & 0xFFu) != 0) break;
        }
    }
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The ground control's starts: R14 popped, a jump with R4 = the object.
void cd_ground_to(sh2_ctx *c, uint32_t target) {
    c->r[14] = pop(c);
    GJUMP(c, target);
}

}  // namespace

// 060CDE78: the ground control (R14 pushed only; R5 = the held word, R6 = the action, R7 = the facing):
// a depth-line change on 0x8000 / 0x2000 / 0x0800 first, then the jump (not in action 25), the turns
// (action 17 standing, 19 crouched), crouch, stand up, walk and stop, each a jump to its shared starter.
SH2_BODY(eng_060CDE78, vs::F_060CDE78)
void eng_060CDE78(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060CDE78);
    const uint32_t a = c->r[4];
    c->r[5] = rd16(a + act::HELD);
    if (c->r[5] & 0xA800u) return cd_ground_to(c, img(m, vs::F_0606D354));
    c->r[6] = rd8(a + act::ACTION);
    if (c->r[6] != 25 && (c->r[5] & 0x10u)) {
        c->r[3] = img(m, vs::F_0606BC46);
        return cd_ground_to(c, c->r[3]);
    }
    c->r[7] = (uint32_t)rds8(a + act::FACING);
    if (c->r[6] != 17 && rd8(a + act::CROUCH) == 0) {
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            return cd_ground_to(c, img(m, vs::F_0606BBA4));
        }
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            return cd_ground_to(c, img(m, vs::F_0606BBA4));
        }
    }
    if (c->r[6] == 19) goto crouch;
    if (rd8(a + act::CROUCH) == 1) {
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            return cd_ground_to(c, img(m, vs::F_0606BBEC));
        }
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            return cd_ground_to(c, img(m, vs::F_0606BBEC));
        }
    }
    if (c->r[6] == 20) goto stand_up;
crouch:
    if (rd8(a + act::CROUCH) == 0 && (c->r[5] & 0x20u)) return cd_ground_to(c, img(m, vs::F_0606BB54));
    if (c->r[6] == 21) goto stop;
stand_up:
    if (rd8(a + act::CROUCH) == 1 && !(c->r[5] & 0x20u)) return cd_ground_to(c, img(m, vs::F_0606BB7C));
    if ((c->r[6] == 16 || c->r[6] == 1) && rd8(a + act::CROUCH) == 0) {
        const uint32_t d = c->r[5] & 0xF0u;
        if ((c->r[7] == 0 && d == 0x80) || (c->r[7] == 1 && d == 0x40))
            return cd_ground_to(c, img(m, vs::F_0606BC14));
    }
stop:
    if (c->r[6] == 22 && (c->r[5] & 0xF0u) == 0) return cd_ground_to(c, img(m, vs::F_0606BAF8));
    c->r[14] = pop(c);
    RTS(c);
}

namespace {

const sh2_saves &SRUN = vs::SAVES_060CDFC0;

// The run and attack check's exits: R0, the local dropped, the frame popped; a started move also sets
// R4 = R14.
void cd_run_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, SRUN);
    RTS(c);
}
void cd_run_started(sh2_ctx *c) {
    c->r[4] = c->r[14];
    cd_run_leave(c, 1);
}

// The lunge's box: words +6 to +22 of the request (its owner gets reaction 184, the one it meets 26).
constexpr uint16_t LUNGE_BOX[9] = {8, 0xFFE0u, 0, 16, 16, 8, 32, 0, 0};

}  // namespace

// 060CDFC0: the run and attack check. R14 = the object, R13 = 0 and R11 = 1 (the facings written),
// R12 = the starter; the local word holds D = held (+418, sign-extended) AND 0x00F0. The runs of slots 2
// and 3 (not during a run), action 24 of slot 4 (not during action 24), then by D and the newly pressed
// word: 162 / 160 standing, 163 / the lunge forward (with its box), 170 / 168 with down held.
SH2_BODY(eng_060CDFC0, vs::F_060CDFC0)
void eng_060CDFC0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SRUN);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr16(c->r[15], (uint32_t)rds16(c->r[14] + act::HELD) & 0xF0u);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, img(m, vs::F_060CD822), img(m, 0x060CDFF6u), c->r[14]);
            wr8(c->r[14] + done_of(2), c->r[13]);
            return cd_run_started(c);
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            GCALL_ARGS(c, img(m, vs::F_060CD822), img(m, 0x060CE010u), c->r[14]);
            wr8(c->r[14] + done_of(3), c->r[13]);
            return cd_run_started(c);
        }
        if (action == 24) goto attacks;
    }
    if (rds8(c->r[14] + done_of(4)) == 1) {
        GCALL_ARGS(c, img(m, vs::F_060CD854), img(m, 0x060CE02Eu), c->r[14]);
        wr8(c->r[14] + done_of(4), c->r[13]);
        return cd_run_started(c);
    }
attacks : {
    const uint32_t d = rd16(c->r[15]);
    const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
    c->r[12] = 0;
    if (d == 0) {
        if (pressed & 1u)
            c->r[12] = img(m, vs::F_0606C068);
        else if (pressed & 4u)
            c->r[12] = img(m, vs::F_0606C004);
    } else if (d == 0x80 || d == 0x40) {
        if (pressed & 1u) {
            c->r[12] = img(m, vs::F_0606C09A);
        } else if (pressed & 4u) {
            GCALL_ARGS(c, img(m, vs::F_060CD8B4), img(m, 0x060CE066u), c->r[14]);
            c->r[5] = bss(m, vs::BOX_REQUEST);
            wr8(c->r[5] + 4, 184);
            wr8(c->r[5] + 5, 26);
            for (uint32_t i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * i, LUNGE_BOX[i]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606F1D8), img(m, 0x060CE08Eu));
            return cd_run_started(c);
        }
    }
    if (c->r[12] == 0 && (rds16(c->r[14] + act::HELD) & 0x20u)) {
        if (pressed & 1u)
            c->r[12] = img(m, vs::F_0606C150);
        else if (pressed & 4u)
            c->r[12] = img(m, vs::F_0606C0CC);
    }
}
    if (c->r[12] == 0) return cd_run_leave(c, c->r[13]);
    GCALL_ARGS(c, c->r[12], img(m, 0x060CE0B8u), c->r[14]);
    cd_run_started(c);
}

namespace {

void cd_air_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, vs::SAVES_060CE156);
    RTS(c);
}

}  // namespace

// 060CE156: the air buttons (R4 stays the object): the newly pressed 0x0001 gives the slowed fall (not
// again during it); 0x0004 the straight dive with down held, else the diagonal dive.
SH2_BODY(eng_060CE156, vs::F_060CE156)
void eng_060CE156(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060CE156);
    const uint32_t a = c->r[4];
    const uint32_t pressed = rd16(a + act::PRESSED);
    if (rd8(a + act::ACTION) != 178 && (pressed & 1u)) {
        GCALL(c, img(m, vs::F_060CD994), img(m, 0x060CE16Eu));
    } else if (pressed & 4u) {
        if (rd16(a + act::HELD) & 0x20u) {
            GCALL(c, img(m, vs::F_060CD92E), img(m, 0x060CE186u));
        } else {
            GCALL(c, img(m, vs::F_060CD8F8), img(m, 0x060CE190u));
        }
    } else {
        return cd_air_leave(c, 0);
    }
    cd_air_leave(c, 1);
}

namespace {

constexpr uint32_t FLAG_1 = done_of(1), FLAG_8 = done_of(8), FLAG_10 = done_of(10), FLAG_11 = done_of(11),
                   FLAG_12 = done_of(12), FLAG_13 = done_of(13);

// One row of the hop and dash choices: the done flag, the facing written, the starter, its return point.
struct cd_special {
    uint32_t flag;
    bool face1;  // facing 1 (R12), else 0 (R13)
    uint32_t starter, ret;
};
constexpr cd_special BUTTON1[] = {{FLAG_10, false, vs::F_060CD9DE, 0x060CE252u},
                                  {FLAG_11, true, vs::F_060CD9DE, 0x060CE272u},
                                  {FLAG_12, false, vs::F_060CDA6A, 0x060CE292u},
                                  {FLAG_13, true, vs::F_060CDA6A, 0x060CE2B2u}};
constexpr cd_special BUTTON4[] = {{FLAG_10, false, vs::F_060CDA24, 0x060CE2CEu},
                                  {FLAG_11, true, vs::F_060CDA24, 0x060CE2EAu},
                                  {FLAG_12, false, vs::F_060CDA9C, 0x060CE306u},
                                  {FLAG_13, true, vs::F_060CDA9C, 0x060CE322u}};
constexpr cd_special DASH1[] = {{FLAG_12, false, vs::F_060CDA6A, 0x060CE374u},
                                {FLAG_13, true, vs::F_060CDA6A, 0x060CE390u}};
constexpr cd_special DASH4[] = {{FLAG_12, false, vs::F_060CDA9C, 0x060CE3B0u},
                                {FLAG_13, true, vs::F_060CDA9C, 0x060CE3CCu}};

// The first done flag of the rows, or nullptr.
const cd_special *cd_first_done(uint32_t a, const cd_special *rows, int n) {
    for (int k = 0; k < n; ++k)
        if (rds8(a + rows[k].flag) == 1) return &rows[k];
    return nullptr;
}

void cd_specials_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 16;
    pop_saves(c, vs::SAVES_060CE1AC);
    RTS(c);
}

void cd_dashes_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_060CE348);
    RTS(c);
}

}  // namespace

// 060CE1AC: the special-move check. R14 = the object, R13 = 0, R12 = 1, R11 = the changed word (+422),
// R9 = the done flag of the move started; 16 bytes of locals. Slot 1 gives action 46; slot 8 the teleport
// of the changed bit 0x04, 0x01 or 0x02 (none: slot 8 stays and the tests go on); then with 0x0001 the
// short hop of slots 10 / 11 or the dash at 4.0 of slots 12 / 13, with 0x0004 the long hop or the dash
// at 8.0 (the facing written first, the flag cleared after).
SH2_BODY(eng_060CE1AC, vs::F_060CE1AC)
void eng_060CE1AC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060CE1AC);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[11] = rd16(c->r[14] + act::CHANGED);
    if (rds8(c->r[14] + FLAG_1) == 1) {
        c->r[9] = c->r[14] + FLAG_1;
        GCALL_ARGS(c, img(m, vs::F_0606D656), img(m, 0x060CE1D8u), c->r[14]);
    } else if (rds8(c->r[14] + FLAG_8) == 1 && (c->r[11] & 7u)) {
        c->r[9] = c->r[14] + FLAG_8;
        if (c->r[11] & 4u) {
            GCALL_ARGS(c, img(m, vs::F_060CDB5C), img(m, 0x060CE204u), c->r[14]);
        } else if (c->r[11] & 1u) {
            GCALL_ARGS(c, img(m, vs::F_060CDB98), img(m, 0x060CE216u), c->r[14]);
        } else {
            GCALL_ARGS(c, img(m, vs::F_060CDBD0), img(m, 0x060CE228u), c->r[14]);
        }
    } else {
        const cd_special *s = nullptr;
        if (c->r[11] & 1u) s = cd_first_done(c->r[14], BUTTON1, 4);
        if (s == nullptr && (c->r[11] & 4u)) s = cd_first_done(c->r[14], BUTTON4, 4);
        if (s == nullptr) return cd_specials_leave(c, 0);
        c->r[9] = c->r[14] + s->flag;
        wr8(c->r[14] + act::FACING, s->face1 ? c->r[12] : c->r[13]);
        GCALL_ARGS(c, img(m, s->starter), img(m, s->ret), c->r[14]);
    }
    wr8(c->r[9], c->r[13]);
    cd_specials_leave(c, 1);
}

// 060CE348: the dash check, the dashes of slots 12 and 13 alone. R14 = the object, R13 = 0, R12 = 1;
// the local long holds the done flag of the dash started.
SH2_BODY(eng_060CE348, vs::F_060CE348)
void eng_060CE348(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060CE348);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t changed = rd16(c->r[14] + act::CHANGED);
    const cd_special *s = nullptr;
    if (changed & 1u) s = cd_first_done(c->r[14], DASH1, 2);
    if (s == nullptr && (changed & 4u)) s = cd_first_done(c->r[14], DASH4, 2);
    if (s == nullptr) return cd_dashes_leave(c, 0);
    wr32(c->r[15], c->r[14] + s->flag);
    wr8(c->r[14] + act::FACING, s->face1 ? c->r[12] : c->r[13]);
    GCALL_ARGS(c, img(m, s->starter), img(m, s->ret), c->r[14]);
    wr8(rd32(c->r[15]), c->r[13]);
    cd_dashes_leave(c, 1);
}
