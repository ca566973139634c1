// VS.BIN's effect object and the attendants whose form differs from GAME.BIN's: the effect object's
// screen bounds, lifecycle and behaviour dispatch (its inner entries included), the shadow without the
// colour offset, the placement task's hand-over entry, the status task's last exit, the model object's
// draw entry and flight tail, and the effect kind setters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The two scratch records lie 0x400 bytes apart, and the largest offset used into O here is 196,
// so writes to one never reach the other. Some tests use OWNER as a table instead of an owner
// object.
constexpr uint32_t O = GT_SCRATCH, OWNER = GT_SCRATCH + 0x400;

int count(const guest_fixture &f, uint32_t addr) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == addr;
    return n;
}
// Gives the earliest recorded call to `addr`, or nullptr when there is none, so callers assert on
// the result before reading its registers. The pointer goes into the fixture's call log and must
// not be kept across another run.
const call_rec *first(const guest_fixture &f, uint32_t addr) {
    for (const call_rec &r : f.calls)
        if (r.addr == addr) return &r;
    return nullptr;
}

// The frame a routine has pushed before an inner entry: each save's current value, in push order.
void push_frame(guest_fixture &f, const sh2_saves &s, int n) {
    // A save code below 16 is a general register number and SH2_PR is the return address; whatever
    // is left is taken as MACL, so the table may name no other special register. Registers the
    // entry relies on are set before this call, because the values pushed here are the ones popped
    // at the end. `n` must match the number of saves the entry pops, or the R15 check in run_mid
    // fails.
    for (int k = 0; k < n; ++k) {
        const uint8_t code = s.code[k];
        f.push_arg(code < 16 ? f.c.r[code] : code == SH2_PR ? f.c.pr : f.c.macl);
    }
}

// Runs an inner entry whose frame the test pushed from `sp` down: it must pop it and return to PR.
void run_mid(guest_fixture &f, uint32_t addr, uint32_t sp) {
    // PR is read before the run because calls made inside the entry overwrite it; only the pop of
    // the frame brings this value back. `sp` likewise has to be R15 as it was before push_frame.
    const uint32_t pr = f.c.pr;
    const uint32_t next = f.run_raw(addr);
    EXPECT_EQ(gt_hex(next), gt_hex(pr));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}

// An effect object in the scratch record with every service stubbed; the placement puts the sprite
// at (x, y) on the screen.
struct effect {
    guest_fixture f{&vs_module};
    // The placement stub reads these when it is called, so a test can change them after
    // construction and before the run.
    int16_t x = 100, y = 100;
    explicit effect(uint16_t state = 1, uint8_t kind = 40) {
        // Signed division, R1 by R0 with the quotient in R0: 100 and 10 give 10. A zero divisor
        // gives 0 here, since dividing by zero on the host is undefined.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        for (uint32_t a : {vs::F_0606E766, vs::F_0606E7D6, k0::F_0600FC9C, k0::F_0600F0A8, k0::F_060093FA,
                           k0::F_06005C82, k0::F_06005C04})
            f.stub(a);
        // The stub captures `this`, so an effect must stay where it was built and not be copied or
        // moved. R4 is the sprite record at O + 16, which puts the screen position at O + 28 and O
        // + 30.
        f.stub(vs::F_0606E3B4, [this](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)x);
            f.put16(c.r[4] + 14, (uint16_t)y);
        });
        f.put16(O + 2, state);
        f.put8(O + 196, kind);
        f.put16(O + 164, 0x100);
        f.put16(O + 170, 0x100);
        f.put16(O + 172, 0x100);
        f.c.r[4] = O;
    }
    // Either routine counts as drawing: the tests below see k0::F_0600FC9C for source 1 and
    // k0::F_0600F0A8 for source 3. The release of a source 3 object calls the latter too, so this
    // answer means "drawn" only while the object lives.
    bool drawn() const { return count(f, k0::F_0600FC9C) + count(f, k0::F_0600F0A8) > 0; }
};

// The rows fit limits that are exclusive on both sides: -128 - margin < x < 448 + margin, and -64
// < y < 480. With margin 53 that is -181 < x < 501, so -180 and 500 are drawn and 501 is not.
TEST(VsEffectObject, ScreenBoundsFollowTheWideMargin) {
    struct row {
        const char *name;
        int32_t margin;
        int16_t x, y;
        bool drawn;
    };
    const row rows[] = {
        {"margin 53, x -180", 53, -180, 100, true},
        {"margin 53, x 501", 53, 501, 100, false},
        {"margin 53, x 500", 53, 500, 100, true},
        {"margin 0, x -128", 0, -128, 100, false},
        {"margin 0, x -127", 0, -127, 100, true},
        {"margin 0, x 448", 0, 448, 100, false},
        {"margin 0, x 447", 0, 447, 100, true},
        {"y -64", 53, 100, -64, false},
        {"y -63", 53, 100, -63, true},
        {"y 480", 53, 100, 480, false},
        {"y 479", 53, 100, 479, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        effect e;
        // The margin is a global and not a field of the object, so each row sets its own before
        // the run.
        sh2_wide_x = r.margin;
        e.x = r.x;
        e.y = r.y;
        e.f.run(0x06077CB0);
        EXPECT_EQ(e.drawn(), r.drawn);
        // Being off the screen only skips the drawing; the object stays in state 1 and can come
        // back into view.
        EXPECT_EQ(e.f.get16(O + 2), 1u);
    }
}

TEST(VsEffectObject, LifecycleAndPause) {
    {
        SCOPED_TRACE("ended: one call to 3, the next frees the run; source 3 gives its slots back first");
        effect e(2);
        e.f.put8(O + 186, 3);
        e.f.run(0x06077CB0);
        EXPECT_EQ(e.f.get16(O + 2), 3u);
        EXPECT_TRUE(e.f.calls.empty());
        // The slot word is filled only now, since the call that goes from state 2 to 3 makes no
        // service call. The next call has to give the slots back and zero this word before it
        // frees the record that holds it.
        e.f.put16(O + 24, 9);
        // R4 is an argument register that the first run was free to change, so the object is
        // passed again.
        e.f.c.r[4] = O;
        e.f.run(0x06077CB0);
        ASSERT_EQ(e.f.calls.size(), 2u);
        EXPECT_EQ(e.f.calls[0].addr, k0::F_0600F0A8);
        EXPECT_EQ(e.f.calls[1].addr, k0::F_060093FA);
        EXPECT_EQ(e.f.calls[1].r[4], O);
        EXPECT_EQ(e.f.get16(O + 24), 0u);
    }
    {
        SCOPED_TRACE("paused: set-up waits");
        effect e(0);
        e.f.put8(k0::STORY_PAUSE, 1);
        e.f.run(0x06077CB0);
        EXPECT_EQ(e.f.get16(O + 2), 0u);
        EXPECT_TRUE(e.f.calls.empty());
    }
    {
        SCOPED_TRACE("paused: a running object is drawn unmoved and unanimated");
        effect e(1, 0);
        // Value 128 in entry 0 sends kind 0 to vs::F_060772F4 when the game is not paused, so the
        // test has a behaviour for the pause to hold back.
        e.f.put16(vs::EFFECT_STEPS, 128);
        e.f.put8(k0::STORY_PAUSE, 1);
        e.f.run(0x06077CB0);
        EXPECT_EQ(count(e.f, vs::F_0606E766), 0);
        EXPECT_EQ(count(e.f, vs::F_060772F4), 0);
        EXPECT_TRUE(e.drawn());
    }
    {
        SCOPED_TRACE("set-up from set B, then the first frame in the same call");
        effect e(0);
        e.f.put8(O + 186, 1);
        e.f.put32(vs::PATTERNS, 0x06090000);
        e.f.put32(vs::PATTERNS + 4, 0x06091000);
        // These three fields start with leftovers so that the set-up's own writes show: 7 must
        // become 0xFFFF, and 5 and 6 must become 0.
        e.f.put16(O + 84, 7);
        e.f.put8(O + 188, 5);
        e.f.put8(O + 189, 6);
        e.f.run(0x06077CB0);
        EXPECT_EQ(e.f.get16(O + 2), 1u);
        EXPECT_EQ(e.f.get8(O + 188), 0u);
        EXPECT_EQ(e.f.get8(O + 189), 0u);
        // The frame load of the animation block, then the placement of the sprite record from the
        // position and animation blocks.
        bool loaded = false, placed = false;
        for (const call_rec &k : e.f.calls) {
            if (k.addr == vs::F_0606E7D6) {
                loaded = true;
                EXPECT_EQ(k.r[4], O + 76);
            }
            if (k.addr == vs::F_0606E3B4) {
                placed = true;
                EXPECT_TRUE(loaded) << "placed before the frame load";
                // R4 is the sprite record, R5 the position block, whose x is at O + 124, and R6
                // the animation block. The same animation block went to the frame load, which has
                // to come first because the placement reads what it loaded.
                EXPECT_EQ(k.r[4], O + 16);
                EXPECT_EQ(k.r[5], O + 120);
                EXPECT_EQ(k.r[6], O + 76);
            }
        }
        EXPECT_TRUE(loaded);
        EXPECT_TRUE(placed);
        EXPECT_EQ(e.f.get32(O + 56), 0x06090000u);
        EXPECT_EQ(e.f.get32(O + 52), 0x68000u);
        EXPECT_EQ(e.f.get32(O + 76), 0x06091000u);
        // The animation step is stubbed to do nothing, so the set-up's value is still there after
        // the first frame has run in the same call.
        EXPECT_EQ(e.f.get16(O + 84), 0xFFFFu);
        EXPECT_EQ(e.f.get8(O + 92), 8u);
        EXPECT_EQ(count(e.f, vs::F_0606E766), 1);
        EXPECT_EQ(count(e.f, k0::F_0600FC9C), 1);
    }
}

// Before the placement the sprite record takes the frame: its X offset mirrored when facing 1, the flip
// bits with the facing, the pattern and the colour.
TEST(VsEffectObject, SpriteRecordFromTheFrame) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        effect e(1);
        e.f.put8(O + 187, facing);
        e.f.put16(O + 80, 10);
        e.f.put8(O + 93, 2);
        e.f.put8(O + 91, 7);
        e.f.put16(O + 160, 0x1234);
        e.f.run(0x06077CB0);
        // The offset is negated in place in the animation block: 10 becomes -10, which is 0xFFF6
        // as a word.
        EXPECT_EQ(e.f.get16(O + 80), facing ? 0xFFF6u : 10u);
        // The frame's own flip bits are XORed with the facing and shifted up four: 2 gives 0x20
        // for facing 0, and 2 ^ 1 = 3 gives 0x30 for facing 1.
        EXPECT_EQ(e.f.get16(O + 36), ((facing ^ 2u) & 0xFFu) << 4);
        EXPECT_EQ(e.f.get16(O + 24), 7u);
        EXPECT_EQ(e.f.get16(O + 50), 0x1234u);
    }
}

// Each row puts a value in the step table and checks which routine it leads to. Three values share
// vs::F_060E1FB0, so only the return address in PR tells their cases apart: 224 returns to
// 0x06077EF0, 234 to 0x06077EFA and 254 to 0x06077F0E. Rows without a callee check the drawing
// alone.
TEST(VsEffectObject, BehaviourDispatch) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t value;
        uint32_t callee, ret;  // 0: none
        bool drawn;
    };
    const row rows[] = {
        {"kind 33: nothing", 33, 128, 0, 0, true},
        {"value 128", 0, 128, vs::F_060772F4, 0x06077E8E, true},
        {"value 216", 0, 216, vs::F_06077BC8, 0x06077EE6, true},
        {"value 224", 0, 224, vs::F_060E1FB0, 0x06077EF0, true},
        {"value 234", 0, 234, vs::F_060E1FB0, 0x06077EFA, true},
        {"value 254", 0, 254, vs::F_060E1FB0, 0x06077F0E, true},
        {"value 260", 0, 260, 0, 0, true},
        {"value 112, animation running", 0, 112, 0, 0, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        effect e(1, r.kind);
        // Entries are two bytes and the index is kept below 33. Kind 33 therefore writes its 128
        // to entry 0, the entry of kind 0, although that kind must do nothing with it.
        e.f.put16(vs::EFFECT_STEPS + 2 * (r.kind % 33), (uint16_t)r.value);
        if (r.callee) e.f.stub(r.callee);
        e.f.run(0x06077CB0);
        if (r.callee) {
            const call_rec *c = first(e.f, r.callee);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->pr, r.ret);
            EXPECT_EQ(c->r[4], O);
            // This routine is called through R2, so its address must still be in that register
            // when the call is made.
            if (r.callee == vs::F_060E1FB0) {
                EXPECT_EQ(c->r[2], vs::F_060E1FB0);
            }
        }
        EXPECT_EQ(e.drawn(), r.drawn);
    }
    {
        SCOPED_TRACE("value 112 at the animation's end: freed on the next frame, not drawn");
        effect e(1, 0);
        e.f.put16(vs::EFFECT_STEPS, 112);
        // O + 88 is byte 12 of the animation block at O + 76, the flag raised when the animation
        // ends. Value 112 then goes straight to state 3, skipping 2, so the next call already
        // frees the object.
        e.f.put8(O + 88, 1);
        e.f.run(0x06077CB0);
        EXPECT_EQ(e.f.get16(O + 2), 3u);
        EXPECT_FALSE(e.drawn());
    }
    {
        SCOPED_TRACE("a behaviour ending the object: nothing placed or drawn");
        effect e(1, 0);
        e.f.put16(vs::EFFECT_STEPS, 136);
        // The stub stands for a behaviour that ends its object by writing state 2. The state has
        // to be looked at again after the behaviour returns, or an ended object would still be
        // placed and drawn.
        e.f.stub(vs::F_0607736A, [&e](sh2_ctx &c) { e.f.put16(c.r[4] + 2, 2); });
        e.f.run(0x06077CB0);
        EXPECT_EQ(count(e.f, vs::F_0606E3B4), 0);
        EXPECT_FALSE(e.drawn());
    }
}

TEST(VsEffectObject, InnerEntriesRunTheirCaseAndTheTail) {
    struct row {
        // Each entry is the call instruction itself, so the return address is the entry plus 4,
        // past the delay slot: 0x06077E8A gives 0x06077E8E, the same as for value 128 above.
        uint32_t entry, callee, ret;
    };
    const row rows[] = {
        {vs::F_06077E8A, vs::F_060772F4, 0x06077E8E},
        {vs::F_06077E9A, vs::F_06077420, 0x06077E9E},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        effect e;
        e.f.stub(r.callee);
        // By these entries the outer routine has moved the object from R4 to R14 and pushed its
        // four saves, so the test must provide both.
        e.f.c.r[14] = O;
        e.f.c.r[13] = 0;
        const uint32_t sp = e.f.c.r[15];
        push_frame(e.f, vs::SAVES_06077CB0, 4);
        run_mid(e.f, r.entry, sp);
        const call_rec *c = first(e.f, r.callee);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->pr, r.ret);
        EXPECT_TRUE(e.drawn());
    }
    {
        SCOPED_TRACE("06077E7A: the animation's end");
        effect e;
        e.f.put8(O + 88, 1);
        e.f.c.r[14] = O;
        const uint32_t sp = e.f.c.r[15];
        push_frame(e.f, vs::SAVES_06077CB0, 4);
        run_mid(e.f, vs::F_06077E7A, sp);
        EXPECT_EQ(e.f.get16(O + 2), 3u);
    }
    {
        SCOPED_TRACE("06077D06: the set-up of source 3 from the owner");
        effect e(0);
        e.f.put8(O + 186, 3);
        e.f.put32(O + 8, OWNER);
        e.f.put32(OWNER + 56, 0x11);
        e.f.put32(OWNER + 76, 0x22);
        e.f.put32(OWNER + 100, 0x33);
        e.f.c.r[14] = O;
        e.f.c.r[13] = 0;
        // The entry expects the source number already loaded in R4. O + 186 holds it as well, and
        // the object is then drawn through k0::F_0600F0A8 in the same call.
        e.f.c.r[4] = 3;
        const uint32_t sp = e.f.c.r[15];
        push_frame(e.f, vs::SAVES_06077CB0, 4);
        run_mid(e.f, vs::F_06077D06, sp);
        EXPECT_EQ(count(e.f, k0::F_06005C04), 1);
        EXPECT_EQ(e.f.get32(O + 56), 0x11u);
        EXPECT_EQ(e.f.get32(O + 76), 0x22u);
        EXPECT_EQ(e.f.get32(O + 100), 0x33u);
        EXPECT_EQ(e.f.get16(O + 2), 1u);
        EXPECT_EQ(count(e.f, k0::F_0600F0A8), 1);
    }
}

// The shadow of an owner `height` pixels off its floor; R0 of the magnitude is the true |height|.
struct shadow {
    guest_fixture f;
    explicit shadow(const sh2_module *m, int32_t height) : f(m) {
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        f.stub(k0::F_0600F0A8);
        f.put16(O + 2, 1);
        f.put32(O + 8, OWNER);
        f.put16(OWNER, 3);
        f.put16(OWNER + 2, 1);
        f.put32(OWNER + 120, 0x100000);
        // Heights are 16.16 fixed point and up is negative. For height 100 this is 0x100000 -
        // 0x640000, or 16 - 100 = -84 pixels; a negative height puts the owner below its floor.
        f.put32(OWNER + 128, 0x100000 - (uint32_t)(height << 16));
        f.put16(OWNER + 166, 0x100);
        f.put16(OWNER + 168, 0x100);
        // The gate starts at 1 so that a routine clearing it can be told from one leaving it
        // alone.
        f.put8(k0::COLOUR_GATE, 1);
        f.c.r[4] = O;
    }
};

// The rows fit an x scale of 256 - |height| / 2 and a y scale of a quarter of that, both rounded
// down: 100 gives 206 and 51, 511 gives 1 and 0. At 512 the x scale would reach 0; nothing is
// drawn and the scales keep their 256. The results are read from the owner, since the shadow
// writes its scales there.
TEST(VsShadow, ShrinksWithHeightAndLeavesTheColourOffset) {
    struct row {
        int32_t height;
        bool drawn;
        uint16_t x_scale, y_scale;
    };
    const row rows[] = {
        {0, true, 256, 64}, {100, true, 206, 51},   {-100, true, 206, 51},
        {511, true, 1, 0},  {512, false, 256, 256},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.height);
        shadow s(&vs_module, r.height);
        for (uint32_t a : {vs::F_060D2054, vs::F_060D2008}) s.f.stub(a);
        s.f.run(0x06077064);
        EXPECT_EQ(count(s.f, k0::F_0600F0A8), r.drawn ? 1 : 0);
        EXPECT_EQ(s.f.get16(OWNER + 166), r.x_scale);
        EXPECT_EQ(s.f.get16(OWNER + 168), r.y_scale);
        EXPECT_EQ(s.f.get8(k0::COLOUR_GATE), 1u) << "VS.BIN's shadow leaves the colour gate";
    }
    {
        SCOPED_TRACE("GAME.BIN's shadow clears the gate");
        shadow s(&game_module, 0);
        // The same two routines lie 0x40420 bytes lower in GAME.BIN than in VS.BIN.
        for (uint32_t a : {vs::F_060D2054 - 0x40420, vs::F_060D2008 - 0x40420}) s.f.stub(a);
        s.f.run(0x06075F6C);
        EXPECT_EQ(count(s.f, k0::F_0600F0A8), 1);
        EXPECT_EQ(s.f.get8(k0::COLOUR_GATE), 0u);
    }
}

TEST(VsPlacement, HandOverEntryCopiesTheLastFieldAndGoesOn) {
    guest_fixture f(&vs_module);
    const uint32_t T = OWNER;
    std::vector<uint32_t> handed;
    f.stub(vs::F_06076970, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], O);
        handed.push_back(c.r[5]);
    });
    f.put32(O + 8, T);
    // The table has 16-byte entries and ends at a first word of 0x7FFF. Entries 1 and 2 start with
    // 10 and 20 and the end mark sits in entry 3, so the run hands over 1, then 2, and leaves the
    // index at O + 18 at 3.
    f.put16(T, 0x8000);
    f.put16(T + 16, 10);
    f.put16(T + 16 + 14, 0x0102);
    f.put16(T + 32, 20);
    f.put16(T + 48, 0x7FFF);
    f.put16(O + 18, 1);
    f.put16(O + 20, 0xAAAA);  // the caller's copy of entry 1 stays
    f.put16(O + 2, 1);
    // The entry lies inside the copy loop, so the registers the loop loaded earlier have to be
    // given by hand: the object in R14, the table in R13 and the end mark in R12, among others.
    f.c.r[14] = O;
    f.c.r[13] = T;
    f.c.r[4] = 8;
    f.c.r[0] = 15;
    f.c.r[8] = 256;
    f.c.r[9] = 512;
    f.c.r[10] = 0;
    f.c.r[12] = 0x7FFF;
    const uint32_t sp = f.c.r[15];
    push_frame(f, vs::SAVES_06076E2C, 8);
    // Below the eight saves the routine keeps 20 bytes of locals, the lowest word holding 256. The
    // entry must release these too, or R15 does not come back to `sp`.
    f.c.r[15] -= 20;
    f.put32(f.c.r[15], 256);
    run_mid(f, vs::F_06076F0C, sp);
    EXPECT_EQ(handed, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(f.get16(O + 18), 3u);
    EXPECT_EQ(f.get16(O + 14), 256u);
    EXPECT_EQ(f.get16(O + 32), 0u) << "entry 2's last field, copied by the loop";
}

TEST(VsStatusTask, LastExitPopsAndJumpsThroughR2) {
    guest_fixture f(&vs_module);
    f.stub(k0::F_060093FA);
    // The exit jumps to the address in R2 instead of calling it. PR therefore still holds the
    // task's own return address, and the kernel routine returns straight to the task's caller.
    f.c.r[2] = k0::F_060093FA;
    f.c.r[4] = O;
    const uint32_t sp = f.c.r[15];
    push_frame(f, vs::SAVES_0607E040, 6);
    f.run_raw(vs::F_0607E040);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].r[4], O);
    EXPECT_EQ(gt_hex(f.calls[0].r[15]), gt_hex(sp)) << "the frame is popped before the jump";
    EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
}

TEST(VsModelObject, DrawEntryAndFlightTail) {
    {
        SCOPED_TRACE("the draw entry: an empty model draws nothing, an ended one returns at once");
        for (uint16_t state : {1, 2}) {
            guest_fixture f(&vs_module);
            f.stub(k0::F_0600FC9C);
            f.put16(O + 2, state);
            f.put32(vs::MODEL_TABLE, OWNER);
            f.put32(vs::MODEL_TABLE + 4, OWNER + 0x10);
            // 0x7FFF as the first word ends the model's list at once, so the living object is left
            // with the single call counted below and its colour copied from O + 160 to O + 50.
            f.put16(OWNER, 0x7FFF);
            f.put8(OWNER + 0x10, 3);
            f.put8(OWNER + 0x16, 0xFF);
            f.put16(O + 160, 0x4321);
            f.c.r[14] = O;
            const uint32_t sp = f.c.r[15];
            push_frame(f, vs::SAVES_0607D16C, 9);
            // The routine's 420 bytes of locals lie under its nine saves, and both the early exit
            // of state 2 and the full path have to release them.
            f.c.r[15] -= 420;
            run_mid(f, vs::F_0607D306, sp);
            EXPECT_EQ(count(f, k0::F_0600FC9C), state == 1 ? 1 : 0);
            EXPECT_EQ(f.get16(O + 50), state == 1 ? 0x4321u : 0u);
        }
    }
    {
        SCOPED_TRACE("modes 27 and 28 move and grow alike; 27 clears the depth word");
        for (uint32_t entry : {0x0607BFCCu, 0x0607C030u}) {
            guest_fixture f(&vs_module);
            f.put16(O + 182, 2);
            f.put16(O + 44, 1);
            f.put16(O + 164, 0x100);
            f.put16(O + 158, 32);
            // Facing 1 negates the x speed only: 0x10000 moves x from 0 to 0xFFFF0000, while the
            // other two speeds are added as they are. The scale grows by the word at O + 158,
            // 0x100 + 32 = 0x120, and the timer at O + 182 drops from 2 to 1.
            f.put8(O + 187, 1);
            f.put32(O + 136, 0x10000);
            f.put32(O + 140, 0x20000);
            f.put32(O + 144, 0x30000);
            f.c.r[4] = O;
            f.run(entry);
            EXPECT_EQ(f.get16(O + 182), 1u);
            EXPECT_EQ(f.get16(O + 164), 0x120u);
            EXPECT_EQ(f.get32(O + 124), 0xFFFF0000u);
            EXPECT_EQ(f.get32(O + 128), 0x20000u);
            EXPECT_EQ(f.get32(O + 132), 0x30000u);
            EXPECT_EQ(f.get16(O + 44), entry == 0x0607BFCCu ? 0u : 1u);
        }
        guest_fixture f(&vs_module);
        f.put32(O + 140, 0x20000);
        f.put32(O + 144, 0x30000);
        f.put32(O + 132, 0x5);
        f.c.r[4] = O;
        // This entry starts halfway through an addition: R0 and R3 hold the field offsets 128 and
        // 140, and R2 the position already loaded. The expected 0x90000 is R2's 0x70000 plus the
        // speed 0x20000, so it proves that the register is used and not the word in memory. The
        // next field is still read from memory: 5 + 0x30000.
        f.c.r[0] = 128;
        f.c.r[2] = 0x70000;
        f.c.r[3] = 140;
        f.run(0x0607C074);
        EXPECT_EQ(f.get32(O + 128), 0x90000u);
        EXPECT_EQ(f.get32(O + 132), 0x30005u);
    }
}

TEST(VsEffectKindSetters, SetKindOneAndLeaveTheirScratchRegister) {
    struct row {
        const sh2_module *m;
        uint32_t addr;
        int reg;
    };
    const row rows[] = {
        {&vs_module, 0x0607F97C, 3},
        {&vs_module, 0x0607F984, 2},
        {&game_module, 0x0607E884, 3},
        {&game_module, 0x0607E88C, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.addr));
        guest_fixture f(r.m);
        f.c.r[4] = O;
        // Each setter may use only one of R2 and R3 as scratch, so the other is noted here and
        // must come through unchanged.
        const uint32_t other = f.c.r[r.reg == 3 ? 2 : 3];
        f.run(r.addr);
        EXPECT_EQ(f.get8(O + 196), 1u);
        // R0 ends as 196 because a byte store on the SH-2 reaches only 15 bytes by displacement;
        // farther fields are indexed through R0.
        EXPECT_EQ(f.c.r[0], 196u);
        EXPECT_EQ(f.c.r[r.reg], 1u);
        EXPECT_EQ(f.c.r[r.reg == 3 ? 2 : 3], other);
    }
    for (uint32_t a : {0x0607F96Cu, 0x0607F978u}) {
        guest_fixture f(&vs_module);
        f.run(a);
        EXPECT_TRUE(f.changes().empty());
    }
}

}  // namespace

namespace {

// A request through the plain spawner: the effect object it makes runs natively from set-up to its
// release, its behaviour (table value 128, accelerated flight to the animation's end) included.
TEST(VsEffectObject, SpawnedObjectLivesAndIsFreed) {
    guest_fixture f(&vs_module);
    const uint32_t R = vs::SPAWN_REQUEST;
    f.stub_ret(k0::F_060094F4, 2);
    // This allocator fills in just what the rest of the test needs: the run at +0, which the
    // release zeroes, state 0 at +2 and the handler at +4, through which each frame is run. It
    // clears nothing else, so the scales written to O before the spawn survive.
    f.stub(k0::F_06009478, [&f](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 176u);
        EXPECT_EQ(c.r[5], 528u);
        f.put16(O, c.r[6]);
        f.put16(O + 2, 0);
        f.put32(O + 4, c.r[7]);
        c.r[0] = O;
    });
    for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0,
                       vs::F_0606E7D6, vs::F_0606E3B4, k0::F_06005C82, k0::F_0600FC9C})
        f.stub(a);
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    int frame = 0;
    f.stub(vs::F_0606E766, [&](sh2_ctx &c) {
        // `frame` is captured by reference and raised before each run, so the flag goes up during
        // the third frame's animation step.
        if (frame == 3) f.put8(c.r[4] + 12, 1);  // the animation ends on the third frame
    });
    f.stub(k0::F_060093FA, [&f](sh2_ctx &c) { f.put16(c.r[4], 0); });
    // Entry 3 belongs to the kind 3 that the request carries at R + 54.
    f.put16(vs::EFFECT_STEPS + 2 * 3, 128);
    f.put16(O + 170, 0x100);
    f.put16(O + 172, 0x100);
    f.put32(R + 0, OWNER);
    f.put32(R + 4, 0x500000);
    f.put32(R + 16, 0x10000);  // x speed
    f.put32(R + 28, 0x1000);   // x acceleration
    f.put16(R + 42, 0x100);
    f.put8(R + 52, 5);
    f.put8(R + 54, 3);
    f.c.r[4] = R;
    f.run(vs::F_060790F4);
    ASSERT_EQ(f.c.r[0], O);
    ASSERT_EQ(f.get32(O + 4), 0x06077CB0u);
    EXPECT_EQ(f.get32(O + 8), OWNER);
    struct step {
        uint16_t state_after;
        uint32_t x_after;
        int draws;  // this frame
    };
    // The acceleration is added before the move: the speeds 0x11000, 0x12000 and 0x13000 take x
    // from 0x500000 to 0x511000, 0x523000 and 0x536000. The third frame still moves but ends the
    // object, so it is not drawn. The fourth goes from state 2 to 3 and the fifth frees the run,
    // which zeroes only +0 and leaves the state at 3.
    const step steps[] = {
        {1, 0x511000, 1}, {1, 0x523000, 1}, {2, 0x536000, 0}, {3, 0x536000, 0}, {3, 0x536000, 0}};
    for (const step &s : steps) {
        ++frame;
        SCOPED_TRACE(frame);
        f.c.r[4] = O;
        f.run(f.get32(O + 4));
        EXPECT_EQ(f.get16(O + 2), s.state_after);
        EXPECT_EQ(gt_hex(f.get32(O + 124)), gt_hex(s.x_after));
        // The log holds the calls of the latest run only, so this is a count for one frame, and
        // the single release checked after the loop belongs to the fifth.
        EXPECT_EQ(count(f, k0::F_0600FC9C), s.draws);
    }
    EXPECT_EQ(f.get16(O), 0u) << "freed on the fifth frame";
    EXPECT_EQ(count(f, k0::F_060093FA), 1);
}

}  // namespace
