// The one-shot animation object (held from VS.BIN's kind 060C64A0 under the module's map): the spawner
// copies the spawn description into a new two-record object under the handler; the handler's states
// 2 and 3 end and free the object, and states of 4 or more leave it alone.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Each test lays out the description at D and the object at O in the fixture's memory, runs the
// spawner or the handler, and then reads back registers, memory and the recorded calls. The object
// gets a known fill first, so a field that keeps it shows that a step was skipped and a changed
// one that the step ran. The first two tests enter at the top through run. The other two push a
// stack frame by hand and start part way in with run_raw, so their pushes must match, in order and
// number, what the routine later pops.
constexpr uint32_t D = 0x060C5000u, O = 0x060C6000u;
constexpr uint32_t HANDLER = 0x060A1D0Cu, SPAWNER = 0x060A1F0Cu;

TEST(St271OneShot, SpawnerCopiesTheDescription) {
    for (bool room : {true, false}) {
        SCOPED_TRACE(room ? "room" : "no room");
        guest_fixture f(&st271_module);
        f.stub_ret(k0::F_060094F4, 2);
        // A zero from the allocation is the no-room case: the spawner has to hand that 0 back in
        // R0 and must not go on to F_0606CCFC, which would work on a null object.
        f.stub_ret(k0::F_06009478, room ? O : 0);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}) f.stub(a);
        f.fill(O, O + 256, 0);
        // Each description byte is 0x10 plus its own offset, so a byte found in the object names
        // its source: 0x42 can only come from offset 50. The values run from 0x10 to 0x47 and so
        // differ from the zero fill.
        for (uint32_t i = 0; i < 56; ++i) f.put8(D + i, 0x10 + i);
        f.c.r[4] = D;
        f.run(SPAWNER);
        const auto alloc = calls_to(f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(HANDLER));
        EXPECT_EQ(calls_to(f, k0::F_060094F4).at(0).r[4], 212u);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(room ? O : 0));
        if (!room) {
            EXPECT_TRUE(calls_to(f, game::F_0606CCFC).empty());
            continue;
        }
        EXPECT_EQ(gt_hex(calls_to(f, game::F_0606CD5C).at(0).r[4]), gt_hex(O + 120));
        // A row gives the offset in the object, the offset in the description and the width in
        // bytes.
        const struct {
            uint32_t obj, desc, width;
        } copies[] = {{160, 50, 2}, {124, 4, 4},  {132, 12, 4}, {164, 42, 2}, {136, 16, 4}, {156, 36, 4},
                      {86, 52, 1},  {196, 54, 1}, {187, 55, 1}, {176, 44, 2}, {174, 46, 2}, {8, 0, 4}};
        for (const auto &x : copies) {
            SCOPED_TRACE(x.obj);
            // Going byte by byte checks the byte order as well as the value: the halfword from
            // description offset 42 has to stand as 0x3A, 0x3B at object offsets 164 and 165.
            for (uint32_t i = 0; i < x.width; ++i) EXPECT_EQ(f.get8(O + x.obj + i), 0x10 + x.desc + i);
        }
    }
}

TEST(St271OneShot, HandlerEndStates) {
    const struct {
        const char *name;
        // The state is the halfword at +2. The value 0x8000 is tried because its top bit is set:
        // compared as a signed number it would fall below 4 and could be taken for a low state.
        uint16_t state, after;
        bool freed;
    } rows[] = {
        {"state 2 becomes 3", 2, 3, false},
        {"state 3: pattern 0 drawn, the run freed", 3, 3, true},
        {"state 4: untouched", 4, 4, false},
        {"state 0x8000: untouched", 0x8000, 0x8000, false},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        for (uint32_t a : {k0::F_0600F0A8, k0::F_060093FA}) f.stub(a);
        // With this fill the halfword at +24 reads 0x5A5A until the handler writes it, which is
        // how the clearing in state 3 is told from the states that leave the object alone.
        f.fill(O, O + 256, 0x5A);
        f.put16(O + 2, w.state);
        f.c.r[4] = O;
        f.run(HANDLER);
        EXPECT_EQ(f.get16(O + 2), w.after);
        const auto freed = calls_to(f, k0::F_060093FA);
        ASSERT_EQ(freed.size(), w.freed ? 1u : 0u);
        EXPECT_EQ(calls_to(f, k0::F_0600F0A8).size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(O));
            // PR still holds the handler's own return address here, so the free returns straight
            // to the handler's caller and no handler code runs on the object after it is released.
            EXPECT_EQ(gt_hex(freed[0].pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
            EXPECT_EQ(f.get16(O + 24), 0u);
            // The record handed over begins at +16, so the halfword cleared at +24 lies 8 bytes
            // into it.
            EXPECT_EQ(gt_hex(calls_to(f, k0::F_0600F0A8)[0].r[4]), gt_hex(O + 16));
        } else {
            EXPECT_EQ(f.get16(O + 24), 0x5A5Au);
        }
    }
}

// The handler entered inside its frame (R14, R13, R12, PR, MACL; the chain entry with the first four
// pushed): each entry goes on from its own step with the registers it names.
TEST(St271OneShot, HandlerEntriesInsideTheFrame) {
    constexpr uint32_t SET = 0x060C5400u, SAVED_PR = 0x0606F000u;
    constexpr uint32_t STEP = 0x0606D66Eu, LOAD = 0x0606D6DEu, PLACE = 0x0606D2BCu;
    // The fields ending in _after are what memory must hold at the end. A 0x5A or 0x5A5A there
    // means that the fill survived, because the entry lies past the step that writes the field or
    // the run leaves before reaching it.
    const struct {
        const char *name;
        uint32_t entry, r0, r2, r3;
        // The value 0x0064 is 100 and passes the screen test; 0x5A5A is 23130 and fails it, so a
        // row can run through PLACE and still draw nothing.
        uint16_t state, screen;  // screen: the x and y halfwords +28, +30
        uint8_t end;             // the end flag +88 before the animation step
        uint16_t state_after, len_after, stretch_after, flip_after;
        // The expected calls in order, without the draw, which the drawn flag covers by itself.
        std::vector<uint32_t> calls;
        bool drawn;
    } rows[] = {
        {"four saves pushed, state 2: MACL pushed, state 3",
         st271::F_060A1D16,
         0,
         0,
         0,
         2,
         0x5A5A,
         0,
         3,
         0x5A,
         0x5A5A,
         0x5A5A,
         {},
         false},
        {"past the draw record: the set from R4, then state 1 runs",
         st271::F_060A1D82,
         0,
         0,
         0,
         0,
         0x5A5A,
         0,
         1,
         8,
         0x100,
         0x20,
         {k0::F_0601B6A0, k0::F_0601B6A0, STEP, LOAD, PLACE},
         false},
        {"the frame length from R2 at R14 + R0",
         st271::F_060A1DA4,
         92,
         9,
         0,
         0,
         0x5A5A,
         0,
         1,
         9,
         0x100,
         0x20,
         {k0::F_0601B6A0, k0::F_0601B6A0, STEP, LOAD, PLACE},
         false},
        {"the stretches from R12 at R14 + R0",
         st271::F_060A1DBE,
         170,
         0,
         0,
         0,
         0x5A5A,
         0,
         1,
         0x5A,
         0x100,
         0x20,
         {k0::F_0601B6A0, k0::F_0601B6A0, STEP, LOAD, PLACE},
         false},
        {"the animation step through R3, its end: state 3, nothing drawn",
         st271::F_060A1E08,
         0,
         0,
         STEP,
         1,
         0x0064,
         1,
         3,
         0x5A,
         0x5A5A,
         0x5A5A,
         {STEP},
         false},
        {"the animation step, then the frame and the draw",
         st271::F_060A1E08,
         0,
         0,
         STEP,
         1,
         0x0064,
         0,
         1,
         0x5A,
         0x5A5A,
         0x20,
         {STEP, LOAD, PLACE},
         true},
        {"the flip bits from byte R5 + R0 and the facing in R3",
         st271::F_060A1E3A,
         93,
         0,
         1,
         1,
         0x0064,
         0,
         1,
         0x5A,
         0x5A5A,
         0x30,
         {PLACE},
         true},
        {"the screen test: off screen, not drawn",
         st271::F_060A1E7A,
         0,
         0,
         0,
         1,
         0x5A5A,
         0,
         1,
         0x5A,
         0x5A5A,
         0x5A5A,
         {},
         false},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        st271_runtime(f);
        f.fill(O, O + 256, 0x5A);
        for (uint32_t k = 0; k < 3; ++k) f.put32(SET + 4 * k, 0x06050000u + k);
        f.put16(O + 2, w.state);
        f.put16(O + 28, w.screen);
        f.put16(O + 30, w.screen);
        f.put8(O + 88, w.end);
        // The flip byte 0x02 ends up as 0x20 in the halfword at +36. The row that enters with 1 in
        // R3 gets 0x30 instead, which shows that the facing was taken from the register.
        f.put8(O + 93, 0x02);
        f.put8(O + 187, 0);
        f.stub(STEP);
        for (uint32_t a : {LOAD, PLACE, k0::F_0600F0A8}) f.stub(a);
        const uint32_t sp = f.c.r[15];
        const bool chain = w.entry == st271::F_060A1D16;
        // The stack grows in the order R14, R13, R12, PR, with MACL last. The chain entry comes
        // before the MACL push, so it gets the value to preserve in the live register; the others
        // get it on the stack and a junk value in the register, which the exit must replace.
        for (uint32_t v : {0xEEEE0014u, 0xDDDD0013u, 0xCCCC0012u, SAVED_PR}) f.push_arg(v);
        if (!chain) f.push_arg(0x12345678u);
        f.c.macl = chain ? 0x12345678u : 0x0F0F0F0Fu;
        f.c.pr = 0x0F0F0F0Fu;
        f.c.r[14] = O;
        f.c.r[13] = 0;
        f.c.r[12] = 0x100;
        // The entry at F_060A1D82 copies the three words of SET to +56, +76 and +100. The later
        // entries are past that copy, so the fill at +56 has to survive although most of them are
        // given the same R4.
        f.c.r[4] = w.entry == st271::F_060A1E08 ? O : SET;
        f.c.r[0] = w.r0;
        f.c.r[2] = w.r2;
        f.c.r[3] = w.r3;
        f.c.r[5] = f.c.r[6] = O;
        f.run_raw(w.entry);
        // The pointer was read before the pushes, so equality means that every pushed word was
        // popped again, whichever way the routine left.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "EEEE0014");
        EXPECT_EQ(gt_hex(f.c.r[12]), "CCCC0012");
        EXPECT_EQ(gt_hex(f.c.macl), "12345678");
        EXPECT_EQ(f.get16(O + 2), w.state_after);
        EXPECT_EQ(f.get8(O + 92), w.len_after);
        EXPECT_EQ(f.get16(O + 170), w.stretch_after);
        EXPECT_EQ(f.get16(O + 36), w.flip_after);
        if (w.entry == st271::F_060A1D82) {
            EXPECT_EQ(gt_hex(f.get32(O + 56)), "06050000");
            EXPECT_EQ(gt_hex(f.get32(O + 76)), "06050001");
            EXPECT_EQ(gt_hex(f.get32(O + 100)), "06050002");
        } else {
            EXPECT_EQ(gt_hex(f.get32(O + 56)), "5A5A5A5A");
        }
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0600F0A8) got.push_back(r.addr);
        EXPECT_EQ(got, w.calls);
        for (const call_rec &r : calls_to(f, STEP)) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(O + 76));
        const auto draws = calls_to(f, k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), w.drawn ? 1u : 0u);
        if (w.drawn) {
            EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(O + 16));
            // The live PR was 0x0F0F0F0F on entry, so finding the pushed value at the draw proves
            // that the frame was already unwound when the routine jumped there.
            EXPECT_EQ(gt_hex(draws[0].pr), gt_hex(SAVED_PR)) << "by a jump";
        }
    }
}

// The spawner entered past the allocation (R14, R13, PR pushed; R13 the description, R14 the object):
// the scale from R3 at R14 + R0, or the fourth speed likewise, and the fields after it.
TEST(St271OneShot, SpawnerEntriesAtTheStores) {
    constexpr uint32_t SAVED_PR = 0x0606F000u;
    const struct {
        const char *name;
        // R0 is the offset that the first store adds to R14, and R3 is the value it stores.
        uint32_t entry, r0, r3;
        bool scale;  // the entry lies at the scale (the first three speeds follow)
    } rows[] = {
        {"the scale from R3", st271::F_060A1F70, 164, 0x0123, true},
        {"the fourth speed from R3", st271::F_060A1F88, 148, 0xCAFE0000u, false},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        f.fill(O, O + 256, 0x5A);
        for (uint32_t i = 0; i < 56; ++i) f.put8(D + i, 0x10 + i);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0xEEEE0014u, 0xDDDD0013u, SAVED_PR}) f.push_arg(v);
        f.c.pr = 0x0F0F0F0Fu;
        f.c.r[13] = D;
        f.c.r[14] = O;
        f.c.r[0] = w.r0;
        // The register value differs from what the description would give: 0x0123 against 0x3A3B
        // for the scale, 0xCAFE0000 against 0x2C2D2E2F for the fourth speed. A store that went
        // back to the description would show.
        f.c.r[3] = w.r3;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "EEEE0014");
        // R0 came in as a store offset, so the object's address in it at the end must have been
        // set by the code after the entry.
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(O));
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get16(O + 160), 0x5A5Au) << "the fields before the entry";
        EXPECT_EQ(gt_hex(f.get32(O + 124)), "5A5A5A5A");
        if (w.scale) {
            EXPECT_EQ(f.get16(O + 164), 0x0123u);
            // The first speed comes from description offset 16, and 0x10 + 16 is 0x20, hence the
            // bytes 20 to 23.
            EXPECT_EQ(gt_hex(f.get32(O + 136)), "20212223");
            EXPECT_EQ(gt_hex(f.get32(O + 148)), "2C2D2E2F");
        } else {
            EXPECT_EQ(f.get16(O + 164), 0x5A5Au);
            EXPECT_EQ(gt_hex(f.get32(O + 136)), "5A5A5A5A");
            EXPECT_EQ(gt_hex(f.get32(O + 148)), "CAFE0000");
        }
        EXPECT_EQ(gt_hex(f.get32(O + 152)), "30313233");
        EXPECT_EQ(f.get8(O + 86), 0x10u + 52);
        EXPECT_EQ(f.get16(O + 174), 0x3E3Fu);
        EXPECT_EQ(gt_hex(f.get32(O + 8)), "10111213");
    }
}

}  // namespace
