// Cases of ST013.BIN's second stage kind's motion mode 17, the break-up (held by ST272.BIN 0x4AD4 higher
// and ST271.BIN 0x1D7C higher, guest/common/stage_held_st013_kind2_break_up.cpp): the sparks and the burst
// of frame 0 by the draws (each masked draw and each remainder through the absolute value), the remnant of
// frame 1's first tick, the retirement at the animation's end, and the entry past the first five pushes
// (for the holders that name it). The addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind2_break_up_cases {

// Runs the break-up routine on a prepared actor and compares its calls and the records it writes
// with tables of expected results. Each row builds a fresh break_up, which fills guest RAM and
// stubs the helpers, then sets its own draws and actor fields before the run; the call log and the
// values caught inside stubs are compared afterwards. One set of cases drives frame 0 through
// scripted draws, the other covers the retirement, frame 1 and the entry past the pushes. The
// routine's address goes through the holder's shift, while helpers and request records are used
// unshifted.
inline constexpr uint32_t MODE17 = 0x0609C224u, PAST_PUSHES = 0x0609C232u;  // the model's addresses

inline constexpr uint32_t A = 0x060C1004u, P = 0x060C2000u, D = game::SPAWN_REQUEST, E = game::EFFECT_REQUEST;
inline constexpr uint32_t RND = k0::F_06012336, ABS = k0::F_0601BBBC, MOD = k0::F_0601B86C,
                          SOUND = k0::F_060082B4, EFFECT = game::F_0606F9C2, SPAWN = game::F_060780CA;

inline std::vector<call_rec> calls_of(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &k : f.calls)
        if (k.addr == addr) v.push_back(k);
    return v;
}

// The RND stub captures this to reach script and drawn, so a break_up must stay where it was
// built. P starts as 0x55 and D as 0xEE, which tells a field written with 0 from one left alone.
struct break_up {
    guest_fixture f;
    std::vector<uint32_t> script;
    size_t drawn = 0;
    break_up(const stage_held_at &K, uint32_t remnant) : f(K.m) {
        f.fill(A, A + 440, 0);
        f.fill(P, P + 320, 0x55);
        f.fill(D, D + 56, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00030000);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0080);
        f.put16(A + act::DEPTH_BIAS, 0x21);
        f.put8(A + act::BIT, 3);
        // Draws past the end of the script give 0x55 and leave drawn as it is.
        f.stub(RND, [this](sh2_ctx &c) { c.r[0] = drawn < script.size() ? script[drawn++] : 0x55u; });
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The dividend comes in R1 and the divisor in R0, and the remainder goes back in R0: 50 by
        // 24 gives 2.
        f.stub(MOD, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub_ret(k0::F_060094F4, 3);
        // A remnant of 0 plays a failed allocation, after which no record may be filled and no
        // sound played.
        f.stub_ret(k0::F_06009478, remnant);
        for (uint32_t a : {EFFECT, SOUND, SPAWN, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
    }
    std::vector<uint32_t> calls_but_draws() const {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls)
            if (k.addr != RND && k.addr != ABS && k.addr != MOD) v.push_back(k.addr);
        return v;
    }
};

inline void FrameZeroSparksAndBurst(const stage_held_at &K) {
    struct {
        const char *name;
        uint8_t facing;
        // Used up in call order. In the burst rows the first two draws fail the spark tests, 8
        // passes the third test, 0x25 and 50 give the offsets, and the last picks the byte at D +
        // 52.
        std::vector<uint32_t> draws;
        std::vector<uint32_t> calls;
        std::vector<uint32_t> kinds;  // the effects' kinds
        // The burst rows make six draws but five ABS calls, so one draw is used without the
        // absolute value.
        size_t abs_calls;
    } rows[] = {
        {"no test succeeds", 0, {1, 1, 1}, {}, {}, 3},
        {"both sparks, kinds drawn apart", 0, {0x10, 7, 0x20, 11, 1}, {EFFECT, EFFECT}, {82, 86}, 5},
        {"the burst, facing 0", 0, {1, 1, 8, 0x25, 50, 1}, {SOUND, SPAWN}, {}, 5},
        {"the burst, facing 1", 1, {1, 1, 8, 0x25, 50, 2}, {SOUND, SPAWN}, {}, 5},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        break_up k(K, 0);
        k.script = r.draws;
        k.f.put8(A + act::FACING, r.facing);
        // The frame stays 0 from the constructor's fill, so a timer of 5 shows that frame 0 does
        // its work on a later tick too, unlike the remnant of frame 1.
        k.f.put16(A + act::FRAME_TIMER, 5);
        std::vector<uint32_t> kinds;
        // Both sparks go through the one request at E, so each kind has to be read during its
        // call; after the run only the second would be left.
        k.f.stub(EFFECT, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(E));
            kinds.push_back(k.f.get16(E + 24));
        });
        k.f.c.r[4] = A;
        k.f.run(K.at(MODE17));
        EXPECT_EQ(k.drawn, r.draws.size());
        EXPECT_EQ(k.calls_but_draws(), r.calls);
        EXPECT_EQ(calls_of(k.f, ABS).size(), r.abs_calls) << "every masked draw and remainder";
        EXPECT_EQ(kinds, r.kinds);
        // Expected in every row, even without an EFFECT call, so the request is filled whatever
        // the draws. 0x80 << 13 is 0x100000, which puts the two heights at 0x00400000 and
        // 0x00600000.
        EXPECT_EQ(gt_hex(k.f.get32(E + 4)), gt_hex(0x00500000u - (0x80u << 13)));
        EXPECT_EQ(gt_hex(k.f.get32(E + 16)), gt_hex(0x00500000u + (0x80u << 13)));
        EXPECT_EQ(k.f.get16(E + 26), 4u);
        // The test for an empty list comes first because calls[0] exists only in a list with
        // entries. Without the burst, D must keep its fill.
        if (r.calls.empty() || r.calls[0] != SOUND) {
            EXPECT_EQ(k.f.get32(D + 4), 0xEEEEEEEEu);
            continue;
        }
        EXPECT_EQ(calls_of(k.f, SOUND)[0].r[4], 30u);
        // ox = 0x25 & 63 - 32 = 5; oy = 50 mod 24 = 2; s = 2 x facing - 1.
        const uint32_t s = r.facing ? 1u : 0xFFFFFFFFu;
        // Facing 0 gives s = -1 and X 0x01050000, facing 1 gives 0x00FB0000; the unsigned
        // wrap-around carries the negative product.
        EXPECT_EQ(gt_hex(k.f.get32(D + 4)), gt_hex(0x01000000u - ((s * 5u * 0x100u) << 8)));
        EXPECT_EQ(gt_hex(k.f.get32(D + 8)), gt_hex(0x00500000u - ((2u * 0x80u) << 8)));
        EXPECT_EQ(gt_hex(k.f.get32(D + 12)), "00030000");
        EXPECT_EQ(k.f.get16(D + 42), 0x180u);
        EXPECT_EQ(k.f.get8(D + 52), r.draws.back() & 1 ? 9u : 4u);
        EXPECT_EQ(k.f.get8(D + 54), 0u);
        EXPECT_EQ(k.f.get16(D + 50), 0x1850u);
        EXPECT_EQ(k.f.get8(D + 55), r.facing);
        EXPECT_EQ(k.f.get16(D + 46), 0x22u);
        EXPECT_EQ(gt_hex(calls_of(k.f, SPAWN)[0].r[4]), gt_hex(D));
    }
}

// `inner`: the holder names the entry past the first pushes.
inline void RemnantAndRetirement(const stage_held_at &K, bool inner) {
    const std::vector<uint32_t> remnant = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                           game::F_0606CDB8, game::F_0606F434, SOUND};
    struct {
        const char *name;
        uint32_t entry;
        uint8_t end, frame;
        uint16_t timer;
        uint32_t alloc;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    } rows[] = {
        {"the end flag retires at once", MODE17, 1, 1, 0, P, {}, 2},
        {"frame 1, first tick: the remnant", MODE17, 0, 1, 0, P, remnant, 1},
        {"frame 1, a later tick: nothing", MODE17, 0, 1, 3, P, {}, 1},
        {"frame 2: nothing", MODE17, 0, 2, 0, P, {}, 1},
        {"no free blocks: no remnant, no sound", MODE17, 0, 1, 0, 0, {k0::F_060094F4, k0::F_06009478}, 1},
        {"past the first pushes, the end flag", PAST_PUSHES, 1, 0, 0, P, {}, 2},
        {"past the first pushes, the remnant", PAST_PUSHES, 0, 1, 0, P, remnant, 1},
    };
    for (auto &r : rows) {
        if (r.entry == PAST_PUSHES && !inner) continue;
        SCOPED_TRACE(r.name);
        break_up k(K, r.alloc);
        k.f.put16(A + act::STATE, 1);
        k.f.put8(A + act::ANIM_END, r.end);
        k.f.put8(A + act::FRAME, r.frame);
        k.f.put16(A + act::FRAME_TIMER, r.timer);
        k.f.put8(A + act::FACING, 1);
        uint32_t back = SH2_SENTINEL_PR;
        if (r.entry == MODE17) {
            k.f.c.r[4] = A;
            k.f.run(K.at(r.entry));
        } else {
            // These words stand for the five skipped pushes. The first, 0x0600E000, must come back
            // in R14 and the fifth, 16 lower, in R10, with R15 raised by 5 x 4 = 20 bytes.
            for (uint32_t i = 0; i < 5; ++i) k.f.push_arg(0x0600E000u - 4 * i);
            const uint32_t sp = k.f.c.r[15] + 20;
            back = k.f.c.pr = 0x06004440u;
            // Past the pushes the routine takes the actor from R14 and the flag's offset from R0,
            // where a run from MODE17 gets the actor in R4.
            k.f.c.r[14] = A, k.f.c.r[0] = act::ANIM_END;
            EXPECT_EQ(gt_hex(k.f.run_raw(K.at(r.entry))), gt_hex(back));
            EXPECT_EQ(gt_hex(k.f.c.r[14]), "0600E000");
            EXPECT_EQ(gt_hex(k.f.c.r[10]), "0600DFF0");
            EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(sp));
        }
        EXPECT_EQ(k.calls_but_draws(), r.calls);
        EXPECT_EQ(k.f.get16(A + act::STATE), r.state_after);
        if (r.calls != remnant) continue;
        EXPECT_EQ(calls_of(k.f, k0::F_060094F4)[0].r[4], 320u);
        const call_rec alloc = calls_of(k.f, k0::F_06009478)[0];
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        // The 3 is the block count that the F_060094F4 stub returned for the 320 bytes asked for.
        EXPECT_EQ(alloc.r[6], 3u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(gt_hex(calls_of(k.f, game::F_0606CDB8)[0].r[4]), gt_hex(P + 196));
        EXPECT_EQ(k.f.get8(P + 186), 1u);
        EXPECT_EQ(k.f.get8(P + 86), 12u);
        EXPECT_EQ(k.f.get8(P + 263), 44u);
        EXPECT_EQ(k.f.get16(P + 160), 0x1840u);
        EXPECT_EQ(gt_hex(k.f.get32(P + 124)), "01000000");
        EXPECT_EQ(gt_hex(k.f.get32(P + 128)), "00500000");
        EXPECT_EQ(gt_hex(k.f.get32(P + 132)), "00030000");
        for (uint32_t off : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(k.f.get32(P + off), 0u) << off;
        EXPECT_EQ(k.f.get32(P + 156), 0x18u) << "0x180 x 16 / 256";
        EXPECT_EQ(k.f.get16(P + 182), 0x40u);
        EXPECT_EQ(k.f.get8(P + 187), 1u);
        EXPECT_EQ(k.f.get16(P + 174), 0x22u);
        EXPECT_EQ(k.f.get16(P + 164), 0x180u);
        EXPECT_EQ(k.f.get8(P + 259), 3u);
        EXPECT_EQ(k.f.get8(P + 261), 0xFEu);
        EXPECT_EQ(gt_hex(k.f.get32(P + 8)), gt_hex(A));
        const call_rec stats = calls_of(k.f, game::F_0606F434)[0];
        EXPECT_EQ(gt_hex(stats.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(stats.r[5]), gt_hex(P));
        const call_rec &sound = k.f.calls.back();
        EXPECT_EQ(sound.r[4], 0x18u);
        // A tail jump leaves PR at the caller's return address: the sentinel for a run from
        // MODE17, 0x06004440 for the inner entry.
        EXPECT_EQ(gt_hex(sound.pr), gt_hex(back)) << "the sound by a tail jump";
    }
}

}  // namespace stage_kind2_break_up_cases
