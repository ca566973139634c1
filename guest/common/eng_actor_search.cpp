// Opponent searches over the kernel's actor table and the turn toward a target through the simulated
// pad record. A candidate is never one of no side (255), nor one with negative points A in an action
// of 96 to 159.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

enum rule : uint8_t { OPPONENT, SAME_SIDE, PLAYER };
struct search {
    uint32_t entry;
    rule who;
    uint32_t slots;
};
const search S_0606FB20{eng::F_0606FB20, OPPONENT, 32};
const search S_0606FC0C{eng::F_0606FC0C, SAME_SIDE, 32};
const search S_0606FCF4{eng::F_0606FCF4, PLAYER, 3};

// Candidate R8 in slot R13 for searcher R14.
bool eligible(sh2_ctx *c, const search &s) {
    const uint32_t a = c->r[8];
    if (a == 0) return false;
    if (s.who == PLAYER && (a == c->r[14] || (int32_t)rds8(eng::PARTY + c->r[13]) < 0)) return false;
    if (s.who == OPPONENT && rd8(a + 262) == rd8(c->r[14] + 262)) return false;
    if (s.who == SAME_SIDE && rd8(a + 262) != rd8(c->r[14] + 262)) return false;
    if (rd8(a + 262) == 255) return false;
    if ((int32_t)rds16(a + 242) < 0 && rd8(a + 86) >= 96 && rd8(a + 86) <= 159) return false;
    return true;
}

// The nearest eligible candidate by |dX| + |dheight| + |ddepth| (kernel absolute values); an equal sum
// keeps the earlier slot. R12 = the best, R11, R10, R9 = its distances, the candidate's in three stack
// words; R0 = the best or 0.
void nearest(sh2_ctx *c, const sh2_reloc *m, const search &s) {
    push_saves(c, eng::SAVES_0606FB20);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[11] = c->r[10] = c->r[9] = 0x2AAA0000u;
    for (c->r[13] = 0; c->r[13] < s.slots; ++c->r[13]) {
        c->r[8] = rd32(k0::STORY_ACTORS + 4 * c->r[13]);
        if (!eligible(c, s)) continue;
        c->r[4] = rd32(c->r[14] + 124) - rd32(c->r[8] + 124);
        GCALL(c, k0::F_0601BBBC, img(m, s.entry + 0x5E));
        wr32(c->r[15], c->r[0]);
        c->r[4] = rd32(c->r[14] + 128) - rd32(c->r[8] + 128);
        GCALL(c, k0::F_0601BBBC, img(m, s.entry + 0x6A));
        wr32(c->r[15] + 4, c->r[0]);
        c->r[4] = rd32(c->r[14] + 132) - rd32(c->r[8] + 132);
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
    pop_saves(c, eng::SAVES_0606FB20);
    RTS(c);
}

}  // namespace

void eng_0606FB20(sh2_ctx *c, const sh2_reloc *m, uint32_t) { nearest(c, m, S_0606FB20); }
void eng_0606FC0C(sh2_ctx *c, const sh2_reloc *m, uint32_t) { nearest(c, m, S_0606FC0C); }
void eng_0606FCF4(sh2_ctx *c, const sh2_reloc *m, uint32_t) { nearest(c, m, S_0606FCF4); }

// 0606FFF6 (canonical): actor R4 turns toward target R5: held +418 = 0x80 (newly pressed +420 = 0) when
// the target lies at larger X and the actor faces smaller X (facing 1); 0x40 when it lies at smaller X
// and the actor faces larger X (facing 0); nothing otherwise. 06070016 is entered with R6 = the target's
// X and R7 = the actor's X.
void eng_0606FFF6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    (void)m;
    if (entry != eng::F_06070016) {
        c->r[6] = rd32(c->r[5] + 124);
        c->r[7] = rd32(c->r[4] + 124);
    }
    c->r[3] = rd8(c->r[4] + 187);
    if ((int32_t)c->r[7] < (int32_t)c->r[6] && c->r[3] == 1) {
        wr16(c->r[4] + 418, 0x0080);
        wr16(c->r[4] + 420, 0);
        RTS(c);
    }
    if ((int32_t)c->r[7] > (int32_t)c->r[6] && c->r[3] == 0) {
        wr16(c->r[4] + 418, 0x0040);
        wr16(c->r[4] + 420, 0);
    }
    RTS(c);
}
