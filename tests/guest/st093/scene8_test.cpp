// The director's scene 8: the phase picked through the image's table, the phases by their edge cases
// (fades, music, pictures, spawns, the choice and its outcome) and the frame end's overlay. The script
// step answers from a table per slot; GAME.BIN's and the kernel's services are stubbed.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t D = 0x060C4000u;
// Actors put in slots 0, 1, 7 and 8 of the actor table. TASK is the block whose address the
// F_06061B94 stub returns, so the last rows can watch writes to it.
constexpr uint32_t A0 = 0x060C1000u, A1 = 0x060C1200u, A7 = 0x060C1400u, A8 = 0x060C1600u, TASK = 0x060C1800u;
constexpr uint32_t C1_SLOT = 1;
constexpr uint32_t HOOK = 0x060994E4u;
constexpr uint32_t PHASES = 0x06099BC4u, PHASE_BASE = 0x06099BB2u;
// One 16-bit offset for each phase from 0 to 30. Phase 31 has no entry here, and its two rows
// expect it to stay at 31 without running any phase's work.
constexpr uint16_t OFFSETS[31] = {80,   144,  236,  326,  466,  610,  682,  798,  948,  1378, 1674,
                                  1760, 1966, 2114, 2242, 2498, 2650, 2740, 2858, 2904, 3234, 3474,
                                  3602, 3696, 3764, 3878, 3978, 4046, 4134, 4312, 4526};

// Builds the event record, four actors and the phase table in guest memory and stubs the services
// the scene calls. A row may change memory or the public fields after construction, because the
// stubs read those fields through this when they are called. The rig must therefore stay where it
// was built.
struct scene8_rig {
    guest_fixture f{&st093_module};
    std::map<uint32_t, uint32_t> results;  // the script step's answer by slot (1 when not listed)
    std::vector<uint32_t> order;
    uint32_t queue_head = 0, choice_open = 0;
    explicit scene8_rig(uint8_t phase) {
        f.fill(D, D + 160, 0);
        // In the record, +10 is the step, +11 the phase, +12 + slot a slot's command, +52 the
        // countdown and +80 + 4 * slot a slot's counter. Slot 8 thus has its command at D + 20 and
        // its counter at D + 112.
        f.put8(D + 10, 5);
        f.put8(D + 11, phase);
        f.put8(k0::STORY_EVENT, 8);
        f.put8(k0::STORY_NEXT, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        for (uint32_t a : {A0, A1, A7, A8, TASK}) f.fill(a, a + 440, 0);
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, C1_SLOT + k);
        f.put32(k0::STORY_ACTORS + 0, A0);
        f.put32(k0::STORY_ACTORS + 4, A1);
        f.put32(k0::STORY_ACTORS + 28, A7);
        f.put32(k0::STORY_ACTORS + 32, A8);
        for (uint32_t k = 0; k < 31; ++k) f.put16(PHASES + 2 * k, OFFSETS[k]);
        // Offsets in the header of the picture data. The row that loads a picture expects
        // 0x002CD100 as its source, which is the base 0x002CD000 plus the 0x100 held at +4.
        f.put32(0x002CD000u + 4, 0x100), f.put32(0x002CD000u + 8, 0x200), f.put32(0x002CD000u + 12, 0x300);
        // These stubs only note their own address, so order gives the sequence across several
        // services. Arguments are read from f.calls instead.
        for (uint32_t a : {game::F_06064B84, game::F_060620F6, game::F_060621BC, game::F_0606261A,
                           game::F_060625CC, game::F_06064BD6, k0::F_060086D4, k0::F_060089BA, k0::F_06008714,
                           k0::F_060087F4, k0::F_0600D692, k0::F_06009976, k0::F_06005CB2, k0::F_06010E68})
            f.stub(a, [this, a](sh2_ctx &) { order.push_back(a); });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue_head; });
        // The reset clears the phase, the commands and the counters.
        f.stub(game::F_060621BC, [this](sh2_ctx &c) {
            // The loop above lists this address too, so this later stub has to log the call
            // itself. r4 is the record: bytes 11 to 35 hold the phase and 24 commands, and 80 to
            // 175 hold 24 counters of four bytes. The step at +10 and the countdown at +52 are
            // left alone.
            order.push_back(game::F_060621BC);
            f.fill(c.r[4] + 11, c.r[4] + 36, 0);
            f.fill(c.r[4] + 80, c.r[4] + 176, 0);
        });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = choice_open; });
        // Absolute value done in unsigned arithmetic, so 0xFFFFFFB0 gives 0x50 and 0x80000000
        // comes back unchanged without signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_06061B94, [](sh2_ctx &c) { c.r[0] = TASK; });
        // r4 is the slot. A row lists a slot in results to change its answer, for example
        // 0xFFFFFFFF, the -1 that the real step returns for a slot without an actor.
        f.stub(st093::F_0609C0A6, [this](sh2_ctx &c) {
            auto it = results.find(c.r[4]);
            c.r[0] = it == results.end() ? 1u : it->second;
        });
    }
    void run() {
        f.c.r[4] = D;
        f.run(HOOK);
    }
    // Copies the records of the calls to one address, oldest first, with the registers they were
    // made with. It works for stubs that do not write to order, such as F_06061B94.
    std::vector<call_rec> calls(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &k : f.calls)
            if (k.addr == a) v.push_back(k);
        return v;
    }
    // The first argument of each call to one address, which lets a row compare a whole sequence of
    // message or track numbers at once.
    std::vector<uint32_t> r4s(uint32_t a) const {
        std::vector<uint32_t> v;
        for (const call_rec &k : calls(a)) v.push_back(k.r[4]);
        return v;
    }
};

// One frame of one phase. The rig is built with phase, then countdown is stored, then prep runs
// and may override either, then the frame runs. next is compared with the phase byte before check
// looks at the rest.
struct phase_row {
    const char *name;
    uint8_t phase;
    int32_t countdown;
    void (*prep)(scene8_rig &);
    uint8_t next;
    void (*check)(scene8_rig &);
};

void none(scene8_rig &) {}

// VRAM writes go through the bus: recorded here.
std::vector<std::pair<uint32_t, uint32_t>> g_vram;
// The callbacks receive just an address, a value and a size, so the log has to be a global and not
// a member of the rig. Writes of other sizes are dropped, which means a row cannot notice them.
void vram_wr(uint32_t a, uint32_t v, int size) {
    if (size == 4) g_vram.push_back({a, v});
}
uint32_t vram_rd(uint32_t, int) {
    return 0;
}

const phase_row ROWS[] = {
    {"finished: the pass and the frame end only", 31, 5, none, 31,
     [](scene8_rig &r) {
         // An empty order means that none of the logging stubs ran; the countdown keeping its 5
         // shows that the finished phase does not count either.
         EXPECT_TRUE(r.order.empty());
         EXPECT_EQ(r.f.get32(D + 52), 5u);
     }},
    {"the overlay drawn while its flag is set", 31, 5, [](scene8_rig &r) { r.f.put32(D + 44, 1); }, 31,
     [](scene8_rig &r) {
         EXPECT_EQ(r.order, (std::vector<uint32_t>{k0::F_06005CB2, k0::F_06010E68}));
         // The block passed in r4 is read after the frame has ended, which works because nothing
         // in the rig overwrites it. Its 0x1B800 matches the low part of 0x25C1B800, where the
         // phase 8 row expects the picture to be put.
         const uint32_t d = r.calls(k0::F_06010E68)[0].r[4];
         EXPECT_EQ(gt_hex(r.f.get32(d + 36)), "0001B800");
         EXPECT_EQ(gt_hex(r.f.get16(d + 26)), "000028E0");
         EXPECT_EQ(r.f.get16(d + 28), 500u);
         EXPECT_EQ(r.f.get16(d + 34), 768u);
     }},
    {"the two still far apart", 3, 0,
     [](scene8_rig &r) { r.f.put32(A8 + act::X, 0x00900000u), r.f.put32(A0 + act::X, 0); }, 3,
     [](scene8_rig &r) { EXPECT_EQ(r.f.get8(D + 20), 0u); }},
    {"the two close", 3, 0, [](scene8_rig &r) { r.f.put32(A0 + act::X, 0x00100000u); }, 4,
     [](scene8_rig &r) {
         // Slots 8 and 0 are 16.0 apart here and 144.0 apart in the row before, so the limit lies
         // somewhere between. Slot 8 gets command 12 and slot 0 command 13 with its counter at
         // -80, which that command counts upward.
         EXPECT_EQ(r.f.get8(D + 20), 12u);
         EXPECT_EQ(gt_hex(r.f.get32(D + 80)), "FFFFFFB0");
         EXPECT_EQ(r.f.get8(D + 12), 13u);
     }},
    {"the music's last step", 7, 1, none, 8,
     [](scene8_rig &r) {
         EXPECT_EQ(r.order, (std::vector<uint32_t>{k0::F_060086D4, k0::F_060089BA}));
         // Slots 7, 2 and 1 are sent walking with command 4, all in the frame in which the
         // countdown runs out.
         for (uint32_t s : {7u, 2u, 1u}) EXPECT_EQ(r.f.get8(D + 12 + s), 4u) << s;
         EXPECT_EQ(gt_hex(r.f.get32(D + 64)), "00010000");
     }},
    {"the fade to black goes on", 8, 100, none, 8,
     [](scene8_rig &r) {
         EXPECT_EQ(r.order, (std::vector<uint32_t>{k0::F_0600D692, k0::F_0600D692}));
         // The second of the two blocks is the one examined. This fade counts up: 100 becomes 101
         // and is written negated, and 0x10000 - 101 is 0xFF9B. gt_hex prints eight digits even
         // for a 16-bit read, hence the leading zeros.
         const uint32_t b = r.calls(k0::F_0600D692)[1].r[4];
         EXPECT_EQ(gt_hex(r.f.get16(b)), "0000FF9B");  // -101
         EXPECT_EQ(r.f.get16(b + 6), 256u);
         EXPECT_EQ(gt_hex(r.f.get32(b + 8)), "0602AA3C");
         EXPECT_EQ(gt_hex(r.f.get32(b + 12)), "06029A3C");
     }},
    {"the fade to black done: blank words, picture, four actors", 8, 255,
     [](scene8_rig &r) { r.f.put32(D + 56, 0x00450000u); }, 9,
     [](scene8_rig &r) {
         // The size must be asserted before indexing. 32 long words cover the 128 bytes from
         // 0x25C1A780 to 0x25C1A7FF.
         ASSERT_EQ(g_vram.size(), 32u);
         for (uint32_t k = 0; k < 32; ++k) {
             EXPECT_EQ(gt_hex(g_vram[k].first), gt_hex(0x25C1A780u + 4 * k));
             EXPECT_EQ(gt_hex(g_vram[k].second), "FFFFFFFF");
         }
         auto pic = r.calls(k0::F_06009976);
         ASSERT_EQ(pic.size(), 1u);
         EXPECT_EQ(gt_hex(pic[0].r[4]), "25C1B800");
         EXPECT_EQ(gt_hex(pic[0].r[5]), "002CD100");
         auto sp = r.calls(game::F_060620F6);
         ASSERT_EQ(sp.size(), 4u);
         for (size_t k = 0; k < 4; ++k) {
             // The slot number in r5 runs down through 12, 11, 10 and 9, and r6 carries the value
             // prep stored at D + 56, so the four appear at the camera target.
             EXPECT_EQ(sp[k].r[4], 50u);
             EXPECT_EQ(sp[k].r[5], 12u - k);
             EXPECT_EQ(gt_hex(sp[k].r[6]), "00450000");
         }
         for (uint32_t s : {9u, 10u, 11u, 12u}) EXPECT_EQ(r.f.get8(D + 12 + s), 20u) << s;
         EXPECT_EQ(r.r4s(k0::F_06008714), std::vector<uint32_t>{6});
         // The fade ends at 255 + 1 = 256. The countdown is left there as the starting value of a
         // fade in, which then counts down.
         EXPECT_EQ(r.f.get32(D + 52), 256u);
     }},
    {"the fade in waits for slot 1 to stand", 9, 10, [](scene8_rig &r) { r.f.put8(A1 + act::ACTION, 3); }, 9,
     [](scene8_rig &r) {
         // Slot 1 is in action 3, so neither the countdown moves nor the overlay flag at D + 44 is
         // set.
         EXPECT_EQ(r.f.get32(D + 52), 10u);
         EXPECT_EQ(r.f.get32(D + 44), 0u);
     }},
    {"a fade count of 256 first becomes 255", 12, 256, none, 12,
     [](scene8_rig &r) {
         // 256 is lowered before it is used: the block receives -255, which is 0xFF01 in 16 bits,
         // and not -256.
         EXPECT_EQ(r.f.get32(D + 52), 255u);
         EXPECT_EQ(gt_hex(r.f.get16(r.calls(k0::F_0600D692)[0].r[4])), "0000FF01");
     }},
    {"the fade in sets the level twice", 20, 100,
     [](scene8_rig &r) {
         r.f.put32(D + 48, 50);
         r.f.put8(A8 + act::ACTION, 16);
     },
     20,
     [](scene8_rig &r) {
         // The two calls use their numbers at different moments. The level at D + 48 is lowered
         // from 50 to 49 and then shifted, while the fade uses 100 before it is lowered to 99.
         auto lv = r.calls(k0::F_060086D4);
         ASSERT_EQ(lv.size(), 2u);
         EXPECT_EQ(lv[0].r[4], 3u);  // 49 >> 4
         EXPECT_EQ(lv[1].r[4], 9u);  // (256 - 100) >> 4
         EXPECT_EQ(r.f.get32(D + 48), 49u);
         EXPECT_EQ(r.f.get32(D + 52), 99u);
     }},
    {"track 4 started muted at 255", 20, 255, [](scene8_rig &r) { r.f.put8(A8 + act::ACTION, 16); }, 20,
     [](scene8_rig &r) {
         auto t = r.calls(k0::F_060087F4);
         ASSERT_EQ(t.size(), 1u);
         EXPECT_EQ(t[0].r[4], 4u);
         EXPECT_EQ(t[0].r[5], 15u);
         EXPECT_EQ(t[0].r[6], 1350u);
         // D + 48 is 0 in this row, and no level call is expected in the frame that starts the
         // track.
         EXPECT_TRUE(r.calls(k0::F_060086D4).empty());
     }},
    {"message 21 showing gives slot 8 command 2", 22, 0, [](scene8_rig &r) { r.queue_head = 21; }, 22,
     [](scene8_rig &r) { EXPECT_EQ(r.f.get8(D + 20), 2u); }},
    {"slot 7 not yet gone", 23, 1, none, 23, [](scene8_rig &r) { EXPECT_EQ(r.f.get32(D + 52), 1u); }},
    {"slot 7 gone", 23, 1, [](scene8_rig &r) { r.results[7] = 0xFFFFFFFFu; }, 24,
     [](scene8_rig &r) {
         // An answer of -1 for slot 7 lets the phase go on: message 23 is queued and the countdown
         // reloaded with 112. With the default answer 1, the row above stays in phase 23 with its
         // countdown still 1.
         EXPECT_EQ(r.r4s(game::F_06064B84), std::vector<uint32_t>{23});
         EXPECT_EQ(r.f.get32(D + 52), 112u);
     }},
    {"the choice put", 24, 1, none, 25,
     [](scene8_rig &r) {
         auto q = r.calls(game::F_06064BD6);
         ASSERT_EQ(q.size(), 1u);
         EXPECT_EQ(q[0].r[4], 7u);
         EXPECT_EQ(q[0].r[5], 0u);
         EXPECT_EQ(r.f.get8(D + 12), 9u);
     }},
    {"the choice still open", 25, 0, [](scene8_rig &r) { r.choice_open = 1; }, 25,
     [](scene8_rig &r) { EXPECT_TRUE(r.order.empty()); }},
    {"answer 37", 25, 0, [](scene8_rig &r) { r.f.put8(k0::STORY_NEXT, 37); }, 26,
     [](scene8_rig &r) {
         EXPECT_EQ(r.r4s(game::F_06064B84), (std::vector<uint32_t>{36, 37}));
         EXPECT_EQ(r.r4s(k0::F_06008714), std::vector<uint32_t>{12});
     }},
    {"an unknown answer", 25, 0, [](scene8_rig &r) { r.f.put8(k0::STORY_NEXT, 33); }, 26,
     [](scene8_rig &r) { EXPECT_TRUE(r.calls(game::F_06064B84).empty()); }},
    {"the camera frames both", 28, 0,
     [](scene8_rig &r) {
         r.f.put8(k0::STORY_NEXT, 31);
         // The odd low bit makes the rounding visible. The difference 0x00300000 - 0x00100001 is
         // 0x001FFFFF, half of it is 0x000FFFFF, and adding that to 0x00100001 gives exactly
         // 0x00200000.
         r.f.put32(D + 132, 0x00300000u), r.f.put32(D + 56, 0x00100001u);
     },
     29,
     [](scene8_rig &r) {
         for (uint32_t s : {2u, 1u}) EXPECT_EQ(r.f.get8(D + 12 + s), 39u) << s;
         EXPECT_EQ(r.r4s(game::F_06064B84), std::vector<uint32_t>{29});
         EXPECT_EQ(gt_hex(r.f.get32(D + 76)), "000FFFFF");
         EXPECT_EQ(gt_hex(r.f.get32(D + 56)), "00200000");
         EXPECT_EQ(gt_hex(r.f.get32(D + 60)), "00020000");
     }},
    {"answer 32: back to play in step 4", 29, 0, [](scene8_rig &r) { r.f.put8(k0::STORY_NEXT, 32); }, 30,
     [](scene8_rig &r) {
         // The step byte goes from 5 to 4 while the phase moves on to 30 with a countdown of 32,
         // so phase 30 still has frames to run.
         EXPECT_EQ(r.f.get8(D + 10), 4u);
         EXPECT_EQ(r.f.get32(D + 52), 32u);
     }},
    {"an unknown answer stays in phase 29", 29, 0, [](scene8_rig &r) { r.f.put8(k0::STORY_NEXT, 36); }, 29,
     [](scene8_rig &r) { EXPECT_EQ(r.f.get8(D + 10), 5u); }},
    {"back to play", 30, 1, none, 31,
     [](scene8_rig &r) {
         EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
         EXPECT_EQ(r.r4s(game::F_06061B94), std::vector<uint32_t>{A8});
         // The test fills this word with 0xFFFF beforehand, so 0xFFFC shows that just the two
         // lowest bits are cleared. LIMITS likewise starts at 0xC0, so its 0 must have been
         // written.
         EXPECT_EQ(gt_hex(r.f.get16(TASK + 128)), "0000FFFC");
         EXPECT_EQ(r.f.get8(A8 + act::CAMERA_MARK), 1u);
         EXPECT_EQ(r.f.get8(A8 + act::LIMITS), 0u);
     }},
};

TEST(St093Scene8, Phases) {
    // A new rig for each row keeps memory, stub answers and the call log from leaking into the
    // next one.
    for (const phase_row &k : ROWS) {
        SCOPED_TRACE(k.name);
        scene8_rig r(k.phase);
        r.f.put32(D + 52, (uint32_t)k.countdown);
        r.f.put16(TASK + 128, 0xFFFF);
        r.f.put8(A8 + act::LIMITS, 0xC0);
        k.prep(r);
        // The log is global and outlives the rig, so writes of an earlier row would otherwise be
        // counted in this one.
        g_vram.clear();
        // The bus is global as well. It is put back right after the frame and before the
        // expectations, so a failing check cannot leave the recording callbacks installed for
        // later tests.
        const sh2_bus_ops saved = bus;
        bus = {vram_rd, vram_wr};
        r.run();
        bus = saved;
        EXPECT_EQ(r.f.get8(D + 11), k.next);
        k.check(r);
    }
}

// Answers 35 and 37 hand over to scene 16 or 17, whose first frame runs in the same call.
TEST(St093Scene8, HandOverToTheClosingScenes) {
    // These two answers leave the scene instead of advancing its phase. The reset stub zeroes the
    // phase, so finding 1 afterwards shows that phase 0 of the new scene has already run.
    for (uint8_t answer : {35, 37}) {
        SCOPED_TRACE((int)answer);
        scene8_rig r(29);
        r.f.put8(k0::STORY_NEXT, answer);
        r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), answer == 35 ? 16u : 17u);
        EXPECT_EQ(r.r4s(game::F_060621BC), std::vector<uint32_t>{D});
        // The closing scene's phase 0: slot 8's bursts with its counter 0, the countdown 96, phase 1.
        EXPECT_EQ(r.f.get8(D + 20), 16u);
        EXPECT_EQ(r.f.get32(D + 52), 96u);
        EXPECT_EQ(r.f.get8(D + 11), 1u);
    }
}

}  // namespace
