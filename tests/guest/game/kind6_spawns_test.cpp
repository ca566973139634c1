// The sixth character kind's summoning and shooting moves (modes 35 to 40), run from GAME.BIN's table;
// the spawners, the task allocation, the resets and the kernel stand in as stubs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Each test builds a fresh rig, writes a step, a timer and other inputs into a zeroed actor
// record, runs one move routine by its address and checks what it left behind. Results show up in
// three places: the fixture's call log, the spawn requests copied at the moment of the call, and
// guest RAM read after the run. Stubs with fixed, predictable answers replace the callees, so
// every expected number can be worked out by hand. Inputs, including the full flag, have to be set
// after the rig is built and before the run.
constexpr uint32_t A = GT_SCRATCH;  // the actor
// Both request blocks sit at fixed addresses and are filled again for each call, so after a run
// they hold just the last request. Anything that differs between calls has to be captured inside a
// stub.
constexpr uint32_t REQ = 0x060978D0, LINE = 0x06097908;
constexpr uint32_t STAND = 0x0606AA00, TIMED = 0x0606C4EC, RESET = 0x0606C5F0, CLEAR = 0x0606C612,
                   FLASH_A = 0x06077FFC, FLASH_B = 0x060780CA, IMAGE = 0x060782CC, STATS = 0x0606F434,
                   SOUND = 0x060082B4, RECORDS = 0x060094F4, ALLOC = 0x06009478, REM = 0x0601B7A4,
                   DIV = 0x0601B6A0, SIN = 0x06009764, COS = 0x06009772, LINES = 0x0606F9C2;
constexpr uint32_t COMPANION = 0x0607CBDA, LANDING_OBJECT = 0x0607D306, SHOT = 0x0607B5EA;
// The order matters: expect_runs matches entry i with block offset i, so the two arrays must be
// changed together.
const uint32_t RESETS[5] = {0x0606CCFC, 0x0606CD04, 0x0606CD3A, 0x0606CD5C, 0x0606CDB8};
// The first run the allocation stub hands out. Later ones follow at steps of 0x180 bytes, more
// than the 320 a run takes, so neighbouring runs do not overlap.
constexpr uint32_t TASK = 0x060C4000;

// One spawn seen at the call: the spawner and the request's fields that the moves write.
struct seen {
    // The place is kept as raw 32-bit words, because the moves compute it with wrapping arithmetic
    // and the tests compare exact bits.
    uint32_t addr, x, h, z;
    uint16_t scale, order, colour;
    uint8_t action, facing;
};

// The stubs capture this, so a rig has to stay where it was built: copying or moving one would
// leave them writing into the old object. Scoped blocks and loop bodies make a new rig per case,
// which also keeps logs and RAM changes from leaking between cases.
struct rig {
    guest_fixture f{&game_module};
    std::vector<seen> spawns;
    std::vector<uint32_t> handlers;  // of the allocations, in order
    uint32_t next_task = TASK;
    // Read by the allocation stub at call time, so a test can set it after construction. While it
    // is true every allocation returns 0.
    bool full = false;

    explicit rig(uint8_t facing = 0) {
        // The tests use these actor offsets as inputs: 84 timer, 87 step, 88 end flag, 180
        // counter, 246 points, 268 stat. All start at zero, so a case that sets nothing is on the
        // first frame of step 0 with no end requested.
        f.fill(A, A + 440, 0);
        // The level at which falling moves land: the landing cases expect the height at A + 128 to
        // be set to exactly this value. Heights grow downwards, so a start of 0x00400000 is in the
        // air.
        f.put32(A + 120, 0x00800000);
        f.put32(A + 124, 0x01000000);
        f.put32(A + 128, 0x00400000);
        f.put32(A + 132, 0x00030000);
        f.put16(A + 160, 0x0042);
        // The three scales at 164, 166 and 168 start equal. Tests that need to tell which one a
        // formula uses overwrite them with different values, such as 0x110, 0x200 and 0x80.
        f.put16(A + 164, 0x0100);
        f.put16(A + 166, 0x0100);
        f.put16(A + 168, 0x0100);
        f.put16(A + 174, 40);
        f.put8(A + 187, facing);
        f.put8(A + 259, 7);
        f.put8(A + 261, 9);
        f.c.r[4] = A;
        // The services leave R4 to R7 as garbage, as a callee may.
        for (uint32_t a : {FLASH_A, FLASH_B, IMAGE})
            f.stub(a, [this, a](sh2_ctx &c) {
                // The fields are copied before the clobber and before the caller can refill the
                // block. Without this, the first flash of a pair would be lost under the second.
                uint32_t R = c.r[4];
                spawns.push_back({a, f.get32(R + 4), f.get32(R + 8), f.get32(R + 12),
                                  (uint16_t)f.get16(R + 42), (uint16_t)f.get16(R + 46),
                                  (uint16_t)f.get16(R + 50), (uint8_t)f.get8(R + 52),
                                  (uint8_t)f.get8(R + 55)});
                clobber(c);
            });
        for (uint32_t a : {STAND, TIMED, RESET, CLEAR, STATS, SOUND, LINES}) f.stub(a, clobber);
        for (uint32_t a : RESETS) f.stub(a, clobber);
        // The fixed record count of 3 has to reappear as the allocator's third argument, which
        // expect_runs checks.
        f.stub_ret(RECORDS, 3);
        f.stub(ALLOC, [this](sh2_ctx &c) {
            // The handler is noted even when the table is full, so the list counts attempts and
            // not successes. The full-table case of mode 37 relies on this to see three tries.
            handlers.push_back(c.r[7]);
            c.r[0] = full ? 0 : next_task;
            if (!full) next_task += 0x180;
        });
        // The divisor arrives in R0 and the dividend in R1, both signed. C++ truncates towards
        // zero, so a timer of -4 leaves remainder 0 by 4 and counts as a multiple. A zero divisor
        // gives 0 and avoids undefined behaviour in the host.
        f.stub(REM, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(DIV, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // Not a real sine: it returns 1000 plus the angle within a turn of 1024, so angle 256
        // gives 1256. Each angle has its own value, which makes a wrong angle visible in the
        // results. Only R4 is spoiled here.
        f.stub(SIN, [](sh2_ctx &c) {
            c.r[0] = (uint32_t)(int32_t)(int16_t)(1000 + (c.r[4] & 1023));
            c.r[4] = 0x0BAD0004;
        });
        // Runs from -3000 to -1977, so it is negative for all angles and cannot be mistaken for
        // the sine stub's 1000 to 2023. Mixing up the two, or losing a sign, changes the expected
        // numbers.
        f.stub(COS, [](sh2_ctx &c) {
            c.r[0] = (uint32_t)(int32_t)(int16_t)(-3000 + (int)(c.r[4] & 1023));
            c.r[4] = 0x0BAD0004;
        });
    }
    // Puts a recognisable value into each argument register. A move that keeps using R4 as the
    // actor after a call would then address 0x0BAD0004 and fail its checks.
    static void clobber(sh2_ctx &c) {
        for (int r = 4; r <= 7; ++r) c.r[r] = 0x0BAD0000u + (uint32_t)r;
    }
    // Every run asked for takes 320 bytes among records 176 to 527, and every run handed out gets the
    // five resets of its blocks, in order, before anything else is called.
    void expect_runs() const {
        // Offsets of the five blocks inside a run, in the order in which they must be reset.
        static const uint32_t blocks[5] = {0, 76, 100, 120, 196};
        // Starts one run before the first, because each successful allocation advances it. It must
        // step by the same 0x180 as the allocation stub.
        uint32_t task = TASK - 0x180;
        // Five means that no resets are pending. A successful allocation sets it to 0, and the
        // next five calls in the log must then be the resets.
        int reset = 5;
        for (auto &k : f.calls) {
            if (reset < 5) {
                EXPECT_EQ(k.addr, RESETS[reset]) << "reset " << reset;
                EXPECT_EQ(k.r[4], task + blocks[reset]) << "reset " << reset;
                ++reset;
                continue;
            }
            if (k.addr == RECORDS) {
                EXPECT_EQ(k.r[4], 320u);
            }
            if (k.addr == ALLOC) {
                EXPECT_EQ(k.r[4], 176u);
                EXPECT_EQ(k.r[5], 528u);
                EXPECT_EQ(k.r[6], 3u) << "the record count";
                // A refused allocation returned no run, so neither the expected address nor the
                // reset count moves.
                if (!full) task += 0x180, reset = 0;
            }
        }
        // Catches a log that ends part way through the resets, which the loop alone would not
        // notice.
        EXPECT_EQ(reset, 5) << "the resets of the last run";
    }
    // The sound numbers in call order. The log keeps the registers as they were on entry, so the
    // clobbering stub does not disturb them.
    std::vector<uint32_t> sounds() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr == SOUND) v.push_back(k.r[4]);
        return v;
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (auto &k : f.calls) n += k.addr == addr;
        return n;
    }
};

// ---- Mode 35.

TEST(Kind6Spawns, Mode35Steps) {
    // Timer 0 is what makes a frame the first one of its step. The later-frame rows use the same
    // steps with another timer and must do nothing, so a step's objects appear once and not on
    // every frame.
    struct {
        const char *name;
        uint8_t step;
        int16_t timer;
        int flashes;
        std::vector<uint32_t> handlers, sounds;
    } rows[] = {
        {"step 0, first frame: a pair", 0, 0, 2, {}, {}},
        {"step 0, later frame", 0, 1, 0, {}, {}},
        {"step 1: the companion", 1, 0, 0, {COMPANION}, {}},
        {"step 8: the landing object and sound 32", 8, 0, 0, {LANDING_OBJECT}, {32}},
        {"step 8, later frame", 8, 3, 0, {}, {}},
        {"step 10: two pairs", 10, 0, 4, {}, {}},
        {"step 9", 9, 0, 0, {}, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(A + 87, r.step);
        g.f.put16(A + 84, (uint16_t)r.timer);
        g.f.run(0x0608B532);
        g.expect_runs();
        EXPECT_EQ((int)g.spawns.size(), r.flashes);
        EXPECT_EQ(g.handlers, r.handlers);
        EXPECT_EQ(g.sounds(), r.sounds);
    }
}

// The request is checked field by field. The scale at A + 164 is set to 0x80 while the other two
// stay 0x100, so the offsets show that they follow the first.
TEST(Kind6Spawns, Mode35Flashes) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        // Turns facing 0 and 1 into -1 and +1. Forward is -d: facing 0 moves towards larger x.
        int32_t d = 2 * facing - 1;
        for (uint8_t step : {0, 10}) {
            rig g(facing);
            g.f.put16(A + 164, 0x0080);
            // Marks two request fields with patterns, so the checks at the end of the loop can
            // show that the move leaves them alone.
            g.f.put32(REQ + 0, 0x12345678);
            g.f.put16(REQ + 48, 0x4321);
            g.f.put8(A + 87, step);
            g.f.run(0x0608B532);
            std::vector<seen> want;
            if (step == 0) {
                // Both flashes share one place, 0x80 * 0x3400 = 0x1A0000 above the actor, at
                // height 0x00260000. They differ in spawner, action and order: 39 is one below the
                // actor's 40. Their scale of 0x180 is 0x100 more than the actor's 0x80.
                want = {{FLASH_A, 0x01000000, 0x00400000 - 0x80 * 0x3400, 0x00030000, 0x180, 39, 0x1850, 17,
                         facing},
                        {FLASH_B, 0x01000000, 0x00400000 - 0x80 * 0x3400, 0x00030000, 0x180, 40, 0x1850, 5,
                         facing}};
            } else {
                // The first pair is behind the actor and higher, the second in front and lower.
                // With facing 0, x1 is 0x01000000 - 0xC0000 = 0x00F40000 and x2 is 0x01000000 +
                // 0xE0000 = 0x010E0000; the heights are 0x001E0000 and 0x00320000.
                uint32_t x1 = (uint32_t)(0x01000000 + d * 0x80 * 0x1800), h1 = 0x00400000 - 0x80 * 0x4400;
                uint32_t x2 = (uint32_t)(0x01000000 - d * 0x80 * 0x1C00), h2 = 0x00400000 - 0x80 * 0x1C00;
                want = {{FLASH_A, x1, h1, 0x00030000, 0x80, 39, 0x1850, 17, facing},
                        {FLASH_B, x1, h1, 0x00030000, 0x80, 40, 0x1850, 5, facing},
                        {FLASH_A, x2, h2, 0x00030000, 0x80, 39, 0x1850, 17, facing},
                        {FLASH_B, x2, h2, 0x00030000, 0x80, 40, 0x1850, 5, facing}};
            }
            // Stops the test on a wrong count, as the loop below indexes both lists.
            ASSERT_EQ(g.spawns.size(), want.size());
            for (size_t i = 0; i < want.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(g.spawns[i].addr, want[i].addr);
                EXPECT_EQ(gt_hex(g.spawns[i].x), gt_hex(want[i].x));
                EXPECT_EQ(gt_hex(g.spawns[i].h), gt_hex(want[i].h));
                EXPECT_EQ(g.spawns[i].z, want[i].z);
                EXPECT_EQ(g.spawns[i].scale, want[i].scale);
                EXPECT_EQ(g.spawns[i].order, want[i].order);
                EXPECT_EQ(g.spawns[i].colour, want[i].colour);
                EXPECT_EQ(g.spawns[i].action, want[i].action);
                EXPECT_EQ(g.spawns[i].facing, want[i].facing);
            }
            EXPECT_EQ(g.f.get32(REQ + 0), 0x12345678u) << "the owner stays as it was";
            EXPECT_EQ(g.f.get16(REQ + 48), 0x4321u);
            EXPECT_EQ(g.f.get32(REQ + 16), 0u);
            EXPECT_EQ(g.f.get8(REQ + 54), 0u);
        }
    }
}

TEST(Kind6Spawns, Mode35Tasks) {
    {
        SCOPED_TRACE("the companion of step 1");
        rig g(1);
        g.f.put8(A + 87, 1);
        g.f.put16(A + 164, 0x0130);
        g.f.run(0x0608B532);
        // The actor keeps the address of its companion at A + 196, and the companion points back
        // to the actor at offset 8, so the link goes both ways.
        EXPECT_EQ(gt_hex(g.f.get32(A + 196)), gt_hex(TASK));
        EXPECT_EQ(gt_hex(g.f.get32(TASK + 8)), gt_hex(A));
        EXPECT_EQ(g.f.get16(TASK + 84), 76u);
        EXPECT_EQ(g.f.get16(TASK + 164), 0x130u);
        EXPECT_EQ(g.f.get8(TASK + 187), 1u);
        EXPECT_EQ(g.f.get16(TASK + 174), 40u);
        EXPECT_EQ(g.f.get8(TASK + 259), 7u);
        EXPECT_EQ(g.f.get8(TASK + 261), 9u);
        EXPECT_EQ(g.f.get32(TASK + 124), 0u) << "the companion takes its place from its owner";
        g.expect_runs();
        ASSERT_EQ(g.count(STATS), 1);
        // Besides these two ranges no RAM may change: the link in the actor and the 320 bytes of
        // the new run.
        g.f.expect_ram_only({{A + 196, A + 200}, {TASK, TASK + 320}});
    }
    {
        SCOPED_TRACE("the drop of step 7 lands into step 8 in the same frame");
        rig g(0);
        g.f.put8(A + 87, 7);
        g.f.put16(A + 84, 5);
        g.f.put32(A + 136, 0x30000);
        g.f.put32(A + 140, 0x80000);
        // Adding the fall speed gives 0x007C0000 + 0x80000 = 0x00840000, past the floor at
        // 0x00800000, so the height is clamped. The timer goes from 5 to 0, and this is what lets
        // step 8 do its first-frame work within the same run.
        g.f.put32(A + 128, 0x007C0000);
        g.f.run(0x0608B532);
        EXPECT_EQ(g.f.get8(A + 87), 8u);
        EXPECT_EQ(g.f.get16(A + 84), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(0x00800000u));
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(0x01030000u));
        EXPECT_EQ(g.handlers, std::vector<uint32_t>{LANDING_OBJECT});
        EXPECT_EQ(g.f.get16(TASK + 160), 0x1850u);
        // The object gets the position after the move and the clamp, not the one the frame started
        // with.
        EXPECT_EQ(gt_hex(g.f.get32(TASK + 124)), gt_hex(0x01030000u));
        EXPECT_EQ(gt_hex(g.f.get32(TASK + 128)), gt_hex(0x00800000u));
        EXPECT_EQ(g.f.get16(TASK + 174), 41u);
        EXPECT_EQ(g.f.get16(TASK + 164), 0x200u);
        EXPECT_EQ(g.f.get16(TASK + 180), 8u);
        EXPECT_EQ(g.f.get8(TASK + 259), 7u);
        EXPECT_EQ(g.f.get8(TASK + 261), 9u);
        EXPECT_EQ(gt_hex(g.f.get32(TASK + 8)), gt_hex(A));
        EXPECT_EQ(g.sounds(), std::vector<uint32_t>{32});
    }
    {
        SCOPED_TRACE("step 7 in the air only moves");
        rig g(1);
        g.f.put8(A + 87, 7);
        g.f.put32(A + 136, 0x30000);
        g.f.put32(A + 140, 0x10000);
        g.f.run(0x0608B532);
        EXPECT_EQ(g.f.get8(A + 87), 7u);
        // Facing 1 subtracts the speed: 0x01000000 - 0x30000. The height still grows by 0x10000
        // and stays short of the floor, so nothing is called.
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(0x00FD0000u));
        EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(0x00410000u));
        EXPECT_TRUE(g.f.calls.empty());
    }
    {
        SCOPED_TRACE("a full table: no sound for the missing landing object");
        rig g(0);
        g.full = true;
        g.f.put8(A + 87, 8);
        g.f.run(0x0608B532);
        // The sound and the stats call both depend on getting a run, so a refused allocation skips
        // them together.
        EXPECT_TRUE(g.sounds().empty());
        EXPECT_EQ(g.count(STATS), 0);
    }
    {
        SCOPED_TRACE("the end flag stands first");
        rig g(0);
        g.f.put8(A + 88, 1);
        g.f.run(0x0608B532);
        // Step 0 with timer 0 would otherwise spawn a pair of flashes. One single call shows that
        // the flag is tested before any step work.
        ASSERT_EQ(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, STAND);
        // The return address is still the one the run began with, so the move jumps to the routine
        // as its last act and does not call it and come back.
        EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
    }
}

// ---- Mode 36.

TEST(Kind6Spawns, Mode36Flight) {
    // The lowest bit of the counter, as it was before the increment, decides on the after-image,
    // so negative values work too: -2 draws one and -3 does not. Landing is a separate test, and
    // the last row has both in one frame.
    struct {
        const char *name;
        int16_t counter;
        uint32_t height;
        bool image, lands;
    } rows[] = {
        {"even counter: an after-image", 0, 0x00400000, true, false},
        {"odd counter: none", 1, 0x00400000, false, false},
        {"negative even counter", -2, 0x00400000, true, false},
        {"negative odd counter", -3, 0x00400000, false, false},
        {"lands", 5, 0x007F8000, false, true},
        {"lands at exactly the floor", 4, 0x007F0000, true, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(1);
        g.f.put16(A + 180, (uint16_t)r.counter);
        g.f.put8(A + 86, 226);
        g.f.put8(A + 87, 3);
        g.f.put32(A + 136, 0x20000);
        g.f.put32(A + 140, 0x10000);
        g.f.put32(A + 128, r.height);
        g.f.run(0x0608B90A);
        // The counter advances on every frame, with or without an image and also on the landing
        // frame.
        EXPECT_EQ((int16_t)g.f.get16(A + 180), (int16_t)(r.counter + 1));
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(0x00FE0000u));
        ASSERT_EQ(g.spawns.size(), r.image ? 1u : 0u);
        if (r.image) {
            EXPECT_EQ(g.spawns[0].addr, IMAGE);
            EXPECT_EQ(g.spawns[0].x, 0x01000000u) << "at the place before the move";
            EXPECT_EQ(g.spawns[0].action, 226u);
            // Equals the 0x0042 that the rig puts at A + 160 with 0x1800 on top. Action 226 and
            // the 3 at REQ + 53 match the actor's bytes at 86 and 87, so the image shows the pose
            // of the moment.
            EXPECT_EQ(g.spawns[0].colour, 0x1842u);
            EXPECT_EQ(g.spawns[0].order, 39u);
            EXPECT_EQ(g.f.get8(REQ + 53), 3u);
            EXPECT_EQ(g.f.get8(REQ + 54), 59u);
            EXPECT_EQ(g.f.get16(REQ + 48), 8u);
            EXPECT_EQ(gt_hex(g.f.get32(REQ + 0)), gt_hex(A));
        }
        EXPECT_EQ(g.count(RESET), r.lands ? 1 : 0);
        EXPECT_EQ(g.count(CLEAR), r.lands ? 1 : 0);
        EXPECT_EQ(g.f.get8(A + 86), r.lands ? 227u : 226u);
        EXPECT_EQ(g.f.get8(A + 263), r.lands ? 2u : 0u);
        // For example 0x007F8000 + 0x10000 = 0x00808000 is pulled back to 0x00800000. Reaching the
        // floor exactly also counts as landing.
        EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(r.lands ? 0x00800000u : r.height + 0x10000));
    }
}

// ---- Mode 37.

TEST(Kind6Spawns, Mode37Volley) {
    // The volley has stat / 4 + 1 shots, at most 7: stat 3 gives 1, 4 gives 2 and 27 gives 7. The
    // angles are 64 apart and centred on 256, so two shots start at 256 - 32 = 224. Facing 1 uses
    // 1024 minus the angle, turning 64 into 960.
    struct {
        const char *name;
        uint8_t stat, facing;
        std::vector<uint32_t> angles;
    } rows[] = {
        {"stat 0: one at 256", 0, 0, {256}},
        {"stat 3: one", 3, 0, {256}},
        {"stat 0 facing 1: one at 768", 0, 1, {768}},
        {"stat 4: two", 4, 0, {224, 288}},
        {"stat 27: seven", 27, 0, {64, 128, 192, 256, 320, 384, 448}},
        {"stat 255: still seven, mirrored", 255, 1, {960, 896, 832, 768, 704, 640, 576}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.facing);
        g.f.put8(A + 87, 3);
        g.f.put8(A + 268, r.stat);
        // Three different scales let the position checks tell them apart: 0x200 is used across,
        // 0x80 for height, and 0x110 is passed on to the projectile and its flash.
        g.f.put16(A + 166, 0x0200);
        g.f.put16(A + 168, 0x0080);
        g.f.put16(A + 164, 0x0110);
        // Filled with a pattern beforehand, as a zero after the run proves clearing only if the
        // fields were not zero already.
        g.f.put32(REQ + 16, 0x55555555);
        g.f.put32(REQ + 36, 0x55555555);
        std::vector<uint32_t> sines, cosines;
        g.f.run(0x0608BA14);
        g.expect_runs();
        EXPECT_EQ(g.f.get32(REQ + 16), 0u);
        EXPECT_EQ(g.f.get32(REQ + 36), 0u);
        EXPECT_EQ(g.f.get8(REQ + 54), 0u);
        EXPECT_EQ(g.count(STATS), (int)r.angles.size());
        for (auto &k : g.f.calls) {
            if (k.addr == SIN) sines.push_back(k.r[4]);
            if (k.addr == COS) cosines.push_back(k.r[4]);
        }
        EXPECT_EQ(sines, r.angles);
        EXPECT_EQ(cosines, r.angles);
        EXPECT_EQ(g.handlers, std::vector<uint32_t>(r.angles.size(), SHOT));
        EXPECT_EQ(g.sounds(), std::vector<uint32_t>(r.angles.size(), 29));
        ASSERT_EQ(g.spawns.size(), r.angles.size());
        // The last projectile's fields (the stub hands out one run after another).
        uint32_t P = TASK + 0x180 * (uint32_t)(r.angles.size() - 1), a = r.angles.back();
        int32_t S = 1000 + (int32_t)a, C = -3000 + (int32_t)a, d = 2 * r.facing - 1;
        EXPECT_EQ(g.f.get8(P + 186), 1u);
        EXPECT_EQ(g.f.get8(P + 86), 7u);
        EXPECT_EQ(g.f.get8(P + 263), 5u);
        EXPECT_EQ(g.f.get16(P + 160), 0x40u);
        // A muzzle offset plus 64 steps along the angle. For one shot with facing 0, S is 1256:
        // 0x01000000 + 0x580000 + 64 * 2512 = 0x015A7400. The division comes before the
        // multiplication by 64, so the rounding has to happen in the same order here.
        EXPECT_EQ(gt_hex(g.f.get32(P + 124)),
                  gt_hex((uint32_t)(0x01000000 - d * 0x200 * 0x2C00 + 64 * ((S * 0x200) / 256))));
        EXPECT_EQ(gt_hex(g.f.get32(P + 128)),
                  gt_hex((uint32_t)(0x00400000 - 0x80 * 0x4200 - 64 * ((C * 0x80) / 256))));
        // The sine is not negated for facing 1, because the mirrored angle already carries the
        // direction.
        EXPECT_EQ(gt_hex(g.f.get32(P + 136)), gt_hex((uint32_t)(S * 16)));
        EXPECT_EQ(gt_hex(g.f.get32(P + 140)), gt_hex((uint32_t)(-C * 16)));
        for (uint32_t off : {148u, 152u, 156u}) {
            EXPECT_EQ(g.f.get32(P + off), 0x5000u) << off;
        }
        EXPECT_EQ(g.f.get16(P + 164), 0x110u);
        EXPECT_EQ(g.f.get16(P + 174), 41u);
        EXPECT_EQ(g.f.get16(P + 182), 0x80u);
        EXPECT_EQ(g.f.get32(P + 132), 0x00030000u);
        EXPECT_EQ(g.f.get32(P + 144), 0u);
        EXPECT_EQ(g.f.get8(P + 187), r.facing);
        EXPECT_EQ(g.f.get8(P + 259), 7u);
        EXPECT_EQ(g.f.get8(P + 261), 9u);
        EXPECT_EQ(gt_hex(g.f.get32(P + 8)), gt_hex(A));
        EXPECT_EQ(g.spawns.back().addr, FLASH_A);
        // The flash is placed at the projectile's final position, not at the actor's.
        EXPECT_EQ(gt_hex(g.spawns.back().x), gt_hex(g.f.get32(P + 124)));
        EXPECT_EQ(g.spawns.back().colour, 0x1840u);
        EXPECT_EQ(g.spawns.back().action, 16u);
        EXPECT_EQ(g.spawns.back().order, 41u);
        EXPECT_EQ(g.spawns.back().scale, 0x110u);
    }
}

TEST(Kind6Spawns, Mode37FullTableAndEnd) {
    {
        SCOPED_TRACE("a full table: every angle tried, nothing spawned, no sound");
        rig g;
        g.full = true;
        g.f.put8(A + 87, 3);
        g.f.put8(A + 268, 8);
        g.f.run(0x0608BA14);
        // Stat 8 asks for 8 / 4 + 1 = 3 shots. All three allocations are tried, so one refusal
        // does not end the loop.
        EXPECT_EQ(g.handlers.size(), 3u);
        EXPECT_TRUE(g.spawns.empty());
        EXPECT_TRUE(g.sounds().empty());
    }
    // Unlike mode 35, this mode does its step work first and then looks at the end flag. The sign
    // of the points picks the routine: zero and above go to STAND, below zero to TIMED.
    struct {
        const char *name;
        uint8_t step;
        uint16_t timer;
        int16_t points;
        int volley;
        uint32_t end;
    } rows[] = {
        {"not the first frame", 3, 1, 0, 0, STAND},
        {"step 2", 2, 0, 5, 0, STAND},
        {"the volley comes before the end", 3, 0, 0, 1, STAND},
        {"negative points: the timed action", 4, 0, -1, 0, TIMED},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(A + 87, r.step);
        g.f.put16(A + 84, r.timer);
        g.f.put8(A + 88, 1);
        g.f.put16(A + 246, (uint16_t)r.points);
        g.f.run(0x0608BA14);
        EXPECT_EQ((int)g.spawns.size(), r.volley);
        // Being last in the log shows that the ending follows the volley.
        EXPECT_EQ(g.f.calls.back().addr, r.end);
        EXPECT_EQ(g.f.calls.back().r[4], A);
        EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
    }
}

// ---- Modes 38 to 40.

TEST(Kind6Spawns, Mode38Spiral) {
    // An object appears in step 3 when the timer is below 64 and divisible by 4, so 60 spawns
    // while 64 and 2 do not. Each one advances the counter by 0x80, an eighth of a turn; frames
    // without one leave it alone.
    struct {
        const char *name;
        uint8_t step, stat, facing;
        int16_t timer, counter;
        bool spawns;
        uint32_t angle;
        int16_t next;
    } rows[] = {
        {"first object", 3, 0, 0, 0, 0, true, 0, 0x80},
        {"facing 1: angle 0x400", 3, 0, 1, 0, 0, true, 0x400, 0x80},
        {"timer 60 still spawns", 3, 2, 0, 60, 0x180, true, 0x180, 0x200},
        {"timer 64 none", 3, 0, 0, 64, 0x180, false, 0, 0x180},
        {"timer 2 none", 3, 0, 0, 2, 0, false, 0, 0},
        {"timer -4: remainder 0", 3, 0, 0, -4, 0x500, true, 0x100, 0x580},
        {"step 4 none", 4, 0, 0, 0, 0, false, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.facing);
        g.f.put8(A + 87, r.step);
        g.f.put8(A + 268, r.stat);
        g.f.put16(A + 84, (uint16_t)r.timer);
        g.f.put16(A + 180, (uint16_t)r.counter);
        g.f.put16(A + 166, 0x0200);
        g.f.put16(A + 168, 0x0080);
        g.f.put16(A + 164, 0x0110);
        g.f.run(0x0608BD14);
        g.expect_runs();
        EXPECT_EQ((int16_t)g.f.get16(A + 180), r.next);
        // Has to hold before the fields are read, because without an allocation the memory at TASK
        // is no object of this run.
        ASSERT_EQ(g.handlers, r.spawns ? std::vector<uint32_t>{LANDING_OBJECT} : std::vector<uint32_t>{});
        if (!r.spawns) continue;
        int32_t S = (int16_t)(1000 + (r.angle & 1023)), C = (int16_t)(-3000 + (int)(r.angle & 1023));
        // The radius grows with the counter and the stat. For counter 0x180 and stat 2, k is 288
        // and the radius is 96 * 288 / 256 + 128 = 236, so each object lies farther out than the
        // one before.
        int32_t k = 256 + 16 * r.stat, rad = (int16_t)(((r.counter >> 2) * k) / 256 + 0x80);
        EXPECT_EQ(gt_hex(g.f.get32(TASK + 124)), gt_hex((uint32_t)(0x01000000 + rad * ((0x200 * S) / 256))));
        EXPECT_EQ(gt_hex(g.f.get32(TASK + 128)), gt_hex(0x00400000u));
        // The spiral lies flat: sine moves the object along x and cosine along depth, while the
        // height stays the actor's.
        EXPECT_EQ(gt_hex(g.f.get32(TASK + 132)), gt_hex((uint32_t)(0x00030000 - rad * ((C * 0x80) / 256))));
        EXPECT_EQ(g.f.get16(TASK + 160), 0x1850u);
        EXPECT_EQ(g.f.get16(TASK + 164), (uint32_t)((k * 0x110) / 256));
        EXPECT_EQ(g.f.get16(TASK + 180), 24u);
        EXPECT_EQ(g.f.get8(TASK + 259), 7u);
        EXPECT_EQ(g.f.get8(TASK + 261), 9u);
        EXPECT_EQ(g.f.get16(TASK + 174), 41u);
        EXPECT_EQ(g.f.get8(TASK + 187), r.facing);
        EXPECT_EQ(gt_hex(g.f.get32(TASK + 8)), gt_hex(A));
        EXPECT_EQ(g.sounds(), std::vector<uint32_t>{32});
        EXPECT_EQ(g.count(STATS), 1);
    }
    {
        SCOPED_TRACE("a full table: the counter still advances, no sound");
        rig g;
        g.full = true;
        g.f.put8(A + 87, 3);
        g.f.run(0x0608BD14);
        // The spiral keeps its rhythm when the table is full: the place of the refused object
        // stays empty and the next one does not slide into it.
        EXPECT_EQ(g.f.get16(A + 180), 0x80u);
        EXPECT_TRUE(g.sounds().empty());
    }
}

TEST(Kind6Spawns, Mode39Ring) {
    // A ring has n + 1 angles, 64 apart, starting at 256 - 32 * n. With n = 4 that is 128 to 384,
    // with n = 12 it is -128 to 640. Negative angles reach the sine call unwrapped, hence the
    // casts. Facing 1 again takes 1024 minus each angle.
    struct {
        const char *name;
        uint8_t stat, facing;
        std::vector<uint32_t> angles;
    } rows[] = {
        {"stat 0: five", 0, 0, {128, 192, 256, 320, 384}},
        {"stat 0 facing 1", 0, 1, {896, 832, 768, 704, 640}},
        {"stat 35: n = 12",
         35,
         0,
         {(uint32_t)-128, (uint32_t)-64, 0, 64, 128, 192, 256, 320, 384, 448, 512, 576, 640}},
        {"stat 255: n = 12",
         255,
         0,
         {(uint32_t)-128, (uint32_t)-64, 0, 64, 128, 192, 256, 320, 384, 448, 512, 576, 640}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.facing);
        g.f.put8(A + 87, 4);
        g.f.put8(A + 268, r.stat);
        // A leftover value, which shows that the counter is set to the number of projectiles made
        // and not added to.
        g.f.put16(A + 180, 77);
        // The two limits for the jump that follows the ring, given real values so that the clamp
        // has something to work with.
        g.f.put32(0x06097894, 0x00100000);
        g.f.put32(0x06097898, 0x04000000);
        g.f.put16(A + 164, 0x0120);
        g.f.fill(g.f.c.r[15] - 64, g.f.c.r[15], 0x77);  // the pass counter starts from 0, not from the stack
        g.f.run(0x0608BF3C);
        g.expect_runs();
        std::vector<uint32_t> sines;
        for (auto &k : g.f.calls)
            if (k.addr == SIN) sines.push_back(k.r[4]);
        EXPECT_EQ(sines, r.angles);
        EXPECT_EQ(g.f.get16(A + 180), r.angles.size());
        EXPECT_EQ(g.sounds(), std::vector<uint32_t>(r.angles.size(), 29));
        EXPECT_EQ(g.f.get8(A + 87), 4u) << "projectiles made: the animation advances the step";
        // The stubs wrap angles to one turn, so -128 becomes 896 and S becomes 1896.
        uint32_t P = TASK, a = r.angles[0] & 1023;
        int32_t S = 1000 + (int32_t)a, C = -3000 + (int32_t)a;
        EXPECT_EQ(g.f.get8(P + 186), 1u);
        EXPECT_EQ(g.f.get8(P + 86), 4u);
        EXPECT_EQ(g.f.get8(P + 263), 45u);
        // Built on 0x01000000, the actor's x before its own jump in the same frame, so the
        // projectiles have to be placed before the actor moves.
        EXPECT_EQ(gt_hex(g.f.get32(P + 124)), gt_hex((uint32_t)(0x01000000 - 64 * ((0x100 * S) / 256))));
        EXPECT_EQ(gt_hex(g.f.get32(P + 128)),
                  gt_hex((uint32_t)(0x00400000 - 0x100 * 0x3000 - 64 * ((C * 0x100) / 256))));
        EXPECT_EQ(gt_hex(g.f.get32(P + 136)), gt_hex((uint32_t)(-S * 16)));
        EXPECT_EQ(gt_hex(g.f.get32(P + 140)), gt_hex((uint32_t)(-C * 16)));
        for (uint32_t off : {148u, 152u, 156u}) {
            EXPECT_EQ(g.f.get32(P + off), 0x8000u) << off;
        }
        EXPECT_EQ(g.f.get16(P + 182), 0x100u);
        EXPECT_EQ(g.f.get16(P + 164), 0x120u);
        EXPECT_EQ(g.f.get16(P + 174), 41u);
        EXPECT_EQ(g.f.get16(P + 160), 0x1850u);
        EXPECT_EQ(g.f.get32(P + 132), 0x00030000u);
        EXPECT_EQ(g.f.get32(P + 144), 0u);
        EXPECT_EQ(g.f.get8(P + 259), 7u);
        EXPECT_EQ(g.f.get8(P + 261), 9u);
        EXPECT_EQ(gt_hex(g.f.get32(P + 8)), gt_hex(A));
    }
}

TEST(Kind6Spawns, Mode39JumpAndSteps) {
    // The actor jumps 0x01800000 forward but stays 0x00100000 inside both limits. From 0x02F00000
    // the sum 0x04700000 is cut to 0x04000000 - 0x00100000 = 0x03F00000; on the left the stop is
    // 0x00100000 + 0x00100000 = 0x00200000.
    struct {
        const char *name;
        uint8_t facing;
        uint32_t x, want_x;
    } jumps[] = {
        {"facing 0", 0, 0x01000000, 0x02800000},
        {"facing 0 near the right edge", 0, 0x02F00000, 0x03F00000},
        {"facing 1", 1, 0x03000000, 0x01800000},
        {"facing 1 near the left edge", 1, 0x01000000, 0x00200000},
    };
    for (auto &r : jumps) {
        SCOPED_TRACE(r.name);
        rig g(r.facing);
        g.f.put8(A + 87, 4);
        g.f.put32(A + 124, r.x);
        g.f.put32(0x06097894, 0x00100000);
        g.f.put32(0x06097898, 0x04000000);
        g.f.run(0x0608BF3C);
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(r.want_x));
    }
    {
        SCOPED_TRACE("a volley with no free run moves on to step 5 at once");
        rig g;
        g.full = true;
        g.f.put8(A + 87, 4);
        g.f.run(0x0608BF3C);
        // Step 4 waits for its counted projectiles. With none made there is nothing to wait for,
        // so the move goes on by itself and restarts the timer.
        EXPECT_EQ(g.f.get8(A + 87), 5u);
        EXPECT_EQ(g.f.get16(A + 84), 0u);
        EXPECT_EQ(g.f.get16(A + 180), 0u);
        EXPECT_TRUE(g.sounds().empty());
    }
    {
        SCOPED_TRACE("later frames of step 4 wait while projectiles are counted");
        rig g;
        g.f.put8(A + 87, 4);
        g.f.put16(A + 84, 3);
        // A timer other than 0 means the ring was already fired, and a count of 2 keeps the move
        // waiting. It must not fire again, hence the empty log.
        g.f.put16(A + 180, 2);
        g.f.run(0x0608BF3C);
        EXPECT_EQ(g.f.get8(A + 87), 4u);
        EXPECT_TRUE(g.f.calls.empty());
    }
    {
        SCOPED_TRACE("the companion of step 3");
        rig g(1);
        g.f.put8(A + 87, 3);
        g.f.run(0x0608BF3C);
        EXPECT_EQ(g.handlers, std::vector<uint32_t>{COMPANION});
        EXPECT_EQ(gt_hex(g.f.get32(A + 196)), gt_hex(TASK));
        // The same kind of companion as in step 1 of mode 35, but with 48 in its timer field where
        // that one gets 76.
        EXPECT_EQ(g.f.get16(TASK + 84), 48u);
        EXPECT_EQ(gt_hex(g.f.get32(TASK + 8)), gt_hex(A));
        EXPECT_EQ(g.f.get8(TASK + 187), 1u);
        EXPECT_EQ(g.f.get16(TASK + 174), 40u);
    }
}

TEST(Kind6Spawns, Mode40LinesAndStream) {
    // Lines are drawn on every frame of step 3, the sound comes at timer 0 only, and a shot leaves
    // whenever the timer divides by 4. Timer 8 therefore shoots without a sound.
    struct {
        const char *name;
        uint8_t step, stat, facing;
        int16_t timer, counter;
        bool sound, shot;
    } rows[] = {
        {"first frame: lines, sound, shot", 3, 0, 0, 0, 0, true, true},
        {"timer 1: lines only", 3, 0, 0, 1, 0, false, false},
        {"timer 8, facing 1", 3, 2, 1, 8, 0x120, false, true},
        {"timer -4", 3, 1, 0, -4, 0x300, false, true},
        {"step 2: nothing", 2, 0, 0, 0, 0, false, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.facing);
        g.f.put8(A + 87, r.step);
        g.f.put8(A + 268, r.stat);
        g.f.put16(A + 84, (uint16_t)r.timer);
        g.f.put16(A + 180, (uint16_t)r.counter);
        g.f.put16(A + 166, 0x0200);
        g.f.put16(A + 168, 0x0080);
        g.f.put16(A + 164, 0x0110);
        std::vector<uint16_t> colours;
        // Takes the place of the rig's plain stub for this case. The three lines share one block,
        // so their colours can be seen only at each call; the ends are the same for all three and
        // are read after the run.
        g.f.stub(LINES, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], LINE);
            colours.push_back((uint16_t)g.f.get16(LINE + 24));
        });
        g.f.run(0x0608C2EC);
        g.expect_runs();
        int32_t d = 2 * r.facing - 1;
        if (r.step != 3) {
            EXPECT_TRUE(g.f.calls.empty());
            continue;
        }
        EXPECT_EQ(colours, (std::vector<uint16_t>{0x1852, 0x1854, 0x1856}));
        // One end is ahead of the actor and the other behind. With facing 0 they are 0x01000000 +
        // 0x600000 = 0x01600000 and 0x01000000 - 0x200000 = 0x00E00000, both 0x240000 above the
        // actor's height.
        EXPECT_EQ(gt_hex(g.f.get32(LINE + 0)), gt_hex((uint32_t)(0x01000000 - d * 0x200 * 0x3000)));
        EXPECT_EQ(gt_hex(g.f.get32(LINE + 4)), gt_hex((uint32_t)(0x00400000 - 0x80 * 0x4800)));
        EXPECT_EQ(gt_hex(g.f.get32(LINE + 12)), gt_hex((uint32_t)(0x01000000 + d * 0x200 * 0x1000)));
        EXPECT_EQ(gt_hex(g.f.get32(LINE + 16)), gt_hex((uint32_t)(0x00400000 - 0x80 * 0x4800)));
        EXPECT_EQ(g.f.get32(LINE + 20), 0x00030000u);
        EXPECT_EQ(g.f.get16(LINE + 26), 6u);
        EXPECT_EQ(g.sounds(), r.sound ? std::vector<uint32_t>{29} : std::vector<uint32_t>{});
        EXPECT_EQ(g.handlers, r.shot ? std::vector<uint32_t>{SHOT} : std::vector<uint32_t>{});
        EXPECT_EQ((int16_t)g.f.get16(A + 180), (int16_t)(r.counter + (r.shot ? 0x20 : 0)));
        if (!r.shot) continue;
        // A first sine of the counter makes the aim sway, and a second pair of calls turns the aim
        // into a speed. Counter 0x120 gives t = 1288 and an angle of 1288 / 128 + 256 = 266, which
        // facing 1 mirrors to 758.
        int32_t t = (int16_t)(1000 + (r.counter & 1023));
        uint32_t a = (uint32_t)(t / 128 + 256);
        if (r.facing) a = 0x400 - a;
        int32_t S = (int16_t)(1000 + (a & 1023)), C = (int16_t)(-3000 + (int)(a & 1023)),
                k = 0xA0 + 16 * r.stat;
        EXPECT_EQ(g.f.get8(TASK + 186), 1u);
        EXPECT_EQ(g.f.get8(TASK + 86), 4u);
        EXPECT_EQ(g.f.get16(TASK + 182), 0x20u);
        EXPECT_EQ(g.f.get8(TASK + 263), 2u);
        EXPECT_EQ(g.f.get16(TASK + 160), 0x1850u);
        EXPECT_EQ(gt_hex(g.f.get32(TASK + 124)), gt_hex((uint32_t)(0x01000000 - 0x200 * d * 0x2C00)));
        EXPECT_EQ(gt_hex(g.f.get32(TASK + 128)), gt_hex((uint32_t)(0x00400000 - 0x80 * 0x4200)));
        // Here the horizontal speed is negated for facing 1, unlike in mode 37. With stat 2, k is
        // 192 and S is 1758, so the speed is -(16 * 192 * 1758) / 256 = -21096. The sign goes on
        // before the division.
        EXPECT_EQ(gt_hex(g.f.get32(TASK + 136)),
                  gt_hex((uint32_t)((r.facing ? -(16 * k * S) : 16 * k * S) / 256)));
        EXPECT_EQ(gt_hex(g.f.get32(TASK + 140)), gt_hex((uint32_t)((-(16 * k * C)) / 256)));
        EXPECT_EQ(g.f.get16(TASK + 164), (uint32_t)((k * 0x110) / 256));
        EXPECT_EQ(g.f.get16(TASK + 174), 40u);
        EXPECT_EQ(g.f.get32(TASK + 8), 0u) << "the owner is not written";
        EXPECT_EQ(g.f.get32(TASK + 132), 0x00030000u);
        EXPECT_EQ(g.f.get8(TASK + 187), r.facing);
        EXPECT_EQ(g.f.get8(TASK + 259), 7u);
        EXPECT_EQ(g.f.get8(TASK + 261), 9u);
        EXPECT_EQ(g.count(STATS), 1);
    }
}

// Modes 38, 39 and 40 share one ending. Step 6 has no spawning work in them, so the log holds the
// ending alone: TIMED for negative points, STAND for zero, entered by a jump with the actor in R4.
TEST(Kind6Spawns, PaidMovesEnd) {
    for (uint32_t entry : {0x0608BD14u, 0x0608BF3Cu, 0x0608C2ECu}) {
        for (int16_t points : {0, -1}) {
            SCOPED_TRACE(gt_hex(entry) + " points " + std::to_string(points));
            rig g;
            g.f.put8(A + 87, 6);
            g.f.put8(A + 88, 1);
            g.f.put16(A + 246, (uint16_t)points);
            g.f.run(entry);
            ASSERT_EQ(g.f.calls.size(), 1u);
            EXPECT_EQ(g.f.calls[0].addr, points < 0 ? TIMED : STAND);
            EXPECT_EQ(g.f.calls[0].r[4], A);
            EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
        }
    }
}

}  // namespace
