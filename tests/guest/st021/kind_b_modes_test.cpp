// The second stage kind's motion modes 26 and 27.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "kind_rig.h"

namespace {

constexpr uint32_t A = KIND_ACTOR;
// CHILD, PART and SUBTASK lie 0x1000 apart, so filling up to 320 bytes at CHILD cannot reach the
// other two records.
constexpr uint32_t CHILD = 0x060C4000u, PART = 0x060C5000u, SUBTASK = 0x060C6000u;
constexpr uint32_t MODE26 = 0x0609E110, MODE27 = 0x0609E3DA;
// SPAWN + 56 is exactly EFFECT (0x060978D0 + 0x38 = 0x06097908), so the 56-byte fill of SPAWN in
// the mode 27 test stops where the effect record begins.
constexpr uint32_t EFFECT = 0x06097908u, SPAWN = 0x060978D0u;

// Host versions of two arithmetic helpers, for tests that let the mode compute with real values
// instead of fixed returns.
void runtime(kind_rig &g) {
    // Absolute value of r4 taken as signed. Subtracting from 0u keeps the negation unsigned, so
    // 0x80000000 comes back unchanged with no signed overflow.
    g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Unsigned remainder with the dividend in r1 and the divisor in r0, which also takes the
    // result. A zero divisor yields 0 instead of a division fault on the host.
    g.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
}
// Fakes the two calls that create a task: the first returns a fixed 3, the second the given record
// address. Passing 0 plays the case where no record is free.
void new_task(kind_rig &g, uint32_t task) {
    g.f.stub_ret(k0::F_060094F4, 3);
    g.f.stub(k0::F_06009478, [task](sh2_ctx &c) { c.r[0] = task; });
}
// Copies out the recorded calls to one address, keeping their order.
std::vector<call_rec> calls_to(const kind_rig &g, uint32_t addr) {
    std::vector<call_rec> v;
    for (auto &k : g.f.calls)
        if (k.addr == addr) v.push_back(k);
    return v;
}

// Runs the end of mode 26 for all four combinations of subtask and part, since each pointer adds
// its own calls when it is not null while the final state of the actor stays the same.
TEST(St021KindBModes, Mode26ChangesToType64AtTheEnd) {
    for (uint32_t subtask : {SUBTASK, 0u}) {
        for (uint32_t part : {PART, 0u}) {
            SCOPED_TRACE(std::to_string(subtask != 0) + " subtask, " + std::to_string(part != 0) + " part");
            kind_rig g;
            g.stubs({game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E, k0::F_06005D28,
                     game::F_0606C5F0, game::F_0606C612});
            // The non-zero byte at A + 88 selects the ending path; the other mode 26 tests put 0
            // there.
            g.f.put8(A + 88, 1);
            g.f.put8(A + 258, 5);
            g.f.put32(0x0601DEC8 + 20, subtask);
            g.f.put32(A + 432, part);
            // An arbitrary marker value, expected again in both A + 160 and A + 162, which shows
            // that they are loaded from this address.
            g.f.put16(0x060945D0, 0x8123);
            g.run(MODE26);
            std::vector<uint32_t> want{game::F_06063760, game::F_06063796};
            // The subtask calls come before F_06005D28 and are skipped for a null pointer.
            if (subtask) want.insert(want.end(), {k0::F_060093FA, game::F_06061C5E});
            want.push_back(k0::F_06005D28);
            // The part goes through F_06005D28 after the actor has, and then through F_060093FA,
            // the same routine the subtask was passed to.
            if (part) want.insert(want.end(), {k0::F_06005D28, k0::F_060093FA});
            want.insert(want.end(), {game::F_0606C5F0, game::F_0606C612});
            EXPECT_EQ(g.called(), want);
            auto &k = g.f.calls;
            // The OR is zero only if all three arguments are zero.
            EXPECT_EQ(k[0].r[4] | k[0].r[5] | k[0].r[6], 0u);
            EXPECT_EQ(k[1].r[4], 0u);
            EXPECT_EQ(k[1].r[5], 120u);
            EXPECT_EQ(gt_hex(k[1].r[6]), "0601DE34");
            EXPECT_EQ(gt_hex(k[1].r[7]), "0601DE3A");
            // Index of the actor's F_06005D28 call, which the two subtask calls push back from 2
            // to 4. With both pointers set, k[4] takes A + 16, k[5] PART + 16 and k[6] PART;
            // without the subtask these are k[2] to k[4].
            size_t i = 2;
            if (subtask) {
                EXPECT_EQ(gt_hex(k[2].r[4]), gt_hex(SUBTASK));
                EXPECT_EQ(gt_hex(k[3].r[4]), gt_hex(A));
                EXPECT_EQ(k[3].r[5], 38u);
                i = 4;
            }
            EXPECT_EQ(gt_hex(k[i].r[4]), gt_hex(A + 16));
            if (part) {
                EXPECT_EQ(gt_hex(k[i + 1].r[4]), gt_hex(PART + 16));
                EXPECT_EQ(gt_hex(k[i + 2].r[4]), gt_hex(PART));
            }
            EXPECT_EQ(g.f.get16(0x06028918), 0x6300u);
            EXPECT_EQ(g.f.get8(A + 186), 64u);
            EXPECT_EQ(g.f.get16(A + 160), 0x8123u);
            EXPECT_EQ(g.f.get16(A + 162), 0x8123u);
            EXPECT_EQ(g.f.get16(A + 244), 0xFFFFu);
            EXPECT_EQ(g.f.get16(A + 248), 0xFFFFu);
            EXPECT_EQ(g.f.get16(A + 2), 0u);
            // The link to the part must be null afterwards, also when it was set on entry.
            EXPECT_EQ(g.f.get32(A + 432), 0u);
            EXPECT_EQ(g.f.get8(A + 86), 71u);
            EXPECT_EQ(g.f.get8(A + 263), 2u);
            EXPECT_EQ(g.f.get8(A + 272), 0u);
        }
    }
}

// Each row scripts the random draws and lists the effect kinds they must produce. A test hits when
// its draw is a multiple of 16, and the next draw then picks the kind as 81 + draw % 6. Frame 1:
// 0x30 hits and 11 gives 81 + 5 = 86. Frame 33: 0x31 misses and is followed at once by the second
// test, 0x20, which hits, and 6 gives 81.
TEST(St021KindBModes, Mode26SparksOnFrames1To33) {
    struct {
        const char *name;
        uint8_t frame;
        std::vector<uint32_t> randoms;  // the draws: the 1-in-16 tests, each followed by the kind when 0
        std::vector<uint32_t> kinds;    // the effect kinds emitted (each twice)
    } rows[] = {
        {"frame 0: none", 0, {}, {}},
        {"frame 1, both draws hit", 1, {0x30, 11, 0x10, 5}, {86, 86, 81 + 5 % 6, 81 + 5 % 6}},
        {"frame 33, the first misses", 33, {0x31, 0x20, 6}, {81, 81}},
        {"frame 34 (not its first tick): none", 34, {}, {}},
        {"frame 35: none", 35, {}, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        runtime(g);
        g.f.stub(game::F_0606F9C2);
        g.f.put8(A + 88, 0);
        g.f.put8(A + 87, r.frame);
        // A timer of 1 means a later tick of the frame, which keeps the frame 34 event out of this
        // test.
        g.f.put16(A + 84, 1);
        g.f.put32(A + 124, 0x00400000);
        g.f.put32(A + 128, 0x00500000);
        g.f.put32(A + 132, 0x00600000);
        // Scales the height offset: 0x100 x 0x3000 = 0x00300000, and 0x00500000 - 0x00300000 =
        // 0x00200000. Smaller values are higher up.
        g.f.put16(A + 168, 0x0100);
        kind_script(g.f, r.randoms);
        std::vector<uint32_t> kinds;
        // The kind is read during the call because every emission reuses the record at EFFECT, so
        // afterwards just the last one would be left. Zeroing r4 makes the mode load the record
        // address again for each call, which the loop over calls_to checks.
        g.f.stub(game::F_0606F9C2, [&g, &kinds](sh2_ctx &c) {
            kinds.push_back(g.f.get16(EFFECT + 24));
            c.r[4] = 0;
        });
        g.run(MODE26);
        // The count catches a draw too many or too few, which would shift the meaning of all later
        // random numbers.
        EXPECT_EQ(g.f.draws(), (int)r.randoms.size());
        EXPECT_EQ(kinds, r.kinds);
        for (auto &k : calls_to(g, game::F_0606F9C2)) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(EFFECT));
        if (!r.kinds.empty()) {
            EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 0)), "00400000");
            EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 4)), "00200000");  // 0x100 x 0x3000 higher
            EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 8)), "00600000");
            // The second triple is the actor's own position, without the height offset.
            EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 12)), "00400000");
            EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 16)), "00500000");
            EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 20)), "00600000");
            EXPECT_EQ(g.f.get16(EFFECT + 26), 4u);
        } else {
            g.f.expect_ram_only({});
        }
    }
}

// The first tick of frame 34 makes its opening calls and asks for a task whether or not a record
// is free; the record's setup follows only if it got one.
TEST(St021KindBModes, Mode26Frame34Event) {
    for (uint32_t child : {CHILD, 0u}) {
        SCOPED_TRACE(child ? "a child" : "no free records");
        kind_rig g;
        g.stubs({k0::F_060082B4, game::F_06063760, game::F_06063796, game::F_0606CCFC, game::F_0606CD04,
                 game::F_0606CD3A, game::F_0606CD5C});
        new_task(g, child);
        // The 0xEE pattern covers the 212 bytes requested, so a field the mode leaves alone cannot
        // pass for one set to 0.
        g.f.fill(CHILD, CHILD + 212, 0xEE);
        g.f.put8(A + 88, 0);
        g.f.put8(A + 87, 34);
        // Timer 0 marks the first tick of the frame, the condition for the event.
        g.f.put16(A + 84, 0);
        // Differs from the height at A + 128, so the check on CHILD + 128 can tell which of the
        // two was copied.
        g.f.put32(A + 120, 0x00700000);
        g.f.put32(A + 124, 0x00400000);
        g.f.put32(A + 128, 0x00500000);
        g.f.put32(A + 132, 0x00600000);
        // Chosen to overflow: 4 x 0x4100 = 0x10400, of which 16 bits keep 0x0400.
        g.f.put16(A + 164, 0x4100);
        g.f.put16(A + 174, 0);
        g.run(MODE26);
        std::vector<uint32_t> want{k0::F_060082B4, game::F_06063760, game::F_06063796, k0::F_060094F4,
                                   k0::F_06009478};
        if (child)
            want.insert(want.end(), {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C});
        EXPECT_EQ(g.called(), want);
        auto &k = g.f.calls;
        EXPECT_EQ(k[0].r[4], 38u);
        EXPECT_EQ(k[1].r[4], 255u);
        EXPECT_EQ(k[1].r[5], 255u);
        EXPECT_EQ(k[1].r[6], 255u);
        EXPECT_EQ(k[2].r[5], 120u);
        EXPECT_EQ(k[3].r[4], 212u);
        EXPECT_EQ(k[4].r[4], 176u);
        EXPECT_EQ(k[4].r[5], 528u);
        EXPECT_EQ(gt_hex(k[4].r[7]), gt_hex(game::F_06077D06));
        EXPECT_EQ(g.f.get16(0x06028918), 0x6300u);
        // Without a record there are no setup calls to index and no fields to check.
        if (!child) continue;
        EXPECT_EQ(gt_hex(k[6].r[4]), gt_hex(CHILD + 76));
        EXPECT_EQ(gt_hex(k[7].r[4]), gt_hex(CHILD + 100));
        EXPECT_EQ(gt_hex(k[8].r[4]), gt_hex(CHILD + 120));
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + 124)), "00400000");
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + 128)), "00700000");  // the floor, not the height
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + 132)), "00600000");
        EXPECT_EQ(g.f.get16(CHILD + 160), 0x1850u);
        EXPECT_EQ(g.f.get16(CHILD + 164), 0x0400u);  // four times the scale, in 16 bits
        EXPECT_EQ(g.f.get8(CHILD + 187), 0u);
        // 0xFFFF is -1 in 16 bits, one below the 0 placed at A + 174.
        EXPECT_EQ(g.f.get16(CHILD + 174), 0xFFFFu);
        EXPECT_EQ(g.f.get16(CHILD + 180), 0x0100u);
        // Ranges exclude their end address. Outside them the new record must still hold its fill
        // pattern and the actor must be unchanged.
        g.f.expect_ram_only({{0x06028918, 0x0602891A},
                             {CHILD + 124, CHILD + 136},
                             {CHILD + 160, CHILD + 162},
                             {CHILD + 164, CHILD + 166},
                             {CHILD + 174, CHILD + 176},
                             {CHILD + 180, CHILD + 182},
                             {CHILD + 187, CHILD + 188}});
    }
}

// The rows fix the order of precedence in mode 27: the end flag first, then the frame number, and
// for frame 3 also the timer, which must be 0 for the child to be made.
TEST(St021KindBModes, Mode27CopiesThenTheChildThenStanding) {
    struct {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        uint8_t facing;
        uint32_t child;
        // Besides being the expected sequence, this list selects the checks below: empty, a single
        // F_060781D0, or the eight calls of a child that was made.
        std::vector<uint32_t> calls;
    } rows[] = {
        {"frame 0: a copy", 0, 0, 3, 0, CHILD, {game::F_060781D0}},
        {"frame 2: a copy", 2, 0, 0, 1, CHILD, {game::F_060781D0}},
        {"frame 3, first tick, facing +X",
         3,
         0,
         0,
         0,
         CHILD,
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
        {"frame 3, first tick, facing -X",
         3,
         0,
         0,
         1,
         CHILD,
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
        {"frame 3, no free records", 3, 0, 0, 0, 0, {k0::F_060094F4, k0::F_06009478}},
        {"frame 3, a later tick", 3, 0, 1, 0, CHILD, {}},
        {"frame 4: nothing", 4, 0, 0, 0, CHILD, {}},
        {"the end wins over the child", 3, 1, 0, 0, CHILD, {game::F_0606AA00}},
        {"the end wins over a copy", 1, 1, 0, 0, CHILD, {game::F_0606AA00}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.stubs({game::F_060781D0, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                 game::F_0606CDB8, game::F_0606F434, game::F_0606AA00});
        new_task(g, r.child);
        // A second pattern, so that spawn fields the mode does not write can be recognised by
        // their 0x77 bytes.
        g.f.fill(SPAWN, SPAWN + 56, 0x77);
        g.f.fill(CHILD, CHILD + 320, 0xEE);
        g.f.put8(A + 87, r.frame);
        g.f.put8(A + 88, r.end);
        g.f.put16(A + 84, r.timer);
        g.f.put8(A + 187, r.facing);
        g.f.put32(A + 124, 0x01000000);
        g.f.put32(A + 128, 0x00500000);
        g.f.put32(A + 132, 0x00600000);
        g.f.put16(A + 160, 0x1234);
        // Unlike the 0x0100 in the next two fields, so the 0x0180 expected in the copy and in the
        // child can only have come from here.
        g.f.put16(A + 164, 0x0180);
        g.f.put16(A + 166, 0x0100);
        g.f.put16(A + 168, 0x0100);
        g.f.put16(A + 174, 7);
        g.f.put8(A + 259, 9);
        g.f.put8(A + 261, 2);
        g.run(MODE27);
        EXPECT_EQ(g.called(), r.calls);
        if (r.calls.empty()) g.f.expect_ram_only({});
        // Both routines are reached by a jump as the mode's last act: pr still holds the value
        // from entry, so they return straight to the mode's caller.
        if (!r.calls.empty() && (r.calls.back() == game::F_0606AA00 || r.calls.back() == game::F_0606F434)) {
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));  // a tail call
        }
        if (r.calls == std::vector<uint32_t>{game::F_060781D0}) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(SPAWN));
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 0)), gt_hex(A));
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 4)), "01000000");
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 8)), "00500000");
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 12)), "00600000");
            EXPECT_EQ(g.f.get16(SPAWN + 42), 0x0180u);
            // One more than the 7 at A + 174; the child gets the same 8 in its own field at + 174.
            EXPECT_EQ(g.f.get16(SPAWN + 46), 8u);
            EXPECT_EQ(g.f.get16(SPAWN + 50), 0x1234u);
            // Runs from 251 on frame 0 to 253 on frame 2.
            EXPECT_EQ(g.f.get8(SPAWN + 52), 251u + r.frame);
            EXPECT_EQ(g.f.get8(SPAWN + 54), 0u);
            EXPECT_EQ(g.f.get8(SPAWN + 55), r.facing);
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 16)), "77777777");  // the speeds as the last caller left them
            g.f.expect_ram_only({{SPAWN, SPAWN + 16},
                                 {SPAWN + 42, SPAWN + 44},
                                 {SPAWN + 46, SPAWN + 48},
                                 {SPAWN + 50, SPAWN + 56}});
        }
        // Only the two rows in which the child is created list eight calls.
        if (r.calls.size() == 8) {
            auto &k = g.f.calls;
            EXPECT_EQ(k[0].r[4], 320u);
            EXPECT_EQ(gt_hex(k[1].r[7]), gt_hex(game::F_0607B5EA));
            EXPECT_EQ(gt_hex(k[6].r[4]), gt_hex(CHILD + 196));
            EXPECT_EQ(gt_hex(k[7].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k[7].r[5]), gt_hex(CHILD));
            EXPECT_EQ(g.f.get8(CHILD + 186), 3u);
            EXPECT_EQ(g.f.get8(CHILD + 86), 254u);
            EXPECT_EQ(g.f.get8(CHILD + 263), 51u);
            EXPECT_EQ(g.f.get16(CHILD + 160), 64u);
            // The offset is 0x00280000 in 16.16 fixed point, added to 0x01000000 when facing is 0
            // and subtracted when it is 1. The height offset does not depend on facing.
            EXPECT_EQ(gt_hex(g.f.get32(CHILD + 124)), r.facing ? "00D80000" : "01280000");  // 40.0 ahead
            EXPECT_EQ(gt_hex(g.f.get32(CHILD + 128)), "00140000");                          // 60.0 higher
            EXPECT_EQ(gt_hex(g.f.get32(CHILD + 132)), "00600000");
            EXPECT_EQ(gt_hex(g.f.get32(CHILD + 136)), "00080000");
            // These five words must be cleared explicitly, as the record starts out full of 0xEE.
            for (uint32_t o = 140; o <= 156; o += 4) EXPECT_EQ(g.f.get32(CHILD + o), 0u) << o;
            EXPECT_EQ(g.f.get8(CHILD + 187), r.facing);
            EXPECT_EQ(g.f.get16(CHILD + 174), 8u);
            EXPECT_EQ(g.f.get16(CHILD + 164), 0x0180u);
            EXPECT_EQ(g.f.get16(CHILD + 182), 32u);
            EXPECT_EQ(g.f.get8(CHILD + 259), 9u);
            EXPECT_EQ(g.f.get8(CHILD + 261), 2u);
            // The child keeps a pointer back to the actor that made it.
            EXPECT_EQ(gt_hex(g.f.get32(CHILD + 8)), gt_hex(A));
        }
    }
}

}  // namespace
