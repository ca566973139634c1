// The second stage kind's motion mode 17: effects and debris in frame 0, the larger object in frame 1,
// leaving at the animation's end.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/module.h"
#include "harness/guest_fixture.h"

// Tests one motion routine by running it once on a prepared actor and examining the two request
// blocks, the task table and the calls it made. The actor's animation frame and frame timer choose
// the path: random effects and pieces in frame 0, a larger object on the first tick of frame 1, a
// state change at the end. Random numbers come from a script, so each test fixes every branch by
// the order of its draws, while the task allocator is the real one, working on a cleared table.
void m_0krnl_06009478(sh2_ctx *);

namespace {

constexpr uint32_t A = 0x060C1000u;
// D is 56 bytes long and ends exactly where E begins, so a write past D would spoil E.
constexpr uint32_t D = 0x060978D0u, E = 0x06097908u;
constexpr uint32_t REC = k0::TASK_SIZE;
// The search for free records starts at index 0xB0, so on a cleared table the new object lands
// here.
constexpr uint32_t FIRST = k0::TASKS + 0xB0 * REC;

struct burst {
    guest_fixture f{&st013_module};
    std::vector<uint16_t> kinds;   // E+24 at each effect request
    std::vector<uint32_t> sounds;  // sound requests
    std::vector<uint32_t> script;  // the random numbers drawn, in order
    // Draws past the script's end return 0x55 and do not raise this count; tests therefore compare
    // the number of calls with the script's length.
    size_t drawn = 0;
    // The frame goes to +87 and the timer to +84. The two scales at +166 and +168 differ, 0x100
    // and 0x200, so that swapped axes show up in the results.
    burst(uint8_t frame, uint16_t timer = 0) {
        f.fill(A, A + 440, 0);
        f.fill(D, D + 56, 0xEE);
        f.fill(E, E + 28, 0xEE);
        f.put8(A + 87, frame);
        f.put16(A + 84, timer);
        f.put32(A + 124, 0x01000000);
        f.put32(A + 128, 0x00800000);
        f.put32(A + 132, 0x00330000);
        f.put16(A + 164, 0x0180);
        f.put16(A + 166, 0x0100);
        f.put16(A + 168, 0x0200);
        f.put16(A + 174, 0x0010);
        f.put8(A + 259, 5);
        // A zero first halfword marks a record as free.
        for (uint32_t i = 0; i < 640; ++i) f.put16(k0::TASKS + i * REC, 0);
        f.stub(k0::F_06012336,
               [this](sh2_ctx &c) { c.r[0] = drawn < script.size() ? script[drawn++] : 0x55; });
        // The division helpers take the divisor in R0 and the dividend in R1. This one returns the
        // unsigned remainder, the next the signed quotient.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // Rounds a byte size up to units of 128: 257 to 384 bytes give 3.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // Runs the real allocator instead of faking an address, so the search for consecutive free
        // records is tested too.
        f.stub(k0::F_06009478, [](sh2_ctx &c) { m_0krnl_06009478(&c); });
        // The kind is copied at the moment of the call, since the next effect reuses the same
        // block and overwrites it.
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) { kinds.push_back((uint16_t)f.get16(c.r[4] + 24)); });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        for (uint32_t a : {game::F_060780CA, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
    }
    void run() {
        f.c.r[4] = A;
        f.run(0x0609C224);
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (auto &k : f.calls) n += k.addr == addr;
        return n;
    }
};

// Each chance costs one draw, and a hit costs more, so the script's length itself checks the path.
// In these rows multiples of 16 hit. The kinds fit 81 + draw % 6: 7 gives 82, 12 gives 81 and 5
// gives 86.
TEST(St013Burst, FrameZeroEffectsAndPieces) {
    struct {
        const char *name;
        std::vector<uint32_t> draws;
        std::vector<uint16_t> kinds;
        bool piece;
    } rows[] = {
        {"no effect, no piece", {1, 1, 1}, {}, false},
        {"both chances, no piece", {0x10, 7, 0x20, 12, 9}, {82, 81}, false},
        {"one chance and a piece", {3, 0x30, 5, 0x40, 0x3F, 47, 1}, {86}, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        burst b(0);
        b.script = r.draws;
        b.run();
        EXPECT_EQ(b.count(k0::F_06012336), (int)r.draws.size());
        EXPECT_EQ(b.kinds, r.kinds);
        EXPECT_EQ(b.count(game::F_060780CA), r.piece ? 1 : 0);
        EXPECT_EQ(b.sounds, r.piece ? std::vector<uint32_t>{0x1E} : std::vector<uint32_t>{});
        // The block is filled even when no effect is requested. 0x200 << 13 is 0x00400000, so the
        // two heights are 0x00400000 and 0x00C00000, equally far from the actor.
        EXPECT_EQ(gt_hex(b.f.get32(E + 4)), gt_hex(0x00800000u - (0x200u << 13)));
        EXPECT_EQ(gt_hex(b.f.get32(E + 16)), gt_hex(0x00800000u + (0x200u << 13)));
        EXPECT_EQ(b.f.get16(E + 26), 4u);
        EXPECT_EQ(b.count(k0::F_06009478), 0);
    }
}

TEST(St013Burst, PieceFields) {
    burst b(0);
    b.script = {1, 1, 0x40, 0x3F, 47, 1};  // off = 31, v = 23, odd: action 9
    b.run();
    ASSERT_EQ(b.count(game::F_060780CA), 1);
    // The draw 0x3F less 32 is 31, which at scale 0x100 moves the piece to 0x011F0000. Vertically
    // 23 at scale 0x200 counts double: 0x00520000.
    EXPECT_EQ(gt_hex(b.f.get32(D + 4)), gt_hex(0x01000000u + (31u * 0x100u << 8)));
    EXPECT_EQ(gt_hex(b.f.get32(D + 8)), gt_hex(0x00800000u - (23u * 0x200u << 8)));
    EXPECT_EQ(gt_hex(b.f.get32(D + 12)), "00330000");
    EXPECT_EQ(b.f.get16(D + 42), 0x0180u);
    EXPECT_EQ(b.f.get8(D + 52), 9u);
    EXPECT_EQ(b.f.get8(D + 54), 0u);
    EXPECT_EQ(b.f.get16(D + 50), 0x1850u);
    EXPECT_EQ(b.f.get8(D + 55), 0u);
    // One more than the actor's own 0x0010.
    EXPECT_EQ(b.f.get16(D + 46), 0x0011u);
    for (uint32_t off : {0u, 16u, 36u, 40u, 48u}) EXPECT_EQ(b.f.get8(D + off), 0xEEu);  // kept from earlier
    // Facing 1, the lowest offset and an even draw.
    burst m(0);
    m.f.put8(A + 187, 1);
    // Facing 1 negates the offset, so the lowest draw, -32, ends up 32 to the other side. The even
    // last draw selects action 4 instead of 9.
    m.script = {1, 1, 0x40, 0x00, 0, 2};  // off = -32, v = 0
    m.run();
    EXPECT_EQ(gt_hex(m.f.get32(D + 4)), gt_hex(0x01000000u + (32u * 0x100u << 8)));
    EXPECT_EQ(gt_hex(m.f.get32(D + 8)), "00800000");
    EXPECT_EQ(m.f.get8(D + 52), 4u);
}

TEST(St013Burst, ObjectInFrameOneAndTheEnd) {
    {
        SCOPED_TRACE("frame 1, first tick: the object and sound 24");
        burst b(1);
        // The records are dirtied first, then marked free again, so that zeros found in the object
        // were written by the routine and not left from the clearing.
        b.f.fill(FIRST, FIRST + 3 * REC, 0xEE);
        for (uint32_t i = 0; i < 3; ++i) b.f.put16(FIRST + i * REC, 0);
        b.run();
        const uint32_t n = FIRST;
        EXPECT_EQ(gt_hex(b.f.get32(n + 4)), gt_hex(game::F_0607B5EA));
        // The record's first halfword now holds the number of records taken, which also marks it
        // as used.
        EXPECT_EQ(b.f.get16(n + 0), 3u);
        EXPECT_EQ(b.f.get8(n + 186), 1u);
        EXPECT_EQ(b.f.get8(n + 86), 12u);
        EXPECT_EQ(b.f.get8(n + 263), 44u);
        EXPECT_EQ(b.f.get16(n + 160), 0x1840u);
        EXPECT_EQ(gt_hex(b.f.get32(n + 124)), "01000000");
        EXPECT_EQ(gt_hex(b.f.get32(n + 128)), "00800000");
        EXPECT_EQ(gt_hex(b.f.get32(n + 132)), "00330000");
        for (uint32_t off : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(b.f.get32(n + off), 0u);
        EXPECT_EQ(b.f.get32(n + 156), 0x18u);  // 0x180 x 16 / 256
        EXPECT_EQ(b.f.get16(n + 182), 64u);
        EXPECT_EQ(b.f.get16(n + 174), 0x11u);
        EXPECT_EQ(b.f.get16(n + 164), 0x180u);
        EXPECT_EQ(b.f.get8(n + 259), 5u);
        EXPECT_EQ(b.f.get8(n + 261), 0xFEu);
        EXPECT_EQ(gt_hex(b.f.get32(n + 8)), gt_hex(A));
        EXPECT_EQ(b.sounds, std::vector<uint32_t>{0x18});
        EXPECT_EQ(gt_hex(b.f.calls.back().pr), gt_hex(b.f.entry.pr));  // the sound is a tail call
        const std::vector<uint32_t> blocks = {n, n + 76, n + 100, n + 120, n + 196};
        std::vector<uint32_t> seen;
        for (auto &k : b.f.calls)
            if (k.addr == game::F_0606CCFC || k.addr == game::F_0606CD04 || k.addr == game::F_0606CD3A ||
                k.addr == game::F_0606CD5C || k.addr == game::F_0606CDB8)
                seen.push_back(k.r[4]);
        // The five parts of the object are prepared in ascending order, each by a call that gets
        // its address in R4.
        EXPECT_EQ(seen, blocks);
        for (auto &k : b.f.calls)
            if (k.addr == game::F_0606F434) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(k.r[5]), gt_hex(n));
            }
        EXPECT_EQ(b.count(k0::F_06012336), 0);
    }
    {
        SCOPED_TRACE("no free run of three: no object, no sound");
        burst b(1);
        // Blocking every third record leaves gaps of two at the most, one short of what the object
        // needs. The sound depends on the object, so it must stay away too.
        for (uint32_t i = 0xB0; i < 0x210; i += 3) b.f.put16(k0::TASKS + i * REC, 1);
        b.run();
        EXPECT_TRUE(b.sounds.empty());
        EXPECT_EQ(b.count(game::F_0606CCFC), 0);
    }
    struct {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
    } quiet[] = {{"frame 1, later tick", 1, 0, 1}, {"frame 2", 2, 0, 0}, {"the end", 0, 1, 0}};
    // The end flag wins over the frame number: the last row is in frame 0 yet draws no random
    // number.
    for (auto &r : quiet) {
        SCOPED_TRACE(r.name);
        burst b(r.frame, r.timer);
        b.f.put8(A + 88, r.end);
        b.run();
        EXPECT_TRUE(b.f.calls.empty());
        if (r.end) {
            EXPECT_EQ(b.f.get16(A + 2), 2u);
            // Only the state halfword may change; in the other rows not a single byte may.
            b.f.expect_ram_only({{A + 2, A + 4}});
        } else {
            b.f.expect_ram_only({});
        }
    }
}

}  // namespace
