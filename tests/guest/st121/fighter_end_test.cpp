// The stage fighter kind's end (motion mode 17): the removal request at the animation's end, frame 0's
// lines, sound and spark by their own draws, frame 1's burst on its first sub-step and sound 24 after.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Drives the end routine at 060999D8, and several points inside it, with scripted random draws and
// stubbed services. actor() seeds the actor at A and the future burst block at B and installs the
// default stubs; a test then overrides single fields or stubs, sets the script and runs. Results
// are read from the line request at REQ, the spawn description at D, the block at B and the
// recorded calls. Overrides must follow actor(), which would otherwise write over them.
constexpr uint32_t A = 0x060C1000u, B = 0x060C2000u, REQ = game::EFFECT_REQUEST, D = game::SPAWN_REQUEST;
// Positions are 16.16 fixed point: X0 is 256 px, H0 is 128 px and Z0 is 96 px. A smaller height
// value lies further up.
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u, Z0 = 0x00600000u;

// Fills both blocks with different bytes before setting the fields, so that an unwritten halfword
// reads 0x1111 in the actor and 0x2222 in the burst.
void actor(guest_fixture &f, uint8_t frame, uint16_t timer, uint8_t facing, uint16_t scale) {
    f.fill(A, A + 440, 0x11);
    f.fill(B, B + 320, 0x22);
    f.put8(A + act::ANIM_END, 0);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, timer);
    f.put8(A + act::FACING, facing);
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, H0);
    f.put32(A + act::DEPTH, Z0);
    f.put16(A + act::SCALE, scale);
    f.put16(A + act::SCALE_X, scale);
    f.put16(A + act::SCALE_Y, scale);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::BIT, 3);
    for (uint32_t addr :
         {game::F_0606F9C2, k0::F_060082B4, game::F_060780CA, game::F_0606CCFC, game::F_0606CD04,
          game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
        f.stub(addr);
    // Stands in for the absolute value: 0xFFFFFFFE in R4 gives 2 in R0. The subtraction is
    // unsigned, so 0x80000000 maps to itself without overflow.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Stands in for the remainder, with the dividend in R1 and the divisor in R0; the tested code
    // must have loaded a divisor other than zero.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
    f.stub_ret(k0::F_060094F4, 3);
    // A successful allocation by default; the test for the burst replaces this stub per row, 0
    // meaning that no block was free.
    f.stub_ret(k0::F_06009478, B);
}

// Leaves out the two arithmetic helpers and the draw routine, so that the expected lists name just
// the calls with a visible effect, still in their order.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_0601BBBC && k.addr != k0::F_0601B86C && k.addr != k0::F_06012336)
            v.push_back(k.addr);
    return v;
}

TEST(St121FighterEnd, FrameZeroDraws) {
    struct row {
        const char *name;
        uint8_t facing;
        // Consumed in order: a chance draw for each line, followed by its kind draw if it passes,
        // then the spark's chance, and after a pass its place across, its height and its action.
        std::initializer_list<uint32_t> randoms;
        // The expected kinds fit 81 plus the draw's remainder by 6: 5 and 0x0B both give 86, and 8
        // gives 83.
        std::vector<uint16_t> lines;  // the kinds drawn
        bool spark;
        // 63 drawn gives 31 px forward and 0 gives -32, which is the draw minus 32. For the
        // height, 23 and 47 both give 23, the remainder by 24.
        int32_t across, up;  // the spark's px forward and up
        uint8_t action;
    } rows[] = {
        {"no draw passes", 0, {1, 2, 3}, {}, false, 0, 0, 0},
        {"both lines", 0, {0x10, 5, 0x20, 0x0B, 9}, {86, 86}, false, 0, 0, 0},
        {"second line only", 0, {3, 0x30, 8, 1}, {83}, false, 0, 0, 0},
        {"spark at the far end", 0, {1, 2, 0x08, 63, 23, 1}, {}, true, 31, 23, 9},
        {"spark mirrored", 1, {1, 2, 0x18, 0, 47, 2}, {}, true, -32, 23, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st121_module};
        // Timer 3 rather than 0 shows that frame 0 draws on later sub-steps too, unlike the burst
        // of frame 1.
        actor(f, 0, 3, w.facing, 0x100);
        f.fill(D, D + 56, 0x33);
        std::vector<uint16_t> kinds;
        // The kind is read during the call, because the next line may reuse the same request
        // before the run ends.
        f.stub(game::F_0606F9C2, [&](sh2_ctx &c) { kinds.push_back((uint16_t)f.get16(c.r[4] + 24)); });
        f.random_script(w.randoms);
        f.c.r[4] = A;
        f.run(0x060999D8);
        // Equal counts mean that no scripted value was left over and that a failed chance skipped
        // its follow-up draws.
        EXPECT_EQ(f.draws(), (int)w.randoms.size());
        EXPECT_EQ(kinds, w.lines);
        // The ends lie 32 px above and 32 px below the actor's height. They are checked in rows
        // without a line as well, so they are stored before the chances are drawn.
        EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(H0 - 0x200000u));
        EXPECT_EQ(gt_hex(f.get32(REQ + 16)), gt_hex(H0 + 0x200000u));
        EXPECT_EQ(f.get16(REQ + 26), 4u);
        int sparks = 0, sounds = 0;
        for (const call_rec &k : f.calls) {
            sparks += k.addr == game::F_060780CA;
            if (k.addr != k0::F_060082B4) continue;
            EXPECT_EQ(k.r[4], 30u);
            ++sounds;
        }
        EXPECT_EQ(sparks, w.spark ? 1 : 0);
        EXPECT_EQ(sounds, w.spark ? 1 : 0);
        // Without a spark there is no description to compare, so the remaining checks do not
        // apply.
        if (!w.spark) continue;
        const int32_t dx = (int32_t)(f.get32(D + 4) - X0);
        // Facing 1 mirrors the offset: the last row's -32 px forward is +32 px in X, and the
        // negation turns it back into the forward distance.
        EXPECT_EQ((w.facing ? -dx : dx) / 0x10000, w.across);
        EXPECT_EQ((int32_t)(H0 - f.get32(D + 8)) / 0x10000, w.up);
        EXPECT_EQ(gt_hex(f.get32(D + 12)), gt_hex(Z0));
        EXPECT_EQ(f.get8(D + 52), w.action);
        EXPECT_EQ(f.get8(D + 54), 0u);
        EXPECT_EQ(f.get16(D + 50), 0x1850u);
        EXPECT_EQ(f.get8(D + 55), w.facing);
        // One more than the actor's depth bias of 7.
        EXPECT_EQ(f.get16(D + 46), 8u);
        EXPECT_EQ(f.get16(D + 42), 0x100u);
    }
}

TEST(St121FighterEnd, EndBurstAndNothing) {
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer, scale;
        // With 0 the run must stop after the allocation call: no field is set up and no sound
        // played.
        uint32_t block;  // the allocation's result
        std::vector<uint32_t> calls;
        uint16_t state;
    } rows[] = {
        {"animation ended", 1, 1, 0, 0x100, B, {}, 2},
        {"burst at scale 1.5",
         0,
         1,
         0,
         0x180,
         B,
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4},
         0x1111},
        {"no free block", 0, 1, 0, 0x100, 0, {k0::F_060094F4, k0::F_06009478}, 0x1111},
        {"frame 1 later", 0, 1, 1, 0x100, B, {}, 0x1111},
        {"frame 2", 0, 2, 0, 0x100, B, {}, 0x1111},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st121_module};
        actor(f, w.frame, w.timer, 0, w.scale);
        // The first row also has frame 1 with timer 0, which would start the burst, yet it expects
        // no calls: the animation's end is tested first.
        f.put8(A + act::ANIM_END, w.end);
        f.stub_ret(k0::F_06009478, w.block);
        f.c.r[4] = A;
        f.run(0x060999D8);
        EXPECT_EQ(called(f), w.calls);
        // 2 is the removal request; 0x1111 is the filler, meaning that the state was not touched.
        EXPECT_EQ(gt_hex(f.get16(A + act::STATE)), gt_hex(w.state));
        // Just the full burst has nine calls. The indices below go into the unfiltered record, so
        // they match the expected list as long as no helper call comes in between.
        if (w.calls.size() < 9) continue;
        EXPECT_EQ(f.calls[1].r[4], 0xB0u);
        EXPECT_EQ(f.calls[1].r[5], 0x210u);
        EXPECT_EQ(f.calls[1].r[6], 3u);
        EXPECT_EQ(gt_hex(f.calls[1].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(gt_hex(f.calls[6].r[4]), gt_hex(B + 196));
        EXPECT_EQ(gt_hex(f.calls[7].r[5]), gt_hex(B));
        EXPECT_EQ(f.calls[8].r[4], 24u);
        EXPECT_EQ(gt_hex(f.calls[8].pr), gt_hex(SH2_SENTINEL_PR)) << "sound 24 is a tail call";
        EXPECT_EQ(f.get8(B + 186), 1u);
        EXPECT_EQ(f.get8(B + 86), 12u);
        EXPECT_EQ(f.get8(B + 263), 44u);
        EXPECT_EQ(f.get16(B + 160), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(B + 128)), gt_hex(H0));
        // Five longwords, +136 to +152, cleared by the routine itself; the block was filled with
        // 0x22 beforehand.
        for (uint32_t off = 136; off <= 152; off += 4) EXPECT_EQ(f.get32(B + off), 0u) << off;
        EXPECT_EQ(f.get32(B + 156), 24u);
        EXPECT_EQ(f.get16(B + 182), 64u);
        EXPECT_EQ(f.get16(B + 174), 8u);
        // The row's scale of 0x180, that is 1.5, is handed on to the burst unchanged.
        EXPECT_EQ(f.get16(B + 164), 0x180u);
        EXPECT_EQ(f.get8(B + 259), 3u);
        EXPECT_EQ(f.get8(B + 261), 0xFEu);
        // The burst keeps the address of the actor that made it.
        EXPECT_EQ(gt_hex(f.get32(B + 8)), gt_hex(A));
    }
}

// Entered past the line's ends with the routine's frame and registers: the draws, then the frame popped.
TEST(St121FighterEnd, LinesEntry) {
    guest_fixture f{&st121_module};
    actor(f, 0, 0, 0, 0x100);
    std::vector<uint16_t> kinds;
    f.stub(game::F_0606F9C2, [&](sh2_ctx &c) { kinds.push_back((uint16_t)f.get16(c.r[4] + 24)); });
    // 0 passes the first line's chance and 1 selects kind 82; 7 then fails the second line and 1
    // fails the spark, which makes four draws.
    f.random_script({0, 1, 7, 1});
    const uint32_t top = f.c.r[15];
    // Room for the routine's frame of eight longwords. Its contents are not set, so the test
    // compares the stack pointer but none of the popped registers.
    f.c.r[15] = top - 32;
    // The registers that the skipped start of the routine would have loaded; the code after the
    // entry calls through R11 and R12 and reaches the request through R13.
    f.c.r[14] = A, f.c.r[13] = REQ, f.c.r[12] = k0::F_06012336, f.c.r[11] = k0::F_0601BBBC, f.c.r[10] = 0;
    f.run_raw(0x06099A48);
    EXPECT_EQ(kinds, std::vector<uint16_t>{82});
    EXPECT_EQ(f.draws(), 4);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
}

// The spark's place (R0 = the height draw's remainder, the offset across in the local halfword), its spawn
// past the action byte's draw, and the burst's set-up (R0 = the burst), each with the routine's frame and
// registers.
TEST(St121FighterEnd, SparkAndBurstEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        // Its meaning depends on the entry: a height of 5 px, a value that must have no effect, or
        // the address of the burst.
        uint32_t r0;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"06099AF0: the place, the action draw, the spawn", 0x06099AF0u, 5, {game::F_060780CA}},
        {"06099B48: the last fields, the spawn", 0x06099B48u, 0x5555, {game::F_060780CA}},
        {"06099BCA: the burst's clears, fields, stats, sound 24",
         0x06099BCAu,
         B,
         {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
          game::F_0606F434, k0::F_060082B4}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st121_module};
        actor(f, 0, 0, 1, 0x100);
        f.fill(D, D + 56, 0x33);
        f.put8(D + 52, 9);
        f.random_script({1});
        const uint32_t sp = f.c.r[15];
        // The frame from the bottom up: R14 to R10, the return address 06001210, one more saved
        // longword and, pushed next, the local. Distinct values show which slot each register was
        // popped from.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 0x10u, 0x11u}) f.push_arg(0x06001200u + v);
        // The machine is big-endian, so the halfword at the local's address is the upper one,
        // 0x0003.
        f.push_arg(0x00030000u);  // the local: 3 px across
        // The routine moves R13 from the line request to the spawn description on its way, so the
        // value to supply depends on the entry point.
        f.c.r[14] = A, f.c.r[13] = w.entry == 0x06099AF0u ? REQ : D, f.c.r[12] = k0::F_06012336;
        f.c.r[11] = k0::F_0601BBBC, f.c.r[10] = 0, f.c.r[0] = w.r0;
        const uint32_t next = f.run_raw(w.entry);
        EXPECT_EQ(called(f), w.calls);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600120E");
        for (const call_rec &k : f.calls) EXPECT_NE(gt_hex(k.pr), gt_hex(w.entry)) << "no call returns to it";
        // The burst ends in a jump to the sound routine, so the return address and the spawn
        // fields are compared for the two spark entries alone.
        if (w.entry != 0x06099BCAu) {
            EXPECT_EQ(gt_hex(next), "06001210");
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(D));
            EXPECT_GT(f.calls.back().pr, 0x06099B48u) << "the spawn returns past its entry";
            EXPECT_EQ(f.get8(D + 54), 0u);
            EXPECT_EQ(f.get16(D + 50), 0x1850u);
            EXPECT_EQ(f.get8(D + 55), 1u);
            EXPECT_EQ(f.get16(D + 46), 8u);
        }
        if (w.entry == 0x06099AF0u) {
            EXPECT_EQ(gt_hex(f.get32(D + 4)), gt_hex(X0 - 0x30000u)) << "3 px forward, facing 1";
            EXPECT_EQ(gt_hex(f.get32(D + 8)), gt_hex(H0 - 0x50000u)) << "5 px up";
            EXPECT_EQ(f.get8(D + 52), 9u) << "the draw's low bit 1";
        }
        if (w.entry == 0x06099B48u) {
            // The position still holds the filler, since its stores come before this entry.
            EXPECT_EQ(gt_hex(f.get32(D + 4)), "33333333") << "the place is behind it";
            EXPECT_EQ(f.get8(D + 52), 9u);
        }
        if (w.entry == 0x06099BCAu) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(B));
            EXPECT_EQ(f.get8(B + 86), 12u);
            EXPECT_EQ(gt_hex(f.get32(B + 8)), gt_hex(A));
            EXPECT_EQ(f.calls.back().r[4], 24u);
        }
    }
}

}  // namespace
