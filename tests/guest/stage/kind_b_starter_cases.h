// ST071.BIN's kind B's action starters at a holder's shift (ST071.BIN in place, ST111.BIN's second kind
// 0x70C higher): each starter's calls with their return points and the fields it leaves, from its head,
// and the two tails other code enters, in model addresses.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"

namespace kind_b_starter_cases {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, C2 = game::F_0606C62E,
                   FACE = game::F_0606C66E;

struct call {
    uint32_t addr, ret;  // ret in model addresses; 0 for the tail call of the facing
};
struct field {
    uint32_t off, value;  // a long, or a byte where off is 86, 263 or 272
};

// The services as markers: the reset zeroes the frame byte, the clear zeroes +136 to +156, the carry
// stores a marker; the height sits above the floor, the carried speed holds a marker.
inline void world(guest_fixture &f) {
    f.fill(A, A + 440, 0xEE);
    f.stub(C5, [&f](sh2_ctx &) { f.put8(A + act::FRAME, 0); });
    f.stub(C6, [&f](sh2_ctx &) {
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(A + o, 0);
    });
    f.stub(C2, [&f](sh2_ctx &) { f.put32(A + act::CARRY, 0x00012345); });
    f.stub(FACE);
    f.put32(A + act::CARRY, 0x22222222);
    f.put32(A + act::HEIGHT, 0x00100000);
    f.put32(A + act::FLOOR, 0x00200000);
}

inline void check(guest_fixture &f, uint32_t shift, const std::vector<call> &calls,
                  const std::vector<field> &fields) {
    ASSERT_EQ(f.calls.size(), calls.size());
    for (size_t k = 0; k < calls.size(); ++k) {
        EXPECT_EQ(gt_hex(f.calls[k].addr), gt_hex(calls[k].addr));
        EXPECT_EQ(gt_hex(f.calls[k].r[4]), gt_hex(A));
        if (calls[k].ret != 0) {
            EXPECT_EQ(gt_hex(f.calls[k].pr), gt_hex(calls[k].ret + shift));
        }
    }
    for (const field &w : fields) {
        const bool byte = w.off == act::ACTION || w.off == act::MOTION || w.off == act::CROUCH;
        EXPECT_EQ(gt_hex(byte ? f.get8(A + w.off) : f.get32(A + w.off)), gt_hex(w.value)) << "+" << w.off;
    }
}

// Every starter from its head: R4 = the actor.
inline void heads(const sh2_module *m, uint32_t shift) {
    struct row {
        uint32_t entry;
        std::vector<call> calls;
        std::vector<field> fields;
    };
    const uint32_t CA = 0x22222222, CR = 0x00012345;
    // clang-format off
    const row rows[] = {
        {0x0609BBAE, {{C5, 0x0609BBB8}, {C6, 0x0609BBC0}}, {{86, 23}, {263, 19}, {272, 0}, {136, 0x40000}, {140, 0}, {212, 0}}},
        {0x0609BBE4, {{C5, 0x0609BBEE}, {C6, 0x0609BBF6}}, {{86, 24}, {263, 21}, {272, 0}, {136, 0xFFFC0000}, {140, 0xFFFD0000}, {152, 0x4000}, {212, CA}}},
        {0x0609BC1E, {{C5, 0x0609BC28}, {C6, 0x0609BC30}}, {{86, 32}, {263, 26}, {272, 0}, {136, 0x28000}, {212, 0}}},
        {0x0609BC50, {{C5, 0x0609BC5A}, {C6, 0x0609BC62}}, {{86, 11}, {263, 2}, {272, 0}, {136, 0}, {212, 0}}},
        {0x0609BC7C, {{C5, 0x0609BC86}, {C6, 0x0609BC8E}}, {{86, 64}, {263, 2}, {272, 0}, {212, 0}}},
        {0x0609BCA8, {{C5, 0x0609BCB2}, {C6, 0x0609BCBA}}, {{86, 184}, {263, 2}, {272, 0}, {128, 0x00200000}, {212, 0}}},
        {0x0609BD08, {{C2, 0x0609BD12}, {C5, 0x0609BD1A}, {C6, 0x0609BD22}, {FACE, 0}}, {{86, 168}, {263, 27}, {272, 1}, {136, 0x38000}, {212, CR}}},
        {0x0609BD40, {{C2, 0x0609BD4A}, {C5, 0x0609BD52}, {C6, 0x0609BD5A}, {FACE, 0}}, {{86, 171}, {263, 27}, {272, 1}, {136, 0x30000}, {212, CR}}},
        {0x0609BD78, {{C2, 0x0609BD82}, {C5, 0x0609BD8A}, {C6, 0x0609BD92}, {FACE, 0}}, {{86, 169}, {263, 28}, {272, 0}, {136, 0x40000}, {148, 0xFFFFC000}, {212, CR}}},
        {0x0609BDB6, {{C5, 0x0609BDC0}, {C6, 0x0609BDC8}}, {{86, 216}, {263, 29}, {272, 0}, {136, 0x80000}, {212, 0}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry + shift));
        guest_fixture f(m);
        world(f);
        f.c.r[4] = A;
        f.run(w.entry + shift);
        check(f, shift, w.calls, w.fields);
        if (w.fields[0].value != 184) {
            EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "00100000");
        }
    }
}

// The two tails the holders enter: action 184's stores (R2 = the mode) and action 168's (R0 = 86,
// R2 = the action, R3 = the mode), each with R14 = the actor and R14, PR pushed.
inline void tails(const sh2_module *m, uint32_t shift) {
    struct row {
        uint32_t entry, r0, r2, r3;
        std::vector<call> calls;
        std::vector<field> fields;
    };
    const row rows[] = {
        {0x0609BCC0, 0, 5, 0, {}, {{86, 0xEE}, {263, 5}, {272, 0}, {128, 0x00200000}, {212, 0}}},
        {0x0609BD24, 86, 150, 27, {{FACE, 0}}, {{86, 150}, {263, 27}, {272, 1}, {136, 0x38000}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry + shift));
        guest_fixture f(m);
        world(f);
        f.push_arg(0x11111111), f.push_arg(0x0609F000u);
        const uint32_t sp = f.c.r[15];
        f.c.r[14] = A, f.c.r[0] = w.r0, f.c.r[2] = w.r2, f.c.r[3] = w.r3;
        f.run_raw(w.entry + shift);
        check(f, shift, w.calls, w.fields);
        EXPECT_EQ(gt_hex(f.c.r[14]), "11111111");
        EXPECT_EQ(f.c.r[15], sp + 8);
        if (w.calls.empty()) {
            EXPECT_EQ(gt_hex(f.c.next), "0609F000");
        } else {
            EXPECT_EQ(gt_hex(f.calls[0].pr), "0609F000") << "the facing is tail-called";
        }
    }
}

}  // namespace kind_b_starter_cases
