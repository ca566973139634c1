// Fighter kind 8BA0: its parameter-record set-up, its fourteen action starters (several of them run
// on into pieces of their own, which other routines enter with the registers the piece takes over),
// its command recogniser and its basic-movement check. Each routine takes the fighter in R4; the
// starters keep it in R14.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_0609390C(sh2_ctx *c);  // the slot steps' frame popped (leaf.cpp)
void vs_06092A9C(sh2_ctx *c);  // R14 popped, return (leaf.cpp)

namespace {

const sh2_saves &S = vs::SAVES_06085142;  // R14, PR
constexpr uint32_t L = 0x10000u;          // one unit in 16.16

// The action, motion-mode and action-flag bytes of a starter, in that order; R0 the last offset.
void bytes(sh2_ctx *c, uint32_t action, uint32_t mode) {
    c->r[0] = 86;
    wr8(c->r[14] + c->r[0], action);
    c->r[0] = 263;
    wr8(c->r[14] + c->r[0], mode);
}
void flag(sh2_ctx *c) {
    c->r[0] = 272;
    wr8(c->r[14] + c->r[0], 0);
}
void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The resets of a starter that begins at `entry` (mapped): the action fields, then the speeds (each call
// returns one call site after the other).
#define KIND8BA0_RESETS(c, m, entry)                                                                         \
    do {                                                                                                     \
        c->r[4] = c->r[14];                                                                                  \
        GCALL(c, img(m, vs::F_0606D6E8), (entry) + 10u);                                                     \
        c->r[4] = c->r[14];                                                                                  \
        GCALL(c, img(m, vs::F_0606D70A), (entry) + 16u);                                                     \
    } while (0)

// A plain starter: its bytes and then its fields (0 ends), with +212 = 0 last unless kept.
struct field {
    uint16_t off;
    uint8_t width;
    uint32_t value;
};
struct starter {
    uint32_t entry;
    bool carry;  // the carried speed captured first (and +212 left as captured)
    uint8_t action, mode;
    bool floor;  // height = ground height before the flag byte
    field w[5];
    bool facing = false;  // ends in the facing from the held pad
};
const starter K_0609285A{vs::F_0609285A, false, 64, 26, false, {}};
const starter K_06092886{vs::F_06092886, false, 23, 19, false, {{136, 4, 6 * L}}};
const starter K_060928B8{vs::F_060928B8, false, 52, 27, false, {{136, 4, 6 * L}}};
const starter K_060928EA{vs::F_060928EA, false, 24, 19, false, {{136, 4, 0xFFFA0000u}}};
const starter K_0609291C{vs::F_0609291C, false, 184, 2, true, {}};
const starter K_06092950{vs::F_06092950, false, 161, 28, false, {}, true};
const starter K_060929A8{vs::F_060929A8,
                         true,
                         216,
                         29,
                         false,
                         {{180, 2, 0}, {140, 4, 0xFFFA0000u}, {152, 4, 0x4000}, {156, 4, 0x180}}};
const starter K_060929EC{vs::F_060929EC,
                         true,
                         217,
                         29,
                         false,
                         {{180, 2, 0}, {140, 4, 0xFFF60000u}, {152, 4, 0x3800}, {156, 4, 0x200}}};
const starter K_06092B46{vs::F_06092B46, false, 221, 32, false, {{136, 4, L}}};

// The points a plain starter is entered at: its head; past the push of R14 (PR and the rest, R4 = the
// fighter); before the restart call, after it (the speeds' clear), and inside the field stores: all of
// them, from the mode byte on, from the ground height copy on. Each inner point has R14 = the fighter.
enum at { A_HEAD, A_PR, A_RESTART, A_CLEAR, A_FIELDS, A_MODE, A_HEIGHT };

void plain(sh2_ctx *c, const sh2_reloc *m, const starter &k, at p = A_HEAD) {
    uint32_t ret = k.entry + 10u;  // the first call's return point
    switch (p) {
    case A_RESTART: goto restart;
    case A_CLEAR: goto clear;
    case A_FIELDS: goto fields;
    case A_MODE: goto mode;
    case A_HEIGHT: goto height;
    default: break;
    }
    push_saves(c, S, p == A_PR ? 1 : 0);
    c->r[14] = c->r[4];
    if (k.carry) {
        GCALL(c, img(m, vs::F_0606D726), img(m, ret));
        ret += 6;
    }
restart:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, ret));
clear:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, ret + 6));
fields:
    c->r[0] = 86;
    wr8(c->r[14] + c->r[0], k.action);
mode:
    c->r[0] = 263;
    wr8(c->r[14] + c->r[0], k.mode);
    if (!k.floor) goto flag_byte;
height:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
flag_byte:
    flag(c);
    for (const field &f : k.w) {
        if (f.off == 0) break;
        c->r[0] = f.off;
        if (f.width == 2)
            wr16(c->r[14] + c->r[0], f.value);
        else
            wr32(c->r[14] + c->r[0], f.value);
    }
    if (!k.carry) {
        c->r[0] = 212;
        wr32(c->r[14] + c->r[0], 0);
    }
    if (k.facing) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606D766));
    }
    done(c);
}

// 06092A54: flag byte R4, +136 = R3, +156 = R2, +212 = R4 (R0 = 272 on entry).
void piece_06092A54(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[4]);
    wr32(c->r[14] + act::VX, c->r[3]);
    wr32(c->r[14] + act::MOTION_WORD, c->r[2]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    done(c);
}
// 06092B3C: +152 = R1 (R0 = 180 on entry, the angle word written).
void piece_06092B3C(sh2_ctx *c) {
    wr32(c->r[14] + act::AHEIGHT, c->r[1]);
    done(c);
}
// 06092BA8: +152 = R2, +212 = R4 (R0 = 152 on entry).
void piece_06092BA8(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    done(c);
}
// 06092B90: mode 33 and its speeds, on in 06092BA8.
void piece_06092B90(sh2_ctx *c) {
    c->r[0] = 263;
    wr8(c->r[14] + c->r[0], 33);
    flag(c);
    wr32(c->r[14] + act::VX, 0);
    wr32(c->r[14] + act::VHEIGHT, 0xFFF80000u);
    c->r[0] = 152;
    c->r[2] = 0x3000;
    c->r[4] = 0;
    piece_06092BA8(c);
}
// 06092B8C: action R3, then as 06092B90.
void piece_06092B8C(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[3]);
    piece_06092B90(c);
}
// 06092BD8: flag byte R4, +136 = R3, +140 = R2, +212 = R4 (R0 = 272 on entry).
void piece_06092BD8(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[4]);
    wr32(c->r[14] + act::VX, c->r[3]);
    wr32(c->r[14] + act::VHEIGHT, c->r[2]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    done(c);
}

}  // namespace

// 0609284C: the set-up: the parameter record and the scale 1.0. A leaf.
SH2_BODY(eng_0609284C, vs::F_0609284C)
void eng_0609284C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[3] = img(m, vs::KIND8BA0_PARAMS);
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    c->r[0] = 164;
    c->r[2] = 0x0100;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// The plain starters: 64/26, 23/19 (6.0 forward), 52/27 (6.0), 24/19 (6.0 back), 184/2 on the ground,
// 161/28 with the facing from the pad, 216/29 and 217/29 (the rising ring, the carried speed kept),
// 221/32 (1.0). 06092860, 06092956: before the restart call; 06092926: after it; 060928CC, 060928FC,
// 06092962, 060929C2, 06092B5A: the field stores after the resets; 06092A0A: from the mode byte;
// 0609293E: from the ground height copy; 060929AA: past the push of R14 (R4 = the fighter).
SH2_BODY(eng_0609285A, vs::F_0609285A, vs::F_06092860)
void eng_0609285A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    plain(c, m, K_0609285A, entry == vs::F_06092860 ? A_RESTART : A_HEAD);
}
SH2_BODY(eng_06092886, vs::F_06092886)
void eng_06092886(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    plain(c, m, K_06092886);
}
SH2_BODY(eng_060928B8, vs::F_060928B8, vs::F_060928CC)
void eng_060928B8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    plain(c, m, K_060928B8, entry == vs::F_060928CC ? A_FIELDS : A_HEAD);
}
SH2_BODY(eng_060928EA, vs::F_060928EA, vs::F_060928FC)
void eng_060928EA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    plain(c, m, K_060928EA, entry == vs::F_060928FC ? A_FIELDS : A_HEAD);
}
SH2_BODY(eng_0609291C, vs::F_0609291C, vs::F_06092926, vs::F_0609293E)
void eng_0609291C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    plain(c, m, K_0609291C, entry == vs::F_06092926 ? A_CLEAR : entry == vs::F_0609293E ? A_HEIGHT : A_HEAD);
}
SH2_BODY(eng_06092950, vs::F_06092950, vs::F_06092956, vs::F_06092962)
void eng_06092950(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    plain(c, m, K_06092950,
          entry == vs::F_06092956   ? A_RESTART
          : entry == vs::F_06092962 ? A_FIELDS
                                    : A_HEAD);
}
SH2_BODY(eng_060929A8, vs::F_060929A8, vs::F_060929AA, vs::F_060929C2)
void eng_060929A8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    plain(c, m, K_060929A8, entry == vs::F_060929AA ? A_PR : entry == vs::F_060929C2 ? A_FIELDS : A_HEAD);
}
SH2_BODY(eng_060929EC, vs::F_060929EC, vs::F_06092A0A)
void eng_060929EC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    plain(c, m, K_060929EC, entry == vs::F_06092A0A ? A_MODE : A_HEAD);
}
SH2_BODY(eng_06092B46, vs::F_06092B46, vs::F_06092B5A)
void eng_06092B46(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    plain(c, m, K_06092B46, entry == vs::F_06092B5A ? A_FIELDS : A_HEAD);
}

// 06092A30 (its piece 06092A54; 06092A46 from the mode byte): action 218 in mode 30, 8.0 forward,
// steered up to frame 9.
SH2_BODY(eng_06092A30, vs::F_06092A30, vs::F_06092A46, vs::F_06092A54)
void eng_06092A30(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06092A54) return piece_06092A54(c);
    if (entry == vs::F_06092A46) {
        c->r[0] = 263;
        wr8(c->r[14] + c->r[0], 30);
    } else {
        push_saves(c, S);
        c->r[14] = c->r[4];
        KIND8BA0_RESETS(c, m, img(m, vs::F_06092A30));
        bytes(c, 218, 30);
    }
    c->r[0] = 272;
    c->r[4] = 0;
    c->r[3] = 8 * L;
    c->r[2] = 9;
    piece_06092A54(c);
}

// 06092A68 (its piece 06092A9C, entered with only R14 left on the stack, a plain leaf; 06092A6A past the push
// of R14, R4 = the fighter; 06092A8E from the x speed): action 219 in mode 30, 8.0 forward, steered up to
// frame 17.
SH2_BODY(eng_06092A68, vs::F_06092A68, vs::F_06092A6A, vs::F_06092A8E)
void eng_06092A68(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != vs::F_06092A8E) {
        push_saves(c, S, entry == vs::F_06092A6A ? 1 : 0);
        c->r[14] = c->r[4];
        KIND8BA0_RESETS(c, m, img(m, vs::F_06092A68));
        bytes(c, 219, 30);
        flag(c);
    }
    wr32(c->r[14] + act::VX, 8 * L);
    wr32(c->r[14] + act::MOTION_WORD, 17);
    wr32(c->r[14] + act::CARRY, 0);
    c->pr = pop(c);
    vs_06092A9C(c);
}

// 06092AA0 (its piece 06092B3C): action 220 in mode 31, the half circle: its centre depth and the depth
// to return to are the fighter's depth; by the facing (any value but 0 counts as 1) the centre 80.0
// ahead in +136, the start angle in +180 and the angle step in +152. Inner points, R14 = the fighter:
// 06092AA6 before the restart call, 06092ABE from the depth copies, 06092AD6 from the facing test,
// 06092AEE the centre ahead for facing 0.
SH2_BODY(eng_06092AA0, vs::F_06092AA0, vs::F_06092AA6, vs::F_06092ABE, vs::F_06092AD6, vs::F_06092AEE,
         vs::F_06092B3C)
void eng_06092AA0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06092B3C) return piece_06092B3C(c);
    if (entry == vs::F_06092AEE) goto ahead_right;
    if (entry == vs::F_06092AD6) goto facing;
    if (entry == vs::F_06092ABE) goto depth;
    if (entry == vs::F_06092AA0) {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    KIND8BA0_RESETS(c, m, img(m, vs::F_06092AA0));
    bytes(c, 220, 31);
depth:
    wr32(c->r[14] + 144, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::DEPTH));
    flag(c);
    wr32(c->r[14] + act::CARRY, 0);
facing:
    if (rd8(c->r[14] + act::FACING) == 0) {
    ahead_right:
        wr32(c->r[14] + act::VX, rd32(c->r[14] + act::X) + 0x500000u);
        c->r[0] = 180;
        wr16(c->r[14] + c->r[0], 0xFF00);
        c->r[1] = 0x10;
    } else {
        wr32(c->r[14] + act::VX, rd32(c->r[14] + act::X) - 0x500000u);
        c->r[0] = 180;
        wr16(c->r[14] + c->r[0], 0x0100);
        c->r[1] = 0xFFFFFFF0u;
    }
    piece_06092B3C(c);
}

// 06092B78 (its pieces 06092B8C, 06092B90 from the mode byte, and 06092BA8): action 224 in mode 33,
// rising 8.0 with 0.1875 of gravity.
SH2_BODY(eng_06092B78, vs::F_06092B78, vs::F_06092B8C, vs::F_06092B90, vs::F_06092BA8)
void eng_06092B78(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06092BA8) return piece_06092BA8(c);
    if (entry == vs::F_06092B90) return piece_06092B90(c);
    if (entry == vs::F_06092B8C) return piece_06092B8C(c);
    push_saves(c, S);
    c->r[14] = c->r[4];
    KIND8BA0_RESETS(c, m, img(m, vs::F_06092B78));
    c->r[0] = 86;
    c->r[3] = 224;
    piece_06092B8C(c);
}

// 06092BB4 (its pieces 06092BC0, which runs the routine R2 on the fighter, 06092BCC from the mode byte,
// and 06092BD8): action 225 in
// mode 34, 4.0 forward and falling at 8.0.
SH2_BODY(eng_06092BB4, vs::F_06092BB4, vs::F_06092BC0, vs::F_06092BCC, vs::F_06092BD8)
void eng_06092BB4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06092BD8) return piece_06092BD8(c);
    if (entry == vs::F_06092BCC) {
        c->r[0] = 263;
        wr8(c->r[14] + c->r[0], 34);
    } else {
        if (entry == vs::F_06092BB4) {
            push_saves(c, S);
            c->r[14] = c->r[4];
            GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x06092BBEu));
            c->r[2] = img(m, vs::F_0606D70A);
        }
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], img(m, 0x06092BC4u));
        bytes(c, 225, 34);
    }
    c->r[0] = 272;
    c->r[4] = 0;
    c->r[3] = 4 * L;
    c->r[2] = 8 * L;
    piece_06092BD8(c);
}

namespace {

// The kind's own command slots and their tables, in the order they are stepped.
struct slot_table {
    uint32_t table, slot;
};
const slot_table SLOTS[] = {{vs::KIND3_COMMANDS_8, 8},   {vs::COMMANDS_8, 10},  {vs::KIND3_COMMANDS_11, 11},
                            {vs::KIND3_COMMANDS_12, 12}, {vs::COMMANDS_12, 14}, {vs::COMMANDS_13, 15}};

}  // namespace

// 060938CE (060938CC pops R14 first; 0609390C is its exit; 060938F4 goes on from slot 12 with the frame
// built, R13 the recogniser and R14 the fighter): the command recogniser: the common
// sequences, then slots 8, 10, 11, 12, 14 and 15 through the recogniser in R13.
SH2_BODY(eng_060938CE, vs::F_060938CE, vs::F_060938CC, vs::F_060938F4)
void eng_060938CE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &R = vs::SAVES_060938CE;
    uint32_t from = 0;  // the first own slot stepped
    if (entry == vs::F_060938CC) c->r[14] = pop(c);
    if (entry == vs::F_060938F4) {
        from = 3;
        goto slots;
    }
    {
        push_saves(c, R);
        c->r[14] = c->r[4];
        c->r[13] = img(m, vs::F_06069058);
        GCALL(c, img(m, vs::F_0606DF66), img(m, 0x060938DCu));
        slots:
        for (uint32_t i = from; i < 6; ++i) {
            c->r[4] = c->r[14];
            c->r[5] = img(m, SLOTS[i].table);
            c->r[6] = SLOTS[i].slot;
            GCALL(c, c->r[13], img(m, 0x060938E4u) + 8u * i);
        }
    }
    vs_0609390C(c);
}

namespace {

// The basic-movement check's ends: R14 (the caller's) popped, then the starter with PR unchanged.
void to_starter(sh2_ctx *c, uint32_t starter) {
    c->r[14] = pop(c);
    GJUMP(c, starter);
}
void nothing(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}

}  // namespace

// 06093914 and its pieces: the check of bit 0 (depth-line change, guard stances, jump, turns, the low
// stance and its end, walk and stop). R4 the fighter, R5 the held word, R6 the facing byte, R7 the held
// word's 0x20, R14 (pushed) the action byte. 0609394C pops R14 and goes on in the routine at R2;
// 060939CC turns to facing 1 for action 17; 06093A0C goes on in action 19 (the facing written);
// 06093A4C, entered with T = (action flag 1), holds the end of the low stance and the walk and stop
// tests; 06093A8C, with R1 = the held directions, the walk and stop tests.
SH2_BODY(eng_06093914, vs::F_06093914, vs::F_0609394C, vs::F_060939CC, vs::F_06093A0C, vs::F_06093A4C,
         vs::F_06093A8C)
void eng_06093914(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609394C) return to_starter(c, c->r[2]);
    if (entry == vs::F_060939CC) {
        wr8(c->r[4] + act::FACING, 1);
        return to_starter(c, img(m, vs::F_0606BBA4));
    }
    if (entry == vs::F_06093A0C) return to_starter(c, img(m, vs::F_0606BBEC));
    if (entry == vs::F_06093A8C) goto walk;
    if (entry == vs::F_06093A4C) goto rest;
    push(c, c->r[14]);
    c->r[5] = rd16(c->r[4] + act::HELD);
    if (c->r[5] & 0xA800u) return to_starter(c, img(m, vs::F_0606D354));
    if (c->r[5] & 0x02u) {
        if (c->r[5] & 0x10u) return to_starter(c, img(m, vs::F_0606BF18));
        if (c->r[5] & 0x20u) return to_starter(c, img(m, vs::F_0606BF74));
        c->r[2] = img(m, vs::F_0606BEBC);
        GJUMP(c, img(m, vs::F_0609394C));
    }
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[6] = rds8(c->r[4] + act::FACING);
    c->r[7] = c->r[5] & 0x20u;
    if (c->r[14] != 25 && (c->r[5] & 0x10u)) return to_starter(c, img(m, vs::F_0606BC46));
    if (c->r[14] != 17 && rds8(c->r[4] + act::CROUCH) == 0) {
        if (c->r[6] == 0 && (c->r[5] & 0x40u)) GJUMP(c, img(m, vs::F_060939CC));
        if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[4] + act::FACING, 0);
            return to_starter(c, img(m, vs::F_0606BBA4));
        }
    }
    if (c->r[14] != 19) {
        if (rds8(c->r[4] + act::CROUCH) == 1) {
            if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
                wr8(c->r[4] + act::FACING, 1);
                GJUMP(c, img(m, vs::F_06093A0C));
            }
            if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
                wr8(c->r[4] + act::FACING, 0);
                GJUMP(c, img(m, vs::F_06093A0C));
            }
        }
        if (c->r[14] == 20) {
            c->t = rds8(c->r[4] + act::CROUCH) == 1;
            GJUMP(c, img(m, vs::F_06093A4C));
        }
    }
    if (rds8(c->r[4] + act::CROUCH) == 0 && c->r[7] != 0) return to_starter(c, img(m, vs::F_0606BB54));
    if (c->r[14] == 21) return nothing(c);
    c->t = rds8(c->r[4] + act::CROUCH) == 1;
    GJUMP(c, img(m, vs::F_06093A4C));
rest:
    if (c->t && c->r[7] == 0) return to_starter(c, img(m, vs::F_0606BB7C));
    if ((c->r[14] == 16 || c->r[14] == 1) && rds8(c->r[4] + act::CROUCH) == 0) {
        if (c->r[6] == 0) {
            c->r[1] = c->r[5] & 0xF0u;
            GJUMP(c, img(m, vs::F_06093A8C));
        }
        if (c->r[6] == 1 && (c->r[5] & 0xF0u) == 0x40) return to_starter(c, img(m, vs::F_0606BC14));
    }
    if (c->r[14] == 22 && (c->r[5] & 0xF0u) == 0) return to_starter(c, img(m, vs::F_0606BAF8));
    return nothing(c);
walk:
    if (c->r[1] == 0x80) return to_starter(c, img(m, vs::F_0606BC14));
    if (c->r[6] == 1 && (c->r[5] & 0xF0u) == 0x40) return to_starter(c, img(m, vs::F_0606BC14));
    if (c->r[14] == 22 && (c->r[5] & 0xF0u) == 0) return to_starter(c, img(m, vs::F_0606BAF8));
    nothing(c);
}

#undef KIND8BA0_RESETS
