// Fighter kind 060AFD50's motion modes 26, 30, 33 and 38 at TVS.BIN's addresses: the ticks that act,
// the children and effects they make (with every call's return point), and where each ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs the guest code of four motion modes against a fighter record laid out in scratch memory and
// checks both the calls it makes and the memory it leaves. Routines that a mode calls are replaced
// by stubs, so a field that changes in the child or in the request block at REQ was written by the
// mode itself. A test builds a fixture, sets its stubs, fills the fighter and leaves its address
// in r4, then runs the mode's entry address. The call log is then compared by target, return point
// and argument registers. Stubs and memory have to be in place before the run, and a new fixture
// is made for each case so that no calls carry over.
constexpr uint32_t F = GT_SCRATCH, CHILD = GT_SCRATCH + 0x800, REQ = 0x060E2324;
constexpr uint32_t COUNT = 0x060094F4, ALLOC = 0x06009478, SOUND = 0x060082B4, SINE = 0x06009764,
                   COSINE = 0x06009772, DIV = 0x0601B6A0, ABS = 0x0601BBBC;
constexpr uint32_t STAND = 0x0606BED0, EXHAUST = 0x0606D9BC, ATTRS = 0x06070904, SPARK = 0x06079C74,
                   LAUNCH = 0x060794CC;
// Paired by index with RESET_AT: the routine RESETS[i] is expected to get the child's address plus
// RESET_AT[i] in r4, so the two arrays must keep the same order and length.
constexpr uint32_t RESETS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
constexpr uint32_t RESET_AT[5] = {0, 76, 100, 120, 196};
// 1.0 in the 16.16 fixed point of positions and speeds: 1000 * U is 0x03E80000.
constexpr uint32_t U = 0x10000;

// A call reduced to its target and return point. The return point tells apart two calls of the
// same routine, and the defaulted equality lets single hits and whole vectors be compared by
// EXPECT_EQ.
struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};
// Keeps the order and the indices of f.calls, so hits(f)[n] and f.calls[n] are the same call;
// argument registers have to be read from the latter.
std::vector<hit> hits(const guest_fixture &f) {
    std::vector<hit> v;
    for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
    return v;
}

// The kernel's calls and the record resets, the allocator giving `child` (0: no free records).
void kernel(guest_fixture &f, uint32_t child) {
    // The 3 is what expect_child_calls later looks for in the allocator's r6, which shows that the
    // mode hands the count on.
    f.stub_ret(COUNT, 3);
    f.stub_ret(ALLOC, child);
    f.stub(SOUND);
    // The dividend comes in r1, the divisor in r0, and the quotient replaces the divisor. Signed
    // division truncates toward zero, and the divisor must not be zero.
    f.stub(DIV, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
    // These stubs clear nothing, so any child field a test expects to be zero after being filled
    // must have been zeroed by the mode's own code.
    for (uint32_t a : RESETS) f.stub(a);
    f.stub(ATTRS);
}
// A fighter at x 1000.0, height -20.0, depth 30.0, scale 0x0101 (both scaled words 0x0100).
void fighter(guest_fixture &f, uint8_t facing, uint8_t frame, uint16_t timer) {
    f.put32(F + 124, 1000 * U);
    // Heights grow downward: the expected values for something higher up subtract from this one.
    // The product is formed as a signed number, then stored as 0xFFEC0000.
    f.put32(F + 128, (uint32_t)(-20 * (int32_t)U));
    f.put32(F + 132, 30 * U);
    // One more than the scaled words below, so an expected position shows which word was used:
    // 64.0 comes out as 64.25 with 0x0101 and stays exact with 0x0100.
    f.put16(F + 164, 0x0101);
    f.put16(F + 166, 0x0100);
    f.put16(F + 168, 0x0100);
    f.put16(F + 174, 0x0200);
    f.put8(F + 187, facing);
    f.put8(F + 259, 3);
    f.put8(F + 261, 5);
    // Frame and timer together pick the tick. The modes that spawn something here act at timer 0
    // of one particular frame.
    f.put8(F + 87, frame);
    f.put16(F + 84, timer);
    f.c.r[4] = F;
}
// The allocation and the five resets of one child, from their return points.
void expect_child_calls(const guest_fixture &f, size_t at, uint32_t count_pr, uint32_t alloc_pr,
                        uint32_t reset_pr, uint32_t handler) {
    ASSERT_GE(f.calls.size(), at + 7);
    EXPECT_EQ(hits(f)[at], (hit{COUNT, count_pr}));
    EXPECT_EQ(f.calls[at].r[4], 320u);
    EXPECT_EQ(hits(f)[at + 1], (hit{ALLOC, alloc_pr}));
    EXPECT_EQ(f.calls[at + 1].r[4], 176u);
    EXPECT_EQ(f.calls[at + 1].r[5], 528u);
    EXPECT_EQ(f.calls[at + 1].r[6], 3u);
    EXPECT_EQ(f.calls[at + 1].r[7], handler);
    for (int i = 0; i < 5; ++i) {
        // The five reset calls are evenly spaced, 8 bytes or four SH-2 instructions apart: from
        // 0x060B03F8 the next return points are 0x060B0400, 0x060B0408 and so on.
        EXPECT_EQ(hits(f)[at + 2 + i], (hit{RESETS[i], reset_pr + 8u * i})) << i;
        EXPECT_EQ(f.calls[at + 2 + i].r[4], CHILD + RESET_AT[i]) << i;
    }
}

// Mode 26 acts on the first tick of frame 17 only: the child 88.0 ahead (facing 0 along +x, facing 1
// along -x), three quarters of the fighter's scale, then sound 23 and the four sparks, the sparks also
// without a child.
TEST(TvsKindAfd50Modes, Mode26Child) {
    struct {
        const char *name;
        uint8_t facing, frame;
        uint16_t timer;
        uint32_t child;
        bool acts;
    } rows[] = {
        {"facing 0", 0, 17, 0, CHILD, true},
        {"facing 1", 1, 17, 0, CHILD, true},
        {"no free records: sparks only", 0, 17, 0, 0, true},
        {"second tick of frame 17", 0, 17, 1, CHILD, false},
        {"frame 16", 0, 16, 0, CHILD, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        kernel(f, r.child);
        f.stub(SPARK);
        fighter(f, r.facing, r.frame, r.timer);
        // Two markers with opposite purposes: the word at +0 must survive the run, while the byte
        // at +54 must be overwritten with 0.
        f.put32(REQ + 0, 0x77777777);
        f.put8(REQ + 54, 0x77);
        // Nonzero filler over the six words from +136 to +156, so that the zeros expected later
        // cannot be left over from untouched memory.
        for (uint32_t off = 136; off <= 156; off += 4) f.put32(CHILD + off, 0x5A5A5A5A);
        f.run(0x060B03B0);
        if (!r.acts) {
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        // Index of the first spark. Without a child only the count and the allocation come before
        // it; with one there are nine calls: those two, five resets, the attributes and the sound.
        size_t at = 2;
        if (r.child) {
            expect_child_calls(f, 0, 0x060B03DE, 0x060B03EA, 0x060B03F8, 0x0607CABA);
            EXPECT_EQ(hits(f)[7], (hit{ATTRS, 0x060B04A8}));
            EXPECT_EQ(f.calls[7].r[4], F);
            EXPECT_EQ(f.calls[7].r[5], CHILD);
            EXPECT_EQ(hits(f)[8], (hit{SOUND, 0x060B04AE}));
            EXPECT_EQ(f.calls[8].r[4], 23u);
            at = 9;
            // 1088.0 or 912.0 exactly. The 0x0101 scale would have made the distance 88.34 instead
            // of 88.0.
            const uint32_t x = r.facing ? 1000 * U - 88 * U : 1000 * U + 88 * U;
            EXPECT_EQ(f.get8(CHILD + 186), 0u);
            EXPECT_EQ(f.get8(CHILD + 86), 71u);
            EXPECT_EQ(f.get8(CHILD + 263), 6u);
            EXPECT_EQ(f.get16(CHILD + 160), 0x1840u);
            EXPECT_EQ(f.get32(CHILD + 124), x);
            EXPECT_EQ(f.get32(CHILD + 128), f.get32(F + 128));
            EXPECT_EQ(f.get32(CHILD + 132), 30 * U);
            for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(f.get32(CHILD + off), 0u) << off;
            EXPECT_EQ(f.get8(CHILD + 187), r.facing);
            EXPECT_EQ(f.get16(CHILD + 174), 0x0200u);
            // In whole numbers 257 / 4 is 64, and three times that is 192.
            EXPECT_EQ(f.get16(CHILD + 164), (0x0101u / 4) * 3);
            EXPECT_EQ(f.get8(CHILD + 259), 3u);
            EXPECT_EQ(f.get8(CHILD + 261), 5u);
        } else {
            EXPECT_EQ(hits(f)[0], (hit{COUNT, 0x060B03DE}));
            EXPECT_EQ(hits(f)[1], (hit{ALLOC, 0x060B03EA}));
        }
        ASSERT_EQ(f.calls.size(), at + 4);
        // The four calls share one request block, and the checks after the loop read it as the run
        // left it.
        const uint32_t prs[4] = {0x060B0510, 0x060B0564, 0x060B056A, 0x060B0570};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(hits(f)[at + i], (hit{SPARK, prs[i]}));
            EXPECT_EQ(f.calls[at + i].r[4], REQ);
        }
        EXPECT_EQ(f.get32(REQ + 4), r.facing ? 1000 * U - 88 * U : 1000 * U + 88 * U);
        EXPECT_EQ(f.get32(REQ + 8), f.get32(F + 128));
        for (uint32_t off : {16u, 20u, 24u}) EXPECT_EQ(f.get32(REQ + off), U) << off;
        // Twice the fighter's scale of 0x0101.
        EXPECT_EQ(f.get16(REQ + 42), 0x0202u);
        EXPECT_EQ(f.get8(REQ + 52), 66u);
        EXPECT_EQ(f.get8(REQ + 54), 0u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(f.get8(REQ + 55), r.facing);
        EXPECT_EQ(f.get16(REQ + 46), 0x0200u);
        EXPECT_EQ(f.get32(REQ + 0), 0x77777777u);  // the owner is not written
    }
}

// Modes 26, 30 and 33 at the animation's end: 26 and 33 exhaust with a negative gauge, else stand; 30
// always stands.
TEST(TvsKindAfd50Modes, EndsOfTheMoves) {
    struct {
        const char *name;
        uint32_t entry;
        int16_t gauge;
        uint32_t to;
        bool fan = false;  // the end on the fan's own tick (no free records)
    } rows[] = {
        {"26, gauge 0", 0x060B03B0, 0, STAND},     {"26, gauge -1", 0x060B03B0, -1, EXHAUST},
        {"30, gauge -1", 0x060B089C, -1, STAND},   {"33, gauge 0", 0x060B1094, 0, STAND},
        {"33, gauge -1", 0x060B1094, -1, EXHAUST}, {"33, on the fan's tick", 0x060B1094, 0, STAND, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(STAND);
        f.stub(EXHAUST);
        // Frame 5 at timer 3 is a tick on which none of these modes spawns anything, so the end is
        // the only call. The fan row uses frame 2 at timer 0 to have both happen in the same tick.
        fighter(f, 0, r.fan ? 2 : 5, r.fan ? 0 : 3);
        if (r.fan) {
            kernel(f, 0);
            f.stub_ret(SINE, 0);
            f.stub_ret(COSINE, 0);
        }
        // A nonzero byte here marks the animation as finished.
        f.put8(F + 88, 1);
        f.put16(F + 246, (uint16_t)r.gauge);
        f.run(r.entry);
        // On the fan's tick the sine, the cosine, the count and the failed allocation come first,
        // and the end is still reached as the fifth call.
        ASSERT_EQ(f.calls.size(), r.fan ? 5u : 1u);
        EXPECT_EQ(f.calls.back().addr, r.to);
        // The return point is the one the run itself started with, so the mode leaves by a jump
        // and the end routine returns straight to the mode's caller.
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls.back().r[4], F);
    }
}

// Mode 30's projectile on the first tick of frame 2: 64.0 ahead and 56.0 up at the scale, the
// fighter's x speed, one and a half times its scale (0x0101 gives 0x0181), linked to the fighter.
TEST(TvsKindAfd50Modes, Mode30Projectile) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&tvs_module);
        kernel(f, CHILD);
        fighter(f, facing, 2, 0);
        f.put32(F + 136, 0x48000);
        // +136 is left out because it takes the fighter's x speed; the five words after it must be
        // cleared.
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) f.put32(CHILD + off, 0x5A5A5A5A);
        f.run(0x060B089C);
        expect_child_calls(f, 0, 0x060B08C4, 0x060B08D0, 0x060B08DC, 0x0607CABA);
        ASSERT_EQ(f.calls.size(), 9u);
        EXPECT_EQ(hits(f)[7], (hit{ATTRS, 0x060B09A8}));
        EXPECT_EQ(f.calls[7].r[5], CHILD);
        EXPECT_EQ(hits(f)[8], (hit{SOUND, 0x060B09AE}));
        EXPECT_EQ(f.calls[8].r[4], 34u);
        // 64.0 times 257/256, which is 64.25: this mode places its child by the 0x0101 scale and
        // not by the scaled words.
        const uint32_t ahead = 0x0101 << 14;
        EXPECT_EQ(f.get8(CHILD + 186), 1u);
        EXPECT_EQ(f.get8(CHILD + 86), 10u);
        EXPECT_EQ(f.get8(CHILD + 263), 35u);
        EXPECT_EQ(f.get16(CHILD + 160), 0x1880u);
        EXPECT_EQ(f.get32(CHILD + 124), facing ? 1000 * U - ahead : 1000 * U + ahead);
        // Subtracting moves the child up, by 0x0101 x 0x3800 or about 56.22.
        EXPECT_EQ(f.get32(CHILD + 128), f.get32(F + 128) - 0x0101u * 0x3800u);
        EXPECT_EQ(f.get32(CHILD + 136), 0x48000u);
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(CHILD + off), 0u) << off;
        EXPECT_EQ(f.get16(CHILD + 176), 960u);
        EXPECT_EQ(f.get16(CHILD + 164), 0x0181u);
        EXPECT_EQ(f.get16(CHILD + 182), 64u);
        EXPECT_EQ(f.get32(CHILD + 8), F);
        EXPECT_EQ(f.get8(CHILD + 259), 3u);
        EXPECT_EQ(f.get8(CHILD + 261), 5u);
    }
    {  // no free records: nothing further, and no other tick acts
        guest_fixture f(&tvs_module);
        kernel(f, 0);
        fighter(f, 0, 2, 0);
        f.run(0x060B089C);
        EXPECT_EQ(hits(f), (std::vector<hit>{{COUNT, 0x060B08C4}, {ALLOC, 0x060B08D0}}));
    }
    {
        // No stubs are set, as timer 1 must not lead to a single call.
        guest_fixture f(&tvs_module);
        fighter(f, 0, 2, 1);
        f.run(0x060B089C);
        EXPECT_TRUE(f.calls.empty());
    }
}

// Mode 38: the countdown +156, then standing (from its call site) and the paid starter of the level.
TEST(TvsKindAfd50Modes, Mode38Level) {
    struct {
        const char *name;
        int32_t count;
        int16_t level;
        uint32_t starter;  // 0: none
        bool stands;
        int32_t left;
    } rows[] = {
        {"3 counts down to 2", 3, 4, 0, false, 2},     {"1 runs out: level 0", 1, 0, 0x060B0224, true, 0},
        {"level 1", 0, 1, 0x060B025E, true, -1},       {"level 2", 0, 2, 0x060B01EA, true, -1},
        {"level 3", 0, 3, 0x060B02C4, true, -1},       {"level 4", -5, 4, 0x060B01AA, true, -6},
        {"level 5 stays standing", 0, 5, 0, true, -1}, {"level -1 stays standing", 0, -1, 0, true, -1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // Overwrites r4 as a real callee may, so the mode has to load the fighter again before it
        // goes on to the starter. The loop at the end of the test checks r4 on both calls.
        f.stub(STAND, [](sh2_ctx &c) { c.r[4] = 0x0BAD0004; });
        for (uint32_t a : {0x060B0224u, 0x060B025Eu, 0x060B01EAu, 0x060B02C4u, 0x060B01AAu}) f.stub(a);
        f.put32(F + 156, (uint32_t)r.count);
        f.put16(F + 180, (uint16_t)r.level);
        f.c.r[4] = F;
        f.run(0x060B032A);
        EXPECT_EQ(f.get32(F + 156), (uint32_t)r.left);
        std::vector<hit> want;
        if (r.stands) want.push_back({STAND, 0x060B0344});
        // Standing is an ordinary call that comes back to the mode, while the starter is jumped to
        // and so carries the return point of the run.
        if (r.starter) want.push_back({r.starter, SH2_SENTINEL_PR});
        EXPECT_EQ(hits(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], F);
    }
}

// Mode 33's fan on the first tick of frame 2: byte +268 / 4 (at most 6) + 1 children 48 apart about
// the angle 256 (1024 - a for facing 1); a child without free records is skipped, the loop goes on.
TEST(TvsKindAfd50Modes, Mode33Fan) {
    struct {
        const char *name;
        uint8_t stat, facing;
        uint32_t child;
        std::vector<uint32_t> angles;
    } rows[] = {
        {"+268 = 3: one child ahead", 3, 0, CHILD, {256}},
        {"+268 = 4: two", 4, 0, CHILD, {232, 280}},
        {"+268 = 24: seven", 24, 0, CHILD, {112, 160, 208, 256, 304, 352, 400}},
        {"+268 = 200: still seven, facing 1", 200, 1, CHILD, {912, 864, 816, 768, 720, 672, 624}},
        {"no free records", 4, 0, 0, {232, 280}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        kernel(f, r.child);
        f.stub(LAUNCH);
        // Simple functions of the angle, not real sines; they return a sign-extended 16-bit value.
        f.stub(SINE, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(c.r[4] * 3); });
        f.stub(COSINE, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(0 - c.r[4]); });
        fighter(f, r.facing, 2, 0);
        f.put8(F + 268, r.stat);
        f.run(0x060B1094);
        std::vector<uint32_t> sines, cosines;
        size_t sounds = 0, launches = 0;
        // Sorts the log by routine and keeps the order of the angles. The allocator stub returns
        // the same record for every child, so this test counts calls and leaves the record's
        // contents alone.
        for (const call_rec &c : f.calls) {
            if (c.addr == SINE) sines.push_back(c.r[4]);
            if (c.addr == COSINE) cosines.push_back(c.r[4]);
            if (c.addr == SOUND) sounds++;
            if (c.addr == LAUNCH) launches++;
        }
        // The angles are expected even with no free records: both lookups come before the
        // allocation, and only the sound and the launch depend on it.
        EXPECT_EQ(sines, r.angles);
        EXPECT_EQ(cosines, r.angles);
        EXPECT_EQ(sounds, r.child ? r.angles.size() : 0u);
        EXPECT_EQ(launches, sounds);
    }
}

// One child of the fan in full: its call sites, its place (32.0 ahead and 68.0 up plus 64.0 along the
// angle), its speeds (the x speed an absolute value) and the launch effect.
TEST(TvsKindAfd50Modes, Mode33OneChild) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&tvs_module);
        kernel(f, CHILD);
        f.stub(LAUNCH);
        f.stub_ret(SINE, (uint32_t)-200);  // the sine and the cosine of the one angle (256 or 768)
        f.stub_ret(COSINE, 100);
        fighter(f, facing, 2, 0);
        f.put8(F + 268, 0);
        f.put8(CHILD + 186, 0x77);
        for (uint32_t off = 16; off <= 36; off += 4) f.put32(REQ + off, 0x5A5A5A5A);
        f.run(0x060B1094);
        // Two lookups, seven calls for the child, two divisions, the absolute value, the
        // attributes, the sound and the launch make 15.
        ASSERT_EQ(f.calls.size(), 15u);
        EXPECT_EQ(hits(f)[0], (hit{SINE, 0x060B1126}));
        EXPECT_EQ(f.calls[0].r[4], facing ? 768u : 256u);
        EXPECT_EQ(hits(f)[1], (hit{COSINE, 0x060B112E}));
        expect_child_calls(f, 2, 0x060B1138, 0x060B1144, 0x060B1154, 0x0607CABA);
        EXPECT_EQ(hits(f)[9], (hit{DIV, 0x060B11B4}));
        // The sine is multiplied by a scaled word of 0x0100 and divided by 256, which gives -200
        // back; the cosine stays 100 in the same way.
        EXPECT_EQ(f.calls[9].r[1], (uint32_t)(-200 * 0x100));
        EXPECT_EQ(f.calls[9].r[0], 256u);
        EXPECT_EQ(hits(f)[10], (hit{DIV, 0x060B1230}));
        EXPECT_EQ(f.calls[10].r[1], 100u * 0x100u);
        EXPECT_EQ(hits(f)[11], (hit{ABS, 0x060B124E}));
        // The absolute value is taken after the multiplication by 16: -3200 goes in, and 3200 is
        // stored at +136 for both facings.
        EXPECT_EQ(f.calls[11].r[4], (uint32_t)(-200 * 16));
        EXPECT_EQ(hits(f)[12], (hit{ATTRS, 0x060B12A0}));
        EXPECT_EQ(hits(f)[13], (hit{SOUND, 0x060B12A6}));
        EXPECT_EQ(f.calls[13].r[4], 29u);
        EXPECT_EQ(hits(f)[14], (hit{LAUNCH, 0x060B12FA}));
        EXPECT_EQ(f.calls[14].r[4], REQ);
        const int32_t side = facing ? 1 : -1;
        // Only the 32.0 ahead changes sign with the facing. The sine's part is added as it is,
        // -200 x 64 = -12800, and relies on unsigned wraparound to subtract.
        const uint32_t x = 1000 * U - (uint32_t)(side * 0x100 * 0x2000) + (uint32_t)(-200 * 64);
        EXPECT_EQ(f.get32(CHILD + 124), x);
        EXPECT_EQ(f.get32(CHILD + 128), f.get32(F + 128) - 0x100u * 0x4400u - 100u * 64u);
        EXPECT_EQ(f.get32(CHILD + 136), 3200u);
        // The cosine's 100 x 16 negated, as an upward speed is negative; unlike the x speed it
        // keeps its sign.
        EXPECT_EQ(f.get32(CHILD + 140), (uint32_t)(-1600));
        EXPECT_EQ(f.get8(CHILD + 186), 0u);
        EXPECT_EQ(f.get8(CHILD + 259), 3u);
        EXPECT_EQ(f.get8(CHILD + 261), 5u);
        EXPECT_EQ(f.get8(REQ + 55), facing);
        EXPECT_EQ(f.get8(CHILD + 86), 70u);
        EXPECT_EQ(f.get8(CHILD + 263), 19u);
        EXPECT_EQ(f.get16(CHILD + 160), 80u);
        EXPECT_EQ(f.get16(CHILD + 174), 0x0201u);
        EXPECT_EQ(f.get16(CHILD + 164), 0x0101u);
        EXPECT_EQ(f.get16(CHILD + 182), 1024u);
        EXPECT_EQ(f.get32(CHILD + 8), F);
        // The launch effect starts at the child's x, not at the fighter's.
        EXPECT_EQ(f.get32(REQ + 4), x);
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(REQ + off), 0u) << off;
        EXPECT_EQ(f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(f.get8(REQ + 52), 16u);
        EXPECT_EQ(f.get16(REQ + 46), 0x0201u);
    }
}

}  // namespace
