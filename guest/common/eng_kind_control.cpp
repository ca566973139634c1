// Control routines of the character kinds, each on actor R4: the command recognisers, the five command
// checks selected by the check-flag byte +273, the check dispatcher, the motion dispatcher and the
// reaction step. The kinds share the frame of each routine and differ in their setters, slots and
// values: one routine with a row per kind where the shapes agree. A check that starts a move calls the move's
// setter, clears the completed byte of the command it used and returns R0 = 1; the standing checks of bit 0
// end in a tail jump instead. Pad words: +418 held, +420 newly pressed, +422 the third word; D = the held
// directions (+418 & 0xF0).
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The routine's end: R0 = r0, its stack locals and frame popped.
void finish(sh2_ctx *c, const sh2_saves &saves, uint32_t locals, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += locals;
    pop_saves(c, saves);
    RTS(c);
}

// A tail jump of actor R14 with the frame popped.
void tail(sh2_ctx *c, const sh2_saves &saves, uint32_t target) {
    c->r[4] = c->r[14];
    pop_saves(c, saves);
    GJUMP(c, target);
}

// The setter of a move on actor R14 (mapped addresses), then the completed byte at +slot (0: none) cleared,
// R0 = 1.
void start(sh2_ctx *c, const sh2_saves &saves, uint32_t locals, uint32_t setter, uint32_t ret,
           uint32_t slot = 0) {
    c->r[4] = c->r[14];
    GCALL(c, setter, ret);
    if (slot) {
        c->r[0] = slot;
        wr8(c->r[14] + c->r[0], 0);
    }
    finish(c, saves, locals, 1);
}

struct bit1_kind;
void bit1_rest(sh2_ctx *c, const sh2_reloc *m, const bit1_kind &k);

// The animation object of the checks: a 212-byte run (handler 06078004) owned by actor R14, with the
// animation data `block` (mapped, as is the return point `ret`); then action 52 and R0 = 1. When no run is
// free, `failed` goes on (or R0 = 0).
void flash(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &saves, uint32_t locals, uint32_t block,
           uint32_t ret, const bit1_kind *failed, uint32_t lift = 0xFFFFC000u, uint32_t first = 176) {
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, ret);
    c->r[6] = c->r[0];
    c->r[4] = first;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_06078004);
    GCALL(c, k0::F_06009478, ret + 12);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        if (failed) {
            bit1_rest(c, m, *failed);
            return;
        }
        finish(c, saves, locals, 0);
        return;
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), ret + 20);
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), ret + 28);
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, vs::F_0606DE32), ret + 36);
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, vs::F_0606DE54), ret + 44);
    wr32(c->r[13] + 136, 0);
    c->r[2] = rds16(c->r[14] + act::SCALE_Y);
    c->macl = c->r[2] * lift;
    wr32(c->r[13] + 140, c->macl);
    wr32(c->r[13] + 144, 0);
    wr16(c->r[13] + 164, rd16(c->r[14] + act::SCALE));
    wr16(c->r[13] + 174, rd16(c->r[14] + act::DEPTH_BIAS));
    wr32(c->r[13] + 8, c->r[14]);
    wr32(c->r[13] + 12, block);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D67A), ret + 80);
    finish(c, saves, locals, 1);
}

bool done(sh2_ctx *c, uint32_t slot) {
    return rds8(c->r[14] + slot) == 1;
}

}  // namespace

namespace {
const struct {
    uint32_t slot, table, ret;
} kind3_slot[] = {
    {8, vs::KIND3_COMMANDS_8, 0x06085E9Au},   {10, vs::COMMANDS_8, 0x06085EA4u},
    {11, vs::KIND3_COMMANDS_11, 0x06085EAEu}, {12, vs::KIND3_COMMANDS_12, 0x06085EB8u},
    {14, vs::COMMANDS_12, 0x06085EC2u},       {15, vs::COMMANDS_13, 0x06085ECCu},
};
}  // namespace

namespace {

// The command recognisers of a kind: the standard ones, then the kind's own slots with their tables,
// in order. `mid1` and `mid2` are the entries of the push chain (R13 and PR pushed), 0 where the kind has
// none.
struct recogniser_kind {
    uint32_t entry, mid1, mid2;
    uint32_t count;
    struct {
        uint32_t slot, table;
    } own[10];
    uint8_t first_ret = 0x0E, own_ret = 0x1A, own_step = 10;  // return points from the entry
};
const recogniser_kind G_06085E80{vs::F_06085E80,
                                 vs::F_06085E82,
                                 vs::F_06085E84,
                                 6,
                                 {{8, vs::KIND3_COMMANDS_8},
                                  {10, vs::COMMANDS_8},
                                  {11, vs::KIND3_COMMANDS_11},
                                  {12, vs::KIND3_COMMANDS_12},
                                  {14, vs::COMMANDS_12},
                                  {15, vs::COMMANDS_13}}};
const recogniser_kind G_06089934{vs::F_06089934,
                                 0,
                                 0,
                                 10,
                                 {{8, vs::KIND4_COMMANDS_8},
                                  {9, vs::KIND4_COMMANDS_9},
                                  {10, vs::COMMANDS_8},
                                  {11, vs::KIND3_COMMANDS_8},
                                  {14, vs::COMMANDS_12},
                                  {15, vs::COMMANDS_13},
                                  {16, vs::KIND4_COMMANDS_16},
                                  {17, vs::KIND4_COMMANDS_17},
                                  {18, vs::KIND4_COMMANDS_18},
                                  {19, vs::KIND4_COMMANDS_19}}};

const recogniser_kind G_0608D710{vs::F_0608D710,
                                 vs::F_0608D712,
                                 vs::F_0608D714,
                                 8,
                                 {{8, vs::COMMANDS_8},
                                  {9, vs::KIND3_COMMANDS_8},
                                  {12, vs::COMMANDS_12},
                                  {13, vs::COMMANDS_13},
                                  {14, vs::KIND6_COMMANDS_14},
                                  {15, vs::KIND6_COMMANDS_15},
                                  {16, vs::KIND6_COMMANDS_16},
                                  {17, vs::KIND6_COMMANDS_17}},
                                 0x0C,
                                 0x16,
                                 8};

// The kind's own slots from the `from`-th on, then the epilogue (the frame pushed, R14 = the fighter).
void recognise_from(sh2_ctx *c, const sh2_reloc *m, const recogniser_kind &k, uint32_t from) {
    for (c->r[13] = from; c->r[13] < k.count; ++c->r[13]) {
        c->r[4] = c->r[14];
        c->r[5] = img(m, k.own[c->r[13]].table);
        c->r[6] = k.own[c->r[13]].slot;
        GCALL(c, img(m, vs::F_06069058), img(m, k.entry + k.own_ret + k.own_step * c->r[13]));
    }
    pop_saves(c, vs::SAVES_06085E80);
    RTS(c);
}

void recognise(sh2_ctx *c, const sh2_reloc *m, const recogniser_kind &k, uint32_t entry) {
    int pushed = k.mid2 && entry == k.mid2 ? 2 : k.mid1 && entry == k.mid1 ? 1 : 0;
    push_saves(c, vs::SAVES_06085E80, pushed);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606DF66), img(m, k.entry + k.first_ret));
    recognise_from(c, m, k, 0);
}

}  // namespace

// 06085E80 (a push chain to 06085E84) and 06089934: the third and fourth kinds' command recognisers.
SH2_BODY(eng_06085E80, vs::F_06085E80, vs::F_06085E82, vs::F_06085E84)
void eng_06085E80(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    recognise(c, m, G_06085E80, entry);
}
// 06089978 (TVS.BIN's entry in the slot-16 call's delay slot): the frame pushed and R14 = the fighter
// as found; slots 17, 18 and 19 (the eighth own slot on), then the epilogue.
SH2_BODY(eng_06089934, vs::F_06089934, vs::F_06089978)
void eng_06089934(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06089978) return recognise_from(c, m, G_06089934, 7);
    recognise(c, m, G_06089934, entry);
}
SH2_BODY(eng_0608D710, vs::F_0608D710, vs::F_0608D712, vs::F_0608D714)
void eng_0608D710(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    recognise(c, m, G_0608D710, entry);
}

// 06085EC6: the standing checks of bit 0 (the sixth kind enters the same code): depth-plane change,
// guard stances, jump, turns, the low stance, walk and stop, each a tail jump to its setter. R0 = the
// action when nothing starts. 06085ECE follows the pad word's read (R14 pushed, R4 = the actor, R5 = the
// held word, R3 = the depth-plane mask 0xA800): the word's zero-extension and R14 = R4 are made there
// again, which changes nothing when they were made before.
SH2_BODY(eng_06085EC6, vs::F_06085EC6, vs::F_06083F9A, vs::F_06085ECE)
void eng_06085EC6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06085EC6;
    if (entry != vs::F_06085ECE) {
        push_saves(c, S);
        c->r[5] = rd16(c->r[4] + act::HELD);  // P
        c->r[3] = 0xA800u;
    }
    c->r[14] = c->r[4];
    c->r[5] &= 0xFFFFu;
    if (c->r[5] & c->r[3]) return tail(c, S, img(m, vs::F_0606D354));
    if (c->r[5] & 0x02u) {
        if (c->r[5] & 0x10u) return tail(c, S, img(m, vs::F_0606BF18));
        if (c->r[5] & 0x20u) return tail(c, S, img(m, vs::F_0606BF74));
        return tail(c, S, img(m, vs::F_0606BEBC));
    }
    c->r[6] = rd8(c->r[14] + act::ACTION);   // A
    c->r[7] = rds8(c->r[14] + act::FACING);  // F
    c->r[1] = c->r[5] & 0xF0u;               // D
    if (c->r[6] != 25 && (c->r[5] & 0x10u)) return tail(c, S, img(m, vs::F_0606BC46));
    if (c->r[6] != 17 && rds8(c->r[14] + act::CROUCH) == 0) {
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[14] + act::FACING, 0);
            return tail(c, S, img(m, vs::F_0606BBA4));
        }
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[14] + act::FACING, 1);
            return tail(c, S, img(m, vs::F_0606BBA4));
        }
    }
    if (c->r[6] == 19) goto low;
    if (rds8(c->r[14] + act::CROUCH) == 1) {
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[14] + act::FACING, 0);
            return tail(c, S, img(m, vs::F_0606BBEC));
        }
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[14] + act::FACING, 1);
            return tail(c, S, img(m, vs::F_0606BBEC));
        }
    }
    if (c->r[6] == 20) goto rise;
low:
    if (rds8(c->r[14] + act::CROUCH) == 0 && (c->r[5] & 0x20u)) return tail(c, S, img(m, vs::F_0606BB54));
    if (c->r[6] == 21) goto stop;
rise:
    if (rds8(c->r[14] + act::CROUCH) == 1 && !(c->r[5] & 0x20u)) return tail(c, S, img(m, vs::F_0606BB7C));
    if ((c->r[6] == 16 || c->r[6] == 1) && rds8(c->r[14] + act::CROUCH) == 0) {
        if ((c->r[7] == 0 && c->r[1] == 0x80) || (c->r[7] == 1 && c->r[1] == 0x40))
            return tail(c, S, img(m, vs::F_0606BC14));
    }
stop:
    if (c->r[6] == 22 && c->r[1] == 0) return tail(c, S, img(m, vs::F_0606BAF8));
    c->r[0] = c->r[6];
    pop_saves(c, S);
    RTS(c);
}

namespace {

const sh2_saves &S1 = vs::SAVES_06086074;

// The check of bit 1 of a kind: its flash, its dash setters and the setters of the presses by the held
// directions, and the hit box of the forward press 0x04.
struct bit1_kind {
    uint32_t entry;  // canonical entry, the base of the return points
    uint32_t flash, dash, back;
    uint32_t still1, still4, fwd1, fwd4, low1, low4, mixed1, mixed4;
    uint16_t box[9];  // halfwords +6 to +22 of the box request
    const sh2_saves *saves = &vs::SAVES_06086074;
    uint32_t lift = 0xFFFFC000u;  // the flash's vertical speed per unit of the owner's height +168
    uint32_t first = 176;         // the first task record the flash's run is looked for from
};
const bit1_kind B1_06086074{vs::F_06086074,
                            vs::FLASH_1,
                            vs::F_06085142,
                            vs::F_06085174,
                            vs::F_0606C068,
                            vs::F_0606C004,
                            vs::F_0606C09A,
                            vs::F_0606C036,
                            vs::F_0606C150,
                            vs::F_0606C0CC,
                            vs::F_0606C150,
                            vs::F_0606C0FE,
                            {8, 0xFFC8, 0, 36, 8, 8, 48, 0, 0}};
const bit1_kind B1_0608415A{vs::F_0608415A,
                            vs::FLASH_1,
                            vs::F_060820A6,
                            vs::F_060820D8,
                            vs::F_0606C068,
                            vs::F_0606C004,
                            vs::F_0606C09A,
                            vs::F_06082112,
                            vs::F_0606C150,
                            vs::F_0606C0CC,
                            vs::F_0606C150,
                            vs::F_0608215A,
                            {8, 0xFFC4, 0, 32, 4, 8, 32, 0, 0}};
const bit1_kind B1_06089B52{vs::F_06089B52,
                            vs::FLASH_1,
                            vs::F_06086F16,
                            vs::F_06086F48,
                            vs::F_0606C068,
                            vs::F_06087004,
                            vs::F_06086FD2,
                            vs::F_06087064,
                            vs::F_0606C150,
                            vs::F_0606C0CC,
                            vs::F_0606C150,
                            vs::F_06087096,
                            {8, 0xFFF8, 0, 32, 4, 8, 32, 0, 0},
                            &vs::SAVES_06089B52,
                            0xFFFFC800u};
const bit1_kind B1_0608D91C{vs::F_0608D91C,
                            vs::FLASH_1,
                            vs::F_0608B9EA,
                            vs::F_0608BA1C,
                            vs::F_0606C068,
                            vs::F_0608BAB2,
                            vs::F_0606C09A,
                            vs::F_0608BB28,
                            vs::F_0606C150,
                            vs::F_0606C0CC,
                            vs::F_0608BB6A,
                            vs::F_0608BBAE,
                            {8, 0xFFC8, 0, 32, 8, 8, 40, 0, 0},
                            &vs::SAVES_06089B52,
                            0xFFFFA800u};
// The fifth kind has no flash; every press by direction starts the same two shared moves.
const bit1_kind B1_0608AFDE{vs::F_0608AFDE,
                            0,
                            vs::F_0608A9BE,
                            vs::F_0608A9F0,
                            vs::F_0606C068,
                            vs::F_0606C004,
                            vs::F_0606C068,
                            vs::F_0606C004,
                            vs::F_0606C068,
                            vs::F_0606C004,
                            vs::F_0606C068,
                            vs::F_0606C004,
                            {0, 0xFFF8, 0, 8, 8, 8, 32, 0, 0},
                            &vs::SAVES_0608AFDE};

}  // namespace

namespace {

// The check of bit 1 after the flash: the dash commands of slots 2, 3 and 4, then the presses by the
// held directions (the stack word).
void bit1_rest(sh2_ctx *c, const sh2_reloc *m, const bit1_kind &k) {
    c->r[6] = rd8(c->r[14] + act::ACTION);
    if (c->r[6] != 23) {
        if (done(c, 298)) {
            wr8(c->r[14] + act::FACING, 0);
            return start(c, *k.saves, 4, img(m, k.dash), img(m, k.entry + 0x70), 298);
        }
        if (done(c, 302)) {
            wr8(c->r[14] + act::FACING, 1);
            return start(c, *k.saves, 4, img(m, k.dash), img(m, k.entry + 0x8C), 302);
        }
        if (c->r[6] == 24) goto presses;
    }
    if (done(c, 306)) return start(c, *k.saves, 4, img(m, k.back), img(m, k.entry + 0xA4), 306);
presses:
    c->r[1] = rd16(c->r[15]);
    c->r[2] = rd16(c->r[14] + act::PRESSED);
    if (c->r[1] == 0) {
        if (c->r[2] & 0x01u) return start(c, *k.saves, 4, img(m, k.still1), img(m, k.entry + 0xC4));
        if (c->r[2] & 0x04u) return start(c, *k.saves, 4, img(m, k.still4), img(m, k.entry + 0xD4));
    } else if (c->r[1] == 0x80 || c->r[1] == 0x40) {
        if (c->r[2] & 0x01u) return start(c, *k.saves, 4, img(m, k.fwd1), img(m, k.entry + 0xEC));
        if (c->r[2] & 0x04u) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, k.fwd4), img(m, k.entry + 0xFC));
            uint32_t B = bss(m, vs::BOX_REQUEST);
            wr8(B + 4, 184);
            wr8(B + 5, 26);
            for (int i = 0; i < 9; ++i) wr16(B + 6 + 2 * i, k.box[i]);
            c->r[4] = c->r[14];
            c->r[5] = B;
            GCALL(c, img(m, vs::F_0606F1D8), img(m, k.entry + 0x142));
            return finish(c, *k.saves, 4, 1);
        }
    } else if (c->r[1] == 0x20) {
        if (c->r[2] & 0x01u) return start(c, *k.saves, 4, img(m, k.low1), img(m, k.entry + 0x15A));
        if (c->r[2] & 0x04u) return start(c, *k.saves, 4, img(m, k.low4), img(m, k.entry + 0x16A));
    }
    if (rd16(c->r[14] + act::HELD) & 0x20u) {
        c->r[2] = rd16(c->r[14] + act::PRESSED);
        if (c->r[2] & 0x01u) return start(c, *k.saves, 4, img(m, k.mixed1), img(m, k.entry + 0x182));
        if (c->r[2] & 0x04u) return start(c, *k.saves, 4, img(m, k.mixed4), img(m, k.entry + 0x192));
    }
    finish(c, *k.saves, 4, 0);
}

// The check of bit 1 of kind k: a press of 0x4000 (while the first sub-task exists and the kernel mode
// byte is 0) sets off the flash; then the dashes and the attacks by direction.
void bit1_check(sh2_ctx *c, const sh2_reloc *m, const bit1_kind &k) {
    push_saves(c, *k.saves);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    if (k.flash && (rd16(c->r[14] + act::PRESSED) & 0x4000u) && rd32(k0::STORY_SUBTASKS) != 0 &&
        rds8(k0::GAME_TYPE) == 0)
        return flash(c, m, *k.saves, 4, img(m, k.flash), img(m, k.entry + 0x2C), &k, k.lift, k.first);
    bit1_rest(c, m, k);
}

}  // namespace

SH2_BODY(eng_06086074, vs::F_06086074)
void eng_06086074(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit1_check(c, m, B1_06086074);
}
SH2_BODY(eng_0608415A, vs::F_0608415A)
void eng_0608415A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit1_check(c, m, B1_0608415A);
}
// Its common exit after the box request, 06089D50 (R0 = 1, the local word and the frame popped), is the
// leaf vs_06089D50.
SH2_BODY(eng_06089B52, vs::F_06089B52)
void eng_06089B52(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit1_check(c, m, B1_06089B52);
}
// The same check with its own last halfword +22 of the box request (TVS.BIN's copy writes 8 where VS.BIN's
// and GAME.BIN's write 0; everything else as 06089B52, entered at its head).
void eng_ground_attacks_box(sh2_ctx *c, const sh2_reloc *m, uint16_t box_last) {
    bit1_kind k = B1_06089B52;
    k.box[8] = box_last;
    bit1_check(c, m, k);
}
SH2_BODY(eng_0608D91C, vs::F_0608D91C)
void eng_0608D91C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit1_check(c, m, B1_0608D91C);
}
// The sixth kind's check of bit 1 with the flash's run looked for from task record `first` (TVS.BIN's
// copy starts at 11; everything else as 0608D91C, entered at its head).
void eng_kind6_ground_from(sh2_ctx *c, const sh2_reloc *m, uint32_t first) {
    bit1_kind k = B1_0608D91C;
    k.first = first;
    bit1_check(c, m, k);
}
SH2_BODY(eng_0608AFDE, vs::F_0608AFDE)
void eng_0608AFDE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit1_check(c, m, B1_0608AFDE);
}

namespace {
const struct {
    uint16_t bit;
    uint32_t dash, slot8, ret;
} kind3_bit2[] = {
    {0x0001, vs::F_06085332, vs::F_06085290, 0x060863D0u},
    {0x0004, vs::F_06085364, vs::F_060852CA, 0x06086420u},
    {0x1000, vs::F_0608545C, 0, 0x06086470u},
};
}  // namespace

// 06086350: the check of bit 2: slot 1's command, the follow-on of action 162, then the third pad
// word's bits 0x01, 0x04 and 0x1000 with slots 14, 15 and 8 (read once into the stack longwords).
SH2_BODY(eng_06086350, vs::F_06086350)
void eng_06086350(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06086350;
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = rd16(c->r[14] + act::HELD) & 0xF0u;
    if (done(c, 294)) return start(c, S, 12, img(m, vs::F_0606D656), img(m, 0x0608636Cu), 294);
    if (rd8(c->r[14] + act::ACTION) == 162 && (rd8(c->r[14] + act::CONTACTS) & 7u) != 0 && done(c, 314) &&
        c->r[12] == 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0608523E), img(m, 0x060863A0u));
        c->r[0] = 314;
        wr8(c->r[14] + c->r[0], 0);
        return finish(c, S, 12, c->r[0]);
    }
    wr32(c->r[15] + 0, rds8(c->r[14] + 346));
    wr32(c->r[15] + 4, rds8(c->r[14] + 350));
    wr32(c->r[15] + 8, rds8(c->r[14] + 322));
    for (const auto &r : kind3_bit2) {
        if (!(rd16(c->r[14] + act::CHANGED) & r.bit)) continue;
        if (rd32(c->r[15] + 0) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            return start(c, S, 12, img(m, r.dash), img(m, r.ret), 346);
        }
        if (rd32(c->r[15] + 4) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            return start(c, S, 12, img(m, r.dash), img(m, r.ret + 16), 350);
        }
        if (r.slot8 == 0) return flash(c, m, S, 12, img(m, vs::KIND3_FLASH_2), img(m, 0x06086490u), nullptr);
        if (rd32(c->r[15] + 8) == 1) return start(c, S, 12, img(m, r.slot8), img(m, r.ret + 32), 322);
    }
    finish(c, S, 12, 0);
}

namespace {

// The checks of bit 2 of the second and fourth kinds: slot 1's command, then the kind's own first step
// (the second kind's slot 11, or the fourth kind's follow-on of action 162), then a group per bit of the
// third pad word (0x01, 0x04, 0x1000, tested in this order), each a list of (completed byte, the stack
// longword that holds it or -1, facing written or -1, setter); four completed bytes are read once into
// the stack longwords +0 to +12 before the groups. 0x1000 with no command sets off the flash (R0 = 0
// when no run is free). A paid move whose spend is refused still consumes its command and returns 1.
struct slot_move {
    uint16_t slot;  // the completed byte; 0 ends the list
    int8_t local;   // the stack longword holding it, or -1: read from the actor
    int8_t facing;
    uint32_t setter;
};
struct bit2_group {
    uint16_t bit;
    slot_move moves[10];
};
struct bit2_kind {
    uint32_t entries[4];  // R14 pushed, then R13 (with R14 = R4 and R0 set), R12, and the body
    const sh2_saves &saves;
    uint32_t r0;      // set on the way: 294 (the second kind's slot 1) or 418 (the fourth's held word)
    uint16_t slot11;  // the second kind's slot 11 step (its setter below), 0: none
    uint32_t slot11_setter;
    uint32_t follow_on;  // the fourth kind's action 164 after 162, 0: none
    uint16_t locals[4];
    bit2_group groups[3];
    uint32_t flash;
    uint32_t lift;          // the flash's vertical speed per unit of the owner's height +168
    slot_move pre[3] = {};  // commands tested right after slot 1's (the sixth kind's slots 14 and 15)
    bool slot1 = true;      // slot 1's command first
    uint8_t locals_size = 16;
    bool follow_on_one = false;  // the follow-on case returns 1 instead of its slot's offset
    uint32_t flash_entry = 0;    // entered at the flash (the frame and the locals pushed, R14 set), 0: none
    uint32_t exit_entry = 0;     // entered at the last pops (the saves' first three left), 0: none
    uint32_t first = 176;        // the first task record the flash's run is looked for from
};
const bit2_kind K2_BIT2{{vs::F_06084462, vs::F_06084464, vs::F_0608446A, vs::F_0608446C},
                        vs::SAVES_06086350,
                        294,
                        334,
                        vs::F_0608226C,
                        0,
                        {346, 350, 330, 322},
                        {{0x0001,
                          {{346, 0, 0, vs::F_0608241C},
                           {350, 1, 1, vs::F_0608241C},
                           {330, 2, -1, vs::F_06082208},
                           {322, 3, -1, vs::F_0608229A}}},
                         {0x0004,
                          {{370, -1, 0, vs::F_060824B0},
                           {374, -1, 1, vs::F_060824B0},
                           {346, 0, 0, vs::F_06082452},
                           {350, 1, 1, vs::F_06082452},
                           {330, 2, -1, vs::F_0608223A},
                           {322, 3, -1, vs::F_060822E0}}},
                         {0x1000,
                          {{362, -1, 0, vs::F_0608260C},
                           {366, -1, 1, vs::F_0608260C},
                           {354, -1, 0, vs::F_060824F2},
                           {358, -1, 1, vs::F_060824F2},
                           {346, 0, 0, vs::F_0608256C},
                           {350, 1, 1, vs::F_0608256C},
                           {330, 2, -1, vs::F_060825A6},
                           {322, 3, -1, vs::F_06082532}}}},
                        vs::KIND2_FLASH_2,
                        0xFFFFC000u};
const bit2_kind K4_BIT2{{vs::F_06089E5E, vs::F_06089E60, vs::F_06089E66, vs::F_06089E68},
                        vs::SAVES_06089E5E,
                        418,
                        0,
                        0,
                        vs::F_060870EA,
                        {330, 346, 350, 334},
                        {{0x0001,
                          {{330, 0, -1, vs::F_060871FC},
                           {346, 1, 0, vs::F_060871D4},
                           {350, 2, 1, vs::F_060871D4},
                           {334, 3, -1, vs::F_06087112}}},
                         {0x0004, {{330, 0, -1, vs::F_06087244}, {334, 3, -1, vs::F_06087158}}},
                         {0x1000,
                          {{362, -1, 0, vs::F_060873B8},
                           {366, -1, 1, vs::F_060873B8},
                           {354, -1, 0, vs::F_0608728C},
                           {358, -1, 1, vs::F_0608728C},
                           {322, -1, 0, vs::F_060873F2},
                           {326, -1, 1, vs::F_060873F2},
                           {346, 1, 0, vs::F_060872CC},
                           {350, 2, 1, vs::F_060872CC},
                           {330, 0, -1, vs::F_06087338},
                           {334, 3, -1, vs::F_06087378}}}},
                        vs::KIND4_FLASH_2,
                        0xFFFFC800u};
const bit2_kind K6_BIT2{{vs::F_0608DC06, 0, 0, 0},
                        vs::SAVES_06089E5E,
                        0,
                        0,
                        0,
                        0,
                        {322, 326, 338, 342},
                        {{0x0001,
                          {{322, 0, -1, vs::F_0608BD7E},
                           {326, 1, -1, vs::F_0608BC36},
                           {338, 2, 0, vs::F_0608BCEE},
                           {342, 3, 1, vs::F_0608BCEE}}},
                         {0x0004,
                          {{322, 0, -1, vs::F_0608BDC2},
                           {326, 1, -1, vs::F_0608BCB0},
                           {338, 2, 0, vs::F_0608BD1A},
                           {342, 3, 1, vs::F_0608BD1A}}},
                         {0x1000,
                          {{354, -1, 0, vs::F_0608C000},
                           {358, -1, 1, vs::F_0608C000},
                           {338, 2, 0, vs::F_0608BF2A},
                           {342, 3, 1, vs::F_0608BF2A},
                           {322, 0, -1, vs::F_0608BF8C},
                           {326, 1, -1, vs::F_0608BFC6}}}},
                        vs::KIND6_FLASH_2,
                        0xFFFFA800u,
                        {{346, -1, 0, vs::F_0608BD4C}, {350, -1, 1, vs::F_0608BD4C}}};
// The sixth kind's check of bit 4 has the same shape without slot 1's command and the flash: the third
// pad word's 0x01 and 0x04 with slots 9, 2 and 3.
const bit2_kind K6_BIT4{
    {vs::F_0608DEE4, 0, 0, 0},
    vs::SAVES_06086350,
    0,
    0,
    0,
    0,
    {326, 298, 302, 0},
    {{0x0001, {{326, 0, -1, vs::F_0608BE3C}, {298, 1, 0, vs::F_0608BEAC}, {302, 2, 1, vs::F_0608BEAC}}},
     {0x0004, {{326, 0, -1, vs::F_0608BE74}, {298, 1, 0, vs::F_0608BEEA}, {302, 2, 1, vs::F_0608BEEA}}}},
    0,
    0,
    {},
    false,
    12};

// `framed`: entered past the prologue (the frame and the locals pushed, R14 = the fighter).
void bit2_groups(sh2_ctx *c, const sh2_reloc *m, const bit2_kind &k, uint32_t entry, bool framed = false) {
    const sh2_saves &S = k.saves;
    const uint32_t L = k.locals_size;
    if (k.exit_entry && entry == k.exit_entry) {
        pop_saves(c, vs::SAVES_0608A170);
        RTS(c);
    }
    if (k.flash_entry && entry == k.flash_entry)
        return flash(c, m, S, L, img(m, k.flash), img(m, k.entries[0]) + 0x1DE, nullptr, k.lift, k.first);
    if (!framed) {
        int pushed = 0;
        while (k.entries[pushed] != entry) ++pushed;
        push_saves(c, S, pushed);
        if (pushed <= 1) {
            c->r[14] = c->r[4];
            c->r[0] = k.r0;
        }
        c->r[15] -= L;
    }
    const uint32_t base = img(m, k.entries[0]);
    bool slot1 = k.slot1 && (k.r0 == 294 ? rds8(c->r[14] + c->r[0]) == 1 : done(c, 294));
    if (slot1) return start(c, S, L, img(m, vs::F_0606D656), base + 0x1E, 294);
    for (const slot_move &mv : k.pre) {
        if (mv.slot == 0) break;
        if (!done(c, mv.slot)) continue;
        wr8(c->r[14] + act::FACING, mv.facing);
        return start(c, S, L, img(m, mv.setter), base + 2u * mv.slot, mv.slot);
    }
    if (k.slot11 && done(c, k.slot11)) return start(c, S, L, img(m, k.slot11_setter), base + 0x34, k.slot11);
    if (k.follow_on && rd8(c->r[14] + act::ACTION) == 162 && (rd8(c->r[14] + act::CONTACTS) & 7u) != 0 &&
        done(c, 314) && (rd16(c->r[14] + act::HELD) & 0xF0u) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, k.follow_on), base + 0x5C);
        c->r[0] = 314;
        wr8(c->r[14] + c->r[0], 0);
        return finish(c, S, L, k.follow_on_one ? 1u : c->r[0]);
    }
    c->r[12] = rd16(c->r[14] + act::CHANGED);
    for (uint32_t i = 0; i < L / 4; ++i) wr32(c->r[15] + 4u * i, rds8(c->r[14] + k.locals[i]));
    for (const bit2_group &g : k.groups) {
        if (!(c->r[12] & g.bit)) continue;
        for (const slot_move &mv : g.moves) {
            if (mv.slot == 0) break;
            bool complete = mv.local >= 0 ? rd32(c->r[15] + 4u * mv.local) == 1 : done(c, mv.slot);
            if (!complete) continue;
            if (mv.facing >= 0) wr8(c->r[14] + act::FACING, mv.facing);
            return start(c, S, L, img(m, mv.setter), base + 2u * mv.slot, mv.slot);
        }
        if (g.bit == 0x1000)
            return flash(c, m, S, L, img(m, k.flash), base + 0x1DE, nullptr, k.lift, k.first);
    }
    finish(c, S, L, 0);
}

}  // namespace

// 06084462 and 06089E5E (push chains; R14 = R4 and R0 set at the second entry): the second and fourth
// kinds' checks of bit 2.
SH2_BODY(eng_06084462, vs::F_06084462, vs::F_06084464, vs::F_0608446A, vs::F_0608446C)
void eng_06084462(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    bit2_groups(c, m, K2_BIT2, entry);
}
// 06089E74 (TVS.BIN's entry): past the prologue, the frame and the locals pushed and R14 = the fighter
// as found; it goes on at slot 1's command.
SH2_BODY(eng_06089E5E, vs::F_06089E5E, vs::F_06089E60, vs::F_06089E66, vs::F_06089E68, vs::F_06089E74)
void eng_06089E5E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    bit2_groups(c, m, K4_BIT2, entry, entry == vs::F_06089E74);
}
namespace {
// The same check in the copy whose follow-on case (action 164 after 162) returns 1, with its entries at
// the window child and at the last pops.
const bit2_kind K4_BIT2_ONE = [] {
    bit2_kind k = K4_BIT2;
    k.follow_on_one = true;
    k.flash_entry = vs::F_0608A0FE;
    k.exit_entry = vs::F_0608A170;
    return k;
}();
}  // namespace
void eng_kind4_bit2_one(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    bit2_groups(c, m, K4_BIT2_ONE, entry);
}
// 0608DC06 and 0608DEE4: the sixth kind's checks of bits 2 and 4.
SH2_BODY(eng_0608DC06, vs::F_0608DC06)
void eng_0608DC06(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    bit2_groups(c, m, K6_BIT2, entry);
}
// The same check of bit 2 (entered at `entry`, its head) with the flash's run looked for from task record
// `first` (TVS.BIN's copy).
void eng_kind6_commands_from(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t first) {
    bit2_kind k = K6_BIT2;
    k.first = first;
    bit2_groups(c, m, k, entry);
}
SH2_BODY(eng_0608DEE4, vs::F_0608DEE4)
void eng_0608DEE4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    bit2_groups(c, m, K6_BIT4, entry);
}

namespace {

// A table-driven motion dispatcher: the kind's modes 26 to 26 + count - 1 go through its table of branch
// offsets (read at every use); a known offset is the call of its block's routine, any other a jump
// into the guest code. Other modes run the shared motion step. Then the re-run of the checks when +274
// is 1.
struct motion_block {
    int16_t offset;
    uint32_t routine;
    uint8_t gap = 6;  // from the block to its call's return point
};
struct motion_kind {
    uint32_t entry, body;  // body: R14 pushed
    uint32_t table, base, checks;
    uint32_t count;
    motion_block blocks[16];
    uint16_t common_ret = 0x16, rerun_ret = 0xBC;  // return points of the shared step and the re-run
};
const motion_kind M_060848C2{vs::F_060848C2,
                             vs::F_060848C4,
                             vs::KIND2_MOTIONS,
                             vs::KIND2_MOTION_BASE,
                             vs::F_06084858,
                             13,
                             {{28, vs::F_060826DE},
                              {38, vs::F_060828DC},
                              {48, vs::F_06082928},
                              {58, vs::F_06082A28},
                              {68, vs::F_06082BC0},
                              {78, vs::F_06082D30},
                              {88, vs::F_06082DB2},
                              {98, vs::F_060833B8},
                              {108, vs::F_060836BC},
                              {118, vs::F_060839BC},
                              {126, vs::F_06083CBA},
                              {134, vs::F_06082672},
                              {144, vs::F_0606A534}}};
const motion_kind M_0608A27E{vs::F_0608A27E,
                             vs::F_0608A280,
                             vs::KIND4_MOTIONS,
                             vs::KIND4_MOTION_BASE,
                             vs::F_0608A214,
                             16,
                             {{34, vs::F_0608742C},
                              {44, vs::F_060874C8},
                              {54, vs::F_06087562},
                              {64, vs::F_0608764E},
                              {74, vs::F_0608773E},
                              {84, vs::F_060877D2},
                              {94, vs::F_060878AE},
                              {104, vs::F_06087944},
                              {114, vs::F_06087A4C},
                              {124, vs::F_06087BB2},
                              {134, vs::F_06087C7E},
                              {144, vs::F_060882A4},
                              {154, vs::F_06088598},
                              {164, vs::F_06088F4E},
                              {174, vs::F_060893EC},
                              {182, vs::F_060896BE}}};

const motion_kind M_0608E084{vs::F_0608E084,
                             vs::F_0608E08A,
                             vs::KIND6_MOTIONS,
                             vs::KIND6_MOTION_BASE,
                             vs::F_0608E008,
                             15,
                             {{34, vs::F_0608C03A},
                              {44, vs::F_0608C0B8},
                              {54, vs::F_0608C1A0},
                              {64, vs::F_0608C298},
                              {74, vs::F_0608C344},
                              {84, vs::F_0608C3C8},
                              {94, vs::F_0608C436},
                              {104, vs::F_0608C4FC},
                              {114, vs::F_0608C544},
                              {124, vs::F_0608C62A},
                              {134, vs::F_0608CA02},
                              {144, vs::F_0608CB0C},
                              {154, vs::F_0608CE0C},
                              {164, vs::F_0608D034},
                              {174, vs::F_0608D3E4, 4}},
                             0xDC,
                             0xE8};

void motion(sh2_ctx *c, const sh2_reloc *m, const motion_kind &k, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06086624;
    // An entry at one of the table's targets (the frame pushed, R14 = the actor): its call, then the end.
    for (c->r[2] = 0; c->r[2] < k.count; ++c->r[2]) {
        if (entry != k.base + (uint32_t)(int32_t)k.blocks[c->r[2]].offset) continue;
        c->r[1] = (uint32_t)(int32_t)k.blocks[c->r[2]].offset;
        goto block;
    }
    push_saves(c, S, entry == k.body ? 1 : 0);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION) - 26u;
    if (c->r[0] >= k.count) {
        GCALL(c, img(m, vs::F_0606A534), img(m, k.entry + k.common_ret));
    } else {
        c->r[1] = rds16(img(m, k.table) + 2 * c->r[0]);
        c->r[2] = 0;
        while (c->r[2] < k.count && k.blocks[c->r[2]].offset != (int16_t)c->r[1]) ++c->r[2];
        if (c->r[2] == k.count) GJUMP(c, img(m, k.base) + c->r[1]);
    block:
        c->r[4] = c->r[14];
        GCALL(c, img(m, k.blocks[c->r[2]].routine), img(m, k.base) + c->r[1] + k.blocks[c->r[2]].gap);
    }
    c->r[0] = rds8(c->r[14] + act::RERUN);
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, k.checks), img(m, k.entry + k.rerun_ret));
        c->r[0] = 274;
        wr8(c->r[14] + c->r[0], 0);
    }
    finish(c, S, 0, c->r[0]);
}

}  // namespace

// 060848C2 and 0608A27E (each with its body entry): the second and fourth kinds' motion dispatchers.
SH2_BODY(eng_060848C2, vs::F_060848C2, vs::F_060848C4)
void eng_060848C2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    motion(c, m, M_060848C2, entry);
}
SH2_BODY(eng_0608A27E, vs::F_0608A27E, vs::F_0608A280, vs::F_0608A2D4, vs::F_0608A2DE, vs::F_0608A2E8,
         vs::F_0608A2F2, vs::F_0608A324)
void eng_0608A27E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    motion(c, m, M_0608A27E, entry);
}
SH2_BODY(eng_0608E084, vs::F_0608E084, vs::F_0608E08A)
void eng_0608E084(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    motion(c, m, M_0608E084, entry);
}

namespace {

// The check of bit 3 of a kind: guard on the held 0x02, else the presses 0x01 and 0x04, with the held
// 0x20 (low) or without it (standing).
struct bit3_kind {
    uint32_t entry, guard, low1, low4, stand1, stand4;
    uint8_t rets[4] = {0x2E, 0x3E, 0x52, 0x62};  // return points of low1, low4, stand1, stand4
};
const bit3_kind B3_060862CA{vs::F_060862CA, vs::F_0606BFD0, vs::F_0606C1F8,
                            vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4};
const bit3_kind B3_060843B0{vs::F_060843B0, vs::F_0606BFD0, vs::F_0606C21A,
                            vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4};
// The fourth kind's presses start the same moves with or without the held 0x20.
const bit3_kind B3_06089DAE{vs::F_06089DAE, vs::F_0606BFD0, vs::F_060870C8,
                            vs::F_0606C1B4, vs::F_060870C8, vs::F_0606C1B4};
const bit3_kind B3_0608DB80{vs::F_0608DB80, vs::F_0606BFD0, vs::F_0608BC14,          vs::F_0606C1D6,
                            vs::F_0608BC14, vs::F_0608BBF2, {0x3E, 0x50, 0x62, 0x74}};
// The fifth kind has no guard here (guard 0).
const bit3_kind B3_0608B158{vs::F_0608B158, 0, vs::F_0606C1F8, vs::F_0606C1B4, vs::F_0606C1F8,
                            vs::F_0606C1B4};

// `presses` (TVS.BIN's copy of the fourth kind's check, entered past the guard rule with the frame and the
// held word in place): R5 = the pressed word, R6 = 4, R7 = its bit 0x01, T = the held 0x20 clear.
void bit3_check(sh2_ctx *c, const sh2_reloc *m, const bit3_kind &k, bool presses = false) {
    const sh2_saves &S = vs::SAVES_060862CA;
    uint32_t target = 0, ret = 0;
    if (presses) {
        const bool low = !c->t;
        if (c->r[7] != 0)
            target = low ? k.low1 : k.stand1, ret = k.entry + k.rets[low ? 0 : 2];
        else if (c->r[5] & c->r[6])
            target = low ? k.low4 : k.stand4, ret = k.entry + k.rets[low ? 1 : 3];
        if (target == 0) return finish(c, S, 4, 0);
        GCALL(c, img(m, target), img(m, ret));
        return finish(c, S, 4, 1);
    }
    push_saves(c, S);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    if (k.guard && (rd16(c->r[15]) & 0x02u)) {
        target = k.guard, ret = k.entry + 0x16;
    } else {
        c->r[2] = rd16(c->r[4] + act::PRESSED);
        bool low = (rd16(c->r[15]) & 0x20u) != 0;
        if (c->r[2] & 0x01u)
            target = low ? k.low1 : k.stand1, ret = k.entry + k.rets[low ? 0 : 2];
        else if (c->r[2] & 0x04u)
            target = low ? k.low4 : k.stand4, ret = k.entry + k.rets[low ? 1 : 3];
    }
    if (target == 0) return finish(c, S, 4, 0);
    GCALL(c, img(m, target), img(m, ret));
    finish(c, S, 4, 1);
}

// The check of bit 4 of a kind: slot 8 with the third word's 0x01 or 0x04, slot 12 and (where the kind
// has it) slot 13 with no held direction.
struct bit4_kind {
    uint32_t entry, slot8_1, slot8_4, slot12, slot13;
    uint16_t first = 322;  // the completed byte of the first command (slot 8, or slot 10)
    const sh2_saves *saves = &vs::SAVES_0608656C;
};
const bit4_kind B4_0608656C{vs::F_0608656C, vs::F_06085396, vs::F_06085404, vs::F_060823FA, 0};
const bit4_kind B4_06084788{vs::F_06084788, vs::F_0608235C, vs::F_06082394, vs::F_060823FA, vs::F_060823D8};
const bit4_kind B4_0608A178{vs::F_0608A178, vs::F_060871FC, vs::F_06087244, 0, 0, 330, &vs::SAVES_06085492};

void bit4_check(sh2_ctx *c, const sh2_reloc *m, const bit4_kind &k) {
    const sh2_saves &S = *k.saves;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (S.n == 3) c->r[13] = 0;
    if (done(c, k.first)) {
        c->r[2] = rd16(c->r[14] + act::CHANGED);
        if (c->r[2] & 0x01u) return start(c, S, 0, img(m, k.slot8_1), img(m, k.entry + 0x20), k.first);
        if (c->r[2] & 0x04u) return start(c, S, 0, img(m, k.slot8_4), img(m, k.entry + 0x34), k.first);
    }
    if (k.slot12 && done(c, 338) && (rd16(c->r[14] + act::HELD) & 0xF0u) == 0)
        return start(c, S, 0, img(m, k.slot12), img(m, k.entry + 0x50), 338);
    if (k.slot13 && done(c, 342) && (rd16(c->r[14] + act::HELD) & 0xF0u) == 0)
        return start(c, S, 0, img(m, k.slot13), img(m, k.entry + 0x6C), 342);
    finish(c, S, 0, 0);
}

}  // namespace

// 060862CA and 060843B0: the checks of bit 3; 0608656C and 06084788: the checks of bit 4.
SH2_BODY(eng_060862CA, vs::F_060862CA)
void eng_060862CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit3_check(c, m, B3_060862CA);
}
SH2_BODY(eng_060843B0, vs::F_060843B0)
void eng_060843B0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit3_check(c, m, B3_060843B0);
}
// 06089DDE: TVS.BIN's copy entered past the guard rule (the presses).
SH2_BODY(eng_06089DAE, vs::F_06089DAE, vs::F_06089DDE)
void eng_06089DAE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    bit3_check(c, m, B3_06089DAE, entry == vs::F_06089DDE);
}
SH2_BODY(eng_0608DB80, vs::F_0608DB80)
void eng_0608DB80(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit3_check(c, m, B3_0608DB80);
}
SH2_BODY(eng_0608B158, vs::F_0608B158)
void eng_0608B158(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit3_check(c, m, B3_0608B158);
}
SH2_BODY(eng_0608656C, vs::F_0608656C)
void eng_0608656C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit4_check(c, m, B4_0608656C);
}
SH2_BODY(eng_06084788, vs::F_06084788)
void eng_06084788(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit4_check(c, m, B4_06084788);
}
// 0608A1B6: its case of the third word's 0x04 (the frame pushed, R14 = the actor): the first command's
// second setter when its byte is complete, else R0 = 0.
SH2_BODY(eng_0608A178, vs::F_0608A178, vs::F_0608A1B6)
void eng_0608A178(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const bit4_kind &k = B4_0608A178;
    if (entry == vs::F_0608A1B6) {
        if (done(c, k.first))
            return start(c, *k.saves, 0, img(m, k.slot8_4), img(m, k.entry + 0x34), k.first);
        return finish(c, *k.saves, 0, 0);
    }
    bit4_check(c, m, k);
}

namespace {

// The check dispatcher of a kind: its five checks (`bit4` 0: bit 4 runs nothing); `body` is the entry
// after the prologue (R14 pushed, R14 = R4 and R0 = 275 set), 0 for a kind that has no such entry.
struct dispatch_kind {
    uint32_t entry, body, bit0, bit2, bit4, bit1, bit3;
    uint8_t rets[5] = {0x1C, 0x2C, 0x40, 0x54, 0x68};  // return points of the checks, in calling order
    uint32_t after_bit4 = 0;  // the entry after bit 4's check (the frame pushed, R0 its result), 0: none
};
const dispatch_kind D_06086624{
    vs::F_06086624, 0, vs::F_06085EC6, vs::F_06086350, vs::F_0608656C, vs::F_06086074, vs::F_060862CA};
const dispatch_kind D_06084858{vs::F_06084858, vs::F_0608485E, vs::F_06083F9A, vs::F_06084462,
                               vs::F_06084788, vs::F_0608415A, vs::F_060843B0};
const dispatch_kind D_0608A214{vs::F_0608A214, vs::F_0608A21A, vs::F_0608999A, vs::F_06089E5E,
                               vs::F_0608A178, vs::F_06089B52, vs::F_06089DAE, {0x1C, 0x2C, 0x40, 0x54, 0x68},
                               vs::F_0608A24C};
const dispatch_kind D_0608E008{vs::F_0608E008, 0,
                               vs::F_0608D766, vs::F_0608DC06,
                               vs::F_0608DEE4, vs::F_0608D91C,
                               vs::F_0608DB80, {0x1A, 0x26, 0x38, 0x4A, 0x5C}};
const dispatch_kind D_0608B1F6{
    vs::F_0608B1F6, 0, vs::F_0608AE62, vs::F_0608B1CA, vs::F_0608B1F2, vs::F_0608AFDE, vs::F_0608B158};
const dispatch_kind D_0608B1F6_NO_BIT4{vs::F_0608B1F6, 0, vs::F_0608AE62, vs::F_0608B1CA, 0, vs::F_0608AFDE,
                                       vs::F_0608B158};

// Nothing while a reaction is pending (+275); then the checks of the bits of +273 (read again before
// each test) in the order 0, 2, 4, 1, 3. Bit 0's result is not looked at; a non-zero low byte from bits
// 2, 4 and 1 ends the run. R0 = that byte (or bit 3's) sign-extended, else the flag byte.
void dispatch(sh2_ctx *c, const sh2_reloc *m, const dispatch_kind &k, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06086624;
    if (k.after_bit4 != 0 && entry == k.after_bit4) goto after_bit4;
    {
        bool mid = k.body != 0 && entry == k.body;
        push_saves(c, S, mid ? 1 : 0);
        if (!mid) {
            c->r[14] = c->r[4];
            c->r[0] = 275;
        }
        c->r[0] = rds8(c->r[14] + c->r[0]);
        if (c->r[0] != 0) return finish(c, S, 0, c->r[0]);
        c->r[0] = rds8(c->r[14] + act::CHECKS);
        if (c->r[0] & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, k.bit0), img(m, k.entry + k.rets[0]));
        }
        c->r[0] = rds8(c->r[14] + act::CHECKS);
        if (c->r[0] & 0x04u) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, k.bit2), img(m, k.entry + k.rets[1]));
            c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
            if (c->r[0] != 0) return finish(c, S, 0, c->r[0]);
        }
        c->r[0] = rds8(c->r[14] + act::CHECKS);
        if (k.bit4 != 0 && (c->r[0] & 0x10u)) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, k.bit4), img(m, k.entry + k.rets[2]));
            goto after_bit4;
        }
        goto bit1;
    }
after_bit4:
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    if (c->r[0] != 0) return finish(c, S, 0, c->r[0]);
bit1:
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, k.bit1), img(m, k.entry + k.rets[3]));
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) return finish(c, S, 0, c->r[0]);
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, k.bit3), img(m, k.entry + k.rets[4]));
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    }
    finish(c, S, 0, c->r[0]);
}

}  // namespace

// 06086624 and 06084858 (with its body entry 0608485E): the check dispatchers.
SH2_BODY(eng_06086624, vs::F_06086624)
void eng_06086624(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    dispatch(c, m, D_06086624, entry);
}
SH2_BODY(eng_06084858, vs::F_06084858, vs::F_0608485E)
void eng_06084858(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    dispatch(c, m, D_06084858, entry);
}
SH2_BODY(eng_0608A214, vs::F_0608A214, vs::F_0608A21A, vs::F_0608A24C)
void eng_0608A214(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    dispatch(c, m, D_0608A214, entry);
}
SH2_BODY(eng_0608E008, vs::F_0608E008)
void eng_0608E008(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    dispatch(c, m, D_0608E008, entry);
}
SH2_BODY(eng_0608B1F6, vs::F_0608B1F6)
void eng_0608B1F6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    dispatch(c, m, D_0608B1F6, entry);
}
// The fifth kind's check dispatcher without a check of bit 4 (TVS.BIN's copy): bit 4 set starts nothing
// and the checks of bits 1 and 3 follow.
void eng_checks_without_bit4(sh2_ctx *c, const sh2_reloc *m) {
    dispatch(c, m, D_0608B1F6_NO_BIT4, D_0608B1F6_NO_BIT4.entry);  // entered at its head
}

namespace {
const struct {
    uint8_t mode;
    uint32_t routine, ret;
} kind3_mode[] = {
    {26, vs::F_06085528, 0x060866A6u}, {27, vs::F_06085612, 0x060866B0u}, {29, vs::F_06085764, 0x060866BAu},
    {30, vs::F_06085840, 0x060866C4u}, {33, vs::F_06085B84, 0x060866CEu}, {39, vs::F_06085492, 0x060866D8u},
    {40, vs::F_060854DC, 0x060866E2u}, {0, vs::F_0606A534, 0x060866ECu},
};
}  // namespace

// 0608668A: the motion dispatcher: the kind's own routines of modes 26, 27, 29, 30, 33, 39 and 40,
// the shared motion step for every other mode; then the re-run of the checks when +274 is 1.
SH2_BODY(eng_0608668A, vs::F_0608668A)
void eng_0608668A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06086624;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    c->r[1] = 0;
    while (kind3_mode[c->r[1]].mode != 0 && kind3_mode[c->r[1]].mode != c->r[0]) ++c->r[1];
    c->r[4] = c->r[14];
    GCALL(c, img(m, kind3_mode[c->r[1]].routine), img(m, kind3_mode[c->r[1]].ret));
    c->r[0] = rds8(c->r[14] + act::RERUN);
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06086624), img(m, 0x060866FCu));
        c->r[0] = 274;
        wr8(c->r[14] + c->r[0], 0);
    }
    finish(c, S, 0, c->r[0]);
}

namespace {

// The reaction step of a kind: a knocked-back actor (actions R3 to 98, falling back) recovers on a
// press of 0x04; then the reaction byte +275 picks the kind's own reactions or the shared ones. `mid1`
// and `mid2` are the entries of a push chain (R0 = 86 set, then R14 pushed and R3 = 96 set), 0 where
// the kind has none.
struct reaction_kind {
    uint32_t entry, mid1, mid2, on54, on184, on220;
    bool bound_in_chain;  // R3 = 96 is set on the way (the body takes it from R3)
    uint8_t ret = 0x2A;   // return point of the recovery's setter
    uint32_t press = 0;   // the entry at the press test of the recovery (0: none)
};
const reaction_kind R_06086722{
    vs::F_06086722, vs::F_06086724, vs::F_06086728, vs::F_06085216, vs::F_060851AE, vs::F_06085304, true};
const reaction_kind R_06084990{vs::F_06084990, 0, 0, vs::F_06082646, vs::F_06082192, 0, false, 0x2A,
                               vs::F_060849B0};
const reaction_kind R_0608A3B8{vs::F_0608A3B8, 0, vs::F_0608A3BC, vs::F_06086F76, vs::F_06086F9E, 0, false};
const reaction_kind R_0608E1B8{vs::F_0608E1B8, 0, vs::F_0608E1BC, vs::F_0608BA8A,
                               vs::F_0608BA56, 0, false,          0x30};

// The press entry (`press`) is the recovery's second half, which a copy of the routine reaches by a
// plain jump: the frame pushed, R14 = the actor as found; it tests the press itself.
void reaction(sh2_ctx *c, const sh2_reloc *m, const reaction_kind &k, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06086624;
    if (k.press != 0 && entry == k.press) goto press;
    if (entry == k.entry) c->r[0] = 86;
    if (!k.bound_in_chain || entry != k.mid2) c->r[3] = 96;
    push_saves(c, S, k.mid2 != 0 && entry == k.mid2 ? 1 : 0);
    c->r[14] = c->r[4];
    c->r[2] = rd8(c->r[14] + c->r[0]);
    if (c->r[2] >= c->r[3] && c->r[2] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0) {
    press:
        if (rd16(c->r[14] + act::PRESSED) & 0x04u) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C23C), img(m, k.entry + k.ret));
        }
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    uint32_t target = c->r[0] == 54               ? k.on54
                      : c->r[0] == 184            ? k.on184
                      : c->r[0] == 220 && k.on220 ? k.on220
                                                  : 0;
    tail(c, S, target ? img(m, target) : img(m, vs::F_0606A638));
}

}  // namespace

// 06086722 (a push chain to 06086728) and 06084990: the reaction steps.
SH2_BODY(eng_06086722, vs::F_06086722, vs::F_06086724, vs::F_06086728)
void eng_06086722(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    reaction(c, m, R_06086722, entry);
}
SH2_BODY(eng_06084990, vs::F_06084990, vs::F_060849B0)
void eng_06084990(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    reaction(c, m, R_06084990, entry);
}
SH2_BODY(eng_0608A3B8, vs::F_0608A3B8, vs::F_0608A3BC)
void eng_0608A3B8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    reaction(c, m, R_0608A3B8, entry);
}
SH2_BODY(eng_0608E1B8, vs::F_0608E1B8, vs::F_0608E1BC)
void eng_0608E1B8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    reaction(c, m, R_0608E1B8, entry);
}

namespace {

// The spell-casting kind's checks: bit 1 (the flash on 0x4000, the dashes of slots 2 and 3, the back
// step of slot 4, the presses by direction with its own hit box), bit 3, bit 2 (slot 1, slot 11, then
// the third word's groups, slots 10 and 8 read in advance; the flash with the kind's second data) and
// bit 4 (slot 10 with 0x01 or 0x04).
const bit1_kind B1_06091270{vs::F_06091270,
                            vs::FLASH_1,
                            vs::F_0608E92A,
                            vs::F_0608E95C,
                            vs::F_0606C068,
                            vs::F_0608E9F2,
                            vs::F_0606C068,
                            vs::F_0608EA28,
                            vs::F_0606C150,
                            vs::F_0606C0CC,
                            vs::F_0606C150,
                            vs::F_0606C0CC,
                            {8, 0xFFC8, 0, 32, 8, 0xFFC8, 32, 0, 0xFFC8}};
const bit3_kind B3_060914CA{vs::F_060914CA, vs::F_0606BFD0, vs::F_0606C1F8,
                            vs::F_0608EACC, vs::F_0606C1F8, vs::F_0608EA90};
const bit4_kind B4_060917F4{vs::F_060917F4, vs::F_0608EC28, vs::F_0608EC58, 0, 0, 330, &vs::SAVES_06085492};
const bit2_kind SPELL_BIT2{{vs::F_06091550, 0, 0, 0},
                           vs::SAVES_06086350,
                           294,
                           334,
                           vs::F_0608EBDC,
                           0,
                           {330, 322, 0, 0},
                           {{0x0001, {{330, 0, -1, vs::F_0608EC28}, {322, 1, -1, vs::F_0608EAEE}}},
                            {0x0004,
                             {{330, 0, -1, vs::F_0608EC58},
                              {346, -1, 0, vs::F_0608EB7A},
                              {350, -1, 1, vs::F_0608EB7A},
                              {322, 1, -1, vs::F_0608EB34}}},
                            {0x1000,
                             {{330, 0, -1, vs::F_0608ECDC},
                              {354, -1, 0, vs::F_0608EDE4},
                              {358, -1, 1, vs::F_0608EDE4},
                              {346, -1, 0, vs::F_0608EC88},
                              {350, -1, 1, vs::F_0608EC88},
                              {322, 1, -1, vs::F_0608ED72}}}},
                           vs::SPELL_FLASH_2,
                           0xFFFFC000u,
                           {},
                           true,
                           8};

}  // namespace

SH2_BODY(eng_06091270, vs::F_06091270)
void eng_06091270(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit1_check(c, m, B1_06091270);
}
// The same check in the copy whose box request has +16 = 8 and +22 = 0.
void eng_spell_bit1_low_box(sh2_ctx *c, const sh2_reloc *m) {
    static const bit1_kind K = [] {
        bit1_kind k = B1_06091270;
        k.box[5] = 8;
        k.box[8] = 0;
        return k;
    }();
    bit1_check(c, m, K);
}
SH2_BODY(eng_060914CA, vs::F_060914CA)
void eng_060914CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit3_check(c, m, B3_060914CA);
}
SH2_BODY(eng_06091550, vs::F_06091550)
void eng_06091550(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    bit2_groups(c, m, SPELL_BIT2, entry);
}
SH2_BODY(eng_060917F4, vs::F_060917F4)
void eng_060917F4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bit4_check(c, m, B4_060917F4);
}
