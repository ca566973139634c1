// The versus object handler: the deferred set-up and its per-type blocks, the states and the release,
// the frame step (sizes, gauge, flash, pad, per-type reaction), the sub-step loop and the display.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// O is the object under test and PARAMS the parameter block whose address goes to O + 208. The
// 0x1000 bytes between them keep the fills of the object, which end at O + 440, away from the
// block.
constexpr uint32_t O = 0x060C1000, PARAMS = 0x060C2000;

// One call a recorder saw: the callee, R4 and the return point.
struct seen {
    // The return point tells which block made a call when several blocks share a callee.
    uint32_t addr, r4, pr;
    // Lets whole call lists be compared with EXPECT_EQ, so address, R4 and return point must all
    // agree.
    bool operator==(const seen &) const = default;
};

// An object with every callee of the handler recorded. The frame load and the placement can be given
// actions (what the animation block or the screen position become).
struct object {
    // The stubs capture this, so an object has to stay where it was built: a copy's stubs would
    // still record into the first one.
    guest_fixture f{&vs_module};
    // Recorded callees in call order. The two division helpers leave no entry here.
    std::vector<seen> order;
    // 100, 100 is inside the screen, so an object in the frame step is drawn unless a test moves
    // it.
    int16_t sx = 100, sy = 100;  // the screen position the placement writes
    // Called after the load has been recorded. Empty by default, so the frame fields stay as the
    // test set them.
    std::function<void(sh2_ctx &)> on_frame_load;
    // Type 84 takes no block from the input or the motion table, so a test in state 1 needs no
    // table entries for it. In state 0 the type does index the set-up table.
    explicit object(uint16_t state, uint8_t type = 84) {
        f.put16(O + 2, state);
        // The type byte indexes the three block tables, two bytes an entry.
        f.put8(O + 186, type);
        // 0x100 is a scale of 1.0 and both base sizes are 256, so the scaled sizes come out equal
        // to the base ones.
        f.put16(O + 164, 0x100);
        f.put16(O + 170, 0x100);
        f.put16(O + 172, 0x100);
        // 255 means no pad, so the pad reader is not called unless a test puts a lower number
        // here.
        f.put8(O + 264, 255);
        f.put16(O + 84, 3);  // inside an animation frame: no displacement, no hit-mask reset
        f.put32(O + 208, PARAMS);
        std::vector<uint32_t> plain{
            k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, k0::F_060082B4, vs::F_0606E13C, vs::F_0606DF9E,
            vs::F_0606E766, vs::F_0606E06C, vs::F_0606A534, vs::F_0606E87A, vs::F_060701E0, vs::F_0607056C,
            vs::F_060790F4, vs::F_060E1FB0, vs::F_060C88C8, vs::F_06086F08, vs::F_060D03BC, vs::F_06085134,
            vs::F_0608A3B8, vs::F_06089934, vs::F_06086722, vs::F_06085E80, vs::F_06081818, vs::F_06081872,
            vs::F_0607FF9C, vs::F_060D1604, vs::F_060D1B14, vs::F_060D15E8};
        for (uint32_t a : plain)
            f.stub(a, [this, a](sh2_ctx &c) {
                order.push_back({a, c.r[4], c.pr});
                // The draw is reached after the frame is popped, when R14 already holds the
                // caller's value again. F_060093FA, the last call of the release, is exempt too.
                if (a != k0::F_0600F0A8 && a != k0::F_060093FA) {
                    EXPECT_EQ(gt_hex(c.r[14]), gt_hex(O)) << gt_hex(a) << ": the object stays in R14";
                }
                // Argument registers do not survive a call, so the stub spoils them. A handler
                // that reused an old R4 for its next call would pass 0xDEAD0000 and fail the R4
                // checks.
                c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD0000u;
            });
        // Signed division: dividend in R1, divisor in R0, quotient back in R0. It truncates toward
        // zero, so -7 / 2 gives -3. The divisor must not be 0.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // The remainder takes the sign of the dividend: -7 % 2 gives -1.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(vs::F_0606E7D6, [this](sh2_ctx &c) {
            order.push_back({vs::F_0606E7D6, c.r[4], c.pr});
            if (on_frame_load) on_frame_load(c);
        });
        f.stub(vs::F_0606E3B4, [this](sh2_ctx &c) {
            order.push_back({vs::F_0606E3B4, c.r[4], c.pr});
            // R4 is O + 16 at this call, so the position lands at O + 28 and O + 30.
            f.put16(c.r[4] + 12, (uint16_t)sx);
            f.put16(c.r[4] + 14, (uint16_t)sy);
            c.r[4] = c.r[5] = c.r[6] = 0xDEAD0000u;
        });
    }
    // One frame of the object. The call list is not cleared, so a second run appends to it.
    void run() {
        f.c.r[4] = O;
        f.run(vs::F_06069238);
    }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const seen &s : order) v.push_back(s.addr);
        return v;
    }
    int count(uint32_t a) const {
        int n = 0;
        for (const seen &s : order) n += s.addr == a;
        return n;
    }
    // Null when the callee was not reached. The pointer is good until the next recorded call,
    // which may move the vector's storage.
    const seen *first(uint32_t a) const {
        for (const seen &s : order)
            if (s.addr == a) return &s;
        return nullptr;
    }
    bool drawn() const { return count(k0::F_0600F0A8) > 0; }
    // The calls but those every frame step makes (camera point, ticks, boxes, display).
    std::vector<seen> block_calls() const {
        // The motion step and the pad reader are not in this list, so a test that wants the
        // blocks' own calls has to filter them out or keep them from running.
        const uint32_t common[] = {vs::F_0606E13C, vs::F_0606E766, vs::F_0606E06C, vs::F_0606E7D6,
                                   vs::F_0606E87A, vs::F_0606E3B4, k0::F_0600F0A8};
        std::vector<seen> v;
        for (const seen &s : order)
            if (std::find(std::begin(common), std::end(common), s.addr) == std::end(common)) v.push_back(s);
        return v;
    }
};

// The frame with one tick, its boxes and a drawn display, for an object of the shared motion.
const std::vector<uint32_t> one_tick{vs::F_0606E13C, vs::F_0606E766, vs::F_0606E06C, vs::F_0606A534,
                                     vs::F_0606E7D6, vs::F_0606E87A, vs::F_0606E3B4, k0::F_0600F0A8};

TEST(VsObjectSetUp, FreezeDefersEverything) {
    object o(0, 3);
    o.f.put8(k0::STORY_PAUSE, 1);
    // The pattern makes a stray write visible. It also covers the type, the slot and the parameter
    // address, so those are put back after it.
    o.f.fill(O + 8, O + 440, 0xEE);
    o.f.put8(O + 186, 3);
    o.f.put8(O + 258, 0);
    o.f.put32(O + 208, PARAMS);
    // Table entries are two bytes a type, so type 3 is at + 6. 878 is the offset whose block calls
    // no routine.
    o.f.put16(vs::OBJ_SETUP_CASES + 6, 878);
    o.run();
    EXPECT_TRUE(o.order.empty());
    // An empty list allows no change in RAM, the state word included.
    o.f.expect_ram_only({});
    EXPECT_EQ(o.f.get16(O + 2), 0u);

    SCOPED_TRACE("the next frame with the byte clear sets it up, and only that");
    o.f.put8(k0::STORY_PAUSE, 0);
    // The first run recorded nothing, so the list holds just this run's two calls. No frame step
    // follows the set-up within the same frame.
    o.run();
    EXPECT_EQ(o.callees(), (std::vector<uint32_t>{k0::F_06005C04, vs::F_060701E0}));
    EXPECT_EQ(o.f.get16(O + 2), 1u);
}

TEST(VsObjectSetUp, CommonFields) {
    object o(0, 7);
    o.f.fill(O + 8, O + 440, 0xEE);
    o.f.put8(O + 186, 7);
    o.f.put8(O + 258, 2);
    o.f.put32(O + 208, PARAMS);
    o.f.put16(vs::OBJ_SETUP_CASES + 14, 878);
    // Records are 16 bytes a type. The three words put here end up at O + 56, O + 76 and O + 100.
    const uint32_t e = vs::OBJ_TYPE_RECORDS + 16 * 7;
    o.f.put32(e, 0x06111110);
    o.f.put32(e + 4, 0x06111114);
    o.f.put32(e + 8, 0x06111118);
    // The low half, 0x1234, is what arrives at O + 256.
    o.f.put32(PARAMS + 60, 0xABCD1234);
    o.run();
    ASSERT_NE(o.first(k0::F_06005C04), nullptr);
    EXPECT_EQ(gt_hex(o.first(k0::F_06005C04)->r4), gt_hex(O + 16));
    // Offset, width in bytes and expected value. Because of the 0xEE fill, a zero from O + 8 on
    // must have been written by the handler and not left over.
    struct field {
        uint32_t off, width, value;
    } fields[] = {
        {2, 2, 1},   {24, 2, 0},  {56, 4, 0x06111110},  {76, 4, 0x06111114}, {84, 2, 0xFFFF},
        {87, 1, 0},  {92, 1, 8},  {100, 4, 0x06111118}, {170, 2, 256},       {172, 2, 256},
        {184, 2, 0}, {196, 4, 0}, {256, 2, 0x1234},     {259, 1, 2},
    };
    for (const field &x : fields) {
        SCOPED_TRACE(testing::Message() << "+" << x.off);
        uint32_t v = x.width == 1   ? o.f.get8(O + x.off)
                     : x.width == 2 ? o.f.get16(O + x.off)
                                    : o.f.get32(O + x.off);
        EXPECT_EQ(gt_hex(v), gt_hex(x.value));
    }
    // The same table gives the ranges that may change, so a further field written by the handler
    // needs an entry in fields.
    std::vector<ram_range> allowed{{O + 2, O + 4}};
    for (const field &x : fields) allowed.push_back({O + x.off, O + x.off + x.width});
    o.f.expect_ram_only(allowed);
}

// A set-up block starts at 0x06069328 plus its table offset, and its call returns 6 bytes further:
// 186 gives 0x060693E2 + 6 = 0x060693E8. Offset 536 starts one two-byte instruction before block
// 538, so its return point is 8 bytes on, 0x06069540 + 8 = 0x06069548.
TEST(VsObjectSetUp, BlocksByOffset) {
    struct row {
        const char *name;
        int16_t offset;
        std::vector<seen> calls;  // between the display record set-up and the stats
    } rows[] = {
        {"878: no routine", 878, {}},
        {"246: the address past the image", 246, {{vs::F_060E1FB0, O, 0x06069328 + 246 + 6}}},
        {"256: the address past the image", 256, {{vs::F_060E1FB0, O, 0x06069328 + 256 + 6}}},
        {"376: the address past the image", 376, {{vs::F_060E1FB0, O, 0x06069328 + 376 + 6}}},
        {"186: the first block", 186, {{vs::F_0607FF9C, O, 0x060693E8}}},
        {"276: the block with an entry", 276, {{vs::F_060C88C8, O, 0x06069442}}},
        {"872: falls into the common tail", 872, {{vs::F_060D1604, O, vs::F_06069696}}},
        {"536: the registered entry one word ahead of block 538", 536, {{vs::F_060D03BC, O, 0x06069548}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        object o(0, 5);
        o.f.put16(vs::OBJ_SETUP_CASES + 10, (uint16_t)r.offset);
        o.run();
        // A pr of 0 marks a return point that is not compared; the calls before and after the
        // block carry it.
        std::vector<seen> want{{k0::F_06005C04, O + 16, 0}};
        want.insert(want.end(), r.calls.begin(), r.calls.end());
        want.push_back({vs::F_060701E0, O, 0});
        // Has to stop the test on a mismatch, because the loop below indexes order up to
        // want.size().
        ASSERT_EQ(o.order.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(gt_hex(o.order[i].addr), gt_hex(want[i].addr)) << i;
            EXPECT_EQ(gt_hex(o.order[i].r4), gt_hex(want[i].r4)) << i;
            if (want[i].pr) {
                EXPECT_EQ(gt_hex(o.order[i].pr), gt_hex(want[i].pr)) << i;
            }
        }
        EXPECT_EQ(o.f.get16(O + 2), 1u);
    }
}

// The sign of the slot's status byte picks the stats routine: 0 and 0x7F lead to F_060701E0, -1
// and -128 to F_0607056C.
TEST(VsObjectSetUp, TypeAndStatusPickTheRoutines) {
    struct row {
        const char *name;
        uint8_t type, slot;
        int8_t status;
        uint32_t stats;
    } rows[] = {
        {"type 85 skips the per-type call", 85, 1, 0, vs::F_060701E0},
        {"a player's slot", 84, 1, 0x7F, vs::F_060701E0},
        {"a computer's slot", 84, 1, -128, vs::F_0607056C},
        {"slot 9 reads its own status byte", 84, 9, -1, vs::F_0607056C},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        object o(0, r.type);
        o.f.put16(vs::OBJ_SETUP_CASES + 2 * 84, 878);
        o.f.put16(vs::OBJ_SETUP_CASES + 2 * 85, 186);  // read only if type 85 went through the table
        o.f.put8(O + 258, r.slot);
        // One status byte a slot, so slot 9 is read at STORY_PARTY + 9.
        o.f.put8(k0::STORY_PARTY + r.slot, (uint8_t)r.status);
        o.run();
        EXPECT_EQ(o.callees(), (std::vector<uint32_t>{k0::F_06005C04, r.stats}));
    }
}

TEST(VsObjectStates, LeavingReleaseAndIdle) {
    {
        SCOPED_TRACE("state 2 lasts one frame");
        // State 2 moves on to 3 without a call; the release itself waits for the next frame.
        object o(2);
        o.run();
        EXPECT_EQ(o.f.get16(O + 2), 3u);
        EXPECT_TRUE(o.order.empty());
        o.f.expect_ram_only({{O + 2, O + 4}});
    }
    {
        SCOPED_TRACE("state 3 releases");
        object o(3);
        // Slot 5 at four bytes an entry is offset 20 in each of the three tables. The entries at
        // 16 and 24 belong to other slots and must survive.
        o.f.put8(O + 258, 5);
        o.f.put16(O + 24, 0x77);
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
            o.f.put32(t + 16, 0x11111111);
            o.f.put32(t + 20, O);
            o.f.put32(t + 24, 0x22222222);
        }
        std::vector<uint32_t> at_draw;
        // Replaces the constructor's draw stub to look at memory at the moment of the draw. It
        // still adds to order, or the call list check below would miss the draw.
        o.f.stub(k0::F_0600F0A8, [&](sh2_ctx &c) {
            o.order.push_back({k0::F_0600F0A8, c.r[4], c.pr});
            at_draw = {o.f.get32(k0::STORY_PANEL_TABLE + 20), o.f.get32(k0::STORY_ACTORS + 20),
                       o.f.get32(k0::STORY_SUBTASKS + 20), o.f.get16(O + 24)};
        });
        o.run();
        EXPECT_EQ(o.callees(), (std::vector<uint32_t>{k0::F_0600F0A8, k0::F_060093FA}));
        EXPECT_EQ(gt_hex(o.order[0].r4), gt_hex(O + 16));
        EXPECT_EQ(gt_hex(o.order[1].r4), gt_hex(O));
        EXPECT_EQ(at_draw, (std::vector<uint32_t>{0, 0, 0, 0})) << "cleared before the last draw";
        // O + 2 is not listed, so the state has to stay 3 after the release.
        o.f.expect_ram_only({{O + 24, O + 26},
                             {k0::STORY_ACTORS + 20, k0::STORY_ACTORS + 24},
                             {k0::STORY_SUBTASKS + 20, k0::STORY_SUBTASKS + 24},
                             {k0::STORY_PANEL_TABLE + 20, k0::STORY_PANEL_TABLE + 24}});
    }
    // The two ends of the values above the release state.
    for (uint16_t s : {4, 0xFFFF}) {
        SCOPED_TRACE(testing::Message() << "state " << s << " is inert");
        object o(s);
        o.run();
        EXPECT_TRUE(o.order.empty());
        o.f.expect_ram_only({});
    }
}

// The return tail that the handler's inner entries and the other modules' copies share: the nine
// words, MACL on top, back into MACL, PR and R8 to R14, then the return to PR.
TEST(VsObjectStates, ReturnTailPopsTheNineWords) {
    guest_fixture f(&vs_module);
    // R14 goes down first and MACL last, so MACL lies at the lowest address and is popped first.
    // Seven registers, PR and MACL make nine words, 36 bytes.
    for (int r = 14; r >= 8; --r) f.push_arg(0x11110000u + r);
    f.push_arg(0x06123456u);
    f.push_arg(0x0ACC0000u);
    // Cleared so that the value checked below must have come from the stack.
    f.c.macl = 0;
    EXPECT_EQ(gt_hex(f.run_raw(vs::F_0606A50A)), gt_hex(0x06123456u));
    for (int r = 8; r <= 14; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(0x11110000u + r)) << "R" << r;
    EXPECT_EQ(gt_hex(f.c.macl), gt_hex(0x0ACC0000u));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
}

// An offset no block of the handler has is a computed branch into the image (the interpreter here):
// the block there goes on by itself, so the handler calls nothing after it.
TEST(VsObjectSwitches, UnlistedOffsetsBranchIntoTheImage) {
    struct row {
        const char *name;
        uint16_t state;
        uint32_t table, base;
        uint32_t after;  // the first call that would follow the block
    } rows[] = {
        {"set-up", 0, vs::OBJ_SETUP_CASES, vs::OBJ_SETUP_BASE, vs::F_060701E0},
        {"reaction and input", 1, vs::OBJ_INPUT_CASES, vs::OBJ_INPUT_BASE, vs::F_0606E766},
        {"motion", 1, vs::OBJ_MOTION_CASES, vs::OBJ_MOTION_BASE, vs::F_0606E7D6},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        object o(r.state, 6);
        // Has to come before the next line. 1026 makes the reaction step call nothing, which lets
        // the motion row get as far as its own table; in the reaction row the next line overwrites
        // it with 100.
        o.f.put16(vs::OBJ_INPUT_CASES + 12, 1026);
        o.f.put16(r.table + 12, 100);
        // No function is registered at base + 100, so the fixture is told to expect a miss there.
        o.f.allow_miss(r.base + 100);
        o.f.c.r[4] = O;
        o.f.run_raw(vs::F_06069238);
        // One miss and no other: the branch went to the table's base plus the offset, once.
        EXPECT_EQ(o.f.misses, std::vector<uint32_t>{r.base + 100});
        EXPECT_EQ(gt_hex(o.f.c.r[14]), gt_hex(O)) << "entered with the handler's registers";
        EXPECT_EQ(gt_hex(o.f.c.r[0]), gt_hex(100)) << "R0 = the offset of the computed branch";
        EXPECT_EQ(o.count(r.after), 0);
    }
}

// The handler's registers as its blocks and inner entries expect them at the calls: R14 the object,
// R13 0, R12 -1, R11 256 until the flash step and 1 after it; in the ticks R8 the input-lock byte,
// R9 the accumulator's step and R10 the ticks run so far.
TEST(VsObjectSwitches, RegistersAtTheCalls) {
    struct want {
        uint32_t callee;
        int reg;
        uint32_t value;
    };
    {
        SCOPED_TRACE("set-up");
        object o(0, 5);
        // Offset 186 leads to F_0607FF9C, so the registers are seen before, inside and after a
        // block.
        o.f.put16(vs::OBJ_SETUP_CASES + 10, 186);
        o.run();
        // The callee comes from the outer loop, so the callee field of these entries is 0 and is
        // not read.
        for (uint32_t callee : {k0::F_06005C04, vs::F_0607FF9C, vs::F_060701E0})
            for (const want &w : {want{0, 13, 0}, want{0, 12, 0xFFFFFFFF}, want{0, 11, 256}})
                for (const call_rec &c : o.f.calls)
                    if (c.addr == callee) {
                        EXPECT_EQ(gt_hex(c.r[w.reg]), gt_hex(w.value)) << gt_hex(callee) << " R" << w.reg;
                    }
    }
    SCOPED_TRACE("frame step at speed 255: five ticks");
    object o(1);
    o.f.put8(O + 270, 255);
    // Pad 0 brings the pad reader among the recorded calls.
    o.f.put8(O + 264, 0);
    o.run();
    // R11 goes from 256 at F_0606E13C to 1 at the pad reader, since the flash step lies between
    // them. R10 at F_0606E87A is the final tick count, 5.
    const want wants[] = {
        {vs::F_0606E13C, 11, 256}, {vs::F_0606DF9E, 11, 1}, {vs::F_0606DF9E, 8, k0::STORY_EVENT},
        {vs::F_0606E87A, 11, 1},   {vs::F_0606E87A, 10, 5}, {vs::F_0606E3B4, 12, 0xFFFFFFFF}};
    for (const want &w : wants)
        for (const call_rec &c : o.f.calls)
            if (c.addr == w.callee) {
                EXPECT_EQ(gt_hex(c.r[w.reg]), gt_hex(w.value)) << gt_hex(w.callee) << " R" << w.reg;
            }
    uint32_t tick = 0;
    // A tick is counted in R10 before its motion step, so the five calls see 1 to 5, while R9
    // stays at 32.
    for (const call_rec &c : o.f.calls) {
        if (c.addr != vs::F_0606A534) continue;
        ++tick;
        EXPECT_EQ(c.r[10], tick);
        EXPECT_EQ(c.r[9], 32u);
        EXPECT_EQ(c.r[11], 1u);
        EXPECT_EQ(gt_hex(c.r[8]), gt_hex(k0::STORY_EVENT));
    }
    EXPECT_EQ(tick, 5u);
}

// The scaled size is size times scale over 256: 100 * 0x180 / 256 = 150. With scale 0x80 a plain
// right shift would turn -1.5 into -2, so the expected 0xFFFF (-1) pins the truncating division.
TEST(VsObjectStep, ScaledSizes) {
    struct row {
        int16_t scale, w, h;
        uint16_t sw, sh;
    } rows[] = {
        {0x180, 256, 100, 384, 150},
        {0x100, -3, 255, 0xFFFD, 255},
        {0x80, -3, 3, 0xFFFF, 1},  // -1.5 and 1.5 truncated toward zero
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "scale " << r.scale << " sizes " << r.w << ", " << r.h);
        object o(1);
        o.f.put16(O + 164, (uint16_t)r.scale);
        o.f.put16(O + 170, (uint16_t)r.w);
        o.f.put16(O + 172, (uint16_t)r.h);
        o.run();
        EXPECT_EQ(o.f.get16(O + 166), r.sw);
        EXPECT_EQ(o.f.get16(O + 168), r.sh);
    }
}

TEST(VsObjectStep, FrozenIsSizedPlacedAndDrawnOnly) {
    object o(1, 3);
    o.f.put8(k0::STORY_PAUSE, 1);
    o.f.put16(O + 164, 0x200);
    // The flash timer, the gauge with its tick of 32 and pad 0 are set so that a running step
    // would count down, regenerate and read the pad. While the pause byte is set none of that may
    // happen.
    o.f.put16(O + 238, 4);
    o.f.put8(O + 277, 5);
    o.f.put16(O + 240, 9);
    o.f.put16(O + 236, 32);
    o.f.put16(O + 250, 5);
    o.f.put16(O + 252, 640);
    o.f.put8(O + 264, 0);
    o.f.put8(O + 108, 0x21);
    o.f.put16(O + 160, 0x1234);
    o.run();
    EXPECT_EQ(o.callees(), (std::vector<uint32_t>{vs::F_0606E3B4, k0::F_0600F0A8}));
    // Sizing still runs: 256 * 0x200 / 256 = 512.
    EXPECT_EQ(o.f.get16(O + 166), 512u);
    EXPECT_EQ(o.f.get16(O + 238), 4u);
    EXPECT_EQ(o.f.get16(O + 240), 9u);
    EXPECT_EQ(o.f.get16(O + 250), 5u);
    // The display still copies O + 108 to O + 24 and O + 160 to O + 50, so a frozen object keeps
    // its picture up to date.
    EXPECT_EQ(o.f.get16(O + 24), 0x21u);
    EXPECT_EQ(o.f.get16(O + 50), 0x1234u);
}

// The gauge grows when the tick counter is a multiple of 16: 100 + 11 = 111, while 635 + 11 = 646
// is cut to the maximum, 640. A negative gauge is left alone here and is the business of the
// low-gauge warning.
TEST(VsObjectStep, GaugeRegenerates) {
    struct row {
        const char *name;
        int16_t g, max;
        uint16_t tick;
        int16_t after;
    } rows[] = {
        {"max 0 stays 0", 0, 0, 0, 0},
        {"640 adds 11", 100, 640, 16, 111},
        {"capped at the maximum", 635, 640, 48, 640},
        {"not a multiple of 16", 100, 640, 17, 100},
        {"-1 is never raised", -1, 640, 16, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        object o(1);
        o.f.put16(O + 250, (uint16_t)r.g);
        o.f.put16(O + 252, (uint16_t)r.max);
        // The gauge step looks at the counter before the frame's own tick raises it, so a 16 put
        // here is seen as 16.
        o.f.put16(O + 236, r.tick);
        o.run();
        EXPECT_EQ((int16_t)o.f.get16(O + 250), r.after);
    }
}

// The size of the negative gauge over 16 picks the action: 15 / 16 = 0 gives 68, 31 / 16 = 1 gives
// 76, 32 / 16 = 2 gives 78, 63 / 16 = 3 gives 77, and 4 or more gives 69. The rows sit mostly on
// the edges of these bands. Bands 2 and 3 share the attribute 0x1850.
TEST(VsObjectStep, LowGaugeWarning) {
    struct row {
        int16_t g;
        uint8_t action;
        uint16_t attr;
    } rows[] = {{-1, 68, 0x1840},  {-15, 68, 0x1840}, {-16, 76, 0x1880}, {-31, 76, 0x1880}, {-32, 78, 0x1850},
                {-48, 77, 0x1850}, {-63, 77, 0x1850}, {-64, 69, 0x1890}, {-300, 69, 0x1890}};
    constexpr uint32_t R = vs::SPAWN_REQUEST;
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "gauge " << r.g);
        object o(1);
        o.f.fill(R, R + 56, 0xEE);
        o.f.put16(O + 250, (uint16_t)r.g);
        // 48 is a multiple of 24, the interval of the warning.
        o.f.put16(O + 236, 48);
        o.f.put16(O + 164, 0x120);
        o.f.put16(O + 174, 0x0BCD);
        o.f.put8(O + 187, 1);
        o.run();
        ASSERT_EQ(o.count(k0::F_060082B4), 1);
        EXPECT_EQ(o.first(k0::F_060082B4)->r4, 41u);
        ASSERT_NE(o.first(vs::F_060790F4), nullptr);
        EXPECT_EQ(gt_hex(o.first(vs::F_060790F4)->r4), gt_hex(R));
        EXPECT_EQ(o.f.get8(R + 52), r.action);
        EXPECT_EQ(gt_hex(o.f.get16(R + 50)), gt_hex(r.attr));
        EXPECT_EQ(o.f.get8(R + 54), 29u);
        EXPECT_EQ(o.f.get8(R + 55), 1u);
        // The scale, the word at O + 174 and the facing byte are copied from the object into the
        // request, whose first word is the object's address.
        EXPECT_EQ(o.f.get16(R + 42), 0x120u);
        EXPECT_EQ(o.f.get16(R + 46), 0x0BCDu);
        EXPECT_EQ(o.f.get16(R + 48), 0u);
        EXPECT_EQ(gt_hex(o.f.get32(R)), gt_hex(O));
        EXPECT_EQ(o.f.get16(R + 44), 0xEEEEu) << "the other fields keep their values";
        EXPECT_EQ((int16_t)o.f.get16(O + 250), r.g);
    }
    SCOPED_TRACE("a tick that is no multiple of 24 warns of nothing");
    object o(1);
    o.f.put16(O + 250, (uint16_t)-20);
    // A multiple of 16 but not of 24, so the warning does not share the interval of the
    // regeneration.
    o.f.put16(O + 236, 16);
    o.run();
    EXPECT_EQ(o.count(k0::F_060082B4) + o.count(vs::F_060790F4), 0);
}

TEST(VsObjectStep, FlashShake) {
    // A positive timer is counted down first and the new count picks the side: odd gives 3, even
    // gives -2, which together span the amplitude 5. At 0 or below, the timer and the shake byte
    // stay and the amplitude is cleared. The row that reaches 0 therefore still has its 5, which
    // goes in the next frame.
    struct row {
        int16_t timer;
        uint8_t amp;
        int16_t timer_after;
        int8_t shake;
        uint8_t amp_after;
    } rows[] = {{4, 5, 3, 3, 5}, {3, 5, 2, -2, 5},   {1, 5, 0, -2, 5},
                {2, 0, 1, 0, 0}, {0, 5, 0, 0x55, 0}, {-2, 5, -2, 0x55, 0}};
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "timer " << r.timer << " amplitude " << int(r.amp));
        object o(1);
        o.f.put16(O + 238, (uint16_t)r.timer);
        o.f.put8(O + 277, r.amp);
        // A marker that survives when the step writes no shake.
        o.f.put8(O + 188, 0x55);
        o.run();
        EXPECT_EQ((int16_t)o.f.get16(O + 238), r.timer_after);
        EXPECT_EQ((int8_t)o.f.get8(O + 188), r.shake);
        EXPECT_EQ(o.f.get8(O + 277), r.amp_after);
    }
}

TEST(VsObjectStep, PadRead) {
    // 254 is the last pad number that is read; 255 or a set input lock skips the reader.
    struct row {
        const char *name;
        uint8_t lock, pad;
        bool read;
    } rows[] = {{"pad 0", 0, 0, true},
                {"pad 254", 0, 254, true},
                {"no pad", 0, 255, false},
                {"input lock", 1, 0, false}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        object o(1);
        o.f.put8(k0::STORY_EVENT, r.lock);
        o.f.put8(O + 264, r.pad);
        // The stubbed reader writes nothing, so the 7 survives when it is called. Without a read
        // the handler itself has to clear the word.
        o.f.put16(O + 240, 7);
        o.f.fill(O + 416, O + 424, 0x33);
        o.run();
        EXPECT_EQ(o.count(vs::F_0606DF9E), r.read ? 1 : 0);
        if (r.read) {
            EXPECT_EQ(gt_hex(o.first(vs::F_0606DF9E)->r4), gt_hex(O));
        }
        EXPECT_EQ(o.f.get16(O + 240), r.read ? 7u : 0u);
        EXPECT_EQ(o.f.get32(O + 416), 0x33333333u);
    }
}

// The base here is 0x060698F4: offset 384 gives 0x06069A74, whose two calls return at + 6 and +
// 12. Offset 1026 gives 0x06069CF6, the return point of the call in block 1020, so it enters
// behind that call and makes none.
TEST(VsObjectStep, ReactionAndInputBlocks) {
    struct row {
        const char *name;
        uint8_t type;
        int16_t offset;
        std::vector<seen> calls;
    } rows[] = {
        {"384", 0, 384, {{vs::F_0608A3B8, O, 0x06069A7A}, {vs::F_06089934, O, 0x06069A80}}},
        {"898", 83, 898, {{vs::F_06086722, O, 0x06069C7C}, {vs::F_06085E80, O, 0x06069C82}}},
        {"268 calls past the image", 10, 268, {{vs::F_060E1FB0, O, 0x060698F4 + 268 + 6}}},
        {"1020", 10, 1020, {{vs::F_060D1B14, O, 0x06069CF6}}},
        {"1026: no call", 10, 1026, {}},
        {"type 84: no table", 84, 384, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        object o(1, r.type);
        // For type 84 this entry must have no effect: had the handler used it, offset 384 would
        // call F_0608A3B8 and the empty list would not match.
        o.f.put16(vs::OBJ_INPUT_CASES + 2 * r.type, (uint16_t)r.offset);
        // 1316 is the shared motion. Its F_0606A534 is no part of the reaction, so the loop below
        // leaves it out.
        o.f.put16(vs::OBJ_MOTION_CASES + 2 * r.type, 1316);
        o.run();
        std::vector<seen> got;
        for (const seen &c : o.block_calls())
            if (c.addr != vs::F_0606A534) got.push_back(c);
        EXPECT_EQ(got, r.calls);
        EXPECT_EQ(o.count(vs::F_0606E87A), 1) << "the second phase follows";
    }
}

TEST(VsObjectStep, EntriesOfTheReactionBlocks) {
    // The starts of blocks 384 and 898, entered directly: 0x060698F4 + 898 = 0x06069C76.
    for (uint32_t entry : {vs::F_06069A74, vs::F_06069C76}) {
        SCOPED_TRACE(gt_hex(entry));
        object o(1, 0);
        o.f.put16(vs::OBJ_MOTION_CASES, 1316);
        o.f.push_arg(0x5A5A080Eu);  // the handler's frame, as the entry's caller built it
        // Completes the nine-word layout that the return tail pops: R14 first, then R13 to R8, PR,
        // and MACL on top.
        for (int r = 13; r >= 8; --r) o.f.push_arg(GT_CANARY + r);
        o.f.push_arg(SH2_SENTINEL_PR);
        o.f.push_arg(0x12345678u);
        // The registers as the handler has them after the flash step, hence 1 in R11 and not 256.
        o.f.c.r[14] = O;
        o.f.c.r[13] = 0;
        o.f.c.r[12] = 0xFFFFFFFFu;
        o.f.c.r[11] = 1;
        // A wrong address on purpose: the return has to use the PR saved in the frame and not the
        // register.
        o.f.c.pr = 0x0BADBAD0u;
        EXPECT_EQ(gt_hex(o.f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR)) << "back to the handler's caller";
        const uint32_t first = entry == vs::F_06069A74 ? vs::F_0608A3B8 : vs::F_06086722;
        ASSERT_FALSE(o.order.empty());
        EXPECT_EQ(o.order[0].addr, first);
        EXPECT_EQ(o.count(vs::F_0606E87A), 1);
        EXPECT_TRUE(o.drawn());
        EXPECT_EQ(gt_hex(o.f.c.r[15]), gt_hex(GT_STACK_TOP)) << "the frame popped";
        EXPECT_EQ(gt_hex(o.f.c.r[14]), gt_hex(0x5A5A080Eu));
        EXPECT_EQ(gt_hex(o.f.c.macl), gt_hex(0x12345678u));
    }
}

// Ticks per frame: the accumulator against the limit of the speed and the input lock.
TEST(VsObjectLoop, TicksByAccumulatorAndSpeed) {
    // The limit is 30 plus half the speed, or 32 under the input lock. A tick runs while the
    // accumulator is below the limit and adds 32; the limit is then subtracted once. Speed 255
    // gives 157: from 28, five ticks reach 188 and leave 31, while from 31, four ticks reach 159
    // and leave 2. At speed 4 the limit is 32, so 40 runs no tick and leaves 8.
    struct row {
        const char *name;
        uint8_t speed, lock;
        int16_t acc;
        int ticks;
        int16_t acc_after;
    } rows[] = {
        {"speed 0 from 0", 0, 0, 0, 1, 2},
        {"speed 0 at 28", 0, 0, 28, 1, 30},
        {"speed 0 at 30: no tick", 0, 0, 30, 0, 0},
        {"speed 255 from 0", 255, 0, 0, 5, 3},
        {"speed 255 at 28", 255, 0, 28, 5, 31},
        {"speed 255 at 31", 255, 0, 31, 4, 2},
        {"input lock at speed 255", 255, 1, 0, 1, 0},
        {"input lock at 31", 255, 1, 31, 1, 31},
        {"above the limit: only subtracted", 4, 0, 40, 0, 8},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        object o(1);
        o.f.put8(O + 270, r.speed);
        o.f.put8(k0::STORY_EVENT, r.lock);
        o.f.put16(O + 184, (uint16_t)r.acc);
        // Close to the wrap: five ticks give 1027, which is stored as 3.
        o.f.put16(O + 236, 1022);
        o.run();
        EXPECT_EQ(o.count(vs::F_0606E7D6), r.ticks);
        EXPECT_EQ(o.count(vs::F_0606A534), r.ticks);
        EXPECT_EQ((int16_t)o.f.get16(O + 184), r.acc_after);
        EXPECT_EQ(o.f.get16(O + 236), (1022u + r.ticks) & 0x3FFu) << "wraps at 1024";
        EXPECT_EQ(o.count(vs::F_0606E87A), 1) << "boxes in every frame";
        EXPECT_TRUE(o.drawn());
    }
}

// Inside a tick: what the flash timer holds back, the frame's displacement, mirror and hit-mask reset.
TEST(VsObjectLoop, TickEffects) {
    // When the loaded frame's timer is 0, X gains 5 << 16 and Y loses 2 << 16. Facing 1 negates
    // the frame's X and dx before the move, so 7 and 5 become -7 and -5 and X goes the other way.
    // The mask is filled when the timer is 0 and the flag is set. A running flash timer still lets
    // the mirror through but holds back the move, the mask and three of the calls.
    struct row {
        const char *name;
        uint16_t flash, timer;  // flash timer (after the step counted it down) and the frame timer
        uint8_t facing, flag;
        std::vector<uint32_t> calls;
        int32_t x, y;  // position after the tick (from 0x10000, 0x20000)
        int16_t frame_x;
        int8_t dx;
        uint32_t mask;
    } rows[] = {
        {"a new frame", 0, 0, 0, 1, one_tick, 0x10000 + (5 << 16), 0x20000 - (2 << 16), 7, 5, 0xFFFFFFFF},
        {"inside a frame", 0, 3, 0, 1, one_tick, 0x10000, 0x20000, 7, 5, 0x0F},
        {"mirrored", 0, 0, 1, 0, one_tick, 0x10000 - (5 << 16), 0x20000 - (2 << 16), -7, -5, 0x0F},
        {"flash",
         3,
         0,
         1,
         1,
         {vs::F_0606E13C, vs::F_0606E7D6, vs::F_0606E87A, vs::F_0606E3B4, k0::F_0600F0A8},
         0x10000,
         0x20000,
         -7,
         -5,
         0x0F},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        object o(1);
        // The step counts the timer down before the ticks, so one more is put in: 4 has become 3
        // by the time the tick looks at it.
        o.f.put16(O + 238, r.flash ? r.flash + 1 : 0);
        o.f.put8(O + 277, 0);
        o.f.put8(O + 187, r.facing);
        o.f.put32(O + 124, 0x10000);
        o.f.put32(O + 128, 0x20000);
        o.f.put32(O + 228, 0x0F);
        o.f.put8(O + 275, 9);
        o.f.put8(O + 273, 0x40);
        o.f.put8(O + 98, 0x03);
        // Acts as the loaded frame. The timer written here replaces the constructor's 3 and
        // decides whether the displacement applies.
        o.on_frame_load = [&o, &r](sh2_ctx &) {
            o.f.put16(O + 84, r.timer);
            o.f.put8(O + 90, r.flag);
            o.f.put16(O + 80, 7);
            o.f.put8(O + 96, 5);
            o.f.put8(O + 97, (uint8_t)-2);
        };
        uint32_t checks_at_motion = 0;
        // The check flags are cleared by the end of the tick, so they have to be read while the
        // motion step runs.
        o.f.stub(vs::F_0606A534, [&](sh2_ctx &c) {
            o.order.push_back({vs::F_0606A534, c.r[4], c.pr});
            checks_at_motion = o.f.get8(O + 273);
        });
        o.run();
        EXPECT_EQ(o.callees(), r.calls);
        EXPECT_EQ(gt_hex(o.f.get32(O + 124)), gt_hex((uint32_t)r.x));
        EXPECT_EQ(gt_hex(o.f.get32(O + 128)), gt_hex((uint32_t)r.y));
        EXPECT_EQ((int16_t)o.f.get16(O + 80), r.frame_x);
        EXPECT_EQ((int8_t)o.f.get8(O + 96), r.dx);
        EXPECT_EQ(gt_hex(o.f.get32(O + 228)), gt_hex(r.mask));
        EXPECT_EQ(o.f.get8(O + 275), 0u) << "the reaction kind cleared in every tick";
        EXPECT_EQ(o.f.get16(O + 236), 1u);
        EXPECT_EQ(o.f.get8(O + 273), r.flash ? 0x40u : 0u);
        if (!r.flash) {
            // 0x40 already in the object merged with the frame's 0x03.
            EXPECT_EQ(checks_at_motion, 0x43u) << "the frame's check flags merged before the motion step";
        }
    }
}

TEST(VsObjectLoop, InputDelayKeepsTheCheckFlags) {
    object o(1);
    o.f.put8(O + 264, 0);  // read: the pad reader leaves the delay
    // A delay other than 0 keeps the frame's 0x03 out, so the motion step sees 0x40 and not 0x43.
    // The tick clears the flags at its end all the same.
    o.f.put16(O + 240, 2);
    o.f.put8(O + 273, 0x40);
    o.f.put8(O + 98, 0x03);
    uint32_t at_motion = 0;
    o.f.stub(vs::F_0606A534, [&](sh2_ctx &) { at_motion = o.f.get8(O + 273); });
    o.run();
    EXPECT_EQ(at_motion, 0x40u);
    EXPECT_EQ(o.f.get8(O + 273), 0u);
}

// The base here is 0x06069E74: offset 1316 gives 0x0606A398, and its call returns to 0x0606A39E.
// Types 84 and 200 show the same return point, so they run that same block without a table entry.
TEST(VsObjectLoop, MotionBlocks) {
    struct row {
        const char *name;
        uint8_t type;
        int16_t offset;
        std::vector<seen> calls;
    } rows[] = {
        {"184", 0, 184, {{vs::F_06081818, O, 0x06069F32}, {vs::F_06081872, O, 0x06069F38}}},
        {"280 calls past the image twice",
         1,
         280,
         {{vs::F_060E1FB0, O, 0x06069E74 + 280 + 6}, {vs::F_060E1FB0, O, 0x06069E74 + 280 + 12}}},
        {"1040", 2, 1040, {{vs::F_060D15E8, O, 0x0606A28A}}},
        {"1316", 83, 1316, {{vs::F_0606A534, O, 0x0606A39E}}},
        {"type 84 takes the shared motion", 84, 184, {{vs::F_0606A534, O, 0x0606A39E}}},
        {"type 200", 200, 184, {{vs::F_0606A534, O, 0x0606A39E}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        object o(1, r.type);
        // Types from 84 on get no table entries. For the others 1026 keeps the reaction step
        // silent, so the calls compared below come from the motion block.
        if (r.type < 84) {
            o.f.put16(vs::OBJ_INPUT_CASES + 2 * r.type, 1026);
            o.f.put16(vs::OBJ_MOTION_CASES + 2 * r.type, (uint16_t)r.offset);
        }
        o.run();
        const std::vector<seen> got = o.block_calls();
        EXPECT_EQ(got, r.calls);
    }
}

TEST(VsObjectLoop, CalleeArguments) {
    object o(1);
    o.run();
    // Stops the test on a mismatch, so that first() below finds each callee it is asked for.
    ASSERT_EQ(o.callees(), one_tick);
    struct want {
        uint32_t addr, r4;
    } wants[] = {{vs::F_0606E13C, O},      {vs::F_0606E766, O + 76}, {vs::F_0606E06C, O},
                 {vs::F_0606A534, O},      {vs::F_0606E7D6, O + 76}, {vs::F_0606E87A, O},
                 {vs::F_0606E3B4, O + 16}, {k0::F_0600F0A8, O + 16}};
    for (const want &w : wants) {
        SCOPED_TRACE(gt_hex(w.addr));
        EXPECT_EQ(gt_hex(o.first(w.addr)->r4), gt_hex(w.r4));
    }
    // order keeps R4 alone; f.calls has the other registers too, which the checks of R5 to R7 and
    // of the stack pointer need.
    for (const call_rec &r : o.f.calls) {
        if (r.addr == vs::F_0606E87A) {
            EXPECT_EQ(gt_hex(r.r[5]), gt_hex(O + 120));
            EXPECT_EQ(gt_hex(r.r[6]), gt_hex(O + 76));
            EXPECT_EQ(gt_hex(r.r[7]), gt_hex(O + 100));
        }
        if (r.addr == vs::F_0606E3B4) {
            EXPECT_EQ(gt_hex(r.r[5]), gt_hex(O + 120));
            EXPECT_EQ(gt_hex(r.r[6]), gt_hex(O + 76));
        }
        if (r.addr == k0::F_0600F0A8) {
            EXPECT_EQ(gt_hex(r.r[15]), gt_hex(GT_STACK_TOP)) << "the draw is a tail call, the frame popped";
            EXPECT_EQ(gt_hex(r.pr), gt_hex(SH2_SENTINEL_PR));
        }
    }
}

// An object is drawn for -64 < x < 384 and -64 < y < 480. A wide margin of 53 moves the limits of
// x to -117 and 437, and the lower limit of y to -117 as well, while the 480 stays. The rows stand
// on both sides of these limits.
TEST(VsObjectDisplay, FieldsAndVisibility) {
    struct row {
        const char *name;
        int32_t w;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {"inside", 0, 100, 100, true},           {"x = -64", 0, -64, 100, false},
        {"x = -63", 0, -63, 100, true},          {"x = 383", 0, 383, 100, true},
        {"x = 384", 0, 384, 100, false},         {"y = 479", 0, 100, 479, true},
        {"y = 480", 0, 100, 480, false},         {"y = -64", 0, 100, -64, false},
        {"y = -63", 0, 100, -63, true},          {"wide: x = 384 + 53", 53, 437, 100, false},
        {"wide: x = 436", 53, 436, 100, true},   {"wide: x = -117", 53, -117, 100, false},
        {"wide: x = -116", 53, -116, 100, true}, {"wide: y = -116", 53, 100, -116, true},
        {"wide: y = 480", 53, 100, 480, false},
    };
    // The margin is a global that other tests share, so it is put back after the rows.
    const int32_t keep = sh2_wide_x;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        object o(1);
        sh2_wide_x = r.w;
        o.sx = r.x;
        o.sy = r.y;
        // 0x03 and the 0x01 below differ in bit 1, and O + 36 receives that bit four places up,
        // 0x20.
        o.f.put8(O + 187, 0x03);
        o.f.put8(O + 93, 0x01);
        // Bit 7 is set, so the expected 0x009C shows that the byte is widened without its sign.
        o.f.put8(O + 108, 0x9C);
        o.f.put16(O + 160, 0x4321);
        o.run();
        EXPECT_EQ(o.drawn(), r.drawn);
        // Checked in the hidden rows too: the display fields are written whether or not the object
        // is drawn.
        EXPECT_EQ(o.f.get16(O + 36), 0x20u);
        EXPECT_EQ(o.f.get16(O + 24), 0x9Cu);
        EXPECT_EQ(o.f.get16(O + 50), 0x4321u);
    }
    sh2_wide_x = keep;
}

}  // namespace
