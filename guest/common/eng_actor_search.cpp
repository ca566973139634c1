// Opponent searches over the kernel's actor table and the turn toward a target through the simulated
// pad record. A candidate is never one of no side (255), nor one with negative points A in an action
// of 96 to 159.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

enum rule : uint8_t { OPPONENT, SAME_SIDE, PLAYER };
struct search {
    uint32_t entry;
    rule who;
    uint32_t slots;
};
const search S_0606FB20{vs::F_0606FB20, OPPONENT, 32};
const search S_0606FC0C{vs::F_0606FC0C, SAME_SIDE, 32};
const search S_0606FCF4{vs::F_0606FCF4, PLAYER, 3};

// Candidate a in slot `slot` for searcher me.
bool eligible(const search &s, uint32_t me, uint32_t a, uint32_t slot) {
    if (a == 0) return false;
    if (s.who == PLAYER && (a == me || (int32_t)rds8(k0::STORY_PARTY + slot) < 0)) return false;
    if (s.who == OPPONENT && rd8(a + act::SIDE) == rd8(me + act::SIDE)) return false;
    if (s.who == SAME_SIDE && rd8(a + act::SIDE) != rd8(me + act::SIDE)) return false;
    if (rd8(a + act::SIDE) == 255) return false;
    if ((int32_t)rds16(a + act::POINTS) < 0 && rd8(a + act::ACTION) >= 96 && rd8(a + act::ACTION) <= 159)
        return false;
    return true;
}

// The nearest eligible candidate by |dX| + |dheight| + |ddepth| (kernel absolute values); an equal sum
// keeps the earlier slot. R12 = the best, R11, R10, R9 = its distances, the candidate's in three stack
// words; R0 = the best or 0.
void nearest(sh2_ctx *c, const sh2_reloc *m, const search &s) {
    push_saves(c, vs::SAVES_0606FB20);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[11] = c->r[10] = c->r[9] = 0x2AAA0000u;
    for (c->r[13] = 0; c->r[13] < s.slots; ++c->r[13]) {
        c->r[8] = rd32(k0::STORY_ACTORS + 4 * c->r[13]);
        if (!eligible(s, c->r[14], c->r[8], c->r[13])) continue;
        c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[8] + 124);
        GCALL(c, k0::F_0601BBBC, img(m, s.entry + 0x5E));
        wr32(c->r[15], c->r[0]);
        c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[8] + 128);
        GCALL(c, k0::F_0601BBBC, img(m, s.entry + 0x6A));
        wr32(c->r[15] + 4, c->r[0]);
        c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[8] + 132);
        GCALL(c, k0::F_0601BBBC, img(m, s.entry + 0x76));
        wr32(c->r[15] + 8, c->r[0]);
        c->r[1] = rd32(c->r[15]) + rd32(c->r[15] + 4) + rd32(c->r[15] + 8);
        if ((int32_t)c->r[1] < (int32_t)(c->r[11] + c->r[10] + c->r[9])) {
            c->r[12] = c->r[8];
            c->r[11] = rd32(c->r[15]);
            c->r[10] = rd32(c->r[15] + 4);
            c->r[9] = rd32(c->r[15] + 8);
        }
    }
    c->r[0] = c->r[12];
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_0606FB20);
    RTS(c);
}

}  // namespace

SH2_BODY(eng_0606FB20, vs::F_0606FB20)
void eng_0606FB20(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    nearest(c, m, S_0606FB20);
}
SH2_BODY(eng_0606FC0C, vs::F_0606FC0C)
void eng_0606FC0C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    nearest(c, m, S_0606FC0C);
}
SH2_BODY(eng_0606FCF4, vs::F_0606FCF4)
void eng_0606FCF4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    nearest(c, m, S_0606FCF4);
}

// 0606FFF6 (canonical): actor R4 turns toward target R5: held +418 = 0x80 (newly pressed +420 = 0) when
// the target lies at larger X and the actor faces smaller X (facing 1); 0x40 when it lies at smaller X
// and the actor faces larger X (facing 0); nothing otherwise. 06070016 is entered with R6 = the target's
// X and R7 = the actor's X.
SH2_BODY(eng_0606FFF6, vs::F_0606FFF6, vs::F_06070016)
void eng_0606FFF6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    (void)m;
    if (entry != vs::F_06070016) {
        c->r[6] = rd32(c->r[5] + 124);
        c->r[7] = rd32(c->r[4] + act::X);
    }
    c->r[3] = rd8(c->r[4] + act::FACING);
    if ((int32_t)c->r[7] < (int32_t)c->r[6] && c->r[3] == 1) {
        wr16(c->r[4] + act::HELD, 0x0080);
        wr16(c->r[4] + act::PRESSED, 0);
        RTS(c);
    }
    if ((int32_t)c->r[7] > (int32_t)c->r[6] && c->r[3] == 0) {
        wr16(c->r[4] + act::HELD, 0x0040);
        wr16(c->r[4] + act::PRESSED, 0);
    }
    RTS(c);
}

namespace {

const search R_0606FDFA{vs::F_0606FDFA, OPPONENT, 32};
const search R_0606FE9C{vs::F_0606FE9C, SAME_SIDE, 32};
const search R_0606FF64{vs::F_0606FF64, PLAYER, 3};

// A random eligible candidate of searcher R4, its frame already pushed: the candidates in slot order in
// a stack array of one word per slot, the count in R14, the slot in R13, the candidate in R12; no draw when
// there is none (R0 = 0), else candidate (random number mod count), the remainder unsigned by the kernel.
void random_pick(sh2_ctx *c, const sh2_reloc *m, const search &s, const sh2_saves &saves) {
    c->r[15] -= 4 * s.slots;
    c->r[14] = 0;
    for (c->r[13] = 0; c->r[13] < s.slots; ++c->r[13]) {
        c->r[12] = rd32(k0::STORY_ACTORS + 4 * c->r[13]);
        if (!eligible(s, c->r[4], c->r[12], c->r[13])) continue;
        wr32(c->r[15] + 4 * c->r[14], c->r[12]);
        ++c->r[14];
    }
    if (c->r[14] == 0) {
        c->r[0] = 0;
    } else {
        GRANDOM_MOD(c, c->r[14], img(m, s.entry + 0x70), img(m, s.entry + 0x7A));
        c->r[0] = rd32(c->r[15] + 4 * c->r[0]);
    }
    c->r[15] += 4 * s.slots;
    pop_saves(c, saves);
    RTS(c);
}

// The push chains of the two chained searches: the first entry sets R5 = 0 (the player search also R6
// = the status bytes); each following entry pushes one register of the frame, two of them also start
// the count R14 and the slot R13 from R5; the body entry pushes PR. `from` = the saves already pushed.
// copy_at = the index of the save whose entry also copies R5 into the register it pushed.
void random_chain(sh2_ctx *c, const sh2_reloc *m, const search &s, int from, int copy_at) {
    push_saves(c, vs::SAVES_0606FDEA, from);
    if (from <= copy_at) c->r[14 - copy_at] = c->r[5];
    if (from <= copy_at + 1) c->r[13 - copy_at] = c->r[5];
    random_pick(c, m, s, vs::SAVES_0606FDEA);
}

}  // namespace

// 0606FDEA (canonical): random opponent of actor R4 (R5 = 0 first); the chain entries 0606FDEC to
// 0606FDF8 each push one register more, the first two also copying R5 (R14, R13); 0606FDFA the body.
SH2_BODY(eng_0606FDEA, vs::F_0606FDEA, vs::F_0606FDEC, vs::F_0606FDF0, vs::F_0606FDF4, vs::F_0606FDF6,
         vs::F_0606FDF8, vs::F_0606FDFA)
void eng_0606FDEA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int from = 0;
    if (entry == vs::F_0606FDEA)
        c->r[5] = 0;
    else if (entry == vs::F_0606FDF0)
        from = 1;
    else if (entry == vs::F_0606FDF4)
        from = 2;
    else if (entry == vs::F_0606FDF6)
        from = 3;
    else if (entry == vs::F_0606FDF8)
        from = 4;
    else if (entry == vs::F_0606FDFA)
        from = 5;
    random_chain(c, m, R_0606FDFA, from, 0);
}

// 0606FE9C (canonical): random actor of R4's own side (R4 itself included).
SH2_BODY(eng_0606FE9C, vs::F_0606FE9C)
void eng_0606FE9C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0606FE9C);
    random_pick(c, m, R_0606FE9C, vs::SAVES_0606FE9C);
}

// 0606FF52 (canonical): random player character other than R4 (R5 = 0 and R6 = the status bytes
// first); 0606FF56 pushes R14, 0606FF58 and 0606FF5C push R13 and R12 and copy R5 into them; the body
// counts in R14 and R13 like the other searches.
SH2_BODY(eng_0606FF52, vs::F_0606FF52, vs::F_0606FF56, vs::F_0606FF58, vs::F_0606FF5C, vs::F_0606FF60,
         vs::F_0606FF62, vs::F_0606FF64)
void eng_0606FF52(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int from = 0;
    if (entry == vs::F_0606FF52) {
        c->r[5] = 0;
        c->r[6] = k0::STORY_PARTY;
    } else if (entry == vs::F_0606FF58)
        from = 1;
    else if (entry == vs::F_0606FF5C)
        from = 2;
    else if (entry == vs::F_0606FF60)
        from = 3;
    else if (entry == vs::F_0606FF62)
        from = 4;
    else if (entry == vs::F_0606FF64)
        from = 5;
    random_chain(c, m, R_0606FF64, from, 1);
}
