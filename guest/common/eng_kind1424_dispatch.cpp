// Fighter kind of 060A1424: the frame-level dispatch. The move-input check steps the five standard button
// sequences and the kind's own slots 8 to 14; the check step runs the move choosers that the check flags
// +273 enable (none while a reaction is pending); the motion step runs the kind's own motion modes 26..47
// through the module's table of block offsets (the shared motion step for every other mode) and, when
// the routine set the re-run flag +274 to 1, the check step once more. The reaction step starts the
// kind's two own reactions and hands every other one to the shared dispatch.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SM = vs::SAVES_060A4C6E;  // R14, R13, PR
const sh2_saves &S = vs::SAVES_060A51E8;   // R14, PR

// The kind's motion modes 26..47 in table order: the routine each block calls.
constexpr uint32_t MODE_ROUTINES[22] = {
    vs::F_060A19E6, vs::F_060A1A62, vs::F_060A1B98, vs::F_060A1A30, vs::F_060A1DA4, vs::F_060A1E7A,
    vs::F_060A1F88, vs::F_060A21DE, vs::F_060A23C0, vs::F_060A2506, vs::F_060A265E, vs::F_060A27B0,
    vs::F_060A298E, vs::F_060A2BE2, vs::F_060A2CF0, vs::F_060A2F40, vs::F_060A3224, vs::F_060A32D4,
    vs::F_060A33CE, vs::F_060A3696, vs::F_060A3904, vs::F_060A3B30};
constexpr uint32_t FIRST_BLOCK = 46, BLOCK_SIZE = 10;  // block k at 060A526E + 46 + 10k

}  // namespace

// 060A4C6E: R14 the fighter, R13 the matcher; each slot's call loads R5 (the table) and R6 (the slot)
// and sets R4 = R14 in its delay slot. 060A4C72 finds R14 and R13 pushed and pushes PR on; 060A4C9C is
// the return point after slot 11 (R13 as found).
SH2_BODY(eng_060A4C6E, vs::F_060A4C6E, vs::F_060A4C72, vs::F_060A4C9C)
void eng_060A4C6E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A4C9C) goto eC9C;
    push_saves(c, SM, entry == vs::F_060A4C72 ? 2 : 0);
    c->r[3] = img(m, vs::F_0606DF66);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A4C7Au));
    c->r[13] = img(m, vs::F_06069058);
    c->r[5] = img(m, vs::KIND3_COMMANDS_8);
    c->r[6] = 8;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A4C84u));
    c->r[5] = img(m, vs::KIND3_COMMANDS_11);
    c->r[6] = 9;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A4C8Cu));
    c->r[5] = img(m, vs::KIND4_COMMANDS_8);
    c->r[6] = 10;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A4C94u));
    c->r[5] = img(m, vs::KIND4_COMMANDS_9);
    c->r[6] = 11;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, vs::F_060A4C9C));
eC9C:
    c->r[5] = img(m, vs::KIND4_COMMANDS_18);
    c->r[6] = 12;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A4CA4u));
    c->r[5] = img(m, vs::KIND4_COMMANDS_19);
    c->r[6] = 13;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A4CACu));
    c->r[5] = img(m, vs::COMMANDS_8);
    c->r[6] = 14;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A4CB4u));
    pop_saves(c, SM);
    RTS(c);
}

// 060A51E8: the check flags +273 are read again before each test (R0 = 273, T from the bit test). The
// basic-move chooser's result is not looked at; a sequence or command chooser that started an action
// (low byte non-zero) ends the step. 060A51F0 reads the reaction byte at +R0 as found; 060A5200 is the
// basic-move call's slot (R4 = R14, the call not made); 060A520E and 060A523C the return points after
// the sequence and special-button choosers (R0 their result); 060A5220 reads the flags for the command
// bit with R0 = 273 as found; 060A523E the last test (T = R0 == 0).
SH2_BODY(eng_060A51E8, vs::F_060A51E8, vs::F_060A51F0, vs::F_060A5200, vs::F_060A520E, vs::F_060A5220,
         vs::F_060A523C, vs::F_060A523E)
void eng_060A51E8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A51F0) goto e1F0;
    if (entry == vs::F_060A5200) {
        c->r[4] = c->r[14];
        goto e202;
    }
    if (entry == vs::F_060A520E) goto e20E;
    if (entry == vs::F_060A5220) goto e220;
    if (entry == vs::F_060A523C) goto e23C;
    if (entry == vs::F_060A523E) goto e23E;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[0] = act::REACTION;
    push(c, c->pr);
e1F0:
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 0;
    if (!c->t) goto out;
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x01u) == 0;
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A4CBC), img(m, 0x060A5202u));
    }
e202:
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x04u) == 0;
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A50AA), img(m, vs::F_060A520E));
    e20E:
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        c->t = c->r[0] == 0;
        if (!c->t) goto out;
    }
    c->r[0] = act::CHECKS;
e220:
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x02u) == 0;
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A4E6A), img(m, 0x060A522Au));
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        c->t = c->r[0] == 0;
        if (!c->t) goto out;
    }
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x08u) == 0;
    if (c->t) goto out;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060A5038), img(m, vs::F_060A523C));
e23C:
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
e23E:
    c->t = c->r[0] == 0;
out:
    pop_saves(c, S);
    RTS(c);
}

// 060A524A: i = mode - 26 (unsigned); above 21 the shared motion step. Otherwise the table word off
// takes the step to the block at 060A526E + off (R0 = off, R1 = 2i): each known block loads R3 with its
// routine and calls it with R4 = R14; a word that is none of the 22 goes on at the computed address.
// 060A52B6 (after mode 28), 060A52CA (after mode 30) and every block's return go on to the re-run
// test; 060A52BA is mode 29's block; 060A52CC the no-op slot closing mode 30's block, which falls into
// mode 31's; 060A532A and 060A5370 the calls through R3 as found (modes 40 and 47); 060A53E8 the return.
SH2_BODY(eng_060A524A, vs::F_060A524A, vs::F_060A52B6, vs::F_060A52BA, vs::F_060A52CA, vs::F_060A52CC,
         vs::F_060A532A, vs::F_060A5370, vs::F_060A53E8)
void eng_060A524A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t k;
    if (entry == vs::F_060A52B6 || entry == vs::F_060A52CA) goto rerun;
    if (entry == vs::F_060A52BA) {
        k = 3;
        goto block;
    }
    if (entry == vs::F_060A52CC) {
        k = 5;
        goto block;
    }
    if (entry == vs::F_060A532A || entry == vs::F_060A5370) {
        k = entry == vs::F_060A532A ? 14 : 21;
        goto call;
    }
    if (entry == vs::F_060A53E8) goto e3E8;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION;
    c->r[0] = rd8(c->r[14] + c->r[0]) - 26u;
    if (c->r[0] > 21) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606A534), img(m, 0x060A53D6u));
        goto rerun;
    }
    c->r[1] = c->r[0] + c->r[0];
    c->r[0] = (uint32_t)rds16(img(m, vs::KIND1424_MODES) + c->r[1]);
    k = (c->r[0] - FIRST_BLOCK) / BLOCK_SIZE;
    if (c->r[0] < FIRST_BLOCK || (c->r[0] - FIRST_BLOCK) % BLOCK_SIZE != 0 || k > 21) {
        GJUMP(c, img(m, vs::KIND1424_BLOCKS) + c->r[0]);
        return;
    }
block:
    c->r[3] = img(m, MODE_ROUTINES[k]);
call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, vs::KIND1424_BLOCKS + FIRST_BLOCK + BLOCK_SIZE * k + 6));
rerun:
    c->r[0] = act::RERUN;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 1;
    if (c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A51E8), img(m, 0x060A53E2u));
        c->r[0] = act::RERUN;
        c->r[3] = 0;
        wr8(c->r[14] + c->r[0], c->r[3]);
    }
e3E8:
    pop_saves(c, S);
    RTS(c);
}

// 060A53EE: in actions 96..98 with the x acceleration negative and button 0x04 newly pressed, the kind's
// starter 192/28 first (a plain call). Then the reaction r = +275 (R4): with r set, the points +242
// negative and the fighter on its floor, 64/29; r = 184, 184/27; any other (0 included) the shared
// reaction dispatch; each a jump with the frame popped and R4 = the fighter. 060A542E branches on T
// (+242 >= 0) with R4 = r; 060A5432 is the floor test with R0 = 120 and R4 = r as found; 060A545C the
// jump to the shared dispatch.
SH2_BODY(eng_060A53EE, vs::F_060A53EE, vs::F_060A542E, vs::F_060A5432, vs::F_060A545C)
void eng_060A53EE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t to;
    if (entry == vs::F_060A542E) goto e42E;
    if (entry == vs::F_060A5432) goto e432;
    if (entry == vs::F_060A545C) goto e45C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::ACTION;
    c->r[3] = rd8(c->r[14] + c->r[0]);
    if (c->r[3] >= 96 && c->r[3] <= 98) {
        c->r[0] = act::AX;
        if ((int32_t)rd32(c->r[14] + c->r[0]) < 0) {
            c->r[0] = act::PRESSED;
            c->r[0] = (uint32_t)rds16(c->r[14] + c->r[0]);
            if ((c->r[0] & 0x04u) != 0) {
                c->r[4] = c->r[14];
                GCALL(c, img(m, vs::F_060A14CA), img(m, 0x060A541Eu));
            }
        }
    }
    c->r[0] = act::REACTION;
    c->r[4] = rd8(c->r[14] + c->r[0]);
    if (c->r[4] == 0) goto e44C;
    c->r[0] = act::POINTS;
    c->r[0] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->t = (int32_t)c->r[0] >= 0;
e42E:
    if (c->t) goto e44C;
    c->r[0] = act::FLOOR;
e432:
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    if (c->r[3] == c->r[2]) {
        to = img(m, vs::F_060A1522);
        goto jump;
    }
e44C:
    if (c->r[4] == 184) {
        to = img(m, vs::F_060A1496);
        goto jump;
    }
e45C:
    to = img(m, vs::F_0606A638);
jump:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, to);
}
