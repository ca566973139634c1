// The third character kind's releases: the angled child with its effect object, the sweeping stream (its
// ticks, mirror and phase) and the level child, each with no free run as well.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, CHILD = 0x060C3000u, X0 = 0x01000000u, H0 = 0x00800000u, Z0 = 0x00200000u;

// Sine(a) = 4a and cosine(a) = -2a (synthetic, to see which angle was asked); the allocator answers
// `child`; the callees are logged with R4.
struct release_run {
    guest_fixture f{&st241_module};
    std::vector<std::pair<uint32_t, uint32_t>> called;  // address, R4
    explicit release_run(uint32_t child = CHILD) {
        for (uint32_t a :
             {st241::F_0609B864, game::F_0606AA00, game::F_06077FFC, k0::F_060082B4, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a, [this, a](sh2_ctx &c) { called.push_back({a, c.r[4]}); });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(4 * c.r[4]); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(0u - 2 * c.r[4]); });
        f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0x1234FFC5u; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [child](sh2_ctx &c) {
            EXPECT_EQ(c.r[7], game::F_0607B5EA);
            c.r[0] = child;
        });
        f.fill(A, A + 440, 0);
        f.fill(CHILD, CHILD + 320, 0x33);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, Z0);
        f.put32(A + act::VX, 0x28000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 20);
        f.put8(A + 259, 0x21);
        f.put8(A + 261, 0x43);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (auto [a, r4] : called) v.push_back(a);
        return v;
    }
};

const std::vector<uint32_t> CLEARS = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                      game::F_0606CDB8};
std::vector<uint32_t> cat(std::vector<uint32_t> a, const std::vector<uint32_t> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(St241CharCChildren, Releases) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end, facing;
        uint16_t timer, phase;
        uint32_t child;
        std::vector<uint32_t> calls;
        uint16_t phase_after;
        // the child's fields when one is made
        uint8_t action, mode;
        uint32_t x, h, vx, vh;
        uint16_t scale, look, bias, turn, count;
        uint32_t owner;
    };
    const uint32_t M29 = st241::F_0609BAFE, M30 = st241::F_0609BD20, M31 = st241::F_0609BF3C;
    const uint32_t F434 = game::F_0606F434, SOUND = k0::F_060082B4;
    // Angle 0x145 (0xFFC5 & 0x3F | 0x140): sine 0x514, cosine -0x28A. Mode 30 at phase 0: sine 0 gives
    // 384, sine 0x600 and cosine -0x300; facing 1: 640, 0xA00 and -0x500.
    // clang-format off
    const row rows[] = {
        {"29 at its end: the hover", M29, 2, 1, 0, 0, 0, CHILD, {st241::F_0609B864}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"29 off its tick: nothing", M29, 2, 0, 0, 1, 0, CHILD, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"29 without a free run: no sound, no effect", M29, 2, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"29 facing 0: ahead, 32 x the sine and the cosine", M29, 2, 0, 0, 0, 0, CHILD,
         cat(CLEARS, {F434, SOUND, game::F_06077FFC}), 0,
         7, 4, X0 + 0x140000, H0 - 0x380000, 0x514 * 32, 0x28A * 32, 0x100, 96, 21, 0, 64, A},
        {"30 on tick 4 of step 6: the stream at 384", M30, 6, 0, 0, 4, 0, CHILD,
         cat(cat({SOUND}, CLEARS), {F434}), 32,
         1, 10, X0 + 0x140000, H0 - 0x380000, 0x600 * 20, 0x300 * 20, 0x140, 0x1860, 20, 0, 0, 0},
        {"30 facing 1, tick -4: mirrored to 640, X speed negated", M30, 6, 0, 1, 0xFFFC, 0, CHILD,
         cat(cat({SOUND}, CLEARS), {F434}), 32,
         1, 10, X0 - 0x140000, H0 - 0x380000, 0u - 0xA00 * 20, 0x500 * 20, 0x140, 0x1860, 20, 0, 0, 0},
        {"30 on tick 2: nothing, the phase kept", M30, 6, 0, 0, 2, 64, CHILD, {}, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"30 without a free run: the phase moves on", M30, 6, 0, 0, 0, 64, 0, {}, 96, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"30 at its end: the hover", M30, 5, 1, 0, 0, 0, CHILD, {st241::F_0609B864}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"31 on the first tick of step 3: the level child, then sound 34", M31, 3, 0, 0, 0, 0, CHILD,
         cat(CLEARS, {F434, SOUND}), 0,
         10, 35, X0 + 0x280000, H0 - 0x440000, 0x28000, 0, 0x180, 0x1880, 20, 960, 64, A},
        {"31 without a free run", M31, 3, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"31 at its end: standing", M31, 3, 1, 0, 0, 0, CHILD, {game::F_0606AA00}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        release_run t{w.child};
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::ANIM_END, w.end);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put16(A + act::FRAME_TIMER, w.timer);
        t.f.put16(A + 180, w.phase);
        t.f.run(w.entry);
        EXPECT_EQ(t.addrs(), w.calls);
        EXPECT_EQ(t.f.get16(A + 180), w.phase_after);
        for (auto [a, r4] : t.called) {
            if (a == SOUND) {
                EXPECT_EQ(r4, w.entry == M29 ? 29u : w.entry == M30 ? 54u : 34u);
            }
            if (a == game::F_06077FFC) {
                EXPECT_EQ(r4, game::SPAWN_REQUEST);
            }
        }
        if (w.action == 0) continue;
        const uint32_t o = CHILD;
        EXPECT_EQ(t.f.get8(o + 186), 1u);
        EXPECT_EQ(t.f.get8(o + act::ACTION), w.action);
        EXPECT_EQ(t.f.get8(o + act::MOTION), w.mode);
        EXPECT_EQ(gt_hex(t.f.get32(o + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(t.f.get32(o + act::HEIGHT)), gt_hex(w.h));
        EXPECT_EQ(t.f.get32(o + act::DEPTH), Z0);
        EXPECT_EQ(gt_hex(t.f.get32(o + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(t.f.get32(o + act::VHEIGHT)), gt_hex(w.vh));  // -(k x n): k is negative here
        for (uint32_t f = 144; f <= 156; f += 4) EXPECT_EQ(t.f.get32(o + f), 0u) << f;
        EXPECT_EQ(t.f.get8(o + act::FACING), w.facing);
        EXPECT_EQ(t.f.get16(o + act::SCALE), w.scale);
        EXPECT_EQ(t.f.get16(o + 160), w.look);
        EXPECT_EQ(t.f.get16(o + act::DEPTH_BIAS), w.bias);
        EXPECT_EQ(t.f.get16(o + 176), w.turn);
        EXPECT_EQ(t.f.get16(o + 182), w.count);
        EXPECT_EQ(gt_hex(t.f.get32(o + 8)), gt_hex(w.owner));
        EXPECT_EQ(t.f.get8(o + 259), 0x21u);
        EXPECT_EQ(t.f.get8(o + 261), 0x43u);
        if (w.entry == M29) {
            const uint32_t q = game::SPAWN_REQUEST;
            EXPECT_EQ(t.f.get32(q + 4), w.x);
            EXPECT_EQ(t.f.get32(q + 8), w.h);
            EXPECT_EQ(t.f.get32(q + 12), Z0);
            for (uint32_t f = 16; f <= 36; f += 4) EXPECT_EQ(t.f.get32(q + f), 0u) << f;
            EXPECT_EQ(t.f.get16(q + 42), 0x100u);
            EXPECT_EQ(t.f.get16(q + 46), 21u);
            EXPECT_EQ(t.f.get16(q + 50), 0x1860u);
            EXPECT_EQ(t.f.get8(q + 52), 16u);
            EXPECT_EQ(t.f.get8(q + 54), 0u);
            EXPECT_EQ(t.f.get8(q + 55), 0u);
            EXPECT_EQ(t.f.get8(q + 40), 0xEEu) << "+40 keeps the last user's value";
        }
    }
}

// The releases entered inside, their frame built (R13 = the actor, R14 = the child, mode 29's R12 = the
// angle 0x145; the sine 0x514 and cosine -0x28A of mode 29 or 0xA00 and -0x500 of mode 30 in the locals):
// each runs on from its point only (the fields before it keep the fill 0x33), makes the calls from there
// (the sine, cosine and allocation are not logged) and pops the frame.
TEST(St241CharCChildren, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        int saves, locals;  // the frame's longwords: the saves, the locals
        uint32_t r0, r14;   // R0 (mode 29's sine at its return), R14 (the angle at mode 30's mirror)
        std::vector<uint32_t> calls;
        bool kind, motion, x, height, bytes;  // which of the child's fields are written
        uint32_t vx;                          // the X speed when the speeds are written, else 0x33333333
        uint16_t phase_after;
    };
    const uint32_t F434 = game::F_0606F434, SOUND = k0::F_060082B4, FX = game::F_06077FFC;
    const uint32_t FILL = 0x33333333u;
    // clang-format off
    const row rows[] = {
        {"29 at the sine's return: R0 stored as the sine", 0x0609BB5Au, 5, 8, 0x514, CHILD,
         cat(CLEARS, {F434, SOUND, FX}), true, true, true, true, true, 0x514 * 32, 0},
        {"29 past the first clear: the other four", 0x0609BB8Au, 5, 8, 0, CHILD,
         cat(std::vector<uint32_t>(CLEARS.begin() + 1, CLEARS.end()), {F434, SOUND, FX}), true, true, true, true, true, 0x514 * 32, 0},
        {"29 from the mode's store", 0x0609BBBAu, 5, 8, 0, CHILD, {F434, SOUND, FX}, false, true, true, true, true, 0x514 * 32, 0},
        {"29 from the height", 0x0609BBE6u, 5, 8, 0, CHILD, {F434, SOUND, FX}, false, false, false, true, true, 0x514 * 32, 0},
        {"29 from the copies", 0x0609BC2Cu, 5, 8, 0, CHILD, {F434, SOUND, FX}, false, false, false, false, true, FILL, 0},
        {"30 at the mirror: 1024 - 384 = 640 (sine 0xA00), then the spawn", 0x0609BD7Cu, 4, 8, 0, 384,
         cat(cat({SOUND}, CLEARS), {F434}), true, true, true, true, true, 0xA00 * 20, 32},
        {"30 at the sound's return: the clears on", 0x0609BDB4u, 4, 8, 0, CHILD,
         cat(CLEARS, {F434}), true, true, true, true, true, 0xA00 * 20, 32},
        {"31 from the X", 0x0609BFF4u, 4, 0, 0, CHILD, {F434, SOUND}, false, false, true, true, true, 0x28000, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        release_run t;
        guest_fixture &f = t.f;
        f.put8(A + act::FRAME, 2);
        f.put16(A + 180, 0);
        const uint32_t top = f.c.r[15];
        for (int k = 0; k < w.saves; ++k)
            f.push_arg(k == w.saves - 2 ? SH2_SENTINEL_PR : 0x0E0E0000u - (uint32_t)k);
        f.c.r[15] -= w.locals;
        if (w.locals) {
            const bool m29 = w.saves == 5;
            f.put32(f.c.r[15], 0xAAAAAAAAu);
            f.put32(f.c.r[15] + 4, 0xAAAAAAAAu);
            f.put16(f.c.r[15], m29 ? 0xFD76 : 0xFB00);
            f.put16(f.c.r[15] + 4, m29 ? 0x0514 : 0x0A00);
        }
        f.c.r[13] = A, f.c.r[14] = w.r14, f.c.r[12] = 0x145, f.c.r[0] = w.r0, f.c.r[2] = 0;
        f.c.pr = 0;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
        EXPECT_EQ(gt_hex(f.c.r[13]), "0E0DFFFF");
        EXPECT_EQ(t.addrs(), w.calls);
        EXPECT_EQ(t.f.get16(A + 180), w.phase_after);
        const uint32_t o = CHILD;
        EXPECT_EQ(f.get8(o + 186), w.kind ? 1u : 0x33u);
        EXPECT_EQ(f.get8(o + act::MOTION), w.motion ? (w.saves == 5             ? 4u
                                                       : w.entry == 0x0609BFF4u ? 0x33u
                                                                                : 10u)
                                                    : 0x33u);
        EXPECT_EQ(gt_hex(f.get32(o + act::X)),
                  gt_hex(w.x ? (w.entry == 0x0609BFF4u ? X0 + 0x280000 : X0 + 0x140000) : FILL));
        EXPECT_EQ(f.get32(o + act::HEIGHT) != FILL, w.height);
        EXPECT_EQ(gt_hex(f.get32(o + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(f.get8(o + 259), w.bytes ? 0x21u : 0x33u);
    }
}

// 0609BB1C, mode 29's end past MACL and PR: R12, R13 and R14 popped from the stack, the hover's setter by
// a jump with R4 as it was and the caller's PR.
TEST(St241CharCChildren, AngledEndTail) {
    guest_fixture f(&st241_module);
    uint32_t r4 = 0, pr = 0;
    f.stub(st241::F_0609B864, [&](sh2_ctx &c) { r4 = c.r[4], pr = c.pr; });
    for (uint32_t v : {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu}) f.push_arg(v);
    f.c.r[4] = 0x060C1000u;
    f.run_raw(0x0609BB1Cu);
    EXPECT_EQ(gt_hex(f.c.r[12]), "0600E00C");
    EXPECT_EQ(gt_hex(f.c.r[13]), "0600E00D");
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E00E");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(r4), "060C1000");
    EXPECT_EQ(gt_hex(pr), gt_hex(SH2_SENTINEL_PR));
}

}  // namespace
