// Control routines of the third character kind, each on actor R4: its command recognisers, the five
// command checks selected by the check-flag byte +273, the check dispatcher, the motion dispatcher and
// the reaction step. A check that starts a move calls the move's setter, clears the completed byte of
// the command it used and returns R0 = 1; the standing checks of bit 0 end in a tail jump instead.
// Pad words: +418 held, +420 newly pressed, +422 the third word; D = the held directions (+418 & 0xF0).
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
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

// The setter of a move on actor R14 (mapped addresses), then the completed byte at +slot (0: none) cleared, R0 = 1.
void start(sh2_ctx *c, const sh2_saves &saves, uint32_t locals, uint32_t setter, uint32_t ret, uint32_t slot = 0) {
    c->r[4] = c->r[14];
    GCALL(c, setter, ret);
    if (slot) {
        c->r[0] = slot;
        wr8(c->r[14] + c->r[0], 0);
    }
    finish(c, saves, locals, 1);
}

using rest_fn = void (*)(sh2_ctx *, const sh2_reloc *);

// The animation object of the checks: a 212-byte run (handler 06078004) owned by actor R14, with the
// animation data `block` (mapped, as is the return point `ret`); then action 52 and R0 = 1. When no run is free, `failed` goes on (or R0 = 0).
void flash(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &saves, uint32_t locals, uint32_t block, uint32_t ret,
           rest_fn failed) {
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, ret);
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, eng::F_06078004);
    GCALL(c, k0::F_06009478, ret + 12);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        if (failed) {
            failed(c, m);
            return;
        }
        finish(c, saves, locals, 0);
        return;
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, eng::F_0606DDF4), ret + 20);
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, eng::F_0606DDFC), ret + 28);
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, eng::F_0606DE32), ret + 36);
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, eng::F_0606DE54), ret + 44);
    wr32(c->r[13] + 136, 0);
    c->r[2] = rds16(c->r[14] + 168);
    c->macl = c->r[2] * 0xFFFFC000u;
    wr32(c->r[13] + 140, c->macl);
    wr32(c->r[13] + 144, 0);
    wr16(c->r[13] + 164, rd16(c->r[14] + 164));
    wr16(c->r[13] + 174, rd16(c->r[14] + 174));
    wr32(c->r[13] + 8, c->r[14]);
    wr32(c->r[13] + 12, block);
    c->r[4] = c->r[14];
    GCALL(c, img(m, eng::F_0606D67A), ret + 80);
    finish(c, saves, locals, 1);
}

bool done(sh2_ctx *c, uint32_t slot) { return rds8(c->r[14] + slot) == 1; }

}  // namespace

namespace {
const struct {
    uint32_t slot, table, ret;
} kind3_slot[] = {
        {8, eng::KIND3_COMMANDS_8, 0x06085E9Au},   {10, eng::KIND3_COMMANDS_10, 0x06085EA4u},
        {11, eng::KIND3_COMMANDS_11, 0x06085EAEu}, {12, eng::KIND3_COMMANDS_12, 0x06085EB8u},
        {14, eng::KIND3_COMMANDS_14, 0x06085EC2u}, {15, eng::KIND3_COMMANDS_15, 0x06085ECCu},
};
}  // namespace

// 06085E80 (a push chain to 06085E84): the standard recognisers, then the kind's own slots 8 to 15.
void eng_06085E80(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    push_saves(c, eng::SAVES_06085E80, entry == eng::F_06085E84 ? 2 : entry == eng::F_06085E82 ? 1 : 0);
    c->r[14] = c->r[4];
    GCALL(c, img(m, eng::F_0606DF66), img(m, 0x06085E8Eu));
    for (c->r[13] = 0; c->r[13] < 6; ++c->r[13]) {
        c->r[4] = c->r[14];
        c->r[5] = img(m, kind3_slot[c->r[13]].table);
        c->r[6] = kind3_slot[c->r[13]].slot;
        GCALL(c, img(m, eng::F_06069058), img(m, kind3_slot[c->r[13]].ret));
    }
    pop_saves(c, eng::SAVES_06085E80);
    RTS(c);
}

// 06085EC6: the standing checks of bit 0 (the sixth kind enters the same code): depth-plane change,
// guard stances, jump, turns, the low stance, walk and stop, each a tail jump to its setter. R0 = the
// action when nothing starts.
void eng_06085EC6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = eng::SAVES_06085EC6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = rd16(c->r[14] + 418);  // P
    if (c->r[5] & 0xA800u) return tail(c, S, img(m, eng::F_0606D354));
    if (c->r[5] & 0x02u) {
        if (c->r[5] & 0x10u) return tail(c, S, img(m, eng::F_0606BF18));
        if (c->r[5] & 0x20u) return tail(c, S, img(m, eng::F_0606BF74));
        return tail(c, S, img(m, eng::F_0606BEBC));
    }
    c->r[6] = rd8(c->r[14] + 86);    // A
    c->r[7] = rds8(c->r[14] + 187);  // F
    c->r[1] = c->r[5] & 0xF0u;       // D
    if (c->r[6] != 25 && (c->r[5] & 0x10u)) return tail(c, S, img(m, eng::F_0606BC46));
    if (c->r[6] != 17 && rds8(c->r[14] + 272) == 0) {
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[14] + 187, 0);
            return tail(c, S, img(m, eng::F_0606BBA4));
        }
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[14] + 187, 1);
            return tail(c, S, img(m, eng::F_0606BBA4));
        }
    }
    if (c->r[6] == 19) goto low;
    if (rds8(c->r[14] + 272) == 1) {
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[14] + 187, 0);
            return tail(c, S, img(m, eng::F_0606BBEC));
        }
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[14] + 187, 1);
            return tail(c, S, img(m, eng::F_0606BBEC));
        }
    }
    if (c->r[6] == 20) goto rise;
low:
    if (rds8(c->r[14] + 272) == 0 && (c->r[5] & 0x20u)) return tail(c, S, img(m, eng::F_0606BB54));
    if (c->r[6] == 21) goto stop;
rise:
    if (rds8(c->r[14] + 272) == 1 && !(c->r[5] & 0x20u)) return tail(c, S, img(m, eng::F_0606BB7C));
    if ((c->r[6] == 16 || c->r[6] == 1) && rds8(c->r[14] + 272) == 0) {
        if ((c->r[7] == 0 && c->r[1] == 0x80) || (c->r[7] == 1 && c->r[1] == 0x40))
            return tail(c, S, img(m, eng::F_0606BC14));
    }
stop:
    if (c->r[6] == 22 && c->r[1] == 0) return tail(c, S, img(m, eng::F_0606BAF8));
    c->r[0] = c->r[6];
    pop_saves(c, S);
    RTS(c);
}

namespace {

const sh2_saves &S1 = eng::SAVES_06086074;

// The check of bit 1 after the flash: the dash commands of slots 2, 3 and 4, then the presses by the
// held directions (the stack word).
void bit1_rest(sh2_ctx *c, const sh2_reloc *m) {
    c->r[6] = rd8(c->r[14] + 86);
    if (c->r[6] != 23) {
        if (done(c, 298)) {
            wr8(c->r[14] + 187, 0);
            return start(c, S1, 4, img(m, eng::F_06085142), img(m, 0x060860E4u), 298);
        }
        if (done(c, 302)) {
            wr8(c->r[14] + 187, 1);
            return start(c, S1, 4, img(m, eng::F_06085142), img(m, 0x06086100u), 302);
        }
        if (c->r[6] == 24) goto presses;
    }
    if (done(c, 306)) return start(c, S1, 4, img(m, eng::F_06085174), img(m, 0x06086118u), 306);
presses:
    c->r[1] = rd16(c->r[15]);
    c->r[2] = rd16(c->r[14] + 420);
    if (c->r[1] == 0) {
        if (c->r[2] & 0x01u) return start(c, S1, 4, img(m, eng::F_0606C068), img(m, 0x06086138u));
        if (c->r[2] & 0x04u) return start(c, S1, 4, img(m, eng::F_0606C004), img(m, 0x06086148u));
    } else if (c->r[1] == 0x80 || c->r[1] == 0x40) {
        if (c->r[2] & 0x01u) return start(c, S1, 4, img(m, eng::F_0606C09A), img(m, 0x06086160u));
        if (c->r[2] & 0x04u) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, eng::F_0606C036), img(m, 0x06086170u));
            uint32_t B = bss(m, eng::BOX_REQUEST);
            wr8(B + 4, 184);
            wr8(B + 5, 26);
            wr16(B + 6, 8);
            wr16(B + 8, 0xFFC8);
            wr16(B + 10, 0);
            wr16(B + 12, 36);
            wr16(B + 14, 8);
            wr16(B + 16, 8);
            wr16(B + 18, 48);
            wr16(B + 20, 0);
            wr16(B + 22, 0);
            c->r[4] = c->r[14];
            c->r[5] = B;
            GCALL(c, img(m, eng::F_0606F1D8), img(m, 0x060861B6u));
            return finish(c, S1, 4, 1);
        }
    } else if (c->r[1] == 0x20) {
        if (c->r[2] & 0x01u) return start(c, S1, 4, img(m, eng::F_0606C150), img(m, 0x060861CEu));
        if (c->r[2] & 0x04u) return start(c, S1, 4, img(m, eng::F_0606C0CC), img(m, 0x060861DEu));
    }
    if (rd16(c->r[14] + 418) & 0x20u) {
        c->r[2] = rd16(c->r[14] + 420);
        if (c->r[2] & 0x01u) return start(c, S1, 4, img(m, eng::F_0606C150), img(m, 0x060861F6u));
        if (c->r[2] & 0x04u) return start(c, S1, 4, img(m, eng::F_0606C0FE), img(m, 0x06086206u));
    }
    finish(c, S1, 4, 0);
}

}  // namespace

// 06086074: the check of bit 1: a press of 0x4000 (while the first sub-task exists and the kernel mode
// byte is 0) sets off the flash; then the dashes and the attacks by direction.
void eng_06086074(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S1);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr16(c->r[15], rd16(c->r[14] + 418) & 0xF0u);
    if ((rd16(c->r[14] + 420) & 0x4000u) && rd32(eng::SUBTASKS) != 0 && rds8(eng::MODE_BYTE) == 0)
        return flash(c, m, S1, 4, img(m, eng::KIND3_FLASH_1), img(m, 0x060860A0u), bit1_rest);
    bit1_rest(c, m);
}

namespace {
const struct {
    uint16_t bit;
    uint32_t dash, slot8, ret;
} kind3_bit2[] = {
        {0x0001, eng::F_06085332, eng::F_06085290, 0x060863D0u},
        {0x0004, eng::F_06085364, eng::F_060852CA, 0x06086420u},
        {0x1000, eng::F_0608545C, 0, 0x06086470u},
};
}  // namespace

// 06086350: the check of bit 2: slot 1's command, the follow-on of action 162, then the third pad
// word's bits 0x01, 0x04 and 0x1000 with slots 14, 15 and 8 (read once into the stack longwords).
void eng_06086350(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = eng::SAVES_06086350;
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = rd16(c->r[14] + 418) & 0xF0u;
    if (done(c, 294)) return start(c, S, 12, img(m, eng::F_0606D656), img(m, 0x0608636Cu), 294);
    if (rd8(c->r[14] + 86) == 162 && (rd8(c->r[14] + 284) & 7u) != 0 && done(c, 314) && c->r[12] == 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_0608523E), img(m, 0x060863A0u));
        c->r[0] = 314;
        wr8(c->r[14] + c->r[0], 0);
        return finish(c, S, 12, c->r[0]);
    }
    wr32(c->r[15] + 0, rds8(c->r[14] + 346));
    wr32(c->r[15] + 4, rds8(c->r[14] + 350));
    wr32(c->r[15] + 8, rds8(c->r[14] + 322));
    for (const auto &r : kind3_bit2) {
        if (!(rd16(c->r[14] + 422) & r.bit)) continue;
        if (rd32(c->r[15] + 0) == 1) {
            wr8(c->r[14] + 187, 0);
            return start(c, S, 12, img(m, r.dash), img(m, r.ret), 346);
        }
        if (rd32(c->r[15] + 4) == 1) {
            wr8(c->r[14] + 187, 1);
            return start(c, S, 12, img(m, r.dash), img(m, r.ret + 16), 350);
        }
        if (r.slot8 == 0) return flash(c, m, S, 12, img(m, eng::KIND3_FLASH_2), img(m, 0x06086490u), nullptr);
        if (rd32(c->r[15] + 8) == 1) return start(c, S, 12, img(m, r.slot8), img(m, r.ret + 32), 322);
    }
    finish(c, S, 12, 0);
}

// 060862CA: the check of bit 3: guard on the held 0x02, else the presses 0x01 and 0x04 by the held 0x20.
void eng_060862CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = eng::SAVES_060862CA;
    push_saves(c, S);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + 418));
    uint32_t target = 0, ret = 0;
    if (rd16(c->r[15]) & 0x02u) {
        target = img(m, eng::F_0606BFD0), ret = img(m, 0x060862E0u);
    } else {
        c->r[2] = rd16(c->r[4] + 420);
        if (c->r[2] & 0x01u)
            target = img(m, eng::F_0606C1F8), ret = (rd16(c->r[15]) & 0x20u) ? img(m, 0x060862F8u) : img(m, 0x0608631Cu);
        else if (c->r[2] & 0x04u)
            target = (rd16(c->r[15]) & 0x20u) ? img(m, eng::F_0606C1D6) : img(m, eng::F_0606C1B4),
            ret = (rd16(c->r[15]) & 0x20u) ? img(m, 0x06086308u) : img(m, 0x0608632Cu);
    }
    if (target == 0) return finish(c, S, 4, 0);
    GCALL(c, target, ret);
    finish(c, S, 4, 1);
}

// 0608656C: the check of bit 4: slot 8 with the third word's 0x01 or 0x04 (the dives), slot 12 with no
// held direction (action 225).
void eng_0608656C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = eng::SAVES_0608656C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (done(c, 322)) {
        c->r[2] = rd16(c->r[14] + 422);
        if (c->r[2] & 0x01u) return start(c, S, 0, img(m, eng::F_06085396), img(m, 0x0608658Cu), 322);
        if (c->r[2] & 0x04u) return start(c, S, 0, img(m, eng::F_06085404), img(m, 0x060865A0u), 322);
    }
    if (done(c, 338) && (rd16(c->r[14] + 418) & 0xF0u) == 0) return start(c, S, 0, img(m, eng::F_060823FA), img(m, 0x060865BCu), 338);
    finish(c, S, 0, 0);
}

// 06086624: the check dispatcher: nothing while a reaction is pending (+275); then the checks of the
// bits of +273 (read again before each test) in the order 0, 2, 4, 1, 3. Bit 0's result is not looked
// at; a non-zero low byte from bits 2, 4 and 1 ends the run. R0 = that byte (or bit 3's) sign-extended,
// else the flag byte.
void eng_06086624(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = eng::SAVES_06086624;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + 275);
    if (c->r[0] != 0) return finish(c, S, 0, c->r[0]);
    c->r[0] = rds8(c->r[14] + 273);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_06085EC6), img(m, 0x06086640u));
    }
    c->r[0] = rds8(c->r[14] + 273);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_06086350), img(m, 0x06086650u));
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) return finish(c, S, 0, c->r[0]);
    }
    c->r[0] = rds8(c->r[14] + 273);
    if (c->r[0] & 0x10u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_0608656C), img(m, 0x06086664u));
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) return finish(c, S, 0, c->r[0]);
    }
    c->r[0] = rds8(c->r[14] + 273);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_06086074), img(m, 0x06086678u));
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) return finish(c, S, 0, c->r[0]);
    }
    c->r[0] = rds8(c->r[14] + 273);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_060862CA), img(m, 0x0608668Cu));
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    }
    finish(c, S, 0, c->r[0]);
}

namespace {
const struct {
    uint8_t mode;
    uint32_t routine, ret;
} kind3_mode[] = {
        {26, eng::F_06085528, 0x060866A6u}, {27, eng::F_06085612, 0x060866B0u}, {29, eng::F_06085764, 0x060866BAu},
        {30, eng::F_06085840, 0x060866C4u}, {33, eng::F_06085B84, 0x060866CEu}, {39, eng::F_06085492, 0x060866D8u},
        {40, eng::F_060854DC, 0x060866E2u}, {0, eng::F_0606A534, 0x060866ECu},
};
}  // namespace

// 0608668A: the motion dispatcher: the kind's own routines of modes 26, 27, 29, 30, 33, 39 and 40,
// the shared motion step for every other mode; then the re-run of the checks when +274 is 1.
void eng_0608668A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = eng::SAVES_06086624;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + 263);
    c->r[1] = 0;
    while (kind3_mode[c->r[1]].mode != 0 && kind3_mode[c->r[1]].mode != c->r[0]) ++c->r[1];
    c->r[4] = c->r[14];
    GCALL(c, img(m, kind3_mode[c->r[1]].routine), img(m, kind3_mode[c->r[1]].ret));
    c->r[0] = rds8(c->r[14] + 274);
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_06086624), img(m, 0x060866FCu));
        c->r[0] = 274;
        wr8(c->r[14] + c->r[0], 0);
    }
    finish(c, S, 0, c->r[0]);
}

// 06086722 (a push chain to 06086728, R0 = 86 and R3 = 96 set on the way): the reaction step. A
// knocked-back actor (actions R3 to 98, falling back) recovers on a press of 0x04; then the reaction
// byte +275 picks the kind's reactions 54, 184 and 220 or the shared ones.
void eng_06086722(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = eng::SAVES_06086624;
    if (entry == eng::F_06086722) c->r[0] = 86;
    if (entry != eng::F_06086728) c->r[3] = 96;
    push_saves(c, S, entry == eng::F_06086728 ? 1 : 0);
    c->r[14] = c->r[4];
    c->r[2] = rd8(c->r[14] + c->r[0]);
    if (c->r[2] >= c->r[3] && c->r[2] <= 98 && (int32_t)rd32(c->r[14] + 148) < 0 && (rd16(c->r[14] + 420) & 0x04u)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_0606C23C), img(m, 0x0608674Cu));
    }
    c->r[0] = rd8(c->r[14] + 275);
    uint32_t target = c->r[0] == 54    ? img(m, eng::F_06085216)
                      : c->r[0] == 184 ? img(m, eng::F_060851AE)
                      : c->r[0] == 220 ? img(m, eng::F_06085304)
                                       : img(m, eng::F_0606A638);
    tail(c, S, target);
}
